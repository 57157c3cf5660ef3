// The welded-joint panel shows the joint: each tab filled from the composite parameters, the
// paths maker and the seams, and the rules that show or hide controls and tool-bar buttons.
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "Frame/LibraryHelpers.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/Scopes.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplLibrary.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "molvane/WeldingUtils.h"
#include "res/ResourceIds.h"
#include "vtapi/VtNumberText.h"

namespace {

// The kind of an object without a name of its own.
int WeldedJointLabelOf(const vtapi::IModelObjectPtr& object) {
  // An object that does not give the typed interface counts as unknown and falls through to the
  // curve label, as does each type other than a face or a vertex.
  const vtapi::IVeltraAPIObjectPtr typed(object);
  const vtapi::VeltraAPIObjectTypeEnum type = typed ? typed->GetObjectType() : vtapi::vtObjectUnknown;
  if (type == vtapi::vt3d_face) return IDS_FACE_LABEL;
  if (type == vtapi::vt3d_vertex) return IDS_VERTEX_LABEL;
  return IDS_CURVE_LABEL;
}

// The object's name (with the components it lies in when full); an unnamed one is called by its kind.
// A list of many objects passes the kinds' texts, loaded once.
std::wstring WeldedJointNameOf(const vtapi::IModelObjectPtr& object, bool full = true,
                               std::map<int, std::wstring>* labels = nullptr) {
  std::wstring name;
  // A null object gives an empty name, so a caller with a list can still add a line for it.
  if (!object) return name;
  VeltraAppl::GetObjectName(object, full, name);
  // The test is on the object's own name, not on the text just fetched: with full set that text
  // may already hold the components' part, and the kind is then added after a space.
  if (object->GetName().empty()) {
    const int label = WeldedJointLabelOf(object);
    // Without a label map the iterator is only a placeholder. It is never compared or
    // dereferenced, because both uses below test labels first.
    auto known = labels ? labels->find(label) : std::map<int, std::wstring>::iterator();
    if (labels && known == labels->end()) known = labels->emplace(label, LoadString(label)).first;
    if (!name.empty()) name += L' ';
    name += labels ? known->second : LoadString(label);
  }
  return name;
}

// What the panel shows of a designation: its type, its text and whether the sizes can come from
// it (the type as the joint's parameters give it: standard unless the designation says).
// The panel refreshes often with the same designation, so the last one read is kept.
struct WeldedJointDesignationShown {
  // False when the designation could not be read; the other fields then keep the defaults given
  // here.
  bool read = false;
  DesignationType type = dt_Standart;
  std::wstring text;
  bool sizes = false;
};
// The reference is to one static record shared by all callers. A call with different params
// overwrites it, so copy what is needed before asking about another designation.
const WeldedJointDesignationShown& WeldedJointDesignationOf(const std::wstring& params) {
  static std::wstring lastParams;
  static WeldedJointDesignationShown last;
  static bool filled = false;
  // The flag is needed because lastParams starts empty: without it a first call with an empty
  // string would match and return a record that was never read.
  if (filled && params == lastParams) return last;
  Module2DParamsXmlEditor xml;
  // Cleared before reading, so that a designation that fails to read does not show the type, text
  // or sizes of the one before it.
  last = {};
  last.read = xml.read(params);
  if (last.read) {
    // When the designation names no type, standard is set again, whatever the call may have left
    // in the field.
    if (!xml.getSubDesignationType(last.type)) last.type = dt_Standart;
    xml.getTextWithoutSpecSimbols(last.text);
    last.sizes = xml.canSetSizesFromModule2D();
  }
  // A failed reading is kept as well, so the same unreadable text is not parsed again at each
  // refresh.
  lastParams = params;
  filled = true;
  return last;
}

// A variable's value as a wide stream writes it by default: six significant digits.
std::wstring WeldedJointVariableText(double value) {
  std::wostringstream out;
  // The classic locale fixes the decimal point and leaves out digit grouping, whatever the global
  // locale is. So 12.5 gives "12.5", 0.1 + 0.2 gives "0.3" and 1234567 gives "1.23457e+06".
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

// A read-out with that many decimals, trailing zeros kept ("200.00").
std::wstring WeldedJointFixedText(double value, int decimals) {
  return vtapi::FixedDecimalWText(value, decimals);
}

// The two modes whose results carry an include flag. The trajectories tab and the seams list both
// depend on this test to decide where results come from.
bool WeldedJointSurfaceMode(WeldingModeType mode) {
  return mode == WeldingModeType::surfaces || mode == WeldingModeType::sets_of_surfaces;
}

}  // namespace

// Visibility is settled first and then each tab is filled, whether its controls are shown or not.
// A tab may therefore write to a hidden control, and setVisibleControls must not count on values
// that the tabs fill in later.
bool WeldedJointVisualProcess::updateControls() {
  if (vtapi::IProcessParamPtr panel = getAPIProcessParam()) panel->SetCaption(getProcessName());
  setVisibleControls(true);
  updateSpecToolbarButtons();
  updateComponentsTab();
  updateTrajectoriesTab();
  updateAdditionalTab();
  updateSectionTab();
  updateLeaderLineTab();
  updatePropertyTab();
  SetProcessHint();
  return true;
}

// The mode values run from 1 and the button ids must be consecutive. For the third button the
// difference to the first is 2, plus 1 gives 3, so mode 3 checks it and unchecks the other three.
void WeldedJointVisualProcess::updateSpecToolbarButtons() {
  const vtapi::IPropertyMultiButtonPtr modes(getProcessTool().getPropertyControl(IDS_WELDING_METHOD_BTNS));
  if (!modes) return;
  const int32_t mode = static_cast<int32_t>(m_dataMng.getActiveCompObjParam().getPathMode());
  for (int32_t button = IDS_WELDING_METHOD_1_BTN; button <= IDS_WELDING_METHOD_4_BTN; ++button)
    modes->SetButtonChecked(button, mode == button - IDS_WELDING_METHOD_1_BTN + 1);
}

// Rebuilds an edit list with one line per object, in the order of the vector, so that a line
// number is also the object's index. The selected argument adds one line to those already
// selected; NoIndex adds none.
void WeldedJointVisualProcess::fillObjectList(int32_t controlId, const std::vector<vtapi::IModelObjectPtr>& objects,
                                              bool picking, uint64_t selected) {
  const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(controlId));
  if (!list) return;
  // Lines that stay keep their selection: the commands act on it.
  std::vector<bool> wasSelected;
  for (int32_t line = 0; line < list->GetItemCount(); ++line) wasSelected.push_back(list->IsItemSelected(line));
  list->ClearItems();
  list->SetPickingLook(picking);
  std::map<int, std::wstring> labels;
  for (size_t index = 0; index < objects.size(); ++index) {
    const int32_t line = list->AddItem(WeldedJointNameOf(objects[index], true, &labels));
    // A null object still takes its line, marked as missing. Skipping it would shift the later
    // lines away from their indexes.
    list->SetItemMissing(line, !objects[index]);
    // The size test covers a list that has grown: lines past the old count have no earlier
    // selection to restore.
    if (index == selected || (index < wasSelected.size() && wasSelected[index])) list->SetItemSelected(line, true);
  }
}

