# Warnings for the project's own targets; third-party headers come in as system includes.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wformat=2)

# Code linked into loadable modules makes no unique symbols (GCC makes them for make_shared and
# the statics of inline functions): they would keep a module from unloading. The option is
# GCC's; clang makes no such symbols.
function(seamline_no_unique_symbols)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  endforeach()
endfunction()
