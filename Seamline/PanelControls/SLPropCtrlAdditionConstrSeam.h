#pragma once
// The additional options of a construction element, group 30168: a plain macro (30514) or loose
// objects (30516), and straightened break lines (30866) and parametrized objects (30868).
#include "SLPropCtrlBase.h"

struct TabParamConstr;

class SLPropCtrlAdditionConstrSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlAdditionConstrSeam();
  bool CreatePropCtrlAdditionConstrSeam(CBaseProcess* pProcess, const TabParamConstr& param);
  void VisibleAdditionConstrSeam(const TabParamConstr& param);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonSposobSet_;
  vtapi::IPropertyMultiButtonPtr multiButtonServis_;
};
