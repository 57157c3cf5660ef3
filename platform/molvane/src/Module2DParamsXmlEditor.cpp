/*
 * Keeps the parameters of a weld seam in a pugixml document that is loaded from text, saved to
 * text and reached through typed setters and getters. A document must first come from
 * createDescriptionParams or read, because Set changes attributes that exist and adds none. The
 * getters look an attribute up through Attribute or Property, mostly with a Read helper that
 * returns false and leaves the caller's variable alone when the attribute is missing. The setters
 * work on the attributes of the top-level elements; the entries under PropertiesParam are written
 * only when a new document is built and are otherwise just read.
 */
#include "molvane/Module2DParamsXmlEditor.h"

#include <array>
#include <iterator>
#include <sstream>

#include "molvane/WeldingUtils.h"

namespace {

// Names of the top-level elements. The table below, the setters and the getters share these
// constants, so an element cannot be created under one name and looked up under another.
constexpr const char* kModuleParam = "ModuleParam";
constexpr const char* kCommonParam = "CommonParam";
constexpr const char* kDesignationParam = "DesignationParam";
constexpr const char* kCommonSeamParam = "CommonSeamParam";
constexpr const char* kPropertiesParam = "PropertiesParam";
constexpr const char* kSystemParam = "SystemParam";

// Both members point at string literals, which live as long as the program. The initial value is
// written as it stands, so numbers and flags are text here too.
struct AttributeSpec {
  const char* name;
  const char* initial;
};

// A top-level element whose data is attributes alone. The order of the vector is the order in
// which createDescriptionParams appends them.
struct ElementSpec {
  const char* name;
  std::vector<AttributeSpec> attributes;
};

// Every attribute of the exchange, by element, with the value a new document holds.
const std::array<ElementSpec, 5>& Elements() {
  // Built once, on the first call. PropertiesParam is not listed because it holds child elements,
  // which createDescriptionParams adds itself. An attribute missing from this table would make its
  // setter return false on a new document. ChessWeld and the two Angl entries stand under two
  // elements; getIntermittentWeldParam reads those of DesignationParam.
  static const std::array<ElementSpec, 5> elements{{
      {kModuleParam, {{"EditLibFileName", ""}, {"EditLibName", ""}, {"EditCommand", "0"}}},
      {kCommonParam, {{"DesignationType", "0"}, {"SeamNumber", "0"}, {"SeamsCount", "0"}, {"WeldingType", "0"}}},
      {kDesignationParam,
       {{"TextOnShelf", ""},
        {"TextUnderShelf", ""},
        {"TextOnBranch", ""},
        {"TextUnderBranch", ""},
        {"TextAfterShelf", ""},
        {"TextWithoutSpecSimbols", ""},
        {"TypeOfWeldedJoint", ""},
        {"SideSeam", "0"},
        {"Arround", "0"},
        {"SignType", "0"},
        {"IsCathetus", "0"},
        {"CathetusValue", "0"},
        {"IsCathetusObor", "0"},
        {"CathetusValueObor", "0"},
        {"DefaultSeamSize", "0"},
        {"DefaultSeamSizeObor", "0"},
        {"BilateralSeam", "0"},
        {"IntermittentWeld", "0"},
        {"ChessWeld", "0"},
        {"IntermittentWeldLengthValue", "0"},
        {"IntermittentWeldLengthAngl", "0"},
        {"IntermittentWeldStepValue", "0"},
        {"IntermittentWeldStepAngl", "0"}}},
      {kCommonSeamParam,
       {{"SeamType", "0"},
        {"SeamLength", "0"},
        {"SeamLengthByWeldingSeam", "0"},
        {"SeamMassCalcMethod", "0"},
        {"SeamMass", "0"},
        {"TotalMassSeamNumDouble", "0"},
        {"TotalLengthSeamNumDouble", "0"},
        {"SeamDensity", "0"},
        {"SeamMassPerMeter", "0"},
        {"SeamMaterialName", ""},
        {"SeamMaterialLocation", ""},
        {"SeamCrossSectionalArea", "0"},
        {"SeamSizesSets", "false"},
        {"SeamSizesSetsAbility", "false"},
        {"FrwShapePath", ""},
        {"ChessWeld", "0"},
        {"IntermittentWeldLengthAngl", "0"},
        {"IntermittentWeldStepAngl", "0"}}},
      {kSystemParam, {{"ParamsType", "0"}}},
  }};
  return elements;
}

// The designation's properties with the ids of the host properties that carry them.
struct PropertySpec {
  const char* name;
  // Kept as text because it is copied into the document unchanged; an id such as 144167396638
  // would not fit 32 bits.
  const char* id;
};

// The names must match the literals handed to Property, otherwise a getter returns false on a new
// document. The array order becomes the order of the child elements, but lookups go by name and do
// not depend on it.
constexpr PropertySpec kProperties[] = {
    {"PropAllDesignationName", "5"},
    {"PropAllDesignationMetodStr", "144167396638"},
    {"PropAllDesignationSizeFront", "230272790312"},
    {"PropAllDesignationSizeFront1", "243653796732"},
    {"PropAllDesignationMeniscFront", "276797966549"},
    {"PropAllDesignationSizeBack", "230552626348"},
    {"PropAllDesignationSizeBack1", "238870015879"},
    {"PropAllDesignationMeniscBack", "272121372448"},
    {"PropAllDesignationSizeHeigh", "264682777618"},
    {"PropAllDesignationCountLayers", "219155433741"},
    {"FirstPartThickness", "324108467355"},
    {"SecondPartThickness", "285524358730"},
    {"ThirdPartThickness", "281540224441"},
    {"DesignationInTableOfSeamsText", "300469453720"},
    {"WeldNotFullDesignationText", "323499895979"},
    {"SeamNumberIntText", "265534874050"},
    {"SeamNumberText", "241637990644"},
    {"SeamTotalWidthNumberInt", "123329257641"},
    {"WeldFullDesignationText", "231023331527"},
    {"StandardText", "267333539741"},
    {"StandardNumText", "144572929447"},
    {"StandardSeamTypeText", "269655078337"},
    {"StandardWeldingMethodText", "264654842339"},
    {"BasicSizeText", "292873915341"},
    {"AdditionalSizeText", "292777307828"},
    {"WidthSeamSuturalWeldDouble", "139880623175"},
    {"DiameterWeldPointDouble", "136159039358"},
    {"LengthSeamDouble", "148787017614"},
    {"LengthSeamDoubleAngl", "281970576343"},
    {"StepSeamDouble", "132325186133"},
    {"StepSeamDoubleAngl", "270575361503"},
    {"OverlapSeamDouble", "263032241709"},
    {"DepthSeamDouble", "259785282896"},
    {"AuxiliarySignsText", "273073470302"},
    {"RoughnessText", "132943248574"},
    {"SeamControlCategoryText", "132278386330"},
    {"TextBehindShelfText", "264182721888"},
    {"TotalLengthSeamNumDouble", "213980853038"},
    {"TotalMassSeamNumDouble", "220614527190"},
    {"FrwShapeEdgesSeamText", "255809499369"},
    {"FrwShapeEdgesText", "259115252653"},
    {"FrwShapeSeamText", "265981889984"},
    {"TextIdenticalSeamText", "229045259617"},
};

std::string Number(double value) { return xmlDoubleText(value); }
// int64_t takes int, uint32_t and unscoped enum arguments alike, so one helper serves the
// whole-number setters.
std::string Integer(int64_t value) { return std::to_string(value); }
std::string TrueFalse(bool value) { return value ? "true" : "false"; }

// Fails only when the attribute is missing. One that is present without text counts as read and
// clears the caller's string.
bool ReadText(const pugi::xml_attribute& attribute, std::wstring& text) {
  if (!attribute) return false;
  text = pugi::as_wide(attribute.value());
  return true;
}

// Presence decides the result, not content: true says that the attribute exists, and making sense
// of its text is left to stringToDouble.
bool ReadDouble(const pugi::xml_attribute& attribute, double& value) {
  if (!attribute) return false;
  value = stringToDouble(pugi::as_wide(attribute.value()), 0);
  return true;
}

// Goes through double, so a number with a fraction is accepted: a parsed 3.7 becomes 3, as the
// cast cuts toward zero. The temporary keeps the caller's value intact on failure.
bool ReadInt(const pugi::xml_attribute& attribute, int& value) {
  double number = 0;
  if (!ReadDouble(attribute, number)) return false;
  value = static_cast<int>(number);
  return true;
}

// as_bool looks at the first character, so the words TrueFalse writes and the 0 of the table are
// both understood.
bool ReadFlag(const pugi::xml_attribute& attribute, bool& value) {
  if (!attribute) return false;
  value = attribute.as_bool();  // "1" and "true" alike
  return true;
}

// The cast takes the number as it stands; whether it names an enumerator is left to the caller.
template <typename Enum>
bool ReadEnum(const pugi::xml_attribute& attribute, Enum& value) {
  int number = 0;
  if (!ReadInt(attribute, number)) return false;
  value = static_cast<Enum>(number);
  return true;
}

}  // namespace

