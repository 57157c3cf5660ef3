// Build tool: writes an example model of welded joints from its readable list.
//
//   bondara_examples <stage folder> <list> <examples folder> <output.model>
//
// The list gives the plates of an assembly and its welded joints. Each joint is picked as a
// designer picks it, in one path mode of the weld paths maker: edges, faces of one or two sets,
// or curves of two sets. It becomes one composite welding object in the library's welding
// folder with one seam object per seam path the maker gives, made and committed by the welding
// processes' data manager: a realistic fillet of the joint's leg, its section oriented into the
// corner between the plates, its designation filled by the drawing library from the joint's
// designation-parameter XML, in a configuration of its own, and given the joint type the list
// names in the drawing library's designation dialog as a designer gives it. The host rebuilds
// the seams and saves the model.
#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "Frame/Configuration.h"
#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "Frame/WeldingMng.h"
#include "WeldData/WeldingPathsMaker.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldData/WeldingVisualEditor.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/WeldingUtils.h"
#include "veltra/Host.h"
#include "veltra/HostDialogs.h"
#include "vtapi/VtText.h"

namespace {

namespace fs = std::filesystem;

// The density of the weld metal of steel, kg/m³.
constexpr double kSteelDensity = 7850;

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  return fields;
}

bool Numbers(const std::string& text, std::vector<double>& numbers, size_t count) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  numbers.assign(count, 0);
  for (double& number : numbers)
    if (!(in >> number)) return false;
  return true;
}

double Leg(const std::string& text) {
  std::vector<double> leg;
  return Numbers(text, leg, 1) ? leg[0] : 0;
}

std::wstring Wide(const std::string& text) { return vtapi::Utf8ToWide(text); }

WeldingSeamTypeEnum SeamType(const std::string& name) {
  if (name == "joint") return WeldingSeamTypeEnum::Joint;
  if (name == "angle") return WeldingSeamTypeEnum::Angle;
  if (name == "tee") return WeldingSeamTypeEnum::Tee;
  if (name == "overlap") return WeldingSeamTypeEnum::Overlap;
  return WeldingSeamTypeEnum::All;
}

WeldingModeType PathMode(const std::string& name) {
  if (name == "surfaces") return WeldingModeType::surfaces;
  if (name == "sets_of_curves") return WeldingModeType::sets_of_curves;
  if (name == "sets_of_surfaces") return WeldingModeType::sets_of_surfaces;
  return WeldingModeType::trajectories;
}

// A realistic fillet section of the leg, its mass by steel density and its area.
void MakeFillet(WeldingModel& model, double leg) {
  RealisticSectionParam fillet;
  fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {leg, 0}, {0, leg}}}, {}});
  model.setSectionWay(SectionWay::realistic);
  model.setRealisticSectionParam(fillet);
  model.massParam().m_calcMethod = mcm_ByDensityAndCrossSectionalArea;
  model.massParam().m_densityParam.m_densityType = wdt_ManualInput;
  model.massParam().m_densityParam.m_densityTypeParam.m_density = kSteelDensity;
}

std::vector<vtapi::IModelObjectPtr> Items(const vtapi::IModelObjectCollectionPtr& collection) {
  std::vector<vtapi::IModelObjectPtr> items;
  for (int32_t i = 0; collection && i < collection->GetCount(); ++i) items.push_back(collection->GetItem(i));
  return items;
}

bool Near(const MbCartPoint3D& a, const MbCartPoint3D& b) { return a.DistanceToPoint(b) < 1e-6; }

// The model edge between the two points.
vtapi::IModelObjectPtr EdgeBetween(const vtapi::IVeltraDocument3DPtr& document, const MbCartPoint3D& from,
                                   const MbCartPoint3D& to) {
  for (const auto& edge : Items(vtapi::IPart3DPtr(document->GetTopPart())->GetEntityCollection(vtapi::vt3d_edge))) {
    const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
    const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
    if ((Near(a, from) && Near(b, to)) || (Near(a, to) && Near(b, from))) return edge;
  }
  return nullptr;
}

