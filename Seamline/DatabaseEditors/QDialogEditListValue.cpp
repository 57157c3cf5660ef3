/*
 * Edits a caller's list of texts, integers, decimals or materials with densities as rows of a
 * table. The value kind chosen at construction decides the label, the columns, the input delegates
 * and the type to which param_ is cast. LoadParamValue fills the table and serves as the reset
 * too, while the buttons and the context menu share the same slots for adding, moving and deleting
 * rows. These slots set bEdit_ and call EnabledButton, which derives the state of the buttons from
 * the current row and enables OK only after an edit has begun.
 */
#include "QDialogEditListValue.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "HostTextFormat.h"
#include "QEditItemDelegate.h"
#include "SLHelpers.h"
#include "ui_QDialogEditListValue.h"
#include "SLNumberText.h"

namespace {

constexpr int kDialogId = 1643;
constexpr int kDensityWidth = 90;
constexpr int kRowHeaderWidth = 30;
// ParseRange holds the decimals taken from the range text to 0 through this limit.
constexpr int kMaxDecimals = 10;

bool IsIntegerKind(slTypeValueTablBase kind) { return kind == slTypeValueTextInt || kind == slTypeValueInt; }
// A material counts as decimal because of its density, the value to which the range applies; its
// name is plain text.
bool IsDecimalKind(slTypeValueTablBase kind) {
  return kind == slTypeValueTextDouble || kind == slTypeValueDouble || kind == slTypeValueMaterial;
}
// Relies on the order of the enumeration: the kinds kept as strings must stand no later than
// slTypeValueTextDouble.
bool IsTextKind(slTypeValueTablBase kind) { return kind <= slTypeValueTextDouble; }

// A decimal as the cells show it: the given decimals and a comma.
QString DecimalText(double value, int decimals) {
  return BoundText(value, decimals);
}

int LabelTextId(slTypeValueTablBase kind) {
  switch (kind) {
    case slTypeValueText: return 32168;
    case slTypeValueTextInt: return 30881;
    case slTypeValueTextDouble: return 31286;
    case slTypeValueInt: return 31964;
    case slTypeValueDouble: return 31965;
    case slTypeValueMaterial: return 32212;
  }
  return 0;
}

}  // namespace

// param must point to the container that matches typeValue, because the loaders cast it without a
// check; a null pointer gives an empty table. nameLength_ keeps the size passed in, since
// SetLeghtData replaces sizeTextValue_ for every kind but plain text.
QDialogEditListValue::QDialogEditListValue(QWidget* parent, void* param, slTypeDataBase typeBase,
                                           std::string dbTableOrWhere, slTypeValueTablBase typeValue,
                                           const QString& qTitle, const QString& qRange, int sizeTextValue,
                                           bool bBDValue)
    : QDialogBase(parent, kDialogId), param_(param), typeBase_(typeBase), dbTableOrWhere_(std::move(dbTableOrWhere)),
      typeValue_(typeValue), sizeTextValue_(sizeTextValue), nameLength_(sizeTextValue), bBDValue_(bBDValue),
      ui(new Ui::QDialogEditListValue) {
  ui->setupUi(this);
  setWindowTitle(windowTitle() + qTitle);
  SetupDialog(true, false, QPoint(), QSize());
  // Set before the steps below, which all depend on it for the second column.
  bMaterial_ = typeValue_ == slTypeValueMaterial;
  if (bMaterial_) {
    ui->tableWidget->setColumnCount(2);
    auto* header = new QTableWidgetItem(QLoadStr(32213));
    QFont bold = header->font();
    bold.setWeight(QFont::Bold);
    header->setFont(bold);
    header->setTextAlignment(Qt::AlignCenter);
    ui->tableWidget->setHorizontalHeaderItem(1, header);
  }
  const Range range = ParseRange(qRange);
  // Must run before SetDelegates, which hands the sizeTextValue_ set here to the delegates.
  SetLeghtData(RangeText(range));
  SetTableGeometry();
  SetDelegates(range);
  SetTextToolTips(ui->tableWidget, 32170, 32169, QStringLiteral("QTableWidget:focus{border: 2px solid #00FFFF;}"),
                  false);
  ConnectButtons();
  LoadParamValue();
}

QDialogEditListValue::~QDialogEditListValue() { delete ui; }

