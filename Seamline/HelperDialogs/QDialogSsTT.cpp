/*
 * Composes a line of the document's technical demand text from a template in which up to two #
 * marks stand for links to leader texts, properties, cut lines or remote elements. A change of
 * source reloads that side's link list, then the link text is read, AddLinkTT() refills the open
 * line and UpdateViewTextTT() shows it and sets the buttons; the order matters, as each step reads
 * what the one before stored. The open line textLineTT_ is reused until OnSaveButton() has
 * committed it and lets it go. Painting re-reads the links and rebuilds the line when their texts
 * differ.
 */
#include "QDialogSsTT.h"

#include <fmt/format.h>

#include <QCheckBox>
#include <algorithm>
#include <QFrame>
#include <QPushButton>

#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogListBox.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "ui_QDialogSsTT.h"

namespace {

constexpr const wchar_t* kSettingsFile = L"DialogSsTT.cfg";
constexpr wchar_t kMark = L'#';
// Matches the rows LoadListLinkTo() gives the designation source, strings 31380 to 31384, since a
// row there is used directly as the leader text index.
constexpr int kLeaderTexts = 5;
// Properties the document has for every object (designation, name) and one it keeps for itself.
constexpr vtapi::NumericId kAlwaysListed[] = {4, 5};
constexpr vtapi::NumericId kNeverListed = 134784853542ull;

const QString kPreviewStyle = QStringLiteral("QFrame{background-color: white}");
const QString kLabelStyle = QStringLiteral("QLabel{border-style: inset; border-width: 1px;}");
const QString kCheckStyle = QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}");
const QString kComboStyle = QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}");

// InitSources() offers the leader texts as a source for these kinds; for others the list starts
// with the properties.
bool IsKindWithLeaderTexts(int32_t kind) { return kind >= 0 && kind <= 2; }

// The property library's descriptions, or null.
vtapi::IPropertyMngPtr OpenPropertyLibrary() {
  vtapi::IPropertyLibrariesPtr libraries =
      g_VeltraApp ? vtapi::IPropertyLibrariesPtr(vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp)) : nullptr;
  const std::wstring path = GetSysPathSeamline(L"SysWeld/PropertyWeld.vpl", true);
  std::wstring error;
  // No application, no path and a failed open all end as null; the error text is dropped, so the
  // caller has to report the failure.
  return libraries && !path.empty() ? libraries->OpenPropertyLibrary(path, error) : nullptr;
}

// The exclusion is tested first, then the ids accepted without asking the library; any other id
// must be known to it. The library must not be null, which LoadPropertyRows() makes sure of before
// its loop.
bool IsListedProperty(vtapi::NumericId id, const vtapi::IPropertyMngPtr& library) {
  if (id == kNeverListed) return false;
  for (vtapi::NumericId always : kAlwaysListed)
    if (id == always) return true;
  return static_cast<bool>(library->GetProperty(id));
}

// A remembered row, or row 0 when it is not one of the list's.
int RowWithin(int32_t row, int count) { return row >= 0 && row < count ? row : 0; }

}  // namespace

QDialogSsTT::QDialogSsTT(QWidget* parent, vtapi::IMacroObjectPtr& macro, CDataMacro* pCDataMacro,
                         CWeldSymbols* pWeldSymbols)
    : QDialogBase(parent, 1636), pCDataMacro_(pCDataMacro), pWeldSymbols_(pWeldSymbols), macro_(macro),
      ui(new Ui::QDialogSsTT) {
  ui->setupUi(this);
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogSsTT::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->saveButton, &QPushButton::clicked, this, &QDialogSsTT::OnSaveButton);
  connect(ui->patternButton, &QPushButton::clicked, this, &QDialogSsTT::OnPatternButton);
  connect(ui->textButton, &QPushButton::clicked, this, &QDialogSsTT::OnTextButton);
  // activated fires for a user's choice and not for setCurrentIndex(), so the setup code can
  // preselect rows without starting a rebuild, and calls the handlers itself once everything is in
  // place.
  connect(ui->obj1ComboBox, &QComboBox::activated, this, &QDialogSsTT::OnCbnSelchangeObj1);
  connect(ui->obj2ComboBox, &QComboBox::activated, this, &QDialogSsTT::OnCbnSelchangeObj2);
  connect(ui->link1ComboBox, &QComboBox::activated, this, &QDialogSsTT::OnCbnSelchangeLink1);
  connect(ui->link2ComboBox, &QComboBox::activated, this, &QDialogSsTT::OnCbnSelchangeLink2);
  // clicked is likewise silent when code calls setChecked(), so ApplyRemembered() can set the
  // boxes without touching the line.
  for (QCheckBox* box : {ui->inBrack1CheckBox, ui->inBrack2CheckBox, ui->insertWoLink1CheckBox, ui->insertWoLink2CheckBox})
    connect(box, &QCheckBox::clicked, this, &QDialogSsTT::OnClickedCheck);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  utils_ = GetDialogsUtils();
  InitDialog();
}

