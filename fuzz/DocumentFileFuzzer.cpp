// The host's drawing and fragment files (".vcd", ".vfg"), the shipped template fragments among
// them: the bytes are opened as a document file; an opened document is written out, read back
// and written again (the same text), then its variables are changed and it is rebuilt; a
// rebuild the host refuses leaves the document as it was.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSetup.h"
#include "veltra/Host.h"
#include "vtapi/VtParametric.h"

namespace {

namespace fs = std::filesystem;

struct FuzzHost {
  FuzzHost() {
    application = MakeOffscreenApplication<QGuiApplication>();
    stage = MakeFuzzFolder("fuzz-document-");
    host = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage));
  }
  std::unique_ptr<QGuiApplication> application;
  fs::path stage;
  std::unique_ptr<veltra::Host> host;
};

FuzzHost& Fuzz() {
  static FuzzHost fuzz;
  return fuzz;
}

vtapi::IVeltraDocumentPtr Open(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::string error;
  vtapi::IVeltraDocumentPtr document = Fuzz().host->OpenDocument(file, error);
  if (!document && error.empty()) std::abort();  // a refused file is always told why
  return document;
}

void Rebuild(veltra::Host& host, const vtapi::IVeltraDocumentPtr& document) {
  vtapi::IParametricDocumentPtr parametric = document;
  if (!parametric) return;
  for (const auto& variable : parametric->GetVariables(vtapi::vtVariablesAll))
    if (variable->GetExpression().empty()) variable->SetValue(variable->GetValue() + 1);
  const std::string changed = host.DocumentText(document);
  if (!parametric->RebuildDocument() && host.DocumentText(document) != changed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  veltra::Host& host = *Fuzz().host;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vtapi::IVeltraDocumentPtr document = Open(Fuzz().stage / "input.vfg", bytes);
  if (!document) return 0;
  const std::string written = host.DocumentText(document);
  vtapi::IVeltraDocumentPtr again = Open(Fuzz().stage / "again.vfg", written);
  if (!again || host.DocumentText(again) != written) std::abort();  // what the host writes it reads back
  host.CloseDocument(again);
  Rebuild(host, document);
  host.CloseDocument(document);
  return 0;
}
