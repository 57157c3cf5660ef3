// The glued-joint process's picking: what a pick means in each state, which picks are taken,
// the ways picked objects arrive, the glued parts that follow the sides and the highlighting.
#include "Glue/GluingIds.h"
#include "Glue/vp_glued_joint.h"
#include "hlp22/VeltraApplModel.h"

#include <algorithm>

namespace {

bool gluingIsContour(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed = object;
  if (!typed) return false;
  const auto type = typed->GetObjectType();
  return type == vtapi::vt3d_sketch || type == vtapi::vt3d_Contour3D;
}

bool gluingIsBody(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed = object;
  return typed && typed->GetObjectType() == vtapi::vt3d_body;
}

bool gluingListed(const std::vector<vtapi::IModelObjectPtr>& list, const vtapi::IModelObjectPtr& object) {
  for (const auto& entry : list)
    if (vtapi::IsSameObject(vtapi::IAPIObjectPtr(entry), vtapi::IAPIObjectPtr(object))) return true;
  return false;
}

}  // namespace

bool GluedJointVisualProcess::filterEntity(const vtapi::IModelObjectPtr& obj) {
  if (!m_maker || !obj) return false;
  switch (m_processState) {
    case gps_RefObjs1:
    case gps_RefObjs2:
      switch (m_maker->getGluedMode()) {
        case gbt_ByFaces: return static_cast<bool>(VeltraAppl::getFaceFromPlane(obj));
        case gbt_ByBodies: return VeltraAppl::filterPartBody(obj) || VeltraAppl::GetBodyObj(obj);
        case gbt_ByContours: return gluingIsContour(obj);
        default: return false;
      }
    case gps_Plane: return VeltraAppl::IsPlane(obj);
    case gps_GluedParts: return static_cast<bool>(VeltraAppl::GetBodyObj(obj));
    case gps_RefLeader:
      return VeltraAppl::GetCurve3DFromObj(obj) || VeltraAppl::getFaceFromPlane(obj) || VeltraAppl::IsPoint(obj);
    default: return false;
  }
}

hlp22::FilterResult GluedJointVisualProcess::filterProcessObjs(const vtapi::IModelObjectPtr& obj) {
  return filterEntity(obj) ? hlp22::fr_VeltraObj : hlp22::fr_Unknown;
}

bool GluedJointVisualProcess::FilterObject(const vtapi::IModelObjectPtr& obj) {
  return filterProcessObjs(obj) == hlp22::fr_VeltraObj;
}

bool GluedJointVisualProcess::receiveMouseDown(const vtapi::IModelObjectPtr& obj) {
  if (!m_maker) return false;
  if (!obj) {
    if (resetCurrentSubActiveHotPoint()) updateHotPoints();
    return false;
  }
  switch (m_processState) {
    case gps_RefObjs1:
    case gps_RefObjs2: {
      vtapi::IModelObjectPtr picked = obj;
      if (m_maker->getGluedMode() == gbt_ByBodies && !VeltraAppl::filterPartBody(obj))
        picked = VeltraAppl::GetBodyObj(obj);
      m_maker->addRemoveObj(picked, m_processState == gps_RefObjs1 ? 0 : 1);
      syncGluedObjs();
      return true;
    }
    case gps_Plane:
      if (!VeltraAppl::IsPlane(obj)) return false;
      m_maker->setPlane(obj);
      m_processState = gps_RefObjs1;
      return true;
    case gps_GluedParts:
      m_maker->addRemoveGluedPartByObj(obj);
      return true;
    case gps_RefLeader:
      m_maker->setRefLeader(obj);
      m_processState = gps_RefObjs1;
      return true;
    default:
      return false;
  }
}

void GluedJointVisualProcess::refreshAfterTaking() {
  updateHighlighting();
  redrawPhantom();
  updateManipulator();
  updateControls();
  setProcessHintAndMenu();
}

bool GluedJointVisualProcess::PlacementChange(const vtapi::IModelObjectPtr& obj) {
  setRequestPlacement();
  if (!receiveMouseDown(obj)) return false;
  redrawPhantom();
  updateManipulator();
  setEnterEnable();
  updateControls();
  updateHighlighting();
  setProcessHintAndMenu();
  return true;
}

bool GluedJointVisualProcess::CreateTakeObject(const vtapi::IModelObjectPtr& obj) {
  setRequestPlacement();
  if (!receiveMouseDown(obj)) return false;
  refreshAfterTaking();
  return true;
}

bool GluedJointVisualProcess::ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t kind) {
  if (kind == 2 && m_processState == gps_RefObjs2) {
    bool taken = false;
    for (const auto& object : objects) taken = PlacementChange(object) || taken;
    return taken;
  }
  if ((m_processState != gps_RefObjs1 && m_processState != gps_GluedParts) || objects.empty()) return !objects.empty();
  bool taken = false;
  for (const auto& object : objects) taken = receiveMouseDown(object) || taken;
  if (taken) refreshAfterTaking();
  return true;
}

