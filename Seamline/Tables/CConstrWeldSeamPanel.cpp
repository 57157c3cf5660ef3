// The construction-element panel: its tabs, the visibility of its options, the process tool
// bar, and the handlers that turn the user's actions into options, a redrawn phantom or a run
// mode that ends the current run.
#include "CSeamline.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtArrangement.h"

namespace {

constexpr int32_t kConstrNoSlideBox = 8;  // interface option: no preview

}  // namespace

// Builds the tab from top to bottom in the order of the calls and gives up with false at the first
// control that cannot be made. The starting states come from stParConstr_, so the options have to
// be loaded before this runs.
bool CConstrWeldSeam::CreateTabParam() {
  if (!CreateTab(30486, true)) return false;
  std::wstring text = textOboznStd_.GetOboznTextImeHablon(1, true);
  const TabParamConstr& p = stParConstr_;
  if (!ctrlTextConstr_.CreatePropCtrlTextConstrSeam(this, text)) return false;
  if (!ctrlTypeConstr_.CreatePropCtrlTypeConstrSeam(this, p.bTypeConstr != 0)) return false;
  if (!CreateGroupBegin(30166, false, true)) return false;
  if (!ctrlParConstr_.CreatePropCtrlParConstrSeam(this, p)) return false;
  if (!ctrlOformlConstr_.CreatePropCtrlOformlConstrSeam(this, p)) return false;
  CreateGroupEnd();
  if (!ctrlAdditionConstr_.CreatePropCtrlAdditionConstrSeam(this, p)) return false;
  if (!CreateGroupBegin(30163, true, true)) return false;
  if (!ctrlOrientConstr_.CreatePropCtrlOrientConstrSeam(this, p.bXX != 0, p.bYY != 0)) return false;
  if (!ctrlPointConstr_.CreatePropCtrlPointConstrSeam(this, dAngleDraw_)) return false;
  CreateGroupEnd();
  // When the option switches the preview off, the slide box is not created. ShowPhantomPreview
  // therefore asks whether the box is visible before it draws.
  if (!g_CSeamline->IsParInterfase(kConstrNoSlideBox, -1)) {
    if (!CreateSeparator(-1) || !ctrlSlideBox_.CreatePropCtrlSlideBox(this, 30909, 200)) return false;
    ctrlSlideBox_.SetGroup(phantomGroup_);
  }
  if (IsEditing()) {
    SetTextImeFrw(true);
  } else {
    UpdateContrlConstrWeldSeam();
  }
  return true;
}

// The tab's second argument is true just for command 221. While sizes are being set, the three
// values passed to the edit control are false, true and false, whatever the saved options say;
// otherwise the last two follow bEditConstr and bRunClerArea.
bool CConstrWeldSeam::CreateTabEdit() {
  const bool sizing = g_CSeamline->GetCommandId() == 221;
  if (!CreateTab(30673, sizing)) return false;
  return ctrlEditConstr_.CreatePropCtrlEditConstrSeam(this, sizing && !bSetSizeConstrWeldSeam_,
                                                      bSetSizeConstrWeldSeam_ || stParConstr_.bEditConstr,
                                                      !bSetSizeConstrWeldSeam_ && stParConstr_.bRunClerArea);
}

bool CConstrWeldSeam::CreateTabChoiceObozn() {
  if (!CreateTab(30245, false)) return false;
  return static_cast<bool>(CreateCheckBox(31094, stParConstr_.bCursorInfo != 0, vtapi::vtCheckBoxDefault));
}

// Brings the panel in line with the options, the joint and the phantom. CreateFantomSvHov calls it
// before its first check, so the controls are right even when no phantom can be built.
void CConstrWeldSeam::UpdateContrlConstrWeldSeam() {
  const TabParamConstr& p = stParConstr_;
  ctrlOrientConstr_.SetControlVisible(30523, !IsEditing() && !textOboznStd_.m_arrVar.empty());
  ctrlParConstr_.VisibleParConstrSeam(!p.bTypeConstr, textOboznStd_.m_iDopDetal != 0);
  ctrlOformlConstr_.VisibleOformlConstrSeam(p.bTypeConstr != 0, p.bCromka != 0,
                                            phantomGroup_ && phantomGroup_->GetCount() > 0);
  ctrlAdditionConstr_.VisibleAdditionConstrSeam(p);
  const std::wstring shown = ctrlTextConstr_.GetPreviewText(30487);
  // With no designation, or with the placeholder text already shown, both the designation and the
  // fragment line get their placeholder texts.
  if (shown.empty() || shown == LoadStr(30920)) {
    std::wstring none = LoadStr(30920), noFragment = LoadStr(30159);
    ctrlTextConstr_.SetPreviewText(30487, none);
    ctrlTypeConstr_.SetEditString(30495, noFragment);
  }
}

