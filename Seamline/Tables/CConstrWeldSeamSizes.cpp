// Size editing of the construction-element command: the editing loop that runs the host
// process nested, the hover and pick of size objects, and the edit after each pick — delete,
// edit through the host, a new size of a kind, a curve by points — on loose sizes of the
// drawing (free mode) or on the sizes inside placed elements (construction mode).
#include <algorithm>
#include <cmath>

#include "CSeamline.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtArrangement.h"
#include "vtapi/VtInteractive.h"

namespace {

// Under this command id the editing works on loose sizes, unless one of the two flags tested in
// IsEditConstrWeldSeam forces construction mode.
constexpr int32_t kSizesFreeCommand = 221;
// One tolerance serves both searches: the nearest object in the document and then the size inside
// a found element.
constexpr double kSizesPickTolerance = 1.0;

// The kinds of size that create an object of that host type, and the curve by points.
constexpr int32_t kSizeKinds[] = {9, 10, 13, 14, 15, 16, 38, 39, 43};
// Kept out of kSizeKinds, so CheckSizesWeldSeam rejects an object of this type; the number only
// selects the curve branch.
constexpr int32_t kSizeKindCurveByPoints = 80;

// Kinds above zero are host object types, except 80. Zero deletes, -1 edits, -2 picks contours,
// and anything below -2 ends the editing.
struct SizesButtonKind {
  int32_t button, kind;
};
constexpr SizesButtonKind kSizesButtonKinds[] = {
    {30675, -1}, {30677, 0},  {30679, 9},  {30689, 10}, {30687, 13}, {30683, 14}, {30685, 15},
    {30695, 16}, {30681, 38}, {30691, 39}, {30693, 43}, {31293, -2}, {31312, 80}, {31296, -3},
    {31669, -4},
};

vtapi::IDocument2DOperationsPtr SizesOperations() {
  return g_CSeamline ? vtapi::IDocument2DOperationsPtr(g_CSeamline->Get2Doc()) : nullptr;
}

vtapi::IPropertyTabsPtr SizesTabs(const vtapi::IProcessParamPtr& param) {
  return param ? param->GetPropertyTabs() : nullptr;
}

}  // namespace

int32_t CConstrWeldSeam::SizesKindOfButton(int32_t buttonID) {
  // kNoSizesKind has to differ from every kind in the table, because OnSizesButton uses it to
  // ignore buttons that are not listed.
  for (const SizesButtonKind& entry : kSizesButtonKinds)
    if (entry.button == buttonID) return entry.kind;
  return kNoSizesKind;
}

bool CConstrWeldSeam::IsEditConstrWeldSeam() const {
  // True means construction mode. With command 221 and both flags clear the result is false, which
  // is free mode; any other command gives true.
  const bool sizing = g_CSeamline && g_CSeamline->GetCommandId() == kSizesFreeCommand;
  return !sizing || bSetSizeConstrWeldSeam_ || stParConstr_.bEditConstr;
}

int CConstrWeldSeam::SetTextEditStrSoob() const {
  const bool construction = IsEditConstrWeldSeam();
  // The result is a string resource id, not text. Only -1 and 0 depend on the mode; kind 9, for
  // example, falls to the default 30700.
  switch (iEditTypeObj_) {
    case -2: return 31295;
    case -1: return construction ? 30697 : 31314;
    case 0: return construction ? 30698 : 31315;
    case 16: return 30699;
    default: return 30700;
  }
}

bool CConstrWeldSeam::CheckSizesWeldSeam(const vtapi::IDrawingObjectPtr& object) {
  if (!object) return false;
  const int32_t type = object->GetDrawingObjectType();
  return std::find(std::begin(kSizeKinds), std::end(kSizeKinds), type) != std::end(kSizeKinds);
}

void CConstrWeldSeam::RefreshSizesPrompt() {
  if (!m_process) return;
  m_process->SetPrompt(LoadStr(SetTextEditStrSoob()));
  m_process->Prepare();
}

void CConstrWeldSeam::ForgetSizeObject() {
  // The highlight goes off before the reference is dropped, since afterwards nothing here could
  // find the object to unlight it. The drawing object itself stays, so a caller about to delete it
  // must keep its own pointer first.
  if (objEditSizes_) LightObj(objEditSizes_, false);
  objEditSizes_ = nullptr;
}

