// Build tool: writes the example drawing of designations from its readable list.
//
//   seamline_designations <stage folder> <designations.list> <output.vcd | output.model>
//
// Each line of the list becomes a designation macro in the drawing's current view: its record
// in the version the line names, a leader with the shelf direction and the designation's text
// on the shelf (for ISO designations their reference and identification lines, symbols and
// texts, drawn as the weld designation command draws them), and the object properties of weld
// designations. The drawing is saved by the emulated host in its own file format. A ".model"
// output is an assembly instead, whose weld designations are designation objects with their
// records and the properties in their product data.
#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "BoundedTextCopy.h"
#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "CDrawOboznSvHovISO.h"
#include "CSeamline.h"
#include "CTextDopZnSvHov.h"
#include "CTextOboznSvHov.h"
#include "CTextOboznSvHovISO.h"
#include "CTextOtherConnect.h"
#include "CWeldSymbols.h"
#include "DesignationList.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "veltra/Host.h"

namespace {

namespace fs = std::filesystem;

// Every designation's leader has its knee at this x, a row of 18 mm below the one before.
constexpr double kKneeX = 20;
constexpr double kRow = 18;

// The text on the leader's shelf: the designation's own text form; a simplified designation
// has no shelf and an ISO designation draws its texts on its own reference line.
std::wstring ShelfText(CDataMacro& data, int32_t kind, CDrawOboznSvHovISO& drawer) {
  std::wstring text;
  if (kind == 2) return g_CSeamline->GetTextOdinHovList(data, true);
  if (kind == 3 || kind == 4 || kind == 5) return text;
  data.GetStringFullOboznWeld(text, &drawer, true, true);
  return text;
}

// The designation's object properties, as the designation command writes them after saving
// it; other joints have properties of their own.
bool WriteProperties(const vtapi::IMacroObjectPtr& macro, CDataMacro& data, int32_t kind,
                     const vtapi::IVeltraDocumentPtr& document, CDrawOboznSvHovISO& drawer,
                     vtapi::IVeltraAPIObjectPtr object = nullptr) {
  if (kind < 0) return true;
  if (!object) object = macro;
  vtapi::ICancelableProgressBarPtr noProgress;
  const int64_t result = CreatePropertyOboznWeld(object, &data, document, false, &drawer, noProgress, false);
  if (result != 0) std::cerr << "property not written: " << result << "\n";
  return result == 0;
}

// The record goes through the text model of its kind, as the designation command stores it.
struct TextModels {
  CTextOboznSvHov seam;
  CTextDopZnSvHov identical;
  CTextOboznSvHovISO iso;
  CTextOtherConnect other;
  int none = 0;
  void* Prepare(CDataMacro& data, const DesignationLine& line) {
    void* model = line.kind == kTypeOboznOther      ? static_cast<void*>(&other)
                  : line.kind == 0 || line.kind == 1 ? static_cast<void*>(&seam)
                  : line.kind == 2                   ? static_cast<void*>(&identical)
                  : line.kind >= 4                   ? static_cast<void*>(&iso)
                                                     : static_cast<void*>(&none);
    if (line.kind == kTypeOboznOther)
      other.SetParam(data.GetParData()->unOb.stParOther);
    else
      data.GetParamMacroObozn(line.kind, model);
    return model;
  }
};

int32_t TableComposition(const DesignationLine& line) {
  return line.fields.count(L"table") ? FieldNumber(line, L"table") : -1;
}

// The stored record damaged as the field "damage" asks: "newer" a record of a later version
// (7 in the top byte of its last word), "cut" one that lost 16 bytes before that word, "kind"
// one of a kind no version knows (9), "nan" one whose seam mass is no number, "short" one of
// which only 3 bytes are left.
bool DamageRecord(vtapi::IMacroObjectPtr& macro, const DesignationLine& line) {
  const auto damage = line.fields.find(L"damage");
  if (damage == line.fields.end()) return true;
  vtapi::IUserParametersPtr attributes = macro;
  std::vector<uint8_t> bytes = attributes ? attributes->GetUserData() : std::vector<uint8_t>();
  if (bytes.size() < 20) return false;
  if (damage->second == L"newer") {
    bytes.back() = 7;
  } else if (damage->second == L"cut") {
    bytes.erase(bytes.end() - 20, bytes.end() - 4);
  } else if (damage->second == L"short") {
    bytes.resize(3);
  } else if (damage->second == L"kind" && bytes.size() == sizeof(ParamMacroObozn)) {
    const int32_t unknownKind = 9;
    std::memcpy(bytes.data() + offsetof(ParamMacroObozn, lTypeObozn), &unknownKind, sizeof unknownKind);
  } else if (damage->second == L"nan" && bytes.size() == sizeof(ParamMacroObozn)) {
    const double noNumber = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(bytes.data() + offsetof(ParamMacroObozn, dSeamMass), &noNumber, sizeof noNumber);
  } else {
    return false;
  }
  return attributes->SetUserData(bytes);
}

// The command that draws an ISO designation's graphics, as the weld designation command does.
class IsoDrawingProcess : public CBaseProcess {};

// The reference line, identification line, symbols and texts of an ISO designation, drawn into
// the designation from its text model with the reference line starting at the leader's knee.
void DrawIsoGraphics(const vtapi::IVeltraDocumentPtr& document, const vtapi::IDrawingContainerPtr& view,
                     vtapi::IMacroObjectPtr& macro, CTextOboznSvHovISO& model, const DesignationLine& line,
                     double y) {
  vtapi::IVeltraDocument2DPtr drawing = document;
  vtapi::IViewPtr shownView = view;
  IsoDrawingProcess process;
  CDrawOboznSvHovISO drawer;
  drawer.SetShelfDirectionISO(line.shelf);
  drawer.CreateTmpMacroISO(drawing, &process);
  drawer.DrawISO(&model, kKneeX, y, 0, false, macro, shownView);
  // The graphics stay in the designation: the drawer lets them go without deleting them.
  drawer.StoreTmpMacroISO(nullptr, false, false);
}

// The texts on the leader of a joint other than a weld, written as the soldered-joint command
// (206) writes them (the example lists' other joints are soldered), with its sign at the knee.
void WriteOtherJointTexts(const vtapi::ILeaderPtr& leader, const CTextOtherConnect& text) {
  leader->SetSignType(vtapi::vtLSolderingSign);
  leader->GetText(vtapi::vtLeaderTextOnBranch)->SetStr(text.GetTextNum());
  leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(text.GetTextUp());
  leader->GetText(vtapi::vtLeaderTextUnderShelf)->SetStr(text.GetTextDown());
}

// A leader's arrow points down and away from the shelf's texts: to the left, and to the right for
// a shelf to the left or downwards (the text of a downward shelf stands left of it).
bool TipRightOfKnee(const DesignationLine& line) { return line.shelf == vtapi::vtLSLeft || line.shelf == vtapi::vtLSDown; }

// The leader of a designation whose knee stands at (kKneeX, y).
vtapi::ILeaderPtr AddLeader(vtapi::IMacroObjectPtr& macro, const DesignationLine& line, double y) {
  vtapi::ILeaderPtr leader = vtapi::ISymbols2DContainerPtr(macro)->GetLeaders()->Add(vtapi::vtDrLeader);
  vtapi::IBaseLeaderPtr base = leader;
  base->GetBranchs()->SetX0(kKneeX);
  base->GetBranchs()->SetY0(y);
  base->GetBranchs()->AddBranch(TipRightOfKnee(line) ? kKneeX + 10 : kKneeX - 10, y - 8);
  leader->SetShelfDirection(line.shelf);
  return leader;
}

bool HasText(const vtapi::ILeaderPtr& leader, vtapi::vtLeaderTextEnum which) {
  vtapi::ITextPtr text = leader->GetText(which);
  return text && !text->GetStr().empty();
}

// The arrow the leader ends in, as the designation commands end it once its texts are written:
// a weld designation of the national standard the half arrow its seam side, its shelf and its
// texts give (the designations of the lists stand for the front side), an ISO designation and
// another joint a full arrow.
void SetArrow(const vtapi::ILeaderPtr& leader, const DesignationLine& line) {
  vtapi::IBaseLeaderPtr base = leader;
  if (line.kind < 0 || line.kind == 4 || line.kind == 5) {
    base->SetArrowType(vtapi::vtArrow);
    return;
  }
  const bool tipLeft = !TipRightOfKnee(line);
  const bool text = line.kind != 3 && (HasText(leader, vtapi::vtLeaderTextOnShelf) ||
                                       HasText(leader, vtapi::vtLeaderTextUnderShelf));
  const bool lower = CWeldSymbols::IsLowerAutoArrow(tipLeft, text, leader->GetShelfDirection(), false);
  base->SetArrowType(lower ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
}

bool AddDesignation(const vtapi::IVeltraDocumentPtr& document, const vtapi::IDrawingContainerPtr& view,
                    const DesignationLine& line, double y) {
  vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
  macro->SetName(line.name);
  macro->SetPlacement(kKneeX, y);
  vtapi::ILeaderPtr leader = AddLeader(macro, line, y);
  TabParWeldAndOther block{};
  CDataMacro data(&block, CSeamline::GetIndexShelfDirection(line.shelf));
  FillDesignationRecord(*data.GetParData(), line);
  g_CSeamline->SetCommandId(line.kind == kTypeOboznOther ? 206 : 200);
  TextModels models;
  void* model = models.Prepare(data, line);
  CDrawOboznSvHovISO drawer;
  if (line.kind == kTypeOboznOther) {
    models.other.SetParamTextOtherConnect();
    WriteOtherJointTexts(leader, models.other);
  } else {
    leader->GetText(vtapi::vtLeaderTextOnShelf)->SetStr(ShelfText(data, line.kind, drawer));
  }
  // A numbered seam shows its number, and the count of its identical seams, on the leader.
  if (line.kind == 0 || line.kind == 1)
    leader->GetText(vtapi::vtLeaderTextOnBranch)
        ->SetStr(CWeldSymbols::GetTextCountAndNumHov(line.kind, FieldNumber(line, L"num"), FieldNumber(line, L"summ"), true));
  SetArrow(leader, line);
  if (line.kind == 4 || line.kind == 5) DrawIsoGraphics(document, view, macro, models.iso, line, y);
  data.SetSaveDocVersion(line.version);
  return data.SaveMacroObozn2D(macro, model, line.kind, 0, TableComposition(line), 1, nullptr) &&
         WriteProperties(macro, data, line.kind, document, drawer) && DamageRecord(macro, line);
}

// A weld designation of the line as a designation object of the model; other joints have none.
bool AddModelDesignation(const vtapi::IVeltraDocumentPtr& document, const DesignationLine& line) {
  if (line.kind < 0) return true;
  vtapi::IModel3DPtr assembly = document;
  vtapi::IVeltraAPIObjectPtr object =
      assembly ? vtapi::IAPIObjectPtr(assembly->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr)) : nullptr;
  vtapi::IUserObject3DPtr user = object;
  vtapi::IWeldingParamPtr parameters = user ? vtapi::IWeldingParamPtr(user->GetParameters()) : nullptr;
  if (!parameters) return false;
  TabParWeldAndOther block{};
  CDataMacro data(&block, CSeamline::GetIndexShelfDirection(line.shelf));
  FillDesignationRecord(*data.GetParData(), line);
  data.SetSaveDocVersion(line.version);
  g_CSeamline->SetCommandId(200);
  TextModels models;
  void* model = models.Prepare(data, line);
  vectorBufData bytes;
  CDrawOboznSvHovISO drawer;
  data.GetParData()->lSostavTextTabl = TableComposition(line);
  return data.SaveParamToVector(model, line.kind, bytes, 1, -1, 1, 0) &&
         parameters->SetParamData(bytes) &&
         WriteProperties(nullptr, data, line.kind, document, drawer, object);
}

// Standard seams of the examples name their template fragments in the picture properties, and
// numbered seams carry the totals of their number, as the length and mass command lists them.
void AddToList(uint64_t* first, uint64_t* last, uint64_t id) {
  if (std::find(first, last, id) != last) return;
  uint64_t* free = std::find(first, last, 0ull);
  if (free != last) *free = id;
}

void ListTableProperties(ParamLibCommand& settings) {
  for (const uint64_t id : {255809499369ull, 259115252653ull, 265981889984ull})
    AddToList(std::begin(settings.uIdSvObSt), std::end(settings.uIdSvObSt), id);
  for (const uint64_t id : {213980853038ull, 220614527190ull}) {
    AddToList(std::begin(settings.uIdSvObSt), std::end(settings.uIdSvObSt), id);
    AddToList(std::begin(settings.uIdSvObNoSt), std::end(settings.uIdSvObNoSt), id);
  }
}

}  // namespace

