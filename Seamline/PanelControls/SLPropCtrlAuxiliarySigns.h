#pragma once
// The auxiliary-sign buttons of the weld designation panel: field weld, closed contour, the
// open-line sign and their ISO variants.
#include "SLPropCtrlBase.h"

class SLPropCtrlAuxiliarySigns : public SLPropCtrlBase {
 public:
  SLPropCtrlAuxiliarySigns() = default;
  ~SLPropCtrlAuxiliarySigns();

  bool CreatePropCtrlAuxiliarySigns(CBaseProcess* pProcess);
  void UpdateVisibleEnableCheckedIconVspZnak(int iIndexTypeObozn, int iTypeHablon, bool bUpdateNoAll);

 private:
  void UpdateOpenLineVariants(bool upper, bool lower, bool present);
  void UpdateIsoSigns(int iIndexTypeObozn, int iTypeHablon);

  vtapi::IPropertyMultiButtonPtr multiButtonVspZnak_;
  vtapi::IPropertyMultiButtonPtr multiButtonVspZnakDop_;
};
