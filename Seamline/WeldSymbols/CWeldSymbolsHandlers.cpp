// The designation command's reactions to its property panel: control commands (buttons,
// multi-buttons, previews), changed values, chosen list items, and the change of kind.
#include "CIntellectWeldSymbols.h"
#include "CSeamline.h"
#include "CParamWeldSymbols.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kDensityEdit;
using weld_symbols::kMassPerMeterEdit;
using weld_symbols::kStepEdit;
using weld_symbols::kIntellectOnBit;
using weld_symbols::Is2DDrawing;

namespace {

constexpr int32_t kSideKeepsArrowBit = 1 << 4;       // lParCom: the side buttons leave the arrow
constexpr int32_t kKeepNumberOnKindBit = 1 << 17;    // lParCom: the number follows a change of kind
constexpr int32_t kLastDesignationList = 30929;
constexpr int32_t kEditListDelete = 2;
constexpr int32_t kCountField = 30200;
constexpr int32_t kNumberField = 30203;
constexpr int32_t kArrowLength = 30184;
constexpr int32_t kSectionEdit = 30816;
constexpr int32_t kMassMethodSwitch = 30813;
constexpr int32_t kSizeGrid = 30738;
constexpr int32_t kLeaderLineCheck = 30234;
constexpr int32_t kIntellectSwitch = 31049;


// The host shelf direction of a shelf direction index (5, automatic, is decided by the caller).
vtapi::vtShelfDirectionEnum ShelfOfIndex(int32_t index) {
  switch (index) {
    case 1: return vtapi::vtLSLeft;
    case 3: return vtapi::vtLSUp;
    case 4: return vtapi::vtLSDown;
    default: return vtapi::vtLSRight;
  }
}

// The kind a designation-kind button stands for; -1 for another button.
int32_t KindOfButton(int32_t buttonId) {
  static constexpr int32_t kButtons[] = {31134, 31137, 31139, 31141, 31143, 31145, 31147};
  for (int32_t kind = 0; kind < 7; ++kind)
    if (kButtons[kind] == buttonId) return kind;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------- small helpers

bool CWeldSymbols::IsISODIN() const {
  const int32_t kind = stTabPar_.lIndexTypeObozn == 6 ? iTypeHablon_ : stTabPar_.lIndexTypeObozn;
  return kind == 4 || kind == 5;
}

bool CWeldSymbols::IsVisibleView(int32_t iTypeObozn) const {
  if (iTypeObozn == 6 && iTypeHablon_ < 0) return false;
  const int option = iTypeObozn == 3 ? 4 : Is2DDrawing() ? 1 : 2;
  return !g_CSeamline->IsParInterfase(option, -1);
}

void CWeldSymbols::SetCountAndField(int count) {
  iSummHov_ = count;
  ctrlNumAndSumm_.SetCount(count);
}

void CWeldSymbols::RecomputeLengthAndMass() { CalculateLengthAndMassMaterialSeam(true); }

void CWeldSymbols::RedrawWhenEditing() {
  if (IsEdited()) UpdateObozn(true);
}

int CWeldSymbols::GetNewNumberWeld(bool bNew) {
  return CreateParamWeldSymbols() ? pCParamWeld_->GetNewNumberWeld(bNew) : 0;
}

// ---------------------------------------------------------------- control commands

void CWeldSymbols::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonId) {
  if (!g_CSeamline) return;
  if (!control) {  // a kind switched by the command itself, as if its button were pressed
    if (KindOfButton(buttonId) < 0) return;
    ClickKind(buttonId);
    UpdateContrlTypeWeld();
    return;
  }
  const int32_t controlId = control->GetId();
  const auto isChecked = [&](int32_t button) { return ctrlWeldType_.IsMultiButtonChecked(controlId, button); };
  if (controlId == kLastDesignationList && buttonId == kEditListDelete) {
    ctrlWeldLast_.DeleteStringOboznList();
  } else if ((buttonId == controlId && vtapi::IsSameObject(control, ctrlSymbolText_.GetIPropertyPreviewText())) ||
             buttonId == 31891) {
    ClickDesignationDialog();
  } else if (buttonId == controlId && vtapi::IsSameObject(control, ctrlMassLength_.GetIPropertyPreviewText())) {
    ClickLengthMassInfo();
  } else if (KindOfButton(buttonId) >= 0) {
    ClickKind(buttonId);
  } else if (!ClickShowHide(buttonId)) {
    switch (buttonId) {
      case 30161:
        ClearBaseLeader();
        SetCountAndField(0);
        ChoiceOboznFromLib();
        UpdateWndViewObozn();
        break;
      case 30230: EditTTWindow(false); break;
      case 30162: CSeamline::OpenHelpLib(10701); break;
      case 31434:
        stTabPar_.bOboznDoc = ctrlWeldLast_.IsWeldDocButtonChecked(stTabPar_.bOboznDoc);
        ctrlWeldLast_.UpdateDataParamCreateWeld();
        break;
      case 30165: ClickArrow(false); break;
      case 30167: ClickArrow(true); break;
      case 30196:
      case 30197: ClickSide(false); break;
      case 30198:
      case 30199: ClickSide(true); break;
      case 30170:
        stTabPar_.bMontHov = isChecked(30170);
        if (leader_) leader_->SetSignType(stTabPar_.bMontHov ? vtapi::vtLeaderSignMount : vtapi::vtLeaderSignNone);
        RedrawWhenEditing();
        UpdateWndViewObozn();
        break;
      case 30172:
        stTabPar_.bSvKontur = isChecked(30172);
        AnalizZnakKonturHov(1);
        if (leader_) leader_->SetAllRound(stTabPar_.bSvKontur);
        SetTextOboznahenie(true, true);
        RedrawWhenEditing();
        break;
      case 30988:
      case 30990:
      case 30991: {
        const bool open = isChecked(buttonId);
        const int32_t kind = GetTypeOboznWeld();
        CTextDopZnSvHov* signs = kind == 2 ? &textOdin_ : kind == 1 ? &textNoSt_.m_CDopZnHer : &textSt_.m_CDopZnHer;
        signs->m_bNoZamUp = open;
        signs->m_bNoZamDown = false;
        AnalizZnakKonturHov(open ? 0 : 1);
        if (leader_) leader_->SetAllRound(stTabPar_.bSvKontur);
        SetTextOboznahenie(true, true);
        RedrawWhenEditing();
        SetOboznTextControl();
        if (!open) AnalyzeEmptyRowOdinHov(kind);
        break;
      }
      case 30175:
      case 30178: {
        const bool checked = isChecked(buttonId);
        stTabPar_.iMontHovISO = checked ? (buttonId == 30175 ? 1 : 2) : 0;
        if (checked) ctrlAuxiliarySigns_.MultiButtonChecked(30174, buttonId == 30175 ? 30178 : 30175, false);
        RedrawWhenEditing();
        UpdateWndViewObozn();
        break;
      }
      case 30181:
        stTabPar_.bSvKonturISO = isChecked(30181);
        if (leader_) leader_->SetAllRound(stTabPar_.bSvKonturISO);
        if (leader_ && iTypeRunCursor_ == kStepEdit) UpdateObozn(true);
        UpdateWndViewObozn();
        break;
      case 30190: case 30191: case 30192: case 30193: case 30194: SetShelfDirectionIndex(buttonId - 30190); break;
      case 30932: SetShelfDirectionIndex(5); break;
      case 30227: stTabPar_.bCreateSsilka = isChecked(30227); break;
      case 30232:
        bRunEditTT_ = true;
        ExitCommandLib();
        break;
      case 31053: RunWeldSetParam(true); break;
      case 31619: ctrlRazm3D_.DialogInfoRazm3D(); break;
      case 30815: AnalizOboznWeld(GetMainWindowWidget()); break;
      case 31190: CSeamline::OpenHelpLib(11901); break;
      case 30690: ClickLengthMassInput(); break;
      case 30788: ClickCalculate(); break;
      case 30867: ClickDensityFromMaterialChoice(); break;
      case 30869:
        stTabPar_.bDensityBookMaterial = !stTabPar_.bDensityBookMaterial;
        ctrlMassLength_.CheckedButtonBookMaterial();
        if (stTabPar_.bDensityBookMaterial && stDataPhysical_.dMaterialDensity > 0) {
          stDataPhysical_.dSeamDensity = stDataPhysical_.dMaterialDensity;
          ctrlMassLength_.SetEditDouble(kDensityEdit, stDataPhysical_.dSeamDensity);
        }
        RecomputeLengthAndMass();
        break;
      case 30888: ClickMassPerMeterFromDatabase(); break;
      case 30989:
        stTabPar_.bSectionKonstrElem = !stTabPar_.bSectionKonstrElem;
        ctrlMassLength_.CheckedButtonSvz();
        RecomputeLengthAndMass();
        break;
      case 30992: ClickSectionFormulaHelp(); break;
      case 32032: ctrlMaterial_.RunBookMaterial(stDataPhysical_, stTabPar_.bDensityBookMaterial); break;
      case 32033: ctrlMaterial_.ListNewMaterial(stDataPhysical_, stTabPar_.bDensityBookMaterial); break;
      default: break;
    }
  }
  UpdateContrlTypeWeld();
}

// The half arrow of the drawing's and of the model's leader.
void CWeldSymbols::SetLeadersArrow(bool bDown) {
  const vtapi::vtArrowTypeEnum arrow = bDown ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow;
  if (baseLeader2D_) baseLeader2D_->SetArrowType(arrow);
  if (baseLeader3D_) baseLeader3D_->SetArrowType(arrow);
}

void CWeldSymbols::ClickArrow(bool bDown) {
  stTabPar_.bStrelka = bDown;
  SetLeadersArrow(bDown);
  RedrawWhenEditing();
  UpdateWndViewObozn();
}

// The side of the designation text; unless the settings keep them apart, the arrow follows.
void CWeldSymbols::ClickSide(bool bUp) {
  stTabPar_.bOboznUpDown = bUp;
  if (!g_CSeamline->IsParCom(kSideKeepsArrowBit)) {
    stTabPar_.bStrelka = bUp;
    SetLeadersArrow(bUp);
  }
  SetTextOboznahenie(true, true);
  RedrawWhenEditing();
}

// Index 5 turns an upward or downward shelf to the right and keeps a left or right one.
void CWeldSymbols::SetShelfDirectionIndex(int32_t index) {
  stTabPar_.lIndexTypePolka = index;
  if (leader_) {
    if ((iTypeRunCursor_ == 0 || iTypeRunCursor_ == 1) && index != 5 && stTabPar_.bEditPoint)
      stTabPar_.bEditPoint = false;
    vtapi::vtShelfDirectionEnum shelf = ShelfOfIndex(index);
    if (index == 5) {
      const vtapi::vtShelfDirectionEnum now = leader_->GetShelfDirection();
      shelf = now == vtapi::vtLSUp || now == vtapi::vtLSDown ? vtapi::vtLSRight : now;
    } else if (GetTypeOboznWeld() == 3) {
      shelf = vtapi::vtLSNone;
    }
    leader_->SetShelfDirection(shelf);
    drawISO_.SetShelfDirectionISO(shelf);
  }
  bUpdateShelfAutoP_ = true;
  RedrawWhenEditing();
  if (iTypeRunCursor_ == 2) {
    iTypeRunCursor_ = 1;
    if (m_process) m_process->SetPrompt(LoadStr(30253));
  }
}

void CWeldSymbols::ClickKind(int32_t buttonId) {
  const int32_t kind = KindOfButton(buttonId);
  ctrlWeldType_.MultiButtonChecked(31133, buttonId, true);
  UpdateTypeObozn(kind);
  if (kind <= 3) SetSeamSizeAndUpdatePropCtrl(kind);
}

// The show/hide buttons of the standard and non-standard texts; false for another button.
bool CWeldSymbols::ClickShowHide(int32_t buttonId) {
  struct Row {
    int32_t hide;
    bool standard;
    bool CTextOboznSvHov::*flag;
    bool CTextDopZnSvHov::*signFlag;
  };
  static constexpr Row kRows[] = {
      {30210, true, &CTextOboznSvHov::m_bNoShowStandart, nullptr},
      {30213, true, &CTextOboznSvHov::m_bNoShowSposob, nullptr},
      {30216, true, &CTextOboznSvHov::m_bNoShowObozn, nullptr},
      {30220, false, &CTextOboznSvHov::m_bNoShowObozn, nullptr},
      {32145, true, nullptr, &CTextDopZnSvHov::m_bNoShowZnak},
      {32147, true, nullptr, &CTextDopZnSvHov::m_bNoShowHeroh},
      {32149, false, nullptr, &CTextDopZnSvHov::m_bNoShowZnak},
      {32151, false, nullptr, &CTextDopZnSvHov::m_bNoShowHeroh},
  };
  for (const Row& row : kRows) {
    if (buttonId != row.hide && buttonId != row.hide + 1) continue;
    CTextOboznSvHov& text = row.standard ? textSt_ : textNoSt_;
    const bool hide = buttonId == row.hide;
    if (row.flag) text.*row.flag = hide;
    if (row.signFlag) text.m_CDopZnHer.*row.signFlag = hide;
    SetTextOboznahenie(true, true);
    SetOboznTextControl();
    RedrawWhenEditing();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- the kind

void CWeldSymbols::UpdateTypeObozn(int32_t iTypeObozn) {
  if (!IsActive3DDocument()) {
    ResetPointAndOtvetvl(2, 0);
    iTypeEditCursor_ = 0;
  }
  if (stTabPar_.lIndexTypeObozn == iTypeObozn) return;
  stTabPar_.lIndexTypeObozn = iTypeObozn;
  if (iNumHov_ > 0 && g_CSeamline->IsParCom(kKeepNumberOnKindBit) && !g_CSeamline->IsParCom1(kIntellectOnBit)) {
    const int next = GetNewNumberWeld(false);
    if (iTypeObozn == 2 && next < iNumHov_) {
      SetNumHov(next);
    } else if ((iTypeObozn == 0 || iTypeObozn == 1 || iTypeObozn == 6) && iNumHov_ >= next) {
      SetNumHov(next + 1);
      SetCountAndField(0);
    }
  }
  iDrawOdinOb_ = -1;
  ClearBaseLeader();
  // Templates are not taken from the library here: a kind-6 choice keeps no template.
  if (iTypeObozn == 6) iTypeHablon_ = -1;
  UpdateContrlTypeWeld();
  AnalizZnakKonturHov(-1);
  if (Is2DDrawing() && m_process) m_process->SetPrompt(LoadStr(iTypeObozn == 6 && iTypeHablon_ < 0 ? 30151 : 30152));
  ctrlWeldLast_.UpdateDataParamCreateWeld();
  SetTextOboznahenie(true, true);
  RecomputeLengthAndMass();
}

// An identical-seam designation being placed without any text opens its dialog.
void CWeldSymbols::AnalyzeEmptyRowOdinHov(int32_t iTypeObozn) {
  if (iTypeObozn != 2 || iNumHov_ != 0 || iTypeRunCursor_ != 2 || stTabPar_.lIndexTypePolka != 0 || !leader_) return;
  for (const auto which : {vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf}) {
    vtapi::ITextPtr text = leader_->GetText(which);
    if (text && !text->GetStr().empty()) return;
  }
  vtapi::IPropertyControlPtr preview = ctrlSymbolText_.GetIPropertyPreviewText();
  if (preview) OnControlCommand(preview, preview->GetId());
}

// ---------------------------------------------------------------- the designation dialog

void CWeldSymbols::ClickDesignationDialog() {
  const int32_t kind = GetTypeOboznWeld();
  const std::wstring before = kind == 0   ? textSt_.GetOboznTextImeHablon(true, true)
                              : kind == 1 ? textNoSt_.GetOboznTextImeHablon(true, true)
                                          : std::wstring();
  bDialogFromPanel_ = true;
  const bool accepted = CreateDialogTextObozn(kind);
  bDialogFromPanel_ = false;
  if (!accepted) return;
  switch (kind) {
    case 0:
    case 1:
      if (kind == 0 && before != textSt_.GetOboznTextImeHablon(true, true)) SetCountAndField(0);
      ApplyAcceptedSeamDialog(kind);
      break;
    case 2: {
      AnalizZnakKonturHov(0);
      SetTextOboznahenie(false, true);
      RecomputeLengthAndMass();
      const bool empty = !leader_ || ((!leader_->GetText(vtapi::vtLeaderTextOnShelf) ||
                                       leader_->GetText(vtapi::vtLeaderTextOnShelf)->GetStr().empty()) &&
                                      (!leader_->GetText(vtapi::vtLeaderTextUnderShelf) ||
                                       leader_->GetText(vtapi::vtLeaderTextUnderShelf)->GetStr().empty()));
      if (empty && iTypeRunCursor_ == 2) {
        iTypeRunCursor_ = 1;
        LibMessage(31181, vtapi::vtMessageWarning, false);
      }
      break;
    }
    default:
      SetTextOboznahenie(false, true);
      RecomputeLengthAndMass();
      break;
  }
  if (iTypeRunCursor_ == kStepEdit) UpdateObozn(false);
  SetOboznTextControl();
}

// ---------------------------------------------------------------- changed values

void CWeldSymbols::OnChangeControlValue(const vtapi::IPropertyControlPtr& control) {
  if (!control || !g_CSeamline) return;
  switch (control->GetId()) {
    case kArrowLength: {
      ctrlLeaderParams_.SetEditState(kArrowLength, vtapi::vtCheckFixed);
      const bool simplified = GetTypeOboznWeld() == 3;
      double& length = simplified ? stTabPar_.dDlinaUpr : stTabPar_.dDlina;
      (simplified ? stTabPar_.iStateDlinaUpr : stTabPar_.iStateDlina) = 2;
      length = ctrlLeaderParams_.GetEditDouble(kArrowLength, length);
      break;
    }
    case kCountField:
      iSummHov_ = ctrlNumAndSumm_.GetCount(iSummHov_);
      SetTextOboznahenie(true, true);
      break;
    case kNumberField: ChangeNumber(); break;
    case kLeaderLineCheck:
      stTabPar_.bCreateLineVin = ctrlInsert_.IsLinCheck(stTabPar_.bCreateLineVin);
      CreateDeleteIntellect(false, false);
      break;
    case kSizeGrid: ctrlRazm3D_.ChangeControlValue(stDataPhysical_); break;
    case kMassMethodSwitch:
      stDataPhysical_.iMassMethod = ctrlMassLength_.GetSbosobCalculation() == 2 ? 2 : 1;
      RecomputeLengthAndMass();
      ctrlMassLength_.VisibleOptionsCalculationMass();
      break;
    case kSectionEdit:
      stDataPhysical_.dSection = ctrlMassLength_.GetEditDouble(kSectionEdit, stDataPhysical_.dSection);
      RecomputeLengthAndMass();
      break;
    case kDensityEdit: ChangeDensityOrMassPerMeter(kDensityEdit, true); break;
    case kMassPerMeterEdit: ChangeDensityOrMassPerMeter(kMassPerMeterEdit, false); break;
    case kIntellectSwitch: {
      const bool on = ctrlIntelMode_.IsCheckBox(kIntellectSwitch, stTabPar_.bRunIntellect);
      ctrlIntelMode_.SetParamWeldSymbolsIntellect(on);
      CreateDeleteIntellect(on, false);
      UpdateContrlTypeWeld();
      ctrlWeldLast_.UpdateDataParamCreateWeld();
      SetTextOboznahenie(true, true);
      break;
    }
    case 31631:
      ctrlWidthFactor_.SetWidthFactor(true, dksuTextShelf_);
      SetTextOboznahenie(true, true);
      break;
    case 31632:
      ctrlWidthFactor_.SetWidthFactor(false, dksuTextBrench_);
      SetTextOboznahenie(true, true);
      break;
    default: return;
  }
  if (iTypeRunCursor_ != kStepEdit || !Is2DDrawing()) return;
  if (bUpdateShelfAutoP_ && branchs2D_) SetNapravleniePolkaAutoPlus(branchs2D_->GetX0(), branchs2D_->GetY0());
  UpdateObozn(true);
}

void CWeldSymbols::ChangeNumber() {
  iNumHov_ = ctrlNumAndSumm_.GetNum(iNumHov_);
  SetTextOboznahenie(true, true);
  const int32_t kind = GetTypeOboznWeld();
  AnalyzeEmptyRowOdinHov(kind);
  if (kind == 0 || kind == 1) SetSeamSizeAndUpdatePropCtrl(kind);
  CalculateLengthAndMassMaterialSeam(false);
}

// A value the material class refuses is replaced by the previous one in the edit.
void CWeldSymbols::ChangeDensityOrMassPerMeter(int32_t id, bool bDensity) {
  if (ctrlMassLength_.IsNoCreatePropCtrl()) return;
  double& stored = bDensity ? stDataPhysical_.dSeamDensity : stDataPhysical_.dMassPerMeterOfSeam;
  const double typed = ctrlMassLength_.GetEditDouble(id, stored);
  if (SetDensityOrMassPerMeter(typed, bDensity, true)) {
    stored = typed;
  } else {
    ctrlMassLength_.SetEditDouble(id, stored);
  }
  RecomputeLengthAndMass();
}

// ---------------------------------------------------------------- chosen list items

void CWeldSymbols::OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool select) {
  if (!select || !control || control->GetId() != kLastDesignationList || ctrlWeldLast_.IsNoCreatePropCtrl()) return;
  SetCountAndField(0);
  ctrlWeldLast_.LoadDataParamCreateWeld(GetTypeOboznWeld(), index);
  iDrawOdinOb_ = -1;
  if (textSt_.m_iTypeSvz > 0 && !g_CSeamline->IsFolderConstrWeldSeam(textSt_.m_sStandart.c_str())) textSt_.m_iTypeSvz = 0;
  SetTextOboznahenie(false, true);
  SetOboznTextControl();
  AnalizZnakKonturHov(0);
  const int32_t kind = GetTypeOboznWeld();
  if (kind == 0 || kind == 1) {
    SetSeamSizeAndUpdatePropCtrl(kind);
  } else {
    UpdateContrlTypeWeld();
  }
  SetEditDensityAndMassPerMeter(false);
  RecomputeLengthAndMass();
}
