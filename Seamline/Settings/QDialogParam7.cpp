/*
 * Edits which items the text table contains for three designation kinds, each composition being a
 * word with one bit per list row. The list shows one kind at a time, so its ticks are gathered
 * into a working copy before another kind is shown. The compositions may also be taken from the
 * active document: a scan collects one word per kind and stops at the first disagreement, and the
 * user confirms the differences. The record is changed in GetParamDialog, so an accepted scan
 * still has to be stored from there.
 */
#include "QDialogParam7.h"

#include <QButtonGroup>
#include <QMenu>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <cstddef>
#include <vector>

#include "CDataMacro.h"
#include "ODBC/DataBaseLoaders.h"
#include "ParamMacroObozn.h"
#include "ODBC/LoadDataBase.h"
#include "QMenuItem.h"
#include "SettingsPageLooks.h"
#include "SettingsPageRegistry.h"
#include "ui_QDialogParam7.h"
#include "vtapi/VtProgress.h"

namespace {

// The kind numbers serve as radio button ids, as rows of kKinds and as places in the array of
// found compositions, so they must stay 0, 1 and 2.
constexpr int kStandardKind = 0;
constexpr int kNonStandardKind = 1;
constexpr int kIsoKind = 2;
constexpr uint32_t kTemplateListBit = 0x2000;  // lParCom bit 13
constexpr uint32_t kKeepReferenceBit = 0x8000;  // lParCom bit 15
constexpr int kTextTableLength = 30;
constexpr const char* kTemplateTable = "TemplateTT";

// One composition item: its text and its description.
struct CompositionItem {
  int text;
  int description;
};

// The position of an item is its bit in the stored word: the first row is bit 0 and the fourth is
// bit 3. Inserting or moving a row would change the meaning of saved settings and of compositions
// read from documents.
constexpr CompositionItem kStandardItems[] = {{30091, 30092}, {30093, 30094}, {30095, 30096}, {31121, 31135},
                                              {30097, 30098}, {30105, 30106}, {31950, 31956}, {31952, 31957},
                                              {30101, 30102}, {30103, 30104}};
// Leaves out the first and fourth standard items, so bits do not carry over between kinds: text
// 30093 is bit 1 in the standard word but bit 0 here.
constexpr CompositionItem kNonStandardItems[] = {{30093, 30094}, {30095, 30096}, {30097, 30098}, {30105, 30106},
                                                 {31950, 31956}, {31952, 31957}, {30101, 30102}, {30103, 30104}};
constexpr CompositionItem kIsoItems[] = {{30097, 30497}, {30107, 30108}, {30099, 30100}};

// The question's line of each bit, kind by kind, and the heading before the kind's lines.
constexpr int kStandardLines[] = {31643, 31644, 31645, 31646, 31647, 31648, 31958, 31959, 31649, 31650};
// Runs parallel to kNonStandardItems; the line at a given place describes the item at the same
// place.
constexpr int kNonStandardLines[] = {31644, 31645, 31647, 31648, 31958, 31959, 31649, 31650};
constexpr int kIsoLines[] = {31647, 31653, 31654};

// The count is taken from the items but also bounds the reading of lines, so both arrays need the
// same length.
struct KindItems {
  const CompositionItem* items;
  int count;
  const int* lines;
  int heading;
};

constexpr KindItems kKinds[] = {
    {kStandardItems, static_cast<int>(std::size(kStandardItems)), kStandardLines, 31642},
    {kNonStandardItems, static_cast<int>(std::size(kNonStandardItems)), kNonStandardLines, 31651},
    {kIsoItems, static_cast<int>(std::size(kIsoItems)), kIsoLines, 31652},
};

// The composition kind of a designation kind, -1 for kinds without one.
int CompositionKindOf(int32_t typeObozn) {
  switch (typeObozn) {
    case 0: return kStandardKind;
    case 1: return kNonStandardKind;
    case 4:
    case 5: return kIsoKind;
    default: return -1;
  }
}

// Unlike CompositionKindOf this has no -1, because one radio button has to be checked; other
// values show the standard kind.
int KindShownFirst(int32_t indexTip) {
  if (indexTip == 4 || indexTip == 5) return kIsoKind;
  return indexTip == 1 ? kNonStandardKind : kStandardKind;
}

// For the word 5, bits 0, 1 and 2 give plus, minus and plus.
const wchar_t* Sign(int32_t word, int bit) { return (word >> bit) & 1 ? L"+" : L"-"; }

// The host's progress indicator of the scan, advanced at most once per percent of a view's objects.
class ScanProgress {
 public:
  // Without the host or its service bar_ stays empty, and the scan runs with no indicator.
  ScanProgress() {
    vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
    if (service) bar_ = service->CreateCancelableProgressBar(LoadStr(32219), LoadStr(30467));
  }
  // Closes the indicator on the paths that leave the scan without calling Stop.
  ~ScanProgress() { Stop(); }
  ScanProgress(const ScanProgress&) = delete;
  ScanProgress& operator=(const ScanProgress&) = delete;

