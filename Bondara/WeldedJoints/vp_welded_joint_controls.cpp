// The welded-joint process's panel: the seam-type buttons of the special toolbar and the six
// tabs (welded parts, trajectories, section, additional, leader line, properties) with their
// controls in panel order.
#include <limits>

#include "Frame/LibraryHelpers.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "kernel/MathConstants.h"
#include "res/ResourceIds.h"

namespace {

// Builds the panel of the welded-joint process and adds the seam-type buttons to its special
// toolbar. createControls is the way in: it leaves the work to a running work process if there is
// one, and otherwise runs the tab methods in panel order and finishes with updateControls. The
// order of the create calls is the order on the panel, so moving a call moves its control. The ids
// given here are the ones by which the command handlers recognise a control or find it again, so
// both sides must use the same id.
struct WeldedJointGlyph {
  int32_t id;
  // Goes together with the font from GetLibraryIconFont; the number means nothing without it.
  int32_t glyph;
  int32_t tips = 0;  // the tips string of a button inside a control (0: the id's own text)
};

// Here the id also serves as the text id of the button, so tips keeps its 0.
constexpr WeldedJointGlyph kWeldedJointSeamTypeGlyphs[] = {{IDB_CREATE_TEE_WELD, 57370},
                                                           {IDB_CREATE_ANGLE_WELD, 57371},
                                                           {IDB_CREATE_BUTT_WELD, 57372},
                                                           {IDB_CREATE_OVERLAPPING_WELD, 57373}};
constexpr WeldedJointGlyph kWeldedJointPathModeGlyphs[] = {{IDS_WELDING_METHOD_1_BTN, 57380},
                                                           {IDS_WELDING_METHOD_2_BTN, 57381},
                                                           {IDS_WELDING_METHOD_3_BTN, 57382},
                                                           {IDS_WELDING_METHOD_4_BTN, 57383}};
// These buttons name their tips explicitly, because createSectionTab passes tips straight to
// tool.text.
constexpr WeldedJointGlyph kWeldedJointSectionWayGlyphs[] = {
    {IDB_CONVENTIONAL_SECTION_BTN, 57365, IDB_CONVENTIONAL_SECTION_BTN_TIPS},
    {IDB_REALISTIC_SECTION_BTN, 57366, IDB_REALISTIC_SECTION_BTN_TIPS}};
// Stands for "no practical limit" where an edit must still be given a range.
constexpr double kWeldedJointLargest = std::numeric_limits<double>::max();

}  // namespace

void WeldedJointVisualProcess::createControls() {
  // A work process builds its own panel.
  if (const ProcessBasePtr work = getWorkProcess()) {
    // The cast finds out whether the work process builds controls at all. One that does not gets
    // none, and the return below still keeps this process's tabs off the panel.
    if (auto* controls = dynamic_cast<hlp22::IControlsManager*>(work.get())) controls->createControls();
    return;
  }
  createSpecToolbarButtons();
  createComponentsTab();
  createTrajectoriesTab();
  createSectionTab();
  createAdditionalTab();
  // The leader line brings its own tab, placed between the additional and property tabs, and the
  // tab is left out when there is no leader line.
  if (m_leaderLine) m_leaderLine->createLeaderLineControlsTab(pt_Welding, false);
  createPropertyTab();
  // Comes last, once the controls of all the tabs exist.
  updateControls();
}

void WeldedJointVisualProcess::createSpecToolbarButtons() {
  // With m_edit set, the toolbar gets no seam-type buttons.
  if (m_edit) return;
  const vtapi::IProcessParamPtr panel = getAPIProcessParam();
  if (!panel) return;
  const std::wstring font = GetLibraryIconFont();
  // Each id in the table must also be known to welded_joint::EntryOfButton, through which
  // OnButtonClick and OnButtonUpdate recognise the button.
  for (const WeldedJointGlyph& button : kWeldedJointSeamTypeGlyphs)
    panel->AddSpecToolBarButton(button.id, button.glyph, getProcessTool().text(button.id), font);
}

