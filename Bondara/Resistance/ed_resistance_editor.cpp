#include "Resistance/ed_resistance_editor.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "Frame/Singleton.h"
#include "WeldData/Controller.h"
#include "hlp22/Scopes.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"

namespace {

const std::wstring kSpotIconFont = L"#ShapeObject3D Base";
constexpr uint32_t kSpotIcon = 0xE097;

CompTrObject wrapObject(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  if (object) VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
  return wrapper;
}

CompTrObject wrapUser(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  if (object) VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(object), wrapper);
  return wrapper;
}

vtapi::IModelObjectPtr unwrap(const CompTrObject& wrapper) {
  return vtapi::IModelObjectPtr(VeltraAppl::GetAPIObjectByWrap(wrapper));
}

void stampPluginId(const vtapi::IModelObjectPtr& object, const std::wstring& pluginId) {
  if (!object || !vtapi::IUserParametersPtr(object)) return;
  if (vtapi::IModelUserObjectPtr user = object) user->SetClassId(pluginId);
}

void stampLibrary(const vtapi::IModelObjectPtr& object, std::initializer_list<int32_t> commands) {
  if (vtapi::IUserParametersPtr parameters = object)
    for (int32_t command : commands) parameters->SetLibraryAttributes(getLibraryStoredName(), LibraryName(), command);
  VeltraAppl::SetUserFeatureIcon(object, kSpotIcon, kSpotIconFont);
  VeltraAppl::SetPropertyObjectEditable(vtapi::IAPIObjectPtr(object), true);
}

}  // namespace

const std::wstring ResistanceCompObjVisualEditor::WELDING_SINGLE_PLUGIN_GUID = L"{00C35F04-F563-4608-9D29-C99FBE0332CD}";
const std::wstring ResistanceCompObjVisualEditor::WELDING_COMP_PLUGIN_GUID = L"{64BABEB3-63A4-431E-A18D-C98232565D8F}";

ResistanceCompObjVisualEditor::ResistanceCompObjVisualEditor() = default;
ResistanceCompObjVisualEditor::~ResistanceCompObjVisualEditor() = default;

// ---------------------------------------------------------------- entries

ResistanceVisualObjData* ResistanceCompObjVisualEditor::entryAt(int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= m_singleObjsData.size()) return nullptr;
  return &std::next(m_singleObjsData.begin(), position)->second;
}

const ResistanceVisualObjData* ResistanceCompObjVisualEditor::entryAt(int32_t position) const {
  return const_cast<ResistanceCompObjVisualEditor*>(this)->entryAt(position);
}

void ResistanceCompObjVisualEditor::redraw(ResistanceVisualObjData& data) {
  if (data.m_visualData) data.m_visualData->setForcedRedraw(true);
}

void ResistanceCompObjVisualEditor::release(const vtapi::IModelObjectPtr& obj) {
  if (obj) obj->EndUse();
}

template <class Apply>
void ResistanceCompObjVisualEditor::propagate(Apply apply, bool honourSingleSeam, bool givePlacementToAll) {
  const ResistanceCompObjModelParam& param = m_compObjModelParam;
  if (honourSingleSeam && param.m_singleSeamEditing && param.m_activeSpotIndex != -1) {
    ResistanceVisualObjData* active = entryAt(param.m_activeSpotIndex);
    if (!active || !active->m_maker) return;
    apply(*active->m_maker);
    redraw(*active);
    return;
  }
  for (auto& [key, data] : m_singleObjsData) {
    if (!data.m_maker) continue;
    if (givePlacementToAll) data.m_maker->setPlacementType(param.m_placementType);
    apply(*data.m_maker);
    redraw(data);
  }
}

void ResistanceCompObjVisualEditor::setActiveSpotIndex(int32_t index) {
  m_compObjModelParam.m_activeSpotIndex = entryAt(index) ? index : -1;
}

void ResistanceCompObjVisualEditor::forcedRedrawPhantom() {
  for (auto& [key, data] : m_singleObjsData) redraw(data);
}

// ---------------------------------------------------------------- life cycle