void CConstrWeldSeam::UpdateButtomEditConstr(bool bOnlyChecked) {
  const bool free = !IsEditConstrWeldSeam();
  // When the control reports true, the current and the remembered kind both fall back to -1
  // together with the radio, so a later restore cannot bring back the dropped kind.
  if (ctrlEditConstr_.IsClearConturNoStandatWeldSefm(free)) {
    iEditTypeObj_ = -1;
    iEditTypeObjOld_ = -1;
    ctrlEditConstr_.MultiButtonChecked(30674, 30675, true);
  }
  if (!bOnlyChecked) {
    ctrlEditConstr_.MultiButtonVisible(30674, 31293, free);
    ctrlEditConstr_.SetControlVisible(31670, free && iEditTypeObj_ == -2);
    ctrlEditConstr_.SetControlVisible(30818, free);
  }
  RefreshSizesPrompt();
}

void CConstrWeldSeam::SetTypeEditSezes(int kind) {
  // This first update may reset iEditTypeObj_ to -1, so it has to run before the value is saved as
  // the old kind. The second update then sets the controls for the new kind.
  UpdateButtomEditConstr(false);
  iEditTypeObjOld_ = iEditTypeObj_;
  iEditTypeObj_ = kind;
  UpdateButtomEditConstr(false);
  ForgetSizeObject();
  // In free mode a new size needs no pick, so the nested run is closed at once and DoSizesEdit
  // creates it. In construction mode the run goes on, waiting for a click on the element that will
  // receive the size; only the curve skips that.
  if (kind > 0 && (!IsEditConstrWeldSeam() || kind == kSizeKindCurveByPoints)) {
    bEditSizes_ = true;
    ExitCommandLib();
    return;
  }
  RefreshSizesPrompt();
}

// A kind button of the edit tab; the two ends of the editing close the nested run with nothing
// to do.
void CConstrWeldSeam::OnSizesButton(int32_t buttonID) {
  const int32_t kind = SizesKindOfButton(buttonID);
  if (kind == kNoSizesKind) return;
  SetTypeEditSezes(kind);
  // Clearing the flag before leaving makes RunSizesPass return false, which ends the loop in
  // EditSizesConstrWeldSeam.
  if (kind < -2) {
    bEditSizes_ = false;
    ExitCommandLib();
  }
}

// ---------------------------------------------------------------- finding and highlighting

vtapi::IDrawingObjectPtr CConstrWeldSeam::FindSizesWeldSeam(double x, double y, bool bReturnMacro) {
  vtapi::IDocument2DOperationsPtr operations = SizesOperations();
  if (!operations) return nullptr;
  vtapi::IFindObjectParamPtr param = operations->CreateObject(vtapi::vtKindFindObjectParam);
  if (param) {
    param->SetObjectType(vtapi::vtDrUnknown);
    param->SetOption(0);
  }
  vtapi::IDrawingObjectPtr found = operations->FindNearestObject(x, y, kSizesPickTolerance, param);
  if (!found) return nullptr;
  // The contour kind is tested before the mode, so it accepts contours in free and construction
  // mode alike and never looks inside an element.
  if (iEditTypeObj_ == -2) return IsClearAreaContour(found) ? found : nullptr;
  if (!IsEditConstrWeldSeam()) return CheckSizesWeldSeam(found) ? found : nullptr;
  if (found->GetDrawingObjectType() != vtapi::vtDrMacro) return nullptr;
  // A new size needs the element as its target, not a size within it, so kinds above zero return
  // the macro even without bReturnMacro.
  if (bReturnMacro || iEditTypeObj_ > 0) return found;
  vtapi::IMacroFramePtr frame = found;
  if (!frame) return nullptr;
  // PointToMacro rewrites its arguments, so it works on copies.
  double mx = x, my = y;
  frame->PointToMacro(mx, my);
  vtapi::IDrawingObjectPtr inner = frame->FindObjectInMacro(mx, my, kSizesPickTolerance, param);
  return CheckSizesWeldSeam(inner) ? inner : nullptr;
}