Module2DParamsXmlEditor::Module2DParamsXmlEditor() = default;
Module2DParamsXmlEditor::~Module2DParamsXmlEditor() = default;

// Replaces the whole document. load_string can leave in place what it parsed before an error, so a
// failure resets the document; from then on getters return false and setters change nothing until
// a document is loaded or created.
bool Module2DParamsXmlEditor::read(const std::wstring& text) {
  if (m_xmlDoc.load_string(pugi::as_utf8(text).c_str(), pugi::parse_default)) return true;
  m_xmlDoc.reset();
  return false;
}

// Saves UTF-8 bytes into a narrow stream and widens them afterwards. The encoding is named because
// as_wide expects UTF-8. The text is indented with tabs, and format_default also puts an XML
// declaration in front.
std::wstring Module2DParamsXmlEditor::write() const {
  std::ostringstream stream;
  m_xmlDoc.save(stream, "\t", pugi::format_default, pugi::encoding_utf8);
  return pugi::as_wide(stream.str());
}

// Drops the current document and builds one with every attribute the tables list, which is what
// lets the setters work by changing values alone. The elements stand side by side on the document
// without a common root, and Attribute and Property rely on this by starting their search at the
// document.
void Module2DParamsXmlEditor::createDescriptionParams() {
  m_xmlDoc.reset();
  for (const ElementSpec& spec : Elements()) {
    pugi::xml_node element = m_xmlDoc.append_child(spec.name);
    for (const AttributeSpec& attribute : spec.attributes)
      element.append_attribute(attribute.name).set_value(attribute.initial);
    // string_view makes this a comparison of characters, where two plain pointers would compare
    // addresses. The steps after it run once, for CommonSeamParam.
    if (spec.name != std::string_view(kCommonSeamParam)) continue;
    // The properties stand between the seam data and the system part.
    pugi::xml_node properties = m_xmlDoc.append_child(kPropertiesParam);
    for (const PropertySpec& property : kProperties) {
      pugi::xml_node child = properties.append_child(property.name);
      child.append_attribute("PropDesignationID").set_value(property.id);
      child.append_attribute("PropDesignation").set_value("");
    }
  }
}

