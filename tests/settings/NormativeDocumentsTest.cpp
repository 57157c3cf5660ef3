// Settings page 16: the working list of normative documents on the test's copy of the data,
// opened by the settings dialog, its databases read back with SQLite.
#include <sqlite3.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileModes.h"
#include "HostTextFormat.h"
#include "SLConfigFiles.h"
#include "SettingsFixture.h"
#include "SqlScript.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPage16 = 1715;
const std::wstring kGost5264 = L"ГОСТ 5264-80   Ручная дуговая сварка";
const std::wstring kGost14771 = L"ГОСТ 14771-76   Дуговая сварка в защитном газе";

class NormativeDocumentsTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    std::string root = ToUtf8(GetSysPathSeamline(nullptr, true));
    while (!root.empty() && root.back() == '/') root.pop_back();
    data_ = fs::path(root);
    const std::wstring folder = FromUtf8(data_.string()) + L"/";
    std::wcsncpy(settings().wsPathDataWeld, folder.c_str(), std::size(settings().wsPathDataWeld) - 1);
    std::wcscpy(settings().wsStrStandart, L"ГОСТ 14771-76");
    ASSERT_TRUE(WriteSettingsFile(settings()));
    // The working list differs from the shipped one: ГОСТ 8713-79 unmarked and first.
    ExecuteSql(Work(), "UPDATE Standart SET mark = 0 WHERE name LIKE 'ГОСТ 8713-79%';"
                       "UPDATE Standart SET rowid = -1 WHERE name LIKE 'ГОСТ 8713-79%';");
    host().ClearMessages();
  }
  fs::path Work() const { return data_ / "SysWeld" / "StandartWork.db"; }

  static QListWidget* List(QDialogSetting& dialog) { return dialog.findChild<QListWidget*>("listWidget"); }
  static QPushButton* Button(QDialogSetting& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }
  // The entries as "[x] name" lines.
  static std::vector<std::wstring> Entries(QDialogSetting& dialog) {
    std::vector<std::wstring> entries;
    QListWidget* list = List(dialog);
    for (int i = 0; i < list->count(); ++i)
      entries.push_back((list->item(i)->checkState() == Qt::Checked ? L"[x] " : L"[ ] ") + list->item(i)->text().toStdWString());
    return entries;
  }
  // Table Standart of a database as "mark|name|filtr" rows in table order.
  static std::vector<std::wstring> Rows(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + file.string());
    sqlite3_stmt* statement = nullptr;
    std::vector<std::wstring> rows;
    sqlite3_prepare_v2(db, "SELECT mark, name, filtr FROM Standart ORDER BY rowid", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      rows.push_back(std::to_wstring(sqlite3_column_int(statement, 0)) + L"|" +
                     FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))) + L"|" +
                     std::to_wstring(sqlite3_column_int(statement, 2)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }
  void OpenPage() {
    dialogs().Expect("QDialogSetting");
  }
  void LookAt(std::function<void(QDialogSetting&)> look) { Look(std::move(look)); }

  fs::path data_;
};

TEST_F(NormativeDocumentsTest, TheWorkingListOpensInOrderWithItsTicksAndTheCurrentStandard) {
  OpenPage();
  LookAt([](QDialogSetting& dialog) {
    const std::vector<std::wstring> entries = Entries(dialog);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0], L"[ ] ГОСТ 8713-79   Сварка под флюсом");
    EXPECT_EQ(entries[1], L"[x] " + kGost5264);
    EXPECT_EQ(entries[7].substr(0, 4), L"[ ] ");
    EXPECT_EQ(List(dialog)->currentRow(), 2) << "\"designation   comment\" matches the designation alone";
    EXPECT_FALSE(Button(dialog, "pushButton_7")->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel*>("label_2")->text(),
              FormatHostText(31006, LoadStr(31007), LoadStr(31009)));
  });
  dialogs().Reject();
  RunDialog(kPage16);
}

TEST_F(NormativeDocumentsTest, MovingUpResetAndTheDocumentParametersMarkTheListUnsaved) {
  OpenPage();
  dialogs().Choose("listWidget", kGost5264);
  dialogs().Click("pushButton_5");
  LookAt([](QDialogSetting& dialog) {
    EXPECT_EQ(List(dialog)->currentRow(), 0);
    EXPECT_EQ(List(dialog)->item(0)->text().toStdWString(), kGost5264);
    EXPECT_FALSE(Button(dialog, "pushButton_5")->isEnabled());
    EXPECT_TRUE(Button(dialog, "pushButton_7")->isEnabled());
  });
  dialogs().Click("pushButton_1");
  LookAt([](QDialogSetting& dialog) {
    const std::vector<std::wstring> entries = Entries(dialog);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0], L"[x] " + kGost5264) << "the shipped list with its marks";
    EXPECT_EQ(entries[2], L"[x] ГОСТ 8713-79   Сварка под флюсом");
    EXPECT_TRUE(Button(dialog, "pushButton_7")->isEnabled());
  });
  dialogs().Reject();
  RunDialog(kPage16);

  OpenPage();
  dialogs().Click("pushButton_2");
  LookAt([](QDialogSetting& dialog) { EXPECT_TRUE(Button(dialog, "pushButton_7")->isEnabled()); });
  dialogs().Reject();
  dialogs().Expect("QDialogDopParSt");
  dialogs().Click("okButton");
  RunDialog(kPage16);
}

