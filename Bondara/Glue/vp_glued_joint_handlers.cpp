// The glued-joint process's panel handlers: values changed, buttons of controls pressed, list
// entries selected or checked.
#include <algorithm>
#include <cmath>

#include "Glue/GluingIds.h"
#include "Glue/vp_glued_joint.h"
#include "WeldData/UnitExchange.h"
#include "hlp22/TessaraIntegrator.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/WeldingUtils.h"

namespace {

// The command of a control's own button: on the lists it makes the control the target of picks and
// removes nothing.
constexpr int32_t kGluingOwnButton = 0;
// The same number as kGluingListDelete, with which the panel adds its delete buttons.
constexpr int32_t kGluingDelete = 2;
// Values closer than this are the same.
constexpr double kGluingValueEps = 1e-30;

// Builds the text form the editor stores: 12 becomes "№ 12".
std::wstring gluingNumberText(int64_t number) { return L"№ " + std::to_wstring(number); }

// The selected lines of an edit list, last first.
std::vector<int32_t> gluingSelectedLinesLastFirst(const vtapi::IPropertyEditListPtr& list) {
  std::vector<int32_t> lines;
  for (int32_t line = list ? list->GetItemCount() - 1 : -1; line >= 0; --line)
    if (list->IsItemSelected(line)) lines.push_back(line);
  return lines;
}

}  // namespace

void GluedJointVisualProcess::refreshAll(bool withEnter) {
  updateHighlighting();
  redrawPhantom();
  updateManipulator();
  // Enter's state comes before the hint because getHintId returns the general hint at once when
  // m_enterEnable is set.
  if (withEnter) setEnterEnable();
  setProcessHintAndMenu();
  updateControls();
}

// ---------------------------------------------------------------- values

bool GluedJointVisualProcess::changeGridValue(const vtapi::IPropertyGridPtr& grid) {
  const int32_t row = grid->GetCurrentRow(), column = grid->GetCurrentColumn();
  // Column 0 identifies the property, whatever column is current; its text comes from the same
  // string resources that fillPropertyGrid uses.
  const std::wstring label = grid->GetCellText(row, 0);
  const std::wstring text = grid->GetCellText(row, column);
  // Ties a row label to the editor's getter and setter and to the unit, so one loop handles the
  // three editable properties.
  struct Value {
    int32_t id;
    bool (GluingVisualEditor::*get)(double&) const;
    void (GluingVisualEditor::*set)(double);
    w3d::UnitType unit;
  };
  const Value values[] = {
      {IDC_THICKNESS_PROP_GRID, &GluingVisualEditor::getThickness, &GluingVisualEditor::setThickness, w3d::UnitType::mm},
      {IDC_DENSITY_PROP_GRID, &GluingVisualEditor::getDensity, &GluingVisualEditor::setDensity, w3d::UnitType::g_per_mm3},
      {IDC_KFILLING_PROP_GRID, &GluingVisualEditor::getKFilling, &GluingVisualEditor::setKFilling, w3d::UnitType::unknown},
  };
  for (const Value& value : values) {
    if (label != LoadString(value.id)) continue;
    double stored = 0;
    ((*m_maker).*value.get)(stored);
    // The comparison is made in display units, as the user sees them. With 0.5 shown, typing 0.5
    // again changes nothing, -1 is skipped, and 0.7 is converted back and stored. The shown value
    // is also the fallback for unreadable text, which therefore counts as unchanged.
    const double shown = w3d::UnitExchange::toDisplay(stored, value.unit);
    const double typed = stringToDouble(text, shown);
    // A negative value is no glue's: the stored one stays, as for a text that is no number.
    if (typed < 0 || std::fabs(typed - shown) <= kGluingValueEps) continue;
    ((*m_maker).*value.set)(w3d::UnitExchange::fromDisplay(typed, value.unit));
    return true;
  }
  return false;
}

