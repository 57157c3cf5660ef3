# Stored record formats: layouts, the byte stream, record versions and their conversion.
# Free of Qt and of the host, so that other libraries can build the same sources.
set(SEAMLINE_RECORD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoundedTextCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CBufData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordTextFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformDataVer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Transliteration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitConversion.cpp
)
