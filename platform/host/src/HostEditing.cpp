// The host's own edit operations on the selection of a 2D document, with the object events
// they raise; keys, the mouse wheel over the window, saving for an older version, and what
// the host's commands and progress bars recorded.
#include <algorithm>

#include "Application.h"
#include "ApplicationEditing.h"
#include "Document.h"
#include "DocumentEditEvents.h"
#include "veltra/Host.h"

namespace veltra {

namespace {

Document* DocumentOf(const vtapi::IVeltraDocumentPtr& document) {
  return document ? static_cast<Document*>(document.get()) : nullptr;
}

std::vector<vtapi::IDrawingObjectPtr> SelectedObjects(Document& document) {
  std::vector<vtapi::IDrawingObjectPtr> objects;
  for (int32_t i = 0; i < document.GetCount(); ++i) {
    vtapi::IDrawingObjectPtr object = document.GetItem(i);
    if (object) objects.push_back(object);
  }
  return objects;
}

void TransformAll(const std::vector<vtapi::IDrawingObjectPtr>& objects, const Transform& transform) {
  for (const auto& object : objects)
    if (Node* node = NodeOf(object)) TransformNode(*node, transform);
}

// A transform about a centre point.
Transform About(double xc, double yc, const Transform& transform) {
  return Transform::Move(-xc, -yc).Then(transform).Then(Transform::Move(xc, yc));
}

std::vector<vtapi::IDrawingObjectPtr> Copies(Drawing& drawing, const std::vector<vtapi::IDrawingObjectPtr>& objects,
                                             double dx, double dy) {
  auto param = vtapi::ICopyObjectParamPtr(drawing.CreateObject(vtapi::vtKindCopyObjectParam));
  if (!param) return {};
  param->SetValues(dx, dy, 0, 0, 0, 1);
  return drawing.CopyObjects(objects, param);
}

}  // namespace

bool Host::EditSelection(const vtapi::IVeltraDocumentPtr& document, EditOperation operation,
                         const std::vector<double>& values) {
  Document* doc = DocumentOf(document);
  Drawing* drawing = doc ? doc->GetDrawing() : nullptr;
  if (!drawing) return false;
  const auto selected = SelectedObjects(*doc);
  if (selected.empty()) return false;
  const auto value = [&](size_t i) { return i < values.size() ? values[i] : 0.0; };
  DocumentEditEvents& events = *doc->EditEvents();
  switch (operation) {
    case EditOperation::Move:
      TransformAll(selected, Transform::Move(value(0), value(1)));
      events.Raise(ObjectEditKind::Move, selected);
      return true;
    case EditOperation::Rotate:
      TransformAll(selected, About(value(0), value(1), Transform::Rotate(value(2))));
      events.Raise(ObjectEditKind::Rotate, selected);
      return true;
    case EditOperation::Scale:
      TransformAll(selected, About(value(0), value(1), Transform::Scale(value(2), value(2))));
      events.Raise(ObjectEditKind::Scale, selected);
      return true;
    case EditOperation::Mirror:
      TransformAll(selected, Transform::Mirror(value(0), value(1), value(2), value(3)));
      events.Raise(ObjectEditKind::Symmetry, selected);
      return true;
    case EditOperation::Copy:
      events.Raise(ObjectEditKind::Copy, Copies(*drawing, selected, value(0), value(1)));
      return true;
    case EditOperation::Paste:
      events.Raise(ObjectEditKind::Create, Copies(*drawing, selected, value(0), value(1)));
      return true;
    case EditOperation::Delete:
      // The owners see the objects before they go.
      events.Raise(ObjectEditKind::Delete, selected);
      doc->Clear();
      return drawing->DeleteObjects(selected);
  }
  return false;
}

std::vector<std::wstring> Host::ObjectEventOwners(const vtapi::IVeltraDocumentPtr& document) {
  Document* doc = DocumentOf(document);
  return doc && doc->EditEvents() ? doc->EditEvents()->ObjectEventOwners() : std::vector<std::wstring>();
}

std::vector<std::wstring> Host::FrameEventOwners(const vtapi::IVeltraDocumentPtr& document) {
  Document* doc = DocumentOf(document);
  return doc && doc->EditEvents() ? doc->EditEvents()->FrameEventOwners() : std::vector<std::wstring>();
}

int Host::FrameRefreshCount(const vtapi::IVeltraDocumentPtr& document) {
  Document* doc = DocumentOf(document);
  return doc && doc->EditEvents() ? doc->EditEvents()->RefreshCount() : 0;
}

bool Host::MouseWheel(const vtapi::IVeltraDocumentPtr& document, int32_t delta, bool shift, bool ctrl) {
  Document* doc = DocumentOf(document);
  return doc && doc->EditEvents() && doc->EditEvents()->MouseWheel(delta, NewPressedKeys(shift, ctrl, false));
}

bool Host::MouseMove(const vtapi::IVeltraDocumentPtr& document, int32_t x, int32_t y) {
  Document* doc = DocumentOf(document);
  return doc && doc->EditEvents() && doc->EditEvents()->MouseMove(x, y);
}

void Host::PaintTemporaryObjects(const vtapi::IVeltraDocumentPtr& document) {
  Document* doc = DocumentOf(document);
  if (doc && doc->EditEvents()) doc->EditEvents()->PaintTemporaryObjects();
}

void Host::KeyDown(int32_t key, bool shift, bool ctrl) { EditingOf(*app_).KeyDown(key, shift, ctrl); }
void Host::KeyUp(int32_t key) { EditingOf(*app_).KeyUp(key); }

bool Host::SaveDocumentForVersion(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file,
                                  int32_t target) {
  Document* doc = DocumentOf(document);
  if (!doc) return false;
  const auto version = static_cast<vtapi::vtSaveDocumentVersionEnum>(target);
  ApplicationEditing& editing = EditingOf(*app_);
  if (!doc->GetDrawing() || !editing.NeedsConversion(document, version)) return SaveDocument(document, file);
  // The conversion works on a copy, so the open document keeps its records.
  auto copy = MakeHostObject<vtapi::IVeltraDocument, Document>(*app_, doc->GetDocumentType(), doc->GetFileName(),
                                                               false, CopyNode(doc->GetDrawing()->Root(), nullptr));
  editing.BeginConversion(copy, version);
  return app_->WriteDocument(*static_cast<Document*>(copy.get()), file);
}

void Host::SetHostCommandAvailable(int32_t command, bool available) {
  auto& unavailable = EditingOf(*app_).unavailable;
  if (available) {
    unavailable.erase(command);
  } else {
    unavailable.insert(command);
  }
}

bool Host::IsHostCommandChecked(int32_t command) { return EditingOf(*app_).IsCommandChecked(command); }

std::vector<std::string> Host::ProgressBarCalls() const {
  std::vector<std::string> told;
  for (const auto& call : EditingOf(*app_).progressCalls) told.push_back(call.Told());
  return told;
}

std::vector<bool> Host::InterfaceSwitchCalls() const { return app_->interfaceSwitches; }

void Host::SetMacroUserDataLimit(size_t bytes) { app_->macroUserDataLimit = bytes; }

}  // namespace veltra
