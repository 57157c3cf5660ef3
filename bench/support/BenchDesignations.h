#pragma once
// Weld designations for benchmark drawings: a current-layout record and the macro object of the
// library that holds it with its leader.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ParamMacroObozn.h"
#include "SLHelpers.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtAPI2D.h"

// A zeroed record of the current layout (version 6) of a designation kind.
inline ParamMacroObozn BlankDesignation(int32_t kind) {
  ParamMacroObozn record;
  std::memset(&record, 0, sizeof(record));
  record.lTypeObozn = kind;
  record.ulVersionAndSizeDate = 0x06001B80u;
  return record;
}

inline std::vector<uint8_t> RecordBytes(const ParamMacroObozn& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return {bytes, bytes + sizeof(record)};
}

// A weld designation macro of the library (command 200) with its leader and record.
inline vtapi::IMacroObjectPtr AddDesignationMacro(const vtapi::IMacroObjectsPtr& macros,
                                                  const std::vector<uint8_t>& record) {
  vtapi::IMacroObjectPtr macro = macros->Add(0);
  vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, kServiceName, 200);
  vtapi::IUserParametersPtr(macro)->SetUserData(record);
  return macro;
}
