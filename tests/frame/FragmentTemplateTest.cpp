// Seam-section fragments built from templates: the working copy, its layers, the joint's
// variables and the size-difference variables, the rebuild, the deviations and fixed nominals
// written into the dimensions, on small templates and on the shipped ones.
#include <gtest/gtest.h>

#include <cwchar>
#include <fstream>
#include <sstream>

#include "CSeamline.h"
#include "CoreFixture.h"
#include "FileModes.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"
#include "veltra/HostObject.h"

namespace seamline::test {
namespace {

namespace fs = std::filesystem;

// Builds one dimension line of the template text. The geometry string goes in verbatim, so its
// keys must suit the kind: end points for "lindim", centre and radius for "diamdim", which gets no
// orient key. Passing automatic 1 with an empty nominal leaves the text to the measured value,
// while 0 with a nominal fixes it, as with "80" for L.
std::string Dimension(int ref, const char* variable, int orient, const std::string& geometry, int automatic,
                      const char* nominal, int decimals, const char* kind = "lindim") {
  std::ostringstream out;
  out << "    " << kind << " ref=" << ref << " layer=3 style=2 variable=\"" << variable << "\"";
  if (std::string(kind) == "lindim") out << " orient=" << orient;
  out << " " << geometry << " auto=" << automatic << " nominal=\"" << nominal << "\" decimals=" << decimals
      << " tolerance=1 quality=\"H14\" deviation=0 upper=\"\" lower=\"\"\n";
  return out.str();
}

// A small template: the gap b, a root face c (drawn as a diameter), the width e and the length L
// with fixed nominals, a leg k without deviations, and the size-difference variables; "vnrf"
// drives a dimension that measures 1.5 before the rebuild.
std::string SectionTemplate() {
  // The text is written to disk as the template and later compared byte for byte with the files
  // there, so the function must return the same string on each call.
  std::string text =
      "veltra-document 1\n"
      "document kind=\"fragment\" name=\"section.vfg\"\n";
  // Each entry is split at its '=' into name and value. The nr* variables start at 5, 0 and 5, so
  // a build that leaves nrb or nrfn untouched is told apart from one that writes 0.
  for (const char* free : {"b=1", "c=1", "e=10", "L=80", "k=2", "nrb=5", "nrf=0", "nrfn=5"}) {
    const std::string pair = free;
    const std::string name = pair.substr(0, pair.find('=')), value = pair.substr(pair.find('=') + 1);
    text += "  variable name=\"" + name + "\" value=" + value + " note=\"из шаблона\" expr=\"\"\n";
  }
  // The driven variables start at 0 and take their value from the expression only on a rebuild:
  // "vb" turns from 0 into 3 once b is 3.
  for (const char* name : {"b", "c", "e", "L", "k"})
    text += std::string("  variable name=\"v") + name + "\" value=0 note=\"\" expr=\"" + name + "\"\n";
  text += "  variable name=\"vvb\" value=0 note=\"\" expr=\"b\"\n";
  // The stored value already fits the expression, since nrf is 0 in the template: 0 + 1.5 = 1.5.
  text += "  variable name=\"vnrf\" value=1.5 note=\"\" expr=\"nrf + 1.5\"\n";
  text += "  view number=0 name=\"Системный вид\" type=0 scale=1 angle=0 x=0 y=0 current=1\n";
  // Only layer 0 starts visible, so any other layer found visible after a build was switched on by
  // it.
  for (int layer : {0, 3, 7, 11, 13, 15})
    text += "    layer number=" + std::to_string(layer) + " name=\"\" visible=" + (layer == 0 ? "1" : "0") + "\n";
  text += Dimension(1, "vb", 0, "x1=0 y1=0 x2=1 y2=0 x3=0 y3=-5", 1, "", 1);
  // A second dimension over the same gap as the first, but with a fixed nominal "1". It covers the
  // "vv" prefix and has to be rewritten to 3, because a rebuild alone does not change a fixed
  // text.
  text += Dimension(2, "vvb", 0, "x1=0 y1=0 x2=1 y2=0 x3=0 y3=-10", 0, "1", 2);
  text += Dimension(3, "ve", 0, "x1=0 y1=20 x2=10 y2=20 x3=5 y3=25", 0, "10", 2);
  text += Dimension(4, "vL", 0, "x1=0 y1=30 x2=80 y2=30 x3=40 y3=35", 0, "80", 0);
  text += Dimension(5, "vk", 0, "x1=0 y1=40 x2=2 y2=40 x3=1 y3=45", 1, "", 0);
  // The vertical span runs from y=10 to y=11.5, which gives the 1.5 that "vnrf" holds.
  text += Dimension(6, "vnrf", 1, "x1=0 y1=10 x2=0 y2=11.5 x3=-5 y3=10", 1, "", 1);
  text += Dimension(7, "vc", 0, "xc=50 yc=0 r=0.5 angle=0", 1, "", 1, "diamdim");
  // Each bind ties one coordinate to a variable, with the target equal to the ref given above. A
  // start point other than zero has to be added in: y2=10 + vnrf keeps the length equal to vnrf.
  // The radius takes vc/2 because the dimension shows the diameter.
  const std::pair<int, const char*> binds[] = {{1, "x2=vb"}, {2, "x2=vb"}, {3, "x2=ve"}, {4, "x2=vL"},
                                               {5, "x2=vk"}, {6, "y2=10 + vnrf"}, {7, "r=vc/2"}};
  for (const auto& [target, bind] : binds) {
    const std::string pair = bind;
    text += "    bind target=" + std::to_string(target) + " field=\"" + pair.substr(0, pair.find('=')) +
            "\" expr=\"" + pair.substr(pair.find('=') + 1) + "\"\n";
  }
  text += "  end\nend\n";
  return text;
}

// Fills one entry of the value list. The braces zero the whole structure first, and copying at
// most size - 1 characters leaves the last one zero, so a name or note that is too long is cut but
// still terminated.
VariableParam Entry(const wchar_t* name, double value, double plus = 0, double minus = 0,
                    const wchar_t* note = L"") {
  VariableParam entry{};
  std::wcsncpy(entry.name, name, std::size(entry.name) - 1);
  std::wcsncpy(entry.note, note, std::size(entry.note) - 1);
  entry.value = value;
  entry.devPlus = plus;
  entry.devMinus = minus;
  return entry;
}

// The joint's values: the gap 3 with +0,1, the root face 0 with +0,2, the width 12.5 ±0,5,
// the length 100 with +1, the leg 4 without deviations.
ArrVariable JointValues() {
  // The root face is the only entry with value 0, and its plus deviation 0.2 is the nrb expected
  // when the difference comes from the tolerances.
  return {Entry(L"b", 3, 0.1, 0, L"Зазор"), Entry(L"c", 0, 0.2), Entry(L"e", 12.5, 0.5, -0.5),
          Entry(L"L", 100, 1), Entry(L"k", 4)};
}

// The construction-element command as the fragment builder sees it: its options and what it is
// told about the size-difference variables.
class ConstrWeldSeamProbe : public CConstrWeldSeam {
 public:
  // Records the report and does not pass it on to the base class. The separate reported flag tells
  // a call with two false arguments from no call at all.
  void UpdateNameCtrlOforml(bool bRazmNullDop, bool bNull) override {
    reported = true;
    razmNullDop = bRazmNullDop;
    null = bNull;
  }
  bool reported = false, razmNullDop = false, null = false;
};

class ProgressProbe final : public veltra::HostObject<vtapi::ICancelableProgressBar> {
 public:
  // Keeps a reference to the caller's vector, which therefore has to outlive the probe.
  explicit ProgressProbe(std::vector<int32_t>& positions) : positions_(positions) {}
  bool SetProgress(int32_t position, const std::wstring& text) override {
    EXPECT_TRUE(text.empty());
    positions_.push_back(position);
    return true;
  }

