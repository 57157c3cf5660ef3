// A designation with fractions, signs and a roughness sign in a narrow seam-table column that
// wraps: the lines of the placed table's cell hold every markup sequence whole.
#include "TableWeldSeamFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

class TableWeldSeamWrapTest : public TableWeldSeamTest {
 protected:
  void SetUp() override {
    TableWeldSeamTest::SetUp();
    // Blanks before the auxiliary signs and before the roughness, several welding methods as a
    // fraction, and a table text of every part.
    SetBits(&ParamLibCommand::lParCom1, (1 << 12) | (1 << 13), true);
    SetBits(&ParamLibCommand::lParCom2, 1 << 8, true);
    Settings([](ParamLibCommand& settings) {
      settings.lSostavTabGost = 0x3FF;
      settings.iTypeRazmTablHov = 0;
    });
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    // A double-sided fillet seam welded by two methods, its reinforcement removed, with a
    // roughness sign.
    ParamMacroObozn record = DesignationRecord(0);
    Put(record.unOb.stParGost.wsStandart, L"ГОСТ 14771-76");
    Put(record.unOb.stParGost.wsTip, L"Т3");
    Put(record.unOb.stParGost.wsSposob, L"ИН/ИНп");
    Put(record.unOb.stParGost.wsParam, L"4");
    Put(record.unOb.stParGost.wsParamObor, L"3");
    Put(record.unOb.stParGost.wsHerohUp, L"Rz20");
    record.unOb.stParGost.lTypeParam = 34;
    record.unOb.stParGost.iNumHov = 1;
    record.lParamAll = 1 << 12;
    record.lParamDopAll = 1;
    record.iCountHov = 1;
    AddDesignation(drawing_, record);
    Run(219);
    Run(218);
    host().ClearMessages();
  }

  // A plain table placed with the designation column of the width, wrapping its texts.
  void PlaceWithDesignationWidth(double width) {
    AtTable([width](CTableWeldSeam& table) {
      vtapi::IReportStyleColumnPtr column = table.ReportDoc()->GetStyle()->GetColumn(1);
      column->SetWidth(width);
      column->SetWordWrap(true);
    });
    Event(Kind::ControlValue, 30804, 0, L"0");
    PlaceWithBasePoint(1, 10, 20);
    Run(228);
  }

  // The lines of the designation cell of the seam's row in the last plain table placed.
  std::vector<std::wstring> DesignationLines() {
    vtapi::IDrawingTablePtr last;
    vtapi::IViewsPtr views = vtapi::IViewsAndLayersManagerPtr(drawing_)->GetViews();
    for (int32_t v = 0; v < views->GetCount(); ++v)
      for (const vtapi::IDrawingObjectPtr& object : vtapi::IDrawingContainerPtr(views->GetItem(v))->GetObjects())
        if (object && object->GetDrawingObjectType() == vtapi::vtDrTable) last = object;
    std::vector<std::wstring> lines;
    vtapi::ITableCellPtr cell = last ? last->GetCell(1, 1) : nullptr;
    vtapi::ITextPtr text = cell ? cell->GetText() : nullptr;
    for (int32_t l = 0; text && l < text->GetLineCount(); ++l) lines.push_back(text->GetLine(l)->GetStr());
    return lines;
  }
};

TEST_F(TableWeldSeamWrapTest, NarrowColumnsBreakBetweenWholeMarkupSequences) {
  const std::wstring number = L"14771-76-Т3-$blИН; ИНп$-$bl@+34~4; @+84~3$";
  const struct {
    double width;
    std::vector<std::wstring> lines;
  } cases[] = {
      // The roughness sign goes to the next line with its value.
      {60, {L"ГОСТ " + number + L" @+36~", L"@+171~ Rz20@$"}},
      // The sign of the removed reinforcement parts from the roughness sign that follows it.
      {30, {L"ГОСТ", number, L"@+36~ @+171~ Rz20@$"}},
      {20, {L"ГОСТ", number, L"@+36~", L"@+171~ Rz20@$"}},
      // A token wider than the column stays whole on a line of its own.
      {8, {L"ГОСТ", number, L"@+36~", L"@+171~ Rz20@$"}},
  };
  for (const auto& c : cases) {
    PlaceWithDesignationWidth(c.width);
    EXPECT_EQ(DesignationLines(), c.lines) << "column width " << c.width << "\n" << Tables();
  }
}

}  // namespace
}  // namespace seamline::test
