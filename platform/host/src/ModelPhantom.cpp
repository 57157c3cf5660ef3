/*
 * Keeps a phantom's geometry, colours, optics and placements as they are handed over, and gives
 * them back as a state copy or as one line of text made from that copy. The setters replace whole
 * lists and check no index, so code that reads the lists has to test them itself. Removal cuts the
 * link to the model first and then lets the model drop the object.
 */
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
  // Four empty lists clear the polylines as well, so one call empties the drawn geometry.
  // Attributes, placements and optics stay as they were.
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
  // Options are bit numbers: option 3 is bit 0x8. The range test keeps the shift inside 32 bits,
  // beyond which it would be undefined.
  if (option < 1 || option > 31) return;
  const uint32_t bit = 1u << option;
  displayOptions_ = on ? displayOptions_ | bit : displayOptions_ & ~bit;
}

void ModelPhantom::Remove() {
  if (!model_) return;
  // The member is cleared before the call, so a second Remove, even one made during DropPhantom,
  // returns at once.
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

// Pads to six digits; a value with its top byte set gives up to eight, which the buffer still
// holds.
std::string HexColor(uint32_t color) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%06X", color);
  return buffer;
}

// Polylines are written as their point count followed by their indexes.
size_t PolylineCount(const std::vector<int32_t>& polylines) {
  size_t count = 0;
  // With 3 0 1 2 2 4 5 the position goes 0, 4, 7 and the count is 2. A negative point count is
  // taken as 0, so each step moves on by at least one and the loop ends.
  for (size_t at = 0; at < polylines.size(); at += static_cast<size_t>(std::max(polylines[at], 0)) + 1) ++count;
  return count;
}

}  // namespace

PhantomState ModelPhantom::State() const {
  PhantomState state;
  state.visible = visible_;
  state.color = color_;
  std::copy(std::begin(optics_), std::end(optics_), state.optics);
  // Turns the bit mask of SetDisplayOption back into option numbers, in rising order.
  for (int32_t option = 1; option < 32; ++option)
    if (displayOptions_ & (1u << option)) state.displayOptions.push_back(option);
  state.attributes1 = attributes1_;
  state.attributes2 = attributes2_;
  state.points = trianglePoints_;
  state.normals = normals_;
  state.triangles = triangles_;
  state.polylinePoints = polylinePoints_;
  state.polylines = polylines_;
  state.polylineColors = polylineColors_;
  state.placements = placements_;
  return state;
}

std::string ModelPhantom::Describe() const {
  const PhantomState state = State();
  std::string text = state.visible ? "shown" : "hidden";
  text += " colour " + HexColor(state.color) + " optics";
  for (double optic : state.optics) text += " " + NumberText(optic);
  text += " options " + ListText(state.displayOptions) + " list1 " + ListText(state.attributes1) + " list2 " +
          ListText(state.attributes2);
  text += " points " + std::to_string(state.points.size() / 3) + " triangles " + std::to_string(state.triangles.size() / 3);
  text += " polyline-points " + std::to_string(state.polylinePoints.size() / 3) + " polylines " +
          std::to_string(PolylineCount(state.polylines)) + " placements [";
  // Elements 12 to 14 of each sixteen are the translation; an incomplete matrix at the end is left
  // out.
  for (size_t at = 0; at + 16 <= state.placements.size(); at += 16)
    text += std::string(at ? ", " : "") + NumberText(state.placements[at + 12]) + " " +
            NumberText(state.placements[at + 13]) + " " + NumberText(state.placements[at + 14]);
  return text + "]";
}

}  // namespace veltra
