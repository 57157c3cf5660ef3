// The welded-joint process's picks: what a picked object means in each state and path mode,
// the seams rebuilt from the paths, the welded parts that follow them, the highlighting in the
// host's colours and the seam phantoms.
#include "Frame/LibraryHelpers.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "res/ResourceIds.h"

// Objects selected before the process started go through receiveMouseDown as if they were clicked
// one after another. The refresh follows once for all of them, and only if at least one was taken.
void WeldedJointVisualProcess::initSelection() {
  const bool taken = takePreselected([this](const vtapi::IModelObjectPtr& object) { return receiveMouseDown(object); });
  if (taken) {
    if (checkProcessState(wps_RefObjs1)) updateSeams();
    updateHighlighting();
    redrawPhantom();
    updateControls();
    updateManipulator();
    updateHotPoints();
    UpdateDoubleEdit();
  }
  getHighlighter().UnHighlightAll();
}

// Changes the data for a pick and returns whether it was taken; the phantom, panel and
// highlighting are left to the callers, which refresh on true. What the object means depends on
// the state, and a pick for a single value leads back to the reference objects.
bool WeldedJointVisualProcess::receiveMouseDown(const vtapi::IModelObjectPtr& object) {
  if (!object) {
    // A click on nothing releases the sub-active hot point. It still counts as not taken, so the
    // callers do not refresh and the hot points are updated here.
    if (resetCurrentSubActiveHotPoint()) updateHotPoints();
    return false;
  }
  switch (m_processState) {
    case wps_RefObjs1:
    case wps_RefObjs2: {
      // While there are no seams yet, the picked object also sets up the designation plane. This
      // comes before the path mode is considered, and stops once seams exist.
      if (m_dataMng.getActiveObjs().empty()) {
        const auto appMng = getAppMng();
        m_dataMng.initDesignationPlane(object, appMng ? appMng->getWorkPart() : nullptr);
      }
      switch (m_pathsMaker.getPathMode()) {
        case WeldingModeType::sets_of_curves:
        case WeldingModeType::sets_of_surfaces:
          return pickIntoSets(object);
        case WeldingModeType::trajectories:
          return pickTrajectory(object);
        case WeldingModeType::surfaces:
          return pickSurface(object);
        default:
          return false;
      }
    }
    case wps_Plane:
      if (!VeltraAppl::IsPlane(object)) return false;
      m_dataMng.setPlane(object);
      m_processState = wps_RefObjs1;
      return true;
    case wps_HPValueByObj:
      // A pick that is unsuitable or gives no value leaves the state as it is, so the user can try
      // another object.
      if (!isSuitableObject(object) || !setHPValueByObject(object)) return false;
      m_processState = wps_RefObjs1;
      return true;
    case wps_WeldedParts:
      // The state is kept here, so several parts can be added or removed in a row.
      m_dataMng.getActiveEditor().addRemoveWeldedPartByObj(object);
      return true;
    case wps_ActiveSurfaceEdge:
      return pickActiveSurfaceEdge(object);
    default:
      return false;
  }
}

// Finds the faces or edges like the picked one, without that one. An object that belongs to no
// component gives an empty list, which callers take as nothing more to do.
std::vector<vtapi::IModelObjectPtr> WeldedJointVisualProcess::similarObjects(const vtapi::IModelObjectPtr& object) const {
  std::vector<vtapi::IModelObjectPtr> similar;
  // Only the picked part's own faces or edges: another component has no joint there.
  const vtapi::IModelObjectPtr component = VeltraAppl::GetComponentByObj(object);
  if (!component) return similar;
  VeltraAppl::getSimilarObjects(object, {component}, similar);
  // The picked object itself has been toggled already.
  std::erase_if(similar, [&](const auto& entry) { return welded_joint::SameHostObject(entry, object); });
  return similar;
}

bool WeldedJointVisualProcess::pickIntoSets(const vtapi::IModelObjectPtr& object) {
  const uint64_t set = currentSetIndex();
  m_pathsMaker.addRemoveObj(set, object);
  // The active object is remembered by its position in the set. The pick may have shifted the
  // positions, so an old index could now mark a different object; both are cleared.
  m_pathsMaker.setActiveObj(0, NoIndex);
  m_pathsMaker.setActiveObj(1, NoIndex);
  if (m_isSameFaces)
    if (const auto similar = similarObjects(object); !similar.empty()) m_pathsMaker.addRemoveObjs(set, similar);
  syncWeldedObjs();
  return true;
}

