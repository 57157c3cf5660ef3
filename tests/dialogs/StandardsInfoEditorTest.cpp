// The standards information editor on a list of the test's own: the texts of the flag words, the
// in-place editor over a cell, the filter of the marked standards and what reaches the caller.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include <cwchar>
#include <string>
#include <functional>
#include <vector>

#include "DialogFixture.h"
#include "HostTextFormat.h"
#include "QDialogDopParSt.h"
#include "WindowTextsReport.h"

namespace seamline::test {
namespace {

// The number in each name is the bit's position: 1 << 4 is 0x10 and 1 << 12 is 0x1000.
constexpr int kBit4 = 0x10, kBit12 = 0x1000, kBit13 = 0x2000, kBit14 = 0x4000;

// Builds one list entry whose comment is derived from its name, so a test can tell which standard
// the dialog describes. Both copies stop one character short of the array's end to leave room for
// the terminator.
stDBStandart Standard(const wchar_t* name, int mark, int filtr) {
  stDBStandart standard;
  std::wcsncpy(standard.name, name, std::size(standard.name) - 1);
  std::wcsncpy(standard.comm, (std::wstring(L"О стандарте ") + name).c_str(), std::size(standard.comm) - 1);
  standard.mark = mark;
  standard.filtr = filtr;
  standard.sposob = 1;
  return standard;
}

// The dialog is given list_ by Run, and the tests then read the flag words back from list_:
// changed after OK, as before after a cancel. Steps are queued before Run, which builds the dialog
// and blocks until it closes.
class StandardsInfoEditorTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The low four bits hold the welding kind, bits 4 to 7 the material, and bits 12 to 14 feed
    // the summary. The third word has all of them set, so its kind reads 15 and its material is
    // ambiguous. The second standard is the one left unmarked.
    list_ = {Standard(L"СТП 1-01", 1, 2 | kBit4 | kBit12 | kBit13 | 0x100000),
             Standard(L"СТП 1-02", 0, 1 | 0x20 | kBit14), Standard(L"СТП 1-03", 1, 0x7FFFFFFF)};
  }
  int Run() {
    QDialogDopParSt dialog(nullptr, list_);
    return dialog.exec();
  }
  // The check is captured by copy because it runs later, inside exec, when the argument of this
  // call is gone. Both widgets are dereferenced unchecked, so it suits this dialog alone.
  void Look(const std::function<void(QDialog&, QTableWidget&, QComboBox&)>& look) {
    dialogs().Call([look](QWidget& window) {
      auto& dialog = static_cast<QDialog&>(window);
      look(dialog, *dialog.findChild<QTableWidget*>("tableWidget"), *dialog.findChild<QComboBox*>("comboBox"));
    });
  }
  // Takes the first character of each argument and widens it, so the arguments must be non-empty
  // ASCII. A set bit shows as a blank and a clear one as a dash: bit 14 alone gives "-", "-", " ".
  static QString Summary(const char* a, const char* b, const char* c) {
    return FormatHostText(31933, std::wstring(a, a + 1), std::wstring(b, b + 1), std::wstring(c, c + 1));
  }
  std::vector<stDBStandart> list_;
};

TEST_F(StandardsInfoEditorTest, ARowShowsTheTextsOfItsFlagWord) {
  dialogs().Expect("QDialogDopParSt");
  Look([this](QDialog&, QTableWidget& table, QComboBox& editor) {
    // A failed ASSERT leaves just this lambda; the queued Reject still runs and ends the dialog.
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.item(0, 0)->text(), Q(31008));
    EXPECT_EQ(table.item(0, 1)->text(), Q(31009));
    EXPECT_EQ(table.item(0, 2)->text(), "СТП 1-01");
    EXPECT_EQ(table.item(0, 3)->text(), Summary(" ", " ", "-"));
    EXPECT_EQ(table.item(1, 0)->text(), Q(31007));
    EXPECT_EQ(table.item(1, 1)->text(), Q(31010));
    EXPECT_EQ(table.item(1, 3)->text(), Summary("-", "-", " "));
    EXPECT_EQ(table.item(2, 0)->text(), Q(31005)) << "code 15 is no welding kind";
    EXPECT_EQ(table.item(2, 1)->text(), Q(31005)) << "several material bits";
    EXPECT_TRUE(editor.isHidden()) << "the editor rests until a cell is chosen";
    for (int column = 0; column < 4; ++column) EXPECT_TRUE(table.horizontalHeaderItem(column)->font().bold());
  });
  dialogs().Reject();
  Run();
}

