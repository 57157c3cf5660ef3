// The variable-description wizard of a joint type on the test's copy of ГОСТ 5264-80: the rows of
// a type, the row commands, the checks and the save, the row dialog, reading a template through
// the host, the service actions and the section of a new standard.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>

#include "QDialogServis.h"

#include "FileModes.h"
#include "QDialogOpisTypeSvHov.h"
#include "TemplateWizardFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Drives the wizard through scripted clicks and checks it from two sides: lambdas look at the open
// window, and the test body looks at what is left in the database, the folders and the host's
// messages. A test first queues its whole script and only then opens the wizard, so the queued
// lambdas run inside that later call and not where they are written. Steps belong to the dialog
// named by the last Expect, so the wizard's own steps come first and those of the dialogs it opens
// follow. The rows below are the expected content of type С8 both on screen and in the database,
// which is why the two helpers must give the same text form.
const std::vector<std::string> kC8Rows = {
    "s|Толщина детали|0|6|1",
    "b|Зазор между кромками|3|0|0",
    "c|Притупление кромки|3|0|0",
    "beta|Угол скоса кромки, градусы|3|0|0",
    "e|Ширина шва|3|0|0",
    "g|Высота усиления шва|3|0|0",
    "L1|Длина первой детали на изображении|0|0|1",
    "L2|Длина второй детали на изображении|0|0|1",
};

// The lookup goes by Qt object name and gives null when nothing matches, so the name must exist in
// the window passed in. The same holds for the names given to Enabled.
QTableWidget* Table(QWidget& window) { return window.findChild<QTableWidget*>("tableWidget"); }
bool Enabled(QWidget& window, const char* name) { return window.findChild<QWidget*>(name)->isEnabled(); }

// The table's rows as "name|comment|kind|relation|editable".
std::vector<std::string> Shown(QWidget& window) {
  std::vector<std::string> rows;
  QTableWidget* table = Table(window);
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    // Every cell must hold an item, even when its text is empty, because item() gives null for a
    // cell that was never filled.
    for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
    // The separator and the column order must match the stored form: the first row of С8 becomes
    // "s|Толщина детали|0|6|1", which can be compared directly with kC8Rows.
    rows.push_back(cells.join('|').toStdString());
  }
  return rows;
}

// A window plays the steps queued after its Expect; the dialogs a step opens take the scripts
// queued after the wizard's, in the order they open.
class VariableWizardTest : public TemplateWizardTest {
 protected:
  // Leaves the wizard's script open, so the steps a test queues next still go to the wizard.
  // Nothing happens until Run.
  void OpenOnC8() {
    dialogs().Expect("QDialogOpisTypeSvHov");
    dialogs().Choose("comboBox", L"С8");
  }
  // Starts the script of the question box and so ends the wizard's: queue it after the last wizard
  // step. Two questions in one run need two calls, in the order the wizard asks them.
  void ConfirmSave(bool confirm) {
    dialogs().Expect("QDialogQuestion");
    dialogs().Click(confirm ? "linkButton_Ok" : "linkButton_Cancel");
  }
  // Plays everything queued so far, starting from an empty type, which is why OpenOnC8 has to
  // choose С8 itself. The type handed back is dropped; tests that check it call RunWizard
  // directly.
  void Run() {
    std::wstring type;
    RunWizard(kGost5264, type);
  }
};

