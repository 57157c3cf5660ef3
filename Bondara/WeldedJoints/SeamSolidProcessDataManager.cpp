#include "WeldedJoints/SeamSolidProcessDataManager.h"

#include <algorithm>

#include "Frame/GlobalDefines.h"
#include "Frame/LibraryHelpers.h"
#include "WeldData/UnitExchange.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "hlp22/VeltraApplBodies.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplProcess.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"
#include "res/ResourceIds.h"
#include "vtapi/VtBodyMaterial.h"

namespace seam_solid_data {

constexpr int32_t kEditCommand = 996;
constexpr uint32_t kFeatureIcon = 0xE05B;
const std::wstring kIconFont = L"#ShapeObject3D Base";
const std::wstring kLocationProperty = L"Location";
constexpr int32_t kMaterialSettingsKind = 9;

CompTrObject SeamSolidWrap(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  if (object) VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
  return wrapper;
}

bool SeamSolidSameObject(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  return a.get() == b.get() || (a && b && vtapi::IsSameObject(a, b));
}

// The class identifier is written again, as the host wants it after a change of the object.
void SeamSolidRestampClassId(const vtapi::IModelObjectPtr& object) {
  if (!vtapi::IUserParametersPtr(object)) return;
  if (vtapi::IModelUserObjectPtr user = object) user->SetClassId(user->GetClassId());
}

}  // namespace seam_solid_data

using namespace seam_solid_data;

SeamSolidProcessDataManager::SeamSolidProcessDataManager() = default;

void SeamSolidProcessDataManager::init(const vtapi::IPartPtr& part) {
  m_name = LoadString(IDS_WELDING_SOLID_NAME);
  if (!part) return;
  m_welds_checker.setAccuracy(1.0);
  m_welds_checker.init(part, false, false);
  for (const auto& operation :
       VeltraAppl::GetEntityCollection(vtapi::IModelObjectPtr(part), vtapi::vt3d_UserObjectOperation, false)) {
    if (!isWeldingSolidObj(operation)) continue;
    m_modelObject = operation;
    m_editor.readModel(SeamSolidWrap(operation));
    break;
  }
  std::vector<SeamEntry> seams;
  allSeams(seams);
  WeldingVisualCompObjEditor welding;
  m_seams.clear();
  for (const auto& [mark, seam] : seams) {
    if (!welding.isWeldingObj(seam)) continue;
    m_seams.emplace_back(m_editor.addSeamObject(SeamSolidWrap(seam)), seam);
  }
}

bool SeamSolidProcessDataManager::isWeldingSolidObj(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed = object;
  if (!typed || typed->GetObjectType() != vtapi::vt3d_UserObjectOperation) return false;
  if (!vtapi::IUserParametersPtr(object)) return false;
  const vtapi::IModelUserObjectPtr user = object;
  return user && user->GetClassId() == WELDING_SOLIDS_PLUGIN_GUID;
}

double SeamSolidProcessDataManager::seamSolidsMass(const vtapi::IPartPtr& part) {
  double mass = 0;
  if (!part) return mass;
  for (const auto& operation :
       VeltraAppl::GetEntityCollection(vtapi::IModelObjectPtr(part), vtapi::vt3d_UserObjectOperation, false)) {
    if (!isWeldingSolidObj(operation) || operation->IsExcluded()) continue;
    std::vector<vtapi::IModelObjectPtr> bodies;
    VeltraAppl::GetResultBodies(operation, bodies);
    for (const auto& body : bodies)
      if (const vtapi::IBodyMaterialPtr material = body) mass += material->GetMass();
  }
  return mass;
}

vtapi::IModelObjectPtr SeamSolidProcessDataManager::findComponent(const vtapi::IModelObjectPtr& picked) const {
  const vtapi::IModelObjectPtr body = VeltraAppl::GetBodyObj(picked);
  if (!body) return nullptr;
  const auto& pairs = m_welds_checker.getCompsWithSeams();
  if (const auto found = pairs.find(body); found != pairs.end()) return found->first;
  const vtapi::IModelObjectPtr instance = VeltraAppl::getOwnInstanceByBody(body);
  if (!instance) return nullptr;
  const auto found = pairs.find(instance);
  return found != pairs.end() ? found->first : nullptr;
}

std::vector<vtapi::IModelObjectPtr> SeamSolidProcessDataManager::getSeams(const vtapi::IModelObjectPtr& component) const {
  std::vector<vtapi::IModelObjectPtr> seams;
  if (!component) return seams;
  const auto [first, last] = m_welds_checker.getCompsWithSeams().equal_range(component);
  for (auto it = first; it != last; ++it) seams.push_back(it->second);
  std::sort(seams.begin(), seams.end(), [](const auto& a, const auto& b) { return a.get() < b.get(); });
  return seams;
}

void SeamSolidProcessDataManager::allSeams(std::vector<SeamEntry>& seams) const {
  seams.clear();
  for (const auto& seam : m_welds_checker.getSeams()) seams.emplace_back(true, seam);
}

