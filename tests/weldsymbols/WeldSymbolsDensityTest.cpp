// Densities and masses per metre of the material classes, and the seam length of an edited
// designation collected again.
#include <sqlite3.h>

#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

// These tests check how the command picks, corrects, range-checks and saves a seam's density and
// mass per metre by the material class of its standard, and what happens to a stored seam length
// when an edited designation is measured again. Setup makes a drawing and a private copy of the
// standards database, so a test can name a standard and reach its class. The density tests mostly
// drive a bare command object directly, while the save and length tests go through Prepare, which
// works from the settings and the edit object arranged before it.
class WeldSymbolsDensityTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    UseStandards();
  }
  // A data root of the test whose working standards list has a standard of each class.
  void UseStandards() {
    const std::filesystem::path shipped = GetSysPathSeamline(L"SysWeld/StandartWork.db", true);
    // A failed ASSERT returns from this helper only, but as it is recorded during SetUp, gtest
    // then skips the test body.
    ASSERT_FALSE(shipped.empty());
    const std::filesystem::path data = root_ / "data";
    std::filesystem::create_directories(data / "SysWeld");
    // The rows are inserted into a copy, so the shipped list stays as it is. copy_file fails when
    // the target exists, so root_ must not already hold one.
    std::filesystem::copy_file(shipped, data / "SysWeld" / "StandartWork.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "SysWeld" / "StandartWork.db").c_str(), &db), SQLITE_OK);
    const char* rows =
        "INSERT INTO Standart VALUES (1, 'ТЕСТ 1   Пластмассы', '', 0, 0, 129),"
        " (1, 'ТЕСТ 2   Алюминий', '', 0, 0, 33), (1, 'ТЕСТ 3   Сталь', '', 0, 0, 65);";
    // EXPECT rather than ASSERT, so that the connection is closed even when the insert fails.
    EXPECT_EQ(sqlite3_exec(db, rows, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::wstring root = data.wstring() + L"/";
    Settings([&](ParamLibCommand& p) { wcscpy_sSL(p.wsPathDataWeld, 260, root.c_str()); });
  }
  // Each call replaces the object in command_, so references taken from an earlier call, including
  // its GetTabPar(), must not be used afterwards.
  CWeldSymbols& Standard(const std::wstring& standard, int32_t kind = 0) {
    command_ = std::make_unique<CWeldSymbols>();
    command_->GetTabPar()->lIndexTypeObozn = kind;
    command_->GetTextSt().m_sStandart = standard;
    return *command_;
  }
  vtapi::IVeltraDocumentPtr drawing_;
};

TEST_F(WeldSymbolsDensityTest, StoredDefaultsOfAClassAreCorrectedAndStayCorrected) {
  struct Case {
    std::wstring standard;
    // Pointers to members let one loop check four separate pairs of fields.
    double TabParWeldAndOther::*density;
    double TabParWeldAndOther::*massPerMeter;
    double stored, density0, mass0;
  };
  using T = TabParWeldAndOther;
  // The stored densities are ones to be replaced: 0.0039, for instance, lies just under the steel
  // limit of 0.004 used in the next test. An empty standard uses the general pair, with the same
  // defaults as steel.
  for (const Case& c : {Case{L"ТЕСТ 1", &T::dSeamDensityPlastic, &T::dMassPerMeterOfSeamPlastic, 0.0001, 0.00145, 0.0286},
                        Case{L"ТЕСТ 2", &T::dSeamDensityAluminum, &T::dMassPerMeterOfSeamAluminum, 0.001, 0.0027, 0.0532},
                        Case{L"ГОСТ 5264-80", &T::dSeamDensitySteel, &T::dMassPerMeterOfSeamSteel, 0.0039, 0.00785, 0.1541},
                        Case{L"", &T::dSeamDensity, &T::dMassPerMeterOfSeam, 0.0001, 0.00785, 0.1541}}) {
    CWeldSymbols& command = Standard(c.standard);
    TabParWeldAndOther& t = *command.GetTabPar();
    t.*c.density = c.stored;
    t.*c.massPerMeter = 0;
    // The flag selects the value returned: false gives the mass per metre, true the density.
    // Asking for the mass first shows that this call alone also repairs the density.
    EXPECT_EQ(command.GetInitDensityOrMassPerMeter(false), c.mass0) << c.standard;
    EXPECT_EQ(t.*c.density, c.density0) << c.standard;  // both values of the class are corrected
    EXPECT_EQ(command.GetInitDensityOrMassPerMeter(true), c.density0) << c.standard;
    EXPECT_EQ(t.*c.massPerMeter, c.mass0) << c.standard;
  }
}

TEST_F(WeldSymbolsDensityTest, DensityOutsideTheClassRangeIsConfirmedFirst) {
  CWeldSymbols& command = Standard(L"ГОСТ 5264-80");
  TabParWeldAndOther& t = *command.GetTabPar();
  command.GetDataPhysical().dSeamDensity = 0.00785;
  // Both limits belong to the range: 0.004 and 0.01 are stored without a question.
  for (const double inside : {0.004, 0.01}) {
    EXPECT_TRUE(command.SetDensityOrMassPerMeter(inside, true, true));
    EXPECT_EQ(t.dSeamDensitySteel, inside);
  }
  EXPECT_EQ(QuestionsShown(), 0u);
  std::wstring question, comment;
  AnswerQuestion(false, &question, &comment);
  EXPECT_FALSE(command.SetDensityOrMassPerMeter(0.0039, true, true));
  // 0.01 is left from the last pass of the loop above.
  EXPECT_EQ(t.dSeamDensitySteel, 0.01);  // declined: nothing stored
  EXPECT_EQ(question, fmt::format(fmt::runtime(Text(31257)), L"ГОСТ 5264-80", 0.004, 0.01));
  // The comment under the question quotes the density set in the physical data above, not the
  // rejected 0.0039 or the stored 0.01.
  EXPECT_EQ(comment, fmt::format(fmt::runtime(Text(31258)), 0.00785));
  AnswerQuestion(true);
  EXPECT_TRUE(command.SetDensityOrMassPerMeter(0.0039, true, true));
  EXPECT_EQ(t.dSeamDensitySteel, 0.0039);
  // 0.02 is above the limit of 0.01, yet with the last argument false it is stored at once. The
  // count stays at two, the declined and the accepted question.
  EXPECT_TRUE(command.SetDensityOrMassPerMeter(0.02, true, false));  // no question asked for
  EXPECT_EQ(QuestionsShown(), 2u);
  // Other classes have their own range.
  CWeldSymbols& plastic = Standard(L"ТЕСТ 1");
  AnswerQuestion(true, &question);
  EXPECT_TRUE(plastic.SetDensityOrMassPerMeter(0.002, true, true));
  EXPECT_EQ(question, fmt::format(fmt::runtime(Text(31158)), L"ТЕСТ 1", 0.0002, 0.0015));
  EXPECT_EQ(plastic.GetTabPar()->dSeamDensityPlastic, 0.002);
  CWeldSymbols& narrow = Standard(L"ТЕСТ 3");
  AnswerQuestion(true, &question);
  // 0.0095 would pass for ГОСТ 5264-80, whose range ends at 0.01, but here the upper limit is
  // 0.009.
  EXPECT_TRUE(narrow.SetDensityOrMassPerMeter(0.0095, true, true));
  EXPECT_EQ(question, fmt::format(fmt::runtime(Text(31159)), L"ТЕСТ 3", 0.0015, 0.009));
}

TEST_F(WeldSymbolsDensityTest, KindsOtherThanTheStandardSeamNeverAskAndUseTheFreePair) {
  CWeldSymbols& command = Standard(L"ГОСТ 5264-80", 1);
  // The standard is a steel one and 0.5 is far above its limit, but kind 1 bypasses both the class
  // and its range.
  EXPECT_TRUE(command.SetDensityOrMassPerMeter(0.5, true, true));
  EXPECT_TRUE(command.SetDensityOrMassPerMeter(0.3, false, true));
  EXPECT_EQ(command.GetTabPar()->dSeamDensity, 0.5);
  EXPECT_EQ(command.GetTabPar()->dMassPerMeterOfSeam, 0.3);
  EXPECT_EQ(command.GetTabPar()->dSeamDensitySteel, 0.0);
  EXPECT_EQ(QuestionsShown(), 0u);
}

TEST_F(WeldSymbolsDensityTest, NewDesignationStoresItsValuesAsTheClassDefaults) {
  StoredParts(true, false);
  Settings([](ParamLibCommand& p) { wcscpy_sSL(p.wsStrStandart, 32, L"ТЕСТ 2"); });
  ASSERT_TRUE(Prepare(200));
  // The density comes before the default standard; the save stores into the class of the standard.
  EXPECT_EQ(Command().GetDataPhysical().dSeamDensity, 0.00785);
  Command().GetDataPhysical().dSeamDensity = 0.004;
  Command().GetDataPhysical().dMassPerMeterOfSeam = 0.06;
  EXPECT_TRUE(Command().ExecuteCommandLib());
  // The values are checked in the record read back after the command, not in the command's memory.
  const std::unique_ptr<ParamFunkcLibOboznWeld> saved = ReadRecord();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->stParTab.dSeamDensityAluminum, 0.004);
  EXPECT_EQ(saved->stParTab.dMassPerMeterOfSeamAluminum, 0.06);
  EXPECT_EQ(QuestionsShown(), 0u);
}

// ---------------------------------------------------------------- the edited designation

class RecollectedLengthTest : public WeldSymbolsDensityTest {
 protected:
  // A designation whose leader points at a line of 100 mm, with its stored seam length.
  void EditDesignation(double storedLength, int32_t kind = 1) {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::ILineSegmentPtr line = view->GetLineSegments()->Add(0);
    line->SetX1(0);
    line->SetY1(0);
    line->SetX2(100);
    line->SetY2(0);
    vtapi::IDrawingObjectPtr(line)->Update();
    // The designation lies in a view elsewhere on the sheet, so that only the line is found
    // under its branch's point.
    veltra::ViewSpec spec;
    spec.number = 2;
    spec.x = 1000;
    spec.current = false;
    vtapi::IDrawingContainerPtr other = host().AddView(drawing_, spec);
    ParamMacroObozn record = DesignationRecord(kind);
    if (kind == 2) record.unOb.stParOdHov.iNumHov = 3;
    record.lParamDopAll = 1 << 9;  // length and mass are calculated
    record.iMassMethod = 2;
    record.dMassPerMeterOfSeam = 0.1;
    record.dLwObj = storedLength;
    record.dLwSeam = storedLength;
    // The mass per metre is 0.1 and lengths are in millimetres, so the factor is 0.001 * 0.1 =
    // 0.0001; a stored length of 80 gives 0.008.
    record.dSeamMass = 0.0001 * storedLength;
    vtapi::IMacroObjectPtr macro = AddDesignation(drawing_, record, other);
    vtapi::ILeaderPtr leader = LeaderOf(macro);
    vtapi::IBranchsPtr branches = leader;
    branches->SetX0(50);
    branches->SetY0(30);
    // The branch ends at (50, 0), the middle of the line, so collecting again finds a length of
    // 100 whatever length is stored.
    branches->AddBranch(50, 0);
    vtapi::IDrawingObjectPtr(leader)->Update();
    host().SetEditObject(drawing_, macro);
  }
};

TEST_F(RecollectedLengthTest, UnchangedLengthAsksNothing) {
  // This bit turns on the question about a changed length. Stored and measured length are both 100
  // here, so it still isn't asked.
  SetBits(&ParamLibCommand::lParCom2, 1 << 9, true);
  EditDesignation(100);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(QuestionsShown(), 0u);
  EXPECT_EQ(Command().GetDataPhysical().dLwSeam, 100);
  EXPECT_TRUE(Tab().bCalculLenMassSvHov);
}

TEST_F(RecollectedLengthTest, ChangedLengthIsKeptOrResetByTheAnswer) {
  SetBits(&ParamLibCommand::lParCom2, 1 << 9, false);
  EditDesignation(80);
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(QuestionsShown(), 0u);  // without the bit the new length stays
  EXPECT_EQ(Command().GetDataPhysical().dLwSeam, 100);
  // The comparison of doubles is exact, so the expected value is written as the product itself
  // rather than as 0.01.
  EXPECT_EQ(Command().GetDataPhysical().dSeamMass, 0.001 * 100 * 0.1);
  SetBits(&ParamLibCommand::lParCom2, 1 << 9, true);
  std::wstring question, comment;
  AnswerQuestion(true, &question, &comment);
  // Nothing has been saved since the first Prepare, so the record still holds 80 and the
  // difference is found again.
  ASSERT_TRUE(Prepare(200));
  EXPECT_EQ(question, fmt::format(fmt::runtime(Text(31263)), 100.0, 100.0, 0.001 * 100.0 * 0.1));
  EXPECT_EQ(comment, fmt::format(fmt::runtime(Text(31264)), 80.0, 80.0, 0.0001 * 80));
  EXPECT_EQ(Command().GetDataPhysical().dLwSeam, 100);
  AnswerQuestion(false);
  ASSERT_TRUE(Prepare(200));
  // Declining clears the length and mass to zero; it doesn't bring back the stored 80.
  EXPECT_EQ(Command().GetDataPhysical().dLwSeam, 0);
  EXPECT_EQ(Command().GetDataPhysical().dSeamMass, 0);
  EXPECT_FALSE(Tab().bCalculLenMassSvHov);
  EXPECT_FALSE(Tab().bInputLenMassSvHov);
}

// Identical seams name the designations of their number under the question.
TEST_F(RecollectedLengthTest, TheQuestionOfIdenticalSeamsNamesTheirNumber) {
  SetBits(&ParamLibCommand::lParCom2, 1 << 9, true);
  EditDesignation(80, 2);
  ParamMacroObozn standard = DesignationRecord(0);  // the seam the identical ones refer to
  // The number 3 matches the one EditDesignation gives to kind 2, which ties the two designations
  // together.
  standard.unOb.stParGost.iNumHov = 3;
  Put(standard.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
  Put(standard.unOb.stParGost.wsTip, L"С2");
  AddDesignation(drawing_, standard);
  std::wstring question;
  AnswerQuestion(true, &question);
  ASSERT_TRUE(Prepare(200));
  const std::wstring first = fmt::format(fmt::runtime(Text(31263)), 100.0, 100.0, 0.001 * 100.0 * 0.1);
  // find returning 0 means the question starts with this text; what follows is left open. The
  // space after №3 keeps a number such as 30 from matching.
  EXPECT_EQ(question.find(first + Text(31407) + L"№3 "), 0u) << ToUtf8(question);
}

}  // namespace
}  // namespace seamline::test
