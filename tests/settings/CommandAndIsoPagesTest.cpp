// The command page of weld designations and the two ISO layout pages, opened by the settings
// dialog and read back from "Seamline.cfg" after OK.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "SettingsFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Numbers that open the dialog on a given page; the pages report the object names QDialogParam3,
// QDialogParam5 and QDialogParam6.
constexpr int kCommandPage = 1702;
constexpr int kOffsetsPage = 1704;
constexpr int kSizesPage = 1705;

class CommandAndIsoPagesTest : public SettingsTest {
 protected:
  void SetUp() override {
    // This override replaces the base set-up, so it has to be called explicitly.
    SettingsTest::SetUp();
    start_ = Defaults();
    Use(start_);
  }
  // Puts the same record into memory and into the settings file. A difference found in the file
  // after the dialog therefore comes from the dialog and not from an earlier state.
  void Use(const ParamLibCommand& record) {
    settings() = record;
    ASSERT_TRUE(WriteSettingsFile(record));
  }
  template <class T>
  static T* Find(QWidget& window, const char* name) {
    // The page is asked for on every call, because the dialog can switch pages between two steps.
    // The window must really be a QDialogSetting, as the cast does not check it, and the result is
    // null when no child has this type and name.
    return static_cast<QDialogSetting&>(window).GetPage()->findChild<T*>(name);
  }
  // QIcon has no equality operator, so icons are compared by their pixels at one fixed size.
  static QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
  // Links a test program into the place where the library editor is looked for, and returns the
  // path of the file beside it that will hold the arguments it was started with.
  fs::path InstallEditor() {
    const fs::path editor = host().Paths().libraryEditor / "VLibEditor" / "VLibEditor.exe";
    fs::create_directories(editor.parent_path());
    fs::create_symlink(SEAMLINE_TEST_LIBRARY_EDITOR, editor);
    return editor.parent_path() / "VLibEditor.args";
  }
  static std::string Recorded(const fs::path& record) {
    // The editor runs as its own process and may write its file after the dialog has closed. The
    // wait ends after 500 rounds of 10 ms, about five seconds; with no file by then the result is
    // an empty string.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Turns the character array into a string, so that comparisons look at the text and not at
  // addresses.
  std::wstring Standard(const ParamLibCommand& record) const { return record.wsStrStandart; }

  // The default record that tests copy and alter, and the baseline against which changes are
  // judged.
  ParamLibCommand start_;
};

// ---------------------------------------------------------------- page 3

TEST_F(CommandAndIsoPagesTest, KeepingTheParametersGreysTheKindListAndItsIcons) {
  ParamLibCommand record = start_;
  // Bit 0x20 stands for keeping the parameters. Cleared, it leaves checkBox_1 off and the kind
  // list enabled.
  record.lParCom &= ~0x20;
  Use(record);
  dialogs().Expect("QDialogSetting");
  // Returns a step that runs later, while the dialog is open, so both arguments are captured by
  // value. The first number selects the icon set: 8 means bitmap8 to bitmap14 for the enabled
  // list, 1 means bitmap1 to bitmap7 for the greyed one.
  const auto iconsAre = [](int first, bool enabled) {
    return [first, enabled](QWidget& window) {
      auto* kinds = Find<QComboBox>(window, "comboBox_1");
      ASSERT_EQ(kinds->count(), 7);
      EXPECT_EQ(kinds->isEnabled(), enabled);
      EXPECT_EQ(kinds->view()->width(), 200);
      for (int i = 0; i < 7; ++i)
        EXPECT_EQ(IconImage(kinds->itemIcon(i)),
                  IconImage(QIcon(QStringLiteral(":/images/res/bitmap%1.ico").arg(first + i))))
            << "entry " << i;
    };
  };
  dialogs().Call(iconsAre(8, true));
  dialogs().Check("checkBox_1", true);
  dialogs().Call(iconsAre(1, false));
  // Switching back must restore the first icon set too, not just enable the list again.
  dialogs().Check("checkBox_1", false);
  dialogs().Call(iconsAre(8, true));
  dialogs().Reject();
  EXPECT_EQ(RunDialog(kCommandPage), QDialog::Rejected);
}

TEST_F(CommandAndIsoPagesTest, TheStoredStandardSelectsItsEntryOrTheFirstOne) {
  struct Case {
    const wchar_t* stored;
    // The trailing spaces in the table make sure the designation ends there, so a longer number
    // with the same beginning would not match.
    const wchar_t* shown;  // the beginning of the selected entry
    const wchar_t* written;
  };
  // "ОСТ 1" is contained in "ГОСТ 14771-76", yet the first entry must be shown. A search for the
  // text anywhere in an entry would select the wrong one.
  const Case cases[] = {
      {L"ГОСТ 14771-76", L"ГОСТ 14771-76   ", L"ГОСТ 14771-76"},
      {L"ГОСТ 5264-80", L"ГОСТ 5264-80   ", L"ГОСТ 5264-80"},
      {L"ОСТ 1", L"ГОСТ 5264-80   ", L"ГОСТ 5264-80"},  // no entry: the first, stored on leaving
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.stored));
    ParamLibCommand record = start_;
    record.lParCom &= ~0x40;
    std::wcscpy(record.wsStrStandart, c.stored);
    Use(record);
    dialogs().Expect("QDialogSetting");
    dialogs().Call([&c](QWidget& window) {
      auto* standards = Find<QComboBox>(window, "comboBox_2");
      EXPECT_TRUE(standards->currentText().startsWith(QString::fromWCharArray(c.shown)))
          << standards->currentText().toStdString();
    });
    dialogs().Click("okButton");
    ASSERT_EQ(RunDialog(kCommandPage), QDialog::Accepted);
    // Only the designation is stored, without the spaces and text that follow it in the list.
    EXPECT_EQ(Standard(ReadSettingsFile()), c.written);
  }
}

