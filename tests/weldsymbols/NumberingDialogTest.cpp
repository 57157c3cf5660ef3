// The numbering of all weld designations (command 215) through the host: the table the dialog
// lists, the in-place editor, runs of new numbers, writing them into the drawing, the check, the
// pick mode and the display options the command keeps.
#include <QApplication>
#include <QComboBox>
#include <limits>
#include <QMouseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <set>

#include "CDataMacro.h"
#include "QDialogNumSvHov.h"
#include "SLConfigFiles.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

using NumberingRows = std::vector<std::vector<std::wstring>>;

// Each test first adds designations, then queues the dialog's actions, and RunNumbering plays them
// against the real command. Results are therefore collected into locals during the run and
// compared after it, and a local handed to a queued read must outlive that run.
class NumberingDialogTest : public WeldSymbolsTest {
 protected:
  // Prepare is not called here: RunNumbering, or the test itself, prepares the command after the
  // designations have been added.
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }

  // A standard designation (kinds 0 and 1 with their own size text), identical seams (2) or a
  // simplified one (3), with its seam number.
  vtapi::IMacroObjectPtr Add(int32_t kind, int32_t number, const wchar_t* size = L"5", bool madeIn3D = false) {
    // For kinds 3 and 4 none of the branches below applies, so `number` and `size` are ignored and
    // the record keeps what DesignationRecord gave it. Kind 2 takes the number but not the size.
    ParamMacroObozn record = DesignationRecord(kind);
    // The flag is set on the unsigned value and cast back, which keeps the bit operation off the
    // signed field.
    if (madeIn3D) record.lParamAll = static_cast<int32_t>(static_cast<uint32_t>(record.lParamAll) | kParamAllMadeIn3D);
    const ParamLibCommand& lib = g_CSeamline->GetParLib();
    if (kind == 0) {
      Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
      Put(record.unOb.stParGost.wsTip, L"С2");
      Put(record.unOb.stParGost.wsParam, size);
      record.unOb.stParGost.iNumHov = number;
      // The composition equals the settings' one, so the kind column of such a row ends in "+)".
      // The non-standard branch below adds 1 on purpose, and its row ends in "-)".
      record.lSostavTextTabl = lib.lSostavTabGost;
    } else if (kind == 1) {
      Put(record.unOb.stParNoGost.wsText, size);
      record.unOb.stParNoGost.iNumHov = number;
      record.lSostavTextTabl = lib.lSostavTabNoGost + 1;  // not the settings' composition
    } else if (kind == 2) {
      record.unOb.stParOdHov.iNumHov = number;
    }
    record.iCountHov = 1;
    return AddDesignation(drawing_, record);
  }
  // Reads the number back from the macro object through a fresh CDataMacro, so it shows what was
  // written into the drawing and not what the dialog lists. The loader's result serves as the
  // kind, which selects the union member to read; a kind without a number here gives -1.
  static int32_t NumberOf(const vtapi::IMacroObjectPtr& macro) {
    CDataMacro holder;
    vtapi::IMacroObjectPtr held = macro;
    const int32_t kind = holder.LoadMacroObozn2D(held);
    const ParamMacroObozn& record = *holder.GetParData();
    if (kind == 0) return record.unOb.stParGost.iNumHov;
    if (kind == 1) return record.unOb.stParNoGost.iNumHov;
    return kind == 2 ? record.unOb.stParOdHov.iNumHov : -1;
  }

  static QTableView* Table(QWidget& dialog) { return dialog.findChild<QTableView*>("tableWidget"); }
  // Dereferences the table without a check, so it may be used just on a widget that has a child
  // named "tableWidget".
  static QAbstractItemModel& Rows(QWidget& dialog) { return *Table(dialog)->model(); }
  static QVariant Cell(QWidget& dialog, int row, int column, int role = Qt::DisplayRole) {
    return Rows(dialog).index(row, column).data(role);
  }
  // A cell without a background brush yields a default QBrush, whose colour is black. To prove
  // that a cell has no background, test the brush style for Qt::NoBrush instead of using this
  // colour.
  static QColor Background(QWidget& dialog, int row, int column) {
    return Cell(dialog, row, column, Qt::BackgroundRole).value<QBrush>().color();
  }
  static bool Editable(QWidget& dialog, int row, int column) {
    return (Rows(dialog).index(row, column).flags() & Qt::ItemIsEditable) != 0;
  }
  // The cells of the given columns, a line a row.
  static NumberingRows Cells(QWidget& dialog, const std::vector<int>& columns) {
    // The rows come from the model and not from the view. A row merely hidden in the view would
    // still be returned, so the tests that expect shorter lists require the rows to leave the
    // model.
    NumberingRows rows;
    for (int r = 0; r < Rows(dialog).rowCount(); ++r) {
      auto& row = rows.emplace_back();
      for (int c : columns) row.push_back(Cell(dialog, r, c).toString().toStdWString());
    }
    return rows;
  }
  // Queues a function at this place among the dialog's actions, so it sees the state left by the
  // actions queued before it. It does not run at the call.
  void Read(std::function<void(QWidget&)> read) { host().Dialogs().Call(std::move(read)); }
  void ReadCells(NumberingRows& rows, std::vector<int> columns) {
    // The column list is moved into the closure because the parameter is gone when the function
    // runs. `rows` is held by reference and has to stay alive until then.
    Read([&rows, columns = std::move(columns)](QWidget& dialog) { rows = Cells(dialog, columns); });
  }
  // Command 215 with the actions queued for its dialog after this call.
  void Open() { host().Dialogs().Expect("QDialogNumSvHov"); }
  void RunNumbering() {
    // A failed ASSERT in this helper leaves the helper alone, so the test goes on to its own
    // comparisons with locals that were never filled.
    ASSERT_TRUE(Prepare(215));
    Command().ExecuteCommandLib();
    // Actions still queued mean that an expected dialog did not open or was not played to its end;
    // without this check such a test could pass on untouched locals.
    EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  }
  // The answer of the new-numbers dialog, queued after the numbering dialog's own actions: all
  // rows from the number, growing or constant, identical seams following or not.
  void AnswerNewNumbers(int from, bool constant = false, bool identicalFollow = true) {
    // Expect begins the script of another dialog, so anything queued after this call no longer
    // goes to the numbering dialog. That is why the tests queue their reads of the table before
    // calling it.
    host().Dialogs().Expect("QDialogNewNum");
    host().Dialogs().Click("rb_all");
    // Selecting the offered number first makes the typed one replace it instead of being added to
    // it.
    host().Dialogs().Key("cb_numStart", "select-all");
    host().Dialogs().Type("cb_numStart", std::to_wstring(from));
    host().Dialogs().ChooseRow("cb_typeNum", constant ? 1 : 0);
    host().Dialogs().Check("cb_changeIdent", identicalFollow);
    host().Dialogs().Click("pb_ok");
  }

  vtapi::IVeltraDocumentPtr drawing_;
};

