/*
 * Feeds the host's property panel for a joint of several seams. init loads the joint into
 * m_dataMng, which every later method reads or edits, and m_readable gates the property list, the
 * edits and the dialogs. GetProperty sets up the controls, UpdateProperty fills in current values
 * and enabled states, and ApplyProperty writes a new value to m_dataMng and then rebuilds the
 * joint. Values picked in a dialog take a detour: OnChoiceProperty puts the result into the
 * parameter, or for a material straight into m_dataMng, and ApplyProperty completes the edit.
 */
#include "Frame/WeldingCompObjProperties.h"

#include <fmt/format.h>

#include <iterator>

#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "Frame/WeldingPropertyValues.h"
#include "WeldData/Controller.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "hlp22/Scopes.h"
#include "hlp22/TessaraIntegrator.h"
#include "hlp22/VeltraApplProcess.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "molvane/WeldingTypes.h"
#include "res/ResourceIds.h"

namespace {

// Position in this list is the index the panel asks for, so reordering entries reorders the page.
// A new id also needs a case in GetProperty, whose default answers false.
constexpr int32_t kJointPage[] = {
    ID_WELDING_PARAMS_GROUP_PROPERTY,   ID_EDIT_WELD_SYMBOLS, ID_CREATE_OBJ2D_PROPERTY, ID_DRAW_SEAM_PROPERTY,
    ID_MATERIAL_PROPERTY,               ID_MASS_METHOD_PROPERTY, ID_DENSITY_PROPERTY, ID_CROSS_SECTIONAL_AREA_PROPERTY,
    ID_MASS_PER_METER_OF_SEAM_PROPERTY, ID_SEAM_CURVE_STYLES, ID_MASS_PROPERTY, ID_REORDER_SEAM,
};

// Limits apply to the number as shown in the panel, before ApplyProperty converts a density to the
// stored unit. Zero and negative input fall outside them.
constexpr double kLeastValue = 0.001, kMostValue = 50000000;
const wchar_t kDensityProperty[] = L"8efb215c-dfe4-411c-b0ce-0b5018d5f718";

}  // namespace

WeldingCompObjProperties::WeldingCompObjProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly)
    : BaseLibProperties(std::move(document), readOnly) {
  // Taken before the fragment is created, since creating a document can change which one is
  // active.
  SetActiveDocumentHelper keepActive;
  // The steps depend on each other: the name is needed to create the fragment, and the fragment is
  // the document the curve styles are read from. The name is kept because the destructor needs it
  // to remove the file.
  m_tempFileName = VeltraAppl::vtUniqueFileName(L".vfg");
  m_tempDoc2D = VeltraAppl::CreateVeltraDocument(m_tempFileName, vtapi::vtDocumentFragment, true, true);
  m_dataMng.fillCurveStyles(vtapi::IVeltraDocumentPtr(m_tempDoc2D));
}

// Runs in reverse of the constructor: the fragment is closed without saving and its last reference
// here dropped before the file is removed, because an open document could still hold the file.
WeldingCompObjProperties::~WeldingCompObjProperties() {
  if (vtapi::IVeltraDocumentPtr fragment = m_tempDoc2D) fragment->Close(vtapi::vtDoNotSaveChanges);
  m_tempDoc2D = nullptr;
  VeltraAppl::vtRemoveUniqueFile(m_tempFileName);
}

void WeldingCompObjProperties::init() {
  const vtapi::IModelObjectPtr composite = editedObject();
  // With no edited object m_readable stays false, so the page is empty and no balloon appears; the
  // balloon is for a joint that exists but fails to load.
  if (!composite) return;
  m_readable = m_dataMng.init(document(), composite);
  if (!m_readable) welding_pages::reportUnreadable();
}

// Gives 0 for anything outside the list. With 12 entries, index 11 yields ID_REORDER_SEAM and
// index 12 yields 0, which GetProperty then turns into false.
int32_t WeldingCompObjProperties::GetPropertyID(int index) const {
  if (!editedObject() || !m_readable || index < 0 || index >= static_cast<int>(std::size(kJointPage))) return 0;
  return kJointPage[index];
}

std::wstring WeldingCompObjProperties::GetGroupName() { return LoadString(IDS_PROP_GROUP_WELDING); }

