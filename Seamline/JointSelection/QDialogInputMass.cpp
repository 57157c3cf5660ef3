/*
 * Runs the dialog that works out the welded length Ls and the mass of a seam, either for one row
 * of the length and mass table or for a weld designation. The constructor settles the mode, and
 * InitDialog then reads the designation's sizes and continuity into the fields. The continuity
 * decides which ways of computing Ls are offered, and the chosen way decides which fields are
 * typed and which are results. Slots on the fields keep the member texts in step with each edit,
 * including edits made by the code itself, so the order in which texts and fields are set matters.
 * The results are handed over through SetParamInputMass when the dialog closes.
 */
#include "QDialogInputMass.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QLineEdit>
#include <QPixmap>

#include "CDataMacro.h"
#include "ODBC/DataBaseLoaders.h"
#include "CSeamline.h"
#include "QComboBoxSL.h"
#include "QMenuItem.h"
#include "RecordTextFields.h"
#include "UnitConversion.h"
#include "SLHelpers.h"
#include "Tables/CCalculeWeldLenMass.h"
#include "WeldGenFunction.h"
#include "WeldSymbols/CWeldSymbols.h"
#include "ui_QDialogInputMass.h"
#include "vtapi/VtNumberText.h"

namespace inputmass {

const QString kFieldFocus = QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}");
// Identical seams take their own length text when this settings bit is on.
constexpr int32_t kOwnLengthOfIdentical = 1 << 27;
// CurrentWay returns one more than this when no way is selected, so it has to stay the highest
// number in kWays.
constexpr int kLastWay = 11;

// LoadWayCalculation indexes the table by way number, so an entry's position must equal its
// number.
struct Way {
  int number;
  const char* text;
};
constexpr Way kWays[] = {{0, "Ls( L )"},          {1, "Ls( Lo, L, T )"},  {2, "Ls( Lo, L, t )"},
                         {3, "Ls( L, T, n )"},    {4, "Ls( L, t, n )"},   {5, "Ls( T, t, n )"},
                         {6, "Ls( Ln, t, n )"},   {7, "Ls( Ln, T, n )"},  {8, "Ls( T, t, n )"},
                         {9, "Ls( Lo, Ln, T )"},  {10, "Ls( Lo, Ln, t )"}, {11, "Ls( Lo, T, t )"}};

// Which of L, T, t, n a way computes (the others are typed).
struct WayResults {
  // True marks a result, whose field is disabled. The gap is the small t of the way texts.
  // EnableParamDialog lists its fields in this same order.
  bool l, t, gap, n;
};
// The result is the complement of the way's text: way 3, "Ls( L, T, n )", has L, T and n typed, so
// only the gap is computed. Way 0 falls to the default, because EnableParamDialog treats it
// separately.
WayResults ResultsOfWay(int way) {
  switch (way) {
    case 1: case 9: return {false, false, true, true};
    case 2: case 10: return {false, true, false, true};
    case 3: case 7: return {false, false, true, false};
    case 4: case 6: return {false, true, false, false};
    case 5: case 8: return {true, false, false, false};
    case 11: return {true, false, false, true};
    default: return {false, false, false, false};
  }
}

// Continuity of a designation: 1 chain ("/"), 2 staggered ("Z"), 0 continuous.
int Continuity(bool chain, bool staggered) { return chain ? 1 : staggered ? 2 : 0; }

}  // namespace inputmass

using namespace inputmass;

// A row pointer selects row mode, where pProcess is expected to be the length and mass
// calculation. Without one it is expected to be the weld designation. A process of another type
// gives a null cast, which the later methods test for.
QDialogInputMass::QDialogInputMass(QWidget* parent, CBaseProcess* pProcess, bool& bAutoCalculate, bool& bSetLTObozn,
                                   ParamObozLsM* pstParLsM)
    : QDialogBase(parent, 1637), pstParLsM_(pstParLsM), bAutoCalculate_(bAutoCalculate), bSetLTObozn_(bSetLTObozn),
      ui(new Ui::QDialogInputMass) {
  ui->setupUi(this);
  // Connected before InitDialog, so the checking slots already run while the fields are being
  // filled.
  ConnectForm();
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  if (pstParLsM_) {
    pCCalcul_ = dynamic_cast<CCalculeWeldLenMass*>(pProcess);
    iTypeObozn_ = pstParLsM_->iTypeOboz;
    iMassMethod_ = pstParLsM_->iMassMethod;
    // These three act on a designation, and row mode has none to act on.
    ui->setAutoButton->hide();
    ui->detailedButton->hide();
    ui->checkBox->hide();
  } else {
    pCWeld_ = dynamic_cast<CWeldSymbols*>(pProcess);
    if (pCWeld_) {
      iTypeObozn_ = pCWeld_->GetTypeOboznWeld();
      iMassMethod_ = pCWeld_->GetDataPhysical().iMassMethod;
    }
  }
  InitDialog();
}