// The expected text of column 6: the kind's string plus a mark. "+)" stands for a seam-table
// composition equal to the settings' one, "-)" for a different one; identical and simplified seams
// carry no mark.
std::wstring NumberingKind(int id, const wchar_t* mark = L"") { return LoadStr(id) + mark; }

// Seven designations go in out of order and six rows come out sorted by number. The simplified one
// has an empty number and comes first, and under No. 1 the two standard ones stand before the
// identical seams.
TEST_F(NumberingDialogTest, TheListShowsEveryKindByNumberWithItsKindTextAndWarnings) {
  Add(0, 3);
  Add(2, 1);
  Add(0, 1, L"6");  // the same designation twice under No. 1
  Add(0, 1, L"6");
  Add(1, 2, L"Т");
  Add(3, 0);
  Add(4, 0);  // ISO: counted, not listed
  NumberingRows rows, hidden;
  bool columnsShown = false;
  Open();
  ReadCells(rows, {0, 1, 6, 7});
  Read([&](QWidget& dialog) {
    QTableView* table = Table(dialog);
    // Columns 0 and 8 are hidden in the view but remain in the model, which is why the kind in
    // column 0 can still be compared.
    columnsShown = !table->isColumnHidden(2) && !table->isColumnHidden(4) && !table->isColumnHidden(5) &&
                   table->isColumnHidden(0) && table->isColumnHidden(8);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(Background(dialog, 0, 1), QColor(Qt::lightGray));
    EXPECT_EQ(Background(dialog, 0, 7), QColor(Qt::yellow));
    EXPECT_TRUE(Cell(dialog, 0, 2, Qt::BackgroundRole).value<QBrush>().style() == Qt::NoBrush) << "the editable cell";
  });
  // Both boxes are clicked before the second read, so of the six rows the two standard No. 1, the
  // non-standard No. 2 and the standard No. 3 remain.
  host().Dialogs().Click("noOboznOdinHovChB");
  host().Dialogs().Click("noUprOboznHovChB");
  ReadCells(hidden, {0, 1});
  RunNumbering();
  const std::wstring twice = LoadStr(31035);
  EXPECT_EQ(rows, (NumberingRows{{L"3", L"", NumberingKind(30451), L""},
                        {L"0", L"1", NumberingKind(30448, L"+)"), twice},
                        {L"0", L"1", NumberingKind(30448, L"+)"), twice},
                        {L"2", L"1", NumberingKind(30450), L""},
                        {L"1", L"2", NumberingKind(30449, L"-)"), L""},
                        {L"0", L"3", NumberingKind(30448, L"+)"), L""}}));
  EXPECT_TRUE(columnsShown);
  EXPECT_EQ(hidden, (NumberingRows{{L"0", L"1"}, {L"0", L"1"}, {L"1", L"2"}, {L"0", L"3"}}))
      << "identical and simplified rows hidden";
}

