// The non-standard seam dialog's sizes: the size-kind word and the size variables from the
// kind buttons and the mode, the variables in the parameters panel, the value lists of the size
// fields, and the places of the rows on the shelf line.
#include <QButtonGroup>
#include <QLineEdit>
#include <QSignalBlocker>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "DesignationDialogShared.h"
#include "QComboBoxSL.h"
#include "QDialogNoStdHov.h"
#include "SLHelpers.h"
#include "ui_QDialogNoStdHov.h"

using seam_dialog::HasName;

namespace {

// Turns the mode boxes and kind buttons into the size word, which holds the face kind in its low
// four bits and the reverse kind in the next four, and derives the variable names, the panel and
// the rows from it. InitParamTipVariable is the centre: it brings the word in the record and in
// Size() into line, then ShowParamVariable fills the panel. SetComboBoxNoStdHov and
// UpdateParamRazmerOrText use the kinds it leaves, so they come after it. From the face size on,
// each row starts where the widths returned so far end.
constexpr int32_t kBothSides = 16;   // the reverse side's kind starts at bit 4
constexpr int32_t kDiameterWord = 3;
// The diameter kind on both sides: 3 + 3 * 16 = 51.
constexpr int32_t kDiameterBothWord = 51;
constexpr int32_t kWidthKshWord = 4;
constexpr int kKindEK = 0, kKindEKsh = 1, kKindDd = 2;

// A variable is absent without a name or with a value beginning with "/".
bool IsAbsent(const wchar_t (&variable)[2][10]) { return variable[0][0] == L'\0' || variable[1][0] == L'/'; }

void SelectQuietly(QComboBox* combo, const std::wstring& text) {
  // Blocked, so that showing a value does not run a slot that would store it again. Unlike
  // SelectListEntry, this adds no entry to the list.
  const QSignalBlocker quiet(combo);
  combo->setEditText(QString::fromStdWString(text));
}

}  // namespace

// Selects the entry of a list, appending a text it does not have; an empty text shows empty.
void QDialogNoStdHov::SelectListEntry(QComboBox* combo, const std::wstring& text) {
  const QSignalBlocker quiet(combo);
  if (!text.empty()) return FindSelectStrComboBox(combo, text, true);
  if (combo->isEditable())
    combo->setEditText(QString());
  else
    combo->setCurrentIndex(-1);
}

void QDialogNoStdHov::ShowValue(QComboBoxSL* combo, wchar_t (&variable)[2][10]) {
  if (variable[1][0] == L'\0')
    SelectListEntry(combo, L"");
  else
    SetDlgItemCbSizeText(combo, variable[0], variable[1], false);
}

int32_t QDialogNoStdHov::FaceSizeKind() const {
  // Follows the word of the record, while lTypeF and lTypeO follow Size().lParam; the two agree
  // once InitParamTipVariable has run.
  return CSeamline::GetParamRazmHov(m_textTemp.m_lTypeParam, typeRazmerH, typeParamHF);
}

// ---------------------------------------------------------------- the size-kind word

void QDialogNoStdHov::OnTypeObozn(int iId) {
  OnClearAll();
  const bool both = ui->hov2CBox->isChecked();
  if (iId == kKindDd) {
    m_textTemp.m_lTypeParam = both ? kDiameterBothWord : kDiameterWord;
  } else if (iId == kKindEKsh) {
    m_textTemp.m_lTypeParam = kWidthKshWord;
  } else if (iId == kKindEK) {
    m_textTemp.m_lTypeParam = GetTypeParamSeam(both);
  }
  // InitParamTipVariable copies a non-empty size into the variables, so whatever the GOST mode
  // rules out has to go before it.
  SetOboznGost(ui->gostCBox->isChecked());
  InitParamTipVariable();
  UpdateParamRazmerOrText(true);
  UpdateViewProsmotrObozn();
}

