// The zip archive editor on real archives made in the test with libzip.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "BondaraFixture.h"
#include "FileModes.h"
#include "veltra/SharedLibrary.h"
#include "vtapi/VtText.h"
#include "zip/ZipArchiveEditor.h"

namespace bondara::test {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;  // name -> content

// Each test works in a temporary folder of its own, with files and archives made by the helpers.
// The archives are written and read back with libzip directly, so the editor's output is judged by
// a second reader and not by the editor itself.
class ZipArchiveEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random numbers in the name keep test processes that run at the same time out of each
    // other's folders.
    folder_ = fs::temp_directory_path() / ("bondara-zip-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code error;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(folder_, error);
  }

  // The name is taken as UTF-8, which the tests with Cyrillic file names need.
  fs::path Path(const std::string& name) const { return folder_ / fs::u8path(name); }
  static std::wstring Wide(const fs::path& path) { return vtapi::Utf8ToWide(path.string()); }

  // Creates the folders in the name as well, so that one/b.txt works at once, and replaces an
  // existing file's content.
  fs::path WriteFile(const std::string& name, const std::string& content) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the content is on disk
    // before the path is handed to the editor.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // An archive written by libzip itself, entries compressed.
  fs::path MakeArchive(const std::string& name, const Entries& entries) const {
    const fs::path path = Path(name);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [entry, content] : entries) {
      // The final 0 leaves the memory with the caller, and libzip reads it as late as zip_close.
      // The strings in entries outlive that call; a local copy made inside the loop would not.
      zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
      zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // libzip does the actual writing in zip_close, so this is where a failed archive shows.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
  }

  // An archive of one entry stored without compression, as the editor writes its entries.
  fs::path MakeStoredArchive(const std::string& name, const std::string& entry, const std::string& content) const {
    const fs::path path = Path(name);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Compression is set per entry by the index that zip_file_add returned. Stored content stands
    // in the archive byte for byte, which lets a test find and change it there.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    EXPECT_EQ(zip_close(archive), 0);
    return path;
  }

  // The entries of an archive on disk with their contents and compression methods.
  static Entries ReadArchive(const fs::path& path, std::map<std::string, int>* methods = nullptr) {
    Entries entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty map, so a comparison with expected entries
    // fails without a crash.
    if (!archive) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
      zip_stat_t status;
      zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &status);
      std::string content(status.size, '\0');
      zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
      zip_fread(file, content.data(), content.size());
      zip_fclose(file);
      entries[status.name] = content;
      if (methods) (*methods)[status.name] = status.comp_method;
    }
    // Discarding closes the archive without writing to it, which suits a helper that merely reads.
    zip_discard(archive);
    return entries;
  }

  // Makes the archive's only entry declare another uncompressed size, in its local header
  // and in the central directory alike (the archive stays consistent).
  static void DeclareSize(const fs::path& archive, uint32_t size) {
    std::string bytes = ReadFile(archive);
    // In the zip format the uncompressed size stands 22 bytes after the start of a local header
    // and 24 bytes after the start of a central directory record. The search takes the first match
    // of each signature, which is enough for one entry.
    for (const auto& [signature, offset] : {std::pair<std::string, size_t>{"PK\x03\x04", 22}, {"PK\x01\x02", 24}}) {
      const size_t header = bytes.find(signature);
      ASSERT_NE(header, std::string::npos);
      std::memcpy(bytes.data() + header + offset, &size, sizeof size);
    }
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Linux reports the peak resident size in KiB. The peak does not fall again, so the difference
  // between two readings shows growth even if the memory was already released.
  static long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  }
  // Counts the direct entries of the folder, whatever their type, so a temporary file left beside
  // a target is counted too.
  size_t FilesIn(const fs::path& folder) const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  fs::path folder_;
  // Destroyed after TearDown has removed the folder. Since the editor writes its changes when it
  // ends, a test that wants to see the archive has to close the editor itself.
  ZipArchiveEditor editor_;
};

