# Builds the project in consumer/ against kxmisc, and runs the tour from the README in it.
# HOW is `package`, which builds as C++20, or `subdirectory`.

include(${SETTINGS})
include(${CMAKE_CURRENT_LIST_DIR}/exports.cmake)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "${ARGN}\n${output}")
    endif()
endfunction()

set(work ${BUILD}/consumer_${HOW})
file(REMOVE_RECURSE ${work})

file(READ ${SOURCES}/README.md readme)
string(REGEX MATCH "```cpp\n([^`]*)```" tour "${readme}")
file(WRITE ${work}/tour.cpp "${CMAKE_MATCH_1}")

if(HOW STREQUAL package)
    run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${work}/prefix)
    list(APPEND OPTIONS -DCMAKE_PREFIX_PATH=${work}/prefix -DCMAKE_CXX_STANDARD=20)
    file(GLOB_RECURSE private ${work}/prefix/*stand_in* ${work}/prefix/native_path.h)
    if(private)
        message(FATAL_ERROR "These should not be installed: ${private}")
    endif()
else()
    list(APPEND OPTIONS -DKXMISC_SOURCES=${SOURCES})
endif()

run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/consumer -B ${work}/build -G ${GENERATOR}
    -DTOUR_SOURCE=${work}/tour.cpp ${OPTIONS})
run(${CMAKE_COMMAND} --build ${work}/build)
run(${EMULATOR} ${work}/build/tour.exe)
check_exports(${work}/build/plugin.module use_the_library)
