/*
 * Fills the property page of a glued joint and carries the user's changes back to the object that
 * stores them. init picks the object whose model is loaded into m_maker, and m_isCompObj and
 * m_withoutSingle then decide in isReadOnly which fields can be edited. GetProperty describes a
 * field by its index, UpdateProperty puts the current value in it, and ApplyProperty changes the
 * model and calls writeBack, which saves the model and marks the object modified. A material goes
 * through OnChoiceProperty first, which changes only the loaded model. Thickness and density
 * change units in both directions.
 */
#include "Glue/GluingLibProperties.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "Frame/LibraryHelpers.h"
#include "Glue/GluingIds.h"
#include "WeldData/UnitExchange.h"
#include "res/ResourceTable.h"
#include "WeldData/WeldingVisualEditor.h"
#include "hlp22/TessaraIntegrator.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"

namespace {

// The position in this table is the index GetPropertyID takes, so reordering it reorders the page.
// An id added here also needs its cases in the switches below; without one in isReadOnly it is
// read-only.
constexpr int32_t kGluingPage[] = {
    ID_GLUING_PARAMS_GROUP_PROPERTY, ID_EDIT_GLUE_SYMBOLS,   ID_GLUED_NUMBER_PROPERTY, ID_GLUING_CREATE_OBJ2D_PROPERTY,
    ID_GLUING_DRAW_SEAM_PROPERTY,    ID_GLUE_MATERIAL_PROPERTY, ID_AREA_PROPERTY,      ID_THICKNESS_PROPERTY,
    ID_KFILLING_PROPERTY,            ID_GLUE_DENSITY_PROPERTY, ID_GLUE_MASS_PROPERTY,
};
// Upper limit of the five decimal fields; GetProperty pairs it with 0.0 as the lower one.
constexpr double kGluingPageMost = 50000000;
// The property the material choice asks the reference data for: the glue's density.
const std::wstring kGluingDensityCode = L"8efb215c-dfe4-411c-b0ce-0b5018d5f718";

// The setter is chosen by the exact type at compile time. An int matches none of the three tested
// types and would fall to SetString, which is why the joint number is widened to int64_t before
// the call.
template <typename Value>
vtapi::PropertyValue gluingValue(Value value) {
  vtapi::PropertyValue out;
  if constexpr (std::is_same_v<Value, bool>) out.SetBool(value);
  else if constexpr (std::is_same_v<Value, double>) out.SetDouble(value);
  else if constexpr (std::is_same_v<Value, int64_t>) out.SetInt(value);
  else out.SetString(value);
  return out;
}

// A number the user typed: a whole one comes as an integer.
double gluingNumber(const vtapi::PropertyValue& value) {
  return value.GetType() == vtapi::vtPropertyTypeInt ? static_cast<double>(value.GetInt()) : value.GetDouble();
}

}  // namespace

GluingLibProperties::GluingLibProperties(vtapi::IVeltraDocument3DPtr doc, bool readOnly)
    : BaseLibProperties(std::move(doc), readOnly) {}

GluingLibProperties::~GluingLibProperties() = default;

// On a composite the page moves to the first gluing object found below it, while m_isCompObj
// remembers that the composite was selected. When none is found the composite stays the edited
// object, m_withoutSingle is set and no model is read.
void GluingLibProperties::init() {
  const vtapi::IModelObjectPtr object(editedObject());
  if (!object) return;
  if (editedObject()->GetObjectType() == vtapi::vt3d_UserDesignationCompObj) {
    std::vector<vtapi::IModelObjectPtr> singles;
    VeltraAppl::FillOperationsByFeatureTree(object, vtapi::vt3d_UserDesignationObject3D, singles, false,
                                            std::numeric_limits<uint32_t>::max(), false, false);
    if (!singles.empty()) setEditedObject(vtapi::IVeltraAPIObjectPtr(singles.front()));
    m_isCompObj = true;
    m_withoutSingle = singles.empty();
  }
  if (m_withoutSingle) return;
  waf::getEditor(vtapi::IModelObjectPtr(editedObject()), m_maker);
}

std::wstring GluingLibProperties::GetGroupName() { return LoadString(IDS_PROP_GROUP_GLUING); }

// Gives 0 without an edited object or for an index outside the table: of its 11 entries, index 10
// is the mass and index 11 already gives 0. GetProperty turns that 0 into false.
int32_t GluingLibProperties::GetPropertyID(int index) const {
  if (!editedObject() || index < 0 || index >= static_cast<int>(std::size(kGluingPage))) return 0;
  return kGluingPage[index];
}

