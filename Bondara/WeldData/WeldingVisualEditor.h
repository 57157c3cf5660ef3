#pragma once
// The editor of one seam: the bridge between host objects and the seam's welding model. It
// keeps the weld sides, plane and welded parts, fills the designation from the drawing
// library's parameters, holds the building, section, intermittent, mass and depth parameters,
// drives the depth hot points and orients the section between the welded parts.
#include <memory>
#include <string>
#include <vector>

#include "hlp22/VeltraApplWrappers.h"
#include "kernel/MbPlacement3D.h"
#include "molvane/WeldingRebuilder.h"
#include "vtapi/VtModel3D.h"

class WeldingVisualEditor : public WeldingEditor {
 public:
  WeldingVisualEditor();
  explicit WeldingVisualEditor(std::shared_ptr<WeldingModel> model);
  ~WeldingVisualEditor() override;

  // -- weld sides, plane and welded parts
  bool isFitObj1(vtapi::IAPIObjectPtr newObj) const;
  bool isFitObj2(vtapi::IAPIObjectPtr newObj) const;
  void addRemoveWeldObj1(vtapi::IModelObjectPtr weldObj, const MbCartPoint3D& point);
  void removeWeldObj1(unsigned index);
  // Append the side's objects as host objects, an empty entry for one that cannot be turned back.
  template <class Ptr>
  void getWeldObjs1(std::vector<Ptr>& objects) const {
    appendHostObjects(m_model->getWeldObjs1(), objects);
  }
  template <class Ptr>
  void getWeldObjs2(std::vector<Ptr>& objects) const {
    appendHostObjects(m_model->getWeldObjs2(), objects);
  }
  // Switches the object in or out of the model's first or second object list.
  template <class Ptr>
  void addRemoveObj(const Ptr& apiObj, bool firstList) {
    m_model->addRemoveObj(wrap(vtapi::IAPIObjectPtr(apiObj)), firstList);
  }
  vtapi::IModelObjectPtr getPlane(bool& isSpecified) const;
  void setPlane(vtapi::IModelObjectPtr plane);
  // Appends one entry per welded part: a body, else a part, else empty.
  void getWeldedParts(std::vector<vtapi::IAPIObjectPtr>& weldedParts) const;
  void setWeldedParts(const std::vector<vtapi::IAPIObjectPtr>& weldedParts);
  bool setSmoothlyJoinedFaces(bool fisrtWeldObjs);
  // Takes over the properties of another welding object.
  bool brushObject(vtapi::IModelObjectPtr otherWeldingObj);

  // -- designation
  void fillTexts(const WeldingModuleTransParam& params);
  void fillMacroObjBySeamlineParam(const WeldingModuleTransParam& params);
  void fillDesignationBySeamlineParams(const WeldingModuleTransParam& params);
  // Only what all seams of a composite object share.
  void fillDesignationCommonParamBySeamlineParams(const WeldingModuleTransParam& params);
  void setStandardParams(const DesignationParam& otherParam);
  void setDesignationType(DesignationType desigType);
  void setSeamNumber(int seamNumber);
  // The seam length, curve length and mass of a rebuilt welding object into the block's XML;
  // the block stays as it was unless the object has all three.
  void fillSeamlineParamsByWeldingObj(vtapi::IModelObjectPtr weldingObj, WeldingModuleTransParam& params);

  // -- mass
  void fillVixParam(const double& density, const std::wstring& location, const std::wstring& materialName);
  void setMassParam(const std::wstring& massParam);
  std::wstring getMassParam() const;

  // -- depth hot points (wpt_BeginDepth 1, wpt_EndDepth 2)
  bool applyValueFromHotPoint(int hpType, double val);
  double getValueForHotPoint(int paramType) const;
  bool getHotPointParam(int hpType, MbPlacement3D& hpPlace) const;
  void resetDepths();

