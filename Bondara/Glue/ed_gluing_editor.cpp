/*
 * Builds, loads and commits the pair of objects that make up a glued joint, and passes values
 * between the host's objects and the gluing model. init sets the two objects and the primary
 * model, for a new joint or from an existing composite. The setters and getters then work on that
 * model, and createOrEdit names both objects, writes the model to the single one and hands the
 * pair to Controller. With no primary model, setters do nothing and getters give an empty result.
 * The model holds CompTrObject wrappers, so objects are wrapped on the way in and unwrapped on the
 * way out.
 */
#include "Glue/ed_gluing_editor.h"

#include <cwctype>
#include <limits>

#include "Frame/LibraryHelpers.h"
#include "WeldData/Controller.h"
#include "hlp22/Scopes.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"
#include "vtapi/VtFeature.h"

namespace {

const std::wstring kGluingIconFont = L"#ShapeObject3D Base";
constexpr uint32_t kGluingIcon = 0xE05C;

// A null object gives a default-constructed wrapper, so a caller can pass on "nothing" without a
// check of its own.
CompTrObject gluingWrap(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  if (object) VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
  return wrapper;
}

vtapi::IModelObjectPtr gluingUnwrap(const CompTrObject& wrapper) {
  return vtapi::IModelObjectPtr(VeltraAppl::GetAPIObjectByWrap(wrapper));
}

// A face stays itself; anything else becomes the body or part it gives.
vtapi::IModelObjectPtr gluingResolve(const CompTrObject& wrapper, bool keepUnresolved) {
  const vtapi::IModelObjectPtr object = gluingUnwrap(wrapper);
  const vtapi::IVeltraAPIObjectPtr typed = object;
  if (typed && typed->GetObjectType() == vtapi::vt3d_face) return object;
  // An object that gives no body comes back unchanged with keepUnresolved, as the sides need it,
  // and as null without it, as for the glued parts.
  const vtapi::IModelObjectPtr body = VeltraAppl::filterPartBody(object);
  if (body || !keepUnresolved) return body;
  return object;
}

// Assigning to another interface pointer asks the object for that interface and gives null if it
// has none, so the class id and the library attributes are each skipped independently.
void gluingStamp(const vtapi::IModelObjectPtr& object, const std::wstring& pluginId, int32_t command) {
  if (vtapi::IModelUserObjectPtr user = object) user->SetClassId(pluginId);
  if (vtapi::IUserParametersPtr parameters = object)
    parameters->SetLibraryAttributes(getLibraryStoredName(), LibraryName(), command);
  VeltraAppl::SetUserFeatureIcon(object, kGluingIcon, kGluingIconFont);
  VeltraAppl::SetPropertyObjectEditable(vtapi::IAPIObjectPtr(object), true);
}

// Gives 0, which is black, for a null object or one without a colour interface.
COLORREF gluingColorOf(const vtapi::IModelObjectPtr& object) {
  const vtapi::IColorParamPtr color = object;
  return color ? color->GetColor() : 0;
}

void gluingSetNameAndColor(const vtapi::IModelObjectPtr& object, const std::wstring& name, COLORREF color) {
  if (!object) return;
  object->SetName(name);
  if (vtapi::IColorParamPtr colorParam = object) colorParam->SetColor(color);
}

}  // namespace

const std::wstring GluingVisualEditor::GLUING_SINGLE_PLUGIN_GUID = L"{1C350261-3B66-4CA7-BDC5-3ABC15DB67C1}";
const std::wstring GluingVisualEditor::GLUING_COMP_PLUGIN_GUID = L"{EBF1BC93-F29D-4A02-B34C-923801CEF5D2}";

GluingVisualEditor::GluingVisualEditor() = default;
GluingVisualEditor::GluingVisualEditor(GluingModelPtr model) : BaseGluingEditor(std::move(model)) {}

GluingVisualEditor::~GluingVisualEditor() {
  m_compObj = nullptr;
  m_singleObj = nullptr;
}

