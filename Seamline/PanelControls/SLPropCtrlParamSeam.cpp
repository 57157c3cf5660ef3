/*
 * Builds one multi-button that holds the buttons of all image kinds, checked from a
 * TabParamWeldSeam record, and shows just those of the current kind. Switching the kind changes
 * visibility only and leaves the checks alone. The other methods copy changed values onto the
 * buttons.
 */
#include "SLPropCtrlParamSeam.h"

#include <vector>

#include "CBaseProcess.h"

namespace {

constexpr int kParamSeam = 31800;
constexpr int kImageSettings = 31803;
// Every button but the settings one, and the buttons of each kind 0 to 5.
constexpr int kKindButtons[] = {31811, 31812, 31814, 31815, 31816, 31817, 31804, 31805,
                                31801, 31802, 31806, 31807, 31808, 31809, 31810};

// Kind 4 and unknown kinds give an empty list, which leaves only the settings button showing.
std::vector<int> ButtonsOfImageKind(int kind) {
  switch (kind) {
    case 0: return {31814, 31815, 31816, 31817};
    case 1: return {31811, 31812, 31814, 31815, 31816, 31817};
    case 2: return {31804, 31802};
    case 3: return {31805, 31801, 31802};
    case 5: return {31806, 31807, 31808, 31809, 31810};
    default: return {};
  }
}

}  // namespace

bool SLPropCtrlParamSeam::CreatePropCtrlParamSeam(CBaseProcess* pProcess, const TabParamWeldSeam& p) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButtonParam_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, kParamSeam);
  if (!multiButtonParam_) return false;
  struct Button {
    int id, glyph;
    bool checked, hostFont;
  };
  // Buttons 31811 and 31812 show the two states of bRightLeft, so exactly one of them starts
  // checked.
  const Button buttons[] = {
      {31811, 57432, !p.bRightLeft, false}, {31812, 57449, p.bRightLeft, false},
      {31814, 57456, p.bMontag, false},     {31815, 57457, p.bNoVidim, false},
      {31816, 57458, p.bPreriv, false},     {31817, 57459, p.bNoLineHov, false},
      {31804, 57433, p.bZalitPoint, false}, {31805, 57440, p.bPrOtv, false},
      {31801, 57441, p.bNoOtv, false},      {31802, 59148, p.bOsKontHov, true},
      {31806, 57428, p.iTypeKatet == 0, false}, {31807, 57429, p.iTypeKatet == 1, false},
      {31808, 57430, p.iTypeKatet == 2, false}, {31809, 57446, p.bNoRavnost, false},
      {31810, 57447, p.bNoLineKatet, false},    {kImageSettings, 63177, false, true},
  };
  for (const Button& button : buttons)
    pProcess->AddButton(multiButtonParam_, button.id, button.glyph, button.checked, button.hostFont);
  InitPropCtrlBase(pProcess);
  VisibleMultiButtonParamSeam(p.iTypeSeam);
  return true;
}

void SLPropCtrlParamSeam::VisibleMultiButtonParamSeam(int iTypeSeam) {
  if (IsNoCreatePropCtrl()) return;
  // Hiding everything first lets kinds share buttons: going from kind 3 to kind 2 hides 31805 and
  // 31801, and 31802 is shown again. A new kind button must also be in kKindButtons, or it would
  // stay visible after a change of kind.
  for (int id : kKindButtons) MultiButtonVisible(kParamSeam, id, false);
  for (int id : ButtonsOfImageKind(iTypeSeam)) MultiButtonVisible(kParamSeam, id, true);
}

void SLPropCtrlParamSeam::InterLocks(const TabParamWeldSeam& param) {
  if (IsNoCreatePropCtrl()) return;
  MultiButtonChecked(kParamSeam, 31805, param.bPrOtv);
  MultiButtonChecked(kParamSeam, 31801, param.bNoOtv);
}

void SLPropCtrlParamSeam::SetTypeKatet(int iTypeKatet) {
  if (IsNoCreatePropCtrl()) return;
  const int ids[] = {31806, 31807, 31808};
  // Each button is set, since these are check buttons and not radio buttons: 1 checks 31807 and
  // clears the other two, and a value outside 0 to 2 clears all three.
  for (int i = 0; i < 3; ++i) MultiButtonChecked(kParamSeam, ids[i], iTypeKatet == i);
}

void SLPropCtrlParamSeam::SetRightLeftSeam(bool bRightLeft) {
  if (IsNoCreatePropCtrl()) return;
  MultiButtonChecked(kParamSeam, 31812, bRightLeft);
  MultiButtonChecked(kParamSeam, 31811, !bRightLeft);
}
