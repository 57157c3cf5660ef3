// The numbering dialog's set-up and its list: one row per weld designation of the document, read
// by the command's walker, with its number, text in the chosen display variant, view, sheets,
// kind text and warnings; the document totals gathered on the way for the check.
#include "QDialogNumSvHov.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "QComboBoxSL.h"
#include "SLHelpers.h"
#include "TextSizeDelegate.h"
#include "ui_QDialogNumSvHov.h"

namespace {

constexpr int kNumberMax = 999;  // every seam-number field takes 0 to 999
constexpr int kNumberLength = 3;
// The editor's drop-down offers 0 to 30; larger numbers up to kNumberMax have to be typed.
constexpr int kListedNumbers = 30;
constexpr int32_t kSideBitBySetting = 1 << 4;  // lParCom: the side is bStrelka, not bOboznUpDown
// These two are bits of a designation's lParamAll. AddSide tests one or the other, depending on
// kSideBitBySetting.
constexpr int32_t kStrelka = 0x10;
constexpr int32_t kOboznUpDown = 0x20;
// The top bit of a signed word, so lParamAll is cast to unsigned before the test.
constexpr uint32_t kMadeIn3D = 1u << 31;
constexpr int kSettingsItemText = 32471;  // 32285 names the decimals on settings page 17
const QString kMenuStyle = QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}");
const QString kCheckStyle = QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}");
const QString kNumberingNoSheet(QChar(0x2014));
// Identical and simplified rows come after the designations of their number.
const QString kNumberingAfterDesignations = QStringLiteral("яяяяяя");

// The key of the list's order: the number in four digits (more when it has more), then the text.
QString NumberingSortKey(const QString& digits, const QString& text) {
  // The padding makes a text comparison follow the numbers: 7 and 12 become 0007 and 0012, whereas
  // the bare "12" would sort before "7".
  QString key;
  key.reserve(std::max<qsizetype>(4, digits.size()) + text.size());
  for (qsizetype pad = digits.size(); pad < 4; ++pad) key += QLatin1Char('0');
  key += digits;
  key += text;
  return key;
}

}  // namespace

// The weld object and the two int pointers stay the caller's: they are not deleted here and are
// tested for null before use. bEdit selects between the full numbering editor and a plain list for
// picking a number, in which the editing widgets are hidden.
QDialogNumSvHov::QDialogNumSvHov(QWidget* parent, bool bEdit, CWeldSymbols* pCWeldSymbol, int* piNumHov,
                                 int* piRunEditID)
    : QDialogBase(parent, 1612),
      pCWeld_(pCWeldSymbol),
      bEdit_(bEdit),
      piNumHov_(piNumHov),
      piRunEditID_(piRunEditID),
      ui(new Ui::QDialogNumSvHov) {
  stParNewNum_.bSetOdin = true;
  ui->setupUi(this);
  ui->retranslateUi(this);
  if (bEdit_) {
    setWindowTitle(QLoadStr(30436));
    SetHelpID(2612);
    ui->setButton->hide();
    ui->cancelButton->setText(QLoadStr(30437));
  } else {
    for (QWidget* editing : std::initializer_list<QWidget*>{
             ui->updateButton, ui->newButton, ui->changeButton, ui->saveButton, ui->checkButton, ui->upButton,
             ui->downButton, ui->calcLMButton, ui->editCountButton, ui->propButton, ui->noUprOboznHovChB, ui->comboBox})
      editing->hide();
  }
  // The scale, position and projection name are saved before the list can move the view; the
  // destructor hands the same members back.
  if (g_CSeamline) g_CSeamline->InitZoomXYScale(xOld_, yOld_, scaleOld_, wsNamePject_, &arrMatrix_);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  InitDialog();
}

