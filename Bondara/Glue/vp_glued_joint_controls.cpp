// The glued-joint process's panel: its five tabs, how updateControls fills them from the
// gluing editor, and which controls are shown.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "Glue/GluingHelpers.h"
#include "Glue/GluingIds.h"
#include "Glue/vp_glued_joint.h"
#include "WeldData/UnitExchange.h"
#include "molvane/WeldingUtils.h"
#include "vtapi/VtNumberText.h"

namespace {

// Pairs a button's command id with its icon code; OnControlCommand receives the same id when the
// button is pressed.
struct GluingGlyph {
  int32_t id;
  int32_t glyph;
};

// One entry for each build mode: faces, bodies, contours. The ids are also tested in
// updateControls and OnControlCommand, so a further mode needs a branch in both.
constexpr GluingGlyph kGluingModeGlyphs[] = {
    {IDS_GLUED_METHOD_1_BTN, 57834}, {IDS_GLUED_METHOD_2_BTN, 58775}, {IDS_GLUED_METHOD_3_BTN, 58023}};
constexpr int32_t kGluingCreateContourGlyph = 57778;
constexpr int32_t kGluingMaterialGlyph = 60202;
// Has to equal kGluingDelete in the handlers, which compare the incoming command with it.
constexpr int32_t kGluingListDelete = 2;
// The caption row plus the six value rows of fillPropertyGrid; a row added there raises this
// number too.
constexpr int32_t kGluingGridRows = 7;

// The area and the mass keep their decimals: a designer compares them row by row.
std::wstring gluingFixed(double value, int digits) { return vtapi::FixedDecimalWText(value, digits); }

}  // namespace

void GluedJointVisualProcess::createControls() {
  // When a work process exists, the panel is built by that process if it is a glued joint too. The
  // method returns in either case, so this object then adds no controls of its own.
  if (const ProcessBasePtr work = getWorkProcess()) {
    if (auto* process = dynamic_cast<GluedJointVisualProcess*>(work.get())) process->createControls();
    return;
  }
  hlp22::ProcessTool& tool = getProcessTool();
  // Each tab is created just before the call that fills it, so a tab and its filling call have to
  // move together.
  tool.initPropertyControl(tool.createTab(IDS_WELDING_TAB_NAME, true, false), IDS_WELDING_TAB_NAME, false);
  createComponentsTab();
  tool.initPropertyControl(tool.createTab(IDS_GLUED_AREA_TAB_NAME, true, true), IDS_GLUED_AREA_TAB_NAME, false);
  createJointAreaTab();
  tool.initPropertyControl(tool.createTab(IDS_GLUED_PARAMS_TAB_NAME, true, true), IDS_GLUED_PARAMS_TAB_NAME, false);
  createParams();
  // The helper comes from runProcess. Without it the tab is left out, which updateControls
  // tolerates because it tests each control it looks up.
  if (m_leaderLine) m_leaderLine->createLeaderLineControlsTab(pt_Glue, false);
  tool.initPropertyControl(tool.createTab(IDT_PROPERTY_TAB, true, false), IDT_PROPERTY_TAB, false);
  createPropertyTab();
}

void GluedJointVisualProcess::createComponentsTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  vtapi::IPropertyEditListPtr parts = tool.createEditList();
  // The first id is the one the handlers and updateControls use to find this list.
  if (!tool.initPropertyControl(parts, IDC_WELDED_PARTS_LIST, IDC_GLUED_PARTS_LIST, true)) return;
  parts->SetMultiSelection(true);
  // Line numbers are used as indices into the editor's parts, so sorting the list would make a
  // deletion hit another part.
  parts->SetSorted(false);
  parts->SetItemDeletion(true);
  tool.addButton(vtapi::IPropertyControlPtr(parts->GetToolBar()), kGluingListDelete, 0, L"", false, true);
}

