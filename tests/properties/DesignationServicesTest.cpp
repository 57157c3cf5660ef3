// The designation services for the 3D library: a 3D seam's designation read from and written
// into its parameter XML, its property values there, and the record bytes handed back. The XML
// is the seam fixture of the examples, in the vocabulary both libraries share.
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CWeldSymbols.h"
#include "PropertiesFixture.h"
#include "SLConfigFiles.h"
#include "SeamlineExports.h"

extern "C" {
// Both services take the version, the record bytes and the XML by reference and change them in
// place. They return 1 on success and 0 on failure, and the failing calls tested at the end leave
// all three as they came. The first argument of FillDesignationParam has no counterpart in
// UpdateTexts.
SeamlineFillDesignationParamFn FillDesignationParam;
SeamlineUpdateTextsFn UpdateTexts;
}

namespace seamline::test {
namespace {

// Top bit of lParamAll in a record handed back by FillDesignationParam. The constant is unsigned,
// so the field is cast to uint32_t before the mask is applied.
constexpr uint32_t kMadeIn3D = 0x80000000u;

// The designation-parameter XML of a seam: attributes of the top-level sections and the values
// of the property children.
class ParamsXml {
 public:
  ParamsXml() = default;
  // A failed parse does not throw. It leaves parsed_ false, and callers have to ask Parsed()
  // before they trust an empty answer from a getter.
  explicit ParamsXml(const std::wstring& text) { parsed_ = static_cast<bool>(doc_.load_string(pugi::as_utf8(text).c_str())); }
  // A missing example file is not reported here: the stream stays empty, the parser finds no
  // document element and Parsed() becomes false, which SetUp asserts. The result is moved out,
  // since a pugixml document cannot be copied.
  static ParamsXml Fixture() {
    std::ifstream in(std::filesystem::path(SEAMLINE_EXAMPLES_DIR) / "seam-designation.xml");
    std::stringstream text;
    text << in.rdbuf();
    ParamsXml xml;
    xml.parsed_ = static_cast<bool>(xml.doc_.load_string(text.str().c_str()));
    return xml;
  }
  bool Parsed() const { return parsed_; }
  // Changes an existing attribute only. pugixml ignores a write through a null handle, so a
  // misspelled element or attribute name silently leaves the document as it was. Returning the
  // object lets several settings be chained.
  ParamsXml& Set(const char* element, const char* attribute, const std::wstring& value) {
    doc_.child(element).attribute(attribute).set_value(pugi::as_utf8(value).c_str());
    return *this;
  }
  // A missing element or attribute reads as an empty string, the same as an empty value; Has()
  // tells the two apart.
  std::wstring Get(const char* element, const char* attribute) const {
    return pugi::as_wide(doc_.child(element).attribute(attribute).value());
  }
  bool Has(const char* element, const char* attribute) const {
    return static_cast<bool>(doc_.child(element).attribute(attribute));
  }
  double Number(const char* element, const char* attribute) const {
    return NumberOf(doc_.child(element).attribute(attribute).value());
  }
  // Properties are direct children of PropertiesParam, with the value in their PropDesignation
  // attribute. An absent property reads as empty text here and as -1 in PropertyNumber.
  std::wstring Property(const char* name) const {
    return pugi::as_wide(doc_.child("PropertiesParam").child(name).attribute("PropDesignation").value());
  }
  double PropertyNumber(const char* name) const {
    return NumberOf(doc_.child("PropertiesParam").child(name).attribute("PropDesignation").value());
  }
  void Remove(const char* element, const char* attribute) {
    doc_.child(element).remove_attribute(attribute);
  }
  void RemoveElement(const char* element) { doc_.remove_child(element); }
  // Serialises the whole document through UTF-8 into wide text. pugixml applies its own layout and
  // adds a declaration, so the result need not match the example file character by character.
  std::wstring Text() const {
    std::ostringstream out;
    doc_.save(out);
    return pugi::as_wide(out.str());
  }

 private:
  // Numbers of the exchange are written with a point whatever the locale.
  static double NumberOf(const char* text) {
    // Stays -1 when the text holds no number, so an expected 0 proves that a zero was really
    // written and not an empty value.
    double value = -1;
    // from_chars knows no locale and stops at the first character that does not fit: "1.5" gives
    // 1.5, while "1,5" would give 1 and fail the comparison.
    std::from_chars(text, text + std::strlen(text), value);
    return value;
  }

  pugi::xml_document doc_;
  bool parsed_ = false;
};

// A standard seam as the designation dialogs leave it.
void StandardSeam(CTextOboznSvHov& text) {
  text.m_sStandart = L"ГОСТ 5264-80";
  text.m_sTip = L"Т1";
  text.m_sSposob = L"РД";
  // Size as text. Together with type 2 below it becomes the leg value 6 in the written XML.
  text.m_sParam = L"6";
  text.m_lTypeParam = 2;  // the face size is a leg
  // The control category, expected again as TextUnderBranch and as the property
  // SeamControlCategoryText.
  text.m_CDopZnHer.m_sKatkontr = L"К2";
  text.m_sSuffiks = L"ТО";
}

// Runs a designation command without the exports. Command() registers the addresses of version_,
// data_ and params_ with the global g_CSeamline and builds a command on them; the test then reads
// or writes, and Returned() parses what the command left in params_. Tests of the exports pass
// their own local buffers instead and use this class for the XML and the record bytes.
class DesignationServicesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    xml_ = ParamsXml::Fixture();
    // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
    // document.
    ASSERT_TRUE(xml_.Parsed());
  }
  void TearDown() override {
    // The command is destroyed while the base fixture is still set up, before its TearDown runs.
    command_.reset();
    PropertiesTest::TearDown();
  }

