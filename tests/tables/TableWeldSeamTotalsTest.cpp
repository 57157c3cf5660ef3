// The seam table (228) over a number of identical seams: each shipped style gives the number's
// count of seams and the totals of its length and mass, not those of one seam, and the count
// agrees with the totals in every order of the commands that make them.
#include "TableWeldSeamFixture.h"

namespace seamline::test {
namespace {

class TableWeldSeamTotalsTest : public TableWeldSeamTest {
 protected:
  // Seam No. 1 (С2, leg 5) of 500 mm and 0.0785 kg twice more as identical seams: its count is 3
  // and its stored totals 1500 mm and 0.2355 kg, as the length and mass command writes them.
  // `storedCount` and `totals` false: the count and the totals not made yet.
  void DrawThreeIdenticalSeams(int storedCount = 3, bool totals = true) {
    drawing_ = host().CreateDocument(vtapi::vtDocumentFragment);
    ParamMacroObozn one = DesignationRecord(0);
    Put(one.unOb.stParGost.wsStandart, L"ГОСТ 5264-80");
    Put(one.unOb.stParGost.wsTip, L"С2");
    Put(one.unOb.stParGost.wsParam, L"5");
    Put(one.unOb.stParGost.wsImeFrw, L"сС2");
    one.unOb.stParGost.iNumHov = 1;
    one.unOb.stParGost.iSummHov = storedCount;
    one.unOb.stParGost.dLwSeamSumm = totals ? 1500 : 0;
    one.unOb.stParGost.dMassSumm = totals ? 0.2355 : 0;
    one.iCountHov = 1;
    one.dLwObj = 500;
    one.dLwSeam = 500;
    one.dSeamMass = 0.0785;
    one.lSostavTextTabl = 255;
    AddDesignation(drawing_, one);
    for (int i = 0; i < 2; ++i) {
      ParamMacroObozn identical = DesignationRecord(2);
      identical.unOb.stParOdHov.iNumHov = 1;
      identical.iCountHov = 1;
      identical.dLwObj = 500;
      identical.dLwSeam = 500;
      identical.dSeamMass = 0.0785;
      AddDesignation(drawing_, identical);
    }
    Run(219);
    Run(218);
    host().ClearMessages();
  }
  // The length and mass command writes the totals of every number (its property question
  // answered Yes, Enter).
  void WriteTotals() {
    host().Dialogs().Expect("QMessageBox");
    host().Dialogs().AnswerBox("yes");
    Special(kEnter);
    Run(204);
  }
  std::string PlaceTable() {
    Event(veltra::ProcessEvent::Kind::ControlValue, 30769, 0, L"Таблица сварных швов");
    PlaceWithBasePoint(1, 10, 20);
    Run(228);
    return Tables();
  }
  // In the identical-seam counts editor (216) the user types a new count for No. 1 (its first
  // row) and applies it.
  void SetCountInCountsEditor(int count) {
    host().Dialogs().Expect("QDialogEditCount");
    host().Dialogs().DoubleClickCell("tw", 0, 5);
    host().Dialogs().Key("comboBox", "select-all");
    host().Dialogs().Type("comboBox", std::to_wstring(count));
    host().Dialogs().Key("comboBox", "enter");
    host().Dialogs().Click("pb_accept");
    host().Dialogs().Click("pb_close");
    Run(216);
  }
  const ParamMacroObozn& DesignationOfNumberOne() {
    vtapi::IDrawingContainerPtr view = vtapi::IViewsAndLayersManagerPtr(drawing_)->GetViews()->GetItem(0);
    vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
      vtapi::IMacroObjectPtr macro = macros->GetItem(i);
      if (data_.LoadMacroObozn2D(macro) == 0) break;
    }
    return *data_.GetParData();
  }
  CDataMacro data_;
};

// Whatever the order in which the count of identical seams and the totals of their length and
// mass were made, the table's count describes the seams the totals add; the designation keeps
// the count the user gave it.
TEST_F(TableWeldSeamTotalsTest, TheCountDescribesTheSeamsTheTotalsAdd) {
  enum class Editor { kNotRun, kBeforeTotals, kAfterTotals };
  struct Case {
    const char* order;
    int storedCount;
    bool rewriteProperties;  // 219 after the totals
    bool remarks;            // the table's check of the designations reports the missing count
    Editor countsEditor;     // when the counts editor (216) sets the count 5
  };
  const Case cases[] = {
      {"totals before any count", 0, false, true, Editor::kNotRun},
      {"totals, then the properties of all designations rewritten", 0, true, true, Editor::kNotRun},
      {"the count of the counts editor, then the totals", 3, false, false, Editor::kNotRun},
      {"a stored count above the seams found", 5, false, false, Editor::kNotRun},
      {"a stored count above the seams found, the properties rewritten", 5, true, false, Editor::kNotRun},
      {"the counts editor sets a count above the seams found, then the totals", 0, false, false,
       Editor::kBeforeTotals},
      {"totals, then the counts editor sets a count above the seams found", 0, false, false, Editor::kAfterTotals},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    DrawThreeIdenticalSeams(c.storedCount, false);
    if (c.countsEditor == Editor::kBeforeTotals) SetCountInCountsEditor(5);
    WriteTotals();
    if (c.countsEditor == Editor::kAfterTotals) SetCountInCountsEditor(5);
    if (c.rewriteProperties) Run(219);
    if (c.remarks) PassAnalysis();
    const std::string tables = PlaceTable();
    EXPECT_NE(tables.find("| №1 | ГОСТ 5264-80-С2-5 | 3 | 1,5 | 0,236 | \n"), std::string::npos) << tables;
    const ParGost& stored = DesignationOfNumberOne().unOb.stParGost;
    EXPECT_EQ(stored.iSummHov, c.countsEditor != Editor::kNotRun ? 5 : c.storedCount);
    EXPECT_DOUBLE_EQ(stored.dLwSeamSumm, 1500);
    drawing_->Close(vtapi::vtDoNotSaveChanges);
  }
}

// The intelligent mode numbers and counts the identical seams it places: here it adds them to the
// larger count the user gave No. 1 ("add to the given"). The table made after the totals counts
// the seams the totals add; the designation keeps the count the mode gave it.
TEST_F(TableWeldSeamTotalsTest, TheCountOfTheIntelligentModeDescribesTheSeamsTheTotalsAdd) {
  Settings([](ParamLibCommand& p) {
    p.lParCom1 |= static_cast<int32_t>(0x80000000u);  // the intelligent mode switched on
    p.lParCom2 |= 0x3;                                 // at the start, a larger stored count kept
    p.iIdAutoCreateOboznHov = 0;
    p.lSostavControlOboznHov = 0;
  });
  DrawThreeIdenticalSeams(5, false);
  // One more identical seam No. 1 placed by the mode: the kind button, the number, the mode's
  // question how the count is set, the leader's clicks.
  host().QueueProcessEvent({veltra::ProcessEvent::Kind::ControlCommand, 0, 0, 0, false, 31133, 31139, {}});
  Event(veltra::ProcessEvent::Kind::ControlValue, 30203, 0, L"1");
  host().Dialogs().Expect("QDialogSetAllHov");
  host().Dialogs().Click("linkButton_1");
  Click(140, 0);
  Click(140, 30);
  Click(170, 30);
  Special(kEscape);
  Run(200);
  const int countOfTheMode = DesignationOfNumberOne().unOb.stParGost.iSummHov;
  WriteTotals();
  const std::string tables = PlaceTable();
  EXPECT_EQ(countOfTheMode, 6);
  EXPECT_NE(tables.find("| №1 | ГОСТ 5264-80-С2-5 | 4 | 1,5 | 0,236 | \n"), std::string::npos) << tables;
  EXPECT_EQ(DesignationOfNumberOne().unOb.stParGost.iSummHov, countOfTheMode);
}

TEST_F(TableWeldSeamTotalsTest, EveryStyleCountsTheIdenticalSeamsOfANumber) {
  struct Case {
    const wchar_t* style;
    bool pictures;
    const char* header;
    const char* row;
  };
  // The cells of the mass take three decimals, rounded half up: 0.2355 kg reads 0,236.
  const Case cases[] = {
      {L"Таблица сварных швов", false, "| Номер шва | Обозначение шва | Количество | Длина, м | Масса, кг | Примечание",
       "| №1 | ГОСТ 5264-80-С2-5 | 3 | 1,5 | 0,236 | \n"},
      {L"Таблица сварных швов ISO", false, "| Номер шва | Обозначение шва | Количество | Длина, м | Масса, кг\n",
       "| №1 | ГОСТ 5264-80-С2-5 | 3 | 1,5 | 0,236\n"},
      {L"Таблица сварных швов с чертежами", true, "| Чертёж кромок[format 1 1 1 0 5 0 0] | Количество\n",
       "| №1 | ГОСТ 5264-80-С2-5 | [format 1 1 1 0 5 0 0] | [format 1 1 1 0 5 0 0] | 3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromStdWString(c.style).toStdString());
    DrawThreeIdenticalSeams();
    Event(veltra::ProcessEvent::Kind::ControlValue, 30769, 0, c.style);
    Special(kEnter);
    // The picture properties are not among those every designation gets: made as it is.
    if (c.pictures) AnswerQuestion(true);
    Event(veltra::ProcessEvent::Kind::ControlValue, 30793, 0, L"1");
    Click(10, 20);
    // The pictures are put in only into a plain table.
    if (c.pictures) AnswerQuestion(true);
    Run(228);
    const std::string tables = Tables();
    EXPECT_NE(tables.find(c.header), std::string::npos) << tables;
    EXPECT_NE(tables.find(c.row), std::string::npos) << tables;
    // The one standard seam is the table's only row: identical seams are counted, not listed.
    EXPECT_EQ(Count(tables, "№1"), 1u) << tables;
    EXPECT_EQ(tables.find("| 1 | 0,5 |"), std::string::npos) << tables;
    drawing_->Close(vtapi::vtDoNotSaveChanges);
  }
}

}  // namespace
}  // namespace seamline::test
