// The variable column editor on a fixture type of the test's copy of ГОСТ 5264-80, opened by a
// double click on a cell of the joint-type variable table editor: the fields of each variable
// type, the row span of the check boxes, the presets and what OK writes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "HostTextFormat.h"
#include "QDialogParTypeSvHov.h"
#include "SqlScript.h"
#include "TemplateWizardFixture.h"

namespace seamline::test {
namespace {

// Columns of the fixture type С8: idMater, iDopDet, imeFrw, s (4), b (3), beta (2), L1 (4).
constexpr int kDopDet = 1, kSMin = 4, kBNom = 7, kBevel = 11, kL1Min = 13, kMaterial = 0;

// Replaces the shipped С8 by 12 predictable rows. Row 0 has thickness 2 to 3 with default 2 and
// additional part 0; row 5 has 7 to 8 with default 7 and additional part 1. The variable
// descriptions in Peremen and the columns of the table must be changed together, as the tests read
// the data through both. The table itself has no idMater column; that one is shown because SetUp
// turns on the standard's material flag.
std::string FixtureType() {
  std::string sql =
      "DELETE FROM Peremen WHERE tip = 'С8';"
      "INSERT INTO Peremen VALUES ('С8', 's', 'Толщина детали', 0, 6, 1), ('С8', 'b', 'Зазор', 3, 0, 0),"
      " ('С8', 'beta', 'Скос кромки', 6, 0, 0), ('С8', 'L1', 'Длина первой детали', 0, 0, 1);"
      "DROP TABLE \"С8\";"
      "CREATE TABLE \"С8\" (iDopDet INTEGER, imeFrw TEXT, s_str TEXT, s_min REAL, s_max REAL, s_def REAL,"
      " b_nom REAL, b_p REAL, b_m REAL, beta_strf TEXT, beta_tip INTEGER,"
      " L1_str TEXT, L1_min REAL, L1_max REAL, L1_def REAL);";
  for (int row = 0; row < 12; ++row) {
    // One row differs from the other 11, so a list without repeats has exactly two entries.
    const char* nominal = row == 2 ? "3.5" : "2.0";
    sql += "INSERT INTO \"С8\" VALUES (" + std::to_string(row % 2) + ", 'С8_" + std::to_string(row) + "', 'от " +
           std::to_string(row + 2) + "', " + std::to_string(row + 2) + ", " + std::to_string(row + 3) + ", " +
           std::to_string(row + 2) + ", " + nominal + ", 0.5, -0.5, '45', 31, 'L', 30, 100, 50);";
  }
  return sql;
}

// Replaces every point in the text, not just decimal ones: "1.5" becomes "1,5". The host's
// formatted texts are compared with fields that show a comma.
std::wstring WithCommas(std::wstring text) {
  std::replace(text.begin(), text.end(), L'.', L',');
  return text;
}

// Fields are numbered from 1 while the stored values count from 0, so field 2 of a range is
// qData[1], its lower limit.
QComboBox* Field(QWidget& window, int k) {
  return window.findChild<QComboBox*>(QString("comboBoxPar%1").arg(k));
}
QStringList Entries(QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

class VariableColumnEditorTest : public TemplateWizardTest {
 protected:
  // The base SetUp has to run first, because it sets the data root from which both database paths
  // are built. Both scripts must finish before an editor is opened and reads the tables.
  void SetUp() override {
    TemplateWizardTest::SetUp();
    ExecuteSql(StandardDb(kGost5264), FixtureType());
    ExecuteSql(DataRoot() / "SysWeld" / "StandartWork.db",
               "UPDATE Standart SET material = 1 WHERE name LIKE 'ГОСТ 5264-80%';");
  }
  // Opens the table editor on С8, double-clicks the cell, plays the column editor's steps and
  // hands the table editor's records to the check.
  void EditCell(int row, int column, const std::function<void(QWidget&)>& editor,
                const std::function<void(QDialogParTypeSvHov&)>& after) {
    dialogs().Expect("QDialogParTypeSvHov");
    dialogs().Choose("comboBox", L"С8");
    dialogs().DoubleClickCell("tableWidget", row, column);
    // Queued ahead of the column editor's steps but played after them: the double click does not
    // return until that editor closes, so the check sees the records with the edit already in
    // them.
    dialogs().Call([after](QWidget& window) { after(static_cast<QDialogParTypeSvHov&>(window)); });
    dialogs().Expect("QDialogParamPer");
    dialogs().Call(editor);
    std::wstring standard = kGost5264, type, comment = kGost5264Comment;
    QDialogParTypeSvHov table(nullptr, standard, type, comment);
    table.exec();
    // Steps left over would mean that one of the two windows never opened and its checks never
    // ran.
    EXPECT_FALSE(dialogs().HasPendingScripts());
  }
  // Throws when no variable has the name, because a returned reference cannot express "not found".
  static const stParamColumn& Record(QDialogParTypeSvHov& table, const char* name) {
    for (const stParamColumn& record : table.GetArrParam())
      if (record.qIme == name) return record;
    throw std::runtime_error(name);
  }
  // One part of a variable down the rows. For b, 0 is the nominal and 1 the upper deviation; for a
  // range, 0 is the text, followed by minimum, maximum and default.
  static QStringList Values(QDialogParTypeSvHov& table, const char* name, int k) {
    QStringList values;
    for (const stDataColumn& row : *Record(table, name).pArrData) values << row.qData[k];
    return values;
  }
  static void Ok(QWidget& window) { window.findChild<QPushButton*>("okButton")->click(); }
};

// Opened on row 2, the one with 3.5. The comma typed in 1,25 is stored as a point, and rows 1 and
// 3 keep their "2.0", which shows that untouched values are not reformatted to two decimals.
TEST_F(VariableColumnEditorTest, ANominalListsEachValueOnceAndStoresTwoDecimals) {
  EditCell(2, kBNom,
           [](QWidget& window) {
             EXPECT_EQ(window.windowTitle(), "ПАРАМЕТРЫ ПЕРЕМЕННОЙ - b");
             EXPECT_EQ(Entries(Field(window, 1)), (QStringList{"2,0", "3,5"}));
             EXPECT_EQ(Field(window, 1)->currentText(), "3,5");
             // A nominal with two deviations has three parts, so the fourth field has no use here.
             EXPECT_FALSE(Field(window, 4)->isVisible());
             Field(window, 1)->setEditText("1,25");
             Ok(window);
           },
           [](QDialogParTypeSvHov& table) {
             EXPECT_EQ(Values(table, "b", 0).mid(1, 3), (QStringList{"2.0", "1.25", "2.0"}));
             EXPECT_EQ(table.GetTableWidget()->item(2, kBNom)->text(), "1.25") << "the stored form until rebuilt";
           });
}

TEST_F(VariableColumnEditorTest, ARangeKeepsTheDefaultBetweenItsLimits) {
  EditCell(0, kL1Min,
           [](QWidget& window) {
             Field(window, 2)->setEditText("10");
             Field(window, 3)->setEditText("20");
             // 25 lies above the maximum of 20, so the stored default is pulled back to 20.00
             // instead of the entry being refused.
             Field(window, 4)->setEditText("25");
             Ok(window);
           },
           [](QDialogParTypeSvHov& table) {
             const stDataColumn& row = (*Record(table, "L1").pArrData)[0];
             EXPECT_EQ(row.qData[1], "10.00");
             EXPECT_EQ(row.qData[2], "20.00");
             EXPECT_EQ(row.qData[3], "20.00");
             // Row 1 still has the 50.0 of the fixture, in its original form.
             EXPECT_EQ((*Record(table, "L1").pArrData)[1].qData[3], "50.0") << "only the row";
           });
}

// Row 5 starts with additional part 1, hence index 1. The box is ticked through the radio button
// and locked, so choosing 3 from a row in the middle changes the rows above it too, all 12 of
// them.
TEST_F(VariableColumnEditorTest, TheAdditionalPartGoesIntoEveryRow) {
  EditCell(5, kDopDet,
           [](QWidget& window) {
             EXPECT_TRUE(window.findChild<QRadioButton*>("radioButtonNext")->isChecked());
             EXPECT_FALSE(window.findChild<QCheckBox*>("checkBoxPar1")->isEnabled());
             EXPECT_EQ(Field(window, 1)->currentIndex(), 1);
             Field(window, 1)->setCurrentIndex(3);
             Ok(window);
           },
           [](QDialogParTypeSvHov& table) {
             EXPECT_EQ(Values(table, "iDopDet", 0), QStringList(QVector<QString>(12, "3").toList()));
           });
}

// The two kinds share one stored number: 31 shows as 1 in the first list and 3 in the second.
// Setting the first to 3 would make both equal, so the second falls back to 0 and the value stored
// is "3".
TEST_F(VariableColumnEditorTest, TheBevelKindsKeepTheSecondApartFromTheFirst) {
  EditCell(0, kBevel,
           [](QWidget& window) {
             EXPECT_EQ(Field(window, 2)->currentIndex(), 1);
             EXPECT_EQ(Field(window, 3)->currentIndex(), 3);
             EXPECT_TRUE(window.findChild<QLabel*>("labelPix")->isVisible());
             EXPECT_FALSE(window.findChild<QCheckBox*>("checkBoxPar3")->isVisible());
             Field(window, 2)->setCurrentIndex(3);
             EXPECT_EQ(Field(window, 3)->currentIndex(), 0);
             // Checked before OK, since the second list has to change at once and not just when
             // the value is stored.
             Ok(window);
           },
           [](QDialogParTypeSvHov& table) { EXPECT_EQ(Values(table, "beta", 1).first(), "3"); });
}

// The radio button ticks boxes 1 to 3 and leaves the hidden box 4 alone. Clicking box 3 unticks it
// and clears both radio buttons, but box 2 stays ticked, so the 1,5 entered from row 0 is stored
// as 1.50 in all 12 rows.
TEST_F(VariableColumnEditorTest, TheRadiosTickTheShownBoxesAndABoxClearsThem) {
  EditCell(0, kBNom,
           [](QWidget& window) {
             window.findChild<QRadioButton*>("radioButtonNext")->click();
             for (int k = 1; k <= 3; ++k)
               EXPECT_TRUE(window.findChild<QCheckBox*>(QString("checkBoxPar%1").arg(k))->isChecked()) << k;
             EXPECT_FALSE(window.findChild<QCheckBox*>("checkBoxPar4")->isChecked());
             window.findChild<QCheckBox*>("checkBoxPar3")->click();
             EXPECT_FALSE(window.findChild<QRadioButton*>("radioButtonNext")->isChecked());
             EXPECT_FALSE(window.findChild<QRadioButton*>("radioButtonTo")->isChecked());
             Field(window, 2)->setEditText("1,5");
             Ok(window);
           },
           [](QDialogParTypeSvHov& table) {
             EXPECT_EQ(Values(table, "b", 1), QStringList(QVector<QString>(12, "1.50").toList())) << "box 2: every row";
           });
}

TEST_F(VariableColumnEditorTest, AThicknessOffersOnlyTheTextPresetsAndPicksTheFormatByTheFractions) {
  // The preset menu of s: no length presets; command 3 with 1,5 .. 3 and with 1 .. 3. Then L1,
  // whose name does not begin with s, offers the length presets.
  dialogs().Expect("QDialogParTypeSvHov");
  dialogs().Choose("comboBox", L"С8");
  dialogs().DoubleClickCell("tableWidget", 0, kSMin);
  // Each double click opens an editor of its own; this one waits until the editor of s has closed
  // and belongs to the second QDialogParamPer below.
  dialogs().DoubleClickCell("tableWidget", 0, kL1Min);
  dialogs().Expect("QDialogParamPer");
  dialogs().Call([](QWidget& window) {
    Field(window, 2)->setEditText("1,5");
    Field(window, 3)->setEditText("3");
  });
  // The menu's answer is queued before the right click, so it is ready when the menu opens.
  dialogs().Menu(Text(32251));
  dialogs().RightClick("");
  dialogs().Call([](QWidget& window) {
    // The limit 1,5 has a fraction, which selects text 30981. With 1 and 3, both whole, the same
    // command takes 30982 further down.
    EXPECT_EQ(Field(window, 1)->currentText().toStdWString(), WithCommas(FormatHostTextW(30981, 1.5, 3.0)));
    Field(window, 2)->setEditText("1");
  });
  dialogs().Menu(Text(32251));
  dialogs().RightClick("");
  dialogs().Call([](QWidget& window) {
    EXPECT_EQ(Field(window, 1)->currentText().toStdWString(), WithCommas(FormatHostTextW(30982, 1.0, 3.0)));
  });
  dialogs().Menu(Text(32248));  // not offered for s: the menu closes
  dialogs().RightClick("");
  dialogs().Call([](QWidget& window) { EXPECT_NE(Field(window, 4)->currentText(), "30,00"); });
  dialogs().Expect("QDialogParamPer");
  dialogs().Menu(Text(32248));
  dialogs().RightClick("");
  dialogs().Call([this](QWidget& window) {
    EXPECT_EQ(Field(window, 1)->currentText().toStdWString(), Text(30980));
    // The fixture's default for L1 is 50, so 30,00 shows that the preset was applied.
    EXPECT_EQ(Field(window, 4)->currentText(), "30,00");
  });
  std::wstring standard = kGost5264, type, comment;
  QDialogParTypeSvHov table(nullptr, standard, type, comment);
  table.exec();
}

TEST_F(VariableColumnEditorTest, AMaterialWithoutAMethodWarnsAndTheDialogStandsUnderItsCell) {
  EditCell(3, kMaterial,
           [](QWidget& window) {
             EXPECT_EQ(Field(window, 1)->count(), 0);
             // The cast relies on the column editor being a child of the table editor that opened
             // it.
             auto* editor = static_cast<QDialogParTypeSvHov*>(window.parentWidget());
             QTableWidget* table = editor->GetTableWidget();
             const QRect cell = table->visualItemRect(table->item(3, kMaterial));
             const QPoint corner = table->mapToGlobal(cell.bottomLeft());
             // Both halves come from integer division, so the centres may differ by one pixel when
             // a width is odd.
             EXPECT_NEAR(window.x() + window.width() / 2, corner.x() + cell.width() / 2, 1);
             EXPECT_EQ(window.y(), corner.y() + cell.height());
           },
           [](QDialogParTypeSvHov&) {});
  EXPECT_TRUE(Showed(30671));
}

}  // namespace
}  // namespace seamline::test