TEST_F(ZipArchiveEditorTest, OpenOnlyAndReadOnlyNeedAnExistingArchive) {
  EXPECT_FALSE(editor_.Open(Wide(Path("missing.vle")), IfArchiveEditor::omOpenOnly));
  EXPECT_FALSE(editor_.Open(Wide(Path("missing.vle")), IfArchiveEditor::omOpenAsReadOnly));
  EXPECT_FALSE(editor_.IsOpen());
  const fs::path archive = MakeArchive("a.vle", {{"a.txt", "A"}});
  EXPECT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenOnly));
  EXPECT_EQ(editor_.GetEntryNames().size(), 1u);
  EXPECT_TRUE(editor_.Close(false));
  EXPECT_FALSE(editor_.IsOpen());
}

TEST_F(ZipArchiveEditorTest, AReadOnlyArchiveRefusesAdditions) {
  const fs::path archive = MakeArchive("a.vle", {{"a.txt", "A"}});
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
  // The refusal comes at the addition and not at the close, which then succeeds and leaves the one
  // entry as it was.
  EXPECT_FALSE(editor_.AddFile(Wide(WriteFile("b.txt", "B")), false));
  EXPECT_TRUE(editor_.Close(false));
  EXPECT_EQ(ReadArchive(archive), (Entries{{"a.txt", "A"}}));
}

// The existing file is not even an archive; its presence alone is enough for the refusal.
TEST_F(ZipArchiveEditorTest, CreateOnlyFailsOnAnExistingFileAndCreatesANewArchive) {
  const fs::path existing = WriteFile("exists.vle", "x");
  EXPECT_FALSE(editor_.Open(Wide(existing), IfArchiveEditor::omCreateOnly));
  EXPECT_FALSE(editor_.IsOpen());
  ASSERT_TRUE(editor_.Open(Wide(Path("new.vle")), IfArchiveEditor::omCreateOnly));
  // The file lies two folders deep, yet its entry is called a.vfg: the folders of the source path
  // are dropped.
  ASSERT_TRUE(editor_.AddFile(Wide(WriteFile("data/sections/a.vfg", "section")), false));
  ASSERT_TRUE(editor_.Close(false));
  EXPECT_EQ(ReadArchive(Path("new.vle")), (Entries{{"a.vfg", "section"}}));
  struct stat status {};
  ASSERT_EQ(stat(Path("new.vle").c_str(), &status), 0);
  // Other users must not get write permission on a newly created archive.
  EXPECT_EQ(status.st_mode & S_IWOTH, 0u);
}

// The old entries are gone from the list as soon as the archive is opened, before anything is
// written.
TEST_F(ZipArchiveEditorTest, OpenOrCreateEmptiesAnExistingArchive) {
  const fs::path archive = MakeArchive("a.vle", {{"a.txt", "A"}, {"b.txt", "B"}});
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenOrCreate));
  EXPECT_TRUE(editor_.GetEntryNames().empty());
  ASSERT_TRUE(editor_.Close(false));
  EXPECT_FALSE(fs::exists(archive));  // an archive without entries is not written
}

TEST_F(ZipArchiveEditorTest, AnUnknownModeChangesNothing) {
  const auto unknown = static_cast<IfArchiveEditor::OpenMode>(7);
  EXPECT_FALSE(editor_.Open(Wide(MakeArchive("a.vle", {{"a", "1"}})), unknown));
  ASSERT_TRUE(editor_.Open(Wide(Path("a.vle")), IfArchiveEditor::omOpenOnly));
  // With an archive open the unknown mode answers true, yet other.vle is not opened: the single
  // entry of a.vle is still listed. The closed editor above answered false to the same mode.
  EXPECT_TRUE(editor_.Open(Wide(Path("other.vle")), unknown));
  EXPECT_EQ(editor_.GetEntryNames().size(), 1u);
}

