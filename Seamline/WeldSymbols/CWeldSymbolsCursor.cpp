// Placing a weld designation with the cursor: the clicks and movements of each placing step,
// the leader built at the arrow tip, the arrow length, the shelf direction and the arrow kind,
// the wheel turning the shelf, and the point and branch editing of the leader.
#include <QRect>

#include <cmath>

#include "CEditPointLeader.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kFromTemplate;
using weld_symbols::IsIsoKind;

namespace {

// Values of iTypeRunCursor_. A new placement goes from 0 to 1, then to 2 if the shelf is set by
// click or straight to 3, and back to 0. Value 4 marks a designation already made, and 5 one
// loaded for editing.
constexpr int32_t kStateArrowTip = 0;
constexpr int32_t kStateBasePoint = 1;
constexpr int32_t kStateShelf = 2;
constexpr int32_t kStateBranches = 3;
constexpr int32_t kStateCreated = 4;
constexpr int32_t kStateEdit = 5;
// Values of iTypeEditCursor_, which chooses between moving the leader's points and adding
// branches.
constexpr int32_t kEditPoints = 1;
constexpr int32_t kEditBranches = 2;
constexpr int32_t kKindIdentical = 2;
constexpr int32_t kKindSimplified = 3;
// Values of lIndexTypePolka: 0 waits for a click, 1 to 4 are fixed directions (left, right, up,
// down) and 5 follows the cursor.
constexpr int32_t kShelfByClick = 0;
constexpr int32_t kShelfAutomatic = 5;
constexpr int32_t kPromptNew = 30152;
constexpr int32_t kPromptBranches = 30155;
constexpr int32_t kPromptShelf = 30156;
constexpr int32_t kNoDesignation = 30252;
constexpr int32_t kIdenticalWithoutText = 31181;
constexpr int32_t kDirectionGroup = 30187;
constexpr int32_t kLengthEdit = 30184;
constexpr int32_t kSeamSideBit = 1 << 10;       // lParCom2
constexpr int32_t kCentredShelfBit = 1 << 20;   // lParCom2
constexpr int32_t kCentreLinesBit = 1 << 28;    // lParCom2
constexpr int32_t kArrowBySideBit = 1 << 4;     // lParCom
// Limits on the sheet. They are divided by the view scale before use, so at scale 0.5 an arrow may
// be 12 to 1000 long in view coordinates.
constexpr double kMinArrow = 6, kMaxArrow = 500;


// A movement that arrives while the same callback works (a host call it makes may raise one)
// is dropped.
class ReentryGuard {
 public:
  // The old value of the flag is noted before the flag is set. A nested guard thus finds it true,
  // reports that it has not entered, and leaves it set on its way out, so the outer call stays
  // protected.
  explicit ReentryGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
  ~ReentryGuard() {
    if (entered_) busy_ = false;
  }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;
  bool Entered() const { return entered_; }

 private:
  // A reference to the callback's static flag, which outlives the guard.
  bool& busy_;
  bool entered_;
};

// If the view gives no conversion interface, the coordinates stay as they are; callers go on with
// them without a check.
void ToSheet(const vtapi::IViewPtr& view, double& x, double& y) {
  if (vtapi::IViewPointConversionPtr conversion = view) conversion->ViewToSheet(x, y);
}

void ToView(const vtapi::IViewPtr& view, double& x, double& y) {
  if (vtapi::IViewPointConversionPtr conversion = view) conversion->SheetToView(x, y);
}

// Index 2 falls into the default, and so do 0 and 5: a shelf set by click or automatically starts
// to the right until the cursor turns it.
vtapi::vtShelfDirectionEnum DirectionOfIndex(int32_t index) {
  switch (index) {
    case 1: return vtapi::vtLSLeft;
    case 3: return vtapi::vtLSUp;
    case 4: return vtapi::vtLSDown;
    default: return vtapi::vtLSRight;
  }
}

}  // namespace

// ---------------------------------------------------------------- dispatch

bool CWeldSymbols::OnPlacementChangedHandler(double x, double y, double /*angle*/, bool dynamic) {
  // In another document the event counts as handled and nothing is done.
  if (!IsActive2DDocument()) return true;
  // Point editing needs both the option and the edit mode; if just one is set, the event goes on
  // to the branch check and finally to ordinary placing.
  if (stTabPar_.bEditPoint && iTypeEditCursor_ == kEditPoints) {
    dynamic ? CallBeckProcEditPointDynamic(x, y) : CallBeckProcEditPointStatic(x, y);
  } else if (stTabPar_.bOtvetvl && iTypeEditCursor_ == kEditBranches) {
    dynamic ? CallBeckProcEditOtvetvlDynamic(x, y) : CallBeckProcEditOtvetvlStatic(x, y);
  } else {
    dynamic ? CallBeckProcCursorDynamic(x, y) : CallBeckProcCursorStatic(x, y);
  }
  return true;
}

