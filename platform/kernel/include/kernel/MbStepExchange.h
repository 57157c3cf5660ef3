#pragma once
// STEP files of assemblies: named components, each a solid in its own coordinates placed by
// a matrix.
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/MbSolid.h"

struct MbStepComponent {
  std::wstring name;
  MbSolid solid;
  MbMatrix3D placement;  // local to the assembly
};

struct MbStepAssembly {
  std::wstring name;
  std::vector<MbStepComponent> components;
};

// Writes beside the target and renames into place; false, with the reason, on failure.
bool WriteStepFile(const std::filesystem::path& file, const MbStepAssembly& assembly, std::wstring& error);
// False, with the reason, when the file cannot be read or holds no solid.
bool ReadStepFile(const std::filesystem::path& file, MbStepAssembly& assembly, std::wstring& error);
