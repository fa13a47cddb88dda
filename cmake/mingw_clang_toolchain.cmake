# Builds for Windows x86-64 with Debian's Clang and lld, on its MinGW-w64's headers and libraries.

include(${CMAKE_CURRENT_LIST_DIR}/mingw_toolchain.cmake)

# Clang does not find the folders of Debian's MinGW by itself.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE libgcc
                COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET libgcc PARENT_PATH gcc_folder)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_OBJDUMP x86_64-w64-mingw32-objdump CACHE FILEPATH "")  # The tests read its export tables.
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
    ${gcc_folder}/include/c++ ${gcc_folder}/include/c++/x86_64-w64-mingw32)

foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS_INIT " -fuse-ld=lld -pthread -L${gcc_folder}")
endforeach()

# Of GCC's own headers only <omp.h> is wanted, so they come last.
set(OpenMP_CXX_FLAGS "-fopenmp=libgomp -idirafter ${gcc_folder}/include" CACHE STRING "" FORCE)