void CConstrWeldSeam::SelectSizesWeldSeam(const vtapi::IDrawingObjectPtr& object) {
  int index = -1;
  // A contour already in the picked array is left alone, so hovering over it does not make it the
  // current object.
  if (iEditTypeObj_ == -2 && IsObjClearAreaArray(object, index)) return;
  const bool stored = object && objEditSizes_ && vtapi::IsSameObject(object, objEditSizes_);
  // A different object replaces the stored one. With no object under the mouse only the highlight
  // goes off; objEditSizes_ keeps its value until ForgetSizeObject.
  if (object && !stored) {
    if (objEditSizes_) LightObj(objEditSizes_, false);
    objEditSizes_ = object;
  } else if (objEditSizes_) {
    LightObj(objEditSizes_, false);
  }
  if (objEditSizes_) {
    const bool given = object && vtapi::IsSameObject(object, objEditSizes_);
    LightObj(objEditSizes_, given && IsViewObjClearAreaArray(objEditSizes_));
  }
  if (iEditTypeObj_ == -2) {
    LightObjClearAreaArray(true, false);
  } else {
    LightObjClearAreaArray(false, true);
  }
}

bool CConstrWeldSeam::OnCallBeckDynamicEdit(double x, double y) {
  // A call that arrives while a hover is still being handled returns at once, so the search and
  // highlighting never nest. The flag is static and therefore shared by all instances.
  static bool running = false;
  if (running) return true;
  running = true;
  SelectSizesWeldSeam(FindSizesWeldSeam(x, y, false));
  running = false;
  return true;
}

bool CConstrWeldSeam::OnCallBeckStaticEdit(double x, double y) {
  vtapi::IDrawingObjectPtr object = FindSizesWeldSeam(x, y, false);
  if (!object) return true;
  // Contour clicks are handed on without leaving the nested run from here.
  if (iEditTypeObj_ == -2) {
    OnClickClearArea(object);
    return true;
  }
  SelectSizesWeldSeam(object);
  // The click only records the pick and closes the run; the edit itself happens in DoSizesEdit
  // after Run has returned.
  if (objEditSizes_ && vtapi::IsSameObject(objEditSizes_, object)) {
    LightObj(objEditSizes_, false);
    bEditSizes_ = true;
    ExitCommandLib();
  }
  return true;
}

// ---------------------------------------------------------------- the loop

void CConstrWeldSeam::ShowSizesTab(bool editing) {
  vtapi::IPropertyTabsPtr tabs = SizesTabs(m_procParam);
  if (!tabs || tabs->GetCount() < 2) return;
  if (vtapi::IPropertyTabPtr first = tabs->GetItem(0)) first->SetVisible(!editing);
  if (vtapi::IPropertyTabPtr edit = tabs->GetItem(1)) {
    edit->SetVisible(editing);
    if (editing) edit->SetCurrent(true);
  }
}

bool CConstrWeldSeam::RunSizesPass(bool twoTabs) {
  // Cleared before each run, so the pass returns true only if a handler asked for an edit while it
  // was running. A run closed any other way ends the loop.
  bEditSizes_ = false;
  ForgetSizeObject();
  if (m_process2D) m_process2D->SetProcessCursor(vtapi::vtCursorSelect);
  if (!m_process || !m_procParam) return false;
  m_process->SetOption(1, true);
  m_process->SetPrompt(LoadStr(SetTextEditStrSoob()));
  if (twoTabs) m_process->SetOption(1, true);
  m_process->Prepare();
  m_process->Run(m_procParam);
  return bEditSizes_;
}