  // May be called again after Stop, as the drawing scan does for each view, and it restarts the
  // count and the percentage.
  void Start(int32_t count) {
    count_ = count;
    percent_ = 0;
    if (!bar_) return;
    bar_->Start(0, count, L"");
    running_ = true;
  }
  void Advance(int32_t done) {
    if (!bar_ || count_ <= 0) return;
    // With 400 objects, 1 to 3 done give 0 percent and change nothing, while 4 give 1 percent and
    // move the bar. The wider type keeps the product from overflowing on large counts, and the
    // check above avoids dividing by zero.
    const int64_t percent = static_cast<int64_t>(done) * 100 / count_;
    if (percent == percent_) return;
    percent_ = percent;
    bar_->SetProgress(done, L"");
  }
  // The running_ flag lets the destructor call this again after an explicit Stop without stopping
  // the bar twice.
  void Stop() {
    if (bar_ && running_) bar_->Stop();
    running_ = false;
  }

 private:
  vtapi::ICancelableProgressBarPtr bar_;
  int32_t count_ = 0;
  int64_t percent_ = 0;
  bool running_ = false;
};

}  // namespace

QDialogParam7::QDialogParam7(QWidget* parent)
    : QDialogBaseParam(parent, SettingsPageRegistry::PageId(7)), ui(new Ui::QDialogParam7) {
  // The working copies have to be filled before SetParamDialog builds the list from them.
  TakeStoredCompositions();
  ui->setupUi(this);
  ui->retranslateUi(this);
  SetupDialog();
  InitParamDialog();
  SetParamDialog();
}

QDialogParam7::~QDialogParam7() { delete ui; }

void QDialogParam7::TakeStoredCompositions() {
  const ParamLibCommand& record = settings_pages::Record();
  lSostavTabGost_ = record.lSostavTabGost;
  lSostavTabNoGost_ = record.lSostavTabNoGost;
  lSostavTabISO_ = record.lSostavTabISO;
}

// Returns a reference, so the same call reads a working copy or assigns to it.
int32_t& QDialogParam7::CompositionOf(int kind) {
  if (kind == kNonStandardKind) return lSostavTabNoGost_;
  return kind == kIsoKind ? lSostavTabISO_ : lSostavTabGost_;
}

void QDialogParam7::InitParamDialog() {
  kindGroup_ = new QButtonGroup(this);
  kindGroup_->addButton(ui->radioButton_1, kStandardKind);
  kindGroup_->addButton(ui->radioButton_2, kNonStandardKind);
  kindGroup_->addButton(ui->radioButton_3, kIsoKind);
  connect(kindGroup_, &QButtonGroup::idClicked, this, &QDialogParam7::OnSetTypeConnect);
  connect(ui->pushButton, &QPushButton::clicked, this, &QDialogParam7::OnLoadStructureDoc);
  connect(ui->listWidget, &QListWidget::itemSelectionChanged, this, &QDialogParam7::OnSelectItem);
  connect(ui->listWidget, &QListWidget::itemClicked, this, &QDialogParam7::OnCheckedList);
  connect(ui->comboBox, &QWidget::customContextMenuRequested, this, &QDialogParam7::OnRightClick);
  connect(ui->lineEdit, &QWidget::customContextMenuRequested, this, &QDialogParam7::OnRightClickLE);
  LoadTemplates();
  SetTextToolTips(ui->comboBox, 30110, 30109, QString(), false);
  SetTextToolTips(ui->listWidget, 30112, 30111, QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}"), false);
  SetTextToolTips(ui->lineEdit, 31268, 31267, QStringLiteral("QLineEdit:focus{border: 2px solid #00FFFF;}"), false);
  ui->lineEdit->setMaxLength(kTextTableLength);
  ui->pushButton->setEnabled(g_CSeamline && g_CSeamline->IsDoc());
  ui->checkBox_1->setStyleSheet(settings_pages::kFocusStyle);
  ui->checkBox_2->setStyleSheet(settings_pages::kFocusStyle);
  ui->label_4->setStyleSheet(settings_pages::kInsetStyle);
}

