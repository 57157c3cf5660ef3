// Defaults of the library settings record and the per-command resets, on the emulated host.
#include <cstring>
#include <filesystem>
#include <string>

#include "CoreFixture.h"
#include "ParamLibCommand.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

class ParamLibCommandInitTest : public CoreTest {
 protected:
  static ParamLibCommand Filled(uint8_t fill) {
    ParamLibCommand record;
    std::memset(static_cast<void*>(&record), fill, sizeof record);
    return record;
  }
  static ParamLibCommand Defaults(bool bFirstStartManual = false) {
    ParamLibCommand record = Filled(0x5A);
    InitParamLibCommand(&record, 0, bFirstStartManual);
    return record;
  }
  static uint32_t Word(int32_t value) { return static_cast<uint32_t>(value); }
};

TEST_F(ParamLibCommandInitTest, DefaultWords) {
  const ParamLibCommand p = Defaults();
  EXPECT_EQ(Word(p.lParCom), 0x06300121u);
  EXPECT_EQ(Word(p.lParCom1), 0x3791085Eu);
  EXPECT_EQ(Word(p.lParCom2), 0x40000295u);
  EXPECT_EQ(Word(p.lParCom3), 0x81F60860u);
  EXPECT_EQ(Word(p.lParCom4), 0x00000013u);
  const int32_t kInterfase[kInterfaseParComCount] = {0x1000, 0x14000, 0, 0x4000, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(p.lInterfaseParCom, kInterfase, sizeof(kInterfase)), 0);
}

TEST_F(ParamLibCommandInitTest, FirstStartExtras) {
  const ParamLibCommand p = Defaults(true);
  EXPECT_EQ(Word(p.lParCom), 0x07FC2B6Fu);
  EXPECT_EQ(Word(p.lParCom1), 0xB7B30D5Fu);
  EXPECT_EQ(Word(p.lParCom2), 0x40017AB5u);
  EXPECT_EQ(Word(p.lParCom3), 0x81F60860u);
  EXPECT_EQ(Word(p.lParCom4), 0x00000013u);
  EXPECT_EQ(p.iTypeRazmTablHov, 1);
  const int32_t kInterfase[kInterfaseParComCount] = {0x1A48, 0x14201, 0x200, 0x4000, 0xD, 35, 419, 423, 423, 260, 0, 0};
  EXPECT_EQ(std::memcmp(p.lInterfaseParCom, kInterfase, sizeof(kInterfase)), 0);
}

TEST_F(ParamLibCommandInitTest, DefaultValuesAndZeroGaps) {
  const ParamLibCommand p = Defaults();
  EXPECT_EQ(std::wstring(p.wsStrStandart), L"ГОСТ 5264-80");
  EXPECT_EQ(std::wstring(p.wsSymbolRazd), L";");
  EXPECT_EQ(std::wstring(p.stStuglFont.wsName), L"GOST type A");
  EXPECT_TRUE(p.stStuglFont.bItalic);
  EXPECT_EQ(p.stStuglFont.dSug, 100.0);
  EXPECT_EQ(p.stStHov.dTMn, 12.0);
  EXPECT_EQ(p.stUglHov.dtMn, 5.0);
  EXPECT_EQ(p.stKatetHov.dInside, 0.2);
  EXPECT_EQ(p.r_z_xy_ISO, 10.0);
  EXPECT_EQ(p.l_h_x_ISO, 2.5);
  EXPECT_EQ(p.w5_ISO, 0.75);
  EXPECT_EQ(p.nPage, 4);
  EXPECT_EQ(p.dDefL1L2Smax, 60.0);
  EXPECT_EQ(p.colorBkParam, 0xFFFFFFu);
  EXPECT_EQ(p.colorHide, 0xFF0000u);
  EXPECT_EQ(p.lSostavTabGost, 255);
  EXPECT_EQ(p.lSostavTabNoGost, 60);
  EXPECT_EQ(p.lSostavTabISO, 1);
  EXPECT_EQ(p.lSostavControlOboznHov, 3903);
  EXPECT_EQ(p.iTypeZnHerh, 1);
  EXPECT_EQ(p.dDefaultSeamSize, 5.0);
  EXPECT_EQ(p.dRazmRazn, 2.0);
  EXPECT_EQ(p.iTypeRazmTablHov, 0);
  EXPECT_EQ(p.uIdSvObISO[31], 0u);
  EXPECT_EQ(p.wsStrStHablon[0], L'\0');
  for (const uint8_t* gap : {p.gapAfterNPage_, p.gapAfterISs_, p.gapEnd_}) EXPECT_EQ(gap[0], 0);
}

TEST_F(ParamLibCommandInitTest, DataFoldersAreTheDataRoot) {
  const ParamLibCommand p = Defaults();
  const std::wstring root = GetSysPathSeamline(nullptr, true);
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(root.back(), L'/');
  EXPECT_EQ(std::wstring(p.wsPathDataWeld), root);
  EXPECT_EQ(std::wstring(p.wsPathDataWeldWrite), root);
}

TEST_F(ParamLibCommandInitTest, LanguageChoosesTheDesignationKind) {
  struct Case {
    const wchar_t* language;
    int32_t expected;
  };
  for (const Case& c : {Case{L"ru-RU", 0}, Case{L"", 0}, Case{L"en-US", 4}, Case{L"de-DE", 4}}) {
    host().SetLanguage(c.language);
    EXPECT_EQ(Defaults().lIndexTip, c.expected) << std::filesystem::path(c.language).string();
  }
}

