/*
 * Lets the user drag, turn and toggle a leader designation in a drawing. InitParamHPEDITObj has to
 * succeed first: it finds the macro and its leader, has the derived class read the record through
 * InitParamObozn, and numbers the branch points as handles. Get then answers where a handle is and
 * Set moves it, both using the same numbering: branch points, origin, shelf, then text and sign.
 * The flags live in m_stTabPar, and UpdateDataMacroParamZnak carries the result into the macro,
 * called by the toggles or, after a drag, by the destructor.
 */
#include "HPEDITObjBase.h"

#include "CDataMacro.h"
#include "CSeamline.h"
#include "HPEDITObjOther.h"
#include "HPEDITObjWeld.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"
#include "vtapi/VtLeaderText.h"

namespace {

constexpr int32_t kRotateCursor = 8000;
constexpr int32_t kShelfFollowsOriginBit = 1 << 24;  // lParCom1: the shelf follows a dragged origin

bool IsRightOrUp(vtapi::vtShelfDirectionEnum d) { return d == vtapi::vtLSRight || d == vtapi::vtLSUp; }
bool IsLeftOrDown(vtapi::vtShelfDirectionEnum d) { return d == vtapi::vtLSLeft || d == vtapi::vtLSDown; }

}  // namespace

HPEDITObjBase::HPEDITObjBase() { m_stTabPar.lIndexTypeObozn = kTypeOboznNone; }

// A drag still unsaved is written first, while the macro and leader are held. The wheel handler
// must go because it captures this object, and the application object's pointers are cleared only
// where they still point here. An object that was never bound has no macro, so its write returns
// at once.
HPEDITObjBase::~HPEDITObjBase() {
  if (m_bEditHotPoint) UpdateDataMacroParamZnak();
  if (frameEvents_ && wheelRegistration_ != 0) frameEvents_->RemoveHandler(wheelRegistration_);
  if (!g_CSeamline) return;
  if (static_cast<HPEDITObjBase*>(g_CSeamline->GetHPEDITObjWeld()) == this) g_CSeamline->SetHPEDITObjWeld(nullptr);
  if (static_cast<HPEDITObjBase*>(g_CSeamline->GetHPEDITObjOther()) == this) g_CSeamline->SetHPEDITObjOther(nullptr);
}

// The count starts at zero, so a creator must call AddRef before the matching Release; a Release
// straight from zero gives -1 and deletes nothing.
void HPEDITObjBase::Release() {
  if (--iCount_ == 0) delete this;
}

// The returned pointer carries its own reference, which the receiver has to release.
vtapi::IAPIObject* HPEDITObjBase::QueryInterface(vtapi::IAPIObjectIID id) {
  if (id != vtapi::ILibraryHotPointsObject::IID && id != vtapi::IAPIObject::IID) return nullptr;
  AddRef();
  return this;
}

// ---------------------------------------------------------------- binding to the designation

