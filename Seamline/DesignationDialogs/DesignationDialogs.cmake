# The designation dialogs (built into SeamlineCore); forms beside their dialogs, their pictures
# in the resources ":/images/res/".
set(SEAMLINE_DESIGNATION_DIALOG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNoStdHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNoStdHovLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNoStdHovSizes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNoStdHovValidation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogStdHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogStdHovMenus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogStdHovSizes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogStdHovValidation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISO.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISOPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogSvHovISORules.cpp
)
file(GLOB SEAMLINE_DESIGNATION_DIALOG_IMAGES RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/res/*.png ${CMAKE_CURRENT_LIST_DIR}/res/*.ico)
# The forms connect to the dialogs' own slots by name.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/QDialogStdHov.ui ${CMAKE_CURRENT_LIST_DIR}/QDialogNoStdHov.ui
  PROPERTY AUTOUIC_OPTIONS "--connections=string")
