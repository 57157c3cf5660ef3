// Picking the contours whose area is cleared (size kind -2): closed main-line curves of one view,
// highlighted while listed; Ctrl-clicks add and remove them, a plain click starts the clear.
#include "CSeamline.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtLayers.h"
#include "vtapi/VtReports.h"

namespace {

// Maintains arrObjClearArea_, the list of contours the clearing works from, and keeps the
// highlight in step with it. Candidates are filtered first, then a click changes the list; a plain
// click also sets bEditSizes_ and ends the command. RunClearArea needs a filled list and empties
// it afterwards. Membership goes by IsSameObject, and the first contour fixes the view for the
// rest.
constexpr int kClearAreaFailed = 31297;

}  // namespace

vtapi::IDrawingObjectPtr CConstrWeldSeam::FindContourClearArea(double x, double y) {
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!operations) return nullptr;
  vtapi::IFindObjectParamPtr param = operations->CreateObject(vtapi::vtKindFindObjectParam);
  if (param) {
    param->SetObjectType(vtapi::vtDrUnknown);
    param->SetOption(0);
  }
  // Only the single nearest object is considered; if it is not a suitable contour, the result is
  // null and no farther one is tried.
  vtapi::IDrawingObjectPtr object = operations->FindNearestObject(x, y, 1.0, param);
  return IsClearAreaContour(object) ? object : nullptr;
}

bool CConstrWeldSeam::IsClearAreaContour(const vtapi::IDrawingObjectPtr& object) {
  vtapi::ICurveTestPtr curves = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  return object && curves && curves->IsCurve(object) && object->GetStyle() == vtapi::vtCSNormal &&
         curves->IsClosedCurve(object);
}

void CConstrWeldSeam::OnClickClearArea(const vtapi::IDrawingObjectPtr& object) {
  if (!object) return;
  if (g_CSeamline && g_CSeamline->IsDownKey(slPressCtrl)) {
    AddOrDeleteObjClearAreaArray(object, true);
    LightObjClearAreaArray(true, false);
    return;
  }
  // Without Ctrl a listed contour stays listed, and one from another view is not added; either way
  // the clear starts with the list as it stands.
  AddOrDeleteObjClearAreaArray(object, false);
  // Only the highlight goes; the list must survive for RunClearArea.
  LightObjClearAreaArray(false, false);
  if (arrObjClearArea_.empty()) return;
  bEditSizes_ = true;
  ExitCommandLib();
}

void CConstrWeldSeam::RunClearArea() {
  if (arrObjClearArea_.empty()) return;
  if (!ClearConturSvHov()) LibMessage(kClearAreaFailed, vtapi::vtMessageWarning, true);
  // Reached after success, failure or a declined question alike, so no contour stays lit or
  // listed.
  LightObjClearAreaArray(false, true);
}

void CConstrWeldSeam::AddOrDeleteObjClearAreaArray(const vtapi::IDrawingObjectPtr& object, bool bCtrl) {
  if (!object) return;
  if (objEditSizes_) {
    LightObj(objEditSizes_, false);
    objEditSizes_ = nullptr;
  }
  int index = -1;
  if (IsObjClearAreaArray(object, index)) {
    if (!bCtrl) return;
    LightObj(object, false);
    arrObjClearArea_.erase(arrObjClearArea_.begin() + index);
    return;
  }
  if (!IsViewObjClearAreaArray(object)) return;
  // Later contours share the first one's view, so it is made current only once.
  if (arrObjClearArea_.empty())
    if (vtapi::IViewPtr view = object->GetView()) {
      view->SetCurrent(true);
      view->Update();
    }
  LightObj(object, true);
  arrObjClearArea_.push_back(object);
}

void CConstrWeldSeam::LightObjClearAreaArray(bool bLight, bool bClearArr) {
  // The highlight is changed before the list is emptied, since the contours are reachable only
  // through it.
  for (const vtapi::IDrawingObjectPtr& contour : arrObjClearArea_) LightObj(contour, bLight);
  if (bClearArr) arrObjClearArea_.clear();
}

bool CConstrWeldSeam::IsObjClearAreaArray(const vtapi::IDrawingObjectPtr& object, int& index) const {
  index = -1;
  if (!object) return false;
  for (size_t i = 0; i < arrObjClearArea_.size(); ++i)
    if (vtapi::IsSameObject(arrObjClearArea_[i], object)) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

// An empty list accepts any view; after that, an object without a view is refused.
bool CConstrWeldSeam::IsViewObjClearAreaArray(const vtapi::IDrawingObjectPtr& object) const {
  if (arrObjClearArea_.empty()) return true;
  vtapi::IViewPtr first = arrObjClearArea_.front() ? arrObjClearArea_.front()->GetView() : nullptr;
  vtapi::IViewPtr view = object ? object->GetView() : nullptr;
  return first && view && vtapi::IsSameObject(first, view);
}