// ---------------------------------------------------------------- life cycle

bool GluingVisualEditor::init(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IUserFolderPtr workFolder,
                              vtapi::IModelObjectPtr editObj, std::wstring nextName) {
  // No object to edit means a new joint. The model has to be in place before setPlane, which would
  // otherwise do nothing.
  if (!editObj) {
    m_edit = false;
    m_compObj = createGluingCompTreeObject(workFolder, doc3D);
    m_singleObj = createGluingSingleTreeObject(doc3D);
    setPrimaryModel(addObject(m_singleObj, false));
    if (!m_singleObj) return false;
    m_objParam.m_color = gluingColorOf(m_singleObj);
    m_objParam.m_name = std::move(nextName);
    const vtapi::IPart3DPtr part(VeltraAppl::GetWorkPart(doc3D));
    const vtapi::IModelObjectCollectionPtr planes = part ? part->GetObjects(vtapi::vt3d_planeXOY) : nullptr;
    // A new joint starts on the work part's first XOY plane, or with an empty wrapper when none is
    // found.
    setPlane(planes && planes->GetCount() > 0 ? planes->GetItem(0) : nullptr);
    return true;
  }
  m_edit = true;
  const vtapi::IVeltraAPIObjectPtr typed = editObj;
  // Only the composite is accepted for editing; a single gluing object given here is refused
  // before anything is loaded.
  if (!typed || typed->GetObjectType() != vtapi::vt3d_UserDesignationCompObj) return false;
  m_compObj = editObj;
  std::vector<vtapi::IModelObjectPtr> singles;
  VeltraAppl::FillOperationsByFeatureTree(editObj, vtapi::vt3d_UserDesignationObject3D, singles, false,
                                          std::numeric_limits<uint32_t>::max(), false, false);
  // The model is loaded only if the composite has exactly one gluing object. With none or several,
  // init still returns true, but there is no primary model and m_singleObj is not set here.
  if (singles.size() == 1) addObjInModel(doc3D, singles.front(), true);
  // An edited joint keeps its own name; nextName serves new joints only.
  m_objParam.m_name = editObj->GetName();
  initEditor();
  return true;
}

// Returns null, leaving m_singleObj as it was, when the object is null or gives no wrapper. With
// read false the model is a fresh one and the object's stored data is not looked at, which suits
// an object just created.
GluingModelPtr GluingVisualEditor::addObject(vtapi::IModelObjectPtr singleObj, bool read) {
  createGluingSingleTmpObj(singleObj);
  CompTrObject wrapper;
  if (!singleObj || !VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(singleObj), wrapper)) return nullptr;
  auto model = std::make_shared<GluingModel>();
  m_singleObj = singleObj;
  if (read) readModel(wrapper, *model);
  return model;
}

void GluingVisualEditor::addObjInModel(vtapi::IVeltraDocument3DPtr, vtapi::IModelObjectPtr singleObj, bool read) {
  setPrimaryModel(addObject(singleObj, read));
  // addObject sets this only on success; here it is set in either case, so m_singleObj can be
  // present while the primary model is null.
  m_singleObj = singleObj;
  m_objParam.m_color = gluingColorOf(singleObj);
}

vtapi::IModelObjectPtr GluingVisualEditor::createGluingSingleTreeObject(vtapi::IVeltraDocument3DPtr doc3D) {
  if (!doc3D) return nullptr;
  // The helper is a named local so that it lasts until the return and covers both the creation and
  // the stamping of the object.
  SwitchFlagCurrentLSKHelper outsideLocalSystem(doc3D);
  vtapi::IModelObjectPtr object = VeltraAppl::NewEntity(VeltraAppl::GetWorkPart(doc3D), vtapi::vt3d_UserDesignationObject3D);
  if (!object) return nullptr;
  gluingStamp(object, GLUING_SINGLE_PLUGIN_GUID, singleObjEditCommand);
  return object;
}

