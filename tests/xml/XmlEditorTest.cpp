/*
 * Checks the designation editor through its public calls: text goes in by Read, is queried or
 * changed by getters and setters, and comes out by Write. Fixture tests start from the full sample
 * document and mostly judge setters by parsing the written text again with pugixml, independently
 * of the editor's getters. The plain tests build their own editor on small or broken texts, to pin
 * down defaults, refusals and the written layout. Together they keep apart three outcomes: a
 * missing element, a missing attribute and a refused document.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "DesignationXml.h"
#include "XML/xml_editor.h"

namespace {

class XmlEditorTest : public ::testing::Test {
 protected:
  // The fatal assertion matters: if the sample is not accepted, the test body does not run, so
  // failures are not reported against an empty editor.
  void SetUp() override { ASSERT_TRUE(editor.Read(DesignationXmlAttributes())); }

  // The attribute text after writing the editor's document out and parsing it again.
  std::string Attribute(const char* element, const char* attribute) {
    // The result is copied into a std::string before the next call parses into the same document
    // again, which would invalidate the character pointer. A missing element or attribute gives an
    // empty string here, not an error.
    return Written().child(element).attribute(attribute).as_string();
  }
  std::string Property(const char* child, const char* attribute) {
    return Written().child("PropertiesParam").child(child).attribute(attribute).as_string();
  }
  std::wstring WrittenText() {
    // The target starts non-empty because Write must replace the text, not append to it. Leftover
    // text would break the exact comparison of rewritten and written text further down.
    std::wstring text = L"previous";
    editor.Write(text);
    return text;
  }
  // Each call writes and parses anew, so it reflects the setters called so far. Nodes taken from
  // an earlier result do not survive the next call.
  pugi::xml_document& Written() {
    reread.load_string(pugi::as_utf8(WrittenText()).c_str());
    return reread;
  }

  SeamlineParamsXmlEditor editor;
  pugi::xml_document reread;
};

TEST_F(XmlEditorTest, GettersReadTheDocumentOfTheThreeDSide) {
  EXPECT_EQ(editor.getSubDesignationType(), 1);
  EXPECT_EQ(editor.getSeamNumber(), 7);
  EXPECT_EQ(editor.getSeamsCount(), 3);
  EXPECT_EQ(editor.getParamsType(), 0);
  // The getters with reference parameters may leave their argument alone, so the starting value is
  // one the document does not hold. If nothing were read, -5 would remain and the comparison would
  // fail.
  int weldingType = -5, seamType = -5, method = -5;
  editor.getWeldingType(weldingType);
  editor.getSeamType(seamType);
  editor.getMassCalcMethod(method);
  EXPECT_EQ(weldingType, 2);
  EXPECT_EQ(seamType, 3);
  EXPECT_EQ(method, 2);
  double front = 0, back = 0, length = 0, lengthBySeam = 0, mass = 0, allMass = 0, allLength = 0, density = 0,
         perMeter = 0, area = 0;
  editor.getDefaultSize(front);
  editor.getDefaultSizeFlip(back);
  editor.getSeamLength(length, lengthBySeam);
  editor.getSeamMass(mass);
  // The totals are expected as stored, not calculated: 3 seams of 0.375 would give 1.125, while
  // the document says 1.5.
  editor.getAllSeamMassLength(allMass, allLength);
  editor.getSeamDensity(density);
  editor.getMassPerMeterOfSeam(perMeter);
  // Starts as the opposite of the stored "false", so an untouched argument would be noticed.
  bool sizesSets = true;
  editor.getSeamSizes(area, sizesSets);
  EXPECT_DOUBLE_EQ(front, 4.5);
  EXPECT_DOUBLE_EQ(back, 3.0);
  EXPECT_DOUBLE_EQ(length, 120.5);
  EXPECT_DOUBLE_EQ(lengthBySeam, 118.25);
  EXPECT_DOUBLE_EQ(mass, 0.375);
  EXPECT_DOUBLE_EQ(allMass, 1.5);
  EXPECT_DOUBLE_EQ(allLength, 361.5);
  EXPECT_DOUBLE_EQ(density, 0.00785);
  EXPECT_DOUBLE_EQ(perMeter, 0.25);
  EXPECT_DOUBLE_EQ(area, 12.5);
  EXPECT_FALSE(sizesSets);
  std::wstring name, location;
  editor.getSeamMaterial(name, location);
  EXPECT_EQ(name, L"Сталь 09Г2С \"A\"");
  EXPECT_EQ(location, L"lib & co");
}

TEST_F(XmlEditorTest, SettersFillTheAttributesInTheirForms) {
  std::wstring file = L"libSeamline.vlb", group = L"ReraviVarovAdud";
  editor.setModuleParam(file, group, 200);
  editor.setSubDesignationType(3);
  editor.setSeamNumber(0);
  // Kinds 0 to 4 select the five text attributes in the order of the texts array below. The suffix
  // <&> holds characters that need escaping in the written XML; the comparison sees them decoded
  // again, as in "t0<&>".
  for (int kind = 0; kind < 5; ++kind) {
    std::wstring text = L"t" + std::to_wstring(kind) + L"<&>";
    editor.setText(kind, text);
  }
  std::wstring plain = L"ГОСТ 5264-80-Т1-Δ6", tip = L"Т1";
  editor.setTextWithoutSpecSimbols(plain);
  editor.setWeldJointType(tip);
  editor.setSubDesignationParams(true, false, 6);
  editor.setCathetus(true, 0.1);
  // The flag and the value are independent: with the flag off the value is still written. It also
  // exceeds the range of a 32-bit integer and must appear as plain digits, without exponent or
  // decimal point.
  editor.setCathetusBack(false, 144167396638.0);
  editor.setDefaultSize(6);
  editor.setDefaultSizeFlip(-2.5);
  editor.setBilateralSeam(true);
  editor.setIntermittentWeldParam(true, false, 50, true, 100.25, false);
  editor.setSeamSizes(1.5, true);
  editor.canSetSizesFromSeamline(false);
  std::wstring shape = L"ГОСТ 5264-80/Т1__шов.vfg";
  editor.setFrwShapePath(shape);

  EXPECT_EQ(Attribute("ModuleParam", "EditLibFileName"), "libSeamline.vlb");
  EXPECT_EQ(Attribute("ModuleParam", "EditLibName"), "ReraviVarovAdud");
  EXPECT_EQ(Attribute("ModuleParam", "EditCommand"), "200");
  EXPECT_EQ(Attribute("CommonParam", "DesignationType"), "3");
  EXPECT_EQ(Attribute("CommonParam", "SeamNumber"), "0");
  const char* texts[] = {"TextOnShelf", "TextUnderShelf", "TextOnBranch", "TextUnderBranch", "TextAfterShelf"};
  for (int kind = 0; kind < 5; ++kind)
    EXPECT_EQ(Attribute("DesignationParam", texts[kind]), "t" + std::to_string(kind) + "<&>");
  EXPECT_EQ(Attribute("DesignationParam", "TextWithoutSpecSimbols"), "ГОСТ 5264-80-Т1-Δ6");
  EXPECT_EQ(Attribute("DesignationParam", "TypeOfWeldedJoint"), "Т1");
  EXPECT_EQ(Attribute("DesignationParam", "SideSeam"), "1");
  EXPECT_EQ(Attribute("DesignationParam", "Arround"), "0");
  EXPECT_EQ(Attribute("DesignationParam", "SignType"), "6");
  EXPECT_EQ(Attribute("DesignationParam", "IsCathetus"), "1");
  // Doubles are written with up to 17 significant digits, enough to read back the identical value.
  // So 0.1 shows its binary rounding, while exactly representable values such as 100.25 and -2.5
  // stay short.
  EXPECT_EQ(Attribute("DesignationParam", "CathetusValue"), "0.10000000000000001");
  EXPECT_EQ(Attribute("DesignationParam", "IsCathetusObor"), "0");
  EXPECT_EQ(Attribute("DesignationParam", "CathetusValueObor"), "144167396638");
  EXPECT_EQ(Attribute("DesignationParam", "DefaultSeamSize"), "6");
  EXPECT_EQ(Attribute("DesignationParam", "DefaultSeamSizeObor"), "-2.5");
  EXPECT_EQ(Attribute("DesignationParam", "BilateralSeam"), "1");
  EXPECT_EQ(Attribute("DesignationParam", "IntermittentWeld"), "1");
  EXPECT_EQ(Attribute("DesignationParam", "ChessWeld"), "0");
  EXPECT_EQ(Attribute("DesignationParam", "IntermittentWeldLengthValue"), "50");
  EXPECT_EQ(Attribute("DesignationParam", "IntermittentWeldLengthAngl"), "1");
  EXPECT_EQ(Attribute("DesignationParam", "IntermittentWeldStepValue"), "100.25");
  EXPECT_EQ(Attribute("DesignationParam", "IntermittentWeldStepAngl"), "0");
  EXPECT_EQ(Attribute("CommonSeamParam", "SeamCrossSectionalArea"), "1.5");
  // These two flags are written as words, whereas the flags of DesignationParam are written as 1
  // and 0. The two forms must not be mixed up when a setter is changed.
  EXPECT_EQ(Attribute("CommonSeamParam", "SeamSizesSets"), "true");
  EXPECT_EQ(Attribute("CommonSeamParam", "SeamSizesSetsAbility"), "false");
  EXPECT_EQ(Attribute("CommonSeamParam", "FrwShapePath"), "ГОСТ 5264-80/Т1__шов.vfg");
}

TEST_F(XmlEditorTest, PropertiesCarryTheirIdAndValue) {
  std::wstring name = L"Шов №5", standard = L"ГОСТ 5264-80";
  editor.setPropString(L"PropAllDesignationName", 5, name);
  // The id is passed as a double, which holds whole numbers exactly up to 2^53. Ids of twelve
  // digits therefore come out digit for digit, where a 32-bit integer would overflow.
  editor.setPropString(L"PropAllDesignationMetodStr", 144167396638.0, standard);
  editor.setPropDouble(L"PropAllDesignationSizeFront", 230272790312.0, 0.006);
  editor.setPropInt(L"PropAllDesignationCountLayers", 219155433741.0, 3);
  EXPECT_EQ(Property("PropAllDesignationName", "PropDesignationID"), "5");
  EXPECT_EQ(Property("PropAllDesignationName", "PropDesignation"), "Шов №5");
  EXPECT_EQ(Property("PropAllDesignationMetodStr", "PropDesignationID"), "144167396638");
  EXPECT_EQ(Property("PropAllDesignationSizeFront", "PropDesignation"), "0.0060000000000000001");
  EXPECT_EQ(Property("PropAllDesignationCountLayers", "PropDesignationID"), "219155433741");
  EXPECT_EQ(Property("PropAllDesignationCountLayers", "PropDesignation"), "3");
}

TEST_F(XmlEditorTest, WritesNothingWhereTheDocumentHasNoPlace) {
  // Taken from Write and not from the sample text, because writing lays the document out anew;
  // only two written forms can be compared directly.
  const std::wstring before = WrittenText();
  std::wstring text = L"x";
  // 5 and -1 lie just outside the valid kinds 0 to 4. The property calls below name children the
  // sample lacks, or pass a null name. Setters must ignore these cases and create no new elements.
  editor.setText(5, text);
  editor.setText(-1, text);
  editor.setPropDouble(L"SeamTotalWidthNumberInt", 123329257641.0, 4);
  editor.setPropString(L"NoSuchChild", 1, text);
  editor.setPropInt(nullptr, 1, 1);
  EXPECT_EQ(WrittenText(), before);
}

TEST(XmlEditor, WithoutElementsGettersGiveTheirDefaults) {
  SeamlineParamsXmlEditor editor;
  // Empty text is reported as a failure, yet the editor stays usable. Getters that return a value
  // then give -1, and those with reference parameters leave the caller's variable as it was.
  EXPECT_FALSE(editor.Read(L""));
  EXPECT_EQ(editor.getSubDesignationType(), -1);
  EXPECT_EQ(editor.getSeamNumber(), -1);
  EXPECT_EQ(editor.getSeamsCount(), -1);
  EXPECT_EQ(editor.getParamsType(), -1);
  // One variable passes through three getters, so a write by any of them would disturb the 42. The
  // doubles below are shared in the same way.
  int value = 42;
  editor.getWeldingType(value);
  editor.getSeamType(value);
  editor.getMassCalcMethod(value);
  EXPECT_EQ(value, 42);
  double first = 4.25, second = 8.5;
  editor.getDefaultSize(first);
  editor.getDefaultSizeFlip(first);
  editor.getSeamLength(first, second);
  editor.getSeamMass(first);
  editor.getAllSeamMassLength(first, second);
  editor.getSeamDensity(first);
  editor.getMassPerMeterOfSeam(first);
  bool sizesSets = true;
  editor.getSeamSizes(first, sizesSets);
  std::wstring name = L"keep", location = L"keep";
  editor.getSeamMaterial(name, location);
  EXPECT_EQ(first, 4.25);
  EXPECT_EQ(second, 8.5);
  EXPECT_TRUE(sizesSets);
  EXPECT_EQ(name, L"keep");
  EXPECT_EQ(location, L"keep");
  std::wstring out = L"old text";
  editor.Write(out);
  // An empty document still writes its declaration and a line break, and the old content of the
  // target is gone.
  EXPECT_EQ(out, L"<?xml version=\"1.0\"?>\n");
}

TEST(XmlEditor, ElementsWithoutAttributesGiveZero) {
  SeamlineParamsXmlEditor editor;
  // Here the elements exist but carry no attributes. That counts as a value of 0 or an empty text
  // and overwrites the caller's variable, unlike a missing element, which leaves it untouched.
  ASSERT_TRUE(editor.Read(L"<CommonParam/><CommonSeamParam/><DesignationParam/>"));
  EXPECT_EQ(editor.getSubDesignationType(), 0);
  EXPECT_EQ(editor.getSeamsCount(), 0);
  EXPECT_EQ(editor.getParamsType(), -1);  // no SystemParam: the caller edits
  int seamType = 9;
  editor.getSeamType(seamType);
  EXPECT_EQ(seamType, 0);
  double mass = 9, length = 9;
  editor.getAllSeamMassLength(mass, length);
  EXPECT_EQ(mass, 0);
  EXPECT_EQ(length, 0);
  std::wstring name = L"keep", location = L"keep";
  editor.getSeamMaterial(name, location);
  EXPECT_TRUE(name.empty());
  EXPECT_TRUE(location.empty());
}

TEST(XmlEditor, ValueTextsAsTheXmlLibraryReadsThem) {
  struct Case {
    const wchar_t* xml;
    int seamType;
    double mass;
    bool sizesSets;
  };
  // Numbers are read from the front as far as they make sense: " 12" skips the space, "3,5" stops
  // at the comma and gives 3, "1.9" read as an integer gives 1, and "abc" gives 0 without refusal.
  // For flags the first character decides: 1, t, T, y or Y means true, so "yes" and "True" both
  // count.
  const Case cases[] = {
      {LR"(<CommonSeamParam SeamType=" 12" SeamMass=" 2.5e-1" SeamSizesSets="yes"/>)", 12, 0.25, true},
      {LR"(<CommonSeamParam SeamType="abc" SeamMass="x1" SeamSizesSets="Y"/>)", 0, 0.0, true},
      {LR"(<CommonSeamParam SeamType="+7" SeamMass="3,5" SeamSizesSets="no"/>)", 7, 3.0, false},
      {LR"(<CommonSeamParam SeamType="1.9" SeamMass="-4" SeamSizesSets="True"/>)", 1, -4.0, true},
      {LR"(<CommonSeamParam SeamType="2" SeamMass="1" SeamSizesSets="0"/>)", 2, 1.0, false},
  };
  for (const Case& c : cases) {
    SeamlineParamsXmlEditor editor;
    ASSERT_TRUE(editor.Read(c.xml));
    int seamType = -1;
    double mass = -1, area = -1;
    // Starting from the opposite of the expected flag makes a getter that writes nothing fail in
    // each case.
    bool sizesSets = !c.sizesSets;
    editor.getSeamType(seamType);
    editor.getSeamMass(mass);
    editor.getSeamSizes(area, sizesSets);
    EXPECT_EQ(seamType, c.seamType) << pugi::as_utf8(c.xml);
    EXPECT_DOUBLE_EQ(mass, c.mass) << pugi::as_utf8(c.xml);
    EXPECT_EQ(sizesSets, c.sizesSets) << pugi::as_utf8(c.xml);
  }
}

// A seam measure that is no finite number refuses the whole document (its reader says why),
// rather than reading as a seam of no mass; a text attribute may hold any word.
TEST(XmlEditor, AMeasureThatIsNoFiniteNumberRefusesTheDocument) {
  // The words are recognised with sign, capitals and leading space. 1e999 is written as an
  // ordinary number but overflows a double to infinity, so it is refused too.
  for (const wchar_t* mass : {L"nan", L"inf", L"-infinity", L"1e999", L" +INF"}) {
    SeamlineParamsXmlEditor editor;
    const std::wstring xml = std::wstring(L"<CommonParam SeamNumber=\"4\"/><CommonSeamParam SeamMass=\"") + mass +
                             L"\" SeamMaterialName=\"inf\"/>";
    EXPECT_FALSE(editor.Read(xml)) << pugi::as_utf8(mass);
    EXPECT_EQ(editor.LastRefusal(), SeamlineParamsXmlEditor::Refusal::notFinite) << pugi::as_utf8(mass);
    // The refused value is quoted as name and raw text, with a leading space kept, as in
    // SeamMass=" +INF".
    EXPECT_EQ(editor.RefusedValue(), "SeamMass=\"" + pugi::as_utf8(mass) + "\"");
    // CommonParam stands before the faulty element and is valid in itself, but its 4 must not
    // remain readable: a refusal drops the whole document.
    EXPECT_EQ(editor.getSeamNumber(), -1) << "the document is empty";
  }
  SeamlineParamsXmlEditor editor;
  // A large but finite measure passes, and "inf" is harmless in the material name because that
  // attribute is text.
  EXPECT_TRUE(editor.Read(L"<CommonSeamParam SeamMass=\"1e300\" SeamMaterialName=\"inf\"/>"));
  EXPECT_EQ(editor.LastRefusal(), SeamlineParamsXmlEditor::Refusal::none);
}

// Nesting beyond the limit refuses the document at once, however deep (a rewrite of it would
// grow with the square of the depth).
TEST(XmlEditor, NestingBeyondTheLimitRefusesTheDocument) {
  // Builds one chain of elements, so depth equals the number of opening tags: 2 gives
  // <a><a></a></a>.
  const auto nested = [](size_t depth) {
    std::wstring text;
    for (size_t i = 0; i < depth; ++i) text += L"<a>";
    for (size_t i = 0; i < depth; ++i) text += L"</a>";
    return text;
  };
  SeamlineParamsXmlEditor editor;
  // The limit itself is still allowed; the first refused depth is one more. The same editor is
  // used throughout, so each Read must set the reason anew.
  EXPECT_TRUE(editor.Read(nested(SeamlineParamsXmlEditor::kMaxDepth)));
  for (const size_t depth : {size_t{SeamlineParamsXmlEditor::kMaxDepth + 1}, size_t{200'000}}) {
    EXPECT_FALSE(editor.Read(nested(depth))) << depth;
    EXPECT_EQ(editor.LastRefusal(), SeamlineParamsXmlEditor::Refusal::tooDeep) << depth;
  }
  // Crossed tags are shallow, so the reason must change from tooDeep to notParsed.
  EXPECT_FALSE(editor.Read(L"<a><b></a>"));
  EXPECT_EQ(editor.LastRefusal(), SeamlineParamsXmlEditor::Refusal::notParsed);
}

TEST_F(XmlEditorTest, ATextUtf8CannotCarryIsWrittenSoThatItReadsBack) {
  struct Case {
    const char* what;
    wchar_t bad;
  };
  // The cases need a signed wchar_t of 32 bits, as on Linux. With 16 bits, 0x110000 would be cut
  // to 0 and test something else.
  for (const Case& c : {Case{"a lone surrogate", static_cast<wchar_t>(0xD800)},
                        Case{"a value past U+10FFFF", static_cast<wchar_t>(0x110000)},
                        Case{"the largest value", static_cast<wchar_t>(0x7FFFFFFF)},
                        Case{"a negative value", static_cast<wchar_t>(-1)}}) {
    SCOPED_TRACE(c.what);
    // SetUp runs once per test, not per case, so the sample is loaded again to drop the text set
    // by the case before.
    ASSERT_TRUE(editor.Read(DesignationXmlAttributes()));
    std::wstring type = std::wstring(L"Стык") + c.bad + L"С2";
    editor.setWeldJointType(type);
    const std::wstring written = WrittenText();
    // The bad character alone is replaced by U+FFFD; the letters on both sides stay.
    EXPECT_NE(written.find(L"TypeOfWeldedJoint=\"Стык\uFFFDС2\""), std::wstring::npos);
    SeamlineParamsXmlEditor again;
    ASSERT_TRUE(again.Read(written)) << "what was written reads back";
    std::wstring rewritten;
    again.Write(rewritten);
    // Reading and writing once more must change nothing, so the replacement happens only once and
    // the text is stable from then on.
    EXPECT_EQ(rewritten, written);
    int seamType = -1;
    again.getSeamType(seamType);
    EXPECT_NE(seamType, -1) << "the rest of the designation is kept";
  }
}

TEST(XmlEditor, TheFirstElementOfANameCountsAndNestedOnesAreNotTopLevel) {
  SeamlineParamsXmlEditor editor;
  ASSERT_TRUE(editor.Read(LR"(<Root><SystemParam ParamsType="5"/></Root>
<CommonParam SeamNumber="1"/><CommonParam SeamNumber="2"/>)"));
  // SystemParam exists only inside Root, and lookup does not descend, so the result is the same as
  // for a missing element.
  EXPECT_EQ(editor.getParamsType(), -1);
  EXPECT_EQ(editor.getSeamNumber(), 1);
  // The setter picks the same element as the getter: the first changes from 1 to 9, the second
  // keeps its 2.
  editor.setSeamNumber(9);
  std::wstring out;
  editor.Write(out);
  EXPECT_NE(out.find(L"SeamNumber=\"9\""), std::wstring::npos);
  EXPECT_NE(out.find(L"SeamNumber=\"2\""), std::wstring::npos);
}

TEST(XmlEditor, ATextThatDoesNotParseLeavesNoElements) {
  SeamlineParamsXmlEditor editor;
  ASSERT_TRUE(editor.Read(L"<CommonParam SeamNumber=\"4\"/>"));
  // The text breaks off only after a complete CommonParam. The -1 below therefore shows that
  // neither the earlier document nor the part parsed before the error remains; pugixml by itself
  // may keep such a part after a failed parse.
  EXPECT_FALSE(editor.Read(L"<CommonParam SeamNumber=\"4\"/><SystemParam"));
  EXPECT_EQ(editor.getSeamNumber(), -1);
}

TEST(XmlEditor, WritesIndentedWithTabs) {
  SeamlineParamsXmlEditor editor;
  ASSERT_TRUE(editor.Read(L"<PropertiesParam><StandardText PropDesignationID=\"1\"/></PropertiesParam>"));
  std::wstring out;
  editor.Write(out);
  // The declaration is added although the input had none. Each level is indented by one tab, an
  // empty element closes with a space before the slash, and the text ends with a line break.
  EXPECT_EQ(out, L"<?xml version=\"1.0\"?>\n<PropertiesParam>\n\t<StandardText PropDesignationID=\"1\" />\n"
                 L"</PropertiesParam>\n");
}

}  // namespace
