// The standard seam dialog's check of the composed designation and its write-back into the
// weld designation command on OK.
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DesignationDialogShared.h"
#include "QComboBoxSL.h"
#include "QDialogStdHov.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "WeldSymbolsQuestion.h"
#include "ui_QDialogStdHov.h"

namespace {

// A bit of the standard's filtr. When it is absent, IsValidDataObozn clears the diameter sign even
// for a diameter size.
constexpr int32_t kFiltrDiameterSign = 0x100;
constexpr int32_t kFiltrOverlapDepth = 0x200;
using seam_dialog::kLegLengthAcceptedBit;
using seam_dialog::kPlainLengthAcceptedBit;
using seam_dialog::SeamNumber;
using seam_dialog::Warn;

}  // namespace

// Checks m_textTemp from the general rules to the particular ones and stops at the first refusal.
// It also changes the data: m_bZnakDim is dropped when there is no size, the size is not a
// diameter, or the standard lacks the sign's bit, and that stays so even if a later rule refuses.
bool QDialogStdHov::IsValidDataObozn() {
  if (!IsTipSposobMessage(true)) return false;
  CTextOboznSvHov& t = m_textTemp;
  const int32_t R = CSeamline::GetParamRazmHov(t.m_lTypeParam, typeRazmerH, typeParamHF);
  const int32_t F = m_stStandart.filtr;
  if (t.m_sParam.empty() || R != kSizeDiameter || (F & kFiltrDiameterSign) == 0) t.m_bZnakDim = false;

  const bool noSize = t.m_sParam.empty() && t.m_sParamObor.empty() && t.m_sParamDop.empty();
  if (noSize) {
    // Zero or one settles the whole check here, while -1 lets the rules below go on.
    const int32_t decided = ValidateNoSize(R);
    if (decided >= 0) return decided != 0;
  }
  const bool pitchSign = t.m_bZnakHag || t.m_bZnakHagH;
  const bool somethingElse = !t.m_sParamObor.empty() || !t.m_sParamDop.empty() || !t.m_sLhov.empty() ||
                             !t.m_sHag.empty() || !t.m_sOverlap.empty() || !t.m_sDepth.empty();
  if (t.m_sParam.empty() && somethingElse && FaceMissingFails(R)) return false;
  // A pitch without a length is refused, except for diameter sizes and standards carrying
  // kFiltrOverlapDepth.
  if (R != kSizeDiameter && (F & kFiltrOverlapDepth) == 0 && t.m_sLhov.empty() && (pitchSign || !t.m_sHag.empty()))
    return Warn(30320);
  // Pitch sign and pitch value must come together. The two flags are equal exactly when one is
  // missing: a sign with no value gives true == true, a value with no sign gives false == false.
  if (pitchSign == t.m_sHag.empty()) return Warn(32288);
  return ValidateLenAndHag();
}

// The rules for a designation without any size: 1 accepted, 0 refused, -1 the next rules decide.
int32_t QDialogStdHov::ValidateNoSize(int32_t R) {
  const CTextOboznSvHov& t = m_textTemp;
  const bool gost = ui->gostButton->isChecked();
  // Without g_CSeamline both acceptance bits read as 0, so a length alone is not accepted by the
  // branch below.
  const int32_t C = g_CSeamline ? g_CSeamline->GetParLib().lParCom2 : 0;
  const bool pitchSign = t.m_bZnakHag || t.m_bZnakHagH;
  if (!gost && R >= kSizePlain && R != kSizeDiameter && (C & kPlainLengthAcceptedBit) != 0 &&
      (m_stStandart.filtr & kFiltrOverlapDepth) == 0 && t.m_sHag.empty() && !t.m_sLhov.empty()) {
    if (pitchSign) {
      Warn(31626);
      return 0;
    }
    // A leg size needs its own bit besides the plain one. Without it the answer is -1, and
    // FaceMissingFails then refuses the lone length with 30144.
    if (R != kSizeLeg || (C & kLegLengthAcceptedBit) != 0) return 1;
    return -1;
  }
  if (t.m_sLhov.empty() && t.m_sHag.empty()) return ValidateLenAndHag() ? 1 : 0;
  if (!t.m_sLhov.empty() && (R == kSizePlain || R == kSizeLeg) && !t.m_sHag.empty()) {
    if (R == kSizeLeg && !AskWeldQuestion(QuestionTexts({31269, 0, 31270, 31271, 31272, 31273}))) return 0;
    return ValidateLenAndHag() ? 1 : 0;
  }
  return -1;
}

