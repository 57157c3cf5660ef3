// The build of the shipped databases from their SQL sources: each file is filled in one
// transaction on a fresh file and replaces the previous one only when every statement ran.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty text rather
// than an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first word of every statement of an SQL text, upper-cased; comments and quoted texts
// are skipped.
std::vector<std::string> StatementKeywords(const std::string& sql) {
  std::vector<std::string> keywords;
  bool inStatement = false;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (c == '-' && sql.compare(i, 2, "--") == 0) {
      // The scan stops on the newline itself, and the loop's own increment then steps past it. A
      // comment on the last line without a newline ends the scan.
      i = sql.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '\'' || c == '"') {
      // A doubled quote inside a text needs no special case: 'it''s' is skipped as two quoted
      // texts standing side by side.
      i = sql.find(c, i + 1);
      if (i == std::string::npos) break;
    } else if (c == ';') {
      inStatement = false;
    } else if (!inStatement && !std::isspace(static_cast<unsigned char>(c))) {
      inStatement = true;
      std::string word;
      for (; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i) {
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
      }
      keywords.push_back(word);
      // The word loop stops one character past the word and the outer loop increments again.
      // Without this step back the semicolon of "COMMIT;" would be skipped, and the next statement
      // would be taken for part of this one.
      --i;
    }
  }
  return keywords;
}

TEST(DatabaseBuild, SourcesLeaveTheTransactionToTheBuild) {
  std::size_t sources = 0;
  for (const auto& entry : fs::recursive_directory_iterator(SEAMLINE_DATAWELD_SOURCE)) {
    if (entry.path().extension() != ".sql") continue;
    ++sources;
    for (const std::string& keyword : StatementKeywords(ReadFile(entry.path()))) {
      EXPECT_TRUE(keyword == "CREATE" || keyword == "INSERT") << entry.path() << ": " << keyword;
    }
  }
  // Without a lower bound the test would pass on a folder that holds no sources.
  EXPECT_GE(sources, 10U);
}

class DatabaseBuildTool : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // The random suffix keeps tests that run at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("seamline-sqlbuild-" + std::to_string(random()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The overload with an error code does not throw on a failed removal, so cleaning up cannot
    // fail a test.
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  fs::path Source(const std::string& name, const std::string& sql) const {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is handed to the build.
    std::ofstream(folder_ / name) << sql;
    return folder_ / name;
  }

  // Returns the raw status of the shell command. The tests compare it with zero and read nothing
  // else from it.
  int Build(const fs::path& target, const std::vector<fs::path>& sources) const {
    std::string command = "'" SEAMLINE_SQLBUILD "' '" + target.string() + "'";
    for (const fs::path& source : sources) command += " '" + source.string() + "'";
    return std::system((command + " 2>/dev/null").c_str());
  }

  // A file that cannot be opened, or one without table t, gives an empty list, so comparing with
  // the expected values also proves that the database exists. A NULL cell is returned as an empty
  // string.
  static std::vector<std::string> Values(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> values;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_exec(
          db, "SELECT v FROM t",
          [](void* out, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(row[0] ? row[0] : "");
            return 0;
          },
          &values, nullptr);
    }
    // SQLite may hand out a connection even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return values;
  }

  fs::path folder_;
};

TEST_F(DatabaseBuildTool, AFailingSourceKeepsThePreviousDatabase) {
  const fs::path target = folder_ / "out" / "data.db";
  const fs::path first = Source("first.sql", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('old');");
  ASSERT_EQ(Build(target, {first}), 0);
  ASSERT_EQ(Values(target), std::vector<std::string>{"old"});

  const fs::path fresh = Source("fresh.sql", "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('new');");
  // The first statement succeeds on top of fresh.sql and the second names a table that does not
  // exist, so the failure comes after rows have already been written.
  const fs::path broken = Source("broken.sql", "INSERT INTO t VALUES ('more'); INSERT INTO missing VALUES (1);");
  EXPECT_NE(Build(target, {fresh, broken}), 0);
  EXPECT_EQ(Values(target), std::vector<std::string>{"old"});
  EXPECT_FALSE(fs::exists(fs::path(target).concat(".building")));

  // The same source now runs alone. Its CREATE TABLE can succeed because filling starts on an
  // empty file and not on the old database, which already has t.
  ASSERT_EQ(Build(target, {fresh}), 0);
  EXPECT_EQ(Values(target), std::vector<std::string>{"new"});
  const fs::perms permissions = fs::status(target).permissions();
  EXPECT_EQ(permissions & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
}

TEST_F(DatabaseBuildTool, ASourceThatEndsTheTransactionIsRefused) {
  const fs::path target = folder_ / "data.db";
  // The text is valid SQL up to its end; the COMMIT in the middle is what must make the build fail
  // and leave no target behind.
  const fs::path early = Source("early.sql", "CREATE TABLE t (v TEXT); COMMIT; INSERT INTO t VALUES ('x');");
  EXPECT_NE(Build(target, {early}), 0);
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
