// The mass-per-metre choice dialog on the test's copy of the data root: the presets of the
// length-and-mass table, the shipped ГОСТ 5264-80 tables, the kind filter, what OK gives back,
// and the editing mode making a missing database or table.
#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "HostTextFormat.h"
#include "QDialogMassMaterial.h"
#include "TemplateWizardFixture.h"

namespace seamline::test {
namespace {

// The number a label shows with its decimal comma; -1 when it shows none.
double Shown(const QLabel* label) {
  bool ok = false;
  const double value = QString(label->text()).replace(',', '.').toDouble(&ok);
  return ok ? value : -1;
}

// Keeps the row order, so a comparison with a QStringList checks the order as well as the texts.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// The tests call the dialog's accept() directly instead of running it, then look at its result,
// the messages and the database. The dialog holds on to the caller's `mass` and accept() writes
// into it, so `mass` is declared before the dialog and outlives it.
class MassPerMetreChoiceTest : public TemplateWizardTest {
 protected:
  template <typename T>
  static T* Child(QDialog& dialog, const char* name) {
    // Gives null unless both the object name and the widget class match the form.
    return dialog.findChild<T*>(name);
  }
  // The standard's mass database with these tables of thicknesses (the mass is a tenth of each).
  void MakeDatabase(const std::wstring& standard, const std::vector<std::pair<std::string, std::vector<double>>>& tables) {
    // One script makes all the tables: {"Т1", {2, 3}} gives a table Т1 with the rows (2, 0.2) and
    // (3, 0.3).
    std::string sql;
    for (const auto& [table, thicknesses] : tables) {
      sql += fmt::format("CREATE TABLE \"{}\" ( sPart REAL, mPmPart REAL );", table);
      for (double thickness : thicknesses)
        sql += fmt::format("INSERT INTO \"{}\" VALUES ({}, {});", table, thickness, thickness / 10);
    }
    sqlite3* db = nullptr;
    // sqlite3_open makes the file when it is missing and otherwise adds to the one there. CREATE
    // TABLE fails on a name the file already has, so each table must be new to it.
    ASSERT_EQ(sqlite3_open(MassDb(standard).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  size_t Count(int id) {
    const std::vector<std::wstring> texts = MessageTexts();
    // Compares whole texts, so a message with a standard or table name appended to the same string
    // is not counted.
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), T(id)));
  }
  void Answer(bool yes) {
    // Only queues the reply, so it must be called before the accept() that raises the question.
    dialogs().Expect("QDialogQuestion");
    dialogs().Click(yes ? "linkButton_Ok" : "linkButton_Cancel");
  }
};

TEST_F(MassPerMetreChoiceTest, PresetsLockTheStandardAndTypeAndTheEqualThicknessGivesItsMass) {
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost5264.c_str(), L"С2", nullptr, L"3,0");
  auto* standards = Child<QComboBox>(dialog, "cb_gost");
  EXPECT_TRUE(standards->currentText().startsWith(QString::fromStdWString(kGost5264)));
  EXPECT_FALSE(standards->isEnabled());
  auto* types = Child<QListWidget>(dialog, "lw_type");
  ASSERT_NE(types->currentItem(), nullptr);
  EXPECT_EQ(types->currentItem()->text(), "С2");
  EXPECT_FALSE(types->isEnabled());
  EXPECT_FALSE(Child<QListWidget>(dialog, "lw_sposob")->isEnabled());  // the standard has no methods
  EXPECT_FALSE(Child<QCheckBox>(dialog, "cb_all")->isEnabled());
  auto* thicknesses = Child<QListWidget>(dialog, "lw_thickness");
  EXPECT_EQ(Items(thicknesses), QStringList({"1,0", "1,5", "2,0", "3,0", "4,0"}));
  // Rows count from 0, so the preset "3,0" is row 3 of the five. The thickness list is the one
  // that stays open to change; row 4 below is "4,0" with its own mass.
  EXPECT_EQ(thicknesses->currentRow(), 3);
  EXPECT_EQ(Child<QLabel>(dialog, "labelMass")->text(), "0,0837");
  EXPECT_EQ(Child<QLabel>(dialog, "label_thickness_1")->text(), "3,0");
  for (const char* kind : {"rb_all", "rb_c", "rb_u", "rb_t"})
    EXPECT_FALSE(Child<QPushButton>(dialog, kind)->isEnabled()) << kind;  // a preset type locks the filter
  thicknesses->setCurrentRow(4);
  EXPECT_EQ(Child<QLabel>(dialog, "labelMass")->text(), "0,1545");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The caller's value was 0 and now holds the mass of the row chosen last, not that of the
  // preset.
  EXPECT_DOUBLE_EQ(mass, 0.1545);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(MassPerMetreChoiceTest, AThicknessOfOtherTextShowsNoMassAndOkKeepsTheCallersValue) {
  double mass = 0.25;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  // The thickness is matched as text: "3" is not "3,0", so no row becomes current, no mass is
  // shown and accept() leaves the caller's 0.25 as it was.
  dialog.InitStandartTipSposob(kGost5264.c_str(), L"С7", L"РД", L"3");
  EXPECT_EQ(Items(Child<QListWidget>(dialog, "lw_thickness")), QStringList({"2,0", "3,0", "4,0", "5,0"}));
  EXPECT_EQ(Child<QListWidget>(dialog, "lw_thickness")->currentRow(), -1);
  EXPECT_TRUE(Child<QLabel>(dialog, "labelMass")->text().isEmpty());
  EXPECT_TRUE(Child<QPushButton>(dialog, "pb_edit")->isEnabled());  // no designation command: always
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(mass, 0.25);
}

TEST_F(MassPerMetreChoiceTest, AnUnlistedTypeTakesTheFirstRowAndATypeWithoutTableGivesAnEmptyList) {
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost5264.c_str(), L"С99", nullptr, nullptr);
  auto* types = Child<QListWidget>(dialog, "lw_type");
  EXPECT_TRUE(types->isEnabled());
  // С99 is not in the list, so the first row is taken and the list stays open to choice, while the
  // filter is locked all the same.
  EXPECT_EQ(types->currentRow(), 0);
  EXPECT_FALSE(Child<QPushButton>(dialog, "rb_c")->isEnabled());  // any preset type locks the filter
  EXPECT_EQ(Items(types).count("С2"), 1);
  // С1 ships no mass table: the layer names the standard and the table.
  EXPECT_EQ(types->currentItem()->text(), "С1");
  EXPECT_EQ(Child<QListWidget>(dialog, "lw_thickness")->count(), 0);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{T(30913) + kGost5264 + L"::С1"}));
}

