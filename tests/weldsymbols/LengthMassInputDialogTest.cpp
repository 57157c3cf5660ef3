// The length and mass dialog of one designation: the calculation ways, the deposited length of
// intermittent seams, the mass by its methods and what OK, Cancel and the automatic button write.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "QComboBoxSL.h"
#include "QDialogInputMass.h"
#include "Tables/CCalculeWeldLenMass.h"
#include "WeldGenFunction.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

class LengthMassInputTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    ASSERT_TRUE(Prepare(200));
    Tab().bCalculLenMassSvHov = true;
    Tab().lIndexTypeObozn = 0;
  }
  // A standard seam, chain-intermittent with L and T when given.
  void Chain(const std::wstring& length, const std::wstring& pitch) {
    CTextOboznSvHov& text = Command().GetTextSt();
    text.m_sStandart = L"ГОСТ 14771-76";
    text.m_sTip = L"Т1";
    text.m_sLhov = length;
    text.m_sHag = pitch;
    text.m_bZnakHag = true;
  }
  std::unique_ptr<QDialogInputMass> Open(ParamObozLsM* row = nullptr, CBaseProcess* process = nullptr) {
    autoCalculate_ = setLT_ = false;
    auto dialog = std::make_unique<QDialogInputMass>(nullptr, process ? process : &Command(), autoCalculate_, setLT_,
                                                     row);
    dialog_ = dialog.get();
    return dialog;
  }
  template <class T = QComboBoxSL>
  T* W(const char* name) {
    T* widget = dialog_->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  std::string Text(const char* field) { return W<QComboBox>(field)->currentText().toStdString(); }
  double Value(const char* field) { return GetZnParam(W<QComboBox>(field)->currentText().toStdWString(), false); }
  void Type(const char* field, const QString& text) { W(field)->setEditText(text); }
  std::vector<int> Ways() {
    std::vector<int> ways;
    QComboBox* box = W<QComboBox>("srComboBox");
    for (int i = 0; i < box->count(); ++i) ways.push_back(box->itemData(i).toInt());
    return ways;
  }
  void Way(int way) {
    QComboBox* box = W<QComboBox>("srComboBox");
    box->setCurrentIndex(box->findData(way));
    dialog_->OnChangedWayCalculationLen();
  }
  void MassMethod(int method) {
    W<QComboBox>("srmComboBox")->setCurrentIndex(method - 1);
    dialog_->OnChangedWayCalculationMass();
  }
  bool Enabled(const char* name) { return W<QWidget>(name)->isEnabled(); }
  std::vector<std::wstring> Warnings() { return MessageTexts(); }

  vtapi::IVeltraDocumentPtr drawing_;
  QDialogInputMass* dialog_ = nullptr;
  bool autoCalculate_ = false;
  bool setLT_ = false;
};

