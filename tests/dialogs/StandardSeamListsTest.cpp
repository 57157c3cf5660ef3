// The lists of the standard seam dialog after their editors: a length added through the field's
// menu and the value-list editor, and the standards list after settings page 16 saved its order.
#include <QComboBox>

#include <cwchar>
#include <filesystem>
#include <string>

#include "QDialogStdHov.h"
#include "SLConfigFiles.h"
#include "Settings/QDialogSetting.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// Each name is a whole list entry, the number and the title joined by three spaces. Entries are
// compared as complete strings, so a change of the spacing alone would make the checks fail.
const std::wstring kGost8713 = L"ГОСТ 8713-79   Сварка под флюсом";
const std::wstring kGost14771 = L"ГОСТ 14771-76   Дуговая сварка в защитном газе";

// The tests queue their steps before a dialog is built, because exec returns only after the dialog
// has closed. Each script therefore ends with a step that closes its window.
class StandardSeamListsTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    WeldDialogTest::SetUp();
    const std::wstring root = GetSysPathSeamline(nullptr, true);
    std::wcsncpy(settings().wsPathDataWeld, root.c_str(), std::size(settings().wsPathDataWeld) - 1);
    host().ClearMessages();
  }
  void RunStdHov() {
    QDialogStdHov dialog(nullptr, command_.get());
    dialog.exec();
  }
  // A combo box that is not found gives an empty list, since the loop condition tests the pointer
  // first; the size checks of the tests then fail without a crash.
  static QStringList Items(QWidget& window, const char* name) {
    QStringList items;
    const auto* combo = window.findChild<QComboBox*>(name);
    for (int i = 0; combo && i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
};

TEST_F(StandardSeamListsTest, ALengthAddedInTheEditorIsListedAfterTheFieldReloads) {
  QStringList before, after;
  dialogs().Expect("QDialogStdHov");
  dialogs().Call([&](QWidget& window) { before = Items(window, "lenCBox"); });
  // The menu choice is queued ahead of the right click that opens the menu, here and in the next
  // pair.
  dialogs().Menu(Text(32179));
  dialogs().RightClick("lenCBox");
  dialogs().Menu(Text(32180));
  dialogs().RightClick("lenCBox");
  dialogs().Call([&](QWidget& window) { after = Items(window, "lenCBox"); });
  dialogs().Reject();
  // The value-list editor opens while the seam dialog is still up, yet its steps stand after the
  // Reject, because steps are grouped by the window named in Expect.
  dialogs().Expect("QDialogEditListValue");
  dialogs().Click("pushButton_4");
  // Rows count from 0: the 14 values listed before fill rows 0 to 13, so row 14 takes the new one.
  dialogs().EditCell("tableWidget", 14, 0, L"75");
  dialogs().Click("okButton");
  dialogs().Expect("QDialogQuestion");
  dialogs().Click("linkButton_Ok");
  RunStdHov();
  ASSERT_EQ(before.size(), 14);
  ASSERT_EQ(after.size(), 15);
  EXPECT_EQ(after.mid(0, 14), before);
  EXPECT_EQ(after.back(), "75");
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

TEST_F(StandardSeamListsTest, TheStandardsListFollowsTheOrderPage16Saved) {
  dialogs().Expect("QDialogSetting");
  dialogs().Tick("listWidget", -1, kGost8713, false);
  dialogs().Choose("listWidget", kGost14771);
  dialogs().Click("pushButton_5");
  dialogs().Click("pushButton_7");
  dialogs().Click("okButton");
  {
    QDialogSetting settingsDialog(nullptr, 1715);
    ASSERT_EQ(settingsDialog.exec(), QDialog::Accepted);
  }
  QStringList standards;
  dialogs().Expect("QDialogStdHov");
  dialogs().Call([&](QWidget& window) { standards = Items(window, "standartCBox"); });
  dialogs().Reject();
  RunStdHov();
  // Stops the test before entries 0 and 1 are read from a list that is too short.
  ASSERT_GE(standards.size(), 2);
  EXPECT_EQ(standards[0].toStdWString(), kGost14771);
  EXPECT_EQ(standards[1].toStdWString(), L"ГОСТ 5264-80   Ручная дуговая сварка");
  EXPECT_FALSE(standards.contains(QString::fromStdWString(kGost8713)));
}

}  // namespace
}  // namespace seamline::test
