// Record files of the configuration folder, the settings file and the data root.
#include <cstring>
#include <fstream>

#include "CSeamline.h"
#include "CoreFixture.h"
#include "ParamLibCommand.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public CoreTest {
 protected:
  fs::path ConfigFolder() const { return stage_ / "Config" / "Seamline"; }
  fs::path SettingsFile() const { return ConfigFolder() / "Seamline.cfg"; }
  static void WriteBytes(const fs::path& file, size_t size, char fill) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(size, fill);
  }
  static std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static ParamLibCommand Defaults() {
    ParamLibCommand defaults;
    std::memset(static_cast<void*>(&defaults), 0, sizeof defaults);
    InitParamLibCommand(&defaults, 0, false);
    return defaults;
  }
};

TEST_F(SettingsFileTest, ConfigFolderIsCreatedInTheHostConfigurations) {
  EXPECT_EQ(GetPathLibConfigFile(nullptr), (stage_ / "Config" / "Seamline").wstring() + L"/");
  EXPECT_TRUE(fs::is_directory(ConfigFolder()));
  EXPECT_EQ(GetPathLibConfigFile(L"WeldSeam.cfg"), (ConfigFolder() / "WeldSeam.cfg").wstring());
}

TEST_F(SettingsFileTest, AFileOfAnotherSizeGivesTheDefaults) {
  const ParamLibCommand defaults = Defaults();
  for (size_t size : {sizeof(ParamLibCommand) - 1, sizeof(ParamLibCommand) + 1}) {
    WriteBytes(SettingsFile(), size, '\x7f');
    ParamLibCommand record;
    std::memset(static_cast<void*>(&record), 0x55, sizeof record);
    LoadParamCommLibFileConfig(&record);
    EXPECT_EQ(std::memcmp(&record, &defaults, sizeof record), 0) << size;
  }
}

TEST_F(SettingsFileTest, RecordRoundTripsAndAShortReadLeavesTheRecordAsItWas) {
  ParamLibCommand record = Defaults();
  record.lParCom3 = 0x1234;
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&record, sizeof record, true, 2, L"Seamline.cfg"));
  EXPECT_EQ(fs::file_size(SettingsFile()), sizeof(ParamLibCommand));
  EXPECT_EQ(fs::status(SettingsFile()).permissions() & fs::perms::others_write, fs::perms::none);
  ParamLibCommand loaded;
  LoadParamCommLibFileConfig(&loaded);
  EXPECT_EQ(std::memcmp(&loaded, &record, sizeof record), 0);

  int32_t small[3] = {1, 2, 3};
  WriteBytes(ConfigFolder() / "Small.cfg", 8, 'x');
  EXPECT_FALSE(SaveLoadParamCommLibFileConfig(small, sizeof small, false, 2, L"Small.cfg"));
  EXPECT_EQ(small[0], 1);
  EXPECT_EQ(small[2], 3);
}

TEST_F(SettingsFileTest, AFailedWriteLosesNothingStored) {
  WriteBytes(SettingsFile(), sizeof(ParamLibCommand), 'a');
  fs::create_directories(ConfigFolder() / "Seamline.cfg.tmp");  // the write cannot be made
  ParamLibCommand record = Defaults();
  EXPECT_FALSE(SaveLoadParamCommLibFileConfig(&record, sizeof record, true, 2, L"Seamline.cfg"));
  EXPECT_EQ(ReadBytes(SettingsFile()), std::string(sizeof(ParamLibCommand), 'a'));

  fs::remove_all(ConfigFolder() / "Seamline.cfg.tmp");
  EXPECT_FALSE(SaveLoadParamCommLibFileConfig(&record, sizeof record, true, -1, L"Seamline.cfg"));
  EXPECT_EQ(ReadBytes(SettingsFile()), std::string(sizeof(ParamLibCommand), 'a'));
}

TEST_F(SettingsFileTest, ReadingAFolderFailsQuietly) {
  fs::create_directories(ConfigFolder() / "Folder.cfg");
  char data[4] = {};
  EXPECT_FALSE(SaveLoadParamCommLibFileConfig(data, sizeof data, false, 2, L"Folder.cfg"));
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(SettingsFileTest, DataRootAndLibraryFolder) {
  const std::wstring libraryFolder = (stage_ / "Libs" / "Seamline").wstring();
  EXPECT_EQ(GetSysPathSeamline(L"Profiles/", false), L"");
  fs::create_directories(stage_ / "Libs" / "Seamline" / "Profiles");
  EXPECT_EQ(GetSysPathSeamline(L"Profiles/", false), libraryFolder + L"/Profiles/");
  fs::create_directories(stage_ / "Libs" / "Seamline" / "DataWeld");
  EXPECT_EQ(GetSysPathSeamline(nullptr, true), libraryFolder + L"/DataWeld/");
  EXPECT_EQ(GetFullImeFile(libraryFolder.c_str(), L"/Missing.db", true), L"");
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].text, Text(31673) + libraryFolder + L"/Missing.db");
}

TEST_F(SettingsFileTest, AnInstallationInACyrillicFolderWorks) {
  g_VeltraApp = nullptr;
  RestartHostIn("Установка Сварника");
  ASSERT_TRUE(LoadSeamline());
  g_VeltraApp = &host().Api();
  EXPECT_EQ(GetPathLibConfigFile(nullptr), vtapi::Utf8ToWide((stage_ / "Config" / "Seamline").string()) + L"/");
  host().CreateDocument(vtapi::vtDocumentDrawing);
  host().RunCommand(L"Сварника", 230);
  EXPECT_TRUE(fs::exists(SettingsFile()));
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(SettingsFileTest, FirstStartWritesTheDefaultSettingsOnce) {
  EXPECT_FALSE(fs::exists(SettingsFile()));
  host().CreateDocument(vtapi::vtDocumentDrawing);
  host().RunCommand(L"Сварника", 200);
  ASSERT_TRUE(fs::exists(SettingsFile()));
  EXPECT_EQ(fs::file_size(SettingsFile()), sizeof(ParamLibCommand));
  ParamLibCommand stored;
  ASSERT_TRUE(SaveLoadParamCommLibFileConfig(&stored, sizeof stored, false, 2, L"Seamline.cfg"));
  EXPECT_EQ(std::wstring(stored.wsStrStandart), L"ГОСТ 5264-80");
}

}  // namespace
}  // namespace seamline::test
