// The joint selection dialog's data: the variable table of a joint type (the shipped ГОСТ 5264-80
// and small types the tests write into their standards), its cell texts and formulas, the
// thickness rows, the locks, the links, the bevel check and the designation's variables.
#include <QApplication>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextEdit>

#include "JointSelectionFixture.h"

namespace seamline::test {
namespace {

// Opens the joint selection dialog on a stored designation and checks its table, its edits and
// what OK hands back. The joint types come from the shipped standards or are written as SQL rows
// into the test's data folder, and these rows must be in place before the dialog opens. A test
// stores the standard, type, method and row, opens the dialog, acts on it by clicks, keys or
// signals, and reads the result from the table headers. GetTextTemp() is the dialog's working
// copy, while Stored() is the designation that OK writes. Nested windows such as the value editor
// block the action that opens them, so their answers are queued beforehand. The dash kept here is
// the em dash the table shows where a value is missing.
const QString kNoValueDash = QString(QChar(0x2014));

// A variable of a type: name, kind, link kind, editable.
struct Variable {
  const char* name;
  // The kind decides which columns the type's table needs for the variable: 0 takes _str, _min,
  // _max and _def; 1 takes _str and the formulas _minf, _maxf and _deff; 2 takes _strf; 3 takes
  // _nom, _p and _m; 6 takes _strf and _tip.
  int type;
  // 0 links nothing. In the link tests a variable with 6 fills m_ssSvz and one with 1 fills
  // m_sParam.
  int relation;
  // 1 lets the user open the value editor and reach the column by keys; 0 leaves the value to the
  // row.
  int edit;
};

// Builds small joint types and reads the dialog the way a user sees it. ColumnOf and ClickCell
// throw when the column or cell is missing, so a wrong table ends the test instead of letting it
// read some other cell.
class JointSelectionDataTest : public JointSelectionTest {
 protected:
  // A joint type of STP 9-22 (no methods, no materials): its variables, the columns and rows of
  // its table, and its parameter record.
  void MakeType(const std::string& tip, const std::vector<Variable>& variables, const std::string& columns,
                const std::string& rows, const std::string& perem = "", int64_t param = 0) {
    std::string sql;
    for (const Variable& v : variables) {
      // The comment text ends with the variable's name, so a test can tell from the information
      // label which column is current.
      sql += fmt::format("INSERT INTO Peremen VALUES ('{}', '{}', 'Комментарий {}', {}, {}, {});", tip, v.name, v.name,
                         v.type, v.relation, v.edit);
    }
    // The two fixed columns come first, so the values of a row passed in have to start with
    // iDopDet and imeFrw, as in (0, 'т', ...). The variables' columns follow in the caller's
    // order.
    sql += fmt::format("CREATE TABLE \"{}\" (\"iDopDet\" INTEGER, \"imeFrw\" TEXT, {});", tip, columns);
    // An INSERT with nothing after VALUES is a syntax error, so a type without rows skips the
    // statement.
    if (!rows.empty()) sql += fmt::format("INSERT INTO \"{}\" VALUES {};", tip, rows);
    ExecuteSql(data_ / "STP 9-22" / "STP 9-22.db", sql);
    // The type must be known in two more places: TipSposob lists it under its kind, and the table
    // named after the standard holds its parameter record with perem and param.
    ExecuteSql(data_ / "SysWeld" / "Standart.db",
               fmt::format("INSERT INTO TipSposob VALUES ('STP 9-22', '{}', 'Т', '', '', '', '', '', '', '', '');"
                           "INSERT INTO \"STP 9-22\" VALUES ('{}', '', 'Тип {}', '{}', {});",
                           tip, tip, tip, perem, param));
  }
  // Thickness s with the rows' ranges (kind 0, editable) and nothing else.
  void MakeThicknessType(const std::string& tip) {
    // The ranges leave gaps between 3 and 4 and between 6 and 8. The editing test types values
    // into these gaps to see which neighbour is taken.
    MakeType(tip, {{"s", 0, 6, 1}}, "s_str TEXT, s_min REAL, s_max REAL, s_def REAL",
             "(0, 'т', 'От 2 до 3', 2, 3, 3), (0, 'т', 'От 4 до 6', 4, 6, 6), (0, 'т', 'От 8 до 12', 8, 12, 12)");
  }

  // Store comes first and the row is set on the designation it prepared; the dialog reads both
  // when it opens. It is returned still open, and the caller owns it.
  std::unique_ptr<QDialogPodbor> OpenType(const std::wstring& tip, int row = 0) {
    Store(L"STP 9-22", tip, L"");
    Stored().m_iSelectStr = row;
    return Open();
  }

