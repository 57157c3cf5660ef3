// Construction elements: the record their macro keeps (written, read back in every version,
// refused when damaged), their object properties, the rewrite of all of them (220), the
// command's settings file and the layers a drawing keeps.
#include <cstring>
#include <fstream>
#include <map>

#include "CBufData.h"
#include "SLConfigFiles.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtInteractive.h"
#include "WeldSymbolsFixture.h"

namespace seamline::test {
namespace {

constexpr vtapi::NumericId kName = 5, kDesignation = 4, kNote = 202944359954ull, kVariables = 210711833808ull,
                           kKind = 157977729053ull, kOneLine = 227455031222ull, kStandard = 267333539741ull,
                           kThickness1 = 324108467355ull, kSection = 277814925733ull, kSeamFragment = 265981889984ull;

VariableParam Variable(const wchar_t* name, double value, const wchar_t* note = L"") {
  VariableParam variable{};
  std::wcsncpy(variable.name, name, 255);
  std::wcsncpy(variable.note, note, 255);
  variable.value = value;
  return variable;
}

class ConstrWeldSeamTest : public WeldSymbolsTest {
 protected:
  void SetUp() override {
    WeldSymbolsTest::SetUp();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
    g_CSeamline->InitParamSeamline();
    g_CSeamline->SetCommandId(202);
    command_ = std::make_unique<CConstrWeldSeam>();
    command_->InitParamDefault();
    CTextOboznSvHov& joint = command_->TextObozn();
    joint.SetSpZnHerTypeRObRTablSymRazd();
    joint.m_sStandart = L"ГОСТ 5264-80";
    joint.m_sTip = L"С2";
    joint.m_sSposob = L"";
    joint.m_sImeFrw = L"сС2";
    joint.m_arrVar = {Variable(L"s", 4, L"Толщина детали"), Variable(L"b", 1), Variable(L"Ss", 20)};
    joint.m_arrVar[1].devPlus = 0.5;
    joint.m_arrVar[1].devMinus = -0.5;
    command_->InitXYbt(1.5, -2);
    command_->SetAngle(30);
  }
  void TearDown() override {
    command_.reset();
    WeldSymbolsTest::TearDown();
  }
  vtapi::IMacroObjectPtr NewMacro(double x = 0, double y = 0) {
    vtapi::IVeltraDocument2DPtr document = drawing_;
    vtapi::IDrawingContainerPtr view = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
    macro->SetPlacement(x, y);
    vtapi::IDrawingObjectPtr(macro)->Update();
    return macro;
  }
  // A placed element with its record and properties.
  vtapi::IMacroObjectPtr Element(double x = 10, double y = 20) {
    vtapi::IMacroObjectPtr macro = NewMacro(x, y);
    command_->SaveParamMacroConstr(macro);
    return macro;
  }
  // An element with a record of the given bytes only.
  vtapi::IMacroObjectPtr ElementWithData(const std::vector<uint8_t>& bytes) {
    vtapi::IMacroObjectPtr macro = NewMacro();
    vtapi::IUserParametersPtr parameters = macro;
    parameters->SetLibraryAttributes(L"libSeamline.vlb", L"ReraviVarovAdud", 202);
    parameters->SetUserData(bytes);
    return macro;
  }
  std::vector<uint8_t> Record() {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(command_->WriteRecord(bytes));
    return bytes;
  }
  std::map<vtapi::NumericId, std::string> Properties(const vtapi::IMacroObjectPtr& macro) {
    std::map<vtapi::NumericId, std::string> properties;
    for (auto& [id, value] : host().ObjectProperties(drawing_, vtapi::IAPIObjectPtr(macro))) properties[id] = value;
    return properties;
  }
  std::vector<std::wstring> Shown() { return MessageTexts(); }
  // The calls on the bar made last, without its caption.
  std::vector<std::string> LastProgressBar() {
    std::vector<std::string> calls = host().ProgressBarCalls();
    const auto isCaption = [](const std::string& call) { return call.starts_with("create "); };
    const auto caption = std::find_if(calls.rbegin(), calls.rend(), isCaption);
    calls.erase(calls.begin(), caption.base());
    return calls;
  }
  // The property composition of construction elements holds every property they may have.
  static void ChooseAllProperties() {
    const vtapi::NumericId ids[] = {kOneLine, kStandard, 269655078337ull, 264654842339ull, kThickness1, 285524358730ull,
                                    281540224441ull, kSection, 255809499369ull, 259115252653ull, kSeamFragment};
    std::copy(std::begin(ids), std::end(ids), g_CSeamline->GetParLib().uIdSvConstr);
  }

