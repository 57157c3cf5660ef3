/*
 * Runs the command that cuts seams out of parts, with m_editor holding the choice and the panel
 * showing it. A new cut type or check mark goes into the editor, which works out its seams or
 * components again; the lists are then refilled from it and the highlighting is redrawn. Enter
 * asks for confirmation and keeps the answer in m_processResult, which endExecute reads to cancel
 * or to write the cuts. Rows are matched to the editor's data by number alone, so both lists must
 * keep the order in which they were filled.
 */
#include "WeldedJoints/vp_cut_seams.h"

#include <algorithm>

#include "Frame/LibraryHelpers.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"
#include "vtapi/VtPartOperations.h"

namespace cut_seams_process {

constexpr int kCutSeamsCommand = 17;
constexpr int kCutSeamsHelpTopic = 17;
// Character codes in the font that GetLibraryIconFont returns; with another font the buttons would
// show other pictures.
constexpr int32_t kCutContoursGlyph = 57391;
constexpr int32_t kByWayGlyph = 57392;

std::wstring ObjectName(const vtapi::IModelObjectPtr& object) {
  std::wstring name;
  VeltraAppl::GetObjectName(object, true, name);
  return name;
}

// Two pointers to different interfaces of one object can differ, so when the plain comparison
// fails both are brought to IAPIObject and compared there. Two null pointers count as equal, a
// null and a non-null one do not.
bool SameComponent(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  if (a.get() == b.get()) return true;
  return a && b && vtapi::IAPIObjectPtr::Query(a.get()).get() == vtapi::IAPIObjectPtr::Query(b.get()).get();
}

}  // namespace cut_seams_process

using namespace cut_seams_process;

CutSeamsProcess::CutSeamsProcess(WeldingMngPtr appMng) : WeldingProcessBase(std::move(appMng)) {}

CutSeamsProcess::~CutSeamsProcess() = default;

std::wstring CutSeamsProcess::getProcessName() const { return LoadString(IDS_CUT_SEAMS_PROCESS_CAPTION); }

int CutSeamsProcess::getHintId() { return IDS_CHECK_SEAMS_PROCESS_HINT; }

// The editor is set up even when the base class reports failure, and gets a null part if there is
// no manager; the base result is what the caller sees.
bool CutSeamsProcess::init() {
  const bool result = WeldingProcessBase::init();
  const auto appMng = getAppMng();
  m_editor.init(appMng ? appMng->getWorkPart() : nullptr, getDocument());
  return result;
}

// The command counts the run as started when the framework's process runs.
bool CutSeamsProcess::runProcess() {
  if (!getAPIProcess()) return false;
  createControls();
  // The controls exist and are filled before the framework starts the process, so its first events
  // already find the lists in place.
  initSelection();
  const bool running = hlp22::ProcessBase::runProcess();
  if (vtapi::IRunningProcess3DPtr process(getAPIProcess()); process)
    process->SetSelectionMode(vtapi::vtSelectionWhenNoNearestObject);
  return running;
}

// Highlighting is removed on both outcomes. m_processResult starts as false, so ending in any way
// other than a confirmed Enter writes nothing.
hlp22::CommandResult CutSeamsProcess::endExecute() {
  getHighlighter().UnHighlightAll();
  if (!m_processResult) return hlp22::Cancel;
  const vtapi::IVeltraDocument3DPtr document = getDocument();
  {
    // The cuts of all parts are one undo step.
    Undo3DHelper noUndo(document, false);
    Undo3DQueueHelper queue(document);
    m_editor.createModelObject();
  }
  // Rebuilding comes after the block above has closed both undo helpers, so it is not part of
  // their scope.
  if (const vtapi::IModel3DPtr model(document); model) model->Rebuild();
  return hlp22::Ok;
}

// For command 17 both the check state and the result are 1; for any other id both are 0, while
// enable is true either way.
int CutSeamsProcess::contextMenuState(int32_t commmandId, bool& enable, int32_t& checked, std::wstring&) {
  enable = true;
  checked = commmandId == kCutSeamsCommand;
  return commmandId == kCutSeamsCommand;
}

void CutSeamsProcess::OnCommandHelp(int) { VeltraAppl::OpenHelp(getLibrayPath(), kCutSeamsHelpTopic); }

