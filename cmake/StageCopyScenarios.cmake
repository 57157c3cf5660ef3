# cmake -DHOST=<veltra-host> -DSTAGE=<staged installation> -DCOPY=<folder> -DSCENARIOS=<a;b;...>
#       -P StageCopyScenarios.cmake
# Runs scenarios on a copy of the staged installation in another folder (one named in Cyrillic,
# as on an ordinary Russian desktop), with the temporary folder, where the scenarios' copies of
# the data root lie, inside it: nothing the libraries or the host do may depend on where the build
# put the installation or on its path being ASCII. The copy is removed afterwards.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${COPY}")
file(MAKE_DIRECTORY "${COPY}")
file(COPY "${STAGE}/" DESTINATION "${COPY}")
# The temporary folder named in Cyrillic too: the scenarios' copies of the data root lie there.
set(temporary "${COPY}/Временные файлы")
file(MAKE_DIRECTORY "${temporary}")
set(failed "")
foreach(scenario IN LISTS SCENARIOS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${temporary}" "${HOST}" --stage "${COPY}" "${scenario}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  get_filename_component(name "${scenario}" NAME)
  if(NOT result EQUAL 0)
    message("${output}")
    list(APPEND failed "${name} (${result})")
  else()
    message(STATUS "${name} passed on the copy in ${COPY}")
  endif()
endforeach()
file(REMOVE_RECURSE "${COPY}")
if(failed)
  message(FATAL_ERROR "scenarios failed on the moved installation: ${failed}")
endif()
