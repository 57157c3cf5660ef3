#include "InteractiveObjects.h"

#include <cmath>
#include <limits>
#include <string>

#include "Document.h"
#include "DocumentEditEvents.h"
#include "Drawing.h"
#include "Parametric.h"
#include "vtapi/VtCurves.h"

namespace veltra {
namespace {

using Points = std::vector<std::pair<double, double>>;

struct SizeCommand {
  vtapi::DrawingObjectTypeEnum type;
  std::string_view kind;
  const char* name;
  size_t points;  // the points the command asks for
};

constexpr SizeCommand kSizeCommands[] = {
    {vtapi::vtDrLDimension, "lindim", "linear dimension", 2},
    {vtapi::vtDrADimension, "angdim", "angular dimension", 3},
    {vtapi::vtDrDDimension, "diamdim", "diametral dimension", 2},
    {vtapi::vtDrRDimension, "raddim", "radial dimension", 2},
    {vtapi::vtDrRBreakDimension, "rbreakdim", "radial dimension with a break", 2},
    {vtapi::vtDrRough, "rough", "roughness sign", 1},
    {vtapi::vtDrLBreakDimension, "lbreakdim", "linear dimension with a break", 2},
    {vtapi::vtDrABreakDimension, "abreakdim", "angular dimension with a break", 3},
    {vtapi::vtDrArcDimension, "arcdim", "arc dimension", 3},
};

constexpr double kLinearSizeOffset = 10;  // the dimension line's distance when no third point is given
constexpr double kRoughShelf = 10;

const SizeCommand* CommandFor(vtapi::DrawingObjectTypeEnum type) {
  for (const SizeCommand& command : kSizeCommands)
    if (command.type == type) return &command;
  return nullptr;
}

double Degrees(double radians) { return radians * 180 / 3.14159265358979323846; }

// The linear command: two points, the dimension line through the third (or beside them).
void ShapeLinear(Node& d, const Points& p) {
  const auto [x1, y1] = p[0];
  const auto [x2, y2] = p[1];
  d.SetReal("x1", x1);
  d.SetReal("y1", y1);
  d.SetReal("x2", x2);
  d.SetReal("y2", y2);
  const double dx = x2 - x1, dy = y2 - y1;
  const bool level = std::fabs(dy) < 1e-9, upright = std::fabs(dx) < 1e-9;
  d.SetInt("orient", level ? vtapi::vtDimHorizontal : upright ? vtapi::vtDimVertical : vtapi::vtDimAligned);
  double x3 = (x1 + x2) / 2, y3 = (y1 + y2) / 2;
  if (p.size() > 2) {
    std::tie(x3, y3) = p[2];
  } else {
    const double length = std::hypot(dx, dy);
    if (length > 0) {
      x3 -= dy / length * kLinearSizeOffset;
      y3 += dx / length * kLinearSizeOffset;
    }
  }
  d.SetReal("x3", x3);
  d.SetReal("y3", y3);
}

// The angular commands: the vertex, a point of each side; the arc through a fourth point or at
// the nearer side's end.
void ShapeAngular(Node& d, const Points& p) {
  d.SetReal("xc", p[0].first);
  d.SetReal("yc", p[0].second);
  d.SetReal("x1", p[1].first);
  d.SetReal("y1", p[1].second);
  d.SetReal("x2", p[2].first);
  d.SetReal("y2", p[2].second);
  const auto distance = [&](size_t i) { return std::hypot(p[i].first - p[0].first, p[i].second - p[0].second); };
  d.SetReal("r", p.size() > 3 ? distance(3) : std::min(distance(1), distance(2)));
}

// The circle commands: the centre and a point of the circle, where the dimension line ends.
void ShapeCircle(Node& d, const Points& p) {
  const double dx = p[1].first - p[0].first, dy = p[1].second - p[0].second;
  d.SetReal("xc", p[0].first);
  d.SetReal("yc", p[0].second);
  d.SetReal("r", std::hypot(dx, dy));
  d.SetReal("angle", Degrees(std::atan2(dy, dx)));
}

void ShapeRough(Node& d, const Points& p) {
  d.SetReal("x1", p[0].first);
  d.SetReal("y1", p[0].second);
  d.SetReal("x2", p.size() > 1 ? p[1].first : p[0].first + kRoughShelf);
  d.SetReal("y2", p.size() > 1 ? p[1].second : p[0].second);
}

void ShapeSize(Node& d, const Points& points) {
  if (d.Is("lindim") || d.Is("lbreakdim")) return ShapeLinear(d, points);
  if (d.Is("angdim") || d.Is("abreakdim") || d.Is("arcdim")) return ShapeAngular(d, points);
  if (d.Is("rough")) return ShapeRough(d, points);
  ShapeCircle(d, points);
}

void SetSizeText(Node& d, const std::wstring& text) {
  if (text.empty()) return;
  d.SetInt("auto", 0);
  d.SetText("nominal", text);
}

std::string Reference(const Node& node) { return std::to_string(node.Has("ref") ? node.Int("ref") : 0); }

class InteractiveObjects final : public HostObject<vtapi::IInteractiveObjects> {
 public:
  explicit InteractiveObjects(Document& document)
      : document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {}