// The type list drops a type equal to the one before it, not one met again further down.
TEST_F(MassPerMetreChoiceTest, EqualTypesInARowGiveOneEntryAndSeparatedOnesTwo) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((DataRoot() / "SysWeld" / "Standart.db").c_str(), &db), SQLITE_OK);
  // The rows go in before the dialog reads the types. The second С90 follows an equal one and is
  // dropped; the last С2 follows С90, so it is kept beside the shipped С2 and makes two.
  const std::string sql = fmt::format(
      "INSERT INTO TipSposob VALUES ('{0}', 'С90', 'С', '', '', '', '', '', '', '', ''),"
      " ('{0}', 'С90', 'С', '', '', '', '', '', '', '', ''), ('{0}', 'С2', 'С', '', '', '', '', '', '', '', '');",
      ToUtf8(kGost5264));
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost5264.c_str(), nullptr, nullptr, nullptr);
  const QStringList types = Items(Child<QListWidget>(dialog, "lw_type"));
  EXPECT_EQ(types.count("С90"), 1);
  EXPECT_EQ(types.count("С2"), 2);
  EXPECT_EQ(types.back(), "С2");
}

TEST_F(MassPerMetreChoiceTest, TheKindFilterRebuildsTheTypesAndAnotherStandardResetsIt) {
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost5264.c_str(), nullptr, nullptr, nullptr);
  host().ClearMessages();
  auto* types = Child<QListWidget>(dialog, "lw_type");
  const int all = types->count();
  Child<QPushButton>(dialog, "rb_t")->click();
  // Holds because the full list has types of other kinds too; the loop below then checks that none
  // of them is left.
  EXPECT_LT(types->count(), all);
  for (const QString& type : Items(types)) EXPECT_TRUE(type.startsWith("Т")) << type.toStdString();
  // Called directly with the standard already chosen, so the reset of the filter comes from the
  // handler and not from a new text.
  dialog.OnUpdateParamStandart(Child<QComboBox>(dialog, "cb_gost")->currentText());
  EXPECT_TRUE(Child<QPushButton>(dialog, "rb_all")->isChecked());
  EXPECT_EQ(types->count(), all);
}

