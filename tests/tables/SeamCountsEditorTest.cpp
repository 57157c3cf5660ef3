// The identical-seam counts editor opened by command 216 in a drawing: the proposal of a real
// total and its writing, the order of the rows, the keys of the table and its in-cell editor,
// the identity criteria and what closing and the hand-over buttons leave.
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include "CWeldSymbols.h"
#include "LengthMassFixture.h"

namespace seamline::test {
namespace {

// Runs command 216 against drawings filled with hand-made seam records and checks the table its
// dialog shows and what is stored afterwards. A test places records, queues the dialog steps in
// the order the user would make them, and only then calls Run(216), which plays them. Callbacks
// queued with At copy the table into locals of the test, so the assertions stand after Run. The
// last test uses no dialog: it builds the command object itself and compares two ways of counting
// seams over the same records.
class SeamCountsEditorTest : public LengthMassTest {
 protected:
  // The total is written only for kind 0, the kind that keeps its data in stParGost; for another
  // kind storedTotal is ignored. With the default 0 the total cell of the row is blank.
  static ParamMacroObozn Numbered(int32_t kind, int number, int seams, int storedTotal = 0) {
    ParamMacroObozn record = Seam(kind, number, 1, 100, 0.01);
    record.iCountHov = seams;
    if (kind == 0) record.unOb.stParGost.iSummHov = storedTotal;
    return record;
  }
  // The rows of the table as the user sees them: number, count, total, new total, kind.
  struct Row {
    std::wstring number, count, total, proposal, kind;
    bool operator==(const Row&) const = default;
  };
  // Takes the cells by column index (0 kind, 1 number, 3 count, 4 total, 5 new total), so a moved
  // column breaks the tests here. A missing table gives no rows and a missing item an empty text,
  // which makes the size or text check fail instead of crashing inside the callback.
  static std::vector<Row> Rows(QWidget& dialog) {
    std::vector<Row> rows;
    auto* table = dialog.findChild<QTableWidget*>("tw");
    for (int r = 0; table && r < table->rowCount(); ++r) {
      auto text = [&](int column) { return table->item(r, column) ? table->item(r, column)->text().toStdWString() : L""; };
      rows.push_back({text(1), text(3), text(4), text(5), text(0)});
    }
    return rows;
  }
  static int CurrentRow(QWidget& dialog) { return dialog.findChild<QTableWidget*>("tw")->currentRow(); }
  void Open() { host().Dialogs().Expect("QDialogEditCount"); }
  void At(std::function<void(QWidget&)> call) { host().Dialogs().Call(std::move(call)); }
};

// The kind 0 seam has count 1 and the identical one count 3, so 1 + 3 = 4 is proposed for number
// 3. Apply moves the 4 from the proposal column to the total column and into the stored record.
TEST_F(SeamCountsEditorTest, ARealTotalIsProposedAndApplyWritesIt) {
  vtapi::IMacroObjectPtr standard = Place(Numbered(0, 3, 1), 0, 0);
  Place(Numbered(2, 3, 3), 0, 20);
  std::vector<Row> before, after;
  bool applyEnabled = false;
  Open();
  // The lambda captures locals by reference and runs during Run(216), so those locals must be
  // declared before Run and outlive it.
  At([&](QWidget& dialog) {
    before = Rows(dialog);
    applyEnabled = dialog.findChild<QWidget*>("pb_accept")->isEnabled();
  });
  host().Dialogs().Snapshot("QDialogEditCount");
  host().Dialogs().Click("pb_accept");
  At([&](QWidget& dialog) { after = Rows(dialog); });
  host().Dialogs().Click("pb_close");
  Run(216);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0], (Row{L"3", L"1", L"", L"4", L"0"}));
  EXPECT_EQ(before[1].kind, L"2");
  EXPECT_TRUE(applyEnabled);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], (Row{L"3", L"1", L"4", L"", L"0"}));
  EXPECT_EQ(Stored(standard).unOb.stParGost.iSummHov, 4);
}