  // -- forwarded parameters
  void setWeldDiameter(double diameter) { m_model->setWeldDiameter(diameter); }
  void setWeldDiameterFlip(double diameter) { m_model->setWeldDiameterFlip(diameter); }
  void setBypassingCorners(double bypassingCorners) { m_model->setBypassingCorners(bypassingCorners); }
  void setIntermittentType(IntermittentType type) { m_model->setIntermittentType(type); }
  IntermittentWeldDirection getIntermittentWeldDir() const { return m_model->getIntermittentWeldDir(); }
  void setIntermittentWeldDir(IntermittentWeldDirection direction) { m_model->setIntermittentWeldDir(direction); }
  double getIntermittentLength() const { return m_model->getIntermittentLength(); }
  void setIntermittentLength(double length) { m_model->setIntermittentLength(length); }
  double getIntermittentStep() const { return m_model->getIntermittentStep(); }
  void setIntermittentStep(double step) { m_model->setIntermittentStep(step); }
  double getCalculatedWeldStep() const { return m_model->getCalculatedWeldStep(); }
  void setIntermittentEvenly(bool evenly) { m_model->setIntermittentEvenly(evenly); }
  void setSectionWay(SectionWay way) { m_model->setSectionWay(way); }
  SectionWay getSectionWay() const { return m_model->getSectionWay(); }
  bool isMirrorSection() const { return m_model->isMirrorSection(); }
  void setMirrorSection(bool mirror) { m_model->setMirrorSection(mirror); }
  void setRotateAngle(double degrees) { m_model->setRotateAngle(degrees); }
  double getRotateAngle() const { return m_model->getRotateAngle(); }
  void setOffsetX(double offsetX) { m_model->setOffsetX(offsetX); }
  double getOffsetX() const { return m_model->getOffsetX(); }
  void setOffsetY(double offsetY) { m_model->setOffsetY(offsetY); }
  double getOffsetY() const { return m_model->getOffsetY(); }
  void setRealisticSectionParam(const RealisticSectionParam& other) { m_model->setRealisticSectionParam(other); }
  const RealisticSectionParam& getRealisticSectionParam() const { return m_model->getRealisticSectionParam(); }
  void setBuildingParams(std::shared_ptr<BuildingParam> param) { m_model->setBuildingParams(std::move(param)); }
  BuildingParamPtr getBuildingParams() const { return m_model->getBuildingParams(getBuildingType()); }
  void getExtensionParams(std::vector<ExtensionSurfaceParam>& params) const;
  void getExtensionParams1(std::vector<ExtensionSurfaceParam>& params) const { params = m_model->getParams1(); }
  void getExtensionParams2(std::vector<ExtensionSurfaceParam>& params) const { params = m_model->getParams2(); }

  // -- section orientation (SectionOrientation.cpp)
  // Turns the new seam's section into the corner between the welded parts.
  void initSectionOrientation(std::vector<vtapi::IModelObjectPtr>& checkComponents, double sizeSection);
  void initSectionOrientationForTtrajectories(std::vector<vtapi::IModelObjectPtr>& checkComponents,
                                              double sizeSection);
  void initRotateAngle(MbPlacement3D& place, MbVector3D& vectN1, MbVector3D& vectN2);

 private:
  static CompTrObject wrap(const vtapi::IAPIObjectPtr& object);
  static vtapi::IModelObjectPtr hostObject(const CompTrObject& wrapper);
  template <class Ptr>
  static void appendHostObjects(const CompTrObjects& wrappers, std::vector<Ptr>& objects) {
    for (const CompTrObject& wrapper : wrappers) objects.push_back(Ptr(hostObject(wrapper)));
  }
  // The curve's parameter reached from its start (begin) or end by the depth.
  static double parameterAtDepth(const MbCurve3D& curve, bool fromBegin, double depth);
};

namespace waf {

// Loads the model stored in the object into an editor of any of the single-object kinds; false
// when the editor is of none of them or the object holds no readable model (the editor then
// keeps a fresh model).
bool getEditor(vtapi::IModelObjectPtr obj, IRebuilderResult& editor);

}  // namespace waf
