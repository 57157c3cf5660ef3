/*
 * Runs the command that turns chosen welding seams into solid geometry, either creating a new
 * object or rewriting an existing one. All choices live in m_builder: picks in the model and
 * events from the panel change it, then refresh shows its state again in the controls and the
 * highlighting. The seam list is the one control read back as a whole, and this must happen before
 * refresh clears it. Enter sets m_processResult, and endExecute then writes through the builder.
 * When an existing feature is edited, m_RollBack is held from the start of the run until the
 * object is written or the process is destroyed.
 */
#include "WeldedJoints/vp_seam_to_solid.h"

#include "Frame/LibraryHelpers.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "res/ResourceIds.h"
#include "vtapi/VtFeature.h"

namespace seam_to_solid {

constexpr int kSeamToSolidHelpTopic = 16;
constexpr int kSeamToSolidCommandId = 16;

struct MethodButton {
  int32_t id;
  int32_t glyph;
  SeamSelectMethod method;
};
// One table serves three purposes: creating the buttons, checking the current one and finding the
// method for a clicked id. A row added here is picked up by all three.
constexpr MethodButton kMethodButtons[] = {
    {IDS_SEAM_SELECT_METHOD_1_BTN, 0xE751, SeamSelectMethod::Seam},
    {IDS_SEAM_SELECT_METHOD_2_BTN, 0xE755, SeamSelectMethod::Component},
    {IDS_SEAM_SELECT_METHOD_3_BTN, 0xE6E5, SeamSelectMethod::ComponentsSeam},
};

struct ResultButton {
  int32_t id;
  int32_t glyph;
  SeamSolidResultType type;
};
// Used in the same three ways as the table of methods, for the kind of result.
constexpr ResultButton kResultButtons[] = {
    {IDS_SEAM_SOLID_RESULT_1_BTN, 0xE6EA, SeamSolidResultType::Union},
    {IDS_SEAM_SOLID_RESULT_2_BTN, 0xE6E9, SeamSolidResultType::MultiBody},
};

std::wstring SeamToSolidDisplayName(const vtapi::IModelObjectPtr& object) {
  std::wstring name;
  VeltraAppl::GetObjectName(object, true, name);
  return name;
}

}  // namespace seam_to_solid

using namespace seam_to_solid;

SeamToSolidProcess::SeamToSolidProcess(WeldingMngPtr appMng) : WeldingProcessBase(std::move(appMng)) {}

// A cancelled edit leaves endExecute with m_RollBack still held. Releasing it here ends it before
// the other members are destroyed.
SeamToSolidProcess::~SeamToSolidProcess() { m_RollBack.reset(); }

std::wstring SeamToSolidProcess::getProcessName() const { return LoadString(IDS_SEAM_TO_SOLID_PROCESS_CAPTION); }

int SeamToSolidProcess::getHintId() { return IDS_CHECK_SEAMS_PROCESS_HINT; }

// The builder gets its part even if the base class fails, and a null part when there is no
// manager. The result is that of the base class alone.
bool SeamToSolidProcess::init() {
  const bool result = WeldingProcessBase::init();
  auto appMng = getAppMng();
  m_builder.init(appMng ? appMng->getWorkPart() : nullptr);
  return result;
}

bool SeamToSolidProcess::runProcess() {
  if (!getAPIProcess()) return false;
  // A builder that already has a model object means an existing one is being edited. The edit
  // helper is made only if that object is a feature, and before the controls are built; for a new
  // object m_RollBack stays empty.
  if (const vtapi::IModelObjectPtr& edited = m_builder.modelObject()) {
    if (vtapi::IFeaturePtr(vtapi::IAPIObjectPtr(edited)))
      m_RollBack = std::make_unique<EditFeatureHelper>(getDocument(), edited);
  }
  createControls();
  initSelection();
  // The command takes the process as started when the framework runs it.
  return hlp22::ProcessBase::runProcess();
}

