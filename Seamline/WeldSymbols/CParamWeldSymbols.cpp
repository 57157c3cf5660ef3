/*
 * Builds a list with one entry per weld designation of the document and answers questions from it:
 * the next free seam number, the designations of a number, the names for a selection list. The
 * list fills itself through a walk in which CWeldSymbols hands each object back to
 * AddParamWeldSymbol, which reads the record and fills the fields its kind has. The walk runs
 * once, guarded by bInit_, and the list is not read again afterwards. Full records are not kept;
 * GetParamOboznList reads them anew from the stored object.
 */
#include "CParamWeldSymbols.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>

#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "CTextOboznSvHov.h"
#include "CTextOboznSvHovISO.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"

namespace {

// Sizes closer to zero than this count as not given and are taken from the designation text.
constexpr double kZeroSize = 1e-5;
// One less than the 128 characters of wsOboznList, for the terminator. Longer names are cut, so
// names that differ only after 127 characters compare equal in the list.
constexpr size_t kParamNameLength = 127;

void CopyName(wchar_t (&field)[128], const std::wstring& name) {
  wcscpy_sSL(field, std::size(field), name.substr(0, kParamNameLength).c_str());
}

void TakeSizes3D(ParamWeldSymbol& entry, const ParamMacroObozn& record) {
  entry.iCountLayers = record.iCountLayers;
  entry.dSeamHeigh3D = record.dSeamHeigh3D;
  entry.dSeamMenisc3DObor = record.dSeamMenisc3DObor;
  entry.dSeamMenisc3D = record.dSeamMenisc3D;
  entry.dSeamSize3DObor1 = record.dSeamSize3DObor1;
  entry.dSeamSize3D1 = record.dSeamSize3D1;
  entry.dSeamSize3DObor = record.dSeamSize3DObor;
  entry.dSeamSize3D = record.dSeamSize3D;
}

// Kinds 0 and 1: number, sizes and the one-line name from the kind's text model.
void TakeStandard(ParamWeldSymbol& entry, CDataMacro& data) {
  const ParamMacroObozn& record = *data.GetParData();
  const bool standard = record.lTypeObozn == 0;
  // Each kind has its own part of unOb, so every read here is chosen by the record's kind.
  entry.iNumHov = standard ? record.unOb.stParGost.iNumHov : record.unOb.stParNoGost.iNumHov;
  entry.iTypeParam = standard ? record.unOb.stParGost.lTypeParam : record.unOb.stParNoGost.lTypeParam;
  entry.dMassaSumm = standard ? record.unOb.stParGost.dMassSumm : record.unOb.stParNoGost.dMassSumm;
  CTextOboznSvHov text;
  text.SetSpZnHerTypeRObRTablSymRazd();
  if (standard)
    data.GetParamStdHov(&text);
  else
    data.GetParamNoStdHov(&text);
  CopyName(entry.wsOboznList, text.GetOboznTextImeHablon(0, true));
  // The sizes and the variable parameters below are needed only for a model; a drawing's entry is
  // complete with number, type, mass and name.
  if (!IsActive3DDocument()) return;
  // A size stored in the record wins; the text only fills a gap.
  if (std::fabs(entry.dSeamSize3D) < kZeroSize) entry.dSeamSize3D = GetZnParam(text.GetStrParamRazmer(typeParamHF, false), true);
  if (std::fabs(entry.dSeamSize3DObor) < kZeroSize)
    entry.dSeamSize3DObor = GetZnParam(text.GetStrParamRazmer(typeParamHO, false), true);
  text.CopyParamTipVariable(&entry.stPTV, true);
}

void TakeIso(ParamWeldSymbol& entry, CDataMacro& data) {
  CTextOboznSvHovISO text;
  // Falls back to 0 when the library object does not exist.
  text.SetZnTypeZnHerh(g_CSeamline ? g_CSeamline->GetParLib().iTypeZnHerh : 0);
  data.GetParamISOHov(&text);
  CopyName(entry.wsOboznList, text.GetOboznTextImeHablon(false));
}

}  // namespace

// With a document open the list is loaded at once, otherwise the first query that calls
// LoadArrayParamObozn does it.
CParamWeldSymbols::CParamWeldSymbols(CWeldSymbols* pCWeld) : pCWeld_(pCWeld) {
  arrParam_.reserve(100);
  if (g_CSeamline && g_CSeamline->IsDoc()) LoadArrayParamObozn();
}

CParamWeldSymbols::~CParamWeldSymbols() {
  pCWeld_ = nullptr;
  arrParam_.clear();
}

void CParamWeldSymbols::LoadArrayParamObozn() {
  if (bInit_ || !pCWeld_) return;
  // Must be set before the walk: the callback AddParamWeldSymbol calls this method too and would
  // start the walk again without end.
  bInit_ = true;
  pCWeld_->LoadParamAllObozn(slLoadAddParamWeldSymbols, nullptr, nullptr, this);
}

