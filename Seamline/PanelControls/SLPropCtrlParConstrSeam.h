#pragma once
// The parts an edge preparation draws: check multi-button 30498 with parts 1, 2 and 3 (30499,
// 30501, 30503) and the edge alone (30505).
#include "SLPropCtrlBase.h"

struct TabParamConstr;

class SLPropCtrlParConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlParConstrSeam();
  bool CreatePropCtrlParConstrSeam(CBaseProcess* pProcess, const TabParamConstr& param);
  void VisibleParConstrSeam(bool bVisiblePar, bool bVisibleDopDetal);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonParConstr_;
};
