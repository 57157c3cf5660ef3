// The helper library's host services: user-data storage, balloons, other libraries' commands
// and paths.
#include "BondaraFixture.h"
#include "Frame/LibraryHelpers.h"

namespace bondara::test {
namespace {

using HostServicesTest = BondaraCodeTest;

// Converting the document to its services interface leads to the storage, so a caller gets the
// storage of exactly the document it passes.
vtapi::IUserDataStoragePtr StorageOf(const vtapi::IVeltraDocumentPtr& document) {
  return vtapi::IDocumentServicesPtr(document)->GetUserDataStorage();
}

TEST_F(HostServicesTest, AStoredValueIsReadBackUnderItsPassword) {
  auto storage = StorageOf(host().CreateDocument(vtapi::vtDocumentPart));
  vtapi::StorageValue written(L"<Configuration Color=\"6008319\"/>");
  // The fourth argument sets the direction: true writes the last argument into the storage, false
  // fills it from there. The first argument is the password and the second the value's name.
  ASSERT_TRUE(VeltraAppl::ReadWritePropStorageValue(L"", L"BondaraConfiguration", storage, true, written));
  vtapi::StorageValue read;
  ASSERT_TRUE(VeltraAppl::ReadWritePropStorageValue(L"", L"BondaraConfiguration", storage, false, read));
  EXPECT_EQ(read.GetString(), written.GetString());

  // Starts with text of its own, so a refused read that cleared or overwrote its output would
  // show. Both the wrong password and the name never written must leave "unchanged".
  vtapi::StorageValue other(L"unchanged");
  EXPECT_FALSE(VeltraAppl::ReadWritePropStorageValue(L"secret", L"BondaraConfiguration", storage, false, other));
  EXPECT_FALSE(VeltraAppl::ReadWritePropStorageValue(L"", L"Missing", storage, false, other));
  EXPECT_EQ(other.GetString(), L"unchanged");
  // A value kept under one password is not replaced under another.
  EXPECT_FALSE(VeltraAppl::ReadWritePropStorageValue(L"secret", L"BondaraConfiguration", storage, true, other));
}

TEST_F(HostServicesTest, EachDocumentKeepsItsOwnValues) {
  auto first = StorageOf(host().CreateDocument(vtapi::vtDocumentPart));
  auto second = StorageOf(host().CreateDocument(vtapi::vtDocumentPart));
  vtapi::StorageValue value(L"first");
  // Written to the first document only. The read of the same name from the second must then fail,
  // which shows that names are not shared between documents.
  VeltraAppl::ReadWritePropStorageValue(L"", L"Name", first, true, value);
  vtapi::StorageValue read;
  EXPECT_FALSE(VeltraAppl::ReadWritePropStorageValue(L"", L"Name", second, false, read));
  // A null storage must end in false and not in a crash.
  vtapi::IUserDataStoragePtr none;
  EXPECT_FALSE(VeltraAppl::ReadWritePropStorageValue(L"", L"Name", none, false, read));
}

TEST_F(HostServicesTest, ABalloonAnswersWithTheUsersButton) {
  EXPECT_TRUE(VeltraAppl::showBalloon(L"note", vtapi::vtMessageInformation, vtapi::vtButtonSetOk, false));
  // The answer has to be queued before the balloon it is meant for. The balloon above, with no
  // answer queued, counts as accepted; Cancel turns this one's result to false.
  host().QueueMessageAnswer(vtapi::vtButtonCancel);
  EXPECT_FALSE(VeltraAppl::showBalloon(L"ask", vtapi::vtMessageQuestion, vtapi::vtButtonSetOkCancel, true));
  ASSERT_EQ(host().Balloons().size(), 2u);
  EXPECT_EQ(host().Balloons()[1].text, L"ask");
  EXPECT_EQ(host().Balloons()[1].buttons, vtapi::vtButtonSetOkCancel);
  EXPECT_TRUE(host().Balloons()[1].modal);
  // Balloons are recorded in a list of their own, in the order shown, and must not turn up among
  // the message boxes.
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(HostServicesTest, AFormatTextIsFilledOrShownAsItStands) {
  VeltraAppl::showBalloon(std::wstring(L"Файл {} не найден"), vtapi::vtMessageWarning, vtapi::vtButtonSetOk, false,
                          std::wstring(L"/данные/a.vle"));
  // {1} asks for a second argument, but only one, number 0, is passed. Formatting cannot succeed,
  // and the user must still see the raw text instead of an exception or nothing.
  VeltraAppl::showBalloon(std::wstring(L"Поле {1} без пары"), vtapi::vtMessageWarning, vtapi::vtButtonSetOk, false,
                          std::wstring(L"x"));
  ASSERT_EQ(host().Balloons().size(), 2u);
  EXPECT_EQ(host().Balloons()[0].text, L"Файл /данные/a.vle не найден");
  EXPECT_EQ(host().Balloons()[1].text, L"Поле {1} без пары");
}

TEST_F(HostServicesTest, WithoutAHostApplicationNothingIsShown) {
  VeltraAppl::SetVeltra(nullptr);
  EXPECT_FALSE(VeltraAppl::showBalloon(L"note", vtapi::vtMessageInformation, vtapi::vtButtonSetOk, false));
  // With the application pointer cleared, each service gives its failure value: false, false and
  // an empty path. The test's host still exists, so its balloon list can prove that nothing
  // reached it.
  EXPECT_FALSE(VeltraAppl::ExecuteLibCommand(200, L"ReraviVarovAdud", false));
  EXPECT_TRUE(VeltraAppl::GetFullPathFromSystemPath(L"Seamline/libSeamline.vlb", vtapi::vtApplications).empty());
  EXPECT_TRUE(host().Balloons().empty());
}

TEST_F(HostServicesTest, PathsJoinTheHostFolderWithSlashes) {
  // The backslash of the relative path must come out as a forward slash, and one more slash joins
  // it to the host's libraries folder, which vtApplications selects.
  EXPECT_EQ(VeltraAppl::GetFullPathFromSystemPath(L"Seamline\\libSeamline.vlb", vtapi::vtApplications),
            host().Paths().libraries.wstring() + L"/Seamline/libSeamline.vlb");
}

TEST_F(HostServicesTest, ACommandOfAnUnknownLibraryIsNotRun) {
  EXPECT_FALSE(VeltraAppl::ExecuteLibCommand(200, L"NoSuchLibrary", false));
  EXPECT_TRUE(host().LibraryCommandsRun().empty());
}

}  // namespace
}  // namespace bondara::test
