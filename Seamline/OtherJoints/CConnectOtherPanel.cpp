// The panel of the other-joint command: its preparation, controls and events.
#include <QString>

#include "CConnectOther.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogListBox.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kErrorHostObject = 30024;
constexpr int32_t kPreviewText = 32061;
constexpr int32_t kStepSignsField = 30285;

// Interface bits of the kind's word.
constexpr int32_t kNoNumber = 1;
// Each option is one bit, so they add up: a word of 6 leaves out the sizes and the material.
constexpr int32_t kNoSizes = 2;
constexpr int32_t kNoMaterial = 4;
constexpr int32_t kNoArrowLength = 8;
constexpr int32_t kNoRequirementButtons = 16;
constexpr int32_t kNoLeaderLine = 32;
constexpr int32_t kNoPreviewWindow = 64;


}  // namespace

void CConnectOther::InitSpecToolBarType() {
  if (m_procParam) m_procParam->SetSpecToolBar(vtapi::pnEnterEscSearchHelp);
}

bool CConnectOther::CreateEventsProcess() {
  CBaseProcess::CreateEventsProcess();
  vtapi::IPropertiesManagerEventsPtr events = m_procParam ? m_procParam->GetEvents() : nullptr;
  if (!events) return true;
  events->AddUserMenuCommandHandler(kSeamlineDisplayName, [this](const vtapi::IPropertyControlPtr& control,
                                                                 int32_t menuId) { OnUserMenuCommand(control, menuId); });
  // In a 3D document only the user menu is handled; the context panel and the wheel belong to 2D
  // placement.
  if (g_CSeamline && g_CSeamline->Is3Doc()) return true;
  events->AddGetContextMenuTypeHandler(kSeamlineDisplayName,
                                       [this](int32_t x, int32_t y) { return OnGetContextMenuType(x, y); });
  events->AddFillContextPanelHandler(kSeamlineDisplayName,
                                     [this](const vtapi::IProcessContextPanelPtr& panel) { OnFillContextPanel(panel); });
  // The wheel turns the shelf while the designation is placed.
  frameEvents_ = m_docFrame;
  // m_docFrame is taken in InitProcessDopParamCreateTabOther; if it is still null here, the wheel
  // is not handled. The id is kept for RemoveWheelHandler.
  if (frameEvents_) {
    wheelRegistration_ = frameEvents_->AddMouseWheelHandler(
        kSeamlineDisplayName, [this](int32_t delta, const vtapi::IPressedKeysPtr& keys) { return OnMouseWheel(keys, delta); });
  }
  return true;
}

// The controls the kind offers at the cursor: the bracket kind or the designations of a
// soldered joint, the side and all-round buttons and the shelf direction.
void CConnectOther::OnFillContextPanel(const vtapi::IProcessContextPanelPtr& panel) {
  if (!panel) return;
  // Tells whether the control really went in, so a separator follows only a control that is there.
  // Hidden controls are left out.
  auto add = [&](int32_t id) {
    vtapi::IPropertyControlPtr control = ctrlOtherParam_.GetControl(id);
    return control && control->IsVisible() && panel->AddControl(control);
  };
  const uint32_t command = RunningCommandId();
  if (command == 210 && add(32057)) panel->AddSeparator();
  if (command == 206 && add(32062)) panel->AddSeparator();
  add(30195);
  add(32054);
  panel->AddSeparator();
  add(30187);
}

vtapi::vtProcessContextMenuType CConnectOther::OnGetContextMenuType(int32_t, int32_t) {
  return vtapi::vtProcessContextPanel;
}