QDialogNumSvHov::~QDialogNumSvHov() {
  releaseMouse();
  // Takes the highlight off the drawing, which would otherwise outlive the dialog.
  if (pCWeld_) pCWeld_->LightObj(nullptr, false);
  if (g_CSeamline) {
    vtapi::IVeltraAPIObjectPtr none;
    // A 3D document gets the projection current at opening back with the saved name.
    g_CSeamline->ClearSelectOboznAndShowOldWindow(none, scaleOld_, xOld_, yOld_, wsNamePject_, &arrMatrix_);
  }
  // The menus are also children of the dialog. Deleting one here removes it from the parent's
  // child list, so Qt does not delete it again, and a submenu is not owned by the menu that shows
  // it.
  delete ctxMenu_;
  delete scaleMenu_;
  delete propMenu_;
  delete ui;
}

// ---------------------------------------------------------------- set-up

void QDialogNumSvHov::InitDialog() {
  // The steps depend on one another: OnUpdate at the end fills the model made by InitHeader and
  // reads the check boxes and the display variant, so these must be set by then.
  if (bEdit_) InitEditor();
  InitHeader();
  ui->propButton->setStyleSheet(QStringLiteral(
      "QToolButton{border: 1px solid black; background-color: #E6E6E6;}QToolButton:focus{border: 2px solid #00FFFF;}"));
  ui->noOboznOdinHovChB->setStyleSheet(kCheckStyle);
  ui->noUprOboznHovChB->setStyleSheet(kCheckStyle);
  // Without a weld object or its parameter table both boxes start unticked and the first display
  // variant is loaded.
  const TabParWeldAndOther* tab = pCWeld_ ? pCWeld_->GetTabPar() : nullptr;
  ui->noOboznOdinHovChB->setChecked(tab && tab->uNoListNumOdHov != 0);
  ui->noUprOboznHovChB->setChecked(tab && tab->uNoListNumUprHov != 0);
  QTableView* table = ui->tableWidget;
  // Qt delivers mouse events to the viewport and the scroll bars as separate widgets, so a filter
  // on the table alone would miss them.
  for (QObject* watched : std::initializer_list<QObject*>{table, table->viewport(), table->verticalScrollBar(),
                                                          table->horizontalScrollBar()})
    watched->installEventFilter(this);
  SetTextToolTips(table, 30457, 30456,
                  QStringLiteral("QTableView:focus{border: 2px solid #00FFFF;}"
                                 "QTableView::item::focus{border: 1px solid #FF0000;}"),
                  false);
  LoadListVariantObozn(ui->oboznHovCB, tab ? tab->iTypeTextObListNum : 0);
  InitMenus();
  if (bEdit_) {
    connect(ui->calcLMButton, &QPushButton::clicked, this, &QDialogNumSvHov::OnLengthAndMass);
    connect(ui->editCountButton, &QPushButton::clicked, this, &QDialogNumSvHov::OnCountsEditor);
  }
  OnUpdate();
}

// One combo box from the form serves as the cell editor. It becomes a child of the table, so its
// position is counted from there, and it stays hidden until a cell is edited.
void QDialogNumSvHov::InitEditor() {
  QComboBoxSL* editor = ui->comboBox;
  // The form geometry is taken before the change of parent.
  rect_ = editor->geometry();
  editor->setParent(ui->tableWidget);
  editor->hide();
  editor->SetRangeInt(0, kNumberMax, kNumberLength, true);
  // The empty entry stands for no number and comes first, so number k is found at index k + 1.
  editor->addItem(QString());
  for (int number = 0; number <= kListedNumbers; ++number) editor->addItem(QString::number(number));
  editor->installEventFilter(this);
  // The line edit inside the combo box is a widget with events of its own, so it needs the filter
  // too.
  if (editor->lineEdit()) editor->lineEdit()->installEventFilter(this);
  editor->setStyleSheet(QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}"));
  connect(editor, &QWidget::customContextMenuRequested, this, &QDialogNumSvHov::OnRightClickNum);
}

