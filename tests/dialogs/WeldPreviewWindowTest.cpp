// The preview window of the weld designation dialogs: its state, panes, fragment lists and the
// host's drawing of both panes.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <cstring>
#include <fstream>

#include "QWndProsmotr.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// Opens the preview window from a dialog or builds it directly, and checks it through three
// channels: the command's live ParamView, the state file on disk, and the draw calls and messages
// recorded by the host. View() returns the live state by reference, so a test prepares it before
// the window is built, while StoredView() shows what was last saved. Calls() picks the recorded
// calls of one kind, "draw-document" for the designation pane and "draw-file" for a fragment.
class WeldPreviewWindowTest : public WeldDialogTest {
 protected:
  ParamView& View() { return *command_->GetParamView(); }
  ParamView StoredView(const std::wstring& file) {
    // The file holds the raw bytes of a ParamView, so its size must match exactly. A missing or
    // odd-sized file records a failure and gives a zeroed view, and the test can go on.
    const std::vector<char> bytes = ConfigFile(file);
    ParamView view{};
    EXPECT_EQ(bytes.size(), sizeof view);
    if (bytes.size() == sizeof view) std::memcpy(&view, bytes.data(), sizeof view);
    return view;
  }
  size_t Warnings() { return host().Messages().size(); }
  std::vector<veltra::UtilityCall> Calls(const std::string& kind) {
    // The recorded order is kept, so back() on the result is the latest call of that kind.
    std::vector<veltra::UtilityCall> calls;
    for (const veltra::UtilityCall& call : dialogs().UtilityCalls())
      if (call.kind == kind) calls.push_back(call);
    return calls;
  }
};

TEST_F(WeldPreviewWindowTest, ThePreviewButtonOpensAndClosesTheWindow) {
  auto dialog = Open(1606);
  QPushButton* preview = dialog->buttons[QDialogBaseWeld::slPBprosmotr];
  preview->click();
  ASSERT_NE(dialog->GetWndProsmotr(), nullptr);
  // Bit 0 of iGeomHov follows the window: set while it is open, cleared when the second click
  // closes it.
  EXPECT_EQ(View().iGeomHov & 1, 1);
  dialog->DrawTextObozn(L"", nullptr, nullptr);
  EXPECT_FALSE(Calls("draw-document").empty()) << "the designation pane is drawn by the host";
  // Drawing the pane must leave the command's own document as the active one.
  EXPECT_TRUE(vtapi::IsSameObject(host().Api().GetActiveDocument(), g_CSeamline->GetDoc()));
  preview->click();
  EXPECT_EQ(dialog->GetWndProsmotr(), nullptr);
  EXPECT_EQ(View().iGeomHov & 1, 0);
  EXPECT_EQ(StoredView(L"QWndProsmotr2.cfg").width > 0, true) << "the window's state is kept when it goes";
}

TEST_F(WeldPreviewWindowTest, AWindowClosedByTheUserSavesOnceAndGoes) {
  auto dialog = Open(1606);
  dialog->buttons[QDialogBaseWeld::slPBprosmotr]->click();
  // A QPointer turns null when its object is destroyed, which lets the test tell a window that is
  // closed from one that is really deleted.
  QPointer<QWndProsmotr> window = dialog->GetWndProsmotr();
  ASSERT_TRUE(window);
  window->resize(400, 300);
  window->reject();
  EXPECT_EQ(dialog->GetWndProsmotr(), nullptr);
  EXPECT_FALSE(dialog->buttons[QDialogBaseWeld::slPBprosmotr]->isChecked()) << "the button follows";
  EXPECT_EQ(StoredView(L"QWndProsmotr2.cfg").width, 400);
  // The rejected window still exists until its deferred deletion. The new width of 500 would show
  // up in the file if destruction saved the state a second time.
  window->resize(500, 300);
  // No event loop runs here, so the pending deletion has to be delivered explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(StoredView(L"QWndProsmotr2.cfg").width, 400) << "no stale state saved later";
  dialog->buttons[QDialogBaseWeld::slPBprosmotr]->click();
  EXPECT_EQ(dialog->findChildren<QWndProsmotr*>().size(), 1);
}