vtapi::IModelObjectPtr GluingVisualEditor::createGluingCompTreeObject(vtapi::IUserFolderPtr workFolder,
                                                                      vtapi::IVeltraDocument3DPtr doc3D) {
  if (!workFolder) return nullptr;
  // The folder is required but the document is not, so the helper is held by a pointer and made
  // only when there is a document. Declared outside the if, it lives on through NewObject.
  std::unique_ptr<SwitchFlagCurrentLSKHelper> outsideLocalSystem;
  if (doc3D) outsideLocalSystem = std::make_unique<SwitchFlagCurrentLSKHelper>(doc3D);
  vtapi::IModelObjectPtr object = workFolder->NewObject(vtapi::vt3d_UserDesignationCompObj);
  if (!object) return nullptr;
  gluingStamp(object, GLUING_COMP_PLUGIN_GUID, compObjEditCommand);
  return object;
}

void GluingVisualEditor::createGluingSingleTmpObj(vtapi::IModelObjectPtr obj) {
  if (vtapi::IModelUserObjectPtr user = obj) user->SetClassId(GLUING_SINGLE_PLUGIN_GUID);
}

// The :: in the call is needed: this method's name hides the free writeModel, which takes the
// wrapper and the model. Nothing is written if the single object, the model or the wrapper is
// absent.
void GluingVisualEditor::writeModel() {
  CompTrObject wrapper;
  if (m_singleObj && getPrimaryModel() && VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(m_singleObj), wrapper))
    ::writeModel(wrapper, *getPrimaryModel());
}

void GluingVisualEditor::createOrEdit(vtapi::IUserFolderPtr weldingFolder) {
  if (!m_compObj) return;
  // The joint keeps the name the designer gave; its single object is named after the glue.
  std::wstring singleName = m_objParam.m_name;
  // singleName starts as the joint's name, and without a model getMaterialName leaves it so; the
  // single object then carries the same name as the joint.
  getMaterialName(singleName);
  gluingSetNameAndColor(m_singleObj, singleName, m_objParam.m_color);
  // The model goes into the single object before Controller receives the pair, so what is
  // committed holds the latest values.
  writeModel();
  gluingSetNameAndColor(m_compObj, m_objParam.m_name, m_objParam.m_color);
  std::vector<vtapi::IModelObjectPtr> singles;
  // A null is kept out of the list, so Controller gets an empty list and not a null entry.
  if (m_singleObj) singles.push_back(m_singleObj);
  Controller::create(m_compObj, singles, weldingFolder, m_edit);
}

// Both pointers keep their values after EndUse, so this does not return the editor to its state
// before init.
void GluingVisualEditor::clear() {
  if (m_singleObj) m_singleObj->EndUse();
  if (m_compObj) m_compObj->EndUse();
}

// ---------------------------------------------------------------- model values

void GluingVisualEditor::setPlane(vtapi::IModelObjectPtr plane) {
  if (getPrimaryModel()) getPrimaryModel()->setPlane(gluingWrap(plane));
}

// isSpecified is cleared first, so it has a defined value even on the return without a model.
vtapi::IModelObjectPtr GluingVisualEditor::getPlane(bool& isSpecified) const {
  isSpecified = false;
  if (!getPrimaryModel()) return nullptr;
  return gluingUnwrap(getPrimaryModel()->getPlane(isSpecified));
}

void GluingVisualEditor::setRefLeader(vtapi::IModelObjectPtr entityObj) {
  if (getPrimaryModel()) getPrimaryModel()->setRefLeader(gluingWrap(entityObj));
}

vtapi::IModelObjectPtr GluingVisualEditor::getRefLeader() const {
  return getPrimaryModel() ? gluingUnwrap(getPrimaryModel()->getRefLeader()) : nullptr;
}

// The joint's two texts live in separate places of one leader: this one on the shelf, the number
// on the branch.
void GluingVisualEditor::setTextLeader(std::wstring text) {
  if (getPrimaryModel()) getPrimaryModel()->setLeaderText(ltt_TextOnShelf, text);
}

