// Counts of identical seams and sums of length and mass per seam number: one walk over all
// designations of the document fills a counting record, which the count and sum operations
// turn into a result and into warnings.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <string>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "RecordWeldPart.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::Is2DDrawing;

namespace {

constexpr int32_t kDifferentNumberIsErrorBit = 1 << 30;  // lParCom2
constexpr int32_t kNoCountMessageBit = 1 << 18;          // lParCom1
constexpr int32_t kOwnLengthBit = 1 << 10;               // lParamDopAll: the length is not checked
constexpr double kFieldTolerance = 1e-5;
constexpr double kLengthTolerance = 0.001;

constexpr int kErrorMethodDiffers = 0x1;
constexpr int kErrorDensityDiffers = 0x2;
constexpr int kErrorMassPerMeterDiffers = 0x4;
constexpr int kErrorSectionDiffers = 0x8;
constexpr int kErrorNoMethod = 0x10;
constexpr int kErrorLengthNotL = 0x20;
constexpr int kErrorLengthNotObject = 0x40;
constexpr int kErrorLengthNotIntermittent = 0x80;
constexpr int kErrorNoSeamLength = 0x100;
constexpr int kErrorNoObjectLength = 0x200;
constexpr int kErrorNoMass = 0x400;
// Must cover the highest bit, 0x400 or 1 << 10, as the sum message walks the bits up to this
// limit. A new error bit needs a higher limit and its own string, and the id after the present
// ones, 31510, is already the closing text.
constexpr int kErrorBits = 11;


// The pattern comes from the string resources at run time, so fmt cannot check it while compiling.
// A string whose placeholders do not fit the arguments makes fmt throw.
std::wstring Format(int id, auto... args) { return fmt::format(fmt::runtime(LoadStr(id)), args...); }

void Warn(const std::wstring& text) { LibMessage(text, vtapi::vtMessageWarning, false); }

// A simplified designation has no number and reports 0, the same as an unnumbered one.
int NumberOf(const ParamMacroObozn& record) {
  switch (record.lTypeObozn) {
    case 0: return record.unOb.stParGost.iNumHov;
    case 1: return record.unOb.stParNoGost.iNumHov;
    case 2: return record.unOb.stParOdHov.iNumHov;
    default: return 0;
  }
}

// The length and pitch texts of a standard or non-standard designation.
void LengthTexts(const ParamMacroObozn& record, std::wstring& length, std::wstring& pitch) {
  // Other kinds leave both strings untouched, so the caller passes in empty ones.
  if (record.lTypeObozn == 0) {
    length = FieldString(record.unOb.stParGost.wsLhov);
    pitch = FieldString(record.unOb.stParGost.wsHag);
  } else if (record.lTypeObozn == 1) {
    length = FieldString(record.unOb.stParNoGost.wsLhov);
    pitch = FieldString(record.unOb.stParNoGost.wsHag);
  }
}

// Accepts a decimal comma: "12,5" gives 12.5. Empty text, text that does not start with a number
// and values out of range give 0, so a bad field shows up as a disagreement and does not stop the
// walk.
double TextNumber(std::wstring text) {
  for (wchar_t& c : text)
    if (c == L',') c = L'.';
  try {
    return text.empty() ? 0 : std::stod(text);
  } catch (const std::exception&) {
    return 0;
  }
}

// The disagreements of a counted designation with the reference in mass method and length.
int CompareWithReference(const ParamMacroObozn& reference, const ParamMacroObozn& seam) {
  // The reference decides what is compared. Its method 3 checks nothing, and method 0 reports only
  // that no method is set. Otherwise the bits add up: with reference method 1, a seam of method 2
  // with equal density but another section gives 0x1 | 0x8 = 0x9, plus whatever the length and
  // mass checks find.
  int errors = 0;
  const int method = reference.iMassMethod;
  if (method == 3) return 0;
  if (method == 0) return kErrorNoMethod;
  if (seam.iMassMethod != method) errors |= kErrorMethodDiffers;
  if (method == 1) {
    if (!IsEqualDouble(seam.dSeamDensity, reference.dSeamDensity, kFieldTolerance)) errors |= kErrorDensityDiffers;
    if (!IsEqualDouble(seam.dSection, reference.dSection, kFieldTolerance)) errors |= kErrorSectionDiffers;
  } else if (method == 2 &&
             !IsEqualDouble(seam.dMassPerMeterOfSeam, reference.dMassPerMeterOfSeam, kFieldTolerance)) {
    errors |= kErrorMassPerMeterDiffers;
  }
  if ((reference.lParamDopAll & kOwnLengthBit) == 0) {
    std::wstring length, pitch;
    LengthTexts(reference, length, pitch);
    // The pitch is tested first, because an intermittent seam may have a length text as well, and
    // then the expected length has to be calculated from both. Without a pitch the length text
    // itself is expected: "50" accepts 50.0005 but reports 50.01. Without either text the seam
    // must be as long as its object.
    if (!pitch.empty()) {
      const double intermittent =
          CBaseProcessDrawing::CalculateLengthWeldSeam(seam.dLwObj, TextNumber(length), TextNumber(pitch));
      if (!IsEqualDouble(intermittent, seam.dLwSeam, kLengthTolerance)) errors |= kErrorLengthNotIntermittent;
    } else if (!length.empty()) {
      if (!IsEqualDouble(TextNumber(length), seam.dLwSeam, kLengthTolerance)) errors |= kErrorLengthNotL;
    } else if (!IsEqualDouble(seam.dLwObj, seam.dLwSeam, kLengthTolerance)) {
      errors |= kErrorLengthNotObject;
    }
    if (IsEqualDouble(seam.dLwObj, 0, kFieldTolerance)) errors |= kErrorNoObjectLength;
    if (IsEqualDouble(seam.dLwSeam, 0, kFieldTolerance)) errors |= kErrorNoSeamLength;
  }
  // A missing mass is reported even if the reference's own-length bit skipped the length checks.
  if (IsEqualDouble(seam.dSeamMass, 0, kFieldTolerance)) errors |= kErrorNoMass;
  return errors;
}

// The simplified-designation error stays only when more than the designation itself was met.
bool KeepsSimplifiedError(const CWeldSymbols::DATA_COUNT_MASS_OBOZN& d) {
  if (!d.bUprError) return false;
  // One standard or non-standard designation, no numbered ones of kind 2 and iNumI 0 drop the
  // error; the same counts with iNumI 5 keep it.
  const bool onlyItself = d.iCountStNoStObozn == 1 && d.iCountOdinObozn == d.iCountOdinOboznNull && d.iNumI == 0;
  return !onlyItself;
}

void AddMainCount(CWeldSymbols::DATA_COUNT_MASS_OBOZN& d) {
  // A single designation with nothing else counted is no group of identical seams and the result
  // stays 0. Main count 2 alone gives 2; 3 seams already counted and main count 1 give 4.
  if (d.iCountNumAll < 1 && d.iCountOsnObozn < 2) return;
  d.iCountNumAll += d.iCountOsnObozn;
}

// The numbering-error message of more than one identical designation.
std::wstring NumberingErrorText(const CWeldSymbols::DATA_COUNT_MASS_OBOZN& d) {
  std::wstring text = LoadStr(31032);
  int lines = 0;
  const bool others = d.iCountErrorNumNull > 0 || d.iCountErrorNumDiffer > 0;
  if (d.iCountErrorNumIdent >= 1) {
    text += others ? Format(31058, d.iNumI, d.iCountErrorNumIdent)
                   : Format(31072, d.iNumI, d.iCountErrorNumIdent, d.iCountNumOrNullHovAll);
    ++lines;
  }
  if (d.iCountErrorNumNull >= 1) {
    const bool alone = d.iCountErrorNumIdent == 0 && d.iCountErrorNumDiffer == 0;
    text += alone ? Format(31073, d.iCountErrorNumNull, d.iCountNumOrNullHovAll) : Format(31059, d.iCountErrorNumNull);
    ++lines;
  }
  if (d.iCountErrorNumDiffer >= 1) {
    const bool alone = d.iCountErrorNumIdent == 0 && d.iCountErrorNumNull == 0;
    text += Format(alone ? 31060 : 31066, d.iCountErrorNumDiffer);
    ++lines;
  }
  if (lines >= 2) text += Format(31062, d.Errors());
  return text;
}

std::wstring CountText(const CWeldSymbols::DATA_COUNT_MASS_OBOZN& d) {
  std::wstring text;
  // Number 0 has its own strings, and a count below 2 picks the wording without a count.
  if (d.iNumI == 0) {
    text = d.iCountNumAll < 2 ? LoadStr(31966) : Format(31063, d.iCountNumAll);
  } else {
    text = d.iCountNumAll < 2 ? Format(31967, d.iNumI) : Format(31064, d.iNumI, d.iCountNumAll);
  }
  if (d.iCountNumAll > 1) text += L"\n" + LoadStr(31253);
  return text;
}

}  // namespace

