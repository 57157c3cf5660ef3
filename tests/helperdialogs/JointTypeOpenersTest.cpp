// The standard seam dialog's ways to the helper dialogs, on the shipped ГОСТ 5264-80: the
// pictures of its types, the filter menu, the menu of types under the type combo and the link.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "QButtonViewDoc.h"
#include "QDialogStdHov.h"
#include "QDialogTypeSvHov.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// The full row text of the standard's combo box, as it is chosen in standartCBox.
const std::wstring kGost5264 = L"ГОСТ 5264-80   Ручная дуговая сварка";
const std::wstring kC8 = L"\u04218", kT1 = L"\u04221";

// The queue is grouped by dialog: actions after an Expect belong to the dialog it names. All steps
// of the standard seam dialog are therefore queued first, including those that run after a helper
// dialog has closed, and the helper's own steps follow under their Expect.
class JointTypeOpenersTest : public WeldDialogTest {
 protected:
  // The standard seam dialog on ГОСТ 5264-80 by type with С8, then the actions queued after.
  void OpenOnC8() {
    dialogs().Expect("QDialogStdHov");
    dialogs().Choose("standartCBox", kGost5264);
    dialogs().Click("tipRButton");
    dialogs().Choose("tipCBox", kC8);
  }
  int Run() {
    QDialogStdHov dialog(nullptr, command_.get());
    return dialog.exec();
  }
  // The name must be that of a combo box in the dialog, as the found pointer is used directly.
  static QString Current(QWidget& dialog, const char* combo) { return dialog.findChild<QComboBox*>(combo)->currentText(); }
  // The shipped pictures of a family of the standard (the lower-case family letter first).
  static int ShippedPictures(const QString& family) {
    const QString folder = QString::fromStdString((BuildStage() / "Libs" / "Seamline" / "DataWeld" / "ГОСТ 5264-80").string());
    QStringList masks;
    for (int length = 1; length <= 6; ++length) masks << family + QString(length, QLatin1Char('?')) + ".vfg";
    return static_cast<int>(QDir(folder).entryList(masks, QDir::Files).size());
  }
};

TEST_F(JointTypeOpenersTest, ThePictureButtonChoosesTheTypeAndRefillsTheLists) {
  QString title, chosen;
  int count = 0;
  QString focused;
  OpenOnC8();
  dialogs().Click("konstrPButton");
  // Runs after the picture dialog has closed, so it reads the type that the dialog handed back.
  dialogs().Call([&chosen](QWidget& dialog) { chosen = Current(dialog, "tipCBox"); });
  dialogs().Reject();
  dialogs().Expect("QDialogTypeSvHov");
  dialogs().Call([&](QWidget& widget) {
    auto& dialog = static_cast<QDialogTypeSvHov&>(widget);
    title = dialog.windowTitle();
    count = static_cast<int>(dialog.Buttons().size());
    // If the focus is on something other than a picture button, focused stays empty and the
    // comparison with С8 fails.
    if (auto* button = qobject_cast<QButtonViewDoc*>(dialog.focusWidget())) focused = button->GetTip();
  });
  // Page Down moves the focus on from С8, and Return then takes the type of the button reached.
  dialogs().Key({}, "pagedown");
  dialogs().Key({}, "return");
  Run();
  EXPECT_EQ(title, QStringLiteral("ТИПЫ СВАРНЫХ ШВОВ ПО ГОСТ 5264-80"));
  // The expected count is the sum of the four families с, у, т and н, counted from the files
  // themselves.
  EXPECT_EQ(count, ShippedPictures(QStringLiteral("\u0441")) + ShippedPictures(QStringLiteral("\u0443")) +
                       ShippedPictures(QStringLiteral("\u0442")) + ShippedPictures(QStringLiteral("\u043D")));
  // A folder that was not found would give 0 on both sides of the check above; this one rules that
  // out.
  EXPECT_GT(count, 10);
  EXPECT_EQ(focused, QString::fromStdWString(kC8));
  EXPECT_FALSE(chosen.isEmpty());
  EXPECT_NE(chosen, QString::fromStdWString(kC8)) << "a page further on";
  EXPECT_TRUE(MessageTexts().empty()) << "every shipped type has its description";
}

