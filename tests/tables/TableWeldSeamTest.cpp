// The seam table command (228) on the designations drawing: its settings file, the designations
// it lists, placing by the base point in a view of its own, and the table attribute.
#include <fstream>
#include <map>
#include <utility>

#include "TableWeldSeamFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

TEST_F(TableWeldSeamTest, SettingsFileHasTheRecordSizeAndShortFilesGiveTheDefaults) {
  static_assert(sizeof(TableTabParam) == 1088);
  OpenDesignations();
  // A file one byte short is not the record: the defaults hold.
  std::filesystem::create_directories(SettingsFileOfTable().parent_path());
  { std::ofstream(SettingsFileOfTable(), std::ios::binary) << std::string(1087, '\x7f'); }
  PassAnalysis();
  TableTabParam seen{};
  AtTable([&](CTableWeldSeam& table) { seen = table.TabParam(); });
  Special(kEscape);
  Run(228);
  EXPECT_DOUBLE_EQ(seen.dZazor, 5.0);
  EXPECT_EQ(seen.iIndexPriv, 3);
  EXPECT_TRUE(seen.bOnFiltrType);
  EXPECT_EQ(std::filesystem::file_size(SettingsFileOfTable()), 1088u);
}

TEST_F(TableWeldSeamTest, ChangedGapIsKeptForTheNextRun) {
  OpenDesignations();
  PassAnalysis();
  Event(Kind::ControlValue, 30784, 0, L"12");
  Special(kEscape);
  Run(228);
  PassAnalysis();
  TableTabParam seen{};
  AtTable([&](CTableWeldSeam& table) { seen = table.TabParam(); });
  Special(kEscape);
  Run(228);
  EXPECT_DOUBLE_EQ(seen.dZazor, 12.0);
  EXPECT_TRUE(seen.bOnFiltrType);
}

TEST_F(TableWeldSeamTest, TablePlacedByItsCentreInAViewOfItsOwn) {
  OpenDesignations();
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  const std::string tables = Tables();
  // One table only: the one the report was built in left the drawing.
  EXPECT_EQ(Count(tables, "table type=76"), 1u) << tables;
  EXPECT_NE(tables.find("view 1 \"Таблица сварных швов\": table type=76"), std::string::npos) << tables;
  // The centre of the table is the origin of its view, the insertion point.
  EXPECT_NE(tables.find("frame -91.00 -27.50 91.00 27.50"), std::string::npos) << tables;
  EXPECT_NE(tables.find("| Номер шва | Обозначение шва | Количество | Длина, м | Масса, кг | Примечание"),
            std::string::npos);
  EXPECT_NE(tables.find("| №1 | ГОСТ 5264-80-С2-5 | 1 | 0,5 | 0,079 |"), std::string::npos) << tables;
  EXPECT_NE(tables.find("| С-П-3 |"), std::string::npos);
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

TEST_F(TableWeldSeamTest, LowerLeftBasePointPutsTheCornerOnTheClick) {
  OpenDesignations();
  PassAnalysis();
  PlaceWithBasePoint(1, 200, 60);
  Run(228);
  EXPECT_NE(Tables().find("frame 0.00 0.00 182.00 55.00"), std::string::npos) << Tables();
}

TEST_F(TableWeldSeamTest, AttributeKeepsTheParametersAndItsTypeIsShared) {
  OpenDesignations();
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 160);
  Run(228);
  const std::string tables = Tables();
  // Six style columns and the hidden one: one type of seven rows for both tables.
  EXPECT_EQ(Count(tables, "attribute type "), 1u) << tables;
  EXPECT_NE(tables.find("\"Таблица сварных швов::7\" rows=7 option=2 columns=16"), std::string::npos);
  EXPECT_EQ(Count(tables, "type=1001 owners:"), 2u) << tables;
  // The style, its id, the base point and the column widths are kept; the hidden column last.
  EXPECT_NE(tables.find("[0] \"Таблица сварных швов\" [1] 181263504871"), std::string::npos);
  EXPECT_NE(tables.find("[7] 5 [8] 9"), std::string::npos);
  EXPECT_NE(tables.find("row 6: [11] 0 [12] 20"), std::string::npos);
  // The edit lock of the attributes is never shown.
  EXPECT_EQ(tables.find("SeamlineTable"), std::string::npos);
}

