// The analysis of all weld designations of a drawing: numbers without gaps, no designation
// written twice, identical-seam and simplified designations as the standard allows, counts
// that add up, designations on the sheet of their view, arrows resting on seam lines, lengths
// and masses that agree, and the document properties the designations need. The findings go
// to the report dialog; the result code stays in the command for the seam-table commands.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "DesignationAnalysis.h"
#include "DialogHostScope.h"
#include "NoticeWindowScope.h"
#include "QDialogInfo.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kProgressCaption;

namespace {

namespace err = slAnalysisError;
namespace mass = slAnalysisMass;

constexpr int kNoticeText = 30387;
constexpr int kNoticeCaption = 30880;
constexpr int kProgressText = 30388;
constexpr int kMissingNumbersText = 30389;
constexpr int kIsoText = 30390;
constexpr uint32_t kTableCommand = 228;
// Caps the search for missing numbers, so one designation with a very high number can't make the
// check walk thousands of values.
constexpr int kMaxSeamNumber = 999;
// Compared with the length of the list before a number is appended, so the finished text may run a
// little past it.
constexpr size_t kMissingListLength = 39;
constexpr int32_t kManualMass = 3;
constexpr double kLengthTolerance = 0.001;
constexpr double kMassTolerance = 1e-4;
constexpr double kSectionTolerance = 1e-5;
// With this interface bit set, a drawing gets no mass check, and leader ends that hit nothing or
// several objects are not reported.
constexpr int32_t kInterfaceNoSearch = 0x800;
constexpr int32_t kHiddenNumberCheck = 1 << 6;  // lParamDopAll: the designation needs no identical seams
constexpr vtapi::NumericId kObjectLength = 143135688002;
constexpr vtapi::NumericId kSeamLength = 148514943132;
constexpr vtapi::NumericId kSeamMass = 306355507006;
// If none of these four bits of lParCom2 is set, the leader checks are skipped as a whole, and
// with them a geometry search per branch.
constexpr int32_t kLeaderCheckBits = (1 << 11) | (1 << 12) | (1 << 13) | (1 << 14);
constexpr int32_t kSheetCheckBits = (1 << 22) | (1 << 23) | (1 << 24);  // lParCom: view, designation, both

bool Bit(int32_t word, int bit) { return (word & (1 << bit)) != 0; }
bool IsWeld(int32_t kind) { return kind == 0 || kind == 1; }
// Two absent views count as the same view, while one absent view differs from a present one.
bool IsSameView(const vtapi::IViewPtr& a, const vtapi::IViewPtr& b) {
  if (!a || !b) return !a && !b;
  return vtapi::IsSameObject(a, b);
}

void TrimCommas(std::wstring& text) {
  while (!text.empty() && text.back() == L',') text.pop_back();
}

// Value initialisation zeroes the findings, so an entry made from the record alone reports nothing
// until bits are set in it.
ERROR_OBOZNSVHOV EntryOf(const ANALYS_OBOZNSVHOV& record) {
  ERROR_OBOZNSVHOV entry{};
  entry.stParAnalysOb = record;
  return entry;
}

// The findings of one designation, copied into an error entry (with the record) only when
// there are any.
struct Outcome {
  // Takes bits of slAnalysisError, while iError1 takes bits of slAnalysisMass; the two sets must
  // not be mixed, since they share one integer type.
  int32_t iError = 0;
  int32_t iError1 = 0;
  // The count the analysis arrived at, filled only together with err::kCount.
  int32_t iCountHovAnalizError = 0;
  // The total mass and, below, the total length found by adding up; each is filled only when its
  // kTotal bit is set, and otherwise stays 0.
  double dMassaSeamCalculate = 0;
  double dLwSeamCalculate = 0;
  // The computed values need no test here, because each of them is set together with a bit.
  bool Any() const { return iError != 0 || iError1 != 0; }
};

ERROR_OBOZNSVHOV EntryOf(const ANALYS_OBOZNSVHOV& record, const Outcome& found) {
  ERROR_OBOZNSVHOV entry = EntryOf(record);
  entry.iError = found.iError;
  entry.iError1 = found.iError1;
  entry.iCountHovAnalizError = found.iCountHovAnalizError;
  entry.dMassaSeamCalculate = found.dMassaSeamCalculate;
  entry.dLwSeamCalculate = found.dLwSeamCalculate;
  return entry;
}

// One run of the checks over a list of records, with the records indexed by comparison text
// and by number so that no check compares every pair.
class AnalysisRun {
 public:
  // Builds the indexes that the checks read later. They hold positions in the caller's list, so
  // that list must not change or go away while the run exists.
  AnalysisRun(CWeldSymbols& command, const std::vector<ANALYS_OBOZNSVHOV>& records, const DATA_ANALIZ_OBOZN& data)
      : command_(command), records_(records), data_(data), settings_(g_CSeamline->GetParLib()) {
    // The keys are views into the records' own text arrays, so grouping copies no text. The map
    // itself is needed only in the constructor.
    std::unordered_map<std::wstring_view, std::vector<size_t>> byText;
    for (size_t i = 0; i < records_.size(); ++i) {
      // Positions are added in rising order, so each list is sorted. NumberAndCountChecks depends
      // on that when it stops at the first position past its limit.
      byText[TextKey(records_[i])].push_back(i);
      (IsWeld(records_[i].iTypeObozn) ? weldsByNumber_ : othersByNumber_)[records_[i].iNum].push_back(i);
    }
    // Each record's list of equal texts, found once here rather than hashed again by every check.
    for (auto& entry : byText) sameTextLists_.push_back(std::move(entry.second));
    // Pointers are taken only after sameTextLists_ is complete, since a later push_back could move
    // the lists and leave the pointers dangling.
    sameText_.assign(records_.size(), nullptr);
    for (const auto& list : sameTextLists_)
      for (const size_t i : list) sameText_[i] = &list;
  }