TEST_F(LengthMassInputTest, TheWaysOfAContinuousIntermittentAndIsoSeam) {
  auto dialog = Open();
  EXPECT_EQ(Ways(), std::vector<int>{0});
  EXPECT_FALSE(Enabled("tComboBox"));
  EXPECT_FALSE(Enabled("tLabel"));
  EXPECT_FALSE(Enabled("nComboBox"));
  EXPECT_TRUE(W<QWidget>("lButton")->isVisibleTo(dialog.get()));
  Chain(L"50", L"100");
  dialog = Open();
  EXPECT_EQ(Ways(), (std::vector<int>{1, 2, 3, 4, 5}));
  // Each way disables what it computes, with its label, whatever its place in the list.
  struct Case {
    int way;
    std::vector<const char*> results;
  };
  for (const Case& c : {Case{1, {"zazorComboBox", "nComboBox"}}, Case{2, {"tComboBox", "nComboBox"}},
                        Case{3, {"zazorComboBox"}}, Case{4, {"tComboBox"}}, Case{5, {"lComboBox"}}}) {
    Way(c.way);
    for (const char* field : {"lComboBox", "tComboBox", "zazorComboBox", "nComboBox"}) {
      const bool result = std::find(c.results.begin(), c.results.end(), std::string_view(field)) != c.results.end();
      EXPECT_EQ(Enabled(field), !result) << c.way << " " << field;
    }
    EXPECT_EQ(Enabled("zazorLabel"), Enabled("zazorComboBox")) << c.way;
  }
  Tab().lIndexTypeObozn = 4;  // an ISO designation whose first seam has a length and a gap
  Command().GetTextISO().m_CParamHov1Up.m_iOsnZnak = 1;
  Command().GetTextISO().m_CParamHov1Up.m_sDlinaHov = L"50";
  Command().GetTextISO().m_CParamHov1Up.m_sHagElemHov = L"30";
  Command().GetTextISO().m_CParamHov1Up.m_sNElemHov = L"3";
  dialog = Open();
  EXPECT_EQ(Ways(), (std::vector<int>{6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(W<QPushButton>("lButton")->text().toStdString(), "Ln=");
}

// F(Lo, L, T): floor(Lo / T) whole pitches, each with a piece of L; the rest of Lo after them adds
// one more piece of at most L, and n counts every piece that Ls adds up.
TEST_F(LengthMassInputTest, TheDepositedLengthOfTheWays) {
  struct Case {
    bool iso;
    int way;
    const char *lo, *l, *t, *gap;
    const char *wantL, *wantT, *wantGap, *wantN;
    double wantLs;
  };
  for (const Case& c : {
           Case{false, 1, "1000", "50", "100", "", "50", "100", "50", "10", 500},  // 10 x 50 + min(50, 0)
           Case{false, 1, "1030", "50", "100", "", "50", "100", "50", "11", 530},  // + min(50, 30)
           Case{false, 1, "1070", "50", "100", "", "50", "100", "50", "11", 550},  // + min(50, 70)
           Case{true, 11, "250", "", "100", "40", "60", "100", "40", "3", 170},    // L 60: 2 x 60 + min(60, 50)
           Case{false, 1, "0", "50", "100", "", "50", "100", "50", "", 0},
           Case{false, 2, "0", "50", "", "50", "50", "100", "50", "", 0},
           Case{true, 9, "0", "50", "100", "", "50", "100", "50", "", 0},
           Case{true, 10, "0", "50", "", "50", "50", "100", "50", "", 0},
           Case{true, 11, "0", "", "100", "40", "60", "100", "40", "", 0},
       }) {
    Chain(L"50", L"100");
    Tab().lIndexTypeObozn = c.iso ? 4 : 0;
    Command().GetTextISO().m_CParamHov1Up.m_iOsnZnak = 1;
    Command().GetTextISO().m_CParamHov1Up.m_sDlinaHov = L"50";
    Command().GetTextISO().m_CParamHov1Up.m_sHagElemHov = L"50";
    Command().GetTextISO().m_CParamHov1Up.m_sNElemHov = L"3";  // intermittent
    auto dialog = Open();
    Way(c.way);
    Type("loComboBox", c.lo);
    Type("lComboBox", c.l);
    Type("tComboBox", c.t);
    Type("zazorComboBox", c.gap);
    dialog->OnCalculateMassSeam();
    EXPECT_EQ(Text("lComboBox"), c.wantL) << c.way << " " << c.lo;
    EXPECT_EQ(Text("tComboBox"), c.wantT) << c.way << " " << c.lo;
    EXPECT_EQ(Text("zazorComboBox"), c.wantGap) << c.way << " " << c.lo;
    EXPECT_EQ(Text("nComboBox"), c.wantN) << c.way << " " << c.lo;
    EXPECT_DOUBLE_EQ(Value("lsComboBox"), c.wantLs) << c.way << " " << c.lo;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(LengthMassInputTest, ImpossibleSegmentsWarnAndChangeNothing) {
  Chain(L"50", L"100");
  struct Case {
    int way;
    const char *l, *t, *gap;
    int warning;
  };
  for (const Case& c : {Case{1, "50", "50", "", 31477}, Case{2, "50", "", "0", 31477}, Case{5, "", "40", "40", 31486},
                        Case{5, "", "30", "40", 31486}}) {
    host().ClearMessages();
    auto dialog = Open();
    Way(c.way);
    Type("loComboBox", "1000");
    Type("lComboBox", c.l);
    Type("tComboBox", c.t);
    Type("zazorComboBox", c.gap);
    const std::string before[] = {Text("lComboBox"), Text("tComboBox"), Text("zazorComboBox"), Text("lsComboBox"),
                                  Text("mComboBox")};
    dialog->OnCalculateMassSeam();
    ASSERT_EQ(MessageTexts().size(), 1u) << c.way;
    EXPECT_EQ(MessageTexts()[0], WeldSymbolsTest::Text(c.warning)) << c.way;
    const std::string after[] = {Text("lComboBox"), Text("tComboBox"), Text("zazorComboBox"), Text("lsComboBox"),
                                 Text("mComboBox")};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after))) << c.way;
  }
}

TEST_F(LengthMassInputTest, TheContinuousWayCopiesLoIntoLAndLIntoLs) {
  auto dialog = Open();
  Type("loComboBox", "730");
  W<QPushButton>("lButton")->click();
  EXPECT_EQ(Text("lComboBox"), "730");
  Type("lComboBox", "500");
  W<QPushButton>("lsButton")->click();
  EXPECT_EQ(Text("lsComboBox"), "500");
  EXPECT_EQ(Text("tComboBox"), "");
  EXPECT_EQ(Text("nComboBox"), "");
}

// M = 0.001 · Ls [mm] · S [mm²] · ρ [g/mm³] kg. Tee Т1 with leg k 4: fillet section k²/2 = 8 mm²;
// steel 0.00785 g/mm³.
TEST_F(LengthMassInputTest, TheMassByItsThreeMethods) {
  Chain(L"50", L"100");
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.dSection = 8;
  p.dSeamDensity = 0.00785;
  p.dMassPerMeterOfSeam = 0.25;
  p.iMassMethod = 1;
  auto dialog = Open();
  Way(1);
  Type("loComboBox", "1000");
  dialog->OnCalculateMassSeam();  // Ls 500 mm x 8 mm² = 4000 mm³ = 4 cm³ x 7.85 g/cm³ = 31.4 g
  EXPECT_EQ(Text("mComboBox"), "0,0314");
  Type("tComboBox", "150");
  dialog->OnCalculateMassSeam();  // n 7: 6 x 50 + min(50, 100) = 350 mm; 2.8 cm³ = 21.98 g
  EXPECT_EQ(Text("nComboBox"), "7");
  EXPECT_EQ(Text("lsComboBox"), "350");
  EXPECT_EQ(Text("mComboBox"), "0,022");
  p.dSection = 10;
  Type("lsComboBox", "1000");  // 1000 mm x 10 mm² = 10 cm³ x 7.85 = 78.5 g
  EXPECT_EQ(Text("mComboBox"), "0,0785");
  MassMethod(2);
  Type("lsComboBox", "500");  // 0.5 m x 0.25 kg/m
  EXPECT_EQ(Text("mComboBox"), "0,125");
  EXPECT_FALSE(Enabled("mComboBox"));
  MassMethod(3);  // typed by hand: kept
  EXPECT_TRUE(Enabled("mComboBox"));
  EXPECT_FALSE(Enabled("calculateButton"));
  Type("mComboBox", "1,5");
  Type("lsComboBox", "200");
  EXPECT_EQ(Text("mComboBox"), "1,5");
  EXPECT_TRUE(MessageTexts().empty());
  dialog->accept();
  EXPECT_EQ(p.iMassMethod, 3);
  EXPECT_DOUBLE_EQ(p.dSeamMass, 1.5);
  EXPECT_DOUBLE_EQ(p.dLwSeam, 200);
  EXPECT_DOUBLE_EQ(p.dLwObj, 1000);
}

// 1 mm x 10 mm² x 0.00785 g/mm³ = 0.0785 g = 0.0000785 kg: raised to 0.0001; 0.0001 and 0.00001 stay.
TEST_F(LengthMassInputTest, AMassBelowTheFloorIsRaisedWithAWarning) {
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.dSection = 10;
  p.dSeamDensity = 0.00785;
  p.iMassMethod = 1;
  auto dialog = Open();
  host().ClearMessages();
  Type("lsComboBox", "1");
  EXPECT_EQ(Text("mComboBox"), "0,0001");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0], WeldSymbolsTest::Text(31487));
  MassMethod(3);
  for (const char* mass : {"0,0001", "0,00001"}) {
    host().ClearMessages();
    Type("mComboBox", mass);
    MassMethod(3);
    EXPECT_TRUE(MessageTexts().empty()) << mass;
  }
}

