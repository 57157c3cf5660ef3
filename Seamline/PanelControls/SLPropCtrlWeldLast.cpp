/*
 * Shows the last used designations of the weld panel and manages the numbered files behind them.
 * Each kind has its own files, with index 0 the newest, and a list row has the same index as its
 * file. Adding an entry therefore shifts files up and deleting one shifts them down. While the
 * document button is on, the list shows the document's designations instead, and rows no longer
 * stand for files. Picking a row loads a record and hands it to the owning CWeldSymbols command.
 */
#include "SLPropCtrlWeldLast.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CParamWeldSymbols.h"
#include "CWeldSymbols.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kList = 30929;
constexpr int32_t kDocumentButton = 31434;
constexpr int32_t kHelpButton = 30162;
constexpr int32_t kDeleteButton = 30934;
constexpr int32_t kStoreWarning = 30933;
// Files 0 to 9 can appear in the list. File 10 is not shown and takes the entry shifted off a full
// list.
constexpr int32_t kShownEntries = 10;
constexpr int32_t kLastIndex = 10;  // the entry pushed out of a full list

std::wstring ConfigFolder() { return GetPathLibConfigFile(L""); }

std::wstring EntryPath(int32_t kind, int32_t index) {
  return GetPathLibConfigFile(CWeldSymbols::LastDesignationFileName(kind, index).c_str());
}

bool Exists(const std::wstring& path) {
  // The error_code overload does not throw on a file system error, so a path that cannot be
  // examined counts as absent.
  std::error_code error;
  return fs::exists(PathOf(path), error);
}

bool RenameFile(const std::wstring& from, const std::wstring& to) {
  std::error_code error;
  // An existing target file is replaced by the rename, so callers have to free the target name
  // first.
  fs::rename(PathOf(from), PathOf(to), error);
  return !error;
}

// Kind 6 is not listed, so a template has to be resolved to its own kind before this test.
bool HasStoredEntries(int32_t kind) { return kind == 0 || kind == 1 || kind == 4 || kind == 5; }

// The renames of one update, undone in reverse order when a later step fails.
class RenameLog {
 public:
  bool Rename(const std::wstring& from, const std::wstring& to) {
    if (!RenameFile(from, to)) return false;
    done_.emplace_back(from, to);
    return true;
  }
  void Undo() {
    // The order matters. After 1 to 2 and then 0 to 1, undoing the last rename first frees name 1
    // for the file waiting at 2. The other way round, that file would replace the one now at 1.
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) RenameFile(it->second, it->first);
    done_.clear();
  }

 private:
  std::vector<std::pair<std::wstring, std::wstring>> done_;
};

}  // namespace

SLPropCtrlWeldLast::~SLPropCtrlWeldLast() {
  editListOb_ = nullptr;
  separator_ = nullptr;
  // Detaches the control from its process.
  InitPropCtrlBase(nullptr);
}

// A tool bar implies a list, so callers that have tested the tool bar use editListOb_ without
// testing it again.
vtapi::IPropertyToolBarPtr SLPropCtrlWeldLast::ToolBar() { return editListOb_ ? editListOb_->GetToolBar() : nullptr; }

bool SLPropCtrlWeldLast::IsDocumentList() const {
  CWeldSymbols* owner = GetWeldSymbols();
  return owner && owner->GetTabPar()->bOboznDoc;
}

// ---------------------------------------------------------------- creating

bool SLPropCtrlWeldLast::CreatePropCtrlWeldLast(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl() || !dynamic_cast<CWeldSymbols*>(pProcess)) return false;
  separator_ = pProcess->CreateSeparator(-1);
  // A failed separator leaves the list null and a failed list leaves the tool bar null, so the one
  // test below covers all three.
  editListOb_ = separator_ ? pProcess->CreateEditList(kList) : nullptr;
  vtapi::IPropertyToolBarPtr toolBar = ToolBar();
  if (!toolBar) return false;
  editListOb_->SetItemDeletion(true);
  pProcess->AddAdditionCheckButton(editListOb_, kDocumentButton, 57504, 57504, false, nullptr);
  editListOb_->SetAdditionButtonChecked(kDocumentButton, pProcess->GetTabPar()->bOboznDoc);
  std::wstring helpTips = LoadStr(kHelpButton);
  // Nine more strings, 32224 to 32232, follow the first one, each on its own line.
  for (int32_t id = 32224; id <= 32232; ++id) helpTips += L"\n" + LoadStr(id);
  pProcess->AddButton(toolBar, kHelpButton, 63171, true, helpTips.c_str());
  pProcess->AddButton(toolBar, kDeleteButton, 63237, false, nullptr);
  InitPropCtrlBase(pProcess);
  // Loading returns early until InitPropCtrlBase has run, and the delete button depends on the
  // number of rows, which fixes the order of these calls.
  LoadDataParamCreateWeld(pProcess->GetTabPar()->lIndexTypeObozn, -1);
  EnableButtonDel();
  return true;
}

