// Looking a standard up in the working list, and a joint type's parameter row. The last rows
// read, or the failure to read them, are kept while their database file stays as it was (its
// path, time and size) and the library wrote no database: the designation services ask for the
// same standard many times over.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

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

// A database file as it stands, and the library's own writes: rows read from it stay valid
// while neither changes.
struct FileStamp {
  std::filesystem::path path;
  std::filesystem::file_time_type time;
  std::uintmax_t size = 0;
  uint64_t transactions = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const wchar_t* relative) {
  FileStamp stamp;
  stamp.transactions = CDataBase::TransactionCount();
  stamp.path = PathOf(GetSysPathSeamline(nullptr, true) + relative);
  std::error_code error;
  stamp.time = std::filesystem::last_write_time(stamp.path, error);
  if (!error) stamp.size = std::filesystem::file_size(stamp.path, error);
  if (error) stamp.path.clear();  // a file that cannot be seen is read again each time
  return stamp;
}

// Rows read from a database file for one key, kept while the file's stamp stays. A failed read
// is kept the same way: a damaged file is read and reported once, then answers "none" until it
// changes.
template <class Row>
class KeptRows {
 public:
  template <class Load>
  const std::vector<Row>* Get(const FileStamp& now, const std::wstring& key, Load load) {
    if (now.path.empty() || now != stamp_ || key != key_) {
      std::vector<Row> read;
      readable_ = load(read);
      rows_ = readable_ ? std::move(read) : std::vector<Row>();
      stamp_ = now;
      key_ = key;
    }
    return readable_ ? &rows_ : nullptr;
  }

 private:
  FileStamp stamp_;
  std::wstring key_;
  bool readable_ = false;
  std::vector<Row> rows_;
};

const std::vector<stDBStandart>* WorkingStandards() {
  static KeptRows<stDBStandart> kept;
  return kept.Get(StampOf(L"SysWeld/StandartWork.db"), {}, [](std::vector<stDBStandart>& read) {
    return LoadDataBase(slBDStandartWork, &read, {}, {}, true, {});
  });
}

const std::vector<stDBParamTip>* TypeRows(const std::wstring& standard, const std::wstring& tip) {
  static KeptRows<stDBParamTip> kept;
  return kept.Get(StampOf(L"SysWeld/Standart.db"), standard + L'\n' + tip, [&](std::vector<stDBParamTip>& read) {
    return LoadDataBase(slBDParTipStandart, &read, CDataBase::GetStringFromWString(standard),
                        CDataBase::GetStringFromWString(tip), true, {});
  });
}

}  // namespace

int GetSysParamStandart(const std::wstring& wstrStandart, slTypeParamStandart typeParam, std::wstring* pwsParam,
                        stDBStandart* pstStandart) {
  if (wstrStandart.empty()) return 0;
  const std::vector<stDBStandart>* list = WorkingStandards();
  if (!list) return 0;
  const stDBStandart* found = FindStandard(*list, wstrStandart);
  return found ? Answer(*found, typeParam, pwsParam, pstStandart) : 0;
}

bool LoadSysParamTip(const std::wstring& wstrStandart, const std::wstring& wstrTip, const std::wstring& wstrSposob,
                     stDBParamTip& stParamTip) {
  if (wstrStandart.empty() || wstrTip.empty()) return false;
  const std::vector<stDBParamTip>* rows = TypeRows(wstrStandart, wstrTip);
  if (!rows) return false;
  for (const stDBParamTip& row : *rows) {
    const std::wstring method = FieldText(row.sposob);
    if (method == wstrSposob || IsAnyMethod(method)) {
      stParamTip = row;
      return true;
    }
  }
  return false;
}