  // DocumentChecks has to come first because it sets oneWeldDesignation_, and SimplifiedCount last
  // because it looks for an entry that the loop may already have added. A document entry, if there
  // is one, leads the list and has no macro object.
  ArrayErrorObjObozn Run(vtapi::ICancelableProgressBarPtr& bar) {
    ERROR_OBOZNSVHOV document{};
    DocumentChecks(document);
    ArrayErrorObjObozn errors;
    if (document.iError != 0) errors.push_back(document);
    // The lower bound of 1 keeps the remainder below from dividing by zero on short lists. With
    // 250 records the step is 2, which gives 125 updates.
    const size_t progressStep = std::max<size_t>(1, records_.size() / 100);
    for (size_t i = 0; i < records_.size(); ++i) {
      const Outcome found = Check(i);
      // Check returns no findings for a record with a data version error, so that error is tested
      // here to bring the record into the report.
      if (found.Any() || records_[i].iDataVerError != 0) errors.push_back(ReportEntry(records_[i], found));
      // Check returns this bit alone for kinds 4 and 5, hence the test for equality. A non-zero
      // iError also means the entry was pushed just above, so back() is this record's entry.
      if (found.iError == err::kIso) wcscpy_sSL(errors.back().stParAnalysOb.wsObObj, 256, LoadStr(kIsoText).c_str());
      // The bar moves in hundredths of the list: a step per designation costs more than its check.
      if (bar && ((i + 1) % progressStep == 0 || i + 1 == records_.size())) bar->SetProgress(static_cast<int32_t>(i + 1), L"");
    }
    SimplifiedCount(errors);
    return errors;
  }

 private:
  // A designation's full text is composed only for the entries of the report.
  ERROR_OBOZNSVHOV ReportEntry(const ANALYS_OBOZNSVHOV& record, const Outcome& found) {
    // Kinds 0 and 1 get their full text here; the other kinds keep the text stored when the record
    // was gathered, such as "№5".
    ERROR_OBOZNSVHOV entry = EntryOf(record, found);
    if (IsWeld(record.iTypeObozn))
      wcscpy_sSL(entry.stParAnalysOb.wsObObj, 256, command_.GetFullOboznForAnalysis(record.macroObj).c_str());
    return entry;
  }

