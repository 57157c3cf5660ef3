// The length and mass table's menus, keys and references, opened from the length-and-mass
// command on the example drawing: the labels and enabling of the set, remove and apply menus,
// the context menu without a current row, the method menu, the table's keys, the mass-per-metre
// choice and the material list of a row, and showing a designation in the document.
#include <array>

#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

#include "LengthMassFixture.h"

namespace seamline::test {
namespace {

constexpr int32_t kMenusTableButton = 31972;
constexpr int kMenusRowOne = 2;     // No. 1, ГОСТ 5264-80 С2, M = S*P*Ls, Lo 500
constexpr int kMenusManualRow = 0;  // unnumbered non-standard, typed mass
constexpr int kMenusLastRow = 7;

class LengthMassTableMenusTest : public LengthMassTest {
 protected:
  void SetUp() override {
    LengthMassTest::SetUp();
    CommandDefaults();
    host().Dialogs().SetReport([this](const std::string& line) { reports_.push_back(line); });
    PlaceExample();
    AnswerBox("yes");
    AnswerBox("yes");
    Value(31987, L"1");
    Command(kMenusTableButton, kMenusTableButton);
    host().Dialogs().Expect("QDialogEditLsM");
  }
  // The table's script ends with Выход, the command with Esc; the dialogs the table opens are
  // queued after this, then the command runs.
  void Close() {
    host().Dialogs().Click("cancelButton");
    Button(kEscape);
  }
  void At(std::function<void(QWidget&)> call) { host().Dialogs().Call(std::move(call)); }
  static QTableWidget* Table(QWidget& dialog) { return dialog.findChild<QTableWidget*>("tableWidget"); }
  static std::wstring Cell(QWidget& dialog, int row, int column) {
    const QTableWidgetItem* item = Table(dialog)->item(row, column);
    return item ? item->text().toStdWString() : L"<none>";
  }
  // The menu of that title among the dialog's menus.
  static QMenu* MenuTitled(QWidget& dialog, const std::wstring& title) {
    for (QMenu* menu : dialog.findChildren<QMenu*>())
      if (menu->title().toStdWString() == title) return menu;
    return nullptr;
  }
  // "text:1" enabled, "text:0" disabled, per entry (separators left out).
  static std::vector<std::wstring> Entries(QMenu* menu) {
    std::vector<std::wstring> entries;
    if (!menu) return entries;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) entries.push_back(action->text().toStdWString() + (action->isEnabled() ? L":1" : L":0"));
    return entries;
  }
  void Current(std::vector<std::pair<int, int>>& cells) {
    At([&cells](QWidget& dialog) { cells.emplace_back(Table(dialog)->currentRow(), Table(dialog)->currentColumn()); });
  }
  bool Reported(const std::string& part) const {
    for (const std::string& line : reports_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  void LoAnswers(double value) {
    host().Dialogs().Expect("QDialogEditParam");
    host().Dialogs().Key("cbNumber", "select-all");
    host().Dialogs().Type("cbNumber", QString::number(value, 'f', 0).toStdWString());
    host().Dialogs().Click("pbOK");
  }

  std::vector<std::string> reports_;
};

TEST_F(LengthMassTableMenusTest, KeysKeepTheRowsBoundsAndJumpBetweenTheLengthOrMassAndTheMaterial) {
  std::vector<std::pair<int, int>> cells;
  const struct {
    int row, column;
    const char* key;
  } steps[] = {
      {0, 6, "up"},              // row 0 stays
      {kMenusLastRow, 6, "down"},     // the last row stays
      {kMenusRowOne, 6, "left"},      // the first value column: nothing
      {kMenusRowOne, 15, "right"},    // the last column: nothing
      {kMenusRowOne, 14, "left"},     // to Lo: the row computes its mass
      {kMenusRowOne, 9, "right"},     // back to the material
      {kMenusManualRow, 14, "left"},  // to M: the row's mass is typed
      {kMenusManualRow, 11, "right"},
      {kMenusRowOne, 6, "down"},
      {kMenusRowOne, 6, "end"},
      {kMenusRowOne, 9, "home"},
  };
  for (const auto& step : steps) {
    host().Dialogs().ClickCell("tableWidget", step.row, step.column);
    host().Dialogs().Key("tableWidget", step.key);
    Current(cells);
  }
  Close();
  Run(204);
  const std::vector<std::pair<int, int>> expected = {{0, 6},       {kMenusLastRow, 6},  {kMenusRowOne, 6},
                                                     {kMenusRowOne, 15}, {kMenusRowOne, 9},   {kMenusRowOne, 14},
                                                     {kMenusManualRow, 11}, {kMenusManualRow, 14}, {kMenusRowOne + 1, 6},
                                                     {kMenusRowOne, 15}, {kMenusRowOne, 6}};
  EXPECT_EQ(cells, expected);
}

TEST_F(LengthMassTableMenusTest, TheMenusNameTheSeamNumberAndRemoveFollowsWhatTheColumnAllows) {
  std::vector<std::wstring> set, removeOnLs, applyOnLs, setUnnumbered;
  host().Dialogs().DoubleClickCell("tableWidget", kMenusRowOne, 9);
  At([](QWidget& dialog) { Table(dialog)->setCurrentCell(kMenusRowOne, 10); });  // Ls: computed, pending
  host().Dialogs().Click("tbRemove");  // the menu opens and closes unchosen
  host().Dialogs().Click("tbApply");
  At([&](QWidget& dialog) {
    removeOnLs = Entries(MenuTitled(dialog, Text(32013)));
    applyOnLs = Entries(MenuTitled(dialog, Text(32014)));
  });
  // Set is offered only over a pending value; apply over any, so it shows the labels of other rows.
  host().Dialogs().ClickCell("tableWidget", kMenusRowOne, 9);
  host().Dialogs().Click("tbSet");
  At([&](QWidget& dialog) { set = Entries(MenuTitled(dialog, Text(32012))); });
  host().Dialogs().ClickCell("tableWidget", kMenusManualRow, 6);
  host().Dialogs().Click("tbApply");
  At([&](QWidget& dialog) { setUnnumbered = Entries(MenuTitled(dialog, Text(32014))); });
  Close();
  LoAnswers(1000);
  Run(204);
  const std::wstring number = Text(32009) + L"1";
  EXPECT_EQ(removeOnLs, (std::vector<std::wstring>{Text(32008) + L":0", number + L":0", Text(32010) + L":0",
                                                   Text(32011) + L":1"}));
  EXPECT_EQ(applyOnLs, (std::vector<std::wstring>{Text(32008) + L":1", number + L":1", Text(32010) + L":1",
                                                  Text(32011) + L":1"}));
  EXPECT_EQ(set, (std::vector<std::wstring>{number + L":1", Text(32010) + L":1"}));
  ASSERT_EQ(setUnnumbered.size(), 4u);
  EXPECT_EQ(setUnnumbered[1], Text(32131) + L":0");  // the row holds nothing pending
}

TEST_F(LengthMassTableMenusTest, WithoutACurrentRowTheContextMenuOffersOnlyTheMaterialReference) {
  At([](QWidget& dialog) {
    Table(dialog)->setCurrentCell(-1, -1);
    Table(dialog)->clearSelection();
  });
  host().Dialogs().Menu(Text(30464));
  host().Dialogs().RightClick("");
  host().Dialogs().Menu(Text(32015));
  host().Dialogs().RightClick("");
  std::vector<std::wstring> entries;
  At([&](QWidget& dialog) {
    for (QAction* action : MenuTitled(dialog, Text(32012))->parentWidget()->actions())
      if (!action->isSeparator() && action->isEnabled()) entries.push_back(action->text().toStdWString());
  });
  Close();
  Run(204);
  EXPECT_TRUE(Reported("\"" + ToUtf8(Text(30464)) + "\" is disabled"));
  EXPECT_FALSE(Reported("\"" + ToUtf8(Text(32015)) + "\" is disabled"));
  EXPECT_EQ(entries, std::vector<std::wstring>{Text(32015)});
  EXPECT_TRUE(host().Dialogs().UtilityCalls().empty()) << "no row: no material choice";
}

TEST_F(LengthMassTableMenusTest, TheMethodMenuChecksTheRowsMethodAndSetsAPendingOne) {
  std::wstring comment;
  std::vector<bool> checked;
  host().Dialogs().ClickCell("tableWidget", kMenusRowOne, 6);
  host().Dialogs().Menu(L"M = Mpm * Ls");
  host().Dialogs().Click("tbCalcMethod");
  At([&](QWidget& dialog) {
    comment = Cell(dialog, kMenusRowOne, 15);
    for (QAction* action : MenuTitled(dialog, Text(31478))->actions()) checked.push_back(action->isChecked());
  });
  Close();
  Run(204);
  EXPECT_EQ(comment, L"2D;   M=S*P*Ls(M=Mpm*Ls)");
  EXPECT_EQ(checked, (std::vector<bool>{false, true, false}));
}

TEST_F(LengthMassTableMenusTest, TheMassPerMetreReferenceOpensTheChoiceOnTheRowsStandardAndType) {
  std::wstring pending;
  std::vector<std::string> shown;
  host().Dialogs().DoubleClickCell("tableWidget", kMenusRowOne, 8);
  At([&](QWidget& dialog) { pending = Cell(dialog, kMenusRowOne, 8); });
  Close();
  host().Dialogs().Expect("QDialogEditParam");
  host().Dialogs().Click("pbSprav");
  host().Dialogs().Expect("QDialogMassMaterial");
  host().Dialogs().Call([&](QWidget& dialog) {
    const auto* types = dialog.findChild<QListWidget*>("lw_type");
    shown.push_back(types->currentItem() ? types->currentItem()->text().toStdString() : "");
    shown.push_back(types->isEnabled() ? "types open" : "types locked");
  });
  host().Dialogs().Choose("lw_thickness", L"3,0");
  host().Dialogs().Click("pb_edit");
  Run(204);
  EXPECT_EQ(shown, (std::vector<std::string>{"С2", "types locked"}));
  EXPECT_EQ(pending, L"0.0000 (0.0837)");
}

// With "density from the material list" (32016) chosen in the context menu, the material taken
// from the list brings its density as the pending one; without it only the material is pending.
// The mass stays as it is until applied.
TEST_F(LengthMassTableMenusTest, AMaterialFromTheListSetsThePendingMaterialAndDensityButNotTheMass) {
  std::wstring material, density, mass;
  bool densityFromList = false;
  host().Dialogs().ClickCell("tableWidget", kMenusRowOne, 14);
  host().Dialogs().Menu(Text(32016));
  host().Dialogs().RightClick("");
  host().Dialogs().DoubleClickCell("tableWidget", kMenusRowOne, 14);
  At([&](QWidget& dialog) {
    material = Cell(dialog, kMenusRowOne, 14);
    density = Cell(dialog, kMenusRowOne, 7);
    mass = Cell(dialog, kMenusRowOne, 11);
    for (QAction* action : dialog.findChildren<QAction*>())
      if (action->text().toStdWString() == Text(32016)) densityFromList = action->isChecked();
  });
  Close();
  host().Dialogs().Expect("QDialogListBox");
  host().Dialogs().ChooseRow("listWidget", 0);
  host().Dialogs().Accept();
  Run(204);
  EXPECT_TRUE(densityFromList);
  EXPECT_NE(material.find(L" ("), std::wstring::npos) << material;
  EXPECT_NE(density.find(L" ("), std::wstring::npos) << density;
  EXPECT_EQ(mass, L"0.0785");
}

TEST_F(LengthMassTableMenusTest, ShowingADesignationMinimisesTheTableUntilTheNextPressOrEscape) {
  bool minimised = false, restored = false;
  std::array<double, 3> before{};
  At([&](QWidget&) { g_CSeamline->GetDocFrame()->GetZoom(before[0], before[1], before[2]); });
  host().Dialogs().ClickCell("tableWidget", kMenusRowOne, 6);
  host().Dialogs().Menu(L" 1 : 5");
  host().Dialogs().Click("tbScale");
  host().Dialogs().Click("pbShow");
  At([&](QWidget& dialog) {
    minimised = dialog.isMinimized();
    static_cast<QDialog&>(dialog).reject();  // Esc while minimised only restores
    restored = !dialog.isMinimized() && dialog.isVisible();
  });
  // The same row at 1 : 1: the window centres on the same designation at another zoom.
  std::array<double, 3> atFive{}, atOne{};
  At([&](QWidget&) { g_CSeamline->GetDocFrame()->GetZoom(atFive[0], atFive[1], atFive[2]); });
  host().Dialogs().Menu(L" 1 : 1");
  host().Dialogs().Click("tbScale");
  host().Dialogs().Click("pbShow");
  At([&](QWidget& dialog) {
    g_CSeamline->GetDocFrame()->GetZoom(atOne[0], atOne[1], atOne[2]);
    static_cast<QDialog&>(dialog).reject();
  });
  Close();
  Run(204);
  EXPECT_TRUE(minimised);
  EXPECT_TRUE(restored);
  EXPECT_NEAR(atOne[0], atFive[0], 1e-6);
  EXPECT_NEAR(atOne[1], atFive[1], 1e-6);
  EXPECT_FALSE(before[0] == atFive[0] && before[1] == atFive[1]);
  // The shown rectangle is the designation's with its size times the scale added on every side:
  // 11 sizes across at 1 : 5, 3 at 1 : 1.
  EXPECT_NEAR(atOne[2] / atFive[2], 11.0 / 3.0, 1e-6);
}

}  // namespace
}  // namespace seamline::test
