#pragma once
// The frame through which the host loads, drives and unloads the library: start-up and
// shut-down, and the four callbacks registered with the host.
#include <cstdint>
#include <string>

#include "vtapi/VtAPI.h"

namespace bondara {

// -- start-up and shut-down (the bodies of the exported entry points)
bool LoadLibrary(vtapi::IApplication& app, vtapi::IVeltraLibraryActions& libraryActions);
void InitLibrary(vtapi::IApplication& app);
void UnloadLibrary();
// Makes sure the host knows and has loaded the drawing library; false when it cannot be found.
bool LoadSeamline(vtapi::IApplication& app);

// -- the callbacks
void RunCommand(int32_t comm, vtapi::vtRunCommandModeEnum mode);
void LibCommandState(int32_t comm, bool& enable, int32_t& checked, std::wstring& reasonStr);
int32_t GetMenuId();
vtapi::ILibraryPropertiesObject* GetLibraryPropertiesObject(const vtapi::IVeltraAPIObjectPtr& editingObject);

// Whether the host's version is one the library runs on.
bool checkCurrentVeltraFileVersion();

}  // namespace bondara