bool CWeldSymbols::OnMouseMove(const vtapi::IPressedKeysPtr& /*keys*/, int x, int y) {
  xi_ = x;
  yi_ = y;
  return true;
}

// ---------------------------------------------------------------- clicks while placing

void CWeldSymbols::CallBeckProcCursorStatic(double x, double y) {
  // The step is copied because the handlers change iTypeRunCursor_. The intelligent mode check
  // below needs the step in which the click arrived, not the one it led to.
  const int32_t state = iTypeRunCursor_;
  switch (state) {
    case kStateArrowTip:
      // A refused start stays at the arrow tip. The point is passed by reference and comes back in
      // the coordinates of the view finally chosen, which the length and mass step then uses.
      if (SetStartParamCursor(x, y)) {
        iTypeRunCursor_ = kStateBasePoint;
        AddObjGroupLenAndMass(x, y, true, true);
      }
      break;
    case kStateBasePoint: OnBasePointClick(x, y); break;
    case kStateShelf: OnShelfDirectionClick(x, y); break;
    case kStateBranches:
      AddBranchAt(x, y);
      AddObjGroupLenAndMass(x, y, true, true);
      UpdateObozn(false);
      break;
    // This click places nothing; it returns to the arrow tip step, and the next click sets the
    // tip.
    case kStateCreated: iTypeRunCursor_ = kStateArrowTip; break;
    case kStateEdit: CreateDialogTextObozn(GetTypeOboznWeld()); return;
    default: return;
  }
  // The intelligent mode proposes its number and count for the designation as placed so far.
  if (state >= kStateBasePoint && state <= kStateBranches) UpdateParamIntellect(false, false);
  // Covers a refused start as well as a designation completed by this click.
  if (iTypeRunCursor_ == kStateArrowTip) SetPromptAndRefresh(kPromptNew);
}

// The second click: the base point; the kind's dialog opens by itself for a designation
// without text; then the shelf, the branches or the designation itself.
void CWeldSymbols::OnBasePointClick(double x, double y) {
  const int32_t kind = GetTypeOboznWeld();
  const int32_t shelf = stTabPar_.lIndexTypePolka;
  // The shelf step is entered only when the direction comes by click and the kind has a shelf.
  // With index 3 (up), or for the simplified kind, the next step is branches.
  iTypeRunCursor_ = kind == kKindSimplified || shelf != kShelfByClick ? kStateBranches : kStateShelf;
  SetDlinaStrelki(x, y);
  // A cancelled dialog has already set the base point step again and shown the warning, so the
  // next click repeats this one.
  if (IsDialogDueAtBasePoint(kind) && !OpenDialogAtBasePoint(kind)) return;
  if (kind == kKindIdentical && iNumHov_ == 0) {
    if (CreateDialogTextObozn(kind)) TakeOverAcceptedDialog(kind);
    if (!IsTextOboznWeld() && iTypeRunCursor_ == kStateShelf) {
      iTypeRunCursor_ = kStateBasePoint;
      LibMessage(kIdenticalWithoutText, vtapi::vtMessageWarning, true);
      return;
    }
  }
  // The dialog's OK made the designation already.
  if (iTypeRunCursor_ == kStateCreated) return;
  // Adds a branch whose end then follows the cursor through MoveLastBranchEnd. With the automatic
  // shelf none is added here.
  if (iTypeRunCursor_ == kStateBranches && shelf != kShelfAutomatic) AddBranchAt(x, y);
  UpdateObozn(false);
  // With the shelf by click, point editing waits for the third click, since the direction is still
  // open. The simplified kind has no shelf and starts at once.
  if (stTabPar_.bEditPoint && (shelf != kShelfByClick || kind == kKindSimplified)) return StartPointEditing();
  if (kind == kKindSimplified || shelf == kShelfAutomatic) {
    if (stTabPar_.bOtvetvl) {
      SetPromptAndRefresh(kPromptBranches);
      UpdateObozn(false);
      return;
    }
    AutoCreateOboznWeld();
    // AutoCreateOboznWeld leaves the created step, in which a click places nothing. Setting the
    // arrow tip here lets the very next click start a new designation.
    iTypeRunCursor_ = kStateArrowTip;
    return;
  }
  SetPromptAndRefresh(iTypeRunCursor_ == kStateShelf ? kPromptShelf : kPromptBranches);
  // A fixed direction without the branch option needs no further click, so the designation is made
  // now. With the shelf by click the step is still kStateShelf and the third click finishes it.
  if (iTypeRunCursor_ == kStateBranches && !stTabPar_.bOtvetvl) {
    AutoCreateOboznWeld();
    iTypeRunCursor_ = kStateArrowTip;
  }
}

