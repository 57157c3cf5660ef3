# The weld designation command and its services.
set(SEAMLINE_WELDSYMBOLS_SOURCES
  WeldSymbols/CWeldSymbols.cpp
  WeldSymbols/CWeldSymbolsPanel.cpp
  WeldSymbols/CWeldSymbolsSettings.cpp
  WeldSymbols/CWeldSymbolsDensity.cpp
  WeldSymbols/CWeldSymbolsLengthMass.cpp
  WeldSymbols/ParamFunkcLibOboznWeldRule.cpp
  WeldSymbols/WeldSymbolsQuestion.cpp
  WeldSymbols/CWeldSymbolsXml3D.cpp
  WeldSymbols/CWeldSymbolsXmlProperties.cpp
  WeldSymbols/CWeldSymbolsServices3D.cpp
  WeldSymbols/CWeldSymbolsSize3D.cpp
  WeldSymbols/CWeldSymbolsLastDesignations.cpp
  WeldSymbols/CWeldSymbolsDialogModes.cpp
)