void ResistanceCompObjVisualEditor::init(vtapi::IVeltraDocument3DPtr document, vtapi::IModelObjectPtr compObj) {
  if (!compObj) return;
  if (!vtapi::IsSameObject(vtapi::IAPIObjectPtr(compObj), vtapi::IAPIObjectPtr(m_compObj))) m_compObj = compObj;
  m_compObjModelParam = ResistanceCompObjModelParam();
  // A new designation: the drawing library fills a block that already holds its parameter XML.
  WeldingModuleTransParam& designation = m_compObjModelParam.m_commonDesignation;
  const WeldingRebuilderBase newDesignation;
  newDesignation.fillSeamlineParams(designation);
  newDesignation.createDescriptionParams(designation);
  Singleton<SeamlineModule>::Instance().FillDesignationParam(CreateWeldSymbols, &designation);
  addCompObject(compObj);
  m_spreadDesignation = designation.GetParams2D();
  std::vector<vtapi::IModelObjectPtr> singles;
  VeltraAppl::FillOperationsByFeatureTree(compObj, vtapi::vt3d_UserDesignationObject3D, singles, false,
                                          std::numeric_limits<uint32_t>::max(), false, false);
  for (size_t index = 0; index < singles.size(); ++index)
    if (singles[index]) addObjInModel(document, singles[index], true, index == 0);
}

bool ResistanceCompObjVisualEditor::addCompObject(vtapi::IModelObjectPtr compObj) {
  createWeldingCompTmpObj(compObj);
  return readModel(wrapUser(compObj), m_compObjModelParam);
}

uint32_t ResistanceCompObjVisualEditor::addObjInModel(vtapi::IVeltraDocument3DPtr document, vtapi::IModelObjectPtr obj,
                                                      bool edit, bool first) {
  const uint32_t key = m_singleObjCounter;
  auto model = std::make_shared<ResistanceSingleObjModel>();
  if (first) {
    model->m_createObj2D = getCreateObj2D();
    model->m_plane = m_compObjModelParam.m_plane;
  }
  addObject(key, obj, *model, edit);
  ResistanceVisualObjData data;
  data.m_obj = obj;
  data.m_maker = std::make_shared<ResistanceSingleObjVisualEditor>(model);
  if (document) data.m_visualData = std::make_shared<Render>(document, data.m_maker);
  if (obj) {
    data.m_objParam.m_name = obj->GetName();
    const vtapi::IColorParamPtr color = obj;
    data.m_objParam.m_color = color ? color->GetColor() : 0;
  }
  m_singleObjsData.emplace(key, std::move(data));
  ++m_singleObjCounter;
  return key;
}

void ResistanceCompObjVisualEditor::addObject(uint32_t, vtapi::IModelObjectPtr obj, ResistanceSingleObjModel& model,
                                              bool edit) {
  createWeldingSingleTmpObj(obj);
  if (edit && obj) readModel(wrapUser(obj), model);
}

void ResistanceCompObjVisualEditor::fillParametersTo(ResistanceVisualObjData& data) const {
  if (!data.m_maker) return;
  ResistanceSingleObjModel& model = *data.m_maker->getPrimaryModel();
  const ResistanceCompObjModelParam& param = m_compObjModelParam;
  model.m_methodType = param.m_methodType;
  model.m_sectionParameters = param.m_sectionParameters;
  model.m_placementType = param.m_placementType;
  model.m_sectionWay = param.m_sectionWay;
  model.m_transferToSurface = param.m_transferToSurface;
  model.m_contactPlane = param.m_contactPlane;
}

void ResistanceCompObjVisualEditor::addRemoveSingleObj(vtapi::IVeltraDocument3DPtr document,
                                                       vtapi::IModelObjectPtr picked) {
  const vtapi::IAPIObjectPtr pickedObject(picked);
  std::optional<uint32_t> matched;
  for (const auto& [key, data] : m_singleObjsData) {
    if (!data.m_maker) continue;
    std::vector<vtapi::IModelObjectPtr> welded;
    data.m_maker->getWeldObjs(welded);
    for (const auto& object : welded)
      if (vtapi::IsSameObject(vtapi::IAPIObjectPtr(object), pickedObject)) matched = key;
  }
  if (matched) {
    clear(*matched);
    return;
  }
  const vtapi::IModelObjectPtr object = createWeldingSingleTreeObject(document);
  if (!object) return;
  const uint32_t key = addObjInModel(document, object, false, m_singleObjsData.empty());
  ResistanceVisualObjData& data = m_singleObjsData.at(key);
  fillParametersTo(data);
  data.m_maker->setWeldObj({picked});
  redraw(data);
}