  // ---------------------------------------------------------------- the document
  void DocumentChecks(ERROR_OBOZNSVHOV& document) {
    int32_t& bits = document.iError;
    const bool empty = records_.empty();
    if (empty && data_.iYesUprHov == 0) bits |= err::kEmptyList;
    int weldCount = 0;
    bool simplifiedRuleBroken = false;
    // Simplified designations tolerate one standard or non-standard designation and no numbers. A
    // second weld, a numbered identical designation or a number above 0 breaks the rule, and the
    // loop can stop at the second weld.
    for (const ANALYS_OBOZNSVHOV& record : records_) {
      if (IsWeld(record.iTypeObozn) && ++weldCount == 2) {
        simplifiedRuleBroken = true;
        break;
      }
      if (record.iTypeObozn == 2 || record.iNum > 0) simplifiedRuleBroken = true;
    }
    // Stopping the loop early doesn't disturb this test, since it stops only once the count has
    // reached 2.
    oneWeldDesignation_ = weldCount == 1;
    if (empty || weldCount == 0) bits |= err::kNoStandard;
    if (data_.iYesUprHov != 0 && simplifiedRuleBroken) bits |= err::kSimplifiedRule;
    // The value 3 joins side bits 1 and 2, so simplified designations stand on both sides or on
    // another side than the numbered ones.
    if (Bit(settings_.lParCom1, 21) && data_.iYesUprHov == 3) bits |= err::kSimplifiedSides;
    // The conditional is evaluated before the assignment: ISO designations beside others give
    // kIsoMixed, and ISO designations alone give kIsoOnly.
    if (data_.bYesISODIN) bits |= data_.iYesUprHov != 0 || !empty ? err::kIsoMixed : err::kIsoOnly;
    if (data_.iCountUnreadable > 0) bits |= err::kUnreadableRecords;
    if (!empty) PropertyChecks(bits);
    MissingNumbers(document);
  }

  // Only a 2D document is examined. Without a property manager, or with an empty property list,
  // nothing is reported.
  void PropertyChecks(int32_t& bits) {
    vtapi::IDocumentServicesPtr services = g_CSeamline->Get2Doc() ? vtapi::IAPIObjectPtr(g_CSeamline->GetDoc()) : nullptr;
    vtapi::IPropertyMngPtr manager = services ? services->GetPropertyMng() : nullptr;
    if (!manager) return;
    std::vector<vtapi::IPropertyPtr> properties;
    for (int32_t i = 0; i < manager->GetPropertyCount(); ++i) properties.push_back(manager->GetPropertyByIndex(i));
    if (properties.empty()) return;
    // With numbered set, only records with a number above 0 count. This matters for kind 2, whose
    // properties are needed only by numbered identical designations.
    const auto has = [&](int32_t kind, bool numbered) {
      return std::any_of(records_.begin(), records_.end(), [&](const ANALYS_OBOZNSVHOV& r) {
        return r.iTypeObozn == kind && (!numbered || r.iNum > 0);
      });
    };
    // An id list ends at its first zero or at the given capacity, whichever comes first; one id
    // that the document lacks is enough.
    const auto lacks = [&](const uint64_t* ids, int count) {
      for (int i = 0; i < count && ids[i] != 0; ++i)
        if (!CWeldSymbols::IsProperty(properties, static_cast<int>(properties.size()), ids[i])) return true;
      return false;
    };
    // The three id lists have different capacities, and each count must match its own array. Once
    // the bit is set the later lists are skipped, since they could only set it again.
    if (has(0, false) && lacks(settings_.uIdSvObSt, 60)) bits |= err::kMissingProperty;
    if (!(bits & err::kMissingProperty) && has(1, false) && lacks(settings_.uIdSvObNoSt, 58)) bits |= err::kMissingProperty;
    if (!(bits & err::kMissingProperty) && has(2, true) && lacks(settings_.uIdSvObOdin, 24)) bits |= err::kMissingProperty;
    const int count = static_cast<int>(properties.size());
    // The length and mass properties depend on the settings alone, whatever kinds of designation
    // the drawing has.
    std::vector<vtapi::NumericId> needed;
    if (Bit(settings_.lParCom, 25)) needed.insert(needed.end(), {kObjectLength, kSeamLength});
    if (Bit(settings_.lParCom2, 2)) needed.push_back(kSeamMass);
    for (const vtapi::NumericId id : needed)
      if (!CWeldSymbols::IsProperty(properties, count, id)) bits |= err::kMissingProperty;
  }

