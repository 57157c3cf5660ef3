// The clear-area operation of a drawing: the objects of a group trimmed by closed contours.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <unordered_map>

#include "Drawing.h"

namespace veltra {

namespace clear_area {

using Point = std::pair<double, double>;
// Tolerance in drawing units: a point nearer than this to a contour edge counts as lying on it.
constexpr double kOnContour = 1e-7;
constexpr double kFullTurn = 2 * std::numbers::pi;

// On is kept apart because Removed matches it in neither mode, so whatever runs along a contour
// stays.
enum class Side { Inside, Outside, On };

// Projects p onto the line through a and b and clamps the foot to the segment, so beyond an end
// the distance to that end counts. A zero-length segment is treated as the point a: p (3, 4)
// against a = b = (0, 0) gives 5.
double DistanceToSegment(const Point& p, const Point& a, const Point& b) {
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 > 0 ? std::clamp(((p.first - a.first) * dx + (p.second - a.second) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

// Even-odd rule over all loops; a point on a contour is on it.
Side SideOf(const std::vector<Polyline>& loops, const Point& p) {
  // Parity is shared by all loops, so a loop nested in another acts as a hole: a point within both
  // is toggled twice and ends Outside.
  bool inside = false;
  for (const Polyline& loop : loops)
    for (size_t i = 0; i + 1 < loop.size(); ++i) {
      const Point& a = loop[i];
      const Point& b = loop[i + 1];
      if (DistanceToSegment(p, a, b) < kOnContour) return Side::On;
      // Counts edges crossed by a ray towards larger x. Exactly one end must lie above p, so a
      // corner the contour passes through counts once, and a horizontal edge is skipped before its
      // zero height could be a divisor. In a square from 0 to 10, the point (5, 5) toggles on the
      // edge at x = 10 but not on the one at x = 0.
      if ((a.second > p.second) != (b.second > p.second) &&
          p.first < a.first + (p.second - a.second) * (b.first - a.first) / (b.second - a.second))
        inside = !inside;
    }
  return inside ? Side::Inside : Side::Outside;
}

// Mode 1 clears what is inside the contours, mode 0 what is outside; ClearArea lets no other mode
// through.
bool Removed(Side side, int32_t mode) { return mode == 1 ? side == Side::Inside : side == Side::Outside; }

// Parameters (0, 1) at which the segment a-b crosses the contours' edges.
std::vector<double> SegmentCuts(const std::vector<Polyline>& loops, const Point& a, const Point& b) {
  std::vector<double> cuts;
  // Solves a + t*r = loop[i] + u*s with cross products. For (0, 0)-(10, 0) and the edge (4,
  // -1)-(4, 1) the denominator is 20, t is 8 / 20 = 0.4 and u is 10 / 20 = 0.5. The cuts come in
  // edge order, not sorted.
  const double rx = b.first - a.first, ry = b.second - a.second;
  for (const Polyline& loop : loops)
    for (size_t i = 0; i + 1 < loop.size(); ++i) {
      const double sx = loop[i + 1].first - loop[i].first, sy = loop[i + 1].second - loop[i].second;
      const double denominator = rx * sy - ry * sx;
      // Parallel and collinear edges have no single crossing point, and dividing by a denominator
      // this small would give meaningless parameters.
      if (std::fabs(denominator) < 1e-12) continue;
      const double qx = loop[i].first - a.first, qy = loop[i].second - a.second;
      const double t = (qx * sy - qy * sx) / denominator;
      const double u = (qx * ry - qy * rx) / denominator;
      // The ends of a-b are left out because KeptRuns adds them as bounds itself. The ends of the
      // edge are included, so a crossing at a contour corner can be reported by both edges;
      // KeptRuns merges such duplicates.
      if (t > 0 && t < 1 && u >= 0 && u <= 1) cuts.push_back(t);
    }
  return cuts;
}

// Angles (radians, 0 to a full turn) at which the circle crosses the contours' edges.
std::vector<double> CircleCuts(const std::vector<Polyline>& loops, double xc, double yc, double r) {
  std::vector<double> cuts;
  for (const Polyline& loop : loops)
    for (size_t i = 0; i + 1 < loop.size(); ++i) {
      // With the centre moved to the origin, putting the edge's point at t into x² + y² = r² gives
      // a quadratic in t.
      const double x1 = loop[i].first - xc, y1 = loop[i].second - yc;
      const double dx = loop[i + 1].first - loop[i].first, dy = loop[i + 1].second - loop[i].second;
      const double a = dx * dx + dy * dy;
      // A zero-length edge would make the divisor 2 * a zero.
      if (a == 0) continue;
      const double b = 2 * (x1 * dx + y1 * dy);
      const double c = x1 * x1 + y1 * y1 - r * r;
      const double discriminant = b * b - 4 * a * c;
      if (discriminant < 0) continue;
      const double root = std::sqrt(discriminant);
      // A tangent edge yields the same root twice, which KeptRuns later reduces to one cut.
      for (double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
        if (t < 0 || t > 1) continue;
        const double angle = std::atan2(y1 + t * dy, x1 + t * dx);
        // atan2 answers between minus and plus half a turn; negative angles move up by a full
        // turn.
        cuts.push_back(angle < 0 ? angle + kFullTurn : angle);
      }
    }
  return cuts;
}

// The runs of [0, length] between the cuts that stay, adjacent runs joined; side gives the side
// of a parameter.
template <class SideAt>
std::vector<std::pair<double, double>> KeptRuns(std::vector<double> cuts, double length, int32_t mode, SideAt side) {
  std::sort(cuts.begin(), cuts.end());
  // unique compares neighbours, so the sort has to come first.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return std::fabs(x - y) < 1e-12; }),
             cuts.end());
  std::vector<double> bounds = {0};
  for (double cut : cuts)
    if (cut > 1e-12 && cut < length - 1e-12) bounds.push_back(cut);
  bounds.push_back(length);
  std::vector<std::pair<double, double>> runs;
  for (size_t i = 0; i + 1 < bounds.size(); ++i) {
    // Between neighbouring cuts the side is taken as constant, so the middle decides for the whole
    // stretch. With a cut at 0.4, length 1, mode 1 and the contour's interior beyond the cut, 0.7
    // is removed and the result is the single run (0, 0.4).
    if (Removed(side((bounds[i] + bounds[i + 1]) / 2), mode)) continue;
    // Exact comparison works because both values are the same element of bounds. Joining lets an
    // object that merely touches a contour come back as the one run (0, length), which callers
    // compare exactly to leave it alone.
    if (!runs.empty() && runs.back().second == bounds[i]) {
      runs.back().second = bounds[i + 1];
    } else {
      runs.emplace_back(bounds[i], bounds[i + 1]);
    }
  }
  return runs;
}

bool IsSegment(const Node& node) { return node.Is("line") || node.Is("annline"); }
bool IsArc(const Node& node) { return node.Is("arc") || node.Is("annarc"); }

// Works in two phases: Trim is called per object and records removals and new pieces, then Apply
// carries them out. Until Apply no object is inserted or deleted, though a surviving first piece
// is written into its node at once.
class Trimmer {
 public:
  Trimmer(Drawing& drawing, Node& group, std::vector<Polyline> loops, int32_t mode)
      : drawing_(drawing), group_(group), loops_(std::move(loops)), mode_(mode) {}

  void Trim(Node& node) {
    if (IsSegment(node)) return TrimSegment(node);
    if (IsArc(node) || node.Is("circle")) return TrimRound(node);
    if (node.Is("nurbs")) return TrimCurve(node);
    // Other kinds are not cut: they stay or go whole by the centre of their bounding box, and stay
    // when they have no valid box.
    const Rect box = BoundsOf(node);
    if (box.valid && Removed(SideOf(loops_, {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2}), mode_))
      removed_.push_back(&node);
  }

 private:
  void TrimSegment(Node& node) {
    // The ends are copied out first, since the node is itself overwritten with the first piece.
    const Point a{node.Real("x1"), node.Real("y1")}, b{node.Real("x2"), node.Real("y2")};
    const auto at = [&](double t) { return Point{a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)}; };
    const auto runs = KeptRuns(SegmentCuts(loops_, a, b), 1.0, mode_, [&](double t) { return SideOf(loops_, at(t)); });
    Replace(node, runs.size(), [&](Node& piece, size_t i) {
      const Point p1 = at(runs[i].first), p2 = at(runs[i].second);
      piece.SetReal("x1", p1.first);
      piece.SetReal("y1", p1.second);
      piece.SetReal("x2", p2.first);
      piece.SetReal("y2", p2.second);
    }, runs.size() == 1 && runs.front() == std::pair{0.0, 1.0});
  }

  // Arcs and circles, measured counter-clockwise from their start.
  void TrimRound(Node& node) {
    const double xc = node.Real("xc"), yc = node.Real("yc"), r = node.Real("r");
    const bool circle = node.Is("circle");
    const bool ccw = circle || node.Int("ccw") != 0;
    std::vector<double> cuts = CircleCuts(loops_, xc, yc, r);
    double start = 0, sweep = kFullTurn;
    if (circle) {
      // Measuring from a cut keeps a run from being split at angle zero. With cuts at 1 and 4
      // radians the start is 1 and the cuts become 0 and 3, leaving two runs, not three.
      if (!cuts.empty()) start = *std::min_element(cuts.begin(), cuts.end());
    } else {
      const double a1 = std::atan2(node.Real("y1") - yc, node.Real("x1") - xc);
      const double a2 = std::atan2(node.Real("y2") - yc, node.Real("x2") - xc);
      // A clockwise arc is measured from its end point, so that the parameter grows
      // counter-clockwise for both directions.
      start = ccw ? a1 : a2;
      // The added turns keep the fmod argument positive: counter-clockwise from 3 to -3 radians,
      // -6 becomes about 0.283. Coinciding ends give 0, which the next line reads as a full turn.
      sweep = std::fmod((ccw ? a2 - a1 : a1 - a2) + 2 * kFullTurn, kFullTurn);
      if (sweep == 0) sweep = kFullTurn;
    }
    // Makes the cuts relative to the start; those beyond the sweep are not on the arc and fall out
    // in KeptRuns.
    for (double& cut : cuts) cut = std::fmod(cut - start + 2 * kFullTurn, kFullTurn);
    const auto at = [&](double s) { return Point{xc + r * std::cos(start + s), yc + r * std::sin(start + s)}; };
    const auto runs = KeptRuns(cuts, sweep, mode_, [&](double s) { return SideOf(loops_, at(s)); });
    const bool whole = runs.size() == 1 && runs.front() == std::pair{0.0, sweep};
    if (whole) return;
    if (circle) return ReplaceCircle(node, runs, at);
    Replace(node, runs.size(), [&](Node& piece, size_t i) {
      const Point p1 = at(runs[i].first), p2 = at(runs[i].second);
      // Undoes the swap made for clockwise arcs, so each piece keeps the node's own direction.
      const Point& from = ccw ? p1 : p2;
      const Point& to = ccw ? p2 : p1;
      piece.SetReal("x1", from.first);
      piece.SetReal("y1", from.second);
      piece.SetReal("x2", to.first);
      piece.SetReal("y2", to.second);
    }, false);
  }

  template <class At>
  void ReplaceCircle(Node& node, const std::vector<std::pair<double, double>>& runs, At at) {
    // A circle cannot take a piece in place as the other kinds do, so each run becomes a new arc
    // and the circle is removed. Without runs just the removal is left.
    for (const auto& run : runs) {
      NodeRef arc = MakeNode("arc");
      for (std::string_view key : {"layer", "style"}) arc.node->SetInt(key, node.Int(key));
      // Must be set before Place, which copies the reference into the group's member entry.
      arc.node->SetInt("ref", drawing_.NextReference());
      arc.node->SetReal("xc", node.Real("xc"));
      arc.node->SetReal("yc", node.Real("yc"));
      arc.node->SetReal("r", node.Real("r"));
      const Point p1 = at(run.first), p2 = at(run.second);
      arc.node->SetReal("x1", p1.first);
      arc.node->SetReal("y1", p1.second);
      arc.node->SetReal("x2", p2.first);
      arc.node->SetReal("y2", p2.second);
      arc.node->SetInt("ccw", 1);
      Place(node, arc);
    }
    removed_.push_back(&node);
  }

  // A curve by points: its polyline of points cut, each piece a curve of its own.
  void TrimCurve(Node& node) {
    std::vector<Node*> points = node.ChildrenOf("point");
    if (points.size() < 2) return;
    Polyline line;
    for (Node* point : points) line.emplace_back(point->Real("x"), point->Real("y"));
    // Repeating the first point makes the closing edge one that can be cut like the others.
    if (node.Int("closed") != 0) line.push_back(line.front());
    // Parameter: index of the point plus the part of the way to the next.
    std::vector<double> cuts;
    for (size_t i = 0; i + 1 < line.size(); ++i)
      for (double t : SegmentCuts(loops_, line[i], line[i + 1])) cuts.push_back(static_cast<double>(i) + t);
    const double length = static_cast<double>(line.size() - 1);
    const auto at = [&](double s) {
      // At s equal to length the index would run past the last segment; the limit keeps it there
      // with t = 1.
      const size_t i = std::min(static_cast<size_t>(s), line.size() - 2);
      const double t = s - static_cast<double>(i);
      return Point{line[i].first + t * (line[i + 1].first - line[i].first),
                   line[i].second + t * (line[i + 1].second - line[i].second)};
    };
    const auto runs = KeptRuns(cuts, length, mode_, [&](double s) { return SideOf(loops_, at(s)); });
    if (runs.size() == 1 && runs.front() == std::pair{0.0, length}) return;
    Replace(node, runs.size(), [&](Node& piece, size_t i) {
      // The old points can go because their coordinates were copied into line; the weights
      // belonged to the old set of points.
      piece.RemoveChildren("point");
      piece.RemoveChildren("weight");
      piece.SetInt("closed", 0);
      Polyline kept = {at(runs[i].first)};
      // Takes the original points strictly between the run's ends, which are added separately, so
      // none is doubled. A run from 0.5 to 2.25 gives the point at 0.5, points 1 and 2, and the
      // point at 2.25.
      for (size_t k = static_cast<size_t>(std::floor(runs[i].first)) + 1; static_cast<double>(k) < runs[i].second; ++k)
        kept.push_back(line[k]);
      kept.push_back(at(runs[i].second));
      for (const Point& p : kept) {
        NodeRef point = MakeNode("point");
        point.node->SetReal("x", p.first);
        point.node->SetReal("y", p.second);
        piece.Append(point);
      }
    }, false);
  }

  // The node takes the first piece, copies of it the others; no pieces: the node goes.
  template <class Shape>
  void Replace(Node& node, size_t pieces, Shape shape, bool unchanged) {
    if (unchanged) return;
    if (pieces == 0) {
      removed_.push_back(&node);
      return;
    }
    // Starts at 1 because piece 0 goes into the node itself, and does so last, so that the copies
    // are taken from the node as it was.
    for (size_t i = 1; i < pieces; ++i) {
      NodeRef copy = CopyNode(node, &drawing_);
      shape(*copy.node, i);
      Place(node, copy);
    }
    shape(node, 0);
  }

  // The pieces stand right after the object they came from and join the group, once the whole
  // group was trimmed.
  void Place(Node& beside, const NodeRef& piece) {
    // Grouped by parent and then by the object they follow, so Apply can insert all pieces of one
    // parent in a single call.
    pieces_[beside.Parent()][&beside].push_back(piece);
    NodeRef member = MakeNode("member");
    member.node->SetInt("ref", piece.node->Int("ref"));
    members_.push_back(member);
  }

 public:
  // What the trim decided: the removed objects go, the pieces are placed.
  void Apply() {
    // Insertion precedes deletion because a replaced circle is both the anchor of its arcs and
    // among the removed nodes.
    for (auto& [parent, after] : pieces_) parent->InsertAfterMany(after);
    for (const NodeRef& member : members_) group_.Append(member);
    drawing_.DeleteNodes(removed_);
    pieces_.clear();
    members_.clear();
    removed_.clear();
  }

 private:
  std::unordered_map<Node*, std::unordered_map<const Node*, std::vector<NodeRef>>> pieces_;
  std::vector<NodeRef> members_;
  // Not owned; the pointers stay usable because nothing is deleted between Trim and Apply.
  std::vector<Node*> removed_;

  Drawing& drawing_;
  Node& group_;
  std::vector<Polyline> loops_;
  int32_t mode_;
};

}  // namespace clear_area

bool Drawing::ClearArea(const vtapi::IDrawingGroupPtr& objects, const vtapi::IDrawingGroupPtr& contours,
                        int32_t mode) {
  Node* group = NodeOf(objects);
  if (!group || !contours || (mode != 0 && mode != 1)) return false;
  std::vector<Polyline> pieces;
  std::set<Node*> contourNodes;
  for (int32_t i = 0; i < contours->GetCount(); ++i) {
    Node* node = NodeOf(contours->GetItem(i));
    if (!node) continue;
    // Contour objects that are also members of the group are remembered so that they are not
    // trimmed by themselves.
    contourNodes.insert(node);
    if (clear_area::IsSegment(*node) || clear_area::IsArc(*node) || node->Is("circle")) {
      pieces.push_back(CurvePoints(*node));
    } else if (node->Is("nurbs")) {
      Polyline line;
      for (Node* point : node->ChildrenOf("point")) line.emplace_back(point->Real("x"), point->Real("y"));
      if (node->Int("closed") != 0 && !line.empty()) line.push_back(line.front());
      if (line.size() > 1) pieces.push_back(line);
    }
  }
  std::vector<Polyline> loops;
  // Contours that yield no loops end the call here, before anything in the drawing has changed.
  if (pieces.empty() || !Loops(pieces, loops)) return false;
  // By reference: removing an object (a fill) may take others (its outline) with it.
  std::vector<int64_t> members;
  // Read from the group's own member list once: asking the group item by item walks it each time.
  for (Node* member : group->ChildrenOf("member"))
    if (Node* node = FindByReference(member->Int("ref")); node && !contourNodes.contains(node))
      members.push_back(node->Int("ref"));
  clear_area::Trimmer trimmer(*this, *group, std::move(loops), mode);
  // The list was fixed beforehand, so pieces made on the way are not trimmed again.
  for (int64_t reference : members)
    if (Node* node = FindByReference(reference)) trimmer.Trim(*node);
  trimmer.Apply();
  // Also reached when no member needed trimming: true means the contours were usable, not that
  // something changed.
  return true;
}

}  // namespace veltra
