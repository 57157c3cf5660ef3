#pragma once
// The length-and-mass command (204): one row per designation of the document, totals per seam
// number, written back on confirmation. What is here is what the row editors use of it: the
// rows, the options and the write-back flag.
#include "CBaseProcess.h"
#include "Tables/ParamObozLsM.h"

class CCalculeWeldLenMass : public CBaseProcess {
 public:
  CCalculeWeldLenMass() = default;

  arrParamLsM& GetArrParamLsM() { return arrParLsM_; }
  void SetUpdateParam() { bUpdateParam_ = true; }
  bool IsUpdateParam() const { return bUpdateParam_; }
  int32_t GetIndexTextObozn() const { return stTabParam_.iTextObozn; }
  void SetIndexTextObozn(int32_t index) { stTabParam_.iTextObozn = index; }
  bool IsDensityListBook() const { return stTabParam_.bDensityListBool; }
  void SetDensityListBook(bool on) { stTabParam_.bDensityListBool = on; }
  // Standard or non-standard designation (kind below 2); false for a row out of range.
  bool IsStNoStObozn(size_t row) const { return row < arrParLsM_.size() && arrParLsM_[row].iTypeOboz < 2; }

 private:
  bool bRunDlg_ = false;
  bool bCreateProp_ = false;
  bool bUpdateParam_ = false;
  double dAllMassDoc_ = 0;
  TableTabParamLM stTabParam_{};
  arrParamLsM arrParLsM_;
};