int32_t QDialogNoStdHov::GetTypeParamSeam(bool bOborHov) {
  ParamTip& size = Size();
  size.bDifferKF = ui->katetPButton->isChecked();
  size.bDifferKO = ui->katetDownButton->isChecked();
  // The face gives 1, or 2 with its leg button checked, and a reverse side adds 16 or 32. Legs on
  // the face with a plain reverse give 2 + 16 = 18; legs on both sides give 34.
  int32_t word = 1 + (size.bDifferKF ? 1 : 0);
  if (bOborHov) word += kBothSides + kBothSides * (size.bDifferKO ? 1 : 0);
  return word;
}

void QDialogNoStdHov::OnKatetUp() {
  // Emptied first, or SetComboBoxNoStdHov would select the size entered for the other form again.
  m_textTemp.m_sParam.clear();
  UpdateKatet(true);
}

void QDialogNoStdHov::OnKatetDown() {
  m_textTemp.m_sParamObor.clear();
  UpdateKatet(false);
}

void QDialogNoStdHov::UpdateKatet(bool bFase) {
  Size().lParam = GetTypeParamSeam(ui->hov2CBox->isChecked());
  // Has to run before the lists are reloaded, since it sets the kinds that choose their range and
  // hints.
  InitParamTipVariable();
  SetComboBoxNoStdHov(bFase);
  UpdateViewProsmotrObozn();
}

void QDialogNoStdHov::InitParamTipVariable() {
  ParamTip& size = Size();
  bool recompute = true;
  // On opening the record is the source: its word and variables go into Size() and the buttons
  // follow them. Afterwards the buttons are the source and the word is built anew.
  if (m_bInitDialog) {
    const int32_t word = m_textTemp.m_lTypeParam;
    size.lParam = word;
    m_textTemp.CopyParamTipVariable(&size.stPTV, false);
    // A reverse kind in bits 4 to 7 means a double seam: 34 has 32 there, so the box is checked,
    // while 2 has nothing there.
    ui->hov2CBox->setChecked((word & 0xF0) != 0);
    size.bDifferKF = (word & 0x2) != 0;
    size.bDifferKO = (word & 0x20) != 0;
    // A record without a word, or without a name for its first variable, is treated as new and
    // gets both from the boxes and buttons.
    recompute = word <= 0 || size.stPTV.parF1[0][0] == L'\0';
  }
  // The "e Кш" kind disables the box further down, so each pass has to enable it again first.
  ui->hov2CBox->setEnabled(true);
  if (recompute) {
    int32_t word = 1;
    const bool both = ui->hov2CBox->isChecked();
    const int kind = ui->buttonGroupType->checkedId();
    // The modes outrank the kind buttons: the empty designation comes first, then the free text,
    // then the kind. With no kind button checked the word stays 1 and the names are left as they
    // are.
    if (ui->noGostCBox->isChecked()) {
      if (both) word += kBothSides;
      SetInitParamTipVariable(L"e", L"g", L"e1", L"g1");
    } else if (ui->textCBox->isChecked()) {
      word = 0;
      size.bDifferKF = size.bDifferKO = false;
      SetInitParamTipVariable(L"x", L"g", L"x1", L"g1");
    } else if (kind == kKindDd) {
      word = both ? kDiameterBothWord : kDiameterWord;
      SetInitParamTipVariable(L"d", L"g", L"d1", L"g1");
    } else if (kind == kKindEKsh) {
      word = kWidthKshWord;
      // This kind has no reverse side, so the box may not stay checked, and both reverse names are
      // empty.
      ui->hov2CBox->setChecked(false);
      ui->hov2CBox->setEnabled(false);
      SetInitParamTipVariable(L"e Кш", L"", L"", L"");
    } else if (kind == kKindEK) {
      word = GetTypeParamSeam(both);
      // Names and leg flags go together: with the leg button checked the face variable is "k/k1",
      // and WriteBack looks for that leading "k" to turn one number into a pair.
      SetInitParamTipVariable(size.bDifferKF ? L"k/k1" : L"e", size.bDifferKF ? L"gk" : L"g",
                              size.bDifferKO ? L"k2/k3" : L"e1", size.bDifferKO ? L"gk1" : L"g1");
    }
    size.lParam = word;
    // Both words are set alike, which WriteBack checks before it stores the variables.
    m_textTemp.m_lTypeParam = word;
  }
  if (size.lParam != 0) {
    size.lTypeF = CSeamline::GetParamRazmHov(size.lParam, typeRazmerH, typeParamHF);
    size.lTypeO = CSeamline::GetParamRazmHov(size.lParam, typeRazmerH, typeParamHO);
    size.bMeniscDishedF = CSeamline::GetParamRazmHov(size.lParam, typeFormH, typeParamHF) != 0;
    size.bMeniscDishedO = CSeamline::GetParamRazmHov(size.lParam, typeFormH, typeParamHO) != 0;
  } else {
    size.lTypeF = size.lTypeO = 0;
    size.bDifferKF = size.bDifferKO = size.bMeniscDishedF = size.bMeniscDishedO = false;
  }
  ui->katetPButton->setChecked(size.bDifferKF);
  ui->katetDownButton->setChecked(size.bDifferKO);
  ui->meniskUpCButton->setChecked(size.bMeniscDishedF);
  OnMeniskUp();
  ui->meniskDownCButton->setChecked(size.bMeniscDishedO);
  OnMeniskDown();
  ShowParamVariable();
}

