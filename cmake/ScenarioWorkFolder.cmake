# cmake -DWORK=<folder> -DDOCUMENTS=<a;b;...> -P ScenarioWorkFolder.cmake
# Makes the tests' work folder of the scenarios afresh: empty but for the example documents the
# build wrote, which the scenarios open.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(document IN LISTS DOCUMENTS)
  if(NOT EXISTS "${document}")
    message(FATAL_ERROR "the build did not write the example document ${document}")
  endif()
  file(COPY "${document}" DESTINATION "${WORK}")
endforeach()
