// The resistance-welding process's panel handlers: a command of a control, a changed value and
// a chosen line each change the joint's editor or the picking state, then refresh the display.
#include <algorithm>
#include <limits>

#include "Frame/SeamlineModule.h"
#include "Frame/Singleton.h"
#include "Resistance/ResistancePanelIds.h"
#include "Resistance/vp_resistance_joint.h"
#include "res/ResourceIds.h"

namespace {

using resistance_panel::kClicked;
using resistance_panel::kDelete;

// A panel number as the unsigned count or size it stands for.
uint32_t ResistanceUnsigned(double value) {
  return static_cast<uint32_t>(std::clamp(value, 0.0, static_cast<double>(std::numeric_limits<uint32_t>::max())));
}

}  // namespace

void ResistanceJointVisualProcess::fullRefresh() {
  updateHighlighting();
  redrawPhantom();
  updateManipulator();
  updateControls();
}

std::vector<int32_t> ResistanceJointVisualProcess::selectedEntries(int32_t listId) const {
  std::vector<int32_t> entries;
  const vtapi::IPropertyEditListPtr list(const_cast<ResistanceJointVisualProcess*>(this)->getProcessTool().getPropertyControl(listId));
  if (!list) return entries;
  for (int32_t line = list->GetItemCount() - 1; line >= 0; --line)
    if (list->IsItemSelected(line)) entries.push_back(line);
  return entries;
}

// ---------------------------------------------------------------- commands

bool ResistanceJointVisualProcess::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t command) {
  if (!control) return false;
  switch (control->GetId()) {
    case IDC_WELD_OBJS_1_LIST:
      return commandWeldObjs(command);
    case IDS_WELDING_METHOD_BTNS: {
      const ResistanceMethodType method = command == IDS_RESISTANCE_TRAJECTORY_METHOD_1_BTN   ? rmt_BySurfaces
                                          : command == IDS_RESISTANCE_TRAJECTORY_METHOD_2_BTN ? rmt_ByCurves
                                          : command == IDS_RESISTANCE_TRAJECTORY_METHOD_3_BTN ? rmt_ByPointes
                                                                                              : rmt_Unknown;
      m_compObjEditor.setMethodType(method);
      m_compObjEditor.clearSingleObjs();
      if (method == rmt_ByPointes && m_compObjEditor.getSectionWay() != rsw_Spot) m_compObjEditor.setSectionWay(rsw_Spot);
      fullRefresh();
      return true;
    }
    case IDS_RESISTANCE_CONTACT_PLANE:
      return commandContactPlane(command);
    case IDS_PLANE_OBJECT_EDIT:
      return commandDesignationPlane(command);
    case IDC_WELD_SYMBOL_EDIT:
      editDesignation();
      fullRefresh();
      return false;
    case IDC_DESIGNATION_TYPE:
      if (command == IDB_STANDARD_TYPE_BTN) m_compObjEditor.setDesignationType(dt_Standart);
      if (command == IDB_NOT_STANDARD_TYPE_BTN) m_compObjEditor.setDesignationType(dt_No_Standart);
      if (command == IDB_SAME_TYPE_BTN) m_compObjEditor.setDesignationType(dt_Same_Seams);
      if (command == IDB_SIMPLIFIED_TYPE_BTN) m_compObjEditor.setDesignationType(dt_Simplified);
      fullRefresh();
      return false;
    case IDC_SECTION_WAY:
      m_compObjEditor.setSectionWay(command == IDB_SECTION_SPOT_BTN   ? rsw_Spot
                                    : command == IDB_SECTION_SEAM_BTN ? rsw_Seam
                                                                      : rsw_Unknown);
      fullRefresh();
      return true;
    case IDB_SWITCH_VALUES_BTN: {
      const double begin = m_compObjEditor.getDepth(wpt_BeginDepth);
      const double end = m_compObjEditor.getDepth(wpt_EndDepth);
      m_compObjEditor.setDepth(wpt_BeginDepth, end);
      m_compObjEditor.setDepth(wpt_EndDepth, begin);
      fullRefresh();
      return true;
    }
    case IDS_RESISTANCE_PLACEMENT_BTNS:
      m_compObjEditor.setPlacementType(command == IDS_RESISTANCE_PLACEMENT_TYPE_1_BTN   ? rpt_ByPoint
                                       : command == IDS_RESISTANCE_PLACEMENT_TYPE_2_BTN ? rpt_ByStep
                                                                                        : rpt_Unknown);
      fullRefresh();
      return true;
    case IDC_WELDED_PARTS_LIST:
      return commandWeldedParts(command);
    default:
      return false;
  }
}

