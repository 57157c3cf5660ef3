/*
 * Edits the values of one variable for one cell of the joint type's parameter table, in up to four
 * fields. The constructor connects the signals and then fills the form: the table column leads to
 * the variable's record, and the record's type decides the labels, visible fields, ranges and
 * lists. The parent editor owns the records and converts stored texts to their shown form. Later
 * edits pass through the range check or the bevel rule, again by type, and a background menu
 * writes ready-made values into the fields of types 0, 1 and 3.
 */
#include "QDialogParamPer.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

#include <array>
#include <cmath>

#include "HostTextFormat.h"
#include "ODBC/DataBaseLoaders.h"
#include "QComboBoxSL.h"
#include "QDialogParTypeSvHov.h"
#include "QMenuItem.h"
#include "SLHelpers.h"
#include "ui_QDialogParamPer.h"

namespace {

constexpr int kParamPerId = 1625;
// The order is part of the data: a stored 0 to 3 is the index of the entry.
constexpr int kDopDetTexts[] = {30661, 30662, 30663, 30664};
// The index of an entry is the digit that LoadSkosCB takes from the stored number, and index 0
// means no bevel, so entries cannot be reordered without changing the meaning of stored rows.
constexpr int kBevelTexts[] = {30665, 30666, 30667, 30668, 30669, 30670};
constexpr int kNoMethod = 30671;
const QString kComboFocusStyle = QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}");

// Field labels by variable type (0 for no label).
constexpr int kLabels[9][4] = {
    {30633, 30634, 30635, 30636}, {30637, 30638, 30639, 30640}, {30641, 0, 0, 0},
    {30642, 30643, 30644, 0},     {30645, 0, 0, 0},             {30646, 0, 0, 0},
    {30641, 30647, 30647, 0},     {30648, 0, 0, 0},             {30647, 0, 0, 0},
};

// The preset entries of the background menu: text (a string id, or the literal), command.
struct Preset {
  int textId;
  // When set, it is shown in place of the string of textId.
  const char* text;
  // Passed to CommadMenu, which picks the action by its range.
  int command;
};
constexpr Preset kLengthPresets[] = {{32248, nullptr, 0}, {32249, nullptr, 1}, {32250, nullptr, 2}};
constexpr Preset kRangePresets[] = {{32251, nullptr, 3}, {32252, nullptr, 4}, {30605, nullptr, 5}};
constexpr Preset kTextPresets[] = {{30547, nullptr, 6}};
// Command minus 7 is the row in kDeviations, so both tables must keep the same order: "-0,5" has
// command 12 and takes row 5, {"", "-0,50"}.
constexpr Preset kDeviationPresets[] = {
    {0, "   ±0,5", 7}, {0, "   ±1", 8},   {0, "   ±1,5", 9},  {0, "   ±2", 10}, {0, "   ±3", 11},
    {0, "   -0,5", 12}, {0, "   -1", 13}, {0, "   -1,5", 14}, {0, "   -2", 15},
};
// Commands 7 to 15: the plus and minus deviation they set (an empty plus keeps the field).
constexpr const char* kDeviations[9][2] = {{"0,50", "-0,50"}, {"1,00", "-1,00"}, {"1,50", "-1,50"},
                                           {"2,00", "-2,00"}, {"3,00", "-3,00"}, {"", "-0,50"},
                                           {"", "-1,00"},     {"", "-1,50"},     {"", "-2,00"}};