QDialogInputMass::~QDialogInputMass() { delete ui; }

void QDialogInputMass::ConnectForm() {
  using Self = QDialogInputMass;
  connect(ui->okButton, &QPushButton::clicked, this, &Self::accept);
  // textActivated fires only on a user's choice. Code that sets this box or the way box has to
  // update the dependent widgets itself, as InitDialog and OnZnakHag do.
  connect(ui->srmComboBox, &QComboBox::textActivated, this, &Self::OnChangedWayCalculationMass);
  const std::pair<QComboBoxSL*, void (Self::*)(const QString&)> fields[] = {
      {ui->lComboBox, &Self::OnValidateDoubleLen},   {ui->tComboBox, &Self::OnValidateDoubleHag},
      {ui->zazorComboBox, &Self::OnValidateDoubleZazor}, {ui->loComboBox, &Self::OnValidateDoubleLo},
      {ui->lsComboBox, &Self::OnValidateDoubleLs},   {ui->mComboBox, &Self::OnValidateDoubleM},
      {ui->nComboBox, &Self::OnValidateIntN}};
  // editTextChanged also fires when the code sets a text, so the member texts follow each change
  // of a field.
  for (const auto& [field, slot] : fields) connect(field, &QComboBox::editTextChanged, this, slot);
  connect(ui->calculateButton, &QPushButton::clicked, this, &Self::OnCalculateMassSeam);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->setAutoButton, &QPushButton::clicked, this, &Self::OnAutoCalculateMassSeam);
  connect(ui->lsButton, &QPushButton::clicked, this, &Self::OnSetLs);
  connect(ui->lButton, &QPushButton::clicked, this, &Self::OnSetL);
  connect(ui->moreButton, &QPushButton::clicked, this, &Self::OnSetLoToLs);
  connect(ui->lessButton, &QPushButton::clicked, this, &Self::OnSetLsToLo);
  connect(ui->resetButton, &QPushButton::clicked, this, &Self::OnReset);
  connect(ui->detailedButton, &QPushButton::clicked, this, &Self::OnInfo);
  connect(ui->pushButton, &QPushButton::clicked, this, &Self::OnZnakHag);
  connect(ui->srComboBox, &QComboBox::textActivated, this, &Self::OnChangedWayCalculationLen);
  // Picking the entry that is already shown changes no text, so the choice is connected as well. A
  // pick that does change the text runs the slot twice, so the slots must bear repetition.
  for (const auto& [field, slot] : fields) connect(field, &QComboBox::textActivated, this, slot);
}

// ---------------------------------------------------------------- initialisation

void QDialogInputMass::InitDialog() {
  // Reset to continuous here, because reading the designation sets it only for kinds and rows that
  // supply a continuity.
  iInterruptedWeld_ = 0;
  // ISO sizes come from the designation object, so row mode is treated as non-ISO whatever its
  // type.
  bISODIN_ = (iTypeObozn_ == 4 || iTypeObozn_ == 5) && pCWeld_;
  SetTextToolTips(ui->srComboBox, 31479, 31478, kFieldFocus, false);
  SetTextToolTips(ui->srmComboBox, 31489, 31488, kFieldFocus, false);
  // The fields get their lists, ranges and decimals before InitDesignationText puts sizes into
  // them.
  InitFields();
  InitDesignationText();
  if (bISODIN_) {
    InitISOSizes();
  } else {
    ui->oboznHovLabel->setText(QLoadStr(IsGostFlag() ? 31564 : 31565));
    // Only an ISO designation supplies a gap and a count; for the others they start empty and are
    // typed or computed.
    wstOb_.clear();
    wsnOb_.clear();
    ui->zazorComboBox->setEditText(QString());
    ui->nComboBox->setEditText(QString());
  }
  ShowWriteBackBox();
  FitCaption(ui->checkBox);
  // This snapshot is what OnReset returns to. It has to be taken before EnableParamDialog, which
  // empties T, the gap and n for a continuous seam, and the slots would carry that into the member
  // texts.
  wsLObInit_ = wsLOb_;
  wsTObInit_ = wsTOb_;
  wstObInit_ = wstOb_;
  wsnObInit_ = wsnOb_;
  // Needs the continuity read above, since that decides which ways are listed.
  LoadWayCalculation();
  ui->srmComboBox->addItem(QStringLiteral("M = Ls * Ss * p"));
  ui->srmComboBox->addItem(QStringLiteral("M = Ls * m"));
  ui->srmComboBox->addItem(QLoadStr(31399));
  // Methods 1 to 3 become indexes 0 to 2, and another value leaves the box without a choice.
  // UpdateMassMethodWidgets then takes method 1.
  ui->srmComboBox->setCurrentIndex(iMassMethod_ >= 1 && iMassMethod_ <= 3 ? iMassMethod_ - 1 : -1);
  UpdateMassMethodWidgets();
  EnableParamDialog();
  CalculateMassSeam();
}