// A seam designation asks for its texts when its leader carries none above or below the shelf
// (or the standard seam has no joint type where the settings want one). An ISO leader never
// carries shelf texts: its dialog opens only while its record draws nothing, so that what was
// composed beforehand is placed as it is.
bool CWeldSymbols::IsDialogDueAtBasePoint(int32_t kind) {
  if (IsIsoKind(kind)) {
    const CTextOboznSvHovISO& iso = textISO_;
    return iso.m_iDopZnakIdentifLine == 0 && !iso.m_CParamHov1Up.IsSymbol() && !iso.m_CParamHov1Down.IsSymbol();
  }
  // The identical kind has its own dialog check in OnBasePointClick, which depends on the number
  // being 0; the simplified kind is placed without asking.
  if (kind != 0 && kind != 1) return false;  // the standard and the non-standard seam
  return !IsTextOboznWeld() || IsNoTipStandartObozn(kind);
}

// Cancelled, or a kind without its dialog: the base point is asked again.
bool CWeldSymbols::OpenDialogAtBasePoint(int32_t kind) {
  if (CreateDialogTextObozn(kind)) {
    // OK in the dialog may already have made the designation. Its texts are then not applied
    // again.
    if (iTypeRunCursor_ != kStateCreated) TakeOverAcceptedDialog(kind);
    return true;
  }
  iTypeRunCursor_ = kStateBasePoint;
  LibMessage(kNoDesignation, vtapi::vtMessageWarning, true);
  return false;
}

// The accepted texts go into the controls before the seam data is worked out from them.
void CWeldSymbols::TakeOverAcceptedDialog(int32_t kind) {
  SetOboznTextControl();
  ApplyAcceptedSeamDialog(kind);
}

void CWeldSymbols::ApplyAcceptedSeamDialog(int32_t kind) {
  AnalizZnakKonturHov(0);
  SetTextOboznahenie(false, true);
  // Switches off the number comparison in AdvanceNumber for the coming designation, which skips
  // negative values.
  iDrawOdinOb_ = -1;
  SetSeamSizeAndUpdatePropCtrl(kind);
  // Only the standard seam takes its section and its mass per metre from the standard; this has to
  // come before the calculation at the end.
  if (kind == 0) {
    ctrlMassLength_.SetSectionStandartWeld();
    SetEditDensityAndMassPerMeter(true);
  }
  CalculateLengthAndMassMaterialSeam(true);
}

// The third click with the direction by click: the shelf turns towards it.
void CWeldSymbols::OnShelfDirectionClick(double x, double y) {
  // Set before anything else, because StartPointEditing looks at this step when it decides whether
  // a branch has to go.
  iTypeRunCursor_ = kStateBranches;
  if (stTabPar_.lIndexTypePolka == kShelfByClick && branchs2D_)
    ApplyShelfDirection(GetNapravleniePolka(x, y, branchs2D_->GetX0(), branchs2D_->GetY0()), false);
  // Left before AddBranchAt, so point editing starts without a new branch hanging on the cursor.
  if (stTabPar_.bEditPoint) return StartPointEditing();
  AddBranchAt(x, y);
  SetPromptAndRefresh(kPromptBranches);
  UpdateObozn(false);
  // With the branch option the step stays at branches, and each further click adds one.
  if (stTabPar_.bOtvetvl) return;
  AutoCreateOboznWeld();
  iTypeRunCursor_ = kStateArrowTip;
}

void CWeldSymbols::StartPointEditing() {
  // The last branch is the one that followed the cursor and isn't part of the result. The first
  // branch carries the arrow and stays: of two branches index 1 goes, of one nothing.
  if (iTypeRunCursor_ == kStateBranches && branchs2D_ && branchs2D_->GetCount() > 1) {
    branchs2D_->DeleteBranch(branchs2D_->GetCount() - 1);
    UpdateObozn(false);
  }
  // The branch option and its saved copy are both cleared, so that point editing is the one edit
  // mode in force.
  stTabPar_.bOtvetvl = stTabPar_.bOtvetvlSave = false;
  EditPointAndOtvetvl(kEditPoints);
}

void CWeldSymbols::SetPromptAndRefresh(int32_t id) {
  if (!m_process) return;
  m_process->SetPrompt(LoadStr(id));
  m_process->RefreshCursorText();
}

