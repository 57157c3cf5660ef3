// The new-numbers dialog over a numbering table of its opener: the rows chosen by mode, the end
// list following the start, Delete on the table, Apply through the opener, the number field.
#include <QComboBox>
#include <QTableWidget>

#include "QDialogNewNum.h"
#include "DialogFixture.h"

namespace seamline::test {
namespace {

// A numbering table of seven rows with their numbers in column 2; Apply records the request.
class NumberingOpener : public QWidget, public NewNumbersOpener {
 public:
  // The table is a child of the opener and owns its items. Row 0 shows number 1, so a number in
  // the table is one above its row index.
  NumberingOpener() : table(new QTableWidget(7, 3, this)) {
    for (int row = 0; row < 7; ++row) table->setItem(row, 2, new QTableWidgetItem(QString::number(row + 1)));
  }
  // Stores a copy, so later changes to record do not alter what an earlier Apply asked for.
  void SetNewNumOfDlgNewNum() override { applied.push_back(record); }
  QTableWidget* table;
  // Shared with the dialog by pointer: it brings the starting values in and takes the result out.
  PARAMNEWNUM record;
  std::vector<PARAMNEWNUM> applied;
};

class NewNumTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // On the way in iStrEnd is the number of rows, 7; on the way out it is the zero-based last
    // row, at most 6. A second Run in a test therefore sets it to 7 again.
    opener_.record.iStrEnd = 7;
  }
  int Run() {
    // The opener is passed twice, as the parent widget and as the receiver of Apply.
    QDialogNewNum dialog(&opener_, &opener_, opener_.table, &opener_.record);
    return dialog.exec();
  }
  static QStringList Items(QWidget& dialog, const char* name) {
    QStringList items;
    auto* combo = dialog.findChild<QComboBox*>(name);
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  NumberingOpener opener_;
};

TEST_F(NewNumTest, WithoutACurrentRowBothListsStartAtTheFirstRow) {
  // -1 stands for no current row; both lists must then fall back to the first row.
  opener_.record.iStrStart = -1;
  QString from, diapFrom, count;
  dialogs().Expect("QDialogNewNum");
  dialogs().Call([&](QWidget& dialog) {
    from = dialog.findChild<QComboBox*>("cb_strFrom")->currentText();
    diapFrom = dialog.findChild<QComboBox*>("cb_diapFrom")->currentText();
  });
  dialogs().Print("label_5");
  dialogs().Click("pb_exit");
  EXPECT_EQ(Run(), QDialog::Rejected);
  EXPECT_EQ(from, "1");
  EXPECT_EQ(diapFrom, "1");
  EXPECT_EQ(dialogs().Printed().back(), L"7");
}

TEST_F(NewNumTest, TheModesWriteTheirRows) {
  // Type 1 runs from the current row to the end: row 2 gives 2 to 6, which are the numbers 3 to 7.
  opener_.record.iType = 1;
  opener_.record.iStrStart = 2;
  dialogs().Expect("QDialogNewNum");
  dialogs().Click("pb_ok");
  EXPECT_EQ(Run(), QDialog::Accepted);
  EXPECT_EQ(opener_.record.iStrStart, 2);
  EXPECT_EQ(opener_.record.iStrEnd, 6);
  EXPECT_EQ(opener_.record.iType, 1);

  opener_.record.iStrEnd = 7;
  opener_.record.iStrStart = 3;
  QStringList ends;
  dialogs().Expect("QDialogNewNum");
  dialogs().Click("rb_diap");
  dialogs().Choose("cb_diapFrom", L"5");
  dialogs().Call([&](QWidget& dialog) { ends = Items(dialog, "cb_diapTo"); });
  // Moving the start back to 4 must bring 4 and 5 into the end list again. The lists count from 1,
  // so the choice 4 to 5 is stored as rows 3 to 4.
  dialogs().Choose("cb_diapFrom", L"4");
  dialogs().Choose("cb_diapTo", L"5");
  // Empties the numbers of the chosen rows at once; the cells stay in the table with an empty
  // text.
  dialogs().Click("pb_remove");
  dialogs().Click("pb_ok");
  Run();
  EXPECT_EQ(ends, (QStringList{"5", "6", "7"})) << "the end list starts at the start row";
  EXPECT_EQ(opener_.record.iStrStart, 3);
  EXPECT_EQ(opener_.record.iStrEnd, 4);
  EXPECT_EQ(opener_.record.iType, 2);
  for (int row = 0; row < 7; ++row)
    EXPECT_EQ(opener_.table->item(row, 2)->text().isEmpty(), row == 3 || row == 4) << row;
}

TEST_F(NewNumTest, ApplyRenumbersAtOnceAndTheSameRowsAgainOnOk) {
  opener_.record.iType = 0;
  // Type 0 takes the whole table, so this current row must be ignored and replaced by 0.
  opener_.record.iStrStart = 4;
  opener_.record.iNumStart = 12;
  dialogs().Expect("QDialogNewNum");
  dialogs().Click("pb_apply");
  // The second Apply works on a record the first has already converted. Converting again would
  // turn the end 6 into 5, so both requests must read 0 to 6.
  dialogs().Click("pb_apply");
  dialogs().Click("pb_ok");
  EXPECT_EQ(Run(), QDialog::Accepted);
  // OK adds no third request: it only leaves the rows in record and returns Accepted to the
  // opener.
  ASSERT_EQ(opener_.applied.size(), 2u);
  for (const PARAMNEWNUM& applied : opener_.applied) {
    EXPECT_EQ(applied.iStrStart, 0);
    EXPECT_EQ(applied.iStrEnd, 6);
    EXPECT_EQ(applied.iNumStart, 12);
  }
  EXPECT_EQ(opener_.record.iStrStart, 0);
  EXPECT_EQ(opener_.record.iStrEnd, 6);
}

TEST_F(NewNumTest, TheNumberField) {
  struct Case {
    const char* typed;  // nullptr: the empty row chosen
    int32_t number;
  };
  // The empty row means 0, and a letter is not taken into the number: "12a" gives 12.
  for (const Case& c : {Case{nullptr, 0}, Case{"250", 250}, Case{"999", 999}, Case{"12a", 12}}) {
    opener_.record.iStrEnd = 7;
    // 4 differs from every expected number, so a field that is not written back fails.
    opener_.record.iNumStart = 4;
    dialogs().Expect("QDialogNewNum");
    if (c.typed) {
      // The field opens with a number in it; emptied first, it holds only the typed characters.
      dialogs().Call([](QWidget& dialog) { dialog.findChild<QComboBox*>("cb_numStart")->setEditText(QString()); });
      dialogs().Type("cb_numStart", QString(c.typed).toStdWString());
    } else {
      dialogs().ChooseRow("cb_numStart", 0);
    }
    dialogs().Click("pb_ok");
    Run();
    EXPECT_EQ(opener_.record.iNumStart, c.number) << (c.typed ? c.typed : "empty row");
  }
  opener_.record.bTypeConstNum = true;
  QString kind;
  dialogs().Expect("QDialogNewNum");
  dialogs().Call([&](QWidget& dialog) { kind = dialog.findChild<QComboBox*>("cb_typeNum")->currentText(); });
  dialogs().Click("pb_ok");
  Run();
  // The flag set in the record is shown as the kind of numbering and must survive OK unchanged.
  EXPECT_EQ(kind, Q(31672));
  EXPECT_TRUE(opener_.record.bTypeConstNum);
}

}  // namespace
}  // namespace seamline::test
