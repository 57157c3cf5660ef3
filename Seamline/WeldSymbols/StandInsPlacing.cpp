// Stand-in for the document's designation list, which comes with the intelligent mode.
#include "CWeldSymbols.h"

bool CWeldSymbols::AddParamWeldSymbols2D(vtapi::IMacroObjectPtr& /*macro*/) { return true; }
