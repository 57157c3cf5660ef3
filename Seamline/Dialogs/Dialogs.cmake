# The dialog framework and the common dialogs (built into SeamlineCore); forms beside their
# dialogs, the library's own pictures in the resources ":/images/res/".
set(SEAMLINE_DIALOG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CSeamlineDialogServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogHostScope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseValueLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseInsert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SLNumberText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextSizeDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDoubleValidatorSL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QIntValidatorSL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QKatetValidatorSL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QKatetISOValidatorSL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QComboBoxSL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QMenuItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QLineEditItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QEditItemDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogQuestion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogInfoLib.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NoticeWindowScope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesignationRewriteScope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseParam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseWeld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseWeldSigns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseWeldInputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogBaseWeldPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QFrameView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QButtonViewDoc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QWndProsmotr.cpp
)
file(GLOB SEAMLINE_DIALOG_IMAGES RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/res/*.png ${CMAKE_CURRENT_LIST_DIR}/res/*.ico)