  vtapi::IDrawingObjectPtr CreateObjectInteractive(vtapi::DrawingObjectTypeEnum type) override {
    if (type == vtapi::vtDrNurbsByPoints) return CreateCurveByPoints();
    Application& app = document_.HostApp();
    Drawing* drawing = document_.GetDrawing();
    const SizeCommand* command = CommandFor(type);
    if (!drawing || !command) {
      app.transcript.push_back("  [host] no command makes objects of type " + std::to_string(type));
      return nullptr;
    }
    if (app.interactiveInputs.empty() || app.interactiveInputs.front().points.size() < command->points) {
      if (!app.interactiveInputs.empty()) app.interactiveInputs.pop_front();
      app.transcript.push_back(std::string("  [host] the ") + command->name + " is given up");
      return nullptr;
    }
    const InteractiveInput input = app.interactiveInputs.front();
    app.interactiveInputs.pop_front();
    Node* view = drawing->CurrentView();
    if (!view) return nullptr;
    NodeRef made = drawing->NewObject(command->kind);
    made.node->SetInt("style", 2);
    made.node->SetInt("auto", 1);
    made.node->SetInt("decimals", 2);
    ShapeSize(*made.node, input.points);
    SetSizeText(*made.node, input.text);
    made.node->SetInt("layer", CurrentLayerOf(*view));
    view->Append(made);
    app.transcript.push_back(std::string("  [host] ") + command->name + " " + Reference(*made.node) + " made: \"" +
                             ToUtf8(DimensionTextOf(*made.node)) + "\"");
    vtapi::IDrawingObjectPtr object = ObjectOf(made.node);
    if (DocumentEditEvents* events = document_.EditEvents()) events->Raise(ObjectEditKind::Create, {object});
    return object;
  }

  bool EditObjectInteractive(const vtapi::IDrawingObjectPtr& object) override {
    Application& app = document_.HostApp();
    Drawing* drawing = document_.GetDrawing();
    Node* node = NodeOf(object);
    if (!drawing || !node || node->Owner() != drawing) return false;
    if (app.interactiveEdits.empty() || !app.interactiveEdits.front().confirmed) {
      if (!app.interactiveEdits.empty()) app.interactiveEdits.pop_front();
      app.transcript.push_back("  [host] editing of object " + Reference(*node) + " cancelled");
      return false;
    }
    const InteractiveEditAnswer answer = app.interactiveEdits.front();
    app.interactiveEdits.pop_front();
    if (IsDimension(*node)) SetSizeText(*node, answer.text);
    app.transcript.push_back("  [host] object " + Reference(*node) + " edited" +
                             (IsDimension(*node) ? ": \"" + ToUtf8(DimensionTextOf(*node)) + "\"" : std::string()));
    return true;
  }