// pugixml returns a null handle for a missing child and accepts lookups on it, so an absent
// element ends in a null attribute with no check in between. The method is const, yet Set can
// still write through the handle, since it refers to the node itself.
pugi::xml_attribute Module2DParamsXmlEditor::Attribute(const char* element, const char* name) const {
  return m_xmlDoc.child(element).attribute(name);
}

// A property is found by its element name; the id in PropDesignationID plays no part. The handle
// is null when PropertiesParam, the child or the value attribute is missing.
pugi::xml_attribute Module2DParamsXmlEditor::Property(const char* name) const {
  return m_xmlDoc.child(kPropertiesParam).child(name).attribute("PropDesignation");
}

// An unknown name or an empty document gives false instead of a new entry. set_value copies the
// text, so the temporary strings the callers pass may go away afterwards.
bool Module2DParamsXmlEditor::Set(const char* element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = Attribute(element, name);
  return attribute && attribute.set_value(value.c_str());
}

// ---------------------------------------------------------------- setters

bool Module2DParamsXmlEditor::setModuleParam(const std::wstring& libFileName, const std::wstring& libName,
                                             uint32_t editCommand) {
  // Each result is held in a variable before the && so that one missing attribute does not stop
  // the others from being written. The other setters with several values work the same way.
  const bool file = Set(kModuleParam, "EditLibFileName", pugi::as_utf8(libFileName));
  const bool name = Set(kModuleParam, "EditLibName", pugi::as_utf8(libName));
  return Set(kModuleParam, "EditCommand", Integer(editCommand)) && file && name;
}