  static QTableWidget* Table(QWidget& dialog) { return W<QTableWidget>(dialog, "tableWidget"); }
  // Returns an empty text for a section without an item, so a missing header and an empty one look
  // the same to the caller.
  static QString Header(QWidget& dialog, int column) {
    const QTableWidgetItem* item = Table(dialog)->horizontalHeaderItem(column);
    return item ? item->text() : QString();
  }
  static QString Cell(QWidget& dialog, int row, int column) {
    const QTableWidgetItem* item = Table(dialog)->item(row, column);
    return item ? item->text() : QString();
  }
  // The column whose header names the variable.
  static int ColumnOf(QWidget& dialog, const QString& name) {
    // A header holds the name, a line break and the chosen row's value, for example "s", then
    // "17". Only the first line is compared, so the column is found whatever value it shows.
    for (int c = 0; c < Table(dialog)->columnCount(); ++c)
      if (Header(dialog, c).section('\n', 0, 0) == name) return c;
    throw std::runtime_error("no column " + name.toStdString());
  }
  // Takes everything after the first line break of the header, so it gives the value of the chosen
  // row and not that of a given cell.
  static QString Value(QWidget& dialog, const QString& name) {
    return Header(dialog, ColumnOf(dialog, name)).section('\n', 1);
  }
  // A click on the cell as the mouse gives it.
  static void ClickCell(QWidget& dialog, int row, int column) {
    QTableWidget* table = Table(dialog);
    QTableWidgetItem* item = table->item(row, column);
    if (!item) throw std::runtime_error("no cell");
    // The cell is brought into view before its rectangle is read, because visualItemRect works in
    // the viewport's present coordinates and a centre taken earlier would miss the cell after
    // scrolling.
    table->scrollToItem(item);
    const QPointF centre = QRectF(table->visualItemRect(item)).center();
    const QPointF global = table->viewport()->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // An item view gets its mouse events through the viewport, so the events go there and not to
    // the table itself. sendEvent delivers them at once, and the dialog has reacted when the
    // helper returns.
    QApplication::sendEvent(table->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &release);
  }
  // Sends the double click event alone, without the press and release that a real mouse gives
  // before it.
  static void DoubleClick(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent twice(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
  }
  // Delivers the key straight to the table, so the result does not depend on which widget has the
  // focus.
  static void Key(QWidget& dialog, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Table(dialog), &press);
  }
  // Looks at the item of column 0 only, hidden or not, and so relies on whole rows being selected.
  // It gives -1 when no row is.
  static int SelectedRow(QWidget& dialog) {
    for (int r = 0; r < Table(dialog)->rowCount(); ++r)
      if (Table(dialog)->item(r, 0) && Table(dialog)->item(r, 0)->isSelected()) return r;
    return -1;
  }
  // The next value editor: the range it offers is kept, the value typed over its text, OK.
  void EditorAnswers(double value) {
    dialogs().Expect("QDialogEditParam");
    dialogs().Call([this](QWidget& editor) {
      // The bounds come from the validator of the box's line edit and are read before anything is
      // typed. Without such a validator -1 is kept for both.
      const auto* range = qobject_cast<const QDoubleValidator*>(W<QComboBox>(editor, "cbNumber")->lineEdit()->validator());
      editorRanges_.emplace_back(range ? range->bottom() : -1, range ? range->top() : -1);
    });
    // The editor opens with a text already in it, so that text is selected first and the typed
    // number replaces it.
    dialogs().Key("cbNumber", "select-all");
    // With a decimal, so that the box completes none of its listed values.
    dialogs().Type("cbNumber", QString::number(value, 'f', 1).replace('.', ',').toStdWString());
    dialogs().Click("pbOK");
  }
  // How many windows of the class the user has seen.
  size_t Shown(const std::string& className) {
    // The count covers the whole test and never starts again, so callers compare it with a count
    // taken before the step they check.
    return static_cast<size_t>(std::count_if(dialogs().Windows().begin(), dialogs().Windows().end(),
                                             [&](const veltra::ShownWindow& w) { return w.className == className; }));
  }
  // One pair of lower and upper bound for each editor answered, in order of opening, so back() is
  // the latest.
  std::vector<std::pair<double, double>> editorRanges_;
};

// ---------------------------------------------------------------- the shipped standard

TEST_F(JointSelectionDataTest, TheButtJointC8ShowsItsSixteenRowsAndTheChosenRowsSizes) {
  Store(L"ГОСТ 5264-80", L"С8", L"");
  auto dialog = Open();
  QTableWidget* table = Table(*dialog);
  const QStringList names = {"iDopDet", Q(30580), "s", "b", "c", "beta", "e", "g", "L1", "L2"};
  ASSERT_EQ(table->columnCount(), names.size());
  for (int c = 0; c < names.size(); ++c) EXPECT_EQ(Header(*dialog, c).section('\n', 0, 0), names[c]) << c;
  EXPECT_TRUE(table->isColumnHidden(0));
  EXPECT_FALSE(table->isColumnHidden(1));
  EXPECT_EQ(table->rowCount(), 16);
  EXPECT_EQ(Cell(*dialog, 4, 2), "Св. 14 до 17");

  ClickCell(*dialog, 4, 2);
  EXPECT_EQ(SelectedRow(*dialog), 4);
  EXPECT_EQ(W<QLineEdit>(*dialog, "sEdit")->text(), "17") << "the row's default";
  QLineEdit* e = W<QLineEdit>(*dialog, "eEdit");
  // A value with deviations is written as nominal, plus and minus, with a decimal comma where one
  // is needed: 24 with +3 and -3 here, 0,5+2/-0,5 for g below.
  EXPECT_EQ(e->text(), "24+3/-3");
  EXPECT_TRUE(e->isVisible());
  EXPECT_FALSE(e->isEnabled());
  // The dialog has an edit for k, but this type has no such variable, so the edit stays out of
  // sight.
  EXPECT_FALSE(W<QLineEdit>(*dialog, "kEdit")->isVisible());
  EXPECT_EQ(Value(*dialog, "s"), "17");
  EXPECT_EQ(Value(*dialog, "e"), "24+3/-3");
  EXPECT_EQ(Value(*dialog, "g"), "0,5+2/-0,5");
  EXPECT_EQ(Value(*dialog, "b"), kNoValueDash) << "the shipped table does not know b";
  EXPECT_EQ(Cell(*dialog, 4, 3), kNoValueDash);
  // Empty in the shipped table, the lengths take the settings' length for thick parts (s up to 60).
  const QString length = QString::number(settings().dDefL1L2Smax);
  EXPECT_EQ(W<QLineEdit>(*dialog, "L1Edit")->text(), length);
  EXPECT_EQ(W<QLineEdit>(*dialog, "L2Edit")->text(), length);
  EXPECT_TRUE(host().Messages().empty()) << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
}

// ГОСТ 14771-76 gives its sizes per welding method: chosen by method, the list holds the types
// of that method, a typed thickness picks the method's band (a thickness equal to a band's upper
// limit belongs to it), and OK hands back a designation with the method's code.
TEST_F(JointSelectionDataTest, EachShieldedGasMethodReadsItsRowBackAndNamesTheMethod) {
  struct Case {
    const char* method;
    const char* tip;
    double thickness;
    const char* band;
    const char* width;
    const char* bevel;  // null: a joint without bevel
  };
  // The thicknesses typed are the upper limits of their bands, 0.9 in the band up to 0,9 and 11 in
  // the one up to 11. A lookup that left the upper limit out would land on a neighbouring row.
  for (const Case& c : {Case{"ИН", "С2", 0.9, "От 0,5 до 0,9", "6+1/-1", nullptr},
                        Case{"ИНп", "С8", 4.5, "Св. 3,5 до 4,5", "7+2/-2", "50+2/-2"},
                        Case{"ИП", "С17", 5.5, "Св. 4 до 5,5", "7+2/-2", "30+2/-2"},
                        Case{"УП", "С8", 11, "Св. 7 до 11", "14+2/-2", "40+2/-2"}}) {
    SCOPED_TRACE(c.method);
    // Type and method are stored empty, so both have to come from the choices made in the lists
    // below.
    Store(L"ГОСТ 14771-76", L"", L"");
    auto dialog = Open();
    auto* byMethod = W<QRadioButton>(*dialog, "sposobRButton");
    ASSERT_TRUE(byMethod->isVisible() && byMethod->isEnabled());
    byMethod->click();
    Pick(W<QListWidget>(*dialog, "sposobList"), c.method);
    EXPECT_EQ(Items(W<QListWidget>(*dialog, "tipList")), ShippedTypes("ГОСТ 14771-76", c.method));
    Pick(W<QListWidget>(*dialog, "tipList"), c.tip);
    EditorAnswers(c.thickness);
    // Messages from opening the dialog and filling the lists are dropped, so the later check sees
    // only what the edit and its row change say.
    host().ClearMessages();
    DoubleClick(W<QLineEdit>(*dialog, "sEdit"));
    const int row = SelectedRow(*dialog);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(*dialog, row, ColumnOf(*dialog, "s")), c.band);
    EXPECT_EQ(Cell(*dialog, row, ColumnOf(*dialog, "sposob")), c.method);
    EXPECT_EQ(Value(*dialog, "s"), QString::number(c.thickness).replace('.', ','));
    EXPECT_EQ(Value(*dialog, "e"), c.width);
    // Value throws when no column bears the name, so β is asked only for the joints that expect a
    // bevel.
    if (c.bevel) {
      EXPECT_EQ(Value(*dialog, "beta"), c.bevel);
    }
    EXPECT_TRUE(MessageTexts().empty()) << ToUtf8(MessageTexts().empty() ? L"" : MessageTexts()[0]);
    W<QPushButton>(*dialog, "okButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Stored().m_sSposob, FromUtf8(c.method));
    const std::wstring designation = Stored().GetOboznTextDown(true, nullptr, true);
    // rfind with position 0 can match at the very start only, which makes this a test of the
    // prefix. The rest of the designation is left open.
    EXPECT_EQ(designation.rfind(FromUtf8(std::string("ГОСТ 14771-76-") + c.tip + "-" + c.method), 0), 0U)
        << ToUtf8(designation);
  }
}

// С8 of ГОСТ 14771-76 holds the rows of its three methods in one table: the table of a method
// shows only that method's rows, opens on one of them (a stored row of another method gives way
// to the method's first), keys stay among them, and the row taken hands its own sizes back.
TEST_F(JointSelectionDataTest, TheTableOfAMethodShowsAndTakesOnlyTheMethodsRows) {
  struct Case {
    const char* method;
    int stored;  // the row kept in the designation
    int opened;  // the row the dialog opens on
    int first, last;
    const char* bevel;  // β of the method's rows
    bool thick;         // the method's rows reach past 10 mm: the settings' length for thick parts
  };
  // The 29 rows split into 0 to 7, 8 to 15 and 16 to 28. Stored row 19 lies inside the last block
  // and stays, while stored row 3 belongs to the first method, so the third opens on 16.
  for (const Case& c : {Case{"ИНп", 0, 0, 0, 7, "50+2/-2", false}, Case{"ИП", 0, 8, 8, 15, "50+2/-2", false},
                        Case{"УП", 0, 16, 16, 28, "40+2/-2", true}, Case{"УП", 19, 19, 16, 28, "40+2/-2", true},
                        Case{"УП", 3, 16, 16, 28, "40+2/-2", true}}) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.stored));
    Store(L"ГОСТ 14771-76", L"С8", FromUtf8(c.method));
    Stored().m_iSelectStr = c.stored;
    auto dialog = Open();
    QTableWidget* table = Table(*dialog);
    ASSERT_EQ(table->rowCount(), 29);
    const int method = ColumnOf(*dialog, "sposob");
    QList<int> shown;
    // The other methods' rows are hidden, not removed. Row numbers therefore stay those of the
    // whole table, and m_iSelectStr keeps its meaning whatever method is chosen.
    for (int r = 0; r < table->rowCount(); ++r) {
      if (table->isRowHidden(r)) continue;
      shown << r;
      EXPECT_EQ(Cell(*dialog, r, method), c.method) << r;
    }
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), c.first);
    EXPECT_EQ(shown.back(), c.last);
    // With the first and last row known, the right count also proves that the block has no gaps:
    // 16 to 28 gives 13 rows.
    EXPECT_EQ(shown.size(), c.last - c.first + 1);
    EXPECT_EQ(SelectedRow(*dialog), c.opened);
    EXPECT_EQ(Value(*dialog, "beta"), c.bevel);
    const double length = c.thick ? settings().dDefL1L2Smax : settings().dDefL1L2Smin;
    EXPECT_EQ(W<QLineEdit>(*dialog, "L1Edit")->text(), QString::number(length));

    ClickCell(*dialog, shown.front(), ColumnOf(*dialog, "s"));
    EXPECT_EQ(SelectedRow(*dialog), c.first);
    EXPECT_EQ(Value(*dialog, "beta"), c.bevel);
    struct Step {
      int key;
      int row;
    };
    // The steps build on one another. Up on the first row stays there, Page Down goes to the last,
    // Down stays, Up goes back by one, and Page Up returns to the first, so the dialog is closed
    // with a known row.
    for (const Step& step : {Step{Qt::Key_Up, c.first}, Step{Qt::Key_PageDown, c.last}, Step{Qt::Key_Down, c.last},
                             Step{Qt::Key_Up, c.last - 1}, Step{Qt::Key_PageUp, c.first}}) {
      Key(*dialog, step.key);
      EXPECT_EQ(SelectedRow(*dialog), step.row) << step.key;
      EXPECT_EQ(Value(*dialog, "beta"), c.bevel) << step.key;
    }
    W<QPushButton>(*dialog, "okButton")->click();
    ASSERT_FALSE(dialog->isVisible());
    EXPECT_EQ(Stored().m_iSelectStr, c.first);
    EXPECT_EQ(Stored().m_sSposob, FromUtf8(c.method));
    const std::wstring designation = Stored().GetOboznTextDown(true, nullptr, true);
    EXPECT_EQ(designation.rfind(L"ГОСТ 14771-76-С8-" + FromUtf8(c.method), 0), 0U) << ToUtf8(designation);
    const ArrVariable& variables = Stored().m_arrVar;
    const auto beta = std::find_if(variables.begin(), variables.end(),
                                   [](const VariableParam& v) { return std::wstring(v.name) == L"beta"; });
    ASSERT_NE(beta, variables.end());
    // atof stops at the first sign it cannot read, so "50+2/-2" gives 50, the nominal value
    // without its deviations.
    EXPECT_EQ(beta->value, std::atof(c.bevel)) << "the designation's β";
  }
}

