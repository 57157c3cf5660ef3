// The designation-parameter XML between the two libraries: the document the 3D side creates
// is filled by the drawing library's editor and read back through every getter, and what the
// 3D side states reaches the drawing library's getters.
#include <gtest/gtest.h>

#include "molvane/Module2DParamsXmlEditor.h"
#include "molvane/WeldingRebuilder.h"
#include "vtapi/VtText.h"
#include "xml_editor.h"

namespace seamline::test {
namespace {

// A document has to be created or read before values go into it: setSeamMass, for one, changes an
// attribute that exists and adds none.
std::wstring CreatedDocument() {
  Module2DParamsXmlEditor editor;
  editor.createDescriptionParams();
  return editor.write();
}

// The designation as the drawing library writes it into the 3D side's document.
std::wstring FilledByTheDrawingLibrary() {
  // Starts from the 3D side's document, so both halves are tested: the drawing library must find
  // the elements laid out by createDescriptionParams, and the 3D getters must then find what it
  // put there.
  SeamlineParamsXmlEditor seamline;
  EXPECT_TRUE(seamline.Read(CreatedDocument()));
  std::wstring file = L"libSeamline.vlb", name = L"ReraviVarovAdud";
  seamline.setModuleParam(file, name, 200);
  // The plain 1 is read on the 3D side as dt_No_Standart, so the numbers of that enum are part of
  // the exchange and can't be changed on one side alone.
  seamline.setSubDesignationType(1);
  seamline.setSeamNumber(7);
  const wchar_t* texts[] = {L"на полке", L"под полкой", L"на ветви", L"под ветвью", L"за полкой"};
  // The index says where the text stands at the leader. The 3D side reads the same 0 to 4 as
  // LeaderTextType, so the order of this list is part of the agreement.
  for (int i = 0; i < 5; ++i) {
    std::wstring text = texts[i];
    seamline.setText(i, text);
  }
  std::wstring plain = L"ГОСТ 5264-80-Т1-5", type = L"Т1";
  seamline.setTextWithoutSpecSimbols(plain);
  seamline.setWeldJointType(type);
  seamline.setSubDesignationParams(true, true, 6);
  // The four sizes 5, 4.5, 5.25 and 3.75 all differ, so a getter that reads its neighbour's
  // attribute is caught.
  seamline.setCathetus(true, 5);
  seamline.setCathetusBack(true, 4.5);
  seamline.setDefaultSize(5.25);
  seamline.setDefaultSizeFlip(3.75);
  seamline.setBilateralSeam(true);
  // The length 50 goes with a set angle flag and the step 100.5 with a cleared one, so mixing up
  // the two flags shows.
  seamline.setIntermittentWeldParam(true, true, 50, true, 100.5, false);
  seamline.setSeamSizes(17.125, true);
  seamline.canSetSizesFromSeamline(true);
  std::wstring shape = L"Фрагменты/Т1.vfg";
  seamline.setFrwShapePath(shape);
  // The names are the drawing library's, while the 3D side has a getter for each: BasicSizeText
  // comes back from getBasicSize. The rows stand in the same order as textGetters in the test
  // below, and a new property needs a row in both.
  const std::pair<const wchar_t*, std::wstring> textProperties[] = {
      {L"PropAllDesignationName", L"Шов 7"},
      {L"PropAllDesignationMetodStr", L"По плотности"},
      {L"DesignationInTableOfSeamsText", L"Т1-⊿5"},
      {L"WeldNotFullDesignationText", L"№7"},
      {L"SeamNumberIntText", L"7"},
      {L"SeamNumberText", L"Шов 7"},
      {L"WeldFullDesignationText", L"ГОСТ 5264-80-Т1-⊿5"},
      {L"StandardText", L"ГОСТ"},
      {L"StandardNumText", L"5264-80"},
      {L"StandardSeamTypeText", L"Т1"},
      {L"StandardWeldingMethodText", L"РД"},
      {L"BasicSizeText", L"⊿5"},
      {L"AdditionalSizeText", L"50/100"},
      {L"AuxiliarySignsText", L"○"},
      {L"RoughnessText", L"Rz20"},
      {L"SeamControlCategoryText", L"II"},
      {L"TextBehindShelfText", L"за полкой"},
      {L"FrwShapeEdgesSeamText", L"кромки и шов"},
      {L"FrwShapeEdgesText", L"кромки"},
      {L"FrwShapeSeamText", L"шов"},
      {L"TextIdenticalSeamText", L"Швы одинаковые"},
  };
  for (const auto& [property, value] : textProperties) {
    std::wstring text = value;
    seamline.setPropString(property, 1, text);
  }
  // Fourteen of these are read singly through numberGetters. The other six are read as pairs of
  // face and back: the sizes 5 and 4, the second sizes 6 and 3, and the meniscus 0.5 and 0.25.
  const std::pair<const wchar_t*, double> numberProperties[] = {
      {L"PropAllDesignationSizeFront", 5},
      {L"PropAllDesignationSizeFront1", 6},
      {L"PropAllDesignationMeniscFront", 0.5},
      {L"PropAllDesignationSizeBack", 4},
      {L"PropAllDesignationSizeBack1", 3},
      {L"PropAllDesignationMeniscBack", 0.25},
      {L"PropAllDesignationSizeHeigh", 2.5},
      {L"FirstPartThickness", 10},
      {L"SecondPartThickness", 12},
      {L"ThirdPartThickness", 14},
      {L"WidthSeamSuturalWeldDouble", 1.5},
      {L"DiameterWeldPointDouble", 8},
      {L"LengthSeamDouble", 50},
      {L"LengthSeamDoubleAngl", 45},
      {L"StepSeamDouble", 100},
      {L"StepSeamDoubleAngl", 30},
      {L"OverlapSeamDouble", 20},
      {L"DepthSeamDouble", 2},
      {L"TotalLengthSeamNumDouble", 400.5},
      {L"TotalMassSeamNumDouble", 0.0393},
  };
  for (const auto& [property, value] : numberProperties) seamline.setPropDouble(property, 2, value);
  // The value is the last argument: two layers here and four seams in the next call, as the
  // getters at the end of the test expect.
  seamline.setPropInt(L"PropAllDesignationCountLayers", 3, 2);
  seamline.setPropInt(L"SeamTotalWidthNumberInt", 3, 4);
  std::wstring text;
  seamline.Write(text);
  return text;
}

// Names, files and values are those of FilledByTheDrawingLibrary(), so a change there has to be
// made here as well.
TEST(ParamsXmlTest, TheDrawingLibrarysDesignationReadsBackThroughEveryGetter) {
  Module2DParamsXmlEditor editor;
  ASSERT_TRUE(editor.read(FilledByTheDrawingLibrary()));
  std::wstring file, name, text;
  uint32_t command = 0;
  ASSERT_TRUE(editor.getModuleParam(file, name, command));
  EXPECT_EQ(file, L"libSeamline.vlb");
  EXPECT_EQ(name, L"ReraviVarovAdud");
  EXPECT_EQ(command, 200u);
  // Starts as dt_Error, a value the document doesn't hold, so a getter that succeeds without
  // writing is noticed.
  DesignationType kind = dt_Error;
  ASSERT_TRUE(editor.getSubDesignationType(kind));
  EXPECT_EQ(kind, dt_No_Standart);
  int number = 0;
  ASSERT_TRUE(editor.getSeamNumber(number));
  EXPECT_EQ(number, 7);
  const wchar_t* texts[] = {L"на полке", L"под полкой", L"на ветви", L"под ветвью", L"за полкой"};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(editor.getText(static_cast<LeaderTextType>(i), text));
    EXPECT_EQ(text, texts[i]);
  }
  // Index 4, the text behind the shelf, is the last one; an index past it must fail instead of
  // reading some other attribute.
  EXPECT_FALSE(editor.getText(static_cast<LeaderTextType>(5), text));
  ASSERT_TRUE(editor.getTextWithoutSpecSimbols(text));
  EXPECT_EQ(text, L"ГОСТ 5264-80-Т1-5");
  ASSERT_TRUE(editor.getWeldJointType(text));
  EXPECT_EQ(text, L"Т1");
  bool side = false, around = false;
  uint32_t sign = 0;
  ASSERT_TRUE(editor.getSubDesignationParams(side, around, sign));
  EXPECT_TRUE(side && around);
  EXPECT_EQ(sign, 6u);
  double value = 0, other = 0;
  ASSERT_TRUE(editor.getCathetus(value));
  EXPECT_EQ(value, 5);
  ASSERT_TRUE(editor.getCathetusFlip(value));
  EXPECT_EQ(value, 4.5);
  ASSERT_TRUE(editor.getDefaultSize(value));
  EXPECT_EQ(value, 5.25);
  ASSERT_TRUE(editor.getDefaultSizeFlip(value));
  EXPECT_EQ(value, 3.75);
  bool flag = false;
  ASSERT_TRUE(editor.getBilateralSeam(flag));
  EXPECT_TRUE(flag);
  // The flags start out opposite to what is expected, so each of the three has to be written by
  // the getter to pass.
  bool chess = false, lengthAngle = false, stepAngle = true;
  ASSERT_TRUE(editor.getIntermittentWeldParam(chess, value, lengthAngle, other, stepAngle));
  EXPECT_TRUE(chess && lengthAngle && !stepAngle);
  EXPECT_EQ(value, 50);
  EXPECT_EQ(other, 100.5);
  ASSERT_TRUE(editor.getSeamSizes(value, flag));
  EXPECT_EQ(value, 17.125);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(editor.canSetSizesFromModule2D());
  ASSERT_TRUE(editor.getFrwShapePath(text));
  EXPECT_EQ(text, L"Фрагменты/Т1.vfg");

