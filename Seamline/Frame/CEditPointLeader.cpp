/*
 * Keeps a list of pick points that mirrors the host leader, and turns cursor moves, clicks and the
 * Delete key into changes of its branches. CreatePointLeader rebuilds the list, SelectPoint
 * chooses one entry, and a click arms a drag that CallBeckProcDynamic then applies to the leader.
 * The methods share iSelIndex_, which is -3 for nothing, -1 for the origin and otherwise an index
 * into the list. They also share iDownMouse_: 0 is idle, 1 is armed by a click, 2 is a drag with
 * the left button held.
 */
#include "CEditPointLeader.h"

#include <QGuiApplication>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

constexpr int kNothingSelected = -3;
constexpr int kOriginSelected = -1;
constexpr int32_t kSnappingCommand = 35748;

bool IsSnappingOn() {
  vtapi::IHostCommandsPtr commands = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  return commands && commands->IsCommandChecked(kSnappingCommand);
}

void SwitchSnapping() {
  if (g_VeltraApp) g_VeltraApp->RunHostCommand(kSnappingCommand, true);
}

}  // namespace

CEditPointLeader::CEditPointLeader(vtapi::IViewPtr& view, vtapi::IBaseLeaderPtr& baseLeader, const double scaleScrn,
                                   CBaseProcess* pProcess)
    : pProcess_(pProcess), baseLeader_(baseLeader), branchs_(baseLeader), leader_(baseLeader), view_(view),
      scaleScrn_(scaleScrn) {
  vtapi::IVeltraDocumentPtr document = g_CSeamline ? vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc()) : nullptr;
  docFrame_ = document ? document->GetDocumentFrame() : nullptr;
  if (!IsReady() || !docFrame_) LibMessage(L"Error!\nCEditPointLeader::CEditPointLeader", vtapi::vtMessageWarning, false);
  arrPointLeader_.reserve(20);
  basePoint_ = CPointLeader(kNothingSelected, 0, CPointLeader::kOrigin, 0, 0, ViewScale(), scaleScrn_);
  CreatePointLeader(true);
  SelectPoint(0, 0, true);
  // The host command toggles snapping, so it is sent only when snapping is on; bSnatOld_ makes the
  // destructor send it once more.
  if (IsSnappingOn()) {
    bSnatOld_ = true;
    SwitchSnapping();
  }
  frameEvents_ = docFrame_;
  if (!frameEvents_) return;
  beginPaintRegistration_ =
      frameEvents_->AddBeginPaintTmpObjectsHandler(kSeamlineDisplayName, [this] { return OnBeginPaintTmpObjects(); });
  closePaintRegistration_ =
      frameEvents_->AddClosePaintTmpObjectsHandler(kSeamlineDisplayName, [this] { OnClosePaintTmpObjects(); });
}

CEditPointLeader::~CEditPointLeader() {
  if (frameEvents_) {
    // The handlers capture this, so they must be gone before the editor is.
    frameEvents_->RemoveHandler(beginPaintRegistration_);
    frameEvents_->RemoveHandler(closePaintRegistration_);
    frameEvents_->RefreshWindow();
  }
  if (bSnatOld_) SwitchSnapping();
}

void CEditPointLeader::ApplyLeader() {
  vtapi::IDrawingObjectPtr leader = baseLeader_;
  if (leader) leader->Update();
}

void CEditPointLeader::NudgeCursor(int dy) {
  QCursor::setPos(QCursor::pos() + QPoint(0, dy));
  // Clearing the flag lets the next GetRunEditPoint return 1 again.
  iRunEditPoint_ = 0;
}

// The list is rebuilt from the leader; a selected entry keeps its selection.
void CEditPointLeader::CreatePointLeader(bool) {
  if (!IsReady() || dx_ < 0 || dy_ < 0) return;
  // This has to be judged before the list is cleared, while its size still tells whether the index
  // is valid.
  const bool keep = iSelIndex_ >= 0 && iSelIndex_ < static_cast<int>(arrPointLeader_.size());
  arrPointLeader_.clear();
  const double scale = ViewScale();
  const double ox = branchs_->GetX0(), oy = branchs_->GetY0();
  const bool originSelected = basePoint_.bSel_;
  basePoint_ = CPointLeader(kOriginSelected, 0, CPointLeader::kOrigin, ox, oy, scale, scaleScrn_);
  basePoint_.bSel_ = originSelected;
  for (int32_t i = 0; i < branchs_->GetCount(); ++i) {
    const int32_t count = branchs_->GetPointCount(i);
    // Each branch starts at the origin, so its first middle lies between the origin and point 0:
    // for (0, 0) and (10, 4) that is (5, 2).
    double px = ox, py = oy;
    for (int32_t j = 0; j < count; ++j) {
      double x = 0, y = 0;
      branchs_->GetPoint(i, j, x, y);
      // Every branch point adds two entries, the middle before it and then the point, both with
      // the same branch and point index. In the first branch point j has entries 2j and 2j + 1.
      // DownKeyDel and the drag rely on this order.
      arrPointLeader_.emplace_back(i, j, CPointLeader::kMiddle, (px + x) / 2, (py + y) / 2, scale, scaleScrn_);
      const int type = j == count - 1 ? CPointLeader::kBranchEnd : CPointLeader::kPoint;
      arrPointLeader_.emplace_back(i, j, type, x, y, scale, scaleScrn_);
      px = x;
      py = y;
    }
  }
  if (!keep) return;
  if (iSelIndex_ < static_cast<int>(arrPointLeader_.size())) {
    arrPointLeader_[static_cast<size_t>(iSelIndex_)].bSel_ = true;
  } else {
    iSelIndex_ = kNothingSelected;
  }
}