void CConstrWeldSeam::EditSizesConstrWeldSeam() {
  vtapi::IPropertyTabsPtr tabs = SizesTabs(m_procParam);
  if (!tabs || !tabs->GetItem(0)) return;
  m_procParam->SetOption(0, true);
  const bool twoTabs = tabs->GetCount() >= 2;
  if (!twoTabs && m_process) m_process->SetParameters(m_procParam);
  iNewBasePointOrEditSizes_ = 2;
  UpdateButtomEditConstr(false);
  ShowSizesTab(true);
  m_procParam->SetCaption(LoadStr(30676));
  m_procParam->SetIntProperty(2);
  vtapi::IDocumentFrameEventsPtr frameEvents = docFrame_;
  if (frameEvents) {
    // Keeps the last mouse position in window coordinates for SizesMousePoint. The handler
    // captures this, so it is removed as soon as the loop ends.
    frameEvents->AddMouseMoveHandler(kSeamlineDisplayName, [this](int32_t x, int32_t y) {
      xm_ = x;
      ym_ = y;
      return true;
    });
  }
  while (RunSizesPass(twoTabs)) {
    if (!g_CSeamline->Get2Doc()) continue;
    DoSizesEdit();
  }
  if (frameEvents) frameEvents->RemoveAllHandlers(kSeamlineDisplayName);
  if (!twoTabs) return;
  ShowSizesTab(false);
  m_procParam->SetCaption(LoadStr(30486));
  if (m_process) {
    m_process->SetPrompt(LoadStr(30484));
    m_process->Prepare();
  }
}

void CConstrWeldSeam::DoSizesEdit() {
  vtapi::IInteractiveObjectsPtr interactive = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
  // Tested before any picked object and in both modes. The kind in force earlier then returns:
  // pressing the curve button while deleting (0) stores 0 as the old kind, and 0 is set again
  // here.
  if (iEditTypeObj_ == kSizeKindCurveByPoints) {
    if (interactive) interactive->CreateObjectInteractive(vtapi::vtDrNurbsByPoints);
    iEditTypeObj_ = iEditTypeObjOld_;
    UpdateSizesKindButton();
    return;
  }
  if (IsClearAreaPicked()) return RunClearArea();
  if (!objEditSizes_) {
    if (iEditTypeObj_ > 0) {
      if (m_process) m_process->SetOption(1, true);
      if (interactive) interactive->CreateObjectInteractive(static_cast<vtapi::DrawingObjectTypeEnum>(iEditTypeObj_));
      // Falls back to editing, so the next pass waits for a pick instead of creating another size
      // of the same kind.
      iEditTypeObj_ = -1;
      iEditTypeObjOld_ = -1;
      UpdateSizesKindButton();
    }
    return;
  }
  if (IsEditConstrWeldSeam()) {
    EditSizeInElement(interactive);
  } else if (iEditTypeObj_ == -1) {
    if (m_process) m_process->SetOption(1, true);
    if (interactive) interactive->EditObjectInteractive(objEditSizes_);
  } else if (iEditTypeObj_ == 0) {
    // ForgetSizeObject nulls the member, so a local pointer keeps the object reachable for Delete.
    vtapi::IDrawingObjectPtr picked = objEditSizes_;
    ForgetSizeObject();
    picked->Delete();
  }
  ForgetSizeObject();
}

// The kind radio shows the kind in force (a size made at once falls back to 30675).
void CConstrWeldSeam::UpdateSizesKindButton() {
  for (const SizesButtonKind& entry : kSizesButtonKinds)
    if (entry.kind == iEditTypeObj_ && entry.button != 31312 && entry.kind >= -2)
      ctrlEditConstr_.MultiButtonChecked(30674, entry.button, true);
  RefreshSizesPrompt();
}

// Construction mode: the size inside the element under the mouse is copied out at the
// element's placement, edited by the host and moved back; a new size is made and moved in.
void CConstrWeldSeam::EditSizeInElement(const vtapi::IInteractiveObjectsPtr& interactive) {
  double x = 0, y = 0;
  if (!SizesMousePoint(x, y)) return;
  // Searches again at the last recorded mouse position, this time for the element, because
  // objEditSizes_ may hold only the size inside it.
  vtapi::IMacroFramePtr frame = FindSizesWeldSeam(x, y, true);
  if (!frame) return;
  if (iEditTypeObj_ == 0) {
    vtapi::IDrawingObjectPtr picked = objEditSizes_;
    ForgetSizeObject();
    picked->Delete();
    return;
  }
  const SizesPlacement placement = SizesPlacementOf(frame);
  if (m_process) m_process->SetOption(1, true);
  vtapi::IDrawingObjectPtr made;
  if (iEditTypeObj_ == -1) {
    const std::vector<vtapi::IDrawingObjectPtr> copies = frame->CopyInMacroCoordinates({objEditSizes_});
    if (copies.size() != 1) return;
    made = copies.front();
    PlaceSizesObject(made, placement, true);
    // The original is deleted only after the host reports a successful edit. Otherwise the copy is
    // deleted and the original stays in the element untouched.
    if (interactive && interactive->EditObjectInteractive(made)) {
      vtapi::IDrawingObjectPtr old = objEditSizes_;
      ForgetSizeObject();
      old->Delete();
    } else {
      made->Delete();
      made = nullptr;
    }
  } else if (interactive) {
    made = interactive->CreateObjectInteractive(static_cast<vtapi::DrawingObjectTypeEnum>(iEditTypeObj_));
  }
  if (!made) return;
  // An edited copy and a new size both lie in view coordinates here, so both need the inverse
  // placement before they join the element.
  PlaceSizesObject(made, placement, false);
  frame->AddInMacroCoordinates({made});
}