void GluedJointVisualProcess::createJointAreaTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  vtapi::IPropertyMultiButtonPtr modes = tool.createMultiButton(vtapi::vtRadioButton, false);
  tool.initPropertyControl(modes, IDS_WELDING_METHOD_BTNS, true);
  for (const GluingGlyph& button : kGluingModeGlyphs) tool.addButton(modes, button.id, button.glyph, L"", false, true);
  // Sets up either side's list in the same way; only the first side gets the button that creates a
  // contour, and setVisibleControls shows it in contour mode alone.
  const auto sideList = [&](int32_t id, bool createContour) {
    vtapi::IPropertyEditListPtr list = tool.createEditList();
    if (!tool.initPropertyControl(list, id, true)) return;
    list->SetMultiSelection(true);
    // commandOnSide passes the line number to removeObj as the object's index, so the lines have
    // to stay in the editor's order.
    list->SetSorted(false);
    list->SetItemDeletion(true);
    const vtapi::IPropertyToolBarPtr bar = list->GetToolBar();
    if (tool.addButton(vtapi::IPropertyControlPtr(bar), kGluingListDelete, 0, L"", false, true))
      bar->SetButtonTooltip(kGluingListDelete, LoadString(IDS_DELETE_FROM_LIST));
    if (createContour &&
        tool.addButton(vtapi::IPropertyControlPtr(bar), IDB_CREATE_CONTOUR, kGluingCreateContourGlyph, font, false, true))
      bar->SetButtonTooltip(IDB_CREATE_CONTOUR, LoadString(IDS_CREATE_CONTOUR_TIPS));
  };
  sideList(IDC_WELD_SET_1_LIST, true);
  sideList(IDC_WELD_SET_2_LIST, false);
  tool.beginPropertyGroup(ID_GLUED_RESULT_GROUP, false);
  vtapi::IPropertyEditListPtr results = tool.createEditList(false);
  if (tool.initPropertyControl(results, IDC_GLUED_RESULT_LIST, true)) {
    // The check mark of a line is the inclusion of the contact area with the same index;
    // OnCheckItem hands the line number straight to the editor, hence no sorting here either.
    results->SetShowCheckMarks(true);
    results->SetSorted(false);
  }
  tool.endPropertyGroup();
}

void GluedJointVisualProcess::createParams() {
  hlp22::ProcessTool& tool = getProcessTool();
  vtapi::IPropertyEditCheckBoxPtr material = tool.createEdit(vtapi::vtControlEditCheckBox, true, 0);
  if (tool.initPropertyControl(material, IDC_MATERIAL_EDIT, true)) {
    // The text cannot be typed. The material changes through the added button or the delete
    // command, and updateControls writes the resulting name back.
    material->SetReadOnly(true);
    material->SetCheckBoxCaption(LoadString(IDS_UNDEFINED_MATERIAL));
    material->AddAdditionButton(IDB_MATERIAL_BTN, kGluingMaterialGlyph, LoadString(IDS_MATERIAL_BTNS_TIPS),
                                GetLibraryIconFont());
  }
  tool.beginPropertyGroup(ID_PROPERTIES_GROUP, true);
  vtapi::IPropertyGridPtr grid = tool.createPropertyGrid();
  if (tool.initPropertyControl(grid, IDC_PROPERTIES_GRID, true)) {
    grid->SetShowHeader(true);
    grid->SetEditable(true);
    grid->SetColumnCount(3);
    grid->SetColumnWidth(0, 150);
    grid->SetColumnWidth(1, 150);
    grid->SetColumnWidth(2, 50);
    grid->SetColumnVisible(2, false);
    // Only the caption row exists at first; fillPropertyGrid raises the count and writes the
    // values beneath it.
    grid->SetRowCount(1);
    grid->SetCellText(0, 0, LoadString(IDS_PROPERTIES_COLUMN1_NAME));
    grid->SetCellText(0, 1, LoadString(IDS_PROPERTIES_COLUMN2_NAME));
  }
  tool.endPropertyGroup();
}