void CConstrWeldSeam::InitSpecToolBarType() {
  if (!m_procParam) return;
  // Mode 0 means that an element is being placed; the other modes get a bar without Help.
  // OnButtonClick recognises the main bar by this same type when it picks a help topic.
  const bool placing = iNewBasePointOrEditSizes_ == 0;
  m_procParam->SetSpecToolBar(placing ? vtapi::pnEnterEscHelp : vtapi::pnEnterEsc);
  // Buttons 504 and 505 are handled in OnButtonClick: the first opens the parameter dialog, the
  // second does the same as menu command 42401.
  if (placing && g_CSeamline->GetCommandId() == 202) {
    AddSpecButton(504, 57418, 32320, true);
    AddSpecButton(505, 57357, 32321, true);
  }
}

// Adds the panel's own handlers after those of the base class. Without an events object the base
// handlers are enough and the result is still true. The lambdas hold a plain this pointer, so the
// command must outlive the subscriptions.
bool CConstrWeldSeam::CreateEventsProcess() {
  if (!CBaseProcess::CreateEventsProcess()) return false;
  vtapi::IPropertiesManagerEventsPtr events = m_procParam ? m_procParam->GetEvents() : nullptr;
  if (!events) return true;
  events->AddUserMenuCommandHandler(kSeamlineDisplayName, [this](const vtapi::IPropertyControlPtr& control,
                                                                 int32_t id) { OnUserMenuCommand(control, id); });
  events->AddGetContextMenuTypeHandler(kSeamlineDisplayName,
                                       [this](int32_t x, int32_t y) { return OnGetContextMenuType(x, y); });
  events->AddFillContextPanelHandler(kSeamlineDisplayName,
                                     [this](const vtapi::IProcessContextPanelPtr& panel) { OnFillContextPanel(panel); });
  if (vtapi::IPropertiesManagerTabEventsPtr tabs = events)
    tabs->AddTabExpandedHandler(kSeamlineDisplayName, [this](int32_t tab) { return OnChangeTabExpanded(tab); });
  return true;
}

bool CConstrWeldSeam::OnButtonClick(int32_t buttonID) {
  switch (buttonID) {
    case 1:
      // Enter over picked seam contours starts their clearing; it places no element.
      if (IsClearAreaPicked()) {
        // The flag is set before leaving, so that it is in place when the run ends.
        bEditSizes_ = true;
        ExitCommandLib();
      } else {
        CreateConstrWeldSeam();
      }
      break;
    case 8: {
      const bool main = m_procParam && m_procParam->GetSpecToolBar() == vtapi::pnEnterEscHelp;
      const int mode = iNewBasePointOrEditSizes_;
      // The main bar opens topic 202, mode 1 opens 2221, mode 3 opens 2222, and any other state
      // opens 221.
      CSeamline::OpenHelpLib(main ? 202 : mode == 1 ? 2221 : mode == 3 ? 2222 : 221);
      break;
    }
    case 504: DialogEditParam(); break;
    case 505: OnUserMenuCommand(nullptr, 42401); break;
    default: break;
  }
  return true;
}

// Besides setting the state of Enter, this carries out work put off by two flags: bCreate_ resets
// the phantom, and bRun_ opens the parameter dialog.
bool CConstrWeldSeam::OnButtonUpdate(int32_t buttonID, bool& enable, int&) {
  if (bCreate_) {
    bCreate_ = false;
    ResetFantomConstr();
  }
  if (buttonID == 1) {
    const bool phantom = phantomGroup_ && phantomGroup_->GetCount() > 0;
    // Enter needs either a fixed point together with a phantom that has objects, or picked seam
    // contours. These are the two actions that OnButtonClick can start.
    enable = (IsPointFixed() && phantom) || IsClearAreaPicked();
  }
  if (bRun_ && IsVisibleActivePropertyTab()) {
    // Cleared before the dialog opens, so an update that arrives while the dialog is up does not
    // open it again. The flag waits until the property tab is visible.
    bRun_ = false;
    DialogEditParam();
  }
  return true;
}