// Opens with С8 passed in by the caller instead of chosen in the list, so the window is seen
// before any step has touched it.
TEST_F(VariableWizardTest, OpensOnTheTypeWithItsRowsAndNoteAndNothingToSave) {
  dialogs().Expect("QDialogOpisTypeSvHov");
  dialogs().Call([this](QWidget& window) {
    EXPECT_EQ(window.windowTitle(), "МАСТЕР ОПИСАНИЯ ПЕРЕМЕННЫХ ТИПА СВАРНОГО СОЕДИНЕНИЯ");
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox")->currentText(), "С8");
    EXPECT_EQ(window.findChild<QLabel*>("label_Standatr")->text(), "ГОСТ 5264-80 - Ручная дуговая сварка");
    EXPECT_TRUE(window.findChild<QLabel*>("label_info")->text().endsWith("ГОСТ 5264-80::Peremen"));
    EXPECT_EQ(Shown(window), kC8Rows);
    EXPECT_EQ(window.findChild<QTextEdit*>("textEdit")->toPlainText().toStdString(),
              StoredNotes(kGost5264, L"С8").at(0));
    EXPECT_FALSE(Enabled(window, "saveButton"));
    EXPECT_FALSE(Enabled(window, "okButton"));
    EXPECT_TRUE(Enabled(window, "addButton"));
    EXPECT_FALSE(Enabled(window, "delButton")) << "no row selected";
  });
  dialogs().ClickCell("tableWidget", 0, 0);
  // The label joins a prefix, the variable's name, the signature of its kind and a closing text.
  // Row s has kind 0, which gives the str, mim, max, def form. As the first row it can move down
  // but not up.
  dialogs().Call([this](QWidget& window) {
    const QString comment = window.findChild<QLabel*>("commentLabel")->text();
    EXPECT_TRUE(comment.startsWith(QString::fromStdWString(T(30269)) + "s"));
    EXPECT_TRUE(comment.contains("double( str, mim, max, def )"));
    EXPECT_TRUE(comment.endsWith(QString::fromStdWString(T(30832))));
    EXPECT_TRUE(Enabled(window, "downButton"));
    EXPECT_FALSE(Enabled(window, "upButton"));
  });
  std::wstring type = L"С8";
  RunWizard(kGost5264, type);
  EXPECT_EQ(type, L"С8") << "Exit leaves the caller's type";
}

TEST_F(VariableWizardTest, ATypeTheStandardDoesNotListOpensOnTheFirstType) {
  dialogs().Expect("QDialogOpisTypeSvHov");
  dialogs().Call([](QWidget& window) {
    auto* types = window.findChild<QComboBox*>("comboBox");
    EXPECT_EQ(types->currentIndex(), 0);
    EXPECT_EQ(types->currentText(), "С1");
    EXPECT_GT(Table(window)->rowCount(), 0);
  });
  // This type is not in the standard's list. The window falls back to С1, yet the caller's string
  // must come back as it was, so the fallback must not leak out.
  std::wstring type = L"Х99";
  RunWizard(kGost5264, type);
  EXPECT_EQ(type, L"Х99");
}

// With row 1 selected, the copy lands right below it at index 2 and keeps everything but the name,
// which has to be unique. With no selection the new row goes to the end with the comment "?" and
// kind -1, meaning no kind chosen yet.
TEST_F(VariableWizardTest, AddCopiesTheSelectedRowOrAppendsANewOne) {
  OpenOnC8();
  dialogs().ClickCell("tableWidget", 1, 0);
  dialogs().Click("addButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Shown(window).at(2), "|Зазор между кромками|3|0|0");
    EXPECT_EQ(Table(window)->selectedItems().first()->row(), 1) << "the copied row stays selected";
    EXPECT_TRUE(Enabled(window, "saveButton"));
    // Clearing the selection is what switches the next click on addButton from copying to
    // appending.
    Table(window)->clearSelection();
  });
  dialogs().Click("addButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Shown(window).back(), "|?|-1|0|0");
    EXPECT_TRUE(Table(window)->selectedItems().isEmpty());
  });
  Run();
}

// Each case breaks C8's rows one way; the save shows the first failing check and writes nothing.
TEST_F(VariableWizardTest, SavingStopsAtTheFirstFailingCheck) {
  struct Case {
    const char* what;
    // Queues steps when called and performs none itself, so it has to run between OpenOnC8 and the
    // click on saveButton.
    std::function<void()> wizardSteps;
    const char* field;  // the field the row dialog changes, if it opens
    const wchar_t* text;
    int message;
  };
  // Each case must pass the checks that come before its own. In the last one the new row gets the
  // name x and already has the comment "?", so only the missing kind is left to fail. Row 4 is e,
  // and naming it b repeats row 1. The appended row has index 8 because С8 fills 0 to 7.
  const std::vector<Case> cases = {
      {"a copy without a name",
       [this] {
         dialogs().ClickCell("tableWidget", 1, 0);
         dialogs().Click("addButton");
       },
       nullptr, nullptr, 30607},
      {"a name repeated further down", [this] { dialogs().DoubleClickCell("tableWidget", 4, 0); }, "cbNamePer", L"b",
       30608},
      {"an empty comment", [this] { dialogs().DoubleClickCell("tableWidget", 4, 0); }, "cbCommentPer", L"", 30609},
      {"a named row without a kind",
       [this] {
         dialogs().Call([](QWidget& window) { Table(window)->clearSelection(); });
         dialogs().Click("addButton");
         dialogs().DoubleClickCell("tableWidget", 8, 0);
       },
       "cbNamePer", L"x", 30610},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Messages pile up in the host across the loop; without this the previous case's message would
    // trip the checks on the other three numbers below.
    host().ClearMessages();
    OpenOnC8();
    test.wizardSteps();
    dialogs().Click("saveButton");
    dialogs().Click("cancelButton");
    // The row dialog opens before the question about saving, so its script has to be queued first.
    if (test.field) {
      dialogs().Expect("QDialogOpisPer");
      dialogs().Call([&test](QWidget& window) {
        window.findChild<QComboBox*>(test.field)->setEditText(QString::fromWCharArray(test.text));
      });
      dialogs().Click("okButton");
    }
    // The question comes before the checks: it is answered with yes even though the save then
    // fails, and the test for pending scripts below proves that it was asked.
    ConfirmSave(true);
    Run();
    EXPECT_FALSE(dialogs().HasPendingScripts());
    EXPECT_TRUE(Showed(test.message));
    for (int other : {30607, 30608, 30609, 30610}) {
      if (other != test.message) {
        EXPECT_FALSE(Showed(other)) << other;
      }
    }
    // This is the message of a successful save, as the confirmed save in the next test shows.
    EXPECT_FALSE(Showed(30602));
    EXPECT_EQ(StoredRows(kGost5264, L"С8"), kC8Rows);
  }
}

