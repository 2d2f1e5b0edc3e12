# Runs the prefbase tool and checks its exit status and what it prints.
#   cmake -DTOOL=prefbase "-DARGS=fonts|show|--svg|-" -DEXIT=0 -DEXPECT=regex -P tool_run.cmake
cmake_policy(VERSION 3.25)
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${TOOL} ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(LENGTH "${output}" length)
if(length GREATER 2000)
  string(SUBSTRING "${output}" 0 2000 shown)
  message("${shown}...\n${errors}")
else()
  message("${output}${errors}")
endif()
if(NOT status EQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}")
endif()
if(NOT "${output}${errors}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match: ${EXPECT}")
endif()