void GluedJointVisualProcess::initSelection() {
  hlp22::Highlighter& highlighter = getHighlighter();
  bool taken = false;
  for (int32_t index = 0; index < highlighter.GetSelectionCount(); ++index) {
    const vtapi::IModelObjectPtr object(highlighter.GetSelectedObjectByIndex(index));
    if (filterEntity(object)) taken = receiveMouseDown(object) || taken;
  }
  if (taken) refreshAfterTaking();
  highlighter.UnHighlightAll();
}

void GluedJointVisualProcess::setRequestPlacement() {
  const vtapi::IRunningProcess3DPtr running = getAPIProcess();
  if (!getDocument() || !running) return;
  MbCartPoint3D point;
  getLastPick(point);
  MbPlacement3D placement = running->GetPlacement();
  placement.SetOrigin(point);
  running->SetPlacement(placement);
}

bool GluedJointVisualProcess::receiveMouseMove(const hlp22::ProcPickData& pick, const vtapi::IModelObjectPtr& obj) {
  lastMovePick() = pick;
  const bool accepted = WeldingProcessBase::receiveMouseMove(obj);
  lastMovePick().valid = !accepted;
  return accepted;
}

bool GluedJointVisualProcess::receiveMouseDrag(const hlp22::ProcPickData& pick) {
  beginDragActiveHotPoint();
  if (pick.valid) moveActiveHotPoint(pick.point, pick.direction, pick.second, pick.value);
  return false;
}

bool GluedJointVisualProcess::receiveMouseUp(const MbCartPoint3D&, const MbVector3D&, double, bool) {
  lastPressPick().valid = false;
  if (isDragging()) {
    redrawPhantom();
    updateManipulator();
  }
  return true;
}

void GluedJointVisualProcess::syncGluedObjs() {
  if (!m_maker) return;
  std::vector<vtapi::IModelObjectPtr> parts;
  const auto collect = [&](size_t side) {
    std::vector<vtapi::IModelObjectPtr> objects;
    m_maker->getGluObjs(side, objects);
    for (const auto& object : objects) {
      if (!object) continue;
      vtapi::IModelObjectPtr part;
      if (vtapi::IPartPtr(object)) part = object;
      else if (gluingIsBody(object)) {
        const vtapi::IModelObjectPtr instance = VeltraAppl::getOwnInstanceByBody(object);
        part = instance ? instance : object;
      } else {
        part = VeltraAppl::GetComponentByObj(object);
      }
      // A part is listed once, however many of its objects the sides hold.
      if (part && !gluingListed(parts, part)) parts.push_back(part);
    }
  };
  switch (m_maker->getGluedMode()) {
    case gbt_ByFaces:
    case gbt_ByContours: collect(0); break;
    case gbt_ByBodies:
      collect(0);
      collect(1);
      break;
    default: break;
  }
  m_maker->setGluedParts(parts);
}

void GluedJointVisualProcess::updateHighlighting() {
  hlp22::Highlighter& highlighter = getHighlighter();
  highlighter.UnHighlightAll();
  if (!m_maker) return;
  // The selection of the model is one for both sides: a side selecting nothing keeps the other's.
  std::vector<vtapi::IModelObjectPtr> selected;
  const auto side = [&](size_t index, int32_t listId, vtapi::vtChooseManagerTypeEnum color) {
    const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(listId));
    if (!list) return;
    std::vector<vtapi::IModelObjectPtr> objects, chosen;
    m_maker->getGluObjs(index, objects);
    const size_t entries = std::min(objects.size(), static_cast<size_t>(std::max(list->GetItemCount(), 0)));
    for (size_t entry = 0; entry < entries; ++entry)
      (list->IsItemSelected(static_cast<int32_t>(entry)) ? selected : chosen).push_back(objects[entry]);
    highlighter.ChooseObjects(chosen, color);
  };
  side(0, IDC_WELD_SET_1_LIST, vtapi::vtChMLevel1ColorBase);
  side(1, IDC_WELD_SET_2_LIST, vtapi::vtChMLevel1Color1);
  highlighter.SelectObjects(selected);
  if (m_processState != gps_GluedParts) return;
  const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELDED_PARTS_LIST));
  if (!list) return;
  std::vector<vtapi::IModelObjectPtr> parts, chosen;
  m_maker->getGluedParts(parts);
  for (size_t index = 0; index < parts.size() && index < static_cast<size_t>(list->GetItemCount()); ++index)
    if (list->IsItemSelected(static_cast<int32_t>(index))) chosen.push_back(parts[index]);
  highlighter.ChooseObjects(chosen, vtapi::vtChMLevel2Color1);
}
