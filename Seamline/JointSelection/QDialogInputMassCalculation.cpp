// The length and mass dialog: the deposited length from the segment sizes, the mass by its
// method, and what OK and the automatic button write back.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <cmath>

#include "CSeamline.h"
#include "vtapi/VtNumberText.h"
#include "QComboBoxSL.h"
#include "QDialogInputMass.h"
#include "QDialogQuestion.h"
#include "SLHelpers.h"
#include "Tables/CCalculeWeldLenMass.h"
#include "UnitConversion.h"
#include "WeldGenFunction.h"
#include "WeldSymbols/CWeldSymbols.h"
#include "ui_QDialogInputMass.h"

namespace inputmasscalc {

constexpr double kMassFloor = 1e-4;  // a smaller mass above 1e-5 kg is raised to it
// At or below this value a mass is left as it is, so zero stays zero and raises no message.
constexpr double kMassNegligible = 1e-5;

// Four decimals only when exactly 4 is asked for; any other count gives two.
std::wstring Fixed(double value, int decimals) { return vtapi::FixedDecimalWText(value, decimals == 4 ? 4 : 2); }

}  // namespace inputmasscalc

using namespace inputmasscalc;

// All three lengths must share one unit. With Lo = 920, L = 50 and T = 150 there are 6 whole
// pitches and a rest of 20, so n = 7 and the length is 6 * 50 + 20 = 320. With Lo = 1000 the rest
// is 100, the last piece is cut to L, and the length is 350.
double QDialogInputMass::CalculateLenSeamOnLo(double dLo, double dL, double dT, int& n) {
  if (dLo <= 0 || dT <= 0) {
    n = 0;
    return 0;
  }
  // A quotient that rounds to just under a whole number does no harm: Lo / T = 2.9999999 gives 2
  // pitches and a rest of almost T, which still makes 3 pieces and, for L below T, a length of 3 *
  // L.
  const double pitches = std::floor(dLo / dT);
  const double rest = dLo - dT * pitches;
  // The seam has a piece at the start of every whole pitch and one more in what is left over,
  // as Ls counts them.
  n = static_cast<int>(pitches) + (rest > 1e-9 * dT ? 1 : 0);
  return dL * pitches + std::min(dL, rest);
}

// The first argument is the condition that must hold and the result is its opposite: true means
// that the message was shown and the caller has to stop.
bool QDialogInputMass::IsErrorParamMessage(bool bNoErrorParam, bool bMessageTL) {
  if (!bNoErrorParam) LibMessage(bMessageTL ? 31477 : 31486, vtapi::vtMessageWarning, false);
  return !bNoErrorParam;
}

// The chosen way decides which of L, T, gap and n are taken as given; the others are derived and
// overwrite what was typed. A failed comparison returns false before L, T, gap, n or Ls is written
// to its field, though Lo has already been put into two decimals.
bool QDialogInputMass::CalculateLenSeam() {
  double lo = GetZnParam(wsLo_, false);
  double l = GetZnParam(wsLOb_, false);
  double t = GetZnParam(wsTOb_, false);
  double gap = GetZnParam(wstOb_, false);
  int n = stoiSL(wsnOb_);
  ui->loComboBox->SetCurrentStrDouble(Fixed(lo, 2), 2);
  // In an inch designation L, T and the gap are inches while Lo is in millimetres, so Lo is
  // converted before it is divided by T. The field keeps the millimetres.
  if (IsOboznISODuim()) lo = LibValueMMToInch(lo);
  const int way = CurrentWay();
  double ls = 0;
  switch (way) {
    case 0: ls = l; break;
    // L and T are given and Lo is filled with pieces. L = 50 and T = 150 give a gap of 100, and n
    // comes from Lo whatever was typed.
    case 1: case 9:
      if (IsErrorParamMessage(t > l, true)) return false;
      gap = t - l;
      ls = CalculateLenSeamOnLo(lo, l, t, n);
      break;
    case 2: case 10:
      t = gap + l;
      if (IsErrorParamMessage(t > l, true)) return false;
      ls = CalculateLenSeamOnLo(lo, l, t, n);
      break;
    // With n given, Lo plays no part: 5 pieces of 50 make Ls = 250.
    case 3:
      if (IsErrorParamMessage(t > l, true)) return false;
      gap = t - l;
      ls = n * l;
      break;
    case 4:
      t = gap + l;
      if (IsErrorParamMessage(t > l, true)) return false;
      ls = n * l;
      break;
    // T and the gap are given, so T has to exceed the gap or L would come out as zero or negative.
    case 5: case 8:
      if (IsErrorParamMessage(t > gap, false)) return false;
      l = t - gap;
      ls = n * l;
      break;
    case 6:
      ls = n * l;
      t = gap + l;
      break;
    case 7:
      if (IsErrorParamMessage(t > l, true)) return false;
      ls = n * l;
      gap = t - l;
      break;
    case 11:
      if (IsErrorParamMessage(t > gap, false)) return false;
      l = t - gap;
      ls = CalculateLenSeamOnLo(lo, l, t, n);
      break;
    default: ls = 0; break;
  }
  ui->lComboBox->SetCurrentStrDouble(Fixed(l, 2), 2);
  // Way 0 is a seam of the single length L, so a pitch and a gap have no meaning and their fields
  // are emptied.
  if (way == 0) {
    ui->tComboBox->setEditText(QString());
    ui->zazorComboBox->setEditText(QString());
  } else {
    ui->tComboBox->SetCurrentStrDouble(Fixed(t, 2), 2);
    ui->zazorComboBox->SetCurrentStrDouble(Fixed(gap, 2), 2);
  }
  if (n > 0) {
    ui->nComboBox->SetCurrentStrInt(std::to_wstring(n));
  } else {
    ui->nComboBox->setEditText(QString());
  }
  // Ls goes back to millimetres, the unit the mass calculation expects.
  if (IsOboznISODuim()) ls = LibValueInchToMM(ls);
  ui->lsComboBox->SetCurrentStrDouble(Fixed(ls, 2), 2);
  return true;
}

