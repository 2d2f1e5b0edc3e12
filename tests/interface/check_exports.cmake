# Fails when the shared library defines a dynamic symbol whose name no public
# header declares: only the interface may be exported.
#   cmake -DNM=nm -DLIBRARY=libprefbase.so -DHEADERS=include/prefbase -P check_exports.cmake
# C++ symbols are matched by the last component of their demangled name
# ("QKS::Annot::GlobalPreference::ANN_GBL_AskXhatchMargin(double)" by
# "ANN_GBL_AskXhatchMargin").

cmake_policy(VERSION 3.25)

# Every identifier of the headers, comments removed, becomes a variable
# "declared_<identifier>" for a quick lookup.
file(GLOB headers "${HEADERS}/*.h")
foreach(header IN LISTS headers)
  file(READ "${header}" text)
  while(TRUE)
    string(FIND "${text}" "/*" open)
    if(open EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${text}" ${open} -1 tail)
    string(FIND "${tail}" "*/" close)
    string(SUBSTRING "${text}" 0 ${open} head)
    if(close EQUAL -1)
      set(text "${head}")
    else()
      math(EXPR after "${close} + 2")
      string(SUBSTRING "${tail}" ${after} -1 rest)
      set(text "${head} ${rest}")
    endif()
  endwhile()
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${text}")
  foreach(word IN LISTS words)
    set(declared_${word} TRUE)
  endforeach()
endforeach()

# Linker and runtime symbols that every shared library defines.
foreach(word _init _fini _edata _end __bss_start)
  set(declared_${word} TRUE)
endforeach()

execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE mangled RESULT_VARIABLE status ERROR_VARIABLE errors)
execute_process(COMMAND "${NM}" -DC --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE demangled RESULT_VARIABLE status2)
if(NOT status EQUAL 0 OR NOT status2 EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${errors}")
endif()
string(REGEX REPLACE "\n$" "" mangled "${mangled}")
string(REGEX REPLACE "\n$" "" demangled "${demangled}")
string(REPLACE "\n" ";" mangled "${mangled}")
string(REPLACE "\n" ";" demangled "${demangled}")

# Both listings hold the same symbols in the same order.
set(checked 0)
set(undeclared "")
list(LENGTH mangled count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  list(GET mangled ${index} line)
  if(NOT line MATCHES "^[0-9a-fA-F]* ([A-Za-z]) ([^@]+)")
    continue()
  endif()
  set(type "${CMAKE_MATCH_1}")
  set(symbol "${CMAKE_MATCH_2}")
  if(NOT type MATCHES "^[TDBRVWui]$")
    continue()
  endif()
  # What a sanitizer instruments exported data with is not the interface.
  if(symbol MATCHES "^__(odr_asan|asan_|ubsan_|sanitizer_)")
    continue()
  endif()
  set(name "${symbol}")
  if(symbol MATCHES "^_Z")
    list(GET demangled ${index} line)
    string(REGEX REPLACE "^[0-9a-fA-F]* [A-Za-z] " "" name "${line}")
    string(REGEX REPLACE "^(typeinfo name|typeinfo|vtable|VTT|guard variable) for " "" name "${name}")
    string(REGEX REPLACE "\\(.*$" "" name "${name}")  # the parameters
    # The standard library declares its namespace with default visibility,
    # so what it instantiates where we use it is exported; it is not ours.
    if(name MATCHES "^([^:]* )?std::")
      continue()
    endif()
    string(REGEX REPLACE "<.*$" "" name "${name}")    # template arguments
    string(REGEX REPLACE "^.*::" "" name "${name}")
    string(REGEX REPLACE "^~" "" name "${name}")                # a destructor: its class
    string(REGEX REPLACE "^operator.*$" "operator" name "${name}")
  endif()
  math(EXPR checked "${checked} + 1")
  string(MAKE_C_IDENTIFIER "${name}" name)
  if(NOT DEFINED declared_${name})
    list(APPEND undeclared "${symbol}")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no defined symbols found in ${LIBRARY}")
endif()
if(undeclared)
  list(JOIN undeclared "\n  " shown)
  message(FATAL_ERROR "exported but not declared in ${HEADERS}:\n  ${shown}")
endif()
message(STATUS "${checked} exported symbols, each declared in a public header")
