/*
 * Builds an ordered chain of model edges in which each link's end meets the next link's begin.
 * Links are stored with begin and end swapped where needed, so a link may run against its curve.
 * held_ mirrors chain_ with identity keys for quick lookup, and code that changes one must change
 * the other. PathsMaker attaches single edges and gathers smooth runs; EdgesCollector toggles,
 * splits, joins and replaces chains on top of it.
 */
#include "hlp22/EdgesCollector.h"

#include <algorithm>

namespace hlp22 {

bool PathsMaker::MakeLink(const vtapi::IModelObjectPtr& edge, Link& link) {
  vtapi::IModelGeometryPtr geometry = edge;
  const auto curve = geometry ? geometry->GetCurve() : nullptr;
  if (!curve) return false;
  link = {edge, curve->GetLimitPoint(1), curve->GetLimitPoint(2)};
  return true;
}

// Ends count as meeting within ten times Math::region, so tiny gaps between neighbouring edges do
// not break a path.
bool PathsMaker::Meet(const MbCartPoint3D& a, const MbCartPoint3D& b) { return a.DistanceToPoint(b) <= Math::region * 10; }

std::vector<vtapi::IModelObjectPtr> PathsMaker::edges() const {
  std::vector<vtapi::IModelObjectPtr> list;
  for (const Link& link : chain_) list.push_back(link.edge);
  return list;
}

// A single edge never counts as closed, even a full circle whose two ends coincide.
bool PathsMaker::isClosed() const { return chain_.size() > 1 && Meet(chain_.back().end, chain_.front().begin); }

namespace {

// The address is only compared, never followed.
const void* IdentityKey(const vtapi::IModelObjectPtr& edge) { return vtapi::IdentityOf(edge).get(); }

}  // namespace

bool PathsMaker::Holds(const vtapi::IModelObjectPtr& edge) const { return edge && held_.count(IdentityKey(edge)) > 0; }

void PathsMaker::Reindex() {
  held_.clear();
  for (const Link& link : chain_) held_.insert(IdentityKey(link.edge));
}

void PathsMaker::PopFront() {
  // The key is read from the link, so it has to go before the link does.
  held_.erase(IdentityKey(chain_.front().edge));
  chain_.pop_front();
}

void PathsMaker::PopBack() {
  held_.erase(IdentityKey(chain_.back().edge));
  chain_.pop_back();
}

bool PathsMaker::Attach(Link link) {
  const void* key = IdentityKey(link.edge);
  if (chain_.empty()) {
    chain_.push_back(std::move(link));
    held_.insert(key);
    return true;
  }
  if (isClosed()) return false;
  const MbCartPoint3D head = chain_.front().begin, tail = chain_.back().end;
  // The tail is tried first, so an edge that closes the chain goes to the back. With the tail at
  // B, an edge stored as C to B is swapped to B to C, and C becomes the new tail.
  if (Meet(link.begin, tail) || Meet(link.end, tail)) {
    if (!Meet(link.begin, tail)) std::swap(link.begin, link.end);
    chain_.push_back(std::move(link));
    held_.insert(key);
    return true;
  }
  if (Meet(link.end, head) || Meet(link.begin, head)) {
    if (!Meet(link.end, head)) std::swap(link.begin, link.end);
    chain_.push_front(std::move(link));
    held_.insert(key);
    return true;
  }
  return false;
}

// Appends to contour the candidates that continue start smoothly, first onwards from its end, then
// from its begin; start itself is not added. Both walks draw on the same list left, so an entry is
// not taken twice, and the first candidate within the angle wins, not the smoothest.
void PathsMaker::AddArrayWithSmoothly(const vtapi::IModelObjectPtr& start, const std::vector<vtapi::IModelObjectPtr>& candidates,
                                      std::vector<vtapi::IModelObjectPtr>& contour, double angle) {
  Link first;
  if (!MakeLink(start, first)) return;
  auto tangent = [](const vtapi::IModelObjectPtr& edge, bool atEnd) {
    const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
    double t = atEnd ? curve->GetTMax() : curve->GetTMin();
    MbVector3D derivative;
    curve->FirstDer(t, derivative);
    return derivative.Normalize();
  };
  std::vector<vtapi::IModelObjectPtr> left(candidates);
  // Walks on from a vertex with the direction the path arrives in.
  auto walk = [&](MbCartPoint3D at, MbVector3D direction) {
    for (bool found = true; found;) {
      found = false;
      for (auto it = left.begin(); it != left.end(); ++it) {
        Link next;
        if (vtapi::IsSameObject(*it, start) || !MakeLink(*it, next)) continue;
        const bool forward = Meet(next.begin, at);
        if (!forward && !Meet(next.end, at)) continue;
        // leaving must point away from the vertex: an edge met at its end is walked backwards, so
        // its tangent there is inverted. The tangent at the far end, turned the same way, becomes
        // the direction for the next step.
        MbVector3D leaving = tangent(*it, !forward);
        if (!forward) leaving.Invert();
        if (direction.Angle(leaving) > angle) continue;
        contour.push_back(*it);
        at = forward ? next.end : next.begin;
        direction = tangent(*it, forward);
        if (!forward) direction.Invert();
        left.erase(it);
        found = true;
        break;
      }
    }
  };
  walk(first.end, tangent(start, true));
  // The tangent at the begin points into start, so it is negated to point out of it.
  walk(first.begin, -tangent(start, false));
}

bool EdgesCollector::IsJoinPath(const vtapi::IModelObjectPtr& edge, bool* inPath) const {
  const bool held = Holds(edge);
  if (inPath) *inPath = held;
  if (held || chain_.empty()) return true;
  Link link;
  if (!MakeLink(edge, link) || isClosed()) return false;
  const MbCartPoint3D head = chain_.front().begin, tail = chain_.back().end;
  return Meet(link.begin, head) || Meet(link.end, head) || Meet(link.begin, tail) || Meet(link.end, tail);
}

bool EdgesCollector::AddRemoveToPath(const vtapi::IModelObjectPtr& edge, bool* removed) {
  if (removed) *removed = false;
  if (Holds(edge)) {
    // Only an end edge leaves without breaking the chain.
    const bool front = vtapi::IsSameObject(chain_.front().edge, edge);
    const bool back = vtapi::IsSameObject(chain_.back().edge, edge);
    if (!front && !back && !isClosed()) return false;
    if (isClosed() && !front && !back) {
      // A closed chain opens at the edge: the chain starts after it.
      while (!vtapi::IsSameObject(chain_.front().edge, edge)) {
        // With a-b-c-d closed and c picked, the rotation gives c-d-a-b, and dropping the front
        // leaves d-a-b open.
        chain_.push_back(chain_.front());
        chain_.pop_front();
      }
    }
    if (vtapi::IsSameObject(chain_.front().edge, edge)) PopFront();
    else PopBack();
    if (removed) *removed = true;
    return true;
  }
  Link link;
  return MakeLink(edge, link) && Attach(std::move(link));
}

bool EdgesCollector::split(const vtapi::IModelObjectPtr& edge, EdgesCollector& rest) {
  if (!Holds(edge)) return false;
  const auto at = std::find_if(chain_.begin(), chain_.end(), [&](const Link& link) { return vtapi::IsSameObject(link.edge, edge); });
  // Must be read before the erase below, which changes the ends.
  const bool closed = isClosed();
  std::deque<Link> after(at + 1, chain_.end());
  chain_.erase(at, chain_.end());
  if (closed) {
    // A closed chain stays one chain: what followed the edge comes first.
    after.insert(after.end(), chain_.begin(), chain_.end());
    chain_ = std::move(after);
    Reindex();
    return true;
  }
  // An open chain a-b-c-d split at b keeps a here and gives c-d to rest; b belongs to neither. In
  // the closed case above, rest is left as it was.
  rest.chain_ = std::move(after);
  rest.Reindex();
  Reindex();
  return true;
}

bool EdgesCollector::fitChains(const EdgesCollector& other) const {
  if (chain_.empty() || other.chain_.empty() || isClosed() || other.isClosed()) return false;
  const MbCartPoint3D ends[2] = {chain_.front().begin, chain_.back().end};
  const MbCartPoint3D others[2] = {other.chain_.front().begin, other.chain_.back().end};
  for (const auto& a : ends)
    for (const auto& b : others)
      if (Meet(a, b)) return true;
  return false;
}

EdgesCollector& EdgesCollector::operator+=(const EdgesCollector& other) {
  if (!fitChains(other)) return *this;
  std::deque<Link> joined = other.chain_;
  // When the chains meet at both ends, the tail wins and the result is a closed chain.
  const bool atTail = Meet(chain_.back().end, joined.front().begin) || Meet(chain_.back().end, joined.back().end);
  // Turn the other chain so that it continues from the meeting end.
  const MbCartPoint3D meeting = atTail ? chain_.back().end : chain_.front().begin;
  const bool reverse = atTail ? !Meet(joined.front().begin, meeting) : !Meet(joined.back().end, meeting);
  if (reverse) {
    // Turning a chain takes both steps: p-q, q-r becomes r-q, q-p, so each end still meets the
    // next begin.
    std::reverse(joined.begin(), joined.end());
    for (Link& link : joined) std::swap(link.begin, link.end);
  }
  if (atTail) chain_.insert(chain_.end(), joined.begin(), joined.end());
  else chain_.insert(chain_.begin(), joined.begin(), joined.end());
  for (const Link& link : joined) held_.insert(IdentityKey(link.edge));
  return *this;
}

bool EdgesCollector::setChain(const std::vector<vtapi::IModelObjectPtr>& edges) {
  // Built aside, so that a failing edge leaves the present chain as it was. An empty list is
  // different: it clears the chain and answers false.
  EdgesCollector made(document_);
  for (const auto& edge : edges) {
    Link link;
    if (!MakeLink(edge, link) || made.Holds(edge)) return false;
    made.held_.insert(IdentityKey(edge));
    if (made.chain_.empty()) {
      made.chain_.push_back(link);
      continue;
    }
    // Each edge follows the one before it (the first may turn round to meet the second).
    Link& last = made.chain_.back();
    // Only the first edge still has a free direction: for edges stored as B-A and B-C, the first
    // is turned to A-B.
    if (made.chain_.size() == 1 && !Meet(last.end, link.begin) && !Meet(last.end, link.end)) std::swap(last.begin, last.end);
    if (!Meet(last.end, link.begin) && !Meet(last.end, link.end)) return false;
    if (!Meet(last.end, link.begin)) std::swap(link.begin, link.end);
    made.chain_.push_back(link);
  }
  chain_ = std::move(made.chain_);
  held_ = std::move(made.held_);
  return !chain_.empty();
}

}  // namespace hlp22
