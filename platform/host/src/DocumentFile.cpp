/*
 * Turns a tree of nodes into line-based document text and parses such text back into a tree.
 * Writing is one recursive walk that follows the field list of each node's kind; reading goes line
 * by line with a stack of open records, so nesting is judged from the stack and the indent
 * together. The two halves mirror each other: an escape, a digit case or the use of "end" changed
 * on one side must change on the other. Reading stops at the first error and returns its line
 * number with no tree.
 */
#include "DocumentFile.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <type_traits>
#include <variant>

#include "DocumentPropertyFile.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

// ---------------------------------------------------------------- writing

void WriteReal(std::string& out, double value) {
  // The shortest form that reads back to the same double fits in 64 characters, and to_chars
  // ignores the locale, so the decimal mark stays a point: 0.1 gives 0.1 and 200.0 gives 200.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Works on UTF-8 bytes without splitting a character, since the bytes of a multi-byte one never
// equal a quote or backslash. Newlines must be escaped because the reader cuts the text at each
// raw newline before it looks at quotes.
void WriteText(std::string& out, const std::wstring& value) {
  out += '"';
  for (char c : vtapi::WideToUtf8(value)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  out += '"';
}

// High half first and in lowercase, since ParseHex accepts no uppercase digits: the byte 175 gives
// af.
void WriteHex(std::string& out, const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  for (uint8_t byte : bytes) {
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
}

// Zero counts as empty for numbers, so an optional field holding 0 is left out just like an empty
// text.
bool IsEmptyFieldValue(const FieldValue& value) {
  return std::visit(
      [](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_arithmetic_v<T>) return v == T{};
        else return v.empty();
      },
      value);
}

// Values are matched to the kind's fields by position. The records follow the children at this
// level only, as the recursive calls leave that parameter at its empty default. A node whose kind
// is no container gets no "end", and records passed with it are not written.
void WriteNode(std::string& out, const Node& node, int depth, const std::vector<NodeRef>& records = {}) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += node.Kind().name;
  const auto& fields = node.Kind().fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldValue& value = node.Values()[i];
    if (fields[i].optional && IsEmptyFieldValue(value)) continue;
    out += ' ';
    out += fields[i].key;
    out += '=';
    switch (fields[i].type) {
      case FieldType::Int: out += std::to_string(std::get<int64_t>(value)); break;
      case FieldType::Real: WriteReal(out, std::get<double>(value)); break;
      case FieldType::Text: WriteText(out, std::get<std::wstring>(value)); break;
      case FieldType::Hex: WriteHex(out, std::get<std::vector<uint8_t>>(value)); break;
    }
  }
  out += '\n';
  if (!node.Kind().IsContainer()) return;
  for (const auto& child : node.Children()) WriteNode(out, *child.node, depth + 1);
  for (const auto& record : records) WriteNode(out, *record.node, depth + 1);
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += "end\n";
}

// ---------------------------------------------------------------- reading

class Reader {
 public:
  // Keeps only a view, so the text must outlive the reader. A reader serves one Read, which uses
  // up the position and moves the properties out.
  explicit Reader(std::string_view text) : text_(text) {}

