// The validating combo box: live checks while typing (key by key, through the validator),
// the check on leaving, keypad Enter against Return, value access and the values grid.
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "DialogFixture.h"

namespace seamline::test {
namespace {

// Drives the validating combo box the way a user would, and checks what the field shows and which
// messages reach the host. Key input is queued on the dialogs() helper before exec(), because
// exec() does not return until the queued Reject closes the dialog. Each case passes two stages:
// the live check corrects what can be judged while typing, and the check on leaving settles the
// rest, such as a value below the minimum. The remaining tests call the combo box directly to set,
// read and range-check values, and open its grid of values.
enum class Mode { Double, Int, Katet, KatetISO };

// The limits are doubles for all modes; Configure casts them to int for Mode::Int.
struct Range {
  Mode mode;
  double minimum, maximum;
};

class ComboBoxSLTest : public DialogTest {
 protected:
  // Sets the range mode and connects the live check a dialog would connect.
  static void Configure(TestDialog& dialog, const Range& range) {
    QComboBoxSL* combo = dialog.combo;
    switch (range.mode) {
      case Mode::Double:
        combo->SetRangeDouble(range.minimum, range.maximum, false, 10, 2);
        // The signal hands over a const text while the check edits its argument, so each handler
        // passes a copy and then drops it. Naming the combo as context ends the connection when
        // the combo is destroyed.
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& text) {
          QString copy = text;
          combo->ValidateDouble(copy);
        });
        break;
      case Mode::Int:
        combo->SetRangeInt(static_cast<int>(range.minimum), static_cast<int>(range.maximum), 4, false);
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& text) {
          QString copy = text;
          combo->ValidateInt(copy);
        });
        break;
      case Mode::Katet:
        combo->SetRangeKatet(range.minimum, range.maximum, 10, 2);
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& text) {
          QString copy = text;
          combo->ValidateDoubleKatet(copy, QStringLiteral("/"));
        });
        break;
      case Mode::KatetISO:
        combo->SetRangeKatetISO(range.minimum, range.maximum, true, true, true, true, 15, 2);
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString& text) {
          QString copy = text;
          combo->ValidateDoubleISO(copy, true, QStringLiteral("a"));
        });
        break;
    }
  }

  static void Leave(QComboBoxSL* combo) {
    // sendEvent delivers the event before it returns, so the corrected text can be read on the
    // next line. The keyboard focus itself does not move.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &focusOut);
  }

  // Types the text into the field of a fresh dialog and runs the step on the open dialog.
  void TypeAndRun(const Range& range, const std::wstring& typed, const std::function<void(TestDialog&)>& step) {
    TestDialog dialog;
    dialog.SetupDialog(false, false, QPoint(0, 0), QSize(0, 0));
    Configure(dialog, range);
    dialogs().Expect("TestDialog");
    dialogs().Type("cBox_Value", typed);
    // The step runs while exec() is still open, so capturing the local dialog and step by
    // reference is fine: both outlive the call.
    dialogs().Call([&](QWidget&) { step(dialog); });
    dialogs().Reject();
    dialog.exec();
  }
};