// Hiding identical seams and showing them again refills the list in place: the rows that come
// back look like the rest and each row still leads to its own designation.
TEST_F(NumberingDialogTest, AListRefilledShorterAndLongerKeepsEveryRowLookingAlike) {
  // The four designations form two pairs, a standard seam and its identical seams under No. 1 and
  // again under No. 2. Hiding the identical ones takes rows out of the middle and the end of the
  // list, and showing them puts rows back in both places.
  Add(0, 1);
  Add(2, 1);
  Add(2, 2);
  Add(0, 2, L"6");
  NumberingRows shorter, longer;
  std::set<int> objects;
  bool alike = true;
  Open();
  host().Dialogs().Click("noOboznOdinHovChB");
  ReadCells(shorter, {0, 1, 3});
  host().Dialogs().Click("noOboznOdinHovChB");
  ReadCells(longer, {0, 1, 3});
  Read([&](QWidget& dialog) {
    for (int r = 0; r < Rows(dialog).rowCount(); ++r) {
      // The user role of column 0 holds the index of the row's designation. Four rows giving the
      // set 0 to 3 means that no index is lost or used twice.
      objects.insert(Cell(dialog, r, 0, Qt::UserRole).toInt());
      // The flag is accumulated over all rows, so one row with another background or other edit
      // flags turns it false for good.
      alike = alike && Background(dialog, r, 1) == QColor(Qt::lightGray) &&
              Background(dialog, r, 7) == QColor(Qt::yellow) && Editable(dialog, r, 2) && !Editable(dialog, r, 1);
    }
  });
  RunNumbering();
  EXPECT_EQ(shorter, (NumberingRows{{L"0", L"1", L"ГОСТ 5264-80-С2-5"}, {L"0", L"2", L"ГОСТ 5264-80-С2-6"}}));
  // The size is asserted before the rows are indexed, since a shorter list would make the accesses
  // below run out of range.
  ASSERT_EQ(longer.size(), 4u);
  EXPECT_EQ(longer[0], (std::vector<std::wstring>{L"0", L"1", L"ГОСТ 5264-80-С2-5"}));
  EXPECT_EQ(longer[1][0], L"2");
  EXPECT_EQ(longer[2], (std::vector<std::wstring>{L"0", L"2", L"ГОСТ 5264-80-С2-6"}));
  EXPECT_EQ(longer[3][0], L"2");
  EXPECT_EQ(objects, (std::set<int>{0, 1, 2, 3})) << "each row its own designation";
  EXPECT_TRUE(alike) << "the same backgrounds and the editable new-number cell on every row";
}

TEST_F(NumberingDialogTest, AnEmptyDocumentLeavesEveryActionDisabled) {
  std::vector<bool> enabled;
  Open();
  Read([&](QWidget& dialog) {
    // The comparison with five false values covers the whole list; a button added here needs the
    // count there raised as well.
    for (const char* name : {"showButton", "checkButton", "newButton", "changeButton", "saveButton"})
      enabled.push_back(dialog.findChild<QPushButton*>(name)->isEnabled());
    EXPECT_EQ(Rows(dialog).rowCount(), 0);
  });
  RunNumbering();
  EXPECT_EQ(enabled, std::vector<bool>(5, false));
}

