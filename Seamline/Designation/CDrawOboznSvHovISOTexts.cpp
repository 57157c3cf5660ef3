// The text block of an ISO designation: the symbols of up to four seams with the size texts
// in columns around them, the two notes, and the stacked reference lines of the leveled and
// displaced leader variants.
#include <cmath>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CBaseProcess.h"
#include "CDrawOboznSvHovISO.h"
#include "DrawISOSettings.h"
#include "HostTextWidth.h"
#include "ParamMacroObozn.h"
#include "SLDrawPrimitives.h"

using iso_settings::Lib;

namespace {

// Column widths below this count as an empty column.
constexpr double kZero = 1e-5;
constexpr wchar_t kInch[] = L"''";

// A null pointer becomes an empty string, because building std::wstring from null is undefined.
// The text builders below can then test for empty alone.
std::wstring Str(const wchar_t* text) { return text ? text : L""; }

bool IsAnyOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

vtapi::IDrawingObjectPtr Text(vtapi::IAnnotativeContainerPtr& ann, std::wstring text, double x, double y,
                              vtapi::vtAllocationEnum align, double width) {
  return AnnDrawingText(ann, text, x, y, align, width, 0, 1);
}

}  // namespace

// The three texts of one seam.
struct CDrawOboznSvHovISO::SeamTexts {
  // main stands left of the symbol, left and right stand after it. Any() tells DrawOsnovZnak that
  // the symbol must report at least the height of a text line.
  std::wstring main, left, right;
  bool Any() const { return !main.empty() || !left.empty() || !right.empty(); }
};

// The column layout of the block.
struct CDrawOboznSvHovISO::BlockLayout {
  double x1 = 0;        // symbol centre
  double dx = 0;        // symbol width
  double dop = 0;       // room of a tilted supplementary symbol
  double s = 0;         // room of the staggered-seam sign
  double mainWidth = 0;
  // Shared by the upper and the lower side, so that the right-hand texts of both begin at the same
  // x.
  double leftWidth = 0;
  // The two sides are measured apart, and the wider one decides where the reference line ends.
  double upRightWidth = 0, downRightWidth = 0;
  // The notes are centred on x1, so half of this width is needed on either side of the symbol.
  double noteWidth = 0;
  double LeftColumn() const { return x1 + dx / 2 + dop + Lib().z_t_x_ISO; }
};

double CDrawOboznSvHovISO::Width(const std::wstring& text) {
  if (text.empty()) return 0;
  // Measured in the leaders' text style of the drawer's document, else of the active one.
  vtapi::IDocument2DOperationsPtr document = docDrawISO_;
  return document ? document->GetTextWidth(text, vtapi::vtTSLeader2) : GetHostTextWidth(text);
}

// Collects the widest text of a column over several calls, so the target must start at 0. A null
// pointer means that the caller does not want a measurement.
void CDrawOboznSvHovISO::RaiseWidth(const std::wstring& text, double* pdLen) {
  if (!pdLen || text.empty()) return;
  *pdLen = std::max(*pdLen, Width(text));
}

std::wstring CDrawOboznSvHovISO::GetTextOsnZnak(int iSimUglHov) {
  switch (iSimUglHov) {
    case slISOSymbLenKatat: return L"z";
    case slISOSymbThickHov: return L"a";
    case slISOSymbDepthThickHov:
    case slISOSymbDepthLenHov: return L"s";
    case slISOSymbDiameterRelief: return L"P";
    default: return {};
  }
}

// Builds the size text: letter, size and inch marks. An empty size gives an empty text, without a
// lone letter, and leaves the column width alone.
std::wstring CDrawOboznSvHovISO::GetTextOsnRazmerHov(int iSimUglHov, const wchar_t* pwsTextOsnRazmer, bool bDuim,
                                                     double* dLenText) {
  std::wstring size = Str(pwsTextOsnRazmer);
  if (size.empty()) return {};
  if (bDuim) {
    // For the two combined kinds the size can hold a second value behind a letter, and the first
    // value needs its own inch mark. With slISOSymbDepthLenHov, 5z7 becomes 5''z7'' and, with the
    // letter in front, s5''z7''.
    const wchar_t mark = iSimUglHov == slISOSymbDepthLenHov ? L'z' : (iSimUglHov == slISOSymbDepthThickHov ? L'a' : 0);
    if (const size_t at = mark ? size.find(mark) : std::wstring::npos; at != std::wstring::npos)
      size.insert(at, kInch);
    // A size that ends in a letter has no second value, so no mark follows it: 5z becomes 5''z.
    if (size.back() != L'a' && size.back() != L'z') size += kInch;
  }
  std::wstring text = GetTextOsnZnak(iSimUglHov) + size;
  RaiseWidth(text, dLenText);
  return text;
}

