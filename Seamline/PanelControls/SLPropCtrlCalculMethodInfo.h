#pragma once
// The mass buttons of the weld-info panel: the total seam mass, written into the document's
// properties, or with every designation highlighted.
#include "SLPropCtrlBase.h"

class SLPropCtrlCalculMethodInfo : public SLPropCtrlBase {
 public:
  SLPropCtrlCalculMethodInfo() = default;
  ~SLPropCtrlCalculMethodInfo();

  bool CreatePropCtrlCalculMethodInfo(CBaseProcess* pProcess);

 private:
  vtapi::IPropertyMultiButtonPtr multiButton_;
};
