// The welded-joint process's value handlers: a changed value of its panel goes into the joint's
// data; a line chosen in a list becomes the active object, surface or seam.
#include <iterator>

#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraApplLibrary.h"
#include "molvane/WeldingUtils.h"
#include "res/ResourceIds.h"

// Writes the edited grid cell into the matching variable of the section fragment and rebuilds the
// fragment. Grid rows run one ahead of the variables: row 3 edits variables[2], and row 0 or a
// negative row edits nothing.
void WeldedJointVisualProcess::changeSectionVariable(const vtapi::IPropertyGridPtr& grid) {
  if (!grid) return;
  const int32_t row = grid->GetCurrentRow();
  std::wstring name, path;
  // The index comes straight from the list of section types and may be negative or beyond the
  // table, so both ends are checked before it is used.
  if (m_currentSectionFragmentIndex >= 0 &&
      static_cast<size_t>(m_currentSectionFragmentIndex) < m_sectionsFragments.size())
    std::tie(name, path) = m_sectionsFragments[static_cast<size_t>(m_currentSectionFragmentIndex)];
  const vtapi::IInsertionFragmentPtr fragment = VeltraAppl::getOrAddInsertionFragment(m_sectionFragment, name, path);
  if (!fragment || row <= 0) return;
  const std::vector<vtapi::IVariablePtr> variables = fragment->GetVariables();
  // The row may lie past the last variable, and an entry may be null; either ends the call with
  // the fragment unchanged.
  if (static_cast<size_t>(row - 1) >= variables.size() || !variables[static_cast<size_t>(row - 1)]) return;
  const vtapi::IVariablePtr& variable = variables[static_cast<size_t>(row - 1)];
  // A text that is no number keeps the value.
  variable->SetValue(stringToDouble(grid->GetCellText(row, grid->GetCurrentColumn()), variable->GetValue()));
  // The rebuild needs the new value in place, and the section parameters are set again from the
  // fragment after it.
  fragment->RebuildFragment();
  setSectionFragmentParams(false);
}

