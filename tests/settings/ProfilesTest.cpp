// Settings profiles on page 17: listing, saving, deleting and applying them.
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <fstream>

#include "SettingsFixture.h"
#include "Settings/QDialogParam17.h"
#include "Settings/SettingsProfile.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

class ProfilesTest : public SettingsTest {
 protected:
  // Runs the dialog on page 17 and hands the page to `act`.
  void OnPage(std::function<void(QDialogParam17&, QDialogSetting&)> act) {
    dialogs().Expect("QDialogSetting");
    Look([&act](QDialogSetting& dialog) {
      auto* page = dynamic_cast<QDialogParam17*>(dialog.GetPage());
      ASSERT_NE(page, nullptr);
      act(*page, dialog);
    });
    dialogs().Reject();
    RunDialog(1716);
  }
  static QComboBox* List(QDialogParam17& page) { return page.findChild<QComboBox*>("comboBox_1"); }
  static QStringList Entries(QDialogParam17& page) {
    QStringList entries;
    for (int i = 0; i < List(page)->count(); ++i) entries << List(page)->itemText(i);
    return entries;
  }
  static bool Enabled(QDialogParam17& page, const char* button) {
    return page.findChild<QPushButton*>(button)->isEnabled();
  }
  std::wstring ProfilePath(const std::string& name) const { return FromUtf8((ProfilesFolder() / name).string()); }
  void WriteRaw(const std::string& name, int32_t size, int32_t version, const ParamLibCommand& record) {
    std::ofstream out(ProfilesFolder() / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&size), 4);
    out.write(reinterpret_cast<const char*>(&version), 4);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
  }
};

TEST_F(ProfilesTest, AnEmptyFolderListsNothingToApply) {
  OnPage([this](QDialogParam17& page, QDialogSetting&) {
    EXPECT_EQ(Entries(page), (QStringList{QString(), QString::fromStdWString(Text(30964))}));
    EXPECT_FALSE(Enabled(page, "pushButton_2"));
    EXPECT_FALSE(Enabled(page, "pushButton_3"));
    EXPECT_TRUE(Enabled(page, "pushButton_4"));
  });
}

TEST_F(ProfilesTest, SavingListsTheProfileOnceAndTheFileDialogIsRecorded) {
  const fs::path file = ProfilesFolder() / "Цех.slpfl";
  for (int i = 0; i < 2; ++i) dialogs().QueueFileDialog({veltra::FileDialogAnswer::Kind::Path, file});
  OnPage([&](QDialogParam17& page, QDialogSetting&) {
    page.OnSave();
    page.OnSave();
    EXPECT_EQ(Entries(page).count(QStringLiteral("Цех")), 1);
    EXPECT_EQ(Entries(page).size(), 3);
    EXPECT_EQ(List(page)->currentIndex(), 0) << "saving changes no selection";
    List(page)->setCurrentIndex(1);
    page.VisibleButton(false);
    EXPECT_EQ(page.findChild<QLabel*>("label_6")->text(), QString::fromStdString(file.string()));
    EXPECT_TRUE(Enabled(page, "pushButton_3"));
    EXPECT_FALSE(Enabled(page, "pushButton_4"));
  });
  EXPECT_EQ(fs::file_size(file), 5960u);
  ASSERT_EQ(dialogs().FileDialogs().size(), 2u);
  EXPECT_EQ(dialogs().FileDialogs()[0].caption, Text(31932));
  EXPECT_EQ(dialogs().FileDialogs()[0].filter, Text(31709));
  EXPECT_EQ(dialogs().FileDialogs()[0].startFolder, FromUtf8(ProfilesFolder().string()));
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30976), Text(30976)}));
}

