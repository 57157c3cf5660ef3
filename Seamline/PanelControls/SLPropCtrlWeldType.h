#pragma once
// The designation-kind buttons at the top of the weld designation panel.
#include "SLPropCtrlBase.h"

struct TabParWeldAndOther;

class SLPropCtrlWeldType : public SLPropCtrlBase {
 public:
  SLPropCtrlWeldType() = default;
  ~SLPropCtrlWeldType() { buttonTip_ = nullptr; }

  bool CreatePropCtrlWeldType(CBaseProcess* pProcess);
  void SetButtonIntellect(bool bSet);
  void SetTipOboznIntellect(int iTypeObozn, TabParWeldAndOther& stTabPar);
  void EnableButtonTypeTip(bool bDisableSimplified, bool bDisableStandard);

  // The button of each kind 0 to 6 (4 to 6 are not put into the multi-button).
  static constexpr int32_t kKindButtons[] = {31134, 31137, 31139, 31141, 31143, 31145, 31147};

 private:
  vtapi::IPropertyMultiButtonPtr buttonTip_;
};