// Each value goes to its own setter, mostly followed by refreshAll. The control is converted to
// several interfaces up front; where the one a case needs is null, and for ids not listed, the
// change is offered to changeSectionPlacement, whose result then decides.
bool WeldedJointVisualProcess::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return false;
  const int32_t id = control->GetId();
  const vtapi::IPropertyEditPtr edit(control);
  const vtapi::IPropertyCheckBoxPtr check(control);
  const vtapi::IPropertyListPtr list(control);
  // Common path of the numeric edits: read the number, let the caller's function store it, refresh
  // everything. Without an edit interface the function is not called.
  const auto withEdit = [&](auto change) {
    if (!edit) return changeSectionPlacement(control);
    change(edit->GetValue());
    refreshAll();
    return true;
  };
  switch (id) {
    case IDS_WELDING_NAME_EDIT:
      if (!edit) return changeSectionPlacement(control);
      // An empty text is not stored, so the joint keeps its previous name; the controls are
      // updated in both cases.
      if (const std::wstring name = edit->GetStrValue(); !name.empty()) m_dataMng.getActiveCompObjParam().setName(name);
      updateControls();
      return true;
    case IDP_OPTION_COLOR: {
      const vtapi::IPropertyColorPtr color(control);
      if (!color) return changeSectionPlacement(control);
      m_dataMng.getActiveCompObjParam().setObjectColor(color->GetColor());
      // The seams hold a colour of their own, so setting only the joint's would leave the existing
      // ones with the old colour.
      for (auto& [seamId, seam] : m_dataMng.getActiveObjs()) seam.m_objParam.m_color = color->GetColor();
      return true;
    }
    case IDC_CREATE_OBJ2D_CHECK_BOX:
      if (!check) return changeSectionPlacement(control);
      m_dataMng.setCreateObj2D(check->IsChecked());
      refreshAll();
      return true;
    case IDB_MASS_METHOD_SWITCHER:
      if (!list) return changeSectionPlacement(control);
      // The enumeration is one ahead of the list: the first line, index 0, stands for value 1.
      // Reordering either side breaks this mapping.
      m_dataMng.setMassCalcMethod(static_cast<MassCalculationMethod>(list->GetCurrentIndex() + 1));
      refreshAll();
      return true;
    case IDC_DENSITY_EDIT:
      // The panel shows density in another unit than the data uses, so the number is scaled before
      // it is stored.
      return withEdit([&](double value) { m_dataMng.setDensityValue(value * welded_joint::kDensityOfShownUnit); });
    case IDC_CROSS_SECTIONAL_AREA_EDIT:
      // csa_ManualInput goes along with the number, as it does for the mass rate, to record it as
      // typed in.
      return withEdit([&](double value) { m_dataMng.setAreaValue(value, csa_ManualInput); });
    case IDC_MASS_PER_METER_OF_SEAM_EDIT:
      return withEdit([&](double value) { m_dataMng.setMassPerMeterOfSeam(value); });
    case IDC_MASS_RATE_EDIT:
      return withEdit([&](double value) { m_dataMng.setMassRateValue(value, csa_ManualInput); });
    case IDC_EDIT_BEGIN_DEPTH:
    case IDC_EDIT_END_DEPTH:
      return withEdit([&](double value) {
        const int32_t hotPoint = id == IDC_EDIT_BEGIN_DEPTH ? welded_joint::kBeginDepthPoint : welded_joint::kEndDepthPoint;
        // Corrected before it is applied, so a typed -4 reaches the seams as 4. If a seam refuses
        // the value, the refresh that follows works with the old depths.
        correctHPValueToDoubleEdit(hotPoint, value);
        applyValueFromHotPoint(hotPoint, value);
      });
    case IDC_SECTION_VARIABLES_GRID:
      changeSectionVariable(vtapi::IPropertyGridPtr(control));
      refreshAll();
      return true;
    case IDC_SEAM_CURVE_STYLE_LIST: {
      // A style of the table gives its style number of the library's styles; then the section
      // placement as for any other control.
      if (const vtapi::IPropertyLineStyleListPtr styles(control); styles) {
        const auto& table = m_dataMng.getCurveStyles();
        // A style missing from the table leaves the seam's curve style as it was.
        if (const auto entry = table.find(static_cast<uint32_t>(styles->GetCurveStyle())); entry != table.end())
          m_dataMng.setSeamCurveStyleData(entry->second.m_styleNumber, L"Bondara.vls");
      }
      return changeSectionPlacement(control);
    }
    case IDC_REALISTIC_SECTION_TYPES_LIST:
      if (!list) return changeSectionPlacement(control);
      // Stored before the parameters are set, and read again by changeSectionVariable, so later
      // edits of the grid go to the section chosen here.
      m_currentSectionFragmentIndex = list->GetCurrentIndex();
      setSectionFragmentParams(false);
      refreshAll();
      return true;
    case IDC_SURFACE_EXTENSION: {
      if (!edit) return changeSectionPlacement(control);
      const uint64_t set = m_pathsMaker.getIndActiveSet();
      m_pathsMaker.setExtension(set, edit->GetValue());
      // The similar surfaces are brought in line with the new extension before the seams are
      // rebuilt from them.
      m_pathsMaker.initSimilarSurfaces(set, m_isSimilarObjects);
      updateSeams();
      refreshAll();
      return true;
    }
    case IDC_BYPASSING_CORNERS_CHECK:
      if (!check) return changeSectionPlacement(control);
      // Checking the box stores nothing yet: it only updates the controls, and the value arrives
      // through the edit. Unchecking stores 0.
      if (check->IsChecked()) {
        updateControls();
        return true;
      }
      m_dataMng.setBypassingCorners(0);
      refreshAll();
      return true;
    case IDC_BYPASSING_CORNERS_EDIT:
      return withEdit([&](double value) { m_dataMng.setBypassingCorners(value); });
    case IDC_SHOW_SEAMS_CHECK:
      return changeActiveSeamOnly();
    case IDC_SEAMS_LIST:
      // chooseActiveSeam also says false for the seam that is already active, so choosing it again
      // skips the refresh and goes the way of a placement control.
      if (!list || !chooseActiveSeam(list->GetCurrentIndex())) return changeSectionPlacement(control);
      refreshAll();
      return true;
    case IDC_WELD_RADIUS_EDIT:
      if (!edit) return changeSectionPlacement(control);
      changeWeldRadius(edit->GetValue());
      return true;
    case IDC_INTERMITTENT_LENGTH_EDIT:
      return withEdit([&](double value) { m_dataMng.setIntermittentLength(value); });
    case IDC_INTERMITTENT_STEP_EDIT:
      return withEdit([&](double value) { m_dataMng.setIntermittentStep(value); });
    case IDC_INTERMITTENT_TYPE_LIST:
      if (!list) return changeSectionPlacement(control);
      // Here the list index is the enumeration value itself, without the shift used for the mass
      // method.
      m_dataMng.setIntermittentType(static_cast<IntermittentType>(list->GetCurrentIndex()));
      refreshAll();
      return true;
    case IDC_INTERMITTENT_EVENLY_CHECK:
      if (!check) return changeSectionPlacement(control);
      m_dataMng.setIntermittentEvenly(check->IsChecked());
      refreshAll();
      return true;
    case IDC_SIMILAR_CHECK:
      // A box that already agrees with the flag brings no change, so the surfaces and seams are
      // not rebuilt for it.
      if (!check || check->IsChecked() == m_isSimilarObjects) return changeSectionPlacement(control);
      m_isSimilarObjects = check->IsChecked();
      m_pathsMaker.initSimilarSurfaces(m_pathsMaker.getIndActiveSet(), m_isSimilarObjects);
      updateSeams();
      refreshAll();
      return true;
    default:
      return changeSectionPlacement(control);
  }
}

