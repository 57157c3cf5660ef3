#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "StoredRecords.h"

namespace {

using namespace stored;

std::wstring OldText(const ParamMacroOboznOld_0_4& record, size_t offset) { return TextAt(&record, offset, 256); }

template <typename Value>
Value OldAt(const ParamMacroOboznOld_0_4& record, size_t offset) {
  return ValueAt<Value>(&record, offset);
}

ParamMacroOboznOld_0_4 WriteOld(const ParamMacroObozn& record) {
  ParamMacroOboznOld_0_4 oldRecord{};
  TransformDataVerToOldVer4(oldRecord, record);
  return oldRecord;
}

ParamMacroObozn Record(int32_t kind) {
  ParamMacroObozn record{};
  record.lTypeObozn = kind;
  record.lParamAll = 0x19;
  record.lParamDopAll = 0x200;
  record.lParamDop1All = 0x7;
  record.dDlina = 8.0;
  record.lIndexTypePolka = 4;
  record.dSeamMass = 1.25;
  record.dLwObj = 120.0;
  record.iCountHov = 2;
  record.lSostavTextTabl = 60;
  record.dSeamHeigh3D = 9.0;
  wcscpy_sSL(record.wsMaterial, 256, L"сталь");
  record.ulVersionAndSizeDate = 0x06001B80u;
  return record;
}

void ExpectHeaderAndTail(const ParamMacroOboznOld_0_4& oldRecord, int32_t kind) {
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kType), kind);
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kParamAll), 0x19);
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kParamDopAll), 0x200);
  EXPECT_EQ(OldAt<double>(oldRecord, old::kDlina), 8.0);
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kPolka), 4);
  EXPECT_EQ(OldAt<double>(oldRecord, old::kSeamMass), 1.25);
  EXPECT_EQ(OldAt<double>(oldRecord, old::kLwObj), 120.0);
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kCountHov), 2);
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kSostavTextTabl), 60);
  EXPECT_EQ(OldAt<uint32_t>(oldRecord, old::kWord), 0u) << "the caller sets the word";
}

TEST(TransformDataVerToOldVer4, StandardPart) {
  ParamMacroObozn record = Record(0);
  ParGost& gost = record.unOb.stParGost;
  wcscpy_sSL(gost.wsStandart, 32, L"ГОСТ Р ИСО 14555-2009");  // 21 characters
  wcscpy_sSL(gost.wsTip, 8, L"С17");
  wcscpy_sSL(gost.wsParam, 10, L"8");
  wcscpy_sSL(gost.wsOverlap, 8, L"dropped");
  wcscpy_sSL(gost.wsParamDop, 10, L"2");
  gost.lTypeParam = 3;
  gost.dMassSumm = 4.5;
  gost.iParSt = 9;
  wcscpy_sSL(gost.stPTV.parF1[0], 10, L"k");

  const ParamMacroOboznOld_0_4 oldRecord = WriteOld(record);
  ExpectHeaderAndTail(oldRecord, 0);
  EXPECT_EQ(OldText(oldRecord, old::kGostStandart), L"ГОСТ Р ИСО 14555-");
  EXPECT_EQ(OldText(oldRecord, old::kGostTipVd3), L"");
  EXPECT_EQ(OldText(oldRecord, old::kGostTip), L"С17");
  EXPECT_EQ(OldText(oldRecord, old::kGostParam), L"8");
  EXPECT_EQ(OldText(oldRecord, old::kGostParamDop), L"2");
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kGostTypeParam), 3);
  EXPECT_EQ(OldAt<double>(oldRecord, old::kGostMassSumm), 4.5);
  EXPECT_EQ(OldText(oldRecord, old::kGostPTV + cur::kPairF1), L"k");
}

TEST(TransformDataVerToOldVer4, StandardNameOf18CharactersKeepsItsFirst17) {
  ParamMacroObozn record = Record(0);
  wcscpy_sSL(record.unOb.stParGost.wsStandart, 32, L"123456789012345678");
  EXPECT_EQ(OldText(WriteOld(record), old::kGostStandart), L"12345678901234567");
}

TEST(TransformDataVerToOldVer4, NonStandardTypeTextGoesToItsOldField) {
  ParamMacroObozn record = Record(1);
  ParNoGost& noGost = record.unOb.stParNoGost;
  wcscpy_sSL(noGost.wsTip, 8, L"Т1");
  wcscpy_sSL(noGost.wsText, 128, L"текст");
  wcscpy_sSL(noGost.wsSposob, 12, L"ЗП");
  wcscpy_sSL(noGost.wsParamDop, 10, L"dropped");

  const ParamMacroOboznOld_0_4 oldRecord = WriteOld(record);
  ExpectHeaderAndTail(oldRecord, 1);
  EXPECT_EQ(OldText(oldRecord, old::kNoGostTip), L"Т1");
  EXPECT_EQ(OldText(oldRecord, old::kNoGostTipVd3), L"");
  EXPECT_EQ(OldText(oldRecord, old::kNoGostText), L"текст");
  EXPECT_EQ(OldText(oldRecord, old::kNoGostSposob), L"ЗП");
}