TEST_F(VariableWizardTest, AConfirmedSaveRewritesTheTypeInOrderAndARefusedOneWritesNothing) {
  // Counted before the run, so that the rewrite of С8 can be shown to leave the rows of the other
  // types alone.
  const auto otherTypes = Query(StandardDb(kGost5264), "SELECT count(*) FROM Peremen WHERE tip <> 'С8'");
  OpenOnC8();
  dialogs().ClickCell("tableWidget", 4, 0);
  // Moves e from index 4 to 3, above beta; the swap in the expected rows further down mirrors this
  // one step.
  dialogs().Click("upButton");
  dialogs().Click("saveButton");
  // Runs after the first question was refused: the database is untouched and the edits still count
  // as unsaved. The note is changed here so that the second, confirmed save has to write both the
  // rows and the note.
  dialogs().Call([this](QWidget& window) {
    EXPECT_EQ(StoredRows(kGost5264, L"С8"), kC8Rows);
    EXPECT_TRUE(Enabled(window, "saveButton"));
    window.findChild<QTextEdit*>("textEdit")->setPlainText("Толщина деталей s от 3 до 60 мм.");
  });
  dialogs().Click("okButton");
  // The first answer belongs to saveButton, the second to okButton. Swapping them would save the
  // rows before the note is changed.
  ConfirmSave(false);
  ConfirmSave(true);
  // Starts empty and comes back as С8, because accepting the wizard hands over the type it shows,
  // while leaving by Exit does not.
  std::wstring type;
  EXPECT_EQ(RunWizard(kGost5264, type), QDialog::Accepted);
  EXPECT_EQ(type, L"С8");
  std::vector<std::string> expected = kC8Rows;
  std::swap(expected[3], expected[4]);
  EXPECT_EQ(StoredRows(kGost5264, L"С8"), expected);
  EXPECT_EQ(StoredNotes(kGost5264, L"С8"), std::vector<std::string>{"Толщина деталей s от 3 до 60 мм."});
  EXPECT_EQ(Query(StandardDb(kGost5264), "SELECT count(*) FROM Peremen WHERE tip <> 'С8'"), otherTypes);
  EXPECT_TRUE(Showed(30602));
}

// Both attempts to go to С2 ask about saving. Answering yes runs a save that fails on the unnamed
// row, so the list returns to С8 with all 9 rows, the 8 stored ones and the new one. Answering no
// drops the edits and lets the change through.
TEST_F(VariableWizardTest, ATypeChangeWithUnsavedEditsAsksAndAFailedSaveKeepsTheType) {
  OpenOnC8();
  dialogs().Call([](QWidget& window) { Table(window)->clearSelection(); });
  dialogs().Click("addButton");  // a row without a name: the save fails
  dialogs().Choose("comboBox", L"С2");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox")->currentText(), "С8");
    EXPECT_EQ(Table(window)->rowCount(), 9);
  });
  dialogs().Choose("comboBox", L"С2");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox")->currentText(), "С2");
    EXPECT_FALSE(Enabled(window, "saveButton")) << "refused: the edits went";
  });
  // Answers the first change of type; the refusal after it answers the second.
  ConfirmSave(true);
  ConfirmSave(false);
  Run();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_TRUE(Showed(30607));
  EXPECT_EQ(StoredRows(kGost5264, L"С8"), kC8Rows);
}