// The same text is typed twice into row 1: the first time Return and then Esc leave column 2
// empty, the second time keypad Enter stores it. The sizes 6 and 7 make the two designations
// different, though both are No. 1.
TEST_F(NumberingDialogTest, TheEditorStoresOnKeypadEnterOnlyAndChangeWritesTheDrawing) {
  vtapi::IMacroObjectPtr first = Add(0, 1, L"6");
  vtapi::IMacroObjectPtr second = Add(0, 1, L"7");
  NumberingRows afterReturn, afterEscape, afterEnter, afterChange;
  bool changeEnabled = false;
  Open();
  host().Dialogs().EditCell("tableWidget", 1, 2, L"2");  // typed, then Return: nothing stored
  ReadCells(afterReturn, {1, 2});
  host().Dialogs().Key("tableWidget", "esc");
  ReadCells(afterEscape, {1, 2});
  host().Dialogs().EditCell("tableWidget", 1, 2, L"2");
  host().Dialogs().Key("tableWidget", "enter");
  ReadCells(afterEnter, {1, 2});
  // The button's state is read before the click, because the change empties column 2 again.
  Read([&](QWidget& dialog) { changeEnabled = dialog.findChild<QPushButton*>("changeButton")->isEnabled(); });
  host().Dialogs().Click("changeButton");
  ReadCells(afterChange, {1, 2});
  RunNumbering();
  EXPECT_EQ(afterReturn, (NumberingRows{{L"1", L""}, {L"1", L""}}));
  EXPECT_EQ(afterEscape, afterReturn) << "Esc drops the text";
  EXPECT_EQ(afterEnter, (NumberingRows{{L"1", L""}, {L"1", L"2"}}));
  EXPECT_TRUE(changeEnabled);
  EXPECT_EQ(afterChange, (NumberingRows{{L"1", L""}, {L"2", L""}})) << "column 1 follows";
  // The sum avoids assuming which object stands in row 1. One changed number gives 1 + 2 = 3,
  // while none changed would give 2 and both changed 4.
  EXPECT_EQ(NumberOf(first) + NumberOf(second), 3) << "one of them is No. 2 now";
  EXPECT_TRUE(host().Messages().empty());
}

// The same designation twice under No. 1: both rows warn of the shared number. Once one of them
// is No. 2 ("Изменить") and again after new numbers for all rows ("Применить"), each number is on
// one designation only, and the rows say instead that the same designation has another number.
TEST_F(NumberingDialogTest, TheWarningsFollowTheNumbersWritten) {
  Add(0, 1, L"6");
  Add(0, 1, L"6");
  // This one differs in size from the other two, so its warning cell has to stay empty in all
  // three states.
  Add(0, 3, L"7");
  NumberingRows before, changed, applied;
  Open();
  ReadCells(before, {1, 7});
  host().Dialogs().EditCell("tableWidget", 1, 2, L"2");
  host().Dialogs().Key("tableWidget", "enter");
  host().Dialogs().Click("changeButton");
  ReadCells(changed, {1, 7});
  host().Dialogs().Click("newButton");
  host().Dialogs().Click("saveButton");
  ReadCells(applied, {1, 7});
  // Numbers from 2 turn 1, 2, 3 into 2, 3, 4, which overlaps the old ones. A warning judged on a
  // mix of old and new numbers would find No. 2 or No. 3 twice and show the shared-number text.
  AnswerNewNumbers(2);
  RunNumbering();
  const std::wstring twice = LoadStr(31035), other = LoadStr(30249);
  EXPECT_EQ(before, (NumberingRows{{L"1", twice}, {L"1", twice}, {L"3", L""}}));
  EXPECT_EQ(changed, (NumberingRows{{L"1", other}, {L"2", other}, {L"3", L""}}));
  EXPECT_EQ(applied, (NumberingRows{{L"2", other}, {L"3", other}, {L"4", L""}}));
}

