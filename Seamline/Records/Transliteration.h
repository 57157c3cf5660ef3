#pragma once
// Template names turned into plain entry names of a fragment-library archive: Russian letters
// into Latin ones, and the characters that file names cannot hold into two-letter codes. The
// mapping is part of the archive format: one typed name always gives one entry name.
#include <string>

std::wstring Transliteration_RUS_LAT(const std::wstring& wstr);
