// The length and mass table's menus (set, remove, apply, scale, method, the context menu with the
// value-list editors), the keyboard navigation of the table, and showing the current designation
// in the document.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogEditLsM.h"
#include "QDialogListBox.h"
#include "SLHelpers.h"
#include "Tables/CCalculeWeldLenMass.h"
#include "ui_QDialogEditLsM.h"

namespace {

const QString kEditLsMMenuStyle = QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}");
// Indexed by the scale menu's entry number, so entry 3 gives 2. The leading -1 equals the initial
// value of scale_, so entry 0 brings back the state before any choice.
constexpr double kEditLsMScales[] = {-1, 0.5, 1, 2, 5, 10};  // by entry of the scale menu
// An action that carries no data reads as 0, the same as kShowItem. Only the value 1 therefore
// tells an entry apart, which contextMenuEvent relies on when it leaves out the material entry.
enum EditLsMItem { kShowItem = 0, kMaterialBookItem = 1 };

// A value list of the context menu's editors: the column it serves, its name, and its range.
struct EditLsMValueList {
  // Also stored as the data of the menu action and used to find the row again, so a column may
  // appear only once in the table: the search stops at its first match.
  int column;
  int textId;
  // Passed to the editor twice, as it stands and converted from Latin-1, so it has to stay within
  // that character set.
  const char* list;
  slTypeDataBase kind;
  slTypeValueTablBase valueType;
  double minimum, maximum;
  // textSize is 0 for the purely numeric lists and 255 for the material list, whose entries carry
  // text beside the number.
  int decimals, textSize;
};

// The order here is the order of the entries in the value-list menu. Adding a list needs only a
// row here, because both the menu and its handler walk this array.
constexpr EditLsMValueList kEditLsMValueLists[] = {
    {slSectionColumn, 32274, "SectionLsM", slBDValueText, slTypeValueTextDouble, 0, 10000, 2, 0},
    {slSeamDensityColumn, 32275, "DensitiLsM", slBDValueText, slTypeValueTextDouble, 0.1, 25, 4, 0},
    {slMassPerMeterOfSeamColumn, 32276, "MassMetrLsM", slBDValueText, slTypeValueTextDouble, 0, 20, 4, 0},
    {slLwObjColumn, 32277, "LhovLsM", slBDValueText, slTypeValueTextDouble, 0.01, 10000, 2, 0},
    {slSeamMassColumn, 32278, "MassLsM", slBDValueText, slTypeValueTextDouble, 0, 50, 4, 0},
    {slMaterialColumn, 32279, "MaterialSeam", slBDListMaterial, slTypeValueMaterial, 0.1, 25, 4, 255},
};

QMenu* EditLsMMenu(const QString& title, QWidget* owner, bool styled) {
  auto* menu = new QMenu(title, owner);
  if (styled) menu->setStyleSheet(kEditLsMMenuStyle);
  return menu;
}

}  // namespace