// An ISO designation in inches: computed on Lo 10 in; t 2, n 3, Ls 2 x 2 + min(2, 2) = 6 in = 152.4 mm.
TEST_F(LengthMassInputTest, AnIsoSeamInInchesIsComputedInInches) {
  Tab().lIndexTypeObozn = 4;
  CTextOboznSvHovISO& iso = Command().GetTextISO();
  iso.m_bDuim = true;
  iso.m_CParamHov1Up.m_iOsnZnak = 1;
  iso.m_CParamHov1Up.m_sDlinaHov = L"2";
  iso.m_CParamHov1Up.m_sNElemHov = L"2";
  iso.m_CParamHov1Up.m_sHagElemHov = L"2";
  auto dialog = Open();
  ASSERT_EQ(Ways(), (std::vector<int>{6, 7, 8, 9, 10, 11}));
  Way(9);
  Type("loComboBox", "254");
  Type("lComboBox", "2");
  Type("tComboBox", "4");
  dialog->OnCalculateMassSeam();
  EXPECT_EQ(Text("zazorComboBox"), "2");
  EXPECT_EQ(Text("nComboBox"), "3");
  EXPECT_DOUBLE_EQ(Value("lsComboBox"), 152.4);
  EXPECT_EQ(Text("loComboBox"), "254");
  EXPECT_EQ(W<QLabel>("lLabel")->text().toStdWString(), WeldSymbolsTest::Text(31475));
}