// ---------------------------------------------------------------- the walk

void CWeldSymbols::GetCountAndMassWeldNum(void* pvInParam, void* pvInOutParam, const vtapi::IVeltraAPIObjectPtr& object,
                                          bool bEditObj) {
  // The untyped pointers must be the reference record and the counting record, the pair that
  // GetCountWeldNum and GetCalculateLenAndMassWeldNum give to LoadParamAllObozn.
  auto* reference = static_cast<CDataMacro*>(pvInParam);
  auto* d = static_cast<DATA_COUNT_MASS_OBOZN*>(pvInOutParam);
  if (!reference || !d) return;
  CDataMacro data;
  const int32_t kind = GetParamObjToDataMacro(object, data);
  CountDesignation(*reference, *d, data, kind, bEditObj);
}

void CWeldSymbols::CountDesignation(CDataMacro& referenceRecord, DATA_COUNT_MASS_OBOZN& counts, CDataMacro& data,
                                    int32_t kind, bool bEditObj) {
  CDataMacro* reference = &referenceRecord;
  DATA_COUNT_MASS_OBOZN* d = &counts;
  const ParamMacroObozn& record = *data.GetParData();
  // Marks a designation whose seams enter a count, so that length and mass are summed over those
  // same designations only.
  bool marked = false;
  if (kind == 0 || kind == 1) {
    ++d->iCountStNoStObozn;
    const int identical = reference->IsIdenticalOboznWeld(data, d->iNumI);
    // A result of -1 means identical except for the number. Without the option this is only noted
    // in bNumDiffer; with it the designation goes on and raises iCountErrorNumDiffer below.
    if (identical == -1 && !g_CSeamline->IsParCom2(kDifferentNumberIsErrorBit)) {
      d->bNumDiffer = true;
      return;
    }
    if (identical == 0) return;
    // The designation being edited in a drawing is left out here because
    // AddCursorDesignationToCount adds it after the walk; otherwise its seams would count twice. A
    // dialog edit has no such later step and counts it now.
    if (bEditObj && Is2DDrawing() && !d->bDialogEditCountOrLenMass) return;
    // Only the first counting designation gives its seams to the main count. The test must stay
    // ahead of the counters below, since they make Errors() nonzero.
    if (d->Errors() == 0) {
      d->iCountOsnObozn += record.iCountHov;
      marked = true;
    }
    if (identical == 1) {
      d->iCountNumOrNullHovAll += record.iCountHov;
      ++(d->iNumI > 0 ? d->iCountErrorNumIdent : d->iCountErrorNumNull);
    } else {
      ++d->iCountErrorNumDiffer;
    }
  } else if (kind == 2) {
    const int number = NumberOf(record);
    if (number == 0) {
      if (d->iNumI == 0) {
        d->iCountNumAll += record.iCountHov;
        marked = true;
      }
      ++d->iCountOdinOboznNull;
    } else if (number == d->iNumI) {
      d->bOdinNumI = true;
      // Seams of the number are added only until a second counting designation has been met, so
      // the result depends on the walk order. SeamCountsIndex repeats this rule through its stored
      // order.
      if (d->Errors() <= 1) {
        d->iCountNumAll += record.iCountHov;
        marked = true;
      }
    }
    ++d->iCountOdinObozn;
  } else if (kind == 3) {
    // The flag is raised for any number, but the seams are added only when number 0 is counted.
    d->bUprError = true;
    if (d->iNumI == 0) {
      d->iCountNumAll += record.iCountHov;
      marked = true;
    }
  }
  if (!marked || !d->bCalculateLenMass) return;
  d->dLenSumm += record.dLwSeam;
  d->dMassaSumm += record.dSeamMass;
  // Bits are collected over the whole walk: the result says which disagreements occurred, not in
  // how many designations.
  d->iErrorParam |= CompareWithReference(*reference->GetParData(), record);
}

