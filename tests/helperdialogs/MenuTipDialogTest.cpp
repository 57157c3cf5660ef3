// The pop-up menu of joint types over a designation dialog's type combo: one button per type,
// the kind filter and the welding method, rows of ten (fifteen for non-standard names), the
// height, a choice, a press outside, and the mouse grab ended on every way out.
#include <QComboBox>
#include <QToolButton>

#include "QDialogMenuTip.h"
#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// Cyrillic С, У, Т and Н, the first letters of the standard joint types.
const std::wstring kMenuC = L"\u0421", kMenuU = L"\u0423", kMenuT = L"\u0422", kMenuN = L"\u041D";

// A designation dialog whose types go by a welding method when one is set.
class MethodDialog : public TestWeldDialog {
 public:
  using TestWeldDialog::TestWeldDialog;
  // The number selects the text: 0 gives the caption with the method, 1 a text made from the type
  // in pStr, 2 the bare method. An empty method gives empty texts for 0 and 2, which leaves the
  // types unfiltered by method. pStr is read for 1 only.
  QString GetStrTextParam(int iTypeParam, const wchar_t* pStr) override {
    if (iTypeParam == 0) return method.isEmpty() ? QString() : QStringLiteral("Способ: ") + method;
    if (iTypeParam == 1) return QStringLiteral("Тип ") + QString::fromWCharArray(pStr);
    return iTypeParam == 2 ? method : QString();
  }
  QString method;
};

stDBTipSposob TypeRow(const std::wstring& tip, const std::wstring& kind, std::vector<std::wstring> methods = {}) {
  stDBTipSposob row{};
  // The row starts zeroed and one character less than the array is copied, so a name that is too
  // long is cut and still ends with a zero.
  std::wcsncpy(row.tip, tip.c_str(), std::size(row.tip) - 1);
  std::wcsncpy(row.typeTip, kind.c_str(), std::size(row.typeTip) - 1);
  wchar_t* fields[] = {row.sposob1, row.sposob2, row.sposob3, row.sposob4};
  // A row has four method fields; further methods are dropped, and each text is cut to 11
  // characters.
  for (size_t i = 0; i < methods.size() && i < std::size(fields); ++i) std::wcsncpy(fields[i], methods[i].c_str(), 11);
  return row;
}

class MenuTipTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    WeldDialogTest::SetUp();
    owner_ = std::make_unique<MethodDialog>(command_.get(), 1604);
    // The owner dialog owns the combo, so combo_ is valid only as long as owner_ lives.
    combo_ = new QComboBox(owner_.get());
    combo_->setGeometry(30, 74, 70, 24);
    // The owner is placed and shown first, because the pop-up's expected position is computed from
    // the combo's global coordinates.
    owner_->move(200, 150);
    owner_->show();
    std::fill(std::begin(owner_->m_stStandart.bFiltrTip), std::end(owner_->m_stStandart.bFiltrTip), true);
  }
  void TearDown() override {
    // The owner was built on command_ of the base fixture, so it goes before the base is torn
    // down.
    owner_.reset();
    WeldDialogTest::TearDown();
  }
  // The buttons' captions and the pop-up's height, read as it is shown.
  void ReadButtons(QStringList& captions, int& height) {
    dialogs().Call([&captions, &height](QWidget& dialog) {
      // Clearing first lets one test read the buttons several times, before and after a filter
      // change.
      captions.clear();
      for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (button->isVisible()) captions << button->text();
      height = dialog.height();
    });
  }
  // filter and chosen carry the result out: the menu writes to the caller's variables, and exec()
  // tells only whether a type was chosen.
  int RunSt(int& filter, QString& chosen) {
    QDialogMenuTip menu(combo_, filter, chosen, &owner_->m_arrTipSpos, owner_.get());
    return menu.exec();
  }
  std::unique_ptr<MethodDialog> owner_;
  QComboBox* combo_ = nullptr;
};