void QDialogNoStdHov::SetInitParamTipVariable(const wchar_t* F1, const wchar_t* F2, const wchar_t* O1,
                                              const wchar_t* O2) {
  ParamTipVariable& v = Size().stPTV;
  wcscpy_sSL(v.parF1[0], 10, F1);
  wcscpy_sSL(v.parF2[0], 10, F2);
  wcscpy_sSL(v.parO1[0], 10, O1);
  wcscpy_sSL(v.parO2[0], 10, O2);
  // An empty size leaves the variable's value as it was, although its name has just been replaced.
  if (!m_textTemp.m_sParam.empty()) wcscpy_sSL(v.parF1[1], 10, m_textTemp.m_sParam.c_str());
  if (!m_textTemp.m_sParamObor.empty()) wcscpy_sSL(v.parO1[1], 10, m_textTemp.m_sParamObor.c_str());
  // A meniscus without a value gets "0". Where its name is empty, as for "e Кш", IsAbsent still
  // takes it as absent.
  if (v.parF2[1][0] == L'\0') wcscpy_sSL(v.parF2[1], 10, L"0");
  if (v.parO2[1][0] == L'\0') wcscpy_sSL(v.parO2[1], 10, L"0");
}

// ---------------------------------------------------------------- the variables panel

void QDialogNoStdHov::ShowSize(QComboBoxSL* combo, QLabel* caption, wchar_t (&variable)[2][10],
                               QComboBoxSL* designationCombo, std::wstring& designationSize) {
  const QSignalBlocker quiet(combo);
  // A value such as "/" or "/5" marks the variable as absent, just as a missing name does; the
  // field is then disabled and the caption gets no name.
  if (IsAbsent(variable)) {
    SetDlgItemCbNullText(combo, variable[1], 10);
    combo->setEnabled(false);
    SetDlgItemTextCommSize(caption, nullptr);
    return;
  }
  combo->setEnabled(true);
  ShowValue(combo, variable);
  // The designation size follows the variable, but an empty or disabled one is not filled from it,
  // so a size left out on purpose stays out.
  if (designationCombo->isEnabled() && !designationSize.empty()) designationSize = variable[1];
  SetDlgItemTextCommSize(caption, variable[0]);
}

void QDialogNoStdHov::ShowMeniscus(QComboBoxSL* combo, QLabel* caption, wchar_t (&variable)[2][10],
                                   int32_t sizeKind, bool bDished) {
  const QSignalBlocker quiet(combo);
  if (IsAbsent(variable)) {
    SetDlgItemCbNullText(combo, variable[1], 10);
    combo->setEnabled(false);
    caption->setText(QString::fromStdWString(CTextOboznSvHov::GetStrCommMeniscParam(sizeKind, nullptr, false)));
    return;
  }
  combo->setEnabled(true);
  ShowValue(combo, variable);
  caption->setText(QString::fromStdWString(CTextOboznSvHov::GetStrCommMeniscParam(sizeKind, variable[0], bDished)));
}