// ---------------------------------------------------------------- the designation itself

bool CWeldSymbols::GetCurrentDesignationRecord(CDataMacro& record) {
  const int32_t kind = GetTypeOboznWeld();
  if (kind != 0 && kind != 1) return false;
  // A standard designation without a standard is refused with a message before anything is written
  // to the record.
  if (kind == 0 && textSt_.m_sStandart.empty()) {
    LibMessage(31056, vtapi::vtMessageWarning, false);
    return false;
  }
  ParamMacroObozn& stored = *record.GetParData();
  stored.lTypeObozn = kind;
  stored.iCountHov = iSummHov_;
  if (kind == 0) {
    // The number and seam count are written after the text record is stored, so the current values
    // of the command are the ones that remain.
    record.SetParamStdHov(&textSt_);
    stored.unOb.stParGost.iNumHov = iNumHov_;
    stored.unOb.stParGost.iSummHov = iSummHov_;
  } else {
    record.SetParamNoStdHov(&textNoSt_);
    stored.unOb.stParNoGost.iNumHov = iNumHov_;
    stored.unOb.stParNoGost.iSummHov = iSummHov_;
  }
  return true;
}

// The designation on the cursor of a 2D drawing counts as one more identical designation:
// while it is made (or branches are added) its last branch follows the cursor and is no seam.
bool CWeldSymbols::AddCursorDesignationToCount(DATA_COUNT_MASS_OBOZN& d) {
  if (!Is2DDrawing() || !leader_ || !branchs2D_) return false;
  const int branches = branchs2D_->GetCount();
  const bool created = !m_editMacro && !m_editMacro3D && !m_editCompObj && !m_bModeEditXML3D;
  const bool following = created || iTypeEditCursor_ == 2;
  // While a branch follows the cursor it is taken off, but at least one seam remains: three
  // branches give 2 seams and a single one gives 1. An edited designation outside branch adding
  // counts its branches in full.
  const int seams = following ? std::max(1, branches - 1) : branches;
  d.iCountOsnObozn += seams;
  d.iCountNumOrNullHovAll += seams;
  if (following) ++d.iCountStNoStObozn;
  // The cursor designation carries the counted number, so it raises the identical counter, or the
  // unnumbered one when the number is 0.
  ++(d.iNumI > 0 ? d.iCountErrorNumIdent : d.iCountErrorNumNull);
  if (d.bCalculateLenMass) {
    d.dLenSumm += stDataPhysical_.dLwSeam;
    d.dMassaSumm += stDataPhysical_.dSeamMass;
  }
  return true;
}

