# Runs the example's host and plug-in on a small folder, and on a missing one.

include(${SETTINGS})
include(${CMAKE_CURRENT_LIST_DIR}/exports.cmake)

set(work ${BUILD}/example_input)
file(REMOVE_RECURSE ${work})
file(WRITE "${work}/Some Földer/small.txt" "12")
file(WRITE "${work}/Some Földer/sub/large.txt" "12345")

function(expect folder wanted_result wanted_output)
    execute_process(COMMAND ${EMULATOR} ${HOST} ${PLUGIN} ${folder} WORKING_DIRECTORY ${work}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL wanted_result OR NOT output MATCHES "${wanted_output}")
        message(FATAL_ERROR "On '${folder}' the example ended with ${result} and printed:\n${output}")
    endif()
endfunction()

expect("Some Földer" 0 "2 files in 2 folders, 7.00 Bytes.*5.00 Bytes  sub.large.txt.*2.00 Bytes  small.txt")
expect(missing 1 "Path does not exist: \"missing\"")

file(GLOB_RECURSE files RELATIVE ${work} ${work}/*)
if(NOT files STREQUAL "Some Földer/small.txt;Some Földer/sub/large.txt")
    message(FATAL_ERROR "The example changed the folder that it read: ${files}")
endif()

check_exports(${PLUGIN} take_stock)
