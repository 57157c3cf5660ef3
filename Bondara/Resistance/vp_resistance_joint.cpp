/*
 * Runs one resistance-welding command from the first pick to the written composite object.
 * runProcess prepares the joint editor through initObj, builds the panel and takes over any
 * preselection. Picks are then filtered and applied according to m_processState. An accepted pick
 * changes m_compObjEditor, and phantoms, panel and highlighting are refreshed from it.
 * redrawPhantom sets m_enterEnable, the panel refresh sets m_contactPlane, and Enter needs both.
 * endExecute reads m_processResult, writes to the model for Enter alone, then drops the phantoms
 * and the editor's data.
 */
#include "Resistance/vp_resistance_joint.h"

#include "Frame/LibraryHelpers.h"
#include "Frame/PropertiesFuncs.h"
#include "Frame/SeamlineModule.h"
#include "Frame/Singleton.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplProcess.h"
#include "res/ResourceIds.h"
#include "vtapi/VtFeature.h"

ResistanceJointVisualProcess::ResistanceJointVisualProcess(WeldingMngPtr appMng) : WeldingProcessBase(std::move(appMng)) {}

ResistanceJointVisualProcess::~ResistanceJointVisualProcess() = default;

std::wstring ResistanceJointVisualProcess::getProcessName() const { return LoadString(IDS_RESISTANCE_PROCESS_CAPTION); }

void ResistanceJointVisualProcess::OnCommandHelp(int) { VeltraAppl::OpenHelp(getLibrayPath(), kHelpTopic); }

int ResistanceJointVisualProcess::getHintId() {
  // Once the phantoms are complete the hint no longer depends on the picking state; before that it
  // asks for parts or for reference objects.
  if (m_enterEnable) return IDS_WELDING_PROCESS_HINT_1;
  return m_processState == rps_WeldedParts ? IDS_WELDING_PROCESS_PARTS_HINT : IDS_WELDING_PROCESS_OBJECTS_HINT;
}

int ResistanceJointVisualProcess::contextMenuState(int32_t comm, bool& enable, int32_t& checked, std::wstring&) {
  enable = true;
  checked = comm == kCommand ? 1 : 0;
  return 1;
}

// ---------------------------------------------------------------- buttons

bool ResistanceJointVisualProcess::OnButtonClick(int32_t buttonId) {
  switch (buttonId) {
    case hlp22::pbEnter:
      m_processResult = rpr_Enter;
      return true;
    case hlp22::pbEsc:
      // Esc does not overwrite a result that is already set: after the property brush the result
      // stays rpr_Brush, and endExecute then returns UnknownError instead of Cancel.
      if (m_processResult == rpr_Unknown) m_processResult = rpr_Esc;
      return false;
    case hlp22::pbHelp:
      OnCommandHelp(kHelpTopic);
      return false;
    case hlp22::pbCopyProps:
      if (vtapi::IApplication* application = VeltraAppl::GetVeltra()) {
        application->StartCopyProperties(hlp22::pbCopyProps, 1);
        m_processResult = rpr_Brush;
      }
      updateControls();
      return false;
    default:
      return false;
  }
}

bool ResistanceJointVisualProcess::OnButtonUpdate(int32_t buttonId, bool& enable, int&) {
  if (buttonId != hlp22::pbEnter) return false;
  // Drawn spots are not enough, a contact plane that is given and found is needed too.
  // m_contactPlane is set by updateTrajectoriesTab, so the panel has to be refreshed before this
  // answer is current.
  enable = m_enterEnable && m_contactPlane;
  return true;
}

// ---------------------------------------------------------------- life cycle

bool ResistanceJointVisualProcess::runProcess() {
  const bool ok = initObj();
  if (const vtapi::IModelObjectPtr& compObj = m_compObjEditor.getCompObj(); compObj && vtapi::IFeaturePtr(compObj)) {
    // The old helper is destroyed before the new one is constructed; a plain assignment would
    // build the new one while the old one still exists.
    m_editHelper.reset();
    m_editHelper = std::make_unique<EditFeatureHelper>(getDocument(), compObj);
  }
  // Must exist before createControls, which builds the leader line tab only when this helper is
  // there.
  m_leaderLine = std::make_unique<LeaderLineControlsHelper>(getProcessTool());
  if (!ok || !getAPIProcess()) return false;
  createControls();
  // Comes after createControls because taking a preselected object refreshes the panel's controls
  // and reads the list of reference objects.
  initSelection();
  const bool result = hlp22::ProcessBase::runProcess();
  if (vtapi::IRunningProcess3DPtr running = getAPIProcess()) running->SetSelectionMode(vtapi::vtSelectionWhenNoNearestObject);
  return result;
}

