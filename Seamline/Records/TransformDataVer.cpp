/*
 * Brings a stored record of any known version up to the current one, and copies a current record
 * back into the old layout for older hosts. Versions 0 to 3 are first corrected inside the old
 * record, the step to version 5 moves the fields into the current layout, and the step to version
 * 6 rewrites the size variables there. Each step expects the result of the one before, so the
 * order is fixed. Sizes that had to be dropped on the way are reported as bits added to
 * iDataVerError, while the return value only tells whether version and size were accepted.
 */
#include "TransformDataVer.h"

#include <cstring>
#include <cwchar>

#include "CBufData.h"
#include "RecordTextFields.h"

namespace {

// Bits of lParamAll used by the conversion.
constexpr uint32_t kBitZnakDim = 1u << 7;    // main size preceded by the size sign
constexpr uint32_t kBitAnglL = 1u << 8;      // section length followed by a sign
constexpr uint32_t kBitSizeNotInLhov = 1u << 9;  // in versions 0 and 1: the section length is no size

// Size codes of lTypeParam set by the step to version 2.
constexpr int32_t kSizeCodePlain = 1;
constexpr int32_t kSizeCodeWithSign = 2;
constexpr int32_t kSizeCodeFromLhov = 3;
constexpr int32_t kSizeCodeFromSecond = 4;

constexpr size_t kVariableSize = 10;  // characters of a size-variable name or value
// One less than the 18 characters of the old field, which leaves room for the terminator.
constexpr size_t kOldStandardLength = 17;

// ISO basic symbol of the face seam and its mirrored form below the line.
constexpr int kIsoFaceSymbol = slISOFaceHov;
constexpr int kIsoFaceSymbolDown = slISOFaceHovImageDown;

bool IsEmpty(const wchar_t* pwsText) { return pwsText[0] == L'\0'; }
void Clear(wchar_t* pwsText) { pwsText[0] = L'\0'; }
bool HasBit(int32_t lWord, uint32_t mask) { return (static_cast<uint32_t>(lWord) & mask) != 0; }
void ClearBit(int32_t& lWord, uint32_t mask) {
  // The mask is applied to the unsigned value, so the sign bit of the stored word is treated like
  // any other bit.
  lWord = static_cast<int32_t>(static_cast<uint32_t>(lWord) & ~mask);
}

uint32_t VersionWord(int version, uint32_t sizePar) {
  return CBufData::InitVersionAndSizeData(static_cast<int8_t>(version), sizePar);
}

// Which value was dropped when two or more sizes met in one old part.
int LostValueBit(bool bParam, bool bSecond, bool bLhov) {
  // Called only when at least two sizes are present. Without a main size these can only be the
  // second value and the section length, which is the case left for the last return.
  if (bParam && bSecond) return bLhov ? kDataVerLostTwoSizes : kDataVerLostSecondSize;
  if (bParam) return kDataVerLostMainSize;
  return kDataVerLostNoMainSize;
}

// A text field of an old record part and its capacity in characters.
struct TextField {
  // Carries a field's length along with its pointer, so that one function can serve fields of 10
  // and 8 characters and the plain pointers of the public call. It does not own the text.
  wchar_t* text;
  size_t size;
};

template <size_t Size>
TextField FieldOf(wchar_t (&text)[Size]) {
  return {text, Size};
}

// The value moves into the main size (when it fits) and leaves its field empty.
void MoveToMainSize(TextField param, TextField source) {
  // In the record an 8-character field holds at most 7 characters and a terminator, which fits the
  // 10 of the main size. A source without a terminator is not copied: the main size stays and the
  // source is still emptied.
  CopyTerminatedText(param.text, param.size, source.text, source.size);
  Clear(source.text);
}

// The step to version 2 over the three size fields of one part.
void SizesToVer2(int32_t& lParamAll, TextField param, TextField second, TextField lhov, int32_t& lTypeParam,
                 int& iDataVerError) {
  // The states are taken before anything moves, because each move empties its source. The bit is
  // inverted: when it is set, the section length is a real length and not a size.
  const bool bSizeInLhov = !HasBit(lParamAll, kBitSizeNotInLhov);
  const bool bParam = !IsEmpty(param.text);
  const bool bSecond = !IsEmpty(second.text);
  const bool bLhov = !IsEmpty(lhov.text);
  const int iPresent = int{bParam} + int{bSecond} + int{bLhov && bSizeInLhov};
  // The bit is added to the value passed in, so reports already collected there are kept.
  if (iPresent >= 2) iDataVerError |= LostValueBit(bParam, bSecond, bLhov);

  // One value stays as the main size: the section length where it held the size, else
  // the second size value, else the main size as it stands. An empty text never
  // overwrites a main size.
  if (bSizeInLhov && bLhov) {
    // With main size "5", section length "6" and the bit clear, the main size becomes "6", the
    // section length becomes empty and the code becomes 3.
    MoveToMainSize(param, lhov);
    // From version 4 on this field holds the joint type, so a size left in it would later read as
    // a type.
    Clear(second.text);
    lTypeParam = kSizeCodeFromLhov;
  } else if (bSecond) {
    // A section length that is not a size stays in its own field here.
    MoveToMainSize(param, second);
    lTypeParam = kSizeCodeFromSecond;
  }
  // Has to follow the moves, since the section length may just have been emptied; the sign after
  // it would otherwise stand without a value.
  if (IsEmpty(lhov.text)) ClearBit(lParamAll, kBitAnglL);
  // Applies only where nothing was moved and no code was stored: with bit 7 set the code becomes
  // 2, otherwise 1.
  if (lTypeParam == 0) lTypeParam = HasBit(lParamAll, kBitZnakDim) ? kSizeCodeWithSign : kSizeCodePlain;
}

// ---- Step to version 3: ISO symbols ----

int MapIdentifLineSymbol(int iValue) {
  static constexpr int kMap[] = {slISONoSymbol,    slISOPointHov,    slISORollerHov,
                                 slISOSurfacesHov, slISOInclinedHov, slISODendHov};
  // 0 and values above 5 or below 0 become "no symbol", so the table is never read outside its
  // range.
  return (iValue >= 1 && iValue <= 5) ? kMap[iValue] : slISONoSymbol;
}

// Supplementary symbols 1..6 became the pairs 34/35 .. 44/45 (above / below).
int MapSupplementarySymbol(int iValue, int iFirstOfSide) {
  // With 32 for above the line, 1 gives 34 and 6 gives 44; with 33 for below, 35 and 45. The
  // mapping must run once only: a value already converted, such as 34, is out of range and would
  // turn into "no symbol".
  return (iValue >= 1 && iValue <= 6) ? 2 * iValue + iFirstOfSide : slISONoSymbolDop;
}

void MirrorFaceSymbol(ParamMacroSvHovISO& stSeam) {
  if (stSeam.iOsnZnak == kIsoFaceSymbol) stSeam.iOsnZnak = kIsoFaceSymbolDown;
}

template <typename Part>
void PartSizesToVer2(int32_t& lParamAll, Part& stPar, int& iDataVerError) {
  // At this version wsTip still holds the second size value, so it is passed as a size and not as
  // the joint type.
  SizesToVer2(lParamAll, FieldOf(stPar.wsParam), FieldOf(stPar.wsTip), FieldOf(stPar.wsLhov), stPar.lTypeParam,
              iDataVerError);
}

void StepToVer2(ParamMacroOboznOld_0_4& stOld, int& iDataVerError) {
  if (stOld.lTypeObozn == 0) PartSizesToVer2(stOld.lParamAll, stOld.unOb.stParGost, iDataVerError);
  if (stOld.lTypeObozn == 1) PartSizesToVer2(stOld.lParamAll, stOld.unOb.stParNoGost, iDataVerError);
}

void StepToVer3(ParamMacroOboznOld_0_4& stOld) {
  // In the other kinds the same union bytes belong to other fields, which the symbol mapping would
  // corrupt.
  if (stOld.lTypeObozn != 4 && stOld.lTypeObozn != 5) return;
  ParISO& stPar = stOld.unOb.stParISO;
  TransformDataVerToVer3(&stPar.iDopZnakIdentifLine, &stPar.iDopZnakUp, &stPar.iDopZnakDown);
  // Only the two parts below the line are mirrored; those above keep the face symbol.
  MirrorFaceSymbol(stPar.stPsh1Down);
  MirrorFaceSymbol(stPar.stPsh2Down);
}

// The 6-character type text of versions 0 to 3 moves to the type field of version 4 when
// it has at most 5 characters.
void StepToVer4(ParamMacroOboznOld_0_4& stOld) {
  // Overwrites wsTip, so in versions 0 and 1 the second size must have been moved out before. A
  // type text that fills all 6 characters without a terminator is not copied, and wsTip keeps its
  // content.
  if (stOld.lTypeObozn == 0) CopyTextField(stOld.unOb.stParGost.wsTip, stOld.unOb.stParGost.wsTip_vd3);
  if (stOld.lTypeObozn == 1) CopyTextField(stOld.unOb.stParNoGost.wsTip, stOld.unOb.stParNoGost.wsTip_vd3);
}

// ---- Fields both layouts carry: one list serves both directions. ----

template <typename Target, typename Source>
void CopyHeader(Target& stTarget, const Source& stSource) {
  // Target and source are template parameters because the same assignments run from old to current
  // and back.
  stTarget.lTypeObozn = stSource.lTypeObozn;
  stTarget.lParamAll = stSource.lParamAll;
  stTarget.lParamDopAll = stSource.lParamDopAll;
  stTarget.dDlina = stSource.dDlina;
  stTarget.lIndexTypePolka = stSource.lIndexTypePolka;
}

template <typename Target, typename Source>
void CopyCommonTail(Target& stTarget, const Source& stSource) {
  // The reserve and the version word are not carried over; the version word is set by the version
  // steps.
  stTarget.dSeamSize3DObor = stSource.dSeamSize3DObor;
  stTarget.dSeamSize3D = stSource.dSeamSize3D;
  stTarget.dSection = stSource.dSection;
  stTarget.dMassPerMeterOfSeam = stSource.dMassPerMeterOfSeam;
  stTarget.dSeamDensity = stSource.dSeamDensity;
  stTarget.dSeamMass = stSource.dSeamMass;
  stTarget.iMassMethod = stSource.iMassMethod;
  stTarget.iTypeZnHerhUp = stSource.iTypeZnHerhUp;
  stTarget.iTypeZnHerhDown = stSource.iTypeZnHerhDown;
  stTarget.dLwObj = stSource.dLwObj;
  stTarget.dLwSeam = stSource.dLwSeam;
  stTarget.iCountHov = stSource.iCountHov;
  stTarget.lSostavTextTabl = stSource.lSostavTextTabl;
}

// The standard name is not among these: its two widths differ by direction.
template <typename Target, typename Source>
void CopyGostFields(Target& stTarget, const Source& stSource) {
  // A text that does not fit or has no terminator is skipped, and the target field keeps what it
  // held. The same goes for fields that the old layout lacks, such as wsOverlap, so a target that
  // is not blank beforehand shows its earlier content there.
  CopyTextField(stTarget.wsTip, stSource.wsTip);
  CopyTextField(stTarget.wsSposob, stSource.wsSposob);
  CopyTextField(stTarget.wsParam, stSource.wsParam);
  CopyTextField(stTarget.wsLhov, stSource.wsLhov);
  CopyTextField(stTarget.wsHag, stSource.wsHag);
  CopyTextField(stTarget.wsHerohUp, stSource.wsHerohUp);
  CopyTextField(stTarget.wsHerohDown, stSource.wsHerohDown);
  CopyTextField(stTarget.wsSuffiks, stSource.wsSuffiks);
  CopyTextField(stTarget.wsKatkontr, stSource.wsKatkontr);
  stTarget.iSummHov = stSource.iSummHov;
  stTarget.iNumHov = stSource.iNumHov;
  CopyTextField(stTarget.wsParamObor, stSource.wsParamObor);
  CopyTextField(stTarget.wsParamDop, stSource.wsParamDop);
  stTarget.lTypeParam = stSource.lTypeParam;
  stTarget.dMassSumm = stSource.dMassSumm;
  stTarget.dLwSeamSumm = stSource.dLwSeamSumm;
  stTarget.iSelectStr = stSource.iSelectStr;
  stTarget.iDopDetal = stSource.iDopDetal;
  stTarget.iIndexMaterial = stSource.iIndexMaterial;
  stTarget.iTypeSkos = stSource.iTypeSkos;
  stTarget.iTypeSvz = stSource.iTypeSvz;
  CopyTextField(stTarget.wsMaterial, stSource.wsMaterial);
  CopyTextField(stTarget.wsImeFrw, stSource.wsImeFrw);
  CopyTextField(stTarget.wssSvz, stSource.wssSvz);
  CopyTextField(stTarget.wssSvz1, stSource.wssSvz1);
  CopyTextField(stTarget.wssSvz3, stSource.wssSvz3);
  CopyTextField(stTarget.wsSsSvz, stSource.wsSsSvz);
  // Assigned as one block, so texts without a terminator come over as they are and are ended only
  // by the closing TerminateStoredTexts.
  stTarget.stPTV = stSource.stPTV;
}

template <typename Target, typename Source>
void CopyNoGostFields(Target& stTarget, const Source& stSource) {
  // The old non-standard part has neither an additional size nor size variables, so the current
  // wsParamDop and stPTV are not copied in either direction.
  CopyTextField(stTarget.wsTip, stSource.wsTip);
  CopyTextField(stTarget.wsSposob, stSource.wsSposob);
  CopyTextField(stTarget.wsParam, stSource.wsParam);
  CopyTextField(stTarget.wsLhov, stSource.wsLhov);
  CopyTextField(stTarget.wsHag, stSource.wsHag);
  CopyTextField(stTarget.wsText, stSource.wsText);
  CopyTextField(stTarget.wsHerohUp, stSource.wsHerohUp);
  CopyTextField(stTarget.wsHerohDown, stSource.wsHerohDown);
  CopyTextField(stTarget.wsSuffiks, stSource.wsSuffiks);
  CopyTextField(stTarget.wsKatkontr, stSource.wsKatkontr);
  stTarget.iSummHov = stSource.iSummHov;
  stTarget.iNumHov = stSource.iNumHov;
  CopyTextField(stTarget.wsParamObor, stSource.wsParamObor);
  stTarget.lTypeParam = stSource.lTypeParam;
  stTarget.dMassSumm = stSource.dMassSumm;
  stTarget.dLwSeamSumm = stSource.dLwSeamSumm;
}

template <typename Target, typename Source>
void CopyOdHovFields(Target& stTarget, const Source& stSource) {
  CopyTextField(stTarget.wsLOdHov, stSource.wsLOdHov);
  CopyTextField(stTarget.wsText, stSource.wsText);
  CopyTextField(stTarget.wsHerohUp, stSource.wsHerohUp);
  CopyTextField(stTarget.wsHerohDown, stSource.wsHerohDown);
  CopyTextField(stTarget.wsKatkontr, stSource.wsKatkontr);
  stTarget.iNumHov = stSource.iNumHov;
}

void CopyIsoFields(ParISO& stTarget, const ParISO& stSource) {
  // Both layouts use the same ParISO type; only its position in the record differs, which is why
  // no template is needed.
  stTarget.iIdentifLine = stSource.iIdentifLine;
  stTarget.iDopZnakIdentifLine = stSource.iDopZnakIdentifLine;
  stTarget.iDopZnakUp = stSource.iDopZnakUp;
  stTarget.iDopZnakDown = stSource.iDopZnakDown;
  CopyTextField(stTarget.wsAngl_widthUp, stSource.wsAngl_widthUp);
  CopyTextField(stTarget.wsAngl_widthDown, stSource.wsAngl_widthDown);
  CopyTextField(stTarget.wsHerohUp, stSource.wsHerohUp);
  CopyTextField(stTarget.wsHerohDown, stSource.wsHerohDown);
  CopyTextField(stTarget.wsSposob_TT, stSource.wsSposob_TT);
  stTarget.stPsh1Up = stSource.stPsh1Up;
  stTarget.stPsh2Up = stSource.stPsh2Up;
  stTarget.stPsh1Down = stSource.stPsh1Down;
  stTarget.stPsh2Down = stSource.stPsh2Down;
  stTarget.wcPoitStart = stSource.wcPoitStart;
  stTarget.wcPoitEnd = stSource.wcPoitEnd;
  stTarget.iLineNoteOption = stSource.iLineNoteOption;
  stTarget.iIdentifLineUp = stSource.iIdentifLineUp;
  stTarget.iIdentifLineDown = stSource.iIdentifLineDown;
}

// Header, the kind's part and the common tail; the simplified kind and other joints
// have no part in the old layout.
template <typename Target, typename Source>
void CopyRecordFields(Target& stTarget, const Source& stSource) {
  CopyHeader(stTarget, stSource);
  // The part is chosen by the source's kind and written to the same member of the target. For a
  // kind without a part only header and tail are carried over, and the target's union stays
  // untouched.
  switch (stSource.lTypeObozn) {
    case 0: CopyGostFields(stTarget.unOb.stParGost, stSource.unOb.stParGost); break;
    case 1: CopyNoGostFields(stTarget.unOb.stParNoGost, stSource.unOb.stParNoGost); break;
    case 2: CopyOdHovFields(stTarget.unOb.stParOdHov, stSource.unOb.stParOdHov); break;
    case 4:
    case 5: CopyIsoFields(stTarget.unOb.stParISO, stSource.unOb.stParISO); break;
    default: break;
  }
  CopyCommonTail(stTarget, stSource);
}

// The old field holds 18 characters: a longer standard name keeps its first 17.
void CopyStandardCut(wchar_t (&wsTarget)[18], const wchar_t (&wsSource)[32]) {
  // Unlike CopyTextField, this shortens a text instead of skipping it. A name of 20 characters
  // gives a length of 17, so the terminator lands on index 17, the last of the field. A source
  // without a terminator counts as 32 and is cut the same way.
  size_t len = wcsnlen(wsSource, 32);
  if (len > kOldStandardLength) len = kOldStandardLength;
  std::memcpy(wsTarget, wsSource, len * sizeof(wchar_t));
  wsTarget[len] = L'\0';
}

// ---- Step to version 6: size variables of standard seams ----

using VariablePair = wchar_t[2][kVariableSize];

// Row 0 holds the name and row 1 the value; a pair counts as empty by its name alone.
bool IsPairEmpty(const VariablePair& pair) { return IsEmpty(pair[0]); }
bool NameBegins(const VariablePair& pair, wchar_t wcLetter) { return pair[0][0] == wcLetter; }

void SetMeniskPair(VariablePair& pair, const wchar_t* wsName) {
  MeniskTransformDataVerToVer6(pair[0], pair[1], kVariableSize, wsName);
}

void JoinPairs(VariablePair& first, VariablePair& second, const wchar_t* wsMenisk) {
  DopTransformDataVerToVer6(first[0], first[1], second[0], second[1], kVariableSize, wsMenisk);
}

void TransformSizeVariables(ParamTipVariable& stPTV) {
  // Example: "k" = "5" and "k1" = "6" become "k/k1" = "5/6", and the second pair becomes "gk" =
  // "0". If the joined text does not fit, both pairs stay, and the later lines find the second one
  // filled.
  if (NameBegins(stPTV.parF2, L'k')) JoinPairs(stPTV.parF1, stPTV.parF2, L"gk");
  if (NameBegins(stPTV.parO2, L'k')) JoinPairs(stPTV.parO1, stPTV.parO2, L"gk1");
  // Here the second variable is moved to the empty parO1 instead of being joined, and both second
  // places get a new pair with value "0".
  if (NameBegins(stPTV.parF2, L'e') && IsPairEmpty(stPTV.parO1)) {
    // Copies name and value together, and must come before parF2 is overwritten in the next line.
    std::memcpy(stPTV.parO1, stPTV.parF2, sizeof(VariablePair));
    SetMeniskPair(stPTV.parF2, L"g");
    SetMeniskPair(stPTV.parO2, L"g1");
  }
  // Runs after the joins and the move, so it fills only a pair that was empty from the start.
  // parF2 is filled even if parF1 is empty, while parO2 below needs a filled parO1.
  if (IsPairEmpty(stPTV.parF2)) SetMeniskPair(stPTV.parF2, NameBegins(stPTV.parF1, L'k') ? L"gk" : L"g");
  if (!IsPairEmpty(stPTV.parO1) && IsPairEmpty(stPTV.parO2)) {
    SetMeniskPair(stPTV.parO2, NameBegins(stPTV.parO1, L'k') ? L"gk1" : L"g1");
  }
}

// Whether "first/second" fits into the capacity with its terminator.
bool JoinFits(const wchar_t* pwsFirst, const wchar_t* pwsSecond, size_t capacity) {
  const size_t lenFirst = wcsnlen(pwsFirst, capacity);
  const size_t lenSecond = wcsnlen(pwsSecond, capacity);
  // The two ones stand for the slash and the terminator. With capacity 10, texts of 4 and 4
  // characters just fit (4 + 1 + 4 + 1 = 10), while 5 and 4 need 11. A text without a terminator
  // counts as full length and never fits.
  return lenFirst + 1 + lenSecond + 1 <= capacity;
}

void Join(wchar_t* pwsFirst, const wchar_t* pwsSecond, size_t capacity) {
  // Relies on JoinFits having been checked for the same pair of texts.
  wcscat_sSL(pwsFirst, capacity, L"/");
  wcscat_sSL(pwsFirst, capacity, pwsSecond);
}

}  // namespace

