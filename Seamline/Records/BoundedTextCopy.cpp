#include "BoundedTextCopy.h"

#include <cstring>
#include <cwchar>

namespace {

// Moves len characters and a terminator; the source may overlap the target.
void PutText(wchar_t* pwsTarget, const wchar_t* pwsSource, size_t len) {
  std::memmove(pwsTarget, pwsSource, len * sizeof(wchar_t));
  pwsTarget[len] = L'\0';
}

}  // namespace

bool wcscpy_sSL(wchar_t* pwsPar, size_t sizePar, const wchar_t* pwsParCopy) {
  if (pwsPar == nullptr || pwsParCopy == nullptr || sizePar == 0) return false;
  // Never read the source beyond the capacity: a longer text cannot fit anyway.
  const size_t len = wcsnlen(pwsParCopy, sizePar);
  if (len + 1 > sizePar) return false;
  PutText(pwsPar, pwsParCopy, len);
  return true;
}

bool wcscat_sSL(wchar_t* pwsPar, size_t sizePar, const wchar_t* pwsParAdd) {
  if (pwsPar == nullptr || pwsParAdd == nullptr || sizePar == 0) return false;
  const size_t lenPar = wcsnlen(pwsPar, sizePar);
  if (lenPar + 1 > sizePar) return false;  // the target holds no terminated text
  const size_t room = sizePar - lenPar;      // characters left, terminator included
  const size_t lenAdd = wcsnlen(pwsParAdd, room);
  if (lenPar + lenAdd + 1 > sizePar) return false;
  PutText(pwsPar + lenPar, pwsParAdd, lenAdd);
  return true;
}
