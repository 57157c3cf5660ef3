// Text forms of designation records and the identity rule.
#include "CDrawOboznSvHovISO.h"
#include "HolderFixture.h"

namespace seamline::test {
namespace {

// Builds designation records in memory, runs the CDataMacro text and comparison methods on them
// and checks the exact result. Tests change the record through GetParData() or the library
// settings through Lib() between calls, and the next call has to reflect the change.
// HolderTest::SetUp creates a new application object for each test, so settings made in one do not
// reach the next.
class DataMacroTextTest : public HolderTest {
 protected:
  // A holder with a standard designation ГОСТ 5264-80, type С2, method РД.
  static CDataMacro Standard() {
    // The whole record is assigned before any field is put, because that assignment overwrites
    // everything. Fields not put here stay zero, apart from the version word that Record sets.
    CDataMacro data;
    *data.GetParData() = Record(0);
    ParGost& gost = data.GetParData()->unOb.stParGost;
    Put(gost.wsStandart, L"ГОСТ 5264-80");
    Put(gost.wsTip, L"С2");
    Put(gost.wsSposob, L"РД");
    return data;
  }
  // Passes no drawer; an ISO record gives an empty line this way. bSpSimbols chooses between plain
  // characters and "@+n~" sign codes.
  static std::wstring Full(CDataMacro& data, bool bSpSimbols = false) {
    std::wstring text;
    data.GetStringFullOboznWeld(text, nullptr, false, bSpSimbols);
    return text;
  }
};

TEST_F(DataMacroTextTest, FullLineOfAStandardDesignation) {
  CDataMacro data = Standard();
  EXPECT_EQ(Full(data), L"ГОСТ 5264-80-С2-РД");
  // 0x1000 changes only the separator after the standard number, from "-" to a space; the "-"
  // before the method stays.
  data.GetParData()->unOb.stParGost.iParSt = 0x1000;
  EXPECT_EQ(Full(data), L"ГОСТ 5264-80 С2-РД");
  // Sizes, a marked section length and a chain pitch.
  ParGost& gost = data.GetParData()->unOb.stParGost;
  Put(gost.wsParam, L"5");
  Put(gost.wsLhov, L"50");
  Put(gost.wsHag, L"100");
  gost.lTypeParam = 0x4;  // face size kind 4: the length is marked
  // Bit 10 puts "/" before the pitch, so 5, 50 and 100 join to 5x50/100. In the sign form @+4~
  // takes the place of "x" and @+15~ that of "/".
  data.GetParData()->lParamAll = 1 << 10;
  EXPECT_EQ(Full(data), L"ГОСТ 5264-80 С2-РД-5x50/100");
  EXPECT_EQ(Full(data, true), L"ГОСТ 5264-80 С2-РД-5@+4~50@+15~100");
}

// A pitch carries one arrangement sign: "/" for a chain seam, "Z" for a staggered one.
TEST_F(DataMacroTextTest, ChainOrStaggeredSignBeforeThePitch) {
  struct Case {
    int32_t bits;
    const wchar_t* plain;
    const wchar_t* signs;
  };
  // With both bits set the expected texts equal those of bit 10 alone: the chain sign wins over
  // the staggered one.
  const Case cases[] = {
      {1 << 10, L"ГОСТ 5264-80 С2-РД-5x50/100", L"ГОСТ 5264-80 С2-РД-5@+4~50@+15~100"},
      {1 << 11, L"ГОСТ 5264-80 С2-РД-5x50Z100", L"ГОСТ 5264-80 С2-РД-5@+4~50@+39~100"},
      {(1 << 10) | (1 << 11), L"ГОСТ 5264-80 С2-РД-5x50/100", L"ГОСТ 5264-80 С2-РД-5@+4~50@+15~100"},
  };
  CDataMacro data = Standard();
  ParGost& gost = data.GetParData()->unOb.stParGost;
  gost.iParSt = 0x1000;
  Put(gost.wsParam, L"5");
  Put(gost.wsLhov, L"50");
  Put(gost.wsHag, L"100");
  gost.lTypeParam = 0x4;
  for (const Case& c : cases) {
    data.GetParData()->lParamAll = c.bits;
    EXPECT_EQ(Full(data), c.plain) << c.bits;
    EXPECT_EQ(Full(data, true), c.signs) << c.bits;
    std::wstring table;
    // The table text must match the plain line, arrangement sign included.
    data.GetStringOboznTabWeld(table, nullptr, 0x3F, false, nullptr);
    EXPECT_EQ(table, c.plain) << c.bits;
  }
}

TEST_F(DataMacroTextTest, SizesWithLegsAndDividers) {
  CDataMacro data = Standard();
  ParGost& gost = data.GetParData()->unOb.stParGost;
  Put(gost.wsParam, L"5");
  Put(gost.wsParamObor, L"4");
  gost.lTypeParam = 0x22;  // both sides legs
  Lib().iTypeRazmTablHov = 1;
  // Mode 1 joins the two sides with "|" although "/" is passed; mode 3 uses the divider passed.
  // With signs on, the pair is wrapped as "$bm...; ...$" and each K becomes a sign code.
  EXPECT_EQ(data.GetStringRazmerOboznWeld(1, L"/", false), L"K5|K4");
  EXPECT_EQ(data.GetStringRazmerOboznWeld(3, L"/", false), L"K5/K4");
  EXPECT_EQ(data.GetStringRazmerOboznWeld(1, L"/", true), L"$bm@+34~5; @+84~4$");
  // The additional size follows the pair after a "-": K5/K4 becomes K5/K4-3.
  Put(gost.wsParamDop, L"3");
  EXPECT_EQ(data.GetStringRazmerOboznWeld(3, L"/", false), L"K5/K4-3");
}

TEST_F(DataMacroTextTest, MethodWithASlashAsAFraction) {
  CDataMacro data = Standard();
  Put(data.GetParData()->unOb.stParGost.wsSposob, L"ИН/ИНп");
  EXPECT_EQ(data.GetStrSposobWeld(0, true), L"$blИН; ИНп$");
  // Under these settings the full line shows the method as a fraction only in the sign form; the
  // plain form keeps the slash.
  Lib().lParCom2 = 1 << 8;
  Lib().iTypeRazmTablHov = 0;
  EXPECT_EQ(Full(data, true), L"ГОСТ 5264-80-С2-$blИН; ИНп$");
  EXPECT_EQ(Full(data, false), L"ГОСТ 5264-80-С2-ИН/ИНп");
}

TEST_F(DataMacroTextTest, EmptyNonStandardDesignation) {
  CDataMacro data;
  *data.GetParData() = Record(1);
  // An empty wsText gives text 31266 instead of an empty line.
  EXPECT_EQ(Full(data), Text(31266));
  Put(data.GetParData()->unOb.stParNoGost.wsText, L"Шов по контуру");
  EXPECT_EQ(Full(data), L"Шов по контуру");
  Put(data.GetParData()->unOb.stParNoGost.wsText, L"");
  Lib().lSostavControlOboznHov = 0x3E00;
  // Declared before the holder that receives its address, so it outlives that holder.
  int number = 3;
  CDataMacro numbered(nullptr, 0, nullptr, &number);
  *numbered.GetParData() = Record(1);
  EXPECT_EQ(numbered.GetStringCountOboznWeld(), Text(31266) + L". №3");
}

TEST_F(DataMacroTextTest, ControlTextSelectsExecutionByBitThreeAndSizesByBitFour) {
  CDataMacro data = Standard();
  ParGost& gost = data.GetParData()->unOb.stParGost;
  Put(gost.wsParam, L"5");
  // The 2 placed at bit 20 is the execution that appears as "-2" below.
  gost.lTypeParam = (1 << 23) | (2 << 20);
  Lib().lSostavControlOboznHov = 0x0E;
  EXPECT_EQ(data.GetStringCountOboznWeld(), L"ГОСТ 5264-80-С2-РД-2");
  // 0x1E is 0x0E plus bit 4, which appends the size "-5".
  Lib().lSostavControlOboznHov = 0x1E;
  EXPECT_EQ(data.GetStringCountOboznWeld(), L"ГОСТ 5264-80-С2-РД-2-5");
  Lib().lSostavControlOboznHov = 0x01;
  EXPECT_EQ(data.GetStringCountOboznWeld(), L"ГОСТ 5264-80");
}

TEST_F(DataMacroTextTest, IsoAndRoughness) {
  CDataMacro iso;
  *iso.GetParData() = Record(4);
  Put(iso.GetParData()->unOb.stParISO.stPsh1Up.wsOsnRazmer, L"5");
  iso.GetParData()->unOb.stParISO.stPsh1Up.iSimvolUglHov = 2;
  iso.GetParData()->unOb.stParISO.stPsh1Up.iOsnZnak = 10;
  EXPECT_EQ(Full(iso), L"");
  CDrawOboznSvHovISO drawer;
  std::wstring text;
  iso.GetStringFullOboznWeld(text, &drawer, false, true);
  EXPECT_EQ(text, L"a5@+1010~");

  // text still holds the ISO line here, so the exact matches below also require GetStringHeroh to
  // replace its output rather than append.
  CDataMacro data = Standard();
  Put(data.GetParData()->unOb.stParGost.wsHerohUp, L"Rz20");
  data.GetParData()->iTypeZnHerhUp = 1;
  data.GetStringHeroh(text, false);
  EXPECT_EQ(text, L"Rz20");
  data.GetParData()->lParamDopAll = 1;
  data.GetStringHeroh(text, false);
  EXPECT_EQ(text, L"V-Rz20");
  data.GetStringHeroh(text, true);
  EXPECT_EQ(text, L"@+172~ Rz20@$");
}

TEST_F(DataMacroTextTest, IdentityOfStandardDesignations) {
  Lib().lSostavControlOboznHov = 0xFF;
  CDataMacro a = Standard();
  CDataMacro b = Standard();
  a.GetParData()->unOb.stParGost.iNumHov = 2;
  b.GetParData()->unOb.stParGost.iNumHov = 2;
  // 1 means the same designation with the number asked for, -1 the same designation with another
  // number, and 0 a different designation.
  EXPECT_EQ(a.IsIdenticalOboznWeld(b, 2), 1);
  EXPECT_EQ(a.IsIdenticalOboznWeld(b, 3), -1);
  Put(b.GetParData()->unOb.stParGost.wsSposob, L"ИН");
  EXPECT_EQ(a.IsIdenticalOboznWeld(b, 2), 0);
  CDataMacro odin;
  *odin.GetParData() = Record(2);
  // A record of kind 2 is not identical even to itself.
  EXPECT_EQ(odin.IsIdenticalOboznWeld(odin, 0), 0);
  EXPECT_EQ(a.IsIdenticalOboznWeld(odin, 2), 0);
}

TEST_F(DataMacroTextTest, IdentityOfNonStandardDesignations) {
  Lib().lSostavControlOboznHov = (1 << 16) | (1 << 9) | (1 << 10);
  CDataMacro a;
  *a.GetParData() = Record(1);
  CDataMacro b;
  *b.GetParData() = Record(1);
  // a keeps number 0, so the result 1 for number 4 shows that the number is checked against the
  // record passed in.
  b.GetParData()->unOb.stParNoGost.iNumHov = 4;
  EXPECT_EQ(a.IsIdenticalOboznWeld(b, 4), 1);
  EXPECT_EQ(a.IsIdenticalOboznWeld(b, 5), 0);  // nothing compared that is set
  // With equal texts set, the wrong number gives -1 instead of 0.
  Put(a.GetParData()->unOb.stParNoGost.wsText, L"Т1");
  Put(b.GetParData()->unOb.stParNoGost.wsText, L"Т1");
  EXPECT_EQ(a.IsIdenticalOboznWeld(b, 5), -1);
  // A matching number does not outweigh different texts.
  Put(b.GetParData()->unOb.stParNoGost.wsText, L"Т2");
  EXPECT_EQ(a.IsIdenticalOboznWeld(b, 4), 0);
}

}  // namespace
}  // namespace seamline::test
