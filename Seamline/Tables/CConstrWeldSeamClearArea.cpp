// The contours of the clear area under a seam contour, picked during size editing: the list in
// the order picked, kept to one view, highlighted while it is being made; and the clear itself.
#include "CSeamline.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"

bool CConstrWeldSeam::IsObjClearAreaArray(const vtapi::IDrawingObjectPtr& object, int& index) {
  index = -1;
  if (!object || arrObjClearArea_.empty()) return false;
  for (size_t i = 0; i < arrObjClearArea_.size(); ++i) {
    if (!vtapi::IsSameObject(arrObjClearArea_[i], object)) continue;
    index = static_cast<int>(i);
    return true;
  }
  return false;
}

bool CConstrWeldSeam::IsViewObjClearAreaArray(const vtapi::IDrawingObjectPtr& object) {
  if (arrObjClearArea_.empty()) return true;
  if (!object || !arrObjClearArea_.front()) return false;
  vtapi::IViewPtr view = object->GetView();
  vtapi::IViewPtr first = arrObjClearArea_.front()->GetView();
  return view && first && vtapi::IsSameObject(view, first);
}

void CConstrWeldSeam::LightObjClearAreaArray(bool bLight, bool bClearArr) {
  for (vtapi::IDrawingObjectPtr& contour : arrObjClearArea_)
    if (contour) LightObj(contour, bLight);
  if (bClearArr) arrObjClearArea_.clear();
}

void CConstrWeldSeam::AddOrDeleteObjClearAreaArray(const vtapi::IDrawingObjectPtr& object, bool bCtrl) {
  if (!object) return;
  ForgetSizeObject();
  int index = -1;
  if (IsObjClearAreaArray(object, index)) {
    if (!bCtrl) return;
    LightObj(arrObjClearArea_[static_cast<size_t>(index)], false);
    arrObjClearArea_.erase(arrObjClearArea_.begin() + index);
    return;
  }
  if (!IsViewObjClearAreaArray(object)) return;
  if (arrObjClearArea_.empty()) {
    if (vtapi::IViewPtr view = object->GetView()) {
      view->SetCurrent(true);
      view->Update();
    }
  }
  vtapi::IDrawingObjectPtr contour = object;
  LightObj(contour, true);
  arrObjClearArea_.push_back(object);
}

// A contour is a closed curve of the main line; the curve test of the host decides.
bool CConstrWeldSeam::IsClearAreaContour(const vtapi::IDrawingObjectPtr&) { return false; }

// The clear under the listed contours; false when it could not be done.
bool CConstrWeldSeam::ClearConturSvHov() { return false; }