TEST_F(LengthMassInputTest, OkWritesThePhysicalDataCancelNothingTheAutomaticButtonTheMethod) {
  Chain(L"50", L"100");
  DATA_PHYSICAL_OBJ& p = Command().GetDataPhysical();
  p.dLwObj = 10;
  p.dLwSeam = 20;
  p.dSeamMass = 0.5;
  p.iMassMethod = 3;
  {
    auto dialog = Open();
    Type("loComboBox", "1000");
    Type("lsComboBox", "400");
    dialog->reject();
    EXPECT_DOUBLE_EQ(p.dLwObj, 10);
    EXPECT_DOUBLE_EQ(p.dLwSeam, 20);
    EXPECT_EQ(p.iMassMethod, 3);
  }
  {
    auto dialog = Open();
    Type("loComboBox", "1000");
    W<QPushButton>("setAutoButton")->click();
    EXPECT_TRUE(autoCalculate_);
    EXPECT_EQ(p.iMassMethod, 1);  // the manual method becomes the first
    EXPECT_DOUBLE_EQ(p.dLwObj, 10);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
  {
    auto dialog = Open();
    Type("loComboBox", "1000");
    Type("lsComboBox", "400");
    dialog->accept();
    EXPECT_DOUBLE_EQ(p.dLwObj, 1000);
    EXPECT_DOUBLE_EQ(p.dLwSeam, 400);
    EXPECT_FALSE(setLT_);
  }
}

TEST_F(LengthMassInputTest, WritingLAndTIntoTheDesignation) {
  Chain(L"50", L"100");
  CTextOboznSvHov& text = Command().GetTextSt();
  {
    auto dialog = Open();
    W<QCheckBox>("checkBox")->setChecked(true);
    Way(1);
    Type("loComboBox", "1000");
    Type("tComboBox", "150");
    dialog->OnCalculateMassSeam();
    dialog->accept();
    EXPECT_TRUE(setLT_);
    EXPECT_EQ(text.m_sLhov, L"50");
    EXPECT_EQ(text.m_sHag, L"150");
  }
  {
    auto dialog = Open();  // unticked, L and T the same in value: no question, nothing written
    Type("lComboBox", "50");
    dialog->accept();
    EXPECT_FALSE(setLT_);
  }
  {
    auto dialog = Open();  // unticked and changed: asked; the second button keeps the text
    Type("tComboBox", "200");
    host().Dialogs().Expect("QDialogQuestion");
    host().Dialogs().Click("linkButton_Cancel");
    dialog->accept();
    EXPECT_FALSE(setLT_);
    EXPECT_EQ(text.m_sHag, L"150");
  }
  {
    auto dialog = Open();  // an empty L empties T and clears the pitch signs
    W<QCheckBox>("checkBox")->setChecked(true);
    Type("lComboBox", "");
    dialog->accept();
    EXPECT_TRUE(setLT_);
    EXPECT_TRUE(text.m_sLhov.empty());
    EXPECT_TRUE(text.m_sHag.empty());
    EXPECT_FALSE(text.m_bZnakHag);
  }
  // A continuous standard seam with the national-standard flag: no box.
  Tab().iGostStHov = 1;
  auto dialog = Open();
  EXPECT_TRUE(W<QCheckBox>("checkBox")->isHidden());
}

// The ISO sizes go back into the seam block they were read from: the lower first seam when it
// carries a symbol, else the upper one.
TEST_F(LengthMassInputTest, IsoSizesGoBackIntoTheSeamBlockTheyCameFrom) {
  Tab().lIndexTypeObozn = 4;
  for (const bool lower : {false, true}) {
    CTextOboznSvHovISO& iso = Command().GetTextISO();
    iso = CTextOboznSvHovISO();
    CParamOboznSvHovISO& read = lower ? iso.m_CParamHov1Down : iso.m_CParamHov1Up;
    iso.m_CParamHov1Up.m_iOsnZnak = 1;
    if (lower) iso.m_CParamHov1Down.m_iOsnZnak = 1;
    read.m_sDlinaHov = L"50";
    read.m_sHagElemHov = L"30";
    read.m_sNElemHov = L"3";
    auto dialog = Open();
    EXPECT_EQ(Text("lComboBox"), "50") << lower;
    EXPECT_FALSE(W<QCheckBox>("checkBox")->isHidden()) << lower;
    W<QCheckBox>("checkBox")->setChecked(true);
    Way(6);  // Ls( Ln, t, n )
    Type("zazorComboBox", "40");
    dialog->OnCalculateMassSeam();
    dialog->accept();
    EXPECT_TRUE(setLT_);
    EXPECT_EQ(read.m_sDlinaHov, L"50") << lower;
    EXPECT_EQ(read.m_sHagElemHov, L"40") << lower;
    EXPECT_EQ(read.m_sNElemHov, L"3") << lower;
    const CParamOboznSvHovISO& other = lower ? iso.m_CParamHov1Up : iso.m_CParamHov1Down;
    EXPECT_TRUE(other.m_sHagElemHov.empty()) << lower;
  }
}

// A main designation that is no standard or non-standard seam changes nothing.
TEST_F(LengthMassInputTest, SimplifiedSeamsIgnoreAMainDesignationOfAnotherKind) {
  ParamMacroObozn record = DesignationRecord(2);
  record.unOb.stParOdHov.iNumHov = 0;
  AddDesignation(drawing_, record);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 3;
  auto dialog = Open();
  EXPECT_EQ(W<QLabel>("oboznHovValueLabel")->text().toStdWString(), WeldSymbolsTest::Text(31377));
  EXPECT_EQ(Ways(), std::vector<int>{0});
  EXPECT_TRUE(W<QCheckBox>("checkBox")->isHidden());
}

// Identical seams take L, T and continuity of the numbered main designation of the drawing.
TEST_F(LengthMassInputTest, IdenticalSeamsTakeTheirMainDesignation) {
  ParamMacroObozn record = DesignationRecord(0);
  record.unOb.stParGost.iNumHov = 7;
  record.lParamAll |= 1 << 11;  // staggered
  Put(record.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
  Put(record.unOb.stParGost.wsTip, L"Т1");
  Put(record.unOb.stParGost.wsLhov, L"40");
  Put(record.unOb.stParGost.wsHag, L"90");
  AddDesignation(drawing_, record);
  ASSERT_TRUE(Prepare(200));
  Tab().lIndexTypeObozn = 2;
  Command().SetNumHov(7);
  auto dialog = Open();
  EXPECT_EQ(Text("lComboBox"), "40");
  EXPECT_EQ(Text("tComboBox"), "90");
  EXPECT_EQ(W<QPushButton>("pushButton")->text().toStdString(), "Z");
  EXPECT_FALSE(Enabled("pushButton"));
  EXPECT_EQ(W<QLabel>("oboznHovValueLabel")->text().toStdWString().find(WeldSymbolsTest::Text(31398)), 0u);
  Command().SetNumHov(8);  // no main designation of that number
  dialog = Open();
  EXPECT_EQ(W<QLabel>("oboznHovValueLabel")->text().toStdWString(), WeldSymbolsTest::Text(31376));
  EXPECT_TRUE(Enabled("pushButton"));
}

// Row mode: the row's values in, only its new values out; no designation is touched.
TEST_F(LengthMassInputTest, RowModeWritesOnlyTheNewValuesOfItsRow) {
  CCalculeWeldLenMass command;
  ParamObozLsM main;
  main.bZnakHag = true;
  Put(main.wsLhov, L"50");
  Put(main.wsHag, L"100");
  Put(main.wsControl[1], L"ГОСТ 14771-76-Т1-◺4-50/100");
  command.GetArrParamLsM().push_back(main);
  ParamObozLsM row;
  row.iTypeOboz = 2;
  row.iIndexStNoSt = 0;
  row.dLwObj = 1000;
  row.dLwSeam = 500;
  row.dSeamMass = 0.0314;
  row.dSection = 8;
  row.dSeamDensity = 0.00785;
  row.iMassMethod = 1;
  Chain(L"70", L"140");
  auto dialog = Open(&row, &command);
  EXPECT_TRUE(W<QWidget>("setAutoButton")->isHidden());
  EXPECT_TRUE(W<QWidget>("detailedButton")->isHidden());
  EXPECT_TRUE(W<QWidget>("checkBox")->isHidden());
  EXPECT_EQ(Text("lComboBox"), "50");
  EXPECT_EQ(Text("loComboBox"), "1000");
  EXPECT_EQ(Text("mComboBox"), "0,0314");
  EXPECT_EQ(Ways(), (std::vector<int>{1, 2, 3, 4, 5}));
  Type("tComboBox", "150");
  dialog->OnCalculateMassSeam();
  dialog->accept();
  EXPECT_DOUBLE_EQ(row.dLwSeamNew, 350);
  EXPECT_DOUBLE_EQ(row.dSeamMassNew, 0.022);
  EXPECT_EQ(row.iMassMethodNew, 1);
  EXPECT_DOUBLE_EQ(row.dLwSeam, 500);
  EXPECT_FALSE(setLT_);
  EXPECT_EQ(Command().GetTextSt().m_sHag, L"140");
  // A row whose main row is out of the command's rows has no defining designation.
  row.iIndexStNoSt = 5;
  dialog = Open(&row, &command);
  EXPECT_EQ(W<QLabel>("oboznHovValueLabel")->text().toStdWString(), WeldSymbolsTest::Text(31376));
}

TEST_F(LengthMassInputTest, TheFormIsFixedAtItsSize) {
  auto dialog = Open();
  EXPECT_EQ(dialog->minimumSize(), QSize(800, 340));
  EXPECT_EQ(dialog->maximumSize(), QSize(800, 340));
  EXPECT_EQ(W<QPushButton>("okButton")->text().toStdWString(), L"ОК");
}


}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

// Button 30690 of the running command's panel opens the dialog: OK marks the figures as entered
// by hand, Cancel changes nothing, the automatic button hands the calculation back to the command.
class LengthMassButtonTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    host().CreateDocument(vtapi::vtDocumentDrawing);
  }
  void Press(int32_t control, int32_t button) {
    host().QueueProcessEvent({Kind::ControlCommand, 0, 0, 0, false, control, button, {}});
  }
  void RunToEnd() {
    host().QueueProcessEvent({Kind::ButtonClick, 0, 0, 0, false, vtapi::vtSpecButtonEscape, 0, {}});
    Run(200);
  }
};

