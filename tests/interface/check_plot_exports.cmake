# The plot defaults of earlier releases are part of the library only when
# they are built: with them, the library exports their functions and needs
# libtrellin; without them, neither.
#   cmake -DNM=nm -DREADELF=readelf -DLIBRARY=libprefbase.so -DPLOT=ON|OFF -P check_plot_exports.cmake

cmake_policy(VERSION 3.25)

execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
execute_process(COMMAND "${READELF}" -d "${LIBRARY}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status2)
if(NOT status EQUAL 0 OR NOT status2 EQUAL 0)
  message(FATAL_ERROR "cannot read the symbols and dynamic section of ${LIBRARY}")
endif()

set(found "")
foreach(name pltini pltchangenode pltnode pltterminate plot_init plot_get_default_node PLOT_ask_plotterOrig_default)
  if(symbols MATCHES "[ \t]T ${name}\n")
    list(APPEND found ${name})
  endif()
endforeach()
string(FIND "${dynamic}" "[libtrellin.so" trellin)

if(PLOT)
  if(NOT found STREQUAL "pltini;pltchangenode;pltnode;pltterminate;plot_init;plot_get_default_node;PLOT_ask_plotterOrig_default")
    message(FATAL_ERROR "built with the plot defaults, but only these are exported: ${found}")
  endif()
  if(trellin EQUAL -1)
    message(FATAL_ERROR "built with the plot defaults, but libtrellin is not needed")
  endif()
else()
  if(found)
    message(FATAL_ERROR "built without the plot defaults, but these are exported: ${found}")
  endif()
  if(NOT trellin EQUAL -1)
    message(FATAL_ERROR "built without the plot defaults, but libtrellin is needed")
  endif()
endif()
# The plot tolerance pair belongs to the library either way.
if(NOT symbols MATCHES "[ \t]T plot_ask_tolerance\n")
  message(FATAL_ERROR "plot_ask_tolerance is not exported")
endif()
