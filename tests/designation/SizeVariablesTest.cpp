// The size variables of a seam type, the copy of a text model, and the library services the
// text models call.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "BoundedTextCopy.h"
#include "DesignationFixture.h"

namespace seamline::test {
namespace {

// Checks how the variable list of a joint type, such as "k;k1", becomes a table of name and value
// pairs, and how a text model uses, rebuilds and copies that table. Semicolons part the face, back
// and additional lists, commas part the sizes within a list, and the hex digits of lParam tell
// which kind of size each list holds. The parser writes into the ParamTip it is given and reports
// bad lists through host messages, so the tests read both. Later tests change the library settings
// and then call the model or the library services that depend on them.
const std::wstring kParseError = L"Error CTextOboznSvHov::InitImePerAndIdenticalRazmer()";

using Entry = wchar_t[2][10];
// Element 0 of an entry is the variable name, element 1 its value. Turning both into std::wstring
// makes the checks compare characters; the raw arrays would decay to pointers and compare
// addresses.
std::pair<std::wstring, std::wstring> Pair(const Entry& entry) { return {entry[0], entry[1]}; }
using P = std::pair<std::wstring, std::wstring>;

// In lParam the lowest hex digit holds the face kind, the next the back kind and the third the
// additional kind. The differF argument presets the flag for unequal face legs, which the parser
// reads as well as sets.
ParamTip Tip(const wchar_t* perem, int32_t lParam, bool differF = false) {
  ParamTip tip;
  wcscpy_sSL(tip.perem, std::size(tip.perem), perem);
  tip.lParam = lParam;
  tip.bDifferKF = differF;
  return tip;
}

class SizeVariablesTest : public DesignationTest {};

TEST_F(SizeVariablesTest, VariableListsOfTheFaceSide) {
  // The blank after the comma is dropped. Two different leg names are joined into one entry,
  // "k/k1", whose value "/" is two empty halves, and this sets bDifferKF. The second entry is then
  // free for gk.
  ParamTip pair = Tip(L"k, k1", 2);
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(pair);
  EXPECT_TRUE(pair.bDifferKF);
  EXPECT_EQ(Pair(pair.stPTV.parF1), P(L"k/k1", L"/"));
  EXPECT_EQ(Pair(pair.stPTV.parF2), P(L"gk", L"1"));
  EXPECT_EQ(pair.lTypeF, 2);

  // Bit 0x8 beside the kind marks the face as dished, which turns the gk value from 1 into -1.
  ParamTip dished = Tip(L"k,k1", 2 | 0x8);
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(dished);
  EXPECT_TRUE(dished.bMeniscDishedF);
  EXPECT_EQ(Pair(dished.stPTV.parF2), P(L"gk", L"-1"));

  // Equal names collapse into a single k and leave the flag unset.
  ParamTip same = Tip(L"k,k", 2);
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(same);
  EXPECT_FALSE(same.bDifferKF);
  EXPECT_EQ(Pair(same.stPTV.parF1), P(L"k", L""));
  EXPECT_EQ(Pair(same.stPTV.parF2), P(L"gk", L"1"));

  // A number in place of a name becomes the value of a constant variable, kc here. Two unequal
  // numbers do not set the flag by themselves: unless it is set beforehand, 7 is dropped, and with
  // it both are kept as "5/7".
  ParamTip fixed = Tip(L"5,7", 2);
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(fixed);
  EXPECT_FALSE(fixed.bDifferKF);
  EXPECT_EQ(Pair(fixed.stPTV.parF1), P(L"kc", L"5"));
  EXPECT_EQ(Pair(fixed.stPTV.parF2), P(L"gk", L"1"));
  ParamTip forced = Tip(L"5,7", 2, true);
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(forced);
  EXPECT_EQ(Pair(forced.stPTV.parF1), P(L"kc/kc", L"5/7"));
  EXPECT_EQ(Pair(forced.stPTV.parF2), P(L"gk", L"1"));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SizeVariablesTest, BackAndAdditionalLists) {
  // The face kind is 1 but the face list is empty, so the parser fills in the name x and sends one
  // warning. The back list is still read as usual.
  ParamTip back = Tip(L";s1", 0x11);
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(back);
  EXPECT_EQ(Pair(back.stPTV.parF1), P(L"x", L""));
  EXPECT_EQ(Pair(back.stPTV.parO1), P(L"s1", L""));
  EXPECT_EQ(Pair(back.stPTV.parO2), P(L"", L"0"));
  EXPECT_EQ(Pair(back.stPTV.parFD1), P(L"", L""));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0], fmt::format(fmt::runtime(Text(31881)), Text(31882)));
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);

  // With the back list left empty, the third and fourth sizes of the face list fill the back
  // entries. The additional list starts with a number, so 3 is stored under the constant name dc2.
  ParamTip all = Tip(L"e,g,e1,g1;;3,h2", 0x321);  // face kind 1, back kind 2, additional kind 3
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(all);
  EXPECT_EQ(Pair(all.stPTV.parF1), P(L"e", L""));
  EXPECT_EQ(Pair(all.stPTV.parF2), P(L"g", L"0"));
  EXPECT_EQ(Pair(all.stPTV.parO1), P(L"e1", L""));
  EXPECT_EQ(Pair(all.stPTV.parO2), P(L"g1", L"0"));
  EXPECT_EQ(Pair(all.stPTV.parFD1), P(L"dc2", L"3"));
  EXPECT_EQ(Pair(all.stPTV.parFD2), P(L"h2", L"0"));

  ParamTip legs = Tip(L"k;k1,k2", 0x22);  // back legs that differ
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(legs);
  EXPECT_TRUE(legs.bDifferKO);
  EXPECT_EQ(Pair(legs.stPTV.parO1), P(L"k1/k2", L"/"));
  EXPECT_EQ(Pair(legs.stPTV.parO2), P(L"gk1", L"1"));
  ParamTip fixedBack = Tip(L"k;k1,4", 0x02);  // the back takes the face kind: a fixed second leg
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(fixedBack);
  EXPECT_TRUE(fixedBack.bDifferKO);
  // Only the second half is a number, so the value keeps an empty first half: "/4" lines up with
  // "k1/kc1".
  EXPECT_EQ(Pair(fixedBack.stPTV.parO1), P(L"k1/kc1", L"/4"));
  EXPECT_EQ(Pair(fixedBack.stPTV.parO2), P(L"gk1", L"1"));
  // The name has 11 characters, while a table field holds 9 and the terminator.
  ParamTip tooLong = Tip(L"k12345678/9", 2);  // does not fit its field: stays empty
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(tooLong);
  EXPECT_EQ(Pair(tooLong.stPTV.parF1), P(L"", L""));
}

