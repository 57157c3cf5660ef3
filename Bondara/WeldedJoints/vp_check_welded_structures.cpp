#include "WeldedJoints/vp_check_welded_structures.h"

#include <algorithm>

#include "Frame/LibraryHelpers.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"
#include "vtapi/VtFeature.h"

namespace check_seams {

constexpr int kHelpTopic = 4;
constexpr int kCommandId = 4;
constexpr int32_t kRemoveSelectedButton = 2;

bool IsSeam(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed(object);
  return typed && typed->GetObjectType() == vtapi::vt3d_UserDesignationObject3D;
}

std::wstring NameOf(const vtapi::IModelObjectPtr& object, bool full) {
  std::wstring name;
  VeltraAppl::GetObjectName(object, full, name);
  return name;
}

// A seam is named after its joint: "<joint> / <seam>".
std::wstring ResultName(const vtapi::IModelObjectPtr& result) {
  if (!IsSeam(result)) return NameOf(result, false);
  std::wstring name;
  vtapi::IFeaturePtr feature(result);
  if (feature) {
    vtapi::IModelObjectPtr owner(feature->GetOwnerFeature());
    if (owner) name = owner->GetName() + L" / ";
  }
  return name + result->GetName();
}

std::vector<vtapi::IModelObjectPtr> AsList(const WeldsChecker::WeldComps& set) {
  return {set.begin(), set.end()};
}

bool SameHostObject(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  if (a.get() == b.get()) return true;
  return a && b && vtapi::IAPIObjectPtr::Query(a.get()).get() == vtapi::IAPIObjectPtr::Query(b.get()).get();
}

}  // namespace check_seams

using namespace check_seams;

CheckSeamsProcess::CheckSeamsProcess(WeldingMngPtr appMng) : WeldingProcessBase(std::move(appMng)) {}

std::wstring CheckSeamsProcess::getProcessName() const { return LoadString(IDS_CHECK_SEAMS_PROCESS_CAPTION); }

WeldsChecker::WeldComps CheckSeamsProcess::checkObjects() const {
  auto set = m_checker.newEmptySet();
  m_checker.getCheckComponents(set);
  return set;
}

WeldsChecker::WeldComps CheckSeamsProcess::results() const {
  auto set = m_checker.newEmptySet();
  m_checker.getResultsWeldComponents(set);
  return set;
}

int CheckSeamsProcess::getHintId() { return IDS_CHECK_SEAMS_PROCESS_HINT; }

bool CheckSeamsProcess::init() {
  const bool result = WeldingProcessBase::init();
  auto appMng = getAppMng();
  // Checked, the option lets hidden parts take part, as the exported check reads its flag.
  m_checker.init(appMng ? appMng->getWorkPart() : nullptr, m_checkUnVisibleComps, m_checkRapidCalculate);
  return result;
}

bool CheckSeamsProcess::runProcess() {
  if (getAPIProcess()) {
    createControls();
    initSelection();
    hlp22::ProcessBase::runProcess();
    if (vtapi::IRunningProcess3DPtr running(getAPIProcess()); running)
      running->SetSelectionMode(vtapi::vtSelectionWhenNoNearestObject);
  }
  return false;
}

hlp22::CommandResult CheckSeamsProcess::endExecute() {
  getHighlighter().UnHighlightAll();
  return hlp22::Cancel;
}

int CheckSeamsProcess::contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring&) {
  enable = true;
  checked = commandId == kCommandId;
  return commandId == kCommandId;
}

bool CheckSeamsProcess::OnButtonClick(int32_t buttonID) {
  if (buttonID == hlp22::pbHelp) OnCommandHelp(kHelpTopic);
  return false;
}

void CheckSeamsProcess::OnCommandHelp(int) { VeltraAppl::OpenHelp(getLibrayPath(), kHelpTopic); }

bool CheckSeamsProcess::filterEntity(const vtapi::IModelObjectPtr& object) {
  if (!object) return false;
  if (m_checkType == CheckSeamsEnum::SeamsToComps) return IsSeam(object);
  return static_cast<bool>(VeltraAppl::GetBodyObj(object));
}

