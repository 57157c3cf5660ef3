/*
 * Creates, marks and recognises the host objects for single seams and for their group, and moves
 * the stored data between those objects and memory. A new object is first stamped with the class
 * identifier of its kind, then given the library attributes and edit command. Group data lives in
 * m_param and the data of each seam in m_model under its object ID, so a seam has to be registered
 * by addObject before its model can be written by ID. Host objects are turned into wrappers before
 * they are read, written or kept as references, and back into API objects when welded parts or the
 * plane are asked for.
 */
#include "WeldData/WeldingVisualCompObjEditor.h"

#include "Frame/Configuration.h"
#include "Frame/LibraryHelpers.h"
#include "WeldData/WeldingVisualEditor.h"
#include "hlp22/Scopes.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "molvane/WeldingUtils.h"

namespace {

// The tree icons of the seam types, in the host's icon font.
const std::wstring kIconFont = L"#ShapeObject3D Base";

// Returns false and leaves icon untouched for a seam type without a case here, so a caller must
// test the result before using the code.
bool IconOf(WeldingSeamTypeEnum seamType, uint32_t& icon) {
  switch (seamType) {
    case WeldingSeamTypeEnum::Joint: icon = 0xE059; return true;
    case WeldingSeamTypeEnum::Angle: icon = 0xE058; return true;
    case WeldingSeamTypeEnum::Tee: icon = 0xE057; return true;
    case WeldingSeamTypeEnum::Overlap: icon = 0xE05A; return true;
    default: return false;
  }
}

}  // namespace

// These two values tell the kinds apart: isWeldingObj compares the stored class identifier with
// the first as an exact string, so changing it would make objects already stamped unrecognisable.
const std::wstring WeldingVisualCompObjEditor::WELDING_SINGLE_PLUGIN_GUID = L"{B79062AB-18CA-4C2C-A874-8D817D118EDE}";
const std::wstring WeldingVisualCompObjEditor::WELDING_COMP_PLUGIN_GUID = L"{F8D7F836-C962-4DAC-9A52-ED5B9D430847}";

// The registry is created here, which lets the other methods use m_model without a null check.
WeldingVisualCompObjEditor::WeldingVisualCompObjEditor() : m_model(std::make_shared<CommonCompObjModel>()) {}
WeldingVisualCompObjEditor::~WeldingVisualCompObjEditor() = default;

// Used for the objects whose stored parameters are read or written. The result of the call is not
// passed on, so the caller gets whatever the wrapper then holds.
CompTrObject WeldingVisualCompObjEditor::wrapUserObject(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(object), wrapper);
  return wrapper;
}

// Used for references to other model objects, here the welded parts and the plane, as opposed to
// the objects that store the parameters.
CompTrObject WeldingVisualCompObjEditor::wrap(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
  return wrapper;
}

// ---------------------------------------------------------------- parameters

void WeldingVisualCompObjEditor::initCompObjParam(const Configuration& config) {
  m_param.setCreateObj2D(config.m_createObj2D);
  m_param.setDrawSeam(config.m_drawSeam);
  // Must come before the check below, which looks at the calculation method this string has just
  // set.
  setMassParam(config.m_massParam);
  // A document that has kept no mass calculation yet weighs seams by density and section area.
  if (m_param.massParam().m_calcMethod == mcm_Unknown) m_param.massParam().m_calcMethod = mcm_ByDensityAndCrossSectionalArea;
  m_param.setObjectColor(config.m_objectColor);
  m_param.setPathMode(config.m_pathMode);
}

// The leading :: is needed because the member hides the free function of the same name; without it
// the call would not reach the parser.
void WeldingVisualCompObjEditor::setMassParam(std::wstring massParam) { ::setMassParam(massParam, m_param.massParam()); }

void WeldingVisualCompObjEditor::fillCommonParamBySeamlineParams(const WeldingModuleTransParam& otherParams,
                                                                 const std::wstring& massParam) {
  WeldingRebuilderBase::copyDescriptionParams(otherParams, m_param.params2D());
  setMassParam(massParam);
}

void WeldingVisualCompObjEditor::fillSeamlineParamsByCommonParam(WeldingModuleTransParam& params,
                                                                 unsigned seamsCount) {
  Module2DParamsXmlEditor xml;
  // The block is read, changed in one value and written back, so the count is set on top of what
  // the block already held. With seamsCount 2 and 3 registered seams, 5 is written.
  xml.read(params.Get3DParams());
  xml.setSeamsCount(static_cast<int>(seamsCount + m_model->size()));
  params.Set3DParams(xml.write());
}

