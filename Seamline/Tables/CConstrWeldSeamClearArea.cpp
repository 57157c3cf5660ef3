// The clear area under the picked seam contours: inside them only thin copies of the main lines
// of the working layer remain. In an associated view the view's own layer 0 is first copied onto
// a new layer the library marks as its own and layer 0 is hidden, so the clearing can be undone.
#include <algorithm>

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

std::vector<vtapi::IDrawingObjectPtr> ClearAreaCopy(vtapi::IVeltraDocument2DPtr& doc2D,
                                                    const vtapi::IDrawingObjectPtr& object,
                                                    const vtapi::ICopyObjectParamPtr& param) {
  vtapi::IDocument2DOperationsPtr operations = doc2D;
  return operations ? operations->CopyObjects({object}, param) : std::vector<vtapi::IDrawingObjectPtr>{};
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
  for (const vtapi::IDrawingObjectPtr& object : objects) {
    std::vector<vtapi::IDrawingObjectPtr> copies = ClearAreaCopy(doc2D, object, param);
    if (copies.size() != 1) continue;
    layerTools->SetObjectLayer(copies.front(), iNumLayer);
    // The contours follow their objects onto the copy layer.
    int index = -1;
    if (IsObjClearAreaArray(object, index)) arrObjClearArea_[static_cast<size_t>(index)] = copies.front();
  }
  return true;
}

vtapi::IDrawingGroupPtr CConstrWeldSeam::SelectObjToGroupClearIntra(vtapi::IViewPtr& view, int32_t iNumLayer) {
  vtapi::IDrawingContainerPtr container = view;
  vtapi::IVeltraDocument2DPtr doc2D = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  vtapi::IObjectLayersPtr objectLayers = doc2D;
  if (!container || !objectLayers) return nullptr;
  vtapi::IDrawingGroupPtr group = CreateDrawingGroupOrPhantom(false, doc2D);
  if (!group) return nullptr;
  std::vector<vtapi::IDrawingObjectPtr> objects = container->GetObjects();
  std::erase_if(objects, [&](const vtapi::IDrawingObjectPtr& object) {
    return objectLayers->GetObjectLayer(object) != iNumLayer;
  });
  group->AddObjects(objects);
  return group;
}

vtapi::IDrawingGroupPtr CConstrWeldSeam::SelectObjToGroupClearExtra(vtapi::IDrawingGroupPtr& grIntra,
                                                                   vtapi::IVeltraDocument2DPtr& doc2D) {
  vtapi::IDrawingGroupPtr group = CreateDrawingGroupOrPhantom(false, doc2D);
  vtapi::ICurveTestPtr curves = doc2D;
  if (!group || !curves) return nullptr;
  std::vector<vtapi::IDrawingObjectPtr> lines = ClearAreaGroupItems(grIntra);
  std::erase_if(lines, [&](const vtapi::IDrawingObjectPtr& object) {
    int index = -1;
    return IsObjClearAreaArray(object, index) || !curves->IsCurve(object) || object->GetStyle() != vtapi::vtCSNormal;
  });
  vtapi::ICopyObjectParamPtr param = ClearAreaCopyInPlace(doc2D);
  if (!param) return nullptr;
  std::vector<vtapi::IDrawingObjectPtr> thin;
  for (const vtapi::IDrawingObjectPtr& line : lines) {
    std::vector<vtapi::IDrawingObjectPtr> copies = ClearAreaCopy(doc2D, line, param);
    if (copies.size() != 1) continue;
    vtapi::IDrawingObjectPtr copy = copies.front();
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
