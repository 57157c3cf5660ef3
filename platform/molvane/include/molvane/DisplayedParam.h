#pragma once
// The curve style with which seams are displayed.
#include <string>

struct DisplayedParam {
  int m_styleNumber = 0;
  std::wstring m_styleName;
  std::wstring m_stylesLibPath;

  bool operator==(const DisplayedParam&) const = default;
};