TEST_F(SizeVariablesTest, MalformedListsLeaveTheTableUnchanged) {
  // In order: three semicolons, five commas in the face list, three commas in the back list, three
  // commas in the additional list. Each must be refused as a whole.
  for (const wchar_t* perem : {L"a;b;c;d", L"a,b,c,d,e,f", L"a;b,c,d,e", L";;a,b,c,d"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(perem)));
    host().ClearMessages();
    ParamTip tip = Tip(perem, 0x102);
    // A value set beforehand shows that a refused list writes nothing; an empty field would not
    // tell "untouched" from "cleared".
    wcscpy_sSL(tip.stPTV.parF1[0], 10, L"old");
    CTextOboznSvHov::InitImePerAndIdenticalRazmer(tip);
    EXPECT_EQ(Pair(tip.stPTV.parF1), P(L"old", L""));
    EXPECT_EQ(tip.lTypeF, 2);  // the size kinds are decoded all the same
    EXPECT_EQ(tip.lTypeFD, 1);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], kParseError);
    EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
  }
  ParamTip five = Tip(L"a,b,c,d,e", 0x102);  // four commas are allowed in the face list
  CTextOboznSvHov::InitImePerAndIdenticalRazmer(five);
  // The fourth size of the face list lands in the second back entry, as it does in a list of four.
  EXPECT_EQ(Pair(five.stPTV.parO2), P(L"d", L"0"));
}

