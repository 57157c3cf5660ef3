// The value fields of the ISO designation dialog: input rules, inch mode, the angle or width
// toggle, counts and the context menus of the value lists.
#include <QCheckBox>
#include <QLineEdit>
#include <QValidator>

#include "IsoDialogFixture.h"

namespace seamline::test {
namespace {

// The tests open the dialog directly and read GetTextISOTemp, the working record that follows each
// edit at once, without OK. Whatever the dialog should start with has to be in Record() before
// Open.
class IsoDialogFieldsTest : public IsoDialogTest {
 protected:
  // The text is taken by value because validate() wants a modifiable QString and may change it.
  // Only Acceptable counts: an unfinished, intermediate text gives false, and so does a field
  // without a validator.
  static bool Accepts(QComboBox* combo, QString text) {
    int position = 0;
    const QValidator* validator = combo->lineEdit()->validator();
    return validator && validator->validate(text, position) == QValidator::Acceptable;
  }
  // Returns the validator object itself, so that a test can tell by its address whether the rule
  // was exchanged.
  static const QValidator* Rule(QDialogSvHovISO& dialog, const char* name) {
    return Field(dialog, name)->lineEdit()->validator();
  }
  void SetUp() override {
    // The base comes first, since it creates the command that Record() dereferences.
    IsoDialogTest::SetUp();
    Record().m_CParamHov1Up.m_iOsnZnak = slISOAngleHov;
  }
};

// Inch mode is checked in two ways: by the validator object, which has to be a different one, and
// by whether "1/2" is accepted. The lower angle field is the counterexample, since an angle has no
// inch form and keeps its rule.
TEST_F(IsoDialogFieldsTest, InchModeChangesTheRulesOfLengthsDistancesWidthsAndSizesAtOnce) {
  Record().m_bAngl_widthDown = true;  // below: an angle
  Record().m_CParamHov1Down.m_iOsnZnak = slISOAngleHovImageDown;
  auto dialog = Open();
  QCheckBox* inches = Find<QCheckBox>(*dialog, "ckBox_Dyim");
  // One length, one distance and one width field. The upper angle field counts as a width here
  // because only the lower flag was set to angle.
  const char* changing[] = {"cBox_LenUp1", "cBox_ZazorDown2", "cBox_AngleUp"};
  EXPECT_FALSE(Accepts(Field(*dialog, "cBox_LenUp1"), "1/2"));
  EXPECT_FALSE(Accepts(Field(*dialog, "cBox_RazmUp1"), "1/2"));
  std::vector<const QValidator*> before;
  for (const char* name : changing) before.push_back(Rule(*dialog, name));
  const QValidator* angle = Rule(*dialog, "cBox_AngleDown");
  inches->click();
  EXPECT_TRUE(dialog->GetTextISOTemp().m_bDuim);
  for (size_t i = 0; i < std::size(changing); ++i) EXPECT_NE(Rule(*dialog, changing[i]), before[i]) << changing[i];
  EXPECT_EQ(Rule(*dialog, "cBox_AngleDown"), angle) << "the angle rule stays";
  EXPECT_TRUE(Accepts(Field(*dialog, "cBox_LenUp1"), "1/2"));
  EXPECT_TRUE(Accepts(Field(*dialog, "cBox_RazmUp1"), "1/2"));
  EXPECT_FALSE(Accepts(Field(*dialog, "cBox_AngleDown"), "1/2"));
  // TypeText inserts through the line edit, so the text is stored only if the new rule lets it in.
  TypeText(Field(*dialog, "cBox_LenUp1"), "1/2");
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_sDlinaHov, L"1/2");
  inches->click();
  EXPECT_FALSE(Accepts(Field(*dialog, "cBox_LenUp1"), "1/2"));
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_sDlinaHov, L"1/2") << "texts are not converted";
}

