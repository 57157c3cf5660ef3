// The identical-seam counts editor: construction, the rows and the writing of totals.
#include "QDialogEditCount.h"

#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <memory>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DesignationRewriteScope.h"
#include "HelperDialogTexts.h"
#include "ParamMacroObozn.h"
#include "QDialogQuestion.h"
#include "SLConfigFiles.h"
#include "ui_QDialogEditCount.h"

namespace {

using RowCounts = EditCountRow;

// Kind and sort are hidden working columns: the kind cell also carries the row's index into
// arrObj_, and the sort cell holds the key that orders the list.
constexpr int kColKind = 0, kColNumber = 1, kColText = 2, kColCount = 3, kColTotal = 4, kColNew = 5, kColType = 6,
              kColWarnings = 7, kColSort = 8;
constexpr int32_t kParComNoNotice = 1 << 16;
// With this setting on, a real count below the stored total is proposed without more ado: the fill
// offers it, and OnCalc skips its question.
constexpr int32_t kParCom1LowerBigger = 0x20000;
constexpr int kApplyProgressText = 30468;
// Leaves out Qt::ItemIsEditable, so such a cell can be selected but not typed into.
constexpr Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// The number and totals of one listed designation, as read from its record.

bool IsCode3WithTotal(const RowCounts& c) { return c.iCountError == 3 && c.iCountAll > 0; }

// The proposal while filling: empty (-1) or the new total.
int FillProposal(const RowCounts& c) {
  // A negative real count means there is nothing to propose, and an error blocks the proposal
  // unless it is code 3 with a stored total. Without an error, stored 2 and real 3 propose 3,
  // while stored 5 and real 3 propose 3 only when the setting allows lowering. With code 3, stored
  // 4 and real 4 propose 0, which removes the total.
  if (c.iCountAllRas < 0 || !(c.iCountError <= 0 || IsCode3WithTotal(c))) return -1;
  const bool e = IsCode3WithTotal(c);
  bool propose = false;
  if (c.iCountAll < c.iCountAllRas) propose = true;
  if (c.iCountAll == c.iCountAllRas) propose = e;
  if (c.iCountAll > c.iCountAllRas) propose = e || (g_CSeamline && g_CSeamline->IsParCom1(kParCom1LowerBigger));
  if (!propose) return -1;
  return c.iCountError == 3 || c.iCountAllRas < 2 ? 0 : c.iCountAllRas;
}

// The sign is that of stored minus real: stored 5 and real 3 give 1, stored 2 and real 3 give -1.
// An unknown real count (negative) gives 0, so no mismatch is reported for it.
int CompareCounts(int stored, int real) {
  if (real < 0 || real == stored) return 0;
  return stored > real ? 1 : -1;
}

}  // namespace

// State of one OnUpdate pass. It lives on that method's stack, and fill_ points to it only while
// the designations are being walked.
struct QDialogEditCount::Fill {
  struct PendingRow {
    // The item is kept instead of a row number, because a row inserted above it later in the walk
    // would shift the number; the table can always tell the item's present row.
    QTableWidgetItem* kindItem;
    RowCounts c;
    int32_t kind;
    bool bEditObj;
    int32_t lParamAll;
    CDataMacro record;
  };
  explicit Fill(CWeldSymbols& command) : index(command) {}
  CWeldSymbols::SeamCountsIndex index;
  std::vector<PendingRow> pending;
};

