// The resistance-welding process's panel: six tabs built once per run, each refreshed from the
// joint's editor after every change, and the rules that show, hide, enable and disable them.
#include <limits>

#include "Frame/LibraryHelpers.h"
#include "Resistance/ResistancePanelIds.h"
#include "Resistance/vp_resistance_joint.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "res/ResourceIds.h"
#include "vtapi/VtAPI2D.h"

namespace {

// Ties a button's id to the character that the library icon font draws on it.
struct ResistanceGlyph {
  int32_t id;
  int32_t glyph;
};

// The order is part of the meaning: ResistancePressButton takes the position plus one as the
// method's value, so the first button stands for value 1. A reordered or inserted entry would
// press the wrong button.
constexpr ResistanceGlyph kMethodButtons[] = {{IDS_RESISTANCE_TRAJECTORY_METHOD_1_BTN, 0xE031},
                                              {IDS_RESISTANCE_TRAJECTORY_METHOD_2_BTN, 0xE034},
                                              {IDS_RESISTANCE_TRAJECTORY_METHOD_3_BTN, 0xE036}};
// Ordered by placement value in the same way, starting at 1.
constexpr ResistanceGlyph kPlacementButtons[] = {{IDS_RESISTANCE_PLACEMENT_TYPE_1_BTN, 0xE037},
                                                 {IDS_RESISTANCE_PLACEMENT_TYPE_2_BTN, 0xE038}};
constexpr double kLargestDouble = std::numeric_limits<double>::max();
// Kept as a double like the other limits; 2147483647 is represented exactly, so nothing is lost.
constexpr double kLargestInt = std::numeric_limits<int32_t>::max();

// The name of a reference object or part as the lists show it; an unnamed one is called by its kind.
std::wstring ResistanceEntryName(const vtapi::IModelObjectPtr& object) {
  std::wstring name;
  // A null object gives an empty name; ResistanceFillList marks its line as missing instead.
  if (!object) return name;
  VeltraAppl::GetObjectName(object, true, name);
  // An object with a name of its own is shown with the text from GetObjectName alone; the kind is
  // added only when that name is empty.
  if (!object->GetName().empty()) return name;
  const vtapi::IVeltraAPIObjectPtr typed(object);
  const vtapi::VeltraAPIObjectTypeEnum type = typed ? typed->GetObjectType() : vtapi::vtObjectUnknown;
  // Whatever is neither a face nor a vertex gets the curve label, an unknown type included.
  const int label = type == vtapi::vt3d_face ? IDS_FACE_LABEL : type == vtapi::vt3d_vertex ? IDS_VERTEX_LABEL
                                                                                         : IDS_CURVE_LABEL;
  // The space is added only when there is text in front of the label, so an object without any
  // text shows just its kind.
  return name + (name.empty() ? L"" : L" ") + LoadString(label);
}

// Refills an edit list with the objects; lines selected before stay selected, the extra line
// (when not -1) is selected too.
void ResistanceFillList(const vtapi::IPropertyEditListPtr& list, const std::vector<vtapi::IModelObjectPtr>& objects,
                        bool picking, int32_t selectedLine) {
  if (!list) return;
  std::vector<bool> selected;
  // The selection has to be saved before ClearItems removes the lines. It is remembered by
  // position, not by object.
  for (int32_t line = 0; line < list->GetItemCount(); ++line) selected.push_back(list->IsItemSelected(line));
  list->ClearItems();
  for (size_t index = 0; index < objects.size(); ++index) {
    const int32_t line = list->AddItem(ResistanceEntryName(objects[index]));
    // The line is added even for a null object, so line numbers keep matching the positions in the
    // vector.
    list->SetItemMissing(line, !objects[index]);
    if ((index < selected.size() && selected[index]) || line == selectedLine) list->SetItemSelected(line, true);
  }
  list->SetPickingLook(picking);
}

// Presses the button of the value among buttons numbered from the first one's value.
template <size_t N>
void ResistancePressButton(const vtapi::IPropertyMultiButtonPtr& buttons, const ResistanceGlyph (&ids)[N], int32_t value) {
  if (!buttons) return;
  // Each button is set, not just the matching one, so the previous one is released. Value 2
  // presses ids[1] and releases the others; a value outside 1 to N releases them all.
  for (size_t index = 0; index < N; ++index) buttons->SetButtonChecked(ids[index].id, static_cast<int32_t>(index) + 1 == value);
}

}  // namespace