  vtapi::IVeltraDocumentPtr drawing_;
  std::unique_ptr<CConstrWeldSeam> command_;
};

// The record of the first versions, written by hand: old options, the joint, the base point and
// the angle, variables with their deviation texts.
std::vector<uint8_t> OldRecord(int8_t version, const std::vector<std::pair<std::wstring, std::wstring>>& variables) {
  std::vector<uint8_t> bytes;
  CBufData buf(bytes, true);
  uint8_t reserved[256] = {};
  buf.SetInt(0);
  if (version == 1) {
    TabParamConstrOld old{};
    old.bTypeConstr = 1;
    old.bRazm = 1;
    old.wsStrGost[0] = U'Г';
    buf.SetParam(&old, sizeof old);
  } else {
    TabParamConstr options{};
    options.bTypeConstr = 0;
    options.bDetal2 = 1;
    buf.SetParam(&options, sizeof options);
  }
  buf.SetParam(reserved, sizeof reserved);
  for (const wchar_t* text : {L"ГОСТ 5264-80", L"С2", L""}) buf.SetString(text);
  buf.SetInt(0);
  buf.SetString(L"");
  buf.SetInt(0);
  buf.SetString(L"С2");
  buf.SetInt(0);
  buf.SetInt(0);
  if (version == 1) buf.SetParam(reserved, sizeof reserved);
  buf.SetDouble(3);
  buf.SetDouble(4);
  buf.SetDouble(45);
  if (version == 2) {
    buf.SetInt(static_cast<int>(0x80000001u));
    buf.SetDouble(0.25);
    buf.SetParam(reserved, sizeof reserved);
  }
  buf.SetInt(static_cast<int>(variables.size()));
  for (const auto& [name, deviation] : variables) {
    buf.SetDouble(2);
    buf.SetString(name);
    buf.SetString(deviation);
  }
  const uint32_t word = CBufData::InitVersionAndSizeData(version, static_cast<uint32_t>(bytes.size()));
  buf.SetFirstVersionAndSizeData(&word);
  return bytes;
}

TEST_F(ConstrWeldSeamTest, TheRecordStartsWithItsVersionAndSizeThenTheOptions) {
  const std::vector<uint8_t> bytes = Record();
  uint32_t word = 0;
  std::memcpy(&word, bytes.data(), 4);
  EXPECT_EQ(word >> 24, 3u);
  EXPECT_EQ(word & 0xFFFFFF, bytes.size());
  EXPECT_EQ(std::memcmp(bytes.data() + 4, &command_->stParConstr_, sizeof(TabParamConstr)), 0);
  int32_t count = 0;
  std::memcpy(&count, bytes.data() + 409, 4);
  EXPECT_EQ(count, 12);  // "ГОСТ 5264-80"
  // The last variable's note is empty: a count of 0 and no characters, then its deviations.
  int32_t noteCount = -1;
  std::memcpy(&noteCount, bytes.data() + bytes.size() - 20, 4);
  EXPECT_EQ(noteCount, 0);
}

TEST_F(ConstrWeldSeamTest, AnElementReadsBackAsItWasPlaced) {
  vtapi::IMacroObjectPtr macro = Element(10, 20);
  const TabParamConstr placed = command_->stParConstr_;
  CConstrWeldSeam reader;
  CTextOboznSvHov joint;
  ASSERT_TRUE(reader.LoadParamMacroConstr(macro, joint, nullptr));
  EXPECT_EQ(std::memcmp(&reader.stParConstr_, &placed, sizeof placed), 0);
  EXPECT_EQ(joint.m_sStandart, L"ГОСТ 5264-80");
  EXPECT_EQ(joint.m_sTip, L"С2");
  EXPECT_EQ(joint.m_sImeFrw, L"сС2");
  EXPECT_EQ(reader.BaseX(), 1.5);
  EXPECT_EQ(reader.BaseY(), -2);
  EXPECT_EQ(reader.Angle(), 30);
  EXPECT_EQ(reader.PointX(), 10);
  EXPECT_EQ(reader.PointY(), 20);
  ASSERT_EQ(joint.m_arrVar.size(), 3u);
  EXPECT_STREQ(joint.m_arrVar[0].note, L"Толщина детали");
  EXPECT_EQ(joint.m_arrVar[1].devPlus, 0.5);
  EXPECT_EQ(joint.m_arrVar[1].devMinus, -0.5);
}

TEST_F(ConstrWeldSeamTest, OlderRecordsAreReadWithTheirDeviationTexts) {
  vtapi::IMacroObjectPtr macro = ElementWithData(OldRecord(2, {{L"b", L"0.5|-0.3"}, {L"c", L"1,2"}, {L"e", L""}}));
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  settings.lParCom2 &= 0x7FFFFFFF;
  settings.lParCom3 &= ~1;
  CTextOboznSvHov joint;
  ASSERT_TRUE(command_->LoadParamMacroConstr(macro, joint, nullptr));
  ASSERT_EQ(joint.m_arrVar.size(), 3u);
  const double deviations[3][2] = {{0.5, -0.3}, {1.2, 0}, {0, 0}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(joint.m_arrVar[i].devPlus, deviations[i][0]) << i;
    EXPECT_DOUBLE_EQ(joint.m_arrVar[i].devMinus, deviations[i][1]) << i;
  }
  EXPECT_EQ(joint.m_arrVar[0].note, Text(32313) + L"b");
  EXPECT_EQ(command_->Angle(), 45);  // the stored angle alone
  EXPECT_EQ(command_->stParConstr_.bTypeConstr, 0);
  // The element's size-difference settings are taken over.
  EXPECT_NE(settings.lParCom2 & static_cast<int32_t>(0x80000000u), 0);
  EXPECT_EQ(settings.lParCom3 & 1, 1);
  EXPECT_EQ(settings.dRazmRazn, 0.25);
  // The name of the first records is repaired to the template that exists.
  EXPECT_EQ(joint.m_sImeFrw, L"сС2");

  vtapi::IMacroObjectPtr first = ElementWithData(OldRecord(1, {{L"b", L"1"}}));
  ASSERT_TRUE(command_->LoadParamMacroConstr(first, joint, nullptr));
  EXPECT_EQ(command_->stParConstr_.bTypeConstr, 1);
  EXPECT_EQ(command_->stParConstr_.StandardText().substr(0, 1), L"Г");
  EXPECT_EQ(command_->stParConstr_.bRazmHov, 0);
  EXPECT_EQ(command_->Angle(), 45);
  // The macro's own angle adds to a first-version record's angle, and to no later one's.
  vtapi::IMacroObjectPtr turned = ElementWithData(OldRecord(1, {{L"b", L"1"}}));
  vtapi::IMacroFramePtr(turned)->SetFullPlacement(0, 0, 30, false);
  ASSERT_TRUE(command_->LoadParamMacroConstr(turned, joint, nullptr));
  EXPECT_EQ(command_->Angle(), 75);
  vtapi::IMacroObjectPtr later = ElementWithData(OldRecord(2, {{L"b", L"1"}}));
  vtapi::IMacroFramePtr(later)->SetFullPlacement(0, 0, 30, false);
  ASSERT_TRUE(command_->LoadParamMacroConstr(later, joint, nullptr));
  EXPECT_EQ(command_->Angle(), 45);
}

TEST_F(ConstrWeldSeamTest, DamagedRecordsAreRefusedAndChangeNothing) {
  std::vector<uint8_t> truncated = Record();
  truncated.resize(truncated.size() - 3);
  std::vector<uint8_t> hugeString = Record();
  const int32_t huge = 0x3FFFFFFF;
  std::memcpy(hugeString.data() + 409, &huge, 4);
  std::vector<uint8_t> version4 = Record();
  version4[3] = 4;
  const std::vector<uint8_t> noVariables = OldRecord(2, {});
  const std::vector<uint8_t> records[] = {truncated, hugeString, version4, noVariables, {}};
  command_->InitXYbt(7, 8);
  for (const std::vector<uint8_t>& bytes : records) {
    vtapi::IMacroObjectPtr macro = ElementWithData(bytes);
    CTextOboznSvHov joint;
    joint.m_sTip = L"Т1";
    EXPECT_FALSE(command_->LoadParamMacroConstr(macro, joint, nullptr)) << bytes.size();
    EXPECT_EQ(joint.m_sTip, L"Т1");
    EXPECT_EQ(command_->BaseX(), 7);
  }
  // A first record without variables is recorded as such.
  vtapi::IMacroObjectPtr macro = ElementWithData(OldRecord(1, {}));
  CTextOboznSvHov joint;
  EXPECT_FALSE(command_->LoadParamMacroConstr(macro, joint, nullptr));
  EXPECT_EQ(g_CSeamline->MessageLibError(), 31719);
}

TEST_F(ConstrWeldSeamTest, PropertiesOfAnEdgeAndOfASeamConstruction) {
  ChooseAllProperties();
  command_->stParConstr_.bTypeConstr = 0;
  const auto edge = Properties(Element());
  std::vector<vtapi::NumericId> ids;
  for (const auto& [id, value] : edge) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<vtapi::NumericId>{kDesignation, kName, kKind, kNote, kVariables}));
  EXPECT_EQ(edge.at(kKind), "0");

