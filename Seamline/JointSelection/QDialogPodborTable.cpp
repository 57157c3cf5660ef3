// The joint selection dialog's material list, value edits and variable table: the table rebuilt
// after a change of standard, type or method, the chosen row's values recomputed, the joint-type
// parameter record chosen, the current cell moved by mouse and keys, and value edits started.
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>

#include "CSeamline.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogPodbor.h"
#include "QDialogPodborTexts.h"
#include "SLHelpers.h"
#include "TextSizeDelegate.h"
#include "ui_QDialogPodbor.h"

namespace {

// The shown text may be cut, so the full text is kept under a role of its own. The record's index
// already occupies Qt::UserRole, where addItem puts its data.
constexpr int kMaterialTextRole = Qt::UserRole + 1;
constexpr int kMaterialTextLength = 40;

// The asterisk counts only on the stored side: a record with "*" fits every wanted text, while a
// wanted "*" fits only a record that holds the same.
bool MatchesOrAny(const wchar_t* stored, const std::wstring& wanted) {
  return wanted == stored || std::wstring(stored) == L"*";
}

}  // namespace

// ---------------------------------------------------------------- material

// The materials listed for the type and method ("*" stands for any); shown only when there are some.
void QDialogPodbor::UpdateMaterial() {
  if (!m_bInitDialog) m_textTemp.InitDop(true);
  ui->materialCBox->clear();
  if (m_stStandart.material != 0) {
    std::wstring method = m_textTemp.m_sSposob;
    // The working copy may hold no method yet; the current row of the method list then stands in
    // for it.
    if (method.empty() && ui->sposobList->currentItem()) method = ui->sposobList->currentItem()->text().toStdWString();
    for (const stDBCommMaterialParts& row : arrMaterial_) {
      if (!MatchesOrAny(row.tip, m_textTemp.m_sTip) || !MatchesOrAny(row.sposob, method)) continue;
      const QString full = QString::fromWCharArray(row.comm);
      // A text of 45 characters is shown as its first 40 and three dots; one of exactly 40 is
      // shown whole.
      const QString shown = full.size() > kMaterialTextLength ? full.left(kMaterialTextLength) + "..." : full;
      ui->materialCBox->addItem(shown, row.index);
      ui->materialCBox->setItemData(ui->materialCBox->count() - 1, full, kMaterialTextRole);
    }
    if (ui->materialCBox->count() > 0) ui->materialCBox->setCurrentIndex(m_textTemp.m_iIndexMaterial);
  }
  const bool shown = m_stStandart.material != 0 && ui->materialCBox->count() > 0;
  ui->materialCBox->setVisible(shown);
  ui->materialLabel->setVisible(shown);
}

// A picked material is kept in the working copy: its position in the list and its full text.
void QDialogPodbor::OnSelectMaterial(int index) {
  if (index < 0 || index >= ui->materialCBox->count()) return;
  m_textTemp.m_iIndexMaterial = index;
  m_textTemp.m_sMaterial = ui->materialCBox->itemData(index, kMaterialTextRole).toString().toStdWString();
}

// ---------------------------------------------------------------- the table

int QDialogPodbor::RowCount() const {
  // The first column's list gives the row count for the whole table; without columns or without
  // that list the table has no rows.
  if (arrColumn_.empty() || !arrColumn_.front().pArrItem) return 0;
  return static_cast<int>(arrColumn_.front().pArrItem->size());
}

// A row belongs to the chosen method when its "sposob" cell is empty, is "*" or equals the method.
// Where the standard has no methods, or the row has no such cell, it counts as belonging. The row
// number itself is not checked against the range, so callers have to do that.
bool QDialogPodbor::IsRowOfMethod(int row) const {
  if (m_stStandart.sposob == 0) return true;
  const int column = GetIndexColumn("sposob");
  const stDataColumn* cells = Cells(column, row);
  if (!cells) return true;
  const QString method = cells->qData[0].trimmed();
  return method.isEmpty() || method == "*" || method == QString::fromStdWString(m_textTemp.m_sSposob);
}

