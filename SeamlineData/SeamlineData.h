#pragma once
// The parameter-data library's entry point: copies the seam lengths, the seam mass and the
// totals of a 3D seam's designation-parameter XML into a stored designation record and
// gives the record back in the layout of the document version being saved.
#include <cstdint>
#include <string>
#include <vector>

#include "ParamMacroObozn.h"

extern "C" {
// version: the host's save-version code of the target document. False, leaving data2d
// as it was, for null or empty inputs or a record that cannot be decoded.
__attribute__((visibility("default"))) bool SyncParams(int* version, std::vector<uint8_t>* data2d,
                                                       std::wstring* params3d);
}

// Decodes stored record bytes of any version into a version-6 record.
bool TransformDataSyncParams(std::vector<uint8_t>& data2d, ParamMacroObozn& stParMacro);

inline constexpr const char* kSeamlineDataSyncParams = "SyncParams";
using SeamlineDataSyncParamsFn = bool(int* version, std::vector<uint8_t>* data2d, std::wstring* params3d);
