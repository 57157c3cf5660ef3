// Settings files of every size: the bytes are the "Seamline.cfg" of a host whose installation and
// configuration folder lie under a path named in Cyrillic, read the way the library reads it. A
// file it cannot read is set aside whole under its ".unreadable" name and the defaults are used; a
// file it reads gives a sound record (texts terminated within their fields) whose data folders
// become paths without an exception. Bytes of the record's size are also given the record rule
// alone, as a settings profile's are.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzSetup.h"
#include "ParamLibCommand.h"
#include "RecordTextFields.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "veltra/Host.h"

namespace {

namespace fs = std::filesystem;

struct FuzzHost {
  FuzzHost() {
    application = MakeOffscreenApplication<QGuiApplication>();
    stage = MakeFuzzFolder("Установка сварки ");
    host = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage));
    g_VeltraApp = &host->Api();
    const std::wstring file = GetPathLibConfigFile(L"Seamline.cfg");
    if (file.empty()) std::abort();
    settings = PathOf(file);
  }
  std::unique_ptr<QGuiApplication> application;
  fs::path stage;
  std::unique_ptr<veltra::Host> host;
  fs::path settings;
};

FuzzHost& Fuzz() {
  static FuzzHost fuzz;
  return fuzz;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

size_t TextLengths(const ParamLibCommand& record) {
  return wcslen(record.wsPathDataWeld) + wcslen(record.wsPathDataWeldWrite) + wcslen(record.wsStrStandart) +
         wcslen(record.stStuglFont.wsName) + wcslen(record.wsSymbolRazd) + wcslen(record.wsStrStHablon) +
         wcslen(record.wsTextTHNoStandart);
}

void ReadAsAProfile(const uint8_t* data, size_t size) {
  if (size != sizeof(ParamLibCommand)) return;
  ParamLibCommand record;
  std::memcpy(static_cast<void*>(&record), data, size);
  ApplyRecordRule(record);
  volatile size_t length = TextLengths(record);
  (void)length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost& fuzz = Fuzz();
  const fs::path aside = fuzz.settings.string() + ".unreadable";
  std::error_code error;
  fs::remove(aside, error);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(fuzz.settings, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(size));

  auto record = std::make_unique<ParamLibCommand>();
  LoadParamCommLibFileConfig(record.get());
  if (fs::exists(fuzz.settings)) {
    // Read: the file is this library's record and stays as it was.
    if (size != sizeof(ParamLibCommand) || Bytes(fuzz.settings) != bytes) std::abort();
  } else if (Bytes(aside) != bytes) {
    std::abort();  // set aside: whole, under the name that says so
  }
  volatile size_t length = TextLengths(*record);
  (void)length;
  for (const std::wstring& folder : {FieldText(record->wsPathDataWeld), FieldText(record->wsPathDataWeldWrite)}) {
    const fs::path path = PathOf(folder);
    (void)fs::exists(path / "ГОСТ 5264-80", error);
  }
  ReadAsAProfile(data, size);
  return 0;
}