// The face of a component through the point whose outer normal is the normal.
vtapi::IModelObjectPtr FaceThrough(const vtapi::IVeltraDocument3DPtr& document, const MbCartPoint3D& point,
                                   const MbVector3D& normal) {
  for (const auto& face : Items(vtapi::IPart3DPtr(document->GetTopPart())->GetEntityCollection(vtapi::vt3d_face))) {
    const auto geometry = vtapi::IModelGeometryPtr(face)->GetFace();
    double u = 0, v = 0;
    MbVector3D outer;
    if (geometry->DistanceToPoint(point) < 1e-9 && geometry->NearPointProjection(point, u, v, outer) &&
        outer.IsSame(normal, 1e-9))
      return face;
  }
  return nullptr;
}

// One welded joint of the list being written, made as the welded-joint process makes a new one:
// its data manager takes the document's defaults, the joint's parameters and designation, then
// one seam per path, and commits the composite with its seams into the welding folder.
class JointWriter {
 public:
  JointWriter(const vtapi::IVeltraDocumentPtr& document, const fs::path& examples, const std::vector<std::string>& fields)
      : document_(document),
        name_(Wide(fields[1])),
        seamType_(SeamType(fields[2])),
        leg_(Leg(fields[3])),
        jointType_(fields.size() > 6 ? Wide(fields[6]) : std::wstring()),
        maker_(vtapi::IVeltraDocument3DPtr(document)) {
    maker_.setPathMode(fields.size() > 5 ? PathMode(fields[5]) : WeldingModeType::trajectories);
    maker_.setWeldDiameter(2 * leg_);
    std::ifstream in(examples / fields[4], std::ios::binary);
    std::stringstream xml;
    xml << in.rdbuf();
    designation_.SetVersion(6);
    designation_.Set3DParams(Wide(xml.str()));
  }

