#include "MarkupWrap.h"

#include "TextMeasure.h"

namespace veltra {

namespace {

// The end of a sign "@+N~" starting at i (the position of its tilde), or npos; found as the
// markup reader finds it.
size_t MarkupWrapSignEnd(const std::wstring& text, size_t i) {
  if (text.compare(i, 2, L"@+") != 0) return std::wstring::npos;
  const size_t end = text.find(L'~', i + 2);
  return end != std::wstring::npos && end > i + 2 ? end : std::wstring::npos;
}

bool MarkupWrapFractionStart(const std::wstring& text, size_t i) {
  return text.compare(i, 3, L"$bl") == 0 || text.compare(i, 3, L"$bm") == 0 || text.compare(i, 3, L"$bs") == 0;
}

void MarkupWrapGlue(std::vector<bool>& breaks, size_t from, size_t to) {
  for (size_t k = from; k < to && k < breaks.size(); ++k) breaks[k] = false;
}

// The paragraph's words between the blanks that may end a line.
std::vector<std::wstring> MarkupWrapWords(const std::wstring& paragraph) {
  const std::vector<bool> breaks = MarkupBreaks(paragraph);
  std::vector<std::wstring> words(1);
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (breaks[i]) {
      words.emplace_back();
    } else {
      words.back() += paragraph[i];
    }
  }
  return words;
}

void MarkupWrapParagraph(const std::wstring& paragraph, double width, double height, std::vector<std::wstring>& lines) {
  std::wstring line;
  bool started = false;
  for (const std::wstring& word : MarkupWrapWords(paragraph)) {
    const std::wstring joined = started ? line + L' ' + word : word;
    if (!line.empty() && MeasureMarkupText(joined, height) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    started = true;
  }
  lines.push_back(line);
}

}  // namespace

std::vector<bool> MarkupBreaks(const std::wstring& text) {
  std::vector<bool> breaks(text.size());
  for (size_t i = 0; i < text.size(); ++i) breaks[i] = text[i] == L' ';
  size_t lastSign = std::wstring::npos;
  for (size_t i = 0; i < text.size();) {
    if (const size_t signEnd = MarkupWrapSignEnd(text, i); signEnd != std::wstring::npos) {
      lastSign = i;
      MarkupWrapGlue(breaks, i, signEnd);
      size_t next = signEnd + 1;
      while (next < text.size() && text[next] == L' ') ++next;
      // Blanks before the sign's operand belong to the sign; before another sign they part.
      if (next < text.size() && MarkupWrapSignEnd(text, next) == std::wstring::npos) MarkupWrapGlue(breaks, signEnd + 1, next);
      i = signEnd + 1;
    } else if (text.compare(i, 2, L"@$") == 0) {
      // The end of a roughness sign: its value stays with the sign that opened it.
      if (lastSign != std::wstring::npos) MarkupWrapGlue(breaks, lastSign, i);
      lastSign = std::wstring::npos;
      i += 2;
    } else if (MarkupWrapFractionStart(text, i)) {
      const size_t end = text.find(L'$', i + 3);
      const size_t after = end == std::wstring::npos ? text.size() : end + 1;
      MarkupWrapGlue(breaks, i, after);
      i = after;
    } else {
      ++i;
    }
  }
  return breaks;
}

std::vector<std::wstring> WrapMarkupText(const std::wstring& text, double width, double height) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(L'\n', start);
    MarkupWrapParagraph(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start), width, height,
                        lines);
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace veltra