// Another method chosen in the dialog's list shows that method's rows and starts on its first.
TEST_F(JointSelectionDataTest, ChoosingAnotherMethodShowsItsRows) {
  Store(L"ГОСТ 14771-76", L"С8", L"УП");
  Stored().m_iSelectStr = 19;
  auto dialog = Open();
  QTableWidget* table = Table(*dialog);
  // One dialog goes through the three methods. It opened on row 19, yet coming back to that method
  // after another one gives 16: the earlier row is not remembered.
  for (const auto& [method, first, last, bevel] :
       {std::tuple{"ИП", 8, 15, "50+2/-2"}, std::tuple{"УП", 16, 28, "40+2/-2"}, std::tuple{"ИНп", 0, 7, "50+2/-2"}}) {
    SCOPED_TRACE(method);
    Pick(W<QListWidget>(*dialog, "sposobList"), method);
    // Comparing the hidden state with "outside the block" checks both directions at once, that
    // foreign rows are hidden and that own rows are shown.
    for (int r = 0; r < table->rowCount(); ++r) EXPECT_EQ(table->isRowHidden(r), r < first || r > last) << r;
    EXPECT_EQ(SelectedRow(*dialog), first);
    EXPECT_EQ(Value(*dialog, "beta"), bevel);
  }
}

// A method no type of the kind filter has: the lists stay empty and the warning names the
// standard, the kind and the method.
TEST_F(JointSelectionDataTest, AShieldedGasMethodWithoutTeeJointsWarns) {
  Store(L"ГОСТ 14771-76", L"", L"", true);
  auto dialog = Open();
  W<QPushButton>(*dialog, "tFRButton")->click();
  // A method that does have tee joints is picked first, so the list is filled and the empty list
  // checked later must come from the change of method.
  Pick(W<QListWidget>(*dialog, "sposobList"), "УП");
  const QStringList tees = ShippedTypes("ГОСТ 14771-76", "УП").filter(QRegularExpression("^Т"));
  EXPECT_EQ(Items(W<QListWidget>(*dialog, "tipList")), tees);
  host().ClearMessages();
  Pick(W<QListWidget>(*dialog, "sposobList"), "ИН");
  EXPECT_TRUE(Items(W<QListWidget>(*dialog, "tipList")).isEmpty());
  ASSERT_FALSE(MessageTexts().empty());
  // The pattern is one of the library's texts and known only at run time, hence fmt::runtime. Its
  // places are filled with the standard, the kind and the method, in this order.
  EXPECT_EQ(MessageTexts().front(), fmt::format(fmt::runtime(Text(30122)), L"ГОСТ 14771-76", Text(31466), L"ИН"));
}

TEST_F(JointSelectionDataTest, TheFlangedJointC1FillsItsRangesAndWidthFromFormulas) {
  Store(L"ГОСТ 5264-80", L"С1", L"");
  Stored().m_iSelectStr = 1;
  auto dialog = Open();
  const int r = ColumnOf(*dialog, "R");
  // The bounds are worked out for each row from that row's default thickness: 2 gives 2 to 4 and 4
  // gives 4 to 8.
  EXPECT_EQ(Cell(*dialog, 0, r), "От 2 до 4") << "from the row's own default s 2";
  EXPECT_EQ(Cell(*dialog, 1, r), "От 4 до 8");
  EXPECT_EQ(Value(*dialog, "s"), "4");
  EXPECT_EQ(Value(*dialog, "R"), "8");
  // The chosen row has s = 4, so the formula gives 2 * 4 + 3 = 11.
  EXPECT_EQ(Value(*dialog, "e"), "11") << "2*s+3";
  // A nominal value of 0 is still a value and is shown; the missing minus deviation is simply not
  // written.
  EXPECT_EQ(Value(*dialog, "b"), "0+1");
}

// ---------------------------------------------------------------- columns and texts

TEST_F(JointSelectionDataTest, AStandardWithMethodsAndMaterialsPutsTheirColumnsFirst) {
  ExecuteSql(data_ / "SysWeld" / "StandartWork.db", "INSERT INTO Standart VALUES (1, 'STP 9-23   Both', 'Both', 1, 1, 17);");
  ExecuteSql(data_ / "SysWeld" / "Standart.db",
             "INSERT INTO TipSposob VALUES ('STP 9-23', '*', '', 'A1', 'A2', '', '', '', '', '', ''),"
             " ('STP 9-23', 'С2', 'С', 'A1', 'A2', '', '', '', '', '', '');"
             "CREATE TABLE \"STP 9-23\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);"
             "INSERT INTO \"STP 9-23\" VALUES ('С2', '*', 'Тип', '', 0);");
  // The first material text is exactly 40 characters long and is listed whole. The second has one
  // more and is listed as its first 40 characters and three dots.
  const std::string forty(40, 'M');
  ExecuteSql(data_ / "MaterialParts.db",
             "CREATE TABLE \"STP 9-23\" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);"
             "INSERT INTO \"STP 9-23\" VALUES ('С2', 'A1', '" + forty + "', 1), ('*', '*', '" + forty + "N', 2),"
             " ('С2', 'A2', 'Other', 3);");
  // SQLite creates a missing database file but not its folder, so the folder has to exist before
  // the next statement.
  fs::create_directories(data_ / "STP 9-23");
  ExecuteSql(data_ / "STP 9-23" / "STP 9-23.db",
             "CREATE TABLE Info (tip TEXT, comm TEXT);"
             "CREATE TABLE Peremen (tip TEXT, ime TEXT, comm TEXT, type INTEGER, relation INTEGER, edit INTEGER);"
             "INSERT INTO Peremen VALUES ('С2', 's', 'Толщина', 0, 0, 1);"
             "CREATE TABLE \"С2\" (sposob TEXT, idMater INTEGER, iDopDet INTEGER, imeFrw TEXT, s_str TEXT,"
             " s_min REAL, s_max REAL, s_def REAL);"
             "INSERT INTO \"С2\" VALUES ('A2', 0, 0, 'с', 'A2 row', 1, 2, 2), ('*', 0, 0, 'с', 'any', 3, 4, 4),"
             " ('A1', 0, 0, 'с', 'A1 row', 5, 6, 6), ('', 0, 0, 'с', 'none', 7, 8, 8);");
  Store(L"STP 9-23", L"", L"", true);
  auto dialog = Open();
  // The method list is put in charge first; the type is then picked from the list for A1.
  W<QRadioButton>(*dialog, "sposobRButton")->click();
  Pick(W<QListWidget>(*dialog, "sposobList"), "A1");
  Pick(W<QListWidget>(*dialog, "tipList"), "С2");
  const QStringList names = {"sposob", "idMater", "iDopDet", Q(30580), "s"};
  ASSERT_EQ(Table(*dialog)->columnCount(), names.size());
  for (int c = 0; c < names.size(); ++c) {
    EXPECT_EQ(Header(*dialog, c).section('\n', 0, 0), names[c]) << c;
    EXPECT_EQ(Table(*dialog)->isColumnHidden(c), c < 3) << c;
  }
  EXPECT_EQ(Table(*dialog)->rowCount(), 4) << "every row stays visible";
  EXPECT_EQ(SelectedRow(*dialog), 1) << "the first row of A1: \"*\" counts for any method";
  EXPECT_EQ(Value(*dialog, "s"), "4");
  QComboBox* materials = W<QComboBox>(*dialog, "materialCBox");
  // Two of the three materials appear: the one for С2 with A1 and the one with "*" for both. The
  // third belongs to A2.
  EXPECT_EQ(Items(materials), (QStringList{QString::fromStdString(forty), QString::fromStdString(forty) + "..."}));
  EXPECT_TRUE(materials->isVisible());
  materials->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so the
  // signal is emitted by hand to reach the dialog.
  emit materials->activated(1);
  // This is the position in the list, counted from 0, and not the idMater of the database, which
  // is 2 for this entry.
  EXPECT_EQ(dialog->GetTextTemp().m_iIndexMaterial, 1);
  EXPECT_EQ(dialog->GetTextTemp().m_sMaterial, FromUtf8(forty + "N")) << "the whole text is kept";
}

