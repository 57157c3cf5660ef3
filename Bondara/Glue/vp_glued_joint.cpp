/*
 * Carries the glued-joint command from its start to a written or discarded joint. A run builds the
 * editor m_maker and a preview over it, then the panel, and picks and panel edits change the
 * editor, from which preview, hint and Enter state are read back. Enter, Esc and property copying
 * are recorded in m_processResult, and endExecute acts on that record. The controls, and with them
 * m_enterEnable, have to be refreshed after a change in the editor, because the toolbar and the
 * hint read the cached flag.
 */
#include "Glue/vp_glued_joint.h"

#include "Frame/LibraryHelpers.h"
#include "Glue/GluingIds.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplProcess.h"
#include "vtapi/VtFeature.h"

GluedJointVisualProcess::GluedJointVisualProcess(WeldingMngPtr appMng) : WeldingProcessBase(std::move(appMng)) {}

// The preview was built over m_maker, so it is released before the editor.
GluedJointVisualProcess::~GluedJointVisualProcess() {
  m_leaderLine.reset();
  m_editHelper.reset();
  m_visualData.reset();
  m_maker.reset();
}

std::wstring GluedJointVisualProcess::getProcessName() const { return LoadString(IDS_GLUING_PROCESS_CAPTION); }

void GluedJointVisualProcess::OnCommandHelp(int) { VeltraAppl::OpenHelp(getLibrayPath(), kHelpTopic); }

int GluedJointVisualProcess::contextMenuState(int32_t id, bool& enable, int32_t& checked, std::wstring&) {
  enable = true;
  checked = id == kCommand ? 1 : 0;
  return 0;
}

// ---------------------------------------------------------------- special toolbar

bool GluedJointVisualProcess::OnButtonClick(int32_t id) {
  switch (id) {
    case hlp22::pbEnter:
      m_processResult = gpr_Enter;
      return true;
    case hlp22::pbEsc:
      // Esc counts only while no other outcome is recorded: after Enter or a started property copy
      // the earlier result stays and endExecute follows that one.
      if (m_processResult == gpr_Unknown) m_processResult = gpr_Esc;
      return false;
    case hlp22::pbHelp:
      OnCommandHelp(0);
      return false;
    case hlp22::pbCopyProps:
      if (vtapi::IApplication* application = VeltraAppl::GetVeltra()) {
        application->StartCopyProperties(hlp22::pbCopyProps, 1);
        m_processResult = gpr_Brush;
      }
      updateControls();
      return false;
    default:
      return false;
  }
}

// Answers for Enter alone, from the flag cached by setEnterEnable; the button does not ask the
// editor itself.
bool GluedJointVisualProcess::OnButtonUpdate(int32_t id, bool& enable, int&) {
  if (id != hlp22::pbEnter) return false;
  enable = m_enterEnable;
  return true;
}

// ---------------------------------------------------------------- life cycle

bool GluedJointVisualProcess::init() { return WeldingProcessBase::init(); }

bool GluedJointVisualProcess::initObj() {
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  const WeldingMngPtr appMng = getAppMng();
  if (!document || !appMng) return false;
  const vtapi::IModelObjectPtr edited = VeltraAppl::GetEditMacroObject(document);
  // No edited macro object means a new joint. The flag later decides the target folder, whether an
  // unconfirmed run is cleared, and whether the command restarts.
  m_edit = static_cast<bool>(edited);
  const vtapi::IUserFolderPtr folder(appMng->getWorkFolder());
  m_maker = std::make_shared<GluingVisualEditor>();
  const std::wstring name =
      VeltraAppl::nextEntityName(appMng->getWorkPart(), vtapi::vt3d_UserDesignationCompObj, getProcessName());
  const bool result = m_maker->init(document, folder, edited, name);
  // Built even when init failed; runProcess looks at the returned result before it goes on to the
  // panel.
  m_visualData = std::make_shared<Render>(document, m_maker);
  return result;
}

bool GluedJointVisualProcess::runProcess() {
  const bool ok = initObj();
  // The edit helper needs a composite object that is also a feature; otherwise none is made.
  if (m_maker && m_maker->m_compObj && vtapi::IFeaturePtr(m_maker->m_compObj)) {
    m_editHelper.reset();
    m_editHelper = std::make_unique<EditFeatureHelper>(getDocument(), m_maker->m_compObj);
  }
  // Has to exist before createControls, which adds the leader line tab only when this helper is
  // set.
  m_leaderLine = std::make_unique<LeaderLineControlsHelper>(getProcessTool());
  m_leaderLine->setHasLeaderObject(true);
  m_leaderLine->setObj2DefaultValue(true);
  m_leaderLine->setHasDesignationType(false);
  m_leaderLine->setHasTextSetupBtn(false);
  m_leaderLine->setHasEditNumberText(true);
  m_leaderLine->setHasContourCheckBox(true);
  if (!ok || !getAPIProcess()) return false;
  createControls();
  initSelection();
  const bool started = hlp22::ProcessBase::runProcess();
  if (vtapi::IRunningProcess3DPtr running = getAPIProcess()) running->SetSelectionMode(vtapi::vtSelectionWhenNoNearestObject);
  return started;
}

void GluedJointVisualProcess::Run() {
  // The state comes first because updateControls marks the list being picked into by
  // m_processState.
  resetState();
  redrawPhantom();
  updateControls();
  SetProcessHint();
  updateHighlighting();
}

void GluedJointVisualProcess::resetState() {
  m_processState = gps_RefObjs1;
  m_processResult = gpr_Unknown;
}

