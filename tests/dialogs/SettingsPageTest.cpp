// The settings page base: colours, value lists of numbers, property lookup and closing.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "DialogFixture.h"
#include "QDialogBaseParam.h"

namespace seamline::test {
namespace {

class SettingsPageTest : public DialogTest {};

TEST_F(SettingsPageTest, ColourSampleShowsTheColourAsRgb) {
  QDialogBaseParam page(nullptr, 1701);
  EXPECT_EQ(page.GetHelpID(), 1701);
  QLabel sample(&page);
  // The colour value holds red in its lowest byte and blue in its third, the reverse of the style
  // sheet order. 0x000000FF is therefore #FF0000, and 0x00A01002 becomes #0210A0.
  COLORREF_QT red = 0x000000FF;
  page.SetColorPrimer(red, &sample, true);
  EXPECT_TRUE(sample.styleSheet().contains("background-color: #FF0000;"));
  EXPECT_FALSE(sample.isHidden());
  COLORREF_QT blueish = 0x00A01002;
  page.SetColorPrimer(blueish, &sample, true);
  EXPECT_TRUE(sample.styleSheet().contains("#0210A0"));
  // With false the sample is only hidden; the red passed here is not applied, and the former
  // colour stays in the style.
  page.SetColorPrimer(red, &sample, false);
  EXPECT_TRUE(sample.isHidden());
  EXPECT_TRUE(sample.styleSheet().contains("#0210A0"));

  // The host's colour choice: cancelled changes nothing, confirmed is masked to 24 bits.
  COLORREF_QT colour = 0x00112233;
  // No choice is queued, which counts as cancelled. The call is still recorded, hence two utility
  // calls below.
  page.DialogColor(colour, &sample);
  EXPECT_EQ(colour, 0x00112233u);
  // The top byte is set on purpose: masking turns 0xFF00FF00 into 0x0000FF00.
  dialogs().QueueColorChoice(true, 0xFF00FF00);
  page.DialogColor(colour, &sample);
  EXPECT_EQ(colour, 0x0000FF00u);
  EXPECT_TRUE(sample.styleSheet().contains("#00FF00"));
  ASSERT_EQ(dialogs().UtilityCalls().size(), 2u);
  EXPECT_EQ(dialogs().UtilityCalls()[1].kind, "colour");
  EXPECT_EQ(dialogs().UtilityCalls()[1].caption, Text(32162));
}

TEST_F(SettingsPageTest, NumberListsAreFromPlusIStep) {
  QDialogBaseParam page(nullptr, 1700);
  struct Case {
    double from, to, step;
    QStringList items;
  };
  // An end below the start or a step of 0 gives an empty list. The row up to 0.3 needs some
  // tolerance at the end, because 0.1 + 2 * 0.1 is slightly more than 0.3 in double.
  for (const Case& c : {Case{0.5, 2, 0.5, {"0,5", "1", "1,5", "2"}}, Case{5, 1, 1, {}}, Case{1, 1, 1, {"1"}},
                        Case{0.1, 0.3, 0.1, {"0,1", "0,2", "0,3"}}, Case{1, 3, 0, {}}}) {
    QComboBox combo;
    page.AddQComboBoxDouble(&combo, c.from, c.to, c.step);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    EXPECT_EQ(items, c.items) << c.from << " " << c.to << " " << c.step;
  }
  // Set after the table, whose rows expect numbers without trailing zeros.
  settings().lParCom4 = 1 << 3;  // trailing zeros kept
  QComboBox kept;
  page.AddQComboBoxDouble(&kept, 1, 1, 1);
  EXPECT_EQ(kept.itemText(0), "1,00");
}

TEST_F(SettingsPageTest, PropertyLookupSignsAndClosing) {
  QDialogBaseParam page(nullptr, 1700);
  std::vector<vtapi::IPropertyPtr> properties;
  std::wstring error;
  // An empty list gives -1, and the error text names the wanted identifier in decimal.
  EXPECT_EQ(page.GetIndexAddProperty(properties, 163553665343ull, error), -1);
  EXPECT_NE(error.find(L"163553665343"), std::wstring::npos);

  QComboBox signs;
  page.LoadSpisokZnHerh(&signs);
  ASSERT_EQ(signs.count(), 3);
  EXPECT_EQ(signs.itemText(1), Q(30973));
  EXPECT_FALSE(signs.itemIcon(0).isNull());

  QListWidget list;
  list.addItems({"a", "b"});
  page.SetCheckedAll(&list, true);
  EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);
  page.SetCheckedAll(&list, false);
  EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);

  page.SetupDialog();
  EXPECT_EQ(page.styleSheet(), "QComboBox:focus{border: 2px solid #00FFFF;}");
  page.accept();  // outside a settings dialog: nothing happens
  page.reject();
  EXPECT_TRUE(page.GetParamDialog());
}

}  // namespace
}  // namespace seamline::test