// Searches from the given row, that row included, in the direction of step, which must be 1 or -1.
// A start outside the table gives -1 at once, so callers may pass r + 1 or RowCount() - 1
// unchecked.
int QDialogPodbor::RowOfMethodFrom(int row, int step) const {
  for (int r = row; r >= 0 && r < RowCount(); r += step)
    if (IsRowOfMethod(r)) return r;
  return -1;
}

int QDialogPodbor::FirstRowOfMethod() const { return RowOfMethodFrom(0, 1); }

// The row to start on: during the initial fill the stored row when it is one of the method (a
// designation stored with another method's row takes the method's first row), else the first.
int QDialogPodbor::StartRow() const {
  const int stored = m_textTemp.m_iSelectStr;
  // The stored row can lie outside the table that was just loaded; UpdateParamData tests the
  // result before using it.
  return m_bInitDialog && IsRowOfMethod(stored) ? stored : FirstRowOfMethod();
}

// Rebuilds the table from the columns that UpdateParamZagolovok loads, then selects a start row
// and computes its values. The headers are first written without values, so they show "?" until
// UpdateZnachParam fills them in.
void QDialogPodbor::UpdateParamData() {
  if (!UpdateParamZagolovok()) {
    UpdateSvzInfo(false, true);
    return;
  }
  QTableWidget* table = ui->tableWidget;
  table->setColumnCount(static_cast<int>(arrColumn_.size()));
  // Sized to the contents once the rows are in, not again for every cell.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int j = 0; j < static_cast<int>(arrColumn_.size()); ++j) {
    auto* header = new QTableWidgetItem(GetStrColumn(j));
    header->setFont(fontZag_);
    header->setTextAlignment(Qt::AlignCenter);
    table->setHorizontalHeaderItem(j, header);
    // Columns with iCeck 0 are hidden but keep their place, so a table column number is also an
    // index into arrColumn_.
    table->setColumnHidden(j, arrColumn_[static_cast<size_t>(j)].iCeck == 0);
    SetStateDopStaticEdit(static_cast<unsigned long>(j));
  }
  table->setRowCount(RowCount());
  // Rows of other welding methods are hidden: their sizes never reach this method's designation.
  for (int row = 0; row < RowCount(); ++row) {
    AddRowTable(row);
    // Hidden and not left out, so that the table's row numbers stay equal to the row indexes of
    // the column data.
    table->setRowHidden(row, !IsRowOfMethod(row));
  }
  ApplyHeaderResizeMode();
  const int row = StartRow();
  SetTextComment(-1);
  // The start row is -1 when no row fits the method, and a stored row may exceed the new row
  // count. Both end here, before anything is selected.
  if (row < 0 || row >= RowCount()) {
    // No row to work on: nothing is selected and the value edits stay empty.
    UpdateSvzInfo(false, true);
    UpdateViewProsmotrObozn();
    UpdateFileView();
    return;
  }
  SelectTableRow(row, -1);
  UpdateZnachParam(row, -1, true);
}

void QDialogPodbor::ApplyHeaderResizeMode() {
  QHeaderView* header = ui->tableWidget->horizontalHeader();
  header->setMinimumSectionSize(50);
  header->setMaximumSectionSize(200);
  header->setDefaultSectionSize(80);
  QHeaderView::ResizeMode mode = QHeaderView::ResizeToContents;
  const CSeamline* lib = g_CSeamline;
  // The first flag that is set wins: with both 0x10000 and 0x20000 set, the columns are
  // Interactive. Without the library object or any of the flags they are sized to their contents.
  if (lib && lib->IsParInterfase(0x10000, 1)) {
    mode = QHeaderView::Interactive;
  } else if (lib && lib->IsParInterfase(0x20000, 1)) {
    mode = QHeaderView::Stretch;
  } else if (lib && lib->IsParInterfase(0x40000, 1)) {
    mode = QHeaderView::Fixed;
  }
  header->setSectionResizeMode(mode);
}

