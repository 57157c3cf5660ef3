// The explanatory lines of a standard seam: material and fragment, the sizes of its sides with
// their labels and pairs, and the joint's sizes; and the same lines in the weld information.
#include <cwchar>

#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "CTextOboznSvHov.h"
#include "EditingFixture.h"

namespace seamline::test {
namespace {

// Hands out its own parameter block, so a test sets the units and the number of decimals directly.
// The block starts zeroed, and what a test does not set stays 0.
class StandardSeamTextProcess : public CBaseProcess {
 public:
  TabParWeldAndOther* GetTabPar() override { return &block; }
  TabParWeldAndOther block{};
};

// Size types of the face (bits 0-2), the back (4-6) and the additional face size (8-10).
constexpr int32_t SizeTypes(int face, int back, int extra) { return face | back << 4 | extra << 8; }

class StandardSeamTextTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    g_CSeamline = &application_;
    application_.InitParamSeamline();
    process_.SetViewsDoc(vtapi::IVeltraDocument2DPtr(document_)->GetViewsAndLayersManager()->GetViews());
    // One decimal in every number, which is why 5 is expected as 5.0.
    process_.block.lZnComma = 1;
    millimetres_ = L" " + Text(30183);
  }
  void TearDown() override {
    g_CSeamline = nullptr;
    EditingTest::TearDown();
  }
  // Every explanatory line begins with its line break, so expected texts are built by plain
  // concatenation, and no lines at all means an empty string.
  std::wstring Line(int label, const std::wstring& value) { return L"\n" + Text(label) + L" " + value; }
  std::wstring Mm(const wchar_t* value) { return value + millimetres_; }

  CSeamline application_;
  StandardSeamTextProcess process_;
  CTextOboznSvHov model_;
  std::wstring millimetres_;
};

TEST_F(StandardSeamTextTest, MaterialAndFragmentOnlyWithAllParameters) {
  model_.m_sMaterial = L"Ст3сп";
  model_.m_sImeFrw = L"С8";
  // The third argument alone asks for these two lines. The fragment gets its extension here, and
  // an empty material drops its whole line, label included.
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, 0, true), Line(31114, L"Ст3сп") + Line(31115, L"С8.vfg"));
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, 0, false), L"");
  model_.m_sMaterial.clear();
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, 0, true), Line(31115, L"С8.vfg"));
  EXPECT_EQ(process_.GetTextStandartObWeld(nullptr, 1, true), L"");
}

TEST_F(StandardSeamTextTest, SizesOfEachSideWithTheirLabelsPairsAndMissingTexts) {
  struct Case {
    const char* name;
    int32_t types;
    const wchar_t *face, *back, *extra;
    std::vector<std::pair<int, const wchar_t*>> lines;  // label (0: the empty-field text alone), value
  };
  // A value such as 6/4 is split at the slash, and the part after it is printed first: 4.0 under
  // 31116, then 6.0 under 31029. The label depends on the size type, the side and whether the seam
  // has a back, so the same leg is 31117 on a one-sided seam.
  const Case cases[] = {
      {"one-sided leg", SizeTypes(1, 0, 0), L"5", L"", L"", {{31117, L"5.0"}}},
      {"two-sided, a pair on the face", SizeTypes(1, 2, 0), L"6/4", L"3", L"", {{31116, L"4.0"}, {31029, L"6.0"}, {31065, L"3.0"}}},
      {"type 2 one-sided with its second value", SizeTypes(2, 0, 0), L"8/2", L"", L"", {{31054, L"2.0"}, {31078, L"8.0"}}},
      {"type 3 back with its pair", SizeTypes(3, 3, 0), L"10", L"7/1", L"", {{31092, L"10.0"}, {31093, L"1.0"}, {31030, L"7.0"}}},
      {"additional face size", SizeTypes(4, 0, 1), L"12", L"", L"2", {{31098, L"12.0"}, {31119, L"2.0"}}},
      {"missing sizes", SizeTypes(1, 1, 2), L"", L"", L"", {{0, nullptr}, {0, nullptr}, {0, nullptr}}},
  };
  // Every field the text depends on is set anew for each case, so nothing is carried over from the
  // one before.
  for (const Case& c : cases) {
    model_.m_lTypeParam = c.types;
    model_.m_sParam = c.face;
    model_.m_sParamObor = c.back;
    model_.m_sParamDop = c.extra;
    std::wstring expected;
    // A side whose type asks for a size but whose text is empty gives one line with the
    // empty-field text, without label or unit.
    for (const auto& [label, value] : c.lines) expected += label ? Line(label, Mm(value)) : L"\n" + Text(30809);
    // An odd type asks for the seam's sizes; only one above 0 adds the joint's.
    EXPECT_EQ(process_.GetTextStandartObWeld(&model_, -1, false), expected) << c.name;
  }
  // Missing sizes are reported in the text only; no message box appears.
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(StandardSeamTextTest, TheSecondSizeOfAVariablePairFollowsItsSide) {
  model_.m_lTypeParam = SizeTypes(2, 1, 0);
  model_.m_sParam = L"5";
  model_.m_sParamObor = L"4";
  // Element 0 holds the variable's name and element 1 its value. Unlike a slash pair, the second
  // size comes after the first: 5.0 and then 2.5 for the face, 4.0 and then 1.0 for the back.
  std::wcscpy(model_.stPTV_.parF2[0], L"e");
  std::wcscpy(model_.stPTV_.parF2[1], L"2,5");
  std::wcscpy(model_.stPTV_.parO2[0], L"g");
  std::wcscpy(model_.stPTV_.parO2[1], L"1");
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, 0, false), L"") << "neither the argument nor the model asks for sizes";
  // 1 is odd and above 0, so both groups appear. The joint's sizes are empty in the model and
  // still print, as 0.0.
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, 1, false),
            Line(31055, Mm(L"5.0")) + Line(31029, Mm(L"2.5")) + Line(31118, Mm(L"4.0")) + Line(31030, Mm(L"1.0")) +
                Line(31122, Mm(L"0.0")) + Line(31123, Mm(L"0.0")) + Line(31106, L"0.0 " + Text(30884)));
}

