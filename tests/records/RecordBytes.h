#pragma once
// Byte fixtures of stored records, written field by field at the offsets of the stored
// layout, independent of the record structs.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class RecordBytes {
 public:
  explicit RecordBytes(size_t size) : bytes_(size, 0) {}

  RecordBytes& Int32(size_t offset, int32_t value) { return Put(offset, &value, sizeof(value)); }
  RecordBytes& Uint32(size_t offset, uint32_t value) { return Put(offset, &value, sizeof(value)); }
  RecordBytes& Double(size_t offset, double value) { return Put(offset, &value, sizeof(value)); }
  // A text of 4-byte characters with its terminator.
  RecordBytes& Text(size_t offset, const std::wstring& text) {
    Put(offset, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    return *this;
  }
  // The characters of a text without a terminator (a text that fills its field).
  RecordBytes& FullText(size_t offset, const std::wstring& text) {
    return Put(offset, text.data(), text.size() * sizeof(wchar_t));
  }
  // The version-and-size word in the last four bytes.
  RecordBytes& VersionWord(uint8_t version) {
    return Uint32(bytes_.size() - 4, static_cast<uint32_t>(bytes_.size()) | (uint32_t{version} << 24));
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

  template <typename Record>
  Record As() const {
    static_assert(sizeof(Record) > 0);
    Record record;
    std::memcpy(&record, bytes_.data(), sizeof(Record));
    return record;
  }

 private:
  RecordBytes& Put(size_t offset, const void* data, size_t count) {
    std::memcpy(bytes_.data() + offset, data, count);
    return *this;
  }

  std::vector<uint8_t> bytes_;
};

// Reads back values of a record at a byte offset.
inline std::wstring TextAt(const void* record, size_t offset, size_t capacity) {
  const auto* bytes = static_cast<const uint8_t*>(record) + offset;
  std::wstring text;
  for (size_t i = 0; i < capacity; ++i, bytes += sizeof(wchar_t)) {
    wchar_t ch = 0;
    std::memcpy(&ch, bytes, sizeof(ch));
    if (ch == L'\0') break;
    text.push_back(ch);
  }
  return text;
}

template <typename Value>
Value ValueAt(const void* record, size_t offset) {
  Value value{};
  std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof(value));
  return value;
}