TEST_F(ParamLibCommandInitTest, WithoutTheHostTheLanguageTestIsSkipped) {
  host().SetLanguage(L"en-US");
  g_VeltraApp = nullptr;
  EXPECT_EQ(Defaults().lIndexTip, 0);
}

TEST_F(ParamLibCommandInitTest, KeepingTheInterfaseOptions) {
  ParamLibCommand p = Defaults();
  p.lInterfaseParCom[2] = 0x200;
  p.lInterfaseParCom[0] = 0x8;
  InitParamLibCommand(&p, -1, false);
  EXPECT_EQ(p.lInterfaseParCom[2], 0x200);
  EXPECT_EQ(p.lInterfaseParCom[0], 0x1008) << "the blocks set their bits on top";
  EXPECT_EQ(Word(p.lParCom), 0x06300121u);

  InitParamLibCommand(&p, 0, false);
  EXPECT_EQ(p.lInterfaseParCom[2], 0);
}

TEST_F(ParamLibCommandInitTest, UnknownIdsAndNullChangeNothing) {
  for (int id : {205, 229, 1, -2, 211}) {
    ParamLibCommand p = Filled(0x77);
    const ParamLibCommand before = p;
    InitParamLibCommand(&p, id, true);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << id;
  }
  InitParamLibCommand(nullptr, 0, false);
}

// A command's reset writes only its own fields: the rest of an all-ones record stays.
struct BlockCase {
  int iIdCommand;
  uint32_t lParCom, lParCom1, lParCom2, lParCom3, lParCom4;
};

class ParamLibCommandBlockTest : public ParamLibCommandInitTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ParamLibCommandBlockTest, TouchesOnlyItsFields) {
  const BlockCase& c = GetParam();
  ParamLibCommand p = Filled(0xFF);
  InitParamLibCommand(&p, c.iIdCommand, true);
  EXPECT_EQ(Word(p.lParCom), c.lParCom);
  EXPECT_EQ(Word(p.lParCom1), c.lParCom1);
  EXPECT_EQ(Word(p.lParCom2), c.lParCom2);
  EXPECT_EQ(Word(p.lParCom3), c.lParCom3);
  EXPECT_EQ(Word(p.lParCom4), c.lParCom4);
  EXPECT_EQ(p.iTypeRazmTablHov, -1) << "no first-start extras for a command reset";
  EXPECT_EQ(p.gapEnd_[0], 0xFF);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ParamLibCommandBlockTest,
    ::testing::Values(BlockCase{200, 0xFE315D2F, 0x7F99CBFE, 0xC0020295, 0xFFFFFFF7, 0xFFFFFFDF},
                      BlockCase{201, 0xFFFFFFFF, 0xFFFF7F5F, 0xFFFDFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
                      BlockCase{228, 0x07FFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFF9, 0xFFFFFFFF},
                      BlockCase{204, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFF60FFF, 0xFFFFFFFF},
                      BlockCase{202, 0xFFFFA3FF, 0xFFFFBEFF, 0x7FFFFFFF, 0xFFFFFFFE, 0xFFFFFFFF},
                      BlockCase{203, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFEF, 0xFFFFFFFF},
                      BlockCase{206, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xEDFFFFF3, 0xFFFFFFF3},
                      BlockCase{207, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
                      BlockCase{209, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xF7FFFFFF, 0xFFFFFFFF},
                      BlockCase{210, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFBFFFFFF, 0xFFFFFFFF}),
    [](const ::testing::TestParamInfo<BlockCase>& caseInfo) { return std::to_string(caseInfo.param.iIdCommand); });

TEST_F(ParamLibCommandInitTest, WeldSymbolsResetRestoresItsFieldsAndFolders) {
  ParamLibCommand p = Filled(0xFF);
  p.wsStrStHablon[0] = L'\0';
  InitParamLibCommand(&p, 200, false);
  EXPECT_EQ(std::wstring(p.wsStrStandart), L"ГОСТ 5264-80");
  EXPECT_EQ(std::wstring(p.wsPathDataWeld), GetSysPathSeamline(nullptr, true));
  EXPECT_EQ(p.wsTextTHNoStandart[0], L'\0');
  EXPECT_EQ(p.uIdSvObSt[0], 0u);
  EXPECT_EQ(p.uIdSvConstr[0], ~uint64_t{0}) << "another command's fields stay";
  EXPECT_EQ(Word(p.lInterfaseParCom[0]), 0xFFFFFFFFu);
}

TEST_F(ParamLibCommandInitTest, WeldSeamResetRestoresTheImagesKeepingTheirGaps) {
  ParamLibCommand p = Filled(0xFF);
  InitParamLibCommand(&p, 203, false);
  EXPECT_EQ(p.stStHov.dtZv, 2.0);
  EXPECT_EQ(p.stPointHov.dH, 5.0);
  EXPECT_EQ(std::wstring(p.stStuglFont.wsName), L"GOST type A");
  EXPECT_EQ(p.stPointHov.gapEnd_[0], 0xFF);
  EXPECT_EQ(p.uIdSvUOSeam[23], 0u);
}

TEST_F(ParamLibCommandInitTest, InterfaseOtherReset) {
  ParamLibCommand p = Filled(0x11);
  InitInterfaseOtherParCom(&p);
  const int32_t kExpected[] = {35, 419, 423, 423, 260};
  EXPECT_EQ(std::memcmp(&p.lInterfaseParCom[5], kExpected, sizeof(kExpected)), 0);
  EXPECT_EQ(p.lInterfaseParCom[4], 0x11111111);
  EXPECT_EQ(p.lInterfaseParCom[10], 0x11111111);
}

}  // namespace
}  // namespace seamline::test
