// The special buttons of the weld designation command: their states, their clicks, Enter in a
// drawing and in a model, the leader-editing modes (point editing and branch adding) and the
// check of the around-contour sign.
#include <algorithm>

#include "CEditPointLeader.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "CWeldSymbols.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogBaseWeld.h"
#include "QDialogChoiceTipHov.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kStepEdit;

namespace {

constexpr int32_t kButtonNew = vtapi::vtSpecButtonSearch;
constexpr int32_t kButtonHelp = 8;
constexpr int32_t kButtonPointEditing = 501;
constexpr int32_t kButtonBranchAdding = 502;
constexpr int32_t kButtonPreviewText = 503;
constexpr int32_t kButtonKeepBranchAdding = 506;
constexpr int32_t kNoTypeStandardBit = 1 << 25;  // lParCom1
constexpr int32_t kContourCheckBit = 1 << 23;    // lParCom1
constexpr int32_t kEditNone = 0;
constexpr int32_t kEditPoints = 1;
constexpr int32_t kEditBranches = 2;
constexpr uint32_t kEnterInModel = 198;
constexpr int32_t kPromptNew = 30152;

bool Is3DActive() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is3Doc(); }

// The prompt of a cursor step when a leader-editing mode ends.
int32_t PromptOfStep(int32_t step) {
  // The index is the cursor step, so step 3 ends on prompt 30155 and step 5 on 30153. A step
  // outside 0 to 5 gets the prompt of a new designation instead of reading past the table.
  static constexpr int32_t kPrompts[] = {30152, 30155, 30156, 30155, 30152, 30153};
  return step >= 0 && step <= 5 ? kPrompts[step] : kPromptNew;
}

// A missing leader and a missing text object both count as no text, so callers need no check of
// their own.
bool HasText(const vtapi::ILeaderPtr& leader, vtapi::vtLeaderTextEnum which) {
  vtapi::ITextPtr text = leader ? leader->GetText(which) : nullptr;
  return text && !text->GetStr().empty();
}

}  // namespace

// ---------------------------------------------------------------- states

bool CWeldSymbols::IsNoTipStandartObozn(int32_t iTypeObozn) {
  return iTypeObozn == 0 && textSt_.m_sTip.empty() && g_CSeamline && g_CSeamline->IsParCom1(kNoTypeStandardBit);
}

// A model and a drawing apply their own early answers first, then share the last three checks. In
// a model kind 3 passes even without a leader. In a drawing the edit step is enough for kinds
// other than 2; otherwise step 3 or later and a leader are needed, and kinds above 2 then pass
// without text. What is left needs shelf text, or for kind 2 a number: with both texts empty,
// iNumHov_ 4 enables Enter and 0 does not.
bool CWeldSymbols::IsEnableEnter() {
  const int32_t kind = GetTypeOboznWeld();
  if (Is3DActive()) {
    if (kind == 3) return true;
    if (!leader_) return false;
  } else {
    if (kind != 2 && iTypeRunCursor_ == kStepEdit) return true;
    if (iTypeRunCursor_ < 3 || !leader_) return false;
    if (kind > 2) return true;
  }
  if (IsNoTipStandartObozn(kind)) return false;
  if (HasText(leader_, vtapi::vtLeaderTextOnShelf) || HasText(leader_, vtapi::vtLeaderTextUnderShelf)) return true;
  return kind == 2 && iNumHov_ > 0;
}

