#pragma once
// What a welding process works on: one composite welding object (a group of seams sharing their
// parameters and one designation) and its seams, each with its host object, editor, phantom,
// name, colour and designation block. A parameter change goes into the composite parameters
// first and then into every seam, so that the seams never disagree with the composite object.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WeldData/Render.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldData/WeldingVisualEditor.h"
#include "molvane/BuildingParam.h"
#include "molvane/DisplayedParam.h"
#include "vtapi/VtAPI.h"

class Configuration;

// The name and colour a seam's host object takes.
struct WeldingPropertyParam {
  std::wstring m_name;
  COLORREF m_color = 0;
};

// One seam; a copy shares the editor and the phantom.
struct VisualObjData {
  vtapi::IModelObjectPtr m_obj;
  std::shared_ptr<WeldingVisualEditor> m_maker;
  std::shared_ptr<hlp::IRenderPhantom> m_visualData;  // empty for a seam added without a document
  WeldingPropertyParam m_objParam;
  WeldingModuleTransParam m_designationParam;
};

using VisualObjMap = std::map<uint32_t, VisualObjData>;

class WeldingVisualProcessDataManager {
 public:
  WeldingVisualProcessDataManager();
  ~WeldingVisualProcessDataManager();

  // -- access
  WeldingVisualCompObjEditor& getActiveEditor() { return m_sameSeamsObjMaker; }
  const WeldingVisualCompObjEditor& getActiveEditor() const { return m_sameSeamsObjMaker; }
  CompObjParam& getActiveCompObjParam() { return m_sameSeamsObjMaker.getCompObjParam(); }
  const CompObjParam& getActiveCompObjParam() const { return m_sameSeamsObjMaker.getCompObjParam(); }
  VisualObjMap& getActiveObjs() { return m_sameSeamsVisualObjs; }
  const VisualObjMap& getActiveObjs() const { return m_sameSeamsVisualObjs; }
  // The active seam's id; nothing checks that a seam has it.
  uint32_t getActiveWeld() const { return m_sameSeamsActiveWeld; }
  void setActiveWeld(uint32_t id) { m_sameSeamsActiveWeld = id; }
  // The active seam, or the map's end.
  VisualObjMap::iterator getActiveVisualData() { return m_sameSeamsVisualObjs.find(m_sameSeamsActiveWeld); }
  VisualObjMap::const_iterator getActiveVisualData() const { return m_sameSeamsVisualObjs.find(m_sameSeamsActiveWeld); }
  uint32_t getObjCounterValue() const { return m_sameSeamsObj_cntr; }
  void incrementObjCounter() { ++m_sameSeamsObj_cntr; }
  void resetObjectCounter() { m_sameSeamsObj_cntr = 1; }
  bool isEdit() const { return m_edit; }
  void setEdit(bool edit) { m_edit = edit; }
  bool isChange() const { return m_change; }
  void setChange(bool change) { m_change = change; }
  const vtapi::IModelObjectPtr& getCompObj() const { return m_compObj; }
  void setCompObj(vtapi::IModelObjectPtr compObj) { m_compObj = std::move(compObj); }

  // Composite parameters that describe alike seams, whatever group each names.
  bool operator==(const WeldingVisualProcessDataManager& other) const;
  // The seam at the position of the full designation, or the map's end.
  VisualObjMap::iterator getSeamWithFullDesignationData();

  // -- filling
  // The composite object with its parameters and seams, as stored; false when its stored
  // model could not be read.
  bool init(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IModelObjectPtr compObj);
  // A new composite object: the parameters from the document's configuration and the seam
  // number after those of the folder's objects. Always true.
  bool initWhenCreate(vtapi::IUserFolderPtr workFolder, vtapi::IVeltraDocument3DPtr doc3D, const Configuration& config);
  void initDataByOthers(vtapi::IUserFolderPtr workFolder);
  // The seam objects of the composite again, and the common parameters from the stored seam
  // that carries the full designation.
  void initCommonData();
  // A seam for the host object under the next id, made active; with a document it gets a
  // phantom. read: the object already holds a stored welding model.
  void addObjInModel(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IModelObjectPtr singleObj, bool read);
  // Ready-made seam data under the next id (nothing without an editor).
  void addObjInModel(const VisualObjData& visualData);
  // A new seam object in the document, added as a seam; empty when none was made.
  vtapi::IModelObjectPtr addWeldingObj(vtapi::IVeltraDocument3DPtr doc3D);
  void initObjData(VisualObjData& objData, bool initCommonParam, bool create, bool createParam2D);
  void initObjData(bool create);
  void initCompObjParam(VisualObjData& objData, COLORREF color);
  void initStyleCompObjParam(VisualObjData& objData);
  void setSeamType(WeldingSeamTypeEnum seamType);
  void setSeamNumber(int seamNumber);
  int getSeamNumber() const;

  // -- composite parameters into one seam
  void setFromCommonParam(VisualObjData& objData);
  void setPrivateParamFromCommonParam(VisualObjData& objData);
  void setParamsType(VisualObjData& objData, ParamsType paramsType);
  void setFromCommonSeamsStyleParam(VisualObjData& objData);
  // The weld diameter and its flip.
  void setFromCommonSeamlineParam(VisualObjData& objData);
  // The mass calculation.
  void setFromCommonParam3D(VisualObjData& objData);
  // Whether the seam makes a 2D designation and is drawn.
  void initPrivateParam3D(VisualObjData& objData);
  // Everything of the composite parameters, for a seam being made.
  void initPrivateParam(VisualObjData& objData);
  // Every seam: the 2D-designation and drawing flags and the mass calculation.
  void initParam3D();
  // The active seam's designation block made from the other seam's model and block.
  void initParam2D(const VisualObjData& otherObjData);
  // The seam's designation block becomes the seam's designation, the composite's common data
  // (with the seam's mass calculation) and the common part of every other seam's designation.
  void fillCompParamBySeamlineParams(VisualObjData& data);