  // The designation-parameter XML of the seam, as the 3D library hands it over.
  std::wstring Xml() const { return xml_.Text(); }
  // The record bytes of a designation of a kind made from its text model.
  std::vector<uint8_t> RecordOf(int32_t kind, void* model, int number = 1) {
    TabParWeldAndOther block{};
    int count = 0;
    // The macro gets pointers to the block, the count and the number, so these locals are declared
    // before it and outlive it.
    CDataMacro data(&block, 0, &count, &number, nullptr);
    std::vector<uint8_t> bytes;
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. After a
    // failure the caller goes on with whatever bytes there are.
    EXPECT_TRUE(data.SaveParamToVector(model, kind, bytes, 1, 0, 1, -1));
    return bytes;
  }
  // A designation command holding the call-in data, as the exports make it.
  CWeldSymbols& Command(const std::wstring& xml) {
    // The text is stored in the member first, because SetData3D is given its address and the
    // command later writes its result back into the same string.
    params_ = xml;
    g_CSeamline->SetData3D(&version_, &data_, &params_);
    // The new command is built while the one before still exists; the assignment then destroys the
    // old one. A reference returned by an earlier call dangles from here on, which is why some
    // tests go on through command_.
    command_ = std::make_unique<CWeldSymbols>();
    return *command_;
  }
  ParamsXml Returned() const {
    ParamsXml returned(params_);
    EXPECT_TRUE(returned.Parsed());
    return returned;
  }
  // Zeroes the ten lists of property ids, so that a test can enter just the ids it needs and be
  // sure that no other list brings a property in.
  static void ClearPropertyLists(ParamLibCommand& s) {
    std::memset(s.uIdSvObSt, 0, sizeof s.uIdSvObSt);
    std::memset(s.uIdSvObNoSt, 0, sizeof s.uIdSvObNoSt);
    std::memset(s.uIdSvObOdin, 0, sizeof s.uIdSvObOdin);
    std::memset(s.uIdSvObISO, 0, sizeof s.uIdSvObISO);
    std::memset(s.uIdSvConstr, 0, sizeof s.uIdSvConstr);
    std::memset(s.uIdSvSoldering, 0, sizeof s.uIdSvSoldering);
    std::memset(s.uIdSvGlue, 0, sizeof s.uIdSvGlue);
    std::memset(s.uIdSvRiveting, 0, sizeof s.uIdSvRiveting);
    std::memset(s.uIdSvSewing, 0, sizeof s.uIdSvSewing);
    std::memset(s.uIdSvBrackets, 0, sizeof s.uIdSvBrackets);
  }
  // Text of the latest message, or empty if there was none; the assertions on the exports append
  // it to explain a failure.
  std::wstring ErrorShown() {
    const std::vector<std::wstring> texts = MessageTexts();
    return texts.empty() ? std::wstring() : texts.back();
  }

  ParamsXml xml_;
  int32_t version_ = 6;
  // Record bytes, empty at the start of a test. Command() does not clear them between calls.
  std::vector<uint8_t> data_;
  // Input and output at once: the XML handed to the command and, after writing, the XML it
  // returns.
  std::wstring params_;
  std::unique_ptr<CWeldSymbols> command_;
};

// ---------------------------------------------------------------- reading

TEST_F(DesignationServicesTest, TheReaderTakesOnlyValuesInRange) {
  Activate(vtapi::vtDocumentPart);
  struct Case {
    const char* what;
    const wchar_t* designationType;
    const wchar_t* seamNumber;
    const wchar_t* seamsCount;
    int32_t kindAfter;
    int numberAfter;
    int countAfter;
  };
  // Every command starts with kind 1, number 7 and count 5. In the first row kind 4 and number -1
  // are refused, so 1 and 7 stay, while a count of 1 is stored as 0. In the second, kind 7 is
  // refused but number 0 is valid and count 3 is taken. In the third, kind 2 is accepted and its
  // count ignored, leaving 5.
  const Case cases[] = {
      {"ISO kind, number -1, count 1", L"4", L"-1", L"1", 1, 7, 0},
      {"kind 7, number 0 and count 3", L"7", L"0", L"3", 1, 0, 3},
      {"kind 2 taken; a count only for kinds 0 and 1", L"2", L"4", L"3", 2, 4, 5},
  };
  for (const Case& c : cases) {
    xml_.Set("CommonParam", "DesignationType", c.designationType)
        .Set("CommonParam", "SeamNumber", c.seamNumber)
        .Set("CommonParam", "SeamsCount", c.seamsCount);
    CWeldSymbols& command = Command(Xml());
    // The starting values differ from those in the XML of each case, so a value that was kept
    // cannot be mistaken for one that was read.
    command.GetTabPar()->lIndexTypeObozn = 1;
    command.SetNumHov(7);
    command.SetSummHov(5);
    command.TakeParamsByWeldingXML(false);
    EXPECT_EQ(command.GetTabPar()->lIndexTypeObozn, c.kindAfter) << c.what;
    EXPECT_EQ(command.GetNumHov(), c.numberAfter) << c.what;
    EXPECT_EQ(command.GetSummHov(), c.countAfter) << c.what;
  }
  // A larger count in the command is kept when the settings ask for it.
  Settings().lParCom3 |= 0x8;
  // Kind 0 is one of the kinds whose count is read, so only the setting explains that 5 survives;
  // without it the second case above went from 5 to 3.
  xml_.Set("CommonParam", "DesignationType", L"0").Set("CommonParam", "SeamsCount", L"3");
  CWeldSymbols& command = Command(Xml());
  command.SetSummHov(5);
  command.TakeParamsByWeldingXML(false);
  EXPECT_EQ(command.GetSummHov(), 5);
}

