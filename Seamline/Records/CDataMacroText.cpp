// Text forms of a loaded designation and the rule by which designations count as identical.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CDrawOboznSvHovISO.h"
#include "RecordWeldPart.h"
#include "WeldGenFunction.h"
#include "SLHelpers.h"

namespace {


// The order matters: for a text that ends in a blank and then a dash, the dash goes first and
// bares the blank, so both are gone. It serves the standard kind, whose separators may be either
// character (see Mask).
void TrimDashesThenBlanks(std::wstring& text) {
  TrimTrailing(text, L'-');
  TrimTrailing(text, L' ');
}

// The separator comes only with a part, so a missing field never leaves two separators in a row.
// The separator after the last part is left for the caller to trim.
void AppendIf(std::wstring& text, const std::wstring& part, const wchar_t* after) {
  if (part.empty()) return;
  text += part;
  text += after;
}

// Goes through g_CSeamline with no null check, so the global must be set before any text form or
// comparison that depends on the settings runs.
const ParamLibCommand& Settings() { return g_CSeamline->GetParLib(); }

// Special forms are "@+number~" codes, plain forms are ordinary letters or signs; bSpSimbols has
// to be the same for all parts of one text, or the two notations mix.
std::wstring Code(bool bSpSimbols, const wchar_t* special, const wchar_t* plain) {
  return bSpSimbols ? special : plain;
}

}  // namespace

// The separator after a standard-kind part: a blank when that bit of iParSt is set.
std::wstring CDataMacro::Mask(int32_t bit) const {
  // Reads stParGost, so the answer has a meaning for kind 0 only; the text forms use a fixed "-"
  // for the non-standard kind. They pass 0x1000 after the standard, 0x2000 after the tip and
  // 0x4000 after the method.
  return (stParMacro_.unOb.stParGost.iParSt & bit) != 0 ? L" " : L"-";
}

// Any kind except 0 is read through stParNoGost, so the caller has to know that the record is of
// kind 0 or 1. The same holds for KindSposob.
std::wstring CDataMacro::KindTip() const {
  if (stParMacro_.lTypeObozn == 0) return FieldString(stParMacro_.unOb.stParGost.wsTip);
  return FieldString(stParMacro_.unOb.stParNoGost.wsTip);
}

std::wstring CDataMacro::KindSposob() const {
  if (stParMacro_.lTypeObozn == 0) return FieldString(stParMacro_.unOb.stParGost.wsSposob);
  return FieldString(stParMacro_.unOb.stParNoGost.wsSposob);
}

std::wstring CDataMacro::SizesText(bool bSpSimbols) {
  return GetStringRazmerOboznWeld(Settings().iTypeRazmTablHov, Settings().wsSymbolRazd, bSpSimbols);
}

// Asks first whether the joint type shows an execution number at all. The result brings its own
// dash, "2-" for number 2, or is empty, so callers append it without a test.
std::wstring CDataMacro::ExecutionNumber() const {
  const int32_t type = WeldPart(stParMacro_).lTypeParam;
  if (CSeamline::GetParamRazmHov(type, typeIsIspShowH, typeParamHF) == 0) return {};
  return std::to_wstring(CSeamline::GetParamRazmHov(type, typeIspH, typeParamHF)) + L"-";
}

// Builds the sizes in special codes. With leg sizes 5 and 4, a third leg size 3 and a style other
// than 3, the result is start + "@+34~5; @+84~4" + end + "-@+34~3". Seams of kinds 4 and 5 leave
// the composing to pCDrawISO and give an empty text without it.
void CDataMacro::GetStringOsnRazmer(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, int iTypeRazmTablHov,
                                    const wchar_t* pwsSymbolRazd) {
  wstr.clear();
  const int32_t kind = stParMacro_.lTypeObozn;
  if (kind == 4 || kind == 5) {
    const ParISO& iso = stParMacro_.unOb.stParISO;
    // When both sides are filled, the upper seam wins and the lower one is not shown; the other
    // text forms for kinds 4 and 5 choose the same way, so size, sign and length describe one
    // seam.
    const ParamMacroSvHovISO* seam = IsISOUp() ? &iso.stPsh1Up : (IsISODown() ? &iso.stPsh1Down : nullptr);
    if (!pCDrawISO || !seam) return;
    const std::wstring size = FieldString(seam->wsOsnRazmer);
    wstr = pCDrawISO->GetTextOsnRazmerHov(seam->iSimvolUglHov, size.c_str(), IsBit(stParMacro_.lParamAll, 25), nullptr);
    return;
  }
  if (kind != 0 && kind != 1) return;
  const WeldFields part = WeldPart(stParMacro_);
  std::wstring face(part.wsParam);
  if (!face.empty()) {
    // A leg mark takes precedence over the mark of bit 7, and neither is written for an empty
    // size.
    if (CSeamline::GetParamRazmHov(part.lTypeParam, typeIsKatetH, typeParamHF) != 0) {
      face = L"@+34~" + face;
    } else if (IsBit(stParMacro_.lParamAll, 7)) {
      face = L"@+2~" + face;
    }
  }
  std::wstring back(part.wsParamObor);
  std::wstring start, end, divider;
  if (!back.empty()) {
    if (CSeamline::GetParamRazmHov(part.lTypeParam, typeIsKatetH, typeParamHO) != 0) back = L"@+84~" + back;
    // Style 3 takes the separator from the caller, with null read as an empty one; any other style
    // uses "; ". The enclosing signs are fetched only when there is a back size, so a single size
    // stands without them.
    divider = iTypeRazmTablHov == 3 ? std::wstring(pwsSymbolRazd ? pwsSymbolRazd : L"") : L"; ";
    CSeamline::GetSpZnakRazmer(start, end, iTypeRazmTablHov, false);
  }
  wstr = start + face + divider + back + end;
  // The third size belongs to the standard kind alone, and it follows the closing sign, outside
  // the enclosed pair.
  if (kind != 0 || part.wsParamDop.empty()) return;
  wstr += L"-";
  if (CSeamline::GetParamRazmHov(part.lTypeParam, typeIsKatetH, typeParamHFD) != 0) wstr += L"@+34~";
  wstr += part.wsParamDop;
}

