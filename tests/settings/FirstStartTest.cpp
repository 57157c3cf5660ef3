// The first-start setup: the steps of each mode, Back, Cancel and the default profile.
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTextEdit>
#include <algorithm>
#include <memory>

#include "FileModes.h"
#include "SettingsFixture.h"
#include "Settings/QDialogParam17.h"
#include "Settings/SettingsPageRegistry.h"
#include "Settings/SettingsProfile.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Runs the first-start setup dialog by script. Each test queues Expect and then its clicks and
// checks, which act on the dialog while RunDialog shows it, so they must be queued before
// RunDialog, and a local captured by reference must live until it returns. The steps reached are
// compared with the expected path, and the settings in memory with what the setup wrote to the
// settings file and the profile.
QPushButton* Button(QDialogSetting& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

class FirstStartTest : public SettingsTest {
 protected:
  // The base setup comes first, then the flag starts at 1 for each test. It reads 2 while the
  // dialog is open and -1 after Cancel.
  void SetUp() override {
    SettingsTest::SetUp();
    g_CSeamline->SetFirstStart(1);
  }
  // On page 24: the way chosen (0 profile, 1 detailed, 2 defaults), the ISO and standards boxes.
  void ChooseMode(int way, bool iso, bool standards) {
    Look([=](QDialogSetting& dialog) {
      dialog.findChild<QRadioButton*>(QString("radioButton_%1").arg(way + 1))->click();
      auto* isoBox = dialog.findChild<QCheckBox*>("checkBox_1");
      // A click toggles, so a box that already has the wanted state is left alone.
      if (isoBox->isChecked() != iso) isoBox->click();
      auto* standardsBox = dialog.findChild<QCheckBox*>("checkBox_2");
      if (standardsBox->isChecked() != standards) standardsBox->click();
    });
  }
  // Presses OK (hidden or not) and notes the step, up to `count` times while the dialog is open.
  void WalkSteps(std::vector<int>& steps, int count, int backAt = -1, std::vector<int>* afterBack = nullptr) {
    // One script handles one step, so `count` must cover the steps left; spare scripts find the
    // dialog closed and return.
    for (int i = 0; i < count; ++i) {
      Look([&steps, backAt, afterBack](QDialogSetting& dialog) {
        if (!dialog.isVisible()) return;
        steps.push_back(dialog.GetStep());
        // Back is tried once, as a filled afterBack stops a second try. With backAt 15 and a Back
        // that leads to 12, 12 goes into afterBack, the first OK returns to 15 and the OK below
        // goes on to 16.
        if (dialog.GetStep() == backAt && afterBack && afterBack->empty()) {
          Button(dialog, "prevButton")->click();
          afterBack->push_back(dialog.GetStep());
          Button(dialog, "okButton")->click();
        }
        Button(dialog, "okButton")->click();
      });
    }
  }
  void WriteProfile(const std::string& name, const ParamLibCommand& record) {
    ASSERT_TRUE(WriteSettingsProfile(FromUtf8((ProfilesFolder() / name).string()), record));
  }
};

// Both ends are included: Range(4, 6) gives {4, 5, 6}, and a `from` above `to` gives an empty
// list.
std::vector<int> Range(int from, int to) {
  std::vector<int> steps;
  for (int step = from; step <= to; ++step) steps.push_back(step);
  return steps;
}

std::vector<int> Join(std::vector<std::vector<int>> parts) {
  std::vector<int> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST_F(FirstStartTest, TheFirstPageOffersTheProfileAndTheStandards) {
  dialogs().Expect("QDialogSetting");
  Look([this](QDialogSetting& dialog) {
    EXPECT_EQ(dialog.GetStep(), 0);
    EXPECT_EQ(dialog.GetPage()->GetHelpID(), 1723);
    EXPECT_TRUE(dialog.findChild<QWidget*>("treeWidget")->isHidden());
    EXPECT_TRUE(Button(dialog, "prevButton")->isHidden());
    EXPECT_EQ(Wide(Button(dialog, "okButton")->text()), Text(31408));
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("radioButton_1")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("checkBox_2")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("checkBox_1")->isHidden());
    EXPECT_FALSE(dialog.findChild<QTextEdit*>("textEdit")->toPlainText().isEmpty()) << "the step's description";
    EXPECT_EQ(g_CSeamline->GetFirstStart(), 2);
    EXPECT_EQ(settings().iFSParam, 1);
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(0), QDialog::Rejected);
  EXPECT_EQ(g_CSeamline->GetFirstStart(), -1);
  // Cancel takes iFSParam from 1 back to 0 and makes no settings file.
  EXPECT_EQ(settings().iFSParam, 0);
  EXPECT_FALSE(fs::exists(ConfigFile()));
}

TEST_F(FirstStartTest, EachModeWalksItsSteps) {
  RegisterAllStepPages();
  struct Case {
    int way;
    bool iso, standards, unwritable;
    std::vector<int> steps;
    int backAt, backTo;
  };
  // Back follows the path of the mode, not the step number less one: from 34 it leads to 0 with
  // the defaults, and from 15 to 12 where 13 and 14 are left out. Step 3, the profile step, is in
  // none of these paths.
  const std::vector<Case> cases = {
      {2, false, false, false, {0, 34}, 34, 0},
      {1, false, true, true, Join({{0, 1, 2}, Range(4, 12), Range(15, 34)}), 15, 12},
      {1, true, false, false, Join({{0}, Range(4, 34)}), 14, 13},
  };
  for (const Case& c : cases) {
    // The pass before ran the setup to its end, so the flag from SetUp has to be set again.
    g_CSeamline->SetFirstStart(1);
    std::vector<int> steps, afterBack;
    std::unique_ptr<FileSizeLimit> limit;
    dialogs().Expect("QDialogSetting");
    ChooseMode(c.way, c.iso, c.standards);
    // Queued between the choices and OK, so the limit covers just the OK of the first page; the
    // same full walk is expected after it.
    if (c.unwritable) dialogs().Call([&limit](QWidget&) { limit = std::make_unique<FileSizeLimit>(0); });
    Look([](QDialogSetting& dialog) { Button(dialog, "okButton")->click(); });
    dialogs().Call([&limit](QWidget&) { limit.reset(); });
    // The first OK is pressed above, not by WalkSteps, so step 0 is noted here.
    steps.push_back(0);
    WalkSteps(steps, 40, c.backAt, &afterBack);
    EXPECT_EQ(RunDialog(0), QDialog::Accepted) << c.way;
    // The step before Back is noted twice: once when Back is pressed and once when it is shown again.
    std::vector<int> walked;
    for (int step : steps)
      if (walked.empty() || walked.back() != step) walked.push_back(step);
    EXPECT_EQ(walked, c.steps) << c.way << " " << c.iso;
    EXPECT_EQ(afterBack, std::vector<int>{c.backTo}) << c.way;
    EXPECT_TRUE(fs::exists(ConfigFile()));
    EXPECT_EQ(ReadSettingsFile().iFSParam, 0);
  }
}

TEST_F(FirstStartTest, TheProfileStepWaitsForAnAppliedProfile) {
  ParamLibCommand profile = Defaults();
  profile.lParCom = 0x7;
  WriteProfile("Цех.slpfl", profile);
  std::vector<int> steps;
  dialogs().Expect("QDialogSetting");
  ChooseMode(0, false, false);
  Look([&steps](QDialogSetting& dialog) {
    Button(dialog, "okButton")->click();
    steps.push_back(dialog.GetStep());
    // OK stays hidden until a profile is selected and set, and is hidden again after Back, so a
    // return to step 3 needs a profile applied anew.
    EXPECT_TRUE(Button(dialog, "okButton")->isHidden());
    // The cast is unchecked and holds only because step 3 shows the profile page.
    auto* page = static_cast<QDialogParam17*>(dialog.GetPage());
    page->OnSelectProfile(1);
    page->OnSet();
    EXPECT_FALSE(Button(dialog, "okButton")->isHidden());
    Button(dialog, "okButton")->click();
    steps.push_back(dialog.GetStep());
    Button(dialog, "prevButton")->click();
    steps.push_back(dialog.GetStep());
    EXPECT_TRUE(Button(dialog, "okButton")->isHidden());
  });
  dialogs().Reject();
  RunDialog(0);
  EXPECT_EQ(steps, (std::vector<int>{3, 34, 3}));
}

// A settings file that cannot be written at the last step: the setup says so on its last page
// with the applied profile kept, Back goes to the profile step of this mode, and once the file
// can be written the setup ends with the profile's settings.
TEST_F(FirstStartTest, AFailedWriteAtTheLastStepKeepsTheSetupAndItsChoices) {
  ParamLibCommand profile = Defaults();
  profile.lParCom = 0x7;
  WriteProfile("Цех.slpfl", profile);
  std::unique_ptr<FileSizeLimit> limit;
  dialogs().Expect("QDialogSetting");
  ChooseMode(0, false, false);
  Look([this, &limit](QDialogSetting& dialog) {
    Button(dialog, "okButton")->click();
    auto* page = static_cast<QDialogParam17*>(dialog.GetPage());
    page->OnSelectProfile(1);
    page->OnSet();
    Button(dialog, "okButton")->click();
    ASSERT_EQ(dialog.GetStep(), 34);
    // The limit spans a single press, the OK that writes the settings file.
    limit = std::make_unique<FileSizeLimit>(0);
    Button(dialog, "okButton")->click();
    limit.reset();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.GetStep(), 34);
    ASSERT_NE(dialog.GetPage(), nullptr) << "the last page is shown again";
    EXPECT_EQ(dialog.GetPage()->GetHelpID(), 1724);
    EXPECT_TRUE(dialog.findChild<QTextEdit*>("textEdit")->toPlainText().contains(QLoadStr(30857)));
    EXPECT_EQ(Wide(Button(dialog, "okButton")->text()), Text(31411));
    EXPECT_EQ(settings().iFSParam, 1) << "still the profile way";
    EXPECT_EQ(settings().lParCom, 0x7) << "the applied profile kept";
    Button(dialog, "prevButton")->click();
    EXPECT_EQ(dialog.GetStep(), 3) << "the profile step, not page 44";
    // The page is asked for again, because the earlier pointer was taken before the steps changed.
    page = static_cast<QDialogParam17*>(dialog.GetPage());
    page->OnSelectProfile(1);
    page->OnSet();
    Button(dialog, "okButton")->click();
    EXPECT_EQ(dialog.GetStep(), 34);
  });
  // No limit is in force now, so this OK writes the file and closes the dialog.
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(0), QDialog::Accepted);
  const auto texts = MessageTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), Text(30857)), 1);
  ASSERT_TRUE(fs::exists(ConfigFile()));
  EXPECT_EQ(ReadSettingsFile().lParCom, 0x7);
  EXPECT_EQ(ReadSettingsFile().iFSParam, 0);
}

