// The texts a user reads about designations while working: the cursor tip over a designation,
// the description of the weld-information command, lengths and masses in the command's units,
// numbers and counts of identical seams. Nothing here changes a designation.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "CBaseProcess.h"
#include "vtapi/VtNumberText.h"
#include "CDataMacro.h"
#include "CDrawOboznSvHovISO.h"
#include "CSeamline.h"
#include "CTextOboznSvHov.h"
#include "SLHelpers.h"
#include "UnitConversion.h"

namespace {

// Turns the data stored in a designation macro into text for the cursor tip and the
// weld-information description. SetInfoCursorObozn finds the macro near the cursor, remembers it
// in macroCursorInfo_ and asks GetTextInfoCursor for the text, which loads the record and chooses
// a builder by kind. Identical seams hold just a number, so their text comes from the seam that
// GetOboznWeldStrNumAndIntSumm finds for it. Lengths, masses and decimals follow the command's
// settings, with defaults when there are none. Two flags run through the builders: bInfoHov and
// bInfoHovAll together ask for the long description.
constexpr int kSizeTypeWarning = 30791;
constexpr int kSizeTypeErrorText = 30892;
constexpr int32_t kCursorInfoBit = 1 << 18;        // lParCom
constexpr int32_t kCursorInfoCommandBit = 1 << 10;  // lParCom1
constexpr int32_t kSpaceBeforeSignsBit = 1 << 22;   // lParCom1
constexpr int32_t kPitchLineBit = 1 << 27;          // lParCom2
constexpr int32_t kControlLineBit = 1 << 26;        // lParCom2
constexpr double kCursorSearchRadius = 5.0;

// Takes a bit number, unlike IsParCom2 below, which takes a mask. The unsigned cast keeps the test
// of bit 31 free of sign extension.
bool Bit(int32_t word, int bit) { return (static_cast<uint32_t>(word) >> bit) & 1u; }

// A label and the field's text, or the text of an empty field.
std::wstring Line(int label, const wchar_t* field) {
  return L"\n" + LoadStr(label) + L" " + (field && *field ? std::wstring(field) : LoadStr(kEmptyFieldText));
}

// The pattern is loaded at run time, so a malformed one shows up as an exception; the raw pattern
// is then shown instead of losing the whole text. A pattern may leave out arguments it does not
// need.
std::wstring Formatted(int pattern, const std::wstring& a, const std::wstring& b) {
  try {
    return fmt::format(fmt::runtime(LoadStr(pattern)), a, b);
  } catch (const fmt::format_error&) {
    return LoadStr(pattern);
  }
}

// Has a side effect: besides returning the error text it shows a warning message.
std::wstring SizeTypeError() {
  LibMessage(kSizeTypeWarning, vtapi::vtMessageWarning, false);
  return LoadStr(kSizeTypeErrorText);
}

int SizeType(int32_t lTypeParam, slHovParamRazmer side) {
  return CSeamline::GetParamRazmHov(lTypeParam, typeRazmerH, side);
}

bool IsParCom2(int32_t bits) { return g_CSeamline && (g_CSeamline->GetParLib().lParCom2 & bits) != 0; }

}  // namespace

// Lets callers read settings without a null test. The defaults are static, so the returned
// reference stays valid after the call.
const TabParWeldAndOther& CBaseProcess::TextSettings() {
  static const TabParWeldAndOther kDefaults{};
  const TabParWeldAndOther* settings = GetTabPar();
  return settings ? *settings : kDefaults;
}

// Returns the unit's text and sets the factor that turns millimetres into it: 1250 mm becomes 125
// with index 1 and 1.25 with index 3.
std::wstring CBaseProcess::GetTextUnitsLen(int iIdUnitsLen, double& dMultiplier) {
  struct Unit {
    int text;
    double factor;
  };
  static const Unit kUnits[] = {{30183, 1.0}, {30817, 0.1}, {30821, 0.01}, {30824, 0.001}};
  // An unknown index leaves dMultiplier untouched, so callers have to set it beforehand.
  // LengthText starts with 1.0 and then shows plain millimetres without a unit.
  if (iIdUnitsLen < 0 || iIdUnitsLen > 3) return {};
  dMultiplier = kUnits[iIdUnitsLen].factor;
  return LoadStr(kUnits[iIdUnitsLen].text);
}