TEST_F(NumberingDialogTest, RunsOfNewNumbersFollowTheKindsOfTheRows) {
  // From 5 with identical seams following, No. 1 and its identical seams get 5, No. 2 gets 6 and
  // the non-standard one 7. In plain table order the simplified row uses up the 5 though its own
  // cell stays empty, so the others get 6, 6, 7 and 8. A start of 0 does not grow: the numbered
  // designations all get 0 and the identical seams stay blank.
  struct Case {
    const char* name;
    int from;
    bool constant;
    bool identicalFollow;
    std::vector<std::wstring> numbers;  // column 2 in table order after the run
  };
  // Table order: the simplified designation (number 0), No. 1, its identical seams, No. 2 and the
  // non-standard No. 3; in table order the simplified row before No. 1 raises its number.
  const Case cases[] = {
      {"start 0", 0, false, true, {L"", L"0", L"", L"0", L"0"}},
      {"constant", 7, true, true, {L"", L"7", L"7", L"7", L"7"}},
      {"identical seams follow", 5, false, true, {L"", L"5", L"5", L"6", L"7"}},
      {"table order", 5, false, false, {L"", L"6", L"6", L"7", L"8"}},
  };
  Add(0, 1);
  Add(2, 1);
  Add(3, 0);
  Add(0, 2, L"6");
  Add(1, 3, L"Т");
  // The designations are added once for all cases. No case presses the save button, so the drawing
  // keeps its numbers and each run starts from the same table.
  for (const Case& c : cases) {
    NumberingRows rows;
    Open();
    host().Dialogs().Click("newButton");
    // The read stands behind the click that opens the new-numbers dialog, so it sees column 2
    // after that dialog has been answered, although the answer is queued later in the code.
    ReadCells(rows, {2});
    AnswerNewNumbers(c.from, c.constant, c.identicalFollow);
    RunNumbering();
    std::vector<std::wstring> numbers;
    for (const auto& row : rows) numbers.push_back(row[0]);
    EXPECT_EQ(numbers, c.numbers) << c.name;
  }
}

// A seam numbered with the largest number: the start the new numbers are offered is no number
// wrapped round to a negative one.
TEST_F(NumberingDialogTest, TheLargestSeamNumberOffersNoNegativeStart) {
  // The next number after 2147483647 does not fit into int32_t; wrapped round it would be
  // -2147483648, which the search for a minus sign would catch.
  Add(0, std::numeric_limits<int32_t>::max());
  std::wstring offered;
  Open();
  host().Dialogs().Click("newButton");
  host().Dialogs().Expect("QDialogNewNum");
  // The offered start is read before anything is typed, and the dialog is then rejected, so no run
  // takes place.
  host().Dialogs().Call([&offered](QWidget& dialog) {
    offered = dialog.findChild<QComboBox*>("cb_numStart")->currentText().toStdWString();
  });
  host().Dialogs().Reject();
  RunNumbering();
  // An empty text has no minus sign either, so without this check the next one would also pass if
  // the field had never been read.
  EXPECT_FALSE(offered.empty());
  EXPECT_EQ(offered.find(L'-'), std::wstring::npos) << ToUtf8(offered);
}

TEST_F(NumberingDialogTest, ApplyWritesEveryRowAndIdenticalSeamsFollowTheirDesignation) {
  vtapi::IMacroObjectPtr one = Add(0, 1);
  vtapi::IMacroObjectPtr identical = Add(2, 1);
  vtapi::IMacroObjectPtr two = Add(0, 2, L"6");
  NumberingRows after;
  Open();
  host().Dialogs().Click("newButton");
  host().Dialogs().Click("saveButton");
  // Column 2 is empty in this read because the numbers have been written and now stand in column
  // 1.
  ReadCells(after, {1, 2});
  AnswerNewNumbers(4);
  RunNumbering();
  // Growing from 4, the first designation gets 4, its identical seams take the same 4 without
  // using up a number, and the next designation gets 5.
  EXPECT_EQ(NumberOf(one), 4);
  EXPECT_EQ(NumberOf(identical), 4);
  EXPECT_EQ(NumberOf(two), 5);
  EXPECT_EQ(after, (NumberingRows{{L"4", L""}, {L"4", L""}, {L"5", L""}})) << "the list rebuilt";
}