// The separator code goes in only between two given parts, so a count or a length alone stands
// without it. The inch mark is added once, at the end: 3 and 50 give 3@+4~50''.
std::wstring CDrawOboznSvHovISO::GetTextRazmerHovLeft(const wchar_t* pwsKolElHov, const wchar_t* pwsLenHov, bool bDuim,
                                                      double* pdLenText) {
  const std::wstring count = Str(pwsKolElHov), length = Str(pwsLenHov);
  std::wstring text = count + (!count.empty() && !length.empty() ? L"@+4~" : L"") + length;
  if (bDuim && !text.empty()) text += kInch;
  RaiseWidth(text, pdLenText);
  return text;
}

// The pitch stands in brackets with the inch mark inside them, as in (100) or (4''). An empty
// pitch gives no brackets.
std::wstring CDrawOboznSvHovISO::GetTextRazmerHovRight(const wchar_t* pwsHagHov, bool bDuim, double* pdLenText) {
  const std::wstring pitch = Str(pwsHagHov);
  if (pitch.empty()) return {};
  std::wstring text = L"(" + pitch + (bDuim ? kInch : L"") + L")";
  RaiseWidth(text, pdLenText);
  return text;
}

// Joins the start letter, a symbol code and the end letter. The code is 1024 plus the arrow type,
// so type 2 between A and B gives A@+1026~B. A zero letter is left out, because a null character
// would otherwise end up inside the string.
std::wstring CDrawOboznSvHovISO::GetTextPointHov(const CTextOboznSvHovISO* pCTextISO, double* pdLenText) {
  if (!pCTextISO) return {};
  auto letter = [](wchar_t c) { return c ? std::wstring(1, c) : std::wstring(); };
  std::wstring text = fmt::format(L"{}@+{}~{}", letter(pCTextISO->m_wcPoitStart), 1024 + pCTextISO->m_iTypeStrelka,
                                  letter(pCTextISO->m_wcPoitEnd));
  RaiseWidth(text, pdLenText);
  return text;
}

// With bZnAngl the value gets the code and no inch mark, even when bDuim is set: 60 becomes
// 60@+1~.
std::wstring CDrawOboznSvHovISO::GetTextAnglWidth(const wchar_t* pwsAnglWidth, bool bZnAngl, bool bDuim) {
  std::wstring text = Str(pwsAnglWidth);
  if (text.empty()) return text;
  if (bZnAngl) return text + L"@+1~";
  return bDuim ? text + kInch : text;
}

// The sign comes from the global g_CSeamline; without it, or without bZnHeroh, the bare text is
// returned. An empty value gets no sign either.
std::wstring CDrawOboznSvHovISO::GetTextHeroh(const wchar_t* pwsHeroh, int iTypeZnHerh, bool bZnHeroh, bool bUp) {
  std::wstring text = Str(pwsHeroh);
  if (text.empty() || !bZnHeroh || !g_CSeamline) return text;
  return g_CSeamline->GetStrZnHerh(iTypeZnHerh, bUp, false) + text + L"@$";
}

// Puts two texts on separate lines. With bToStr a single text also gets the line break; otherwise
// the break appears only between two texts. The width is raised to that of the wider line, since
// the lines stand one below the other.
std::wstring CDrawOboznSvHovISO::GetHastTextISO(const wchar_t* pwsStrUp, const wchar_t* pwsStrDown,
                                                double* pdLenText, bool bToStr) {
  const std::wstring first = Str(pwsStrUp), second = Str(pwsStrDown);
  const bool either = !first.empty() || !second.empty();
  const bool both = !first.empty() && !second.empty();
  RaiseWidth(first, pdLenText);
  RaiseWidth(second, pdLenText);
  return first + ((bToStr ? either : both) ? L"\n" : L"") + second;
}