 private:
  std::vector<int32_t>& positions_;
};

// The top bit of the 32-bit option word. The literal is unsigned because the value does not fit a
// positive int32_t, hence the cast.
constexpr int32_t kSizeDifferenceOffered = static_cast<int32_t>(0x80000000u);

class FragmentTemplateTest : public CoreTest {
 protected:
  // The base fixture comes first, since root_ and host() are used below. The global pointer is set
  // to this test's own object, and the difference of 2.0 is the source of each 2 expected for the
  // nr* variables. The drawing stands for the user's open document, which tests later expect to be
  // active again.
  void SetUp() override {
    CoreTest::SetUp();
    seamline_ = std::make_unique<CSeamline>();
    g_CSeamline = seamline_.get();
    seamline_->GetParLib().dRazmRazn = 2.0;
    templates_ = root_ / "Шаблоны";
    fs::create_directories(templates_);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a build reads it.
    std::ofstream(templates_ / "section.vfg", std::ios::binary) << SectionTemplate();
    drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing, L"Чертёж");
  }
  void TearDown() override {
    // The global is cleared before the object it points to is destroyed, so it never dangles, and
    // the base fixture is torn down last.
    g_CSeamline = nullptr;
    seamline_.reset();
    CoreTest::TearDown();
  }

