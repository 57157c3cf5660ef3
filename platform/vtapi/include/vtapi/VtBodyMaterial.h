#pragma once
// The material of a body of a 3D model (offered by bodies): its density, the material's name
// and its description; the part's mass properties take a body's own density when it has one.
#include <string>

#include "vtapi/VtObject.h"

namespace vtapi {

class IBodyMaterial : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7171);
  // kg/mm³; 0 while the body takes its part's density.
  virtual double GetDensity() = 0;
  virtual std::wstring GetMaterialName() = 0;
  // The material's location in the reference data (an XML text), and the library that set it.
  virtual std::wstring GetMaterialLocation() = 0;
  virtual std::wstring GetMaterialLibrary() = 0;
  // False for a density that is not above 0.
  virtual bool SetMaterial(double density, const std::wstring& name, const std::wstring& location,
                           const std::wstring& library) = 0;
  // kg: the body as it is shown, by its own density or, without one, its part's.
  virtual double GetMass() = 0;
};
VTAPI_SMART_PTR(IBodyMaterial);

}  // namespace vtapi
