// The leader of a weld designation: taking over the leader of an edited designation, writing the texts into the leader, redrawing the phantom and the leader lengths in
// paper and model units.
#include <cmath>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "QDialogBaseWeld.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::IsIsoKind;
using weld_symbols::Is2DDrawing;

namespace {

constexpr int32_t kKeepUnderBranchBit = 1 << 20;  // lParCom2
// State value of a length that is kept in paper units when saved; with other states the length
// stays in model units.
constexpr int32_t kStatePaper = 2;
constexpr double kMinPaperLength = 6;
constexpr double kMaxPaperLength = 500;
constexpr double kSimplifiedPaperLength = 20;
constexpr double kLeaderPaperLength = 30;


// A length kept inside [6/scale, 500/scale] model units, else the fall-back.
void KeepModelLength(double& length, double scale, double fallback) {
  // At scale 0.5 the range is 12 to 1000 model units, and a length of 5 with fall-back 20 becomes
  // 40.
  if (length < kMinPaperLength / scale || length > kMaxPaperLength / scale) length = fallback / scale;
}

}  // namespace

void CWeldSymbols::CreateEditLeader2D() {
  if (!IsEdited()) return;
  vtapi::IDrawingObjectPtr object = CSeamline::GetFirstObjFromMacro(m_editMacro, vtapi::vtDrLeader);
  if (!object) return;
  // One leader object is held through three interfaces. If any of them is not supported, all are
  // dropped together, since UpdateObozn works only with the full set.
  leader_ = object;
  baseLeader2D_ = object;
  branchs2D_ = object;
  if (!leader_ || !baseLeader2D_ || !branchs2D_) {
    ClearBaseLeader();
    return;
  }
  // Comes after the three pointers are set, because the redraw it ends with takes the base point
  // from branchs2D_ and the shelf direction from leader_.
  if (IsIsoKind(GetTypeOboznWeld())) TakeOverIsoGraphics();
  // The width factors are needed before the texts are written: for kinds 0 and 1
  // SetTextOboznahenie applies them to the leader.
  GetWidthFactorTextObozn();
  textSt_.SetWidthFactor(dksuTextShelf_);
  textNoSt_.SetWidthFactor(dksuTextShelf_);
  SetTextOboznahenie(false, true);
  LightObj(vtapi::IVeltraAPIObjectPtr(object), true);
  RedrawDocumentWindow();
}

// Reads the current zoom and sets the same values again, which refreshes the window without moving
// the view.
void CWeldSymbols::RedrawDocumentWindow() {
  if (!docFrame_) return;
  double x = 0, y = 0, scale = 1;
  docFrame_->GetZoom(x, y, scale);
  docFrame_->SetZoom(x, y, scale, true);
}

// The graphics macro inside the edited ISO designation is taken out of it and becomes the
// drawer's temporary macro. When it cannot be had as one macro, nothing is taken over and the
// designation keeps its leader.
void CWeldSymbols::TakeOverIsoGraphics() {
  vtapi::IDrawingObjectPtr inner = CSeamline::GetFirstObjFromMacro(m_editMacro, vtapi::vtDrMacro);
  vtapi::IVeltraDocument2DPtr drawing = g_CSeamline->Get2Doc();
  vtapi::IDocument2DOperationsPtr operations = drawing;
  if (!inner || !operations) return;
  const std::vector<vtapi::IDrawingObjectPtr> taken = operations->TakeOutOfMacro({inner});
  vtapi::IMacroObjectPtr graphics = taken.size() == 1 ? vtapi::IMacroObjectPtr(taken.front()) : nullptr;
  if (!graphics) return;
  drawISO_.SetShelfDirectionISO(leader_->GetShelfDirection());
  drawISO_.CreateTmpMacroISO(drawing, this);
  drawISO_.StoreTmpMacroISO(graphics, true, false);
  // Redraws the designation without a window refresh; CreateEditLeader2D does that once at its
  // end.
  UpdateObozn(false);
}

// The three pointers must go on naming the same leader, so they are replaced in one step.
void CWeldSymbols::SetPhantomLeader(const vtapi::IBaseLeaderPtr& leader) {
  baseLeader2D_ = leader;
  leader_ = leader;
  branchs2D_ = leader;
}

void CWeldSymbols::ClearBaseLeader() {
  if (Is2DDrawing()) {
    if (phantomGroup_) ClearDeleteGroup(phantomGroup_, false);
    drawISO_.StoreTmpMacroISO(nullptr, false, true);
    baseLeader2D_ = nullptr;
    branchs2D_ = nullptr;
    leader_ = nullptr;
    m_createMacro = nullptr;
    // The seam objects go before the calculation, so that a summed length falls to zero together
    // with the leader.
    ClearArrLenObj();
    CalculateLengthAndMassMaterialSeam(true);
  } else if (baseLeader3D_) {
    // In a model the leader is kept and only its texts are written again.
    SetTextOboznahenie(true, true);
  }
  iTypeRunCursor_ = 0;
}

