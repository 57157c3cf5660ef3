// The joint-type variable table editor on the test's copies of the shipped ГОСТ 5264-80 and
// ГОСТ 14771-76 databases: the column list and table of a type, hidden variables, the row
// commands, saving and its failures, the takeover from another standard, the removal of a type's
// templates, the help page and the size toggle.
#include <unistd.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <fstream>
#include <functional>

#include "HostTextFormat.h"
#include "QDialogParTypeSvHov.h"
#include "SqlScript.h"
#include "TemplateWizardFixture.h"
#include "WindowTextsReport.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Counted without a material column, which the column editor's tests have in front of these.
constexpr int kSMinColumn = 3;  // iDopDet, imeFrw, s_str, s_min

QTableWidget* EditorTable(QWidget& window) { return window.findChild<QTableWidget*>("tableWidget"); }
QListWidget* List(QWidget& window) { return window.findChild<QListWidget*>("listWidget"); }
// The name must belong to an existing widget, since the search result is used unchecked.
bool ButtonEnabled(QWidget& window, const char* name) { return window.findChild<QWidget*>(name)->isEnabled(); }
QDialogParTypeSvHov& Editor(QWidget& window) { return static_cast<QDialogParTypeSvHov&>(window); }

// A missing cell gives empty text, so the list always has one entry per row and can be compared by
// position.
QStringList Column(QWidget& window, int column) {
  QStringList texts;
  QTableWidget* table = EditorTable(window);
  for (int row = 0; row < table->rowCount(); ++row) texts << (table->item(row, column) ? table->item(row, column)->text() : "");
  return texts;
}

QStringList Headers(QWidget& window) {
  QStringList names;
  for (int c = 0; c < EditorTable(window)->columnCount(); ++c) names << EditorTable(window)->horizontalHeaderItem(c)->text();
  return names;
}

// The current cell survives clearSelection(), so being current is not enough; the cell must be
// selected too. Otherwise the result is -1.
int SelectedRow(QWidget& window) {
  QTableWidgetItem* item = EditorTable(window)->currentItem();
  return item && item->isSelected() ? item->row() : -1;
}

class VariableTableEditorTest : public TemplateWizardTest {
 protected:
  // Queues the opening of the table editor on a type. Steps queued afterwards go to this window
  // until another Expect follows.
  void OpenOn(const wchar_t* type) {
    dialogs().Expect("QDialogParTypeSvHov");
    dialogs().Choose("comboBox", type);
  }
  // Plays what has been queued, so it comes after the steps and before the checks on the stored
  // data. Each call builds a new editor that starts from the database; edits that were not saved
  // do not carry over to the next call.
  int Run() {
    std::wstring standard = kGost5264, type, comment = kGost5264Comment;
    QDialogParTypeSvHov editor(nullptr, standard, type, comment);
    const int result = editor.exec();
    EXPECT_FALSE(dialogs().HasPendingScripts());
    return result;
  }
  // Questions are answered in the order in which they appear, so the calls may stand after the
  // main window's steps that raise them.
  void Answer(bool yes) {
    dialogs().Expect("QDialogQuestion");
    dialogs().Click(yes ? "linkButton_Ok" : "linkButton_Cancel");
  }
  // One "name|type" entry per column, in table order, so equality with an earlier copy covers
  // names, types and order.
  std::vector<std::string> Schema(const std::string& type) const {
    return Query(StandardDb(kGost5264), "SELECT name, type FROM pragma_table_info('" + type + "')");
  }
  // Reads the database itself and not the editor, so unsaved edits do not show. The rows come in
  // stored order, which is what the move and add commands change.
  std::vector<std::string> StoredColumn(const std::string& type, const std::string& column) const {
    return Query(StandardDb(kGost5264), "SELECT \"" + column + "\" FROM \"" + type + "\" ORDER BY rowid");
  }
};

