// Commands of the 3D library through the emulated host: forwarding to the drawing library,
// help, the version check, and the property pages of library objects.
#include "BondaraFixture.h"

namespace bondara::test {
namespace {

using seamline::test::BondaraKind;

class CommandRoutingTest : public BondaraHostTest {
 protected:
  void SetUp() override {
    BondaraHostTest::SetUp();
    Install(BondaraKind::Real);
    ASSERT_TRUE(LoadBondara());
  }
  size_t LibraryCommands() const { return host_->LibraryCommandsRun().size(); }
};

struct Forwarded {
  uint32_t command;
  int32_t seamlineCommand;
};

class ForwardedCommandTest : public CommandRoutingTest, public ::testing::WithParamInterface<Forwarded> {};

TEST_P(ForwardedCommandTest, RunsTheDrawingLibraryCommand) {
  ASSERT_TRUE(host().RunCommand(L"Bondara", GetParam().command));
  ASSERT_FALSE(host().LibraryCommandsRun().empty());
  EXPECT_EQ(host().LibraryCommandsRun().front(), std::make_pair(std::wstring(L"Сварника"), GetParam().seamlineCommand));
}

INSTANTIATE_TEST_SUITE_P(MenuCommands, ForwardedCommandTest,
                         ::testing::Values(Forwarded{2, 200}, Forwarded{9, 201}, Forwarded{10, 228},
                                           Forwarded{11, 217}, Forwarded{12, 219}, Forwarded{13, 229},
                                           Forwarded{14, 230}),
                         [](const auto& testInfo) { return "Command" + std::to_string(testInfo.param.command); });

TEST_F(CommandRoutingTest, OwnCommandsAndUnknownIdsNeverReachTheDrawingLibrary) {
  host().CreateDocument(vtapi::vtDocumentPart);
  for (uint32_t command : {1u, 3u, 4u, 5u, 6u, 7u, 8u, 16u, 17u, 18u, 19u, 20u, 989u, 999u}) {
    host().RunCommand(L"Bondara", command);
    EXPECT_EQ(LibraryCommands(), 0u) << command;
  }
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_TRUE(host().HelpShown().empty());
}

TEST_F(CommandRoutingTest, Command15OpensThisLibrarysHelpAtTopic1) {
  host().RunCommand(L"Bondara", 15);
  ASSERT_EQ(host().HelpShown().size(), 1u);
  EXPECT_EQ(host().HelpShown()[0], std::make_pair(std::wstring(L"Bondara"), 1));
  EXPECT_EQ(LibraryCommands(), 0u);
}

TEST_F(CommandRoutingTest, AHostOlderThan25IsRefusedWithError10007) {
  host().SetVersion(24, 9, 0);
  for (uint32_t command : {2u, 14u, 15u, 5u}) host().RunCommand(L"Bondara", command);
  ASSERT_EQ(host().Messages().size(), 4u);
  for (const auto& message : host().Messages()) {
    EXPECT_EQ(message.text, BondaraText(10007));
    EXPECT_EQ(message.type, vtapi::vtMessageError);
    EXPECT_EQ(message.caption, L"Bondara");
  }
  EXPECT_EQ(LibraryCommands(), 0u);
  EXPECT_TRUE(host().HelpShown().empty());
}

TEST_F(CommandRoutingTest, Version25AndLaterRunTheCommands) {
  for (auto [major, minor] : {std::pair{25, 0}, std::pair{25, 1}, std::pair{26, 0}}) {
    host().SetVersion(major, minor, 0);
    host().RunCommand(L"Bondara", 15);
  }
  EXPECT_EQ(host().HelpShown().size(), 3u);
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(CommandRoutingTest, PropertyPagesExistForTheLibrarysObjectKindsOnly) {
  host().CreateDocument(vtapi::vtDocumentAssembly);
  for (int32_t command : {989, 990, 993, 994, 998, 999}) {
    auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", command);
    EXPECT_TRUE(host().GetLibraryPropertiesObject(L"Bondara", object)) << command;
  }
  for (int32_t command : {991, 992, 995, 996, 997, 0}) {
    auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", command);
    EXPECT_FALSE(host().GetLibraryPropertiesObject(L"Bondara", object)) << command;
  }
  EXPECT_FALSE(host().GetLibraryPropertiesObject(L"Bondara", nullptr));
}

TEST_F(CommandRoutingTest, NoPropertyPageOutsideA3DDocument) {
  auto object = host().NewUserObject3D(vtapi::vt3d_UserDesignationObject3D, L"libBondara.vlb", L"Bondara", 999);
  EXPECT_FALSE(host().GetLibraryPropertiesObject(L"Bondara", object));
  host().CreateDocument(vtapi::vtDocumentDrawing);
  EXPECT_FALSE(host().GetLibraryPropertiesObject(L"Bondara", object));
}

}  // namespace
}  // namespace bondara::test