bool GluedJointVisualProcess::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!m_maker || !control) return false;
  switch (control->GetId()) {
    case IDC_WELD_SYMBOL_EDIT:
      m_maker->setTextLeader(vtapi::IPropertyEditPtr(control)->GetStrValue());
      refreshAll(false);
      return true;
    case IDS_WELDING_NAME_EDIT: {
      const std::wstring name = vtapi::IPropertyEditPtr(control)->GetStrValue();
      // An empty name is not taken over; the refresh below puts the stored one back into the
      // field.
      if (!name.empty()) m_maker->m_objParam.m_name = name;
      updateControls();
      return true;
    }
    case IDP_OPTION_COLOR:
      m_maker->m_objParam.m_color = vtapi::IPropertyColorPtr(control)->GetColor();
      return true;
    case IDC_CREATE_OBJ2D_CHECK_BOX:
      m_maker->setCreateObj2D(vtapi::IPropertyCheckBoxPtr(control)->IsChecked());
      refreshAll(false);
      return true;
    case IDC_PROPERTIES_GRID: {
      const bool changed = changeGridValue(vtapi::IPropertyGridPtr(control));
      // Refreshes even when nothing was stored, so that a rejected entry is replaced by the
      // editor's value.
      refreshAll(false);
      return changed;
    }
    case IDC_GLUED_LEADER_BY_CONTOUR:
      m_maker->setArround(vtapi::IPropertyCheckBoxPtr(control)->IsChecked());
      refreshAll(false);
      return true;
    case IDC_GLUED_NUMBER_EDIT: {
      const double value = vtapi::IPropertyEditPtr(control)->GetValue();
      if (value < 0) return false;
      // The number is rounded to a whole one, halves away from zero: 12.4 gives "№ 12" and 12.5
      // gives "№ 13". Negative values have already been turned away above.
      m_maker->setNumLeader(gluingNumberText(std::llround(value)));
      refreshAll(false);
      return true;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------- commands

bool GluedJointVisualProcess::chooseMaterial() {
  std::wstring location;
  m_maker->getMaterialLocation(location);
  // With no location known for the current material, the selection starts at the general gluing
  // location.
  if (location.empty()) location = w3d::gluingLocation;
  const std::vector<std::wstring> chosen = getTessaraIntegrator()->SelectMaterial(location, w3d::getWeldingCodeNames());
  // An empty choice keeps the present material, and the false result spares the caller a refresh.
  if (chosen.empty()) return false;
  m_maker->setMaterialXml(chosen.front());
  return true;
}

void GluedJointVisualProcess::commandOnGluedParts(int32_t command) {
  if (command == kGluingDelete) {
    const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELDED_PARTS_LIST));
    std::vector<vtapi::IModelObjectPtr> parts;
    m_maker->getGluedParts(parts);
    // The selected lines refer to the list as it is displayed, while parts shrinks with each
    // removal, so the lines are looked up in this unchanged copy.
    const std::vector<vtapi::IModelObjectPtr> before = parts;
    for (const int32_t line : gluingSelectedLinesLastFirst(list)) {
      if (static_cast<size_t>(line) >= before.size()) continue;
      const vtapi::IAPIObjectPtr removed(before[static_cast<size_t>(line)]);
      // Erases by object identity and not by position, so repeated entries of the same part go
      // together.
      std::erase_if(parts, [&](const vtapi::IModelObjectPtr& part) {
        return vtapi::IsSameObject(vtapi::IAPIObjectPtr(part), removed);
      });
    }
    m_maker->setGluedParts(parts);
  }
  // Both commands, activating and deleting, leave the parts list as the target of further picks.
  m_processState = gps_GluedParts;
  setVisiblePhantom(true);
  updateHotPoints();
  updateHighlighting();
  updateControls();
}

void GluedJointVisualProcess::commandOnSide(const vtapi::IPropertyControlPtr& control, int32_t command,
                                            bool& refreshPanel, bool& refreshWhole) {
  const bool first = control->GetId() == IDC_WELD_SET_1_LIST;
  m_processState = first ? gps_RefObjs1 : gps_RefObjs2;
  if (command == kGluingOwnButton) {
    refreshPanel = true;
  } else if (command == IDB_CREATE_CONTOUR) {
    vtapi::IModelObjectPtr contour;
    runTakeObjectProcess(vtapi::prContour3D, contour);
  } else if (command == kGluingDelete) {
    bool removed = false;
    for (const int32_t line : gluingSelectedLinesLastFirst(vtapi::IPropertyEditListPtr(control))) {
      // The size is asked anew on each pass because removeObj shortens the side; a line beyond the
      // editor's objects is passed over.
      if (static_cast<size_t>(line) >= m_maker->getObjs(first ? 0 : 1).size()) continue;
      m_maker->removeObj(first ? 0 : 1, static_cast<size_t>(line));
      removed = true;
    }
    if (removed) {
      // The glued parts follow the sides, so they are brought into line before the refresh draws
      // and lists them.
      syncGluedObjs();
      refreshWhole = true;
    }
  }
}

