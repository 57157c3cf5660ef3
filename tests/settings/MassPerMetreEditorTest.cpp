// The mass-per-metre table editor and its row import on the test's copy of the data root: the
// buttons and menus, new rows, saving in the shown order (read back with SQLite), the refusal of
// rows that cannot be stored, and the import's preselection, modes and copied texts.
#include <fmt/format.h>
#include <sqlite3.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include "HostTextFormat.h"
#include "QDialogMassMetr.h"
#include "TemplateWizardFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

QStringList Rows(const QTableWidget* table) {
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    const QTableWidgetItem* thickness = table->item(row, 0);
    const QTableWidgetItem* mass = table->item(row, 1);
    rows << (thickness ? thickness->text() : QString()) + "|" + (mass ? mass->text() : QString());
  }
  return rows;
}

class MassPerMetreEditorTest : public TemplateWizardTest {
 protected:
  void SetUp() override {
    TemplateWizardTest::SetUp();
    dialogs().SetReport([this](const std::string& line) { reports_.push_back(line); });
  }
  // A table of the standard's mass database with these rows (thickness, mass), made anew.
  void MakeTable(const std::wstring& standard, const std::string& table,
                 const std::vector<std::pair<double, double>>& rows) {
    std::string sql = "DROP TABLE IF EXISTS \"" + table + "\"; CREATE TABLE \"" + table +
                      "\" ( sPart REAL, mPmPart REAL );";
    for (const auto& [thickness, mass] : rows)
      // fmt writes the decimal point whatever the process locale is.
      sql += fmt::format("INSERT INTO \"{}\" VALUES ({}, {});", table, thickness, mass);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(MassDb(standard).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::vector<std::string> Stored(const std::wstring& standard, const std::string& table) const {
    return Query(MassDb(standard), "SELECT sPart, mPmPart FROM \"" + table + "\" ORDER BY rowid");
  }
  std::unique_ptr<QDialogMassMetr> Editor(const std::string& table, std::wstring standard = kGost5264) {
    std::wstring name = QString::fromStdString(table).toStdWString();
    return std::make_unique<QDialogMassMetr>(nullptr, standard, name);
  }
  template <typename T>
  static T* Child(QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(name);
  }
  static QTableWidget* Table(QDialogMassMetr& editor) { return editor.GetTable(); }
  static bool Enabled(QDialogMassMetr& editor, const char* button) {
    return Child<QAbstractButton>(editor, button)->isEnabled();
  }
  bool Reported(const std::string& part) const {
    for (const std::string& line : reports_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  void Answer(bool yes) {
    dialogs().Expect("QDialogQuestion");
    dialogs().Click(yes ? "linkButton_Ok" : "linkButton_Cancel");
  }

  std::vector<std::string> reports_;
};

// ------------------------------------------------------------------ the editor

TEST_F(MassPerMetreEditorTest, AnEmptyTableOffersOnlyAddingAndANewRowStartsAtTheOffset) {
  MakeTable(kGost5264, "С4", {});
  const struct {
    void (QDialogMassMetr::*add)();
    const char* row;
  } cases[] = {{&QDialogMassMetr::OnAdd, "0,00|"}, {&QDialogMassMetr::OnAdd1, "1,00|"}, {&QDialogMassMetr::OnAdd2, "2,00|"}};
  for (const auto& c : cases) {
    auto editor = Editor("С4");
    EXPECT_EQ(Child<QLabel>(*editor, "lInfo")->text(), QString::fromStdWString(kGost5264) + "::С4");
    for (const char* button : {"upButton", "downButton", "removeButton", "removeAllButton", "okButton", "applyButton"})
      EXPECT_FALSE(Enabled(*editor, button)) << button;
    EXPECT_TRUE(Enabled(*editor, "addButton"));
    ((*editor).*c.add)();
    EXPECT_EQ(Rows(Table(*editor)), QStringList({c.row}));
    EXPECT_EQ(Table(*editor)->currentRow(), 0);
    for (const char* button : {"removeButton", "removeAllButton", "okButton", "applyButton"})
      EXPECT_TRUE(Enabled(*editor, button)) << button;
  }
}

TEST_F(MassPerMetreEditorTest, ARowAddedAfterTheCurrentCopiesItsMassAndRaisesItsThickness) {
  MakeTable(kGost5264, "С4", {{10, 0.4}, {12.5, 0.5}});
  auto editor = Editor("С4");
  QTableWidget* table = Table(*editor);
  EXPECT_EQ(Rows(table), QStringList({"10,0|0,4", "12,5|0,5"}));
  EXPECT_EQ(table->currentRow(), 0);  // the loader selects the first row
  EXPECT_FALSE(Enabled(*editor, "upButton"));
  EXPECT_TRUE(Enabled(*editor, "downButton"));
  table->selectRow(1);
  EXPECT_TRUE(Enabled(*editor, "upButton"));
  EXPECT_FALSE(Enabled(*editor, "downButton"));
  editor->OnAdd1();
  EXPECT_EQ(Rows(table), QStringList({"10,0|0,4", "12,5|0,5", "13,50|0,5"}));
  table->selectRow(0);
  editor->OnAdd2();  // between two rows: after the current one
  EXPECT_EQ(Rows(table), QStringList({"10,0|0,4", "12,00|0,4", "12,5|0,5", "13,50|0,5"}));
  editor->OnDown();
  EXPECT_EQ(Rows(table)[2], "12,00|0,4");
  EXPECT_EQ(table->currentRow(), 2);
  editor->OnUp();
  editor->OnUp();
  EXPECT_EQ(Rows(table).front(), "12,00|0,4");
  EXPECT_FALSE(editor->MoveRow(0, -1));
  editor->OnRemove();
  EXPECT_EQ(Rows(table), QStringList({"10,0|0,4", "12,5|0,5", "13,50|0,5"}));
}

TEST_F(MassPerMetreEditorTest, TheMenusDownEntryWithoutACurrentRowIsOfferedAndDoesNothing) {
  MakeTable(kGost5264, "С4", {{1, 0.01}, {2, 0.02}});
  auto editor = Editor("С4");
  Table(*editor)->clearSelection();
  dialogs().Expect("QDialogMassMetr");
  dialogs().Menu(T(30194));
  dialogs().RightClick("paramsTable");
  dialogs().Reject();
  editor->exec();
  EXPECT_FALSE(Reported("is disabled")) << "the down entry";
  EXPECT_EQ(Rows(Table(*editor)), QStringList({"1,0|0,01", "2,0|0,02"}));
}

TEST_F(MassPerMetreEditorTest, RemovingAllAndSavingAsksAndAnAcceptedAnswerEmptiesTheTable) {
  MakeTable(kGost5264, "С4", {{1, 0.01}, {2, 0.02}});
  auto editor = Editor("С4");
  editor->OnRemoveAll();
  EXPECT_FALSE(Enabled(*editor, "removeAllButton"));
  Answer(false);
  editor->OnApply();
  EXPECT_TRUE(Enabled(*editor, "applyButton"));  // nothing saved: still changed
  EXPECT_EQ(Stored(kGost5264, "С4").size(), 2u);
  Answer(true);
  editor->accept();
  EXPECT_EQ(editor->result(), QDialog::Accepted);
  EXPECT_TRUE(Stored(kGost5264, "С4").empty());
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

TEST_F(MassPerMetreEditorTest, ACancelledImportOrADoubleClickCountsAsAChange) {
  MakeTable(kGost5264, "С4", {{1, 0.01}});
  auto imported = Editor("С4");
  dialogs().Expect("QDialogAddMassMetr");
  dialogs().Reject();
  imported->OnAdd3();
  EXPECT_TRUE(Enabled(*imported, "okButton"));
  EXPECT_TRUE(Enabled(*imported, "applyButton"));
  EXPECT_EQ(Rows(Table(*imported)), QStringList({"1,0|0,01"}));

  auto clicked = Editor("С4");
  dialogs().Expect("QDialogMassMetr");
  dialogs().DoubleClickCell("paramsTable", 0, 1);
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(Child<QPushButton>(window, "okButton")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(window, "applyButton")->isEnabled());
  });
  dialogs().Reject();
  clicked->exec();
  EXPECT_EQ(Stored(kGost5264, "С4"), (std::vector<std::string>{"1.0|0.01"}));
}

TEST_F(MassPerMetreEditorTest, RowsAreSavedInTheOrderShownWithEqualThicknessesAndTypedValues) {
  MakeTable(kGost5264, "С4", {{3, 0.03}, {1, 0.01}});
  auto editor = Editor("С4");
  dialogs().Expect("QDialogMassMetr");
  dialogs().Click("addButton");  // after row 0: 3,00 with its mass
  dialogs().EditCell("paramsTable", 1, 1, L"0,0798");
  dialogs().ClickCell("paramsTable", 2, 0);
  dialogs().Click("addButton");  // after the last row: 1,00
  dialogs().EditCell("paramsTable", 3, 0, L"2.5");
  dialogs().Click("applyButton");
  dialogs().Call([](QWidget& window) { EXPECT_FALSE(Child<QPushButton>(window, "okButton")->isEnabled()); });
  dialogs().Reject();
  editor->exec();
  EXPECT_EQ(Stored(kGost5264, "С4"), (std::vector<std::string>{"3.0|0.03", "3.0|0.0798", "1.0|0.01", "2.5|0.01"}));
}

TEST_F(MassPerMetreEditorTest, ARowThatCannotBeStoredIsNamedAndNothingIsWritten) {
  MakeTable(kGost5264, "С4", {{3, 0.03}});
  const struct {
    QString thickness, mass;
    int column;
  } cases[] = {{"3,0", "", 1}, {"", "0,03", 0}, {"abc", "0,03", 0}, {"3,0", "0", 1}, {"-1", "0,03", 0}};
  for (const auto& c : cases) {
    auto editor = Editor("С4");
    editor->OnAdd();
    Table(*editor)->item(1, 0)->setText(c.thickness);
    Table(*editor)->item(1, 1)->setText(c.mass);
    host().ClearMessages();
    editor->accept();
    EXPECT_NE(editor->result(), QDialog::Accepted) << c.thickness.toStdString() << " " << c.mass.toStdString();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts().front().rfind(FormatHostTextW(30406, 2), 0), 0u);
    EXPECT_EQ(Table(*editor)->currentRow(), 1);
    EXPECT_EQ(Table(*editor)->currentColumn(), c.column);
    EXPECT_TRUE(Enabled(*editor, "okButton"));
    EXPECT_EQ(Stored(kGost5264, "С4"), (std::vector<std::string>{"3.0|0.03"}));
  }
}

// ------------------------------------------------------------------ the import

TEST_F(MassPerMetreEditorTest, TheImportPreselectsTheEditorsTablesByEqualNameAndListsAnotherDatabaseWhole) {
  WithoutShippedMassTables(kGost14771);
  MakeTable(kGost5264, "С21", {{9, 0.09}});
  MakeTable(kGost14771, "Н1", {{4, 0.04}});
  MakeTable(kGost14771, "Т3", {{5, 0.05}});
  auto editor = Editor("С2");
  dialogs().Expect("QDialogAddMassMetr");
  dialogs().Call([](QWidget& window) {
    auto* databases = Child<QComboBox>(window, "dbCBox");
    EXPECT_EQ(databases->currentText(), QString::fromStdWString(kGost5264));
    QStringList names;
    for (int i = 0; i < databases->count(); ++i) names << databases->itemText(i);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(Child<QComboBox>(window, "tableCBox")->currentText(), "С2");
    EXPECT_EQ(Rows(Child<QTableWidget>(window, "tableWidget")).size(), 5);
    EXPECT_TRUE(Child<QRadioButton>(window, "insertRButton")->isEnabled());  // the editor has a current row
    EXPECT_TRUE(Child<QRadioButton>(window, "removeRButton")->isChecked());
  });
  dialogs().Choose("dbCBox", kGost14771);
  dialogs().Call([](QWidget& window) {
    auto* tables = Child<QComboBox>(window, "tableCBox");
    ASSERT_EQ(tables->count(), 2);
    EXPECT_EQ(tables->itemText(0), "Н1");
    EXPECT_EQ(tables->itemText(1), "Т3");
    EXPECT_EQ(Rows(Child<QTableWidget>(window, "tableWidget")), QStringList({"4,0|0,04"}));
  });
  dialogs().Choose("tableCBox", L"Т3");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Rows(Child<QTableWidget>(window, "tableWidget")), QStringList({"5,0|0,05"}));
  });
  dialogs().Reject();
  editor->OnAdd3();
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