// ---------------------------------------------------------------- loading

void SLPropCtrlWeldLast::LoadDataParamCreateWeld(int iTypeObozn, int iIndex) {
  CWeldSymbols* owner = GetWeldSymbols();
  if (IsNoCreatePropCtrl() || !editListOb_ || !owner) return;
  // A negative index refills the whole list. An index of 0 or more loads that one row into the
  // command and leaves the rows alone, dropping only the selection.
  if (iIndex >= 0) {
    editListOb_->SetSelected(-1);
  } else {
    editListOb_->ClearItems();
  }
  // For a template the entries of its own kind are used. If that kind has no stored entries, the
  // list stays empty.
  const int32_t kind = iTypeObozn == 6 ? owner->GetTypeOboznWeld() : iTypeObozn;
  if (!HasStoredEntries(kind)) return;
  auto record = std::make_unique<ParamFunkcLibOboznWeld>();
  // If the command cannot create its CParamWeldSymbols, the stored entries are used even though
  // the document button is on.
  if (IsDocumentList() && owner->CreateParamWeldSymbols()) return LoadDocumentList(kind, iIndex, *record);
  editListOb_->SetItemDeletion(true);
  if (iIndex > kShownEntries - 1) return;
  if (iIndex < 0) {
    for (const std::wstring& text : StoredEntryTexts(kind)) editListOb_->AddItem(text);
    return;
  }
  if (ReadStoredEntry(kind, iIndex, *record)) owner->InitParamOboznListLast(kind, *record, true);
}

// A file of the right size is still outside input: its slot must read as a designation.
bool SLPropCtrlWeldLast::ReadStoredEntry(int32_t kind, int32_t index, ParamFunkcLibOboznWeld& record) {
  const std::wstring name = CWeldSymbols::LastDesignationFileName(kind, index);
  return SaveLoadParamCommLibFileConfig(&record, sizeof record, false, 2, name.c_str()) &&
         CWeldSymbols::IsLastDesignationReadable(kind, record);
}

// The one-line names of the stored entries that can be shown, up to the first unreadable one.
std::vector<std::wstring> SLPropCtrlWeldLast::StoredEntryTexts(int32_t kind) {
  std::vector<std::wstring> texts;
  auto record = std::make_unique<ParamFunkcLibOboznWeld>();
  // Stopping at the first entry that fails to read keeps the position in the result equal to the
  // file index, which StoreNewEntry relies on.
  for (int32_t index = 0; index < kShownEntries && ReadStoredEntry(kind, index, *record); ++index) {
    texts.push_back(GetWeldSymbols()->InitParamOboznListLast(kind, *record, false));
    *record = {};
  }
  return texts;
}

// The distinct names of the document's designations of the kind; a picked one is loaded from
// its designation object.
void SLPropCtrlWeldLast::LoadDocumentList(int32_t kind, int iIndex, ParamFunkcLibOboznWeld& record) {
  CWeldSymbols* owner = GetWeldSymbols();
  CParamWeldSymbols* list = owner->GetParamWeldSymbols();
  // These rows belong to the document, so they cannot be deleted from the list. The stored-entry
  // branch turns deletion on again.
  editListOb_->SetItemDeletion(false);
  if (iIndex < 0) {
    list->LoadOboznList(kind, *editListOb_);
    return;
  }
  ParamMacroObozn* slot = CWeldSymbols::LastDesignationSlot(record, kind);
  // The designation is looked up by the row's text, not by its number.
  const std::wstring name = editListOb_->GetItemText(iIndex);
  if (slot && list->GetParamOboznList(kind, name.c_str(), slot)) owner->InitParamOboznListLast(kind, record, true);
}

void SLPropCtrlWeldLast::UpdateDataParamCreateWeld() {
  CWeldSymbols* owner = GetWeldSymbols();
  if (!owner) return;
  LoadDataParamCreateWeld(owner->GetTabPar()->lIndexTypeObozn, -1);
  EnableButtonDel();
}

// ---------------------------------------------------------------- adding

std::wstring SLPropCtrlWeldLast::NewDesignationText(int32_t kind) {
  CWeldSymbols* owner = GetWeldSymbols();
  switch (kind) {
    case 0: return owner->GetTextSt().GetOboznTextImeHablon(0, false);
    // The empty result for kind 1 makes AddObSvHovList return without storing anything.
    case 1: return owner->GetTextNoSt().m_bEmptyNoStHov ? std::wstring() : owner->GetTextNoSt().GetOboznTextImeHablon(0, false);
    case 4:
    case 5: return owner->GetTextISO().GetOboznTextImeHablon(false);
    default: return {};
  }
}