// With sizes of 0 and -1 in the XML, the reader has to find the face size elsewhere: first in the
// text of the designation, then in the default of the command. The default itself is then checked
// for range.
TEST_F(DesignationServicesTest, SeamSizesOutOfRangeAreRepaired) {
  Activate(vtapi::vtDocumentPart);
  xml_.Set("DesignationParam", "DefaultSeamSize", L"0").Set("DesignationParam", "DefaultSeamSizeObor", L"-1");
  struct Case {
    const wchar_t* faceSize;
    double commandDefault;
    double faceAfter;
    double defaultAfter;
  };
  const double library = Settings().dDefaultSeamSize;
  // Text "6" beats the default 4 and becomes the default too. Without text the face size is the
  // default 4. A default of 500 still serves as face size, but as a default it is out of range and
  // gives way to the value of the settings.
  const Case cases[] = {{L"6", 4, 6, 6}, {L"", 4, 4, 4}, {L"", 500, 500, library}};
  for (const Case& c : cases) {
    CWeldSymbols& command = Command(Xml());
    command.GetTextSt().m_sParam = c.faceSize;
    command.GetTabPar()->dDefaultSeamSize = c.commandDefault;
    // Set to 1 beforehand so that its fall to 0 can be seen.
    command.GetTabPar()->iSvzRazmerObozn = 1;
    command.TakeParamsByWeldingXML(false);
    EXPECT_DOUBLE_EQ(command.GetDataPhysical().dSeamSize3D, c.faceAfter) << c.commandDefault;
    // The second size has no fallback: -1 simply becomes 0.
    EXPECT_DOUBLE_EQ(command.GetDataPhysical().dSeamSize3DObor, 0);
    EXPECT_DOUBLE_EQ(command.GetTabPar()->dDefaultSeamSize, c.defaultAfter);
    EXPECT_EQ(command.GetTabPar()->iSvzRazmerObozn, 0);  // the XML sets no sizes: the link falls
  }
}

TEST_F(DesignationServicesTest, MaterialAndEditModeComeFromTheXml) {
  Activate(vtapi::vtDocumentPart);
  // 300 characters do not fit the 256 of wsMaterial. The name is refused as a whole and not cut,
  // so the material set on the command below must survive.
  xml_.Set("CommonSeamParam", "SeamMaterialName", std::wstring(300, L'м'));
  CWeldSymbols& command = Command(Xml());
  wcscpy_sSL(command.GetDataPhysical().wsMaterial, 256, L"Сталь 10");
  command.TakeParamsByWeldingXML(false);
  EXPECT_EQ(std::wstring(command.GetDataPhysical().wsMaterial), L"Сталь 10");
  // The location and the two lengths are not set in this test; they come from the example XML,
  // which shows that the refused name does not stop the rest of the reading.
  EXPECT_EQ(std::wstring(command.GetDataPhysical().wsLocation), L"Материалы/Стали");
  EXPECT_DOUBLE_EQ(command.GetDataPhysical().dLwObj, 1200);
  EXPECT_DOUBLE_EQ(command.GetDataPhysical().dSeamLenSumm, 2400);
  EXPECT_FALSE(command.IsModeEditXML3D());

  // Without the system section the designation counts as one to edit.
  xml_.RemoveElement("SystemParam");
  // This call replaces the command, so the reference taken above is no longer valid and the checks
  // below use command_.
  Command(Xml()).TakeParamsByWeldingXML(false);
  EXPECT_TRUE(command_->IsModeEditXML3D());
  // The common writer reads it again from the XML and ends with the flag cleared.
  EXPECT_TRUE(command_->FillDesignationParam());
  EXPECT_FALSE(command_->IsModeEditXML3D());
  // The record was written into data_ through the address given to SetData3D. The exports hand
  // back records of the same size.
  EXPECT_EQ(data_.size(), 7040u);
}

