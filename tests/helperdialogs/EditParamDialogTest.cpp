// The value editor over a field of its opener: decimals by column kind, steps within the range,
// the suggested values, typed and confirmed texts, the press outside and the reference button.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "QDialogEditParam.h"
#include "DialogFixture.h"

namespace seamline::test {
namespace {

// An opener with a reference book: the editor's parent is a field of it.
class BookOpener : public QWidget, public ReferenceBookOpener {
 public:
  // The field is a child of the opener, so Qt deletes it together with the opener and the editor's
  // parent chain leads from the field to this class.
  BookOpener() : field(new QWidget(this)) { resize(300, 100); }
  void SetRunBookDlg(bool bRun) override { bRunBookDlg_ = bRun; }
  QWidget* field;
  bool bRunBookDlg_ = false;
};

// Each test first queues what the user does, then calls Run, which blocks in exec() while the
// queue is played. Results may be checked only after Run returns.
class EditParamTest : public DialogTest {
 protected:
  // Runs the editor on value over the opener's field; the actions are queued before.
  int Run(double& value, double min, double max, slTypeColumnList kind, bool book = false,
          std::vector<std::wstring> values = {}) {
    // The editor gets the caller's value itself, and it is destroyed on return, so the tests judge
    // it by value and by the exec() code.
    QDialogEditParam editor(opener_.field, QPoint(100, 100), values, value, min, max, kind, book);
    return editor.exec();
  }
  // Only queues the reading: text is filled later, inside Run, so it must outlive that call. It
  // stays unchanged if the widget found is not a combo box.
  void Read(const char* object, QString& text) {
    dialogs().Call([object, &text](QWidget& dialog) {
      QWidget* widget = dialog.findChild<QWidget*>(object);
      if (auto* combo = qobject_cast<QComboBox*>(widget)) text = combo->currentText();
    });
  }
  BookOpener opener_;
};

TEST_F(EditParamTest, StepsStayInTheRangeAndShowTheColumnsDecimals) {
  double value = 12.3;
  QString opened, stepped;
  dialogs().Expect("QDialogEditParam");
  Read("cbNumber", opened);
  // Each fractional step adds 0.1: 12,30 becomes 12,40 and then 12,50.
  dialogs().Click("tbUpFract");
  dialogs().Click("tbUpFract");
  Read("cbNumber", stepped);
  dialogs().Click("pbOK");
  EXPECT_EQ(Run(value, 0.01, 10000, slLwSeamColumn), QDialog::Accepted);
  EXPECT_EQ(opened, QStringLiteral("12,30"));
  EXPECT_EQ(stepped, QStringLiteral("12,50"));
  // Two additions of 0.1 are not exact in binary, hence a tolerance here where the checks of the
  // bounds use equality.
  EXPECT_NEAR(value, 12.5, 1e-9);

  value = 0.5;
  dialogs().Expect("QDialogEditParam");
  // A step down from 0.5 stops at the minimum 0.01 and does not go on to zero or below; the text
  // follows with two decimals.
  dialogs().Click("tbDown");
  Read("cbNumber", stepped);
  dialogs().Click("pbOK");
  Run(value, 0.01, 10000, slLwSeamColumn);
  EXPECT_DOUBLE_EQ(value, 0.01);
  EXPECT_EQ(stepped, QStringLiteral("0,01"));

  value = 49.5;
  dialogs().Expect("QDialogEditParam");
  // The upper bound is held the same way: from 49.5 the step ends exactly on 50, the maximum
  // passed to Run.
  dialogs().Click("tbUp");
  dialogs().Click("pbOK");
  Run(value, 0, 50, slSeamMassColumn);
  EXPECT_DOUBLE_EQ(value, 50);

  struct Case {
    slTypeColumnList kind;
    QString shown;
  };
  // The kind alone decides the decimals of the same 1.25: four for mass and section, three for
  // slNotDefined, two for slLwObjColumn.
  for (const Case& c : {Case{slSeamMassColumn, "1,2500"}, Case{slNotDefined, "1,250"}, Case{slLwObjColumn, "1,25"},
                        Case{slSectionColumn, "1,2500"}}) {
    double one = 1.25;
    QString text;
    dialogs().Expect("QDialogEditParam");
    Read("cbNumber", text);
    dialogs().Click("pbCancel");
    EXPECT_EQ(Run(one, 0, 10, c.kind), QDialog::Rejected);
    EXPECT_EQ(text, c.shown) << c.kind;
  }
}

TEST_F(EditParamTest, SuggestedValuesOutsideTheRangeAreLeftOut) {
  // 3 is not among the suggestions, so its absence from the first list shows that the current
  // value is not added when some suggestion remains.
  double value = 3;
  QStringList items;
  dialogs().Expect("QDialogEditParam");
  dialogs().Call([&](QWidget& dialog) {
    auto* combo = dialog.findChild<QComboBox*>("cbNumber");
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  });
  dialogs().Click("pbCancel");
  // 99999 lies above the maximum 50 and gets no row. The others are parsed with a decimal comma
  // and shown again in the column's format, so "1,5" becomes "1,500".
  Run(value, 0, 50, slNotDefined, false, {L"1,5", L"2", L"99999"});
  EXPECT_EQ(items, (QStringList{"1,500", "2,000"}));
  EXPECT_DOUBLE_EQ(value, 3) << "cancel leaves the value";

  dialogs().Expect("QDialogEditParam");
  dialogs().Call([&](QWidget& dialog) {
    // The list still holds the rows of the first run; without clearing, the new ones would be
    // appended to them.
    items.clear();
    auto* combo = dialog.findChild<QComboBox*>("cbNumber");
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  });
  dialogs().Click("pbCancel");
  Run(value, 0, 50, slNotDefined, false, {L"99999"});
  EXPECT_EQ(items, (QStringList{"3,000"})) << "an empty list gets the current value";
}

TEST_F(EditParamTest, TypedTextsAndTheWaysOut) {
  double value = 5;
  dialogs().Expect("QDialogEditParam");
  dialogs().Type("cbNumber", L"7,25");
  // Return closes the editor as accepted by itself, so no click on OK is queued.
  dialogs().Key("cbNumber", "return");
  EXPECT_EQ(Run(value, 0, 50, slNotDefined), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(value, 7.25) << "Return takes the typed text";

  value = 5;
  dialogs().Expect("QDialogEditParam");
  // A decimal point is read like the comma typed above.
  dialogs().Type("cbNumber", L"8.5");
  dialogs().Click("pbOK");
  Run(value, 0, 50, slNotDefined);
  EXPECT_DOUBLE_EQ(value, 8.5) << "OK takes a typed number too";

  value = 5;
  dialogs().Expect("QDialogEditParam");
  dialogs().PressOutside();
  EXPECT_EQ(Run(value, 0, 50, slNotDefined), QDialog::Rejected);
  EXPECT_DOUBLE_EQ(value, 5);
  // A mouse grab left behind after the editor closes would keep sending mouse input to one widget.
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(EditParamTest, TheReferenceButtonAsksTheOpenerForItsBook) {
  struct Case {
    slTypeColumnList kind;
    bool offered;
    bool shown;
  };
  // The first and fourth rows share a kind and differ only in the offer; the last four kinds but
  // one show that an offer alone is not enough: kind and offer must both allow the button.
  const Case cases[] = {{slSeamDensityColumn, true, true}, {slLwSeamColumn, true, true}, {slCommentColumn, true, true},
                        {slSeamDensityColumn, false, false}, {slNotDefined, true, false}, {slSectionColumn, true, false},
                        {slLwSeamSummColumn, true, false}, {slMassSummColumn, true, false}};
  for (const Case& c : cases) {
    double value = 1;
    // Starts as the opposite of the expected value, so a reading that did not take place fails the
    // check.
    bool shown = !c.shown;
    int width = 0;
    dialogs().Expect("QDialogEditParam");
    dialogs().Call([&](QWidget& dialog) {
      shown = dialog.findChild<QWidget*>("pbSprav")->isVisible();
      width = dialog.width();
    });
    dialogs().Click("pbCancel");
    Run(value, 0, 10, c.kind, c.offered);
    EXPECT_EQ(shown, c.shown) << c.kind;
    // Without the button the dialog is 29 pixels narrower: 244 - 215.
    EXPECT_EQ(width, c.shown ? 244 : 215) << c.kind;
  }
  double value = 1;
  dialogs().Expect("QDialogEditParam");
  // The step moves the editor's number away from 1 first, so value still being 1 at the end shows
  // that leaving for the book writes nothing back.
  dialogs().Click("tbUp");
  dialogs().Click("pbSprav");
  // The button closes the editor as rejected, and the request reaches the opener only through
  // SetRunBookDlg.
  EXPECT_EQ(Run(value, 0, 10, slLwSeamColumn, true), QDialog::Rejected);
  EXPECT_TRUE(opener_.bRunBookDlg_);
  EXPECT_DOUBLE_EQ(value, 1);
}

}  // namespace
}  // namespace seamline::test