// The order of steps matters. ctxMenu_ comes first because it owns the other menus, and
// BuildContextMenu comes last because it inserts menus that must already exist. The tool buttons
// and the context menu share the same QMenu objects, so one connection per menu serves both ways
// of opening it.
void QDialogEditLsM::BuildMenus() {
  ctxMenu_ = new QMenu(this);
  // Each pair is a text id and an extent of slTypeParamLsM. The extent travels as the action's
  // data and is handed back unchanged to the set, remove or apply method. The widest extent, 3, is
  // set apart by a separator.
  auto extents = [this](int titleId, std::initializer_list<std::pair<int, int>> entries) {
    QMenu* menu = EditLsMMenu(QLoadStr(titleId), ctxMenu_, true);
    for (const auto& [textId, extent] : entries) {
      if (extent == slTypeParamAllParamObozAll) menu->addSeparator();
      menu->addAction(QLoadStr(textId))->setData(extent);
    }
    return menu;
  };
  scaleMenu_ = EditLsMMenu(QString(), ctxMenu_, false);
  LoadMenuScale(scaleMenu_, ui->pbShow, ui->tbScale);
  menuSet_ = extents(32012, {{32009, 1}, {32010, 2}});
  menuRemove_ = extents(32013, {{32008, 0}, {32009, 1}, {32010, 2}, {32011, 3}});
  menuApply_ = extents(32014, {{32008, 0}, {32009, 1}, {32010, 2}, {32011, 3}});
  methodMenu_ = EditLsMMenu(QLoadStr(31478), ctxMenu_, false);
  // The third label depends on IsManualSums at the moment the menus are built; opening the menu
  // later renews only the check marks, not this text.
  const QString methods[] = {QStringLiteral("M = S * P * Ls"), QStringLiteral("M = Mpm * Ls"),
                             QLoadStr(IsManualSums() ? 32007 : 32006)};
  // The data is the entry index 0 to 2, whereas the row records count methods from 1 to 3. The
  // check on entry 0 is just a start value, replaced from the current row when the menu opens.
  for (int i = 0; i < 3; ++i) {
    QAction* method = methodMenu_->addAction(methods[i]);
    method->setData(i);
    method->setCheckable(true);
    method->setChecked(i == 0);
  }
  menuEditList_ = EditLsMMenu(QLoadStr(31033), ctxMenu_, true);
  for (const EditLsMValueList& list : kEditLsMValueLists)
    menuEditList_->addAction(QLoadStr(list.textId))->setData(list.column);
  ui->tbSet->setMenu(menuSet_);
  ui->tbRemove->setMenu(menuRemove_);
  ui->tbApply->setMenu(menuApply_);
  ui->tbCalcMethod->setMenu(methodMenu_);
  connect(menuSet_, &QMenu::triggered, this, [this](QAction* action) { SetNewParamObozLsM(action->data().toInt()); });
  connect(menuRemove_, &QMenu::triggered, this,
          [this](QAction* action) { DeleteNewParamObozLsM(action->data().toInt()); });
  connect(menuApply_, &QMenu::triggered, this,
          [this](QAction* action) { ApplyNewParamObozLsM(action->data().toInt()); });
  // Labels and enabling are renewed whenever a menu opens, by its button's arrow as by a click.
  connect(menuSet_, &QMenu::aboutToShow, this, [this] { FormatStrItemMenu(menuSet_); });
  connect(menuRemove_, &QMenu::aboutToShow, this, [this] {
    FormatStrItemMenu(menuRemove_);
    EnableMenuItem(ui->tableWidget->currentRow(), ui->tableWidget->currentColumn(), true);
  });
  connect(menuApply_, &QMenu::aboutToShow, this, [this] {
    FormatStrItemMenu(menuApply_);
    EnableMenuItem(ui->tableWidget->currentRow(), ui->tableWidget->currentColumn(), false);
  });
  connect(methodMenu_, &QMenu::aboutToShow, this, &QDialogEditLsM::FormatStrItemMassMetodMenu);
  connect(scaleMenu_, &QMenu::triggered, this, &QDialogEditLsM::OnMenuScaleAct);
  connect(methodMenu_, &QMenu::triggered, this, &QDialogEditLsM::OnMenuCalcMethodAct);
  connect(menuEditList_, &QMenu::triggered, this, &QDialogEditLsM::OnMenuEditAct);
  connect(ui->tbCalcMethod, &QToolButton::clicked, this, &QDialogEditLsM::OnMassMetod);
  connect(ui->pbShow, &QPushButton::clicked, this, &QDialogEditLsM::OnShow);
  BuildContextMenu();
}

// Expects the submenus to have been created by BuildMenus. The submenu entries and the density
// switch get no data of their own, so they read as 0.
void QDialogEditLsM::BuildContextMenu() {
  ctxMenu_->addAction(QLoadStr(30464), this, &QDialogEditLsM::OnShow)->setData(kShowItem);
  ctxMenu_->addMenu(scaleMenu_);
  ctxMenu_->addSeparator();
  for (QMenu* menu : {menuSet_, menuRemove_, menuApply_, methodMenu_}) ctxMenu_->addMenu(menu);
  ctxMenu_->addSeparator();
  ctxMenu_->addAction(QLoadStr(32015), this, &QDialogEditLsM::OnMenuMatSpravAct)->setData(kMaterialBookItem);
  densityAction_ = ctxMenu_->addAction(QLoadStr(32016), this, &QDialogEditLsM::OnMenuDensSpravAct);
  densityAction_->setCheckable(true);
  densityAction_->setChecked(bDensityListBook_);
  ctxMenu_->addSeparator();
  ctxMenu_->addMenu(menuEditList_);
}

// ---------------------------------------------------------------- labels and enabling