void CutSeamsProcess::createControls() {
  auto& tool = getProcessTool();
  tool.initPropertyControl(tool.createTab(IDS_CUT_SEAMS_TAB_NAME, true, true), IDS_CUT_SEAMS_TAB_NAME, true);

  vtapi::IPropertyEditListPtr seams = tool.createEditList(false);
  tool.initPropertyControl(seams, IDC_CUT_SEAM_LIST, true);
  if (seams) {
    seams->SetShowCheckMarks(true);
    seams->SetMultiSelection(false);
    // Sorting stays off because a row number is used directly as an index into m_filteredSeams.
    seams->SetSorted(false);
  }
  for (int i = 0; i < 3; ++i) tool.createControl(vtapi::vtControlSeparator);

  vtapi::IPropertyEditListPtr components = tool.createEditList(false);
  tool.initPropertyControl(components, IDC_SEAM_PARTS_LIST, true);
  if (components) {
    components->SetShowCheckMarks(false);
    components->SetMultiSelection(true);
    components->SetSorted(false);
  }

  vtapi::IPropertyMultiButtonPtr cutType = tool.createMultiButton(vtapi::vtRadioButton, false);
  tool.initPropertyControl(cutType, IDC_CUT_TYPE, true);
  const std::wstring font = GetLibraryIconFont();
  tool.addButton(cutType, IDB_CUT_TYPE_EDGE_BTN, kCutContoursGlyph, font, false, true);
  tool.addButton(cutType, IDB_CUT_TYPE_SUBTR_BTN, kByWayGlyph, font, false, true);
  updateControls();
}

// The components list comes last because it looks at the rows of the seam list to decide what to
// select.
bool CutSeamsProcess::updateControls() {
  updateCutMode();
  updateSeamsList();
  updateComponentsList();
  return true;
}

void CutSeamsProcess::updateCutMode() {
  vtapi::IPropertyMultiButtonPtr cutType(getProcessTool().getPropertyControl(IDC_CUT_TYPE));
  if (!cutType) return;
  cutType->SetButtonChecked(IDB_CUT_TYPE_EDGE_BTN, m_editor.getSeamCutType() == scm_CutContours);
  cutType->SetButtonChecked(IDB_CUT_TYPE_SUBTR_BTN, m_editor.getSeamCutType() == scm_ByWay);
}

// m_filteredSeams holds indices into m_CutSeams, not seams. With filtered indices 0, 2 and 5, row
// 1 shows m_CutSeams[2] and its check mark is that entry's first member.
void CutSeamsProcess::updateSeamsList() {
  vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_CUT_SEAM_LIST));
  if (!list) return;
  list->ClearItems();
  for (const uint64_t index : m_editor.m_filteredSeams) {
    const auto& [cut, seam] = m_editor.m_CutSeams[index];
    const int32_t row = list->AddItem(ObjectName(seam));
    list->SetItemChecked(row, cut);
  }
}

// Lists the components to be cut and selects those that belong to the seam selected in the other
// list. The link runs from row to filtered index to seam, and findComponentsBySeam gathers the
// components in marked.
void CutSeamsProcess::updateComponentsList() {
  auto& tool = getProcessTool();
  std::vector<vtapi::IModelObjectPtr> marked;
  if (vtapi::IPropertyEditListPtr seams(tool.getPropertyControl(IDC_CUT_SEAM_LIST)); seams) {
    const auto& filtered = m_editor.m_filteredSeams;
    // Both bounds are needed: the control may hold fewer or more rows than the filter has entries
    // at this moment.
    for (int32_t row = 0; row < seams->GetItemCount() && row < static_cast<int32_t>(filtered.size()); ++row) {
      const auto& [cut, seam] = m_editor.m_CutSeams[filtered[static_cast<size_t>(row)]];
      // A selected seam that is not checked marks nothing, since it takes no part in the cut.
      if (cut && seams->IsItemSelected(row)) m_editor.findComponentsBySeam(seam, marked);
    }
  }
  vtapi::IPropertyEditListPtr components(tool.getPropertyControl(IDC_SEAM_PARTS_LIST));
  if (!components) return;
  components->ClearItems();
  for (const auto& entry : m_editor.m_CutComponents) {
    const auto& component = entry.first;
    const int32_t row = components->AddItem(ObjectName(component));
    const bool isMarked =
        std::any_of(marked.begin(), marked.end(), [&](const auto& item) { return SameComponent(item, component); });
    if (isMarked) components->SetItemSelected(row, true);
  }
}

