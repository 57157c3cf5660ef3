/*
 * Feeds the property panel for one seam, with the seam's own model inside m_maker as the state
 * behind every value. init reads the model, GetProperty sets up the controls and UpdateProperty
 * copies values out of the model. ApplyProperty accepts three changes, the designation and the two
 * drawing flags, and rebuilds the seam after each. Material and mass data are displayed but
 * locked. A new designation starts in OnChoiceProperty, which runs the dialog and passes its
 * result through the parameter to ApplyProperty.
 */
#include "Frame/WeldingLibProperties.h"

#include <iterator>

#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "Frame/WeldingPropertyValues.h"
#include "WeldData/Controller.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "res/ResourceIds.h"

namespace {

// Index order of the page, nine entries. An id added here without a case in GetProperty would
// still be reported as a property, since the result there depends on the id alone, but it would
// get no control type.
constexpr int32_t kSeamPage[] = {
    ID_WELDING_PARAMS_GROUP_PROPERTY, ID_EDIT_WELD_SYMBOLS, ID_CREATE_OBJ2D_PROPERTY,
    ID_MATERIAL_PROPERTY,             ID_DRAW_SEAM_PROPERTY, ID_MASS_METHOD_PROPERTY,
    ID_DENSITY_PROPERTY,              ID_CROSS_SECTIONAL_AREA_PROPERTY, ID_MASS_PER_METER_OF_SEAM_PROPERTY,
};

constexpr double kLeast = 0.001, kMost = 50000000;

}  // namespace

void WeldingLibProperties::init() {
  const vtapi::IModelObjectPtr seam = editedObject();
  // Leaves m_readable false without a balloon: there is no seam to complain about.
  if (!seam) return;
  m_readable = waf::getEditor(seam, m_maker);
  if (!m_readable) welding_pages::reportUnreadable();
}

int32_t WeldingLibProperties::GetPropertyID(int index) const {
  if (!editedObject() || !m_readable || index < 0 || index >= static_cast<int>(std::size(kSeamPage))) return 0;
  return kSeamPage[index];
}

std::wstring WeldingLibProperties::GetGroupName() { return LoadString(IDS_PROP_GROUP_WELDING); }

bool WeldingLibProperties::GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) {
  const int32_t id = GetPropertyID(index);
  // Resets the read-only flag, so it has to precede the cases that set it.
  welding_pages::describe(param, id);
  switch (id) {
    case ID_WELDING_PARAMS_GROUP_PROPERTY: param->SetControlType(vtapi::vtOPControlGroup); break;
    case ID_EDIT_WELD_SYMBOLS:
    case ID_MATERIAL_PROPERTY:
      param->SetControlType(vtapi::vtOPControlExternalStringEdit);
      param->SetReadOnly(true);
      break;
    case ID_CREATE_OBJ2D_PROPERTY:
    case ID_DRAW_SEAM_PROPERTY: param->SetControlType(vtapi::vtOPControlListCheck); break;
    case ID_MASS_METHOD_PROPERTY:
      param->SetControlType(vtapi::vtOPControlFontImageList);
      param->SetAuxiliaryText(L"Welding_CALCULATION_METHOD");
      param->SetValue(welding_pages::propertyValue(int64_t{IDB_MASS_METHOD_SWITCHER}));
      param->SetEnabled(false);
      break;
    case ID_DENSITY_PROPERTY:
    case ID_CROSS_SECTIONAL_AREA_PROPERTY:
    case ID_MASS_PER_METER_OF_SEAM_PROPERTY:
      param->SetControlType(vtapi::vtOPControlEditDouble);
      param->SetMinMax(kLeast, kMost);
      break;
    default: break;
  }
  // GetPropertyID gives 0 past the list or without a readable seam, and that 0 becomes false here.
  return id != 0;
}