TEST_F(SizeVariablesTest, ConstantVariablesAndSizeTexts) {
  CTextOboznSvHov model;
  const struct {
    const wchar_t* name;
    bool unlinked;
    bool linked;
  } cases[] = {
      {L"kc1", true, true}, {L"gk", false, false}, {L"k", false, true},  {L"e", false, true},
      {L"", false, false},  {L"kc/kc", true, true}, {L"k/k1", false, true}, {L"gk/gk1", false, false},
      {L"gk/k", false, true}, {L"kc/k", false, true}, {L"kc/", false, true},
  };
  // Without a link a name passes only if both halves are constants: "kc/kc" does, "kc/k" and "kc/"
  // do not. With a link one half that is neither empty nor a gk name is enough, so "gk/k" and
  // "kc/" pass while "gk/gk1" fails.
  for (const auto& c : cases) {
    model.m_iTypeSvz = 0;
    EXPECT_EQ(model.IsSizeConstParam(c.name), c.unlinked) << testing::PrintToString(std::wstring(c.name));
    model.m_iTypeSvz = 1;
    EXPECT_EQ(model.IsSizeConstParam(c.name), c.linked) << testing::PrintToString(std::wstring(c.name));
  }
  // The first argument is the size kind, the second the place of the size. Place 0 adds no digit,
  // 1 adds "1" and 7 adds "2"; kind 4 has a fixed name without a digit, and kind 5 gives an empty
  // one.
  EXPECT_EQ(CTextOboznSvHov::GetNameSizeConstParam(2, 0), L"kc");
  EXPECT_EQ(CTextOboznSvHov::GetNameSizeConstParam(1, 1), L"ec1");
  EXPECT_EQ(CTextOboznSvHov::GetNameSizeConstParam(3, 7), L"dc2");
  EXPECT_EQ(CTextOboznSvHov::GetNameSizeConstParam(4, 1), L"ec Кш");
  EXPECT_EQ(CTextOboznSvHov::GetNameSizeConstParam(5, 0), L"");

  // The text is split at the slash, and a half that is missing or empty leaves its buffer alone.
  // So "7" keeps the old 8, and "/9" keeps the old 7.
  wchar_t first[10] = L"x";
  wchar_t second[10] = L"y";
  CTextOboznSvHov::SetParamTipVariable(L"6/8", first, second);
  EXPECT_EQ(std::wstring(first) + L"|" + second, L"6|8");
  CTextOboznSvHov::SetParamTipVariable(L"7", first, second);
  EXPECT_EQ(std::wstring(first) + L"|" + second, L"7|8");
  CTextOboznSvHov::SetParamTipVariable(L"/9", first, second);
  EXPECT_EQ(std::wstring(first) + L"|" + second, L"7|9");

  // While the table has no back value, the size comes from m_sParamObor. Once parO1 holds 6.5,
  // that value wins over the 6; the second argument asks for the second entry.
  model.m_sParamObor = L"6";
  EXPECT_EQ(model.GetStrParamRazmer(typeParamHO, false), L"6");
  wcscpy_sSL(model.stPTV_.parO1[1], 10, L"6.5");
  wcscpy_sSL(model.stPTV_.parO2[1], 10, L"-1");
  EXPECT_EQ(model.GetStrParamRazmer(typeParamHO, false), L"6.5");
  EXPECT_EQ(model.GetStrParamRazmer(typeParamHO, true), L"-1");
  EXPECT_EQ(model.GetStrParamRazmer(typeParamHR, false), L"");

  // With the last argument true a suffix is added to the text: the given name after a hyphen, or
  // message 30831 when the name is null. With false the name is ignored.
  EXPECT_EQ(CTextOboznSvHov::GetStrCommMeniscParam(2, L"gk", true), Text(31889) + L"-gk");
  EXPECT_EQ(CTextOboznSvHov::GetStrCommMeniscParam(2, nullptr, true), Text(31889) + Text(30831));
  EXPECT_EQ(CTextOboznSvHov::GetStrCommMeniscParam(0, L"gk", false), Text(31889));
  EXPECT_TRUE(CTextOboznSvHov::IsSizeParam(L"5"));
  EXPECT_FALSE(CTextOboznSvHov::IsSizeParam(L"k"));
}

