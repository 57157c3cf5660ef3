/*
 * Shows seam lengths and masses in a table over records that belong to the command, and the
 * records, not the cells, hold the values. Most values come as a current one and a pending one,
 * shown as "current (pending)" until the pending one is taken or dropped. InitValues filters,
 * sorts and fills; a hidden cell in each table row then leads back to its record through RecordOf.
 * Selecting a cell highlights the record's object and decides which buttons work. Closing the
 * dialog discards whatever is still pending.
 */
#include "QDialogEditLsM.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QHeaderView>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "QDialogMassMaterial.h"
#include "SLHelpers.h"
#include "SLNumberText.h"
#include "TextSizeDelegate.h"
#include "Tables/CCalculeWeldLenMass.h"
#include "ui_QDialogEditLsM.h"

namespace editlsm {

constexpr int kDialogId = 1638;
// Values no further apart than this count as equal, so a pending 2.500005 against a current 2.5 is
// dropped as no change.
constexpr double kSameValue = 1e-5;
constexpr int32_t kManualSumsOption = 0x80000;
const wchar_t* const kSizeFile = L"QDialogEditLsM.cfg";
const QString kDash = QStringLiteral("—");
const QBrush kReadOnlyBrush{QColor(Qt::lightGray), Qt::SolidPattern};
constexpr Qt::ItemFlags kReadOnlyFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// Decimals of a value column.
int DecimalsOfColumn(int column) {
  switch (column) {
    case slSeamDensityColumn: return 6;
    case slLwObjColumn: case slLwSeamColumn: case slLwSeamSummColumn: return 2;
    default: return 4;
  }
}

QString Fixed(double value, int column) { return FixedText(value, DecimalsOfColumn(column)); }

// The current and pending value of a numeric column (12 and 13 take the pending sum chosen by the caller).
struct ValuePair {
  double* current;
  double* pending;
};
// The pointers lead into the record itself, so writing through them changes it. Columns outside 6
// to 11 give null pointers, and a caller checks the column before using them.
ValuePair ValuesOf(ParamObozLsM& row, int column) {
  switch (column) {
    case slSectionColumn: return {&row.dSection, &row.dSectionNew};
    case slSeamDensityColumn: return {&row.dSeamDensity, &row.dSeamDensityNew};
    case slMassPerMeterOfSeamColumn: return {&row.dMassPerMeterOfSeam, &row.dMassPerMeterOfSeamNew};
    case slLwObjColumn: return {&row.dLwObj, &row.dLwObjNew};
    case slLwSeamColumn: return {&row.dLwSeam, &row.dLwSeamNew};
    case slSeamMassColumn: return {&row.dSeamMass, &row.dSeamMassNew};
    default: return {nullptr, nullptr};
  }
}

// The static strings keep the returned pointer valid after the call. A later call with method 3
// overwrites them, so the text is copied before the next call.
const wchar_t* MethodText(int method, bool manualSums) {
  static std::wstring manual, manualSumsText;
  switch (method) {
    case 1: return L"M=S*P*Ls";
    case 2: return L"M=Mpm*Ls";
    case 3:
      manual = QLoadStr(32006).toStdWString();
      manualSumsText = QLoadStr(32007).toStdWString();
      return manualSums ? manualSumsText.c_str() : manual.c_str();
    default: return L"";
  }
}

bool IsWeldKind(int32_t kind) { return kind == 0 || kind == 1; }

// The hidden sort column: the seam number in four digits, then the designation of a weld
// designation, or a text after every designation for identical seams and simplified ones.
QString SortKey(const ParamObozLsM& row, const QString& text) {
  // A negative number gives an empty key, which sorts ahead of the rest. Padding makes text order
  // follow number order: "0009" comes before "0010", where "9" would come after "10".
  if (row.iNum < 0) return {};
  return QString::fromStdWString(fmt::format(L"{:04}", row.iNum)) +
         (IsWeldKind(row.iTypeOboz) ? text : QStringLiteral("яяяяяя"));
}

}  // namespace editlsm

using namespace editlsm;

