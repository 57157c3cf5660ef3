#pragma once
// What a seam is built from: the path objects of a weld path, the surfaces on both sides of
// a seam between surfaces, and the curve the path builders found.
#include <memory>
#include <vector>

#include "kernel/MbCurve3D.h"
#include "molvane/CompTrObject.h"
#include "molvane/WeldingEnums.h"

// A surface on one side of a seam, with the boundary edge it is extended beyond.
class ExtensionSurfaceParam {
 public:
  ExtensionSurfaceParam() = default;
  ExtensionSurfaceParam(CompTrObject surface, CompTrObject edge, double extension, ExtensionType type)
      : m_surface(std::move(surface)), m_edge(std::move(edge)), m_extension(extension), m_extensionType(type) {}

  // isSpecified: the surface names a host object.
  const CompTrObject& getSurface(bool& isSpecified) const {
    isSpecified = static_cast<bool>(m_surface.object());
    return m_surface;
  }
  const CompTrObject& getEdge() const { return m_edge; }
  double getExtension() const { return m_extension; }
  ExtensionType getExtensionType() const { return m_extensionType; }
  bool operator==(const ExtensionSurfaceParam&) const = default;

  CompTrObject m_surface;
  CompTrObject m_edge;
  double m_extension = 0;
  ExtensionType m_extensionType = ExtensionType::Default;
};

class BuildingParam {
 public:
  explicit BuildingParam(WeldingBuildType type = wbt_Unknown) : m_buildType(type) {}

  WeldingBuildType getBuildingType() const { return m_buildType; }
  // The path objects (edges, curves) in chain order.
  const CompTrObjects& getPath() const { return m_path; }
  void setPath(const CompTrObjects& path) { m_path = path; }
  // The curves of the second set of a weld between two sets of curves.
  const CompTrObjects& getPath2() const { return m_path2; }
  void setPath2(const CompTrObjects& path) { m_path2 = path; }
  const std::vector<ExtensionSurfaceParam>& getParams1() const { return m_params1; }
  const std::vector<ExtensionSurfaceParam>& getParams2() const { return m_params2; }
  void setParams1(const std::vector<ExtensionSurfaceParam>& params) { m_params1 = params; }
  void setParams2(const std::vector<ExtensionSurfaceParam>& params) { m_params2 = params; }
  // The curve a path builder found for the seam (between surfaces, along curves); empty for a
  // weld path, whose curve is its path objects'.
  const std::shared_ptr<const MbCurve3D>& getWeldCurve() const { return m_weldCurve; }
  void setWeldCurve(std::shared_ptr<const MbCurve3D> curve) { m_weldCurve = std::move(curve); }

  // Equal inputs (the found curve is not compared: it follows from them).
  bool operator==(const BuildingParam& other) const {
    return m_buildType == other.m_buildType && m_path == other.m_path && m_path2 == other.m_path2 &&
           m_params1 == other.m_params1 && m_params2 == other.m_params2;
  }

 private:
  WeldingBuildType m_buildType;
  CompTrObjects m_path, m_path2;
  std::vector<ExtensionSurfaceParam> m_params1, m_params2;
  std::shared_ptr<const MbCurve3D> m_weldCurve;
};

using BuildingParamPtr = std::shared_ptr<BuildingParam>;
