/*
 * Creates two multi-buttons of auxiliary weld signs and refreshes them from the tab parameters and
 * the texts of the running weld command. The first holds the field weld, the closed contour and
 * three variants of the open-line sign, the second the ISO signs. The open-line buttons get their
 * state only in the update, so it has to run after creation. The designation type decides which
 * multi-button and which buttons in it are visible.
 */
#include "SLPropCtrlAuxiliarySigns.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kFieldWeld = 30170;
constexpr int32_t kClosedContour = 30172;
constexpr int32_t kOpenLineUpper = 30988;
constexpr int32_t kOpenLineLower = 30990;
constexpr int32_t kOpenLineBoth = 30991;
constexpr int32_t kContourExcludesOpenLine = 0x00800000;  // lParCom1 bit 23

}  // namespace

SLPropCtrlAuxiliarySigns::~SLPropCtrlAuxiliarySigns() {
  multiButtonVspZnak_ = nullptr;
  multiButtonVspZnakDop_ = nullptr;
}

bool SLPropCtrlAuxiliarySigns::CreatePropCtrlAuxiliarySigns(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  const TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  multiButtonVspZnak_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30169);
  if (!multiButtonVspZnak_) return false;
  pProcess->AddButton(multiButtonVspZnak_, kFieldWeld, 0xE01A, tabPar->bMontHov, false);
  pProcess->AddButton(multiButtonVspZnak_, kClosedContour, 0xE01B, tabPar->bSvKontur, false);
  // The open-line variants start unchecked because their state comes from the command's sign
  // texts, not from the tab parameters.
  pProcess->AddButton(multiButtonVspZnak_, kOpenLineUpper, 0xE01C, false, false);
  pProcess->AddButton(multiButtonVspZnak_, kOpenLineLower, 0xE020, false, false);
  pProcess->AddButton(multiButtonVspZnak_, kOpenLineBoth, 0xE021, false, false);
  multiButtonVspZnakDop_ = pProcess->CreateMultiButton(vtapi::vtCheckButton, 30174);
  if (!multiButtonVspZnakDop_) return false;
  // One field drives two buttons: iMontHovISO 1 checks the first, 2 the second, and another value
  // neither.
  pProcess->AddButton(multiButtonVspZnakDop_, 30175, 0xE01D, tabPar->iMontHovISO == 1, false);
  pProcess->AddButton(multiButtonVspZnakDop_, 30178, 0xE01E, tabPar->iMontHovISO == 2, false);
  pProcess->AddButton(multiButtonVspZnakDop_, 30181, 0xE01F, tabPar->bSvKonturISO, false);
  InitPropCtrlBase(pProcess);
  return true;
}

// Exactly one of the three variants shows: the lower alone, both, or else the upper one.
void SLPropCtrlAuxiliarySigns::UpdateOpenLineVariants(bool upper, bool lower, bool present) {
  const bool onlyLower = lower && !upper;
  const bool both = lower && upper;
  // With only lower set, the lower variant shows and is checked if present; with neither set, the
  // upper variant shows unchecked, so the user still has a button to press.
  multiButtonVspZnak_->SetButtonVisible(kOpenLineUpper, !lower);
  multiButtonVspZnak_->SetButtonChecked(kOpenLineUpper, !lower && upper && present);
  multiButtonVspZnak_->SetButtonVisible(kOpenLineLower, onlyLower);
  multiButtonVspZnak_->SetButtonChecked(kOpenLineLower, onlyLower && present);
  multiButtonVspZnak_->SetButtonVisible(kOpenLineBoth, both);
  multiButtonVspZnak_->SetButtonChecked(kOpenLineBoth, both && present);
}

// Uses the ISO multi-button and the tab parameters without testing them, so the caller has to
// check both first, as the update method does.
void SLPropCtrlAuxiliarySigns::UpdateIsoSigns(int iIndexTypeObozn, int iTypeHablon) {
  const TabParWeldAndOther* tabPar = m_pProcess->GetTabPar();
  multiButtonVspZnakDop_->SetButtonChecked(30175, tabPar->iMontHovISO == 1);
  multiButtonVspZnakDop_->SetButtonChecked(30178, tabPar->iMontHovISO == 2);
  multiButtonVspZnakDop_->SetButtonChecked(30181, tabPar->bSvKonturISO);
  const bool iso = iIndexTypeObozn == 4 || iIndexTypeObozn == 5;
  const bool isoTemplate = iIndexTypeObozn == 6 && (iTypeHablon == 4 || iTypeHablon == 5);
  // The ISO signs belong to types 4 and 5, and to type 6 only when its template is 4 or 5.
  multiButtonVspZnakDop_->SetVisible(iso || isoTemplate);
}

void SLPropCtrlAuxiliarySigns::UpdateVisibleEnableCheckedIconVspZnak(int iIndexTypeObozn, int iTypeHablon,
                                                                     bool bUpdateNoAll) {
  CWeldSymbols* command = GetWeldSymbols();
  // The signs are read from the weld command, so without it or g_CSeamline the buttons keep their
  // last state.
  if (!command || !g_CSeamline) return;
  bool upper = true;
  bool lower = true;
  if (iIndexTypeObozn >= 0 && iIndexTypeObozn <= 2) {
    // Types 0, 1 and 2 each keep their signs in a different text object; for other types the
    // initial values above are not used.
    const CTextDopZnSvHov& signs = iIndexTypeObozn == 0   ? command->GetTextSt().m_CDopZnHer
                                   : iIndexTypeObozn == 1 ? command->GetTextNoSt().m_CDopZnHer
                                                          : command->GetTextOdin();
    upper = signs.m_bNoZamUp;
    lower = signs.m_bNoZamDown;
  }
  const TabParWeldAndOther* tabPar = m_pProcess->GetTabPar();
  if (!multiButtonVspZnak_ || !tabPar) return;
  multiButtonVspZnak_->SetButtonChecked(kFieldWeld, tabPar->bMontHov);
  multiButtonVspZnak_->SetButtonChecked(kClosedContour, tabPar->bSvKontur);
  if (iIndexTypeObozn >= 0 && iIndexTypeObozn <= 2) {
    multiButtonVspZnak_->SetVisible(true);
    // When the setting makes the two signs exclude each other, a closed contour unchecks the
    // open-line variant but leaves it visible.
    const bool excluded = g_CSeamline->IsParCom1(kContourExcludesOpenLine) && tabPar->bSvKontur;
    UpdateOpenLineVariants(upper, lower, (upper || lower) && !excluded);
  } else if (iIndexTypeObozn == 3) {
    multiButtonVspZnak_->SetVisible(true);
    // Type 3 keeps only the field weld and closed contour buttons; the variants are hidden one by
    // one because they share the multi-button with them.
    for (const int32_t id : {kOpenLineUpper, kOpenLineLower, kOpenLineBoth}) multiButtonVspZnak_->SetButtonVisible(id, false);
  } else {
    multiButtonVspZnak_->SetVisible(false);
  }
  // With bUpdateNoAll true the ISO signs keep both their checks and their visibility.
  if (!bUpdateNoAll && multiButtonVspZnakDop_) UpdateIsoSigns(iIndexTypeObozn, iTypeHablon);
}
