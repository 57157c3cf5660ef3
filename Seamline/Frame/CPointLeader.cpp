/*
 * Tests whether a position falls inside a leader point's pick square and records the selection.
 */
#include "CPointLeader.h"

#include <cmath>

namespace {

constexpr double kPickHalfSide = 1.5;

}  // namespace

bool CPointLeader::IsSelPoint(double XP, double YP) const {
  // At scale 2 the reach is 1.5 / 2 = 0.75; a position exactly on the edge misses.
  const double reach = kPickHalfSide / scale_;
  return std::fabs(X_ - XP) < reach && std::fabs(Y_ - YP) < reach;
}

bool CPointLeader::SelectPoint(double XP, double YP, int iSetSel) {
  bUpdatePoints_ = iSetSel != 2 && bDraw_;
  switch (iSetSel) {
    case 0: bSel_ = false; return false;
    case 1: bSel_ = IsSelPoint(XP, YP); return bSel_;
    default: return IsSelPoint(XP, YP);
  }
}
