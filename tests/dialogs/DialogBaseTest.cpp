// Placement and remembered size, keys, help and the Ctrl state of the dialog base.
#include <QApplication>
#include <QKeyEvent>
#include <cstring>
#include <fstream>

#include "DialogFixture.h"

namespace seamline::test {
namespace {

// Drives a small dialog through a scripted host and checks what it leaves behind: its size and
// position, its result, the help topics shown and its cfg files. The script steps are queued
// first, and exec() then plays them until one of them closes the dialog. Geometry mirrors the
// sixteen bytes of a cfg file named after the dialog id, so Store and StoredGeometry copy it raw,
// and its field order must stay that of the file.
struct Geometry {
  int32_t width, height, x, y;
};

class DialogBaseTest : public DialogTest {
 protected:
  // A file of any other length, such as the empty result for a missing one, fails the test and
  // returns zeros, so memcpy cannot read past the buffer.
  Geometry StoredGeometry(int id = 1604) {
    const std::vector<char> bytes = ConfigFile(L"DialogWH" + std::to_wstring(id) + L".cfg");
    Geometry geometry{};
    EXPECT_EQ(bytes.size(), sizeof geometry);
    if (bytes.size() == sizeof geometry) std::memcpy(&geometry, bytes.data(), sizeof geometry);
    return geometry;
  }
  // The temporary stream closes at the end of the statement, so the bytes are on disk before a
  // later SetupDialog looks for them.
  void Store(const Geometry& geometry, int id = 1604) {
    std::ofstream(ConfigPath(L"DialogWH" + std::to_wstring(id) + L".cfg"), std::ios::binary)
        .write(reinterpret_cast<const char*>(&geometry), sizeof geometry);
  }
  // Uses the 1920 x 1040 screen that the test main configures. A 500 x 400 dialog lands at (710,
  // 320).
  static QPoint Centred(const QSize& size) { return {(1920 - size.width()) / 2, (1040 - size.height()) / 2}; }
};

TEST_F(DialogBaseTest, FirstOpeningAtMinimumSizeCentredThenStoredSizeNotPosition) {
  {
    TestDialog dialog;
    dialog.SetupDialog(false, true, QPoint(0, 0), QSize(0, 0));
    EXPECT_EQ(dialog.size(), dialog.minimumSizeHint());
    EXPECT_EQ(dialog.pos(), Centred(dialog.size()));
    // Queued before exec(), which returns only once the click on OK has closed the dialog.
    dialogs().Expect("TestDialog");
    dialogs().Resize(500, 400);
    dialogs().Call([](QWidget& window) { window.move(10, 20); });
    dialogs().Click("okButton");
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  }
  const Geometry stored = StoredGeometry();
  EXPECT_EQ(stored.width, 500);
  EXPECT_EQ(stored.height, 400);
  EXPECT_EQ(stored.x, 10);
  EXPECT_EQ(stored.y, 20);

  TestDialog again;
  again.SetupDialog(false, true, QPoint(0, 0), QSize(0, 0));
  EXPECT_EQ(again.size(), QSize(500, 400));
  // The file also holds the position (10, 20), yet the dialog opens at (710, 320).
  EXPECT_EQ(again.pos(), Centred(QSize(500, 400)));
}

TEST_F(DialogBaseTest, RequestedPositionsAndSizesAndOffScreenCorrection) {
  TestDialog sized;
  sized.resize(300, 200);
  // Taken at 300 x 200, before the resize. The off-screen x of -5 becomes 810, the centre for the
  // old width and not 660 for the new one, while the valid y of 100 is kept.
  const QPoint centredBefore = Centred(sized.frameGeometry().size());
  sized.SetupDialog(false, true, QPoint(-5, 100), QSize(600, 300));
  EXPECT_EQ(sized.size(), QSize(600, 300));
  EXPECT_EQ(sized.pos(), QPoint(centredBefore.x(), 100));

  TestDialog unstored;
  unstored.resize(300, 200);
  // With the second argument false the requested size is ignored, and so is the position,
  // including its valid y.
  unstored.SetupDialog(false, false, QPoint(-5, 100), QSize(600, 300));
  EXPECT_EQ(unstored.size(), QSize(300, 200));
  EXPECT_EQ(unstored.pos(), Centred(QSize(300, 200)));

  // Wider than the screen, yet restored in full, so the centred x is negative: (1920 - 2500) / 2 =
  // -290.
  Store({2500, 300, 40, 50});
  TestDialog wide;
  wide.SetupDialog(false, true, QPoint(0, 0), QSize(0, 0));
  EXPECT_EQ(wide.width(), 2500);
  EXPECT_EQ(wide.pos(), Centred(QSize(2500, 300)));
}

TEST_F(DialogBaseTest, EscStoresAndRejectsF1OpensOnlyTheTopic) {
  TestDialog dialog(1610);
  dialog.SetupDialog(false, true, QPoint(0, 0), QSize(0, 0));
  dialogs().Expect("TestDialog");
  dialogs().Key("", "f1");
  // Runs between the two keys and so proves that F1 left the dialog open.
  dialogs().Call([](QWidget& window) { EXPECT_TRUE(window.isVisible()); });
  dialogs().Key("", "esc");
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  ASSERT_EQ(host().HelpShown().size(), 1u);
  EXPECT_EQ(host().HelpShown()[0].second, 1610);
  EXPECT_EQ(StoredGeometry(1610).width, dialog.width());

  // Topic 0 falls back to the dialog's own id, 1610, while 1700 is passed on as given.
  dialog.OpenHelpDialog(0);
  dialog.OpenHelpDialog(1700);
  ASSERT_EQ(host().HelpShown().size(), 3u);
  EXPECT_EQ(host().HelpShown()[1].second, 1610);
  EXPECT_EQ(host().HelpShown()[2].second, 1700);
}

TEST_F(DialogBaseTest, CtrlIsTheStateOfTheClosingEventOnly) {
  struct Case {
    bool ctrlTypedBefore;
    bool clickWithCtrl;
    bool expected;
  };
  // The second case presses Ctrl in the combo box and then clicks without it, so a remembered key
  // press would show up as true.
  for (const Case& c : {Case{false, true, true}, Case{true, false, false}, Case{false, false, false}}) {
    TestDialog dialog;
    dialog.SetupDialog(false, false, QPoint(0, 0), QSize(0, 0));
    dialogs().Expect("TestDialog");
    if (c.ctrlTypedBefore) dialogs().Key("cBox_Value", "ctrl");
    dialogs().Click("okButton", c.clickWithCtrl);
    dialog.exec();
    EXPECT_EQ(dialog.IsCtrl(), c.expected) << c.ctrlTypedBefore << c.clickWithCtrl;
  }
}

TEST_F(DialogBaseTest, SaveSizeDialogKeepsTheSizeInsideTheScreen) {
  TestDialog dialog;
  // Only the width exceeds the limit: 2000 is stored as 1900, 20 less than the screen, and 900
  // stays.
  dialog.resize(2000, 900);
  dialog.SaveSizeDialog(L"QDialogEditLsM.cfg");
  const std::vector<char> bytes = ConfigFile(L"QDialogEditLsM.cfg");
  // Two 32-bit values, width then height, with no position as in the DialogWH files.
  ASSERT_EQ(bytes.size(), 8u);
  int32_t size[2];
  std::memcpy(size, bytes.data(), sizeof size);
  EXPECT_EQ(size[0], 1900);
  EXPECT_EQ(size[1], 900);

  TestDialog other;
  other.LoadSizeDialog(L"QDialogEditLsM.cfg");
  EXPECT_EQ(other.m_stSizeDlg.width, 1900);
  EXPECT_EQ(other.m_stSizeDlg.height, 900);
  // A missing file leaves the values loaded before it untouched.
  other.LoadSizeDialog(L"missing.cfg");
  EXPECT_EQ(other.m_stSizeDlg.width, 1900);
}

}  // namespace
}  // namespace seamline::test
