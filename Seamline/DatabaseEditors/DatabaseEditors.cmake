# The parameter database editors (built into SeamlineCore): the value-list editor and the
# standards information editor, forms beside their dialogs.
set(SEAMLINE_DATABASE_EDITOR_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditListValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditListValueSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogDopParSt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatabaseEditorFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogOpisTypeSvHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogOpisTypeSvHovData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogOpisPer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogLoadOpisPer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogServis.cpp
)
