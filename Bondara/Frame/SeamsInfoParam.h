#pragma once
// Options of the seam report kept in the document configuration.
#include <cstdint>
#include <pugixml.hpp>

#include "Frame/GlobalDefines.h"

struct SeamsInfoParam {
  int64_t m_precisionIndex = 6;
  MassUnits m_massUnits = mu_KG;
  LengthUnits m_lengthUnits = lu_MM;

  // Appends the child "SeamsInfo" with the three options.
  void writeToStream(pugi::xml_node& parent) const;
  // Reads the options from the child "SeamsInfo"; what is absent reads as 0.
  void readFromStream(pugi::xml_node& parent);
};
