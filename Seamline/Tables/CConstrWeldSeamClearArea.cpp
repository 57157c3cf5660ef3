// The clear area under the picked seam contours: inside them only thin copies of the main lines
// of the working layer remain. In an associated view the view's own layer 0 is first copied onto
// a new layer the library marks as its own and layer 0 is hidden, so the clearing can be undone.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "CSeamline.h"
#include "DialogHostScope.h"
#include "QDialogQuestion.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtLayers.h"
#include "vtapi/VtReports.h"

namespace {

constexpr int kClearAreaLayerName = 31300;

// A copy in place: no move, no turn, scale 1.
vtapi::ICopyObjectParamPtr ClearAreaCopyInPlace(vtapi::IVeltraDocument2DPtr& doc2D) {
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  vtapi::ICopyObjectParamPtr param =
      operations ? vtapi::ICopyObjectParamPtr(operations->CreateObject(vtapi::vtKindCopyObjectParam)) : nullptr;
  if (param) param->SetValues(0, 0, 0, 0, 0, 1.0);
  return param;
}

// The copy of each object, null where an object gave not exactly one. All are copied in one call;
// only when that does not give one copy each, object by object.
std::vector<vtapi::IDrawingObjectPtr> ClearAreaCopies(vtapi::IVeltraDocument2DPtr& doc2D,
                                                      const std::vector<vtapi::IDrawingObjectPtr>& objects,
                                                      const vtapi::ICopyObjectParamPtr& param) {
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  if (!operations) return std::vector<vtapi::IDrawingObjectPtr>(objects.size());
  std::vector<vtapi::IDrawingObjectPtr> copies = operations->CopyObjects(objects, param);
  if (copies.size() == objects.size()) return copies;
  operations->DeleteObjects(copies);
  copies.assign(objects.size(), nullptr);
  for (size_t i = 0; i < objects.size(); ++i) {
    std::vector<vtapi::IDrawingObjectPtr> one = operations->CopyObjects({objects[i]}, param);
    if (one.size() == 1) copies[i] = one.front();
    else operations->DeleteObjects(one);
  }
  return copies;
}

void ClearAreaShowLayer(vtapi::ILayerPtr& layer, bool visible, bool current) {
  if (!layer) return;
  layer->SetVisible(visible);
  vtapi::ILayerStatePtr state = layer;
  if (!state) return;
  if (current) state->SetCurrent();
  state->Update();
}

std::vector<vtapi::IDrawingObjectPtr> ClearAreaGroupItems(vtapi::IDrawingGroupPtr& group) {
  std::vector<vtapi::IDrawingObjectPtr> items;
  for (int32_t i = 0; group && i < group->GetCount(); ++i)
    if (vtapi::IDrawingObjectPtr item = group->GetItem(i)) items.push_back(item);
  return items;
}

bool ClearAreaHolds(vtapi::IDrawingGroupPtr& group) { return group && group->GetCount() > 0; }

// The listed contours by their host identity, with their places in the list.
std::unordered_map<vtapi::IAPIObject*, size_t> ClearAreaContourPlaces(const std::vector<vtapi::IDrawingObjectPtr>& contours) {
  std::unordered_map<vtapi::IAPIObject*, size_t> places;
  for (size_t i = 0; i < contours.size(); ++i) places.try_emplace(vtapi::IdentityOf(contours[i]).get(), i);
  return places;
}

// The objects of the current view wholly outside the rectangle round the contours: the clear
// leaves them as they are, inside the contours as outside.
std::unordered_set<vtapi::IAPIObject*> ClearAreaOutOfReach(vtapi::IVeltraDocument2DPtr& doc2D,
                                                           const std::vector<vtapi::IDrawingObjectPtr>& contours) {
  std::unordered_set<vtapi::IAPIObject*> outside;
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!operations || contours.empty() || !operations->GetBoundingRect(contours, x1, y1, x2, y2)) return outside;
  for (const auto& object : operations->FindObjectsInRegion(x1, y1, x2, y2, vtapi::vtRTOutside))
    outside.insert(vtapi::IdentityOf(object).get());
  return outside;
}

}  // namespace