vtapi::IModelObjectPtr CheckSeamsProcess::componentOfBody(const vtapi::IModelObjectPtr& body) const {
  if (!body) return nullptr;
  if (auto instance = VeltraAppl::getOwnInstanceByBody(body)) return instance;
  if (auto part = getPartFromBody(body)) return part;
  return body;
}

bool CheckSeamsProcess::receiveMouseDown(const vtapi::IModelObjectPtr& selectObj) {
  if (!selectObj) return false;
  auto object = IsSeam(selectObj) ? selectObj : componentOfBody(VeltraAppl::GetBodyObj(selectObj));
  if (!object) return false;
  m_checker.addRemoveCheckObj(object);
  return true;
}

vtapi::IModelObjectPtr CheckSeamsProcess::getPartFromBody(const vtapi::IModelObjectPtr& obj) const {
  auto appMng = getAppMng();
  if (!obj || !appMng) return nullptr;
  for (const auto& entry : VeltraAppl::GetPartCollection(appMng->getWorkPart())) {
    if (!vtapi::IPartPtr(entry)) continue;
    std::vector<vtapi::IModelObjectPtr> bodies;
    VeltraAppl::GetResultBodies(entry, bodies);
    if (std::any_of(bodies.begin(), bodies.end(), [&](const auto& body) { return SameHostObject(body, obj); }))
      return entry;
  }
  return nullptr;
}

void CheckSeamsProcess::objectsChanged() {
  markOutOfDate(false);
  updateControls();
  updateHighlighting();
}

bool CheckSeamsProcess::PlacementChange(const vtapi::IModelObjectPtr& object) {
  const bool toggled = receiveMouseDown(object);
  if (toggled) objectsChanged();
  return toggled;
}

bool CheckSeamsProcess::ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t) {
  bool toggled = false;
  for (const auto& object : objects) toggled = receiveMouseDown(object) || toggled;
  if (toggled) objectsChanged();
  return !objects.empty();
}

void CheckSeamsProcess::initSelection() {
  auto& highlighter = getHighlighter();
  const int32_t count = highlighter.GetSelectionCount();
  if (count <= 0) return;
  auto chosen = checkObjects();
  chosen.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto selected = highlighter.GetSelectedObjectByIndex(i);
    auto body = VeltraAppl::GetBodyObj(selected);
    if (auto object = componentOfBody(body)) chosen.insert(object);
  }
  m_checker.setCheckComponents(chosen);
  updateControls();
  updateHighlighting();
}