// Gives one symbol width for the whole block, because the text columns of all four seams start
// from it. The widest symbol decides: 1.5d, d or 0.5d.
double CDrawOboznSvHovISO::GetDXZnak(const CTextOboznSvHovISO* pCTextISO) const {
  if (!pCTextISO) return dyZnak_;
  const CTextOboznSvHovISO& m = *pCTextISO;
  const int up1 = m.m_CParamHov1Up.m_iOsnZnak, up2 = m.m_CParamHov2Up.m_iOsnZnak;
  const int dn1 = m.m_CParamHov1Down.m_iOsnZnak, dn2 = m.m_CParamHov2Down.m_iOsnZnak;
  if (IsAnyOf(m.m_iDopZnakIdentifLine, {slISORollerHov, slISODividerIdentifLine}) ||
      IsAnyOf(up1, {slISORollerHov, slISONaplSurfHov}) || IsAnyOf(up2, {slISORollerHov, slISONaplSurfHov}) ||
      IsAnyOf(dn1, {slISORollerHov, slISONaplSurfHovImageDown}) ||
      IsAnyOf(dn2, {slISORollerHov, slISONaplSurfHovImageDown}))
    return 1.5 * dyZnak_;
  // The lists include 0, so a seam without a symbol does not widen the block. The narrow width
  // applies only if all four seams and the identification line allow it.
  const std::initializer_list<int> narrowUp = {0, slISOButtNoEdgHov, slISOFaceHov};
  const std::initializer_list<int> narrowDown = {0, slISOButtNoEdgHov, slISOFaceHovImageDown};
  if (IsAnyOf(up1, narrowUp) && IsAnyOf(up2, narrowUp) && IsAnyOf(dn1, narrowDown) && IsAnyOf(dn2, narrowDown) &&
      m.m_iDopZnakIdentifLine == 0)
    return 0.5 * dyZnak_;
  return dyZnak_;
}

// Reserves room on the right for a supplementary symbol that lies tilted on a fillet. Only the
// outer seam of a side counts, as it carries that symbol. For d = 10 the room is 5 * 0.707, about
// 3.5.
double CDrawOboznSvHovISO::GetDXDopOtstup(const CTextOboznSvHovISO* pCTextISO) const {
  if (!pCTextISO) return 0;
  const CTextOboznSvHovISO& m = *pCTextISO;
  auto outer = [](const CParamOboznSvHovISO& first, const CParamOboznSvHovISO& second) {
    return second.IsSymbol() ? second.m_iOsnZnak : first.m_iOsnZnak;
  };
  const bool up = m.m_iDopZnakUp > 37 && outer(m.m_CParamHov1Up, m.m_CParamHov2Up) == slISOAngleHov;
  const bool down = m.m_iDopZnakDown > 37 && outer(m.m_CParamHov1Down, m.m_CParamHov2Down) == slISOAngleHovImageDown;
  return up || down ? 0.5 * dyZnak_ * kCos45 : 0;
}

// One staggered seam is enough to open the sign's column for the whole block. Its width d fits
// both halves drawn by DrawZnakUglHov, which reach 0.5d to the right above and 0.5d to the left
// below.
double CDrawOboznSvHovISO::GetDXZnakUgl(const CTextOboznSvHovISO* pCTextISO) const {
  if (!pCTextISO) return 0;
  const CTextOboznSvHovISO& m = *pCTextISO;
  const bool staggered = m.m_CParamHov1Up.m_bUglHov || m.m_CParamHov2Up.m_bUglHov || m.m_CParamHov1Down.m_bUglHov ||
                         m.m_CParamHov2Down.m_bUglHov;
  return staggered ? dyZnak_ : 0;
}

