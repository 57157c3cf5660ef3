#pragma once
// The editor of one spot-weld joint: the composite object, the parameters its spot objects
// share, one entry per single spot object (its host object, editor and phantom), the host
// objects of both kinds and the commit.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Resistance/ed_resistance_singleobj_editor.h"
#include "WeldData/Render.h"
#include "molvane/ResistanceModel.h"
#include "vtapi/VtModel3D.h"

struct ResiistanceObjPropertyParam {
  std::wstring m_name;
  COLORREF m_color = 0;
};

struct ResistanceVisualObjData {
  vtapi::IModelObjectPtr m_obj;
  std::shared_ptr<ResistanceSingleObjVisualEditor> m_maker;
  std::shared_ptr<hlp::IRenderPhantom> m_visualData;
  ResiistanceObjPropertyParam m_objParam;
  WeldingModuleTransParam m_designationParam;
};

using ResistanceVisualData = std::map<uint32_t, ResistanceVisualObjData>;

class ResistanceCompObjVisualEditor {
 public:
  static const std::wstring WELDING_SINGLE_PLUGIN_GUID;
  static const std::wstring WELDING_COMP_PLUGIN_GUID;
  // The commands the host runs when the user edits a spot object or the joint.
  static constexpr int32_t singleObjEditCommand = 990;
  static constexpr int32_t compObjEditCommand = 989;

  ResistanceCompObjVisualEditor();
  virtual ~ResistanceCompObjVisualEditor();
  ResistanceCompObjVisualEditor(const ResistanceCompObjVisualEditor&) = delete;
  ResistanceCompObjVisualEditor& operator=(const ResistanceCompObjVisualEditor&) = delete;

  // -- life cycle and the model tree
  void init(vtapi::IVeltraDocument3DPtr document, vtapi::IModelObjectPtr compObj);
  bool addCompObject(vtapi::IModelObjectPtr compObj);
  uint32_t addObjInModel(vtapi::IVeltraDocument3DPtr document, vtapi::IModelObjectPtr obj, bool edit, bool first);
  void addObject(uint32_t key, vtapi::IModelObjectPtr obj, ResistanceSingleObjModel& model, bool edit);
  void fillParametersTo(ResistanceVisualObjData& data) const;
  // Removes the single object built on the picked object, or adds one on it.
  void addRemoveSingleObj(vtapi::IVeltraDocument3DPtr document, vtapi::IModelObjectPtr picked);
  void clear(uint32_t key);
  // Drops every single object and releases the composite; the parameters stay.
  void clear();
  void clearSingleObjs();
  vtapi::IModelObjectPtr createWeldingCompTreeObject(vtapi::IUserFolderPtr folder, vtapi::IVeltraDocument3DPtr document);
  vtapi::IModelObjectPtr createWeldingSingleTreeObject(vtapi::IVeltraDocument3DPtr document);
  void createWeldingCompTmpObj(vtapi::IModelObjectPtr obj);
  void createWeldingSingleTmpObj(vtapi::IModelObjectPtr obj);
  void createOrEdit(vtapi::IUserFolderPtr folder);
  void writeModels(vtapi::IModelObjectPtr compObj);
  void setPropertyParams(vtapi::IModelObjectPtr obj, const std::wstring& name, COLORREF color);

  // -- objects of the joint
  void getWeldedParts(std::vector<vtapi::IModelObjectPtr>& parts) const;
  void setWeldedParts(const std::vector<vtapi::IModelObjectPtr>& objects);
  bool addRemoveWeldedPartByObj(vtapi::IModelObjectPtr obj);
  // Removes the welded part at the index of the common list; nothing past the end.
  void removeObj(size_t index) { m_compObjModelParam.removePartByIndex(index); }
  void getWeldedObjs(std::vector<vtapi::IModelObjectPtr>& objects) const;
  void setContactPlane(vtapi::IModelObjectPtr obj);
  void setPlane(vtapi::IModelObjectPtr obj);
  void setRefLeader(vtapi::IModelObjectPtr obj);
  vtapi::IModelObjectPtr getContactPlane(bool& isSpecified) const;
  vtapi::IModelObjectPtr getPlane(bool& isSpecified) const;
  vtapi::IModelObjectPtr getRefLeader() const;

