// The identical-seams and simplified designation dialogs on a weld designation command, and the
// template name dialog on a template library with sections.
#include <zip.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>
#include <chrono>
#include <fstream>
#include <thread>

#include "CWeldSymbols.h"
#include "HelperDialogTexts.h"
#include "QDialogImeHablonObozn.h"
#include "QDialogOdin.h"
#include "QDialogUpr.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Both bits go into lParCom2 before the dialog is built, in the tests that work with the category
// or the length. The test of the dialog without the two fields leaves them alone and expects both
// hidden.
constexpr int32_t kOdinCategoryAndLength = 0x04000000 | 0x08000000;

// The field emptied, then the text typed into it as the user does.
void TypeOver(veltra::HostDialogs& dialogs, const char* name, const std::wstring& text) {
  // The clearing runs as a queued step inside exec, not here, so the name pointer must still be
  // valid then; string literals are.
  dialogs.Call([name](QWidget& dialog) {
    // One name serves combo boxes and line edits: the lookup by type that does not match gives
    // null and is skipped. The edit text is emptied, not the list, so the choices of the box
    // remain.
    if (auto* combo = dialog.findChild<QComboBox*>(name)) combo->setEditText(QString());
    if (auto* line = dialog.findChild<QLineEdit*>(name)) line->clear();
  });
  // Queued after the clearing step. In the reverse order the field would end up empty.
  dialogs.Type(name, text);
}

// Each test queues its whole script through dialogs() first and then runs exec, which plays it in
// order. Values that a step reads are captured by reference, so they must outlive exec and hold
// nothing useful before it returns.
class SmallDesignationDialogsTest : public WeldDialogTest {
 protected:
  template <class T>
  static T* Find(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(name);
    // EXPECT and not ASSERT, because an ASSERT macro needs a function returning void. The name in
    // the failure tells which widget was not found.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  int RunOdin() {
    // A new dialog for each run, so what it shows at the start comes from the command and the
    // settings and not from an earlier run.
    QDialogOdin dialog(nullptr, command_.get());
    return dialog.exec();
  }
  // An empty string stands for no message, so a comparison fails normally instead of calling back
  // on an empty list.
  std::wstring LastMessage() { return host().Messages().empty() ? L"" : host().Messages().back().text; }
};

TEST_F(SmallDesignationDialogsTest, TheIdenticalSeamsDialogWithoutCategoryAndLengthStoresThemEmpty) {
  // Old values are put in first: a pass then means that OK wiped the category and the length while
  // the text beside them survived.
  CTextDopZnSvHov& odin = command_->GetTextOdin();
  odin.m_sKatkontr = L"II";
  odin.m_sLOdHov = L"50";
  odin.m_sText = L"Швы 1-4";
  // Start values are the opposite of what is expected, and the two edges differ (0 and -1), so the
  // checks also fail if the step never runs.
  bool categoryShown = true, lengthShown = true;
  int textRight = 0, lengthRight = -1;
  QString caption;
  dialogs().Expect("QDialogOdin");
  dialogs().Call([&](QWidget& dialog) {
    // isVisible is true only while the parent is shown too, so it has to be asked while exec is
    // running.
    categoryShown = Find<QTextEdit>(dialog, "kategTextEdit")->isVisible();
    lengthShown = Find<QComboBox>(dialog, "lenCBox")->isVisible();
    textRight = Find<QPushButton>(dialog, "textButton")->geometry().right();
    lengthRight = Find<QComboBox>(dialog, "lenCBox")->geometry().right();
    caption = Find<QPushButton>(dialog, "textButton")->text();
  });
  dialogs().Click("okButton");
  EXPECT_EQ(RunOdin(), QDialog::Accepted);
  EXPECT_FALSE(categoryShown);
  EXPECT_FALSE(lengthShown);
  // The text button reaches as far right as the hidden length box would, taking over its room.
  EXPECT_EQ(textRight, lengthRight);
  // The caption depends on whether there is a text: the arrow with string 30326 when there is, the
  // arrow with three dots when there is none.
  EXPECT_EQ(caption, QStringLiteral("↑ ") + Q(30326));
  EXPECT_TRUE(odin.m_sKatkontr.empty());
  EXPECT_TRUE(odin.m_sLOdHov.empty());
  EXPECT_EQ(odin.m_sText, L"Швы 1-4");
}