void QDialogParam7::LoadTemplates() {
  LoadDBValueText(ui->comboBox, slBDTextTT, kTemplateTable, -1, true, true);
}

void QDialogParam7::SetParamDialog() {
  const ParamLibCommand& record = settings_pages::Record();
  // A stored index past the end of the loaded templates shows no selection; if it stays so,
  // GetParamDialog stores 0.
  ui->comboBox->setCurrentIndex(record.iSelTmplateTT < ui->comboBox->count() ? record.iSelTmplateTT : -1);
  ui->checkBox_1->setChecked((static_cast<uint32_t>(record.lParCom) & kTemplateListBit) != 0);
  ui->checkBox_2->setChecked((static_cast<uint32_t>(record.lParCom) & kKeepReferenceBit) != 0);
  // The kind must be set before LoadList, which uses it to pick both the items and the word.
  iObTmp_ = KindShownFirst(record.lIndexTip);
  kindGroup_->button(iObTmp_)->setChecked(true);
  LoadList();
  ui->lineEdit->setText(QString::fromWCharArray(record.wsTextTHNoStandart));
  EnableTextTablHov();
}

void QDialogParam7::LoadList() {
  ui->listWidget->clear();
  const KindItems& kind = kKinds[iObTmp_];
  const int32_t word = CompositionOf(iObTmp_);
  for (int i = 0; i < kind.count; ++i) AddStrList(kind.items[i].text, kind.items[i].description, (word >> i) & 1);
  // Puts the description of the first row on view, so the label does not keep the text of the
  // previous list.
  OnCheckedList(ui->listWidget->item(0));
}

void QDialogParam7::AddStrList(int idStr, int idTips, bool bChecked) {
  auto* item = new QListWidgetItem(QLoadStr(idStr), ui->listWidget);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
  // The row carries the id of its description, which OnCheckedList reads to fill the label.
  item->setData(Qt::UserRole, idTips);
}

// Rebuilds the word of the kind on view from its rows: ticks in rows 0 and 2 give 1 + 4 = 5. Bits
// beyond the last row are not carried over from the old word.
void QDialogParam7::GetObParam() {
  int32_t word = 0;
  for (int i = 0; i < ui->listWidget->count(); ++i)
    if (ui->listWidget->item(i)->checkState() == Qt::Checked) word |= 1 << i;
  CompositionOf(iObTmp_) = word;
}

// The heading text applies to the non-standard kind, so it is disabled for the others but keeps
// what was typed.
void QDialogParam7::EnableTextTablHov() {
  const bool nonStandard = kindGroup_->checkedId() == kNonStandardKind;
  ui->label_3->setEnabled(nonStandard);
  ui->lineEdit->setEnabled(nonStandard);
}

// The value -1 means that no composition has been met yet, so the first one is adopted and agrees.
// After a 5, another 5 agrees, while a 7 returns false and leaves the 5 in place.
bool QDialogParam7::AnalizSostavTextTablHov(int lSostavOboznNew, int& lSostavOboznOld) {
  if (lSostavOboznOld == -1) lSostavOboznOld = lSostavOboznNew;
  return lSostavOboznOld == lSostavOboznNew;
}

void QDialogParam7::OnSelectItem() { OnCheckedList(ui->listWidget->currentItem()); }

// A null item, as when no row is current, clears the description.
void QDialogParam7::OnCheckedList(QListWidgetItem* item) {
  if (item) item->setSelected(true);
  const QString text = item ? QLoadStr(item->data(Qt::UserRole).toInt()) : QString();
  ui->label_4->setText(text);
  SetTextToolTips(ui->label_4, text, QLoadStr(30581), settings_pages::kInsetStyle, false);
}