// Drops the old columns, table and edits first, whatever the outcome, then loads the variables of
// the chosen type. True means that arrColumn_ holds at least three columns; after false it is
// empty and the caller must not build a table.
bool QDialogPodbor::UpdateParamZagolovok() {
  ClearParamColumn();
  ClearTableWidget(ui->tableWidget, true);
  if (sizes_) sizes_->Forget();
  ClearDopStaticEdit();
  const bool typeChosen = !m_textTemp.m_sTip.empty();
  const bool methodChosen = !m_textTemp.m_sSposob.empty();
  // Half a choice: a method without a type, or a type without a method in a standard that has
  // methods. The views are refreshed here, since no row will be computed to do it.
  if ((!typeChosen && methodChosen) || (typeChosen && !methodChosen && m_stStandart.sposob != 0)) {
    UpdateViewProsmotrObozn();
    UpdateFileView();
    return false;
  }
  // Without a joint type there are no variables to describe.
  if (!typeChosen) return false;
  std::vector<stDBOpisPeremen> descriptions;
  LoadDataBase(slBDStandartOpisPerem, &descriptions, ToUtf8(m_textTemp.m_sStandart), ToUtf8(m_textTemp.m_sTip), true,
               "");
  CreateDataColumnTable(descriptions);
  // Fewer than three columns do not make a usable table. They are cleared before the message, so
  // RowCount() is already 0 while it is shown.
  if (arrColumn_.size() < 3) {
    ClearParamColumn();
    LibMessage(30550, vtapi::vtMessageWarning, false);
    return false;
  }
  return true;
}

// Builds the two-line header: the name, or a loaded text for kind 6, above the current value, with
// "?" while there is none.
QString QDialogPodbor::GetStrColumn(int column) {
  const ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
  QString name = record.type == 6 ? QLoadStr(32310) : record.qImePerem;
  // The link mark goes on relations 1 to 5 only. When m_iSvzR_O is 0 each of them gets the dash;
  // otherwise relation 1 alone gets the plus and 2 to 5 stay unmarked.
  if ((pDBWeld_ || !bSetParam_) && record.type != 6 && record.relation >= 1 && record.relation <= 5) {
    if (m_iSvzR_O == 0) {
      name += QString::fromWCharArray(L" (\u2013)");
    } else if (record.relation == 1) {
      name += " (+)";
    }
  }
  return QString("%1\n%2").arg(name, record.qStrData.isEmpty() ? QString("?") : record.qStrData);
}

void QDialogPodbor::AddRowTable(int row) {
  QTableWidget* table = ui->tableWidget;
  for (int column = 0; column < static_cast<int>(arrColumn_.size()); ++column) {
    const ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
    if (!record.pArrItem || record.pArrItem->empty()) continue;
    auto* item = new QTableWidgetItem(GetStrItem(column, row));
    item->setTextAlignment(Qt::AlignCenter);
    if (record.edit == 0) {
      // Without the editable flag Qt opens no editor in the cell, yet it can still be selected, so
      // the whole row can be highlighted. The grey ground marks it as read-only.
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      item->setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    }
    table->setItem(row, column, item);
  }
}

// ---------------------------------------------------------------- value edits and comment

void QDialogPodbor::ClearDopStaticEdit() {
  for (auto [label, edit] : {std::pair{ui->sLabel, ui->sEdit}, std::pair{ui->s1Label, ui->s1Edit},
                             std::pair{ui->L1Label, ui->L1Edit}, std::pair{ui->L2Label, ui->L2Edit}}) {
    edit->clear();
    edit->setVisible(true);
    label->setVisible(true);
  }
  for (auto [label, edit] : {std::pair{ui->eLabel, ui->eEdit}, std::pair{ui->e1Label, ui->e1Edit},
                             std::pair{ui->kLabel, ui->kEdit}, std::pair{ui->k1Label, ui->k1Edit}}) {
    edit->setVisible(false);
    label->setVisible(false);
  }
}

