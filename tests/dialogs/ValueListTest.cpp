// Value lists of the combo kinds: table, title, range, kind and length for the editor, the reload
// from the shipped databases, and the range texts.
#include <QTableWidget>
#include <QLineEdit>
#include <sqlite3.h>

#include <cwchar>

#include "DialogFixture.h"
#include "ODBC/LoadDataBase.h"

namespace seamline::test {
namespace {

using CB = QDialogBase::slTypeComboBox;

// Checks how a dialog's combo boxes reach their value lists: the parameters chosen for each kind,
// then the context menu that reloads the combo or opens the editor, and finally the parsing of
// range texts. GetValueListCB fills a ValueListParam, whose range text has the format read by
// GetIntRangeStr and GetDoubleRangeStr. ContextMenuCB waits for a menu choice, so the tests queue
// that choice, and any steps for the editor, before calling it. After both menu actions the
// pending combo kind must be back at slCBNull.
class ValueListTest : public DialogTest {};

TEST_F(ValueListTest, EachComboKindReachesItsList) {
  TestDialog dialog;
  // The size kinds take table and bounds from the dialog instead of a fixed entry: with these
  // three values slCBRazmDop gives the table Katet and the range "0.5;50;2".
  dialog.sizeTable = "Katet";
  dialog.sizeMin = 0.5;
  dialog.sizeMax = 50;
  struct Case {
    CB kind;
    const char* table;
    int titleId;
    const char* range;
    slTypeValueTablBase valueKind;
    int length;
    bool valueBase;
    // Matches the third part of the range for decimal lists, and is -1 for lists of text or whole
    // numbers.
    int decimals;
  };
  const Case cases[] = {
      {CB::slCBNum, "NumSeam", 32289, "0;999", slTypeValueTextInt, 0, true, -1},
      {CB::slCBHerohDown, "Herohov", 32290, "", slTypeValueText, 17, true, -1},
      {CB::slCBLen, "Lhov", 32291, "0.01;10000;2", slTypeValueTextDouble, 0, true, 2},
      {CB::slCBAnglH, "AnglLH", 32294, "0;360;2", slTypeValueTextDouble, 0, true, 2},
      {CB::slCBZazor, "Hag", 32295, "0.01;10000;2", slTypeValueTextDouble, 0, true, 2},
      {CB::slCBParIme, "NamePer", 32296, "", slTypeValueText, 15, false, -1},
      {CB::slCBParComm, "CommPer", 32297, "", slTypeValueText, 127, false, -1},
      {CB::slCBNEl, "NElemHovISO", 32300, "1;1000", slTypeValueTextInt, 0, true, -1},
      {CB::slCBHerohISOUp, "HerohovISO", 32301, "", slTypeValueText, 17, true, -1},
      {CB::slCBRazmDop, "Katet", 32302, "0.5;50;2", slTypeValueTextDouble, 0, true, 2},
      {CB::slCBMeniskUp, "MeniscSeam", 32306, "0;10;2", slTypeValueTextDouble, 0, true, 2},
      {CB::slCBNoStText, "TextNoSt", 32345, "", slTypeValueText, 126, true, -1},
      {CB::slCBWRazdISO, "WRazdISO", 32377, "0;100;2", slTypeValueTextDouble, 0, true, 2},
  };
  for (const Case& c : cases) {
    // A fresh object for each kind, so that no field can pass with a value left by the kind
    // before.
    ValueListParam param;
    ASSERT_TRUE(dialog.GetValueListCB(c.kind, param)) << c.kind;
    EXPECT_EQ(param.table, c.table) << c.kind;
    EXPECT_EQ(param.titleId, c.titleId) << c.kind;
    EXPECT_EQ(param.range.toStdString(), c.range) << c.kind;
    EXPECT_EQ(param.kind, c.valueKind) << c.kind;
    EXPECT_EQ(param.length, c.length) << c.kind;
    EXPECT_EQ(param.bBDValue, c.valueBase) << c.kind;
    EXPECT_EQ(param.decimals, c.decimals) << c.kind;
  }
  ValueListParam none;
  EXPECT_FALSE(dialog.GetValueListCB(CB::slCBNull, none));
  // A number without a list must be refused just like slCBNull, not mapped to some default table.
  EXPECT_FALSE(dialog.GetValueListCB(static_cast<CB>(29), none));

  // A size field whose dialog names no table gets the bounds it leaves: 0;0;2.
  QDialogBase plain(nullptr, 1604);
  ValueListParam size;
  // The call succeeds even though the table name is empty; refusing such a list is left to the
  // database layer, as the test of the edit action shows.
  ASSERT_TRUE(plain.GetValueListCB(CB::slCBRazmSUp, size));
  EXPECT_EQ(size.table, "");
  EXPECT_EQ(size.range.toStdString(), "0;0;2");
}

TEST_F(ValueListTest, ReloadRefillsTheComboFromTheShippedListAndClearsThePendingField) {
  TestDialog dialog;
  // These items must be gone after the reload; if it appended instead of refilling, the count
  // below would be two too high.
  dialog.combo->addItems({"old", "items"});
  // Queued first because ContextMenuCB asks for the choice during the call.
  dialogs().QueueMenuChoice(Wide(Q(32180)));
  dialog.ContextMenuCB(CB::slCBNum, QPoint(1, 1), false, slMenuEditDop);
  std::vector<std::wstring> shipped;
  // The expected values are read through the same loader rather than written out here, so a change
  // to the shipped list does not break the test.
  ASSERT_TRUE(LoadDataBase(slBDValueText, &shipped, "NumSeam", {}, true, {}));
  ASSERT_EQ(dialog.combo->count(), static_cast<int>(shipped.size()));
  for (size_t i = 0; i < shipped.size(); ++i) EXPECT_EQ(Wide(dialog.combo->itemText(static_cast<int>(i))), shipped[i]);
  EXPECT_EQ(dialog.PendingComboBox(), CB::slCBNull);

  // Decimal lists come back with two decimals, trimmed: the shipped lengths have no zeros left.
  dialogs().QueueMenuChoice(Wide(Q(32180)));
  dialog.ContextMenuCB(CB::slCBLen, QPoint(1, 1), false, slMenuEditMaxDop);
  // Without this check an empty combo would pass, since the loop below would have nothing to look
  // at.
  ASSERT_GT(dialog.combo->count(), 0);
  for (int i = 0; i < dialog.combo->count(); ++i) EXPECT_FALSE(dialog.combo->itemText(i).endsWith(",00"));
}

TEST_F(ValueListTest, ReloadKeepsEmptyValues) {
  // A copy of the shipped value database in the user's data folder, with an empty seam number.
  const std::filesystem::path data = root_ / "data";
  std::filesystem::create_directories(data);
  std::vector<std::wstring> shipped;
  // Must be read before the data folder setting is changed below; afterwards the loader would find
  // the copy with the extra row.
  ASSERT_TRUE(LoadDataBase(slBDValueText, &shipped, "NumSeam", {}, true, {}));
  std::filesystem::copy_file(BuildStage() / "Libs" / "Seamline" / "DataWeld" / "ParamValue.db", data / "ParamValue.db");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data / "ParamValue.db").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO NumSeam VALUES ('')", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const std::wstring folder = FromUtf8(data.string()) + L"/";
  // From here on the value database is looked up in the test's folder. The count is one less than
  // the buffer, so the copy never touches its last character.
  std::wcsncpy(settings().wsPathDataWeld, folder.c_str(), std::size(settings().wsPathDataWeld) - 1);