// The plain form mirrors GetStringOsnRazmer with letters: leg sizes 5 and 4 and a third leg size 3
// give "K5|K4-K3" when the style is not 3. Plain text has no enclosing signs, and for kinds 4 and
// 5 it is empty. A change of the rules in one form has to be made in the other too.
std::wstring CDataMacro::GetStringRazmerOboznWeld(int iTypeRazmTablHov, const wchar_t* pwsSymbolRazd,
                                                  bool bSpSimbols) {
  std::wstring text;
  if (bSpSimbols) {
    GetStringOsnRazmer(text, nullptr, iTypeRazmTablHov, pwsSymbolRazd);
    return text;
  }
  const int32_t kind = stParMacro_.lTypeObozn;
  if (kind != 0 && kind != 1) return text;
  const WeldFields part = WeldPart(stParMacro_);
  if (CSeamline::GetParamRazmHov(part.lTypeParam, typeIsKatetH, typeParamHF) != 0) {
    text += L"K";
  } else if (IsBit(stParMacro_.lParamAll, 7)) {
    text += L"d";
  }
  text += part.wsParam;
  if (!part.wsParamObor.empty()) {
    text += iTypeRazmTablHov == 3 ? std::wstring(pwsSymbolRazd ? pwsSymbolRazd : L"") : L"|";
    if (CSeamline::GetParamRazmHov(part.lTypeParam, typeIsKatetH, typeParamHO) != 0) text += L"K";
    text += part.wsParamObor;
  }
  if (kind == 0 && !part.wsParamDop.empty()) {
    text += L"-";
    if (CSeamline::GetParamRazmHov(part.lTypeParam, typeIsKatetH, typeParamHFD) != 0) text += L"K";
    text += part.wsParamDop;
  }
  return text;
}

// Builds length and pitch in special codes whatever the output form; the identity rule compares
// this text as well. For length 50, pitch 100 and bits 8, 9 and 10 set, kinds 0 and 1 give
// "50@+1~@+15~100@+1~".
void CDataMacro::GetStringDopRazmer(std::wstring& wstr) {
  wstr.clear();
  const int32_t kind = stParMacro_.lTypeObozn;
  const int32_t all = stParMacro_.lParamAll;
  if (kind == 0 || kind == 1) {
    const WeldFields part = WeldPart(stParMacro_);
    wstr = part.wsLhov;
    if (!part.wsLhov.empty() && IsBit(all, 8)) wstr += L"@+1~";
    // Without a pitch the chain or staggered sign is dropped here, whereas AppendLengthAndPitch
    // writes the sign even then.
    if (part.wsHag.empty()) return;
    if (IsBit(all, 10)) {
      wstr += L"@+15~";
    } else if (IsBit(all, 11)) {
      wstr += L"@+39~";
    }
    wstr += part.wsHag;
    if (IsBit(all, 9)) wstr += L"@+1~";
    return;
  }
  if (kind != 4 && kind != 5) return;
  const ParISO& iso = stParMacro_.unOb.stParISO;
  const int32_t dop = stParMacro_.lParamDopAll;
  // The two point letters replace count, length and pitch altogether. Bit 21 is tested before bit
  // 22, and with neither the code is 1024: points A and B with bit 22 alone give "A@+1026~B".
  if (IsBit(dop, 13)) {
    const int code = IsBit(dop, 21) ? 1025 : (IsBit(dop, 22) ? 1026 : 1024);
    wstr = fmt::format(L"{}@+{}~{}", std::wstring(1, iso.wcPoitStart), code, std::wstring(1, iso.wcPoitEnd));
    return;
  }
  const ParamMacroSvHovISO* seam = IsISOUp() ? &iso.stPsh1Up : (IsISODown() ? &iso.stPsh1Down : nullptr);
  if (!seam) return;
  const bool inches = IsBit(all, 25);
  const std::wstring count = FieldString(seam->wsNElemHov);
  const std::wstring length = FieldString(seam->wsDlinaHov);
  const std::wstring pitch = FieldString(seam->wsHagElemHov);
  // Each part brings its own marks, so any of them may be missing. Count 3, length 50 and pitch
  // 100 give "3@+4~50(100)", and in inches "3@+4~50''(100'')".
  wstr = count;
  if (!count.empty()) wstr += L"@+4~";
  if (!length.empty()) wstr += length + (inches ? L"''" : L"");
  if (!pitch.empty()) wstr += L"(" + pitch + (inches ? L"''" : L"") + L")";
}

