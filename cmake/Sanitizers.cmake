# SEAMLINE_SANITIZE: the whole build with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang; scripts/test.sh --sanitize builds it into its own folder and runs the suite).
option(SEAMLINE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)

# The host libraries are linked with every symbol resolved, except under the sanitizers: their
# runtime comes with the program that loads the library.
set(SEAMLINE_HOST_LIBRARY_LINK_OPTIONS -Wl,-Bsymbolic)
if(SEAMLINE_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SEAMLINE_SANITIZE needs clang: CC=clang CXX=clang++")
  endif()
  # -O1 as the sanitizers advise: reports point at the source lines, and it compiles faster.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
else()
  list(APPEND SEAMLINE_HOST_LIBRARY_LINK_OPTIONS -Wl,--no-undefined)
endif()