 private:
  // The curve by points: two points or more; "closed" as its text closes it.
  vtapi::IDrawingObjectPtr CreateCurveByPoints() {
    Application& app = document_.HostApp();
    Drawing* drawing = document_.GetDrawing();
    Node* view = drawing ? drawing->CurrentView() : nullptr;
    if (!view || app.interactiveInputs.empty() || app.interactiveInputs.front().points.size() < 2) {
      if (!app.interactiveInputs.empty()) app.interactiveInputs.pop_front();
      app.transcript.push_back("  [host] the curve by points is given up");
      return nullptr;
    }
    const InteractiveInput input = app.interactiveInputs.front();
    app.interactiveInputs.pop_front();
    NodeRef made = drawing->NewObject("nurbs");
    made.node->SetInt("layer", CurrentLayerOf(*view));
    view->Append(made);
    vtapi::INurbsPtr curve = As<vtapi::INurbs>(made.node);
    if (!curve) return nullptr;
    for (const auto& [x, y] : input.points) curve->AddPoint(x, y, 1);
    curve->SetClosed(input.text == L"closed");
    app.transcript.push_back("  [host] curve by points " + Reference(*made.node) + " made of " +
                             std::to_string(input.points.size()) + " points");
    return ObjectOf(made.node);
  }

  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

Node* FrameRecord(const Node& macro) {
  const auto records = macro.ChildrenOf("mframe");
  return records.empty() ? nullptr : records.front();
}

// Whether the node stands in the macro, directly or inside one of its objects.
bool InsideMacro(const Node& macro, const Node* node) {
  for (const Node* at = node ? node->Parent() : nullptr; at; at = at->Parent())
    if (at == &macro) return true;
  return false;
}

}  // namespace

vtapi::IAPIObject* QueryInteractiveObjects(Document& document, vtapi::IAPIObjectIID id) {
  if (id != vtapi::IInteractiveObjects::IID || !document.GetDrawing()) return nullptr;
  return MakeHostObject<vtapi::IInteractiveObjects, InteractiveObjects>(document)->QueryInterface(id);
}

KindSpec MacroFrameKind() { return {"mframe", {{"angle", FieldType::Real}, {"mirror", FieldType::Int}}, {}}; }

void GetMacroFrame(const Node& macro, double& x, double& y, double& angle, bool& mirrored) {
  x = macro.Real("x");
  y = macro.Real("y");
  const Node* frame = FrameRecord(macro);
  angle = frame ? frame->Real("angle") : 0;
  mirrored = frame && frame->Int("mirror") != 0;
}

void SetMacroFrame(Node& macro, double x, double y, double angle, bool mirrored) {
  macro.SetReal("x", x);
  macro.SetReal("y", y);
  Node* frame = FrameRecord(macro);
  if (!frame && angle == 0 && !mirrored) return;
  if (!frame) {
    NodeRef record = MakeNode("mframe");
    macro.Append(record);
    frame = record.node;
  }
  frame->SetReal("angle", angle);
  frame->SetInt("mirror", mirrored);
}

Transform MacroFrameTransform(const Node& macro) {
  double x = 0, y = 0, angle = 0;
  bool mirrored = false;
  GetMacroFrame(macro, x, y, angle, mirrored);
  return Transform::Scale(1, mirrored ? -1 : 1).Then(Transform::Rotate(angle)).Then(Transform::Move(x, y));
}

void TransformMacroFrame(Node& macro, const Transform& transform) {
  const double turn = transform.AngleDegrees();
  const bool flip = transform.Determinant() < 0;
  if (std::fabs(turn) < 1e-12 && !flip) return;
  double x = 0, y = 0, angle = 0;
  bool mirrored = false;
  GetMacroFrame(macro, x, y, angle, mirrored);
  double turned = flip ? turn - angle : angle + turn;
  turned = std::remainder(turned, 360.0);
  if (std::fabs(turned) < 1e-9) turned = 0;
  SetMacroFrame(macro, x, y, turned, mirrored != flip);
}

vtapi::IDrawingObjectPtr FindInMacroCoordinates(Node& macro, double x, double y, double radius,
                                                const vtapi::IFindObjectParamPtr& param) {
  Drawing* drawing = macro.Owner();
  if (!drawing) return nullptr;
  MacroFrameTransform(macro).Apply(x, y);
  const auto type = param ? param->GetObjectType() : vtapi::vtDrUnknown;
  Node* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (const auto& child : macro.Children()) {
    Node* node = child.node;
    if (node->ObjectType() == vtapi::vtDrUnknown || (type != vtapi::vtDrUnknown && node->ObjectType() != type)) continue;
    const double distance = DistanceTo(*node, x, y);
    if (distance > radius || distance >= best) continue;
    best = distance;
    nearest = node;
  }
  return nearest ? ObjectOf(nearest) : nullptr;
}

std::vector<vtapi::IDrawingObjectPtr> CopyInMacroCoordinates(Node& macro,
                                                             const std::vector<vtapi::IDrawingObjectPtr>& objects) {
  Drawing* drawing = macro.Owner();
  Node* view = drawing ? macro.ViewOf() : nullptr;
  if (!view) return {};
  const Transform toMacro = MacroFrameTransform(macro).Inverse();
  std::vector<vtapi::IDrawingObjectPtr> copies;
  for (const auto& object : objects) {
    Node* node = NodeOf(object);
    if (!node || !InsideMacro(macro, node)) continue;
    NodeRef copy = CopyNode(*node, drawing);
    TransformNode(*copy.node, toMacro);
    view->Append(copy);
    copies.push_back(ObjectOf(copy.node));
  }
  return copies;
}

bool AddInMacroCoordinates(Node& macro, const std::vector<vtapi::IDrawingObjectPtr>& objects) {
  Drawing* drawing = macro.Owner();
  if (!drawing) return false;
  const Transform toView = MacroFrameTransform(macro);
  for (const auto& object : objects) {
    Node* node = NodeOf(object);
    if (!node || node->Owner() != drawing || node == &macro || InsideMacro(*node, &macro)) continue;
    if (!macro.Kind().MayHold(node->Kind().name) || node->Parent() == &macro) continue;
    const vtapi::IAPIObjectPtr keep(node->Identity());
    TransformNode(*node, toView);
    node->Parent()->Remove(node);
    macro.Append(NodeRef{keep, node});
  }
  return true;
}

}  // namespace veltra