// Prepares the phantom, then the tab. The order matters: the texts are set up before
// CreateTabOther reads them, and the group exists before the phantom is given it and applied. Each
// failed step reports itself and returns false; without an active 2D document the result is false
// with no report.
bool CConnectOther::InitProcessDopParamCreateTabOther() {
  if (!IsActive2DDocument()) return false;
  m_docFrame = g_CSeamline->GetDocFrame();
  if (!m_docFrame) return FailLibStep(kErrorHostObject, L"CConnectOther::IDocumentFrame");
  textOther_.SetParamTextOtherConnect();
  m_phantomGroup = CreateDrawingGroupOrPhantom(true, nullptr);
  if (!m_phantomGroup) return FailLibStep(kErrorLibraryStep, L"CConnectOther::m_phantomGroup");
  m_phantom2D = m_process2D ? m_process2D->GetPhantom2D() : nullptr;
  if (!m_phantom2D) return FailLibStep(kErrorHostObject, L"CConnectOther::IPhantom2D");
  m_phantom2D->SetPhantomType(vtapi::vtUserPhantom);
  m_phantom2D->SetGroup(m_phantomGroup);
  m_phantom2D->Apply();
  RefreshPrompt();
  if (!CreateTabOther()) return FailLibStep(kErrorLibraryStep, L"CConnectOther::CreateTabOther");
  return true;
}

// Builds the controls from top to bottom and stops with false at the first that fails. The running
// kind's interface bits decide which appear.
bool CConnectOther::CreateTabOther() {
  if (!IsRunningInterfaceOption(kNoNumber)) {
    if (!ctrlOtherNum_.CreatePropCtrlOtherNum(this, textOther_.GetData().iNum)) return false;
    if (!CreateSeparator(-1)) return false;
  }
  const bool create = IsModeCreate();
  if (create) textOther_.SetNumTT(0);
  if (!ctrlOtherText_.CreatePropCtrlOtherText(this, textOther_)) return false;
  // Opened here and closed by CreateGroupEnd after the joint parameters, so the size controls fall
  // inside. The pointer is kept so that the group can be expanded later.
  groupProp_ = CreateGroupBegin(32053, true, true);
  if (!groupProp_) return false;
  if (IsRunningInterfaceOption(kNoSizes)) {
    // The sizes cannot be edited for this kind, so values from the loaded settings are cleared
    // instead of slipping unseen into the designation.
    textOther_.ClearParam(false, false, false, false, true, false);
  } else {
    if (!ctrlOtherRazmer_.CreatePropCtrlOtherRazmer(this, textOther_)) return false;
    if (!CreateSeparator(-1)) return false;
  }
  if (!ctrlOtherParam_.CreatePropCtrlOtherParam(this)) return false;
  if (!CreateGroupEnd()) return false;
  if (!IsRunningInterfaceOption(kNoMaterial)) {
    // The local string keeps the characters alive during the call; an empty material is passed as
    // null.
    const std::wstring material = FieldText(m_stDataPhysical.wsMaterial);
    if (!ctrlMaterial_.CreatePropCtrlMaterial(this, material.empty() ? nullptr : material.c_str())) return false;
  }
  if (!ctrlLeaderParams_.CreatePropCtrlLeaderParams(this, dScaleView_, create, IsRunningInterfaceOption(kNoArrowLength) || !create))
    return false;
  // The technical-requirement buttons need an active 2D document that is a drawing; elsewhere they
  // are left out.
  const bool noTT = IsRunningInterfaceOption(kNoRequirementButtons) || !IsActive2DDocument() || !g_CSeamline->IsDrawing();
  if (!ctrlInsert_.CreatePropCtrlInsert(this, noTT, IsRunningInterfaceOption(kNoLeaderLine), true)) return false;
  ctrlInsert_.SetVisibleButtonSSTT(false);
  if (create && !IsRunningInterfaceOption(kNoPreviewWindow)) {
    if (!CreateSeparator(-1)) return false;
    if (!ctrlSlideBox_.CreatePropCtrlSlideBox(this, 30915, 100)) return false;
  }
  // Runs after the controls exist, since it writes the preview text into one of them.
  UpdatePhantom();
  RefreshPreview(false);
  return true;
}

// ---------------------------------------------------------------- buttons

bool CConnectOther::IsEnableEnter() const {
  // The return below relies on the order of slExecutionStep: steps 2 and above with a leader allow
  // Enter, while slStepPointPolka, 1, does not unless bEditPoint_ is set.
  if (slStep_ == slStepEdit || bEditPoint_) return true;
  return slStep_ >= slStepDirectPolka && m_baseLeader2D;
}

