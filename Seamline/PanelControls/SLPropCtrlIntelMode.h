#pragma once
// The switcher of the intelligent mode (automatic numbering and counting of identical seams).
#include <string>

#include "SLPropCtrlBase.h"

class SLPropCtrlIntelMode : public SLPropCtrlBase {
 public:
  SLPropCtrlIntelMode() = default;
  ~SLPropCtrlIntelMode();

  bool CreatePropCtrlIntelMode(CBaseProcess* pProcess);
  void SetParamWeldSymbolsIntellect(bool bSet);

 private:
  static std::wstring TooltipText();

  vtapi::IPropertyCheckBoxPtr checkIA_;
  vtapi::IMenuPtr menuIntel_;
};