// The warnings after a walk outside a dialog; false when simplified designations prevent the
// count (the caller returns its code for that).
bool CWeldSymbols::ReportCountOfNumber(DATA_COUNT_MASS_OBOZN& d, int errors, bool unnumberedOrSimplified, bool sums) {
  // When only simplified and unnumbered designations were met there is nothing to compare, so the
  // user gets their count and the caller stops.
  if (d.iCountStNoStObozn == 0 && d.bUprError && d.iCountOdinObozn == d.iCountOdinOboznNull) {
    Warn(Format(sums ? 31497 : 31071, d.iCountNumAll));
    return false;
  }
  if (d.bUprError || d.iCountOdinOboznNull > 0) d.bUprError = KeepsSimplifiedError(d);
  if (errors > 1 && d.bUprError) {
    LibMessage(31067, vtapi::vtMessageWarning, false);
    return false;
  }
  if (errors > 1) {
    // True is still returned after this warning and after the nothing-found message below. The
    // callers test the same errors themselves and choose their return code.
    Warn(NumberingErrorText(d));
  } else if ((errors > 0 || d.iCountNumAll > 0) && !d.bUprError) {
    // Sums show their own message later, so the count message is left out for them. It is also
    // left out by option, when the number was met on a kind 2 designation, or when unnumbered or
    // simplified ones took part.
    const bool quiet = sums || g_CSeamline->IsParCom1(kNoCountMessageBit) || d.bOdinNumI || unnumberedOrSimplified;
    if (!quiet) Warn(CountText(d));
  } else if (d.bUprError) {
    LibMessage(31067, vtapi::vtMessageWarning, false);
    return false;
  } else if (errors == 0 && d.iCountNumAll == 0) {
    LibMessage(31061, vtapi::vtMessageWarning, false);
  }
  return true;
}

// ---------------------------------------------------------------- the count