QDialogEditCount::QDialogEditCount(QWidget* parent, CWeldSymbols* pCWeld, int* piRunEditID)
    : QDialogBase(parent, 1613), pCWeld_(pCWeld), piRunEditID_(piRunEditID), ui(new Ui::QDialogEditCount) {
  ui->setupUi(this);
  std::wstring view;
  // The view's position and scale are kept from before the dialog highlights anything; the
  // destructor hands them back to restore the view.
  if (g_CSeamline) g_CSeamline->InitZoomXYScale(xOld_, yOld_, scaleOld_, view, nullptr);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  InitEditor();
  QHeaderView* header = ui->tw->horizontalHeader();
  for (int column : {kColKind, kColSort}) {
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    ui->tw->setColumnHidden(column, true);
  }
  for (int column = kColNumber; column <= kColWarnings; ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  ui->tb_property->setStyleSheet(
      "QToolButton{border: 1px solid black; background-color: #E6E6E6;}QToolButton:focus{border: 2px solid #00FFFF;}");
  ui->cb_noList->setStyleSheet("QCheckBox:focus{outline: 1px dotted #000000;}");
  SetTextToolTips(ui->tw, 30457, 30456,
                  "QTableWidget:focus{border: 2px solid #00FFFF;}QTableWidget::item::focus{border: 1px solid #FF0000;}",
                  false);
  TabParWeldAndOther* tab = pCWeld_ ? pCWeld_->GetTabPar() : nullptr;
  ui->cb_noList->setChecked(tab && tab->uNoListCountUprHov != 0);
  const int mode = tab ? tab->iTypeTextObListNum : 0;
  // A remembered mode outside 0 to 3 falls back to 0. The box and the check box are set before the
  // first OnUpdate, which reads both; setting them here starts no refill, as activated and clicked
  // are emitted only on user action.
  LoadListVariantObozn(ui->cb_hovViewMode, mode >= 0 && mode <= 3 ? mode : 0);
  QWidget* watchedOnes[] = {ui->tw, ui->tw->viewport(), ui->tw->verticalScrollBar(), ui->tw->horizontalScrollBar()};
  for (QWidget* watched : watchedOnes) watched->installEventFilter(this);
  InitMenus();
  connect(ui->tw, &QTableWidget::cellClicked, this, &QDialogEditCount::OnSelectItemTW);
  connect(ui->tw, &QTableWidget::cellDoubleClicked, this, &QDialogEditCount::OnEditItemTW);
  connect(ui->cb_hovViewMode, qOverload<int>(&QComboBox::activated), this, &QDialogEditCount::OnUpdate);
  connect(ui->pb_show, &QPushButton::clicked, this, &QDialogEditCount::OnShow);
  connect(ui->tb_property, &QToolButton::clicked, this, &QDialogEditCount::OnProp);
  connect(ui->pb_refresh, &QPushButton::clicked, this, &QDialogEditCount::OnUpdate);
  connect(ui->pb_change, &QPushButton::clicked, this, &QDialogEditCount::OnSet);
  connect(ui->pb_accept, &QPushButton::clicked, this, &QDialogEditCount::OnApply);
  connect(ui->cb_noList, &QCheckBox::clicked, this, &QDialogEditCount::OnUpdate);
  connect(ui->pb_calc, &QPushButton::clicked, this, &QDialogEditCount::OnEditLsM);
  connect(ui->pb_edit, &QPushButton::clicked, this, &QDialogEditCount::OnEditNum);
  connect(ui->pb_close, &QPushButton::clicked, this, &QDialogEditCount::reject);
  connect(ui->pb_help, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  OnUpdate();
  ui->labelInfo->setText(IdentityCriteria());
  ui->labelInfo->setStyleSheet("QLabel{border-style: inset; border-width: 1px;}");
}

// Removes the highlight and restores the old view before the widgets go. The menus are children of
// the dialog, but deleting them here is sound: a deleted QObject leaves its parent, so Qt does not
// delete it a second time.
QDialogEditCount::~QDialogEditCount() {
  releaseMouse();
  if (pCWeld_) pCWeld_->LightObj(nullptr, false);
  if (g_CSeamline) {
    vtapi::IVeltraAPIObjectPtr none;
    g_CSeamline->ClearSelectOboznAndShowOldWindow(none, scaleOld_, xOld_, yOld_, L"", nullptr);
  }
  delete ctxMenu_;
  delete scaleMenu_;
  delete propMenu_;
  delete ui;
  arrObj_.clear();
}

// One combo box serves as the editor for the whole table, so it is hidden and moved into the table
// here. Its geometry is saved first, since the move changes what its position is relative to.
void QDialogEditCount::InitEditor() {
  QComboBoxSL* editor = ui->comboBox;
  rect_ = editor->geometry();
  editor->hide();
  editor->setParent(ui->tw);
  // Totals above 100 are real: the editor takes up to three digits.
  editor->SetRangeInt(0, 999, 3, true);
  editor->addItem(QString());
  // The list offers only an empty entry and 0 to 20; larger totals, up to 999, are typed in.
  for (int i = 0; i <= 20; ++i) editor->addItem(QString::number(i));
  editor->installEventFilter(this);
  editor->setStyleSheet("QComboBox:focus{border: 2px solid #00FFFF;}");
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QComboBox::editTextChanged, this, &QDialogEditCount::OnValidateIntCount);
  connect(editor, &QWidget::customContextMenuRequested, this, &QDialogEditCount::OnRightClickCount);
}

// The scale and property menus are built first because the context menu takes them in as submenus.
// QMenu::addMenu does not take ownership of a menu passed to it, so all three stay with the
// dialog.
void QDialogEditCount::InitMenus() {
  const QString style = QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}");
  scaleMenu_ = new QMenu(this);
  LoadMenuScale(scaleMenu_, ui->pb_show, ui->tb_m);
  connect(scaleMenu_, &QMenu::triggered, this, &QDialogEditCount::OnMenuScaleAct);
  propMenu_ = new QMenu(QLoadStr(32283), this);
  propMenu_->setStyleSheet(style);
  // The data value, not the text or position, tells the entries apart: 0 updates the table texts,
  // 1 opens the settings. OnMenuProp and EnableMenuUpdateTextTCC both rely on it.
  propMenu_->addAction(QLoadStr(32284))->setData(0);
  propMenu_->addSeparator();
  propMenu_->addAction(QLoadStr(32285))->setData(1);
  ui->tb_property->setMenu(propMenu_);
  connect(propMenu_, &QMenu::triggered, this, &QDialogEditCount::OnMenuProp);
  ctxMenu_ = new QMenu(this);
  ctxMenu_->setStyleSheet(style);
  // Entries in display order; a null slot stands for a separator and takes no index, so the six
  // actions are numbered 0 to 5.
  const std::pair<int, void (QDialogEditCount::*)()> items[] = {
      {30465, &QDialogEditCount::OnUpdate}, {30464, &QDialogEditCount::OnShow}, {0, nullptr},
      {30460, &QDialogEditCount::OnCalc},   {30461, &QDialogEditCount::OnSet},  {0, nullptr},
      {30462, &QDialogEditCount::OnApply},  {30463, &QDialogEditCount::OnDelete}};
  int index = 0;
  for (const auto& [text, slot] : items) {
    if (!slot) {
      ctxMenu_->addSeparator();
      continue;
    }
    QAction* action = ctxMenu_->addAction(QLoadStr(text));
    action->setData(index++);
    connect(action, &QAction::triggered, this, slot);
    if (text == 30464) ctxMenu_->addMenu(scaleMenu_);
  }
  ctxMenu_->addSeparator();
  ctxMenu_->addMenu(propMenu_);
}

