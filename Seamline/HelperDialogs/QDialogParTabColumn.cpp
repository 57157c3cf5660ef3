/*
 * Shows the columns of a report style in a table turned on its side: each table column is a column
 * of the style and each row one of its attributes. Visibility, wrapping and alignment are picked
 * from one combo box that is moved over the clicked cell, while a width is typed through a
 * delegate. The cells hold only texts, so accept() translates them back by their position in
 * listYesNo_ and listAling_. The style itself is not changed until OK, which stays disabled until
 * a cell is edited or a width cell is clicked.
 */
#include "QDialogParTabColumn.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "QEditItemDelegate.h"
#include "SLHelpers.h"
#include "SLNumberText.h"
#include "ui_QDialogParTabColumn.h"

namespace {

constexpr int kDialogId = 1628;
constexpr vtapi::NumericId kKindProperty = 134784853542ull;
constexpr double kSysColumnWidth = 20.0;  // a column added to a report style
// The values are row numbers in tableColParams, so their order must match the rows of the form.
enum Row : int { kTitle = 0, kVisible = 1, kWidth = 2, kAlign = 3, kWrap = 4, kProperty = 5, kState = 6 };

QString Text(int id) { return QLoadStr(id); }

// A width typed with ',' or '.'; false for a text that is no number.
bool WidthOfText(QString text, double& width) {
  bool ok = false;
  // The C locale makes the result independent of the user's settings: "12,5" and "12.5" both give
  // 12.5. On a text that is no number, width keeps its value.
  const double value = QLocale::c().toDouble(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
  if (ok) width = value;
  return ok;
}

}  // namespace

QDialogParTabColumn::QDialogParTabColumn(QWidget* parent, vtapi::IReportStylePtr& style, CTableWeldSeam* table)
    : QDialogBase(parent, kDialogId), pCTable_(table), reportStyle_(style), ui(new Ui::QDialogParTabColumn) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(), QSize());
  // InitDialog must come first: it fills the lists of texts from which InitControlValues builds
  // the cells.
  InitDialog();
  InitControlValues();
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogParTabColumn::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->textTabHovButton, &QPushButton::clicked, this, &QDialogParTabColumn::OnTextTabHovButton);
  connect(ui->propsButton, &QPushButton::clicked, this, &QDialogParTabColumn::OnPropsButton);
  connect(ui->tableColParams, &QTableWidget::cellClicked, this, &QDialogParTabColumn::OnTableClicked);
  connect(ui->cBoxStr, &QComboBox::textActivated, this, &QDialogParTabColumn::OnSelectComboBox);
}

QDialogParTabColumn::~QDialogParTabColumn() {
  // The table does not take ownership of a row delegate, so it is deleted here.
  delete pItemDelegateWidth_;
  delete ui;
}

void QDialogParTabColumn::InitDialog() {
  if (reportStyle_) ui->label->setText(QString::fromStdWString(reportStyle_->GetName()));
  ui->label->setStyleSheet(QStringLiteral("QLabel{border-style: inset; border-width: 1px;}"));
  ui->tableColParams->verticalHeader()->setSectionsClickable(false);
  ui->tableColParams->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ui->tableColParams->setRowHeight(kProperty, 46);  // a property name of three lines
  SetTextToolTips(ui->tableColParams, 30840, 30839, QStringLiteral("QTableWidget:focus{border: 2px solid #00FFFF;}"),
                  false);
  pItemDelegateWidth_ = new QEditItemDelegate(ui->tableColParams, slTypeValueDouble, 10, slMenuEditMin, this);
  pItemDelegateWidth_->SetRangeDouble(dMinWidth, dMaxWidth, iPrecisionWidth);
  ui->tableColParams->setItemDelegateForRow(kWidth, pItemDelegateWidth_);
  ui->cBoxStr->hide();
  // As a child of the viewport the combo box can be placed with the table's own cell positions,
  // without converting coordinates.
  ui->cBoxStr->setParent(ui->tableColParams->viewport());
  // The resting geometry, which CloseEdit restores.
  rect_ = ui->cBoxStr->geometry();
  // Index 0 stands for true and index 1 for false. In listAling_ the index is the alignment value
  // plus 1. accept() finds a value by its text, so the texts within a list must differ.
  listYesNo_ = {Text(30832), Text(30831)};
  listAling_ = {Text(30833), Text(30834), Text(30836), Text(30835), Text(30837)};
  ui->okButton->setEnabled(false);
}

