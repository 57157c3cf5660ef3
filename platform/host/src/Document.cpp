/*
 * Implements a document of the host and the collection of open documents. The type given to the
 * constructor decides what a document is built on: a Drawing for the 2D kinds, a Model3D for the
 * 3D kinds, and neither for the rest. QueryInterface then joins that core with helper objects, so
 * that libraries see them all as one document. Saving goes through the application, which picks
 * the file's form, and closing ends in DropDocument, which takes the document out of the
 * application's list.
 */
#include "Document.h"
#include "InteractiveObjects.h"
#include "ReportTables.h"

#include <algorithm>

#include "DocumentArrangement.h"
#include "DocumentLayers.h"
#include "DocumentParametrization.h"
#include "DocumentEditEvents.h"
#include "DocumentInsertionFragments.h"
#include "DocumentRedraw.h"
#include "vtapi/VtDocumentFile.h"
#include "DocumentServices.h"
#include "ModelPart.h"
#include "ModelUserObject.h"
#include "ModelPartOperations.h"
#include "ModelWeldingObjects.h"
#include "Process.h"
#include "Process3D.h"
#include "ViewProjections.h"
#include "vtapi/VtTechnicalDemand.h"

namespace veltra {

// The names serve both as the "kind" of a new drawing's root and in Describe. Those of drawing and
// fragment are looked up again when a file is opened, so changing them would make saved files
// unreadable.
const char* DocumentTypeName(vtapi::DocumentTypeEnum type) {
  switch (type) {
    case vtapi::vtDocumentDrawing: return "drawing";
    case vtapi::vtDocumentFragment: return "fragment";
    case vtapi::vtDocumentSpecification: return "parts-list";
    case vtapi::vtDocumentPart: return "part";
    case vtapi::vtDocumentAssembly: return "assembly";
    case vtapi::vtDocumentTextual: return "text";
    case vtapi::vtDocumentTechnologyAssembly: return "technology-assembly";
    default: return "unknown";
  }
}

namespace {

// Raised by the constructor and lowered by the destructor, so Alive tells how many documents still
// exist, including closed ones that somebody holds.
int& AliveCount() {
  static int count = 0;
  return count;
}

}  // namespace

// The sketch flag is kept for fragments only and is dropped for other types. The root is used by
// 2D types only; a textual document gets its lines from OpenDocumentFile instead.
Document::Document(Application& app, vtapi::DocumentTypeEnum type, std::wstring name, bool sketch, NodeRef root)
    : app_(app),
      type_(type),
      name_(std::move(name)),
      sketch_(sketch && type == vtapi::vtDocumentFragment),
      properties_(PropertyManager::NewDocumentProperties(Is3D())),  // type_ stands before it
      storage_(MakeHostObject<vtapi::IUserDataStorage, UserDataStorage>()) {
  ++AliveCount();
  if (Is3D()) {
    // Only 3D types come here, so anything but a part is one of the two assembly types.
    const bool assembly = type_ != vtapi::vtDocumentPart;
    model_ = new Model3D(assembly, name_.empty() ? (assembly ? L"Сборка" : L"Деталь") : name_);
    // model_ is a plain pointer; this holder takes the reference that keeps the model alive, so it
    // is set before the model is used any further.
    modelHolder_ = vtapi::IModel3DPtr(static_cast<vtapi::IModel3D*>(model_));
    model_->AddStandardPlanes(&model_->Top());
    // The rebuilder captures the application, not this document, and offers each object to both
    // functions, the welding one first.
    model_->SetUserObjectRebuilder([&app](ModelUserObject& object) {
      RebuildWeldingObject(object, SeamVariableNotesOf(app));
      RebuildPartOperation(object);
    });
    model_->SetDocument(static_cast<vtapi::IVeltraDocument*>(this));
    topPart_ = vtapi::IPartPtr(static_cast<vtapi::IPart*>(&model_->Top()));
    projections_ = NewViewProjectionManager();
  }
  if (!Is2D()) return;
  // An opened file brings its own root. A new document gets a minimal one, with the kind and name
  // that a later reading needs.
  if (!root.node) {
    root = MakeNode("document");
    root.node->SetText("kind", FromUtf8(DocumentTypeName(type)));
    root.node->SetText("name", name_);
  }
  drawing_ = std::make_unique<Drawing>(app, *static_cast<vtapi::IVeltraDocument*>(this), std::move(root));
}

Document::~Document() { --AliveCount(); }

int Document::Alive() { return AliveCount(); }

namespace {

// The file a document was opened from or saved as: a model keeps its own name beside it.
class DocumentFileName final : public HostObject<vtapi::IDocumentFileName> {
 public:
  // Holding the document as well as referring to it keeps it alive for as long as a library keeps
  // this object.
  explicit DocumentFileName(Document& document)
      : document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {}
  std::wstring GetFullFileName() override {
    // The recorded path wins when there is one. Otherwise folder "/work" and name "a.vcd" give
    // "/work/a.vcd", and the result is empty when either part is missing.
    if (!document_.openedFile.empty()) return document_.openedFile;
    const std::wstring folder = document_.GetPathName(), name = document_.GetFileName();
    return folder.empty() || name.empty() ? std::wstring() : folder + L"/" + name;
  }