int CWeldSymbols::GetCountWeldNum(bool bDialogEdit, int iNumI, CDataMacro& dataObjI, int* piIdError) {
  // The walk fills the record and FinishCount turns it into the result. Keeping the two apart lets
  // SeamCountsIndex fill the same record without a walk and still get equal results.
  DATA_COUNT_MASS_OBOZN d;
  d.iNumI = iNumI;
  d.bDialogEditCountOrLenMass = bDialogEdit;
  LoadParamAllObozn(slGetCountAndMassSvHovNum, &dataObjI, &d, this);
  return FinishCount(bDialogEdit, d, piIdError);
}

// Returns -1 on failure, 0 when there is no group of at least two seams, otherwise the count. The
// error code is 1 for conflicting numbering or nothing found, 2 for simplified designations, 3
// when the count is valid but no kind 2 designation with the number was met, and -1 when identical
// seams have other numbers. The code is optional; without a pointer it goes to a local variable.
int CWeldSymbols::FinishCount(bool bDialogEdit, DATA_COUNT_MASS_OBOZN& d, int* piIdError) {
  int ignored = 0;
  int& error = piIdError ? *piIdError : ignored;
  error = 0;
  int errors = d.Errors();
  // Taken before KeepsSimplifiedError may clear the flag, because the checks below need to know
  // what the walk really met.
  const bool unnumberedOrSimplified = d.iCountOdinOboznNull > 0 || d.bUprError;
  if (bDialogEdit) {
    d.bUprError = KeepsSimplifiedError(d);
    AddMainCount(d);
  } else {
    // The local error count was read before the cursor designation was added, so it is raised by
    // one here to match.
    if (AddCursorDesignationToCount(d)) ++errors;
    AddMainCount(d);
    if (!ReportCountOfNumber(d, errors, unnumberedOrSimplified, false)) {
      error = 2;
      return -1;
    }
  }
  // One counting designation with a count of 0 is no failure: it passes this test and returns 0
  // further down.
  if (errors > 1 || (errors == 0 && d.iCountNumAll == 0)) {
    error = 1;
    return -1;
  }
  if (d.bUprError) {
    error = 2;
    return -1;
  }
  const int count = d.iCountNumAll;
  if (count < 2) return 0;
  if (!d.bOdinNumI && !unnumberedOrSimplified) {
    error = 3;
    return count;
  }
  if (d.bNumDiffer && error == 0) error = -1;
  return count;
}

// ---------------------------------------------------------------- the counts of many numbers

// The walk above for one number, told from the designations gathered once: a standard or
// non-standard designation takes part only when identical to the reference, so only those of
// its identity key are looked at; the unnumbered identical seams and the simplified designations
// count for number 0 whatever their order; an identical seam of the number counts while fewer
// than two counting designations precede it in the walk.
// A standard or non-standard designation keeps only its identity: its shape and its key under
// every shape a reference of its kind can have (kind 0: 1, 2, 3; kind 1: 10, 11).
int CWeldSymbols::SeamCountsIndex::Add(int32_t kind, const CDataMacro& record) {
  CDataMacro& read = const_cast<CDataMacro&>(record);
  const ParamMacroObozn& stored = *read.GetParData();
  // The order rises for each designation, simplified ones included, so that positions can be
  // compared across kinds. Designations must therefore be added in the order of the walk. The
  // returned place is meant for CountAt; kinds that keep no identity return -1.
  const size_t order = order_++;
  if (kind == 0 || kind == 1) {
    ++standardOrNot_;
    Identity& identity = identities_.emplace_back();
    identity.kind = kind;
    identity.shape = read.IdentityShape(&identity.numbersDiffer);
    identity.entry = {order, NumberOf(stored), stored.iCountHov};
    // A shorter row of shapes ends at the first value that is not positive: kind 1 fills two key
    // slots and leaves the third.
    for (size_t slot = 0; slot < std::size(kShapes[kind]) && kShapes[kind][slot] > 0; ++slot)
      identity.keys[slot] = read.IdentityKeyUnder(kind, kShapes[kind][slot]);
    placesOf_[kind].push_back(identities_.size() - 1);
    // The buckets are built from the identities on demand and would miss the new one, so they are
    // dropped. Adding everything first and counting afterwards builds them just once.
    buckets_.clear();
    return static_cast<int>(identities_.size() - 1);
  }
  if (kind == 2) {
    ++identical_;
    const int number = NumberOf(stored);
    if (number == 0) {
      ++identicalUnnumbered_;
      unnumberedSeams_ += stored.iCountHov;
    } else {
      identicalByNumber_[number].push_back({order, number, stored.iCountHov});
    }
  } else if (kind == 3) {
    simplified_ = true;
    simplifiedSeams_ += stored.iCountHov;
  }
  return -1;
}

