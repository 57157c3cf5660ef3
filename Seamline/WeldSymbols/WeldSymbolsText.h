#pragma once
// Texts of string ids formatted with their "{}" fields; a host text whose fields do not fit
// the values is shown as it stands.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <string>

#include "SLHelpers.h"

template <class... Args>
std::wstring FormatText(int iIdStr, const Args&... args) {
  const std::wstring pattern = LoadStr(iIdStr);
  try {
    return fmt::format(fmt::runtime(pattern), args...);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}
