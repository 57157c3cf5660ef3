/*
 * Points the settings fixture at the data root and gives the wizard tests a way to check results
 * from outside the dialogs. RunWizard blocks until the queued steps close the wizard; afterwards
 * StoredRows, StoredNotes and HasTable read the standard's database through Query, which opens its
 * own read-only connection. Showed looks through the messages gathered since SetUp cleared them.
 */
#include "TemplateWizardFixture.h"

#include <sqlite3.h>

#include <algorithm>

#include "QDialogOpisTypeSvHov.h"
#include "SLConfigFiles.h"

namespace seamline::test {

namespace fs = std::filesystem;

void TemplateWizardTest::SetUp() {
  SettingsTest::SetUp();
  std::string root = ToUtf8(GetSysPathSeamline(nullptr, true));
  while (!root.empty() && root.back() == '/') root.pop_back();
  data_ = fs::path(root);
  // Messages raised while the library was loading would otherwise count in Showed.
  host().ClearMessages();
}

fs::path TemplateWizardTest::Section(const std::wstring& standard) const { return data_ / ToUtf8(standard); }

fs::path TemplateWizardTest::StandardDb(const std::wstring& standard) const {
  return Section(standard) / (ToUtf8(standard) + ".db");
}

// A file that cannot be opened and a statement that does not compile both give an empty list, the
// same as a query without rows. A NULL column becomes empty text, so the number of "|" separators
// stays constant.
std::vector<std::string> TemplateWizardTest::Query(const fs::path& file, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite normally hands out a handle even when opening fails, and it has to be closed as well.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (column > 0) row += "|";
        const unsigned char* text = sqlite3_column_text(statement, column);
        row += text ? reinterpret_cast<const char*>(text) : "";
      }
      rows.push_back(row);
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::vector<std::string> TemplateWizardTest::StoredRows(const std::wstring& standard, const std::wstring& tip) const {
  const std::string type = ToUtf8(tip);
  std::vector<std::string> rows;
  for (const std::string& row : Query(StandardDb(standard), "SELECT tip, ime, comm, type, relation, edit FROM Peremen "
                                                            "WHERE tip = '" + type + "' ORDER BY rowid")) {
    // Sizes are in UTF-8 bytes: a type of one Cyrillic letter and one digit takes 3, so 4 are
    // checked and cut with the separator.
    EXPECT_EQ(row.substr(0, type.size() + 1), type + "|");
    rows.push_back(row.substr(type.size() + 1));
  }
  return rows;
}

std::vector<std::string> TemplateWizardTest::StoredNotes(const std::wstring& standard, const std::wstring& tip) const {
  return Query(StandardDb(standard), "SELECT comm FROM Info WHERE tip = '" + ToUtf8(tip) + "' ORDER BY rowid");
}

bool TemplateWizardTest::HasTable(const std::wstring& standard, const std::string& table) const {
  return !Query(StandardDb(standard), "SELECT name FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'")
              .empty();
}

int TemplateWizardTest::RunWizard(const std::wstring& standard, std::wstring& type, const std::wstring& comment) {
  QDialogOpisTypeSvHov wizard(nullptr, standard, type, comment);
  return wizard.exec();
}

int TemplateWizardTest::OpenDocuments() {
  vtapi::IVeltraDocumentsPtr documents = host().Api().GetDocuments();
  return documents ? documents->GetCount() : 0;
}

bool TemplateWizardTest::Showed(int id) const {
  const std::wstring text = host_->ResourceText(L"Seamline", id);
  const auto texts = MessageTexts();
  // Matches on the beginning, so a message that goes on after the resource text still counts.
  return std::any_of(texts.begin(), texts.end(), [&](const std::wstring& shown) { return shown.find(text) == 0; });
}

}  // namespace seamline::test