void QDialogNumSvHov::InitHeader() {
  QTableView* table = ui->tableWidget;
  rows_ = new NumberingTableModel(this);
  // The model has to be set before the column settings below: a header without a model has no
  // sections, and resize modes and hidden columns are given by section.
  table->setModel(rows_);
  connect(table, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& cell) { OnSelectItemTW(cell.row(), cell.column()); });
  connect(table, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& cell) { OnEditItemTW(cell.row(), cell.column()); });
  // A view does not take ownership of its delegate, so the table is made its parent.
  sizes_ = new TextSizeDelegate(table);
  table->setItemDelegate(sizes_);
  QHeaderView* header = table->horizontalHeader();
  header->setSectionResizeMode(slSysColumnNum, QHeaderView::Fixed);
  header->setSectionResizeMode(slSortingColumnNum, QHeaderView::Fixed);
  for (int column = slNumColumnNum; column <= slCommentColumnNum; ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // The two hidden columns carry data for the code: the designation kind and the sort key.
  table->setColumnHidden(slSysColumnNum, true);
  table->setColumnHidden(slSortingColumnNum, true);
  table->setColumnHidden(slNumColumnNewNum, !bEdit_);
  // Views and sheets exist only in a drawing, so in other documents both columns are hidden.
  const bool drawing = IsDrawingActive();
  table->setColumnHidden(slViewColumnNum, !drawing);
  table->setColumnHidden(slListColumnNum, !drawing);
  // The header only reports clicks and shows the arrow; the sorting itself is left to
  // OnSectionClicked.
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  connect(header, &QHeaderView::sectionClicked, this, &QDialogNumSvHov::OnSectionClicked);
}

// Needs ctxMenu_ to exist. The item number is stored as the action's data, so that an entry can be
// found again without its caption, while the click goes straight to the slot.
void QDialogNumSvHov::AddContextItem(int textId, int item, void (QDialogNumSvHov::*slot)()) {
  QAction* action = ctxMenu_->addAction(QLoadStr(textId));
  action->setData(item);
  connect(action, &QAction::triggered, this, slot);
}

// The scale and properties menus are built first because the context menu takes them in as
// submenus. The same menu objects also serve the buttons, so a change to one shows in both places.
void QDialogNumSvHov::InitMenus() {
  scaleMenu_ = new QMenu(this);
  LoadMenuScale(scaleMenu_, ui->showButton, ui->mButton);
  connect(scaleMenu_, &QMenu::triggered, this, &QDialogNumSvHov::OnMenuScaleAct);
  if (bEdit_) {
    propMenu_ = new QMenu(this);
    propMenu_->setTitle(QLoadStr(32283) + QStringLiteral("   "));
    propMenu_->addAction(QLoadStr(32284))->setData(slItemNumSetProp);
    propMenu_->addSeparator();
    propMenu_->addAction(QLoadStr(kSettingsItemText))->setData(slItemNumNastrProp);
    propMenu_->setStyleSheet(kMenuStyle);
    ui->propButton->setMenu(propMenu_);
    connect(propMenu_, &QMenu::triggered, this, &QDialogNumSvHov::OnMenuProp);
  }
  ctxMenu_ = new QMenu(this);
  ctxMenu_->setStyleSheet(kMenuStyle);
  if (bEdit_) AddContextItem(30465, slItemNumUpdate, &QDialogNumSvHov::OnUpdate);
  AddContextItem(30464, slItemNumShow, &QDialogNumSvHov::OnShow);
  ctxMenu_->addMenu(scaleMenu_);
  // The list for picking a number ends here with the show command and the scales; propMenu_ is not
  // created in that mode and must not be added.
  if (!bEdit_) return;
  AddContextItem(32359, slItemNumCheck, &QDialogNumSvHov::OnCheck);
  ctxMenu_->addSeparator();
  AddContextItem(32364, slItemNumUp, &QDialogNumSvHov::OnHovUp);
  AddContextItem(32365, slItemNumDown, &QDialogNumSvHov::OnHovDown);
  AddContextItem(32360, slItemNumNewNum, &QDialogNumSvHov::OnNewNum);
  AddContextItem(32361, slItemNumDelete, &QDialogNumSvHov::OnRemove);
  ctxMenu_->addSeparator();
  AddContextItem(32362, slItemNumSet, &QDialogNumSvHov::OnChange);
  AddContextItem(32363, slItemNumApply, &QDialogNumSvHov::OnSave);
  ctxMenu_->addSeparator();
  ctxMenu_->addMenu(propMenu_);
}