// The face size is missing while something else is given: true when that fails the check.
bool QDialogStdHov::FaceMissingFails(int32_t R) {
  const CTextOboznSvHov& t = m_textTemp;
  const bool lengthGiven = !t.m_sLhov.empty();
  // ValidateNoSize already settles a plain size with length and pitch alone, so this exemption
  // matters when m_sParamObor or m_sParamDop is filled too.
  if (R == kSizePlain && lengthGiven && !t.m_sHag.empty()) return false;
  switch (R) {
    case kSizePlain:
      if (ui->gostButton->isChecked()) return !Warn(lengthGiven ? 31520 : 31521);
      return !Warn(lengthGiven ? 30143 : 31521);
    case kSizeLeg: return !Warn(30144);
    case kSizeDiameter: return !Warn(30145);
    case kSizeWidth: return !Warn(30146);
    case kSizeNone:
    default: return !Warn(30321);
  }
}

void QDialogStdHov::accept() {
  if (!IsValidDataObozn()) return;
  CreateDeleteWndProsmotr(false, true);
  WriteBack();
  TakeCtrlOfClosingEvent();
  if (pCWeld_) {
    pCWeld_->UpdateContrlFromDialogTextSeam(0);
    pCWeld_->UpdateEditTextObozn(true);
  }
  CloseKeepingCtrl(true);
}

void QDialogStdHov::WriteBack() {
  ParamTip* row = Row();
  // The row's size variables are used only while the row still has the working copy's parameter
  // type. Otherwise a warning is shown and the rest is written all the same.
  if (row && row->lParam == m_textTemp.m_lTypeParam) {
    m_textTemp.CopyParamTipVariable(&row->stPTV, true);
    if (pCWeld_) pCWeld_->SetSizeParamSeam3D(&row->stPTV, m_textTemp.m_ssSvz.c_str());
  } else {
    LibMessage(31876, vtapi::vtMessageWarning, false);
  }
  // Set before the copy below, so that the command's stored text receives it too.
  m_textTemp.m_iTypeSvz = ui->vklSvzCButton->isChecked() ? m_iSvzR_O : 0;
  if (!pCWeld_) return;
  CTextOboznSvHov& stored = pCWeld_->GetTextSt();
  stored.CopyOboznTextData(m_textTemp);
  // Only odd types take dSection from the text: 1 and 3 do, 0 and 2 leave the old value.
  if (stored.m_iTypeSvz % 2 != 0) pCWeld_->GetDataPhysical().dSection = GetZnParam(stored.m_sSsSvz, false);
  pCWeld_->SetNumHov(SeamNumber(ui->numCBox->currentText()));
  if (TabParWeldAndOther* tab = TabPar()) {
    tab->bMontHov = m_bMontHov;
    tab->bSvKontur = m_bSvKontur;
    tab->bOboznUpDown = m_bOboznUpDown;
    tab->iGostStHov = ui->gostButton->isChecked() ? 1 : 0;
  }
}

void QDialogStdHov::reject() {
  CreateDeleteWndProsmotr(false, true);
  TakeCtrlOfClosingEvent();
  // The working copy is dropped unwritten; false here marks the cancelled edit, where accept
  // passes true.
  if (pCWeld_) pCWeld_->UpdateEditTextObozn(false);
  CloseKeepingCtrl(false);
}