// Every host object the dialog holds goes with it; the document keeps only what was committed.
QDialogSsTT::~QDialogSsTT() { delete ui; }

// Gives the widgets of one side, so that the methods taking bLink1 serve both links with the same
// code.
QDialogSsTT::LinkControls QDialogSsTT::Controls(bool bLink1) const {
  if (bLink1) return {ui->obj1ComboBox, ui->link1ComboBox, ui->inBrack1CheckBox, ui->insertWoLink1CheckBox, ui->labelLink1};
  return {ui->obj2ComboBox, ui->link2ComboBox, ui->inBrack2CheckBox, ui->insertWoLink2CheckBox, ui->labelLink2};
}

// -- opening

void QDialogSsTT::InitDialog() {
  // When this test fails the document pointers stay null: the dialog still opens, but no line can
  // be created and OK stays disabled.
  if (g_CSeamline && g_CSeamline->GetDoc() && g_CSeamline->Is2Doc()) {
    vtapi::IDocumentServicesPtr services = g_CSeamline->GetDoc();
    propMngDoc_ = services ? services->GetPropertyMng() : nullptr;
    vtapi::IPropertyKeepersPtr keepers = propMngDoc_;
    propKeeper_ = keepers && macro_ ? keepers->GetPropertyKeeper(macro_) : nullptr;
    // A macro without a leader leaves leader_ and baseLeader_ null; leader texts then read as
    // empty, and EnableButtonOk() keeps OK and Save off.
    vtapi::IDrawingObjectPtr first = macro_ ? CSeamline::GetFirstObjFromMacro(macro_, vtapi::vtDrLeader) : nullptr;
    if (first && first->GetDrawingObjectType() == vtapi::vtDrLeader) {
      leader_ = first;
      baseLeader_ = leader_;
    }
    tt_ = vtapi::ITechnicalDemandPtr(g_CSeamline->Get2Doc());
    textTT_ = tt_ ? tt_->GetText() : nullptr;
  }
  iTypeObozn_ = pCDataMacro_ ? pCDataMacro_->GetParData()->lTypeObozn : 0;
  bEnableLink2_ = bEnableOk_ = false;
  if (!LoadRecordFileConfig(stParam_, kSettingsFile)) stParam_ = ParamSsTT{};
  ui->oboznLabel->setText(QString::fromStdWString(DesignationLabel()));
  InitStyles();
  // The order matters from here: ApplyRemembered() looks up rows that InitSources() adds, and the
  // two handlers need the selected sources and the template to fill the link lists and open the
  // first line.
  InitSources();
  ApplyRemembered();
  OnCbnSelchangeObj1();
  OnCbnSelchangeObj2();
  // Cleared after the handlers have used the remembered rows, so a later change of source starts
  // at row 0.
  stParam_ = ParamSsTT{};
}

