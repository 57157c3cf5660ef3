# cmake -DWORK=<folder of pictures> [-DNONE_OK=ON] -P WindowTextsCheck.cmake
# Fails when a text of a pictured library window does not fit its widget: the host measured
# each label, button, group-box title, combo box's current text, header section and cell of a
# table, tree or list in view in its own font as the window was pictured, a column scrolled out
# of its view having no room (window-texts/<scenario>.tsv: picture, widget, pixels needed,
# pixels given, text, and "tooltip" where a cut text's tooltip shows it whole, which is read so).
cmake_minimum_required(VERSION 3.25)
file(GLOB reports "${WORK}/window-texts/*.tsv")
if(NOT reports)
  if(NONE_OK)
    message(STATUS "no window was pictured, so no window texts to check")
    return()
  endif()
  message(FATAL_ERROR "no window texts measured in ${WORK}/window-texts")
endif()
set(cut "")
set(count 0)
set(tooltips 0)
foreach(report IN LISTS reports)
  file(STRINGS "${report}" lines ENCODING UTF-8)
  foreach(line IN LISTS lines)
    math(EXPR count "${count} + 1")
    if(NOT line MATCHES "^([^\t]*)\t([^\t]*)\t([0-9]+)\t([0-9]+)\t([^\t]*)(\ttooltip)?$")
      message(FATAL_ERROR "${report}: unreadable line \"${line}\"")
    endif()
    if(CMAKE_MATCH_6)
      math(EXPR tooltips "${tooltips} + 1")
    elseif(CMAKE_MATCH_3 GREATER CMAKE_MATCH_4)
      list(APPEND cut
           "${CMAKE_MATCH_1}: ${CMAKE_MATCH_2} \"${CMAKE_MATCH_5}\" needs ${CMAKE_MATCH_3} px, has ${CMAKE_MATCH_4}")
    endif()
  endforeach()
endforeach()
if(cut)
  list(LENGTH cut cutCount)
  list(JOIN cut "\n  " text)
  message(FATAL_ERROR "${cutCount} window texts are cut:\n  ${text}")
endif()
message(STATUS "${count} window texts fit their widgets or, ${tooltips} of them, show whole in their tooltips")