namespace {

// The view a line names by its field "view" (its number, made when first named); without the
// field the line stays in the view of the line before.
vtapi::IDrawingContainerPtr ViewOfLine(veltra::Host& host, const vtapi::IVeltraDocumentPtr& document,
                                       std::map<int, vtapi::IDrawingContainerPtr>& views, const DesignationLine& line,
                                       const vtapi::IDrawingContainerPtr& current) {
  const int number = FieldNumber(line, L"view");
  if (number <= 0) return current;
  vtapi::IDrawingContainerPtr& view = views[number];
  if (!view) {
    veltra::ViewSpec layout;
    layout.number = number;
    layout.name = L"Вид " + std::to_wstring(number);
    layout.x = 120.0 * (number - 1);
    view = host.AddView(document, layout);
  }
  return view;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: seamline_designations <stage> <designations.list> <output.vcd>\n";
    return 2;
  }
  QGuiApplication application(argc, argv);
  veltra::Host host(veltra::HostPaths::FromStage(argv[1]));
  // The loaded library gives the texts and the data folder; the settings are the defaults.
  host.RegisterStandardLibraries();
  if (!host.LoadLibrary(fs::path(argv[1]) / "Libs" / "Seamline" / "libSeamline.vlb")) {
    std::cerr << "cannot load the drawing library\n";
    return 1;
  }
  g_VeltraApp = &host.Api();
  CSeamline seamline;
  g_CSeamline = &seamline;
  InitParamLibCommand(&seamline.GetParLib(), 0, false);
  ListTableProperties(seamline.GetParLib());
  seamline.SetLoadParamLib(true);
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 1;
  }
  const bool asModel = fs::path(argv[3]).extension() == ".model";
  vtapi::IVeltraDocumentPtr document = asModel ? host.CreateDocument(vtapi::vtDocumentAssembly, L"Рама")
                                               : host.CreateDocument(vtapi::vtDocumentDrawing, L"Обозначения");
  seamline.InitParamSeamline();
  vtapi::IVeltraDocument2DPtr document2D = document;
  vtapi::IDrawingContainerPtr view =
      document2D ? vtapi::IDrawingContainerPtr(document2D->GetViewsAndLayersManager()->GetViews()->GetActiveView())
                 : nullptr;
  std::map<int, vtapi::IDrawingContainerPtr> views{{1, view}};
  double y = 200;  // the knee of the first designation
  bool ok = true;
  for (std::string text; std::getline(in, text);) {
    if (text.empty() || text[0] == '#') continue;
    DesignationLine line;
    const bool parsed = ParseDesignationLine(FromUtf8(text), line);
    y -= FieldValue(line, L"gap");
    if (parsed && document2D) view = ViewOfLine(host, document, views, line, view);
    if (!parsed || !(asModel ? AddModelDesignation(document, line) : AddDesignation(document, view, line, y))) {
      std::cerr << "cannot write the designation: " << text << "\n";
      ok = false;
    }
    y -= kRow;
  }
  fs::create_directories(fs::path(argv[3]).parent_path());
  for (const auto& message : host.Messages()) std::cerr << ToUtf8(message.text) << "\n";
  ok = ok && host.SaveDocument(document, argv[3]);
  g_CSeamline = nullptr;
  g_VeltraApp = nullptr;
  if (!ok) std::cerr << "designations not written\n";
  return ok ? 0 : 1;
}