void GluedJointVisualProcess::createPropertyTab() {
  hlp22::ProcessTool& tool = getProcessTool();
  tool.initPropertyControl(tool.createEdit(vtapi::vtControlEditStr), IDS_WELDING_NAME_EDIT, true);
  tool.initPropertyControl(tool.createColor(), IDP_OPTION_COLOR, true);
}

void GluedJointVisualProcess::fillObjectList(int32_t listId, const std::vector<vtapi::IModelObjectPtr>& objects,
                                             bool active) {
  const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(listId));
  if (!list) return;
  // Lines that stay keep their selection: the commands and the highlighting act on it.
  std::vector<bool> selected;
  for (int32_t line = 0; line < list->GetItemCount(); ++line) selected.push_back(list->IsItemSelected(line));
  list->ClearItems();
  list->SetPickingLook(active);
  for (size_t index = 0; index < objects.size(); ++index) {
    const int32_t line = list->AddItem(gluing::listedName(objects[index]));
    // A null object still gets a line, marked as missing, so that line numbers and object indices
    // keep matching.
    list->SetItemMissing(line, !objects[index]);
    if (index < selected.size() && selected[index]) list->SetItemSelected(line, true);
  }
}

void GluedJointVisualProcess::fillPropertyGrid() {
  const vtapi::IPropertyGridPtr grid(getProcessTool().getPropertyControl(IDC_PROPERTIES_GRID));
  if (!grid) return;
  std::wstring material;
  m_maker->getMaterialName(material);
  // The zeros give the cells a defined value when a getter has nothing to deliver; the returned
  // flags then make those cells read-only.
  double thickness = 0, fill = 0, density = 0;
  const bool hasThickness = m_maker->getThickness(thickness);
  const bool hasFill = m_maker->getKFilling(fill);
  const bool hasDensity = m_maker->getDensity(density);
  struct Row {
    int32_t id;
    std::wstring value;
    bool editable;
  };
  // Thickness and density are shown in display units and changeGridValue converts them back, so
  // both places have to name the same unit for a row. The filling factor is shown unconverted.
  // Name, area and mass are never editable, as they follow from the material and the joint.
  const Row rows[] = {
      {IDC_NAME_PROP_GRID, material, false},
      {IDC_AREA_PROP_GRID, gluingFixed(m_maker->calcArea(), 2), false},
      {IDC_THICKNESS_PROP_GRID, doubleToString(w3d::UnitExchange::toDisplay(thickness, w3d::UnitType::mm)), hasThickness},
      {IDC_KFILLING_PROP_GRID, doubleToString(fill), hasFill},
      {IDC_DENSITY_PROP_GRID, doubleToString(w3d::UnitExchange::toDisplay(density, w3d::UnitType::g_per_mm3)), hasDensity},
      {IDC_MASS_PROP_GRID, gluingFixed(m_maker->calcMass(), 6), false},
  };
  grid->SetRowCount(kGluingGridRows);
  // Row 0 holds the captions, so the material name lands in row 1 and the mass in row 6, the last
  // of the seven.
  int32_t row = 1;
  for (const Row& entry : rows) {
    grid->SetCellText(row, 0, LoadString(entry.id));
    grid->SetCellText(row, 1, entry.value);
    // The label stays read-only because changeGridValue recognises the edited property by this
    // text.
    grid->SetCellReadOnly(row, 0, true);
    grid->SetCellReadOnly(row, 1, !entry.editable);
    ++row;
  }
  grid->Refresh();
}

