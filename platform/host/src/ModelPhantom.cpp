#include "ModelPhantom.h"

#include <algorithm>
#include <cstdio>

#include "Model3D.h"
#include "PanelControl.h"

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

namespace {

template <class Number>
std::string ListText(const std::vector<Number>& values) {
  std::string text = "{";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? " " : "") + NumberText(static_cast<double>(values[i]));
  return text + "}";
}

std::string HexColor(uint32_t color) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%06X", color);
  return buffer;
}

// Polylines are written as their point count followed by their indexes.
size_t PolylineCount(const std::vector<int32_t>& polylines) {
  size_t count = 0;
  for (size_t at = 0; at < polylines.size(); at += static_cast<size_t>(std::max(polylines[at], 0)) + 1) ++count;
  return count;
}

}  // namespace

std::string ModelPhantom::Describe() const {
  std::string text = visible_ ? "shown" : "hidden";
  text += " colour " + HexColor(color_) + " optics";
  for (double optic : optics_) text += " " + NumberText(optic);
  std::vector<int32_t> options;
  for (int32_t option = 1; option < 32; ++option)
    if (displayOptions_ & (1u << option)) options.push_back(option);
  text += " options " + ListText(options) + " list1 " + ListText(attributes1_) + " list2 " + ListText(attributes2_);
  text += " points " + std::to_string(trianglePoints_.size() / 3) + " triangles " + std::to_string(triangles_.size() / 3);
  text += " polyline-points " + std::to_string(polylinePoints_.size() / 3) + " polylines " +
          std::to_string(PolylineCount(polylines_)) + " placements [";
  for (size_t at = 0; at + 16 <= placements_.size(); at += 16)
    text += std::string(at ? ", " : "") + NumberText(placements_[at + 12]) + " " + NumberText(placements_[at + 13]) +
            " " + NumberText(placements_[at + 14]);
  return text + "]";
}

}  // namespace veltra
