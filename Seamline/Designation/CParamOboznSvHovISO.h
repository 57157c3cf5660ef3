#pragma once
// One seam of an ISO 2553 weld designation: its joint symbol and the size texts around it.
#include <cstdint>
#include <string>

// Letter written before the main size of an ISO seam.
enum slISOSymbKatet : int32_t {
  slISOSymbKatetNo = 0,
  slISOSymbLenKatat = 1,        // z, leg length
  slISOSymbThickHov = 2,        // a, throat thickness
  slISOSymbDepthThickHov = 3,   // s, penetration depth with throat thickness
  slISOSymbDepthLenHov = 4,     // s, penetration depth with leg length
  slISOSymbDiameterRelief = 5,  // P
};

class CParamOboznSvHovISO {
 public:
  CParamOboznSvHovISO() = default;

  void Init();
  // A seam fails when it is intermittent without both length and pitch, has a pitch without
  // both length and count, or a count without both pitch and length.
  bool AnalizDataParam() const;
  bool IsSymbol() const { return m_iOsnZnak > 0; }

  int32_t m_iSymbolUglHov = 0;  // slISOSymbKatet
  std::wstring m_sOsnRazmer;
  bool m_bSetRazmOsnZnak = false;  // the main size is written inside the joint symbol
  int32_t m_iOsnZnak = 0;          // slISOSymbol
  std::wstring m_sNElemHov;
  std::wstring m_sDlinaHov;
  bool m_bUglHov = false;  // staggered intermittent seam
  std::wstring m_sHagElemHov;
};