bool QDialogNumSvHov::IsDrawingActive() const { return g_CSeamline && g_CSeamline->IsDrawing(); }

// ---------------------------------------------------------------- the list

void QDialogNumSvHov::InitDATA_ANALIZ_OBOZN() { stDataAnaliz_ = DATA_ANALIZ_OBOZN{}; }

// Reads everything again. The walker calls AddListStrParam for the designations, which fills
// listRows_, arrObj_, the totals and the pending count checks; then the warnings are completed and
// the rows are sorted into the table.
void QDialogNumSvHov::OnUpdate() {
  InitDATA_ANALIZ_OBOZN();
  bErrorTH_ = bNewNum_ = bYesOdHov_ = false;
  bAllHov_ = !ui->noOboznOdinHovChB->isChecked();
  // Simplified designations are listed in edit mode only, where their check box is visible.
  bUprHov_ = bEdit_ && !ui->noUprOboznHovChB->isChecked();
  // The cell editor is closed before the rows it belongs to are replaced.
  CloseEditParam();
  QTableView* table = ui->tableWidget;
  // The highlight goes before the list of objects is emptied.
  if (pCWeld_) pCWeld_->LightObj(nullptr, false);
  arrObj_.clear();
  listRows_.clear();
  // The sheet spans are read once here and used for the rows of the whole walk instead of being
  // looked up per designation.
  sheets_ = pCWeld_ ? pCWeld_->GetSheetSpans() : std::vector<CWeldSymbols::SheetSpan>{};
  // A new index for each walk, so that designations from an earlier read are not counted again.
  counts_ = pCWeld_ ? std::make_unique<CWeldSymbols::SeamCountsIndex>(*pCWeld_) : nullptr;
  pendingCounts_.clear();
  int variant = ui->oboznHovCB->currentIndex();
  if (pCWeld_) pCWeld_->LoadParamAllObozn(slLoadAddListStrParam, &variant, nullptr, this);
  // Must run before FillTable: the pending checks hold positions in listRows_, and FillTable moves
  // the rows out of it in another order.
  WriteCountWarnings();
  FillTable();
  activateWindow();
  table->setFocus();
  if (!arrObj_.empty()) {
    // Only sets the arrow to match the order the rows already have; it does not raise
    // sectionClicked, so no second sort follows.
    table->horizontalHeader()->setSortIndicator(slNumColumnNum, Qt::AscendingOrder);
    SetCurrentCell(0, slNumColumnNewNum);
    Highlight(0);
  }
  EnableButtonEditNum();
}

// A designation adds 2 to a side word when its side bit is set, 1 when it is clear.
void QDialogNumSvHov::AddSide(int32_t& flags, const ParamMacroObozn& stored) const {
  // The values are combined by OR, so the number of designations does not matter: 1 or 2 means
  // that all of them lie on one side, 3 that both sides occur, and 0 that none was met.
  const int32_t bit = g_CSeamline && g_CSeamline->IsParCom(kSideBitBySetting) ? kStrelka : kOboznUpDown;
  flags |= (stored.lParamAll & bit) != 0 ? 2 : 1;
}

// A text many rows share, made at its first use and then shared by every row that shows it.
template <class Make>
const QString& QDialogNumSvHov::SharedText(SharedTextKind what, int variant, Make make) {
  // make runs only when the key is new, so its text may depend on nothing but the kind and the
  // variant, and anything else it did would happen just once. Rows then share one string instead
  // of loading it again.
  auto [at, made] = sharedTexts_.try_emplace({what, variant});
  if (made) at->second = QString::fromStdWString(make());
  return at->second;
}