TEST_F(SmallDesignationDialogsTest, TheCategoryTakesSixtyThreeCharactersAndRefusesSixtyFour) {
  settings().lParCom2 = kOdinCategoryAndLength;
  // The refused length goes first. Both rounds share one command, so after the accepted 63 the
  // category would no longer be empty and the check for 64 could not hold.
  for (int length : {64, 63}) {
    // Leaves just the messages of this round for LastMessage.
    host().ClearMessages();
    dialogs().Expect("QDialogOdin");
    dialogs().Call([length](QWidget& dialog) {
      QTextEdit* edit = dialog.findChild<QTextEdit*>("kategTextEdit");
      const QSignalBlocker quiet(edit);  // as pasted past the field's own check
      edit->setPlainText(QString(length, QLatin1Char('K')));
    });
    dialogs().Click("okButton");
    // A refused OK leaves the dialog open, so round 64 needs a cancel for exec to return. Round 63
    // closes by its OK.
    if (length == 64) dialogs().Click("cancelButton");
    const int result = RunOdin();
    if (length == 64) {
      EXPECT_EQ(result, QDialog::Rejected);
      // The limit itself, 63, is put into the message, not the length that was entered.
      EXPECT_EQ(LastMessage(), FormatLoadStr(30296, 63).toStdWString());
      EXPECT_TRUE(command_->GetTextOdin().m_sKatkontr.empty());
    } else {
      EXPECT_EQ(result, QDialog::Accepted);
      EXPECT_EQ(command_->GetTextOdin().m_sKatkontr, std::wstring(63, L'K'));
    }
  }
}

TEST_F(SmallDesignationDialogsTest, TheTextFromTheHostsEditorTakesOneHundredTwentySixCharacters) {
  // Two answers for the two clicks on textButton, used in this order: 127 characters are refused
  // with message 30328, then 126 are taken.
  dialogs().QueueTextEdit(true, std::wstring(127, L'т'));
  dialogs().QueueTextEdit(true, std::wstring(126, L'т'));
  QString before, after;
  dialogs().Expect("QDialogOdin");
  dialogs().Click("textButton");
  // Read between the clicks, this shows that the refused text was dropped: the caption is still
  // the one for no text.
  dialogs().Call([&](QWidget& dialog) { before = Find<QPushButton>(dialog, "textButton")->text(); });
  dialogs().Click("textButton");
  dialogs().Call([&](QWidget& dialog) { after = Find<QPushButton>(dialog, "textButton")->text(); });
  dialogs().Click("okButton");
  EXPECT_EQ(RunOdin(), QDialog::Accepted);
  ASSERT_FALSE(host().Messages().empty());
  EXPECT_EQ(host().Messages().front().text, Text(30328));
  EXPECT_EQ(before, QStringLiteral("↑ ..."));
  EXPECT_EQ(after, QStringLiteral("↑ ") + Q(30326));
  EXPECT_EQ(command_->GetTextOdin().m_sText, std::wstring(126, L'т'));
}