// Turns a method written as a fraction into an enclosed pair: "A/B" becomes start + "A; B" + end.
// Only the first slash splits, so "A/B/C" gives "A; B/C"; a method with no slash comes back
// unchanged and without the signs.
std::wstring CDataMacro::GetStrSposobWeld(int iTypeRazmTablHov, bool bStHov) {
  const std::wstring method = bStHov ? FieldString(stParMacro_.unOb.stParGost.wsSposob)
                                     : FieldString(stParMacro_.unOb.stParNoGost.wsSposob);
  const size_t slash = method.find(L'/');
  if (slash == std::wstring::npos) return method;
  std::wstring start, end;
  CSeamline::GetSpZnakRazmer(start, end, iTypeRazmTablHov, false);
  return start + method.substr(0, slash) + L"; " + method.substr(slash + 1) + end;
}

// The sign bit lies in lParamDopAll and depends on the kind: 0 for kinds 0 to 2, 2 for the upper
// seam, 3 for the lower one. Kind 3, and a record of kinds 4 and 5 with neither seam, give an
// empty text.
void CDataMacro::GetStringHeroh(std::wstring& wstr, bool bSpSimbols) {
  wstr.clear();
  const int32_t kind = stParMacro_.lTypeObozn;
  const int32_t dop = stParMacro_.lParamDopAll;
  const ParamMacroObozn& r = stParMacro_;
  bool sign = false;
  int signKind = 0;
  if (kind >= 0 && kind <= 2) {
    wstr = kind == 0 ? FieldString(r.unOb.stParGost.wsHerohUp)
                     : (kind == 1 ? FieldString(r.unOb.stParNoGost.wsHerohUp) : FieldString(r.unOb.stParOdHov.wsHerohUp));
    sign = IsBit(dop, 0);
    signKind = r.iTypeZnHerhUp;
  } else if ((kind == 4 || kind == 5) && IsISOUp()) {
    wstr = FieldString(r.unOb.stParISO.wsHerohUp);
    sign = IsBit(dop, 2);
    signKind = r.iTypeZnHerhUp;
  } else if ((kind == 4 || kind == 5) && IsISODown()) {
    wstr = FieldString(r.unOb.stParISO.wsHerohDown);
    sign = IsBit(dop, 3);
    signKind = r.iTypeZnHerhDown;
  }
  // An empty value never gets a sign, and a value whose sign bit is clear is returned bare.
  if (wstr.empty() || !sign) return;
  // The special form wraps the value: the opening string depends on signKind, and "@$" closes it
  // after the value. The plain form only puts a prefix in front, so signKind 1 and value "20" give
  // "V-20".
  if (bSpSimbols) {
    wstr = g_CSeamline->GetStrZnHerh(signKind, true, true) + wstr + L"@$";
    return;
  }
  wstr = (signKind == 0 ? L"V " : (signKind == 1 ? L"V-" : L"Vo")) + wstr;
}

// The order R, U, N is fixed, whichever bits are set. Bit 5 changes only the special codes of the
// last two signs; the plain letters are the same in both positions.
void CDataMacro::GetStringVspomogZnak(std::wstring& wstr, bool bSpSimbols) {
  wstr.clear();
  const int32_t kind = stParMacro_.lTypeObozn;
  if (kind == 3 || kind == 4 || kind == 5) return;
  const int32_t all = stParMacro_.lParamAll;
  const bool below = IsBit(all, 5);
  if (IsBit(all, 16)) wstr += Code(bSpSimbols, L"@+40~", L"R");
  if (IsBit(all, 12)) wstr += Code(bSpSimbols, below ? L"@+35~" : L"@+36~", L"U");
  if (IsBit(all, 14)) wstr += Code(bSpSimbols, below ? L"@+37~" : L"@+38~", L"N");
}

// Appends to wstr instead of clearing it, so it has to run after the designation is built and
// trimmed. The same buffer serves both parts because each called form clears it first. The blank
// before each part has its own settings bit, 12 and 13.
void CDataMacro::GetStringVspomogZnakHeroh(std::wstring& wstr, bool bSpSimbols) {
  std::wstring part;
  GetStringVspomogZnak(part, bSpSimbols);
  if (!part.empty()) wstr += (g_CSeamline->IsParCom1(1 << 12) ? L" " : L"") + part;
  GetStringHeroh(part, bSpSimbols);
  if (!part.empty()) wstr += (g_CSeamline->IsParCom1(1 << 13) ? L" " : L"") + part;
}

// Leaves wstr as it was when no sign applies, so callers pass an empty string. A non-zero iZnLine
// overrides the record's sign for the upper seam only.
void CDataMacro::GetStringZnakOboznISO(std::wstring& wstr, int iZnLine) {
  const ParISO& iso = stParMacro_.unOb.stParISO;
  if (IsISOUp()) {
    const int s = iZnLine != 0 ? iZnLine : iso.stPsh1Up.iOsnZnak;
    if (s >= 1 && s <= 13) wstr = fmt::format(L"@+{}~", 1000 + s);
    return;
  }
  if (!IsISODown()) return;
  const int s = iso.stPsh1Down.iOsnZnak;
  int code = 0;
  // Signs 2, 12 and 13 share the codes of the upper seam (1002, 1012, 1013), while 21 to 30 map to
  // 1014 to 1023, right after the upper range of 1001 to 1013 and below the 1024 to 1026 used in
  // GetStringDopRazmer.
  if (s == 2 || s == 12 || s == 13) code = 1000 + s;
  if (s >= 21 && s <= 30) code = 993 + s;
  if (code != 0) wstr = fmt::format(L"@+{}~", code);
}