  // -- common parameters
  void setMethodType(ResistanceMethodType type);
  void setDepth(WeldingParamsType kind, double value);
  void setSectionWay(ResistanceSectionWay way);
  void setPointCount(uint32_t count);
  void setStepLength(double length);
  void setAutoDepth(bool automatic);
  void setPlacementType(ResistancePlacementType type);
  void setInvertNormal(bool inverted);
  void setTransferToSurface(bool transfer);
  void setSpotDiameter(uint32_t diameter);
  // Only the object at the position; a position outside 0 to count - 1 changes nothing.
  void setSeamDirection(ResistanceSeamDirectionType direction, int32_t position);
  ResistanceSeamDirectionType getSeamDirection(int32_t position) const;
  void setCreateObj2D(bool create);
  void setCreateObj2DToFirstObj();
  void setObjectColor(COLORREF color) { m_compObjModelParam.m_color = color; }
  // Only the object with the full designation, on its model, without a redraw.
  void setDesignationType(DesignationType type);
  // Spreads the common designation block over the single objects that follow it: those without
  // a designation and those still holding the common one they were given before; a spot object
  // given a designation of its own keeps it.
  void fillDesignationBySeamlineParams();
  // One object's share of a common block: its own block takes the description and the record,
  // the full designation only at the full-designation index, its texts from the drawing library.
  static void fillDesignationOf(ResistanceSingleObjVisualEditor& editor, WeldingModuleTransParam& own,
                                const WeldingModuleTransParam& common, bool full);

  ResistanceMethodType getMethodType() const { return m_compObjModelParam.m_methodType; }
  uint32_t getSpotDiameter() const { return m_compObjModelParam.m_sectionParameters.m_spotDiameter; }
  bool isInvertNormal() const { return m_compObjModelParam.m_sectionParameters.m_invertedNorm; }
  bool isTransferToSurface() const { return m_compObjModelParam.m_transferToSurface; }
  ResistanceSectionWay getSectionWay() const { return m_compObjModelParam.m_sectionWay; }
  DesignationType getDesignationType() const { return m_compObjModelParam.m_designationType; }
  double getDepth(WeldingParamsType kind) const;
  uint32_t getPointCount() const;
  double getStepLength() const;
  bool getAutoDepth() const;
  ResistancePlacementType getPlacementType() const;
  // Whether any single object makes the 2D designation; stored as the joint's flag.
  bool getCreateObj2D();
  uint32_t getMinPointCount() const;
  double getMinStepLength() const;

  // -- accessors
  const vtapi::IModelObjectPtr& getCompObj() const { return m_compObj; }
  void setCompObj(vtapi::IModelObjectPtr obj) { m_compObj = std::move(obj); }
  ResistanceVisualData& getActiveObjs() { return m_singleObjsData; }
  const ResistanceVisualData& getActiveObjs() const { return m_singleObjsData; }
  ResistanceCompObjModelParam& getActiveCompObjParam() { return m_compObjModelParam; }
  uint32_t getObjCounterValue() const { return m_singleObjCounter; }
  void incrementObjCounter() { ++m_singleObjCounter; }
  void setEditSingleSeam(bool single) { m_compObjModelParam.m_singleSeamEditing = single; }
  bool getEditSingleSeam() const { return m_compObjModelParam.m_singleSeamEditing; }
  // A position outside 0 to count - 1 becomes -1.
  void setActiveSpotIndex(int32_t index);
  int32_t getActiveSpotIndex() const { return m_compObjModelParam.m_activeSpotIndex; }
  void forcedRedrawPhantom();

 private:
  // The entry at the position in key order; nullptr outside 0 to count - 1.
  ResistanceVisualObjData* entryAt(int32_t position);
  const ResistanceVisualObjData* entryAt(int32_t position) const;
  // The active object alone while single-seam editing is on with an active index, else all.
  template <class Apply>
  void propagate(Apply apply, bool honourSingleSeam = true, bool givePlacementToAll = false);
  static void redraw(ResistanceVisualObjData& data);
  static void release(const vtapi::IModelObjectPtr& obj);
  // One drawn single object's share of the common designation block.
  void fillDesignationOfEntry(ResistanceVisualObjData& data, bool full);
  // Whether the entry has no designation or the one last spread over the joint.
  bool followsCommonDesignation(const ResistanceVisualObjData& data) const;

  vtapi::IModelObjectPtr m_compObj;
  ResistanceCompObjModelParam m_compObjModelParam;
  ResistanceVisualData m_singleObjsData;
  uint32_t m_singleObjCounter = 0;
  bool m_edit = false;
  // The 2D record of the common designation as the spot objects were last given it: the joint's
  // stored one when it is loaded, then each one spread.
  std::vector<uint8_t> m_spreadDesignation;
};