// The radius is stored first because the diameter handed to the paths is read back from the joint:
// the section size for a realistic section, the weld diameter otherwise. Surfaces are then
// extended for that diameter, and only after that are the seams rebuilt.
void WeldedJointVisualProcess::changeWeldRadius(double radius) {
  m_dataMng.setWeldRadius(radius);
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  m_pathsMaker.setWeldDiameter(param.getSectionWay() == SectionWay::realistic ? param.getSectionSize()
                                                                               : param.getWeldDiam());
  m_pathsMaker.autoExtendAllSurfaces(true);
  updateSeams();
  refreshAll();
}

bool WeldedJointVisualProcess::changeActiveSeamOnly() {
  // The box is being unchecked after the placement applied to the active seam only: every seam
  // starts again from the plain placement and depths.
  const vtapi::IPropertyCheckBoxPtr box(getProcessTool().getPropertyControl(IDC_SHOW_SEAMS_CHECK));
  // Read before setForActive overwrites it; the reset below depends on the old and the new setting
  // together.
  const bool wasForActive = m_disposer.getForActive();
  const bool forActive = box && box->IsChecked();
  m_disposer.setForActive(forActive);
  // Only the change from checked to unchecked goes on to the reset. Checking the box, or finding
  // it unchecked as before, just updates the controls.
  if (forActive || !wasForActive) {
    updateControls();
    return true;
  }
  m_dataMng.setRotateAngle(0);
  // The box is unchecked by now, so activeSeamOnly is false and the zero depths go to the whole
  // joint instead of the active seam.
  applyValueFromHotPoint(welded_joint::kBeginDepthPoint, 0);
  applyValueFromHotPoint(welded_joint::kEndDepthPoint, 0);
  m_dataMng.setOffsetX(0);
  m_dataMng.setOffsetY(0);
  m_dataMng.setMirrorSection(false);
  refreshAll();
  return true;
}