TEST_F(SizeVariablesTest, IntermittentSeamTest) {
  CTextOboznSvHov model = Model(L"ГОСТ 5264-80", L"Т1", 2, L"");
  EXPECT_FALSE(model.IsLenSvHovObozn(false, true, false));
  EXPECT_TRUE(model.IsLenSvHovObozn(false, false, true));  // a leg may be left out
  model.m_sParam = L"5";
  EXPECT_FALSE(model.IsLenSvHovObozn(true, false, false));
  // Once the leg is set, a length alone makes the test true, and adding the step 100 makes it
  // false again.
  model.m_sLhov = L"50";
  EXPECT_TRUE(model.IsLenSvHovObozn(true, false, false));
  model.m_sHag = L"100";
  EXPECT_FALSE(model.IsLenSvHovObozn(true, false, false));
}

TEST_F(SizeVariablesTest, StoredDesignationRebuildsItsVariablesFromTheJointType) {
  CTextOboznSvHov model = Model(L"ГОСТ 5264-80", L"Т3", 2, L"5");
  model.m_sParamObor = L"6";
  model.m_iTypeSvz = 1;
  // Beside the variable list the lookup fills the joint type row and the size parameter through
  // its pointers. The two calls after it pass nullptr for both, so a caller that needs only the
  // text may leave them out.
  stDBParamTip row;
  int param = -1;
  EXPECT_EQ(model.GetParamStandartTip(slTypeStrPerem, &row, &param), L"k;k1");
  EXPECT_EQ(param, 2);
  EXPECT_EQ(std::wstring(row.tip), L"Т3");
  EXPECT_NE(model.GetParamStandartTip(slTypeStrComm, nullptr, nullptr), L"");
  EXPECT_EQ(model.GetParamStandartTip(slTypeStrNull, nullptr, nullptr), L"");

  // Names come from the joint type and values from the model: the list "k;k1" supplies k and k1,
  // m_sParam the 5 and m_sParamObor the 6.
  model.InitParamTipVariableEditObozn();
  EXPECT_EQ(Pair(model.stPTV_.parF1), P(L"k", L"5"));
  EXPECT_EQ(Pair(model.stPTV_.parF2), P(L"", L"0"));
  EXPECT_EQ(Pair(model.stPTV_.parO1), P(L"k1", L"6"));
  EXPECT_EQ(model.m_iTypeSvz, 1);

  // The rebuild runs only for a table without values, so the new 9 does not replace the 5 already
  // stored.
  model.m_sParam = L"9";  // a table with values is kept
  model.InitParamTipVariableEditObozn();
  EXPECT_EQ(Pair(model.stPTV_.parF1), P(L"k", L"5"));

  // A joint type that the lookup does not find leaves the table empty.
  CTextOboznSvHov unknown = Model(L"ГОСТ 5264-80", L"Т99", 2, L"");
  unknown.m_iTypeSvz = 1;
  unknown.InitParamTipVariableEditObozn();
  EXPECT_EQ(Pair(unknown.stPTV_.parF1), P(L"", L""));
  CTextOboznSvHov butt = Model(L"ГОСТ 5264-80", L"С2", 0, L"");  // no face size: no link
  butt.m_iTypeSvz = 1;
  butt.InitParamTipVariableEditObozn();
  EXPECT_EQ(Pair(butt.stPTV_.parF1), P(L"e", L""));
  EXPECT_EQ(butt.m_iTypeSvz, 0);
}