TEST_F(ProfilesTest, ABadProfileChangesNothing) {
  ParamLibCommand profile = Defaults();
  profile.lParCom = 0x3;
  WriteRaw("Старый.slpfl", 5952, 2, profile);
  WriteRaw("Пустой.slpfl", 0, 3, profile);
  { std::ofstream(ProfilesFolder() / "Короткий.slpfl", std::ios::binary) << "abcdefgh"; }
  const ParamLibCommand before = settings();
  OnPage([&](QDialogParam17& page, QDialogSetting&) {
    for (int entry = 1; entry <= 3; ++entry) {
      List(page)->setCurrentIndex(entry);
      page.VisibleButton(false);
      page.OnSet();
    }
  });
  std::vector<std::wstring> texts = MessageTexts();
  std::sort(texts.begin(), texts.end());
  std::vector<std::wstring> expected = {Text(31039), Text(30967), Text(30967)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(std::memcmp(&before, &settings(), sizeof before), 0);
}

TEST_F(ProfilesTest, ApplyingWithBothBoxesClearKeepsInterfaceFoldersAndFirstStart) {
  ParamLibCommand profile = Defaults();
  profile.lParCom = 0x12345;
  profile.lInterfaseParCom[0] = 0x7777;
  std::wcscpy(profile.wsPathDataWeld, L"/nowhere/DataWeld/");
  profile.iFSParam = 3;
  ASSERT_TRUE(WriteSettingsProfile(ProfilePath("Цех.slpfl"), profile));
  const ParamLibCommand before = settings();
  OnPage([&](QDialogParam17& page, QDialogSetting&) {
    List(page)->setCurrentIndex(1);
    page.VisibleButton(false);
    EXPECT_FALSE(page.findChild<QCheckBox*>("checkBox_1")->isChecked());
    EXPECT_FALSE(page.findChild<QCheckBox*>("checkBox_2")->isChecked());
    page.OnSet();
    EXPECT_EQ(List(page)->currentIndex(), 0);
    EXPECT_EQ(settings().lParCom, 0x12345);
    EXPECT_EQ(std::memcmp(settings().lInterfaseParCom, before.lInterfaseParCom, sizeof before.lInterfaseParCom), 0);
    EXPECT_EQ(std::wstring(settings().wsPathDataWeld), std::wstring(before.wsPathDataWeld));
    EXPECT_EQ(settings().iFSParam, 0);
  });
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30968)});
}

TEST_F(ProfilesTest, DeletingRemovesTheFileAndItsEntry) {
  ASSERT_TRUE(WriteSettingsProfile(ProfilePath("Цех.slpfl"), Defaults()));
  OnPage([&](QDialogParam17& page, QDialogSetting&) {
    List(page)->setCurrentIndex(1);
    page.VisibleButton(false);
    page.OnDelete();
    EXPECT_EQ(Entries(page).size(), 2);
  });
  EXPECT_FALSE(fs::exists(ProfilesFolder() / "Цех.slpfl"));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30977)});
}

TEST_F(ProfilesTest, AFileChosenElsewhereJoinsTheListOnce) {
  const fs::path elsewhere = root_ / "Профиль.slpfl";
  ASSERT_TRUE(WriteSettingsProfile(FromUtf8(elsewhere.string()), Defaults()));
  dialogs().QueueFileDialog({veltra::FileDialogAnswer::Kind::Path, elsewhere});
  dialogs().QueueFileDialog({veltra::FileDialogAnswer::Kind::Path, elsewhere});
  dialogs().QueueFileDialog({veltra::FileDialogAnswer::Kind::Cancel, {}});
  OnPage([&](QDialogParam17& page, QDialogSetting&) {
    page.OnSelectProfile(1);
    EXPECT_EQ(List(page)->currentIndex(), 1);
    page.OnSelectProfile(2);
    EXPECT_EQ(Entries(page).size(), 3);
    EXPECT_EQ(List(page)->currentIndex(), 1);
    page.OnSelectProfile(2);
    EXPECT_EQ(List(page)->currentIndex(), 0);
  });
  EXPECT_EQ(dialogs().FileDialogs()[0].caption, Text(30965));
}

}  // namespace
}  // namespace seamline::test
