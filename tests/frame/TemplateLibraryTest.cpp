// The designation template library on real zip archives: storing templates, their catalogues,
// the folder tree and the library editor.
#include <QTreeWidget>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <thread>
#include <utility>
#include <vector>

#include "ArchiveFunction.h"
#include "CoreFixture.h"
#include "ZipEntries.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The catalogue starts with one listing, old.vfg, so a test can tell a save that adds a record
// from one that rewrites the list from nothing.
const char* const kSysInfo = "<?xml version=\"1.0\"?><library><files><file name=\"old.vfg\" type=\"vfg\"/></files></library>";
// Two folders share the name Фермы, one inside Балки and one at the root, so a template can land
// in the wrong one and be noticed. The folder a'b carries an apostrophe, which would end a
// single-quoted XPath string if the name were pasted into a query.
const char* const kFolders =
    "<?xml version=\"1.0\"?><library displayName=\"Шаблоны\">"
    "<folder displayName=\"Балки\"><folder displayName=\"Фермы\"/><folder displayName=\"Рамы\"/></folder>"
    "<folder displayName=\"Фермы\"/><folder displayName=\"a'b\"/></library>";

// Builds the starting archive for a test. ZIP_TRUNCATE drops whatever the path held before, so a
// test can call this again to begin afresh with other catalogues. It returns void because the
// ASSERT_ macros leave the function without a value.
void MakeArchive(const fs::path& path, const Entries& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, data] : entries) {
    // The last argument 0 leaves the buffer with the caller: libzip reads it later, not here. The
    // strings in entries therefore have to stay alive and unchanged until zip_close.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  // libzip compresses and writes the entries at the close, so this result is what tells whether
  // the archive reached the disk.
  ASSERT_EQ(zip_close(archive), 0);
}

// The library functions take wide strings while the tests build paths as fs::path, so the path's
// bytes are decoded as UTF-8. The Cyrillic folder names depend on this.
std::wstring Wide(const fs::path& path) { return FromUtf8(path.string()); }

// Holds the fragment file and the library path that the tests share. SetUp leaves the archive
// itself absent, and a test that needs one makes it, copies it or puts a link in its place before
// calling Add.
class TemplateLibraryTest : public CoreTest {
 protected:
  // The base runs first because both paths are built under root_, which comes from it.
  void SetUp() override {
    CoreTest::SetUp();
    fragment_ = root_ / "шаблон.vfg";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // fragment is complete on disk before a test stores it.
    std::ofstream(fragment_, std::ios::binary) << "fragment text";
    library_ = root_ / "Мои шаблоны" / "TemplateSvHov.vle";
    // Only the folder is created. A file already at library_ would make the later copy_file and
    // create_symlink calls fail.
    fs::create_directories(library_.parent_path());
  }
  // Stores the same fragment under the given name. The name may carry a folder path in front, as
  // in Балки/Фермы/Шов1, and the comment ends up as the element's description.
  bool Add(const std::wstring& name, const std::wstring& comment = L"") {
    return AddFragmentToLibrary(Wide(library_), name, comment, Wide(fragment_));
  }
  // Parses one catalogue straight out of the archive. load_buffer detects the encoding, so a UTF-8
  // catalogue from MakeArchive and a UTF-16 one written by a save both come out as UTF-8 text. It
  // also copies the bytes, so the document outlives data. A missing or malformed entry fails the
  // test and yields an empty document, in which queries find nothing.
  pugi::xml_document Catalogue(const std::string& name) {
    pugi::xml_document document;
    const std::optional<std::string> data = ReadEntry(library_, name);
    EXPECT_TRUE(data && document.load_buffer(data->data(), data->size())) << name;
    return document;
  }
  // Reads the archive again at each call, so the count reflects what is stored now and not an
  // earlier parse.
  size_t Count(const std::string& catalogue, const char* query) {
    return Catalogue(catalogue).select_nodes(query).size();
  }

  fs::path fragment_;
  fs::path library_;
};