// At least one part is always drawn: the last one unchecked brings another back.
void CConstrWeldSeam::SetDetailFlag(int32_t buttonID) {
  TabParamConstr& p = stParConstr_;
  uint8_t* flags[] = {&p.bDetal1, &p.bDetal2, &p.bDetal3};
  // The button ids are two apart: 30499 gives 0, 30501 gives 1 and 30503 gives 2.
  const int index = (buttonID - 30499) / 2;
  *flags[index] = ctrlParConstr_.IsMultiButtonChecked(30498, buttonID);
  if (p.bDetal1 || p.bDetal2 || p.bDetal3) return;
  // Unchecking the first part as the last one left brings back the second; unchecking the second
  // or third brings back the first. The flag and the button are both set, so panel and options
  // agree.
  const int32_t back = buttonID == 30499 ? 30501 : 30499;
  *flags[back == 30501 ? 1 : 0] = 1;
  ctrlParConstr_.MultiButtonChecked(30498, back, true);
}

// For changes that matter to a phantom already shown; with none, the new option simply waits for
// the next build.
void CConstrWeldSeam::RedrawIfPhantom() {
  if (phantomGroup_ && phantomGroup_->GetCount() > 0) UpdateFantomSvHov();
}

// Turns a button into an option. Cases that end with break go on to the rebuild at the end, while
// those that return either do their own update or need none. A new option that changes the drawing
// should therefore break.
void CConstrWeldSeam::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) {
  TabParamConstr& p = stParConstr_;
  const auto oforml = [this](int32_t id) { return ctrlOformlConstr_.IsMultiButtonChecked(30515, id) ? 1 : 0; };
  switch (buttonID) {
    case 30491: case 30493:
      p.bTypeConstr = buttonID == 30491;
      // With a standard chosen, the switch between seam and edges goes through SetTextImeFrw;
      // without one, just the panel's visibility is brought up to date.
      if (!textOboznStd_.m_sStandart.empty()) {
        SetTextImeFrw(false);
      } else {
        UpdateContrlConstrWeldSeam();
      }
      return;
    case 30499: case 30501: case 30503: SetDetailFlag(buttonID); break;
    case 30505: p.bCromka = ctrlParConstr_.IsMultiButtonChecked(30498, 30505); break;
    case 30507: p.bHtrix = oforml(buttonID); break;
    case 30509: p.bRazm = oforml(buttonID); break;
    case 30511: p.bDelNullRazm = oforml(buttonID); break;
    case 31742: p.bRazmHov = oforml(buttonID); break;
    case 31712: p.bRaznRazmerNull = oforml(buttonID); break;
    case 31713: p.bRaznRazmerNo = oforml(buttonID); break;
    case 30514:
      p.bMacro = ctrlAdditionConstr_.IsMultiButtonChecked(30513, 30514);
      // bMacro and bNoMacro exclude each other: checking one clears the other along with its
      // button. Both may be off.
      if (p.bMacro) {
        p.bNoMacro = 0;
        ctrlAdditionConstr_.MultiButtonChecked(30513, 30516, false);
      }
      break;
    case 30516:
      p.bNoMacro = ctrlAdditionConstr_.IsMultiButtonChecked(30513, 30516);
      if (p.bNoMacro) {
        p.bMacro = 0;
        ctrlAdditionConstr_.MultiButtonChecked(30513, 30514, false);
      }
      break;
    case 30866: p.bSetParLin = ctrlAdditionConstr_.IsMultiButtonChecked(30517, 30866); break;
    case 30868: p.bSetParam = ctrlAdditionConstr_.IsMultiButtonChecked(30517, 30868); break;
    case 30519: case 30521:
      (buttonID == 30519 ? p.bXX : p.bYY) = ctrlOrientConstr_.IsMultiButtonChecked(30518, buttonID);
      RedrawIfPhantom();
      return;
    case 30524: SetRunMode(1); return;
    case 30160: SetRunMode(3); return;
    case 31716: SetRunMode(4); return;
    default: {
      // Buttons of the size group are sorted out first; what remains is identified by its control,
      // and a missing control gives id 0, which matches nothing.
      if (SizesKindOfButton(buttonID) != kNoSizesKind) return OnSizesButton(buttonID);
      const int32_t id = control ? control->GetId() : 0;
      if (id == 30487) {
        DialogEditParam();
      } else if (id == 30526) {
        // The point control works as a switch. Without a phantom it falls back to its current
        // state, a fixed point is released, and a free one is fixed at the coordinates in the
        // edit.
        if (!phantomGroup_ || phantomGroup_->GetCount() == 0) {
          ctrlPointConstr_.SetEditState(30526, vtapi::vtCheckCurrent);
        } else if (IsPointFixed()) {
          ResetFantomConstr();
        } else {
          ctrlPointConstr_.SetEditState(30526, vtapi::vtCheckFixed);
          SetPointDrawConstr();
        }
      }
      return;
    }
  }
  UpdateFantomSvHov();
}