TEST_F(ZipArchiveEditorTest, AddedFilesAreStoredUnderTheirFileNameWithoutCompression) {
  ASSERT_TRUE(editor_.Open(Wide(Path("a.vle")), IfArchiveEditor::omOpenOrCreate));
  // A run of 4096 equal characters would shrink greatly, so finding it stored shows that the
  // editor chose no compression on purpose.
  const std::string content(4096, 'w');
  ASSERT_TRUE(editor_.AddFiles({Wide(WriteFile("one/Шов 1.vfg", content)), Wide(WriteFile("two/b.txt", "B"))}, false));
  // An empty list counts as success and adds nothing.
  EXPECT_TRUE(editor_.AddFiles({}, false));
  ASSERT_TRUE(editor_.Close(false));
  std::map<std::string, int> methods;
  EXPECT_EQ(ReadArchive(Path("a.vle"), &methods), (Entries{{"Шов 1.vfg", content}, {"b.txt", "B"}}));
  EXPECT_EQ(methods["Шов 1.vfg"], ZIP_CM_STORE);
  EXPECT_EQ(methods["b.txt"], ZIP_CM_STORE);
}

TEST_F(ZipArchiveEditorTest, AddingAnExistingNameFailsUnlessOverwriteIsAllowed) {
  const fs::path archive = MakeArchive("a.vle", {{"a.txt", "old"}});
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenOnly));
  const fs::path replacement = WriteFile("new/a.txt", "new");
  EXPECT_FALSE(editor_.AddFile(Wide(replacement), false));
  // The files before the failure stay added: b.txt is in the final archive, a.txt is refused
  // because it exists, and c.txt is not reached. The list is not undone as a whole.
  EXPECT_FALSE(editor_.AddFiles({Wide(WriteFile("b.txt", "B")), Wide(replacement), Wide(WriteFile("c.txt", "C"))},
                                false));  // stops at the first failure
  EXPECT_TRUE(editor_.AddFile(Wide(replacement), true));
  ASSERT_TRUE(editor_.Close(false));
  EXPECT_EQ(ReadArchive(archive), (Entries{{"a.txt", "new"}, {"b.txt", "B"}}));
}

TEST_F(ZipArchiveEditorTest, AMissingSourceFileIsNotAdded) {
  ASSERT_TRUE(editor_.Open(Wide(Path("a.vle")), IfArchiveEditor::omCreateOnly));
  EXPECT_FALSE(editor_.AddFile(Wide(Path("nothing.txt")), false));
  // With the slash at the end, the path has no file name left to become an entry name.
  EXPECT_FALSE(editor_.AddFile(Wide(folder_) + L"/", false));
  EXPECT_FALSE(editor_.AddFile(Wide(folder_), false));  // a folder is no file
  EXPECT_TRUE(editor_.Close(false));  // the refused additions leave nothing that could fail the write
}

// The folder is cut from the stored entry names but not from the name asked for. So a.txt finds
// dir/a.txt, while dir/a.txt itself finds nothing, and A.txt fails because case counts.
TEST_F(ZipArchiveEditorTest, LookupComparesFileNamesWithoutFolders) {
  const fs::path archive = MakeArchive("a.vle", {{"dir/a.txt", "A"}, {"b.txt", "B"}});
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
  const auto names = editor_.GetEntryNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(editor_.GetEntryIndex(L"a.txt"), names.at(L"dir/a.txt"));
  EXPECT_EQ(editor_.GetEntryIndex(L"b.txt"), names.at(L"b.txt"));
  EXPECT_EQ(editor_.GetEntryIndex(L"dir/a.txt"), -1);
  EXPECT_EQ(editor_.GetEntryIndex(L"A.txt"), -1);
  EXPECT_EQ(editor_.GetEntryIndex(L"c.txt"), -1);
}

