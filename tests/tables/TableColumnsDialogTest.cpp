// The columns dialog of the seam table (30812 on the style): the style's columns with the hidden
// column of the designation kind greyed after them; OK writes the widths, Cancel keeps them.
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include "TableWeldSeamFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

// Opens the columns dialog from the panel of command 228 and checks what it shows and which column
// widths the report style has afterwards. A test first opens the designations drawing and passes
// the analysis, then queues the dialog's steps, and last calls WidthsAfterDialog, which queues the
// opening event and runs the command. That order matters, because nothing plays before Run(228).
// The widths are read from the style of the running table, not from the dialog, so they show what
// was really written.
class TableColumnsDialogTest : public TableWeldSeamTest {
 protected:
  // Opens the dialog from the panel, plays the actions queued for it, and reads the widths of
  // the style's columns after it; Escape then ends the command.
  std::vector<double> WidthsAfterDialog() {
    // Filled by the queued callback during Run, in the style's column order, so index 1 is the
    // second column.
    std::vector<double> widths;
    Event(Kind::ControlCommand, 30769, 30812);
    AtTable([&](CTableWeldSeam& table) {
      vtapi::IReportStylePtr style = table.ReportDoc()->GetStyle();
      for (int32_t i = 0; i < style->GetColumnCount(); ++i) widths.push_back(style->GetColumn(i)->GetWidth());
    });
    Special(kEscape);
    Run(228);
    return widths;
  }
  // The cell is found by the text it shows, so from must be written as the table formats it, with
  // a comma and two decimals ("70,00"), while to is typed as a user would. Return ends the edit.
  void EditWidth(const std::wstring& from, const std::wstring& to) {
    host().Dialogs().Choose("tableColParams", from);
    host().Dialogs().Type("tableColParams", to);
    host().Dialogs().Key("tableColParams", "return");
  }
};

TEST_F(TableColumnsDialogTest, ShowsTheColumnsAndTheHiddenOneGreyed) {
  OpenDesignations();
  PassAnalysis();
  host().Dialogs().Expect("QDialogParTabColumn");
  QString style, title, hidden, width;
  int columns = 0;
  // These start as the opposite of what is expected, so a callback that did not run fails the
  // test.
  bool hiddenEnabled = true, widthEnabled = false, okEnabled = true;
  host().Dialogs().Call([&](QWidget& dialog) {
    style = dialog.findChild<QLabel*>("label")->text();
    auto* table = dialog.findChild<QTableWidget*>("tableColParams");
    // Seven columns are the six of the style plus the hidden one, which comes last at index 6. Row
    // 0 holds the titles and row 2 the widths.
    columns = table->columnCount();
    title = table->item(0, 1)->text();
    width = table->item(2, 1)->text();
    widthEnabled = (table->item(2, 1)->flags() & Qt::ItemIsEnabled) != 0;
    hidden = table->item(0, 6)->text();
    hiddenEnabled = (table->item(2, 6)->flags() & Qt::ItemIsEnabled) != 0;
    okEnabled = dialog.findChild<QWidget*>("okButton")->isEnabled();
  });
  host().Dialogs().Click("cancelButton");
  // The widths are not needed here; the call is what runs the command and plays the queued steps.
  WidthsAfterDialog();
  EXPECT_EQ(style.toStdWString(), L"Таблица сварных швов");
  EXPECT_EQ(columns, 7);
  EXPECT_EQ(title.toStdWString(), L"Обозначение шва");
  EXPECT_EQ(width.toStdWString(), L"70,00");
  EXPECT_TRUE(widthEnabled);
  EXPECT_FALSE(hiddenEnabled);
  EXPECT_FALSE(hidden.isEmpty());
  // Nothing changed yet: OK is off.
  EXPECT_FALSE(okEnabled);
}

// Column 1 goes from 70 to 80 and its neighbour keeps 15. The style still has six columns, so the
// greyed seventh is not added to it by OK.
TEST_F(TableColumnsDialogTest, OkWritesTheTypedWidth) {
  OpenDesignations();
  PassAnalysis();
  host().Dialogs().Expect("QDialogParTabColumn");
  EditWidth(L"70,00", L"80");
  host().Dialogs().Click("okButton");
  const std::vector<double> widths = WidthsAfterDialog();
  ASSERT_EQ(widths.size(), 6u);
  EXPECT_DOUBLE_EQ(widths[1], 80);
  EXPECT_DOUBLE_EQ(widths[0], 15);
}

// The 80 was already entered into the cell with Return, yet only OK carries it to the style.
TEST_F(TableColumnsDialogTest, CancelKeepsTheWidths) {
  OpenDesignations();
  PassAnalysis();
  host().Dialogs().Expect("QDialogParTabColumn");
  EditWidth(L"70,00", L"80");
  host().Dialogs().Click("cancelButton");
  const std::vector<double> widths = WidthsAfterDialog();
  ASSERT_EQ(widths.size(), 6u);
  EXPECT_DOUBLE_EQ(widths[1], 70);
}

// "abc" is typed over the 25 of column 2 and OK is pressed; the style keeps 25 rather than taking
// 0 or another leftover of the failed conversion.
TEST_F(TableColumnsDialogTest, WidthThatIsNoNumberKeepsTheOldOne) {
  OpenDesignations();
  PassAnalysis();
  host().Dialogs().Expect("QDialogParTabColumn");
  EditWidth(L"25,00", L"abc");
  host().Dialogs().Click("okButton");
  const std::vector<double> widths = WidthsAfterDialog();
  ASSERT_EQ(widths.size(), 6u);
  EXPECT_DOUBLE_EQ(widths[2], 25);
}

// Choosing the cell opens the list cBoxStr over it. Escape must hide that list and leave the
// dialog open, which the Cancel click afterwards needs too.
TEST_F(TableColumnsDialogTest, EscapeClosesTheOpenChoiceOnly) {
  OpenDesignations();
  PassAnalysis();
  host().Dialogs().Expect("QDialogParTabColumn");
  bool comboAfter = true, dialogAfter = false;
  host().Dialogs().Choose("tableColParams", L"влево");
  host().Dialogs().Key("", "esc");
  host().Dialogs().Call([&](QWidget& dialog) {
    // The widget is still found after Escape, so its visibility is tested, not its existence.
    comboAfter = dialog.findChild<QComboBox*>("cBoxStr")->isVisible();
    dialogAfter = dialog.isVisible();
  });
  host().Dialogs().Click("cancelButton");
  WidthsAfterDialog();
  EXPECT_FALSE(comboAfter);
  EXPECT_TRUE(dialogAfter);
}

}  // namespace
}  // namespace seamline::test
