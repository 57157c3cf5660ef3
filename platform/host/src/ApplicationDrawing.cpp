// The application's documents and their files, its plane math and style libraries.
#include <fstream>
#include <sstream>

#include "Application.h"
#include "ApplicationEditing.h"
#include "HostFiles.h"
#include "Document.h"
#include "ReportTables.h"
#include "DocumentFile.h"
#include "DocumentPropertyFile.h"

namespace veltra {

namespace {

class StyleLibraries final : public HostObject<vtapi::IStyleLibraries> {
 public:
  vtapi::IStylesPtr OpenStyleLibrary(const std::wstring& fullFileName) override;
};

// The styles of a style library file: the curvestyle records of its document node.
class LibraryStyles final : public HostObject<vtapi::IStyles> {
 public:
  explicit LibraryStyles(NodeRef root) : root_(std::move(root)) {}
  int32_t GetCount() override { return static_cast<int32_t>(root_.node->ChildrenOf("curvestyle").size()); }
  vtapi::IStylePtr GetItem(int32_t index) override {
    const auto styles = root_.node->ChildrenOf("curvestyle");
    // Valid indices run from 0 to the count less one; anything else gives null and not an error.
    if (index < 0 || index >= GetCount()) return nullptr;
    return As<vtapi::IStyle>(styles[static_cast<size_t>(index)]);
  }
  // Looks a style up by its own number, not by its place in the file. When two records share a
  // number the first one wins.
  vtapi::IStylePtr Find(int32_t number) override {
    for (Node* style : root_.node->ChildrenOf("curvestyle"))
      if (style->Int("number") == number) return As<vtapi::IStyle>(style);
    return nullptr;
  }
  // A library opened from a file is read only: adding a style to it gives null.
  vtapi::IStylePtr AddFrom(const vtapi::IStylePtr&) override { return nullptr; }

