#pragma once
// The display options of the weld-info panel: brief information, information under the
// cursor and the document's properties (offered only without brief information).
#include "SLPropCtrlBase.h"

struct TabParWeldAndOther;

class SLPropCtrlControlInfo : public SLPropCtrlBase {
 public:
  SLPropCtrlControlInfo() = default;
  ~SLPropCtrlControlInfo();

  bool CreatePropCtrlControlInfo(CBaseProcess* pProcess, TabParWeldAndOther& stTabPar);

 private:
  vtapi::IPropertyCheckBoxPtr checkBoxBrief_;
  vtapi::IPropertyCheckBoxPtr checkBoxInfo_;
  vtapi::IPropertyCheckBoxPtr checkBoxProp_;
};
