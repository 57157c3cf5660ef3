// The panel of the weld-seam table command: its two tabs, the tool bar, the buttons and the
// values written back into the options as the user changes them.
#include <algorithm>

#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "DialogHostScope.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogParTabColumn.h"
#include "SLHelpers.h"

namespace {

constexpr vtapi::NumericId kPanelKindProperty = 134784853542ull;
// These three identifiers are compared with the property of each report column and must equal
// their counterparts in CTableWeldSeamPictures.cpp. Otherwise the panel would offer options for
// other columns than the ones that get filled.
constexpr vtapi::NumericId kSeamPicture = 265981889984ull;
constexpr vtapi::NumericId kEdgePicture = 259115252653ull;
constexpr vtapi::NumericId kSeamEdgePicture = 255809499369ull;

}  // namespace

// Both the property and the report document must be there before anything is built, as the tabs
// depend on them. A false result means that the panel is not ready; for a failed tab the error
// text carries the name of the step.
bool CTableWeldSeam::InitProcessDopParamCreateTab() {
  vtapi::IPropertyMngPtr library = OpenPropertyLibraryWeld();
  propSys_ = library ? library->GetProperty(kPanelKindProperty) : nullptr;
  reportDoc_ = GetReportDoc();
  if (!propSys_ || !reportDoc_) return false;
  if (m_process) m_process->SetParameters(m_procParam);
  // Updating an existing table needs no tabs: the user only clicks tables and confirms, so a
  // caption, a prompt and the tool bar are enough.
  if (IsUpdateCommand()) {
    if (m_procParam) m_procParam->SetCaption(LoadStr(31730));
    if (m_process) m_process->SetPrompt(LoadStr(31729));
    InitSpecToolBarType();
    return true;
  }
  if (!CreateTabTable()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, L"CTableWeldSeam::CreateTabTable");
    return false;
  }
  if (!CreateTabRazm()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, L"CTableWeldSeam::CreateTabRazm");
    return false;
  }
  return true;
}

// Builds the controls group by group and stops at the first failure, leaving the groups already
// created in place. The groups receive stTabParam_, so the options must be loaded before this
// call.
bool CTableWeldSeam::CreateTabTable() {
  if (!CreateTab(30767, true)) return false;
  ctrlStyleTableSeam_.CreatePropCtrlStyleTableSeam(this);
  // The slide box is left out only when IsParInterfase reports the 0x1 setting; without
  // g_CSeamline it is created.
  if (!(g_CSeamline && g_CSeamline->IsParInterfase(0x1, -1)) &&
      !ctrlSlideBox_.CreatePropCtrlSlideBox(this, 30912, 80))
    return false;
  if (!CreateSeparator(-1) || !ctrlTypeTableSeam_.CreatePropCtrlTypeTableSeam(this, stTabParam_)) return false;
  if (!ctrlGroupParamFrw_.CreatePropCtrlGroupParamFrw(this, stTabParam_)) return false;
  // Has to follow the creation of ctrlGroupParamFrw_, because it ends by setting the visibility of
  // that group.
  CheckInsertFrwTable();
  if (!ctrlArrangTableSeam_.CreatePropCtrlArrangTableSeam(this, stTabParam_)) return false;
  if (!ctrlSaveTableSeam_.CreatePropCtrlSaveTableSeam(this, stTabParam_)) return false;
  return CreateSeparator(-1) && ctrlServisTableSeam_.CreatePropCtrlServisTableSeam(this);
}

bool CTableWeldSeam::CreateTabRazm() {
  return CreateTab(30778, false) &&
         ctrlInsertPointTableSeam_.CreatePropCtrlInsertPointTableSeam(this, stTabParam_.iIndexPriv);
}

void CTableWeldSeam::InitSpecToolBarType() {
  if (!m_procParam) return;
  m_procParam->SetSpecToolBar(vtapi::pnEnterEscHelp);
}

// ---------------------------------------------------------------- picture columns

void CTableWeldSeam::CheckInsertFrwTable() {
  // The flags are cleared first, so that those of the previously chosen style do not survive a
  // change of style, even when the method returns early.
  stTabParam_.bSeamConstrFrw = false;
  stTabParam_.bSeamFrw = false;
  stTabParam_.bConstrFrw = false;
  if (!reportDoc_) return;
  // The style index is set before GetStyle, so the columns examined belong to the style now
  // chosen.
  reportDoc_->SetStyleIndex(GetReportIndexStyle());
  vtapi::IReportStylePtr style = reportDoc_->GetStyle();
  if (!style) return;
  for (int32_t i = 0; i < style->GetColumnCount(); ++i) {
    vtapi::IReportStyleColumnPtr column = style->GetColumn(i);
    // A missing column yields 0, which equals none of the three identifiers. The checks below are
    // independent, so one style may raise several flags.
    const vtapi::NumericId id = column ? column->GetPropertyId() : 0;
    if (id == kSeamEdgePicture) stTabParam_.bSeamConstrFrw = true;
    if (id == kSeamPicture) stTabParam_.bSeamFrw = true;
    if (id == kEdgePicture) stTabParam_.bConstrFrw = true;
  }
  ctrlGroupParamFrw_.VisibleGroupParamFrw(stTabParam_);
}

