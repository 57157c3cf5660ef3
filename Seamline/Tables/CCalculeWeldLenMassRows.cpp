// The length-and-mass command's rows: one per designation of the walk, the checks of the set,
// the linking of identical and simplified seams to their designation, and the totals per number.
// Checks, links and totals find rows through maps by number and by display text.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include <QMessageBox>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CCalculeWeldLenMass.h"
#include "CDataMacro.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "LengthMassCommon.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

using length_mass::Copy;
using length_mass::kLengthTotal;
using length_mass::kMassTotal;
using length_mass::kZero;

namespace {

constexpr int32_t kParCom3NoDuplicateChecks = 1 << 16;
constexpr int32_t kParCom3NoIsoCount = 1 << 15;
constexpr int32_t kParCom3TakeValues = 1 << 17;
constexpr int32_t kParCom3TakeLength = 1 << 18;
constexpr int kListFull = 36060;
constexpr int kSimplifiedText = 31018;
constexpr wchar_t kLibraryService[] = L"ReraviVarovAdud";

bool IsZero(double value) { return IsEqualDouble(value, 0, kZero); }
bool Bit(int32_t word, int bit) { return (static_cast<uint32_t>(word) >> bit & 1u) != 0; }
bool IsStNoSt(int32_t kind) { return kind == 0 || kind == 1; }

std::wstring Counted(int id, int32_t count) {
  const std::wstring pattern = LoadStr(id);
  try {
    return fmt::format(fmt::runtime(pattern), count);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

template <size_t N>
void CopyAll(wchar_t (&target)[4][N], const std::wstring& text) {
  for (auto& one : target) Copy(one, text);
}

slCreationDesignation CreationOf(int32_t lParamAll) {
  if (Bit(lParamAll, 30)) return slCreateWeld2DLM3D;
  if (Bit(lParamAll, 31)) return slCreateWeld3D;
  return slCreateWeld2D;
}

// An object of this library that holds no readable designation.
bool IsLibraryMacro(const vtapi::IVeltraAPIObjectPtr& object) {
  if (!object || object->GetObjectType() != vtapi::vtObjectMacroObject) return false;
  vtapi::IUserParametersPtr parameters = vtapi::IAPIObjectPtr(object);
  return parameters && parameters->GetServiceName() == kLibraryService;
}

template <typename Part>
void TakeWeldPart(ParamObozLsM& row, const Part& part) {
  Copy(row.wsTip, part.wsTip);
  Copy(row.wsSposob, part.wsSposob);
  Copy(row.wsLhov, part.wsLhov);
  Copy(row.wsHag, part.wsHag);
  row.iNum = part.iNumHov;
  row.iCountAll = part.iSummHov != 0 ? part.iSummHov : row.iCount;
  row.dMassSumm = part.dMassSumm;
  row.dLwSeamSumm = part.dLwSeamSumm;
}

void CountNulls(const ParamObozLsM& row, CountObozLsM& counters) {
  if (IsZero(row.dSeamMass)) ++counters.iNullM;
  if (row.iMassMethod == mcm_ByManualInputMass) return;
  if (IsZero(row.dLwObj)) ++counters.iNullLwObj;
  if (IsZero(row.dLwSeam)) ++counters.iNullLwSeam;
  if (row.iMassMethod == mcm_ByDensityAndCrossSectionalArea) {
    if (IsZero(row.dSection)) ++counters.iNullSection;
    if (IsZero(row.dSeamDensity)) ++counters.iNullDensity;
  }
  if (row.iMassMethod == mcm_ByWeightPerMeterOfSeam && IsZero(row.dMassPerMeterOfSeam)) ++counters.iNullMassPer;
}

double EffectiveMass(const ParamObozLsM& row) { return row.dSeamMassNew > 0 ? row.dSeamMassNew : row.dSeamMass; }
double EffectiveLength(const ParamObozLsM& row) { return row.dLwSeamNew > 0 ? row.dLwSeamNew : row.dLwSeam; }
// A designation marks at least the one seam whose length and mass it holds.
int32_t SeamsOf(const ParamObozLsM& row) { return std::max(1, row.iCount); }

// The totals of a weld designation start from its own seams.
void StartTotals(ParamObozLsM& first) {
  first.dMassSummNew = EffectiveMass(first);
  first.dLwSeamSummNew = EffectiveLength(first);
  first.iCountSummNew = SeamsOf(first);
}

// The seams of an identical or simplified designation join the totals of their designation.
void AddToTotals(ParamObozLsM& first, const ParamObozLsM& other) {
  first.dMassSummNew += EffectiveMass(other);
  first.dLwSeamSummNew += EffectiveLength(other);
  first.iCountSummNew += SeamsOf(other);
}

// Whether the row of `other` adds to the total of a number's first designation.
bool AddsToTotal(int32_t number, int32_t otherKind) {
  if (number == 0) return otherKind == 2 || otherKind == 3;
  return number > 0 && otherKind == 2;
}

size_t FreeEntries(const uint64_t* list, size_t size) {
  const uint64_t* end = std::find(list, list + size, 0ull);
  return size - static_cast<size_t>(end - list);
}

bool Contains(const uint64_t* list, size_t size, uint64_t id) {
  const uint64_t* end = std::find(list, list + size, 0ull);
  return std::find(list, end, id) != end;
}

bool MissesTotals(const uint64_t* list, size_t size) {
  return !Contains(list, size, kLengthTotal) || !Contains(list, size, kMassTotal);
}

// Room for the rows of every macro object of the drawing's views.
size_t ObjectCount(const vtapi::IViewsPtr& views) {
  size_t count = 0;
  const int32_t viewCount = views ? views->GetCount() : 0;
  for (int32_t v = 0; v < viewCount; ++v) {
    vtapi::IDrawingContainerPtr container = views->GetItem(v);
    vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
    if (macros) count += static_cast<size_t>(macros->GetCount());
  }
  return count;
}

}  // namespace

// ---------------------------------------------------------------- the walk

std::wstring CCalculeWeldLenMass::CollectRows(CountObozLsM& counters) {
  counters = CountObozLsM{};
  arrParLsM_.clear();
  arrParLsM_.reserve(std::max<size_t>(100, ObjectCount(m_viewsDoc)));
  LoadParamAllObozn(slLoadParamListParamLsM, nullptr, &counters, this);
  const std::wstring analysis = AnalizObozn(counters);
  SetIndexArrayParamObozLsM();
  return analysis;
}

void CCalculeWeldLenMass::AddObjParLsM(const vtapi::IVeltraAPIObjectPtr& object, CountObozLsM* counters) {
  if (!counters || !g_CSeamline) return;
  CDataMacro data;
  const int32_t kind = GetParamObjToDataMacro(object, data);
  if (kind < -1) return;
  if (kind == -1) {
    if (IsLibraryMacro(object)) ++counters->iErrorParam;
    return;
  }
  if (kind >= 4) {
    ++counters->iIsoDin;
    return;
  }
  const ParamMacroObozn& record = *data.GetParData();
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  ParamObozLsM row;
  row.objectPtr = object;
  row.iTypeOboz = kind;
  row.bAnglL = Bit(record.lParamAll, 8);
  row.bAnglH = Bit(record.lParamAll, 9);
  row.bZnakHag = Bit(record.lParamAll, 10);
  row.bZnakHagH = Bit(record.lParamAll, 11);
  row.iCreate = CreationOf(record.lParamAll);
  Copy(row.wsMaterial, record.wsMaterial);
  Copy(row.wsLocation, record.wsLocation);
  row.iCount = record.iCountHov;
  std::wstring text;
  switch (kind) {
    case 0:
    case 1: {
      const bool standard = kind == 0;
      const wchar_t* nonStandardText = standard ? nullptr : settings.wsTextTHNoStandart;
      data.GetStringFullOboznWeld(text, nullptr, false, false);
      Copy(row.wsControl[0], text);
      data.GetStringFullOboznWeld(text, nullptr, true, false);
      Copy(row.wsControl[1], text);
      data.GetStringOboznTabWeld(text, nullptr, -1, false, nonStandardText);
      Copy(row.wsControl[2], text);
      data.GetStringOboznTabWeld(text, nullptr, standard ? settings.lSostavTabGost : settings.lSostavTabNoGost, false,
                                 nonStandardText);
      Copy(row.wsControl[3], text);
      if (standard) {
        TakeWeldPart(row, record.unOb.stParGost);
        Copy(row.wsStandart, record.unOb.stParGost.wsStandart);
        row.bSetSvz = record.unOb.stParGost.iTypeSvz != 0;
      } else {
        TakeWeldPart(row, record.unOb.stParNoGost);
      }
      row.bGost = Bit(record.lParamAll, 18);
      ++(row.iNum > 0 ? counters->iStNostNum : counters->iStNostNoNum);
      break;
    }
    case 2:
      CopyAll(row.wsControl, g_CSeamline->GetTextOdinHovList(data, false));
      Copy(row.wsControl[1], g_CSeamline->GetTextOdinHovList(data, true));
      row.iNum = record.unOb.stParOdHov.iNumHov;
      Copy(row.wsLhov, record.unOb.stParOdHov.wsLOdHov);
      row.bGost = Bit(record.lParamAll, 23);
      ++(row.iNum > 0 ? counters->iOdinNum : counters->iOdinNoNum);
      break;
    default:
      CopyAll(row.wsControl, LoadStr(kSimplifiedText));
      ++counters->iUpr;
      break;
  }
  row.iMassMethod = record.iMassMethod;
  row.iDeterminationMethod = record.iDeterminationMethod;
  row.dSeamMass = record.dSeamMass;
  row.dLwObj = record.dLwObj;
  row.dLwSeam = record.dLwSeam;
  row.dSection = record.dSection;
  row.dSeamDensity = record.dSeamDensity;
  row.dMassPerMeterOfSeam = record.dMassPerMeterOfSeam;
  CountNulls(row, *counters);
  arrParLsM_.push_back(std::move(row));
}

// ---------------------------------------------------------------- the analysis

void CCalculeWeldLenMass::AnalizNumbers(ArrayNumObozLsM& duplicates, ArrayNumObozLsM& orphans,
                                        bool& duplicateText) const {
  const bool checkDuplicates = !g_CSeamline->IsParCom3(kParCom3NoDuplicateChecks);
  const size_t textIndex = static_cast<size_t>(std::clamp(stTabParam_.iTextObozn, 0, 3));
  std::unordered_map<int32_t, int> designationsByNumber;
  std::unordered_map<std::wstring, size_t> lastRowOfText;  // the last standard or non-standard row
  for (size_t i = 0; i < arrParLsM_.size(); ++i) {
    const ParamObozLsM& row = arrParLsM_[i];
    if (!IsStNoSt(row.iTypeOboz)) continue;
    ++designationsByNumber[row.iNum];
    lastRowOfText[row.wsControl[textIndex]] = i;
  }
  std::unordered_set<int32_t> listed;
  std::unordered_set<int32_t> listedOrphans;
  duplicateText = false;
  for (size_t i = 0; i < arrParLsM_.size(); ++i) {
    const ParamObozLsM& row = arrParLsM_[i];
    if (IsStNoSt(row.iTypeOboz) && checkDuplicates) {
      if (row.iNum > 0 && designationsByNumber[row.iNum] > 1 && listed.insert(row.iNum).second)
        duplicates.push_back(row.iNum);
      if (row.iNum <= 0 && !duplicateText) duplicateText = lastRowOfText[row.wsControl[textIndex]] > i;
    }
    if (row.iTypeOboz == 2 && !designationsByNumber.contains(row.iNum) && listedOrphans.insert(row.iNum).second)
      orphans.push_back(row.iNum);
  }
}

std::wstring CCalculeWeldLenMass::AnalizObozn(const CountObozLsM& counters) {
  std::wstring text;
  if (counters.iErrorParam > 0) text += Counted(31974, counters.iErrorParam);
  if (counters.iIsoDin > 0 && !g_CSeamline->IsParCom3(kParCom3NoIsoCount)) text += Counted(31975, counters.iIsoDin);
  if (counters.iUpr > 0) {
    if (counters.iStNostNum > 0) text += LoadStr(31976);
    if (counters.iStNostNoNum >= 2) text += LoadStr(31977);
    if (counters.iOdinNum > 0) text += LoadStr(31978);
    if (counters.iStNostNoNum == 0 && counters.iStNostNum == 0 && counters.iOdinNum == 0) text += LoadStr(31979);
  }
  ArrayNumObozLsM duplicates;
  ArrayNumObozLsM orphans;
  bool duplicateText = false;
  AnalizNumbers(duplicates, orphans, duplicateText);
  if (!duplicates.empty()) text += GetFormatStrNumHov(duplicates, 31985, 8, 10);
  if (duplicateText) text += LoadStr(31986);
  if (!orphans.empty()) text += GetFormatStrNumHov(orphans, 31980, 4, 10);
  const std::pair<int, int32_t> nulls[] = {{31990, counters.iNullM},       {31991, counters.iNullLwObj},
                                           {31992, counters.iNullLwSeam},  {31993, counters.iNullSection},
                                           {31994, counters.iNullDensity}, {31995, counters.iNullMassPer}};
  for (const auto& [id, count] : nulls)
    if (count > 0) text += Counted(id, count);
  if (text.empty()) return text;
  return LoadStr(31981) + text + LoadStr(31982);
}

std::wstring CCalculeWeldLenMass::GetFormatStrNumHov(const ArrayNumObozLsM& numbers, int32_t textId, int32_t start,
                                                     int32_t step) {
  std::wstring text = LoadStr(textId);
  for (size_t i = 0; i < numbers.size(); ++i) {
    const auto position = static_cast<int32_t>(i);
    const bool breaks = position == start || position == start + step || position == start + 2 * step;
    text += fmt::format(L"\u2116{}", numbers[i]) + (breaks ? L",\n   " : L", ");
  }
  while (!text.empty() && (text.back() == L' ' || text.back() == L'\n')) text.pop_back();
  while (!text.empty() && text.back() == L',') text.pop_back();
  return text;
}

// ---------------------------------------------------------------- the property lists

std::wstring CCalculeWeldLenMass::PropertyListQuestion(bool& missesStandard, bool& missesNonStandard) const {
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  missesStandard = MissesTotals(settings.uIdSvObSt, std::size(settings.uIdSvObSt));
  missesNonStandard = MissesTotals(settings.uIdSvObNoSt, std::size(settings.uIdSvObNoSt));
  std::wstring text;
  if (missesStandard) text = LoadStr(31998) + LoadStr(31999) + LoadStr(32000);
  if (missesNonStandard) {
    if (!text.empty()) text += L"\n\n";
    text += LoadStr(32001) + LoadStr(31999) + LoadStr(32000);
  }
  if (text.empty()) return text;
  return text + LoadStr(31996) + LoadStr(31997);
}

// Appends the totals the list misses at its first free entries; false when there is no room.
bool CCalculeWeldLenMass::AppendTotalsTo(uint64_t* list, size_t size) {
  std::vector<uint64_t> missing;
  for (uint64_t id : {kLengthTotal, kMassTotal})
    if (!Contains(list, size, id)) missing.push_back(id);
  if (missing.empty()) return true;
  const size_t free = FreeEntries(list, size);
  if (free < missing.size()) return false;
  std::copy(missing.begin(), missing.end(), list + (size - free));
  return true;
}

bool CCalculeWeldLenMass::AnalizPropertyObozn() {
  bool missesStandard = false;
  bool missesNonStandard = false;
  const std::wstring question = PropertyListQuestion(missesStandard, missesNonStandard);
  if (question.empty()) return true;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  const QString title = QString::fromStdWString(kSeamlineDisplayName).toUpper();
  const int answer =
      CSeamline::LibMessageBox(title, QString::fromStdWString(question),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning,
                               GetMainWindowWidget());
  if (answer == QMessageBox::Cancel) return false;
  if (answer != QMessageBox::Yes) return true;
  bCreateProp_ = true;
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  const ParamLibCommand before = settings;
  bool full = false;
  if (missesStandard) full = !AppendTotalsTo(settings.uIdSvObSt, std::size(settings.uIdSvObSt));
  if (missesNonStandard) full = !AppendTotalsTo(settings.uIdSvObNoSt, std::size(settings.uIdSvObNoSt)) || full;
  if (full) LibMessage(kListFull, vtapi::vtMessageWarning, true);
  if (std::memcmp(&before, &settings, sizeof settings) != 0)
    SaveLoadParamCommLibFileConfig(&settings, sizeof settings, true, 2, L"Seamline.cfg");
  return true;
}

// ---------------------------------------------------------------- linking and totals

void CCalculeWeldLenMass::SetIndexArrayParamObozLsM() {
  const bool takeLength = g_CSeamline->IsParCom3(kParCom3TakeLength);
  const bool takeValues = g_CSeamline->IsParCom3(kParCom3TakeValues);
  std::unordered_map<int32_t, int32_t> firstDesignation;
  for (size_t i = 0; i < arrParLsM_.size(); ++i)
    if (IsStNoSt(arrParLsM_[i].iTypeOboz)) firstDesignation.try_emplace(arrParLsM_[i].iNum, static_cast<int32_t>(i));
  for (size_t i = 0; i < arrParLsM_.size(); ++i) {
    ParamObozLsM& row = arrParLsM_[i];
    if (row.iIndexStNoSt != -1) continue;
    if (IsStNoSt(row.iTypeOboz)) {
      row.iIndexStNoSt = static_cast<int32_t>(i);
      continue;
    }
    const auto found = firstDesignation.find(row.iNum);
    if (found == firstDesignation.end()) continue;
    row.iIndexStNoSt = found->second;
    const ParamObozLsM& linked = arrParLsM_[static_cast<size_t>(found->second)];
    row.bSetSvz = linked.bSetSvz;
    if (row.wsLhov[0] == L'\0' && takeLength) {
      row.bAnglL = linked.bAnglL;
      row.bAnglH = linked.bAnglH;
      row.bZnakHag = linked.bZnakHag;
      row.bZnakHagH = linked.bZnakHagH;
      std::copy(std::begin(linked.wsLhov), std::end(linked.wsLhov), row.wsLhov);
      std::copy(std::begin(linked.wsHag), std::end(linked.wsHag), row.wsHag);
    }
    if (!takeValues) continue;
    const std::pair<double ParamObozLsM::*, double ParamObozLsM::*> values[] = {
        {&ParamObozLsM::dSection, &ParamObozLsM::dSectionNew},
        {&ParamObozLsM::dSeamDensity, &ParamObozLsM::dSeamDensityNew},
        {&ParamObozLsM::dMassPerMeterOfSeam, &ParamObozLsM::dMassPerMeterOfSeamNew}};
    for (const auto& [current, proposed] : values)
      if (linked.*current > 0 && !IsEqualDouble(linked.*current, row.*current, kZero)) row.*proposed = linked.*current;
  }
}

void CCalculeWeldLenMass::LoadArrNumLsM(ArrayNumObozLsM& numbers) const {
  numbers.reserve(50);
  std::unordered_map<int32_t, size_t> lastRow;
  for (size_t i = 0; i < arrParLsM_.size(); ++i) lastRow[arrParLsM_[i].iNum] = i;
  std::vector<std::pair<size_t, int32_t>> byLastRow;
  byLastRow.reserve(lastRow.size());
  for (const auto& [number, row] : lastRow) byLastRow.emplace_back(row, number);
  std::sort(byLastRow.begin(), byLastRow.end());
  for (const auto& entry : byLastRow) numbers.push_back(entry.second);
}

double CCalculeWeldLenMass::CalculeLenMassNum(size_t row, size_t count) {
  ParamObozLsM& first = arrParLsM_[row];
  StartTotals(first);
  for (size_t i = 0; i < std::min(count, arrParLsM_.size()); ++i) {
    const ParamObozLsM& other = arrParLsM_[i];
    if (i == row || other.iNum != first.iNum || !AddsToTotal(first.iNum, other.iTypeOboz)) continue;
    AddToTotals(first, other);
  }
  return first.dMassSummNew;
}

void CCalculeWeldLenMass::CalculeSummLenMassNum(int32_t iNum) {
  SumNumbers(iNum, false);
  if (iNum != -1) return;
  dAllMassDoc_ = 0;
  for (const ParamObozLsM& row : arrParLsM_)
    if (IsStNoSt(row.iTypeOboz)) dAllMassDoc_ += row.dMassSummNew;
}

void CCalculeWeldLenMass::RecalculeShownSums(int32_t iNum) { SumNumbers(iNum, true); }

// The sums of each weld designation of the number (-1 every number): its own Ls and M, and for
// the first one of a number those of the identical and simplified seams as well.
void CCalculeWeldLenMass::SumNumbers(int32_t iNum, bool shownOnly) {
  const bool all = iNum == -1;
  // The identical and simplified rows of each number, gathered once.
  std::unordered_map<int32_t, std::vector<size_t>> seamsOfNumber;
  for (size_t i = 0; i < arrParLsM_.size(); ++i)
    if (!IsStNoSt(arrParLsM_[i].iTypeOboz) && (all || arrParLsM_[i].iNum == iNum))
      seamsOfNumber[arrParLsM_[i].iNum].push_back(i);
  std::unordered_set<int32_t> handled;
  for (ParamObozLsM& row : arrParLsM_) {
    if (!IsStNoSt(row.iTypeOboz) || (!all && row.iNum != iNum)) continue;
    if (shownOnly && !IsSelectedRow(row)) continue;
    StartTotals(row);
    if (!handled.insert(row.iNum).second) continue;
    const auto seams = seamsOfNumber.find(row.iNum);
    if (seams == seamsOfNumber.end()) continue;
    for (size_t i : seams->second)
      if (AddsToTotal(row.iNum, arrParLsM_[i].iTypeOboz)) AddToTotals(row, arrParLsM_[i]);
  }
}

void CCalculeWeldLenMass::SelectNumbers(bool bCalculeAll, bool& anyChecked) {
  anyChecked = true;
  if (bCalculeAll) return;
  ArrayNumObozLsM checked;
  ctrlParamCalculeLM_.GetCheckNumList(checked);
  anyChecked = !checked.empty();
  if (!anyChecked) return;
  const std::unordered_set<int32_t> chosen(checked.begin(), checked.end());
  for (ParamObozLsM& row : arrParLsM_) {
    // The list's unnumbered item stands for every number below 1.
    if (chosen.contains(std::max(row.iNum, 0))) continue;
    row.dLwSeamSummNew = -1;
    row.dMassSummNew = -1;
  }
}

bool CCalculeWeldLenMass::CalculeLenMass(bool bCalculeAll, bool bUpdateParam) {
  for (ParamObozLsM& row : arrParLsM_) {
    row.dLwSeamSummNew = 0;
    row.dMassSummNew = 0;
  }
  CalculeSummLenMassNum(-1);
  bool anyChecked = true;
  SelectNumbers(bCalculeAll, anyChecked);
  if (!anyChecked) return false;
  if (bUpdateParam) UpdateParamOboznLsM();
  return true;
}
