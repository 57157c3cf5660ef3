#pragma once
// Registration of the library's cursor, menu, command and string resources with the host.

// The address of the library's resource module pointer, for the host calls that load texts
// and menus of this library.
void* GetResourceModule();
// Registers every resource name and id; called once at load.
void LoadResources();
// Releases the resource module at unload.
void FreeResources();
