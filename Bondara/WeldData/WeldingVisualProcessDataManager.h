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
#include "molvane/DisplayedParam.h"
#include "vtapi/VtAPI.h"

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

  // -- filling
  // A seam for the host object under the next id, made active; with a document it gets a
  // phantom. read: the object already holds a stored welding model.
  void addObjInModel(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IModelObjectPtr singleObj, bool read);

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

  WeldingVisualCompObjEditor m_sameSeamsObjMaker;
  VisualObjMap m_sameSeamsVisualObjs;
  uint32_t m_sameSeamsActiveWeld = 1;
  uint32_t m_sameSeamsObj_cntr = 1;
  vtapi::IModelObjectPtr m_compObj;
  std::vector<vtapi::IModelObjectPtr> m_oldObjs;
  std::map<uint32_t, DisplayedParam> m_curveStyles;
  bool m_edit = true;
  bool m_change = false;
};