// The number first, then the unit text appended: a unit text never becomes part of a pattern.
std::wstring CBaseProcess::GetFormatTextZnCommaAndUnits(const wchar_t* pwUnits, double dZn) {
  // The setting is held between 0 and 15 decimals, whatever value was stored.
  const int decimals = std::clamp(TextSettings().lZnComma, 0, 15);
  return vtapi::FixedDecimalWText(dZn, decimals) + L" " + (pwUnits ? pwUnits : L"");
}

std::wstring CBaseProcess::LengthText(double dLengthMm) {
  double factor = 1.0;
  const std::wstring unit = GetTextUnitsLen(TextSettings().lEILen, factor);
  return GetFormatTextZnCommaAndUnits(unit.c_str(), dLengthMm * factor);
}

// dMassa is in kilograms. A nonzero lEIMassa shows it as it is; 0 converts it to grams first.
std::wstring CBaseProcess::GetTextMassa(double dMassa) {
  if (TextSettings().lEIMassa != 0) return GetFormatTextZnCommaAndUnits(LoadStr(30180).c_str(), dMassa);
  return GetFormatTextZnCommaAndUnits(LoadStr(30177).c_str(), LibValueKgToG(dMassa));
}

std::wstring CBaseProcess::GetTextNumAndSummHov(int iNum, int iSumm, bool bStartNSpace) {
  std::wstring text;
  try {
    // The two patterns take different arguments: number and count for a numbered seam, the count
    // alone otherwise.
    text = iNum > 0 ? fmt::format(fmt::runtime(LoadStr(32326)), iNum, iSumm)
                    : fmt::format(fmt::runtime(LoadStr(32327)), iSumm);
  } catch (const fmt::format_error&) {
    text = LoadStr(iNum > 0 ? 32326 : 32327);
  }
  return bStartNSpace ? L"\n       " + text : text;
}

// Chooses a size label by seam type and side. bMenisk matters only together with bShowVar. An
// unsupported pair ends in SizeTypeError, so a wrong type also brings up a warning.
std::wstring CBaseProcess::GetTextMessageRazmer(int iTypeHov, int typeParamRazmer, bool bOneSeam, bool bShowVar,
                                                bool bMenisk) {
  // Per size type and side: the label without variables, with them, with them and the meniscus.
  struct Labels {
    int plain, vars, menisk;
  };
  const auto pick = [&](const Labels& one, const Labels& two) { return bOneSeam ? one : two; };
  Labels labels{0, 0, 0};
  // Type and side are packed into one key: type 2 with side 1 is 21. Just the keys ending in 0
  // below type 4 depend on whether the seam is one-sided; for key 10 with variables that gives
  // 31117 for one seam and 31116 for two.
  switch (iTypeHov * 10 + typeParamRazmer) {
    case 10: labels = pick({30792, 31117, 31120}, {30794, 31116, 31029}); break;
    case 11: labels = {30795, 31118, 31030}; break;
    case 12: labels = {30799, 31119, 31050}; break;
    case 20: labels = pick({30796, 31054, 31078}, {30797, 31055, 31080}); break;
    case 21: labels = {30798, 31065, 31081}; break;
    case 22: labels = {30800, 31069, 31087}; break;
    case 30: labels = pick({30801, 31088, 31120}, {30802, 31092, 31029}); break;
    case 31: labels = {30803, 31093, 31030}; break;
    case 40: labels = {30805, 31098, 31098}; break;
    default: return SizeTypeError();
  }
  return LoadStr(!bShowVar ? labels.plain : bMenisk ? labels.menisk : labels.vars);
}