VariableParam Variable(const wchar_t* name, double value) {
  // Zeroing the whole structure first gives the fields not set here a defined content.
  VariableParam variable{};
  wcscpy_sSL(variable.name, std::size(variable.name), name);
  variable.value = value;
  return variable;
}

TEST_F(SizeVariablesTest, CopyTakesAllButTheBuiltTextsAndAppendsTheVariables) {
  CTextOboznSvHov source = Model(L"ГОСТ 5264-80", L"Т1", 2, L"5");
  source.m_sLhov = L"50";
  source.m_CDopZnHer.m_bUsHvUp = true;
  source.m_sImeFrw = L"Т1а";
  source.m_iTypeSkos = 2;
  source.bSposobParam_ = true;
  source.iTypeRazmObozn_ = slShowObThroughDivider;
  wcscpy_sSL(source.stPTV_.parF1[0], 10, L"k");
  source.m_arrVar = {Variable(L"b", 2), Variable(L"e", 12.5)};
  source.GetOboznTextUp(false, nullptr, true);

  // The target starts with a variable and a built text of its own, so the checks can tell
  // appending from replacing and show that built texts are not taken over.
  CTextOboznSvHov target;
  target.m_arrVar = {Variable(L"c", 0)};
  target.sTextInfoUp_ = L"built";
  target.CopyOboznTextData(source);
  EXPECT_EQ(target.m_sParam, L"5");
  EXPECT_EQ(target.m_sLhov, L"50");
  EXPECT_TRUE(target.m_CDopZnHer.m_bUsHvUp);
  EXPECT_EQ(target.GetGostAndFrw(0), L"ГОСТ 5264-80/Т1а__шов_2.vfg");
  EXPECT_TRUE(target.bSposobParam_);
  EXPECT_EQ(target.iTypeRazmObozn_, slShowObThroughDivider);
  EXPECT_EQ(std::wstring(target.stPTV_.parF1[0]), L"k");
  EXPECT_EQ(target.sTextInfoUp_, L"built");
  ASSERT_EQ(target.m_arrVar.size(), 3u);
  // m_sZnParam is written anew from the joined list, the target's own variable first and the
  // copied ones after it in their order.
  EXPECT_EQ(target.m_sZnParam, L"c=0;b=2;e=12.5");

  // A copy onto itself must not append the list to itself, which would leave six variables instead
  // of three.
  target.CopyOboznTextData(target);
  EXPECT_EQ(target.m_arrVar.size(), 3u);
  EXPECT_EQ(target.m_sZnParam, L"c=0;b=2;e=12.5");
}

TEST_F(SizeVariablesTest, SettingsReachTheTextModel) {
  ParamLibCommand& settings = seamline_->GetParLib();
  settings.lParCom1 = kSpaceBeforeHeroh;
  settings.lParCom2 = 0x100;
  settings.iTypeZnHerh = 2;
  settings.iTypeRazmObozn = slShowObFractionAverageHeight;
  settings.iTypeRazmTablHov = slShowTabThroughDivider;
  wcscpy_sSL(settings.wsSymbolRazd, 4, L"x");
  CTextOboznSvHov model = Model(L"ГОСТ 5264-80", L"Т1", 2, L"5");
  // The model takes over the settings in this call. One roughness kind, 2, goes to both sides, and
  // the spacing flags go to the model as well as to its auxiliary signs.
  model.SetSpZnHerTypeRObRTablSymRazd();
  EXPECT_EQ(model.lAttrSpace_, kSpaceBeforeHeroh);
  EXPECT_EQ(model.m_CDopZnHer.lAttrSpaceDopZn_, kSpaceBeforeHeroh);
  EXPECT_EQ(model.m_CDopZnHer.m_iTypeZnHerohUp, 2);
  EXPECT_EQ(model.m_CDopZnHer.m_iTypeZnHerohDown, 2);
  EXPECT_EQ(model.iTypeRazmObozn_, slShowObFractionAverageHeight);
  EXPECT_EQ(model.iTypeRazmTablHov_, slShowTabThroughDivider);
  EXPECT_EQ(model.sSymbolRazd_, L"x");
  EXPECT_TRUE(model.bSposobParam_);

  // The widths scale with the factor: a space goes from 5 to 2.5, the open-line sign from 10.8 to
  // 5.4.
  model.SetWidthFactor(0.5);
  EXPECT_DOUBLE_EQ(model.m_CDopZnHer.m_dLenSpace, 2.5);
  EXPECT_DOUBLE_EQ(model.m_CDopZnHer.m_dLenZnNoCloce, 5.4);
}

