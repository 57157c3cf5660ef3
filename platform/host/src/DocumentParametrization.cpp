// Parametrization of drawing objects: the ends of curves that meet and the segments that lie
// along the axes become constraints, kept as records of the document by the objects' references.
#include "DocumentParametrization.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "Document.h"
#include "Drawing.h"
#include "vtapi/VtParametrization.h"

namespace veltra {
namespace {

// These numbers are stored in the "kind" field of constraint records, so changing one would give
// existing records another meaning.
enum ConstraintType : int64_t { kCoincident = 1, kHorizontal = 2, kVertical = 3 };

// Switch 0 asks for coincidences, 1 for axis constraints and 2 for moving the matched ends
// together. Tolerance 0 is a distance for coincidences, tolerance 1 an angle in radians for the
// axes. All start off or at zero, so an untouched object adds no constraints, and an index out of
// range is ignored.
class ParametrizationParam final : public HostObject<vtapi::IParametrizationParam> {
 public:
  void SetSwitch(int32_t index, bool on) override {
    if (index >= 0 && index < 3) switches_[static_cast<size_t>(index)] = on;
  }
  bool GetSwitch(int32_t index) override { return index >= 0 && index < 3 && switches_[static_cast<size_t>(index)]; }
  void SetTolerance(int32_t index, double value) override {
    if (index >= 0 && index < 2) tolerances_[static_cast<size_t>(index)] = value;
  }
  double GetTolerance(int32_t index) override {
    return index >= 0 && index < 2 ? tolerances_[static_cast<size_t>(index)] : 0;
  }

 private:
  std::array<bool, 3> switches_{};
  std::array<double, 2> tolerances_{};
};

// One end of a curve: its node, which end (1 or 2) and where its coordinates are kept.
struct ParametrizedEnd {
  // The coordinates are read from the holder at each call, so an end that was moved shows its new
  // place at once.
  Node* node = nullptr;
  int64_t end = 1;
  Node* holder = nullptr;  // the node that keeps the coordinates (a NURBS curve's point)
  std::string_view kx, ky;
  double X() const { return holder->Real(kx); }
  double Y() const { return holder->Real(ky); }
};

// Adds two ends for a segment, an arc or an open NURBS curve and nothing for other nodes. The end
// numbers 1 and 2 go into the constraint records, so their order must stay.
void ParametrizedEndsOf(Node& node, std::vector<ParametrizedEnd>& ends) {
  const bool segment = node.Is("line") || node.Is("annline");
  if (segment || node.Is("arc") || node.Is("annarc")) {
    ends.push_back({&node, 1, &node, "x1", "y1"});
    ends.push_back({&node, 2, &node, "x2", "y2"});
    return;
  }
  if (!node.Is("nurbs") || node.Int("closed") != 0) return;
  const std::vector<Node*> points = node.ChildrenOf("point");
  // With a single point, both ends would be the same node.
  if (points.size() < 2) return;
  ends.push_back({&node, 1, points.front(), "x", "y"});
  ends.push_back({&node, 2, points.back(), "x", "y"});
}

class DocumentParametrization final : public HostObject<vtapi::IDocumentParametrization> {
 public:
  explicit DocumentParametrization(Document& document)
      : document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {}

  // The first usable object decides the view, and objects of other views are passed over silently.
  // Returns -1 when there is nothing to work on, otherwise the number of new constraints, which is
  // 0 if all were recorded before. Axis constraints come first, so the angles are measured before
  // joining moves any end.
  int32_t ParametrizeObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects,
                             const vtapi::IParametrizationParamPtr& param) override {
    Drawing* drawing = document_.GetDrawing();
    if (!drawing || !param || objects.empty()) return -1;
    Node* view = nullptr;
    std::vector<Node*> nodes;
    for (const auto& object : objects) {
      Node* node = NodeOf(object);
      if (!node || node->Owner() != drawing || !node->ViewOf()) continue;
      if (!view) view = node->ViewOf();
      if (node->ViewOf() == view) nodes.push_back(node);
    }
    if (nodes.empty()) return -1;
    int32_t added = 0;
    if (param->GetSwitch(1)) added += AxisConstraints(*drawing, nodes, param->GetTolerance(1));
    if (param->GetSwitch(0)) added += Coincidences(*drawing, nodes, param->GetTolerance(0), param->GetSwitch(2));
    if (added > 0) TouchGeometry();
    return added;
  }

  // Records lie under the document's root, not in the views, so each is matched to the view
  // through its first object. End 2 of object 5 meeting end 1 of object 7 reads "coincident 5.2
  // 7.1".
  std::vector<std::wstring> GetConstraints(const vtapi::IViewPtr& view) override {
    std::vector<std::wstring> told;
    Drawing* drawing = document_.GetDrawing();
    Node* wanted = NodeOf(view);
    if (!drawing || !wanted) return told;
    for (Node* record : drawing->Root().ChildrenOf("constraint")) {
      // A record whose first object can't be found in the drawing is skipped.
      Node* a = drawing->FindByReference(record->Int("a"));
      if (!a || a->ViewOf() != wanted) continue;
      const std::wstring first = std::to_wstring(record->Int("a"));
      switch (record->Int("kind")) {
        case kCoincident:
          told.push_back(L"coincident " + first + L"." + std::to_wstring(record->Int("aend")) + L" " +
                         std::to_wstring(record->Int("b")) + L"." + std::to_wstring(record->Int("bend")));
          break;
        case kHorizontal: told.push_back(L"horizontal " + first); break;
        case kVertical: told.push_back(L"vertical " + first); break;
        default: break;
      }
    }
    return told;
  }

