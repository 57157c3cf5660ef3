// The value-list editor, run through its entry on tables of the test's copy of "ParamValue.db":
// what each value kind shows, the buttons and the menu, and what Save stores.
#include <sqlite3.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <filesystem>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "DialogFixture.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogEditListValue.h"
#include "SLConfigFiles.h"
#include "SqlScript.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Runs the value-list editor on small tables made for these tests and checks both the window and
// the rows that end up in the database. A ListKind bundles the arguments of one editor call. Run
// queues steps for the window before EditListValueBD opens it, and the steps play while that call
// is running. Look puts checks between the clicks, and Confirm gathers answers that
// QueueConfirmations turns into steps for the question window. Because everything is queued ahead,
// the order inside a script is the order of play. Stored then reads the table through a separate
// SQLite connection, so the result does not depend on what the editor shows.
struct ListKind {
  const char* table;
  slTypeDataBase base;
  slTypeValueTablBase kind;
  QString range;
  int length;
};

// The range stays empty for plain text; the length, 15 characters here, is what bounds the cell.
const ListKind kTexts{"TestTexts", slBDValueText, slTypeValueText, {}, 15};
// Whole-number ranges have two parts, minimum and maximum, and the length is 0 because the range
// bounds the value.
const ListKind kIntTexts{"TestIntTexts", slBDValueText, slTypeValueTextInt, "0;999", 0};
// Decimal ranges carry a third part, the number of decimals: "0.01;10000;2" appears in the label
// as 0,01 ... 10000,00. The range text uses a point although the window shows a comma.
const ListKind kDecimalTexts{"TestDecimalTexts", slBDValueText, slTypeValueTextDouble, "0.01;10000;2", 0};
const ListKind kIntegers{"TestIntegers", slBDValueInt, slTypeValueInt, "1;100", 0};
const ListKind kDecimals{"TestDecimals", slBDValueDouble, slTypeValueDouble, "0;100;3", 0};
// The one list that needs both limits: 31 is the length of the name, and the range applies to the
// density in the second column.
const ListKind kMaterials{"TestMaterials", slBDListMaterial, slTypeValueMaterial, "0;30;2", 31};

class ValueListEditorTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The tests change this file through three routes, the editor, ExecuteSql and direct SQLite
    // calls, so all of them must use this one path.
    values_ = fs::path(ToUtf8(GetSysPathSeamline(nullptr, true))) / "ParamValue.db";
    // '1,5' and '2.25' differ in their separator, so a save that normalised number texts would
    // show up in the comparison. The 20 goes into a REAL column and therefore reads back as 20.0.
    ExecuteSql(values_, R"(
      CREATE TABLE TestTexts (value TEXT);
      INSERT INTO TestTexts VALUES ('alpha'), ('beta'), ('gamma');
      CREATE TABLE TestIntTexts (value TEXT);
      INSERT INTO TestIntTexts VALUES ('5'), ('12');
      CREATE TABLE TestDecimalTexts (value TEXT);
      INSERT INTO TestDecimalTexts VALUES ('1,5'), ('2.25');
      CREATE TABLE TestIntegers (value INTEGER);
      INSERT INTO TestIntegers VALUES (3), (7);
      CREATE TABLE TestDecimals (value REAL);
      INSERT INTO TestDecimals VALUES (1.5), (20);
      CREATE TABLE TestMaterials (name TEXT, density REAL);
      INSERT INTO TestMaterials VALUES ('Сталь', 7.85), ('Медь', 8.9);
    )");
    // Several tests count messages exactly, so whatever the set-up produced must be gone before
    // the first run.
    host().ClearMessages();
  }

  // Runs the editor on the list with the actions queued in `script` (a look at the dialog in
  // between, through Call); a window left open by them is rejected.
  void Run(const ListKind& list, const std::function<void()>& script) {
    // The expected window is named before the script adds its steps, which are meant for that
    // window. EditListValueBD comes last because the steps must already be waiting when the editor
    // opens.
    dialogs().Expect("QDialogEditListValue");
    script();
    EditListValueBD(list.base, list.table, list.kind, QStringLiteral("Test"), list.range, list.length, true);
  }
  void Look(const std::function<void(QDialogEditListValue&)>& look) {
    // The callback is captured by value because it runs after Look has returned. The cast is
    // unchecked, so Look may be used only for steps queued for the editor window, not for the
    // question window.
    dialogs().Call([look](QWidget& window) { look(static_cast<QDialogEditListValue&>(window)); });
  }
  // Call this once for each OK that leads to a question, in the order of the clicks. The answer
  // does nothing until QueueConfirmations is called.
  void Confirm(bool yes) {
    // The confirmation is its own window; its script is queued after the editor's.
    pendingAnswers_.push_back(yes);
  }
  // Queues the answers to the confirmations asked in this run.
  void QueueConfirmations() {
    // Call this at the end of a script, after the last editor step. Each answer becomes a pair of
    // steps: expect the question, then click Ok or Cancel.
    for (bool yes : pendingAnswers_) {
      dialogs().Expect("QDialogQuestion");
      dialogs().Click(yes ? "linkButton_Ok" : "linkButton_Cancel");
    }
    // A test may call Run several times, and an answer left here would be queued again for the
    // next run.
    pendingAnswers_.clear();
  }

  // The lookup goes by object name, so renaming the widget in the dialog makes this return null.
  static QTableWidget* Table(QDialog& dialog) { return dialog.findChild<QTableWidget*>("tableWidget"); }
  static QPushButton* Button(QDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }
  static QStringList Column(QDialog& dialog, int column) {
    QStringList texts;
    QTableWidget* table = Table(dialog);
    // A cell without an item counts as empty text, so an added row can be compared with "" whether
    // or not it has an item yet.
    for (int row = 0; row < table->rowCount(); ++row) texts << (table->item(row, column) ? table->item(row, column)->text() : "");
    return texts;
  }
  // Which of the row buttons 1, 2, 5, 6, 7 (before, after, up, down, delete) and 3, 4, 8 are enabled.
  static std::string ButtonStates(QDialog& dialog) {
    std::string states;
    // The order of the names fixes the positions in the result: characters 1 to 8 are the numbered
    // buttons and the ninth is Save. "001100010" thus means that 3, 4 and 8 are enabled and Save
    // is not.
    for (const char* name : {"pushButton_1", "pushButton_2", "pushButton_3", "pushButton_4", "pushButton_5",
                             "pushButton_6", "pushButton_7", "pushButton_8", "okButton"})
      states += Button(dialog, name)->isEnabled() ? '1' : '0';
    return states;
  }

  // The rows of the table as SQLite reads them back, each column as text.
  std::vector<std::string> Stored(const char* table) const {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // Read-only mode keeps this check from creating an empty database when the file is not there;
    // the test stops with an exception instead.
    if (sqlite3_open_v2(values_.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open the values");
    sqlite3_stmt* statement = nullptr;
    // SQL promises no row order without ORDER BY. The rowid follows the order of insertion here,
    // which is what the tests on moved rows compare.
    const std::string sql = std::string("SELECT * FROM \"") + table + "\" ORDER BY rowid";
    // A table that does not exist fails to prepare and gives the same empty result as a table
    // without rows.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
          if (c) row += "|";
          // SQLite converts numbers to text itself, so a REAL 20 becomes "20.0" and a material row
          // becomes "Медь|8.9". A database NULL gives a null pointer and is written as NULL, which
          // keeps it distinct from empty text.
          const auto* text = sqlite3_column_text(statement, c);
          row += text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        rows.push_back(row);
      }
    }
    // The statement must be finalized first, since sqlite3_close refuses to close a connection
    // that still has one. Finalizing a null statement after a failed prepare does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }

  // Path of the database that the editor writes and Stored reads; two tests also rename or lock it
  // while the editor is open.
  fs::path values_;
  // Answers gathered by Confirm and not yet queued, oldest first.
  std::vector<bool> pendingAnswers_;
};

// ---------------------------------------------------------------- what each value kind shows

