#pragma once
// A statement of fixed SQL text with the values bound to its parameters. Values never enter
// the SQL text: they travel here, in parameter order.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One bound value: SQL NULL, a UTF-8 text, an integer or a real.
using SqlValue = std::variant<std::monostate, std::string, int64_t, double>;
using SqlValues = std::vector<SqlValue>;

// One statement run once for each set of bound values, in order (an insertion of many rows is
// one statement with one set per row). A statement without sets does not run at all.
struct SqlStatement {
  std::string sql;
  std::vector<SqlValues> rows;

  static SqlStatement Once(std::string text, SqlValues values = {}) {
    SqlStatement statement{std::move(text), {}};
    statement.rows.push_back(std::move(values));
    return statement;
  }
};
