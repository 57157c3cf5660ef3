// Settings page 1: the hints and message settings, eight bits of the record.
#include <QCheckBox>

#include "SettingsFixture.h"

namespace seamline::test {
namespace {

// Opens the hints page on a record with known bits, toggles its boxes by a script queued before
// RunDialog and compares whole fields afterwards, so a change to a bit outside the page's own
// fails too.
class HintsPageTest : public SettingsTest {};

TEST_F(HintsPageTest, OnlyItsEightBitsChangeAndDisabledBoxesKeepTheirTicks) {
  settings().lParCom = static_cast<int32_t>(0xFFFFFFFF & ~0x1);  // hints off, everything else on
  settings().lParCom1 = 0x0;
  settings().lParCom2 = 0x0;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([](QWidget& window) {
    for (const char* box : {"checkBox_2", "checkBox_3", "checkBox_4"}) {
      auto* check = window.findChild<QCheckBox*>(box);
      EXPECT_FALSE(check->isEnabled()) << box;
      EXPECT_TRUE(check->isChecked()) << box;
    }
  });
  dialogs().Click("checkBox_1");
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(window.findChild<QCheckBox*>("checkBox_3")->isEnabled());
    window.findChild<QCheckBox*>("checkBox_2")->click();
    EXPECT_FALSE(window.findChild<QCheckBox*>("checkBox_3")->isEnabled()) << "the icon needs the heading";
    // The second click undoes the first, so checkBox_2 ends ticked. checkBox_1, clicked once
    // before and once below, ends unticked as it began.
    window.findChild<QCheckBox*>("checkBox_2")->click();
    EXPECT_TRUE(window.findChild<QCheckBox*>("checkBox_3")->isEnabled());
    window.findChild<QCheckBox*>("checkBox_1")->click();
    EXPECT_FALSE(window.findChild<QCheckBox*>("checkBox_3")->isEnabled()) << "the icon needs the hints";
    EXPECT_TRUE(window.findChild<QCheckBox*>("checkBox_3")->isChecked());
  });
  dialogs().Click("checkBox_7");
  dialogs().Click("checkBox_8");
  dialogs().Click("okButton");
  RunDialog(1700);
  EXPECT_EQ(static_cast<uint32_t>(settings().lParCom), 0xFFFFFFFFu & ~0x1u) << "hints off, heading back on";
  // Both fields began at 0, so after the clicks on checkBox_7 and checkBox_8 equality allows one
  // set bit in each and no stray one.
  EXPECT_EQ(settings().lParCom1, 0x4000000);
  EXPECT_EQ(settings().lParCom2, 0x20);
}

}  // namespace
}  // namespace seamline::test
