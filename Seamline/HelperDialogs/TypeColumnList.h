#pragma once
// The kinds of column of the seam length-and-mass list; 6 to 13 are its numeric columns.
#include <cstdint>

enum slTypeColumnList : int32_t {
  slNotDefined = -1,
  slSysColumn = 0,
  slNumColumn = 1,
  slOboznColumn = 2,
  slL_LHColumn = 3,
  slCountColumn = 4,
  slCountAllColumn = 5,
  slSectionColumn = 6,
  slSeamDensityColumn = 7,
  slMassPerMeterOfSeamColumn = 8,
  slLwObjColumn = 9,
  slLwSeamColumn = 10,
  slSeamMassColumn = 11,
  slLwSeamSummColumn = 12,
  slMassSummColumn = 13,
  slMaterialColumn = 14,
  slCommentColumn = 15,
  slSortingColumn = 16,
};

// An opener of the value editor that keeps a reference book for its columns: the editor's
// reference button asks for it and closes.
class ReferenceBookOpener {
 public:
  virtual void SetRunBookDlg(bool bRun) = 0;

 protected:
  ~ReferenceBookOpener() = default;
};