TEST_F(ValueListEditorTest, EachValueKindShowsItsRowsLabelAndCellEditor) {
  struct Case {
    const ListKind* list;
    QStringList values;
    // Left empty for lists with one column; a filled list also makes the test expect a second
    // column and its header.
    QStringList densities;
    QString label;
    int editorLength;
    std::wstring typed;     // typed into the first cell's editor
    QString afterTyping;    // what the cell then holds
  };
  // The typed texts show the cell limits at work: 20 letters are cut to 15, and "x4y2" keeps only
  // its digits, 42. With nothing typed, opening the cell still reformats a decimal to the decimals
  // of its range, from 1,500000 to 1,500, while the decimal text 1,5 stays as it was.
  const Case cases[] = {
      {&kTexts, {"alpha", "beta", "gamma"}, {}, Q(32168).replace("{}", "15"), 15, L"abcdefghijklmnopqrst",
       "abcdefghijklmno"},
      {&kIntTexts, {"5", "12"}, {}, Q(30881) + "0 ... 999", 4, L"x4y2", "42"},
      {&kDecimalTexts, {"1,5", "2.25"}, {}, Q(31286) + "0,01 ... 10000,00", 10, L"", "1,5"},
      {&kIntegers, {"3", "7"}, {}, Q(31964) + "1 ... 100", 4, L"", "3"},
      {&kDecimals, {"1,500000", "20,000000"}, {}, Q(31965) + "0,000 ... 100,000", 10, L"", "1,500"},
      {&kMaterials, {"Сталь", "Медь"}, {"7,85", "8,90"}, Q(32212).replace("{}", "31") + "0,00 ... 30,00", 31, L"",
       "Сталь"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list->table);
    int editorLength = -1;
    // Capturing by reference works because the queued steps play before Run returns, while the
    // case and editorLength still exist.
    Run(*c.list, [&] {
      Look([&](QDialogEditListValue& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "РЕДАКТОР ЗНАЧЕНИЙ ПАРАМЕТРА - Test");
        EXPECT_EQ(Column(dialog, 0), c.values);
        EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), c.label);
        EXPECT_EQ(Table(dialog)->columnCount(), c.densities.isEmpty() ? 1 : 2);
        if (!c.densities.isEmpty()) {
          EXPECT_EQ(Column(dialog, 1), c.densities);
          EXPECT_EQ(Table(dialog)->item(0, 1)->textAlignment(), Qt::AlignCenter);
          EXPECT_EQ(Table(dialog)->horizontalHeaderItem(1)->text(), Q(32213));
        }
        QTableWidget* table = Table(dialog);
        // The delegate is asked for an editor directly, so its length can be read without starting
        // an edit in the table. The caller owns the widget; unique_ptr deletes it before the
        // viewport, its Qt parent, could.
        std::unique_ptr<QWidget> editor(table->itemDelegateForColumn(0)->createEditor(
            table->viewport(), QStyleOptionViewItem(), table->model()->index(0, 0)));
        editorLength = static_cast<QLineEdit*>(editor.get())->maxLength();
      });
      dialogs().ClickCell("tableWidget", 1, 0);
      dialogs().EditCell("tableWidget", 0, 0, c.typed);
      // The check is queued after EditCell, so it reads the text that the closed editor left in
      // the cell.
      Look([&](QDialogEditListValue& dialog) { EXPECT_EQ(Table(dialog)->item(0, 0)->text(), c.afterTyping); });
      dialogs().Reject();
    });
    if (c.list->kind == slTypeValueText || c.list->kind == slTypeValueMaterial) {
      EXPECT_EQ(editorLength, c.editorLength) << "a numeric editor takes its length from its range";
    }
  }
}

