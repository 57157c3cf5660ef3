// The link to the drawing library: opening its file a second time and moving a designation
// block through its four exports (test modules stand in for the drawing library).
#include <dlfcn.h>

#include "BondaraFixture.h"
#include "SeamlineExports.h"
#include "Frame/SeamlineModule.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using seamline::test::BondaraKind;

// Opens test libraries through the one SeamlineModule instance and checks what reaches an export
// and what comes back. A block's version, bytes and XML are passed to the export, which changes
// them, and the results are put back into the block. A test installs a library file first and then
// connects, because the path is looked up when connecting. The link is shared by the whole
// program, so its state does not belong to a single fixture object.
class SeamlineModuleTest : public BondaraCodeTest {
 protected:
  SeamlineModule& link() { return SeamlineModule::Instance(); }
  // No field is empty, so both an export that appends and a call that must leave the block alone
  // can be recognised by comparing with a fresh Block().
  static WeldingModuleTransParam Block() {
    WeldingModuleTransParam block;
    block.SetVersion(4);
    block.SetParams2D({9, 9});
    block.Set3DParams(L"<params/>");
    return block;
  }
  std::wstring ExpectedPath() const { return host_->Paths().libraries.wstring() + L"/Seamline/libSeamline.vlb"; }
};

// Without a connection all four calls must return false and not touch the block.
TEST_F(SeamlineModuleTest, ANeverOpenedLinkRefusesEveryCallAndLeavesTheBlock) {
  WeldingModuleTransParam block = Block();
  EXPECT_FALSE(link().getModule2D());
  EXPECT_FALSE(link().RunCommand(CreateWeldSymbols, &block));
  EXPECT_FALSE(link().FillDesignationParam(CreateWeldSymbols, &block));
  EXPECT_FALSE(link().UpdateTexts(&block));
  EXPECT_FALSE(link().SyncDescriptionOfProperties());
  EXPECT_EQ(block, Block());
}

TEST_F(SeamlineModuleTest, AMissingFileIsReportedWithBalloon10025AndItsPath) {
  connectSeamlineModule();
  EXPECT_FALSE(link().getModule2D());
  ASSERT_EQ(host().Balloons().size(), 1u);
  std::wstring expected = BondaraText(10025);
  ASSERT_NE(expected.find(L"{}"), std::wstring::npos);
  // The two characters of the placeholder are replaced by the path, which gives the balloon text
  // the user should see.
  expected.replace(expected.find(L"{}"), 2, ExpectedPath());
  EXPECT_EQ(host().Balloons()[0].text, expected);
  EXPECT_EQ(host().Balloons()[0].type, vtapi::vtMessageInformation);
  EXPECT_FALSE(host().Balloons()[0].modal);
  EXPECT_EQ(link().GetFullFileName(), ExpectedPath());
}

TEST_F(SeamlineModuleTest, TheExportsReceiveTheBlockAndTheirResultsAreStoredBack) {
  InstallAsSeamline(BONDARA_TEST_FULL_EXPORTS);
  connectSeamlineModule();
  ASSERT_TRUE(link().getModule2D());
  EXPECT_TRUE(host().Balloons().empty());

  WeldingModuleTransParam block = Block();
  EXPECT_TRUE(link().RunCommand(SetWeldParams, &block));
  EXPECT_EQ(block.GetVersion(), 102);
  // The export appends its command to the bytes it receives, so {9, 9} becoming {9, 9, 2} shows
  // that the input went in and the result came out. The version is 100 + 2.
  EXPECT_EQ(block.GetParams2D(), (std::vector<uint8_t>{9, 9, 2}));
  EXPECT_EQ(block.Get3DParams(), L"<run command=\"2\"/>");

  block = Block();
  EXPECT_TRUE(link().FillDesignationParam(CreateWeldSymbols, &block));
  EXPECT_EQ(block.GetVersion(), 6);
  EXPECT_EQ(block.GetParams2D(), (std::vector<uint8_t>{6, 0, 0, 0}));
  // This export appends to the XML where RunCommand replaces it, so the original text must still
  // be in front.
  EXPECT_EQ(block.Get3DParams(), L"<params/><filled/>");

  block = Block();
  EXPECT_TRUE(link().UpdateTexts(&block));
  // The export raises the version it was given, 4 + 1 = 5, and clears the bytes; an emptied buffer
  // has to be stored back too.
  EXPECT_EQ(block.GetVersion(), 5);
  EXPECT_TRUE(block.GetParams2D().empty());
  EXPECT_EQ(block.Get3DParams(), L"<texts/>");
  EXPECT_TRUE(link().SyncDescriptionOfProperties());
}