bool HPEDITObjBase::InitParamHPEDITObj(int32_t iCommand, vtapi::IMacroObjectPtr macro) {
  vtapi::IVeltraDocumentPtr document = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  m_doc2D = document;
  // A document that is not a drawing leaves m_doc2D null and so m_docFrame null, which ends the
  // binding.
  m_docFrame = document && m_doc2D ? document->GetDocumentFrame() : nullptr;
  if (!m_docFrame) return false;
  if (!macro) macro = m_doc2D->GetEditMacroObject();
  if (!macro && g_CSeamline) {
    vtapi::IMacroObjectPtr selected;
    const int32_t command = g_CSeamline->GetCommandSelectedObj(selected);
    // Command 0 accepts a selected designation of commands 1 to 599. Another number must match
    // exactly: 206 takes a selected 206 and refuses 207.
    const bool accepted = iCommand == 0 ? command > 0 && command <= 599 : command == iCommand && command < 600;
    if (accepted) macro = selected;
  }
  if (!macro) return false;
  m_editMacroObj = macro;
  vtapi::IDrawingObjectPtr drawing = macro;
  vtapi::IViewPtr view = drawing ? drawing->GetView() : nullptr;
  if (view && !view->IsCurrent()) {
    view->SetCurrent(true);
    view->Update();
  }
  vtapi::ISymbols2DContainerPtr symbols = macro;
  vtapi::ILeadersPtr leaders = symbols ? symbols->GetLeaders() : nullptr;
  m_leader = leaders && leaders->GetCount() > 0 ? leaders->GetItem(0) : nullptr;
  // One host leader is held through three interfaces. Binding fails unless all three are there, so
  // later code can use whichever it needs.
  m_baseLeader = m_leader;
  m_branchs = m_leader;
  if (!m_leader || !m_baseLeader || !m_branchs) return false;
  if (!InitParamObozn()) return false;
  // Flattens branches and points into one handle list. Two branches of 2 and 3 points give five
  // entries, so iCountAll_ is 5, the origin is handle 5 and the shelf handle 6.
  arrIndex_.clear();
  for (int32_t i = 0; i < m_branchs->GetCount(); ++i)
    for (int32_t j = 0; j < m_branchs->GetPointCount(i); ++j) arrIndex_.push_back({i, j});
  iCountAll_ = static_cast<int32_t>(arrIndex_.size());
  // Lowered after binding so that the destructor writes the record only if Set has raised it
  // since.
  m_bEditHotPoint = false;
  iAcuteAnle_ = 0;
  frameEvents_ = m_docFrame;
  if (frameEvents_)
    wheelRegistration_ = frameEvents_->AddMouseWheelHandler(
        kSeamlineDisplayName, [this](int32_t delta, const vtapi::IPressedKeysPtr& keys) { return OnMouseWheel(delta, keys); });
  return true;
}

bool HPEDITObjBase::ReadRecord() {
  CDataMacro data(&m_stTabPar);
  m_stTabPar.lIndexTypeObozn = data.LoadMacroObozn2D(m_editMacroObj);
  if (m_stTabPar.lIndexTypeObozn == kTypeOboznNone) return false;
  data.GetParamMacroObozn(m_stTabPar.lIndexTypeObozn, nullptr);
  return true;
}

// Loads the stored record afresh and saves that one back with its own values, adding the leader's
// present shelf. A kind other than the one read at binding refuses the write, so a record of
// another kind is not overwritten.
bool HPEDITObjBase::UpdateDataMacroParamZnak() {
  if (!m_editMacroObj) return false;
  CDataMacro data(&m_stTabPar, m_leader ? CSeamline::GetIndexShelfDirection(m_leader->GetShelfDirection()) : 0);
  const int32_t kind = data.LoadMacroObozn2D(m_editMacroObj);
  if (kind == kTypeOboznNone || kind != m_stTabPar.lIndexTypeObozn) return false;
  ParamMacroObozn& record = *data.GetParData();
  // An ISO designation keeps its direction in m_shelfDirectionISO, so the leader's shelf must not
  // go into its record.
  if (m_leader && !IsISO()) record.lIndexTypePolka = CSeamline::GetIndexShelfDirection(m_leader->GetShelfDirection());
  const bool written = data.SaveMacroObozn2D(m_editMacroObj, nullptr, kind, record.dDlina, record.lSostavTextTabl,
                                             record.iCountHov, nullptr);
  // A failed write leaves the flag as it was, so a pending drag gets another try in the
  // destructor.
  if (written) m_bEditHotPoint = false;
  return written;
}

// Closing step of the toggles: they set the leader and the flag first, and this redraws, saves and
// deselects.
void HPEDITObjBase::SetParamEditOboznSvHov() {
  ApplyLeader();
  UpdateDataMacroParamZnak();
  ClearDocumentSelection();
}

