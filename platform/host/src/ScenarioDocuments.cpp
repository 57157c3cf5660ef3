// Scenario steps on document files: open a drawing or fragment, write its picture.
#include <ostream>

#include "veltra/Scenario.h"

namespace veltra {

bool Scenario::RunDocumentStep(const std::string& verb, const std::string& argument) {
  if (argument.empty()) return false;
  std::string error;
  if (verb == "open") {
    std::filesystem::path file = argument;
    if (file.is_relative()) file = folder_ / file;
    const bool opened = static_cast<bool>(host_.OpenDocument(file, error));
    out_ << "  " << (opened ? "opened " + file.filename().string() : "not opened: " + error) << "\n";
    return opened;
  }
  const bool written = host_.WritePicture(host_.ActiveDocument(), argument, error);
  out_ << "  " << (written ? "picture " + argument + ".svg, " + argument + ".png" : "no picture: " + error) << "\n";
  return written;
}

}  // namespace veltra