bool CConstrWeldSeam::ClearConturSvHov() {
  vtapi::IVeltraDocument2DPtr doc2D = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!doc2D || arrObjClearArea_.empty()) return true;
  vtapi::IViewPtr view = arrObjClearArea_.front() ? arrObjClearArea_.front()->GetView() : nullptr;
  if (!view) return false;
  view->SetCurrent(true);
  view->Update();
  vtapi::ILayersPtr layers = view->GetLayers();
  vtapi::IDrawingLayersPtr layerTools = doc2D;
  vtapi::ILayerPtr layer0 = layers && layerTools ? layerTools->FindLayer(view, 0) : nullptr;
  if (!layer0) return false;
  const bool associated = IsAssociativeView(view);
  vtapi::IObjectLayersPtr objectLayers = doc2D;
  const int32_t contourLayer = objectLayers ? objectLayers->GetObjectLayer(arrObjClearArea_.front()) : 0;
  vtapi::ILayerPtr contourLayerObj = layerTools->FindLayer(view, contourLayer);
  // A contour on a copy layer the library made asks to undo the earlier clearing.
  const bool restore = associated && contourLayer != 0 && contourLayerObj &&
                       layerTools->GetLayerOwner(contourLayerObj) == kLibraryName;
  vtapi::ILayerPtr working;
  if (layers->GetCount() >= 2) {
    if (!AskClearArea(associated, restore)) return true;
    if (associated) {
      ClearAreaShowLayer(layer0, true, true);
      DeleteClearAreaLayers(view);
      if (restore) {
        LightObjClearAreaArray(false, true);
        return true;
      }
    } else {
      working = contourLayerObj;
      ClearAreaShowLayer(working, true, true);
    }
  }
  if (associated) {
    working = MakeClearAreaLayer(view, layer0);
    if (!working) return false;
  }
  const int32_t workingNumber = working ? working->GetNumber() : 0;
  const bool cleared = ClearAreaOnLayer(view, workingNumber, doc2D);
  if ((view->GetType() == vtapi::vt_Remote || view->GetType() == vtapi::vt_Remote2D) && stParConstr_.bRunClerArea) {
    iEditTypeObjOld_ = iEditTypeObj_;
    iEditTypeObj_ = -4;
    bEditSizes_ = false;
    ExitCommandLib();
  }
  return cleared;
}

// Restore: the earlier clearing undone. Associated view on layer 0: cleared again. Other view:
// cleared on the contour's layer.
bool CConstrWeldSeam::AskClearArea(bool associated, bool restore) {
  struct Texts {
    int question, comment, ok, okHint;
  };
  const Texts texts = !associated ? Texts{31309, 31298, 31310, 31311}
                      : restore   ? Texts{31305, 31299, 31303, 31304}
                                  : Texts{31308, 0, 31306, 31307};
  DialogHostScope scope;
  QDialogQuestion dialog(scope.parent());
  dialog.SetTextDialogAndButton(texts.question, texts.comment, 0, nullptr);
  dialog.SetTextDialogAndButton(texts.ok, texts.okHint, 1, nullptr);
  dialog.SetTextDialogAndButton(31301, 31302, 2, nullptr);
  return scope.exec(dialog) == QDialog::Accepted;
}

// The copy layers an earlier clearing made go with what lies on them; the user's own stay.
void CConstrWeldSeam::DeleteClearAreaLayers(vtapi::IViewPtr& view) {
  vtapi::ILayersPtr layers = view->GetLayers();
  vtapi::IDrawingLayersPtr layerTools = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!layers || !layerTools) return;
  for (int32_t i = layers->GetCount() - 1; i >= 0; --i) {
    vtapi::ILayerPtr layer = layers->GetItem(i);
    if (layer && layer->GetNumber() != 0 && layerTools->GetLayerOwner(layer) == kLibraryName)
      layerTools->DeleteLayer(layer);
  }
}

// The new copy layer of layer 0, shown and current, layer 0 hidden; empty when it could not be
// made (a layer added but not filled is deleted again).
vtapi::ILayerPtr CConstrWeldSeam::MakeClearAreaLayer(vtapi::IViewPtr& view, vtapi::ILayerPtr& layer0) {
  vtapi::ILayersPtr layers = view->GetLayers();
  vtapi::IDrawingLayersPtr layerTools = g_CSeamline->Get2Doc();
  vtapi::ILayerPtr layer = layers ? layers->Add(0) : nullptr;
  if (!layer) return nullptr;
  layerTools->SetLayerName(layer, LoadStr(kClearAreaLayerName));
  layerTools->SetLayerOwner(layer, kLibraryName);
  if (vtapi::ILayerStatePtr state = layer) state->Update();
  if (!CopyObjLayerToNewLayer(layer0, layer->GetNumber())) {
    layerTools->DeleteLayer(layer);
    ClearAreaShowLayer(layer0, true, true);
    return nullptr;
  }
  ClearAreaShowLayer(layer0, false, false);
  ClearAreaShowLayer(layer, true, true);
  return layer;
}

// The working layer's objects outside the contours, the thin copies of its main lines inside.
bool CConstrWeldSeam::ClearAreaOnLayer(vtapi::IViewPtr& view, int32_t iNumLayer, vtapi::IVeltraDocument2DPtr& doc2D) {
  vtapi::IDrawingGroupPtr intra = SelectObjToGroupClearIntra(view, iNumLayer);
  vtapi::IDrawingGroupPtr extra = intra ? SelectObjToGroupClearExtra(intra, doc2D) : nullptr;
  vtapi::IDrawingGroupPtr contours = CreateDrawingGroupOrPhantom(false, doc2D);
  if (contours) contours->AddObjects(arrObjClearArea_);
  bool cleared = false;
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  if (operations && ClearAreaHolds(intra) && ClearAreaHolds(extra) && ClearAreaHolds(contours)) {
    const bool outside = operations->ClearArea(extra, contours, 0);
    const bool inside = operations->ClearArea(intra, contours, 1);
    cleared = outside && inside;
  }
  for (vtapi::IDrawingGroupPtr* group : {&intra, &extra, &contours})
    if (*group) (*group)->Clear(false);
  intraObjects_ = {};
  return cleared;
}

