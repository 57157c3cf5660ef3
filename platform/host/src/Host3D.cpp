// The host facade's operations on 3D documents: plates, the model file, STEP, pictures.
#include <fstream>
#include <sstream>

#include "Document.h"
#include "HostFiles.h"
#include "ModelBody.h"
#include "ModelFile.h"
#include "ModelPart.h"
#include "ModelPicture.h"
#include "ModelPoint.h"
#include "ModelUserObject.h"
#include "kernel/MbStepExchange.h"
#include "veltra/Host.h"

namespace veltra {

namespace {

// Null both for a null document and for one without a model, so callers need a single test.
Model3D* ModelOf(const vtapi::IVeltraDocumentPtr& document) {
  return document ? static_cast<Document*>(document.get())->Model() : nullptr;
}

// The model of a part or assembly document; null, with the reason, for any other.
Model3D* RequireModel(const vtapi::IVeltraDocumentPtr& document, std::wstring& error) {
  Model3D* model = ModelOf(document);
  if (!model) error = L"the document is not a part or an assembly";
  return model;
}

// Every body of the model as a STEP component: the part's name, the body in the part's own
// coordinates, the part's in-place matrix.
MbStepAssembly AssemblyOf(Model3D& model) {
  // Solids stay in the coordinates of their part and the matrix carries the position, so nothing
  // is transformed here.
  MbStepAssembly assembly;
  assembly.name = model.Top().GetName();
  for (ModelPart* part : model.Top().PartsBelow()) {
    const auto bodies = part->Bodies();
    for (ModelBody* body : bodies) {
      // A lone body of a component goes out under the part's name, which is what the user sees in
      // the assembly. With two or more bodies the part's name would repeat, so each keeps its own;
      // bodies of the top part do so too.
      const bool own = part != &model.Top() && bodies.size() == 1;
      assembly.components.push_back({own ? part->GetName() : body->GetName(), body->ShownSolid(), part->GetInplaceMatrix()});
    }
  }
  // The seams of welding objects, built in the top part's coordinates (a seam a seam solid
  // took is that operation's body).
  for (ModelUserObject* seam : model.ObjectsOf<ModelUserObject>(vtapi::vt3d_UserDesignationObject3D))
    if (seam->SeamDrawn()) assembly.components.push_back({seam->GetName(), seam->Seam(), MbMatrix3D()});
  return assembly;
}

// The solid (in its own coordinates) placed in the model: in a part a body of that name, in
// an assembly a new component of that name holding it.
vtapi::IModelObjectPtr AddSolid(Model3D& model, const std::wstring& name, const MbSolid& solid,
                                const std::wstring& feature, const MbPlacement3D& placement) {
  // A part document has no component to carry a placement, so the placement is worked into the
  // solid itself. In an assembly the solid stays as given and the new component takes the
  // placement; applying it to both would move the solid twice.
  if (!model.Top().IsAssembly()) {
    ModelBody* body = model.AddBody(&model.Top(), name, solid.Transformed(placement.GetMatrixFrom()), feature);
    return vtapi::IModelObjectPtr(static_cast<vtapi::IModelObject*>(body));
  }
  ModelPart* part = model.AddPart(&model.Top(), name, false, placement);
  model.AddStandardPlanes(part);
  model.AddBody(part, name, solid, feature);
  return vtapi::IModelObjectPtr(static_cast<vtapi::IModelObject*>(part));
}

}  // namespace

vtapi::IModelObjectPtr Host::AddPlate(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                      const MbPlacement3D& placement, double dx, double dy, double dz) {
  Model3D* model = ModelOf(document);
  // Each size must be above zero; otherwise nothing is added.
  if (!model || dx <= 0 || dy <= 0 || dz <= 0) return nullptr;
  // Built at the origin, because AddSolid applies the placement.
  const MbSolid box = MbSolid::MakeBox(MbPlacement3D(), dx, dy, dz);
  vtapi::IModelObjectPtr added = AddSolid(*model, name, box, L"Пластина", placement);
  // Succeeds only in an assembly, where AddSolid returns the new part; in a part document it
  // returns a body and no variables are set. A plate of 200 x 100 x 10 gets length 200, width 100
  // and thickness 10.
  if (ModelPart* part = dynamic_cast<ModelPart*>(added.get())) {
    part->SetVariable({L"Длина", dx, L"length"});
    part->SetVariable({L"Ширина", dy, L"width"});
    part->SetVariable({L"Толщина", dz, L"thickness"});
  }
  return added;
}

vtapi::IModelObjectPtr Host::AddPrism(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                      const MbPlacement3D& placement, size_t sides, double radius, double height) {
  Model3D* model = ModelOf(document);
  const MbSolid prism = MbSolid::MakePrism(MbPlacement3D(), sides, radius, height);
  // The sizes are not checked one by one: a prism that could not be built comes back empty and is
  // refused here.
  if (!model || prism.IsEmpty()) return nullptr;
  return AddSolid(*model, name, prism, L"Призма", placement);
}

vtapi::IModelObjectPtr Host::AddCurve(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                      const MbCartPoint3D& from, const MbCartPoint3D& to) {
  Model3D* model = ModelOf(document);
  // Ends no further apart than the length tolerance would make a curve without a direction, so
  // they are refused.
  if (!model || from.DistanceToPoint(to) <= Math::LengthEps) return nullptr;
  return vtapi::IModelObjectPtr(model->AddCurve(&model->Top(), name, from, to));
}

// Takes the position in model coordinates. An object found within the aperture becomes the point's
// parent and its part the owner; otherwise the top part owns the point and the parent id is 0.
vtapi::IModelObjectPtr Host::AddPoint(const vtapi::IVeltraDocumentPtr& document, const MbCartPoint3D& position) {
  Model3D* model = ModelOf(document);
  if (!model) return nullptr;
  const vtapi::IModelObjectPtr parent = PointParentAt(*model, position, kPointAperture);
  ModelPart* part = parent ? ModelImpl<ModelPart>(parent->GetPart()) : &model->Top();
  MbCartPoint3D local = position;
  // The inverse in-place matrix brings the position into the owner's coordinates: in a part
  // shifted by 100 along X, model X 130 becomes local X 30.
  local.Transform(part->GetInplaceMatrix().Inverted());
  // Numbered by the points already in the model: with two present the new one is "Точка 3".
  const std::wstring name = L"Точка " + std::to_wstring(model->ObjectsOfKind(vtapi::vt3d_point3D).size() + 1);
  return vtapi::IModelObjectPtr(model->AddPoint(part, name, local, parent ? parent->GetId() : 0));
}

vtapi::IModelObjectPtr Host::AddBody(const vtapi::IVeltraDocumentPtr& document, const std::wstring& name,
                                     const MbSolid& solid) {
  Model3D* model = ModelOf(document);
  if (!model || solid.IsEmpty()) return nullptr;
  // The default placement leaves the solid where its own coordinates put it in the model.
  return AddSolid(*model, name, solid, L"Тело", MbPlacement3D());
}

bool Host::SaveModel(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file,
                     std::wstring& error) {
  if (!RequireModel(document, error)) return false;
  return WriteHostFile(file, WriteModelText(*static_cast<Document*>(document.get())), error);
}

vtapi::IVeltraDocumentPtr Host::OpenModel(const std::filesystem::path& file, std::wstring& error) {
  return app_->OpenModelFile(file, true, error);
}

// Reads the whole file, then finishes the document before anyone sees it. A file that cannot be
// opened or read leaves the application's document list unchanged.
vtapi::IVeltraDocumentPtr Application::OpenModelFile(const std::filesystem::path& file, bool visible,
                                                     std::wstring& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = L"cannot open " + PathText(file);
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto document = ReadModelText(*this, text.str(), error);
  if (!document) {
    // The path goes in front of the reader's reason, so the message tells which file failed.
    error = PathText(file) + L", " + error;
    return nullptr;
  }
  auto* impl = static_cast<Document*>(document.get());
  // User objects are rebuilt and folder, visibility and path set before the open handlers run, so
  // that handlers meet a complete document that is already listed.
  impl->Model()->RebuildUserObjects();
  impl->SetFolder(PathText(file.parent_path()));
  impl->SetVisible(visible);
  // Kept as an absolute path, which stays right when the current directory changes later.
  impl->openedFile = PathText(std::filesystem::absolute(file));
  documents.push_back(document);
  openDocumentHandlers.Call(document);
  // Activation follows the open event; a document opened invisibly leaves the active one in place.
  if (visible) SetActiveDocument(document);
  return document;
}

bool Host::ExportStep(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file,
                      std::wstring& error) {
  Model3D* model = RequireModel(document, error);
  if (!model) return false;
  const MbStepAssembly assembly = AssemblyOf(*model);
  // Checked before writing, so a model without bodies does not touch an existing file.
  if (assembly.components.empty()) {
    error = L"the model has no body to write";
    return false;
  }
  return WriteStepFile(file, assembly, error);
}

bool Host::ImportStep(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file,
                      std::wstring& error) {
  Model3D* model = RequireModel(document, error);
  if (!model) return false;
  MbStepAssembly assembly;
  // The file is read completely before the model is changed, so a failed read adds nothing.
  if (!ReadStepFile(file, assembly, error)) return false;
  ModelPart& top = model->Top();
  for (const MbStepComponent& component : assembly.components) {
    // The reverse of AssemblyOf: a part document takes each component as a body already moved into
    // place, while an assembly gets a new part per component that carries the placement and holds
    // the solid unmoved.
    if (!top.IsAssembly()) {
      model->AddBody(&top, component.name, component.solid.Transformed(component.placement), L"Импорт");
      continue;
    }
    ModelPart* part = model->AddPart(&top, component.name, false, MbPlacement3D::FromMatrix(component.placement));
    model->AddStandardPlanes(part);
    model->AddBody(part, component.name, component.solid, L"Импорт");
  }
  return true;
}

bool Host::PictureModel(const vtapi::IVeltraDocumentPtr& document, const std::filesystem::path& file,
                        const ModelPictureOptions& options, std::wstring& error) {
  // Only parts and assemblies can be pictured; the reason for a refusal is already in error.
  if (!RequireModel(document, error)) return false;
  return WriteModelPicture(*static_cast<Document*>(document.get()), file, options, error);
}

}  // namespace veltra