TEST_F(WeldPreviewWindowTest, EmptyPanesShareTheSplitter) {
  View().bObHov = true;
  View().iHovKromka = 0;
  // Zero heights leave no split to restore, so the panes share the space equally: 58 + 58 = 116 of
  // the splitter's 121.
  View().heightObozn = View().heightGrafik = 0;
  auto dialog = Open(1606);
  QWndProsmotr window(dialog.get(), dialog.get(), true);
  EXPECT_EQ(window.findChild<QSplitter*>("splitter")->height(), 121);
  EXPECT_EQ(View().heightObozn, 58);
  EXPECT_EQ(View().heightGrafik, 58);
}

TEST_F(WeldPreviewWindowTest, FragmentsOfTheStandardsFolderAreListedOnce) {
  View().iHovKromka = 0;
  View().bObHov = true;
  auto dialog = Open(1606);
  QWndProsmotr window(dialog.get(), dialog.get(), true);
  vtapi::IVeltraDocument2DPtr none;
  window.DrawTextAndFrwHow(none, L"ГОСТ 5264-80/сС8");
  auto* list = window.findChild<QComboBox*>("cBox");
  ASSERT_GE(list->count(), 1);
  EXPECT_TRUE(list->itemText(0).startsWith("сС8")) << list->itemText(0).toStdString();
  ASSERT_FALSE(Calls("draw-file").empty());
  EXPECT_NE(Calls("draw-file").back().caption.find(L"сС8__шов"), std::wstring::npos);

  // Clearing the list makes the next warning message 0, and the count of 1 covers the failed
  // search alone.
  host().ClearMessages();
  window.DrawTextAndFrwHow(none, L"ГОСТ 5264-80/Я99");
  ASSERT_EQ(Warnings(), 1u);
  EXPECT_NE(host().Messages()[0].text.find(Text(30132)), std::wstring::npos);
  EXPECT_NE(host().Messages()[0].text.find(L"ГОСТ 5264-80"), std::wstring::npos);
  window.DrawTextAndFrwHow(none, L"ГОСТ 5264-80/Я99");
  EXPECT_EQ(Warnings(), 1u) << "the same path is not read again";
  window.DrawTextAndFrwHow(none, L"../ГОСТ 5264-80/С8");
  EXPECT_EQ(list->count(), 0) << "a folder name with a way out is refused";
  // The latest message would still be the earlier 30132 text if the refusal were silent, so this
  // also proves that the refusal reports something of its own.
  EXPECT_EQ(host().Messages().back().text.find(Text(30132)), std::wstring::npos) << "and never searched";
}

// A designation without a fragment name looks its joint's fragments up by the type: every view
// of the shipped joints finds its file, with no warning.
TEST_F(WeldPreviewWindowTest, AJointWithoutAFragmentNameFindsItsShippedFragments) {
  // Here view is the number given to OnGrafika and file the name expected in the draw call: 0 goes
  // with "__шов", 1 with the plain name and 2 with "__кромка".
  struct Case {
    const wchar_t* path;
    int view;
    const wchar_t* file;
  };
  const Case cases[] = {
      {L"ГОСТ 5264-80/?С17", 0, L"сС17__шов.vfg"},     {L"ГОСТ 5264-80/?С17", 1, L"сС17.vfg"},
      {L"ГОСТ 5264-80/?С17", 2, L"сС17__кромка.vfg"},  {L"ГОСТ 14771-76/?Т1", 0, L"тТ1__шов.vfg"},
      {L"ГОСТ 14771-76/?Т1", 1, L"тТ1.vfg"},           {L"ГОСТ 5264-80/?Н2", 2, L"нН2__кромка.vfg"},
  };
  for (const Case& c : cases) {
    auto dialog = Open(1606);
    QWndProsmotr window(dialog.get(), dialog.get(), true);
    window.OnGrafika(-1);  // whatever view the stored window state chose
    window.OnGrafika(c.view);
    vtapi::IVeltraDocument2DPtr none;
    window.DrawTextAndFrwHow(none, c.path);
    EXPECT_EQ(window.findChild<QComboBox*>("cBox")->count(), 1) << c.file;
    ASSERT_FALSE(Calls("draw-file").empty()) << c.file;
    // The recorded calls pile up over the cases, so only the last one is compared. The extension
    // in each expected name keeps "сС17.vfg" from matching "сС17__шов.vfg".
    EXPECT_NE(Calls("draw-file").back().caption.find(c.file), std::wstring::npos)
        << QString::fromStdWString(Calls("draw-file").back().caption).toStdString();
    EXPECT_TRUE(host().Messages().empty()) << c.file;
  }
}