  // Numbers 1 to the highest one that no designation carries; numbers outside 1..999 are left
  // out of the marks.
  void MissingNumbers(ERROR_OBOZNSVHOV& document) {
    // A set, so a number carried by several designations is marked once; repeated numbers are the
    // business of NumberAndCountChecks.
    std::set<int32_t> marked;
    for (const ANALYS_OBOZNSVHOV& record : records_)
      if (record.iNum >= 1 && record.iNum <= kMaxSeamNumber) marked.insert(record.iNum);
    // With numbers 1, 2 and 5 the highest is 5 and the list becomes " №3, №4". A highest number of
    // 0 leaves the loop without a pass.
    const int32_t highest = std::min(data_.iNumMax, kMaxSeamNumber);
    std::wstring list;
    for (int32_t number = 1; number <= highest; ++number) {
      if (marked.count(number)) continue;
      // Numbers 1 to 9 take 4 characters each and 10 takes 5, so if the first twenty are missing
      // the list holds 41 characters after №10, and " ..." takes the place of №11 and the rest.
      if (list.size() > kMissingListLength) {
        TrimCommas(list);
        list += L" ...";
        break;
      }
      list += fmt::format(L" №{},", number);
    }
    if (list.empty()) return;
    // The document entry has no designation of its own, so its text field carries the list of
    // numbers to the report.
    document.iError |= err::kMissingNumbers;
    TrimCommas(list);
    wcscpy_sSL(document.stParAnalysOb.wsObObj, 256, (LoadStr(kMissingNumbersText) + list).c_str());
  }

  // ---------------------------------------------------------------- one designation
  Outcome Check(size_t i) {
    Outcome entry;
    const ANALYS_OBOZNSVHOV& record = records_[i];
    if (record.iTypeObozn == 4 || record.iTypeObozn == 5) {
      entry.iError = err::kIso;
      return entry;
    }
    // A record whose data could not be taken as valid gets no further checks; Run still reports it
    // because of this same field.
    if (record.iDataVerError != 0) return entry;
    SheetChecks(record, entry.iError);
    if (record.iTypeObozn == 1 && record.iSostavTextTabl != settings_.lSostavTabNoGost) entry.iError |= err::kTableComposition;
    if (record.iTypeObozn == 0) {
      if (record.iSostavTextTabl != settings_.lSostavTabGost) entry.iError |= err::kTableComposition;
      if (record.bNoTipSt) entry.iError |= err::kNoStandard;
    }
    // Kind 3, a simplified designation, takes part in neither the number nor the count check; its
    // count is added up in SimplifiedCount.
    if (record.iTypeObozn != 3) NumberAndCountChecks(i, entry);
    if (record.bCreate2D && (settings_.lParCom2 & kLeaderCheckBits) != 0) LeaderChecks(record, entry.iError);
    if (IsMassCheckOn()) MassChecks(i, entry);
    return entry;
  }

  // The sheets are looked up only when one of their checks is on: a designation's extent is the
  // dearest thing the host gives the analysis.
  void SheetChecks(const ANALYS_OBOZNSVHOV& record, int32_t& bits) {
    if (!g_CSeamline->IsDrawing() || (settings_.lParCom & kSheetCheckBits) == 0) return;
    vtapi::IDrawingObjectPtr object = record.macroObj;
    vtapi::IViewPtr view = object ? object->GetView() : nullptr;
    if (!view) return;
    // GetNumSheet writes a number only when it finds a sheet, so these zeros are what "on no
    // sheet" looks like afterwards.
    int sheetView = 0, sheetObject = 0;
    // Read once per run and kept. The optional tells "not read yet" from "read, but no sheets", so
    // an empty result isn't fetched again.
    if (!sheets_) sheets_ = command_.GetSheetSpans();
    command_.GetNumSheet(*sheets_, view, vtapi::IMacroObjectPtr(record.macroObj), &sheetView, &sheetObject);
    if (sheetView == 0 && Bit(settings_.lParCom, 22)) bits |= err::kViewOffSheet;
    if (sheetObject == 0 && Bit(settings_.lParCom, 23)) bits |= err::kDesignationOffSheet;
    // Both numbers must be known, otherwise a view or designation off the sheets would also be
    // reported as lying on another sheet.
    if (sheetView != 0 && sheetObject != 0 && sheetView != sheetObject && Bit(settings_.lParCom, 24))
      bits |= err::kOtherSheet;
  }

