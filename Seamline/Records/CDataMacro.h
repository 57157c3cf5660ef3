#pragma once
// Holder of one designation's parameter record, and the designation's text forms composed
// from it. The text forms here are the parts the designation properties need.
#include <string>

#include "ParamMacroObozn.h"

class CDrawOboznSvHovISO;

class CDataMacro {
 public:
  CDataMacro();
  virtual ~CDataMacro();
  CDataMacro(const CDataMacro&) = default;
  CDataMacro& operator=(const CDataMacro&) = default;

  ParamMacroObozn& GetParamMacro() { return stParamMacro_; }
  const ParamMacroObozn& GetParamMacro() const { return stParamMacro_; }

  // Text forms (bSpSimbols: with the host's special-sign markup).
  void GetStringFullOboznWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, bool bFull, bool bSpSimbols);
  // iSostavTextTabHov -1: the record's own composition.
  void GetStringOboznTabWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, int32_t iSostavTextTabHov,
                             bool bSpSimbols, const wchar_t* pwsTextTHNoStHov);
  void GetStringOsnRazmer(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, int iTypeRazmTablHov,
                          const wchar_t* pwsSymbolRazd);
  void GetStringDopRazmer(std::wstring& wstr);
  void GetStringHeroh(std::wstring& wstr, bool bSpSimbols);
  void GetStringVspomogZnak(std::wstring& wstr, bool bSpSimbols);
  double GetZnahenKatetOsnovRazm(bool bKatet1);
  bool IsISOUp() const;
  bool IsISODown() const;

 private:
  ParamMacroObozn stParamMacro_{};
};