  using TextGetter = bool (Module2DParamsXmlEditor::*)(std::wstring&) const;
  // Pointers to the const getters let one loop check them all. The rows follow textProperties, so
  // each getter stands at the position of the property it reads.
  const std::pair<TextGetter, std::wstring> textGetters[] = {
      {&Module2DParamsXmlEditor::getSeamNameText, L"Шов 7"},
      {&Module2DParamsXmlEditor::getMassCalcMethodText, L"По плотности"},
      {&Module2DParamsXmlEditor::getDesignationInTableOfSeamsText, L"Т1-⊿5"},
      {&Module2DParamsXmlEditor::getWeldNotFullDesignationText, L"№7"},
      {&Module2DParamsXmlEditor::getSeamSymbolNumberText, L"7"},
      {&Module2DParamsXmlEditor::getSeamNumberText, L"Шов 7"},
      {&Module2DParamsXmlEditor::getWeldFullDesignationText, L"ГОСТ 5264-80-Т1-⊿5"},
      {&Module2DParamsXmlEditor::getStandardText, L"ГОСТ"},
      {&Module2DParamsXmlEditor::getStandardNumText, L"5264-80"},
      {&Module2DParamsXmlEditor::getStandardSeamTypeText, L"Т1"},
      {&Module2DParamsXmlEditor::getStandardWeldingMethodText, L"РД"},
      {&Module2DParamsXmlEditor::getBasicSize, L"⊿5"},
      {&Module2DParamsXmlEditor::getAdditionalSize, L"50/100"},
      {&Module2DParamsXmlEditor::getAuxiliarySignsText, L"○"},
      {&Module2DParamsXmlEditor::getRoughnessText, L"Rz20"},
      {&Module2DParamsXmlEditor::getSeamControlCategoryText, L"II"},
      {&Module2DParamsXmlEditor::getTextAfterShelf, L"за полкой"},
      {&Module2DParamsXmlEditor::getFrwShapeEdgesSeamText, L"кромки и шов"},
      {&Module2DParamsXmlEditor::getFrwShapeEdgesText, L"кромки"},
      {&Module2DParamsXmlEditor::getFrwShapeSeamText, L"шов"},
      {&Module2DParamsXmlEditor::getTextIdenticalSeams, L"Швы одинаковые"},
  };
  for (const auto& [getter, expected] : textGetters) {
    // Cleared for each row, because a getter that wrote nothing would otherwise leave the text of
    // the row before.
    text.clear();
    EXPECT_TRUE((editor.*getter)(text));
    EXPECT_EQ(text, expected);
  }
  using NumberGetter = bool (Module2DParamsXmlEditor::*)(double&) const;
  // The comparison is exact, although 0.0393 has no exact binary form. The text that passes
  // between the libraries must therefore keep enough digits to give back the same double.
  const std::pair<NumberGetter, double> numberGetters[] = {
      {&Module2DParamsXmlEditor::getFirstPartThickness, 10}, {&Module2DParamsXmlEditor::getSecondPartThickness, 12},
      {&Module2DParamsXmlEditor::getThirdPartThickness, 14}, {&Module2DParamsXmlEditor::getWidthSeamSuturalWeld, 1.5},
      {&Module2DParamsXmlEditor::getDiameterWeldPoint, 8},   {&Module2DParamsXmlEditor::getLengthWeld, 50},
      {&Module2DParamsXmlEditor::getLengthWeldAngle, 45},    {&Module2DParamsXmlEditor::getStepWeld, 100},
      {&Module2DParamsXmlEditor::getStepWeldAngle, 30},      {&Module2DParamsXmlEditor::getOverlapWeld, 20},
      {&Module2DParamsXmlEditor::getDepthWeld, 2},           {&Module2DParamsXmlEditor::getAllLengthSeamNum, 400.5},
      {&Module2DParamsXmlEditor::getAllMassSeamNum, 0.0393}, {&Module2DParamsXmlEditor::getseamHeightParam, 2.5},
  };
  for (const auto& [getter, expected] : numberGetters) {
    // None of the expected numbers is -1, so a value left unwritten can't pass.
    value = -1;
    EXPECT_TRUE((editor.*getter)(value));
    EXPECT_EQ(value, expected);
  }
  using PairGetter = bool (Module2DParamsXmlEditor::*)(double&, double&) const;
  const std::tuple<PairGetter, double, double> pairGetters[] = {
      {&Module2DParamsXmlEditor::getseamSizeFaceAndBackParams, 5, 4},
      {&Module2DParamsXmlEditor::getseamSizeFaceAndBackParams1, 6, 3},
      {&Module2DParamsXmlEditor::getseamMeniscFaceAndBackParams, 0.5, 0.25},
  };
  for (const auto& [getter, face, back] : pairGetters) {
    // The outputs aren't reset here; both numbers differ from one row to the next, so a leftover
    // from the previous row would still fail.
    EXPECT_TRUE((editor.*getter)(value, other));
    EXPECT_EQ(value, face);
    EXPECT_EQ(other, back);
  }
  int layers = 0, count = 0;
  ASSERT_TRUE(editor.getseamCountLayers(layers));
  EXPECT_EQ(layers, 2);
  ASSERT_TRUE(editor.getSeamAllCountNumber(count));
  EXPECT_EQ(count, 4);
}

// The other direction: the 3D side's editor sets the values, and only the written text passes to
// the drawing library, which knows nothing of the 3D side's enums.
TEST(ParamsXmlTest, WhatThe3DSideStatesReachesTheDrawingLibrary) {
  Module2DParamsXmlEditor editor;
  editor.createDescriptionParams();
  EXPECT_TRUE(editor.setWeldingType(3));
  // The enum crosses as a number: Tee must arrive as 3, just as mcm_ByDensityAndCrossSectionalArea
  // and pt_forEdit must each arrive as 1.
  EXPECT_TRUE(editor.setSeamType(static_cast<int>(WeldingSeamTypeEnum::Tee)));
  EXPECT_TRUE(editor.setSeamsCount(4));
  EXPECT_TRUE(editor.setParamsType(pt_forEdit));
  EXPECT_TRUE(editor.setSeamLength(150, 200));
  EXPECT_TRUE(editor.setSeamMass(0.0147188));
  EXPECT_TRUE(editor.setAllSeamMassLength(0.06, 600));
  EXPECT_TRUE(editor.setMassCalcMethod(mcm_ByDensityAndCrossSectionalArea));
  // This setter passes the number on as given, and 7850 arrives as 7850. The unit change seen in
  // the description test below happens before the value gets to the document.
  EXPECT_TRUE(editor.setSeamDensity(7850));
  EXPECT_TRUE(editor.setMassPerMeterOfSeam(0.098125));
  // The location is XML itself and is kept inside an attribute, so its quotes and angle brackets
  // must be escaped on writing and restored on reading.
  EXPECT_TRUE(editor.setSeamMaterial(L"Сталь 20", L"<location id=\"1\"/>"));
  EXPECT_TRUE(editor.setSeamSizes(12.5, false));
  EXPECT_TRUE(editor.setDefaultSize(5));
  SeamlineParamsXmlEditor seamline;
  ASSERT_TRUE(seamline.Read(editor.write()));
  int number = 0;
  seamline.getWeldingType(number);
  EXPECT_EQ(number, 3);
  seamline.getSeamType(number);
  EXPECT_EQ(number, 3);
  seamline.getMassCalcMethod(number);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(seamline.getSeamsCount(), 4);
  EXPECT_EQ(seamline.getParamsType(), 1);
  // Nothing above sets the designation kind, so this is the value a freshly created document
  // carries.
  EXPECT_EQ(seamline.getSubDesignationType(), 0);
  double a = 0, b = 0;
  seamline.getSeamLength(a, b);
  EXPECT_EQ(a, 150);
  EXPECT_EQ(b, 200);
  seamline.getSeamMass(a);
  EXPECT_EQ(a, 0.0147188);
  seamline.getAllSeamMassLength(a, b);
  EXPECT_EQ(a, 0.06);
  EXPECT_EQ(b, 600);
  seamline.getSeamDensity(a);
  EXPECT_EQ(a, 7850);
  seamline.getMassPerMeterOfSeam(a);
  EXPECT_EQ(a, 0.098125);
  std::wstring name, location;
  seamline.getSeamMaterial(name, location);
  EXPECT_EQ(name, L"Сталь 20");
  EXPECT_EQ(location, L"<location id=\"1\"/>");
  // Begins as true because false was sent, so the getter has to write it.
  bool sets = true;
  seamline.getSeamSizes(a, sets);
  EXPECT_EQ(a, 12.5);
  EXPECT_FALSE(sets);
  seamline.getDefaultSize(a);
  EXPECT_EQ(a, 5);

  // An empty material clears the material.
  EXPECT_TRUE(editor.setSeamMaterial(L"", L"<location id=\"1\"/>"));
  // The drawing library's editor works on the text it has read, so a change on the 3D side reaches
  // it only through another write and Read. Both strings still hold the steel's values from above
  // and must be overwritten.
  ASSERT_TRUE(seamline.Read(editor.write()));
  seamline.getSeamMaterial(name, location);
  EXPECT_EQ(name, L"");
  EXPECT_EQ(location, L"");
}

TEST(ParamsXmlTest, TheCreatedDocumentHoldsEveryElementInTheExchangesValueForms) {
  const std::wstring text = CreatedDocument();
  // The space after a name stands for an element that carries attributes and rules out longer
  // names with the same beginning. PropertiesParam is expected without attributes, hence its
  // closing bracket.
  for (const wchar_t* element : {L"<ModuleParam ", L"<CommonParam ", L"<DesignationParam ", L"<CommonSeamParam ",
                                 L"<PropertiesParam>", L"<SystemParam "})
    EXPECT_NE(text.find(element), std::wstring::npos) << vtapi::WideToUtf8(element);
  // With position 0, rfind only tests the beginning, so the declaration has to open the text with
  // nothing before it.
  EXPECT_EQ(text.rfind(L"<?xml version=\"1.0\"?>\n", 0), 0u);
  EXPECT_NE(text.find(L"SeamSizesSets=\"false\""), std::wstring::npos);
  // A property without a value still stands in the document with its id. The match is on exact
  // text, so the order of the attributes and the space before the slash count too.
  EXPECT_NE(text.find(L"<TotalMassSeamNumDouble PropDesignationID=\"220614527190\" PropDesignation=\"\" />"),
            std::wstring::npos);
  // The seam data carries the intermittent marks and totals too.
  const size_t seamData = text.find(L"<CommonSeamParam ");
  // Cut down to this one element, because a name such as TotalMassSeamNumDouble also occurs as an
  // element among the properties, and a search of the whole text would find it there.
  const std::wstring seam = text.substr(seamData, text.find(L"/>", seamData) - seamData);
  for (const wchar_t* attribute : {L"ChessWeld=", L"IntermittentWeldLengthAngl=", L"IntermittentWeldStepAngl=",
                                   L"TotalMassSeamNumDouble=", L"TotalLengthSeamNumDouble="})
    EXPECT_NE(seam.find(attribute), std::wstring::npos) << vtapi::WideToUtf8(attribute);

  Module2DParamsXmlEditor editor;
  ASSERT_TRUE(editor.read(text));
  ASSERT_TRUE(editor.setSeamMass(0.1));
  // Seventeen significant digits bring any double back unchanged, at the price of a long form: 0.1
  // is written as 0.10000000000000001.
  EXPECT_NE(editor.write().find(L"SeamMass=\"0.10000000000000001\""), std::wstring::npos);  // %.17g
}

TEST(ParamsXmlTest, GettersLeaveTheirOutputsWhenTheValueIsMissing) {
  Module2DParamsXmlEditor editor;
  // The element isn't finished, so reading fails and leaves the editor without a document. The
  // setter in the next line must then refuse instead of starting one.
  EXPECT_FALSE(editor.read(L"<CommonParam"));
  EXPECT_FALSE(editor.setSeamNumber(3));
  // A document with a single attribute is enough to read, so whatever else is asked of it below is
  // missing and not damaged.
  ASSERT_TRUE(editor.read(L"<CommonParam SeamNumber=\"4\"/>"));
  int number = -1;
  EXPECT_TRUE(editor.getSeamNumber(number));
  EXPECT_EQ(number, 4);
  // Reset to -1, since the 4 read just before would hide whether the failing getter touched it.
  number = -1;
  EXPECT_FALSE(editor.getSeamsCount(number));
  EXPECT_EQ(number, -1);
  double value = -1;
  EXPECT_FALSE(editor.getSeamMass(value));
  EXPECT_FALSE(editor.getCathetus(value));
  EXPECT_FALSE(editor.getLengthWeld(value));
  // One check covers the three getters above: each of them had to leave the value as it was.
  EXPECT_EQ(value, -1);
  std::wstring text = L"как было";
  EXPECT_FALSE(editor.getStandardText(text));
  EXPECT_EQ(text, L"как было");
  // This one has no output to leave alone, so a missing flag simply counts as false.
  EXPECT_FALSE(editor.canSetSizesFromModule2D());
  EXPECT_FALSE(editor.setSeamMass(1));  // no such attribute: nothing is added
  EXPECT_EQ(editor.write().find(L"SeamMass"), std::wstring::npos);
}

TEST(ParamsXmlTest, DescriptionParametersComeFromTheSeamAndCopyIntoAnotherSeam) {
  // A seam with few values set and no geometry: the description must come from its parameters
  // alone, without update() being called.
  auto model = std::make_shared<WeldingModel>();
  model->setSeamType(WeldingSeamTypeEnum::Angle);
  model->setSeamNumber(2);
  // Becomes the default size of the designation, read back as 6 below.
  model->setWeldDiameter(6);
  model->fillDensityParamByVix(7850, L"<location/>", L"Сталь");
  model->massParam().m_calcMethod = mcm_ByDensityAndCrossSectionalArea;
  WeldingEditor rebuilder(model);
  WeldingModuleTransParam common;
  rebuilder.createDescriptionParams(common);
  SeamlineParamsXmlEditor seamline;
  ASSERT_TRUE(seamline.Read(common.Get3DParams()));
  int type = 0;
  seamline.getSeamType(type);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(seamline.getSeamNumber(), 2);
  double density = 0, size = 0;
  seamline.getSeamDensity(density);
  // The seam holds 7850 kg/m³, which is 7850 x 1000 g over 1000000000 mm³, so 0.00785. The
  // conversion belongs to the making of the description; setSeamDensity alone doesn't do it.
  EXPECT_DOUBLE_EQ(density, 0.00785) << "the drawing library keeps the density of its record in g/mm³";
  seamline.getDefaultSize(size);
  EXPECT_EQ(size, 6);

  // The drawing library's designation goes into the common block; a seam's own block takes
  // the designation and keeps its own seam data.
  common.Set3DParams(FilledByTheDrawingLibrary());
  WeldingModuleTransParam own;
  // A default seam gives the own block a full document, so the length set below has an attribute
  // to go into.
  WeldingEditor(std::make_shared<WeldingModel>()).createDescriptionParams(own);
  Module2DParamsXmlEditor ownEditor;
  ASSERT_TRUE(ownEditor.read(own.Get3DParams()));
  // The drawing library's document was never given a length, so 123 can only come from this block.
  ownEditor.setSeamLength(123, 124);
  // The editor works on its own copy of the document; without this step the length would not get
  // into the block.
  own.Set3DParams(ownEditor.write());
  // The source comes first and the target second. Swapped, the call would put the default seam's
  // designation over the drawing library's.
  WeldingRebuilderBase::copyDescriptionParams(common, own);
  // Read again, because the editor still holds the text from before the copy.
  ASSERT_TRUE(ownEditor.read(own.Get3DParams()));
  std::wstring text;
  ASSERT_TRUE(ownEditor.getWeldFullDesignationText(text));
  EXPECT_EQ(text, L"ГОСТ 5264-80-Т1-⊿5");
  int number = 0;
  ownEditor.getSeamNumber(number);
  EXPECT_EQ(number, 7);
  double length = 0, curve = 0;
  ownEditor.getSeamLength(length, curve);
  // Number 7 and the full designation come from the common block while 123 stays, so the copy
  // merges into an existing document and doesn't replace it.
  EXPECT_EQ(length, 123);
  // Into an empty block the whole XML is copied.
  WeldingModuleTransParam empty;
  WeldingRebuilderBase::copyDescriptionParams(common, empty);
  // With no document to merge into there is no seam data to keep, so the texts must be identical.
  EXPECT_EQ(empty.Get3DParams(), common.Get3DParams());
}

}  // namespace
}  // namespace seamline::test
