#pragma once
// Editing the points of a designation's leader in the drawing while a command places or edits
// it: pick the origin or a branch point, drag it, drag the middle of a segment to insert a
// point there, delete points and branches. Every change goes into the host leader at once.
// The host's snapping is off while the editor exists.
#include <QCursor>
#include <QRect>
#include <cstdint>
#include <vector>

#include "CPointLeader.h"
#include "vtapi/VtAPI.h"

class CBaseProcess;

class CEditPointLeader {
 public:
  CEditPointLeader(vtapi::IViewPtr& view, vtapi::IBaseLeaderPtr& baseLeader, const double scaleScrn,
                   CBaseProcess* pProcess);
  ~CEditPointLeader();
  CEditPointLeader(const CEditPointLeader&) = delete;
  CEditPointLeader& operator=(const CEditPointLeader&) = delete;

  // A cursor move: true when a drag changed the leader.
  bool CallBeckProcDynamic(double x, double y, bool bUpdatePoint, bool bUpdateArrPoint);
  // A click.
  void CallBeckProcStatic(double x, double y);
  // 1 once after each click, then 0.
  int GetRunEditPoint();
  void ResetSelPoint(bool bReset);
  // The Delete key.
  bool DownKeyDel();
  void CreatePointLeader(bool bUpdateArrPoint);
  bool SelectPoint(double x, double y, bool bUpdatePoint);
  bool OnBeginPaintTmpObjects() { return true; }
  void OnClosePaintTmpObjects() {}

  int GetSelIndex() const { return iSelIndex_; }
  const std::vector<CPointLeader>& GetPoints() const { return arrPointLeader_; }
  const CPointLeader& GetBasePoint() const { return basePoint_; }
  bool IsMouseDown() const { return iDownMouse_ != 0; }

 private:
  bool IsReady() const { return baseLeader_ && branchs_ && leader_ && view_; }
  double ViewScale() const { return view_ ? view_->GetScale() : 1.0; }
  void ApplyLeader();
  // Moves the mouse cursor so that the host sends a move event and the points are rebuilt.
  void NudgeCursor(int dy);

  CBaseProcess* pProcess_;
  vtapi::IBaseLeaderPtr baseLeader_;
  vtapi::IBranchsPtr branchs_;
  vtapi::ILeaderPtr leader_;
  vtapi::IViewPtr view_;
  vtapi::IDocumentFramePtr docFrame_;
  double dx_ = 0, dy_ = 0;
  const double scaleScrn_;
  int iSelIndex_ = -3;
  int iDownMouse_ = 0;
  int iRunEditPoint_ = 0;
  bool bSnatOld_ = false;
  QRect rectFrame_;
  QCursor cursor_, cursorSel_, cursorAngl_, cursorOld_;
  std::vector<CPointLeader> arrPointLeader_;
  CPointLeader basePoint_;
  CPointLeader endPoint_;
  vtapi::IDocumentFrameEventsPtr frameEvents_;
  int32_t beginPaintRegistration_ = 0;
  int32_t closePaintRegistration_ = 0;
};