void CWeldSymbols::AddBranchAt(double x, double y) {
  if (!branchs2D_) return;
  // Updates the leader itself, unlike MoveLastBranchEnd, whose callers follow with UpdateObozn.
  branchs2D_->AddBranch(x, y);
  if (vtapi::IDrawingObjectPtr object = baseLeader2D_) object->Update();
}

void CWeldSymbols::MoveLastBranchEnd(double x, double y) {
  if (!branchs2D_ || branchs2D_->GetCount() < 1) return;
  const int32_t branch = branchs2D_->GetCount() - 1;
  // Moves the last point of the last branch: with three branches and two points in the last one,
  // that is branch 2, point 1. A leader without branches is left alone.
  const int32_t last = branchs2D_->GetPointCount(branch) - 1;
  if (last >= 0) branchs2D_->SetPoint(branch, last, x, y);
}

// ---------------------------------------------------------------- movements while placing

void CWeldSymbols::CallBeckProcCursorDynamic(double x, double y) {
  // Static, so the flag is shared by every instance of the command and keeps its value between
  // calls; the guard clears it on each way out.
  static bool bFilder2D = false;
  const ReentryGuard guard(bFilder2D);
  if (!guard.Entered()) return;
  switch (iTypeRunCursor_) {
    // No leader exists yet, so the cursor information is all there is to refresh, and UpdateObozn
    // is skipped.
    case kStateArrowTip: SetInfoCursorObozn(x, y, false); return;
    case kStateBasePoint:
      // Moves the base point first, because the automatic shelf may then measure the angle between
      // that point and the arrow tip.
      SetDlinaStrelki(x, y);
      SetNapravleniePolkaAutoPlus(x, y);
      break;
    case kStateShelf:
      // The shelf turns as a preview; the click that follows fixes the direction by the same
      // calculation.
      if (stTabPar_.lIndexTypePolka == kShelfByClick && branchs2D_)
        ApplyShelfDirection(GetNapravleniePolka(x, y, branchs2D_->GetX0(), branchs2D_->GetY0()), false);
      break;
    case kStateBranches: MoveLastBranchEnd(x, y); break;
    default: return;
  }
  UpdateObozn(false);
}

// ---------------------------------------------------------------- the leader at the first point

bool CWeldSymbols::SetStartParamCursor(double& x, double& y) {
  // Builds a new leader with its tip at the clicked point. On false the placing step must not
  // advance. On success x and y are in the coordinates of the view that received the leader.
  const int32_t kind = GetTypeOboznWeld();
  // Nothing can be placed without a kind, or from a template while none is chosen.
  if (kind == -1 || (stTabPar_.lIndexTypeObozn == kFromTemplate && iTypeHablon_ < 0)) return false;
  ClearBaseLeader();
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  if (!view) return false;
  // Through the sheet: the point ends in the view that holds the object found there.
  ToSheet(view, x, y);
  // Sheet coordinates don't depend on the active view, so they can be turned into those of another
  // view after the search.
  const double sheetX = x, sheetY = y;
  ToView(view, x, y);
  vtapi::IBaseLeaderPtr noLeader;
  int error = 0;
  const vtapi::IDrawingObjectPtr seam = FindGeomObjectToPoint(x, y, noLeader, &error, true);
  // Read again, since the search may have made another view active; the scale, the point and the
  // container below must all belong to that one.
  view = m_viewsDoc->GetActiveView();
  if (!view) return false;
  TakeViewScale(view);
  x = sheetX;
  y = sheetY;
  ToView(view, x, y);

  vtapi::ISymbols2DContainerPtr container;
  // With this flag the leader goes straight into the view. The empty m_createMacro has to agree
  // with Create2DMacroOboznWeld, which then stores the phantom without a macro.
  if (stTabPar_.bCreateLineVin && kind < 4) {
    m_createMacro = nullptr;
    container = view;
  } else {
    m_createMacro = CreateMacroToView(slCreateSymbols, view);
    container = m_createMacro;
  }
  vtapi::ILeadersPtr leaders = container ? container->GetLeaders() : nullptr;
  vtapi::IBaseLeaderPtr leader = leaders ? leaders->Add(vtapi::vtDrLeader) : nullptr;
  if (phantomGroup_) {
    // Either the macro, which already contains the leader, or the bare leader goes into the group,
    // not both.
    vtapi::IDrawingObjectPtr phantom = m_createMacro ? vtapi::IDrawingObjectPtr(m_createMacro) : vtapi::IDrawingObjectPtr(leader);
    if (phantom) phantomGroup_->AddObjects({phantom});
  }
  // Three interfaces of one leader object. The rest of the placing code relies on having them
  // together, so if one is missing all are dropped and the click is refused.
  baseLeader2D_ = leader;
  leader_ = leader;
  branchs2D_ = leader;
  if (!baseLeader2D_ || !leader_ || !branchs2D_) {
    ClearBaseLeader();
    return false;
  }
  // An ISO designation has a full arrow; the other kinds have a half arrow whose side comes from
  // bStrelka.
  baseLeader2D_->SetArrowType(IsIsoKind(kind) ? vtapi::vtArrow : stTabPar_.bStrelka ? vtapi::vtDownHalfArrow
                                                                                     : vtapi::vtUpHalfArrow);
  leader_->SetAllRound(IsIsoKind(kind) ? stTabPar_.bSvKonturISO : stTabPar_.bSvKontur);
  leader_->SetSignType(stTabPar_.bMontHov && !IsIsoKind(kind) ? vtapi::vtLeaderSignMount : vtapi::vtLeaderSignNone);
  if (kind < 4 && seam && g_CSeamline->IsParCom2(kSeamSideBit)) TakeSeamSideFromLine(seam, x, y);
  // The intelligent mode looks at the designation from the base point on: at the tip it would
  // drop the leader just made when the drawing holds an identical seam.
  SetTextOboznahenie(false, false);
  ApplyShelfDirection(GetShelfDirection(), false);
  // Tip and base point start at the same place, so the arrow has zero length until a movement in
  // the next step calls SetDlinaStrelki.
  if (branchs2D_->GetCount() == 0) {
    branchs2D_->AddBranch(x, y);
    branchs2D_->SetX0(x);
    branchs2D_->SetY0(y);
  }
  // The leader is updated before the macro that contains it.
  if (vtapi::IDrawingObjectPtr object = baseLeader2D_) object->Update();
  if (vtapi::IDrawingObjectPtr macro = m_createMacro) macro->Update();
  if (IsIsoKind(kind)) {
    vtapi::IVeltraDocument2DPtr drawing = g_CSeamline->Get2Doc();
    drawISO_.CreateTmpMacroISO(drawing, this);
  }
  SetPromptAndRefresh(kind == kKindSimplified ? 30254 : 30253);
  return true;
}