bool ResistanceJointVisualProcess::initObj() {
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  const auto appMng = getAppMng();
  if (!document || !appMng) return false;
  const vtapi::IModelObjectPtr edited = VeltraAppl::GetEditMacroObject(document);
  m_edit = static_cast<bool>(edited);
  ResistanceCompObjModelParam& param = m_compObjEditor.getActiveCompObjParam();
  if (m_edit) {
    const vtapi::IVeltraAPIObjectPtr typed = edited;
    if (!typed || typed->GetObjectType() != vtapi::vt3d_UserDesignationCompObj) return true;
    m_compObjEditor.init(document, edited);
    // Name and color are taken from the edited object after init, so these values are the ones
    // that stand in the parameters.
    m_compObjEditor.getActiveCompObjParam().m_name = edited->GetName();
    if (const vtapi::IColorParamPtr color = edited) m_compObjEditor.getActiveCompObjParam().m_color = color->GetColor();
    return true;
  }
  // A new joint gets its tree object in the current work folder at once; the picks then fill the
  // editor built around it.
  const vtapi::IUserFolderPtr folder(appMng->getWorkFolder());
  const vtapi::IModelObjectPtr compObj = m_compObjEditor.createWeldingCompTreeObject(folder, document);
  if (compObj.get() != m_compObjEditor.getCompObj().get()) m_compObjEditor.setCompObj(compObj);
  m_compObjEditor.init(document, compObj);
  param.m_name = VeltraAppl::nextEntityName(appMng->getWorkPart(), vtapi::vt3d_UserDesignationCompObj, getProcessName());
  return true;
}

hlp22::CommandResult ResistanceJointVisualProcess::endExecute() {
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  if (!getAppMng() || !document) return hlp22::UnknownError;
  // Has to run before the result is examined: a closing library turns even a confirmed Enter into
  // Esc, so nothing is written.
  calcProcessResult();
  setVisiblePhantom(false);
  hlp22::CommandResult result = hlp22::UnknownError;
  if (m_processResult == rpr_Esc) {
    result = hlp22::Cancel;
  } else if (m_processResult == rpr_Enter) {
    commit();
    result = hlp22::Ok;
  }
  // Reaches the phantoms through the editor's active objects, so it comes before the editor is
  // cleared. The cleanup from here on is the same for Enter, Esc and the other results.
  destroyPhantom();
  getHighlighter().UnHighlightAll();
  m_compObjEditor.clear();
  m_editHelper.reset();
  return result;
}

void ResistanceJointVisualProcess::commit() {
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  // Both helpers live to the end of the function, so the property descriptions and the joint
  // itself are written within their scope.
  Undo3DHelper noUndo(document, false);
  Undo3DQueueHelper queue(document);
  if (!Singleton<SeamlineModule>::Instance().SyncDescriptionOfProperties()) PropertiesFuncs::addDescriptionOfProperties();
  if (!m_compObjEditor.getCompObj()) return;
  const auto appMng = getAppMng();
  // A work folder is passed only for a new joint; an edited one gets null.
  m_compObjEditor.createOrEdit(m_edit ? nullptr : vtapi::IUserFolderPtr(appMng->getWorkFolder()));
}

void ResistanceJointVisualProcess::calcProcessResult() {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  const vtapi::IVeltraErrorPtr error = application ? application->GetError() : nullptr;
  if (error && error->GetCode() == vtapi::etLibraryClose) m_processResult = rpr_Esc;
}

void ResistanceJointVisualProcess::restart() {
  // The command starts again only after a new joint was confirmed, which lets the user place
  // joints in a row. Editing, Esc and the brush end it.
  if (m_edit || m_processResult != rpr_Enter) return;
  VeltraAppl::ExecuteLibCommand(kCommand, LibraryName(), true);
}

void ResistanceJointVisualProcess::resetState() {
  m_processState = rps_RefObjs1;
  m_processResult = rpr_Unknown;
}

// ---------------------------------------------------------------- picking

bool ResistanceJointVisualProcess::acceptsFace(const vtapi::IModelObjectPtr& object) const {
  // Takes a plane as well as anything a face can be obtained from; used for surface references and
  // for the contact plane.
  return VeltraAppl::getFaceFromPlane(object) || VeltraAppl::IsPlane(object);
}