bool QDialogEditLsM::IsNewAllParamColumn(int column) const {
  // Stops at the first row with a pending value in this column; table rows without a record are
  // passed over.
  for (int tableRow = 0; tableRow < ui->tableWidget->rowCount(); ++tableRow)
    if (const ParamObozLsM* row = RecordOf(tableRow); row && IsNewParamColumn(*row, column)) return true;
  return false;
}

// Entries for the current row and its number follow the pending value of the current cell, while
// the whole-column entry follows any row of the column. With nothing pending in the cell but
// something pending further down, the first two go grey and the column entry stays on. Removing
// also requires the cell to be editable; applying does not. Without a record the entries keep
// their last state.
void QDialogEditLsM::EnableMenuItem(int row, int column, bool bDelete) {
  const ParamObozLsM* record = row >= 0 ? RecordOf(row) : nullptr;
  if (!record) return;
  const bool allowed = !bDelete || IsEditColumn(*record, column);
  const bool pendingHere = IsNewParamColumn(*record, column);
  const bool pendingAnywhere = IsNewAllParamColumn(column);
  for (QAction* action : (bDelete ? menuRemove_ : menuApply_)->actions()) {
    const int extent = action->data().toInt();
    if (extent == slTypeParamAllParamObozAll) continue;  // all values of all rows: always offered
    action->setEnabled((extent == slTypeParamAllParam ? pendingAnywhere : pendingHere) && allowed);
  }
}

void QDialogEditLsM::FormatStrItemMassMetodMenu() {
  const ParamObozLsM* record = RecordOf(ui->tableWidget->currentRow());
  if (!record) return;
  // Converts method 1, 2 or anything else to entry 0, 1 or 2. SetMassMethod does the reverse, so
  // the two mappings must change together.
  iSelectMethodItemMenu_ = record->iMassMethod == 1 ? 0 : record->iMassMethod == 2 ? 1 : 2;
  CheckedMenuCalcMethod();
}

void QDialogEditLsM::CheckedMenuCalcMethod() {
  const QList<QAction*> actions = methodMenu_->actions();
  // Every entry is set, not just the chosen one, because the entries are independent check boxes
  // to Qt: clicking the one already checked would otherwise leave none checked. Calling setChecked
  // does not emit the menu's triggered signal, so this cannot run the choice again.
  for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(i == iSelectMethodItemMenu_);
}

// ---------------------------------------------------------------- tool buttons and menu slots

// The menus label and enable themselves as they open (aboutToShow).
void QDialogEditLsM::OnSet() { ui->tbSet->showMenu(); }
void QDialogEditLsM::OnRemove() { ui->tbRemove->showMenu(); }
void QDialogEditLsM::OnApply() { ui->tbApply->showMenu(); }
void QDialogEditLsM::OnMassMetod() { ui->tbCalcMethod->showMenu(); }

void QDialogEditLsM::OnMenuScaleAct(QAction* action) {
  iSelectScaleItemMenu_ = action->data().toInt();
  // An index outside the table leaves scale_ at its previous value instead of reading past the
  // array.
  if (iSelectScaleItemMenu_ >= 0 && iSelectScaleItemMenu_ < static_cast<int>(std::size(kEditLsMScales)))
    scale_ = kEditLsMScales[iSelectScaleItemMenu_];
  CheckedMenuScale(scaleMenu_, ui->pbShow, iSelectScaleItemMenu_);
}

void QDialogEditLsM::OnMenuCalcMethodAct(QAction* action) {
  // The index has to be stored first, since both calls below read it from the member rather than
  // from the action.
  iSelectMethodItemMenu_ = action->data().toInt();
  CheckedMenuCalcMethod();
  SetMassMethod();
}

// The pending method of the current row from the method menu's choice.
void QDialogEditLsM::SetMassMethod() {
  QTableWidget* table = ui->tableWidget;
  const int row = table->currentRow();
  if (row < 0) return;
  OnSelectItemTW(row, slCommentColumn);
  if (QTableWidgetItem* comment = table->item(row, slCommentColumn)) table->scrollToItem(comment);
  if (ParamObozLsM* record = RecordOf(row)) {
    // Entries 0, 1 and 2 become methods 1, 2 and 3. Only the pending field is written, so the
    // method in force stays until it is applied. This comes before the comment text and the
    // calculation so that both run with the new choice in place.
    record->iMassMethodNew = iSelectMethodItemMenu_ == 0 ? 1 : iSelectMethodItemMenu_ == 1 ? 2 : 3;
    if (QTableWidgetItem* comment = table->item(row, slCommentColumn)) comment->setText(GetStrCommentColumn(row));
  }
  CalculateLsM(slTypeParamCurrent, row);
  EnableButtonLsM();
}

