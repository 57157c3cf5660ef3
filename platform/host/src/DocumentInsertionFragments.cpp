// The fragments a 2D document holds by definition: each an "insertion" record of the document
// (its name and the file or library entry it was read from) holding a copy of the fragment's
// document, whose variables the library sets and whose geometry the rebuild computes. The
// document's preparation writes it, with those copies, to its file.
//
//   document kind="fragment" name="veltra-1.vfg"
//     view number=0 ...
//     end
//     insertion name="С8" file="/.../C_welds.vle|С8.vfg"
//       document kind="fragment" name="С8.vfg"
//         variable name="s" value=10 note="Толщина детали" expr=""
//         ...
//       end
//     end
//   end
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Document.h"
#include "DocumentInsertionFragments.h"
#include "DocumentPropertyFile.h"
#include "HostFiles.h"
#include "LibraryDocuments.h"
#include "Parametric.h"

namespace veltra {

namespace {

bool SameNameNoCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

Node* FragmentRootOf(Node& insertion) {
  const auto roots = insertion.ChildrenOf("document");
  return roots.empty() ? nullptr : roots.front();
}

class InsertionFragment final : public HostObject<vtapi::IInsertionFragment> {
 public:
  InsertionFragment(Document& document, Node& insertion) : document_(document), insertion_(insertion) {
    document_.AddRef();
  }
  ~InsertionFragment() override { document_.Release(); }

  std::wstring GetName() override { return insertion_.Text("name"); }
  std::wstring GetFileName() override { return insertion_.Text("file"); }
  std::vector<vtapi::IVariablePtr> GetVariables() override {
    Node* root = FragmentRootOf(insertion_);
    return root ? VariablesOf(*root, vtapi::vtVariablesAll) : std::vector<vtapi::IVariablePtr>{};
  }
  // The copy is rebuilt as a drawing of its own: taken out of the record, and put back.
  bool RebuildFragment() override {
    Node* root = FragmentRootOf(insertion_);
    if (!root) return false;
    NodeRef held;
    for (const NodeRef& child : insertion_.Children())
      if (child.node == root) held = child;
    insertion_.Remove(root);
    bool rebuilt = false;
    {
      Drawing fragment(document_.HostApp(), *held.node->Identity(), held);
      std::wstring error;
      rebuilt = RebuildDrawing(fragment, error);
    }
    insertion_.Append(held);
    return rebuilt;
  }

 private:
  Document& document_;
  Node& insertion_;
};

class InsertionFragments final : public HostObject<vtapi::IInsertionFragments> {
 public:
  explicit InsertionFragments(Document& document) : document_(document) { document_.AddRef(); }
  ~InsertionFragments() override { document_.Release(); }

  int32_t GetCount() override { return static_cast<int32_t>(Insertions().size()); }
  vtapi::IInsertionFragmentPtr GetItem(int32_t index) override {
    const auto insertions = Insertions();
    if (index < 0 || static_cast<size_t>(index) >= insertions.size()) return nullptr;
    return Wrap(*insertions[static_cast<size_t>(index)]);
  }
  vtapi::IInsertionFragmentPtr FindByFileName(const std::wstring& fileName) override {
    for (Node* insertion : Insertions())
      if (SameNameNoCase(insertion->Text("file"), fileName)) return Wrap(*insertion);
    return nullptr;
  }
  vtapi::IInsertionFragmentPtr Add(const std::wstring& name, const std::wstring& fileName) override {
    if (name.empty() || fileName.empty()) return nullptr;
    DocumentReadResult read = ReadLibraryDocument(fileName);
    if (!read.root.node || read.root.node->Text("kind") != L"fragment") return nullptr;
    NodeRef insertion = MakeNode("insertion");
    insertion.node->SetText("name", name);
    insertion.node->SetText("file", fileName);
    insertion.node->Append(read.root);
    document_.GetDrawing()->Root().Append(insertion);
    return Wrap(*insertion.node);
  }
  bool PrepareDocument() override {
    const std::wstring folder = document_.GetPathName(), name = document_.GetFileName();
    if (folder.empty() || name.empty()) return false;
    // A file that already holds the document as it is now is not written again: the panel
    // prepares its hidden document on every refresh.
    const std::filesystem::path file(ToUtf8(folder + L"/" + name));
    const std::string text = DrawingFileText(document_);
    std::error_code error;
    if (std::filesystem::file_size(file, error) == text.size() && !error) {
      std::ifstream in(file, std::ios::binary);
      const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (in.good() || in.eof())
        if (stored == text) return true;
    }
    return WriteHostFile(file, text);
  }

 private:
  std::vector<Node*> Insertions() { return document_.GetDrawing()->Root().ChildrenOf("insertion"); }
  vtapi::IInsertionFragmentPtr Wrap(Node& insertion) {
    return MakeHostObject<vtapi::IInsertionFragment, InsertionFragment>(document_, insertion);
  }
  Document& document_;
};

}  // namespace

vtapi::IAPIObject* QueryInsertionFragments(Document& document, vtapi::IAPIObjectIID id) {
  if (!document.GetDrawing()) return nullptr;
  return MakeHostObject<vtapi::IInsertionFragments, InsertionFragments>(document)->QueryInterface(id);
}

}  // namespace veltra
