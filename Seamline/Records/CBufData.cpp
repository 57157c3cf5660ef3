/*
 * Appends memory images of blocks and values to a vector and copies them back out through a
 * cursor. Writers go through Append and always extend the end, while readers go through ReadAt,
 * which checks the remaining bytes before it copies and advances. The vector is held by reference,
 * so it must outlive the object, and values must be read in the order they were written because
 * the stream carries no type marks.
 */
#include "CBufData.h"

#include <cstring>
#include <limits>
#include <utility>

static_assert(sizeof(int) == 4, "stream integers are 4 bytes");
// GetString and SetString copy characters as raw memory, so another wchar_t width would change the
// stored layout.
static_assert(sizeof(wchar_t) == 4, "stream characters are 4 bytes");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the stream is little-endian");

namespace {
constexpr size_t kWordSize = sizeof(uint32_t);
constexpr unsigned kVersionShift = 24;
}  // namespace

CBufData::CBufData(vectorBufData& vectorData, bool bParts) : vectorData_(vectorData), bParts_(bParts) {}

CBufData::CBufData(vectorBufData& vectorData, void* pParamMacro, size_t sizePar, bool bParts)
    : vectorData_(vectorData), pParamMacro_(pParamMacro), sizePar_(sizePar), bParts_(bParts) {}

CBufData::~CBufData() = default;

bool CBufData::HasBytes(size_t count) const {
  // Comparing with the remainder avoids the overflow that start_ + count could have; the first
  // test keeps the subtraction from wrapping if the caller has shrunk the vector.
  return start_ <= vectorData_.size() && count <= vectorData_.size() - start_;
}

void CBufData::Append(const void* pBytes, size_t count) {
  const auto* first = static_cast<const uint8_t*>(pBytes);
  vectorData_.insert(vectorData_.end(), first, first + count);
}

// Copies count bytes at the cursor and advances it; nothing happens when they do not fit.
bool CBufData::ReadAt(void* pTarget, size_t count) {
  if (!HasBytes(count)) return false;
  // An empty string asks for 0 bytes, and an empty vector's data() may be null, which memcpy must
  // not get.
  if (count > 0) std::memcpy(pTarget, vectorData_.data() + start_, count);
  start_ += count;
  return true;
}

bool CBufData::SetParam(void* pParamMacro, size_t sizePar) {
  pParamMacro_ = pParamMacro;
  sizePar_ = sizePar;
  return SetBytesToVector();
}

bool CBufData::SetBytesToVector() {
  if (pParamMacro_ == nullptr || sizePar_ == 0) return false;
  Append(pParamMacro_, sizePar_);
  return true;
}

bool CBufData::GetParam(void* pParamMacro, size_t sizePar) {
  pParamMacro_ = pParamMacro;
  sizePar_ = sizePar;
  return GetBytesFromVector();
}

bool CBufData::GetBytesFromVector() {
  if (pParamMacro_ == nullptr || sizePar_ == 0) return false;
  if (!ReadAt(pParamMacro_, sizePar_)) return false;
  // Outside parts mode every raw read starts from the beginning again.
  if (!bParts_) start_ = 0;
  return true;
}

uint32_t CBufData::InitVersionAndSizeData(int8_t version, uint32_t sizeData) {
  // The cast through uint8_t stops a negative version from sign-extending. Version 6 with size
  // 0x1B80 gives 0x06001B80.
  return sizeData + (static_cast<uint32_t>(static_cast<uint8_t>(version)) << kVersionShift);
}

bool CBufData::GetVersionAndSizeData(int8_t* pversion, uint32_t* psizeData, bool bFirstParData) {
  const size_t count = vectorData_.size();
  if (count < kWordSize) return false;
  if (psizeData != nullptr) *psizeData = static_cast<uint32_t>(count);
  // In little-endian order the top byte of a word is its last: index 3 for the first word, count -
  // 1 for the last.
  const size_t indexVersion = bFirstParData ? kWordSize - 1 : count - 1;
  if (pversion != nullptr) *pversion = static_cast<int8_t>(vectorData_[indexVersion]);
  if (bFirstParData) start_ = kWordSize;
  return true;
}

bool CBufData::SetFirstVersionAndSizeData(const uint32_t* psizeData) {
  if (psizeData == nullptr || vectorData_.size() < kWordSize) return false;
  std::memcpy(vectorData_.data(), psizeData, kWordSize);
  return true;
}

bool CBufData::SetInt(int iValue) {
  if (bParts_) Append(&iValue, sizeof(iValue));
  return true;
}

bool CBufData::GetInt(int& iValue) {
  if (!bParts_) return false;
  return ReadAt(&iValue, sizeof(iValue));
}

bool CBufData::SetDouble(double dValue) {
  if (bParts_) Append(&dValue, sizeof(dValue));
  return true;
}

bool CBufData::GetDouble(double& dValue) {
  if (!bParts_) return false;
  return ReadAt(&dValue, sizeof(dValue));
}

bool CBufData::SetString(const std::wstring& wsValue) {
  if (!bParts_) return true;
  if (wsValue.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  const auto count = static_cast<int32_t>(wsValue.size());
  // The count goes first so the reader knows the length: "ab" takes 4 + 8 = 12 bytes.
  Append(&count, sizeof(count));
  Append(wsValue.data(), wsValue.size() * sizeof(wchar_t));
  return true;
}

bool CBufData::GetString(std::wstring& wsValue) {
  if (!bParts_) return false;
  int32_t count = 0;
  const size_t startSaved = start_;
  if (!ReadAt(&count, sizeof(count))) return false;
  // The count must be sane and its characters present before anything is allocated.
  if (count < 0 || !HasBytes(static_cast<size_t>(count) * sizeof(wchar_t))) {
    // The count was already consumed, so the cursor steps back over it.
    start_ = startSaved;
    return false;
  }
  std::wstring wsText(static_cast<size_t>(count), L'\0');
  ReadAt(wsText.data(), wsText.size() * sizeof(wchar_t));
  // Trimming shortens only the result; the cursor has already passed all count characters, ready
  // for the next value.
  const size_t len = wsText.find(L'\0');
  if (len != std::wstring::npos) wsText.resize(len);
  wsValue = std::move(wsText);
  return true;
}