TEST_F(VariableWizardTest, TheRowDialogFollowsTheKind) {
  // Row beta (kind 3) made kind 6 and opened again, then a new row of no kind named.
  OpenOnC8();
  // Three row dialogs open in this test, and their scripts follow the wizard's in the same order:
  // change the kind and accept, look and cancel, name the new row.
  dialogs().DoubleClickCell("tableWidget", 3, 0);
  dialogs().Call([](QWidget& window) { EXPECT_EQ(Shown(window).at(3), "beta|Угол скоса кромки, градусы|6|0|0"); });
  dialogs().DoubleClickCell("tableWidget", 3, 0);
  dialogs().Call([](QWidget& window) { Table(window)->clearSelection(); });
  dialogs().Click("addButton");
  dialogs().DoubleClickCell("tableWidget", 8, 0);
  dialogs().Call([](QWidget& window) { EXPECT_EQ(Shown(window).at(8), "abcdefghijklmno|?|-1|0|0"); });
  dialogs().Expect("QDialogOpisPer");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.windowTitle(), "ОПИСАНИЕ ПЕРЕМЕННОЙ");
    EXPECT_EQ(window.findChild<QComboBox*>("cbTypePer")->currentText(), "double( nom, dop+, dop- )");
    EXPECT_FALSE(window.findChild<QComboBox*>("cbIsEditPer")->isEnabled());
  });
  // The position in this list is not the stored kind: the entry at 4 is stored as kind 6, as the
  // table's row shows after the dialog closes. Position 0 is the one here that lets the editable
  // flag be changed.
  dialogs().ChooseRow("cbTypePer", 0);
  dialogs().Call([](QWidget& window) { EXPECT_TRUE(window.findChild<QComboBox*>("cbIsEditPer")->isEnabled()); });
  dialogs().ChooseRow("cbTypePer", 4);
  // Going to a kind without the flag must also put it back to 0, not just disable the box, or the
  // row would keep a value its kind does not offer.
  dialogs().Call([](QWidget& window) {
    EXPECT_FALSE(window.findChild<QComboBox*>("cbIsEditPer")->isEnabled());
    EXPECT_EQ(window.findChild<QComboBox*>("cbIsEditPer")->currentIndex(), 0);
  });
  dialogs().Click("okButton");
  dialogs().Expect("QDialogOpisPer");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("cbTypePer")->currentText(), "double( strf, tip )");
    EXPECT_FALSE(window.findChild<QComboBox*>("cbIsEditPer")->isEnabled());
  });
  dialogs().Click("cancelButton");
  dialogs().Expect("QDialogOpisPer");
  // The new row's kind of -1 appears as no entry chosen, and it is still -1 after the dialog is
  // accepted, so naming a row does not pick a kind for it.
  dialogs().Call([](QWidget& window) { EXPECT_EQ(window.findChild<QComboBox*>("cbTypePer")->currentIndex(), -1); });
  // The leading 1 is dropped, then 17 letters from a to q follow, of which the first 15, a to o,
  // are kept.
  dialogs().Type("cbNamePer", L"1abcdefghijklmnopq");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("cbNamePer")->currentText(), "abcdefghijklmno")
        << "no leading digit, at most 15 characters";
  });
  dialogs().Click("okButton");
  Run();
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