// Spells out the setting bits as two lists, each after its own lead text. Bits 0x206, for example,
// add 30274 and 30095 to the first list and 30095 to the second. Without the application object no
// bit is set and only the lead texts remain.
QString QDialogEditCount::IdentityCriteria() const {
  const int32_t bits = g_CSeamline ? g_CSeamline->GetParLib().lSostavControlOboznHov : 0;
  QString text = QLoadStr(31051);
  for (const auto& [bit, id] : {std::pair{0x2, 30274}, {0x4, 30095}, {0x8, 31121}, {0x10, 31044}, {0x20, 31045},
                                {0x40, 31950}, {0x80, 31952}})
    if (bits & bit) text += QStringLiteral(" + ") + QLoadStr(id);
  text += QLoadStr(31052);
  for (const auto& [bit, id] : {std::pair{0x200, 30095}, {0x400, 31044}, {0x800, 31045}, {0x1000, 31950},
                                {0x2000, 31952}})
    if (bits & bit) text += QStringLiteral(" + ") + QLoadStr(id);
  return text;
}

// ---------------------------------------------------------------- filling

void QDialogEditCount::OnUpdate() {
  // The editor belongs to a table cell, so it is closed before the rows under it are removed.
  CloseEditParam();
  bNewCount_ = false;
  bErrorTH_ = false;
  // With sorting on, the table could move a row as soon as its sort cell is set, and the cells
  // still to come would land in another row. The rows are sorted once, after the fill.
  ui->tw->setSortingEnabled(false);
  ui->tw->setRowCount(0);
  arrObj_.clear();
  int mode = ui->cb_hovViewMode->currentIndex();
  if (pCWeld_) {
    // One walk: the rows and what their counts need, then the counts of every row.
    Fill fill(*pCWeld_);
    // While this is set, AddListStrParam adds to the index and leaves counting for later. It must
    // be reset after the walk, because the object it points to is local.
    fill_ = &fill;
    pCWeld_->LoadParamAllObozn(slLoadAddListStrParam, &mode, nullptr, this);
    fill_ = nullptr;
    for (Fill::PendingRow& row : fill.pending) {
      // Counts are taken only now that the index holds every designation of the walk; counted
      // earlier, a row would miss the ones that came after it.
      row.c.iCountAllRas = fill.index.Count(row.record, row.c.iNum, &row.c.iCountError);
      FinishRow(ui->tw->row(row.kindItem), row.c, row.kind, row.bEditObj, row.lParamAll);
    }
  }
  ui->tw->setFocus();
  if (ui->tw->rowCount() > 0) {
    // Sorting does not upset the link from row to object, since each row carries its own index
    // into arrObj_. The first row in sorted order is then selected and its object highlighted.
    ui->tw->sortItems(kColSort, Qt::AscendingOrder);
    ui->tw->setCurrentCell(0, kColNew);
    if (pCWeld_) pCWeld_->LightObj(ObjectOf(0), true);
  }
  EnableButtonEditCount();
}