// Columns are matched to edits by the label's text, so the labels of the form must read exactly
// like the variable names. A column without such a label changes nothing.
void QDialogPodbor::SetStateDopStaticEdit(unsigned long index) {
  const ParamColumnData& record = arrColumn_[index];
  for (auto [label, edit] : {std::pair{ui->eLabel, ui->eEdit}, std::pair{ui->e1Label, ui->e1Edit},
                             std::pair{ui->kLabel, ui->kEdit}, std::pair{ui->k1Label, ui->k1Edit}}) {
    if (record.qImePerem != label->text()) continue;
    label->setVisible(true);
    edit->setVisible(true);
    edit->setEnabled(record.edit != 0);
    return;
  }
}

// Any column outside the table, -1 included, shows the general hint, disables the comment button
// and resets iColumnComm_.
void QDialogPodbor::SetTextComment(int column) {
  const bool shown = column >= 0 && column < static_cast<int>(arrColumn_.size());
  ui->infoLabel->setText(shown ? arrColumn_[static_cast<size_t>(column)].qComment : QLoadStr(32311));
  ui->commButton->setEnabled(shown);
  iColumnComm_ = shown ? column : -1;
}

// ---------------------------------------------------------------- the chosen row's values

void QDialogPodbor::UpdateZnachParam(int row, int column, bool bInit) {
  if (row < 0 || row >= RowCount()) return;
  if (bInit) {
    m_textTemp.m_iSelectStr = row;
    // A negative column means the whole row, so the first cell is used for scrolling.
    if (QTableWidgetItem* item = ui->tableWidget->item(row, std::max(column, 0))) ui->tableWidget->scrollToItem(item);
  }
  const int first = column < 0 ? 0 : column;
  const int last = column < 0 ? static_cast<int>(arrColumn_.size()) - 1 : column;
  for (int c = first; c <= last && c < static_cast<int>(arrColumn_.size()); ++c) {
    ParamColumnData& record = arrColumn_[static_cast<size_t>(c)];
    record.qStrData.clear();
    const stDataColumn* cells = Cells(c, row);
    const QString cell0 = cells ? cells->qData[0] : QString();
    bool refreshHeader = true;
    switch (record.type) {
      case 0:
      case 1:
        if (!IsNoDataParam(c, row)) UpdateRangeValue(row, record, bInit, record.type == 1);
        break;
      case 2:
        SetItemData(c, CalculateParam(c, cell0));
        break;
      case 3:
        if (bInit) {
          // A cell without data counts as 0 in calculations, while the text shows the size with
          // its tolerance.
          record.dData = IsNoDataCell(c, row) ? 0 : StringToDouble(cell0);
          record.qStrData = cells ? GetStrDoubleDopusk(*cells) : QString();
        } else {
          refreshHeader = false;
        }
        break;
      case 4:
        if (bInit) {
          record.qStrData = cell0;
          bool ok = false;
          const int value = cell0.trimmed().toInt(&ok);
          // A cell that is not a whole number gives 0: "2" is kept as 2, "2a" becomes 0.
          m_textTemp.m_iDopDetal = ok ? value : 0;
          record.dData = m_textTemp.m_iDopDetal;
        }
        refreshHeader = false;
        break;
      case 5:
        if (bInit) {
          record.qStrData = cell0;
          m_textTemp.m_sImeFrw = cell0.toStdWString();
        } else {
          refreshHeader = false;
        }
        break;
      case 6: {
        const double value = CalculateParam(c, cell0);
        record.dData = value;
        record.qStrData = QLoadStr(IsSkos(value) ? 30554 : 30553);
        // The computed value goes into the cell itself as well; a negative result means there is
        // none and is shown as a dash.
        if (QTableWidgetItem* item = ui->tableWidget->item(row, c))
          item->setText(value < 0 ? podbor::NoValueText() : DoubleToFormatString(value));
        break;
      }
      default:
        break;
    }
    if (!refreshHeader) continue;
    if (record.iCeck != 0) {
      if (QTableWidgetItem* header = ui->tableWidget->horizontalHeaderItem(c)) header->setText(GetStrColumn(c));
    }
    if (!record.qStrData.isEmpty()) SetTextDopStaticEdit(c);
  }
  // The link information and both views are refreshed once, after the whole loop, and not for
  // every column.
  UpdateSvzInfo(false, true);
  UpdateViewProsmotrObozn();
  UpdateFileView();
}

