// Minimal form of a command operation the intelligent mode needs: the phantom leader put back at
// the cursor after a change of kind.
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kStepBranches = 3;
constexpr double kBranchOffset = 20.0;

}  // namespace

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