TEST_F(SmallDesignationDialogsTest, ALengthOutOfRangeIsRefusedAndTheBoxReset) {
  settings().lParCom2 = kOdinCategoryAndLength;
  QString shown;
  dialogs().Expect("QDialogOdin");
  dialogs().Call([](QWidget& dialog) {
    QComboBox* length = dialog.findChild<QComboBox*>("lenCBox");
    const QSignalBlocker quiet(length);  // past the field's own typing check, as a list value may be
    length->setEditText(QStringLiteral("20000"));
  });
  dialogs().Click("okButton");
  // Read after the refused OK and before the new typing, the only moment when the reset box can be
  // seen.
  dialogs().Call([&](QWidget& dialog) { shown = Find<QComboBox>(dialog, "lenCBox")->currentText(); });
  TypeOver(dialogs(), "lenCBox", L"120");
  // The second OK is possible because the first was refused and left the dialog open. It stores
  // 120.
  dialogs().Click("okButton");
  EXPECT_EQ(RunOdin(), QDialog::Accepted);
  // Stops here when there is no message, since front on an empty list is undefined. The values
  // printed help to see what was accepted instead.
  ASSERT_FALSE(host().Messages().empty()) << shown.toStdString() << ToUtf8(command_->GetTextOdin().m_sLOdHov);
  // The message must name the limit. Quoting the entered value would not pass, as 20000 does not
  // contain 10000.
  EXPECT_NE(host().Messages().front().text.find(L"10000"), std::wstring::npos) << ToUtf8(host().Messages().front().text);
  EXPECT_NE(shown, QStringLiteral("20000")) << shown.toStdString();
  EXPECT_EQ(command_->GetTextOdin().m_sLOdHov, L"120");
}

TEST_F(SmallDesignationDialogsTest, TheGostBoxClearsAndDisablesAndUncheckingRestoresNothing) {
  settings().lParCom2 = kOdinCategoryAndLength;
  // The text, a roughness and one sign of each kind are set beforehand, so that there is something
  // for the GOST box to clear.
  CTextDopZnSvHov& odin = command_->GetTextOdin();
  odin.m_sText = L"Швы 1-4";
  odin.m_sHerohUp = L"Rz 20";
  odin.m_bUsHvUp = true;
  odin.m_bNoZamDown = true;
  bool disabledOnGost = false, enabledAfter = false, noZHEnabled = false;
  QString roughness;
  dialogs().Expect("QDialogOdin");
  dialogs().Click("gostCBox");
  dialogs().Call([&](QWidget& dialog) {
    // Starts from true inside the step and drops to false at the first widget still enabled. The
    // false given outside remains if the step never runs, and the test fails.
    disabledOnGost = true;
    for (const char* name : {"herUpCBox", "herUpCButton", "herDownCBox", "herDownCButton", "usilUpCButton",
                             "usilDownCButton", "naplUpCButton", "naplDownCButton", "lenCBox", "labelLen",
                             "labelTire", "kategTextEdit"})
      disabledOnGost = disabledOnGost && !Find<QWidget>(dialog, name)->isEnabled();
    // The number and this sign stay available under GOST, although m_bNoZamDown, a flag set
    // beforehand, is cleared as well.
    noZHEnabled = Find<QWidget>(dialog, "noZHUpCButton")->isEnabled() && Find<QWidget>(dialog, "numCBox")->isEnabled();
  });
  // The second click unchecks the box. The fields can be used again, but the roughness Rz 20 does
  // not come back.
  dialogs().Click("gostCBox");
  dialogs().Call([&](QWidget& dialog) {
    enabledAfter = Find<QWidget>(dialog, "herUpCBox")->isEnabled() && Find<QWidget>(dialog, "kategTextEdit")->isEnabled();
    roughness = Find<QComboBox>(dialog, "herUpCBox")->currentText();
  });
  dialogs().Click("okButton");
  EXPECT_EQ(RunOdin(), QDialog::Accepted);
  EXPECT_TRUE(disabledOnGost);
  EXPECT_TRUE(noZHEnabled);
  EXPECT_TRUE(enabledAfter);
  EXPECT_TRUE(roughness.isEmpty());
  // OK is pressed with the box unchecked, yet the stored values are gone too: the clearing on the
  // first click is final for this dialog.
  EXPECT_TRUE(odin.m_sText.empty());
  EXPECT_TRUE(odin.m_sHerohUp.empty());
  EXPECT_FALSE(odin.m_bUsHvUp);
  EXPECT_FALSE(odin.m_bNoZamDown);
  EXPECT_EQ(Tab().iGostOdinHov, 0);
}

