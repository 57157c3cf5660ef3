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
  ${CMAKE_CURRENT_LIST_DIR}/QDialogParamPer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogParamPerSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogMassMaterial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogMassMetr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogAddMassMetr.cpp
)
# The pictures of the editors (drawn by scripts/bevel-picture.py) in the resources ":/images/res/".
file(GLOB SEAMLINE_DATABASE_EDITOR_IMAGES RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/res/*.png)