// The table owns the item from setItem on and deletes whatever the cell held before, so pointers
// to a cell's old item must not be kept across this call.
void QDialogEditCount::SetCell(int row, int column, const QString& text, bool grey) {
  auto* item = new QTableWidgetItem(text);
  if (column >= kColNumber && column <= kColNew && column != kColText)
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  if (column == kColType) item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  if (grey) {
    item->setFlags(kReadOnly);
    item->setBackground(column == kColWarnings ? QColor(Qt::yellow) : QColor(Qt::lightGray));
  }
  ui->tw->setItem(row, column, item);
}

// Adds one designation as a row. During an OnUpdate walk the counts of kinds 0 and 1 are put off
// until the index is complete; outside it they are fetched at once and the row is finished here.
// Objects of a kind outside 0 to 3 are skipped.
void QDialogEditCount::AddListStrParam(const vtapi::IViewPtr&, const vtapi::IVeltraAPIObjectPtr& objectPtr,
                                       bool bEditObj, int iTypeText, int iStrList) {
  if (!pCWeld_ || !g_CSeamline) return;
  CDataMacro record;
  const int32_t kind = pCWeld_->GetParamObjToDataMacro(objectPtr, record);
  if (kind < 0 || kind > 3) return;
  // Comes before the check box filter, so the index receives the same designations whether or not
  // kind 3 is listed.
  if (fill_) fill_->index.Add(kind, record);
  if (kind == 3 && ui->cb_noList->isChecked()) return;
  const ParamMacroObozn& stored = *record.GetParData();
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  RowCounts c;
  std::wstring text;
  QString type;
  if (kind == 0 || kind == 1) {
    const bool standard = kind == 0;
    c.iNum = standard ? stored.unOb.stParGost.iNumHov : stored.unOb.stParNoGost.iNumHov;
    c.iCountAll = standard ? stored.unOb.stParGost.iSummHov : stored.unOb.stParNoGost.iSummHov;
    if (!fill_) c.iCountAllRas = pCWeld_->GetCountWeldNum(true, c.iNum, record, &c.iCountError);
    const int32_t composition = standard ? settings.lSostavTabGost : settings.lSostavTabNoGost;
    // Modes 0 and 1 show the full text and differ in one flag. Modes 2 and 3 show the table text:
    // 2 passes -1 for the composition, 3 passes the one from the settings.
    if (iTypeText <= 1) {
      record.GetStringFullOboznWeld(text, nullptr, iTypeText == 1, false);
    } else {
      record.GetStringOboznTabWeld(text, nullptr, iTypeText == 2 ? -1 : composition, false,
                                 standard ? nullptr : settings.wsTextTHNoStandart);
    }
    // A designation whose table text was composed differently from the present settings is marked
    // with a minus in the type column. A single such row is enough to enable the menu entry that
    // updates the texts.
    const bool same = stored.lSostavTextTabl == composition;
    bErrorTH_ = bErrorTH_ || !same;
    type = QLoadStr(standard ? 30448 : 30449) + (same ? QStringLiteral("+)") : QStringLiteral("-)"));
  } else if (kind == 2) {
    c.iNum = stored.unOb.stParOdHov.iNumHov;
    text = g_CSeamline->GetTextOdinHovList(record, true);
    type = QLoadStr(30450) + (c.iNum == 0 ? QLoadStr(31150) : QString());
  } else {
    type = QLoadStr(30451);
  }
  const int row = iStrList < 0 ? ui->tw->rowCount() : iStrList;
  ui->tw->insertRow(row);
  arrObj_.push_back(objectPtr);
  auto* kindItem = new QTableWidgetItem(QString::number(kind));
  // The object was pushed just above, so its index is the size less one: the third object gets 2.
  // arrObj_ is only appended to until the next refill, which keeps these indexes valid.
  kindItem->setData(Qt::UserRole, static_cast<int>(arrObj_.size() - 1));
  ui->tw->setItem(row, kColKind, kindItem);
  SetCell(row, kColNumber, c.iNum > 0 ? QString::number(c.iNum) : QString(), true);
  SetCell(row, kColText, QString::fromStdWString(text), true);
  SetCell(row, kColCount, QString::number(stored.iCountHov), true);
  SetCell(row, kColTotal, c.iCountAll > 0 ? QString::number(c.iCountAll) : QString(), true);
  SetCell(row, kColType, type, true);
  // Only kinds 0 and 1 have a total to compare, so the other kinds need no count and are finished
  // straight away.
  if (fill_ && kind <= 1) {
    fill_->pending.push_back({kindItem, c, kind, bEditObj, stored.lParamAll, record});
  } else {
    FinishRow(row, c, kind, bEditObj, stored.lParamAll);
  }
  // The key is compared as text, so the number is padded to four digits: 2 and 12 become 0002 and
  // 0012 and sort in numeric order. Kinds 2 and 3 get a tail of late Cyrillic letters, which puts
  // them behind ordinary texts with the same number.
  const QString tail = kind <= 1 ? QString::fromStdWString(text) : QStringLiteral("яяяяяя");
  SetCell(row, kColSort, c.iNum >= 0 ? QStringLiteral("%1").arg(c.iNum, 4, 10, QLatin1Char('0')) + tail : QString(),
          false);
}

