#pragma once
// The list of the document's weld designations, made by the designation command on first need
// and owned by it: numbers, sizes and one-line names of every designation, read once per
// command by walking the document.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ParamMacroObozn.h"
#include "vtapi/VtAPI.h"

class CWeldSymbols;

// One designation of the list.
struct ParamWeldSymbol {
  vtapi::IVeltraAPIObjectPtr macroObj;  // a drawing macro or a model designation object
  bool bEditObj = false;
  bool bCreate3D = false;
  int32_t iTypeObozn = 0;
  double dSeamMassa = 0;
  int32_t iCountLayers = 1;
  int32_t iNumHov = 0;
  int32_t iTypeParam = 0;
  double dMassaSumm = 0;
  ParamTipVariable stPTV{};
  double dSeamHeigh3D = 0;
  double dSeamMenisc3DObor = 0;
  double dSeamMenisc3D = 0;
  double dSeamSize3DObor1 = 0;
  double dSeamSize3D1 = 0;
  double dSeamSize3DObor = 0;
  double dSeamSize3D = 0;
  wchar_t wsOboznList[128] = {};
};

class CParamWeldSymbols {
 public:
  explicit CParamWeldSymbols(CWeldSymbols* pCWeld);
  ~CParamWeldSymbols();
  CParamWeldSymbols(const CParamWeldSymbols&) = delete;
  CParamWeldSymbols& operator=(const CParamWeldSymbols&) = delete;

  void LoadArrayParamObozn();
  // Walk callback: appends one designation; an unreadable object is skipped.
  void AddParamWeldSymbol(const vtapi::IVeltraAPIObjectPtr& macro, bool bEditObj);
  // The largest seam number plus 1 with bNew (plus 0 without).
  int32_t GetNewNumberWeld(bool bNew);
  // Designations of a number and name (any name when empty); the first is copied out. Negative
  // when the edited designation is in the list.
  int32_t GetSeamSizeNumWeld(int32_t iNumHov, const wchar_t* wsOboznList, ParamWeldSymbol* pstParamWeld);
  // True when it copied; an index outside the list copies nothing.
  bool CopyParamWeldSymbol(bool bSetParam, size_t index, ParamWeldSymbol* pstParamWeld);
  vtapi::IVeltraAPIObjectPtr GetObjOboznList(int32_t iTypeObozn, const wchar_t* pwsOboznList);
  // The distinct names of one kind, last entry first, into a host list.
  void LoadOboznList(int32_t iTypeObozn, vtapi::IPropertyEditList& editList);
  bool GetParamOboznList(int32_t iTypeObozn, const wchar_t* pwsOboznList, ParamMacroObozn* pstParObozn);

  const std::vector<ParamWeldSymbol>& Entries() const { return arrParam_; }

 private:
  const ParamWeldSymbol* FindEntry(int32_t iTypeObozn, const wchar_t* pwsOboznList) const;

  CWeldSymbols* pCWeld_ = nullptr;
  std::vector<ParamWeldSymbol> arrParam_;
  bool bInit_ = false;
};
