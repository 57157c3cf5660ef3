/*
 * Keeps a group of weld seams in step with one set of composite parameters. CompObjParam holds the
 * shared values, m_sameSeamsVisualObjs maps an id to a seam's host object, editor, render and
 * designation block, and m_sameSeamsObjMaker holds the models those editors work on. Data flows
 * from an existing composite object into the parameters, or from the parameters into the seams.
 * Parameter setters store a value in the composite and then pass it to the seams. The seam with
 * the full designation is found by its position in the map, not by its id.
 */
#include "WeldData/WeldingVisualProcessDataManager.h"

#include <cwctype>
#include <limits>

#include "Frame/Configuration.h"
#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "molvane/WeldingUtils.h"
#include "res/ResourceIds.h"

WeldingVisualProcessDataManager::WeldingVisualProcessDataManager() = default;

// Drops the references held here. Calling EndUse on the host objects is the job of clear(), not of
// this destructor.
WeldingVisualProcessDataManager::~WeldingVisualProcessDataManager() {
  m_curveStyles.clear();
  m_oldObjs.clear();
  m_compObj = nullptr;
  m_sameSeamsVisualObjs.clear();
}

// Two managers are equal when their composite parameters describe alike seams. The seam maps, ids
// and host objects are not compared.
bool WeldingVisualProcessDataManager::operator==(const WeldingVisualProcessDataManager& other) const {
  const CompObjParam mine = getActiveCompObjParam(), theirs = other.getActiveCompObjParam();
  return mine.describesAlikeSeams(theirs);
}

// The stored value is a position in the map's iteration order. It is checked first because
// advancing an iterator past end() is undefined: with two seams, positions 0 and 1 are found and 2
// gives end().
VisualObjMap::iterator WeldingVisualProcessDataManager::getSeamWithFullDesignationData() {
  const uint32_t position = getActiveCompObjParam().getSeamWithFullDesignation();
  if (position >= m_sameSeamsVisualObjs.size()) return m_sameSeamsVisualObjs.end();
  return std::next(m_sameSeamsVisualObjs.begin(), position);
}

// ---------------------------------------------------------------- filling

namespace {

// The order of this list matters, since the position of the seam with the full designation is
// counted along it by init and initCommonData.
std::vector<vtapi::IModelObjectPtr> seamObjectsOf(const vtapi::IModelObjectPtr& compObj) {
  std::vector<vtapi::IModelObjectPtr> seams;
  VeltraAppl::FillOperationsByFeatureTree(compObj, vtapi::vt3d_UserDesignationObject3D, seams, false,
                                          std::numeric_limits<uint32_t>::max(), false, false);
  return seams;
}

}  // namespace

// Loads an existing composite object and adds its seams to the map. If the object maker cannot
// read the composite, its parameters are taken from the seam with the full designation instead.
// The result is then false, although the seams have been added.
bool WeldingVisualProcessDataManager::init(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IModelObjectPtr compObj) {
  if (!compObj) return false;
  if (!vtapi::IsSameObject(vtapi::IAPIObjectPtr(m_compObj), vtapi::IAPIObjectPtr(compObj))) m_compObj = compObj;
  getActiveCompObjParam().init();
  const bool read = m_sameSeamsObjMaker.addCompObject(compObj);
  const std::vector<vtapi::IModelObjectPtr> seams = seamObjectsOf(compObj);
  uint32_t count = 0;
  for (const vtapi::IModelObjectPtr& seam : seams) {
    if (!seam) continue;
    addObjInModel(doc3D, seam, true);
    const uint32_t position = getActiveCompObjParam().getSeamWithFullDesignation();
    // count advances for non-empty seams alone, so it matches positions in a map that started
    // empty. The second test guards std::next. With position 1 the first seam is passed over, the
    // second is handled and the third is passed over again.
    if (count++ != position || position >= m_sameSeamsVisualObjs.size()) continue;
    VisualObjData& full = std::next(m_sameSeamsVisualObjs.begin(), position)->second;
    // addObjInModel has just made this seam the active one, so the active id is its own.
    const COLORREF color = m_sameSeamsObjMaker.getObjectColor(m_sameSeamsActiveWeld);
    // A composite that was read keeps its own parameters and takes just the colour; otherwise the
    // seam supplies the whole set.
    if (read)
      getActiveCompObjParam().setObjectColor(color);
    else
      initCompObjParam(full, color);
    getActiveCompObjParam().params2D().SetParams2D(full.m_designationParam.GetParams2D());
  }
  // Adding the seams left the last one active, so the active id is put back to 1.
  if (!seams.empty()) m_sameSeamsActiveWeld = 1;
  return read;
}

// Prepares the parameters for creating a composite object. The seam type and the next number have
// to be in the XML before the module fills the designation from that block, so the module call
// stays last.
bool WeldingVisualProcessDataManager::initWhenCreate(vtapi::IUserFolderPtr workFolder, vtapi::IVeltraDocument3DPtr,
                                                     const Configuration& config) {
  getActiveCompObjParam().init();
  // This is not a no-op: the value comes from the parameters, but setSeamType also writes it into
  // the XML block.
  setSeamType(getActiveCompObjParam().getSeamType());
  m_sameSeamsObjMaker.initCompObjParam(config);
  initDataByOthers(workFolder);
  Singleton<SeamlineModule>::Instance().FillDesignationParam(CreateWeldSymbols, &getActiveCompObjParam().params2D());
  return true;
}