// The parts come from the active editor at each refresh. There is no active part to point out, so
// NoIndex is passed and only the selection already in the list is kept.
void WeldedJointVisualProcess::updateComponentsTab() {
  std::vector<vtapi::IModelObjectPtr> parts;
  m_dataMng.getActiveEditor().getWeldedParts(parts);
  fillObjectList(IDC_WELDED_PARTS_LIST, parts, checkProcessState(wps_WeldedParts), NoIndex);
}

// Fills the single list and both set lists in every mode; setVisibleControls decides which of them
// are seen. In the modes with sets the single list gets no objects and is emptied, so nothing from
// an earlier mode stays in it.
void WeldedJointVisualProcess::updateTrajectoriesTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const WeldingModeType mode = m_dataMng.getActiveCompObjParam().getPathMode();
  const uint64_t stateSet = currentSetIndex();
  WeldingPathsMaker::Objects objects;
  uint64_t selected = NoIndex;
  if (mode == WeldingModeType::trajectories) {
    m_pathsMaker.getObjs(objects);
  } else if (mode == WeldingModeType::surfaces) {
    // Each input holds more than the list needs; only its surface object is taken, in the same
    // order, so the active surface's index fits the lines.
    WeldingPathsMaker::Inputs inputs;
    m_pathsMaker.getSurfaces(stateSet, inputs);
    for (const auto& input : inputs) objects.push_back(input.m_surfaceObj);
    selected = m_pathsMaker.getActiveSurface(stateSet);
  }
  // This list and the first set list share the state wps_RefObjs1, so both take the picking look
  // together; the second set list has a state of its own.
  fillObjectList(IDC_WELD_OBJS_1_LIST, objects, checkProcessState(wps_RefObjs1), selected);
  for (uint64_t set : {uint64_t{0}, uint64_t{1}}) {
    m_pathsMaker.getObjs(set, objects);
    fillObjectList(set == 0 ? IDC_WELD_SET_1_LIST : IDC_WELD_SET_2_LIST, objects,
                   checkProcessState(set == 0 ? wps_RefObjs1 : wps_RefObjs2), m_pathsMaker.getActiveObj(set));
  }
  // The edge and the extension follow the active set as the paths maker knows it, while the
  // surfaces above are asked for with currentSetIndex.
  const uint64_t activeSet = m_pathsMaker.getIndActiveSet();
  if (vtapi::IPropertyEditCheckBoxPtr edge = tool.getPropertyControl(IDC_ACTIVE_SURFACE_EDGE_EDIT)) {
    const vtapi::IModelObjectPtr object = m_pathsMaker.getEdge(activeSet);
    // No edge chosen means that the extension applies to all edges, and the text says so. A chosen
    // edge is shown without the components it lies in.
    edge->SetStrValue(object ? WeldedJointNameOf(object, false) : tool.text(IDS_EXTENSION_ALL_EDGES));
    edge->SetCheckBoxChecked(false);
    edge->SetPickingLook(checkProcessState(wps_ActiveSurfaceEdge));
  }
  if (vtapi::IPropertyEditPtr extension = tool.getPropertyControl(IDC_SURFACE_EXTENSION))
    extension->SetValue(m_pathsMaker.getExtension(activeSet));
  // Outside the surface modes the list is left as it was; setVisibleControls hides it there.
  if (WeldedJointSurfaceMode(mode))
    if (vtapi::IPropertyEditListPtr results = tool.getPropertyControl(IDC_PATHS_RESULT_LIST)) {
      results->ClearItems();
      std::vector<WeldContourBySurfacesResult> built;
      m_pathsMaker.getSurfacesResults(built);
      // Excluded results are listed too, unchecked, so that they can be included again. The
      // numbers count from 1 over all results.
      for (size_t i = 0; i < built.size(); ++i) {
        const int32_t line = results->AddItem(tool.text(IDS_PATH_RESULT_NAME) + std::to_wstring(i + 1));
        results->SetItemChecked(line, built[i].m_include);
      }
      const auto& seams = m_dataMng.getActiveObjs();
      const auto active = seams.find(m_dataMng.getActiveWeld());
      if (active != seams.end()) results->SetItemSelected(static_cast<int32_t>(std::distance(seams.begin(), active)), true);
    }
  if (vtapi::IPropertyEditPtr radius = tool.getPropertyControl(IDC_BYPASSING_CORNERS_EDIT))
    radius->SetValue(m_dataMng.getActiveCompObjParam().getBypassingCorners());
}

