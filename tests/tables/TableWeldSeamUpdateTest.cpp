// The update of placed tables (224) on the designations drawing: which tables are rebuilt, in
// place and with a new attribute, its summary, its progress, and the choice of the plain tables
// without attribute that go with a rebuilt table.
#include <algorithm>
#include <fstream>
#include <regex>

#include "TableWeldSeamFixture.h"
#include "vtapi/VtReports.h"

namespace seamline::test {
namespace {

constexpr int32_t kOwnViewOff = 0x10000000;

class TableWeldSeamUpdateTest : public TableWeldSeamTest {
 protected:
  // A table of the designations placed by its centre at (x, y); a plain one when associative is
  // false; with no attribute when attributed is false (more column entries than columns).
  void PlaceTable(double x, double y, bool associative = true, bool attributed = true, const std::wstring& style = {}) {
    PassAnalysis();
    if (!style.empty()) Event(veltra::ProcessEvent::Kind::ControlValue, 30769, 0, style);
    Special(kEnter);
    Event(veltra::ProcessEvent::Kind::ControlValue, 30793, 0, L"9");
    AtTable([associative, attributed](CTableWeldSeam& table) {
      table.TabParam().bAssocTabl = associative;
      if (!attributed) table.ParColumns().resize(9, table.ParColumns().back());
    });
    Click(x, y);
    Run(228);
  }
  void EditStyleLibrary(const std::string& from, const std::string& to) {
    const std::filesystem::path file = SeamlinePath().parent_path() / "DataWeld" / "ReportWeld.vrl";
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    // The data copy may share its files with the installation: a new file, never a write into it.
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << text;
  }
  void RunUpdate() {
    PassAnalysis();
    Run(224);
  }
  bool Summary(size_t found, size_t rebuilt) {
    const std::wstring text = fmt::format(fmt::runtime(Text(31720)), found, rebuilt);
    return std::any_of(host().Messages().begin(), host().Messages().end(),
                       [&](const veltra::ShownMessage& m) { return m.text.find(text) != std::wstring::npos; });
  }
  // The frames of the drawing's tables, in their order.
  std::vector<std::string> Frames() {
    std::vector<std::string> frames;
    const std::string tables = Tables();
    static const std::regex frame("frame [-0-9. ]+");
    for (auto it = std::sregex_iterator(tables.begin(), tables.end(), frame); it != std::sregex_iterator(); ++it)
      frames.push_back(it->str());
    return frames;
  }
  // The owners line of every attribute: a new attribute has a new id.
  std::vector<std::string> AttributeLines() {
    std::vector<std::string> lines;
    std::istringstream in(Tables());
    for (std::string line; std::getline(in, line);)
      if (line.rfind("attribute ", 0) == 0 && line.find("owners:") != std::string::npos) lines.push_back(line);
    return lines;
  }
  std::vector<vtapi::IDrawingObjectPtr> TablesOfType(vtapi::DrawingObjectTypeEnum type) {
    std::vector<vtapi::IDrawingObjectPtr> found;
    vtapi::IViewsPtr views = vtapi::IViewsAndLayersManagerPtr(drawing_)->GetViews();
    for (int32_t i = 0; i < views->GetCount(); ++i) {
      vtapi::IDrawingContainerPtr view = views->GetItem(i);
      for (const vtapi::IDrawingObjectPtr& object : view->GetObjects())
        if (object->GetDrawingObjectType() == type) found.push_back(object);
    }
    return found;
  }
  void Select(const std::vector<vtapi::IVeltraAPIObjectPtr>& objects) {
    vtapi::ISelectionManagerPtr selection = vtapi::IVeltraDocument2DPtr(drawing_)->GetSelectionManager();
    selection->Clear();
    for (const auto& object : objects) selection->Select(object);
  }
  vtapi::IVeltraAPIObjectPtr FirstDesignation() {
    vtapi::IDrawingContainerPtr first = vtapi::IViewsAndLayersManagerPtr(drawing_)->GetViews()->GetItem(0);
    return vtapi::IVeltraAPIObjectPtr(first->GetMacroObjects()->GetItem(0));
  }
  // Three tables with attribute, each in a view of its own.
  void PlaceThree() {
    OpenDesignations();
    for (double y : {60.0, 160.0, 260.0}) PlaceTable(200, y);
    host().ClearMessages();
  }
};

TEST_F(TableWeldSeamUpdateTest, WithoutTypesOrTablesNothingIsRebuilt) {
  OpenDesignations();
  RunUpdate();
  EXPECT_TRUE(Shown(31698));
  EXPECT_FALSE(Shown(31699));
  // A type of the table attribute, but no table that carries one.
  vtapi::IAttributeTypePtr type = vtapi::IDocumentAttributesPtr(drawing_)->GetAttrTypeMng()->NewType();
  type->SetRowCount(7);
  type->SetName(Text(30774) + L"::7");
  type->AppendColumn(-1, vtapi::vtAttrColumnInt, L"число");
  ASSERT_TRUE(type->Register(L""));
  host().ClearMessages();
  RunUpdate();
  EXPECT_TRUE(Shown(31699));
  EXPECT_FALSE(Shown(31720));
}

TEST_F(TableWeldSeamUpdateTest, EveryTableIsRebuiltInPlaceWithANewAttribute) {
  PlaceThree();
  const std::vector<std::string> frames = Frames();
  const std::vector<std::string> attributes = AttributeLines();
  ASSERT_EQ(frames.size(), 3u);
  RunUpdate();
  EXPECT_TRUE(Summary(3, 3));
  EXPECT_EQ(Frames(), frames) << Tables();
  const std::vector<std::string> rebuilt = AttributeLines();
  ASSERT_EQ(rebuilt.size(), 3u) << Tables();
  for (const std::string& line : rebuilt)
    EXPECT_EQ(std::find(attributes.begin(), attributes.end(), line), attributes.end()) << line;
  EXPECT_EQ(TablesOfType(vtapi::vtReportTable).size(), 3u);
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
  // The progress never goes back: at most 75 after the listing, at most 95 in the loop.
  int last = 0;
  bool updating = false;
  for (const std::string& call : host().ProgressBarCalls()) {
    if (call.rfind("create ", 0) == 0) updating = call.find(vtapi::WideToUtf8(Text(31730))) != std::string::npos;
    if (!updating || call.rfind("set ", 0) != 0) continue;
    const int position = std::stoi(call.substr(4));
    EXPECT_GE(position, last);
    EXPECT_LE(position, 95);
    last = position;
  }
}

TEST_F(TableWeldSeamUpdateTest, OnlyTheSelectedTableWithAttributeIsRebuilt) {
  PlaceThree();
  const auto tables = TablesOfType(vtapi::vtReportTable);
  ASSERT_EQ(tables.size(), 3u);
  Select({vtapi::IVeltraAPIObjectPtr(tables[1]), FirstDesignation()});
  RunUpdate();
  EXPECT_TRUE(Summary(1, 1));
  EXPECT_FALSE(Shown(31733));
}

TEST_F(TableWeldSeamUpdateTest, SelectionWithoutTablesAsksFirst) {
  struct Case {
    bool accept;
    bool rebuilt;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    PlaceThree();
    const std::vector<std::string> attributes = AttributeLines();
    Select({FirstDesignation()});
    PassAnalysis();
    AnswerQuestion(c.accept);
    Run(224);
    EXPECT_EQ(Summary(3, 3), c.rebuilt);
    EXPECT_EQ(AttributeLines() == attributes, !c.rebuilt);
    EXPECT_EQ(vtapi::IVeltraDocument2DPtr(drawing_)->GetSelectionManager()->GetCount(), 0);
  }
}

// The second table's style is left out of the style library, or renamed there: the style is
// found by its id, and a missing one stops the run after the first table.
TEST_F(TableWeldSeamUpdateTest, StoredStyleIsFoundByItsIdOnly) {
  struct Case {
    std::string from, to;
    bool found;
  };
  const Case cases[] = {
      {"  reportstyle id=181263504872 name=\"Таблица сварных швов ISO\"", "  reportstyle id=181263504872 name=\"ISO\"", true},
      {"reportstyle id=181263504872", "reportstyle id=181263504879", false}};
  for (const Case& c : cases) {
    OpenDesignations();
    PlaceTable(200, 60);
    PlaceTable(200, 160, true, true, L"Таблица сварных швов ISO");
    PlaceTable(200, 260);
    const std::vector<std::string> before = AttributeLines();
    ASSERT_EQ(before.size(), 3u) << Tables();
    EditStyleLibrary(c.from, c.to);
    host().ClearMessages();
    RunUpdate();
    const std::wstring missing = fmt::format(fmt::runtime(Text(31701)), L"Таблица сварных швов ISO", 181263504872ull);
    EXPECT_EQ(std::any_of(host().Messages().begin(), host().Messages().end(),
                          [&](const veltra::ShownMessage& m) { return m.text.find(missing) != std::wstring::npos; }),
              !c.found);
    EXPECT_EQ(Summary(3, 3), c.found);
    // Without the style only the first table is rebuilt; the other two stay as they were.
    const std::vector<std::string> after = AttributeLines();
    const auto renewed = std::count_if(after.begin(), after.end(), [&](const std::string& line) {
      return std::find(before.begin(), before.end(), line) == before.end();
    });
    EXPECT_EQ(renewed, c.found ? 3 : 1) << Tables();
    EditStyleLibrary(c.to, c.from);
  }
}

// A plain table with attribute and two plain tables without it in the same view.
class TableWeldSeamPartsTest : public TableWeldSeamUpdateTest {
 protected:
  void PlaceParts() {
    OpenDesignations();
    SetBits(&ParamLibCommand::lParCom, kOwnViewOff, true);
    PlaceTable(300, 100, false, false);
    PlaceTable(300, 200, false, false);
    PlaceTable(100, 150, false, true);
    host().ClearMessages();
    ASSERT_EQ(TablesOfType(vtapi::vtDrTable).size(), 3u) << Tables();
    ASSERT_EQ(AttributeLines().size(), 1u) << Tables();
    attributes_ = AttributeLines();
  }
  bool Rebuilt() { return AttributeLines() != attributes_; }
  std::vector<std::string> attributes_;
};

TEST_F(TableWeldSeamPartsTest, ClickingEveryHighlightedTableKeepsThemAll) {
  PlaceParts();
  PassAnalysis();
  // Inside the two tables without attribute.
  Click(300, 100);
  Click(300, 200);
  Run(224);
  EXPECT_TRUE(Shown(31732));
  EXPECT_TRUE(Summary(1, 1));
  EXPECT_TRUE(Rebuilt());
  EXPECT_EQ(TablesOfType(vtapi::vtDrTable).size(), 3u) << Tables();
}

TEST_F(TableWeldSeamPartsTest, ConfirmingAtOnceDeletesTheHighlightedTables) {
  PlaceParts();
  PassAnalysis();
  Special(kEnter);
  Run(224);
  EXPECT_TRUE(Summary(1, 1));
  EXPECT_TRUE(Rebuilt());
  EXPECT_EQ(TablesOfType(vtapi::vtDrTable).size(), 1u) << Tables();
  // The window showed the highlighted tables before the choice.
  EXPECT_EQ(host().RedrawModes(drawing_), std::vector<int32_t>{2});
}

// Two tables with attribute each start a choice of the table without attribute of their view;
// only the first is announced.
TEST_F(TableWeldSeamPartsTest, OnlyTheFirstChoiceIsAnnounced) {
  OpenDesignations();
  SetBits(&ParamLibCommand::lParCom, kOwnViewOff, true);
  PlaceTable(300, 100, false, false);
  PlaceTable(100, 150, false, true);
  PlaceTable(100, 350, false, true);
  ASSERT_EQ(AttributeLines().size(), 2u) << Tables();
  host().ClearMessages();
  PassAnalysis();
  Click(300, 100);
  Click(300, 100);
  Run(224);
  const std::wstring announced = Text(31732);
  EXPECT_EQ(std::count_if(host().Messages().begin(), host().Messages().end(),
                          [&](const veltra::ShownMessage& m) { return m.text.find(announced) != std::wstring::npos; }),
            1);
  EXPECT_TRUE(Summary(2, 2));
  EXPECT_EQ(TablesOfType(vtapi::vtDrTable).size(), 3u) << Tables();
}

TEST_F(TableWeldSeamPartsTest, EscapeSkipsTheTable) {
  PlaceParts();
  const std::vector<std::string> frames = Frames();
  PassAnalysis();
  Special(kEscape);
  Run(224);
  EXPECT_TRUE(Summary(1, 0));
  EXPECT_FALSE(Rebuilt());
  EXPECT_EQ(Frames(), frames) << Tables();
}

}  // namespace
}  // namespace seamline::test