bool GluedJointVisualProcess::updateControls() {
  // Without an editor there is nothing to show. Otherwise the controls are filled from m_maker, so
  // a handler has to store a typed value there before calling this, or the old value reappears.
  if (!m_maker) return false;
  hlp22::ProcessTool& tool = getProcessTool();
  if (vtapi::IProcessParamPtr panel = getAPIProcessParam()) panel->SetCaption(getProcessName());
  setVisibleControls(true);
  std::vector<vtapi::IModelObjectPtr> parts, side0, side1;
  m_maker->getGluedParts(parts);
  fillObjectList(IDC_WELDED_PARTS_LIST, parts, m_processState == gps_GluedParts);
  const GluingBuildType mode = m_maker->getGluedMode();
  if (vtapi::IPropertyMultiButtonPtr modes = tool.getPropertyControl(IDS_WELDING_METHOD_BTNS)) {
    // The three states are set separately from one mode, so at most one button is checked;
    // gbt_Unknown leaves them all unchecked.
    modes->SetButtonChecked(IDS_GLUED_METHOD_1_BTN, mode == gbt_ByFaces);
    modes->SetButtonChecked(IDS_GLUED_METHOD_2_BTN, mode == gbt_ByBodies);
    modes->SetButtonChecked(IDS_GLUED_METHOD_3_BTN, mode == gbt_ByContours);
  }
  if (vtapi::IPropertyControlPtr list = tool.getPropertyControl(IDC_WELD_SET_1_LIST)) {
    // One list serves all three modes and only changes its name; its id, and thus its handlers,
    // stay the same.
    if (mode == gbt_ByFaces) list->SetName(LoadString(IDC_GLUED_FACES_LIST));
    if (mode == gbt_ByBodies) list->SetName(LoadString(IDC_WELD_SET_1_LIST));
    if (mode == gbt_ByContours) list->SetName(LoadString(IDC_GLUED_CONTOUR_LIST));
  }
  m_maker->getGluObjs(0, side0);
  m_maker->getGluObjs(1, side1);
  fillObjectList(IDC_WELD_SET_1_LIST, side0, m_processState == gps_RefObjs1);
  fillObjectList(IDC_WELD_SET_2_LIST, side1, m_processState == gps_RefObjs2);
  if (const vtapi::IPropertyEditListPtr results(tool.getPropertyControl(IDC_GLUED_RESULT_LIST)); results) {
    results->ClearItems();
    vtapi::IModelObjectPtr face1, face2;
    // The loop has no count to go by: it ends at the first index for which the editor has no pair
    // of faces. Lines are added in the same order, so line and area index agree.
    for (size_t index = 0; m_maker->getContactFaces(index, face1, face2); ++index) {
      std::wstring text = gluing::listedName(face1);
      // Two faces listed as A and B give the line "A-B"; an area with one face shows that name
      // alone.
      if (face2) text += L"-" + gluing::listedName(face2);
      const int32_t line = results->AddItem(text);
      results->SetItemChecked(line, m_maker->isAreaIncluded(index));
      // Cleared so that a second face from this pass cannot show up in the text of the next area.
      face1 = face2 = nullptr;
    }
  }
  if (const vtapi::IPropertyEditCheckBoxPtr material(tool.getPropertyControl(IDC_MATERIAL_EDIT)); material) {
    std::wstring name;
    m_maker->getMaterialName(name);
    material->SetStrValue(name);
    material->SetCheckBoxChecked(false);
  }
  fillPropertyGrid();
  if (const vtapi::IPropertyCheckBoxPtr create2D(tool.getPropertyControl(IDC_CREATE_OBJ2D_CHECK_BOX)); create2D)
    create2D->SetChecked(m_maker->getCreateObj2D());
  if (const vtapi::IPropertyEditCheckBoxPtr leader(tool.getPropertyControl(IDS_LEADER_OBJECT_EDIT)); leader) {
    std::wstring name;
    if (const vtapi::IModelObjectPtr object = m_maker->getRefLeader()) VeltraAppl::GetObjectName(object, false, name);
    leader->SetStrValue(name);
    leader->SetCheckBoxChecked(false);
    // The field is marked as current while picks go to the leader object; the plane field below
    // follows its own state in the same way.
    leader->SetCheckState(m_processState == gps_RefLeader ? vtapi::vtCheckCurrent : vtapi::vtCheckUndefined);
  }
  if (const vtapi::IPropertyEditCheckBoxPtr planeEdit(tool.getPropertyControl(IDS_PLANE_OBJECT_EDIT)); planeEdit) {
    bool specified = false;
    const vtapi::IModelObjectPtr plane = m_maker->getPlane(specified);
    std::wstring name;
    if (plane) VeltraAppl::GetObjectName(plane, specified, name);
    planeEdit->SetStrValue(name);
    // Checked only when a plane is specified but no object stands behind it. With an object the
    // name is shown and the box is clear; with nothing specified the box is clear too.
    planeEdit->SetCheckBoxChecked(specified && !plane);
    planeEdit->SetCheckState(m_processState == gps_Plane ? vtapi::vtCheckCurrent : vtapi::vtCheckUndefined);
  }
  if (const vtapi::IPropertyEditPtr text(tool.getPropertyControl(IDC_WELD_SYMBOL_EDIT)); text)
    text->SetStrValue(m_maker->getTextLeader());
  // A negative number from the editor leaves the field untouched; zero is a value and is shown.
  if (const vtapi::IPropertyEditPtr number(tool.getPropertyControl(IDC_GLUED_NUMBER_EDIT)); number)
    if (const int value = m_maker->getNumLeader(); value >= 0) number->SetValue(value);
  if (const vtapi::IPropertyCheckBoxPtr around(tool.getPropertyControl(IDC_GLUED_LEADER_BY_CONTOUR)); around)
    around->SetChecked(m_maker->getArround());
  updatePropertyTab();
  // Comes at the end of the refresh, so after updateControls the Enter flag matches the editor and
  // a hint chosen next is based on it.
  setEnterEnable();
  return true;
}

