#pragma once
// Fixture of the template wizards: the settings tests' library on the test's copy of the data
// root, the standards' variable databases read back with SQLite.
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

#include "SettingsFixture.h"

namespace seamline::test {

inline const std::wstring kGost5264 = L"ГОСТ 5264-80";
inline const std::wstring kGost14771 = L"ГОСТ 14771-76";
inline const std::wstring kGost5264Comment = L"Ручная дуговая сварка";

class TemplateWizardTest : public SettingsTest {
 protected:
  void SetUp() override;

  std::filesystem::path DataRoot() const { return data_; }
  std::filesystem::path Section(const std::wstring& standard) const;
  std::filesystem::path StandardDb(const std::wstring& standard) const;
  // The Peremen rows of a type as "ime|comm|type|relation|edit", in stored order, each checked
  // to carry the type in its tip column.
  std::vector<std::string> StoredRows(const std::wstring& standard, const std::wstring& tip) const;
  // The Info comments of a type in stored order.
  std::vector<std::string> StoredNotes(const std::wstring& standard, const std::wstring& tip) const;
  bool HasTable(const std::wstring& standard, const std::string& table) const;
  // The standard's mass-per-metre database in the copy.
  std::filesystem::path MassDb(const std::wstring& standard) const {
    return DataRoot() / "MassMaterial" / (ToUtf8(standard) + ".db");
  }
  // The copy without the standard's shipped mass-per-metre tables, for the tests of a database
  // the designer makes.
  void WithoutShippedMassTables(const std::wstring& standard) const { std::filesystem::remove(MassDb(standard)); }
  // One SQL query's rows, the columns joined by "|".
  static std::vector<std::string> Query(const std::filesystem::path& file, const std::string& sql);
  // Runs the wizard on a standard and type; the type as OK left it.
  int RunWizard(const std::wstring& standard, std::wstring& type, const std::wstring& comment = kGost5264Comment);
  int OpenDocuments();
  // The texts of the messages since the last clear.
  bool Showed(int id) const;
  std::wstring T(int id) { return Text(id); }

  std::filesystem::path data_;
};

}  // namespace seamline::test