TEST_F(SmallDesignationDialogsTest, OkWritesNumberGostSideAndSignsAndCancelChangesNothing) {
  // Known start values that differ from what the clicks will set, so any write shows up.
  Tab().bOboznUpDown = false;
  Tab().bMontHov = false;
  Tab().iGostOdinHov = 0;
  command_->SetNumHov(0);
  dialogs().Expect("QDialogOdin");
  TypeOver(dialogs(), "numCBox", L"7");
  dialogs().Click("obDownRButton");
  dialogs().Click("obMontCButton");
  dialogs().Click("usilDownCButton");
  TypeOver(dialogs(), "herUpCBox", L"Ra 6,3");
  dialogs().Click("cancelButton");
  // The dialog took all the edits, but the command and the table are written on OK alone, so each
  // value is still the one from the start.
  EXPECT_EQ(RunOdin(), QDialog::Rejected);
  EXPECT_EQ(command_->GetNumHov(), 0);
  EXPECT_FALSE(Tab().bOboznUpDown);
  EXPECT_FALSE(Tab().bMontHov);
  EXPECT_FALSE(command_->GetTextOdin().m_bUsHvDown);
  EXPECT_TRUE(command_->GetTextOdin().m_sHerohUp.empty());

  // The same edits again in a new dialog, this time with OK. As the cancel changed nothing, the
  // toggling buttons start from the same state and go the same way.
  dialogs().Expect("QDialogOdin");
  TypeOver(dialogs(), "numCBox", L"7");
  dialogs().Click("obDownRButton");
  dialogs().Click("obMontCButton");
  dialogs().Click("usilDownCButton");
  TypeOver(dialogs(), "herUpCBox", L"Ra 6,3");
  // Clicked after the signs and the roughness, so that they are there to be cleared. The number,
  // the side and the obMontCButton sign set before it survive.
  dialogs().Click("gostCBox");
  dialogs().Click("okButton");
  EXPECT_EQ(RunOdin(), QDialog::Accepted);
  EXPECT_EQ(command_->GetNumHov(), 7);
  EXPECT_TRUE(Tab().bOboznUpDown);
  EXPECT_TRUE(Tab().bMontHov);
  EXPECT_EQ(Tab().iGostOdinHov, 1);
  // Checking the GOST box cleared the signs and roughness typed before it.
  EXPECT_FALSE(command_->GetTextOdin().m_bUsHvDown);
  EXPECT_TRUE(command_->GetTextOdin().m_sHerohUp.empty());
}

// The counterpart of the GOST case: without that click the entries reach the command. One sign is
// taken from the lower side and one from the upper, so swapped sides would fail.
TEST_F(SmallDesignationDialogsTest, TheSignsAndRoughnessOfBothSidesGoToTheIdenticalSeams) {
  dialogs().Expect("QDialogOdin");
  dialogs().Click("usilDownCButton");
  dialogs().Click("noZHUpCButton");
  TypeOver(dialogs(), "herUpCBox", L"Ra 6,3");
  dialogs().Click("okButton");
  EXPECT_EQ(RunOdin(), QDialog::Accepted);
  EXPECT_TRUE(command_->GetTextOdin().m_bUsHvDown);
  EXPECT_TRUE(command_->GetTextOdin().m_bNoZamUp);
  EXPECT_EQ(command_->GetTextOdin().m_sHerohUp, L"Ra 6,3");
}

TEST_F(SmallDesignationDialogsTest, TheSimplifiedDialogStoresTheSideAndTheTwoSigns) {
  // The contour sign starts on and the other two values off, so the clicks test switching in both
  // directions: false, false, true become true, true, false.
  Tab().bOboznUpDown = false;
  Tab().bMontHov = false;
  Tab().bSvKontur = true;
  bool contourShown = false;
  dialogs().Expect("QDialogUpr");
  dialogs().Call([&](QWidget& dialog) { contourShown = Find<QPushButton>(dialog, "obKonturCButton")->isChecked(); });
  dialogs().Click("obDownRButton");
  dialogs().Click("obMontCButton");
  dialogs().Click("obKonturCButton");
  dialogs().Click("okButton");
  QDialogUpr dialog(nullptr, command_.get());
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(contourShown);
  EXPECT_TRUE(Tab().bOboznUpDown);
  EXPECT_TRUE(Tab().bMontHov);
  EXPECT_FALSE(Tab().bSvKontur);

  // The side is now down from the first run. Choosing up and cancelling must leave it down.
  dialogs().Expect("QDialogUpr");
  dialogs().Click("obUpRButton");
  dialogs().Click("cancelButton");
  QDialogUpr cancelled(nullptr, command_.get());
  EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
  EXPECT_TRUE(Tab().bOboznUpDown);
}