TEST_F(ZipArchiveEditorTest, AFolderGivesItsOwnRegularFilesAndNoLinkOutOfIt) {
  WriteFile("in/a.txt", "A");
  WriteFile("in/b.txt", "B");
  WriteFile("in/sub/c.txt", "C");
  // Three links are tried: one leading out of the folder, one to a file inside it and one to
  // nothing. Only the inner one is added, under the link's own name and with the content of its
  // target. The file in the subfolder is left out as well, because the folder is not searched in
  // depth.
  fs::create_symlink(WriteFile("outside.txt", "secret"), Path("in/out-link.txt"));
  fs::create_symlink(Path("in/a.txt"), Path("in/in-link.txt"));
  fs::create_symlink(Path("nowhere.txt"), Path("in/dangling.txt"));
  ASSERT_TRUE(editor_.Open(Wide(Path("a.vle")), IfArchiveEditor::omCreateOnly));
  ASSERT_TRUE(editor_.AddAllFilesFromFolder(Wide(Path("in")), false));
  ASSERT_TRUE(editor_.Close(false));
  EXPECT_EQ(ReadArchive(Path("a.vle")), (Entries{{"a.txt", "A"}, {"b.txt", "B"}, {"in-link.txt", "A"}}));
}

TEST_F(ZipArchiveEditorTest, AFolderThatCannotBeReadFails) {
  ASSERT_TRUE(editor_.Open(Wide(Path("a.vle")), IfArchiveEditor::omCreateOnly));
  EXPECT_FALSE(editor_.AddAllFilesFromFolder(Wide(Path("missing")), false));
}

TEST_F(ZipArchiveEditorTest, EntriesAreExtractedIntoMemory) {
  const fs::path archive = MakeArchive("a.vle", {{"a.txt", "abcdef"}});
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
  const auto index = editor_.GetEntryIndex(L"a.txt");
  EXPECT_EQ(editor_.GetFileSize(index), 6u);
  char buffer[16] = {};
  EXPECT_EQ(editor_.ExtractFileInMemory(index, buffer, sizeof buffer), 6);
  EXPECT_EQ(std::string(buffer, 6), "abcdef");
  // A buffer shorter than the entry is filled as far as it goes: of the 6 bytes, 3 are copied and
  // 3 is returned. This is no error, so a caller who needs the whole entry asks for GetFileSize
  // first.
  char small[3] = {};
  EXPECT_EQ(editor_.ExtractFileInMemory(index, small, sizeof small), 3);
  EXPECT_EQ(std::string(small, 3), "abc");
  // The archive has one entry, so index 1 is already out of range. Extraction reports this with
  // -1, while GetFileSize can only say 0, the same as for an empty entry.
  EXPECT_EQ(editor_.ExtractFileInMemory(1, buffer, sizeof buffer), -1);  // past the last entry
  EXPECT_EQ(editor_.ExtractFileInMemory(-1, buffer, sizeof buffer), -1);
  EXPECT_EQ(editor_.GetFileSize(1), 0u);
}

TEST_F(ZipArchiveEditorTest, AnEntryIsExtractedIntoAFileByItsUtf8Path) {
  const std::string content = "сечение\n" + std::string(10000, 'x');
  const fs::path archive = MakeArchive("a.vle", {{"a.vfg", content}});
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
  // The target already exists with other content, and the extraction has to replace it completely.
  const fs::path target = WriteFile("Фрагменты/сечение.vfg", "older and longer content than nothing");
  ASSERT_TRUE(editor_.ExtractFile(Wide(target), editor_.GetEntryIndex(L"a.vfg")));
  EXPECT_EQ(ReadFile(target), content);
  struct stat status {};
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & S_IWOTH, 0u);
  // The target's folder is not created by the extraction, so a missing one makes it fail.
  EXPECT_FALSE(editor_.ExtractFile(Wide(Path("no folder/x.vfg")), 0));
  EXPECT_FALSE(editor_.ExtractFile(Wide(Path("x.vfg")), 5));
  // The index 5 does not exist, and the failure must not leave an empty target behind.
  EXPECT_FALSE(fs::exists(Path("x.vfg")));
}