void CheckSeamsProcess::createControls() {
  auto& tool = getProcessTool();
  tool.initPropertyControl(tool.createTab(IDS_CHECK_SEAMS_TAB_NAME, true, true), IDS_CHECK_SEAMS_TAB_NAME, false);

  vtapi::IPropertyListPtr modes = tool.createStringList();
  tool.initPropertyControl(modes, IDC_CHECK_TYPES, true);
  if (modes) {
    for (int id : {IDS_SHOW_NOT_WELDED, IDS_SHOW_WELD_COMPONENT_TO_SELECT, IDS_SHOW_WELD_SEAMS_TO_SELECT,
                   IDS_SHOW_SEAMS_COMPONENTS})
      modes->AddStrItem(tool.text(id));
  }

  vtapi::IPropertyEditListPtr objects = tool.createEditList();
  tool.initPropertyControl(objects, IDC_WELDED_PARTS_LIST, true);
  if (objects) {
    objects->SetShowCheckMarks(false);
    objects->SetMultiSelection(true);
    // Row i is the i-th object to check: the host must keep the order.
    objects->SetSorted(false);
    objects->SetItemDeletion(true);
    tool.addButton(objects->GetToolBar(), kRemoveSelectedButton, 0, GetLibraryIconFont(), false, true);
  }

  vtapi::IPropertyCheckBoxPtr common = tool.createCheckBox(m_checkCommonComps, false);
  tool.initPropertyControl(common, IDC_COMMON_COMP_CHECK, true);

  tool.initPropertyControl(tool.beginPropertyGroup(IDS_CHECK_PARAMS_GROUP_NAME, true), IDS_CHECK_PARAMS_GROUP_NAME, false);
  vtapi::IPropertyCheckBoxPtr hidden = tool.createCheckBox(m_checkUnVisibleComps, false);
  tool.initPropertyControl(hidden, IDC_WITH_UNVISIBLE_CHECK, true);
  tool.endPropertyGroup();

  tool.initPropertyControl(tool.beginPropertyGroup(IDC_RAPID_FULL_GROUP_NAME, true), IDC_RAPID_FULL_GROUP_NAME, false);
  vtapi::IPropertyTwinSwitcherPtr switcher(tool.createControl(vtapi::vtControlTwinSwitcher));
  tool.initPropertyControl(switcher, IDC_RAPID_FULL_CHECK1, true);
  if (switcher) switcher->SetLabel(tool.text(IDC_RAPID_FULL_CHECK2));
  tool.endPropertyGroup();

  tool.initPropertyControl(tool.createEditReal(-1e-10, 100.0), IDC_ACCURACY_INTERSECT, true);

  tool.initPropertyControl(tool.beginPropertyGroup(IDC_CHECK_RESULTS_GROUP, true), IDC_CHECK_RESULTS_GROUP, false);
  vtapi::IPropertyLinkButtonPtr link(tool.createControl(vtapi::vtControlLinkButton));
  tool.initPropertyControl(link, IDB_RECALC_RESULTS_BTN, true);
  if (link) link->AddLink(IDB_RECALC_RESULTS_BTN, tool.text(IDB_RECALC_RESULTS_BTN));
  vtapi::IPropertyGridPtr grid = tool.createPropertyGrid();
  tool.initPropertyControl(grid, IDC_CHECK_RESULTS_GRID, true);
  if (grid) {
    grid->SetColumnCount(2);
    grid->SetColumnWidth(0, 50);
    grid->SetColumnWidth(1, 300);
    grid->SetShowHeader(true);
    grid->SetEditable(false);
    grid->SetRowCount(1);
    grid->SetCellText(0, 0, tool.text(IDS_CHECK_RESULTS_COLUMN1_NAME));
    grid->SetCellText(0, 1, tool.text(IDS_CHECK_RESULTS_COLUMN2_NAME));
  }
  tool.endPropertyGroup();
  updateControls();
}

void CheckSeamsProcess::fillObjectsList() {
  vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELDED_PARTS_LIST));
  if (!list) return;
  list->ClearItems();
  auto chosen = checkObjects();
  for (const auto& object : chosen) list->AddItem(NameOf(object, true));
}

void CheckSeamsProcess::fillResultsGrid() {
  vtapi::IPropertyGridPtr grid(getProcessTool().getPropertyControl(IDC_CHECK_RESULTS_GRID));
  if (!grid) return;
  const auto shown = results();
  grid->SetRowCount(static_cast<int32_t>(shown.size()) + 1);
  int32_t row = 1;
  for (const auto& result : shown) {
    grid->SetCellText(row, 0, std::to_wstring(row));
    grid->SetCellText(row, 1, ResultName(result));
    ++row;
  }
  grid->Refresh();
}

bool CheckSeamsProcess::updateControls() {
  auto& tool = getProcessTool();
  if (vtapi::IPropertyListPtr modes(tool.getPropertyControl(IDC_CHECK_TYPES)); modes)
    modes->SetCurrentIndex(static_cast<int32_t>(m_checkType) - 1);
  fillObjectsList();
  if (vtapi::IPropertyTwinSwitcherPtr switcher(tool.getPropertyControl(IDC_RAPID_FULL_CHECK1)); switcher)
    switcher->SetPosition(m_checkRapidCalculate ? vtapi::vtTwinSwitcherPos1 : vtapi::vtTwinSwitcherPos2);
  if (vtapi::IPropertyEditPtr accuracy(tool.getPropertyControl(IDC_ACCURACY_INTERSECT)); accuracy)
    accuracy->SetValue(m_checker.getAccuracy());
  tool.setControlVisible(IDC_ACCURACY_INTERSECT, !m_checkRapidCalculate);
  fillResultsGrid();
  tool.setControlVisible(IDB_RECALC_RESULTS_BTN, m_needRecalculate);
  return true;
}