// Fills only an empty text, trying the record's free text, then the caller's text, then a resource
// string. A null pointer leads to the resource; an empty string that is not null is taken as it
// is. A negative iNum adds no number, 0 adds a resource string after ". ", and 7 adds ". №7".
void CDataMacro::SetTextNoStandatEmptyObozn(std::wstring& wstr, int iNum, const wchar_t* pwsTextTHNoStHov) {
  if (!wstr.empty()) return;
  wstr = FieldString(stParMacro_.unOb.stParNoGost.wsText);
  if (wstr.empty()) wstr = pwsTextTHNoStHov ? std::wstring(pwsTextTHNoStHov) : LoadStr(31266);
  if (iNum < 0) return;
  wstr += L". ";
  wstr += iNum != 0 ? fmt::format(L"№{}", iNum) : LoadStr(31265);
}

// Length and pitch of kinds 0 and 1: the "x" mark before a marked length, the angle codes,
// the chain sign (or else the staggered sign) and the pitch, each followed by "-" where the line goes on.
void CDataMacro::AppendLengthAndPitch(std::wstring& wstr, bool bSpSimbols, bool bMarkLength, bool bTrimBlanks) {
  const WeldFields part = WeldPart(stParMacro_);
  const int32_t all = stParMacro_.lParamAll;
  // Must run before a joining sign is written: the sizes end in "-", and the sign takes the place
  // of that dash. Sizes "K5-" with length 50, the chain sign and pitch 100 become "K5x50/100-" in
  // plain form.
  auto trim = [&]() { bTrimBlanks ? TrimDashesThenBlanks(wstr) : TrimTrailing(wstr, L'-'); };
  if (!part.wsLhov.empty() && bMarkLength) {
    trim();
    wstr += Code(bSpSimbols, L"@+4~", L"x");
  }
  wstr += part.wsLhov;
  if (!part.wsLhov.empty() && IsBit(all, 8)) wstr += L"@+1~";
  if (IsBit(all, 10) || IsBit(all, 11)) {
    trim();
    wstr += IsBit(all, 10) ? Code(bSpSimbols, L"@+15~", L"/") : Code(bSpSimbols, L"@+39~", L"Z");
  }
  if (!part.wsHag.empty()) {
    wstr += part.wsHag;
    if (IsBit(all, 9)) wstr += L"@+1~";
    wstr += L"-";
  }
}

void CDataMacro::GetStringFullOboznWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, bool bFull,
                                        bool bSpSimbols) {
  wstr.clear();
  const int32_t kind = stParMacro_.lTypeObozn;
  const ParamLibCommand& lib = Settings();
  if (kind == 0 || kind == 1) {
    const bool standard = kind == 0;
    const ParGost& gost = stParMacro_.unOb.stParGost;
    const WeldFields part = WeldPart(stParMacro_);
    const int32_t type = part.lTypeParam;
    if (standard) {
      const std::wstring name = FieldString(gost.wsStandart);
      if (!name.empty()) wstr += name + Mask(0x1000);
      const std::wstring tip = KindTip();
      // For the standard kind a tip that begins with a blank counts as no tip and gets no
      // separator; the non-standard kind tests for empty only.
      if (!tip.empty() && tip[0] != L' ') wstr += tip + Mask(0x2000);
    } else {
      AppendIf(wstr, KindTip(), L"-");
    }
    const std::wstring method = KindSposob();
    if (!method.empty()) {
      // The fraction form needs all three: special codes wanted, the settings bit, and a style
      // other than 3. Otherwise the method is written with its slash.
      const bool fraction = bSpSimbols && g_CSeamline->IsParCom2(1 << 8) && lib.iTypeRazmTablHov != 3;
      wstr += fraction ? GetStrSposobWeld(lib.iTypeRazmTablHov, standard) : method;
      wstr += standard ? Mask(0x4000) : L"-";
    }
    if (standard) wstr += ExecutionNumber();
    // The first size decides alone: with an empty wsParam no sizes are written, even when a back
    // or third size is filled.
    if (!part.wsParam.empty()) wstr += SizesText(bSpSimbols) + L"-";
    // The "x" mark comes from the joint type or, for the standard kind, also from bit 9 of iParSt.
    // AppendLengthAndPitch still leaves it out when the length is empty.
    const bool marked = CSeamline::GetParamRazmHov(type, typeZnakH, typeParamHF) == 4 ||
                        (standard && (gost.iParSt & (1 << 9)) != 0);
    AppendLengthAndPitch(wstr, bSpSimbols, marked, false);
    AppendIf(wstr, part.wsOverlap.empty() ? std::wstring() : std::wstring(part.wsOverlap) + L"%", L"-");
    wstr += part.wsDepth;
    standard ? TrimDashesThenBlanks(wstr) : TrimTrailing(wstr, L'-');
    if (!standard && wstr.empty()) {
      wstr = FieldString(stParMacro_.unOb.stParNoGost.wsText);
      if (wstr.empty()) wstr = LoadStr(31266);
    }
    if (bFull) GetStringVspomogZnakHeroh(wstr, bSpSimbols);
    return;
  }
  if ((kind != 4 && kind != 5) || !pCDrawISO) return;
  GetStringOsnRazmer(wstr, pCDrawISO, lib.iTypeRazmTablHov, lib.wsSymbolRazd);
  std::wstring sign;
  GetStringZnakOboznISO(sign, stParMacro_.unOb.stParISO.iDopZnakIdentifLine);
  if (bSpSimbols) {
    std::wstring dop;
    GetStringDopRazmer(dop);
    wstr += sign + dop;
  } else if (wstr.empty() && sign.empty()) {
    wstr = L" ";
  }
}

