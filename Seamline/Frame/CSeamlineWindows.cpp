// Designation objects inside macros, the command of a macro, and showing designations to the
// user: zoom in a drawing, a temporary view projection in a model, and the user's view back.
#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

// ShowOboznWindow3D gives this name to the projection it adds, and DeleteAndSetCurrentViewProject
// deletes by it. The name is the only link between the two, so they must share it.
constexpr const wchar_t* kViewProject = L"SEAMLINE_VIEW_PROJECT";
// Stands in for the empty name of a user's projection while a designation is shown, because the
// projection is later looked up by name.
constexpr const wchar_t* kInitViewProject = L"SEAMLINE_INITVIEW_PROJECT";

// The drawing wins when both documents are set. The result can be null, so callers test it before
// use.
vtapi::ISelectionManagerPtr SelectionOf(const vtapi::IVeltraDocument2DPtr& document2D,
                                        const vtapi::IVeltraDocument3DPtr& document3D) {
  if (document2D) return document2D->GetSelectionManager();
  return vtapi::ISelectionManagerPtr(document3D);
}

}  // namespace

// The requested type picks the container interface the macro is asked for, and the item at index 0
// is returned. An empty container, an unsupported interface and a type outside the three cases
// give null.
vtapi::IDrawingObjectPtr CSeamline::GetFirstObjFromMacro(vtapi::IMacroObjectPtr& macro,
                                                         const vtapi::DrawingObjectTypeEnum drawSeartch) {
  if (!macro) return nullptr;
  switch (drawSeartch) {
    case vtapi::vtDrAnnLineSeg: {
      vtapi::IAnnotativeContainerPtr container = macro;
      return container && container->GetAnnotativeObjectCount() > 0 ? container->GetAnnotativeObject(0) : nullptr;
    }
    case vtapi::vtDrMacro: {
      vtapi::IDrawingContainerPtr container = macro;
      vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
      return macros && macros->GetCount() > 0 ? macros->GetItem(0) : nullptr;
    }
    case vtapi::vtDrLeader: {
      vtapi::ISymbols2DContainerPtr container = macro;
      vtapi::ILeadersPtr leaders = container ? container->GetLeaders() : nullptr;
      return leaders && leaders->GetCount() > 0 ? leaders->GetItem(0) : nullptr;
    }
    default: return nullptr;
  }
}

vtapi::IDocumentFramePtr CSeamline::GetDocFrame() { return kActivDoc_ ? kActivDoc_->GetDocumentFrame() : nullptr; }

// Saves the user's view for ClearSelectOboznAndShowOldWindow. A drawing fills dX, dY and dScale; a
// model fills dScale, the name and, on request, the matrix of the current projection. Nothing is
// written when a document, frame or current projection is lacking, so the caller must initialise
// the variables first.
void CSeamline::InitZoomXYScale(double& dX, double& dY, double& dScale, std::wstring& wsNamePject,
                                std::vector<double>* pArrMatrix) {
  vtapi::IDocumentFramePtr frame = GetDocFrame();
  if (!kActivDoc_ || !frame || (!kActiv2Doc_ && !kActiv3Doc_)) return;
  if (vtapi::ISelectionManagerPtr selection = SelectionOf(kActiv2Doc_, kActiv3Doc_)) selection->Clear();
  if (kActiv2Doc_) {
    frame->GetZoom(dX, dY, dScale);
    return;
  }
  vtapi::IViewProjectionManagerPtr manager = kActiv3Doc_;
  if (!manager) return;
  for (int32_t i = 0; i < manager->GetCount(); ++i) {
    vtapi::IViewProjectionPtr projection = manager->GetItem(i);
    if (!projection || !projection->IsCurrent()) continue;
    wsNamePject = projection->GetName();
    if (wsNamePject.empty()) {
      projection->SetName(kInitViewProject);
      wsNamePject = kInitViewProject;
    }
    dScale = projection->GetScale();
    std::vector<double> matrix;
    // Reading into a local vector keeps the caller's matrix unchanged when GetMatrix fails.
    if (pArrMatrix && projection->GetMatrix(matrix)) *pArrMatrix = matrix;
    return;
  }
}