TEST_F(JointSelectionDataTest, CellTextsShowTolerancesRangesAndMissingValues) {
  // The three rows share s = 2 and differ in their deviations, range patterns and missing values,
  // so each check below can be traced to one cell of the SQL.
  MakeType("Т7",
           {{"s", 0, 0, 1}, {"b", 3, 0, 0}, {"R", 1, 0, 1}, {"h", 0, 0, 1}, {"ds", 6, 0, 0}, {"Ss", 2, 0, 0},
            {"q", 2, 0, 0}},
           "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, b_nom REAL, b_p REAL, b_m REAL, R_str TEXT, R_minf TEXT,"
           " R_maxf TEXT, R_deff TEXT, h_str TEXT, h_min REAL, h_max REAL, h_def REAL, ds_strf TEXT, ds_tip INTEGER,"
           " Ss_strf TEXT, q_strf TEXT",
           "(0, 'т', 's', 1, 4, 2, 2, 0, 0, 'R %s..%s %s', 's', 's*6.25', 's', 'h', 1, 2, 2, 's-100', 0, '1.23456',"
           " '1.23456'),"
           "(0, 'т', 's', 1, 4, 2, 2.5, 0.3, 0, '%s', 's', 's', 's', '—', 0, 0, 0, 's', 0, '0', '0'),"
           "(0, 'т', 's', 1, 4, 2, 10, 0.000001, -1, 'R', '1', '2', '1', '-', 0, 0, 0, 's', 0, '0', '0')");
  auto dialog = OpenType(L"Т7");
  const int b = ColumnOf(*dialog, "b"), r = ColumnOf(*dialog, "R"), ds = ColumnOf(*dialog, Q(32310));
  EXPECT_EQ(Cell(*dialog, 0, b), "2");
  // A deviation of 0 is left out: 2.5 with +0.3 and 0 gives "2,5+0,3", while the first row with
  // both at 0 shows the bare nominal.
  EXPECT_EQ(Cell(*dialog, 1, b), "2,5+0,3");
  EXPECT_EQ(Cell(*dialog, 2, b), "10/-1") << "a deviation of 1e-6 is no deviation";
  // The formulas give s = 2 and s * 6.25 = 12.5, which fill the first two places. The third place
  // in the pattern stays as written.
  EXPECT_EQ(Cell(*dialog, 0, r), "R 2..12,5 %s") << "the first two \"%s\" only";
  EXPECT_EQ(Cell(*dialog, 2, r), "R");
  // The formula gives 2 - 100 = -98. The cell shows the dash for it, while the header of the
  // chosen row shows a text of its own.
  EXPECT_EQ(Cell(*dialog, 0, ds), kNoValueDash) << "a negative kind-6 value";
  EXPECT_EQ(Value(*dialog, Q(32310)), Q(30553));
  // Ss and q have the same kind and the same 1.23456, yet Ss keeps four decimals and q two. The
  // rounding therefore goes by the variable, not by the kind.
  EXPECT_EQ(Value(*dialog, "Ss"), "1,2346");
  EXPECT_EQ(Value(*dialog, "q"), "1,23");
  ClickCell(*dialog, 1, 0 + ColumnOf(*dialog, "s"));
  EXPECT_EQ(Value(*dialog, "h"), kNoValueDash);
  ClickCell(*dialog, 2, ColumnOf(*dialog, "s"));
  EXPECT_EQ(Value(*dialog, "h"), kNoValueDash) << "\"-\" as \"—\"";
  EXPECT_EQ(Cell(*dialog, 2, ds), "2") << "the formula s of the row";
}

TEST_F(JointSelectionDataTest, TheHeaderSectionsSizeByTheSettingsBits) {
  MakeThicknessType("Т3");
  struct Case {
    int32_t bits;
    QHeaderView::ResizeMode mode;
  };
  // The bits are tested in an order: with 0x20000 and 0x40000 both set the sections stretch, and
  // 0x40000 fixes them only when it stands alone. With no bit set they follow their contents.
  for (const Case& c : {Case{0, QHeaderView::ResizeToContents}, Case{0x10000, QHeaderView::Interactive},
                        Case{0x20000 | 0x40000, QHeaderView::Stretch}, Case{0x40000, QHeaderView::Fixed}}) {
    settings().lInterfaseParCom[1] = c.bits;
    auto dialog = OpenType(L"Т3");
    QHeaderView* header = Table(*dialog)->horizontalHeader();
    // Section 2 is s, after the two fixed columns iDopDet and imeFrw.
    EXPECT_EQ(header->sectionResizeMode(2), c.mode) << c.bits;
    EXPECT_EQ(header->minimumSectionSize(), 50);
    EXPECT_EQ(header->maximumSectionSize(), 200);
    EXPECT_EQ(header->defaultSectionSize(), 80);
  }
}

// ---------------------------------------------------------------- records and lengths

TEST_F(JointSelectionDataTest, TheExecutionLetterOfTheFragmentChoosesTheParameterRecord) {
  struct Case {
    const char* tip;
    const char* fragment;
    bool second;  // the second record of the type
  };
  const int64_t firstParam = (1 << 20) | 1;
  const int64_t secondParam = (1 << 20) | 2;
  // What follows the "-" in the fragment's name decides. "k" and "2" lead to the second record,
  // "1" and an empty rest to the first.
  for (const Case& c : {Case{"Т3", "тТ3-k", true}, Case{"Т4", "тТ4-2", true}, Case{"Т5", "тТ5-1", false},
                        Case{"Т6", "тТ6-", false}}) {
    MakeType(c.tip, {{"s", 0, 0, 1}}, "s_str TEXT, s_min REAL, s_max REAL, s_def REAL",
             fmt::format("(0, '{}', 's', 1, 2, 2)", c.fragment), "e", firstParam);
    // The second record bears the same type name as the first and differs in its comment and
    // param, so the type name alone cannot tell them apart. It is written before the dialog opens.
    ExecuteSql(data_ / "SysWeld" / "Standart.db",
               fmt::format("INSERT INTO \"STP 9-22\" VALUES ('{}', '', 'Второе', 'e', {});", c.tip, secondParam));
  }
  MakeType("Т8", {{"s", 0, 0, 1}}, "s_str TEXT, s_min REAL, s_max REAL, s_def REAL", "(0, 'тТ8', 's', 1, 2, 2)", "e",
           firstParam);
  // The dialog starts on a type other than the new ones, so picking each of them from the list is
  // a real change and makes the dialog choose the record anew.
  auto dialog = OpenType(L"С1");
  for (const char* tip : {"Т3", "Т4", "Т5", "Т6"}) {
    Pick(W<QListWidget>(*dialog, "tipList"), tip);
    const bool second = std::string(tip) == "Т3" || std::string(tip) == "Т4";
    EXPECT_EQ(dialog->GetTextTemp().m_lTypeParam, second ? secondParam : firstParam) << tip;
  }
  host().ClearMessages();
  Pick(W<QListWidget>(*dialog, "tipList"), "Т8");
  ASSERT_FALSE(MessageTexts().empty());
  EXPECT_EQ(MessageTexts().back(), Text(30011) + Text(30015) + L"QDialogPodbor::UpdateParamAndIsp\"")
      << "executions but no \"-\" in the fragment's name";
  EXPECT_EQ(dialog->GetTextTemp().m_lTypeParam, firstParam) << "the record stays";
}