void QDialogInputMass::InitFields() {
  struct Field {
    QComboBoxSL* field;
    const char* list;
    const char* listISO;
    int range, title;
  };
  for (const Field& f : {Field{ui->lComboBox, "Lhov", "LhovISO", 30286, 30285},
                         Field{ui->tComboBox, "Hag", "HagISO", 30290, 30289},
                         Field{ui->zazorComboBox, "Hag", "HagISO", 30362, 30361}}) {
    LoadDBValueText(f.field, slBDValueText, bISODIN_ ? f.listISO : f.list, 2, true, true);
    // Sizes start at 0.01, because a segment or pitch of zero makes no sense, whereas the totals
    // below accept 0.
    f.field->SetRangeDouble(0.01, 10000, true, 10, 2);
    SetTextToolTips(f.field, CSeamline::GetQStrZn(f.range, 0.01, 10000), QLoadStr(f.title), kFieldFocus, false);
  }
  ui->zazorComboBox->setEditText(QString());
  LoadDBValueText(ui->nComboBox, slBDValueText, "NElemHovISO", -1, true, true);
  ui->nComboBox->setEditText(QString());
  ui->nComboBox->SetRangeInt(1, 1000, 4, true);
  SetTextToolTips(ui->nComboBox, CSeamline::GetQStrZn(30364, 1, 1000), QLoadStr(30363), kFieldFocus, false);
  // The totals share one setup but not their precision: the mass has four decimals and a limit of
  // 100, the lengths two decimals and 10000.
  struct Total {
    QComboBoxSL* field;
    const char* zero;
    double max;
    int decimals, range, title;
  };
  for (const Total& f : {Total{ui->loComboBox, "0.00", 10000, 2, 31481, 31480},
                         Total{ui->lsComboBox, "0.00", 10000, 2, 31482, 30285},
                         Total{ui->mComboBox, "0.0000", 100, 4, 31484, 31483}}) {
    f.field->addItem(QString::fromLatin1(f.zero));
    f.field->SetRangeDouble(0, f.max, false, 10, f.decimals);
    SetTextToolTips(f.field, CSeamline::GetQStrZn(f.range, 0, f.max), QLoadStr(f.title), kFieldFocus, false);
  }
  const std::pair<QComboBoxSL*, slTypeComboBox> lists[] = {
      {ui->lComboBox, bISODIN_ ? slCBLenISO : slCBLen},
      {ui->tComboBox, bISODIN_ ? slCBHagISO : slCBHag},
      {ui->zazorComboBox, bISODIN_ ? slCBZazorISO : slCBZazor},
      {ui->nComboBox, slCBNEl}};
  for (const auto& [field, type] : lists) {
    // The binding is renamed in the capture because C++17 does not let a lambda capture a
    // structured binding directly.
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, type = type](const QPoint& pos) { ContextMenuCB(type, pos, true, slMenuEditDop); });
  }
  for (QComboBoxSL* field : {ui->loComboBox, ui->lsComboBox, ui->mComboBox}) {
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, field](const QPoint& pos) { ContextMenu(field, pos); });
  }
  FormatStrLoLsM();
}