  command_->stParConstr_.bTypeConstr = 1;
  const auto seam = Properties(Element());
  EXPECT_EQ(seam.at(kName), "\"" + vtapi::WideToUtf8(Text(30534)) + "\"");
  EXPECT_EQ(seam.at(kDesignation), seam.at(kOneLine));
  EXPECT_EQ(seam.at(kKind), "1");
  EXPECT_EQ(seam.at(kStandard), "\"ГОСТ 5264-80\"");
  EXPECT_EQ(seam.at(kThickness1), "0.004");
  EXPECT_EQ(seam.at(kSection), "2e-05");
  EXPECT_EQ(seam.at(kVariables), "\"s=4;b=1;Ss=20\"");
  EXPECT_EQ(seam.at(kSeamFragment), "\"ГОСТ 5264-80/сС2__шов.vfg\"");
  // The document has the note already: a new element leaves it alone.
  EXPECT_EQ(seam.count(kNote), 0u);
}

TEST_F(ConstrWeldSeamTest, RewritingAllElementsWarnsOnceForAnUnreadableOne) {
  std::vector<uint8_t> damaged = Record();
  damaged.resize(200);
  vtapi::IMacroObjectPtr elements[] = {ElementWithData(Record()), ElementWithData(damaged), ElementWithData(Record())};
  host().ClearMessages();
  Run(220);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{Text(30483), Text(30576)}));
  EXPECT_EQ(Properties(elements[0]).count(kKind), 1u);
  EXPECT_EQ(Properties(elements[1]).count(kKind), 0u);
  EXPECT_EQ(Properties(elements[2]).at(kName), "\"" + vtapi::WideToUtf8(Text(30534)) + "\"");
}

