// The welded-joint process's commands: the special toolbar (Enter, Esc, help, brush, seam
// types) and the buttons and clicks of its panel controls.
#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "Frame/Singleton.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/Scopes.h"
#include "hlp22/TessaraIntegrator.h"
#include "hlp22/VeltraAppl.h"
#include "molvane/WeldingTypes.h"
#include "res/ResourceIds.h"

namespace {

// Turns clicks on the toolbar and panel of the welded-joint process into changes of the joint's
// data and paths, then refreshes the scene and the panel. OnButtonClick takes the toolbar ids,
// while OnControlCommand picks a handler by the control's id and passes the button id on to those
// handlers that need it. The handlers share m_dataMng for the joint's parameters, m_pathsMaker for
// the objects the paths are made from, and m_processState for the current input stage. Where a
// command changes the objects or the path mode, updateSeams has to run before the refresh, so that
// the refresh sees the rebuilt seams.
struct DesignationTypeButton {
  int32_t button;
  DesignationType type;
};

// An id without a row here leaves the designation type as it is, because commandDesignationType
// sets a type only on a match.
constexpr DesignationTypeButton kDesignationTypeButtons[] = {
    {IDB_STANDARD_TYPE_BTN, dt_Standart},
    {IDB_NOT_STANDARD_TYPE_BTN, dt_No_Standart},
    {IDB_SAME_TYPE_BTN, dt_Same_Seams},
    {IDB_SIMPLIFIED_TYPE_BTN, dt_Simplified},
};

struct PathModeButton {
  int32_t button;
  WeldingModeType mode;
};

// A new method button needs a row here: commandPathMode starts from WeldingModeType::unknown and
// keeps that value when no row matches.
constexpr PathModeButton kPathModeButtons[] = {
    {IDS_WELDING_METHOD_1_BTN, WeldingModeType::trajectories},
    {IDS_WELDING_METHOD_2_BTN, WeldingModeType::surfaces},
    {IDS_WELDING_METHOD_3_BTN, WeldingModeType::sets_of_curves},
    {IDS_WELDING_METHOD_4_BTN, WeldingModeType::sets_of_surfaces},
};

}  // namespace

bool WeldedJointVisualProcess::OnButtonClick(int32_t buttonID) {
  switch (buttonID) {
    case hlp22::pbEnter:
      m_processResult = wpr_Enter;
      return true;
    case hlp22::pbEsc:
      // Esc is recorded only while no result is set, so a result of wpr_Enter or wpr_Brush
      // survives an Esc that follows it.
      if (m_processResult == wpr_Unknown) m_processResult = wpr_Esc;
      return false;
    case hlp22::pbHelp:
      VeltraAppl::OpenHelp(getLibrayPath(), welded_joint::kHelpTopic);
      return false;
    case hlp22::pbCopyProps:
      // Without an application no copy is started and m_processResult keeps its value; only the
      // controls are updated.
      if (vtapi::IApplication* application = VeltraAppl::GetVeltra()) {
        application->StartCopyProperties(hlp22::pbCopyProps, 1);
        m_processResult = wpr_Brush;
      }
      updateControls();
      return false;
    default:
      break;
  }
  // Seam-type buttons have no case of their own. An id that belongs to no seam type gives a null
  // entry, and the && then returns false without touching the joint.
  const welded_joint::SeamTypeEntry* entry = welded_joint::EntryOfButton(buttonID);
  return entry && changeSeamType(entry->type);
}

// The new type is stored before anything else, since the later steps show or use it. The section
// fragment index goes back to 0 before setSectionFragmentParams, because an index chosen for the
// former type's section need not exist in the new one.
bool WeldedJointVisualProcess::changeSeamType(WeldingSeamTypeEnum type) {
  m_dataMng.setSeamType(type);
  initRealisticVLE();
  m_currentSectionFragmentIndex = 0;
  setSectionFragmentParams(false);
  if (vtapi::IProcessParamPtr panel = getAPIProcessParam()) panel->SetCaption(getProcessName());
  refreshAll();
  return true;
}