  TestDialog dialog;
  dialogs().QueueMenuChoice(Wide(Q(32180)));
  dialog.ContextMenuCB(CB::slCBNum, QPoint(1, 1), false, slMenuEditDop);
  // One more than the shipped list: a loader that skipped empty values would give equal counts.
  // The inserted row has the highest rowid and is expected last.
  ASSERT_EQ(dialog.combo->count(), static_cast<int>(shipped.size()) + 1);
  EXPECT_EQ(dialog.combo->itemText(dialog.combo->count() - 1), "");
}

TEST_F(ValueListTest, EditActionCallsTheEditorEntryWithTheTable) {
  // Without a table name the database layer refuses the list and says so.
  TestDialog dialog;
  host().ClearMessages();
  dialogs().QueueMenuChoice(Wide(Q(32179)));
  // No editor is expected here, so no script is queued for one. The pending kind must be cleared
  // even though the list was refused.
  dialog.ContextMenuCB(CB::slCBRazmSUp, QPoint(1, 1), false, slMenuEditMaxDop);
  EXPECT_FALSE(host().Messages().empty());
  EXPECT_EQ(dialog.PendingComboBox(), CB::slCBNull);

  host().ClearMessages();
  QString title;
  int rows = -1;
  // The window's steps are queued before the menu choice that opens it. Title and row count are
  // copied out during the call because the editor is closed by the time they are checked.
  dialogs().Expect("QDialogEditListValue");
  dialogs().Call([&](QWidget& editor) {
    title = editor.windowTitle();
    rows = editor.findChild<QTableWidget*>("tableWidget")->rowCount();
  });
  dialogs().Reject();
  dialogs().QueueMenuChoice(Wide(Q(32179)));
  dialog.ContextMenuCB(CB::slCBNum, QPoint(1, 1), false, slMenuEditMaxDop);
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_EQ(dialog.PendingComboBox(), CB::slCBNull);
  // The title joins the table name and the text of 32289, the title number that slCBNum has in the
  // table of kinds.
  EXPECT_EQ(title, "РЕДАКТОР ЗНАЧЕНИЙ ПАРАМЕТРА - NumSeam" + Q(32289));
  EXPECT_GT(rows, 0) << "the editor shows the shipped numbers";
  // Shows that the editor really opened and used up its steps; otherwise they would still be
  // waiting.
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

TEST_F(ValueListTest, RangeTextsParse) {
  // The start value -1 reveals whether the parser wrote anything: "5" has no separator and leaves
  // both untouched, while "5;x" sets 5 and turns the unreadable maximum into 0.
  int iMin = -1, iMax = -1;
  QDialogBase::GetIntRangeStr("5", iMin, iMax);
  EXPECT_EQ(iMin, -1);
  EXPECT_EQ(iMax, -1);
  QDialogBase::GetIntRangeStr("5;x", iMin, iMax);
  EXPECT_EQ(iMin, 5);
  EXPECT_EQ(iMax, 0);
  QDialogBase::GetIntRangeStr("0;999", iMin, iMax);
  EXPECT_EQ(iMax, 999);

  struct Case {
    QString range;
    double minimum, maximum;
    int decimals;
  };
  // A decimal range needs all three parts, so "1;2" changes nothing. Only a point is read as
  // decimal separator: "0,5" gives 0 as the minimum, while the other two parts are still taken.
  for (const Case& c : {Case{"1;2", -1, -1, -1}, Case{"0.5;10;3", 0.5, 10, 3}, Case{"0,5;10;3", 0, 10, 3},
                        Case{"0.01;10000;2", 0.01, 10000, 2}}) {
    double dMin = -1, dMax = -1;
    int decimals = -1;
    QDialogBase::GetDoubleRangeStr(c.range, dMin, dMax, decimals);
    EXPECT_DOUBLE_EQ(dMin, c.minimum) << c.range.toStdString();
    EXPECT_DOUBLE_EQ(dMax, c.maximum) << c.range.toStdString();
    EXPECT_EQ(decimals, c.decimals) << c.range.toStdString();
  }
}

}  // namespace
}  // namespace seamline::test