TEST_F(TemplateLibraryTest, StoresTheFragmentAndListsItInItsFolder) {
  MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", kFolders}});
  // The last part, Шов1, is the template's display name, and the parts before it select the
  // folder. The entry name is the display name in Latin letters, here SHov1.vfg.
  ASSERT_TRUE(Add(L"Балки/Фермы/Шов1", L"Тавровый"));

  // ReadEntry gives an optional, so a missing entry compares unequal and fails the check without
  // being dereferenced.
  EXPECT_EQ(ReadEntry(library_, "SHov1.vfg"), "fragment text");
  EXPECT_EQ(Count("SysInfo", "/library/files/file[@name='SHov1.vfg' and @type='vfg']"), 1u);
  EXPECT_EQ(Count("SysInfo", "/library/files/file[@name='old.vfg']"), 1u);  // the earlier listing is kept
  // The document is kept in a local because the nodes taken from it below are handles into it and
  // would dangle if it were a temporary.
  const pugi::xml_document folders = Catalogue("FileInfo.ru");
  // The query searches at every depth, so a size of one also shows that the root's own Фермы did
  // not receive a second record. The parent checks below then settle which of the two folders was
  // used.
  const pugi::xpath_node_set placed = folders.select_nodes("//element[@name='SHov1.vfg']");
  ASSERT_EQ(placed.size(), 1u);
  const pugi::xml_node element = placed.first().node();
  EXPECT_STREQ(element.attribute("displayName").value(), "Шов1");
  EXPECT_STREQ(element.child("description").text().get(), "Тавровый");
  EXPECT_STREQ(element.parent().attribute("displayName").value(), "Фермы");
  EXPECT_STREQ(element.parent().parent().attribute("displayName").value(), "Балки");

  // Catalogues are written as UTF-16 little-endian with a byte-order mark.
  const std::string written = ReadEntry(library_, "FileInfo.ru").value_or("");
  ASSERT_GE(written.size(), 2u);
  EXPECT_EQ(written.substr(0, 2), "\xFF\xFE");

  // The answer has three values: 1 for a listed template, 0 for an unlisted one, and -1, checked
  // further down, for a catalogue that cannot be read.
  EXPECT_EQ(ExistFragmetToLibrary(Wide(library_), L"Шов1"), 1);
  EXPECT_EQ(ExistFragmetToLibrary(Wide(library_), L"shov1"), 0);  // names compare case-sensitively
  EXPECT_TRUE(host().Messages().empty());
}

// A template library kept behind a symbolic link (a library shared by a workshop): the save writes
// the archive the link points to and the link stays, so the template is found where it is kept.
TEST_F(TemplateLibraryTest, ALibraryBehindALinkIsWrittenWhereTheLinkPoints) {
  const fs::path shared = root_ / "Общие шаблоны" / "TemplateSvHov.vle";
  fs::create_directories(shared.parent_path());
  MakeArchive(shared, {{"SysInfo", kSysInfo}, {"FileInfo.ru", kFolders}});
  // A relative link is resolved from the folder that holds the link, not from the working
  // directory. That is why the target is computed against library_.parent_path(), which gives
  // ../Общие шаблоны/TemplateSvHov.vle.
  fs::create_symlink(fs::relative(shared, library_.parent_path()), library_);
  ASSERT_TRUE(Add(L"Балки/Шов1"));
  // Renaming a finished file over library_ would replace the link with a plain file, and the
  // shared archive would never see the template.
  EXPECT_TRUE(fs::is_symlink(library_));
  EXPECT_EQ(ReadEntry(shared, "SHov1.vfg"), "fragment text");
  EXPECT_EQ(ExistFragmetToLibrary(Wide(library_), L"Шов1"), 1);
  // The folder was created for this archive alone, so a count of one means that the save left
  // nothing else next to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(shared.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file is left beside it";
}

