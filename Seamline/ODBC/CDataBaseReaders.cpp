// Row readers of CDataBase: each turns one result row into one element of the caller's list.
// Columns are read by position; a missing column or SQL NULL reads as an empty text (0 for a
// number).
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseText.h"
#include "SLHelpers.h"

namespace {

// The values of one result row.
class Row {
 public:
  // Borrows the value pointers for one callback. The texts belong to SQLite and may be gone after
  // its next step, so a Row must not outlive the call and each reader copies what it keeps.
  Row(int count, char** values) : count_(count), values_(values) {}

  // A null array, an index at or past count_ and a NULL column all give "", so the conversions
  // below never receive a null pointer and a table with fewer columns can still be read. Only the
  // upper bound is tested: the index must not be negative.
  const char* Raw(int i) const { return values_ && i < count_ && values_[i] ? values_[i] : ""; }
  std::string Text(int i) const { return Raw(i); }
  std::wstring Wide(int i) const { return vtapi::Utf8ToWide(Raw(i)); }
  QString Q(int i) const { return QString::fromUtf8(Raw(i)); }
  int Int(int i) const { return stoiSL(Text(i)); }
  double Real(int i) const { return stodSL(Text(i)); }
  // A text field filled through one buffer that the row's fields share.
  template <size_t N>
  void Field(int i, wchar_t (&field)[N]) const {
    // N is deduced from the array itself, so the capacity matches the field; a plain pointer has
    // lost that size and needs the overload below.
    Field(i, field, N);
  }
  void Field(int i, wchar_t* field, size_t capacity) const {
    // The decoded text is added at the end of the buffer, so without the clear a field would begin
    // with the text of the field read before it.
    wide_.clear();
    vtapi::AppendUtf8AsWide(Raw(i), wide_);
    CopyColumnText(field, capacity, wide_);
  }

 private:
  int count_;
  char** values_;
  // Mutable because the fill functions get the Row as const while Field rewrites this buffer.
  mutable std::wstring wide_;
};

// Appends one element of type T, filled from the row, to the vector at result.
template <class T, class Fill>
int AppendRow(void* result, int count, char** values, Fill fill) {
  // Returning 0 drops the row but lets the query go on; any other value makes StepRows stop and
  // fail with "query aborted".
  if (!result) return 0;
  T element{};
  fill(Row(count, values), element);
  // The cast is unchecked: result must be the address of a std::vector of exactly this T. A reader
  // paired with another list type still compiles, since the list travels as void*, and the
  // behaviour is then undefined.
  static_cast<std::vector<T>*>(result)->push_back(std::move(element));
  return 0;
}

// Copies columns 0 to N - 1 to the same positions of qData; N = 3 fills qData[0], qData[1] and
// qData[2]. N must not exceed the length of qData.
template <int N>
int AppendDataColumn(void* result, int count, char** values) {
  return AppendRow<stDataColumn>(result, count, values, [](const Row& row, stDataColumn& e) {
    for (int i = 0; i < N; ++i) e.qData[i] = row.Q(i);
  });
}

// Takes its own copy because replace edits in place. "0.5" becomes "0,5"; a text without a point
// comes back unchanged.
QString WithDecimalComma(QString text) { return text.replace(QLatin1Char('.'), QLatin1Char(',')); }

}  // namespace

int CDataBase::GetNameTableCallback(void* result, int count, char** values, char**) {
  return AppendRow<QString>(result, count, values, [](const Row& row, QString& e) { e = row.Q(0); });
}

int CDataBase::GetTextValueDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<std::wstring>(result, count, values, [](const Row& row, std::wstring& e) { e = row.Wide(0); });
}

int CDataBase::GetIntValueDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<int>(result, count, values, [](const Row& row, int& e) { e = row.Int(0); });
}

int CDataBase::GetDoubleValueDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<double>(result, count, values, [](const Row& row, double& e) { e = row.Real(0); });
}

// The column order is the one CreateSaveStrQueryDBStandart writes, so a change to either must be
// made in both.
int CDataBase::GetStandartDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<stDBStandart>(result, count, values, [](const Row& row, stDBStandart& e) {
    e.mark = row.Int(0);
    row.Field(1, e.name);
    row.Field(2, e.comm);
    e.sposob = row.Int(3);
    e.material = row.Int(4);
    e.filtr = row.Int(5);
  });
}

