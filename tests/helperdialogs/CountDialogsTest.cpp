// The total-count question of the intelligent mode: its texts for a number and for none, the
// three answers with the radio group's choice, Enter at the opening and Cancel.
#include <QCommandLinkButton>
#include <QLabel>
#include <QRadioButton>

#include "QDialogSetAllHov.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// Each test passes a question in, lets the queued steps answer it, and reads the two answer fields
// back from the same structure.
class SetAllHovTest : public DialogTest {
 protected:
  // The three counts are all different, so a text that shows the wrong one is noticed. A number of
  // 0 stands for no number.
  static ParamIntellectSetCountAll Question(int32_t number) {
    ParamIntellectSetCountAll question;
    question.iNum = number;
    question.iCountDoc = 5;
    question.iCountAllOb = 2;
    question.iCountNewOb = 1;
    std::wcscpy(question.wsOb, L"ГОСТ 5264-80-С2");
    // The dialog's answers run from 0 to 2, so 7 marks a field that was not written.
    question.iSetCountAll = 7;
    question.iIDSetCountAll = 7;
    return question;
  }
  // Returns a readable placeholder when the widget is missing, so the comparison fails with a
  // message. A command link button is read by its description, because the counts are there and
  // not in its caption.
  template <class T>
  static QString TextOf(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(name);
    if (!widget) return QStringLiteral("(none)");
    if constexpr (std::is_same_v<T, QCommandLinkButton>) return widget->description();
    return widget->text();
  }
  // The pattern comes from the text resources at run time, so fmt::runtime is needed to bypass the
  // compile-time format check.
  QString Formatted(int id, auto... args) {
    return QString::fromStdWString(fmt::format(fmt::runtime(Text(id)), args...));
  }
};

TEST_F(SetAllHovTest, TheTextsShowTheCountsOfTheNumber) {
  ParamIntellectSetCountAll question = Question(12);
  QString label, first, second, third, radio, note;
  dialogs().Expect("QDialogSetAllHov");
  dialogs().Call([&](QWidget& dialog) {
    label = TextOf<QLabel>(dialog, "label_1");
    first = TextOf<QCommandLinkButton>(dialog, "linkButton_1");
    second = TextOf<QCommandLinkButton>(dialog, "linkButton_2");
    third = TextOf<QCommandLinkButton>(dialog, "linkButton_3");
    radio = TextOf<QRadioButton>(dialog, "radioButton_3");
    note = TextOf<QLabel>(dialog, "label_2");
  });
  // Taken before the click, since the click closes the dialog.
  dialogs().Snapshot("QDialogSetAllHov");
  dialogs().Click("linkButton_3");
  QDialogSetAllHov dialog(nullptr, question);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  // With counts 5, 2 and 1 the first button shows 3 = 2 + 1, and the third shows 4 = 5 - 1 beside
  // the full 5.
  EXPECT_EQ(first, Formatted(31204, 3, 2, 1));
  EXPECT_EQ(second, Formatted(31205, 2));
  EXPECT_EQ(third, Formatted(31204, 5, 4, 1));
  EXPECT_EQ(label, Formatted(31195, L"№12", L"ГОСТ 5264-80-С2", 2, 4, 1));
  EXPECT_TRUE(radio.endsWith(QLatin1Char('\n') + Q(31203).trimmed() + QStringLiteral(" №12"))) << radio.toStdString();
  EXPECT_EQ(note, Q(31206));
  // The third button answers 2. No radio button was touched, so the second field gets 0, the first
  // radio's value.
  EXPECT_EQ(question.iSetCountAll, 2);
  EXPECT_EQ(question.iIDSetCountAll, 0);
}

TEST_F(SetAllHovTest, WithoutANumberItSaysSoTwice) {
  ParamIntellectSetCountAll question = Question(0);
  QString label, radio;
  dialogs().Expect("QDialogSetAllHov");
  dialogs().Call([&](QWidget& dialog) {
    label = TextOf<QLabel>(dialog, "label_1");
    radio = TextOf<QRadioButton>(dialog, "radioButton_3");
  });
  // The radio choice and the button are separate answers, both counted from zero: the second of
  // each gives 1 and 1.
  dialogs().Check("radioButton_2", true);
  dialogs().Click("linkButton_2");
  QDialogSetAllHov dialog(nullptr, question);
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(label.startsWith(Formatted(31195, Text(31202), L"ГОСТ 5264-80-С2", 2, 4, 1)));
  EXPECT_TRUE(radio.endsWith(QLatin1Char('\n') + Q(31202)));
  EXPECT_EQ(question.iSetCountAll, 1);
  EXPECT_EQ(question.iIDSetCountAll, 1);
}

TEST_F(SetAllHovTest, EnterAtTheOpeningAddsWithTheFirstRadioAndCancelChangesNothing) {
  ParamIntellectSetCountAll question = Question(12);
  dialogs().Expect("QDialogSetAllHov");
  // Pressed with nothing else done first, so it shows which button and radio are preselected: both
  // answer 0.
  dialogs().Key("", "enter");
  QDialogSetAllHov entered(nullptr, question);
  EXPECT_EQ(entered.exec(), QDialog::Accepted);
  EXPECT_EQ(question.iSetCountAll, 0);
  EXPECT_EQ(question.iIDSetCountAll, 0);

  // A fresh question, because the accepted dialog has already overwritten the first one's
  // sentinels.
  ParamIntellectSetCountAll untouched = Question(12);
  dialogs().Expect("QDialogSetAllHov");
  // Had it been accepted, this radio would have changed the field, so the 7 left behind shows that
  // the cancel discarded a real choice.
  dialogs().Check("radioButton_3", true);
  dialogs().Click("cancelButton");
  QDialogSetAllHov cancelled(nullptr, untouched);
  EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
  EXPECT_EQ(untouched.iSetCountAll, 7);
  EXPECT_EQ(untouched.iIDSetCountAll, 7);
}

}  // namespace
}  // namespace seamline::test
