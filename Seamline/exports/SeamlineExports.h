#pragma once
// The four functions the drawing library exports with C linkage for the 3D library (results
// 1 success, 0 failure), and the names they are found by. Both libraries use this declaration.
#include <cstdint>
#include <string>
#include <vector>

using SeamlineRunCommandFn = int32_t(const int32_t comm, int32_t& version, std::vector<uint8_t>& data2d,
                                     std::wstring& params3d);
using SeamlineFillDesignationParamFn = SeamlineRunCommandFn;
using SeamlineUpdateTextsFn = int32_t(int32_t& version, std::vector<uint8_t>& data2d, std::wstring& params3d);
using SeamlineSyncDescriptionOfPropertiesFn = int32_t();

inline constexpr const char* kSeamlineRunCommand = "RunCommand";
inline constexpr const char* kSeamlineFillDesignationParam = "FillDesignationParam";
inline constexpr const char* kSeamlineUpdateTexts = "UpdateTexts";
inline constexpr const char* kSeamlineSyncDescriptionOfProperties = "SyncDescriptionOfProperties";