// Returns true only for the ids it answers itself, the seam-type buttons and Enter. For other ids
// enable and check stay as the caller passed them, and for Enter check is left alone too.
bool WeldedJointVisualProcess::OnButtonUpdate(int32_t buttonID, bool& enable, int& check) {
  if (const welded_joint::SeamTypeEntry* entry = welded_joint::EntryOfButton(buttonID)) {
    enable = true;
    check = getSeamType() == entry->type ? 1 : 0;
    return true;
  }
  if (buttonID == hlp22::pbEnter) {
    // A joint without a seam is never confirmed, whatever the last redraw found.
    enable = m_enterEnable && m_dataMng.getActiveVisualData() != m_dataMng.getActiveObjs().end();
    return true;
  }
  return false;
}

// The full refresh, for changes to the joint's geometry or parameters. updateControls comes last,
// so the panel is filled from the state that the earlier steps leave behind.
void WeldedJointVisualProcess::refreshAll() {
  updateHighlighting();
  redrawPhantom();
  updateManipulator();
  UpdateDoubleEdit();
  updateControls();
}

// The lighter refresh: it makes the phantom visible but, unlike refreshAll, calls neither
// redrawPhantom nor updateManipulator.
void WeldedJointVisualProcess::refreshVisible() {
  setVisiblePhantom(true);
  updateHotPoints();
  UpdateDoubleEdit();
  updateHighlighting();
  updateControls();
}

// The control's id chooses the handler and buttonID says what was pressed in it, with
// welded_joint::kClicked for a click on the control itself. The symbol, density, area and swap
// cases ignore buttonID, so whatever command comes from those controls runs their action.
bool WeldedJointVisualProcess::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) {
  if (!control) return false;
  switch (control->GetId()) {
    case IDS_PLANE_OBJECT_EDIT:
      return commandPlane(buttonID);
    case IDC_WELD_SYMBOL_EDIT: {
      {
        // The inner block ends this helper's life as soon as the command returns, before the
        // designation is refilled and the scene refreshed.
        SetActiveDocumentHelper keepActive;
        Singleton<SeamlineModule>::Instance().RunCommand(EditWeldSymbols, &m_dataMng.getActiveCompObjParam().params2D());
      }
      // Has to follow RunCommand: the command gets a pointer to the joint's own 2D parameters, and
      // the designation is filled again from what it left there.
      m_dataMng.fillDesignationBySeamlineParams();
      refreshAll();
      return true;
    }
    case IDC_WELD_OBJS_1_LIST:
      return commandObjectsList(buttonID);
    case IDS_WELDING_METHOD_BTNS:
      return commandPathMode(buttonID);
    case IDC_DENSITY_EDIT:
      return commandDensity();
    case IDC_CROSS_SECTIONAL_AREA_EDIT:
      Singleton<SeamlineModule>::Instance().RunCommand(SetWeldParams, &m_dataMng.getActiveCompObjParam().params2D());
      m_dataMng.fillDesignationBySeamlineParams();
      refreshAll();
      return false;
    case IDC_WELDED_PARTS_LIST:
      return commandWeldedParts(buttonID);
    case IDC_SECTION_WAY:
      return commandSectionWay(buttonID);
    case IDB_SWITCH_VALUES_BTN:
      swapDepths();
      refreshAll();
      return true;
    case IDC_REALISTIC_SECTION_TYPES_LIST:
      return commandSectionChoice(buttonID);
    case IDC_ACTIVE_SURFACE_EDGE_EDIT:
      return commandActiveSurfaceEdge(buttonID);
    case IDC_DESIGNATION_TYPE:
      return commandDesignationType(buttonID);
    case IDC_INTERMITTENT_TYPE_LIST:
      if (buttonID != IDB_CHANGE_DIRECTION_BTN) return false;
      // A two-way switch: iwd_Inverse becomes iwd_Normal, and any other value becomes iwd_Inverse.
      m_dataMng.setIntermittentWeldDir(m_dataMng.getActiveCompObjParam().m_intermittentWeldDir == iwd_Inverse
                                           ? iwd_Normal
                                           : iwd_Inverse);
      refreshAll();
      return true;
    case IDC_WELD_SET_1_LIST:
      // Sets count from 0, so the list numbered 1 is set 0 and the list numbered 2 is set 1.
      return commandSetList(0, buttonID);
    case IDC_WELD_SET_2_LIST:
      return commandSetList(1, buttonID);
    case IDC_MATERIAL_EDIT:
      return commandMaterial(buttonID);
    default:
      return false;
  }
}