TEST(TransformDataVerToOldVer4, IsoPartLiesFourBytesEarlier) {
  ParamMacroObozn record = Record(5);
  ParISO& iso = record.unOb.stParISO;
  iso.iDopZnakUp = slISOConvexFormHovImageUp;
  iso.stPsh2Down.iOsnZnak = slISOAngleHovImageDown;
  wcscpy_sSL(iso.stPsh2Down.wsOsnRazmer, 10, L"a4");
  iso.iIdentifLineDown = 1;

  const ParamMacroOboznOld_0_4 oldRecord = WriteOld(record);
  ExpectHeaderAndTail(oldRecord, 5);
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kIsoDopZnakUp), slISOConvexFormHovImageUp);
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kIsoSeam2Down + cur::kSeamOsnZnak), slISOAngleHovImageDown);
  EXPECT_EQ(OldText(oldRecord, old::kIsoSeam2Down + cur::kSeamOsnRazmer), L"a4");
  EXPECT_EQ(OldAt<int32_t>(oldRecord, old::kIsoIdentifLineDown), 1);
}

// The simplified kind and other joints keep only the header and the common tail.
TEST(TransformDataVerToOldVer4, KindsWithoutAnOldPartLeaveTheUnionEmpty) {
  for (int32_t kind : {3, kTypeOboznOther}) {
    ParamMacroObozn record = Record(kind);
    std::memset(&record.unOb, 0x33, sizeof(record.unOb));
    const ParamMacroOboznOld_0_4 oldRecord = WriteOld(record);
    ExpectHeaderAndTail(oldRecord, kind);
    const std::vector<uint8_t> zeros(sizeof(oldRecord.unOb), 0);
    EXPECT_EQ(std::memcmp(&oldRecord.unOb, zeros.data(), zeros.size()), 0) << kind;
  }
}

TEST(TransformDataVerToOldVer4, UnterminatedTextIsLeftOut) {
  ParamMacroObozn record = Record(2);
  for (wchar_t& ch : record.unOb.stParOdHov.wsLOdHov) ch = L'q';
  wcscpy_sSL(record.unOb.stParOdHov.wsText, 128, L"Шов");
  const ParamMacroOboznOld_0_4 oldRecord = WriteOld(record);
  EXPECT_EQ(OldText(oldRecord, old::kOdLOdHov), L"");
  EXPECT_EQ(OldText(oldRecord, old::kOdText), L"Шов");
}

TEST(TransformDataVerToOldVer4, IdenticalSeamsRoundTripThroughVersion4) {
  ParamMacroObozn record = Record(2);
  ParOdHov& odin = record.unOb.stParOdHov;
  wcscpy_sSL(odin.wsLOdHov, 8, L"L=40");
  wcscpy_sSL(odin.wsText, 128, L"Шов 3");
  wcscpy_sSL(odin.wsHerohUp, 18, L"Rz20");
  wcscpy_sSL(odin.wsKatkontr, 64, L"I");
  odin.iNumHov = 3;
  odin.iTextUpDown = 1;

  ParamMacroOboznOld_0_4 oldRecord = WriteOld(record);
  oldRecord.ulVersionAndSizeDate = CBufData::InitVersionAndSizeData(4, sizeof(oldRecord));
  const auto* bytes = reinterpret_cast<const uint8_t*>(&oldRecord);
  const std::vector<uint8_t> stored(bytes, bytes + sizeof(oldRecord));
  EXPECT_EQ(std::vector<uint8_t>(stored.end() - 4, stored.end()), (std::vector<uint8_t>{0xF0, 0x09, 0x00, 0x04}));

  const ReadResult read = Read(stored);
  ASSERT_TRUE(read.bRead);
  const ParOdHov& back = read.record.unOb.stParOdHov;
  EXPECT_EQ(std::wstring(back.wsLOdHov), L"L=40");
  EXPECT_EQ(std::wstring(back.wsText), L"Шов 3");
  EXPECT_EQ(std::wstring(back.wsHerohUp), L"Rz20");
  EXPECT_EQ(std::wstring(back.wsKatkontr), L"I");
  EXPECT_EQ(back.iNumHov, 3);
  EXPECT_EQ(back.iTextUpDown, 0) << "the old layout has no text side";
  EXPECT_EQ(read.record.lParamDop1All, 0) << "nor a third bit word";
  EXPECT_EQ(ValueAt<double>(&read.record, cur::kSeamMass), 1.25);
}

TEST(GetSaveDataVersion, ChoosesTheRecordVersionOfTheSaveTarget) {
  struct Case {
    int32_t saveMode;
    int version;
  };
  const Case kCases[] = {{24, 4}, {25, 4}, {26, 5}, {-1, 5}, {0, 6}, {1, 6}, {23, 6}, {27, 6}, {30, 6}};
  for (const Case& c : kCases) EXPECT_EQ(GetSaveDataVersion(c.saveMode), c.version) << c.saveMode;
}

}  // namespace