// The stored total 9 is larger than the counted 1 + 3 = 4. Without bit 0x20000 of lParCom1 the
// editor leaves the proposal blank; with the bit it proposes 4.
TEST_F(SeamCountsEditorTest, ALargerStoredTotalIsProposedOnlyWithItsBitAndCalculateAsksFirst) {
  Place(Numbered(0, 3, 1, 9), 0, 0);
  Place(Numbered(2, 3, 3), 0, 20);
  std::vector<Row> filled, calculated;
  Open();
  At([&](QWidget& dialog) { filled = Rows(dialog); });
  host().Dialogs().ClickCell("tw", 0, 1);
  host().Dialogs().RightClick("tw");
  // The menu text carries the seam number in place of %1, so the entry is looked up with "3", the
  // number of the clicked row 0.
  host().Dialogs().Menu(QString::fromStdWString(Text(30460)).replace("%1", "3").toStdWString());
  At([&](QWidget& dialog) { calculated = Rows(dialog); });
  host().Dialogs().Click("pb_close");
  // The question comes up while the editor is still open, yet its steps are queued after the
  // editor's last one: Expect begins the steps of another dialog, so the Cancel click goes to the
  // question and not to the editor.
  host().Dialogs().Expect("QDialogQuestion");
  host().Dialogs().Click("linkButton_Cancel");
  Run(216);
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[0].total, L"9");
  EXPECT_EQ(filled[0].proposal, L"");
  EXPECT_EQ(calculated[0].proposal, L"") << "cancelled";

  // The same drawing is opened again with the bit set. Cancelling wrote nothing, so the stored 9
  // still stands against the counted 4.
  SetBits(&ParamLibCommand::lParCom1, 0x20000, true);
  Open();
  At([&](QWidget& dialog) { filled = Rows(dialog); });
  host().Dialogs().Click("pb_close");
  Run(216);
  EXPECT_EQ(filled[0].proposal, L"4");
}

// The records are placed out of order on purpose. Numbers compare as numbers, so 10 comes after 2,
// where a text order would put it first; within number 2 the kind 0 row precedes the kind 2 row
// although it was placed later.
TEST_F(SeamCountsEditorTest, RowsSortByNumberWithIdenticalSeamsAfterTheirDesignation) {
  Place(Numbered(0, 10, 1), 0, 0);
  Place(Numbered(2, 2, 1), 0, 20);
  Place(Numbered(0, 2, 1), 0, 40);
  Place(Numbered(3, 0, 1), 0, 60);
  std::vector<Row> shown, hidden;
  Open();
  At([&](QWidget& dialog) { shown = Rows(dialog); });
  host().Dialogs().Check("cb_noList", true);
  At([&](QWidget& dialog) { hidden = Rows(dialog); });
  host().Dialogs().Click("pb_close");
  Run(216);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].kind, L"3");  // number 0 first
  // Number and kind are joined into one text: "20" is number 2, kind 0, and "100" below is number
  // 10, kind 0.
  EXPECT_EQ(shown[1].number + shown[1].kind, L"20");
  EXPECT_EQ(shown[2].number + shown[2].kind, L"22");
  EXPECT_EQ(shown[3].number + shown[3].kind, L"100");
  // Ticking cb_noList takes one of the four rows away while the dialog stays open.
  EXPECT_EQ(hidden.size(), 3u);
}

// A page is ten rows, held within the table: from row 3 of 12, page down would reach 13 and stops
// at 11; from row 9, page up would reach -1 and stops at 0. Up on the first row and down on the
// last stay where they are.
TEST_F(SeamCountsEditorTest, PageKeysMoveTenRowsOrToTheEnd) {
  struct Case {
    int rows, from;
    std::string key;
    int to;
  };
  for (const Case& c : {Case{12, 3, "pagedown", 11}, Case{30, 0, "pagedown", 10}, Case{30, 15, "pageup", 5},
                        Case{12, 9, "pageup", 0}, Case{12, 0, "up", 0}, Case{12, 11, "down", 11},
                        Case{12, 4, "end", 11}, Case{12, 4, "home", 0}}) {
    // Numbers run from 1 without repeats, so the sort leaves row i holding number i + 1 and the
    // row count equals c.rows.
    for (int i = 0; i < c.rows; ++i) Place(Numbered(0, i + 1, 1), 0, 20.0 * i);
    // No expected row is -1, so a callback that never ran cannot pass for a result.
    int row = -1;
    Open();
    host().Dialogs().ClickCell("tw", c.from, 1);
    host().Dialogs().Key("tw", c.key);
    At([&](QWidget& dialog) { row = CurrentRow(dialog); });
    host().Dialogs().Click("pb_close");
    Run(216);
    EXPECT_EQ(row, c.to) << c.rows << " rows, " << c.key << " from " << c.from;
    // A new drawing replaces the filled one, otherwise the next case would also list the seams of
    // this one.
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  }
}