  // -- parameters: the composite first, then every seam with an editor
  void setWeldRadius(double radius);
  double getWeldRadius() const { return getActiveCompObjParam().getWeldDiam() * 0.5; }
  void setSectionWay(SectionWay sectionWay);
  void setRealisticSectionParam(const RealisticSectionParam& other);
  void setBypassingCorners(double bypassingCorners);
  void setIntermittentType(IntermittentType type);
  void setIntermittentWeldDir(IntermittentWeldDirection direction);
  void setIntermittentLength(double length);
  void setIntermittentStep(double step);
  void setIntermittentEvenly(bool evenly);
  void setCreateObj2D(bool createObj2D);
  // True when any seam makes a 2D designation; the stored flag when no seam has an editor.
  bool getCreateObj2D();
  void setDrawSeams(bool drawSeam);
  bool getDrawSeams() const;
  void setSeamCurveStyleData(int styleNum, const std::wstring& stylesLibPath);
  void getSeamCurveStyleData(int& styleNum, std::wstring& stylesLibPath) const;
  void setDesignationType(DesignationType designationType, bool reinitData2D);
  // The mass method, the density given by hand and the mass per metre of seam.
  void setMassCalcMethod(MassCalculationMethod method);
  void setDensityValue(double density);
  void setMassPerMeterOfSeam(double massPerMeter);
  void setAreaValue(double areaValue, CrossSectionalAreaMethod areaMethod);
  void setMassRateValue(double massRateValue, CrossSectionalAreaMethod areaMethod);
  // The area the section gives, stored with the current method; an area taken from the
  // designation's seam sizes stays.
  void getDefaultSectionArea();

  // -- curve styles
  std::map<uint32_t, DisplayedParam>& getCurveStyles() { return m_curveStyles; }
  // The styles of the library "Bondara.vls", taken into the document's curve styles and keyed
  // by the numbers the document gives them; kept as they were when the library cannot be read.
  void fillCurveStyles(vtapi::IVeltraDocumentPtr tempDoc2D);
  uint32_t convertCurveStyleToAPI(unsigned styleNum) const;
  // The first style whose name holds both texts (an empty one always does).
  void findFitCurveStyle(const std::wstring& strTypeWeldedJoint, const std::wstring& strWeldingParams,
                         unsigned& styleNum) const;
  void initCurveStyle(VisualObjData& objData);

  // -- designations and host objects
  void fillDesignationBySeamlineParams();
  void getObjectName(VisualObjData& objData, int index);
  void setPropertyParams(VisualObjData& objData);

  // -- seams from paths, commit, mass
  // Keeps the seams whose path is among the parameters, removes the others that have a host
  // object and a phantom, and adds a seam for every new path.
  void createWeldsByBuildingParams(vtapi::IVeltraDocument3DPtr doc3D, std::vector<std::shared_ptr<BuildingParam>>& params);
  // Names, colours and models into the host objects, the seams linked to the composite in id
  // order; an edit also deletes the seam objects taken out of the joint.
  void createOrEdit(vtapi::IUserFolderPtr weldingFolder);
  double getMass() const;
  void getLength(double& seamLength, double& seamLengthByWeldingSeam) const;
  void setPlane(vtapi::IModelObjectPtr plane);
  void initDesignationPlane(vtapi::IModelObjectPtr selectObj, vtapi::IPartPtr workPart);
  void setMaterialXml(const std::wstring& xml);
  void fillVixParam(double& density, std::wstring& location, std::wstring& materialName);
  void setParamsInConfiguration(Configuration& config);
  void addRemoveWeldObj2(vtapi::IModelObjectPtr weldObj);
  // Every seam's model dropped, and its host object and the composite's let go.
  void clear();

  // -- section orientation: into the composite parameters, then every seam with an editor; the
  // seams with a phantom are marked for a forced redraw
  bool isMirrorSection() const { return getActiveCompObjParam().orientationParam().m_mirrorSection; }
  void setMirrorSection(bool mirrorSection);
  double getRotateAngle() const { return getActiveCompObjParam().orientationParam().m_rotateAngle; }
  void setRotateAngle(double rotateAngle);
  double getOffsetX() const { return getActiveCompObjParam().orientationParam().m_offsetX; }
  void setOffsetX(double offsetX);
  double getOffsetY() const { return getActiveCompObjParam().orientationParam().m_offsetY; }
  void setOffsetY(double offsetY);

  // -- phantoms
  void clearPhantom();
  void setVisiblePhantom(bool visible);

 private:
  // Calls the change on every seam's editor and forces a redraw of those with a phantom.
  template <class Change>
  void changeEverySeam(Change change);
  // Calls the change on every seam's editor.
  template <class Change>
  void changeEveryEditor(Change change);
  // The area the designation's seam sizes give, stored as taken from the drawing library.
  void takeAreaFromSeamSizes();

  WeldingVisualCompObjEditor m_sameSeamsObjMaker;
  VisualObjMap m_sameSeamsVisualObjs;
  uint32_t m_sameSeamsActiveWeld = 1;
  uint32_t m_sameSeamsObj_cntr = 1;
  vtapi::IModelObjectPtr m_compObj;
  std::vector<vtapi::IModelObjectPtr> m_oldObjs;
  // Seams taken out of the joint whose objects stayed in the model (they had been committed);
  // an edit's commit deletes those the composite no longer lists.
  std::vector<vtapi::IModelObjectPtr> m_removedObjs;
  std::map<uint32_t, DisplayedParam> m_curveStyles;
  bool m_edit = true;
  bool m_change = false;
};
