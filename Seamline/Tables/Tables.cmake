# The weld-seam table command and the panel controls it owns (built into SeamlineCore).
set(SEAMLINE_TABLE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CTableWeldSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTableWeldSeamReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTableWeldSeamAttribute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTableWeldSeamPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTableWeldSeamPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTableWeldSeamTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConstrWeldSeamRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CConstrWeldSeamDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../PanelControls/SLPropCtrlStyleTableSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../PanelControls/SLPropCtrlTypeTableSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../PanelControls/SLPropCtrlGroupParamFrw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../PanelControls/SLPropCtrlArrangTableSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../PanelControls/SLPropInsertPointTableSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../PanelControls/SLPropCtrlSaveTableSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../PanelControls/SLPropCtrlServisTableSeam.cpp)
