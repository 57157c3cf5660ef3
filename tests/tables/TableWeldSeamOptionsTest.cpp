// The seam table command's options in the library settings (the ISO kinds, the table's own view
// and its name) and the panel's arrangement controls.
#include <QString>

#include "ODBC/LoadDataBase.h"
#include "SLPropCtrlGroupParamFrw.h"
#include "TableWeldSeamFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

// The value is the sign bit, which no positive int32_t literal can hold, so it is written unsigned
// and cast.
constexpr int32_t kIsoKinds = static_cast<int32_t>(0x80000000u);
constexpr int32_t kNoOwnView = 0x10000000;

// The input steps and the AtTable callback are set up first and take effect while Run(228) is
// working, so the captured strings are filled only once Run returns.
TEST_F(TableWeldSeamTest, IsoKindsHideTheFilterAndTheAnalysisButton) {
  SetBits(&ParamLibCommand::lParCom, kIsoKinds, true);
  OpenDesignations();
  PassAnalysis();
  std::string filter, service;
  AtTable([&](CTableWeldSeam&) {
    filter = host().ControlText(31921);
    service = host().PanelText();
  });
  Special(kEscape);
  Run(228);
  EXPECT_NE(filter.find("hidden"), std::string::npos) << filter;
  EXPECT_EQ(service.find("30815("), std::string::npos) << service;
  // Finding this neighbouring control shows that the panel text was really captured; an empty
  // string would also pass the check before it.
  EXPECT_NE(service.find("30819("), std::string::npos);
}

TEST_F(TableWeldSeamTest, WithoutOwnViewTheTableGoesIntoTheCurrentView) {
  SetBits(&ParamLibCommand::lParCom, kNoOwnView, true);
  OpenDesignations();
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  const std::string tables = Tables();
  EXPECT_NE(tables.find("view 0 \"Системный вид\": table type=76"), std::string::npos) << tables;
  // The frame is in the coordinates of view 0: a table of 182 x 55 centred on the click (200, 60)
  // spans 200 - 91 = 109 to 291 and 60 - 27.5 = 32.5 to 87.5.
  EXPECT_NE(tables.find("frame 109.00 32.50 291.00 87.50"), std::string::npos) << tables;
}

TEST_F(TableWeldSeamTest, OwnViewNameCarriesTheStyleByTheInterfaceBits) {
  Settings([](ParamLibCommand& p) { p.lInterfaseParCom[2] |= 0x100; });
  OpenDesignations();
  PassAnalysis();
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  // The default style has the same name as the table's title, so joining title and style with " -
  // " gives the same words twice.
  EXPECT_NE(Tables().find("view 1 \"Таблица сварных швов - Таблица сварных швов\""), std::string::npos) << Tables();
}

TEST_F(TableWeldSeamTest, StyleAloneNamesTheViewWithItsBit) {
  Settings([](ParamLibCommand& p) { p.lInterfaseParCom[2] |= 0x200; });
  OpenDesignations();
  PassAnalysis();
  // A style whose name differs from the title is chosen here; with the default one, a view named
  // by the title alone would pass too.
  Event(Kind::ControlValue, 30769, 0, L"Таблица сварных швов ISO");
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  EXPECT_NE(Tables().find("view 1 \"Таблица сварных швов ISO\""), std::string::npos) << Tables();
}

TEST_F(TableWeldSeamTest, CompositionOneUnderAnotherShowsTheVerticalCount) {
  OpenDesignations();
  PassAnalysis();
  Event(Kind::ControlValue, 30779, 0, L"Части одна под другой");
  std::string count;
  // Zeroed, so that iIndexKomp cannot be 1 below unless the callback copied the parameters.
  TableTabParam seen{};
  AtTable([&](CTableWeldSeam& table) {
    count = host().ControlText(30787);
    seen = table.TabParam();
  });
  Special(kEscape);
  Run(228);
  EXPECT_NE(count.find(QString::fromStdWString(Text(30790)).toStdString()), std::string::npos) << count;
  EXPECT_EQ(seen.iIndexKomp, 1);
  EXPECT_GE(seen.iNVert, 1);
}

// The arrangement group reads its caption, as the panel shows it.
TEST_F(TableWeldSeamTest, TheArrangementGroupHasItsCaption) {
  OpenDesignations();
  PassAnalysis();
  std::string group;
  AtTable([&](CTableWeldSeam&) { group = host().ControlText(30768); });
  Special(kEscape);
  Run(228);
  EXPECT_NE(group.find("\"Размещение частей таблицы\""), std::string::npos) << group;
}

// Control 30787 serves both directions: with the composition left as it is, the typed count lands
// in iNGor, while parts one under another turn it into the vertical count.
TEST_F(TableWeldSeamTest, PartCountOfZeroIsRaisedToOne) {
  OpenDesignations();
  PassAnalysis();
  Event(Kind::ControlValue, 30787, 0, L"0");
  TableTabParam seen{};
  AtTable([&](CTableWeldSeam& table) { seen = table.TabParam(); });
  Special(kEscape);
  Run(228);
  EXPECT_EQ(seen.iNGor, 1);
}

TEST(TableWeldSeamPanelPath, LongFolderIsShortenedFromTheFront) {
  // The six characters of "/home/" give way to the four of "/...", so 32 characters become 30 and
  // the end of the path stays whole.
  EXPECT_EQ(SLPropCtrlGroupParamFrw::ShortenPath(L"/home/user/long/folder/DataWeld/"), L"/...user/long/folder/DataWeld/");
}

}  // namespace
}  // namespace seamline::test

namespace seamline::test {
namespace {

TEST_F(TableWeldSeamTest, StyleInTheFilterOffListListsEveryKind) {
  // An empty and a non-numeric entry are skipped; the default style is in the list.
  std::vector<std::wstring> off = {L"", L"abc", L"181263504871"};
  // The list has to be stored before Run(228), because the command takes its switched-off styles
  // from there.
  ASSERT_TRUE(SaveDataBase(slBDValueText, &off, "FiltrTypeOff", {}, true));
  OpenDesignations();
  PassAnalysis();
  std::vector<uint64_t> types;
  // Starts as true, so the check for false fails if the callback does not run.
  bool filter = true;
  std::string check;
  AtTable([&](CTableWeldSeam& table) {
    types = table.TypesOff();
    filter = table.TabParam().bOnFiltrType;
    check = host().ControlText(31921);
  });
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  EXPECT_EQ(types, std::vector<uint64_t>{181263504871ull});
  EXPECT_FALSE(filter);
  // The leading space keeps a word such as "unchecked" from matching.
  EXPECT_EQ(check.find(" checked"), std::string::npos) << check;
  // The designations of the other kinds are rows now, and without the filter the table needs
  // no hidden column: six rows of the attribute.
  const std::string tables = Tables();
  EXPECT_NE(tables.find("  row 10: |  | z4"), std::string::npos) << tables;
  // The number after "::" is the row count of the attribute type, one row per column: six here,
  // seven when the filter adds its hidden column.
  EXPECT_NE(tables.find("\"Таблица сварных швов::6\" rows=6"), std::string::npos) << tables;
}

}  // namespace
}  // namespace seamline::test
