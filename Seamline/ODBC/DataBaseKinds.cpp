// The database kinds: file, table, selected rows and row reader of each.
#include "ODBC/DataBaseKinds.h"

#include <iterator>

#include "ODBC/DataBaseFiles.h"

namespace {

enum class FileOf { ValueBase, Fixed, OwnStandard, MassMaterial };
enum class TableOf { Caller, Fixed, Where };
enum class RowsOf { All, NameIsTable, TipIsWhere, TipIsWhereWhenGiven, TipAndSposob };

struct DataBaseKind {
  FileOf file;
  const wchar_t* fixedFile;
  TableOf table;
  const char* fixedTable;
  RowsOf rows;
  CallBackFunction reader;
};

constexpr const wchar_t* kStandartFile = L"SysWeld/Standart.db";
constexpr const wchar_t* kParamValueFile = L"ParamValue.db";
constexpr const wchar_t* kStandartOtherFile = L"SysOther/StandartOther.db";

// Indexed by slTypeDataBase.
const DataBaseKind kKinds[] = {
    {FileOf::ValueBase, nullptr, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetTextValueDataCallback},
    {FileOf::ValueBase, nullptr, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetIntValueDataCallback},
    {FileOf::ValueBase, nullptr, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetDoubleValueDataCallback},
    {FileOf::Fixed, kStandartFile, TableOf::Fixed, "Standart", RowsOf::All, &CDataBase::GetStandartDataCallback},
    {FileOf::Fixed, L"SysWeld/StandartWork.db", TableOf::Fixed, "Standart", RowsOf::All,
     &CDataBase::GetStandartDataCallback},
    {FileOf::Fixed, kStandartFile, TableOf::Fixed, "TipSposob", RowsOf::NameIsTable,
     &CDataBase::GetTipSposobDataCallback},
    {FileOf::Fixed, kStandartFile, TableOf::Fixed, "SposobComm", RowsOf::All, &CDataBase::GetSposobCommCallback},
    {FileOf::Fixed, kStandartFile, TableOf::Caller, nullptr, RowsOf::TipIsWhereWhenGiven,
     &CDataBase::GetTipStandartDataCallback},
    {FileOf::Fixed, kParamValueFile, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetTextValueDataCallback},
    {FileOf::Fixed, kParamValueFile, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetTextValueDataCallback},
    {FileOf::Fixed, kStandartOtherFile, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetTextValueDataCallback},
    {FileOf::Fixed, kStandartOtherFile, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetTextValueDataCallback},
    {FileOf::Fixed, L"SysOther/NoStandartOther.db", TableOf::Caller, nullptr, RowsOf::All,
     &CDataBase::GetTextValueDataCallback},
    {FileOf::Fixed, kParamValueFile, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetMaterialDataCallback},
    {FileOf::Fixed, kParamValueFile, TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetMaterialDataCallback},
    {FileOf::OwnStandard, nullptr, TableOf::Fixed, "Info", RowsOf::TipIsWhere, &CDataBase::GetTipInfoDataCallback},
    {FileOf::OwnStandard, nullptr, TableOf::Fixed, "Peremen", RowsOf::TipIsWhere,
     &CDataBase::GetTipPeremenDataCallback},
    {FileOf::MassMaterial, nullptr, TableOf::Where, nullptr, RowsOf::All, &CDataBase::GetMassMaterialDataCallback},
    {FileOf::OwnStandard, nullptr, TableOf::Fixed, "Material", RowsOf::TipAndSposob,
     &CDataBase::GetIndexMaterialDataCallback},
    {FileOf::Fixed, L"MaterialParts.db", TableOf::Caller, nullptr, RowsOf::All, &CDataBase::GetMaterialCommCallback},
    {FileOf::OwnStandard, nullptr, TableOf::Fixed, "Info", RowsOf::All, &CDataBase::GetAllTipInfoDataCallback},
};
static_assert(std::size(kKinds) == slBDStandartAllTipInfo + 1, "one entry per database kind");

const DataBaseKind* FindKind(slTypeDataBase typeBase) {
  const int index = static_cast<int>(typeBase);
  if (index < 0 || index >= static_cast<int>(std::size(kKinds))) return nullptr;
  return &kKinds[index];
}

// The file of the kind relative to the data root; none after a refused name.
std::optional<std::wstring> RelativeFile(const DataBaseKind& kind, slTypeDataBase typeBase,
                                         const DataBaseKindArgs& args) {
  switch (kind.file) {
    case FileOf::ValueBase:
      if (typeBase == slBDValueText && !args.dopParam.empty()) {
        const std::wstring other = CDataBase::GetWStringFromString(args.dopParam);
        if (!CheckRelativeDataPath(other)) return std::nullopt;
        return other;
      }
      return std::wstring(args.bBDValue ? kParamValueFile : L"ParamConstr.db");
    case FileOf::Fixed:
      return std::wstring(kind.fixedFile);
    case FileOf::OwnStandard: {
      const std::wstring standard = CDataBase::GetWStringFromString(args.tableOrWhere);
      if (!CheckPathComponent(standard)) return std::nullopt;
      return StandardFileRelative(standard);
    }
    case FileOf::MassMaterial: {
      const std::wstring material = CDataBase::GetWStringFromString(args.tableOrWhere);
      if (!CheckPathComponent(material)) return std::nullopt;
      return L"MassMaterial/" + material + L".db";
    }
  }
  return std::nullopt;
}

std::string TableName(const DataBaseKind& kind, const DataBaseKindArgs& args) {
  switch (kind.table) {
    case TableOf::Caller:
      return args.tableOrWhere;
    case TableOf::Where:
      return args.where;
    case TableOf::Fixed:
      break;
  }
  return kind.fixedTable;
}

void SelectRows(RowsOf rows, const DataBaseKindArgs& args, DataBaseKindTarget& target) {
  switch (rows) {
    case RowsOf::All:
      return;
    case RowsOf::NameIsTable:
      target.condition = " WHERE \"name\" = ?";
      target.values = {args.tableOrWhere};
      return;
    case RowsOf::TipIsWhereWhenGiven:
      if (args.where.empty()) return;
      [[fallthrough]];
    case RowsOf::TipIsWhere:
      target.condition = " WHERE \"tip\" = ?";
      target.values = {args.where};
      return;
    case RowsOf::TipAndSposob:
      target.condition = " WHERE \"tip\" = ? AND \"sposob\" = ?";
      target.values = {args.where, args.dopParam};
      return;
  }
}

}  // namespace