// Builds a multi-selection list with a toolbar; pathTools adds the contour, equidistant, extension
// and move buttons before Delete. The text id is separate because the welded-parts list takes its
// text from elsewhere, while the trajectory lists pass one id for both. The result is null if the
// list could not be created, and a list without a toolbar is returned without buttons.
vtapi::IPropertyEditListPtr WeldedJointVisualProcess::createObjectList(int32_t id, int32_t textId, bool pathTools) {
  hlp22::ProcessTool& tool = getProcessTool();
  vtapi::IPropertyEditListPtr list = tool.createEditList();
  tool.initPropertyControl(list, id, textId, true);
  if (!list) return list;
  list->SetMultiSelection(true);
  list->SetSorted(false);  // line i is the i-th object
  list->SetItemDeletion(true);
  const vtapi::IPropertyToolBarPtr bar = list->GetToolBar();
  // The same toolbar seen as a control: tool.addButton wants this interface, while tooltips and
  // the checkable flag are set through bar.
  const vtapi::IPropertyControlPtr buttons(bar);
  if (!bar) return list;
  const std::wstring font = GetLibraryIconFont();
  const auto addButton = [&](int32_t button, int32_t glyph, const std::wstring& buttonFont, bool enabled, int32_t tips) {
    tool.addButton(buttons, button, glyph, buttonFont, false, enabled);
    bar->SetButtonTooltip(button, tool.text(tips));
  };
  if (pathTools) {
    addButton(IDB_CREATE_CONTOUR, 57778, font, true, IDS_CREATE_CONTOUR_TIPS);
    addButton(IDB_CREATE_EQUIDISTANT, 57777, font, true, IDS_CREATE_EQUIDISTANT_TIPS);
    addButton(IDB_EXTENSION_CHECK_BTN, 57838, font, true, IDS_EXTENSION_CHECK_TIPS);
    // Makes the button able to stay pressed, so that it can show a state as well as start
    // extensionCommand.
    bar->SetButtonCheckable(IDB_EXTENSION_CHECK_BTN, true);
    // The move buttons start disabled, unlike Delete: a list just created has no line to move.
    // Nothing in this method enables them later.
    addButton(welded_joint::kMoveUpButton, 0, L"", false, IDS_CURVE_MOVE_UP_TIPS);
    addButton(welded_joint::kMoveDownButton, 0, L"", false, IDS_CURVE_MOVE_DOWN_TIPS);
  }
  addButton(welded_joint::kDeleteButton, 0, L"", true, IDS_DELETE_FROM_LIST);
  return list;
}

void WeldedJointVisualProcess::createComponentsTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  tool.createTab(IDS_WELDING_TAB_NAME, true, false);
  // Without the path tools the list keeps only Delete, which matches commandWeldedParts: it
  // handles a click and Delete and nothing else.
  createObjectList(IDC_WELDED_PARTS_LIST, welded_joint::kWeldedPartsText, false);
}

void WeldedJointVisualProcess::createTrajectoriesTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  tool.createTab(IDT_TRAJECTORIES_TAB_NAME, true, true);
  // Radio buttons, since a joint has one path mode at a time; commandPathMode maps the pressed id
  // to the mode.
  vtapi::IPropertyMultiButtonPtr modes = tool.createMultiButton(vtapi::vtRadioButton, true);
  tool.initPropertyControl(modes, IDS_WELDING_METHOD_BTNS, true);
  for (const WeldedJointGlyph& button : kWeldedJointPathModeGlyphs)
    tool.addButton(modes, button.id, button.glyph, font, false, true);
  // The lists for all the path modes are created up front. The first is served by
  // commandObjectsList, the other two by commandSetList as sets 0 and 1.
  for (int32_t id : {IDC_WELD_OBJS_1_LIST, IDC_WELD_SET_1_LIST, IDC_WELD_SET_2_LIST}) createObjectList(id, id, true);

  vtapi::IPropertyEditCheckBoxPtr edge(tool.createEdit(vtapi::vtControlEditCheckBox, true, 0));
  tool.initPropertyControl(edge, IDC_ACTIVE_SURFACE_EDGE_EDIT, true);
  if (edge) edge->SetCheckBoxCaption(tool.text(IDS_EXTENSION_ALL_EDGES));
  vtapi::IPropertyEditPtr extension = tool.createEdit(vtapi::vtControlEditLength, false, 0);
  tool.initPropertyControl(extension, IDC_SURFACE_EXTENSION, true);
  // The lower limit of 0 keeps a surface from being extended by a negative length.
  if (extension) extension->SetMinMaxValue(0, Math::maxLength);
  tool.setPredefineNumber(extension);
  // The box starts from m_isSimilarObjects, the flag that extensionCommand and the edge command
  // pass to initSimilarSurfaces.
  vtapi::IPropertyCheckBoxPtr similar = tool.createCheckBox(m_isSimilarObjects, false);
  tool.initPropertyControl(similar, IDC_SIMILAR_CHECK, true);

  tool.beginPropertyGroup(ID_RESULTS_GROUP, false);
  vtapi::IPropertyEditListPtr results = tool.createEditList(false);
  tool.initPropertyControl(results, IDC_PATHS_RESULT_LIST, true);
  if (results) results->SetShowCheckMarks(true);
  tool.endPropertyGroup();

  tool.beginPropertyGroup(ID_BYPASSING_CORNERS_GROUP, false);
  // The stored radius doubles as the on/off flag: a value no greater than Math::accuracy counts as
  // off, so a stored 0 leaves the box unchecked.
  const bool bypassing = m_dataMng.getActiveCompObjParam().getBypassingCorners() > Math::accuracy;
  vtapi::IPropertyCheckBoxPtr bypass = tool.createCheckBox(bypassing, true);
  tool.initPropertyControl(bypass, IDC_BYPASSING_CORNERS_CHECK, true);
  vtapi::IPropertyEditPtr radius = tool.createEdit(vtapi::vtControlEditLength, false, 0);
  tool.initPropertyControl(radius, IDC_BYPASSING_CORNERS_EDIT, true);
  // Zero cannot be entered here if Math::minRadius is above it; the check box is what turns the
  // bypass on or off.
  if (radius) radius->SetMinMaxValue(Math::minRadius, Math::maxRadius);
  tool.setPredefineNumber(radius);
  tool.endPropertyGroup();
}