// ---------------------------------------------------------------- building

void ResistanceJointVisualProcess::createControls() {
  // A process that runs another one leaves the panel to it.
  if (getWorkProcess()) return;
  // The calls create the tabs one after another, and the controls made in each function follow
  // that function's createTab call.
  createComponentsTab();
  createTrajectoriesTab();
  createSectionTab();
  createAdditionalTab();
  if (m_leaderLine) m_leaderLine->createLeaderLineControlsTab(pt_Welding, true);
  createPropertyTab();
  // The values given while building are only starting values; this first refresh replaces them
  // with the editor's data wherever the editor has a matching field.
  updateControls();
}

void ResistanceJointVisualProcess::createComponentsTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  tool.createTab(IDS_WELDING_TAB_NAME, true, true);
  vtapi::IPropertyEditListPtr parts = tool.createEditList();
  // Without an initialized list there is nothing to configure, so the toolbar button is left out
  // as well.
  if (!tool.initPropertyControl(parts, IDC_WELDED_PARTS_LIST, resistance_panel::kWeldedPartsText, true)) return;
  parts->SetMultiSelection(true);
  // Sorting must stay off: updateHighlighting uses the line number as the index into the editor's
  // parts, and sorted lines would highlight other parts than the selected ones.
  parts->SetSorted(false);
  parts->SetItemDeletion(true);
  tool.addButton(vtapi::IPropertyControlPtr(parts->GetToolBar()), resistance_panel::kDelete, 0, L"", false, true);
}

void ResistanceJointVisualProcess::createTrajectoriesTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  tool.createTab(IDT_TRAJECTORIES_TAB_NAME, true, true);
  vtapi::IPropertyMultiButtonPtr methods = tool.createMultiButton(vtapi::vtRadioButton, true);
  tool.initPropertyControl(methods, IDS_WELDING_METHOD_BTNS, true);
  // The first method starts out pressed; updateTrajectoriesTab then presses the one the editor
  // holds.
  for (const ResistanceGlyph& button : kMethodButtons)
    tool.addButton(methods, button.id, button.glyph, font, button.id == IDS_RESISTANCE_TRAJECTORY_METHOD_1_BTN, true);

  if (vtapi::IPropertyEditListPtr references = tool.createEditList();
      tool.initPropertyControl(references, IDC_WELD_OBJS_1_LIST, true)) {
    references->SetMultiSelection(true);
    // Unsorted for the same reason as the parts: m_selectedWeldObj is compared both with line
    // numbers and with positions among the reference objects.
    references->SetSorted(false);
    references->SetItemDeletion(true);
    const vtapi::IPropertyControlPtr bar(references->GetToolBar());
    tool.addButton(bar, resistance_panel::kDelete, 0, L"", false, true);
    // The U and V buttons set the seam direction of the selected reference object.
    // setVisibleControls shows them only for a selected entry of the surface method.
    if (tool.addButton(bar, IDB_RESISTANCE_U_BTN, 0xE768, font, false, true))
      vtapi::IPropertyToolBarPtr(bar)->SetButtonTooltip(IDB_RESISTANCE_U_BTN, tool.text(IDS_RESISTANCE_U_TIPS));
    if (tool.addButton(bar, IDB_RESISTANCE_V_BTN, 0xE769, font, false, true))
      vtapi::IPropertyToolBarPtr(bar)->SetButtonTooltip(IDB_RESISTANCE_V_BTN, tool.text(IDS_RESISTANCE_V_TIPS));
  }

  // An edit with a check box is needed here because showPlaneField uses the box to signal a plane
  // that was given but is gone.
  vtapi::IPropertyEditPtr contact = tool.createEdit(vtapi::vtControlEditCheckBox, true, 0);
  if (tool.initPropertyControl(contact, IDS_RESISTANCE_CONTACT_PLANE, true))
    contact->AddAdditionButton(IDB_RESISTANCE_CHANGE_DIR_BTN, 0xF70D, tool.text(IDS_RESISTANCE_CHANGE_DIR_TIPS), font);
}

