/*
 * Runs stored records of versions 0 to 6 through the upgrade to version 6 and checks what each
 * step keeps, moves, rewrites or drops. The typical test fills a zeroed fixture by offset, sends
 * its bytes through stored::Read and compares fields at their current offsets. Tests of a single
 * step, of refusals and of the error word call the upgrade functions directly, since they need
 * control over arguments that Read derives itself. A fixture of an early version also ends at
 * version 6, so its result reflects the later steps as well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RecordBytes.h"
#include "StoredRecords.h"

namespace {

using namespace stored;

// Bytes that a test doesn't set stay zero, so unset texts are empty and unset numbers 0. The
// fixture is returned by value and the setters return a reference to it, so a chain must be
// consumed or copied within the same statement.
RecordBytes OldRecord(int32_t kind, uint8_t version) {
  RecordBytes bytes(kParamMacroOboznOldSize);
  bytes.Int32(old::kType, kind).VersionWord(version);
  return bytes;
}

// Serves versions 5 and 6, which share the 7040-byte layout; the version word alone tells them
// apart.
RecordBytes CurrentRecord(int32_t kind, uint8_t version) {
  RecordBytes bytes(kParamMacroOboznSize);
  bytes.Int32(cur::kType, kind).VersionWord(version);
  return bytes;
}

// Reading stops at the first zero character or after 256, not at the end of the field. A text that
// lost its terminator therefore runs on into the next field and fails the comparison, which the
// tests of unterminated texts rely on.
std::wstring Text(const ParamMacroObozn& record, size_t offset) { return TextAt(&record, offset, 256); }

template <typename Value>
Value At(const ParamMacroObozn& record, size_t offset) {
  return ValueAt<Value>(&record, offset);
}

// ---- Version 0 and 1: sizes of the standard and non-standard parts ----

TEST(TransformDataVerToVer, Version0StandardLosesMainSizeToSectionLength) {
  // With bit 9 clear the section length takes the place of the main size: "100" replaces "5", the
  // size code becomes 3, and the error word records the lost main size.
  const ReadResult read = Read(OldRecord(0, 0)
                                   .Int32(old::kParamAll, 0x100)  // section-length sign, bit 9 clear
                                   .Text(old::kGostParam, L"5")
                                   .Text(old::kGostLhov, L"100")
                                   .Bytes());
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(Text(read.record, cur::kGostParam), L"100");
  EXPECT_EQ(Text(read.record, cur::kGostLhov), L"");
  EXPECT_EQ(At<int32_t>(read.record, cur::kGostTypeParam), 3);
  EXPECT_EQ(read.iDataVerError, kDataVerLostMainSize);
  // The sign 0x100 has to go together with the text it announces; otherwise the record would claim
  // a section length that is now empty.
  EXPECT_EQ(At<int32_t>(read.record, cur::kParamAll), 0) << "no section length: its sign goes";
  // The top byte is the new version 6, while the low bits still give the size that was read,
  // 0x09F0 = 2544.
  EXPECT_EQ(At<uint32_t>(read.record, cur::kWord), 0x060009F0u);
}

TEST(TransformDataVerToVer, Version1NonStandardSecondSizeBecomesMainSize) {
  // In this version the field at kNoGostTip holds the second size. "7" moves to the main size with
  // code 4, and the field is emptied so that it doesn't pass for a type text later.
  const ReadResult read = Read(OldRecord(1, 1)
                                   .Int32(old::kParamAll, 0x200 | 0x100)  // bit 9 set: the section length stays
                                   .Text(old::kNoGostTip, L"7")
                                   .Text(old::kNoGostLhov, L"50")
                                   .Bytes());
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(Text(read.record, cur::kNoGostParam), L"7");
  EXPECT_EQ(Text(read.record, cur::kNoGostTip), L"");
  EXPECT_EQ(Text(read.record, cur::kNoGostLhov), L"50");
  EXPECT_EQ(At<int32_t>(read.record, cur::kNoGostTypeParam), 4);
  // Both bits survive, 0x200 | 0x100 = 0x300, because the section length "50" stays where it was.
  EXPECT_EQ(At<int32_t>(read.record, cur::kParamAll), 0x300);
  EXPECT_EQ(read.iDataVerError, 0);
}

// One row of the size step: three input texts and bit 9, then the two texts, the size code and the
// error word expected. The second size has no expected column because it must end up empty in
// every case.
struct SizeCase {
  const char* name;
  bool bSizeNotInLhov;  // bit 9 of lParamAll
  const wchar_t* param;
  const wchar_t* second;
  const wchar_t* lhov;
  const wchar_t* expectParam;
  const wchar_t* expectLhov;
  int32_t expectTypeParam;
  int expectError;
};

// The rows follow one order of preference. With bit 9 clear, a section length wins and gives code
// 3; otherwise a second size wins and gives code 4; otherwise the main size stays with code 1. The
// error depends on what was displaced: "5" replaced by "7" reports kDataVerLostSecondSize, but
// kDataVerLostTwoSizes if "100" stays beside it as section length.
const SizeCase kSizeCases[] = {
    {"LhovOverMainSize", false, L"5", L"", L"100", L"100", L"", 3, kDataVerLostMainSize},
    {"LhovOverBoth", false, L"5", L"7", L"100", L"100", L"", 3, kDataVerLostTwoSizes},
    {"LhovOverSecond", false, L"", L"7", L"100", L"100", L"", 3, kDataVerLostNoMainSize},
    {"LhovAlone", false, L"", L"", L"100", L"100", L"", 3, 0},
    {"SecondOverMainSize", true, L"5", L"7", L"", L"7", L"", 4, kDataVerLostSecondSize},
    {"SecondOverMainSizeLhovKept", true, L"5", L"7", L"100", L"7", L"100", 4, kDataVerLostTwoSizes},
    {"MainSizeWithLhovKept", true, L"5", L"", L"100", L"5", L"100", 1, 0},
    {"NothingSet", true, L"", L"", L"", L"", L"", 1, 0},
    // Without a section length the main size or the second size is kept, never an empty text.
    {"MainSizeAloneKept", false, L"5", L"", L"", L"5", L"", 1, 0},
    {"SecondAloneKept", false, L"", L"7", L"", L"7", L"", 4, 0},
    {"SecondOverMainSizeNoLhov", false, L"5", L"7", L"", L"7", L"", 4, kDataVerLostSecondSize},
};

class StepToVersion2 : public ::testing::TestWithParam<SizeCase> {};

TEST_P(StepToVersion2, KeepsOneValueAsMainSize) {
  const SizeCase& c = GetParam();
  // The lengths are those of the stored fields: in the old standard part the main size spans 168
  // to 208, which is 40 bytes or 10 characters, and the other two span 32 bytes or 8 characters.
  wchar_t param[10] = {}, second[8] = {}, lhov[8] = {};
  wcscpy_sSL(param, 10, c.param);
  wcscpy_sSL(second, 8, c.second);
  wcscpy_sSL(lhov, 8, c.lhov);
  int32_t lParamAll = c.bSizeNotInLhov ? 0x200 : 0;
  // A code of 0 leaves the choice to the step; any other value would be taken as given and hide
  // the result.
  int32_t lTypeParam = 0;
  int iError = 0;
  TransformDataVerToVer2(lParamAll, param, 10, second, lhov, lTypeParam, iError);
  EXPECT_EQ(std::wstring(param), c.expectParam);
  EXPECT_EQ(std::wstring(second), L"");
  EXPECT_EQ(std::wstring(lhov), c.expectLhov);
  EXPECT_EQ(lTypeParam, c.expectTypeParam);
  EXPECT_EQ(iError, c.expectError);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, StepToVersion2, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<SizeCase>& caseInfo) { return caseInfo.param.name; });

TEST(TransformDataVerToVer2, SizeCodeFollowsTheSizeSignAndKeepsAGivenCode) {
  wchar_t param[10] = L"5", second[8] = L"", lhov[8] = L"";
  // Bit 0x80 turns the code for a plain main size from 1 into 2. Bit 9 is set as well, so the
  // section length plays no part.
  int32_t lParamAll = 0x200 | 0x80;
  int32_t lTypeParam = 0;
  int iError = 0;
  TransformDataVerToVer2(lParamAll, param, 10, second, lhov, lTypeParam, iError);
  EXPECT_EQ(lTypeParam, 2);

  // The texts are unchanged by the first call, so the second differs only in the code it is given:
  // 6 must survive although the signs alone would give 2.
  lTypeParam = 6;
  TransformDataVerToVer2(lParamAll, param, 10, second, lhov, lTypeParam, iError);
  EXPECT_EQ(lTypeParam, 6);
}

// ---- Version 2: ISO symbols ----

TEST(TransformDataVerToVer, Version2IsoRenumbersSymbols) {
  // The same old number 3 is written to three fields to show that each has its own renumbering.
  // The symbols above and below the line become 2 * 3 + 32 = 38 and 2 * 3 + 33 = 39.
  const ReadResult read = Read(OldRecord(4, 2)
                                   .Int32(old::kIsoDopZnakIdentifLine, 3)
                                   .Int32(old::kIsoDopZnakUp, 3)
                                   .Int32(old::kIsoDopZnakDown, 3)
                                   .Int32(old::kIsoSeam1Up + cur::kSeamOsnZnak, slISOFaceHov)
                                   .Int32(old::kIsoSeam1Down + cur::kSeamOsnZnak, slISOFaceHov)
                                   .Int32(old::kIsoSeam2Down + cur::kSeamOsnZnak, slISOFaceHov)
                                   .Text(old::kIsoSeam1Up + cur::kSeamOsnRazmer, L"a5")
                                   .Text(old::kIsoSposobTT, L"111")
                                   .Uint32(old::kIsoPoitStart, L'A')
                                   .Int32(old::kIsoIdentifLineDown, 2)
                                   .Bytes());
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoDopZnakIdentifLine), slISOSurfacesHov);
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoDopZnakUp), 38);
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoDopZnakDown), 39);
  // The face symbol keeps its number above the line, but the seams below it switch to the separate
  // mirrored symbol.
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoSeam1Up + cur::kSeamOsnZnak), slISOFaceHov);
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoSeam1Down + cur::kSeamOsnZnak), slISOFaceHovImageDown);
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoSeam2Down + cur::kSeamOsnZnak), slISOFaceHovImageDown);
  EXPECT_EQ(Text(read.record, cur::kIsoSeam1Up + cur::kSeamOsnRazmer), L"a5");
  EXPECT_EQ(Text(read.record, cur::kIsoSposobTT), L"111");
  // The start point is a single character kept in a 4-byte field, not a text, so it is compared as
  // a number.
  EXPECT_EQ(At<uint32_t>(read.record, cur::kIsoPoitStart), static_cast<uint32_t>(L'A'));
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoIdentifLineDown), 2);
}

// Version 3 already uses the new numbers, so renumbering it again would turn 3 into 38. Kind 5
// also shows that the ISO part is carried over for this kind and not just for kind 4.
TEST(TransformDataVerToVer, Version3IsoKeepsItsSymbols) {
  const ReadResult read = Read(OldRecord(5, 3).Int32(old::kIsoDopZnakUp, 3).Bytes());
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(At<int32_t>(read.record, cur::kIsoDopZnakUp), 3);
}

TEST(TransformDataVerToVer3, MapsEveryOldSymbol) {
  // Only 1 to 6 are old symbols. Index 0 stands for no symbol and 7 lies past the range; both must
  // give 0.
  const int kIdentif[] = {0, 12, 13, 18, 19, 20, 0, 0};
  for (int v = 0; v < 8; ++v) {
    int identif = v, up = v, down = v;
    TransformDataVerToVer3(&identif, &up, &down);
    EXPECT_EQ(identif, kIdentif[v]) << v;
    // Old symbols map to pairs of neighbouring numbers, even above the line and odd below: 1 gives
    // 34 and 35, 6 gives 44 and 45.
    EXPECT_EQ(up, (v >= 1 && v <= 6) ? 2 * v + 32 : 0) << v;
    EXPECT_EQ(down, (v >= 1 && v <= 6) ? 2 * v + 33 : 0) << v;
  }
  int negative = -1;
  // Null is accepted for the symbols a caller doesn't have, and a negative number must become 0
  // instead of indexing a table.
  TransformDataVerToVer3(&negative, nullptr, nullptr);
  EXPECT_EQ(negative, 0);
}

// ---- Version 3: type texts ----

TEST(TransformDataVerToVer, Version3TypeTextMovesToItsNewField) {
  // The text is written only to the version 3 field, at 96 in the standard part and 24 in the
  // non-standard one, so finding it at the current offset proves the move.
  const ReadResult gost = Read(OldRecord(0, 3).Text(old::kGostTipVd3, L"C12").Bytes());
  ASSERT_TRUE(gost.bRead);
  EXPECT_EQ(Text(gost.record, cur::kGostTip), L"C12");

  const ReadResult noGost = Read(OldRecord(1, 3).Text(old::kNoGostTipVd3, L"T3").Bytes());
  ASSERT_TRUE(noGost.bRead);
  EXPECT_EQ(Text(noGost.record, cur::kNoGostTip), L"T3");
}

// A type text that fills its 6 characters does not fit into 5 and is left out, never cut.
TEST(TransformDataVerToVer, Version3TypeTextOfSixCharactersIsLeftOut) {
  struct Case {
    int32_t kind;
    size_t tipVd3;
    size_t tip;
  };
  // Both kinds are tried because each keeps the text at its own offset, though the limit is the
  // same.
  for (const Case& c : {Case{0, old::kGostTipVd3, cur::kGostTip}, Case{1, old::kNoGostTipVd3, cur::kNoGostTip}}) {
    // Six characters of 4 bytes take up all 24 bytes of the field and leave no room for a
    // terminator.
    const ReadResult full = Read(OldRecord(c.kind, 3).FullText(c.tipVd3, L"ABCDEF").Bytes());
    ASSERT_TRUE(full.bRead);
    EXPECT_EQ(Text(full.record, c.tip), L"") << c.kind;
    // Five characters and their terminator fill the same 24 bytes exactly, which makes this the
    // longest text that is carried over.
    const ReadResult five = Read(OldRecord(c.kind, 3).Text(c.tipVd3, L"ABCDE").Bytes());
    EXPECT_EQ(Text(five.record, c.tip), L"ABCDE") << c.kind;
  }
}

// Both fields are filled so that a wrong choice shows: from version 4 on, the version 3 field is
// ignored and must not overwrite "T1".
TEST(TransformDataVerToVer, Version4TypeTextIsTakenAsItStands) {
  const ReadResult read = Read(OldRecord(0, 4).Text(old::kGostTipVd3, L"C12").Text(old::kGostTip, L"T1").Bytes());
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(Text(read.record, cur::kGostTip), L"T1");
}

// ---- Version 4: the layout change ----

TEST(TransformDataVerToVer, Version4StandardPartMovesToTheCurrentLayout) {
  // The target gets values in two fields that the old layout doesn't have. They must come through,
  // so the upgrade may not clear the current record before filling it.
  ParamMacroObozn target{};
  wcscpy_sSL(target.wsMaterial, 256, L"kept");
  wcscpy_sSL(target.unOb.stParGost.wsOverlap, 8, L"ov");
  // Nearly every field gets a value different from its neighbours, so that a copy from or to a
  // wrong offset is noticed. The old standard text spans 24 to 96, which is 72 bytes or 17
  // characters and a terminator.
  const ReadResult read = Read(OldRecord(0, 4)
                                   .Int32(old::kParamAll, 0x41)
                                   .Int32(old::kParamDopAll, 0x210)
                                   .Double(old::kDlina, 12.5)
                                   .Int32(old::kPolka, 2)
                                   .Text(old::kGostStandart, L"ГОСТ 14771-76 abc")  // 17 characters, the most written
                                   .Text(old::kGostTip, L"T1")
                                   .Text(old::kGostSposob, L"ИП")
                                   .Text(old::kGostParam, L"6")
                                   .Text(old::kGostHag, L"100")
                                   .Text(old::kGostSuffiks, L"суффикс")
                                   .Int32(old::kGostNumHov, 14)
                                   .Text(old::kGostMaterial, L"Ст3")
                                   .Text(old::kGostImeFrw, L"T1-fragment")
                                   .Double(old::kGostMassSumm, 2.5)
                                   .Text(old::kGostParamDop, L"3")
                                   .Int32(old::kGostTypeParam, 5)
                                   .Text(old::kGostPTV + cur::kPairF1, L"k")
                                   .Text(old::kGostPTV + cur::kPairF1 + cur::kValue, L"6")
                                   .Text(old::kGostPTV + cur::kPairF2, L"g")
                                   .Text(old::kGostPTV + cur::kPairF2 + cur::kValue, L"1")
                                   .Double(old::kSeamSize3DObor, 1.5)
                                   .Double(old::kSeamSize3D, 6.0)
                                   .Double(old::kSection, 18.0)
                                   .Double(old::kSeamMass, 0.75)
                                   .Int32(old::kMassMethod, 2)
                                   .Double(old::kLwObj, 300.0)
                                   .Double(old::kLwSeam, 290.0)
                                   .Int32(old::kCountHov, 3)
                                   .Int32(old::kSostavTextTabl, 255)
                                   .Bytes(),
                               target);
  ASSERT_TRUE(read.bRead);
  const ParamMacroObozn& r = read.record;
  EXPECT_EQ(At<int32_t>(r, cur::kParamAll), 0x41);
  EXPECT_EQ(At<int32_t>(r, cur::kParamDopAll), 0x210);
  // From this field on the offsets differ between the layouts, 12 in the old and 16 in the current
  // one, so copying the header as one block would misplace it.
  EXPECT_EQ(At<double>(r, cur::kDlina), 12.5);
  EXPECT_EQ(At<int32_t>(r, cur::kPolka), 2);
  EXPECT_EQ(Text(r, cur::kGostStandart), L"ГОСТ 14771-76 abc");
  EXPECT_EQ(Text(r, cur::kGostTip), L"T1");
  EXPECT_EQ(Text(r, cur::kGostSposob), L"ИП");
  EXPECT_EQ(Text(r, cur::kGostParam), L"6");
  EXPECT_EQ(Text(r, cur::kGostHag), L"100");
  EXPECT_EQ(Text(r, cur::kGostSuffiks), L"суффикс");
  EXPECT_EQ(At<int32_t>(r, cur::kGostNumHov), 14);
  EXPECT_EQ(Text(r, cur::kGostMaterial), L"Ст3");
  EXPECT_EQ(Text(r, cur::kGostImeFrw), L"T1-fragment");
  EXPECT_EQ(At<double>(r, cur::kGostMassSumm), 2.5);
  EXPECT_EQ(Text(r, cur::kGostParamDop), L"3");
  EXPECT_EQ(At<int32_t>(r, cur::kGostTypeParam), 5);
  // The names k and g are left alone by the later rewrite of size variables, so this checks the
  // copying by itself.
  EXPECT_EQ(Text(r, cur::kGostPTV + cur::kPairF1), L"k");
  EXPECT_EQ(Text(r, cur::kGostPTV + cur::kPairF2), L"g");
  // The tail behind the kind-specific part is carried over for every kind; here it moves from 2456
  // to 3492.
  EXPECT_EQ(At<double>(r, cur::kSeamSize3DObor), 1.5);
  EXPECT_EQ(At<double>(r, cur::kSeamSize3D), 6.0);
  EXPECT_EQ(At<double>(r, cur::kSection), 18.0);
  EXPECT_EQ(At<double>(r, cur::kSeamMass), 0.75);
  EXPECT_EQ(At<int32_t>(r, cur::kMassMethod), 2);
  EXPECT_EQ(At<double>(r, cur::kLwObj), 300.0);
  EXPECT_EQ(At<double>(r, cur::kLwSeam), 290.0);
  EXPECT_EQ(At<int32_t>(r, cur::kCountHov), 3);
  EXPECT_EQ(At<int32_t>(r, cur::kSostavTextTabl), 255);
  EXPECT_EQ(At<uint32_t>(r, cur::kWord), 0x060009F0u);
  // What the old layout lacks keeps what the holder's record had.
  EXPECT_EQ(Text(r, cur::kMaterial), L"kept");
  EXPECT_EQ(Text(r, cur::kGostOverlap), L"ov");
  EXPECT_EQ(read.iDataVerError, 0);
}

TEST(TransformDataVerToVer, Version4NonStandardAndIdenticalSeamParts) {
  // The fields changed their order and not just their distance: kNoGostSposob goes from 1692,
  // behind the free text, to 60, ahead of it. They have to be copied one by one.
  const ReadResult noGost = Read(OldRecord(1, 4)
                                     .Text(old::kNoGostTip, L"T2")
                                     .Text(old::kNoGostParam, L"4")
                                     .Text(old::kNoGostText, L"свободный текст")
                                     .Text(old::kNoGostSposob, L"РД")
                                     .Double(old::kNoGostLwSeamSumm, 40.0)
                                     .Bytes());
  ASSERT_TRUE(noGost.bRead);
  EXPECT_EQ(Text(noGost.record, cur::kNoGostTip), L"T2");
  EXPECT_EQ(Text(noGost.record, cur::kNoGostParam), L"4");
  EXPECT_EQ(Text(noGost.record, cur::kNoGostText), L"свободный текст");
  EXPECT_EQ(Text(noGost.record, cur::kNoGostSposob), L"РД");
  EXPECT_EQ(At<double>(noGost.record, cur::kNoGostLwSeamSumm), 40.0);

  // The same holds for kind 2, where kOdLOdHov moves from the end of the part, 944, to its start,
  // 28, and kOdNumHov from 172 to 972.
  const ReadResult odin = Read(OldRecord(2, 4)
                                   .Int32(old::kOdNumHov, 9)
                                   .Text(old::kOdText, L"Шов 1")
                                   .Text(old::kOdKatkontr, L"II")
                                   .Text(old::kOdLOdHov, L"L=50")
                                   .Bytes());
  ASSERT_TRUE(odin.bRead);
  EXPECT_EQ(At<int32_t>(odin.record, cur::kOdNumHov), 9);
  EXPECT_EQ(Text(odin.record, cur::kOdText), L"Шов 1");
  EXPECT_EQ(Text(odin.record, cur::kOdKatkontr), L"II");
  EXPECT_EQ(Text(odin.record, cur::kOdLOdHov), L"L=50");
}

TEST(TransformDataVerToVer, SimplifiedKindCarriesHeaderAndTailOnly) {
  ParamMacroObozn target{};
  // iParSt lies in the area shared by the kinds. Kind 3 has nothing to copy there, so the 77 of
  // the target must remain even though the record now has another kind.
  target.unOb.stParGost.iParSt = 77;
  const ReadResult read =
      Read(OldRecord(3, 4).Int32(old::kParamAll, 0x18).Double(old::kLwSeam, 5.0).Bytes(), target);
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(At<int32_t>(read.record, cur::kType), 3);
  EXPECT_EQ(At<int32_t>(read.record, cur::kParamAll), 0x18);
  EXPECT_EQ(At<double>(read.record, cur::kLwSeam), 5.0);
  EXPECT_EQ(At<int32_t>(read.record, cur::kGostParSt), 77);
}

// ---- Version 5: meniscus variables of standard seams ----

struct VariableCase {
  // Also serves as the name of the test instance.
  const char* name;
  const wchar_t* in[4][2];  // F1, F2, O1, O2: name and value
  // An empty name means that no variable is expected in that pair; its value is then not compared.
  const wchar_t* out[4][2];
};

// A second variable k is joined to the first with a slash, a and k with 5 and 3 becoming a/k with
// 5/3, and its place goes to gk with 0. An empty second variable becomes g with 0, or gk after k;
// on the back side the names end in 1, and nothing is added while that side is empty. Each field
// holds 10 characters with the terminator, so "abcdefgh/k" and "12345678/3", 10 characters each,
// no longer fit.
const VariableCase kVariableCases[] = {
    {"SecondFaceVariableJoined",
     {{L"a", L"5"}, {L"k", L"3"}, {L"", L""}, {L"", L""}},
     {{L"a/k", L"5/3"}, {L"gk", L"0"}, {L"", L""}, {L"", L""}}},
    {"SecondBackVariableJoined",
     {{L"a", L"5"}, {L"g", L"1"}, {L"b", L"2"}, {L"k", L"1"}},
     {{L"a", L"5"}, {L"g", L"1"}, {L"b/k", L"2/1"}, {L"gk1", L"0"}}},
    {"EmptySecondFaceAfterK",
     {{L"k", L"4"}, {L"", L""}, {L"", L""}, {L"", L""}},
     {{L"k", L"4"}, {L"gk", L"0"}, {L"", L""}, {L"", L""}}},
    {"EmptySecondFace",
     {{L"a", L"4"}, {L"", L"9"}, {L"", L""}, {L"", L""}},
     {{L"a", L"4"}, {L"g", L"0"}, {L"", L""}, {L"", L""}}},
    {"EmptySecondBack",
     {{L"a", L"4"}, {L"g", L"0"}, {L"k", L"2"}, {L"", L""}},
     {{L"a", L"4"}, {L"g", L"0"}, {L"k", L"2"}, {L"gk1", L"0"}}},
    {"EmptySecondBackAfterOther",
     {{L"a", L"4"}, {L"g", L"0"}, {L"b", L"2"}, {L"", L""}},
     {{L"a", L"4"}, {L"g", L"0"}, {L"b", L"2"}, {L"g1", L"0"}}},
    {"FaceEMovesToBack",
     {{L"a", L"4"}, {L"e", L"8"}, {L"", L""}, {L"", L""}},
     {{L"a", L"4"}, {L"g", L"0"}, {L"e", L"8"}, {L"g1", L"0"}}},
    {"FaceEStaysWhenBackIsSet",
     {{L"a", L"4"}, {L"e", L"8"}, {L"b", L"2"}, {L"g1", L"0"}},
     {{L"a", L"4"}, {L"e", L"8"}, {L"b", L"2"}, {L"g1", L"0"}}},
    // A join that does not fit leaves both variables as they were.
    {"JoinTooLongKeepsBoth",
     {{L"abcdefgh", L"5"}, {L"k", L"3"}, {L"", L""}, {L"", L""}},
     {{L"abcdefgh", L"5"}, {L"k", L"3"}, {L"", L""}, {L"", L""}}},
    {"JoinOfValuesTooLongKeepsBoth",
     {{L"a", L"12345678"}, {L"k", L"3"}, {L"", L""}, {L"", L""}},
     {{L"a", L"12345678"}, {L"k", L"3"}, {L"", L""}, {L"", L""}}},
};

class StepToVersion6 : public ::testing::TestWithParam<VariableCase> {};

TEST_P(StepToVersion6, RewritesTheSizeVariables) {
  const VariableCase& c = GetParam();
  const size_t kPairs[4] = {cur::kPairF1, cur::kPairF2, cur::kPairO1, cur::kPairO2};
  // The rewrite needs both settings: kind 0, since other kinds keep their bytes, and version 5,
  // since version 6 is taken as already rewritten.
  RecordBytes bytes = CurrentRecord(0, 5);
  for (size_t i = 0; i < 4; ++i) {
    // Names and values are separate texts 40 bytes apart, so the value of F2 is at 2052 + 80 + 40
    // = 2172.
    bytes.Text(cur::kGostPTV + kPairs[i], c.in[i][0]).Text(cur::kGostPTV + kPairs[i] + cur::kValue, c.in[i][1]);
  }
  const ReadResult read = Read(bytes.Bytes());
  ASSERT_TRUE(read.bRead);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Text(read.record, cur::kGostPTV + kPairs[i]), c.out[i][0]) << "pair " << i;
    // The value is compared only where a variable is expected.
    if (c.out[i][0][0] != L'\0') {
      EXPECT_EQ(Text(read.record, cur::kGostPTV + kPairs[i] + cur::kValue), c.out[i][1]) << "pair " << i;
    }
  }
  // Here the size part is 0x1B80 = 7040, as the record was read in the current layout.
  EXPECT_EQ(At<uint32_t>(read.record, cur::kWord), 0x06001B80u);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepToVersion6, ::testing::ValuesIn(kVariableCases),
                         [](const ::testing::TestParamInfo<VariableCase>& caseInfo) { return caseInfo.param.name; });

TEST(TransformDataVerToVer, Version5OtherKindsOnlyGetTheNewWord) {
  // Setters return a reference to the temporary fixture; declaring a value copies it, where a
  // reference would dangle after this line.
  const RecordBytes bytes = CurrentRecord(1, 5).Text(cur::kNoGostText, L"текст");
  const ReadResult read = Read(bytes.Bytes());
  ASSERT_TRUE(read.bRead);
  // Comparing the 7036 bytes ahead of the version word shows that nothing but the word changed.
  EXPECT_EQ(std::memcmp(&read.record, bytes.Bytes().data(), cur::kWord), 0);
  EXPECT_EQ(At<uint32_t>(read.record, cur::kWord), 0x06001B80u);
}

TEST(TransformDataVerToVer, Version6StaysAsRead) {
  // F1 is k with an empty F2, which version 5 would complete with gk and 0. In version 6 it must
  // stay as it is, as must the top bit of the parameter word, which makes the number negative.
  const RecordBytes bytes = CurrentRecord(0, 6)
                                .Int32(cur::kParamAll, static_cast<int32_t>(0x80000000u))
                                .Text(cur::kGostStandart, L"ГОСТ 5264-80")
                                .Text(cur::kGostPTV + cur::kPairF1, L"k")
                                .Double(cur::kSeamHeigh3D, 7.5);
  const ReadResult read = Read(bytes.Bytes());
  ASSERT_TRUE(read.bRead);
  // The whole record is compared, the version word included, as it already says 6.
  EXPECT_EQ(std::memcmp(&read.record, bytes.Bytes().data(), sizeof(ParamMacroObozn)), 0);
}

// ---- Refusals ----

TEST(TransformDataVerToVer, RefusesUnknownVersionsAndWrongSizesChangingNothing) {
  struct Case {
    int8_t version;
    uint32_t size;
  };
  // The size must match the layout of the version exactly: being off by one, as in 7041 or 2543,
  // is refused like the size of the other layout. Version is a signed byte, so -1 and 127 cover
  // both ends beyond the known range.
  const Case kCases[] = {{7, kParamMacroOboznSize},    {-1, kParamMacroOboznSize}, {127, kParamMacroOboznSize},
                         {6, kParamMacroOboznOldSize}, {5, 7041},                  {4, kParamMacroOboznSize},
                         {0, 2543}};
  for (const Case& c : kCases) {
    ParamMacroObozn record{};
    // Distinct fill patterns make any write to either record visible, even a write of zeros.
    std::memset(&record, 0x11, sizeof(record));
    ParamMacroOboznOld_0_4 oldRecord{};
    std::memset(&oldRecord, 0x22, sizeof(oldRecord));
    const ParamMacroObozn recordBefore = record;
    const ParamMacroOboznOld_0_4 oldBefore = oldRecord;
    int iError = 0;
    // The function is called directly because Read would cap the size when filling a struct and
    // start from a zeroed old record. The version is printed as int, since a stream shows an
    // int8_t as a character.
    EXPECT_FALSE(TransformDataVerToVer(c.version, record, c.size, oldRecord, iError))
        << int{c.version} << " " << c.size;
    EXPECT_EQ(std::memcmp(&record, &recordBefore, sizeof(record)), 0);
    EXPECT_EQ(std::memcmp(&oldRecord, &oldBefore, sizeof(oldRecord)), 0);
    EXPECT_EQ(iError, 0);
  }
}

// ---- Texts of stored bytes are outside input ----

TEST(TransformDataVerToVer, UnterminatedTextsAreTerminatedWithinTheirFields) {
  RecordBytes bytes = CurrentRecord(0, 6);
  // All 8 characters of the field at 156 are filled, and the next text starts right behind it at
  // 188. Without a terminator the read would yield eight x followed by that text; expecting seven
  // shows that the last character gives way to the terminator.
  for (size_t i = 0; i < 8; ++i) bytes.Uint32(cur::kGostTip + 4 * i, L'x');
  bytes.Text(cur::kGostSposob, L"ИП");
  const ReadResult read = Read(bytes.Bytes());
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(Text(read.record, cur::kGostTip), L"xxxxxxx");
  EXPECT_EQ(Text(read.record, cur::kGostSposob), L"ИП");
}

// An old text without a terminator does not fit anywhere: the target keeps what it held.
TEST(TransformDataVerToVer, UnterminatedOldTextsAreLeftOut) {
  ParamMacroObozn target{};
  wcscpy_sSL(target.unOb.stParGost.wsSuffiks, 128, L"kept");
  // The 8 characters at 240 run right up to kGostHag at 272, so a copy that ignored the field's
  // end would pick up the "9" too.
  const ReadResult read = Read(OldRecord(0, 4)
                                   .FullText(old::kGostSuffiks, std::wstring(128, L'y'))
                                   .FullText(old::kGostLhov, L"12345678")
                                   .Text(old::kGostHag, L"9")
                                   .Bytes(),
                               target);
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(Text(read.record, cur::kGostSuffiks), L"kept");
  // A text that is left out doesn't stop the upgrade: the fields after it are still copied.
  EXPECT_EQ(Text(read.record, cur::kGostHag), L"9");

  // Version 0: the unterminated section length is not moved into the main size, whose
  // text stays; the section length is emptied all the same.
  const ReadResult sizes = Read(OldRecord(0, 0)
                                    .Text(old::kGostParam, L"5")
                                    .FullText(old::kGostLhov, L"12345678")
                                    .Text(old::kGostHag, L"9")
                                    .Bytes());
  ASSERT_TRUE(sizes.bRead);
  EXPECT_EQ(Text(sizes.record, cur::kGostParam), L"5");
  EXPECT_EQ(Text(sizes.record, cur::kGostLhov), L"");
}

TEST(TransformDataVerToVer, OtherJointTextsAndFlagsAreMadeSafe) {
  RecordBytes bytes = CurrentRecord(kTypeOboznOther, 6);
  // 32 characters of 4 bytes cover 1526 to 1654, right up to the flag, so the last one must become
  // the terminator and 31 remain.
  for (size_t i = 0; i < 32; ++i) bytes.Uint32(cur::kOtherStandart + 4 * i, L'z');
  std::vector<uint8_t> raw = bytes.Bytes();
  // A C++ bool may only hold 0 or 1, and reading another byte through it is undefined. The 7 must
  // therefore be turned into 1, not just be treated as true.
  raw[cur::kOtherHideStandart] = 0x07;
  const ReadResult read = Read(raw);
  ASSERT_TRUE(read.bRead);
  EXPECT_EQ(Text(read.record, cur::kOtherStandart), std::wstring(31, L'z'));
  EXPECT_EQ(At<uint8_t>(read.record, cur::kOtherHideStandart), 1);
}

TEST(TransformDataVerToVer, ErrorBitsAreAddedToTheCallersWord) {
  ParamMacroObozn record{};
  // The old record is built as a struct because the function is called without Read, which starts
  // each result with an error word of 0.
  ParamMacroOboznOld_0_4 oldRecord =
      OldRecord(0, 0).Text(old::kGostParam, L"5").Text(old::kGostLhov, L"9").As<ParamMacroOboznOld_0_4>();
  int iError = kDataVerLostTwoSizes;
  ASSERT_TRUE(TransformDataVerToVer(0, record, kParamMacroOboznOldSize, oldRecord, iError));
  // Bit 9 is clear, so "9" displaces "5" and adds kDataVerLostMainSize. The code set beforehand
  // remains, which lets a caller collect losses over several records and obliges it to clear the
  // word itself.
  EXPECT_EQ(iError, kDataVerLostTwoSizes | kDataVerLostMainSize);
}

}  // namespace
