#pragma once
// The graphics object of an ISO 2553 designation; the record's text forms ask it for the
// text of a seam's main size.
#include <string>

class CDrawOboznSvHovISO {
 public:
  CDrawOboznSvHovISO() = default;
  virtual ~CDrawOboznSvHovISO() = default;
  // The size letter of iSimUglHov (1 "z", 2 "a", 3 and 4 "s", 5 "P", other values none) and
  // the main size; in inches the size is followed by the inch sign. dLen, when given,
  // receives the size as a number.
  std::wstring GetTextOsnRazmerHov(int iSimUglHov, const wchar_t* text, bool bDuim, double* dLen);
};