// Picks a number one above the largest in the folder. The first seam speaks for its whole object,
// since the seams of a composite share their number. Numbers 2, 5 and 3 give 6, and an empty
// folder gives 1. Without a folder the number is left as it is.
void WeldingVisualProcessDataManager::initDataByOthers(vtapi::IUserFolderPtr workFolder) {
  if (!workFolder) return;
  vtapi::IModelObjectCollectionPtr objects = workFolder->GetObjects();
  int largest = 0;
  for (int32_t i = 0; objects && i < objects->GetCount(); ++i) {
    const std::vector<vtapi::IModelObjectPtr> seams = VeltraAppl::SubFeatureCollection(objects->GetItem(i), true, true);
    if (!seams.empty()) largest = std::max(largest, waf::getSeamNumber(seams.front()));
  }
  setSeamNumber(largest + 1);
}

// Refreshes the composite parameters from what the host object has stored. m_oldObjs is kept
// afterwards, as fillDesignationBySeamlineParams passes its size to the object maker.
void WeldingVisualProcessDataManager::initCommonData() {
  m_oldObjs.clear();
  if (!m_compObj) return;
  m_oldObjs = seamObjectsOf(m_compObj);
  const uint32_t position = getActiveCompObjParam().getSeamWithFullDesignation();
  // The map and the host's list are filled separately and can differ in length, so the position
  // has to be valid in both.
  if (position >= m_sameSeamsVisualObjs.size() || position >= m_oldObjs.size() || !m_oldObjs[position]) return;
  const vtapi::IModelObjectPtr& stored = m_oldObjs[position];
  // The stored seam is read into a temporary record, so the editors in the map are not disturbed.
  // The record is dropped at the end; what stays is what the calls below put into the composite
  // parameters.
  VisualObjData temporary;
  temporary.m_obj = stored;
  temporary.m_maker = std::make_shared<WeldingVisualEditor>();
  waf::getEditor(stored, *temporary.m_maker);
  // Has to come before initObjData, which copies the composite's values into the seam and would
  // otherwise bring in the earlier ones.
  initCompObjParam(temporary, waf::getObjectColor(stored));
  initObjData(temporary, true, false, true);
  getObjectName(temporary, 1);
}

// Adds a seam that already has an editor. Its model is registered with the object maker under the
// same id, so both work on one model. The seam becomes the active one, and unlike the overload
// that takes a host object, this one marks the manager as changed.
void WeldingVisualProcessDataManager::addObjInModel(const VisualObjData& visualData) {
  if (!visualData.m_maker) return;
  const uint32_t id = m_sameSeamsObj_cntr;
  m_sameSeamsObjMaker.addObject(id, visualData.m_obj, visualData.m_maker->getPrimaryModel());
  m_sameSeamsVisualObjs.insert_or_assign(id, visualData);
  m_sameSeamsActiveWeld = id;
  ++m_sameSeamsObj_cntr;
  m_change = true;
}

vtapi::IModelObjectPtr WeldingVisualProcessDataManager::addWeldingObj(vtapi::IVeltraDocument3DPtr doc3D) {
  vtapi::IModelObjectPtr object = m_sameSeamsObjMaker.createWeldingSingleTreeObject(doc3D);
  // When no object could be created nothing is added and the empty pointer is returned. The last
  // argument is false because a newly created object is not to be read.
  if (object) addObjInModel(doc3D, object, false);
  return object;
}

// Brings one seam in line with the composite. The common values go into the editor first, on
// creation followed by the private ones. The designation block is then completed and handed to the
// module, and on creation it is read back into the editor. With initCommonParam the seam's block
// is also passed on to the composite.
void WeldingVisualProcessDataManager::initObjData(VisualObjData& objData, bool initCommonParam, bool create,
                                                  bool createParam2D) {
  if (!objData.m_maker) return;
  WeldingVisualEditor& editor = *objData.m_maker;
  setFromCommonParam(objData);
  if (create) setPrivateParamFromCommonParam(objData);
  // A block that already has XML is kept. An empty one is replaced by a new block filled from the
  // editor, so that the later steps have a description to work on.
  if (objData.m_designationParam.Get3DParams().empty() && createParam2D) {
    objData.m_designationParam = WeldingModuleTransParam();
    editor.fillSeamlineParams(objData.m_designationParam);
    editor.createDescriptionParams(objData.m_designationParam);
  }
  if (create) setParamsType(objData, pt_forCreate);
  editor.fillSeamlineParams(objData.m_designationParam);
  Singleton<SeamlineModule>::Instance().FillDesignationParam(CreateWeldSymbols, &objData.m_designationParam);
  // The module received the block by pointer just before, so reading it here gives the editor what
  // the module filled in.
  if (create) editor.fillDesignationBySeamlineParams(objData.m_designationParam);
  if (initCommonParam) m_sameSeamsObjMaker.fillCommonParamBySeamlineParams(objData.m_designationParam, L"");
  // Stays last because fillDesignationBySeamlineParams sets a reverse diameter of its own, and the
  // composite's diameters have to win.
  setFromCommonSeamlineParam(objData);
}

