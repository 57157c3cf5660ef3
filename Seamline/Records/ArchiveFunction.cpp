#include "ArchiveFunction.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "SLHelpers.h"
#include "Transliteration.h"
#include "XML/XmlDepth.h"
#include "zip/ZipArchiveEditor.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSysInfoEntry = L"SysInfo";
constexpr const wchar_t* kFileInfoEntry = L"FileInfo.ru";
constexpr const char* kFileType = "vfg";
// Catalogues are small texts; an entry declaring more is not read.
constexpr uint64_t kMaxCatalogueSize = 16u << 20;
constexpr int kMaxCatalogueDepth = 64;  // the library, its sections and their elements need a few levels

constexpr int kIdsEditorMissing = 30682;
constexpr int kIdsTemplateExistsBegin = 30117;
constexpr int kIdsTemplateExistsEnd = 30118;

enum class CatalogueState { Missing, Read, Unreadable };

// A catalogue's templates and sections lie under its root "library"; a document without an
// element is an empty catalogue. One whose first element has another name (a byte that is no
// UTF-8 in it, say) is no catalogue of ours: a save would add a second root beside it, and the
// reads would go on finding the first.
bool HasLibraryRoot(const pugi::xml_document& document) {
  const pugi::xml_node root = document.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
  return !root || std::string_view(root.name()) == "library";
}

// A catalogue nested deeper than any library's sections is no catalogue of ours either: walking
// it would recurse as deep, and its indented rewrite would grow with the square of the depth.
bool IsCatalogueOfOurs(const pugi::xml_document& document) {
  return HasLibraryRoot(document) && IsXmlWithinDepth(document, kMaxCatalogueDepth);
}

// What a catalogue says, for comparing what a rewrite keeps: every element with its name and
// attributes in order, and the texts of its descriptions without the blanks around them (an empty
// text is none), nested as in the document.
void AppendMeaning(const pugi::xml_node& node, std::string& meaning) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      std::string_view text = child.value();
      const size_t first = text.find_first_not_of(" \t\r\n");
      if (first == std::string_view::npos) continue;
      text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
      meaning.append("\x01").append(text);
    } else if (child.type() == pugi::node_element) {
      meaning.append("\x02").append(child.name());
      for (const pugi::xml_attribute& attribute : child.attributes())
        meaning.append("\x03").append(attribute.name()).append("\x04").append(attribute.value());
      AppendMeaning(child, meaning);
      meaning.append("\x05");
    }
  }
}

std::string MeaningOf(const pugi::xml_document& document) {
  std::string meaning;
  AppendMeaning(document, meaning);
  return meaning;
}

std::wstring EntryNameOf(const std::wstring& displayName) {
  return Transliteration_RUS_LAT(displayName) + L"." + FromUtf8(kFileType);
}

// Reads a catalogue entry into the document. A missing entry leaves it empty; one too large,
// unreadable or not well-formed is Unreadable.
CatalogueState ReadCatalogue(IfArchiveEditor& archive, const std::wstring& entryName, pugi::xml_document& document) {
  const IfArchiveEditor::EntryMap entries = archive.GetEntryNames();
  const auto entry = entries.find(entryName);
  if (entry == entries.end()) return CatalogueState::Missing;
  const uint64_t size = archive.GetFileSize(entry->second);
  if (size > kMaxCatalogueSize) return CatalogueState::Unreadable;
  std::vector<char> buffer(static_cast<size_t>(size));
  const int64_t read = archive.ExtractFileInMemory(entry->second, buffer.data(), buffer.size());
  if (read < 0) return CatalogueState::Unreadable;
  if (read == 0) return CatalogueState::Read;
  return document.load_buffer(buffer.data(), static_cast<size_t>(read)) && IsCatalogueOfOurs(document)
             ? CatalogueState::Read
             : CatalogueState::Unreadable;
}

pugi::xml_node Child(pugi::xml_node parent, const char* name) {
  pugi::xml_node child = parent.child(name);
  return child ? child : parent.append_child(name);
}

std::unique_ptr<IfArchiveEditor> OpenArchive(const std::wstring& libName) {
  auto archive = std::make_unique<ZipArchiveEditor>();
  if (!archive->Open(libName, IfArchiveEditor::omOpenOnly)) return nullptr;
  return archive;
}

