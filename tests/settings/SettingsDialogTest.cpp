// The settings dialog: its page tree, switching pages, the page protocol, OK, Cancel and help.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>

#include "FileModes.h"

#include "SLConfigFiles.h"
#include "SettingsFixture.h"
#include "Settings/SettingsPageRegistry.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

QTreeWidget* Tree(QDialogSetting& dialog) { return dialog.findChild<QTreeWidget*>("treeWidget"); }
QString Title(QDialogSetting& dialog) { return dialog.findChild<QLabel*>("label")->text(); }
int ShownPage(QDialogSetting& dialog) { return dialog.GetPage() ? dialog.GetPage()->GetHelpID() : 0; }
int SelectedPage(QDialogSetting& dialog) {
  const auto selected = Tree(dialog)->selectedItems();
  return selected.size() == 1 ? selected.front()->data(0, Qt::UserRole).toInt() : -1;
}

class SettingsDialogTest : public SettingsTest {};

TEST_F(SettingsDialogTest, WithoutAPageTheTreeOpensCollapsedAndEmpty) {
  for (int id : {0, 1727, 1733}) {
    bool looked = false;
    dialogs().Expect("QDialogSetting");
    Look([&](QDialogSetting& dialog) {
      looked = true;
      QTreeWidget* tree = Tree(dialog);
      ASSERT_GT(tree->topLevelItemCount(), 0);
      for (int i = 0; i < tree->topLevelItemCount(); ++i) EXPECT_FALSE(tree->topLevelItem(i)->isExpanded()) << id;
      EXPECT_TRUE(tree->selectedItems().isEmpty()) << id;
      EXPECT_TRUE(Title(dialog).isEmpty()) << id;
      EXPECT_EQ(dialog.GetPage(), nullptr) << id;
      EXPECT_TRUE(dialog.findChild<QWidget*>("textEdit")->isHidden());
      EXPECT_TRUE(dialog.findChild<QWidget*>("prevButton")->isHidden());
    });
    dialogs().Reject();
    EXPECT_EQ(RunDialog(id), QDialog::Rejected);
    EXPECT_TRUE(looked);
  }
}

TEST_F(SettingsDialogTest, APageIdSelectsItsItemUnderItsGroup) {
  RegisterTestPage(1712);
  struct Case {
    int id;
    int group;
  };
  for (const Case& c : {Case{1701, 30026}, Case{1712, 30475}}) {
    dialogs().Expect("QDialogSetting");
    Look([&](QDialogSetting& dialog) {
      EXPECT_EQ(ShownPage(dialog), c.id);
      EXPECT_EQ(SelectedPage(dialog), c.id);
      QTreeWidgetItem* item = Tree(dialog)->selectedItems().front();
      ASSERT_NE(item->parent(), nullptr);
      EXPECT_EQ(Wide(item->parent()->text(0)), Text(c.group));
      EXPECT_TRUE(item->parent()->isExpanded());
      EXPECT_EQ(dialog.GetPage()->pos(), QPoint(300, 40));
    });
    dialogs().Reject();
    RunDialog(c.id);
  }
}

TEST_F(SettingsDialogTest, OnlyGroupsWithRegisteredPagesAreListed) {
  // Only the pages of the general group stay registered for this test.
  for (int id = 1700; id <= 1743; ++id)
    if (id != 1700 && id != 1701 && id != 1716) SettingsPageRegistry::Instance().Remove(id);
  dialogs().Expect("QDialogSetting");
  Look([&](QDialogSetting& dialog) {
    QTreeWidget* tree = Tree(dialog);
    ASSERT_EQ(tree->topLevelItemCount(), 1) << "only the general group has pages";
    QTreeWidgetItem* general = tree->topLevelItem(0);
    EXPECT_EQ(Wide(general->text(0)), Text(30026));
    ASSERT_EQ(general->childCount(), 3);
    EXPECT_EQ(Wide(general->child(0)->text(0)), Text(30963));
    EXPECT_EQ(general->child(1)->data(0, Qt::UserRole).toInt(), 1700);
    EXPECT_EQ(general->child(2)->data(0, Qt::UserRole).toInt(), 1701);
    EXPECT_GT(general->font(0).pointSize(), general->child(0)->font(0).pointSize());
  });
  dialogs().Reject();
  RunDialog(0);
}