TEST_F(DesignationServicesTest, XmlThatDoesNotParseChangesNothing) {
  Activate(vtapi::vtDocumentPart);
  // The tag is never closed, so the parser rejects the text although an attribute with a value can
  // be seen in it.
  const std::wstring broken = L"<CommonSeamParam SeamMaterialName=\"x\"";
  CWeldSymbols& command = Command(broken);
  wcscpy_sSL(command.GetDataPhysical().wsMaterial, 256, L"Сталь 20");
  // A value set beforehand, so that a reset by the reader would show.
  g_CSeamline->SetFiltrStandart(3);
  command.TakeParamsByWeldingXML(true);
  command.FillParamsToWeldingXML();
  EXPECT_EQ(std::wstring(command.GetDataPhysical().wsMaterial), L"Сталь 20");
  EXPECT_FALSE(command.IsModeEditXML3D());
  EXPECT_EQ(g_CSeamline->GetFiltrStandart(), 3);
  // Compares the complete string: the writer must not even store a reformatted document when it
  // could not parse the input.
  EXPECT_EQ(params_, broken);
}

// ---------------------------------------------------------------- writing

TEST_F(DesignationServicesTest, AStandardSeamWritesItsTextsAndSizes) {
  Activate(vtapi::vtDocumentPart);
  CWeldSymbols& command = Command(Xml());
  StandardSeam(command.GetTextSt());
  command.GetTextSt().m_sLhov = L"50";
  command.GetTextSt().m_sHag = L"100";
  command.GetTextSt().m_bZnakHag = true;
  command.SetNumHov(5);
  command.SetSummHov(3);
  command.GetTabPar()->bMontHov = true;
  command.GetDataPhysical().dSeamSize3D = 6;
  command.FillParamsToWeldingXML();
  const ParamsXml r = Returned();
  EXPECT_EQ(r.Get("ModuleParam", "EditLibFileName"), L"libSeamline.vlb");
  EXPECT_EQ(r.Get("ModuleParam", "EditLibName"), L"ReraviVarovAdud");
  EXPECT_EQ(r.Get("ModuleParam", "EditCommand"), L"200");
  // The expected text is composed by the command itself from the number 5, the count 3 and the
  // flag set above, so the test does not fix its wording. The check for emptiness keeps two empty
  // strings from passing as equal.
  const std::wstring countAndNumber = command.GetTextCountAndNumHov(0, 5, 3, true);
  EXPECT_FALSE(countAndNumber.empty());
  EXPECT_EQ(r.Get("DesignationParam", "TextOnBranch"), countAndNumber);
  EXPECT_EQ(r.Get("DesignationParam", "TextUnderBranch"), L"К2");
  EXPECT_EQ(r.Get("DesignationParam", "TextAfterShelf"), L"ТО");
  EXPECT_EQ(r.Get("DesignationParam", "TypeOfWeldedJoint"), L"Т1");
  // The plain one-line text carries no sign markup: the leg is a letter.
  EXPECT_EQ(r.Get("DesignationParam", "TextWithoutSpecSimbols"),
            countAndNumber + L" / " + command.GetTextSt().GetOboznTextImeHablon(0, true));
  EXPECT_EQ(r.Get("DesignationParam", "TextWithoutSpecSimbols").find(L"@+"), std::wstring::npos);
  // Type 2 of the size marks it as a leg, and the size 6 is its value.
  EXPECT_EQ(r.Get("DesignationParam", "IsCathetus"), L"1");
  EXPECT_DOUBLE_EQ(r.Number("DesignationParam", "CathetusValue"), 6);
  // Length 50 and step 100, entered as text with the step sign switched on, come back as numbers
  // together with the flag for an intermittent seam.
  EXPECT_EQ(r.Get("DesignationParam", "IntermittentWeld"), L"1");
  EXPECT_DOUBLE_EQ(r.Number("DesignationParam", "IntermittentWeldLengthValue"), 50);
  EXPECT_DOUBLE_EQ(r.Number("DesignationParam", "IntermittentWeldStepValue"), 100);
  EXPECT_EQ(r.Get("DesignationParam", "SignType"), L"6");
  EXPECT_DOUBLE_EQ(r.Number("DesignationParam", "DefaultSeamSize"), 6);
  EXPECT_EQ(r.Get("DesignationParam", "BilateralSeam"), L"0");
  EXPECT_EQ(r.Get("CommonSeamParam", "SeamSizesSets"), L"false");
}

TEST_F(DesignationServicesTest, EachKindWritesItsOwnTextsAndNumber) {
  Activate(vtapi::vtDocumentPart);
  struct Case {
    int32_t kind;
    std::wstring plain;
    const wchar_t* number;
  };
  // An empty plain text means that it is not compared, as for kind 1. Kinds 1 and 2 write the
  // number 4 of the command; kind 3 writes 0 in its place and takes its text from the string
  // table.
  const Case cases[] = {{1, L"", L"4"}, {2, L"№4", L"4"}, {3, Text(31018), L"0"}};
  for (const Case& c : cases) {
    CWeldSymbols& command = Command(Xml());
    command.GetTabPar()->lIndexTypeObozn = c.kind;
    command.SetNumHov(4);
    command.FillParamsToWeldingXML();
    const ParamsXml r = Returned();
    if (!c.plain.empty()) {
      EXPECT_EQ(r.Get("DesignationParam", "TextWithoutSpecSimbols"), c.plain) << c.kind;
    }
    EXPECT_EQ(r.Get("CommonParam", "SeamNumber"), c.number) << c.kind;
    EXPECT_EQ(r.Get("CommonParam", "DesignationType"), std::to_wstring(c.kind));
    // No 3D leader was created for this command, so there is no shelf text to write. Through the
    // export, kind 1 gives a space here instead.
    EXPECT_EQ(r.Get("DesignationParam", "TextOnShelf"), L"");
    EXPECT_EQ(r.Get("CommonSeamParam", "SeamSizesSetsAbility"), L"false");
  }
}

