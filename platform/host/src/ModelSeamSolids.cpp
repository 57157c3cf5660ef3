/*
 * Replaces the bodies of a seam-solid operation with new ones computed from its stored model.
 * RebuildSeamSolidObject saves the looks of the old bodies and removes them, then SeamSolidResults
 * gives the solids, and each becomes a body owned by the operation. Looks and results are paired
 * by index alone, so their order decides which body gets which name and material.
 */
#include "ModelSeamSolids.h"

#include <string>
#include <vector>

#include "ModelBody.h"
#include "ModelPart.h"
#include "ModelUserObject.h"
#include "kernel/MbSolidUnion.h"
#include "molvane/WeldingSolidModel.h"

namespace veltra {

const wchar_t* const kSeamSolidPluginId = L"{42F3B7B3-48C1-46B9-BF4B-B794BE3F8521}";

namespace {

struct SeamSolidBodyLook {
  std::wstring name;
  double density = 0;
  std::wstring material, location, library;
};

// Gathers the bodies in a separate vector, so the caller can remove them from the model while
// looping over it.
std::vector<ModelBody*> SeamSolidBodiesOf(ModelUserObject& operation) {
  std::vector<ModelBody*> bodies;
  for (ModelBody* body : operation.Part()->Bodies())
    if (body->GetOwner() && body->GetOwner()->GetId() == operation.GetId()) bodies.push_back(body);
  return bodies;
}

// The solids the operation gives and the default name of each.
std::vector<std::pair<MbSolid, std::wstring>> SeamSolidResults(ModelUserObject& operation) {
  const CompTrObject wrapper{vtapi::IVeltraAPIObjectPtr(static_cast<vtapi::IVeltraAPIObject*>(&operation))};
  WeldingSolidModelEditor editor;
  if (!editor.readModel(wrapper)) return {};
  std::vector<std::pair<MbSolid, std::wstring>> results;
  std::vector<MbSolid> solids;
  for (const CompTrObject& seam : editor.checkedSeams(wrapper)) {
    auto* object = dynamic_cast<ModelUserObject*>(seam.object().get());
    // A skipped seam leaves no gap: if the second of three is empty, the third becomes result 1
    // and takes the look saved at 1.
    if (!object || object->Seam().IsEmpty()) continue;
    solids.push_back(object->Seam());
    results.emplace_back(object->Seam(), object->GetName());
  }
  // A union with no solids falls through and returns the empty list.
  if (editor.model()->m_resultType == SeamSolidResultType::Union && !solids.empty())
    return {{UniteSolids(solids), operation.GetName()}};
  return results;
}

}  // namespace

void RebuildSeamSolidObject(ModelUserObject& operation) {
  if (operation.GetObjectType() != vtapi::vt3d_UserObjectOperation || operation.GetClassId() != kSeamSolidPluginId)
    return;
  Model3D& model = operation.Model();
  std::vector<SeamSolidBodyLook> looks;
  for (ModelBody* body : SeamSolidBodiesOf(operation)) {
    looks.push_back({body->GetName(), body->GetDensity(), body->GetMaterialName(), body->GetMaterialLocation(),
                     body->GetMaterialLibrary()});
    model.Remove(body->GetId());
  }
  const auto results = SeamSolidResults(operation);
  for (size_t i = 0; i < results.size(); ++i) {
    // The seams' bodies are in the top part's coordinates.
    const MbSolid solid = results[i].first.Transformed(operation.Part()->GetInplaceMatrix().Inverted());
    ModelBody* body = model.AddBody(operation.Part(), results[i].second, solid, operation.GetName());
    // The owner that came with the body must be fetched before SetOwner; afterwards GetOwner would
    // give the operation, and the Remove below would take that out.
    const vtapi::IModelObjectPtr made = body->GetOwner();
    body->SetOwner(static_cast<vtapi::IModelObject*>(&operation));
    model.Remove(made->GetId());
    // Bodies beyond the saved looks keep their defaults: with two looks and three results, the
    // third is left as made.
    if (i >= looks.size()) continue;
    body->SetName(looks[i].name);
    body->SetMaterial(looks[i].density, looks[i].material, looks[i].location, looks[i].library);
  }
}

}  // namespace veltra
