#pragma once
// The placement of a seam's section on the seam: the point it is positioned by, mirroring,
// rotation in degrees and offsets along the section's axes.
#include "molvane/WeldingEnums.h"

struct OrientationParam {
  SpecificPointType m_positioningPoint = sp_Unknown;
  bool m_mirrorSection = false;
  double m_rotateAngle = 0;
  double m_offsetX = 0;
  double m_offsetY = 0;

  bool operator==(const OrientationParam&) const = default;
};
