#pragma once
// Fixture of the database tests: an emulated host whose drawing-library entry points at a
// library file in a temporary installation, with a data root of small databases made by the
// test itself (or linked to the shipped data).
#include <filesystem>
#include <string>
#include <vector>

#include "HostFixture.h"

namespace seamline::test {

using Rows = std::vector<std::vector<std::string>>;

class DataBaseTest : public HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path DataRoot() const;
  // The full path of a file below the data root, as the library's wide strings hold it.
  std::wstring DataFile(const std::string& relative) const;
  // The data root as the library composes paths below it.
  std::wstring DataRootText() const;
  // Creates (or extends) the database at a path relative to the data root with an SQL script.
  void MakeDataBase(const std::string& relative, const std::string& script) const;
  // The rows of a query on a database below the data root, every value as text ("NULL" for
  // SQL NULL), read directly through SQLite.
  Rows Query(const std::string& relative, const std::string& sql) const;
  // Writes a file that is no database.
  void MakeDamagedFile(const std::string& relative) const;
  std::string FileBytes(const std::string& relative) const;
  // Replaces the fixture data root by a link to the shipped data of the build; false when the
  // build holds no shipped databases.
  bool UseShippedData();
  // Removes the data root, so that the library finds none.
  void RemoveDataRoot();
  // The fixture's standards, value lists and one standard's own database.
  void MakeStandardDataBases() const;
};

}  // namespace seamline::test
