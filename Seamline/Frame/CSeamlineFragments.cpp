// Seam-section fragments from templates: the text form of a variable list.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

std::wstring NameOf(const VariableParam& variable) {
  size_t length = 0;
  while (length < std::size(variable.name) && variable.name[length] != L'\0') ++length;
  return std::wstring(variable.name, length);
}

}  // namespace

std::wstring CSeamline::GetStrZnParam(ArrVariable& arrVarTmp) {
  std::wstring text;
  for (const VariableParam& variable : arrVarTmp) {
    // fmt formats independently of the locale: the decimal separator is always '.'.
    text += fmt::format(L"{}={:4f}", NameOf(variable), variable.value);
    TrimRight(text, L'0');
    TrimRight(text, L'.');
    text += L';';
  }
  TrimRight(text, L';');
  return text;
}
