# The prefbase tool stands on the public interface alone:
# - a source of the tool's that includes an engine header does not compile
#   with the tool's include path (the probe fails for that reason and no
#   other);
# - the tool needs libprefbase.so and holds no code of the engine.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target prefbase_tool_layer_probe
                RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(built EQUAL 0)
  message(FATAL_ERROR "the tool's include path reaches the engine's internal headers")
endif()
if(NOT output MATCHES "engine_internal.h: No such file or directory")
  message(FATAL_ERROR "the probe failed for another reason:\n${output}")
endif()

execute_process(COMMAND ${READELF} -d ${TOOL} OUTPUT_VARIABLE dynamic)
if(NOT dynamic MATCHES "libprefbase\\.so")
  message(FATAL_ERROR "the tool does not link the shared library")
endif()
execute_process(COMMAND ${NM} -C --defined-only ${TOOL} OUTPUT_VARIABLE symbols)
if(symbols MATCHES "prefbase::engine::|prefbase::modules::|prefbase::view::")
  message(FATAL_ERROR "the tool holds code of the library itself")
endif()