  bool Begin(veltra::HostDialogs& dialogs) {
    WeldingMng manager(document_);
    folder_ = vtapi::IUserFolderPtr(manager.getWorkFolder());
    dataMng_.setEdit(false);
    if (!dataMng_.initWhenCreate(folder_, Doc3D(), Configuration())) return false;
    CompObjParam& param = dataMng_.getActiveCompObjParam();
    param.setName(name_);
    param.setWeldedParts(PlateWrappers());
    if (!SeamlineModule::Instance().FillDesignationParam(CreateWeldSymbols, &designation_)) return false;
    if (!ChooseJointType(dialogs)) return false;
    dataMng_.getActiveEditor().fillCommonParamBySeamlineParams(designation_, getMassParam(param.massParam()));
    dataMng_.setSeamType(seamType_);
    // A realistic fillet of the leg, weighed by the density of steel and the section's area.
    RealisticSectionParam fillet;
    fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {leg_, 0}, {0, leg_}}}, {}});
    dataMng_.setWeldRadius(leg_);
    dataMng_.setSectionWay(SectionWay::realistic);
    dataMng_.setRealisticSectionParam(fillet);
    param.setDensityType(wdt_ManualInput);
    dataMng_.setDensityValue(kSteelDensity);
    dataMng_.setMassCalcMethod(mcm_ByDensityAndCrossSectionalArea);
    compObj_ = dataMng_.getActiveEditor().createWeldingCompTreeObject(folder_, Doc3D());
    dataMng_.setCompObj(compObj_);
    return static_cast<bool>(compObj_);
  }

  // The joint welds these plates (by name) instead of all of them.
  bool SetWeldedParts(const std::vector<std::string>& names) {
    weldedParts_.clear();
    for (const auto& name : names) {
      const auto plates = Plates();
      const auto found = std::find_if(plates.begin(), plates.end(), [&](const auto& plate) { return plate->GetName() == Wide(name); });
      if (found == plates.end()) return false;
      weldedParts_.push_back(*found);
    }
    dataMng_.getActiveCompObjParam().setWeldedParts(PlateWrappers());
    return true;
  }

  // The name of the next seam the picks make.
  void NameSeam(const std::string& name) { names_.push_back(Wide(name)); }
  // Picks the model edge between the points.
  bool PickEdge(const MbCartPoint3D& from, const MbCartPoint3D& to) {
    const vtapi::IModelObjectPtr edge = EdgeBetween(Doc3D(), from, to);
    return edge && maker_.addRemoveObj(edge, ActionType::onlyAdd, true);
  }
  // Picks the face through the point with that outer normal, into set 1 or 2 of the sets modes.
  bool PickFace(int set, const MbCartPoint3D& point, const MbVector3D& normal) {
    const vtapi::IModelObjectPtr face = FaceThrough(Doc3D(), point, normal);
    if (!face || set < 1 || set > 2) return false;
    if (maker_.getPathMode() == WeldingModeType::surfaces) return maker_.addRemoveObj(face, ActionType::onlyAdd, true);
    return maker_.addRemoveObj(static_cast<uint64_t>(set - 1), face);
  }
  // Draws a straight curve and picks it into set 1 or 2.
  bool PickCurve(veltra::Host& host, int set, const MbCartPoint3D& from, const MbCartPoint3D& to) {
    const std::wstring name = L"Кривая " + std::to_wstring(++curves_);
    const vtapi::IModelObjectPtr curve = host.AddCurve(document_, name, from, to);
    return curve && set >= 1 && set <= 2 && maker_.addRemoveObj(static_cast<uint64_t>(set - 1), curve);
  }

  // One seam per path the picks give, committed with the joint.
  bool MakeSeams() {
    std::vector<BuildingParamPtr> paths;
    maker_.getResults(paths);
    dataMng_.createWeldsByBuildingParams(Doc3D(), paths);
    const std::vector<vtapi::IAPIObjectPtr> plates = PlateObjects();
    for (auto& [id, data] : dataMng_.getActiveObjs())
      if (data.m_maker) data.m_maker->setWeldedParts(plates);
    dataMng_.createOrEdit(folder_);
    // The seams take the names the list gives them.
    size_t number = 0;
    for (auto& [id, data] : dataMng_.getActiveObjs()) {
      if (number < names_.size() && data.m_obj) {
        data.m_obj->SetName(names_[number]);
        data.m_maker->getPrimaryModel()->setName(names_[number]);
      }
      ++number;
    }
    return !paths.empty() && dataMng_.getActiveObjs().size() == paths.size();
  }

  // Writes the models again, has the host rebuild the seams and gives the objects the staged library's name.
  void End(const std::wstring& libraryName) {
    dataMng_.getActiveEditor().writeModels(compObj_);
    std::vector<vtapi::IModelObjectPtr> objects{compObj_};
    for (const auto& [id, data] : dataMng_.getActiveObjs()) objects.push_back(data.m_obj);
    for (const auto& object : objects) {
      vtapi::IUserParametersPtr parameters = object;
      if (!parameters) continue;
      parameters->SetLibraryAttributes(libraryName, parameters->GetServiceName(), parameters->GetCommandNumber());
      VeltraAppl::SetUDOParamsModified(object);
    }
  }

 private:
  // The joint type the list names, chosen in the drawing library's designation dialog of the
  // joint's designation and accepted: the library writes the record and its texts.
  bool ChooseJointType(veltra::HostDialogs& dialogs) {
    if (jointType_.empty()) return true;
    dialogs.Expect("QDialogStdHov");
    dialogs.Choose("tipCBox", jointType_);
    dialogs.Click("okButton");
    const bool accepted = SeamlineModule::Instance().RunCommand(EditWeldSymbols, &designation_);
    return accepted && !dialogs.HasPendingScripts();
  }
  vtapi::IVeltraDocument3DPtr Doc3D() const { return vtapi::IVeltraDocument3DPtr(document_); }
  std::vector<vtapi::IModelObjectPtr> Plates() const {
    return Items(vtapi::IPart3DPtr(Doc3D()->GetTopPart())->GetObjects(vtapi::vt3d_part));
  }
  std::vector<vtapi::IModelObjectPtr> WeldedParts() const { return weldedParts_.empty() ? Plates() : weldedParts_; }
  std::vector<vtapi::IAPIObjectPtr> PlateObjects() const {
    std::vector<vtapi::IAPIObjectPtr> objects;
    for (const auto& plate : WeldedParts()) objects.emplace_back(plate);
    return objects;
  }
  CompTrObjects PlateWrappers() const {
    CompTrObjects wrappers;
    for (const auto& plate : WeldedParts()) wrappers.emplace_back(vtapi::IVeltraAPIObjectPtr(plate));
    return wrappers;
  }

  vtapi::IVeltraDocumentPtr document_;
  std::wstring name_;
  WeldingSeamTypeEnum seamType_;
  double leg_;
  std::wstring jointType_;
  WeldingPathsMaker maker_;
  std::vector<std::wstring> names_;
  std::vector<vtapi::IModelObjectPtr> weldedParts_;
  int curves_ = 0;
  WeldingModuleTransParam designation_;
  WeldingVisualProcessDataManager dataMng_;
  vtapi::IUserFolderPtr folder_;
  vtapi::IModelObjectPtr compObj_;
};

