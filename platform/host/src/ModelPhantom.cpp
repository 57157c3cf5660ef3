#include "ModelPhantom.h"

#include "Model3D.h"

namespace veltra {

void ModelPhantom::SetTriangles(const std::vector<float>& points, const std::vector<int32_t>& triangles,
                                const std::vector<float>& normals, const std::vector<uint32_t>& colors) {
  trianglePoints_ = points;
  triangles_ = triangles;
  normals_ = normals;
  triangleColors_ = colors;
  if (points.empty() && triangles.empty() && normals.empty() && colors.empty()) {
    polylinePoints_.clear();
    polylines_.clear();
    polylineColors_.clear();
  }
}

void ModelPhantom::SetPolylines(const std::vector<float>& points, const std::vector<int32_t>& polylines,
                                const std::vector<uint32_t>& colors) {
  polylinePoints_ = points;
  polylines_ = polylines;
  polylineColors_ = colors;
}

void ModelPhantom::SetColor(uint32_t color, double ambient, double diffuse, double specularity, double shininess,
                            double transparency, double emission) {
  color_ = color;
  const double optics[6] = {ambient, diffuse, specularity, shininess, transparency, emission};
  std::copy(std::begin(optics), std::end(optics), optics_);
}

void ModelPhantom::SetDisplayOption(int32_t option, bool on) {
  if (option < 1 || option > 31) return;
  const uint32_t bit = 1u << option;
  displayOptions_ = on ? displayOptions_ | bit : displayOptions_ & ~bit;
}

void ModelPhantom::Remove() {
  if (!model_) return;
  Model3D* model = model_;
  model_ = nullptr;
  model->DropPhantom(this);  // may release this object: nothing after it
}

}  // namespace veltra