TEST_F(TableWeldSeamTest, EscapeOnThePanelPlacesNothing) {
  OpenDesignations();
  PassAnalysis();
  Special(kEscape);
  Run(228);
  EXPECT_EQ(Count(Tables(), "table type="), 0u);
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

TEST_F(TableWeldSeamTest, MissingStyleLibraryIsReported) {
  std::filesystem::remove(SeamlinePath().parent_path() / "DataWeld" / "ReportWeld.vrl");
  OpenDesignations();
  PassAnalysis();
  Special(kEscape);
  Run(228);
  EXPECT_TRUE(Shown(30772));
  EXPECT_EQ(Count(Tables(), "table type="), 0u);
}

TEST_F(TableWeldSeamTest, ListedKindsFollowTheFilter) {
  OpenDesignations();
  PassAnalysis();
  std::vector<uint64_t> off;
  bool filter = false;
  AtTable([&](CTableWeldSeam& table) {
    off = table.TypesOff();
    filter = table.TabParam().bOnFiltrType;
  });
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  EXPECT_TRUE(filter);
  // Kinds 0 and 1 only: the drawing shows the identical seams "№3  12-А" (a Cyrillic А, the
  // blanks as typed) and "№2 7", which are no rows of the table.
  const std::string tables = Tables();
  const std::string drawn = host().DocumentText(drawing_);
  for (const char* identical : {"№3  12-А", "№2 7"}) {
    EXPECT_NE(drawn.find(identical), std::string::npos) << identical;
    EXPECT_EQ(tables.find(identical), std::string::npos) << identical << tables;
  }
  EXPECT_EQ(Count(tables, "  row "), 6u + 8u) << tables;
}

TEST_F(TableWeldSeamTest, HeaderPreviewShowsTheTitlesOverOneSampleRow) {
  OpenDesignations();
  PassAnalysis();
  Event(Kind::PictureSlideBox, 30912, 0, L"header");
  Special(kEscape);
  Run(228);
  std::ifstream svg(stage_ / "Work" / "header.svg");
  const std::string text{std::istreambuf_iterator<char>(svg), std::istreambuf_iterator<char>()};
  for (const char* title : {"Номер", "шва", "Обозначение шва", "Количество", "Длина, м", "Масса, кг", "Примечание"})
    EXPECT_NE(text.find(title), std::string::npos) << title;
  EXPECT_EQ(Count(text, "Текст"), 6u);
}

TEST(TableWeldSeamSample, SampleTextStandsAsTheCellAligns) {
  EXPECT_DOUBLE_EQ(CTableWeldSeam::SampleTextX(vtapi::vtAlignLeft, vtapi::vtAlignLeft, 10, 20, 8), 11);
  EXPECT_DOUBLE_EQ(CTableWeldSeam::SampleTextX(vtapi::vtAlignRight, vtapi::vtAlignLeft, 10, 20, 8), 21.5);
  EXPECT_DOUBLE_EQ(CTableWeldSeam::SampleTextX(vtapi::vtAlignCenter, vtapi::vtAlignLeft, 10, 20, 8), 16);
  EXPECT_DOUBLE_EQ(CTableWeldSeam::SampleTextX(vtapi::vtAlignDefault, vtapi::vtAlignRight, 10, 20, 8), 21.5);
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

TEST_F(TableWeldSeamTest, TypeOfTheSameNameWithOtherRowsIsNotReused) {
  OpenDesignations();
  vtapi::IAttrTypeMngPtr types = vtapi::IDocumentAttributesPtr(drawing_)->GetAttrTypeMng();
  vtapi::IAttributeTypePtr other = types->NewType();
  other->SetRowCount(6);
  other->SetName(L"Таблица сварных швов::7");
  other->AppendColumn(-1, 1, L"Стиль");
  ASSERT_TRUE(other->Register(L""));
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  const std::string tables = Tables();
  EXPECT_EQ(Count(tables, "attribute type "), 2u) << tables;
  EXPECT_NE(tables.find("\"Таблица сварных швов::7\" rows=7 option=2 columns=16"), std::string::npos) << tables;
  EXPECT_NE(tables.find("type=1002 owners:"), std::string::npos) << tables;
}

TEST_F(TableWeldSeamTest, InAFragmentTheTableGoesIntoTheCurrentView) {
  DrawOneSeam();
  PlaceWithBasePoint(1, 10, 20);
  Run(228);
  const std::string tables = Tables();
  EXPECT_EQ(tables.find("view 1"), std::string::npos) << tables;
  std::string shown;
  for (const veltra::ShownMessage& message : host().Messages()) shown += QString::fromStdWString(message.text).toStdString() + "\n";
  for (const std::wstring& run : host().ProcessesRun()) shown += QString::fromStdWString(run).toStdString() + "\n";
  EXPECT_NE(tables.find("view 0"), std::string::npos) << tables << shown;
  EXPECT_NE(tables.find("| Номер шва | Обозначение шва"), std::string::npos) << tables;
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

TEST_F(TableWeldSeamTest, PlacedTableIsReadBackFromItsAttribute) {
  OpenDesignations();
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  g_CSeamline->SetCommandId(224);
  CTableWeldSeam reader;
  std::vector<vtapi::IAttributeTypePtr> types;
  ASSERT_TRUE(reader.GetAttributDoc(types));
  ASSERT_EQ(types.size(), 1u);
  std::vector<CTableWeldSeam::slParamTableUpdate> records;
  std::vector<vtapi::IAttributePtr> attributes;
  int32_t progress = 0;
  reader.GetTableWeldSeamDoc(records, &attributes, types, nullptr, progress);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(reader.InitParamTableUpdate(records, attributes));
  const CTableWeldSeam::slParamTableUpdate& record = records.front();
  EXPECT_EQ(std::wstring(record.stDataStyleUpdate.wsImeStyle), L"Таблица сварных швов");
  EXPECT_EQ(record.stDataStyleUpdate.uIdStyle, 181263504871ull);
  EXPECT_EQ(record.stTabParam.iIndexPriv, 9);
  EXPECT_DOUBLE_EQ(record.stTabParam.dZazor, 5.0);
  EXPECT_FALSE(record.stTabParam.stFrwKromka.bRazmHov);
  ASSERT_EQ(record.arrParColumn.size(), 7u);
  EXPECT_DOUBLE_EQ(record.arrParColumn[1].Width, 70);
  EXPECT_FALSE(record.arrParColumn[6].bVisible);
  // Two tables found for one attribute are not read.
  records.push_back(records.front());
  EXPECT_FALSE(reader.InitParamTableUpdate(records, attributes));
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// More column entries than the table has columns: the table stays, without attribute.
TEST_F(TableWeldSeamTest, NineColumnEntriesForSevenColumnsGiveNoAttribute) {
  OpenDesignations();
  PassAnalysis();
  Special(kEnter);
  Event(veltra::ProcessEvent::Kind::ControlValue, 30793, 0, L"9");
  AtTable([](CTableWeldSeam& table) {
    ASSERT_EQ(table.ParColumns().size(), 7u);
    table.ParColumns().resize(9, table.ParColumns().back());
  });
  Click(200, 60);
  Run(228);
  const std::string tables = Tables();
  EXPECT_TRUE(Shown(31704));
  EXPECT_EQ(Count(tables, "table type=76"), 1u) << tables;
  EXPECT_EQ(Count(tables, "attribute type "), 0u) << tables;
  EXPECT_EQ(Count(tables, "owners:"), 0u) << tables;
}

// A type of the table's name and rows whose columns take other kinds of values (registered by
// someone else): the writes fail, the partial attribute goes and the user is told.
TEST_F(TableWeldSeamTest, FailedAttributeWriteLeavesNoPartialAttribute) {
  OpenDesignations();
  vtapi::IDocumentAttributesPtr document = drawing_;
  vtapi::IAttributeTypePtr type = document->GetAttrTypeMng()->NewType();
  type->SetRowCount(7);
  type->SetName(Text(30774) + L"::7");
  for (int column = 0; column < 16; ++column) type->AppendColumn(-1, vtapi::vtAttrColumnInt, L"число");
  ASSERT_TRUE(type->Register(L""));
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  const std::string tables = Tables();
  EXPECT_TRUE(Shown(31674));
  EXPECT_EQ(Count(tables, "table type=76"), 1u) << tables;
  EXPECT_EQ(Count(tables, "owners:"), 0u) << tables;
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// Of two placed tables, only the selected one is found; other objects carry no table attribute.
TEST_F(TableWeldSeamTest, SelectedTableIsFoundByItsAttribute) {
  OpenDesignations();
  for (double y : {60.0, 160.0}) {
    PassAnalysis();
    PlaceWithBasePoint(9, 200, y);
    Run(228);
  }
  g_CSeamline->SetCommandId(224);
  CTableWeldSeam reader;
  std::vector<vtapi::IAttributeTypePtr> types;
  ASSERT_TRUE(reader.GetAttributDoc(types));
  std::vector<CTableWeldSeam::slParamTableUpdate> all;
  int32_t progress = 0;
  reader.GetTableWeldSeamDoc(all, nullptr, types, nullptr, progress);
  ASSERT_EQ(all.size(), 2u);
  // The designations lie in the drawing's first view, the tables in views of their own.
  vtapi::IDrawingContainerPtr first = vtapi::IViewsAndLayersManagerPtr(drawing_)->GetViews()->GetItem(0);
  vtapi::IMacroObjectsPtr macros = first ? first->GetMacroObjects() : nullptr;
  ASSERT_TRUE(macros && macros->GetCount() > 0);
  vtapi::IVeltraAPIObjectPtr designation = macros->GetItem(0);
  ASSERT_TRUE(designation);
  struct Case {
    std::vector<vtapi::IVeltraAPIObjectPtr> selected;
    size_t found;
  };
  for (const Case& c : {Case{{all[1].objTable, designation}, 1}, Case{{designation}, 0}, Case{{}, 0}}) {
    std::vector<CTableWeldSeam::slParamTableUpdate> records;
    std::vector<vtapi::IAttributePtr> attributes;
    reader.GetTableWeldSeamSeletctGroup(c.selected, records, attributes, types);
    ASSERT_EQ(records.size(), c.found);
    EXPECT_EQ(attributes.size(), c.found);
    if (c.found) {
      EXPECT_TRUE(vtapi::IsSameObject(records.front().objTable, all[1].objTable));
    }
  }
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

class TableWeldSeamPointTest : public TableWeldSeamTest {};

// A point typed into the insertion point edit holds the table there, the cursor moving on and
// the click landing elsewhere; the edit shows both coordinates.
TEST_F(TableWeldSeamPointTest, TypedInsertionPointFixesTheTable) {
  struct Case {
    const char* name;
    bool clickElsewhere;
  };
  for (const Case& c : {Case{"Enter", false}, Case{"click", true}}) {
    SCOPED_TRACE(c.name);
    DrawOneSeam();
    Special(kEnter);
    Event(veltra::ProcessEvent::Kind::ControlValue, 30793, 0, L"1");
    host().QueueClick(150, 150, true);
    Event(veltra::ProcessEvent::Kind::ControlValue, 30842, 0, L"30; 40");
    host().QueueClick(170, 120, true);
    std::string panel;
    AtTable([&](CTableWeldSeam&) { panel = host().PanelText(); });
    if (c.clickElsewhere)
      Click(90, 80);
    else
      Special(kEnter);
    Run(228);
    EXPECT_NE(panel.find("point=30;40"), std::string::npos) << panel;
    const std::string tables = Tables();
    EXPECT_NE(tables.find("frame 30.00 40.00 212.00 63.00"), std::string::npos) << tables;
    drawing_->Close(vtapi::vtDoNotSaveChanges);
  }
}

// The working fragment gone before the table is stored: the library's message, no table.
TEST_F(TableWeldSeamTest, UnreadableWorkingFragmentEndsWithTheMessage) {
  OpenDesignations();
  PassAnalysis();
  Special(kEnter);
  Event(veltra::ProcessEvent::Kind::ControlValue, 30793, 0, L"9");
  host().QueueProcessCall([this] {
    for (const std::filesystem::path& file : host().TemporaryFilesHeld()) std::filesystem::remove(file);
  });
  Click(200, 60);
  Run(228);
  EXPECT_TRUE(Shown(30025));
  EXPECT_EQ(Count(Tables(), "table type=76"), 0u) << Tables();
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

// A number as the table shows it: three decimals, a decimal comma, no trailing zeros.
std::string TableNumber(double value) {
  std::string text = fmt::format("{:.3f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// The table of the designations drawing, row by row against its standard and non-standard
// designations: the number, the table text, the count, the totals of length and mass; each mass
// is what its length, section and density (or mass per metre) give, the count of a number is its
// designation and the identical-seam designations that carry the number, and the totals are the
// count of such seams.
TEST_F(TableWeldSeamTest, TableOfTheExampleDrawingAgreesWithItsDesignations) {
  OpenDesignations();
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  const std::string tables = Tables();
  vtapi::IDrawingContainerPtr first = vtapi::IViewsAndLayersManagerPtr(drawing_)->GetViews()->GetItem(0);
  vtapi::IMacroObjectsPtr macros = first->GetMacroObjects();
  std::map<int, int> identical;  // identical-seam designations by number
  int simplified = 0;
  for (int32_t i = 0; i < macros->GetCount(); ++i) {
    vtapi::IMacroObjectPtr macro = macros->GetItem(i);
    CDataMacro data;
    const int32_t kind = data.LoadMacroObozn2D(macro);
    if (kind == 2) ++identical[data.GetParData()->unOb.stParOdHov.iNumHov];
    if (kind == 3) ++simplified;
  }
  int rows = 0, counted = 0;
  bool firstUnnumbered = true;
  for (int32_t i = 0; i < macros->GetCount(); ++i) {
    vtapi::IMacroObjectPtr macro = macros->GetItem(i);
    CDataMacro data;
    const int32_t kind = data.LoadMacroObozn2D(macro);  // the kind read
    if (kind != 0 && kind != 1) continue;
    const ParamMacroObozn& record = *data.GetParData();
    ++rows;
    const bool standard = record.lTypeObozn == 0;
    const int summ = standard ? record.unOb.stParGost.iSummHov : record.unOb.stParNoGost.iSummHov;
    const int num = standard ? record.unOb.stParGost.iNumHov : record.unOb.stParNoGost.iNumHov;
    const double lengthTotal = standard ? record.unOb.stParGost.dLwSeamSumm : record.unOb.stParNoGost.dLwSeamSumm;
    const double massTotal = standard ? record.unOb.stParGost.dMassSumm : record.unOb.stParNoGost.dMassSumm;
    std::string text;
    for (const auto& [id, value] : host().ObjectProperties(drawing_, macro))
      if (id == 300469453720ull) text = value.size() >= 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
    SCOPED_TRACE(text);
    const int count = summ >= 1 ? summ : record.iCountHov;
    const auto carrying = identical.find(num);
    EXPECT_EQ(count, 1 + (num > 0 && carrying != identical.end() ? carrying->second : 0));
    const std::string number = num > 0 ? "№" + std::to_string(num) : "";
    // The totals of the first unnumbered designation take in the simplified seams (which have no
    // length in this drawing): the table counts them with it.
    const int shown = count + (num <= 0 && std::exchange(firstUnnumbered, false) ? simplified : 0);
    const std::string row = "| " + number + " | " + text + " | " + std::to_string(shown) + " | " +
                            TableNumber(lengthTotal / 1000) + " | " + TableNumber(massTotal) + " |";
    EXPECT_NE(tables.find(row), std::string::npos) << row << "\n" << tables;
    const double seamLength = record.dLwSeam;  // the record is packed: its numbers are read by value
    EXPECT_GT(seamLength, 0);
    EXPECT_DOUBLE_EQ(lengthTotal, record.dLwSeam * count);
    const double made = record.iMassMethod == 1 ? 0.001 * record.dLwSeam * record.dSection * record.dSeamDensity
                                                : 0.001 * record.dLwSeam * record.dMassPerMeterOfSeam;
    EXPECT_NEAR(record.dSeamMass, made, 1e-9);
    EXPECT_NEAR(massTotal, made * count, 1e-9);
    counted += shown;
  }
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(counted, 8);
  EXPECT_EQ(simplified, 1);
  EXPECT_EQ(identical, (std::map<int, int>{{2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace seamline::test