TEST_F(DesignationServicesTest, AnAttributeTheDocumentLacksIsNotAdded) {
  Activate(vtapi::vtDocumentPart);
  // Has to come before Xml() serialises the document, otherwise the command would still receive
  // the attribute.
  xml_.Remove("DesignationParam", "ChessWeld");
  CWeldSymbols& command = Command(Xml());
  StandardSeam(command.GetTextSt());
  command.GetTextSt().m_bZnakHagH = true;
  command.FillParamsToWeldingXML();
  const ParamsXml r = Returned();
  EXPECT_FALSE(r.Has("DesignationParam", "ChessWeld"));
  EXPECT_TRUE(r.Has("DesignationParam", "IntermittentWeldStepAngl"));
}

// ---------------------------------------------------------------- properties

TEST_F(DesignationServicesTest, PropertyValuesFollowTheListsOfTheSettings) {
  Activate(vtapi::vtDocumentPart);
  // Starts from empty lists, so the two ids entered next are the only ones that can let a property
  // through.
  ClearPropertyLists(Settings());
  Settings().uIdSvObNoSt[0] = 267333539741ull;  // StandardText, only for non-standard seams
  Settings().uIdSvObSt[0] = 231023331527ull;    // WeldFullDesignationText
  CWeldSymbols& command = Command(Xml());
  StandardSeam(command.GetTextSt());
  command.FillParamsToWeldingXML();
  ParamsXml r = Returned();
  EXPECT_EQ(r.Property("StandardText"), L"");             // the list of the kind lacks it
  EXPECT_EQ(r.Property("SeamControlCategoryText"), L"");  // no list has it
  // A number that is left out is written as 0, not as empty text, which would read as -1.
  EXPECT_DOUBLE_EQ(r.PropertyNumber("TotalLengthSeamNumDouble"), 0);
  EXPECT_FALSE(r.Property("WeldFullDesignationText").empty());
  EXPECT_EQ(r.Property("PropAllDesignationMetodStr"), L"");
  EXPECT_DOUBLE_EQ(r.PropertyNumber("PropAllDesignationSizeFront"), 0);

  // Every 3D property value: the lists no longer count.
  Settings().lParCom2 |= 0x800000;
  // A fresh command and fresh XML, so that no value from the first pass can satisfy the checks
  // below.
  Command(Xml());
  StandardSeam(command_->GetTextSt());
  command_->GetDataPhysical().dSeamSize3D = 6;
  command_->FillParamsToWeldingXML();
  r = Returned();
  EXPECT_EQ(r.Property("StandardText"), L"ГОСТ 5264-80");
  // The number part of the standard alone: "ГОСТ 5264-80" without its leading word.
  EXPECT_EQ(r.Property("StandardNumText"), L"5264-80");
  EXPECT_EQ(r.Property("SeamControlCategoryText"), L"К2");
  // The method is stored as an index and its name is looked up at 31620 plus that index.
  EXPECT_EQ(r.Property("PropAllDesignationMetodStr"), Text(31620 + command_->GetDataPhysical().iMassMethod));
  EXPECT_DOUBLE_EQ(r.PropertyNumber("PropAllDesignationSizeFront"), 6);
  // A decimal comma must not slip in under a locale that uses one.
  EXPECT_EQ(r.Property("PropAllDesignationSizeFront").find(L','), std::wstring::npos);
  EXPECT_EQ(r.Get("CommonSeamParam", "FrwShapePath"), std::wstring(Settings().wsPathDataWeld));
}