TEST_F(ComboBoxSLTest, TypingAndLeavingFollowTheRangeRules) {
  struct Case {
    Range range;
    std::wstring typed;
    std::wstring shown;        // after typing
    std::wstring left;         // after leaving the field
    bool warnsWhenMessagesOn;  // message 32272 or 32273 on leaving
  };
  const Range decimal{Mode::Double, 0.01, 10000};
  const Range narrow{Mode::Double, 10, 99};
  const Range katet{Mode::Katet, 0.01, 100};
  // A value over the maximum is cut at once: 20000 turns into "10000,00" and loses its zeros on
  // leaving. A value under the minimum has to wait, since 5 may be the start of 50; only leaving
  // raises it to "10,00". A lone "." reads as "0,", which is below 0,01 and is raised with a
  // warning. In a leg pair, the slash settles the first number, so "5,50" becomes "5,5" while
  // "3,50" stays as typed.
  const Case cases[] = {
      {decimal, L",5", L"0,5", L"0,5", false},
      {decimal, L".", L"0,", L"0,01", true},
      {decimal, L"012", L"12", L"12", false},
      {decimal, L"20000", L"10000,00", L"10000", false},
      {decimal, L"5.", L"5,", L"5", false},
      {narrow, L"5", L"5", L"10,00", true},
      {katet, L"5,50/3,50", L"5,5/3,50", L"5,5/3,50", false},
      {katet, L"5/", L"5/", L"5", false},
      {katet, L"5|5", L"55", L"55", false},
      {Range{Mode::KatetISO, 0.01, 100}, L"1/4a3/8", L"1/4a3/8", L"1/4a3/8", false},
      {Range{Mode::Int, 100, 999}, L"50", L"50", L"100", true},
      {Range{Mode::Int, 100, 999}, L"100", L"100", L"100", false},
  };
  // The same corrections are expected in both passes; the setting decides only whether the user is
  // told.
  for (const bool messagesOn : {false, true}) {
    settings().lParCom1 = messagesOn ? 0x04000000 : 0;
    for (const Case& c : cases) {
      // Each case counts its own messages, so those of the case before must go first.
      host().ClearMessages();
      TypeAndRun(c.range, c.typed, [&](TestDialog& dialog) {
        EXPECT_EQ(Wide(dialog.combo->currentText()), c.shown) << ToUtf8(c.typed);
        Leave(dialog.combo);
        EXPECT_EQ(Wide(dialog.combo->currentText()), c.left) << ToUtf8(c.typed);
      });
      const size_t expected = messagesOn && c.warnsWhenMessagesOn ? 1u : 0u;
      ASSERT_EQ(host().Messages().size(), expected) << ToUtf8(c.typed);
      if (expected) {
        EXPECT_EQ(host().Messages()[0].text, Text(32272));
      }
    }
  }
}

TEST_F(ComboBoxSLTest, IntegerChecksClampAndAnEmptyFieldTakesTheMinimum) {
  settings().lParCom1 = 0x04000000;
  TestDialog dialog;
  dialog.combo->SetRangeInt(100, 999, 4, false);
  struct Case {
    QString text, checked;
  };
  // 50 is below the minimum of 100 and passes all the same, because this is the check for typing
  // and more digits may follow. Leading zeros are cut: 007 gives 7.
  for (const Case& c : {Case{"1500", "999"}, Case{"100", "100"}, Case{"50", "50"}, Case{"007", "7"}}) {
    QString text = c.text;
    dialog.combo->ValidateInt(text);
    EXPECT_EQ(text, c.checked);
  }
  dialog.combo->setEditText("");
  Leave(dialog.combo);
  EXPECT_EQ(dialog.combo->currentText(), "100");
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].text, Text(32272));

  TestDialog nullable;
  // The last argument allows an empty field, so leaving it does not put in the minimum 0.
  nullable.combo->SetRangeInt(0, 99, 2, true);
  nullable.combo->setEditText("");
  Leave(nullable.combo);
  EXPECT_EQ(nullable.combo->currentText(), "");
}

TEST_F(ComboBoxSLTest, ReturnRunsNoLeavingCheckKeypadEnterDoes) {
  for (const std::string key : {"return", "enter"}) {
    TestDialog dialog;
    Configure(dialog, {Mode::Double, 10, 99});
    dialogs().Expect("TestDialog");
    dialogs().Type("cBox_Value", L"5");
    dialogs().Key("cBox_Value", key);
    // Return leaves the 5 although it is below 10. Keypad Enter runs the leaving check and raises
    // it to the minimum.
    dialogs().Call([&](QWidget&) { EXPECT_EQ(dialog.combo->currentText(), key == "return" ? "5" : "10") << key; });
    dialogs().Reject();
    dialog.exec();
  }
}

