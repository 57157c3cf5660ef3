// The welded-joint process's model events: what it lets the user pick in each state, the
// host's selection events handed to its picking, and the two hot points of the seam depths.
#include <cmath>
#include <utility>
#include <vector>

#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "res/ResourceIds.h"

namespace {

// An object that does not convert to the API interface gives a null pointer and counts as no axis,
// so the type is read only after that test.
bool IsAxis(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed(object);
  return typed && typed->GetObjectType() == vtapi::vtObjectAxis3D;
}

}  // namespace

// Picking is decided by the process state first and, for the two reference states, by the path
// mode: curve modes want an object that yields a 3D curve, surface modes one that yields a face.
// States and modes not listed refuse the object. receiveMouseDown branches on the same states, so
// a state added here needs its branch there as well.
bool WeldedJointVisualProcess::filterEntity(const vtapi::IModelObjectPtr& object) {
  if (!object) return false;
  switch (m_processState) {
    case wps_RefObjs1:
    case wps_RefObjs2:
      // Axes are refused before the path mode is looked at, so the curve test below cannot let one
      // through.
      if (IsAxis(object)) return false;
      switch (m_pathsMaker.getPathMode()) {
        case WeldingModeType::trajectories:
        case WeldingModeType::sets_of_curves:
          return VeltraAppl::GetCurve3DFromObj(object) != nullptr;
        case WeldingModeType::surfaces:
        case WeldingModeType::sets_of_surfaces:
          return VeltraAppl::getFaceFromPlane(object) != nullptr;
        default:
          return false;
      }
    case wps_Plane:
      return VeltraAppl::IsPlane(object);
    case wps_HPValueByObj:
      return isSuitableObject(object);
    case wps_WeldedParts:
      return static_cast<bool>(VeltraAppl::GetBodyObj(object));
    case wps_ActiveSurfaceEdge:
      // The edge is tested against the active set, the same test that pickActiveSurfaceEdge
      // repeats before it stores the edge.
      return m_pathsMaker.isFitEdge(m_pathsMaker.getIndActiveSet(), object);
    default:
      return false;
  }
}

// An active hot point wins over the model: while there is one the answer is fr_HP, even for an
// object that filterEntity would accept, or for none.
hlp22::FilterResult WeldedJointVisualProcess::filterProcessObjs(const vtapi::IModelObjectPtr& object) {
  if (getActiveHotPoint()) return hlp22::fr_HP;
  return filterEntity(object) ? hlp22::fr_VeltraObj : hlp22::fr_Unknown;
}

// Because of that precedence, objects are refused here as long as a hot point is active.
bool WeldedJointVisualProcess::FilterObject(const vtapi::IModelObjectPtr& object) {
  return filterProcessObjs(object) == hlp22::fr_VeltraObj;
}

bool WeldedJointVisualProcess::receiveMouseMove(const hlp22::ProcPickData& pickData,
                                                const vtapi::IModelObjectPtr& selectObj) {
  // The pick is stored before the base class handles the move. Its valid flag is then overwritten
  // with the opposite of the result, so a move that the base class takes leaves the stored pick
  // invalid, whatever flag came in.
  lastMovePick() = pickData;
  const bool taken = WeldingProcessBase::receiveMouseMove(selectObj);
  lastMovePick().valid = !taken;
  return taken;
}

// Moves the process placement to the last picked point. The placement is read from the host, only
// its origin is replaced and it is written back, so the axes keep their directions. Without a
// document or a running process nothing changes.
void WeldedJointVisualProcess::setRequestPlacement() {
  if (!getDocument()) return;
  MbCartPoint3D point;
  getLastPick(point);
  vtapi::IRunningProcess3DPtr process3D = getAPIProcess();
  if (!process3D) return;
  MbPlacement3D placement = process3D->GetPlacement();
  placement.SetOrigin(point);
  process3D->SetPlacement(placement);
}