TEST_F(WeldPreviewWindowTest, TheDesignationPaneOffShowsSeamFragments) {
  // With -1 no fragments are shown, so switching the designation off would leave nothing to see.
  // The window then selects fragment kind 0, and switching that off brings the designation back.
  View().iHovKromka = -1;
  auto dialog = Open(1606);
  QWndProsmotr window(dialog.get(), dialog.get(), true);
  auto* designation = window.findChild<QToolButton*>("pB_Obozn");
  EXPECT_TRUE(designation->isChecked());
  designation->click();
  EXPECT_EQ(View().iHovKromka, 0);
  EXPECT_TRUE(window.findChild<QToolButton*>("pB_Hov")->isChecked());
  window.findChild<QToolButton*>("pB_Hov")->click();
  EXPECT_EQ(View().iHovKromka, -1) << "the checked kind again turns fragments off";
  EXPECT_TRUE(View().bObHov);
}

TEST_F(WeldPreviewWindowTest, AWindowWithoutFragmentsKeepsOnlySizeAndHelp) {
  auto dialog = Open(1604);
  QWndProsmotr window(dialog.get(), dialog.get(), false);
  for (const char* hidden : {"pB_Obozn", "pB_Hov", "pB_HovKromka", "pB_Kromka"})
    EXPECT_TRUE(window.findChild<QWidget*>(hidden)->isHidden()) << hidden;
  EXPECT_TRUE(window.findChild<QWidget*>("cBox")->isHidden());
  // The two buttons that remain move to the left edge, 25 pixels apart, into the room of the
  // hidden ones.
  EXPECT_EQ(window.findChild<QWidget*>("pB_Size")->pos(), QPoint(10, 0));
  EXPECT_EQ(window.findChild<QWidget*>("pB_Help")->pos(), QPoint(35, 0));
  EXPECT_FALSE(window.findChild<QSplitter*>("splitter")->isEnabled());
}

TEST_F(WeldPreviewWindowTest, StoredStateIsRangeCheckedAndKeepsTheShownBits) {
  // Each bad field is corrected on its own: 7 becomes -1 and the negative heights are raised to at
  // least 0, while the valid width of 350 survives, so the record is not rejected as a whole.
  ParamView bad{};
  bad.iGeomHov = 0x3;
  bad.width = 350;
  bad.height = -5;
  bad.heightObozn = -1;
  bad.iHovKromka = 7;
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the window reads it.
  std::ofstream(ConfigPath(L"QWndProsmotr2.cfg"), std::ios::binary)
      .write(reinterpret_cast<const char*>(&bad), sizeof bad);
  View().iGeomHov = 0x1;
  auto dialog = Open(1606);
  QWndProsmotr window(dialog.get(), dialog.get(), true);
  EXPECT_EQ(View().iGeomHov, 0x1) << "the shown bits are never taken from the file";
  EXPECT_EQ(View().iHovKromka, -1);
  EXPECT_GE(View().height, 0);
  EXPECT_GE(View().heightObozn, 0);
  EXPECT_EQ(window.width(), 350);
}

}  // namespace
}  // namespace seamline::test