// Here scale is the margin on each side as a share of the box. With scale 0.5, x1 = 100 and x2 =
// 140, dx is 20, so if ConvertPoint leaves the points as they are, the zoom spans 80 to 160.
void CSeamline::ShowOboznWindow2D(vtapi::IVeltraAPIObjectPtr& oboznObj, const double scale, const double scaleOld) {
  vtapi::IDocumentFramePtr frame = GetDocFrame();
  vtapi::IDocument2DOperationsPtr operations = kActiv2Doc_;
  if (!frame || !operations || !oboznObj) return;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const bool found = operations->GetBoundingRect({vtapi::IDrawingObjectPtr(oboznObj)}, x1, y1, x2, y2);
  if (scale > 0 && found) {
    const double dx = (x2 - x1) * scale, dy = (y2 - y1) * scale;
    operations->ConvertPoint(x1, y1);
    operations->ConvertPoint(x2, y2);
    frame->ZoomRect(x2 + dx, y2 + dy, x1 - dx, y1 - dy);
    return;
  }
  // With no positive scale the user's scale stays and the window only centres on the box: 100 and
  // 140 give 120.
  frame->SetZoom((x2 - x1) * 0.5 + x1, (y2 - y1) * 0.5 + y1, scaleOld, true);
}

void CSeamline::ShowOboznWindow3D(vtapi::IVeltraAPIObjectPtr& oboznObj, const double scale, const double scaleOld) {
  if (!kActivDoc_ || !kActiv3Doc_ || !oboznObj) return;
  vtapi::IUserObject3DPtr object = oboznObj;
  vtapi::IWeldingParamPtr weld = object ? vtapi::IWeldingParamPtr(object->GetParameters()) : nullptr;
  std::vector<double> matrix;
  // The matrix is read before a projection is added, so an object without one leaves the model's
  // projections as they were.
  if (!weld || !weld->GetOrientationMatrix(matrix)) return;
  vtapi::IViewProjectionManagerPtr manager = kActiv3Doc_;
  vtapi::IViewProjectionPtr projection = manager ? manager->Add() : nullptr;
  if (!projection) return;
  // The empty name and null matrix stop this call right after it deletes an earlier temporary
  // projection, so the name is free for the new one.
  DeleteAndSetCurrentViewProject(L"", 0, nullptr);
  projection->SetName(kViewProject);
  // In a model the scale is inverted: 4 becomes 0.25. Zero or less falls back to scaleOld, which
  // also avoids dividing by zero.
  projection->SetScale(scale > 0 ? 1 / scale : scaleOld);
  projection->SetMatrix(matrix);
  projection->SetCurrent();
}

void CSeamline::SelectOboznWindow(vtapi::IVeltraAPIObjectPtr& oboznObj) {
  if (!oboznObj) return;
  vtapi::ISelectionManagerPtr selection = SelectionOf(kActiv2Doc_, kActiv3Doc_);
  if (!selection) return;
  selection->Clear();
  selection->Select(oboznObj);
}

// Undoes SelectOboznWindow and the show methods with the values InitZoomXYScale saved. Every path
// returns null.
vtapi::IVeltraAPIObjectPtr CSeamline::ClearSelectOboznAndShowOldWindow(vtapi::IVeltraAPIObjectPtr& oboznObj,
                                                                       const double scaleOld, const double xOld,
                                                                       const double yOld, std::wstring wsNamePject,
                                                                       std::vector<double>* pArrMatrix) {
  if (oboznObj)
    if (vtapi::ISelectionManagerPtr selection = SelectionOf(kActiv2Doc_, kActiv3Doc_)) selection->Clear();
  if (kActivDoc_ && kActiv2Doc_) {
    // A drawing's saved scale of zero or less means there is no view to go back to.
    if (scaleOld <= 0) return nullptr;
    if (vtapi::IDocumentFramePtr frame = GetDocFrame()) frame->SetZoom(xOld, yOld, scaleOld, true);
    return nullptr;
  }
  // Given the saved projection, the temporary one goes whatever the saved scale.
  if (scaleOld > 0 || !wsNamePject.empty()) DeleteAndSetCurrentViewProject(wsNamePject, scaleOld, pArrMatrix);
  return nullptr;
}

void CSeamline::DeleteAndSetCurrentViewProject(const std::wstring wsNamePject, const double scaleOld,
                                               std::vector<double>* pArrMatrix) {
  vtapi::IViewProjectionManagerPtr manager = kActiv3Doc_;
  if (!manager) return;
  if (vtapi::IViewProjectionPtr temporary = manager->Find(kViewProject)) temporary->Delete();
  // Restoring needs the matrix, a positive scale and the name together; lacking one of them, the
  // call only deletes.
  if (!pArrMatrix || scaleOld <= 0 || wsNamePject.empty()) return;
  vtapi::IViewProjectionPtr saved = manager->Find(wsNamePject);
  if (!saved) return;
  saved->SetScale(scaleOld);
  saved->SetMatrix(*pArrMatrix);
  saved->SetCurrent();
  // A projection that had no name of the user's gets its empty name back.
  if (wsNamePject == kInitViewProject) saved->SetName(L"");
}
