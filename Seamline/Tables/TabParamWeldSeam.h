#pragma once
// The options of the conventional seam-image command: the whole of "WeldSeam.cfg", a raw record
// of 120 bytes in natural alignment. The fields marked kept serve no behaviour of the command;
// they are read and written unchanged.
#include <cstddef>
#include <cstdint>

// The image kinds; only the contact weld, the electric rivet and the point have an image.
enum slTypeUOSeam : int32_t {
  slTypeUOSeamST = 0,
  slTypeUOSeamUG = 1,
  slTypeUOSeamKONT = 2,
  slTypeUOSeamZAKL = 3,
  slTypeUOSeamPOINT = 4,
  slTypeUOSeamKATET = 5,
};

struct TabParamWeldSeam {
  int32_t lIndexArrow;  // kept
  int32_t iTypeSeam;    // slTypeUOSeam
  bool bAutoCreate;     // host tool button 3
  bool bOsKontHov;      // axis lines of the contact weld and the electric rivet
  bool bRazrMacro;      // kept
  bool bMacroVeltra;    // kept
  bool bTextLeader;     // kept
  bool bSaveList;       // keep the picked objects (every restart clears it)
  bool bRightLeft;      // side: left (false) or right
  bool bMontag;
  bool bNoVidim;
  bool bPreriv;
  bool bNoLineHov;
  bool bZalitPoint;  // the contact weld's circle filled
  bool bPrOtv;       // the electric rivet's diagonal across the hole
  bool bNoOtv;       // the electric rivet without a hole
  int32_t iTypeKatet;
  bool bNoRavnost;
  bool bNoLineKatet;
  bool bUkazPoint;  // placed by a point
  bool bUkazObj;    // placed along picked objects
  bool bNapravl;    // kept
  bool bMassiv;     // kept
  bool bMassivOs;   // kept
  bool bMassivRass;  // kept
  double dHx;        // kept
  bool bFixHx;       // kept
  int32_t iNx;       // kept
  bool bFixNx;       // kept
  double dHy;        // kept
  bool bFixHy;       // kept
  int32_t iNy;       // kept
  bool bFixNy;       // kept
  double dAngle;     // kept
  bool bFixA;        // kept
  double dLen;       // kept
  bool bFixLen;      // kept
  bool bFixXY;       // kept
};
static_assert(sizeof(TabParamWeldSeam) == 120);
static_assert(offsetof(TabParamWeldSeam, iTypeKatet) == 24);
static_assert(offsetof(TabParamWeldSeam, dHx) == 40);
static_assert(offsetof(TabParamWeldSeam, iNx) == 52);
static_assert(offsetof(TabParamWeldSeam, dHy) == 64);
static_assert(offsetof(TabParamWeldSeam, iNy) == 76);
static_assert(offsetof(TabParamWeldSeam, dAngle) == 88);
static_assert(offsetof(TabParamWeldSeam, dLen) == 104);
static_assert(offsetof(TabParamWeldSeam, bFixXY) == 113);