// Cancelling returns before any undo helper is made, so it leaves no trace in the document.
// Without a work part the method reports Ok but writes nothing.
hlp22::CommandResult SeamToSolidProcess::endExecute() {
  getHighlighter().UnHighlightAll();
  if (!m_processResult) return hlp22::Cancel;
  Undo3DHelper undo(getDocument(), false);
  // Declared after the undo helper and therefore destroyed before it; both stay alive until the
  // last builder call has finished.
  Undo3DQueueHelper queue(getDocument());
  auto appMng = getAppMng();
  const vtapi::IPartPtr part = appMng ? appMng->getWorkPart() : nullptr;
  if (!part) return hlp22::Ok;
  // Comes before both branches, so that a rewritten object and a new one start from the same
  // synchronised choice of seams.
  m_builder.syncChecked();
  // Holds its own pointer to the object, so it stays valid through the calls below whatever the
  // builder does with its copy.
  if (const vtapi::IModelObjectPtr edited = m_builder.modelObject()) {
    if (vtapi::IUserParametersPtr(edited))
      if (vtapi::IModelUserObjectPtr user = edited) user->SetClassId(user->GetClassId());
    m_builder.writeModel();
    VeltraAppl::SetUDOParamsModified(edited);
    // The edit helper is released only after the new data is written and the object is marked as
    // modified.
    m_RollBack.reset();
  } else {
    m_builder.createModelObject(part);
  }
  // Both steps apply to a new object as well as to an edited one, and run once the object exists.
  m_builder.updateSeamDesignationsVisibility();
  m_builder.updateMaterials();
  return hlp22::Ok;
}

int SeamToSolidProcess::contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring&) {
  enable = true;
  checked = commandId == kSeamToSolidCommandId;
  return commandId == kSeamToSolidCommandId;
}

// Enter only records the decision; the writing is left to endExecute. Its true result sets it
// apart from Help and other buttons, which return false.
bool SeamToSolidProcess::OnButtonClick(int32_t buttonID) {
  if (buttonID == hlp22::pbEnter) {
    m_processResult = true;
    return true;
  }
  if (buttonID == hlp22::pbHelp) OnCommandHelp(kSeamToSolidHelpTopic);
  return false;
}

// Enter is available once at least one seam is checked: marks of false, true, false enable it,
// while an empty list or one without marks disables it.
bool SeamToSolidProcess::OnButtonUpdate(int32_t buttonID, bool& enable, int&) {
  if (buttonID != hlp22::pbEnter) return false;
  const auto& seams = m_builder.seams();
  enable = std::any_of(seams.begin(), seams.end(), [](const auto& entry) { return entry.first; });
  return true;
}

void SeamToSolidProcess::OnCommandHelp(int) { VeltraAppl::OpenHelp(getLibrayPath(), kSeamToSolidHelpTopic); }

// Selecting by seam takes place in the panel, so nothing in the model can be picked then. With the
// other methods an object passes if the builder can find a component for it.
bool SeamToSolidProcess::filterEntity(const vtapi::IModelObjectPtr& object) {
  if (m_builder.method() == SeamSelectMethod::Seam) return false;
  return static_cast<bool>(m_builder.findComponent(object));
}

// The picked object is first replaced by the component found for it, the same lookup that
// filterEntity makes. If none is found nothing changes, yet the pick still counts as handled.
bool SeamToSolidProcess::receiveMouseDown(const vtapi::IModelObjectPtr& object) {
  if (const vtapi::IModelObjectPtr component = m_builder.findComponent(object)) {
    m_builder.addRemoveComponent(component);
    refresh();
  }
  return true;
}

bool SeamToSolidProcess::PlacementChange(const vtapi::IModelObjectPtr& object) { return receiveMouseDown(object); }

// To be called after every change of the builder, since neither the controls nor the highlighting
// follow it by themselves.
void SeamToSolidProcess::refresh() {
  updateControls();
  updateHighlighting();
}