// Walks m_CutComponents in the same order in which updateComponentsList added the rows, so row
// counts along with the component. Selected rows get their own colour; a component without a row
// falls into the base colour group.
void CutSeamsProcess::updateHighlighting() {
  auto& highlighter = getHighlighter();
  highlighter.UnHighlightAll();
  highlighter.UnChooseAll(vtapi::vtChMAllColors);
  vtapi::IPropertyEditListPtr list(getProcessTool().getPropertyControl(IDC_SEAM_PARTS_LIST));
  if (!list) return;
  std::vector<vtapi::IModelObjectPtr> selected, others;
  int32_t row = 0;
  for (const auto& [component, cutBy] : m_editor.m_CutComponents) {
    (row < list->GetItemCount() && list->IsItemSelected(row) ? selected : others).push_back(component);
    ++row;
  }
  highlighter.ChooseObjects(selected, vtapi::vtChMLevel1Color1);
  highlighter.ChooseObjects(others, vtapi::vtChMLevel1ColorBase);
}

bool CutSeamsProcess::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) {
  if (!control || control->GetId() != IDC_CUT_TYPE) return false;
  if (buttonID == IDB_CUT_TYPE_EDGE_BTN || buttonID == IDB_CUT_TYPE_SUBTR_BTN) {
    m_editor.setSeamCutType(buttonID == IDB_CUT_TYPE_EDGE_BTN ? scm_CutContours : scm_ByWay);
    // The new type must be set first, as the filter decides which seams that type allows.
    m_editor.filterAllowedCutSeams();
  }
  // Highlighting reads the selection from the components list, so the list has to be refilled
  // before it.
  updateControls();
  updateHighlighting();
  return false;
}

bool CutSeamsProcess::OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool check) {
  if (!control || control->GetId() != IDC_CUT_SEAM_LIST) return false;
  // The index comes from the control and is checked against the filter before it is used, which
  // also turns away -1.
  if (index < 0 || index >= static_cast<int32_t>(m_editor.m_filteredSeams.size())) return false;
  m_editor.m_CutSeams[m_editor.m_filteredSeams[static_cast<size_t>(index)]].first = check;
  // The set of components follows from the checked seams and must be renewed before the lists, the
  // highlighting and the Enter button read it.
  m_editor.fillCutComponents();
  updateControls();
  updateHighlighting();
  return false;
}

// Only the list the user did not click is refilled. Clearing the clicked one would throw away the
// selection that has just been made.
bool CutSeamsProcess::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t, bool) {
  if (!control) return false;
  if (control->GetId() == IDC_CUT_SEAM_LIST)
    updateComponentsList();
  else if (control->GetId() == IDC_SEAM_PARTS_LIST)
    updateSeamsList();
  else
    return false;
  updateHighlighting();
  return true;
}

bool CutSeamsProcess::OnButtonUpdate(int32_t buttonID, bool& _enable, int&) {
  if (buttonID != hlp22::pbEnter) return false;
  _enable = !m_editor.m_CutComponents.empty();
  return true;
}

bool CutSeamsProcess::OnButtonClick(int32_t buttonID) {
  switch (buttonID) {
    case hlp22::pbEnter:
      // A refused confirmation leaves the result false, so a later Enter asks again and closing
      // the panel cancels.
      m_processResult = cutSeamsWarning();
      return m_processResult;
    case hlp22::pbHelp:
      OnCommandHelp(kCutSeamsHelpTopic);
      return false;
    default:
      return false;
  }
}

// Builds one message with a line for each part and returns the user's answer. A component that is
// not an IPartModel adds no line to the text but stays among those to be cut.
bool CutSeamsProcess::cutSeamsWarning() {
  const CutSeamsVisualEditor::CutComponents components = m_editor.m_CutComponents;
  if (components.empty()) return false;
  std::wstring text = LoadString(IDS_CUT_SEAMS_WARNING_1);
  for (const auto& [component, cutBy] : components)
    if (const vtapi::IPartModelPtr part(component); part) text += L"\n" + part->GetLabelText();
  text += L"\n" + LoadString(IDS_CUT_SEAMS_WARNING_2);
  return VeltraAppl::showBalloon(text, vtapi::vtMessageQuestion, vtapi::vtButtonSetOkCancel, true);
}
