#pragma once
// The model of a weld designation to ISO 2553: up to four seams (first and second above and
// below the reference line), the identification line and its symbol, the supplementary
// symbols, bevel angles or groove widths and roughness of both sides, the tail text, inch
// mode, the lettered points of a seam between points, the arrow kind and the leader variant.
// The ISO drawer draws it; dialogs and lists use its checks and its one-line name.
#include <cstdint>
#include <string>

#include "CParamOboznSvHovISO.h"
#include "ParamMacroObozn.h"

enum slISOIdentifLine : int32_t {
  slISOIdentifLineNo = 0,
  slISOIdentifLineUp = 1,
  slISOIdentifLineDown = 2,
};

// How the reference lines of a designation with second seams are laid out.
enum slISOOptionLineNote : int32_t {
  slISOLineNoteOne = 0,
  slISOLineNoteLeveled = 1,
  slISOLineNoteDisplaced = 2,
};

// The arrow between the two point letters of a seam between points.
enum slTypeStrelka : int32_t {
  slTypeStrelkaRL = 0,
  slTypeStrelkaR = 1,
  slTypeStrelkaL = 2,
};

class CTextOboznSvHovISO {
 public:
  CTextOboznSvHovISO() { Init(); }

  // Resets the designation; the roughness kinds and the one-line name stay.
  void Init();
  void SetZnTypeZnHerh(int iTypeZnHerh);
  // String id of the name of a joint symbol; 30008 for values without a name.
  static int GetIdNameSvHovISO(int iType);
  // Builds the one-line name; with bPrimer a long name is cut to 21 characters and "...".
  std::wstring& GetOboznTextImeHablon(bool bPrimer);
  void CopyOboznTextDataISO(const CTextOboznSvHovISO& other);
  // Sizes hold a fraction only in inch mode.
  bool AnalizDuim() const;
  bool AnalizDataParam() const;
  // True for exactly one seam that has (bIsLenObozn) an element length, or has no element
  // count; the number of seams goes to lpiCountHov when given.
  bool IsLenSvHovObozn(bool bIsLenObozn, int* lpiCountHov) const;
  bool IsNoDopZnakIdentifLine() const;
  bool IsInput2UpDownHov() const;

  bool m_bSvHov2Up = false;
  bool m_bSvHov2Down = false;
  int32_t m_iIdentifLine = 0;         // slISOIdentifLine
  int32_t m_iDopZnakIdentifLine = 0;  // slISOSymbol on the identification line
  int32_t m_iDopZnakUp = 0;           // slISOSymbolDop
  int32_t m_iDopZnakDown = 0;
  bool m_bAngl_widthUp = false;  // the value above is an angle (else a groove width)
  bool m_bSetAngl_widthUp = false;
  std::wstring m_sAngl_widthUp;
  bool m_bAngl_widthDown = false;
  bool m_bSetAngl_widthDown = false;
  std::wstring m_sAngl_widthDown;
  bool m_bZnHerohUp = true;
  int32_t m_iTypeZnHerohUp = 0;
  std::wstring m_sHerohUp;
  bool m_bZnHerohDown = true;
  int32_t m_iTypeZnHerohDown = 0;
  std::wstring m_sHerohDown;
  std::wstring m_sSposob_TT;
  bool m_bRamkaSposob_TT = false;
  bool m_bDuim = false;
  bool m_bPointHov = false;
  wchar_t m_wcPoitStart = 0;
  wchar_t m_wcPoitEnd = 0;
  int32_t m_iTypeStrelka = 0;     // slTypeStrelka
  int32_t m_iLineNoteOption = 0;  // slISOOptionLineNote
  int32_t m_iIdentifLineUp = 0;
  int32_t m_iIdentifLineDown = 0;
  CParamOboznSvHovISO m_CParamHov1Up;
  CParamOboznSvHovISO m_CParamHov2Up;
  CParamOboznSvHovISO m_CParamHov1Down;
  CParamOboznSvHovISO m_CParamHov2Down;
  std::wstring sTextImeHablon_;

 private:
  bool IsIdentifLineSymbol() const;
};
