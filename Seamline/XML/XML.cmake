# The designation-parameter XML editor: free of Qt and of the host, so that SeamlineData can
# build the same source on its own.
set(SEAMLINE_XML_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/xml_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlDepth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XmlValueText.cpp
)
