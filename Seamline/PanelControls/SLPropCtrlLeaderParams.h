#pragma once
// The leader group of a designation panel: the shelf-direction buttons and the arrow length.
#include "SLPropCtrlBase.h"

class SLPropCtrlLeaderParams : public SLPropCtrlBase {
 public:
  SLPropCtrlLeaderParams() = default;
  ~SLPropCtrlLeaderParams();

  bool CreatePropCtrlLeaderParams(CBaseProcess* pProcess, double dScaleView, bool bFlagModeCreate,
                                  bool bNoCreateLenStrelka);
  void SetRangeLength(double dScaleView);
  void UpdateEditLength(int iIndexTypeObozn, int iTypeHablon, bool bTypeRunCursorNoEdit);
  bool IsVisibleDlina(int iIndexTypeObozn) const;
  vtapi::IPropertyEditPtr& GetEditLength() { return editLength_; }

  // The direction buttons in the order of lIndexTypePolka.
  static constexpr int32_t kDirectionButtons[] = {30190, 30191, 30192, 30193, 30194, 30932};

 private:
  vtapi::IPropertyEditPtr editLength_;
  vtapi::IPropertySeparatorPtr sepEditLength_;
};