// True only when the reference dialog is accepted; an exception while building or running it
// counts as a cancel.
bool DlgMassPerMeterOfSeamColumn(QWidget* parent, const ParamObozLsM& definingRow, double& dZn) {
  try {
    QDialogMassMaterial dialog(parent, nullptr, dZn, false);
    dialog.InitStandartTipSposob(definingRow.wsStandart, definingRow.wsTip, definingRow.wsSposob, nullptr);
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

// Returns the function by reference, so assigning to the result replaces the reference dialog for
// later calls.
MassPerMetreReference& LengthMassMassPerMetre() {
  static MassPerMetreReference reference = DlgMassPerMeterOfSeamColumn;
  return reference;
}

// For the guard's lifetime the table neither repaints nor measures columns nor hears of single
// cells. Rows have to be added before it is made, because with the model's signals blocked the
// view would not learn of them.
LengthMassBulkUpdate::LengthMassBulkUpdate(QTableWidget* table)
    : table_(table), updates_(table->updatesEnabled()), signals_(table->model()->signalsBlocked()) {
  table_->setUpdatesEnabled(false);
  // Columns that size to their contents would be measured again during the fill. The two hidden
  // columns stay out of this and keep their fixed mode.
  for (int column = slNumColumn; column <= slCommentColumn; ++column)
    table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
  table_->model()->blockSignals(true);
}

LengthMassBulkUpdate::~LengthMassBulkUpdate() {
  QAbstractItemModel* model = table_->model();
  model->blockSignals(signals_);
  // One signal over the whole table stands in for the blocked ones and also brings the tooltips up
  // to date. If signals were already blocked when the guard was made, they stay blocked and
  // nothing is sent.
  if (!signals_ && model->rowCount() > 0 && model->columnCount() > 0)
    emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
  // Sizing by contents returns only once the texts are in place, so the widths fit the final
  // texts.
  for (int column = slNumColumn; column <= slCommentColumn; ++column)
    table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  table_->setUpdatesEnabled(updates_);
}

// Filling is a separate step after construction and has to come before exec. When the user leaves
// for one of the two editing commands, its number is in *next on return; otherwise *next is left
// alone.
void RunLengthMassTable(CCalculeWeldLenMass& command, uint32_t* next) {
  QDialogEditLsM dialog(nullptr, &command, next);
  dialog.InitValues();
  dialog.exec();
}

QDialogEditLsM::QDialogEditLsM(QWidget* parent, CCalculeWeldLenMass* pCalcule, uint32_t* puRunEditID)
    : QDialogBase(parent, kDialogId), pCalcule_(pCalcule), puRunEditID_(puRunEditID), ui(new Ui::QDialogEditLsM) {
  ui->setupUi(this);
  ui->retranslateUi(this);
  // Remembered here and given back to the command in reject, so a change made while the dialog is
  // open doesn't outlast it.
  bDensityListBook_ = pCalcule_->IsDensityListBook();
  if (g_CSeamline) g_CSeamline->InitZoomXYScale(xOld_, yOld_, scaleOld_, wsNamePject_, &arrMatrix_);
  // These distances to the right and bottom edges are measured on the form's designed size, so
  // they must be taken before the saved size is applied. With a form 900 wide and the button at
  // 800, wlPB_ is 100, and at a width of 1200 resizeEvent puts the button at 1100.
  const QSize form = size();
  wlPB_ = form.width() - ui->helpButton->x();
  htPB_ = form.height() - ui->helpButton->y();
  htCancel_ = form.height() - ui->cancelButton->y();
  wlTB_ = form.width() - ui->tableWidget->width();
  hbTB_ = form.height() - ui->tableWidget->height();
  LoadSizeDialog(kSizeFile);
  SetupDialog(true, true, QPoint(), QSize(m_stSizeDlg.width, m_stSizeDlg.height));
  InitDialog();
}

QDialogEditLsM::~QDialogEditLsM() {
  releaseMouse();
  // Hands back the zoom, position and window name read in the constructor, unlike ClearHighlight,
  // which passes a scale of -1 and no matrix.
  if (g_CSeamline)
    g_CSeamline->ClearSelectOboznAndShowOldWindow(objLight_, scaleOld_, xOld_, yOld_, wsNamePject_, &arrMatrix_);
  objLight_ = nullptr;
  SaveSizeDialog(kSizeFile);
  delete ctxMenu_;  // holds the scale, set, remove, apply, method and value-list menus
  delete ui;
}

void QDialogEditLsM::InitDialog() {
  // With a 3D document the editing buttons are hidden and the title gets an addition, after which
  // it has to be centred again.
  if (g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is3Doc()) {
    for (QWidget* button : std::initializer_list<QWidget*>{ui->tbSet, ui->tbApply, ui->tbRemove, ui->tbCalcMethod,
                                                           ui->pbEditNum, ui->pbEditSum})
      button->hide();
    setWindowTitle(windowTitle() + QLoadStr(32026));
    SetCenterPosTitle();
  }
  QTableWidget* table = ui->tableWidget;
  QHeaderView* header = table->horizontalHeader();
  header->setSectionsClickable(true);
  // Both columns carry data for the code rather than the user: the first holds the record index
  // that RecordOf needs, the last the sort key.
  for (int column : {int(slSysColumn), int(slSortingColumn)}) {
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    table->setColumnHidden(column, true);
  }
  for (int column = slNumColumn; column <= slCommentColumn; ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // Columns size to their contents: each distinct text of a column is measured once.
  table->setItemDelegate(new TextSizeDelegate(table));
  // The material and the warnings, the last columns, often run past the table's side: their
  // cells' tooltips hold them whole.
  connect(table->model(), &QAbstractItemModel::dataChanged, this,
          [table](const QModelIndex& first, const QModelIndex& last) {
            for (int row = first.row(); row <= last.row(); ++row)
              for (int column : {int(slMaterialColumn), int(slCommentColumn)}) {
                QTableWidgetItem* item = column < first.column() || column > last.column() ? nullptr : table->item(row, column);
                // Setting a tooltip changes the item and raises dataChanged again; comparing first
                // ends that after one extra round.
                if (item && item->toolTip() != item->text()) item->setToolTip(item->text());
              }
          });
  if (QTableWidgetItem* warnings = table->horizontalHeaderItem(slCommentColumn))
    warnings->setToolTip(warnings->text());
  connect(header, &QHeaderView::sectionClicked, this, &QDialogEditLsM::OnSelectColumnTW);
  for (QToolButton* button : {ui->tbRemove, ui->tbApply, ui->tbSet, ui->tbCalcMethod})
    button->setStyleSheet(QStringLiteral(
        "QToolButton{border: 1px solid black; background-color: #E6E6E6;}QToolButton:focus{border: 2px solid #00FFFF;}"));
  for (QObject* watched : std::initializer_list<QObject*>{table, table->viewport(), table->horizontalScrollBar(),
                                                          table->verticalScrollBar()})
    watched->installEventFilter(this);
  SetTextToolTips(table, 30457, 30456,
                  "QTableWidget:focus{border: 2px solid #00FFFF;}QTableWidget::item::focus{border: 1px solid #FF0000;}",
                  false);
  LoadListVariantObozn(ui->cbHovViewMode, pCalcule_->GetIndexTextObozn());
  BuildMenus();

  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogEditLsM::reject);
  connect(ui->pbEditNum, &QPushButton::clicked, this, &QDialogEditLsM::OnEditNum);
  connect(ui->pbEditSum, &QPushButton::clicked, this, &QDialogEditLsM::OnEditSum);
  connect(ui->tbSet, &QToolButton::clicked, this, &QDialogEditLsM::OnSet);
  connect(ui->tbRemove, &QToolButton::clicked, this, &QDialogEditLsM::OnRemove);
  connect(ui->tbApply, &QToolButton::clicked, this, &QDialogEditLsM::OnApply);
  // textActivated comes only from a choice by the user, so setting the box from code doesn't
  // refill the table.
  connect(ui->cbHovViewMode, &QComboBox::textActivated, this, &QDialogEditLsM::OnSelectCB);
  connect(table, &QTableWidget::cellClicked, this, &QDialogEditLsM::OnSelectItemTW);
  connect(table, &QTableWidget::cellDoubleClicked, this, &QDialogEditLsM::OnEditItemTW);
}

// ---------------------------------------------------------------- filling

void QDialogEditLsM::InitValues() {
  QTableWidget* table = ui->tableWidget;
  ClearTableWidget(table, false);
  // With sorting on, a row could move as soon as its sort cell was set, and the cells that follow
  // would land in the wrong row.
  table->setSortingEnabled(false);
  // An empty box reports -1, so the index is clamped to the four text variants before it is used
  // on wsControl.
  const int variant = std::clamp(ui->cbHovViewMode->currentIndex(), 0, 3);
  arrParamLsM& rows = pCalcule_->GetArrParamLsM();
  if (auto* sizes = dynamic_cast<TextSizeDelegate*>(table->itemDelegate())) sizes->Forget();
  // The rows are put in their sorted order at once: the table keeps finding its cells directly,
  // which it no longer does once it has moved them by sorting.
  std::vector<std::pair<QString, size_t>> shown;
  // A record with either sum at -1 or below gets no table row but keeps its place in the array.
  // That is why the record index is stored beside the key.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].dLwSeamSummNew > -1 && rows[i].dMassSummNew > -1)
      shown.emplace_back(SortKey(rows[i], QString::fromWCharArray(rows[i].wsControl[variant])), i);
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Has to precede the bulk guard below, while the view can still hear of the new rows.
  table->setRowCount(static_cast<int>(shown.size()));
  {
    const LengthMassBulkUpdate bulk(table);
    for (size_t tableRow = 0; tableRow < shown.size(); ++tableRow) {
      const ParamObozLsM& row = rows[shown[tableRow].second];
      LoadStrListData(row, QString::fromWCharArray(row.wsControl[variant]), static_cast<int>(tableRow),
                      static_cast<int>(shown[tableRow].second));
    }
  }
  // The way back from record to table row; records that are not shown keep -1.
  tableRowOfRecord_.assign(rows.size(), -1);
  for (int tableRow = 0; tableRow < table->rowCount(); ++tableRow) {
    const int index = GetIndexArrStr(tableRow);
    if (index >= 0) tableRowOfRecord_[index] = tableRow;
  }
  OnSelectItemTW(table->rowCount() > 0 ? 0 : -1, slNumColumn);
  EnableButtonLsM();
}

void QDialogEditLsM::LoadStrListData(const ParamObozLsM& row, const QString& text, int tableRow, int index) {
  QTableWidget* table = ui->tableWidget;
  auto* sys = new QTableWidgetItem(QString::number(row.iTypeOboz));
  // The record index has to be in the table before SetEditItemText runs further down, because that
  // method finds its record through this cell.
  sys->setData(Qt::UserRole, index);
  // A fresh item's background and flags are kept as the look of an editable cell. OnSelectItemTW
  // later compares against these flags to tell editable cells from read-only ones.
  brush_ = sys->background();
  flags_ = sys->flags();
  table->setItem(tableRow, slSysColumn, sys);
  auto readOnly = [&](int column, const QString& value, bool centred) {
    auto* item = new QTableWidgetItem(value);
    if (centred) item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(kReadOnlyFlags);
    item->setBackground(kReadOnlyBrush);
    table->setItem(tableRow, column, item);
  };
  readOnly(slNumColumn, row.iNum > 0 ? QString::number(row.iNum) : QString(), true);
  readOnly(slOboznColumn, text, false);
  // Joins the two texts: "5" and "50" give "5/50" with bZnakHag, "5Z50" with bZnakHagH and "5/Z50"
  // with both. When one is missing, the other is marked instead: "50(H)" or "5(L)".
  QString lh = QString::fromWCharArray(row.wsLhov);
  const QString hag = QString::fromWCharArray(row.wsHag);
  if (!hag.isEmpty()) {
    if (lh.isEmpty()) {
      lh = hag + QStringLiteral("(H)");
    } else {
      if (row.bZnakHag) lh += QStringLiteral("/");
      if (row.bZnakHagH) lh += QStringLiteral("Z");
      lh += hag;
    }
  } else if (!lh.isEmpty()) {
    lh += QStringLiteral("(L)");
  }
  readOnly(slL_LHColumn, lh, true);
  readOnly(slCountColumn, QString::number(row.iCount), true);
  // A total of zero or less falls back to the row's own count. Kinds other than 0 and 1 show a
  // dash.
  readOnly(slCountAllColumn,
           IsWeldKind(row.iTypeOboz) ? QString::number(row.iCountAll > 0 ? row.iCountAll : row.iCount) : kDash, true);
  for (int column = slSectionColumn; column <= slCommentColumn; ++column) SetEditItemText(column, tableRow, false, true);
  table->setItem(tableRow, slSortingColumn, new QTableWidgetItem(SortKey(row, text)));
}

// Builds a cell's text and, on the way, tidies the record: a pending value equal to the current
// one is cleared even when the call is only meant to display. With bSetNew a pending value becomes
// the current one; with bCreate a new item is made instead of changing the existing one.
void QDialogEditLsM::SetEditItemText(int column, int tableRow, bool bSetNew, bool bCreate) {
  ParamObozLsM* record = RecordOf(tableRow);
  if (!record) return;
  ParamObozLsM& row = *record;
  QString text;
  QString pending;
  // With 1.2 current and 1.5 pending, the cell shows both, the second in brackets; with bSetNew,
  // 1.5 becomes current and the pending value returns to 0. A pending value of zero or less is
  // never shown or taken.
  auto settle = [&](double& current, double& pendingValue) {
    if (std::fabs(pendingValue - current) <= kSameValue) {
      pendingValue = 0;
    } else if (pendingValue > 0) {
      if (bSetNew) {
        current = pendingValue;
        pendingValue = 0;
      } else {
        pending = Fixed(pendingValue, column);
      }
    }
    text = Fixed(current, column);
  };
  if (column >= slSectionColumn && column <= slSeamMassColumn) {
    ValuePair values = ValuesOf(row, column);
    settle(*values.current, *values.pending);
  } else if (column == slLwSeamSummColumn || column == slMassSummColumn) {
    if (!IsWeldKind(row.iTypeOboz)) {
      text = kDash;
    } else {
      const bool lengths = column == slLwSeamSummColumn;
      double& calculated = lengths ? row.dLwSeamSummNew : row.dMassSummNew;
      double& manual = lengths ? row.dLwSeamSummManual : row.dMassSummManual;
      double& current = lengths ? row.dLwSeamSumm : row.dMassSumm;
      // Two pending sums exist, one calculated and one typed by hand. Method 3 with the
      // manual-sums option uses the typed one, any other case the calculated one, and the unused
      // one is zeroed so it can't count as a pending change.
      const bool manualSums = row.iMassMethod == 3 && IsManualSums();
      (manualSums ? calculated : manual) = 0;
      settle(current, manualSums ? manual : calculated);
    }
  } else if (column == slMaterialColumn) {
    // The location goes with the material: the two are taken together and dropped together, and
    // only the material is compared.
    if (std::wcscmp(row.wsMaterialNew, row.wsMaterial) == 0) {
      row.wsMaterialNew[0] = 0;
      row.wsLocationNew[0] = 0;
    } else if (row.wsMaterialNew[0] != 0) {
      if (bSetNew) {
        wcscpy_sSL(row.wsMaterial, 256, row.wsMaterialNew);
        wcscpy_sSL(row.wsLocation, 256, row.wsLocationNew);
        row.wsMaterialNew[0] = 0;
        row.wsLocationNew[0] = 0;
      } else {
        pending = QString::fromWCharArray(row.wsMaterialNew);
      }
    }
    text = QString::fromWCharArray(row.wsMaterial);
  } else if (column == slCommentColumn) {
    // A pending method equal to the current one is no change. bSetNew has no effect in this
    // column, so a pending method is not taken here.
    if (row.iMassMethodNew == row.iMassMethod) row.iMassMethodNew = 0;
    text = GetStrCommentColumn(tableRow);
  } else {
    return;
  }
  if (!pending.isEmpty()) text += QStringLiteral(" (") + pending + QStringLiteral(")");
  QTableWidget* table = ui->tableWidget;
  if (!bCreate) {
    QTableWidgetItem* item = table->item(tableRow, column);
    if (!item) return;
    item->setText(text);
    SetEnableItemLsM(column, item, row);
    return;
  }
  auto* item = new QTableWidgetItem(text);
  if (column <= slMassSummColumn) item->setTextAlignment(Qt::AlignCenter);
  // Flags come before the yellow background below, which SetEnableItemLsM leaves alone for this
  // column.
  SetEnableItemLsM(column, item, row);
  if (column == slCommentColumn) item->setBackground(QBrush(Qt::yellow, Qt::SolidPattern));
  table->setItem(tableRow, column, item);
}

// Length and mass of a seam can be edited only with method 3. Their sums also need a kind of 0 or
// 1 and the manual-sums option.
void QDialogEditLsM::SetEnableItemLsM(int column, QTableWidgetItem* item, const ParamObozLsM& row) const {
  bool editable = true;
  if (column == slLwSeamColumn || column == slSeamMassColumn) editable = row.iMassMethod == 3;
  if (column == slLwSeamSummColumn || column == slMassSummColumn)
    editable = IsWeldKind(row.iTypeOboz) && row.iMassMethod == 3 && IsManualSums();
  item->setFlags(editable ? flags_ : kReadOnlyFlags);
  if (column == slCommentColumn) return;  // keeps its yellow
  item->setBackground(editable ? brush_ : kReadOnlyBrush);
}

// Renews flags and background of columns 10 to 13, the ones that depend on the mass method. Texts
// are left as they are.
void QDialogEditLsM::SetEnableAllItemLsM(int tableRow, const ParamObozLsM& row) {
  for (int column = slLwSeamColumn; column <= slMassSummColumn; ++column)
    if (QTableWidgetItem* item = ui->tableWidget->item(tableRow, column)) SetEnableItemLsM(column, item, row);
}

// Puts together the row's origin, its mass method with a pending one in brackets, and the notes
// that apply. Origin 0, method 1 and bAnglL give "2D;   M=S*P*Ls;  L°".
QString QDialogEditLsM::GetStrCommentColumn(int tableRow) const {
  const ParamObozLsM* record = RecordOf(tableRow);
  if (!record) return {};
  const ParamObozLsM& row = *record;
  const bool manualSums = IsManualSums();
  std::wstring text;
  switch (row.iCreate) {
    case 0: text = L"2D;   "; break;
    case 1: text = L"3D;   "; break;
    case 2: text = L"2D3D; "; break;
    default: break;
  }
  text += MethodText(row.iMassMethod, manualSums);
  if (row.iMassMethodNew > 0 && row.iMassMethodNew != row.iMassMethod)
    text += L"(" + std::wstring(MethodText(row.iMassMethodNew, manualSums)) + L")";
  text += L";  ";
  if (row.bAnglL && row.bAnglH) text += L"L°, H°;  ";
  else if (row.bAnglL) text += L"L°;  ";
  else if (row.bAnglH) text += L"H°;  ";
  double l = 0, t = 0;
  // Only the state matters here; the two numbers read are not used. The note appears when one of
  // the two signs is set but the segment data can't be used.
  if ((row.bZnakHag || row.bZnakHagH) && ReadSegments(row, l, t) != slSegments::usable)
    text += QLoadStr(32027).toStdWString();
  if (row.bSetSvz) text += QLoadStr(32023).toStdWString();
  if (row.iIndexStNoSt == -1 && row.iTypeOboz >= 2) text += QLoadStr(32024).toStdWString();
  // Trimming comes first, as each part ends in spaces that would hide the last semicolon from the
  // test below.
  QString result = QString::fromStdWString(text).trimmed();
  if (result.endsWith(QLatin1Char(';'))) result.chop(1);
  return result;
}

// Redraws both sums for the rows with this seam number, or for the whole table with -1. Pending
// sums stay pending, as bSetNew is false.
void QDialogEditLsM::UpdateItemTextSummLenMass(int number) {
  for (int tableRow = 0; tableRow < ui->tableWidget->rowCount(); ++tableRow) {
    const ParamObozLsM* row = RecordOf(tableRow);
    if (!row || (number != -1 && row->iNum != number)) continue;
    SetEditItemText(slLwSeamSummColumn, tableRow, false, false);
    SetEditItemText(slMassSummColumn, tableRow, false, false);
  }
}

int QDialogEditLsM::GetIndexArrStr(int row) const {
  const QTableWidgetItem* item = ui->tableWidget->item(row, slSysColumn);
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

// Null when the row has no hidden cell or its index lies outside the array. The pointer leads into
// the command's array and is not to be kept once that array may have changed size.
ParamObozLsM* QDialogEditLsM::RecordOf(int tableRow) {
  const int index = GetIndexArrStr(tableRow);
  arrParamLsM& rows = pCalcule_->GetArrParamLsM();
  return index >= 0 && static_cast<size_t>(index) < rows.size() ? &rows[index] : nullptr;
}

const ParamObozLsM* QDialogEditLsM::RecordOf(int tableRow) const {
  return const_cast<QDialogEditLsM*>(this)->RecordOf(tableRow);
}

// Holds for the order of the last InitValues; an index beyond that list gives -1, like a record
// that isn't shown.
int QDialogEditLsM::TableRowOf(size_t index) const {
  return index < tableRowOfRecord_.size() ? tableRowOfRecord_[index] : -1;
}

// ---------------------------------------------------------------- selection and buttons

void QDialogEditLsM::OnSelectItemTW(int row, int column) {
  QTableWidget* table = ui->tableWidget;
  table->clearSelection();
  if (row < 0) {
    EnableButtonLsM();
    return;
  }
  const QTableWidgetItem* item = table->item(row, column);
  // A read-only or missing cell sends the current cell to the hidden first column, where the Set
  // button has nothing to act on. NoUpdate leaves the selection alone, and the loop below then
  // marks the whole visible row.
  table->setCurrentCell(row, item && item->flags() == flags_ ? column : slSysColumn, QItemSelectionModel::NoUpdate);
  for (int c = slNumColumn; c <= slCommentColumn; ++c)
    if (QTableWidgetItem* cell = table->item(row, c)) cell->setSelected(true);
  EnableButtonLsM();
}

void QDialogEditLsM::OnSelectColumnTW(int column) { OnSelectItemTW(ui->tableWidget->currentRow(), column); }

// Both texts and sort keys depend on the chosen variant, so the table is filled anew. Pending
// values live in the records and outlast this.
void QDialogEditLsM::OnSelectCB() { InitValues(); }

void QDialogEditLsM::ClearHighlight() {
  if (g_CSeamline) g_CSeamline->ClearSelectOboznAndShowOldWindow(objLight_, -1, 0, 0, L"", nullptr);
  objLight_ = nullptr;
}

// Drops the old highlight first, then highlights the current record's object and sets the buttons.
// It has to run after each change of current cell or pending value, since the buttons don't follow
// by themselves.
void QDialogEditLsM::EnableButtonLsM() {
  ClearHighlight();
  const int row = ui->tableWidget->currentRow();
  const int column = ui->tableWidget->currentColumn();
  bool editable = false;
  bool settable = false;
  if (ParamObozLsM* record = row >= 0 ? RecordOf(row) : nullptr) {
    editable = IsEditable2D(*record);
    const bool manualLsM = record->iMassMethod == 3;
    bool columnOk = false;
    if ((column >= slSectionColumn && column <= slLwObjColumn) || column == slMaterialColumn ||
        column == slCommentColumn)
      columnOk = true;
    else if (column == slLwSeamColumn || column == slSeamMassColumn)
      columnOk = manualLsM;
    else if (column == slLwSeamSummColumn || column == slMassSummColumn)
      columnOk = manualLsM && IsManualSums() && IsWeldKind(record->iTypeOboz);
    // Set acts on one cell, so it needs an editable record, a column allowed by the mass method
    // and a value pending in that very cell.
    settable = editable && columnOk && IsNewParamColumn(*record, column);
    objLight_ = record->objectPtr;
    if (g_CSeamline && objLight_) g_CSeamline->SelectOboznWindow(objLight_);
  }
  ui->pbShow->setEnabled(row >= 0);
  ui->tbSet->setEnabled(settable);
  // Apply and Remove look at the whole list: a value pending in another row is enough, provided
  // the current record is editable.
  ui->tbApply->setEnabled(editable && IsNewParamList());
  ui->tbRemove->setEnabled(ui->tbApply->isEnabled());
  ui->tbCalcMethod->setEnabled(row >= 0 && editable);
}

// ---------------------------------------------------------------- predicates

bool QDialogEditLsM::IsManualSums() const { return g_CSeamline && g_CSeamline->IsParCom3(kManualSumsOption); }

// Needs an open 2D document and a record with origin 0, the one GetStrCommentColumn marks "2D".
bool QDialogEditLsM::IsEditable2D(const ParamObozLsM& row) const {
  return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc() && row.iCreate == 0;
}

bool QDialogEditLsM::IsEditColumn(const ParamObozLsM& row, int column) const {
  const bool manualLsM = row.iMassMethod == 3;
  switch (column) {
    case slSectionColumn: case slSeamDensityColumn: case slMassPerMeterOfSeamColumn:
    case slMaterialColumn: case slCommentColumn: return true;
    case slLwObjColumn: return (g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc()) || manualLsM;
    case slLwSeamColumn: case slSeamMassColumn: return manualLsM;
    case slLwSeamSummColumn: case slMassSummColumn: return manualLsM && IsManualSums() && IsWeldKind(row.iTypeOboz);
    default: return false;
  }
}

// Pending means greater than zero, or a non-empty text for the material. Sums count whether
// calculated or typed.
bool QDialogEditLsM::IsNewParamColumn(const ParamObozLsM& row, int column) const {
  switch (column) {
    case slSectionColumn: return row.dSectionNew > 0;
    case slSeamDensityColumn: return row.dSeamDensityNew > 0;
    case slMassPerMeterOfSeamColumn: return row.dMassPerMeterOfSeamNew > 0;
    case slLwObjColumn: return row.dLwObjNew > 0;
    case slLwSeamColumn: return row.dLwSeamNew > 0;
    case slSeamMassColumn: return row.dSeamMassNew > 0;
    case slLwSeamSummColumn: return row.dLwSeamSummNew > 0 || row.dLwSeamSummManual > 0;
    case slMassSummColumn: return row.dMassSummNew > 0 || row.dMassSummManual > 0;
    case slMaterialColumn: return row.wsMaterialNew[0] != 0;
    case slCommentColumn: return row.iMassMethodNew > 0;
    default: return false;
  }
}

// Goes through the records rather than the table rows and stops at the first pending value.
bool QDialogEditLsM::IsNewParamList() const {
  for (const ParamObozLsM& row : pCalcule_->GetArrParamLsM())
    for (int column = slSectionColumn; column <= slCommentColumn; ++column)
      if (IsNewParamColumn(row, column)) return true;
  return false;
}

// ---------------------------------------------------------------- closing and layout

void QDialogEditLsM::reject() {
  // Closing a minimized dialog only brings it back and renews highlight and buttons; nothing is
  // discarded yet.
  if (isMinimized()) {
    releaseMouse();
    showNormal();
    EnableButtonLsM();
    return;
  }
  ClearHighlight();
  SaveSizeDialog(kSizeFile);
  // Pending values are dropped before the command regains control, so it sees only current ones.
  // The chosen text variant is kept for the next opening.
  DiscardPending();
  pCalcule_->SetIndexTextObozn(ui->cbHovViewMode->currentIndex());
  pCalcule_->SetDensityListBook(bDensityListBook_);
  QDialogBase::reject();
}

void QDialogEditLsM::DiscardPending() {
  for (ParamObozLsM& row : pCalcule_->GetArrParamLsM()) {
    row.dSectionNew = row.dMassPerMeterOfSeamNew = row.dSeamDensityNew = row.dSeamMassNew = 0;
    row.dLwObjNew = row.dLwSeamNew = row.dLwSeamSummNew = row.dLwSeamSummManual = 0;
    row.dMassSummNew = row.dMassSummManual = 0;
    row.iMassMethodNew = 0;
    row.wsMaterialNew[0] = 0;
    row.wsLocationNew[0] = 0;
  }
}

// The number is stored first, then the dialog closes through reject, so values still pending are
// lost here too.
void QDialogEditLsM::OnEditNum() {
  if (puRunEditID_) *puRunEditID_ = 215;
  reject();
}

void QDialogEditLsM::OnEditSum() {
  if (puRunEditID_) *puRunEditID_ = 216;
  reject();
}

void QDialogEditLsM::resizeEvent(QResizeEvent* event) {
  QDialogBase::resizeEvent(event);
  const int w = event->size().width();
  const int h = event->size().height();
  const int x = w - wlPB_;
  ui->helpButton->move(x, h - htPB_);
  ui->cancelButton->move(x, h - htCancel_);
  // The table grows with the form in both directions, while the buttons keep their distance to the
  // right edge.
  ui->tableWidget->resize(w - wlTB_, h - hbTB_);
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->tbSet, ui->tbRemove, ui->tbApply, ui->tbCalcMethod,
                                                         ui->pbShow})
    widget->move(x, widget->y());
  // Lines up the right edges of both buttons: with x at 1100, a help button 90 wide and a scale
  // button 30 wide, it goes to 1160.
  ui->tbScale->move(x + ui->helpButton->width() - ui->tbScale->width(), ui->tbScale->y());
  // These keep their horizontal place and share the help button's top edge.
  for (QWidget* widget : std::initializer_list<QWidget*>{ui->pbEditNum, ui->pbEditSum, ui->lComment})
    widget->move(widget->x(), h - htPB_);
  SetCenterPosTitle();
}
