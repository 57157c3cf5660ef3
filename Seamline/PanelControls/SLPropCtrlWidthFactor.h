#pragma once
// The width-factor lists of the shelf and the branch texts of the weld designation panel.
#include "SLPropCtrlBase.h"

class SLPropCtrlWidthFactor : public SLPropCtrlBase {
 public:
  SLPropCtrlWidthFactor() = default;
  ~SLPropCtrlWidthFactor();

  bool CreatePropCtrlWidthFactor(CBaseProcess* pProcess);
  void LoadListDefWidhtFactor();
  void VisibleAndEnablePropCtrlWidthFactor();
  // Takes the factor of the shelf list (bWidhtFactor) or of the branch list into dksuText.
  void SetWidthFactor(bool bWidhtFactor, double& dksuText);

 private:
  vtapi::IPropertyListPtr listWidhtFactor1_;
  vtapi::IPropertyListPtr listWidhtFactor2_;
};