TEST_F(VariableWizardTest, ReadingTakesTheTableOrATemplateOfTheKindLetter) {
  // Two files that the template list must leave out: one starts with the right letter but lies in
  // a subfolder, the other lies in the section but starts with another letter. Each stream is a
  // temporary, so its file is closed before the wizard opens.
  fs::create_directories(Section(kGost5264) / "Sub");
  std::ofstream(Section(kGost5264) / "Sub" / "ССубпапка.vfg") << "veltra-document 1\n";
  std::ofstream(Section(kGost5264) / "Пусто.vfg") << "veltra-document 1\n";
  OpenOnC8();
  dialogs().Call([](QWidget& window) { Table(window)->clearSelection(); });
  dialogs().Click("addButton");
  dialogs().Click("loadButton");
  // Reading the table puts back the stored rows, drops the unnamed one and leaves nothing to save.
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Shown(window), kC8Rows);
    EXPECT_FALSE(Enabled(window, "saveButton"));
  });
  dialogs().Click("loadButton");
  // A template yields 16 rows in place of the 8, each end of the list with kind -1 and relation 0.
  // The names are there, but the kinds still have to be chosen.
  dialogs().Call([](QWidget& window) {
    const auto rows = Shown(window);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows.front(), "s|Толщина детали|-1|0|0");
    EXPECT_EQ(rows.back(), "vL2|?|-1|0|0");
    EXPECT_FALSE(Enabled(window, "saveButton"));
  });
  dialogs().Expect("QDialogLoadOpisPer");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QLabel*>("stdLabel")->text(), "ГОСТ 5264-80::Peremen::С8");
    auto* files = window.findChild<QComboBox*>("fileCBox");
    // The file list is disabled when the dialog opens, with the table as the source; the second
    // script picks radioButton_2 before it chooses a file.
    EXPECT_FALSE(files->isEnabled());
    // The shipped name starts with a small с and the type with a capital С, so the match on the
    // letter has to ignore case.
    EXPECT_NE(files->findText("сС8.vfg"), -1);
    for (int i = 0; i < files->count(); ++i) {
      EXPECT_TRUE(files->itemText(i).startsWith("С", Qt::CaseInsensitive)) << files->itemText(i).toStdString();
      EXPECT_NE(files->itemText(i), "ССубпапка.vfg");
    }
  });
  dialogs().Click("okButton");  // the table
  dialogs().Expect("QDialogLoadOpisPer");
  dialogs().Click("radioButton_2");
  dialogs().Choose("fileCBox", L"сС8.vfg");
  dialogs().Click("okButton");
  Run();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_EQ(OpenDocuments(), 0) << "the template is closed again";
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(VariableWizardTest, ATemplateWithoutVariablesOrOneThatCannotBeOpenedChangesNothing) {
  {  // the shipped template of С8 without its variables
    // Copies the shipped template line by line without its variables, so it still opens and fails
    // only for having none. The inner block closes both streams before the wizard reads the copy.
    std::ifstream shipped(Section(kGost5264) / "сС8.vfg");
    std::ofstream bare(Section(kGost5264) / "СБез.vfg");
    for (std::string line; std::getline(shipped, line);)
      if (line.find("  variable ") != 0) bare << line << "\n";
  }
  std::ofstream(Section(kGost5264) / "ССломан.vfg") << "не документ\n";
  // The file that opens but has no variables gives 30614, the one that is no document gives 30613.
  // In both cases the table keeps its rows and no document stays open.
  for (const auto& [file, message] : {std::pair{L"СБез.vfg", 30614}, std::pair{L"ССломан.vfg", 30613}}) {
    host().ClearMessages();
    OpenOnC8();
    dialogs().Click("loadButton");
    dialogs().Call([](QWidget& window) { EXPECT_EQ(Shown(window), kC8Rows); });
    dialogs().Expect("QDialogLoadOpisPer");
    dialogs().Click("radioButton_2");
    dialogs().Choose("fileCBox", file);
    dialogs().Click("okButton");
    Run();
    EXPECT_TRUE(Showed(message)) << message;
    EXPECT_EQ(OpenDocuments(), 0);
  }
}

// The service dialog's command value by choice and ticks, in both modes, as one table.
TEST_F(VariableWizardTest, TheServiceDialogHandsBackItsCommand) {
  struct Case {
    bool description;
    bool deleteChoice, param, templates;
    int command;
  };
  // The command is a sum of bits: 1 for deleting, 2 for the parameter table, 4 for the templates,
  // so all three give 7. Outside the description mode the bit 2 is never added, even with its box
  // ticked: the last two cases give 1 and 5.
  const Case cases[] = {{true, false, false, false, 0}, {true, true, false, false, 1}, {true, true, true, false, 3},
                        {true, true, false, true, 5},   {true, true, true, true, 7},    {false, true, true, false, 1},
                        {false, true, true, true, 5}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.description << test.deleteChoice << test.param << test.templates);
    QString standard = "ГОСТ 5264-80", tip = "С8";
    // The incoming value picks the mode, 1 for the description and 0 for the other, and the same
    // variable then carries the result. The first case starts at 1 and must end at 0, so the
    // dialog has to overwrite it when copying is chosen.
    int command = test.description ? 1 : 0;
    dialogs().Expect("QDialogServis");
    dialogs().Call([&](QWidget& window) {
      EXPECT_EQ(window.windowTitle().toStdWString(), T(test.description ? 30615 : 30618));
      // isHidden reports the box's own state, whereas isVisible would also depend on the windows
      // around it.
      EXPECT_EQ(window.findChild<QCheckBox*>("cb_removeParam")->isHidden(), !test.description);
      EXPECT_EQ(window.findChild<QLabel*>("label_4")->text(), "ГОСТ 5264-80-С8");
      EXPECT_EQ(window.findChild<QComboBox*>("cb_type")->currentText(), "С8");
      EXPECT_EQ(window.findChild<QComboBox*>("cb_standart")->count(), 3);  // the standards with a section
    });
    if (test.deleteChoice) dialogs().Click("rb_2");
    if (test.param) dialogs().Check("cb_removeParam", true);
    if (test.templates) dialogs().Check("cb_removeTemplate", true);
    dialogs().Click("pb_ok");
    QDialogServis dialog(nullptr, standard, tip, command, true);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(command, test.command);
  }
}