// Finds the seam with the given number, puts its designation into wstr and returns its count of
// identical seams. For a positive number the first match is enough. For 0 the match has to be
// unique, because several unnumbered seams could not be told apart. wstr is not touched when
// nothing matches, so callers pass an empty string and test it afterwards.
int CBaseProcess::GetOboznWeldStrNumAndIntSumm(std::wstring& wstr, int iNum, vtapi::IMacroObjectPtr& macro) {
  int found = 0;
  int count = 0;
  vtapi::IMacroObjectPtr match;
  for (const CSeamNumberIndex::Seam& seam : seamNumbers_.Seams(m_viewsDoc)) {
    // The index is a quick filter; the number is compared again below with the one in the macro's
    // own record.
    if (seam.number != iNum) continue;
    vtapi::IMacroObjectPtr candidate = seam.macro;
    CDataMacro data;
    const int32_t kind = data.LoadMacroObozn2D(candidate);
    if (kind != 0 && kind != 1) continue;
    const ParamMacroObozn& record = *data.GetParData();
    // The kind decides which member of unOb holds the data, so it has to be tested before the
    // number is read.
    const int number = kind == 0 ? record.unOb.stParGost.iNumHov : record.unOb.stParNoGost.iNumHov;
    const int summ = kind == 0 ? record.unOb.stParGost.iSummHov : record.unOb.stParNoGost.iSummHov;
    if (number != iNum) continue;
    // A second unnumbered match makes the answer ambiguous; the text of the first one is withdrawn
    // so that the caller sees no result.
    if (iNum <= 0 && found > 0) {
      wstr.clear();
      return 0;
    }
    data.GetStringFullOboznWeld(wstr, nullptr, true, false);
    // A stored sum wins; without one the count of this designation itself is used.
    count = summ > 0 ? summ : record.iCountHov;
    match = candidate;
    ++found;
    if (iNum > 0) {
      macro = match;
      return count;
    }
  }
  if (found == 1 && iNum == 0) {
    macro = match;
    return count;
  }
  return 0;
}

// Does nothing when no macro is remembered, which spares a refresh on cursor moves over empty
// space. bResetAbsolute forces the reset.
void CBaseProcess::ResetInfoCursor(bool bResetAbsolute) {
  if (!macroCursorInfo_ && !bResetAbsolute) return;
  if (m_process) {
    m_process->SetCursorText(L"");
    m_process->RefreshCursorText();
  }
  macroCursorInfo_ = nullptr;
}

// Updates the tip for the cursor position. It runs if the caller asks for it through bInfoHov or
// if one of the two cursor options is on, and it needs a 2D document and a running process.
void CBaseProcess::SetInfoCursorObozn(double x, double y, bool bInfoHov) {
  const bool wanted = bInfoHov || (g_CSeamline && (g_CSeamline->IsParCom(kCursorInfoBit) ||
                                                   g_CSeamline->IsParCom1(kCursorInfoCommandBit)));
  if (!wanted || !g_CSeamline || !g_CSeamline->Is2Doc() || !m_process) return;
  vtapi::IDocument2DOperationsPtr operations = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
  vtapi::IFindObjectParamPtr param =
      operations ? vtapi::IFindObjectParamPtr(operations->CreateObject(vtapi::vtKindFindObjectParam)) : nullptr;
  // The filter restricts the search to macros; without a parameter object other kinds can come
  // back, which is why the type is checked again further down.
  if (param) {
    param->SetOption(-1);
    param->SetObjectType(vtapi::vtDrMacro);
  }
  const auto found = operations ? operations->FindObjects(x, y, kCursorSearchRadius, param)
                                : std::vector<vtapi::IDrawingObjectPtr>();
  const vtapi::IDrawingObjectPtr object = found.empty() ? nullptr : found.front();
  if (!object) {
    // Over empty space the command option gives way to the general tip of SetInfoCursor; otherwise
    // the old tip is dropped.
    if (!bInfoHov && g_CSeamline->IsParCom1(kCursorInfoCommandBit)) {
      SetInfoCursor(true);
    } else {
      ResetInfoCursor(false);
    }
    return;
  }
  // With just the command option on, a designation under the cursor gets no description. The reset
  // is unconditional here, since the general tip may be showing without a remembered macro.
  if (!bInfoHov && !g_CSeamline->IsParCom(kCursorInfoBit)) {
    m_process->SetCursorText(L"");
    m_process->RefreshCursorText();
    macroCursorInfo_ = nullptr;
    return;
  }
  const bool remembered = macroCursorInfo_ && vtapi::IsSameObject(macroCursorInfo_, object);
  if (object->GetDrawingObjectType() != vtapi::vtDrMacro && !remembered) {
    ResetInfoCursor(false);
    return;
  }
  macroCursorInfo_ = object;
  // The last argument is false, so the tip keeps the short form even when bInfoHov is set.
  m_process->SetCursorText(GetTextInfoCursor(macroCursorInfo_, bInfoHov, false));
  m_process->RefreshCursorText();
}

// ---------------------------------------------------------------- the tip of one designation

