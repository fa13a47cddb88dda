# Lets the linker export nothing from our archive. Hidden visibility is not enough: Boost and the
# standard library make their own templates visible, and MinGW exports everything from a DLL that
# marks no export.
#
# Not every linker has the option, so the installed package asks the one of the user's project.

include(CheckLinkerFlag)

function(kxmisc_hide_exports target)
    set(option "LINKER:--exclude-libs,libkxmisc.a")
    if(NOT MSVC)  # Microsoft's linker only warns of an option that it does not know.
        set(CMAKE_TRY_COMPILE_TARGET_TYPE EXECUTABLE)
        check_linker_flag(CXX ${option} KXMISC_LINKER_EXCLUDES_LIBS)
    endif()
    if(KXMISC_LINKER_EXCLUDES_LIBS)
        target_link_options(${target} INTERFACE $<BUILD_INTERFACE:${option}>)
    endif()
endfunction()