void ResistanceJointVisualProcess::createSectionTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  tool.createTab(IDT_SECTION_TAB_NAME, true, true);
  vtapi::IPropertyMultiButtonPtr way = tool.createMultiButton(vtapi::vtRadioButton, true);
  if (tool.initPropertyControl(way, IDC_SECTION_WAY, true)) {
    if (tool.addButton(way, IDB_SECTION_SPOT_BTN, 0xE032, font, true, true))
      way->SetButtonTooltip(IDB_SECTION_SPOT_BTN, tool.text(IDB_SECTION_SPOT_BTN_TIPS));
    if (tool.addButton(way, IDB_SECTION_SEAM_BTN, 0xE033, font, false, true))
      way->SetButtonTooltip(IDB_SECTION_SEAM_BTN, tool.text(IDB_SECTION_SEAM_BTN_TIPS));
  }
  vtapi::IPropertyEditPtr diameter = tool.createEdit(vtapi::vtControlEditInt, false, 0);
  if (tool.initPropertyControl(diameter, IDS_RESISTANCE_SPOT_DIAMETER_EDIT, true)) {
    // The range is set before the value, so the starting diameter is already entered under these
    // limits.
    diameter->SetMinMaxValue(Math::minRadius, Math::maxRadius);
    diameter->SetValue(5);
    tool.setPredefineNumber(diameter);
  }
  tool.initPropertyControl(tool.createCheckBox(false, false), IDC_RESISTANCE_TRANSFER_TO_CONTACT_SURFACE, true);
}