// Makes room at index 0 and saves the command's designation there. taken is the index of an entry
// with the same text, or -1, and count is the number of entries. With count 4 and taken 2, file 2
// goes to .tmp, 3 moves to 2, then 2 to 3, 1 to 2 and 0 to 1, and the new entry becomes file 0.
// The renames go through the log, so a failed step can be taken back.
bool SLPropCtrlWeldLast::StoreNewEntry(int32_t kind, int32_t taken, int32_t count) {
  CWeldSymbols* owner = GetWeldSymbols();
  if (ConfigFolder().empty()) return false;
  RenameLog log;
  const std::wstring takenAside = taken > 0 ? EntryPath(kind, taken) + L".tmp" : std::wstring();
  if (taken > 0) {
    // The old copy is set aside first, because moving the next file down would replace it.
    if (!log.Rename(EntryPath(kind, taken), takenAside)) return false;
    for (int32_t index = taken; index < count - 1; ++index) {
      if (log.Rename(EntryPath(kind, index + 1), EntryPath(kind, index))) continue;
      log.Undo();
      return false;
    }
  }
  const int32_t remaining = taken > 0 ? count - 1 : count;
  const std::wstring pushedOut = EntryPath(kind, kLastIndex);
  // remaining is 10 only when all ten rows are in use and the text is new. File 10 then has to
  // move aside before file 9 takes its name.
  const bool full = remaining == kShownEntries && Exists(pushedOut);
  if (full && !log.Rename(pushedOut, pushedOut + L".tmp")) {
    log.Undo();
    return false;
  }
  // Runs from the highest index down, so that each target name is free when its file arrives.
  for (int32_t index = remaining - 1; index >= 0; --index) {
    if (log.Rename(EntryPath(kind, index), EntryPath(kind, index + 1))) continue;
    log.Undo();
    return false;
  }
  // The save comes once name 0 is free. If it fails, the old files go back to their places.
  if (!owner->SaveDataParamCreateWeld(kind)) {
    log.Undo();
    return false;
  }
  // Nothing stored is erased: the entry taken out last and the one pushed out of a full list
  // stay as backups; an entry taken from the middle is entry 0 again.
  if (taken > 0 && taken == count - 1) {
    RenameFile(takenAside, EntryPath(kind, taken) + L".bak");
  } else if (taken > 0) {
    std::error_code error;
    fs::remove(PathOf(takenAside), error);
  }
  // Done only after the save, because Undo needs the .tmp name to put the file back.
  if (full) RenameFile(pushedOut + L".tmp", pushedOut + L".bak");
  return true;
}

void SLPropCtrlWeldLast::AddObSvHovList() {
  CWeldSymbols* owner = GetWeldSymbols();
  if (IsNoCreatePropCtrl() || !editListOb_ || !owner) return;
  const int32_t kind = owner->GetTypeOboznWeld();
  if (!HasStoredEntries(kind)) return;
  const std::wstring text = NewDesignationText(kind);
  if (text.empty() && kind == 1) return;
  // While the list shows the document's designations its items are no stored entries: the
  // entries are matched by their own names, and the document list is only read again.
  const bool documentList = IsDocumentList();
  std::vector<std::wstring> items;
  if (documentList) {
    items = StoredEntryTexts(kind);
  } else {
    for (int32_t i = 0; i < editListOb_->GetItemCount(); ++i) items.push_back(editListOb_->GetItemText(i));
  }
  const auto found = std::ranges::find(items, text);
  const int32_t taken = found == items.end() ? -1 : static_cast<int32_t>(found - items.begin());
  // The same text is already the newest entry, so no file has to move.
  if (taken == 0) return;
  const int32_t count = static_cast<int32_t>(items.size());
  if (!StoreNewEntry(kind, taken, count)) {
    LibMessage(kStoreWarning, vtapi::vtMessageWarning, true);
    return;
  }
  if (documentList) return LoadDataParamCreateWeld(kind, -1);
  // Brings the rows into the order the files now have: the old copy goes, the new text comes
  // first, and at most nine others follow. With ten rows and a new text, the last row disappears
  // from the list while its file becomes number 10.
  if (taken > 0) items.erase(items.begin() + taken);
  editListOb_->ClearItems();
  editListOb_->AddItem(text);
  EnableButtonDel();
  const size_t shown = std::min<size_t>(items.size(), kShownEntries - 1);
  for (size_t i = 0; i < shown; ++i) editListOb_->AddItem(items[i]);
}