TEST_F(JointSelectionDataTest, AnOutOfRangeLengthTakesTheSettingsLengthByTheThickestRow) {
  // Both settings lengths lie outside the row's range of 100 to 200, and neither equals its
  // default of 150. Each of the three sources can thus be told from the others in the result.
  settings().dDefL1L2Smin = 40;
  settings().dDefL1L2Smax = 90;
  const std::string columns = "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, L1_str TEXT, L1_min REAL, L1_max REAL,"
                              " L1_def REAL";
  MakeType("Т3", {{"s", 0, 0, 1}, {"L1", 0, 0, 1}}, columns, "(0, 'т', 's', 1, 10, 10, 'L', 100, 200, 150)");
  MakeType("Т4", {{"s", 0, 0, 1}, {"L1", 0, 0, 1}}, columns, "(0, 'т', 's', 1, 12, 12, 'L', 100, 200, 150)");
  struct Case {
    const wchar_t* tip;
    int32_t lParCom;
    const char* length;
  };
  // A table whose thickest row ends at 10 takes the length for thin parts, 40; one ending at 12
  // takes 90. With the bit 0x1000 in lParCom the row's own default of 150 is used instead.
  for (const Case& c : {Case{L"Т3", 0, "40"}, Case{L"Т4", 0, "90"}, Case{L"Т3", 0x1000, "150"}}) {
    settings().lParCom = c.lParCom;
    auto dialog = OpenType(c.tip);
    EXPECT_EQ(Value(*dialog, "L1"), c.length) << ToUtf8(c.tip) << " " << c.lParCom;
  }
}

// ---------------------------------------------------------------- keys

TEST_F(JointSelectionDataTest, KeysMoveTheCurrentCellAmongEditableColumnsAndRows) {
  // b and q are not editable and stand beside the editable s and h, so a key that moved by plain
  // column numbers would stop on the wrong cell.
  MakeType("Т3", {{"s", 0, 0, 1}, {"b", 3, 0, 0}, {"h", 0, 0, 1}, {"q", 2, 0, 0}},
           "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, b_nom REAL, b_p REAL, b_m REAL, h_str TEXT, h_min REAL,"
           " h_max REAL, h_def REAL, q_strf TEXT",
           "(0, 'т', 'a', 1, 2, 2, 1, 0, 0, 'h', 1, 2, 2, '1'), (0, 'т', 'b', 3, 4, 4, 1, 0, 0, 'h', 1, 2, 2, '1'),"
           " (0, 'т', 'c', 5, 6, 6, 1, 0, 0, 'h', 1, 2, 2, '1')");
  auto dialog = OpenType(L"Т3", 1);
  QTableWidget* table = Table(*dialog);
  const int s = ColumnOf(*dialog, "s"), h = ColumnOf(*dialog, "h");
  struct Step {
    int key;
    int row;
    int column;
  };
  // Each step starts where the one before ended. Right goes from s to h over b, a second Right
  // stays on h as q cannot be edited, and at the first and last row Up and Down stay in place.
  for (const Step& step : {Step{Qt::Key_End, 1, h}, Step{Qt::Key_Home, 1, s}, Step{Qt::Key_Left, 1, s},
                           Step{Qt::Key_Right, 1, h}, Step{Qt::Key_Right, 1, h}, Step{Qt::Key_Left, 1, s},
                           Step{Qt::Key_Up, 0, s}, Step{Qt::Key_Up, 0, s}, Step{Qt::Key_Down, 1, s},
                           Step{Qt::Key_PageDown, 2, s}, Step{Qt::Key_Down, 2, s}, Step{Qt::Key_PageUp, 0, s}}) {
    Key(*dialog, step.key);
    EXPECT_EQ(SelectedRow(*dialog), step.row) << step.key;
    EXPECT_EQ(table->currentColumn(), step.column) << step.key;
  }
  EXPECT_EQ(W<QLabel>(*dialog, "infoLabel")->text(), "Комментарий s");

  MakeType("Т4", {{"b", 3, 0, 0}}, "b_nom REAL, b_p REAL, b_m REAL", "(0, 'т', 1, 0, 0)");
  auto fixed = OpenType(L"Т4");
  Key(*fixed, Qt::Key_Home);
  // -1 is Qt's answer for no current cell, so the Home key must not pick a column that cannot be
  // edited.
  EXPECT_EQ(Table(*fixed)->currentColumn(), -1) << "no editable column";
  EXPECT_EQ(W<QLabel>(*fixed, "infoLabel")->text(), Q(32311));
}

// ---------------------------------------------------------------- editing

TEST_F(JointSelectionDataTest, AThicknessTypedInTheEditChoosesItsRow) {
  MakeThicknessType("Т3");
  struct Case {
    double typed;
    const char* value;
    int row;
    int message;  // 0: none
  };
  // The editor keeps a typed thickness within the whole table's range: 1 and 15 arrive as its bounds.
  for (const Case& c : {Case{3.4, "3", 0, 30948}, Case{3.5, "3", 0, 30948}, Case{3.6, "4", 1, 30948},
                        Case{1, "2", 0, 0}, Case{15, "12", 2, 0}, Case{5, "5", 1, 0}, Case{7.5, "8", 2, 30948}}) {
    // A new dialog opens on the middle row for each value, so the edit can lead both to an earlier
    // and to a later row and no case depends on the one before.
    auto dialog = OpenType(L"Т3", 1);
    EditorAnswers(c.typed);
    host().ClearMessages();
    DoubleClick(W<QLineEdit>(*dialog, "sEdit"));
    EXPECT_EQ(editorRanges_.back(), std::make_pair(2.0, 12.0)) << "the whole table's range";
    EXPECT_EQ(SelectedRow(*dialog), c.row) << c.typed;
    EXPECT_EQ(Value(*dialog, "s"), c.value) << c.typed;
    EXPECT_EQ(W<QLineEdit>(*dialog, "sEdit")->text(), c.value) << c.typed;
    // The whole list is compared, so a message that came twice, or a second one beside it, fails
    // too.
    EXPECT_EQ(MessageTexts(), c.message ? std::vector<std::wstring>{Text(c.message)} : std::vector<std::wstring>{})
        << c.typed;
  }
  auto dialog = OpenType(L"Т3");
  dialogs().Expect("QDialogEditParam");
  dialogs().Key("cbNumber", "select-all");
  dialogs().Type("cbNumber", L"9");
  // The value 9 would lead to the last row if it were taken, so row 0 and the value 3 show that
  // Cancel dropped it.
  dialogs().Click("pbCancel");
  DoubleClick(W<QLineEdit>(*dialog, "sEdit"));
  EXPECT_EQ(SelectedRow(*dialog), 0);
  EXPECT_EQ(Value(*dialog, "s"), "3") << "a cancelled editor changes nothing";
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

TEST_F(JointSelectionDataTest, TheLocksCarryAnEditedThicknessAndLength) {
  // The place {0} is used repeatedly, so one call of fmt::format turns the pattern into the four
  // columns of one variable, for example s_str, s_min, s_max and s_def.
  const std::string number = " TEXT, {0}_min REAL, {0}_max REAL, {0}_def REAL";
  const auto columns = [&](std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) text += (text.empty() ? "" : ", ") + fmt::format(fmt::runtime("{0}_str" + number), name);
    return text;
  };
  // s and s1 have the same numbers and so do L1 and L2, so this one row fits the table in which
  // the first two columns are exchanged.
  const std::string row = "(0, 'т', 's', 1, 20, 5, 's1', 1, 20, 5, 'L', 1, 900, 100, 'L', 1, 900, 100)";
  MakeType("Т3", {{"s", 0, 0, 1}, {"s1", 0, 0, 1}, {"L1", 0, 0, 1}, {"L2", 0, 0, 0}},
           columns({"s", "s1", "L1", "L2"}), row);
  MakeType("Т4", {{"s", 0, 0, 1}, {"s1", 0, 0, 0}, {"L1", 0, 0, 1}, {"L2", 0, 0, 1}},
           columns({"s", "s1", "L1", "L2"}), row);
  // The order of the variables sets the order of the columns. Here s1 stands left of s and keeps
  // its 5, although it is editable.
  MakeType("Т5", {{"s1", 0, 0, 1}, {"s", 0, 0, 1}, {"L1", 0, 0, 1}, {"L2", 0, 0, 1}},
           columns({"s1", "s", "L1", "L2"}), row);
  struct Case {
    const wchar_t* tip;
    const char* s1;  // after s is edited to 8 in the table
  };
  int lockS = 1, lockL = 1;
  for (const Case& c : {Case{L"Т3", "8"}, Case{L"Т4", "5"}, Case{L"Т5", "5"}}) {
    auto dialog = OpenType(c.tip);
    // The lock states are handed over by address after the dialog has opened and before the first
    // edit.
    dialog->SetParamDialog(&lockS, &lockL);
    EditorAnswers(8);
    // Emitting the table's signal reaches the dialog's handler directly, without any mouse
    // position, so the cell need not be in view.
    emit Table(*dialog)->cellDoubleClicked(0, ColumnOf(*dialog, "s"));
    EXPECT_EQ(Value(*dialog, "s"), "8") << ToUtf8(c.tip);
    EXPECT_EQ(Value(*dialog, "s1"), c.s1) << ToUtf8(c.tip) << ": only an editable s1 right of s follows";
    EditorAnswers(300);
    emit Table(*dialog)->cellDoubleClicked(0, ColumnOf(*dialog, "L1"));
    EXPECT_EQ(Value(*dialog, "L2"), "300") << ToUtf8(c.tip) << ": L2 follows, editable or not";
  }
  lockS = lockL = 0;
  auto dialog = OpenType(L"Т3");
  dialog->SetParamDialog(&lockS, &lockL);
  EditorAnswers(8);
  emit Table(*dialog)->cellDoubleClicked(0, ColumnOf(*dialog, "s"));
  EXPECT_EQ(Value(*dialog, "s1"), "5") << "unlocked";
  const QString length = Value(*dialog, "L2");
  // Both editors of this test are already counted, so the number is taken before the double click.
  // An editor that did open would find no script, be rejected by the host and still raise the
  // count.
  const size_t editors = Shown("QDialogEditParam");
  emit Table(*dialog)->cellDoubleClicked(0, ColumnOf(*dialog, "L2"));
  EXPECT_EQ(Value(*dialog, "L2"), length) << "not editable: a click only";
  EXPECT_EQ(Shown("QDialogEditParam"), editors) << "no editor for it";
}

