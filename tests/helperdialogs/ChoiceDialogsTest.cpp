// The five small choice dialogs: each answer, what a cancel leaves, what is offered; the joint
// choice through the weld designation command's Enter in a part.
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QLabel>
#include <QTextEdit>

#include "CWeldSymbols.h"
#include "QDialogChoiceTipHov.h"
#include "QDialogOdinUpr.h"
#include "QDialogReversParam.h"
#include "QDialogSkos.h"
#include "QDialogSvz.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// The joint letters by code point.
const std::wstring kButt = L"\u0421", kCorner = L"\u0423", kTee = L"\u0422", kLap = L"\u041D";

// In these tests the user's actions are queued on dialogs() before exec(), because exec() blocks
// until the dialog closes. The queued steps run while it is open, in the order they were given.
class ChoiceDialogsTest : public DialogTest {
 protected:
  // Finds a child by both type and object name, and prints the name when there is none. EXPECT_ is
  // used because a function that returns a value cannot contain the ASSERT_ macros.
  template <class T>
  static T* W(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Whether a widget is shown on the open dialog (checked while it runs, as the user sees it).
  void Record(const char* name, std::function<void(QWidget&)> check) {
    dialogs().Expect(name);
    dialogs().Call(std::move(check));
  }
};

TEST_F(ChoiceDialogsTest, TheJointChoiceAnswersOneLetterAndACancelLeavesNothing) {
  struct Case {
    const char* button;
    std::wstring letter;
  };
  for (const Case& c : {Case{"linkButton_1", kButt}, Case{"linkButton_2", kCorner}, Case{"linkButton_3", kTee},
                        Case{"linkButton_4", kLap}}) {
    // The string works in both directions: it goes in as the standard shown in the dialog and
    // comes out as the chosen letter, so it is set anew for every case.
    std::wstring text = L"ГОСТ 5264-80";
    dialogs().Expect("QDialogChoiceTipHov");
    dialogs().Click(c.button);
    QDialogChoiceTipHov dialog(nullptr, 0, text);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted) << c.button;
    EXPECT_EQ(text, c.letter) << c.button;
  }
  std::wstring text = L"ГОСТ 5264-80";
  QString intro;
  dialogs().Expect("QDialogChoiceTipHov");
  // The label is copied into a local while the dialog runs. The lambda captures by reference, so
  // intro has to live until exec() returns.
  dialogs().Call([&](QWidget& dialog) { intro = W<QLabel>(dialog, "label_1")->text(); });
  dialogs().Click("cancelButton");
  QDialogChoiceTipHov dialog(nullptr, 0, text);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  // A cancel empties the string and does not leave the standard in it, so a caller cannot mistake
  // the input for an answer.
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(intro.contains(QStringLiteral("ГОСТ 5264-80"))) << intro.toStdString();
  EXPECT_TRUE(intro.endsWith(Q(31929)));
  std::wstring other = L"ГОСТ 5264-80";
  // With 1 as the second argument the introduction uses text 30 of its pair, 31930, in place of
  // the standard's name. The label is read without exec(), which shows that the constructor
  // already fills it.
  QDialogChoiceTipHov nonStandard(nullptr, 1, other);
  EXPECT_EQ(W<QLabel>(nonStandard, "label_1")->text(), Q(31930) + Q(31929));
}

TEST_F(ChoiceDialogsTest, TheIdenticalOrSimplifiedChoiceOffersTheSimplifiedOneOnlyWhenAsked) {
  // The value plays two parts: passed in, 1 offers the simplified choice and 0 hides it; passed
  // out, it is the expected answer, as the matching button is clicked.
  for (int32_t offered : {0, 1}) {
    int32_t answer = offered;
    // Both start as true, so in the case 0 the expected false can come only from the queued check
    // having run.
    bool simplifiedShown = true, warningShown = true;
    QString description, label;
    dialogs().Expect("QDialogOdinUpr");
    dialogs().Call([&](QWidget& dialog) {
      // isVisible() is true only while the window containing the widget is shown, so it has to be
      // asked during exec() and not after it.
      simplifiedShown = W<QWidget>(dialog, "linkButton_2")->isVisible();
      warningShown = W<QWidget>(dialog, "label_2")->isVisible();
      description = W<QCommandLinkButton>(dialog, "linkButton_1")->description();
      label = W<QLabel>(dialog, "label_1")->text();
    });
    dialogs().Click(offered == 0 ? "linkButton_1" : "linkButton_2");
    QDialogOdinUpr dialog(nullptr, &answer, 7, QStringLiteral("ГОСТ 5264-80-С8"));
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(simplifiedShown, offered == 1);
    EXPECT_EQ(warningShown, offered == 1);
    EXPECT_EQ(answer, offered) << "the first button answers 0, the second 1";
    EXPECT_TRUE(description.contains(QStringLiteral("7"))) << description.toStdString();
    EXPECT_TRUE(label.endsWith(QStringLiteral("ГОСТ 5264-80-С8")));
  }
  // Starts at 1 because a cancel that wrote a default 0 would go unnoticed with 0.
  int32_t untouched = 1;
  dialogs().Expect("QDialogOdinUpr");
  dialogs().Click("cancelButton");
  QDialogOdinUpr dialog(nullptr, &untouched, 7, QString());
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(untouched, 1);
}