void CheckSeamsProcess::updateHighlighting() {
  auto& highlighter = getHighlighter();
  highlighter.UnHighlightAll();
  auto shown = AsList(results());
  vtapi::IPropertyGridPtr grid(getProcessTool().getPropertyControl(IDC_CHECK_RESULTS_GRID));
  const int32_t row = grid ? grid->GetCurrentRow() : 0;
  if (row >= 1 && row <= static_cast<int32_t>(shown.size())) {
    highlighter.ChooseObject(shown[row - 1], vtapi::vtChMLevel1Color1);
    shown.erase(shown.begin() + (row - 1));
  }
  highlighter.ChooseObjects(shown, vtapi::vtChMLevel1ColorBase);
  auto chosen = checkObjects();
  highlighter.SelectObjects(AsList(chosen));
}

void CheckSeamsProcess::markOutOfDate(bool collect) {
  m_needRecalculate = true;
  if (collect) m_needInit = true;
}

void CheckSeamsProcess::changeMode(CheckSeamsEnum mode) {
  if (mode == CheckSeamsEnum::SeamsToComps || m_checkType == CheckSeamsEnum::SeamsToComps)
    m_checker.clearCheckObjects();
  m_checkType = mode;
  markOutOfDate(false);
  updateControls();
}

bool CheckSeamsProcess::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return false;
  switch (control->GetId()) {
    case IDC_CHECK_TYPES: {
      vtapi::IPropertyListPtr modes(control);
      if (!modes) return false;
      const int32_t index = modes->GetCurrentIndex();
      if (index < 0 || index > 3) return false;
      const auto mode = static_cast<CheckSeamsEnum>(index + 1);
      if (mode == m_checkType) return false;
      changeMode(mode);
      return true;
    }
    case IDC_COMMON_COMP_CHECK: {
      vtapi::IPropertyCheckBoxPtr box(control);
      if (box && box->IsChecked() != m_checkCommonComps) {
        m_checkCommonComps = box->IsChecked();
        markOutOfDate(false);
        updateControls();
      }
      return false;
    }
    case IDC_WITH_UNVISIBLE_CHECK: {
      vtapi::IPropertyCheckBoxPtr box(control);
      if (box && box->IsChecked() != m_checkUnVisibleComps) {
        m_checkUnVisibleComps = box->IsChecked();
        markOutOfDate(true);
        updateControls();
      }
      return false;
    }
    case IDC_RAPID_FULL_CHECK1: {
      vtapi::IPropertyTwinSwitcherPtr switcher(control);
      if (!switcher) return false;
      const bool rapid = switcher->GetPosition() != vtapi::vtTwinSwitcherPos2;
      if (rapid != m_checkRapidCalculate) {
        m_checkRapidCalculate = rapid;
        markOutOfDate(true);
        updateControls();
      }
      return false;
    }
    case IDC_ACCURACY_INTERSECT: {
      vtapi::IPropertyEditPtr edit(control);
      if (!edit) return false;
      m_checker.setAccuracy(edit->GetValue());
      markOutOfDate(true);
      updateControls();
      return false;
    }
    default:
      return false;
  }
}

void CheckSeamsProcess::recalculate() {
  if (m_needInit) init();
  m_checker.checkWelds(m_checkType, m_checkCommonComps);
  m_needRecalculate = false;
  m_needInit = false;
  updateControls();
  updateHighlighting();
}

void CheckSeamsProcess::removeSelectedObjects() {
  vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_WELDED_PARTS_LIST));
  if (!list) return;
  auto chosen = checkObjects();
  const auto objects = AsList(chosen);
  for (int32_t i = static_cast<int32_t>(objects.size()) - 1; i >= 0; --i) {
    if (i < list->GetItemCount() && list->IsItemSelected(i)) chosen.erase(objects[i]);
  }
  m_checker.setCheckComponents(chosen);
  objectsChanged();
}

bool CheckSeamsProcess::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) {
  if (!control) return false;
  const int32_t id = control->GetId();
  if (id == IDB_RECALC_RESULTS_BTN) recalculate();
  if (id == IDC_WELDED_PARTS_LIST && buttonID == kRemoveSelectedButton) removeSelectedObjects();
  return false;
}

bool CheckSeamsProcess::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t, bool) {
  if (!control || control->GetId() != IDC_CHECK_RESULTS_GRID) return false;
  updateHighlighting();
  return true;
}