// Besides answering for one button, each call keeps the length field in step with the cursor step
// and starts work that was put off until the panel is visible. Where a case sets no enable or
// check, the caller's value stands.
bool CWeldSymbols::OnButtonUpdate(int32_t buttonID, bool& enable, int& check) {
  switch (buttonID) {
    case vtapi::vtSpecButtonEnter: enable = IsEnableEnter(); break;
    case kButtonNew: enable = static_cast<bool>(baseLeader2D_) || static_cast<bool>(baseLeader3D_); break;
    case kButtonPointEditing: check = stTabPar_.bEditPoint ? 1 : 0; break;
    case kButtonBranchAdding:
      check = stTabPar_.bOtvetvl ? 1 : 0;
      // Point editing blocks this button except in the edit step, where ClickBranchAdding can
      // switch straight from one mode to the other.
      enable = !stTabPar_.bEditPoint || iTypeRunCursor_ == kStepEdit;
      break;
    case kButtonPreviewText: enable = ctrlSymbolText_.IsVisiblePreviewText() || IsSimplifiedRecordOfCaller(); break;
    case kButtonKeepBranchAdding:
      // The keep option cannot outlive branch adding itself, so it is dropped here whenever the
      // main flag is off, whichever path turned it off.
      if (!stTabPar_.bOtvetvl) stTabPar_.bOtvetvlSave = false;
      check = stTabPar_.bOtvetvlSave ? 1 : 0;
      enable = stTabPar_.bOtvetvl;
      break;
    default: break;
  }
  vtapi::IPropertyEditPtr& length = ctrlLeaderParams_.GetEditLength();
  const bool lengthEnabled = iTypeRunCursor_ == 0 || iTypeRunCursor_ == 1;
  // The length can be edited only in steps 0 and 1. The state is compared first, so repeated
  // updates do not set the same value again.
  if (length && length->IsEnabled() != lengthEnabled) length->SetEnabled(lengthEnabled);
  // While the tab is hidden the two start flags stay set, and a later update picks them up.
  if (!IsVisibleActivePropertyTab()) return true;
  if (iRunCommand_ == 1) {
    // The flag is cleared before the call, so an update that arrives during it does not start the
    // same work twice. The dialog flag is looked at only when no command is waiting, so with both
    // set the dialog starts on a later update.
    iRunCommand_ = 0;
    PressPreviewText();
  } else if (bRunDialog_) {
    bRunDialog_ = false;
    CreateWindowEditParam();
  }
  return true;
}

// A simplified designation has no text to preview, but handed in by the 3D library it is edited
// in its own dialog all the same.
bool CWeldSymbols::IsSimplifiedRecordOfCaller() const {
  return GetTypeOboznWeld() == 3 && g_CSeamline && g_CSeamline->IsData3D() && Is3DActive();
}

// Sends the preview control through OnControlCommand, the path of a control event, so that the
// button and the delayed start share one handler. Without the control nothing happens.
void CWeldSymbols::PressPreviewText() {
  vtapi::IPropertyControlPtr control = ctrlSymbolText_.GetIPropertyPreviewText();
  if (control) OnControlCommand(control, control->GetId());
}

// ---------------------------------------------------------------- clicks

bool CWeldSymbols::OnButtonClick(int32_t id) {
  // Only Enter can report failure; the other ids, unknown ones included, return true.
  switch (id) {
    case vtapi::vtSpecButtonEnter: return ClickEnter();
    case vtapi::vtSpecButtonEscape: ClickEscape(); break;
    case kButtonNew: ClickNewDesignation(); break;
    case kButtonHelp:
      // Command 200 in a model opens the help topic of 195; otherwise the topic is the command's
      // own id.
      CSeamline::OpenHelpLib(Is3DActive() && g_CSeamline->GetCommandId() == 200 ? 195
                                                                               : static_cast<int>(g_CSeamline->GetCommandId()));
      break;
    case kButtonPointEditing: ClickPointEditing(); break;
    case kButtonBranchAdding: ClickBranchAdding(); break;
    case kButtonPreviewText: PressPreviewText(); break;
    case kButtonKeepBranchAdding: stTabPar_.bOtvetvlSave = !stTabPar_.bOtvetvlSave; break;
    default: break;
  }
  return true;
}

