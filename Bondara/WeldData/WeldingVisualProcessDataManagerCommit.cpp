// The data manager's seams from path results, its commit, mass and length, the designation
// plane, the material and the configuration.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "Frame/Configuration.h"
#include "Frame/LibraryHelpers.h"
#include "WeldData/Controller.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"

namespace {

// A weld mass at most this small counts as none.
constexpr double kNoMass = 2.220446049250313e-16;

// Paths are compared by content, so an entry that is a different object with equal parameters
// still matches its seam. An empty pointer on either side is no match.
bool samePath(const BuildingParamPtr& held, const std::shared_ptr<BuildingParam>& entry) {
  return held && entry && *held == *entry;
}

}  // namespace

// Brings the joint's seams in line with the list: a seam whose path is listed stays, others that
// have an object and visual data are taken out, and listed paths without a seam get a new one.
// With seams on paths A and B and a list of B and C, B stays, A goes and C is added.
void WeldingVisualProcessDataManager::createWeldsByBuildingParams(vtapi::IVeltraDocument3DPtr doc3D,
                                                                  std::vector<std::shared_ptr<BuildingParam>>& params) {
  std::set<uint32_t> kept;
  std::vector<std::shared_ptr<BuildingParam>> added;
  for (const auto& entry : params) {
    if (!entry) break;  // an empty entry ends the list
    bool matched = false;
    for (const auto& [id, data] : m_sameSeamsVisualObjs) {
      if (!data.m_maker || !samePath(data.m_maker->getBuildingParams(), entry)) continue;
      kept.insert(id);
      matched = true;
      break;
    }
    if (!matched) added.push_back(entry);
  }
  // Ids are gathered here and erased after the loop, because erasing during the walk would
  // invalidate the iterator in use.
  std::vector<uint32_t> removed;
  for (auto seam = m_sameSeamsVisualObjs.rbegin(); seam != m_sameSeamsVisualObjs.rend(); ++seam) {
    VisualObjData& data = seam->second;
    if (!data.m_obj || !data.m_visualData || kept.count(seam->first)) continue;
    data.m_visualData->clearPhantom();
    m_sameSeamsObjMaker.deleteObj(seam->first);
    // The id is read before EndUse, so the model can be asked for the object afterwards. An object
    // the model still finds is remembered, and createOrEdit decides on its deletion once the new
    // seam list is known.
    const vtapi::ObjectId objectId = data.m_obj->GetId();
    vtapi::IModel3DPtr model = vtapi::IModel3DPtr(doc3D);
    data.m_obj->EndUse();
    if (model && model->FindObjectById(objectId)) m_removedObjs.push_back(data.m_obj);
    removed.push_back(seam->first);
  }
  for (uint32_t id : removed) m_sameSeamsVisualObjs.erase(id);

  CompObjParam& param = getActiveCompObjParam();
  const DesignationType designationType = param.getDesignationType();
  param.setDesignationType(designationType);
  param.setSeamWithFullDesignation(0);
  if (!m_sameSeamsVisualObjs.empty() && m_sameSeamsVisualObjs.begin()->second.m_maker)
    m_sameSeamsVisualObjs.begin()->second.m_maker->setDesignationType(designationType);

  std::vector<vtapi::IModelObjectPtr> weldedParts;
  m_sameSeamsObjMaker.getWeldedParts(weldedParts);
  for (const auto& entry : added) {
    // Chosen before addWeldingObj, while the map still shows whether a seam exists. In an empty
    // joint the first path takes the joint's type; once the map has an entry, later paths take
    // dt_Same_Seams.
    const DesignationType type = m_sameSeamsVisualObjs.empty() ? designationType : dt_Same_Seams;
    addWeldingObj(doc3D);
    const auto active = getActiveVisualData();
    if (active == m_sameSeamsVisualObjs.end() || !active->second.m_maker) continue;
    VisualObjData& data = active->second;
    data.m_maker->setDesignationType(type);
    data.m_maker->setBuildingParams(entry);
    initPrivateParam(data);
    initCurveStyle(data);
    data.m_maker->initSectionOrientation(weldedParts, param.getMaxGapBetweenComponents());
  }
  // The active id may have belonged to a removed seam; the first remaining seam then takes its
  // place, so later calls that work on the active seam find one.
  if (getActiveVisualData() == m_sameSeamsVisualObjs.end() && !m_sameSeamsVisualObjs.empty())
    m_sameSeamsActiveWeld = m_sameSeamsVisualObjs.begin()->first;
  fillDesignationBySeamlineParams();
}

