/*
 * Drives a function that a shared library exports, resolved by name at run time before each test.
 * A test builds a binary record, passes it with a target version and an XML text, and reads the
 * same vector back, because the call replaces the record in place. Two effects are kept apart: the
 * target version picks the layout, and a CommonSeamParam element overwrites measures inside the
 * record. When the call returns false, the bytes must stay as they were.
 */
#include <gtest/gtest.h>

#include <veltra/SharedLibrary.h>

#include <string>
#include <vector>

#include "RecordBytes.h"
#include "SeamlineData.h"
#include "StoredRecords.h"

namespace {

using namespace stored;

constexpr size_t kNoGostMassSumm = 1792;
constexpr size_t kGostLwSeamSumm = 1416;

// These numbers have exact binary forms, so the tests can compare the stored doubles with
// EXPECT_EQ and need no tolerance.
const std::wstring kSeamXml = LR"(<CommonSeamParam SeamLength="120.5" SeamLengthByWeldingSeam="118.25"
  SeamMass="0.375" TotalMassSeamNumDouble="1.5" TotalLengthSeamNumDouble="361.5"/>)";

class SyncParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test calls through a null
    // function pointer.
    ASSERT_TRUE(library.Open(SEAMLINE_DATA_LIBRARY)) << library.Error();
    syncParams = library.Resolve<SeamlineDataSyncParamsFn>(kSeamlineDataSyncParams);
    ASSERT_NE(syncParams, nullptr);
  }

  // The record is taken by reference because the result comes back in it; the version and the XML
  // are local copies whose addresses the function receives.
  bool Sync(int version, std::vector<uint8_t>& data, std::wstring xml) { return syncParams(&version, &data, &xml); }

  // Builds a record of the current size whose measures hold 10, 11, 12, 7 and 8. The values differ
  // from each other and from the XML, so a field that was kept, zeroed or mixed up shows at once.
  static RecordBytes Current(int32_t kind, uint8_t version = 6) {
    RecordBytes bytes(kParamMacroOboznSize);
    bytes.Int32(cur::kType, kind)
        .Double(cur::kLwObj, 10)
        .Double(cur::kLwSeam, 11)
        .Double(cur::kSeamMass, 12)
        .Double(cur::kGostMassSumm, 7)
        .Double(kGostLwSeamSumm, 8)
        .VersionWord(version);
    return bytes;
  }

  // The last four bytes hold the size in the low part and the version in the top byte. The record
  // must have at least four bytes, or the offset wraps around.
  static uint32_t LastWord(const std::vector<uint8_t>& data) { return ValueAt<uint32_t>(data.data(), data.size() - 4); }
  static double DoubleAt(const std::vector<uint8_t>& data, size_t offset) { return ValueAt<double>(data.data(), offset); }

  // A member, so that the library object lives as long as the function pointer taken from it.
  veltra::SharedLibrary library;
  SeamlineDataSyncParamsFn* syncParams = nullptr;
};

TEST_F(SyncParamsTest, TargetVersionDecidesTheLayout) {
  struct Case {
    int code;
    size_t size;
    uint32_t version;
  };
  // Codes 24 and 25 give the small version 4 layout, 26 and -1 give version 5, and 0 and 27 give
  // version 6.
  for (const Case c : {Case{0, 7040, 6}, Case{-1, 7040, 5}, Case{26, 7040, 5}, Case{25, 2544, 4},
                       Case{24, 2544, 4}, Case{27, 7040, 6}}) {
    std::vector<uint8_t> data = Current(0).Bytes();
    ASSERT_TRUE(Sync(c.code, data, L"<SystemParam ParamsType=\"1\"/>")) << c.code;
    ASSERT_EQ(data.size(), c.size) << c.code;
    // The shift binds tighter than the bitwise or: size 2544 with version 4 gives 2544 + 4 *
    // 16777216.
    EXPECT_EQ(LastWord(data), c.size | c.version << 24) << c.code;
  }
}