// ---------------------------------------------------------------- the template name

using ArchiveEntries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip file with the given entries, replacing an existing one. The ASSERT macros leave
// just this helper, not the calling test, which runs on with the failure recorded.
void MakeTemplateArchive(const fs::path& path, const ArchiveEntries& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, data] : entries) {
    // The last argument 0 means that libzip neither copies nor frees the data. It reads the bytes
    // in zip_close, so the entries must live until then; they belong to the caller and do.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  // The archive is written to disk at this point, so a write error shows up here and not when the
  // entries are added.
  ASSERT_EQ(zip_close(archive), 0);
}

// Copies into a fixed settings field, cutting the text to N - 1 characters so that the terminator
// fits: with N = 4, abcde becomes abc and the zero goes to index 3.
template <size_t N>
void PutField(wchar_t (&field)[N], const std::wstring& text) {
  const size_t count = std::min(text.size(), N - 1);
  std::copy_n(text.c_str(), count, field);
  field[count] = L'\0';
}

// Needs no weld command, just a folder of templates. SetUp makes the folder and points the
// settings at it, but not the library, so a test that wants one calls MakeLibrary before building
// the dialog.
class TemplateNameDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    // Must come first, since root_ is used on the next line.
    DialogTest::SetUp();
    folder_ = root_ / "Шаблоны";
    fs::create_directories(folder_);
    library_ = folder_ / "TemplateSvHov.vle";
    // The path goes in with a slash at its end. The folder name is Cyrillic, so non-ASCII paths
    // are exercised too.
    PutField(settings().wsPathDataWeldWrite, FromUtf8(folder_.string()) + L"/");
  }
  void MakeLibrary() {
    // SysInfo lists the names in use, here Taken.vfg, and FileInfo.ru gives the tree of sections:
    // A with B inside it, and C beside A.
    MakeTemplateArchive(library_,
                        {{"SysInfo", "<?xml version=\"1.0\"?><library><files><file name=\"Taken.vfg\" type=\"vfg\"/>"
                                     "</files></library>"},
                         {"FileInfo.ru", "<?xml version=\"1.0\"?><library displayName=\"Шаблоны обозначений\">"
                                         "<folder displayName=\"A\"><folder displayName=\"B\"/></folder>"
                                         "<folder displayName=\"C\"/></library>"}});
  }
  // The name answered in a section ("" for the root); the dialog's result and the name it returned.
  std::pair<int, QString> Name(const std::wstring& section, const std::wstring& name) {
    dialogs().Expect("QDialogImeHablonObozn");
    if (!section.empty()) dialogs().Choose("treeWidget", section);
    TypeOver(dialogs(), "lineEdit_1", name);
    dialogs().Click("okButton");
    QString templateName, comment = QStringLiteral("Комментарий");
    // The dialog writes the name into the variable passed to it, so the result is read after exec.
    QDialogImeHablonObozn dialog(nullptr, templateName, comment);
    const int result = dialog.exec();
    return {result, templateName};
  }
  fs::path folder_;
  fs::path library_;
};