TEST_F(FirstStartTest, TheLastPageKeepsADetailedSetupAsTheDefaultProfile) {
  dialogs().Expect("QDialogSetting");
  ChooseMode(1, false, false);
  Look([this](QDialogSetting& dialog) {
    Button(dialog, "okButton")->click();
    // Stops at step 34 before the last OK, so that the last page can be checked. The bound of 40
    // makes a setup that no longer moves on fail the checks below instead of looping forever.
    for (int i = 0; i < 40 && dialog.GetStep() != 34; ++i) Button(dialog, "okButton")->click();
    EXPECT_EQ(dialog.GetPage()->GetHelpID(), 1724);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("checkBox")->isChecked());
    EXPECT_EQ(Wide(Button(dialog, "okButton")->text()), Text(31411));
  });
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(0), QDialog::Accepted);
  const fs::path profile = ProfilesFolder() / "SeamlineNew.slpfl";
  ASSERT_TRUE(fs::exists(profile));
  EXPECT_EQ(fs::file_size(profile), 5960u);
  // Starts zeroed, so the 3 checked below can only come from the profile file.
  ParamLibCommand stored{};
  ASSERT_EQ(ReadSettingsProfile(FromUtf8(profile.string()), stored), slProfileRead::Read);
  EXPECT_EQ(stored.iFSParam, 3) << "the profile keeps the mode";
  // The profile is written no later than the settings file; equal times pass, as a coarse file
  // clock can give both the same one.
  EXPECT_LE(fs::last_write_time(profile), fs::last_write_time(ConfigFile()));
  EXPECT_EQ(ReadSettingsFile().iFSParam, 0);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30976)});
}

}  // namespace
}  // namespace seamline::test