TEST_F(JointTypeOpenersTest, TheFilterMenuOpensThePicturesOfTeeJointsOnly) {
  QString title;
  QStringList types;
  OpenOnC8();
  // The menu's answer is queued before the right click that brings the menu up.
  dialogs().Menu(Text(32216));  // the tee joints in the button's filter menu
  dialogs().RightClick("konstrPButton");
  dialogs().Reject();
  dialogs().Expect("QDialogTypeSvHov");
  dialogs().Call([&](QWidget& widget) {
    auto& dialog = static_cast<QDialogTypeSvHov&>(widget);
    title = dialog.windowTitle();
    for (QButtonViewDoc* button : dialog.Buttons()) types << button->GetTip();
  });
  dialogs().Reject();
  Run();
  // A filtered opening adds "::" and the family letter to the title.
  EXPECT_EQ(title, QStringLiteral("ТИПЫ СВАРНЫХ ШВОВ ПО ГОСТ 5264-80::\u0422"));
  EXPECT_EQ(types.size(), ShippedPictures(QStringLiteral("\u0442")));
  for (const QString& type : types) EXPECT_TRUE(type.startsWith(QStringLiteral("\u0422"))) << type.toStdString();
}

TEST_F(JointTypeOpenersTest, TheMenuOfTypesSetsTheTypeAndAPressOutsideChangesNothing) {
  QPoint menuAt, comboCorner;
  QString chosen, method;
  // -1 means not read yet; the reading below gives 0 while allFRButton is checked and 1 otherwise.
  int filterChecked = -1;
  OpenOnC8();
  dialogs().Call([&comboCorner](QWidget& dialog) {
    auto* combo = dialog.findChild<QComboBox*>("tipCBox");
    // height() - 1 is the combo's last pixel row, where the pop-up's top left corner is expected.
    comboCorner = combo->mapToGlobal(QPoint(0, combo->height() - 1));
  });
  dialogs().RightClick("tipCBox");
  dialogs().Call([&](QWidget& dialog) { chosen = Current(dialog, "tipCBox"); });
  // The second right click opens a second pop-up, played by the second Expect("QDialogMenuTip")
  // below.
  dialogs().RightClick("tipCBox");
  dialogs().Call([&](QWidget& dialog) {
    filterChecked = dialog.findChild<QPushButton*>("allFRButton")->isChecked() ? 0 : 1;
    method = Current(dialog, "tipCBox");
  });
  dialogs().Reject();
  dialogs().Expect("QDialogMenuTip");
  dialogs().Call([&menuAt](QWidget& dialog) { menuAt = dialog.pos(); });
  dialogs().Click(QString::fromStdWString(kT1).toStdString());
  dialogs().Expect("QDialogMenuTip");
  // Changes the filter inside the pop-up only; after the press outside, the dialog's allFRButton
  // must still be checked.
  dialogs().Click("cFRButton");
  dialogs().PressOutside();
  Run();
  EXPECT_EQ(menuAt, comboCorner) << "the pop-up opens under the type combo";
  EXPECT_EQ(chosen, QString::fromStdWString(kT1));
  EXPECT_EQ(filterChecked, 0) << "a press outside leaves the dialog's filter";
  EXPECT_EQ(method, QString::fromStdWString(kT1));
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(JointTypeOpenersTest, TheLinkButtonOpensTheLinkDialog) {
  bool secondEnabled = false;
  QString text;
  OpenOnC8();
  dialogs().Click("infoPButton");
  dialogs().Reject();
  dialogs().Expect("QDialogSvz");
  dialogs().Call([&](QWidget& dialog) {
    secondEnabled = dialog.findChild<QWidget*>("checkBox_2")->isEnabled();
    // Reading the text as a property needs no concrete text widget class here.
    text = dialog.findChild<QWidget*>("textEdit")->property("plainText").toString();
  });
  dialogs().Check("checkBox_2", true);
  dialogs().Click("okButton");
  Run();
  EXPECT_TRUE(secondEnabled) << "a new designation";
  EXPECT_TRUE(text.startsWith(Q(30319))) << text.toStdString();
  // The link dialog's OK is kept although the standard seam dialog was itself rejected afterwards.
  EXPECT_EQ(Tab().iSvzRazmerObozn, 1);
}

}  // namespace
}  // namespace seamline::test
