# Runs "prefbase fonts check FILE" and checks its exit status and output.
#   cmake -DTOOL=prefbase -DFILE=f.fnt -DEXIT=1 -DEXPECT=regex -P fonts_check.cmake
cmake_policy(VERSION 3.25)
execute_process(COMMAND ${TOOL} fonts check ${FILE}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
message("${output}${errors}")
if(NOT status EQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}")
endif()
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match: ${EXPECT}")
endif()