bool ResistanceJointVisualProcess::commandWeldObjs(int32_t command) {
  m_processState = rps_RefObjs1;
  if (command == IDB_RESISTANCE_U_BTN || command == IDB_RESISTANCE_V_BTN) {
    const std::vector<int32_t> entries = selectedEntries(IDC_WELD_OBJS_1_LIST);
    for (int32_t entry : entries)
      m_compObjEditor.setSeamDirection(command == IDB_RESISTANCE_U_BTN ? rsdt_ByU : rsdt_ByV, entry);
    if (entries.empty()) return true;
    syncResistanceObjs();
    fullRefresh();
    return true;
  }
  if (command == kClicked) {
    updateControls();
    return true;
  }
  if (command != kDelete) return true;
  std::vector<vtapi::IModelObjectPtr> references;
  m_compObjEditor.getWeldedObjs(references);
  bool removed = false;
  for (int32_t entry : selectedEntries(IDC_WELD_OBJS_1_LIST)) {
    if (entry >= static_cast<int32_t>(references.size())) continue;
    m_compObjEditor.addRemoveSingleObj(getDocument(), references[entry]);
    m_selectedWeldObj = -1;
    removed = true;
    // The 2D designation goes to the new first object, when one is left.
    if (entry == 0 && !m_compObjEditor.getActiveObjs().empty()) m_compObjEditor.setCreateObj2DToFirstObj();
  }
  if (!removed) return true;
  // The lines are refilled for other objects: none of them is chosen.
  if (const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELD_OBJS_1_LIST)); list)
    for (int32_t line = 0; line < list->GetItemCount(); ++line) list->SetItemSelected(line, false);
  syncResistanceObjs();
  fullRefresh();
  return true;
}

bool ResistanceJointVisualProcess::commandContactPlane(int32_t command) {
  if (command == IDB_RESISTANCE_CHANGE_DIR_BTN) {
    m_compObjEditor.setInvertNormal(!m_compObjEditor.isInvertNormal());
    fullRefresh();
    return true;
  }
  if (command == kDelete) {
    m_compObjEditor.setContactPlane(nullptr);
    m_processState = rps_ContactPlane;
    fullRefresh();
    return true;
  }
  if (command == kClicked) m_processState = rps_ContactPlane;
  updateControls();
  return true;
}

bool ResistanceJointVisualProcess::commandDesignationPlane(int32_t command) {
  if (command == IDB_CREATE_PLANE_BTN) {
    m_processState = rps_Plane;
    vtapi::IModelObjectPtr made;
    runTakeObjectProcess(vtapi::prCPlaneOffset, made);
  } else if (command == kDelete) {
    m_compObjEditor.setPlane(nullptr);
    m_processState = rps_RefObjs1;
    fullRefresh();
    return true;
  } else if (command == kClicked) {
    m_processState = rps_Plane;
  }
  updateControls();
  return true;
}

bool ResistanceJointVisualProcess::commandWeldedParts(int32_t command) {
  if (command == kClicked) {
    m_processState = rps_WeldedParts;
  } else if (command == kDelete) {
    for (int32_t entry : selectedEntries(IDC_WELDED_PARTS_LIST)) m_compObjEditor.removeObj(static_cast<size_t>(entry));
  } else {
    return false;
  }
  setVisiblePhantom(true);
  updateHotPoints();
  updateHighlighting();
  updateControls();
  return false;
}