std::wstring CBaseProcess::WeldKindText(CDataMacro& data, bool bInfoHov, bool bInfoHovAll) {
  // Serves kinds 0 and 1. standard picks between stParGost and stParNoGost throughout, and a
  // missing back size type marks a one-sided seam.
  const ParamMacroObozn& record = *data.GetParData();
  const bool standard = record.lTypeObozn == 0;
  const bool full = bInfoHov && bInfoHovAll;
  // Sizes and execution appear only in the long description, and only if the settings do not ask
  // for minimal information.
  const bool detail = full && !TextSettings().bMinInfo;
  const int32_t typeParam = standard ? record.unOb.stParGost.lTypeParam : record.unOb.stParNoGost.lTypeParam;
  const int faceType = SizeType(typeParam, typeParamHF);
  const int backType = SizeType(typeParam, typeParamHO);
  const int extraType = SizeType(typeParam, typeParamHFD);
  const bool oneSeam = backType == 0;

  std::wstring text;
  data.GetStringFullOboznWeld(text, nullptr, true, false);
  if (text.empty()) {
    text = LoadStr(32324);
  } else if ((record.lParamDopAll >> (standard ? 4 : 6)) & (standard ? 0x1F : 0x7)) {
    // Reached if one of bits 4 to 8 of lParamDopAll is set for a standard seam, or one of bits 6
    // to 8 for another.
    text += L"\n" + LoadStr(30903);
    // Bit 6 replaces the separate parts with the designation built by the second
    // GetStringFullOboznWeld call, so bits 4 and 5 are not looked at then.
    if (Bit(record.lParamDopAll, 6)) {
      std::wstring second;
      data.GetStringFullOboznWeld(second, nullptr, false, false);
      text += L" " + second;
    } else if (standard) {
      if (Bit(record.lParamDopAll, 4)) text += L" " + std::wstring(record.unOb.stParGost.wsStandart);
      if (Bit(record.lParamDopAll, 5))
        text += (Bit(record.lParamDopAll, 4) ? L"; " : L" ") + std::wstring(record.unOb.stParGost.wsSposob);
    }
    // Bits 7 and 8 each add a remark. The semicolon is left out directly after a colon, where no
    // earlier part stands before the remark.
    for (const auto& [bit, id] : {std::pair{7, 32153}, std::pair{8, 32154}}) {
      if (!Bit(record.lParamDopAll, bit)) continue;
      if (!text.ends_with(L":")) text += L";";
      text += L" " + LoadStr(id);
    }
  }
  const int number = standard ? record.unOb.stParGost.iNumHov : record.unOb.stParNoGost.iNumHov;
  const int summ = standard ? record.unOb.stParGost.iSummHov : record.unOb.stParNoGost.iSummHov;
  text += L"\n" + GetTextNumAndSummHov(number, summ != 0 ? summ : record.iCountHov, false);

  const bool madeIn3D = Bit(record.lParamAll, 31);
  const std::wstring sides = full ? LoadStr(oneSeam ? 30530 : 30529) : std::wstring();
  const std::wstring extra = bInfoHovAll && standard && extraType != 0 ? LoadStr(32325) : std::wstring();
  const int heading = standard ? (madeIn3D ? 30212 : 30678) : (madeIn3D ? 30215 : 30680);
  // The heading goes in front last, because the body above is built by appending.
  text = Formatted(heading, sides, extra) + L"\n" + text;
  if (!detail) return text;

  const auto& gost = record.unOb.stParGost;
  const auto& noGost = record.unOb.stParNoGost;
  if (standard) {
    // Execution 0 means there is none to show. With the symbol flag, 1 is shown as e and other
    // values as k; without it the number itself appears.
    const int execution = CSeamline::GetParamRazmHov(typeParam, typeIspH, typeParamHF);
    if (execution != 0) {
      text += L"\n" + LoadStr(CSeamline::GetParamRazmHov(typeParam, typeIsIspShowH, typeParamHF) ? 30806 : 30808) + L" ";
      const bool symbol = CSeamline::GetParamRazmHov(typeParam, typeIsIspSymH, typeParamHF) != 0;
      text += symbol ? (execution == 1 ? L"e" : L"k") : std::to_wstring(execution);
    }
  }
  text += L"\n" + GetTextMessageRazmer(faceType, typeParamHF, oneSeam, false, false) + L" " +
          (*(standard ? gost.wsParam : noGost.wsParam) ? std::wstring(standard ? gost.wsParam : noGost.wsParam)
                                                       : LoadStr(kEmptyFieldText));
  if (!oneSeam)
    text += L"\n" + GetTextMessageRazmer(backType, typeParamHO, false, false, false) + L" " +
            (*(standard ? gost.wsParamObor : noGost.wsParamObor)
                 ? std::wstring(standard ? gost.wsParamObor : noGost.wsParamObor)
                 : LoadStr(kEmptyFieldText));
  if (standard && extraType != 0)
    text += L"\n" + GetTextMessageRazmer(extraType, typeParamHFD, oneSeam, false, false) + L" " +
            (*gost.wsParamDop ? std::wstring(gost.wsParamDop) : LoadStr(kEmptyFieldText));
  // For face type 3 this line is left out, while the two lines after it appear for all types.
  if (faceType != 3) text += Line(30883, standard ? gost.wsLhov : noGost.wsLhov);
  text += Line(30891, standard ? gost.wsHag : noGost.wsHag);
  text += Line(31636, standard ? gost.wsKatkontr : noGost.wsKatkontr);
  return text;
}

