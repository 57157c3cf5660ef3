/*
 * Compares transliterated file-name text with a table, from whole Russian alphabets to characters
 * such as a slash or a colon, which turn into two letters ("/" gives "fl").
 */
#include <gtest/gtest.h>

#include "Transliteration.h"

namespace {

struct TransliterationCase {
  const wchar_t* input;
  const wchar_t* expected;
};

const TransliterationCase kTransliterationCases[] = {
    {L"Шов №3", L"SHov N3"},
    {L"Ёлка", L"YOlka"},
    {L"ёлка", L"yolka"},
    {L"a/b", L"aflb"},
    {L"x:y", L"xcoy"},
    {L"\"*<>?\\|", L"quassmbiqmbsvl"},
    {L"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", L"ABVGDEJZIYKLMNOPRSTUFHCCHSHSCH'YI'EYUYA"},
    {L"абвгдежзийклмнопрстуфхцчшщъыьэюя", L"abvgdejziyklmnoprstufhcchshsch'yi'eyuya"},
    {L"Latin 0123 .-_", L"Latin 0123 .-_"},
    {L"Їжак Ґ", L"Їjak Ґ"},  // Cyrillic letters outside Russian pass unchanged
    {L"", L""},
};

TEST(Transliteration, ReplacesEveryCharacterByItsText) {
  for (const auto& c : kTransliterationCases) {
    EXPECT_EQ(Transliteration_RUS_LAT(c.input), c.expected) << "input: " << testing::PrintToString(std::wstring(c.input));
  }
}

TEST(Transliteration, LeavesTheInputAndGivesOneNameForBothE) {
  // Э and Е both become E, so the two spellings give the same "Eskiz" and cannot be told apart
  // afterwards.
  const std::wstring typed = L"Эскиз";
  EXPECT_EQ(Transliteration_RUS_LAT(typed), Transliteration_RUS_LAT(L"Ескиз"));
  // The argument must still hold its Cyrillic text after the call.
  EXPECT_EQ(typed, L"Эскиз");
}

}  // namespace