// Starts a sub-process with an empty object, for commands that have none to hand over. The local
// is not read after the call.
void WeldedJointVisualProcess::runTakeObject(vtapi::ProcessTypeEnum type) {
  vtapi::IModelObjectPtr object;
  runTakeObjectProcess(type, object);
}

// Only Delete changes the joint here and needs the full refresh; the other ways through end in
// updateControls. An unknown button id leaves the state alone but still returns true.
bool WeldedJointVisualProcess::commandPlane(int32_t buttonID) {
  if (buttonID == IDB_CREATE_PLANE_BTN) {
    // Set before the sub-process starts, so that the process is already in the plane stage by
    // then.
    m_processState = wps_Plane;
    runTakeObject(vtapi::prCPlaneOffset);
  } else if (buttonID == welded_joint::kDeleteButton) {
    m_dataMng.setPlane(nullptr);
    m_processState = wps_Plane;
    refreshAll();
    return true;
  } else if (buttonID == welded_joint::kClicked) {
    m_processState = wps_Plane;
  }
  updateControls();
  return true;
}

// Gives the selected line numbers in ascending order, which the callers build on: they walk the
// result backwards to delete or to move down. A missing control gives an empty result, the same as
// no selection. A line number serves as an object index because createObjectList turns sorting
// off.
std::vector<int32_t> WeldedJointVisualProcess::selectedLines(int32_t controlId) {
  std::vector<int32_t> lines;
  const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(controlId));
  if (!list) return lines;
  for (int32_t line = 0; line < list->GetItemCount(); ++line)
    if (list->IsItemSelected(line)) lines.push_back(line);
  return lines;
}

bool WeldedJointVisualProcess::commandObjectsList(int32_t buttonID) {
  switch (buttonID) {
    case welded_joint::kMoveUpButton:
    case welded_joint::kMoveDownButton: {
      const bool up = buttonID == welded_joint::kMoveUpButton;
      std::vector<int32_t> lines = selectedLines(IDC_WELD_OBJS_1_LIST);
      // Down walks from the last line, so that neighbouring selected lines keep their order.
      if (!up) std::reverse(lines.begin(), lines.end());
      for (int32_t line : lines) m_pathsMaker.moveObj(static_cast<uint64_t>(line), up);
      if (lines.empty()) return false;
      updateSeams();
      refreshAll();
      return false;
    }
    case welded_joint::kDeleteButton: {
      std::vector<int32_t> lines = selectedLines(IDC_WELD_OBJS_1_LIST);
      for (auto line = lines.rbegin(); line != lines.rend(); ++line) m_pathsMaker.removeObj(static_cast<uint64_t>(*line));
      if (lines.empty()) return false;
      // Needed after a removal but not after a move, which changes only the order of the objects.
      syncWeldedObjs();
      updateSeams();
      refreshAll();
      return false;
    }
    case welded_joint::kClicked:
      m_processState = wps_RefObjs1;
      refreshVisible();
      return false;
    case IDB_CREATE_CONTOUR:
      m_processState = wps_RefObjs1;
      runTakeObject(vtapi::prContour3D);
      return false;
    case IDB_CREATE_EQUIDISTANT:
      m_processState = wps_RefObjs1;
      runTakeObject(vtapi::prEquidistant3D);
      return false;
    case IDB_EXTENSION_CHECK_BTN:
      extensionCommand();
      updateSeams();
      refreshAll();
      return false;
    default:
      return false;
  }
}