// The seams come first because the phantoms drawn below belong to them; drawing before updateSeams
// would show the seams of the previous pick. With hotPoints false the value edit is left alone,
// though redrawPhantom still updates the hot points when the active seam has its visual object.
void WeldedJointVisualProcess::refreshAfterPick(bool seams, bool hotPoints) {
  if (seams) updateSeams();
  updateHighlighting();
  redrawPhantom();
  updateControls();
  updateManipulator();
  if (!hotPoints) return;
  updateHotPoints();
  UpdateDoubleEdit();
}

bool WeldedJointVisualProcess::PlacementChange(const vtapi::IModelObjectPtr& object) {
  setRequestPlacement();
  // The state is kept from before the pick, since receiveMouseDown may change it. A plane pick,
  // for example, starts in wps_Plane and ends in wps_RefObjs1; read afterwards, it would rebuild
  // the seams as if a reference object had been picked.
  const WeldingProcessState state = m_processState;
  const bool taken = receiveMouseDown(object);
  if (taken) refreshAfterPick(state == wps_RefObjs1 || state == wps_RefObjs2, true);
  return taken;
}

// Works like PlacementChange without the request for hot points and value edit, and asks for the
// state after the pick instead of before it.
bool WeldedJointVisualProcess::CreateTakeObject(const vtapi::IModelObjectPtr& object) {
  setRequestPlacement();
  const bool taken = receiveMouseDown(object);
  if (taken) refreshAfterPick(checkProcessState(wps_RefObjs1), false);
  return taken;
}

bool WeldedJointVisualProcess::ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t) {
  if (checkProcessState(wps_RefObjs1) || checkProcessState(wps_WeldedParts)) {
    bool taken = false;
    // The call stands left of the || on purpose: the other way round, the first object taken would
    // short-circuit the rest and they would never reach receiveMouseDown.
    for (const auto& object : objects) taken = receiveMouseDown(object) || taken;
    if (taken) refreshAfterPick(checkProcessState(wps_RefObjs1), true);
  }
  // A non-empty group is reported as handled even when the state ignores groups or no object in it
  // was taken.
  return !objects.empty();
}

// -- hot points

bool WeldedJointVisualProcess::activeSeamOnly() {
  // A panel without the check box counts as unchecked, so depths then concern the whole joint.
  const vtapi::IPropertyCheckBoxPtr check(getProcessTool().getPropertyControl(IDC_SHOW_SEAMS_CHECK));
  return check && check->IsChecked();
}

void WeldedJointVisualProcess::createHotPoints() {
  // A second call finds the list filled and leaves it, so the two points are not created twice.
  if (!hotPoints().empty()) return;
  for (int32_t id : {welded_joint::kBeginDepthPoint, welded_joint::kEndDepthPoint})
    hotPoints().push_back(std::make_shared<hlp22::HotPoint>(getDocument(), id, false, false, true));
  // Shown only once there is an active seam to place them on.
  updateHotPoints();
}

// The id is not used: both points depend on the same condition, an active seam that has a maker.
// updateHotPoints relies on this test before it dereferences the active seam.
bool WeldedJointVisualProcess::isVisibleHotPoints(int32_t) {
  const auto active = m_dataMng.getActiveVisualData();
  return active != m_dataMng.getActiveObjs().end() && active->second.m_maker;
}

// Places each point in one of two ways. In value mode the point moves by the depth from
// getValueForHotPoint; otherwise the seam's maker gives a placement, whose origin and Z axis
// become the line the point runs along. The result is false in every case and says nothing about
// visibility.
bool WeldedJointVisualProcess::updateHotPoints() {
  for (const hlp22::HotPointPtr& hotPoint : hotPoints()) {
    // Hidden is the starting assumption, so a point stays invisible when there is no active seam
    // or its maker gives no placement for this id.
    bool visible = false;
    const int32_t id = hotPoint->getId();
    if (isVisibleHotPoints(id)) {
      if (hotPoint->isValueMode()) {
        hotPoint->updateByValue(getValueForHotPoint(id));
        hotPoint->refresh();
        visible = true;
      } else if (MbPlacement3D placement; m_dataMng.getActiveVisualData()->second.m_maker->getHotPointParam(id, placement)) {
        hotPoint->setLine(placement.GetOrigin(), placement.GetAxisZ());
        hotPoint->refresh();
        visible = true;
      }
    }
    hotPoint->setVisible(visible);
  }
  return false;
}