// The kind the command starts with, chosen while the parameters are not kept.
TEST_F(CommandAndIsoPagesTest, TheChosenKindIsTheOneTheCommandStartsWith) {
  ParamLibCommand record = start_;
  // Starts with the parameters kept and kind 0, so both the cleared bit and the new index must
  // come from the steps below.
  record.lParCom |= 0x20;
  record.lIndexTip = 0;
  Use(record);
  dialogs().Expect("QDialogSetting");
  // The box has to be cleared before a row is chosen, because the kind list is disabled while the
  // parameters are kept.
  dialogs().Check("checkBox_1", false);
  dialogs().ChooseRow("comboBox_1", 4);
  dialogs().Call([this](QWidget& window) {
    auto* kinds = Find<QComboBox>(window, "comboBox_1");
    EXPECT_EQ(kinds->currentText().toStdWString(), Text(30050));
    EXPECT_EQ(kinds->toolTip().contains(kinds->currentText()), true);
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kCommandPage), QDialog::Accepted);
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_EQ(written.lIndexTip, 4);
  EXPECT_EQ(written.lParCom & 0x20, 0);
}

TEST_F(CommandAndIsoPagesTest, AnEmptyStandardsListKeepsTheStoredStandard) {
  ParamLibCommand record = start_;
  std::wcscpy(record.wsStrStandart, L"ГОСТ 8713-79");
  Use(record);
  // Without this database the list has no entries. Unlike an unknown standard in a filled list,
  // which is replaced by the first entry, the stored text must then survive OK.
  fs::remove(fs::path(ToUtf8(record.wsPathDataWeld)) / "SysWeld" / "StandartWork.db");
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) { EXPECT_EQ(Find<QComboBox>(window, "comboBox_2")->count(), 0); });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kCommandPage), QDialog::Accepted);
  EXPECT_EQ(Standard(ReadSettingsFile()), L"ГОСТ 8713-79");
}

TEST_F(CommandAndIsoPagesTest, AnIndexOutsideTheFixedListsShowsAndStoresTheFirstEntry) {
  ParamLibCommand record = start_;
  // The kind list has seven entries, so 9 lies beyond the last index 6, while the -1 below tests
  // the other end.
  record.lIndexTip = 9;
  record.iTypeZnHerh = -1;
  Use(record);
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_1")->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_3")->currentIndex(), 0);
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kCommandPage), QDialog::Accepted);
  // OK writes the corrected index, so the invalid value does not stay in the file.
  EXPECT_EQ(ReadSettingsFile().lIndexTip, 0);
  EXPECT_EQ(ReadSettingsFile().iTypeZnHerh, 0);
}