// The counterpart of commandObjectsList for the modes with two sets. The input stage switches to
// the given set before the button is looked at, so even a plain click on the list selects that
// set, and each path ends in refreshAll.
bool WeldedJointVisualProcess::commandSetList(uint64_t set, int32_t buttonID) {
  m_processState = set == 0 ? wps_RefObjs1 : wps_RefObjs2;
  const int32_t controlId = set == 0 ? IDC_WELD_SET_1_LIST : IDC_WELD_SET_2_LIST;
  switch (buttonID) {
    case welded_joint::kMoveUpButton:
    case welded_joint::kMoveDownButton: {
      const bool up = buttonID == welded_joint::kMoveUpButton;
      std::vector<int32_t> lines = selectedLines(controlId);
      if (!up) std::reverse(lines.begin(), lines.end());
      for (int32_t line : lines) m_pathsMaker.moveObj(set, static_cast<uint64_t>(line), up);
      if (!lines.empty()) updateSeams();
      break;
    }
    case welded_joint::kDeleteButton: {
      std::vector<int32_t> lines = selectedLines(controlId);
      for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        m_pathsMaker.removeObj(set, static_cast<uint64_t>(*line));
        // A removal shifts the indexes behind it, so an active index could point at another object
        // or past the end. Both sets drop theirs, not just the set that lost a line.
        m_pathsMaker.setActiveObj(0, NoIndex);
        m_pathsMaker.setActiveObj(1, NoIndex);
      }
      if (!lines.empty()) {
        syncWeldedObjs();
        updateSeams();
      }
      break;
    }
    case IDB_EXTENSION_CHECK_BTN:
      extensionCommand();
      updateSeams();
      break;
    case IDB_CREATE_EQUIDISTANT:
      runTakeObject(vtapi::prEquidistant3D);
      break;
    case IDB_CREATE_CONTOUR:
      runTakeObject(vtapi::prContour3D);
      break;
    default:
      break;
  }
  refreshAll();
  return true;
}

// Works on the paths maker's active set. The extension mode is read back only after
// setManualModeExtension has had its chance to change it; every mode except Manual then extends
// all surfaces automatically.
void WeldedJointVisualProcess::extensionCommand() {
  const uint64_t set = m_pathsMaker.getIndActiveSet();
  m_pathsMaker.setManualModeExtension(set);
  m_pathsMaker.initSimilarSurfaces(set, m_isSimilarObjects);
  if (m_pathsMaker.getManualModeExtension(set) != ExtensionType::Manual) m_pathsMaker.autoExtendAllSurfaces(true);
}

bool WeldedJointVisualProcess::commandPathMode(int32_t buttonID) {
  WeldingModeType mode = WeldingModeType::unknown;
  for (const PathModeButton& button : kPathModeButtons)
    if (button.button == buttonID) mode = button.mode;
  // Draws the surface phantom with no face before the objects are cleared, so that it does not go
  // on showing a surface that is no longer picked.
  RenderTool::drawFace(getDocument(), nullptr, m_surfacePhantom);
  // The mode is kept both here and in m_pathsMaker. The two must agree before updateSeams runs.
  m_dataMng.getActiveCompObjParam().setPathMode(mode);
  m_pathsMaker.clear();
  // The active indexes referred to objects that clear() has just dropped, so the surface and both
  // sets are reset along with them.
  m_pathsMaker.setActiveSurface(NoIndex);
  m_pathsMaker.setActiveObj(0, NoIndex);
  m_pathsMaker.setActiveObj(1, NoIndex);
  m_pathsMaker.setPathMode(mode);
  updateSeams();
  refreshVisible();
  return false;
}

bool WeldedJointVisualProcess::commandDensity() {
  const vtapi::IPropertyEditPtr edit(getProcessTool().getPropertyControl(IDC_DENSITY_EDIT));
  if (!edit) return false;
  const vtapi::IPropertyControlPtr control(edit);
  // Takes the opposite of the button's present state. An unchecked button becomes checked, which
  // locks the edit and sets wdt_FromMaterial; the next press unlocks it and sets wdt_ManualInput.
  const bool checked = !control->IsAdditionButtonChecked(IDB_DENSITY_BTN);
  control->SetAdditionButtonChecked(IDB_DENSITY_BTN, checked);
  edit->SetReadOnly(checked);
  m_dataMng.getActiveCompObjParam().setDensityType(checked ? wdt_FromMaterial : wdt_ManualInput);
  refreshAll();
  return false;
}

bool WeldedJointVisualProcess::commandWeldedParts(int32_t buttonID) {
  if (buttonID == welded_joint::kClicked) {
    m_processState = wps_WeldedParts;
  } else if (buttonID == welded_joint::kDeleteButton) {
    deleteSelectedWeldedParts();
  } else {
    return false;
  }
  refreshVisible();
  return false;
}

