#pragma once
// Text widths as the host's active 2D document measures them for the leaders' text style.
#include <string>

// True while the host has an active 2D document that measures texts.
bool IsHostTextMeasuring();
// Width of a text in the host's markup; 0 for an empty text or without an active 2D document.
double GetHostTextWidth(const std::wstring& text);