// The folder reached by the path of display names from the library root, or null. Names are
// compared as attribute values: typed text never becomes part of a query.
pugi::xml_node FindFolder(pugi::xml_node library, const std::vector<std::wstring>& folderPath) {
  pugi::xml_node node = library;
  for (const std::wstring& folderName : folderPath) {
    const std::string name = ToUtf8(folderName);
    node = node.find_child([&](const pugi::xml_node& child) {
      return std::string_view(child.name()) == "folder" && name == child.attribute("displayName").value();
    });
    if (!node) return {};
  }
  return node;
}

std::vector<std::wstring> SplitFolders(const std::wstring& folderPath) {
  std::vector<std::wstring> folders;
  std::wstring current;
  for (const wchar_t symbol : folderPath) {
    if (symbol != L'/' && symbol != L'\\') {
      current += symbol;
      continue;
    }
    if (!current.empty()) folders.push_back(current);
    current.clear();
  }
  if (!current.empty()) folders.push_back(current);
  return folders;
}

// Every `element` of the entry name anywhere in the tree.
std::vector<pugi::xml_node> ElementsNamed(pugi::xml_node root, const std::string& entryName) {
  std::vector<pugi::xml_node> found;
  for (const pugi::xpath_node& node : root.select_nodes("//element")) {
    if (entryName == node.node().attribute("name").value()) found.push_back(node.node());
  }
  return found;
}

bool IsTakenByAnotherTemplate(pugi::xml_node fileInfo, const std::string& entryName, const std::string& displayName) {
  for (const pugi::xml_node& element : ElementsNamed(fileInfo, entryName)) {
    if (displayName != element.attribute("displayName").value()) return true;
  }
  return false;
}

void ListFile(pugi::xml_document& sysInfo, const std::string& entryName) {
  pugi::xml_node files = Child(Child(sysInfo, "library"), "files");
  while (pugi::xml_node old = files.find_child_by_attribute("file", "name", entryName.c_str())) files.remove_child(old);
  pugi::xml_node file = files.append_child("file");
  file.append_attribute("name") = entryName.c_str();
  file.append_attribute("type") = kFileType;
}

void PlaceElement(pugi::xml_document& fileInfo, const std::vector<std::wstring>& folderPath, const std::string& entryName,
                  const std::string& displayName, const std::wstring& comment) {
  pugi::xml_node library = Child(fileInfo, "library");
  for (pugi::xml_node old : ElementsNamed(fileInfo, entryName)) old.parent().remove_child(old);
  pugi::xml_node target = FindFolder(library, folderPath);
  if (!target) return;  // stored and listed, but shown in no folder
  pugi::xml_node element = target.append_child("element");
  element.append_attribute("name") = entryName.c_str();
  element.append_attribute("displayName") = displayName.c_str();
  element.append_child("description").text() = ToUtf8(comment).c_str();
}

// Writes the catalogue and reads the file back as the library reads a catalogue; it must list the
// same templates and sections under the same names. Names the reader took but UTF-16 cannot carry
// (bytes that are no UTF-8) would otherwise be written as other names or into a catalogue no
// later read takes: a template reported saved that is never found, listings lost.
bool SaveCatalogue(const pugi::xml_document& document, const fs::path& file) {
  if (!document.save_file(file.c_str(), "\t", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf16_le))
    return false;
  pugi::xml_document written;
  return written.load_file(file.c_str()) && IsCatalogueOfOurs(written) &&
         MeaningOf(written) == MeaningOf(document);
}

void ShowTemplateTaken(const std::wstring& displayName) {
  LibMessage(LoadStr(kIdsTemplateExistsBegin) + displayName + LoadStr(kIdsTemplateExistsEnd), vtapi::vtMessageWarning,
             false);
}

}  // namespace