// A small archive whose entry declares 4 GiB: nothing is allocated from that size, the
// memory extraction refuses it and the file extraction writes nothing.
TEST_F(ZipArchiveEditorTest, AnEntryDeclaringFourGiBIsRefusedWithoutALargeAllocation) {
  const fs::path archive = MakeArchive("bomb.vle", {{"a.txt", "hello"}});
  // This is 4 GiB less 2 bytes. The highest value, 0xFFFFFFFF, would mean in the zip format that
  // the real size stands in a ZIP64 field.
  DeclareSize(archive, 0xFFFFFFFEu);
  ASSERT_LT(fs::file_size(archive), 200u);
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
  // The editor passes the declared size on as it stands, so a caller sees nearly 4 GiB for an
  // archive of less than 200 bytes.
  ASSERT_EQ(editor_.GetFileSize(0), 0xFFFFFFFEu);
  // Taken after the archive was built and opened, so that only the two extractions count towards
  // the growth.
  const long peakBefore = PeakMemoryKiB();
  char buffer[64] = {};
  EXPECT_EQ(editor_.ExtractFileInMemory(0, buffer, sizeof buffer), -1);
  const fs::path target = WriteFile("out/a.txt", "kept");
  EXPECT_FALSE(editor_.ExtractFile(Wide(target), 0));
  // 64 * 1024 KiB are 64 MiB, far above what ordinary work on five bytes needs and far below the
  // declared size.
  EXPECT_LT(PeakMemoryKiB() - peakBefore, 64 * 1024) << "KiB of peak memory grew";
  // The old content has to survive a failed extraction, so the target may not be emptied before
  // the entry has been read in full.
  EXPECT_EQ(ReadFile(target), "kept");
  EXPECT_EQ(FilesIn(target.parent_path()), 1u) << "no temporary file is left behind";
}

TEST_F(ZipArchiveEditorTest, DataPastTheDeclaredSizeIsRefused) {
  const fs::path archive = MakeArchive("long.vle", {{"a.txt", std::string(100, 'z')}});
  DeclareSize(archive, 5);
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
  char buffer[200] = {};
  EXPECT_EQ(editor_.ExtractFileInMemory(0, buffer, sizeof buffer), -1);
  // The buffer is full after 5 of the 100 bytes. A reader that stopped there would return 5 as if
  // the entry were whole; the excess shows only if it looks for data beyond the declared end.
  char declared[5] = {};
  EXPECT_EQ(editor_.ExtractFileInMemory(0, declared, sizeof declared), -1) << "a buffer of the declared size";
  EXPECT_FALSE(editor_.ExtractFile(Wide(Path("a.txt")), 0));
  EXPECT_FALSE(fs::exists(Path("a.txt")));
}

// Entries the template catalogue reads into a buffer of exactly the declared size.
TEST_F(ZipArchiveEditorTest, ADamagedEntryReadIntoABufferOfItsDeclaredSizeIsRefused) {
  const std::string content(1000, 'c');
  struct Case {
    const char* what;
    size_t stored;
    bool changeAByte;
  };
  for (const Case& damaged : {Case{"stored data that no longer matches its CRC", content.size(), true},
                              Case{"1 MiB of data declaring 1,000 bytes", size_t{1} << 20, false}}) {
    SCOPED_TRACE(damaged.what);
    // Stored without compression, so that the run of c characters can be found in the file's bytes
    // below.
    const fs::path archive = MakeStoredArchive("damaged.vle", "a.xml", std::string(damaged.stored, 'c'));
    DeclareSize(archive, 1000);
    if (damaged.changeAByte) {
      std::string bytes = ReadFile(archive);
      // One byte in the middle of the content changes while the size stays 1000. The checksum
      // recorded in the archive is then the only thing that gives the damage away.
      bytes[bytes.find(content) + 500] = 'X';
      std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
    }
    ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
    ASSERT_EQ(editor_.GetFileSize(0), 1000u);
    std::vector<char> buffer(1000);
    EXPECT_EQ(editor_.ExtractFileInMemory(0, buffer.data(), buffer.size()), -1);
    EXPECT_FALSE(editor_.ExtractFile(Wide(Path("a.xml")), 0));
    // The next round writes an archive of the same name, so the editor has to let go of this one
    // first.
    EXPECT_TRUE(editor_.Close(false));
  }
  // The sound entry reads whole into the same buffer.
  const fs::path sound = MakeStoredArchive("sound.vle", "a.xml", content);
  ASSERT_TRUE(editor_.Open(Wide(sound), IfArchiveEditor::omOpenAsReadOnly));
  // This rules out that the refusals above come from the buffer having exactly the entry's size.
  std::vector<char> buffer(1000);
  EXPECT_EQ(editor_.ExtractFileInMemory(0, buffer.data(), buffer.size()), 1000);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), content);
}