void WeldedJointVisualProcess::createSectionTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  tool.createTab(IDT_SECTION_TAB_NAME, true, true);
  vtapi::IPropertyMultiButtonPtr way = tool.createMultiButton(vtapi::vtRadioButton, true);
  tool.initPropertyControl(way, IDC_SECTION_WAY, true);
  for (const WeldedJointGlyph& button : kWeldedJointSectionWayGlyphs) {
    tool.addButton(way, button.id, button.glyph, font, false, true);
    if (way) way->SetButtonTooltip(button.id, tool.text(button.tips));
  }
  vtapi::IPropertyEditPtr radius = tool.createEdit(vtapi::vtControlEditReal, false, 0);
  tool.initPropertyControl(radius, IDC_WELD_RADIUS_EDIT, true);
  if (radius) radius->SetMinMaxValue(Math::minRadius, Math::maxRadius);
  tool.setPredefineNumber(radius);
  vtapi::IPropertyListPtr sections = tool.createStringList();
  tool.initPropertyControl(sections, IDC_REALISTIC_SECTION_TYPES_LIST, true);
  if (sections) {
    // The list itself is read-only; another section is chosen through the button added next, whose
    // command goes to commandSectionChoice.
    sections->SetReadOnly(true);
    sections->AddAdditionButton(IDB_CHOICE_REALISTIC_SECTION_BTN, 59145, tool.text(IDS_CHOICE_REALISTIC_SECTION_BTN_TIPS),
                                font);
  }
  vtapi::IPropertyGridPtr variables = tool.createPropertyGrid();
  tool.initPropertyControl(variables, IDC_SECTION_VARIABLES_GRID, true);
  if (variables) {
    variables->SetColumnCount(3);
    int32_t column = 0;
    // Row 0 holds the headings. column advances only in the last call of each turn, so a width and
    // its heading go to the same column: 0 and 1 get 50 and 2 gets 300. Incrementing it earlier
    // would put the heading one column too far.
    for (const auto& [width, header] : {std::pair{50, IDS_SECTION_VARIABLES_COLUMN1_NAME},
                                        std::pair{50, IDS_SECTION_VARIABLES_COLUMN2_NAME},
                                        std::pair{300, IDS_SECTION_VARIABLES_COLUMN3_NAME}}) {
      variables->SetColumnWidth(column, width);
      variables->SetRowCount(1);
      variables->SetCellText(0, column++, tool.text(header));
    }
  }
}

