// The welded-joint process's panel: the seam-type buttons of the special toolbar, one tab with
// the controls its commands address, the leader-line tab; and how the controls show the data.
#include "Frame/LibraryHelpers.h"
#include "WeldedJoints/WeldedJointHelpers.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MathConstants.h"
#include "res/ResourceIds.h"

namespace {

struct Glyph {
  int32_t id;
  int32_t glyph;
};

constexpr Glyph kSeamTypeGlyphs[] = {{IDB_CREATE_TEE_WELD, 57370},
                                     {IDB_CREATE_ANGLE_WELD, 57371},
                                     {IDB_CREATE_BUTT_WELD, 57372},
                                     {IDB_CREATE_OVERLAPPING_WELD, 57373}};
constexpr Glyph kPathModeGlyphs[] = {{IDS_WELDING_METHOD_1_BTN, 57380},
                                     {IDS_WELDING_METHOD_2_BTN, 57381},
                                     {IDS_WELDING_METHOD_3_BTN, 57382},
                                     {IDS_WELDING_METHOD_4_BTN, 57383}};
constexpr Glyph kSectionWayGlyphs[] = {{IDB_CONVENTIONAL_SECTION_BTN, 57365}, {IDB_REALISTIC_SECTION_BTN, 57366}};
constexpr Glyph kObjectListTools[] = {{IDB_CREATE_CONTOUR, 57778},
                                      {IDB_CREATE_EQUIDISTANT, 57777},
                                      {IDB_EXTENSION_CHECK_BTN, 57838}};

// The kind of an object without a name of its own.
int LabelOf(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed(object);
  const vtapi::VeltraAPIObjectTypeEnum type = typed ? typed->GetObjectType() : vtapi::vtObjectUnknown;
  if (type == vtapi::vt3d_face) return IDS_FACE_LABEL;
  if (type == vtapi::vt3d_vertex) return IDS_VERTEX_LABEL;
  return IDS_CURVE_LABEL;
}

// The object's name with the components it lies in; an unnamed one is called by its kind.
std::wstring NameOf(const vtapi::IModelObjectPtr& object) {
  std::wstring name;
  if (!object) return name;
  VeltraAppl::GetObjectName(object, true, name);
  if (object->GetName().empty()) name += (name.empty() ? L"" : L" ") + LoadString(LabelOf(object));
  return name;
}

}  // namespace