// A placement's bar walks the steps of its element; the rewrite's bar counts elements, and each
// element keeps the texts of its own joint.
TEST_F(ConstrWeldSeamTest, ProgressOfAPlacementAndOfARewriteOfElementsOfTwoJoints) {
  ChooseAllProperties();
  const vtapi::IMacroObjectPtr c2 = Element();
  EXPECT_EQ(LastProgressBar(), (std::vector<std::string>{"start 0 100", "set 5", "set 10", "set 15", "set 30", "set 45",
                                                         "set 60", "set 70", "set 80", "set 90", "stop"}));

  CTextOboznSvHov& joint = command_->TextObozn();
  joint.m_sTip = L"С8";
  joint.m_sImeFrw = L"сС8";
  joint.m_iTypeSkos = 2;
  const vtapi::IMacroObjectPtr c8 = Element(40, 20);
  joint.m_sTip = L"С2";
  joint.m_sImeFrw = L"сС2";
  joint.m_iTypeSkos = 0;
  const vtapi::IMacroObjectPtr c2copy = ElementWithData(Record());
  // The rewrite run here, so that the composition chosen above holds.
  g_CSeamline->SetCommandId(220);
  CConstrWeldSeam rewrite;
  rewrite.SetViewsDoc(vtapi::IVeltraDocument2DPtr(drawing_)->GetViewsAndLayersManager()->GetViews());
  rewrite.SetPropertyConstrParam();
  EXPECT_EQ(LastProgressBar(), (std::vector<std::string>{"start 0 3", "set 1", "set 2", "set 3", "stop"}));
  for (const vtapi::IMacroObjectPtr& element : {c2, c2copy})
    EXPECT_EQ(Properties(element).at(kSeamFragment), "\"ГОСТ 5264-80/сС2__шов.vfg\"");
  EXPECT_EQ(Properties(c8).at(kSeamFragment), "\"ГОСТ 5264-80/сС8__шов_2.vfg\"");
  EXPECT_EQ(Properties(c2copy).at(kOneLine), Properties(c2).at(kOneLine));
  EXPECT_NE(Properties(c8).at(kOneLine), Properties(c2).at(kOneLine));
  EXPECT_EQ(Properties(c2copy).at(kDesignation), "\"ГОСТ 5264-80-С2\"");
}

