#include "WeldData/RenderTessellation.h"

#include <utility>

#include "hlp22/VeltraApplModel.h"

namespace render_tessellation {

bool getFacesTessellation(const std::vector<MbFloatGrid>& grids, FaceLists& lists) {
  size_t pointCount = 0, triangleCount = 0;
  for (const MbFloatGrid& grid : grids) {
    if (!grid.IsVisible()) continue;
    pointCount += grid.PointsCount();
    triangleCount += grid.TrianglesCount();
  }
  lists.points.reserve(pointCount * 3);
  lists.normals.reserve(pointCount * 3);
  lists.indexes.reserve(triangleCount * 3);
  uint32_t offset = 0;
  for (const MbFloatGrid& grid : grids) {
    if (!grid.IsVisible()) continue;
    for (const MbFloatPoint3D& point : grid.Points()) lists.points.insert(lists.points.end(), {point.x, point.y, point.z});
    for (const MbFloatPoint3D& normal : grid.Normals())
      lists.normals.insert(lists.normals.end(), {normal.x, normal.y, normal.z});
    for (const MbFloatTriangle& triangle : grid.Triangles())
      lists.indexes.insert(lists.indexes.end(), {static_cast<int32_t>(triangle.j1 + offset),
                                                 static_cast<int32_t>(triangle.j2 + offset),
                                                 static_cast<int32_t>(triangle.j3 + offset)});
    offset += static_cast<uint32_t>(grid.PointsCount());
  }
  return !lists.points.empty() && !lists.normals.empty() && !lists.indexes.empty();
}

bool getTessellationByPolygons(const std::vector<MbFloatPolygon3D>& polygons, std::vector<float>& points,
                               std::vector<int32_t>& indexes) {
  std::vector<MbFloatPoint3D> joined;
  std::vector<std::pair<uint32_t, uint32_t>> loops;
  for (const MbFloatPolygon3D& polygon : polygons) {
    loops.emplace_back(static_cast<uint32_t>(joined.size()), static_cast<uint32_t>(polygon.Count()));
    joined.insert(joined.end(), polygon.Points().begin(), polygon.Points().end());
  }
  points = VeltraAppl::CopyVectorToVariant(joined);
  indexes = VeltraAppl::FillGridPolygons(loops);
  return !points.empty() && !loops.empty();
}

void setFaceColor(const vtapi::IExternalTessellationObjectPtr& phantom, vtapi::Color color) {
  phantom->SetColor(color, 0.5, 0, 0, 0.8, 0.3, 1.0);
}

}  // namespace render_tessellation