void CDataMacro::GetStringOboznTabWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, int32_t iSostavTextTabHov,
                                       bool bSpSimbols, const wchar_t* pwsTextTHNoStHov) {
  wstr.clear();
  // -1 stands for the composition stored in the record; any other value is used as the bit mask
  // itself. For a standard seam 0x12 sets bits 1 and 4, which selects tip and sizes, for example
  // "T1-K5".
  const int32_t c = iSostavTextTabHov == -1 ? stParMacro_.lSostavTextTabl : iSostavTextTabHov;
  const int32_t kind = stParMacro_.lTypeObozn;
  const ParamLibCommand& lib = Settings();
  // Has to run after the trimming, since the parts go in with an optional blank and no dash. Each
  // text is built first and the bit only decides whether it is added.
  auto appendSigns = [&](int bitSigns, int bitRoughness) {
    std::wstring part;
    GetStringVspomogZnak(part, bSpSimbols);
    if (IsBit(c, bitSigns) && !part.empty()) wstr += (g_CSeamline->IsParCom1(1 << 12) ? L" " : L"") + part;
    GetStringHeroh(part, bSpSimbols);
    if (IsBit(c, bitRoughness) && !part.empty()) wstr += (g_CSeamline->IsParCom1(1 << 13) ? L" " : L"") + part;
  };
  if (kind == 0 || kind == 1) {
    const bool standard = kind == 0;
    const ParGost& gost = stParMacro_.unOb.stParGost;
    const WeldFields part = WeldPart(stParMacro_);
    const int shift = standard ? 0 : -1;  // the non-standard kind has no standard bit
    if (standard && IsBit(c, 0)) {
      const std::wstring name = FieldString(gost.wsStandart);
      if (!name.empty()) wstr += name + Mask(0x1000);
    }
    if (IsBit(c, 1 + shift)) {
      const std::wstring tip = KindTip();
      if (!tip.empty() && (!standard || tip[0] != L' ')) wstr += tip + (standard ? Mask(0x2000) : L"-");
    }
    if (IsBit(c, 2 + shift)) {
      const std::wstring method = KindSposob();
      if (!method.empty()) {
        const bool fraction = bSpSimbols && g_CSeamline->IsParCom2(1 << 8) && lib.iTypeRazmTablHov != 3;
        wstr += fraction ? GetStrSposobWeld(lib.iTypeRazmTablHov, standard) : method;
        wstr += standard ? Mask(0x4000) : L"-";
      }
    }
    if (standard && IsBit(c, 3)) wstr += ExecutionNumber();
    // The non-standard kind has neither a standard nor an execution number, so from the sizes on
    // its bits lie two lower: sizes 2 instead of 4, length 3 instead of 5, and so on up to
    // roughness, 7 instead of 9.
    const int sizesBit = standard ? 4 : 2;
    if (IsBit(c, sizesBit) && !part.wsParam.empty()) wstr += SizesText(bSpSimbols) + L"-";
    if (IsBit(c, standard ? 5 : 3)) {
      // The "x" ties the length to the sizes before it, so it is allowed only when the sizes are
      // both selected and present.
      const bool marked = IsBit(c, sizesBit) && !part.wsParam.empty() &&
                          (CSeamline::GetParamRazmHov(part.lTypeParam, typeZnakH, typeParamHF) == 4 ||
                           (standard && (gost.iParSt & (1 << 9)) != 0));
      AppendLengthAndPitch(wstr, bSpSimbols, marked, false);
    }
    if (IsBit(c, standard ? 6 : 4) && !part.wsOverlap.empty()) (wstr += part.wsOverlap) += L"%-";
    if (IsBit(c, standard ? 7 : 5)) wstr += part.wsDepth;
    standard ? TrimDashesThenBlanks(wstr) : TrimTrailing(wstr, L'-');
    appendSigns(standard ? 8 : 6, standard ? 9 : 7);
    if (!standard) SetTextNoStandatEmptyObozn(wstr, -1, pwsTextTHNoStHov);
    return;
  }
  if ((kind != 4 && kind != 5) || !pCDrawISO) return;
  // The size has to come first because GetStringOsnRazmer clears wstr; sign and length are built
  // in strings of their own and appended.
  if (IsBit(c, 0)) GetStringOsnRazmer(wstr, pCDrawISO, lib.iTypeRazmTablHov, lib.wsSymbolRazd);
  if (IsBit(c, 1)) {
    std::wstring sign;
    GetStringZnakOboznISO(sign, stParMacro_.unOb.stParISO.iDopZnakIdentifLine);
    wstr += sign;
  }
  if (IsBit(c, 2)) {
    std::wstring dop;
    GetStringDopRazmer(dop);
    wstr += dop;
  }
}