bool CConstrWeldSeam::CopyObjLayerToNewLayer(vtapi::ILayerPtr& layerSource, int32_t iNumLayer) {
  vtapi::IVeltraDocument2DPtr doc2D = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  vtapi::IDrawingLayersPtr layerTools = doc2D;
  vtapi::ICurveTestPtr curves = doc2D;
  if (!layerSource || !layerTools || !curves) return false;
  if (vtapi::ILayerStatePtr state = layerSource) {
    state->SetCurrent();
    state->Update();
  }
  std::vector<vtapi::IDrawingObjectPtr> objects = layerTools->GetLayerObjects(layerSource);
  // Invisible and hidden curves are not copied.
  std::erase_if(objects, [&](const vtapi::IDrawingObjectPtr& object) {
    return curves->IsCurve(object) && object->GetStyle() <= 0;
  });
  vtapi::ICopyObjectParamPtr param = ClearAreaCopyInPlace(doc2D);
  if (!param) return false;
  std::vector<vtapi::IDrawingObjectPtr> copies = ClearAreaCopies(doc2D, objects, param);
  // The contours follow their objects onto the copy layer.
  const auto contours = ClearAreaContourPlaces(arrObjClearArea_);
  for (size_t i = 0; i < objects.size(); ++i)
    if (auto place = contours.find(vtapi::IdentityOf(objects[i]).get()); copies[i] && place != contours.end())
      arrObjClearArea_[place->second] = copies[i];
  std::erase_if(copies, [](const vtapi::IDrawingObjectPtr& copy) { return !copy; });
  layerTools->SetObjectsLayer(copies, iNumLayer);
  return true;
}

vtapi::IDrawingGroupPtr CConstrWeldSeam::SelectObjToGroupClearIntra(vtapi::IViewPtr& view, int32_t iNumLayer) {
  vtapi::IVeltraDocument2DPtr doc2D = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  vtapi::IDrawingLayersPtr layerTools = doc2D;
  vtapi::ILayerPtr layer = view && layerTools ? layerTools->FindLayer(view, iNumLayer) : nullptr;
  if (!layer) return nullptr;
  vtapi::IDrawingGroupPtr group = CreateDrawingGroupOrPhantom(false, doc2D);
  if (!group) return nullptr;
  std::vector<vtapi::IDrawingObjectPtr> objects = layerTools->GetLayerObjects(layer);
  // What the contours cannot reach is not gathered: the clear would leave it as it is.
  const std::unordered_set<vtapi::IAPIObject*> outside = ClearAreaOutOfReach(doc2D, arrObjClearArea_);
  std::erase_if(objects, [&](const vtapi::IDrawingObjectPtr& object) {
    return outside.contains(vtapi::IdentityOf(object).get());
  });
  group->AddObjects(objects);
  intraObjects_ = {group, std::move(objects)};
  return group;
}

vtapi::IDrawingGroupPtr CConstrWeldSeam::SelectObjToGroupClearExtra(vtapi::IDrawingGroupPtr& grIntra,
                                                                   vtapi::IVeltraDocument2DPtr& doc2D) {
  vtapi::IDrawingGroupPtr group = CreateDrawingGroupOrPhantom(false, doc2D);
  vtapi::ICurveTestPtr curves = doc2D;
  if (!group || !curves) return nullptr;
  // The group just gathered is not read back item by item.
  std::vector<vtapi::IDrawingObjectPtr> lines = vtapi::IsSameObject(intraObjects_.first, grIntra)
                                                    ? intraObjects_.second
                                                    : ClearAreaGroupItems(grIntra);
  const auto contours = ClearAreaContourPlaces(arrObjClearArea_);
  std::erase_if(lines, [&](const vtapi::IDrawingObjectPtr& object) {
    return contours.contains(vtapi::IdentityOf(object).get()) || !curves->IsCurve(object) ||
           object->GetStyle() != vtapi::vtCSNormal;
  });
  vtapi::ICopyObjectParamPtr param = ClearAreaCopyInPlace(doc2D);
  if (!param) return nullptr;
  std::vector<vtapi::IDrawingObjectPtr> thin;
  for (const vtapi::IDrawingObjectPtr& copy : ClearAreaCopies(doc2D, lines, param)) {
    if (!copy) continue;
    copy->SetStyle(vtapi::vtCSThin);
    copy->Update();
    if (copy->GetStyle() == vtapi::vtCSThin) {
      thin.push_back(copy);
      continue;
    }
    copy->Delete();
    if (vtapi::IVeltraErrorPtr error = g_VeltraApp ? g_VeltraApp->GetError() : nullptr) error->Clear();
  }
  group->AddObjects(thin);
  return group;
}