void QDialogParam7::OnSetTypeConnect() {
  const int kind = kindGroup_->checkedId();
  if (kind == iObTmp_ || kind < 0) return;
  // The ticks belong to the kind still held in iObTmp_, so they are gathered before it changes;
  // otherwise they would be written to the wrong word. Switching back later shows them again.
  GetObParam();
  iObTmp_ = kind;
  LoadList();
  EnableTextTablHov();
}

void QDialogParam7::OnRightClick(const QPoint& pos) {
  QMenu menu(this);
  menu.setStyleSheet(QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}"));
  connect(menu.addAction(QLoadStr(32179)), &QAction::triggered, this, &QDialogParam7::OnEditListParam);
  connect(menu.addAction(QLoadStr(32180)), &QAction::triggered, this, &QDialogParam7::OnUpdateListParam);
  menu.exec(ui->comboBox->mapToGlobal(pos));
}

void QDialogParam7::OnRightClickLE(const QPoint& pos) {
  QMenuItem menu(ui->lineEdit, nullptr, slMenuEditMin, nullptr);
  menu.exec(ui->lineEdit->mapToGlobal(pos));
}

void QDialogParam7::OnEditListParam() {
  EditListValueBD(slBDTextTT, kTemplateTable, slTypeValueText, QString::fromLatin1(kTemplateTable), QString(), 255,
                  true);
}

void QDialogParam7::OnUpdateListParam() {
  ui->comboBox->clear();
  LoadTemplates();
}

// Kinds without a composition are passed over and do not count as found. The agree flag is
// overwritten rather than combined, so a scan must stop at the first false or a later match would
// hide it.
void QDialogParam7::CompareComposition(int32_t typeObozn, int32_t composition, FoundCompositions& found) {
  const int kind = CompositionKindOf(typeObozn);
  if (kind < 0) return;
  found.found = true;
  found.agree = AnalizSostavTextTablHov(composition, found.values[kind]);
}

// The result says whether the active document is a drawing or a 3D model. Whether designations
// were found and whether they agree is reported through the argument, so an empty document still
// returns true.
bool QDialogParam7::ScanDocument(FoundCompositions& found) {
  ScanProgress progress;
  if (g_CSeamline->Is2Doc()) {
    vtapi::IViewsPtr views = GetViewsDoc(g_CSeamline->GetDoc());
    const int32_t viewCount = views ? views->GetCount() : 0;
    for (int32_t v = 0; v < viewCount && found.agree; ++v) {
      vtapi::IDrawingContainerPtr container = views->GetItem(v);
      vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
      const int32_t count = macros ? macros->GetCount() : 0;
      progress.Start(count);
      CDataMacro::ForEachKindAndCompositionMacroObozn2D(macros, [&](int32_t i, int32_t kind, int32_t composition) {
        CompareComposition(kind, composition, found);
        progress.Advance(i + 1);
        // Hands back false from the first mismatch on, and the loop over views tests the same
        // flag.
        return found.agree;
      });
      // Each view has its own object count, so its run is closed before the next one starts.
      progress.Stop();
    }
    return true;
  }
  if (!g_CSeamline->Is3Doc()) return false;
  vtapi::IVeltraDocument3DPtr document = g_CSeamline->Get3Doc();
  vtapi::IPart3DPtr top = vtapi::IAPIObjectPtr(document->GetTopPart());
  vtapi::IModelObjectCollectionPtr objects = top ? top->GetObjects(vtapi::vt3d_UserDesignationObject3D) : nullptr;
  const int32_t count = objects ? objects->GetCount() : 0;
  progress.Start(count);
  for (int32_t i = 0; i < count && found.agree; ++i) {
    vtapi::IUserObject3DPtr userObject = vtapi::IAPIObjectPtr(objects->GetItem(i));
    vtapi::IWeldingParamPtr param = userObject ? vtapi::IWeldingParamPtr(userObject->GetParameters()) : nullptr;
    vectorBufData bytes;
    CDataMacro record;
    // Objects whose parameters cannot be read are left out of the comparison but still advance the
    // progress.
    if (param && param->GetParamData(bytes) && record.LoadParamByVector(bytes))
      CompareComposition(record.GetParData()->lTypeObozn, record.GetParData()->lSostavTextTabl, found);
    progress.Advance(i + 1);
  }
  return true;
}