void WeldedJointVisualProcess::createControls() {
  hlp22::ProcessTool& tool = getProcessTool();
  const std::wstring font = GetLibraryIconFont();
  if (!m_edit)
    if (vtapi::IProcessParamPtr panel = getAPIProcessParam())
      for (const Glyph& button : kSeamTypeGlyphs)
        panel->AddSpecToolBarButton(button.id, button.glyph, tool.text(button.id), font);

  tool.initPropertyControl(tool.createTab(IDT_TRAJECTORIES_TAB_NAME, true, true), IDT_TRAJECTORIES_TAB_NAME, false);
  vtapi::IPropertyMultiButtonPtr modes = tool.createMultiButton(vtapi::vtRadioButton, true);
  tool.initPropertyControl(modes, IDS_WELDING_METHOD_BTNS, true);
  for (const Glyph& button : kPathModeGlyphs) tool.addButton(modes, button.id, button.glyph, font, false, true);

  const auto objectList = [&](int32_t id, bool tools) {
    vtapi::IPropertyEditListPtr list = tool.createEditList();
    tool.initPropertyControl(list, id, true);
    if (!list) return;
    list->SetMultiSelection(true);
    // Line i is the i-th object: the host keeps the order.
    list->SetSorted(false);
    list->SetItemDeletion(true);
    const vtapi::IPropertyControlPtr bar(list->GetToolBar());
    if (tools)
      for (const Glyph& button : kObjectListTools) tool.addButton(bar, button.id, button.glyph, font, false, true);
    if (tools) {
      tool.addButton(bar, welded_joint::kMoveUpButton, 0, L"", false, false);
      tool.addButton(bar, welded_joint::kMoveDownButton, 0, L"", false, false);
    }
    tool.addButton(bar, welded_joint::kDeleteButton, 0, L"", false, true);
  };
  objectList(IDC_WELD_OBJS_1_LIST, true);
  objectList(IDC_WELD_SET_1_LIST, true);
  objectList(IDC_WELD_SET_2_LIST, true);
  vtapi::IPropertyEditPtr edge = tool.createEdit(vtapi::vtControlEditCheckBox, true, 0);
  tool.initPropertyControl(edge, IDC_ACTIVE_SURFACE_EDGE_EDIT, true);
  objectList(IDC_WELDED_PARTS_LIST, false);

  vtapi::IPropertyMultiButtonPtr sectionWay = tool.createMultiButton(vtapi::vtRadioButton, true);
  tool.initPropertyControl(sectionWay, IDC_SECTION_WAY, true);
  for (const Glyph& button : kSectionWayGlyphs) tool.addButton(sectionWay, button.id, button.glyph, font, false, true);
  vtapi::IPropertyEditPtr radius = tool.createEditReal(Math::minRadius, Math::maxRadius);
  tool.initPropertyControl(radius, IDC_WELD_RADIUS_EDIT, true);
  vtapi::IPropertyListPtr sections = tool.createStringList();
  tool.initPropertyControl(sections, IDC_REALISTIC_SECTION_TYPES_LIST, true);
  if (vtapi::IPropertyControlPtr control = sections)
    control->AddAdditionButton(IDB_CHOICE_REALISTIC_SECTION_BTN, 59145, tool.text(IDS_CHOICE_REALISTIC_SECTION_BTN_TIPS), font);

  vtapi::IPropertyCheckBoxPtr activeOnly = tool.createCheckBox(false, true);
  tool.initPropertyControl(activeOnly, IDC_SHOW_SEAMS_CHECK, true);
  vtapi::IPropertyMultiButtonPtr swap = tool.createMultiButton(vtapi::vtPushButton, true);
  if (tool.addButton(swap, IDB_SWITCH_VALUES_BTN, 63010, font, false, true))
    if (vtapi::IPropertyButtons* buttons = swap.get()) buttons->SetButtonTooltip(IDB_SWITCH_VALUES_BTN, tool.text(IDS_SWITCH_VALUES_TIPS));
  vtapi::IPropertyListPtr intermittent = tool.createStringList();
  tool.initPropertyControl(intermittent, IDC_INTERMITTENT_TYPE_LIST, true);
  if (vtapi::IPropertyControlPtr control = intermittent)
    control->AddAdditionCheckButton(IDB_CHANGE_DIRECTION_BTN, 63245, 63245, tool.text(IDS_CHANGE_DIRECTION_BTN_TIPS), font);

  vtapi::IPropertyEditPtr material = tool.createEdit(vtapi::vtControlEditCheckBox, true, 0);
  tool.initPropertyControl(material, IDC_MATERIAL_EDIT, true);
  if (vtapi::IPropertyControlPtr control = material)
    control->AddAdditionButton(IDB_MATERIAL_BTN, 60202, tool.text(IDS_MATERIAL_BTNS_TIPS), font);
  vtapi::IPropertyEditPtr density = tool.createEditReal(0, 25);
  tool.initPropertyControl(density, IDC_DENSITY_EDIT, true);
  if (vtapi::IPropertyControlPtr control = density)
    control->AddAdditionCheckButton(IDB_DENSITY_BTN, 60341, 60341, tool.text(IDS_DENSITY_BTNS_TIPS), font);
  vtapi::IPropertyEditPtr area = tool.createEditReal(0, 1.7976931348623157e308);
  tool.initPropertyControl(area, IDC_CROSS_SECTIONAL_AREA_EDIT, true);
  if (vtapi::IPropertyControlPtr control = area)
    control->AddAdditionButton(IDB_CROSS_SECTIONAL_AREA_BTN, 63177, tool.text(IDS_CROSS_SECTIONAL_AREA_BTNS_TIPS), font);

  if (m_leaderLine) m_leaderLine->createLeaderLineControlsTab(pt_Welding, false);
  updateControls();
}