  // Runs the builder without a progress bar, on section.vfg unless another file is named. The
  // results land in fragment_ and copy_, which the helpers below read, so call this before them. A
  // null values pointer means no list at all, and a null command selects the save-and-close path.
  bool Build(ArrVariable* values, CConstrWeldSeam* command, const std::wstring& file = L"") {
    std::wstring name = file.empty() ? FromUtf8((templates_ / "section.vfg").string()) : file;
    vtapi::ICancelableProgressBarPtr bar;
    return seamline_->CreateFrwSvHov(fragment_, values, bar, name, copy_, command);
  }
  // Searches the open fragment by exact name and returns null when nothing matches. The tests
  // dereference the result directly, so they may ask only for names the template declares.
  vtapi::IVariablePtr Variable(const std::wstring& name) {
    vtapi::IParametricDocumentPtr document = fragment_;
    for (const auto& variable : document->GetVariables(vtapi::vtVariablesAll))
      if (variable->GetName() == name) return variable;
    return nullptr;
  }
  // Linear and diametral dimensions are counted separately, each from 0. In the small template
  // linear index 5 is therefore ref 6 ("vnrf"), and the diameter with ref 7 is diametral index 0.
  vtapi::IDimensionTextPtr DimensionText(int32_t index, bool diametral = false) {
    vtapi::IVeltraDocument2DPtr document = fragment_;
    vtapi::ISymbols2DContainerPtr symbols = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
    vtapi::IDimension2DPtr dimension = diametral
                                           ? vtapi::IDimension2DPtr(symbols->GetDiametralDimensions()->GetItem(index))
                                           : vtapi::IDimension2DPtr(symbols->GetLineDimensions()->GetItem(index));
    return dimension->GetDimensionText();
  }
  // Reads the copy from disk, not from the open document, so it shows what has been saved and not
  // what has merely been changed in memory.
  std::string CopyText() {
    std::ifstream in(ToUtf8(copy_), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::unique_ptr<CSeamline> seamline_;
  fs::path templates_;
  vtapi::IVeltraDocumentPtr drawing_;
  vtapi::IVeltraDocument2DPtr fragment_;
  std::wstring copy_;
};

TEST_F(FragmentTemplateTest, WritesTheJointValuesRebuildsAndWritesTheDeviations) {
  ArrVariable values = JointValues();
  ConstrWeldSeamProbe command;
  ASSERT_TRUE(Build(&values, &command));
  // the copy lies in the working folder with the template's name and normal permissions
  EXPECT_EQ(copy_, FromUtf8((host().Paths().work / "section.vfg").string()));
  EXPECT_EQ(ModeOf(ToUtf8(copy_)), 0644u);
  ASSERT_TRUE(fragment_);
  EXPECT_FALSE(vtapi::IsSameObject(host().ActiveDocument(), fragment_));  // opened hidden
  EXPECT_EQ(Variable(L"b")->GetValue(), 3);
  EXPECT_EQ(Variable(L"b")->GetNote(), L"Зазор");
  EXPECT_EQ(Variable(L"c")->GetNote(), L"");
  // With the size-difference options not switched on, the template's 5, 0 and 5 all become 0, and
  // the notes taken from the template are emptied.
  for (const wchar_t* special : {L"nrb", L"nrf", L"nrfn"}) {
    EXPECT_EQ(Variable(special)->GetValue(), 0) << special;
    EXPECT_EQ(Variable(special)->GetNote(), L"") << special;
  }
  struct Expected {
    int32_t index;
    std::wstring text;
  };
  // "v" and "vv" of a name: deviations on, the tolerance field off; fixed nominals from the value
  const Expected expected[] = {{0, L"3 +0,1"}, {1, L"3 +0,1"}, {2, L"12,5±0,5"}, {3, L"100 +1"},
                               {4, L"4 H14"}, {5, L"1,5 H14"}};
  // Equal deviations such as +0.5 and -0.5 merge into one ±0,5, and a zero minus deviation is left
  // out. The leg and "vnrf" have no deviations, so their text keeps the H14 field.
  for (const auto& [index, text] : expected) EXPECT_EQ(DimensionText(index)->GetStr(), text) << index;
  EXPECT_EQ(DimensionText(0, true)->GetStr(), L"⌀0 +0,2");
  EXPECT_FALSE(DimensionText(4)->GetDeviationOn());
  // the layers: 0 current after the copy was opened, 15 after the rebuild; 3, 7, 11, 13 shown
  const std::string text = host().DocumentText(fragment_);
  EXPECT_NE(text.find("currentlayer number=15"), std::string::npos);
  for (int layer : {3, 7, 11, 13})
    EXPECT_NE(text.find("layer number=" + std::to_string(layer) + " name=\"\" visible=1"), std::string::npos);
  EXPECT_NE(text.find("layer number=15 name=\"\" visible=0"), std::string::npos);
  // fixed nominals were met: the command hears of it; the copy stays open and unsaved
  EXPECT_TRUE(command.reported);
  EXPECT_TRUE(command.razmNullDop);
  EXPECT_FALSE(command.null);
  // The file still equals the template although the open fragment holds the new values.
  EXPECT_EQ(CopyText(), SectionTemplate());
  EXPECT_TRUE(host().Messages().empty());
}

TEST_F(FragmentTemplateTest, SizeDifferenceVariablesFollowTheSettings) {
  struct Case {
    const char* what;
    bool offered, fromTolerances, intoNull, intoNo;
    double nrb, nrf, nrfn;
  };
  // The first row sets both targets and still expects zeros, so the offer bit outranks them. In
  // rows two and three the fixed 2 goes to nrb and nrf, or to nrfn alone. In the last row nrb is
  // 0.2 from the zero-valued root face, nrf equals the 1.5 its dimension measures before the
  // rebuild, and nrfn is 2.
  const Case cases[] = {
      {"options not offered", false, false, true, true, 0, 0, 0},
      {"fixed difference", true, false, true, false, 2, 2, 0},
      {"fixed difference into nrfn", true, false, false, true, 0, 0, 2},
      {"from the tolerances", true, true, true, true, 0.2, 1.5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParamLibCommand& settings = seamline_->GetParLib();
    // Both words are assigned whole in each round, so no option carries over from the previous
    // case.
    settings.lParCom2 = c.offered ? kSizeDifferenceOffered : 0;
    settings.lParCom3 = c.fromTolerances ? 1 : 0;
    ArrVariable values = JointValues();
    ConstrWeldSeamProbe command;
    command.stParConstr_.bRaznRazmerNull = c.intoNull;
    command.stParConstr_.bRaznRazmerNo = c.intoNo;
    ASSERT_TRUE(Build(&values, &command));
    EXPECT_EQ(Variable(L"nrb")->GetValue(), c.nrb);
    EXPECT_EQ(Variable(L"nrf")->GetValue(), c.nrf);
    EXPECT_EQ(Variable(L"nrfn")->GetValue(), c.nrfn);
    // "nrf" and "nrfn" are reported when the options are offered
    EXPECT_EQ(command.null, c.offered);
    // the dimension of "vnrf" follows "nrf"
    EXPECT_NEAR(DimensionText(5)->GetNominalValue(), c.nrf + 1.5, 1e-9);
    // A build with a command leaves its fragment open, and the next round uses the same copy path,
    // so the fragment is closed here without saving.
    vtapi::IVeltraDocumentPtr(fragment_)->Close(vtapi::vtDoNotSaveChanges);
  }
}

TEST_F(FragmentTemplateTest, OnlyTheBaseVariableReportsNothing) {
  // This template has nrb but neither nrf nor nrfn, and no dimensions. Both flags of the report
  // therefore stay false even though the options are offered.
  std::ofstream(templates_ / "base.vfg", std::ios::binary)
      << "veltra-document 1\ndocument kind=\"fragment\" name=\"base.vfg\"\n"
         "  variable name=\"nrb\" value=1 note=\"\" expr=\"\"\n"
         "  view number=0 name=\"\" type=0 scale=1 angle=0 x=0 y=0 current=1\n  end\nend\n";
  seamline_->GetParLib().lParCom2 = kSizeDifferenceOffered;
  ConstrWeldSeamProbe command;
  command.stParConstr_.bRaznRazmerNull = 1;
  ASSERT_TRUE(Build(nullptr, &command, FromUtf8((templates_ / "base.vfg").string())));
  EXPECT_TRUE(command.reported);
  EXPECT_FALSE(command.razmNullDop);
  EXPECT_FALSE(command.null);
  // without a list nothing finds a zero-valued entry: the fixed difference
  EXPECT_EQ(Variable(L"nrb")->GetValue(), 2);
}

TEST_F(FragmentTemplateTest, WithoutTheCommandTheCopyIsSavedAndClosed) {
  ArrVariable values = JointValues();
  std::vector<int32_t> positions;
  vtapi::ICancelableProgressBarPtr bar =
      veltra::MakeHostObject<vtapi::ICancelableProgressBar, ProgressProbe>(positions);
  std::wstring name = FromUtf8((templates_ / "section.vfg").string());
  // Called directly, because Build always passes an empty progress bar.
  ASSERT_TRUE(seamline_->CreateFrwSvHov(fragment_, &values, bar, name, copy_, nullptr));
  // The whole sequence is compared, so an added, missing or reordered progress step fails the
  // test.
  EXPECT_EQ(positions, (std::vector<int32_t>{5, 10, 20, 70}));
  vtapi::IVeltraDocumentsPtr documents = host().Api().GetDocuments();
  EXPECT_EQ(documents->GetCount(), 1);  // only the user's drawing
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
  const std::string saved = CopyText();
  EXPECT_NE(saved.find("variable name=\"b\" value=3 note=\"Зазор\""), std::string::npos);
  // A symmetric deviation is stored entirely in the upper text, with the lower one left empty.
  EXPECT_NE(saved.find("upper=\"±0,5\" lower=\"\""), std::string::npos);
  // The fixed nominal of L was "80" in the template, so the rewritten nominal reached the file
  // too.
  EXPECT_NE(saved.find("auto=0 nominal=\"100\" decimals=0"), std::string::npos);
  // the template itself is left as it was
  std::ifstream in(templates_ / "section.vfg", std::ios::binary);
  std::ostringstream original;
  original << in.rdbuf();
  EXPECT_EQ(original.str(), SectionTemplate());
}

TEST_F(FragmentTemplateTest, DeviationsKeepTheirTrailingZerosWhenTheSettingsSaySo) {
  // Sets bit 3 (value 8) and leaves the other option bits alone. Deviations then show two decimals
  // whatever the dimension's own setting: L has decimals=0 and still reads +1,00, while its
  // nominal stays 100.
  seamline_->GetParLib().lParCom4 |= 1 << 3;
  ArrVariable values = JointValues();
  ConstrWeldSeamProbe command;
  ASSERT_TRUE(Build(&values, &command));
  EXPECT_EQ(DimensionText(0)->GetStr(), L"3 +0,10");
  EXPECT_EQ(DimensionText(2)->GetStr(), L"12,5±0,50");
  EXPECT_EQ(DimensionText(3)->GetStr(), L"100 +1,00");
}

TEST_F(FragmentTemplateTest, AFailedRebuildClosesTheCopyUnsaved) {
  // A gap of -1 is what makes the rebuild fail here.
  ArrVariable values = {Entry(L"b", -1)};
  ASSERT_FALSE(Build(&values, nullptr));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(30901)});
  EXPECT_EQ(host().Api().GetDocuments()->GetCount(), 1);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), drawing_));
  // A successful build without a command would have saved the new values, so the unchanged text
  // shows that the failure path skipped the save.
  EXPECT_EQ(CopyText(), SectionTemplate());
}

