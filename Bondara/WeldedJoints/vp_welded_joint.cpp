// The welded-joint process: its data and life cycle, from the start of a command to the
// commit of the joint and the restart of the command.
#include "WeldedJoints/vp_welded_joint.h"

#include "Frame/Configuration.h"
#include "Frame/LibraryHelpers.h"
#include "Frame/PropertiesFuncs.h"
#include "Frame/SeamlineModule.h"
#include "Frame/Singleton.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplProcess.h"
#include "kernel/MathConstants.h"
#include "res/ResourceIds.h"

// Members are built in the order of their declaration in the class: m_dataMng stands before
// m_disposer, which receives it here, and must stay there. appMng is copied into the base rather
// than moved because the paths maker still needs it.
WeldedJointVisualProcess::WeldedJointVisualProcess(WeldingMngPtr appMng)
    : WeldingProcessBase(appMng),
      m_disposer(getProcessTool(), m_dataMng),
      m_pathsMaker(appMng ? appMng->getDocument() : nullptr) {}

WeldedJointVisualProcess::~WeldedJointVisualProcess() {
  // A run that failed never reached endExecute: its hidden documents go all the same.
  closeTemporaryDocuments();
}

std::wstring WeldedJointVisualProcess::getProcessName() const {
  return LoadString(welded_joint::CaptionOf(getSeamType()));
}

void WeldedJointVisualProcess::OnCommandHelp(int) { VeltraAppl::OpenHelp(getLibrayPath(), welded_joint::kHelpTopic); }

// Null without a manager or with a configuration of another class; a new joint is then refused,
// and commit skips storing the settings.
Configuration* WeldedJointVisualProcess::workConfiguration() const {
  const auto appMng = getAppMng();
  return appMng ? dynamic_cast<Configuration*>(appMng->getConfiguration().get()) : nullptr;
}

bool WeldedJointVisualProcess::init() {
  WeldingProcessBase::init();
  SetActiveDocumentHelper keepActive;
  // This document must exist before the next line, which fills the curve styles from it.
  m_tempDoc2D = welded_joint::CreateHiddenFragment();
  m_dataMng.fillCurveStyles(vtapi::IVeltraDocumentPtr(m_tempDoc2D));
  createHotPoints();
  if (vtapi::IRunningProcess3DPtr process3D = getAPIProcess()) {
    getProcessTool().CreateManipulator(process3D, welded_joint::kManipulatorId);
    edit() = getProcessTool().createDoubleEdit(process3D, welded_joint::kValueEditId);
  }
  m_sectionFragment = welded_joint::CreateHiddenFragment();
  // Drops paths and the result count left from an earlier run, so that the seam list asks the
  // paths maker afresh.
  m_pathsMaker.clear();
  m_builtResults.reset();
  const auto appMng = getAppMng();
  m_checker.init(appMng ? appMng->getWorkPart() : nullptr, false, false);
  return true;
}

// The joint is settled first, by initObj, because the edit helper, the controls and the first
// refresh all work on what it puts into the data manager.
bool WeldedJointVisualProcess::runProcess() {
  const bool ok = initObj();
  if (const vtapi::IModelObjectPtr& compObj = m_dataMng.getCompObj(); compObj && vtapi::IFeaturePtr(compObj)) {
    // The old helper must be gone before the new one starts on the object; assignment alone would
    // construct the new one first and destroy the old one after it.
    m_editHelper.reset();
    m_editHelper = std::make_unique<EditFeatureHelper>(getDocument(), compObj);
  }
  m_leaderLine = std::make_unique<LeaderLineControlsHelper>(getProcessTool());
  if (!ok || !getAPIProcess()) return false;
  createControls();
  // The objects selected before the command are picks of the first set.
  resetState();
  initSelection();
  // An edited joint shows its seams from the start.
  if (m_edit) refreshAll();
  const bool result = hlp22::ProcessBase::runProcess();
  if (vtapi::IRunningProcess3DPtr running = getAPIProcess())
    running->SetSelectionMode(vtapi::vtSelectionWhenNoNearestObject);
  return result;
}