// The arrow is settled first so that both the redrawn leader and the saved record contain it.
void HPEDITObjBase::UpdateOboznGOST() {
  UpdateAutoArrow();
  ApplyLeader();
  UpdateDataMacroParamZnak();
}

void HPEDITObjBase::ApplyLeader() {
  vtapi::IDrawingObjectPtr leader = m_leader;
  if (leader) leader->Update();
}

void HPEDITObjBase::ClearDocumentSelection() {
  vtapi::IVeltraDocument2DPtr document = g_CSeamline && g_CSeamline->Get2Doc() ? g_CSeamline->Get2Doc() : m_doc2D;
  vtapi::ISelectionManagerPtr selection = document ? document->GetSelectionManager() : nullptr;
  if (selection) selection->Clear();
}

// Both conditions count: a plain arrow without the ISO group, or a group whose leader has another
// arrow, is handled as an ordinary leader.
bool HPEDITObjBase::IsISO() const { return m_baseLeader && m_baseLeader->GetArrowType() == vtapi::vtArrow && m_editMacroISO; }

vtapi::ITextPtr HPEDITObjBase::LeaderText(vtapi::vtLeaderTextEnum which) const {
  return m_leader ? m_leader->GetText(which) : nullptr;
}

// Kind 3 reports no text whatever its leader holds. Otherwise one non-empty text, above or below
// the shelf, is enough.
bool HPEDITObjBase::HasText() const {
  if (m_stTabPar.lIndexTypeObozn == 3) return false;
  vtapi::ITextPtr on = LeaderText(vtapi::vtLeaderTextOnShelf);
  vtapi::ITextPtr under = LeaderText(vtapi::vtLeaderTextUnderShelf);
  return on && under && (!on->GetStr().empty() || !under->GetStr().empty());
}

void HPEDITObjBase::SetTextUpDown() {
  vtapi::ITextPtr on = LeaderText(vtapi::vtLeaderTextOnShelf);
  vtapi::ITextPtr under = LeaderText(vtapi::vtLeaderTextUnderShelf);
  if (!on || !under) return;
  // The upper text is copied out because the next line overwrites it.
  const std::wstring above = on->GetStr();
  on->SetStr(under->GetStr());
  under->SetStr(above);
  m_stTabPar.bOboznUpDown = !m_stTabPar.bOboznUpDown;
  SetParamEditOboznSvHov();
}

// ---------------------------------------------------------------- shelf and arrow

vtapi::vtShelfDirectionEnum HPEDITObjBase::ShelfDirection() {
  if (IsISO()) return m_shelfDirectionISO;
  return m_leader ? m_leader->GetShelfDirection() : vtapi::vtLSNone;
}

// For ISO only the direction is remembered. Otherwise the arrow is worked out again, since it
// depends on the side the shelf points to.
void HPEDITObjBase::SetShelfDirection(vtapi::vtShelfDirectionEnum direction) {
  if (IsISO()) {
    m_shelfDirectionISO = direction;
    return;
  }
  m_leader->SetShelfDirection(direction);
  UpdateAutoArrow();
}

void HPEDITObjBase::Convert(double& x, double& y) {
  vtapi::IDocument2DOperationsPtr operations = m_doc2D;
  if (operations) operations->ConvertPoint(x, y);
}

// Handle 0 is the last host point and handle j is host point j - 1: with three points, handles 0,
// 1, 2 map to 2, 0, 1. The branch must have a point, as an empty one would give -1.
int32_t HPEDITObjBase::HostPointIndex(const IndexBrenchPoint& point) const {
  const int32_t count = m_branchs->GetPointCount(point.indexBranch);
  return point.indexPoint == 0 ? count - 1 : point.indexPoint - 1;
}

