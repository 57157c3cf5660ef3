// Record files of the configuration folder, the settings file and the data root.
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>
#include <cwchar>
#include <fstream>
#include <limits>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "CoreFixture.h"
#include "FileModes.h"
#include "ParamLibCommand.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Writes, damages, links and blocks the settings file in a staged configuration folder, then lets
// the library read or rewrite it, either by direct calls or by host commands. Files are compared
// byte by byte with a default record built in the fixture. Commands that open a dialog take their
// answers from a queue that must be filled beforehand. Command 229 opens the settings dialog and
// stores the record, while 200 and 230 serve to trigger the first read and, with no file present,
// the first start.
class SettingsFileTest : public CoreTest {
 protected:
  // Set in the constructor, so that it already holds when googletest calls SetUp. The tests here
  // begin without a settings file.
  SettingsFileTest() { startsWithSettings_ = false; }
  fs::path ConfigFolder() const { return stage_ / "Config" / "Seamline"; }
  fs::path SettingsFile() const { return ConfigFolder() / "Seamline.cfg"; }
  static void WriteBytes(const fs::path& file, size_t size, char fill) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(size, fill);
  }
  // The call follows symbolic links, so a link gives the number of the file it leads to; 0 stands
  // for a failed lookup.
  static ino_t Inode(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
  }
  // A file that cannot be opened reads as an empty string, just like an empty file.
  static std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The first start's dialog is answered as a user taking the default parameters.
  void TakeTheDefaultsAtTheFirstStart() {
    // These answers only wait in the queue, so this must be called before the command that opens
    // the dialog.
    host().Dialogs().Expect("QDialogSetting");
    host().Dialogs().Click("radioButton_3");
    host().Dialogs().Check("checkBox_2", false);  // no standards step
    host().Dialogs().Click("okButton");
    host().Dialogs().Click("okButton");
  }
  // Bytes as a foreign or overwritten file of the record's size holds them.
  static std::string GarbageOfTheRecordSize() {
    std::string bytes(sizeof(ParamLibCommand), '\0');
    // The fixed start value makes the xorshift sequence the same in every run. It must not be
    // zero, because the shifts and XORs would then yield zeros for ever.
    uint32_t state = 0x2545F491u;
    for (char& byte : bytes) {
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      byte = static_cast<char>(state);
    }
    return bytes;
  }
  static std::string RecordWithANonFiniteMeasure() {
    // Size and all other fields are those of a good record, so only a check of the value itself
    // can turn this one down.
    ParamLibCommand record = Defaults();
    record.h5_ISO = std::numeric_limits<double>::quiet_NaN();
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
  }
  static ParamLibCommand Defaults() {
    ParamLibCommand defaults;
    // Zeroing first gives padding bytes and any field the initialiser leaves alone a known value;
    // the tests compare whole records with memcmp.
    std::memset(static_cast<void*>(&defaults), 0, sizeof defaults);
    InitParamLibCommand(&defaults, 0, false);
    return defaults;
  }
};

TEST_F(SettingsFileTest, ConfigFolderIsCreatedInTheHostConfigurations) {
  // A null name asks for the folder itself, which comes back with a closing slash and is created
  // by the call if needed.
  EXPECT_EQ(GetPathLibConfigFile(nullptr), (stage_ / "Config" / "Seamline").wstring() + L"/");
  EXPECT_TRUE(fs::is_directory(ConfigFolder()));
  EXPECT_EQ(GetPathLibConfigFile(L"WeldSeam.cfg"), (ConfigFolder() / "WeldSeam.cfg").wstring());
}

TEST_F(SettingsFileTest, AFileOfAnotherSizeGivesTheDefaults) {
  const ParamLibCommand defaults = Defaults();
  // One byte too few and one too many: the size must match exactly.
  for (size_t size : {sizeof(ParamLibCommand) - 1, sizeof(ParamLibCommand) + 1}) {
    WriteBytes(SettingsFile(), size, '\x7f');
    ParamLibCommand record;
    // The filler shows that the loader overwrites the whole record; any byte left at 0x55 would
    // break the comparison.
    std::memset(static_cast<void*>(&record), 0x55, sizeof record);
    LoadParamCommLibFileConfig(&record);
    EXPECT_EQ(std::memcmp(&record, &defaults, sizeof record), 0) << size;
  }
}

