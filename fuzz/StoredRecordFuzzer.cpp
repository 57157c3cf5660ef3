// Stored designation records of every version: the bytes of a macro object's user data are
// decoded as a record holder does and brought to version 6; every text of the result is read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "CBufData.h"
#include "RecordTextFields.h"
#include "TransformDataVer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vectorBufData bytes(data, data + size);
  CBufData reader(bytes, false);
  int8_t version = 0;
  uint32_t sizeData = 0;
  if (!reader.GetVersionAndSizeData(&version, &sizeData, false)) return 0;
  ParamMacroObozn record{};
  ParamMacroOboznOld_0_4 oldRecord{};
  if (version <= kParamMacroOboznOldVersion) {
    reader.GetParam(&oldRecord, std::min<size_t>(sizeData, sizeof oldRecord));
  } else {
    reader.GetParam(&record, std::min<size_t>(sizeData, sizeof record));
  }
  int error = 0;
  if (!TransformDataVerToVer(version, record, sizeData, oldRecord, error)) return 0;
  // The record kept must hold terminated texts: reading them runs to no foreign byte.
  volatile size_t length = wcslen(record.wsMaterial) + wcslen(record.wsLocation) + wcslen(record.wsStrParam);
  (void)length;
  ParamMacroOboznOld_0_4 written{};
  TransformDataVerToOldVer4(written, record);
  return 0;
}