// A row carries its own flag. Otherwise the setting depends on the kind, and a kind without a
// setting, or a missing designation, counts as true. The answer selects a caption and decides
// whether the write-back box appears for a continuous seam.
bool QDialogInputMass::IsGostFlag() const {
  if (pstParLsM_) return pstParLsM_->bGost;
  if (!pCWeld_) return true;
  const TabParWeldAndOther* settings = pCWeld_->GetTabPar();
  switch (iTypeObozn_) {
    case 0: return settings->iGostStHov != 0;
    case 1: return settings->iGostNoStHov != 0;
    case 2: return settings->iGostOdinHov != 0;
    default: return true;
  }
}

void QDialogInputMass::InitDesignationText() {
  bool signUsable = false;
  // The call also sets the continuity and the member texts, so it has to come before the button
  // and the pictures are set up.
  const std::wstring text = KindDesignationText(signUsable);
  ui->oboznHovValueLabel->setText(QString::fromStdWString(text));
  ui->oboznHovValueLabel->setStyleSheet(QStringLiteral("QLabel{border-style: inset; border-width: 1px;}"));
  ui->label_12->setPixmap(QPixmap(QStringLiteral(":/images/res/sl_221.png")));
  ui->pushButton->setCheckable(true);
  ui->pushButton->setText(iInterruptedWeld_ == 2 ? QStringLiteral("Z") : QStringLiteral("/"));
  ui->pushButton->setChecked(iInterruptedWeld_ > 0);
  // The button is shown when the user may choose the sign, and also when a continuity is already
  // known. In the second case it stays disabled and only displays it.
  ui->pushButton->setVisible((signUsable || iInterruptedWeld_ > 0) && !bISODIN_);
  ui->pushButton->setEnabled(signUsable);
  UpdatePictures();
}

// The box that writes the sizes into the designation, once the continuity is known (an ISO
// designation's from its sizes); the table's rows never show it.
void QDialogInputMass::ShowWriteBackBox() {
  if (pstParLsM_) return;
  const bool ownLength = g_CSeamline && g_CSeamline->IsParCom2(kOwnLengthOfIdentical);
  // Kind 3 does not get the box, and kind 2 gets it only with lengths of its own. Beyond that the
  // seam must be interrupted or the GOST flag off: a continuous kind 0 seam with the flag on shows
  // no box, a staggered one does.
  const bool box = iTypeObozn_ != 3 && (iTypeObozn_ != 2 || ownLength) && (iInterruptedWeld_ != 0 || !IsGostFlag());
  ui->checkBox->setVisible(box);
}

// The text of the designation, with L, T and continuity taken where its kind keeps them.
std::wstring QDialogInputMass::KindDesignationText(bool& signUsable) {
  std::wstring text;
  // Kinds 0 and 1 hold L, T and the sign themselves, so signUsable stays false and the sign cannot
  // be changed in the dialog.
  if (iTypeObozn_ == 0 || iTypeObozn_ == 1) {
    if (pstParLsM_) {
      text = FieldText(pstParLsM_->wsControl[1]);
      iInterruptedWeld_ = Continuity(pstParLsM_->bZnakHag, pstParLsM_->bZnakHagH);
      wsLOb_ = FieldText(pstParLsM_->wsLhov);
      wsTOb_ = FieldText(pstParLsM_->wsHag);
    } else if (pCWeld_) {
      // Both models have the same type, so everything after this choice is common to the two
      // kinds.
      CTextOboznSvHov& model = iTypeObozn_ == 0 ? pCWeld_->GetTextSt() : pCWeld_->GetTextNoSt();
      text = model.GetOboznTextImeHablon(0, true);
      iInterruptedWeld_ = Continuity(model.m_bZnakHag, model.m_bZnakHagH);
      wsLOb_ = model.m_sLhov;
      wsTOb_ = model.m_sHag;
    }
    // A copy is passed because setting the field fires its slot, which rewrites wsLOb_ while the
    // call is still running. The same holds for the other fields filled from member texts.
    ui->lComboBox->SetCurrentStrDouble(std::wstring(wsLOb_), 2);
    ui->tComboBox->SetCurrentStrDouble(std::wstring(wsTOb_), 2);
    return text;
  }
  if (iTypeObozn_ == 2 || iTypeObozn_ == 3) {
    if (pstParLsM_) {
      const bool found = RowOfMainDesignation(text);
      // The user may choose the sign only if no main row was found to dictate it, and in row mode
      // only for identical seams.
      signUsable = iTypeObozn_ == 2 && !found;
    } else if (pCWeld_) {
      text = MainDesignationText(iTypeObozn_ == 2 ? pCWeld_->GetNumHov() : 0, signUsable);
    }
    const bool identical = iTypeObozn_ == 2;
    text = text.empty() ? LoadStr(identical ? 31376 : 31377) : LoadStr(identical ? 31398 : 31397) + text;
    // Runs after the main designation has been read, so that a length belonging to the identical
    // seams replaces the L taken from the main one. T and the continuity stay those of the main
    // designation.
    if (identical && g_CSeamline && g_CSeamline->IsParCom2(kOwnLengthOfIdentical)) {
      wsLOb_ = pstParLsM_ ? FieldText(pstParLsM_->wsLhov) : pCWeld_ ? pCWeld_->GetTextOdin().m_sLOdHov : L"";
      ui->lComboBox->SetCurrentStrDouble(std::wstring(wsLOb_), 2);
    }
    return text;
  }
  if (iTypeObozn_ == 4) return LoadStr(31378);
  if (iTypeObozn_ == 5) return LoadStr(31379);
  return text;
}