// Shifts one file by one place. With iIndex 3, forward renames 3 to 4 and backward renames 4 to 3.
// A missing source gives false.
bool SLPropCtrlWeldLast::MoveDataParamCreateWeld(int iTypeObozn, int iIndex, bool bForward) {
  if (ConfigFolder().empty()) return false;
  const std::wstring from = EntryPath(iTypeObozn, bForward ? iIndex : iIndex + 1);
  const std::wstring to = EntryPath(iTypeObozn, bForward ? iIndex + 1 : iIndex);
  return Exists(from) && RenameFile(from, to);
}

// ---------------------------------------------------------------- deleting

bool SLPropCtrlWeldLast::DeleteDataParamCreateWeld(int iTypeObozn) {
  if (ConfigFolder().empty()) return false;
  // The range includes index 10, so the entry that is not shown goes as well.
  for (int32_t index = 0; index <= kLastIndex; ++index) CSeamline::DeleteToBakFile(EntryPath(iTypeObozn, index), true);
  return true;
}

bool SLPropCtrlWeldLast::DeleteFileTextObozn(int iIndex) {
  CWeldSymbols* owner = GetWeldSymbols();
  if (IsNoCreatePropCtrl() || !owner) return false;
  // Such a row has no file, and true lets the caller remove it from the list.
  if (iIndex > kShownEntries - 1) return true;
  const int32_t kind = owner->GetTypeOboznWeld();
  CSeamline::DeleteToBakFile(EntryPath(kind, iIndex), true);
  // Closes the gap. With files 0 to 4 and iIndex 2, file 3 becomes 2 and 4 becomes 3, and the loop
  // ends because 5 is missing. A file 10 moves to 9 in the same way.
  for (int32_t index = iIndex; index < kLastIndex; ++index) {
    if (!Exists(EntryPath(kind, index + 1))) break;
    if (!MoveDataParamCreateWeld(kind, index, false)) return false;
  }
  return true;
}

void SLPropCtrlWeldLast::DeleteStringOboznList() {
  if (IsNoCreatePropCtrl() || !editListOb_ || editListOb_->GetItemCount() == 0) return;
  const int32_t selected = editListOb_->GetSelected();
  if (selected < 0) return;
  // The row is removed only after the files have been shifted, so a failure leaves it in the list.
  if (!DeleteFileTextObozn(selected)) return;
  editListOb_->RemoveItem(selected);
  EnableButtonDel();
}

void SLPropCtrlWeldLast::DeleteAllOboznList() {
  CWeldSymbols* owner = GetWeldSymbols();
  if (IsNoCreatePropCtrl() || !editListOb_ || !owner) return;
  editListOb_->ClearItems();
  EnableButtonDel();
  DeleteDataParamCreateWeld(owner->GetTypeOboznWeld());
}

// ---------------------------------------------------------------- states

bool SLPropCtrlWeldLast::IsWeldDocButtonChecked(bool bOboznDoc) {
  // Before the list exists there is no button to ask, so the caller's own value comes back.
  if (IsNoCreatePropCtrl() || !editListOb_) return bOboznDoc;
  return editListOb_->IsAdditionButtonChecked(kDocumentButton);
}

void SLPropCtrlWeldLast::EnableButtonDel() {
  vtapi::IPropertyToolBarPtr toolBar = ToolBar();
  if (IsNoCreatePropCtrl() || !toolBar) return;
  // Needs at least one row, and stays off while the rows are the document's designations.
  toolBar->SetButtonEnabled(kDeleteButton, editListOb_->GetItemCount() > 0 && !IsDocumentList());
}

void SLPropCtrlWeldLast::VisibleOboznList(int iIndexTypeObozn, int iTypeHablon) {
  vtapi::IPropertyToolBarPtr toolBar = ToolBar();
  if (IsNoCreatePropCtrl() || !toolBar || !separator_) return;
  // Kind 6 with a negative template kind means no template is known, so there is no kind to list.
  const bool noTemplate = iIndexTypeObozn == 6 && iTypeHablon < 0;
  // The list belongs to create mode only, and kinds 2 and 3 have no stored entries to show.
  const bool shown = m_pProcess->IsModeCreate() && iIndexTypeObozn != 2 && iIndexTypeObozn != 3 && !noTemplate;
  editListOb_->SetVisible(shown);
  separator_->SetVisible(shown);
  // A template counts by its own kind, so kind 6 with template kind 5 hides the help button just
  // as kind 5 does.
  const bool iso = iIndexTypeObozn == 4 || iIndexTypeObozn == 5 ||
                   (iIndexTypeObozn == 6 && (iTypeHablon == 4 || iTypeHablon == 5));
  toolBar->SetButtonVisible(kHelpButton, shown && !iso);
}
