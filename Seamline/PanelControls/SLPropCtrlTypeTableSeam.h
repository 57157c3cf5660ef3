#pragma once
// The table options of the weld-seam table panel: associative (30804), text reference (30807)
// and the filter by designation kind (31921, hidden in the ISO table mode) with the button of
// the styles without that filter (32353).
#include "SLPropCtrlBase.h"
#include "TableTabParam.h"

class SLPropCtrlTypeTableSeam : public SLPropCtrlBase {
 public:
  SLPropCtrlTypeTableSeam() = default;
  ~SLPropCtrlTypeTableSeam();

  bool CreatePropCtrlTypeTableSeam(CBaseProcess* pProcess, const TableTabParam& param);

 private:
  vtapi::IPropertyCheckBoxPtr propCheckTable_;
  vtapi::IPropertyCheckBoxPtr propCheckLink_;
  vtapi::IPropertyCheckBoxPtr propCheckFiltr_;
};