// The last constructor argument is the permission. Without it both choices and the confirm button
// are off, the help page still opens, and cancelling leaves the command at 0.
TEST_F(VariableWizardTest, TheServiceDialogWithoutPermissionOnlyCancelsAndHelps) {
  QString standard = "ГОСТ 5264-80", tip = "С8";
  int command = 0;
  dialogs().Expect("QDialogServis");
  dialogs().Call([](QWidget& window) {
    for (const char* name : {"rb_1", "rb_2", "pb_ok"}) EXPECT_FALSE(Enabled(window, name)) << name;
    for (const char* name : {"pb_cancel", "pb_help", "pb_detail"}) EXPECT_TRUE(Enabled(window, name)) << name;
  });
  dialogs().Click("pb_detail");
  dialogs().Click("pb_cancel");
  QDialogServis dialog(nullptr, standard, tip, command, false);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(command, 0);
  // Stops the test here if no page was opened, because back() on an empty list is undefined.
  ASSERT_FALSE(host().UrlsOpened().empty());
  EXPECT_TRUE(host().UrlsOpened().back().ends_with(L"InfoVar/FileParamPer_info.html"));
}

TEST_F(VariableWizardTest, CopyTakesTheChosenStandardsTypeAndStoresItUnderTheCurrentType) {
  // Read in rowid order so the rows line up with the table's order, and checked for being
  // non-empty, since two empty lists would also compare equal.
  const std::vector<std::string> c2Of14771 =
      Query(StandardDb(kGost14771), "SELECT ime, comm, type, relation, edit FROM Peremen WHERE tip = 'С2' ORDER BY rowid");
  ASSERT_FALSE(c2Of14771.empty());
  OpenOnC8();
  dialogs().Click("servisButton");
  // The copy replaces the rows on screen but not the chosen type, and it counts as an unsaved
  // edit: С8 in the database changes only with the confirmed save that follows.
  dialogs().Call([&](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("comboBox")->currentText(), "С8");
    EXPECT_EQ(Shown(window), c2Of14771);
    EXPECT_TRUE(Enabled(window, "saveButton"));
  });
  dialogs().Click("saveButton");
  dialogs().Expect("QDialogServis");
  // Neither radio button is clicked, so the dialog's default choice, copying, applies; the
  // standard is set before the type.
  dialogs().ChooseRow("cb_standart", 1);
  dialogs().Choose("cb_type", L"С2");
  dialogs().Click("pb_ok");
  ConfirmSave(true);
  Run();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_EQ(StoredRows(kGost5264, L"С8"), c2Of14771);
}