bool AddFragmentToLibrary(const std::wstring& libName, const std::wstring& libFolderAndFrwName,
                          const std::wstring& frwComm, const std::wstring& frwName) {
  if (frwName.empty()) return false;
  const size_t separator = GetIndexEndSlashOrBackSlash(libFolderAndFrwName);
  const bool hasFolder = separator != std::wstring::npos;
  const std::wstring displayName = hasFolder ? libFolderAndFrwName.substr(separator + 1) : libFolderAndFrwName;
  const std::vector<std::wstring> folderPath = SplitFolders(hasFolder ? libFolderAndFrwName.substr(0, separator) : L"");
  const std::wstring entryName = EntryNameOf(displayName);

  std::unique_ptr<IfArchiveEditor> archive = OpenArchive(libName);
  if (!archive) return false;
  pugi::xml_document sysInfo;
  pugi::xml_document fileInfo;
  // A catalogue that cannot be read is not rewritten: its listings would be lost.
  if (ReadCatalogue(*archive, kSysInfoEntry, sysInfo) == CatalogueState::Unreadable ||
      ReadCatalogue(*archive, kFileInfoEntry, fileInfo) == CatalogueState::Unreadable) {
    archive->Close(true);
    return false;
  }
  const std::string entry = ToUtf8(entryName);
  const std::string shownName = ToUtf8(displayName);
  if (IsTakenByAnotherTemplate(fileInfo, entry, shownName)) {
    archive->Close(true);
    ShowTemplateTaken(displayName);
    return false;
  }
  ListFile(sysInfo, entry);
  PlaceElement(fileInfo, folderPath, entry, shownName, frwComm);

  // The files to add are read when the archive is written: they stay until it is closed.
  QTemporaryDir folder;
  const fs::path temporary = fs::path(folder.path().toStdString());
  std::error_code error;
  const fs::path fragment = temporary / PathOf(entryName);
  const bool prepared = folder.isValid() && SaveCatalogue(sysInfo, temporary / ToUtf8(kSysInfoEntry)) &&
                        SaveCatalogue(fileInfo, temporary / ToUtf8(kFileInfoEntry)) &&
                        fs::copy_file(PathOf(frwName), fragment, fs::copy_options::overwrite_existing, error);
  const bool added = prepared && archive->AddFile(FromUtf8(fragment.string()), true) &&
                     archive->AddFile(FromUtf8((temporary / ToUtf8(kSysInfoEntry)).string()), true) &&
                     archive->AddFile(FromUtf8((temporary / ToUtf8(kFileInfoEntry)).string()), true);
  if (!added) {
    archive->Close(true);
    return false;
  }
  return archive->Close(false);
}

int ExistFragmetToLibrary(const std::wstring& libName, const std::wstring& frwName) {
  std::unique_ptr<IfArchiveEditor> archive = OpenArchive(libName);
  if (!archive) return 0;
  pugi::xml_document sysInfo;
  const CatalogueState state = ReadCatalogue(*archive, kSysInfoEntry, sysInfo);
  archive->Close(true);
  if (state == CatalogueState::Unreadable) return -1;
  const std::string entryName = ToUtf8(EntryNameOf(frwName));
  for (const pugi::xml_node& file : sysInfo.child("library").child("files").children("file")) {
    if (entryName == file.attribute("name").value()) return 1;
  }
  return 0;
}

bool LoadTreeRazdelLibrary(const std::wstring& libName, QTreeWidget* treeRazdel) {
  if (!treeRazdel) return false;
  std::unique_ptr<IfArchiveEditor> archive = OpenArchive(libName);
  if (!archive) return false;
  pugi::xml_document fileInfo;
  const CatalogueState state = ReadCatalogue(*archive, kFileInfoEntry, fileInfo);
  archive->Close(true);
  if (state == CatalogueState::Unreadable) return false;
  const pugi::xml_node library = fileInfo.child("library");
  auto* root = new QTreeWidgetItem(treeRazdel, QStringList(QString::fromUtf8(library.attribute("displayName").value())));
  traverse(library, root);
  return true;
}

void traverse(const pugi::xml_node& srcNode, QTreeWidgetItem* treeItem) {
  for (const pugi::xml_node& folder : srcNode.children("folder")) {
    auto* item = new QTreeWidgetItem(treeItem, QStringList(QString::fromUtf8(folder.attribute("displayName").value())));
    traverse(folder, item);
  }
}

bool RunEditLibrary(const wchar_t* pLibName) {
  vtapi::ISystemSettingsPtr settings = g_VeltraApp ? g_VeltraApp->GetSystemSettings() : nullptr;
  if (!settings) return true;
  std::wstring editor = settings->GetSystemPath(vtapi::vtLibraryEditor) + L"/VLibEditor/VLibEditor.exe";
  FixPathSeparatorSL(editor);
  std::error_code error;
  if (!fs::exists(PathOf(editor), error)) {
    LibMessage(kIdsEditorMissing, vtapi::vtMessageWarning, false);
    return false;
  }
  // Started directly with its argument list: the archive's path never passes through a shell.
  const QString argument = QStringLiteral("-f") + QString::fromStdWString(pLibName ? pLibName : L"");
  return QProcess::startDetached(QString::fromStdWString(editor), {argument});
}
