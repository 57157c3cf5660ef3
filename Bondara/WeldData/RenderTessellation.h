#pragma once
// The lists the host's phantom objects take, made from kernel grids and polygons.
#include <cstdint>
#include <vector>

#include "kernel/MbFloatGrid.h"
#include "kernel/MbFloatPolygon3D.h"
#include "vtapi/VtAPI.h"

namespace render_tessellation {

struct FaceLists {
  std::vector<float> points;
  std::vector<int32_t> indexes;
  std::vector<float> normals;
};

// The shown grids joined into flat lists, each grid's triangles shifted past the points of the
// grids before it; true when points, normals and triangles are all there.
bool getFacesTessellation(const std::vector<MbFloatGrid>& grids, FaceLists& lists);
// The polygons as one polyline set, a loop per polygon; true when it has points and loops.
bool getTessellationByPolygons(const std::vector<MbFloatPolygon3D>& polygons, std::vector<float>& points,
                               std::vector<int32_t>& indexes);
// The colour of shaded faces with their optical numbers.
void setFaceColor(const vtapi::IExternalTessellationObjectPtr& phantom, vtapi::Color color);

}  // namespace render_tessellation
