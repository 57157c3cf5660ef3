/*
 * Builds the insertion group from the command's tab parameters, leaving out the parts the caller's
 * flags or the current mode exclude. Members for parts left out stay null, and the later methods
 * test for that.
 */
#include "SLPropCtrlInsert.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLHelpers.h"
#include "ParamMacroObozn.h"

SLPropCtrlInsert::~SLPropCtrlInsert() {
  multiButtonSSTT_ = nullptr;
  multiButtonTT_ = nullptr;
  linCheck_ = nullptr;
}

bool SLPropCtrlInsert::CreatePropCtrlInsert(CBaseProcess* pProcess, bool bNoCreateTT, bool bNoCreateLinV,
                                            bool bNoSbrosSSTT) {
  if (!pProcess || IsCreatePropCtrl() || !g_CSeamline) return false;
  TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  if (!pProcess->CreateGroupBegin(30228, true, false)) return false;
  // The reset must come before button 30227 is added, since that button takes its starting state
  // from this flag; it also happens when no drawing is active.
  if (!bNoSbrosSSTT) tabPar->bCreateSsilka = false;
  if (g_CSeamline->IsDrawing() && g_CSeamline->IsDoc()) {
    multiButtonSSTT_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30226);
    if (!multiButtonSSTT_) return false;
    pProcess->AddButton(multiButtonSSTT_, 30227, 0xF709, tabPar->bCreateSsilka, true);
  }
  if (!bNoCreateTT) {
    multiButtonTT_ = pProcess->CreateMultiButton(vtapi::vtPushButton, 30229);
    if (!multiButtonTT_) return false;
    pProcess->AddButton(multiButtonTT_, 30230, 0xE022, false, false);
    pProcess->AddButton(multiButtonTT_, 30232, 0xE023, false, false);
  }
  // With no check box to change it, the flag is forced off so that an earlier choice does not
  // carry over.
  if (bNoCreateLinV) tabPar->bCreateLineVin = false;
  // Outside create mode the box is left out but the flag keeps its value, and IsLinCheck returns
  // the caller's fallback.
  if (!bNoCreateLinV && pProcess->IsModeCreate()) {
    if (!pProcess->CreateSeparator(-1)) return false;
    linCheck_ = pProcess->CreateCheckBox(30234, tabPar->bCreateLineVin, vtapi::vtCheckBoxDefault);
    if (!linCheck_) return false;
  }
  if (!pProcess->CreateGroupEnd()) return false;
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlInsert::SetVisibleButtonSSTT(bool bVisible) {
  if (multiButtonSSTT_) multiButtonSSTT_->SetVisible(bVisible);
}
