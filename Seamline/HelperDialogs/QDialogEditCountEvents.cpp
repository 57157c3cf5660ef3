// The identical-seam counts editor: selection, keys, the in-cell editor, menus and showing a
// designation in the document.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "QDialogEditCount.h"
#include "QMenuItem.h"
#include "ui_QDialogEditCount.h"

namespace {

// A row whose count can be edited gets its current cell in column 5, any other row in column 0;
// column 1 supplies the number shown in menu texts.
constexpr int kCountColumnKind = 0, kCountColumnNumber = 1, kCountColumnNew = 5;
// Page Up and Page Down move by this fixed number of rows, however many rows are visible.
constexpr int kPageRows = 10;

}  // namespace

// The column argument is ignored: IsEditCount decides which cell becomes current. The in-cell
// editor is closed first, even for a negative row, because it floats over one cell and would stay
// there after the selection moves.
void QDialogEditCount::OnSelectItemTW(int row, int) {
  CloseEditParam();
  if (row < 0) return;
  ui->tw->setCurrentCell(row, IsEditCount(row) ? kCountColumnNew : kCountColumnKind);
  if (pCWeld_) {
    pCWeld_->LightObj(nullptr, false);
    pCWeld_->LightObj(ObjectOf(row), true);
  }
  EnableButtonEditCount();
}

// The in-cell editor is the dialog's own combo box moved over a cell, so closing hides it and puts
// it back at rect_. Closing writes nothing to the table; the Enter branch of eventFilter stores
// the text before calling this.
void QDialogEditCount::CloseEditParam() {
  if (!ui->comboBox->isVisible()) return;
  ui->comboBox->hide();
  ui->comboBox->setGeometry(rect_);
}

void QDialogEditCount::OnEditItemTW(int row, int) {
  if (!IsEditCount(row)) {
    ui->tw->setCurrentCell(row, kCountColumnKind);
    return;
  }
  ui->tw->setCurrentCell(row, kCountColumnNew);
  // Row positions are relative to the viewport, hence the added header height. The insets of 3 and
  // 2 leave the cell's frame visible: a column at x 300 and 80 wide, with a row at y 40, 20 high,
  // under a 25 high header, gives corners (303, 68) and (378, 83).
  const int header = ui->tw->horizontalHeader()->geometry().height();
  const int left = ui->tw->columnViewportPosition(kCountColumnNew) + 3;
  const int top = ui->tw->rowViewportPosition(row) + header + 3;
  const int right = ui->tw->columnViewportPosition(kCountColumnNew) + ui->tw->columnWidth(kCountColumnNew) - 2;
  const int bottom = ui->tw->rowViewportPosition(row) + header + ui->tw->rowHeight(row) - 2;
  QComboBoxSL* editor = ui->comboBox;
  editor->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
  const QTableWidgetItem* item = ui->tw->item(row, kCountColumnNew);
  editor->setEditText(item ? item->text() : QString());
  editor->show();
  editor->setFocus();
}

void QDialogEditCount::OnValidateIntCount(QString text) { ui->comboBox->ValidateInt(text); }

void QDialogEditCount::OnRightClickCount(const QPoint& pos) {
  QMenuItem menu(ui->comboBox->lineEdit(), nullptr, slMenuEditMin, this);
  menu.exec(ui->comboBox->mapToGlobal(pos));
}

// Rows outside the table are limited to the first or last one, so Up on row 0 stays there. The
// table must have at least one row, since std::clamp needs a lower bound that is not above the
// upper one; the row count test in eventFilter ensures this.
void QDialogEditCount::MoveTo(int row) {
  const int last = ui->tw->rowCount() - 1;
  row = std::clamp(row, 0, last);
  ui->tw->setCurrentCell(row, ui->tw->currentColumn() < 0 ? kCountColumnNew : ui->tw->currentColumn());
  ui->tw->scrollToItem(ui->tw->item(row, kCountColumnNumber));
  OnSelectItemTW(row, ui->tw->currentColumn());
}

// True when the key was the table's own.
bool QDialogEditCount::HandleTableKey(int key) {
  int row = ui->tw->currentRow();
  // With no current row the key acts as if row 0 were current, so Down then lands on row 1 when
  // the table has one.
  if (row < 0) {
    ui->tw->setCurrentCell(0, kCountColumnNew);
    row = 0;
  }
  const int last = ui->tw->rowCount() - 1;
  switch (key) {
    case Qt::Key_Space: OnEditItemTW(row, kCountColumnNew); return true;
    case Qt::Key_Home:
      ui->tw->scrollToTop();
      MoveTo(0);
      return true;
    case Qt::Key_End:
      ui->tw->scrollToBottom();
      MoveTo(last);
      return true;
    case Qt::Key_Up: MoveTo(row - 1); return true;
    case Qt::Key_Down: MoveTo(row + 1); return true;
    // A step that would reach or pass the end stops on it: with last row 25, Page Down goes from
    // 12 to 22 and from 16 to 25, and Page Up goes from 14 to 4 and from 10 to 0.
    case Qt::Key_PageUp: MoveTo(row <= kPageRows ? 0 : row - kPageRows); return true;
    case Qt::Key_PageDown: MoveTo(last - row <= kPageRows ? last : row + kPageRows); return true;
    // Swallowed so that the table does not move the current cell out of the column chosen by
    // OnSelectItemTW.
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
  }
}