void QDialogEditLsM::OnMenuEditAct(QAction* action) {
  const int column = action->data().toInt();
  for (const EditLsMValueList& list : kEditLsMValueLists) {
    if (list.column != column) continue;
    EditListValueBD(list.kind, list.list, list.valueType, QString::fromLatin1(list.list),
                    SetStrDoubleRange(list.minimum, list.maximum, list.decimals), list.textSize, true);
    return;
  }
}

// The host's material choice for the current row, as the density cell's reference runs it.
void QDialogEditLsM::OnMenuMatSpravAct() {
  QTableWidget* table = ui->tableWidget;
  const int row = table->currentRow();
  ParamObozLsM* record = row >= 0 ? RecordOf(row) : nullptr;
  // The menu entry can stay enabled when the others are greyed, so the row and its editability are
  // checked here.
  if (!record || !IsEditable2D(*record)) return;
  ReferenceOfColumn(*record, row, slSeamDensityColumn);
  EnableButtonLsM();
}

void QDialogEditLsM::OnMenuDensSpravAct() {
  // The member is what ListNewMaterial consults; the check mark is then set from it, so the two
  // agree even though Qt has already toggled the action on the click.
  bDensityListBook_ = !bDensityListBook_;
  densityAction_->setChecked(bDensityListBook_);
}

void QDialogEditLsM::contextMenuEvent(QContextMenuEvent* event) {
  // Runs before the state of pbShow is read below, because that one state decides the enabling of
  // nearly the whole menu.
  EnableButtonLsM();
  if (!ctxMenu_) return;
  const bool current = ui->pbShow->isEnabled();
  // Separators and entries without data all pass the test; the material entry alone keeps the
  // state it had.
  for (QAction* action : ctxMenu_->actions())
    if (action->isSeparator() || action->data().toInt() != kMaterialBookItem) action->setEnabled(current);
  densityAction_->setEnabled(current);
  ctxMenu_->exec(event->globalPos());
}

// ---------------------------------------------------------------- the material list

void QDialogEditLsM::ListNewMaterial(ParamObozLsM& row, int iStr) {
  // The dialog reports back through these three locals: how it was left, the chosen names and a
  // density. The start value 0 for the density means that none was given.
  slTypeDialogListBox kind = slDialogListBoxMaterial;
  std::vector<std::wstring> materials;
  double density = 0;
  QDialogListBox list(ui->tableWidget, kind, materials, &density);
  const bool accepted = list.exec() == QDialog::Accepted;
  // Tested before the accepted result: a request to edit the list opens the editor and returns
  // with the row untouched, so a material has to be chosen in a new call.
  if (kind == slDialogListEdit) {
    EditListValueBD(slBDListMaterialOther, "MaterialOther", slTypeValueMaterial, QStringLiteral("MaterialOther"),
                    SetStrDoubleRange(0.1, 25, 4), 255, true);
    return;
  }
  // The check for an empty list also protects the front() call below.
  if (kind == slDialogListClose || !accepted || materials.empty()) return;
  // Empties the pending location, so that one left from an earlier choice does not stay beside the
  // new material.
  row.wsLocationNew[0] = 0;
  // 256 leaves room for the 255 characters the list editors allow plus the terminating zero; the
  // two limits belong together.
  wcscpy_sSL(row.wsMaterialNew, 256, materials.front().c_str());
  SetEditItemText(slMaterialColumn, iStr, false, false);
  // The pending density is replaced only when the density switch is on and the list supplied a
  // positive value; otherwise the material changes alone. The value is converted before it is
  // stored, so the row never holds the list's own unit.
  if (bDensityListBook_ && density > 0) {
    row.dSeamDensityNew = LibValueGsM3ToGMm3(density);
    SetEditItemText(slSeamDensityColumn, iStr, false, false);
  }
  EnableButtonLsM();
}

// ---------------------------------------------------------------- showing the designation

void QDialogEditLsM::OnShow() {
  QTableWidget* table = ui->tableWidget;
  QTableWidgetItem* item = table->currentItem();
  if (!item || item->tableWidget() != table) return;
  // The dialog gets out of the way and, through grabMouse at the end, receives the next mouse
  // press wherever it lands. mousePressEvent then restores it, so these two methods must be
  // changed as a pair.
  showMinimized();
  activateWindow();
  if (g_CSeamline) {
    if (g_CSeamline->IsDoc() && g_CSeamline->Is2Doc())
      g_CSeamline->ShowOboznWindow2D(objLight_, scale_, scaleOld_);
    else
      g_CSeamline->ShowOboznWindow3D(objLight_, scale_, scaleOld_);
  }
  grabMouse();
}