bool ResistanceJointVisualProcess::filterEntity(const vtapi::IModelObjectPtr& object) {
  if (!object) return false;
  switch (m_processState) {
    case rps_RefObjs1:
      // While reference objects are picked, the method decides what fits: faces or planes, curves,
      // or points. An unknown method accepts nothing.
      switch (m_compObjEditor.getMethodType()) {
        case rmt_BySurfaces: return acceptsFace(object);
        case rmt_ByCurves: return static_cast<bool>(VeltraAppl::GetCurve3DFromObj(object));
        case rmt_ByPointes: return VeltraAppl::IsPoint(object);
        default: return false;
      }
    case rps_WeldedParts: return static_cast<bool>(VeltraAppl::GetBodyObj(object));
    case rps_Plane: return VeltraAppl::IsPlane(object);
    case rps_ContactPlane: return acceptsFace(object);
    default: return false;
  }
}

hlp22::FilterResult ResistanceJointVisualProcess::filterProcessObjs(const vtapi::IModelObjectPtr& object) {
  return filterEntity(object) ? hlp22::fr_VeltraObj : hlp22::fr_Unknown;
}

bool ResistanceJointVisualProcess::FilterObject(const vtapi::IModelObjectPtr& object) {
  return filterProcessObjs(object) == hlp22::fr_VeltraObj;
}

bool ResistanceJointVisualProcess::receiveMouseMove(const hlp22::ProcPickData& pickData,
                                                    const vtapi::IModelObjectPtr& object) {
  lastMovePick() = pickData;
  // The stored pick is marked valid when the base class did not handle the move, hence the
  // negation.
  lastMovePick().valid = !WeldingProcessBase::receiveMouseMove(object);
  return false;
}

bool ResistanceJointVisualProcess::receiveMouseDown(const vtapi::IModelObjectPtr& object) {
  if (!object) {
    // A click on nothing drops the selected reference entry and still counts as a change, so
    // PlacementChange refreshes the display.
    m_selectedWeldObj = -1;
    return true;
  }
  switch (m_processState) {
    case rps_RefObjs1:
      m_compObjEditor.addRemoveSingleObj(getDocument(), object);
      // The parts are derived from the reference objects, so they are rebuilt after each pick that
      // adds or removes one.
      syncResistanceObjs();
      if (!m_compObjEditor.getRefLeader()) m_compObjEditor.setRefLeader(object);
      return true;
    case rps_WeldedParts:
      m_compObjEditor.addRemoveWeldedPartByObj(object);
      return true;
    case rps_Plane:
      if (!VeltraAppl::IsPlane(object)) return false;
      m_compObjEditor.setPlane(object);
      // Picking a plane is a single step: the state returns to the reference objects after one
      // pick, as it does for the contact plane. Picking welded parts stays active until the state
      // is changed elsewhere.
      m_processState = rps_RefObjs1;
      return true;
    case rps_ContactPlane:
      m_compObjEditor.setContactPlane(object);
      m_processState = rps_RefObjs1;
      return true;
    default:
      return false;
  }
}

bool ResistanceJointVisualProcess::CreateTakeObject(const vtapi::IModelObjectPtr& object) {
  return PlacementChange(object);
}

bool ResistanceJointVisualProcess::PlacementChange(const vtapi::IModelObjectPtr& object) {
  if (!receiveMouseDown(object)) return false;
  // The phantoms come first because they decide m_enterEnable, which the hint set at the end of
  // updateControls depends on.
  redrawPhantom();
  updateManipulator();
  updateControls();
  updateHighlighting();
  return true;
}

void ResistanceJointVisualProcess::initSelection() {
  const bool taken = takePreselected([this](const vtapi::IModelObjectPtr& object) { return receiveMouseDown(object); });
  if (taken) {
    updateHighlighting();
    redrawPhantom();
    updateManipulator();
    updateControls();
  }
  getHighlighter().UnHighlightAll();
}

bool ResistanceJointVisualProcess::ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t) {
  // In any other state a group is reported as handled but not applied; an empty group is reported
  // as not handled.
  if (m_processState != rps_RefObjs1 || objects.empty()) return !objects.empty();
  bool taken = false;
  // The call stands left of the || so that each object is processed; the other way round, the loop
  // would stop applying objects after the first success.
  for (const auto& object : objects) taken = receiveMouseDown(object) || taken;
  if (taken) {
    updateHighlighting();
    redrawPhantom();
    updateControls();
    updateManipulator();
    updateHotPoints();
    UpdateDoubleEdit();
  }
  return true;
}