bool CConnectOther::OnButtonClick(int32_t id) {
  switch (id) {
    case vtapi::vtSpecButtonEnter:
      if (!IsActive2DDocument()) break;
      if (m_stTabPar.bEditPoint && m_stTabPar.bCreateSsilka) UpdateObozn(false);
      AutoCreateOtherObozn();
      break;
    case vtapi::vtSpecButtonEscape:
      m_createMacro = nullptr;
      ExitCommandLib();
      break;
    case vtapi::vtSpecButtonSearch:
      // Starts the placement over: the point state is reset, the phantom and leader are cleared,
      // and the step goes back to the start.
      ResetPointOtherObozn(slResetSearh);
      bEditPoint_ = false;
      if (IsActive2DDocument()) ClearBaseLeader();
      slStep_ = slStepStart;
      break;
    case 8: CSeamline::OpenHelpLib(static_cast<int>(RunningCommandId())); break;
    case 501: m_stTabPar.bEditPoint = !m_stTabPar.bEditPoint; break;
    default: break;
  }
  return true;
}

bool CConnectOther::OnButtonUpdate(int32_t id, bool& enable, int& check) {
  if (id == 501) check = m_stTabPar.bEditPoint ? 1 : 0;
  if (id == vtapi::vtSpecButtonEnter) enable = IsEnableEnter();
  if (id == vtapi::vtSpecButtonSearch) {
    // Starting over has a meaning only while a placement is under way, hence steps 1 to 3 with a
    // leader.
    enable = m_baseLeader2D && (slStep_ == slStepPointPolka || slStep_ == slStepDirectPolka || slStep_ == slStepNew);
  }
  // Done once, on the first button update of whatever id. CreateTabOther must have made groupProp_
  // by then for the group to open.
  if (bInit_) {
    if (m_stTabPar.bKompontObozn && groupProp_) groupProp_->SetExpanded(true);
    bInit_ = false;
  }
  return true;
}

// ---------------------------------------------------------------- the preview

void CConnectOther::UpdatePhantom() {
  std::wstring text = textOther_.GetTextUp();
  ctrlOtherText_.SetPreviewText(kPreviewText, text);
  UpdateWndViewObozn();
  UpdateObozn(false);
}

// The menu text is refreshed first, then the panel's text, the preview window and last the
// designation on the drawing. UpdatePhantom does the same without the menu.
void CConnectOther::RefreshPreview(bool bUpdateMenu) {
  if (bUpdateMenu) ctrlOtherText_.UpdateMenuText(textOther_);
  std::wstring text = textOther_.GetTextUp();
  ctrlOtherText_.SetPreviewText(kPreviewText, text);
  UpdateWndViewObozn();
  UpdateObozn(false);
}

// The preview window shows the designation on a leader of its own document.
void CConnectOther::UpdateWndViewObozn() {
  // Nothing happens without a visible preview window, which CreateTabOther makes only for a new
  // designation.
  if (!ctrlSlideBox_.IsVisibleSlideBox() || !g_CSeamline) return;
  // Drawing the preview activates its document: the user's drawing stays the library's document
  // (its properties, its update switch) and is active again afterwards.
  vtapi::IVeltraDocumentPtr userDocument = g_CSeamline->GetActivateDocViewing();
  if (!userDocument) return;
  DrawPreview();
  g_CSeamline->SetActivateDocAfterViewing(userDocument);
}