// A standard with methods: the table is the type and method joined by "_", or the type alone
// while "Все способы сварки" is ticked (as it opens).
TEST_F(MassPerMetreChoiceTest, WithMethodsTheTableIsTheTypeAndMethodOrTheTypeAloneForAllMethods) {
  // The two tables share no thickness, so the list itself tells which one was read.
  MakeDatabase(kGost14771, {{"Т1_УП", {4, 5, 6}}, {"Т1", {2, 3}}});
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost14771.c_str(), L"Т1", L"УП", nullptr);
  auto* all = Child<QCheckBox>(dialog, "cb_all");
  auto* methods = Child<QListWidget>(dialog, "lw_sposob");
  auto* thicknesses = Child<QListWidget>(dialog, "lw_thickness");
  EXPECT_TRUE(all->isEnabled());
  EXPECT_TRUE(all->isChecked());
  EXPECT_FALSE(methods->isEnabled());
  EXPECT_EQ(Items(thicknesses), QStringList({"2,0", "3,0"}));
  all->click();
  EXPECT_EQ(Items(methods), QStringList({"ИП", "УП"}));
  ASSERT_NE(methods->currentItem(), nullptr);
  EXPECT_EQ(methods->currentItem()->text(), "УП");
  EXPECT_FALSE(methods->isEnabled());  // the preset method is locked
  EXPECT_EQ(Items(thicknesses), QStringList({"4,0", "5,0", "6,0"}));
  // Row 1 is 5 mm, and MakeDatabase stores a tenth of it, hence the 0.5 below.
  thicknesses->setCurrentRow(1);
  dialog.accept();
  EXPECT_DOUBLE_EQ(mass, 0.5);
  // accept() only hides the dialog and sets its result, so its widgets can still be used. Ticking
  // the box again leads back to the table of the type alone.
  all->click();
  EXPECT_EQ(Items(thicknesses), QStringList({"2,0", "3,0"}));
  EXPECT_TRUE(MessageTexts().empty());
}

// The shipped ГОСТ 14771-76 tables are per welding method where the methods' sizes differ: С8
// welded УП at 10 mm takes the band "Св. 7 до 11" (b 1, c 1, β 40°, e 14, g 1), whose section is
// the groove over the gap and the bevel plus the reinforcement, times 7.85 g/cm³.
TEST_F(MassPerMetreChoiceTest, ABevelledShieldedGasJointHasTheMassOfItsGrooveAndReinforcement) {
  const double s = 10, b = 1, c = 1, beta = 40, e = 14, g = 1;
  // In mm²: 1 · 10 for the gap plus 9² · tan 40° / 2 ≈ 33.98 for the bevel, together about 43.98.
  const double groove = b * s + (s - c) * (s - c) * std::tan(beta * M_PI / 180) / 2;
  // The reinforcement adds 0.73 · 14 · 1 = 10.22 mm². One mm² over a metre is 1 cm³ or 0.00785 kg,
  // so 54.20 mm² gives about 0.4255 kg/m.
  const double expected = (groove + 0.73 * e * g) * 0.00785;
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost14771.c_str(), L"С8", L"УП", L"10,0");
  // isVisible() below is true for a child only while its window is shown, so the dialog has to be
  // shown first.
  dialog.show();
  auto* all = Child<QCheckBox>(dialog, "cb_all");
  ASSERT_TRUE(all->isVisible() && all->isEnabled());
  all->click();
  auto* methods = Child<QListWidget>(dialog, "lw_sposob");
  EXPECT_EQ(Items(methods), QStringList({"ИНп", "ИП", "УП"}));
  auto* thicknesses = Child<QListWidget>(dialog, "lw_thickness");
  // The row is found by its text, which holds wherever 10 mm stands in the table; exactly one row
  // may carry it.
  const QList<QListWidgetItem*> ten = thicknesses->findItems("10,0", Qt::MatchExactly);
  ASSERT_EQ(ten.size(), 1);
  EXPECT_EQ(thicknesses->item(0)->text(), "3,0");
  EXPECT_EQ(thicknesses->item(thicknesses->count() - 1)->text(), "60,0");
  thicknesses->setCurrentItem(ten.front());
  // The tolerance is half a unit of the fourth decimal, the precision of the label.
  EXPECT_NEAR(Shown(Child<QLabel>(dialog, "labelMass")), expected, 0.00005);
  dialog.accept();
  EXPECT_NEAR(mass, expected, 0.00005);
  // The dialog opens with all methods ticked and so looks for a table С8 first; unticking the box
  // leads to С8_УП without a further message.
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{T(30913) + kGost14771 + L"::С8"}))
      << "all methods at once: the type has no table of its own";
  // ИНп welds this joint only up to 10 mm, with a bevel of 50°: a table of its own.
  double other = 0;
  QDialogMassMaterial filler(nullptr, nullptr, other, false);
  filler.InitStandartTipSposob(kGost14771.c_str(), L"С8", L"ИНп", nullptr);
  Child<QCheckBox>(filler, "cb_all")->click();
  auto* fillerThicknesses = Child<QListWidget>(filler, "lw_thickness");
  ASSERT_GT(fillerThicknesses->count(), 0);
  EXPECT_EQ(fillerThicknesses->item(fillerThicknesses->count() - 1)->text(), "10,0");
  fillerThicknesses->setCurrentRow(fillerThicknesses->count() - 1);
  // The same groove with 50° and a width of 20: 10 + 48.27 + 14.6 = 72.87 mm², about 0.5720 kg/m.
  // This is far from the 0.4255 above, so a mix-up of the two methods' tables would show.
  const double bevel50 = (b * s + (s - c) * (s - c) * std::tan(50 * M_PI / 180) / 2 + 0.73 * 20 * 1) * 0.00785;
  EXPECT_NEAR(Shown(Child<QLabel>(filler, "labelMass")), bevel50, 0.00005);
}