bool WeldedJointVisualProcess::initObj() {
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  const auto appMng = getAppMng();
  if (!document || !appMng) return false;
  vtapi::IModelObjectPtr edited = VeltraAppl::GetEditMacroObject(document);
  // The host may report one seam of a joint; the edit then moves up to the composite object that
  // owns it, so the whole joint is edited.
  if (edited) {
    const vtapi::IModelObjectPtr owner = VeltraAppl::GetOwnFeatureObject(edited);
    if (welded_joint::IsCompositeObject(owner) && !welded_joint::SameHostObject(owner, edited)) edited = owner;
  }
  m_edit = static_cast<bool>(edited);
  bool result = true;
  if (m_edit) {
    initWhenEditing(edited);
  } else {
    // A new joint starts from what the document kept of the last one; the framework reads the
    // configuration again only when the process runs, after this.
    appMng->readConfiguration();
    result = initWhenCreating(workConfiguration());
  }
  // A failed start stops here, before section fragments are read for a joint that does not exist.
  if (!result) return false;
  // The fragments come from the archive of the seam type, so the type must already be set by one
  // of the two branches above.
  initRealisticVLE();
  if (m_edit) {
    chooseStoredSectionFragment();
  } else {
    // A new joint takes the first fragment of the list, while an edited one looks for the fragment
    // it was stored with.
    m_currentSectionFragmentIndex = 0;
    setSectionFragmentParams(false);
  }
  return result;
}

bool WeldedJointVisualProcess::initWhenCreating(const Configuration* configuration) {
  // Without a configuration no composite object is made: nothing empty stays in the folder.
  if (!configuration) return false;
  const auto appMng = getAppMng();
  const vtapi::IUserFolderPtr folder(appMng->getWorkFolder());
  const vtapi::IModelObjectPtr compObj = m_dataMng.getActiveEditor().createWeldingCompTreeObject(folder, getDocument());
  if (compObj.get() != m_dataMng.getCompObj().get()) m_dataMng.setCompObj(compObj);
  // The data manager starts the parameters afresh: the seam type the command chose goes back.
  const WeldingSeamTypeEnum seamType = getSeamType();
  if (!m_dataMng.initWhenCreate(folder, getDocument(), *configuration)) {
    // On failure the new composite object is released and the manager forgets it, so nothing later
    // works on a half-prepared joint.
    if (compObj) compObj->EndUse();
    m_dataMng.setCompObj(nullptr);
    return false;
  }
  m_dataMng.setSeamType(seamType);
  // A section without a size builds no seam: a new joint starts with the designation's
  // default leg.
  if (m_dataMng.getWeldRadius() <= Math::LengthEps) m_dataMng.setWeldRadius(welded_joint::kDefaultWeldRadius);
  CompObjParam& param = m_dataMng.getActiveCompObjParam();
  m_pathsMaker.setPathMode(param.getPathMode());
  // The name is built from the process caption, which depends on the seam type, so this must come
  // after setSeamType.
  param.setName(VeltraAppl::nextEntityName(appMng->getWorkPart(), vtapi::vt3d_UserDesignationCompObj, getProcessName()));
  return true;
}

// Refills the paths maker from the stored seams, so that the picks of an edited joint can be
// changed like those of a new one. How they are refilled depends on the path mode.
void WeldedJointVisualProcess::initWhenEditing(const vtapi::IModelObjectPtr& edited) {
  if (!welded_joint::IsCompositeObject(edited)) return;
  m_dataMng.init(getDocument(), edited);
  CompObjParam& param = m_dataMng.getActiveCompObjParam();
  param.setName(edited->GetName());
  m_pathsMaker.setPathMode(param.getPathMode());
  switch (param.getPathMode()) {
    case WeldingModeType::trajectories:
      // Each seam gives back one chain: three seams become three trajectories. Seams without a
      // maker have no objects to give and are skipped.
      for (const auto& [id, seam] : m_dataMng.getActiveObjs()) {
        if (!seam.m_maker) continue;
        std::vector<vtapi::IModelObjectPtr> chain;
        seam.m_maker->getWeldObjs1(chain);
        m_pathsMaker.addChain(chain);
      }
      break;
    case WeldingModeType::sets_of_curves:
      // The objects of all seams are pooled, first sides into set 0 and second sides into set 1;
      // which seam an object came from is not kept.
      for (const auto& [id, seam] : m_dataMng.getActiveObjs()) {
        if (!seam.m_maker) continue;
        std::vector<vtapi::IModelObjectPtr> first, second;
        seam.m_maker->getWeldObjs1(first);
        seam.m_maker->getWeldObjs2(second);
        for (const auto& object : first) m_pathsMaker.addRemoveObj(0, object);
        for (const auto& object : second) m_pathsMaker.addRemoveObj(1, object);
      }
      break;
    case WeldingModeType::surfaces:
    case WeldingModeType::sets_of_surfaces:
      m_pathsMaker.initBySeams(m_dataMng.getActiveObjs());
      break;
    default:
      break;
  }
}

