#include "xml_editor.h"

#include <iterator>
#include <utility>
#include <sstream>

#include "XmlDepth.h"
#include "XmlValueText.h"
#include "vtapi/VtText.h"

namespace {

constexpr const char* kModuleParam = "ModuleParam";
constexpr const char* kCommonParam = "CommonParam";
constexpr const char* kDesignationParam = "DesignationParam";
constexpr const char* kCommonSeamParam = "CommonSeamParam";
constexpr const char* kPropertiesParam = "PropertiesParam";
constexpr const char* kSystemParam = "SystemParam";

// Writes an attribute only where the document has it.
void SetAttribute(const pugi::xml_node& element, const char* name, const std::string& value) {
  if (pugi::xml_attribute attribute = element.attribute(name)) attribute.set_value(value.c_str());
}

// What UTF-8 cannot carry (a lone surrogate, a value past U+10FFFF) is written as U+FFFD, so
// that the text always reads back.
void SetText(const pugi::xml_node& element, const char* name, const std::wstring& text) {
  SetAttribute(element, name, vtapi::WideToUtf8(text));
}

void SetFlag(const pugi::xml_node& element, const char* name, bool value) {
  SetAttribute(element, name, value ? "1" : "0");
}

void SetTrueFalse(const pugi::xml_node& element, const char* name, bool value) {
  SetAttribute(element, name, value ? "true" : "false");
}

void SetDouble(const pugi::xml_node& element, const char* name, double value) {
  SetAttribute(element, name, XmlDoubleText(value));
}

void SetInt(const pugi::xml_node& element, const char* name, int64_t value) {
  SetAttribute(element, name, XmlIntText(value));
}

// A 0/1 flag and the value it qualifies.
void SetFlagAndValue(const pugi::xml_node& element, const char* flagName, bool flag, const char* valueName,
                     double value) {
  SetFlag(element, flagName, flag);
  SetDouble(element, valueName, value);
}

double AttributeDouble(const pugi::xml_node& element, const char* name) {
  return XmlTextDouble(element.attribute(name).as_string());
}

std::wstring AttributeText(const pugi::xml_node& element, const char* name) {
  return vtapi::Utf8ToWide(element.attribute(name).as_string());
}

}  // namespace

SeamlineParamsXmlEditor::SeamlineParamsXmlEditor() = default;
SeamlineParamsXmlEditor::~SeamlineParamsXmlEditor() = default;

bool SeamlineParamsXmlEditor::Read(const std::wstring& inputStr) {
  const std::string text = vtapi::WideToUtf8(inputStr);
  refusal_ = Refusal::none;
  refusedValue_.clear();
  refusedMeasure_.clear();
  if (!m_xmlDoc.load_string(text.c_str(), pugi::parse_default))
    refusal_ = Refusal::notParsed;
  else if (!IsXmlWithinDepth(m_xmlDoc, kMaxDepth))
    refusal_ = Refusal::tooDeep;
  else if (!HasOnlyFiniteMeasures())
    refusal_ = Refusal::notFinite;
  if (refusal_ == Refusal::none) return true;
  m_xmlDoc.reset();
  return false;
}

// The measures the getters read as decimals: "nan", "inf" or "1e999" there would otherwise
// read as 0, a seam without mass or length.
bool SeamlineParamsXmlEditor::HasOnlyFiniteMeasures() {
  static constexpr std::pair<const char*, const char*> kMeasures[] = {
      {kDesignationParam, "DefaultSeamSize"},    {kDesignationParam, "DefaultSeamSizeObor"},
      {kCommonSeamParam, "SeamLength"},          {kCommonSeamParam, "SeamLengthByWeldingSeam"},
      {kCommonSeamParam, "SeamMass"},            {kCommonSeamParam, "TotalMassSeamNumDouble"},
      {kCommonSeamParam, "TotalLengthSeamNumDouble"}, {kCommonSeamParam, "SeamDensity"},
      {kCommonSeamParam, "SeamMassPerMeter"},    {kCommonSeamParam, "SeamCrossSectionalArea"},
  };
  for (const auto& [element, name] : kMeasures) {
    const pugi::xml_attribute attribute = Element(element).attribute(name);
    if (!attribute || !IsXmlNonFiniteNumber(attribute.value())) continue;
    refusedValue_ = std::string(name) + "=\"" + attribute.value() + "\"";
    refusedMeasure_ = name;
    return false;
  }
  return true;
}

void SeamlineParamsXmlEditor::Write(std::wstring& outputStr) {
  std::ostringstream stream;
  m_xmlDoc.save(stream, "\t", pugi::format_default, pugi::encoding_utf8);
  outputStr = vtapi::Utf8ToWide(stream.str().c_str());
}