void WeldingVisualProcessDataManager::initObjData(bool create) {
  int position = 0;
  for (auto& [id, data] : m_sameSeamsVisualObjs) {
    // position is still 0 for the first seam, so that one alone feeds the composite, and the seams
    // after it take the values over. The increment in the next call makes the names count from 1.
    initObjData(data, position == 0, create, true);
    getObjectName(data, ++position);
    // Needs the joint type from the designation block, so it can run only after initObjData has
    // completed that block.
    if (create) initCurveStyle(data);
  }
}

// Works in the opposite direction to setPrivateParamFromCommonParam: one seam's model supplies the
// composite's values. The colour is an argument because init gets it from the object maker and
// initCommonData from the host object.
void WeldingVisualProcessDataManager::initCompObjParam(VisualObjData& objData, COLORREF color) {
  if (!objData.m_maker) return;
  CompObjParam& param = getActiveCompObjParam();
  const WeldingModel& model = *objData.m_maker->getPrimaryModel();
  param.setCreateObj2D(model.getCreateObj2D());
  param.setDrawSeam(model.getDrawSeam());
  m_sameSeamsObjMaker.setMassParam(objData.m_maker->getMassParam());
  param.setObjectColor(color);
  initStyleCompObjParam(objData);
  param.realisticSectionParam() = objData.m_maker->getRealisticSectionParam();
  WeldingRebuilderBase::copyDescriptionParams(objData.m_designationParam, param.params2D());
}

void WeldingVisualProcessDataManager::initStyleCompObjParam(VisualObjData& objData) {
  if (!objData.m_maker) return;
  DisplayedParam& style = getActiveCompObjParam().curveStyle();
  objData.m_maker->getPrimaryModel()->getSeamCurveStyleData(style.m_styleNumber, style.m_stylesLibPath);
}

namespace {

// Reads the block's XML, lets the change edit it and writes it back when it changed something.
template <class Change>
bool editXml(WeldingModuleTransParam& block, Change change) {
  Module2DParamsXmlEditor xml;
  const std::wstring text = block.Get3DParams();
  // Empty or unreadable text is replaced by a new description, so that the change has a document
  // to edit.
  if (text.empty() || !xml.read(text)) xml.createDescriptionParams();
  // On false nothing is written back, not even a description created just above.
  if (!change(xml)) return false;
  block.Set3DParams(xml.write());
  return true;
}

}  // namespace

// The type is held twice, as an enum in the parameters and as a number in the XML, and both are
// set here to keep them equal.
void WeldingVisualProcessDataManager::setSeamType(WeldingSeamTypeEnum seamType) {
  getActiveCompObjParam().setSeamType(seamType);
  editXml(getActiveCompObjParam().params2D(),
          [&](Module2DParamsXmlEditor& xml) { return xml.setSeamType(static_cast<int>(seamType)); });
}

// This changes the composite's XML alone. The editors get the number later through
// setFromCommonSeamsStyleParam or a designation fill.
void WeldingVisualProcessDataManager::setSeamNumber(int seamNumber) {
  editXml(getActiveCompObjParam().params2D(), [&](Module2DParamsXmlEditor& xml) { return xml.setSeamNumber(seamNumber); });
}

// Gives 0 when the XML cannot be read.
int WeldingVisualProcessDataManager::getSeamNumber() const {
  Module2DParamsXmlEditor xml;
  int seamNumber = 0;
  if (xml.read(getActiveCompObjParam().params2D().Get3DParams())) xml.getSeamNumber(seamNumber);
  return seamNumber;
}

// ---------------------------------------------------------------- composite parameters into one seam

void WeldingVisualProcessDataManager::setFromCommonParam(VisualObjData& objData) {
  if (!objData.m_maker) return;
  const CompObjParam& param = getActiveCompObjParam();
  setFromCommonSeamsStyleParam(objData);
  objData.m_maker->getPrimaryModel()->setSeamCurveStyleData(param.curveStyle().m_styleNumber,
                                                            param.curveStyle().m_stylesLibPath);
  // Reads the same composite XML as getSeamNumber, so the seam number set two steps earlier is
  // written again with the same value.
  objData.m_maker->fillDesignationBySeamlineParams(param.params2D());
  setFromCommonParam3D(objData);
}

void WeldingVisualProcessDataManager::setFromCommonSeamsStyleParam(VisualObjData& objData) {
  if (!objData.m_maker) return;
  objData.m_objParam.m_color = getActiveCompObjParam().getObjectColor();
  objData.m_maker->setSeamNumber(getSeamNumber());
}