TEST_F(MenuTipTest, OneButtonPerTypeNoneForTheRowOfAllTypesAndTheFilterByKind) {
  // Three rows of С5 with different methods must give one button, and the "*" row none, so six
  // rows end as three buttons.
  owner_->m_arrTipSpos = {TypeRow(L"*", L"", {L"A1"}), TypeRow(kMenuC + L"5", kMenuC, {L"A1"}), TypeRow(kMenuC + L"5", kMenuC, {L"A2"}),
                          TypeRow(kMenuC + L"5", kMenuC, {L"A3"}), TypeRow(kMenuT + L"2", kMenuT, {L"A1"}), TypeRow(kMenuU + L"4", kMenuU, {L"A2"})};
  int filter = 0;
  QString chosen;
  QStringList all, tees;
  int height = 0;
  dialogs().Expect("QDialogMenuTip");
  ReadButtons(all, height);
  dialogs().Click("tFRButton");
  // The filter button leaves the pop-up open, so the same run can read the reduced list and then
  // choose from it.
  ReadButtons(tees, height);
  dialogs().Click(QString::fromStdWString(kMenuT + L"2").toStdString());
  EXPECT_EQ(RunSt(filter, chosen), QDialog::Accepted);
  EXPECT_EQ(all, (QStringList{QString::fromStdWString(kMenuC + L"5"), QString::fromStdWString(kMenuT + L"2"),
                              QString::fromStdWString(kMenuU + L"4")}));
  EXPECT_EQ(tees, (QStringList{QString::fromStdWString(kMenuT + L"2")}));
  EXPECT_EQ(chosen, QString::fromStdWString(kMenuT + L"2"));
  // The filter comes back as a number: 3 for tee joints here, while 0 shows all types.
  EXPECT_EQ(filter, 3);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(MenuTipTest, ByMethodTypesWithoutTheMethodAreHidden) {
  // With method A1 set, С5 and Н1 stay, although Н1 has it only as its second method; Т2 has A2
  // alone and is hidden.
  owner_->m_arrTipSpos = {TypeRow(kMenuC + L"5", kMenuC, {L"A1"}), TypeRow(kMenuT + L"2", kMenuT, {L"A2"}),
                          TypeRow(kMenuN + L"1", kMenuN, {L"A2", L"A1"})};
  owner_->method = QStringLiteral("A1");
  int filter = 0;
  QString chosen, label;
  QStringList shown;
  int height = 0;
  dialogs().Expect("QDialogMenuTip");
  ReadButtons(shown, height);
  dialogs().Print("label");
  dialogs().PressOutside();
  EXPECT_EQ(RunSt(filter, chosen), QDialog::Rejected);
  EXPECT_EQ(shown, (QStringList{QString::fromStdWString(kMenuC + L"5"), QString::fromStdWString(kMenuN + L"1")}));
  // The label shows the text that GetStrTextParam returns for 0.
  EXPECT_EQ(dialogs().Printed().back(), L"Способ: A1");
  EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(MenuTipTest, RowsOfTenAndTheHeightOfTheUsedRows) {
  struct Case {
    int count;
    int height;
  };
  // An empty menu is 43 high and each used row adds 25: 23 types fill three rows, 43 + 75 = 118,
  // and 20 fill exactly two, 43 + 50 = 93, with no empty third row.
  for (const Case& c : {Case{23, 118}, Case{20, 93}, Case{0, 43}}) {
    owner_->m_arrTipSpos.clear();
    // The names С1, С2 and so on must differ, since rows with the same type share one button.
    for (int i = 1; i <= c.count; ++i) owner_->m_arrTipSpos.push_back(TypeRow(kMenuC + std::to_wstring(i), kMenuC));
    int filter = 0;
    QString chosen;
    QStringList shown;
    int height = 0;
    QPoint last;
    dialogs().Expect("QDialogMenuTip");
    ReadButtons(shown, height);
    dialogs().Call([&last](QWidget& dialog) {
      const auto buttons = dialog.findChildren<QToolButton*>();
      if (!buttons.isEmpty()) last = buttons.back()->pos();
    });
    dialogs().Reject();
    RunSt(filter, chosen);
    EXPECT_EQ(shown.size(), c.count);
    EXPECT_EQ(height, c.height) << c.count;
    if (c.count == 23) {
      // The 23rd button has index 22, so with ten to a row it stands in column 2 of row 2, both
      // counted from 0: x = 5 + 92 = 97, y = 38 + 50 = 88.
      EXPECT_EQ(last, QPoint(5 + 46 * 2, 38 + 25 * 2));
    }
  }
}

TEST_F(MenuTipTest, ThePopUpOpensUnderTheComboAndAPressOutsideKeepsTheNewFilter) {
  owner_->m_arrTipSpos = {TypeRow(kMenuC + L"5", kMenuC), TypeRow(kMenuT + L"2", kMenuT)};
  int filter = 0;
  QString chosen;
  QPoint where;
  dialogs().Expect("QDialogMenuTip");
  dialogs().Call([&where](QWidget& dialog) { where = dialog.pos(); });
  // Unlike a type, which is set only by a choice, the filter reaches the caller's variable on the
  // click itself and survives the rejection.
  dialogs().Click("cFRButton");
  dialogs().PressOutside();
  EXPECT_EQ(RunSt(filter, chosen), QDialog::Rejected);
  EXPECT_EQ(where, combo_->mapToGlobal(QPoint(0, combo_->height() - 1)));
  EXPECT_EQ(filter, 1) << "the filter is written at once";
  EXPECT_TRUE(chosen.isEmpty());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(MenuTipTest, NonStandardNamesByTheOtherFilter) {
  // Besides the four standard letters there are a Latin name, a Cyrillic one with another first
  // letter, and an empty name.
  std::vector<std::wstring> names = {kMenuC + L"1", kMenuN + L"2", L"Z3", L"\u0410\u0411", kMenuT + L"4", kMenuU + L"5", L""};
  struct Case {
    int filter;
    QStringList shown;
  };
  // Filter 5 keeps the names that start with none of С, У, Т, Н, and filter 1 those with С. The
  // empty name passes every filter here.
  const Case cases[] = {
      {5, {"Z3", QString::fromStdWString(L"\u0410\u0411"), ""}},
      {1, {QString::fromStdWString(kMenuC + L"1"), ""}},
      {0, {QString::fromStdWString(kMenuC + L"1"), QString::fromStdWString(kMenuN + L"2"), "Z3",
           QString::fromStdWString(L"\u0410\u0411"), QString::fromStdWString(kMenuT + L"4"),
           QString::fromStdWString(kMenuU + L"5"), ""}},
  };
  for (const Case& c : cases) {
    int filter = c.filter;
    QString chosen;
    QStringList shown;
    int height = 0, width = 0;
    dialogs().Expect("QDialogMenuTip");
    ReadButtons(shown, height);
    dialogs().Call([&width](QWidget& dialog) { width = dialog.width(); });
    dialogs().Reject();
    // This menu takes plain names in place of type rows, so RunSt, which passes the owner's rows,
    // does not fit.
    QDialogMenuTip menu(combo_, filter, chosen, &names, owner_.get());
    menu.exec();
    EXPECT_EQ(shown, c.shown) << c.filter;
    // The width does not follow the content: 700 for two, three or seven buttons.
    EXPECT_EQ(width, 700);
  }
}

}  // namespace
}  // namespace seamline::test