TEST_F(VariableWizardTest, DeleteRemovesTheStoredRowsAtOnceAndByBitsTheTableAndTemplates) {
  const fs::path picture = Section(kGost5264) / "сС8.vfg";
  const fs::path seam = Section(kGost5264) / "сС8__шов.vfg";
  // Shares the beginning сС8 with the files to be removed but belongs to type С81. A plain prefix
  // match would take it along, while сС8__шов.vfg does have to go.
  const fs::path other = Section(kGost5264) / "сС81.vfg";
  std::ofstream(other) << "veltra-document 1\n";
  ASSERT_TRUE(fs::exists(picture));
  ASSERT_TRUE(HasTable(kGost5264, "С8"));
  OpenOnC8();
  dialogs().Click("servisButton");
  // The stored rows and the note are gone without any save, yet the table still shows the rows and
  // saving is enabled, so they can be written back.
  dialogs().Call([this](QWidget& window) {
    EXPECT_TRUE(StoredRows(kGost5264, L"С8").empty()) << "removed at once";
    EXPECT_TRUE(StoredNotes(kGost5264, L"С8").empty());
    EXPECT_EQ(Shown(window), kC8Rows) << "the table keeps them";
    EXPECT_TRUE(Enabled(window, "saveButton"));
  });
  dialogs().Expect("QDialogServis");
  dialogs().Click("rb_2");
  dialogs().Check("cb_removeParam", true);
  dialogs().Check("cb_removeTemplate", true);
  dialogs().Click("pb_ok");
  Run();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_FALSE(HasTable(kGost5264, "С8"));
  // Removing a template means renaming it with .bak added, so both the picture and the seam file
  // can still be recovered.
  EXPECT_FALSE(fs::exists(picture));
  EXPECT_TRUE(fs::exists(picture.string() + ".bak"));
  EXPECT_TRUE(fs::exists(seam.string() + ".bak"));
  EXPECT_TRUE(fs::exists(other)) << "another type's template stays";
  ASSERT_FALSE(host().Messages().empty());
  const std::wstring report = host().Messages().back().text;
  // The report has one line for each thing removed, and all three were ticked here.
  EXPECT_EQ(report, T(30584) + L"\n" + T(30158) + L"\n" + T(30611));
  EXPECT_EQ(host().Messages().back().type, vtapi::vtMessageInformation);
}

// A deletion the database refuses: its warning and the wizard's own are shown, never the report of
// a deletion; the rows, the parameter table and the templates all stay, and nothing is to save.
TEST_F(VariableWizardTest, ADeletionTheDatabaseRefusesKeepsTheRowsAndSaysSo) {
  sqlite3* db = nullptr;
  // The trigger is stored in the database file, so it also acts on the connection the wizard opens
  // later. It aborts each DELETE on Peremen with its own text, which the test looks for in the
  // warning. This handle is closed before the wizard starts.
  ASSERT_EQ(sqlite3_open(StandardDb(kGost5264).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER keep_rows BEFORE DELETE ON Peremen "
                         "BEGIN SELECT RAISE(ABORT, 'строки защищены'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const fs::path picture = Section(kGost5264) / "сС8.vfg";
  OpenOnC8();
  dialogs().Click("servisButton");
  dialogs().Call([this](QWidget& window) {
    EXPECT_EQ(StoredRows(kGost5264, L"С8").size(), kC8Rows.size()) << "the rows stay stored";
    EXPECT_EQ(Shown(window), kC8Rows);
    EXPECT_FALSE(Enabled(window, "saveButton")) << "nothing was taken away that a save would write back";
  });
  // Asks for the parameter table and the templates as well, so the checks below prove that the
  // refused first step also stops the other two.
  dialogs().Expect("QDialogServis");
  dialogs().Click("rb_2");
  dialogs().Check("cb_removeParam", true);
  dialogs().Check("cb_removeTemplate", true);
  dialogs().Click("pb_ok");
  Run();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_TRUE(HasTable(kGost5264, "С8"));
  EXPECT_TRUE(fs::exists(picture));
  const std::vector<std::wstring> texts = MessageTexts();
  // Guards the index below: with fewer than two texts, size() - 2 would wrap round to a huge
  // unsigned value.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_NE(texts[texts.size() - 2].find(L"строки защищены"), std::wstring::npos) << "the database's warning";
  EXPECT_EQ(texts.back(), T(38661));
  EXPECT_FALSE(Showed(30611));
  EXPECT_EQ(host().Messages().back().type, vtapi::vtMessageWarning);
}

// The section's two tables are made together: a write that fails half-way leaves no database
// file and the standard listed; once the disk takes the file again, the same button makes both.
TEST_F(VariableWizardTest, ASectionThatCannotBeWrittenLeavesNoDatabaseAndCanBeMadeAgain) {
  const std::wstring electroslag = L"ГОСТ 15164-78";  // a standard that ships no section
  // Shared by two lambdas that run inside Run, hence a local of the test declared ahead of them
  // and captured by reference.
  std::unique_ptr<FileSizeLimit> limit;
  const fs::path file = StandardDb(electroslag);
  ASSERT_FALSE(fs::exists(file));
  OpenOnC8();
  dialogs().Check("newGBox", true);
  // Clears the switch to the new section, so the wizard stays open after the section is made and
  // its list can be looked at.
  dialogs().Check("checkBox", false);
  dialogs().Call([](QWidget& window) {
    auto* list = window.findChild<QComboBox*>("stCBox");
    list->setCurrentIndex(list->findText("ГОСТ 15164-78", Qt::MatchStartsWith));
  });
  // A file of one table fits, one of both tables does not.
  dialogs().Call([&limit](QWidget&) { limit = std::make_unique<FileSizeLimit>(8192); });
  dialogs().Click("createButton");
  dialogs().Call([&limit, this, file](QWidget& window) {
    // Lifted first, so that the second click on createButton can write the file.
    limit.reset();
    EXPECT_FALSE(fs::exists(file)) << "no half-made database";
    EXPECT_TRUE(Showed(32270));
    EXPECT_FALSE(Showed(32269));
    auto* list = window.findChild<QComboBox*>("stCBox");
    EXPECT_TRUE(list->currentText().startsWith("ГОСТ 15164-78")) << "the standard stays to be made";
  });
  dialogs().Click("createButton");
  // Once made, the standard leaves the list of those that can still get a section.
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("stCBox")->findText("ГОСТ 15164-78", Qt::MatchStartsWith), -1);
  });
  dialogs().Reject();
  Run();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_TRUE(Showed(32269));
  EXPECT_TRUE(HasTable(electroslag, "Peremen"));
  EXPECT_TRUE(HasTable(electroslag, "Info"));
}