// Copies the settings a seam can hold for itself: section, plane, diameter, orientation and
// intermittent layout. initObjData calls this on creation alone, because for an existing seam it
// would overwrite that seam's own settings.
void WeldingVisualProcessDataManager::setPrivateParamFromCommonParam(VisualObjData& objData) {
  if (!objData.m_maker) return;
  const CompObjParam& param = getActiveCompObjParam();
  WeldingVisualEditor& editor = *objData.m_maker;
  editor.setSectionWay(param.getSectionWay());
  editor.setRealisticSectionParam(param.realisticSectionParam());
  // getPlane needs somewhere to put this flag; the plane is passed on whatever the flag says.
  bool isSpecified = false;
  editor.setPlane(m_sameSeamsObjMaker.getPlane(isSpecified));
  WeldingRebuilderBase::copyDescriptionParams(param.params2D(), objData.m_designationParam);
  editor.setWeldDiameter(param.getWeldDiam());
  const OrientationParam& orientation = param.orientationParam();
  editor.setMirrorSection(orientation.m_mirrorSection);
  editor.setRotateAngle(orientation.m_rotateAngle);
  editor.setOffsetX(orientation.m_offsetX);
  editor.setOffsetY(orientation.m_offsetY);
  editor.setBypassingCorners(param.getBypassingCorners());
  editor.setIntermittentType(param.m_intermittentType);
  editor.setIntermittentWeldDir(param.m_intermittentWeldDir);
  editor.setIntermittentLength(param.m_intermittentLength);
  editor.setIntermittentStep(param.m_intermittentStep);
  editor.setIntermittentEvenly(param.m_intermittentEvenly);
  initPrivateParam3D(objData);
}

void WeldingVisualProcessDataManager::setFromCommonSeamlineParam(VisualObjData& objData) {
  if (!objData.m_maker) return;
  objData.m_maker->setWeldDiameter(getActiveCompObjParam().getWeldDiam());
  objData.m_maker->setWeldDiameterFlip(getActiveCompObjParam().getWeldDiamFlip());
}

void WeldingVisualProcessDataManager::setFromCommonParam3D(VisualObjData& objData) {
  if (!objData.m_maker) return;
  // The mass parameters travel to the seam as one string, which the free function makes from the
  // composite's structure.
  objData.m_maker->setMassParam(::getMassParam(getActiveCompObjParam().massParam()));
}

void WeldingVisualProcessDataManager::initPrivateParam3D(VisualObjData& objData) {
  if (!objData.m_maker) return;
  const CompObjParam& param = getActiveCompObjParam();
  objData.m_maker->getPrimaryModel()->setCreateObj2D(param.getCreateObj2D());
  objData.m_maker->getPrimaryModel()->setDrawSeam(param.getDrawSeam());
}

void WeldingVisualProcessDataManager::initPrivateParam(VisualObjData& objData) {
  if (!objData.m_maker) return;
  setFromCommonParam(objData);
  setPrivateParamFromCommonParam(objData);
  // Set last because the call before it copies the composite's description into this same block.
  setParamsType(objData, pt_forCreate);
}

void WeldingVisualProcessDataManager::initParam3D() {
  for (auto& [id, data] : m_sameSeamsVisualObjs) {
    initPrivateParam3D(data);
    setFromCommonParam3D(data);
  }
}

// Gives the active seam the drawing description of another seam. The other editor fills the block,
// the description is then copied over it, and the type is set at the end so that it holds whatever
// the copy brought.
void WeldingVisualProcessDataManager::initParam2D(const VisualObjData& otherObjData) {
  const auto active = getActiveVisualData();
  if (active == m_sameSeamsVisualObjs.end() || !otherObjData.m_maker) return;
  VisualObjData& data = active->second;
  otherObjData.m_maker->fillSeamlineParams(data.m_designationParam);
  WeldingRebuilderBase::copyDescriptionParams(otherObjData.m_designationParam, data.m_designationParam);
  setParamsType(data, pt_forCreate);
}

// Spreads one seam's designation: in full to its own editor, through the object maker to the
// composite, and the common part to the other editors. Editors are compared by pointer to leave
// out the source seam, which has already had the full fill.
void WeldingVisualProcessDataManager::fillCompParamBySeamlineParams(VisualObjData& data) {
  if (!data.m_maker) return;
  data.m_maker->fillDesignationBySeamlineParams(data.m_designationParam);
  m_sameSeamsObjMaker.fillCommonParamBySeamlineParams(data.m_designationParam, data.m_maker->getMassParam());
  for (auto& [id, other] : m_sameSeamsVisualObjs)
    if (other.m_maker && other.m_maker != data.m_maker)
      other.m_maker->fillDesignationCommonParamBySeamlineParams(data.m_designationParam);
}

void WeldingVisualProcessDataManager::setParamsType(VisualObjData& objData, ParamsType paramsType) {
  editXml(objData.m_designationParam, [&](Module2DParamsXmlEditor& xml) { return xml.setParamsType(paramsType); });
}

// ---------------------------------------------------------------- parameters

template <class Change>
void WeldingVisualProcessDataManager::changeEveryEditor(Change change) {
  // Unlike changeEverySeam this does not force the renders to redraw, so a setter whose effect
  // must be redrawn at once needs the other helper.
  for (auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_maker) change(data);
}

// Callers give a radius while the models keep a diameter, so a radius of 3 is stored as 6. The
// area is worked out last, from the new diameter.
void WeldingVisualProcessDataManager::setWeldRadius(double radius) {
  getActiveCompObjParam().setWeldDiam(2 * radius);
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setWeldDiameter(2 * radius); });
  getDefaultSectionArea();
}

void WeldingVisualProcessDataManager::setSectionWay(SectionWay sectionWay) {
  // An unchanged value ends here, which saves the redraw of the seams and a new area calculation.
  if (getActiveCompObjParam().getSectionWay() == sectionWay) return;
  getActiveCompObjParam().setSectionWay(sectionWay);
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setSectionWay(sectionWay); });
  getDefaultSectionArea();
}