void QDialogNoStdHov::ShowParamVariable() {
  ParamTip& size = Size();
  ParamTipVariable& v = size.stPTV;
  ShowSize(ui->razUpDCBox, ui->paramUpLabel, v.parF1, ui->razUpSCBox, m_textTemp.m_sParam);
  ShowMeniscus(ui->meniskUpCBox, ui->meniskUpLabel, v.parF2, size.lTypeF, size.bMeniscDishedF);
  ShowSize(ui->razDownDCBox, ui->paramDownLabel, v.parO1, ui->razDownSCBox, m_textTemp.m_sParamObor);
  // A reverse side without a kind of its own takes its meniscus caption from the face kind.
  ShowMeniscus(ui->meniskDownCBox, ui->meniskDownLabel, v.parO2, size.lTypeO != 0 ? size.lTypeO : size.lTypeF,
               size.bMeniscDishedO);
  ApplyJointSizeRule();
  UpdateSvzInfo(false, false);
}

// The variable summary, after every change of a size.
void QDialogNoStdHov::UpdateSvzInfo(bool /*bSet*/, bool /*bUpdateRazm*/) {
  ParamTip& size = Size();
  ParamTipVariable& v = size.stPTV;
  std::wstring summary;
  const auto add = [&](const wchar_t (&variable)[2][10], bool bNextParam, bool bDifferK) {
    if (!IsAbsent(variable)) summary += GetStrVariable(variable[0], variable[1], bNextParam, bDifferK);
  };
  add(v.parF1, HasName(v.parF2), size.bDifferKF);
  add(v.parF2, size.lTypeO == 0, size.bDifferKF);
  add(v.parO1, HasName(v.parO2), size.bDifferKO);
  add(v.parO2, size.lTypeFD == 0, size.bDifferKO);
  // Removes separators left at the end. The order counts, as each pass can reach what the one
  // before uncovered: a tail of semicolon, comma and space goes entirely.
  TrimRight(summary, L' ');
  TrimRight(summary, L',');
  TrimRight(summary, L';');
  ui->peremLabel->setText(QString::fromStdWString(summary));
}

// ---------------------------------------------------------------- value lists of the size fields

std::string QDialogNoStdHov::GetImeTablDBRazm(slTypeComboBox type) {
  // Relies on the size field types forming one unbroken run in the enumeration. Other types get an
  // empty table name.
  if (type < slCBRazmSUp || type > slCBRazmDDown) return {};
  const int32_t face = FaceSizeKind();
  if (face == kSizeDiameter) return "Dhov";
  if (face == kSizeWidth) return "Whov";
  return "Katet";
}

void QDialogNoStdHov::GetMinMaxRazm(slTypeComboBox type, double& dMin, double& dMax) {
  if (type < slCBRazmSUp || type > slCBRazmDDown) return;
  const int32_t face = FaceSizeKind();
  dMin = 0.01;
  // The same limits as in SetComboBoxNoStdHov, so the two have to be changed together.
  dMax = face == kSizeDiameter || face == kSizeWidth ? 50.0 : 100.0;
}

void QDialogNoStdHov::SetComboBoxNoStdHov(bool bFase) {
  const ParamTip& size = Size();
  const int32_t face = FaceSizeKind();
  const int32_t side = bFase ? size.lTypeF : size.lTypeO;
  QComboBoxSL* designation = bFase ? ui->razUpSCBox : ui->razDownSCBox;
  QComboBoxSL* variable = bFase ? ui->razUpDCBox : ui->razDownDCBox;
  const char* table = "Katet";
  for (QComboBoxSL* combo : {designation, variable}) {
    // The face kind is tested first, because a diameter or width applies to the fields of both
    // sides. Otherwise each side goes by its own kind, so a face with legs can stand beside a
    // plain reverse.
    if (face == kSizeDiameter || face == kSizeWidth) {
      combo->SetRangeDouble(0.01, 50.0, true, 10, 2);
      SetTextToolTipsRazm(combo, face == kSizeDiameter ? 1 : 0);
      table = face == kSizeDiameter ? "Dhov" : "Whov";
    } else if (side == kSizeLeg) {
      combo->SetRangeKatet(0.01, 100.0, 13, 2);
      SetTextToolTipsRazm(combo, 3);
    } else {
      combo->SetRangeDouble(0.01, 100.0, true, 10, 2);
      SetTextToolTipsRazm(combo, 2);
    }
  }
  // Copied before the lists are cleared and kept apart for the two combos, since the designation
  // size and the variable's value may differ.
  const std::wstring text = bFase ? m_textTemp.m_sParam : m_textTemp.m_sParamObor;
  const std::wstring value = bFase ? size.stPTV.parF1[1] : size.stPTV.parO1[1];
  for (const auto& [combo, kept] : {std::pair{designation, &text}, std::pair{variable, &value}}) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    LoadDBValueText(combo, slBDValueText, table, 2, true, true);
    SelectListEntry(combo, *kept);
  }
}

