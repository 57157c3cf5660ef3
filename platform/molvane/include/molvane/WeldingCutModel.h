#pragma once
// The cut of seams out of one welded part (edge preparation): the seams that cut it, how they
// cut, and the tool bodies its operation takes out of the part's bodies. The editor builds the
// tools of one part and keeps the model in the part's cut operation; the builder makes the body
// one seam takes out.
#include <memory>
#include <vector>

#include "kernel/MbSolid.h"
#include "molvane/CompTrObject.h"
#include "molvane/WeldingEnums.h"
#include "molvane/WeldingModel.h"

class WeldingCutModel {
 public:
  // A seam (a welding object) that cuts the part; each seam is kept once.
  void addSeam(const CompTrObject& seam);
  const CompTrObjects& getSeams() const { return m_seams; }
  SeamCutType getSeamCutType() const { return m_cutType; }
  void setSeamCutType(SeamCutType type) { m_cutType = type; }
  // The bodies taken out of the part, in the part's own coordinates.
  const std::vector<MbSolid>& getToolBodies() const { return m_tools; }
  void setToolBodies(std::vector<MbSolid> tools) { m_tools = std::move(tools); }

 private:
  CompTrObjects m_seams;
  SeamCutType m_cutType = scm_CutContours;
  std::vector<MbSolid> m_tools;
};

using WeldingCutModelPtr = std::shared_ptr<WeldingCutModel>;

class WeldCutBuilder {
 public:
  // The body the built seam takes out, in the coordinates it was built in: with
  // scm_CutContours its realistic cut contours swept along its whole path; with scm_ByWay its
  // own body (its section along its way), else its cut contours along the path. Empty when the
  // seam gives none.
  static MbSolid seamTool(const WeldingModel& seam, SeamCutType type);
  // The parts of the tool that lie in the bodies (each body's share, none for a body it misses).
  static std::vector<MbSolid> toolsInBodies(const MbSolid& tool, const std::vector<MbSolid>& bodies);
};

class WeldingCutModelEditor {
 public:
  WeldingCutModelEditor();

  // A new empty model; the cut type stays.
  void initModel();
  void setSeamCutType(SeamCutType type);
  SeamCutType getSeamCutType() const { return m_cutType; }
  WeldingCutModel& getModel() { return *m_model; }
  const WeldingCutModel& getModel() const { return *m_model; }
  // Builds the tools of the model's seams for the wrapped component (a part of the model): each
  // seam built from the welding model kept in it, its tool cut to where it meets the part's
  // bodies. True when at least one seam cuts the part.
  bool UpdateModel(const CompTrObject& component);
  // The model into or out of the wrapped operation's data; a damaged record reads as an empty
  // model (and false).
  bool writeModel(const CompTrObject& operation) const;
  bool readModel(const CompTrObject& operation);

 private:
  WeldingCutModelPtr m_model;
  SeamCutType m_cutType = scm_CutContours;
};

// The stored form of a cut model in a user object's data: versioned, read with bounds.
bool writeModel(const CompTrObject& wrapper, const WeldingCutModel& model);
bool readModel(const CompTrObject& wrapper, WeldingCutModel& model);