pugi::xml_node SeamlineParamsXmlEditor::Element(const char* name) const { return m_xmlDoc.child(name); }

void SeamlineParamsXmlEditor::setModuleParam(std::wstring& libFileName, std::wstring& libName, int editComm) {
  const pugi::xml_node element = Element(kModuleParam);
  if (!element) return;
  SetText(element, "EditLibFileName", libFileName);
  SetText(element, "EditLibName", libName);
  SetInt(element, "EditCommand", editComm);
}

void SeamlineParamsXmlEditor::setSubDesignationType(int iTypeObozn) {
  SetInt(Element(kCommonParam), "DesignationType", iTypeObozn);
}

void SeamlineParamsXmlEditor::setSeamNumber(int seamNumber) {
  SetInt(Element(kCommonParam), "SeamNumber", seamNumber);
}

void SeamlineParamsXmlEditor::setText(int textType, std::wstring& text) {
  static constexpr const char* kTextNames[] = {"TextOnShelf", "TextUnderShelf", "TextOnBranch",
                                                "TextUnderBranch", "TextAfterShelf"};
  if (textType < 0 || textType >= static_cast<int>(std::size(kTextNames))) return;
  SetText(Element(kDesignationParam), kTextNames[textType], text);
}

void SeamlineParamsXmlEditor::setTextWithoutSpecSimbols(std::wstring& text) {
  SetText(Element(kDesignationParam), "TextWithoutSpecSimbols", text);
}

void SeamlineParamsXmlEditor::setWeldJointType(std::wstring& text) {
  SetText(Element(kDesignationParam), "TypeOfWeldedJoint", text);
}

void SeamlineParamsXmlEditor::setSubDesignationParams(bool sideSeam, bool arround, uint32_t signType) {
  const pugi::xml_node element = Element(kDesignationParam);
  SetFlag(element, "SideSeam", sideSeam);
  SetFlag(element, "Arround", arround);
  SetInt(element, "SignType", signType);
}

void SeamlineParamsXmlEditor::setCathetus(bool isCathetus, double cathetusValue) {
  SetFlagAndValue(Element(kDesignationParam), "IsCathetus", isCathetus, "CathetusValue", cathetusValue);
}

void SeamlineParamsXmlEditor::setCathetusBack(bool isCathetus, double cathetusValue) {
  SetFlagAndValue(Element(kDesignationParam), "IsCathetusObor", isCathetus, "CathetusValueObor", cathetusValue);
}

void SeamlineParamsXmlEditor::setDefaultSize(double sizeValue) {
  SetDouble(Element(kDesignationParam), "DefaultSeamSize", sizeValue);
}

void SeamlineParamsXmlEditor::setDefaultSizeFlip(double sizeValue) {
  SetDouble(Element(kDesignationParam), "DefaultSeamSizeObor", sizeValue);
}

void SeamlineParamsXmlEditor::setBilateralSeam(bool bilateral) {
  SetFlag(Element(kDesignationParam), "BilateralSeam", bilateral);
}

void SeamlineParamsXmlEditor::setIntermittentWeldParam(bool isIntermittentWeld, bool isChessWeld, double length,
                                                       bool isLengthAngle, double step, bool isStepAngle) {
  const pugi::xml_node element = Element(kDesignationParam);
  SetFlag(element, "IntermittentWeld", isIntermittentWeld);
  SetFlag(element, "ChessWeld", isChessWeld);
  SetDouble(element, "IntermittentWeldLengthValue", length);
  SetFlag(element, "IntermittentWeldLengthAngl", isLengthAngle);
  SetDouble(element, "IntermittentWeldStepValue", step);
  SetFlag(element, "IntermittentWeldStepAngl", isStepAngle);
}

void SeamlineParamsXmlEditor::setSeamSizes(double area, bool sizesSets) {
  const pugi::xml_node element = Element(kCommonSeamParam);
  SetDouble(element, "SeamCrossSectionalArea", area);
  SetTrueFalse(element, "SeamSizesSets", sizesSets);
}

void SeamlineParamsXmlEditor::canSetSizesFromSeamline(bool canSetSizes) {
  SetTrueFalse(Element(kCommonSeamParam), "SeamSizesSetsAbility", canSetSizes);
}

void SeamlineParamsXmlEditor::setFrwShapePath(std::wstring& sFrwShapePath) {
  SetText(Element(kCommonSeamParam), "FrwShapePath", sFrwShapePath);
}

void SeamlineParamsXmlEditor::SetProperty(const wchar_t* csNameProp, double dIDProp, const std::string& value) {
  if (csNameProp == nullptr) return;
  const pugi::xml_node property = Element(kPropertiesParam).child(vtapi::WideToUtf8(csNameProp).c_str());
  SetDouble(property, "PropDesignationID", dIDProp);
  SetAttribute(property, "PropDesignation", value);
}