int CDataBase::GetTipSposobDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<stDBTipSposob>(result, count, values, [](const Row& row, stDBTipSposob& e) {
    row.Field(0, e.standart);
    row.Field(1, e.tip);
    row.Field(2, e.typeTip);
    const auto methods = MethodsOf(e);
    // The method columns follow the three fixed ones: i = 0 reads column 3, i = 1 column 4. The
    // fields are reached by pointer, so the size of sposob1 stands for each of them and they must
    // be equally long. The capacity counts characters, not bytes.
    for (size_t i = 0; i < methods.size(); ++i)
      row.Field(3 + static_cast<int>(i), methods[i], sizeof(e.sposob1) / sizeof(wchar_t));
  });
}

int CDataBase::GetSposobCommCallback(void* result, int count, char** values, char**) {
  return AppendRow<stDBCommSposob>(result, count, values, [](const Row& row, stDBCommSposob& e) {
    row.Field(0, e.standart);
    row.Field(1, e.sposob);
    row.Field(2, e.comm);
  });
}

int CDataBase::GetTipStandartDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<stDBParamTip>(result, count, values, [](const Row& row, stDBParamTip& e) {
    row.Field(0, e.tip);
    row.Field(1, e.sposob);
    row.Field(2, e.comm);
    row.Field(3, e.perem);
    e.param = row.Int(4);
  });
}

int CDataBase::GetMaterialDataCallback(void* result, int count, char** values, char**) {
  auto* list = static_cast<stDBParamMaterial*>(result);
  // Unlike the other lists, this one is a pair of vectors owned elsewhere; if either is absent the
  // row is skipped without stopping the query.
  if (!list || !list->pArrStr || !list->pArrDouble) return 0;
  const Row row(count, values);
  // Both vectors grow by one for each row, so equal indexes belong to the same row.
  // CreateSaveStrQueryDBMaterial relies on the equal lengths.
  list->pArrStr->push_back(row.Wide(0));
  list->pArrDouble->push_back(row.Real(1));
  return 0;
}

// Assigns instead of appending, and takes the second column: with several rows the last one wins,
// and with none the caller's text stays as it was.
int CDataBase::GetTipInfoDataCallback(void* result, int count, char** values, char**) {
  if (result) *static_cast<QString*>(result) = Row(count, values).Q(1);
  return 0;
}

int CDataBase::GetTipPeremenDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<stDBOpisPeremen>(result, count, values, [](const Row& row, stDBOpisPeremen& e) {
    row.Field(0, e.tip);
    row.Field(1, e.ime);
    row.Field(2, e.comm);
    e.type = row.Int(3);
    e.relation = row.Int(4);
    e.edit = row.Int(5);
  });
}

// The values are kept as texts with a decimal comma; NumberOfText turns them back into numbers
// when the table is saved.
int CDataBase::GetMassMaterialDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<stBDMassPM>(result, count, values, [](const Row& row, stBDMassPM& e) {
    e.thickness = WithDecimalComma(row.Q(0));
    e.mass = WithDecimalComma(row.Q(1));
  });
}

int CDataBase::GetIndexMaterialDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<stBDIndexMaterial>(result, count, values, [](const Row& row, stBDIndexMaterial& e) {
    e.qMaterial = row.Q(0);
    e.idMaterial = row.Int(1);
  });
}

int CDataBase::GetMaterialCommCallback(void* result, int count, char** values, char**) {
  return AppendRow<stDBCommMaterialParts>(result, count, values, [](const Row& row, stDBCommMaterialParts& e) {
    row.Field(0, e.tip);
    row.Field(1, e.sposob);
    row.Field(2, e.comm);
    e.index = row.Int(3);
  });
}

int CDataBase::GetAllTipInfoDataCallback(void* result, int count, char** values, char**) {
  return AppendRow<stDBThicknessParts>(result, count, values, [](const Row& row, stDBThicknessParts& e) {
    row.Field(0, e.tip);
    e.wsThickness = row.Wide(1);
  });
}

int CDataBase::GetDataParam1Callback(void* result, int count, char** values, char**) {
  return AppendDataColumn<1>(result, count, values);
}

int CDataBase::GetDataParam2Callback(void* result, int count, char** values, char**) {
  return AppendDataColumn<2>(result, count, values);
}

int CDataBase::GetDataParam3Callback(void* result, int count, char** values, char**) {
  return AppendDataColumn<3>(result, count, values);
}

int CDataBase::GetDataParam4Callback(void* result, int count, char** values, char**) {
  return AppendDataColumn<4>(result, count, values);
}