// The two groups of cases mirror each other: designation fields can be edited from the composite
// only, glue fields from the single object only. Area and mass fall to the default.
bool GluingLibProperties::isReadOnly(int32_t id) const {
  if (m_withoutSingle) return true;
  switch (id) {
    case ID_GLUING_PARAMS_GROUP_PROPERTY:
    case ID_EDIT_GLUE_SYMBOLS:
    case ID_GLUED_NUMBER_PROPERTY:
    case ID_GLUING_CREATE_OBJ2D_PROPERTY:
    case ID_GLUING_DRAW_SEAM_PROPERTY: return !m_isCompObj;
    case ID_GLUE_MATERIAL_PROPERTY:
    case ID_THICKNESS_PROPERTY:
    case ID_KFILLING_PROPERTY:
    case ID_GLUE_DENSITY_PROPERTY: return m_isCompObj;
    default: return true;
  }
}

bool GluingLibProperties::GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) {
  const int32_t id = GetPropertyID(index);
  param->SetPropertyId(id);
  param->SetResourceModule(ModuleInstance().Handle());
  switch (id) {
    case ID_GLUING_PARAMS_GROUP_PROPERTY: param->SetControlType(vtapi::vtOPControlGroup); break;
    case ID_EDIT_GLUE_SYMBOLS: param->SetControlType(vtapi::vtOPControlEdit); break;
    case ID_GLUED_NUMBER_PROPERTY: param->SetControlType(vtapi::vtOPControlEditInt); break;
    case ID_GLUING_CREATE_OBJ2D_PROPERTY:
    case ID_GLUING_DRAW_SEAM_PROPERTY: param->SetControlType(vtapi::vtOPControlListCheck); break;
    case ID_GLUE_MATERIAL_PROPERTY: param->SetControlType(vtapi::vtOPControlExternalStringEdit); break;
    case ID_AREA_PROPERTY:
    case ID_THICKNESS_PROPERTY:
    case ID_KFILLING_PROPERTY:
    case ID_GLUE_DENSITY_PROPERTY:
    case ID_GLUE_MASS_PROPERTY:
      param->SetControlType(vtapi::vtOPControlEditDouble);
      param->SetMinMax(0.0, kGluingPageMost);
      break;
    default: break;
  }
  const bool readOnly = isReadOnly(id);
  param->SetReadOnly(readOnly);
  param->SetEnabled(!readOnly);
  return id != 0;
}

// An empty result is kept apart from a value of 0, so that UpdateProperty can leave the field
// alone when there is no such variable.
std::optional<double> GluingLibProperties::variableValue(const std::wstring& note) const {
  const auto variable = VeltraAppl::FindFeatureVarByParameterNote(vtapi::IModelObjectPtr(editedObject()), note, true);
  if (!variable) return std::nullopt;
  return variable->value;
}

// Returns true even when nothing was filled in. The getters of m_maker leave number at 0 when
// there is no model, so thickness, filling and density then show 0.
bool GluingLibProperties::UpdateProperty(const vtapi::IPropertyParamPtr& param) {
  if (!editedObject()) return true;
  param->SetResourceModule(ModuleInstance().Handle());
  const GluingModelPtr& model = m_maker.getPrimaryModel();
  double number = 0;
  switch (param->GetPropertyId()) {
    case ID_EDIT_GLUE_SYMBOLS: param->SetValue(gluingValue(m_maker.getTextLeader())); break;
    case ID_GLUED_NUMBER_PROPERTY:
      // getNumLeader gives -1 for a text without a number, and the field shows that as 0.
      // ApplyProperty does the reverse: 0 or less is stored as an empty text.
      param->SetValue(gluingValue(int64_t{std::max(m_maker.getNumLeader(), 0)}));
      break;
    case ID_GLUING_CREATE_OBJ2D_PROPERTY: param->SetValue(gluingValue(m_maker.getCreateObj2D())); break;
    case ID_GLUING_DRAW_SEAM_PROPERTY: param->SetValue(gluingValue(m_maker.getDrawGlue())); break;
    case ID_GLUE_MATERIAL_PROPERTY: {
      std::wstring name;
      m_maker.getMaterialName(name);
      param->SetValue(gluingValue(name));
      break;
    }
    case ID_AREA_PROPERTY:
    case ID_GLUE_MASS_PROPERTY: {
      // The model supplies only the variable's name here; the figure itself comes from the
      // object's variable.
      if (!model) break;
      const bool area = param->GetPropertyId() == ID_AREA_PROPERTY;
      if (const auto value = variableValue(area ? model->getGlueAreaVarName() : model->getGlueMassVarName()))
        param->SetValue(gluingValue(*value));
      break;
    }
    case ID_THICKNESS_PROPERTY:
      m_maker.getThickness(number);
      param->SetValue(gluingValue(w3d::UnitExchange::toDisplay(number, w3d::UnitType::mm)));
      break;
    case ID_KFILLING_PROPERTY:
      m_maker.getKFilling(number);
      param->SetValue(gluingValue(number));
      break;
    case ID_GLUE_DENSITY_PROPERTY:
      m_maker.getDensity(number);
      param->SetValue(gluingValue(w3d::UnitExchange::toDisplay(number, w3d::UnitType::g_per_mm3)));
      break;
    default: break;
  }
  return true;
}