// The row's data comes before the designation's. With neither source the result is 0, which makes
// the calculated mass 0 as well; density and mass per metre follow the same order.
double QDialogInputMass::SourceSection() const {
  if (pstParLsM_) return pstParLsM_->dSection;
  return pCWeld_ ? pCWeld_->GetDataPhysical().dSection : 0;
}

double QDialogInputMass::SourceDensity() const {
  if (pstParLsM_) return pstParLsM_->dSeamDensity;
  return pCWeld_ ? pCWeld_->GetDataPhysical().dSeamDensity : 0;
}

double QDialogInputMass::SourceMassPerMeter() const {
  if (pstParLsM_) return pstParLsM_->dMassPerMeterOfSeam;
  return pCWeld_ ? pCWeld_->GetDataPhysical().dMassPerMeterOfSeam : 0;
}

// Method 1 multiplies length, section and density and turns grams into kilograms; method 2
// multiplies the length in metres by the mass per metre, so 350 mm at 0.2 gives 0.07. With method
// 3 the typed mass stays and is only reformatted.
void QDialogInputMass::CalculateMassSeam() {
  const double ls = GetZnParam(wsLs_, false);
  double mass = GetZnParam(wsM_, false);
  if (iMassMethod_ == 1) {
    mass = LibValueGToKg(ls * SourceSection() * SourceDensity());
  } else if (iMassMethod_ == 2) {
    mass = LibValueMmToM(ls) * SourceMassPerMeter();
  }
  // A mass such as 0.00003 would read 0.0000 in the four decimals of the field, so the user is
  // told and 0.0001 is shown instead.
  if (mass > kMassNegligible && mass < kMassFloor) {
    LibMessage(31487, vtapi::vtMessageWarning, false);
    mass = kMassFloor;
  }
  ui->mComboBox->SetCurrentStrDouble(Fixed(mass, 4), 4);
}

// Shows the stored values, not the row's new ones; with no source the three fields get zeros.
void QDialogInputMass::FormatStrLoLsM() {
  double lo = 0, ls = 0, mass = 0;
  if (pstParLsM_) {
    lo = pstParLsM_->dLwObj;
    ls = pstParLsM_->dLwSeam;
    mass = pstParLsM_->dSeamMass;
  } else if (pCWeld_) {
    const DATA_PHYSICAL_OBJ& physical = pCWeld_->GetDataPhysical();
    lo = physical.dLwObj;
    ls = physical.dLwSeam;
    mass = physical.dSeamMass;
  }
  ui->loComboBox->SetCurrentDouble(lo, 2);
  ui->lsComboBox->SetCurrentDouble(ls, 2);
  ui->mComboBox->SetCurrentDouble(mass, 4);
}

// ---------------------------------------------------------------- writing back