// The conversion expects a decimal point, so a comma is replaced first in this private copy: "1,5"
// gives 1.5. Empty or unreadable text gives 0.
double NumberOf(QString text) {
  bool ok = false;
  const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

// Unreadable text gives 0, which the lists below take as their first entry: "12" gives 12, "1,5"
// gives 0.
int IntegerOf(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

// Lies from 0 up to but not including 1, also for negative values: -0.25 gives 0.75.
double Fraction(double value) { return value - std::floor(value); }

}  // namespace

QDialogParamPer::QDialogParamPer(QDialogParTypeSvHov* parent, int row, int column)
    : QDialogBase(parent, kParamPerId), row_(row), column_(column), pDialog_(parent), ui(new Ui::QDialogParamPer) {
  ui->setupUi(this);
  ui->labelPix->hide();
  if (stParamColumn* variable = Variable()) setWindowTitle(windowTitle() + variable->qIme);
  SetupDialog(true, false, QPoint(), QSize());
  PlaceUnderCell();
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogParamPer::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogParamPer::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  // These connections exist before InitDialog fills the fields, which is why LoadParamCB and
  // LoadSkosCB block signals while they work.
  connect(ui->comboBoxPar1, &QComboBox::editTextChanged, this, &QDialogParamPer::OnValidateDouble1);
  connect(ui->comboBoxPar2, &QComboBox::editTextChanged, this, &QDialogParamPer::OnValidateDouble2);
  connect(ui->comboBoxPar3, &QComboBox::editTextChanged, this, &QDialogParamPer::OnValidateDouble3);
  connect(ui->comboBoxPar4, &QComboBox::editTextChanged, this, &QDialogParamPer::OnValidateDouble4);
  connect(ui->comboBoxPar2, &QComboBox::currentIndexChanged, this, &QDialogParamPer::OnUpdateSkosCB);
  connect(ui->comboBoxPar3, &QComboBox::currentIndexChanged, this, &QDialogParamPer::OnUpdateSkosCB);
  connect(ui->radioButtonNext, &QRadioButton::clicked, this, &QDialogParamPer::OnBnClickedRadioNext);
  connect(ui->radioButtonTo, &QRadioButton::clicked, this, &QDialogParamPer::OnBnClickedRadioTo);
  // The signal is clicked and not toggled, so it reports the user's clicks but not setChecked.
  // BnClickedRadio can therefore set the boxes without OnBnClickedCheck undoing its radio choice.
  for (QCheckBox* box : {ui->checkBoxPar1, ui->checkBoxPar2, ui->checkBoxPar3, ui->checkBoxPar4})
    connect(box, &QCheckBox::clicked, this, &QDialogParamPer::OnBnClickedCheck);
  InitDialog();
}

QDialogParamPer::~QDialogParamPer() { delete ui; }

// Turns the table column into the variable's record. A variable may span several columns; the
// index entry of a column holds the record number in iP and the position within the variable in
// iPi. The result is null without a parent or for a number out of range. It points into the
// parent's vector, so it must not be kept across a change of that vector's size.
stParamColumn* QDialogParamPer::Variable() const {
  if (!pDialog_ || column_ < 0) return nullptr;
  const std::vector<stIndexColumn>& index = pDialog_->GetArrIndex();
  if (static_cast<size_t>(column_) >= index.size()) return nullptr;
  std::vector<stParamColumn>& records = pDialog_->GetArrParam();
  const uint64_t record = index[static_cast<size_t>(column_)].iP;
  return record < records.size() ? &records[record] : nullptr;
}

// Column 7 with position 2 within its variable gives 5. Nothing is checked here: call it when
// Variable() has returned a record.
int QDialogParamPer::FirstColumn() const {
  return column_ - static_cast<int>(pDialog_->GetArrIndex()[static_cast<size_t>(column_)].iPi);
}

// Counts from 0 and gives null outside 0 to 3, whereas ValidateField counts from 1.
QComboBox* QDialogParamPer::GetArrDataParam(int i) const {
  const std::array<QComboBox*, 4> fields{ui->comboBoxPar1, ui->comboBoxPar2, ui->comboBoxPar3, ui->comboBoxPar4};
  return i >= 0 && i < 4 ? fields[static_cast<size_t>(i)] : nullptr;
}

bool QDialogParamPer::IsCheckParam(int i) const {
  const std::array<QCheckBox*, 4> boxes{ui->checkBoxPar1, ui->checkBoxPar2, ui->checkBoxPar3, ui->checkBoxPar4};
  return i >= 0 && i < 4 && boxes[static_cast<size_t>(i)]->isChecked();
}

// Centred under the cell of the table editor.
void QDialogParamPer::PlaceUnderCell() {
  QTableWidget* table = pDialog_ ? pDialog_->GetTableWidget() : nullptr;
  QTableWidgetItem* item = table ? table->item(row_, column_) : nullptr;
  if (!item) return;
  const QRect cell = table->visualItemRect(item);
  const QPoint corner = table->mapToGlobal(cell.bottomLeft());
  // Half the difference in width is taken off the left edge: a window of 300 under a cell of 80
  // starts 110 to the left of the cell.
  move(corner.x() - (width() - cell.width()) / 2, corner.y() + cell.height());
}

void QDialogParamPer::InitDialog() {
  AddFocusStyle(kComboFocusStyle);
  // The default for all types. It has to come before InitDialodParamPer, where type 4 switches to
  // the other button.
  ui->radioButtonTo->setChecked(true);
  InitDialodParamPer();
}

// Labels and visibility of the fields: `count` fields shown, `shownChecks` check boxes.
void QDialogParamPer::SetFields(int count, const int (&labels)[4], int shownChecks) {
  const std::array<QLabel*, 4> captions{ui->labelPar1, ui->labelPar2, ui->labelPar3, ui->labelPar4};
  const std::array<QCheckBox*, 4> boxes{ui->checkBoxPar1, ui->checkBoxPar2, ui->checkBoxPar3, ui->checkBoxPar4};
  for (int i = 0; i < 4; ++i) {
    // A label of 0 gives an empty caption, and fields past count are hidden, so the form can serve
    // every type.
    captions[static_cast<size_t>(i)]->setText(labels[i] > 0 ? QLoadStr(labels[i]) : QString());
    captions[static_cast<size_t>(i)]->setVisible(i < count);
    GetArrDataParam(i)->setVisible(i < count);
    boxes[static_cast<size_t>(i)]->setVisible(i < shownChecks);
  }
}

void QDialogParamPer::InitDialodParamPer() {
  stParamColumn* variable = Variable();
  if (!variable || !variable->pArrData) return;
  typePer_ = variable->type;
  // Also protects kLabels, which has nine rows. Another type leaves the form without lists.
  if (typePer_ < 0 || typePer_ > 8) return;
  std::vector<stDataColumn>& rows = *variable->pArrData;
  // The position of the clicked column within the variable, so that the matching field gets the
  // focus.
  const int focused = static_cast<int>(pDialog_->GetArrIndex()[static_cast<size_t>(column_)].iPi);
  switch (typePer_) {
    case 0:
    case 1:
      SetFields(4, kLabels[typePer_], 4);
      LoadParamCB(rows, variable->countPar, focused, typePer_);
      // The first field gets no range because it holds text, which the menu presets compose from
      // the limits in fields 2 and 3. ValidateField repeats this choice of fields and must be
      // changed together with it.
      if (typePer_ == 0)
        for (QComboBoxSL* field : {ui->comboBoxPar2, ui->comboBoxPar3, ui->comboBoxPar4})
          field->SetRangeDouble(0, 999.99, false, 10, 2);
      break;
    case 2:
    case 5:
      SetFields(1, kLabels[typePer_], 1);
      LoadParamCB(rows, variable->countPar, focused, typePer_);
      break;
    case 3:
      SetFields(3, kLabels[3], 3);
      LoadParamCB(rows, variable->countPar, focused, typePer_);
      for (QComboBoxSL* field : {ui->comboBoxPar1, ui->comboBoxPar2, ui->comboBoxPar3})
        field->SetRangeDouble(-20, 20, false, 6, 2);
      break;
    case 4:
      SetFields(1, kLabels[4], 1);
      ui->comboBoxPar1->setEditable(false);
      // Type 4 replaces the default of InitDialog: it starts on this button, with its one check
      // box set and locked against clicks.
      ui->radioButtonNext->setChecked(true);
      ui->radioButtonTo->setChecked(false);
      ui->checkBoxPar1->setChecked(true);
      ui->checkBoxPar1->setEnabled(false);
      LoadDopDetCB(rows);
      break;
    case 6:
      // Three fields but two check boxes, because both bevel kinds are stored in one number and
      // are therefore a single value of the row.
      SetFields(3, kLabels[6], 2);
      ui->comboBoxPar2->setEditable(false);
      ui->comboBoxPar3->setEditable(false);
      ui->labelPix->setPixmap(QPixmap(QStringLiteral(":/images/res/Skos.png"))
                                  .scaled(ui->labelPix->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
      ui->labelPix->show();
      LoadSkosCB(rows);
      break;
    case 7:
    case 8:
      SetFields(1, kLabels[typePer_], 1);
      ui->comboBoxPar1->setEditable(false);
      typePer_ == 7 ? LoadSposobCB(rows) : LoadMaterialCB(rows);
      break;
    default:
      break;
  }
  using Slot = void (QDialogParamPer::*)(const QPoint&);
  // One slot for each field, since the signal carries the position but not the field it came from.
  const Slot menus[] = {&QDialogParamPer::OnRightClickPar1, &QDialogParamPer::OnRightClickPar2,
                        &QDialogParamPer::OnRightClickPar3, &QDialogParamPer::OnRightClickPar4};
  for (int i = 0; i < 4; ++i) {
    QComboBox* field = GetArrDataParam(i);
    // The line edit exists just while a field is editable, so the menus are attached after the
    // switch has made some fields plain lists.
    if (!field->isEditable() || !field->lineEdit()) continue;
    field->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field->lineEdit(), &QLineEdit::customContextMenuRequested, this, menus[i]);
  }
}

// Each field offers the distinct values of its column in the order of first appearance and
// shows the value of the row.
void QDialogParamPer::LoadParamCB(std::vector<stDataColumn>& arrData, int nColumn, int iSelColumn, int type) {
  // The form has four fields, so further columns of a variable are ignored.
  const int count = std::min(nColumn, 4);
  for (int k = 0; k < count; ++k) {
    QComboBox* field = GetArrDataParam(k);
    // Without it, adding entries and setting the index would run the range check and
    // OnUpdateSkosCB on values the user has not typed.
    const QSignalBlocker blocker(field);
    // A stored text is converted once; two stored texts may still show alike ("1.5", "1,5").
    QSet<QString> read, offered;
    QStringList entries;
    for (const stDataColumn& row : arrData) {
      // For the stored texts "1.5", "1,5", "1.5" the third is skipped here without conversion. The
      // second is converted, and the test on the shown text drops it if it looks like the first.
      if (read.contains(row.qData[k])) continue;
      read.insert(row.qData[k]);
      QString text = row.qData[k];
      pDialog_->GetStrCommaOrPoint(text, type, k, true);
      if (offered.contains(text)) continue;
      offered.insert(text);
      entries << text;
    }
    field->addItems(entries);
    if (row_ >= 0 && static_cast<size_t>(row_) < arrData.size()) {
      QString current = arrData[static_cast<size_t>(row_)].qData[k];
      // The entries hold converted texts, so the row's text needs the same conversion before it
      // can be found among them.
      pDialog_->GetStrCommaOrPoint(current, type, k, true);
      field->setCurrentIndex(static_cast<int>(entries.indexOf(current)));
    }
  }
  if (iSelColumn < count) GetArrDataParam(iSelColumn)->setFocus();
}

void QDialogParamPer::LoadDopDetCB(std::vector<stDataColumn>& arrData) {
  for (int id : kDopDetTexts) ui->comboBoxPar1->addItem(QLoadStr(id));
  const int position =
      row_ >= 0 && static_cast<size_t>(row_) < arrData.size() ? IntegerOf(arrData[static_cast<size_t>(row_)].qData[0]) : 0;
  // A missing row or unreadable text selects the first entry, while a number outside 0 to 3, such
  // as 7, selects none.
  ui->comboBoxPar1->setCurrentIndex(position >= 0 && position < 4 ? position : -1);
  ui->comboBoxPar1->setFocus();
}

void QDialogParamPer::LoadSkosCB(std::vector<stDataColumn>& arrData) {
  // Keeps the bevel rule from running on half-filled lists. It is applied once at the end, when
  // both kinds are set.
  const QSignalBlocker second(ui->comboBoxPar2), third(ui->comboBoxPar3);
  QSet<QString> offered;
  for (const stDataColumn& row : arrData) {
    if (offered.contains(row.qData[0])) continue;
    offered.insert(row.qData[0]);
    ui->comboBoxPar1->addItem(row.qData[0]);
  }
  for (int id : kBevelTexts) {
    ui->comboBoxPar2->addItem(QLoadStr(id));
    ui->comboBoxPar3->addItem(QLoadStr(id));
  }
  if (row_ >= 0 && static_cast<size_t>(row_) < arrData.size()) {
    const stDataColumn& current = arrData[static_cast<size_t>(row_)];
    ui->comboBoxPar1->setCurrentIndex(ui->comboBoxPar1->findText(current.qData[0], Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Two kinds in one number: the units digit is the first and the tens digit the second, so 32
    // means first 2 and second 3. A digit of 6 or more has no entry and selects none.
    const int kinds = IntegerOf(current.qData[1]);
    ui->comboBoxPar2->setCurrentIndex(kinds % 10 < 6 ? kinds % 10 : -1);
    ui->comboBoxPar3->setCurrentIndex(kinds / 10 < 6 ? kinds / 10 : -1);
  }
  // Needed for stored values too: 33 names the same kind twice and is shown as first 3, second
  // none.
  ApplyBevelRule();
  ui->comboBoxPar1->setFocus();
}

// The second bevel kind is none or differs from the first, and none without a first.
void QDialogParamPer::ApplyBevelRule() {
  // Setting an index here would otherwise call this method again through OnUpdateSkosCB. For the
  // pair first and second, (0, 4) becomes (0, 0), (2, 2) becomes (2, 0), and (2, 4) stays.
  const QSignalBlocker second(ui->comboBoxPar2), third(ui->comboBoxPar3);
  const int first = ui->comboBoxPar2->currentIndex();
  if (first < 0) {
    ui->comboBoxPar2->setCurrentIndex(0);
    ui->comboBoxPar3->setCurrentIndex(0);
  } else if (first == 0 || ui->comboBoxPar3->currentIndex() == first) {
    ui->comboBoxPar3->setCurrentIndex(0);
  }
}

void QDialogParamPer::OnUpdateSkosCB() {
  // Fields 2 and 3 send this signal for other types as well. Without the test, picking entries of
  // equal index there would reset the third field.
  if (typePer_ == 6) ApplyBevelRule();
}

void QDialogParamPer::LoadSposobCB(std::vector<stDataColumn>& arrData) {
  std::wstring standard = pDialog_->GetStandart();
  std::wstring tip = pDialog_->GetTip();
  LoadDBSposob(ui->comboBoxPar1, standard, tip);
  if (row_ >= 0 && static_cast<size_t>(row_) < arrData.size()) {
    const int found = ui->comboBoxPar1->findText(arrData[static_cast<size_t>(row_)].qData[0]);
    // A stored method that the list lacks leaves the selection as the loader set it, unlike
    // LoadMaterialCB, which clears it.
    if (found >= 0) ui->comboBoxPar1->setCurrentIndex(found);
  }
  ui->comboBoxPar1->setFocus();
}

// The entry whose item data is the stored material number is selected; none when no entry has it.
void QDialogParamPer::LoadMaterialCB(std::vector<stDataColumn>& arrData) {
  // The list of materials depends on the method of the same row, so the method must be filled in
  // first. Without one the user is told so and the list is not loaded.
  std::wstring method = row_ >= 0 ? pDialog_->GetSposob(row_) : std::wstring();
  if (method.empty()) {
    LibMessage(kNoMethod, vtapi::vtMessageWarning, false);
    return;
  }
  std::wstring standard = pDialog_->GetStandart();
  std::wstring tip = pDialog_->GetTip();
  LoadDBIndexMaterial(ui->comboBoxPar1, standard, tip, method);
  const int stored =
      row_ >= 0 && static_cast<size_t>(row_) < arrData.size() ? IntegerOf(arrData[static_cast<size_t>(row_)].qData[0]) : 0;
  // Searches the item data and not the shown text. A missing or unreadable number is looked up as
  // 0.
  ui->comboBoxPar1->setCurrentIndex(ui->comboBoxPar1->findData(stored));
  ui->comboBoxPar1->setFocus();
}

void QDialogParamPer::ValidateField(int k, const QString& text) {
  // k counts from 1. The test names the fields that were given a range in InitDialodParamPer: the
  // first three of type 3 and the last three of type 0. The cast below relies on these being
  // QComboBoxSL.
  const bool ranged = (typePer_ == 3 && k <= 3) || (typePer_ == 0 && k >= 2);
  if (!ranged) return;
  auto* field = static_cast<QComboBoxSL*>(GetArrDataParam(k - 1));
  QString typed = text;
  field->ValidateDouble(typed);
}

void QDialogParamPer::OnValidateDouble1(const QString& text) { ValidateField(1, text); }
void QDialogParamPer::OnValidateDouble2(const QString& text) { ValidateField(2, text); }
void QDialogParamPer::OnValidateDouble3(const QString& text) { ValidateField(3, text); }
void QDialogParamPer::OnValidateDouble4(const QString& text) { ValidateField(4, text); }

void QDialogParamPer::BnClickedRadio(bool bNext) {
  ui->checkBoxPar1->setChecked(bNext);
  for (QCheckBox* box : {ui->checkBoxPar2, ui->checkBoxPar3, ui->checkBoxPar4})
    if (!box->isHidden()) box->setChecked(bNext);
  ui->radioButtonNext->setChecked(bNext);
  ui->radioButtonTo->setChecked(!bNext);
}

void QDialogParamPer::OnBnClickedRadioNext() { BnClickedRadio(true); }

void QDialogParamPer::OnBnClickedRadioTo() { BnClickedRadio(false); }

void QDialogParamPer::OnBnClickedCheck() {
  ui->radioButtonNext->setChecked(false);
  ui->radioButtonTo->setChecked(false);
}

void QDialogParamPer::ShowMenuCB(QComboBox* combo, const QPoint& pos) {
  if (!combo || !combo->lineEdit()) return;
  // The menu acts on the line edit, and pos is in its coordinates, so the same widget must map it
  // to the screen.
  QMenuItem menu(combo->lineEdit(), nullptr, slMenuEditMin, this);
  menu.exec(combo->lineEdit()->mapToGlobal(pos));
}

void QDialogParamPer::OnRightClickPar1(const QPoint& pos) { ShowMenuCB(ui->comboBoxPar1, pos); }
void QDialogParamPer::OnRightClickPar2(const QPoint& pos) { ShowMenuCB(ui->comboBoxPar2, pos); }
void QDialogParamPer::OnRightClickPar3(const QPoint& pos) { ShowMenuCB(ui->comboBoxPar3, pos); }
void QDialogParamPer::OnRightClickPar4(const QPoint& pos) { ShowMenuCB(ui->comboBoxPar4, pos); }

void QDialogParamPer::contextMenuEvent(QContextMenuEvent* event) {
  if (typePer_ != 0 && typePer_ != 1 && typePer_ != 3) return;
  std::vector<Preset> presets;
  if (typePer_ == 0) {
    const stParamColumn* variable = Variable();
    // Variables whose names start with a lower-case s get the range presets alone; the test is
    // case-sensitive.
    if (!variable || !variable->qIme.startsWith(QLatin1Char('s')))
      presets.insert(presets.end(), std::begin(kLengthPresets), std::end(kLengthPresets));
    presets.insert(presets.end(), std::begin(kRangePresets), std::end(kRangePresets));
  } else if (typePer_ == 1) {
    presets.insert(presets.end(), std::begin(kTextPresets), std::end(kTextPresets));
  } else {
    presets.insert(presets.end(), std::begin(kDeviationPresets), std::end(kDeviationPresets));
  }
  QMenu menu(this);
  menu.setStyleSheet(QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}"));
  for (const Preset& preset : presets) {
    // The literals hold the plus-minus sign, which is outside ASCII, hence the conversion from
    // UTF-8.
    QAction* action = menu.addAction(preset.text ? QString::fromUtf8(preset.text) : QLoadStr(preset.textId));
    action->setData(preset.command);
  }
  // Closing the menu without a choice gives null and leaves the fields as they are.
  if (QAction* chosen = menu.exec(event->globalPos())) CommadMenu(chosen->data().toInt());
}

void QDialogParamPer::CommadMenu(int idMenu) {
  static constexpr const char* kLengthDefaults[] = {"30,00", "60,00", "100,00"};
  // Commands 0 to 2 fill all four fields and differ just in the last: command 1 sets 1,00, 500,00
  // and 60,00. The command is the index into kLengthDefaults.
  if (idMenu >= 0 && idMenu <= 2) {
    ui->comboBoxPar1->setEditText(QLoadStr(30980));
    ui->comboBoxPar2->setEditText(QStringLiteral("1,00"));
    ui->comboBoxPar3->setEditText(QStringLiteral("500,00"));
    ui->comboBoxPar4->setEditText(QString::fromLatin1(kLengthDefaults[idMenu]));
    return;
  }
  const double minimum = NumberOf(ui->comboBoxPar2->currentText());
  const double maximum = NumberOf(ui->comboBoxPar3->currentText());
  if (idMenu == 3 || idMenu == 4) {
    // Picks the format with decimals if either limit has a fraction. A minimum of 0,01 still
    // counts as whole because of the 0.011 margin, so 0,01 and 10 take the whole-number format,
    // while 1,5 and 10 take the other.
    const bool fractional = Fraction(maximum) > 0 || Fraction(minimum) > 0.011;
    const int format = idMenu == 3 ? (fractional ? 30981 : 30982) : (fractional ? 30983 : 30984);
    QString text = FormatHostText(format, minimum, maximum).replace(QLatin1Char('.'), QLatin1Char(','));
    // The replacement above has turned every point into a comma, so command 4 puts one back at the
    // third character. The texts 30983 and 30984 are tied to that position.
    if (idMenu == 4 && text.size() > 2) text[2] = QLatin1Char('.');
    ui->comboBoxPar1->setEditText(text);
    return;
  }
  if (idMenu == 5) {
    // Uses the maximum alone: 10,5 takes the first format and 10 the second.
    const int format = Fraction(maximum) > 0 ? 30985 : 30986;
    ui->comboBoxPar1->setEditText(FormatHostText(format, maximum).replace(QLatin1Char('.'), QLatin1Char(',')));
    return;
  }
  if (idMenu == 6) {
    ui->comboBoxPar1->setEditText(QLoadStr(30547));
    return;
  }
  if (idMenu >= 7 && idMenu <= 15) {
    // Command 7 reads row 0 and command 15 row 8. Command 12 has an empty plus, so field 2 keeps
    // what the user entered and field 3 becomes -0,50. Signals are not blocked here, so the new
    // texts pass through ValidateField like typed ones.
    const auto& deviation = kDeviations[idMenu - 7];
    if (deviation[0][0] != '\0') ui->comboBoxPar2->setEditText(QString::fromLatin1(deviation[0]));
    ui->comboBoxPar3->setEditText(QString::fromLatin1(deviation[1]));
  }
}