void WeldedJointVisualProcess::fillObjectList(int32_t controlId, const std::vector<vtapi::IModelObjectPtr>& objects) {
  const vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(controlId));
  if (!list) return;
  // The selection of lines that stay is kept: the commands act on it.
  std::vector<bool> selected;
  for (int32_t line = 0; line < list->GetItemCount(); ++line) selected.push_back(list->IsItemSelected(line));
  list->ClearItems();
  for (size_t index = 0; index < objects.size(); ++index) {
    const int32_t line = list->AddItem(NameOf(objects[index]));
    list->SetItemMissing(line, !objects[index]);
    if (index < selected.size() && selected[index]) list->SetItemSelected(line, true);
  }
  // Lines move only where there is another line to pass.
  if (vtapi::IPropertyToolBarPtr bar = list->GetToolBar()) {
    bar->SetButtonEnabled(welded_joint::kMoveUpButton, objects.size() > 1);
    bar->SetButtonEnabled(welded_joint::kMoveDownButton, objects.size() > 1);
  }
}

bool WeldedJointVisualProcess::updateControls() {
  hlp22::ProcessTool& tool = getProcessTool();
  const CompObjParam& param = m_dataMng.getActiveCompObjParam();
  if (vtapi::IPropertyMultiButtonPtr modes = tool.getPropertyControl(IDS_WELDING_METHOD_BTNS))
    for (const Glyph& button : kPathModeGlyphs)
      modes->SetButtonChecked(button.id, static_cast<int32_t>(param.getPathMode()) == button.id - IDS_WELDING_METHOD_1_BTN + 1);
  if (vtapi::IPropertyMultiButtonPtr way = tool.getPropertyControl(IDC_SECTION_WAY)) {
    way->SetButtonChecked(IDB_CONVENTIONAL_SECTION_BTN, param.getSectionWay() == SectionWay::conventionally);
    way->SetButtonChecked(IDB_REALISTIC_SECTION_BTN, param.getSectionWay() == SectionWay::realistic);
  }
  WeldingPathsMaker::Objects objects;
  if (m_pathsMaker.getPathMode() == WeldingModeType::surfaces) {
    WeldingPathsMaker::Inputs inputs;
    m_pathsMaker.getSurfaces(0, inputs);
    for (const auto& input : inputs) objects.push_back(input.m_surfaceObj);
  } else {
    m_pathsMaker.getObjs(objects);
  }
  fillObjectList(IDC_WELD_OBJS_1_LIST, objects);
  for (uint64_t set : {0u, 1u}) {
    m_pathsMaker.getObjs(set, objects);
    fillObjectList(set == 0 ? IDC_WELD_SET_1_LIST : IDC_WELD_SET_2_LIST, objects);
  }
  std::vector<vtapi::IModelObjectPtr> parts;
  m_dataMng.getActiveEditor().getWeldedParts(parts);
  fillObjectList(IDC_WELDED_PARTS_LIST, parts);
  if (vtapi::IPropertyListPtr sections = tool.getPropertyControl(IDC_REALISTIC_SECTION_TYPES_LIST)) {
    sections->ClearItems();
    for (const SectionFragment& fragment : m_sectionsFragments) sections->AddStrItem(fragment.first);
    if (m_currentSectionFragmentIndex < static_cast<int32_t>(m_sectionsFragments.size()))
      sections->SetCurrentIndex(m_currentSectionFragmentIndex);
  }
  if (vtapi::IPropertyEditPtr radius = tool.getPropertyControl(IDC_WELD_RADIUS_EDIT))
    radius->SetValue(m_dataMng.getWeldRadius());
  if (vtapi::IPropertyEditPtr material = tool.getPropertyControl(IDC_MATERIAL_EDIT))
    material->SetStrValue(param.getMaterialName());
  if (vtapi::IPropertyEditPtr density = tool.getPropertyControl(IDC_DENSITY_EDIT))
    density->SetValue(param.getDensityValue());
  if (vtapi::IPropertyEditPtr plane = tool.getPropertyControl(IDS_PLANE_OBJECT_EDIT)) {
    bool specified = false;
    plane->SetStrValue(NameOf(m_dataMng.getActiveEditor().getPlane(specified)));
  }
  SetProcessHint();
  return true;
}
