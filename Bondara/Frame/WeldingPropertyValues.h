#pragma once
// What both welding property pages share: the two-value form of a designation block inside a
// property, the mass-method values, and the description every property starts with.
#include <cstdint>
#include <string>
#include <vector>

#include "molvane/WeldingEnums.h"
#include "molvane/WeldingMassParam.h"
#include "molvane/WeldingModuleTransParam.h"
#include "vtapi/VtAPI.h"

namespace welding_pages {

// The block as a property's value list: its 3D XML and its 2D bytes as text.
std::vector<vtapi::PropertyValue> designationValues(const WeldingModuleTransParam& block);
// The block cleared and refilled from a property holding the two-value form (its value the 3D
// XML); false, and the block untouched, for any other number of values.
bool applyDesignation(const vtapi::IPropertyParamPtr& param, WeldingModuleTransParam& block);
// The shown value of a mass method (a string id) and the method of a value.
int32_t massMethodValue(MassCalculationMethod method);
MassCalculationMethod massMethodOf(int64_t value);
// The id, the library's resource module and an editable property.
void describe(const vtapi::IPropertyParamPtr& param, int32_t id);
// The mass per metre of seam of the mass parameters (0 without them).
double massPerMeter(const WeldingMassParam& mass);
// A balloon saying the welding object's stored data cannot be read.
void reportUnreadable();

// A property value of each kind.
inline vtapi::PropertyValue propertyValue(bool value) {
  vtapi::PropertyValue out;
  out.SetBool(value);
  return out;
}
inline vtapi::PropertyValue propertyValue(double value) {
  vtapi::PropertyValue out;
  out.SetDouble(value);
  return out;
}
inline vtapi::PropertyValue propertyValue(const std::wstring& value) {
  vtapi::PropertyValue out;
  out.SetString(value);
  return out;
}
inline vtapi::PropertyValue propertyValue(int64_t value) {
  vtapi::PropertyValue out;
  out.SetInt(value);
  return out;
}

}  // namespace welding_pages