// Fills the two cells that depend on the real count, so it must run after iCountAllRas and
// iCountError are known. A negative lParamAll puts 3D in front of the warnings; OnCalc refuses to
// calculate such a designation.
void QDialogEditCount::FinishRow(int row, const EditCountRow& c, int32_t kind, bool bEditObj, int32_t lParamAll) {
  const int proposal = kind <= 1 ? FillProposal(c) : -1;
  if (proposal >= 0) bNewCount_ = true;
  SetCell(row, kColNew, proposal >= 0 ? QString::number(proposal) : QString(), false);
  SetCell(row, kColWarnings, RowWarnings(row, bEditObj, c.iCountError, c.iCountAll, c.iCountAllRas), true);
  if (lParamAll < 0) {
    const QString warnings = ui->tw->item(row, kColWarnings)->text();
    ui->tw->item(row, kColWarnings)->setText(warnings.isEmpty() ? QStringLiteral("3D")
                                                                : QStringLiteral("3D; ") + warnings);
  }
}

QString QDialogEditCount::RowWarnings(int, bool bEditObj, int iCountError, int iCountAll, int iCountAllRas) const {
  // Code 3 is worth a warning only while a total is stored; with a total of 0 there is nothing to
  // remove, and the code is dropped.
  const int code = iCountError == 3 && iCountAll == 0 ? 0 : iCountError;
  return GetTextMessage(bEditObj, code, CompareCounts(iCountAll, iCountAllRas));
}

