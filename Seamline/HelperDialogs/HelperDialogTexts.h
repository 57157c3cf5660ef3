#pragma once
// Texts shared by the designation helper dialogs: a string id used as a "{}" pattern, its
// arguments in order; a pattern that does not fit its arguments is shown as it stands.
#include <QString>
#include <fmt/format.h>
#include <fmt/xchar.h>
#include <string>

#include "SLHelpers.h"

template <class... Args>
QString FormatLoadStr(int iIdStr, const Args&... args) {
  const std::wstring pattern = LoadStr(iIdStr);
  try {
    return QString::fromStdWString(fmt::format(fmt::runtime(pattern), args...));
  } catch (const fmt::format_error&) {
    return QString::fromStdWString(pattern);
  }
}