bool TransformDataVerToVer(int8_t versionData, ParamMacroObozn& stParMacro, uint32_t sizePar,
                           ParamMacroOboznOld_0_4& stParMacroOld_0_4, int& iDataVerError) {
  // Version and size are both checked before any field is touched, so a refused record stays
  // unchanged.
  if (versionData < 0 || versionData > kParamMacroOboznVersion) return false;
  const bool bOldLayout = versionData <= kParamMacroOboznOldVersion;
  if (sizePar != (bOldLayout ? kParamMacroOboznOldSize : kParamMacroOboznSize)) return false;

  // The old record is only read through bounded copies; the texts of the record kept are
  // terminated once the conversion is done.
  switch (versionData) {
    // Each case falls through to the next, so a record enters at its own version and runs all
    // later steps: version 3 takes the steps to 4, 5 and 6. The steps up to 4 change the old
    // record in place, so the same old record must not be passed in twice.
    case 0:
    case 1: StepToVer2(stParMacroOld_0_4, iDataVerError); [[fallthrough]];
    case 2: StepToVer3(stParMacroOld_0_4); [[fallthrough]];
    case 3: StepToVer4(stParMacroOld_0_4); [[fallthrough]];
    case 4: TransformDataVerToVer5(stParMacroOld_0_4, stParMacro, sizePar); [[fallthrough]];
    case 5: TransformDataVerToVer6(stParMacro, sizePar); break;
    default: break;  // version 6 stays as read
  }
  // Version 6 records come through here as well, although no step has changed them.
  TerminateStoredTexts(stParMacro);
  return true;
}

