# The designation helper dialogs (built into SeamlineCore): the joint-type pictures and menu, the
# value editor, the new numbers, the small choice dialogs, the identical and simplified designations
# and the template name; forms beside their dialogs, their
# pictures (drawn by scripts/helper-dialog-icons.py) in the resources ":/images/res/".
set(SEAMLINE_HELPER_DIALOG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QDialogChoiceTipHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogOdinUpr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogReversParam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSkos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditParam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNewNum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogMenuTip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogTypeSvHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogImeHablonObozn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogOdin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogUpr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSetAllHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditCount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditCountEvents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSsTT.cpp
)
file(GLOB SEAMLINE_HELPER_DIALOG_IMAGES RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/res/*.ico)
