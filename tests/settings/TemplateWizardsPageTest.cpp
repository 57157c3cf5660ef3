// Settings page 11 and the settings command's loop over the template wizards: the standards
// with a section, the wizard request, the settings opened again on the page afterwards.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "FileModes.h"
#include "RecordTextFields.h"
#include "QDialogOpisTypeSvHov.h"
#include "SqlScript.h"
#include "TemplateWizardFixture.h"

namespace seamline::test {
namespace {

constexpr int kPage11 = 1710;

// Gives null when the window has no such list; the first test asserts on that before it reads the
// entries.
QComboBox* Standards(QWidget& window) { return window.findChild<QComboBox*>("comboBox"); }

// Class names in the order the host recorded the windows. A dialog opened twice appears twice,
// which is how the tests see the settings come back.
std::vector<std::string> ShownClasses(veltra::HostDialogs& dialogs) {
  std::vector<std::string> shown;
  for (const veltra::ShownWindow& window : dialogs.Windows()) shown.push_back(window.className);
  return shown;
}

class TemplateWizardsPageTest : public TemplateWizardTest {};

// The whole conversation is queued before ExecuteCommandSettings, since the command returns only
// after the last window closes. Each Expect names the next window, and the steps after it are
// played there.
TEST_F(TemplateWizardsPageTest, TheDescriptionsButtonRunsTheWizardAndTheSettingsComeBackOnThePage) {
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    QComboBox* list = Standards(window);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->itemText(0).startsWith("ГОСТ 5264-80   "));
    EXPECT_TRUE(list->itemText(1).startsWith("ГОСТ 14771-76   "));
    EXPECT_TRUE(list->itemText(2).startsWith("ГОСТ 8713-79   "));
    EXPECT_FALSE(window.findChild<QPushButton*>("pushButton_1")->isVisible());
    EXPECT_FALSE(window.findChild<QPushButton*>("pushButton_4")->isVisible());
  });
  // Row 1 is ГОСТ 14771-76, not the first entry, so the wizard's title, the reopened page and the
  // stored file cannot match merely by falling back to row 0.
  dialogs().ChooseRow("comboBox", 1);
  dialogs().Click("pushButton_2");
  dialogs().Expect("QDialogOpisTypeSvHov");
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(window.findChild<QLabel*>("label_Standatr")->text().startsWith("ГОСТ 14771-76 - "));
    // A title that ended in the dash would mean that the standard's process name was not found.
    EXPECT_FALSE(window.findChild<QLabel*>("label_Standatr")->text().endsWith(" - "));
  });
  dialogs().Click("cancelButton");
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Standards(window)->currentIndex(), 1) << "the standard of the wizard stays chosen";
  });
  dialogs().Click("cancelButton");
  g_CSeamline->ExecuteCommandSettings(kPage11);
  EXPECT_EQ(ShownClasses(dialogs()), (std::vector<std::string>{"QDialogSetting", "QDialogOpisTypeSvHov", "QDialogSetting"}));
  EXPECT_FALSE(dialogs().HasPendingScripts());
  // The file holds the chosen standard although the last settings window was cancelled.
  EXPECT_EQ(FieldText(ReadSettingsFile().wsStrStHablon), kGost14771);
}

// Takes the path without a wizard: the choice has to reach both the record in memory and the file,
// and no second window may follow.
TEST_F(TemplateWizardsPageTest, OkAfterAVisitStoresTheStandardAndStartsNothing) {
  dialogs().Expect("QDialogSetting");
  dialogs().ChooseRow("comboBox", 1);
  dialogs().Click("okButton");
  g_CSeamline->ExecuteCommandSettings(kPage11);
  EXPECT_EQ(ShownClasses(dialogs()), std::vector<std::string>{"QDialogSetting"});
  EXPECT_EQ(FieldText(settings().wsStrStHablon), kGost14771);
  EXPECT_EQ(FieldText(ReadSettingsFile().wsStrStHablon), kGost14771);
}