TEST_F(ComboBoxSLTest, SettingAValueSelectsTheEqualItemOrInsertsIt) {
  TestDialog dialog;
  QComboBoxSL* combo = dialog.combo;
  combo->addItems({"", "1", "25", "2,5"});
  // The match is by number, so 2.5 finds the item written "2,5" and not "25".
  combo->SetCurrentDouble(2.5, 2);
  EXPECT_EQ(combo->currentIndex(), 3);
  // No item equals 2, so one is inserted at index 1 and selected, and the count grows from 4 to 5.
  combo->SetCurrentDouble(2, 2);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(combo->currentText(), "2");
  EXPECT_EQ(combo->count(), 5);
  // With two decimals this rounds to zero, which selects the empty item.
  combo->SetCurrentDouble(0.000001, 2);
  EXPECT_EQ(combo->currentIndex(), 0);
  combo->SetCurrentStrDouble(L"25,0", 2);
  EXPECT_EQ(combo->currentText(), "25");

  // The argument says whether zero counts as a value. Without it, zero and negative numbers both
  // read as an empty string.
  combo->setEditText("0");
  EXPECT_EQ(combo->GetCurrentStrDouble(false), L"");
  EXPECT_EQ(combo->GetCurrentStrDouble(true), L"0");
  combo->setEditText("-3");
  EXPECT_EQ(combo->GetCurrentStrDouble(false), L"");
  combo->setEditText("4.5");
  EXPECT_EQ(combo->GetCurrentStrDouble(false), L"4,5");
  EXPECT_DOUBLE_EQ(combo->GetCurrentDouble(), 4.5);

  QComboBoxSL standards;
  standards.addItems({"ГОСТ 14771-76   Дуговая сварка в защитном газе", "ГОСТ 5264-80   Ручная дуговая сварка"});
  // The standard's name alone is enough to select the item that begins with it and goes on with a
  // description.
  standards.SetCurrentStrInt(L"ГОСТ 5264-80");
  EXPECT_EQ(standards.currentIndex(), 1);
}

TEST_F(ComboBoxSLTest, RangeErrorsWarnAndRestoreTheCallersValue) {
  TestDialog dialog;
  QComboBoxSL* combo = dialog.combo;
  combo->setEditText("150");
  double value = 12;
  // On an error the field goes back to the caller's 12. When the number is in range, it is written
  // to the caller's variable instead.
  EXPECT_TRUE(combo->IsErrorDouble(value, 32273, 1, 100));
  EXPECT_EQ(combo->currentText(), "12");
  ASSERT_EQ(host().Messages().size(), 1u);
  EXPECT_EQ(host().Messages()[0].type, vtapi::vtMessageWarning);
  combo->setEditText("50");
  EXPECT_FALSE(combo->IsErrorDouble(value, 32273, 1, 100));
  EXPECT_DOUBLE_EQ(value, 50);

  std::wstring text = L"7";
  combo->setEditText("");
  // An empty field is no range error here, and it clears the caller's old 7.
  EXPECT_FALSE(combo->IsErrorStrDouble(text, 32273, 1, 100));
  EXPECT_EQ(text, L"");
}

TEST_F(ComboBoxSLTest, DoubleClickShowsTheValuesInColumnsOfTen) {
  TestDialog dialog;
  for (int i = 1; i <= 25; ++i) dialog.combo->addItem(QString::number(i));
  dialog.combo->SetRangeInt(1, 99, 2, false);
  std::vector<int> perColumn;
  const auto doubleClick = [&] {
    QLineEdit* edit = dialog.combo->lineEdit();
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &click);
  };
  // The menu holds up the double click until a choice is made, so the look at its grid is queued
  // beforehand and runs while the menu is open. A failed ASSERT leaves only this lambda; perColumn
  // then stays empty and the comparison below fails too.
  QTimer::singleShot(0, &dialog, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto* grid = menu->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    perColumn.assign(static_cast<size_t>(grid->columnCount()), 0);
    for (int i = 0; i < grid->count(); ++i) {
      int row, column, rowSpan, columnSpan;
      grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
      ++perColumn[static_cast<size_t>(column)];
    }
  });
  dialogs().QueueMenuChoice(L"24");
  doubleClick();
  EXPECT_EQ(perColumn, (std::vector<int>{10, 10, 5}));
  EXPECT_EQ(dialog.combo->currentText(), "24");

  // A disabled field must not open the grid, so the number of windows seen stays the same.
  dialog.combo->setEnabled(false);
  const size_t shown = dialogs().Windows().size();
  doubleClick();
  EXPECT_EQ(dialogs().Windows().size(), shown);
}

}  // namespace
}  // namespace seamline::test