// The valid range is 1 to 1000: 0 and 1001 fall just outside it, and "2,5" is no whole number.
TEST_F(IsoDialogFieldsTest, CountsTakeWholeNumbersUpToAThousand) {
  auto dialog = Open();
  QComboBoxSL* count = Field(*dialog, "cBox_CountUp1");
  EXPECT_EQ(count->lineEdit()->maxLength(), 7);
  for (const char* good : {"1", "1000"}) EXPECT_TRUE(Accepts(count, good)) << good;
  // validate() takes both arguments by non-const reference, so they need to be variables. An empty
  // text may be rated Intermediate, hence the check against Invalid and not for Acceptable.
  QString empty;
  int position = 0;
  EXPECT_NE(count->lineEdit()->validator()->validate(empty, position), QValidator::Invalid) << "empty is allowed";
  for (const char* bad : {"0", "1001", "2,5"}) EXPECT_FALSE(Accepts(count, bad)) << bad;
  TypeText(count, "12");
  EXPECT_EQ(dialog->GetTextISOTemp().m_CParamHov1Up.m_sNElemHov, L"12");
}

// The field starts as a width holding "2". Each click flips the flag, swaps the entries and drops
// the text, because a width makes no sense as an angle.
TEST_F(IsoDialogFieldsTest, TheAngleToggleSwapsTheListsAndEmptiesTheText) {
  Record().m_sAngl_widthUp = L"2";
  auto dialog = Open();
  QComboBoxSL* angle = Field(*dialog, "cBox_AngleUp");
  const std::vector<QString> widths = Items(angle);
  QPushButton* toggle = Button(*dialog, "pB_AnglUp");
  toggle->click();
  EXPECT_TRUE(dialog->GetTextISOTemp().m_bAngl_widthUp);
  EXPECT_TRUE(dialog->GetTextISOTemp().m_sAngl_widthUp.empty());
  EXPECT_TRUE(angle->currentText().isEmpty());
  EXPECT_NE(Items(angle), widths);
  // 160 tells the two rules apart: it is valid as an angle and too large as a width.
  EXPECT_TRUE(Accepts(angle, "160"));
  toggle->click();
  EXPECT_EQ(Items(angle), widths) << "twice returns to the first list";
  EXPECT_TRUE(widths.front().isEmpty()) << "the empty value comes first";
  EXPECT_TRUE(angle->currentText().isEmpty());
  EXPECT_FALSE(Accepts(angle, "160")) << "a width stays under 100";
}

// The same handler serves both meanings of the field. PendingComboBox names the value list the
// menu is for: slCBWRazdISO for a width, slCBAnglISO after the toggle.
TEST_F(IsoDialogFieldsTest, TheContextMenuOfTheAngleFieldFollowsWhatItHolds) {
  auto dialog = Open();
  QComboBoxSL* angle = Field(*dialog, "cBox_AngleUp");
  angle->setFocus();
  dialog->OnRightClickAnglWidthUp(QPoint(2, 2));
  EXPECT_EQ(dialog->PendingComboBox(), QDialogBase::slCBWRazdISO);
  EXPECT_EQ(dialog->GetWidgetCB(QDialogBase::slCBWRazdISO), angle);
  Button(*dialog, "pB_AnglUp")->click();
  angle->setFocus();
  dialog->OnRightClickAnglWidthUp(QPoint(2, 2));
  EXPECT_EQ(dialog->PendingComboBox(), QDialogBase::slCBAnglISO);
}

// Several length fields share the code slCBLenISO, so the focus decides which one is meant, and
// without it the result is null. The field for slCBHerohISODown is found even though the focus is
// on a length, and slCBNum has no field here.
TEST_F(IsoDialogFieldsTest, FieldsOfTheBaseAreFoundByTheFocus) {
  auto dialog = Open();
  EXPECT_EQ(dialog->GetWidgetCB(QDialogBase::slCBLenISO), nullptr) << "no length field has the focus";
  Field(*dialog, "cBox_LenUp1")->setFocus();
  EXPECT_EQ(dialog->GetWidgetCB(QDialogBase::slCBLenISO), Field(*dialog, "cBox_LenUp1"));
  EXPECT_EQ(dialog->GetWidgetCB(QDialogBase::slCBHagISO), nullptr);
  EXPECT_EQ(dialog->GetWidgetCB(QDialogBase::slCBHerohISODown), Combo(*dialog, "cBox_HerDown"));
  EXPECT_EQ(dialog->GetWidgetCB(QDialogBase::slCBNum), nullptr);
}

}  // namespace
}  // namespace seamline::test