void TransformDataVerToVer2(int32_t& lParamAll, wchar_t* lpwsParam, uint32_t sizeParam, wchar_t* lpwsWhow_vd1,
                            wchar_t* lpwsLhov, int32_t& lTypeParam, int& iDataVerError) {
  if (lpwsParam == nullptr || lpwsWhow_vd1 == nullptr || lpwsLhov == nullptr) return;
  // One capacity serves all three fields, so each must have room for at least sizeParam
  // characters.
  SizesToVer2(lParamAll, {lpwsParam, sizeParam}, {lpwsWhow_vd1, sizeParam}, {lpwsLhov, sizeParam}, lTypeParam,
              iDataVerError);
}

void TransformDataVerToVer3(int* lpiDopZnakIdentifLine, int* lpiDopZnakUp, int* lpiDopZnakDown) {
  // Each pointer is optional by itself; a null one is skipped and the others are still mapped.
  if (lpiDopZnakIdentifLine != nullptr) *lpiDopZnakIdentifLine = MapIdentifLineSymbol(*lpiDopZnakIdentifLine);
  if (lpiDopZnakUp != nullptr) *lpiDopZnakUp = MapSupplementarySymbol(*lpiDopZnakUp, 32);
  if (lpiDopZnakDown != nullptr) *lpiDopZnakDown = MapSupplementarySymbol(*lpiDopZnakDown, 33);
}