// A number with a range (kind 0) or a formula range (kind 1): kept in the row's range, or taken
// from the caller's designation or its links while the dialog restores a stored choice.
void QDialogPodbor::UpdateRangeValue(int row, ParamColumnData& record, bool bInit, bool formulaRange) {
  // The index is the distance from the start of arrColumn_, so record must be a reference to an
  // element of that array and not a copy.
  const int c = static_cast<int>(&record - arrColumn_.data());
  const stDataColumn& cells = *Cells(c, row);
  double d = record.dData;
  SetParamColumnDefF(row, c, d);
  // The sources are tried in this order: the caller's designation, the links, the formula range,
  // the row's own range. The first two count only while the dialog restores a stored choice; a
  // later change of row goes straight to the ranges.
  const bool restoring = bInit && m_bInitDialog;
  const bool stored = bSetParam_ && pTextStd_ && !pTextStd_->m_arrVar.empty();
  // Relations 6 to 9 are linked by any nonzero m_iTypeSvz, relation 1 only when its lowest bit is
  // set: with the value 2 relation 1 is not linked, with 3 it is.
  const bool linked = (m_textTemp.m_iTypeSvz != 0 && record.relation >= 6 && record.relation <= 9) ||
                      (record.relation == 1 && (m_textTemp.m_iTypeSvz & 1) != 0);
  if (restoring && stored) {
    d = SetZnachParam(record.qImePerem.toStdWString(), d);
  } else if (restoring && linked) {
    d = GetZnParamSvz(record.relation, record.qImePerem, record.dData);
  } else if (formulaRange) {
    SetParamColumnDefF(row, c, d);
  } else if (bInit) {
    // Cells 1 and 2 hold the limits and cell 3 the default. With limits 4 and 10 a value of 6
    // stays and 12 is replaced by the default; both limits count as inside. A range with both
    // limits blank contains nothing, so the default is taken.
    const bool emptyRange = cells.qData[1].trimmed().isEmpty() && cells.qData[2].trimmed().isEmpty();
    const bool inRange = !emptyRange && record.dData >= StringToDouble(cells.qData[1]) &&
                         record.dData <= StringToDouble(cells.qData[2]);
    const bool length = record.qImePerem == "L1" || record.qImePerem == "L2";
    if (!inRange) {
      // L1 and L2 take the row's default only when parameter 0x1000 is set and the row has a
      // range; otherwise their default comes from the library settings.
      if (!length || (g_CSeamline && g_CSeamline->IsParCom(0x1000) && !emptyRange)) {
        d = StringToDouble(cells.qData[3]);
      } else {
        // Thin or thick by the method's thickest row.
        const int s = GetIndexColumn("s");
        const stDataColumn* last = Cells(s, RowOfMethodFrom(RowCount() - 1, -1));
        // The method's last row is read as the thickest, so the rows have to be stored by rising
        // thickness. An upper limit of 10 still counts as thin and gives dDefL1L2Smin, 12 gives
        // dDefL1L2Smax; without such a cell the joint counts as thin.
        const bool thin = !last || StringToDouble(last->qData[2]) <= 10;
        const ParamLibCommand& settings = g_CSeamline->GetParLib();
        d = thin ? settings.dDefL1L2Smin : settings.dDefL1L2Smax;
      }
    }
  }
  SetItemData(c, d);
  if (formulaRange) {
    QString text;
    SetStrParamFormatMinMax(text, row, c, true);
  }
}

// ---------------------------------------------------------------- the joint-type parameter record