TEST_F(DesignationServicesTest, NumbersLengthsAndFragmentsOfAStandardSeam) {
  Activate(vtapi::vtDocumentPart);
  Settings().lParCom2 |= 0x800000;
  struct Case {
    int number;
    int count;
    const wchar_t* numberText;
    const wchar_t* numberInt;
    const wchar_t* totalWidth;
  };
  // Number 0 means no number, so both texts stay empty. The total counts at least one seam: counts
  // 0 and 1 both give 1, count 3 gives 3.
  for (const Case& c : {Case{0, 0, L"", L"", L"1"}, Case{2, 1, L"№2", L"2", L"1"}, Case{3, 3, L"№3", L"3", L"3"}}) {
    CWeldSymbols& command = Command(Xml());
    StandardSeam(command.GetTextSt());
    command.SetNumHov(c.number);
    command.SetSummHov(c.count);
    command.FillParamsToWeldingXML();
    const ParamsXml r = Returned();
    EXPECT_EQ(r.Property("SeamNumberText"), c.numberText);
    EXPECT_EQ(r.Property("SeamNumberIntText"), c.numberInt);
    EXPECT_EQ(r.Property("SeamTotalWidthNumberInt"), c.totalWidth) << c.count;
  }

  CWeldSymbols& command = Command(Xml());
  StandardSeam(command.GetTextSt());
  command.GetTextSt().m_sLhov = L"40";
  // Sends the length 40 to LengthSeamDoubleAngl and leaves LengthSeamDouble at 0.
  command.GetTextSt().m_bAnglL = true;
  // The fragments of a designation linked to its construction element.
  command.GetTextSt().m_iTypeSvz = 1;
  command.GetTextSt().m_sSsSvz = L"18";
  command.GetTextSt().m_sImeFrw = L"СТ1";
  command.GetTextSt().m_iTypeSkos = 2;
  // The property holds a thousandth of this value: 1500 is written as 1.5.
  command.GetDataPhysical().dSeamLenSumm = 1500;
  command.FillParamsToWeldingXML();
  ParamsXml r = Returned();
  EXPECT_DOUBLE_EQ(r.PropertyNumber("LengthSeamDouble"), 0);
  EXPECT_DOUBLE_EQ(r.PropertyNumber("LengthSeamDoubleAngl"), 40);
  EXPECT_DOUBLE_EQ(r.PropertyNumber("TotalLengthSeamNumDouble"), 1.5);
  // The path is built from the standard as folder, the element name СТ1, the part of the fragment
  // and the bevel type 2. The fragment for edges and seam together carries neither part nor type.
  EXPECT_EQ(r.Property("FrwShapeEdgesText"), L"ГОСТ 5264-80/СТ1__кромка_2.vfg");
  EXPECT_EQ(r.Property("FrwShapeSeamText"), L"ГОСТ 5264-80/СТ1__шов_2.vfg");
  EXPECT_EQ(r.Property("FrwShapeEdgesSeamText"), L"ГОСТ 5264-80/СТ1.vfg");

  // The same seam without the link to a construction element, for which all three fragment names
  // stay empty.
  Command(Xml());
  StandardSeam(command_->GetTextSt());
  command_->FillParamsToWeldingXML();
  r = Returned();
  for (const char* fragment : {"FrwShapeEdgesText", "FrwShapeSeamText", "FrwShapeEdgesSeamText"})
    EXPECT_EQ(r.Property(fragment), L"") << fragment;
}

// ---------------------------------------------------------------- the exports

TEST_F(DesignationServicesTest, FillDesignationParamHandsBackTheRecordAndTheXml) {
  Activate(vtapi::vtDocumentPart);
  Settings().lParCom2 |= 0x800000;
  CTextOboznSvHov seam;
  StandardSeam(seam);
  // Both values of the first argument must give the same result. The buffers are made anew in each
  // pass, since the call overwrites them.
  for (int32_t comm : {1, 2}) {
    std::vector<uint8_t> bytes = RecordOf(0, &seam, 3);
    std::wstring params = Xml();
    int32_t version = 4;
    ASSERT_EQ(FillDesignationParam(comm, version, bytes, params), 1) << ErrorShown();
    EXPECT_EQ(version, 4);
    ASSERT_EQ(bytes.size(), 7040u);
    CDataMacro read;
    ASSERT_TRUE(read.LoadParamByVector(bytes));
    EXPECT_EQ(read.GetParData()->lTypeObozn, 0);
    EXPECT_TRUE(static_cast<uint32_t>(read.GetParData()->lParamAll) & kMadeIn3D);
    // The full text is composed again from the returned record and compared with the property in
    // the returned XML, so the two results cannot drift apart unnoticed.
    std::wstring full;
    read.GetStringFullOboznWeld(full, nullptr, true, true);
    EXPECT_NE(full.find(L"Т1"), std::wstring::npos) << full;
    const ParamsXml r(params);
    EXPECT_EQ(r.Property("WeldFullDesignationText"), full);
    EXPECT_EQ(r.Get("CommonParam", "SeamNumber"), L"3");
    EXPECT_EQ(r.Get("DesignationParam", "TypeOfWeldedJoint"), L"Т1");
    // The global object must let go of the call-in data, because the buffers are locals that end
    // with this pass of the loop.
    EXPECT_FALSE(g_CSeamline->IsData3D());
    EXPECT_TRUE(host().Messages().empty());
  }
}

// The shelf texts come from the command's 3D leader: a non-standard seam without shelf texts
// writes a space above the shelf, and with lParCom2 0x100000 the control category of a standard
// seam with text only above the shelf moves below the shelf and stays below the branch.
TEST_F(DesignationServicesTest, TheShelfTextsOfTheLeaderFollowTheShelfRules) {
  Activate(vtapi::vtDocumentPart);
  CTextOboznSvHov standard;
  StandardSeam(standard);
  // A model left with its default texts, which is what makes the shelf of the non-standard seam
  // empty.
  CTextOboznSvHov noText;
  struct Case {
    const char* what;
    int32_t kind;
    CTextOboznSvHov* model;
    bool categoryRule;
    const wchar_t* onShelf;  // null: not empty
    const wchar_t* underShelf;
    const wchar_t* underBranch;
  };
  const Case cases[] = {
      {"non-standard without texts", 1, &noText, false, L" ", L"", L""},
      {"standard, category rule off", 0, &standard, false, nullptr, L"", L"К2"},
      {"standard, category rule on", 0, &standard, true, nullptr, L"К2", L"К2"},
  };
  for (const Case& c : cases) {
    if (c.categoryRule) {
      Settings().lParCom2 |= 0x100000;
    } else {
      // Settings last from one case to the next, so the bit is cleared explicitly and not just
      // left unset.
      Settings().lParCom2 &= ~0x100000;
    }
    // The kind stands in the XML as well as in the record, and both are kept equal here.
    xml_.Set("CommonParam", "DesignationType", std::to_wstring(c.kind));
    std::vector<uint8_t> bytes = RecordOf(c.kind, c.model);
    std::wstring params = Xml();
    int32_t version = 6;
    ASSERT_EQ(FillDesignationParam(1, version, bytes, params), 1) << c.what << ErrorShown();
    const ParamsXml r(params);
    if (c.onShelf) {
      EXPECT_EQ(r.Get("DesignationParam", "TextOnShelf"), c.onShelf) << c.what;
    } else {
      EXPECT_NE(r.Get("DesignationParam", "TextOnShelf").find(L"Т1"), std::wstring::npos) << c.what;
    }
    EXPECT_EQ(r.Get("DesignationParam", "TextUnderShelf"), c.underShelf) << c.what;
    EXPECT_EQ(r.Get("DesignationParam", "TextUnderBranch"), c.underBranch) << c.what;
  }
}