void WeldedJointVisualProcess::createAdditionalTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  tool.createTab(IDT_ADDITIONAL_TAB_NAME, true, false);
  vtapi::IPropertyListPtr intermittent = tool.createStringList();
  tool.initPropertyControl(intermittent, IDC_INTERMITTENT_TYPE_LIST, true);
  if (intermittent) {
    intermittent->SetReadOnly(true);
    // This button's id is the only one OnControlCommand accepts from the list; it switches the
    // weld direction.
    intermittent->AddAdditionCheckButton(IDB_CHANGE_DIRECTION_BTN, 63245, 63245, tool.text(IDS_CHANGE_DIRECTION_BTN_TIPS),
                                         font);
  }
  // Returns the edit so that a caller can adjust it further, as the calculated step does. The
  // pointer may be null, hence the check there.
  const auto realEdit = [&](int32_t id, double minValue, double maxValue) {
    vtapi::IPropertyEditPtr edit = tool.createEdit(vtapi::vtControlEditReal, false, 0);
    tool.initPropertyControl(edit, id, true);
    if (edit) edit->SetMinMaxValue(minValue, maxValue);
    tool.setPredefineNumber(edit);
    return edit;
  };
  realEdit(IDC_INTERMITTENT_LENGTH_EDIT, 0, Math::maxLength);
  realEdit(IDC_INTERMITTENT_STEP_EDIT, 0, Math::maxLength);
  tool.initPropertyControl(tool.createCheckBox(false, false), IDC_INTERMITTENT_EVENLY_CHECK, true);
  // Read-only because the step shown here is a result, not an input.
  if (vtapi::IPropertyEditPtr step = realEdit(IDC_CALCULATED_STEP_EDIT, 0, Math::maxLength)) step->SetReadOnly(true);
  tool.initPropertyControl(tool.createCheckBox(false, true), IDC_SHOW_SEAMS_CHECK, true);
  tool.initPropertyControl(tool.createStringList(), IDC_SEAMS_LIST, true);

  tool.beginPropertyGroup(ID_INDENTS_GROUP, false);
  const auto depthEdit = [&](int32_t id) {
    vtapi::IPropertyEditPtr edit = tool.createEdit(vtapi::vtControlEditLength, false, 0);
    tool.initPropertyControl(edit, id, true);
    // Depths may be negative, so the range runs both ways. The lower end is the negated maximum:
    // numeric_limits<double>::min() is the smallest positive normal value and would shut out zero
    // and everything below it.
    if (edit) edit->SetMinMaxValue(-kWeldedJointLargest, kWeldedJointLargest);
    tool.setPredefineNumber(edit);
    return edit;
  };
  // Both depth edits are kept as controls because they are put into a common row further down.
  const vtapi::IPropertyControlPtr begin(depthEdit(IDC_EDIT_BEGIN_DEPTH));
  const vtapi::IPropertyControlPtr end(depthEdit(IDC_EDIT_END_DEPTH));
  vtapi::IPropertyMultiButtonPtr swap = tool.createMultiButton(vtapi::vtPushButton, true);
  // The control carries the same id as its single button, because OnControlCommand finds
  // swapDepths by the control's id and not by the button's.
  if (swap) swap->SetId(IDB_SWITCH_VALUES_BTN);
  // The result tells whether the button was added, so the tooltip is set only on a button that
  // exists.
  if (tool.addButton(swap, IDB_SWITCH_VALUES_BTN, 63010, font, false, true))
    swap->SetButtonTooltip(IDB_SWITCH_VALUES_BTN, tool.text(IDS_SWITCH_VALUES_TIPS));
  // Puts the three controls in one row with the swap button between the two depths it exchanges.
  if (vtapi::IPropertyAggregateTriplePtr row = tool.createControl(vtapi::vtControlAggregateTriple))
    row->SetControls(begin, vtapi::IPropertyControlPtr(swap), end);
  tool.endPropertyGroup();
  // Called after the indents group is closed, so the disposer's controls are created outside that
  // group but still within this tab.
  m_disposer.createControls();
}