void QDialogParTabColumn::SetCell(int row, int column, const QString& text, bool bReadOnly) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  // OnTableClicked recognises a read-only cell by the missing enabled flag.
  if (bReadOnly) item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled));
  // Only a width is typed; the other values are chosen from the cell's list.
  if (row != kWidth) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  // The table takes ownership of the item and deletes the one it replaces.
  ui->tableColParams->setItem(row, column, item);
}

void QDialogParTabColumn::InitControlValues() {
  vtapi::IPropertyMngPtr library = CTableWeldSeam::OpenPropertyLibraryWeld();
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  vtapi::IPropertyMngPtr document = services ? services->GetPropertyMng() : nullptr;
  // Without the library, the document's properties or the style, the table stays empty.
  if (!library || !document || !reportStyle_) return;
  const int count = reportStyle_->GetColumnCount();
  ui->tableColParams->setColumnCount(count);
  for (int i = 0; i < count; ++i) {
    vtapi::IReportStyleColumnPtr column = reportStyle_->GetColumn(i);
    vtapi::IPropertyPtr property = column ? document->GetProperty(column->GetPropertyId()) : nullptr;
    // The document's own property comes first; the library serves for one the document does not
    // have yet.
    if (!property && column) property = library->GetProperty(column->GetPropertyId());
    // A skipped column keeps its place with empty cells, so that table column i always matches
    // column i of the style. This is why accept() tests every item for null.
    if (!column || !property) continue;
    // The column of this property is shown but cannot be edited, and accept() leaves it alone too.
    const bool system = column->GetPropertyId() == kKindProperty;
    SetCell(kTitle, i, QString::fromStdWString(column->GetTitle()), true);
    SetCell(kVisible, i, listYesNo_[column->GetVisible() ? 0 : 1], system);
    SetCell(kWidth, i, BoundText(column->GetWidth(), iPrecisionWidth), system);
    ui->tableColParams->item(kWidth, i)->setToolTip(QString::fromStdWString(
        fmt::format(fmt::runtime(LoadStr(30847)), static_cast<int>(dMinWidth), static_cast<int>(dMaxWidth))));
    // The list begins at alignment -1, so a value of 1 picks index 2. Values outside -1 to 3 are
    // clamped to the ends of the list.
    const int align = std::clamp(static_cast<int>(column->GetTextAlign()) + 1, 0, static_cast<int>(listAling_.size()) - 1);
    SetCell(kAlign, i, listAling_[align], system);
    SetCell(kWrap, i, listYesNo_[column->GetWordWrap() ? 0 : 1], system);
    SetCell(kProperty, i, QString::fromStdWString(property->GetName()), true);
    ui->tableColParams->item(kProperty, i)->setToolTip(QString::fromStdWString(property->GetName()));
    SetCell(kState, i, GetStrState(library, document, property), true);
  }
  // The hidden column the table gets on building is shown after the style's own, greyed.
  vtapi::IPropertyPtr kind = library->GetProperty(kKindProperty);
  if (!kind || !pCTable_ || !pCTable_->IsAddSysColumn(reportStyle_)) return;
  // This extra column does not belong to the style; the loop in accept() stops at the style's own
  // column count and never reaches it.
  ui->tableColParams->setColumnCount(count + 1);
  const QString name = QString::fromStdWString(kind->GetName());
  SetCell(kTitle, count, name, true);
  SetCell(kVisible, count, listYesNo_[1], true);
  SetCell(kWidth, count, BoundText(kSysColumnWidth, iPrecisionWidth), true);
  SetCell(kAlign, count, listAling_[0], true);
  SetCell(kWrap, count, listYesNo_[1], true);
  SetCell(kProperty, count, name, true);
  ui->tableColParams->item(kProperty, count)->setToolTip(name);
  SetCell(kState, count, GetStrState(library, document, kind), true);
}

// Looks at the document first. A property missing there gives one of two texts, depending on
// whether the table can set it. One that is present but fails the weld-seam test against the
// library gives 30849 either way, and otherwise the answer again depends on whether it can be set.
QString QDialogParTabColumn::GetStrState(vtapi::IPropertyMngPtr& library, vtapi::IPropertyMngPtr& document,
                                         vtapi::IPropertyPtr& property) {
  const vtapi::NumericId id = property->GetId();
  const bool set = pCTable_ && pCTable_->IsSetParamProperty(id);
  vtapi::IPropertyPtr inDocument = document->GetProperty(id);
  if (!inDocument) return Text(set ? 30848 : 30851);
  if (!CTableWeldSeam::IsPropertyWeldSeam(library, inDocument)) return Text(30849);
  return Text(set ? 30830 : 30850);
}

