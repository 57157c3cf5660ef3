// The joint-type pictures of a standard: which files show and in which order, the focused type,
// the keys of the grid, the page sizes and their setting, descriptions from the database.
#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <filesystem>

#include "QButtonViewDoc.h"
#include "QDialogTypeSvHov.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Used as the folder name, the name of the database in it and the end of the window title, so the
// three always agree.
const std::string kStandard = "STP 9-05";
// The families and types by code point: "с" butt, "у" corner; "С", "У" the type letters.
const std::string kButtFamily = "\u0441\u0421", kCornerFamily = "\u0443\u0423";

// The dialog reads the pictures and descriptions while it is being built, as Buttons is filled
// without exec. So a test calls Pictures and Descriptions first, queues its steps next and calls
// Dialog last.
class TypePicturesTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    WeldDialogTest::SetUp();
    data_ = root_ / "PictureData";
    folder_ = data_ / kStandard;
    fs::create_directories(folder_);
    const std::wstring path = FromUtf8(data_.string()) + L"/";
    std::wcsncpy(settings().wsPathDataWeld, path.c_str(), std::size(settings().wsPathDataWeld) - 1);
    owner_ = std::make_unique<TestWeldDialog>(command_.get(), 1604);
    // A known page of 4 columns and 3 rows, on which the expected positions in the key tests
    // depend.
    settings().nPage = QDialogTypeSvHov::slSizeButton_4_3;
  }
  void TearDown() override {
    // The owner was built on command_, so it goes before the base class clears up.
    owner_.reset();
    WeldDialogTest::TearDown();
  }
  // Fragment pictures, copies of a shipped one, in the listing order given.
  void Pictures(const std::vector<std::string>& names) {
    // The content of the picture does not matter to these tests, just its name, so one shipped
    // file is copied under each name.
    const fs::path shipped = BuildStage() / "Libs" / "Seamline" / "DataWeld" / "ГОСТ 5264-80" / "сС2.vfg";
    for (const std::string& name : names) fs::copy_file(shipped, folder_ / (name + ".vfg"));
  }
  // The standard's database with descriptions of the types given.
  void Descriptions(const std::vector<std::string>& types) {
    sqlite3* db = nullptr;
    // Opening creates the database file, so the standard's folder must exist already. The table is
    // created without a check for an existing one, so call this once per test.
    ASSERT_EQ(sqlite3_open((folder_ / (kStandard + ".db")).string().c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE Info (tip TEXT, comm TEXT);";
    for (const std::string& type : types) sql += "INSERT INTO Info VALUES ('" + type + "', 'Описание " + type + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // The types of the buttons and the focused one, read as the dialog is shown.
  void ReadGrid(QStringList& types, int& focused) {
    dialogs().Call([&types, &focused](QWidget& widget) {
      auto& dialog = static_cast<QDialogTypeSvHov&>(widget);
      types.clear();
      focused = -1;
      for (QButtonViewDoc* button : dialog.Buttons()) {
        types << button->GetTip();
        if (dialog.focusWidget() == button) focused = button->GetIndexButton();
      }
    });
  }
  std::unique_ptr<QDialogTypeSvHov> Dialog(const std::wstring& tip = {}, const std::wstring& filter = {}) {
    return std::make_unique<QDialogTypeSvHov>(owner_.get(), FromUtf8(kStandard), tip, filter, L".vfg");
  }
  fs::path data_, folder_;
  std::unique_ptr<TestWeldDialog> owner_;
};

TEST_F(TypePicturesTest, FamiliesInOrderThenShorterNamesAndOnlyLowerCaseFamilyLetters) {
  // Left out are the name with a capital first letter, the one in Latin letters and the one with
  // eight digits. The suffix _a is dropped, so that file counts as С3 and stands before С10.
  Pictures({kButtFamily + "10", kCornerFamily + "1", kButtFamily + "2", kButtFamily + "1", kButtFamily + "3_a", "\u0421\u04215", "cC6", kButtFamily + "77777777"});
  Descriptions({"\u042110", "\u04231", "\u04212", "\u04211", "\u04213"});
  QStringList types;
  // Neither an index nor the -1 of ReadGrid, so it shows when the step did not run.
  int focused = -2;
  dialogs().Expect("QDialogTypeSvHov");
  ReadGrid(types, focused);
  dialogs().Reject();
  auto dialog = Dialog();
  EXPECT_EQ(dialog->exec(), QDialog::Rejected);
  EXPECT_EQ(types, (QStringList{"\u04211", "\u04212", "\u04213", "\u042110", "\u04231"}));
  EXPECT_EQ(focused, 0) << "without a current type the first is focused";
  // The three files left out have no description either, so silence here shows that they are
  // dropped before descriptions are looked up.
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ТИПЫ СВАРНЫХ ШВОВ ПО STP 9-05"));
}

TEST_F(TypePicturesTest, TheCurrentTypeIsFocusedAndEnterChoosesTheFocusedOne) {
  Pictures({kButtFamily + "1", kButtFamily + "2", kButtFamily + "3"});
  Descriptions({"\u04211", "\u04212", "\u04213"});
  QStringList types;
  int focused = -1;
  dialogs().Expect("QDialogTypeSvHov");
  // Read before the keys, hence 1 for С2. Right then moves to С3, and Enter takes that one.
  ReadGrid(types, focused);
  dialogs().Key({}, "right");
  dialogs().Key({}, "return");
  auto dialog = Dialog(L"\u04212", L"\u0421");
  EXPECT_EQ(dialog->exec(), QDialog::Accepted);
  EXPECT_EQ(focused, 1);
  EXPECT_EQ(dialog->GetTip(), QStringLiteral("\u04213"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ТИПЫ СВАРНЫХ ШВОВ ПО STP 9-05::\u0421"));

  dialogs().Expect("QDialogTypeSvHov");
  // A double click takes the button under it, С1, whatever has the focus; С2 had it at the start.
  dialogs().DoubleClick("\u04211");
  auto clicked = Dialog(L"\u04212");
  EXPECT_EQ(clicked->exec(), QDialog::Accepted);
  EXPECT_EQ(clicked->GetTip(), QStringLiteral("\u04211"));
}

TEST_F(TypePicturesTest, KeysMoveThroughTheGridWithinItsEnds) {
  std::vector<std::string> names, types;
  // The numbers 101 to 120 have equal length, so sorting by length and then by name keeps them in
  // numeric order and index i - 1 belongs to number 100 + i.
  for (int i = 1; i <= 20; ++i) {
    names.push_back(kButtFamily + std::to_string(100 + i));
    types.push_back("\u0421" + std::to_string(100 + i));
  }
  Pictures(names);
  Descriptions(types);
  struct Case {
    std::vector<std::string> keys;
    int focused;
  };
  // Indexes start at 0; a row is 4 and a page 12. Third case: 0, 4, 8, 12, 16, then 28 is past the
  // end and becomes 19. Fourth: 1, 2, 1, and with no row above, the first. Tab does not move the
  // focus.
  const Case cases[] = {
      {{"pagedown"}, 12},                      // from button 1 of 4 x 3: button 13
      {{"end", "pageup", "pageup"}, 0},        // 19, 7, then no page above: the first
      {{"home", "down", "down", "down", "down", "pagedown"}, 19},
      {{"right", "right", "left", "up"}, 0},
      {{"end", "down", "right"}, 19},
      {{"tab"}, 0},
  };
  for (const Case& c : cases) {
    QStringList shown;
    int focused = -1;
    dialogs().Expect("QDialogTypeSvHov");
    for (const std::string& key : c.keys) dialogs().Key({}, key);
    ReadGrid(shown, focused);
    dialogs().Reject();
    // A new dialog for each case, so the focus starts at the first button again.
    auto dialog = Dialog();
    dialog->exec();
    EXPECT_EQ(dialog->Columns(), 4);
    EXPECT_EQ(dialog->Rows(), 3);
    EXPECT_EQ(focused, c.focused) << c.keys.front() << " " << c.keys.size();
  }
}

TEST_F(TypePicturesTest, PageSizesFromTheSettingAndTheMenu) {
  Pictures({kButtFamily + "1", kButtFamily + "2"});
  Descriptions({"\u04211", "\u04212"});
  // Building the dialog is enough to correct the setting; it is written back without exec.
  settings().nPage = 20;
  {
    auto dialog = Dialog();
    EXPECT_EQ(dialog->Columns(), 4);
    EXPECT_EQ(dialog->Rows(), 3);
    EXPECT_EQ(settings().nPage, 4) << "a stored size out of range becomes 4 x 3";
  }
  dialogs().Expect("QDialogTypeSvHov");
  // The choice is given before the step that opens the menu, so that it is ready when the menu
  // asks.
  dialogs().Menu(L"  6x6");
  dialogs().Call([](QWidget& dialog) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 20), dialog.mapToGlobal(QPoint(20, 20)));
    // sendEvent returns only after the event is handled, so the next step already sees the new
    // grid.
    QApplication::sendEvent(&dialog, &menu);
  });
  int columns = 0;
  dialogs().Call([&columns](QWidget& dialog) { columns = static_cast<QDialogTypeSvHov&>(dialog).Columns(); });
  dialogs().Reject();
  Dialog()->exec();
  EXPECT_EQ(columns, 6) << "the grid changes at once";
  // The size is kept although the dialog was rejected: it is stored on choosing, not on closing.
  EXPECT_EQ(settings().nPage, QDialogTypeSvHov::slSizeButton_6_6);
  auto again = Dialog();
  EXPECT_EQ(again->Columns(), 6);
  EXPECT_EQ(again->Rows(), 6);
}

TEST_F(TypePicturesTest, ATypeWithoutDescriptionWarnsAndStaysAligned) {
  Pictures({kButtFamily + "1", kButtFamily + "2", kCornerFamily + "3"});
  // С2, the middle one, has no description. Its button must still take index 1; if it were
  // skipped, У3 would move there.
  Descriptions({"\u04211", "\u04233"});
  auto dialog = Dialog();
  ASSERT_EQ(dialog->Buttons().size(), 3u);
  const std::vector<std::wstring> messages = MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Text(30919));
  EXPECT_EQ(dialog->Buttons()[1]->GetTip(), QStringLiteral("\u04212"));
  EXPECT_EQ(dialog->Buttons()[2]->GetTip(), QStringLiteral("\u04233"));
}

TEST_F(TypePicturesTest, NoPicturesGiveAnEmptyGridThatOnlyCloses) {
  dialogs().Expect("QDialogTypeSvHov");
  dialogs().Key({}, "pagedown");
  dialogs().Key({}, "return");
  // The current type names a picture that does not exist, so there is nothing to focus and Enter
  // has nothing to choose.
  auto dialog = Dialog(L"\u04212");
  EXPECT_EQ(dialog->exec(), QDialog::Rejected) << "left open by its actions, then rejected";
  EXPECT_TRUE(dialog->Buttons().empty());
  auto outside = std::make_unique<QDialogTypeSvHov>(owner_.get(), L"../" + FromUtf8(kStandard), L"", L"", L".vfg");
  EXPECT_TRUE(outside->Buttons().empty()) << "the standard names one folder only";
}

}  // namespace
}  // namespace seamline::test