// Writes the three texts of a seam in the shared columns. They are placed in the block's own
// coordinates, so the shift of a displaced line has to come in through dx.
void CDrawOboznSvHovISO::BlockSeamTexts(vtapi::IAnnotativeContainerPtr& ann, const BlockLayout& layout,
                                        const SeamTexts& texts, double y, bool bUp, double dx) {
  Text(ann, texts.main, dx, y, vtapi::vtAlLeft, layout.x1 - layout.dx / 2 - Lib().z_t_x_ISO);
  const double xLeft = dx + layout.LeftColumn();
  Text(ann, texts.left, xLeft, y, vtapi::vtAlLeft, layout.leftWidth);
  Text(ann, texts.right, xLeft + layout.leftWidth + layout.s, y, vtapi::vtAlLeft,
       bUp ? layout.upRightWidth : layout.downRightWidth);
}

// Draws a seam's symbol with the items tied to it and returns the symbol's height, measured from
// y. The system is pushed to the symbol centre, so the x values inside are relative to layout.x1 +
// dx.
double CDrawOboznSvHovISO::BlockSymbol(vtapi::IMacroObjectPtr& block, vtapi::IAnnotativeContainerPtr& ann,
                                       const BlockLayout& layout, const CParamOboznSvHovISO& seam, int iDop,
                                       bool bDown, double y, double dx, const SeamTexts& texts,
                                       const std::wstring& wsAngle, const std::wstring& wsInnerHeroh) {
  PushSystem(layout.x1 + dx, y, 0);
  // A size set into the symbol is drawn there; CreateTextZnakISO leaves the main text empty for
  // the same flag, so it does not appear twice.
  const std::wstring inner = seam.m_bSetRazmOsnZnak ? seam.m_sOsnRazmer : std::wstring();
  const double height = DrawOsnovZnak(block, ann, seam.m_iOsnZnak, iDop, bDown, texts.Any(), inner, wsAngle);
  if (seam.m_bUglHov)
    DrawZnakUglHov(ann, layout.dx / 2 + layout.dop + Lib().z_t_x_ISO + layout.leftWidth + layout.s / 2, bDown);
  // The roughness goes beyond the far end of the symbol. Below the line it is lowered by a text
  // height and a step more, because texts are placed by their lower edge.
  if (!wsInnerHeroh.empty())
    Text(ann, wsInnerHeroh, 0, bDown ? -(dHeightFont_ + height + dStepStr_) : height, vtapi::vtAlCentre, 0);
  PopSystem();
  return height;
}

// Draws a symbol without texts, in its upward form. With y = -0.5 * d a figure of height d comes
// to lie centred on the reference line.
double CDrawOboznSvHovISO::SymbolAt(vtapi::IMacroObjectPtr& block, vtapi::IAnnotativeContainerPtr& ann, double x,
                                    double y, int symbol) {
  PushSystem(x, y, 0);
  const double height = DrawOsnovZnak(block, ann, symbol, 0, false, false, {}, {});
  PopSystem();
  return height;
}

