#pragma once
// Where shapes meet: the lines two faces share or cut each other in, and distances between
// bodies and curves.
#include <memory>
#include <vector>

#include "kernel/MbCurve3D.h"
#include "kernel/MbFace.h"
#include "kernel/MbSolid.h"

// The curves where the two faces meet (cut each other or touch along a line), in the
// modeller's order; empty when they do not meet.
std::vector<std::shared_ptr<const MbCurve3D>> FacesIntersection(const MbFace& face1, const MbFace& face2);
// The face grown by the length beyond each of its boundaries, on its own surface; the face
// itself for a length of 0 or one that cannot be grown.
std::shared_ptr<const MbFace> ExtendedFace(const std::shared_ptr<const MbFace>& face, double length);
// The face grown by the length beyond the one boundary the curve (a boundary edge) runs
// along; ExtendedFace without a curve.
std::shared_ptr<const MbFace> ExtendedFace(const std::shared_ptr<const MbFace>& face, double length,
                                           const MbCurve3D* beyond);
// The least distance between two bodies (0 when they touch or overlap); Math::maxLength for an
// empty body.
double SolidsDistance(const MbSolid& solid1, const MbSolid& solid2);
// The least distance between the faces and the body.
double FacesSolidDistance(const std::vector<std::shared_ptr<const MbFace>>& faces, const MbSolid& solid);
// The points where the curve comes within the accuracy of the faces.
size_t CurveFacesContacts(const MbCurve3D& curve, const std::vector<std::shared_ptr<const MbFace>>& faces,
                          double accuracy);