TEST_F(ChoiceDialogsTest, TheBevelChoiceOffersTheCodedVariants) {
  // One row gives the code passed in, what the dialog should offer for it, the button to click and
  // the code expected back.
  struct Case {
    int32_t code;
    QString first;   // caption of the first button
    bool firstIcon;
    bool second;     // the second button shown
    const char* click;
    int32_t answer;
  };
  // The code selects the offer. With 31 two variants are shown and the second button answers 3.
  // With 4 one variant is shown: the first button answers 4 and the third 0. With 0 the first
  // button keeps its placeholder caption, has no icon and answers 0.
  const Case cases[] = {
      {31, Q(30568), true, true, "linkButton_2", 3},
      {4, Q(30570), true, false, "linkButton_1", 4},
      {4, Q(30570), true, false, "linkButton_3", 0},
      {0, QStringLiteral("CommandLinkButton"), false, false, "linkButton_1", 0},
  };
  for (const Case& c : cases) {
    // The dialog writes its answer through a pointer, so it works on a copy and the row stays
    // intact for the comparisons.
    int32_t code = c.code;
    QString first, second;
    bool firstIcon = false, secondShown = false;
    dialogs().Expect("QDialogSkos");
    dialogs().Call([&](QWidget& dialog) {
      auto* button = W<QCommandLinkButton>(dialog, "linkButton_1");
      first = button->text();
      firstIcon = !button->icon().isNull();
      secondShown = W<QWidget>(dialog, "linkButton_2")->isVisible();
      second = W<QCommandLinkButton>(dialog, "linkButton_2")->text();
    });
    dialogs().Click(c.click);
    QDialogSkos dialog(nullptr, &code);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted) << c.code;
    EXPECT_EQ(first, c.first) << c.code;
    EXPECT_EQ(firstIcon, c.firstIcon) << c.code;
    EXPECT_EQ(secondShown, c.second) << c.code;
    // The second button's caption is compared just for 31, since the other rows expect that button
    // to be hidden.
    if (c.code == 31) {
      EXPECT_EQ(second, Q(30567));
    }
    EXPECT_EQ(code, c.answer) << c.code << " " << c.click;
  }
  // Any of the answers clicked above would replace 31, so finding it unchanged shows that a cancel
  // writes nothing.
  int32_t kept = 31;
  dialogs().Expect("QDialogSkos");
  dialogs().Click("cancelButton");
  QDialogSkos dialog(nullptr, &kept);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(kept, 31);
}

TEST_F(ChoiceDialogsTest, TheParameterChangeAnswersAutomaticManualOrLeave) {
  // The outcome is carried by two values. The second and third buttons both close with Rejected,
  // and the exit flag is what tells them apart.
  struct Case {
    bool automatic;
    const char* click;
    int result;
    bool exit;
  };
  for (const Case& c : {Case{true, "linkButton_1", QDialog::Accepted, false},
                        Case{true, "linkButton_2", QDialog::Rejected, false},
                        Case{true, "linkButton_3", QDialog::Rejected, true},
                        Case{false, "cancelButton", QDialog::Rejected, false}}) {
    // Starts as true, so the rows expecting false show that the dialog itself clears the flag,
    // even when it is cancelled.
    bool exit = true;
    // Starts as the opposite of the expected value, so the comparison fails if the queued check
    // never runs.
    bool automaticShown = !c.automatic;
    dialogs().Expect("QDialogReversParam");
    dialogs().Call([&](QWidget& dialog) { automaticShown = W<QWidget>(dialog, "linkButton_1")->isVisible(); });
    dialogs().Click(c.click);
    QDialogReversParam dialog(nullptr, c.automatic, &exit);
    EXPECT_EQ(dialog.exec(), c.result) << c.click;
    EXPECT_EQ(exit, c.exit) << c.click;
    EXPECT_EQ(automaticShown, c.automatic);
  }
}

