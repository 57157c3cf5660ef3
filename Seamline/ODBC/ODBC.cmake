# The SQLite access layer and the databases of standards and parameters (built into SeamlineCore).
set(SEAMLINE_ODBC_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CDataBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDataBaseReaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDataBaseStatements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadDataBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveDataBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StandartLookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseLoaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParamColumnLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseOpisPer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataBaseParamPer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditListValueBD.cpp
)
