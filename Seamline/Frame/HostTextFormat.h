#pragma once
// A host text of a string id used as a "{}" pattern with the given arguments; a text whose
// fields do not fit the arguments is shown as it stands.
#include <QString>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <string>

#include "SLHelpers.h"

template <class... Args>
std::wstring FormatHostTextW(int id, const Args&... args) {
  const std::wstring pattern = LoadStr(id);
  try {
    return fmt::format(fmt::runtime(pattern), args...);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

template <class... Args>
QString FormatHostText(int id, const Args&... args) {
  return QString::fromStdWString(FormatHostTextW(id, args...));
}