TEST_F(SettingsDialogTest, AGroupItemValidatesAndClosesTheShownPage) {
  int validations = 0;
  RegisterTestPage(1700, true, &validations);
  dialogs().Expect("QDialogSetting");
  dialogs().Choose("treeWidget", Text(30026) + L" > " + Text(30027));
  Look([](QDialogSetting& dialog) { EXPECT_EQ(ShownPage(dialog), 1700); });
  dialogs().Choose("treeWidget", Text(30026));
  Look([&](QDialogSetting& dialog) {
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(dialog.GetPage(), nullptr);
    EXPECT_TRUE(Title(dialog).isEmpty());
  });
  dialogs().Reject();
  RunDialog(0);
}

TEST_F(SettingsDialogTest, F1OpensTheTopicOfTheShownPage) {
  for (int id : {0, 1716}) {
    dialogs().Expect("QDialogSetting");
    dialogs().Key({}, "f1");
    dialogs().Reject();
    RunDialog(id);
  }
  ASSERT_EQ(host().HelpShown().size(), 2u);
  EXPECT_EQ(host().HelpShown()[0].second, 1601);
  EXPECT_EQ(host().HelpShown()[1].second, 1716);
}

// A page that does not validate keeps itself and its item; every further choice validates again.
TEST_F(SettingsDialogTest, APageThatDoesNotValidateStays) {
  int validations = 0;
  RegisterTestPage(1712, false, &validations);
  dialogs().Expect("QDialogSetting");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    dialogs().Choose("treeWidget", Text(30026) + L" > " + Text(30963));
    Look([attempt, &validations](QDialogSetting& dialog) {
      EXPECT_EQ(validations, attempt);
      EXPECT_EQ(ShownPage(dialog), 1712);
      EXPECT_EQ(SelectedPage(dialog), 1712);
    });
  }
  dialogs().Click("okButton");
  dialogs().Click("okButton");
  Look([&validations](QDialogSetting& dialog) {
    EXPECT_EQ(validations, 4) << "every OK of the user validates";
    EXPECT_TRUE(dialog.isVisible());
  });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(1712), QDialog::Rejected);
  EXPECT_FALSE(fs::exists(ConfigFile()));
}

TEST_F(SettingsDialogTest, OkWritesTheWholeRecord) {
  settings().lParCom4 |= 0x8;
  dialogs().Expect("QDialogSetting");
  dialogs().Click("okButton");
  EXPECT_EQ(RunDialog(1700), QDialog::Accepted);
  ASSERT_TRUE(fs::exists(ConfigFile()));
  EXPECT_EQ(fs::file_size(ConfigFile()), 5952u);
  const ParamLibCommand stored = ReadSettingsFile();
  EXPECT_EQ(std::memcmp(&stored, &settings(), sizeof(ParamLibCommand)), 0);
  EXPECT_EQ(g_CSeamline->GetFirstStart(), 2);
}

TEST_F(SettingsDialogTest, CancelBringsBackTheFileOrTheDefaults) {
  ParamLibCommand stored = Defaults();
  stored.lParCom = 0x5;
  stored.lParCom3 = 0x80;
  for (const bool withFile : {true, false}) {
    if (withFile) {
      ASSERT_TRUE(WriteSettingsFile(stored));
    } else {
      fs::remove(ConfigFile());
    }
    LoadParamCommLibFileConfig(&settings());
    const ParamLibCommand expected = withFile ? stored : Defaults();
    dialogs().Expect("QDialogSetting");
    dialogs().Click("checkBox_1");  // page 1: hints switched over
    dialogs().Click("checkBox_7");
    dialogs().Choose("treeWidget", Text(30026) + L" > " + Text(30963));
    Look([](QDialogSetting& dialog) { EXPECT_EQ(ShownPage(dialog), 1716); });
    dialogs().Choose("comboBox_2", Text(31912));
    dialogs().Choose("treeWidget", Text(30026) + L" > " + Text(30028));
    Look([this, &expected](QDialogSetting&) {
      EXPECT_NE(settings().lParCom, expected.lParCom) << "the left pages wrote into the record";
    });
    dialogs().Click("cancelButton");
    EXPECT_EQ(RunDialog(1700), QDialog::Rejected);
    EXPECT_EQ(std::memcmp(&settings(), &expected, sizeof(ParamLibCommand)), 0) << withFile;
  }
}