// The result is settled first, the joint is written while the data manager still holds it, and
// only then is everything cleared. The cleanup runs for every result; one that is neither Esc nor
// Enter writes nothing and returns UnknownError.
hlp22::CommandResult WeldedJointVisualProcess::endExecute() {
  if (!getAppMng() || !getDocument()) return hlp22::UnknownError;
  calcProcessResult();
  UpdateDoubleEdit();
  if (const auto& manipulator = getProcessTool().manipulator(); manipulator && getAPIProcess())
    vtEvent::Keeper_TerminateEvents(vtapi::IAPIObjectPtr(manipulator->object()), vtEvent::ManipulatorEvent);
  hlp22::CommandResult result = hlp22::UnknownError;
  if (m_processResult == wpr_Esc) {
    result = hlp22::Cancel;
  } else if (m_processResult == wpr_Enter) {
    commit();
    result = hlp22::Ok;
  }
  destroyPhantom();
  m_dataMng.clear();
  getHighlighter().UnHighlightAll();
  // The edit helper was made in runProcess and is held until after the commit, so the changes are
  // written while it exists.
  m_editHelper.reset();
  closeTemporaryDocuments();
  return result;
}

// The two undo helpers work by scope and end in reverse order, the queue first, also when the
// function returns early.
void WeldedJointVisualProcess::commit() {
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  Undo3DHelper noUndo(document, false);
  Undo3DQueueHelper queue(document);
  // Done before the test for a composite object, so the settings reach the configuration even if
  // no joint is written.
  if (Configuration* configuration = workConfiguration()) m_dataMng.setParamsInConfiguration(*configuration);
  // The descriptions are added only when the seamline module reports that it did not bring them in
  // line itself.
  if (!Singleton<SeamlineModule>::Instance().SyncDescriptionOfProperties()) PropertiesFuncs::addDescriptionOfProperties();
  if (!m_dataMng.getCompObj()) return;
  m_dataMng.setEdit(m_edit);
  const auto appMng = getAppMng();
  // An edited joint is given no folder; a new one goes into the work folder.
  m_dataMng.createOrEdit(m_edit ? nullptr : vtapi::IUserFolderPtr(appMng->getWorkFolder()));
}

void WeldedJointVisualProcess::closeTemporaryDocuments() {
  // Loops over the addresses of the members, so that the assignment clears the members themselves.
  // The destructor calls this again after endExecute and then finds null instead of a closed
  // document.
  for (vtapi::IVeltraDocument2DPtr* fragment : {&m_sectionFragment, &m_tempDoc2D}) {
    welded_joint::CloseAndRemove(*fragment);
    *fragment = nullptr;
  }
}

void WeldedJointVisualProcess::calcProcessResult() {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  const vtapi::IVeltraErrorPtr error = application ? application->GetError() : nullptr;
  // When the library is being closed even a pressed Enter becomes Esc, so endExecute does not
  // write the joint; other errors leave the result as it was.
  if (error && error->GetCode() == vtapi::etLibraryClose) m_processResult = wpr_Esc;
}

void WeldedJointVisualProcess::restart() {
  // Only a new joint finished with Enter starts the command again; an edit or a cancelled run ends
  // it.
  if (m_edit || m_processResult != wpr_Enter) return;
  VeltraAppl::ExecuteLibCommand(welded_joint::CommandOf(getSeamType()), LibraryName(), true);
}

// Puts picking back to the first set and forgets how the run was ended; the picks and the joint's
// parameters stay as they are.
void WeldedJointVisualProcess::resetState() {
  m_processState = wps_RefObjs1;
  m_processResult = wpr_Unknown;
}

int WeldedJointVisualProcess::getHintId() {
  // Once Enter is possible its hint takes precedence over the hints that ask for picks.
  if (m_enterEnable) return IDS_WELDING_PROCESS_HINT_1;
  return m_processState == wps_WeldedParts ? IDS_WELDING_PROCESS_PARTS_HINT : IDS_WELDING_PROCESS_OBJECTS_HINT;
}