// ---------------------------------------------------------------- links, variables, bevel

TEST_F(JointSelectionDataTest, TheLeftmostLinkedColumnWinsAndLinksOffClearTheWorkingCopy) {
  // s and t have the same link kind and different defaults, 6 and 9. The 6 in m_ssSvz shows that
  // the column further left was taken, while k with its 4 goes to m_sParam.
  MakeType("Т3", {{"s", 0, 6, 1}, {"t", 0, 6, 1}, {"k", 0, 1, 1}},
           "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, t_str TEXT, t_min REAL, t_max REAL, t_def REAL, k_str TEXT,"
           " k_min REAL, k_max REAL, k_def REAL",
           "(0, 'т', 's', 1, 20, 6, 't', 1, 20, 9, 'k', 1, 20, 4)");
  Tab().iSvzRazmerObozn = 1;
  auto dialog = OpenType(L"Т3");
  EXPECT_EQ(dialog->GetTextTemp().m_ssSvz, L"6");
  EXPECT_EQ(dialog->GetTextTemp().m_sParam, L"4");
  // Only the lowest bit is compared, so other bits of the link type may be set without failing the
  // test.
  EXPECT_EQ(dialog->GetTextTemp().m_iTypeSvz & 1, 1);
  EXPECT_EQ(W<QLabel>(*dialog, "svzLabel")->text(), Q(30135));
  // With links on, the header name of the linked k carries a plus, and with links off an en dash.
  // ColumnOf needs the exact name, so a lookup for plain "k" would throw.
  EXPECT_EQ(Header(*dialog, ColumnOf(*dialog, "k (+)")).section('\n', 1), "4");

  Tab().iSvzRazmerObozn = 0;
  // The stored link differs from the row's default of 6, so the 12 seen later in s can come only
  // from the designation. A variable is added as well, to show that the working copy's list is
  // emptied.
  Stored().m_ssSvz = L"12";
  Stored().m_iTypeSvz = 1;
  Stored().m_arrVar.push_back(VariableParam{});
  auto off = OpenType(L"Т3");
  EXPECT_EQ(W<QLabel>(*off, "svzLabel")->text(), Q(30134));
  EXPECT_EQ(off->GetTextTemp().m_iTypeSvz, 0);
  EXPECT_TRUE(off->GetTextTemp().m_ssSvz.empty());
  EXPECT_TRUE(off->GetTextTemp().m_arrVar.empty());
  EXPECT_EQ(Value(*off, "s"), "12") << "restored from the link it was stored with";
  EXPECT_NO_THROW(ColumnOf(*off, QString::fromWCharArray(L"k (\u2013)")));
}

TEST_F(JointSelectionDataTest, TheSizeVariablePairsTakeTheChosenValues) {
  MakeType("Т3", {{"k", 0, 0, 1}, {"k1", 0, 0, 1}, {"e", 3, 0, 0}, {"g", 3, 0, 0}},
           "k_str TEXT, k_min REAL, k_max REAL, k_def REAL, k1_str TEXT, k1_min REAL, k1_max REAL, k1_def REAL,"
           " e_nom REAL, e_p REAL, e_m REAL, g_nom REAL, g_p REAL, g_m REAL",
           "(0, 'т', 'k', 1, 20, 6, 'k1', 1, 20, 8, 12.5, 1, -1, NULL, NULL, NULL)");
  auto dialog = OpenType(L"Т3");
  struct Case {
    const wchar_t* names;
    const wchar_t* before;
    const wchar_t* after;
  };
  // Names and data are split at "/" and filled in pairs. For "k/kc1" with "/2" the first part
  // takes k = 6 and the second, which names no variable of the type, keeps its 2. "e Кш" is read
  // as e, and g has no value, so its text stays.
  for (const Case& c : {Case{L"k/k1", L"", L"6/8"}, Case{L"kc1", L"3", L"3"}, Case{L"k/kc1", L"/2", L"6/2"},
                        Case{L"e Кш", L"", L"12.5"}, Case{L"g", L"7", L"7"}, Case{L"gk", L"1", L"1"},
                        Case{L"x", L"1", L"1"}, Case{L"1k", L"1", L"1"}}) {
    wchar_t data[10] = {};
    // At most 9 characters are copied into the zeroed buffer of 10, so the text stays terminated.
    std::wcsncpy(data, c.before, 9);
    dialog->SetDataParamVariable(c.names, data);
    EXPECT_EQ(std::wstring(data), c.after) << ToUtf8(c.names);
  }
  W<QPushButton>(*dialog, "okButton")->click();
  // The count is asserted before the index 2 is used. The list holds k, k1 and e, in column order.
  ASSERT_EQ(Stored().m_arrVar.size(), 3u) << "g has no value and keeps out";
  EXPECT_EQ(std::wstring(Stored().m_arrVar[2].name), L"e");
  EXPECT_DOUBLE_EQ(Stored().m_arrVar[2].value, 12.5);
  EXPECT_DOUBLE_EQ(Stored().m_arrVar[2].devPlus, 1);
  EXPECT_DOUBLE_EQ(Stored().m_arrVar[2].devMinus, -1);
}

