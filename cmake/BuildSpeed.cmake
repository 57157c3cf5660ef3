# Build time. Line tables are enough for backtraces and profiles; full debug information takes
# a third of every compilation.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)

option(SEAMLINE_PRECOMPILED_HEADERS "Precompile the standard, fmt, Qt and test headers" ON)

# seamline_precompile_headers(target [FMT] [QT] [TESTS]): the headers most sources of the target include.
function(seamline_precompile_headers target)
  if(NOT SEAMLINE_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "FMT;QT;TESTS" "" "")
  set(headers <algorithm> <cmath> <cstdint> <cstring> <filesystem> <fstream> <functional> <map>
    <memory> <optional> <sstream> <string> <vector>)
  if(arg_FMT)
    list(APPEND headers <fmt/format.h> <fmt/xchar.h>)
  endif()
  if(arg_QT)
    list(APPEND headers <QString> <QWidget>)
  endif()
  if(arg_TESTS)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
