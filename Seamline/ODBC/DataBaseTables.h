#pragma once
// Creating several tables of a database at once.
#include <string>
#include <vector>

// Creates the tables in dbFile in one transaction, each with its fixed, parenthesised column
// list: all of them or none. A file that this call creates is removed again when it fails.
struct DataBaseTableColumns {
  std::string name;
  std::string columns;
};
bool CreateDataBaseTables(std::wstring& dbFile, const std::vector<DataBaseTableColumns>& tables);