// The arrow length keeps its paper size in a view of another scale.
void CWeldSymbols::TakeViewScale(const vtapi::IViewPtr& view) {
  const double scale = view->GetScale();
  // The scale is a divisor below, so a value of zero or less leaves length and scale untouched.
  if (scale <= 0) return;
  // A reference, so the result goes back into the settings; the simplified kind keeps a length of
  // its own.
  double& length = GetTypeOboznWeld() == kKindSimplified ? stTabPar_.dDlinaUpr : stTabPar_.dDlina;
  // A length of 20 at scale 1 becomes 40 in a view at 0.5, which is again 20 on paper. dScaleView_
  // must change after this line, as the old value is needed here.
  length *= dScaleView_ / scale;
  dScaleView_ = scale;
  ctrlLeaderParams_.SetRangeLength(dScaleView_);
  ctrlLeaderParams_.SetEditDouble(kLengthEdit, length);
}

// The seam side from the style of the line under the arrow tip (x, y) (in an associative view,
// from the curve of the view's object there).
void CWeldSymbols::TakeSeamSideFromLine(const vtapi::IDrawingObjectPtr& seam, double x, double y) {
  vtapi::IDrawingObjectPtr line = seam;
  vtapi::IViewPtr view = seam->GetView();
  // A macro's own style says nothing certain about the curve under the arrow, so that curve is
  // looked up; if none is found, the macro's style is used.
  if (IsAssociativeView(view) && line->GetDrawingObjectType() == vtapi::vtDrMacro) {
    if (vtapi::IDrawingObjectPtr curve = FindCurveToMacro(line, x, y)) line = curve;
  }
  const int side = GetStyleLineFrontOrReverseSeam(line->GetStyle(), arrStyleLineSeam_);
  // The sign carries the side, negative for the back one. Zero means the style is not decisive,
  // and the user's choice stays.
  if (side == 0) return;
  stTabPar_.bOboznUpDown = side < 0;
  const bool simplified = GetTypeOboznWeld() == kKindSimplified;
  ctrlArrowType_.MultiButtonChecked(simplified ? 30962 : 30195,
                                    simplified ? (side > 0 ? 30197 : 30199) : (side > 0 ? 30196 : 30198), true);
}

// Keeps the leader and the ISO graphics on the same direction, because an ISO designation reads it
// back from drawISO_ and the others from leader_. Pass true to update the leader at once, false
// when an update follows anyway.
void CWeldSymbols::ApplyShelfDirection(vtapi::vtShelfDirectionEnum direction, bool baseLeader) {
  if (leader_) leader_->SetShelfDirection(direction);
  drawISO_.SetShelfDirectionISO(direction);
  if (baseLeader)
    if (vtapi::IDrawingObjectPtr object = baseLeader2D_) object->Update();
}