// In the control text bit 3 selects the execution number and bit 4 the sizes, as in the
// identity rule and the settings page.
std::wstring CDataMacro::GetStringCountOboznWeld() {
  const int32_t m = Settings().lSostavControlOboznHov;
  const int32_t kind = stParMacro_.lTypeObozn;
  const WeldFields part = WeldPart(stParMacro_);
  std::wstring text;
  if (kind == 0) {
    const ParGost& gost = stParMacro_.unOb.stParGost;
    text = FieldString(gost.wsStandart);
    // The bits are nested here: each part needs the bits of the parts before it. With bits 1, 2
    // and 4 set but not 3, the text ends after the method and the sizes are left out.
    // IsIdenticalOboznWeld tests each bit on its own.
    if (!IsBit(m, 1)) return text;
    if (!text.empty()) text += Mask(0x1000);
    const std::wstring tip = KindTip();
    if (!tip.empty() && tip[0] != L' ') text += tip + Mask(0x2000);
    if (IsBit(m, 2)) {
      // The pointer into the temporary from Mask stays valid for this call, because the temporary
      // lives to the end of the full expression. It must not be kept in a variable.
      AppendIf(text, KindSposob(), Mask(0x4000).c_str());
      if (IsBit(m, 3)) text += ExecutionNumber();
      if (IsBit(m, 3) && IsBit(m, 4) && !part.wsParam.empty()) text += SizesText(false) + L"-";
      if (IsBit(m, 3) && IsBit(m, 4) && IsBit(m, 5)) {
        const bool marked = CSeamline::GetParamRazmHov(part.lTypeParam, typeZnakH, typeParamHF) == 4 ||
                            (gost.iParSt & (1 << 9)) != 0;
        AppendLengthAndPitch(text, false, marked, true);
        if (IsBit(m, 6) && !part.wsOverlap.empty()) (text += part.wsOverlap) += L"%-";
        if (IsBit(m, 6) && IsBit(m, 7)) text += part.wsDepth;
      }
    }
    TrimDashesThenBlanks(text);
    return text;
  }
  // The non-standard text starts with the tip whatever the mask says; bits 9 to 13 then open
  // method, sizes, length with pitch, overlap and depth, each only inside the one before.
  text = KindTip();
  if (IsBit(m, 9)) {
    if (!text.empty()) text += L"-";
    AppendIf(text, KindSposob(), L"-");
    if (IsBit(m, 10)) {
      if (!part.wsParam.empty()) text += SizesText(false) + L"-";
      if (IsBit(m, 11)) {
        const bool marked = CSeamline::GetParamRazmHov(part.lTypeParam, typeZnakH, typeParamHF) == 4;
        AppendLengthAndPitch(text, false, marked, false);
        if (IsBit(m, 12)) {
          if (!part.wsOverlap.empty()) (text += part.wsOverlap) += L"%-";
          if (IsBit(m, 13)) {
            text += part.wsDepth;
            TrimTrailing(text, L'-');
            SetTextNoStandatEmptyObozn(text, piNumHov_ ? *piNumHov_ : stParMacro_.unOb.stParNoGost.iNumHov, nullptr);
            return text;
          }
        }
      }
    }
  }
  TrimTrailing(text, L'-');
  return text;
}

// Takes the text of the first size and leaves the reading of the number to GetZnParam. Kinds 2 and
// 3, and a record of kinds 4 and 5 with neither seam filled, pass an empty text.
double CDataMacro::GetZnahenKatetOsnovRazm(bool bKatet1) {
  const int32_t kind = stParMacro_.lTypeObozn;
  std::wstring text;
  if (kind == 0 || kind == 1) text = WeldPart(stParMacro_).wsParam;
  const ParISO& iso = stParMacro_.unOb.stParISO;
  if ((kind == 4 || kind == 5) && IsISOUp()) text = FieldString(iso.stPsh1Up.wsOsnRazmer);
  if ((kind == 4 || kind == 5) && !IsISOUp() && IsISODown()) text = FieldString(iso.stPsh1Down.wsOsnRazmer);
  return GetZnParam(text, bKatet1);
}

// A seam counts as present when its size or its length is filled. A sign, an element count or a
// pitch alone does not make it present, and the text forms then skip that side.
bool CDataMacro::IsISOUp() const {
  const ParamMacroSvHovISO& seam = stParMacro_.unOb.stParISO.stPsh1Up;
  return !FieldString(seam.wsOsnRazmer).empty() || !FieldString(seam.wsDlinaHov).empty();
}

bool CDataMacro::IsISODown() const {
  const ParamMacroSvHovISO& seam = stParMacro_.unOb.stParISO.stPsh1Down;
  return !FieldString(seam.wsOsnRazmer).empty() || !FieldString(seam.wsDlinaHov).empty();
}