// Builds the block with the main reference line at y = 0: first texts and widths, then the
// horizontal layout, the seam-1 symbols, the stacked lines, the seam-2 parts and the notes. It
// also sets xEnd_, xcZ_ and the shelf members, which the flag, the tail and the dashed line use.
// The shelf values are assigned only for stacked lines, so they must hold their no-line values on
// entry.
vtapi::IMacroObjectPtr CDrawOboznSvHovISO::CreateTextZnakISO(CTextOboznSvHovISO* pCTextISO) {
  vtapi::IMacroObjectPtr block = pCTextISO ? CreateMacroToMacro(macroObj_) : nullptr;
  vtapi::IAnnotativeContainerPtr ann = block;
  if (!ann) {
    // A macro that cannot serve as an annotative container is deleted again, so no empty object
    // stays in the drawing.
    if (vtapi::IDrawingObjectPtr object = block) object->Delete();
    return nullptr;
  }
  const CTextOboznSvHovISO& m = *pCTextISO;
  const ParamLibCommand& lib = Lib();
  const double d = dyZnak_, z = lib.z_t_x_ISO;
  const bool duim = m.m_bDuim;
  // The order matters: index + 1 is the second seam of the same side, and indices below kDown1 are
  // above the line.
  const CParamOboznSvHovISO* seams[4] = {&m.m_CParamHov1Up, &m.m_CParamHov2Up, &m.m_CParamHov1Down,
                                         &m.m_CParamHov2Down};
  enum { kUp1, kUp2, kDown1, kDown2 };

  // Texts and column widths.
  BlockLayout layout;
  SeamTexts texts[4];
  for (int i = 0; i < 4; ++i) {
    const CParamOboznSvHovISO& seam = *seams[i];
    // A second seam without a symbol contributes no texts and no widths. First seams are kept,
    // since their texts can stand without a symbol of their own.
    if ((i == kUp2 || i == kDown2) && !seam.IsSymbol()) continue;
    if (!seam.m_bSetRazmOsnZnak)
      texts[i].main = GetTextOsnRazmerHov(seam.m_iSymbolUglHov, seam.m_sOsnRazmer.c_str(), duim, &layout.mainWidth);
    texts[i].left = GetTextRazmerHovLeft(seam.m_sNElemHov.c_str(), seam.m_sDlinaHov.c_str(), duim, &layout.leftWidth);
    texts[i].right = GetTextRazmerHovRight(seam.m_sHagElemHov.c_str(), duim,
                                           i < kDown1 ? &layout.upRightWidth : &layout.downRightWidth);
  }
  const int ident = m.m_iDopZnakIdentifLine;
  const bool divider = ident == slISODividerIdentifLine;
  const bool identSymbol = ident != slISONoSymbol && !divider;
  if (m.m_bPointHov) {
    // The point mark goes to the upper side if that has a symbol or the line itself carries one,
    // otherwise to the lower side, and nowhere if neither fits.
    const int side = m.m_CParamHov1Up.IsSymbol() || identSymbol ? kUp1 : (m.m_CParamHov1Down.IsSymbol() ? kDown1 : -1);
    if (side >= 0) {
      const bool second = seams[side + 1]->IsSymbol() && (lib.lParCom4 & 0x20) == 0;
      std::wstring& pitch = texts[side + (second ? 1 : 0)].right;
      // The mark is appended to the pitch, for example (100) A@+1026~B. It is built with a null
      // width because the column has to hold the joined text, which is measured on the next line.
      pitch += (pitch.empty() ? L"" : L" ") + GetTextPointHov(pCTextISO, nullptr);
      RaiseWidth(pitch, side == kUp1 ? &layout.upRightWidth : &layout.downRightWidth);
    }
  }
  const std::wstring angleUp = GetTextAnglWidth(m.m_sAngl_widthUp.c_str(), m.m_bAngl_widthUp, duim);
  const std::wstring angleDown = GetTextAnglWidth(m.m_sAngl_widthDown.c_str(), m.m_bAngl_widthDown, duim);
  const std::wstring herohUp = GetTextHeroh(m.m_sHerohUp.c_str(), m.m_iTypeZnHerohUp, m.m_bZnHerohUp, true);
  const std::wstring herohDown = GetTextHeroh(m.m_sHerohDown.c_str(), m.m_iTypeZnHerohDown, m.m_bZnHerohDown, false);
  // A side's angle set for its symbol goes into seam 2 when it has a symbol, else into seam 1.
  auto angleSeam = [&](bool set, bool flag2, int first) {
    if (!set) return -1;
    if (seams[first + 1]->IsSymbol()) return first + 1;
    return flag2 ? -1 : first;
  };
  const int angleSeamUp = angleSeam(m.m_bSetAngl_widthUp, m.m_bSvHov2Up, kUp1);
  const int angleSeamDown = angleSeam(m.m_bSetAngl_widthDown, m.m_bSvHov2Down, kDown1);
  // Above, the roughness is the first line of the note; below, the angle: it stands next to the line.
  const std::wstring noteUp = m.m_bSetAngl_widthUp
                                  ? std::wstring()
                                  : GetHastTextISO(herohUp.c_str(), angleUp.c_str(), &layout.noteWidth, false);
  const std::wstring noteDown = m.m_bSetAngl_widthDown
                                    ? std::wstring()
                                    : GetHastTextISO(angleDown.c_str(), herohDown.c_str(), &layout.noteWidth, false);
  // Returns the angle only for the seam chosen above. hero is written only when there is an angle,
  // so callers must clear it before each call or the text of the previous seam would be drawn
  // again.
  auto symbolAngle = [&](int seam, std::wstring& hero) {
    const bool up = seam < kDown1;
    if (seam != (up ? angleSeamUp : angleSeamDown)) return std::wstring();
    const std::wstring& angle = up ? angleUp : angleDown;
    if (!angle.empty()) hero = up ? herohUp : herohDown;
    return angle;
  };

  // Horizontal layout.
  layout.dx = GetDXZnak(pCTextISO);
  layout.dop = GetDXDopOtstup(pCTextISO);
  layout.s = GetDXZnakUgl(pCTextISO);
  const double halfNote = layout.noteWidth / 2;
  double mainPart = layout.mainWidth;
  // Without a main text, a quarter of d keeps a piece of line visible before the symbol, unless
  // the note already reaches that far. With d = dx = 10, a gap of 1 and no note, x1 becomes 2.5 +
  // 5 + 1 = 8.5; with a note 20 wide it becomes 10.
  if (mainPart < kZero) mainPart = halfNote - layout.dx / 2 < 0.25 * d ? 0.25 * d : 0;
  layout.x1 = std::max(mainPart + layout.dx / 2 + z, halfNote);
  const double columns = std::max(layout.upRightWidth, layout.downRightWidth) + layout.leftWidth + layout.s;
  // The right side follows the same rule. In the example without notes and columns r is 2.5, so
  // xEnd_ is 8.5 + 5 + 2.5 = 16.
  const double r = columns > kZero ? z + columns : (0.25 * d > halfNote - layout.dx / 2 - layout.dop ? 0.25 * d : 0);
  xEnd_ = layout.x1 + std::max(layout.dx / 2 + layout.dop + r, halfNote);
  // xcZ_ is kept multiplied by the view scale, while xEnd_ stays unscaled.
  xcZ_ = layout.x1 * dScaleView_;

  // Seam-1 symbols and the heights they take above (U) and below (D) the line.
  const bool stacked = m.m_iLineNoteOption == slISOLineNoteLeveled || m.m_iLineNoteOption == slISOLineNoteDisplaced;
  // A dashed identification line or the divider takes p_l_y_ISO next to the reference line, and
  // the symbols have to start beyond it.
  const double baseUp = m.m_iIdentifLine == slISOIdentifLineUp || divider ? lib.p_l_y_ISO : 0;
  const double baseDown = m.m_iIdentifLine == slISOIdentifLineDown || divider ? lib.p_l_y_ISO : 0;
  const double yTextUp1 = baseUp + lib.p_t_y_ISO;
  double yTextDown1 = 0, up = 0, down = 0;
  if (divider) SymbolAt(block, ann, layout.x1, -0.5 * d, ident);
  std::wstring hero;
  // The supplementary symbol of a side belongs to its outer seam: seam 1 carries it only when
  // seam 2 of that side has no symbol.
  auto innerDop = [](const CParamOboznSvHovISO& second, int dop) { return second.IsSymbol() ? 0 : dop; };
  // A symbol on the identification line replaces both seam-1 symbols. It is centred on the line,
  // so each side needs half of d, or the text height if that is more: with d = 10, a font of 5 and
  // gaps of 1, that is 7 with texts and 6 without.
  if (identSymbol) {
    SymbolAt(block, ann, layout.x1, -0.5 * d, ident);
    yTextDown1 = -(lib.p_t_y_ISO + dHeightFont_);
    auto side = [&](bool any) {
      return (any ? std::max(dHeightFont_ + lib.p_t_y_ISO, 0.5 * d) : 0.5 * d) + lib.z_z_y_ISO;
    };
    up = baseUp + side(texts[kUp1].Any());
    down = baseDown + side(texts[kDown1].Any());
  } else {
    if (m.m_CParamHov1Up.IsSymbol()) {
      hero.clear();
      const std::wstring angle = symbolAngle(kUp1, hero);
      const int dop = innerDop(m.m_CParamHov2Up, m.m_iDopZnakUp);
      up = baseUp + BlockSymbol(block, ann, layout, m.m_CParamHov1Up, dop, false, baseUp, 0,
                                texts[kUp1], angle, hero) + lib.z_z_y_ISO;
    } else {
      // Stacked variants keep a distance of d even without a symbol, so that the next reference
      // line does not fall on this one.
      up = baseUp + (stacked ? d : 0);
    }
    if (m.m_CParamHov1Down.IsSymbol()) {
      hero.clear();
      const std::wstring angle = symbolAngle(kDown1, hero);
      const int dop = innerDop(m.m_CParamHov2Down, m.m_iDopZnakDown);
      const double height = BlockSymbol(block, ann, layout, m.m_CParamHov1Down, dop, true, -baseDown, 0,
                                        texts[kDown1], angle, hero);
      // The lower texts stand level with the far end of the symbol. BlockSymbol has raised the
      // height to at least a text line plus gap when there are texts, so they do not touch the
      // line.
      yTextDown1 = -(baseDown + height);
      down = baseDown + height + lib.z_z_y_ISO;
    } else {
      // Texts without a symbol stand under the line, as those beside an identification-line
      // symbol, and the lower side makes room for them.
      yTextDown1 = -(baseDown + lib.p_t_y_ISO + dHeightFont_);
      down = baseDown + (texts[kDown1].Any() ? lib.p_t_y_ISO + dHeightFont_ + lib.z_z_y_ISO : (stacked ? d : 0));
    }
  }

  // Stacked reference lines.
  double yUp2 = up, yDown2 = down;
  double shift1 = 0, shiftUp2 = 0, shiftDown2 = 0, shiftNoteUp = 0, shiftNoteDown = 0;
  if (stacked) {
    const double down1 = down;
    if (m.m_CParamHov2Up.IsSymbol()) {
      yShelfUp_ = up + (m.m_iIdentifLineUp == slISOIdentifLineDown ? lib.p_l_y_ISO : 0);
      // An identification line on either side of the upper line costs the same room: below, it
      // lifts the line itself; above, it lifts the symbol off the line.
      if (m.m_iIdentifLineUp > 0) yUp2 += lib.p_l_y_ISO;
    }
    if (m.m_CParamHov2Down.IsSymbol()) {
      // With a lower line the shelf values are counted from that line, so the others move up by
      // its distance. For up = 12 and down = 11 the main line gets 11 and the upper one 23. The
      // objects are still drawn around the main line and are moved only at the end.
      yShelf_ = down1;
      yShelfDown_ = 0;
      if (yShelfUp_ > -1) yShelfUp_ += down1;
      if (m.m_iIdentifLineDown > 0) yDown2 += lib.p_l_y_ISO;
      if (m.m_iIdentifLineDown == slISOIdentifLineUp) {
        yShelf_ += lib.p_l_y_ISO;
        if (yShelfUp_ > -1) yShelfUp_ += lib.p_l_y_ISO;
      }
    }
    if (m.m_iLineNoteOption == slISOLineNoteDisplaced) {
      // Each line is displaced sideways by as much as its height, so the starts of the lines lie
      // on a 45-degree slant.
      xShelf_ = yShelf_;
      xShelfUp_ = yShelfUp_;
      xShelfDown_ = yShelfDown_;
      const bool upper = yShelfUp_ > -1, lower = yShelfDown_ > -1;
      // An upper line makes the main line longer by 0.8 of the font height, and the main line's
      // contents move along by the same amount.
      const double dxShelfDop = upper ? 0.8 * dHeightFont_ : 0;
      xEnd_ += dxShelfDop;
      const double sign = IsMirroredShelf() ? -1 : 1;
      if (upper || yShelf_ > 0) {
        shift1 = sign * (xShelf_ + dxShelfDop);
        // This moves what is in the block so far, the symbols drawn on the main line. Anything
        // added later must bring its shift with it, so drawing the seam-1 texts before this step
        // would shift them twice.
        vtapi::IDocument2DOperationsPtr(docDrawISO_)->MoveObjects(vtapi::IDrawingContainerPtr(block)->GetObjects(),
                                                                  shift1, 0);
      }
      shiftUp2 = sign * xShelfUp_;
      shiftDown2 = sign * xShelfDown_;
      // The notes follow the outermost line of their side. The lowest line starts at x = 0, so the
      // note below needs no shift when there is one.
      shiftNoteUp = upper ? shiftUp2 : shift1;
      shiftNoteDown = lower ? 0 : shift1;
    } else {
      shiftNoteUp = shiftNoteDown = 0;
    }
  }

  // Seam-1 texts, seam-2 symbols and texts.
  BlockSeamTexts(ann, layout, texts[kUp1], yTextUp1, true, shift1);
  BlockSeamTexts(ann, layout, texts[kDown1], yTextDown1, false, shift1);
  double yTextUp2 = 0, yTextDown2 = 0;
  if (m.m_CParamHov2Up.IsSymbol()) {
    hero.clear();
    const std::wstring angle = symbolAngle(kUp2, hero);
    const double height = BlockSymbol(block, ann, layout, m.m_CParamHov2Up, m.m_iDopZnakUp, false, yUp2, shiftUp2,
                                      texts[kUp2], angle, hero);
    yTextUp2 = yUp2 + lib.p_t_y_ISO;
    // From here on up is the outer end of the second seam, and the supplementary symbol and the
    // note are stacked on it.
    up = yUp2 + height + lib.z_z_y_ISO;
  }
  if (m.m_CParamHov2Down.IsSymbol()) {
    hero.clear();
    const std::wstring angle = symbolAngle(kDown2, hero);
    const double height = BlockSymbol(block, ann, layout, m.m_CParamHov2Down, m.m_iDopZnakDown, true, -yDown2,
                                      shiftDown2, texts[kDown2], angle, hero);
    yTextDown2 = -(yDown2 + height);
    down = yDown2 + height + lib.z_z_y_ISO;
  }
  if (m.m_CParamHov2Up.IsSymbol()) BlockSeamTexts(ann, layout, texts[kUp2], yTextUp2, true, shiftUp2);
  if (m.m_CParamHov2Down.IsSymbol()) BlockSeamTexts(ann, layout, texts[kDown2], yTextDown2, false, shiftDown2);

  // Supplementary symbols not carried by a fillet, then the notes.
  auto outer = [&](int first) {
    if (seams[first + 1]->IsSymbol()) return seams[first + 1]->m_iOsnZnak;
    return identSymbol ? 0 : seams[first]->m_iOsnZnak;
  };
  double raiseUp = 0, lowerDown = 0;
  // A fillet has already drawn its supplementary symbol on its slope through DrawOsnovZnak;
  // drawing it here as well would double it. For other symbols it goes on the far end, and the
  // height returned moves the note further out.
  if (m.m_iDopZnakUp != 0 && outer(kUp1) != slISOAngleHov) {
    PushSystem(layout.x1 + shiftNoteUp, up, 0);
    raiseUp = DrawDopZnak(ann, m.m_iDopZnakUp, false);
    PopSystem();
  }
  if (m.m_iDopZnakDown != 0 && outer(kDown1) != slISOAngleHovImageDown) {
    PushSystem(layout.x1 + shiftNoteDown, -down, 0);
    lowerDown = DrawDopZnak(ann, m.m_iDopZnakDown, true) + lib.z_z_y_ISO;
    PopSystem();
  }
  const bool twoLines = noteUp.find(L'\n') != std::wstring::npos;
  // The text is placed by its first line, so a note of two lines is raised by one line to keep the
  // second clear of the symbol: 5 + 2 = 7 for a font of 5 and a step of 2. Below the line the
  // second line runs away from the symbol and needs no such shift.
  const double yNoteUp = up + lib.p_t_y_ISO + raiseUp + (twoLines ? dHeightFont_ + dStepStr_ : 0);
  const bool markUp = !twoLines && noteUp.find(L"@+171~") != std::wstring::npos;
  const double yNoteDown = -(down + lib.p_t_y_ISO + dHeightFont_ + lowerDown) - (markUp ? xyDZ_ : 0);
  Text(ann, noteUp, layout.x1 + shiftNoteUp, yNoteUp, vtapi::vtAlCentre, layout.noteWidth);
  Text(ann, noteDown, layout.x1 + shiftNoteDown, yNoteDown, vtapi::vtAlCentre, layout.noteWidth);

  vtapi::IDrawingObjectPtr(block)->Update();
  // The shelf values already count from the lower line, so the block has to follow by yShelf_ or
  // the symbols would not meet their reference lines.
  if (yShelf_ > 0)  // the lower line comes to y = 0
    vtapi::IDocument2DOperationsPtr(docDrawISO_)->MoveObjects({vtapi::IDrawingObjectPtr(block)}, 0, yShelf_);
  return block;
}