bool WeldingCompObjProperties::GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) {
  const int32_t id = GetPropertyID(index);
  // Must come before the switch: describe clears the read-only flag, so calling it later would
  // undo the SetReadOnly(true) of the cases below.
  welding_pages::describe(param, id);
  switch (id) {
    case ID_WELDING_PARAMS_GROUP_PROPERTY: param->SetControlType(vtapi::vtOPControlGroup); break;
    case ID_EDIT_WELD_SYMBOLS:
      param->SetControlType(vtapi::vtOPControlExternalText);
      param->SetReadOnly(true);
      break;
    case ID_CREATE_OBJ2D_PROPERTY:
    case ID_DRAW_SEAM_PROPERTY: param->SetControlType(vtapi::vtOPControlListCheck); break;
    case ID_MATERIAL_PROPERTY: param->SetControlType(vtapi::vtOPControlExternalStringEdit); break;
    case ID_SEAM_CURVE_STYLES: param->SetControlType(vtapi::vtOPControlUserLineStyle); break;
    case ID_MASS_METHOD_PROPERTY:
      param->SetControlType(vtapi::vtOPControlFontImageList);
      param->SetAuxiliaryText(L"Welding_CALCULATION_METHOD");
      param->SetValue(welding_pages::propertyValue(int64_t{IDB_MASS_METHOD_SWITCHER}));
      break;
    case ID_DENSITY_PROPERTY:
    case ID_MASS_PER_METER_OF_SEAM_PROPERTY:
      param->SetControlType(vtapi::vtOPControlEditDouble);
      param->SetMinMax(kLeastValue, kMostValue);
      break;
    case ID_CROSS_SECTIONAL_AREA_PROPERTY:
      param->SetControlType(vtapi::vtOPControlExternalStringEdit);
      param->SetReadOnly(true);
      break;
    case ID_MASS_PROPERTY: param->SetControlType(vtapi::vtOPControlEditDouble); break;
    case ID_REORDER_SEAM: {
      // Seams are offered by name, and the name is also what comes back to ApplyProperty, where
      // chooseFullSeam searches for it.
      param->SetControlType(vtapi::vtOPControlListString);
      std::vector<vtapi::PropertyValue> names;
      for (const auto& [seamId, seam] : m_dataMng.getActiveObjs()) names.push_back(welding_pages::propertyValue(seam.m_objParam.m_name));
      param->SetValueList(names);
      param->SetEnabled(true);
      break;
    }
    default: return false;
  }
  return true;
}

// Refreshes values and enabled states from m_dataMng. The calculation method decides which inputs
// are open: by density and area, the area field is enabled and the mass per metre disabled; by
// weight per metre, the reverse. An id without a case is left untouched and still answers true.
bool WeldingCompObjProperties::UpdateProperty(const vtapi::IPropertyParamPtr& param) {
  const CompObjParam& common = m_dataMng.getActiveCompObjParam();
  const WeldingMassParam& mass = common.massParam();
  const bool byArea = mass.m_calcMethod == mcm_ByDensityAndCrossSectionalArea;
  switch (param->GetPropertyId()) {
    case ID_EDIT_WELD_SYMBOLS: {
      param->SetAuxiliaryText(L"");
      Module2DParamsXmlEditor xml;
      std::wstring text;
      // When the stored XML cannot be read, text stays empty and the field is shown blank.
      if (xml.read(common.params2D().Get3DParams())) xml.getTextWithoutSpecSimbols(text);
      param->SetValue(welding_pages::propertyValue(text));
      break;
    }
    case ID_CREATE_OBJ2D_PROPERTY: param->SetValue(welding_pages::propertyValue(m_dataMng.getCreateObj2D())); break;
    case ID_DRAW_SEAM_PROPERTY: param->SetValue(welding_pages::propertyValue(m_dataMng.getDrawSeams())); break;
    case ID_MATERIAL_PROPERTY:
      param->SetEnabled(true);
      param->SetValue(welding_pages::propertyValue(common.getMaterialName()));
      break;
    case ID_SEAM_CURVE_STYLES: {
      auto& styles = m_dataMng.getCurveStyles();
      // Without loaded styles the parameter keeps its value and list, and the fragment is not
      // activated.
      if (styles.empty()) break;
      // Declared ahead of Activate because nothing further down switches back from the fragment;
      // that is left to this guard.
      SetActiveDocumentHelper keepActive;
      if (vtapi::IVeltraDocumentPtr fragment = m_tempDoc2D) fragment->Activate();
      int styleNum = 0;
      std::wstring path;
      m_dataMng.getSeamCurveStyleData(styleNum, path);
      // The value has to be in the same numbering as the key list below for the panel to find it
      // there, hence the conversion of the stored style number.
      param->SetValue(welding_pages::propertyValue(int64_t{m_dataMng.convertCurveStyleToAPI(static_cast<unsigned>(styleNum))}));
      std::vector<vtapi::PropertyValue> keys;
      for (const auto& [key, style] : styles) keys.push_back(welding_pages::propertyValue(int64_t{key}));
      param->SetValueList(keys);
      break;
    }
    case ID_MASS_METHOD_PROPERTY:
      param->SetValue(welding_pages::propertyValue(int64_t{welding_pages::massMethodValue(mass.m_calcMethod)}));
      break;
    case ID_DENSITY_PROPERTY:
      // Two conditions must hold: the method has to use density, and the density has to be manual
      // input. A density that comes from another source is displayed but locked.
      param->SetEnabled(byArea && common.getDensityType() == wdt_ManualInput);
      // In the panel's unit, g/cm³.
      param->SetValue(
          welding_pages::propertyValue(mass.m_densityParam.m_densityTypeParam.m_density / welded_joint::kDensityOfShownUnit));
      break;
    case ID_CROSS_SECTIONAL_AREA_PROPERTY: {
      // An area the section gave (no method of its own) is shown as well; 0 only without one.
      double area = 0;
      mass.getCrossSectionalArea(area);
      param->SetEnabled(byArea);
      // Sent as text because the control is a string field with a dialog button; six decimals are
      // fixed, so 12.5 appears as 12.500000.
      param->SetValue(welding_pages::propertyValue(fmt::format(L"{:.{}f}", area, 6)));
      break;
    }
    case ID_MASS_PER_METER_OF_SEAM_PROPERTY:
      param->SetEnabled(mass.m_calcMethod == mcm_ByWeightPerMeterOfSeam);
      param->SetValue(welding_pages::propertyValue(welding_pages::massPerMeter(mass)));
      break;
    case ID_MASS_PROPERTY:
      // The total is a result of the seams' parameters, so it is never open for input.
      param->SetEnabled(false);
      param->SetValue(welding_pages::propertyValue(m_dataMng.getMass()));
      break;
    case ID_REORDER_SEAM: {
      const auto full = m_dataMng.getSeamWithFullDesignationData();
      if (full != m_dataMng.getActiveObjs().end()) param->SetValue(welding_pages::propertyValue(full->second.m_objParam.m_name));
      break;
    }
    default: break;
  }
  return true;
}