TEST_F(TemplateLibraryTest, NamesWithoutFolderOrWithQuotesAndAgainReplaceTheirRecords) {
  MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", kFolders}});
  // With no folder part the template goes to the root. The next call uses the same display name
  // under a'b, this time with a backslash as separator, so its record has to move there and not be
  // doubled.
  ASSERT_TRUE(Add(L"Стык"));
  ASSERT_TRUE(Add(L"a'b\\Стык", L"второй"));  // a quote in a folder name is only a name
  ASSERT_TRUE(Add(L"Нет такой/Шов"));         // stored and listed, shown in no folder

  EXPECT_EQ(Count("SysInfo", "//file[@name='Styik.vfg']"), 1u);
  EXPECT_EQ(Count("FileInfo.ru", "//element[@name='Styik.vfg']"), 1u);
  // The XPath string is in double quotes because the folder name contains an apostrophe. Matching
  // the new description as well shows that the second save's record is the one that remained.
  EXPECT_EQ(Count("FileInfo.ru", "/library/folder[@displayName=\"a'b\"]/element[description='второй']"), 1u);
  EXPECT_EQ(Count("SysInfo", "//file[@name='SHov.vfg']"), 1u);
  EXPECT_EQ(Count("FileInfo.ru", "//element[@name='SHov.vfg']"), 0u);
  const std::vector<std::string> names = EntryNames(library_);
  // A zip archive can hold several entries with one name, so the entry itself is counted in
  // addition to the catalogue records.
  EXPECT_EQ(std::count(names.begin(), names.end(), "Styik.vfg"), 1);
  // The catalogue's entry has no extension, and a save must not add a second one under an .xml
  // name.
  EXPECT_EQ(std::count(names.begin(), names.end(), "SysInfo.xml"), 0);
}

TEST_F(TemplateLibraryTest, RefusesANameWhoseEntryAnotherTemplateHolds) {
  MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", kFolders}});
  ASSERT_TRUE(Add(L"Эскиз"));
  // Э and Е both become E, so the two display names differ while their entry names do not.
  // Accepting the second would overwrite the first template's fragment, so it is refused with a
  // message that names it.
  EXPECT_FALSE(Add(L"Ескиз"));  // both give Eskiz.vfg
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_NE(host().Messages()[0].text.find(L"Ескиз"), std::wstring::npos);
  EXPECT_EQ(Count("FileInfo.ru", "//element[@displayName='Эскиз']"), 1u);
  EXPECT_EQ(Count("FileInfo.ru", "//element[@displayName='Ескиз']"), 0u);
}

TEST_F(TemplateLibraryTest, ShippedLibraryTakesTemplatesAtItsRoot) {
  // Works on a copy, so the staged library stays unchanged for other tests.
  fs::copy_file(BuildStage() / "Libs" / "Seamline" / "DataWeld" / "TemplateSvHov.vle", library_);
  ASSERT_TRUE(Add(L"Шов №3", L"с подкладкой"));
  // The sign № becomes N and the space is kept, so Шов №3 is stored as SHov N3.vfg.
  EXPECT_EQ(ReadEntry(library_, "SHov N3.vfg"), "fragment text");
  EXPECT_EQ(Count("FileInfo.ru", "/library/element[@name='SHov N3.vfg' and @displayName='Шов №3']"), 1u);
  EXPECT_EQ(ExistFragmetToLibrary(Wide(library_), L"Шов №3"), 1);
  // A save rewrites the archive, and the result must not be writable by every user of the machine.
  EXPECT_EQ(fs::status(library_).permissions() & fs::perms::others_write, fs::perms::none);

  QTreeWidget tree;
  ASSERT_TRUE(LoadTreeRazdelLibrary(Wide(library_), &tree));
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_EQ(tree.topLevelItem(0)->text(0), QString::fromUtf8("Шаблоны обозначений швов"));
  // The template just stored sits directly under the root, yet the root has no children: the tree
  // shows folders, not templates.
  EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
}

TEST_F(TemplateLibraryTest, MissingCataloguesAreMadeWithTheirRoots) {
  // The archive is valid but has neither SysInfo nor FileInfo.ru. A missing catalogue is created
  // with its root element, unlike a malformed one, which makes the save fail.
  MakeArchive(library_, {{"other.vfg", "x"}});
  ASSERT_TRUE(Add(L"Шов"));
  EXPECT_EQ(Count("SysInfo", "/library/files/file[@name='SHov.vfg']"), 1u);
  EXPECT_EQ(Count("FileInfo.ru", "/library/element[@name='SHov.vfg']"), 1u);
  EXPECT_EQ(ReadEntry(library_, "other.vfg"), "x");
}

