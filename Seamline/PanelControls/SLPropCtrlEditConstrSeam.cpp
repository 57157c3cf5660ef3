/*
 * Builds the size-editing tools for a command and answers whether the checked size kind is still
 * allowed. With bEditSizes false only radio 30674 and its table of kinds are made; with it true
 * the switcher, the extra kind 31293, the clear-area option and the push buttons are added. The
 * later check looks up radio 30674 by id, so it depends on the binding made at the end of
 * creation.
 */
#include "SLPropCtrlEditConstrSeam.h"

#include "CBaseProcess.h"

namespace {

struct EditConstrSizeButton {
  int32_t id, glyph;
  bool hostFont;
};
constexpr EditConstrSizeButton kEditConstrSizeButtons[] = {
    {30675, 57411, false}, {30677, 57410, false}, {30679, 58337, true}, {30681, 58341, true},
    {30683, 58344, true},  {30685, 58345, true},  {30687, 58343, true}, {30689, 58347, true},
    {30691, 58351, true},  {30693, 58352, true},  {30695, 58146, true},
};

}  // namespace

SLPropCtrlEditConstrSeam::~SLPropCtrlEditConstrSeam() {
  clerAreaCheck_ = nullptr;
  multiButtonServisSizes_ = nullptr;
  multiButtonEditSizes_ = nullptr;
  checkMacro_ = nullptr;
}

bool SLPropCtrlEditConstrSeam::CreatePropCtrlEditConstrSeam(CBaseProcess* pProcess, bool bEditSizes,
                                                            bool bEditConstr, bool bRunClerArea) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  if (bEditSizes) {
    checkMacro_ = pProcess->CreateCheckBox(31313, bEditConstr, vtapi::vtCheckBoxSwitcher);
    if (!checkMacro_ || !pProcess->CreateSeparator(-1)) return false;
  }
  multiButtonEditSizes_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 30674);
  if (!multiButtonEditSizes_) return false;
  // Only 30675 starts checked, which gives the radio group a single initial choice.
  for (const EditConstrSizeButton& button : kEditConstrSizeButtons)
    pProcess->AddButton(multiButtonEditSizes_, button.id, button.glyph, button.id == 30675, button.hostFont);
  if (bEditSizes) {
    pProcess->AddButton(multiButtonEditSizes_, 31293, 57415, false, false);
    clerAreaCheck_ = pProcess->CreateCheckBox(31670, bRunClerArea, vtapi::vtCheckBoxDefault);
    multiButtonServisSizes_ = pProcess->CreateMultiButton(vtapi::vtPushButton, 30818);
    if (!clerAreaCheck_ || !multiButtonServisSizes_) return false;
    for (int32_t id : {31312, 31296, 31669}) {
      static constexpr int32_t kGlyphs[] = {57447, 57460, 57971};
      // Pairs each id with its glyph by position: 31312 takes 57447, 31296 takes 57460 and 31669
      // takes 57971. A new id in the loop needs its own case here, or it falls to the last glyph.
      pProcess->AddButton(multiButtonServisSizes_, id, kGlyphs[id == 31312 ? 0 : id == 31296 ? 1 : 2], false, true);
    }
  }
  InitPropCtrlBase(pProcess);
  return true;
}

// Kind 31293 is valid only with bEditNoConstr true, and 30675 and 30677 are valid in both modes.
// With true, a checked 30679 gives true while 30677 gives false; with false, only 31293 gives
// true.
bool SLPropCtrlEditConstrSeam::IsClearConturNoStandatWeldSefm(bool bEditNoConstr) {
  if (IsMultiButtonChecked(30674, 31293)) return !bEditNoConstr;
  if (!bEditNoConstr) return false;
  if (IsMultiButtonChecked(30674, 30677)) return false;
  return !IsMultiButtonChecked(30674, 30675);
}