// Returned by value because a later call may resize the vector and move its strings. Numbers
// outside 0 to 9999 are built each time, which keeps a stray large number from blowing up the
// cache.
QString QDialogNumSvHov::NumberText(int number) {
  constexpr int kSharedNumbers = 10000;
  if (number < 0 || number >= kSharedNumbers) return QString::number(number);
  if (static_cast<size_t>(number) >= numberTexts_.size()) numberTexts_.resize(static_cast<size_t>(number) + 1);
  QString& text = numberTexts_[static_cast<size_t>(number)];
  // A null string marks a slot not filled yet.
  if (text.isNull()) text = QString::number(number);
  return text;
}

// Compares the stored composition of the table text with the one set for this kind and, in edit
// mode, ends the text in plus or minus accordingly. The caller has already checked g_CSeamline.
const QString& QDialogNumSvHov::KindText(int kind, const ParamMacroObozn& stored) {
  const ParamLibCommand& lib = g_CSeamline->GetParLib();
  const bool prescribed = stored.lSostavTextTabl == (kind == 0 ? lib.lSostavTabGost : lib.lSostavTabNoGost);
  // Set outside the text maker, which is skipped once the text is cached; inside it, a second
  // refresh would no longer report the difference.
  if (bEdit_ && !prescribed) bErrorTH_ = true;
  return SharedText(SharedTextKind::designation, kind * 2 + (prescribed ? 1 : 0), [&] {
    std::wstring text = LoadStr(kind == 0 ? 30448 : 30449);
    if (bEdit_) return text + (prescribed ? L"+)" : L"-)");
    // In the list for picking a number the plus or minus is left out, so the opening bracket in
    // the loaded text is removed too.
    for (size_t at = text.find(L" ("); at != std::wstring::npos; at = text.find(L" (")) text.erase(at, 2);
    return text;
  });
}

std::wstring QDialogNumSvHov::IdenticalKindText(int number) const {
  return LoadStr(30450) + (number == 0 ? LoadStr(31150) : std::wstring());
}

// The warnings of a row: being edited, the count check's code, made in a model ("3D" first).
const QString& QDialogNumSvHov::WarningText(bool bEditObj, int iIdError, bool madeIn3D) {
  // The three inputs are packed into one key: edited, code 1 and made in 3D give 1 + 4 + 16 = 21.
  // The + 1 keeps code -1 from going negative, and codes must stay at 6 or below, as 7 would
  // already reach the 16 of the 3D mark.
  const int variant = (bEditObj ? 1 : 0) + 2 * (iIdError + 1) + (madeIn3D ? 16 : 0);
  return SharedText(SharedTextKind::warning, variant, [&] {
    const std::wstring warning = GetTextMessage(bEditObj, iIdError);
    if (!madeIn3D) return warning;
    return warning.empty() ? std::wstring(L"3D") : L"3D; " + warning;
  });
}