// ---------------------------------------------------------------- events

bool CTableWeldSeam::OnButtonClick(int32_t buttonID) {
  // iIDParamCreate_ carries the outcome of the panel: Enter turns 0 or 1 into 2, Escape turns 1
  // back into 0, and button 31716 sets 3. Enter in any other state does nothing when creating a
  // table.
  switch (buttonID) {
    case vtapi::vtSpecButtonEnter:
      if (IsUpdateCommand()) {
        // Ends the choice of tables as CallBeckStaticUpdate does when the last mark is gone; the
        // marks still set stay in the list.
        pArrTableNoAttr_ = nullptr;
        ExitCommandLib();
      } else if (iIDParamCreate_ == 0 || iIDParamCreate_ == 1) {
        iIDParamCreate_ = 2;
        ExitCommandLib();
      }
      break;
    case vtapi::vtSpecButtonEscape:
      if (IsTableCommand() && (iIDParamCreate_ == 0 || iIDParamCreate_ == 1)) iIDParamCreate_ = 0;
      break;
    case vtapi::vtSpecButtonHelp: CSeamline::OpenHelpLib(IsUpdateCommand() ? 224 : 228); break;
    default: break;
  }
  return true;
}

// Only Enter is governed, and only outside the update command; otherwise the incoming enable value
// is left alone. In state 0 Enter is available at once; in any other state the insertion point
// control 30842 must be fixed first.
bool CTableWeldSeam::OnButtonUpdate(int32_t buttonID, bool& enable, int&) {
  if (buttonID != vtapi::vtSpecButtonEnter || IsUpdateCommand()) return true;
  enable = iIDParamCreate_ == 0 ||
           ctrlInsertPointTableSeam_.GetEditState(30842, vtapi::vtCheckCurrent) == vtapi::vtCheckFixed;
  return true;
}

void CTableWeldSeam::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) {
  switch (buttonID) {
    case 30812: {
      vtapi::IReportStylePtr style = reportDoc_ ? reportDoc_->GetStyle() : nullptr;
      if (!style) return;
      // The scope supplies the parent window and runs the dialog, so it must outlive the dialog
      // declared after it. A cancelled dialog leaves the table and the view as they are.
      DialogHostScope scope;
      QDialogParTabColumn dialog(scope.parent(), style, this);
      if (scope.exec(dialog) != QDialog::Accepted) return;
      if (assTable_) assTable_->Update();
      UpdateViewZagTabl();
      return;
    }
    case 30815: case 30819: case 30822:
      // The button is turned into the number kept for after the command exits: 30815 gives 217,
      // 30819 gives 218 and the remaining 30822 gives 219.
      iIDEditObozn_ = buttonID == 30815 ? 217 : buttonID == 30819 ? 218 : 219;
      ExitCommandLib();
      return;
    case 31716:
      // The value 3 keeps this exit distinct from the 2 that Enter sets.
      iIDParamCreate_ = 3;
      ExitCommandLib();
      return;
    case 30509: case 31742: case 30511: case 31712: case 31713: {
      const bool checked = ctrlGroupParamFrw_.IsMultiButtonChecked(30515, buttonID);
      ParamSetFrw& hov = stTabParam_.stFrwHov;
      // The reference picks the option that belongs to the button, and the last branch takes
      // whatever is left, here 31713. A button added to the case labels but not to this chain
      // would overwrite bRaznRazmerNo.
      bool& flag = buttonID == 30509 ? hov.bRazm : buttonID == 31742 ? hov.bRazmHov : buttonID == 30511 ? hov.bDelNullRazm
                   : buttonID == 31712 ? hov.bRaznRazmerNull : hov.bRaznRazmerNo;
      flag = checked;
      ctrlGroupParamFrw_.VisibleOformlConstrSeam();
      return;
    }
    case 32139: case 32141: case 32143: case 32144: {
      const bool checked = ctrlGroupParamFrw_.IsMultiButtonChecked(32138, buttonID);
      ParamSetFrw& edge = stTabParam_.stFrwKromka;
      // The same scheme for the edge picture, which has no counterpart to bRazmHov; 32144 falls to
      // the last branch.
      bool& flag = buttonID == 32139 ? edge.bRazm : buttonID == 32141 ? edge.bDelNullRazm
                   : buttonID == 32143 ? edge.bRaznRazmerNull : edge.bRaznRazmerNo;
      flag = checked;
      ctrlGroupParamFrw_.VisibleOformlConstrSeam();
      return;
    }
    case 32353:
      EditListValueBD(slBDValueText, "FiltrTypeOff", slTypeValueText, QLoadStr(32354), QString(), 31, true);
      // The edited list is loaded again before the group is refreshed, so the controls work with
      // the new values.
      LoadBDTypeOff();
      ctrlGroupParamFrw_.VisibleOformlConstrSeam();
      return;
    default: break;
  }
  // Reached only when the button number matched no case above, since those cases return. Here the
  // control's own number decides.
  if (control && control->GetId() == 30842) {
    iIDParamCreate_ = 1;
    // Each press swaps the two states: fixed becomes current and current becomes fixed. As the
    // state number is now 1, releasing the point also disables Enter through OnButtonUpdate.
    const auto state = ctrlInsertPointTableSeam_.GetEditState(30842, vtapi::vtCheckCurrent);
    ctrlInsertPointTableSeam_.SetEditState(30842, state == vtapi::vtCheckFixed ? vtapi::vtCheckCurrent
                                                                             : vtapi::vtCheckFixed);
  }
}

