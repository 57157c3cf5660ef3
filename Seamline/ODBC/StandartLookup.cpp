// Looking a standard up in the working list, and a joint type's parameter row.
#include <string>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"

namespace {

bool BeginsWith(const std::wstring& text, const std::wstring& start) { return text.compare(0, start.size(), start) == 0; }

bool IsExactStandard(const std::wstring& name, const std::wstring& standard) {
  return name == standard || BeginsWith(name, standard + kStandardNameSeparator);
}

// The last standard of the list that is the standard asked (exact designation), or, when no
// standard is, the last whose name begins with the text.
const stDBStandart* FindStandard(const std::vector<stDBStandart>& list, const std::wstring& standard) {
  const stDBStandart* exact = nullptr;
  const stDBStandart* prefix = nullptr;
  for (const stDBStandart& row : list) {
    const std::wstring name = FieldText(row.name);
    if (IsExactStandard(name, standard)) exact = &row;
    if (BeginsWith(name, standard)) prefix = &row;
  }
  return exact ? exact : prefix;
}

int Answer(const stDBStandart& row, slTypeParamStandart typeParam, std::wstring* pwsParam, stDBStandart* pstStandart) {
  switch (typeParam) {
    case slTypeParamAll:
      if (pstStandart) *pstStandart = row;
      return 0;
    case slTypeParamName:
      if (pwsParam) *pwsParam = StandardDesignation(FieldText(row.name));
      return 0;
    case slTypeParamNameFull:
      if (pwsParam) *pwsParam = FieldText(row.name);
      return 0;
    case slTypeParamComm:
      if (pwsParam) *pwsParam = FieldText(row.comm);
      return 0;
    case slTypeParamSposob:
      return row.sposob;
    case slTypeParamMaterial:
      return row.material;
    case slTypeParamFiltr:
      return row.filtr;
    case slTypeParamMark:
      return row.mark;
  }
  return 0;
}

bool IsAnyMethod(const std::wstring& method) { return method.empty() || method.front() == L'*'; }

}  // namespace

int GetSysParamStandart(const std::wstring& wstrStandart, slTypeParamStandart typeParam, std::wstring* pwsParam,
                        stDBStandart* pstStandart) {
  if (wstrStandart.empty()) return 0;
  std::vector<stDBStandart> list;
  if (!LoadDataBase(slBDStandartWork, &list, {}, {}, true, {})) return 0;
  const stDBStandart* found = FindStandard(list, wstrStandart);
  return found ? Answer(*found, typeParam, pwsParam, pstStandart) : 0;
}

bool LoadSysParamTip(const std::wstring& wstrStandart, const std::wstring& wstrTip, const std::wstring& wstrSposob,
                     stDBParamTip& stParamTip) {
  if (wstrStandart.empty() || wstrTip.empty()) return false;
  std::vector<stDBParamTip> rows;
  if (!LoadDataBase(slBDParTipStandart, &rows, CDataBase::GetStringFromWString(wstrStandart),
                    CDataBase::GetStringFromWString(wstrTip), true, {})) {
    return false;
  }
  for (const stDBParamTip& row : rows) {
    const std::wstring method = FieldText(row.sposob);
    if (method == wstrSposob || IsAnyMethod(method)) {
      stParamTip = row;
      return true;
    }
  }
  return false;
}