// The enum goes out as its number, which ReadEnum casts back in the getter, so renumbering the
// enumerators would change the meaning of saved documents.
bool Module2DParamsXmlEditor::setSubDesignationType(DesignationType type) {
  return Set(kCommonParam, "DesignationType", Integer(type));
}
bool Module2DParamsXmlEditor::setSeamNumber(int seamNumber) {
  return Set(kCommonParam, "SeamNumber", Integer(seamNumber));
}
bool Module2DParamsXmlEditor::setSeamsCount(int seamsCount) {
  return Set(kCommonParam, "SeamsCount", Integer(seamsCount));
}
bool Module2DParamsXmlEditor::setWeldingType(int weldingType) {
  return Set(kCommonParam, "WeldingType", Integer(weldingType));
}
bool Module2DParamsXmlEditor::setParamsType(ParamsType type) { return Set(kSystemParam, "ParamsType", Integer(type)); }
bool Module2DParamsXmlEditor::setSeamType(int seamType) { return Set(kCommonSeamParam, "SeamType", Integer(seamType)); }

bool Module2DParamsXmlEditor::setSeamLength(double seamLength, double seamLengthByWeldingSeam) {
  const bool length = Set(kCommonSeamParam, "SeamLength", Number(seamLength));
  return Set(kCommonSeamParam, "SeamLengthByWeldingSeam", Number(seamLengthByWeldingSeam)) && length;
}

bool Module2DParamsXmlEditor::setSeamMass(double seamMass) {
  return Set(kCommonSeamParam, "SeamMass", Number(seamMass));
}

// Mass comes first in the arguments, length second. Both go to CommonSeamParam; the properties of
// the same names, read by getAllMassSeamNum and getAllLengthSeamNum, are not touched.
bool Module2DParamsXmlEditor::setAllSeamMassLength(double allMass, double allLength) {
  const bool mass = Set(kCommonSeamParam, "TotalMassSeamNumDouble", Number(allMass));
  return Set(kCommonSeamParam, "TotalLengthSeamNumDouble", Number(allLength)) && mass;
}

bool Module2DParamsXmlEditor::setMassCalcMethod(MassCalculationMethod method) {
  return Set(kCommonSeamParam, "SeamMassCalcMethod", Integer(method));
}
bool Module2DParamsXmlEditor::setSeamDensity(double density) {
  return Set(kCommonSeamParam, "SeamDensity", Number(density));
}
bool Module2DParamsXmlEditor::setMassPerMeterOfSeam(double massPerMeter) {
  return Set(kCommonSeamParam, "SeamMassPerMeter", Number(massPerMeter));
}

bool Module2DParamsXmlEditor::setSeamMaterial(const std::wstring& name, const std::wstring& location) {
  const bool named = Set(kCommonSeamParam, "SeamMaterialName", pugi::as_utf8(name));
  // With an empty name the location is cleared too, whatever was passed, so the location of an
  // earlier material does not stay behind.
  return Set(kCommonSeamParam, "SeamMaterialLocation", name.empty() ? std::string() : pugi::as_utf8(location)) && named;
}

// The flag is stored as a word, the spelling the table uses for it. SeamSizesSetsAbility, which
// canSetSizesFromModule2D reads, is left alone.
bool Module2DParamsXmlEditor::setSeamSizes(double area, bool sizesSets) {
  const bool sized = Set(kCommonSeamParam, "SeamCrossSectionalArea", Number(area));
  return Set(kCommonSeamParam, "SeamSizesSets", TrueFalse(sizesSets)) && sized;
}

bool Module2DParamsXmlEditor::setDefaultSize(double size) {
  return Set(kDesignationParam, "DefaultSeamSize", Number(size));
}
// Writes the Obor counterpart of DefaultSeamSize. The two are independent, so setting one leaves
// the other as it was.
bool Module2DParamsXmlEditor::setDefaultSizeFlip(double size) {
  return Set(kDesignationParam, "DefaultSeamSizeObor", Number(size));
}

// ---------------------------------------------------------------- getters