// The picked edge is toggled first and its result sets the direction for the edges that follow it.
// If the edge was added, the followers are only added; if it was removed, they are only removed,
// so a mixed group is not toggled edge by edge.
bool WeldedJointVisualProcess::pickTrajectory(const vtapi::IModelObjectPtr& object) {
  const bool added = m_pathsMaker.addRemoveObj(object, ActionType::addRemove, true);
  std::vector<vtapi::IModelObjectPtr> followers{object};
  if (m_tangentsEdges) {
    std::vector<vtapi::IModelObjectPtr> bodyEdges;
    m_pathsMaker.getAllBodyEdgesByLastEdge(bodyEdges);
    hlp22::EdgesCollector::AddArrayWithSmoothly(object, bodyEdges, followers);
    // The smooth chain applies to one pick and has to be asked for again, while the flag for the
    // same edges stays on until it is switched off.
    m_tangentsEdges = false;
  }
  if (m_isSameEdges) {
    // A copy is walked because the inner loop appends to followers, which would invalidate the
    // iteration. It also means that similar edges found here are not searched for further similar
    // ones.
    const std::vector<vtapi::IModelObjectPtr> picked = followers;
    for (const auto& edge : picked)
      for (const auto& similar : similarObjects(edge)) welded_joint::AppendUnique(followers, similar);
  }
  m_pathsMaker.addRemoveObjs(added ? ActionType::onlyAdd : ActionType::onlyRemove, followers);
  // The parts are derived from the stored paths, so this has to come after the last change to
  // them.
  syncWeldedObjs();
  return true;
}

// As for trajectories, the picked face decides whether the similar faces are added or removed.
bool WeldedJointVisualProcess::pickSurface(const vtapi::IModelObjectPtr& object) {
  const bool added = m_pathsMaker.addRemoveObj(object, ActionType::addRemove, true);
  if (m_isSameFaces)
    if (const auto similar = similarObjects(object); !similar.empty())
      m_pathsMaker.addRemoveObjs(added ? ActionType::onlyAdd : ActionType::onlyRemove, similar);
  syncWeldedObjs();
  return true;
}

// Stores the edge for the active surface and returns to the reference state of its set: set 0
// gives wps_RefObjs1, set 1 wps_RefObjs2. It rebuilds the seams itself because PlacementChange
// does so only for picks that began in a reference state. An edge that does not fit leaves
// everything unchanged.
bool WeldedJointVisualProcess::pickActiveSurfaceEdge(const vtapi::IModelObjectPtr& object) {
  const uint64_t set = m_pathsMaker.getIndActiveSet();
  if (!m_pathsMaker.isFitEdge(set, object)) return false;
  m_pathsMaker.setEdge(set, object);
  m_pathsMaker.initSimilarSurfaces(set, m_isSimilarObjects);
  m_processState = set == 0 ? wps_RefObjs1 : wps_RefObjs2;
  updateSeams();
  return true;
}

// Takes the seams from the paths maker's current results, so changes to objects, edges or
// extensions reach the joint only after this call. The number of results is kept beside them.
void WeldedJointVisualProcess::updateSeams() {
  std::vector<BuildingParamPtr> results;
  m_pathsMaker.getResults(results);
  m_builtResults = results.size();
  m_dataMng.createWeldsByBuildingParams(getDocument(), results);
}

// The diameter must be set before the surfaces are extended. The seams are not rebuilt here; that
// remains with the caller.
void WeldedJointVisualProcess::updateAutoExtensionSurfaces() {
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  m_pathsMaker.setWeldDiameter(param.getSectionWay() == SectionWay::realistic ? param.getSectionSize()
                                                                               : param.getWeldDiam());
  m_pathsMaker.autoExtendAllSurfaces(true);
}