TEST_F(MassPerMetreChoiceTest, WithMethodsAMissingTableIsNamedWithItsMethodAndTheListStaysEmpty) {
  MakeDatabase(kGost14771, {{"Т1_УП", {4}}});
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost14771.c_str(), L"Т1", L"ИП", nullptr);
  // Drops what opening with all methods ticked has reported, so the exact comparison below covers
  // the click alone.
  host().ClearMessages();
  Child<QCheckBox>(dialog, "cb_all")->click();
  EXPECT_EQ(Child<QListWidget>(dialog, "lw_thickness")->count(), 0);
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{T(30913) + kGost14771 + L"::Т1_ИП"}));
}

TEST_F(MassPerMetreChoiceTest, AStandardWithoutDatabaseIsReportedOnceHoweverTheListsChange) {
  WithoutShippedMassTables(kGost14771);
  ASSERT_FALSE(std::filesystem::exists(MassDb(kGost14771)));
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(kGost14771.c_str(), nullptr, nullptr, nullptr);
  EXPECT_EQ(Count(32253), 1u);
  auto* types = Child<QListWidget>(dialog, "lw_type");
  ASSERT_GT(types->count(), 1);
  // This click, the new row, the direct call and the filter each touch the lists again, and the
  // count must still be 1 after them.
  Child<QCheckBox>(dialog, "cb_all")->click();
  types->setCurrentRow(1);
  dialog.OnLoadSposob(types->currentItem());
  Child<QPushButton>(dialog, "rb_c")->click();
  EXPECT_EQ(Count(32253), 1u);
  EXPECT_EQ(Child<QListWidget>(dialog, "lw_thickness")->count(), 0);
  EXPECT_FALSE(std::filesystem::exists(MassDb(kGost14771)));  // the choice makes nothing
}

TEST_F(MassPerMetreChoiceTest, EditingModeMakesAMissingTableAtOnce) {
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  // Four null presets open the dialog for editing: two buttons carry other texts and
  // label_thickness_1 is hidden.
  dialog.InitStandartTipSposob(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(Child<QPushButton>(dialog, "pb_edit")->text(), QString::fromStdWString(T(30916)));
  EXPECT_EQ(Child<QPushButton>(dialog, "pb_exit")->text(), QString::fromStdWString(T(30914)));
  EXPECT_TRUE(Child<QLabel>(dialog, "label_thickness_1")->isHidden());
  auto* standards = Child<QComboBox>(dialog, "cb_gost");
  const int index = standards->findText(QString::fromStdWString(kGost5264), Qt::MatchStartsWith);
  // findText gives -1 when nothing matches, and setCurrentIndex(-1) would leave the box with no
  // standard.
  ASSERT_GE(index, 0);
  standards->setCurrentIndex(index);
  // Called by hand, so the update does not depend on which signal the box sends for a change made
  // in code.
  dialog.OnUpdateParamStandart(standards->currentText());
  auto* types = Child<QListWidget>(dialog, "lw_type");
  types->setCurrentItem(types->findItems("С4", Qt::MatchExactly).front());
  host().ClearMessages();
  dialog.accept();
  // In editing mode accept() makes the table and does not end the dialog as accepted.
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Query(MassDb(kGost5264), "SELECT name FROM pragma_table_info('С4')"),
            (std::vector<std::string>{"sPart", "mPmPart"}));
  EXPECT_TRUE(MessageTexts().empty());
}

