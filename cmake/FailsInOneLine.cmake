# Run as a script: passes when PROGRAM ends with a failing status, having printed nothing but one line that matches
# LINE, a regular expression.
#   cmake -DPROGRAM=<file> -DLINE=<expression> -P FailsInOneLine.cmake

execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
if(status EQUAL 0)
    message(FATAL_ERROR "It succeeded.")
endif()
if(NOT "${output}${errors}" MATCHES "^${LINE}\n$")
    message(FATAL_ERROR "It ended with status ${status}, and printed:\n${output}${errors}")
endif()