void QDialogEditListValue::ConnectButtons() {
  const std::pair<QPushButton*, void (QDialogEditListValue::*)()> wiring[] = {
      {ui->resetButton, &QDialogEditListValue::OnReset},   {ui->pushButton_1, &QDialogEditListValue::OnAddUp},
      {ui->pushButton_2, &QDialogEditListValue::OnAddDown}, {ui->pushButton_3, &QDialogEditListValue::OnAddStart},
      {ui->pushButton_4, &QDialogEditListValue::OnAddEnd},  {ui->pushButton_5, &QDialogEditListValue::OnMoveUp},
      {ui->pushButton_6, &QDialogEditListValue::OnMoveDown}, {ui->pushButton_7, &QDialogEditListValue::OnDelete},
      {ui->pushButton_8, &QDialogEditListValue::OnDeleteAll}, {ui->okButton, &QDialogEditListValue::accept},
      {ui->cancelButton, &QDialogEditListValue::reject}};
  for (const auto& [button, slot] : wiring) connect(button, &QPushButton::clicked, this, slot);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  QTableWidget* table = ui->tableWidget;
  connect(table, &QTableWidget::itemSelectionChanged, this, &QDialogEditListValue::OnSelectItem);
  connect(table, &QTableWidget::itemClicked, this, &QDialogEditListValue::OnSelectItem);
  // A change of a cell brings the buttons up to date as well; it does not set bEdit_ itself.
  connect(table, &QTableWidget::itemChanged, this, &QDialogEditListValue::OnSelectItem);
  connect(table, &QTableWidget::cellDoubleClicked, this, &QDialogEditListValue::OnEditItem);
}

QDialogEditListValue::Range QDialogEditListValue::ParseRange(const QString& qRange) const {
  Range range;
  // Only the bounds that fit the kind are read from the text; the others keep the defaults of
  // Range.
  if (IsIntegerKind(typeValue_)) GetIntRangeStr(qRange, range.iMin, range.iMax);
  if (IsDecimalKind(typeValue_)) GetDoubleRangeStr(qRange, range.dMin, range.dMax, range.decimals);
  range.decimals = std::clamp(range.decimals, 0, kMaxDecimals);
  return range;
}

QString QDialogEditListValue::RangeText(const Range& range) const {
  // Bounds of 1 and 50 are shown as 1 ... 50; plain text has no range and gives an empty string.
  if (IsIntegerKind(typeValue_)) return QString::fromStdString(fmt::format("{} ... {}", range.iMin, range.iMax));
  if (IsDecimalKind(typeValue_))
    return DecimalText(range.dMin, range.decimals) + QStringLiteral(" ... ") + DecimalText(range.dMax, range.decimals);
  return {};
}

void QDialogEditListValue::SetLeghtData(const QString& rangeText) {
  const int textId = LabelTextId(typeValue_);
  // The label is formatted before the switch, so for text and material it shows the size given by
  // the caller and not the one set below.
  QString text = typeValue_ == slTypeValueText || bMaterial_ ? FormatHostText(textId, sizeTextValue_) : QLoadStr(textId);
  switch (typeValue_) {
    case slTypeValueTextInt:
    case slTypeValueInt: sizeTextValue_ = 4; break;
    case slTypeValueTextDouble:
    case slTypeValueDouble: sizeTextValue_ = 10; break;
    case slTypeValueMaterial: sizeTextValue_ = 6; break;
    case slTypeValueText: break;
  }
  ui->label->setText(text + rangeText);
  ui->label->setStyleSheet(QStringLiteral("QLabel{border-style: inset; border-width: 1px;}"));
}

void QDialogEditListValue::SetTableGeometry() {
  QTableWidget* table = ui->tableWidget;
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setFixedWidth(kRowHeaderWidth);
  const int density = bMaterial_ ? kDensityWidth : 0;
  // The first column takes what remains: in a table 400 px wide it gets 340 px, or 250 px beside a
  // density column.
  table->setColumnWidth(0, table->width() - 60 - density);
  if (bMaterial_) table->setColumnWidth(1, kDensityWidth);
}

void QDialogEditListValue::SetDelegates(const Range& range) {
  if (bMaterial_) {
    // The name column uses the caller's length and a plain text delegate, while the density column
    // has the material delegate with the range. The table does not take ownership of a delegate
    // set for a column.
    pItemDelegate_ = new QEditItemDelegate(this, slTypeValueText, nameLength_, slMenuEditMin, nullptr);
    pItemDelegateDensity_ = new QEditItemDelegate(this, slTypeValueMaterial, sizeTextValue_, slMenuEditMin, nullptr);
    pItemDelegateDensity_->SetRangeDouble(range.dMin, range.dMax, range.decimals);
    ui->tableWidget->setItemDelegateForColumn(1, pItemDelegateDensity_);
  } else {
    pItemDelegate_ = new QEditItemDelegate(this, typeValue_, sizeTextValue_, slMenuEditMin, nullptr);
    if (IsIntegerKind(typeValue_)) pItemDelegate_->SetRangeInt(range.iMin, range.iMax);
    if (IsDecimalKind(typeValue_)) pItemDelegate_->SetRangeDouble(range.dMin, range.dMax, range.decimals);
  }
  ui->tableWidget->setItemDelegateForColumn(0, pItemDelegate_);
}

