/*
 * Gives each test of the joint selection dialog a data folder it can change, then drives the
 * dialog through its widgets. SetUp copies the folder, adds two test standards by SQL and puts the
 * copy's path in the settings, so it has to finish before a dialog is opened. Store fills the
 * command's text, Open builds a dialog on that text or on a caller's temporary one, and Pick and
 * ChooseStandard act on its lists. ShippedTypes and ShippedMethods query the same copied databases
 * directly, which gives expected values that do not pass through the dialog.
 */
#pragma once
// The joint selection dialog's fixture: a copy of the shipped data with two small standards of
// the tests, the dialog opened as the weld designation command or the standard seam dialog
// opens it, and readers of its widgets.
#include <sqlite3.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CDataMacro.h"
#include "ParamView.h"
#include "QDialogPodbor.h"
#include "QDialogStdHov.h"
#include "QWndProsmotr.h"
#include "WeldDialogFixture.h"

namespace seamline::test {

namespace fs = std::filesystem;

// The three spaces between the number and the name belong to the text; the rows UseTestData adds
// for the test standards have the same form.
inline const wchar_t kGost5264[] = L"ГОСТ 5264-80   Ручная дуговая сварка";

// One column of the rows of a query, as the dialog's lists show texts.
inline QStringList Column(const fs::path& file, const std::string& query) {
  // Failure shows only as an empty list: a file that cannot be opened returns early, and SQL that
  // cannot be prepared leaves the statement null, which skips the loop.
  sqlite3* db = nullptr;
  QStringList texts;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, so it is closed here too.
    sqlite3_close(db);
    return texts;
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr);
  while (statement && sqlite3_step(statement) == SQLITE_ROW)
    texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return texts;
}

// Runs of equal texts one after another count once.
inline QStringList OncePerRun(const QStringList& texts) {
  // Only neighbours are compared, so С5, С5, Т2, С5 becomes С5, Т2, С5 and a later return of a
  // type is kept.
  QStringList once;
  for (const QString& text : texts)
    if (once.isEmpty() || once.back() != text) once << text;
  return once;
}

class JointSelectionTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because UseTestData works with inherited members such as root_
    // and settings(); messages are cleared last so that a test starts without those of the set-up.
    WeldDialogTest::SetUp();
    UseTestData();
    host().ClearMessages();
  }

  // A copy of the shipped data with STP 9-21 (methods; types repeated one after another and
  // again later; a type without methods) and STP 9-22 (no methods), both with their own database.
  void UseTestData() {
    data_ = root_ / "DataWeld";
    fs::copy(BuildStage() / "Libs" / "Seamline" / "DataWeld", data_, fs::copy_options::recursive);
    ExecuteSql(data_ / "SysWeld" / "StandartWork.db",
            "INSERT INTO Standart VALUES (1, 'STP 9-21   Test', 'Test', 1, 0, 17),"
            " (1, 'STP 9-22   No methods', 'No methods', 0, 0, 17);");
    // The first three values get their quotes here, while methods must arrive as a ready list of
    // eight quoted values to fill sposob1 to sposob8.
    const auto row = [](const char* standard, const char* tip, const char* letter, const char* methods) {
      return fmt::format("('{}', '{}', '{}', {})", standard, tip, letter, methods);
    };
    // Row order is part of the test data, as the readers sort by rowid. С5 fills two neighbouring
    // rows and returns after Т2, so the types read С5, Т2, С5, У4. A3 stands only in the * row.
    ExecuteSql(data_ / "SysWeld" / "Standart.db",
            "INSERT INTO TipSposob VALUES " + row("STP 9-21", "*", "", "'A1', 'A2', 'A3', '', '', '', '', ''") + ", " +
                row("STP 9-21", "С5", "С", "'A1', 'A2', '', '', '', '', '', ''") + ", " +
                row("STP 9-21", "С5", "С", "'A2', '', '', '', '', '', '', ''") + ", " +
                row("STP 9-21", "Т2", "Т", "'A1', '', '', '', '', '', '', ''") + ", " +
                row("STP 9-21", "С5", "С", "'A1', '', '', '', '', '', '', ''") + ", " +
                row("STP 9-21", "У4", "У", "'', '', '', '', '', '', '', ''") + ", " +
                row("STP 9-22", "С1", "С", "'', '', '', '', '', '', '', ''") + ", " +
                row("STP 9-22", "Н3", "Н", "'', '', '', '', '', '', '', ''") +
                ";"
                "CREATE TABLE \"STP 9-21\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);"
                "CREATE TABLE \"STP 9-22\" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);");
    ExecuteSql(data_ / "MaterialParts.db", "CREATE TABLE \"STP 9-21\" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);"
                                        "CREATE TABLE \"STP 9-22\" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);");
    // Info and Peremen must exist before AddThicknessType runs, because it inserts into Peremen.
    for (const char* standard : {"STP 9-21", "STP 9-22"}) {
      fs::create_directories(data_ / standard);
      ExecuteSql(data_ / standard / (std::string(standard) + ".db"),
                 "CREATE TABLE Info (tip TEXT, comm TEXT);"
                 "CREATE TABLE Peremen (tip TEXT, ime TEXT, comm TEXT, type INTEGER, relation INTEGER, edit INTEGER);");
    }
    // Each listed type has its parameter record, its thickness and one row (Т2 none).
    for (const char* tip : {"С5", "У4"}) AddThicknessType("STP 9-21", tip, true);
    AddThicknessType("STP 9-21", "Т2", true, false);
    for (const char* tip : {"С1", "Н3"}) AddThicknessType("STP 9-22", tip, false);
    const std::wstring folder = FromUtf8(data_.string()) + L"/";
    // At most one character less than the array holds is written, and a shorter path is padded
    // with zeros.
    std::wcsncpy(settings().wsPathDataWeld, folder.c_str(), std::size(settings().wsPathDataWeld) - 1);
  }

  // Call it once per type, even for С5 with its three rows in TipSposob, since a second CREATE
  // TABLE of the same name would fail. The methods flag has to shape three places alike: a leading
  // sposob column, a matching empty first value in the row, and * as the method in the standard's
  // record.
  void AddThicknessType(const std::string& standard, const std::string& tip, bool methods, bool row = true) {
    ExecuteSql(data_ / standard / (standard + ".db"),
               fmt::format("INSERT INTO Peremen VALUES ('{0}', 's', 'Толщина', 0, 0, 1);"
                           "CREATE TABLE \"{0}\" ({1}iDopDet INTEGER, imeFrw TEXT, s_str TEXT, s_min REAL,"
                           " s_max REAL, s_def REAL);",
                           tip, methods ? "sposob TEXT, " : ""));
    if (row) {
      ExecuteSql(data_ / standard / (standard + ".db"),
                 fmt::format("INSERT INTO \"{}\" VALUES ({}0, '', 'От 1 до 2', 1, 2, 2);", tip, methods ? "'', " : ""));
    }
    ExecuteSql(data_ / "SysWeld" / "Standart.db",
               fmt::format("INSERT INTO \"{}\" VALUES ('{}', '{}', 'Тип', 's', 0);", standard, tip,
                           methods ? "*" : ""));
  }

  CTextOboznSvHov& Stored() { return command_->GetTextSt(); }
  // All five fields are written in place on the command's own text, so leaving out the last two
  // arguments resets them to false and empty instead of keeping earlier values.
  void Store(const std::wstring& standard, const std::wstring& tip, const std::wstring& method, bool byMethod = false,
             const std::wstring& fragment = L"") {
    Stored().m_sStandart = standard;
    Stored().m_sTip = tip;
    Stored().m_sSposob = method;
    Stored().m_bTipSposob = byMethod;
    Stored().m_sImeFrw = fragment;
  }
  // The dialog as the weld designation command opens it; shown, as exec shows it.
  std::unique_ptr<QDialogPodbor> Open(QDialogBaseWeld* caller = nullptr, bool construction = false) {
    auto dialog = std::make_unique<QDialogPodbor>(caller, command_.get(), caller ? &caller->GetTextTemp() : &Stored(),
                                                  caller, construction);
    // Unlike exec(), show() returns at once, so the test can go on working with the open dialog.
    dialog->show();
    return dialog;
  }

  template <class T>
  static T* W(QWidget& dialog, const char* name) {
    // The search covers nested children and needs both name and class to match; the throw names
    // the missing widget instead of letting a null pointer travel on.
    T* widget = dialog.findChild<T*>(name);
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
  }
  static QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  static QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  static QString Current(QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }
  static void Pick(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    if (items.isEmpty()) throw std::runtime_error("no item " + text.toStdString());
    // With equal texts the first entry is taken, so in a list С5, Т2, С5 the last С5 cannot be
    // reached this way.
    list->setCurrentItem(items.front());
  }
  static void ChooseStandard(QWidget& dialog, const QString& prefix) {
    QComboBox* standards = W<QComboBox>(dialog, "standartCBox");
    for (int i = 0; i < standards->count(); ++i) {
      if (!standards->itemText(i).startsWith(prefix)) continue;
      // Setting the index from code does not send textActivated, which Qt keeps for the user's
      // choice, so it is sent by hand. It follows the index so that a slot reading the combo box
      // finds the new standard.
      standards->setCurrentIndex(i);
      emit standards->textActivated(standards->itemText(i));
      return;
    }
    throw std::runtime_error("no standard " + prefix.toStdString());
  }
  // The types of a shipped standard in table order, a run of one type once.
  QStringList ShippedTypes(const std::string& standard, const std::string& method = "") {
    std::string query = "SELECT tip FROM TipSposob WHERE name = '" + standard + "' AND tip NOT LIKE '*%'";
    if (!method.empty()) {
      query += " AND '" + method + "' IN (sposob1, sposob2, sposob3, sposob4, sposob5, sposob6, sposob7, sposob8)";
    }
    // Runs are joined after the filter: for STP 9-21 method A2 leaves two С5 rows that become one
    // entry, while A1 gives С5, Т2, С5.
    return OncePerRun(Column(data_ / "SysWeld" / "Standart.db", query + " ORDER BY rowid"));
  }
  // The methods of every row of a shipped type, each row's up to its first empty one.
  QStringList ShippedMethods(const std::string& standard, const QString& type) {
    const QStringList rows = Column(data_ / "SysWeld" / "Standart.db",
                                    "SELECT sposob1 || '|' || sposob2 || '|' || sposob3 || '|' || sposob4 || '|' || "
                                    "sposob5 || '|' || sposob6 || '|' || sposob7 || '|' || sposob8 FROM TipSposob "
                                    "WHERE name = '" + standard + "' AND tip = '" + type.toStdString() +
                                        "' ORDER BY rowid");
    QStringList methods;
    // The three С5 rows of STP 9-21 hold A1 and A2, then A2, then A1, so the result is A1, A2, A2,
    // A1 with repeats kept.
    for (const QString& row : rows) {
      for (const QString& method : row.split('|')) {
        if (method.isEmpty()) break;
        methods << method;
      }
    }
    return methods;
  }
  std::vector<std::string> DrawnFiles() {
    std::vector<std::string> files;
    // Captions come in the order of the recorded calls; calls of other kinds are passed over.
    for (const veltra::UtilityCall& call : host().Dialogs().UtilityCalls())
      if (call.kind == "draw-file") files.push_back(ToUtf8(call.caption));
    return files;
  }
  std::string FragmentPath(const std::string& file) {
    return (data_ / "ГОСТ 5264-80" / file).string();
  }

  // The second click of a placement, the first made before: the standard seam dialog opens.
  void SecondClick() {
    vtapi::IVeltraDocument2DPtr drawing = g_CSeamline->Get2Doc();
    command_->SetViewsDoc(drawing->GetViewsAndLayersManager()->GetViews());
    command_->OnPlacementChangedHandler(10, 10, 0, false);
    command_->OnPlacementChangedHandler(30, 20, 0, false);
  }
  // The stored form of a standard seam's text.
  static ParamMacroObozn RecordOf(CTextOboznSvHov& text) {
    CDataMacro data;
    data.SetParamStdHov(&text);
    // The record is returned by value because data, which supplies the pointer, ends with this
    // call.
    return *data.GetParData();
  }

  // Set by UseTestData, so the readers above that build paths from it work only after SetUp.
  fs::path data_;
};

}  // namespace seamline::test