TEST_F(TemplateLibraryTest, TreeShowsTheFoldersDepthFirst) {
  MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", kFolders}});
  QTreeWidget tree;
  ASSERT_TRUE(LoadTreeRazdelLibrary(Wide(library_), &tree));
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  const QTreeWidgetItem* root = tree.topLevelItem(0);
  EXPECT_EQ(root->text(0), QString::fromUtf8("Шаблоны"));
  // Three children, not five: the nested Фермы and Рамы belong under Балки and must not be lifted
  // to the root's level.
  ASSERT_EQ(root->childCount(), 3);
  EXPECT_EQ(root->child(0)->text(0), QString::fromUtf8("Балки"));
  ASSERT_EQ(root->child(0)->childCount(), 2);
  EXPECT_EQ(root->child(0)->child(1)->text(0), QString::fromUtf8("Рамы"));
  EXPECT_EQ(root->child(2)->text(0), QString::fromUtf8("a'b"));
}

TEST_F(TemplateLibraryTest, UnreadableCataloguesAndArchivesChangeNothing) {
  // SysInfo is cut off before its closing tags while the folder catalogue is good. The second
  // archive below turns this round, so either broken catalogue on its own has to stop a save.
  MakeArchive(library_, {{"SysInfo", "<library><files>"}, {"FileInfo.ru", kFolders}});
  EXPECT_EQ(ExistFragmetToLibrary(Wide(library_), L"Шов1"), -1);
  EXPECT_FALSE(Add(L"Шов1"));
  EXPECT_FALSE(ReadEntry(library_, "SHov1.vfg"));

  MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", "<library><folder"}});
  QTreeWidget tree;
  EXPECT_FALSE(LoadTreeRazdelLibrary(Wide(library_), &tree));
  // A refused load must not leave a root item without its folders in the widget.
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  EXPECT_FALSE(Add(L"Шов1"));
  // The broken text is compared byte for byte, since a save that repaired or replaced it would
  // lose what the user could still recover.
  EXPECT_EQ(ReadEntry(library_, "FileInfo.ru"), "<library><folder");

  // A catalogue declaring more than a catalogue can hold is not read at all.
  std::string oversized(17u << 20, ' ');
  oversized.append(kSysInfo);
  MakeArchive(library_, {{"SysInfo", oversized}, {"FileInfo.ru", kFolders}});
  EXPECT_EQ(ExistFragmetToLibrary(Wide(library_), L"old"), -1);

  const std::wstring missing = Wide(root_ / "нет.vle");
  EXPECT_FALSE(AddFragmentToLibrary(missing, L"Шов1", L"", Wide(fragment_)));
  // A library that does not exist answers 0, as for a template that is not listed; -1 is kept for
  // one that is there but unreadable.
  EXPECT_EQ(ExistFragmetToLibrary(missing, L"Шов1"), 0);
  EXPECT_FALSE(LoadTreeRazdelLibrary(missing, &tree));
  EXPECT_FALSE(fs::exists(root_ / "нет.vle"));
  // These refusals are silent for the host. The clash of entry names, in contrast, puts up a
  // message.
  EXPECT_TRUE(host().Messages().empty());
}

