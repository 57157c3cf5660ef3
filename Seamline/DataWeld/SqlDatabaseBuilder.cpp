// Build tool: turns the readable SQL sources of the shipped data into one SQLite database file.
//
//   seamline_sqlbuild <output.db> <source.sql>...
//
// The sources run in the given order inside one transaction on a fresh file. The database is
// written beside the target first and renamed over it only when every statement succeeded, so
// a failed build never leaves a half-filled database behind. The result is readable by all and
// writable by its owner only.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

bool ReadTextFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool Execute(sqlite3* db, const std::string& sql, const std::string& origin) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
    return true;
  }
  std::cerr << origin << ": " << (message != nullptr ? message : sqlite3_errmsg(db)) << "\n";
  sqlite3_free(message);
  return false;
}

DatabaseHandle CreateFreshDatabase(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DatabaseHandle db(raw);
  if (rc != SQLITE_OK) {
    std::cerr << "cannot create " << path << ": " << (raw != nullptr ? sqlite3_errmsg(raw) : "") << "\n";
    return nullptr;
  }
  return db;
}

bool FillDatabase(sqlite3* db, const std::vector<fs::path>& sources) {
  if (!Execute(db, "BEGIN;", "begin")) {
    return false;
  }
  for (const fs::path& source : sources) {
    std::string sql;
    if (!ReadTextFile(source, sql) || !Execute(db, sql, source.string())) {
      Execute(db, "ROLLBACK;", "rollback");
      return false;
    }
  }
  return Execute(db, "COMMIT;", "commit");
}

bool BuildDatabase(const fs::path& target, const std::vector<fs::path>& sources) {
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) {
    std::cerr << "cannot create folder " << target.parent_path() << ": " << error.message() << "\n";
    return false;
  }
  const fs::path staging = fs::path(target).concat(".building");
  bool built = false;
  {
    DatabaseHandle db = CreateFreshDatabase(staging);
    built = db && FillDatabase(db.get(), sources);
  }
  if (built) {
    fs::permissions(
        staging,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
        fs::perm_options::replace, error);
    if (!error) {
      fs::rename(staging, target, error);
    }
    if (error) {
      std::cerr << "cannot place " << target << ": " << error.message() << "\n";
      built = false;
    }
  }
  if (!built) {
    fs::remove(staging, error);
  }
  return built;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "seamline_sqlbuild") << " <output.db> <source.sql>...\n";
    return 2;
  }
  const std::vector<fs::path> sources(argv + 2, argv + argc);
  return BuildDatabase(fs::path(argv[1]), sources) ? 0 : 1;
}