// Returns 1 for identical with the number iNumHov, -1 for identical under another number, and 0
// for not identical. iNumHov is compared with the number in data, not with that of this object,
// which acts as the reference. IdentityShape and IdentityKeyUnder restate these rules, so all
// three have to change together.
int CDataMacro::IsIdenticalOboznWeld(CDataMacro& data, int iNumHov) {
  const int32_t kind = stParMacro_.lTypeObozn;
  if ((kind != 0 && kind != 1) || kind != data.stParMacro_.lTypeObozn) return 0;
  const int32_t m = Settings().lSostavControlOboznHov;
  const WeldFields a = WeldPart(stParMacro_);
  const WeldFields b = WeldPart(data.stParMacro_);
  const bool sameNumber = b.iNumHov == iNumHov;
  const int identical = sameNumber ? 1 : -1;
  const ParamLibCommand& lib = Settings();
  std::wstring textA, textB;
  // Leaves the reference's text in textA after the comparison; the length check of the
  // non-standard kind reads it from there.
  auto differ = [&](auto get) {
    get(*this, textA);
    get(data, textB);
    return textA != textB;
  };
  auto mainSize = [&](CDataMacro& d, std::wstring& t) {
    d.GetStringOsnRazmer(t, nullptr, lib.iTypeRazmTablHov, lib.wsSymbolRazd);
  };
  auto dopSize = [](CDataMacro& d, std::wstring& t) { d.GetStringDopRazmer(t); };
  if (kind == 0) {
    const ParGost& ga = stParMacro_.unOb.stParGost;
    const ParGost& gb = data.stParMacro_.unOb.stParGost;
    // A reference with no standard name matches every record of kind 0, whatever its other fields
    // hold. Only the reference is tested, so swapping the two objects can change the answer.
    if (FieldString(ga.wsStandart).empty()) return identical;
    if (IsBit(m, 0) && FieldString(ga.wsStandart) != FieldString(gb.wsStandart)) return 0;
    if (IsBit(m, 1) && a.wsTip != b.wsTip) return 0;
    if (IsBit(m, 2) && a.wsSposob != b.wsSposob) return 0;
    // The reference's joint type decides whether execution numbers are compared at all; the other
    // record's own display flag is not asked.
    if (IsBit(m, 3) && CSeamline::GetParamRazmHov(a.lTypeParam, typeIsIspShowH, typeParamHF) != 0 &&
        CSeamline::GetParamRazmHov(a.lTypeParam, typeIspH, typeParamHF) !=
            CSeamline::GetParamRazmHov(b.lTypeParam, typeIspH, typeParamHF)) {
      return 0;
    }
    // The sizes are compared in coded form, so the marks count: a leg of 5 ("@+34~5") and a 5
    // marked by bit 7 ("@+2~5") are different.
    if (IsBit(m, 4) && differ(mainSize)) return 0;
    if (IsBit(m, 5) && differ(dopSize)) return 0;
    if (IsBit(m, 6) && a.wsOverlap != b.wsOverlap) return 0;
    if (IsBit(m, 7) && a.wsDepth != b.wsDepth) return 0;
    return identical;
  }
  // Becomes true once a compared field of the reference holds something. While it stays false, the
  // two records agree only in being empty, which is not enough to call seams of different numbers
  // identical.
  bool flag = false;
  if (IsBit(m, 16)) {
    if (a.wsTip != b.wsTip) return 0;
    flag = flag || !a.wsTip.empty();
  }
  if (IsBit(m, 9)) {
    if (a.wsSposob != b.wsSposob) return 0;
    flag = flag || !a.wsSposob.empty();
  }
  if (IsBit(m, 10)) {
    auto katet = [](const WeldFields& f, slHovParamRazmer side) {
      return CSeamline::GetParamRazmHov(f.lTypeParam, typeIsKatetH, side);
    };
    if (katet(a, typeParamHF) != katet(b, typeParamHF) ||
        IsBit(stParMacro_.lParamAll, 7) != IsBit(data.stParMacro_.lParamAll, 7) || a.wsParam != b.wsParam ||
        katet(a, typeParamHO) != katet(b, typeParamHO) || a.wsParamObor != b.wsParamObor) {
      return 0;
    }
    // The free text counts only when tip and method gave nothing to compare and the reference has
    // no sizes. The check above has already made sure that the other record's sizes are empty too.
    if (!flag && a.wsParam.empty() && a.wsParamObor.empty()) {
      const std::wstring freeA = FieldString(stParMacro_.unOb.stParNoGost.wsText);
      if (freeA != FieldString(data.stParMacro_.unOb.stParNoGost.wsText)) return 0;
      flag = !freeA.empty();
    } else {
      flag = true;
    }
  }
  if (IsBit(m, 11)) {
    if (differ(dopSize)) return 0;
    flag = flag || !textA.empty();
  }
  // Overlap and depth can rule out a match, but they do not set flag: a reference with nothing but
  // these two still counts as having no content.
  if (IsBit(m, 12) && a.wsOverlap != b.wsOverlap) return 0;
  if (IsBit(m, 13) && a.wsDepth != b.wsDepth) return 0;
  if (flag) return identical;
  // With no content to go by, only the same number makes a match; another number gives 0 here, not
  // -1.
  return sameNumber ? 1 : 0;
}