  // The standard and non-standard designations of a number, or the others.
  const std::vector<size_t>& SameNumber(int32_t number, bool welds) const {
    // Lets the method return a reference for an unknown number too. Looking up with find leaves
    // the index unchanged, which a const method requires.
    static const std::vector<size_t> none;
    const auto& index = welds ? weldsByNumber_ : othersByNumber_;
    const auto found = index.find(number);
    return found == index.end() ? none : found->second;
  }

  // Finds repeated texts and numbers, identical designations without a reference, and counts that
  // don't add up. Kind 2 only looks for its reference; the other kinds are compared with their
  // text twin and with the records of the same number.
  void NumberAndCountChecks(size_t i, Outcome& entry) {
    const ANALYS_OBOZNSVHOV& record = records_[i];
    const int32_t kind = record.iTypeObozn;
    // Assumes that a numbered designation has no identical one until a kind 2 record of its
    // number, or a text twin, proves otherwise.
    bool unreferenced = record.iNum > 0 && kind != 2;
    bool referenceFound = false;
    if (kind == 2) {
      referenceFound = !SameNumber(record.iNum, true).empty();
      for (const size_t j : SameNumber(record.iNum, false))
        if (records_[j].iTypeObozn != 2) referenceFound = true;
    } else {
      // The numbers of the records before the first one of equal comparison text count.
      size_t textTwin = records_.size();
      // Takes the first other record of the group. If equal texts stand at positions 2, 5 and 9,
      // record 2 gets 5 as its twin, while 5 and 9 both get 2.
      for (const size_t j : *sameText_[i])
        if (j != i) {
          textTwin = j;
          break;
        }
      if (textTwin != records_.size()) {
        // A twin is already reported by one of these two bits, so the designation isn't also
        // reported as lacking identical seams.
        entry.iError |= records_[textTwin].iNum == record.iNum ? err::kSameTextSameNumber : err::kSameTextOtherNumber;
        unreferenced = false;
      }
      for (const bool welds : {true, false}) {
        if (record.iNum <= 0) break;
        for (const size_t j : SameNumber(record.iNum, welds)) {
          // The positions are sorted, so nothing after this one can lie before the twin. Without a
          // twin the limit is the list's size and the whole list is searched.
          if (j >= textTwin) break;
          if (j == i) continue;
          // An identical designation refers to this number and is no second use of it; another
          // kind with the same number is.
          if (records_[j].iTypeObozn == 2) unreferenced = false;
          else entry.iError |= err::kNumberUsedTwice;
        }
      }
    }
    // The record's own count plus those of the numbered identical designations: a count of 2 with
    // identical ones of 3 and 1 gives 6.
    int32_t computed = record.iCount;
    if (IsWeld(kind) && record.iNum > 0)
      for (const size_t j : SameNumber(record.iNum, false))
        if (records_[j].iTypeObozn == 2) computed += records_[j].iCount;
    if (kind == 2 && !referenceFound) entry.iError |= err::kIdenticalWithoutReference;
    // The designation's own flag exempts it even when the setting asks for this check.
    if (unreferenced && Bit(settings_.lParCom1, 0) && (record.iHideObozn & kHiddenNumberCheck) == 0)
      entry.iError |= err::kNumberWithoutIdentical;
    // With simplified designations in the drawing the total has to include their seams too, which
    // SimplifiedCount handles. Kind 2 has no total of its own to compare.
    if (data_.iYesUprHov != 0 || kind == 2) return;
    // Without a written total the designation stands for its own count. Against a computed 6, a
    // written 5 is an error in either setting, while 7 is one only with bit 17 of lParCom1.
    const int32_t written = record.iSumm > 0 ? record.iSumm : record.iCount;
    if (written < computed || (written > computed && Bit(settings_.lParCom1, 17))) {
      entry.iError |= err::kCount;
      entry.iCountHovAnalizError = computed;
    }
  }