void SeamToSolidProcess::createControls() {
  auto& tool = getProcessTool();
  tool.initPropertyControl(tool.createTab(IDS_SEAM_TO_SOLID_TAB_NAME, true, true), IDS_SEAM_TO_SOLID_TAB_NAME, false);
  const std::wstring font = GetLibraryIconFont();

  vtapi::IPropertyMultiButtonPtr methods = tool.createMultiButton(vtapi::vtRadioButton, false);
  tool.initPropertyControl(methods, IDS_SEAM_SELECT_METHOD_BTNS, true);
  for (const auto& button : kMethodButtons) tool.addButton(methods, button.id, button.glyph, font, false, true);

  vtapi::IPropertyEditListPtr seams = tool.createEditList();
  tool.initPropertyControl(seams, IDC_SEAM_SOLID_LIST, true);
  if (seams) {
    seams->SetShowCheckMarks(true);
    seams->SetMultiSelection(false);
    // The rows must keep the builder's order: check marks and the selection are carried both ways
    // by row number.
    seams->SetSorted(false);
    seams->SetPickingLook(false);
  }

  for (int i = 0; i < 3; ++i) tool.createControl(vtapi::vtControlSeparator);

  vtapi::IPropertyEditListPtr components = tool.createEditList();
  tool.initPropertyControl(components, IDC_SEAM_PARTS_LIST, true);
  if (components) {
    components->SetShowCheckMarks(false);
    components->SetMultiSelection(true);
    components->SetSorted(false);
  }

  vtapi::IPropertyMultiButtonPtr results = tool.createMultiButton(vtapi::vtRadioButton, false);
  tool.initPropertyControl(results, IDS_SEAM_SOLID_RESULT_BTNS, true);
  for (const auto& button : kResultButtons) tool.addButton(results, button.id, button.glyph, font, false, true);

  createPropertyTab();
  // Runs after both tabs are made, because it fills controls on each of them, the name included.
  updateControls();
}

void SeamToSolidProcess::createPropertyTab() {
  auto& tool = getProcessTool();
  tool.initPropertyControl(tool.createTab(IDT_PROPERTY_TAB, true, true), IDT_PROPERTY_TAB, false);
  tool.initPropertyControl(tool.createEdit(vtapi::vtControlEditStr, false, 0), IDS_WELDING_NAME_EDIT, true);
}

// Copies the builder's state into the controls and never the other way. A control that cannot be
// found is skipped, so the others are still updated.
bool SeamToSolidProcess::updateControls() {
  auto& tool = getProcessTool();
  if (vtapi::IPropertyMultiButtonPtr methods(tool.getPropertyControl(IDS_SEAM_SELECT_METHOD_BTNS)); methods)
    for (const auto& button : kMethodButtons) methods->SetButtonChecked(button.id, m_builder.method() == button.method);
  if (vtapi::IPropertyEditListPtr seams(tool.getPropertyControl(IDC_SEAM_SOLID_LIST)); seams) {
    seams->ClearItems();
    const auto& entries = m_builder.seams();
    for (size_t i = 0; i < entries.size(); ++i) {
      seams->AddItem(SeamToSolidDisplayName(entries[i].second));
      seams->SetItemChecked(static_cast<int32_t>(i), entries[i].first);
    }
    // Clearing the list loses the selection, so it is put back from the stored index. The check
    // covers -1 for no selection and an index left over from a longer list: 4 with three seams
    // selects nothing.
    if (m_selectedSeamIndex >= 0 && m_selectedSeamIndex < static_cast<int32_t>(entries.size()))
      seams->SetItemSelected(m_selectedSeamIndex, true);
    seams->SetPickingLook(true);
  }
  if (vtapi::IPropertyEditListPtr components(tool.getPropertyControl(IDC_SEAM_PARTS_LIST)); components) {
    // Components can be picked only when the method is not Seam. With Seam the list is disabled
    // and its rows are left untouched.
    const bool picking = m_builder.method() != SeamSelectMethod::Seam;
    if (picking) {
      components->ClearItems();
      for (const auto& component : m_builder.componentsList()) components->AddItem(SeamToSolidDisplayName(component));
      components->SetPickingLook(true);
    }
    components->SetEnabled(picking);
  }
  if (vtapi::IPropertyMultiButtonPtr results(tool.getPropertyControl(IDS_SEAM_SOLID_RESULT_BTNS)); results)
    for (const auto& button : kResultButtons) results->SetButtonChecked(button.id, m_builder.resultType() == button.type);
  if (vtapi::IPropertyEditPtr name(tool.getPropertyControl(IDS_WELDING_NAME_EDIT)); name)
    name->SetStrValue(m_builder.name());
  return true;
}