// Refreshes the intermittent settings, the seams and the depths. Length and step limit each other,
// so both controls get their range from the parameters before their value is set.
void WeldedJointVisualProcess::updateAdditionalTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  if (vtapi::IPropertyListPtr types = tool.getPropertyControl(IDC_INTERMITTENT_TYPE_LIST)) {
    // A staggered seam needs two rows to alternate between, so it is offered only for a realistic
    // section with at least two contours.
    const bool staggered = param.getSectionWay() == SectionWay::realistic &&
                           param.realisticSectionParam().m_sectionContours.size() >= 2;
    const int32_t count = types->GetItemCount();
    // The list is rebuilt only when its entries do not fit. Two entries with staggering possible
    // become three, three without it become two, and a list that already fits is left alone.
    if (count == 0 || (staggered && count < 3) || (!staggered && count >= 3)) {
      types->ClearItems();
      types->AddStrItem(tool.text(IDS_CONTINUOUS_SEAM));
      types->AddStrItem(tool.text(IDS_INTERMITTENT_SEAM));
      if (staggered) types->AddStrItem(tool.text(IDS_CHESS_INTERMITTENT_SEAM));
    }
    const auto type = static_cast<int32_t>(param.m_intermittentType);
    // The index is the type's own value, so the entries must be added in the order of the
    // enumeration. A staggered type that the section no longer allows is shown as entry 1,
    // intermittent; the parameter itself is not changed.
    types->SetCurrentIndex(!staggered && param.m_intermittentType == IntermittentType::chessIntermittent ? 1 : type);
    if (vtapi::IPropertyControlPtr control = types)
      control->SetAdditionButtonChecked(IDB_CHANGE_DIRECTION_BTN, param.m_intermittentWeldDir == iwd_Inverse);
  }
  if (vtapi::IPropertyEditPtr length = tool.getPropertyControl(IDC_INTERMITTENT_LENGTH_EDIT)) {
    const double step = param.m_intermittentStep;
    // The length may not exceed the step: with a step of 100 it runs from 0 to 100. A step of 0
    // means none is set yet, and the general maximum applies instead.
    length->SetMinMaxValue(0, step != 0 ? step : Math::maxLength);
    length->SetValue(param.m_intermittentLength);
  }
  if (vtapi::IPropertyEditPtr step = tool.getPropertyControl(IDC_INTERMITTENT_STEP_EDIT)) {
    // The other half of the same rule: with a length of 40 the step cannot go below 40.
    step->SetMinMaxValue(param.m_intermittentLength, Math::maxLength);
    step->SetValue(param.m_intermittentStep);
    // With even spacing the step is not typed in; the calculated one is shown in its own control,
    // filled by updateSeamsList.
    step->SetReadOnly(param.m_intermittentEvenly);
  }
  if (vtapi::IPropertyCheckBoxPtr evenly = tool.getPropertyControl(IDC_INTERMITTENT_EVENLY_CHECK))
    evenly->SetChecked(param.m_intermittentEvenly);
  updateSeamsList();
  // The begin and end depths are the values of two hot points, corrected for the edit control
  // before they are shown, so that the field and the hot point go through the same conversion.
  for (const auto& [id, hotPoint] : {std::pair{IDC_EDIT_BEGIN_DEPTH, welded_joint::kBeginDepthPoint},
                                     std::pair{IDC_EDIT_END_DEPTH, welded_joint::kEndDepthPoint}})
    if (vtapi::IPropertyEditPtr depth = tool.getPropertyControl(id)) {
      double value = getValueForHotPoint(hotPoint);
      correctHPValueToDoubleEdit(hotPoint, value);
      depth->SetValue(value);
    }
  if (vtapi::IPropertyCheckBoxPtr activeOnly = tool.getPropertyControl(IDC_SHOW_SEAMS_CHECK))
    m_disposer.setForActive(activeOnly->IsChecked());
  // Comes after setForActive, so that the disposer updates its controls with the current state of
  // the check box.
  m_disposer.updateControls();
}

