#pragma once
// Value forms of the designation-parameter XML, independent of the C/C++ locale: doubles
// as printf's "%.17g" would write them, integers in decimal; reading skips leading blanks
// and takes the longest number at the start (text that is no finite number gives 0).
#include <cstdint>
#include <string>

std::string XmlDoubleText(double value);
std::string XmlIntText(int64_t value);
int XmlTextInt(const char* text);
double XmlTextDouble(const char* text);
// Whether the text begins with a number that is not finite: "nan", "inf", "infinity" or one
// beyond the range of a double ("1e999").
bool IsXmlNonFiniteNumber(const char* text);