bool CConstrWeldSeam::SizesMousePoint(double& x, double& y) {
  vtapi::IDocumentFramePtr frame = docFrame_;
  if (!frame) return false;
  frame->WindowToDocument(xm_, ym_, x, y);
  vtapi::IViewPointConversionPtr view = GetActiveViewDoc(g_CSeamline->GetDoc());
  // Without an active view the point stays in sheet coordinates and the call still succeeds.
  if (view) view->SheetToView(x, y);
  return true;
}

CConstrWeldSeam::SizesPlacement CConstrWeldSeam::SizesPlacementOf(const vtapi::IMacroFramePtr& frame) {
  SizesPlacement placement;
  if (frame) frame->GetFullPlacement(placement.x, placement.y, placement.angle, placement.mirrored);
  return placement;
}

// Into the view: the macro's mirror, its angle about the origin, then its origin; out of it the
// inverse in the reverse order.
void CConstrWeldSeam::PlaceSizesObject(const vtapi::IDrawingObjectPtr& object, const SizesPlacement& placement,
                                       bool intoView) {
  vtapi::IDocument2DOperationsPtr operations = SizesOperations();
  vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
  if (!object || !operations || !arrangement) return;
  const std::vector<vtapi::IDrawingObjectPtr> objects{object};
  const auto mirror = [&] {
    if (placement.mirrored) operations->MirrorObjects(objects, 0, 0, 1, 0);
  };
  // With origin (100, 50), angle 180 and mirror, the point (10, 5) becomes (10, -5), then (-10,
  // 5), then (90, 55). The other branch takes (90, 55) back through the same points to (10, 5).
  // The mirror is its own inverse, so both directions share it.
  if (intoView) {
    mirror();
    if (placement.angle != 0) arrangement->RotateObjects(objects, 0, 0, placement.angle);
    operations->MoveObjects(objects, placement.x, placement.y);
  } else {
    operations->MoveObjects(objects, -placement.x, -placement.y);
    if (placement.angle != 0) arrangement->RotateObjects(objects, 0, 0, -placement.angle);
    mirror();
  }
  object->Update();
}

// Mirrored about the horizontal axis alone is the host's mirror; about the vertical axis it is
// that mirror turned by a half turn; both mirrors together are the half turn alone.
void CConstrWeldSeam::SetElementPlacement(vtapi::IMacroObjectPtr& macro) {
  macro->SetPlacement(X_, Y_);
  vtapi::IMacroFramePtr frame = macro;
  if (!frame) return;
  const bool aboutVertical = stParConstr_.bYY != 0;
  // One flag alone gives a mirror and both cancel out, while the half turn depends on bYY alone.
  const bool mirrored = (stParConstr_.bXX != 0) != aboutVertical;
  // Brings the angle into -180 to 180: 90 with the half turn is 270, which becomes -90.
  double angle = std::remainder(dAngleDraw_ + (aboutVertical ? 180.0 : 0.0), 360.0);
  // Rounding residue becomes an exact zero, the value PlaceSizesObject compares against to skip a
  // rotation.
  if (std::fabs(angle) < 1e-9) angle = 0;
  frame->SetFullPlacement(X_, Y_, angle, mirrored);
}