TEST_F(VariableTableEditorTest, OpensOnTheFirstTypeWithItsVariablesAndRows) {
  dialogs().Expect("QDialogParTypeSvHov");
  // The click selects a cell of s, so that the parameter label describes this variable.
  dialogs().ClickCell("tableWidget", 0, kSMinColumn);
  dialogs().Call([this](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox")->count(), 51);
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox")->currentText(), "С1");
    EXPECT_EQ(window.findChild<QLabel*>("label_Standatr")->text(), "ГОСТ 5264-80 - Ручная дуговая сварка");
    EXPECT_TRUE(window.findChild<QLabel*>("label_Info")->text().endsWith("ГОСТ 5264-80::С1"));
    QStringList names;
    for (int i = 0; i < List(window)->count(); ++i) {
      names << List(window)->item(i)->text();
      // At opening nothing is hidden, so the column count below covers the full table.
      EXPECT_EQ(List(window)->item(i)->checkState(), Qt::Checked);
    }
    EXPECT_EQ(names, (QStringList{"iDopDet", "imeFrw", "s", "b", "R", "i", "e", "L1", "L2"}));
    EXPECT_TRUE(List(window)->font().bold());
    EXPECT_EQ(EditorTable(window)->columnCount(), 26);
    EXPECT_EQ(Headers(window).front(), "iDopDet");
    EXPECT_EQ(Headers(window).back(), "L2_def");
    EXPECT_EQ(EditorTable(window)->rowCount(), 2);
    // Stored points are shown as commas in the number columns.
    EXPECT_EQ(Column(window, kSMinColumn), (QStringList{"1,0", "2,0"}));
    EXPECT_EQ(Column(window, Headers(window).indexOf("b_p")), (QStringList{"0,5", "1,0"}));
    EXPECT_EQ(Column(window, Headers(window).indexOf("R_minf")), (QStringList{"s", "s"})) << "texts unchanged";
    EXPECT_EQ(Column(window, 2).first(), "От 1 до 2");
    const QString info = window.findChild<QLabel*>("label_Param")->text();
    // The numbers passed in agree with the nine variables and two rows checked above.
    EXPECT_TRUE(info.startsWith(FormatHostText(30649, 9, 9, 2)));
    EXPECT_TRUE(info.contains("s - Толщина детали")) << info.toStdString();
    EXPECT_TRUE(info.endsWith(QString::fromStdWString(T(30634))));
    // Nothing has been edited yet, so there is nothing to save.
    EXPECT_FALSE(ButtonEnabled(window, "saveButton"));
    EXPECT_FALSE(ButtonEnabled(window, "okButton"));
  });
  Run();
}

// The window and its 70 px columns keep their size: a title the table's side cuts (С8's "b_p"
// half in view) reads whole in its tooltip, and every other text of the window fits.
TEST_F(VariableTableEditorTest, AColumnTitleCutByTheTablesSideReadsInItsTooltip) {
  // Set before the snapshot is taken; the second name is also that of the report read at the end.
  dialogs().SetPictureFolder(root_, "variable-table");
  OpenOn(L"С8");
  dialogs().Tick("listWidget", -1, L"L1", false);
  dialogs().Tick("listWidget", -1, L"L2", false);
  dialogs().Call([](QWidget& window) {
    QTableWidget* table = EditorTable(window);
    // If b_p is column 7, it runs from 490 to 560 at 70 px per column while the table is 531 wide,
    // so its title is cut.
    const int bP = Headers(window).indexOf("b_p");
    ASSERT_GE(bP, 0);
    const int start = table->columnViewportPosition(bP);
    EXPECT_LT(start, table->viewport()->width());
    EXPECT_GT(start + table->columnWidth(bP), table->viewport()->width()) << "cut by the table's side";
    for (int column = 0; column < table->columnCount(); ++column)
      EXPECT_EQ(table->horizontalHeaderItem(column)->toolTip(), table->horizontalHeaderItem(column)->text());
  });
  dialogs().Snapshot("variable-table-c8");
  dialogs().Click("cancelButton");
  Run();
  const std::string report = FileBytes(root_ / "window-texts" / "variable-table.tsv");
  // The cut title must be in the report. Without this check an empty report would also pass the
  // loop below, which expects to find no text that counts as cut.
  EXPECT_NE(report.find("variable-table-c8.png\tQHeaderView  section " ), std::string::npos) << report;
  for (const std::string& cut : CutWindowTexts(report)) ADD_FAILURE() << cut;
}