// Reset writes the defaults of command 200 into the record at once; the dialog's end decides.
TEST_F(CommandAndIsoPagesTest, ResetGivesTheCommandsDefaultsAndKeepsTheFolders) {
  ParamLibCommand changed = start_;
  // The exclusive or flips both flags, so they differ from the starting record whatever their
  // values there were.
  changed.lParCom ^= 0x20 | 0x40;
  changed.lIndexTip = 5;
  changed.iTypeZnHerh = 2;
  std::wcscpy(changed.wsStrStandart, L"ГОСТ 8713-79");
  ParamLibCommand expected = changed;
  // The expected record is built with the same initialisation for command 200. It overwrites the
  // folders too, so both are copied back from the changed record afterwards.
  InitParamLibCommand(&expected, 200, false);
  std::memcpy(expected.wsPathDataWeld, changed.wsPathDataWeld, sizeof expected.wsPathDataWeld);
  std::memcpy(expected.wsPathDataWeldWrite, changed.wsPathDataWeldWrite, sizeof expected.wsPathDataWeldWrite);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    // Each pass starts again from the changed record, in memory as well as in the file.
    Use(changed);
    dialogs().Expect("QDialogSetting");
    dialogs().Click("pushButton_2");
    // Looks at the record between the reset and the end of the dialog, when neither OK nor Cancel
    // has acted yet.
    dialogs().Call([&expected](QWidget&) {
      EXPECT_EQ(g_CSeamline->GetParLib().lIndexTip, expected.lIndexTip) << "the record holds the defaults at once";
    });
    if (ok)
      dialogs().Click("okButton");
    else
      dialogs().Reject();
    RunDialog(kCommandPage);
    const ParamLibCommand written = ReadSettingsFile();
    if (!ok) {
      // After Cancel the whole record is compared byte by byte, so a change in a field not named
      // here is noticed as well.
      EXPECT_EQ(std::memcmp(&written, &changed, sizeof written), 0) << "Cancel drops the reset";
      continue;
    }
    EXPECT_EQ(written.lIndexTip, expected.lIndexTip);
    EXPECT_EQ(written.iTypeZnHerh, expected.iTypeZnHerh);
    // The mask 0x60 joins the flags 0x20 and 0x40 that were flipped above.
    EXPECT_EQ(written.lParCom & 0x60, expected.lParCom & 0x60);
    EXPECT_EQ(Standard(written), Standard(expected));
    EXPECT_EQ(std::wstring(written.wsPathDataWeld), std::wstring(changed.wsPathDataWeld));
    EXPECT_EQ(std::wstring(written.wsPathDataWeldWrite), std::wstring(changed.wsPathDataWeldWrite));
  }
}

TEST_F(CommandAndIsoPagesTest, AMissingLibraryEditorWarnsAndThePageStays) {
  dialogs().Expect("QDialogSetting");
  // InstallEditor is not called in this test, so the button finds no program to start.
  dialogs().Click("pushButton_1");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(static_cast<QDialogSetting&>(window).GetPage()->objectName(), QStringLiteral("QDialogParam3"));
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(kCommandPage), QDialog::Rejected);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30682)});
}

// The editor starts on the template library of the writable folder; unchanged settings close as
// Cancel without a question, changed ones ask whether to keep them.
TEST_F(CommandAndIsoPagesTest, TheLibraryEditorStartsAndTheDialogClosesAskingOnlyAboutChanges) {
  const fs::path record = InstallEditor();
  // The file name is appended directly, so the stored folder text has to end with its separator.
  const std::string library = ToUtf8(start_.wsPathDataWeldWrite) + "TemplateSvHov.vle";
  dialogs().Expect("QDialogSetting");
  dialogs().Click("pushButton_1");
  // No step closes the dialog here; starting the editor does it and gives the result of Cancel.
  EXPECT_EQ(RunDialog(kCommandPage), QDialog::Rejected);
  EXPECT_EQ(Recorded(record), "-f" + library + "\n");

  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    fs::remove(record);
    Use(start_);
    dialogs().Expect("QDialogSetting");
    // Sets the box to the opposite of the stored 0x800 bit, so there is a change to ask about
    // whatever the default is.
    dialogs().Check("checkBox_5", (start_.lParCom1 & 0x800) == 0);
    dialogs().Click("pushButton_1");
    dialogs().Expect("QDialogQuestion");
    // The answer decides both the dialog's result and whether the file gets the new bit.
    dialogs().Click(keep ? "linkButton_Ok" : "linkButton_Cancel");
    EXPECT_EQ(RunDialog(kCommandPage), keep ? QDialog::Accepted : QDialog::Rejected);
    // The bit in the file must differ from the starting one exactly when the change was kept.
    EXPECT_EQ((ReadSettingsFile().lParCom1 & 0x800) != (start_.lParCom1 & 0x800), keep);
  }
}