// Lists one line per result that gives a seam and walks the seams alongside, so the nth line
// belongs to the nth seam. The line of the active seam is made current, and its calculated step
// goes to the step control.
void WeldedJointVisualProcess::updateSeamsList() {
  hlp22::ProcessTool& tool = getProcessTool();
  const vtapi::IPropertyListPtr list(tool.getPropertyControl(IDC_SEAMS_LIST));
  if (!list) return;
  // Which results give a seam: in the surface modes the included ones, otherwise all.
  std::vector<bool> exists;
  if (WeldedJointSurfaceMode(m_dataMng.getActiveCompObjParam().getPathMode())) {
    std::vector<WeldContourBySurfacesResult> built;
    m_pathsMaker.getSurfacesResults(built);
    for (const auto& result : built) exists.push_back(result.m_include);
  } else {
    // Every result the seams were built from: counted when they were built, so a refresh does
    // not make the results again.
    if (!m_builtResults) {
      // A count of 0 is also kept as known: the test is whether a count is held, not whether it is
      // positive.
      std::vector<BuildingParamPtr> results;
      m_pathsMaker.getResults(results);
      m_builtResults = results.size();
    }
    exists.assign(*m_builtResults, true);
  }
  list->ClearItems();
  const std::wstring seamName = tool.text(IDS_SEAM_NAME);
  int32_t current = 0;
  const auto& seams = m_dataMng.getActiveObjs();
  // With results included, excluded, included and seams A and B, the lines carry the numbers 1 and
  // 3. If B is active, position is 1 when it is reached and the second line becomes current.
  auto seam = seams.begin();
  int32_t position = 0;
  for (size_t i = 0; i < exists.size(); ++i) {
    // An excluded result has neither a line nor a seam, so neither the seam iterator nor the
    // position moves. The number in the name still counts it, which keeps it equal to the number
    // in the results list.
    if (!exists[i]) continue;
    list->AddStrItem(VeltraAppl::indexName(seamName, static_cast<int>(i + 1), true));
    // When there are more results than built seams, the remaining lines are still added but have
    // no seam to compare with.
    if (seam == seams.end()) continue;
    if (seam->first == m_dataMng.getActiveWeld()) {
      current = position;
      if (vtapi::IPropertyEditPtr step = tool.getPropertyControl(IDC_CALCULATED_STEP_EDIT); step && seam->second.m_maker)
        step->SetValue(seam->second.m_maker->getCalculatedWeldStep());
    }
    ++seam;
    ++position;
  }
  // Stays at the first line when the active weld is not among the seams.
  list->SetCurrentIndex(current);
}

