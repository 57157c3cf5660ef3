#pragma once
// The editor of one single spot object: its spot model, the objects the spots stand on and
// the warning when a depth does not fit on the spot line.
#include <vector>

#include "WeldedJoints/WeldingParamsType.h"
#include "molvane/ResistanceRebuilder.h"
#include "molvane/WeldingModuleTransParam.h"
#include "vtapi/VtAPI.h"

class ResistanceSingleObjVisualEditor : public ResistanceEditor {
 public:
  using ResistanceEditor::ResistanceEditor;
  ~ResistanceSingleObjVisualEditor() override;

  ResistanceMethodType getMethodType() const;
  ResistanceSectionWay getSectionWay() const;
  const ResistanceSectionParameters& getSectionParameters() const;

  void setMethodType(ResistanceMethodType type);
  void setSectionWay(ResistanceSectionWay way);
  void setPlacementType(ResistancePlacementType type);
  void setPointCount(uint32_t count);
  void setStepLength(double length);
  void setSpotDiameter(uint32_t diameter);
  void setAutoDepth(bool automatic);
  void setInvertNormal(bool inverted);
  void setTransferToSurface(bool transfer);
  // With automatic depth off a depth longer than the spot line warns; the value is kept.
  void setDepth(WeldingParamsType kind, double value);
  void setSeamDirection(ResistanceSeamDirectionType direction);
  void setContactPlane(const vtapi::IModelObjectPtr& plane);
  void setPlane(const vtapi::IModelObjectPtr& plane);
  void setRefLeader(const vtapi::IModelObjectPtr& leader);
  void setDesignationType(DesignationType type);

  // The designation of a block: the macro object that draws it and the five leader texts.
  void fillDesignationBySeamlineParams(const WeldingModuleTransParam& block);
  void fillMacroObjBySeamlineParam(const WeldingModuleTransParam& block);
  // Every leader text becomes the block's, empty ones too; nothing without a model.
  void fillTexts(const WeldingModuleTransParam& block);

  // The objects become the only welded objects.
  void setWeldObj(const std::vector<vtapi::IModelObjectPtr>& objects);
  // The welded objects as the method takes them (none for an unknown method): edges, curves,
  // vertices and faces as they are, a part or body as its body.
  void getWeldObjs(std::vector<vtapi::IModelObjectPtr>& objects) const;
  bool writeModel(const vtapi::IModelObjectPtr& singleObj) const;
  bool readModel(const vtapi::IModelObjectPtr& singleObj);

 private:
  static vtapi::IModelObjectPtr surfaceReference(const vtapi::IModelObjectPtr& object);
  ResistanceSingleObjModel& model();
};