// Enter has three outcomes. A model called in by the 3D library gets the designation back, another
// model goes on to RunBondara, whose result is returned, and a drawing creates the designation.
bool CWeldSymbols::ClickEnter() {
  if (Is3DActive()) {
    if (g_CSeamline->IsData3D()) {
      HandBackDesignation3D();
      return true;
    }
    return RunBondara(kEnterInModel);
  }
  if (stTabPar_.bEditPoint && iTypeEditCursor_ == kEditPoints) {
    // Point editing must end before the designation is made: the reset deletes the hot points and,
    // in step 3 or the edit step, puts back the branch at the cursor.
    ResetPointAndOtvetvl(2, 0);
    iTypeEditCursor_ = kEditNone;
    if (stTabPar_.bCreateSsilka) UpdateObozn(false);
  }
  AutoCreateOboznWeld();
  return true;
}

void CWeldSymbols::ClickEscape() {
  if (iTypeEditCursor_ == kEditPoints && IsActive2DDocument()) DeleteEditHotPoint();
  stTabPar_.bOtvetvl = stTabPar_.bOtvetvlSave = false;
  // The cancel code is stored before the command exits, so that it is already in place when the
  // command ends.
  CancelCallIn3D();
  ExitCommandLib();
}

// This command's designation, as its panel and dialogs left it, not the call-in record read
// afresh.
void CWeldSymbols::HandBackDesignation3D() {
  if (CreateLeader3D()) FillDesignationParam();
  g_CSeamline->SetLibError(-3, L"");
}

void CWeldSymbols::CancelCallIn3D() {
  // Only an untouched error code becomes -2. After HandBackDesignation3D has set -3, a following
  // Escape leaves that result as it is.
  if (g_CSeamline && g_CSeamline->IsData3D() && g_CSeamline->GetLibError() == 0) g_CSeamline->SetLibError(-2, L"");
}

void CWeldSymbols::ClickNewDesignation() {
  // The editing mode is closed first, while the base leader it works on still exists. Branch
  // adding stays on if its keep option is set.
  ResetPointAndOtvetvl(1, 0);
  ClearBaseLeader();
  UpdateContrlTypeWeld();
  UpdateParamIntellect(false, false);
  if (!IsActive2DDocument() || !m_process) return;
  // The reset above has just shown the prompt of the old step, so in a drawing it is replaced by
  // the one for a new designation.
  m_process->SetPrompt(LoadStr(kPromptNew));
}

void CWeldSymbols::ClickPointEditing() {
  SwitchPointEditing();
  UpdateParamIntellect(false, false);
}

// Point editing and branch adding exclude each other: switching the first on clears the second. In
// steps 0 and 1 only the flags change, since no mode is started yet. Switching off in step 3 turns
// branch adding on and returns to mode kEditNone, where SwitchEditMode adds the branch at the
// cursor again.
void CWeldSymbols::SwitchPointEditing() {
  TabParWeldAndOther& t = stTabPar_;
  t.bEditPoint = !t.bEditPoint;
  if (t.bEditPoint) t.bOtvetvl = false;
  if (iTypeRunCursor_ <= 1) return;
  if (t.bEditPoint) return EditPointAndOtvetvl(kEditPoints);
  if (iTypeRunCursor_ == 3 || iTypeRunCursor_ == kStepEdit) t.bOtvetvl = true;
  EditPointAndOtvetvl(iTypeRunCursor_ == kStepEdit ? kEditBranches : kEditNone);
}

// Counterpart of SwitchPointEditing. Switching off in step 3 or the edit step moves on to point
// editing, while steps 2 and 4 just end the mode. Switching on starts a mode only in the edit
// step; elsewhere the flag alone changes.
void CWeldSymbols::ClickBranchAdding() {
  TabParWeldAndOther& t = stTabPar_;
  t.bOtvetvl = !t.bOtvetvl;
  const int32_t step = iTypeRunCursor_;
  if (!t.bOtvetvl) {
    t.bOtvetvlSave = false;
    if (step == 3 || step == kStepEdit) {
      t.bEditPoint = true;
      EditPointAndOtvetvl(kEditPoints);
    } else if (step == 2 || step == 4) {
      EditPointAndOtvetvl(kEditNone);
    }
    return;
  }
  if (step <= 1 || step == kStepEdit) t.bEditPoint = false;
  if (step == kStepEdit) EditPointAndOtvetvl(kEditBranches);
}

