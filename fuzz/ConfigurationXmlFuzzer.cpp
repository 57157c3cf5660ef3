// The 3D library's welding configuration that a 3D document keeps as XML: the bytes (UTF-8) are
// applied to a fresh configuration; what it then writes reads back into the same configuration,
// and a text that is not well-formed XML changes nothing.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Frame/Configuration.h"
#include "vtapi/VtText.h"

namespace {

std::wstring Saved(const Configuration& configuration) {
  std::wstring text;
  configuration.saveXML(text);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::wstring text = vtapi::Utf8ToWide(bytes);
  Configuration configuration;
  const std::wstring fresh = Saved(configuration);
  configuration.loadXML(text);
  const std::wstring written = Saved(configuration);
  pugi::xml_document document;
  if (!document.load_string(vtapi::WideToUtf8(text).c_str()) && written != fresh) std::abort();
  Configuration again;
  again.loadXML(written);
  if (Saved(again) != written) std::abort();
  return 0;
}