void ResistanceCompObjVisualEditor::clear(uint32_t key) {
  const auto found = m_singleObjsData.find(key);
  if (found == m_singleObjsData.end()) return;
  // The position of the removed object no longer names it.
  const auto position = static_cast<int32_t>(std::distance(m_singleObjsData.begin(), found));
  if (position == m_compObjModelParam.m_activeSpotIndex) m_compObjModelParam.m_activeSpotIndex = -1;
  if (found->second.m_visualData) found->second.m_visualData->clearPhantom();
  release(found->second.m_obj);
  m_singleObjsData.erase(found);
  if (!entryAt(m_compObjModelParam.m_activeSpotIndex)) m_compObjModelParam.m_activeSpotIndex = -1;
}

void ResistanceCompObjVisualEditor::clearSingleObjs() {
  for (auto& [key, data] : m_singleObjsData) {
    if (data.m_visualData) data.m_visualData->clearPhantom();
    release(data.m_obj);
  }
  m_singleObjsData.clear();
  m_compObjModelParam.m_activeSpotIndex = -1;
}

void ResistanceCompObjVisualEditor::clear() {
  clearSingleObjs();
  release(m_compObj);
}

vtapi::IModelObjectPtr ResistanceCompObjVisualEditor::createWeldingCompTreeObject(vtapi::IUserFolderPtr folder,
                                                                                  vtapi::IVeltraDocument3DPtr document) {
  std::unique_ptr<SwitchFlagCurrentLSKHelper> outsideLocalSystem;
  if (document) outsideLocalSystem = std::make_unique<SwitchFlagCurrentLSKHelper>(document);
  if (!folder) return nullptr;
  vtapi::IModelObjectPtr object = folder->NewObject(vtapi::vt3d_UserDesignationCompObj);
  if (!object) return nullptr;
  createWeldingCompTmpObj(object);
  stampLibrary(object, {compObjEditCommand});
  return object;
}

vtapi::IModelObjectPtr ResistanceCompObjVisualEditor::createWeldingSingleTreeObject(vtapi::IVeltraDocument3DPtr document) {
  if (!document) return nullptr;
  SwitchFlagCurrentLSKHelper outsideLocalSystem(document);
  vtapi::IModelObjectPtr object =
      VeltraAppl::NewEntity(VeltraAppl::GetWorkPart(document), vtapi::vt3d_UserDesignationObject3D);
  if (!object) return nullptr;
  createWeldingSingleTmpObj(object);
  if (vtapi::IColorParamPtr color = object) color->SetColor(m_compObjModelParam.m_color);
  stampLibrary(object, {singleObjEditCommand, compObjEditCommand});
  return object;
}

void ResistanceCompObjVisualEditor::createWeldingCompTmpObj(vtapi::IModelObjectPtr obj) {
  stampPluginId(obj, WELDING_COMP_PLUGIN_GUID);
}

void ResistanceCompObjVisualEditor::createWeldingSingleTmpObj(vtapi::IModelObjectPtr obj) {
  stampPluginId(obj, WELDING_SINGLE_PLUGIN_GUID);
}

void ResistanceCompObjVisualEditor::setPropertyParams(vtapi::IModelObjectPtr obj, const std::wstring& name,
                                                      COLORREF color) {
  if (!obj) return;
  obj->SetName(name);
  if (vtapi::IColorParamPtr colorParam = obj) colorParam->SetColor(color);
}

void ResistanceCompObjVisualEditor::writeModels(vtapi::IModelObjectPtr compObj) {
  writeModel(wrapUser(compObj), m_compObjModelParam);
  for (const auto& [key, data] : m_singleObjsData)
    if (data.m_maker && data.m_obj) data.m_maker->writeModel(data.m_obj);
}

void ResistanceCompObjVisualEditor::createOrEdit(vtapi::IUserFolderPtr folder) {
  if (!m_compObj) return;
  writeModel(wrapUser(m_compObj), m_compObjModelParam);
  // Every spot object leaves with a designation: one never given it would draw its 2D
  // designation without texts. One given its own on its page keeps it.
  fillDesignationBySeamlineParams();
  std::vector<vtapi::IModelObjectPtr> singles;
  singles.reserve(m_singleObjsData.size());
  for (auto& [key, data] : m_singleObjsData) {
    if (!data.m_obj) continue;
    setPropertyParams(data.m_obj, data.m_objParam.m_name, data.m_objParam.m_color);
    if (data.m_maker) data.m_maker->writeModel(data.m_obj);
    singles.push_back(data.m_obj);
  }
  setPropertyParams(m_compObj, m_compObjModelParam.m_name, m_compObjModelParam.m_color);
  Controller::create(m_compObj, singles, folder, m_edit);
}