// Reads from the place applyValueFromHotPoint writes to: the active seam's maker while the box is
// checked, the joint's own parameters otherwise. A missing box, a missing seam or maker, or an
// unknown id gives 0.
double WeldedJointVisualProcess::getValueForHotPoint(int32_t hpType) {
  if (!getProcessTool().getPropertyControl(IDC_SHOW_SEAMS_CHECK)) return 0;
  if (activeSeamOnly()) {
    const auto active = m_dataMng.getActiveVisualData();
    if (active == m_dataMng.getActiveObjs().end() || !active->second.m_maker) return 0;
    return active->second.m_maker->getValueForHotPoint(hpType);
  }
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  if (hpType == welded_joint::kEndDepthPoint) return param.getEndDepth();
  if (hpType == welded_joint::kBeginDepthPoint) return param.getBeginDepth();
  return 0;
}

// Serves both the depth edits of the panel and the resets in changeActiveSeamOnly. False means
// that the value was not accepted.
bool WeldedJointVisualProcess::applyValueFromHotPoint(int32_t hpType, double value) {
  if (!getProcessTool().getPropertyControl(IDC_SHOW_SEAMS_CHECK)) return false;
  // With the box checked only the active seam's maker gets the value; the joint's own depth and
  // the other seams keep theirs.
  if (activeSeamOnly()) {
    const auto active = m_dataMng.getActiveVisualData();
    if (active == m_dataMng.getActiveObjs().end() || !active->second.m_maker) return false;
    return active->second.m_maker->applyValueFromHotPoint(hpType, value);
  }
  // Every seam takes the value first; when one refuses it the seams already changed get their
  // old depth back and the joint keeps its own, so joint and seams never disagree.
  std::vector<std::pair<VisualObjData*, double>> changed;
  for (auto& [id, seam] : m_dataMng.getActiveObjs()) {
    // A seam without maker or visual object is passed over and does not count as a refusal.
    if (!seam.m_maker || !seam.m_visualData) continue;
    const double old = seam.m_maker->getValueForHotPoint(hpType);
    if (!seam.m_maker->applyValueFromHotPoint(hpType, value)) {
      // Say three seams have depth 2 and 5 is applied: if the third refuses, the first two are in
      // the list and go back to 2, and the return below comes before the joint's parameters are
      // touched.
      for (auto& [done, oldValue] : changed) {
        done->m_maker->applyValueFromHotPoint(hpType, oldValue);
        done->m_visualData->setForcedRedraw(true);
      }
      return false;
    }
    // The pointer refers to the entry inside the map, so nothing may insert or erase seams while
    // this list is in use.
    changed.emplace_back(&seam, old);
    // redrawPhantom redraws an inactive seam only when its phantom is empty or forced; without
    // this flag such a seam would go on showing its old depth.
    seam.m_visualData->setForcedRedraw(true);
  }
  // Reached also when there are no seams, in which case the depth is simply kept in the joint's
  // parameters.
  CompObjParam& param = m_dataMng.getActiveCompObjParam();
  if (hpType == welded_joint::kEndDepthPoint) param.setEndDepth(value);
  if (hpType == welded_joint::kBeginDepthPoint) param.setBeginDepth(value);
  return true;
}

// Resets the joint and its seams together, whatever the active-seam box says. Redrawing is left to
// the caller.
void WeldedJointVisualProcess::resetDepths() {
  CompObjParam& param = m_dataMng.getActiveCompObjParam();
  param.setBeginDepth(0.0);
  param.setEndDepth(0.0);
  for (auto& [id, seam] : m_dataMng.getActiveObjs())
    if (seam.m_maker) seam.m_maker->resetDepths();
}

void WeldedJointVisualProcess::getHPRangeToDoubleEdit(int32_t hpType, double& minValue, double& maxValue) {
  // For any other id the caller's limits stay as they were passed in.
  if (hpType != welded_joint::kBeginDepthPoint && hpType != welded_joint::kEndDepthPoint) return;
  minValue = 0;
  maxValue = welded_joint::kMaxDepth;
}