TEST_F(StandardSeamTextTest, JointSizesInTheLengthUnitAndTheAreaInItsOwn) {
  // Unit 3 is metres: 1260 becomes 1.26 and prints as 1.3, while 3 becomes 0.003 and prints as
  // 0.0. The area 42,5 is not converted, only its comma becomes a point.
  process_.block.lEILen = 3;
  model_.m_iTypeSvz = 2;  // even: the joint's sizes without the seam's
  model_.m_ssSvz = L"1260";
  model_.m_ssSvz1 = L"3";
  model_.m_ssSvz3 = L"16";
  model_.m_sSsSvz = L"42,5";
  const std::wstring metres = L" " + Text(30824);
  const std::wstring joint = Line(31122, L"1.3" + metres) + Line(31123, L"0.0" + metres);
  const std::wstring area = Line(31106, L"42.5 " + Text(30884));
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, 0, false), joint + area);
  // The flag adds the line for m_ssSvz3 between the joint's other lengths and the area. The value
  // 16 was already set above but did not print without the flag.
  model_.m_iDopDetal = 1;
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, 0, false), joint + Line(31124, L"0.0" + metres) + area);
}

TEST_F(StandardSeamTextTest, ASizeTypeOutsideTheTableWarnsAndGoesOn) {
  model_.m_lTypeParam = SizeTypes(5, 0, 0);
  model_.m_sParam = L"5";
  // An unknown type does not lose the size: it is printed under the general label 30892, and the
  // warning is a message box of its own.
  EXPECT_EQ(process_.GetTextStandartObWeld(&model_, -1, false), L"\n" + Text(30892) + L" " + Mm(L"5.0"));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30791)});
}

TEST_F(StandardSeamTextTest, TheWeldInformationOfAStandardSeamWithJointSizesEndsWithTheseLines) {
  auto macro = Designation({});
  ParamMacroObozn record = Record(0, 0);
  // A reference into the record, so each change made through it is part of the bytes stored next.
  ParGost& gost = record.unOb.stParGost;
  std::wcscpy(gost.wsStandart, L"ГОСТ 5264-80");
  std::wcscpy(gost.wsParam, L"5");
  std::wcscpy(gost.wsMaterial, L"Ст3сп");
  std::wcscpy(gost.wsImeFrw, L"С8");
  std::wcscpy(gost.wssSvz, L"16");
  std::wcscpy(gost.wssSvz1, L"3");
  std::wcscpy(gost.stPTV.parF1[1], L"5");  // the variables are those of the record
  gost.lTypeParam = SizeTypes(1, 0, 0);
  gost.iTypeSvz = 1;
  vtapi::IUserParametersPtr(macro)->SetUserData(Bytes(record));
  const std::wstring info = process_.GetTextInfoCursor(macro, true, true);
  const std::wstring lines = Line(31113, Text(30135)) + Line(31114, L"Ст3сп") + Line(31115, L"С8.vfg") +
                             Line(31117, Mm(L"5.0")) + Line(31122, Mm(L"16.0")) + Line(31123, Mm(L"3.0")) +
                             Line(31106, L"0.0 " + Text(30884));
  // Without this check a shorter text would make the unsigned subtraction below wrap around, and
  // substr would throw instead of failing the test clearly.
  ASSERT_GE(info.size(), lines.size());
  EXPECT_EQ(info.substr(info.size() - lines.size()), lines) << vtapi::WideToUtf8(info);

  gost.iTypeSvz = 0;
  // The macro holds the bytes it was given, so the changed record has to be stored again before
  // the text is read.
  vtapi::IUserParametersPtr(macro)->SetUserData(Bytes(record));
  const std::wstring plain = process_.GetTextInfoCursor(macro, true, true);
  EXPECT_TRUE(plain.ends_with(Line(31113, Text(30136)))) << vtapi::WideToUtf8(plain);
}

}  // namespace
}  // namespace seamline::test
