#pragma once
// The reference-data integrator of the 3D library: the user chooses a material of the host's
// material reference at a catalog location, and the integrator answers its description.
#include <memory>
#include <string>
#include <vector>

class TessaraIntegrator {
 public:
  // The chosen materials' descriptions (a list of property lists: "Name", "Location" the asked
  // location, and each asked property; the density as 1000 times the host's g/cm3); an empty
  // list when the user cancels. A glue of the catalogue's gluing group chosen by its name
  // answers its own density (kg/m3), layer thickness (m) and fill coefficient.
  std::vector<std::wstring> SelectMaterial(const std::wstring& location, const std::vector<std::wstring>& properties);
};

// The one integrator of the library.
TessaraIntegrator* getTessaraIntegrator();