void WeldedJointVisualProcess::createPropertyTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  tool.createTab(IDT_PROPERTY_TAB, true, false);
  tool.initPropertyControl(tool.createEdit(vtapi::vtControlEditStr, false, 0), IDS_WELDING_NAME_EDIT, true);

  tool.beginPropertyGroup(ID_MATERIAL_GROUP, true);
  vtapi::IPropertyEditCheckBoxPtr material(tool.createEdit(vtapi::vtControlEditCheckBox, true, 0));
  tool.initPropertyControl(material, IDC_MATERIAL_EDIT, true);
  if (material) {
    material->SetCheckBoxCaption(tool.text(IDS_UNDEFINED_MATERIAL));
    material->AddAdditionButton(IDB_MATERIAL_BTN, 60202, tool.text(IDS_MATERIAL_BTNS_TIPS), font);
  }
  tool.endPropertyGroup();

  tool.beginPropertyGroup(ID_APPERANCE_GROUP, true);
  tool.initPropertyControl(tool.createColor(), IDP_OPTION_COLOR, true);
  vtapi::IPropertyLineStyleListPtr styles = tool.createStyleList(vtapi::vtControlLineStyle);
  tool.initPropertyControl(styles, IDC_SEAM_CURVE_STYLE_LIST, true);
  // Limits the choice to the style numbers known to m_dataMng. With no styles there the list is
  // left as created, rather than being offered an empty set.
  if (vtapi::IPropertyLineStyleListPtr choice = styles; choice && !m_dataMng.getCurveStyles().empty()) {
    std::vector<int32_t> offered;
    for (const auto& [number, style] : m_dataMng.getCurveStyles()) offered.push_back(static_cast<int32_t>(number));
    choice->SetOfferedStyles(offered);
  }
  tool.endPropertyGroup();

  tool.beginPropertyGroup(ID_MCH_GROUP, true);
  vtapi::IPropertyListPtr method = tool.createStringList();
  // The switcher's hint and tips stand before its id; the strings after it are its second item's.
  tool.initPropertyControl(method, IDB_MASS_METHOD_SWITCHER, false);
  if (vtapi::IPropertyControlTipsPtr shown = method) {
    shown->SetHint(tool.text(IDS_MASS_METHOD_SWITCHER_HINT));
    shown->SetTips(tool.text(IDS_MASS_METHOD_SWITCHER_TIPS));
  }
  if (method) {
    // The method is picked from the two items below and not typed in.
    method->SetReadOnly(true);
    method->AddStrItem(tool.text(IDB_MASS_METHOD_SWITCHER_STATE1));
    method->AddStrItem(tool.text(IDB_MASS_METHOD_SWITCHER_STATE2));
    method->AddAdditionButton(IDB_CALC_MASS_BTN, 58731, tool.text(IDS_CALC_MASS_TIPS), font);
  }
  // The mass rate has no hint or tips of its own: the strings after its id are another control's.
  const auto realEdit = [&](int32_t id, double maxValue, bool tips = true) {
    vtapi::IPropertyEditPtr edit = tool.createEdit(vtapi::vtControlEditReal, false, 0);
    tool.initPropertyControl(edit, id, tips);
    if (edit) edit->SetMinMaxValue(0, maxValue);
    return edit;
  };
  // The check button added here holds the state that commandDensity reads and flips: checked means
  // the density comes from the material and the edit is locked.
  if (vtapi::IPropertyEditPtr density = realEdit(IDC_DENSITY_EDIT, 25))
    density->AddAdditionCheckButton(IDB_DENSITY_BTN, 60341, 60341, tool.text(IDS_DENSITY_BTNS_TIPS), font);
  // The area has no practical upper limit. A command from this control runs SetWeldParams and then
  // refills the designation.
  if (vtapi::IPropertyEditPtr area = realEdit(IDC_CROSS_SECTIONAL_AREA_EDIT, kWeldedJointLargest))
    area->AddAdditionButton(IDB_CROSS_SECTIONAL_AREA_BTN, 63177, tool.text(IDS_CROSS_SECTIONAL_AREA_BTNS_TIPS), font);
  realEdit(IDC_MASS_PER_METER_OF_SEAM_EDIT, 100);
  // The rate is limited to the range 0 to 1, and the last argument leaves out the hint and tips.
  realEdit(IDC_MASS_RATE_EDIT, 1, false);
  tool.endPropertyGroup();

  tool.beginPropertyGroup(ID_PROPERTIES_GROUP, true);
  vtapi::IPropertyGridPtr properties = tool.createPropertyGrid();
  tool.initPropertyControl(properties, IDC_PROPERTIES_GRID, true);
  if (properties) {
    properties->SetColumnCount(2);
    // The single row is for the headings; no property rows are added here.
    properties->SetRowCount(1);
    properties->SetColumnWidth(0, 150);
    properties->SetColumnWidth(1, 150);
    properties->SetCellText(0, 0, tool.text(IDS_PROPERTIES_COLUMN1_NAME));
    properties->SetCellText(0, 1, tool.text(IDS_PROPERTIES_COLUMN2_NAME));
  }
  tool.endPropertyGroup();
}
