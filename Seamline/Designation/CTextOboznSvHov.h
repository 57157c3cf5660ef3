#pragma once
// The text model of a weld designation to the national drawing standard, for standard and
// non-standard seams: the texts above and below the leader shelf, the one-line text of the
// designation, the fragment paths of its construction element, and its size variables.
#include <cstdint>
#include <string>

#include "CSeamline.h"
#include "CTextDopZnSvHov.h"
#include "ODBC/DataBaseRecords.h"
#include "ParamMacroObozn.h"
#include "VariableParam.h"

// Which text of a joint-type row GetParamStandartTip gives.
enum slTypeStrParamTip : int32_t {
  slTypeStrNull = -1,
  slTypeStrPerem = 0,
  slTypeStrComm = 1,
  slTypeStrTip = 2,
  slTypeStrSposob = 3,
};

// One joint type as the designation dialogs work on it.
struct ParamTip {
  wchar_t tip[8] = {};
  wchar_t sposob[12] = {};
  wchar_t comm[256] = {};
  wchar_t perem[128] = {};  // face list; back list; additional list
  int32_t lIsp = 0;
  bool bIspSymb = false;
  bool bIspShow = false;
  int32_t lParam = 0;
  int32_t lTypeF = 0;
  int32_t lTypeO = 0;
  int32_t lTypeFD = 0;
  bool bDifferKF = false;  // the two legs differ: set on input to force the pair
  bool bDifferKO = false;
  bool bDifferKFD = false;
  bool bMeniscDishedF = false;
  bool bMeniscDishedO = false;
  bool bMeniscDishedFD = false;
  ParamTipVariable stPTV{};
};

class CTextOboznSvHov {
 public:
  CTextOboznSvHov();

  void Init();
  void InitDop(bool bClearAll);
  void InitSvz(bool bClearAll);
  bool IsZnak() const;
  bool IsHeroh() const;

  // Builds the main and the second shelf text; pbEmpty null asks for the full text whatever
  // the hide flags say.
  void CreateStrText(bool bStrUp, bool* pbEmpty);
  std::wstring& GetOboznTextUp(bool bStrUp, bool* pbEmpty, bool bCreateText);
  std::wstring& GetOboznTextDown(bool bStrUp, bool* pbEmpty, bool bCreateText);
  // The one-line text in mode 0 to 7.
  std::wstring& GetOboznTextImeHablon(int iTypePrimer, bool bNoZnakCloseLine);
  // The fragment preview path; empty when a name cannot stand as a path component.
  std::wstring& GetRazdLibProsmotr(bool bStandart);
  // A fragment file relative to the data root: 0 the seam, 1 the edges, -1 the type's file.
  std::wstring GetGostAndFrw(int iTypeFrw) const;
  void CopyOboznTextData(const CTextOboznSvHov& src);
  void SetSpZnHerTypeRObRTablSymRazd();
  void SetWidthFactor(double d);

  // Size variables of the seam type.
  static void InitImePerAndIdenticalRazmer(ParamTip& t);
  void InitParamTipVariableEditObozn();
  std::wstring GetParamStandartTip(slTypeStrParamTip type, stDBParamTip* pstParamTip, int* pParam) const;
  void CopyParamTipVariable(ParamTipVariable* lpstPTV, bool bSave);
  static bool IsToSizeParam(const wchar_t* lpwsSizeParam);
  static void SetParamTipVariable(const std::wstring& sParam, wchar_t* lpwsPerDataF, wchar_t* lpwsPerDataO);
  static bool IsSizeParam(const std::wstring& wstr);
  static std::wstring GetNameSizeConstParam(int lType, int iTypeSide);
  bool IsSizeConstParam(const wchar_t* pwsImeSizeParam) const;
  static std::wstring GetStrCommMeniscParam(int lType, const wchar_t* pwsNameParam, bool bMeniscDished);
  bool IsLenSvHovObozn(bool bIsLenObozn, bool bNullParE, bool bNullParK) const;
  std::wstring GetStrParamRazmer(slHovParamRazmer typeParamRazmer, bool bMenisc) const;

  bool m_bNoShowObozn = false;
  std::wstring m_sStandart;
  bool m_bNoShowStandart = false;
  bool m_bTipSposob = false;
  std::wstring m_sTip;
  std::wstring m_sSposob;
  bool m_bNoShowSposob = false;
  std::wstring m_sIsp;
  std::wstring m_sParam;
  std::wstring m_sParamObor;
  std::wstring m_sParamDop;
  bool m_bEmptyNoStHov = false;
  std::wstring m_sLhov;
  bool m_bZnakDim = false;
  bool m_bAnglL = false;
  bool m_bAnglH = false;
  bool m_bZnakHag = false;
  bool m_bZnakHagH = false;
  int32_t m_lTypeParam = 0;
  std::wstring m_sHag;
  std::wstring m_sOverlap;
  std::wstring m_sDepth;
  CTextDopZnSvHov m_CDopZnHer;
  std::wstring m_sSuffiks;
  int32_t m_iSelectStr = 0;
  std::wstring m_sMaterial;
  int32_t m_iIndexMaterial = 0;
  std::wstring m_sImeFrw;
  int32_t m_iDopDetal = 0;
  int32_t m_iTypeSkos = 0;
  int32_t m_iTypeSvz = 0;
  std::wstring m_ssSvz;
  std::wstring m_ssSvz1;
  std::wstring m_ssSvz3;
  std::wstring m_sSsSvz;
  ArrVariable m_arrVar;
  std::wstring m_sZnParam;
  int32_t lAttrSpace_ = 0;
  int32_t iTypeRazmObozn_ = slShowObOverUnderShelf;
  int32_t iTypeRazmTablHov_ = slShowTabFractionFullHeight;
  std::wstring sSymbolRazd_;
  bool bSposobParam_ = false;
  ParamTipVariable stPTV_{};
  std::wstring sTextInfoUp_;
  std::wstring sTextInfoDown_;
  std::wstring sTextRazdLib_;
  std::wstring sTextImeHablon_;

 private:
  // The standard's filter word (0 for an unlisted standard).
  int32_t GetFiltr() const;
  bool IsKatet(slHovParamRazmer side) const;
  // The designation from the standard to the method, with their separators.
  void AppendStandartTipSposob(std::wstring& str, int32_t filtr, bool bHonour, bool bSpSimbol) const;
  // Length, pitch, overlap and depth in markup or in plain letters.
  void AppendLengthToDepth(std::wstring& str, int32_t filtr, bool bSpSimbol) const;
  // The sign part of a one-line text.
  void AppendZnakHeroh(std::wstring& str, bool bHonour, bool bSpSimbol, bool bNoZnakCloseLine) const;
  // Pads the main text to the width of the second text when that is wider.
  void PadMainToSecond();
};
