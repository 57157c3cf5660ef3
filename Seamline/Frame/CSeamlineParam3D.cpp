// The application object's part in the exports for the 3D library: the hand-over pointers and
// the designation services run on them.
#include <exception>
#include <memory>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"

namespace {

// Runs one service on a designation command made for it; false when it cannot be made.
bool RunDesignationService(bool (CWeldSymbols::*service)()) {
  std::unique_ptr<CWeldSymbols> command;
  try {
    command = std::make_unique<CWeldSymbols>();
  } catch (const std::exception&) {
    return false;
  }
  const bool result = ((*command).*service)();
  command->DeleteParamCommand();
  return result;
}

}  // namespace

bool CSeamline::SetParam3D(int32_t& version, std::vector<uint8_t>& data2d, std::wstring& params3d) {
  if (IsInitParamSeamline()) InitParamSeamline();
  if (!kActivDoc_) {
    ClearParam3D();
    return false;
  }
  SetData3D(&version, &data2d, &params3d);
  return true;
}

int32_t CSeamline::FillDesignationParam() {
  const bool filled = RunDesignationService(&CWeldSymbols::FillDesignationParamSync);
  if (!filled) MessageLibError();
  return filled ? 1 : 0;
}

int32_t CSeamline::UpdateSymbolTexts() {
  const bool updated = RunDesignationService(&CWeldSymbols::UpdateSymbolTexts);
  iWeldTypeFilter_ = slWeldTypeFilterAll;
  return updated ? 1 : 0;
}