TEST_F(VariableWizardTest, ASectionWithTheSwitchClearedKeepsTheWizardAndAFolderThatCannotBeMadeKeepsTheEntry) {
  // A plain file under the folder's name makes creating the folder fail for this standard only;
  // the second one in the test has its way free.
  std::ofstream(Section(L"ГОСТ 11534-75")) << "a file where the folder would be\n";
  OpenOnC8();
  dialogs().Check("newGBox", true);
  dialogs().Call([](QWidget& window) {
    auto* list = window.findChild<QComboBox*>("stCBox");
    const int blocked = list->findText("ГОСТ 11534-75", Qt::MatchStartsWith);
    // Inside a lambda a failed ASSERT leaves only the lambda; it keeps setCurrentIndex from being
    // called with -1, which would clear the choice.
    ASSERT_NE(blocked, -1);
    list->setCurrentIndex(blocked);
  });
  dialogs().Click("createButton");
  dialogs().Call([](QWidget& window) {
    EXPECT_NE(window.findChild<QComboBox*>("stCBox")->findText("ГОСТ 11534-75", Qt::MatchStartsWith), -1);
    auto* list = window.findChild<QComboBox*>("stCBox");
    list->setCurrentIndex(list->findText("ГОСТ 23518-79", Qt::MatchStartsWith));
  });
  dialogs().Check("checkBox", false);
  dialogs().Click("createButton");
  // Success takes the entry out of the list and closes the group for a new section, while the
  // wizard itself stays open because the switch was cleared.
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(window.findChild<QComboBox*>("stCBox")->findText("ГОСТ 23518-79", Qt::MatchStartsWith), -1);
    EXPECT_FALSE(window.findChild<QGroupBox*>("newGBox")->isChecked());
    EXPECT_TRUE(window.isVisible());
  });
  std::wstring type;
  // Built here instead of through Run because the object is needed after exec: with the switch
  // cleared, IsCreateRazdel must say no and leave the standard passed to it unchanged, although a
  // section was made.
  QDialogOpisTypeSvHov wizard(nullptr, kGost5264, type, kGost5264Comment);
  wizard.exec();
  std::wstring standard = kGost5264;
  EXPECT_FALSE(wizard.IsCreateRazdel(standard));
  EXPECT_EQ(standard, kGost5264);
  EXPECT_TRUE(Showed(32270));
  EXPECT_TRUE(Showed(32269));
  EXPECT_TRUE(HasTable(L"ГОСТ 23518-79", "Info"));
}

// The page follows the selected row: with none selected the general page opens, and with row s the
// page carries the variable's name, s_info.html. The exact count of two shows that each click
// opens one page.
TEST_F(VariableWizardTest, TheInformationButtonOpensTheVariablesPageOrTheGeneralOne) {
  OpenOnC8();
  dialogs().Click("infoButton");
  dialogs().ClickCell("tableWidget", 0, 0);
  dialogs().Click("infoButton");
  Run();
  ASSERT_EQ(host().UrlsOpened().size(), 2u);
  EXPECT_TRUE(host().UrlsOpened()[0].ends_with(L"InfoVar/FileOpisPer_info.html"));
  EXPECT_TRUE(host().UrlsOpened()[1].ends_with(L"InfoVar/s_info.html"));
}

}  // namespace
}  // namespace seamline::test