// The command's 3D leader stands in the symbols of the model's top part while the command runs,
// is made once, carries the designation texts and leaves the model when the command ends.
TEST_F(DesignationServicesTest, TheLeader3DLivesInTheTopPartWhileTheCommandRuns) {
  vtapi::IVeltraDocument3DPtr model = Activate(vtapi::vtDocumentPart);
  vtapi::ISymbols3DContainerPtr symbols = model->GetTopPart();
  ASSERT_TRUE(symbols);
  vtapi::ILeaders3DPtr leaders = symbols->GetLeaders3D();
  CWeldSymbols& command = Command(Xml());
  StandardSeam(command.GetTextSt());
  ASSERT_TRUE(command.CreateLeader3D());
  // The second call succeeds without adding anything, as the count of 1 shows.
  ASSERT_TRUE(command.CreateLeader3D());
  EXPECT_EQ(leaders->GetCount(), 1);
  vtapi::ILeaderPtr leader = leaders->GetItem(0);
  ASSERT_TRUE(leader);
  // Tests for the same object and not for equal contents: the leader in the model is the very one
  // the command works with.
  EXPECT_TRUE(vtapi::IsSameObject(leader, command.GetLeader()));
  // Clearing the leader in a model writes the texts again and restarts the cursor steps.
  command.SetTypeRunCursor(3);
  command.ClearBaseLeader();
  EXPECT_EQ(command.GetTypeRunCursor(), 0);
  EXPECT_NE(leader->GetText(vtapi::vtLeaderTextOnShelf)->GetStr().find(L"Т1"), std::wstring::npos);
  command.DeleteParamCommand();
  EXPECT_EQ(leaders->GetCount(), 0);
  EXPECT_FALSE(command.GetBaseLeader3D());

  // A finished export leaves no leader behind either.
  std::vector<uint8_t> bytes = RecordOf(0, &command.GetTextSt());
  std::wstring params = Xml();
  int32_t version = 6;
  ASSERT_EQ(FillDesignationParam(1, version, bytes, params), 1) << ErrorShown();
  EXPECT_EQ(leaders->GetCount(), 0);

  // Without the top part there is no symbols container.
  host().RemoveTopPart(document_);
  CWeldSymbols& without = Command(Xml());
  EXPECT_FALSE(without.CreateLeader3D());
  EXPECT_EQ(g_CSeamline->GetLibError(), 30025);
  EXPECT_EQ(g_CSeamline->GetLibErrorFunction(), L"CWeldSymbols::ISymbols3DContainer");
  // g_CSeamline is global; an error left in it would outlast this test.
  g_CSeamline->ResetLibError();
}

// Completing a designation in a model takes off the branch that followed the cursor, except
// for a designation loaded for editing.
TEST_F(DesignationServicesTest, CompletingInAModelDropsTheCursorBranch) {
  Activate(vtapi::vtDocumentPart);
  // Both cases start with two branches. At step 3 the last one still follows the cursor and is
  // removed, leaving 1; at step 5, the designation loaded for editing, both stay. Either way the
  // command ends at step 4.
  for (const auto& [step, branches] : {std::pair{3, 1}, std::pair{5, 2}}) {
    CWeldSymbols& command = Command(Xml());
    ASSERT_TRUE(command.CreateLeader3D());
    vtapi::IBranchs3DPtr branchs = command.GetBaseLeader3D()->GetBranchs3D();
    branchs->AddBranch(10, 0, 0);
    branchs->AddBranch(20, 5, 0);
    command.SetTypeRunCursor(step);
    command.AutoCreateOboznWeld();
    EXPECT_EQ(branchs->GetCount(), branches) << step;
    EXPECT_EQ(command.GetTypeRunCursor(), 4);
    // Takes the leader out of the model before the next case creates its own.
    command.DeleteParamCommand();
  }
}