// Double-clicking column 5, the new total, opens the in-cell editor named comboBox. The 7 ended
// with Enter stays in row 0; the 8 ended with Escape is dropped and row 1 remains blank.
TEST_F(SeamCountsEditorTest, KeypadEnterWritesTheCellAndEscapeDoesNot) {
  Place(Numbered(0, 3, 1), 0, 0);
  Place(Numbered(0, 4, 1), 0, 20);
  std::vector<Row> rows;
  Open();
  host().Dialogs().DoubleClickCell("tw", 0, 5);
  host().Dialogs().Type("comboBox", L"7");
  host().Dialogs().Key("comboBox", "enter");
  host().Dialogs().DoubleClickCell("tw", 1, 5);
  host().Dialogs().Type("comboBox", L"8");
  host().Dialogs().Key("comboBox", "esc");
  At([&](QWidget& dialog) { rows = Rows(dialog); });
  host().Dialogs().Click("pb_close");
  Run(216);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].proposal, L"7");
  EXPECT_EQ(rows[1].proposal, L"");
}

TEST_F(SeamCountsEditorTest, TheCriteriaShowTheDepthByItsOwnBit) {
  // Either bit alone must show the depth text, and neither must hide it. Bit 0x2 is set in all
  // three rounds, so the label keeps the same beginning. The drawing is not renewed, so a further
  // seam is added each round; only the label is read, which that does not touch.
  for (int32_t bits : {0x80, 0x2000, 0}) {
    Settings([bits](ParamLibCommand& p) { p.lSostavControlOboznHov = bits | 0x2; });
    Place(Numbered(0, 3, 1), 0, 0);
    QString criteria;
    Open();
    At([&](QWidget& dialog) { criteria = dialog.findChild<QLabel*>("labelInfo")->text(); });
    host().Dialogs().Click("pb_close");
    Run(216);
    // Counting occurrences, rather than testing for presence, also catches a text that is shown
    // twice.
    EXPECT_EQ(criteria.count(QString::fromStdWString(Text(31952))), bits == 0 ? 0 : 1) << bits;
    EXPECT_TRUE(criteria.startsWith(QString::fromStdWString(Text(31051) + L" + " + Text(30274))));
  }
}

// The analysis runs inside the same Run(216): its box, answered "no", is the evidence that the
// button started the following command.
TEST_F(SeamCountsEditorTest, TheHandOverButtonsRunTheNextCommand) {
  Place(Numbered(0, 3, 1), 0, 0);
  Open();
  host().Dialogs().Choose("cb_hovViewMode", Text(30440));
  host().Dialogs().Click("pb_calc");
  AnswerBox("no");  // the length-and-mass analysis that follows
  Run(216);
  EXPECT_EQ(boxes_.size(), 1u);
  // The empty test keeps boxes_[0] from being read when the size check above has already failed,
  // since EXPECT does not stop the test.
  EXPECT_TRUE(boxes_.empty() || boxes_[0].find(Text(31981)) == 0);
}

// "Редактор №…" hands over to the numbering dialog, which opens next in the same command object:
// what the editor's command holds, the numbering dialog's command holds too.
TEST_F(SeamCountsEditorTest, TheNumberingButtonOpensTheNumberingDialogInTheSameCommand) {
  Place(Numbered(0, 3, 1), 0, 0);
  int numberSeen = 0;
  Open();
  // The 42 is put into the command object while the editor is open. A numbering dialog working on
  // a fresh object would not see it, and numberSeen would differ.
  At([](QWidget&) { g_CSeamline->GetCWeldSymbols()->SetNumHov(42); });
  host().Dialogs().Click("pb_edit");
  host().Dialogs().Expect("QDialogNumSvHov");
  At([&](QWidget&) { numberSeen = g_CSeamline->GetCWeldSymbols()->GetNumHov(); });
  host().Dialogs().Key({}, "esc");
  Run(216);
  // Steps left over would mean that the numbering dialog never opened to use them.
  EXPECT_FALSE(host().Dialogs().HasPendingScripts());
  EXPECT_EQ(numberSeen, 42);
}