// ---------------------------------------------------------------- arrow length and shelf direction

bool CWeldSymbols::BranchTip(double& x, double& y) {
  // The arrow tip is the last point of the first branch. False means there is no tip to measure
  // from, and callers then leave the leader as it is.
  if (!branchs2D_ || branchs2D_->GetCount() < 1) return false;
  const int32_t last = branchs2D_->GetPointCount(0) - 1;
  return last >= 0 && branchs2D_->GetPoint(0, last, x, y);
}

void CWeldSymbols::SetDlinaStrelki(double x, double y) {
  double tipX = 0, tipY = 0;
  if (!BranchTip(tipX, tipY)) return;
  vtapi::IPropertyEditPtr& edit = ctrlLeaderParams_.GetEditLength();
  // A variable length follows the cursor, but outside the limits the base point stays where it
  // was. At scale 2 the limits are 3 and 250 in view coordinates.
  if (edit && edit->GetCheckState() == vtapi::vtCheckVariable) {
    const double d = DistancePntPnt(tipX, tipY, x, y);
    if (d >= kMinArrow / dScaleView_ && d <= kMaxArrow / dScaleView_) {
      edit->SetValue(d);
      branchs2D_->SetX0(x);
      branchs2D_->SetY0(y);
    }
  } else {
    const double length = GetTypeOboznWeld() == kKindSimplified ? stTabPar_.dDlinaUpr : stTabPar_.dDlina;
    // With a fixed length the cursor gives just the direction. For a tip at (10, 10), a cursor at
    // (10, 50) and length 20 the angle is 90 and the base point lands at (10, 30).
    const double a = Angle(tipX, tipY, x, y);
    branchs2D_->SetX0(tipX + length * CosD(a));
    branchs2D_->SetY0(tipY + length * SinD(a));
  }
  if (vtapi::IDrawingObjectPtr object = baseLeader2D_) object->Update();
}

void CWeldSymbols::SetNapravleniePolkaAuto(double x, double y) {
  if (stTabPar_.lIndexTypePolka != kShelfByClick || !branchs2D_) return;
  // Updates the leader itself, so a caller needs no refresh of its own for the shelf to turn.
  ApplyShelfDirection(GetNapravleniePolka(x, y, branchs2D_->GetX0(), branchs2D_->GetY0()), true);
}

bool CWeldSymbols::SetNapravleniePolkaAutoPlus(double x, double y) {
  // Holds the automatic turn back for a while after an acute angle: the first call without one
  // changes 1 to 2, the second changes 2 to 0 and may turn the shelf in the same call. An acute
  // angle in between leaves the value alone.
  if (iAcuteAngle_ > 0 && !IsAcuteAngle()) iAcuteAngle_ = iAcuteAngle_ == 1 ? 2 : 0;
  // A leader with several branches keeps its shelf unless a turn was requested through
  // bUpdateShelfAutoP_. That request is used up here even if the call then returns false.
  const bool follows = bUpdateShelfAutoP_ || (branchs2D_ && branchs2D_->GetCount() == 1);
  bUpdateShelfAutoP_ = false;
  double tipX = 0, tipY = 0;
  if (stTabPar_.lIndexTypePolka != kShelfAutomatic || iAcuteAngle_ != 0 || !follows || !BranchTip(tipX, tipY))
    return false;
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  // Left and right are judged on the sheet, since a view may be rotated. With the tip at 50 and
  // the point at 20 the shelf goes left, away from the arrow; equal values give right.
  ToSheet(view, x, y);
  ToSheet(view, tipX, tipY);
  ApplyShelfDirection(tipX > x ? vtapi::vtLSLeft : vtapi::vtLSRight, true);
  return true;
}

// Tells whether the arrow and the shelf enclose less than 90 degrees, using the angle from the
// base point to the tip on the sheet. With the shelf to the right, a tip at 30 degrees is acute
// and one at exactly 90 is not. Without a shelf the answer is false.
bool CWeldSymbols::IsAcuteAngle() {
  double tipX = 0, tipY = 0;
  if (!leader_ || !BranchTip(tipX, tipY)) return false;
  double x0 = branchs2D_->GetX0(), y0 = branchs2D_->GetY0();
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  ToSheet(view, x0, y0);
  ToSheet(view, tipX, tipY);
  const double a = Angle(x0, y0, tipX, tipY);
  switch (leader_->GetShelfDirection()) {
    case vtapi::vtLSRight: return a > 270 || a < 90;
    case vtapi::vtLSUp: return a > 0 && a < 180;
    case vtapi::vtLSDown: return a > 180 && a < 360;
    case vtapi::vtLSLeft: return a > 90 && a < 270;
    default: return false;
  }
}

