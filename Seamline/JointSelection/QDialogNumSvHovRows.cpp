// The numbering dialog's rows: enabling, selection and keys, the in-place number editor, moving
// rows, sorting by a header click, the context menu and showing a designation in the document.
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "QComboBoxSL.h"
#include "QDialogNumSvHov.h"
#include "QMenuItem.h"
#include "SLHelpers.h"
#include "ui_QDialogNumSvHov.h"

namespace {

// Page Up and Page Down move by this many rows whatever the height of the table.
constexpr int kPageRows = 10;
// Indexed by the data of the scale menu's actions, so the order here and the data given to those
// actions must stay in step; entry 0 equals the value scale_ starts with.
constexpr double kShowScales[] = {-1.0, 0.5, 1.0, 2.0, 5.0, 10.0};

// A cell's text as an integer; 0 for no cell, an empty text or one that is no integer.
int IntegerOfCell(const NumberingTableModel& rows, int row, int column) {
  // A number too large for an int fails the conversion as letters do and reads as 0. A cell
  // holding "0" reads the same as an empty one, so callers that must tell them apart ask
  // IsTextStrColumn.
  bool ok = false;
  const int value = rows.Text(row, column).trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

// ---------------------------------------------------------------- row readers

int QDialogNumSvHov::CurrentRow() const { return ui->tableWidget->currentIndex().row(); }

int QDialogNumSvHov::RowCount() const { return rows_->rowCount(); }

// The cell becomes current and its row the selection, as a click makes them.
void QDialogNumSvHov::SetCurrentCell(int row, int column) {
  ui->tableWidget->selectionModel()->setCurrentIndex(rows_->index(row, column),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The kind that the row tests here rest on: 0 to 2 can be given a new number, 3 cannot. The HasRow
// test matters because a missing cell would read as 0, which is a valid kind; -1 matches none.
int QDialogNumSvHov::GetTypeOboznWeld(int row) const {
  return rows_->HasRow(row) ? IntegerOfCell(*rows_, row, slSysColumnNum) : -1;
}

int QDialogNumSvHov::GetNumOboznWeld(int row, int column) const { return IntegerOfCell(*rows_, row, column); }

// The row carries its own index into arrObj_, so sorting or swapping rows leaves arrObj_ as it is
// and still finds the right object.
int QDialogNumSvHov::GetIndexArray(int row) const { return rows_->ObjectOf(row); }

// False for every cell in pick mode, which keeps the writing of numbers switched off there. A "0"
// counts as text: it is a pending new number like any other.
bool QDialogNumSvHov::IsTextStrColumn(int row, int column) const {
  return bEdit_ && !rows_->Text(row, column).isEmpty();
}

bool QDialogNumSvHov::IsEditNum(int row) const {
  const int kind = GetTypeOboznWeld(row);
  return row >= 0 && kind >= 0 && kind <= 2;
}

bool QDialogNumSvHov::IsUprWeld(int row) const { return GetTypeOboznWeld(row) == 3; }

// Null for no current row or an index outside arrObj_; Highlight and OnShow rely on that instead
// of checking the row themselves.
vtapi::IVeltraAPIObjectPtr QDialogNumSvHov::ObjectOfRow(int row) const {
  const int index = GetIndexArray(row);
  return row >= 0 && index >= 0 && index < static_cast<int>(arrObj_.size()) ? arrObj_[static_cast<size_t>(index)]
                                                                              : nullptr;
}

void QDialogNumSvHov::Highlight(int row) {
  if (!pCWeld_) return;
  pCWeld_->LightObj(nullptr, false);
  if (vtapi::IVeltraAPIObjectPtr object = ObjectOfRow(row)) pCWeld_->LightObj(object, true);
}

// ---------------------------------------------------------------- enabling

void QDialogNumSvHov::EnableButtonEditNum() {
  // Scans the new-number column afresh and stops at the first filled cell. Call this after each
  // change to that column: UpdateNumOboznWeld writes nothing while bNewNum_ is false, and the
  // context menu reads the flag without a scan of its own.
  const int rows = RowCount();
  bNewNum_ = false;
  for (int row = 0; row < rows && !bNewNum_; ++row) bNewNum_ = IsTextStrColumn(row, slNumColumnNewNum);
  const int current = CurrentRow();
  const bool hasCurrent = current >= 0 && current < rows;
  ui->showButton->setEnabled(hasCurrent);
  if (!bEdit_) {
    ui->setButton->setEnabled(hasCurrent);
    return;
  }
  ui->checkButton->setEnabled(rows > 0);
  ui->newButton->setEnabled(rows > 0);
  // With five rows, row 0 cannot go up and row 4 cannot go down; UpDownStrList repeats these
  // limits for its other callers.
  ui->upButton->setEnabled(hasCurrent && current > 0);
  ui->downButton->setEnabled(hasCurrent && current < rows - 1);
  ui->changeButton->setEnabled(hasCurrent && IsTextStrColumn(current, slNumColumnNewNum));
  ui->saveButton->setEnabled(bNewNum_);
}

// Run just before either menu opens, so the item follows the current bErrorTH_ and nothing has to
// refresh it when the flag changes.
void QDialogNumSvHov::EnableMenuUpdateTextTCC() {
  if (!propMenu_) return;
  for (QAction* action : propMenu_->actions())
    if (!action->isSeparator() && action->data().toInt() == slItemNumSetProp) action->setEnabled(bErrorTH_);
}

void QDialogNumSvHov::contextMenuEvent(QContextMenuEvent* event) {
  EnableMenuUpdateTextTCC();
  const int rows = RowCount();
  const int current = CurrentRow();
  const bool hasCurrent = current >= 0 && current < rows;
  for (QAction* action : ctxMenu_->actions()) {
    // Separators and the entries that open submenus carry no command of this switch, so their
    // state is left alone.
    if (action->isSeparator() || action->menu()) continue;
    switch (action->data().toInt()) {
      case slItemNumShow: action->setEnabled(hasCurrent); break;
      case slItemNumCheck:
      case slItemNumNewNum: action->setEnabled(rows > 0); break;
      case slItemNumUp: action->setEnabled(hasCurrent && current > 0); break;
      case slItemNumDown: action->setEnabled(hasCurrent && current < rows - 1); break;
      case slItemNumSet: action->setEnabled(hasCurrent && IsTextStrColumn(current, slNumColumnNewNum)); break;
      case slItemNumDelete:
      case slItemNumApply: action->setEnabled(bNewNum_); break;
      default: break;
    }
  }
  ctxMenu_->exec(event->globalPos());
}

void QDialogNumSvHov::OnProp() {
  EnableMenuUpdateTextTCC();
  ui->propButton->showMenu();
}

// ---------------------------------------------------------------- selection and the editor

void QDialogNumSvHov::OnSelectItemTW(int row, int /*column*/) {
  // The editor has to close before the current row moves: CommitEditor writes to CurrentRow(), so
  // an editor left open would put its number into another row. Text not yet committed is dropped.
  CloseEditParam();
  SetCurrentCell(row, IsEditNum(row) ? slNumColumnNewNum : slSysColumnNum);
  Highlight(row);
  EnableButtonEditNum();
}

// Lays the shared combo box over the row's new-number cell. The row should already be the current
// one, since the editor remembers no row and its text goes to CurrentRow() on commit.
void QDialogNumSvHov::OnEditItemTW(int row, int /*column*/) {
  if (!bEdit_) return;
  QTableView* table = ui->tableWidget;
  if (!IsEditNum(row)) {
    SetCurrentCell(row, slSysColumnNum);
    return;
  }
  QComboBoxSL* editor = ui->comboBox;
  // Viewport positions do not include the headers, so their sizes are added; the small offsets
  // keep the cell's grid lines visible. A column at 120 and 80 wide beside a vertical header of 30
  // gives x = 153 and width 76.
  editor->setGeometry(table->columnViewportPosition(slNumColumnNewNum) + table->verticalHeader()->width() + 3,
                      table->rowViewportPosition(row) + table->horizontalHeader()->height() + 3,
                      table->columnWidth(slNumColumnNewNum) - 4, table->rowHeight(row) - 4);
  editor->setEditText(rows_->Text(row, slNumColumnNewNum));
  editor->show();
  editor->raise();
  editor->setFocus();
  EnableButtonEditNum();
}

void QDialogNumSvHov::OnValidateIntNum(QString text) { ui->comboBox->ValidateInt(text); }

void QDialogNumSvHov::OnRightClickNum(const QPoint& pos) {
  QLineEdit* edit = ui->comboBox->lineEdit();
  if (!edit) return;
  QMenuItem menu(edit, nullptr, slMenuEditMin, this);
  menu.exec(ui->comboBox->mapToGlobal(pos));
}

// Hides the editor without storing its text, and puts back the geometry kept in rect_. Does
// nothing when the editor is already hidden, so handlers call it freely before they touch rows.
void QDialogNumSvHov::CloseEditParam() {
  if (!ui->comboBox->isVisible()) return;
  ui->comboBox->hide();
  ui->comboBox->setGeometry(rect_);
}

// The current cell takes the editor's text, held to the number range.
void QDialogNumSvHov::CommitEditor() {
  QString text = ui->comboBox->currentText().trimmed();
  ui->comboBox->ValidateInt(text);
  // Stored while the edited row is still current; EnableButtonEditNum comes last because it reads
  // the column just changed.
  rows_->SetText(CurrentRow(), slNumColumnNewNum, text);
  CloseEditParam();
  ui->tableWidget->setFocus();
  EnableButtonEditNum();
}

// Needs at least one row, which eventFilter checks first. Moves are clamped to the table: of 25
// rows, Page Down from row 20 gives min(30, 24) = 24, and Page Up from row 4 gives row 0. Left and
// Right fall to the default and move nothing.
void QDialogNumSvHov::SelectRowByKey(int key) {
  QTableView* table = ui->tableWidget;
  const int rows = RowCount();
  const int r = CurrentRow();
  switch (key) {
    case Qt::Key_Home:
      table->scrollToTop();
      OnSelectItemTW(0, slNumColumnNewNum);
      return;
    case Qt::Key_End:
      table->scrollToBottom();
      OnSelectItemTW(rows - 1, slNumColumnNewNum);
      return;
    case Qt::Key_Up: OnSelectItemTW(std::max(r - 1, 0), slNumColumnNewNum); return;
    case Qt::Key_Down: OnSelectItemTW(std::min(r + 1, rows - 1), slNumColumnNewNum); return;
    case Qt::Key_PageUp: OnSelectItemTW(std::max(r - kPageRows, 0), slNumColumnNewNum); return;
    case Qt::Key_PageDown: OnSelectItemTW(std::min(r + kPageRows, rows - 1), slNumColumnNewNum); return;
    case Qt::Key_Space: OnEditItemTW(r, slNumColumnNewNum); return;
    default: return;
  }
}

bool QDialogNumSvHov::eventFilter(QObject* watched, QEvent* event) {
  QTableView* table = ui->tableWidget;
  // The model is tested first because RowCount() goes through it, and events can arrive before it
  // exists.
  if (!rows_ || RowCount() == 0) return QDialogBase::eventFilter(watched, event);
  const bool inEditor = watched == ui->comboBox || watched == ui->comboBox->lineEdit();
  if (inEditor && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Enter) {
      CommitEditor();
      return true;
    }
    // Escape is consumed here, as otherwise QDialog would take it and close the whole dialog
    // instead of just the editor.
    if (key == Qt::Key_Escape) {
      CloseEditParam();
      table->setFocus();
      return true;
    }
    return QDialogBase::eventFilter(watched, event);
  }
  const bool inTable = watched == table || watched == table->viewport() || watched == table->verticalScrollBar() ||
                       watched == table->horizontalScrollBar();
  if (!inTable) return QDialogBase::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  // A click or a scroll would leave the open editor standing over the wrong cell, so the row
  // current until now is selected again, which closes it. The event then goes on to the table as
  // usual.
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel) {
    if (CurrentRow() >= 0) OnSelectItemTW(CurrentRow(), table->currentIndex().column());
    return QDialogBase::eventFilter(watched, event);
  }
  if (type != QEvent::KeyPress || watched != table) return QDialogBase::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  static constexpr int kRowKeys[] = {Qt::Key_Home,   Qt::Key_End,      Qt::Key_Up,    Qt::Key_Down, Qt::Key_PageUp,
                                     Qt::Key_PageDown, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Space};
  if (std::find(std::begin(kRowKeys), std::end(kRowKeys), key) == std::end(kRowKeys))
    return QDialogBase::eventFilter(watched, event);
  // With no current row the key starts from row 0, so a first Down lands on row 1 if there is one.
  if (CurrentRow() < 0) SetCurrentCell(0, slNumColumnNewNum);
  SelectRowByKey(key);
  return true;
}

// ---------------------------------------------------------------- order

void QDialogNumSvHov::UpDownStrList(bool bUp) {
  const int row = CurrentRow();
  const int rows = RowCount();
  if (row < 0 || rows == 0 || (bUp && row == 0) || (!bUp && row == rows - 1)) return;
  CloseEditParam();
  const int other = bUp ? row - 1 : row + 1;
  rows_->SwapRows(row, other);
  // The current cell follows the moved row, so repeated presses carry the same row further.
  SetCurrentCell(other, slNumColumnNewNum);
  EnableButtonEditNum();
}

void QDialogNumSvHov::OnHovUp() { UpDownStrList(true); }
void QDialogNumSvHov::OnHovDown() { UpDownStrList(false); }

void QDialogNumSvHov::OnSectionClicked(int column) {
  QHeaderView* header = ui->tableWidget->horizontalHeader();
  int by = -1;
  // The number column is sorted by the hidden key of another column, while the indicator set below
  // stays on the header clicked. Columns that leave the key at -1 are not sortable; view and sheet
  // are so only while a drawing is active.
  if (column == slNumColumnNum) by = slSortingColumnNum;
  if (column == slNumColumnNewNum || column == slOboznColumnNum || column == slTextTSSColumnNum) by = column;
  if ((column == slViewColumnNum || column == slListColumnNum) && IsDrawingActive()) by = column;
  if (by < 0) return;
  CloseEditParam();
  const Qt::SortOrder order = header->sortIndicatorOrder();
  rows_->sort(by, order);
  header->setSortIndicator(column, order);
}

// ---------------------------------------------------------------- showing

void QDialogNumSvHov::OnShow() {
  const int row = CurrentRow();
  vtapi::IVeltraAPIObjectPtr object = ObjectOfRow(row);
  if (!object || !g_CSeamline) return;
  showMinimized();
  activateWindow();
  if (g_CSeamline->Is2Doc())
    g_CSeamline->ShowOboznWindow2D(object, scale_, scaleOld_);
  else
    g_CSeamline->ShowOboznWindow3D(object, scale_, scaleOld_);
  // With the dialog minimized, the grab brings the next click to mousePressEvent, which restores
  // the window.
  grabMouse();
}

void QDialogNumSvHov::mousePressEvent(QMouseEvent* event) {
  if (!isMinimized()) {
    QDialogBase::mousePressEvent(event);
    return;
  }
  // Ends the grab made by OnShow; without it the dialog would go on taking the mouse input meant
  // for other windows.
  releaseMouse();
  showNormal();
  EnableButtonEditNum();
}

void QDialogNumSvHov::OnMenuScaleAct(QAction* action) {
  if (!action) return;
  const int index = action->data().toInt();
  // Index 3 gives scale 2.0; an index outside the table keeps the scale chosen before. The new
  // scale takes effect at the next OnShow.
  if (index >= 0 && index < static_cast<int>(std::size(kShowScales))) scale_ = kShowScales[index];
  CheckedMenuScale(scaleMenu_, ui->showButton, index);
}