 private:
  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

}  // namespace

// Tries the parts of the document in turn and falls back to the interfaces of the class itself.
// The Query helpers tested in an if return null for an id that is not theirs, which lets the
// search go on. A branch that also tests a member, such as drawing_ or projections_, is passed
// over by documents that lack it.
vtapi::IAPIObject* Document::QueryInterface(vtapi::IAPIObjectIID id) {
  if (id == vtapi::IDocument2DOperations::IID && drawing_) {
    // The raw pointer goes out with a reference for the caller, which has to be added by hand here
    // because no QueryInterface is called on the drawing.
    drawing_->AddRef();
    return drawing_.get();
  }
  if (id == vtapi::IViewProjectionManager::IID && projections_) return projections_->QueryInterface(id);
  if (id == vtapi::IDocumentSheetsAndLinks::IID && drawing_) return NewSheetsAndLinks(*this)->QueryInterface(id);
  if (IsDocumentTablesInterface(id)) return QueryDocumentTables(*this, id);
  if (id == vtapi::IInsertionFragments::IID) return QueryInsertionFragments(*this, id);
  if (vtapi::IAPIObject* redraw = QueryDocumentRedraw(*this, id)) return redraw;
  if (id == vtapi::IDocumentFileName::IID)
    return MakeHostObject<vtapi::IDocumentFileName, DocumentFileName>(*this)->QueryInterface(id);
  if (vtapi::IAPIObject* layers = QueryDocumentLayers(*this, id)) return layers;
  if (vtapi::IAPIObject* arrangement = QueryDocumentArrangement(*this, id)) return arrangement;
  if (vtapi::IAPIObject* parametrization = QueryDocumentParametrization(*this, id)) return parametrization;
  if (vtapi::IAPIObject* interactive = QueryInteractiveObjects(*this, id)) return interactive;
  // Technical demands belong to drawings only; a fragment has a drawing_ too, so the type is
  // tested as well.
  if (id == vtapi::ITechnicalDemand::IID && drawing_ && type_ == vtapi::vtDocumentDrawing)
    return QueryRequirements(drawing_->Root());
  if ((id == vtapi::IDocument2DEventsSource::IID || id == vtapi::IDocumentFrameEvents::IID) && EditEvents())
    return vtapi::IAPIObjectPtr(static_cast<vtapi::IDocument2DEventsSource*>(EditEvents()))->QueryInterface(id);
  // The model answers for the document.
  if (model_ && (id == vtapi::IModel3D::IID || id == vtapi::IExternalTessellationManager::IID ||
                 id == vtapi::IObjectIdentifiers::IID))
    return model_->QueryInterface(id);
  return HostObject::QueryInterface(id);
}

bool Document::Save() {
  // Without a folder or a name there is nowhere to save to. The read-only mark is tested here and
  // not in SaveAs, which takes a path of the caller's choice.
  if (readOnly || folder_.empty() || name_.empty()) return false;
  return SaveAs(folder_ + L"/" + name_);
}

bool Document::SaveAs(const std::wstring& fullFileName) {
  const std::filesystem::path file(ToUtf8(fullFileName));
  // The file is written first, so a failed save leaves the folder, the name and the recorded path
  // as they were.
  if (!app_.WriteDocument(*this, file)) return false;
  folder_ = PathText(file.parent_path());
  name_ = PathText(file.filename());
  // GetFullFileName prefers this path, so it has to follow the save or it would go on naming the
  // old file. A document that never had one keeps it empty and is named by folder and name.
  if (!openedFile.empty()) openedFile = PathText(std::filesystem::absolute(file));
  return true;
}

// Reads the comment from the drawing's tree, so a text still waiting in pendingComment_ shows only
// after Update. Without a drawing or a comment record the result is empty.
std::wstring Document::GetComment() {
  const std::vector<Node*> comments = drawing_ ? drawing_->Root().ChildrenOf("comment") : std::vector<Node*>{};
  return comments.empty() ? std::wstring() : comments.front()->Text("text");
}

// Moves the waiting comment into the drawing's tree. With nothing waiting it succeeds without a
// change, and only a document without a drawing fails.
bool Document::Update() {
  if (!drawing_) return false;
  if (!pendingComment_) return true;
  Node& root = drawing_->Root();
  // The old records go first, so one comment at most remains. A waiting text that is empty thus
  // deletes the comment, which differs from having no waiting text at all.
  root.RemoveChildren("comment");
  if (!pendingComment_->empty()) {
    NodeRef comment = MakeNode("comment");
    comment.node->SetText("text", *pendingComment_);
    root.Append(comment);
  }
  pendingComment_.reset();
  return true;
}

bool Document::Activate() {
  app_.SetActiveDocument(vtapi::IVeltraDocumentPtr(static_cast<vtapi::IVeltraDocument*>(this)));
  return true;
}

vtapi::IDocumentFramePtr Document::GetDocumentFrame() {
  if (!frameAvailable_) return nullptr;
  return NewDocumentFrame(zoom_, vtapi::IAPIObjectPtr(static_cast<vtapi::IVeltraDocument*>(this)));
}

int32_t Document::GetMacroObjectCount() {
  return drawing_ ? static_cast<int32_t>(drawing_->CurrentMacros().size()) : 0;
}

// Textual documents and parts lists are neither 2D nor 3D, so Is2D and Is3D can both be false; one
// is not the opposite of the other.
bool Document::Is2D() const { return type_ == vtapi::vtDocumentDrawing || type_ == vtapi::vtDocumentFragment; }

bool Document::Is3D() const {
  return type_ == vtapi::vtDocumentPart || type_ == vtapi::vtDocumentAssembly ||
         type_ == vtapi::vtDocumentTechnologyAssembly;
}

// Tells whether a document of this type has the interface, though the class implements it for
// every type. An id that is not listed is not restricted here, so a new interface that suits only
// some types needs its own case.
bool Document::Offers(vtapi::IAPIObjectIID id) const {
  switch (id) {
    case vtapi::IVeltraDocument2D::IID:
    case vtapi::IViewsAndLayersManager::IID:
    case vtapi::IParametricDocument::IID:
    case vtapi::IDocumentParam::IID: return Is2D();
    case vtapi::ISelectionManager::IID: return Is2D() || Is3D();
    case vtapi::IFragmentDocument::IID: return type_ == vtapi::vtDocumentFragment;
    case vtapi::IVeltraDocument3D::IID:
    case vtapi::IHighlight3D::IID:
    case vtapi::IUndo3D::IID: return Is3D();
    default: return true;
  }
}

bool Document::Close(vtapi::vtDocumentCloseOptions options) {
  // Closing with the changes saved fails, leaving the document open, when it cannot be saved.
  if (options == vtapi::vtSaveChanges && !Save()) return false;
  // The pointer made for this call holds the document until the call is over, even when the
  // application's list had the last reference to it.
  app_.DropDocument(vtapi::IVeltraDocumentPtr(static_cast<vtapi::IVeltraDocument*>(this)));
  return true;
}

vtapi::IViewsAndLayersManagerPtr Document::GetViewsAndLayersManager() {
  return vtapi::IViewsAndLayersManagerPtr(static_cast<vtapi::IViewsAndLayersManager*>(this));
}

vtapi::ISelectionManagerPtr Document::GetSelectionManager() {
  return vtapi::ISelectionManagerPtr(static_cast<vtapi::ISelectionManager*>(this));
}

vtapi::IViewsPtr Document::GetViews() { return drawing_ ? drawing_->ViewsCollection() : nullptr; }

// The kind is not looked at. The process is also remembered as the application's last 2D process,
// which the 3D overload does not do.
vtapi::IProcess2DPtr Document::NewProcess(vtapi::vtProcess2DTypeEnum) {
  vtapi::IProcess2DPtr process = MakeHostObject<vtapi::IProcess2D, Process>(app_, false);
  app_.lastProcess2D = process;
  return process;
}

vtapi::IProcess3DPtr Document::NewProcess(vtapi::vtProcess3DTypeEnum kind) {
  // Only the running kind is tied to this document; other kinds get a process that knows the
  // application alone.
  if (kind == vtapi::vtProcess3DRunning)
    return MakeRunningProcess3D(app_, vtapi::IVeltraDocumentPtr(static_cast<vtapi::IVeltraDocument*>(this)));
  return MakeHostObject<vtapi::IProcess3D, Process>(app_, true);
}

vtapi::IPartPtr Document::GetTopPart() { return topPart_; }

vtapi::IMacroObjectPtr Document::AddMacroObject() {
  // Each step may be missing: a document without a drawing has no views, and there may be no
  // active view. The result is then null.
  vtapi::IDrawingContainerPtr view = GetViews() ? GetViews()->GetActiveView() : nullptr;
  vtapi::IMacroObjectsPtr macros = view ? view->GetMacroObjects() : nullptr;
  return macros ? macros->Add(0) : nullptr;
}

vtapi::IMacroObjectPtr Document::GetMacroObject(int32_t index) {
  // The index counts within the drawing's current macros, the same list that GetMacroObjectCount
  // measures.
  if (!drawing_ || index < 0) return nullptr;
  const std::vector<Node*>& macros = drawing_->CurrentMacros();
  return static_cast<size_t>(index) < macros.size() ? vtapi::IMacroObjectPtr(ObjectOf(macros[static_cast<size_t>(index)]))
                                                    : nullptr;
}

vtapi::IVeltraAPIObjectPtr Document::GetItem(int32_t index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  return selection_[static_cast<size_t>(index)];
}

// Keeps the selection free of nulls and duplicates: selecting the same object twice leaves one
// entry, in the place it first took.
void Document::Select(const vtapi::IVeltraAPIObjectPtr& object) {
  if (!object) return;
  const bool selected = std::any_of(selection_.begin(), selection_.end(),
                                    [&](const auto& item) { return vtapi::IsSameObject(item, object); });
  if (!selected) selection_.push_back(object);
}

// A part named Gear gives the line: document part "Gear". WriteDocument stores this line for a
// document that is neither textual nor has a drawing.
std::string Document::Describe() {
  return "document " + std::string(DocumentTypeName(type_)) + " \"" + ToUtf8(name_) + "\"\n";
}

// ---------------------------------------------------------------- the open documents

namespace {

// A snapshot of the open documents, taken when GetDocuments is called. Documents opened or closed
// later, even through this object, do not change its count, and it keeps its items alive.
class Documents final : public HostObject<vtapi::IVeltraDocuments, vtapi::IDocumentsByPath> {
 public:
  Documents(Application& app, std::vector<vtapi::IVeltraDocumentPtr> items) : app_(app), items_(std::move(items)) {}
  int32_t GetCount() override { return static_cast<int32_t>(items_.size()); }
  vtapi::IVeltraDocumentPtr GetItem(int32_t index) override {
    if (index < 0 || index >= GetCount()) return nullptr;
    return items_[static_cast<size_t>(index)];
  }
  vtapi::IVeltraDocumentPtr AddNew(vtapi::DocumentTypeEnum type, bool visible) override {
    return app_.NewDocument(type, L"", false, visible);
  }
  vtapi::IVeltraDocumentPtr Open(const std::wstring& fullFileName, bool visible) override {
    return app_.OpenDocumentFile(std::filesystem::path(ToUtf8(fullFileName)), visible, app_.lastOpenError);
  }
  vtapi::IVeltraDocumentPtr FindByPath(const std::wstring& fullFileName) override {
    // Paths are compared by their text alone, without touching the disk: "/work/./a.vcd" finds
    // "/work/a.vcd", while a link to the same file does not match.
    const std::filesystem::path wanted = std::filesystem::path(ToUtf8(fullFileName)).lexically_normal();
    for (const auto& item : items_) {
      const auto* document = static_cast<Document*>(item.get());
      const std::wstring own = item->GetPathName() + L"/" + item->GetFileName();
      // A document is found under its folder and name or under its recorded path, as the two can
      // differ.
      for (const std::wstring& path : {own, document->openedFile})
        if (!path.empty() && std::filesystem::path(ToUtf8(path)).lexically_normal() == wanted) return item;
    }
    return nullptr;
  }
  vtapi::IVeltraDocumentPtr OpenByPath(const std::wstring& fullFileName, bool visible, bool readOnly) override {
    const std::filesystem::path file(ToUtf8(fullFileName));
    // Recorded before the opening, so a file that fails to open is listed too.
    app_.filesOpenedByPath.push_back(file);
    // The extension chooses the reader and is compared as written, in lower case. Any other one is
    // taken for a model, whose error text stays local and does not reach lastOpenError.
    const std::string extension = file.extension().string();
    std::wstring modelError;
    vtapi::IVeltraDocumentPtr document =
        extension == ".vcd" || extension == ".vfg" ? app_.OpenDocumentFile(file, visible, app_.lastOpenError)
                                                   : app_.OpenModelFile(file, visible, modelError);
    // From here on Save refuses, and with it closing with the changes saved.
    if (document) static_cast<Document*>(document.get())->readOnly = readOnly;
    return document;
  }

 private:
  Application& app_;
  std::vector<vtapi::IVeltraDocumentPtr> items_;
};

}  // namespace

vtapi::IVeltraDocumentsPtr Application::GetDocuments() {
  return MakeHostObject<vtapi::IVeltraDocuments, Documents>(*this, documents);
}

void Application::DropDocument(const vtapi::IVeltraDocumentPtr& document) {
  // The running 3D process and the edit events are ended first, while the document is still in the
  // list and may still be the active one.
  EndRunningProcess3D(document);
  if (DocumentEditEvents* events = document ? static_cast<Document*>(document.get())->EditEvents() : nullptr)
    events->Close();
  std::erase_if(documents, [&](const auto& item) { return vtapi::IsSameObject(item, document); });
  // Done after the removal, so that the last item cannot be the dropped document itself. With A, B
  // and C open and B active, closing B makes C active; closing an inactive document changes
  // nothing here.
  if (vtapi::IsSameObject(activeDocument, document))
    activeDocument = documents.empty() ? nullptr : documents.back();
}

}  // namespace veltra
