#pragma once
// The resource-name table of the library: every resource name of its host-side resource file
// with the numeric id its code asks for, registered with the host's resource loader when the
// library is loaded.
#include <array>
#include <utility>

#include "res/ResourceIds.h"
#include "vtapi/VtResourceLoader.h"

using ResourceName = vtapi::ResourceName;
using ResourceNum = vtapi::ResourceNum;

inline constexpr size_t kResourceNameCount = 529;
extern const std::array<std::pair<ResourceName, ResourceNum>, kResourceNameCount> g_idArr;

// Sets the id of every name of the table in the map, in table order (overwriting ids of equal
// names already there).
void Load(vtapi::ResourceIdMap& ids);

// The library's resource module, registered with the host's resource loader once.
const vtapi::ResourceModuleHandle& ModuleInstance();
