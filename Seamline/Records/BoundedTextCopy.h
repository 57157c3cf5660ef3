#pragma once
// Bounded copy and append of wide texts into fixed arrays. A text that would not fit
// with its terminator is left out whole (nothing is written), never cut.
#include <cstddef>

// Copies pwsParCopy into pwsPar, whose capacity is sizePar characters.
bool wcscpy_sSL(wchar_t* pwsPar, size_t sizePar, const wchar_t* pwsParCopy);
// Appends pwsParAdd to the text in pwsPar, whose capacity is sizePar characters.
bool wcscat_sSL(wchar_t* pwsPar, size_t sizePar, const wchar_t* pwsParAdd);
