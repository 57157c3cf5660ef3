# The weld designation command and its services.
set(SEAMLINE_WELDSYMBOLS_SOURCES
  WeldSymbols/CWeldSymbols.cpp
  WeldSymbols/CWeldSymbolsSettings.cpp
  WeldSymbols/CWeldSymbolsDensity.cpp
  WeldSymbols/CWeldSymbolsLengthMass.cpp
  WeldSymbols/CWeldSymbolsInfo.cpp
  WeldSymbols/CWeldSymbols3DTo2D.cpp
  WeldSymbols/CWeldSymbols3DTo2DPick.cpp
  WeldSymbols/CWeldSymbols3DTo2DConvert.cpp
  WeldSymbols/ParamFunkcLibOboznWeldRule.cpp
  WeldSymbols/WeldSymbolsQuestion.cpp
)