void SeamlineParamsXmlEditor::setPropString(const wchar_t* csNameProp, double dIDProp, std::wstring& textProp) {
  SetProperty(csNameProp, dIDProp, vtapi::WideToUtf8(textProp));
}

void SeamlineParamsXmlEditor::setPropDouble(const wchar_t* csNameProp, double dIDProp, double valueProp) {
  SetProperty(csNameProp, dIDProp, XmlDoubleText(valueProp));
}

void SeamlineParamsXmlEditor::setPropInt(const wchar_t* csNameProp, double dIDProp, int valueProp) {
  SetProperty(csNameProp, dIDProp, XmlIntText(valueProp));
}

int SeamlineParamsXmlEditor::GetInt(const char* element, const char* attribute) const {
  const pugi::xml_node node = Element(element);
  if (!node) return -1;
  return XmlTextInt(node.attribute(attribute).as_string());
}

void SeamlineParamsXmlEditor::GetInt(const char* element, const char* attribute, int& value) const {
  if (const pugi::xml_node node = Element(element)) value = XmlTextInt(node.attribute(attribute).as_string());
}

void SeamlineParamsXmlEditor::GetDouble(const char* element, const char* attribute, double& value) const {
  if (const pugi::xml_node node = Element(element)) value = AttributeDouble(node, attribute);
}

int SeamlineParamsXmlEditor::getSubDesignationType() { return GetInt(kCommonParam, "DesignationType"); }
int SeamlineParamsXmlEditor::getSeamNumber() { return GetInt(kCommonParam, "SeamNumber"); }
int SeamlineParamsXmlEditor::getSeamsCount() { return GetInt(kCommonParam, "SeamsCount"); }
int SeamlineParamsXmlEditor::getParamsType() { return GetInt(kSystemParam, "ParamsType"); }

void SeamlineParamsXmlEditor::getWeldingType(int& weldingType) { GetInt(kCommonParam, "WeldingType", weldingType); }
void SeamlineParamsXmlEditor::getSeamType(int& seamType) { GetInt(kCommonSeamParam, "SeamType", seamType); }
void SeamlineParamsXmlEditor::getMassCalcMethod(int& massCalcMethod) {
  GetInt(kCommonSeamParam, "SeamMassCalcMethod", massCalcMethod);
}

void SeamlineParamsXmlEditor::getDefaultSize(double& sizeValue) {
  GetDouble(kDesignationParam, "DefaultSeamSize", sizeValue);
}

void SeamlineParamsXmlEditor::getDefaultSizeFlip(double& sizeValue) {
  GetDouble(kDesignationParam, "DefaultSeamSizeObor", sizeValue);
}

void SeamlineParamsXmlEditor::getSeamLength(double& seamLength, double& seamLengthByWeldingSeam) {
  GetDouble(kCommonSeamParam, "SeamLength", seamLength);
  GetDouble(kCommonSeamParam, "SeamLengthByWeldingSeam", seamLengthByWeldingSeam);
}

void SeamlineParamsXmlEditor::getSeamMass(double& seamMass) { GetDouble(kCommonSeamParam, "SeamMass", seamMass); }

void SeamlineParamsXmlEditor::getAllSeamMassLength(double& seamAllMass, double& seamAllLength) {
  GetDouble(kCommonSeamParam, "TotalMassSeamNumDouble", seamAllMass);
  GetDouble(kCommonSeamParam, "TotalLengthSeamNumDouble", seamAllLength);
}

void SeamlineParamsXmlEditor::getSeamDensity(double& seamDensity) {
  GetDouble(kCommonSeamParam, "SeamDensity", seamDensity);
}

void SeamlineParamsXmlEditor::getMassPerMeterOfSeam(double& massPerMeter) {
  GetDouble(kCommonSeamParam, "SeamMassPerMeter", massPerMeter);
}

void SeamlineParamsXmlEditor::getSeamMaterial(std::wstring& name, std::wstring& location) {
  const pugi::xml_node element = Element(kCommonSeamParam);
  if (!element) return;
  name = AttributeText(element, "SeamMaterialName");
  location = AttributeText(element, "SeamMaterialLocation");
}

void SeamlineParamsXmlEditor::getSeamSizes(double& area, bool& sizesSets) {
  const pugi::xml_node element = Element(kCommonSeamParam);
  if (!element) return;
  area = AttributeDouble(element, "SeamCrossSectionalArea");
  sizesSets = element.attribute("SeamSizesSets").as_bool();
}
