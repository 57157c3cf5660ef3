// The construction element's parameter page and the interface page of its command, opened by the
// settings dialog and read back from "Seamline.cfg" after OK; the parameter page's way to the
// mass-per-metre tables, edited through the choice dialog and the table editor.
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "TemplateWizardFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// The id is 1699 plus the page number: 1712 opens the page whose object name is QDialogParam13,
// and 1719 opens page 20.
constexpr int kElementPage = 1712;
constexpr int kInterfacePage = 1719;

// The tests queue their steps on dialogs() first and then call RunDialog, because the dialog runs
// to its end inside that call. Expect names the window class that the steps after it belong to. A
// lambda given to Call may capture a loop variable by reference as long as RunDialog follows in
// the same iteration.
class ConstructionElementPagesTest : public TemplateWizardTest {
 protected:
  void SetUp() override {
    TemplateWizardTest::SetUp();
    start_ = Defaults();
    // Distinct values inside their ranges, so a field that was set back can be told from one that
    // kept the typed text. They show in comboBox_1, comboBox_2 and comboBox_3.
    start_.dDefL1L2Smin = 30;
    start_.dDefL1L2Smax = 60;
    start_.dRazmRazn = 2;
    Use(start_);
  }
  // Memory and file get the same record, so what ReadSettingsFile gives after RunDialog differs
  // from it just by what the dialog wrote.
  void Use(const ParamLibCommand& record) {
    settings() = record;
    ASSERT_TRUE(WriteSettingsFile(record));
  }
  // Searches the page shown at the moment, not the whole window. The cast is unchecked, so the
  // window has to be the settings dialog; a wrong name or type gives nullptr.
  template <class T>
  static T* Find(QWidget& window, const char* name) {
    return static_cast<QDialogSetting&>(window).GetPage()->findChild<T*>(name);
  }
  static void SetText(QWidget& window, const char* box, const QString& text) {
    Find<QComboBox>(window, box)->setEditText(text);
  }
  std::wstring RangeWarning(int id, double min, double max) { return CSeamline::GetQStrZn(id, min, max).toStdWString(); }

  ParamLibCommand start_;
};

// ---------------------------------------------------------------- page 13

TEST_F(ConstructionElementPagesTest, ALengthOutOfRangeWarnsRestoresTheFirstWrongFieldAndKeepsThePage) {
  // The range is 1 to 500, so "0", "0,5" and an empty field are all wrong. In the last row 40 is
  // valid and stays as typed, while 0,5 goes back to the stored 60.
  const struct {
    QString first, second;
    QString firstAfter, secondAfter;
  } cases[] = {
      {"0", "60", "30", "60"},
      {"", "60", "30", "60"},
      {"0", "0,5", "30", "0,5"},  // both wrong: only the first is set back
      {"40", "0,5", "40", "60"},
  };
  for (const auto& c : cases) {
    host().ClearMessages();
    dialogs().Expect("QDialogSetting");
    dialogs().Call([&c](QWidget& window) {
      SetText(window, "comboBox_1", c.first);
      SetText(window, "comboBox_2", c.second);
    });
    dialogs().Click("okButton");
    dialogs().Call([&c](QWidget& window) {
      ASSERT_NE(static_cast<QDialogSetting&>(window).GetPage(), nullptr) << "the dialog closed";
      EXPECT_EQ(static_cast<QDialogSetting&>(window).GetPage()->objectName(), QStringLiteral("QDialogParam13"));
      EXPECT_EQ(Find<QComboBox>(window, "comboBox_1")->currentText(), c.firstAfter) << c.first.toStdString();
      EXPECT_EQ(Find<QComboBox>(window, "comboBox_2")->currentText(), c.secondAfter) << c.second.toStdString();
    });
    dialogs().Reject();
    EXPECT_EQ(RunDialog(kElementPage), QDialog::Rejected);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{RangeWarning(30481, 1, 500)}) << c.first.toStdString();
  }
  // RangeWarning builds its text with GetQStrZn, so the expectations above would follow a change
  // of the wording; this literal pins it.
  EXPECT_EQ(RangeWarning(30481, 1, 500), L"Длина от 1 до 500 мм");
  // The last case had a valid 40 in this field, yet the file still holds 30: a refused OK stores
  // nothing of the page.
  EXPECT_DOUBLE_EQ(ReadSettingsFile().dDefL1L2Smin, 30);
}