void ResistanceJointVisualProcess::editDesignation() {
  SetActiveDocumentHelper keepActive;
  Singleton<SeamlineModule>::Instance().RunCommand(EditWeldSymbols,
                                                   &m_compObjEditor.getActiveCompObjParam().m_commonDesignation);
  m_compObjEditor.fillDesignationBySeamlineParams();
}

// ---------------------------------------------------------------- values

void ResistanceJointVisualProcess::switchSingleSeamEditing(bool on) {
  m_compObjEditor.setEditSingleSeam(on);
  if (!on) {
    // Every single object goes back to the common defaults.
    m_compObjEditor.setPlacementType(rpt_ByPoint);
    m_compObjEditor.setDepth(wpt_BeginDepth, 0.0);
    m_compObjEditor.setDepth(wpt_EndDepth, 0.0);
    m_compObjEditor.setAutoDepth(true);
    m_compObjEditor.setPointCount(m_compObjEditor.getMinPointCount());
  }
  m_compObjEditor.forcedRedrawPhantom();
}

bool ResistanceJointVisualProcess::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return false;
  const int32_t id = control->GetId();
  const vtapi::IPropertyEditPtr edit(control);
  const vtapi::IPropertyCheckBoxPtr check(control);
  switch (id) {
    case IDS_WELDING_NAME_EDIT:
      if (!edit) return false;
      if (const std::wstring name = edit->GetStrValue(); !name.empty()) m_compObjEditor.getActiveCompObjParam().m_name = name;
      updateControls();
      return true;
    case IDP_OPTION_COLOR: {
      const vtapi::IPropertyColorPtr color(control);
      if (!color) return false;
      m_compObjEditor.setObjectColor(color->GetColor());
      break;
    }
    case IDC_CREATE_OBJ2D_CHECK_BOX:
      if (!check) return false;
      m_compObjEditor.setCreateObj2D(check->IsChecked());
      break;
    case IDC_EDIT_BEGIN_DEPTH:
    case IDC_EDIT_END_DEPTH:
      if (!edit) return false;
      m_compObjEditor.setDepth(id == IDC_EDIT_BEGIN_DEPTH ? wpt_BeginDepth : wpt_EndDepth, edit->GetValue());
      break;
    case IDS_RESISTANCE_SPOT_DIAMETER_EDIT:
      if (!edit) return false;
      m_compObjEditor.setSpotDiameter(ResistanceUnsigned(edit->GetValue()));
      break;
    case IDC_RESISTANCE_TRANSFER_TO_CONTACT_SURFACE:
      if (!check) return false;
      m_compObjEditor.setTransferToSurface(check->IsChecked());
      break;
    case IDS_RESISTANCE_POINT_COUNT_EDIT:
      if (!edit) return false;
      m_compObjEditor.setPointCount(ResistanceUnsigned(edit->GetValue()));
      break;
    case IDS_RESISTANCE_STEP_LENGTH_EDIT:
      if (!edit) return false;
      m_compObjEditor.setStepLength(edit->GetValue());
      break;
    case IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX:
      if (!check) return false;
      m_compObjEditor.setAutoDepth(check->IsChecked());
      break;
    case IDC_SEAMS_LIST: {
      const vtapi::IPropertyListPtr list(control);
      if (!list) return false;
      const int32_t current = list->GetCurrentIndex();
      const int32_t position = current < 0 ? -1 : list->FindStrItem(list->GetItemText(current));
      m_compObjEditor.setActiveSpotIndex(position);
      m_selectedWeldObj = m_compObjEditor.getActiveSpotIndex();
      break;
    }
    case IDC_SHOW_SEAMS_CHECK:
      if (!check) return false;
      switchSingleSeamEditing(check->IsChecked());
      break;
    default:
      return false;
  }
  fullRefresh();
  return true;
}

bool ResistanceJointVisualProcess::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool selected) {
  if (!control || control->GetId() != IDC_WELD_OBJS_1_LIST) return false;
  m_selectedWeldObj = selected ? index : -1;
  fullRefresh();
  return true;
}