// Runs the dialog three times: for an edited designation, for a new one, and cancelled. The last
// constructor argument, false or true, decides whether the second box can be used.
TEST_F(ChoiceDialogsTest, TheLinkDialogWritesBothChoicesOnlyWhenAccepted) {
  int32_t current = 1, forNew = 1;
  bool secondEnabled = true;
  QString shown;
  dialogs().Expect("QDialogSvz");
  dialogs().Call([&](QWidget& dialog) {
    secondEnabled = W<QWidget>(dialog, "checkBox_2")->isEnabled();
    shown = W<QTextEdit>(dialog, "textEdit")->toPlainText();
  });
  // Only the first box is changed, so current goes from 1 to 0 while forNew keeps its 1.
  dialogs().Check("checkBox_1", false);
  dialogs().Click("okButton");
  QDialogSvz editing(nullptr, QStringLiteral("Связь"), current, forNew, false);
  EXPECT_EQ(editing.exec(), QDialog::Accepted);
  EXPECT_FALSE(secondEnabled) << "an edited designation leaves the choice for new ones alone";
  EXPECT_EQ(shown, QStringLiteral("Связь"));
  EXPECT_EQ(current, 0);
  EXPECT_EQ(forNew, 1);

  // The first run left current at 0, so both values are put back before the next dialog reads
  // them.
  current = 1;
  forNew = 1;
  bool firstAfterUncheck = true;
  dialogs().Expect("QDialogSvz");
  // Traced from 1 and 1: unchecking the second box takes the first with it, giving 0 and 0;
  // checking the first again gives 1 and 0. The state is read between the two steps because the
  // final values alone would not show the coupling.
  dialogs().Check("checkBox_2", false);
  dialogs().Call([&](QWidget& dialog) { firstAfterUncheck = W<QCheckBox>(dialog, "checkBox_1")->isChecked(); });
  dialogs().Check("checkBox_1", true);
  dialogs().Click("okButton");
  QDialogSvz creating(nullptr, QString(), current, forNew, true);
  EXPECT_EQ(creating.exec(), QDialog::Accepted);
  EXPECT_FALSE(firstAfterUncheck) << "unchecking the second box unchecks the first";
  EXPECT_EQ(current, 1) << "checking the first alone leaves the second as it is";
  EXPECT_EQ(forNew, 0);

  dialogs().Expect("QDialogSvz");
  // Changes a box before cancelling, so that there is a choice for the cancel to discard.
  dialogs().Check("checkBox_1", true);
  dialogs().Click("cancelButton");
  int32_t keptCurrent = 0, keptNew = 0;
  QDialogSvz cancelled(nullptr, QString(), keptCurrent, keptNew, true);
  EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
  EXPECT_EQ(keptCurrent, 0);
  EXPECT_EQ(keptNew, 0);
}

// ---------------------------------------------------------------- through the command

class JointChoiceTest : public WeldDialogTest {
 protected:
  // The part document exists before the command is created, and the command before its parameters
  // are set. The standard is filled in but the type left empty, which is the state that makes
  // Enter ask.
  void SetUp() override {
    WeldDialogTest::SetUp();
    host().CreateDocument(vtapi::vtDocumentPart);
    NewCommand();
    command_->GetTabPar()->lIndexTypeObozn = 0;
    command_->GetTextSt().m_sStandart = L"ГОСТ 5264-80";
    command_->GetTextSt().m_sTip.clear();
  }
};

TEST_F(JointChoiceTest, EnterWithoutAJointTypeAsksForTheJoint) {
  // Starts from an id that is none of the expected results, so the 198 seen after the cancel must
  // have been set by the run.
  g_CSeamline->SetCommandId(200);
  dialogs().Expect("QDialogChoiceTipHov");
  dialogs().Click("cancelButton");
  EXPECT_FALSE(command_->RunBondara(198)) << "a cancelled choice runs nothing";
  EXPECT_EQ(g_CSeamline->GetCommandId(), 198u);
  // The cancelled question left the type empty, so the second run asks again and needs its own
  // queued answer.
  dialogs().Expect("QDialogChoiceTipHov");
  dialogs().Click("linkButton_3");
  EXPECT_TRUE(command_->RunBondara(198));
  EXPECT_EQ(g_CSeamline->GetCommandId(), 192u) << "the tee joint's 3D command";
  // One window for the cancelled question and one for the accepted one; index 1 is the second.
  ASSERT_EQ(dialogs().Windows().size(), 2u);
  EXPECT_FALSE(dialogs().Windows()[1].mainWindowEnabled) << "the host is prepared for the dialog";
  // The type now begins with the lap letter and has a number after it. The command goes to 193,
  // and the window count staying at 2 proves that no dialog was opened.
  command_->GetTextSt().m_sTip = kLap + L"1";
  EXPECT_TRUE(command_->RunBondara(198));
  EXPECT_EQ(g_CSeamline->GetCommandId(), 193u) << "a known type asks nothing";
  EXPECT_EQ(dialogs().Windows().size(), 2u);
}

}  // namespace
}  // namespace seamline::test
