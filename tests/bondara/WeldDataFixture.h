#pragma once
// The seam editors on the tee of two plates: the base plate 200 x 100 x 10 and the rib
// 200 x 10 x 80 standing on it at y 45 to 55, with the two joint lines along the rib's feet.
#include <memory>
#include <string>
#include <vector>

#include "WeldingFixture.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldData/WeldingVisualEditor.h"

namespace bondara::test {

class WeldDataTest : public WeldingCodeTest {
 protected:
  static constexpr double kLeg = 5;
  static constexpr double kSteelDensity = 7850;  // kg/m³

  void SetUp() override;

  vtapi::IVeltraDocument3DPtr Doc3D() const { return vtapi::IVeltraDocument3DPtr(document_); }
  vtapi::IModel3DPtr Model() const { return vtapi::IModel3DPtr(document_); }
  // The joint line along the rib's foot at y (45 or 55).
  vtapi::IModelObjectPtr JointLine(double y) const;
  // The face of the part through the point whose outer normal is the normal.
  vtapi::IModelObjectPtr FaceAt(const vtapi::IModelObjectPtr& part, const MbCartPoint3D& point,
                                const MbVector3D& normal) const;
  std::vector<vtapi::IModelObjectPtr> Plates() const { return {base_, rib_}; }
  // A seam of the realistic fillet section of leg 5 along the joint line, its mass by steel
  // density and section area, with its section not yet oriented.
  static std::shared_ptr<WeldingModel> FilletAlong(const vtapi::IModelObjectPtr& edge);
  // A seam of the fillet section between the base's top face and the rib's side face at y.
  std::shared_ptr<WeldingModel> FilletBetweenFaces(double y) const;
  // The fillet along the joint line at y made a single welding object of a new composite one
  // in the welding folder, oriented, written and rebuilt by the host.
  vtapi::IModelObjectPtr WeldedFillet(WeldingVisualCompObjEditor& composite, double y, unsigned id);
  vtapi::IUserFolderPtr WeldingFolder() const;

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IModelObjectPtr base_, rib_;
};

// The designation-parameter XML with a property (by element name) set to the value.
std::wstring WithProperty(const std::wstring& xml, const char* property, const std::string& value);
// The same with an attribute of an element set.
std::wstring WithAttribute(const std::wstring& xml, const char* element, const char* attribute,
                           const std::string& value);
// A new designation-parameter XML holding every element at its empty value.
std::wstring EmptyDesignationXml();
CompTrObject Wrap(const vtapi::IModelObjectPtr& object);

}  // namespace bondara::test