// A settings file the library cannot read is kept whole under a name that says so: the user is
// told once that the defaults are used, no first start is made, and the next settings write
// leaves the kept file as it was.
TEST_F(SettingsFileTest, AnUnreadableSettingsFileIsKeptAsideAndTheUserToldOnce) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a record of another version", std::string(sizeof(ParamLibCommand) + 96, '\x06')},
      {"a cut record", std::string(sizeof(ParamLibCommand) / 2, '\x01')},
      {"a foreign text file", "[Seamline]\nkind=0\n"},
      {"an empty file", ""},
      {"garbage of the record's size", GarbageOfTheRecordSize()},
      {"zeros of the record's size", std::string(sizeof(ParamLibCommand), '\0')},
      {"a record with a measure that is no number", RecordWithANonFiniteMeasure()},
  };
  const fs::path aside = ConfigFolder() / "Seamline.cfg.unreadable";
  host().CreateDocument(vtapi::vtDocumentDrawing);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(ConfigFolder());
    std::ofstream(SettingsFile(), std::ios::binary) << c.bytes;
    host().ClearMessages();
    // The window list keeps growing over the cases, so the count before the commands is what the
    // later check compares with.
    const size_t windows = host().Dialogs().Windows().size();
    host().RunCommand(L"Сварника", 230);
    // The second run is there to show that the message is not repeated; exactly one is expected
    // after both.
    host().RunCommand(L"Сварника", 230);
    const std::vector<std::wstring> messages = MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(L"Seamline.cfg.unreadable"), std::wstring::npos) << ToUtf8(messages[0]);
    EXPECT_NE(messages[0].find(L"по умолчанию"), std::wstring::npos) << ToUtf8(messages[0]);
    EXPECT_EQ(ReadBytes(aside), c.bytes);
    // The bad file is moved to its new name, not copied, so the settings path is free again.
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_EQ(host().Dialogs().Windows().size(), windows) << "no first start for a user who had settings";

    host().Dialogs().Expect("QDialogSetting");
    host().Dialogs().Click("okButton");
    host().RunCommand(L"Сварника", 229);
    EXPECT_EQ(fs::file_size(SettingsFile()), sizeof(ParamLibCommand));
    EXPECT_EQ(ReadBytes(aside), c.bytes) << "the settings write leaves the kept file alone";
    // Both files go before the next case. A kept file left here would make the next one get a
    // numbered name instead of the one expected.
    fs::remove(SettingsFile());
    fs::remove(aside);
  }
}

TEST_F(SettingsFileTest, RecordRoundTripsAndAShortReadLeavesTheRecordAsItWas) {
  ParamLibCommand record = Defaults();
  record.lParCom3 = 0x1234;
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&record, sizeof record, true, 2, L"Seamline.cfg"));
  EXPECT_EQ(fs::file_size(SettingsFile()), sizeof(ParamLibCommand));
  // No write permission for others may be set on the stored file.
  EXPECT_EQ(fs::status(SettingsFile()).permissions() & fs::perms::others_write, fs::perms::none);
  ParamLibCommand loaded;
  LoadParamCommLibFileConfig(&loaded);
  EXPECT_EQ(std::memcmp(&loaded, &record, sizeof record), 0);

  int32_t small[3] = {1, 2, 3};
  // The file holds 8 bytes while the array needs 12, so the read must fail without putting the
  // first 8 into the array.
  WriteBytes(ConfigFolder() / "Small.cfg", 8, 'x');
  EXPECT_FALSE(SaveLoadParamCommLibFileConfig(small, sizeof small, false, 2, L"Small.cfg"));
  EXPECT_EQ(small[0], 1);
  EXPECT_EQ(small[2], 3);
}