void WeldedJointVisualProcess::deleteSelectedWeldedParts() {
  std::vector<vtapi::IModelObjectPtr> parts;
  m_dataMng.getActiveEditor().getWeldedParts(parts);
  // The line numbers refer to the list as it was shown, while parts shrinks in the loop. This copy
  // keeps each number pointing at its own part.
  const std::vector<vtapi::IModelObjectPtr> listed = parts;
  const std::vector<int32_t> lines = selectedLines(IDC_WELDED_PARTS_LIST);
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    // Skips a line that has no part behind it, so the index below stays within the copy.
    if (*line < 0 || static_cast<size_t>(*line) >= listed.size()) continue;
    const vtapi::IModelObjectPtr& part = listed[static_cast<size_t>(*line)];
    // An entry whose part no longer resolves goes like any other.
    std::erase_if(parts, [&](const auto& entry) { return welded_joint::SameHostObject(entry, part); });
  }
  m_dataMng.getActiveEditor().setWeldedParts(parts);
}

bool WeldedJointVisualProcess::commandSectionWay(int32_t buttonID) {
  CompObjParam& param = m_dataMng.getActiveCompObjParam();
  double area = 0;
  // Read before setSectionWay, so that keepArea can put the same area and method back after the
  // switch. csa_Unknown means there is no area to restore.
  const CrossSectionalAreaMethod method = param.massParam().getCrossSectionalArea(area);
  const auto keepArea = [&] {
    if (method != csa_Unknown) m_dataMng.setAreaValue(area, method);
  };
  if (buttonID == IDB_CONVENTIONAL_SECTION_BTN) {
    m_dataMng.setSectionWay(SectionWay::conventionally);
    keepArea();
  } else if (buttonID == IDB_REALISTIC_SECTION_BTN) {
    m_dataMng.setSectionWay(SectionWay::realistic);
    keepArea();
  }
  updateAutoExtensionSurfaces();
  updateSeams();
  refreshAll();
  return true;
}

bool WeldedJointVisualProcess::commandActiveSurfaceEdge(int32_t buttonID) {
  if (buttonID == welded_joint::kDeleteButton) {
    const uint64_t set = m_pathsMaker.getIndActiveSet();
    m_pathsMaker.setEdge(set, nullptr);
    // Runs after the edge is dropped, so that the similar surfaces are worked out without it.
    // Input then returns to the objects of the same set.
    m_pathsMaker.initSimilarSurfaces(set, m_isSimilarObjects);
    m_processState = set == 0 ? wps_RefObjs1 : wps_RefObjs2;
    updateSeams();
    refreshAll();
    return true;
  }
  if (buttonID == welded_joint::kClicked) m_processState = wps_ActiveSurfaceEdge;
  updateControls();
  return true;
}

bool WeldedJointVisualProcess::commandDesignationType(int32_t buttonID) {
  for (const DesignationTypeButton& button : kDesignationTypeButtons)
    if (button.button == buttonID) m_dataMng.setDesignationType(button.type, true);
  refreshAll();
  return false;
}

bool WeldedJointVisualProcess::commandMaterial(int32_t buttonID) {
  if (buttonID == IDB_MATERIAL_BTN) {
    std::wstring location = m_dataMng.getActiveCompObjParam().getMaterialLocation();
    // A joint whose material has no location opens the choice at the general welding location
    // instead.
    if (location.empty()) location = w3d::weldingLocation;
    const std::vector<std::wstring> materials = getTessaraIntegrator()->SelectMaterial(location, w3d::getWeldingCodeNames());
    // Nothing chosen: the present material stays and no refresh is needed. When several come back,
    // only the first is used.
    if (materials.empty()) return false;
    m_dataMng.setMaterialXml(materials.front());
  } else if (buttonID == welded_joint::kDeleteButton) {
    // The mass button changes no data in this method: it passes the check below and goes straight
    // to refreshAll.
    m_dataMng.setMaterialXml(L"");
  } else if (buttonID != IDB_CALC_MASS_BTN) {
    return false;
  }
  refreshAll();
  return false;
}

// Both values are read before either is written; otherwise the second write would copy the first
// and both depths would end up equal. With 5 and 8 the result is 8 and 5. The refresh is left to
// the caller.
void WeldedJointVisualProcess::swapDepths() {
  const double begin = getValueForHotPoint(welded_joint::kBeginDepthPoint);
  const double end = getValueForHotPoint(welded_joint::kEndDepthPoint);
  applyValueFromHotPoint(welded_joint::kBeginDepthPoint, end);
  applyValueFromHotPoint(welded_joint::kEndDepthPoint, begin);
}