// Row mode: the row of the standard or non-standard designation an identical-seam or
// simplified row belongs to, when the length-and-mass command holds it.
bool QDialogInputMass::RowOfMainDesignation(std::wstring& text) {
  const int index = pstParLsM_->iIndexStNoSt;
  // On failure nothing has been changed: the text stays empty, the continuity stays 0, and the
  // caller may open the sign button.
  if (index < 0 || !pCCalcul_ || static_cast<size_t>(index) >= pCCalcul_->GetArrParamLsM().size()) return false;
  const ParamObozLsM& main = pCCalcul_->GetArrParamLsM()[static_cast<size_t>(index)];
  text = FieldText(main.wsControl[1]);
  iInterruptedWeld_ = Continuity(main.bZnakHag, main.bZnakHagH);
  wsLOb_ = FieldText(main.wsLhov);
  wsTOb_ = FieldText(main.wsHag);
  ui->lComboBox->SetCurrentStrDouble(std::wstring(wsLOb_), 2);
  ui->tComboBox->SetCurrentStrDouble(std::wstring(wsTOb_), 2);
  return true;
}

// Designation mode: the numbered main designation of the drawing and its L, T and continuity.
std::wstring QDialogInputMass::MainDesignationText(int32_t iNum, bool& signUsable) {
  std::wstring text;
  vtapi::IMacroObjectPtr macro;
  // The caller has already tested pCWeld_. The call gives back both the text and the macro object
  // whose stored record holds the sizes.
  pCWeld_->GetOboznWeldStrNumAndIntSumm(text, iNum, macro);
  // The sign is open for choice only when no record could supply it.
  signUsable = !SetLTOdinOrUprObozn(macro);
  return text;
}

bool QDialogInputMass::SetLTOdinOrUprObozn(vtapi::IMacroObjectPtr& macro) {
  if (!macro) return false;
  CDataMacro stored;
  const int32_t kind = stored.LoadMacroObozn2D(macro);
  // Only kinds 0 and 1 store L and T in the two union members read below. Another kind leaves the
  // dialog's state untouched.
  if (kind != 0 && kind != 1) return false;
  const ParamMacroObozn& record = *stored.GetParData();
  // Bit 10 of the flags is the chain sign and bit 11 the staggered one: with only bit 11 set the
  // result is 2, and with both set the chain sign wins and gives 1.
  iInterruptedWeld_ = Continuity((record.lParamAll & (1 << 10)) != 0, (record.lParamAll & (1 << 11)) != 0);
  // Only the union member that belongs to the kind holds valid text, so each read goes by kind.
  wsLOb_ = FieldText(kind == 0 ? record.unOb.stParGost.wsLhov : record.unOb.stParNoGost.wsLhov);
  wsTOb_ = FieldText(kind == 0 ? record.unOb.stParGost.wsHag : record.unOb.stParNoGost.wsHag);
  ui->lComboBox->SetCurrentStrDouble(std::wstring(wsLOb_), 2);
  ui->tComboBox->SetCurrentStrDouble(std::wstring(wsTOb_), 2);
  return true;
}