// Where pick squares overlap, the present selection wins if it is still hit. Otherwise the entry
// with the highest index wins, and an origin that was not selected comes last if a list entry was
// selected before. At most one point ends up with bSel_ set.
bool CEditPointLeader::SelectPoint(double x, double y, bool bUpdatePoint) {
  if (!bUpdatePoint || !IsReady()) return false;
  const bool originHit = basePoint_.SelectPoint(x, y, iSelIndex_ < 0 ? 1 : 0);
  int candidate = originHit ? kOriginSelected : kNothingSelected;
  const int count = static_cast<int>(arrPointLeader_.size());
  if (!originHit && iSelIndex_ >= 0 && iSelIndex_ < count &&
      arrPointLeader_[static_cast<size_t>(iSelIndex_)].SelectPoint(x, y, 1))
    candidate = iSelIndex_;
  for (int i = count - 1; i >= 0; --i) {
    if (i == candidate) continue;
    CPointLeader& point = arrPointLeader_[static_cast<size_t>(i)];
    if (candidate == kNothingSelected && point.SelectPoint(x, y, 1)) {
      candidate = i;
    } else {
      point.SelectPoint(x, y, 0);
    }
  }
  if (candidate == kNothingSelected && iSelIndex_ != kOriginSelected && basePoint_.SelectPoint(x, y, 1))
    candidate = kOriginSelected;
  iSelIndex_ = candidate;
  return candidate != kNothingSelected;
}

// The first click on a point arms the drag, the next click on a point drops it, and a click beside
// all points disarms it.
void CEditPointLeader::CallBeckProcStatic(double x, double y) {
  if (!SelectPoint(x, y, true)) {
    iDownMouse_ = 0;
  } else if (iDownMouse_ != 0) {
    ResetSelPoint(true);
    return;
  } else {
    iDownMouse_ = 1;
  }
  NudgeCursor(0);
}

int CEditPointLeader::GetRunEditPoint() {
  if (iRunEditPoint_ != 0) return 0;
  iRunEditPoint_ = 1;
  return 1;
}

bool CEditPointLeader::CallBeckProcDynamic(double x, double y, bool bUpdatePoint, bool bUpdateArrPoint) {
  if (bUpdatePoint) {
    CreatePointLeader(bUpdateArrPoint);
    SelectPoint(x, y, true);
    return false;
  }
  if (!IsReady() || iSelIndex_ < kOriginSelected || iDownMouse_ == 0) return false;
  // State 2 lets ResetSelPoint(false) end the drag; a drag made by click, move and click stays in
  // state 1 and needs bReset.
  if (QGuiApplication::mouseButtons() & Qt::LeftButton) iDownMouse_ = 2;
  if (iSelIndex_ == kOriginSelected) {
    // The branch points lie on the sheet, not relative to the origin: they stay where they are.
    branchs_->SetX0(x);
    branchs_->SetY0(y);
    ApplyLeader();
    return true;
  }
  if (iSelIndex_ >= static_cast<int>(arrPointLeader_.size())) return false;
  const CPointLeader& point = arrPointLeader_[static_cast<size_t>(iSelIndex_)];
  const int32_t branch = point.iIdBranch_, index = point.iIdPoint_;
  if (branch < 0 || index < 0 || branchs_->GetPointCount(branch) == 0) return false;
  if (point.iTypeHot_ == CPointLeader::kMiddle) {
    if (!branchs_->InsertPoint(branch, index, x, y)) return false;
    // Dragging middle entry 2 of the first branch inserts point 1. Entry 3 already carries point
    // index 1, so the next move shifts the new point even before the list is rebuilt.
    ++iSelIndex_;  // the selection moves to the new point
  } else if (!branchs_->SetPoint(branch, index, x, y)) {
    return false;
  }
  ApplyLeader();
  return true;
}

void CEditPointLeader::ResetSelPoint(bool bReset) {
  if (iSelIndex_ < kOriginSelected || (iDownMouse_ <= 1 && !bReset)) return;
  iDownMouse_ = 0;
  CPointLeader* selected = iSelIndex_ == kOriginSelected ? &basePoint_
                           : iSelIndex_ < static_cast<int>(arrPointLeader_.size())
                               ? &arrPointLeader_[static_cast<size_t>(iSelIndex_)]
                               : nullptr;
  const bool branchEnd = selected && selected->iTypeHot_ == CPointLeader::kBranchEnd;
  if (selected) selected->SelectPoint(0, 0, 0);
  // The process is told only when the end point of a branch was released.
  if (branchEnd && pProcess_) pProcess_->UpdateObjArrayLenEditLeader();
  iSelIndex_ = kNothingSelected;
}

bool CEditPointLeader::DownKeyDel() {
  if (!IsReady() || iSelIndex_ < 0 || iSelIndex_ >= static_cast<int>(arrPointLeader_.size())) return true;
  const CPointLeader point = arrPointLeader_[static_cast<size_t>(iSelIndex_)];
  if (point.iTypeHot_ == CPointLeader::kMiddle) return true;
  if (point.iTypeHot_ == CPointLeader::kBranchEnd) {
    // Deleting an end point removes its whole branch, but the last remaining branch is kept.
    if (branchs_->GetCount() > 1 && branchs_->DeleteBranch(point.iIdBranch_)) {
      ApplyLeader();
      iSelIndex_ = kNothingSelected;
      if (pProcess_) pProcess_->UpdateObjArrayLenEditLeader();
    }
  } else if (branchs_->DeletePoint(point.iIdBranch_, point.iIdPoint_)) {
    // Steps back to the middle entry before the deleted point, which stays a valid index in the
    // shorter list.
    --iSelIndex_;
    ApplyLeader();
  }
  NudgeCursor(1);
  return true;
}