void CWeldSymbols::SetTextOboznahenie(bool bUpdateNumer, bool bUpdateIntell) {
  // Goes first because the intelligent mode can change the number and count that the texts below
  // show.
  if (bUpdateIntell && pCIntellect_) UpdateIntellectBeforeText();
  ctrlSymbolText_.UpdateEnableCheckedStSp(iTypeHablon_, iNumHov_);
  ctrlSymbolText_.UpdateEnableCheckedNoStSp(iTypeHablon_, iNumHov_);
  if (leader_) {
    const int32_t kind = GetTypeOboznWeld();
    UpdateTextOnBranch(kind);
    UpdateTextOnShelf(kind);
    UpdateTextUnderShelf(kind);
    // A change of number rewrites the texts on the branch, on the shelf and under it. The text
    // under the branch joins them only when the library setting asks for it, and the text after
    // the shelf stays as it is.
    if (!bUpdateNumer) {
      UpdateTextUnderBranch(kind);
      UpdateTextAfterShelf(kind);
    } else if (g_CSeamline && g_CSeamline->IsParCom2(kKeepUnderBranchBit)) {
      UpdateTextUnderBranch(kind);
    }
    if (kind == 0 || kind == 1) SetWidthFactor(leader_, dksuTextShelf_, dksuTextBrench_);
  }
  UpdateWndViewObozn();
}

void CWeldSymbols::UpdateObozn(bool bUpdateScreen) {
  if (baseLeader2D_ && branchs2D_ && leader_) {
    ResetInfoCursor(false);
    vtapi::IDocument2DOperationsPtr operations = IsEdited() && g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
    // For an edited designation the document's updates are held back while it is redrawn and must
    // be switched on again afterwards. During creation the pointer is null and nothing is held
    // back.
    if (operations) operations->SetUpdate(false);
    if (IsIsoKind(GetTypeOboznWeld())) {
      DrawIsoPhantom();
    } else {
      UpdateAutoArrow();
    }
    if (vtapi::IDrawingObjectPtr object = baseLeader2D_) object->Update();
    if (operations) operations->SetUpdate(true);
    // The open dialog draws its preview with its own fragment path, so the fragment it shows stays.
    if (pQDialogWeld_) pQDialogWeld_->UpdateViewProsmotrObozn();
  }
  if (bUpdateScreen) RedrawDocumentWindow();
}

void CWeldSymbols::DrawIsoPhantom() {
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  // Without an active view nothing is drawn. The leader needs no check here, as UpdateObozn has
  // already made it.
  if (!view) return;
  drawISO_.DrawISO(&textISO_, branchs2D_->GetX0(), branchs2D_->GetY0(), stTabPar_.iMontHovISO, stTabPar_.bSvKonturISO,
                   m_createMacro, view);
  if (vtapi::IDrawingObjectPtr created = m_createMacro) created->Update();
}

void CWeldSymbols::UpdateOboznIntellect() { UpdateObozn(false); }

// With bLoad the stored lengths become model units for the current view; without it they are
// turned back for storing. Models are skipped, having no view scale to apply.
void CWeldSymbols::NormalDlinaVievScale(bool bLoad) {
  if (!g_CSeamline || g_CSeamline->Is3Doc()) return;
  TabParWeldAndOther& t = stTabPar_;
  if (!bLoad) {
    SaveLength(t.dDlinaUpr, t.iStateDlinaUpr, kSimplifiedPaperLength);
    SaveLength(t.dDlina, t.iStateDlina, kLeaderPaperLength);
    return;
  }
  if (Is2DDrawing() && m_viewsDoc) {
    if (vtapi::IViewPtr view = m_viewsDoc->GetActiveView()) dScaleView_ = view->GetScale();
    // The scale is divided by from here on, so zero or a negative value becomes 1.
    if (dScaleView_ <= 0) dScaleView_ = 1;
    // A length measured on the edited leader takes the place of the stored ones; only if it cannot
    // be measured are those converted.
    if (IsEdited() && MeasureEditedLeader()) return;
  }
  for (auto [length, state] : {std::pair{&t.dDlinaUpr, &t.iStateDlinaUpr}, std::pair{&t.dDlina, &t.iStateDlina}}) {
    // At scale 0.5 a paper length of 20 becomes 40 model units. The range check below expects
    // model units, so it must follow this step.
    if (*state == kStatePaper) *length /= dScaleView_;
  }
  KeepModelLength(t.dDlinaUpr, dScaleView_, kSimplifiedPaperLength);
  KeepModelLength(t.dDlina, dScaleView_, kLeaderPaperLength);
}

// Both lengths become the edited leader's length from its base to its first branch point.
bool CWeldSymbols::MeasureEditedLeader() {
  vtapi::IBranchsPtr branches = CSeamline::GetFirstObjFromMacro(m_editMacro, vtapi::vtDrLeader);
  double x = 0, y = 0;
  if (!branches || branches->GetCount() < 1 || !branches->GetPoint(0, 0, x, y)) return false;
  const double length = std::hypot(x - branches->GetX0(), y - branches->GetY0());
  TabParWeldAndOther& t = stTabPar_;
  t.dDlinaUpr = t.dDlina = length;
  const auto outside = [this](double value) {
    return value < kMinPaperLength / dScaleView_ || value > kMaxPaperLength / dScaleView_;
  };
  if (outside(t.dDlinaUpr)) {
    t.dDlinaUpr = kSimplifiedPaperLength / dScaleView_;
    // The state changes with the length: 20 divided by the scale is a paper length, and saving
    // multiplies it back to 20.
    t.iStateDlinaUpr = kStatePaper;
  }
  if (outside(t.dDlina)) {
    t.dDlina = kLeaderPaperLength / dScaleView_;
    t.iStateDlina = kStatePaper;
  }
  return true;
}

void CWeldSymbols::SaveLength(double& length, int32_t state, double paperFallback) const {
  if (state == kStatePaper) {
    length *= dScaleView_;
    // Checked after the conversion, directly against 6 and 500: at scale 0.5, 40 is stored as 20,
    // while 2000 gives 1000 and falls back.
    if (length > kMaxPaperLength || length < kMinPaperLength) length = paperFallback;
    return;
  }
  KeepModelLength(length, dScaleView_, paperFallback);
}