void CConnectOther::DrawPreview() {
  if (!InitWndViewObozn(ctrlSlideBox_.GetSlideBox())) return;
  vtapi::IBaseLeaderPtr leader = CreateBaseLeaderToGroupView(GetViewLook());
  vtapi::IBranchsPtr branches = leader;
  vtapi::ILeaderPtr shelf = leader;
  if (!branches || !shelf) return;
  shelf->SetShelfDirection(vtapi::vtLSRight);
  // A fixed figure: the branch ends at 0, 0 and the leader starts at 10, 20, whatever arrow length
  // is set.
  branches->AddBranch(0, 0);
  branches->SetX0(10);
  branches->SetY0(20);
  ApplyLeaderLook(shelf);
  const std::pair<vtapi::vtLeaderTextEnum, std::wstring> texts[] = {
      {vtapi::vtLeaderTextOnShelf, textOther_.GetTextUp()},
      {vtapi::vtLeaderTextUnderShelf, textOther_.GetTextDown()},
      {vtapi::vtLeaderTextOnBranch, textOther_.GetTextNum()}};
  for (const auto& [slot, value] : texts) {
    vtapi::ITextPtr text = shelf->GetText(slot);
    if (!text) continue;
    text->SetStr(value);
    // Only the two shelf texts are centred; the number on the branch keeps its own alignment.
    if (slot != vtapi::vtLeaderTextOnBranch) AlingCentrTextShelf(text);
  }
  if (vtapi::IDrawingObjectPtr object = leader) object->Update();
  vtapi::IViewPtr view = GetViewLook();
  SetPosWndViewObozn(branches, view);
  ctrlSlideBox_.UpdateSlideBox();
}

// buttonId is 30301 or 30303 from the sign buttons and 0 after a changed size. The text object
// decides which signs hold, so both buttons are set from its data afterwards, and then the texts
// above and below the shelf are rebuilt.
void CConnectOther::AnalizZnHag(int32_t buttonId) {
  textOther_.AnalizZnHag(buttonId);
  ctrlOtherText_.AdditionButtonChecked(kStepSignsField, 30301, textOther_.GetData().bZnakHag);
  ctrlOtherText_.AdditionButtonChecked(kStepSignsField, 30303, textOther_.GetData().bZnakHagH);
  textOther_.UpdateTextUp(true, true);
  textOther_.UpdateTextDown(true);
}

// ---------------------------------------------------------------- values

void CConnectOther::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return;
  const int32_t id = control->GetId();
  // A control offers the interface of its own kind only.
  vtapi::IPropertyEditPtr edit = control;
  vtapi::IPropertySpinEditPtr spin = control;
  vtapi::IPropertyListPtr list = control;
  // A spin edit is asked before a plain edit, and for text a list before an edit. Without a spin
  // edit the integer is the truncated value, 2.9 giving 2.
  const double value = spin ? spin->GetValue() : edit ? edit->GetValue() : 0;
  const int intValue = spin ? spin->GetIntValue() : static_cast<int>(value);
  const std::wstring text = list ? list->GetStrValue() : edit ? edit->GetStrValue() : std::wstring();
  switch (id) {
    case 30184:
      if (!edit) break;
      edit->SetCheckState(vtapi::vtCheckFixed);
      m_stTabPar.iStateDlina = vtapi::vtCheckFixed;
      m_stTabPar.dDlina = value;
      break;
    case 30234:
      if (vtapi::IPropertyCheckBoxPtr check = control) m_stTabPar.bCreateLineVin = check->IsChecked();
      break;
    case 30285:
      textOther_.SetLhov(value, slNumTmp);
      // A change in 30285 or 30289 has the step signs worked out anew; 32096 stores the same field
      // as 30289 without that.
      AnalizZnHag(0);
      break;
    case 30289:
      textOther_.SetWHhov(value, slNumTmp);
      AnalizZnHag(0);
      break;
    case 32055: textOther_.SetLen(value); break;
    case 32056: textOther_.SetCount(intValue); break;
    case 32060: textOther_.SetNum(intValue); break;
    case 32062:
      textOther_.SetObozn(text.c_str(), slNumTmp);
      // Size entries need a designation, so their buttons follow whether one is set.
      ctrlOtherRazmer_.EnableButtom(!textOther_.GetObozn(slNumTmp).empty());
      break;
    case 32075: textOther_.SetNumTT(list ? list->GetCurrentIndex() : 0); break;
    case 32076: textOther_.SetHeroh(text.c_str()); break;
    case 32095: textOther_.SetThickness(value, slNumTmp); break;
    case 32096: textOther_.SetWHhov(value, slNumTmp); break;
    case 32108:
      textOther_.SetStandart(text.c_str());
      ctrlOtherText_.UpdateListObozn(textOther_);
      break;
    default: break;
  }
  // Reached for every id, also those not handled above.
  RefreshPreview(true);
}

