#pragma once
// Seam paths from what the user picked: where faces meet (one set of faces, or two), or
// between two sets of curves. One building parameter per seam.
#include <memory>
#include <vector>

#include "kernel/MbFace.h"
#include "molvane/BuildingParam.h"
#include "molvane/CompTrObject.h"

// One picked face with the boundary edge it is extended beyond.
struct WeldContourBySurfacesInputData {
  CompTrObject m_surfaceObj;
  CompTrObject m_edgeObj;
  double m_extension = 0;
  ExtensionType m_mode = ExtensionType::Default;
};

struct WeldContourBySurfacesResult {
  BuildingParamPtr m_surfaceParam;
  std::shared_ptr<const MbCurve3D> m_weldingCurve;
  bool m_include = true;
};

class WeldedJointBySurfacesBuilder {
 public:
  // A seam where any two of the faces meet; faces of one component are paired only with
  // sameComponent. Replaces the results; false when no faces meet.
  bool makeWeldContoursBySurfaces(const std::vector<WeldContourBySurfacesInputData>& inputs, bool sameComponent);
  // A seam where a face of the first set meets one of the second.
  bool makeWeldContoursBySetsOfSurfaces(const std::vector<WeldContourBySurfacesInputData>& set1,
                                        const std::vector<WeldContourBySurfacesInputData>& set2);
  // The automatic extension of an input (a manual one is left alone): none for a face that
  // meets its partner in the results as it stands; the size for one that reaches its partner
  // only when grown (the results built with it grown), beyond the boundary edge nearest that
  // seam; the size, without edge, for one in no result.
  bool autoExtendSurface(WeldContourBySurfacesInputData& input, const std::vector<WeldContourBySurfacesResult>& results,
                         double size) const;
  // The face of the input grown by its extension.
  std::shared_ptr<const MbFace> getFace(const WeldContourBySurfacesInputData& input) const;
  void setIncludeResult(size_t index, bool include);
  void reset() { m_results.clear(); }

  std::vector<WeldContourBySurfacesResult> m_results;

 private:
  bool addResult(const WeldContourBySurfacesInputData& input1, const WeldContourBySurfacesInputData& input2);
};

class WeldedByCurvesBuilder {
 public:
  // A seam between the i-th curves of both sets, along the line midway between them; a
  // curve without a partner gives a seam along itself. Replaces the parameters.
  bool makeWeldContoursByCurves(const CompTrObjects& set1, const CompTrObjects& set2);
  void setWeldDiameter(double diameter) { m_weldDiameter = diameter; }
  double getWeldDiameter() const { return m_weldDiameter; }
  void reset() { m_params.clear(); }

  std::vector<BuildingParamPtr> m_params;

 private:
  double m_weldDiameter = 0;
};