TEST_F(ZipArchiveEditorTest, AnExtractedFileReplacesALinkWithoutFollowingIt) {
  const fs::path archive = MakeArchive("a.vle", {{"a.txt", "entry"}});
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenAsReadOnly));
  const fs::path victim = WriteFile("victim.txt", "victim");
  fs::create_directories(Path("out"));
  fs::create_symlink(victim, Path("out/a.txt"));
  // Both the target name and the same name with .tmp lead to the victim. Writing through either
  // link would change its content, so the check of victim.txt covers the two.
  fs::create_symlink(victim, Path("out/a.txt.tmp"));
  ASSERT_TRUE(editor_.ExtractFile(Wide(Path("out/a.txt")), 0));
  EXPECT_EQ(ReadFile(victim), "victim");
  // symlink_status looks at the link itself. A plain status would follow it and also call a
  // surviving link a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path("out/a.txt"))));
  EXPECT_EQ(ReadFile(Path("out/a.txt")), "entry");
}

TEST_F(ZipArchiveEditorTest, WrittenArchivesAndExtractedFilesAreNeverWorldWritable) {
  const fs::path source = MakeArchive("source.vle", {{"a.txt", "A"}});
  // The mode is 0644 less the bits of the umask: 0000 and 0022 take nothing from it, and 0077
  // leaves 0600. The first case matters most, because there the umask gives no protection and the
  // editor has to limit the mode itself.
  for (const auto& [mask, mode] : {std::pair<mode_t, mode_t>{0000, 0644}, {0022, 0644}, {0077, 0600}}) {
    const seamline::test::ScopedUmask scoped(mask);
    // The mask enters the name as a decimal number, 0, 18 or 63, so each round writes new files
    // and omCreateOnly does not meet an old one.
    const fs::path written = Path("written" + std::to_string(mask) + ".vle");
    ASSERT_TRUE(editor_.Open(Wide(written), IfArchiveEditor::omCreateOnly));
    ASSERT_TRUE(editor_.AddFile(Wide(WriteFile("b.txt", "B")), false));
    ASSERT_TRUE(editor_.Close(false));
    EXPECT_EQ(seamline::test::ModeOf(written), mode) << "umask " << mask;
    ASSERT_TRUE(editor_.Open(Wide(source), IfArchiveEditor::omOpenAsReadOnly));
    const fs::path extracted = Path("extracted" + std::to_string(mask) + ".txt");
    ASSERT_TRUE(editor_.ExtractFile(Wide(extracted), 0));
    EXPECT_EQ(seamline::test::ModeOf(extracted), mode) << "umask " << mask;
    // Nothing was changed in source.vle, and discarding makes sure that it stays the same for the
    // next round.
    ASSERT_TRUE(editor_.Close(true));
  }
}