// ---------------------------------------------------------------- commands of controls

void CConnectOther::OnDirectionButton(int32_t buttonId) {
  int kind = 0;
  for (; kind < 6; ++kind) {
    if (SLPropCtrlLeaderParams::kDirectionButtons[kind] == buttonId) break;
  }
  // The position in the button table is the stored setting: 0 to 5, or 6 for an id the table
  // lacks. Without a leader nothing else changes.
  m_stTabPar.lIndexTypePolka = kind;
  if (!m_leader) return;
  if ((slStep_ == slStepStart || slStep_ == slStepPointPolka) && buttonId != 30932) m_stTabPar.bEditPoint = false;
  const vtapi::vtShelfDirectionEnum shelf = m_leader->GetShelfDirection();
  // This button only turns a vertical shelf to the right and leaves any other as it is.
  if (buttonId == 30932) {
    if (shelf == vtapi::vtLSUp || shelf == vtapi::vtLSDown) m_leader->SetShelfDirection(vtapi::vtLSRight);
  } else if (textOther_.GetTextUp().empty() && textOther_.GetTextDown().empty()) {
    // Without text above or below it there is no shelf to direct.
    m_leader->SetShelfDirection(vtapi::vtLSNone);
  } else {
    static constexpr vtapi::vtShelfDirectionEnum kByKind[] = {vtapi::vtLSRight, vtapi::vtLSLeft, vtapi::vtLSRight,
                                                              vtapi::vtLSUp, vtapi::vtLSDown};
    // Positions 0 and 2 both give a right shelf, 1 left, 3 up and 4 down. The table has five
    // entries, so position 5 or more must not reach it.
    m_leader->SetShelfDirection(kByKind[kind]);
  }
  bUpdateShelfAutoP_ = true;
  // A direction given by button settles the direction step, so the input goes back to the shelf
  // point and the prompt is read again for the changed step.
  if (slStep_ == slStepDirectPolka) slStep_ = slStepPointPolka;
  if (m_process) {
    m_process->SetCursorText(GetStrPromptOther());
    m_process->RefreshCursorText();
  }
}

void CConnectOther::OnSizeEntryCommand(int32_t buttonId) {
  if (buttonId == 32104) {
    // With nothing deleted, the grid and the menu text still match the entries.
    if (!textOther_.DeleteParam(ctrlOtherRazmer_.GetSelStr())) return;
  } else {
    textOther_.AddParam(ctrlOtherRazmer_.GetSelStr(), ctrlOtherRazmer_.GetCountStr(), buttonId == 32102);
  }
  ctrlOtherRazmer_.SetParamGrid(textOther_);
  ctrlOtherText_.UpdateMenuText(textOther_);
}