void SeamToSolidProcess::updateHighlighting() {
  auto& highlighter = getHighlighter();
  highlighter.UnHighlightAll();
  highlighter.UnChooseAll(vtapi::vtChMAllColors);
  highlighter.ChooseObjects(m_builder.componentsList(), vtapi::vtChMLevel1ColorBase);
  const auto& seams = m_builder.seams();
  // The same range check as in updateControls, since the stored index can outlive the list it came
  // from; the seam pointer itself may also be null.
  if (m_selectedSeamIndex >= 0 && m_selectedSeamIndex < static_cast<int32_t>(seams.size()) &&
      seams[static_cast<size_t>(m_selectedSeamIndex)].second)
    highlighter.ChooseObject(seams[static_cast<size_t>(m_selectedSeamIndex)].second, vtapi::vtChMLevel1ColorBase);
}

// Takes the selection and all check marks from the control at once. With three rows, the last one
// selected and the first one checked, the index becomes 2 and the builder gets true, false, false.
// If no row is selected the index ends as -1.
bool SeamToSolidProcess::readSeamList(const vtapi::IPropertyControlPtr& control) {
  vtapi::IPropertyEditListPtr list(control);
  if (!list) return false;
  m_selectedSeamIndex = -1;
  for (int32_t i = 0; i < list->GetItemCount(); ++i) {
    if (list->IsItemSelected(i)) m_selectedSeamIndex = i;
    m_builder.setCheckState(static_cast<unsigned>(i), list->IsItemChecked(i));
  }
  return true;
}

// Central point for changes in the panel: the control's id decides what goes into the builder, and
// refresh follows. An unknown control or button returns early without a refresh. Only a change in
// the seam list returns true.
bool SeamToSolidProcess::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) {
  if (!control) return false;
  bool result = false;
  switch (control->GetId()) {
    case IDS_SEAM_SELECT_METHOD_BTNS: {
      const auto button = std::find_if(std::begin(kMethodButtons), std::end(kMethodButtons),
                                       [&](const auto& item) { return item.id == buttonID; });
      if (button == std::end(kMethodButtons)) return false;
      m_builder.setMethod(button->method);
      break;
    }
    case IDS_SEAM_SOLID_RESULT_BTNS: {
      const auto button = std::find_if(std::begin(kResultButtons), std::end(kResultButtons),
                                       [&](const auto& item) { return item.id == buttonID; });
      if (button == std::end(kResultButtons)) return false;
      m_builder.setReslultType(button->type);
      break;
    }
    case IDC_SEAM_SOLID_LIST:
      // The user's marks exist only in the control at this point; refreshing before reading them
      // would overwrite them with the builder's old ones.
      if (!readSeamList(control)) return false;
      result = true;
      break;
    default:
      return false;
  }
  refresh();
  return result;
}

bool SeamToSolidProcess::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t, bool) {
  if (!control || control->GetId() != IDC_SEAM_SOLID_LIST) return false;
  // The seam list branch ignores the button id, so 0 is just a filler. Row and state are not
  // needed either, because the whole list is read again.
  return OnControlCommand(control, 0);
}

bool SeamToSolidProcess::OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t, bool) {
  if (!control || control->GetId() != IDC_SEAM_SOLID_LIST) return false;
  return OnControlCommand(control, 0);
}

bool SeamToSolidProcess::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control || control->GetId() != IDS_WELDING_NAME_EDIT) return false;
  vtapi::IPropertyEditPtr edit(control);
  if (!edit) return false;
  const std::wstring text = edit->GetStrValue();
  // name() gives access to the builder's own string, so the assignment changes it directly. An
  // empty text is not taken over: the previous name stays and returns to the field at the next
  // updateControls.
  if (!text.empty()) m_builder.name() = text;
  return true;
}
