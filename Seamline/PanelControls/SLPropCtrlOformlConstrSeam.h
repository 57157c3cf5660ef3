#pragma once
// The drawing options of a construction element: check multi-button 30515 with dimensions
// (30509), seam dimensions (31742), zero dimensions deleted (30511), hatching (30507), the size
// differences (31712, 31713) and the settings page (31716).
#include "SLPropCtrlBase.h"

struct TabParamConstr;

class SLPropCtrlOformlConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlOformlConstrSeam();
  bool CreatePropCtrlOformlConstrSeam(CBaseProcess* pProcess, const TabParamConstr& param);
  // bFantom: the element's phantom exists.
  void VisibleOformlConstrSeam(bool bTypeConstr, bool bCromka, bool bFantom);
  void SetButtonTips();
  // The caption after the size-difference variables the fragment has.
  void UpdateNameCtrlOforml(bool bRazmNullDop, bool bNull);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonOforml_;
};