void WeldingCompObjProperties::rebuild() { Controller::editCompObject(m_dataMng); }

// Moves the full designation from its present seam to the first one with the given name. In a
// joint A, B, C where A carries it, choosing C gives position 2: C takes over A's designation
// type, A becomes dt_Same_Seams, and all three seams are renamed and get their properties written
// again.
bool WeldingCompObjProperties::chooseFullSeam(const std::wstring& name) {
  VisualObjMap& seams = m_dataMng.getActiveObjs();
  const auto former = m_dataMng.getSeamWithFullDesignationData();
  if (seams.empty() || former == seams.end()) return false;
  // Counts places in map order from 0, which is what setSeamWithFullDesignation is given; it is
  // not the map key.
  uint32_t position = 0;
  auto target = seams.begin();
  for (; target != seams.end(); ++target, ++position)
    if (target->second.m_objParam.m_name == name) break;
  // No such seam, or the one that already carries it: nothing changes.
  if (target == seams.end() || target == former) return false;
  // Placed after the checks, so a choice that changes nothing returns without a temporary object,
  // and before the first edit, as in ApplyProperty.
  createTmpObj();
  if (target->second.m_maker && former->second.m_maker) {
    // The former seam's type has to be copied before it is overwritten on the next line; in the
    // other order both seams would end as dt_Same_Seams.
    target->second.m_maker->setDesignationType(former->second.m_maker->getPrimaryModel()->getDesignationType());
    former->second.m_maker->setDesignationType(dt_Same_Seams);
  }
  m_dataMng.getActiveCompObjParam().setSeamWithFullDesignation(position);
  // Follows the new position so that the designations are filled with the chosen seam already
  // recorded as the full one.
  m_dataMng.fillDesignationBySeamlineParams();
  int number = 0;
  for (auto& [id, seam] : seams) {
    // The pre-increment numbers the seams from 1 in map order. The name is made before the
    // property parameters of the same seam are set.
    m_dataMng.getObjectName(seam, ++number);
    m_dataMng.setPropertyParams(seam);
  }
  return true;
}

