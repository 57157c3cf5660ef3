#pragma once
// The 3D seam sizes of the weld designation command: a grid of the face and back sizes, the
// menisci, the part thickness, the seam height and the number of layers, written into the
// designation's physical data and into the size variables of its text. It exists only in a
// 3D model; elsewhere it is never bound and does nothing.
#include <string>

#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "SLPropCtrlBase.h"

struct ParamWeldSymbol;

class SLPropCtrlRazm3D : public SLPropCtrlBase {
 public:
  // The kind of a row (its hidden last column); kinds '2' to '9' follow these two.
  enum slTypeRow : wchar_t { typeRowSize3D = L'0', typeRowSize3D1 = L'1' };

  SLPropCtrlRazm3D() = default;
  ~SLPropCtrlRazm3D();

  bool CreatePropCtrlRazm3D(CBaseProcess* pProcess);
  void UpdateParamGrid(DATA_PHYSICAL_OBJ& stDataPhysical, ParamTipVariable* pstPTV);
  void ChangeControlValue(DATA_PHYSICAL_OBJ& stDataPhysical);
  void UpdateValueParam(const DATA_PHYSICAL_OBJ& stDataPhysical, int iSelect);
  void SetNewValueParam(DATA_PHYSICAL_OBJ& stDataPhysical, int iSelect);
  void EnableEdit();
  void DialogInfoRazm3D();
  void VisibleAndEnablePropCtrlRazm3D(bool bVisibleText, bool bStHov);
  bool GetTextStOrNoStOboznWeld(std::wstring& wsTextObozn);
  static std::wstring GetStrParamComm(std::wstring& wstr);
  static std::wstring GetStrImeParam(int iTypeParam, slHovParamRazmer typeHov, bool bKatet1);
  void UpdateDefSizeAndMassa(double dSeamSize3D);
  static std::wstring GetTextTypeRazmOboznWeld(int iTypeRazm);
  std::wstring GetTextSposobSetRazm(bool bStNoStObozn, bool& bFindObozn);
  // The sizes of another designation with the command's seam number (and, for standard and
  // non-standard seams, the same name) from the document's designation list.
  bool FindSeamSizeNumWeld(bool bMessage, ParamWeldSymbol* pstParamWeld);

  bool IsReadOnly() const { return bReadOnly_; }

 private:
  // Rows are written from row 1 down; each call adds one and returns the next row.
  int AddRow(int row, const std::wstring& name, const std::wstring& value, wchar_t kind);
  int AddGenericRows(int row, const DATA_PHYSICAL_OBJ& stDataPhysical, int iTypeParam);
  int AddTableRows(int row, wchar_t (&variable)[2][10], wchar_t firstKind);
  int AddFixedRows(int row, const DATA_PHYSICAL_OBJ& stDataPhysical);
  bool IsGridReadOnly();
  std::wstring Cell(int row, int column);
  // The physical field a row kind stands for; null for kinds without one.
  static double* SizeField(DATA_PHYSICAL_OBJ& stDataPhysical, wchar_t kind);
  void StoreSize(DATA_PHYSICAL_OBJ& stDataPhysical, int iSelect, const std::wstring& text, wchar_t kind);
  void StoreSecondSize(DATA_PHYSICAL_OBJ& stDataPhysical, const std::wstring& text, wchar_t kind);
  void StoreThickness(DATA_PHYSICAL_OBJ& stDataPhysical, const std::wstring& text, wchar_t kind);
  std::wstring InfoMainText(int32_t kind, bool found);
  std::wstring FoundText(const ParamWeldSymbol& found);
  static void CopySizes3D(const ParamWeldSymbol& from, DATA_PHYSICAL_OBJ& to);

  vtapi::IPropertyGridPtr propGrid_;
  vtapi::IPropertyGroupBeginPtr group_;
  vtapi::IPropertyLinkButtonPtr link_;
  ParamTipVariable* pstPTV_ = nullptr;
  ParamTipVariable stPTV_{};
  bool bReadOnly_ = false;
};
