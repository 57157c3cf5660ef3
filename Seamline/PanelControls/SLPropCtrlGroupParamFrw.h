#pragma once
// The picture-column group of the weld-seam table panel (32130): the data folder (32142), the
// seam and edge picture switchers (32136, 32137) and their options (30515, 32138).
#include <string>

#include "SLPropCtrlBase.h"
#include "TableTabParam.h"

class SLPropCtrlGroupParamFrw : public SLPropCtrlBase {
 public:
  SLPropCtrlGroupParamFrw() = default;
  ~SLPropCtrlGroupParamFrw();

  bool CreatePropCtrlGroupParamFrw(CBaseProcess* pProcess, TableTabParam& param);
  // Shows the data folder, shortened to 30 characters, in edit 32142.
  void FindNameFilePath(TableTabParam& param);
  void VisibleOformlConstrSeam();
  void VisibleGroupParamFrw(TableTabParam& param);
  // The path as edit 32142 shows it: a head, "..." and as much of the tail as fits 30 characters.
  static std::wstring ShortenPath(const std::wstring& path);

 private:
  vtapi::IPropertyEditPtr fileName_;
  vtapi::IPropertyMultiButtonPtr multiButtonOformlH_;
  vtapi::IPropertyMultiButtonPtr multiButtonOformlK_;
  vtapi::IPropertyCheckBoxPtr checkBoxHov_;
  vtapi::IPropertyCheckBoxPtr checkBoxKrom_;
};