QString QDialogEditCount::GetTextMessage(bool bEditObj, int iIdError, int ibCount) const {
  QStringList parts;
  if (bEditObj) parts << QLoadStr(31034);
  if (iIdError != 0) {
    const int id = iIdError == 1 ? 31035 : iIdError == 2 ? 31068 : iIdError == 3 ? 31252 : 31637;
    parts << QLoadStr(id);
  }
  if (ibCount != 0) {
    // One text serves both directions: its sign is turned round when the stored total is the
    // smaller one, as with stored 2 and real 3.
    QString text = QLoadStr(31036);
    if (ibCount < 0) text.replace(QLatin1Char('>'), QLatin1Char('<'));
    parts << text;
  }
  return parts.join(QStringLiteral("; "));
}

// ---------------------------------------------------------------- rows

int32_t QDialogEditCount::GetTypeOboznWeld(int row) const {
  const QTableWidgetItem* item = row >= 0 ? ui->tw->item(row, kColKind) : nullptr;
  return item ? item->text().toInt() : -1;
}

// An empty cell and a cell with 0 both read as 0, so callers that must tell them apart ask
// IsTextStrColumn first.
int QDialogEditCount::GetCountOboznWeld(int row, int column) const {
  const QTableWidgetItem* item = row >= 0 ? ui->tw->item(row, column) : nullptr;
  return item ? item->text().toInt() : 0;
}

bool QDialogEditCount::IsTextStrColumn(int row, int column) const {
  const QTableWidgetItem* item = row >= 0 ? ui->tw->item(row, column) : nullptr;
  return item && !item->text().isEmpty();
}

bool QDialogEditCount::IsEditCount(int row) const {
  const int32_t kind = GetTypeOboznWeld(row);
  return row >= 0 && (kind == 0 || kind == 1);
}

