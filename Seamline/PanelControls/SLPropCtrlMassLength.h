#pragma once
// The seam length and mass of the weld designation panel: the preview of the length and mass
// text and the group of the mass calculation (method, cross-section, density, mass per metre).
#include "SLPropCtrlBase.h"

class SLPropCtrlMassLength : public SLPropCtrlBase {
 public:
  SLPropCtrlMassLength() = default;
  ~SLPropCtrlMassLength();

  bool CreatePropCtrlMassLength(CBaseProcess* pProcess);
  void SetSectionStandartWeld();
  void CheckedButtonSvz();
  void CheckedButtonBookMaterial();
  void CheckedSbosobCalculation(int iMassMethod);
  int GetSbosobCalculation() const;
  void VisibleCalculationMass(int iIndexTypeObozn, int iTypeHablon);
  void VisibleOptionsCalculationMass();
  void UpdateOptionsCalculationMass();
  void SetEditReadOnly(int iCtrlID, bool bReadOnly);
  vtapi::ITextPtr GetPreviewText() const { return editLM_ ? editLM_->GetText() : nullptr; }
  void SetPreviewTextMenu();
  vtapi::IPropertyPreviewTextPtr& GetIPropertyPreviewText() { return editLM_; }
  vtapi::IMenuPtr& GetPreviewTextMenu() { return menuSetLen_; }
  bool IsIncludeCalculateMassLength() const;

 private:
  bool CreateCalculationGroup(CWeldSymbols& command);
  bool IsPreviewAllowed(int iIndexTypeObozn, int iTypeHablon) const;

  vtapi::IPropertyPreviewTextPtr editLM_;
  vtapi::IPropertyGroupBeginPtr groupR_;
  vtapi::IPropertyTwinSwitcherPtr sposobR_;
  vtapi::IPropertyEditPtr propSs_;
  vtapi::IPropertyEditPtr propPl_;
  vtapi::IPropertyEditPtr propMPm_;
  vtapi::IPropertySeparatorPtr separator_;
  vtapi::IMenuPtr menuSetLen_;
};