bool QDialogEditCount::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->comboBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Enter) {
      // The text goes to whatever row is current now, as the edited row is not remembered. The
      // buttons are refreshed only after the cell holds the new text.
      const int row = ui->tw->currentRow();
      if (QTableWidgetItem* item = row >= 0 ? ui->tw->item(row, kCountColumnNew) : nullptr)
        item->setText(ui->comboBox->currentText());
      CloseEditParam();
      EnableButtonEditCount();
      ui->tw->setFocus();
      return true;
    }
    if (key == Qt::Key_Escape) {
      CloseEditParam();
      ui->tw->setFocus();
      return true;
    }
    return QDialogBase::eventFilter(watched, event);
  }
  const bool table = watched == ui->tw || watched == ui->tw->viewport() || watched == ui->tw->verticalScrollBar() ||
                     watched == ui->tw->horizontalScrollBar();
  // An empty table leaves its events to the base class, so the key handling below can rely on row
  // 0 existing.
  if (!table || ui->tw->rowCount() == 0) return QDialogBase::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    // Reselecting the current row closes the in-cell editor before the table scrolls or takes the
    // click; the event itself still goes on to the table.
    case QEvent::Wheel: OnSelectItemTW(ui->tw->currentRow(), ui->tw->currentColumn()); break;
    case QEvent::KeyPress:
      if (watched == ui->tw && HandleTableKey(static_cast<QKeyEvent*>(event)->key())) return true;
      break;
    default: break;
  }
  return QDialogBase::eventFilter(watched, event);
}

// Replaces %1 in the string resource with the row's number. No row, no item or an empty number
// gives string 31150 instead, so the menu text never shows a gap.
QString QDialogEditCount::NumberedText(int textId, int row) const {
  QString text = QLoadStr(textId);
  const QTableWidgetItem* number = row >= 0 ? ui->tw->item(row, kCountColumnNumber) : nullptr;
  const QString shown = number && !number->text().isEmpty() ? number->text() : QLoadStr(31150);
  return text.replace(QStringLiteral("%1"), shown);
}

void QDialogEditCount::contextMenuEvent(QContextMenuEvent* event) {
  const int row = ui->tw->currentRow();
  const bool editable = IsEditCount(row);
  const bool hasNumberItem = row >= 0 && ui->tw->item(row, kCountColumnNumber);
  // States and texts are rebuilt at each opening because they depend on the current row and
  // bNewCount_. NumberedText loads its string afresh, so %1 is still there to replace. An action
  // without data reads as 0 and falls to the enabled default.
  for (QAction* action : ctxMenu_->actions()) {
    if (action->isSeparator() || action->menu()) continue;
    switch (action->data().toInt()) {
      case 1: action->setEnabled(row >= 0); break;
      case 2:
        action->setEnabled(editable && hasNumberItem);
        action->setText(NumberedText(30460, row));
        break;
      case 3:
        action->setEnabled(editable && IsTextStrColumn(row, kCountColumnNew));
        action->setText(NumberedText(30461, row));
        break;
      case 4:
      case 5: action->setEnabled(bNewCount_); break;
      default: action->setEnabled(true); break;
    }
  }
  EnableMenuUpdateTextTCC();
  ctxMenu_->exec(event->globalPos());
}

// ---------------------------------------------------------------- showing a designation

void QDialogEditCount::OnShow() {
  const int row = ui->tw->currentRow();
  vtapi::IVeltraAPIObjectPtr object = ObjectOf(row);
  if (!object || !g_CSeamline) return;
  showMinimized();
  activateWindow();
  if (g_CSeamline->Is2Doc()) {
    g_CSeamline->ShowOboznWindow2D(object, scale_, scaleOld_);
  } else {
    g_CSeamline->ShowOboznWindow3D(object, scale_, scaleOld_);
  }
  bShown_ = true;
  grabMouse();
}

// The click that ends the showing is used up here: it releases the grab taken in OnShow and
// restores the window without reaching the base class.
void QDialogEditCount::mousePressEvent(QMouseEvent* event) {
  if (bShown_) {
    bShown_ = false;
    releaseMouse();
    showNormal();
    EnableButtonEditCount();
    return;
  }
  QDialogBase::mousePressEvent(event);
}

void QDialogEditCount::OnMenuScaleAct(QAction* action) {
  if (!action) return;
  // The action's data is an index into this table, so 3 selects 2.0. The bound tested below must
  // follow the table's size when a scale is added.
  static const double kScales[] = {-1.0, 0.5, 1.0, 2.0, 5.0, 10.0};
  const int index = action->data().toInt();
  if (index < 0 || index > 5) return;
  scale_ = kScales[index];
  CheckedMenuScale(scaleMenu_, ui->pb_show, index);
}
