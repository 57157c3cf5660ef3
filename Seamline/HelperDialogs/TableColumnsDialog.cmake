# The table columns dialog of the weld-seam table command (built into SeamlineCore).
set(SEAMLINE_TABLE_COLUMNS_DIALOG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QDialogParTabColumn.cpp)
