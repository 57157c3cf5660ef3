/*
 * Fills the text controls of the joint panel from a CTextOtherConnect and from database tables
 * chosen by the running command. Creation makes the requirement list, the preview, the standard
 * and designation lists and the roughness list in that order. Document type, interface options and
 * missing data can leave out a list, so the list members may stay null and are tested before use.
 * The joint's standard decides where the designations come from, so those two lists are reloaded
 * together.
 */
#include "SLPropCtrlOtherText.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "CTextOtherConnect.h"
#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"
#include "vtapi/VtTechnicalDemand.h"

namespace {

constexpr int32_t kLengthAndStep = 1 << 25;  // lParCom3: soldering given by length and pitch
constexpr int32_t kInterfaceNoSizes = 2;
constexpr int32_t kInterfaceNoRoughness = 128;
constexpr int32_t kInterfaceListsForKnownJoint = 256;
constexpr size_t kItemMaxLength = 48;  // longer items are cut
constexpr size_t kItemCutLength = 45;

bool IsDrawing() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->IsDrawing(); }

// Values of a roughness kind: 0 Ra, 1 Rz, 2 Rmax by their second letter; any other kind all.
bool IsRoughnessOfKind(const std::wstring& value, int kind) {
  static constexpr wchar_t kSecond[] = {L'a', L'z', L'm'};
  if (kind < 0 || kind > 2) return true;
  // The length test guards the index on short values. With kind 1, a value starting with "Rz"
  // passes because its second character is z; with kind 0 the same value is dropped.
  return value.size() >= 2 && value[1] == kSecond[kind];
}

}  // namespace

SLPropCtrlOtherText::~SLPropCtrlOtherText() {
  listNumTT_ = listStandart_ = listObozn_ = listHerohv_ = nullptr;
  editOb_ = nullptr;
  menuObozn_ = menuHer_ = nullptr;
}

bool SLPropCtrlOtherText::CreatePropCtrlOtherText(CBaseProcess* pProcess, const CTextOtherConnect& textOther) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  TabParWeldAndOther* tabPar = pProcess->GetTabPar();
  if (!tabPar) return false;
  menuObozn_ = pProcess->GetMenu(42000);
  if (!menuObozn_) return false;
  if (IsDrawing()) {
    listNumTT_ = pProcess->CreateListStr(32075);
    if (!listNumTT_) return false;
    pProcess->AddAdditionCheckButton(listNumTT_, 32093, 63241, 63241, false, nullptr);
    listNumTT_->SetAdditionButtonChecked(32093, tabPar->bCreateSsilka);
    FillList(listNumTT_, RequirementItemsOfDrawing());
    // The stored requirement number serves directly as the index, because item 0 is the empty one:
    // 0 means no requirement and 3 selects the item that begins with "3 ". The list must therefore
    // be filled first.
    listNumTT_->SetCurrentIndex(textOther.GetData().iNumTT);
    listNumTT_->SetVisible(tabPar->bShowTT);
  }
  editOb_ = pProcess->CreatePreviewText(32061);
  if (!editOb_) return false;
  if (IsDrawing()) {
    pProcess->AddAdditionCheckButton(editOb_, 32063, 57481, 57481, true, nullptr);
    editOb_->SetAdditionButtonChecked(32063, tabPar->bShowTT);
  }
  if (!IsRunningInterfaceOption(kInterfaceNoRoughness)) {
    pProcess->AddAdditionCheckButton(editOb_, 32064, 60529, 60529, false, nullptr);
    editOb_->SetAdditionButtonChecked(32064, tabPar->bShowHeroh);
  }
  if (!CreateStandardLists(*pProcess, textOther)) return false;
  if (!IsRunningInterfaceOption(kInterfaceNoRoughness) && !CreateRoughnessList(*pProcess, textOther)) return false;
  // The two menu updates below return at once while IsNoCreatePropCtrl holds, so they have to
  // follow this call.
  InitPropCtrlBase(pProcess);
  UpdateMenuText(textOther);
  UpdateMenuHerohov(textOther.GetData().iTypeZnHeroh, true);
  return true;
}

