#pragma once
// Chains of connected edges: a chain keeps its edges in order along the path, each turned
// the way the path runs.
#include <deque>
#include <unordered_set>
#include <vector>

#include "vtapi/VtAPI.h"

namespace hlp22 {

class PathsMaker {
 public:
  explicit PathsMaker(vtapi::IVeltraDocument3DPtr document) : document_(std::move(document)) {}
  virtual ~PathsMaker() = default;

  // The chain's edges in path order.
  std::vector<vtapi::IModelObjectPtr> edges() const;
  bool empty() const { return chain_.empty(); }
  bool isClosed() const;
  // Appends to contour the candidates that continue the start edge without a corner (their
  // tangents at the shared vertex within the angle, radians), walking both ways from it.
  static void AddArrayWithSmoothly(const vtapi::IModelObjectPtr& start, const std::vector<vtapi::IModelObjectPtr>& candidates,
                                   std::vector<vtapi::IModelObjectPtr>& contour, double angle = 1e-6);

 protected:
  struct Link {
    vtapi::IModelObjectPtr edge;
    MbCartPoint3D begin, end;  // along the path
  };
  // The edge as a link from its start to its end; false for an object without a curve.
  static bool MakeLink(const vtapi::IModelObjectPtr& edge, Link& link);
  static bool Meet(const MbCartPoint3D& a, const MbCartPoint3D& b);
  bool Holds(const vtapi::IModelObjectPtr& edge) const;
  // Attaches the link at an open end of the chain; false when it touches neither.
  bool Attach(Link link);
  // The chain's edges by identity, so that a lookup does not walk the chain.
  void Reindex();
  void PopFront();
  void PopBack();

  vtapi::IVeltraDocument3DPtr document_;
  std::deque<Link> chain_;
  std::unordered_set<const void*> held_;
};

class EdgesCollector : public PathsMaker {
 public:
  using PathsMaker::PathsMaker;

  // True when the edge belongs to the chain or would continue it (an empty chain takes any).
  bool IsJoinPath(const vtapi::IModelObjectPtr& edge, bool* inPath = nullptr) const;
  // Takes out an end edge of the chain, or adds an edge at an open end; false when the edge
  // is an inner edge or does not touch the chain.
  bool AddRemoveToPath(const vtapi::IModelObjectPtr& edge, bool* removed = nullptr);
  // Takes the edge out; the edges after it move to rest. False when the chain lacks it.
  bool split(const vtapi::IModelObjectPtr& edge, EdgesCollector& rest);
  // True when an open end of this chain meets an open end of the other.
  bool fitChains(const EdgesCollector& other) const;
  // Joins the other chain on at the end where they meet.
  EdgesCollector& operator+=(const EdgesCollector& other);
  // Makes the chain of the edges in that order; false (and the chain unchanged) when they do
  // not follow one another.
  bool setChain(const std::vector<vtapi::IModelObjectPtr>& edges);
};

}  // namespace hlp22