void CTableWeldSeam::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control) return;
  switch (control->GetId()) {
    case 30769:
      // The index is stored before the report style is set again. CheckInsertFrwTable runs last,
      // because another style may have other picture columns and so other option groups.
      stTabParam_.iIndexStyle = ctrlStyleTableSeam_.GetListCurrentStringIndex(30769);
      if (reportDoc_) reportDoc_->SetStyleIndex(GetReportIndexStyle());
      UpdateViewZagTabl();
      CheckInsertFrwTable();
      break;
    case 30779:
      // Any index other than 1, including a negative one for no selection, counts as 0, so the
      // choice between iNVert and iNGor stays two-way.
      stTabParam_.iIndexKomp = ctrlArrangTableSeam_.GetListCurrentStringIndex(30779) == 1 ? 1 : 0;
      ctrlArrangTableSeam_.SetParamNGorVert(stTabParam_);
      break;
    // One control serves both counts, and the current arrangement decides which one is written.
    // The count is kept at 1 or more: a reading of 0 or -1 is stored as 1.
    case 30787:
      (stTabParam_.iIndexKomp == 1 ? stTabParam_.iNVert : stTabParam_.iNGor) =
          std::max(1, ctrlArrangTableSeam_.GetListInt(30787, -1));
      break;
    case 30784: stTabParam_.dZazor = ctrlArrangTableSeam_.GetListDouble(30784, -1); break;
    case 30804: stTabParam_.bAssocTabl = ctrlTypeTableSeam_.IsCheckBox(30804, stTabParam_.bAssocTabl); break;
    case 30807: stTabParam_.bTextSsilka = ctrlTypeTableSeam_.IsCheckBox(30807, stTabParam_.bTextSsilka); break;
    case 31921: stTabParam_.bOnFiltrType = ctrlTypeTableSeam_.IsCheckBox(31921, stTabParam_.bOnFiltrType); break;
    case 30793:
      // The new base point is stored before the phantom is adjusted, so the preview follows the
      // choice just made.
      stTabParam_.iIndexPriv = ctrlInsertPointTableSeam_.GetBasePoint();
      SetPhatomBasePoint();
      break;
    case 30842:
      // Entering a coordinate counts as choosing the point: the state becomes 1 and the point is
      // fixed, which makes Enter available, and then the values are read.
      iIDParamCreate_ = 1;
      ctrlInsertPointTableSeam_.SetEditState(30842, vtapi::vtCheckFixed);
      ReadInsertionPoint();
      break;
    case 31661:
      stTabParam_.bNewDoc = ctrlSaveTableSeam_.IsCheckBox(31661, stTabParam_.bNewDoc);
      ctrlSaveTableSeam_.VisibleAndEnablePropCtrlSaveTableSeam(stTabParam_.bNewDoc);
      break;
    case 31662: stTabParam_.iIndexSaveTypeDoc = ctrlSaveTableSeam_.GetListCurrentStringIndex(31662); break;
    case 32136:
      // Both refreshes are needed: the first shows or hides the group according to the options,
      // the second does the same for the formatting options of the picture.
      stTabParam_.bSeam = ctrlGroupParamFrw_.IsCheckBox(32136, stTabParam_.bSeam);
      ctrlGroupParamFrw_.VisibleGroupParamFrw(stTabParam_);
      ctrlGroupParamFrw_.VisibleOformlConstrSeam();
      break;
    case 32137:
      stTabParam_.bConstr = ctrlGroupParamFrw_.IsCheckBox(32137, stTabParam_.bConstr);
      ctrlGroupParamFrw_.VisibleGroupParamFrw(stTabParam_);
      ctrlGroupParamFrw_.VisibleOformlConstrSeam();
      break;
    default: break;
  }
}