// Whether the designation's L and T (or the ISO sizes) change: the box says so; unticked but
// shown, a change in value asks.
bool QDialogInputMass::IsWriteLT() {
  if (ui->checkBox->isChecked()) return true;
  // A hidden box means that writing is not on offer here, so no question is asked.
  if (ui->checkBox->isHidden()) return false;
  // The values are compared as numbers, so a change of notation alone, such as 50 to 50.00, does
  // not count as a change.
  const auto same = [](const std::wstring& a, const std::wstring& b) {
    return IsEqualDouble(GetZnParam(a, false), GetZnParam(b, false), 1e-5);
  };
  bool unchanged = same(wsLOb_, wsLObInit_) && same(wsTOb_, wsTObInit_);
  // The gap and n go into the text of ISO designations only, so only there can a change in them
  // call for the question.
  if (unchanged && bISODIN_) unchanged = same(wstOb_, wstObInit_) && same(wsnOb_, wsnObInit_);
  if (unchanged) return false;
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(31490, 31491, 0, nullptr);
  question.SetTextDialogAndButton(31492, 31493, 1, nullptr);
  question.SetTextDialogAndButton(31494, 31495, 2, nullptr);
  return question.exec() == QDialog::Accepted;
}

// With bOK false no length or mass is stored. The designation keeps just the method, with 3 (typed
// mass) saved as 1, and a row is left untouched.
void QDialogInputMass::SetParamInputMass(bool bOK) {
  const bool write = IsWriteLT();
  const double lo = GetZnParam(wsLo_, false);
  const double ls = GetZnParam(wsLs_, false);
  const double mass = GetZnParam(wsM_, false);
  if (bOK && pstParLsM_) {
    pstParLsM_->iMassMethodNew = iMassMethod_;
    pstParLsM_->dLwObjNew = lo;
    pstParLsM_->dLwSeamNew = ls;
    pstParLsM_->dSeamMassNew = mass;
  } else if (bOK && pCWeld_) {
    DATA_PHYSICAL_OBJ& physical = pCWeld_->GetDataPhysical();
    physical.iMassMethod = iMassMethod_;
    physical.dLwObj = lo;
    physical.dLwSeam = ls;
    physical.dSeamMass = mass;
  } else if (pCWeld_) {
    pCWeld_->GetDataPhysical().iMassMethod = iMassMethod_ == 3 ? 1 : iMassMethod_;
  }
  // In row mode the designation's text is never written, whatever the answer was.
  if (!write || !pCWeld_ || pstParLsM_) return;
  bSetLTObozn_ = true;
  WriteLTObozn();
}

// L and T (tidied) into the text model of the designation's kind.
void QDialogInputMass::WriteLTObozn() {
  const auto formatted = [](std::wstring text) {
    QDialogBase::FormatStrParamDouble(text, true);
    return text;
  };
  const std::wstring length = formatted(ui->lComboBox->GetCurrentStrDouble(false));
  switch (iTypeObozn_) {
    case 0:
    case 1: {
      CTextOboznSvHov& model = iTypeObozn_ == 0 ? pCWeld_->GetTextSt() : pCWeld_->GetTextNoSt();
      model.m_sLhov = length;
      model.m_sHag = formatted(ui->tComboBox->GetCurrentStrDouble(false));
      // The order matters: an empty length first clears the pitch, and the empty pitch then clears
      // both of its sign flags, so no sign is left standing without a number.
      if (model.m_sLhov.empty()) model.m_sHag.clear();
      if (model.m_sHag.empty()) model.m_bZnakHag = model.m_bZnakHagH = false;
      return;
    }
    case 2:
      // This kind takes only the length, and only while the setting bit is on; otherwise its text
      // stays as it was.
      if (g_CSeamline && g_CSeamline->IsParCom2(1 << 27)) pCWeld_->GetTextOdin().m_sLOdHov = length;
      return;
    case 4:
    case 5: {
      // Written back into the seam block the sizes were read from: the lower first seam when it
      // carries a symbol, else the upper one.
      CTextOboznSvHovISO& iso = pCWeld_->GetTextISO();
      CParamOboznSvHovISO& block = iso.m_CParamHov1Down.IsSymbol() ? iso.m_CParamHov1Down : iso.m_CParamHov1Up;
      block.m_sDlinaHov = length;
      // This member receives the gap, not the pitch T.
      block.m_sHagElemHov = formatted(ui->zazorComboBox->GetCurrentStrDouble(false));
      block.m_sNElemHov = ui->nComboBox->GetCurrentStrInt();
      return;
    }
    default: return;
  }
}