std::optional<std::string> QuotedTableOrWarn(const std::string& table) {
  auto quoted = CDataBase::QuoteIdentifier(table);
  if (!quoted) CDataBase::ShowDataBaseWarning(L"недопустимое имя таблицы или столбца: в нём символ NUL");
  return quoted;
}

std::optional<DataBaseKindTarget> ResolveDataBaseKind(slTypeDataBase typeBase, const DataBaseKindArgs& args) {
  const DataBaseKind* kind = FindKind(typeBase);
  if (!kind) return std::nullopt;
  const auto root = FindDataRoot();
  if (!root) return std::nullopt;
  const auto relative = RelativeFile(*kind, typeBase, args);
  if (!relative) return std::nullopt;
  auto quotedTable = QuotedTableOrWarn(TableName(*kind, args));
  if (!quotedTable) return std::nullopt;
  DataBaseKindTarget target;
  target.file = JoinDataPath(*root, *relative);
  target.quotedTable = std::move(*quotedTable);
  target.reader = kind->reader;
  SelectRows(kind->rows, args, target);
  return target;
}

std::optional<SqlStatement> DeleteAllRowsStatement(slTypeDataBase typeBase, const std::string& dbTable) {
  switch (typeBase) {
    case slBDStandart:
    case slBDTipSposob:
    case slBDSposobComm:
    case slBDParTipStandart:
      return std::nullopt;
    case slBDStandartWork:
      return SqlStatement::Once("DELETE FROM \"Standart\"");
    default:
      break;
  }
  if (!FindKind(typeBase)) return std::nullopt;
  const auto quoted = QuotedTableOrWarn(dbTable);
  if (!quoted) return std::nullopt;
  return SqlStatement::Once("DELETE FROM " + *quoted);
}
