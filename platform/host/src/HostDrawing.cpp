// The facade operations on 2D documents, pictures, 3D designation objects and the desktop.
#include "Application.h"
#include "Desktop.h"
#include "Document.h"
#include "ReportTables.h"
#include "PanelControl.h"
#include "DocumentPropertyFile.h"
#include "LibraryObject.h"
#include "ParametricPicture.h"
#include "Picture.h"
#include "SignPicture.h"

namespace veltra {

namespace {

Document* DocumentOf(const vtapi::IVeltraDocumentPtr& document) {
  return document ? static_cast<Document*>(document.get()) : nullptr;
}

Drawing* DrawingOf(const vtapi::IVeltraDocumentPtr& document) {
  Document* impl = DocumentOf(document);
  return impl ? impl->GetDrawing() : nullptr;
}

}  // namespace

vtapi::IVeltraDocumentPtr Host::OpenDocument(const std::filesystem::path& file, std::string& error) {
  return app_->OpenDocumentFile(file, true, error);
}

std::string Host::DocumentText(const vtapi::IVeltraDocumentPtr& document) {
  Document* impl = DocumentOf(document);
  return impl ? DrawingFileText(*impl) : std::string();
}

std::string Host::TablesText(const vtapi::IVeltraDocumentPtr& document) {
  Document* impl = DocumentOf(document);
  return impl ? DescribeTables(*impl) : std::string();
}

std::vector<int32_t> Host::RedrawModes(const vtapi::IVeltraDocumentPtr& document) {
  Drawing* drawing = DrawingOf(document);
  return drawing ? drawing->RedrawModes() : std::vector<int32_t>{};
}

void Host::SetTextStyleHeight(const vtapi::IVeltraDocumentPtr& document, int32_t textStyle, double height) {
  if (Drawing* drawing = DrawingOf(document)) drawing->SetTextStyleHeight(textStyle, height);
}

std::pair<int, int> Host::UpdateSwitchCounts(const vtapi::IVeltraDocumentPtr& document) {
  Drawing* drawing = DrawingOf(document);
  return drawing ? std::pair{drawing->UpdateSwitchedOff(), drawing->UpdateSwitchedOn()} : std::pair{0, 0};
}

std::vector<bool> Host::BatchStateCalls(const vtapi::IVeltraDocumentPtr& document) {
  Drawing* drawing = DrawingOf(document);
  return drawing ? drawing->BatchCalls() : std::vector<bool>();
}

std::vector<std::string> Host::DestroyCalls(const vtapi::IVeltraDocumentPtr& document) {
  std::vector<std::string> calls;
  if (Drawing* drawing = DrawingOf(document))
    for (const Drawing::DestroyCall& call : drawing->DestroyCalls())
      calls.push_back(std::to_string(call.objects) + " " + std::to_string(call.mode) + " " + std::to_string(call.option));
  return calls;
}

void Host::SetTextStyleLineStep(const vtapi::IVeltraDocumentPtr& document, int32_t textStyle, double step) {
  if (Drawing* drawing = DrawingOf(document)) drawing->SetTextStyleLineStep(textStyle, step);
}

vtapi::IViewPtr Host::AddView(const vtapi::IVeltraDocumentPtr& document, const ViewSpec& spec) {
  Drawing* drawing = DrawingOf(document);
  if (!drawing) return nullptr;
  NodeRef view = MakeNode("view");
  view.node->SetInt("number", spec.number);
  view.node->SetText("name", spec.name);
  view.node->SetInt("type", spec.type);
  view.node->SetReal("scale", spec.scale);
  view.node->SetReal("angle", spec.angle);
  view.node->SetReal("x", spec.x);
  view.node->SetReal("y", spec.y);
  NodeRef layer = MakeNode("layer");
  layer.node->SetInt("visible", 1);
  view.node->Append(layer);
  const auto views = drawing->Views();
  drawing->Root().Insert(drawing->Root().ChildrenOf("curvestyle").size() + views.size(), view);
  if (spec.current) drawing->MakeCurrent(view.node);
  return As<vtapi::IView>(view.node);
}

namespace {

// A new object of the kind in the view, with its designation as one line.
Node* AddDesignated(const vtapi::IViewPtr& view, std::string_view kind, const std::wstring& designation) {
  Node* owner = NodeOf(view);
  Drawing* drawing = owner && owner->Is("view") ? owner->Owner() : nullptr;
  if (!drawing) return nullptr;
  NodeRef made = drawing->NewObject(kind);
  SetTextOf(*made.node, designation);
  owner->Append(made);
  return made.node;
}

}  // namespace

vtapi::ICutLinePtr Host::AddCutLine(const vtapi::IViewPtr& view, const std::wstring& designation, double x1,
                                    double y1, double x2, double y2) {
  Node* line = AddDesignated(view, "cutline", designation);
  if (!line) return nullptr;
  line->SetReal("x1", x1);
  line->SetReal("y1", y1);
  line->SetReal("x2", x2);
  line->SetReal("y2", y2);
  return As<vtapi::ICutLine>(line);
}

vtapi::IRemoteElementPtr Host::AddRemoteElement(const vtapi::IViewPtr& view, const std::wstring& designation,
                                                double xc, double yc, double r) {
  Node* element = AddDesignated(view, "remote", designation);
  if (!element) return nullptr;
  element->SetReal("xc", xc);
  element->SetReal("yc", yc);
  element->SetReal("r", r);
  return As<vtapi::IRemoteElement>(element);
}

bool Host::DrawsSign(int sign) { return IsDrawnSign(sign); }

bool Host::WritePicture(const vtapi::IVeltraDocumentPtr& document, const std::string& name, std::string& error) {
  Drawing* drawing = DrawingOf(document);
  if (!drawing) {
    error = "no 2D document";
    return false;
  }
  return WritePictures(drawing->Root(), app_->paths.work / name, error);
}

ZoomState Host::Zoom(const vtapi::IVeltraDocumentPtr& document) {
  ZoomState state;
  Document* impl = DocumentOf(document);
  if (!impl) return state;
  const FrameZoom& zoom = impl->Zoom();
  state.x = zoom.x;
  state.y = zoom.y;
  state.scale = zoom.scale;
  state.zoomedToRect = zoom.zoomedToRect;
  std::copy(std::begin(zoom.rect), std::end(zoom.rect), std::begin(state.rect));
  return state;
}

int Host::HighlightedCount(const vtapi::IVeltraDocumentPtr& document) {
  Drawing* drawing = DrawingOf(document);
  return drawing ? static_cast<int>(drawing->Chosen().size()) : 0;
}

bool Host::IsHighlighted(const vtapi::IVeltraDocumentPtr& document, const vtapi::IAPIObjectPtr& object) {
  Drawing* drawing = DrawingOf(document);
  return drawing && drawing->IsChosen(object);
}

std::vector<std::pair<double, double>> Host::DimensionTextOutline(const vtapi::IAPIObjectPtr& dimension) {
  const Node* node = NodeOf(dimension);
  return node ? LinearDimensionTextCorners(*node) : std::vector<std::pair<double, double>>{};
}

bool Host::FollowsModel(const vtapi::IVeltraDocumentPtr& document, const vtapi::IViewPtr& view) {
  Drawing* drawing = DrawingOf(document);
  Node* node = NodeOf(view);
  return drawing && node && drawing->FollowsModel(*node);
}

int Host::ViewUnlinkCount(const vtapi::IVeltraDocumentPtr& document) {
  Drawing* drawing = DrawingOf(document);
  return drawing ? drawing->UnlinkCount() : 0;
}

bool Host::IsVisible(const vtapi::IVeltraDocumentPtr& document) {
  Document* impl = DocumentOf(document);
  return impl && impl->IsVisible();
}

vtapi::IPropertySlideBoxPtr Host::NewSlideBox(bool visible) {
  vtapi::IPropertySlideBoxPtr box = PanelControl::Make(*app_, vtapi::vtControlSlideBox);
  box->SetVisible(visible);
  return box;
}

void Host::SetOrientationMatrix(const vtapi::IVeltraAPIObjectPtr& object, const std::vector<double>& matrix) {
  if (auto* impl = dynamic_cast<UserObject3D*>(object.get())) impl->SetOrientationMatrix(matrix);
}

const std::vector<std::wstring>& Host::UrlsOpened() const { return app_->urlsOpened; }

void Host::SetExpressionsAvailable(bool available) { app_->expressionNames->available = available; }

std::map<std::wstring, double> Host::ExpressionNamesDefined() const { return app_->expressionNames->values; }

std::wstring Host::LastExpressionError() const { return app_->expressionNames->lastError; }

void Host::SetDesktopOpensFiles(bool opens) {
  app_->desktopOpensFiles = opens;
  desktop_->SetOpensFiles(opens);
}

}  // namespace veltra