void ResistanceJointVisualProcess::createAdditionalTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  // The tab is kept in a member because setVisibleControls hides it as a whole when the spots
  // stand at points.
  m_additionalTab = tool.createTab(IDT_ADDITIONAL_TAB_NAME, true, true);
  if (vtapi::IPropertyListPtr arrangement = tool.createList(vtapi::vtControlListStr, 0, 0);
      tool.initPropertyControl(arrangement, IDB_ARRANGE_METHOD_SWITCHER, true)) {
    arrangement->AddStrItem(tool.text(IDB_ARRANGE_METHOD_SWITCHER_STATE1));
    arrangement->SetCurrentIndex(0);
  }
  tool.initPropertyControl(tool.createCheckBox(false, true), IDC_SHOW_SEAMS_CHECK, true);
  tool.initPropertyControl(tool.createList(vtapi::vtControlListStr, 0, 0), IDC_SEAMS_LIST, true);
  vtapi::IPropertyMultiButtonPtr placement = tool.createMultiButton(vtapi::vtRadioButton, true);
  tool.initPropertyControl(placement, IDS_RESISTANCE_PLACEMENT_BTNS, true);
  for (const ResistanceGlyph& button : kPlacementButtons)
    tool.addButton(placement, button.id, button.glyph, font, button.id == IDS_RESISTANCE_PLACEMENT_TYPE_1_BTN, true);
  if (vtapi::IPropertyEditPtr count = tool.createEdit(vtapi::vtControlEditInt, false, 0);
      tool.initPropertyControl(count, IDS_RESISTANCE_POINT_COUNT_EDIT, true)) {
    // Zero is a permitted count; the upper limit is the largest 32-bit integer.
    count->SetMinMaxValue(0, kLargestInt);
    count->SetValue(10);
  }
  // The lower limit of 0.01 keeps a zero or negative step from being entered.
  if (vtapi::IPropertyEditPtr step = tool.createEdit(vtapi::vtControlEditReal, false, 0);
      tool.initPropertyControl(step, IDS_RESISTANCE_STEP_LENGTH_EDIT, true))
    step->SetMinMaxValue(0.01, kLargestInt);

  // The controls created up to endPropertyGroup belong to this group, so the two calls have to
  // stay paired.
  tool.beginPropertyGroup(ID_INDENTS_GROUP, false);
  if (vtapi::IPropertyCheckBoxPtr automatic = tool.createCheckBox(false, true);
      tool.initPropertyControl(automatic, IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX, true))
    automatic->SetChecked(true);
  // Builds one depth field, used for the begin and the end alike. The control is returned even if
  // its setup failed, and the limits are then not set.
  const auto depth = [&](int32_t id) {
    vtapi::IPropertyEditPtr edit = tool.createEdit(vtapi::vtControlEditLength, false, 0);
    if (!tool.initPropertyControl(edit, id, true)) return edit;
    edit->SetMinMaxValue(0, kLargestDouble);
    tool.setPredefineNumber(edit);
    return edit;
  };
  const vtapi::IPropertyEditPtr begin = depth(IDC_EDIT_BEGIN_DEPTH);
  // The swap button is created between the two depth fields, and the triple below puts the three
  // on one row in that order.
  vtapi::IPropertyMultiButtonPtr swap = tool.createMultiButton(vtapi::vtPushButton, true);
  // The control and its only button share one id, so the same constant is passed for both.
  if (tool.initPropertyControl(swap, IDB_SWITCH_VALUES_BTN, true) && tool.addButton(swap, IDB_SWITCH_VALUES_BTN, 0xF622, font, false, true))
    swap->SetButtonTooltip(IDB_SWITCH_VALUES_BTN, tool.text(IDS_SWITCH_VALUES_TIPS));
  const vtapi::IPropertyEditPtr end = depth(IDC_EDIT_END_DEPTH);
  if (vtapi::IPropertyAggregateTriplePtr row = tool.createControl(vtapi::vtControlAggregateTriple))
    row->SetControls(begin, swap, end);
  tool.endPropertyGroup();
}

void ResistanceJointVisualProcess::createPropertyTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  tool.createTab(IDT_PROPERTY_TAB, true, false);
  tool.initPropertyControl(tool.createEdit(vtapi::vtControlEditStr, false, 0), IDS_WELDING_NAME_EDIT, true);
  tool.beginPropertyGroup(ID_APPERANCE_GROUP, true);
  tool.initPropertyControl(tool.createColor(), IDP_OPTION_COLOR, true);
  tool.endPropertyGroup();
}

// ---------------------------------------------------------------- refreshing

bool ResistanceJointVisualProcess::updateControls() {
  // The caption depends on the process name alone and is skipped when there is no panel.
  if (vtapi::IProcessParamPtr panel = getAPIProcessParam()) panel->SetCaption(getProcessName());
  updateComponentsTab();
  updateTrajectoriesTab();
  updateSectionTab();
  updateAdditionalTab();
  updateLeaderLineTab();
  updatePropertyTab();
  // Must follow the tab updates: visibility is partly read from check boxes that
  // updateAdditionalTab has just set from the editor, and an earlier call would use their old
  // state.
  setVisibleControls(true);
  SetProcessHint();
  return true;
}

void ResistanceJointVisualProcess::updateComponentsTab() {
  std::vector<vtapi::IModelObjectPtr> parts;
  m_compObjEditor.getWeldedParts(parts);
  // No extra line is selected here, hence -1; the parts keep just the selection the user made in
  // the list.
  ResistanceFillList(getProcessTool().getPropertyControl(IDC_WELDED_PARTS_LIST), parts, m_processState == rps_WeldedParts, -1);
}