bool Module2DParamsXmlEditor::getModuleParam(std::wstring& libFileName, std::wstring& libName,
                                             uint32_t& editCommand) const {
  // The presence of the element alone decides the result. A missing attribute leaves its argument
  // as it was, so callers need to give all three a starting value.
  if (!m_xmlDoc.child(kModuleParam)) return false;
  ReadText(Attribute(kModuleParam, "EditLibFileName"), libFileName);
  ReadText(Attribute(kModuleParam, "EditLibName"), libName);
  int command = 0;
  // Read into an int first because ReadInt takes no unsigned variable.
  if (ReadInt(Attribute(kModuleParam, "EditCommand"), command)) editCommand = static_cast<uint32_t>(command);
  return true;
}

bool Module2DParamsXmlEditor::getSubDesignationType(DesignationType& type) const {
  return ReadEnum(Attribute(kCommonParam, "DesignationType"), type);
}
bool Module2DParamsXmlEditor::getSeamNumber(int& seamNumber) const {
  return ReadInt(Attribute(kCommonParam, "SeamNumber"), seamNumber);
}
bool Module2DParamsXmlEditor::getSeamsCount(int& seamsCount) const {
  return ReadInt(Attribute(kCommonParam, "SeamsCount"), seamsCount);
}
bool Module2DParamsXmlEditor::getWeldingType(int& weldingType) const {
  return ReadInt(Attribute(kCommonParam, "WeldingType"), weldingType);
}
bool Module2DParamsXmlEditor::getParamsType(ParamsType& type) const {
  return ReadEnum(Attribute(kSystemParam, "ParamsType"), type);
}
bool Module2DParamsXmlEditor::getSeamType(int& seamType) const {
  return ReadInt(Attribute(kCommonSeamParam, "SeamType"), seamType);
}

// Both attributes are tried even if the first is missing, so after a false result one of the two
// arguments may still have changed.
bool Module2DParamsXmlEditor::getSeamLength(double& seamLength, double& seamLengthByWeldingSeam) const {
  const bool length = ReadDouble(Attribute(kCommonSeamParam, "SeamLength"), seamLength);
  return ReadDouble(Attribute(kCommonSeamParam, "SeamLengthByWeldingSeam"), seamLengthByWeldingSeam) && length;
}

bool Module2DParamsXmlEditor::getSeamMass(double& seamMass) const {
  return ReadDouble(Attribute(kCommonSeamParam, "SeamMass"), seamMass);
}

// The counterpart of setAllSeamMassLength, with the same order of arguments and the same
// CommonSeamParam attributes.
bool Module2DParamsXmlEditor::getAllSeamMassLength(double& allMass, double& allLength) const {
  const bool mass = ReadDouble(Attribute(kCommonSeamParam, "TotalMassSeamNumDouble"), allMass);
  return ReadDouble(Attribute(kCommonSeamParam, "TotalLengthSeamNumDouble"), allLength) && mass;
}

bool Module2DParamsXmlEditor::getMassCalcMethod(MassCalculationMethod& method) const {
  return ReadEnum(Attribute(kCommonSeamParam, "SeamMassCalcMethod"), method);
}
bool Module2DParamsXmlEditor::getSeamDensity(double& density) const {
  return ReadDouble(Attribute(kCommonSeamParam, "SeamDensity"), density);
}
bool Module2DParamsXmlEditor::getMassPerMeterOfSeam(double& massPerMeter) const {
  return ReadDouble(Attribute(kCommonSeamParam, "SeamMassPerMeter"), massPerMeter);
}

// True means that both attributes exist. The name may still be empty, so a caller that needs a
// material must test the string itself.
bool Module2DParamsXmlEditor::getSeamMaterial(std::wstring& name, std::wstring& location) const {
  const bool named = ReadText(Attribute(kCommonSeamParam, "SeamMaterialName"), name);
  return ReadText(Attribute(kCommonSeamParam, "SeamMaterialLocation"), location) && named;
}

// The result says whether both values were read, which is separate from sizesSets: a stored false
// gives a true result and sizesSets false.
bool Module2DParamsXmlEditor::getSeamSizes(double& area, bool& sizesSets) const {
  const bool sized = ReadDouble(Attribute(kCommonSeamParam, "SeamCrossSectionalArea"), area);
  return ReadFlag(Attribute(kCommonSeamParam, "SeamSizesSets"), sizesSets) && sized;
}

