#pragma once
// The seam number and the count of identical seams of the weld designation panel.
#include "SLPropCtrlBase.h"

class SLPropCtrlNumAndSumm : public SLPropCtrlBase {
 public:
  SLPropCtrlNumAndSumm() = default;
  ~SLPropCtrlNumAndSumm();

  bool CreatePropCtrlNumAndSumm(CBaseProcess* pProcess);
  void VisiblePropCtrlNumAndSumm(int iIndexTypeObozn, int iTypeHablon);
  void SetNum(int iNum);
  void SetCount(int iCount);
  int GetNum(int iNumOld) const { return spinEditNumHov_ ? spinEditNumHov_->GetIntValue() : iNumOld; }
  int GetCount(int iCountOld) const { return spinEditSummHov_ ? spinEditSummHov_->GetIntValue() : iCountOld; }

 private:
  bool CreateCount(CBaseProcess* pProcess, int count);
  bool CreateNumber(CBaseProcess* pProcess, int number);

  vtapi::IPropertySpinEditPtr spinEditSummHov_;
  vtapi::IPropertySpinEditPtr spinEditNumHov_;
  vtapi::IPropertySeparatorPtr separator_;
  vtapi::IMenuPtr menuNum_;
  vtapi::IMenuPtr menuCount_;
};