// ---------------------------------------------------------------- objects of the joint

void ResistanceCompObjVisualEditor::getWeldedParts(std::vector<vtapi::IModelObjectPtr>& parts) const {
  for (const CompTrObject& wrapper : m_compObjModelParam.m_weldedParts) {
    const vtapi::IModelObjectPtr object = unwrap(wrapper);
    const vtapi::IModelObjectPtr body = object ? VeltraAppl::GetBodyObj(object) : nullptr;
    parts.push_back(body ? body : object);
  }
}

void ResistanceCompObjVisualEditor::setWeldedParts(const std::vector<vtapi::IModelObjectPtr>& objects) {
  CompTrObjects wrappers;
  for (const auto& object : objects) wrappers.push_back(wrapObject(object));
  m_compObjModelParam.m_weldedParts = std::move(wrappers);
}

bool ResistanceCompObjVisualEditor::addRemoveWeldedPartByObj(vtapi::IModelObjectPtr obj) {
  const vtapi::IModelObjectPtr body = VeltraAppl::GetBodyObj(obj);
  const vtapi::IModelObjectPtr instance = VeltraAppl::getOwnInstanceByBody(body);
  const vtapi::IModelObjectPtr reference = instance ? instance : body;
  if (!reference) return false;
  m_compObjModelParam.addRemovePart(wrapObject(reference));
  return true;
}

void ResistanceCompObjVisualEditor::getWeldedObjs(std::vector<vtapi::IModelObjectPtr>& objects) const {
  for (const auto& [key, data] : m_singleObjsData)
    if (data.m_maker) data.m_maker->getWeldObjs(objects);
}

void ResistanceCompObjVisualEditor::setContactPlane(vtapi::IModelObjectPtr obj) {
  m_compObjModelParam.m_contactPlane = wrapObject(obj);
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setContactPlane(obj); }, false);
}

void ResistanceCompObjVisualEditor::setPlane(vtapi::IModelObjectPtr obj) {
  m_compObjModelParam.m_plane = wrapObject(obj);
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setPlane(obj); }, false);
}

void ResistanceCompObjVisualEditor::setRefLeader(vtapi::IModelObjectPtr obj) {
  m_compObjModelParam.m_refLeader = wrapObject(obj);
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setRefLeader(obj); }, false);
}

vtapi::IModelObjectPtr ResistanceCompObjVisualEditor::getContactPlane(bool& isSpecified) const {
  isSpecified = static_cast<bool>(m_compObjModelParam.m_contactPlane.object());
  return unwrap(m_compObjModelParam.m_contactPlane);
}

vtapi::IModelObjectPtr ResistanceCompObjVisualEditor::getPlane(bool& isSpecified) const {
  isSpecified = static_cast<bool>(m_compObjModelParam.m_plane.object());
  return unwrap(m_compObjModelParam.m_plane);
}

vtapi::IModelObjectPtr ResistanceCompObjVisualEditor::getRefLeader() const {
  return unwrap(m_compObjModelParam.m_refLeader);
}

// ---------------------------------------------------------------- common parameters

void ResistanceCompObjVisualEditor::setMethodType(ResistanceMethodType type) {
  m_compObjModelParam.m_methodType = type;
  if (m_singleObjsData.empty()) return;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setMethodType(type); });
}

void ResistanceCompObjVisualEditor::setDepth(WeldingParamsType kind, double value) {
  ResistanceSectionParameters& section = m_compObjModelParam.m_sectionParameters;
  (kind == wpt_BeginDepth ? section.m_beginDepth : section.m_endDepth) = value;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setDepth(kind, value); });
}

void ResistanceCompObjVisualEditor::setSectionWay(ResistanceSectionWay way) {
  m_compObjModelParam.m_sectionWay = way;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setSectionWay(way); });
}

void ResistanceCompObjVisualEditor::setPointCount(uint32_t count) {
  m_compObjModelParam.m_sectionParameters.m_pointCount = count;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setPointCount(count); }, true, true);
}

void ResistanceCompObjVisualEditor::setStepLength(double length) {
  m_compObjModelParam.m_sectionParameters.m_stepLength = length;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setStepLength(length); }, true, true);
}