// False means that a control could not be made and stops the whole creation. Lists left out by the
// interface option, or because LoadOtherText found no table or failed to load, give true with both
// members null.
bool SLPropCtrlOtherText::CreateStandardLists(CBaseProcess& process, const CTextOtherConnect& textOther) {
  const bool known = !textOther.GetStandart().empty() || !textOther.GetObozn(slNum0).empty();
  if (IsRunningInterfaceOption(kInterfaceListsForKnownJoint) && !known) return true;
  std::vector<std::wstring> standards, designations;
  if (!LoadOtherText(textOther, standards, designations)) return true;
  listStandart_ = process.CreateListStr(32108);
  if (!listStandart_) return false;
  process.AddAdditionCheckButton(listStandart_, 32109, 58746, 58745, false, nullptr);
  listStandart_->SetAdditionButtonChecked(32109, textOther.GetData().bHideStandart);
  FillList(listStandart_, standards);
  listObozn_ = process.CreateListStr(32062);
  if (!listObozn_) return false;
  FillList(listObozn_, designations);
  SetListString(listStandart_, textOther.GetStandart());
  SetListString(listObozn_, textOther.GetObozn(slNumTmp));
  // The size-entry button is offered only for the soldering layout that has a grid in
  // SLPropCtrlOtherRazmer, and only while the interface option does not turn sizes off.
  const bool compound = RunningCommandId() == 206 && !IsRunningInterfaceOption(kInterfaceNoSizes) && g_CSeamline &&
                        !g_CSeamline->IsParCom3(kLengthAndStep);
  if (!compound) return true;
  TabParWeldAndOther* tabPar = process.GetTabPar();
  // A joint that already has a first entry turns the flag on in the panel record, so its entries
  // are not hidden when the panel opens. The flag is only raised here; without entries its stored
  // value stays.
  if (!textOther.GetObozn(slNum0).empty()) tabPar->bKompontObozn = true;
  process.AddAdditionCheckButton(listObozn_, 32105, 63236, 63236, false, nullptr);
  listObozn_->SetAdditionButtonChecked(32105, tabPar->bKompontObozn);
  return true;
}

bool SLPropCtrlOtherText::CreateRoughnessList(CBaseProcess& process, const CTextOtherConnect& textOther) {
  menuHer_ = process.GetMenu(42100);
  if (!menuHer_) return false;
  listHerohv_ = process.CreateListStr(32076);
  if (!listHerohv_) return false;
  listHerohv_->SetReadOnly(false);
  // Typed text is accepted, so a roughness value need not be among the database values; the kind
  // only narrows what the list offers.
  listHerohv_->SetAllowTypedValues(true);
  listHerohv_->SetVisible(process.GetTabPar()->bShowHeroh);
  FillRoughness(process.GetTabPar()->iTypeHerohv);
  // Set after the fill, because FillRoughness begins by clearing the items.
  listHerohv_->SetStrValue(textOther.GetHeroh());
  return true;
}

void SLPropCtrlOtherText::FillList(const vtapi::IPropertyListPtr& list, const std::vector<std::wstring>& items) {
  if (!list) return;
  list->ClearItems();
  for (const std::wstring& item : items) list->AddStrItem(item);
}

std::vector<std::wstring> SLPropCtrlOtherText::RequirementItems(vtapi::ITechnicalDemand& tt) {
  // The empty first item keeps indexes and numbers equal: the first numbered paragraph lands at
  // index 1.
  std::vector<std::wstring> items{std::wstring()};
  vtapi::ITextPtr text = tt.GetText();
  const int32_t count = text ? text->GetLineCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    vtapi::ITextLinePtr line = text->GetLine(i);
    vtapi::ITextParagraphPtr paragraph = line;
    // Lines that do not convert to a paragraph, and paragraphs that are not numbered, are skipped
    // and use up no number.
    if (!paragraph || paragraph->GetParagraphState() != vtapi::vtParagraphNumbered) continue;
    // The size already includes the empty item, so it is the number of the next requirement: 1 for
    // the first, 2 for the second.
    std::wstring item = fmt::format(L"{} {}", items.size(), line->GetStr());
    // The number and the space count towards the limit. An item of 48 characters stays whole,
    // while one of 49 becomes 45 characters and three dots, again 48 in all.
    if (item.size() > kItemMaxLength) item = item.substr(0, kItemCutLength) + L"...";
    items.push_back(std::move(item));
  }
  return items;
}