void CParamWeldSymbols::AddParamWeldSymbol(const vtapi::IVeltraAPIObjectPtr& macro, bool bEditObj) {
  // A call from outside the walk loads the list first, so the new entry lands behind the existing
  // ones. During the walk this returns at once. Duplicates are not filtered.
  LoadArrayParamObozn();
  if (!pCWeld_ || !macro) return;
  CDataMacro data;
  const int32_t kind = pCWeld_->GetParamObjToDataMacro(macro, data);
  if (kind == -1) return;
  const ParamMacroObozn& record = *data.GetParData();
  ParamWeldSymbol entry;
  entry.macroObj = macro;
  entry.bEditObj = bEditObj;
  // A negative value means that the top bit of lParamAll is set.
  entry.bCreate3D = record.lParamAll < 0;
  entry.iTypeObozn = kind;
  entry.dSeamMassa = record.dSeamMass;
  if (IsActive3DDocument()) TakeSizes3D(entry, record);
  switch (kind) {
    case 0:
    case 1: TakeStandard(entry, data); break;
    case 2: entry.iNumHov = record.unOb.stParOdHov.iNumHov; break;
    case 4:
    case 5: TakeIso(entry, data); break;
    // Kind 3 brings no number of its own, so iNumHov stays 0.
    default: break;
  }
  arrParam_.push_back(entry);
}

// Gaps are not filled: numbers 1, 2 and 7 give 8 with bNew and 7 without. An empty list gives 1 or
// 0.
int32_t CParamWeldSymbols::GetNewNumberWeld(bool bNew) {
  LoadArrayParamObozn();
  int32_t largest = 0;
  for (const ParamWeldSymbol& entry : arrParam_) largest = std::max(largest, entry.iNumHov);
  return largest + (bNew ? 1 : 0);
}

// Searches in two passes: standard and non-standard designations by number and name first, and
// only if none fits, identical and simplified ones by number alone. pstParamWeld may be null and
// stays untouched when nothing is found.
int32_t CParamWeldSymbols::GetSeamSizeNumWeld(int32_t iNumHov, const wchar_t* wsOboznList,
                                              ParamWeldSymbol* pstParamWeld) {
  LoadArrayParamObozn();
  const std::wstring name = wsOboznList ? wsOboznList : L"";
  int32_t count = 0;
  auto take = [&](const ParamWeldSymbol& entry) {
    if (count++ == 0 && pstParamWeld) *pstParamWeld = entry;
  };
  for (const ParamWeldSymbol& entry : arrParam_)
    if ((entry.iTypeObozn == 0 || entry.iTypeObozn == 1) && entry.iNumHov == iNumHov &&
        (name.empty() || name == entry.wsOboznList))
      take(entry);
  if (count == 0) {
    for (const ParamWeldSymbol& entry : arrParam_) {
      const bool identical = entry.iTypeObozn == 2 && entry.iNumHov == iNumHov;
      const bool simplified = entry.iTypeObozn == 3 && (entry.iNumHov == iNumHov || iNumHov == 0);
      if (identical || simplified) take(entry);
    }
  }
  // The sign depends on an edited entry anywhere in the list, not just among the matches. Three
  // matches then give -3, but no match still gives 0, so 0 says nothing about editing.
  for (const ParamWeldSymbol& entry : arrParam_)
    if (entry.bEditObj) return -count;
  return count;
}

bool CParamWeldSymbols::CopyParamWeldSymbol(bool bSetParam, size_t index, ParamWeldSymbol* pstParamWeld) {
  if (!bSetParam || !pstParamWeld || index >= arrParam_.size()) return false;
  *pstParamWeld = arrParam_[index];
  return true;
}

// Searches the list as it stands, without loading it. Where several entries share a name, the
// first one wins.
const ParamWeldSymbol* CParamWeldSymbols::FindEntry(int32_t iTypeObozn, const wchar_t* pwsOboznList) const {
  if (!pwsOboznList) return nullptr;
  for (const ParamWeldSymbol& entry : arrParam_)
    if (entry.iTypeObozn == iTypeObozn && std::wcscmp(entry.wsOboznList, pwsOboznList) == 0) return &entry;
  return nullptr;
}

vtapi::IVeltraAPIObjectPtr CParamWeldSymbols::GetObjOboznList(int32_t iTypeObozn, const wchar_t* pwsOboznList) {
  const ParamWeldSymbol* entry = FindEntry(iTypeObozn, pwsOboznList);
  return entry ? entry->macroObj : nullptr;
}

void CParamWeldSymbols::LoadOboznList(int32_t iTypeObozn, vtapi::IPropertyEditList& editList) {
  LoadArrayParamObozn();
  std::unordered_set<std::wstring> listed;
  // Names already in the host list count as listed, so a repeated call adds nothing twice.
  for (int32_t i = 0; i < editList.GetItemCount(); ++i) listed.insert(editList.GetItemText(i));
  for (auto it = arrParam_.rbegin(); it != arrParam_.rend(); ++it) {
    if (it->iTypeObozn != iTypeObozn) continue;
    if (listed.insert(it->wsOboznList).second) editList.AddItem(it->wsOboznList);
  }
}

bool CParamWeldSymbols::GetParamOboznList(int32_t iTypeObozn, const wchar_t* pwsOboznList,
                                          ParamMacroObozn* pstParObozn) {
  LoadArrayParamObozn();
  const ParamWeldSymbol* entry = FindEntry(iTypeObozn, pwsOboznList);
  if (!entry || !pCWeld_ || !pstParObozn) return false;
  CDataMacro data;
  // The object is read again and may have changed since the walk; a different kind would make the
  // caller read the wrong part of unOb.
  if (pCWeld_->GetParamObjToDataMacro(entry->macroObj, data) != iTypeObozn) return false;
  // A byte copy, which requires ParamMacroObozn to remain trivially copyable.
  std::memcpy(pstParObozn, data.GetParData(), sizeof *pstParObozn);
  return true;
}