// Command 3 covers both kinds of failure: RunCommand fills the buffers and then returns 0, while
// FillDesignationParam returns 0 before writing.
TEST_F(SeamlineModuleTest, AFailingExportStillHandsBackWhatItWrote) {
  InstallAsSeamline(BONDARA_TEST_FULL_EXPORTS);
  connectSeamlineModule();
  WeldingModuleTransParam block = Block();
  EXPECT_FALSE(link().RunCommand(EditWeldSymbols, &block));
  EXPECT_EQ(block.GetVersion(), 103);
  EXPECT_EQ(block.Get3DParams(), L"<run command=\"3\"/>");
  block = Block();
  EXPECT_FALSE(link().FillDesignationParam(EditWeldSymbols, &block));
  EXPECT_EQ(block, Block());  // the export wrote nothing
}

// The partial library has RunCommand and FillDesignationParam but not the other two. The link must
// still open, and refuse only the calls it has no function for.
TEST_F(SeamlineModuleTest, AMissingExportOrANullBlockIsRefused) {
  InstallAsSeamline(BONDARA_TEST_PARTIAL_EXPORTS);
  connectSeamlineModule();
  ASSERT_TRUE(link().getModule2D());
  WeldingModuleTransParam block = Block();
  EXPECT_FALSE(link().UpdateTexts(&block));
  EXPECT_FALSE(link().SyncDescriptionOfProperties());
  EXPECT_EQ(block, Block());
  EXPECT_FALSE(link().RunCommand(CreateWeldSymbols, nullptr));
  // The same command works with a real block, so the refusal above was due to the null pointer and
  // did not break the link.
  EXPECT_TRUE(link().RunCommand(CreateWeldSymbols, &block));
}

TEST_F(SeamlineModuleTest, DisconnectTwiceIsHarmlessAndConnectOpensAgain) {
  InstallAsSeamline(BONDARA_TEST_FULL_EXPORTS);
  connectSeamlineModule();
  disconnectSeamlineModule();
  disconnectSeamlineModule();
  EXPECT_FALSE(link().getModule2D());
  connectSeamlineModule();
  EXPECT_TRUE(link().getModule2D());
  connectSeamlineModule();  // already open: nothing happens
  EXPECT_TRUE(link().getModule2D());
  disconnectSeamlineModule();
  // RTLD_NOLOAD loads nothing: dlopen returns a handle only if the library is already in the
  // process, so null means it is not.
  void* handle = dlopen(BONDARA_TEST_FULL_EXPORTS, RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(handle, nullptr);  // the file was unloaded
  // A handle obtained this way holds its own reference and has to be given back even when the
  // check has failed.
  if (handle) dlclose(handle);
}

// The drawing library's own exports, once it has them.
TEST_F(SeamlineModuleTest, TheDrawingLibrarysExportsAnswerWithoutADocument) {
  ASSERT_TRUE(LoadSeamline(BondaraKind::Stub));
  veltra::SharedLibrary seamline(vtapi::WideToUtf8(SeamlinePath().wstring()));
  // The library is opened directly first, to skip the test if either function is absent.
  if (!seamline.Symbol(kSeamlineRunCommand) || !seamline.Symbol(kSeamlineSyncDescriptionOfProperties))
    GTEST_SKIP() << "the drawing library does not export its functions for the 3D library yet";
  connectSeamlineModule();
  ASSERT_TRUE(link().getModule2D());
  WeldingModuleTransParam block = Block();
  EXPECT_FALSE(link().RunCommand(CreateWeldSymbols, &block));  // no active document
  EXPECT_EQ(block, Block());
  EXPECT_FALSE(link().SyncDescriptionOfProperties());
}

}  // namespace
}  // namespace bondara::test