// ---------------------------------------------------------------- the rows

void QDialogNoStdHov::UpdateParamRazmerOrText(bool bLoadCB) {
  const bool gost = ui->gostCBox->isChecked();
  // Free text belongs to the mode without GOST and the empty designation to GOST, so either state
  // of the GOST box unchecks the other mode's box.
  if (gost)
    ui->textCBox->setChecked(false);
  else
    ui->noGostCBox->setChecked(false);
  ui->textCBox->setEnabled(!gost);
  ui->noGostCBox->setEnabled(gost);
  const bool text = ui->textCBox->isChecked();
  const bool empty = ui->noGostCBox->isChecked();
  m_textTemp.m_bEmptyNoStHov = empty;
  const int kind = ui->buttonGroupType->checkedId();
  // With GOST off the empty box has just been unchecked, so in effect this clears for the free
  // text. Nothing is cleared while opening, when the fields hold the loaded record.
  if ((text || empty) && !gost && !m_bInitDialog) {
    const int32_t word = m_textTemp.m_lTypeParam;
    ClearParam(true);
    m_textTemp.m_lTypeParam = word;
  }
  const bool free = !(gost || text || empty);

  // Gives the x where the size row starts, not a width: with type and method hidden, the sizes
  // move into their place.
  const int x0 = VisibleEnableParamTipSposob({0, free, true, bLoadCB});
  const int wR = VisibleEnableParamR({x0, true, true, bLoadCB}, kind, true, gost, empty, text);
  // The reverse row starts at xStartNo_ whatever x0 is, and adds nothing to the sum below.
  VisibleEnableParamR({xStartNo_, free, true, bLoadCB}, kind, false, true, false, false);
  // A hidden row returns 0, so the next one closes up: with x0 = 200, wR = 120 and the length
  // hidden, the pitch starts at 320.
  const int wL = VisibleEnableParamL({x0 + wR, kind != kKindDd && !text && !empty, true, bLoadCB}, kind == kKindEKsh);
  const int wH = VisibleEnableParamH({x0 + wR + wL, !text && !empty, true, bLoadCB}, kind != kKindEKsh);
  const int wP = VisibleEnableParamP({x0 + wR + wL + wH, free, true, bLoadCB});
  VisibleEnableParamT({x0 + wR + wL + wH + wP, free, true, bLoadCB});
}

int QDialogNoStdHov::VisibleEnableParamTipSposob(const DlgStdHov& request) {
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->tipCBox, ui->tipHovButton, ui->tipLabel, ui->tireTipLabel,
                                                        ui->sposobCBox, ui->sposobLabel, ui->tireSposobLabel})
    widget->setVisible(request.bVisible);
  if (!request.bVisible) {
    // A hidden field must not leave its text in the designation, so the record is emptied with it.
    m_textTemp.m_sTip.clear();
    m_textTemp.m_sSposob.clear();
    return xStart_;
  }
  SelectListEntry(ui->tipCBox, m_textTemp.m_sTip);
  SelectListEntry(ui->sposobCBox, m_textTemp.m_sSposob);
  return xStartNo_;
}

