/*
 * Creates the radio buttons for the arrow variant and the seam side, then keeps their checks and
 * visibility in step with the tab parameters and the designation type. A library flag decides at
 * creation which of two sets is built, so either the arrow buttons or the second pair of side
 * buttons exists, and the update tests each pointer. The update only reads the parameters and does
 * not change them.
 */
#include "SLPropCtrlArrowType.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kArrowVariants = 0x10;  // lParCom bit 4: the arrow variant has buttons of its own

bool HasArrowVariants() { return g_CSeamline && g_CSeamline->IsParCom(kArrowVariants); }

// Checks the pair of buttons of a multi-button: the first for false, the second for true.
void CheckPair(const vtapi::IPropertyMultiButtonPtr& buttons, int32_t off, int32_t on, bool value) {
  buttons->SetButtonChecked(off, !value);
  buttons->SetButtonChecked(on, value);
}

}  // namespace

SLPropCtrlArrowType::~SLPropCtrlArrowType() {
  multiButtonObUpDown_ = nullptr;
  multiButtonStrelka_ = nullptr;
  multiButtonObUpDownUpr_ = nullptr;
}

bool SLPropCtrlArrowType::CreatePropCtrlArrowType(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  multiButtonObUpDown_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 30195);
  if (!multiButtonObUpDown_) return false;
  const TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  const bool side = tabPar->bOboznUpDown;
  // With the flag set, arrow variant and side are two separate choices. Without it there is no
  // arrow choice, and the side gets two pairs with different icons.
  if (HasArrowVariants()) {
    multiButtonStrelka_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 30164);
    if (!multiButtonStrelka_) return false;
    pProcess->AddButton(multiButtonStrelka_, 30165, 0xE012, !tabPar->bStrelka, false);
    pProcess->AddButton(multiButtonStrelka_, 30167, 0xE016, tabPar->bStrelka, false);
    pProcess->AddButton(multiButtonObUpDown_, 30196, 0xE018, !side, false);
    pProcess->AddButton(multiButtonObUpDown_, 30198, 0xE019, side, false);
  } else {
    multiButtonObUpDownUpr_ = pProcess->CreateMultiButton(vtapi::vtRadioButton, 30962);
    if (!multiButtonObUpDownUpr_) return false;
    pProcess->AddButton(multiButtonObUpDown_, 30196, 0xE00F, !side, false);
    pProcess->AddButton(multiButtonObUpDown_, 30198, 0xE017, side, false);
    // Both pairs show the same field bOboznUpDown; the update shows this one for type 3 and the
    // other for types below 3 or for templates.
    pProcess->AddButton(multiButtonObUpDownUpr_, 30197, 0xE012, !side, false);
    pProcess->AddButton(multiButtonObUpDownUpr_, 30199, 0xE016, side, false);
  }
  InitPropCtrlBase(pProcess);
  return true;
}

void SLPropCtrlArrowType::UpdateVisiblePropCtrlArrowType(int iIndexTypeObozn, int iTypeHablon) {
  if (IsNoCreatePropCtrl()) return;
  const TabParWeldAndOther* tabPar = m_pProcess->GetTabPar();
  if (!tabPar) return;
  const bool fromTemplate = iIndexTypeObozn == 6;
  if (multiButtonStrelka_) {
    CheckPair(multiButtonStrelka_, 30165, 30167, tabPar->bStrelka);
    // The flag is read again here, so clearing it after creation hides these buttons, but the
    // other pair appears only when the panel is created anew. For type 6 with template 2 the arrow
    // buttons are hidden while the side buttons stay visible.
    multiButtonStrelka_->SetVisible(HasArrowVariants() &&
                                    (iIndexTypeObozn < 4 || (fromTemplate && (iTypeHablon == 0 || iTypeHablon == 1))));
  }
  if (multiButtonObUpDown_) {
    CheckPair(multiButtonObUpDown_, 30196, 30198, tabPar->bOboznUpDown);
    multiButtonObUpDown_->SetVisible(iIndexTypeObozn < 3 || (fromTemplate && iTypeHablon >= 0 && iTypeHablon <= 3));
  }
  if (multiButtonObUpDownUpr_) {
    CheckPair(multiButtonObUpDownUpr_, 30197, 30199, tabPar->bOboznUpDown);
    multiButtonObUpDownUpr_->SetVisible(iIndexTypeObozn == 3);
  }
}