TEST_F(SettingsFileTest, AFailedWriteLosesNothingStored) {
  WriteBytes(SettingsFile(), sizeof(ParamLibCommand), 'a');
  ParamLibCommand record = Defaults();
  {
    // The limit of 100 bytes is far below the record, whose path field alone has 260 wide
    // characters, so the write breaks off. It lasts only for this block.
    const FileSizeLimit limit(100);  // the write cannot be made
    EXPECT_FALSE(SaveLoadParamCommLibFileConfig(&record, sizeof record, true, 2, L"Seamline.cfg"));
  }
  // The old bytes must all still be there, which rules out truncating the file in place before the
  // new content is complete.
  EXPECT_EQ(ReadBytes(SettingsFile()), std::string(sizeof(ParamLibCommand), 'a'));
  EXPECT_EQ(std::distance(fs::directory_iterator(ConfigFolder()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";

  // A negative fourth argument makes the call fail too, again with the stored file unchanged.
  EXPECT_FALSE(SaveLoadParamCommLibFileConfig(&record, sizeof record, true, -1, L"Seamline.cfg"));
  EXPECT_EQ(ReadBytes(SettingsFile()), std::string(sizeof(ParamLibCommand), 'a'));
}

// A damaged settings file: texts that fill their fields, kinds out of range, a flag byte
// that is no bool. What is read is made sound; what was sound is kept.
TEST_F(SettingsFileTest, ASettingsFileWithUnterminatedTextsAndBadKindsGivesASoundRecord) {
  const ParamLibCommand defaults = Defaults();
  ParamLibCommand damaged = defaults;
  // Each text fills its field to the last character and leaves no room for the terminator. Loading
  // must put one in the last place, so 260 characters become 259 and 32 become 31.
  std::wmemset(damaged.wsPathDataWeld, L'x', 260);
  std::wmemset(damaged.wsStrStandart, L'y', 32);
  std::wmemset(damaged.wsSymbolRazd, L';', 4);
  std::wmemset(damaged.stStuglFont.wsName, L'f', 128);
  // Each of these five kinds is out of its range and must come back as its own default, without
  // resetting the sound fields beside it.
  damaged.lIndexTip = -3;
  damaged.iTypeDrawSumm = 7;
  damaged.iTypeZnHerh = 3;
  damaged.nPage = 99;
  damaged.iFSParam = 12;
  damaged.iTypeRazmTablHov = 2;  // in range: kept
  damaged.lParCom3 = 0x1234;
  // Written as a raw byte because 0x5A is no valid bool. After loading, the byte is copied out for
  // the check, as reading such a bool directly would be undefined.
  std::memset(&damaged.bHov1Str, 0x5A, 1);
  fs::create_directories(ConfigFolder());
  std::ofstream(SettingsFile(), std::ios::binary).write(reinterpret_cast<const char*>(&damaged), sizeof damaged);

  CSeamline app;
  // The global points to a local object, so it is cleared at the end of the test before that
  // object goes away.
  g_CSeamline = &app;
  LoadParamCommLibFileConfig(&app.GetParLib());
  const ParamLibCommand& loaded = app.GetParLib();
  EXPECT_EQ(std::wstring(loaded.wsPathDataWeld), std::wstring(259, L'x'));
  EXPECT_EQ(std::wstring(loaded.wsStrStandart), std::wstring(31, L'y'));
  EXPECT_EQ(std::wstring(loaded.wsSymbolRazd), L";;;");
  EXPECT_EQ(std::wstring(loaded.stStuglFont.wsName), std::wstring(127, L'f'));
  EXPECT_EQ(loaded.lIndexTip, defaults.lIndexTip);
  EXPECT_EQ(loaded.iTypeDrawSumm, defaults.iTypeDrawSumm);
  EXPECT_EQ(loaded.iTypeZnHerh, defaults.iTypeZnHerh);
  EXPECT_EQ(loaded.nPage, defaults.nPage);
  EXPECT_EQ(loaded.iFSParam, defaults.iFSParam);
  EXPECT_EQ(loaded.iTypeRazmTablHov, 2);
  EXPECT_EQ(loaded.lParCom3, 0x1234);
  uint8_t flag = 0;
  std::memcpy(&flag, &loaded.bHov1Str, 1);
  EXPECT_EQ(flag, 1);
  // The data root falls back to the library's own folder; the path is read within its field.
  EXPECT_EQ(GetSysPathSeamline(nullptr, true), (stage_ / "Libs" / "Seamline").wstring() + L"/DataWeld/");
  g_CSeamline = nullptr;
}

TEST_F(SettingsFileTest, ReadingAFolderFailsQuietly) {
  fs::create_directories(ConfigFolder() / "Folder.cfg");
  char data[4] = {};
  // On Linux a folder can be opened for reading and only the read itself fails, so a successful
  // open is not enough to go by.
  EXPECT_FALSE(SaveLoadParamCommLibFileConfig(data, sizeof data, false, 2, L"Folder.cfg"));
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(SettingsFileTest, DataRootAndLibraryFolder) {
  const std::wstring libraryFolder = (stage_ / "Libs" / "Seamline").wstring();
  // With the folder gone the lookup gives an empty text; once it exists, the same call gives the
  // full path with its slash.
  fs::remove_all(stage_ / "Libs" / "Seamline" / "Profiles");  // the installation's profiles folder
  EXPECT_EQ(GetSysPathSeamline(L"Profiles/", false), L"");
  fs::create_directories(stage_ / "Libs" / "Seamline" / "Profiles");
  EXPECT_EQ(GetSysPathSeamline(L"Profiles/", false), libraryFolder + L"/Profiles/");
  fs::create_directories(stage_ / "Libs" / "Seamline" / "DataWeld");
  EXPECT_EQ(GetSysPathSeamline(nullptr, true), libraryFolder + L"/DataWeld/");
  EXPECT_EQ(GetFullImeFile(libraryFolder.c_str(), L"/Missing.db", true), L"");
  // The list was not cleared before, so a single message also shows that the failed folder lookup
  // above was silent.
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].text, Text(31673) + libraryFolder + L"/Missing.db");
}

TEST_F(SettingsFileTest, AnInstallationInACyrillicFolderWorks) {
  // The pointer belongs to the host about to be replaced, so it is dropped first and set to the
  // new host's interface after the load.
  g_VeltraApp = nullptr;
  RestartHostIn("Установка Сварника");
  ASSERT_TRUE(LoadSeamline());
  g_VeltraApp = &host().Api();
  EXPECT_EQ(GetPathLibConfigFile(nullptr), vtapi::Utf8ToWide((stage_ / "Config" / "Seamline").string()) + L"/");
  host().CreateDocument(vtapi::vtDocumentDrawing);
  TakeTheDefaultsAtTheFirstStart();
  host().RunCommand(L"Сварника", 230);
  EXPECT_TRUE(fs::exists(SettingsFile()));
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(SettingsFileTest, FirstStartWritesThePlainDefaults) {
  EXPECT_FALSE(fs::exists(SettingsFile()));
  host().CreateDocument(vtapi::vtDocumentDrawing);
  TakeTheDefaultsAtTheFirstStart();
  host().RunCommand(L"Сварника", 200);
  ASSERT_TRUE(fs::exists(SettingsFile()));
  EXPECT_EQ(fs::file_size(SettingsFile()), sizeof(ParamLibCommand));
  ParamLibCommand stored;
  // The stored record is read back without the loader that falls back to defaults, so a bad file
  // could not pass as a good one.
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&stored, sizeof stored, false, 2, L"Seamline.cfg"));
  EXPECT_EQ(std::wstring(stored.wsStrStandart), L"ГОСТ 5264-80");
  EXPECT_EQ(stored.lParCom1 & (1 << 31), 0) << "the intelligent mode is not switched on unasked";
  const ParamLibCommand defaults = Defaults();
  EXPECT_EQ(std::memcmp(&stored, &defaults, sizeof stored), 0);
}

TEST_F(SettingsFileTest, ACancelledFirstStartWritesNothing) {
  host().CreateDocument(vtapi::vtDocumentDrawing);
  host().RunCommand(L"Сварника", 200);  // the setup's dialog, with nothing queued, is cancelled
  EXPECT_FALSE(fs::exists(SettingsFile()));
  // The dialog must have been opened; otherwise a command that did nothing at all would pass as
  // well.
  ASSERT_FALSE(host().Dialogs().Windows().empty());
  EXPECT_EQ(host().Dialogs().Windows().front().className, "QDialogSetting");
}

TEST_F(SettingsFileTest, ALinkAtTheTemporaryNameIsNotFollowed) {
  const fs::path victim = root_ / "victim";
  std::ofstream(victim) << "victim";
  fs::create_directories(ConfigFolder());
  // Both likely temporary names lead to the victim file. A writer that opened either one through
  // the link would overwrite it.
  for (const char* name : {"Seamline.cfg.tmp", ".Seamline.cfg.tmp"}) fs::create_symlink(victim, ConfigFolder() / name);
  ParamLibCommand record = Defaults();
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&record, sizeof record, true, 2, L"Seamline.cfg"));
  EXPECT_EQ(ReadBytes(victim), "victim");
  // The link itself is examined, not its target, so a link moved into place as the settings file
  // would fail here.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SettingsFile())));
}