TEST_F(SyncParamsTest, WithoutSeamElementTheRecordComesBackUnchanged) {
  const std::vector<uint8_t> original = Current(0).Bytes();
  std::vector<uint8_t> data = original;
  // Target 0 keeps the version 6 layout, so with no seam element nothing is left to change, and
  // the call still succeeds.
  ASSERT_TRUE(Sync(0, data, L"<CommonParam SeamNumber=\"2\"/>"));
  EXPECT_EQ(data, original);
  data = original;
  ASSERT_TRUE(Sync(0, data, L"<CommonSeamParam SeamLength=\"5\""));  // does not parse: an empty document
  EXPECT_EQ(data, original);
}

TEST_F(SyncParamsTest, CopiesLengthsMassAndTotals) {
  for (const int32_t kind : {0, 1}) {
    // Both pairs of totals start as 7 and 8. Kind 0 must fill the Gost pair and kind 1 the NoGost
    // pair.
    std::vector<uint8_t> data = Current(kind).Double(kNoGostMassSumm, 7).Double(cur::kNoGostLwSeamSumm, 8).Bytes();
    ASSERT_TRUE(Sync(0, data, kSeamXml));
    EXPECT_EQ(DoubleAt(data, cur::kLwObj), 120.5);
    EXPECT_EQ(DoubleAt(data, cur::kLwSeam), 118.25);
    EXPECT_EQ(DoubleAt(data, cur::kSeamMass), 0.375);
    EXPECT_EQ(DoubleAt(data, kind == 0 ? cur::kGostMassSumm : kNoGostMassSumm), 1.5) << kind;
    EXPECT_EQ(DoubleAt(data, kind == 0 ? kGostLwSeamSumm : cur::kNoGostLwSeamSumm), 361.5) << kind;
  }
}

TEST_F(SyncParamsTest, OtherKindsGetNoTotals) {
  std::vector<uint8_t> data = Current(2).Bytes();
  const std::vector<uint8_t> original = data;
  ASSERT_TRUE(Sync(0, data, kSeamXml));
  EXPECT_EQ(DoubleAt(data, cur::kLwObj), 120.5);
  EXPECT_EQ(DoubleAt(data, cur::kSeamMass), 0.375);
  // The compared range, 28 up to but not including 3452, contains offsets 1416 and 1792, where two
  // of the totals lie. Lengths and mass are still copied for kind 2.
  EXPECT_EQ(std::vector<uint8_t>(data.begin() + 28, data.begin() + 3452),
            std::vector<uint8_t>(original.begin() + 28, original.begin() + 3452));
}