// Shows the way of the section and, for a realistic one, the fragments and the variables of the
// chosen one. The values come from the fragment inserted in the section document, not from the
// composite's parameters.
void WeldedJointVisualProcess::updateSectionTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  if (vtapi::IPropertyMultiButtonPtr way = tool.getPropertyControl(IDC_SECTION_WAY)) {
    way->SetButtonChecked(IDB_CONVENTIONAL_SECTION_BTN, param.getSectionWay() == SectionWay::conventionally);
    way->SetButtonChecked(IDB_REALISTIC_SECTION_BTN, param.getSectionWay() == SectionWay::realistic);
  }
  if (vtapi::IPropertyEditPtr radius = tool.getPropertyControl(IDC_WELD_RADIUS_EDIT)) radius->SetValue(m_dataMng.getWeldRadius());
  // The list and the grid are hidden for a conventional section, so they are not refreshed and no
  // fragment is inserted for them.
  if (param.getSectionWay() != SectionWay::realistic) return;
  if (vtapi::IPropertyListPtr sections = tool.getPropertyControl(IDC_REALISTIC_SECTION_TYPES_LIST)) {
    sections->ClearItems();
    // The lines must keep the order of m_sectionsFragments: commandSectionChoice takes the line it
    // finds by name as the index into that vector.
    for (const SectionFragment& fragment : m_sectionsFragments) sections->AddStrItem(fragment.first);
    sections->SetCurrentIndex(m_currentSectionFragmentIndex);
  }
  const vtapi::IPropertyGridPtr grid(tool.getPropertyControl(IDC_SECTION_VARIABLES_GRID));
  if (!grid) return;
  // Name and path stay empty when the index points at no fragment. That happens when
  // chooseStoredSectionFragment does not find the stored one: its index is then the size of the
  // list, for instance 5 with five fragments numbered 0 to 4.
  std::wstring name, path;
  if (m_currentSectionFragmentIndex >= 0 &&
      static_cast<size_t>(m_currentSectionFragmentIndex) < m_sectionsFragments.size())
    std::tie(name, path) = m_sectionsFragments[static_cast<size_t>(m_currentSectionFragmentIndex)];
  const vtapi::IInsertionFragmentPtr fragment = VeltraAppl::getOrAddInsertionFragment(m_sectionFragment, name, path);
  if (!fragment) return;
  const std::vector<vtapi::IVariablePtr> variables = fragment->GetVariables();
  // Row 0 is kept for the headings, so three variables need four rows and variable i goes to row i
  // + 1.
  grid->SetRowCount(static_cast<int32_t>(variables.size()) + 1);
  for (size_t i = 0; i < variables.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i) + 1;
    grid->SetCellText(row, 0, variables[i]->GetName());
    grid->SetCellText(row, 1, WeldedJointVariableText(variables[i]->GetValue()));
    grid->SetCellText(row, 2, variables[i]->GetNote());
    grid->SetCellReadOnly(row, 0, true);
    // Only the value can be edited; the name and the note belong to the fragment.
    grid->SetCellReadOnly(row, 1, false);
    grid->SetCellReadOnly(row, 2, true);
  }
  grid->Refresh();
}

// Fills the tab even when no 2D object is to be created; its controls are then hidden by
// setVisibleControls, except the check box that turns the creation on.
void WeldedJointVisualProcess::updateLeaderLineTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  if (vtapi::IPropertyCheckBoxPtr create2D = tool.getPropertyControl(IDC_CREATE_OBJ2D_CHECK_BOX))
    create2D->SetChecked(m_dataMng.getCreateObj2D());
  if (vtapi::IPropertyEditCheckBoxPtr plane = tool.getPropertyControl(IDS_PLANE_OBJECT_EDIT)) {
    bool specified = false;
    const vtapi::IModelObjectPtr object = m_dataMng.getActiveEditor().getPlane(specified);
    // A plane that was specified is named with its components, one that was not by its own name
    // alone. Specified but without an object, the name is empty and the check box is set instead.
    plane->SetStrValue(WeldedJointNameOf(object, specified));
    plane->SetCheckBoxChecked(specified && !object);
    plane->SetPickingLook(checkProcessState(wps_Plane));
  }
  if (vtapi::IPropertyMultiButtonPtr types = tool.getPropertyControl(IDC_DESIGNATION_TYPE)) {
    // The type is copied out of the shared record, so a later reading of another designation
    // cannot change it while the buttons are set.
    const DesignationType type = WeldedJointDesignationOf(param.params2D().Get3DParams()).type;
    types->SetButtonChecked(IDB_STANDARD_TYPE_BTN, type == dt_Standart);
    types->SetButtonChecked(IDB_NOT_STANDARD_TYPE_BTN, type == dt_No_Standart);
    types->SetButtonChecked(IDB_SAME_TYPE_BTN, type == dt_Same_Seams);
    types->SetButtonChecked(IDB_SIMPLIFIED_TYPE_BTN, type == dt_Simplified);
  }
  if (vtapi::IPropertyPreviewTextPtr preview = tool.getPropertyControl(IDC_WELD_SYMBOL_EDIT)) {
    // Asks with the same parameters as the type buttons above, so the kept reading is normally
    // returned without parsing again.
    const WeldedJointDesignationShown& designation = WeldedJointDesignationOf(param.params2D().Get3DParams());
    // A designation that cannot be read clears the preview, so the text of an earlier one does not
    // stay.
    if (vtapi::ITextPtr shown = preview->GetText()) shown->SetStr(designation.read ? designation.text : std::wstring());
    preview->Refresh();
  }
}