bool ResistanceJointVisualProcess::showPlaneField(int32_t id, const vtapi::IModelObjectPtr& plane, bool specified,
                                                  bool picking) {
  // Given and found are separate facts. Given with an object shows the name and returns true;
  // given without one shows an empty text with the box checked and returns false; not given leaves
  // both text and box empty.
  const bool found = specified && plane;
  const vtapi::IPropertyEditCheckBoxPtr field(getProcessTool().getPropertyControl(id));
  // The result does not depend on the field, so the caller learns about the plane even when the
  // control is absent.
  if (!field) return found;
  field->SetStrValue(found ? ResistanceEntryName(plane) : std::wstring());
  field->SetCheckBoxChecked(specified && !plane);
  field->SetPickingLook(picking);
  return found;
}

void ResistanceJointVisualProcess::updateTrajectoriesTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  std::vector<vtapi::IModelObjectPtr> references;
  m_compObjEditor.getWeldedObjs(references);
  // With no references left no entry can be selected, and resetting the index also hides the
  // direction buttons later on.
  if (references.empty()) m_selectedWeldObj = -1;
  const vtapi::IPropertyEditListPtr list(tool.getPropertyControl(IDC_WELD_OBJS_1_LIST));
  ResistanceFillList(list, references, m_processState == rps_RefObjs1, m_selectedWeldObj);
  if (const vtapi::IPropertyToolBarPtr bar = list ? list->GetToolBar() : nullptr) {
    // Both buttons follow the direction of the selected entry; a direction that is neither U nor V
    // leaves them both released.
    const ResistanceSeamDirectionType direction = m_compObjEditor.getSeamDirection(m_selectedWeldObj);
    bar->SetButtonChecked(IDB_RESISTANCE_U_BTN, direction == rsdt_ByU);
    bar->SetButtonChecked(IDB_RESISTANCE_V_BTN, direction == rsdt_ByV);
  }
  ResistancePressButton(tool.getPropertyControl(IDS_WELDING_METHOD_BTNS), kMethodButtons, m_compObjEditor.getMethodType());
  bool specified = false;
  const vtapi::IModelObjectPtr contact = m_compObjEditor.getContactPlane(specified);
  // The answer is stored as well as shown: OnButtonUpdate lets Enter through only while it is
  // true.
  m_contactPlane = showPlaneField(IDS_RESISTANCE_CONTACT_PLANE, contact, specified, m_processState == rps_ContactPlane);
}

void ResistanceJointVisualProcess::updateSectionTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  if (vtapi::IPropertyMultiButtonPtr way = tool.getPropertyControl(IDC_SECTION_WAY)) {
    // Both buttons are set on each refresh, so switching between spots and seam releases the other
    // one.
    way->SetButtonChecked(IDB_SECTION_SPOT_BTN, m_compObjEditor.getSectionWay() == rsw_Spot);
    way->SetButtonChecked(IDB_SECTION_SEAM_BTN, m_compObjEditor.getSectionWay() == rsw_Seam);
  }
  if (vtapi::IPropertyEditPtr diameter = tool.getPropertyControl(IDS_RESISTANCE_SPOT_DIAMETER_EDIT))
    diameter->SetValue(m_compObjEditor.getSpotDiameter());
  if (vtapi::IPropertyCheckBoxPtr transfer = tool.getPropertyControl(IDC_RESISTANCE_TRANSFER_TO_CONTACT_SURFACE))
    transfer->SetChecked(m_compObjEditor.isTransferToSurface());
}