// Called by the walker for a designation, in one of two modes. While recounted_ is set it only
// collects objects and count checks; otherwise it updates the totals and appends a row. Kinds 0
// and 1 are standard and non-standard designations, 2 identical, 3 simplified, and 4 and 5 ISO.
void QDialogNumSvHov::AddListStrParam(const vtapi::IViewPtr& viewObj, const vtapi::IVeltraAPIObjectPtr& objectPtr,
                                      bool bEditObj, int iTypeText, int iStrList) {
  if (!pCWeld_ || !g_CSeamline) return;
  CDataMacro holder;
  const int32_t kind = pCWeld_->GetParamObjToDataMacro(objectPtr, holder);
  // Comes before the early returns below, so a designation whose row is switched off still takes
  // part in the count check. The value -1 marks one that is not counted.
  const int counted = counts_ && kind >= 0 && kind <= 3 ? counts_->Add(kind, holder) : -1;
  const ParamMacroObozn& stored = *holder.GetParData();
  const bool madeIn3D = (static_cast<uint32_t>(stored.lParamAll) & kMadeIn3D) != 0;
  if (recounted_) {
    if (counted >= 0) {
      // In this mode the first field is a position in the recounted objects, not in listRows_; it
      // is taken before the push so that it points at the object added next.
      pendingCounts_.push_back({recounted_->size(), counted, DesignationNumber(kind, stored), bEditObj, madeIn3D});
      recounted_->push_back(objectPtr);
    }
    return;
  }
  int number = 0;
  std::wstring text;
  QString kindText;
  switch (kind) {
    case 0:
    case 1: {
      AddSide(stDataAnaliz_.iUpDownHov, stored);
      number = DesignationNumber(kind, stored);
      // Variants 0 and 1 give the full designation. From 2 on the table text is used: 2 passes -1
      // as composition, later ones the composition set for the kind, and variant 3 also passes the
      // set wording for non-standard seams.
      if (iTypeText <= 1) {
        holder.GetStringFullOboznWeld(text, nullptr, iTypeText == 1, false);
      } else {
        const ParamLibCommand& lib = g_CSeamline->GetParLib();
        const int32_t composition = iTypeText == 2 ? -1 : (kind == 0 ? lib.lSostavTabGost : lib.lSostavTabNoGost);
        const wchar_t* nonStandard = iTypeText == 3 && kind == 1 ? lib.wsTextTHNoStandart : nullptr;
        holder.GetStringOboznTabWeld(text, nullptr, composition, false, nonStandard);
      }
      kindText = KindText(kind, stored);
      ++(kind == 0 ? stDataAnaliz_.iCountSt : stDataAnaliz_.iCountNoSt);
      break;
    }
    case 2:
      number = stored.unOb.stParOdHov.iNumHov;
      // An identical seam with a number is counted with the designations; one without a number is
      // counted with the simplified ones, both in its side word and in its seam count.
      if (number > 0) {
        bYesOdHov_ = true;
        AddSide(stDataAnaliz_.iUpDownHov, stored);
      } else {
        AddSide(stDataAnaliz_.iYesUprHov, stored);
        stDataAnaliz_.iCountUprHov += stored.iCountHov;
      }
      // The return stands after the totals, so hiding these rows does not change the side and
      // count figures used by the check. The same holds for simplified rows below.
      if (!bAllHov_) return;
      text = g_CSeamline->GetTextOdinHovList(holder, iTypeText == 1);
      kindText = SharedText(SharedTextKind::identical, number == 0 ? 0 : 1, [&] { return IdenticalKindText(number); });
      break;
    case 3:
      AddSide(stDataAnaliz_.iYesUprHov, stored);
      stDataAnaliz_.iCountUprHov += stored.iCountHov;
      if (!bUprHov_) return;
      kindText = SharedText(SharedTextKind::simplified, 0, [] { return LoadStr(30451); });
      break;
    case 4:
    // ISO designations leave only a flag for the check and get no row.
    case 5: stDataAnaliz_.bYesISODIN = true; return;
    default: return;
  }
  stDataAnaliz_.iNumMax = std::max(stDataAnaliz_.iNumMax, number);
  DATA_ANALIZ_OBOZN& d = stDataAnaliz_;
  // Once both groups have been met, the second word becomes 3 if the first is mixed or the two
  // differ: 1 and 2 give 3, while 2 and 2 stay as they are. The words only gain bits, so repeating
  // this for each row is harmless.
  if (d.iUpDownHov != 0 && d.iYesUprHov != 0 && (d.iUpDownHov == 3 || d.iUpDownHov != d.iYesUprHov)) d.iYesUprHov = 3;
  (void)iStrList;  // rows are always appended; the table is sorted as a whole
  // The warning is provisional, with code 0: the count check needs the designations still to be
  // read, and its result replaces this text later.
  AddListRow(kind, number, QString::fromStdWString(text), kindText, WarningText(bEditObj, 0, madeIn3D), viewObj,
             objectPtr);
  // Stands after AddListRow, so that the last position is the row just added.
  if (counted >= 0) pendingCounts_.push_back({listRows_.size() - 1, counted, number, bEditObj, madeIn3D});
}