std::string SLPropCtrlOtherText::KindTable() {
  switch (RunningCommandId()) {
    case 206: return "Soldering";
    case 207: return "Glue";
    case 209: return "Sewing";
    case 210: return "Brackets";
    default: return {};
  }
}

std::vector<std::wstring> SLPropCtrlOtherText::RequirementItemsOfDrawing() {
  vtapi::ITechnicalDemandPtr tt = g_CSeamline ? vtapi::ITechnicalDemandPtr(g_CSeamline->Get2Doc()) : nullptr;
  // Without a requirements object the list still gets its empty item, so index 0 remains valid.
  if (!tt) return {std::wstring()};
  return RequirementItems(*tt);
}

void SLPropCtrlOtherText::LoadListSsilkTT() {
  if (IsNoCreatePropCtrl() || !listNumTT_) return;
  // Only the items are replaced; the current index is not set again here.
  FillList(listNumTT_, RequirementItemsOfDrawing());
}

// Loads the standards of the running kind, then the designations that belong to the joint's
// standard. False covers both a kind without a table and a failed load, and the arrays may then be
// partly filled, so callers use them only on true.
bool SLPropCtrlOtherText::LoadOtherText(const CTextOtherConnect& textOther, std::vector<std::wstring>& arrStrStandart,
                                        std::vector<std::wstring>& arrStrObozn) {
  arrStrStandart.clear();
  arrStrObozn.clear();
  const std::string table = KindTable();
  if (table.empty()) return false;
  if (!LoadDataBase(slBDStandartOther, &arrStrStandart, table, "", false, "")) return false;
  const std::wstring standard = FindStrToArrStr(textOther.GetStandart(), arrStrStandart);
  // A joint with no standard, or with one that is not in the loaded list, gets the kind's
  // designations that go without a standard.
  if (standard.empty()) return LoadDataBase(slBDNoStandartOther, &arrStrObozn, table, "", false, "");
  // The text of the standard is itself the table name here, which is why it had to match a loaded
  // entry first.
  return LoadDataBase(slBDParStandartOther, &arrStrObozn, vtapi::WideToUtf8(standard), "", false, "");
}

void SLPropCtrlOtherText::LoadOtherHerohov(CBaseProcess* pProcess) {
  if (IsNoCreatePropCtrl() || !listHerohv_ || !pProcess || !pProcess->GetTabPar()) return;
  FillRoughness(pProcess->GetTabPar()->iTypeHerohv);
}

// Callers must make sure that listHerohv_ is set, since it is used without a test. If the load
// fails, the list stays empty, without even the blank item.
void SLPropCtrlOtherText::FillRoughness(int kind) {
  listHerohv_->ClearItems();
  std::vector<std::wstring> values;
  if (!LoadDataBase(slBDValueText, &values, "Herohov", "", true, "")) return;
  listHerohv_->AddStrItem(L"");
  for (const std::wstring& value : values) {
    if (IsRoughnessOfKind(value, kind)) listHerohv_->AddStrItem(value);
  }
}

void SLPropCtrlOtherText::UpdateMenuText(const CTextOtherConnect& textOther) {
  if (IsNoCreatePropCtrl() || !editOb_ || !menuObozn_) return;
  const ParamOther& data = textOther.GetData();
  // The order must follow the menu ids 42001 to 42005: joint number, requirement item,
  // designation, length, roughness. A joint with only a number and a length enables 42001 and
  // 42004.
  const bool enabled[] = {data.iNum != 0, data.iNumTT != 0, !textOther.GetObozn(slNumTmp).empty(),
                          data.dLhov[slNumTmp] > 0, !textOther.GetHeroh().empty()};
  bool any = false;
  for (int32_t i = 0; i < 5; ++i) {
    menuObozn_->SetItemEnabled(42001 + i, enabled[i]);
    menuObozn_->SetItemChecked(42001 + i, false);
    any = any || enabled[i];
  }
  // Item 42006 is available as soon as one of the five parts is, whereas 42007 depends on the
  // first stored size entry alone.
  menuObozn_->SetItemEnabled(42006, any);
  menuObozn_->SetItemChecked(42006, false);
  menuObozn_->SetItemEnabled(42007, !textOther.GetObozn(slNum0).empty());
  menuObozn_->SetItemChecked(42007, false);
  editOb_->SetContextMenu(menuObozn_);
}