void TransformDataVerToVer5(ParamMacroOboznOld_0_4& stParMacroOld_0_4, ParamMacroObozn& stParMacro,
                            uint32_t sizePar) {
  CopyRecordFields(stParMacro, stParMacroOld_0_4);
  if (stParMacroOld_0_4.lTypeObozn == 0) {
    // Kept apart from the common list because the way back has to cut this name. In this direction
    // 18 characters always fit into 32.
    CopyTextField(stParMacro.unOb.stParGost.wsStandart, stParMacroOld_0_4.unOb.stParGost.wsStandart);
  }
  stParMacro.ulVersionAndSizeDate = VersionWord(5, sizePar);
}

void TransformDataVerToVer6(ParamMacroObozn& stParMacro, uint32_t sizePar) {
  // The variables are rewritten for standard seams only; a non-standard part has them too but is
  // left alone.
  if (stParMacro.lTypeObozn == 0) TransformSizeVariables(stParMacro.unOb.stParGost.stPTV);
  stParMacro.ulVersionAndSizeDate = VersionWord(6, sizePar);
}

void DopTransformDataVerToVer6(wchar_t* lpwsPar10, wchar_t* lpwsPar11, wchar_t* lpwsPar20, wchar_t* lpwsPar21,
                               int32_t sizePar, const wchar_t* wsImePerMenisk) {
  if (lpwsPar10 == nullptr || lpwsPar11 == nullptr || lpwsPar20 == nullptr || lpwsPar21 == nullptr) return;
  // The size is signed here; a negative one would turn into a huge capacity in the cast below.
  if (sizePar <= 0) return;
  const auto capacity = static_cast<size_t>(sizePar);
  // Both the names and the values are joined, or neither: a second variable is never
  // replaced while its name or value could not be kept in the first.
  if (!JoinFits(lpwsPar10, lpwsPar20, capacity) || !JoinFits(lpwsPar11, lpwsPar21, capacity)) return;
  Join(lpwsPar10, lpwsPar20, capacity);
  Join(lpwsPar11, lpwsPar21, capacity);
  // Must come last, because it overwrites the second pair, whose name and value have just been
  // appended to the first.
  MeniskTransformDataVerToVer6(lpwsPar20, lpwsPar21, static_cast<uint32_t>(capacity), wsImePerMenisk);
}