TEST_F(VariableTableEditorTest, AHiddenVariableLeavesTheTableButIsStillSaved) {
  // Taken before the editor opens, for comparison after the save has rewritten the table.
  const auto before = Schema("С8");
  OpenOn(L"С8");
  dialogs().Call([](QWidget& window) { EXPECT_EQ(EditorTable(window)->rowCount(), 16); });
  dialogs().Tick("listWidget", -1, L"L1", false);
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Headers(window).indexOf("L1_str"), -1);
    // 2 single columns, 4 of s, 15 of five variables with three columns each and 4 of L2 make 25;
    // the four of L1 are gone.
    EXPECT_EQ(EditorTable(window)->columnCount(), static_cast<int>(2 + 4 + 3 * 5 + 4));
  });
  dialogs().ClickCell("tableWidget", 0, kSMinColumn);
  dialogs().Click("addButton");
  dialogs().Click("saveButton");
  Answer(true);  // С8 has cells not filled in
  Run();
  EXPECT_EQ(Schema("С8"), before);
  // The 16 rows and the added one all have an L1 value slot, so hiding the variable did not drop
  // its data from the save.
  EXPECT_EQ(StoredColumn("С8", "L1_min").size(), 17u);
  EXPECT_TRUE(Showed(30654));
}

// Each case runs from С8's 16 rows; its s_min column and the selected row afterwards.
TEST_F(VariableTableEditorTest, TheRowCommands) {
  struct Case {
    const char* what;
    std::function<void()> steps;
    std::vector<int> rows;  // the stored rows now shown, by their first s_min
    int selected;
  };
  // Builds the expected order from the row numbers 0 to 15. In a pair, -1 deletes the row at that
  // position, -2 swaps it with the next, and any other value is inserted there. {3, 2} gives 0, 1,
  // 2, 2, 3 and so on, a copy of row 2 below itself; {16, 15} appends a copy of the last row.
  const auto all = [](std::initializer_list<std::pair<int, int>> edits) {
    std::vector<int> rows;
    for (int i = 0; i < 16; ++i) rows.push_back(i);
    for (const auto& [at, value] : edits) {
      if (value == -1) rows.erase(rows.begin() + at);
      else if (value == -2) std::swap(rows[static_cast<size_t>(at)], rows[static_cast<size_t>(at) + 1]);
      else rows.insert(rows.begin() + at, value);
    }
    return rows;
  };
  // Calls the slot directly, so the command runs whatever state its button is in. That matters for
  // moving the first row up and the last row down.
  auto call = [this](void (QDialogParTypeSvHov::*slot)()) {
    dialogs().Call([slot](QWidget& window) { (Editor(window).*slot)(); });
  };
  // The expected rows are worked out here, but the steps are merely stored; they must not be
  // queued until the loop has opened the editor for their case.
  const std::vector<Case> cases = {
      {"add after the selected row", [this] { dialogs().ClickCell("tableWidget", 2, 0); dialogs().Click("addButton"); },
       all({{3, 2}}), 2},
      {"add without a selection copies the last row",
       [this] { dialogs().Call([](QWidget& window) { EditorTable(window)->clearSelection(); }); dialogs().Click("addButton"); },
       all({{16, 15}}), -1},
      {"delete selects the row above", [this] { dialogs().ClickCell("tableWidget", 2, 0); dialogs().Click("delButton"); },
       all({{2, -1}}), 1},
      {"delete of row 0 selects row 0", [this] { dialogs().ClickCell("tableWidget", 0, 0); dialogs().Click("delButton"); },
       all({{0, -1}}), 0},
      {"delete all", [this] { dialogs().Click("delAllButton"); }, {}, -1},
      {"up on the first row", [&] { dialogs().ClickCell("tableWidget", 0, 0); call(&QDialogParTypeSvHov::OnMoveUp); },
       all({}), 0},
      {"down on the last row", [&] { dialogs().ClickCell("tableWidget", 15, 0); call(&QDialogParTypeSvHov::OnMoveDown); },
       all({}), 15},
      {"down", [this] { dialogs().ClickCell("tableWidget", 1, 0); dialogs().Click("downButton"); }, all({{1, -2}}), 2},
      {"from the database after edits",
       [this] { dialogs().Click("delAllButton"); dialogs().Click("loadButton"); }, all({}), -1},
  };
  // Read once for all the cases, which holds because none of them saves. Points become commas to
  // match what the table shows.
  const QStringList stored = [this] {
    QStringList values;
    for (const std::string& value : StoredColumn("С8", "s_min")) values << QString::fromStdString(value).replace('.', ',');
    return values;
  }();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    OpenOn(L"С8");
    test.steps();
    dialogs().Call([&](QWidget& window) {
      QStringList expected;
      // The row numbers index the stored values, so a copied row must show the value of its
      // source.
      for (int row : test.rows) expected << stored[row];
      EXPECT_EQ(Column(window, kSMinColumn), expected);
      EXPECT_EQ(SelectedRow(window), test.selected);
      // Three cases leave the data as it was: the reload and the two moves that have nowhere to
      // go. The prefix "down on" keeps the move of the last row apart from the plain "down", which
      // is an edit.
      const bool edited = std::string(test.what) != "from the database after edits" &&
                          std::string(test.what).rfind("up on", 0) != 0 && std::string(test.what).rfind("down on", 0) != 0;
      EXPECT_EQ(ButtonEnabled(window, "saveButton"), edited);
      EXPECT_EQ(ButtonEnabled(window, "okButton"), edited);
      // Every variable keeps its own array of rows. A command that changed the length of one but
      // not of the others would shift values between rows when they are saved.
      for (auto& record : Editor(window).GetArrParam())
        EXPECT_EQ(record.pArrData->size(), static_cast<size_t>(EditorTable(window)->rowCount())) << record.qIme.toStdString();
    });
    Run();
  }
}