std::wstring GluingVisualEditor::getTextLeader() const {
  return getPrimaryModel() ? getPrimaryModel()->getLeaderText(ltt_TextOnShelf) : std::wstring();
}

void GluingVisualEditor::setNumLeader(std::wstring text) {
  if (getPrimaryModel()) getPrimaryModel()->setLeaderText(ltt_TextOnBranch, text);
}

std::wstring GluingVisualEditor::getNumLeaderStr() const {
  return getPrimaryModel() ? getPrimaryModel()->getLeaderText(ltt_TextOnBranch) : std::wstring();
}

// Takes the whole number after the last space and ignores what follows its digits: "№ 12" gives
// 12, and so does "№ 12a". A text with no space, such as "12", gives -1, as does one that ends in
// a space.
int GluingVisualEditor::getNumLeader() const {
  const std::wstring text = getNumLeaderStr();
  const size_t space = text.rfind(L' ');
  if (text.empty() || space == std::wstring::npos) return -1;
  size_t at = space + 1;
  while (at < text.size() && std::iswspace(text[at])) ++at;
  bool negative = false;
  // One sign is accepted and stepped over; only a minus changes the result.
  if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) negative = text[at++] == L'-';
  long long value = 0;
  size_t digits = 0;
  for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at, ++digits) {
    value = value * 10 + (text[at] - L'0');
    // The bound is one above the largest int, so that the digits of the smallest int, 2147483648,
    // pass until the sign is applied. Stopping here also keeps value far from overflowing long
    // long, however many digits the text has.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return -1;
  }
  if (digits == 0) return -1;
  if (negative) value = -value;
  // With the sign known the exact range is checked: 2147483648 is rejected here, while -2147483648
  // is accepted.
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(value);
}

void GluingVisualEditor::setGluedMode(GluingBuildType gluedMode) {
  if (getPrimaryModel()) getPrimaryModel()->setBuildType(gluedMode);
}

// gbt_Unknown stands for the missing model.
GluingBuildType GluingVisualEditor::getGluedMode() const {
  return getPrimaryModel() ? getPrimaryModel()->getBuildType() : gbt_Unknown;
}

void GluingVisualEditor::setMaterialXml(const std::wstring& xml) {
  if (getPrimaryModel()) getPrimaryModel()->saveMaterialXml(xml);
}

void GluingVisualEditor::getMaterialLocation(std::wstring& materialLocation) const {
  if (getPrimaryModel()) getPrimaryModel()->getMaterialLocation(materialLocation);
}

// Without a model the string passed in is left untouched, which createOrEdit uses to supply a
// fallback name.
void GluingVisualEditor::getMaterialName(std::wstring& materialName) const {
  if (getPrimaryModel()) getPrimaryModel()->getMaterialName(materialName);
}

void GluingVisualEditor::setDensity(double density) {
  if (getPrimaryModel()) getPrimaryModel()->setDensity(density);
}

// False without a model, and density then keeps the caller's value, so the caller should
// initialise it. Thickness and filling work the same way.
bool GluingVisualEditor::getDensity(double& density) const {
  return getPrimaryModel() && getPrimaryModel()->getDensity(density);
}

void GluingVisualEditor::setThickness(double thickness) {
  if (getPrimaryModel()) getPrimaryModel()->setThickness(thickness);
}

bool GluingVisualEditor::getThickness(double& thickness) const {
  return getPrimaryModel() && getPrimaryModel()->getThickness(thickness);
}

void GluingVisualEditor::setKFilling(double kFilling) {
  if (getPrimaryModel()) getPrimaryModel()->setKFilling(kFilling);
}

bool GluingVisualEditor::getKFilling(double& kFilling) const {
  return getPrimaryModel() && getPrimaryModel()->getKFilling(kFilling);
}

void GluingVisualEditor::setArround(bool arround) {
  if (getPrimaryModel()) getPrimaryModel()->setArround(arround);
}

bool GluingVisualEditor::getArround() const { return getPrimaryModel() && getPrimaryModel()->getArround(); }