void WeldedJointVisualProcess::updatePropertyTab() {
  SetActiveDocumentHelper keepActive;
  hlp22::ProcessTool& tool = getProcessTool();
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  const vtapi::IVeltraDocumentPtr temporary(m_tempDoc2D);
  const vtapi::IVeltraDocumentPtr active = VeltraAppl::GetActiveVeltraDocument();
  // Both documents are brought to the same base interface before comparing, since pointers to
  // different interfaces of one object need not be equal. The temporary document is prepared only
  // when it is not the active one.
  if (temporary && vtapi::IAPIObjectPtr::Query(temporary.get()).get() != vtapi::IAPIObjectPtr::Query(active.get()).get())
    if (vtapi::IInsertionFragmentsPtr prepared = m_tempDoc2D) prepared->PrepareDocument();
  if (vtapi::IPropertyEditPtr name = tool.getPropertyControl(IDS_WELDING_NAME_EDIT)) name->SetStrValue(param.getName());
  if (vtapi::IPropertyEditPtr material = tool.getPropertyControl(IDC_MATERIAL_EDIT))
    material->SetStrValue(param.getMaterialName());
  if (vtapi::IPropertyColorPtr color = tool.getPropertyControl(IDP_OPTION_COLOR)) color->SetColor(param.getObjectColor());
  const WeldingMassParam& mass = param.massParam();
  if (vtapi::IPropertyListPtr method = tool.getPropertyControl(IDB_MASS_METHOD_SWITCHER)) {
    // The methods are numbered from 1 and the list from 0: method 1 is entry 0. A new method has
    // to keep this order in both places.
    method->SetCurrentIndex(static_cast<int32_t>(mass.m_calcMethod) - 1);
    method->SetEnabled(true);
  }
  if (vtapi::IPropertyEditPtr density = tool.getPropertyControl(IDC_DENSITY_EDIT)) {
    // Any density type other than manual input counts as taken from the material: the field is
    // then read-only and its button is shown pressed.
    const bool fromMaterial = param.getDensityType() != wdt_ManualInput;
    // The stored density is divided by the size of the shown unit, so a value typed into this
    // field has to be multiplied by the same constant before it is stored.
    density->SetValue(param.getDensityValue() / welded_joint::kDensityOfShownUnit);
    density->SetReadOnly(fromMaterial);
    density->SetAdditionButtonChecked(IDB_DENSITY_BTN, fromMaterial);
    // Without a material there is no density to take, so the button cannot be pressed.
    density->SetAdditionButtonEnabled(IDB_DENSITY_BTN, !param.getMaterialName().empty());
  }
  // Held as a reference into the shared record, so no other designation may be read before the
  // area button below has used it.
  const WeldedJointDesignationShown& shownDesignation = WeldedJointDesignationOf(param.params2D().Get3DParams());
  if (vtapi::IPropertyEditPtr area = tool.getPropertyControl(IDC_CROSS_SECTIONAL_AREA_EDIT)) {
    // Starts at 0, which is what the field shows if the call leaves the value untouched.
    double value = 0;
    mass.getCrossSectionalArea(value);
    area->SetValue(value);
    area->SetAdditionButtonEnabled(IDB_CROSS_SECTIONAL_AREA_BTN, shownDesignation.read && shownDesignation.sizes);
  }
  // Looked up with find because the map may lack this method's entry, and the entry may be null.
  // Either case shows 0.
  const auto perMetre = mass.m_massCalcParams.find(mcm_ByWeightPerMeterOfSeam);
  const double perMetreValue = perMetre != mass.m_massCalcParams.end() && perMetre->second ? perMetre->second->m_value : 0;
  if (vtapi::IPropertyEditPtr rate = tool.getPropertyControl(IDC_MASS_RATE_EDIT))
    rate->SetValue(mass.getCrossSectionalMassRate());
  if (vtapi::IPropertyEditPtr metre = tool.getPropertyControl(IDC_MASS_PER_METER_OF_SEAM_EDIT)) metre->SetValue(perMetreValue);
  if (vtapi::IPropertyLineStyleListPtr styles = tool.getPropertyControl(IDC_SEAM_CURVE_STYLE_LIST)) {
    int number = 0;
    std::wstring library;
    m_dataMng.getSeamCurveStyleData(number, library);
    // A style the table does not know is shown as the style of that number itself.
    const uint32_t listed = m_dataMng.convertCurveStyleToAPI(static_cast<unsigned>(number));
    styles->SetCurveStyle(listed != 0 ? static_cast<int32_t>(listed) : number);
  }
  if (vtapi::IPropertyGridPtr grid = tool.getPropertyControl(IDC_PROPERTIES_GRID)) {
    double length = 0, weldedLength = 0;
    // Must run before the rows are built, since they format weldedLength as they are created. The
    // seam length shown is this welded length, not the full one.
    m_dataMng.getLength(length, weldedLength);
    const std::pair<int, std::wstring> rows[] = {
        {IDS_WELDING_NAME_EDIT, m_dataMng.getActiveEditor().getCompObjParam().getName()},
        {ID_MATERIAL_PROPERTY, mass.m_densityParam.m_densityTypeParam.m_materialName},
        {IDS_SEAM_LENGTH_VARIABLE_NAME, WeldedJointFixedText(weldedLength, 2)},
        {ID_MASS_PROPERTY, WeldedJointFixedText(m_dataMng.getMass(), 6)}};
    // Four rows of data and the heading row. A row added above needs a higher count here.
    grid->SetRowCount(5);
    int32_t row = 1;
    for (const auto& [label, value] : rows) {
      grid->SetCellText(row, 0, tool.text(label));
      // The row advances only in this second call, so that the label and the value land on the
      // same row.
      grid->SetCellText(row++, 1, value);
    }
    grid->Refresh();
  }
}