  // Looks up the object under the end of each leader branch and checks its view, its line style
  // and the side it stands for. A designation without branches or without a view is passed over.
  void LeaderChecks(const ANALYS_OBOZNSVHOV& record, int32_t& bits) {
    vtapi::IMacroObjectPtr macro = record.macroObj;
    vtapi::IBaseLeaderPtr leader = CSeamline::GetFirstObjFromMacro(macro, vtapi::vtDrLeader);
    vtapi::IBranchsPtr branches = leader ? leader->GetBranchs() : nullptr;
    vtapi::IDrawingObjectPtr designation = record.macroObj;
    vtapi::IViewPtr view = designation ? designation->GetView() : nullptr;
    if (!branches || !view) return;
    const int32_t words = settings_.lParCom2;
    for (int32_t b = 0; b < branches->GetCount(); ++b) {
      double x = 0, y = 0;
      // The last point of a branch is the one tested; a branch that doesn't yield it is skipped.
      if (!branches->GetPoint(b, branches->GetPointCount(b) - 1, x, y)) continue;
      int searchBits = 0;
      vtapi::IDrawingObjectPtr target = command_.FindGeomObjectToPoint(x, y, leader, &searchBits, false);
      const bool searching = !g_CSeamline->IsParInterfase(kInterfaceNoSearch, -1) && Bit(words, 14);
      // Several objects at the point leave no single target, so the view and style checks below
      // are skipped for this branch.
      if ((searchBits & 0x1) != 0) {
        if (searching) bits |= err::kBranchSeveralObjects;
        continue;
      }
      if (!target) {
        // Bit 0x4 of the search result separates a miss with objects near the point from a plain
        // miss.
        if (searching) bits |= (searchBits & 0x4) != 0 ? err::kBranchNearObjects : err::kBranchNoObject;
        continue;
      }
      if (Bit(words, 11) && !IsSameView(target->GetView(), view)) bits |= err::kBranchOtherView;
      const int line = command_.GetStyleLineFrontOrReverseSeam(target->GetStyle(), command_.GetArrStyleLineSeam());
      // A line value of 1 goes with text above the shelf and -1 with text below it; the opposite
      // pairing is reported. 0 means that the style is not one of the seam lines.
      if (line != 0 && Bit(words, 13)) {
        // With this setting the side of a designation is gathered from another stored bit than the
        // one behind bOboznUpDown, and simplified designations are left out of the comparison.
        const bool sideSkipped = Bit(settings_.lParCom, 4) && record.iTypeObozn == 3;
        if (!sideSkipped && ((line == 1 && record.bOboznUpDown) || (line == -1 && !record.bOboznUpDown)))
          bits |= err::kBranchWrongSide;
      }
      if (line == 0 && Bit(words, 12)) bits |= err::kBranchNoSeamLine;
    }
  }

  // A 3D document needs only the setting, while a 2D document also needs kInterfaceNoSearch to be
  // off.
  bool IsMassCheckOn() const {
    if (!Bit(settings_.lParCom2, 16) || !g_CSeamline->IsDoc()) return false;
    return g_CSeamline->Is3Doc() || (g_CSeamline->Is2Doc() && !g_CSeamline->IsParInterfase(kInterfaceNoSearch, -1));
  }

  // First compares the record with its counterparts of the same number, then checks its own
  // length, mass and totals. The first part also runs for records that calculate no mass.
  void MassChecks(size_t i, Outcome& entry) {
    const ANALYS_OBOZNSVHOV& record = records_[i];
    const bool weld = IsWeld(record.iTypeObozn);
    double massSum = record.dSeamMass, lengthSum = record.dLwSeam;
    // A standard or non-standard designation against the others of its number, the others
    // against the standard and non-standard ones.
    for (const size_t j : SameNumber(record.iNum, !weld)) {
      const ANALYS_OBOZNSVHOV& other = records_[j];
      if (j == i) continue;
      const int32_t found = CWeldSymbols::GetErrorCalculationMassNumHov(record, other);
      // A negative result means the pair has no mass calculation to compare, so it adds neither
      // bits nor amounts to the sums.
      if (found < 0) continue;
      entry.iError1 |= found;
      if (!weld) continue;
      massSum += other.dSeamMass;
      lengthSum += other.dLwSeam;
    }
    if (!record.bCalculateMass) return;
    int32_t& bits = entry.iError1;
    const bool manual = record.iMassMethod == kManualMass;
    // A mass entered by hand doesn't depend on the length, so a zero length is acceptable with
    // that method.
    if (!manual && IsEqualDouble(record.dLwSeam, 0, kLengthTolerance)) bits |= mass::kLengthZero;
    if (IsEqualDouble(record.dSeamMass, 0, kMassTolerance)) bits |= mass::kMassZero;
    if (weld) {
      // Own length 1.2 and two identical seams of 0.8 give 2.8 to compare with the stored total. A
      // total of zero is reported only when the stored and the computed value agree.
      if (!IsEqualDouble(record.dLwSeamSumm, lengthSum, kLengthTolerance)) {
        bits |= mass::kTotalLength;
        entry.dLwSeamCalculate = lengthSum;
      } else if (!manual && IsEqualDouble(lengthSum, 0, kLengthTolerance)) {
        bits |= mass::kTotalLengthZero;
      }
      if (!IsEqualDouble(record.dMassSumm, massSum, kMassTolerance)) {
        bits |= mass::kTotalMass;
        entry.dMassaSeamCalculate = massSum;
      } else if (IsEqualDouble(massSum, 0, kMassTolerance)) {
        bits |= mass::kTotalMassZero;
      }
    }
    // Marks that there are mass findings in general, except where the methods differ: that bit
    // keeps kAny out.
    if (bits > 0 && (bits & mass::kMethodsDiffer) == 0) bits |= mass::kAny;
  }