// Builds the list of welded parts anew from the picked objects and hands it over as a whole.
// Curves contribute the components they touch, surfaces the component they belong to, and a
// component found several times is listed once.
void WeldedJointVisualProcess::syncWeldedObjs() {
  std::vector<vtapi::IModelObjectPtr> parts;
  const auto collectByCurves = [&](const std::vector<vtapi::IModelObjectPtr>& curves) {
    // The joint's largest allowed gap serves as the tolerance of the check, so it is set before
    // any curve is tested.
    m_checker.setAccuracy(m_dataMng.getActiveCompObjParam().getMaxGapBetweenComponents());
    for (const auto& curve : curves) {
      m_checker.checkIntersectCompWithCurv(curve);
      // Each curve gets a fresh set for its results; the merging over all curves happens in parts.
      auto touched = m_checker.newEmptySet();
      m_checker.getResultsWeldComponents(touched);
      for (const auto& component : touched) welded_joint::AppendUnique(parts, component);
    }
  };
  const auto collectBySurfaces = [&](uint64_t set) {
    WeldingPathsMaker::Inputs inputs;
    m_pathsMaker.getSurfaces(set, inputs);
    for (const auto& input : inputs) welded_joint::AppendUnique(parts, VeltraAppl::GetComponentByObj(input.m_surfaceObj));
  };
  switch (m_pathsMaker.getPathMode()) {
    case WeldingModeType::trajectories: {
      WeldingPathsMaker::Objects objects;
      m_pathsMaker.getObjs(objects);
      collectByCurves(objects);
      break;
    }
    case WeldingModeType::sets_of_curves:
      // The components that the curves of both sets touch, as for trajectories.
      for (uint64_t set : {0u, 1u}) {
        WeldingPathsMaker::Objects objects;
        m_pathsMaker.getObjs(set, objects);
        collectByCurves(objects);
      }
      break;
    case WeldingModeType::surfaces:
      collectBySurfaces(0);
      break;
    case WeldingModeType::sets_of_surfaces:
      collectBySurfaces(0);
      collectBySurfaces(1);
      break;
    default:
      break;
  }
  m_dataMng.getActiveEditor().setWeldedParts(parts);
}

// Everything is cleared first, then the path mode decides what is lit. The welded parts come last,
// on top of the paths, and only while parts are being picked.
void WeldedJointVisualProcess::updateHighlighting() {
  getHighlighter().UnHighlightAll();
  switch (m_pathsMaker.getPathMode()) {
    case WeldingModeType::sets_of_curves:
    case WeldingModeType::sets_of_surfaces:
      highlightSets();
      break;
    case WeldingModeType::surfaces:
      highlightSurfaces();
      break;
    case WeldingModeType::trajectories:
      highlightTrajectories();
      break;
    default:
      break;
  }
  if (checkProcessState(wps_WeldedParts)) highlightWeldedParts();
}

void WeldedJointVisualProcess::highlightSets() {
  hlp22::Highlighter& highlighter = getHighlighter();
  highlighter.SelectObjects({});
  // Collected over both sets and selected in one call after the loop, while the other objects are
  // coloured set by set.
  std::vector<vtapi::IModelObjectPtr> selected;
  for (uint64_t set : {0u, 1u}) {
    WeldingPathsMaker::Objects objects, chosen;
    m_pathsMaker.getObjs(set, objects);
    // With NoIndex no position matches, and the whole set gets its plain colour.
    const uint64_t active = m_pathsMaker.getActiveObj(set);
    for (uint64_t index = 0; index < objects.size(); ++index)
      (index == active ? selected : chosen).push_back(objects[index]);
    highlighter.ChooseObjects(chosen, set == 0 ? vtapi::vtChMLevel1ColorBase : vtapi::vtChMLevel1Color1);
  }
  highlighter.SelectObjects(selected);
}

void WeldedJointVisualProcess::highlightSurfaces() {
  hlp22::Highlighter& highlighter = getHighlighter();
  const uint64_t set = currentSetIndex();
  WeldingPathsMaker::Inputs inputs;
  m_pathsMaker.getSurfaces(set, inputs);
  const uint64_t active = m_pathsMaker.getActiveSurface(set);
  std::vector<vtapi::IModelObjectPtr> surfaces, edges, selected;
  for (uint64_t index = 0; index < inputs.size(); ++index) {
    const WeldContourBySurfacesAPIInputData& input = inputs[index];
    // Inactive surfaces are shown as faces. The active one is shown by its edge if it has one,
    // otherwise by its face, but only while its extension is practically zero: with an extension
    // of 5 the face is not selected here, and redrawPhantom draws the extension face.
    if (index != active) {
      surfaces.push_back(input.m_surfaceObj);
    } else if (input.m_edgeObj) {
      edges.push_back(input.m_edgeObj);
    } else if (std::abs(input.m_extension) <= Math::LengthEps) {
      selected.push_back(input.m_surfaceObj);
    }
  }
  highlighter.ChooseObjects(edges, vtapi::vtChMLevel2Color2);
  highlighter.ChooseObjects(surfaces, vtapi::vtChMLevel1ColorBase);
  highlighter.SelectObjects(selected);
}

