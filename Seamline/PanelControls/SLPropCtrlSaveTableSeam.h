#pragma once
// The save group of the weld-seam table panel in a 3D model (31660): a new document (31661)
// and its kind (31662: drawing, fragment, text document). Not made in a drawing or fragment.
#include "SLPropCtrlBase.h"
#include "TableTabParam.h"

class SLPropCtrlSaveTableSeam : public SLPropCtrlBase {
 public:
  SLPropCtrlSaveTableSeam() = default;
  ~SLPropCtrlSaveTableSeam();

  bool CreatePropCtrlSaveTableSeam(CBaseProcess* pProcess, const TableTabParam& param);
  void VisibleAndEnablePropCtrlSaveTableSeam(bool bNewDoc);

 private:
  vtapi::IPropertyCheckBoxPtr checkCtrl_;
  vtapi::IPropertyListPtr listParam_;
};
