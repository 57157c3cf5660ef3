#pragma once
// Kinds of kernel objects and of their attributes.
#include <cstdint>

enum MbeSpaceType : int32_t {
  st_Curve3D = 201,
  tt_CurveEdge = 202,
  st_Surface = 301,
  tt_Face = 401,
};

enum MbeAttributeType : int32_t {
  at_Color = 101,
  at_Visible = 108,
};

enum MbeStepType : int32_t {
  ist_SpaceStep = 1,  // step by the sag: the chord stays within that distance of the shape
};
