#include "CDrawOboznSvHovISO.h"

#include "WeldGenFunction.h"

namespace {

const wchar_t* SizeLetter(int iSimUglHov) {
  switch (iSimUglHov) {
    case 1: return L"z";
    case 2: return L"a";
    case 3:
    case 4: return L"s";
    case 5: return L"P";
    default: return L"";
  }
}

}  // namespace

std::wstring CDrawOboznSvHovISO::GetTextOsnRazmerHov(int iSimUglHov, const wchar_t* text, bool bDuim, double* dLen) {
  const std::wstring size = text ? text : L"";
  if (dLen) *dLen = GetZnParam(size, false);
  if (size.empty()) return {};
  return SizeLetter(iSimUglHov) + size + (bDuim ? L"''" : L"");
}
