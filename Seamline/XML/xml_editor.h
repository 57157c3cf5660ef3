#pragma once
// Reader and writer of the designation-parameter XML exchanged with the 3D library. The
// side that creates the document decides which elements and attributes exist: setters only
// fill attributes that are already there, getters read the ones present. The top-level
// elements are looked up among the document node's children only; the first one of a name
// counts. Numbers are written and read without regard to the C/C++ locale.
#include <cstdint>
#include <string>

#include <pugixml.hpp>

class SeamlineParamsXmlEditor {
 public:
  SeamlineParamsXmlEditor();
  virtual ~SeamlineParamsXmlEditor();
  SeamlineParamsXmlEditor(const SeamlineParamsXmlEditor&) = delete;
  SeamlineParamsXmlEditor& operator=(const SeamlineParamsXmlEditor&) = delete;

  // The deepest nesting of elements a document may have: the format needs three levels, so a
  // deeper one is no parameter document (and its indented rewrite would grow with the square
  // of the depth).
  static constexpr int kMaxDepth = 64;

  // Why the last Read refused its text.
  enum class Refusal { none, notParsed, tooDeep, notFinite };

  // Parses the text, replacing the previous content. False when it does not parse, nests
  // deeper than kMaxDepth or gives a measure of the seam that is no finite number; the
  // document is then empty.
  bool Read(const std::wstring& inputStr);
  Refusal LastRefusal() const { return refusal_; }
  // For notFinite: the attribute and its text, as name="text", and the attribute's name alone.
  const std::string& RefusedValue() const { return refusedValue_; }
  const std::string& RefusedMeasure() const { return refusedMeasure_; }
  // Replaces outputStr with the indented document, an XML declaration first.
  void Write(std::wstring& outputStr);

  void setModuleParam(std::wstring& libFileName, std::wstring& libName, int editComm);
  void setSubDesignationType(int iTypeObozn);
  void setSeamNumber(int seamNumber);
  // textType: 0 on the shelf, 1 under it, 2 on the branch, 3 under it, 4 after the shelf.
  void setText(int textType, std::wstring& text);
  void setTextWithoutSpecSimbols(std::wstring& text);
  void setWeldJointType(std::wstring& text);
  // signType is a vtLeaderSignEnum value, written as an unsigned decimal.
  void setSubDesignationParams(bool sideSeam, bool arround, uint32_t signType);
  void setCathetus(bool isCathetus, double cathetusValue);
  void setCathetusBack(bool isCathetus, double cathetusValue);
  void setDefaultSize(double sizeValue);
  void setDefaultSizeFlip(double sizeValue);
  void setBilateralSeam(bool bilateral);
  void setIntermittentWeldParam(bool isIntermittentWeld, bool isChessWeld, double length, bool isLengthAngle,
                                double step, bool isStepAngle);
  void setSeamSizes(double area, bool sizesSets);
  void canSetSizesFromSeamline(bool canSetSizes);
  void setFrwShapePath(std::wstring& sFrwShapePath);
  void setPropString(const wchar_t* csNameProp, double dIDProp, std::wstring& textProp);
  void setPropDouble(const wchar_t* csNameProp, double dIDProp, double valueProp);
  void setPropInt(const wchar_t* csNameProp, double dIDProp, int valueProp);

  // -1 without the element, 0 without the attribute.
  int getSubDesignationType();
  int getSeamNumber();
  int getSeamsCount();
  int getParamsType();

  // Outputs stay untouched without the element; a missing attribute gives 0, false or "".
  void getWeldingType(int& weldingType);
  void getSeamType(int& seamType);
  void getMassCalcMethod(int& massCalcMethod);
  void getDefaultSize(double& sizeValue);
  void getDefaultSizeFlip(double& sizeValue);
  void getSeamLength(double& seamLength, double& seamLengthByWeldingSeam);
  void getSeamMass(double& seamMass);
  void getAllSeamMassLength(double& seamAllMass, double& seamAllLength);
  void getSeamDensity(double& seamDensity);
  void getMassPerMeterOfSeam(double& massPerMeter);
  void getSeamMaterial(std::wstring& name, std::wstring& location);
  void getSeamSizes(double& area, bool& sizesSets);

 private:
  pugi::xml_node Element(const char* name) const;
  void SetProperty(const wchar_t* csNameProp, double dIDProp, const std::string& value);
  int GetInt(const char* element, const char* attribute) const;
  void GetInt(const char* element, const char* attribute, int& value) const;
  void GetDouble(const char* element, const char* attribute, double& value) const;

  bool HasOnlyFiniteMeasures();

  pugi::xml_document m_xmlDoc;
  Refusal refusal_ = Refusal::none;
  std::string refusedValue_;
  std::string refusedMeasure_;
};