void QDialogInputMass::InitISOSizes() {
  CTextOboznSvHovISO& iso = pCWeld_->GetTextISO();
  // An ISO designation is taken as continuous or as chain; the staggered value 2 does not arise
  // here.
  iInterruptedWeld_ = iso.IsLenSvHovObozn(false, nullptr) ? 0 : 1;
  // Zero-filled, so a size that is not supplied reads as an empty text. Each buffer holds 7
  // characters and the terminator.
  wchar_t length[8] = {}, gap[8] = {}, count[8] = {};
  pCWeld_->IsLenSvHovObozn(iTypeObozn_, true, nullptr, length, gap, count, nullptr);
  wsTOb_.clear();
  ui->lComboBox->SetCurrentStrDouble(FieldText(length), 2);
  ui->tComboBox->setEditText(QString());
  ui->zazorComboBox->SetCurrentStrDouble(FieldText(gap), 2);
  ui->nComboBox->SetCurrentStrInt(FieldText(count));
  // Assigned after the fields, because filling them runs the slots, which write their own reading
  // into the same members.
  wsLOb_ = FieldText(length);
  wstOb_ = FieldText(gap);
  wsnOb_ = FieldText(count);
  ui->checkBox->setText(QLoadStr(31469));
  ui->lButton->setText(QStringLiteral("Ln="));
  // An inch designation changes the field captions. OnSetLs and OnSetL convert by the same flag.
  if (iso.m_bDuim) {
    ui->lLabel->setText(QLoadStr(31475));
    ui->tLabel->setText(QLoadStr(31473));
    ui->zazorLabel->setText(QLoadStr(31474));
  } else {
    ui->lLabel->setText(QLoadStr(31468));
  }
  ui->pushButton->hide();
}

// The chain picture for chain and continuous seams, the staggered one for staggered seams: the
// two share the place below the fields.
void QDialogInputMass::UpdatePictures() {
  const bool staggered = iInterruptedWeld_ == 2;
  ui->label_12->setVisible(staggered);
  ui->label->setVisible(!staggered);
}

// The box's caption is longer in some languages than its place beside the picture: its font
// shrinks until the caption fits.
void QDialogInputMass::FitCaption(QWidget* widget) {
  QFont font = widget->font();
  // The width is measured again after each half-point step, so a caption at 8 points tries 7.5,
  // then 7, and stops at 6 even if it is still too long. A font sized in pixels reports -1 and is
  // left alone.
  while (widget->sizeHint().width() > widget->width() && font.pointSizeF() > 6) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    widget->setFont(font);
  }
}

// ---------------------------------------------------------------- ways and fields

void QDialogInputMass::LoadWayCalculation() {
  ui->srComboBox->clear();
  const auto add = [this](int first, int last) {
    // The way number travels as item data, so CurrentWay does not depend on the position in the
    // list, which starts at way 1 or 6 for interrupted seams.
    for (int way = first; way <= last; ++way) ui->srComboBox->addItem(QString::fromLatin1(kWays[way].text), way);
  };
  // A continuous seam has only way 0. An interrupted one gets ways 6 to 11 for ISO and 1 to 5
  // otherwise. The caller has to run EnableParamDialog afterwards, as setting the index here does
  // not fire the box's slot.
  if (iInterruptedWeld_ <= 0) {
    add(0, 0);
  } else if (bISODIN_) {
    add(6, kLastWay);
  } else {
    add(1, 5);
  }
  ui->srComboBox->setCurrentIndex(0);
}

int QDialogInputMass::CurrentWay() const {
  const QVariant way = ui->srComboBox->currentData();
  // An empty list has no data; the number past the last way then makes EnableParamDialog leave all
  // fields open.
  return way.isValid() ? way.toInt() : kLastWay + 1;
}

void QDialogInputMass::EnableParamDialog() {
  const std::pair<QWidget*, QWidget*> fields[] = {{ui->lComboBox, ui->lLabel},
                                                  {ui->tComboBox, ui->tLabel},
                                                  {ui->zazorComboBox, ui->zazorLabel},
                                                  {ui->nComboBox, ui->nLabel}};
  // Everything is enabled first, so fields closed by the previous way open again before the new
  // way closes its own.
  for (const auto& [field, label] : fields) {
    field->setEnabled(true);
    label->setEnabled(true);
  }
  ui->lButton->hide();
  ui->lsButton->hide();
  const int way = CurrentWay();
  if (way > kLastWay) return;
  if (way == 0) {
    ui->lButton->show();
    ui->lsButton->show();
    // Starts at 1 to leave L open: a continuous seam has no pitch, gap or count, so those fields
    // are closed and emptied. The two buttons shown above carry L and Lo across instead.
    for (size_t i = 1; i < 4; ++i) {
      fields[i].first->setEnabled(false);
      fields[i].second->setEnabled(false);
      static_cast<QComboBox*>(fields[i].first)->setEditText(QString());
    }
    return;
  }
  const WayResults results = ResultsOfWay(way);
  const bool computed[] = {results.l, results.t, results.gap, results.n};
  for (size_t i = 0; i < 4; ++i) {
    // A computed field is only closed, not emptied, so it goes on showing its last value until the
    // next calculation.
    if (!computed[i]) continue;
    fields[i].first->setEnabled(false);
    fields[i].second->setEnabled(false);
  }
}