void GluedJointVisualProcess::calcProcessResult() {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  const vtapi::IVeltraErrorPtr error = application ? application->GetError() : nullptr;
  // A closing library overrides even a recorded Enter, so endExecute discards the joint instead of
  // writing it.
  if (error && error->GetCode() == vtapi::etLibraryClose) m_processResult = gpr_Esc;
}

void GluedJointVisualProcess::clear() {
  if (!m_visualData || !m_maker) return;
  m_visualData->clearPhantom();
  m_maker->clear();
}

hlp22::CommandResult GluedJointVisualProcess::endExecute() {
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  const WeldingMngPtr appMng = getAppMng();
  if (!appMng || !document || !m_maker) return hlp22::UnknownError;
  calcProcessResult();
  setVisiblePhantom(false);
  hlp22::CommandResult result = hlp22::UnknownError;
  if (m_processResult == gpr_Esc) {
    clear();
    result = hlp22::Cancel;
  } else if (m_processResult == gpr_Enter) {
    {
      // The inner block limits both helpers to the writing and clearing; they are destroyed, the
      // queue before the undo, ahead of the steps after the block.
      Undo3DHelper undo(document, false);
      Undo3DQueueHelper queue(document);
      // An edited joint gets a null folder; a new one goes into the manager's work folder.
      m_maker->createOrEdit(m_edit ? nullptr : vtapi::IUserFolderPtr(appMng->getWorkFolder()));
      clear();
    }
    result = hlp22::Ok;
  } else if (!m_edit) {
    // A new joint that is not committed leaves nothing behind.
    clear();
  }
  destroyPhantom();
  getHighlighter().UnHighlightAll();
  m_editHelper.reset();
  return result;
}

void GluedJointVisualProcess::restart() {
  // Repeats the command only after a new joint was confirmed. It relies on endExecute leaving
  // m_processResult as it was.
  if (m_edit || m_processResult != gpr_Enter) return;
  VeltraAppl::ExecuteLibCommand(kCommand, LibraryName(), true);
}

// ---------------------------------------------------------------- display

void GluedJointVisualProcess::redrawPhantom() {
  if (m_visualData) m_visualData->redrawPhantom();
}

void GluedJointVisualProcess::setVisiblePhantom(bool visible) {
  if (m_visualData) m_visualData->setVisible(visible);
}

void GluedJointVisualProcess::highlightPhantomFace(uint32_t index) {
  if (m_visualData) m_visualData->highlightFace(index);
}

void GluedJointVisualProcess::setEnterEnable() {
  if (m_maker) m_enterEnable = m_maker->hasFacesIncluded();
}

// The checks run from the missing pick to the missing choice. By faces, one picked face gives the
// 1_OBJECTS hint (1 < 2), two faces without a contact area give 1_NO_CONT, and areas that are all
// left out give NO_CH_C.
int GluedJointVisualProcess::getHintId() {
  if (m_enterEnable) return IDS_GLUING_PROCESS_HINT;
  if (m_processState == gps_GluedParts) return IDS_WELDING_PROCESS_PARTS_HINT;
  if (!m_maker) return IDS_GLUING_PROCESS_HINT;
  const GluingBuildType mode = m_maker->getGluedMode();
  const size_t side0 = m_maker->getObjs(0).size(), side1 = m_maker->getObjs(1).size();
  if (mode == gbt_ByFaces && side0 < 2) return IDS_GLUING_PROCESS_1_OBJECTS_HINT;
  if (mode == gbt_ByBodies && (side0 == 0 || side1 == 0)) return IDS_GLUING_PROCESS_2_OBJECTS_HINT;
  if (mode == gbt_ByContours && side0 == 0) return IDS_GLUING_PROCESS_3_OBJECTS_HINT;
  vtapi::IModelObjectPtr face1, face2;
  // Index 0 serves as a test that there is at least one contact area; the faces themselves are not
  // used.
  if (m_maker->getContactFaces(0, face1, face2))
    return m_maker->hasFacesIncluded() ? IDS_GLUING_PROCESS_HINT : IDS_GLUING_PROCESS_NO_CH_C_HINT;
  switch (mode) {
    case gbt_ByFaces: return IDS_GLUING_PROCESS_1_NO_CONT_HINT;
    case gbt_ByBodies: return IDS_GLUING_PROCESS_2_NO_CONT_HINT;
    case gbt_ByContours: return IDS_GLUING_PROCESS_3_NO_CONT_HINT;
    default: return IDS_GLUING_PROCESS_HINT;
  }
}

bool GluedJointVisualProcess::setProcessHintAndMenu() {
  const vtapi::IRunningProcess3DPtr running = getAPIProcess();
  if (!running) return false;
  // The prompt is set before the menu is loaded, so it changes even when this method returns false
  // for want of a menu.
  vtapi::IProcessPtr(running)->SetPrompt(LoadString(getHintId()));
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  const vtapi::IMenuPtr menu = application ? application->NewMenu() : nullptr;
  if (!menu) return false;
  if (menu->LoadFromResource(getContextMenuID(), module().Handle())) running->SetContextMenu(menu);
  return true;
}

bool GluedJointVisualProcess::OnEndEdit() {
  const bool ended = hlp22::HotPointProcess::OnEndEdit();
  // The preview and the manipulator are rebuilt only when the base class reports the edit as
  // ended.
  if (ended) {
    redrawPhantom();
    updateManipulator();
  }
  return ended;
}
