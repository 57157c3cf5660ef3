#pragma once
// The text model of a designation of a soldered, glued, riveted, sewn or bracket joint: the
// record ParamOther and the three texts built from it, the number on the leader branch, the
// text above the shelf (requirement reference, entries with their sizes, standard, roughness)
// and the size text below it.
#include <cstdint>
#include <string>

#include "ParamMacroObozn.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtTechnicalDemand.h"

// Entries of ParamOther: four stored entries and the one being typed.
enum slNumOtherHov : int32_t {
  slNumDel = -1,
  slNum0 = 0,
  slNum1 = 1,
  slNum2 = 2,
  slNum3 = 3,
  slNumTmp = 4,
};

class CTextOtherConnect {
 public:
  CTextOtherConnect();

  void Init();
  void SetParam(const ParamOther& stPar);
  void GetParam(ParamOther& stPar) const { stPar = stData_; }
  const ParamOther& GetData() const { return stData_; }
  // Takes the flags of the library settings for the running command and rebuilds the texts.
  void SetParamTextOtherConnect();
  static bool IsRazmerUp();

  void UpdateNum();
  void UpdateTextUp(bool bSpSymbol, bool bTextFull);
  void UpdateTextDown(bool bSpSymbol);
  const std::wstring& GetTextUp() const { return sTextUp_; }
  const std::wstring& GetTextDown() const { return sTextDown_; }
  const std::wstring& GetTextNum() const { return sTextNum_; }
  std::wstring GetTextUpNoFull();
  std::wstring GetStrRazmer(slNumOtherHov index, bool bSpSymbol) const;
  static std::wstring GetStrFormat(const wchar_t* wsFormat, double dParam);
  std::wstring GetHerohText() const;
  std::wstring GetStandart() const;
  std::wstring GetObozn(slNumOtherHov index) const;
  std::wstring GetHeroh() const;
  std::wstring GetStrInfoCursor();

  // The upper text written into a host text with a live reference to the requirement item.
  bool GetTextUpSsilkaTT(vtapi::IText& text);
  // The 0-based index of requirement item iNumTT among the numbered paragraphs; -1 when the
  // drawing has no requirements or that item no longer exists.
  int GetNumStrTT(vtapi::ITechnicalDemand& tt) const;

  void SetNum(int iNum);
  void SetNumTT(int iNumTT);
  void SetTypeZnHeroh(int iType);
  void SetObozn(const wchar_t* wsObozn, slNumOtherHov index);
  void SetHeroh(const wchar_t* wsHeroh);
  void SetStandart(const wchar_t* wsStandart);
  void SetShowStandart(bool bHide);
  void SetCount(int iCount);
  void SetThickness(double d, slNumOtherHov index);
  void SetLhov(double d, slNumOtherHov index);
  void SetWHhov(double d, slNumOtherHov index);
  void SetLen(double d);
  void SetZnakHag(bool b);
  void SetZnakHagH(bool b);

  void ClearObozn(bool bClearAll);
  void ClearParam(bool bNum, bool bNumTT, bool bObozn, bool bHeroh, bool bRazm, bool bStandart);
  void AnalizZnHag(int lButtonID);

  // The size grid has a header row: its row r shows entry r - 1.
  bool AddParam(int iSel, int iCount, bool bUpDown);
  bool DeleteParam(int iSel);
  void CopyNumToNum(slNumOtherHov indexOut, slNumOtherHov indexIn);
  void ZeroNum(slNumOtherHov index);

 private:
  void UpdateTexts();
  void UpdateSizeTexts();
  bool IsEntry(int index) const;

  ParamOther stData_{};
  bool bSpaceHeroh_ = false;
  bool bRazmerUp_ = false;
  bool bTireRazmer_ = false;
  bool bRazmerZnHag_ = false;
  std::wstring sTextUp_;
  std::wstring sTextDown_;
  std::wstring sTextNum_;
};
