// Placing an other-joint designation with the mouse: the input steps, the phantom leader that
// follows the cursor, the shelf direction and arrow length, the wheel and the leader's texts.
#include <cmath>

#include "CConnectOther.h"
#include "CSeamline.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

namespace {

// These limits are sheet lengths, while m_stTabPar.dDlina is normally held in view units, so most
// checks divide them by dScaleView_. At scale 0.5 the range becomes 12 to 1000 and the default 60.
constexpr double kMinArrow = 6, kMaxArrow = 500, kDefaultArrow = 30;
constexpr int32_t kCursorInfoBit = 0x10;  // interface word 4, bit 4
constexpr int32_t kDirectionControl = 30187;

// A cursor move that arrives while the previous one is handled is dropped.
bool g_placementBusy = false;

// Clears the flag in the destructor, so every way out of the handler reopens it for the next
// cursor move.
class BusyScope {
 public:
  BusyScope() { g_placementBusy = true; }
  ~BusyScope() { g_placementBusy = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

// Converts x and y in place. When the view gives no conversion interface they keep their values,
// and callers carry on with the unconverted point.
void ConvertByView(const vtapi::IViewPtr& view, double& x, double& y, bool toSheet) {
  vtapi::IViewPointConversionPtr conversion = view;
  if (!conversion) return;
  if (toSheet) {
    conversion->ViewToSheet(x, y);
  } else {
    conversion->SheetToView(x, y);
  }
}

// Alignment is set line by line, so the text must be filled in before this is called.
void CentreLines(const vtapi::ITextPtr& text) {
  if (!text) return;
  for (int32_t i = 0; i < text->GetLineCount(); ++i)
    if (vtapi::ITextLinePtr line = text->GetLine(i)) line->SetAlign(vtapi::vtAlCentre);
}

}  // namespace

// ---------------------------------------------------------------- events

bool CConnectOther::OnPlacementChangedHandler(double x, double y, double, bool dynamic) {
  // While this flag is set, moves and clicks are swallowed but still reported as handled.
  // ResetPointOtherObozn clears it for slResetEnter and slResetSearh.
  if (m_stTabPar.bEditPoint) return true;
  if (!dynamic) return OnCallBeckStatic(x, y);
  if (g_placementBusy) return true;
  BusyScope busy;
  return OnCallBeckDynamic(x, y);
}

bool CConnectOther::OnCallBeckDynamic(double x, double y) {
  switch (slStep_) {
    case slStepStart: SetInfoCursorOther(); break;
    case slStepPointPolka:
      if (!m_baseLeader2D) break;
      // The order matters: this moves the shelf start (X0, Y0), which the next call reads through
      // IsAcuteAngle to decide whether the shelf may follow the cursor.
      SetDlinaStrelki(x, y);
      SetNapravleniePolkaAutoPlus(x, y);
      UpdateObozn(false);
      break;
    case slStepDirectPolka:
      if (!m_baseLeader2D) break;
      if (m_stTabPar.lIndexTypePolka == 0) SetNapravleniePolkaAuto(x, y);
      UpdateObozn(false);
      break;
    default: break;
  }
  return true;
}

// Each click acts on the current step. A failed first click leaves the step at slStepStart, so the
// prompt is refreshed at the end and the user can click again. A click in slStepNew only returns
// to slStepStart and places nothing.
bool CConnectOther::OnCallBeckStatic(double x, double y) {
  switch (slStep_) {
    case slStepStart:
      if (SetStartParamCursor(x, y)) {
        slStep_ = slStepPointPolka;
        RefreshPrompt();
        if (m_process) m_process->SetCursorText({});
      }
      break;
    case slStepPointPolka: OnShelfPointClick(x, y); break;
    case slStepDirectPolka:
      // A non-zero kind already has its shelf direction, so the click just creates the object.
      // Kind 0 takes the direction from the click itself.
      if (m_stTabPar.lIndexTypePolka != 0) {
        AutoCreateOtherObozn();
        break;
      }
      SetNapravleniePolkaAuto(x, y);
      if (!m_stTabPar.bEditPoint) AutoCreateOtherObozn();
      break;
    case slStepNew: slStep_ = slStepStart; break;
    default: break;
  }
  if (slStep_ == slStepStart) RefreshPrompt();
  return true;
}

void CConnectOther::OnShelfPointClick(double x, double y) {
  const bool withTexts = !textOther_.GetTextUp().empty() || !textOther_.GetTextDown().empty();
  const int32_t kind = m_stTabPar.lIndexTypePolka;
  // Only kind 0 with some text needs another click for the direction. With both texts empty there
  // is no shelf to direct, and the step stays at slStepPointPolka, which leads to creation below.
  if (kind == 0 && withTexts) slStep_ = slStepDirectPolka;
  SetDlinaStrelki(x, y);
  // In point editing with a fixed or automatic direction, the click only moves the shelf start and
  // creates nothing.
  if (m_stTabPar.bEditPoint && kind != 0) return;
  if (kind == 5 || slStep_ == slStepPointPolka) {
    AutoCreateOtherObozn();
  } else {
    RefreshPrompt();
  }
}

void CConnectOther::RefreshPrompt() {
  if (!m_process) return;
  m_process->SetPrompt(GetStrPromptOther());
  m_process->RefreshCursorText();
}

// ---------------------------------------------------------------- the first click

bool CConnectOther::SetStartParamCursor(double x, double y) {
  if (IsActive2DDocument()) ClearBaseLeader();
  slStep_ = slStepStart;
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  if (!view || !m_phantomGroup) return false;
  // Round trip through the sheet: the point ends in the view that holds the object found.
  double sheetX = x, sheetY = y;
  // The sheet position is taken before the search, because x and y belong to the view active now
  // and the search may leave another one active.
  ConvertByView(view, sheetX, sheetY, true);
  vtapi::IBaseLeaderPtr noLeader;
  FindGeomObjectToPoint(x, y, noLeader, nullptr, true);
  view = m_viewsDoc->GetActiveView();
  if (!view) return false;
  x = sheetX;
  y = sheetY;
  ConvertByView(view, x, y, false);
  TakeViewScale(view->GetScale());

  vtapi::ISymbols2DContainerPtr container;
  // The leader goes either straight into the view or into a new macro. In the first case
  // m_createMacro must be null, since later steps use it to tell the two apart.
  if (m_stTabPar.bCreateLineVin) {
    m_createMacro = nullptr;
    container = view;
  } else {
    m_createMacro = CreateMacroToView(slCreateOther, view);
    container = m_createMacro;
  }
  vtapi::ILeadersPtr leaders = container ? container->GetLeaders() : nullptr;
  // The three members set here are different interfaces of one leader, so they are valid or
  // cleared together.
  m_baseLeader2D = leaders ? leaders->Add(vtapi::vtDrLeader) : nullptr;
  m_leader = m_baseLeader2D;
  m_branchs2D = m_baseLeader2D;
  // The phantom group gets one object: the macro, which already contains the leader, or the bare
  // leader.
  if (m_createMacro) {
    m_phantomGroup->AddObjects({vtapi::IDrawingObjectPtr(m_createMacro)});
  } else if (vtapi::IDrawingObjectPtr leader = m_baseLeader2D) {
    m_phantomGroup->AddObjects({leader});
  }
  if (m_leader && m_branchs2D) {
    ApplyLeaderLook(m_leader);
    SetTextOboznahenie();
    m_leader->SetShelfDirection(GetShelfDirection());
    // The arrow tip and the shelf start both begin at the clicked point, so the leader has no
    // length until the cursor moves and SetDlinaStrelki shifts X0 and Y0.
    if (m_branchs2D->GetCount() == 0) {
      m_branchs2D->AddBranch(x, y);
      m_branchs2D->SetX0(x);
      m_branchs2D->SetY0(y);
    }
    if (vtapi::IDrawingObjectPtr object = m_leader) object->Update();
  }
  if (vtapi::IDrawingObjectPtr macro = m_createMacro) macro->Update();
  // If either interface is unavailable, the partly built leader is dropped and the caller stays at
  // the first step.
  if (m_leader && m_branchs2D) return true;
  ClearBaseLeader();
  return false;
}

void CConnectOther::TakeViewScale(double scale) {
  if (scale <= 0) return;
  const double old = dScaleView_;
  dScaleView_ = scale;
  ctrlLeaderParams_.SetRangeLength(dScaleView_);
  m_stTabPar.dDlina *= old / dScaleView_;
  if (vtapi::IPropertyEditPtr& edit = ctrlLeaderParams_.GetEditLength()) edit->SetValue(m_stTabPar.dDlina);
}

// ---------------------------------------------------------------- the shelf

void CConnectOther::SetDlinaStrelki(double x, double y) {
  if (!m_branchs2D || m_branchs2D->GetCount() < 1) return;
  double endX = 0, endY = 0;
  const int32_t last = m_branchs2D->GetPointCount(0) - 1;
  if (last < 0 || !m_branchs2D->GetPoint(0, last, endX, endY)) return;
  vtapi::IPropertyEditPtr& edit = ctrlLeaderParams_.GetEditLength();
  if (edit && edit->GetCheckState() == vtapi::vtCheckVariable) {
    const double d = DistancePntPnt(endX, endY, x, y);
    // Outside the range the move is ignored, so the leader stays at its last valid length.
    if (d < kMinArrow / dScaleView_ || d > kMaxArrow / dScaleView_) return;
    edit->SetValue(d);
    m_branchs2D->SetX0(x);
    m_branchs2D->SetY0(y);
    return;
  }
  const double a = Angle(endX, endY, x, y);
  // With the tip at (0, 0), the cursor at (0, 80) and dDlina 30, the angle is 90 and the shelf
  // starts at (0, 30).
  m_branchs2D->SetX0(endX + m_stTabPar.dDlina * CosD(a));
  m_branchs2D->SetY0(endY + m_stTabPar.dDlina * SinD(a));
}

bool CConnectOther::BranchEnd(double& x, double& y) {
  if (!m_branchs2D || m_branchs2D->GetCount() < 1) return false;
  const int32_t last = m_branchs2D->GetPointCount(0) - 1;
  return last >= 0 && m_branchs2D->GetPoint(0, last, x, y);
}

void CConnectOther::SetNapravleniePolkaAuto(double x, double y) {
  if (!m_leader || !m_branchs2D) return;
  m_leader->SetShelfDirection(GetNapravleniePolka(x, y, m_branchs2D->GetX0(), m_branchs2D->GetY0()));
  if (vtapi::IDrawingObjectPtr object = m_leader) object->Update();
}

// Turns the shelf left or right after the cursor, for kind 5 only, and returns true only if it set
// a direction. A positive iAcuteAngle_ holds this back: each move without an acute angle takes it
// from 1 to 2, then from 2 to 0, where following resumes.
bool CConnectOther::SetNapravleniePolkaAutoPlus(double x, double y) {
  if (iAcuteAngle_ > 0 && !IsAcuteAngle()) iAcuteAngle_ = iAcuteAngle_ == 1 ? 2 : 0;
  const bool follows = bUpdateShelfAutoP_ ? iAcuteAngle_ == 0
                                          : m_branchs2D && m_branchs2D->GetCount() == 1 && iAcuteAngle_ == 0;
  // The flag serves one call: it waives the single-branch condition once.
  bUpdateShelfAutoP_ = false;
  double endX = 0, endY = 0;
  if (m_stTabPar.lIndexTypePolka != 5 || !follows || !m_leader || !BranchEnd(endX, endY)) return false;
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  // Both points are compared in sheet coordinates, so left and right mean those of the sheet, not
  // of the view's axes. A tip at 100 and a cursor at 120 give a right shelf; equal values do too.
  ConvertByView(view, x, y, true);
  ConvertByView(view, endX, endY, true);
  m_leader->SetShelfDirection(endX <= x ? vtapi::vtLSRight : vtapi::vtLSLeft);
  return true;
}

// Tells whether the arrow leaves the shelf start at less than 90 degrees to the shelf, measured on
// the sheet. For a right shelf, a tip at 30 degrees gives true, and at 90 or 150 gives false. The
// right case straddles zero, hence its "or".
bool CConnectOther::IsAcuteAngle() {
  double endX = 0, endY = 0;
  if (!m_leader || !BranchEnd(endX, endY)) return false;
  double x0 = m_branchs2D->GetX0(), y0 = m_branchs2D->GetY0();
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  ConvertByView(view, x0, y0, true);
  ConvertByView(view, endX, endY, true);
  const double a = Angle(x0, y0, endX, endY);
  switch (m_leader->GetShelfDirection()) {
    case vtapi::vtLSRight: return a > 270 || a < 90;
    case vtapi::vtLSUp: return a > 0 && a < 180;
    case vtapi::vtLSDown: return a > 180 && a < 360;
    case vtapi::vtLSLeft: return a > 90 && a < 270;
    default: return false;
  }
}

// Without texts there is no shelf. Kinds 0 and 5 start to the right and are then turned by cursor
// moves or a click.
vtapi::vtShelfDirectionEnum CConnectOther::GetShelfDirection() const {
  if (textOther_.GetTextUp().empty() && textOther_.GetTextDown().empty()) return vtapi::vtLSNone;
  switch (m_stTabPar.lIndexTypePolka) {
    case 1: return vtapi::vtLSLeft;
    case 2: return vtapi::vtLSRight;
    case 3: return vtapi::vtLSUp;
    case 4: return vtapi::vtLSDown;
    default: return vtapi::vtLSRight;
  }
}

bool CConnectOther::IsCommandRotateShelf() const {
  return IsActive2DDocument() && m_leader && (slStep_ == slStepDirectPolka || slStep_ == slStepEdit);
}

void CConnectOther::RotateShelf(bool bRotate) {
  if (!IsCommandRotateShelf()) return;
  const vtapi::vtShelfDirectionEnum direction = CSeamline::GetRotateShelfDirection(m_leader->GetShelfDirection(), bRotate);
  m_leader->SetShelfDirection(direction);
  // The direction is used as an array index below, so vtLSNone has to leave first.
  if (direction == vtapi::vtLSNone) return;
  static constexpr int32_t kKindOf[] = {1, 2, 3, 4};  // left, right, up, down
  // Storing a kind from 1 to 4 also stops slStepDirectPolka from following the cursor, so the next
  // move does not undo the rotation.
  m_stTabPar.lIndexTypePolka = kKindOf[direction];
  if (vtapi::IPropertyMultiButtonPtr buttons = ctrlLeaderParams_.GetMultiButton(kDirectionControl))
    buttons->SetButtonChecked(SLPropCtrlLeaderParams::kDirectionButtons[m_stTabPar.lIndexTypePolka], true);
  bUpdateShelfAutoP_ = true;
  if (!IsModeCreate()) {
    UpdateObozn(true);
    return;
  }
  // During creation nothing is redrawn here directly; the cursor is nudged so that move handling
  // updates the phantom.
  vtapi::IApplicationInterfacePtr screen = vtapi::IApplicationInterfacePtr::Query(g_VeltraApp);
  if (screen) screen->MoveCursor(0, 1);
}

// slResetEnter only lets placement input through again. slResetSearh also requires a fresh start,
// while slResetEdit leaves m_stTabPar.bEditPoint as it is; that flag and bEditPoint_ are separate.
void CConnectOther::ResetPointOtherObozn(slEditStep kind) {
  switch (kind) {
    case slResetEnter: m_stTabPar.bEditPoint = false; break;
    case slResetSearh:
      m_stTabPar.bEditPoint = false;
      slStep_ = slStepNew;
      RefreshPrompt();
      bEditPoint_ = false;
      break;
    case slResetEdit:
      RefreshPrompt();
      bEditPoint_ = false;
      break;
    default: break;
  }
}

void CConnectOther::SetInfoCursorOther() {
  if (!m_process || !g_CSeamline || !g_CSeamline->IsParInterfase(kCursorInfoBit, 4)) return;
  m_process->SetCursorText(textOther_.GetStrInfoCursor());
  m_process->RefreshCursorText();
}

// ---------------------------------------------------------------- drawing the leader

void CConnectOther::ApplyLeaderLook(const vtapi::ILeaderPtr& leader) {
  vtapi::IBaseLeaderPtr base = leader;
  if (base) base->SetArrowType(m_stTabPar.bOboznUpDown ? vtapi::vtWithoutArrow : vtapi::vtArrow);
  leader->SetAllRound(m_stTabPar.bSvKontur);
  leader->SetSignType(GetSignType());
}

void CConnectOther::UpdateObozn(bool bUpdateScreen) {
  if (m_baseLeader2D && m_leader) {
    ResetInfoCursor(false);
    const bool editing = !IsModeCreate();
    vtapi::IDocument2DOperationsPtr operations = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
    // When editing, document updating is switched off around the changes and must be switched back
    // on afterwards, so do not add an early return between the two calls.
    if (editing && operations) operations->SetUpdate(false);
    ApplyLeaderLook(m_leader);
    SetTextOboznahenie();
    if (vtapi::IDrawingObjectPtr object = m_leader) object->Update();
    if (editing && operations) operations->SetUpdate(true);
  }
  if (!bUpdateScreen || !m_docFrame) return;
  if (vtapi::IDocumentFrameEventsPtr frame = m_docFrame) frame->RefreshWindow();
}

void CConnectOther::SetTextOboznahenie() {
  if (!m_leader) return;
  if (vtapi::ITextPtr branch = m_leader->GetText(vtapi::vtLeaderTextOnBranch)) branch->SetStr(textOther_.GetTextNum());
  if (vtapi::ITextPtr shelf = m_leader->GetText(vtapi::vtLeaderTextOnShelf)) {
    // GetTextUpSsilkaTT is given the shelf text itself and runs only if the first two conditions
    // hold. If it is not called or fails, the plain upper text is set instead.
    const bool linked = textOther_.GetData().iNumTT >= 1 && m_stTabPar.bCreateSsilka && textOther_.GetTextUpSsilkaTT(*shelf);
    if (!linked) shelf->SetStr(textOther_.GetTextUp());
    AlingCentrTextShelf(shelf);
  }
  if (vtapi::ITextPtr under = m_leader->GetText(vtapi::vtLeaderTextUnderShelf)) {
    under->SetStr(textOther_.GetTextDown());
    AlingCentrTextShelf(under);
  }
}

void CConnectOther::AlingCentrTextShelf(const vtapi::ITextPtr& text) { CentreLines(text); }

// ---------------------------------------------------------------- arrow length and scale

void CConnectOther::NormalDlinaVievScale(bool bLoad) {
  if (!g_CSeamline || g_CSeamline->Is3Doc()) return;
  const bool views = IsActive2DDocument() && m_viewsDoc;
  if (bLoad) {
    if (vtapi::IViewPtr view = views ? m_viewsDoc->GetActiveView() : nullptr; view && view->GetScale() > 0)
      dScaleView_ = view->GetScale();
    if (!IsModeCreate()) {
      if (!views) return;
      double endX = 0, endY = 0;
      // An existing leader gives its own length. Without a usable branch the result is 0, which is
      // out of range and so becomes the fixed default.
      m_stTabPar.dDlina = m_branchs2D && BranchEnd(endX, endY)
                              ? DistancePntPnt(m_branchs2D->GetX0(), m_branchs2D->GetY0(), endX, endY)
                              : 0;
      if (!IsArrowInRange(m_stTabPar.dDlina)) {
        m_stTabPar.iStateDlina = vtapi::vtCheckFixed;
        m_stTabPar.dDlina = kDefaultArrow / dScaleView_;
      }
      return;
    }
    if (m_stTabPar.iStateDlina == vtapi::vtCheckFixed) m_stTabPar.dDlina /= dScaleView_;
    if (!IsArrowInRange(m_stTabPar.dDlina)) m_stTabPar.dDlina = kDefaultArrow / dScaleView_;
    return;
  }
  if (m_stTabPar.iStateDlina == vtapi::vtCheckFixed) {
    const double sheet = dScaleView_ * m_stTabPar.dDlina;
    // The value is already a sheet length here, so limits and default apply undivided: 1200 at
    // scale 0.5 gives 600, above 500, and becomes 30.
    m_stTabPar.dDlina = sheet > kMaxArrow || sheet < kMinArrow ? kDefaultArrow : sheet;
  } else if (!IsArrowInRange(m_stTabPar.dDlina)) {
    m_stTabPar.dDlina = kDefaultArrow / dScaleView_;
  }
}

// Expects view units and a positive dScaleView_; both ends of the range are allowed.
bool CConnectOther::IsArrowInRange(double length) const {
  return length >= kMinArrow / dScaleView_ && length <= kMaxArrow / dScaleView_;
}