void GluedJointVisualProcess::updatePropertyTab() {
  if (!m_maker) return;
  hlp22::ProcessTool& tool = getProcessTool();
  // Name and colour are read from the editor's object parameters, where OnChangeControlValue also
  // stores them.
  if (const vtapi::IPropertyEditPtr name(tool.getPropertyControl(IDS_WELDING_NAME_EDIT)); name)
    name->SetStrValue(m_maker->m_objParam.m_name);
  if (const vtapi::IPropertyColorPtr color(tool.getPropertyControl(IDP_OPTION_COLOR)); color)
    color->SetColor(m_maker->m_objParam.m_color);
}

// The argument is ignored: what is shown follows from the build mode and from the switch that
// creates the 2D object.
void GluedJointVisualProcess::setVisibleControls(bool) {
  if (!m_maker) return;
  hlp22::ProcessTool& tool = getProcessTool();
  const GluingBuildType mode = m_maker->getGluedMode();
  if (const vtapi::IPropertyEditListPtr side0(tool.getPropertyControl(IDC_WELD_SET_1_LIST)); side0)
    if (const vtapi::IPropertyToolBarPtr bar = side0->GetToolBar()) bar->SetButtonVisible(IDB_CREATE_CONTOUR, mode == gbt_ByContours);
  // The second side matters only by bodies, the one mode in which getHintId asks for objects on
  // both sides.
  tool.setControlVisible(IDC_WELD_SET_2_LIST, mode == gbt_ByBodies);
  const bool leader = m_maker->getCreateObj2D();
  // These controls describe the leader, so they are shown and hidden together with the 2D object
  // switch.
  for (const int32_t id : {IDS_LEADER_OBJECT_EDIT, IDS_PLANE_OBJECT_EDIT, IDC_WELD_SYMBOL_EDIT, IDC_GLUED_NUMBER_EDIT,
                           IDC_GLUED_LEADER_BY_CONTOUR})
    tool.setControlVisible(id, leader);
}