bool GluedJointVisualProcess::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t command) {
  if (!m_maker || !control) return false;
  // The branches only note how much to refresh, and the work is done once at the end. The result
  // is separate: the method and material branches refresh yet return false.
  bool refreshPanel = false, refreshWhole = false, result = false;
  switch (control->GetId()) {
    case IDS_PLANE_OBJECT_EDIT:
      // Deleting clears the plane and needs the full refresh; any other command changes only the
      // active field, so updating the panel is enough.
      if (command == kGluingDelete) {
        m_maker->setPlane(nullptr);
        refreshWhole = true;
      } else {
        if (command == IDB_CREATE_PLANE_BTN) {
          vtapi::IModelObjectPtr plane;
          runTakeObjectProcess(vtapi::prCPlaneOffset, plane);
        }
        refreshPanel = true;
      }
      m_processState = gps_Plane;
      result = true;
      break;
    case IDC_WELD_SYMBOL_EDIT:
    case IDC_GLUED_NUMBER_EDIT:
      refreshWhole = true;
      result = true;
      break;
    case IDS_WELDING_METHOD_BTNS: {
      const GluingBuildType mode = command == IDS_GLUED_METHOD_1_BTN   ? gbt_ByFaces
                                   : command == IDS_GLUED_METHOD_2_BTN ? gbt_ByBodies
                                   : command == IDS_GLUED_METHOD_3_BTN ? gbt_ByContours
                                                                       : gbt_Unknown;
      // Has to be compared before setGluedMode stores the new mode. Changing the mode drops the
      // objects of both sides and returns to picking the first; pressing the current mode's button
      // keeps them.
      if (mode != m_maker->getGluedMode()) {
        m_processState = gps_RefObjs1;
        m_maker->removeObjs();
        syncGluedObjs();
      }
      m_maker->setGluedMode(mode);
      refreshWhole = true;
      break;
    }
    case IDC_WELDED_PARTS_LIST:
      if (command == kGluingOwnButton || command == kGluingDelete) commandOnGluedParts(command);
      break;
    case IDC_WELD_SET_1_LIST:
    case IDC_WELD_SET_2_LIST:
      commandOnSide(control, command, refreshPanel, refreshWhole);
      result = true;
      break;
    case IDC_MATERIAL_EDIT:
      if (command == IDB_MATERIAL_BTN) refreshPanel = chooseMaterial();
      if (command == kGluingDelete) {
        // Deleting the material means going back to the default glue, not to having none.
        m_maker->setMaterialXml(w3d::gluingXmlDef);
        refreshPanel = true;
      }
      break;
    case IDS_LEADER_OBJECT_EDIT:
      if (command == kGluingDelete) {
        m_maker->setRefLeader(nullptr);
        refreshWhole = true;
      } else {
        refreshPanel = true;
      }
      m_processState = gps_RefLeader;
      result = true;
      break;
    default:
      return false;
  }
  // The full refresh includes updateControls, so it takes precedence when both flags are set.
  if (refreshWhole) refreshAll(true);
  else if (refreshPanel) updateControls();
  return result;
}

// ---------------------------------------------------------------- lists

bool GluedJointVisualProcess::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t, bool) {
  if (!m_maker || !control) return false;
  switch (control->GetId()) {
    case IDC_WELD_SET_1_LIST:
    case IDC_WELD_SET_2_LIST:
      updateHighlighting();
      return true;
    case IDC_GLUED_RESULT_LIST: {
      const vtapi::IPropertyEditListPtr list(control);
      // The preview holds the included areas alone, in list order.
      uint32_t checkedBefore = 0;
      for (int32_t line = 0; line < list->GetItemCount(); ++line) {
        const bool checked = list->IsItemChecked(line);
        if (list->IsItemSelected(line)) highlightPhantomFace(checked ? checkedBefore : ~0u);
        if (checked) ++checkedBefore;
      }
      return false;
    }
    default:
      return false;
  }
}

bool GluedJointVisualProcess::OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) {
  // Negative indices are turned away before the cast, which would make a huge size_t of them.
  if (!m_maker || !control || control->GetId() != IDC_GLUED_RESULT_LIST || index < 0) return false;
  m_maker->setFacesIncluded(static_cast<size_t>(index), checked);
  updateHighlighting();
  redrawPhantom();
  updateManipulator();
  // Goes before the hint because it ends by recomputing Enter's state: unchecking the last
  // included area clears the flag, and getHintId can then ask for an area to be included.
  updateControls();
  setProcessHintAndMenu();
  return true;
}
