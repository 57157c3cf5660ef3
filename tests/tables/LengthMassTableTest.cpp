// The length and mass table opened from the length-and-mass command in a drawing: its rows,
// a value entered through the cell editor, applying and the write-back, what closing discards,
// and the hand-over buttons.
#include <QTableWidget>

#include "LengthMassFixture.h"

namespace seamline::test {
namespace {

constexpr int32_t kTableButton = 31972;

class LengthMassTableTest : public LengthMassTest {
 protected:
  void SetUp() override {
    LengthMassTest::SetUp();
    CommandDefaults();
  }
  void Open() {
    AnswerBox("yes");
    AnswerBox("yes");
    Value(31987, L"1");
    TableButton();
  }
  void TableButton() {
    Command(kTableButton, kTableButton);
    host().Dialogs().Expect("QDialogEditLsM");
  }
  void At(std::function<void(QWidget&)> call) { host().Dialogs().Call(std::move(call)); }
  static QTableWidget* Table(QWidget& dialog) { return dialog.findChild<QTableWidget*>("tableWidget"); }
  static std::wstring Cell(QWidget& dialog, int row, int column) {
    const QTableWidgetItem* item = Table(dialog)->item(row, column);
    return item ? item->text().toStdWString() : L"<none>";
  }
  // The value editor of the next cell: the value typed (with a decimal comma), OK.
  void EditorAnswers(double value) {
    host().Dialogs().Expect("QDialogEditParam");
    host().Dialogs().Key("cbNumber", "select-all");
    host().Dialogs().Type("cbNumber", QString::number(value, 'f', 1).replace('.', ',').toStdWString());
    host().Dialogs().Click("pbOK");
  }
  // Rows by sort key: unnumbered non-standard, simplified, No. 1 and its two identical seams,
  // No. 5 twice, identical seams No. 7.
  static constexpr int kRowOne = 2;
};

TEST_F(LengthMassTableTest, RowsShowNumbersKindsAndSignsInTheirOrder) {
  PlaceExample();
  std::vector<std::vector<std::wstring>> rows;
  Open();
  At([&](QWidget& dialog) {
    for (int r = 0; r < Table(dialog)->rowCount(); ++r) {
      std::vector<std::wstring> row;
      for (int c = 0; c <= 16; ++c) row.push_back(Cell(dialog, r, c));
      rows.push_back(row);
    }
  });
  host().Dialogs().Click("cancelButton");
  Button(kEscape);
  Run(204);
  ASSERT_EQ(rows.size(), 8u);  // the ISO designation has no row
  EXPECT_EQ(rows[0][0], L"1");
  EXPECT_EQ(rows[1][0], L"3");
  EXPECT_EQ(rows[kRowOne][0], L"0");
  EXPECT_EQ(rows[kRowOne][1], L"1");
  for (int r : {3, 4}) {
    EXPECT_EQ(rows[r][0], L"2");
    EXPECT_EQ(rows[r][5], L"—");
    EXPECT_EQ(rows[r][12], L"—");
    EXPECT_EQ(rows[r][13], L"—");
  }
  EXPECT_EQ(rows[kRowOne][6], L"20.0000");
  EXPECT_EQ(rows[kRowOne][7], L"0.007850");
  EXPECT_EQ(rows[kRowOne][9], L"500.00");
  EXPECT_EQ(rows[kRowOne][15], L"2D;   M=S*P*Ls");
  // the calculated total of No. 1 differs from the stored one: pending in parentheses
  EXPECT_EQ(rows[kRowOne][12], L"0.00 (1500.00)");
  EXPECT_EQ(rows[7][1], L"7");
}

TEST_F(LengthMassTableTest, ASectionEnteredAndAppliedIsWrittenBackAndTheMassRecalculated) {
  const Example e = PlaceExample();
  std::wstring pending, applied, mass;
  bool applyEnabled = false;
  Open();  // the table's script first, then the editor's that its double click opens
  host().Dialogs().DoubleClickCell("tableWidget", kRowOne, 6);
  At([&](QWidget& dialog) {
    pending = Cell(dialog, kRowOne, 6);
    mass = Cell(dialog, kRowOne, 11);
    applyEnabled = dialog.findChild<QWidget*>("tbApply")->isEnabled();
  });
  host().Dialogs().Menu(Text(32011));  // the choice in the menu that the button pops up
  host().Dialogs().Click("tbApply");
  At([&](QWidget& dialog) { applied = Cell(dialog, kRowOne, 6) + L"|" + Cell(dialog, kRowOne, 11); });
  host().Dialogs().Click("cancelButton");
  EditorAnswers(10);
  Button(kEnter);
  Run(204);
  EXPECT_EQ(pending, L"20.0000 (10.0000)");
  // 10 mm² × 0.00785 g/mm³ × 500 mm = 39.25 g
  EXPECT_EQ(mass, L"0.0785 (0.0393)");
  EXPECT_TRUE(applyEnabled);
  EXPECT_EQ(applied, L"10.0000|0.0393");
  const ParamMacroObozn one = Stored(e.one);
  EXPECT_DOUBLE_EQ(one.dSection, 10);
  EXPECT_NEAR(one.dSeamMass, 0.03925, 1e-12);
}

TEST_F(LengthMassTableTest, ClosingDiscardsWhatWasNotAppliedAndTheHandOverButtonsRunTheirCommand) {
  const Example e = PlaceExample();
  std::wstring reopened;
  Open();
  host().Dialogs().DoubleClickCell("tableWidget", kRowOne, 6);
  host().Dialogs().Click("cancelButton");
  EditorAnswers(12);
  TableButton();
  At([&](QWidget& dialog) { reopened = Cell(dialog, kRowOne, 6); });
  host().Dialogs().Click("pbEditSum");
  host().Dialogs().Expect("QDialogEditCount");
  host().Dialogs().Click("pb_close");
  Run(204);
  EXPECT_EQ(reopened, L"20.0000");
  EXPECT_DOUBLE_EQ(Stored(e.one).dSection, 20);
}

// A new Lo of No. 1 (its Ls and M follow at once) changes the number's sums with it: its own
// 1000 mm and the two identical seams' 500 mm each; removing the value brings the sums back.
// The list rounds its fixed decimals half up on the number as written, although the double
// nearest to 100.005 mm or to 0.07855 kg lies just below the half.
TEST_F(LengthMassTableTest, LengthsAndMassesRoundHalfUp) {
  PlaceExample();
  Place(Seam(0, 9, 3, 100.005, 0.07855), 0, 180);
  std::wstring shown;
  Open();
  At([&](QWidget& dialog) {
    for (int r = 0; r < Table(dialog)->rowCount(); ++r)
      if (Cell(dialog, r, 1) == L"9") shown = Cell(dialog, r, 9) + L"|" + Cell(dialog, r, 10) + L"|" + Cell(dialog, r, 11);
  });
  host().Dialogs().Click("cancelButton");
  Button(kEscape);
  Run(204);
  EXPECT_EQ(shown, L"100.01|100.01|0.0786");
}

TEST_F(LengthMassTableTest, TheSumsOfANumberFollowTheValuesOfItsRows) {
  PlaceExample();
  std::wstring entered, removed;
  Open();
  host().Dialogs().DoubleClickCell("tableWidget", kRowOne, 9);
  At([&](QWidget& dialog) {
    entered = Cell(dialog, kRowOne, 9) + L"|" + Cell(dialog, kRowOne, 10) + L"|" + Cell(dialog, kRowOne, 12) + L"|" +
              Cell(dialog, kRowOne, 13);
  });
  host().Dialogs().Menu(Text(32011));  // the current row
  host().Dialogs().Click("tbRemove");
  At([&](QWidget& dialog) { removed = Cell(dialog, kRowOne, 10) + L"|" + Cell(dialog, kRowOne, 12); });
  host().Dialogs().Click("cancelButton");
  EditorAnswers(1000);
  Button(kEscape);
  Run(204);
  // M = 20 mm² × 0.00785 g/mm³ × 1000 mm = 0.157 kg, and 0.0785 kg for each identical seam
  EXPECT_EQ(entered, L"500.00 (1000.00)|500.00 (1000.00)|0.00 (2000.00)|0.0000 (0.3140)");
  EXPECT_EQ(removed, L"500.00|0.00 (1500.00)");
}

TEST_F(LengthMassTableTest, ManualSumsTypedForAManualRowAreKeptWhenTheCommandWritesBack) {
  Settings([](ParamLibCommand& p) { p.lParCom3 |= 0x80000; });  // the manual-sums option
  PlaceExample();
  const vtapi::IMacroObjectPtr nine = Place(Seam(0, 9, 3, 300, 0.5), 40, 0);  // typed lengths and mass
  constexpr int kRowNine = 8;  // after No. 7
  std::wstring number, typed, applied;
  Open();
  At([&](QWidget& dialog) { number = Cell(dialog, kRowNine, 1); });
  host().Dialogs().DoubleClickCell("tableWidget", kRowNine, 12);
  At([&](QWidget& dialog) { typed = Cell(dialog, kRowNine, 12); });
  host().Dialogs().Menu(Text(32011));
  host().Dialogs().Click("tbApply");
  At([&](QWidget& dialog) { applied = Cell(dialog, kRowNine, 12) + L"|" + Cell(dialog, kRowNine, 15); });
  host().Dialogs().Click("cancelButton");
  EditorAnswers(777);
  Button(kEnter);
  Run(204);
  EXPECT_EQ(number, L"9");
  EXPECT_EQ(typed, L"0.00 (777.00)");  // the stored sum, the typed one pending
  EXPECT_EQ(applied, L"777.00|2D;   " + Text(32007));
  EXPECT_DOUBLE_EQ(Stored(nine).unOb.stParGost.dLwSeamSumm, 777);
}


// An intermittent seam No. 9 (chain sign, L and T as its designation gives them) gets the Lo
// 1030. A usable pitch computes Ls from it; one that is missing or not above L leaves Ls as it
// was and the row's comment says why; L and T that are no numbers are refused with the library's
// message, not the conversion's.
TEST_F(LengthMassTableTest, AnIntermittentRowWithoutAUsablePitchKeepsItsPendingLs) {
  struct Case {
    const wchar_t* length;
    const wchar_t* pitch;
    const wchar_t* ls;
    bool told;
    bool refused;
  };
  const Case cases[] = {{L"50", L"100", L"500.00 (530.00)", false, false},
                        {L"50", L"", L"500.00", true, false},
                        {L"50", L"40", L"500.00", true, false},
                        {L"абв", L"100", L"500.00", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromWCharArray(c.length).toStdString() + "/" + QString::fromWCharArray(c.pitch).toStdString());
    host().ClearMessages();
    drawing_->Close(vtapi::vtDoNotSaveChanges);
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    PlaceExample();
    ParamMacroObozn nine = BySection(Seam(0, 9, 1, 500, 0.0785), 20);
    Put(nine.unOb.stParGost.wsLhov, c.length);
    Put(nine.unOb.stParGost.wsHag, c.pitch);
    nine.lParamAll |= 1 << 10;
    Place(nine, 40, 0);
    constexpr int kRowNine = 8;  // after No. 7
    std::wstring number, ls, comment;
    Open();
    host().Dialogs().DoubleClickCell("tableWidget", kRowNine, 9);
    At([&](QWidget& dialog) {
      number = Cell(dialog, kRowNine, 1);
      ls = Cell(dialog, kRowNine, 10);
      comment = Cell(dialog, kRowNine, 15);
    });
    host().Dialogs().Click("cancelButton");
    EditorAnswers(1030);
    Button(kEscape);
    Run(204);
    EXPECT_EQ(number, L"9");
    EXPECT_EQ(ls, c.ls);
    EXPECT_EQ(comment.find(Text(32027).substr(0, 20)) != std::wstring::npos, c.told) << QString::fromStdWString(comment).toStdString();
    bool refused = false, conversion = false;
    for (const veltra::ShownMessage& message : host().Messages()) {
      refused = refused || message.text.find(L"должны быть числами") != std::wstring::npos;
      conversion = conversion || message.text.find(L"Error!") != std::wstring::npos;
    }
    EXPECT_EQ(refused, c.refused);
    EXPECT_FALSE(conversion);
  }
}

}  // namespace
}  // namespace seamline::test