// Writes the joint: seam names and properties first, then the joint's own data, then the joint
// with its seam list through Controller::create. Without a joint object nothing is written, and
// the removed seams stay remembered.
void WeldingVisualProcessDataManager::createOrEdit(vtapi::IUserFolderPtr weldingFolder) {
  if (!m_compObj) return;
  int number = 0;
  for (auto& [id, data] : m_sameSeamsVisualObjs) {
    // Numbers run from 1 in map order, so seams with ids 4 and 9 get the numbers 1 and 2.
    getObjectName(data, ++number);
    setPropertyParams(data);
  }
  m_sameSeamsObjMaker.writeModels(m_compObj);
  m_sameSeamsObjMaker.setPropertyParams(m_compObj);
  std::vector<vtapi::IModelObjectPtr> seams;
  for (const auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_obj) seams.push_back(data.m_obj);  // no empty entry goes into the seam list
  Controller::create(m_compObj, seams, weldingFolder, m_edit);
  // Seams the joint no longer has are not left in the model as loose seams.
  if (m_edit) {
    // Read after Controller::create, so that it reflects the joint after the commit; a removed
    // object that is still listed is not deleted.
    const std::vector<vtapi::ObjectId> listed = vtapi::IModelUserObjectPtr(m_compObj)
                                                    ? vtapi::IModelUserObjectPtr(m_compObj)->GetSeamList()
                                                    : std::vector<vtapi::ObjectId>{};
    for (const auto& object : m_removedObjs)
      if (object && std::find(listed.begin(), listed.end(), object->GetId()) == listed.end()) object->Delete();
  }
  m_removedObjs.clear();
}

// Adds up the seams, preferring the mass the maker gives and falling back on the variable stored
// with the seam's object. Makers giving 0.2 and 0, with a stored 0.3 for the second, make 0.5.
double WeldingVisualProcessDataManager::getMass() const {
  const std::wstring note = LoadString(IDS_SEAM_MASS_VARIABLE_NAME);
  double mass = 0;
  for (const auto& [id, data] : m_sameSeamsVisualObjs) {
    const double weldMass = data.m_maker ? data.m_maker->getSeamMass() : 0;
    if (weldMass > kNoMass) {
      mass += weldMass;
      continue;
    }
    if (!data.m_obj) continue;
    if (const auto variable = VeltraAppl::FindFeatureVarByParameterNote(data.m_obj, note, true)) mass += variable->value;
  }
  return mass;
}

void WeldingVisualProcessDataManager::getLength(double& seamLength, double& seamLengthByWeldingSeam) const {
  // Cleared first, because the loop adds to the caller's variables; with no seams both come back
  // as 0.
  seamLength = 0;
  seamLengthByWeldingSeam = 0;
  for (const auto& [id, data] : m_sameSeamsVisualObjs) {
    if (!data.m_maker) continue;
    seamLength += data.m_maker->getSeamLength();
    seamLengthByWeldingSeam += data.m_maker->getCurveLength();
  }
}

// The joint's maker gets the plane as well as the seams, since initDesignationPlane asks that
// maker whether a plane is set. The forced redraw replaces phantoms drawn for the former plane.
void WeldingVisualProcessDataManager::setPlane(vtapi::IModelObjectPtr plane) {
  m_sameSeamsObjMaker.setPlane(plane);
  for (auto& [id, data] : m_sameSeamsVisualObjs) {
    if (!data.m_maker || !data.m_visualData) continue;
    data.m_maker->setPlane(plane);
    data.m_visualData->setForcedRedraw(true);
  }
}

namespace {

// The default plane of the part whose axis is nearest the direction (XOY on a tie).
vtapi::VeltraAPIObjectTypeEnum planeNearest(const MbVector3D& normal) {
  // Absolute values make opposite normals pick the same plane. For (0, -5, 1) the angles are about
  // 79 degrees to Z, 11 to Y and 90 to X, so Y is nearest and the result is XOZ, the plane across
  // Y.
  const MbVector3D direction(std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z));
  const double toZ = direction.Angle({0, 0, 1}), toY = direction.Angle({0, 1, 0}), toX = direction.Angle({1, 0, 0});
  // Both tests are strict, so (1, 1, 0), equally near X and Y, passes neither and ends at XOY.
  if (toZ > toY && toX > toY) return vtapi::vt3d_planeXOZ;
  if (toZ > toX && toY > toX) return vtapi::vt3d_planeYOZ;
  return vtapi::vt3d_planeXOY;
}