// Gives the key stored for one shape, or null if the kind has no such shape; BucketsOf then leaves
// the identity out.
const std::wstring* CWeldSymbols::SeamCountsIndex::KeyOf(const Identity& identity, int shape) {
  for (size_t slot = 0; slot < std::size(kShapes[identity.kind]); ++slot)
    if (kShapes[identity.kind][slot] == shape) return &identity.keys[slot];
  return nullptr;
}

// Groups the identities of a kind by their key under the given shape, once per pair of kind and
// shape; later calls return the finished map. Entries are appended in the order they were added,
// and CountWith relies on this when it takes the first and second entry. The reference is valid
// only until the next Add.
CWeldSymbols::SeamCountsIndex::Buckets& CWeldSymbols::SeamCountsIndex::BucketsOf(int32_t kind, int shape) {
  auto [at, made] = buckets_.try_emplace({kind, shape});
  if (!made) return at->second;
  for (size_t place : placesOf_[kind]) {
    const Identity& identity = identities_[place];
    const std::wstring* key = KeyOf(identity, shape);
    if (!key) continue;
    Bucket& bucket = at->second[*key];
    bucket.all.push_back(identity.entry);
    bucket.byNumber[identity.entry.number].push_back(identity.entry);
  }
  return at->second;
}

int CWeldSymbols::SeamCountsIndex::Count(CDataMacro& reference, int iNumI, int* piIdError) {
  const int32_t kind = reference.GetParData()->lTypeObozn;
  // Other kinds have no identity to compare, so only the kind 2 and simplified designations can
  // contribute.
  if (kind != 0 && kind != 1) return CountWith(nullptr, kind, 0, false, iNumI, piIdError);
  bool numbersDiffer = true;
  const int shape = reference.IdentityShape(&numbersDiffer);
  const std::wstring key = reference.IdentityKeyAs(reference);
  return CountWith(&key, kind, shape, numbersDiffer, iNumI, piIdError);
}

int CWeldSymbols::SeamCountsIndex::CountAt(int place, int iNumI, int* piIdError) {
  // A place of -1, as Add returns for kinds without identity, gives 0 and does not write the error
  // code.
  if (place < 0 || static_cast<size_t>(place) >= identities_.size()) return 0;
  const Identity& identity = identities_[static_cast<size_t>(place)];
  return CountWith(KeyOf(identity, identity.shape), identity.kind, identity.shape, identity.numbersDiffer, iNumI,
                   piIdError);
}

