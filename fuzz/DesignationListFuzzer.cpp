// The readable list of designations the build writes example drawings from
// ("Designations.list"): each line of the bytes is parsed and filled into a record, whose text
// fields always end within their size.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string text; std::getline(lines, text);) {
    DesignationLine line;
    if (!ParseDesignationLine(FromUtf8(text), line)) continue;
    ParamMacroObozn record{};
    FillDesignationRecord(record, line);
    const ParGost& gost = record.unOb.stParGost;
    CheckEnded(gost.wsTip);
    CheckEnded(gost.wsStandart);
    CheckEnded(gost.wsParam);
    CheckEnded(gost.wsHerohUp);
    CheckEnded(record.unOb.stParISO.stPsh1Up.wsOsnRazmer);
  }
  return 0;
}