// Brings a depth into the form the edits use: the sign is dropped and anything below the metric
// precision becomes exactly 0. So -3.5 becomes 3.5.
void WeldedJointVisualProcess::correctHPValueToDoubleEdit(int32_t, double& value) {
  value = std::abs(value);
  if (value < Math::metricPrecision) value = 0;
}

bool WeldedJointVisualProcess::OnEndEdit() {
  // The base class ends the edit first; the panel, phantom and manipulator are brought up to date
  // only when it accepted the edit.
  const bool taken = hlp22::HotPointProcess::OnEndEdit();
  if (taken) {
    updateAdditionalTab();
    redrawPhantom();
    updateManipulator();
    UpdateDoubleEdit();
  }
  return taken;
}

// Keeps the value edit beside the sub-active hot point. It is hidden when there is no active seam
// with a maker or no sub-active point, and the edit itself may be null, so it is tested on both
// paths.
void WeldedJointVisualProcess::UpdateDoubleEdit() {
  const hlp22::EditWidgetWrapPtr valueEdit = edit();
  const auto active = m_dataMng.getActiveVisualData();
  if (active == m_dataMng.getActiveObjs().end() || !active->second.m_maker) {
    if (valueEdit) valueEdit->HideEdit();
    return;
  }
  if (!valueEdit) return;
  const hlp22::HotPointPtr current = getSubActiveHotPoint();
  if (!current) {
    valueEdit->HideEdit();
    return;
  }
  MbPlacement3D placement;
  if (!active->second.m_maker->getHotPointParam(current->getId(), placement)) return;
  const MbMatrix3D inplace = VeltraAppl::GetInplaceMatrix(getDocument());
  // The maker's placement is carried through the document's in-place matrix before the edit is
  // positioned with it.
  placement.Transform(inplace);
  valueEdit->setPlacement(placement);
  double value = getValueForHotPoint(current->getId());
  correctHPValueToDoubleEdit(current->getId(), value);
  valueEdit->setValue(value);
  setRangeToSubActiveHotPoint();
  valueEdit->ShowEdit();
}

// -- mouse on the hot points

bool WeldedJointVisualProcess::beginMouseMove(const hlp22::ProcPickData& pickData) {
  setActiveHotPoint(getAPIProcess(), pickData.point, pickData.direction, pickData.value);
  return true;
}

bool WeldedJointVisualProcess::receiveMouseDrag(const hlp22::ProcPickData& pickData) {
  // The drag is begun before the pick is checked, so an invalid pick ends the call with the drag
  // already started but the point not moved.
  beginDragActiveHotPoint();
  if (!pickData.valid) return false;
  if (!moveActiveHotPoint(pickData.point, pickData.direction, pickData.second, pickData.value)) return false;
  const hlp22::HotPointPtr active = getActiveHotPoint();
  if (!active) return false;
  resetCurrentSubActiveHotPoint();
  active->setChanged(true);
  redrawPhantom();
  updateAdditionalTab();
  UpdateDoubleEdit();
  return true;
}

bool WeldedJointVisualProcess::receiveMouseUp(const MbCartPoint3D&, const MbVector3D&, double, bool) {
  // The press is over, so its stored pick is invalidated before anything else; the arguments of
  // the event are not used.
  lastPressPick().valid = false;
  if (const hlp22::HotPointPtr active = getActiveHotPoint()) {
    resetCurrentSubActiveHotPoint();
    active->setChanged(true);
  }
  // Only a real drag needs finishing and a new phantom. A plain click skips this block, yet the
  // value edit below is updated for both.
  if (isDragging()) {
    finishDragActiveHotPoint();
    updateAdditionalTab();
    redrawPhantom();
    updateManipulator();
  }
  UpdateDoubleEdit();
  return true;
}

// -- the section manipulator