TEST_F(LengthMassButtonTest, OkMarksTheFiguresAsEnteredByHand) {
  Press(30688, 30788);  // the calculation on
  At([](CWeldSymbols& w) {
    CTextOboznSvHov& text = w.GetTextSt();
    text.m_sStandart = L"ГОСТ 14771-76";
    text.m_sTip = L"Т1";
    text.m_sLhov = L"50";
    text.m_sHag = L"100";
    text.m_bZnakHag = true;
    w.GetDataPhysical().dSection = 8;
    w.GetDataPhysical().dSeamDensity = 0.00785;
    w.GetDataPhysical().iMassMethod = 1;
  });
  veltra::HostDialogs& dialogs = host().Dialogs();
  dialogs.Expect("QDialogInputMass");
  dialogs.Key("loComboBox", "select-all");
  dialogs.Type("loComboBox", L"1000");
  dialogs.Click("calculateButton");
  dialogs.Click("okButton");
  Press(30688, 30690);
  DATA_PHYSICAL_OBJ after{};
  bool byHand = false;
  std::wstring preview;
  At([&](CWeldSymbols& w) {
    after = w.GetDataPhysical();
    byHand = w.GetTabPar()->bInputLenMassSvHov;
    preview = w.GetStrLenMassaWeld(false, true);
  });
  dialogs.Expect("QDialogInputMass");  // cancelled: nothing changes
  dialogs.Key("loComboBox", "select-all");
  dialogs.Type("loComboBox", L"2000");
  dialogs.Click("cancelButton");
  Press(30688, 30690);
  DATA_PHYSICAL_OBJ cancelled{};
  At([&](CWeldSymbols& w) { cancelled = w.GetDataPhysical(); });
  dialogs.Expect("QDialogInputMass");  // the automatic calculation again
  dialogs.Click("setAutoButton");
  Press(30688, 30690);
  bool byHandAfterAuto = true;
  At([&](CWeldSymbols& w) { byHandAfterAuto = w.GetTabPar()->bInputLenMassSvHov; });
  RunToEnd();
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_DOUBLE_EQ(after.dLwObj, 1000);
  EXPECT_DOUBLE_EQ(after.dLwSeam, 500);
  EXPECT_DOUBLE_EQ(after.dSeamMass, 0.0314);
  EXPECT_TRUE(byHand);
  EXPECT_EQ(preview, fmt::format(fmt::runtime(Text(31577)), 0.0314, 500.0));
  EXPECT_DOUBLE_EQ(cancelled.dLwObj, 1000);
  EXPECT_FALSE(byHandAfterAuto);
}