TEST_F(TemplateWizardsPageTest, WithoutAStandardWithASectionBothButtonsAreDisabled) {
  // Clears the mark of every standard in the test's copy before the dialog is opened, so the page
  // builds its list from a table that offers nothing.
  ExecuteSql(DataRoot() / "SysWeld" / "StandartWork.db", "UPDATE Standart SET mark = 0;");
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Standards(window)->count(), 0);
    EXPECT_FALSE(window.findChild<QPushButton*>("pushButton_2")->isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton*>("pushButton_3")->isEnabled());
  });
  // OK must still close the page with nothing chosen, and the command must end after this one
  // window.
  dialogs().Click("okButton");
  g_CSeamline->ExecuteCommandSettings(kPage11);
  EXPECT_EQ(ShownClasses(dialogs()), std::vector<std::string>{"QDialogSetting"});
}

// A section made from the wizard with the switch box ticked: the command opens the wizard again on
// it, titled with that standard's own process, not with the one it came from.
TEST_F(TemplateWizardsPageTest, ANewSectionReopensTheWizardOnItsStandard) {
  const std::wstring electroslag = L"ГОСТ 15164-78";
  // The test is about creating the section, so it stops here if the data already has one.
  ASSERT_FALSE(std::filesystem::exists(Section(electroslag)));
  dialogs().Expect("QDialogSetting");
  dialogs().Click("pushButton_2");
  dialogs().Expect("QDialogOpisTypeSvHov");
  dialogs().Check("newGBox", true);
  dialogs().Call([](QWidget& window) {
    auto* list = window.findChild<QComboBox*>("stCBox");
    ASSERT_GT(list->count(), 0);
    EXPECT_TRUE(list->itemText(0).startsWith("ГОСТ 11534-75"));
    // Goes through the entire list, because a shipped standard could stand at any position and not
    // just at the front.
    for (int i = 0; i < list->count(); ++i) {
      for (const char* shipped : {"ГОСТ 5264-80", "ГОСТ 14771-76", "ГОСТ 8713-79"})
        EXPECT_FALSE(list->itemText(i).startsWith(shipped)) << "a standard with its own section";
    }
  });
  dialogs().Choose("stCBox", L"ГОСТ 15164-78   Электрошлаковая сварка");
  // Creating ends the first wizard; the next Expect is met by a second instance, not by the same
  // window refreshed.
  dialogs().Click("createButton");
  dialogs().Expect("QDialogOpisTypeSvHov");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QLabel*>("label_Standatr")->text(), "ГОСТ 15164-78 - Электрошлаковая сварка");
    // The new section's variable table has just been made, so there is nothing to list yet.
    EXPECT_EQ(window.findChild<QTableWidget*>("tableWidget")->rowCount(), 0);
  });
  dialogs().Click("cancelButton");
  dialogs().Expect("QDialogSetting");
  dialogs().Click("cancelButton");
  g_CSeamline->ExecuteCommandSettings(kPage11);
  EXPECT_TRUE(Showed(32269));
  EXPECT_TRUE(HasTable(electroslag, "Peremen"));
  EXPECT_TRUE(HasTable(electroslag, "Info"));
  // SQLite keeps the text of the CREATE statement, so this comparison covers the quotes, spacing
  // and column order as well as the types.
  EXPECT_EQ(Query(StandardDb(electroslag), "SELECT sql FROM sqlite_master WHERE name = 'Peremen'"),
            std::vector<std::string>{"CREATE TABLE \"Peremen\" ( tip TEXT, ime TEXT, comm TEXT, type INTEGER, "
                                     "relation INTEGER, edit INTEGER )"});
  EXPECT_EQ(ShownClasses(dialogs()), (std::vector<std::string>{"QDialogSetting", "QDialogOpisTypeSvHov",
                                                               "QDialogOpisTypeSvHov", "QDialogSetting"}));
}

}  // namespace
}  // namespace seamline::test
