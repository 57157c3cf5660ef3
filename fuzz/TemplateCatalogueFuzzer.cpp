// The template library's catalogues ("SysInfo", "FileInfo.ru"): the bytes are both catalogues of a
// template library kept in a folder named in Cyrillic, also nested as folders far deeper than a
// library needs when they begin with "nest" (the next three bytes give the depth). The library's
// folder tree is shown in a tree widget, a template is looked up and one is saved into a folder
// of it. A save that is refused leaves the archive byte for byte; one that is made lists the
// template and grows the archive by little more than the template and its catalogue lines.
#include <QApplication>
#include <QTreeWidget>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ArchiveFunction.h"
#include "FuzzSetup.h"
#include "SLHelpers.h"
#include "zip/ZipArchiveEditor.h"

namespace {

namespace fs = std::filesystem;

struct FuzzFolder {
  FuzzFolder() {
    application = MakeOffscreenApplication<QApplication>();
    folder = MakeFuzzFolder("Библиотека шаблонов ");
    fs::create_directories(folder / "entries");
    fragment = folder / "Т1 катет 5.vfg";
    std::ofstream(fragment, std::ios::binary) << "fragment";
  }
  std::unique_ptr<QApplication> application;
  fs::path folder;
  fs::path fragment;
};

FuzzFolder& Fuzz() {
  static FuzzFolder fuzz;
  return fuzz;
}

std::string CatalogueText(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (input.rfind("nest", 0) != 0 || size < 7) return input;
  const size_t depth = (size_t{data[4]} << 16 | size_t{data[5]} << 8 | data[6]) % 100000;
  std::string text = "<library displayName=\"Шаблоны\">";
  for (size_t i = 0; i < depth; ++i) text += "<folder displayName=\"Раздел\">";
  text += input.substr(7);
  for (size_t i = 0; i < depth; ++i) text += "</folder>";
  return text + "</library>";
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool MakeArchive(const fs::path& archive, const std::string& catalogue) {
  const fs::path entries = Fuzz().folder / "entries";
  std::ofstream(entries / "SysInfo", std::ios::binary | std::ios::trunc) << catalogue;
  std::ofstream(entries / "FileInfo.ru", std::ios::binary | std::ios::trunc) << catalogue;
  std::error_code error;
  fs::remove(archive, error);
  ZipArchiveEditor editor;
  if (!editor.Open(FromUtf8(archive.string()), IfArchiveEditor::omCreateOnly)) return false;
  const bool added = editor.AddFile(FromUtf8((entries / "SysInfo").string()), true) &&
                     editor.AddFile(FromUtf8((entries / "FileInfo.ru").string()), true);
  return editor.Close(!added) && added;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzFolder& fuzz = Fuzz();
  const fs::path archive = fuzz.folder / "Шаблоны.vle";
  if (!MakeArchive(archive, CatalogueText(data, size))) return 0;
  const std::wstring library = FromUtf8(archive.string());
  {
    QTreeWidget tree;
    LoadTreeRazdelLibrary(library, &tree);
  }
  ExistFragmetToLibrary(library, L"Т1 катет 5");
  const std::string before = Bytes(archive);
  const bool saved = AddFragmentToLibrary(library, L"Раздел/Т1 катет 5", L"комментарий",
                                          FromUtf8(fuzz.fragment.string()));
  const std::string after = Bytes(archive);
  if (!saved && after != before) std::abort();  // a refused save loses nothing
  // Both catalogues are rewritten as UTF-16 with their new lines: a few times the input at most.
  if (saved && after.size() > 8 * before.size() + 65536) std::abort();
  if (saved && ExistFragmetToLibrary(library, L"Т1 катет 5") != 1) std::abort();
  return 0;
}