  // ---------------------------------------------------------------- simplified designations
  void SimplifiedCount(ArrayErrorObjObozn& errors) {
    // Adds the seams of the simplified designations to the one unnumbered weld designation and
    // compares its written total. It runs only when a setting or the table command asks for it.
    const bool asked = Bit(settings_.lParCom1, 16) || g_CSeamline->GetCommandId() == kTableCommand;
    if (records_.empty() || data_.iYesUprHov == 0 || !oneWeldDesignation_ || !asked) return;
    auto last = std::find_if(records_.rbegin(), records_.rend(),
                             [](const ANALYS_OBOZNSVHOV& r) { return IsWeld(r.iTypeObozn) && r.iNum == 0; });
    if (last == records_.rend()) return;
    const int32_t computed = last->iCount + data_.iCountUprHov;
    // A count of 1 with 4 simplified seams gives 5: a written 3 is reported, and 7 only with bit
    // 17. Here iSumm is compared as it stands, without falling back on iCount.
    if (!(last->iSumm < computed || (last->iSumm > computed && Bit(settings_.lParCom1, 17)))) return;
    // Reuses the designation's entry if the loop made one, so it appears once in the report. The
    // null test passes over the document entry.
    auto own = std::find_if(errors.rbegin(), errors.rend(), [&](const ERROR_OBOZNSVHOV& e) {
      return e.stParAnalysOb.macroObj && vtapi::IsSameObject(e.stParAnalysOb.macroObj, last->macroObj);
    });
    if (own == errors.rend()) {
      errors.push_back(ReportEntry(*last, Outcome{}));
      // push_back may reallocate and invalidates the old iterator, so the entry is taken anew from
      // the end of the list.
      own = errors.rbegin();
    }
    own->iError |= err::kCount;
    own->iCountHovAnalizError = computed;
  }

  CWeldSymbols& command_;
  const std::vector<ANALYS_OBOZNSVHOV>& records_;
  const DATA_ANALIZ_OBOZN& data_;
  const ParamLibCommand& settings_;
  // Views of the records' comparison texts: the records outlive the run.
  static std::wstring_view TextKey(const ANALYS_OBOZNSVHOV& record) {
    // The length is bounded by the array, so a text that fills it without a terminator is not read
    // past its end.
    return {record.wsObObjCount, wcsnlen(record.wsObObjCount, std::size(record.wsObObjCount))};
  }
  // The records of equal comparison text, and each record's list of them.
  std::vector<std::vector<size_t>> sameTextLists_;
  // Points into sameTextLists_, which must stay unchanged after the constructor. Copying the
  // object would leave the copy pointing into the original.
  std::vector<const std::vector<size_t>*> sameText_;
  // Standard and non-standard designations, and the others, by number, in list order.
  std::unordered_map<int32_t, std::vector<size_t>> weldsByNumber_;
  std::unordered_map<int32_t, std::vector<size_t>> othersByNumber_;
  bool oneWeldDesignation_ = false;
  std::optional<std::vector<CWeldSymbols::SheetSpan>> sheets_;  // read at the first sheet check
};

// Returns null when the host offers no progress service; callers test the bar and the analysis
// runs without it.
vtapi::ICancelableProgressBarPtr StartProgress(size_t count) {
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  vtapi::ICancelableProgressBarPtr bar =
      service ? service->CreateCancelableProgressBar(LoadStr(kProgressCaption), LoadStr(kProgressText)) : nullptr;
  if (bar) bar->Start(0, static_cast<int32_t>(count), L"");
  return bar;
}

}  // namespace

