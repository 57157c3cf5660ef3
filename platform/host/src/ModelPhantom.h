#pragma once
// A phantom of a 3D document: triangles and polylines drawn over the model, never stored.
#include <string>
#include <vector>

#include "Application.h"
#include "veltra/Host.h"

namespace veltra {

class Model3D;

class ModelPhantom final : public HostObject<vtapi::IExternalTessellationObject> {
 public:
  explicit ModelPhantom(Model3D& model) : model_(&model) {}

  void SetTriangles(const std::vector<float>& points, const std::vector<int32_t>& triangles,
                    const std::vector<float>& normals, const std::vector<uint32_t>& colors) override;
  void SetPolylines(const std::vector<float>& points, const std::vector<int32_t>& polylines,
                    const std::vector<uint32_t>& colors) override;
  void SetPlacements(const std::vector<double>& placements) override { placements_ = placements; }
  void SetPolylineAttributes1(const std::vector<int32_t>& attributes) override { attributes1_ = attributes; }
  void SetPolylineAttributes2(const std::vector<int32_t>& attributes) override { attributes2_ = attributes; }
  void SetColor(uint32_t color, double ambient, double diffuse, double specularity, double shininess,
                double transparency, double emission) override;
  void Show(bool visible) override { visible_ = visible; }
  void SetDisplayOption(int32_t option, bool on) override;
  void Remove() override;

  // One line: shown state, colour and optics, display options, attribute lists, counts of
  // points, triangles and polylines, and the placements' translations.
  std::string Describe() const;
  PhantomState State() const;

  bool visible_ = true;
  uint32_t color_ = 0;
  double optics_[6] = {};
  std::vector<float> trianglePoints_, normals_, polylinePoints_;
  std::vector<int32_t> triangles_, polylines_, attributes1_, attributes2_;
  std::vector<uint32_t> triangleColors_, polylineColors_;
  std::vector<double> placements_;
  uint32_t displayOptions_ = 0;

 private:
  Model3D* model_;  // null once removed
};

}  // namespace veltra