// ---------------------------------------------------------------- Enter in a model

bool CWeldSymbols::RunBondara(uint32_t uIdCommand) {
  if (!g_CSeamline || !g_CSeamline->IsLibBondara(true)) return false;
  // The id is stored before the joint is known, so a false return further down leaves it at
  // uIdCommand. Commands other than Enter need nothing more.
  g_CSeamline->SetCommandId(uIdCommand);
  if (uIdCommand != kEnterInModel) return true;
  const int32_t kind = GetTypeOboznWeld();
  // A standard with bit 0x4 in its parameter goes straight to command 185, and no joint letter is
  // needed.
  if (kind == 0 && (GetSysParamStandart(textSt_.m_sStandart, slTypeParamFiltr, nullptr, nullptr) & 0x4)) {
    g_CSeamline->SetCommandId(185);
    return true;
  }
  CTextOboznSvHov* model = StandardTextModel(kind);
  if (!model) return false;
  // The first character alone picks the command: a type of "Т3" gives "Т" and command 192.
  std::wstring letter = model->m_sTip.empty() ? std::wstring() : model->m_sTip.substr(0, 1);
  if (letter.empty()) {
    // No joint type known: the user says which joint the seam is.
    letter = model->m_sStandart;
    DialogHostScope scope;
    // One variable serves both ways: it brings the standard into the dialog and is read afterwards
    // as the chosen letter. Cancelling or an empty choice ends without a command.
    QDialogChoiceTipHov choice(nullptr, kind, letter);
    if (scope.exec(choice) != QDialog::Accepted || letter.empty()) return false;
  }
  // The letters are Cyrillic, so Latin characters of the same look do not match and lead to the
  // false return below.
  static constexpr std::pair<wchar_t, uint32_t> kCommandOfJoint[] = {
      {L'Н', 193}, {L'С', 190}, {L'Т', 192}, {L'У', 191}};
  for (const auto& [joint, command] : kCommandOfJoint) {
    if (letter.front() != joint) continue;
    g_CSeamline->SetCommandId(command);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- leader-editing modes

void CWeldSymbols::AddBranchAtCursor() {
  if (!branchs2D_) return;
  // DeleteCursorBranch removes the branch with the highest index, so it counts on this one being
  // the last.
  branchs2D_->AddBranch(xi_, yi_);
  if (vtapi::IDrawingObjectPtr object = baseLeader2D_) object->Update();
}

void CWeldSymbols::DeleteCursorBranch() {
  // One branch is always left on the leader. With three branches index 2 goes; with one nothing is
  // deleted.
  if (!branchs2D_ || branchs2D_->GetCount() <= 1) return;
  branchs2D_->DeleteBranch(branchs2D_->GetCount() - 1);
  if (vtapi::IDrawingObjectPtr object = baseLeader2D_) object->Update();
}

void CWeldSymbols::EditPointAndOtvetvl(int iRegim) {
  if (Is3DActive()) return;
  // The old mode is closed first, because the reset reads iTypeEditCursor_ to know what to undo
  // and then clears it. The new mode is stored at the very end, so point editing without branches
  // returns early and leaves the mode at kEditNone.
  ResetPointAndOtvetvl(2, iRegim);
  if (iRegim == kEditBranches) {
    if (IsEdited()) AddBranchAtCursor();
    if (m_process) m_process->SetPrompt(LoadStr(30155));
  } else if (iRegim == kEditPoints) {
    if (!branchs2D_) return;
    CreateEditHotPoint();
    if (m_process) m_process->SetPrompt(LoadStr(30251));
  }
  iTypeEditCursor_ = iRegim;
}

// Hot points go first whatever the reset type. Type 0 then clears the mode flags and the cursor
// branch but keeps prompt and mode, type 1 clears the flags, type 2 keeps them and adapts the
// branches to iRegimEdit, and type 3 clears only the two branch flags. Types 1 and 2 go on to
// restore the prompt and end the mode.
void CWeldSymbols::ResetPointAndOtvetvl(int iTypeReset, int iRegimEdit) {
  TabParWeldAndOther& t = stTabPar_;
  if (iTypeEditCursor_ == kEditPoints && IsActive2DDocument()) DeleteEditHotPoint();
  switch (iTypeReset) {
    case 0:
      t.bEditPoint = false;
      if (!t.bOtvetvlSave) t.bOtvetvl = false;
      // During point editing no branch follows the cursor, so deleting the last one would take a
      // real branch of the designation.
      if (iTypeEditCursor_ != kEditPoints) DeleteCursorBranch();
      return;
    case 1:
      t.bEditPoint = false;
      if (!t.bOtvetvlSave) t.bOtvetvl = false;
      break;
    case 2: SwitchEditMode(iRegimEdit); break;
    case 3: t.bOtvetvl = t.bOtvetvlSave = false; return;
    default: return;
  }
  if (m_process) m_process->SetPrompt(LoadStr(PromptOfStep(iTypeRunCursor_)));
  iTypeEditCursor_ = kEditNone;
}

// Leaving the current leader-editing mode: the branch that followed the cursor goes, or one
// comes back for the mode that needs it.
void CWeldSymbols::SwitchEditMode(int iRegimEdit) {
  const int32_t step = iTypeRunCursor_;
  if (iTypeEditCursor_ == kEditBranches) return DeleteCursorBranch();
  if (iTypeEditCursor_ == kEditPoints) {
    if (step == 3 || step == kStepEdit) AddBranchAtCursor();
    return;
  }
  // In the edit step with no mode active the last branch belongs to the designation and must stay.
  // In other steps it is the one following the cursor and has to go before points are edited.
  if (iRegimEdit == kEditPoints && step != kStepEdit) return DeleteCursorBranch();
  if (iRegimEdit == kEditNone && step == 3) AddBranchAtCursor();
}

void CWeldSymbols::GetPosCursor(double& x, double& y) {
  x = xi_;
  y = yi_;
}

bool CWeldSymbols::IsSelectObjects() {
  vtapi::IVeltraDocument2DPtr drawing = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  vtapi::ISelectionManagerPtr selection = drawing ? drawing->GetSelectionManager() : nullptr;
  return selection && selection->GetCount() > 0;
}

// ---------------------------------------------------------------- the text dialogs

// Whether the cursor stands on the edited designation's shelf: within the leader text style's
// larger height of the segment from the leader's base point to the end of its shelf.
bool CWeldSymbols::IsCreateWindowEditParam() {
  if (!baseLeader2D_ || !leader_ || !branchs2D_ || !docFrame_ || !m_viewsDoc || !g_CSeamline) return false;
  vtapi::IViewPtr view = m_viewsDoc->GetActiveView();
  vtapi::IViewPointConversionPtr conversion = view;
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
  vtapi::IStylesManagerPtr styles = operations ? operations->GetStylesManager() : nullptr;
  vtapi::ITextStylePtr style = styles ? styles->GetTextStyle(vtapi::vtTSLeader2) : nullptr;
  vtapi::IDrawingObjectPtr object = baseLeader2D_;
  vtapi::IMath2DPtr math = g_VeltraApp ? vtapi::IMath2DPtr::Query(g_VeltraApp) : nullptr;
  if (!conversion || !style || !object || !math) return false;
  double x = 0, y = 0;
  // The cursor goes from window to sheet and then to view coordinates, so that it can be measured
  // against the leader's points.
  docFrame_->WindowToDocument(static_cast<int32_t>(xi_), static_cast<int32_t>(yi_), x, y);
  conversion->SheetToView(x, y);
  double xShelf = 0, yShelf = 0;
  leader_->GetShelfPoint(xShelf, yShelf);
  const double scale = view->GetScale() > 0 ? view->GetScale() : 1;
  // Text sizes are divided by the view scale to match view coordinates: height 5 and line step 7
  // at scale 0.5 give a reach of 14. A scale of zero or less was replaced by 1, which keeps the
  // division valid.
  const double reach = std::max(style->GetHeight(), style->GetLineStep()) / scale;
  return math->DistancePntLineSeg(x, y, branchs2D_->GetX0(), branchs2D_->GetY0(), xShelf, yShelf) < reach;
}

void CWeldSymbols::UpdateEditTextObozn(bool bUpdate) {
  if (!pQDialogWeld_) return;
  if (bUpdate) {
    // The contour check runs before the texts and the drawing are refreshed, because it may switch
    // the around-contour sign off.
    AnalizZnakKonturHov(0);
    SetTextOboznahenie(false, true);
    if (iTypeRunCursor_ == kStepEdit && IsActive2DDocument()) UpdateObozn(false);
  }
  // With Ctrl the changes above are applied, but nothing is created or handed back and the command
  // keeps running.
  if (IsDialogCtrlPressed()) return;
  if (g_CSeamline && g_CSeamline->IsData3D() && g_CSeamline->GetCommandId() == 200 && Is3DActive()) {
    // Called in by the 3D library: OK hands the designation back, Cancel ends the call cancelled.
    if (bUpdate)
      HandBackDesignation3D();
    else
      CancelCallIn3D();
    return ExitCommandLib();
  }
  // The panel's dialog only composes: OK has handed its texts over and the command goes on.
  if (bDialogFromPanel_) return;
  if (bUpdate) AutoCreateOboznWeld();
  ExitCommandLib();
}

bool CWeldSymbols::IsDialogCtrlPressed() const { return pQDialogWeld_ && pQDialogWeld_->IsCtrl(); }

void CWeldSymbols::UpdateContrlFromDialogTextSeam(int32_t iTypeObozn) {
  ctrlArrowType_.UpdateVisiblePropCtrlArrowType(iTypeObozn, iTypeHablon_);
  ctrlAuxiliarySigns_.UpdateVisibleEnableCheckedIconVspZnak(iTypeObozn, iTypeHablon_, true);
  // The panel controls are refreshed in any document, the leader only in an active drawing. Its
  // signs are set before UpdateObozn, which then works with the new values.
  if (!IsActive2DDocument() || !leader_) return;
  leader_->SetAllRound(stTabPar_.bSvKontur);
  leader_->SetSignType(stTabPar_.bMontHov ? vtapi::vtLeaderSignMount : vtapi::vtLeaderSignNone);
  UpdateObozn(false);
}

// ---------------------------------------------------------------- the around-contour sign

void CWeldSymbols::AnalizZnakKonturHov(int iSet) {
  // The around-contour sign conflicts with either of the two m_bNoZam flags. On a conflict iSet -1
  // only warns, 0 drops the contour sign, and 1 clears both flags and rebuilds the text. Kinds
  // without such signs just get their icons refreshed.
  if (!g_CSeamline) return;
  // With the option off, a request to correct the signs turns into a warning and the user's choice
  // stays unchanged.
  if (!g_CSeamline->IsParCom1(kContourCheckBit)) iSet = -1;
  CTextDopZnSvHov* signs = nullptr;
  switch (GetTypeOboznWeld()) {
    case 0: signs = &textSt_.m_CDopZnHer; break;
    case 1: signs = &textNoSt_.m_CDopZnHer; break;
    case 2: signs = &textOdin_; break;
    default: break;
  }
  if (signs && stTabPar_.bSvKontur && (signs->m_bNoZamUp || signs->m_bNoZamDown)) {
    if (iSet == -1) {
      LibMessage(30258, vtapi::vtMessageWarning, true);
    } else if (iSet == 0) {
      stTabPar_.bSvKontur = false;
    } else if (iSet == 1) {
      signs->m_bNoZamUp = signs->m_bNoZamDown = false;
      SetOboznTextControl();
    }
  }
  ctrlAuxiliarySigns_.UpdateVisibleEnableCheckedIconVspZnak(stTabPar_.lIndexTypeObozn, iTypeHablon_, true);
}