// Without a row this gives 0, which is also a valid index, so ObjectOf tests the row number
// itself.
int32_t QDialogEditCount::GetIndexArray(int row) const {
  const QTableWidgetItem* item = row >= 0 ? ui->tw->item(row, kColKind) : nullptr;
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

vtapi::IVeltraAPIObjectPtr QDialogEditCount::ObjectOf(int row) const {
  const auto index = static_cast<size_t>(GetIndexArray(row));
  return row >= 0 && index < arrObj_.size() ? arrObj_[index] : nullptr;
}

// Compares the pointers first and then asks the API, because two different interface pointers can
// stand for the same document object.
bool QDialogEditCount::IsEditedObject(int row) const {
  const vtapi::IVeltraAPIObjectPtr object = ObjectOf(row);
  return pCWeld_ && object && pCWeld_->m_editMacro &&
         (object.get() == vtapi::IVeltraAPIObjectPtr(pCWeld_->m_editMacro).get() ||
          vtapi::IsSameObject(pCWeld_->m_editMacro, object));
}

// Works out bNewCount_ afresh from the cells. UpdateCountOboznWeld writes nothing while it is
// false, so this has to run after any change to the column of new totals.
void QDialogEditCount::EnableButtonEditCount() {
  bNewCount_ = false;
  for (int row = 0; row < ui->tw->rowCount(); ++row) bNewCount_ = bNewCount_ || IsTextStrColumn(row, kColNew);
  const int row = ui->tw->currentRow();
  ui->pb_show->setEnabled(row >= 0);
  ui->pb_accept->setEnabled(bNewCount_);
  ui->pb_change->setEnabled(IsEditCount(row) && IsTextStrColumn(row, kColNew));
}

void QDialogEditCount::EnableMenuUpdateTextTCC() {
  // A separator has no data, which also reads as 0, hence the second test.
  for (QAction* action : propMenu_->actions())
    if (action->data().toInt() == 0 && !action->isSeparator()) action->setEnabled(bErrorTH_);
}

// ---------------------------------------------------------------- calculating and writing

void QDialogEditCount::OnCalc() {
  const int row = ui->tw->currentRow();
  if (!IsEditCount(row) || !pCWeld_) return;
  CDataMacro record;
  vtapi::IMacroObjectPtr macro = ObjectOf(row);
  if (record.LoadMacroObozn2D(macro) < 0) return;
  if (record.GetParData()->lParamAll < 0) {
    LibMessage(31276, vtapi::vtMessageWarning, true);
    return;
  }
  RowCounts c;
  c.iCountAllRas = pCWeld_->GetCountWeldNum(true, GetCountOboznWeld(row, kColNumber), record, &c.iCountError);
  c.iCountAll = GetCountOboznWeld(row, kColTotal);
  // An equal count is proposed only under code 3 with a total to remove. Stored 4 and real 4 give
  // nothing without an error, and a proposal of 0 with code 3.
  bool propose = c.iCountAllRas >= 0 && (c.iCountError <= 0 || IsCode3WithTotal(c)) &&
                 (c.iCountAllRas != c.iCountAll || (c.iCountAllRas != 0 && c.iCountError == 3));
  // Lowering a total, say from 5 to 3, needs the user's consent unless the setting gives it in
  // advance. Anything but an accepted question leaves the cell for the new total empty.
  if (propose && c.iCountAll > c.iCountAllRas && !g_CSeamline->IsParCom1(kParCom1LowerBigger)) {
    QDialogQuestion question(this);
    question.SetTextDialogAndButton(FormatLoadStr(31207, c.iCountAll, c.iCountAllRas).toStdWString().c_str(),
                                    LoadStr(31247).c_str(), 0, nullptr);
    const std::wstring description =
        c.iCountError == 3 ? LoadStr(31254) : FormatLoadStr(31249, c.iCountAllRas).toStdWString();
    question.SetTextDialogAndButton(LoadStr(31248).c_str(), description.c_str(), 1, nullptr);
    question.SetTextDialogAndButton(LoadStr(31250).c_str(), LoadStr(31251).c_str(), 2, nullptr);
    propose = question.exec() == QDialog::Accepted;
  }
  const int proposal = c.iCountError == 3 || c.iCountAllRas < 2 ? 0 : c.iCountAllRas;
  ui->tw->item(row, kColNew)->setText(propose ? QString::number(proposal) : QString());
  ui->tw->item(row, kColWarnings)->setText(RowWarnings(row, IsEditedObject(row), c.iCountError, c.iCountAll, c.iCountAllRas));
  if (c.iCountError >= 1 && c.iCountError <= 3)
    LibMessage(c.iCountError == 1 ? 31057 : c.iCountError == 2 ? 31067 : 31253, vtapi::vtMessageWarning, true);
  EnableButtonEditCount();
}

// Returns 0 when the row has nothing to write, a negative value on failure, and otherwise the
// result of the write; callers show a positive result to the user as a code.
int64_t QDialogEditCount::UpdateCountOboznWeld(int row) {
  if (row < 0 || !bNewCount_ || !IsEditCount(row) || !IsTextStrColumn(row, kColNew) || !pCWeld_) return 0;
  vtapi::IMacroObjectPtr macro = ObjectOf(row);
  return pCWeld_->UpdateCountOboznWeld(macro, GetCountOboznWeld(row, kColNew));
}

void QDialogEditCount::OnSet() {
  const int row = ui->tw->currentRow();
  if (!IsEditCount(row)) return;
  const int64_t result = UpdateCountOboznWeld(row);
  if (result < 0) {
    LibMessage(30021, vtapi::vtMessageWarning, true);
    return;
  }
  // Read before the next lines empty the cell it comes from. A total of 0 is shown as an empty
  // cell, as in the fill.
  const int total = GetCountOboznWeld(row, kColNew);
  ui->tw->item(row, kColTotal)->setText(total >= 1 ? QString::number(total) : QString());
  ui->tw->item(row, kColNew)->setText(QString());
  // The record is loaded again after the write, so the warnings are worked out from what is now
  // stored.
  CDataMacro record;
  vtapi::IMacroObjectPtr macro = ObjectOf(row);
  RowCounts c;
  if (pCWeld_ && record.LoadMacroObozn2D(macro) >= 0)
    c.iCountAllRas = pCWeld_->GetCountWeldNum(true, GetCountOboznWeld(row, kColNumber), record, &c.iCountError);
  c.iCountAll = GetCountOboznWeld(row, kColTotal);
  // If code 3 persists while a total is still stored, 0 is proposed again. Without a total the
  // code is dropped, which also keeps the message at the end from appearing.
  if (c.iCountError == 3 && c.iCountAll != 0) ui->tw->item(row, kColNew)->setText(QStringLiteral("0"));
  if (c.iCountError == 3 && c.iCountAll == 0) c.iCountError = 0;
  ui->tw->item(row, kColWarnings)->setText(RowWarnings(row, IsEditedObject(row), c.iCountError, c.iCountAll, c.iCountAllRas));
  if (result != 0) LibMessage(FormatLoadStr(30010, result), vtapi::vtMessageWarning, true);
  if (c.iCountError == 3) LibMessage(31253, vtapi::vtMessageWarning, true);
  EnableButtonEditCount();
}

void QDialogEditCount::OnApply() {
  CloseEditParam();
  bool failed = false;
  int64_t code = 0;
  {
    // The inner block ends the rewrite scope before a message is shown or the list is refilled.
    DesignationRewriteScope rewrite(kApplyProgressText, static_cast<size_t>(ui->tw->rowCount()));
    for (int row = 0; row < ui->tw->rowCount(); ++row) {
      const int64_t result = UpdateCountOboznWeld(row);
      // A failed row does not stop the loop: the remaining rows are still written and the failure
      // is reported once at the end. Of several positive codes only the last is shown.
      failed = failed || result < 0;
      if (result > 0) code = result;
      rewrite.Advance(static_cast<size_t>(row + 1));
    }
  }
  if (failed) {
    LibMessage(30021, vtapi::vtMessageWarning, true);
    return;
  }
  OnUpdate();
  if (code != 0) LibMessage(FormatLoadStr(30010, code), vtapi::vtMessageWarning, true);
}

void QDialogEditCount::OnDelete() {
  // Drops the proposals in the table only; the designations themselves are not touched.
  for (int row = 0; row < ui->tw->rowCount(); ++row)
    if (QTableWidgetItem* item = ui->tw->item(row, kColNew)) item->setText(QString());
  EnableButtonEditCount();
}

// ---------------------------------------------------------------- properties and hand-over

void QDialogEditCount::OnProp() {
  EnableMenuUpdateTextTCC();
  propMenu_->popup(ui->tb_property->mapToGlobal(QPoint(0, ui->tb_property->height())));
}

void QDialogEditCount::OnMenuProp(QAction* action) {
  if (!action) return;
  if (action->data().toInt() == 0) {
    UpdateSostavTextTabHov();
    return;
  }
  if (!g_CSeamline) return;
  g_CSeamline->ExecuteCommandSettings(1706);
  // The changed settings are saved first, then the list is refilled, because its texts, type marks
  // and proposals depend on them.
  SaveLoadParamCommLibFileConfig(&g_CSeamline->GetParLib(), sizeof(ParamLibCommand), false, 2, L"Seamline.cfg");
  OnUpdate();
}

void QDialogEditCount::UpdateSostavTextTabHov() {
  std::vector<vtapi::IVeltraAPIObjectPtr> objects;
  for (int row = 0; row < ui->tw->rowCount(); ++row)
    if (IsEditCount(row)) objects.push_back(ObjectOf(row));
  // The list is read again only when the update reports success; otherwise the rows stay as they
  // are.
  if (pCWeld_ && pCWeld_->UpdateTextOboznTabWeld(objects)) OnUpdate();
}

void QDialogEditCount::OnEditNum() {
  // Leaves the id of the command to run next with the opener, if it passed a place for it, and
  // closes. Going through reject also keeps the view settings.
  if (piRunEditID_) *piRunEditID_ = 215;
  reject();
}

void QDialogEditCount::OnEditLsM() {
  if (piRunEditID_) *piRunEditID_ = 204;
  reject();
}

// Stores the view mode and the filter for the constructor to read next time. QDialog also routes
// Escape and the window's close button through reject, so those ways out keep them too.
void QDialogEditCount::reject() {
  if (TabParWeldAndOther* tab = pCWeld_ ? pCWeld_->GetTabPar() : nullptr) {
    tab->iTypeTextObListNum = ui->cb_hovViewMode->currentIndex();
    tab->uNoListCountUprHov = ui->cb_noList->isChecked() ? 1 : 0;
  }
  QDialogBase::reject();
}