void QDialogInputMass::UpdateMassMethodWidgets() {
  const int index = ui->srmComboBox->currentIndex();
  // The box index is one below the method number, and no choice counts as method 1. With method 3
  // the mass is typed, so its field opens and the calculate button closes; for the other methods
  // it is the reverse.
  iMassMethod_ = index < 0 ? 1 : index + 1;
  ui->calculateButton->setEnabled(iMassMethod_ != 3);
  ui->mComboBox->setEnabled(iMassMethod_ == 3);
}

bool QDialogInputMass::IsOboznISODuim() const { return bISODIN_ && pCWeld_ && pCWeld_->GetTextISO().m_bDuim; }

// ---------------------------------------------------------------- buttons

void QDialogInputMass::accept() {
  // The values are handed over before the base class closes the dialog, so they are in place when
  // exec returns.
  SetParamInputMass(true);
  QDialogBase::accept();
}

void QDialogInputMass::OnAutoCalculateMassSeam() {
  if (pstParLsM_) return;
  // The dialog ends as rejected below, so its result alone cannot tell this from a cancel; the
  // flag is what tells the caller.
  bAutoCalculate_ = true;
  SetParamInputMass(false);
  QDialogBase::reject();
}

void QDialogInputMass::OnCalculateMassSeam() {
  // The mass depends on Ls, so it is computed only if the length calculation succeeded.
  if (CalculateLenSeam()) CalculateMassSeam();
}

void QDialogInputMass::OnSetLs() {
  std::wstring text = ui->lComboBox->GetCurrentStrDouble(false);
  // L is in inches for an inch designation while Ls is in millimetres: 2 becomes 50.80. An empty
  // text is passed on as empty and not converted to zero.
  if (IsOboznISODuim() && !text.empty()) text = vtapi::FixedDecimalWText(LibValueInchToMM(GetZnParam(text, false)), 2);
  ui->lsComboBox->SetCurrentStrDouble(text, 2);
  if (IsMassCalculation()) CalculateMassSeam();
}

void QDialogInputMass::OnSetL() {
  std::wstring text = ui->loComboBox->GetCurrentStrDouble(false);
  // The reverse of OnSetLs: a Lo of 50.8 mm is entered as 2.00 inches.
  if (IsOboznISODuim() && !text.empty()) text = vtapi::FixedDecimalWText(LibValueMMToInch(GetZnParam(text, false)), 2);
  ui->lComboBox->SetCurrentStrDouble(text, 2);
}

void QDialogInputMass::OnSetLoToLs() {
  // Lo and Ls are both in millimetres, so no inch conversion is needed here or in the opposite
  // copy.
  ui->lsComboBox->SetCurrentStrDouble(ui->loComboBox->GetCurrentStrDouble(true), 2);
  if (IsMassCalculation()) CalculateMassSeam();
}

void QDialogInputMass::OnSetLsToLo() { ui->loComboBox->SetCurrentStrDouble(ui->lsComboBox->GetCurrentStrDouble(true), 2); }

void QDialogInputMass::OnReset() {
  // Only the four sizes go back to the snapshot. The chosen way, the sign and the mass method stay
  // as the user left them.
  ui->lComboBox->SetCurrentStrDouble(std::wstring(wsLObInit_), 2);
  ui->tComboBox->SetCurrentStrDouble(std::wstring(wsTObInit_), 2);
  ui->zazorComboBox->SetCurrentStrDouble(std::wstring(wstObInit_), 2);
  ui->nComboBox->SetCurrentStrInt(std::wstring(wsnObInit_));
  const std::pair<QComboBoxSL*, const std::wstring*> initial[] = {
      {ui->lComboBox, &wsLObInit_}, {ui->tComboBox, &wsTObInit_}, {ui->zazorComboBox, &wstObInit_},
      {ui->nComboBox, &wsnObInit_}};
  for (const auto& [field, text] : initial)
    if (text->empty()) field->setEditText(QString());
  FormatStrLoLsM();
  if (IsMassCalculation()) CalculateMassSeam();
}