TEST_F(NumberingDialogTest, HeaderClicksSortAndARunLeavesDesignationsMadeInAModelOut) {
  // The sizes run against the numbers: No. 3 has size 7, No. 2 size 8 and No. 1 size 9. Sorting by
  // text therefore gives 3, 2, 1 and sorting by number 1, 2, 3, so the two orders cannot be
  // confused.
  Add(0, 2, L"8");
  Add(0, 1, L"9");
  Add(0, 3, L"7", true);
  NumberingRows byText, byKey, run;
  std::wstring warning;
  Open();
  // The header's signal is emitted directly, which needs no mouse position over the section.
  Read([](QWidget& dialog) { emit Table(dialog)->horizontalHeader()->sectionClicked(3); });
  ReadCells(byText, {1, 3});
  Read([](QWidget& dialog) { emit Table(dialog)->horizontalHeader()->sectionClicked(1); });
  ReadCells(byKey, {1, 7});
  host().Dialogs().Click("newButton");
  ReadCells(run, {1, 2});
  AnswerNewNumbers(1);
  RunNumbering();
  EXPECT_EQ(byText, (NumberingRows{{L"3", L"ГОСТ 5264-80-С2-7"}, {L"2", L"ГОСТ 5264-80-С2-8"}, {L"1", L"ГОСТ 5264-80-С2-9"}}));
  EXPECT_EQ(byKey, (NumberingRows{{L"1", L""}, {L"2", L""}, {L"3", L"3D"}})) << "made in a model: \"3D\"";
  // The designation made in a model keeps an empty new number, while the two before it get 1 and
  // 2.
  EXPECT_EQ(run, (NumberingRows{{L"1", L"1"}, {L"2", L"2"}, {L"3", L""}}));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31331)}) << "once";
}

// The keys choose a row and the Up button moves it; a sort by a header keeps the chosen
// designation current wherever its row goes; a run then numbers the rows in the order they stand.
TEST_F(NumberingDialogTest, RowsMovedUpAndSortedAreNumberedInTheOrderTheyStand) {
  vtapi::IMacroObjectPtr one = Add(0, 1, L"5");
  vtapi::IMacroObjectPtr two = Add(0, 2, L"6");
  vtapi::IMacroObjectPtr three = Add(0, 3, L"7");
  NumberingRows moved, sorted, movedAgain;
  int currentAfterSort = -1;
  bool upEnabledOnTop = true;
  Open();
  // The End key makes the last row, No. 3, current, and two steps up bring it to the top: 1, 2, 3
  // becomes 1, 3, 2 and then 3, 1, 2.
  host().Dialogs().Key("tableWidget", "end");
  host().Dialogs().Click("upButton");
  host().Dialogs().Click("upButton");
  ReadCells(moved, {1});
  Read([&](QWidget& dialog) {
    // Read before the sort below, while No. 3 still stands in the top row, where it cannot go any
    // higher.
    upEnabledOnTop = dialog.findChild<QPushButton*>("upButton")->isEnabled();
    emit Table(dialog)->horizontalHeader()->sectionClicked(3);
    currentAfterSort = Table(dialog)->currentIndex().row();
  });
  ReadCells(sorted, {1});
  host().Dialogs().ClickCell("tableWidget", 2, 1);  // the buttons follow a choice, not a sort
  host().Dialogs().Click("upButton");
  // One step up from the last row puts No. 3 between the other two. The run from 10 follows this
  // order, so No. 1 becomes 10, No. 3 becomes 11 and No. 2 becomes 12.
  ReadCells(movedAgain, {1});
  host().Dialogs().Click("newButton");
  host().Dialogs().Click("saveButton");
  AnswerNewNumbers(10);
  RunNumbering();
  EXPECT_EQ(moved, (NumberingRows{{L"3"}, {L"1"}, {L"2"}}));
  EXPECT_FALSE(upEnabledOnTop);
  EXPECT_EQ(sorted, (NumberingRows{{L"1"}, {L"2"}, {L"3"}})) << "by the designation's text";
  EXPECT_EQ(currentAfterSort, 2) << "No. 3 stays current";
  EXPECT_EQ(movedAgain, (NumberingRows{{L"1"}, {L"3"}, {L"2"}}));
  EXPECT_EQ(std::vector<int>({NumberOf(one), NumberOf(three), NumberOf(two)}), std::vector<int>({10, 11, 12}));
}