// A settings file kept elsewhere behind a symbolic link (shared settings, say), directly or
// through a chain of links, relative or absolute: the settings dialog's write changes the file
// the link points to and the links stay.
TEST_F(SettingsFileTest, ASettingsFileBehindALinkIsWrittenWhereTheLinkPoints) {
  struct Case {
    const char* what;
    std::vector<std::pair<fs::path, fs::path>> links;  // link, what it points to
  };
  // The target lies outside the configuration folder, so the writer has to work in another
  // directory than the one holding the link.
  const fs::path shared = root_ / "общие настройки" / "Seamline.cfg";
  const Case cases[] = {
      {"an absolute link", {{SettingsFile(), shared}}},
      {"a relative link", {{SettingsFile(), fs::relative(shared, ConfigFolder())}}},
      {"a chain of links", {{SettingsFile(), ConfigFolder() / "Цех.cfg"}, {ConfigFolder() / "Цех.cfg", shared}}},
  };
  host().CreateDocument(vtapi::vtDocumentDrawing);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(ConfigFolder());
    fs::create_directories(shared.parent_path());
    ParamLibCommand record = Defaults();
    // A value that differs from the defaults marks the shared file. Finding it after the dialog's
    // write proves that the settings were read through the link and not replaced by defaults.
    record.lParCom3 = 0x1234;
    std::ofstream(shared, std::ios::binary).write(reinterpret_cast<const char*>(&record), sizeof record);
    // The target is the first argument. A relative target counts from the link's own folder, which
    // is why the case computes it from the configuration folder.
    for (const auto& [link, to] : c.links) fs::create_symlink(to, link);
    // The write puts a new file in place of the old one, so the inode number noted here must have
    // changed afterwards.
    const ino_t read = Inode(shared);
    host().ClearMessages();
    host().Dialogs().Expect("QDialogSetting");
    host().Dialogs().Click("okButton");
    host().RunCommand(L"Сварника", 229);
    EXPECT_TRUE(MessageTexts().empty());
    for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(link)) << link;
    ParamLibCommand written{};
    std::ifstream(shared, std::ios::binary).read(reinterpret_cast<char*>(&written), sizeof written);
    EXPECT_EQ(written.lParCom3, 0x1234) << "the shared file read";
    EXPECT_NE(Inode(shared), read) << "and replaced by the dialog's write";
    EXPECT_EQ(fs::file_size(shared), sizeof record);
    for (const auto& [link, to] : c.links) fs::remove(link);
    fs::remove(shared);
  }
}