// ---------------------------------------------------------------- host objects

bool WeldingVisualCompObjEditor::isWeldingObj(vtapi::IModelObjectPtr weldingObj) {
  const vtapi::IVeltraAPIObjectPtr typed = weldingObj;
  if (!typed || typed->GetObjectType() != vtapi::vt3d_UserDesignationObject3D) return false;
  // Without user parameters the object cannot be told from another library's.
  if (!vtapi::IUserParametersPtr(weldingObj)) return false;
  const vtapi::IModelUserObjectPtr user = weldingObj;
  // Only single seams pass: a group object carries the other identifier and gives false.
  return user && user->GetClassId() == WELDING_SINGLE_PLUGIN_GUID;
}

void WeldingVisualCompObjEditor::stampPluginId(const vtapi::IModelObjectPtr& object, const std::wstring& pluginId) {
  // An object without user parameters is left unstamped, matching isWeldingObj, which rejects such
  // an object before it looks at the identifier.
  if (!vtapi::IUserParametersPtr(object)) return;
  if (vtapi::IModelUserObjectPtr user = object) user->SetClassId(pluginId);
}

void WeldingVisualCompObjEditor::stampLibraryAttributes(const vtapi::IModelObjectPtr& object, int32_t editCommand) {
  if (vtapi::IUserParametersPtr parameters = object)
    parameters->SetLibraryAttributes(getLibraryStoredName(), LibraryName(), editCommand);
  VeltraAppl::SetPropertyObjectEditable(vtapi::IAPIObjectPtr(object), true);
}

void WeldingVisualCompObjEditor::createWeldingSingleTmpObj(vtapi::IModelObjectPtr weldingObj) {
  stampPluginId(weldingObj, WELDING_SINGLE_PLUGIN_GUID);
}

void WeldingVisualCompObjEditor::createWeldingCompTmpObj(vtapi::IModelObjectPtr weldingObj) {
  stampPluginId(weldingObj, WELDING_COMP_PLUGIN_GUID);
}

vtapi::IModelObjectPtr WeldingVisualCompObjEditor::createWeldingSingleTreeObject(vtapi::IVeltraDocument3DPtr doc3D) {
  if (!doc3D) return nullptr;
  // The guard lasts to the end of the function, so both the creation and the stamping run under
  // the switched flag.
  SwitchFlagCurrentLSKHelper outsideLocalSystem(doc3D);
  vtapi::IModelObjectPtr object = VeltraAppl::NewEntity(VeltraAppl::GetWorkPart(doc3D), vtapi::vt3d_UserDesignationObject3D);
  if (!object) return nullptr;
  createWeldingSingleTmpObj(object);
  stampLibraryAttributes(object, singleObjEditCommand);
  return object;
}

vtapi::IModelObjectPtr WeldingVisualCompObjEditor::createWeldingCompTreeObject(vtapi::IUserFolderPtr workFolder,
                                                                               vtapi::IVeltraDocument3DPtr doc3D) {
  // Held by pointer because the document is optional: a guard declared inside the if would end
  // before the object is created.
  std::unique_ptr<SwitchFlagCurrentLSKHelper> outsideLocalSystem;
  if (doc3D) outsideLocalSystem = std::make_unique<SwitchFlagCurrentLSKHelper>(doc3D);
  if (!workFolder) return nullptr;
  vtapi::IModelObjectPtr object = workFolder->NewObject(vtapi::vt3d_UserDesignationCompObj);
  if (!object) return nullptr;
  createWeldingCompTmpObj(object);
  stampLibraryAttributes(object, compObjEditCommand);
  return object;
}

void WeldingVisualCompObjEditor::setPropertyParams(vtapi::IModelObjectPtr compObj) {
  if (!compObj) return;
  const std::wstring& name = m_param.getName();
  // Cuts the name at its first null character. A buffer holding "Seam", a null and leftovers gives
  // "Seam"; without a null, find returns npos and substr keeps the whole name.
  compObj->SetName(name.substr(0, name.find(L'\0')));
  if (vtapi::IColorParamPtr color = compObj) color->SetColor(m_param.getObjectColor());
  SetUserFeatureIcon(vtapi::IAPIObjectPtr(compObj));
}

void WeldingVisualCompObjEditor::SetUserFeatureIcon(vtapi::IAPIObjectPtr obj) {
  uint32_t icon = 0;
  // No icon is drawn for a group of seams of every type.
  if (!IconOf(m_param.getSeamType(), icon)) return;
  VeltraAppl::SetUserFeatureIcon(vtapi::IModelObjectPtr(obj), icon, kIconFont);
}