// Saving an empty table raises a question. The Save button gets the first answer, no, and the
// window stays open with 16 rows still stored; OK gets the second, yes, and the table is emptied.
TEST_F(VariableTableEditorTest, AnEmptyTableAsksAndIsWrittenEmptyOnlyWhenAccepted) {
  const auto before = Schema("С8");
  OpenOn(L"С8");
  dialogs().Click("delAllButton");
  dialogs().Click("saveButton");
  dialogs().Call([this](QWidget& window) {
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(StoredColumn("С8", "s_min").size(), 16u) << "refused: nothing written";
  });
  dialogs().Click("okButton");
  Answer(false);
  Answer(true);
  EXPECT_EQ(Run(), QDialog::Accepted);
  EXPECT_TRUE(StoredColumn("С8", "s_min").empty());
  // The columns have to survive, so that the type can still be opened and filled again.
  EXPECT_EQ(Schema("С8"), before);
  EXPECT_TRUE(Showed(30654));
}

// Puts a text that is no integer straight into the iDopDet record, past the column editor. The
// added row makes the data unsaved, and the save must then fail as a whole: the window keeps 17
// rows, the database its 16.
TEST_F(VariableTableEditorTest, ARefusedIntegerFailsTheSaveAndKeepsEverything) {
  OpenOn(L"С8");
  dialogs().Call([](QWidget& window) { (*Editor(window).GetArrParam()[0].pArrData)[3].qData[0] = "x1"; });
  dialogs().ClickCell("tableWidget", 0, 0);
  dialogs().Click("addButton");
  dialogs().Click("saveButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_TRUE(ButtonEnabled(window, "saveButton")) << "still unsaved";
    EXPECT_EQ(EditorTable(window)->rowCount(), 17);
    // The row was added below row 0, so the bad value has moved from index 3 to 4.
    EXPECT_EQ((*Editor(window).GetArrParam()[0].pArrData)[4].qData[0], "x1");
  });
  Answer(true);
  Run();
  EXPECT_TRUE(Showed(30657));
  // The success message must be absent, not merely joined by the failure message.
  EXPECT_FALSE(Showed(30654));
  EXPECT_EQ(StoredColumn("С8", "s_min").size(), 16u);
}