 private:
  // Keeps the parsed tree alive, since the nodes are reached by plain pointers and
  // OpenStyleLibrary drops its own read result on return.
  NodeRef root_;
};

// Reads the bytes as they are stored, with no newline translation. An empty file succeeds with an
// empty text; a file that cannot be opened gives false and leaves the text alone.
bool ReadFile(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// An unreadable file and one that does not parse both give null; the parser's message is not
// passed on.
vtapi::IStylesPtr StyleLibraries::OpenStyleLibrary(const std::wstring& fullFileName) {
  std::string text;
  if (!ReadFile(std::filesystem::path(ToUtf8(fullFileName)), text)) return nullptr;
  DocumentReadResult read = ReadDocumentText(text);
  if (!read.root.node) return nullptr;
  return MakeHostObject<vtapi::IStyles, LibraryStyles>(read.root);
}

// The kinds OpenDocumentFile accepts. The keys must agree with what DocumentTypeName and
// TextDocumentFileText write as the kind, or a saved file could not be opened again.
const std::map<std::wstring, vtapi::DocumentTypeEnum> kFileKinds = {
    {L"drawing", vtapi::vtDocumentDrawing},
    {L"fragment", vtapi::vtDocumentFragment},
    {L"text", vtapi::vtDocumentTextual},
};

// A text document's file: its kind and one record per line.
std::string TextDocumentFileText(const Document& document) {
  // OpenDocumentFile reads these same textline records back into textLines, so the record and
  // attribute names have to change in both places together.
  NodeRef root = MakeNode("document");
  root.node->SetText("kind", L"text");
  for (const std::wstring& line : document.textLines) {
    NodeRef record = MakeNode("textline");
    record.node->SetText("text", line);
    root.node->Append(record);
  }
  return WriteDocumentText(*root.node);
}

}  // namespace

// Hands out the services that are not part of the application object itself. Each branch asks the
// service's own QueryInterface, so that the returned pointer has a reference of its own when the
// temporary holder goes at the end of the statement.
vtapi::IAPIObject* Application::QueryInterface(vtapi::IAPIObjectIID id) {
  if (id == vtapi::IMath2D::IID)
    return expressionNames->available ? NewMath2D(expressionNames)->QueryInterface(id) : nullptr;
  if (id == vtapi::IStyleLibraries::IID)
    return MakeHostObject<vtapi::IStyleLibraries, StyleLibraries>()->QueryInterface(id);
  // These three interfaces share one object kept by the application, so handlers and command
  // states added through one request are there at the next.
  if (id == vtapi::IHostCommands::IID || id == vtapi::IProgressBarService::IID ||
      id == vtapi::IApplicationEditEvents::IID)
    return EditingOf(*this).QueryInterface(id);
  if (id == vtapi::IApplicationInterface::IID) return NewApplicationInterface()->QueryInterface(id);
  if (id == vtapi::ITemporaryFiles::IID) return NewTemporaryFiles()->QueryInterface(id);
  if (id == vtapi::ILibArraySettings::IID || id == vtapi::ILibItemSettings::IID) return QueryReportLibraries(*this, id);
  if (id == vtapi::ITextEditDialog::IID) return NewTextEditDialog()->QueryInterface(id);
  if (id == vtapi::IFileOpenDialog::IID) return NewFileOpenDialog()->QueryInterface(id);
  if (id == vtapi::ILibraryDocuments::IID) return NewLibraryDocuments()->QueryInterface(id);
  if (id == vtapi::IChoiceFromLibraryDialog::IID) return NewChoiceFromLibraryDialog()->QueryInterface(id);
  return HostObject::QueryInterface(id);
}

vtapi::IVeltraDocumentPtr Application::NewDocument(vtapi::DocumentTypeEnum type, std::wstring name, bool sketch,
                                                   bool visible, NodeRef root) {
  // The number comes from the documents open now: with two open, the next unnamed one becomes
  // Документ3.
  if (name.empty()) name = L"Документ" + std::to_wstring(documents.size() + 1);
  auto document = MakeHostObject<vtapi::IVeltraDocument, Document>(*this, type, name, sketch, std::move(root));
  auto* impl = static_cast<Document*>(document.get());
  impl->SetFolder(PathText(paths.work));
  impl->SetVisible(visible);
  // The document joins the list before the create handlers run, so a handler can already find it
  // through GetDocuments. It becomes active only after them, and only when visible.
  documents.push_back(document);
  createDocumentHandlers.Call(document);
  if (visible) SetActiveDocument(document);
  return document;
}

vtapi::IVeltraDocumentPtr Application::OpenDocumentFile(const std::filesystem::path& file, bool visible,
                                                        std::string& error) {
  std::string text;
  if (!ReadFile(file, text)) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  // Reading, kind and stored properties are all checked before NewDocument is called. A refused
  // file therefore leaves no document in the list and calls no handler, only an error text that
  // starts with the file's name.
  DocumentReadResult read = ReadDocumentText(text);
  if (!read.root.node) {
    error = file.filename().string() + ", " + read.error;
    return nullptr;
  }
  const auto kind = kFileKinds.find(read.root.node->Text("kind"));
  if (kind == kFileKinds.end()) {
    error = file.filename().string() + ", line 2: unknown document kind \"" + ToUtf8(read.root.node->Text("kind")) + "\"";
    return nullptr;
  }
  StoredProperties properties;
  if (!properties.Read(read, error)) {
    error = file.filename().string() + ", " + error;
    return nullptr;
  }
  // The caller may pass a string that still holds the message of an earlier failure, as Documents
  // does with lastOpenError.
  error.clear();
  auto document = NewDocument(kind->second, PathText(file.filename()), false, visible, read.root);
  auto* opened = static_cast<Document*>(document.get());
  // NewDocument has set the work folder, so the file's own folder replaces it here. The create
  // handlers have run by now, before the folder, text lines and properties were in place; the open
  // handlers below see all of them.
  opened->SetFolder(PathText(file.parent_path()));
  if (kind->second == vtapi::vtDocumentTextual)
    for (const Node* line : read.root.node->ChildrenOf("textline")) opened->textLines.push_back(line->Text("text"));
  properties.RestoreInto(*static_cast<PropertyManager*>(vtapi::IDocumentServicesPtr(document)->GetPropertyMng().get()));
  openDocumentHandlers.Call(document);
  return document;
}

// Chooses the file's form by the document's content: textline records for a text, the drawing's
// own text where there is a drawing, and otherwise the single line from Describe.
bool Application::WriteDocument(Document& document, const std::filesystem::path& file) {
  if (document.GetDocumentType() == vtapi::vtDocumentTextual) return WriteHostFile(file, TextDocumentFileText(document));
  return WriteHostFile(file, document.GetDrawing() ? DrawingFileText(document) : document.Describe());
}

}  // namespace veltra
