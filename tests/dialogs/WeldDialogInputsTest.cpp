// The standard, size and text inputs of the weld designation dialogs, on the shipped databases.
#include <QTextEdit>

#include "WeldDialogFixture.h"

namespace seamline::test {
namespace {

// Keeps one initialised dialog for the whole test. It is a member, so it outlives the test body
// and has to be released by hand in TearDown.
class WeldDialogInputsTest : public WeldDialogTest {
 protected:
  void SetUp() override {
    WeldDialogTest::SetUp();
    dialog_ = Open(1604);
    // Messages raised while opening are dropped, so a test sees just those it causes itself.
    host().ClearMessages();
  }
  void TearDown() override {
    // The dialog holds a plain pointer to the command, which the base TearDown destroys, so it
    // goes first.
    dialog_.reset();
    WeldDialogTest::TearDown();
  }
  std::unique_ptr<TestWeldDialog> dialog_;
};

TEST_F(WeldDialogInputsTest, AStandardBringsItsJointTypesGroupsAndRows) {
  dialog_->GetParamStandart("ГОСТ 14771-76");
  EXPECT_EQ(dialog_->m_textTemp.m_sStandart, L"ГОСТ 14771-76") << "taken over once initialised";
  EXPECT_NE(dialog_->m_stStandart.sposob, 0);
  ASSERT_FALSE(dialog_->m_arrTipSpos.empty());
  // The flags count from 0 and the groups from 1: index 2 here is group 3, whose letter is "Т".
  EXPECT_TRUE(dialog_->m_stStandart.bFiltrTip[0]);
  EXPECT_TRUE(dialog_->m_stStandart.bFiltrTip[2]) << "tee joints";
  EXPECT_FALSE(dialog_->m_stStandart.bFiltrTip[4]);
  // The position depends on the database contents, so it is searched for, and the assertion below
  // stops the test before a missing type leads to an index past the end.
  size_t c1 = 0;
  while (c1 < dialog_->m_arrTipSpos.size() && std::wstring(dialog_->m_arrTipSpos[c1].tip) != L"С1") ++c1;
  ASSERT_LT(c1, dialog_->m_arrTipSpos.size());
  std::wstring method = L"ИН", unknown = L"ХХ";
  EXPECT_TRUE(dialog_->IsAddTip(c1, method));
  EXPECT_FALSE(dialog_->IsAddTip(c1, unknown));
  // An index equal to the size is one past the last entry and is refused.
  EXPECT_FALSE(dialog_->IsAddTip(dialog_->m_arrTipSpos.size(), method));

  // Loads the size rows of the standard set above; GetIndexParamRazmerHov searches these rows.
  dialog_->LoadParamTip();
  ASSERT_FALSE(dialog_->m_arrParTip.empty());
  EXPECT_EQ(std::wstring(dialog_->m_arrParTip[0].tip), L"С1");
  dialog_->m_textTemp.m_sTip = L"С1";
  dialog_->m_textTemp.m_sSposob = L"УП";
  EXPECT_EQ(dialog_->GetIndexParamRazmerHov(), 0) << "a row of method \"*\" matches every method";
  // "С" is not equal to "С1", so there is no row (-1) until bit 0x400 allows a match by the first
  // letter.
  dialog_->m_textTemp.m_sTip = L"С";
  EXPECT_EQ(dialog_->GetIndexParamRazmerHov(), -1);
  dialog_->m_stStandart.filtr |= 0x400;
  EXPECT_EQ(dialog_->GetIndexParamRazmerHov(), 0) << "matched by the first letter";
}

TEST_F(WeldDialogInputsTest, TheStandardsListSelectsTheWorkingStandard) {
  QComboBox standards;
  // Lower case and without the year, the stored text still finds its entry. The list item
  // continues after the designation, hence startsWith.
  dialog_->m_textTemp.m_sStandart = L"гост 14771";
  dialog_->InitListStandart(&standards, 0);
  ASSERT_GT(standards.count(), 1);
  EXPECT_TRUE(standards.currentText().startsWith("ГОСТ 14771-76"));
  QComboBox first;
  // With nothing stored the first entry is selected and also written back as the working standard,
  // without the run of spaces and the text behind it.
  dialog_->m_textTemp.m_sStandart.clear();
  dialog_->InitListStandart(&first, 0);
  EXPECT_EQ(first.currentIndex(), 0);
  EXPECT_FALSE(dialog_->m_textTemp.m_sStandart.empty());
  EXPECT_EQ(dialog_->m_textTemp.m_sStandart.find(L"   "), std::wstring::npos) << "cut to the designation";
}

TEST_F(WeldDialogInputsTest, GroupLettersAndTexts) {
  // Groups run from 1 to 5; the numbers just outside, 0 and 6, give an empty text instead of
  // failing.
  EXPECT_EQ(dialog_->GetFiltrStr(0), L"");
  EXPECT_EQ(dialog_->GetFiltrStr(6), L"");
  EXPECT_EQ(dialog_->GetFiltrStr(3), L"Т");
  EXPECT_EQ(dialog_->GetTextFiltrTipHov(5), Q(30466));
  EXPECT_TRUE(dialog_->GetTextFiltrTipHov(0).isEmpty());
}

TEST_F(WeldDialogInputsTest, JointTypeAndMethodMustAgree) {
  dialog_->GetParamStandart("ГОСТ 14771-76");
  // A type without a method gives message 30960, a method without a type 30959. The list is
  // compared after both calls, so it also proves their order and that each call reports once.
  dialog_->m_textTemp.m_sTip = L"С1";
  dialog_->m_textTemp.m_sSposob.clear();
  EXPECT_FALSE(dialog_->IsTipSposobMessage(true));
  dialog_->m_textTemp.m_sTip.clear();
  dialog_->m_textTemp.m_sSposob = L"ИН";
  EXPECT_FALSE(dialog_->IsTipSposobMessage(true));
  EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{Text(30960), Text(30959)}));
  dialog_->GetParamStandart("ГОСТ 5264-80");
  dialog_->m_textTemp.m_sTip = L"С2";
  dialog_->m_textTemp.m_sSposob.clear();
  EXPECT_TRUE(dialog_->IsTipSposobMessage(true)) << "a standard without methods";
}

