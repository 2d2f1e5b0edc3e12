# Runs TOOL with the arguments ARGS (a list) and writes its standard output
# to OUTPUT; a failing run fails the build instead of leaving a partial file.
execute_process(COMMAND ${TOOL} ${ARGS} OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "${TOOL} ${ARGS}: ${result}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
