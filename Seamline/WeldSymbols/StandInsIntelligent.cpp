// Minimal forms of command operations the intelligent mode needs: a kind button pressed
// without a control, the phantom leader put back at the cursor after a change of kind, and the
// menu item of the mode's switch that shows or removes its information window.
#include "CIntellectWeldSymbols.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"
#include "SLPropCtrlWeldType.h"

namespace {

constexpr int32_t kStepBranches = 3;
constexpr double kBranchOffset = 20.0;
constexpr int32_t kMenuInfoWindow = 42051;

}  // namespace

void CWeldSymbols::OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) {
  if (control) return;
  for (int32_t kind = 0; kind < 4; ++kind) {
    if (SLPropCtrlWeldType::kKindButtons[kind] != buttonID) continue;
    ctrlWeldType_.SetTipOboznIntellect(kind, stTabPar_);
    UpdateContrlTypeWeld();
    return;
  }
}

void CWeldSymbols::CallBeckProcCursorStatic(double x, double y) {
  if (baseLeader2D_ || !g_CSeamline || !g_CSeamline->Is2Doc() || !m_viewsDoc) return;
  vtapi::ISymbols2DContainerPtr view = m_viewsDoc->GetActiveView();
  vtapi::IBaseLeaderPtr leader = view ? view->GetLeaders()->Add(vtapi::vtDrLeader) : nullptr;
  vtapi::IBranchsPtr branches = leader;
  if (!branches) return;
  branches->SetX0(x);
  branches->SetY0(y);
  branches->AddBranch(x - kBranchOffset, y - kBranchOffset);
  if (phantomGroup_) phantomGroup_->AddObjects({vtapi::IDrawingObjectPtr(leader)});
  SetPhantomLeader(leader);
  iTypeRunCursor_ = kStepBranches;
  SetTextOboznahenie(false, false);
}

void CWeldSymbols::OnUserMenuCommand(const vtapi::IPropertyControlPtr& /*control*/, int32_t item) {
  if (item != kMenuInfoWindow) return;
  stTabPar_.bShowWndIAMessage = !stTabPar_.bShowWndIAMessage;
  if (!pCIntellect_) return;
  pCIntellect_->CreateDeleteWindowInfo(stTabPar_.bShowWndIAMessage);
  pCIntellect_->MessageWndInfoNumCountHov();
}
