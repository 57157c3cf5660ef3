#pragma once
// Lines of a text in the host's special-sign markup set into a width, as table cells wrap
// their texts: the text breaks at its line breaks and at blanks between whole tokens only.
#include <string>
#include <vector>

namespace veltra {

// The blanks of a text at which a line may end: every blank outside a markup sequence. A
// fraction "$bl ... $" (and "$bm", "$bs") stays whole, so does a roughness sign with its value
// up to "@$", and a sign keeps the operand that follows it, blanks between them included.
std::vector<bool> MarkupBreaks(const std::wstring& text);

// The text split into lines no wider than width at the text height: at line breaks, then at
// the blanks that may end a line; a token wider than the width stays whole on its own line.
std::vector<std::wstring> WrapMarkupText(const std::wstring& text, double width, double height);

}  // namespace veltra