// as_bool on a null handle yields its default, false, so a document without the entry gives the
// same answer as one that says no.
bool Module2DParamsXmlEditor::canSetSizesFromModule2D() const {
  return Attribute(kCommonSeamParam, "SeamSizesSetsAbility").as_bool();
}

bool Module2DParamsXmlEditor::getFrwShapePath(std::wstring& path) const {
  return ReadText(Attribute(kCommonSeamParam, "FrwShapePath"), path);
}
bool Module2DParamsXmlEditor::getDefaultSize(double& size) const {
  return ReadDouble(Attribute(kDesignationParam, "DefaultSeamSize"), size);
}
bool Module2DParamsXmlEditor::getDefaultSizeFlip(double& size) const {
  return ReadDouble(Attribute(kDesignationParam, "DefaultSeamSizeObor"), size);
}

bool Module2DParamsXmlEditor::getText(LeaderTextType type, std::wstring& text) const {
  // Indexed by the numeric value of the enum, so the order of the names has to follow
  // LeaderTextType: 0 reads TextOnShelf and 3 reads TextUnderBranch.
  static constexpr const char* kTextNames[] = {"TextOnShelf", "TextUnderShelf", "TextOnBranch", "TextUnderBranch",
                                               "TextAfterShelf"};
  if (type < 0 || type >= static_cast<int>(std::size(kTextNames))) return false;
  return ReadText(Attribute(kDesignationParam, kTextNames[type]), text);
}

bool Module2DParamsXmlEditor::getTextWithoutSpecSimbols(std::wstring& text) const {
  return ReadText(Attribute(kDesignationParam, "TextWithoutSpecSimbols"), text);
}
bool Module2DParamsXmlEditor::getWeldJointType(std::wstring& text) const {
  return ReadText(Attribute(kDesignationParam, "TypeOfWeldedJoint"), text);
}

bool Module2DParamsXmlEditor::getSubDesignationParams(bool& sideSeam, bool& arround, uint32_t& signType) const {
  // All or nothing, unlike getSeamLength: the three attributes are looked up before any argument
  // is written, so after a false result the caller's values are unchanged.
  const pugi::xml_attribute side = Attribute(kDesignationParam, "SideSeam");
  const pugi::xml_attribute around = Attribute(kDesignationParam, "Arround");
  const pugi::xml_attribute sign = Attribute(kDesignationParam, "SignType");
  if (!side || !around || !sign) return false;
  ReadFlag(side, sideSeam);
  ReadFlag(around, arround);
  signType = sign.as_uint();
  return true;
}

// False has two causes: the flag is off or missing, or the value is missing; leg stays untouched
// in both. With IsCathetus 1 and CathetusValue 5 the leg becomes 5, while with IsCathetus 0 that
// same 5 is ignored.
bool Module2DParamsXmlEditor::getCathetus(double& leg) const {
  if (!Attribute(kDesignationParam, "IsCathetus").as_bool()) return false;
  return ReadDouble(Attribute(kDesignationParam, "CathetusValue"), leg);
}

// Applies the rule of getCathetus to the Obor attributes. Each side has its own flag, so one leg
// may be present without the other.
bool Module2DParamsXmlEditor::getCathetusFlip(double& leg) const {
  if (!Attribute(kDesignationParam, "IsCathetusObor").as_bool()) return false;
  return ReadDouble(Attribute(kDesignationParam, "CathetusValueObor"), leg);
}

bool Module2DParamsXmlEditor::getBilateralSeam(bool& bilateral) const {
  return ReadFlag(Attribute(kDesignationParam, "BilateralSeam"), bilateral);
}

// The flag alone decides the result. A missing length or step leaves its argument as it was while
// the call still returns true, so callers give both a starting value.
bool Module2DParamsXmlEditor::getIntermittentWeldParam(double& length, double& step) const {
  if (!Attribute(kDesignationParam, "IntermittentWeld").as_bool()) return false;
  ReadDouble(Attribute(kDesignationParam, "IntermittentWeldLengthValue"), length);
  ReadDouble(Attribute(kDesignationParam, "IntermittentWeldStepValue"), step);
  return true;
}