 private:
  // A constraint counts as the same with its two sides swapped: 5.2 with 7.1 equals 7.1 with 5.2.
  // This keeps a second run from doubling it when the objects are given in another order.
  static bool Recorded(Drawing& drawing, int64_t kind, int64_t a, int64_t aend, int64_t b, int64_t bend) {
    for (Node* record : drawing.Root().ChildrenOf("constraint")) {
      if (record->Int("kind") != kind) continue;
      const bool same = record->Int("a") == a && record->Int("aend") == aend && record->Int("b") == b &&
                        record->Int("bend") == bend;
      const bool swapped = record->Int("a") == b && record->Int("aend") == bend && record->Int("b") == a &&
                           record->Int("bend") == aend;
      if (same || swapped) return true;
    }
    return false;
  }
  // True only when a new record was stored, which is what the callers count. Axis constraints
  // concern one object and pass 0 for the rest.
  static bool Record(Drawing& drawing, int64_t kind, int64_t a, int64_t aend, int64_t b, int64_t bend) {
    if (Recorded(drawing, kind, a, aend, b, bend)) return false;
    NodeRef record = MakeNode("constraint");
    record.node->SetInt("kind", kind);
    record.node->SetInt("a", a);
    record.node->SetInt("aend", aend);
    record.node->SetInt("b", b);
    record.node->SetInt("bend", bend);
    drawing.Root().Append(record);
    return true;
  }

  static int32_t AxisConstraints(Drawing& drawing, const std::vector<Node*>& nodes, double tolerance) {
    int32_t added = 0;
    for (Node* node : nodes) {
      if (!node->Is("line") && !node->Is("annline")) continue;
      const double dx = node->Real("x2") - node->Real("x1"), dy = node->Real("y2") - node->Real("y1");
      // A segment of no length has no direction, yet atan2 would give 0 for it and make it
      // horizontal.
      if (dx == 0 && dy == 0) continue;
      // The absolute values make the drawing direction irrelevant. A segment from 0,0 to 100,0.5
      // has an angle of about 0.005, so a tolerance of 0.01 makes it horizontal.
      const double angle = std::atan2(std::fabs(dy), std::fabs(dx));  // 0 to pi/2
      int64_t kind = 0;
      if (angle <= tolerance) kind = kHorizontal;
      // Tested last, so vertical wins when a tolerance of pi/4 or more lets both tests pass.
      if (std::numbers::pi / 2 - angle <= tolerance) kind = kVertical;
      if (kind != 0 && Record(drawing, kind, node->Int("ref"), 0, 0, 0)) ++added;
    }
    return added;
  }

  // Compares each pair of ends once, so the time grows with the square of their number. A distance
  // equal to the tolerance still counts, and with tolerance 0 only ends at exactly the same place
  // match.
  static int32_t Coincidences(Drawing& drawing, const std::vector<Node*>& nodes, double tolerance, bool join) {
    std::vector<ParametrizedEnd> ends;
    for (Node* node : nodes) ParametrizedEndsOf(*node, ends);
    int32_t added = 0;
    for (size_t i = 0; i < ends.size(); ++i) {
      for (size_t j = i + 1; j < ends.size(); ++j) {
        // The two ends of one curve are never tied to each other.
        if (ends[i].node == ends[j].node) continue;
        if (std::hypot(ends[i].X() - ends[j].X(), ends[i].Y() - ends[j].Y()) > tolerance) continue;
        if (Record(drawing, kCoincident, ends[i].node->Int("ref"), ends[i].end, ends[j].node->Int("ref"), ends[j].end))
          ++added;
        // The later end moves onto the earlier one, and the following pairs see the new place.
        // Take ends of three curves at x 0, 0.1 and 0.2 with tolerance 0.15: joining moves the
        // second to 0, out of reach of the third, and gives one constraint; without joining there
        // are two.
        if (join) {
          ends[j].holder->SetReal(ends[j].kx, ends[i].X());
          ends[j].holder->SetReal(ends[j].ky, ends[i].Y());
        }
      }
    }
    return added;
  }

  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

}  // namespace

// Null for any other interface and for a document without a drawing.
vtapi::IAPIObject* QueryDocumentParametrization(Document& document, vtapi::IAPIObjectIID id) {
  if (id != vtapi::IDocumentParametrization::IID || !document.GetDrawing()) return nullptr;
  return MakeHostObject<vtapi::IDocumentParametrization, DocumentParametrization>(document)->QueryInterface(id);
}

vtapi::IAPIObjectPtr NewParametrizationParam() { return MakeHostObject<vtapi::IAPIObject, ParametrizationParam>(); }

// The keys must match those used by Record and GetConstraints, and their order is the order in the
// file: constraint kind=1 a=5 aend=2 b=7 bend=1.
KindSpec ConstraintKind() {
  return {"constraint",
          {{"kind", FieldType::Int}, {"a", FieldType::Int}, {"aend", FieldType::Int}, {"b", FieldType::Int},
           {"bend", FieldType::Int}},
          {}};
}

}  // namespace veltra