void QDialogEditLsM::mousePressEvent(QMouseEvent* event) {
  // Being minimized is the sign that a press ends the showing; in the normal state the press is an
  // ordinary one for the base class.
  if (!isMinimized()) {
    QDialogBase::mousePressEvent(event);
    return;
  }
  // Without the release, all mouse input would keep going to the dialog and its child widgets
  // could not be clicked.
  releaseMouse();
  showNormal();
  EnableButtonLsM();
}

// ---------------------------------------------------------------- table navigation

bool QDialogEditLsM::eventFilter(QObject* watched, QEvent* event) {
  QTableWidget* table = ui ? ui->tableWidget : nullptr;
  const bool ours = table && (watched == table || watched == table->viewport() ||
                              watched == table->horizontalScrollBar() || watched == table->verticalScrollBar());
  // An empty table is left to the base class, which also guarantees NavigateByKey at least one
  // row.
  if (!ours || table->rowCount() == 0) return QDialogBase::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      // The filter runs before the table sees the event, so this selects the cell that was current
      // before the click. The event is not consumed and still reaches the table afterwards.
      OnSelectItemTW(table->currentRow(), table->currentColumn());
      break;
    case QEvent::KeyPress:
      // Keys are taken only from the table itself, not from its viewport or scroll bars, and only
      // a key handled here is withheld from Qt.
      if (watched == table && NavigateByKey(static_cast<QKeyEvent*>(event)->key())) return true;
      break;
    default: break;
  }
  return QDialogBase::eventFilter(watched, event);
}

// True when the key was handled here and goes no further.
bool QDialogEditLsM::NavigateByKey(int key) {
  QTableWidget* table = ui->tableWidget;
  // Gives the keys a starting point when nothing is current; row 0 exists because the caller has
  // turned away an empty table.
  if (table->currentRow() < 0) table->setCurrentCell(0, slNumColumn);
  const int r = table->currentRow();
  const int c = table->currentColumn();
  const int n = table->rowCount();
  const ParamObozLsM* record = RecordOf(r);
  // The stop next to the material column depends on the method: mass for method 3, length for the
  // others and for a row without a record. Left and Right jump between this stop and the material
  // column, passing over whatever lies between.
  const int lengthOrMass = record && record->iMassMethod == 3 ? slSeamMassColumn : slLwObjColumn;
  // Used by the page keys, which fall back to the number column when the current cell has no item.
  const int column = table->currentItem() ? c : slNumColumn;
  switch (key) {
    case Qt::Key_Home:
      // Scrolls to the number column first so that the start of the row comes into view, although
      // the selection goes to the section column.
      if (QTableWidgetItem* first = table->item(r, slNumColumn)) table->scrollToItem(first);
      OnSelectItemTW(r, slSectionColumn);
      return true;
    case Qt::Key_End: OnSelectItemTW(r, slCommentColumn); return true;
    case Qt::Key_Left:
      // The section column is the left end for the arrow keys: the key is swallowed so that the
      // selection cannot move further left. The comment column is the right end in the same way.
      if (c == slSectionColumn) return true;
      if (c != slMaterialColumn) return false;
      table->setCurrentCell(r, lengthOrMass);
      return true;
    case Qt::Key_Right:
      if (c == slCommentColumn) return true;
      if (c != lengthOrMass) return false;
      table->setCurrentCell(r, slMaterialColumn);
      return true;
    // The row is clamped at both ends: Up in row 0 stays at 0, and with 5 rows Down in row 4 gives
    // min(5, 4) = 4. The cell is selected again even when it does not change.
    case Qt::Key_Up: OnSelectItemTW(std::max(r - 1, 0), c); return true;
    case Qt::Key_Down: OnSelectItemTW(std::min(r + 1, n - 1), c); return true;
    // The page keys go straight to the first or last row, not one screenful at a time.
    case Qt::Key_PageUp:
      OnSelectItemTW(0, column);
      table->scrollToTop();
      return true;
    case Qt::Key_PageDown:
      OnSelectItemTW(n - 1, column);
      table->scrollToBottom();
      return true;
    default: return false;
  }
}
