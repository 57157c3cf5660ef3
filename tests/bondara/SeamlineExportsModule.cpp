// A stand-in for the drawing library's exports for the 3D library: each export writes values
// that tell which export ran with which command into the caller's buffers.
#include <type_traits>

#include "SeamlineExports.h"

#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

// Creating and setting parameters succeed; editing the texts fails after writing its results.
TEST_EXPORT int32_t RunCommand(const int32_t comm, int32_t& version, std::vector<uint8_t>& data2d,
                               std::wstring& params3d) {
  version = 100 + comm;
  data2d.push_back(static_cast<uint8_t>(comm));
  params3d = L"<run command=\"" + std::to_wstring(comm) + L"\"/>";
  return comm == 3 ? 0 : 1;
}
static_assert(std::is_same_v<decltype(RunCommand), SeamlineRunCommandFn>);

TEST_EXPORT int32_t FillDesignationParam(const int32_t comm, int32_t& version, std::vector<uint8_t>& data2d,
                                         std::wstring& params3d) {
  if (comm != 1 && comm != 2) return 0;
  version = 6;
  data2d.assign({6, 0, 0, 0});
  params3d += L"<filled/>";
  return 1;
}
static_assert(std::is_same_v<decltype(FillDesignationParam), SeamlineFillDesignationParamFn>);

#ifndef SEAMLINE_TEST_PARTIAL_EXPORTS
TEST_EXPORT int32_t UpdateTexts(int32_t& version, std::vector<uint8_t>& data2d, std::wstring& params3d) {
  ++version;
  data2d.clear();
  params3d = L"<texts/>";
  return 1;
}
static_assert(std::is_same_v<decltype(UpdateTexts), SeamlineUpdateTextsFn>);

TEST_EXPORT int32_t SyncDescriptionOfProperties() { return 1; }
static_assert(std::is_same_v<decltype(SyncDescriptionOfProperties), SeamlineSyncDescriptionOfPropertiesFn>);
#endif
