// Fragment lists of a standard, the variant list and scale menu, joint-kind flags and the
// tidying of size texts.
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <fstream>

#include "DialogFixture.h"

namespace seamline::test {
namespace {

// Checks how fragment files on disk become list entries, and the small text and menu helpers of
// the dialog base. CreateMaskFrw turns a name into file filters, a directory iterator applies
// them, LoadListFrw fills a combo box from the matches, and GetStrFullImeFrw turns a chosen label
// back into a file name. The item data carries the number that this last step needs.
class FragmentListTest : public DialogTest {
 protected:
  // The frw folder must already exist, since an output stream does not create directories.
  void Touch(const std::string& name) { std::ofstream(root_ / "frw" / name) << "x"; }
};

TEST_F(FragmentListTest, FragmentFilesBecomeLabelledSortedItems) {
  std::filesystem::create_directories(root_ / "frw");
  for (const char* name : {"С2__шов.vpm", "С2__шов.vfg", "С2-а__кромка.vfg", "С2.txt", "С7__шов.vfg"}) Touch(name);
  TestDialog dialog;
  QStringList filters;
  // Kind 0 gives two masks, the second for names with a one-character suffix, such as С2-а.
  EXPECT_TRUE(dialog.CreateMaskFrw(filters, "С2", 0));
  EXPECT_EQ(filters, (QStringList{"С2__шов*.vfg", "С2-?__шов*.vfg"}));
  // An unknown kind returns false and leaves the filters already in the list alone.
  EXPECT_FALSE(dialog.CreateMaskFrw(filters, "С2", 3));
  EXPECT_EQ(filters.size(), 2);
  QStringList any;
  // Kind 1 takes the exact name with four extensions. Their order matches the item data below:
  // .vfg is 0 and .vpm is 2.
  EXPECT_TRUE(dialog.CreateMaskFrw(any, "С2__шов", 1));
  EXPECT_EQ(any, (QStringList{"С2__шов.vfg", "С2__шов.vfp", "С2__шов.vpm", "С2__шов.vam"}));

  QComboBox combo;
  QDirIterator files(QString::fromStdString((root_ / "frw").string()), any, QDir::Files);
  dialog.LoadListFrw(&combo, files, true);
  // Of the five files only the two named С2__шов match; they differ in extension, which the label
  // makes visible.
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0), "С2__шов" + Q(30827));
  EXPECT_EQ(combo.itemData(0).toInt(), 2);
  EXPECT_EQ(combo.itemText(1), "С2__шов" + Q(30825));
  EXPECT_EQ(combo.itemData(1).toInt(), 0);

  QString item = combo.itemText(0);
  // Number 2 replaces the label with .vpm. The out-of-range 7 further down leaves the text as it
  // is.
  dialog.GetStrFullImeFrw(item, 2);
  EXPECT_EQ(item, "С2__шов.vpm");
  QString plain = "С2__шов";
  dialog.GetStrFullImeFrw(plain, 7);
  EXPECT_EQ(plain, "С2__шов");

  QComboBox unlabelled;
  QDirIterator edges(QString::fromStdString((root_ / "frw").string()), {"С2-?__кромка*.vfg"}, QDir::Files);
  dialog.LoadListFrw(&unlabelled, edges, false);
  ASSERT_EQ(unlabelled.count(), 1);
  EXPECT_EQ(unlabelled.itemText(0), "С2-а__кромка");
}

TEST_F(FragmentListTest, SizeTextsLoseTrailingZeros) {
  struct Case {
    std::wstring text;
    bool gost;
    std::wstring tidy;
  };
  // With the flag true a slash separates numbers and each is tidied. With false it does not, so in
  // 1,50/2,50 only the last number changes, while a letter does separate, as in 6,0z4,50. The zero
  // of 10 stays because no decimal sign precedes it.
  for (const Case& c : {Case{L"4,50/2,00", true, L"4,5/2"}, Case{L"10", true, L"10"}, Case{L"3,00", true, L"3"},
                        Case{L"a5,50", false, L"a5,5"}, Case{L"6,0z4,50", false, L"6z4,5"},
                        Case{L"1,50/2,50", false, L"1,50/2,5"}, Case{L"2.50", true, L"2.5"}}) {
    std::wstring text = c.text;
    QDialogBase::FormatStrParamDouble(text, c.gost);
    EXPECT_EQ(text, c.tidy) << ToUtf8(c.text);
  }
}

TEST_F(FragmentListTest, JointKindFlagsVariantsAndScaleMenu) {
  TestDialog dialog;
  stDBStandart standard;
  dialog.SetFiltrTip(standard, L"Т");
  dialog.SetFiltrTip(standard, L"СУ");
  dialog.SetFiltrTip(standard, L"X");
  // Compares the whole array, so a flag set by mistake fails as well as a missing one.
  EXPECT_EQ(std::vector<bool>(std::begin(standard.bFiltrTip), std::end(standard.bFiltrTip)),
            (std::vector<bool>{false, false, true, false, false}));

  QComboBox variants;
  // The list has four entries; the out-of-range 7 selects the first, while 2 below is kept.
  dialog.LoadListVariantObozn(&variants, 7);
  ASSERT_EQ(variants.count(), 4);
  EXPECT_EQ(variants.currentIndex(), 0);
  EXPECT_EQ(variants.itemText(3), Q(30441));
  QComboBox second;
  dialog.LoadListVariantObozn(&second, 2);
  EXPECT_EQ(second.currentIndex(), 2);

  settings().lParCom = 1;  // tooltips on
  QMenu menu;
  QPushButton button;
  QToolButton tool;
  dialog.LoadMenuScale(&menu, &button, &tool);
  ASSERT_EQ(menu.actions().size(), 6);
  EXPECT_EQ(menu.actions()[0]->text(), Q(30124));
  EXPECT_EQ(menu.actions()[5]->text(), " 1 : 10");
  EXPECT_TRUE(menu.actions()[0]->isChecked());
  EXPECT_EQ(tool.menu(), &menu);
  EXPECT_EQ(button.toolTip(), Q(30829) + Q(30124));
  // Takes the position in the menu, not the scale value: entry 3 carries slScaleParam12. The check
  // mark moves from the first entry and the button's tooltip follows.
  dialog.CheckedMenuScale(&menu, &button, 3);
  EXPECT_FALSE(menu.actions()[0]->isChecked());
  EXPECT_TRUE(menu.actions()[3]->isChecked());
  EXPECT_EQ(menu.actions()[3]->data().toInt(), slScaleParam12);
  EXPECT_EQ(button.toolTip(), Q(30829) + " 1 : 2");
}

}  // namespace
}  // namespace seamline::test