// ---------------------------------------------------------------- models

bool WeldingVisualCompObjEditor::addCompObject(vtapi::IModelObjectPtr compObj) {
  createWeldingCompTmpObj(compObj);
  return readModel(wrapUserObject(compObj), m_param);
}

void WeldingVisualCompObjEditor::addObject(unsigned objID, vtapi::IModelObjectPtr singleObj, bool read) {
  auto model = std::make_shared<WeldingModel>();
  const CompTrObject wrapper = wrapUserObject(singleObj);
  // A failed read is not reported: the model is registered in either case, and with read false it
  // keeps its default values.
  if (read) readModel(wrapper, *model);
  createWeldingSingleTmpObj(singleObj);
  m_model->addObject(objID, wrapper, model);
}

void WeldingVisualCompObjEditor::addObject(unsigned objID, vtapi::IModelObjectPtr singleObj,
                                           WeldingModelPtr singleObjModel) {
  createWeldingSingleTmpObj(singleObj);
  // Takes a ready model instead of reading one. The registry shares it with the caller, so later
  // changes through either pointer show in both.
  m_model->addObject(objID, wrapUserObject(singleObj), std::move(singleObjModel));
}

void WeldingVisualCompObjEditor::writeModels(vtapi::IModelObjectPtr compObj) {
  ::writeModel(wrapUserObject(compObj), m_param);
  m_model->writeModels();
}

void WeldingVisualCompObjEditor::writeModel(unsigned objID, vtapi::IModelObjectPtr singleObj) {
  m_model->writeModel(objID, wrapUserObject(singleObj));
}

// ---------------------------------------------------------------- welded parts and plane

bool WeldingVisualCompObjEditor::addRemoveWeldedPartByObj(vtapi::IModelObjectPtr weldedPartObj) {
  const vtapi::IModelObjectPtr body = VeltraAppl::GetBodyObj(weldedPartObj);
  const vtapi::IModelObjectPtr component = VeltraAppl::getOwnInstanceByBody(body);
  // The component instance that owns the body is preferred, and the body itself stands in when
  // there is none. Picking any piece of an inserted component therefore records the component.
  const vtapi::IModelObjectPtr reference = component ? component : body;
  if (!reference) return false;
  m_param.addRemovePart(wrap(reference));
  return true;
}

void WeldingVisualCompObjEditor::getWeldedParts(std::vector<vtapi::IModelObjectPtr>& weldedParts) const {
  for (const CompTrObject& wrapper : m_param.getWeldedParts()) {
    const vtapi::IAPIObjectPtr object = VeltraAppl::GetAPIObjectByWrap(wrapper);
    const vtapi::IVeltraAPIObjectPtr typed = object;
    const bool bodyOrPart =
        typed && (typed->GetObjectType() == vtapi::vt3d_body || static_cast<bool>(vtapi::IPartPtr(object)));
    // An entry that no longer resolves to a body or part is added as null instead of skipped, so
    // positions match the stored list: if the second of three is lost, the result is first, null,
    // third. Entries are appended, and what the vector held before stays.
    weldedParts.push_back(bodyOrPart ? vtapi::IModelObjectPtr(object) : nullptr);
  }
}

void WeldingVisualCompObjEditor::setWeldedParts(const std::vector<vtapi::IModelObjectPtr>& weldedParts) {
  CompTrObjects wrappers;
  for (const auto& part : weldedParts) wrappers.push_back(wrap(part));
  m_param.setWeldedParts(wrappers);
}

vtapi::IModelObjectPtr WeldingVisualCompObjEditor::getPlane(bool& isSpecified) const {
  CompTrObject plane;
  m_param.getPlane(plane, isSpecified);
  return vtapi::IModelObjectPtr(VeltraAppl::GetAPIObjectByWrap(plane));
}

void WeldingVisualCompObjEditor::setPlane(vtapi::IModelObjectPtr plane) { m_param.setPlane(wrap(plane)); }

// ---------------------------------------------------------------- free helpers

namespace waf {

int getSeamNumber(vtapi::IModelObjectPtr obj) {
  WeldingVisualEditor editor;
  getEditor(obj, editor);
  return editor.getSeamNumber();
}

COLORREF getObjectColor(vtapi::IModelObjectPtr obj) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(obj), wrapper, true);
  return ::getObjectColor(wrapper);
}

}  // namespace waf
