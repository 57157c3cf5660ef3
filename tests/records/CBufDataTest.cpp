#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CBufData.h"

namespace {

struct Block {
  int32_t a;
  double b;
  wchar_t text[4];
};

vectorBufData BytesOf(std::initializer_list<uint8_t> bytes) { return vectorBufData(bytes); }

TEST(CBufData, RawBlockRoundTrips) {
  Block in{7, 2.5, L"ab"};
  vectorBufData data;
  CBufData writer(data, false);
  ASSERT_TRUE(writer.SetParam(&in, sizeof(in)));
  ASSERT_EQ(data.size(), sizeof(in));

  Block out{};
  CBufData reader(data, false);
  ASSERT_TRUE(reader.GetParam(&out, sizeof(out)));
  EXPECT_EQ(std::memcmp(&in, &out, sizeof(in)), 0);
}

TEST(CBufData, CurrentBlockFromConstructorIsUsed) {
  int32_t in = 0x01020304;
  vectorBufData data;
  CBufData writer(data, &in, sizeof(in), false);
  ASSERT_TRUE(writer.SetBytesToVector());
  EXPECT_EQ(data, BytesOf({4, 3, 2, 1}));

  int32_t out = 0;
  CBufData reader(data, &out, sizeof(out), false);
  ASSERT_TRUE(reader.GetBytesFromVector());
  EXPECT_EQ(out, in);
}

TEST(CBufData, PartsModeRoundTripsEveryValueKind) {
  Block block{-3, 1.0 / 3.0, L"xyz"};
  const std::wstring text = L"Шов 5";
  vectorBufData data;
  {
    CBufData writer(data, true);
    ASSERT_TRUE(writer.SetInt(-42));
    ASSERT_TRUE(writer.SetDouble(-0.125));
    ASSERT_TRUE(writer.SetString(text));
    ASSERT_TRUE(writer.SetString(L""));
    ASSERT_TRUE(writer.SetParam(&block, sizeof(block)));
    ASSERT_TRUE(writer.SetInt(9));
  }
  EXPECT_EQ(data.size(), 4 + 8 + (4 + text.size() * 4) + 4 + sizeof(block) + 4);

  CBufData reader(data, true);
  int iValue = 0;
  double dValue = 0;
  std::wstring wsValue, wsEmpty = L"not empty";
  Block out{};
  ASSERT_TRUE(reader.GetInt(iValue));
  ASSERT_TRUE(reader.GetDouble(dValue));
  ASSERT_TRUE(reader.GetString(wsValue));
  ASSERT_TRUE(reader.GetString(wsEmpty));
  ASSERT_TRUE(reader.GetParam(&out, sizeof(out)));
  int iLast = 0;
  ASSERT_TRUE(reader.GetInt(iLast));
  EXPECT_EQ(iValue, -42);
  EXPECT_EQ(dValue, -0.125);
  EXPECT_EQ(wsValue, text);
  EXPECT_EQ(wsEmpty, L"");
  EXPECT_EQ(std::memcmp(&out, &block, sizeof(block)), 0);
  EXPECT_EQ(iLast, 9);
  EXPECT_FALSE(reader.GetInt(iLast)) << "nothing is left";
}

TEST(CBufData, StringEncoding) {
  vectorBufData empty;
  CBufData(empty, true).SetString(L"");
  EXPECT_EQ(empty, BytesOf({0, 0, 0, 0}));

  vectorBufData three;
  CBufData(three, true).SetString(L"ab\x0416");
  EXPECT_EQ(three, BytesOf({3, 0, 0, 0, 'a', 0, 0, 0, 'b', 0, 0, 0, 0x16, 0x04, 0, 0}));
}

TEST(CBufData, StringStopsAtFirstZeroCharacterButConsumesTheCount) {
  vectorBufData data = BytesOf({3, 0, 0, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 'c', 0, 0, 0, 7, 0, 0, 0});
  CBufData reader(data, true);
  std::wstring text;
  int next = 0;
  ASSERT_TRUE(reader.GetString(text));
  EXPECT_EQ(text, L"a");
  ASSERT_TRUE(reader.GetInt(next));
  EXPECT_EQ(next, 7);
}

TEST(CBufData, VersionAndSizeWord) {
  EXPECT_EQ(CBufData::InitVersionAndSizeData(6, 7040), 0x06001B80u);
  EXPECT_EQ(CBufData::InitVersionAndSizeData(4, 2544), 0x040009F0u);
}

TEST(CBufData, VersionFromTheLastWord) {
  vectorBufData data(7040, 0);
  const uint32_t word = 0x06001B80u;
  std::memcpy(data.data() + 7036, &word, 4);
  CBufData reader(data, false);
  int8_t version = -1;
  uint32_t size = 0;
  ASSERT_TRUE(reader.GetVersionAndSizeData(&version, &size, false));
  EXPECT_EQ(version, 6);
  EXPECT_EQ(size, 7040u);
  uint8_t first = 0xFF;
  ASSERT_TRUE(reader.GetParam(&first, 1));
  EXPECT_EQ(first, 0) << "the cursor stays at the start";
}

TEST(CBufData, VersionFromTheFirstWordMovesPastIt) {
  vectorBufData data = BytesOf({0xF0, 0x09, 0x00, 0x03, 0x2A, 0, 0, 0});
  CBufData reader(data, true);
  int8_t version = -1;
  ASSERT_TRUE(reader.GetVersionAndSizeData(&version, nullptr, true));
  EXPECT_EQ(version, 3);
  int next = 0;
  ASSERT_TRUE(reader.GetInt(next));
  EXPECT_EQ(next, 42);
}

TEST(CBufData, FirstWordIsFilledInAfterwards) {
  vectorBufData data;
  CBufData writer(data, true);
  uint32_t placeholder = 0;
  writer.SetParam(&placeholder, sizeof(placeholder));
  writer.SetInt(5);
  const uint32_t word = CBufData::InitVersionAndSizeData(1, static_cast<uint32_t>(data.size()));
  ASSERT_TRUE(writer.SetFirstVersionAndSizeData(&word));
  EXPECT_EQ(data, BytesOf({8, 0, 0, 1, 5, 0, 0, 0}));
}

TEST(CBufData, RawReadsOutsidePartsModeStartAgain) {
  vectorBufData data = BytesOf({1, 2, 3, 4});
  CBufData reader(data, false);
  uint16_t first = 0, second = 0;
  ASSERT_TRUE(reader.GetParam(&first, 2));
  ASSERT_TRUE(reader.GetParam(&second, 2));
  EXPECT_EQ(first, second);

  CBufData parts(data, true);
  ASSERT_TRUE(parts.GetParam(&first, 2));
  ASSERT_TRUE(parts.GetParam(&second, 2));
  EXPECT_EQ(first, 0x0201);
  EXPECT_EQ(second, 0x0403);
}

TEST(CBufData, TypedValuesOutsidePartsModeDoNothing) {
  vectorBufData data;
  CBufData writer(data, false);
  EXPECT_TRUE(writer.SetInt(5));
  EXPECT_TRUE(writer.SetDouble(1.0));
  EXPECT_TRUE(writer.SetString(L"abc"));
  EXPECT_TRUE(data.empty());

  vectorBufData stored = BytesOf({5, 0, 0, 0, 0, 0, 0, 0});
  CBufData reader(stored, false);
  int iValue = 11;
  double dValue = 1.5;
  std::wstring wsValue = L"kept";
  EXPECT_FALSE(reader.GetInt(iValue));
  EXPECT_FALSE(reader.GetDouble(dValue));
  EXPECT_FALSE(reader.GetString(wsValue));
  EXPECT_EQ(iValue, 11);
  EXPECT_EQ(dValue, 1.5);
  EXPECT_EQ(wsValue, L"kept");
}

TEST(CBufData, NullBlockOrZeroSizeIsRefused) {
  vectorBufData data = BytesOf({1, 2, 3, 4});
  CBufData buffer(data, true);
  int target = 0;
  EXPECT_FALSE(buffer.SetParam(nullptr, 4));
  EXPECT_FALSE(buffer.SetParam(&target, 0));
  EXPECT_FALSE(buffer.GetParam(nullptr, 4));
  EXPECT_FALSE(buffer.GetParam(&target, 0));
  EXPECT_EQ(data.size(), 4u);
  ASSERT_TRUE(buffer.GetInt(target)) << "the cursor did not move";
  EXPECT_EQ(target, 0x04030201);
}

// Every read past the end fails, leaves its target as it was and keeps the cursor.
TEST(CBufData, ReadsPastTheEndFailWithoutEffect) {
  vectorBufData data = BytesOf({9, 0, 0, 0, 1, 2, 3});
  CBufData reader(data, true);
  int first = 0;
  ASSERT_TRUE(reader.GetInt(first));

  int iValue = -1;
  double dValue = -1.0;
  uint8_t block[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  EXPECT_FALSE(reader.GetInt(iValue));
  EXPECT_FALSE(reader.GetDouble(dValue));
  EXPECT_FALSE(reader.GetParam(block, sizeof(block)));
  EXPECT_EQ(iValue, -1);
  EXPECT_EQ(dValue, -1.0);
  EXPECT_EQ(block[0], 0xAA);
  uint8_t rest[3] = {};
  ASSERT_TRUE(reader.GetParam(rest, sizeof(rest))) << "the cursor stayed after the first int";
  EXPECT_EQ(rest[2], 3);
}

struct BadStringCase {
  const char* name;
  vectorBufData bytes;
};

class CBufDataBadString : public ::testing::TestWithParam<BadStringCase> {};

TEST_P(CBufDataBadString, IsRefusedAndTheCursorStays) {
  vectorBufData data = GetParam().bytes;
  CBufData reader(data, true);
  std::wstring text = L"kept";
  EXPECT_FALSE(reader.GetString(text));
  EXPECT_EQ(text, L"kept");
  uint8_t first = 0;
  if (!data.empty()) {
    ASSERT_TRUE(reader.GetParam(&first, 1));
    EXPECT_EQ(first, data[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strings, CBufDataBadString,
    ::testing::Values(BadStringCase{"NoCount", {}}, BadStringCase{"ShortCount", {1, 0}},
                      BadStringCase{"NegativeCount", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0, 0, 0}},
                      BadStringCase{"CountBeyondTheBytes", {2, 0, 0, 0, 'a', 0, 0, 0}},
                      BadStringCase{"HugeCount", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 0, 0, 0}}),
    [](const ::testing::TestParamInfo<BadStringCase>& caseInfo) { return caseInfo.param.name; });

TEST(CBufData, ShortVectorHasNoVersionWord) {
  vectorBufData data = BytesOf({1, 2, 3});
  CBufData buffer(data, false);
  int8_t version = 77;
  uint32_t size = 77;
  EXPECT_FALSE(buffer.GetVersionAndSizeData(&version, &size, false));
  EXPECT_FALSE(buffer.GetVersionAndSizeData(&version, &size, true));
  EXPECT_EQ(version, 77);
  EXPECT_EQ(size, 77u);
  const uint32_t word = 0x01000003u;
  EXPECT_FALSE(buffer.SetFirstVersionAndSizeData(&word));
  EXPECT_EQ(data, BytesOf({1, 2, 3}));
}

}  // namespace