void ResistanceJointVisualProcess::syncResistanceObjs() {
  std::vector<vtapi::IModelObjectPtr> references, parts;
  m_compObjEditor.getWeldedObjs(references);
  const auto listed = [&parts](const vtapi::IModelObjectPtr& object) {
    for (const auto& part : parts)
      if (vtapi::IsSameObject(vtapi::IAPIObjectPtr(part), vtapi::IAPIObjectPtr(object))) return true;
    return false;
  };
  const auto append = [&](const vtapi::IModelObjectPtr& object) {
    if (object && !listed(object)) parts.push_back(object);
  };
  // The loop variable is a copy because a point is replaced by its parent object before its part
  // is looked up.
  for (vtapi::IModelObjectPtr object : references) {
    if (!object) continue;
    if (VeltraAppl::IsPoint(object)) {
      object = VeltraAppl::GetParentReferenceByPoint(object);
      if (!object) continue;
    }
    const vtapi::IVeltraAPIObjectPtr typed = object;
    if (vtapi::IPartPtr(object)) {
      append(object);
    } else if (typed && typed->GetObjectType() == vtapi::vt3d_body) {
      // A body is represented by its own instance when it has one, otherwise by itself. Other
      // objects lead to their component, so two faces of the same component give one entry in the
      // list.
      const vtapi::IModelObjectPtr instance = VeltraAppl::getOwnInstanceByBody(object);
      append(instance ? instance : object);
    } else {
      append(VeltraAppl::GetComponentByObj(object));
    }
  }
  m_compObjEditor.setWeldedParts(parts);
}

// ---------------------------------------------------------------- display

void ResistanceJointVisualProcess::updateHighlighting() {
  hlp22::Highlighter& highlighter = getHighlighter();
  getHighlighter().UnHighlightAll();
  if (const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELD_OBJS_1_LIST)); list) {
    std::vector<vtapi::IModelObjectPtr> references, selected, others;
    m_compObjEditor.getWeldedObjs(references);
    const int32_t entries = list->GetItemCount();
    for (size_t index = 0; index < references.size(); ++index) {
      // The list index is compared with the number of lines as well, so a selection beyond the end
      // of the list highlights nothing as selected.
      const bool isSelected = static_cast<int32_t>(index) == m_selectedWeldObj && m_selectedWeldObj < entries;
      (isSelected ? selected : others).push_back(references[index]);
    }
    if (!selected.empty()) highlighter.SelectObjects(selected);
    highlighter.ChooseObjects(others, vtapi::vtChMLevel1ColorBase);
  }
  bool contactSpecified = false;
  if (const vtapi::IModelObjectPtr contact = m_compObjEditor.getContactPlane(contactSpecified); contactSpecified && contact)
    highlighter.ChooseObject(contact, vtapi::vtChMLevel1Color1);
  if (m_processState != rps_WeldedParts) return;
  const vtapi::IPropertyEditListPtr partsList(getProcessTool().getPropertyControl(IDC_WELDED_PARTS_LIST));
  if (!partsList) return;
  std::vector<vtapi::IModelObjectPtr> parts, chosen;
  m_compObjEditor.getWeldedParts(parts);
  // Line numbers serve as indexes into the parts, which relies on the list being unsorted. Parts
  // without a line in the list are passed over.
  for (size_t index = 0; index < parts.size(); ++index)
    if (index < static_cast<size_t>(partsList->GetItemCount()) && partsList->IsItemSelected(static_cast<int32_t>(index)))
      chosen.push_back(parts[index]);
  highlighter.ChooseObjects(chosen, vtapi::vtChMLevel2Color1);
}

void ResistanceJointVisualProcess::setVisiblePhantom(bool visible) {
  for (auto& [key, data] : m_compObjEditor.getActiveObjs())
    if (data.m_visualData) data.m_visualData->setVisible(visible);
}

// Enter is offered only when every spot object rebuilt here got its spots.
void ResistanceJointVisualProcess::redrawPhantom() {
  // Without spot objects Enter is off from the start; one failed phantom is enough to turn it off
  // below.
  m_enterEnable = !m_compObjEditor.getActiveObjs().empty();
  for (auto& [key, data] : m_compObjEditor.getActiveObjs()) {
    if (!data.m_visualData) continue;
    hlp::IRenderPhantom& phantom = *data.m_visualData;
    // A phantom that is already drawn and not marked for redrawing is kept, and only its last
    // outcome counts.
    if (!phantom.isEmpty() && !phantom.isForcedRedraw()) {
      m_enterEnable = m_enterEnable && phantom.isSuccessUpdate();
      continue;
    }
    phantom.setForcedRedraw(false);
    // The redraw stands before the && so that it runs even after an earlier phantom has failed;
    // otherwise the later spots would not be drawn.
    m_enterEnable = phantom.redrawPhantom() && m_enterEnable;
    phantom.updateHighlighting(false);
  }
}

void ResistanceJointVisualProcess::destroyPhantom() {
  for (auto& [key, data] : m_compObjEditor.getActiveObjs())
    if (data.m_visualData) data.m_visualData->clearPhantom();
}
