#pragma once
// The option buttons of the seam-image panel: check multi-button 31800, its buttons shown by the
// image kind, the settings button 31803 always.
#include "SLPropCtrlBase.h"
#include "Tables/TabParamWeldSeam.h"

class SLPropCtrlParamSeam : public SLPropCtrlBase {
 public:
  ~SLPropCtrlParamSeam() { multiButtonParam_ = nullptr; }

  bool CreatePropCtrlParamSeam(CBaseProcess* pProcess, const TabParamWeldSeam& param);
  void VisibleMultiButtonParamSeam(int iTypeSeam);
  void InterLocks(const TabParamWeldSeam& param);
  void SetTypeKatet(int iTypeKatet);
  void SetRightLeftSeam(bool bRightLeft);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonParam_;
};
