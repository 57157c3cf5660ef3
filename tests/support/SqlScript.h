#pragma once
// Runs a fixture's SQL script on a database file, which it creates if missing; throws with
// SQLite's message when the file cannot be opened or the script fails.

#include <filesystem>
#include <string>

namespace seamline::test {

void ExecuteSql(const std::filesystem::path& file, const std::string& script);

}  // namespace seamline::test