TEST_F(WeldDialogInputsTest, LengthAndPitchAgreeWithThePitchSign) {
  CTextOboznSvHov& text = dialog_->m_textTemp;
  // With the chain sign the length has to be smaller than the pitch, so 50 on 50 is refused. With
  // the other sign it may be equal, so 50 on 50 passes and 60 on 50 does not.
  const struct {
    const wchar_t* length;
    const wchar_t* pitch;
    bool chain;
    bool accepted;
  } cases[] = {{L"50", L"50", true, false},
               {L"40", L"50", true, true},
               {L"50", L"50", false, true},
               {L"60", L"50", false, false},
               {L"60", L"50", true, false}};
  for (const auto& c : cases) {
    host().ClearMessages();
    text.m_sLhov = c.length;
    text.m_sHag = c.pitch;
    text.m_bZnakHag = c.chain;
    // Exactly one of the two signs is set in each row, and it decides which message a refusal
    // shows: 30469 for the chain sign, 30956 for the other.
    text.m_bZnakHagH = !c.chain;
    EXPECT_EQ(dialog_->ValidateLenAndHag(), c.accepted) << c.length << c.pitch << c.chain;
    const std::vector<std::wstring> expected =
        c.accepted ? std::vector<std::wstring>{} : std::vector<std::wstring>{Text(c.chain ? 30469 : 30956)};
    EXPECT_EQ(MessageTexts(), expected);
  }
  // The chain sign of the last row is still set, so 90 on 50 would be refused if the angle flag
  // did not switch the comparison off.
  text.m_bAnglL = true;
  text.m_sLhov = L"90";
  text.m_sHag = L"50";
  EXPECT_TRUE(dialog_->ValidateLenAndHag()) << "an angle length is not compared with a pitch";
}