void QDialogInputMass::OnZnakHag() {
  // The button has two states, so the user can switch only between continuous and chain. The
  // change alters the list of ways, hence the list is rebuilt before the fields are enabled by its
  // first entry.
  iInterruptedWeld_ = ui->pushButton->isChecked() ? 1 : 0;
  LoadWayCalculation();
  EnableParamDialog();
  UpdatePictures();
}

void QDialogInputMass::OnInfo() {
  if (!pCWeld_) return;
  const QString text = QLoadStr(31485) + QString::fromStdWString(pCWeld_->GetStrLenMassaWeld(true, true));
  CSeamline::LibMessageBox(QLoadStr(32233), text, QMessageBox::Ok, QMessageBox::Information, this);
}

void QDialogInputMass::OnChangedWayCalculationLen() { EnableParamDialog(); }

void QDialogInputMass::OnChangedWayCalculationMass() {
  // Goes first because it sets iMassMethod_ from the box, so the recalculation already works with
  // the new method.
  UpdateMassMethodWidgets();
  EnableParamDialog();
  CalculateMassSeam();
}

// ---------------------------------------------------------------- fields

void QDialogInputMass::OnValidateDoubleLen(const QString& text) {
  // The signal's text is constant, so the check works on a copy. The member is then read back from
  // the field and not from that copy.
  QString checked = text;
  ui->lComboBox->ValidateDouble(checked);
  wsLOb_ = ui->lComboBox->GetCurrentStrDouble(false);
}

void QDialogInputMass::OnValidateDoubleHag(const QString& text) {
  QString checked = text;
  ui->tComboBox->ValidateDouble(checked);
  wsTOb_ = ui->tComboBox->GetCurrentStrDouble(false);
}

void QDialogInputMass::OnValidateDoubleZazor(const QString& text) {
  QString checked = text;
  ui->zazorComboBox->ValidateDouble(checked);
  wstOb_ = ui->zazorComboBox->GetCurrentStrDouble(false);
}

void QDialogInputMass::OnValidateIntN(const QString& text) {
  QString checked = text;
  ui->nComboBox->ValidateInt(checked);
  wsnOb_ = ui->nComboBox->GetCurrentStrInt();
}

void QDialogInputMass::OnValidateDoubleLo(const QString& text) {
  QString checked = text;
  ui->loComboBox->ValidateDouble(checked);
  wsLo_ = ui->loComboBox->GetCurrentStrDouble(false);
}

void QDialogInputMass::OnValidateDoubleLs(const QString& text) {
  QString checked = text;
  ui->lsComboBox->ValidateDouble(checked);
  wsLs_ = ui->lsComboBox->GetCurrentStrDouble(false);
  // Ls feeds the mass directly, so the mass follows each edit of it. Lo does not: it has to be
  // carried over by the button or the length calculation first.
  if (IsMassCalculation()) CalculateMassSeam();
}

void QDialogInputMass::OnValidateDoubleM(const QString& text) {
  QString checked = text;
  ui->mComboBox->ValidateDouble(checked);
  wsM_ = ui->mComboBox->GetCurrentStrDouble(false);
}

void QDialogInputMass::ContextMenu(QComboBox* pCB, const QPoint& pos) {
  // A combo box that is not editable has no line edit, and the menu acts on that line edit.
  if (!pCB || !pCB->lineEdit()) return;
  QMenuItem menu(pCB->lineEdit(), nullptr, slMenuEditMin, this);
  menu.exec(pCB->mapToGlobal(pos));
}

// The ISO and ordinary list types share one field, since the dialog shows only one of the two sets
// at a time. A type without a field here gives null.
QWidget* QDialogInputMass::GetWidgetCB(slTypeComboBox type) {
  switch (type) {
    case slCBLen: case slCBLenISO: return ui->lComboBox;
    case slCBHag: case slCBHagISO: return ui->tComboBox;
    case slCBZazor: case slCBZazorISO: return ui->zazorComboBox;
    case slCBNEl: return ui->nComboBox;
    default: return nullptr;
  }
}