// Derives visibility from the parameters, the paths maker and the state of a few check boxes. The
// visible argument affects only the curve style list; the other controls follow their own rules.
void WeldedJointVisualProcess::setVisibleControls(bool visible) {
  hlp22::ProcessTool& tool = getProcessTool();
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  const WeldingModeType mode = param.getPathMode();
  const bool trajectories = mode == WeldingModeType::trajectories, surfaces = mode == WeldingModeType::surfaces;
  const bool curveSets = mode == WeldingModeType::sets_of_curves, surfaceSets = mode == WeldingModeType::sets_of_surfaces;
  const uint64_t stateSet = currentSetIndex();
  // Gathers whether the extension is set by hand in whichever list the mode uses; the edge,
  // extension and similar controls are shown by it further down.
  bool manual = false;
  // rule 1
  if (vtapi::IPropertyEditListPtr list = tool.getPropertyControl(IDC_WELD_OBJS_1_LIST))
    if (vtapi::IPropertyToolBarPtr bar = list->GetToolBar()) {
      bar->SetButtonVisible(welded_joint::kMoveUpButton, surfaces);
      bar->SetButtonVisible(welded_joint::kMoveDownButton, surfaces);
      bar->SetButtonVisible(IDB_CREATE_CONTOUR, trajectories);
      bar->SetButtonVisible(IDB_CREATE_EQUIDISTANT, trajectories);
      bar->SetButtonVisible(IDB_EXTENSION_CHECK_BTN, surfaces && m_pathsMaker.getActiveSurface(stateSet) != NoIndex);
      bar->SetButtonChecked(IDB_EXTENSION_CHECK_BTN, m_pathsMaker.getManualModeExtension(0) == ExtensionType::Manual);
      // Read back from the button, so it has to follow the line that sets the button's state.
      manual = surfaces && bar->IsButtonChecked(IDB_EXTENSION_CHECK_BTN);
    }
  // rule 2
  tool.setControlVisible(IDC_WELD_OBJS_1_LIST, trajectories || surfaces);
  tool.setControlVisible(IDC_WELD_SET_1_LIST, curveSets || surfaceSets);
  tool.setControlVisible(IDC_WELD_SET_2_LIST, curveSets || surfaceSets);
  // rules 3 and 4
  for (const auto& [id, set] : {std::pair{IDC_WELD_SET_1_LIST, uint64_t{0}}, std::pair{IDC_WELD_SET_2_LIST, uint64_t{1}}}) {
    const vtapi::IPropertyEditListPtr list(tool.getPropertyControl(id));
    const vtapi::IPropertyToolBarPtr bar = list ? list->GetToolBar() : nullptr;
    if (!bar) continue;
    // An extension belongs to the active object of a set, so a set without one shows no extension
    // button and cannot turn the manual controls on.
    const bool active = m_pathsMaker.getActiveObj(set) != NoIndex;
    bar->SetButtonVisible(IDB_CREATE_CONTOUR, curveSets);
    bar->SetButtonVisible(IDB_CREATE_EQUIDISTANT, curveSets);
    bar->SetButtonVisible(IDB_EXTENSION_CHECK_BTN, surfaceSets && active);
    bar->SetButtonChecked(IDB_EXTENSION_CHECK_BTN, m_pathsMaker.getManualModeExtension(stateSet) == ExtensionType::Manual);
    // Once true, the flag is not overwritten by the second pass. If only the second set has an
    // active object and the manual button is checked, the first pass leaves it false and the
    // second sets it.
    if (!manual) manual = surfaceSets && bar->IsButtonChecked(IDB_EXTENSION_CHECK_BTN) && active;
    bar->SetButtonVisible(welded_joint::kMoveUpButton, curveSets || surfaceSets);
    bar->SetButtonVisible(welded_joint::kMoveDownButton, curveSets || surfaceSets);
  }
  // rules 5 to 8
  for (int32_t id : {IDC_ACTIVE_SURFACE_EDGE_EDIT, IDC_SURFACE_EXTENSION, IDC_SIMILAR_CHECK}) tool.setControlVisible(id, manual);
  tool.setControlVisible(IDC_PATHS_RESULT_LIST, surfaces || surfaceSets);
  const vtapi::IPropertyCheckBoxPtr bypassing(tool.getPropertyControl(IDC_BYPASSING_CORNERS_CHECK));
  // Follows the check box in the panel rather than a parameter; without that control the radius
  // stays hidden.
  tool.setControlVisible(IDC_BYPASSING_CORNERS_EDIT, bypassing && bypassing->IsChecked());
  const bool realistic = param.getSectionWay() == SectionWay::realistic;
  tool.setControlVisible(IDC_WELD_RADIUS_EDIT, param.getSectionWay() == SectionWay::conventionally);
  tool.setControlVisible(IDC_REALISTIC_SECTION_TYPES_LIST, realistic);
  tool.setControlVisible(IDC_SECTION_VARIABLES_GRID, realistic);
  // rule 9
  tool.setControlVisible(IDC_SEAM_CURVE_STYLE_LIST, visible);
  // rule 10
  const bool intermittent = param.m_intermittentType != IntermittentType::continuous;
  for (int32_t id : {IDC_INTERMITTENT_LENGTH_EDIT, IDC_INTERMITTENT_STEP_EDIT, IDC_INTERMITTENT_EVENLY_CHECK})
    tool.setControlVisible(id, intermittent);
  if (vtapi::IPropertyControlPtr types = tool.getPropertyControl(IDC_INTERMITTENT_TYPE_LIST))
    types->SetAdditionButtonVisible(IDB_CHANGE_DIRECTION_BTN, intermittent);
  // Needs both conditions: turning the seam continuous hides the calculated step even if even
  // spacing is still set.
  tool.setControlVisible(IDC_CALCULATED_STEP_EDIT, intermittent && param.m_intermittentEvenly);
  // rule 11
  const vtapi::IPropertyCheckBoxPtr activeOnly(tool.getPropertyControl(IDC_SHOW_SEAMS_CHECK));
  // The list serves to choose the one seam shown, so it appears only while the check box is on,
  // though updateSeamsList fills it in either case.
  tool.setControlVisible(IDC_SEAMS_LIST, activeOnly && activeOnly->IsChecked());
  // rule 12
  const bool create2D = m_dataMng.getCreateObj2D();
  for (int32_t id : {IDS_PLANE_OBJECT_EDIT, IDC_DESIGNATION_TYPE, IDC_WELD_SYMBOL_EDIT}) tool.setControlVisible(id, create2D);
  // rule 13
  const MassCalculationMethod method = param.massParam().m_calcMethod;
  // Density, area and rate belong to one method and the mass per metre to another, so at most one
  // of the two groups is visible; any other method hides both.
  for (int32_t id : {IDC_DENSITY_EDIT, IDC_CROSS_SECTIONAL_AREA_EDIT, IDC_MASS_RATE_EDIT})
    tool.setControlVisible(id, method == mcm_ByDensityAndCrossSectionalArea);
  tool.setControlVisible(IDC_MASS_PER_METER_OF_SEAM_EDIT, method == mcm_ByWeightPerMeterOfSeam);
}