void QDialogPodbor::UpdateParamAndIsp() {
  const int i = GetIndexParamRazmerHov();
  if (i < 0) {
    // Listing by method, lists left without a type say so: the filter leaves the method none.
    const bool methodWithoutType = m_textTemp.m_bTipSposob && !m_textTemp.m_sSposob.empty();
    if (!m_textTemp.m_sTip.empty() || methodWithoutType) MessageNoParamRecord();
    m_iSelParam = -1;
    return;
  }
  const int previous = m_iSelParam;
  const int count = static_cast<int>(m_arrParTip.size());
  // Reports the failure and puts the previous index back; m_lTypeParam keeps its value, since the
  // assignment at the end is not reached.
  const auto undetermined = [&]() {
    MessageNoParamRecord();
    m_iSelParam = previous;
  };
  m_iSelParam = i;
  if (m_bInitDialog) {
    const int32_t stored = m_textTemp.m_lTypeParam;
    // A stored 0 or -1 names no record, so the one found stands. Otherwise the stored number has
    // to be that of record i or i + 1: with 7 stored and records 5 and 7, the second is taken;
    // with 5 and 9 the choice is undetermined.
    if (stored != 0 && stored != -1 && m_arrParTip[static_cast<size_t>(i)].lParam != stored) {
      if (i + 1 >= count || m_arrParTip[static_cast<size_t>(i) + 1].lParam != stored) return undetermined();
      m_iSelParam = i + 1;
    }
  } else if (m_arrParTip[static_cast<size_t>(i)].lIsp > 0) {
    const int fragment = GetIndexColumn(QLoadStr(podbor::kFragmentColumnName));
    const QString text = fragment >= 0 ? arrColumn_[static_cast<size_t>(fragment)].qStrData : QString();
    // The character after the first dash selects the record: "a-1" keeps the first, "a-2" and
    // "a-k" take the next. Text without a dash, or no fragment column at all, leaves the choice
    // undetermined; a dash at the very end keeps the first.
    const qsizetype dash = text.indexOf('-');
    if (dash < 0) return undetermined();
    const QChar execution = dash + 1 < text.size() ? text[dash + 1] : QChar();
    if (execution == 'k' || execution == '2') {
      // The next record must exist and have a nonzero lIsp itself; otherwise it is not the second
      // of a pair.
      if (i + 1 >= count || m_arrParTip[static_cast<size_t>(i) + 1].lIsp == 0) return undetermined();
      m_iSelParam = i + 1;
    }
  }
  m_textTemp.m_lTypeParam = m_arrParTip[static_cast<size_t>(m_iSelParam)].lParam;
}

void QDialogPodbor::MessageNoParamRecord() {
  if (m_textTemp.m_bTipSposob) {
    MessageNoTipOfSposob(iFiltrTip_, m_textTemp.m_sSposob);
    return;
  }
  LibMessageOncePerCommand(LoadStr(30011) + LoadStr(30015) + L"QDialogPodbor::UpdateParamAndIsp\"", vtapi::vtMessageWarning);
}

// ---------------------------------------------------------------- columns and rows

int QDialogPodbor::GetIndexColumn(const QString& qImePerem) const {
  for (size_t i = 0; i < arrColumn_.size(); ++i)
    if (arrColumn_[i].qImePerem == qImePerem) return static_cast<int>(i);
  return -1;
}

// Testing the first cell is enough, because SelectTableRow selects every cell of the row.
int QDialogPodbor::GetSelectRow() {
  for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
    const QTableWidgetItem* first = ui->tableWidget->item(row, 0);
    if (first && first->isSelected()) return row;
  }
  return -1;
}

// After a click on a read-only column no cell is current, though the row is still selected, so the
// selection is the second source. The result is -1 when there is neither.
int QDialogPodbor::GetWorkRow() {
  const int current = ui->tableWidget->currentRow();
  return current >= 0 ? current : GetSelectRow();
}

// Each column owns its row list; the list goes once, with the column.
void QDialogPodbor::ClearParamColumn() {
  for (ParamColumnData& column : arrColumn_) {
    delete column.pArrItem;
    column.pArrItem = nullptr;
  }
  arrColumn_.clear();
  rowDefaults_.clear();
  // Forgets the last handled cell; otherwise a press on the same position in the rebuilt table
  // would pass for no movement.
  mouseRow_ = mouseColumn_ = -1;
}

