# The weld designation command and its services.
set(SEAMLINE_WELDSYMBOLS_SOURCES
  WeldSymbols/CWeldSymbols.cpp
  WeldSymbols/CWeldSymbolsPanel.cpp
  WeldSymbols/CWeldSymbolsSettings.cpp
  WeldSymbols/CWeldSymbolsDensity.cpp
  WeldSymbols/CWeldSymbolsDialogs.cpp
  WeldSymbols/CWeldSymbolsLengthMass.cpp
  WeldSymbols/ParamFunkcLibOboznWeldRule.cpp
  WeldSymbols/WeldSymbolsQuestion.cpp
  WeldSymbols/CWeldSymbolsAnalysisData.cpp
  WeldSymbols/CWeldSymbolsAnalysis.cpp
)
