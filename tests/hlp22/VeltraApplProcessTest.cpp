// The helper functions of the processes: names, comparisons, hidden documents, owners.
#include <sys/stat.h>

#include <filesystem>

#include "TestProcess.h"
#include "hlp22/VeltraApplProcess.h"

namespace seamline::test {
namespace {

// Checks the helper functions that processes use for comparing texts, shortening file names,
// numbering entities, finding owners and keeping hidden documents. The text tests need no host and
// are plain TESTs; the others use ProcessTest, because they work on its open document and model.
// The last test follows a temporary file through its life, from a unique name over a document
// created and closed under it to its removal.
TEST(TextComparisonTest, NaturalOrderAndCaseFreeEquality) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int order;
  };
  // Runs of digits compare by value, so 2 comes before 10 and 007 equals 7. The last pair has 20
  // and 21 digits, too many for a 64-bit integer, so the order cannot come from converting the
  // digits to one.
  const Case cases[] = {{L"Шов 2", L"Шов 10", -1}, {L"Шов 10", L"Шов 2", 1},  {L"шов 7", L"ШОВ 7", 0},
                        {L"a007", L"a7", 0},         {L"a7b", L"a7", 1},        {L"", L"a", -1},
                        {L"x99999999999999999999", L"x100000000000000000000", -1}};
  for (const Case& c : cases) EXPECT_EQ(VeltraAppl::StrCmpNatural(c.a, c.b), c.order) << vtapi::WideToUtf8(c.a);
  EXPECT_TRUE(VeltraAppl::CompareNoCase(L"С12-ЁЖ.frw", L"с12-ёж.FRW"));
  EXPECT_FALSE(VeltraAppl::CompareNoCase(L"С12", L"С13"));
  EXPECT_FALSE(VeltraAppl::CompareNoCase(L"С1", L"С12"));
}

TEST(TextComparisonTest, ShortFileNames) {
  // The name starts after the last slash or the given separator, whichever comes later: here the
  // slash after "Тавр", in the next line the '|' itself.
  EXPECT_EQ(VeltraAppl::GetShortFileName(L"/data/Сечения.vle|Тавр/Т1.frw", true, L'|'), L"Т1.frw");
  EXPECT_EQ(VeltraAppl::GetShortFileName(L"/data/Сечения.vle|Т1.frw", false, L'|'), L"Т1");
  EXPECT_EQ(VeltraAppl::GetShortFileName(L"plain", false), L"plain");
  // A dot at the very start does not begin an extension, so nothing is cut.
  EXPECT_EQ(VeltraAppl::GetShortFileName(L"/a/.hidden", false), L".hidden");
}

TEST_F(ProcessTest, NextEntityNamesAndTheOwnerOfASeam) {
  vtapi::IPartPtr top = vtapi::IVeltraDocument3DPtr(document_)->GetTopPart();
  EXPECT_EQ(VeltraAppl::nextEntityName(top, vtapi::vt3d_UserDesignationCompObj, L"Тавровое соединение"),
            L"Тавровое соединение:1");
  vtapi::IModelObjectPtr composite = Model()->NewUserObject(vtapi::vt3d_UserDesignationCompObj, nullptr);
  composite->SetName(L"Тавровое соединение:7");
  // The number is one more than the 7 in use, not the first free one, which would be 1.
  EXPECT_EQ(VeltraAppl::nextEntityName(top, vtapi::vt3d_UserDesignationCompObj, L"Тавровое соединение"),
            L"Тавровое соединение:8");

  vtapi::IModelObjectPtr seam = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  // The seam has no owner until its id stands in a composite's seam list.
  EXPECT_FALSE(VeltraAppl::GetOwnFeatureObject(seam));
  vtapi::IModelUserObjectPtr(composite)->SetSeamList({seam->GetId()});
  EXPECT_TRUE(vtapi::IsSameObject(VeltraAppl::GetOwnFeatureObject(seam), composite));

  EXPECT_FALSE(VeltraAppl::GetEditMacroObject(document_));
  host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(seam));
  EXPECT_TRUE(vtapi::IsSameObject(VeltraAppl::GetEditMacroObject(document_), seam));
}

TEST_F(ProcessTest, AHiddenFragmentWithItsTemporaryFile) {
  const std::wstring name = VeltraAppl::vtUniqueFileName(L".vfg");
  EXPECT_NE(name, VeltraAppl::vtUniqueFileName(L".vfg"));
  auto fragment = VeltraAppl::CreateVeltraDocument(name, vtapi::vtDocumentFragment, true, true);
  ASSERT_TRUE(fragment);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), document_)) << "a hidden document does not become active";
  const std::filesystem::path file = vtapi::WideToUtf8(name);
  ASSERT_TRUE(std::filesystem::exists(file));
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  // Other users of the machine must not be able to write to the file.
  EXPECT_EQ(status.st_mode & S_IWOTH, 0u);
  fragment->Close(vtapi::vtDoNotSaveChanges);
  EXPECT_TRUE(VeltraAppl::vtRemoveUniqueFile(name));
  EXPECT_FALSE(std::filesystem::exists(file));
  // The file is already gone, so a second removal reports false.
  EXPECT_FALSE(VeltraAppl::vtRemoveUniqueFile(name));
}

}  // namespace
}  // namespace seamline::test