TEST_F(SettingsDialogTest, ATemplateStandardTooLongForItsFieldIsNotStored) {
  std::wcscpy(settings().wsStrStHablon, L"ГОСТ 5264-80");
  for (const std::wstring& standard : {std::wstring(32, L'Г'), std::wstring(L"ГОСТ 14771-76")}) {
    dialogs().Expect("QDialogSetting");
    Look([&standard](QDialogSetting& dialog) { dialog.SetParamHablon(standard, L"", -1); });
    dialogs().Click("okButton");
    RunDialog(0);
  }
  EXPECT_EQ(std::wstring(ReadSettingsFile().wsStrStHablon), L"ГОСТ 14771-76");
}

TEST_F(SettingsDialogTest, AWizardIsRequestedByKindAndStandard) {
  struct Case {
    std::wstring standard, comment;
    int kind;
    bool requested;
  };
  // An empty comment is no request: an entry without a comment starts no wizard.
  for (const Case& c : {Case{L"ГОСТ 5264-80", L"Ручная", 1, true}, Case{L"ГОСТ 5264-80", L"", 1, false},
                        Case{L"ГОСТ 5264-80", L"Ручная", -1, false}, Case{L"", L"Ручная", 2, false}}) {
    QDialogSetting dialog(nullptr, 0);
    dialog.SetParamHablon(c.standard, c.comment, c.kind);
    std::wstring standard = L"x", comment = L"y";
    int kind = 7;
    dialog.GetParamHablon(standard, comment, kind);
    EXPECT_EQ(!standard.empty(), c.requested) << c.kind;
    if (c.requested) {
      EXPECT_EQ(kind, c.kind);
    }
  }
}

TEST_F(SettingsDialogTest, AnUnwritableSettingsFileKeepsTheDialogOpen) {
  std::unique_ptr<FileSizeLimit> limit;
  dialogs().Expect("QDialogSetting");
  dialogs().Call([&limit](QWidget&) { limit = std::make_unique<FileSizeLimit>(100); });
  dialogs().Click("okButton");
  dialogs().Call([&limit](QWidget&) { limit.reset(); });
  Look([](QDialogSetting& dialog) { EXPECT_TRUE(dialog.isVisible()); });
  dialogs().Reject();
  EXPECT_EQ(RunDialog(0), QDialog::Rejected);
  EXPECT_FALSE(fs::exists(ConfigFile()));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30857)});
}

TEST_F(SettingsDialogTest, OpeningAndSwitchingPagesIsQuick) {
#ifdef SEAMLINE_SANITIZED
  GTEST_SKIP() << "the sanitizers' slowdown says nothing of the dialog's speed";
#endif
  // The thread's own processor time: a loaded machine does not make the dialog slow.
  struct Clock {
    static std::chrono::nanoseconds now() {
      timespec t{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
  };
  const auto milliseconds = [](std::chrono::nanoseconds d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
  std::chrono::nanoseconds switching{};
  dialogs().Expect("QDialogSetting");
  Look([&](QDialogSetting& dialog) {
    const auto items = Tree(dialog)->findItems(QString::fromStdWString(Text(30028)), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    const auto start = Clock::now();
    Tree(dialog)->clearSelection();
    items.front()->setSelected(true);
    switching = Clock::now() - start;
    EXPECT_EQ(ShownPage(dialog), 1701);
  });
  dialogs().Reject();
  const auto start = Clock::now();
  QDialogSetting dialog(nullptr, 1716);
  const auto opened = Clock::now() - start;
  dialog.exec();
  EXPECT_LT(milliseconds(opened), 100);
  EXPECT_LT(milliseconds(switching), 100);
}

}  // namespace
}  // namespace seamline::test
