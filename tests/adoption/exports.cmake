# Fails unless the dynamic library `module` exports `function`, and nothing of kxmisc, which
# includes the Boost code that kxmisc brings along.
#
# Instances of the standard library's templates do not count, even where a type of kxmisc is their
# argument: they are the plug-in's own code, and its own flags decide about them.
function(check_exports module function)
    if(WINDOWS)
        execute_process(COMMAND ${OBJDUMP} -p ${module} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCH "Name Pointer. Table\n(\t[^\n]+\n)*" table "${table}")
    else()
        execute_process(COMMAND ${NM} -D --defined-only ${module} OUTPUT_VARIABLE table
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ours " _Z(T[VISTC]|Th[n0-9]+_|Tv[n0-9_]+)?N?K?(4misc|[0-9]+(kx|w_basic|basic_.fstream_ex|Convert)|pl)")
    string(REGEX MATCHALL "(${ours}|5boost| DllMain)[^\n]*" leaked "${table}")
    if(leaked OR NOT table MATCHES " ${function}\n")
        message(FATAL_ERROR "${module} should export ${function} and nothing of kxmisc:\n${table}")
    endif()
endfunction()