TEST_F(JointSelectionDataTest, TheBevelCheckAsksForAVariantTheSwapOrRefuses) {
  const std::string columns = "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, s1_str TEXT, s1_min REAL, s1_max REAL,"
                              " s1_def REAL, ds_strf TEXT, ds_tip INTEGER";
  struct Case {
    // ds is the limit for the difference of the two thicknesses. With s = 10 and ds = 3 a second
    // part of 12 differs by 2 and is within it; one of 16 differs by 6 and is beyond it.
    double s, s1, ds;
    // Each digit is one bevel variant: 2 stands for one variant and is taken without a question,
    // 12 offers the variants 1 and 2, and 0 allows none.
    int bevel;
    const char* question;  // the window that asks, null: none
    const char* answer;    // its button
    bool accepted;
    int skos;  // the bevel kind written
    int message;
  };
  // Within the limit the dialog asks about the swap; beyond it the bevel kind is settled or asked
  // for. A thicker first part with bevel 2 is refused with a message, while bevel 0 or a negative
  // ds lets OK through with kind 0.
  const Case cases[] = {
      {10, 12, 3, 12, "QDialogReversParam", "linkButton_2", false, 0, 0},
      {10, 16, 3, 2, nullptr, nullptr, true, 2, 0},
      {10, 16, 3, 12, "QDialogSkos", "linkButton_2", true, 1, 0},
      {10, 16, 3, 12, "QDialogSkos", "linkButton_3", true, 0, 0},
      {10, 16, 3, 12, "QDialogSkos", "cancelButton", false, 0, 0},
      {16, 10, 3, 2, nullptr, nullptr, false, 0, 30566},
      {16, 10, 3, 0, nullptr, nullptr, true, 0, 0},
      {10, 16, -1, 2, nullptr, nullptr, true, 0, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives a new type name for each case, because MakeType creates a table of that
    // name and a second CREATE TABLE would fail.
    const std::string tip = "Т" + std::to_string(10 + n++);
    MakeType(tip, {{"s", 0, 0, 1}, {"s1", 0, 0, 1}, {"ds", 6, 0, 0}}, columns,
             fmt::format("(0, 'т', 's', 1, 40, {}, 's1', 1, 40, {}, '{}', {})", c.s, c.s1, c.ds, c.bevel), "e");
    QStringList variants;
    if (c.question) {
      dialogs().Expect(c.question);
      // The variants' captions are collected while the question is open, before the queued click
      // closes it.
      dialogs().Call([&variants](QWidget& question) {
        for (const char* name : {"linkButton_1", "linkButton_2"})
          if (auto* button = W<QAbstractButton>(question, name); button->isVisible()) variants << button->text();
      });
      dialogs().Click(c.answer);
    }
    const size_t questions = Shown("QDialogSkos") + Shown("QDialogReversParam");
    auto dialog = OpenType(FromUtf8(tip));
    host().ClearMessages();
    W<QPushButton>(*dialog, "okButton")->click();
    EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted) << tip;
    EXPECT_EQ(Shown("QDialogSkos") + Shown("QDialogReversParam"), questions + (c.question ? 1 : 0)) << tip;
    EXPECT_FALSE(dialogs().HasPendingScripts()) << tip;
    if (c.question && std::string(c.question) == "QDialogSkos") {
      EXPECT_EQ(variants, (QStringList{Q(30569), Q(30568)})) << tip << ": the variants 2 and 1 of 12";
    }
    // The bevel kind is read only after an accepted OK, since a refused one leaves nothing to
    // compare in the stored designation.
    if (c.accepted) {
      EXPECT_EQ(Stored().m_iTypeSkos, c.skos) << tip;
    }
    EXPECT_EQ(MessageTexts(), c.message ? std::vector<std::wstring>{Text(c.message)} : std::vector<std::wstring>{})
        << tip;
  }
}

TEST_F(JointSelectionDataTest, AThickerSecondPartWithinTheBevelSwapsOrKeepsTheThicknesses) {
  const std::string columns = "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, s1_str TEXT, s1_min REAL, s1_max REAL,"
                              " s1_def REAL, L1_str TEXT, L1_min REAL, L1_max REAL, L1_def REAL, ds_strf TEXT,"
                              " ds_tip INTEGER";
  // The ranges meet between 11 and 12, so swapping 10 and 12 must change the row. The two rows
  // also differ in their default L1, 100 and 200, which would show a length wrongly taken from the
  // new row.
  const std::string rows = "(0, 'т', 'До 11', 1, 11, 10, 's1', 1, 40, 12, 'L', 10, 900, 100, '3', 12),"
                           " (0, 'т', 'Св. 11', 12, 40, 20, 's1', 1, 40, 20, 'L', 10, 900, 200, '3', 12)";
  MakeType("Т3", {{"s", 0, 0, 1}, {"s1", 0, 0, 1}, {"L1", 0, 0, 1}, {"ds", 6, 0, 0}}, columns, rows, "e");
  MakeType("Т4", {{"s1", 0, 0, 1}, {"s", 0, 0, 1}, {"L1", 0, 0, 1}, {"ds", 6, 0, 0}},
           "s1_str TEXT, s1_min REAL, s1_max REAL, s1_def REAL, s_str TEXT, s_min REAL, s_max REAL, s_def REAL,"
           " L1_str TEXT, L1_min REAL, L1_max REAL, L1_def REAL, ds_strf TEXT, ds_tip INTEGER",
           "(0, 'т', 's1', 1, 40, 12, 'До 11', 1, 11, 10, 'L', 10, 900, 100, '3', 12)", "e");
  bool automaticOffered = false;
  // Queues the next question with its answer and notes whether the automatic change was offered.
  // It has to be called before the OK that raises the question.
  const auto question = [&](const char* answer) {
    dialogs().Expect("QDialogReversParam");
    dialogs().Call([&](QWidget& q) { automaticOffered = W<QWidget>(q, "linkButton_1")->isVisible(); });
    dialogs().Click(answer);
  };
  auto dialog = OpenType(L"Т3");
  const QString length = Value(*dialog, "L1");
  question("linkButton_1");
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_TRUE(automaticOffered) << "s left of s1, both editable";
  EXPECT_NE(dialog->result(), QDialog::Accepted) << "the dialog stays open with the swapped sizes";
  EXPECT_EQ(SelectedRow(*dialog), 1) << "the row of s 12";
  EXPECT_EQ(Value(*dialog, "s"), "12");
  EXPECT_EQ(Value(*dialog, "s1"), "10");
  EXPECT_EQ(Value(*dialog, "L1"), length) << "the length is kept";
  // No answer is queued this time. With s = 12 and s1 = 10 the dialog has to accept without
  // asking; a question would be rejected by the host.
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted) << "now the thicker part is s";

  auto kept = OpenType(L"Т3");
  question("linkButton_3");
  W<QPushButton>(*kept, "okButton")->click();
  EXPECT_EQ(kept->result(), QDialog::Accepted) << "the parameters left as they are";
  EXPECT_EQ(Stored().m_iSelectStr, 0);

  auto other = OpenType(L"Т4");
  question("linkButton_3");
  W<QPushButton>(*other, "okButton")->click();
  // The flag was last set by the kept dialog's question, where the automatic change was offered.
  // It can be false here only if this window's callback ran and found the button hidden.
  EXPECT_FALSE(automaticOffered) << "s1 left of s: no automatic change";
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

// In a table of several methods the thicker part's swap takes the row of the greater thickness
// among the method's own rows, though another method's row of that thickness comes first.
TEST_F(JointSelectionDataTest, TheSwappedThicknessesTakeARowOfTheMethod) {
  // Thickness 12 fits rows 1 and 2. Row 1 comes first but belongs to A2, so a search that ignored
  // the method would stop there; the designation is for A1 and needs row 2.
  ExecuteSql(data_ / "STP 9-21" / "STP 9-21.db",
             "INSERT INTO Peremen VALUES ('Т5', 's', 'Толщина', 0, 0, 1), ('Т5', 's1', 'Вторая', 0, 0, 1),"
             " ('Т5', 'ds', 'Разность', 6, 0, 0);"
             "CREATE TABLE \"Т5\" (sposob TEXT, iDopDet INTEGER, imeFrw TEXT, s_str TEXT, s_min REAL, s_max REAL,"
             " s_def REAL, s1_str TEXT, s1_min REAL, s1_max REAL, s1_def REAL, ds_strf TEXT, ds_tip INTEGER);"
             "INSERT INTO \"Т5\" VALUES ('A1', 0, 'т', 'До 11', 1, 11, 10, 's1', 1, 40, 12, '3', 12),"
             " ('A2', 0, 'т', 'Св. 11 A2', 12, 40, 30, 's1', 1, 40, 20, '3', 12),"
             " ('A1', 0, 'т', 'Св. 11 A1', 12, 40, 20, 's1', 1, 40, 20, '3', 12);");
  ExecuteSql(data_ / "SysWeld" / "Standart.db",
             "INSERT INTO TipSposob VALUES ('STP 9-21', 'Т5', 'Т', 'A1', 'A2', '', '', '', '', '', '');"
             "INSERT INTO \"STP 9-21\" VALUES ('Т5', '*', 'Тип Т5', 'e', 0);");
  Store(L"STP 9-21", L"Т5", L"A1");
  auto dialog = Open();
  // Only row 0 has a thicker second part within the limit, 12 against 10, so the question depends
  // on starting there.
  ASSERT_EQ(SelectedRow(*dialog), 0);
  dialogs().Expect("QDialogReversParam");
  dialogs().Click("linkButton_1");
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_FALSE(dialogs().HasPendingScripts());
  EXPECT_EQ(SelectedRow(*dialog), 2) << "the A1 row of s 12";
  EXPECT_EQ(Value(*dialog, "s"), "12");
  EXPECT_EQ(Value(*dialog, "s1"), "10");
  W<QPushButton>(*dialog, "okButton")->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Stored().m_iSelectStr, 2);
  EXPECT_EQ(Stored().m_sSposob, L"A1");
}