void MeniskTransformDataVerToVer6(wchar_t* lpwsPar, wchar_t* lpwsPar1, uint32_t sizePar,
                                  const wchar_t* wsImePerMenisk) {
  if (lpwsPar == nullptr || lpwsPar1 == nullptr || wsImePerMenisk == nullptr) return;
  wcscpy_sSL(lpwsPar, sizePar, wsImePerMenisk);
  // The value "0" needs two characters with its terminator, so with a capacity of 1 only the name
  // is attempted.
  if (sizePar >= 2) wcscpy_sSL(lpwsPar1, sizePar, L"0");
}

void TransformDataVerToOldVer4(ParamMacroOboznOld_0_4& stParMacroOld_0_4, const ParamMacroObozn& stParMacro) {
  // The changes made by the version steps are not undone. When such a record is read again as
  // version 4, a pair already joined to "k/k1" with "gk" beside it stays as it is, since the
  // second name no longer begins with "k" and is not empty.
  CopyRecordFields(stParMacroOld_0_4, stParMacro);
  if (stParMacro.lTypeObozn == 0) {
    CopyStandardCut(stParMacroOld_0_4.unOb.stParGost.wsStandart, stParMacro.unOb.stParGost.wsStandart);
  }
}

int GetSaveDataVersion(int32_t saveMode) {
  constexpr int32_t kSavePrevious = -1;
  constexpr int32_t kSaveVeltra18Sp1 = 24;
  constexpr int32_t kSaveVeltra19 = 25;
  constexpr int32_t kSaveVeltra20 = 26;
  // These two modes need the old layout, so the record has to go through
  // TransformDataVerToOldVer4.
  if (saveMode == kSaveVeltra18Sp1 || saveMode == kSaveVeltra19) return kParamMacroOboznOldVersion;
  // Version 5 has the size of the current record and differs in the size variables, so no change
  // of layout is involved.
  if (saveMode == kSaveVeltra20 || saveMode == kSavePrevious) return 5;
  // Any other mode, including a value not known here, gets the current version.
  return kParamMacroOboznVersion;
}
