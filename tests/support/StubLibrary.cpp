// A small application library for tests: it loads (or refuses to) and registers nothing.
#include "vtapi/VtAPI.h"

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

STUB_EXPORT bool LoadVeltraLibrary(vtapi::IApplication&, vtapi::IVeltraLibraryActions&) {
  return STUB_LOADS;
}

STUB_EXPORT void UnloadVeltraLibrary() {}