// Also serves OnReset: it drops all edits by reading the caller's list again, and clearing bEdit_
// disables OK.
void QDialogEditListValue::LoadParamValue() {
  const QSignalBlocker blocker(ui->tableWidget);  // the buttons follow once, at the end
  ClearTableWidget(ui->tableWidget, false);
  if (param_) {
    if (IsTextKind(typeValue_)) LoadParamValueStr();
    if (typeValue_ == slTypeValueInt) LoadParamValueInt();
    if (typeValue_ == slTypeValueDouble) LoadParamValueDouble();
    if (bMaterial_) LoadParamValueMaterial();
  }
  bEdit_ = false;
  EnabledButton();
}

// The integer and decimal kinds that are kept as text come through here too, and their strings are
// shown unchanged.
void QDialogEditListValue::LoadParamValueStr() {
  for (const std::wstring& text : *static_cast<const std::vector<std::wstring>*>(param_))
    AppendRow(QString::fromStdWString(text));
}

void QDialogEditListValue::LoadParamValueInt() {
  for (int value : *static_cast<const std::vector<int>*>(param_)) AppendRow(QString::number(value));
}

void QDialogEditListValue::LoadParamValueDouble() {
  // Values are shown with six decimals whatever number the range gives.
  for (double value : *static_cast<const std::vector<double>*>(param_)) AppendRow(DecimalText(value, 6));
}

void QDialogEditListValue::LoadParamValueMaterial() {
  const auto* list = static_cast<const stDBParamMaterial*>(param_);
  if (!list->pArrStr || !list->pArrDouble) return;
  // The names and densities are paired by index, so lists of 5 and 3 entries give three rows; with
  // either list missing there are none.
  const size_t count = std::min(list->pArrStr->size(), list->pArrDouble->size());
  for (size_t i = 0; i < count; ++i)
    AppendRow(QString::fromStdWString((*list->pArrStr)[i]), DecimalText((*list->pArrDouble)[i], 2));
}

void QDialogEditListValue::AppendRow(const QString& value, const QString& density) {
  const int row = ui->tableWidget->rowCount();
  ui->tableWidget->insertRow(row);
  FillRow(row, value, density);
}

void QDialogEditListValue::FillRow(int row, const QString& value, const QString& density) {
  // An item is created even for empty text, because OnEditItem ignores a cell that has none.
  ui->tableWidget->setItem(row, 0, new QTableWidgetItem(value));
  if (!bMaterial_) return;
  auto* cell = new QTableWidgetItem(density);
  cell->setTextAlignment(Qt::AlignCenter);
  ui->tableWidget->setItem(row, 1, cell);
}

int QDialogEditListValue::GetSelectRow() const {
  const QTableWidgetItem* item = ui->tableWidget->currentItem();
  // A cell can stay current after its selection is cleared, so both are required; -1 stands for no
  // row.
  return item && item->isSelected() ? item->row() : -1;
}

void QDialogEditListValue::EnabledButton() {
  const int row = GetSelectRow();
  const int count = ui->tableWidget->rowCount();
  ui->pushButton_1->setEnabled(row >= 0);
  ui->pushButton_2->setEnabled(row >= 0);
  ui->pushButton_7->setEnabled(row >= 0);
  // The first row cannot move up, nor the last one down. The slots repeat these tests before they
  // act.
  ui->pushButton_5->setEnabled(row > 0);
  ui->pushButton_6->setEnabled(row >= 0 && row < count - 1);
  ui->pushButton_8->setEnabled(count > 0);
  ui->okButton->setEnabled(bEdit_);
}

void QDialogEditListValue::AddRow(int row, bool bUpdate) {
  if (row < 0) return;
  ui->tableWidget->insertRow(row);
  FillRow(row, {}, {});
  // An added empty row counts as an edit at once, before anything is typed into it.
  bEdit_ = true;
  if (bUpdate) EnabledButton();
}