// The count check of each standard and non-standard row over the designations read once.
void QDialogNumSvHov::WriteCountWarnings() {
  for (const PendingCount& pending : pendingCounts_)
    listRows_[pending.row].cells[slCommentColumnNum] = CountWarning(pending);
  pendingCounts_.clear();
  counts_.reset();
}

const QString& QDialogNumSvHov::CountWarning(const PendingCount& pending) {
  int code = 0;
  // Without an index the code stays 0, and only the edited and 3D marks can appear.
  if (counts_) {
    // CountAt delivers its verdict through the pointer. OnlyOtherNumbers takes no place or number,
    // so it has to stay directly behind the call it refers to.
    counts_->CountAt(pending.place, pending.number, &code);
    // Numbering errors that are only the same designation under other numbers say so.
    if (code == 1 && counts_->OnlyOtherNumbers()) code = kErrorOtherNumbers;
  }
  return WarningText(pending.bEditObj, code, pending.madeIn3D);
}

// After a number is written the count check of every row is made again on the drawing as it is
// now; the rows keep their order and the new numbers not yet written.
void QDialogNumSvHov::RecountWarnings() {
  if (!pCWeld_) return;
  std::vector<vtapi::IVeltraAPIObjectPtr> recounted;
  // Pointing recounted_ at the local list switches AddListStrParam to collecting only, so the
  // rows, the totals and arrObj_ stay as they are during this walk.
  recounted_ = &recounted;
  counts_ = std::make_unique<CWeldSymbols::SeamCountsIndex>(*pCWeld_);
  pendingCounts_.clear();
  int variant = ui->oboznHovCB->currentIndex();
  pCWeld_->LoadParamAllObozn(slLoadAddListStrParam, &variant, nullptr, this);
  // Cleared straight after the walk: the pointer refers to a local vector, and the next OnUpdate
  // would otherwise collect instead of filling the list.
  recounted_ = nullptr;
  // The table may be sorted differently from the walk, so rows are found by object identity and
  // not by position.
  std::unordered_map<const void*, int> rowOf;
  for (int row = 0; row < RowCount(); ++row)
    if (vtapi::IVeltraAPIObjectPtr object = ObjectOfRow(row)) rowOf[vtapi::IdentityOf(object).get()] = row;
  for (const PendingCount& pending : pendingCounts_) {
    const auto found = rowOf.find(vtapi::IdentityOf(recounted[pending.row]).get());
    // A designation without a row, such as a hidden simplified one, is counted but has no cell to
    // write, so it is passed over.
    if (found != rowOf.end()) rows_->SetText(found->second, slCommentColumnNum, CountWarning(pending));
  }
  pendingCounts_.clear();
  // Only now, as CountWarning in the loop above still asks the index.
  counts_.reset();
}

void QDialogNumSvHov::AddListRow(int kind, int number, const QString& text, const QString& kindText,
                                 const QString& warning, const vtapi::IViewPtr& view,
                                 const vtapi::IVeltraAPIObjectPtr& object) {
  // Appends to listRows_ and arrObj_ together. The row keeps the position of its object, taken
  // before the push, so the link survives any later sorting.
  NumberingTableModel::Row& row = listRows_.emplace_back();
  row.object = static_cast<int>(arrObj_.size());
  arrObj_.push_back(object);
  row.cells[slSysColumnNum] = NumberText(kind);
  // Zero means no number and leaves the cell empty, though it still gets the sort key 0000 and
  // comes ahead of the numbered rows.
  if (number > 0) row.cells[slNumColumnNum] = NumberText(number);
  row.cells[slOboznColumnNum] = text;
  int viewNumber = 0;
  if (view) viewNumber = view->GetNumber();
  row.cells[slViewColumnNum] = NumberText(viewNumber);
  int sheetView = 0, sheetObject = 0;
  vtapi::IMacroObjectPtr macro = object;
  if (pCWeld_) pCWeld_->GetNumSheet(sheets_, view, macro, &sheetView, &sheetObject);
  const auto sheetText = [this](int sheet) { return sheet > 0 ? NumberText(sheet) : kNumberingNoSheet; };
  row.cells[slListColumnNum] = sheetText(sheetView);
  // Two sheets are shown only when they differ: a view on sheet 2 with its object on sheet 5 reads
  // 2/5. A missing sheet appears as a dash.
  if (sheetObject != sheetView) row.cells[slListColumnNum] += QLatin1Char('/') + sheetText(sheetObject);
  row.cells[slTextTSSColumnNum] = kindText;
  row.cells[slCommentColumnNum] = warning;
  // Number 7 with the text T1 gets the key 0007T1. A negative number gets no key, and an empty key
  // sorts first.
  if (number >= 0)
    row.cells[slSortingColumnNum] =
        NumberingSortKey(NumberText(number), kind <= 1 ? row.cells[slOboznColumnNum] : kNumberingAfterDesignations);
}