// The counts the editor takes from its one walk are those of a walk per number, under every
// identity criterion and with a different number counted or not as an error.
TEST_F(SeamCountsEditorTest, TheCountsOfOneWalkAreThoseOfAWalkPerNumber) {
  auto standard = [](int number, const wchar_t* standardText, const wchar_t* type, int seams, int total) {
    ParamMacroObozn record = Numbered(0, number, seams, total);
    Put(record.unOb.stParGost.wsStandart, standardText);
    Put(record.unOb.stParGost.wsTip, type);
    return record;
  };
  auto nonStandard = [](int number, const wchar_t* text, const wchar_t* type, int seams) {
    ParamMacroObozn record = Numbered(1, number, seams);
    Put(record.unOb.stParNoGost.wsText, text);
    Put(record.unOb.stParNoGost.wsTip, type);
    return record;
  };
  // The mix holds the cases where a count can go wrong: number 3 shared by different standards and
  // types, number 4 given twice with equal texts, number 0, empty texts, and identical seams
  // between the designations they count towards. Seven records are of kind 0 and five of kind 1.
  const std::vector<ParamMacroObozn> records = {
      standard(3, L"ГОСТ 5264-80", L"С2", 1, 0),  Numbered(2, 3, 2),
      standard(3, L"ГОСТ 5264-80", L"Т1", 2, 5),  standard(4, L"ГОСТ 5264-80", L"С2", 1, 0),
      Numbered(2, 4, 3),                          standard(0, L"ГОСТ 5264-80", L"С2", 1, 0),
      standard(6, L"", L"С2", 1, 0),              standard(3, L"ГОСТ 14771-76", L"С2", 1, 0),
      Numbered(2, 3, 1),                          Numbered(2, 0, 2),
      nonStandard(8, L"Шов по контуру", L"", 1),  nonStandard(8, L"Шов по контуру", L"", 2),
      nonStandard(9, L"Шов по контуру", L"", 1),  nonStandard(0, L"", L"Т", 1),
      nonStandard(9, L"Другой шов", L"Т", 1),     Numbered(2, 8, 4),
      Numbered(3, 0, 1),                          standard(4, L"ГОСТ 5264-80", L"С2", 1, 0)};
  for (size_t i = 0; i < records.size(); ++i) Place(records[i], 0, 20.0 * i);
  const std::vector<int32_t> criteria = {0, 0x1, 0x3, 0x7, 0xFF, 0x10000, 0x200 | 0x400, 0x3FF00 | 0xFF};
  for (int32_t criterion : criteria) {
    for (bool differentIsError : {false, true}) {
      Settings([&](ParamLibCommand& p) {
        p.lSostavControlOboznHov = criterion;
        // Only bit 30 changes; the other bits of lParCom2 keep their values.
        p.lParCom2 = differentIsError ? (p.lParCom2 | (1 << 30)) : (p.lParCom2 & ~(1 << 30));
      });
      // No Run is used here, so the command id and the parameters are set up by hand, after the
      // settings of this round and before the command object is made.
      g_CSeamline->SetCommandId(216);
      g_CSeamline->InitParamSeamline();
      CWeldSymbols command;
      command.SetViewsDoc(Drawing2D()->GetViewsAndLayersManager()->GetViews());
      // The index is built anew for each combination and over the same command that does the
      // walks, so both counts work under the same settings.
      CWeldSymbols::SeamCountsIndex index(command);
      std::vector<CDataMacro> rows;
      vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects();
      for (int32_t i = 0; i < macros->GetCount(); ++i) {
        CDataMacro record;
        const int32_t kind = command.GetParamObjToDataMacro(vtapi::IVeltraAPIObjectPtr(macros->GetItem(i)), record);
        if (kind < 0 || kind > 3) continue;
        // All four kinds go into the index, but only kinds 0 and 1 are asked about afterwards.
        index.Add(kind, record);
        if (kind <= 1) rows.push_back(record);
      }
      // 7 + 5 = 12. The check also keeps the loop below from passing with nothing to compare.
      ASSERT_EQ(rows.size(), 12u);
      for (size_t r = 0; r < rows.size(); ++r) {
        const ParamMacroObozn& stored = *rows[r].GetParData();
        const int number = stored.lTypeObozn == 0 ? stored.unOb.stParGost.iNumHov : stored.unOb.stParNoGost.iNumHov;
        // Besides its own number a row is asked about 0, 3 and 8, so a row of number 4 is also
        // counted under numbers that belong to others. That makes 12 rows by 4 numbers for each
        // combination of settings.
        for (int asked : {number, 0, 3, 8}) {
          int walkError = 0, indexError = 0;
          const int walk = command.GetCountWeldNum(true, asked, rows[r], &walkError);
          const int indexed = index.Count(rows[r], asked, &indexError);
          EXPECT_EQ(indexed, walk) << "criterion " << criterion << ", error bit " << differentIsError << ", row " << r
                                   << ", number " << asked;
          EXPECT_EQ(indexError, walkError) << "criterion " << criterion << ", error bit " << differentIsError
                                           << ", row " << r << ", number " << asked;
        }
      }
    }
  }
}

}  // namespace
}  // namespace seamline::test
