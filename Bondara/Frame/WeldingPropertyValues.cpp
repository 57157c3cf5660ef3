/*
 * Holds the conversions both property pages share. A designation travels as a pair of strings:
 * designationValues packs a block after the dialog, and applyDesignation unpacks it when the
 * change is applied. The rest maps mass methods to switcher images, prepares a parameter and
 * reports unreadable data.
 */
#include "Frame/WeldingPropertyValues.h"

#include "Frame/LibraryHelpers.h"
#include "hlp22/ByteText.h"
#include "molvane/WeldingMassParam.h"
#include "res/ResourceIds.h"
#include "res/ResourceTable.h"

namespace welding_pages {

std::vector<vtapi::PropertyValue> designationValues(const WeldingModuleTransParam& block) {
  vtapi::PropertyValue xml, bytes;
  xml.SetString(block.Get3DParams());
  // The binary part is turned into text because a property value carries strings; applyDesignation
  // reverses this.
  bytes.SetString(sa::ByteVectorToWstring(block.GetParams2D()));
  return {xml, bytes};
}

// Replaces the whole block, so nothing of its former content survives. With a list that is not a
// pair it returns false and leaves the block untouched.
bool applyDesignation(const vtapi::IPropertyParamPtr& param, WeldingModuleTransParam& block) {
  const std::vector<vtapi::PropertyValue> values = param->GetValueList();
  if (values.size() != 2) return false;
  block = WeldingModuleTransParam();
  block.Set3DParams(param->GetValue().GetString());
  block.SetParams2D(sa::WstringToByteVector(values[1].GetString()));
  return true;
}

int32_t massMethodValue(MassCalculationMethod method) {
  if (method == mcm_ByDensityAndCrossSectionalArea) return IDB_MASS_METHOD_SWITCHER;
  if (method == mcm_ByWeightPerMeterOfSeam) return IDB_MASS_METHOD_SWITCHER_STATE2;
  // Any other method matches neither image.
  return 0;
}

MassCalculationMethod massMethodOf(int64_t value) {
  if (value == IDB_MASS_METHOD_SWITCHER) return mcm_ByDensityAndCrossSectionalArea;
  if (value == IDB_MASS_METHOD_SWITCHER_STATE2) return mcm_ByWeightPerMeterOfSeam;
  return mcm_Unknown;
}

void describe(const vtapi::IPropertyParamPtr& param, int32_t id) {
  param->SetPropertyId(id);
  param->SetResourceModule(ModuleInstance().Handle());
  param->SetReadOnly(false);
}

// Reads the entry for weight per metre whatever method is active; a missing or null entry counts
// as 0.
double massPerMeter(const WeldingMassParam& mass) {
  const auto found = mass.m_massCalcParams.find(mcm_ByWeightPerMeterOfSeam);
  return found != mass.m_massCalcParams.end() && found->second ? found->second->m_value : 0;
}

void reportUnreadable() {
  VeltraAppl::showBalloon(LoadString(IDS_WELDING_DATA_UNREADABLE), vtapi::vtMessageWarning, vtapi::vtButtonSetOk, false);
}

}  // namespace welding_pages