TEST_F(NormativeDocumentsTest, SaveRewritesTheWorkingTableInTheOrderShown) {
  OpenPage();
  dialogs().Tick("listWidget", 0, {}, true);
  dialogs().Choose("listWidget", kGost14771);
  dialogs().Click("pushButton_6");
  dialogs().Click("pushButton_7");
  LookAt([](QDialogSetting& dialog) { EXPECT_FALSE(Button(dialog, "pushButton_7")->isEnabled()); });
  dialogs().Reject();
  RunDialog(kPage16);
  const std::vector<std::wstring> rows = Rows(Work());
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], L"1|ГОСТ 8713-79   Сварка под флюсом|17");
  EXPECT_EQ(rows[1], L"1|" + kGost5264 + L"|17");
  EXPECT_EQ(rows[2], L"1|ГОСТ 11534-75   Ручная дуговая сварка. Соединения под острыми и тупыми углами|17");
  EXPECT_EQ(rows[3], L"1|" + kGost14771 + L"|17");
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30961)});
}

TEST_F(NormativeDocumentsTest, WithNothingTickedSaveAndLeavingRefuseAndWriteNothing) {
  const std::vector<std::wstring> before = Rows(Work());
  OpenPage();
  dialogs().Click("pushButton_4");
  dialogs().Click("pushButton_7");
  dialogs().Reject();
  RunDialog(kPage16);
  EXPECT_EQ(Rows(Work()), before);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32166)});

  ExecuteSql(Work(), "UPDATE Standart SET mark = 0;");
  host().ClearMessages();
  OpenPage();
  dialogs().Click("okButton");
  LookAt([](QDialogSetting& dialog) { EXPECT_NE(dialog.GetPage(), nullptr) << "the page stays"; });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(kPage16), QDialog::Rejected);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32166)});
}

TEST_F(NormativeDocumentsTest, LeavingUnsavedWarnsAndKeepsTheDatabase) {
  const std::vector<std::wstring> before = Rows(Work());
  OpenPage();
  dialogs().Tick("listWidget", 0, {}, true);
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(kPage16), QDialog::Accepted);
  EXPECT_EQ(Rows(Work()), before);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(31020)});
}

TEST_F(NormativeDocumentsTest, ACurrentStandardNotMarkedGivesWayToTheFirstMarkedOne) {
  std::wcscpy(settings().wsStrStandart, L"ГОСТ 8713-79");
  ASSERT_TRUE(WriteSettingsFile(settings()));
  OpenPage();
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(kPage16), QDialog::Accepted);
  EXPECT_EQ(std::wstring(ReadSettingsFile().wsStrStandart), L"ГОСТ 5264-80");
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{FormatHostTextW(30928, std::wstring(L"ГОСТ 5264-80"))});
}

TEST_F(NormativeDocumentsTest, ADesignationTooLongForTheFieldIsPassedOver) {
  ExecuteSql(Work(), "UPDATE Standart SET mark = 0;"
                     "INSERT INTO Standart VALUES (1, 'СТП 0123456789012345678901234567890   длинный', '', 0, 0, 0);"
                     "UPDATE Standart SET mark = 1 WHERE name LIKE 'ГОСТ 15164-78%';");
  std::wcscpy(settings().wsStrStandart, L"ГОСТ 8713-79");
  ASSERT_TRUE(WriteSettingsFile(settings()));
  OpenPage();
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(kPage16), QDialog::Accepted);
  EXPECT_EQ(std::wstring(ReadSettingsFile().wsStrStandart), L"ГОСТ 15164-78");
}

// A full folder of the standards' databases and one this user may not write are each said with
// its own message and the folder's path; either leaves only the reset.
TEST_F(NormativeDocumentsTest, AFolderThatCannotBeWrittenLeavesOnlyReset) {
  struct Case {
    const char* what;
    int message;
  };
  for (const Case& c : {Case{"the folder is full", 32931}, Case{"the folder may not be written", 32163}}) {
    SCOPED_TRACE(c.what);
    host().ClearMessages();
    OpenPage();
    LookAt([](QDialogSetting& dialog) {
      for (const char* name : {"pushButton_2", "pushButton_3", "pushButton_4", "pushButton_5", "pushButton_6",
                               "pushButton_7"})
        EXPECT_FALSE(Button(dialog, name)->isEnabled()) << name;
      EXPECT_TRUE(Button(dialog, "pushButton_1")->isEnabled());
    });
    dialogs().Tick("listWidget", 0, {}, true);
    LookAt([](QDialogSetting& dialog) { EXPECT_EQ(List(dialog)->item(0)->checkState(), Qt::Unchecked); });
    dialogs().Click("pushButton_1");
    LookAt([](QDialogSetting& dialog) { EXPECT_EQ(Entries(dialog)[0], L"[x] " + kGost5264); });
    dialogs().Reject();
    {
      std::optional<FileSizeLimit> full;
      std::optional<UnwritableFolder> locked;
      if (c.message == 32931) {
        full.emplace(0);
      } else {
        locked.emplace(data_ / "SysWeld");
        if (!locked->Binds()) GTEST_SKIP() << "no folder can be made unwritable here";
      }
      RunDialog(kPage16);
    }
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts()[0], FormatOneField(LoadStr(c.message), FromUtf8((data_ / "SysWeld").string()) + L"/"));
  }
}

TEST_F(NormativeDocumentsTest, AWorkingListThatCannotBeReadLetsThePageGoAndChangesNothing) {
  fs::remove(Work());
  OpenPage();
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(kPage16), QDialog::Accepted);
  EXPECT_EQ(std::wstring(ReadSettingsFile().wsStrStandart), L"ГОСТ 14771-76");
  EXPECT_FALSE(fs::exists(Work()));
}

}  // namespace
}  // namespace seamline::test