TEST_F(CommandAndIsoPagesTest, DuringTheFirstStartTheEditorButtonIsDisabled) {
  // The page is created without the dialog and without a parent, so the test owns it and deletes
  // it at the end.
  QDialogBaseParam* page = SettingsPageRegistry::Instance().Create(kCommandPage, nullptr);
  ASSERT_NE(page, nullptr);
  auto* editor = page->findChild<QPushButton*>("pushButton_1");
  EXPECT_TRUE(editor->isEnabled());
  // Switches the page to its first-start state; the button was enabled until then.
  page->EnableFSSetting();
  EXPECT_FALSE(editor->isEnabled());
  delete page;
}

// The link of the 3D welded-joints page checks that page and opens this one.
TEST_F(CommandAndIsoPagesTest, TheLinkOfThe3DPageOpensTheCommandPage) {
  ParamLibCommand record = start_;
  record.lParCom2 &= ~0x80;
  // A size of 5 passes the check made when the link is followed, so the page can be left without a
  // message.
  record.dDefaultSeamSize = 5;
  Use(record);
  dialogs().Expect("QDialogSetting");
  dialogs().Link("label_P");
  dialogs().Call([](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    ASSERT_NE(dialog.GetPage(), nullptr);
    EXPECT_EQ(dialog.GetPage()->objectName(), QStringLiteral("QDialogParam3"));
  });
  dialogs().Reject();
  RunDialog(1717);
  EXPECT_TRUE(MessageTexts().empty());

  // The second half uses a separate page object, because the first-start state is set on the page
  // itself.
  QDialogBaseParam* page = SettingsPageRegistry::Instance().Create(1717, nullptr);
  ASSERT_NE(page, nullptr);
  page->EnableFSSetting();
  EXPECT_FALSE(page->findChild<QLabel*>("label_P")->isEnabled()) << "during the first start";
  delete page;
}

// ---------------------------------------------------------------- page 5

TEST_F(CommandAndIsoPagesTest, AWidthIsShownInPercentAndStoredAsAFraction) {
  ParamLibCommand record = start_;
  // The page shows the fraction times 100, so 0.8 appears as "80" and OK has to turn it back into
  // 0.8.
  record.w2_ISO = 0.8;
  record.w5_ISO = 0.75;
  Use(record);
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_10")->currentText(), QStringLiteral("80"));
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_12")->currentText(), QStringLiteral("75"));
    EXPECT_FALSE(Find<QPushButton>(window, "pushButton")->isEnabled()) << "no document is open";
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kOffsetsPage), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(ReadSettingsFile().w2_ISO, 0.8);
  EXPECT_DOUBLE_EQ(ReadSettingsFile().w5_ISO, 0.75);
}

TEST_F(CommandAndIsoPagesTest, AWidthOutsideItsRangeKeepsThePageAndWritesNothing) {
  ParamLibCommand record = start_;
  record.w5_ISO = 0.9;
  record.p_t_y_ISO = 1;
  Use(record);
  dialogs().Expect("QDialogSetting");
  // The field is emptied first, so the typed text is "120" alone and not joined to the stored 90.
  dialogs().Call([](QWidget& window) { Find<QComboBox>(window, "comboBox_12")->lineEdit()->clear(); });
  dialogs().Type("comboBox_12", L"120");
  dialogs().Call([](QWidget& window) {
    // The typed 120 is corrected to the upper limit at once, whereas the 40 set below stays in the
    // field until OK finds it under the lower limit of 50.
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_12")->currentText(), QStringLiteral("100,00"));
    Find<QComboBox>(window, "comboBox_1")->setEditText(QStringLiteral("2,5"));
    Find<QComboBox>(window, "comboBox_12")->setEditText(QStringLiteral("40"));
  });
  dialogs().Click("okButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(static_cast<QDialogSetting&>(window).GetPage()->objectName(), QStringLiteral("QDialogParam5"));
    // After the refusal the field shows the stored 0.9 again, as "90".
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_12")->currentText(), QStringLiteral("90"));
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(kOffsetsPage), QDialog::Rejected);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{CSeamline::GetQStrZn(31772, 50, 100).toStdWString()});
  EXPECT_DOUBLE_EQ(settings().p_t_y_ISO, 1) << "the first field was not written either";
}