// Lengths and masses round half up on the number as written, although the doubles lie just
// below the half: the dialog opened on a continuous seam of 100.005 mm shows 100,01; Ls 500 mm
// typed at 0.1571 kg/m gives 0.07855 kg, shown 0,0786.
TEST_F(LengthMassButtonTest, ItsLengthsAndMassRoundHalfUp) {
  Press(30688, 30788);  // the calculation on
  At([](CWeldSymbols& w) {
    CTextOboznSvHov& text = w.GetTextSt();
    text.m_sStandart = L"ГОСТ 5264-80";
    text.m_sTip = L"С2";
    DATA_PHYSICAL_OBJ& p = w.GetDataPhysical();
    p.dLwObj = 100.005;
    p.dLwSeam = 100.005;
    p.dMassPerMeterOfSeam = 0.1571;
    p.iMassMethod = 2;
  });
  veltra::HostDialogs& dialogs = host().Dialogs();
  dialogs.Expect("QDialogInputMass");
  std::wstring lengths, mass;
  const auto text = [](QWidget& dialog, const char* field) {
    return dialog.findChild<QComboBox*>(field)->currentText().toStdWString();
  };
  dialogs.Call([&](QWidget& dialog) { lengths = text(dialog, "loComboBox") + L"|" + text(dialog, "lsComboBox"); });
  dialogs.Key("lsComboBox", "select-all");
  dialogs.Type("lsComboBox", L"500");
  dialogs.Call([&](QWidget& dialog) { mass = text(dialog, "mComboBox"); });
  dialogs.Click("cancelButton");
  Press(30688, 30690);
  RunToEnd();
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(lengths, L"100,01|100,01");
  EXPECT_EQ(mass, L"0,0786");
}