// The whole model is written whichever field changed, so the caller must finish its change to
// m_maker first. The object is marked modified last, because the rebuild works from the parameters
// just written.
void GluingLibProperties::writeBack() {
  const vtapi::IModelObjectPtr object(editedObject());
  CompTrObject wrapper;
  VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(object), wrapper);
  if (m_maker.getPrimaryModel()) writeModel(wrapper, *m_maker.getPrimaryModel());
  // The host rebuilds the object from its changed parameters.
  VeltraAppl::SetUDOParamsModified(object);
}

int32_t GluingLibProperties::ApplyProperty(const vtapi::IPropertyParamPtr& param) {
  // A composite without its single object holds no joint to write.
  if (m_withoutSingle || !editedObject()) return 1;
  const int32_t id = param->GetPropertyId();
  const vtapi::PropertyValue value = param->GetValue();
  const auto prepared = [this] { createTmpObj(); };
  switch (id) {
    case ID_EDIT_GLUE_SYMBOLS:
      prepared();
      m_maker.setTextLeader(value.GetString());
      break;
    case ID_GLUED_NUMBER_PROPERTY: {
      const int64_t number = value.GetInt();
      // The space after the sign matters: getNumLeader reads the digits after the last space, so 5
      // is stored as "№ 5" and read back as 5.
      m_maker.setNumLeader(number > 0 ? L"№ " + std::to_wstring(number) : std::wstring());
      break;
    }
    case ID_GLUING_CREATE_OBJ2D_PROPERTY:
      prepared();
      m_maker.setCreateObj2D(value.GetBool());
      break;
    case ID_GLUING_DRAW_SEAM_PROPERTY:
      prepared();
      m_maker.setDrawGlue(value.GetBool());
      break;
    // OnChoiceProperty has already put the chosen material in m_maker. The param's text is not
    // used, and only the write below is left to do.
    case ID_GLUE_MATERIAL_PROPERTY: prepared(); break;
    case ID_THICKNESS_PROPERTY:
      prepared();
      m_maker.setThickness(w3d::UnitExchange::fromDisplay(gluingNumber(value), w3d::UnitType::mm));
      break;
    case ID_KFILLING_PROPERTY:
      prepared();
      m_maker.setKFilling(gluingNumber(value));
      break;
    case ID_GLUE_DENSITY_PROPERTY:
      prepared();
      m_maker.setDensity(w3d::UnitExchange::fromDisplay(gluingNumber(value), w3d::UnitType::g_per_mm3));
      break;
    default: return 1;
  }
  writeBack();
  return 1;
}

bool GluingLibProperties::OnChoiceProperty(const vtapi::IPropertyParamPtr& param) {
  if (!editedObject() || m_withoutSingle) return false;
  param->SetResourceModule(ModuleInstance().Handle());
  if (param->GetPropertyId() != ID_GLUE_MATERIAL_PROPERTY) return false;
  std::wstring location;
  m_maker.getMaterialLocation(location);
  // A model that names no material location starts the selection at the general gluing location.
  if (location.empty()) location = w3d::gluingLocation;
  const std::vector<std::wstring> chosen = getTessaraIntegrator()->SelectMaterial(location, {kGluingDensityCode});
  if (chosen.empty()) return false;
  // Only the loaded model changes here; the object receives the material when ApplyProperty runs
  // for this field.
  m_maker.setMaterialXml(chosen.front());
  return true;
}