bool Module2DParamsXmlEditor::getIntermittentWeldParam(bool& chess, double& length, bool& lengthAngle, double& step,
                                                       bool& stepAngle) const {
  // The shorter overload tests the flag and reads length and step, so when the weld is not
  // intermittent none of the five arguments is changed.
  if (!getIntermittentWeldParam(length, step)) return false;
  ReadFlag(Attribute(kDesignationParam, "ChessWeld"), chess);
  ReadFlag(Attribute(kDesignationParam, "IntermittentWeldLengthAngl"), lengthAngle);
  ReadFlag(Attribute(kDesignationParam, "IntermittentWeldStepAngl"), stepAngle);
  return true;
}

// ---------------------------------------------------------------- properties

bool Module2DParamsXmlEditor::getSeamNameText(std::wstring& text) const {
  // The getters from here on go through Property and depend on the names in kProperties. In a
  // document from createDescriptionParams they succeed from the start, because each entry already
  // exists; true therefore does not mean that a value was filled in.
  return ReadText(Property("PropAllDesignationName"), text);
}
// The method as text, independent of the number in SeamMassCalcMethod that getMassCalcMethod
// reads.
bool Module2DParamsXmlEditor::getMassCalcMethodText(std::wstring& text) const {
  return ReadText(Property("PropAllDesignationMetodStr"), text);
}
bool Module2DParamsXmlEditor::getSeamNumberText(std::wstring& text) const {
  return ReadText(Property("SeamNumberText"), text);
}
// Returns SeamNumberIntText as a string, while getSeamNumber takes its int from CommonParam.
// Nothing here keeps the two in step.
bool Module2DParamsXmlEditor::getSeamSymbolNumberText(std::wstring& text) const {
  return ReadText(Property("SeamNumberIntText"), text);
}
bool Module2DParamsXmlEditor::getLengthWeld(double& value) const {
  return ReadDouble(Property("LengthSeamDouble"), value);
}
// Read as a number, unlike the IntermittentWeldLengthAngl attribute, which is a flag.
bool Module2DParamsXmlEditor::getLengthWeldAngle(double& value) const {
  return ReadDouble(Property("LengthSeamDoubleAngl"), value);
}
bool Module2DParamsXmlEditor::getStepWeld(double& value) const { return ReadDouble(Property("StepSeamDouble"), value); }
bool Module2DParamsXmlEditor::getStepWeldAngle(double& value) const {
  return ReadDouble(Property("StepSeamDoubleAngl"), value);
}
bool Module2DParamsXmlEditor::getStandardText(std::wstring& text) const {
  return ReadText(Property("StandardText"), text);
}
bool Module2DParamsXmlEditor::getStandardNumText(std::wstring& text) const {
  return ReadText(Property("StandardNumText"), text);
}
bool Module2DParamsXmlEditor::getStandardSeamTypeText(std::wstring& text) const {
  return ReadText(Property("StandardSeamTypeText"), text);
}
bool Module2DParamsXmlEditor::getStandardWeldingMethodText(std::wstring& text) const {
  return ReadText(Property("StandardWeldingMethodText"), text);
}
bool Module2DParamsXmlEditor::getFirstPartThickness(double& value) const {
  return ReadDouble(Property("FirstPartThickness"), value);
}
bool Module2DParamsXmlEditor::getSecondPartThickness(double& value) const {
  return ReadDouble(Property("SecondPartThickness"), value);
}
bool Module2DParamsXmlEditor::getThirdPartThickness(double& value) const {
  return ReadDouble(Property("ThirdPartThickness"), value);
}
bool Module2DParamsXmlEditor::getFrwShapeEdgesSeamText(std::wstring& text) const {
  return ReadText(Property("FrwShapeEdgesSeamText"), text);
}
bool Module2DParamsXmlEditor::getFrwShapeEdgesText(std::wstring& text) const {
  return ReadText(Property("FrwShapeEdgesText"), text);
}
bool Module2DParamsXmlEditor::getFrwShapeSeamText(std::wstring& text) const {
  return ReadText(Property("FrwShapeSeamText"), text);
}
bool Module2DParamsXmlEditor::getBasicSize(std::wstring& text) const {
  return ReadText(Property("BasicSizeText"), text);
}
bool Module2DParamsXmlEditor::getAdditionalSize(std::wstring& text) const {
  return ReadText(Property("AdditionalSizeText"), text);
}
bool Module2DParamsXmlEditor::getOverlapWeld(double& value) const {
  return ReadDouble(Property("OverlapSeamDouble"), value);
}
bool Module2DParamsXmlEditor::getDepthWeld(double& value) const {
  return ReadDouble(Property("DepthSeamDouble"), value);
}
bool Module2DParamsXmlEditor::getWidthSeamSuturalWeld(double& value) const {
  return ReadDouble(Property("WidthSeamSuturalWeldDouble"), value);
}
bool Module2DParamsXmlEditor::getDiameterWeldPoint(double& value) const {
  return ReadDouble(Property("DiameterWeldPointDouble"), value);
}
// Reads the property and not the CommonSeamParam attribute of the same name, so a length stored by
// setAllSeamMassLength does not show up here; getAllSeamMassLength returns that one.
bool Module2DParamsXmlEditor::getAllLengthSeamNum(double& value) const {
  return ReadDouble(Property("TotalLengthSeamNumDouble"), value);
}
bool Module2DParamsXmlEditor::getAllMassSeamNum(double& value) const {
  return ReadDouble(Property("TotalMassSeamNumDouble"), value);
}
// Takes TextBehindShelfText from the properties. The TextAfterShelf attribute of the designation
// is reached through getText instead.
bool Module2DParamsXmlEditor::getTextAfterShelf(std::wstring& text) const {
  return ReadText(Property("TextBehindShelfText"), text);
}
bool Module2DParamsXmlEditor::getDesignationInTableOfSeamsText(std::wstring& text) const {
  return ReadText(Property("DesignationInTableOfSeamsText"), text);
}
bool Module2DParamsXmlEditor::getWeldFullDesignationText(std::wstring& text) const {
  return ReadText(Property("WeldFullDesignationText"), text);
}
bool Module2DParamsXmlEditor::getWeldNotFullDesignationText(std::wstring& text) const {
  return ReadText(Property("WeldNotFullDesignationText"), text);
}
bool Module2DParamsXmlEditor::getAuxiliarySignsText(std::wstring& text) const {
  return ReadText(Property("AuxiliarySignsText"), text);
}
bool Module2DParamsXmlEditor::getRoughnessText(std::wstring& text) const {
  return ReadText(Property("RoughnessText"), text);
}
bool Module2DParamsXmlEditor::getSeamControlCategoryText(std::wstring& text) const {
  return ReadText(Property("SeamControlCategoryText"), text);
}
bool Module2DParamsXmlEditor::getTextIdenticalSeams(std::wstring& text) const {
  return ReadText(Property("TextIdenticalSeamText"), text);
}
bool Module2DParamsXmlEditor::getseamHeightParam(double& value) const {
  // The spelling Heigh has to agree with the entry in kProperties, or the lookup finds nothing.
  return ReadDouble(Property("PropAllDesignationSizeHeigh"), value);
}

