// The readable list of designations the build writes example drawings from
// ("Designations.list"): each line of the bytes is parsed and filled into a record, whose text
// fields always end within their size, a longer text cut to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <sstream>
#include <string>

#include "DesignationList.h"
#include "SLHelpers.h"

namespace {

template <size_t N>
void CheckEnded(const wchar_t (&field)[N]) {
  if (wmemchr(field, L'\0', N) == nullptr) std::abort();
}

template <typename Part>
void CheckWeldPart(const Part& part) {
  CheckEnded(part.wsTip);
  CheckEnded(part.wsSposob);
  CheckEnded(part.wsParam);
  CheckEnded(part.wsParamObor);
  CheckEnded(part.wsLhov);
  CheckEnded(part.wsHag);
  CheckEnded(part.wsHerohUp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string text; std::getline(lines, text);) {
    DesignationLine line;
    if (!ParseDesignationLine(FromUtf8(text), line)) continue;
    ParamMacroObozn record{};
    FillDesignationRecord(record, line);
    // The kinds' parts share their memory: only the part of the record's kind is checked.
    const ParData& part = record.unOb;
    switch (line.kind) {
      case 0:
        CheckWeldPart(part.stParGost);
        CheckEnded(part.stParGost.wsStandart);
        break;
      case 1:
        CheckWeldPart(part.stParNoGost);
        CheckEnded(part.stParNoGost.wsText);
        break;
      case 2:
        CheckEnded(part.stParOdHov.wsText);
        CheckEnded(part.stParOdHov.wsLOdHov);
        break;
      case 4:
      case 5: CheckEnded(part.stParISO.stPsh1Up.wsOsnRazmer); break;
      default: break;
    }
  }
  return 0;
}