// Writes a line per item with two signs, the stored state first and the found state second. Kinds
// not found must already be replaced, because -1 has all bits set and would show a plus on every
// line.
QString QDialogParam7::QuestionText(const FoundCompositions& found) const {
  const ParamLibCommand& record = settings_pages::Record();
  const int32_t stored[] = {record.lSostavTabGost, record.lSostavTabNoGost, record.lSostavTabISO};
  std::wstring text;
  for (int kind = 0; kind < 3; ++kind) {
    text += LoadStr(kKinds[kind].heading);
    for (int bit = 0; bit < kKinds[kind].count; ++bit)
      text += fmt::format(fmt::runtime(LoadStr(kKinds[kind].lines[bit])), Sign(stored[kind], bit),
                          Sign(found.values[kind], bit));
  }
  text += LoadStr(31655) + LoadStr(31656);
  return QString::fromStdWString(text);
}

// The comparison is against the stored settings: ticks made since the page was built are dropped.
void QDialogParam7::OnLoadStructureDoc() {
  // Comes before LoadList, which then shows the stored words again.
  TakeStoredCompositions();
  LoadList();
  FoundCompositions found;
  if (!g_CSeamline || !ScanDocument(found)) {
    LibMessage(30011, vtapi::vtMessageWarning, true);
    return;
  }
  // Tested before agreement, since agreement means nothing when no designation was compared.
  if (!found.found) {
    LibMessage(30474, vtapi::vtMessageWarning, true);
    return;
  }
  if (!found.agree) {
    LibMessage(31640, vtapi::vtMessageWarning, true);
    return;
  }
  // A kind missing from the document takes its current word, so it counts as unchanged below and
  // keeps its setting if the user agrees.
  for (int kind = 0; kind < 3; ++kind)
    if (found.values[kind] == -1) found.values[kind] = CompositionOf(kind);
  if (found.values[0] == lSostavTabGost_ && found.values[1] == lSostavTabNoGost_ && found.values[2] == lSostavTabISO_) {
    LibMessage(31641, vtapi::vtMessageWarning, true);
    return;
  }
  const int answer = CSeamline::LibMessageBox(QLoadStr(31657), QuestionText(found),
                                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Information, this);
  if (answer != QMessageBox::Ok) {
    LibMessage(31658, vtapi::vtMessageWarning, true);
    return;
  }
  // Fills the working copies alone; cancelling the question leaves them at the stored values.
  for (int kind = 0; kind < 3; ++kind) CompositionOf(kind) = found.values[kind];
  // Needed so the rows match the new words, because GetParamDialog reads the ticks of the kind on
  // view back from the list.
  LoadList();
  LibMessage(31659, vtapi::vtMessageWarning, true);
}

bool QDialogParam7::GetParamDialog() {
  ParamLibCommand& record = settings_pages::Record();
  record.iSelTmplateTT = ui->comboBox->currentIndex() < 0 ? 0 : ui->comboBox->currentIndex();
  settings_pages::SetBit(record.lParCom, static_cast<int32_t>(kTemplateListBit), ui->checkBox_1->isChecked());
  settings_pages::SetBit(record.lParCom, static_cast<int32_t>(kKeepReferenceBit), ui->checkBox_2->isChecked());
  // The kind on view has not been gathered by a switch, so its ticks are collected before the
  // three words are stored.
  GetObParam();
  record.lSostavTabGost = lSostavTabGost_;
  record.lSostavTabNoGost = lSostavTabNoGost_;
  record.lSostavTabISO = lSostavTabISO_;
  const std::wstring text = ui->lineEdit->text().left(kTextTableLength).toStdWString();
  // wstring::copy adds no terminator, so the buffer is zeroed first and its last place is left out
  // of the copy. This also clears the tail of a longer earlier text.
  std::fill(std::begin(record.wsTextTHNoStandart), std::end(record.wsTextTHNoStandart), L'\0');
  text.copy(record.wsTextTHNoStandart, std::size(record.wsTextTHNoStandart) - 1);
  return true;
}

SL_SETTINGS_PAGE(7, QDialogParam7)