// A catalogue of sections nested far deeper than any library's (9 KB of folders, and 700 KB) is
// refused as unreadable: the tree is not walked into it, and a save neither rewrites it (its
// indented rewrite grew with the square of the depth) nor stores the fragment.
TEST_F(TemplateLibraryTest, ADeeplyNestedCatalogueIsRefusedAndLeftAsItWas) {
  // Two depths, so that the refusal is checked both for a modest catalogue and for one where a
  // recursive walk would need a very deep stack.
  for (const size_t depth : {600u, 50'000u}) {
    SCOPED_TRACE(depth);
    std::string nested = "<library displayName=\"Библиотека\">";
    for (size_t i = 0; i < depth; ++i) nested += "<folder>";
    for (size_t i = 0; i < depth; ++i) nested += "</folder>";
    nested += "</library>";
    MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", nested}});
    QTreeWidget tree;
    EXPECT_FALSE(LoadTreeRazdelLibrary(Wide(library_), &tree));
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_FALSE(Add(L"Шов1"));
    // Comparing the whole text shows that the failed save did not even reformat the catalogue.
    EXPECT_EQ(ReadEntry(library_, "FileInfo.ru"), nested);
    EXPECT_FALSE(ReadEntry(library_, "SHov1.vfg"));
  }
  // The counterpart: ten nested folders are an ordinary library, so the depth limit must let them
  // load and be saved.
  std::string shallow = "<library displayName=\"Библиотека\">";
  for (int i = 0; i < 10; ++i) shallow += "<folder displayName=\"Раздел\">";
  for (int i = 0; i < 10; ++i) shallow += "</folder>";
  MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", shallow + "</library>"}});
  QTreeWidget tree;
  EXPECT_TRUE(LoadTreeRazdelLibrary(Wide(library_), &tree));
  EXPECT_TRUE(Add(L"Шов1"));
}

// A catalogue whose names hold bytes that are no UTF-8 reads, but its rewrite in UTF-16 would
// make other names of them that no read takes: the save is refused and the library stays whole.
TEST_F(TemplateLibraryTest, ASaveThatWouldWriteAnUnreadableCatalogueIsRefusedAndTheLibraryStays) {
  // The literal is split after \xba and \xff because a hex escape takes in every hex digit that
  // follows: without the breaks, the e of "er" and the 1d of "1displayName" would become part of
  // the escapes.
  const std::string foreign = "<library displayName=\"Библиотека\"><folder displayName=\"Раздел\">"
                              "<fold\xba" "er \xff" "1displayName=\"j\"/></folder></library>";
  MakeArchive(library_, {{"SysInfo", kSysInfo}, {"FileInfo.ru", foreign}});
  QTreeWidget tree;
  // Loading succeeds, so the refusal below comes from the save's rewrite and not from reading the
  // catalogue.
  EXPECT_TRUE(LoadTreeRazdelLibrary(Wide(library_), &tree));
  EXPECT_FALSE(Add(L"Шов1"));
  EXPECT_EQ(ReadEntry(library_, "FileInfo.ru"), foreign);
  // SysInfo could have been rewritten without trouble. It must still be unchanged, or it would
  // list a template whose fragment was never stored.
  EXPECT_EQ(ReadEntry(library_, "SysInfo"), kSysInfo);
  EXPECT_FALSE(ReadEntry(library_, "SHov1.vfg"));
}

TEST_F(TemplateLibraryTest, RunsTheLibraryEditorWithTheArchiveAsItsOneArgument) {
  // The editor is not in place yet, so the call fails with one warning. The success case follows
  // after the link is made.
  EXPECT_FALSE(RunEditLibrary(Wide(library_).c_str()));
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].text, Text(30682));
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);

  const fs::path editor = host().Paths().libraryEditor / "VLibEditor" / "VLibEditor.exe";
  fs::create_directories(editor.parent_path());
  fs::create_symlink(SEAMLINE_TEST_LIBRARY_EDITOR, editor);
  // Spaces, quotes and $( ) would be split or expanded by a shell. They must reach the editor
  // unchanged, inside one argument.
  const std::wstring archive = Wide(library_) + L" $(touch x); 'quoted'";
  ASSERT_TRUE(RunEditLibrary(archive.c_str()));
  const fs::path record = editor.parent_path() / "VLibEditor.args";
  // The call returns without waiting for the editor to finish, so the record is polled for at most
  // 500 × 10 ms, about five seconds.
  for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as the declaration
  // of a function.
  const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // One line in the record means one argument, with -f joined directly to the path.
  EXPECT_EQ(recorded, "-f" + ToUtf8(archive) + "\n");
}

}  // namespace
}  // namespace seamline::test
