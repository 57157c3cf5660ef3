#pragma once
// The lap joint of the 3D benchmarks: a strip 200 x 30 x 2 lying on the back half of a sheet
// 200 x 60 x 2, and the flat faces the joints are made on.
#include "hlp22/VeltraApplModel.h"
#include "veltra/Host.h"

struct BenchLapJoint {
  vtapi::IModelObjectPtr sheet, strip;
};

inline BenchLapJoint AddBenchLapJoint(veltra::Host& host, const vtapi::IVeltraDocumentPtr& document) {
  return {host.AddPlate(document, L"Лист", MbPlacement3D(), 200, 60, 2),
          host.AddPlate(document, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2)};
}

// The plane face of the plate's body that lies at that height; null when there is none.
inline vtapi::IModelObjectPtr BenchFaceAtHeight(const vtapi::IModelObjectPtr& plate, double z) {
  vtapi::IModelObjectPtr found;
  for (const auto& face : VeltraAppl::GetEntityCollection(VeltraAppl::GetBodyObj(plate), vtapi::vt3d_face, false))
    if (const auto geometry = VeltraAppl::getFaceFromPlane(face)) {
      MbCartPoint3D min, max;
      geometry->GetBox(min, max);
      if (min.z > z - 0.1 && max.z < z + 0.1) found = face;
    }
  return found;
}
