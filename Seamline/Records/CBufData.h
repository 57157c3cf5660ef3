#pragma once
// Reader and writer of records and values in a caller's byte vector. Raw blocks are
// copied as they lie in memory (little-endian); in parts mode 32-bit integers, doubles
// and strings (an int32 count of 4-byte characters, no terminator) follow one another.
// The bytes read are outside input: every read is bounded, and a read that does not fit
// in the vector fails with false, leaving the target and the cursor as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using vectorBufData = std::vector<uint8_t>;

class CBufData {
 public:
  CBufData(vectorBufData& vectorData, bool bParts);
  CBufData(vectorBufData& vectorData, void* pParamMacro, size_t sizePar, bool bParts);
  virtual ~CBufData();
  CBufData(const CBufData&) = delete;
  CBufData& operator=(const CBufData&) = delete;

  // Raw blocks. A null block or a size of 0 gives false and touches nothing (the block
  // and size still become current).
  bool SetParam(void* pParamMacro, size_t sizePar);
  bool SetBytesToVector();
  bool GetParam(void* pParamMacro, size_t sizePar);
  bool GetBytesFromVector();

  // The version-and-size word: size in the low 24 bits, version in the top byte.
  static uint32_t InitVersionAndSizeData(int8_t version, uint32_t sizeData);
  // Reports the vector's byte count and the version byte of its last (or, with
  // bFirstParData, its first) 4-byte word; with bFirstParData the cursor moves past the
  // word. False, reporting nothing, when the vector holds fewer than 4 bytes.
  bool GetVersionAndSizeData(int8_t* pversion, uint32_t* psizeData, bool bFirstParData);
  // Overwrites the first 4 bytes of the vector; false when it holds fewer than 4.
  bool SetFirstVersionAndSizeData(const uint32_t* psizeData);

  // Typed values, parts mode only. Outside parts mode the writers append nothing and
  // report true; the readers read nothing and report false.
  bool SetInt(int iValue);
  bool GetInt(int& iValue);
  bool SetDouble(double dValue);
  bool GetDouble(double& dValue);
  bool SetString(const std::wstring& wsValue);
  // The characters up to the first zero character among them.
  bool GetString(std::wstring& wsValue);
  // Bytes between the cursor and the end.
  size_t BytesLeft() const { return start_ <= vectorData_.size() ? vectorData_.size() - start_ : 0; }

 private:
  bool HasBytes(size_t count) const;
  void Append(const void* pBytes, size_t count);
  bool ReadAt(void* pTarget, size_t count);

  vectorBufData& vectorData_;
  void* pParamMacro_ = nullptr;
  size_t sizePar_ = 0;
  size_t start_ = 0;
  bool bParts_ = false;
};