// Describes a designation that refers to another seam by number. The first line holds the number
// and signs, followed by the text of the seam found, or by text 32329 if there is no match.
std::wstring CBaseProcess::IdenticalSeamsText(CDataMacro& data, bool bInfoHov, bool bInfoHovAll) {
  const ParamMacroObozn& record = *data.GetParData();
  const auto& identical = record.unOb.stParOdHov;
  const int number = identical.iNumHov;
  std::wstring found;
  vtapi::IMacroObjectPtr macroTmp;
  const int count = GetOboznWeldStrNumAndIntSumm(found, number, macroTmp);
  std::wstring text;
  if (!found.empty()) {
    text = found;
    if (bInfoHovAll) text += L"\n    ";
    text += GetTextNumAndSummHov(number, count, !bInfoHovAll);
  } else {
    text = LoadStr(32329);
  }
  text = LoadStr(30407) + text;
  if (bInfoHov && bInfoHovAll && !TextSettings().bMinInfo) {
    if (IsParCom2(kPitchLineBit)) text += Line(30883, identical.wsLOdHov);
    if (IsParCom2(kControlLineBit)) text += Line(31636, identical.wsKatkontr);
  }
  std::wstring signs;
  data.GetStringVspomogZnakHeroh(signs, false);
  std::wstring first;
  if (number > 0) {
    first = fmt::format(L"№{}", number);
    if (!signs.empty() && g_CSeamline && g_CSeamline->IsParCom1(kSpaceBeforeSignsBit)) first += L" ";
  }
  text = first + signs + L"\n" + text;
  // Without a number the first line holds just the signs, so text 31150 takes the place of the
  // first line break and joins both lines. The title is added after this step, otherwise a break
  // inside it could be replaced instead.
  if (number == 0) {
    const size_t lineBreak = text.find(L'\n');
    if (lineBreak != std::wstring::npos) text.replace(lineBreak, 1, LoadStr(31150));
  }
  return LoadStr(Bit(record.lParamAll, 31) ? 30218 : 32328) + text;
}