// Editable means both shown and open to edits. Home, End, Left and Right stop only at such
// columns.
bool QDialogPodbor::IsEditableColumn(int column) const {
  if (column < 0 || column >= static_cast<int>(arrColumn_.size())) return false;
  const ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
  return record.iCeck != 0 && record.edit != 0;
}

// Looks from the left end for Home and from the right end for End; with five columns the search
// for End begins at column 4. Gives -1 when no column can be edited.
int QDialogPodbor::GetColumnStartEndRow(bool bStart) const {
  const int count = static_cast<int>(arrColumn_.size());
  for (int i = 0; i < count; ++i) {
    const int column = bStart ? i : count - 1 - i;
    if (IsEditableColumn(column)) return column;
  }
  return -1;
}

// Returns the column it was given when there is no editable one further on, so the keys stop at
// the ends and do not wrap round.
int QDialogPodbor::GetColumnLeftRigthRow(int column, bool left) const {
  const int step = left ? -1 : 1;
  for (int c = column + step; c >= 0 && c < static_cast<int>(arrColumn_.size()); c += step)
    if (IsEditableColumn(c)) return c;
  return column;
}

// ---------------------------------------------------------------- table events

void QDialogPodbor::SelectTableRow(int row, int column) {
  QTableWidget* table = ui->tableWidget;
  table->clearSelection();
  QItemSelectionModel* selection = table->selectionModel();
  const bool cellExists = table->item(row, column >= 0 ? column : 0) != nullptr;
  const int current = cellExists && IsEditableColumn(column) ? column : -1;
  // With column -1 the model index is invalid, so no cell is current and GetWorkRow falls back to
  // the selected row. NoUpdate keeps this call from touching the selection, which the loop below
  // builds.
  selection->setCurrentIndex(table->model()->index(row, current), QItemSelectionModel::NoUpdate);
  for (int c = 0; c < table->columnCount(); ++c)
    if (QTableWidgetItem* item = table->item(row, c)) item->setSelected(true);
}

void QDialogPodbor::OnSelectItemTW(int row, int column) {
  // Hidden rows of other welding methods are refused here too, so their values cannot become the
  // chosen ones by way of a mouse or key event.
  if (row < 0 || !IsRowOfMethod(row)) return;
  SelectTableRow(row, column);
  SetTextComment(column);
  mouseRow_ = row;
  mouseColumn_ = column;
  UpdateZnachParam(row, -1, true);
}

// A column chosen without a row applies to the row being worked on; with no such row the -1 is
// refused by OnSelectItemTW.
void QDialogPodbor::OnSelectColumnTW(int column) { OnSelectItemTW(GetWorkRow(), column); }

void QDialogPodbor::OnEditItemTW(int row, int column) {
  QTableWidget* table = ui->tableWidget;
  QTableWidgetItem* item = table->item(row, column);
  if (!item || column < 0 || column >= static_cast<int>(arrColumn_.size()) ||
      arrColumn_[static_cast<size_t>(column)].edit == 0) {
    OnSelectItemTW(row, column);
    return;
  }
  // Scrolling has to come before the position is taken, or the rectangle would be that of the
  // cell's old place.
  table->scrollToItem(item);
  const QPoint corner = table->mapToGlobal(table->visualItemRect(item).topLeft());
  // The item's rectangle is relative to the viewport, which lies below the header. Adding the
  // header's and the row's height puts the editor just under the cell.
  SetParamItem(corner + QPoint(0, table->rowHeight(row) + table->horizontalHeader()->height()), row, column, nullptr);
}

void QDialogPodbor::OnEditDopParam(const QString& qParam, QLineEdit* pLineEdit) {
  const int column = GetIndexColumn(qParam);
  const int row = GetWorkRow();
  // Column 0 is refused together with the -1 of a variable the table does not have.
  if (column < 1 || row < 0 || arrColumn_[static_cast<size_t>(column)].edit == 0) return;
  // The edit's geometry is relative to its parent, and the point is mapped from ui->frame, so the
  // value edits have to stay direct children of that frame.
  const QPoint below(pLineEdit->x(), pLineEdit->geometry().bottom() + 2);
  SetParamItem(ui->frame->mapToGlobal(below), row, column, pLineEdit);
}

