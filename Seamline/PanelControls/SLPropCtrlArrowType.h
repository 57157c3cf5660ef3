#pragma once
// The arrow-variant and seam-side buttons of the weld designation panel.
#include "SLPropCtrlBase.h"

class SLPropCtrlArrowType : public SLPropCtrlBase {
 public:
  SLPropCtrlArrowType() = default;
  ~SLPropCtrlArrowType();

  bool CreatePropCtrlArrowType(CBaseProcess* pProcess);
  void UpdateVisiblePropCtrlArrowType(int iIndexTypeObozn, int iTypeHablon);

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonObUpDown_;
  vtapi::IPropertyMultiButtonPtr multiButtonStrelka_;
  vtapi::IPropertyMultiButtonPtr multiButtonObUpDownUpr_;
};
