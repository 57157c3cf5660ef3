// The application-panel files exchanged when OK changes the panel variant.
#include <fstream>
#include <iterator>

#include "SettingsFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Reads the raw bytes, so line endings take part in the comparison. A file that cannot be opened
// reads as an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AppPanelTest : public SettingsTest {
 protected:
  fs::path Panel2D() const { return stage_ / "Libs" / "Seamline" / "Seamline.xml"; }
  fs::path Panel3D() const { return stage_ / "Libs" / "Bondara" / "Bondara.xml"; }
  // The expected contents come from the build stage, not from the stage whose panels the dialog
  // replaces.
  fs::path Source(const char* name) const { return BuildStage() / "Libs" / "Seamline" / "DataWeld" / "AppBoardXML" / name; }
  // Scripts the dialog first and then runs it: the panel bit is changed while the dialog is open,
  // followed by OK. The argument must be 0 or 0x80, since it is or-ed into the flags.
  void Accept(int32_t bit7) {
    dialogs().Expect("QDialogSetting");
    dialogs().Call([this, bit7](QWidget&) { settings().lParCom3 = (settings().lParCom3 & ~0x80) | bit7; });
    dialogs().Click("okButton");
    RunDialog(0);
  }
};

TEST_F(AppPanelTest, The2D3DVariantWithoutThe3DLibraryReplacesOnlyThePanelOfThisLibrary) {
  fs::remove(BondaraPath());
  // The temporary stream closes at the end of this statement, so "old" is on disk before the
  // dialog runs.
  std::ofstream(Panel2D()) << "old";
  // The bit starts clear, so accepting 0x80 counts as a change.
  settings().lParCom3 &= ~0x80;
  Accept(0x80);
  EXPECT_EQ(Read(Panel2D()), Read(Source("Seamline_2D3D.xml")));
  EXPECT_EQ(Read(fs::path(Panel2D().string() + ".bak")), "old");
  EXPECT_FALSE(fs::exists(Panel3D()));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31920)});
  EXPECT_EQ(host().Messages().back().type, vtapi::vtMessageInformation);
  EXPECT_NE(host().AppPanels().find(ToUtf8(L"Сварника 2D/3D")), std::string::npos);
}

TEST_F(AppPanelTest, ThePlainVariantReplacesBothPanels) {
  settings().lParCom3 |= 0x80;
  Accept(0);
  EXPECT_EQ(Read(Panel2D()), Read(Source("Seamline.xml")));
  EXPECT_EQ(Read(Panel3D()), Read(Source("Bondara.xml")));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31920)});
}

TEST_F(AppPanelTest, AnUnchangedVariantTouchesNoPanel) {
  for (const int32_t bit : {0, 0x80}) {
    // Bit 0x80 already has the value that is accepted, so neither pass changes the variant.
    settings().lParCom3 = (settings().lParCom3 & ~0x80) | bit;
    Accept(bit);
  }
  EXPECT_FALSE(fs::exists(Panel2D()));
  EXPECT_FALSE(fs::exists(Panel3D()));
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
}  // namespace seamline::test
