// Scenario steps on 3D documents.
#include <locale>
#include <map>

#include "Application.h"
#include "Document.h"
#include "ModelBody.h"
#include "ModelPart.h"
#include "ModelPoint.h"
#include "ModelUserObject.h"
#include "veltra/Scenario.h"

namespace veltra {

namespace {

// Reads a single word, so the file name cannot hold spaces. An absolute path is taken as it is.
std::filesystem::path InWork(const Host& host, std::istringstream& in) {
  std::string rest;
  in >> rest;
  std::filesystem::path file = rest;
  return file.is_relative() ? host.Paths().work / file : file;
}

// Null means there is no 3D model to work on; RunModelStep uses this to leave "picture" and
// "select" to the 2D steps.
Model3D* ActiveModel(Host& host) {
  auto document = host.ActiveDocument();
  return document ? static_cast<Document*>(document.get())->Model() : nullptr;
}

// The library object of the active model with that name, or null. "Joint > Object" names the
// object of that name that the library object "Joint" owns, as the model tree shows it.
vtapi::IModelObjectPtr LibraryObjectNamed(Host& host, const std::wstring& name) {
  Model3D* model = ActiveModel(host);
  if (!model) return nullptr;
  // The name is split at the first " > ", whose three characters the + 3 skips: "Joint > Seam 1"
  // looks for "Seam 1" owned by "Joint".
  const size_t separator = name.find(L" > ");
  const bool owned = separator != std::wstring::npos;
  const std::wstring own = owned ? name.substr(separator + 3) : name;
  for (const auto& [id, object] : model->Objects()) {
    vtapi::IUserParametersPtr parameters = object;
    // Objects without user parameters or without a library file name are not library objects and
    // are passed over, even if the name fits.
    if (!parameters || parameters->GetLibraryFileName().empty() || object->GetName() != own) continue;
    if (!owned) return object;
    const vtapi::IFeaturePtr feature = object;
    const vtapi::IModelObjectPtr owner = feature ? vtapi::IModelObjectPtr(vtapi::IAPIObjectPtr(feature->GetOwnerFeature())) : nullptr;
    // A wrong owner does not end the search, so objects of one name under different joints can be
    // told apart.
    if (owner && owner->GetName() == name.substr(0, separator)) return object;
  }
  return nullptr;
}

// A typed value of a property step: true or false, a whole number, a number, else a text.
vtapi::PropertyValue StepValue(const std::string& word) {
  vtapi::PropertyValue value;
  if (word == "true" || word == "false") {
    value.SetBool(word == "true");
    return value;
  }
  // The order of the attempts decides the type: "12" becomes a whole number. For "2.5" stoll stops
  // after one character, used is 1 and not 3, and the word goes on to the reading as a double.
  size_t used = 0;
  try {
    const long long whole = std::stoll(word, &used);
    if (used == word.size()) {
      value.SetInt(whole);
      return value;
    }
    std::istringstream number(word);
    number.imbue(std::locale::classic());
    double figure = 0;
    // The peek demands that the number fills the word, so "12mm" ends as a text. A word stoll
    // cannot begin to read, such as "steel", throws and also ends as a text.
    if (number >> figure && number.peek() == std::char_traits<char>::eof()) {
      value.SetDouble(figure);
      return value;
    }
  } catch (const std::exception&) {
  }
  value.SetString(FromUtf8(word));
  return value;
}

// What a 3D point stands on: "on face of "part"", or "free".
std::string PointParentText(const vtapi::IModelObjectPtr& point) {
  const vtapi::IPoint3DPtr typed = point;
  const vtapi::IModelObjectPtr parent = typed ? typed->GetParentReference() : nullptr;
  if (!parent) return "free";
  // Whatever is not an edge is reported as a face.
  const bool edge = vtapi::IVeltraAPIObjectPtr(parent)->GetObjectType() == vtapi::vt3d_edge;
  return std::string("on ") + (edge ? "edge" : "face") + " of \"" + ToUtf8(parent->GetPart()->GetName()) + "\"";
}

// Skips leading blanks and keeps those inside, so it can read names of several words; empty when
// nothing is left on the line.
std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

// Ten significant digits hide the rounding noise of calculations: 0.1 + 0.2 prints as 0.3.
// Trailing zeros are not printed.
std::string Figure(double value) {
  std::ostringstream out;
  out.precision(10);
  out << value;
  return out.str();
}

void PrintVariables(Model3D& model, vtapi::ObjectId owner, const std::vector<vtapi::ModelVariable>& variables,
                    std::ostream& out) {
  for (const vtapi::ModelVariable& variable : variables) {
    out << "      variable \"" << ToUtf8(variable.name) << "\" = " << Figure(variable.value) << " (\""
        << ToUtf8(variable.note) << "\")";
    // Traits are keyed by owner and name, so equal variable names in two objects do not share
    // them. A variable without traits ends after its note.
    const auto traits = model.VariableTraitsMap().find({owner, variable.name});
    if (traits != model.VariableTraitsMap().end()) {
      if (traits->second.boolean) out << " boolean";
      if (!traits->second.expression.empty()) out << " = \"" << ToUtf8(traits->second.expression) << "\"";
    }
    out << "\n";
  }
}

// A part's variables and its operations' classes and variables (the operations themselves
// are listed after the welding objects).
void PrintPartOperations(Model3D& model, ModelPart& part, std::ostream& out) {
  if (!part.GetVariables().empty()) {
    out << "    variables:\n";
    PrintVariables(model, part.GetId(), part.GetVariables(), out);
  }
  for (const auto& object : model.ObjectsInPart(&part, vtapi::vt3d_UserObjectOperation)) {
    auto* operation = ModelImpl<ModelUserObject>(object);
    // An object with no ModelUserObject behind it is skipped.
    if (!operation) continue;
    out << "    operation \"" << ToUtf8(operation->GetName()) << "\" class " << ToUtf8(operation->GetClassId())
        << ", " << operation->GetUserDataSize() << " bytes\n";
    PrintVariables(model, operation->GetId(), operation->GetVariables(), out);
  }
}

// A body of a library's operation names it; a body of its own material gives its density
// (kg/m³), material and mass (kg).
void PrintBodyMaterial(ModelBody& body, std::ostream& out) {
  // Continues the body line that PrintSummary has begun and leaves the line break to it.
  const vtapi::IModelObjectPtr owner = body.GetOwner();
  if (owner && vtapi::IVeltraAPIObjectPtr(owner)->GetObjectType() == vtapi::vt3d_UserObjectOperation)
    out << ", of \"" << ToUtf8(owner->GetName()) << "\"";
  // A density of zero or less means the body has no material of its own, and the line ends here.
  if (body.GetDensity() <= 0) return;
  // Density is held in kg/mm³, hence the factor: 7.85e-6 prints as 7850. The mass multiplies the
  // unscaled value by the volume, so 1000 mm³ give 0.00785 kg.
  out << ", density " << Figure(body.GetDensity() * 1e9) << " of \"" << ToUtf8(body.GetMaterialName())
      << "\", mass " << Figure(body.GetDensity() * body.Solid().Volume());
}

// Goes through the model in three passes: the parts with their bodies, points and operations, then
// the welding objects, then the library operations with their body counts.
void PrintSummary(Model3D& model, std::ostream& out) {
  for (ModelPart* part : model.Top().PartsBelow()) {
    out << "  part \"" << ToUtf8(part->GetName()) << "\"";
    // A part without a parent is not placed in anything, so no position is printed for it.
    if (part->Parent()) {
      const MbCartPoint3D origin = part->GetPlacement().GetOrigin();
      out << " at " << Figure(origin.x) << " " << Figure(origin.y) << " " << Figure(origin.z);
    }
    out << "\n";
    for (ModelBody* body : part->Bodies()) {
      const MbSolid& solid = body->ShownSolid();
      out << "    body \"" << ToUtf8(body->GetName()) << "\": " << solid.FacesCount() << " faces, " << solid.EdgesCount()
          << " edges, " << solid.VerticesCount() << " vertices, volume " << Figure(solid.Volume());
      PrintBodyMaterial(*body, out);
      out << "\n";
    }
    for (const auto& object : model.ObjectsInPart(part, vtapi::vt3d_point3D)) {
      MbCartPoint3D at;
      vtapi::IModelGeometryPtr(object)->GetPoint(at);
      out << "    point \"" << ToUtf8(object->GetName()) << "\" at " << Figure(at.x) << " " << Figure(at.y) << " "
          << Figure(at.z) << ", " << PointParentText(object) << "\n";
    }
    PrintPartOperations(model, *part, out);
  }
  // The welding objects: each composite with its folder, each seam with its body and variables.
  for (auto type : {vtapi::vt3d_UserDesignationCompObj, vtapi::vt3d_UserDesignationObject3D})
    for (ModelUserObject* object : model.ObjectsOf<ModelUserObject>(type)) {
      out << "  " << (type == vtapi::vt3d_UserDesignationCompObj ? "welded joint" : "seam") << " \""
          << ToUtf8(object->GetName()) << "\"";
      if (const vtapi::IModelObjectPtr folder = object->GetFolder()) out << " in \"" << ToUtf8(folder->GetName()) << "\"";
      // An object without a seam body gets neither the volume nor the remark after it.
      if (!object->Seam().IsEmpty()) out << ": body of volume " << Figure(object->Seam().Volume());
      if (!object->Seam().IsEmpty() && !object->SeamDrawn()) out << " (taken into a seam solid)";
      out << "\n";
      // Here the variable's note serves as the label, not its name as in PrintVariables.
      for (const vtapi::ModelVariable& variable : object->GetVariables())
        out << "    " << ToUtf8(variable.note) << " = " << Figure(variable.value) << "\n";
    }
  for (ModelUserObject* object : model.ObjectsOf<ModelUserObject>(vtapi::vt3d_UserObjectOperation)) {
    size_t bodies = 0;
    // Counts the bodies in the operation's own part. Owner and operation are matched by id, since
    // one is held as an interface and the other as the implementing class.
    for (ModelBody* body : object->Part()->Bodies())
      if (body->GetOwner() && body->GetOwner()->GetId() == object->GetId()) ++bodies;
    out << "  operation \"" << ToUtf8(object->GetName()) << "\" (command " << object->GetCommandNumber() << ", icon "
        << ToUtf8(object->GetIcon()) << (object->IsPropertyEditable() ? ", editable" : "") << "): " << bodies
        << (bodies == 1 ? " body" : " bodies") << "\n";
  }
}

// A relative model file is looked for beside the scenario, then in the work folder, then below
// the libraries (the examples they ship).
std::filesystem::path ModelFile(const Host& host, const std::filesystem::path& scenarioFolder, std::istringstream& in) {
  std::string rest;
  in >> rest;
  const std::filesystem::path file = rest;
  if (!file.is_relative()) return file;
  // The first folder that holds the file wins, so a model beside the scenario hides one of the
  // same name in the work folder or the libraries.
  for (const auto& folder : {scenarioFolder, host.Paths().work, host.Paths().libraries})
    if (std::filesystem::exists(folder / file)) return folder / file;
  // With no match the work folder's path is returned anyway, and the failed opening is reported by
  // the caller.
  return host.Paths().work / file;
}

const std::map<std::string, ModelPictureOptions::Style> kStyles = {
    {"shaded", ModelPictureOptions::Style::Shaded}, {"wireframe", ModelPictureOptions::Style::Wireframe}};
const std::map<std::string, ModelPictureOptions::View> kViews = {{"iso", ModelPictureOptions::View::Iso},
                                                                 {"front", ModelPictureOptions::View::Front},
                                                                 {"top", ModelPictureOptions::View::Top},
                                                                 {"side", ModelPictureOptions::View::Side}};

}  // namespace

// After the file come options in any order; a later style or view replaces an earlier one, while
// each "see-through" adds a part. "picture out top see-through Plate" draws from the top with
// "Plate" see-through.
bool Scenario::RunPictureStep(std::istringstream& in) {
  const std::filesystem::path file = InWork(host_, in);
  ModelPictureOptions options;
  for (std::string word; in >> word;) {
    // An unknown word, or "see-through" with no part after it, fails the step before anything is
    // drawn. A part name is one word here.
    if (const auto style = kStyles.find(word); style != kStyles.end()) options.style = style->second;
    else if (const auto view = kViews.find(word); view != kViews.end()) options.view = view->second;
    else if (std::string part; word == "see-through" && in >> part) options.seeThrough.push_back(FromUtf8(part));
    else return false;
  }
  std::wstring error;
  const bool drawn = host_.PictureModel(host_.ActiveDocument(), file, options, error);
  out_ << "  " << (drawn ? "picture " + file.string() : "no picture: " + ToUtf8(error)) << "\n";
  return drawn;
}

// RunStep asks this method before its own verbs. When handled comes back false, the result is
// ignored and the line goes on to the other steps, so the stream must then stand where it stood.
bool Scenario::RunModelStep(const std::string& verb, std::istringstream& in, bool& handled) {
  // Pictures and selections in other documents and files of other kinds are the 2D steps'.
  const auto start = in.tellg();
  std::string argument;
  in >> argument;
  // Reading at the end of the line sets the fail bit, and seekg does not move a failed stream, so
  // the state is cleared first.
  in.clear();
  in.seekg(start);
  // "picture" and "select" need an active model and "open" a file ending in ".model". Other verbs
  // count as handled for now; RunProcess3DStep has the last word on those not matched below.
  handled = ((verb != "picture" && verb != "select") || ActiveModel(host_)) &&
            (verb != "open" || std::filesystem::path(argument).extension() == ".model");
  if (!handled) return false;
  std::wstring error;
  if (verb == "picture") return RunPictureStep(in);
  if (verb == "open") {
    const auto file = ModelFile(host_, folder_, in);
    const bool opened = static_cast<bool>(host_.OpenModel(file, error));
    out_ << "  " << (opened ? "opened " + file.string() : "not opened: " + ToUtf8(error)) << "\n";
    return opened;
  }
  if (verb == "plate") {
    std::string name;
    // The position is optional: "plate P 100 50 10" sets the plate at the origin, since
    // coordinates not given stay 0.
    double dx = 0, dy = 0, dz = 0, x = 0, y = 0, z = 0;
    if (!(in >> name >> dx >> dy >> dz)) return false;
    in >> x >> y >> z;
    const MbPlacement3D placement({x, y, z}, {0, 0, 1}, {1, 0, 0});
    return static_cast<bool>(host_.AddPlate(host_.ActiveDocument(), FromUtf8(name), placement, dx, dy, dz));
  }
  if (verb == "point") {
    MbCartPoint3D position;
    if (!(in >> position.x >> position.y >> position.z)) return false;
    const vtapi::IModelObjectPtr point = host_.AddPoint(host_.ActiveDocument(), position);
    if (!point) return false;
    out_ << "  " << ToUtf8(point->GetName()) << " " << PointParentText(point) << "\n";
    return true;
  }
  if (verb == "export" || verb == "import") {
    const auto file = InWork(host_, in);
    const bool done = verb == "export" ? host_.ExportStep(host_.ActiveDocument(), file, error)
                                       : host_.ImportStep(host_.ActiveDocument(), file, error);
    // The verb builds its own past tense: "export" prints "exported" or "not exported".
    out_ << "  " << (done ? verb + "ed " + file.string() : "not " + verb + "ed: " + ToUtf8(error)) << "\n";
    return done;
  }
  // The words are read in a fixed order before the name takes the rest of the line:
  // "property-change 5 true Joint > Seam 1" sets property 5 to true. "property-choose" has no
  // value and "property-page" has neither id nor value.
  if (verb == "property-page" || verb == "property-change" || verb == "property-choose") {
    // The host's property panel of a library object named by the rest of the line, opened as
    // the host opens it when the object is selected.
    int32_t id = 0;
    std::string word;
    if (verb != "property-page" && !(in >> id)) return false;
    if (verb == "property-change" && !(in >> word)) return false;
    const std::wstring name = FromUtf8(RestOfLine(in));
    const vtapi::IModelObjectPtr object = LibraryObjectNamed(host_, name);
    if (!object) {
      out_ << "  no library object \"" << ToUtf8(name) << "\"\n";
      return false;
    }
    const auto page = host_.GetLibraryPropertiesObject(vtapi::IUserParametersPtr(object)->GetLibraryFileName(),
                                                       vtapi::IVeltraAPIObjectPtr(object));
    if (!page) {
      out_ << "  no property page\n";
      return false;
    }
    if (verb == "property-page") {
      std::istringstream lines(host_.PropertyPanelText(page));
      for (std::string line; std::getline(lines, line);) out_ << "  " << line << "\n";
      return true;
    }
    // StepValue picks the type from the word alone, without asking the page what type the property
    // has.
    const bool done = verb == "property-change" ? host_.ChangeProperty(page, id, StepValue(word))
                                                : host_.ChooseProperty(page, id);
    out_ << "  property " << id << (done ? (verb == "property-change" ? " changed" : " chosen") : " not applied")
         << "\n";
    // A property that was not applied does not fail the step; only the printed line tells the
    // difference.
    return true;
  }
  if (verb == "edit-object") {
    // The user edits a library object of the model: the host runs the command the object
    // carries in its library, or the library command named before the object's name
    // ("edit-object <library> <command> <name>"), the object being the one under edit while
    // the command starts.
    const std::string rest = RestOfLine(in);
    std::wstring name = FromUtf8(rest);
    // The whole rest is tried as a name first, and only if no object has it are library and
    // command split off. "edit-object Lib 12 Seam 1" thus runs command 12 of "Lib" on "Seam 1",
    // unless an object is called "Lib 12 Seam 1".
    vtapi::IUserParametersPtr object = LibraryObjectNamed(host_, name);
    std::wstring library;
    uint32_t command = 0;
    if (!object) {
      std::istringstream named(rest);
      std::string libraryWord;
      if (named >> libraryWord >> command) {
        name = FromUtf8(RestOfLine(named));
        object = LibraryObjectNamed(host_, name);
        library = FromUtf8(libraryWord);
      }
    }
    if (!object) {
      out_ << "  no library object \"" << rest << "\"\n";
      return false;
    }
    // An empty library means the plain form was used, so both library and command come from the
    // object itself.
    if (library.empty()) {
      library = object->GetLibraryFileName();
      command = static_cast<uint32_t>(object->GetCommandNumber());
    }
    // The document is held in a variable so that the edit object is cleared on the same document,
    // even if the command makes another one active.
    const vtapi::IVeltraDocumentPtr document = host_.ActiveDocument();
    host_.SetEditObject(document, vtapi::IVeltraAPIObjectPtr(object));
    const bool ran = host_.RunCommand(library, command);
    // Cleared whether or not the command ran; otherwise the next command would start with this
    // object still under edit.
    host_.SetEditObject(document, nullptr);
    out_ << "  " << (ran ? "editing \"" + ToUtf8(name) + "\"" : "no command " + std::to_string(command)) << "\n";
    ReportHostCommands();
    return ran;
  }
  if (verb == "select") {
    double x = 0, y = 0, z = 0;
    Model3D* model = ActiveModel(host_);
    if (!model || !(in >> x >> y >> z)) return false;
    const auto found = model->FindObjectsAtPoint({x, y, z}, 0.5);
    // Nothing at the point fails the step. If several objects are found, the first one is
    // selected.
    if (found->GetCount() == 0) return false;
    static_cast<Document*>(host_.ActiveDocument().get())->Select(vtapi::IVeltraAPIObjectPtr(found->GetItem(0)));
    return true;
  }
  if (verb == "user-data") {
    // The storage is null when there is no document services interface to ask, and the read below
    // is then skipped.
    vtapi::IDocumentServicesPtr services = host_.ActiveDocument();
    vtapi::IUserDataStoragePtr storage = services ? services->GetUserDataStorage() : nullptr;
    std::string name;
    vtapi::StorageValue value;
    if (!(in >> name)) return false;
    // A missing storage or value is a valid answer, printed as "(none)"; only a step without a
    // name fails.
    if (!storage || !storage->ReadValue(FromUtf8(name), L"", value)) {
      out_ << "  (none)\n";
      return true;
    }
    // The value may span several lines, and each is indented like the rest of the report.
    std::istringstream lines(ToUtf8(value.GetString()));
    for (std::string line; std::getline(lines, line);) out_ << "  " << line << "\n";
    return true;
  }
  // Both verbs share one method; the flag tells it which was given.
  if (verb == "fill-designation" || verb == "run-designation") return RunFillDesignationStep(in, verb == "run-designation");
  if (verb == "check-welds") return RunCheckWeldsStep(in);
  if (verb == "group-seams") return RunGroupSeamsStep(in);
  if (verb == "summary") {
    Model3D* model = ActiveModel(host_);
    if (!model) return false;
    PrintSummary(*model, out_);
    return true;
  }
  // Gets every verb not matched above, with handled passed on by reference. Verbs such as
  // "version" also come through here, and RunStep reaches them only when handled is false on
  // return.
  return RunProcess3DStep(verb, in, handled);
}

}  // namespace veltra