void WeldedJointVisualProcess::highlightTrajectories() {
  WeldingPathsMaker::Objects objects, chosen, selected;
  m_pathsMaker.getObjs(objects);
  const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELD_OBJS_1_LIST));
  for (size_t index = 0; index < objects.size(); ++index) {
    // The list may be missing or shorter than the stored objects, so the index is checked against
    // its item count before the host is asked.
    const bool isSelected = list && index < static_cast<size_t>(list->GetItemCount()) &&
                            list->IsItemSelected(static_cast<int32_t>(index));
    (isSelected ? selected : chosen).push_back(objects[index]);
  }
  getHighlighter().ChooseObjects(chosen, vtapi::vtChMLevel1ColorBase);
  if (!selected.empty()) getHighlighter().SelectObjects(selected);
}

void WeldedJointVisualProcess::highlightWeldedParts() {
  const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELDED_PARTS_LIST));
  // Which parts to light is known only from the list's selection, so without the list none are.
  if (!list) return;
  std::vector<vtapi::IModelObjectPtr> parts, chosen;
  m_dataMng.getActiveEditor().getWeldedParts(parts);
  for (size_t index = 0; index < parts.size(); ++index)
    if (index < static_cast<size_t>(list->GetItemCount()) && list->IsItemSelected(static_cast<int32_t>(index)))
      chosen.push_back(parts[index]);
  getHighlighter().ChooseObjects(chosen, vtapi::vtChMLevel2Color1);
}

// Draws the phantoms and works out m_enterEnable along the way: it ends true only if there is an
// active seam and no seam drawn here has failed.
void WeldedJointVisualProcess::redrawPhantom() {
  m_enterEnable = m_dataMng.getActiveVisualData() != m_dataMng.getActiveObjs().end();
  bool drawn = false;
  if (m_pathsMaker.getPathMode() == WeldingModeType::surfaces)
    drawn = RenderTool::drawFace(getDocument(), m_pathsMaker.getActiveExtensionFace(currentSetIndex()), m_surfacePhantom);
  // In other path modes, or when no extension face could be drawn, drawn is still false and a
  // phantom left from before is hidden.
  if (m_surfacePhantom) m_surfacePhantom->Show(drawn);
  const auto active = m_dataMng.getActiveVisualData();
  if (active != m_dataMng.getActiveObjs().end() && active->second.m_visualData) {
    // The active seam is redrawn each time, and the hot points follow it because they sit on its
    // geometry.
    m_enterEnable = active->second.m_visualData->redrawPhantom();
    active->second.m_visualData->updateHighlighting(true);
    updateHotPoints();
  }
  for (auto& [id, seam] : m_dataMng.getActiveObjs()) {
    if (id == m_dataMng.getActiveWeld() || !seam.m_visualData) continue;
    hlp::IRenderPhantom& phantom = *seam.m_visualData;
    // An inactive seam is redrawn only if its phantom is empty or marked by setForcedRedraw;
    // otherwise the result of its last update counts. This spares a rebuild of all seams at each
    // refresh.
    const bool built = phantom.isEmpty() || phantom.isForcedRedraw() ? phantom.redrawPhantom() : phantom.isSuccessUpdate();
    // The flag is only lowered in this loop, so one failed seam cannot be covered by a later good
    // one.
    if (!built) m_enterEnable = false;
    phantom.updateHighlighting(false);
  }
}

void WeldedJointVisualProcess::destroyPhantom() {
  clearPhantom();
  if (m_surfacePhantom) {
    // The phantom is drawn once more with a null face before the pointer is dropped, and the
    // seams' own phantoms go last through the data manager.
    RenderTool::drawFace(getDocument(), nullptr, m_surfacePhantom);
    m_surfacePhantom = nullptr;
  }
  m_dataMng.clearPhantom();
}

void WeldedJointVisualProcess::setVisiblePhantom(bool visible) {
  setVisibleHotPoints(visible);
  // The sub-active hot point is released on showing as well as on hiding, so the value edit finds
  // no point until one is chosen again.
  resetCurrentSubActiveHotPoint();
  if (m_surfacePhantom) m_surfacePhantom->Show(visible);
  m_dataMng.setVisiblePhantom(visible);
}

void WeldedJointVisualProcess::updateManipulator() { m_disposer.updateManipulator(); }