// Each column is as wide as its in-place editor needs, and never narrower than its least width;
// the window holds them all: editing any cell scrolls none out of view, and every text of the
// window reads whole, a long name in its tooltip. The name stays on one line.
TEST_F(StandardsInfoEditorTest, EditingACellKeepsEveryColumnInViewAndEveryTextWhole) {
  // The long name becomes row 3, the row that every edit below uses.
  list_.push_back(Standard(L"ГОСТ Р ИСО 15609-1-2009 Технические требования и аттестация процедур сварки металлических "
                           L"материалов",
                           1, 0));
  const struct {
    int column;
    int entry;  // the longest closed text of the column's editor
  } edits[] = {{0, 1}, {1, 2}, {3, 0}};
  const auto inView = [](QDialog&, QTableWidget& table, QComboBox& editor) {
    const int leastWidths[] = {90, 150, 410, 200};
    for (int column = 0; column < 4; ++column) {
      EXPECT_GE(table.columnWidth(column), leastWidths[column]) << column;
      // A column scrolled out to the left has a negative position, and one cut off on the right
      // ends beyond the viewport's width; the two checks together cover both sides.
      EXPECT_GE(table.columnViewportPosition(column), 0) << column;
      EXPECT_LE(table.columnViewportPosition(column) + table.columnWidth(column), table.viewport()->width()) << column;
    }
    EXPECT_FALSE(editor.isHidden());
  };
  dialogs().SetPictureFolder(root_, "standards-info");
  dialogs().Expect("QDialogDopParSt");
  // The loop only queues the steps; all three edits play in the single Run below.
  for (const auto& [column, entry] : edits) {
    dialogs().ClickCell("tableWidget", 3, column);
    dialogs().ChooseRow("comboBox", entry);
    Look(inView);
    dialogs().Snapshot("standards-info-column-" + std::to_string(column));
  }
  Look([](QDialog&, QTableWidget& table, QComboBox&) {
    // Proves that the name really is wider than its column, without which the tooltip check would
    // say little. The row height equal to that of a short name shows that the text did not wrap.
    EXPECT_GT(table.fontMetrics().horizontalAdvance(table.item(3, 2)->text()), table.columnWidth(2));
    EXPECT_EQ(table.item(3, 2)->toolTip(), table.item(3, 2)->text());
    EXPECT_EQ(table.rowHeight(3), table.rowHeight(0));
    EXPECT_FALSE(table.wordWrap());
  });
  dialogs().Reject();
  Run();
  // Read after Run, since the snapshots are taken while the dialog is open.
  const std::string report = FileBytes(root_ / "window-texts" / "standards-info.tsv");
  for (const auto& edit : edits)
    EXPECT_NE(report.find("standards-info-column-" + std::to_string(edit.column) + ".png\t"), std::string::npos) << report;
  // An empty report would yield no cut texts and pass, which is why the loop above first requires
  // an entry for each picture.
  for (const std::string& cut : CutWindowTexts(report)) ADD_FAILURE() << cut;
}