void CWeldSymbols::AnalizObznGost(std::vector<ANALYS_OBOZNSVHOV>& arrAnaliz, DATA_ANALIZ_OBOZN& stDataAnaliz,
                                  QWidget* pParent) {
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  if (!pParent || !g_CSeamline) return;
  ArrayErrorObjObozn errors;
  {
    // The braces end the notice and the progress bar before the report dialog opens.
    const bool notice = !g_CSeamline->IsParCom(1 << 16);
    NoticeWindowScope scope(pParent, notice ? LoadStr(kNoticeText) : std::wstring(), LoadStr(kNoticeCaption));
    vtapi::ICancelableProgressBarPtr bar = StartProgress(arrAnaliz.size());
    errors = AnalysisRun(*this, arrAnaliz, stDataAnaliz).Run(bar);
    if (bar) bar->Stop();
  }
  // Cleared before the quiet return, so the table command finds 0 there after an analysis without
  // findings; otherwise the dialog receives the address.
  iErrorCheckObozn_ = 0;
  const bool quiet = g_CSeamline->GetCommandId() == kTableCommand && errors.empty() && g_CSeamline->IsParCom1(1 << 19);
  if (quiet) return;
  DialogHostScope host;
  QDialogInfo report(pParent, errors, stDataAnaliz.stDataAddDoc3D, &iErrorCheckObozn_);
  host.exec(report);
}

// Compares the mass data of two designations of one number, seen from a, so swapping the arguments
// swaps the first two bits. Returns -1 if neither calculates a mass and at least one is of kind 0
// or 1.
int32_t CWeldSymbols::GetErrorCalculationMassNumHov(const ANALYS_OBOZNSVHOV& a, const ANALYS_OBOZNSVHOV& b) {
  int32_t bits = 0;
  if (a.bCalculateMass != b.bCalculateMass) bits |= a.bCalculateMass ? mass::kCalculatesAlone : mass::kCounterpartCalculates;
  if (!a.bCalculateMass && !b.bCalculateMass && (IsWeld(a.iTypeObozn) || IsWeld(b.iTypeObozn))) return -1;
  // Different methods rest on different input values, so comparing those values would say nothing.
  if (a.iMassMethod != b.iMassMethod) return bits | mass::kMethodsDiffer;
  if (!a.bCalculateMass || a.iMassMethod == kManualMass) return bits;
  // A zero is reported only when both values agree; if they differ, the difference is the finding.
  const auto compare = [&](double x, double y, double tolerance, int32_t zeroBit, int32_t differBit) {
    if (!IsEqualDouble(x, y, tolerance)) bits |= differBit;
    else if (IsEqualDouble(x, 0, tolerance)) bits |= zeroBit;
  };
  // Method 1 is compared by section and density, the remaining methods by mass per metre; the
  // manual one has already returned.
  if (a.iMassMethod == 1) {
    compare(a.dSection, b.dSection, kSectionTolerance, mass::kSectionsZero, mass::kSectionsDiffer);
    compare(a.dSeamDensity, b.dSeamDensity, kSectionTolerance, mass::kDensitiesZero, mass::kDensitiesDiffer);
  } else {
    compare(a.dMassPerMeterOfSeam, b.dMassPerMeterOfSeam, kMassTolerance, mass::kMassPerMetreZero,
            mass::kMassPerMetreDiffers);
  }
  return bits;
}

bool CWeldSymbols::IsProperty(const std::vector<vtapi::IPropertyPtr>& arrProp, int count, vtapi::NumericId uId) {
  // A negative count becomes 0 and a too large one is cut to the vector's size, so the loop stays
  // within the list.
  const size_t limit = std::min(arrProp.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < limit; ++i)
    if (arrProp[i] && arrProp[i]->GetId() == uId) return true;
  return false;
}