// A seam that no welded joint holds: a fillet of the leg along the edge between the points.
bool WriteLooseSeam(const vtapi::IVeltraDocumentPtr& document, const std::wstring& libraryName, const std::string& name,
                    double leg, const MbCartPoint3D& from, const MbCartPoint3D& to) {
  const vtapi::IVeltraDocument3DPtr doc3D(document);
  const vtapi::IModelObjectPtr edge = EdgeBetween(doc3D, from, to);
  WeldingVisualCompObjEditor composite;
  const vtapi::IModelObjectPtr seam = edge ? composite.createWeldingSingleTreeObject(doc3D) : nullptr;
  if (!seam) return false;
  auto model = std::make_shared<WeldingModel>();
  auto path = WeldingModel::createParam(wbt_WeldingPath);
  CompTrObject wrapper;
  VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(edge), wrapper, true);
  path->setPath({wrapper});
  model->setBuildingParams(path);
  model->setName(Wide(name));
  MakeFillet(*model, leg);
  seam->SetName(Wide(name));
  composite.addObject(1, seam, model);
  composite.writeModel(1, seam);
  vtapi::IUserParametersPtr parameters = seam;
  parameters->SetLibraryAttributes(libraryName, parameters->GetServiceName(), parameters->GetCommandNumber());
  VeltraAppl::SetUDOParamsModified(seam);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: bondara_examples <stage> <list> <examples folder> <output.model>\n";
    return 2;
  }
  QApplication application(argc, argv);
  const fs::path stage = argv[1];
  // The designations come from the list and the libraries' defaults only: a configuration folder
  // of its own, empty, so that nothing the staged installation kept from earlier runs (the
  // designation texts a command remembers) reaches the example.
  veltra::HostPaths paths = veltra::HostPaths::FromStage(stage);
  paths.configurations = stage / "Temp" / ("examples-config-" + fs::path(argv[4]).stem().string());
  std::error_code ignored;
  fs::remove_all(paths.configurations, ignored);
  fs::create_directories(paths.configurations);
  const struct RemoveOnExit {
    fs::path folder;
    ~RemoveOnExit() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } configuration{paths.configurations};
  veltra::Host host(paths);
  host.RegisterStandardLibraries();
  // The drawing library gives the designations; it loads the staged 3D library beside it.
  if (!host.LoadLibrary(stage / "Libs" / "Seamline" / "libSeamline.vlb")) {
    std::cerr << "cannot load the drawing library\n";
    return 1;
  }
  VeltraAppl::SetVeltra(&host.Api());
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 1;
  }
  // The objects name the staged library by its file name, as the library's own objects do.
  const std::wstring libraryName = L"libBondara.vlb";
  vtapi::IVeltraDocumentPtr document;
  std::unique_ptr<JointWriter> joint;
  bool ok = true;
  const auto endJoint = [&] {
    if (joint && !joint->MakeSeams()) {
      std::cerr << "a joint gives no seam\n";
      ok = false;
    }
    if (joint) joint->End(libraryName);
    joint.reset();
  };
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    std::vector<double> a, b;
    bool done = false;
    if (fields[0] == "document" && fields.size() == 2) {
      document = host.CreateDocument(vtapi::vtDocumentAssembly, Wide(fields[1]));
      if (document) connectSeamlineModule();
      done = static_cast<bool>(document);
    } else if (fields[0] == "plate" && fields.size() == 4 && Numbers(fields[2], a, 3) && Numbers(fields[3], b, 3)) {
      done = static_cast<bool>(host.AddPlate(document, Wide(fields[1]), MbPlacement3D({b[0], b[1], b[2]}, {0, 0, 1}, {1, 0, 0}),
                                             a[0], a[1], a[2]));
    } else if (fields[0] == "joint" && fields.size() >= 5 && fields.size() <= 7 && document) {
      endJoint();
      joint = std::make_unique<JointWriter>(document, fs::path(argv[2]).parent_path(), fields);
      done = joint->Begin(host.Dialogs());
    } else if (fields[0] == "seam" && fields.size() == 4 && joint && Numbers(fields[2], a, 3) && Numbers(fields[3], b, 3)) {
      joint->NameSeam(fields[1]);
      done = joint->PickEdge({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    } else if (fields[0] == "parts" && fields.size() > 1 && joint) {
      done = joint->SetWeldedParts({fields.begin() + 1, fields.end()});
    } else if (fields[0] == "loose" && fields.size() == 5 && document && Numbers(fields[3], a, 3) && Numbers(fields[4], b, 3)) {
      endJoint();
      done = WriteLooseSeam(document, libraryName, fields[1], Leg(fields[2]), {a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    } else if (fields[0] == "seam" && fields.size() == 2 && joint) {
      joint->NameSeam(fields[1]);
      done = true;
    } else if (fields[0] == "edge" && fields.size() == 3 && joint && Numbers(fields[1], a, 3) && Numbers(fields[2], b, 3)) {
      done = joint->PickEdge({a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    } else if (fields[0] == "face" && fields.size() == 4 && joint && Numbers(fields[2], a, 3) && Numbers(fields[3], b, 3)) {
      done = joint->PickFace(std::atoi(fields[1].c_str()), {a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    } else if (fields[0] == "curve" && fields.size() == 4 && joint && Numbers(fields[2], a, 3) && Numbers(fields[3], b, 3)) {
      done = joint->PickCurve(host, std::atoi(fields[1].c_str()), {a[0], a[1], a[2]}, {b[0], b[1], b[2]});
    }
    if (!done) {
      std::cerr << "cannot write: " << line << "\n";
      ok = false;
    }
  }
  endJoint();
  for (const auto& message : host.Messages()) std::cerr << vtapi::WideToUtf8(message.text) << "\n";
  std::wstring error;
  fs::create_directories(fs::path(argv[4]).parent_path());
  if (!ok || !document || !host.SaveModel(document, argv[4], error)) {
    std::cerr << "cannot write " << argv[4] << ": " << vtapi::WideToUtf8(error) << "\n";
    return 1;
  }
  disconnectSeamlineModule();
  return 0;
}