  DocumentReadResult Read() {
    std::string_view line;
    // The match is exact, so a format line ending in a carriage return is refused too.
    if (!NextLine(line) || line != kDocumentFormatLine)
      return Fail("this is not a document of this host (the first line must be \"" +
                  std::string(kDocumentFormatLine) + "\")");
    // Containers still waiting for their "end", outermost first; the size is the nesting depth.
    std::vector<NodeRef> open;
    NodeRef root;
    while (NextLine(line)) {
      const size_t indent = line.find_first_not_of(' ');
      if (indent == std::string_view::npos) return Fail("empty line");
      if (root.node && open.empty()) return Fail("text after the end of the document");
      const bool end = line.substr(indent) == "end";
      // Must come before the subtraction below, which would wrap around on an empty stack.
      if (end && open.empty()) return Fail("\"end\" without an open record");
      // With a document and a view open, a record needs 4 spaces and the "end" of the view needs
      // 2.
      const size_t expected = (end ? open.size() - 1 : open.size()) * 2;
      if (indent != expected)
        return Fail("wrong nesting (indented by " + std::to_string(indent) + " spaces, expected " +
                    std::to_string(expected) + ")");
      line.remove_prefix(indent);
      if (end) {
        open.pop_back();
        continue;
      }
      NodeRef node;
      if (!ParseRecord(line, node)) return Fail(error_);
      // Property records directly under the document are set aside with their line number. They
      // skip the MayHold test and are not pushed on the stack, so they can hold no nested records.
      if (open.size() == 1 && IsPropertyRecord(node.node->Kind().name)) {
        properties_.push_back({lineNumber_, node});
        continue;
      }
      if (open.empty()) {
        if (root.node || !node.node->Is("document")) return Fail("the file must hold one \"document\" record");
        root = node;
      } else if (!open.back().node->Kind().MayHold(node.node->Kind().name)) {
        return Fail("wrong nesting: \"" + std::string(node.node->Kind().name) + "\" inside \"" +
                    std::string(open.back().node->Kind().name) + "\"");
      } else {
        open.back().node->Append(node);
      }
      // Only containers wait for an "end", just as WriteNode writes one only for them.
      if (node.node->Kind().IsContainer()) open.push_back(node);
    }
    if (!root.node) return Fail("the file holds no document");
    if (!open.empty())
      return Fail("the file ends inside \"" + std::string(open.back().node->Kind().name) + "\" (cut short)");
    // A file cut right after the letters of its last "end" passes the tests above; only the
    // missing newline gives it away.
    if (!endsWithNewline_) return Fail("the last line is cut short");
    return {root, {}, std::move(properties_)};
  }

 private:
  bool NextLine(std::string_view& line) {
    if (position_ >= text_.size()) return false;
    const size_t end = text_.find('\n', position_);
    endsWithNewline_ = end != std::string_view::npos;
    line = text_.substr(position_, endsWithNewline_ ? end - position_ : std::string_view::npos);
    position_ = endsWithNewline_ ? end + 1 : text_.size();
    ++lineNumber_;
    return true;
  }

  DocumentReadResult Fail(const std::string& message) const {
    return {{}, "line " + std::to_string(lineNumber_) + ": " + message, {}};
  }

  // Returns false so that a parsing step can store its message and fail in one statement; Read
  // then adds the line number through Fail.
  bool Error(std::string message) {
    error_ = std::move(message);
    return false;
  }

  // Fields may come in any order, but each at most once. At the top of the loop the position
  // stands on the space before a field: in "view number=1" it is 4, the value starts at 12, and
  // ParseValue leaves it at 13, the end of the line.
  bool ParseRecord(std::string_view line, NodeRef& node) {
    const size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const KindSpec* kind = FindKind(name);
    if (!kind) return Error("unknown record \"" + std::string(name) + "\"");
    node = MakeNode(*kind);
    std::vector<bool> seen(kind->fields.size(), false);
    size_t position = space == std::string_view::npos ? line.size() : space;
    while (position < line.size()) {
      if (line[position] != ' ') return Error("fields must be separated by one space");
      ++position;
      const size_t equals = line.find('=', position);
      if (equals == std::string_view::npos) return Error("a field without \"=\"");
      const std::string_view key = line.substr(position, equals - position);
      const int index = kind->FieldIndex(key);
      if (index < 0) return Error("unknown field \"" + std::string(key) + "\" of \"" + std::string(name) + "\"");
      if (seen[static_cast<size_t>(index)]) return Error("field \"" + std::string(key) + "\" given twice");
      seen[static_cast<size_t>(index)] = true;
      position = equals + 1;
      if (!ParseValue(line, position, kind->fields[static_cast<size_t>(index)], node.node->Values()[static_cast<size_t>(index)]))
        return false;
    }
    // An optional field left out keeps the value MakeNode gave it, which is why only the others
    // are reported.
    for (size_t i = 0; i < seen.size(); ++i)
      if (!seen[i] && !kind->fields[i].optional) return Error("field \"" + std::string(kind->fields[i].key) + "\" of \"" + std::string(name) +
                                 "\" is missing");
    return true;
  }