TEST_F(CommandAndIsoPagesTest, WithADocumentTheSetUpButtonRunsTheHostsLeaderSettings) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  // The document is created before this call, so the library is initialised with a document open.
  g_CSeamline->InitParamSeamline();
  dialogs().Expect("QDialogSetting");
  dialogs().Click("pushButton");
  dialogs().Reject();
  RunDialog(kOffsetsPage);
  ASSERT_FALSE(host().HostCommandsRun().empty());
  // The last command run must be the leader settings, and it counts even though the dialog was
  // cancelled.
  EXPECT_EQ(host().HostCommandsRun().back().first, 32410);
}

// ---------------------------------------------------------------- page 6

TEST_F(CommandAndIsoPagesTest, TheFixedSignSizeSwitchesTheListAndTheMemberInForce) {
  ParamLibCommand record = start_;
  // Bit 0x80 chooses the member behind the sign size: s_z_xy_ISO when clear, r_z_xy_ISO when set.
  // Each has its own list and label.
  record.lParCom &= ~0x80;
  record.r_z_xy_ISO = 10;
  record.s_z_xy_ISO = 1.5;
  Use(record);
  // Joins the list entries into one text, so a single comparison covers their number, order and
  // decimal comma.
  const auto entries = [](QWidget& window) {
    auto* sign = Find<QComboBox>(window, "comboBox_3");
    QStringList texts;
    for (int i = 0; i < sign->count(); ++i) texts << sign->itemText(i);
    return texts.join(QLatin1Char(' '));
  };
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&](QWidget& window) {
    EXPECT_EQ(entries(window), QStringLiteral("1 1,5 2 2,5 3 3,5 4 4,5 5"));
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_3")->currentText(), QStringLiteral("1,5"));
    EXPECT_EQ(Find<QLabel>(window, "label_M")->text().toStdWString(), Text(30070));
  });
  dialogs().Check("checkBox", true);
  dialogs().Call([&](QWidget& window) {
    EXPECT_EQ(entries(window), QStringLiteral("5 6 7 8 9 10 15 20 25 30"));
    // The box shows the other member's own value 10; the 1.5 shown before is not carried over.
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_3")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(Find<QLabel>(window, "label_M")->text().toStdWString(), Text(30071));
    Find<QComboBox>(window, "comboBox_3")->setEditText(QStringLiteral("25"));
    Find<QComboBox>(window, "comboBox_1")->setEditText(QStringLiteral("30"));  // the top of its range
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kSizesPage), QDialog::Accepted);
  const ParamLibCommand written = ReadSettingsFile();
  EXPECT_DOUBLE_EQ(written.r_z_xy_ISO, 25);
  EXPECT_DOUBLE_EQ(written.s_z_xy_ISO, 1.5) << "the other member keeps its value";
  EXPECT_DOUBLE_EQ(written.l_p_x_ISO, 30);
  EXPECT_NE(written.lParCom & 0x80, 0);
}

TEST_F(CommandAndIsoPagesTest, ASignSizeOutsideTheRangeInForceKeepsThePage) {
  ParamLibCommand record = start_;
  record.lParCom &= ~0x80;
  record.s_z_xy_ISO = 2;
  Use(record);
  dialogs().Expect("QDialogSetting");
  // 0,5 is below the range 1 to 5 that applies while the bit is clear. OK must refuse it, show the
  // stored 2 again and stay on the page.
  dialogs().Call([](QWidget& window) { Find<QComboBox>(window, "comboBox_3")->setEditText(QStringLiteral("0,5")); });
  dialogs().Click("okButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(static_cast<QDialogSetting&>(window).GetPage()->objectName(), QStringLiteral("QDialogParam6"));
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_3")->currentText(), QStringLiteral("2"));
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(kSizesPage), QDialog::Rejected);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{CSeamline::GetQStrZn(30079, 1, 5).toStdWString()});
}

}  // namespace
}  // namespace seamline::test