TEST_F(ConstructionElementPagesTest, ASeparationBelowItsRangeBlocksLeavingEvenWhileItsFieldIsDisabled) {
  ParamLibCommand record = start_;
  record.lParCom2 &= ~static_cast<int32_t>(0x80000000u);
  Use(record);
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(Find<QCheckBox>(window, "checkBox_3")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(window, "comboBox_3")->isEnabled());
    EXPECT_FALSE(Find<QLabel>(window, "label_4")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(window, "checkBox_4")->isEnabled());
    // setEditText reaches a disabled box, which typing could not. 0,2 is below the lower bound of
    // 0,5, and the 2 expected after OK is dRazmRazn from SetUp.
    SetText(window, "comboBox_3", "0,2");
  });
  dialogs().Click("okButton");
  dialogs().Call([](QWidget& window) {
    ASSERT_NE(static_cast<QDialogSetting&>(window).GetPage(), nullptr) << "the dialog closed";
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_3")->currentText(), "2");
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(kElementPage), QDialog::Rejected);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{RangeWarning(31711, 0.5, 3)});
}

TEST_F(ConstructionElementPagesTest, BoxesThatDependOnAnotherOpenUntickedAndLeavingClearsTheirBits) {
  ParamLibCommand record = start_;
  // The record contradicts itself: 0x2 and 0x8 are set while the bits they depend on, 0x10 and
  // 0x4, are clear. The page has to show the dependent boxes unticked in spite of the stored bits.
  record.lParCom1 = (record.lParCom1 | 0x2 | 0x8) & ~(0x10 | 0x4);
  record.lParCom |= 0x1000;
  Use(record);
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(Find<QCheckBox>(window, "checkBox_6")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(window, "checkBox_6")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(window, "checkBox_8")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(window, "checkBox_8")->isEnabled());
    EXPECT_FALSE(Find<QGroupBox>(window, "groupBox_1")->isEnabled());  // the lengths come from the database
    EXPECT_EQ(Find<QComboBox>(window, "comboBox_1")->count(), 5 + 9 + 5);
  });
  dialogs().Click("checkBox_1");
  dialogs().Click("checkBox_7");
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(Find<QGroupBox>(window, "groupBox_1")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(window, "checkBox_8")->isEnabled());
  });
  dialogs().Click("okButton");
  ASSERT_EQ(RunDialog(kElementPage), QDialog::Accepted);
  const ParamLibCommand written = ReadSettingsFile();
  // Of the four bits just 0x4 is left, set by the clicks. checkBox_8 was enabled by then but
  // stayed unticked, so neither 0x2 nor 0x8 comes back.
  EXPECT_EQ(written.lParCom1 & (0x2 | 0x4 | 0x8 | 0x10), 0x4);
  EXPECT_EQ(written.lParCom & 0x1000, 0);
  EXPECT_DOUBLE_EQ(written.dDefL1L2Smax, 60);
}

TEST_F(ConstructionElementPagesTest, TheEditButtonLeadsThroughTheChoiceToTheTableEditorAndTheRowsAreReadAgain) {
  const fs::path db = DataRoot() / "MassMaterial" / (ToUtf8(kGost5264) + ".db");
  // The scripts are listed by window, not by time. The click on pushButton lasts until the choice
  // dialog is closed, and the click on pb_edit until the table editor is closed. So the row check
  // after pb_edit already sees the 2,5 that the QDialogMassMetr steps further down add.
  dialogs().Expect("QDialogSetting");
  dialogs().Click("pushButton");
  dialogs().Reject();
  dialogs().Expect("QDialogMassMaterial");
  dialogs().Call([this](QWidget& window) {
    EXPECT_EQ(window.findChild<QPushButton*>("pb_edit")->text(), QString::fromStdWString(Text(30916)));
  });
  dialogs().Choose("lw_type", L"С2");
  dialogs().Click("pb_edit");
  dialogs().Call([](QWidget& window) {
    QStringList rows;
    for (QListWidgetItem* item : window.findChild<QListWidget*>("lw_thickness")->findItems("*", Qt::MatchWildcard))
      rows << item->text();
    EXPECT_EQ(rows, QStringList({"1,0", "1,5", "2,0", "2,5", "3,0", "4,0"}));
  });
  dialogs().Click("pb_exit");
  dialogs().Expect("QDialogMassMetr");
  // Rows count from 0. With row 2 (2,0) current, addButton puts the new row directly below it as
  // row 3, ahead of 3,0; the query by rowid then finds it in that place, not at the end.
  dialogs().ClickCell("paramsTable", 2, 0);
  dialogs().Click("addButton");
  dialogs().EditCell("paramsTable", 3, 0, L"2,5");
  dialogs().EditCell("paramsTable", 3, 1, L"0,0798");
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(kElementPage), QDialog::Rejected);
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_EQ(Query(db, "SELECT sPart, mPmPart FROM \"С2\" ORDER BY rowid"),
            (std::vector<std::string>{"1.0|0.0344", "1.5|0.0344", "2.0|0.0759", "2.5|0.0798", "3.0|0.0837",
                                      "4.0|0.1545"}));
  // Only the first type's missing table, when the dialog opened on it.
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30913) + kGost5264 + L"::С1"}));
}