bool WeldingLibProperties::UpdateProperty(const vtapi::IPropertyParamPtr& param) {
  const WeldingModelPtr& model = m_maker.getPrimaryModel();
  // Without a model there is nothing to show; the parameter stays as it is and the call still
  // counts as handled.
  if (!model) return true;
  switch (param->GetPropertyId()) {
    case ID_EDIT_WELD_SYMBOLS:
      param->SetAuxiliaryText(L"");
      // The designation text sits under the shelf of the leader line for a side seam and on it
      // otherwise, so the side has to be asked first.
      param->SetValue(welding_pages::propertyValue(model->getText(model->getSideSeam() ? ltt_TextUnderShelf : ltt_TextOnShelf)));
      break;
    case ID_CREATE_OBJ2D_PROPERTY: param->SetValue(welding_pages::propertyValue(model->getCreateObj2D())); break;
    case ID_DRAW_SEAM_PROPERTY: param->SetValue(welding_pages::propertyValue(model->getDrawSeam())); break;
    case ID_MATERIAL_PROPERTY:
      param->SetEnabled(false);
      param->SetValue(welding_pages::propertyValue(m_maker.getMaterialName()));
      break;
    case ID_MASS_METHOD_PROPERTY:
      param->SetValue(welding_pages::propertyValue(int64_t{welding_pages::massMethodValue(model->massParam().m_calcMethod)}));
      break;
    case ID_DENSITY_PROPERTY:
      param->SetEnabled(false);
      // Divides the stored density by the factor of the panel's unit, as on the composite page;
      // nothing converts back, because the field is disabled.
      param->SetValue(welding_pages::propertyValue(m_maker.getDensityValue() / welded_joint::kDensityOfShownUnit));
      break;
    case ID_CROSS_SECTIONAL_AREA_PROPERTY: {
      // Preset to 0 so that a defined number is shown even if the model has no area to give.
      double area = 0;
      model->getCrossSectionalArea(area);
      param->SetEnabled(false);
      param->SetValue(welding_pages::propertyValue(area));
      break;
    }
    case ID_MASS_PER_METER_OF_SEAM_PROPERTY:
      param->SetEnabled(false);
      param->SetValue(welding_pages::propertyValue(welding_pages::massPerMeter(model->massParam())));
      break;
    default: break;
  }
  return true;
}

// The single-seam counterpart of the composite page's rebuild: the controller needs the edited
// object itself as well as the changed model.
void WeldingLibProperties::rebuild() { Controller::editSingleObject(vtapi::IModelObjectPtr(editedObject()), m_maker); }

// Returns 1 whether or not something was applied. Ids without a case, among them material, density
// and mass per metre, fall through to the default and change nothing.
int32_t WeldingLibProperties::ApplyProperty(const vtapi::IPropertyParamPtr& param) {
  const WeldingModelPtr& model = m_maker.getPrimaryModel();
  if (!m_readable || !model) return 1;
  switch (param->GetPropertyId()) {
    case ID_EDIT_WELD_SYMBOLS: {
      WeldingModuleTransParam block;
      // Two list entries mark a result of OnChoiceProperty; with any other count the seam is left
      // alone and no temporary object is made.
      if (param->GetValueList().size() != 2) break;
      createTmpObj();
      // The block is only a carrier here: it is unpacked from the parameter and then read into
      // m_maker, which must happen before the rebuild uses the model.
      welding_pages::applyDesignation(param, block);
      m_maker.fillDesignationBySeamlineParams(block);
      rebuild();
      break;
    }
    case ID_CREATE_OBJ2D_PROPERTY:
      createTmpObj();
      model->setCreateObj2D(param->GetValue().GetBool());
      rebuild();
      break;
    case ID_DRAW_SEAM_PROPERTY:
      createTmpObj();
      model->setDrawSeam(param->GetValue().GetBool());
      rebuild();
      break;
    default: break;
  }
  return 1;
}

bool WeldingLibProperties::OnChoiceProperty(const vtapi::IPropertyParamPtr& param) {
  if (!m_readable || param->GetPropertyId() != ID_EDIT_WELD_SYMBOLS) return false;
  // The block for the dialog is put together from m_maker in steps: the seam's parameters, then
  // the description parameters, then the designation filled in by the drawing library. Only after
  // that can the edit command open on the seam's present designation.
  WeldingModuleTransParam block;
  m_maker.fillSeamlineParams(block);
  m_maker.createDescriptionParams(block);
  SeamlineModule& seamline = Singleton<SeamlineModule>::Instance();
  seamline.FillDesignationParam(CreateWeldSymbols, &block);
  // A cancelled or failed command ends here, before the parameter receives anything, so
  // ApplyProperty has no new designation to work with.
  if (!seamline.RunCommand(EditWeldSymbols, &block)) return false;
  // The list carries both parts of the block, and the value repeats the XML because
  // applyDesignation reads it from there.
  param->SetValueList(welding_pages::designationValues(block));
  param->SetValue(welding_pages::propertyValue(block.Get3DParams()));
  return true;
}
