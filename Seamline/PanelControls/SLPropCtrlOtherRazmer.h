#pragma once
// The size fields of the other-joint panel: thickness, width and length of a soldered joint
// with its grid of size entries, or length and pitch, or count and length of the other kinds.
#include "SLPropCtrlBase.h"

class CTextOtherConnect;
struct ParamOther;

class SLPropCtrlOtherRazmer : public SLPropCtrlBase {
 public:
  SLPropCtrlOtherRazmer() = default;
  ~SLPropCtrlOtherRazmer();

  bool CreatePropCtrlOtherRazmer(CBaseProcess* pProcess, CTextOtherConnect& textOther);
  void EnableButtom(bool bAdd);
  void SetParamGrid(CTextOtherConnect& textOther);
  void ClearParam();
  void ClearGrid(CTextOtherConnect& textOther);
  int GetSelStr() const { return propGrid_ ? propGrid_->GetCurrentRow() : -1; }
  int GetCountStr() const { return propGrid_ ? propGrid_->GetRowCount() - 1 : -1; }

 private:
  bool CreateSolderingFields(CBaseProcess& process, CTextOtherConnect& textOther);
  bool CreateLengthAndStepFields(CBaseProcess& process, const ParamOther& data);
  void WriteGridRow(CTextOtherConnect& textOther, int entry);

  vtapi::IPropertyGridPtr propGrid_;
  vtapi::IPropertySpinEditPtr spinEditThickness_;
  vtapi::IPropertySpinEditPtr spinEditWidth_;
  vtapi::IPropertySpinEditPtr spinEditLen_;
  vtapi::IPropertySpinEditPtr spinEditHag_;
  vtapi::IPropertySpinEditPtr spinEditCountHov_;
  vtapi::IPropertySpinEditPtr spinEditDistance_;
};