TEST_F(ZipArchiveEditorTest, DiscardingLeavesTheArchiveFileUnchanged) {
  const fs::path archive = MakeArchive("a.vle", {{"a.txt", "A"}});
  const std::string before = ReadFile(archive);
  ASSERT_TRUE(editor_.Open(Wide(archive), IfArchiveEditor::omOpenOnly));
  ASSERT_TRUE(editor_.AddFile(Wide(WriteFile("b.txt", "B")), false));
  EXPECT_TRUE(editor_.Close(true));
  // The raw bytes are compared, not the entries, so even a rewrite with equal content would be
  // noticed if it altered the file.
  EXPECT_EQ(ReadFile(archive), before);
  EXPECT_TRUE(editor_.Close(true));  // nothing open: discarding succeeds, writing does not
  EXPECT_FALSE(editor_.Close(false));
}

// The inner block ends the editor without a call to Close, and its destructor has to write the
// archive before the file is read.
TEST_F(ZipArchiveEditorTest, TheEditorWritesItsChangesWhenItEnds) {
  {
    ZipArchiveEditor editor;
    ASSERT_TRUE(editor.Open(Wide(Path("a.vle")), IfArchiveEditor::omCreateOnly));
    ASSERT_TRUE(editor.AddFile(Wide(WriteFile("a.txt", "A")), false));
  }
  EXPECT_EQ(ReadArchive(Path("a.vle")), (Entries{{"a.txt", "A"}}));
}

TEST_F(ZipArchiveEditorTest, OpeningAnotherArchiveClosesTheFirstWithItsChanges) {
  ASSERT_TRUE(editor_.Open(Wide(Path("first.vle")), IfArchiveEditor::omCreateOnly));
  ASSERT_TRUE(editor_.AddFile(Wide(WriteFile("a.txt", "A")), false));
  // The first archive is still open with an unwritten addition. Opening the second one writes it,
  // as Close(false) would, and the editor then lists the entries of the second.
  ASSERT_TRUE(editor_.Open(Wide(MakeArchive("second.vle", {{"b.txt", "B"}})), IfArchiveEditor::omOpenOnly));
  EXPECT_EQ(ReadArchive(Path("first.vle")), (Entries{{"a.txt", "A"}}));
  EXPECT_EQ(editor_.GetEntryNames().count(L"b.txt"), 1u);
}

// Each call has its own way of failing on a closed editor: an empty list, -1, false or a size of
// 0. None of them needs IsOpen to be asked first.
TEST_F(ZipArchiveEditorTest, ClosedEditorAnswersWithFailures) {
  char buffer[4];
  EXPECT_TRUE(editor_.GetEntryNames().empty());
  EXPECT_EQ(editor_.GetEntryIndex(L"a"), -1);
  EXPECT_FALSE(editor_.AddFile(Wide(WriteFile("a.txt", "A")), false));
  EXPECT_EQ(editor_.GetFileSize(0), 0u);
  EXPECT_EQ(editor_.ExtractFileInMemory(0, buffer, sizeof buffer), -1);
  EXPECT_FALSE(editor_.ExtractFile(Wide(Path("x")), 0));
}

TEST_F(ZipArchiveEditorTest, TheExportedFactoryHandsOutAClosedEditor) {
  // Declared outside the block below, so the library is still loaded when the editor is destroyed.
  // The deleter is code of that library and could not run after unloading.
  veltra::SharedLibrary bondara((seamline::test::BuildStage() / "Libs" / "Bondara" / "libBondara.vlb").string());
  ASSERT_TRUE(bondara.IsOpen()) << bondara.Error();
  auto* create = bondara.Resolve<ArchivePtr()>("CreateZipArchiveEditor");
  ASSERT_NE(create, nullptr);
  {
    ArchivePtr editor = create();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->IsOpen());
    ASSERT_TRUE(editor->Open(Wide(Path("made.vle")), IfArchiveEditor::omCreateOnly));
    ASSERT_TRUE(editor->AddFile(Wide(WriteFile("a.txt", "A")), false));
  }  // the editor is destroyed by the library's deleter, writing the archive
  EXPECT_EQ(ReadArchive(Path("made.vle")), (Entries{{"a.txt", "A"}}));
}

}  // namespace
}  // namespace bondara::test