void ResistanceJointVisualProcess::updateAdditionalTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  if (vtapi::IPropertyCheckBoxPtr single = tool.getPropertyControl(IDC_SHOW_SEAMS_CHECK))
    single->SetChecked(m_compObjEditor.getEditSingleSeam());
  if (vtapi::IPropertyListPtr seams = tool.getPropertyControl(IDC_SEAMS_LIST)) {
    // The list is rebuilt each time because picks add and remove spot objects.
    seams->ClearItems();
    const std::wstring seamName = tool.text(IDS_SEAM_NAME);
    // Names count from 1 while list positions count from 0: with three spot objects the lines are
    // numbered 1, 2 and 3, and active index 0 selects the first.
    for (size_t index = 1; index <= m_compObjEditor.getActiveObjs().size(); ++index)
      seams->AddStrItem(VeltraAppl::indexName(seamName, static_cast<int>(index), true));
    seams->SetCurrentIndex(m_compObjEditor.getActiveSpotIndex());
  }
  ResistancePressButton(tool.getPropertyControl(IDS_RESISTANCE_PLACEMENT_BTNS), kPlacementButtons,
                        m_compObjEditor.getPlacementType());
  if (vtapi::IPropertyEditPtr count = tool.getPropertyControl(IDS_RESISTANCE_POINT_COUNT_EDIT))
    count->SetValue(m_compObjEditor.getPointCount());
  if (vtapi::IPropertyEditPtr step = tool.getPropertyControl(IDS_RESISTANCE_STEP_LENGTH_EDIT))
    step->SetValue(m_compObjEditor.getStepLength());
  if (vtapi::IPropertyCheckBoxPtr automatic = tool.getPropertyControl(IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX))
    automatic->SetChecked(m_compObjEditor.getAutoDepth());
  // The depths are filled in even with automatic depth on; whether the fields can be seen is
  // decided in setVisibleControls.
  if (vtapi::IPropertyEditPtr begin = tool.getPropertyControl(IDC_EDIT_BEGIN_DEPTH))
    begin->SetValue(m_compObjEditor.getDepth(wpt_BeginDepth));
  if (vtapi::IPropertyEditPtr end = tool.getPropertyControl(IDC_EDIT_END_DEPTH))
    end->SetValue(m_compObjEditor.getDepth(wpt_EndDepth));
}

void ResistanceJointVisualProcess::updateLeaderLineTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  if (vtapi::IPropertyCheckBoxPtr create = tool.getPropertyControl(IDC_CREATE_OBJ2D_CHECK_BOX))
    create->SetChecked(m_compObjEditor.getCreateObj2D());
  bool specified = false;
  const vtapi::IModelObjectPtr plane = m_compObjEditor.getPlane(specified);
  // The return value is not kept, unlike that of the contact plane: a lost designation plane is
  // shown in its field but does not change m_contactPlane.
  showPlaneField(IDS_PLANE_OBJECT_EDIT, plane, specified, m_processState == rps_Plane);
  if (vtapi::IPropertyMultiButtonPtr types = tool.getPropertyControl(IDC_DESIGNATION_TYPE)) {
    const DesignationType type = m_compObjEditor.getDesignationType();
    types->SetButtonChecked(IDB_STANDARD_TYPE_BTN, type == dt_Standart);
    types->SetButtonChecked(IDB_NOT_STANDARD_TYPE_BTN, type == dt_No_Standart);
    types->SetButtonChecked(IDB_SAME_TYPE_BTN, type == dt_Same_Seams);
    types->SetButtonChecked(IDB_SIMPLIFIED_TYPE_BTN, type == dt_Simplified);
  }
  if (vtapi::IPropertyPreviewTextPtr preview = tool.getPropertyControl(IDC_WELD_SYMBOL_EDIT)) {
    // The preview is rebuilt from the stored designation parameters: they are read into the XML
    // editor, and the text without special symbols is put into the control. Refresh comes last so
    // that it shows the new text.
    Module2DParamsXmlEditor xml;
    xml.read(m_compObjEditor.getActiveCompObjParam().m_commonDesignation.Get3DParams());
    std::wstring text;
    xml.getTextWithoutSpecSimbols(text);
    if (vtapi::ITextPtr shown = preview->GetText()) shown->SetStr(text);
    preview->Refresh();
  }
  updatePropertyTab();
  setEnterEnable();
}

void ResistanceJointVisualProcess::updatePropertyTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const ResistanceCompObjModelParam& param = m_compObjEditor.getActiveCompObjParam();
  if (vtapi::IPropertyEditPtr name = tool.getPropertyControl(IDS_WELDING_NAME_EDIT)) name->SetStrValue(param.m_name);
  if (vtapi::IPropertyColorPtr color = tool.getPropertyControl(IDP_OPTION_COLOR)) color->SetColor(param.m_color);
}

