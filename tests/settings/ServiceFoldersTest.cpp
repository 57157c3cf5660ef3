// Settings page 2: choosing the folder of service files and the writable folder.
#include <QLabel>
#include <QPushButton>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <fstream>
#include <unistd.h>

#include "SettingsFixture.h"
#include "Settings/QDialogParam2.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

class ServiceFoldersTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    data_ = MakeServiceFolder(root_ / "data");
    SetFolders(data_);
  }
  // A small folder of service files of its own, so that nothing of the build's data changes.
  static fs::path MakeServiceFolder(const fs::path& folder) {
    fs::create_directories(folder / "SysWeld");
    for (const char* file : {"SysWeld/Standart.db", "ParamValue.db", "TemplateSvHov.vle", "ReportWeld.vrl"})
      std::ofstream(folder / file) << file;
    fs::create_directories(folder / "FirstStart");
    std::ofstream(folder / "FirstStart" / "1723.html") << "<p>Шаг</p>";
    return folder;
  }
  void SetFolders(const fs::path& folder) {
    const std::wstring path = FromUtf8(folder.string()) + L"/";
    std::wcscpy(settings().wsPathDataWeld, path.c_str());
    std::wcscpy(settings().wsPathDataWeldWrite, path.c_str());
    ASSERT_TRUE(WriteSettingsFile(settings()));  // what Cancel of each run reads back
  }
  // Browses for the folder of service files on page 2, answering the file dialog with `chosen`.
  void Browse(const fs::path& chosen, bool answerQuestion = false) {
    dialogs().QueueFileDialog({veltra::FileDialogAnswer::Kind::Path, chosen});
    dialogs().Expect("QDialogSetting");
    dialogs().Click("pushButton_1");
    Look([this](QDialogSetting&) { chosen_ = settings().wsPathDataWeld; });
    dialogs().Reject();  // Cancel reads the settings file back: what the page stored is noted above
    if (answerQuestion) {
      dialogs().Expect("QDialogQuestion");
      dialogs().Click("linkButton_Ok");
    }
    RunDialog(1701);
  }
  std::wstring Folder() const { return chosen_; }
  bool Asked() {
    for (const auto& window : dialogs().Windows())
      if (window.className == "QDialogQuestion") return true;
    return false;
  }

  fs::path data_;
  std::wstring chosen_;
};

TEST_F(ServiceFoldersTest, TheCurrentFolderWithWritableFilesIsTakenWithoutAQuestion) {
  SetFolders(root_ / "other");
  Browse(data_);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(Folder(), FromUtf8(data_.string()) + L"/");
  ASSERT_EQ(dialogs().FileDialogs().size(), 1u);
  EXPECT_TRUE(dialogs().FileDialogs()[0].folders);
  EXPECT_EQ(dialogs().FileDialogs()[0].caption, Text(30039));
}

TEST_F(ServiceFoldersTest, AnEmptyFolderGetsACopyOfTheDataInDataWeld) {
  const fs::path empty = root_ / "Новая папка";
  fs::create_directories(empty);
  fs::create_symlink("ParamValue.db", data_ / "link.db");
  Browse(empty, true);
  EXPECT_TRUE(Asked());
  const fs::path copy = empty / "DataWeld";
  EXPECT_EQ(Folder(), FromUtf8(copy.string()) + L"/");
  EXPECT_TRUE(fs::exists(copy / "SysWeld" / "Standart.db"));
  EXPECT_TRUE(fs::is_symlink(copy / "link.db")) << "links are copied as links";
  EXPECT_EQ(fs::status(copy / "ParamValue.db").permissions() & (fs::perms::group_write | fs::perms::others_write),
            fs::perms::none);
  EXPECT_TRUE(fs::exists(data_ / "ParamValue.db")) << "the old folder stays";
}

TEST_F(ServiceFoldersTest, RefusedFoldersKeepTheSettings) {
  const fs::path taken = root_ / "taken";
  fs::create_directories(taken / "DataWeld");
  const fs::path inside = data_ / "inside";
  fs::create_directories(inside);
  const fs::path deep = root_ / std::string(210, 'a');
  fs::create_directories(deep);
  Browse(taken);
  EXPECT_EQ(Folder(), FromUtf8(data_.string()) + L"/");
  Browse(inside, true);
  EXPECT_EQ(Folder(), FromUtf8(data_.string()) + L"/");
  Browse(deep);
  EXPECT_EQ(Folder(), FromUtf8(data_.string()) + L"/");
  ASSERT_EQ(MessageTexts().size(), 3u) << ToUtf8(MessageTexts().back());
  EXPECT_NE(MessageTexts()[0].find(FromUtf8((taken / "DataWeld").string())), std::wstring::npos);
  EXPECT_EQ(MessageTexts()[1], Text(31431)) << "no copy into a folder inside the copied one";
  EXPECT_EQ(MessageTexts()[2], Text(32167));
  EXPECT_FALSE(fs::exists(inside / "DataWeld"));
}

TEST_F(ServiceFoldersTest, AReadOnlyDatabaseAsksBeforeItIsMadeWritable) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const fs::path other = MakeServiceFolder(root_ / "readonly");
  fs::permissions(other / "ParamValue.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::ofstream(other / ".hidden") << "x";
  fs::permissions(other / ".hidden", fs::perms::owner_read);
  Browse(other, true);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Folder(), FromUtf8(other.string()) + L"/");
  EXPECT_EQ(fs::status(other / "ParamValue.db").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(fs::status(other / ".hidden").permissions(), fs::perms::owner_read) << "dot entries stay";
}

TEST_F(ServiceFoldersTest, TheStateLinesAndTheFirstStart) {
  QDialogParam2 page(nullptr);
  const QString folder = QString::fromStdString(data_.string()) + "/";
  EXPECT_EQ(page.findChild<QLabel*>("label_2")->text(), folder);
  EXPECT_EQ(page.findChild<QLabel*>("label_7")->text(), folder);
  EXPECT_EQ(Wide(page.findChild<QLabel*>("label_4")->text()),
            fmt::format(fmt::runtime(Text(31415)), Text(30554), Text(31416)));
  EXPECT_EQ(Wide(page.findChild<QLabel*>("label_9")->text()),
            fmt::format(fmt::runtime(Text(30860)), Text(30554), Text(30554), Text(30861)));
  EXPECT_FALSE(page.findChild<QPushButton*>("pushButton_2")->isHidden());
  page.EnableFSSetting();
  EXPECT_TRUE(page.findChild<QPushButton*>("pushButton_2")->isHidden());
  EXPECT_FALSE(page.findChild<QPushButton*>("pushButton_1")->isHidden());
}

}  // namespace
}  // namespace seamline::test