TEST_F(DesignationServicesTest, UpdateTextsComposesFromTheXmlAlone) {
  Activate(vtapi::vtDocumentPart);
  xml_.Set("CommonParam", "SeamNumber", L"8").Set("DesignationParam", "DefaultSeamSize", L"5");
  // Left empty on purpose: without a record the service makes one from the XML, with number 8 and
  // the default size 5 as the 3D seam size.
  std::vector<uint8_t> bytes;
  std::wstring params = Xml();
  int32_t version = 6;
  ASSERT_EQ(UpdateTexts(version, bytes, params), 1) << ErrorShown();
  EXPECT_EQ(version, 6);
  CDataMacro read;
  ASSERT_TRUE(read.LoadParamByVector(bytes));
  EXPECT_EQ(read.GetParData()->unOb.stParGost.iNumHov, 8);
  EXPECT_DOUBLE_EQ(read.GetParData()->dSeamSize3D, 5);
  EXPECT_EQ(ParamsXml(params).Get("CommonParam", "SeamNumber"), L"8");

  // With the record: the stored designation keeps its texts, the numbers come from the XML.
  CTextOboznSvHov seam;
  StandardSeam(seam);
  // The record says number 2 while the XML says 8, so the checks show which source wins for which
  // value.
  bytes = RecordOf(0, &seam, 2);
  params = Xml();
  ASSERT_EQ(UpdateTexts(version, bytes, params), 1) << ErrorShown();
  EXPECT_EQ(ParamsXml(params).Get("DesignationParam", "TypeOfWeldedJoint"), L"Т1");
  EXPECT_EQ(ParamsXml(params).Get("CommonParam", "SeamNumber"), L"8");
}

TEST_F(DesignationServicesTest, ACreatedDesignationJoinsTheLastDesignations) {
  Activate(vtapi::vtDocumentPart);
  Settings().lParCom1 |= 0x800;
  const std::filesystem::path first = GetPathLibConfigFile(L"WeldList-0_0.cfg");
  CTextOboznSvHov seam;
  StandardSeam(seam);
  // The order matters: 196 and 199 must leave no file, and this could not be seen once 200 had
  // created it.
  for (uint32_t id : {196u, 199u, 200u}) {
    g_CSeamline->SetCommandId(id);
    std::vector<uint8_t> bytes = RecordOf(0, &seam);
    std::wstring params = Xml();
    int32_t version = 6;
    ASSERT_EQ(FillDesignationParam(1, version, bytes, params), 1) << ErrorShown();
    EXPECT_EQ(std::filesystem::exists(first), id == 200) << id;
  }
  // The size of the file is fixed by its format, here with a single designation in it.
  EXPECT_EQ(std::filesystem::file_size(first), 35808u);
  // The next one stands first, the one before moves down.
  std::vector<uint8_t> bytes = RecordOf(0, &seam);
  std::wstring params = Xml();
  int32_t version = 6;
  ASSERT_EQ(FillDesignationParam(1, version, bytes, params), 1);
  EXPECT_TRUE(std::filesystem::exists(GetPathLibConfigFile(L"WeldList-0_1.cfg")));
}

TEST_F(DesignationServicesTest, MissingOrBrokenCallInDataFailsAndLeavesTheBuffers) {
  CTextOboznSvHov seam;
  StandardSeam(seam);
  struct Case {
    const char* what;
    vtapi::DocumentTypeEnum document;
    std::vector<uint8_t> bytes;
    std::wstring params;
    const wchar_t* function;
  };
  // The function named in the message tells where the call gave up. Three cases fail in the fill
  // step itself; six bytes are too few for a record and already fail while the command is being
  // loaded.
  const Case cases[] = {
      {"empty XML", vtapi::vtDocumentPart, RecordOf(0, &seam), L"", L"CWeldSymbols::FillDesignationParamSync"},
      {"XML that does not parse", vtapi::vtDocumentPart, RecordOf(0, &seam), L"<CommonParam SeamNumber=",
       L"CWeldSymbols::FillDesignationParamSync"},
      {"a drawing only", vtapi::vtDocumentDrawing, {}, Xml(), L"CWeldSymbols::FillDesignationParamSync"},
      {"a damaged record", vtapi::vtDocumentPart, {1, 2, 3, 4, 5, 6}, Xml(),
       L"InitParamCommand::CDataMacro::LoadParamByVector"},
  };
  for (const Case& c : cases) {
    // Messages of the case before are dropped, so that exactly one can be expected for this call.
    host().ClearMessages();
    Activate(c.document);
    // Works on copies, leaving the case itself as the reference for the comparison after the call.
    std::vector<uint8_t> bytes = c.bytes;
    std::wstring params = c.params;
    int32_t version = 5;
    EXPECT_EQ(FillDesignationParam(1, version, bytes, params), 0) << c.what;
    EXPECT_EQ(bytes, c.bytes) << c.what;
    EXPECT_EQ(params, c.params) << c.what;
    EXPECT_EQ(version, 5);
    ASSERT_EQ(MessageTexts().size(), 1u) << c.what;
    EXPECT_NE(ErrorShown().find(Text(30025)), std::wstring::npos) << c.what;
    EXPECT_NE(ErrorShown().find(c.function), std::wstring::npos) << c.what;
    // The texts service fails the same way without a message.
    host().ClearMessages();
    // The same buffers are used again, which is sound only because the failed call above left them
    // unchanged.
    EXPECT_EQ(UpdateTexts(version, bytes, params), 0) << c.what;
    EXPECT_EQ(bytes, c.bytes) << c.what;
    EXPECT_EQ(params, c.params) << c.what;
    EXPECT_TRUE(host().Messages().empty()) << c.what;
  }
}

}  // namespace
}  // namespace seamline::test