// Guards against a loss in the round trip: a decimal is shown as 1,500000 and reformatted to 1,500
// by the edit, yet must be stored as 1.5. Number texts must keep the separator they came with, so
// 1,5 and 2.25 both return unchanged.
TEST_F(ValueListEditorTest, EveryKindSavedUnchangedStoresWhatItRead) {
  struct Case {
    const ListKind* list;
    std::vector<std::string> stored;
  };
  const Case cases[] = {
      {&kTexts, {"alpha", "beta", "gamma"}},   {&kIntTexts, {"5", "12"}},  {&kDecimalTexts, {"1,5", "2.25"}},
      {&kIntegers, {"3", "7"}},                {&kDecimals, {"1.5", "20.0"}},
      {&kMaterials, {"Сталь|7.85", "Медь|8.9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list->table);
    Run(*c.list, [&] {
      dialogs().EditCell("tableWidget", 0, 0, L"");  // a double click alone enables Save
      Look([](QDialogEditListValue& dialog) { EXPECT_TRUE(Button(dialog, "okButton")->isEnabled()); });
      dialogs().Click("okButton");
      Confirm(true);
      QueueConfirmations();
    });
    EXPECT_EQ(Stored(c.list->table), c.stored);
    EXPECT_TRUE(MessageTexts().empty());
  }
}

// ---------------------------------------------------------------- buttons, menu, reset

TEST_F(ValueListEditorTest, ButtonsAndMenuFollowTheSelectedRow) {
  Run(kTexts, [&] {
    Look([](QDialogEditListValue& dialog) {
      EXPECT_EQ(ButtonStates(dialog), "001100010") << "no row selected; Save off";
    });
    // The menu choice is queued before the right click because it has to be waiting when the menu
    // opens.
    dialogs().Menu(L"Вверх");  // disabled in the menu as on its button: nothing moves
    dialogs().RightClick("");
    dialogs().ClickCell("tableWidget", 0, 0);
    Look([](QDialogEditListValue& dialog) {
      EXPECT_EQ(Column(dialog, 0), (QStringList{"alpha", "beta", "gamma"}));
      EXPECT_EQ(ButtonStates(dialog), "111101110") << "first row: Up off";
    });
    dialogs().ClickCell("tableWidget", 2, 0);
    Look([](QDialogEditListValue& dialog) { EXPECT_EQ(ButtonStates(dialog), "111110110") << "last row: Down off"; });
    dialogs().Menu(L"Вверх");
    dialogs().RightClick("tableWidget");
    Look([](QDialogEditListValue& dialog) {
      EXPECT_EQ(Column(dialog, 0), (QStringList{"alpha", "gamma", "beta"}));
      // The selection moves with the row: gamma was clicked at index 2 and is current at index 1
      // after one step up, so a further move would act on the same value.
      EXPECT_EQ(Table(dialog)->currentRow(), 1);
      EXPECT_TRUE(Button(dialog, "okButton")->isEnabled());
    });
    dialogs().Reject();
  });
  EXPECT_EQ(Stored("TestTexts"), (std::vector<std::string>{"alpha", "beta", "gamma"})) << "exit saves nothing";
}

// Traces the selection through the moves. Steel starts in row 0 and goes down to row 1, button 4
// appends an empty row at index 2 without selecting it, and the second move swaps steel with that
// row. If the new row became current, the last move would have nowhere to go and the order would
// differ.
TEST_F(ValueListEditorTest, TwoMovesAndResetRestoreTheOrderAtOpening) {
  Run(kMaterials, [&] {
    dialogs().ClickCell("tableWidget", 0, 1);
    dialogs().Click("pushButton_6");
    dialogs().Click("pushButton_4");
    dialogs().Click("pushButton_6");
    Look([](QDialogEditListValue& dialog) {
      EXPECT_EQ(Column(dialog, 0), (QStringList{"Медь", "", "Сталь"}));
      EXPECT_EQ(Table(dialog)->currentColumn(), 1) << "the density cell stays current";
      EXPECT_TRUE(Button(dialog, "okButton")->isEnabled());
    });
    dialogs().Click("resetButton");
    Look([](QDialogEditListValue& dialog) {
      EXPECT_EQ(Column(dialog, 0), (QStringList{"Сталь", "Медь"}));
      EXPECT_FALSE(Button(dialog, "okButton")->isEnabled());
    });
    dialogs().Reject();
  });
}

// With no row selected, button 3 inserts at the top, hence the empty first cell. The refused
// question must neither close the window nor write, and the later Reject drops the change.
TEST_F(ValueListEditorTest, DecliningTheConfirmationKeepsTheEditorWithItsChanges) {
  Run(kTexts, [&] {
    dialogs().Click("pushButton_3");
    dialogs().Click("okButton");
    Confirm(false);
    Look([](QDialogEditListValue& dialog) {
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(Column(dialog, 0), (QStringList{"", "alpha", "beta", "gamma"}));
    });
    dialogs().Reject();
    QueueConfirmations();
  });
  EXPECT_EQ(Stored("TestTexts"), (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

// ---------------------------------------------------------------- what Save stores

TEST_F(ValueListEditorTest, AnEmptiedListStoresOneEmptyTextOrNoMaterial) {
  struct Case {
    const ListKind* list;
    std::vector<std::string> stored;
  };
  // Button 8 removes all rows. The single-column kinds still store one row, holding the empty or
  // zero value of their type; a material list really becomes empty.
  for (const Case& c : {Case{&kTexts, {""}}, Case{&kMaterials, {}}, Case{&kIntegers, {"0"}}, Case{&kDecimals, {"0.0"}}}) {
    SCOPED_TRACE(c.list->table);
    Run(*c.list, [&] {
      dialogs().Click("pushButton_8");
      dialogs().Click("okButton");
      Confirm(true);
      QueueConfirmations();
    });
    EXPECT_EQ(Stored(c.list->table), c.stored);
  }
}

// Starts from 3, 7. Moving the second row up gives 7, 3, the appended row gets index 2, and 42 is
// typed there, so the table must read 7, 3, 42.
TEST_F(ValueListEditorTest, RowsAreStoredInTheOrderShown) {
  Run(kIntegers, [&] {
    dialogs().ClickCell("tableWidget", 1, 0);
    dialogs().Click("pushButton_5");
    dialogs().Click("pushButton_4");
    dialogs().EditCell("tableWidget", 2, 0, L"42");
    dialogs().Click("okButton");
    Confirm(true);
    QueueConfirmations();
  });
  EXPECT_EQ(Stored("TestIntegers"), (std::vector<std::string>{"7", "3", "42"}));
}

// Each list starts with two rows, so the appended one has index 2 in the table and is called row 3
// in the message. The current cell must land on the offending number, which for materials is the
// density in column 1 rather than the name.
TEST_F(ValueListEditorTest, ACellThatIsNoNumberIsRefusedAndNothingIsWritten) {
  for (const ListKind* list : {&kIntegers, &kDecimals, &kMaterials}) {
    SCOPED_TRACE(list->table);
    const std::vector<std::string> before = Stored(list->table);
    // The loop expects exactly one message per list, so those of the previous turn are dropped.
    host().ClearMessages();
    Run(*list, [&] {
      dialogs().Click("pushButton_4");  // a new row, its number cell empty
      dialogs().Click("okButton");
      Confirm(true);
      Look([list](QDialogEditListValue& dialog) {
        EXPECT_TRUE(dialog.isVisible()) << "the editor stays with its changes";
        EXPECT_EQ(Table(dialog)->currentRow(), 2);
        EXPECT_EQ(Table(dialog)->currentColumn(), list == &kMaterials ? 1 : 0);
      });
      dialogs().Reject();
      QueueConfirmations();
    });
    EXPECT_EQ(Stored(list->table), before);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find(L"Строка 3"), std::wstring::npos);
  }
}

// The table is dropped only after the editor has loaded it, so the failure arises in the save and
// not in the opening. The emptied list must still be on screen afterwards.
TEST_F(ValueListEditorTest, AFailedSaveKeepsTheEditorOpenAndTheTableAsItWas) {
  Run(kTexts, [&] {
    dialogs().Click("pushButton_8");
    // The table goes away under the editor: the rewrite fails as one whole.
    dialogs().Call([this](QWidget&) { ExecuteSql(values_, "DROP TABLE TestTexts;"); });
    dialogs().Click("okButton");
    Confirm(true);
    Look([](QDialogEditListValue& dialog) {
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(Table(dialog)->rowCount(), 0);
    });
    dialogs().Reject();
    QueueConfirmations();
  });
  EXPECT_FALSE(MessageTexts().empty()) << "the database layer reports the failure";
}

// The database cannot be opened for writing (while the editor is open something that is no
// database file stands in its place): OK says so each time, with the reason, and the editor stays
// open with the edit; once the file is back the next OK stores it.
TEST_F(ValueListEditorTest, ADatabaseThatCannotBeOpenedIsSaidAndTheEditKept) {
  fs::path aside = values_;
  aside += ".aside";
  Run(kTexts, [&] {
    dialogs().Click("pushButton_8");
    dialogs().Call([&](QWidget&) {
      fs::rename(values_, aside);
      // A directory at this path cannot be opened as a database, and unlike a missing file it
      // cannot be silently created anew by SQLite.
      fs::create_directory(values_);
    });
    dialogs().Click("okButton");
    Confirm(true);
    dialogs().Click("okButton");
    Confirm(true);
    Look([](QDialogEditListValue& dialog) {
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(Table(dialog)->rowCount(), 0) << "the edit is kept";
    });
    dialogs().Call([&](QWidget&) {
      // The directory is removed first to free the name for the real file; this plain remove works
      // because the directory is still empty.
      fs::remove(values_);
      fs::rename(aside, values_);
    });
    dialogs().Click("okButton");
    Confirm(true);
    QueueConfirmations();
  });
  const std::vector<std::wstring> messages = MessageTexts();
  ASSERT_EQ(messages.size(), 2u) << "one warning for each OK that could not write";
  EXPECT_EQ(messages[0], messages[1]);
  // A search limited to position 0 tests for a prefix: the message must begin with the text of
  // 32165, and the next check requires something after it.
  EXPECT_EQ(messages[0].rfind(Text(32165), 0), 0u) << ToUtf8(messages[0]);
  EXPECT_GT(messages[0].size(), Text(32165).size()) << "the reason follows";
  EXPECT_EQ(Stored("TestTexts"), std::vector<std::string>{""});
}

// Another session writing into a shared data folder holds the database locked for a moment: OK
// waits for the lock and stores. A lock held on beyond the wait is said, naming the database, and
// the edit stays in the editor until an OK after the lock is gone stores it.
TEST_F(ValueListEditorTest, ALockedDatabaseIsWaitedForAndALockHeldOnIsSaidByName) {
  sqlite3* other = nullptr;
  const auto lock = [&] {
    ASSERT_EQ(sqlite3_open(values_.string().c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until the ROLLBACK in release,
    // and it needs no change to the data.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  };
  const auto release = [&] {
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  };
  std::thread session;
  Run(kTexts, [&] {
    dialogs().Click("pushButton_8");
    dialogs().Call([&](QWidget&) {
      lock();
      // The lock is taken before the thread starts, so it is certain to be held when OK is
      // clicked. The thread frees it after half a second, while the save is waiting.
      session = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        release();
      });
    });
    dialogs().Click("okButton");
    Confirm(true);
    QueueConfirmations();
  });
  // Joining ensures the lock is gone before Stored reads and before the second run reuses the
  // connection pointer. A thread still joinable at destruction would end the program.
  session.join();
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Stored("TestTexts"), std::vector<std::string>{""});

  Run(kIntegers, [&] {
    dialogs().Click("pushButton_8");
    // No thread releases the lock this time; the release is queued behind the first OK, so that
    // save must run out of waiting time and report.
    dialogs().Call([&](QWidget&) { lock(); });
    dialogs().Click("okButton");
    Confirm(true);
    dialogs().Call([&](QWidget&) { release(); });
    Look([](QDialogEditListValue& dialog) { EXPECT_TRUE(dialog.isVisible()); });
    dialogs().Click("okButton");
    Confirm(true);
    QueueConfirmations();
  });
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32165) + L"ParamValue.db: database is locked"});
  EXPECT_EQ(Stored("TestIntegers"), std::vector<std::string>{"0"}) << "the OK after the lock stored the edit";
}

// A kind must fit the column layout of its base: number texts on a text base open normally in the
// tests above, while these pairs mix layouts. Each call must give one message, open no window and
// leave the table alone.
TEST_F(ValueListEditorTest, AValueKindWhoseLayoutDiffersFromTheDatabaseKindOpensNoEditor) {
  const size_t windows = dialogs().Windows().size();
  for (const auto& [base, kind] : {std::pair{slBDValueText, slTypeValueInt}, std::pair{slBDValueInt, slTypeValueText},
                                   std::pair{slBDValueDouble, slTypeValueMaterial},
                                   std::pair{slBDListMaterial, slTypeValueDouble}}) {
    host().ClearMessages();
    EditListValueBD(base, "TestTexts", kind, "Test", {}, 15, true);
    EXPECT_EQ(MessageTexts().size(), 1u);
  }
  EXPECT_EQ(dialogs().Windows().size(), windows);
  EXPECT_EQ(Stored("TestTexts"), (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

}  // namespace
}  // namespace seamline::test