void ResistanceCompObjVisualEditor::setAutoDepth(bool automatic) {
  m_compObjModelParam.m_sectionParameters.m_autoDepth = automatic;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setAutoDepth(automatic); }, true, true);
}

void ResistanceCompObjVisualEditor::setPlacementType(ResistancePlacementType type) {
  m_compObjModelParam.m_placementType = type;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setPlacementType(type); });
  // Without spot objects the common values stay: the largest ones would make the next spot
  // object try billions of spots.
  if (m_singleObjsData.empty()) return;
  if (type == rpt_ByStep) setStepLength(getMinStepLength());
  if (type == rpt_ByPoint) setPointCount(getMinPointCount());
}

void ResistanceCompObjVisualEditor::setInvertNormal(bool inverted) {
  m_compObjModelParam.m_sectionParameters.m_invertedNorm = inverted;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setInvertNormal(inverted); }, false);
}

void ResistanceCompObjVisualEditor::setTransferToSurface(bool transfer) {
  m_compObjModelParam.m_transferToSurface = transfer;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setTransferToSurface(transfer); }, false);
}

void ResistanceCompObjVisualEditor::setSpotDiameter(uint32_t diameter) {
  m_compObjModelParam.m_sectionParameters.m_spotDiameter = diameter;
  propagate([&](ResistanceSingleObjVisualEditor& editor) { editor.setSpotDiameter(diameter); }, false);
}

void ResistanceCompObjVisualEditor::setSeamDirection(ResistanceSeamDirectionType direction, int32_t position) {
  ResistanceVisualObjData* data = entryAt(position);
  if (!data || !data->m_maker) return;
  data->m_maker->setSeamDirection(direction);
  redraw(*data);
}

ResistanceSeamDirectionType ResistanceCompObjVisualEditor::getSeamDirection(int32_t position) const {
  const ResistanceVisualObjData* data = entryAt(position);
  if (!data || !data->m_maker || !data->m_maker->getPrimaryModel()) return rsdt_Unknown;
  return data->m_maker->getPrimaryModel()->m_seamDirection;
}

void ResistanceCompObjVisualEditor::setCreateObj2D(bool create) {
  m_compObjModelParam.m_createObj2D = create;
  for (auto& [key, data] : m_singleObjsData) {
    if (!data.m_maker || !data.m_maker->getPrimaryModel()) continue;
    const bool first = key == m_singleObjsData.begin()->first;
    if (first || !create) data.m_maker->getPrimaryModel()->m_createObj2D = create && first;
  }
}

void ResistanceCompObjVisualEditor::setCreateObj2DToFirstObj() {
  ResistanceVisualObjData* first = entryAt(0);
  if (!first || !first->m_maker || !first->m_maker->getPrimaryModel()) return;
  first->m_maker->getPrimaryModel()->m_createObj2D = m_compObjModelParam.m_createObj2D;
  redraw(*first);
}

void ResistanceCompObjVisualEditor::setDesignationType(DesignationType type) {
  m_compObjModelParam.m_designationType = type;
  ResistanceVisualObjData* full = entryAt(m_compObjModelParam.m_fullDesignationIndex);
  if (full && full->m_maker && full->m_maker->getPrimaryModel()) full->m_maker->setDesignationType(type);
}

void ResistanceCompObjVisualEditor::fillDesignationOf(ResistanceSingleObjVisualEditor& editor,
                                                      WeldingModuleTransParam& own,
                                                      const WeldingModuleTransParam& common, bool full) {
  WeldingRebuilderBase::copyDescriptionParams(common, own);
  own.SetParams2D(common.GetParams2D());
  if (full) editor.fillDesignationBySeamlineParams(common);
  Singleton<SeamlineModule>::Instance().UpdateTexts(&own);
  editor.fillMacroObjBySeamlineParam(own);
  editor.fillTexts(own);
}

void ResistanceCompObjVisualEditor::fillDesignationBySeamlineParams() {
  int32_t position = 0;
  for (auto& [key, data] : m_singleObjsData) {
    const bool full = position++ == m_compObjModelParam.m_fullDesignationIndex;
    if (followsCommonDesignation(data)) fillDesignationOfEntry(data, full);
  }
  m_spreadDesignation = m_compObjModelParam.m_commonDesignation.GetParams2D();
}