// Presses and wheel turns over the table bring the work row up to date, navigation keys are taken
// over, and a double click on a value edit starts editing its variable. Everything but a handled
// key is passed on to the base class.
bool QDialogPodbor::eventFilter(QObject* obj, QEvent* event) {
  QTableWidget* table = ui ? ui->tableWidget : nullptr;
  if (!table) return QDialogBaseWeld::eventFilter(obj, event);
  const bool ofTable = obj == table || obj == table->viewport() || obj == table->horizontalScrollBar() ||
                       obj == table->verticalScrollBar();
  const QEvent::Type type = event->type();
  if (ofTable && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel)) {
    // Recomputed only when the current cell moved since the last recomputation.
    const int row = GetWorkRow();
    // The filter runs before the table handles the event, so these are the row and column that
    // were current before the press.
    const int column = table->currentColumn();
    if (row >= 0 && (row != mouseRow_ || column != mouseColumn_)) OnSelectItemTW(row, column);
  } else if (obj == table && type == QEvent::KeyPress) {
    if (FilterTableKey(static_cast<QKeyEvent*>(event))) return true;
  } else if (type == QEvent::MouseButtonDblClick) {
    const std::pair<QLineEdit*, const char*> edits[] = {
        {ui->sEdit, "s"}, {ui->s1Edit, "s1"}, {ui->eEdit, "e"}, {ui->e1Edit, "e1"},
        {ui->kEdit, "k"}, {ui->k1Edit, "k1"}, {ui->L1Edit, "L1"}, {ui->L2Edit, "L2"}};
    for (const auto& [edit, name] : edits)
      if (obj == edit) OnEditDopParam(QString::fromLatin1(name), edit);
  }
  return QDialogBaseWeld::eventFilter(obj, event);
}

bool QDialogPodbor::FilterTableKey(QKeyEvent* event) {
  QTableWidget* table = ui->tableWidget;
  const int key = event->key();
  const bool handled = key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right ||
                       key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
  if (!handled) return false;
  // Without a work row the keys start from the method's first row, or from row 0 when no row fits
  // the method.
  if (GetWorkRow() < 0) table->setCurrentCell(std::max(FirstRowOfMethod(), 0), 0);
  const int r = GetWorkRow();
  const int c = table->currentColumn();
  // The rows of the method only: Up and Down step over the hidden ones and stop at the ends.
  const auto step = [this, r](int direction) {
    const int next = RowOfMethodFrom(r + direction, direction);
    return next < 0 ? r : next;
  };
  // The current cell is moved without changing the selection; OnSelectItemTW then selects the row
  // again and recomputes its values.
  const auto moveTo = [this, table, r](int column) {
    table->selectionModel()->setCurrentIndex(table->model()->index(r, column), QItemSelectionModel::NoUpdate);
    OnSelectItemTW(r, column);
  };
  switch (key) {
    case Qt::Key_Home: moveTo(GetColumnStartEndRow(true)); break;
    case Qt::Key_End: moveTo(GetColumnStartEndRow(false)); break;
    case Qt::Key_Left: moveTo(GetColumnLeftRigthRow(c, true)); break;
    case Qt::Key_Right: moveTo(GetColumnLeftRigthRow(c, false)); break;
    case Qt::Key_Up: OnSelectItemTW(step(-1), c); break;
    case Qt::Key_Down: OnSelectItemTW(step(1), c); break;
    case Qt::Key_PageUp:
      OnSelectItemTW(FirstRowOfMethod(), c);
      // Has to follow the selection, which scrolls only as far as the chosen row's cell needs.
      table->scrollToTop();
      break;
    case Qt::Key_PageDown:
      OnSelectItemTW(RowOfMethodFrom(RowCount() - 1, -1), c);
      table->scrollToBottom();
      break;
    default: break;
  }
  // Tells eventFilter to stop the key here, so the table does not move the current cell a second
  // time.
  return true;
}
