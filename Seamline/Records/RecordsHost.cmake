# The designation holder's text forms and the designation object properties: they reach the
# host and the application object, so they are built into SeamlineCore only.
set(SEAMLINE_RECORD_HOST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CDataMacro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDataMacroTextModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeldGenFunction.cpp
)