void SeamSolidProcessDataManager::seamsFromComponents(bool common) {
  m_welds_checker.clearCheckObjects();
  for (const auto& component : m_components) m_welds_checker.addRemoveCheckObj(component);
  m_welds_checker.checkWelds(CheckSeamsEnum::SeamsToSelect, common);
  auto results = m_welds_checker.newEmptySet();
  m_welds_checker.getResultsWeldComponents(results);
  m_seams.clear();
  for (const auto& seam : results)
    if (seam) m_seams.emplace_back(true, seam);
}

void SeamSolidProcessDataManager::setMethod(SeamSelectMethod method) {
  m_editor.model()->m_selectMethod = method;
  updateSeamsByComponents();
}

void SeamSolidProcessDataManager::updateSeamsByComponents() {
  switch (method()) {
    case SeamSelectMethod::Seam: allSeams(m_seams); break;
    case SeamSelectMethod::Component: seamsFromComponents(false); break;
    case SeamSelectMethod::ComponentsSeam: seamsFromComponents(true); break;
  }
}

void SeamSolidProcessDataManager::addRemoveComponent(const vtapi::IModelObjectPtr& component) {
  const auto found = std::find_if(m_components.begin(), m_components.end(),
                                  [&](const auto& picked) { return SeamSolidSameObject(picked, component); });
  if (found != m_components.end()) m_components.erase(found);
  else m_components.push_back(component);
  updateSeamsByComponents();
}

void SeamSolidProcessDataManager::setCheckState(unsigned index, bool checked) {
  if (index < m_seams.size()) m_seams[index].first = checked;
}

void SeamSolidProcessDataManager::syncChecked() {
  std::vector<std::pair<bool, CompTrObject>> marks;
  for (const auto& [mark, seam] : m_seams) marks.emplace_back(mark, SeamSolidWrap(seam));
  if (!marks.empty()) m_editor.syncChecked(marks);
}

void SeamSolidProcessDataManager::writeModel() { m_editor.writeModel(SeamSolidWrap(m_modelObject)); }

void SeamSolidProcessDataManager::createModelObject(const vtapi::IPartPtr& part) {
  if (!part) return;
  m_modelObject = VeltraAppl::NewEntity(part, vtapi::vt3d_UserObjectOperation);
  const vtapi::IModelUserObjectPtr user = m_modelObject;
  const vtapi::IUserParametersPtr parameters = m_modelObject;
  if (!user || !parameters) return;
  user->SetClassId(WELDING_SOLIDS_PLUGIN_GUID);
  VeltraAppl::SetPropertyObjectEditable(vtapi::IAPIObjectPtr(m_modelObject), true);
  parameters->SetLibraryAttributes(getLibraryStoredName(), LibraryName(), kEditCommand);
  m_modelObject->SetName(m_name);
  writeModel();
  VeltraAppl::SetUDOParamsModified(m_modelObject);
  VeltraAppl::SetUserFeatureIcon(m_modelObject, kFeatureIcon, kIconFont);
}

std::wstring SeamSolidProcessDataManager::bodyName(const vtapi::IModelObjectPtr& seam) {
  const vtapi::IModelObjectPtr owner = VeltraAppl::GetOwnFeatureObject(seam);
  return owner ? owner->GetName() + L" " + seam->GetName() : seam->GetName();
}

void SeamSolidProcessDataManager::updateSeamDesignationsVisibility() {
  m_resBodiesNames.clear();
  for (const auto& [mark, seam] : m_seams) {
    if (!seam) continue;
    SeamSolidRestampClassId(seam);
    const CompTrObject wrapper = SeamSolidWrap(seam);
    WeldingModel model;
    ::readModel(wrapper, model);
    if (model.getDesignationFlag() != mark) continue;
    model.setDesignationFlag(!mark);
    ::writeModel(wrapper, model);
    if (resultType() == SeamSolidResultType::MultiBody) m_resBodiesNames.push_back(bodyName(seam));
    VeltraAppl::SetUDOParamsModified(seam);
  }
}

void SeamSolidProcessDataManager::applyMaterial(const vtapi::IModelObjectPtr& body, const WeldingEditor& seam) {
  const double density = w3d::UnitExchange::fromDisplay(seam.getDensityValue(), w3d::UnitType::g_per_cm3);
  VeltraAppl::SetMassInertiaParamsToBody(body, density, seam.getMaterialName(), seam.getMaterialLocation(),
                                         kLocationProperty, kMaterialSettingsKind, LibraryName());
  VeltraAppl::SetUDOParamsModified(body);
}

void SeamSolidProcessDataManager::updateMaterials() {
  std::vector<vtapi::IModelObjectPtr> bodies;
  VeltraAppl::GetResultBodies(m_modelObject, bodies);
  const bool united = resultType() == SeamSolidResultType::Union;
  for (const auto& body : bodies) {
    const CompTrObject seamObject = m_editor.getSeamObjectByBody(SeamSolidWrap(body));
    const auto seam = m_editor.getSeamByBody(SeamSolidWrap(body));
    if (!seam) continue;
    const vtapi::IModelObjectPtr seamHost = seamObject.object();
    body->SetName(united ? LoadString(IDS_SEAM_SOLID_UNION_BODY_NAME) : bodyName(seamHost));
    applyMaterial(body, *seam);
  }
}
