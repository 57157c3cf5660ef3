#pragma once
// Free helpers of the designation texts and properties.
#include <string>

// The number in a size text, decimal comma accepted; of a pair a/b, false gives b and true a;
// of a single value false gives it and true 0; unreadable text gives 0.
double GetZnParam(std::wstring wstr, bool bToValue);