// A normal of the picked face (at its middle) or of the first face along the picked edge.
bool normalAtPick(const vtapi::IModelObjectPtr& picked, MbVector3D& normal) {
  const vtapi::IVeltraAPIObjectPtr typed = picked;
  vtapi::IModelGeometryPtr geometry = picked;
  if (!typed || !geometry) return false;
  std::shared_ptr<const MbFace> face;
  MbCartPoint3D point;
  if (typed->GetObjectType() == vtapi::vt3d_face) {
    face = geometry->GetFace();
    if (!face) return false;
    MbCartPoint3D min, max;
    face->GetBox(min, max);
    // The middle of the bounding box can lie off a curved face; the projection at the end brings
    // it onto the surface.
    point = MbCartPoint3D((min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2);
  } else if (typed->GetObjectType() == vtapi::vt3d_edge) {
    const auto curve = geometry->GetCurve();
    std::vector<vtapi::IModelObjectPtr> faces =
        VeltraAppl::GetEntityCollection(VeltraAppl::GetBodyObj(picked), vtapi::vt3d_face, false);
    if (!curve) return false;
    // The middle of the parameter range keeps the point away from the ends of an open edge, where
    // further faces meet and could be taken instead.
    double t = (curve->GetTMin() + curve->GetTMax()) / 2;
    curve->PointOn(t, point);
    for (const auto& candidate : faces) {
      const auto candidateFace = vtapi::IModelGeometryPtr(candidate)->GetFace();
      // An edge often borders two faces, and the first one within the tolerance wins, so the
      // normal depends on the order of the collection.
      if (candidateFace && candidateFace->DistanceToPoint(point) < 1e-6) {
        face = candidateFace;
        break;
      }
    }
    if (!face) return false;
  } else {
    return false;
  }
  double u = 0, v = 0;
  return face->NearPointProjection(point, u, v, normal);
}

// The model's direction as the work part sees it: turned back by the part's placement in the
// top part.
MbVector3D inWorkPart(MbVector3D direction, const vtapi::IPartPtr& workPart) {
  // The pick's normal is in the model's axes while the default planes follow the part's, so the
  // placement is undone before comparing. For a part turned 90 degrees about X, the model's Z
  // becomes the part's Y.
  if (const vtapi::IPart3DPtr part = workPart) direction.Transform(part->GetInplaceMatrix().Inverted());
  return direction;
}

vtapi::IModelObjectPtr defaultPlane(const vtapi::IPartPtr& workPart, vtapi::VeltraAPIObjectTypeEnum kind) {
  vtapi::IPart3DPtr part = workPart;
  vtapi::IModelObjectCollectionPtr planes = part ? part->GetObjects(kind) : nullptr;
  return planes && planes->GetCount() > 0 ? planes->GetItem(0) : nullptr;
}

}  // namespace

void WeldingVisualProcessDataManager::initDesignationPlane(vtapi::IModelObjectPtr selectObj, vtapi::IPartPtr workPart) {
  bool isSpecified = false;
  // A plane already set is kept, so a later pick does not replace it. If the pick gives no normal
  // or the part has no such plane, nothing changes.
  if (!selectObj || !workPart || m_sameSeamsObjMaker.getPlane(isSpecified)) return;
  MbVector3D normal;
  if (!normalAtPick(selectObj, normal)) return;
  const vtapi::IModelObjectPtr plane = defaultPlane(workPart, planeNearest(inWorkPart(normal, workPart)));
  if (plane) setPlane(plane);
}

void WeldingVisualProcessDataManager::setMaterialXml(const std::wstring& xml) {
  double density = CompObjParam::getDensityXml(xml);
  std::wstring location = CompObjParam::parseByName(xml, L"Location");
  std::wstring name = CompObjParam::parseByName(xml, L"Name");
  fillVixParam(density, location, name);
}

void WeldingVisualProcessDataManager::fillVixParam(double& density, std::wstring& location, std::wstring& materialName) {
  // The joint's own parameters take the material besides the seams' editors, so that both levels
  // are given the same values.
  getActiveCompObjParam().fillVixParam(density, location, materialName);
  changeEveryEditor([&](VisualObjData& data) { data.m_maker->fillVixParam(density, location, materialName); });
}

void WeldingVisualProcessDataManager::setParamsInConfiguration(Configuration& config) {
  const auto active = getActiveVisualData();
  // Without an active seam the seam settings in config keep their former values; the path mode
  // comes from the joint and is written in either case.
  if (active != m_sameSeamsVisualObjs.end() && active->second.m_maker) {
    const WeldingVisualEditor& editor = *active->second.m_maker;
    config.m_buildType = editor.getBuildingType();
    config.m_objectColor = active->second.m_objParam.m_color;
    config.m_createObj2D = editor.getCreateObj2D();
    config.m_drawSeam = editor.getPrimaryModel()->getDrawSeam();
    config.m_massParam = editor.getMassParam();
  }
  config.m_pathMode = getActiveCompObjParam().getPathMode();
}

void WeldingVisualProcessDataManager::addRemoveWeldObj2(vtapi::IModelObjectPtr weldObj) {
  const auto active = getActiveVisualData();
  if (active == m_sameSeamsVisualObjs.end() || !active->second.m_maker) return;
  active->second.m_maker->addRemoveObj(weldObj, false);
}