// The rows in key order (stable, as a sort by the key column keeps equal keys in walk order),
// handed to the table at once.
void QDialogNumSvHov::FillTable() {
  // Positions are sorted rather than the rows themselves, so each row with its texts is moved only
  // once, into its final place.
  std::vector<size_t> order(listRows_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    return listRows_[a].cells[slSortingColumnNum] < listRows_[b].cells[slSortingColumnNum];
  });
  sortedRows_.clear();
  sortedRows_.reserve(order.size());
  for (size_t row : order) sortedRows_.push_back(std::move(listRows_[row]));
  // The rows left here have been moved from, so they are dropped before anyone can read them.
  listRows_.clear();
  rows_->SetRows(sortedRows_);
  sortedRows_.clear();  // the previous list's rows
}

// Joins up to two messages: the edited note first, then the one for the check's code, with a
// semicolon only when both are present. Code 0 adds nothing, so a row without findings gets an
// empty text.
std::wstring QDialogNumSvHov::GetTextMessage(bool bEditObj, int iIdError) const {
  std::wstring text = bEditObj ? LoadStr(31034) : std::wstring();
  const int id = iIdError == 1 ? 31035 : iIdError == -1 ? 31637 : iIdError == kErrorOtherNumbers ? 30249 : 0;
  if (id == 0) return text;
  if (!text.empty()) text += L"; ";
  return text + LoadStr(id);
}

// ---------------------------------------------------------------- closing

void QDialogNumSvHov::StoreDisplayOptions(bool withSimplified) {
  TabParWeldAndOther* tab = pCWeld_ ? pCWeld_->GetTabPar() : nullptr;
  if (!tab) return;
  tab->iTypeTextObListNum = ui->oboznHovCB->currentIndex();
  tab->uNoListNumOdHov = ui->noOboznOdinHovChB->isChecked() ? 1 : 0;
  // Left alone when the caller did not offer this box.
  if (withSimplified) tab->uNoListNumUprHov = ui->noUprOboznHovChB->isChecked() ? 1 : 0;
}

// In edit mode accepting does nothing, so the dialog stays open there and is closed through
// reject.
void QDialogNumSvHov::accept() {
  if (bEdit_ || !ui->setButton->isEnabled()) return;
  StoreDisplayOptions(true);
  const int row = CurrentRow();
  // Without a current row the caller's number is left unchanged.
  if (row >= 0 && piNumHov_) *piNumHov_ = GetNumOboznWeld(row, slNumColumnNum);
  QDialogBase::accept();
}

void QDialogNumSvHov::reject() {
  // The box for simplified rows is hidden outside edit mode, so its state is saved on cancel only
  // when the user could change it.
  StoreDisplayOptions(bEdit_);
  QDialogBase::reject();
}

// The length-and-mass command and the counts editor follow the dialog, as cancel closes it.
void QDialogNumSvHov::OnLengthAndMass() {
  // The number tells the caller which command to run next. It is written before reject, which also
  // saves the display options.
  if (piRunEditID_) *piRunEditID_ = 204;
  reject();
}

void QDialogNumSvHov::OnCountsEditor() {
  // Works the same way with the number of the counts editor.
  if (piRunEditID_) *piRunEditID_ = 216;
  reject();
}
