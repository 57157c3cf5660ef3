// Scenario steps of running 3D processes.
#include <map>

#include "Application.h"
#include "veltra/Scenario.h"

namespace veltra {

namespace {

// The words a step may use for a manipulator's handles; a word not in this table fails the step
// before the host is called.
const std::map<std::string, vtapi::vtManipulatorPrimitiveEnum> kPrimitives = {
    {"move-x", vtapi::vtMPMoveX},     {"move-y", vtapi::vtMPMoveY},     {"move-z", vtapi::vtMPMoveZ},
    {"rotate-x", vtapi::vtMPRotateX}, {"rotate-y", vtapi::vtMPRotateY}, {"rotate-z", vtapi::vtMPRotateZ}};

// Reads up to the end or the first word that is not a number, so "1 2 x 3" gives 1 and 2. The
// stream is left failed, so whatever else a step needs must be read before this.
std::vector<double> Numbers(std::istringstream& in) {
  std::vector<double> numbers;
  for (double number = 0; in >> number;) numbers.push_back(number);
  return numbers;
}

// Points from the numbers, three a point; false when they do not make whole points.
bool Points(const std::vector<double>& numbers, std::vector<MbCartPoint3D>& points) {
  // Six numbers make two points; none at all, or four, are refused with nothing added.
  if (numbers.empty() || numbers.size() % 3 != 0) return false;
  for (size_t i = 0; i < numbers.size(); i += 3) points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  return true;
}

// A newline at the very end would leave a last line of two blanks, which is why a caller cuts it
// off first.
std::string Indented(const std::string& text) {
  std::string result = "  ";
  for (char c : text) result += c == '\n' ? std::string("\n  ") : std::string(1, c);
  return result;
}

}  // namespace

// Printing the panel is answered here, placement and stop are refused with a message, and the
// remaining kinds go on to the host's panel.
void Scenario::PlayOnRunningProcess(const ProcessEvent& event) {
  if (event.kind == ProcessEvent::Kind::PrintPanel) {
    out_ << Indented(host_.PanelText()) << "\n";
    return;
  }
  if (event.kind == ProcessEvent::Kind::Placement || event.kind == ProcessEvent::Kind::Stop) {
    out_ << "  no such step in a 3D process\n";
    return;
  }
  host_.Process3DPanelStep(event);
}

bool Scenario::RunProcess3DStep(const std::string& verb, std::istringstream& in, bool& handled) {
  // Set first so that each branch returns just its own result; only the fall-through at the end
  // clears it, which lets the caller tell an unknown verb from a failed step.
  handled = true;
  if (verb == "pick" || verb == "pick-group") {
    std::vector<MbCartPoint3D> points;
    if (!Points(Numbers(in), points)) return false;
    if (verb == "pick-group") {
      std::vector<vtapi::IModelObjectPtr> objects;
      vtapi::IModel3DPtr model = host_.ActiveDocument();
      // A point where nothing is found is skipped, and only the first object found at a point is
      // taken, so the group may be shorter than the list of points, or empty.
      for (const MbCartPoint3D& point : points)
        if (auto found = model ? model->FindObjectsAtPoint(point, 0.5) : nullptr; found && found->GetCount() > 0)
          objects.push_back(found->GetItem(0));
      out_ << "  " << (host_.PickGroup(objects) ? "taken" : "not taken") << "\n";
      return true;
    }
    if (points.size() > 2) return false;
    // The second triple is a direction, not a place: "pick 10 0 5" looks along (0, 0, -1) from
    // (10, 0, 5).
    const MbCartPoint3D& to = points.size() == 2 ? points[1] : MbCartPoint3D(0, 0, -1);
    const bool taken = host_.Pick(points[0], MbVector3D(to.x, to.y, to.z));
    // A pick the host does not take is reported but still counts as a played step.
    out_ << "  " << (taken ? "taken" : "not taken") << "\n";
    return true;
  }
  if (verb == "drag-hot-point") {
    int32_t id = 0;
    std::vector<MbCartPoint3D> points;
    // The identifier comes off the stream before the points: "3 0 0 0 10 0 0" is hot point 3
    // dragged through two points.
    if (!(in >> id) || !Points(Numbers(in), points)) return false;
    return host_.DragHotPoint(id, points);
  }
  if (verb == "hot-point-value") {
    double value = 0;
    return (in >> value) && host_.TypeHotPointValue(value);
  }
  if (verb == "drag-manipulator" || verb == "manipulator-value") {
    std::string name;
    in >> name;
    const auto primitive = kPrimitives.find(name);
    const std::vector<double> numbers = Numbers(in);
    if (primitive == kPrimitives.end() || numbers.empty()) return false;
    // A typed value is exactly one number, while a drag passes on the whole run of them.
    if (verb == "manipulator-value") return numbers.size() == 1 && host_.TypeManipulatorValue(primitive->second, numbers[0]);
    return host_.DragManipulator(primitive->second, numbers);
  }
  if (verb == "take-plane") {
    double offset = 0;
    std::string name;
    if (!(in >> offset)) return false;
    // The name comes last because it may contain blanks; with nothing after the offset it stays
    // empty and is passed on so.
    std::getline(in >> std::ws, name);
    return host_.BuildTakePlane(FromUtf8(name), offset);
  }
  if (verb == "take-curve") {
    std::vector<MbCartPoint3D> points;
    return Points(Numbers(in), points) && points.size() == 2 && host_.BuildTakeCurve(points[0], points[1]);
  }
  if (verb == "take-contour") {
    std::vector<MbCartPoint3D> points;
    return Points(Numbers(in), points) && host_.BuildTakeContour(points);
  }
  if (verb == "menu-click") {
    int32_t command = 0;
    return (in >> command) && host_.ContextMenuClick(command);
  }
  if (verb == "context-menu" || verb == "process" || verb == "highlights" || verb == "phantoms") {
    const std::string text = verb == "context-menu" ? host_.ContextMenuText()
                             : verb == "process"    ? host_.Process3DText()
                             : verb == "phantoms"   ? host_.PhantomsText(host_.ActiveDocument())
                                                    : host_.HighlightText(host_.ActiveDocument());
    if (text.empty()) out_ << "  (none)\n";
    else out_ << Indented(text.back() == '\n' ? text.substr(0, text.size() - 1) : text) << "\n";
    return true;
  }
  if (verb == "end-process") {
    host_.EndProcess3D();
    return true;
  }
  handled = false;
  return false;
}

}  // namespace veltra
