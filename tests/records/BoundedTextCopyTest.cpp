#include <gtest/gtest.h>

#include <string>

#include "BoundedTextCopy.h"

namespace {

TEST(BoundedTextCopy, CopiesWhatFitsAndRefusesTheRest) {
  wchar_t buffer[8] = L"old";
  EXPECT_TRUE(wcscpy_sSL(buffer, 8, L"1234567"));
  EXPECT_EQ(std::wstring(buffer), L"1234567");

  EXPECT_FALSE(wcscpy_sSL(buffer, 8, L"12345678"));
  EXPECT_EQ(std::wstring(buffer), L"1234567") << "a text too long is left out, never cut";
}

TEST(BoundedTextCopy, CopiesEmptyText) {
  wchar_t buffer[4] = L"abc";
  EXPECT_TRUE(wcscpy_sSL(buffer, 4, L""));
  EXPECT_EQ(buffer[0], L'\0');
}

TEST(BoundedTextCopy, AppendsWhatFitsAndRefusesTheRest) {
  wchar_t buffer[10] = L"1234567";
  EXPECT_TRUE(wcscat_sSL(buffer, 10, L"ab"));
  EXPECT_EQ(std::wstring(buffer), L"1234567ab");

  wchar_t other[10] = L"1234567";
  EXPECT_FALSE(wcscat_sSL(other, 10, L"abc"));
  EXPECT_EQ(std::wstring(other), L"1234567");
}

TEST(BoundedTextCopy, RefusesNullPointersAndZeroCapacity) {
  wchar_t buffer[4] = L"x";
  EXPECT_FALSE(wcscpy_sSL(nullptr, 4, L"a"));
  EXPECT_FALSE(wcscpy_sSL(buffer, 4, nullptr));
  EXPECT_FALSE(wcscpy_sSL(buffer, 0, L""));
  EXPECT_FALSE(wcscat_sSL(nullptr, 4, L"a"));
  EXPECT_FALSE(wcscat_sSL(buffer, 4, nullptr));
  EXPECT_EQ(std::wstring(buffer), L"x");
}

TEST(BoundedTextCopy, AppendRefusesATargetWithoutTerminator) {
  wchar_t buffer[3] = {L'a', L'b', L'c'};
  EXPECT_FALSE(wcscat_sSL(buffer, 3, L""));
  EXPECT_EQ(buffer[2], L'c');
}

TEST(BoundedTextCopy, SourceIsNotReadBeyondTheCapacity) {
  // An unterminated source longer than the capacity is refused after reading at most
  // capacity characters.
  const wchar_t source[4] = {L'a', L'b', L'c', L'd'};
  wchar_t buffer[4] = L"";
  EXPECT_FALSE(wcscpy_sSL(buffer, 4, source));
  EXPECT_EQ(buffer[0], L'\0');
}

}  // namespace