TEST_F(ConstrWeldSeamTest, RewritingWithoutElementsOrInAModel) {
  Run(220);
  EXPECT_EQ(Shown(), std::vector<std::wstring>{Text(30575)});
  host().ClearMessages();
  host().CreateDocument(vtapi::vtDocumentPart);
  g_CSeamline->InitParamSeamline();
  command_->SetPropertyConstrParam();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ConstrWeldSeamTest, TheSettingsFileIsKeptOnlyWithItsBit) {
  const std::filesystem::path file = GetPathLibConfigFile(L"ConstrWeldSeam.cfg");
  SetBits(&ParamLibCommand::lParCom, 0x100, false);
  Run(220);
  EXPECT_FALSE(std::filesystem::exists(file));
  SetBits(&ParamLibCommand::lParCom, 0x100, true);
  {
    std::ofstream shorter(file, std::ios::binary);
    shorter << std::string(199, '\x07');
  }
  Run(220);
  const std::string bytes = seamline::test::FileBytes(file);
  ASSERT_EQ(bytes.size(), 200u);
  ParamFunkcLibConstrWeldSeam record{};
  std::memcpy(&record, bytes.data(), sizeof record);
  EXPECT_EQ(record.stParConstr.bTypeConstr, 1);  // the defaults, from the short file
  EXPECT_EQ(record.stParConstr.bEditConstr, 1);
  EXPECT_EQ(record.iS1_S, 1);
  EXPECT_EQ(std::string(bytes.data() + 149, 3), std::string(3, '\0'));
  // A file of the right size is read: a changed flag survives the next run.
  record.stParConstr.bHtrix = 0;
  record.iTypeHovView = 5;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
  }
  Run(220);
  const std::string again = seamline::test::FileBytes(file);
  ASSERT_EQ(again.size(), sizeof record);
  std::memcpy(&record, again.data(), sizeof record);
  EXPECT_EQ(record.stParConstr.bHtrix, 0);
  EXPECT_EQ(record.iTypeHovView, 5);
}

TEST_F(ConstrWeldSeamTest, TheLayersADrawingKeeps) {
  struct Case {
    const char* what;
    std::function<void(TabParamConstr&)> options;
    bool thirdPart;
    std::vector<int> kept;  // of layers 0 to 15
  };
  auto edgeOfPart2 = [](TabParamConstr& p) {
    p.bTypeConstr = 0;
    p.bDetal1 = 0;
    p.bDetal2 = 1;
    p.bDetal3 = 0;
    p.bHtrix = 0;
    p.bRazm = 0;
  };
  const Case cases[] = {
      {"edge, part 2 only", edgeOfPart2, false, {5, 8}},
      {"edge, part 2, hatched and dimensioned",
       [&](TabParamConstr& p) {
         edgeOfPart2(p);
         p.bHtrix = 1;
         p.bRazm = 1;
       },
       false, {5, 6, 7, 8}},
      {"seam with seam dimensions",
       [](TabParamConstr& p) {
         p.bTypeConstr = 1;
         p.bRazm = 1;
         p.bRazmHov = 1;
       },
       true, {1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14}},
      {"seam without a third part",
       [](TabParamConstr& p) {
         p.bTypeConstr = 1;
         p.bRazmHov = 0;
       },
       false, {1, 2, 3, 4, 5, 6, 7, 8, 13, 14}},
  };
  for (const Case& c : cases) {
    command_->InitParamDefault();
    c.options(command_->stParConstr_);
    command_->TextObozn().m_iDopDetal = c.thirdPart ? 1 : 0;
    std::vector<int> kept;
    for (int layer = 0; layer <= 15; ++layer)
      if (!command_->IsDeleteObjLayer(layer)) kept.push_back(layer);
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_FALSE(command_->IsDeleteObjLayer(16));
    EXPECT_FALSE(command_->IsDeleteObjLayer(-1));
  }
}

TEST_F(ConstrWeldSeamTest, AStoredNameIsRepairedOnlyToATemplateThatExists) {
  CTextOboznSvHov joint;
  joint.m_sStandart = L"ГОСТ 5264-80";
  const std::pair<std::wstring, std::wstring> names[] = {
      {L"С2", L"сС2"}, {L"сС2", L"сС2"}, {L"С99", L"С99"}, {L"../С2", L"../С2"}};
  for (const auto& [stored, read] : names) {
    joint.m_sImeFrw = stored;
    EXPECT_EQ(CConstrWeldSeam::RepairFragmentName(joint, true), read) << vtapi::WideToUtf8(stored);
  }
  EXPECT_TRUE(CConstrWeldSeam::FragmentPath(L"..", L"сС2", true, 0).empty());
}

}  // namespace
}  // namespace seamline::test