// An intermittent ISO designation, 3 elements of 50 at a distance of 30: the length and mass
// dialog shows the box that writes Ln, t and n into it, visible and enabled; ticked, the distance
// 40 typed and calculated, OK writes them into the designation, whose drawing and stored record
// carry them once the clicks have placed it.
TEST_F(LengthMassButtonTest, IsoSizesTickedInTheBoxReachThePlacedDesignation) {
  Press(30688, 30788);  // the calculation on
  At([](CWeldSymbols& w) {
    w.GetTabPar()->lIndexTypeObozn = 4;
    CParamOboznSvHovISO& seam = w.GetTextISO().m_CParamHov1Up;
    seam.m_iOsnZnak = 1;
    seam.m_sDlinaHov = L"50";
    seam.m_sHagElemHov = L"30";
    seam.m_sNElemHov = L"3";
    w.GetDataPhysical().dSection = 8;
    w.GetDataPhysical().dSeamDensity = 0.00785;
    w.GetDataPhysical().iMassMethod = 1;
  });
  veltra::HostDialogs& dialogs = host().Dialogs();
  dialogs.Expect("QDialogInputMass");
  bool shown = false, enabled = false;
  dialogs.Call([&](QWidget& dialog) {
    const QCheckBox* box = dialog.findChild<QCheckBox*>("checkBox");
    shown = box && box->isVisible();
    enabled = box && box->isEnabled();
  });
  dialogs.Check("checkBox", true);
  dialogs.Choose("srComboBox", L"Ls( Ln, t, n )");
  dialogs.Key("zazorComboBox", "select-all");
  dialogs.Type("zazorComboBox", L"40");
  dialogs.Click("calculateButton");
  dialogs.Click("okButton");
  Press(30688, 30690);
  // The clicks place it as composed (arrow tip, base point, shelf), without its dialog.
  host().QueueProcessEvent({Kind::Placement, 100, 0, 0, false, 0, 0, {}});
  host().QueueProcessEvent({Kind::Placement, 100, 30, 0, false, 0, 0, {}});
  host().QueueProcessEvent({Kind::Placement, 130, 30, 0, false, 0, 0, {}});
  RunToEnd();
  EXPECT_FALSE(dialogs.HasPendingScripts());
  EXPECT_TRUE(shown);
  EXPECT_TRUE(enabled);
  vtapi::IVeltraDocument2DPtr drawing = host().ActiveDocument();
  vtapi::IMacroObjectsPtr macros =
      vtapi::IDrawingContainerPtr(drawing->GetViewsAndLayersManager()->GetViews()->GetActiveView())->GetMacroObjects();
  ASSERT_EQ(macros->GetCount(), 1);
  vtapi::IMacroObjectPtr made = macros->GetItem(0);
  CDataMacro data;
  ASSERT_TRUE(data.LoadMacroObozn2D(made));
  const auto& stored = data.GetParData()->unOb.stParISO.stPsh1Up;
  EXPECT_EQ(FieldText(stored.wsDlinaHov), L"50");
  EXPECT_EQ(FieldText(stored.wsHagElemHov), L"40");
  EXPECT_EQ(FieldText(stored.wsNElemHov), L"3");
  const std::string drawn = host().DocumentText(host().ActiveDocument());
  // The elements' count and length (the sign × as its code) and the distance in brackets.
  EXPECT_NE(drawn.find("titem text=\"3@+4~50\""), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("titem text=\"(40)\""), std::string::npos) << drawn;
}

}  // namespace
}  // namespace seamline::test
