/*
 * Pins the record structs to the byte offsets of the stored format. Values go in through struct
 * members and come back through ValueAt and TextAt by offset, so a changed packing or a moved
 * member fails here. A separate parameterized suite checks how the top two bits of a parameter
 * word choose the creation origin.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CBufData.h"
#include "ParamLibCommand.h"
#include "ParamMacroOboznOld.h"
#include "RecordBytes.h"

namespace {

template <typename Record>
std::vector<uint8_t> LastFourBytes(const Record& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return std::vector<uint8_t>(bytes + sizeof(Record) - 4, bytes + sizeof(Record));
}

TEST(RecordLayout, VersionWordEndsTheRecord) {
  ParamMacroObozn record{};
  record.ulVersionAndSizeDate = CBufData::InitVersionAndSizeData(6, sizeof(record));
  // 7040 is 0x1B80, so in little-endian order the size reads 80 1B 00 and the version fills the
  // fourth byte. The old record's 2544 is 0x09F0 and gives F0 09 00.
  EXPECT_EQ(LastFourBytes(record), (std::vector<uint8_t>{0x80, 0x1B, 0x00, 0x06}));
  record.ulVersionAndSizeDate = CBufData::InitVersionAndSizeData(5, sizeof(record));
  EXPECT_EQ(LastFourBytes(record), (std::vector<uint8_t>{0x80, 0x1B, 0x00, 0x05}));

  ParamMacroOboznOld_0_4 old{};
  old.ulVersionAndSizeDate = CBufData::InitVersionAndSizeData(4, sizeof(old));
  EXPECT_EQ(LastFourBytes(old), (std::vector<uint8_t>{0xF0, 0x09, 0x00, 0x04}));
}

TEST(RecordLayout, OtherJointPartIsBytePacked) {
  ParamMacroObozn record{};
  record.lTypeObozn = kTypeOboznOther;
  const wchar_t standard[] = L"ГОСТ 19249-73";
  std::memcpy(record.unOb.stParOther.wsStandart, standard, sizeof(standard));
  record.unOb.stParOther.bHideStandart = true;
  record.unOb.stParOther.dLen = 12.5;

  // 1526 is not a multiple of 4, so aligning the wchar_t array would move it. Its 32 characters of
  // 4 bytes end at 1654, where the flag follows.
  EXPECT_EQ(TextAt(&record, 1526, 32), standard);
  EXPECT_EQ(ValueAt<uint8_t>(&record, 1654), 1);
  EXPECT_EQ(ValueAt<double>(&record, 28 + 1488), 12.5);
}

// 3452 is divisible by 4 but not by 8, so 8-byte alignment of doubles would shift the field.
TEST(RecordLayout, DoublesOfTheRecordSitOnFourByteBoundaries) {
  ParamMacroObozn record{};
  record.dSeamHeigh3D = 3.25;
  record.unOb.stParGost.dMassSumm = 0.5;
  EXPECT_EQ(ValueAt<double>(&record, 3452), 3.25);
  EXPECT_EQ(ValueAt<double>(&record, 1408), 0.5);
}

TEST(RecordLayout, SettingsRecordGapsAreMembers) {
  // The alignment gaps are carried through copies of the settings record.
  ParamLibCommand settings{};
  // A struct copy need not carry padding bytes but does carry members, so the fill must reappear
  // at 2388 and 5951.
  std::memset(&settings, 0x5A, sizeof(settings));
  ParamLibCommand copy = settings;
  EXPECT_EQ(std::memcmp(&settings, &copy, sizeof(settings)), 0);
  EXPECT_EQ(ValueAt<uint8_t>(&copy, 2388), 0x5A);
  EXPECT_EQ(ValueAt<uint8_t>(&copy, 5951), 0x5A);
}

struct CreationCase {
  uint32_t lParamAll;
  slCreationDesignation expected;
};

class CreationOrigin : public ::testing::TestWithParam<CreationCase> {};

// Bit 31 outranks bit 30: 0xC0000000 has both set and still expects slCreateWeld3D.
TEST_P(CreationOrigin, ReadsFromBits31And30) {
  EXPECT_EQ(GetCreationDesignation(static_cast<int32_t>(GetParam().lParamAll)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Bits, CreationOrigin,
                         ::testing::Values(CreationCase{0x0, slCreateWeld2D}, CreationCase{0x3FFFFFFF, slCreateWeld2D},
                                           CreationCase{0x40000000, slCreateWeld2DLM3D},
                                           CreationCase{0x80000000, slCreateWeld3D},
                                           CreationCase{0xC0000000, slCreateWeld3D}));

}  // namespace
