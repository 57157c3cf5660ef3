# The joint selection dialog (built into SeamlineCore), its form beside it.
set(SEAMLINE_JOINT_SELECTION_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QDialogPodbor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogPodborLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogPodborFragments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogPodborTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogPodborColumns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogPodborFormulas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogPodborLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogInputMass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogInputMassCalculation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNumSvHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNumSvHovRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogNumSvHovNumbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberingTableModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParamColumnRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogParTypeSvHov.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogParTypeSvHovRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditLsM.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditLsMValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QDialogEditLsMMenus.cpp
)
# The pictures of the length and mass dialog (drawn by scripts/length-mass-pictures.py) in the
# resources ":/images/res/".
file(GLOB SEAMLINE_JOINT_SELECTION_IMAGES RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/res/*.png)
# The form connects to the dialog's own slots by name.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/QDialogPodbor.ui PROPERTY AUTOUIC_OPTIONS "--connections=string")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/QDialogNumSvHov.ui PROPERTY AUTOUIC_OPTIONS "--connections=string")
