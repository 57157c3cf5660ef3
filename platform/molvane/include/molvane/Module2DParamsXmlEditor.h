#pragma once
// The 3D side's reader and writer of the designation-parameter XML exchanged with the drawing
// library. createDescriptionParams makes the document with every element and attribute both
// sides read or write; setters fill attributes that are there, getters leave their outputs
// untouched (and answer false) when the value is missing. Numbers are written and read
// without regard to the C/C++ locale.
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "molvane/WeldingEnums.h"

class Module2DParamsXmlEditor {
 public:
  Module2DParamsXmlEditor();
  virtual ~Module2DParamsXmlEditor();
  Module2DParamsXmlEditor(const Module2DParamsXmlEditor&) = delete;
  Module2DParamsXmlEditor& operator=(const Module2DParamsXmlEditor&) = delete;

  // Parses the text, replacing the previous content; false (and an empty document) when it
  // does not parse.
  bool read(const std::wstring& text);
  // The indented document, an XML declaration first.
  std::wstring write() const;
  // Replaces the content with a new document holding every element, attribute and property
  // of the exchange, at their empty values.
  void createDescriptionParams();

  // -- what the 3D side states
  bool setModuleParam(const std::wstring& libFileName, const std::wstring& libName, uint32_t editCommand);
  bool setSubDesignationType(DesignationType type);
  bool setSeamNumber(int seamNumber);
  bool setSeamsCount(int seamsCount);
  bool setWeldingType(int weldingType);
  bool setParamsType(ParamsType type);
  bool setSeamType(int seamType);
  bool setSeamLength(double seamLength, double seamLengthByWeldingSeam);
  bool setSeamMass(double seamMass);
  bool setAllSeamMassLength(double allMass, double allLength);
  bool setMassCalcMethod(MassCalculationMethod method);
  bool setSeamDensity(double density);
  bool setMassPerMeterOfSeam(double massPerMeter);
  // An empty name clears the material (name and location).
  bool setSeamMaterial(const std::wstring& name, const std::wstring& location);
  bool setSeamSizes(double area, bool sizesSets);
  bool setDefaultSize(double size);
  bool setDefaultSizeFlip(double size);

  // -- the designation the drawing library answers
  bool getModuleParam(std::wstring& libFileName, std::wstring& libName, uint32_t& editCommand) const;
  bool getSubDesignationType(DesignationType& type) const;
  bool getSeamNumber(int& seamNumber) const;
  bool getSeamsCount(int& seamsCount) const;
  bool getWeldingType(int& weldingType) const;
  bool getParamsType(ParamsType& type) const;
  bool getSeamType(int& seamType) const;
  bool getSeamLength(double& seamLength, double& seamLengthByWeldingSeam) const;
  bool getSeamMass(double& seamMass) const;
  bool getAllSeamMassLength(double& allMass, double& allLength) const;
  bool getMassCalcMethod(MassCalculationMethod& method) const;
  bool getSeamDensity(double& density) const;
  bool getMassPerMeterOfSeam(double& massPerMeter) const;
  bool getSeamMaterial(std::wstring& name, std::wstring& location) const;
  bool getSeamSizes(double& area, bool& sizesSets) const;
  bool canSetSizesFromModule2D() const;
  bool getFrwShapePath(std::wstring& path) const;
  bool getDefaultSize(double& size) const;
  bool getDefaultSizeFlip(double& size) const;

  bool getText(LeaderTextType type, std::wstring& text) const;
  bool getTextWithoutSpecSimbols(std::wstring& text) const;
  bool getWeldJointType(std::wstring& text) const;
  bool getSubDesignationParams(bool& sideSeam, bool& arround, uint32_t& signType) const;
  // The leg when the designation gives one.
  bool getCathetus(double& leg) const;
  bool getCathetusFlip(double& leg) const;
  bool getBilateralSeam(bool& bilateral) const;
  // The length and pitch of an intermittent seam; false for a continuous one.
  bool getIntermittentWeldParam(double& length, double& step) const;
  bool getIntermittentWeldParam(bool& chess, double& length, bool& lengthAngle, double& step, bool& stepAngle) const;

  // -- the designation's properties
  bool getSeamNameText(std::wstring& text) const;
  bool getMassCalcMethodText(std::wstring& text) const;
  bool getSeamNumberText(std::wstring& text) const;
  bool getSeamSymbolNumberText(std::wstring& text) const;
  bool getLengthWeld(double& value) const;
  bool getLengthWeldAngle(double& value) const;
  bool getStepWeld(double& value) const;
  bool getStepWeldAngle(double& value) const;
  bool getStandardText(std::wstring& text) const;
  bool getStandardNumText(std::wstring& text) const;
  bool getStandardSeamTypeText(std::wstring& text) const;
  bool getStandardWeldingMethodText(std::wstring& text) const;
  bool getFirstPartThickness(double& value) const;
  bool getSecondPartThickness(double& value) const;
  bool getThirdPartThickness(double& value) const;
  bool getFrwShapeEdgesSeamText(std::wstring& text) const;
  bool getFrwShapeEdgesText(std::wstring& text) const;
  bool getFrwShapeSeamText(std::wstring& text) const;
  bool getSeamAllCountNumber(int& value) const;
  bool getBasicSize(std::wstring& text) const;
  bool getAdditionalSize(std::wstring& text) const;
  bool getOverlapWeld(double& value) const;
  bool getDepthWeld(double& value) const;
  bool getWidthSeamSuturalWeld(double& value) const;
  bool getDiameterWeldPoint(double& value) const;
  bool getAllLengthSeamNum(double& value) const;
  bool getAllMassSeamNum(double& value) const;
  bool getTextAfterShelf(std::wstring& text) const;
  bool getDesignationInTableOfSeamsText(std::wstring& text) const;
  bool getWeldFullDesignationText(std::wstring& text) const;
  bool getWeldNotFullDesignationText(std::wstring& text) const;
  bool getAuxiliarySignsText(std::wstring& text) const;
  bool getRoughnessText(std::wstring& text) const;
  bool getSeamControlCategoryText(std::wstring& text) const;
  bool getTextIdenticalSeams(std::wstring& text) const;
  bool getseamSizeFaceAndBackParams(double& face, double& back) const;
  bool getseamSizeFaceAndBackParams1(double& face, double& back) const;
  bool getseamMeniscFaceAndBackParams(double& face, double& back) const;
  bool getseamHeightParam(double& height) const;
  bool getseamCountLayers(int& layers) const;

 private:
  pugi::xml_attribute Attribute(const char* element, const char* name) const;
  pugi::xml_attribute Property(const char* name) const;
  bool Set(const char* element, const char* name, const std::string& value);

  pugi::xml_document m_xmlDoc;
};