TEST_F(FragmentTemplateTest, MissingTemplatesAndPathsWithoutFolder) {
  // The marker shows whether the builder touched the output path. A name without a folder is
  // refused before that and without a message, whereas a missing file in a real folder fails
  // later, with copy_ already set and one message reported.
  copy_ = L"unchanged";
  EXPECT_FALSE(Build(nullptr, nullptr, L"section.vfg"));
  EXPECT_EQ(copy_, L"unchanged");
  EXPECT_TRUE(host().Messages().empty());
  EXPECT_FALSE(Build(nullptr, nullptr, FromUtf8((templates_ / "нет.vfg").string())));
  EXPECT_EQ(copy_, FromUtf8((host().Paths().work / "нет.vfg").string()));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{Text(32133)});
  EXPECT_FALSE(fragment_);
}

TEST_F(FragmentTemplateTest, ShippedSeamTemplateTakesTheJointValues) {
  // Taken from the staged build output, so the shipped templates have to be staged there before
  // this test can pass.
  const fs::path shipped = BuildStage() / "Libs/Seamline/DataWeld/ГОСТ 5264-80/сС8__шов.vfg";
  ArrVariable values = {Entry(L"s", 16), Entry(L"b", 3, 1, -1), Entry(L"e", 22, 2, -2), Entry(L"g", 1.5, 1.5, -0.5)};
  ConstrWeldSeamProbe command;
  ASSERT_TRUE(Build(&values, &command, FromUtf8(shipped.string())));
  vtapi::IVeltraDocument2DPtr document = fragment_;
  vtapi::ISymbols2DContainerPtr symbols = document->GetViewsAndLayersManager()->GetViews()->GetActiveView();
  vtapi::ILineDimensionsPtr dimensions = symbols->GetLineDimensions();
  std::vector<std::wstring> texts;
  for (int32_t i = 0; i < dimensions->GetCount(); ++i)
    texts.push_back(vtapi::IDimension2DPtr(dimensions->GetItem(i))->GetDimensionText()->GetStr());
  // The seam's cross-section shows the joint's gap beside the seam's own sizes.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"3±1", L"22±2", L"1,5 +1,5 -0,5"}));
  EXPECT_TRUE(host().Messages().empty());
}

}  // namespace
}  // namespace seamline::test
