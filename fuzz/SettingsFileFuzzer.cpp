// Settings files: the bytes of "Seamline.cfg" (or of a settings profile) given the record
// rule, then read the way the library reads them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "ParamLibCommand.h"
#include "RecordTextFields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size != sizeof(ParamLibCommand)) return 0;  // a file of another size is not read
  ParamLibCommand record;
  std::memcpy(static_cast<void*>(&record), data, size);
  ApplyRecordRule(record);
  volatile size_t length = FieldText(record.wsPathDataWeld).size() + wcslen(record.wsPathDataWeld) +
                           wcslen(record.wsPathDataWeldWrite) + wcslen(record.wsStrStandart) +
                           wcslen(record.stStuglFont.wsName) + wcslen(record.wsSymbolRazd) +
                           wcslen(record.wsStrStHablon) + wcslen(record.wsTextTHNoStandart);
  volatile bool flags = record.bHov1Str || record.bSettingStandart || record.stStuglFont.bItalic;
  (void)length;
  (void)flags;
  return 0;
}