TEST_F(StandardsInfoEditorTest, TheSeparatorEntryTogglesItsBitAndTheSummaryFollows) {
  dialogs().Expect("QDialogDopParSt");
  dialogs().ClickCell("tableWidget", 0, 3);
  Look([this](QDialog& dialog, QTableWidget&, QComboBox& editor) {
    EXPECT_FALSE(editor.isHidden());
    EXPECT_EQ(editor.itemText(0), Summary(" ", " ", "-"));
    EXPECT_EQ(editor.itemText(1), Q(31935));
    EXPECT_EQ(dialog.findChild<QLabel*>("label_2")->text(), "О стандарте СТП 1-01");
  });
  dialogs().ChooseRow("comboBox", 1);
  Look([this](QDialog&, QTableWidget& table, QComboBox& editor) {
    EXPECT_EQ(table.item(0, 3)->text(), Summary("-", " ", "-"));
    EXPECT_EQ(editor.itemText(1), Q(31934)) << "the entries follow the new state";
  });
  // The same entry chosen again flips the bit back, so the two choices cancel out and entry 3
  // alone makes a lasting change.
  dialogs().ChooseRow("comboBox", 1);
  Look([](QDialog&, QTableWidget& table, QComboBox&) { EXPECT_EQ(table.item(0, 3)->text(), Summary(" ", " ", "-")); });
  dialogs().ChooseRow("comboBox", 3);
  dialogs().Click("okButton");
  // Taken before Run because the dialog writes into list_: 0x103012 has to become 0x107012.
  const int before = list_[0].filtr;
  ASSERT_EQ(Run(), QDialog::Accepted);
  EXPECT_EQ(list_[0].filtr, before | kBit14);
}

TEST_F(StandardsInfoEditorTest, MaterialEntryZeroClearsOnlyTheMaterialBits) {
  dialogs().Expect("QDialogDopParSt");
  dialogs().ClickCell("tableWidget", 2, 1);
  dialogs().ChooseRow("comboBox", 0);
  dialogs().ClickCell("tableWidget", 1, 0);
  dialogs().ChooseRow("comboBox", 2);
  dialogs().Click("okButton");
  ASSERT_EQ(Run(), QDialog::Accepted);
  // Clearing bits 4 to 7 turns 0x7FFFFFFF into 0x7FFFFF0F. In the other row the kind goes from 1
  // to 2, so 0x4021 becomes 0x4022 with its material bit untouched.
  EXPECT_EQ(list_[2].filtr, 0x7FFFFFFF & ~0xF0);
  EXPECT_EQ(list_[1].filtr, 2 | 0x20 | kBit14);
}

TEST_F(StandardsInfoEditorTest, OnlyTheMarkedStandardsListedKeepTheOthersFlags) {
  dialogs().Expect("QDialogDopParSt");
  dialogs().Check("checkBox", true);
  Look([](QDialog&, QTableWidget& table, QComboBox&) {
    // The second standard has mark 0 and drops out, so table rows no longer equal list positions.
    // An edit written back by row number would land on the wrong standard.
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.item(1, 2)->text(), "СТП 1-03");
  });
  dialogs().ClickCell("tableWidget", 1, 0);
  dialogs().ChooseRow("comboBox", 1);
  dialogs().Click("okButton");
  ASSERT_EQ(Run(), QDialog::Accepted);
  EXPECT_EQ(list_[1].filtr, 1 | 0x20 | kBit14) << "the unlisted standard";
  EXPECT_EQ(list_[2].filtr, (0x7FFFFFFF & ~0xF) | 1) << "row 1 is the third standard";
}

TEST_F(StandardsInfoEditorTest, EscClosesTheOpenEditorFirstAndCancelKeepsTheCallersList) {
  const std::vector<stDBStandart> before = list_;
  dialogs().Expect("QDialogDopParSt");
  dialogs().ClickCell("tableWidget", 0, 0);
  // Makes a change that is already taken into the table, so the cancel at the end has something to
  // discard.
  dialogs().ChooseRow("comboBox", 0);
  dialogs().ClickCell("tableWidget", 0, 1);
  // The first Esc has to stop at the open cell editor; the second one, with the editor hidden,
  // reaches the dialog and rejects it.
  dialogs().Key("", "esc");
  Look([](QDialog& dialog, QTableWidget&, QComboBox& editor) {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(editor.isHidden());
  });
  dialogs().Key("", "esc");
  EXPECT_EQ(Run(), QDialog::Rejected);
  ASSERT_EQ(list_.size(), before.size());
  for (size_t i = 0; i < list_.size(); ++i) EXPECT_EQ(list_[i].filtr, before[i].filtr);
}

}  // namespace
}  // namespace seamline::test