  static size_t TokenEnd(std::string_view line, size_t position) {
    const size_t end = line.find(' ', position);
    return end == std::string_view::npos ? line.size() : end;
  }

  bool ParseValue(std::string_view line, size_t& position, const FieldSpec& field, FieldValue& value) {
    const std::string key(field.key);
    // Texts go first because they may contain spaces, at which TokenEnd would cut them.
    if (field.type == FieldType::Text) return ParseText(line, position, key, value);
    const size_t end = TokenEnd(line, position);
    const std::string_view token = line.substr(position, end - position);
    position = end;
    switch (field.type) {
      case FieldType::Int: {
        int64_t number = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), number);
        // The whole token must be used up: 12x stops at the x and fails, and a number too large
        // for 64 bits fails through the error code.
        if (token.empty() || result.ec != std::errc() || result.ptr != token.data() + token.size())
          return Error("bad whole number \"" + std::string(token) + "\" in field \"" + key + "\"");
        value = number;
        return true;
      }
      case FieldType::Real: {
        double number = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), number);
        // from_chars also accepts inf and nan, so the finite test is needed to keep them out.
        if (token.empty() || result.ec != std::errc() || result.ptr != token.data() + token.size() ||
            !std::isfinite(number))
          return Error("bad number \"" + std::string(token) + "\" in field \"" + key + "\"");
        value = number;
        return true;
      }
      case FieldType::Hex: return ParseHex(token, key, value);
      case FieldType::Text: break;
    }
    return false;
  }

  bool ParseHex(std::string_view token, const std::string& key, FieldValue& value) {
    auto digit = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      return -1;
    };
    // An even count also keeps the read of the second digit below in range. An empty token passes
    // and gives an empty value.
    if (token.size() % 2 != 0) return Error("odd count of hexadecimal digits in field \"" + key + "\"");
    std::vector<uint8_t> bytes;
    bytes.reserve(token.size() / 2);
    for (size_t i = 0; i < token.size(); i += 2) {
      const int high = digit(token[i]), low = digit(token[i + 1]);
      if (high < 0 || low < 0) return Error("bad hexadecimal digit in field \"" + key + "\"");
      bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    value = std::move(bytes);
    return true;
  }

  // Undoes the escapes of WriteText. On success the position is just past the closing quote, on a
  // space or at the end of the line, as ParseRecord expects.
  bool ParseText(std::string_view line, size_t& position, const std::string& key, FieldValue& value) {
    if (position >= line.size() || line[position] != '"') return Error("field \"" + key + "\" needs a quoted text");
    std::string text;
    for (++position; position < line.size(); ++position) {
      const char c = line[position];
      if (c == '"') {
        ++position;
        if (position < line.size() && line[position] != ' ')
          return Error("text of field \"" + key + "\" runs on after its closing quote");
        value = vtapi::Utf8ToWide(text);
        return true;
      }
      if (c != '\\') {
        text += c;
        continue;
      }
      // A backslash as the last character leaves the loop and ends in the missing quote error; the
      // breaks in the switch below leave only the switch.
      if (++position >= line.size()) break;
      switch (line[position]) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        default: return Error("unknown escape in field \"" + key + "\"");
      }
    }
    return Error("text of field \"" + key + "\" has no closing quote");
  }

  std::string_view text_;
  size_t position_ = 0;
  int lineNumber_ = 0;
  bool endsWithNewline_ = true;
  std::string error_;
  std::vector<LineRecord> properties_;
};

}  // namespace

std::string WriteDocumentText(const Node& root, const std::vector<NodeRef>& records) {
  std::string out(kDocumentFormatLine);
  out += '\n';
  WriteNode(out, root, 0, records);
  return out;
}

// The view has to last only for this call, as the result holds its own copies of names, texts and
// numbers.
DocumentReadResult ReadDocumentText(std::string_view text) { return Reader(text).Read(); }

}  // namespace veltra
