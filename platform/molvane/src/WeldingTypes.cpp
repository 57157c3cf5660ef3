/*
 * Defines the constant wide string "Location" in namespace w3d.
 */
#include "molvane/WeldingTypes.h"

namespace w3d {

const std::wstring locationName = L"Location";

}  // namespace w3d