void CConnectOther::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonId) {
  switch (buttonId) {
    case 30172: m_stTabPar.bSvKontur = !m_stTabPar.bSvKontur; break;
    case 30190: case 30191: case 30192: case 30193: case 30194: case 30932: OnDirectionButton(buttonId); break;
    case 30196: m_stTabPar.bOboznUpDown = false; break;
    case 30198: m_stTabPar.bOboznUpDown = true; break;
    case 30230:
      EditOtherTTWindow();
      ctrlOtherText_.UpdateListTT();
      // The list may have changed under the old index, so the choice goes back to the start.
      textOther_.SetNumTT(0);
      break;
    case 30232:
      // DeleteParamCommand reads this flag and starts the host command as this one ends.
      bRunEditOtherTT_ = true;
      ExitCommandLib();
      break;
    case 30301: case 30303: AnalizZnHag(buttonId); break;
    case 32032: ctrlMaterial_.RunBookMaterial(m_stDataPhysical, m_stTabPar.bDensityBookMaterial); break;
    case 32033: ctrlMaterial_.ListNewMaterial(m_stDataPhysical, m_stTabPar.bDensityBookMaterial); break;
    case 32058: m_stTabPar.bMontHov = false; break;
    case 32059: m_stTabPar.bMontHov = true; break;
    case 32063:
      m_stTabPar.bShowTT = !m_stTabPar.bShowTT;
      ctrlOtherText_.SetControlVisible(32075, m_stTabPar.bShowTT);
      // Hiding the field also empties it and the stored choice; otherwise an unseen requirement
      // would go on counting. The roughness field below is handled alike.
      if (!m_stTabPar.bShowTT) {
        ctrlOtherText_.ClearParam(true, false, false, false);
        textOther_.SetNumTT(0);
      }
      break;
    case 32064:
      m_stTabPar.bShowHeroh = !m_stTabPar.bShowHeroh;
      ctrlOtherText_.SetControlVisible(32076, m_stTabPar.bShowHeroh);
      if (!m_stTabPar.bShowHeroh) {
        ctrlOtherText_.ClearParam(false, false, true, false);
        textOther_.SetHeroh(L"");
      }
      break;
    case 32093: m_stTabPar.bCreateSsilka = !m_stTabPar.bCreateSsilka; break;
    case 32102: case 32103: case 32104: OnSizeEntryCommand(buttonId); break;
    case 32105:
      m_stTabPar.bKompontObozn = !m_stTabPar.bKompontObozn;
      // Switching off deletes the size entries, not just their display; switching on only opens
      // the group.
      if (!m_stTabPar.bKompontObozn) {
        textOther_.DeleteParam(-1);
        ctrlOtherRazmer_.ClearGrid(textOther_);
      } else if (groupProp_) {
        groupProp_->SetExpanded(true);
      }
      ctrlOtherRazmer_.EnableButtom(!textOther_.GetObozn(slNumTmp).empty());
      break;
    case 32109: textOther_.SetShowStandart(!textOther_.GetData().bHideStandart); break;
    default:
      if (control && control->GetId() == 32101) {
        textOther_.DeleteParam(-1);
        ctrlOtherRazmer_.ClearGrid(textOther_);
        ctrlOtherText_.UpdateMenuText(textOther_);
      } else if (vtapi::IPropertyEditPtr length = control; length && control->GetId() == 30184) {
        // Toggles the length between fixed and variable and stores the state with the current
        // value. Entering a number in the control makes it fixed again.
        const bool fixed = length->GetCheckState() == vtapi::vtCheckFixed;
        length->SetCheckState(fixed ? vtapi::vtCheckVariable : vtapi::vtCheckFixed);
        m_stTabPar.iStateDlina = length->GetCheckState();
        m_stTabPar.dDlina = length->GetValue();
      }
      break;
  }
  // Every command ends in this redraw, which, unlike RefreshPreview(true), leaves the menu text
  // alone.
  std::wstring text = textOther_.GetTextUp();
  ctrlOtherText_.SetPreviewText(kPreviewText, text);
  UpdateWndViewObozn();
  UpdateObozn(false);
}

// ---------------------------------------------------------------- menus

void CConnectOther::EditKindList(bool bDesignations) {
  const std::string kind = SLPropCtrlOtherText::KindTable();
  if (kind.empty()) return;
  const std::wstring standard = SLPropCtrlOtherText::KnownStandard(textOther_);
  const bool ofStandard = bDesignations && !standard.empty();
  const std::string table = ofStandard ? vtapi::WideToUtf8(standard) : kind;
  // Three cases: standards are edited in the kind's table; designations in a table named after the
  // known standard, or in the kind's table when none is known.
  const slTypeDataBase base = !bDesignations ? slBDStandartOther : ofStandard ? slBDParStandartOther : slBDNoStandartOther;
  const QString title = QLoadStr(bDesignations ? 31962 : 31963) + QString::fromStdString(table);
  EditListValueBD(base, table, slTypeValueText, title, QString(), bDesignations ? 63 : 31, true);
  ctrlOtherText_.UpdateMenuText(textOther_);
}

void CConnectOther::OnRoughnessMenu(int32_t menuId) {
  // Ids 42101 to 42104 give types 0 to 3; 42109 comes through here too and leaves the type as it
  // is. Either way the roughness text is emptied, in the data and in the control.
  if (menuId <= 42104) m_stTabPar.iTypeHerohv = menuId - 42101;
  ctrlOtherText_.UpdateMenuHerohov(textOther_.GetData().iTypeZnHeroh, true);
  textOther_.SetHeroh(L"");
  ctrlOtherText_.ClearParam(false, false, true, false);
}

