// The link to the built drawing library: a designation block of the welding-object library
// goes through each export and comes back as the export left its buffers.
#include "BondaraFixture.h"
#include "SeamlineExports.h"
#include "Frame/SeamlineModule.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using seamline::test::BondaraKind;

class SeamlineLinkTest : public BondaraCodeTest {
 protected:
  void SetUp() override {
    BondaraCodeTest::SetUp();
    ASSERT_TRUE(LoadSeamline(BondaraKind::Stub));
    seamline_ = std::make_unique<veltra::SharedLibrary>(vtapi::WideToUtf8(SeamlinePath().wstring()));
    if (!seamline_->Resolve<SeamlineRunCommandFn>(kSeamlineRunCommand))
      GTEST_SKIP() << "the drawing library does not export its functions for the 3D library yet";
    host().CreateDocument(vtapi::vtDocumentPart, L"Деталь");
    connectSeamlineModule();
    ASSERT_TRUE(SeamlineModule::Instance().getModule2D());
  }
  void TearDown() override {
    seamline_.reset();
    BondaraCodeTest::TearDown();
  }
  static WeldingModuleTransParam Block() {
    Module2DParamsXmlEditor editor;
    editor.createDescriptionParams();
    WeldingModuleTransParam block;
    block.SetVersion(6);
    block.Set3DParams(editor.write());
    return block;
  }
  // The block as the export leaves its buffers, called directly.
  template <class Fn, class... Args>
  WeldingModuleTransParam Direct(const char* name, bool& result, Args... args) {
    WeldingModuleTransParam block = Block();
    int32_t version = block.GetVersion();
    std::vector<uint8_t> data2d = block.GetParams2D();
    std::wstring params3d = block.Get3DParams();
    result = seamline_->Resolve<Fn>(name)(args..., version, data2d, params3d) != 0;
    block.SetVersion(version);
    block.SetParams2D(data2d);
    block.Set3DParams(params3d);
    return block;
  }

  std::unique_ptr<veltra::SharedLibrary> seamline_;
};

TEST_F(SeamlineLinkTest, EachExportHandsBackWhatItLeftInTheBuffers) {
  SeamlineModule& link = SeamlineModule::Instance();
  for (CommandsWeldingModule2D command : {CreateWeldSymbols, SetWeldParams, EditWeldSymbols}) {
    SCOPED_TRACE(command);
    bool direct = false;
    WeldingModuleTransParam expected =
        Direct<SeamlineRunCommandFn>(kSeamlineRunCommand, direct, static_cast<int32_t>(command));
    WeldingModuleTransParam block = Block();
    EXPECT_EQ(link.RunCommand(command, &block), direct);
    EXPECT_EQ(block, expected);

    expected =
        Direct<SeamlineFillDesignationParamFn>(kSeamlineFillDesignationParam, direct, static_cast<int32_t>(command));
    block = Block();
    EXPECT_EQ(link.FillDesignationParam(command, &block), direct);
    EXPECT_EQ(block, expected);
  }
  bool direct = false;
  const WeldingModuleTransParam expected = Direct<SeamlineUpdateTextsFn>(kSeamlineUpdateTexts, direct);
  WeldingModuleTransParam block = Block();
  EXPECT_EQ(link.UpdateTexts(&block), direct);
  EXPECT_EQ(block, expected);
}

// The 3D library asks the drawing library for the designation of a new seam and gets it back
// in the block: the record bytes of a designation made in 3D and the XML with the designation.
TEST_F(SeamlineLinkTest, TheDesignationOfASeamComesBackInTheBlock) {
  Module2DParamsXmlEditor editor;
  editor.createDescriptionParams();
  editor.setSeamNumber(4);
  editor.setDefaultSize(5);
  WeldingModuleTransParam block;
  block.SetVersion(6);
  block.Set3DParams(editor.write());
  SeamlineModule& link = SeamlineModule::Instance();
  ASSERT_TRUE(link.FillDesignationParam(SetWeldParams, &block));
  EXPECT_EQ(block.GetVersion(), 6);
  const std::vector<uint8_t> record = block.GetParams2D();
  ASSERT_EQ(record.size(), 7040u);
  EXPECT_NE(record[7] & 0x80, 0);  // made in 3D
  Module2DParamsXmlEditor returned;
  ASSERT_TRUE(returned.read(block.Get3DParams()));
  std::wstring file, service;
  uint32_t command = 0;
  ASSERT_TRUE(returned.getModuleParam(file, service, command));
  EXPECT_EQ(file, L"libSeamline.vlb");
  EXPECT_EQ(command, 200u);
  int number = 0;
  returned.getSeamNumber(number);
  EXPECT_EQ(number, 4);
  double size = 0;
  returned.getDefaultSize(size);
  EXPECT_DOUBLE_EQ(size, 5);
  std::wstring designation;
  returned.getTextWithoutSpecSimbols(designation);
  EXPECT_NE(designation.find(L"№4"), std::wstring::npos) << vtapi::WideToUtf8(designation);

  // The texts of the stored designation are composed again from the same block.
  EXPECT_TRUE(link.UpdateTexts(&block));
  EXPECT_EQ(block.GetParams2D().size(), 7040u);
  EXPECT_TRUE(host().Messages().empty());
}

}  // namespace
}  // namespace bondara::test
