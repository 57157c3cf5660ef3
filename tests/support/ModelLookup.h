#pragma once
// Finding the objects of a 3D model that tests work on.
#include <vector>

#include "vtapi/VtModel3D.h"

namespace seamline::test {

// The objects of a collection.
std::vector<vtapi::IModelObjectPtr> ModelItems(const vtapi::IModelObjectCollectionPtr& collection);
// The face of the part through the point whose outer normal is the normal.
vtapi::IModelObjectPtr FaceThrough(const vtapi::IModelObjectPtr& part, const MbCartPoint3D& point,
                                   const MbVector3D& normal);

}  // namespace seamline::test