void WeldingVisualProcessDataManager::setRealisticSectionParam(const RealisticSectionParam& other) {
  getActiveCompObjParam().realisticSectionParam() = other;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setRealisticSectionParam(other); });
  getDefaultSectionArea();
}

void WeldingVisualProcessDataManager::setBypassingCorners(double bypassingCorners) {
  // Stored in the composite as well, because a seam created later takes this value from there in
  // setPrivateParamFromCommonParam. The same holds for the intermittent setters below.
  getActiveCompObjParam().setBypassingCorners(bypassingCorners);
  changeEveryEditor([&](VisualObjData& data) { data.m_maker->setBypassingCorners(bypassingCorners); });
}

void WeldingVisualProcessDataManager::setIntermittentType(IntermittentType type) {
  getActiveCompObjParam().m_intermittentType = type;
  changeEveryEditor([&](VisualObjData& data) { data.m_maker->setIntermittentType(type); });
}

void WeldingVisualProcessDataManager::setIntermittentWeldDir(IntermittentWeldDirection direction) {
  getActiveCompObjParam().m_intermittentWeldDir = direction;
  changeEveryEditor([&](VisualObjData& data) { data.m_maker->setIntermittentWeldDir(direction); });
}

void WeldingVisualProcessDataManager::setIntermittentLength(double length) {
  getActiveCompObjParam().m_intermittentLength = length;
  changeEveryEditor([&](VisualObjData& data) { data.m_maker->setIntermittentLength(length); });
}

void WeldingVisualProcessDataManager::setIntermittentStep(double step) {
  getActiveCompObjParam().m_intermittentStep = step;
  changeEveryEditor([&](VisualObjData& data) { data.m_maker->setIntermittentStep(step); });
}

void WeldingVisualProcessDataManager::setIntermittentEvenly(bool evenly) {
  getActiveCompObjParam().m_intermittentEvenly = evenly;
  changeEveryEditor([&](VisualObjData& data) { data.m_maker->setIntermittentEvenly(evenly); });
}

void WeldingVisualProcessDataManager::setCreateObj2D(bool createObj2D) {
  getActiveCompObjParam().setCreateObj2D(createObj2D);
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.getPrimaryModel()->setCreateObj2D(createObj2D); });
}

// More than a getter: the answer is worked out from the seams and stored in the composite. One
// seam with true is enough, so false, true, false gives true. Without an editor the composite's
// own value stands.
bool WeldingVisualProcessDataManager::getCreateObj2D() {
  bool anyEditor = false, any = false;
  for (const auto& [id, data] : m_sameSeamsVisualObjs) {
    if (!data.m_maker) continue;
    anyEditor = true;
    any = any || data.m_maker->getCreateObj2D();
  }
  if (anyEditor) getActiveCompObjParam().setCreateObj2D(any);
  return getActiveCompObjParam().getCreateObj2D();
}

void WeldingVisualProcessDataManager::setDrawSeams(bool drawSeam) {
  getActiveCompObjParam().setDrawSeam(drawSeam);
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.getPrimaryModel()->setDrawSeam(drawSeam); });
}

// Answers from the seams and leaves the composite untouched. Without seams the result is false,
// whatever setDrawSeams stored last.
bool WeldingVisualProcessDataManager::getDrawSeams() const {
  for (const auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_maker && data.m_maker->getPrimaryModel()->getDrawSeam()) return true;
  return false;
}

void WeldingVisualProcessDataManager::setSeamCurveStyleData(int styleNum, const std::wstring& stylesLibPath) {
  getActiveCompObjParam().curveStyle().m_styleNumber = styleNum;
  getActiveCompObjParam().curveStyle().m_stylesLibPath = stylesLibPath;
  changeEveryEditor(
      [&](VisualObjData& data) { data.m_maker->getPrimaryModel()->setSeamCurveStyleData(styleNum, stylesLibPath); });
}

namespace {

// Changes the mass parameters of the composite and of every seam's model in the same way; a
// method's parameters are replaced, never changed in place, as copies share them.
template <class Change>
void changeMass(WeldingMassParam& composite, VisualObjMap& seams, Change change) {
  // The change runs once for the composite and once for each seam that has an editor, so it must
  // give the same result when repeated. Plain assignments do; adding to a value would depend on
  // what each holder had.
  change(composite);
  for (auto& [id, data] : seams)
    if (data.m_maker) change(data.m_maker->getPrimaryModel()->massParam());
}

}  // namespace

void WeldingVisualProcessDataManager::setMassCalcMethod(MassCalculationMethod method) {
  changeMass(getActiveCompObjParam().massParam(), m_sameSeamsVisualObjs,
             [&](WeldingMassParam& mass) { mass.m_calcMethod = method; });
}

void WeldingVisualProcessDataManager::setDensityValue(double density) {
  changeMass(getActiveCompObjParam().massParam(), m_sameSeamsVisualObjs,
             [&](WeldingMassParam& mass) { mass.m_densityParam.m_densityTypeParam.m_density = density; });
}

void WeldingVisualProcessDataManager::setMassPerMeterOfSeam(double massPerMeter) {
  changeMass(getActiveCompObjParam().massParam(), m_sameSeamsVisualObjs, [&](WeldingMassParam& mass) {
    auto& held = mass.m_massCalcParams[mcm_ByWeightPerMeterOfSeam];
    // Copying the held entry keeps its other fields, and an empty slot starts from the defaults.
    // The copy is made separately for each holder, so the composite and the seams no longer share
    // this entry afterwards.
    auto fresh = held ? std::make_shared<MassCalcParam>(*held) : std::make_shared<MassCalcParam>();
    fresh->m_value = massPerMeter;
    held = fresh;
  });
}