void GluingVisualEditor::setDrawGlue(bool val) {
  if (getPrimaryModel()) getPrimaryModel()->setDrawGlue(val);
}

bool GluingVisualEditor::getDrawGlue() const { return getPrimaryModel() && getPrimaryModel()->getDrawGlue(); }

// ---------------------------------------------------------------- glued parts and sides

void GluingVisualEditor::getGluedParts(std::vector<vtapi::IModelObjectPtr>& gluedParts) const {
  if (!getPrimaryModel()) return;
  // Parts are appended and the vector is not cleared. A part that gives neither a face nor a body
  // is added as null, so the new entries match the model's parts one for one.
  for (const CompTrObject& part : getPrimaryModel()->getParts()) gluedParts.push_back(gluingResolve(part, false));
}

// Replaces the model's whole list. A null in the input becomes an empty wrapper and keeps its
// place.
void GluingVisualEditor::setGluedParts(const std::vector<vtapi::IModelObjectPtr>& gluedParts) {
  if (!getPrimaryModel()) return;
  CompTrObjects parts;
  for (const auto& part : gluedParts) parts.push_back(gluingWrap(part));
  getPrimaryModel()->setParts(std::move(parts));
}

// The object is traced to its body and then to the instance that owns the body, if there is one,
// so a pick inside a component stands for the component. True means a part was passed to the
// model, not whether it was added or removed; false means no body was found or there is no model.
bool GluingVisualEditor::addRemoveGluedPartByObj(vtapi::IModelObjectPtr gluedPartObj) {
  if (!getPrimaryModel()) return false;
  const vtapi::IModelObjectPtr body = VeltraAppl::GetBodyObj(gluedPartObj);
  const vtapi::IModelObjectPtr instance = VeltraAppl::getOwnInstanceByBody(body);
  const vtapi::IModelObjectPtr part = instance ? instance : body;
  if (!part) return false;
  getPrimaryModel()->addRemovePart(gluingWrap(part));
  return true;
}

void GluingVisualEditor::addRemoveObj(vtapi::IModelObjectPtr gluObj, size_t ind) {
  // The base method has to be named in full, because this overload hides it and takes a host
  // object where the base takes a wrapper.
  BaseGluingEditor::addRemoveObj(gluingWrap(gluObj), ind);
}

// The parameters equal those of the base method, so without the qualification this would call
// itself without end; the same holds for removeObjs.
void GluingVisualEditor::removeObj(size_t indSet, size_t index) { BaseGluingEditor::removeObj(indSet, index); }

void GluingVisualEditor::removeObjs() { BaseGluingEditor::removeObjs(); }

bool GluingVisualEditor::getContactFaces(size_t index, vtapi::IModelObjectPtr& face1,
                                         vtapi::IModelObjectPtr& face2) const {
  const std::vector<GluingContact>& contacts = getContacts();
  // An index equal to the number of contacts is already refused: with 3 contacts, 0 to 2 are
  // valid.
  if (index >= contacts.size()) return false;
  face1 = gluingUnwrap(contacts[index].face1);
  face2 = gluingUnwrap(contacts[index].face2);
  return true;
}

void GluingVisualEditor::getGluObjs(size_t indSet, std::vector<vtapi::IModelObjectPtr>& refs) const {
  // Appends like getGluedParts, but an object without a body is returned as itself, so what was
  // chosen for a side is not lost.
  for (const CompTrObject& object : getObjs(indSet)) refs.push_back(gluingResolve(object, true));
}

void GluingVisualEditor::setGluObjs(size_t indSet, const std::vector<vtapi::IModelObjectPtr>& refs) {
  // A side number outside the model's sides is ignored. For a valid one the list given replaces
  // the side's objects, and an empty list is passed on as such.
  if (indSet >= GluingModel::kSides) return;
  CompTrObjects objects;
  for (const auto& object : refs) objects.push_back(gluingWrap(object));
  setObjs(indSet, std::move(objects));
}
