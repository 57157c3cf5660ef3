# The designation dialogs (built into SeamlineCore); forms beside their dialogs.
set(SEAMLINE_DESIGNATION_DIALOG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISORules.cpp
)