TEST_F(MassPerMetreEditorTest, TheImportModesPlaceTheSelectedRowsInTheOrderTheyWereChosen) {
  MakeTable(kGost5264, "С4", {{10, 0.4}, {20, 0.8}});
  MakeTable(kGost5264, "С5", {{1, 0.011}, {2, 0.022}, {3, 0.033}, {4, 0.044}});
  const struct {
    const char* mode;
    int editorRow;  // the editor's current row (-1: none)
    std::vector<int> picked;
    QStringList rows;
  } cases[] = {
      {"insertRButton", 0, {3, 1}, {"10,0|0,4", "4,0|0,044", "2,0|0,022", "20,0|0,8"}},
      {"addRButton", -1, {2}, {"10,0|0,4", "20,0|0,8", "3,0|0,033"}},
      {"removeRButton", 0, {}, {}},
      {"removeRButton", 1, {0}, {"1,0|0,011"}},  // OK straight away: the row the loader selected
  };
  for (const auto& c : cases) {
    auto editor = Editor("С4");
    if (c.editorRow < 0) Table(*editor)->clearSelection();
    else Table(*editor)->selectRow(c.editorRow);
    dialogs().Expect("QDialogAddMassMetr");
    dialogs().Choose("tableCBox", L"С5");
    dialogs().Call([&c](QWidget& window) {
      EXPECT_EQ(Child<QRadioButton>(window, "insertRButton")->isEnabled(), c.editorRow >= 0);
    });
    dialogs().Click(c.mode);
    if (c.picked.empty()) {
      dialogs().Call([](QWidget& window) { Child<QTableWidget>(window, "tableWidget")->clearSelection(); });
    } else if (c.picked.size() > 1 || c.picked.front() != 0) {
      for (size_t i = 0; i < c.picked.size(); ++i) dialogs().ClickCell("tableWidget", c.picked[i], 0, i > 0);
    }
    dialogs().Click("okButton");
    editor->OnAdd3();
    EXPECT_EQ(Rows(Table(*editor)), c.rows) << c.mode << " " << c.editorRow;
    EXPECT_TRUE(Enabled(*editor, "okButton"));
  }
}

TEST_F(MassPerMetreEditorTest, SelectAllCopiesEveryRowAsItIsStoredEvenOutsideTheEditorsRanges) {
  WithoutShippedMassTables(kGost14771);
  MakeTable(kGost5264, "С4", {});
  MakeTable(kGost14771, "Т1", {{250.125, 0.00005}, {0.5, 3}});
  auto editor = Editor("С4");
  dialogs().Expect("QDialogAddMassMetr");
  dialogs().Choose("dbCBox", kGost14771);
  dialogs().Click("selectAllBox");
  dialogs().Click("okButton");
  editor->OnAdd3();
  EXPECT_EQ(Rows(Table(*editor)), QStringList({"250,125|5,0e-05", "0,5|3,0"}));
}

}  // namespace
}  // namespace seamline::test