TEST_F(VariableTableEditorTest, AReadOnlyDatabaseDisablesEditingButCellsStillOpen) {
  // Root can write to a file without write permission, so the editor would not see it as
  // read-only.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  // Done before the editor opens, because the buttons are checked in their first state.
  fs::permissions(StandardDb(kGost5264), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  dialogs().Expect("QDialogParTypeSvHov");
  dialogs().Call([this](QWidget& window) {
    for (const char* name : {"servisButton", "loadButton", "addButton", "delAllButton", "saveButton", "okButton",
                             "delButton", "upButton", "downButton"})
      EXPECT_FALSE(ButtonEnabled(window, name)) << name;
    EXPECT_TRUE(window.findChild<QLabel*>("label_Info")->text().endsWith(QString::fromStdWString(T(30579))));
  });
  // Viewing a cell's values is still allowed; the column editor is opened and cancelled.
  dialogs().DoubleClickCell("tableWidget", 0, kSMinColumn);
  dialogs().Expect("QDialogParamPer");
  dialogs().Click("cancelButton");
  Run();
}

TEST_F(VariableTableEditorTest, TheTakeoverGivesCounterpartsTheirRowsAndTheOthersDefaults) {
  const auto otherS = Query(StandardDb(kGost14771), "SELECT s_min FROM \"С1\" ORDER BY rowid");
  // With no rows in the source, the comparisons below would hold for an empty table as well.
  ASSERT_FALSE(otherS.empty());
  dialogs().Expect("QDialogParTypeSvHov");
  dialogs().Click("servisButton");
  // Runs after the service dialog has closed, although it is queued before that dialog's steps,
  // because the service button waits for it.
  dialogs().Call([&](QWidget& window) {
    QDialogParTypeSvHov& editor = Editor(window);
    // Variables without a counterpart must have the new number of rows too, filled with their
    // defaults, or the table would be uneven.
    for (const stParamColumn& record : editor.GetArrParam())
      EXPECT_EQ(record.pArrData->size(), otherS.size()) << record.qIme.toStdString();
    QStringList s;
    for (const std::string& value : otherS) s << QString::fromStdString(value).replace('.', ',');
    EXPECT_EQ(Column(window, kSMinColumn), s);
    EXPECT_TRUE(ButtonEnabled(window, "saveButton"));
  });
  dialogs().Expect("QDialogServis");
  dialogs().Call([this](QWidget& window) {
    EXPECT_EQ(window.windowTitle().toStdWString(), T(30618));
    EXPECT_FALSE(window.findChild<QWidget*>("cb_removeParam")->isVisible());
  });
  dialogs().Choose("cb_standart", L"ГОСТ 14771-76   Дуговая сварка в защитном газе");
  dialogs().Choose("cb_type", L"С1");
  dialogs().Click("pb_ok");
  Run();
}

// Creates four files whose names differ little, to pin down which count as templates of С8.
// СС8.vfg is set aside, while С8__шов.vfg and the plain С8.vfg must stay.
TEST_F(VariableTableEditorTest, RemovingTheGraphicFilesSetsTheTypesTemplatesAside) {
  const fs::path section = Section(kGost5264);
  std::ofstream(section / "СС8.vfg") << "veltra-document 1\n";
  std::ofstream(section / "СС8.vfg.bak") << "older\n";
  std::ofstream(section / "С8__шов.vfg") << "veltra-document 1\n";
  std::ofstream(section / "С8.vfg") << "veltra-document 1\n";
  OpenOn(L"С8");
  dialogs().Click("servisButton");
  dialogs().Expect("QDialogServis");
  dialogs().Call([](QWidget& window) { EXPECT_FALSE(window.findChild<QWidget*>("cb_removeParam")->isVisible()); });
  dialogs().Click("rb_2");
  dialogs().Check("cb_removeTemplate", true);
  dialogs().Click("pb_ok");
  Run();
  EXPECT_FALSE(fs::exists(section / "СС8.vfg"));
  // The content is that of the template and not "older", so an existing backup is replaced.
  EXPECT_EQ(FileBytes(section / "СС8.vfg.bak"), "veltra-document 1\n");
  EXPECT_TRUE(fs::exists(section / "сС8.vfg.bak"));
  EXPECT_TRUE(fs::exists(section / "С8__шов.vfg"));
  EXPECT_TRUE(fs::exists(section / "С8.vfg"));
  EXPECT_TRUE(Showed(30584));
  EXPECT_TRUE(HasTable(kGost5264, "С8")) << "the table stays";
}

// Three clicks on the same button: with no variable chosen the general page opens, with a cell of
// s selected the page of s, and with a desktop that refuses files a message appears instead.
TEST_F(VariableTableEditorTest, TheHelpPageFollowsTheSelectedVariable) {
  dialogs().Expect("QDialogParTypeSvHov");
  dialogs().Click("infoButton");
  dialogs().ClickCell("tableWidget", 0, kSMinColumn);
  dialogs().Click("infoButton");
  // Queued as a step, since a direct call here would take effect before the first two clicks and
  // no page would open.
  dialogs().Call([this](QWidget&) { host().SetDesktopOpensFiles(false); });
  dialogs().Click("infoButton");
  Run();
  // At least two, so it does not matter whether the refused attempt is recorded as well.
  ASSERT_GE(host().UrlsOpened().size(), 2u);
  EXPECT_TRUE(host().UrlsOpened()[0].ends_with(L"InfoVar/FileParamPer_info.html"));
  EXPECT_TRUE(host().UrlsOpened()[1].ends_with(L"InfoVar/s_info.html"));
  EXPECT_TRUE(Showed(30281));
}

// The screen starts at 100, 50 to make sure that centring adds the screen's origin and does not
// assume zero.
TEST_F(VariableTableEditorTest, TheSizeToggleWidensToTheScreenAndBackCentred) {
  dialogs().SetScreen({100, 50, 1600, 900});
  dialogs().Expect("QDialogParTypeSvHov");
  dialogs().Click("sizeButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.width(), 1560);
    // The table grows by as much as the window: 1560 - 732 = 828, and 531 + 828 = 1359.
    EXPECT_EQ(EditorTable(window)->width(), 1560 + 531 - 732);
    EXPECT_EQ(window.findChild<QPushButton*>("sizeButton")->text(), "<<");
    // 40 px remain of the screen's 1600, half on either side, so the window starts at 120.
    EXPECT_EQ(window.x(), 100 + (1600 - 1560) / 2);
  });
  dialogs().Click("sizeButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.size(), QSize(732, 530));
    EXPECT_EQ(EditorTable(window)->width(), 531);
    EXPECT_EQ(window.findChild<QPushButton*>("sizeButton")->text(), ">>");
    // Back at 732 by 530 the window is centred anew: 100 + 434 = 534 across and 50 + 185 = 235
    // down.
    EXPECT_EQ(window.x(), 100 + (1600 - 732) / 2);
    EXPECT_EQ(window.y(), 50 + (900 - 530) / 2);
  });
  Run();
}

}  // namespace
}  // namespace seamline::test