void WeldingVisualProcessDataManager::setAreaValue(double areaValue, CrossSectionalAreaMethod areaMethod) {
  changeMass(getActiveCompObjParam().massParam(), m_sameSeamsVisualObjs, [&](WeldingMassParam& mass) {
    // Value and method are both new, so nothing has to be carried over from the earlier entry.
    mass.m_massCalcParams[mcm_ByDensityAndCrossSectionalArea] = std::make_shared<MassCalcParam>(MassCalcParam{areaValue, areaMethod});
  });
}

void WeldingVisualProcessDataManager::setMassRateValue(double massRateValue, CrossSectionalAreaMethod areaMethod) {
  changeMass(getActiveCompObjParam().massParam(), m_sameSeamsVisualObjs,
             [&](WeldingMassParam& mass) { mass.setCrossSectionalMassRate(massRateValue, areaMethod); });
}

// Writes rather than returns: the composite's default area goes into the composite and the seams.
// An area supplied by the drawing module is left alone. In the other cases the method found with
// the present area is kept.
void WeldingVisualProcessDataManager::getDefaultSectionArea() {
  double area = 0;
  const CrossSectionalAreaMethod method = getActiveCompObjParam().massParam().getCrossSectionalArea(area);
  if (method == csa_ByModule2D) return;
  setAreaValue(getActiveCompObjParam().getDefaultSectionArea(), method);
}

void WeldingVisualProcessDataManager::getSeamCurveStyleData(int& styleNum, std::wstring& stylesLibPath) const {
  styleNum = getActiveCompObjParam().curveStyle().m_styleNumber;
  stylesLibPath = getActiveCompObjParam().curveStyle().m_stylesLibPath;
}

// Besides the composite, the seam with the full designation is the one that gets the type
// directly. With reinitData2D the designations are then filled again from the composite's block.
void WeldingVisualProcessDataManager::setDesignationType(DesignationType designationType, bool reinitData2D) {
  getActiveCompObjParam().setDesignationType(designationType);
  const auto full = getSeamWithFullDesignationData();
  if (full != m_sameSeamsVisualObjs.end() && full->second.m_maker) full->second.m_maker->setDesignationType(designationType);
  if (reinitData2D) fillDesignationBySeamlineParams();
}

// ---------------------------------------------------------------- curve styles

void WeldingVisualProcessDataManager::fillCurveStyles(vtapi::IVeltraDocumentPtr tempDoc2D) {
  const std::wstring path = VeltraAppl::GetFullPathFromSystemPath(L"Bondara.vls", vtapi::vtSystemFiles);
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  const vtapi::IStyleLibrariesPtr libraries = application ? vtapi::IStyleLibrariesPtr::Query(application) : nullptr;
  const vtapi::IStylesPtr library = libraries && !path.empty() ? libraries->OpenStyleLibrary(path) : nullptr;
  const vtapi::IDocument2DOperationsPtr operations = tempDoc2D;
  const vtapi::IStylesManagerPtr manager = operations ? operations->GetStylesManager() : nullptr;
  const vtapi::IStylesPtr documentStyles = manager ? manager->GetCurveStyles() : nullptr;
  // Checked before the list is cleared, so a library or document that cannot be reached leaves the
  // earlier styles in place.
  if (!library || !documentStyles) return;
  m_curveStyles.clear();
  for (int32_t i = 0; i < library->GetCount(); ++i) {
    const vtapi::IStylePtr style = library->GetItem(i);
    if (!style) continue;
    const vtapi::IStylePtr taken = documentStyles->AddFrom(style);
    if (!taken) continue;
    DisplayedParam entry;
    entry.m_styleNumber = style->GetNumber();
    entry.m_styleName = style->GetName();
    // The key is the number the document gave the style, while the entry keeps the library's
    // number. Library style 12 added to the document as 305 is stored under 305 with m_styleNumber
    // 12. emplace keeps the first entry if a key comes twice.
    m_curveStyles.emplace(static_cast<uint32_t>(taken->GetNumber()), entry);
  }
}

// The map is keyed by document number, so going from a library number to a document number means
// searching the values. The result is 0 when the style is not there, as is the case before
// fillCurveStyles has run.
uint32_t WeldingVisualProcessDataManager::convertCurveStyleToAPI(unsigned styleNum) const {
  for (const auto& [key, style] : m_curveStyles)
    if (style.m_styleNumber == static_cast<int>(styleNum)) return key;
  return 0;
}

// Takes the first style whose name contains both words; an empty word fits any name. styleNum is
// left alone when nothing fits, so the caller has to set its fallback beforehand.
void WeldingVisualProcessDataManager::findFitCurveStyle(const std::wstring& strTypeWeldedJoint,
                                                        const std::wstring& strWeldingParams, unsigned& styleNum) const {
  for (const auto& [key, style] : m_curveStyles) {
    const bool type = strTypeWeldedJoint.empty() || style.m_styleName.find(strTypeWeldedJoint) != std::wstring::npos;
    const bool params = strWeldingParams.empty() || style.m_styleName.find(strWeldingParams) != std::wstring::npos;
    if (!type || !params) continue;
    styleNum = static_cast<unsigned>(style.m_styleNumber);
    return;
  }
}