// The position counts the seams in map order and is not the seam id: with ids 2, 5 and 9, position
// 1 activates seam 5. False means a position out of range or a seam already active, and lets
// callers skip their refresh.
bool WeldedJointVisualProcess::chooseActiveSeam(int32_t position) {
  VisualObjMap& seams = m_dataMng.getActiveObjs();
  if (position < 0 || static_cast<size_t>(position) >= seams.size()) return false;
  const uint32_t seamId = std::next(seams.begin(), position)->first;
  if (seamId == m_dataMng.getActiveWeld()) return false;
  m_dataMng.setActiveWeld(seamId);
  return true;
}

bool WeldedJointVisualProcess::changeSectionPlacement(const vtapi::IPropertyControlPtr& control) {
  const vtapi::IPropertyCheckBoxPtr activeOnly(getProcessTool().getPropertyControl(IDC_SHOW_SEAMS_CHECK));
  if (!activeOnly) return false;
  // The disposer must know its target, active seam or whole joint, before it handles the value. It
  // is therefore set from the box at each change.
  m_disposer.setForActive(activeOnly->IsChecked());
  if (!m_disposer.OnChangeControlValue(control)) return false;
  refreshAll();
  return true;
}

// The meaning of a chosen line depends on the list and partly on the path mode. The result is not
// a plain sign of success: some branches update the view and still return false.
bool WeldedJointVisualProcess::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool) {
  if (!control) return false;
  const WeldingModeType mode = m_pathsMaker.getPathMode();
  const bool setsMode = mode == WeldingModeType::sets_of_curves || mode == WeldingModeType::sets_of_surfaces;
  switch (control->GetId()) {
    case IDC_WELD_OBJS_1_LIST:
      if (mode == WeldingModeType::trajectories) {
        // For trajectories the highlighting reads the selected lines from the list itself, so
        // refreshing it is enough and no active object is stored.
        updateHighlighting();
        return false;
      }
      if (mode != WeldingModeType::surfaces || static_cast<uint64_t>(index) == m_pathsMaker.getActiveSurface(currentSetIndex()))
        return false;
      m_pathsMaker.setActiveSurface(static_cast<uint64_t>(index));
      selectionChanged();
      return true;
    case IDC_WELDED_PARTS_LIST:
      updateHighlighting();
      return true;
    case IDC_PATHS_RESULT_LIST:
      // An unchanged or invalid seam ends here, before phantom, manipulator and controls are
      // updated.
      if (!chooseActiveSeam(index)) return false;
      redrawPhantom();
      updateManipulator();
      updateControls();
      return false;
    case IDC_WELD_SET_1_LIST:
    case IDC_WELD_SET_2_LIST: {
      const uint64_t set = control->GetId() == IDC_WELD_SET_1_LIST ? 0 : 1;
      if (setsMode) {
        m_pathsMaker.setActiveObj(set, static_cast<uint64_t>(index));
        // One object at most is active over both sets: with set 0 chosen, 1 - 0 clears set 1, and
        // the reverse.
        m_pathsMaker.setActiveObj(1 - set, NoIndex);
      }
      // The state follows the list the user works in, and with it the reference state in which the
      // next pick is handled.
      m_processState = set == 0 ? wps_RefObjs1 : wps_RefObjs2;
      selectionChanged();
      return true;
    }
    default:
      return false;
  }
}

void WeldedJointVisualProcess::selectionChanged() {
  updateHighlighting();
  redrawPhantom();
  updateManipulator();
  updateControls();
}

bool WeldedJointVisualProcess::OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) {
  if (!control || control->GetId() != IDC_PATHS_RESULT_LIST || !vtapi::IPropertyEditListPtr(control)) return false;
  std::vector<WeldContourBySurfacesResult> results;
  m_pathsMaker.getSurfacesResults(results);
  // The line number is checked against the current results, since the list may not match them. An
  // index out of range includes or excludes nothing, but the refresh still runs.
  if (index >= 0 && static_cast<size_t>(index) < results.size())
    m_pathsMaker.setIncludeResult(static_cast<uint64_t>(index), checked);
  // Rebuilding after the flag is set is what makes the changed choice of results reach the seams.
  updateSeams();
  updateHighlighting();
  redrawPhantom();
  updateControls();
  updateManipulator();
  return true;
}
