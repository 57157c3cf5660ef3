// The application object's part in the exports for the 3D library: the hand-over pointers and
// the designation services run on them.
#include "CSeamline.h"
#include "SLHelpers.h"
#include "WeldSymbolsHandOver.h"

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
  const bool filled = FillDesignationParamSync();
  if (!filled) MessageLibError();
  return filled ? 1 : 0;
}

int32_t CSeamline::UpdateSymbolTexts() {
  const bool updated = UpdateDesignationSymbolTexts();
  iWeldTypeFilter_ = slWeldTypeFilterAll;
  return updated ? 1 : 0;
}