// The count comes from the entry called SeamTotalWidthNumberInt, and ReadInt cuts off any
// fraction.
bool Module2DParamsXmlEditor::getSeamAllCountNumber(int& value) const {
  return ReadInt(Property("SeamTotalWidthNumberInt"), value);
}
bool Module2DParamsXmlEditor::getseamCountLayers(int& layers) const {
  return ReadInt(Property("PropAllDesignationCountLayers"), layers);
}

bool Module2DParamsXmlEditor::getseamSizeFaceAndBackParams(double& face, double& back) const {
  // Held in a variable first so that back is filled even when the front entry is missing; the
  // result is true only if both were there.
  const bool front = ReadDouble(Property("PropAllDesignationSizeFront"), face);
  return ReadDouble(Property("PropAllDesignationSizeBack"), back) && front;
}

// Front1 and Back1 are entries of their own beside the pair read above, so the two methods may
// return different sizes for one document.
bool Module2DParamsXmlEditor::getseamSizeFaceAndBackParams1(double& face, double& back) const {
  const bool front = ReadDouble(Property("PropAllDesignationSizeFront1"), face);
  return ReadDouble(Property("PropAllDesignationSizeBack1"), back) && front;
}

bool Module2DParamsXmlEditor::getseamMeniscFaceAndBackParams(double& face, double& back) const {
  const bool front = ReadDouble(Property("PropAllDesignationMeniscFront"), face);
  return ReadDouble(Property("PropAllDesignationMeniscBack"), back) && front;
}