vtapi::vtShelfDirectionEnum CWeldSymbols::GetShelfDirection() {
  if (GetTypeOboznWeld() == kKindSimplified) return vtapi::vtLSNone;
  return DirectionOfIndex(stTabPar_.lIndexTypePolka);
}

// Text either above or below the shelf is enough; an empty string counts as none.
bool CWeldSymbols::IsTextOboznWeld() {
  if (!leader_) return false;
  for (const auto which : {vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf}) {
    vtapi::ITextPtr text = leader_->GetText(which);
    if (text && !text->GetStr().empty()) return true;
  }
  return false;
}

// The half arrow on the side of the seam the designation stands for.
void CWeldSymbols::UpdateAutoArrow() {
  double tipX = 0, tipY = 0;
  if (!baseLeader2D_ || !leader_ || !BranchTip(tipX, tipY)) return;
  double x0 = branchs2D_->GetX0(), y0 = branchs2D_->GetY0();
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  ToSheet(view, x0, y0);
  ToSheet(view, tipX, tipY);
  // Compared in sheet coordinates, so a rotated view doesn't exchange the sides.
  const bool left = tipX < x0;
  if (g_CSeamline && g_CSeamline->IsParCom(kArrowBySideBit)) {
    // The user's side: the upper half arrow for bStrelka, the lower one without; a branch
    // that ends left of the base point swaps them.
    const bool lower = stTabPar_.bStrelka == left;
    baseLeader2D_->SetArrowType(lower ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
    return;
  }
  // The simplified kind is treated as having no text, whatever its leader holds.
  const bool text = GetTypeOboznWeld() != kKindSimplified && IsTextOboznWeld();
  const bool lower = IsLowerAutoArrow(left, text, leader_->GetShelfDirection(), stTabPar_.bOboznUpDown);
  baseLeader2D_->SetArrowType(lower ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
  // The automatic choice is written back to the setting. The user's branch above must not do so:
  // with the tip to the right it inverts bStrelka, so a stored result would flip the arrow on
  // every call.
  stTabPar_.bStrelka = lower;
}

// Finds the half arrow for the front side and inverts it for the back side. Tip to the left, text
// present and shelf to the left give the lower one; with backSide set the same leader gets the
// upper one. A tip to the right without text also gives the lower one.
bool CWeldSymbols::IsLowerAutoArrow(bool tipLeft, bool text, vtapi::vtShelfDirectionEnum d, bool backSide) {
  const bool lower = tipLeft ? text && d != vtapi::vtLSRight && d != vtapi::vtLSUp
                             : !text || d == vtapi::vtLSDown || d == vtapi::vtLSLeft;
  return lower != backSide;
}

void CWeldSymbols::AlingCentrTextShelf(vtapi::ITextPtr text) {
  if (!text || !g_CSeamline || !g_CSeamline->IsParCom2(kCentredShelfBit)) return;
  // The first setting switches the alignment on, the second chooses centre or left.
  const vtapi::vtAllocationEnum align = g_CSeamline->IsParCom2(kCentreLinesBit) ? vtapi::vtAlCentre : vtapi::vtAlLeft;
  vtapi::ITextLinePtr previous;
  for (int32_t i = 0; i < text->GetLineCount(); ++i) {
    vtapi::ITextLinePtr line = text->GetLine(i);
    // Neighbouring indices may return the same line object, which then needs no second alignment.
    if (!line || vtapi::IsSameObject(line, previous)) continue;
    line->SetAlign(align);
    previous = line;
  }
}

// ---------------------------------------------------------------- the wheel

bool CWeldSymbols::IsCommandRotateShelf() {
  // The wheel turns the shelf in point editing, and there only from the shelf step on, once the
  // base point has been set.
  return IsActive2DDocument() && leader_ && iTypeEditCursor_ == kEditPoints &&
         (iTypeRunCursor_ == kStateShelf || iTypeRunCursor_ == kStateBranches || iTypeRunCursor_ == kStateEdit);
}

void CWeldSymbols::RotateShelf(bool bRotate) {
  if (!IsCommandRotateShelf()) return;
  const vtapi::vtShelfDirectionEnum current =
      GetTypeOboznWeld() > 3 ? drawISO_.GetShelfDirectionISO() : leader_->GetShelfDirection();
  const vtapi::vtShelfDirectionEnum direction = CSeamline::GetRotateShelfDirection(current, bRotate);
  ApplyShelfDirection(direction, false);
  const int32_t index = CSeamline::GetIndexShelfDirection(direction);
  // The index also picks an entry of the button table, so a direction without a button changes
  // neither the setting nor the panel. A valid one replaces an automatic or by-click setting with
  // a fixed direction.
  if (index >= 1 && index <= 4) {
    stTabPar_.lIndexTypePolka = index;
    ctrlLeaderParams_.MultiButtonChecked(kDirectionGroup, SLPropCtrlLeaderParams::kDirectionButtons[index], true);
    // Makes the next movement in point editing redraw the designation with the turned shelf.
    bUpdateShelfAutoP_ = true;
  }
  // An edited designation is redrawn at once. For a new one the cursor is moved by one step, and
  // the redrawing is left to the movement handler.
  if (IsEdited()) return UpdateObozn(true);
  vtapi::IApplicationInterfacePtr screen = vtapi::IApplicationInterfacePtr::Query(g_VeltraApp);
  if (screen) screen->MoveCursor(0, 1);
}

// ---------------------------------------------------------------- editing points and branches

double CWeldSymbols::HandleSizeFactor(int screenWidth) {
  // The limits belong to the smaller size: a width of 1920 gives 1.4 and 1921 gives 1.8, while 800
  // still gives 1.0.
  if (screenWidth > 1920) return 1.8;
  return screenWidth > 800 ? 1.4 : 1.0;
}

void CWeldSymbols::CreateEditHotPoint() {
  if (!IsActive2DDocument()) return;
  // The former point editor goes first, because its raw pointer is overwritten below. It also goes
  // when no view or leader is there to build a new one.
  DeleteEditHotPoint();
  vtapi::IViewPtr view = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
  if (!view || !baseLeader2D_) return;
  pCEditPointLeader_ = new CEditPointLeader(view, baseLeader2D_, HandleSizeFactor(CSeamline::GetRectScreen().width()), this);
}

void CWeldSymbols::CallBeckProcEditPointStatic(double x, double y) {
  if (pCEditPointLeader_) pCEditPointLeader_->CallBeckProcStatic(x, y);
}

void CWeldSymbols::CallBeckProcEditPointDynamic(double x, double y) {
  static bool bPointFilder2D = false;
  if (!pCEditPointLeader_ || !branchs2D_) return;
  const ReentryGuard guard(bPointFilder2D);
  if (!guard.Entered()) return;
  // The shelf is judged from the leader's base point here, not from the cursor, which may be
  // dragging some other point.
  const double x0 = branchs2D_->GetX0(), y0 = branchs2D_->GetY0();
  // Set by the wheel: the designation is redrawn even if the shelf itself doesn't turn again.
  if (bUpdateShelfAutoP_) {
    SetNapravleniePolkaAutoPlus(x0, y0);
    UpdateObozn(false);
  }
  // While the base point is dragged the shelf may turn by itself. In any other state the angle is
  // noted afresh, so a drag that begins at an acute angle keeps its shelf until the arrow has left
  // it.
  if (pCEditPointLeader_->GetBasePoint().bSel_ && pCEditPointLeader_->IsMouseDown()) {
    if (SetNapravleniePolkaAutoPlus(x0, y0)) UpdateObozn(false);
  } else {
    iAcuteAngle_ = IsAcuteAngle() ? 1 : 0;
  }
  const bool running = pCEditPointLeader_->GetRunEditPoint() != 0;
  // With an edit running, the first call is skipped by the short circuit. Otherwise it decides
  // whether this movement changes anything; then the designation is updated before the editor is
  // called once more with the third argument true.
  if (running || pCEditPointLeader_->CallBeckProcDynamic(x, y, false, false)) {
    UpdateObozn(false);
    pCEditPointLeader_->CallBeckProcDynamic(x, y, true, false);
  }
  if (IsEdited() && m_process) m_process->RefreshCursorText();
}

void CWeldSymbols::CallBeckProcEditOtvetvlStatic(double x, double y) {
  // The branch is added before the length and mass step and the redrawing, so both work with the
  // new leader.
  AddBranchAt(x, y);
  AddObjGroupLenAndMass(x, y, true, true);
  UpdateObozn(false);
}

void CWeldSymbols::CallBeckProcEditOtvetvlDynamic(double x, double y) {
  static bool bEditFilder2D = false;
  const ReentryGuard guard(bEditFilder2D);
  // Branch ends follow the cursor here only while a loaded designation is edited; in a new
  // placement CallBeckProcCursorDynamic does this.
  if (!guard.Entered() || iTypeRunCursor_ != kStateEdit) return;
  MoveLastBranchEnd(x, y);
  UpdateObozn(false);
  if (IsEdited() && m_process) m_process->RefreshCursorText();
}