namespace {

// The flag of a non-standard reference: whether a designation of another number is a different
// number (rather than not identical), and whether its free text is compared.
struct NonStandardShape {
  bool flag = false;
  bool freeText = false;
};

}  // namespace

// Shapes: 1 is a standard seam with no standard name, 2 an ordinary standard seam, 3 one whose
// execution number is compared, 10 a non-standard seam, 11 one whose free text is compared, 0 any
// other kind. The flag has to be worked out in the same order as in IsIdenticalOboznWeld, since
// the free text depends on tip and method being seen first. numbersDiffer may be null.
int CDataMacro::IdentityShape(bool* numbersDiffer) {
  const int32_t kind = stParMacro_.lTypeObozn;
  const int32_t m = Settings().lSostavControlOboznHov;
  const WeldFields a = WeldPart(stParMacro_);
  bool differ = true;
  int shape = 0;
  if (kind == 0) {
    if (FieldString(stParMacro_.unOb.stParGost.wsStandart).empty()) {
      shape = 1;
    } else {
      shape = IsBit(m, 3) && CSeamline::GetParamRazmHov(a.lTypeParam, typeIsIspShowH, typeParamHF) != 0 ? 3 : 2;
    }
  } else if (kind == 1) {
    NonStandardShape s;
    if (IsBit(m, 16)) s.flag = s.flag || !a.wsTip.empty();
    if (IsBit(m, 9)) s.flag = s.flag || !a.wsSposob.empty();
    if (IsBit(m, 10)) {
      if (!s.flag && a.wsParam.empty() && a.wsParamObor.empty()) {
        s.freeText = true;
        s.flag = !FieldString(stParMacro_.unOb.stParNoGost.wsText).empty();
      } else {
        s.flag = true;
      }
    }
    if (IsBit(m, 11)) {
      std::wstring dop;
      GetStringDopRazmer(dop);
      s.flag = s.flag || !dop.empty();
    }
    differ = s.flag;
    shape = 10 + (s.freeText ? 1 : 0);
  }
  if (numbersDiffer) *numbersDiffer = differ;
  return shape;
}

std::wstring CDataMacro::IdentityKeyAs(CDataMacro& reference) {
  const int32_t kind = reference.stParMacro_.lTypeObozn;
  // The key for another kind cannot equal a real one: a real key is either empty or ends in \x1f.
  if (stParMacro_.lTypeObozn != kind) return L"\x1e";
  return IdentityKeyUnder(kind, reference.IdentityShape(nullptr));
}

// Lets a caller work out the reference's shape once and then build keys for many records without
// going back to the reference.
std::wstring CDataMacro::IdentityKeyUnder(int32_t kind, int shape) {
  if (stParMacro_.lTypeObozn != kind) return L"\x1e";
  const ParamLibCommand& lib = Settings();
  const int32_t m = lib.lSostavControlOboznHov;
  const WeldFields b = WeldPart(stParMacro_);
  std::wstring key;
  // The mark after each field, empty ones included, keeps the borders: "A" and "BC" give a
  // different key from "AB" and "C".
  auto add = [&key](std::wstring_view text) {
    key += text;
    key += L'\x1f';
  };
  if (kind == 0) {
    // The empty key is the same for all records of kind 0, just as a reference without a standard
    // name matches each of them.
    if (shape == 1) return key;
    if (IsBit(m, 0)) add(FieldString(stParMacro_.unOb.stParGost.wsStandart));
    if (IsBit(m, 1)) add(b.wsTip);
    if (IsBit(m, 2)) add(b.wsSposob);
    // Depends on the reference's shape, not on this record's display flag, so that both keys have
    // the same fields in the same places.
    if (shape == 3) add(std::to_wstring(CSeamline::GetParamRazmHov(b.lTypeParam, typeIspH, typeParamHF)));
    std::wstring text;
    if (IsBit(m, 4)) {
      GetStringOsnRazmer(text, nullptr, lib.iTypeRazmTablHov, lib.wsSymbolRazd);
      add(text);
    }
    if (IsBit(m, 5)) {
      text.clear();
      GetStringDopRazmer(text);
      add(text);
    }
    if (IsBit(m, 6)) add(b.wsOverlap);
    if (IsBit(m, 7)) add(b.wsDepth);
    return key;
  }
  if (kind != 1) return key;
  if (IsBit(m, 16)) add(b.wsTip);
  if (IsBit(m, 9)) add(b.wsSposob);
  if (IsBit(m, 10)) {
    add(std::to_wstring(CSeamline::GetParamRazmHov(b.lTypeParam, typeIsKatetH, typeParamHF)));
    add(IsBit(stParMacro_.lParamAll, 7) ? L"1" : L"0");
    add(b.wsParam);
    add(std::to_wstring(CSeamline::GetParamRazmHov(b.lTypeParam, typeIsKatetH, typeParamHO)));
    add(b.wsParamObor);
    // Added only under shape 11. Under shape 10 the free texts may differ without making two seams
    // distinct.
    if (shape == 11) add(FieldString(stParMacro_.unOb.stParNoGost.wsText));
  }
  if (IsBit(m, 11)) {
    std::wstring dop;
    GetStringDopRazmer(dop);
    add(dop);
  }
  if (IsBit(m, 12)) add(b.wsOverlap);
  if (IsBit(m, 13)) add(b.wsDepth);
  return key;
}
