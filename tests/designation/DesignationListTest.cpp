// The readable list the example drawings are written from: lines parsed into records.
#include <gtest/gtest.h>

#include <string>

#include "DesignationList.h"

namespace {

// A failed parse is reported but does not stop the helper; value-initialisation leaves fields the
// fill skips at zero.
ParamMacroObozn RecordOf(const std::wstring& text) {
  DesignationLine line;
  EXPECT_TRUE(ParseDesignationLine(text, line)) << text;
  ParamMacroObozn record{};
  FillDesignationRecord(record, line);
  return record;
}

TEST(DesignationListTest, FillsTheFieldsOfTheLinesKind) {
  // The second field selects the kind: 0 fills stParGost and 4 fills stParISO, so each check reads
  // the member that matches its line.
  const ParamMacroObozn gost = RecordOf(L"Стыковой|0|6|left|standard=ГОСТ 5264-80;tip=С2;param=4;num=3");
  EXPECT_EQ(gost.lTypeObozn, 0);
  EXPECT_EQ(std::wstring(gost.unOb.stParGost.wsStandart), L"ГОСТ 5264-80");
  EXPECT_EQ(std::wstring(gost.unOb.stParGost.wsTip), L"С2");
  EXPECT_EQ(gost.unOb.stParGost.iNumHov, 3);

  const ParamMacroObozn iso = RecordOf(L"ISO|4|6|right|iso=5;symbol=10");
  EXPECT_EQ(std::wstring(iso.unOb.stParISO.stPsh1Up.wsOsnRazmer), L"5");
  EXPECT_EQ(iso.unOb.stParISO.stPsh1Up.iOsnZnak, 10);
}

TEST(DesignationListTest, ATextLongerThanItsFieldIsCutToIt) {
  const ParamMacroObozn record = RecordOf(L"Длинный|0|6|right|tip=С1234567890;standard=ГОСТ 5264-80");
  // The eleven characters of the tip shrink to seven, С123456, while the standard given after it
  // stays whole: the cut does not disturb its neighbour.
  EXPECT_EQ(std::wstring(record.unOb.stParGost.wsTip), std::wstring(L"С1234567890").substr(0, 7));
  EXPECT_EQ(std::wstring(record.unOb.stParGost.wsStandart), L"ГОСТ 5264-80");
}

TEST(DesignationListTest, ALineOfTooFewFieldsIsRefused) {
  DesignationLine line;
  // Three fields, where the accepted lines above have five.
  EXPECT_FALSE(ParseDesignationLine(L"Имя|0|6", line));
}

}  // namespace
