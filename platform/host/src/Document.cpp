#include "Document.h"

#include <algorithm>

#include "DocumentServices.h"
#include "Process.h"

namespace veltra {

const char* DocumentTypeName(vtapi::DocumentTypeEnum type) {
  switch (type) {
    case vtapi::vtDocumentDrawing: return "drawing";
    case vtapi::vtDocumentFragment: return "fragment";
    case vtapi::vtDocumentSpecification: return "specification";
    case vtapi::vtDocumentPart: return "part";
    case vtapi::vtDocumentAssembly: return "assembly";
    case vtapi::vtDocumentTextual: return "text";
    case vtapi::vtDocumentTechnologyAssembly: return "technology-assembly";
    default: return "unknown";
  }
}

namespace {

class View final : public HostObject<vtapi::IView> {
 public:
  View(std::wstring name, int32_t number) : name_(std::move(name)), number_(number) {}
  std::wstring GetName() override { return name_; }
  int32_t GetNumber() override { return number_; }

 private:
  std::wstring name_;
  int32_t number_;
};

// The views of a 2D document: the system view.
class Views final : public HostObject<vtapi::IViews> {
 public:
  Views() : system_(MakeHostObject<vtapi::IView, View>(L"Системный вид", 0)) {}
  int32_t GetCount() override { return 1; }
  vtapi::IViewPtr GetItem(int32_t index) override { return index == 0 ? system_ : nullptr; }
  vtapi::IViewPtr GetActiveView() override { return system_; }

 private:
  vtapi::IViewPtr system_;
};

class Part final : public HostObject<vtapi::IPart> {
 public:
  std::wstring GetName() override { return L"Деталь"; }
};

}  // namespace

Document::Document(Application& app, vtapi::DocumentTypeEnum type, std::wstring name, bool sketch)
    : app_(app),
      type_(type),
      name_(std::move(name)),
      sketch_(sketch && type == vtapi::vtDocumentFragment),
      properties_(MakeHostObject<vtapi::IPropertyMng, PropertyManager>()),
      storage_(MakeHostObject<vtapi::IUserDataStorage, UserDataStorage>()) {
  if (Is3D()) topPart_ = MakeHostObject<vtapi::IPart, Part>();
}

bool Document::Is2D() const { return type_ == vtapi::vtDocumentDrawing || type_ == vtapi::vtDocumentFragment; }

bool Document::Is3D() const {
  return type_ == vtapi::vtDocumentPart || type_ == vtapi::vtDocumentAssembly ||
         type_ == vtapi::vtDocumentTechnologyAssembly;
}

bool Document::Offers(vtapi::IAPIObjectIID id) const {
  switch (id) {
    case vtapi::IVeltraDocument2D::IID:
    case vtapi::IViewsAndLayersManager::IID:
    case vtapi::ISelectionManager::IID: return Is2D();
    case vtapi::IFragmentDocument::IID: return type_ == vtapi::vtDocumentFragment;
    case vtapi::IVeltraDocument3D::IID: return Is3D();
    default: return true;
  }
}

bool Document::Close(vtapi::vtDocumentCloseOptions) {
  app_.DropDocument(vtapi::IVeltraDocumentPtr(static_cast<vtapi::IVeltraDocument*>(this)));
  return true;
}

vtapi::IViewsAndLayersManagerPtr Document::GetViewsAndLayersManager() {
  return vtapi::IViewsAndLayersManagerPtr(static_cast<vtapi::IViewsAndLayersManager*>(this));
}

vtapi::ISelectionManagerPtr Document::GetSelectionManager() {
  return vtapi::ISelectionManagerPtr(static_cast<vtapi::ISelectionManager*>(this));
}

vtapi::IViewsPtr Document::GetViews() { return MakeHostObject<vtapi::IViews, Views>(); }

vtapi::IProcess2DPtr Document::NewProcess(vtapi::vtProcess2DTypeEnum) {
  return MakeHostObject<vtapi::IProcess2D, Process>(app_);
}

vtapi::IProcess3DPtr Document::NewProcess(vtapi::vtProcess3DTypeEnum) {
  return MakeHostObject<vtapi::IProcess3D, Process>(app_);
}

vtapi::IPartPtr Document::GetTopPart() { return topPart_; }

vtapi::IMacroObjectPtr Document::AddMacroObject() {
  auto macro = MakeHostObject<vtapi::IMacroObject, MacroObject>();
  macros_.push_back(macro);
  return macro;
}

vtapi::IMacroObjectPtr Document::GetMacroObject(int32_t index) {
  if (index < 0 || index >= GetMacroObjectCount()) return nullptr;
  return macros_[static_cast<size_t>(index)];
}

vtapi::IVeltraAPIObjectPtr Document::GetItem(int32_t index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  return selection_[static_cast<size_t>(index)];
}

void Document::Select(const vtapi::IVeltraAPIObjectPtr& object) {
  if (!object) return;
  const bool selected = std::any_of(selection_.begin(), selection_.end(),
                                    [&](const auto& item) { return vtapi::IsSameObject(item, object); });
  if (!selected) selection_.push_back(object);
}

namespace {

std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

}  // namespace

std::string Document::Describe() {
  std::string text = "document " + std::string(DocumentTypeName(type_)) + " \"" + ToUtf8(name_) + "\"\n";
  for (auto& macro : macros_) {
    vtapi::IUserParametersPtr attributes = macro;
    text += "macro \"" + ToUtf8(macro->GetName()) + "\" library=" + ToUtf8(attributes->GetLibraryFileName()) +
            " service=" + ToUtf8(attributes->GetServiceName()) + " command=" +
            std::to_string(attributes->GetCommandNumber()) + " data=" + Hex(attributes->GetUserData()) + "\n";
  }
  return text;
}

// ---------------------------------------------------------------- the open documents

namespace {

class Documents final : public HostObject<vtapi::IVeltraDocuments> {
 public:
  explicit Documents(std::vector<vtapi::IVeltraDocumentPtr> items) : items_(std::move(items)) {}
  int32_t GetCount() override { return static_cast<int32_t>(items_.size()); }
  vtapi::IVeltraDocumentPtr GetItem(int32_t index) override {
    if (index < 0 || index >= GetCount()) return nullptr;
    return items_[static_cast<size_t>(index)];
  }

 private:
  std::vector<vtapi::IVeltraDocumentPtr> items_;
};

}  // namespace

vtapi::IVeltraDocumentsPtr Application::GetDocuments() {
  return MakeHostObject<vtapi::IVeltraDocuments, Documents>(documents);
}

void Application::DropDocument(const vtapi::IVeltraDocumentPtr& document) {
  std::erase_if(documents, [&](const auto& item) { return vtapi::IsSameObject(item, document); });
  if (vtapi::IsSameObject(activeDocument, document))
    activeDocument = documents.empty() ? nullptr : documents.back();
}

}  // namespace veltra