// Fills the counting record with what the walk would have collected and leaves the verdict to
// FinishCount. It follows the dialog case, so no messages appear and no cursor designation is
// added.
int CWeldSymbols::SeamCountsIndex::CountWith(const std::wstring* key, int32_t kind, int shape, bool numbersDiffer,
                                             int iNumI, int* piIdError) {
  DATA_COUNT_MASS_OBOZN d;
  d.iNumI = iNumI;
  d.bDialogEditCountOrLenMass = true;
  d.iCountStNoStObozn = standardOrNot_;
  d.iCountOdinObozn = identical_;
  d.iCountOdinOboznNull = identicalUnnumbered_;
  d.bUprError = simplified_;
  if (iNumI == 0) d.iCountNumAll += unnumberedSeams_ + simplifiedSeams_;
  // The largest value means that there is no second one; every stored order is then below it and
  // no seams are cut off.
  size_t second = static_cast<size_t>(-1);  // the walk order of the second counting designation
  if ((kind == 0 || kind == 1) && key) {
    const Buckets& buckets = BucketsOf(kind, shape);
    const auto found = buckets.find(*key);
    if (found != buckets.end()) {
      const Bucket& bucket = found->second;
      static const std::vector<Entry> kNone;
      const auto same = bucket.byNumber.find(iNumI);
      const std::vector<Entry>& sameNumber = same == bucket.byNumber.end() ? kNone : same->second;
      const bool differentCounts = numbersDiffer && g_CSeamline->IsParCom2(kDifferentNumberIsErrorBit);
      // The option decides which identical seams count. With 5 in the bucket and 3 of them under
      // iNumI, it gives 3 identical and 2 differing; without it only the 3 count and bNumDiffer is
      // set.
      const std::vector<Entry>& counting = differentCounts ? bucket.all : sameNumber;
      d.bNumDiffer = numbersDiffer && !differentCounts && bucket.all.size() > sameNumber.size();
      const int sameCount = static_cast<int>(sameNumber.size());
      (iNumI > 0 ? d.iCountErrorNumIdent : d.iCountErrorNumNull) += sameCount;
      if (differentCounts) d.iCountErrorNumDiffer += static_cast<int>(bucket.all.size()) - sameCount;
      for (const Entry& entry : sameNumber) d.iCountNumOrNullHovAll += entry.seams;
      // As in the walk, only the first counting designation feeds the main count.
      if (!counting.empty()) d.iCountOsnObozn += counting[0].seams;
      if (counting.size() >= 2) second = counting[1].order;
    }
  }
  if (iNumI != 0) {
    const auto seams = identicalByNumber_.find(iNumI);
    if (seams != identicalByNumber_.end()) {
      d.bOdinNumI = true;
      for (const Entry& entry : seams->second) {
        // With counting designations at orders 2 and 7, a kind 2 entry at order 4 is added and one
        // at order 9 is not.
        if (entry.order < second) d.iCountNumAll += entry.seams;
      }
    }
  }
  // Belongs to the latest count and is overwritten by the next: identical seams with other numbers
  // exist, while at most one carries the asked number or none.
  onlyOtherNumbers_ = d.iCountErrorNumDiffer > 0 && d.iCountErrorNumIdent + d.iCountErrorNumNull <= 1;
  return command_.FinishCount(true, d, piIdError);
}

// ---------------------------------------------------------------- the sums

int CWeldSymbols::GetCalculateLenAndMassWeldNum(bool bEditLenMass, int iNumI, CDataMacro& dataObjI, double* pdLenSumm,
                                                double* pdMassSumm) {
  DATA_COUNT_MASS_OBOZN d;
  d.iNumI = iNumI;
  d.bDialogEditCountOrLenMass = bEditLenMass;
  // Turns on the length, mass and comparison part of the same walk that the plain count uses.
  d.bCalculateLenMass = true;
  LoadParamAllObozn(slGetCountAndMassSvHovNum, &dataObjI, &d, this);
  int errors = d.Errors();
  const bool unnumberedOrSimplified = d.iCountOdinOboznNull > 0 || d.bUprError;
  if (bEditLenMass) {
    d.bUprError = KeepsSimplifiedError(d);
    AddMainCount(d);
  } else {
    if (AddCursorDesignationToCount(d)) ++errors;
    AddMainCount(d);
    // Negative results are failures: -2 for simplified designations, -1 for conflicting numbering
    // or nothing found. Results from 0 up are the comparison bits, so sums with disagreements are
    // still delivered.
    if (!ReportCountOfNumber(d, errors, unnumberedOrSimplified, true)) return -2;
  }
  if (errors > 1 || (errors == 0 && d.iCountNumAll == 0)) return -1;
  if (d.bUprError) return -2;
  if (!bEditLenMass) {
    std::wstring title = iNumHov_ < 1 ? LoadStr(30786) : Format(30785, iNumHov_);
    // Line breaks inside the title become spaces, so the sums start on the second line of the
    // message.
    for (wchar_t& c : title)
      if (c == L'\n') c = L' ';
    std::wstring text = title + L"\n" + Format(31496, d.dLenSumm) + Format(30731, d.dMassaSumm);
    if (d.iErrorParam > 0) {
      text += LoadStr(31498);
      // Bit n has the string 31499 + n: 0x20 is bit 5 and gives 31504. The last one, bit 10, gives
      // 31509.
      for (int bit = 0; bit < kErrorBits; ++bit)
        if ((d.iErrorParam & (1 << bit)) != 0) text += LoadStr(31499 + bit);
      text += LoadStr(31510);
    }
    Warn(text);
  }
  // The sums are written only on this path; after a negative return the caller's variables keep
  // their old values.
  if (pdLenSumm) *pdLenSumm = d.dLenSumm;
  if (pdMassSumm) *pdMassSumm = d.dMassaSumm;
  return d.iErrorParam;
}
