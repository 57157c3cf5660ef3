// The scenario steps that play the 3D library's part in the designation exchange: the host
// opens the drawing library a second time, as the 3D library does, hands a seam's
// designation-parameter XML to its export FillDesignationParam (filled without a dialog) or
// RunCommand (created or edited through the designation command and its dialog, whose steps
// are queued before) and writes what comes back.
#include <fstream>
#include <sstream>

#include "veltra/Scenario.h"
#include "veltra/SharedLibrary.h"
#include "SeamlineExports.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

constexpr uint8_t kMadeIn3DBit = 0x80;  // bit 31 of the record's second word

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value of a property child of the returned XML (plain attribute scan; the XML is the
// library's own output).
std::string PropertyValue(const std::string& xml, const std::string& name) {
  const size_t element = xml.find("<" + name + " ");
  if (element == std::string::npos) return {};
  const std::string key = "PropDesignation=\"";
  const size_t value = xml.find(key, element);
  const size_t end = value == std::string::npos ? value : xml.find('"', value + key.size());
  if (end == std::string::npos) return {};
  return xml.substr(value + key.size(), end - value - key.size());
}

}  // namespace

bool Scenario::RunFillDesignationStep(std::istringstream& in, bool byCommand) {
  std::string library, xmlName, name;
  int32_t comm = 0;
  if (!(in >> library >> comm >> xmlName >> name)) return false;
  std::filesystem::path xmlFile = folder_ / xmlName;
  if (!std::filesystem::exists(xmlFile)) xmlFile = host_.Paths().work / xmlName;
  SharedLibrary seamline((host_.Paths().libraries / library).string());
  auto* fill = seamline.Resolve<SeamlineFillDesignationParamFn>(byCommand ? kSeamlineRunCommand
                                                                          : kSeamlineFillDesignationParam);
  if (!fill || !std::filesystem::exists(xmlFile)) {
    out_ << "  no designation exchange: " << (fill ? xmlFile.string() : library) << "\n";
    return false;
  }
  int32_t version = 6;
  std::vector<uint8_t> record;
  std::wstring params = vtapi::Utf8ToWide(ReadFile(xmlFile));
  const bool filled = fill(comm, version, record, params) != 0;
  const std::string returned = vtapi::WideToUtf8(params);
  std::ofstream(host_.Paths().work / (name + ".xml"), std::ios::binary) << returned;
  // The full text is handed back when the library's property settings ask for it; the short
  // one always.
  const std::string full = PropertyValue(returned, "WeldFullDesignationText");
  const std::string shortText = PropertyValue(returned, "WeldNotFullDesignationText");
  std::ofstream(host_.Paths().work / (name + ".txt"), std::ios::binary) << (full.empty() ? shortText : full) << "\n";
  const bool madeIn3D = record.size() > 7 && (record[7] & kMadeIn3DBit) != 0;
  out_ << "  designation " << (filled ? "filled" : "not filled") << ": record of " << record.size() << " bytes"
       << (madeIn3D ? ", made in 3D" : "") << ", version " << version << "\n";
  out_ << "  designation: " << shortText << "\n";
  out_ << "  full designation: " << (full.empty() ? "(not asked for by the settings)" : full) << "\n";
  out_ << "  wrote " << (host_.Paths().work / (name + ".xml")).string() << ", " << name << ".txt\n";
  return filled;
}

}  // namespace veltra