TEST_F(SizeVariablesTest, LibraryServices) {
  // In 0x123 the back digit is 2, which is also the leg kind, so the leg question answers 1. An
  // unknown side gives -1 for the form but 0 for the leg question, so callers cannot test both for
  // the same value.
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeRazmerH, typeParamHO), 2);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeIsKatetH, typeParamHO), 1);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeFormH, static_cast<slHovParamRazmer>(7)), -1);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeIsKatetH, static_cast<slHovParamRazmer>(7)), 0);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x8000, typeFormH, typeParamHR), 1);
  // 0x400000 and 0x800000 are read as flags of their own, so they do not count here and the result
  // is 3, not 15.
  EXPECT_EQ(CSeamline::GetParamRazmHov(0xF00003, typeIspH, typeParamHO), 3);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x400000, typeIsIspSymH, typeParamHF), 1);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x800000, typeIsIspShowH, typeParamHF), 1);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, typeZnakH, typeParamHFD), 3);
  EXPECT_EQ(CSeamline::GetParamRazmHov(0x123, static_cast<slTypeParamRazmerHov>(9), typeParamHF), -1);

  std::wstring start = L"a", end = L"b";
  // Kind 0 leaves both strings as they are. Other kinds replace the contents and do not append,
  // which is why the same two strings can be passed again and again.
  CSeamline::GetSpZnakRazmer(start, end, 0, true);
  EXPECT_EQ(start + end, L"ab");
  CSeamline::GetSpZnakRazmer(start, end, 2, true);
  EXPECT_EQ(start + end, L"$bm$");
  CSeamline::GetSpZnakRazmer(start, end, 2, false);
  EXPECT_EQ(start, L"$bs");
  CSeamline::GetSpZnakRazmer(start, end, 3, false);
  EXPECT_EQ(start, L"$bs");

  const CSeamline& app = *seamline_;
  EXPECT_EQ(app.GetStrZnHerh(1, false, true), L"@+360~ ");
  // A kind beyond the usual ones still gives a sign and no empty text.
  EXPECT_EQ(app.GetStrZnHerh(7, true, true), L"@+171~ ");
  EXPECT_EQ(app.GetStrZnHerh(2, true, true), L"@+364~ ");
  // The setting changes the lower signs asked for with a true last argument. With false, kind 2
  // keeps its ordinary lower sign, 365.
  seamline_->GetParLib().lParCom4 = 0x10;
  EXPECT_EQ(app.GetStrZnHerh(1, false, true), L"@+459~ ");
  EXPECT_EQ(app.GetStrZnHerh(0, false, true), L"@+458~ ");
  EXPECT_EQ(app.GetStrZnHerh(2, false, false), L"@+365~ ");

  // A name passes with or without the description that follows it after spaces. A standard that is
  // not a welding one, a name with a path in front and a null pointer are all refused.
  EXPECT_TRUE(app.IsFolderConstrWeldSeam(L"ГОСТ 5264-80"));
  EXPECT_TRUE(app.IsFolderConstrWeldSeam(L"ГОСТ 5264-80   Ручная дуговая сварка"));
  EXPECT_FALSE(app.IsFolderConstrWeldSeam(L"ГОСТ 15164-78"));
  EXPECT_FALSE(app.IsFolderConstrWeldSeam(L"../ГОСТ 5264-80"));
  EXPECT_FALSE(app.IsFolderConstrWeldSeam(nullptr));
}

}  // namespace
}  // namespace seamline::test