void SLPropCtrlOtherText::UpdateMenuHerohov(int iTypeZnHeroh, bool bLoad) {
  if (IsNoCreatePropCtrl() || !listHerohv_ || !menuHer_) return;
  const TabParWeldAndOther* tabPar = m_pProcess->GetTabPar();
  for (int32_t id = 42101; id <= 42104; ++id) {
    menuHer_->SetItemEnabled(id, true);
    menuHer_->SetItemChecked(id, false);
  }
  // The kind is an offset into the first group, so 2 checks 42103. Kind 3 checks 42104, and
  // IsRoughnessOfKind then lets all values through.
  if (tabPar) menuHer_->SetItemChecked(42101 + tabPar->iTypeHerohv, true);
  // With bLoad false only the menu marks change and the list keeps its items.
  if (bLoad) LoadOtherHerohov(m_pProcess);
  for (int32_t id = 42105; id <= 42107; ++id) {
    menuHer_->SetItemEnabled(id, true);
    menuHer_->SetItemChecked(id, false);
  }
  // The second group works the same way with iTypeZnHeroh, where 0 to 2 check 42105 to 42107.
  menuHer_->SetItemChecked(42105 + iTypeZnHeroh, true);
  listHerohv_->SetContextMenu(menuHer_);
}

// A standard counts only when it is one of the kind's: only then it names a table of designations.
std::wstring SLPropCtrlOtherText::KnownStandard(const CTextOtherConnect& textOther) {
  std::vector<std::wstring> standards;
  const std::string table = KindTable();
  // A failed load gives the same empty result as an unknown standard, so callers cannot tell the
  // two apart.
  if (table.empty() || !LoadDataBase(slBDStandartOther, &standards, table, "", false, "")) return {};
  return FindStrToArrStr(textOther.GetStandart(), standards);
}

// The match is exact, including case and spaces. An empty result means not found, and an empty
// search text gives it too.
std::wstring SLPropCtrlOtherText::FindStrToArrStr(const std::wstring& wstr, const std::vector<std::wstring>& arrStr) {
  return std::find(arrStr.begin(), arrStr.end(), wstr) != arrStr.end() ? wstr : std::wstring();
}

void SLPropCtrlOtherText::ClearParam(bool bNumTT, bool bObozn, bool bHeroh, bool bStandart) {
  if (IsNoCreatePropCtrl()) return;
  // The table holds the addresses of the members, so a list that was never created is seen as null
  // in the loop and skipped. Only the value is cleared; the items stay.
  const std::pair<bool, vtapi::IPropertyListPtr*> lists[] = {
      {bNumTT, &listNumTT_}, {bObozn, &listObozn_}, {bHeroh, &listHerohv_}, {bStandart, &listStandart_}};
  for (const auto& [clear, list] : lists) {
    if (clear && *list) (*list)->SetStrValue(L"");
  }
}

void SLPropCtrlOtherText::UpdateListObozn(const CTextOtherConnect& textOther) {
  if (IsNoCreatePropCtrl() || !listStandart_ || !listObozn_) return;
  std::vector<std::wstring> standards, designations;
  // If loading fails, both lists keep their present items and text.
  if (!LoadOtherText(textOther, standards, designations)) return;
  FillList(listStandart_, standards);
  SetListString(listStandart_, textOther.GetStandart());
  FillList(listObozn_, designations);
  SetListString(listObozn_, textOther.GetObozn(slNumTmp));
}

void SLPropCtrlOtherText::UpdateListTT() {
  if (listNumTT_) LoadListSsilkTT();
}