bool QDialogParTabColumn::IsComboOpen() const { return ui->cBoxStr->isVisible(); }

void QDialogParTabColumn::OnTableClicked(int row, int column) {
  QTableWidgetItem* item = ui->tableColParams->item(row, column);
  // An empty cell counts as not editable, so a click on it only closes an open list.
  const bool editable = item && (item->flags() & Qt::ItemIsEnabled);
  if (editable && (row == kVisible || row == kWrap || row == kAlign)) {
    ui->cBoxStr->clear();
    // The entries must be in place before EditTable, which selects the one equal to the cell's
    // text.
    ui->cBoxStr->addItems(row == kAlign ? listAling_ : listYesNo_);
    EditTable(row, column);
    return;
  }
  // The click alone enables OK, before anything is typed.
  if (editable && row == kWidth) {
    SetModified(true);
    return;
  }
  CloseEdit();
}

void QDialogParTabColumn::EditTable(int row, int column) {
  QTableWidget* table = ui->tableColParams;
  ui->cBoxStr->setCurrentText(table->item(row, column) ? table->item(row, column)->text() : QString());
  // Leaves the cell's border visible. For a column at 100 that is 80 wide, left is 103 and right
  // 178; QRect includes both corners, so the combo box is 76 wide.
  const int left = table->columnViewportPosition(column) + 3;
  const int top = table->rowViewportPosition(row) + 3;
  const int right = table->columnViewportPosition(column) + table->columnWidth(column) - 2;
  const int bottom = table->rowViewportPosition(row) + table->rowHeight(row) - 2;
  ui->cBoxStr->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
  ui->cBoxStr->show();
}

void QDialogParTabColumn::OnSelectComboBox(const QString& text) {
  // The current item is the cell whose click opened the list. The combo box reports only the
  // user's choice here, so filling it does not change a cell.
  QTableWidgetItem* item = ui->tableColParams->currentItem();
  if (item) item->setText(text);
  CloseEdit();
  SetModified(true);
}

void QDialogParTabColumn::CloseEdit() {
  // With no list open, the selection and the focus stay as they are.
  if (!IsComboOpen()) return;
  ui->cBoxStr->hide();
  ui->cBoxStr->setGeometry(rect_);
  ui->cBoxStr->clear();
  ui->tableColParams->clearSelection();
  ui->tableColParams->setFocus();
}

void QDialogParTabColumn::SetModified(bool bModified) { ui->okButton->setEnabled(bModified); }

void QDialogParTabColumn::keyPressEvent(QKeyEvent* event) {
  const bool closing = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // While the list is open these keys only close it. Passed on, Escape would reject the whole
  // dialog and Enter could press its default button.
  if (IsComboOpen() && closing) {
    CloseEdit();
    event->accept();
    return;
  }
  QDialogBase::keyPressEvent(event);
}

void QDialogParTabColumn::OnTextTabHovButton() {
  if (g_CSeamline) g_CSeamline->ExecuteCommandSettings(1706);
}

void QDialogParTabColumn::OnPropsButton() {
  if (g_CSeamline) g_CSeamline->ExecuteCommandSettings(1707);
}

void QDialogParTabColumn::accept() {
  QTableWidget* table = ui->tableColParams;
  // A width still being typed counts as entered.
  if (QWidget* editor = table->indexWidget(table->currentIndex())) emit pItemDelegateWidth_->commitData(editor);
  // Stops at the shorter of the two column counts, which also covers a table left empty at
  // opening.
  for (int i = 0; reportStyle_ && i < reportStyle_->GetColumnCount() && i < table->columnCount(); ++i) {
    vtapi::IReportStyleColumnPtr column = reportStyle_->GetColumn(i);
    if (!column) continue;
    // The greyed column of the designation kind keeps its values.
    if (column->GetPropertyId() == kKindProperty) continue;
    if (QTableWidgetItem* item = table->item(kVisible, i)) column->SetVisible(item->text() == listYesNo_[0]);
    if (QTableWidgetItem* item = table->item(kWidth, i)) {
      double width = 0;
      // A text that is no number leaves the column's width unchanged.
      if (WidthOfText(item->text(), width)) column->SetWidth(width);
    }
    // Reverses the shift made when the cells were filled: the text at index 2 gives alignment 1.
    if (QTableWidgetItem* item = table->item(kAlign, i))
      column->SetTextAlign(static_cast<vtapi::vtAlignEnum>(listAling_.indexOf(item->text()) - 1));
    if (QTableWidgetItem* item = table->item(kWrap, i)) column->SetWordWrap(item->text() == listYesNo_[0]);
  }
  QDialogBase::accept();
}