bool ResistanceCompObjVisualEditor::followsCommonDesignation(const ResistanceVisualObjData& data) const {
  const ResistanceSingleObjModelPtr& model = data.m_maker ? data.m_maker->getPrimaryModel() : nullptr;
  if (!model) return true;
  const std::vector<uint8_t>& own = model->m_macroObject.m_params2D;
  return own.empty() || own == m_spreadDesignation;
}

void ResistanceCompObjVisualEditor::fillDesignationOfEntry(ResistanceVisualObjData& data, bool full) {
  if (!data.m_maker || !data.m_visualData) return;
  fillDesignationOf(*data.m_maker, data.m_designationParam, m_compObjModelParam.m_commonDesignation, full);
  redraw(data);
}

// ---------------------------------------------------------------- getters

namespace {

// The active single object's model while single-seam editing is on with an active index.
const ResistanceSingleObjModel* activeModel(const ResistanceCompObjModelParam& param,
                                            const ResistanceVisualObjData* active) {
  if (!param.m_singleSeamEditing || param.m_activeSpotIndex == -1) return nullptr;
  static const ResistanceSingleObjModel none = [] {
    ResistanceSingleObjModel model;
    model.m_sectionParameters = {0, 0, 0, 0, 0, false, false};
    model.m_placementType = rpt_Unknown;
    return model;
  }();
  return active && active->m_maker && active->m_maker->getPrimaryModel() ? active->m_maker->getPrimaryModel().get()
                                                                         : &none;
}

}  // namespace

double ResistanceCompObjVisualEditor::getDepth(WeldingParamsType kind) const {
  const auto* model = activeModel(m_compObjModelParam, entryAt(m_compObjModelParam.m_activeSpotIndex));
  const ResistanceSectionParameters& section = model ? model->m_sectionParameters : m_compObjModelParam.m_sectionParameters;
  return kind == wpt_BeginDepth ? section.m_beginDepth : section.m_endDepth;
}

uint32_t ResistanceCompObjVisualEditor::getPointCount() const {
  const auto* model = activeModel(m_compObjModelParam, entryAt(m_compObjModelParam.m_activeSpotIndex));
  return (model ? model->m_sectionParameters : m_compObjModelParam.m_sectionParameters).m_pointCount;
}

double ResistanceCompObjVisualEditor::getStepLength() const {
  const auto* model = activeModel(m_compObjModelParam, entryAt(m_compObjModelParam.m_activeSpotIndex));
  return (model ? model->m_sectionParameters : m_compObjModelParam.m_sectionParameters).m_stepLength;
}

bool ResistanceCompObjVisualEditor::getAutoDepth() const {
  const auto* model = activeModel(m_compObjModelParam, entryAt(m_compObjModelParam.m_activeSpotIndex));
  return (model ? model->m_sectionParameters : m_compObjModelParam.m_sectionParameters).m_autoDepth;
}

ResistancePlacementType ResistanceCompObjVisualEditor::getPlacementType() const {
  const auto* model = activeModel(m_compObjModelParam, entryAt(m_compObjModelParam.m_activeSpotIndex));
  return model ? model->m_placementType : m_compObjModelParam.m_placementType;
}

bool ResistanceCompObjVisualEditor::getCreateObj2D() {
  if (m_singleObjsData.empty()) return m_compObjModelParam.m_createObj2D;
  bool any = false;
  for (const auto& [key, data] : m_singleObjsData) any = any || (data.m_maker && data.m_maker->getCreateObj2D());
  m_compObjModelParam.m_createObj2D = any;
  return any;
}

uint32_t ResistanceCompObjVisualEditor::getMinPointCount() const {
  if (m_singleObjsData.empty()) return m_compObjModelParam.m_sectionParameters.m_pointCount;
  uint32_t smallest = std::numeric_limits<uint32_t>::max();
  for (const auto& [key, data] : m_singleObjsData)
    if (data.m_maker) smallest = std::min(smallest, data.m_maker->getSectionParameters().m_pointCount);
  return smallest;
}

double ResistanceCompObjVisualEditor::getMinStepLength() const {
  if (m_singleObjsData.empty()) return 0;
  double smallest = std::numeric_limits<double>::max();
  for (const auto& [key, data] : m_singleObjsData)
    if (data.m_maker) smallest = std::min(smallest, data.m_maker->getSectionParameters().m_stepLength);
  return smallest;
}