// Editing mode on a standard with methods: unticking "Все способы сварки" makes the method part
// of the table; no current method refuses; a database that cannot take the table is reported.
TEST_F(MassPerMetreChoiceTest, EditingModeWithMethodsMakesTheTypeAndMethodTableOrRefuses) {
  WithoutShippedMassTables(kGost14771);
  // With the shipped tables gone, Т1 is the only table, so the list of names below shows exactly
  // what accept() adds.
  MakeDatabase(kGost14771, {{"Т1", {2}}});
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(nullptr, nullptr, nullptr, nullptr);
  auto* standards = Child<QComboBox>(dialog, "cb_gost");
  standards->setCurrentIndex(standards->findText(QString::fromStdWString(kGost14771), Qt::MatchStartsWith));
  dialog.OnUpdateParamStandart(standards->currentText());
  auto* types = Child<QListWidget>(dialog, "lw_type");
  types->setCurrentItem(types->findItems("Т1", Qt::MatchExactly).front());
  Child<QCheckBox>(dialog, "cb_all")->click();
  auto* methods = Child<QListWidget>(dialog, "lw_sposob");
  methods->setCurrentItem(methods->findItems("УП", Qt::MatchExactly).front());
  host().ClearMessages();
  // Queued before accept(), which opens this dialog. No script left pending shows that it did
  // open, and the new table stays although the dialog is rejected.
  dialogs().Expect("QDialogMassMetr");
  dialogs().Reject();
  dialog.accept();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_EQ(Query(MassDb(kGost14771), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            (std::vector<std::string>{"Т1", "Т1_УП"}));
  EXPECT_TRUE(MessageTexts().empty());

  // Clears the current method. With the box unticked the table name needs one, so accept() stops
  // at the message.
  methods->setCurrentItem(nullptr);
  dialog.accept();
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{T(32247)}));

  host().ClearMessages();
  // The database is replaced by plain text. SQLite opens such a file without complaint and fails
  // at the first statement that reads it.
  std::filesystem::remove(MassDb(kGost14771));
  { std::ofstream(MassDb(kGost14771)) << "not a database"; }
  // A method must be current again, or accept() would stop at the refusal above and never reach
  // the database.
  methods->setCurrentItem(methods->findItems("ИП", Qt::MatchExactly).front());
  dialog.accept();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_EQ(MessageTexts().back(), T(32260));
}

TEST_F(MassPerMetreChoiceTest, EditingModeAsksBeforeItMakesAMissingDatabase) {
  WithoutShippedMassTables(kGost14771);
  double mass = 0;
  QDialogMassMaterial dialog(nullptr, nullptr, mass, false);
  dialog.InitStandartTipSposob(nullptr, nullptr, nullptr, nullptr);
  auto* standards = Child<QComboBox>(dialog, "cb_gost");
  const int index = standards->findText(QString::fromStdWString(kGost14771), Qt::MatchStartsWith);
  ASSERT_GE(index, 0);
  standards->setCurrentIndex(index);
  host().ClearMessages();
  dialog.OnUpdateParamStandart(standards->currentText());
  EXPECT_TRUE(Showed(32253));
  ASSERT_GT(Child<QListWidget>(dialog, "lw_type")->count(), 0);
  // A no leaves the disk as it was. The dialog can still be used, so the second accept() asks
  // again and the yes makes the file.
  Answer(false);
  dialog.accept();
  EXPECT_FALSE(std::filesystem::exists(MassDb(kGost14771)));
  Answer(true);
  dialog.accept();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  ASSERT_TRUE(std::filesystem::exists(MassDb(kGost14771)));
  // The box for all methods is still ticked, so the table has the name of the type alone. It is
  // taken from the list because no type was chosen here, and toStdString gives the UTF-8 that
  // SQLite expects.
  const std::string type = Child<QListWidget>(dialog, "lw_type")->currentItem()->text().toStdString();
  EXPECT_EQ(Query(MassDb(kGost14771), "SELECT name FROM pragma_table_info('" + type + "')"),
            (std::vector<std::string>{"sPart", "mPmPart"}));
}

}  // namespace
}  // namespace seamline::test