// Each settings file found unreadable is kept under a name of its own, so one kept earlier is
// never replaced; the message names the file as it was kept.
TEST_F(SettingsFileTest, EveryUnreadableSettingsFileIsKeptUnderANameOfItsOwn) {
  const std::wstring kept[] = {L"Seamline.cfg.unreadable", L"Seamline.cfg.unreadable.1",
                               L"Seamline.cfg.unreadable.2"};
  host().CreateDocument(vtapi::vtDocumentDrawing);
  fs::create_directories(ConfigFolder());
  for (size_t i = 0; i < std::size(kept); ++i) {
    SCOPED_TRACE(i);
    // Length and letter differ in each round, 100 times "a", then 101 times "b", then 102 times
    // "c", so a mixed-up or replaced file is noticed.
    std::ofstream(SettingsFile(), std::ios::binary) << std::string(100 + i, static_cast<char>('a' + i));
    host().ClearMessages();
    host().RunCommand(L"Сварника", 230);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{fmt::format(fmt::runtime(Text(32930)), L"Seamline.cfg", kept[i])});
    // All files kept so far are read again in each round, not only the newest.
    for (size_t j = 0; j <= i; ++j)
      EXPECT_EQ(ReadBytes(ConfigFolder() / kept[j]), std::string(100 + j, static_cast<char>('a' + j))) << j;
  }
}

