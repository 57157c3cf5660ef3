# The weld designation command and its services.
set(SEAMLINE_WELDSYMBOLS_SOURCES
  WeldSymbols/CWeldSymbols.cpp
  WeldSymbols/CWeldSymbolsPanel.cpp
  WeldSymbols/CWeldSymbolsSettings.cpp
  WeldSymbols/CWeldSymbolsDensity.cpp
  WeldSymbols/CWeldSymbolsLengthMass.cpp
  WeldSymbols/CWeldSymbolsLeader.cpp
  WeldSymbols/CWeldSymbolsTexts.cpp
  WeldSymbols/CWeldSymbolsButtons.cpp
  WeldSymbols/CWeldSymbolsCreate.cpp
  WeldSymbols/CWeldSymbolsPreview.cpp
  WeldSymbols/ParamFunkcLibOboznWeldRule.cpp
  WeldSymbols/WeldSymbolsQuestion.cpp
)
