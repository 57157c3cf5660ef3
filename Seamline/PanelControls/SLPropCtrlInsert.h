#pragma once
// The insertion group of a designation panel: the reference to the technical requirements,
// the requirement actions and the leader-line check box.
#include "SLPropCtrlBase.h"

class SLPropCtrlInsert : public SLPropCtrlBase {
 public:
  SLPropCtrlInsert() = default;
  ~SLPropCtrlInsert();

  bool CreatePropCtrlInsert(CBaseProcess* pProcess, bool bNoCreateTT, bool bNoCreateLinV, bool bNoSbrosSSTT);
  void SetVisibleButtonSSTT(bool bVisible);
  bool IsLinCheck(bool bCheckOld) const { return linCheck_ ? linCheck_->IsChecked() : bCheckOld; }

 private:
  vtapi::IPropertyMultiButtonPtr multiButtonSSTT_;
  vtapi::IPropertyMultiButtonPtr multiButtonTT_;
  vtapi::IPropertyCheckBoxPtr linCheck_;
};