// Lists lengths and mass for the long description; bDetail adds how the mass was obtained and the
// sizes of the joint.
std::wstring CBaseProcess::PhysicalText(CDataMacro& data, bool bDetail) {
  const ParamMacroObozn& record = *data.GetParData();
  std::wstring text;
  if (Bit(record.lParamAll, 30)) text += L"\n" + LoadStr(31352);
  text += L"\n" + LoadStr(31126) + L" " + LengthText(record.dLwObj);
  text += L"\n" + LoadStr(31125) + L" " + LengthText(record.dLwSeam);
  text += L"\n" + LoadStr(31109) + L" " + GetTextMassa(record.dSeamMass);
  // The sums are stored in the members for kinds 0 and 1, so they are not read for other
  // designations.
  if (record.lTypeObozn == 0 || record.lTypeObozn == 1) {
    const bool standard = record.lTypeObozn == 0;
    const double length = standard ? record.unOb.stParGost.dLwSeamSumm : record.unOb.stParNoGost.dLwSeamSumm;
    const double mass = standard ? record.unOb.stParGost.dMassSumm : record.unOb.stParNoGost.dMassSumm;
    text += L"\n" + LoadStr(31514) + L" " + LoadStr(31516) + L" " + LengthText(length);
    text += L"\n" + LoadStr(31515) + L" " + GetTextMassa(mass);
  }
  if (!bDetail) return text;
  // Either bit is enough: bit 9 of lParamDopAll or bit 31 of lParamAll, the one that also selects
  // the 3D headings.
  const bool calculated = Bit(record.lParamDopAll, 9) || Bit(record.lParamAll, 31);
  text += L"\n" + LoadStr(31556) + L" " + LoadStr(calculated ? 31557 : 31558);
  if (record.iMassMethod != mcm_ByManualInputMass)
    text += L"\n" + LoadStr(31582) + L" " + LoadStr(Bit(record.lParamDopAll, 10) ? 31580 : 31583);
  // Methods other than 1 and 2 share label 31130 and add no figures. Method 1 shows section area
  // and density, method 2 the mass per metre.
  const int method = record.iMassMethod == 1 ? 31128 : record.iMassMethod == 2 ? 31129 : 31130;
  text += L"\n" + LoadStr(31127) + L" " + LoadStr(method);
  if (record.iMassMethod == 1) {
    text += L"\n" + LoadStr(31106) + L" " + GetFormatTextZnCommaAndUnits(LoadStr(30884).c_str(), record.dSection);
    text += L"\n" + LoadStr(31110) + L" " + GetFormatTextZnCommaAndUnits(LoadStr(31111).c_str(), record.dSeamDensity);
  } else if (record.iMassMethod == 2) {
    text += L"\n" + LoadStr(31112) + L" " + GetTextMassa(record.dMassPerMeterOfSeam);
  }
  // What follows reads stParGost, which applies to standard seams alone.
  if (record.lTypeObozn != 0) return text;
  const bool withJoint = record.unOb.stParGost.iTypeSvz > 0;
  text += L"\n" + LoadStr(31113) + L" " + LoadStr(withJoint ? 30135 : 30136);
  if (!withJoint) return text;
  CTextOboznSvHov model;
  // The model has to be filled and initialised before GetTextStandartObWeld reads it. Passing 0
  // for iSvz leaves the choice of lines to the model's own m_iTypeSvz: 2 gives the joint sizes
  // without the seam sizes, 3 gives both.
  data.GetParamStdHov(&model);
  model.InitParamTipVariableEditObozn();
  return text + GetTextStandartObWeld(&model, 0, true);
}

// Loads the record and builds the text by kind. An unknown kind gives an empty text, to which the
// long description still adds the physical data.
std::wstring CBaseProcess::GetTextInfoCursor(vtapi::IMacroObjectPtr& macroObj, bool bInfoHov, bool bInfoHovAll) {
  CDataMacro data;
  const int32_t kind = data.LoadMacroObozn2D(macroObj);
  const ParamMacroObozn& record = *data.GetParData();
  std::wstring text;
  switch (kind) {
    case 0:
    case 1: text = WeldKindText(data, bInfoHov, bInfoHovAll); break;
    case 2: text = IdenticalSeamsText(data, bInfoHov, bInfoHovAll); break;
    case 3: {
      std::wstring found;
      vtapi::IMacroObjectPtr macroTmp;
      // Kind 3 refers to a seam without a number, so 0 is looked up. The seam's text appears only
      // if the document has exactly one such seam; otherwise the title stands alone.
      const int count = GetOboznWeldStrNumAndIntSumm(found, 0, macroTmp);
      if (!found.empty()) {
        text = found;
        if (bInfoHovAll) text += L"\n    ";
        text = L"\n" + LoadStr(30407) + text + GetTextNumAndSummHov(0, count, !bInfoHovAll);
      }
      text = LoadStr(Bit(record.lParamAll, 31) ? 30222 : 30049) + text;
      break;
    }
    case 4:
    case 5: {
      CDrawOboznSvHovISO drawISO;
      data.GetStringFullOboznWeld(text, &drawISO, false, false);
      if (text.empty()) {
        text = LoadStr(32324);
      } else if (text.front() == L' ') {
        // A leading space means that the designation lacks its first part, so a fixed text is
        // shown in its place.
        text = LoadStr(30918);
      }
      text = (kind == 4 ? L"ГОСТ Р ИСО\n" : L"ISO(DIN)\n") + text;
      break;
    }
    default: break;
  }
  if (!(bInfoHov && bInfoHovAll)) return text;
  return text + PhysicalText(data, !TextSettings().bMinInfo);
}