void QDialogSsTT::InitStyles() {
  ui->oboznLabel->setStyleSheet(kLabelStyle);
  for (QFrame* frame : {ui->labelLink1, ui->labelLink2, ui->stTTLabel}) frame->setStyleSheet(kPreviewStyle);
  for (QCheckBox* box : {ui->inBrack1CheckBox, ui->inBrack2CheckBox, ui->insertWoLink1CheckBox,
                         ui->insertWoLink2CheckBox, ui->saveParPatCheckBox})
    box->setStyleSheet(kCheckStyle);
  for (QComboBox* combo : {ui->obj1ComboBox, ui->obj2ComboBox, ui->link1ComboBox, ui->link2ComboBox})
    combo->setStyleSheet(kComboStyle);
  SetTextToolTips(ui->obj1ComboBox, 30781, 30780, kComboStyle, false);
  SetTextToolTips(ui->obj2ComboBox, 30781, 30780, kComboStyle, false);
  SetTextToolTips(ui->link1ComboBox, 31396, 31395, kComboStyle, false);
  SetTextToolTips(ui->link2ComboBox, 31396, 31395, kComboStyle, false);
  QFont font = this->font();
  font.setPointSize(10);
  for (QWidget* widget : std::initializer_list<QWidget*>{
           ui->patternButton, ui->textButton, ui->saveButton, ui->okButton, ui->cancelButton, ui->helpButton,
           ui->label, ui->oboznLabel, ui->groupBox, ui->groupBoxSs2, ui->label_7, ui->saveParPatCheckBox})
    widget->setFont(font);
  setTabOrder(ui->okButton, ui->cancelButton);
  // setTabOrder() joins two widgets at a time, so the chain is carried along in previous; a new
  // control belongs in the list at its place in the Tab sequence.
  QWidget* previous = ui->cancelButton;
  for (QWidget* next : std::initializer_list<QWidget*>{
           ui->obj1ComboBox, ui->link1ComboBox, ui->inBrack1CheckBox, ui->insertWoLink1CheckBox, ui->obj2ComboBox,
           ui->link2ComboBox, ui->inBrack2CheckBox, ui->insertWoLink2CheckBox, ui->saveParPatCheckBox,
           ui->patternButton, ui->textButton, ui->saveButton, ui->helpButton}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

std::wstring QDialogSsTT::DesignationLabel() {
  // An empty text, also the result when pWeldSymbols_ is null, selects the string that stands
  // alone; otherwise the prefix goes before what was found.
  const auto numbered = [this](int number, int prefix, int alone) {
    std::wstring text;
    if (pWeldSymbols_) pWeldSymbols_->GetOboznWeldStrNumAndIntSumm(text, number, macro_);
    return text.empty() ? LoadStr(alone) : LoadStr(prefix) + text;
  };
  switch (iTypeObozn_) {
    case 2: return numbered(pWeldSymbols_ ? pWeldSymbols_->GetNumHov() : 0, 31398, 31376);
    case 3: return numbered(0, 31397, 31377);
    case 4: return LoadStr(31378);
    case 5: return LoadStr(31379);
    default: {
      std::wstring text;
      if (pCDataMacro_) pCDataMacro_->GetStringFullOboznWeld(text, nullptr, true, true);
      return text;
    }
  }
}

void QDialogSsTT::InitSources() {
  // The rows depend on the kind and on what the views hold, so a row number does not identify a
  // source; the slSsTT value stored as item data does.
  std::vector<std::pair<int, slSsTT>> rows;
  if (IsKindWithLeaderTexts(iTypeObozn_)) rows.emplace_back(31372, slSsTTObjObozn);
  rows.emplace_back(31373, slSsTTObjProperty);
  const bool sections = IsDocViewSection(true), remotes = IsDocViewSection(false);
  if (sections) rows.emplace_back(30771, slSsTTSection);
  if (remotes) rows.emplace_back(31667, slSsTTRemotElem);
  for (QComboBox* list : {ui->obj1ComboBox, ui->obj2ComboBox})
    for (const auto& [text, type] : rows) list->addItem(QLoadStr(text), static_cast<int>(type));
  ui->obj1ComboBox->setCurrentIndex(0);
  // The second list prefers remote elements, then sections; findData() gives -1 when the row was
  // not added, and the list falls back to row 0.
  const int second = ui->obj2ComboBox->findData(static_cast<int>(remotes ? slSsTTRemotElem : slSsTTSection));
  ui->obj2ComboBox->setCurrentIndex(second >= 0 ? second : 0);
}

void QDialogSsTT::ApplyRemembered() {
  if (!stParam_.bSaveLoad) return;
  ui->saveParPatCheckBox->setChecked(true);
  // A remembered source that this document does not offer is not found, and the list keeps the
  // preselection from InitSources().
  for (const auto& [list, type] : {std::pair{ui->obj1ComboBox, stParam_.iTypeIst1}, {ui->obj2ComboBox, stParam_.iTypeIst2}})
    if (const int row = list->findData(type); row >= 0) list->setCurrentIndex(row);
  ui->inBrack1CheckBox->setChecked(stParam_.bBracket1 != 0);
  ui->inBrack2CheckBox->setChecked(stParam_.bBracket2 != 0);
  ui->insertWoLink1CheckBox->setChecked(stParam_.bNoLink1 != 0);
  ui->insertWoLink2CheckBox->setChecked(stParam_.bNoLink2 != 0);
  wsTextTmpTT_ = stParam_.wsTemplate;
}

// True as soon as one view has a cut line (bSection) or a remote element; without views the answer
// is false.
bool QDialogSsTT::IsDocViewSection(bool bSection) const {
  vtapi::IViewsPtr views = pWeldSymbols_ ? pWeldSymbols_->GetViewsDoc() : nullptr;
  for (int32_t i = 0; views && i < views->GetCount(); ++i) {
    vtapi::ISymbols2DContainerPtr symbols = views->GetItem(i);
    if (!symbols) continue;
    if (bSection ? symbols->GetCutLines()->GetCount() > 0 : symbols->GetRemoteElements()->GetCount() > 0) return true;
  }
  return false;
}

// -- link lists

bool QDialogSsTT::LoadListLinkTo(bool bLink1, int iTypeSource) {
  QComboBox& list = *Controls(bLink1).link;
  list.clear();
  // The list and its targets are emptied together, because one row number indexes both.
  linkTargets_[bLink1 ? 0 : 1].clear();
  bool loaded = true;
  switch (iTypeSource) {
    case slSsTTObjObozn:
      for (int id = 31380; id <= 31384; ++id) list.addItem(QLoadStr(id));
      break;
    case slSsTTObjProperty: LoadPropertyRows(list, loaded); break;
    case slSsTTSection:
    case slSsTTRemotElem: LoadSymbolRows(bLink1, iTypeSource == slSsTTSection); break;
    default: break;
  }
  // Only the property source can fail; its list then stays empty with no current row, which
  // UpdateViewTextLink() takes as no text.
  if (!loaded) return false;
  const int32_t remembered = bLink1 ? stParam_.iIdLink1 : stParam_.iIdLink2;
  // The remembered row counts only while stParam_ is still loaded. Row 7 in a list of 5 becomes
  // row 0, and an empty list gets -1.
  list.setCurrentIndex(list.count() == 0 ? -1 : stParam_.bSaveLoad ? RowWithin(remembered, list.count()) : 0);
  return true;
}

void QDialogSsTT::LoadPropertyRows(QComboBox& list, bool& loaded) {
  vtapi::IPropertyMngPtr library = OpenPropertyLibrary();
  // The library filters the rows, the manager lists them, and the keeper is needed later for the
  // values, so the list is not filled unless all three are there.
  loaded = library && propMngDoc_ && propKeeper_;
  if (!loaded) return;
  for (int32_t i = 0; i < propMngDoc_->GetPropertyCount(); ++i) {
    vtapi::IPropertyPtr property = propMngDoc_->GetPropertyByIndex(i);
    if (!property || !IsListedProperty(property->GetId(), library)) continue;
    // The id travels as item data; LinkText() and LinkTarget() read it back with toULongLong().
    list.addItem(QString::fromStdWString(property->GetName()), QVariant::fromValue<qulonglong>(property->GetId()));
  }
}

// Every cut line or remote element of every view with a designation: "А-А" for a cut line, "В"
// for a remote element; a linked designation shows what its hypertext shows.
void QDialogSsTT::LoadSymbolRows(bool bLink1, bool bSection) {
  std::vector<vtapi::IAPIObjectPtr>& targets = linkTargets_[bLink1 ? 0 : 1];
  vtapi::IViewsPtr views = pWeldSymbols_ ? pWeldSymbols_->GetViewsDoc() : nullptr;
  QStringList rows;
  // Row and target are added together or not at all, so a row number in the list finds its object
  // in linkTargets_. Objects with no text or an empty one are skipped on both sides.
  const auto add = [&](const vtapi::IAPIObjectPtr& object, const vtapi::ITextPtr& text, bool linked) {
    if (!text) return;
    std::wstring name = text->GetStr();
    if (name.empty()) return;
    if (linked)
      if (std::wstring shown = GetTextLink(*text); !shown.empty()) name = shown;
    rows << QString::fromStdWString(bSection ? name + L"-" + name : name);
    targets.push_back(object);
  };
  for (int32_t v = 0; views && v < views->GetCount(); ++v) {
    vtapi::ISymbols2DContainerPtr symbols = views->GetItem(v);
    if (!symbols) continue;
    if (bSection) {
      vtapi::ICutLinesPtr lines = symbols->GetCutLines();
      for (int32_t i = 0; lines && i < lines->GetCount(); ++i)
        if (vtapi::ICutLinePtr line = lines->GetItem(i)) add(line, line->GetText(), line->IsDesignationLinked());
    } else {
      vtapi::IRemoteElementsPtr elements = symbols->GetRemoteElements();
      for (int32_t i = 0; elements && i < elements->GetCount(); ++i)
        if (vtapi::IRemoteElementPtr element = elements->GetItem(i))
          add(element, element->GetText(), element->IsDesignationLinked());
    }
  }
  Controls(bLink1).link->addItems(rows);  // at once: a long list is not laid out row by row
}

// Returns the value stored by InitSources(), or -1 for a list without a current row.
int QDialogSsTT::GetTypeObjLink(bool bLink1) const {
  const QVariant type = Controls(bLink1).source->currentData();
  return type.isValid() ? type.toInt() : -1;
}

// -- link texts

std::wstring QDialogSsTT::PropertyText(vtapi::NumericId id) const {
  vtapi::PropertyValue value;
  if (!propMngDoc_ || !propKeeper_ || !macro_ || !propMngDoc_->GetProperty(id)) return {};
  // A property the document does not know, one without a readable value and one of a type not
  // handled below all give an empty text.
  if (!propKeeper_->GetPropertyValue(id, value)) return {};
  switch (value.GetType()) {
    case vtapi::vtPropertyTypeInt: return fmt::format(L"{}", value.GetInt());
    case vtapi::vtPropertyTypeDouble: {
      // Four decimals with a decimal comma: 12.5 becomes "12,5000".
      std::wstring text = fmt::format(L"{:0.4f}", value.GetDouble());
      std::replace(text.begin(), text.end(), L'.', L',');
      return text;
    }
    case vtapi::vtPropertyTypeString: return value.GetString();
    default: return {};
  }
}

// The row is the list row and the leader text index at once; outside 0 to 4, or with no leader,
// the text is empty.
std::wstring QDialogSsTT::LeaderText(int row) const {
  if (!leader_ || row < 0 || row >= kLeaderTexts) return {};
  vtapi::ITextPtr text = leader_->GetText(static_cast<vtapi::vtLeaderTextEnum>(row));
  return text ? text->GetStr() : std::wstring();
}

std::wstring QDialogSsTT::LinkText(bool bLink1) {
  const LinkControls controls = Controls(bLink1);
  const int row = controls.link->currentIndex();
  switch (GetTypeObjLink(bLink1)) {
    case slSsTTObjProperty: return PropertyText(controls.link->currentData().toULongLong());
    case slSsTTSection:
    case slSsTTRemotElem: return controls.link->currentText().toStdWString();
    case slSsTTObjObozn: {
      std::wstring text = LeaderText(row);
      // The link text loses its leading spaces here; CheckLinkSysGaps() reads the leader text
      // untrimmed to warn about them.
      TrimLeft(text, L' ');
      return text;
    }
    default: return {};
  }
}

void QDialogSsTT::UpdateViewTextLink(bool bLink1) {
  std::wstring& stored = bLink1 ? wsLink1_ : wsLink2_;
  stored.clear();
  if (Controls(bLink1).link->currentIndex() < 0) return;
  const std::wstring text = LinkText(bLink1);
  // While the template has no second mark the second text is stored empty, whatever row its list
  // has selected.
  if (bLink1 || bEnableLink2_) stored = text;
  ShowInWindow(Controls(bLink1).preview, stored, bLink1 ? shownLink1_ : shownLink2_);
}

// -- the item

void QDialogSsTT::AddLinkTT(const std::wstring& wsTemplate) {
  bEnableLink2_ = false;
  // Kept so that the link and check box handlers can rebuild the line from the same template.
  wsTextTmpTT_ = wsTemplate;
  // The template "See # and #." gives before "See ", between " and " and after "."; with both
  // bracket boxes on and both texts present they become "See (", ") and (" and ").". With one mark
  // between stays empty, with none the whole template is in before, and a third mark remains in
  // after as plain text.
  std::wstring before = wsTemplate, between, after;
  const size_t first = wsTemplate.find(kMark);
  const bool marked = first != std::wstring::npos;
  if (marked) {
    before = wsTemplate.substr(0, first);
    after = wsTemplate.substr(first + 1);
    if (const size_t second = after.find(kMark); second != std::wstring::npos) {
      bEnableLink2_ = true;
      between = after.substr(0, second);
      after = after.substr(second + 1);
    }
  }
  ui->groupBoxSs2->setEnabled(bEnableLink2_);
  // Read again here because under the previous template wsLink2_ may have been kept empty for want
  // of a second mark.
  if (bEnableLink2_) UpdateViewTextLink(false);
  // Brackets belong to the plain text around a link and are left out when the link text is empty,
  // so no bare "()" appears.
  if (marked && ui->inBrack1CheckBox->isChecked() && !wsLink1_.empty()) {
    before += L'(';
    (bEnableLink2_ ? between : after).insert(0, 1, L')');
  }
  if (bEnableLink2_ && ui->inBrack2CheckBox->isChecked() && !wsLink2_.empty()) {
    between += L'(';
    after.insert(0, 1, L')');
  }
  // The open line is emptied and refilled, so repeated edits do not pile up lines in the document;
  // AddLine() is called when there is no line to refill.
  if (vtapi::ITextLineItemsPtr items = textLineTT_) {
    items->RemoveAllItems();
  } else {
    textLineTT_ = textTT_ ? textTT_->AddLine() : nullptr;
  }
  if (!textLineTT_) {
    LibMessage(31375, vtapi::vtMessageWarning, true);
    return;
  }
  // Items are appended in reading order. The outer pieces are skipped when empty, while the middle
  // one is added in any case between two links.
  if (!before.empty()) AddPlainItem(before);
  // A link is made when its box does not ask for plain text and there is a text to show; otherwise
  // AddItemLinkTT() adds the bare text, or nothing if it is empty.
  if (marked) AddItemLinkTT(true, wsLink1_, !ui->insertWoLink1CheckBox->isChecked() && !wsLink1_.empty());
  if (bEnableLink2_) {
    AddPlainItem(between);
    AddItemLinkTT(false, wsLink2_, !ui->insertWoLink2CheckBox->isChecked() && !wsLink2_.empty());
  }
  if (!after.empty()) AddPlainItem(after);
}

void QDialogSsTT::AddPlainItem(const std::wstring& text) {
  vtapi::ITextItemPtr item = textLineTT_->AddItem();
  if (!item) return;
  item->SetStr(text);
  item->Update();
}

// Finds what the hypertext points at: the leader, with the row as kind, for a leader text; the
// object behind the row for a cut line or remote element; the macro plus a property id for a
// property. With a null result AddItemLinkTT() adds no item.
vtapi::IAPIObjectPtr QDialogSsTT::LinkTarget(bool bLink1, int& kind, vtapi::NumericId& propertyId) const {
  const LinkControls controls = Controls(bLink1);
  const int row = controls.link->currentIndex();
  kind = vtapi::vtHTObjectText;
  propertyId = 0;
  switch (GetTypeObjLink(bLink1)) {
    case slSsTTObjObozn:
      kind = row;
      return baseLeader_;
    case slSsTTSection:
    case slSsTTRemotElem: {
      const auto& targets = linkTargets_[bLink1 ? 0 : 1];
      return row >= 0 && row < static_cast<int>(targets.size()) ? targets[static_cast<size_t>(row)] : nullptr;
    }
    case slSsTTObjProperty:
      if (row < 0) return nullptr;
      kind = vtapi::vtHTObjectProperty;
      propertyId = controls.link->currentData().toULongLong();
      return macro_;
    default: return nullptr;
  }
}

void QDialogSsTT::AddItemLinkTT(bool bLink1, const std::wstring& text, bool bIsLink) {
  if (!bIsLink) {
    if (!text.empty()) AddPlainItem(text);
    return;
  }
  if (!g_CSeamline || !g_CSeamline->Is2Doc()) return;
  int kind = 0;
  vtapi::NumericId propertyId = 0;
  vtapi::IAPIObjectPtr target = LinkTarget(bLink1, kind, propertyId);
  vtapi::ITextHypertextLinePtr links = textLineTT_;
  if (target && links) links->AddHypertextItem(-1, target, kind, 0, 0, -1, propertyId);
}

// Returns the first hypertext item found in the text lines, passing over lines of other types. An
// empty result makes LoadSymbolRows() keep the designation's own string.
std::wstring QDialogSsTT::GetTextLink(vtapi::IText& text) {
  for (int32_t i = 0; i < text.GetLineCount(); ++i) {
    vtapi::ITextLinePtr line = text.GetLine(i);
    vtapi::ITextLineItemsPtr kind = line;
    if (!line || !kind || kind->GetLineType() != vtapi::vtTLText) continue;
    for (int32_t k = 0; k < line->GetItemCount(); ++k) {
      vtapi::ITextItemPtr item = line->GetItem(k);
      vtapi::ITextItemTypePtr type = item;
      if (type && type->GetItemType() == vtapi::vtTItHyperText) return item->GetStr();
    }
  }
  return {};
}

void QDialogSsTT::CheckLinkSysGaps(int iTypeSource, int row) {
  // Only the first two leader texts are checked. A lone space or two leading spaces bring the
  // warning: "  A" does, " A" does not.
  if (iTypeSource != slSsTTObjObozn || (row != 0 && row != 1) || !leader_) return;
  const std::wstring text = LeaderText(row);
  if (text == L" " || text.starts_with(L"  ")) LibMessage(31394, vtapi::vtMessageWarning, true);
}

// -- previews and buttons

void QDialogSsTT::ShowInWindow(QFrame* frame, const std::wstring& text, std::wstring& shown) {
  // An empty text is drawn as one space. The caller passes a separate shown string for each frame,
  // and a text equal to the last one sent is not drawn again.
  const std::wstring drawn = text.empty() ? std::wstring(L" ") : text;
  if (!utils_ || drawn == shown) return;
  shown = drawn;
  utils_->ShowTextToWindow(static_cast<uintptr_t>(frame->winId()), drawn);
}

void QDialogSsTT::UpdateViewTextTT() {
  const std::wstring line = textLineTT_ ? textLineTT_->GetStr() : std::wstring();
  // Until the line has a text of its own, the template is shown in its place.
  ShowInWindow(ui->stTTLabel, line.empty() ? wsTextTmpTT_ : line, shownItem_);
  EnableButtonOk();
}

void QDialogSsTT::EnableButtonOk() {
  // Saving needs an open line with text, a leader, a change since the last save, and a first link
  // with a text unless its box lets it go in without a link. The second link is no condition.
  const bool enable = textLineTT_ && baseLeader_ && !textLineTT_->GetStr().empty() && bEnableOk_ &&
                      (ui->insertWoLink1CheckBox->isChecked() || !wsLink1_.empty());
  ui->okButton->setEnabled(enable);
  ui->saveButton->setEnabled(enable);
}

// -- handlers

void QDialogSsTT::UpdateViewText(bool bLink1) {
  // AddLinkTT() reads the link text stored here, and UpdateViewTextTT() reads the line that
  // AddLinkTT() fills, so the three calls cannot change places.
  UpdateViewTextLink(bLink1);
  AddLinkTT(wsTextTmpTT_);
  UpdateViewTextTT();
}

void QDialogSsTT::OnSourceActivated(bool bLink1) {
  bEnableOk_ = true;
  // After the warning the rebuild still runs, with the list now empty, so the former source's text
  // does not stay in the line.
  if (!LoadListLinkTo(bLink1, GetTypeObjLink(bLink1))) LibMessage(31374, vtapi::vtMessageWarning, true);
  UpdateViewText(bLink1);
}

void QDialogSsTT::OnLinkActivated(bool bLink1) {
  bEnableOk_ = true;
  UpdateViewText(bLink1);
  // This only warns, after the line has been rebuilt; the chosen link stays.
  CheckLinkSysGaps(GetTypeObjLink(bLink1), Controls(bLink1).link->currentIndex());
}

void QDialogSsTT::OnCbnSelchangeObj1() { OnSourceActivated(true); }
void QDialogSsTT::OnCbnSelchangeObj2() { OnSourceActivated(false); }
void QDialogSsTT::OnCbnSelchangeLink1() { OnLinkActivated(true); }
void QDialogSsTT::OnCbnSelchangeLink2() { OnLinkActivated(false); }

void QDialogSsTT::OnClickedCheck() {
  bEnableOk_ = true;
  // The boxes change how the line is put together and not which links are offered, so the lists
  // are left alone.
  AddLinkTT(wsTextTmpTT_);
  UpdateViewTextTT();
}

void QDialogSsTT::OnPatternButton() {
  slTypeDialogListBox type = slDialogListBoxSsilkaTT;
  std::vector<std::wstring> chosen;
  QDialogListBox list(this, type, chosen, nullptr);
  // A cancelled or empty choice leaves the current template and line as they were.
  if (list.exec() != QDialog::Accepted || chosen.empty()) return;
  bEnableOk_ = true;
  AddLinkTT(chosen.front());
  UpdateViewTextTT();
}

void QDialogSsTT::OnTextButton() {
  vtapi::ITextEditDialogPtr editor =
      g_VeltraApp ? vtapi::ITextEditDialogPtr(vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp)) : nullptr;
  // The editor gets a copy of the template, marks included; cancelling or clearing it changes
  // nothing here.
  std::wstring text = wsTextTmpTT_;
  if (!editor || !editor->Edit(static_cast<uintptr_t>(winId()), text) || text.empty()) return;
  bEnableOk_ = true;
  AddLinkTT(text);
  UpdateViewTextTT();
}

// Commits the open line; false, with nothing committed, when there is none or it is empty.
bool QDialogSsTT::Commit() {
  if (!textLineTT_ || textLineTT_->GetStr().empty()) {
    LibMessage(31375, vtapi::vtMessageWarning, true);
    return false;
  }
  if (vtapi::ITextParagraphPtr paragraph = textLineTT_) paragraph->SetParagraphState(vtapi::vtParagraphNumbered);
  if (tt_) tt_->Update();
  // A failed write of the settings is reported inside and does not undo the item, so the commit
  // still counts as done.
  SaveParamPointTT();
  return true;
}

void QDialogSsTT::accept() {
  // A failed commit keeps the dialog open.
  if (!Commit()) return;
  QDialogBase::accept();
}

void QDialogSsTT::OnSaveButton() {
  if (!Commit()) return;
  bEnableOk_ = false;
  // Letting the pointer go protects the committed line, which AddLinkTT() would otherwise empty
  // and reuse. A new line is started from the kept template or an empty one, and both buttons stay
  // off until the next change.
  textLineTT_ = nullptr;
  AddLinkTT(ui->saveParPatCheckBox->isChecked() ? wsTextTmpTT_ : std::wstring());
  UpdateViewTextTT();
}

// The result tells whether the user asked to remember, not whether the write worked. With the box
// clear a blank record is still written, so earlier choices are forgotten.
bool QDialogSsTT::SaveParamPointTT() {
  const bool remember = ui->saveParPatCheckBox->isChecked();
  stParam_ = ParamSsTT{};
  if (remember) {
    stParam_.bSaveLoad = 1;
    stParam_.iTypeIst1 = GetTypeObjLink(true);
    stParam_.iTypeIst2 = GetTypeObjLink(false);
    stParam_.iIdLink1 = ui->link1ComboBox->currentIndex();
    stParam_.iIdLink2 = ui->link2ComboBox->currentIndex();
    stParam_.bBracket1 = ui->inBrack1CheckBox->isChecked();
    stParam_.bBracket2 = ui->inBrack2CheckBox->isChecked();
    stParam_.bNoLink1 = ui->insertWoLink1CheckBox->isChecked();
    stParam_.bNoLink2 = ui->insertWoLink2CheckBox->isChecked();
    // A template too long for the record is used but not remembered.
    if (!wcscpy_sSL(stParam_.wsTemplate, std::size(stParam_.wsTemplate), wsTextTmpTT_.c_str()))
      stParam_.wsTemplate[0] = L'\0';
  }
  if (!SaveLoadParamCommLibFileConfig(&stParam_, sizeof stParam_, true, 2, kSettingsFile,
                                      ConfigWriteFailure::CallerSays))
    LibMessage(31668, vtapi::vtMessageWarning, true);
  // Emptied again, so that a change of source for the next item does not pick up the saved row.
  stParam_ = ParamSsTT{};
  return remember;
}

// -- repaint: the previews are host-drawn windows, drawn again from the current texts; the line
// is rebuilt only when what a link shows has changed.

void QDialogSsTT::RebuildIfLinksChanged() {
  // The link texts are read afresh, so a leader text or property changed while the dialog is open
  // reaches the line at the next paint.
  const std::wstring link1 = LinkText(true);
  const std::wstring link2 = bEnableLink2_ ? LinkText(false) : std::wstring();
  // Without this test every paint would empty and refill the line in the document.
  if (link1 == wsLink1_ && link2 == wsLink2_) return;
  UpdateViewText(true);
}

void QDialogSsTT::RefreshPreviews() {
  // The designation is drawn by the host too, its signs as signs.
  ShowInWindow(ui->oboznLabel, ui->oboznLabel->text().toStdWString(), shownLabel_);
  ShowInWindow(ui->labelLink1, wsLink1_, shownLink1_);
  ShowInWindow(ui->labelLink2, wsLink2_, shownLink2_);
  const std::wstring line = textLineTT_ ? textLineTT_->GetStr() : std::wstring();
  ShowInWindow(ui->stTTLabel, line.empty() ? wsTextTmpTT_ : line, shownItem_);
}

void QDialogSsTT::paintEvent(QPaintEvent* event) {
  QDialogBase::paintEvent(event);
  // The rebuild comes first, so that the previews get the new texts in the same pass.
  RebuildIfLinksChanged();
  RefreshPreviews();
}