bool WeldedJointVisualProcess::RotateManipulator(int32_t id, double x0, double y0, double z0, double axisX, double axisY,
                                                 double axisZ, double angle, bool fromEdit) {
  // The phantom is redrawn whatever the disposer answers; its answer is only passed on.
  const bool result = m_disposer.RotateManipulator(id, x0, y0, z0, axisX, axisY, axisZ, angle, fromEdit);
  redrawPhantom();
  return result;
}

bool WeldedJointVisualProcess::MoveManipulator(int32_t id, double vx, double vy, double vz, double delta, bool fromEdit) {
  const bool result = m_disposer.MoveManipulator(id, vx, vy, vz, delta, fromEdit);
  redrawPhantom();
  return result;
}

bool WeldedJointVisualProcess::ChangeManipulatorValue(int32_t id, vtapi::vtManipulatorPrimitiveEnum, double) {
  if (id != welded_joint::kValueEditId) return false;
  const bool result = OnEndEdit();
  // Ending the edit brings the process back to picking reference objects, whether or not OnEndEdit
  // accepted the value.
  m_processState = wps_RefObjs1;
  return result;
}

// -- the context menu

void WeldedJointVisualProcess::refreshFromMenu() {
  // Showing comes first because it switches the surface phantom on regardless of content;
  // redrawPhantom afterwards hides it again if there is no face to draw.
  setVisiblePhantom(true);
  updateHighlighting();
  redrawPhantom();
  updateControls();
  updateManipulator();
  UpdateDoubleEdit();
}

int WeldedJointVisualProcess::contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring&) {
  const WeldingModeType mode = m_pathsMaker.getPathMode();
  const bool curves = mode == WeldingModeType::trajectories || mode == WeldingModeType::sets_of_curves;
  const bool faces = mode == WeldingModeType::surfaces || mode == WeldingModeType::sets_of_surfaces;
  enable = true;
  checked = 0;
  // Commands of the seam-type table are answered here and carry a check mark only for the current
  // type. Commands in neither this table nor the switch stay enabled and unchecked.
  if (const welded_joint::SeamTypeEntry* entry = welded_joint::EntryOfCommand(commandId)) {
    checked = getSeamType() == entry->type;
    return 1;
  }
  switch (commandId) {
    case welded_joint::kMenuSmoothlyEdges:
      enable = curves;
      checked = m_tangentsEdges;
      break;
    case welded_joint::kMenuSameEdges:
      enable = curves;
      checked = m_isSameEdges;
      break;
    case welded_joint::kMenuSameFaces:
      enable = faces;
      checked = m_isSameFaces;
      break;
    case welded_joint::kMenuUseManipulator:
      checked = m_disposer.getUseManipulator();
      break;
    case welded_joint::kMenuAutoExtendSurfaces:
      checked = m_pathsMaker.getAutoExtendSurfaces();
      break;
    default:
      break;
  }
  return 1;
}

// The first three commands only flip a flag that later picks read, so they return false and
// refresh nothing. The others change what is on screen and refresh it at once.
bool WeldedJointVisualProcess::ContextMenuClick(int32_t command) {
  switch (command) {
    case welded_joint::kMenuSmoothlyEdges:
      m_tangentsEdges = !m_tangentsEdges;
      return false;
    case welded_joint::kMenuSameEdges:
      m_isSameEdges = !m_isSameEdges;
      return false;
    case welded_joint::kMenuSameFaces:
      m_isSameFaces = !m_isSameFaces;
      return false;
    case welded_joint::kMenuResetState:
      resetDepths();
      refreshFromMenu();
      return true;
    case welded_joint::kMenuUseManipulator:
      m_disposer.setUseManipulator(!m_disposer.getUseManipulator());
      refreshFromMenu();
      return true;
    case welded_joint::kMenuAutoExtendSurfaces:
      m_pathsMaker.setAutoExtendSurfaces(!m_pathsMaker.getAutoExtendSurfaces());
      // The switched flag is already set here; the surfaces are extended next and the seams are
      // then rebuilt from them.
      m_pathsMaker.autoExtendAllSurfaces(true);
      updateSeams();
      refreshFromMenu();
      return true;
    default:
      return false;
  }
}