int QDialogNoStdHov::VisibleEnableParamR(const DlgStdHov& request, int iCheckedRadioButton, bool bFase, bool bGost,
                                         bool bEmptyRazmer, bool bTextRazmer) {
  const bool legButton = request.bVisible && iCheckedRadioButton == kKindEK;
  const bool diameterButton = request.bVisible && bFase && iCheckedRadioButton == kKindDd && !bGost;
  const bool narrowed = legButton || diameterButton;
  // The button in front takes its room from the field, not from the row: with iWidthR_ 120,
  // iWidthBt_ 24 and a gap of 4, the field moves right by 28 and is 92 wide, so its right edge
  // stays.
  const int x = narrowed ? request.iXTmp + iWidthBt_ + m_iWidthSpace : request.iXTmp;
  const int width = narrowed ? iWidthR_ - iWidthBt_ - m_iWidthSpace : iWidthR_;
  ParamTip& size = Size();
  if (!bFase) {
    const bool leg = legButton && ui->hov2CBox->isChecked();
    ui->katetDownButton->setVisible(leg);
    // A hidden button may not keep its leg flag, or the next word would count a reverse leg that
    // is not on offer.
    if (!leg) size.bDifferKO = false;
    ui->katetDownButton->setChecked(size.bDifferKO);
    // The "D, d" kind shows no reverse field, and its reverse size is dropped from the record
    // below.
    const bool shown = request.bVisible && iCheckedRadioButton != kKindDd;
    ui->razDownSCBox->setVisible(shown);
    if (shown) {
      MoveDlgParam(ui->razDownSCBox, x, width);
      const QSignalBlocker quiet(ui->razDownSCBox);
      SelectListEntry(ui->razDownSCBox, m_textTemp.m_sParamObor);
    } else {
      m_textTemp.m_sParamObor.clear();
    }
    // Runs for a hidden field too, which keeps its range and hints in step with the kind.
    if (request.bLoadCB) SetComboBoxNoStdHov(false);
    return 0;
  }
  const bool kinds = request.bVisible && !bEmptyRazmer && !bTextRazmer;
  int xKind = request.iXTmp;
  for (QPushButton* button : {ui->ekHRButton, ui->eKhHRButton, ui->dDHRButton}) {
    button->setVisible(kinds);
    if (kinds) xKind += MoveDlgParam(button, xKind, 0) + m_iWidthSpace;
  }
  const bool leg = kinds && iCheckedRadioButton == kKindEK;
  ui->katetPButton->setVisible(leg);
  if (leg)
    MoveDlgParam(ui->katetPButton, request.iXTmp, 0);
  else
    size.bDifferKF = false;
  ui->katetPButton->setChecked(size.bDifferKF);
  const bool diameter = kinds && diameterButton;
  ui->diametrPButton->setVisible(diameter);
  if (diameter)
    MoveDlgParam(ui->diametrPButton, request.iXTmp, 0);
  else
    ui->diametrPButton->setChecked(false);

  const bool textShown = request.bVisible && bTextRazmer && !bEmptyRazmer;
  ui->labelText->setVisible(textShown);
  ui->textOboznCBox->setVisible(textShown);
  if (textShown) {
    const QSignalBlocker quiet(ui->textOboznCBox);
    SelectListEntry(ui->textOboznCBox, m_textTemp.m_CDopZnHer.m_sText);
  } else {
    // Leaving the text mode drops the text; the next opening tells the mode by whether it is
    // empty.
    m_textTemp.m_CDopZnHer.m_sText.clear();
  }
  const bool faceShown = request.bVisible && !bEmptyRazmer && !bTextRazmer;
  ui->razUpSCBox->setVisible(faceShown);
  if (faceShown) {
    MoveDlgParam(ui->razUpSCBox, x, width);
    const QSignalBlocker quiet(ui->razUpSCBox);
    SelectListEntry(ui->razUpSCBox, m_textTemp.m_sParam);
  } else {
    m_textTemp.m_sParam.clear();
  }
  if (request.bLoadCB) SetComboBoxNoStdHov(true);
  // The size row keeps its full width even with its fields hidden, unlike the rows after it, which
  // then return 0.
  return iWidthR_ + m_iWidthSpace;
}

