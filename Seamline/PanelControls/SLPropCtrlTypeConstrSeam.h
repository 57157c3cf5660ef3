#pragma once
// The kind of construction element: radio 30490 with the seam (30491) and the edge preparation
// (30493), and the read-only name of the fragment drawn (30495).
#include "SLPropCtrlBase.h"

class SLPropCtrlTypeConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlTypeConstrSeam();
  bool CreatePropCtrlTypeConstrSeam(CBaseProcess* pProcess, bool bTypeConstr);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonTypeConstr_;
  vtapi::IPropertyEditPtr editFrw_;
};
