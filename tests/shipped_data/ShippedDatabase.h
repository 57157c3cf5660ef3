#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Read-only access to one database of the staged data root, for the checks of the shipped data.
// Values come back as texts (SQL NULL as an empty text), as the library's readers see them.
class ShippedDatabase {
 public:
  using Row = std::vector<std::string>;

  struct Column {
    std::string name;
    std::string type;
    bool operator==(const Column&) const = default;
  };

  explicit ShippedDatabase(const std::string& relativePath);

  static std::filesystem::path DataRoot();
  static std::string QuoteIdentifier(const std::string& name);

  bool IsOpen() const { return db_ != nullptr; }
  const std::string& OpenError() const { return openError_; }

  // Rows of a statement with the given texts bound to its parameters, in order.
  std::vector<Row> Rows(const std::string& sql, const std::vector<std::string>& parameters = {}) const;
  std::vector<Row> AllRows(const std::string& table) const;
  std::vector<std::string> FirstColumn(const std::string& table) const;
  std::vector<Column> Columns(const std::string& table) const;
  std::vector<std::string> TableNames() const;
  bool HasTable(const std::string& table) const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
  };
  std::unique_ptr<sqlite3, Closer> db_;
  std::string openError_;
};