TEST_F(NumberingDialogTest, ApplyWithIdenticalSeamsHiddenAsksFirstAndShowMinimizesTheDialog) {
  vtapi::IMacroObjectPtr one = Add(0, 1);
  Add(2, 1);
  std::wstring question;
  bool minimized = false, restored = false;
  Open();
  host().Dialogs().Click("noOboznOdinHovChB");
  // With a new number entered, the save has something to write, so the unchanged No. 1 at the end
  // shows that the declined question stopped it.
  host().Dialogs().EditCell("tableWidget", 0, 2, L"6");
  host().Dialogs().Key("tableWidget", "enter");
  host().Dialogs().Click("saveButton");
  host().Dialogs().Click("showButton");
  Read([&](QWidget& dialog) {
    minimized = dialog.isMinimized();
    // The press lies outside the dialog's own area, at -5, -5. sendEvent delivers it before
    // returning, so the window state can be read straight after it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(-5, -5), QPointF(-5, -5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    restored = !dialog.isMinimized();
  });
  AnswerQuestion(false, &question);
  RunNumbering();
  EXPECT_EQ(question, LoadStr(30454));
  EXPECT_EQ(NumberOf(one), 1) << "declined: nothing written";
  EXPECT_TRUE(minimized);
  EXPECT_TRUE(restored) << "the next press restores it";
}

TEST_F(NumberingDialogTest, TheCheckAsksAboutUnwrittenNumbersThenOpensTheReport) {
  Add(0, 1);
  Add(0, 3, L"6");
  Open();
  // The 2 is stored in column 2 but never written to the drawing, so both presses of the check
  // button below meet the question.
  host().Dialogs().EditCell("tableWidget", 0, 2, L"2");
  host().Dialogs().Key("tableWidget", "enter");
  host().Dialogs().Click("checkButton");
  host().Dialogs().Click("checkButton");
  std::wstring question;
  // The first question is declined and no report follows; the second is confirmed and opens the
  // report, which is then rejected. The order of these answers has to match the two clicks.
  AnswerQuestion(false, &question);
  host().Dialogs().Expect("QDialogQuestion");
  host().Dialogs().Click("linkButton_Ok");
  host().Dialogs().Expect("QDialogInfo");
  host().Dialogs().Reject();
  RunNumbering();
  EXPECT_EQ(question, LoadStr(30453));
  size_t reports = 0;
  // Each comparison adds 0 or 1, so the sum counts the report windows among all the windows shown.
  for (const veltra::ShownWindow& window : host().Dialogs().Windows()) reports += window.className == "QDialogInfo";
  EXPECT_EQ(reports, 1u) << "declined once, then the report";
}