void QDialogEditListValue::OnAddUp() {
  const int row = GetSelectRow();
  // The new row takes the selected row's place and pushes it down: with row 2 selected, the empty
  // row becomes 2 and the old one 3.
  if (row >= 0) AddRow(row, true);
}

void QDialogEditListValue::OnAddDown() {
  const int row = GetSelectRow();
  if (row >= 0) AddRow(row + 1, true);
}

void QDialogEditListValue::OnAddStart() { AddRow(0, true); }

void QDialogEditListValue::OnAddEnd() { AddRow(ui->tableWidget->rowCount(), true); }

// Moves a row by removing it and inserting a new one with the same texts. The caller must make
// sure that the target exists, as no limit is checked here.
void QDialogEditListValue::MoveRow(int row, bool bUp) {
  QTableWidget* table = ui->tableWidget;
  const QString value = CellText(row, 0);
  const QString density = bMaterial_ ? CellText(row, 1) : QString();
  const QTableWidgetItem* first = table->item(row, 0);
  // The texts and the selected column have to be read before removeRow, which deletes the row's
  // items.
  const bool valueSelected = !bMaterial_ || (first && first->isSelected());
  table->removeRow(row);
  table->clearSelection();
  // The target counts after the removal: moving row 2 down turns the old row 3 into row 2, and
  // inserting at 3 puts the moved row behind it.
  const int target = bUp ? row - 1 : row + 1;
  table->insertRow(target);
  FillRow(target, value, density);
  // The moved cell becomes current in the same column, so that repeated clicks carry the same row
  // on.
  table->setCurrentItem(table->item(target, valueSelected ? 0 : 1));
  bEdit_ = true;
  EnabledButton();
}

void QDialogEditListValue::OnMoveUp() {
  const int row = GetSelectRow();
  if (row > 0) MoveRow(row, true);
}

void QDialogEditListValue::OnMoveDown() {
  const int row = GetSelectRow();
  if (row >= 0 && row < ui->tableWidget->rowCount() - 1) MoveRow(row, false);
}

void QDialogEditListValue::OnDelete() {
  const int row = GetSelectRow();
  if (row < 0) return;
  ui->tableWidget->removeRow(row);
  bEdit_ = true;
  EnabledButton();
}

void QDialogEditListValue::OnDeleteAll() {
  ClearTableWidget(ui->tableWidget, false);
  bEdit_ = true;
  EnabledButton();
}

void QDialogEditListValue::OnSelectItem() { EnabledButton(); }

void QDialogEditListValue::OnEditItem(int row, int column) {
  QTableWidgetItem* item = ui->tableWidget->item(row, column);
  if (!item) return;
  ui->tableWidget->editItem(item);
  // Opening a cell already counts as an edit, so OK becomes available before any text is changed.
  bEdit_ = true;
  EnabledButton();
}

void QDialogEditListValue::OnReset() { LoadParamValue(); }

// Offers the buttons' actions as a menu, with their texts and their present state taken from the
// buttons, so EnabledButton remains the one place that decides what is possible. Reset can always
// be chosen here.
void QDialogEditListValue::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setStyleSheet(QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}"));
  const auto add = [this, &menu](QPushButton* button, void (QDialogEditListValue::*slot)(), bool always) {
    QAction* action = menu.addAction(button->text());
    action->setEnabled(always || button->isEnabled());
    connect(action, &QAction::triggered, this, slot);
  };
  add(ui->resetButton, &QDialogEditListValue::OnReset, true);
  menu.addSeparator();
  add(ui->pushButton_1, &QDialogEditListValue::OnAddUp, false);
  add(ui->pushButton_2, &QDialogEditListValue::OnAddDown, false);
  add(ui->pushButton_3, &QDialogEditListValue::OnAddStart, false);
  add(ui->pushButton_4, &QDialogEditListValue::OnAddEnd, false);
  menu.addSeparator();
  add(ui->pushButton_5, &QDialogEditListValue::OnMoveUp, false);
  add(ui->pushButton_6, &QDialogEditListValue::OnMoveDown, false);
  menu.addSeparator();
  add(ui->pushButton_7, &QDialogEditListValue::OnDelete, false);
  add(ui->pushButton_8, &QDialogEditListValue::OnDeleteAll, false);
  // exec returns only after the menu has closed, so the local menu and its actions last as long as
  // they are needed.
  menu.exec(event->globalPos());
  event->accept();
}

QString QDialogEditListValue::CellText(int row, int column) const {
  const QTableWidgetItem* item = ui->tableWidget->item(row, column);
  // A cell without an item reads as empty text, so MoveRow can copy it like any other.
  return item ? item->text() : QString();
}
