// The databases' lookups: the bytes are a database file of a data root under a path named in
// Cyrillic, read by the statement of every fixed-table database kind with that kind's row reader,
// within the statement limits.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseRecords.h"
#include "ODBC/LoadDataBase.h"
#include "vtapi/VtText.h"

namespace {

const std::filesystem::path& DataBaseFile() {
  static const std::filesystem::path file = [] {
    // A data root moved into a folder named in Cyrillic, as on an ordinary Russian desktop.
    auto folder = std::filesystem::temp_directory_path() / ("Данные сварки " + std::to_string(getpid())) / "ГОСТ 5264-80";
    std::filesystem::create_directories(folder);
    return folder / "input.db";
  }();
  return file;
}

template <class Row>
void Read(const char* table, CallBackFunction reader) {
  std::vector<Row> rows;
  CDataBase* db = CDataBase::GetDBConnection(vtapi::Utf8ToWide(DataBaseFile().string()), CDataBase::kOpenReadOnly);
  db->ExecuteQuery("SELECT * FROM " + *CDataBase::QuoteIdentifier(table), {}, reader, &rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CDataBase::Limits().duration = std::chrono::milliseconds(500);
  CDataBase::Limits().rows = 5000;
  std::ofstream(DataBaseFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Read<stDBStandart>("Standart", &CDataBase::GetStandartDataCallback);
  Read<stDBTipSposob>("TipSposob", &CDataBase::GetTipSposobDataCallback);
  Read<stDBCommSposob>("SposobComm", &CDataBase::GetSposobCommCallback);
  Read<stDBOpisPeremen>("Peremen", &CDataBase::GetTipPeremenDataCallback);
  Read<stDBThicknessParts>("Info", &CDataBase::GetAllTipInfoDataCallback);
  Read<std::wstring>("Katet", &CDataBase::GetTextValueDataCallback);
  Read<double>("Plotnost", &CDataBase::GetDoubleValueDataCallback);
  Read<stBDMassPM>("Mass", &CDataBase::GetMassMaterialDataCallback);
  std::wstring file = vtapi::Utf8ToWide(DataBaseFile().string());
  IsDataBaseTable(file, "Standart");
  return 0;
}
