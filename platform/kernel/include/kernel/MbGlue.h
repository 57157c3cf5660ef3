#pragma once
// Glue layers: the area two faces share where they lie on each other, and the layer of a
// thickness laid over such areas.
#include <memory>
#include <vector>

#include "kernel/MbCartPoint3D.h"
#include "kernel/MbFace.h"
#include "kernel/MbSolid.h"

// The area the two faces share when both are plane, lie in one plane within eps and face each
// other (their outer normals opposite): a sheet whose faces are the common pieces. Empty when
// they do not touch so or share no area.
MbSolid FacesContactArea(const MbFace& face1, const MbFace& face2, double eps);
// The part of the face that lies inside the plane closed polygon (the polygon's plane must be
// the face's within eps), as a sheet; empty when nothing of it does.
MbSolid FaceAreaInsidePolygon(const MbFace& face, const std::vector<MbCartPoint3D>& polygon, double eps);
// The plane faces of the sheets pushed by the thickness along their own outer normals, one
// layer body per face, as one solid; empty without faces or thickness.
MbSolid LayerOverFaces(const std::vector<std::shared_ptr<const MbFace>>& faces, double thickness);