// Turns the existing phantom instead of building it again. It already stands at minus the old
// angle, so the difference is enough: from 30 to 45 it turns by 30 - 45 = -15 and ends at -45.
// dAngleDraw_ must be changed after the turn, since the turn needs the old value.
void CConstrWeldSeam::TurnPhantom(double angle) {
  vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
  if (arrangement) arrangement->RotateObjects(GroupItems(phantomGroup_), Xbt_, Ybt_, dAngleDraw_ - angle);
  dAngleDraw_ = angle;
  if (ctrlSlideBox_.IsVisibleSlideBox()) ctrlSlideBox_.UpdateSlideBox();
}

void CConstrWeldSeam::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  // A null control becomes id 0 and falls through to the default case.
  switch (control ? control->GetId() : 0) {
    case 30526:
      // Typed coordinates fix the point, but just when there is a phantom to move.
      if (phantomGroup_ && phantomGroup_->GetCount() > 0) {
        ctrlPointConstr_.SetEditState(30526, vtapi::vtCheckFixed);
        SetPointDrawConstr();
      }
      break;
    // The present angle is the fallback, so if it is returned the phantom turns by zero.
    case 30528: TurnPhantom(ctrlPointConstr_.GetEditDouble(30528, dAngleDraw_)); break;
    case 31094: stParConstr_.bCursorInfo = ctrlPointConstr_.IsCheckBox(31094, stParConstr_.bCursorInfo != 0); break;
    case 31313:
      stParConstr_.bEditConstr = ctrlEditConstr_.IsCheckBox(31313, stParConstr_.bEditConstr != 0);
      UpdateButtomEditConstr(false);
      break;
    case 31670: stParConstr_.bRunClerArea = ctrlEditConstr_.IsCheckBox(31670, stParConstr_.bRunClerArea != 0); break;
    default: break;
  }
}

bool CConstrWeldSeam::OnChangeTabExpanded(int32_t) {
  if (!IsEditConstrWeldSeam()) UpdateButtomEditConstr(true);
  return true;
}

// The control is not used, which lets the tool bar button pass a null one together with command
// 42401.
void CConstrWeldSeam::OnUserMenuCommand(const vtapi::IPropertyControlPtr&, int32_t menuID) {
  if (menuID == 42402) SetPropertyConstrParam();
  if (menuID == 42401) SetRunMode(2);
}

// The context panel belongs to the same state as the two extra tool bar buttons: command 202 in
// mode 0. Elsewhere the default menu appears.
vtapi::vtProcessContextMenuType CConstrWeldSeam::OnGetContextMenuType(int32_t, int32_t) {
  const bool placing = g_CSeamline->GetCommandId() == 202 && iNewBasePointOrEditSizes_ == 0;
  return placing ? vtapi::vtProcessContextPanel : vtapi::vtProcessDefaultContextMenu;
}

void CConstrWeldSeam::OnFillContextPanel(const vtapi::IProcessContextPanelPtr& panel) {
  if (!panel) return;
  for (int32_t id : {30487, 30490, 30498, 30515, 30513, 30523}) {
    vtapi::IPropertyControlPtr control = ctrlTextConstr_.GetControl(id);
    // Hidden controls are left out, so the context panel offers what the visibility update
    // currently allows.
    if (!control || !control->IsVisible()) continue;
    if (id == 30487) control->SetName(LoadStr(31370));
    panel->AddControl(control);
  }
}