int QDialogNoStdHov::VisibleEnableParamL(const DlgStdHov& request, bool bZnak_X) {
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->lenCBox, ui->tireLenLabel, ui->lenLabel})
    widget->setVisible(request.bVisible);
  if (!request.bVisible) {
    if (request.bLoadCB) {
      m_textTemp.m_sLhov.clear();
      SelectQuietly(ui->lenCBox, m_textTemp.m_sLhov);
    }
    return 0;
  }
  // A shown field shows the record's value, not the first entry of its list.
  SelectQuietly(ui->lenCBox, m_textTemp.m_sLhov);
  ui->tireLenLabel->setText(bZnak_X ? QStringLiteral("X") : QString(QChar(0x2014)));
  // The X gets a gap in front that the dash does not. With a gap of 4, a sign 10 wide and
  // iWidthCombo_ 60, the row is 78 wide with the X and 74 with the dash.
  int offset = bZnak_X ? m_iWidthSpace : 0;
  offset += MoveDlgParam(ui->tireLenLabel, request.iXTmp + offset, 0);
  MoveDlgParam(ui->lenLabel, request.iXTmp + offset, 0);
  MoveDlgParam(ui->lenCBox, request.iXTmp + offset, iWidthCombo_);
  return offset + iWidthCombo_ + m_iWidthSpace;
}

int QDialogNoStdHov::VisibleEnableParamH(const DlgStdHov& request, bool bZnak_Z) {
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->hagCBox, ui->hagPButton, ui->hagLabel})
    widget->setVisible(request.bVisible);
  ui->hagHPButton->setVisible(request.bVisible && bZnak_Z);
  if (!request.bVisible) {
    if (request.bLoadCB) {
      m_textTemp.m_sHag.clear();
      SelectQuietly(ui->hagCBox, m_textTemp.m_sHag);
    }
    return 0;
  }
  SelectQuietly(ui->hagCBox, m_textTemp.m_sHag);
  int offset = MoveDlgParam(ui->hagPButton, request.iXTmp, 0) + m_iWidthSpace;
  // Each button shown pushes the field to the right; for the "e Кш" kind the second one is hidden
  // and its room is given up.
  if (bZnak_Z) offset += MoveDlgParam(ui->hagHPButton, request.iXTmp + offset, 0) + m_iWidthSpace;
  MoveDlgParam(ui->hagLabel, request.iXTmp + offset, 0);
  MoveDlgParam(ui->hagCBox, request.iXTmp + offset, iWidthCombo_);
  return offset + iWidthCombo_ + m_iWidthSpace;
}

int QDialogNoStdHov::PlaceSimpleRow(const DlgStdHov& request, QComboBoxSL* field, QLabel* dash, QLabel* caption,
                                    std::wstring& value) {
  for (QWidget* widget : std::initializer_list<QWidget*>{field, dash, caption}) widget->setVisible(request.bVisible);
  if (!request.bVisible) {
    // The value is a reference into the record, so a reload with the row hidden removes the
    // overlap or depth from the designation too. Without a reload it stays.
    if (request.bLoadCB) {
      value.clear();
      SelectQuietly(field, value);
    }
    return 0;
  }
  SelectQuietly(field, value);
  const int dashWidth = MoveDlgParam(dash, request.iXTmp, 0);
  MoveDlgParam(caption, request.iXTmp + dashWidth, 0);
  MoveDlgParam(field, request.iXTmp + dashWidth, iWidthCombo_);
  return dashWidth + iWidthCombo_ + m_iWidthSpace;
}

int QDialogNoStdHov::VisibleEnableParamP(const DlgStdHov& request) {
  return PlaceSimpleRow(request, ui->overlapCBox, ui->tireOverlapLabel, ui->overlapLabel, m_textTemp.m_sOverlap);
}

int QDialogNoStdHov::VisibleEnableParamT(const DlgStdHov& request) {
  // The last row on the line, so the caller does not use its width.
  return PlaceSimpleRow(request, ui->depthCBox, ui->tireDepthLabel, ui->dephtLabel, m_textTemp.m_sDepth);
}
