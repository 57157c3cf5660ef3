#pragma once
// One pickable point of a leader under edit: the origin, a point of a branch or the middle of
// a branch segment, with its pick square of 3 / scale view units.
#include <cstdint>

class CPointLeader {
 public:
  CPointLeader() = default;
  CPointLeader(int32_t iIdBranch, int32_t iIdPoint, int iTypeHot, double X, double Y, double scale, double scaleScrn)
      : scale_(scale > 0 ? scale : 1), iIdBranch_(iIdBranch), iIdPoint_(iIdPoint), X_(X), Y_(Y),
        iTypeHot_(iTypeHot), scaleScrn_(scaleScrn) {}

  // Kinds of points.
  static constexpr int kMiddle = 0;     // the middle of a segment
  static constexpr int kBranchEnd = 1;  // the last point of a branch
  static constexpr int kPoint = 2;      // any other point of a branch
  static constexpr int kOrigin = 3;     // the leader's origin

  bool IsSelPoint(double XP, double YP) const;
  // iSetSel 0 deselects (false), 1 tests and keeps the result, 2 only tests.
  bool SelectPoint(double XP, double YP, int iSetSel);

  double scale_ = 1;
  int32_t iIdBranch_ = 0;
  int32_t iIdPoint_ = 0;
  double X_ = 0, Y_ = 0;
  double x_ = 0, y_ = 0;
  int iTypeHot_ = kPoint;
  bool bSel_ = false;
  bool bDraw_ = false;
  double scaleScrn_ = 1;
  bool bUpdatePoints_ = false;
};