TEST_F(SyncParamsTest, MissingMassGivesZeroAndTotalsOfZeroOrLessAreKept) {
  std::vector<uint8_t> data = Current(0).Bytes();
  // The absent welding-seam length and mass overwrite 11 and 12 with 0, while the totals 0 and -2
  // are not taken, so 7 and 8 remain.
  ASSERT_TRUE(Sync(0, data, LR"(<CommonSeamParam SeamLength="3" TotalMassSeamNumDouble="0"
    TotalLengthSeamNumDouble="-2"/>)"));
  EXPECT_EQ(DoubleAt(data, cur::kLwObj), 3);
  EXPECT_EQ(DoubleAt(data, cur::kLwSeam), 0);
  EXPECT_EQ(DoubleAt(data, cur::kSeamMass), 0);
  EXPECT_EQ(DoubleAt(data, cur::kGostMassSumm), 7);
  EXPECT_EQ(DoubleAt(data, kGostLwSeamSumm), 8);
}

// Measures that are no finite numbers refuse the whole parameter document: the record keeps
// its lengths and masses rather than taking them as 0.
TEST_F(SyncParamsTest, NumbersThatAreNotFiniteLeaveTheRecordsMeasures) {
  std::vector<uint8_t> data = Current(0).Bytes();
  const std::vector<uint8_t> before = data;
  ASSERT_TRUE(Sync(0, data, LR"(<CommonSeamParam SeamLength="nan" SeamLengthByWeldingSeam="infinity"
    SeamMass="inf" TotalMassSeamNumDouble="NaN" TotalLengthSeamNumDouble="-inf"/>)"));
  for (const size_t offset : {cur::kLwObj, cur::kLwSeam, cur::kSeamMass, cur::kGostMassSumm, kGostLwSeamSumm})
    EXPECT_EQ(DoubleAt(data, offset), DoubleAt(before, offset)) << offset;
  EXPECT_EQ(DoubleAt(data, cur::kGostMassSumm), 7);
  EXPECT_EQ(DoubleAt(data, kGostLwSeamSumm), 8);
}

TEST_F(SyncParamsTest, OldRecordIsUpgradedAndAnOldSaveReadsAgain) {
  RecordBytes old(kParamMacroOboznOldSize);
  old.Int32(old::kType, 0).Double(old::kLwObj, 10).Double(old::kGostMassSumm, 7).VersionWord(4);
  std::vector<uint8_t> data = old.Bytes();
  ASSERT_TRUE(Sync(0, data, kSeamXml));
  ASSERT_EQ(data.size(), 7040u);
  EXPECT_EQ(LastWord(data), 7040u | 6u << 24);
  EXPECT_EQ(DoubleAt(data, cur::kLwObj), 120.5);
  EXPECT_EQ(DoubleAt(data, cur::kGostMassSumm), 1.5);

  // Going back to version 4 and up again uses XML without a seam element, so the values checked
  // below can come only from the record itself.
  ASSERT_TRUE(Sync(25, data, L"<CommonParam/>"));
  ASSERT_EQ(data.size(), 2544u);
  EXPECT_EQ(LastWord(data), 2544u | 4u << 24);
  EXPECT_EQ(DoubleAt(data, old::kLwObj), 120.5);
  EXPECT_EQ(DoubleAt(data, old::kGostMassSumm), 1.5);
  ASSERT_TRUE(Sync(0, data, L"<CommonParam/>"));
  EXPECT_EQ(data.size(), 7040u);
  // This length was set by the first call and has survived the conversion down to 2544 bytes and
  // back up.
  EXPECT_EQ(DoubleAt(data, cur::kLwSeam), 118.25);
}

TEST_F(SyncParamsTest, UndecodableRecordsChangeNothing) {
  std::vector<std::vector<uint8_t>> inputs = {
      Current(0, 7).Bytes(),                                // version above 6
      Current(0, 3).Bytes(),                                // old version in the current size
      RecordBytes(kParamMacroOboznOldSize).VersionWord(5).Bytes(),  // current version in the old size
      Current(0, 128).Bytes(),
      Current(0, 255).Bytes(),
      std::vector<uint8_t>{1, 2, 0x80},
      std::vector<uint8_t>{0, 0, 0, 6},  // a word, but not a record
      std::vector<uint8_t>(100, 0x81),
  };
  // A copy is passed, so the input stays available to prove that a refused record is left byte for
  // byte as it was.
  for (size_t i = 0; i < inputs.size(); ++i) {
    std::vector<uint8_t> data = inputs[i];
    EXPECT_FALSE(Sync(0, data, kSeamXml)) << i;
    EXPECT_EQ(data, inputs[i]) << i;
  }
}

TEST_F(SyncParamsTest, EmptyOrNullInputsGiveFalse) {
  std::vector<uint8_t> data = Current(0).Bytes();
  const std::vector<uint8_t> original = data;
  std::vector<uint8_t> empty;
  std::wstring xml = kSeamXml;
  std::wstring noXml;
  int version = 0;
  // Calls the function directly, because the Sync helper cannot pass a null pointer.
  EXPECT_FALSE(syncParams(&version, &empty, &xml));
  EXPECT_FALSE(syncParams(&version, &data, &noXml));
  EXPECT_FALSE(syncParams(nullptr, &data, &xml));
  EXPECT_FALSE(syncParams(&version, nullptr, &xml));
  EXPECT_FALSE(syncParams(&version, &data, nullptr));
  EXPECT_EQ(data, original);
}

}  // namespace