// The half arrow that shows the joint side of a weld designation; the arrows of other joints
// show their front or reverse side and are set by their toggles only.
void HPEDITObjBase::UpdateAutoArrow() {
  if (IsISO() || !HasLeader() || m_branchs->GetCount() == 0) return;
  if (m_stTabPar.lIndexTypeObozn == kTypeOboznOther) return;
  double ox = m_branchs->GetX0(), oy = m_branchs->GetY0(), ex = 0, ey = 0;
  if (!m_branchs->GetPoint(0, m_branchs->GetPointCount(0) - 1, ex, ey)) return;
  Convert(ox, oy);
  Convert(ex, ey);
  const bool a = ox > ex;
  // When the user chooses the side, bStrelka is kept and only the arrow type follows it, swapping
  // as the origin crosses to the other side of the branch end.
  if (g_CSeamline && g_CSeamline->IsParCom(kArrowByUserBit)) {
    m_baseLeader->SetArrowType(a == m_stTabPar.bStrelka ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
    return;
  }
  const vtapi::vtShelfDirectionEnum direction = m_leader->GetShelfDirection();
  const bool s = a ? IsRightOrUp(direction) : IsLeftOrDown(direction);
  const bool x = !HasText() || s;
  // Example: origin left of the branch end (a false), shelf right, bOboznUpDown false. With text,
  // s and x are false, so bStrelka is false and the arrow is vtUpHalfArrow. Without text x is true
  // and the arrow is vtDownHalfArrow.
  m_stTabPar.bStrelka = (a == m_stTabPar.bOboznUpDown) == x;
  m_baseLeader->SetArrowType(m_stTabPar.bStrelka ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
}

// Gives 1 when the first branch leaves the origin less than 90 degrees away from the shelf's
// direction. For a shelf to the right, 30 gives 1 and 120 gives 0; exactly 90 also gives 0.
int HPEDITObjBase::IsAcuteAngle() {
  if (!HasLeader() || m_branchs->GetCount() == 0) return 0;
  double ox = m_branchs->GetX0(), oy = m_branchs->GetY0(), ex = 0, ey = 0;
  if (!m_branchs->GetPoint(0, m_branchs->GetPointCount(0) - 1, ex, ey)) return 0;
  Convert(ox, oy);
  Convert(ex, ey);
  const double a = Angle(ox, oy, ex, ey);
  switch (ShelfDirection()) {
    case vtapi::vtLSRight: return a > 270 || a < 90;
    case vtapi::vtLSUp: return a > 0 && a < 180;
    case vtapi::vtLSDown: return a > 180 && a < 360;
    case vtapi::vtLSLeft: return a > 90 && a < 270;
    default: return 0;
  }
}

// The shelf flips only along its own axis, once the origin passes the branch end. A right shelf
// with x = 50 and ex = 80 turns left. The default case also takes vtLSNone, which turns left or
// stays as it is.
vtapi::vtShelfDirectionEnum HPEDITObjBase::GetNapravleniePolkaMove(double x, double y) {
  double ex = 0, ey = 0;
  const vtapi::vtShelfDirectionEnum d = ShelfDirection();
  if (!m_branchs->GetPoint(0, m_branchs->GetPointCount(0) - 1, ex, ey)) return d;
  Convert(ex, ey);
  Convert(x, y);
  switch (d) {
    case vtapi::vtLSUp: return y < ey ? vtapi::vtLSDown : d;
    case vtapi::vtLSDown: return ey < y ? vtapi::vtLSUp : d;
    case vtapi::vtLSLeft: return x > ex ? vtapi::vtLSRight : d;
    default: return x < ex ? vtapi::vtLSLeft : d;
  }
}

// Four sectors around the origin, with 45 going up, 135 left, and 225 and 315 down. A cursor
// exactly on the origin fails all the strict comparisons and gives down.
vtapi::vtShelfDirectionEnum HPEDITObjBase::GetNapravleniePolkaRotate(double x, double y) {
  double ox = m_branchs->GetX0(), oy = m_branchs->GetY0();
  Convert(ox, oy);
  Convert(x, y);
  const double a = Angle(ox, oy, x, y);
  if (x > ox && (a < 45 || a > 315)) return vtapi::vtLSRight;
  if (a >= 135 && a < 225 && x < ox) return vtapi::vtLSLeft;
  if (a >= 45 && a < 135 && oy < y) return vtapi::vtLSUp;
  return vtapi::vtLSDown;
}

// Only Ctrl with the wheel turns the shelf, yet the result is true in both cases.
bool HPEDITObjBase::OnMouseWheel(int32_t delta, const vtapi::IPressedKeysPtr& keys) {
  if (keys && keys->IsCtrl()) RotateShelf(delta > 0);
  return true;
}

// ---------------------------------------------------------------- handles

bool HPEDITObjBase::HasTextHandle() const {
  vtapi::ITextPtr text = LeaderText(vtapi::vtLeaderTextOnBranch);
  return text && !text->GetStr().empty();
}

bool HPEDITObjBase::HasSignHandle() const { return m_leader && m_leader->GetSignType() != vtapi::vtLeaderSignNone; }

bool HPEDITObjBase::HandlePoint(int32_t index, double& x, double& y, int32_t& cursor) {
  if (index < iCountAll_) {
    const IndexBrenchPoint& point = arrIndex_[static_cast<size_t>(index)];
    return m_branchs->GetPoint(point.indexBranch, HostPointIndex(point), x, y);
  }
  // The origin is the starting answer; the shelf, text and sign handles below replace it where
  // they have a point of their own.
  x = m_branchs->GetX0();
  y = m_branchs->GetY0();
  if (index == iCountAll_) return true;
  if (index == iCountAll_ + 1) {
    cursor = kRotateCursor;
    if (IsISO()) {
      m_shelfDirectionISO = vtapi::vtLSDown;
    } else {
      m_leader->GetShelfPoint(x, y);
    }
    return true;
  }
  // Text comes before the sign. With five branch points and both present, text is handle 7 and the
  // sign 8; without text the sign answers to 7.
  if (index == iCountAll_ + 2 && HasTextHandle()) {
    vtapi::ILeaderTextPointPtr text = m_baseLeader;
    if (text) text->GetTextPoint(x, y);
    return true;
  }
  if ((index == iCountAll_ + 2 || index == iCountAll_ + 3) && HasSignHandle()) {
    // Position 0 puts the sign at the origin and other values at the shelf point, matching the 0
    // and 1 that MoveSign stores.
    if (m_leader->GetSignPosition() != 0) m_leader->GetShelfPoint(x, y);
    return true;
  }
  return false;
}

bool HPEDITObjBase::Get(int32_t index, const vtapi::IObject2DHotPointPtr& hotPoint) {
  if (!HasLeader() || iCountAll_ == 0 || index < 0) return false;
  // A branch that has lost its points since binding is answered without a position, because
  // HostPointIndex would return -1 for it.
  if (index < iCountAll_ && m_branchs->GetPointCount(arrIndex_[static_cast<size_t>(index)].indexBranch) == 0)
    return true;
  double x = 0, y = 0;
  int32_t cursor = 0;
  if (!HandlePoint(index, x, y, cursor)) {
    // Asking for a handle that does not exist also records the present angle, which MoveOrigin
    // uses to hold the shelf back.
    iAcuteAnle_ = IsAcuteAngle();
    return false;
  }
  if (hotPoint) {
    hotPoint->SetPosition(x, y);
    if (cursor != 0) hotPoint->SetCursor(cursor);
  }
  return true;
}

bool HPEDITObjBase::SetBranchPoint(const IndexBrenchPoint& point, double x, double y) {
  return m_branchs->SetPoint(point.indexBranch, HostPointIndex(point), x, y);
}

void HPEDITObjBase::MoveOrigin(double x, double y) {
  // Runs before the origin moves, so it judges the previous position. From 1, the first call that
  // finds no acute angle gives 2 and the next gives 0; only then may the shelf follow.
  if (iAcuteAnle_ > 0 && !IsAcuteAngle()) iAcuteAnle_ = iAcuteAnle_ == 1 ? 2 : 0;
  // The shift is taken before X0 and Y0 change, as the ISO group has to move by the same amount.
  const double dx = x - m_branchs->GetX0(), dy = y - m_branchs->GetY0();
  m_branchs->SetX0(x);
  m_branchs->SetY0(y);
  if (IsISO()) {
    vtapi::IDocument2DOperationsPtr operations = m_doc2D;
    if (operations) operations->MoveObjects({vtapi::IDrawingObjectPtr(m_editMacroISO)}, dx, dy);
  }
  const bool follows = g_CSeamline && g_CSeamline->IsParCom1(kShelfFollowsOriginBit);
  // With several branches the first one's end says too little about the side, so only a single
  // branch lets the shelf follow.
  if (m_branchs->GetCount() == 1 && follows && iAcuteAnle_ == 0) SetShelfDirection(GetNapravleniePolkaMove(x, y));
}

void HPEDITObjBase::MoveSign(double x, double y) {
  double sx = 0, sy = 0;
  m_leader->GetShelfPoint(sx, sy);
  const double toKnee = DistancePntPnt(x, y, m_branchs->GetX0(), m_branchs->GetY0());
  // The nearer end wins: 3 from the shelf point and 5 from the origin give 1. A tie goes to the
  // origin.
  m_leader->SetSignPosition(DistancePntPnt(x, y, sx, sy) < toKnee ? 1 : 0);
}

bool HPEDITObjBase::Set(int32_t index, double x, double y) {
  if (!HasLeader() || iCountAll_ == 0 || index < 0) return false;
  // Raised before the change so that the destructor saves the drag; Set itself does not write the
  // record.
  m_bEditHotPoint = true;
  if (index < iCountAll_) {
    if (!SetBranchPoint(arrIndex_[static_cast<size_t>(index)], x, y)) return false;
    UpdateAutoArrow();
  } else if (index == iCountAll_) {
    MoveOrigin(x, y);
  } else if (index == iCountAll_ + 1) {
    SetShelfDirection(GetNapravleniePolkaRotate(x, y));
  } else if (index == iCountAll_ + 2 && HasTextHandle()) {
    if (vtapi::ILeaderTextPointPtr text = m_baseLeader) text->SetTextPoint(x, y);
  } else if ((index == iCountAll_ + 2 || index == iCountAll_ + 3) && HasSignHandle()) {
    MoveSign(x, y);
  } else {
    return false;
  }
  ApplyLeader();
  return true;
}

// ---------------------------------------------------------------- the application object's objects

void KeepHotPointsObject(HPEDITObjWeld* object) {
  if (!g_CSeamline || g_CSeamline->GetHPEDITObjWeld() == object) return;
  HPEDITObjWeld* previous = g_CSeamline->GetHPEDITObjWeld();
  // The new reference is taken first and the old released last. That release may run the
  // destructor, which by then finds another pointer in the application object and leaves it alone.
  if (object) object->AddRef();
  g_CSeamline->SetHPEDITObjWeld(object);
  if (previous) previous->Release();
}

void KeepHotPointsObject(HPEDITObjOther* object) {
  if (!g_CSeamline || g_CSeamline->GetHPEDITObjOther() == object) return;
  HPEDITObjOther* previous = g_CSeamline->GetHPEDITObjOther();
  if (object) object->AddRef();
  g_CSeamline->SetHPEDITObjOther(object);
  if (previous) previous->Release();
}

void DropHotPointsObjects() {
  // The casts choose the overload; passing null gives up the reference held for that type.
  KeepHotPointsObject(static_cast<HPEDITObjWeld*>(nullptr));
  KeepHotPointsObject(static_cast<HPEDITObjOther*>(nullptr));
}
