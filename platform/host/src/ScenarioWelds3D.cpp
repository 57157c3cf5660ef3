// The scenario steps that play an outside caller of the 3D library in the host process: the
// exported check of welded structures, handed the identifiers of named objects, and the
// grouping of named seams into welded joints through the library's module object.
#include <sstream>
#include <type_traits>

#include "Document.h"
#include "Model3D.h"
#include "WeldingModule3DApi.h"
#include "veltra/Scenario.h"
#include "veltra/SharedLibrary.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

// The objects of the active model with that name (parts, bodies and library objects).
vtapi::IModelObjectPtr NamedObject(Model3D& model, const std::wstring& name) {
  // The first match in the order of the model's objects wins when names repeat; null entries are
  // passed over.
  for (const auto& [id, object] : model.Objects())
    if (object && object->GetName() == name) return object;
  return nullptr;
}

// Names are split at blanks, so an object whose name contains one cannot be given to these steps.
std::vector<std::wstring> Names(std::istringstream& in) {
  std::vector<std::wstring> names;
  for (std::string name; in >> name;) names.push_back(vtapi::Utf8ToWide(name));
  return names;
}

}  // namespace

bool Scenario::RunCheckWeldsStep(std::istringstream& in) {
  std::string library;
  int kind = 0, common = 0, unVisible = 0, rapid = 0;
  auto document = host_.ActiveDocument();
  Model3D* model = document ? static_cast<Document*>(document.get())->Model() : nullptr;
  // The three switches are read as numbers, zero for off and anything else for on. They all stand
  // before the object names, as in "library 1 0 0 1 A B", where kind is 1 and only rapid is on.
  if (!(in >> library >> kind >> common >> unVisible >> rapid) || !model) return false;
  SharedLibrary bondara((host_.Paths().libraries / library).string());
  auto* check = bondara.Resolve<std::remove_pointer_t<CheckWeldsFn>>(CheckWeldsName);
  if (!check) {
    out_ << "  no check of welded structures in " << library << "\n";
    return false;
  }
  const vtapi::IObjectIdentifiersPtr identifiers(document);
  // The check gets the top part as an identifier too, made by the same document as those of the
  // named objects.
  const std::wstring part = identifiers->GetObjectIdentifier(vtapi::IAPIObjectPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart()));
  std::vector<std::wstring> ids;
  for (const auto& name : Names(in)) {
    const auto object = NamedObject(*model, name);
    if (!object) {
      // One unknown name ends the step before the library's check is called.
      out_ << "  no object " << vtapi::WideToUtf8(name) << "\n";
      return false;
    }
    ids.push_back(identifiers->GetObjectIdentifier(vtapi::IAPIObjectPtr(object)));
  }
  std::vector<const wchar_t*> texts;
  // The pointers are taken only once the list of identifiers is complete: growing that list may
  // move its strings and leave earlier pointers dangling. It must stay unchanged until the check
  // returns.
  for (const auto& id : ids) texts.push_back(id.c_str());
  // Zero-filled, so a check that writes nothing reads back as an empty text.
  std::vector<wchar_t> buffer(1024, L'\0');
  const bool answer = check(part.c_str(), kind, texts.data(), texts.size(), common != 0, unVisible != 0, rapid != 0,
                            buffer.data(), buffer.size());
  out_ << "  CheckWelds answers " << (answer ? "true" : "false") << ": \"" << vtapi::WideToUtf8(buffer.data()) << "\"\n";
  // The step succeeds whichever answer the check gave; the answer is only reported.
  return true;
}

bool Scenario::RunGroupSeamsStep(std::istringstream& in) {
  std::string library;
  auto document = host_.ActiveDocument();
  Model3D* model = document ? static_cast<Document*>(document.get())->Model() : nullptr;
  if (!(in >> library) || !model) return false;
  SharedLibrary bondara((host_.Paths().libraries / library).string());
  auto* create = bondara.Resolve<std::remove_pointer_t<CreateWeldingModuleFn>>(CreateWeldingModuleName);
  // A library without the creating function and one whose function returns null end in the same
  // message.
  IWeldingModule3D* module = create ? create() : nullptr;
  if (!module) {
    out_ << "  no module object in " << library << "\n";
    return false;
  }
  std::vector<vtapi::IModelObjectPtr> seams;
  for (const auto& name : Names(in)) {
    const auto seam = NamedObject(*model, name);
    if (!seam) {
      out_ << "  no seam " << vtapi::WideToUtf8(name) << "\n";
      return false;
    }
    seams.push_back(seam);
  }
  // The reference is held around the grouping call, and the module is not touched after its
  // release.
  module->AddRef();
  const bool grouped = module->MakeGroupsSeams(seams);
  module->Release();
  out_ << "  MakeGroupsSeams answers " << (grouped ? "true" : "false") << "\n";
  return true;
}

}  // namespace veltra