TEST_F(WeldDialogInputsTest, ALongCategoryIsCutTo63WithAWarning) {
  // The limit is applied by the slot on the cursor signal, which runs inside setPlainText, so
  // field and stored text are already cut when it returns.
  dialog_->category->setPlainText(QString(64, QChar(u'К')));
  EXPECT_EQ(dialog_->category->toPlainText().size(), 63);
  EXPECT_EQ(dialog_->m_textTemp.m_CDopZnHer.m_sKatkontr, std::wstring(63, L'К'));
  ASSERT_FALSE(MessageTexts().empty());
  // Just the last message is compared; how often the warning appears is left open.
  EXPECT_EQ(MessageTexts().back(), L"Текст сокращён до 63 символов.");
}

TEST_F(WeldDialogInputsTest, AFaceSizeIsCopiedIntoTheDoubleSizeField) {
  // Gives the table exactly one row, so the copied size has a place to go.
  dialog_->m_arrParTip.resize(1);
  QComboBoxSL* face = dialog_->sizes[QDialogBase::slCBRazmSUp];
  QComboBoxSL* twin = dialog_->sizes[QDialogBase::slCBRazmDUp];
  // The working text keeps the input as typed, "8,50", while the twin field and the row get it
  // without the trailing zero, "8,5".
  dialog_->OnCurrentStrRazmSUp("8,50");
  EXPECT_EQ(dialog_->m_textTemp.m_sParam, L"8,50");
  EXPECT_EQ(twin->currentText(), "8,5");
  EXPECT_EQ(std::wstring(dialog_->m_arrParTip[0].stPTV.parF1[1]), L"8,5");
  dialog_->OnCurrentStrRazmSUp("");
  EXPECT_EQ(twin->currentText(), "8,5") << "clearing leaves the other field";
  EXPECT_EQ(std::wstring(dialog_->m_arrParTip[0].stPTV.parF1[1]), L"8,5");
  // The slot was called directly and does not write into its own field.
  EXPECT_TRUE(face->currentText().isEmpty());
  EXPECT_GT(dialog_->redraws, 0);
}

TEST_F(WeldDialogInputsTest, AStoredSizeSelectsTheEqualItemOnly) {
  QComboBox combo;
  combo.addItems({"8,5", "10", "12   комментарий"});
  // "8" is only the beginning of "8,5", so it counts as missing, and the true argument has it
  // added. It goes to the end, as the item "12" is still at index 2 afterwards.
  dialog_->FindSelectStrComboBox(&combo, L"8", true);
  EXPECT_EQ(combo.currentText(), "8") << "\"8\" never reopens as \"8,5\"";
  EXPECT_EQ(combo.count(), 4);
  // The stored value is compared with the part of the item before the run of spaces.
  dialog_->FindSelectStrComboBox(&combo, L"12", false);
  EXPECT_EQ(combo.currentIndex(), 2);
  dialog_->FindSelectStrComboBox(&combo, L"1", false);
  EXPECT_EQ(combo.currentIndex(), 2) << "nothing equal and nothing inserted: unchanged";
}

TEST_F(WeldDialogInputsTest, TheLengthFieldFollowsTheAngleFlagExceptForIdenticalSeams) {
  QComboBoxSL* length = dialog_->sizes[QDialogBase::slCBLen];
  dialog_->m_textTemp.m_sLhov = L"120";
  dialog_->SetLenSeam(length, nullptr);
  EXPECT_EQ(length->currentText(), "120");
  dialog_->m_textTemp.m_bAnglL = true;
  // The same text member holds a length or an angle; the flag decides which kind of field is
  // reported.
  dialog_->m_textTemp.m_sLhov = L"45";
  dialog_->SetLenSeam(length, nullptr);
  EXPECT_EQ(dialog_->GetTypeCBLen(), QDialogBase::slCBAnglL);

  auto odin = Open(1606);
  // This dialog reads its length from m_sLOdHov and keeps the length type even with the angle flag
  // set.
  odin->m_textTemp.m_bAnglL = true;
  odin->m_textTemp.m_CDopZnHer.m_sLOdHov = L"30";
  odin->SetLenSeam(odin->sizes[QDialogBase::slCBLen], nullptr);
  EXPECT_EQ(odin->sizes[QDialogBase::slCBLen]->currentText(), "30");
  EXPECT_EQ(odin->GetTypeCBLen(), QDialogBase::slCBLen);
}

}  // namespace
}  // namespace seamline::test