// Edits follow one pattern: createTmpObj, change m_dataMng, rebuild. The result is 1 on every
// path, including ignored input, so it does not tell whether anything changed.
int32_t WeldingCompObjProperties::ApplyProperty(const vtapi::IPropertyParamPtr& param) {
  if (!m_readable) return 1;
  const vtapi::PropertyValue value = param->GetValue();
  switch (param->GetPropertyId()) {
    case ID_EDIT_WELD_SYMBOLS:
    case ID_CROSS_SECTIONAL_AREA_PROPERTY:
      // A list of exactly two values is what OnChoiceProperty leaves after an accepted dialog.
      // Anything else is not a designation and is dropped before the joint is touched.
      if (param->GetValueList().size() != 2) break;
      createTmpObj();
      welding_pages::applyDesignation(param, m_dataMng.getActiveCompObjParam().params2D());
      rebuild();
      break;
    case ID_CREATE_OBJ2D_PROPERTY:
      createTmpObj();
      m_dataMng.setCreateObj2D(value.GetBool());
      rebuild();
      break;
    case ID_DRAW_SEAM_PROPERTY:
      createTmpObj();
      m_dataMng.setDrawSeams(value.GetBool());
      rebuild();
      break;
    case ID_MATERIAL_PROPERTY:
      createTmpObj();
      // The material itself is already in m_dataMng, put there by OnChoiceProperty, so the value
      // in the parameter is not read.
      rebuild();
      break;
    case ID_SEAM_CURVE_STYLES: {
      createTmpObj();
      const auto& styles = m_dataMng.getCurveStyles();
      const auto found = styles.find(static_cast<uint32_t>(value.GetInt()));
      if (value.GetType() != vtapi::vtPropertyTypeInt || found == styles.end()) break;
      m_dataMng.setSeamCurveStyleData(found->second.m_styleNumber, L"Bondara.vls");
      rebuild();
      break;
    }
    case ID_MASS_METHOD_PROPERTY:
      createTmpObj();
      m_dataMng.setMassCalcMethod(welding_pages::massMethodOf(value.GetInt()));
      rebuild();
      break;
    case ID_DENSITY_PROPERTY:
      createTmpObj();
      // Inverse of the division in UpdateProperty. Both must use the same factor, or a density
      // would drift each time it is shown and entered.
      m_dataMng.setDensityValue(value.GetDouble() * welded_joint::kDensityOfShownUnit);
      rebuild();
      break;
    case ID_MASS_PER_METER_OF_SEAM_PROPERTY:
      createTmpObj();
      m_dataMng.setMassPerMeterOfSeam(value.GetDouble());
      rebuild();
      break;
    case ID_REORDER_SEAM:
      // chooseFullSeam calls createTmpObj itself, and its false spares a rebuild when the name is
      // unknown or already the full seam's.
      if (chooseFullSeam(value.GetString())) rebuild();
      break;
    default: break;
  }
  return 1;
}

// Opens the dialog behind a property's button. True means a result is ready for ApplyProperty;
// false, after a cancelled dialog or for an id without one, leaves the joint as it was.
bool WeldingCompObjProperties::OnChoiceProperty(const vtapi::IPropertyParamPtr& param) {
  if (!m_readable) return false;
  const int32_t id = param->GetPropertyId();
  if (id == ID_MATERIAL_PROPERTY) {
    std::wstring location = m_dataMng.getActiveEditor().getCompObjParam().getMaterialLocation();
    if (location.empty()) location = w3d::weldingLocation;
    const std::vector<std::wstring> chosen = getTessaraIntegrator()->SelectMaterial(location, {kDensityProperty});
    // An empty result means no material was picked. From several, the first is taken.
    if (chosen.empty()) return false;
    m_dataMng.setMaterialXml(chosen.front());
    return true;
  }
  if (id != ID_EDIT_WELD_SYMBOLS && id != ID_CROSS_SECTIONAL_AREA_PROPERTY) return false;
  // The drawing library works on a copy: only an accepted dialog's block replaces the joint's.
  WeldingModuleTransParam block = m_dataMng.getActiveCompObjParam().params2D();
  Module2DParamsXmlEditor xml;
  xml.read(block.Get3DParams());
  // The size dialog is refused up front when the joint's XML does not let the drawing library set
  // sizes.
  if (id == ID_CROSS_SECTIONAL_AREA_PROPERTY && !xml.canSetSizesFromModule2D()) return false;
  const CommandsWeldingModule2D command = id == ID_EDIT_WELD_SYMBOLS ? EditWeldSymbols : SetWeldParams;
  if (!Singleton<SeamlineModule>::Instance().RunCommand(command, &block)) return false;
  // The XML goes out twice, in the list and as the value: applyDesignation checks the list's
  // length and takes the bytes from its second entry, but reads the XML from the value.
  param->SetValueList(welding_pages::designationValues(block));
  vtapi::PropertyValue xmlValue;
  xmlValue.SetString(block.Get3DParams());
  param->SetValue(xmlValue);
  return true;
}
