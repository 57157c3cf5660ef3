// The non-standard seam dialog's check of the composed designation before OK and before saving
// it as a template.
#include "CSeamline.h"
#include "DesignationDialogShared.h"
#include "QDialogNoStdHov.h"
#include "ui_QDialogNoStdHov.h"

using seam_dialog::kLegLengthAcceptedBit;
using seam_dialog::kPlainLengthAcceptedBit;
using seam_dialog::Warn;

// The short forms of a designation without any size: 1 accepted, 0 refused, -1 the full checks
// decide.
int32_t QDialogNoStdHov::ValidateShortForms() {
  // A missing g_CSeamline gives settings 0, so neither acceptance bit is set and the first
  // shortcut stays closed.
  const CTextOboznSvHov& t = m_textTemp;
  const int32_t k = FaceSizeKind();
  const int32_t settings = g_CSeamline ? g_CSeamline->GetParLib().lParCom2 : 0;
  const bool pitchSign = t.m_bZnakHag || t.m_bZnakHagH;
  const bool typeOrMethod = !t.m_sTip.empty() || !t.m_sSposob.empty();
  if (!ui->gostCBox->isChecked() && k != kSizeNone && k != kSizeDiameter && (settings & kPlainLengthAcceptedBit) != 0 &&
      t.m_sHag.empty() && !t.m_sLhov.empty() && typeOrMethod) {
    if (pitchSign) {
      Warn(31626);
      return 0;
    }
    // A leg size needs its own bit as well. With that bit clear, a leg with type "T1" and length
    // "100" but no step falls past both later tests and ends at -1.
    if (k != kSizeLeg || (settings & kLegLengthAcceptedBit) != 0) return 1;
  }
  const bool nothing = !typeOrMethod && t.m_sLhov.empty() && t.m_sHag.empty();
  if (nothing && (t.m_bEmptyNoStHov || !t.m_CDopZnHer.m_sText.empty())) return ValidateLenAndHag() ? 1 : 0;
  if ((k == kSizePlain || k == kSizeLeg) && !t.m_sLhov.empty() && !t.m_sHag.empty())
    return ValidateLenAndHag() ? 1 : 0;
  return -1;
}

// Without a face or reverse size the short forms may settle the answer. On -1, or with a size
// present, the checks run in order and the first failure gives its message.
bool QDialogNoStdHov::IsValidDataObozn() {
  const CTextOboznSvHov& t = m_textTemp;
  if (t.m_sParam.empty() && t.m_sParamObor.empty()) {
    const int32_t decided = ValidateShortForms();
    if (decided >= 0) return decided != 0;
  }
  const bool pitchSign = t.m_bZnakHag || t.m_bZnakHagH;
  const int32_t reverse = CSeamline::GetParamRazmHov(t.m_lTypeParam, typeRazmerH, typeParamHO);
  if (FaceSizeKind() == kSizeLeg && t.m_sParam.empty()) return Warn(32346);
  if (reverse == kSizeLeg && t.m_sParamObor.empty()) return Warn(32346);
  if (FaceSizeKind() != kSizeDiameter && t.m_sLhov.empty() && (pitchSign || !t.m_sHag.empty())) return Warn(30320);
  // The sign and the step value go together: this refuses a sign without a step as well as a step
  // without a sign.
  if (pitchSign == t.m_sHag.empty()) return Warn(32288);
  if (!ValidateLenAndHag()) return false;
  if (!t.m_sParam.empty()) return true;
  if (!t.m_sParamObor.empty()) return Warn(30321);
  if (t.m_sTip.empty() && t.m_sSposob.empty()) return Warn(30321);
  // From here neither side has a size, so a type or method passes only if length, step, overlap
  // and depth are empty too.
  if (!t.m_sLhov.empty() || !t.m_sHag.empty() || !t.m_sOverlap.empty() || !t.m_sDepth.empty()) return Warn(30321);
  return true;
}