// ---------------------------------------------------------------- visibility

void ResistanceJointVisualProcess::setVisibleControls(bool) {
  // The argument is not used: each call works out the visibility anew from the editor and the
  // check boxes, so it can be repeated after any change.
  hlp22::ProcessTool& tool = getProcessTool();
  const bool spots = m_compObjEditor.getSectionWay() == rsw_Spot;
  const bool seam = m_compObjEditor.getSectionWay() == rsw_Seam;
  const ResistancePlacementType placement = m_compObjEditor.getPlacementType();
  const ResistanceMethodType method = m_compObjEditor.getMethodType();
  const auto checked = [&](int32_t id) {
    const vtapi::IPropertyCheckBoxPtr box(tool.getPropertyControl(id));
    // A control that does not exist counts as not checked.
    return box && box->IsChecked();
  };

  tool.setControlVisible(IDS_RESISTANCE_PLACEMENT_BTNS, spots);
  if (tool.getPropertyControl(IDC_SHOW_SEAMS_CHECK)) {
    const bool singleSeam = checked(IDC_SHOW_SEAMS_CHECK);
    tool.setControlVisible(IDC_SEAMS_LIST, singleSeam);
    // The step belongs to placement by step, but is also shown while a single seam is edited. With
    // placement by point count and single seam on, the field is therefore visible.
    tool.setControlVisible(IDS_RESISTANCE_STEP_LENGTH_EDIT, spots && (placement == rpt_ByStep || singleSeam));
  }
  if (vtapi::IPropertyControlPtr step = tool.getPropertyControl(IDS_RESISTANCE_STEP_LENGTH_EDIT))
    step->SetEnabled(placement == rpt_ByStep);
  tool.setControlVisible(IDS_RESISTANCE_POINT_COUNT_EDIT, spots && placement == rpt_ByPoint);
  tool.setControlVisible(IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX, !seam);
  // A seam has no automatic depth, so its depth fields always show. Otherwise they show only with
  // the automatic box off: for spots with the box checked, both are hidden.
  const bool depths = !checked(IDC_RESISTANCE_AUTO_DEPTH_CHECK_BOX) || seam;
  tool.setControlVisible(IDC_EDIT_BEGIN_DEPTH, depths);
  tool.setControlVisible(IDC_EDIT_END_DEPTH, depths);

  const bool designation = m_compObjEditor.getCreateObj2D();
  // Plane, type and preview matter only when a designation is created, so they appear and
  // disappear together.
  for (int32_t id : {IDS_PLANE_OBJECT_EDIT, IDC_DESIGNATION_TYPE, IDC_WELD_SYMBOL_EDIT}) tool.setControlVisible(id, designation);

  const vtapi::IPropertyEditListPtr list(tool.getPropertyControl(IDC_WELD_OBJS_1_LIST));
  if (const vtapi::IPropertyToolBarPtr bar = list ? list->GetToolBar() : nullptr) {
    // A direction needs a selected reference and a surface to take it on; curves and points do not
    // offer the choice.
    const bool directions = m_selectedWeldObj != -1 && method == rmt_BySurfaces;
    bar->SetButtonVisible(IDB_RESISTANCE_U_BTN, directions);
    bar->SetButtonVisible(IDB_RESISTANCE_V_BTN, directions);
  }
  // A seam cannot be chosen for single points, so its button is disabled for that method but stays
  // visible.
  if (vtapi::IPropertyMultiButtonPtr way = tool.getPropertyControl(IDC_SECTION_WAY))
    way->SetButtonEnabled(IDB_SECTION_SEAM_BTN, method != rmt_ByPointes);
  // Placement, count, step and depths describe spots along a line and do not apply to spots at
  // points, so the whole tab goes.
  if (m_additionalTab) m_additionalTab->SetVisible(method != rmt_ByPointes);
}