TEST_F(JointSelectionDataTest, TheLinkInformationSwitchesTheLinksOfTheDesignation) {
  MakeType("Т3", {{"s", 0, 6, 1}, {"k", 0, 1, 1}},
           "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, k_str TEXT, k_min REAL, k_max REAL, k_def REAL",
           "(0, 'т', 's', 1, 20, 6, 'k', 1, 20, 4)");
  Tab().iSvzRazmerObozn = 1;
  auto dialog = OpenType(L"Т3");
  ASSERT_EQ(dialog->GetTextTemp().m_ssSvz, L"6");
  QString shown;
  bool forNewEnabled = false;
  dialogs().Expect("QDialogSvz");
  // The text and the state of the second box are copied out, because the window is closed before
  // the click on infoPButton returns.
  dialogs().Call([&](QWidget& svz) {
    shown = W<QTextEdit>(svz, "textEdit")->toPlainText();
    forNewEnabled = W<QWidget>(svz, "checkBox_2")->isEnabled();
  });
  dialogs().Check("checkBox_1", false);
  dialogs().Click("okButton");
  W<QPushButton>(*dialog, "infoPButton")->click();
  EXPECT_TRUE(shown.startsWith(Q(30556).trimmed())) << shown.toStdString();
  EXPECT_TRUE(shown.contains(Q(30557).trimmed())) << shown.toStdString();
  // The second box may be used only while the command creates a new designation, so the expected
  // state is asked from the command.
  EXPECT_EQ(forNewEnabled, command_->IsModeCreate());
  EXPECT_EQ(W<QLabel>(*dialog, "svzLabel")->text(), Q(30134)) << "links off";
  EXPECT_TRUE(dialog->GetTextTemp().m_ssSvz.empty());
  EXPECT_EQ(dialog->GetTextTemp().m_iTypeSvz, 0);

  dialogs().Expect("QDialogSvz");
  // The box is ticked before Cancel. Links that stay off therefore show that the tick was dropped,
  // not that nothing was changed.
  dialogs().Check("checkBox_1", true);
  dialogs().Click("cancelButton");
  W<QPushButton>(*dialog, "infoPButton")->click();
  EXPECT_EQ(W<QLabel>(*dialog, "svzLabel")->text(), Q(30134)) << "cancelled: still off";

  dialogs().Expect("QDialogSvz");
  dialogs().Check("checkBox_1", true);
  dialogs().Click("okButton");
  W<QPushButton>(*dialog, "infoPButton")->click();
  EXPECT_EQ(W<QLabel>(*dialog, "svzLabel")->text(), Q(30135));
  // The link value was emptied when the links went off, so the 6 has to be taken anew from the
  // row's s.
  EXPECT_EQ(dialog->GetTextTemp().m_ssSvz, L"6");
  EXPECT_EQ(Tab().iSvzRazmerObozn, 1);
  EXPECT_FALSE(dialogs().HasPendingScripts());
}

TEST_F(JointSelectionDataTest, WithoutTheHostsExpressionsFormulasGiveNothing) {
  Store(L"ГОСТ 5264-80", L"С1", L"");
  // The expressions are switched off before the dialog opens, since the table's formulas are
  // worked out while it is being filled.
  host().SetExpressionsAvailable(false);
  auto dialog = Open();
  EXPECT_EQ(Cell(*dialog, 1, ColumnOf(*dialog, "R")), "От 0 до 0") << "range bounds 0";
  // A failed range bound counts as 0, but a failed value gives -1, so the two results look
  // different in the same table.
  EXPECT_EQ(Value(*dialog, "e"), "-1") << "CalculateParam gives -1";
  MakeType("Т3", {{"s", 0, 0, 1}, {"ds", 6, 0, 0}}, "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, ds_strf TEXT,"
           " ds_tip INTEGER", "(0, 'т', 's', 1, 2, 2, 's', 0), (0, 'т', 's', 1, 2, 2, 's', 0)");
  auto six = OpenType(L"Т3");
  EXPECT_EQ(Cell(*six, 1, ColumnOf(*six, Q(32310))), "") << "kind-6 cells are empty";
  host().SetExpressionsAvailable(true);
}

TEST_F(JointSelectionDataTest, TheHelpPageOfAVariableIsOneFileOfTheHelpFolder) {
  // The second variable's name contains a path step. Joined to the folder as it stands, it would
  // point outside InfoVar.
  MakeType("Т3", {{"s", 0, 0, 1}, {"../s", 0, 0, 1}}, "s_str TEXT, s_min REAL, s_max REAL, s_def REAL, \"../s_str\" TEXT,"
           " \"../s_min\" REAL, \"../s_max\" REAL, \"../s_def\" REAL", "(0, 'т', 's', 1, 2, 2, 's', 1, 2, 2)");
  auto dialog = OpenType(L"Т3");
  ClickCell(*dialog, 0, ColumnOf(*dialog, "s"));
  W<QPushButton>(*dialog, "commButton")->click();
  ASSERT_EQ(host().UrlsOpened().size(), 1u);
  // The file name is the variable's name followed by _info.html. The URL is turned back into a
  // local path, so the comparison does not depend on how the URL is written.
  EXPECT_EQ(QUrl(QString::fromStdWString(host().UrlsOpened()[0])).toLocalFile().toStdString(),
            (data_ / "InfoVar" / "s_info.html").string());
  host().ClearMessages();
  ClickCell(*dialog, 0, ColumnOf(*dialog, "../s"));
  W<QPushButton>(*dialog, "commButton")->click();
  // The count still stands at one from the first page, so the second click opened nothing and gave
  // message 30552 instead.
  EXPECT_EQ(host().UrlsOpened().size(), 1u);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30552)});
}

// ---------------------------------------------------------------- OK for the callers

TEST_F(JointSelectionDataTest, OkFromTheStandardSeamDialogWritesItsWorkingCopyAndTheDesignationKeepsIt) {
  Tab().lIndexTypeObozn = 0;
  // Two windows are scripted ahead. The click on vklSvzCButton opens the inner dialog, which plays
  // its own steps queued under QDialogPodbor; after it closes, the outer one goes on with the copy
  // and its OK.
  dialogs().Expect("QDialogStdHov");
  dialogs().Choose("standartCBox", kGost5264);
  dialogs().Click("tipRButton");
  dialogs().Choose("tipCBox", L"С8");
  dialogs().Click("vklSvzCButton");  // the sizes linked: the joint selection opens
  CTextOboznSvHov chosen;
  // The copy is made after the inner dialog has closed and before the outer OK, so it shows what
  // the selection wrote into the caller's working copy. The static_cast does no check at run time
  // and relies on the window being a QDialogBaseWeld.
  dialogs().Call([&chosen](QWidget& std) { chosen.CopyOboznTextData(static_cast<QDialogBaseWeld&>(std).GetTextTemp()); });
  dialogs().Click("okButton");
  dialogs().Expect("QDialogPodbor");
  dialogs().ClickCell("tableWidget", 4, 2);
  dialogs().Click("okButton");
  SecondClick();
  // The click inside the selection dialog went to row 4 of the table, the one with s up to 17 and
  // e of 24.
  EXPECT_EQ(chosen.m_iSelectStr, 4);
  EXPECT_EQ(chosen.m_sImeFrw, L"сС8");
  EXPECT_NE(chosen.m_lTypeParam, -1);
  EXPECT_EQ(std::wstring(chosen.stPTV_.parF1[0]), L"e");
  // The pair holds the bare nominal value; the deviations +3 and -3 of the table's "24+3/-3" are
  // not part of it.
  EXPECT_EQ(std::wstring(chosen.stPTV_.parF1[1]), L"24");
  std::vector<std::wstring> names;
  for (const VariableParam& v : chosen.m_arrVar) names.push_back(v.name);
  // Of the type's variables b, c and beta are absent; b is one that the table shows as a dash. The
  // others follow in column order.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"s", L"e", L"g", L"L1", L"L2"}));
  // The last checks read the record built from the command's own text, so they show that the row
  // and the fragment's name outlive both dialogs.
  const ParamMacroObozn stored = RecordOf(command_->GetTextSt());
  EXPECT_EQ(stored.unOb.stParGost.iSelectStr, 4);
  EXPECT_EQ(std::wstring(stored.unOb.stParGost.wsImeFrw), L"сС8");
}

}  // namespace
}  // namespace seamline::test