TEST_F(ConstructionElementPagesTest, AReadOnlyMassFolderIsNamedAndNothingOpens) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const fs::path folder = DataRoot() / "MassMaterial";
  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  dialogs().Expect("QDialogSetting");
  dialogs().Click("pushButton");
  dialogs().Reject();
  dialogs().Expect("QDialogMassMaterial");
  dialogs().Click("pb_edit");
  dialogs().Click("pb_exit");
  RunDialog(kElementPage);
  // Restored before the first assertion: a failing ASSERT leaves the test, and the folder would
  // stay read-only for whatever uses it afterwards.
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts().back(), Text(31280) + GetSysPathSeamline(nullptr, true) + L"MassMaterial/");
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

// ---------------------------------------------------------------- page 20

TEST_F(ConstructionElementPagesTest, TheInterfaceWordIsRebuiltFromWhatThePageShows) {
  // Entry n stands for bit 16 + n. In the first row bits 17 and 18 are both set and the lower one
  // wins, so 0x60005 is stored as 0x20005. The second has none of bits 16 to 19, which opens entry
  // 3 and stores 0x80000; of its other bits just 0x4000 is kept. In the third 0x300 becomes 0x100,
  // bit 8 winning over bit 9.
  const struct {
    int32_t word;
    int entry;
    const char* radio;
    int32_t stored;
  } cases[] = {
      {0x60000 | 0x5, 1, "radioButton_1", 0x20000 | 0x5},
      {static_cast<int32_t>(0xFFF0FCF0u) & ~0xF0300, 3, "radioButton_1", 0x80000 | 0x4000},
      {0x10000 | 0x300 | 0xA, 0, "radioButton_2", 0x10000 | 0x100 | 0xA},
      {0x40000 | 0x200, 2, "radioButton_3", 0x40000 | 0x200},
  };
  for (const auto& c : cases) {
    ParamLibCommand record = start_;
    record.lInterfaseParCom[1] = c.word;
    Use(record);
    dialogs().Expect("QDialogSetting");
    dialogs().Call([&c](QWidget& window) {
      EXPECT_EQ(Find<QComboBox>(window, "comboBox")->currentIndex(), c.entry) << std::hex << c.word;
      EXPECT_TRUE(Find<QRadioButton>(window, c.radio)->isChecked()) << std::hex << c.word;
      EXPECT_EQ(Find<QComboBox>(window, "comboBox")->count(), 4);
    });
    dialogs().Click("okButton");
    ASSERT_EQ(RunDialog(kInterfacePage), QDialog::Accepted);
    EXPECT_EQ(ReadSettingsFile().lInterfaseParCom[1], c.stored) << std::hex << c.word;
  }
}

TEST_F(ConstructionElementPagesTest, TheNameRadiosSetTheirBits) {
  // There is no Use between the runs, so each starts from what the one before stored.
  // radioButton_1 comes last and therefore has to clear the 0x200 of radioButton_3.
  for (const auto& [radio, bits] : {std::pair{"radioButton_2", 0x100}, std::pair{"radioButton_3", 0x200},
                                    std::pair{"radioButton_1", 0}}) {
    dialogs().Expect("QDialogSetting");
    dialogs().Click(radio);
    dialogs().Click("okButton");
    ASSERT_EQ(RunDialog(kInterfacePage), QDialog::Accepted);
    EXPECT_EQ(ReadSettingsFile().lInterfaseParCom[1] & 0x300, bits) << radio;
  }
}

}  // namespace
}  // namespace seamline::test