TEST_F(TemplateNameDialogTest, TheNameComesBackAfterTheChosenSections) {
  MakeLibrary();
  // The cast to int makes the pair the same type as the one Name returns; the bare enumerator
  // would give a pair of another type.
  EXPECT_EQ(Name(L"A/B", L"N"), std::make_pair(int(QDialog::Accepted), QStringLiteral("A/B/N")));
  EXPECT_EQ(Name(L"A", L"N"), std::make_pair(int(QDialog::Accepted), QStringLiteral("A/N")));
  EXPECT_EQ(Name(L"", L"N"), std::make_pair(int(QDialog::Accepted), QStringLiteral("N")));
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(TemplateNameDialogTest, ANameInTheLibraryOrNotPlainKeepsTheDialogOpen) {
  MakeLibrary();
  // Four names are refused in one dialog, each by its own OK, and the fifth click cancels. Had one
  // been accepted, the dialog would have closed early and the count of messages would be wrong.
  dialogs().Expect("QDialogImeHablonObozn");
  TypeOver(dialogs(), "lineEdit_1", L"Taken");
  dialogs().Click("okButton");
  TypeOver(dialogs(), "lineEdit_1", L"../x");
  dialogs().Click("okButton");
  TypeOver(dialogs(), "lineEdit_1", L".hidden");
  dialogs().Click("okButton");
  TypeOver(dialogs(), "lineEdit_1", L"a\\b");
  dialogs().Click("okButton");
  dialogs().Click("cancelButton");
  QString templateName, comment;
  QDialogImeHablonObozn dialog(nullptr, templateName, comment);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  ASSERT_EQ(host().Messages().size(), 4u);
  // Taken is refused although the library lists Taken.vfg: the extension does not count. This case
  // has its own message, while the other three share 30993.
  EXPECT_EQ(host().Messages()[0].text, Text(30117) + L"Taken" + Text(30118));
  EXPECT_EQ(host().Messages()[1].text, FormatLoadStr(30993, std::wstring(L"../x")).toStdWString());
  EXPECT_EQ(host().Messages()[2].text, FormatLoadStr(30993, std::wstring(L".hidden")).toStdWString());
  EXPECT_EQ(host().Messages()[3].text, FormatLoadStr(30993, std::wstring(L"a\\b")).toStdWString());
  EXPECT_EQ(templateName, QStringLiteral("a\\b"));  // the typed text is already the caller's
}

TEST_F(TemplateNameDialogTest, TheThirtyThirdCharacterCannotBeTyped) {
  MakeLibrary();
  // The limit works during typing: 33 characters go in, 32 stay, and OK accepts the shortened
  // name.
  const auto [result, name] = Name(L"", std::wstring(33, L'ш'));
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(name, QString(32, QChar(L'ш')));
}

TEST_F(TemplateNameDialogTest, AMissingLibraryWarnsAndReturnsTheNameWithoutAPath) {
  // Starts at -1, so the expected 0 can come only from the step that counts an empty tree.
  int sections = -1;
  dialogs().Expect("QDialogImeHablonObozn");
  dialogs().Call([&](QWidget& dialog) { sections = dialog.findChild<QTreeWidget*>("treeWidget")->topLevelItemCount(); });
  TypeOver(dialogs(), "lineEdit_1", L"N");
  dialogs().Click("okButton");
  QString templateName, comment;
  QDialogImeHablonObozn dialog(nullptr, templateName, comment);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(sections, 0);
  EXPECT_EQ(templateName, QStringLiteral("N"));
  // The missing file gives a single warning and does not block the dialog, which still accepts a
  // name.
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].text, Text(30120));
}

TEST_F(TemplateNameDialogTest, TheEditorButtonStartsTheLibraryEditorAndCloses) {
  MakeLibrary();
  const fs::path editor = host().Paths().libraryEditor / "VLibEditor" / "VLibEditor.exe";
  fs::create_directories(editor.parent_path());
  // The test program stands in under the path where the dialog looks for the editor, so its record
  // is expected beside the link.
  fs::create_symlink(SEAMLINE_TEST_LIBRARY_EDITOR, editor);
  dialogs().Expect("QDialogImeHablonObozn");
  dialogs().Click("editButton");
  QString templateName, comment;
  QDialogImeHablonObozn dialog(nullptr, templateName, comment);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  const fs::path record = editor.parent_path() / "VLibEditor.args";
  // The editor is a separate process and may still be starting when exec returns. The wait ends
  // once the record exists, or after 500 times 10 ms, about 5 seconds.
  for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record, std::ios::binary);
  const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // One argument only: -f with the library path joined to it, without a space.
  EXPECT_EQ(recorded, "-f" + library_.string() + "\n");
}

}  // namespace
}  // namespace seamline::test