// The properties menu: its text update is offered only while a row's seam-table text differs from
// the settings' composition and brings every row into line; its settings item opens the
// numbering page and the list follows the settings file that page saved.
TEST_F(NumberingDialogTest, ThePropertiesMenuUpdatesTableTextsAndFollowsTheSettingsPage) {
  Add(0, 1);
  vtapi::IMacroObjectPtr nonStandard = Add(1, 2, L"Т");  // its composition differs from the settings'
  const int32_t composition = g_CSeamline->GetParLib().lSostavTabNoGost;
  std::vector<int> pages;
  // This function takes the place of the settings dialog. It changes a copy of the settings and
  // saves that to the file, leaving the loaded ones alone, so the value found at the end proves
  // that the file was read again. It holds locals by reference and must not be called after the
  // test.
  CommandObjects().settingsDialog = [&](int page) {
    pages.push_back(page);
    ParamLibCommand changed = g_CSeamline->GetParLib();
    changed.lSostavTabNoGost = composition + 7;
    SaveLoadParamCommLibFileConfig(&changed, sizeof changed, true, 2, L"Seamline.cfg");
    return SLSettingsChoice{};
  };
  // A missing or empty menu also counts as not enabled. The earlier read that has to give true
  // shows that the menu and its first action exist.
  const auto textUpdateEnabled = [](QWidget& dialog) {
    const QMenu* menu = dialog.findChild<QToolButton*>("propButton")->menu();
    return menu && !menu->actions().isEmpty() && menu->actions().front()->isEnabled();
  };
  // Each flag starts at the opposite of its expected value, so a read that never ran makes the
  // test fail.
  bool offeredBefore = false, offeredAfter = true;
  NumberingRows before, updated, resettled;
  Open();
  ReadCells(before, {1, 6});
  host().Dialogs().Click("propButton");  // shown and closed: only enabling
  Read([&](QWidget& dialog) { offeredBefore = textUpdateEnabled(dialog); });
  // The choice is queued ahead of the click that opens the menu, so that it is ready when the menu
  // appears.
  host().Dialogs().Menu(LoadStr(32284));
  host().Dialogs().Click("propButton");
  ReadCells(updated, {1, 6});
  host().Dialogs().Click("propButton");
  Read([&](QWidget& dialog) { offeredAfter = textUpdateEnabled(dialog); });
  host().Dialogs().Menu(LoadStr(32471));
  host().Dialogs().Click("propButton");
  ReadCells(resettled, {1, 6});
  RunNumbering();
  const std::wstring standard = NumberingKind(30448, L"+)"), matching = NumberingKind(30449, L"+)");
  EXPECT_EQ(before, (NumberingRows{{L"1", standard}, {L"2", NumberingKind(30449, L"-)")}}));
  EXPECT_TRUE(offeredBefore) << "a row shows \"-)\"";
  EXPECT_EQ(updated, (NumberingRows{{L"1", standard}, {L"2", matching}}));
  EXPECT_FALSE(offeredAfter) << "every row shows \"+)\"";
  CDataMacro holder;
  vtapi::IMacroObjectPtr held = nonStandard;
  ASSERT_EQ(holder.LoadMacroObozn2D(held), 1);
  EXPECT_EQ(holder.GetParData()->lSostavTextTabl, composition) << "the record takes the settings' composition";
  EXPECT_EQ(pages, std::vector<int>{1706});
  EXPECT_EQ(g_CSeamline->GetParLib().lSostavTabNoGost, composition + 7) << "the settings file read again";
  // The update gave the record the old composition and the settings now hold that plus 7, so the
  // non-standard row is back to "-)". The standard row keeps "+)", because its own composition
  // setting was not changed.
  EXPECT_EQ(resettled, (NumberingRows{{L"1", standard}, {L"2", NumberingKind(30449, L"-)")}}))
      << "the list follows the new composition";
}

TEST_F(NumberingDialogTest, PickModeHandsBackTheChosenRowsNumberAndKeepsTheDisplayOptions) {
  Add(0, 3);
  Add(0, 7, L"6");
  ASSERT_TRUE(Prepare(215));
  int number = -1;
  bool newColumnHidden = false, editingHidden = false;
  // The script is queued before exec, which does not return until the dialog is closed.
  host().Dialogs().Expect("QDialogNumSvHov");
  host().Dialogs().Call([&](QWidget& dialog) {
    newColumnHidden = Table(dialog)->isColumnHidden(2);
    editingHidden = !dialog.findChild<QWidget*>("newButton")->isVisible() &&
                    !dialog.findChild<QWidget*>("changeButton")->isVisible();
  });
  host().Dialogs().ChooseRow("oboznHovCB", 2);
  // Row 1 holds No. 7, the second number in the sorted list, and this is the value the set button
  // writes through the pointer given to the constructor.
  host().Dialogs().ClickCell("tableWidget", 1, 1);
  host().Dialogs().Click("setButton");
  QDialogNumSvHov pick(nullptr, false, &Command(), &number, nullptr);
  EXPECT_EQ(pick.exec(), QDialog::Accepted);
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(newColumnHidden);
  EXPECT_TRUE(editingHidden);
  // The chosen variant is kept in the command's tab parameters and not in the dialog, so a second
  // dialog object can start from it.
  EXPECT_EQ(Tab().iTypeTextObListNum, 2);

  // Set back to -1, so that a number written despite Esc would show.
  number = -1;
  int variant = -1;
  host().Dialogs().Expect("QDialogNumSvHov");
  host().Dialogs().Call([&](QWidget& dialog) { variant = dialog.findChild<QComboBox*>("oboznHovCB")->currentIndex(); });
  host().Dialogs().Key({}, "esc");
  QDialogNumSvHov again(nullptr, false, &Command(), &number, nullptr);
  EXPECT_EQ(again.exec(), QDialog::Rejected);
  EXPECT_EQ(variant, 2) << "the next opening shows the kept variant";
  EXPECT_EQ(number, -1) << "Esc changes nothing";
}

}  // namespace
}  // namespace seamline::test