// Something that is no file where the settings file belongs (a folder) can be neither read nor
// replaced: the defaults are used and that is said once while the library runs, not at every
// command; a settings write on it says that it failed, and the folder stays as it was.
TEST_F(SettingsFileTest, ASettingsPathThatIsNoFileIsSaidOnceAndItsWriteFails) {
  // The inner folder makes the settings path a folder with content, and its presence at the end
  // shows that nothing was cleared away.
  fs::create_directories(SettingsFile() / "Цех");
  host().CreateDocument(vtapi::vtDocumentDrawing);
  for (int run = 0; run < 3; ++run) host().RunCommand(L"Сварника", 230);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::wstring>{fmt::format(fmt::runtime(Text(32950)), SettingsFile().wstring())});
  EXPECT_TRUE(host().Dialogs().Windows().empty()) << "no first start";
  host().ClearMessages();
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Click("okButton");
  host().Dialogs().Reject();
  host().RunCommand(L"Сварника", 229);
  // The list was cleared before the dialog, so this shows the failed write is reported alone,
  // without the earlier message coming again.
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30857)});
  EXPECT_TRUE(fs::is_directory(SettingsFile() / "Цех"));
}

// A process umask with the modes expected under it. The usual 0777 and 0666 lose the umask's bits
// and also write access for group and others: umask 0027 gives 0750 and 0640, and even umask 0
// gives 0755 and 0644.
struct ModeCase {
  mode_t umask;
  mode_t folder;
  mode_t file;
};

class SettingsFileModesTest : public SettingsFileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SettingsFileModesTest, FolderAndFileAreNeverWorldWritable) {
  // A folder that was already there would keep its old mode and tell nothing about the umask set
  // next.
  ASSERT_FALSE(fs::exists(ConfigFolder()));
  const ScopedUmask mask(GetParam().umask);
  host().CreateDocument(vtapi::vtDocumentDrawing);
  TakeTheDefaultsAtTheFirstStart();
  host().RunCommand(L"Сварника", 200);
  EXPECT_EQ(ModeOf(ConfigFolder()), GetParam().folder);
  EXPECT_EQ(ModeOf(SettingsFile()), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Umasks, SettingsFileModesTest,
                         ::testing::Values(ModeCase{0000, 0755, 0644}, ModeCase{0022, 0755, 0644},
                                           ModeCase{0027, 0750, 0640}, ModeCase{0077, 0700, 0600}),
                         [](const ::testing::TestParamInfo<ModeCase>& caseInfo) {
                           std::string octal = "Umask";
                           // Takes three bits at a time from the top, so 0027 gives the digits 0,
                           // 0, 2, 7 and the name Umask0027. Names must be unique and, for
                           // googletest, made of letters, digits and underscores.
                           for (int shift = 9; shift >= 0; shift -= 3)
                             octal += static_cast<char>('0' + ((caseInfo.param.umask >> shift) & 7));
                           return octal;
                         });

}  // namespace
}  // namespace seamline::test