// Clearing goes through both textOther_ and the controls, so that panel and designation stay
// alike. Cases that break end in a redraw with new menu text; those that return have made their
// own update or only edited a stored list.
void CConnectOther::OnUserMenuCommand(const vtapi::IPropertyControlPtr&, int32_t menuId) {
  switch (menuId) {
    case 42001:
      textOther_.ClearParam(true, false, false, false, false, false);
      ctrlOtherNum_.ClearParam();
      break;
    case 42002:
      textOther_.ClearParam(false, true, false, false, false, false);
      ctrlOtherText_.ClearParam(true, false, false, false);
      break;
    case 42003:
      textOther_.ClearParam(false, false, true, false, false, true);
      ctrlOtherText_.ClearParam(false, true, false, true);
      break;
    case 42004:
      textOther_.ClearParam(false, false, false, false, true, false);
      ctrlOtherRazmer_.ClearParam();
      break;
    case 42005:
      textOther_.ClearParam(false, false, false, true, false, false);
      ctrlOtherText_.ClearParam(false, false, true, false);
      RefreshPreview(false);
      return;
    case 42006:
      textOther_.ClearParam(true, true, true, true, true, true);
      ctrlOtherNum_.ClearParam();
      ctrlOtherText_.ClearParam(true, true, true, true);
      ctrlOtherRazmer_.ClearParam();
      ctrlOtherRazmer_.ClearGrid(textOther_);
      break;
    case 42007:
      // Here -1 stands for all entries rather than one row, hence the whole grid is cleared with
      // them.
      textOther_.DeleteParam(-1);
      ctrlOtherRazmer_.ClearGrid(textOther_);
      break;
    case 42009:
      ctrlOtherText_.UpdateListObozn(textOther_);
      textOther_.SetObozn(nullptr, slNumTmp);
      ctrlOtherText_.ClearParam(false, true, false, true);
      break;
    case 42010: EditKindList(false); return;
    case 42011: EditKindList(true); return;
    case 42101: case 42102: case 42103: case 42104: case 42109: OnRoughnessMenu(menuId); break;
    case 42105: case 42106: case 42107:
      textOther_.SetTypeZnHeroh(menuId - 42105);
      ctrlOtherText_.UpdateMenuHerohov(textOther_.GetData().iTypeZnHeroh, false);
      break;
    case 42108:
      EditListValueBD(slBDValueText, "Herohov", slTypeValueText, QStringLiteral("Herohov"), QString(), 17, true);
      return;
    default: break;
  }
  RefreshPreview(true);
}

// ---------------------------------------------------------------- technical requirements

void CConnectOther::EditOtherTTWindow() {
  // The dialog takes the list type and hands back through the same variable how it was left; the
  // picked texts come back in chosen.
  slTypeDialogListBox type = slDialogListBoxOtherTT;
  std::vector<std::wstring> chosen;
  int result = 0;
  {
    // The scope ends with the block, so it is closed before a further dialog opens.
    DialogHostScope scope;
    QDialogListBox dialog(nullptr, type, chosen, nullptr);
    result = scope.exec(dialog);
  }
  if (type == slDialogListEdit) {
    EditListValueBD(slBDTextOtherTT, "TemplateOtherTT", slTypeValueText, QStringLiteral("TemplateOtherTT"), QString(),
                    255, true);
    return;
  }
  if (type == slDialogListClose || result != QDialog::Accepted) return;
  // Accepting with nothing picked, or with one empty row, asks for free text instead, and an empty
  // answer cancels. Two rows of which one is empty pass as they are.
  if (chosen.empty() || (chosen.size() == 1 && chosen.front().empty())) {
    vtapi::IApplicationDialogsUtilsPtr dialogs = GetDialogsUtils();
    const std::wstring answer = dialogs ? dialogs->AskText(GetMainWindowHandle(), LoadStr(30230)) : std::wstring();
    if (answer.empty()) return;
    chosen = {answer};
  }
  CreateItemTT(chosen, static_cast<int>(chosen.size()));
}
