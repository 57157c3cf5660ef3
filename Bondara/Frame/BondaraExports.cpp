// The library's exports: the entry points the host binds by name, and the archive editor
// factory for other callers in the host process.
#include "Frame/LibraryFrame.h"
#include "Frame/WeldingModule3D.h"
#include "WeldData/WeldingEntryPoints.h"
#include "zip/ZipArchiveEditor.h"

#define BONDARA_EXPORT extern "C" __attribute__((visibility("default")))

BONDARA_EXPORT bool LoadVeltraLibrary(vtapi::IApplication& app, vtapi::IVeltraLibraryActions& libraryActions) {
  return bondara::LoadLibrary(app, libraryActions);
}

BONDARA_EXPORT void InitLibrary(vtapi::IApplication& app) { bondara::InitLibrary(app); }

BONDARA_EXPORT void UnloadVeltraLibrary() { bondara::UnloadLibrary(); }

// Looked up by name and called as a C++ function: the unmangled name is all C linkage gives.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
BONDARA_EXPORT ArchivePtr CreateZipArchiveEditor() { return std::make_shared<ZipArchiveEditor>(); }
#ifdef __clang__
#pragma clang diagnostic pop
#endif

// The one module object; the count is not raised for the caller.
BONDARA_EXPORT IWeldingModule3D* CreateWeldingModule() { return &WeldingModule3D::Instance(); }

BONDARA_EXPORT bool CheckWelds(const wchar_t* partId, int seams, const wchar_t** componentIds, size_t componentCount,
                               bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                               wchar_t* outObjectIdsBuffer, size_t bufferSizeInWchars) {
  return CheckWeldsByIdentifiers(partId, seams, componentIds, componentCount, isCommonComps, isUnVisibleComps,
                                 isRapidCalculate, outObjectIdsBuffer, bufferSizeInWchars);
}