namespace {

// Ignores case by lowering one character at a time, which follows the current C locale.
bool sameLetters(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

}  // namespace

// Chooses the line style from the joint type, the sign type and whether the weld is intermittent.
// fillCurveStyles has to run first, since an empty style list ends the method at once.
void WeldingVisualProcessDataManager::initCurveStyle(VisualObjData& objData) {
  if (m_curveStyles.empty() || !objData.m_maker) return;
  Module2DParamsXmlEditor xml;
  xml.read(objData.m_designationParam.Get3DParams());
  std::wstring jointType;
  bool sideSeam = false, around = false;
  uint32_t signType = 0;
  double length = 0, step = 0;
  xml.getWeldJointType(jointType);
  const bool sub = xml.getSubDesignationParams(sideSeam, around, signType);
  // Just the success of this call counts, as the sign of an intermittent weld; the length and step
  // are not used.
  const bool intermittent = xml.getIntermittentWeldParam(length, step);
  if (jointType.empty() || !sub) return;
  // The first style in the map is the fallback when no name fits.
  unsigned number = static_cast<unsigned>(m_curveStyles.begin()->second.m_styleNumber);
  const std::wstring letter = jointType.substr(0, 1);
  std::wstring typeWord, paramWord;
  // The first letter of the joint type decides, regardless of case. The joint letter selects the
  // joint word, the overlap letter leaves the word empty, and any other letter selects the angle
  // word.
  if (sameLetters(letter, LoadString(IDS_JOINT_WELD_TYPE_NAME)))
    typeWord = LoadString(IDS_JOINT_FULL_WELD_TYPE_NAME);
  else if (!sameLetters(letter, LoadString(IDS_OVERLAP_WELD_TYPE_NAME)))
    typeWord = LoadString(IDS_ANGLE_FULL_WELD_TYPE_NAME);
  // For an overlap both words stay empty, so the search below accepts the first style. Otherwise
  // the montage sign and the intermittent flag together choose one of four words.
  if (!typeWord.empty()) {
    const bool site = signType == lst_montageJoint;
    paramWord = LoadString(site ? (intermittent ? IDS_MVP_NAME : IDS_MVS_NAME) : (intermittent ? IDS_ZVP_NAME : IDS_ZVS_NAME));
  }
  findFitCurveStyle(typeWord, paramWord, number);
  objData.m_maker->getPrimaryModel()->setSeamCurveStyleData(static_cast<int>(number), L"Bondara.vls");
}

// ---------------------------------------------------------------- designations and host objects

void WeldingVisualProcessDataManager::fillDesignationBySeamlineParams() {
  // Rebuilds the seams' designations from the composite's block. In a pass the composite goes into
  // the seam's block, the block into the editor, the editor back into the block, and after the
  // module's update the texts go into the editor again.
  const WeldingModuleTransParam& common = getActiveCompObjParam().params2D();
  const uint32_t fullPosition = getActiveCompObjParam().getSeamWithFullDesignation();
  uint32_t position = 0;
  for (auto& [id, data] : m_sameSeamsVisualObjs) {
    // Counted before the skip, so that the position still follows the map's order when a seam
    // without an editor or render is passed over.
    const uint32_t at = position++;
    if (!data.m_maker || !data.m_visualData) continue;
    WeldingRebuilderBase::copyDescriptionParams(common, data.m_designationParam);
    data.m_designationParam.SetParams2D(common.GetParams2D());
    setParamsType(data, pt_forCreate);
    // One seam carries the whole designation; the others receive just the values that all seams
    // share.
    if (at == fullPosition) {
      data.m_maker->fillDesignationBySeamlineParams(common);
      m_sameSeamsObjMaker.fillSeamlineParamsByCommonParam(data.m_designationParam,
                                                         static_cast<unsigned>(m_oldObjs.size()));
    } else {
      data.m_maker->fillDesignationCommonParamBySeamlineParams(common);
    }
    data.m_maker->fillSeamlineParams(data.m_designationParam);
    // The module gets the block by pointer, so the macro object and the leader texts are taken
    // from it after this call. Taken earlier, they would be those from before the update.
    Singleton<SeamlineModule>::Instance().UpdateTexts(&data.m_designationParam);
    data.m_maker->fillMacroObjBySeamlineParam(data.m_designationParam);
    data.m_maker->fillTexts(data.m_designationParam);
    data.m_visualData->setForcedRedraw(true);
  }
  // Runs after the loop, whose fills set the area seam by seam, so that the composite and the
  // seams end up with the same value.
  takeAreaFromSeamSizes();
}

// Passes on the module's area if the XML says the sizes are set; otherwise the area and its method
// stay. Marking it csa_ByModule2D keeps getDefaultSectionArea from replacing it later.
void WeldingVisualProcessDataManager::takeAreaFromSeamSizes() {
  Module2DParamsXmlEditor xml;
  double area = 0;
  bool sizesSets = false;
  if (!xml.read(getActiveCompObjParam().params2D().Get3DParams())) return;
  xml.getSeamSizes(area, sizesSets);
  if (sizesSets) setAreaValue(area, csa_ByModule2D);
}

// Stores the name in the record instead of returning it. When the block has no readable or only an
// empty seam name, the earlier name stays. The host object gets the name later, in
// setPropertyParams.
void WeldingVisualProcessDataManager::getObjectName(VisualObjData& objData, int index) {
  Module2DParamsXmlEditor xml;
  std::wstring text;
  if (xml.read(objData.m_designationParam.Get3DParams()) && xml.getSeamNameText(text) && !text.empty())
    objData.m_objParam.m_name = VeltraAppl::indexName(text, index, true);
}

void WeldingVisualProcessDataManager::setPropertyParams(VisualObjData& objData) {
  if (!objData.m_obj) return;
  objData.m_obj->SetName(objData.m_objParam.m_name);
  // Colour goes through an interface of its own, which the object may not offer; the name has been
  // set in either case.
  if (vtapi::IColorParamPtr color = objData.m_obj) color->SetColor(objData.m_objParam.m_color);
  // The seam's model keeps the colour too, so that the seam answers it when it is read again.
  if (objData.m_maker) objData.m_maker->getPrimaryModel()->setColor(objData.m_objParam.m_color);
  m_sameSeamsObjMaker.SetUserFeatureIcon(vtapi::IAPIObjectPtr(objData.m_obj));
}

// The seams' host objects are told that their use has ended while the map still holds them, so
// this loop has to come before the map is cleared.
void WeldingVisualProcessDataManager::clear() {
  m_sameSeamsObjMaker.clearModels();
  for (auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_obj) data.m_obj->EndUse();
  m_sameSeamsVisualObjs.clear();
  m_removedObjs.clear();
  if (m_compObj) m_compObj->EndUse();
}

// ---------------------------------------------------------------- filling

void WeldingVisualProcessDataManager::addObjInModel(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IModelObjectPtr singleObj,
                                                    bool read) {
  const uint32_t id = m_sameSeamsObj_cntr;
  // The object maker must know the id before getModelByID can be asked for it. The editor is then
  // built on that very model, so changes made through either are shared.
  m_sameSeamsObjMaker.addObject(id, singleObj, read);
  VisualObjData data;
  data.m_obj = singleObj;
  data.m_maker = std::make_shared<WeldingVisualEditor>(m_sameSeamsObjMaker.getModelByID(id));
  // Without a document the seam has no render. changeEverySeam still changes its model, but
  // fillDesignationBySeamlineParams passes it over.
  if (doc3D) data.m_visualData = std::make_shared<Render>(doc3D, data.m_maker);
  if (singleObj) {
    data.m_objParam.m_name = singleObj->GetName();
    const vtapi::IColorParamPtr color = singleObj;
    // An object that offers no colour interface is recorded with colour 0.
    data.m_objParam.m_color = color ? color->GetColor() : 0;
  }
  // The description and the module's fill follow only when the editor could fill the block. The
  // seam is added in both cases.
  if (data.m_maker->fillSeamlineParams(data.m_designationParam)) {
    data.m_maker->createDescriptionParams(data.m_designationParam);
    Singleton<SeamlineModule>::Instance().FillDesignationParam(CreateWeldSymbols, &data.m_designationParam);
  }
  m_sameSeamsVisualObjs.insert_or_assign(id, std::move(data));
  m_sameSeamsActiveWeld = id;
  ++m_sameSeamsObj_cntr;
}

// ---------------------------------------------------------------- section orientation

template <class Change>
void WeldingVisualProcessDataManager::changeEverySeam(Change change) {
  for (auto& [id, data] : m_sameSeamsVisualObjs) {
    if (!data.m_maker) continue;
    // The editor changes before the redraw is forced, so the render works from the new value. A
    // seam without a render still gets the change.
    change(*data.m_maker);
    if (data.m_visualData) data.m_visualData->setForcedRedraw(true);
  }
}

// Like the other orientation setters, this keeps the composite and the seams equal. The
// composite's copy is what a seam created later takes over in setPrivateParamFromCommonParam.
void WeldingVisualProcessDataManager::setMirrorSection(bool mirrorSection) {
  getActiveCompObjParam().orientationParam().m_mirrorSection = mirrorSection;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setMirrorSection(mirrorSection); });
}

void WeldingVisualProcessDataManager::setRotateAngle(double rotateAngle) {
  getActiveCompObjParam().orientationParam().m_rotateAngle = rotateAngle;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setRotateAngle(rotateAngle); });
}

void WeldingVisualProcessDataManager::setOffsetX(double offsetX) {
  getActiveCompObjParam().orientationParam().m_offsetX = offsetX;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setOffsetX(offsetX); });
}

void WeldingVisualProcessDataManager::setOffsetY(double offsetY) {
  getActiveCompObjParam().orientationParam().m_offsetY = offsetY;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setOffsetY(offsetY); });
}

// ---------------------------------------------------------------- phantoms

void WeldingVisualProcessDataManager::clearPhantom() {
  for (auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_visualData) data.m_visualData->clearPhantom();
}

// The visibility is passed to the renders present now and not recorded here, so a seam added
// afterwards does not receive it.
void WeldingVisualProcessDataManager::setVisiblePhantom(bool visible) {
  for (auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_visualData) data.m_visualData->setVisible(visible);
}
