#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Application.h"
#include "DocumentParametrization.h"
#include "Parametric.h"

namespace veltra {

namespace {

// Objects of a document keep it (and so its drawing) alive.
class DocumentPart {
 public:
  explicit DocumentPart(Drawing& drawing) : drawing_(drawing), hold_(&drawing.Document()) {}

 protected:
  Drawing& drawing_;
  vtapi::IAPIObjectPtr hold_;
};

class Groups final : public HostObject<vtapi::IDrawingGroups>, DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  int32_t GetCount() override { return static_cast<int32_t>(drawing_.Root().ChildrenOf("group").size()); }
  vtapi::IDrawingGroupPtr GetItem(int32_t index) override {
    const auto groups = drawing_.Root().ChildrenOf("group");
    if (index < 0 || index >= GetCount()) return nullptr;
    return As<vtapi::IDrawingGroup>(groups[static_cast<size_t>(index)]);
  }
  vtapi::IDrawingGroupPtr Add(const std::wstring& name, bool phantom) override {
    NodeRef group = MakeNode("group");
    group.node->SetText("name", name);
    group.node->SetInt("phantom", phantom);
    NoteGroupMade(*group.node, drawing_.LastReference());
    drawing_.Root().Append(group);
    return As<vtapi::IDrawingGroup>(group.node);
  }
};

class Styles final : public HostObject<vtapi::IStyles> {
 public:
  // owner: the node whose curvestyle children are the styles; hold keeps it alive.
  Styles(Node& owner, vtapi::IAPIObjectPtr hold) : owner_(owner), hold_(std::move(hold)) {}
  int32_t GetCount() override { return static_cast<int32_t>(owner_.ChildrenOf("curvestyle").size()); }
  vtapi::IStylePtr GetItem(int32_t index) override {
    const auto styles = owner_.ChildrenOf("curvestyle");
    if (index < 0 || index >= GetCount()) return nullptr;
    return As<vtapi::IStyle>(styles[static_cast<size_t>(index)]);
  }
  vtapi::IStylePtr Find(int32_t number) override {
    for (Node* style : owner_.ChildrenOf("curvestyle"))
      if (style->Int("number") == number) return As<vtapi::IStyle>(style);
    NodeRef system = SystemStyleNode(number);
    if (!system.node) return nullptr;
    system_.push_back(system);
    return As<vtapi::IStyle>(system.node);
  }
  vtapi::IStylePtr AddFrom(const vtapi::IStylePtr& style) override {
    Node* source = NodeOf(style);
    if (!source || !source->Is("curvestyle")) return nullptr;
    if (auto existing = Find(static_cast<int32_t>(source->Int("number"))); existing && NodeOf(existing)->Parent())
      return existing;
    NodeRef copy = CopyNode(*source, nullptr);
    owner_.Insert(owner_.ChildrenOf("curvestyle").size(), copy);
    return As<vtapi::IStyle>(copy.node);
  }

 private:
  Node& owner_;
  vtapi::IAPIObjectPtr hold_;
  std::vector<NodeRef> system_;
};

class TextStyle final : public HostObject<vtapi::ITextStyle> {
 public:
  TextStyle(double height, double lineStep) : height_(height), lineStep_(lineStep) {}
  double GetHeight() override { return height_; }
  double GetLineStep() override { return lineStep_; }

 private:
  double height_;
  double lineStep_;
};

class StylesManager final : public HostObject<vtapi::IStylesManager>, DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  vtapi::IStylesPtr GetCurveStyles() override {
    return MakeHostObject<vtapi::IStyles, Styles>(drawing_.Root(), hold_);
  }
  vtapi::ITextStylePtr GetTextStyle(vtapi::vtTextStyleEnum style) override {
    return MakeHostObject<vtapi::ITextStyle, TextStyle>(drawing_.TextStyleHeight(style),
                                                        drawing_.TextStyleLineStep(style));
  }
};

class ChooseManager final : public HostObject<vtapi::IChooseManager>, DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  void Choose(const vtapi::IAPIObjectPtr& object) override { drawing_.Choose(object); }
  void Unchoose(const vtapi::IAPIObjectPtr& object) override { drawing_.Unchoose(object); }
  int32_t GetCount() override { return static_cast<int32_t>(drawing_.Chosen().size()); }
  vtapi::IAPIObjectPtr GetItem(int32_t index) override {
    if (index < 0 || index >= GetCount()) return nullptr;
    return drawing_.Chosen()[static_cast<size_t>(index)];
  }
};

// The document window: 400 x 300 millimetres of screen at zoom scale 1, 4 pixels a millimetre,
// its centre at the zoom point.
class DocumentFrame final : public HostObject<vtapi::IDocumentFrame> {
 public:
  DocumentFrame(FrameZoom& zoom, vtapi::IAPIObjectPtr hold) : zoom_(zoom), hold_(std::move(hold)) {}
  // The window's events are the document's.
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override {
    if (id == vtapi::IDocumentFrameEvents::IID) return hold_ ? hold_->QueryInterface(id) : nullptr;
    return HostObject::QueryInterface(id);
  }
  void GetZoom(double& x, double& y, double& scale) override {
    x = zoom_.x;
    y = zoom_.y;
    scale = zoom_.scale;
  }
  void SetZoom(double x, double y, double scale, bool) override {
    zoom_.x = x;
    zoom_.y = y;
    if (scale > 0) zoom_.scale = scale;
    zoom_.zoomedToRect = false;
  }
  void WindowToDocument(int32_t x, int32_t y, double& docX, double& docY) override {
    constexpr double kPixelsPerMillimetre = 4, kCentreX = 800, kCentreY = 600;
    const double perUnit = kPixelsPerMillimetre * zoom_.scale;
    docX = zoom_.x + (x - kCentreX) / perUnit;
    docY = zoom_.y - (y - kCentreY) / perUnit;
  }
  void ZoomRect(double x1, double y1, double x2, double y2) override {
    constexpr double kWidth = 400, kHeight = 300;
    zoom_.x = (x1 + x2) / 2;
    zoom_.y = (y1 + y2) / 2;
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    if (w > 0 || h > 0) zoom_.scale = std::min(w > 0 ? kWidth / w : 1e9, h > 0 ? kHeight / h : 1e9);
    zoom_.rect[0] = x1;
    zoom_.rect[1] = y1;
    zoom_.rect[2] = x2;
    zoom_.rect[3] = y2;
    zoom_.zoomedToRect = true;
  }

 private:
  FrameZoom& zoom_;
  vtapi::IAPIObjectPtr hold_;
};

class FindParam final : public HostObject<vtapi::IFindObjectParam> {
 public:
  void SetOption(int32_t option) override { option_ = option; }
  int32_t GetOption() override { return option_; }
  void SetObjectType(vtapi::DrawingObjectTypeEnum type) override { type_ = type; }
  vtapi::DrawingObjectTypeEnum GetObjectType() override { return type_; }

 private:
  int32_t option_ = 0;
  vtapi::DrawingObjectTypeEnum type_ = vtapi::vtDrUnknown;
};

class CopyParam final : public HostObject<vtapi::ICopyObjectParam> {
 public:
  void SetValues(double dx, double dy, double xc, double yc, double angle, double scale) override {
    values_ = {dx, dy, xc, yc, angle, scale};
  }
  std::vector<double> GetValues() override { return values_; }

 private:
  std::vector<double> values_ = {0, 0, 0, 0, 0, 1};
};

class InertiaCalcParam final : public HostObject<vtapi::IInertiaCalcParam> {
 public:
  void SetSwitch(int32_t, int32_t) override {}
  void SetValue(int32_t, double) override {}
};

class InertiaProperties final : public HostObject<vtapi::IInertiaProperties> {
 public:
  double GetArea() override { return area; }
  double GetXc() override { return xc; }
  double GetYc() override { return yc; }
  double area = 0, xc = 0, yc = 0;
};

class ViewList final : public HostObject<vtapi::IViews>, DocumentPart {
 public:
  using DocumentPart::DocumentPart;
  int32_t GetCount() override { return static_cast<int32_t>(drawing_.Views().size()); }
  vtapi::IViewPtr GetItem(int32_t index) override {
    const auto views = drawing_.Views();
    if (index < 0 || index >= GetCount()) return nullptr;
    return As<vtapi::IView>(views[static_cast<size_t>(index)]);
  }
  vtapi::IViewPtr GetActiveView() override { return As<vtapi::IView>(drawing_.CurrentView()); }
};

std::vector<Node*> Nodes(const std::vector<vtapi::IDrawingObjectPtr>& objects) {
  std::vector<Node*> nodes;
  for (const auto& object : objects)
    if (Node* node = NodeOf(object); node && node->Owner()) nodes.push_back(node);
  return nodes;
}

void CollectReferences(Node& node, std::vector<int64_t>& references) {
  if (node.Has("ref")) references.push_back(node.Int("ref"));
  for (const auto& child : node.Children()) CollectReferences(*child.node, references);
}

}  // namespace

Drawing::Drawing(Application& app, vtapi::IAPIObject& document, NodeRef root)
    : app_(app), document_(document), root_(std::move(root)) {
  root_.node->SetDrawing(this);
  IndexTree(*root_.node);
  std::vector<int64_t> references;
  CollectReferences(*root_.node, references);
  for (int64_t reference : references) lastReference_ = std::max(lastReference_, reference);
  if (Views().empty()) {
    NodeRef system = MakeNode("view");
    system.node->SetText("name", L"Системный вид");
    system.node->SetInt("type", vtapi::vt_System);
    system.node->SetInt("current", 1);
    NodeRef layer = MakeNode("layer");
    layer.node->SetInt("visible", 1);
    system.node->Append(layer);
    root_.node->Insert(root_.node->ChildrenOf("curvestyle").size(), system);
  }
  if (!CurrentView()) MakeCurrent(Views().front());
}

Drawing::~Drawing() { root_.node->SetDrawing(nullptr); }

std::vector<Node*> Drawing::Views() { return root_.node->ChildrenOf("view"); }

Node* Drawing::CurrentView() {
  for (Node* view : Views())
    if (view->Int("current") != 0) return view;
  return nullptr;
}

void Drawing::MakeCurrent(Node* view) {
  for (Node* other : Views()) other->SetInt("current", other == view);
}

vtapi::IViewsPtr Drawing::ViewsCollection() { return MakeHostObject<vtapi::IViews, ViewList>(*this); }

NodeRef Drawing::NewObject(std::string_view kind) {
  NodeRef made = kind == "leader" ? NewLeaderNode() : MakeNode(kind);
  made.node->SetInt("ref", NextReference());
  const bool text = kind == "text" || kind == "anntext";
  made.node->SetInt("style", text ? vtapi::vtTSDrawing : 1);
  if (!localSystems_.empty()) made.node->SetPendingTransform(localSystems_.back());
  return made;
}

void Drawing::Updated(Node& node) {
  Transform transform;
  if (node.TakePendingTransform(transform)) TransformNode(node, transform, false);
  app_.ProcessHeldInput();
}

void Drawing::DeleteNode(Node& node) { DeleteNodes({&node}); }

void Drawing::DeleteNodes(const std::vector<Node*>& nodes) {
  std::unordered_set<const Node*> doomed;
  std::vector<int64_t> collected;
  for (Node* node : nodes)
    if (node && node->Parent() && doomed.insert(node).second) CollectReferences(*node, collected);
  if (doomed.empty()) return;
  const std::unordered_set<int64_t> references(collected.begin(), collected.end());
  const auto referenced = [&](Node* holder, std::string_view kind, std::string_view key) {
    std::unordered_set<const Node*> gone;
    for (Node* item : holder->ChildrenOf(kind))
      if (references.contains(item->Int(key))) gone.insert(item);
    holder->RemoveMany(gone);
  };
  for (Node* group : root_.node->ChildrenOf("group")) referenced(group, "member", "ref");
  // An attribute goes with the last of the objects it is attached to.
  std::unordered_set<const Node*> attributes;
  for (Node* attribute : root_.node->ChildrenOf("attribute")) {
    if (attribute->ChildrenOf("attrowner").empty()) continue;
    referenced(attribute, "attrowner", "object");
    if (attribute->ChildrenOf("attrowner").empty()) attributes.insert(attribute);
  }
  root_.node->RemoveMany(attributes);
  CloseChosenHoles();
  for (auto& item : chosen_)
    if (item && doomed.contains(NodeOf(item))) {
      chosenIndex_.erase(item.get());
      item = nullptr;
      ++chosenHoles_;
    }
  std::unordered_map<Node*, std::unordered_set<const Node*>> byParent;
  for (const Node* node : doomed) byParent[node->Parent()].insert(node);
  for (auto& [parent, children] : byParent) parent->RemoveMany(children);
}

void Drawing::Choose(const vtapi::IAPIObjectPtr& object) {
  const vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(object);
  if (!identity || chosenIndex_.count(identity.get())) return;
  chosenIndex_.emplace(identity.get(), chosen_.size());
  chosen_.push_back(identity);
}

void Drawing::Unchoose(const vtapi::IAPIObjectPtr& object) {
  if (!object) {
    chosen_.clear();
    chosenIndex_.clear();
    chosenHoles_ = 0;
    return;
  }
  const vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(object);
  const auto found = identity ? chosenIndex_.find(identity.get()) : chosenIndex_.end();
  if (found == chosenIndex_.end()) return;
  chosen_[found->second] = nullptr;
  chosenIndex_.erase(found);
  ++chosenHoles_;
}

bool Drawing::IsChosen(const vtapi::IAPIObjectPtr& object) const {
  const vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(object);
  return identity && chosenIndex_.count(identity.get()) != 0;
}

const std::vector<vtapi::IAPIObjectPtr>& Drawing::Chosen() const {
  CloseChosenHoles();
  return chosen_;
}

void Drawing::CloseChosenHoles() const {
  if (chosenHoles_ == 0) return;
  std::erase_if(chosen_, [](const vtapi::IAPIObjectPtr& item) { return !item; });
  chosenIndex_.clear();
  for (size_t i = 0; i < chosen_.size(); ++i) chosenIndex_.emplace(chosen_[i].get(), i);
  chosenHoles_ = 0;
}

namespace {

Node* FindReferenceIn(Node& node, int64_t reference) {
  if (node.Has("ref") && node.Int("ref") == reference && node.ObjectType() != vtapi::vtDrUnknown) return &node;
  if (node.Is("group")) return nullptr;
  for (const auto& child : node.Children())
    if (Node* found = FindReferenceIn(*child.node, reference)) return found;
  return nullptr;
}

}  // namespace

Node* Drawing::FindByReference(int64_t reference) {
  const auto found = byReference_.find(reference);
  if (found == byReference_.end() || found->second.empty()) return nullptr;
  return found->second.size() == 1 ? *found->second.begin() : FindReferenceIn(*root_.node, reference);
}

void Drawing::Index(Node& node) {
  // Cut lines and remote elements are no drawing objects, yet hypertext items refer to them.
  const bool referable = node.ObjectType() != vtapi::vtDrUnknown || node.Is("cutline") || node.Is("remote");
  if (node.Has("ref") && referable) byReference_[node.Int("ref")].insert(&node);
}

void Drawing::Unindex(Node& node) {
  if (!node.Has("ref")) return;
  // Many objects may carry one reference (the cells of a table): each leaves in constant time.
  const auto found = byReference_.find(node.Int("ref"));
  if (found == byReference_.end()) return;
  found->second.erase(&node);
  if (found->second.empty()) byReference_.erase(found);
}

const std::vector<Node*>& Drawing::CurrentMacros() {
  Node* view = CurrentView();
  if (!view) {
    currentMacros_ = {};
    return currentMacros_.macros;
  }
  if (currentMacros_.view != view || currentMacros_.revision != view->ChildrenRevision())
    currentMacros_ = {vtapi::IAPIObjectPtr(view->Identity()), view, view->ChildrenRevision(), view->ChildrenOf("macro")};
  return currentMacros_.macros;
}

void Drawing::IndexTree(Node& node) {
  Index(node);
  if (node.Is("group")) return;
  for (const auto& child : node.Children()) IndexTree(*child.node);
}

void Drawing::UnindexTree(Node& node) {
  Unindex(node);
  if (node.Is("group")) return;
  for (const auto& child : node.Children()) UnindexTree(*child.node);
}

Transform Drawing::ViewToSheet(const Node& view) {
  const double scale = view.Real("scale");
  return Transform::Scale(scale, scale)
      .Then(Transform::Rotate(view.Real("angle")))
      .Then(Transform::Move(view.Real("x"), view.Real("y")));
}

vtapi::IDrawingGroupsPtr Drawing::GetDrawingGroups() { return MakeHostObject<vtapi::IDrawingGroups, Groups>(*this); }
vtapi::IStylesManagerPtr Drawing::GetStylesManager() {
  return MakeHostObject<vtapi::IStylesManager, StylesManager>(*this);
}
vtapi::IChooseManagerPtr Drawing::GetChooseManager() {
  return MakeHostObject<vtapi::IChooseManager, ChooseManager>(*this);
}
vtapi::IDocumentFramePtr NewDocumentFrame(FrameZoom& zoom, vtapi::IAPIObjectPtr hold) {
  return MakeHostObject<vtapi::IDocumentFrame, DocumentFrame>(zoom, std::move(hold));
}

vtapi::IAPIObjectPtr Drawing::CreateObject(vtapi::vtObjectKindEnum kind) {
  switch (kind) {
    case vtapi::vtKindFindObjectParam: return MakeHostObject<vtapi::IAPIObject, FindParam>();
    case vtapi::vtKindCopyObjectParam: return MakeHostObject<vtapi::IAPIObject, CopyParam>();
    case vtapi::vtKindInertiaCalcParam: return MakeHostObject<vtapi::IAPIObject, InertiaCalcParam>();
    case vtapi::vtKindInertiaProperties: return MakeHostObject<vtapi::IAPIObject, InertiaProperties>();
    case vtapi::vtKindParametrizationParam: return NewParametrizationParam();
  }
  return nullptr;
}

void Drawing::PushLocalSystem(double x, double y, double angle, double scaleX, double scaleY) {
  Node* view = CurrentView();
  const double viewScale = view && view->Real("scale") != 0 ? view->Real("scale") : 1;
  // Local systems measure the sheet: every origin comes times the view's scale (the first one a
  // point of the view, a nested one a point of the system below), and what is drawn in them
  // keeps its size on the sheet.
  const double measure = localSystems_.empty() ? 1 / viewScale : 1;
  Transform local = Transform::Scale(scaleX * measure, scaleY * measure)
                        .Then(Transform::Rotate(angle))
                        .Then(Transform::Move(x / viewScale, y / viewScale));
  if (!localSystems_.empty()) local = local.Then(localSystems_.back());
  localSystems_.push_back(local);
}

bool Drawing::PopLocalSystem() {
  if (localSystems_.empty()) return false;
  localSystems_.pop_back();
  return true;
}

bool Drawing::ApplyGroup(const vtapi::IDrawingGroupPtr& source, const vtapi::IDrawingGroupPtr& target, int32_t mode) {
  Node* from = NodeOf(source);
  Node* to = NodeOf(target);
  if (!from || !to || (mode != 0 && mode != 1)) return false;
  if (mode == 0) {
    std::vector<vtapi::IDrawingObjectPtr> objects;
    for (int32_t i = 0; i < source->GetCount(); ++i) objects.push_back(source->GetItem(i));
    return target->AddObjects(objects);
  }
  for (Node* member : from->ChildrenOf("member"))
    for (Node* held : to->ChildrenOf("member"))
      if (held->Int("ref") == member->Int("ref")) to->Remove(held);
  return true;
}

void Drawing::TransformObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects, const Transform& transform) {
  for (Node* node : Nodes(objects)) TransformNode(*node, transform);
}

Transform Drawing::InLocalSystem(const Transform& local) const {
  if (localSystems_.empty()) return local;
  const Transform& system = localSystems_.back();
  return system.Inverse().Then(local).Then(system);
}

bool Drawing::MoveObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects, double dx, double dy) {
  TransformObjects(objects, InLocalSystem(Transform::Move(dx, dy)));
  return true;
}

bool Drawing::MirrorObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects, double x1, double y1, double x2,
                            double y2) {
  if (x1 == x2 && y1 == y2) return false;
  TransformObjects(objects, InLocalSystem(Transform::Mirror(x1, y1, x2, y2)));
  return true;
}

std::vector<vtapi::IDrawingObjectPtr> Drawing::CopyObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects,
                                                           const vtapi::ICopyObjectParamPtr& param) {
  std::vector<double> v = param ? param->GetValues() : std::vector<double>{0, 0, 0, 0, 0, 1};
  if (v.size() != 6) return {};
  const Transform transform = Transform::Move(-v[2], -v[3])
                                  .Then(Transform::Scale(v[5], v[5]))
                                  .Then(Transform::Rotate(v[4]))
                                  .Then(Transform::Move(v[2] + v[0], v[3] + v[1]));
  std::vector<vtapi::IDrawingObjectPtr> copies;
  for (Node* node : Nodes(objects)) {
    NodeRef copy = CopyNode(*node, this);
    TransformNode(*copy.node, transform);
    node->Parent()->Append(copy);
    copies.push_back(ObjectOf(copy.node));
  }
  return copies;
}

void Drawing::DropStaleExtents() {
  if (extentsRevision_ == GeometryRevision()) return;
  static uint64_t lastStamp = 0;
  extents_.clear();
  extentsStamp_ = ++lastStamp;
  extentsRevision_ = GeometryRevision();
}

Rect Drawing::ExtentOf(Node& node) {
  DropStaleExtents();
  Node::MeasuredExtent& kept = node.Extent();
  if (kept.stamp == extentsStamp_) return kept.box;
  kept.box = BoundsOf(node);
  kept.stamp = extentsStamp_;
  // Measuring texts changes nothing.
  extentsRevision_ = GeometryRevision();
  return kept.box;
}

const std::vector<Drawing::Extent>& Drawing::ExtentsOf(Node& view) {
  DropStaleExtents();
  auto [entry, made] = extents_.try_emplace(&view);
  if (!made) return entry->second;
  for (const auto& child : view.Children())
    if (child.node->ObjectType() != vtapi::vtDrUnknown) entry->second.push_back({BoundsOf(*child.node), child.node});
  // Reading extents measures texts, which changes nothing.
  extentsRevision_ = GeometryRevision();
  return entry->second;
}

std::vector<vtapi::IDrawingObjectPtr> Drawing::FindInContainer(Node& container, double x, double y, double radius,
                                                               vtapi::DrawingObjectTypeEnum type) {
  std::vector<vtapi::IDrawingObjectPtr> found;
  if (container.Is("view")) {
    for (const Extent& extent : ExtentsOf(container)) {
      const Rect& box = extent.box;
      if (!box.valid || x < box.x1 - radius || x > box.x2 + radius || y < box.y1 - radius || y > box.y2 + radius) continue;
      if (type != vtapi::vtDrUnknown && extent.node->ObjectType() != type) continue;
      if (DistanceTo(*extent.node, x, y) <= radius) found.push_back(ObjectOf(extent.node));
    }
    return found;
  }
  for (const auto& child : container.Children()) {
    Node* node = child.node;
    if (node->ObjectType() == vtapi::vtDrUnknown) continue;
    if (type != vtapi::vtDrUnknown && node->ObjectType() != type) continue;
    if (DistanceTo(*node, x, y) <= radius) found.push_back(ObjectOf(node));
  }
  return found;
}

std::vector<vtapi::IDrawingObjectPtr> Drawing::FindObjects(double x, double y, double radius,
                                                           const vtapi::IFindObjectParamPtr& param) {
  Node* current = CurrentView();
  if (!current) return {};
  double sx = x, sy = y;
  ViewToSheet(*current).Apply(sx, sy);
  const auto type = param ? param->GetObjectType() : vtapi::vtDrUnknown;
  std::vector<vtapi::IDrawingObjectPtr> found;
  for (Node* view : Views()) {
    double vx = sx, vy = sy;
    ViewToSheet(*view).Inverse().Apply(vx, vy);
    const double viewRadius = radius * current->Real("scale") / view->Real("scale");
    for (auto& object : FindInContainer(*view, vx, vy, viewRadius, type)) found.push_back(object);
  }
  if (param && param->GetOption() == 1 && found.size() > 1) found.erase(found.begin(), found.end() - 1);
  return found;
}

vtapi::IDrawingObjectPtr Drawing::FindNearestObject(double x, double y, double radius,
                                                   const vtapi::IFindObjectParamPtr& param) {
  Node* current = CurrentView();
  if (!current) return nullptr;
  double sx = x, sy = y;
  ViewToSheet(*current).Apply(sx, sy);
  const auto type = param ? param->GetObjectType() : vtapi::vtDrUnknown;
  Node* nearest = nullptr;
  double nearestDistance = 0;
  for (Node* view : Views()) {
    double vx = sx, vy = sy;
    ViewToSheet(*view).Inverse().Apply(vx, vy);
    const double toSheet = view->Real("scale") / current->Real("scale");
    const double viewRadius = radius / toSheet;
    for (const Extent& extent : ExtentsOf(*view)) {
      Node* node = extent.node;
      const Rect& box = extent.box;
      if (!box.valid || vx < box.x1 - viewRadius || vx > box.x2 + viewRadius || vy < box.y1 - viewRadius ||
          vy > box.y2 + viewRadius)
        continue;
      if (type != vtapi::vtDrUnknown && node->ObjectType() != type) continue;
      // What lies on a hidden layer is not seen, so not found.
      if (node->Has("layer") && !LayerShown(*view, node->Int("layer"))) continue;
      const double distance = DistanceTo(*node, vx, vy) * toSheet;
      if (distance > radius || (nearest && distance >= nearestDistance)) continue;
      nearest = node;
      nearestDistance = distance;
    }
  }
  return nearest ? ObjectOf(nearest) : nullptr;
}

std::vector<vtapi::IDrawingObjectPtr> Drawing::FindObjectsInRegion(double x1, double y1, double x2, double y2,
                                                                   vtapi::vtRegionTypeEnum region) {
  Node* view = CurrentView();
  if (!view) return {};
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double bottom = std::min(y1, y2), top = std::max(y1, y2);
  std::vector<vtapi::IDrawingObjectPtr> found;
  for (const auto& child : view->Children()) {
    if (child.node->ObjectType() == vtapi::vtDrUnknown) continue;
    const Rect box = BoundsOf(*child.node);
    const bool inside = box.valid && box.x1 >= left && box.x2 <= right && box.y1 >= bottom && box.y2 <= top;
    const bool outside = !box.valid || box.x2 < left || box.x1 > right || box.y2 < bottom || box.y1 > top;
    if ((region == vtapi::vtRTInside && inside) || (region == vtapi::vtRTOutside && outside))
      found.push_back(ObjectOf(child.node));
  }
  return found;
}

bool Drawing::DeleteObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects) {
  DeleteNodes(Nodes(objects));
  return true;
}

bool Drawing::FollowsModel(const Node& view) const {
  const int64_t type = view.Int("type");
  const bool madeFromModel = type >= vtapi::vt_Arbitrary && type < vtapi::vt_Remote2D;
  return madeFromModel && std::find(unlinkedViews_.begin(), unlinkedViews_.end(), &view) == unlinkedViews_.end();
}

bool Drawing::DestroyObjectList(const std::vector<vtapi::IAPIObjectPtr>& objects) {
  bool destroyed = true;
  for (const auto& object : objects) {
    Node* node = NodeOf(object);
    if (!node || node->Owner() != this) {
      destroyed = false;
    } else if (node->Is("view")) {
      // A view of the drawing's own is not destroyed this way; an unlinked one stays so.
      const int64_t type = node->Int("type");
      if (type < vtapi::vt_Arbitrary || type >= vtapi::vt_Remote2D) {
        destroyed = false;
      } else if (FollowsModel(*node)) {
        unlinkedViews_.push_back(node);
        ++unlinkCount_;
      }
    } else if (node->ObjectType() != vtapi::vtDrUnknown) {
      DeleteNode(*node);
    } else {
      destroyed = false;
    }
  }
  return destroyed;
}

vtapi::IAPIObjectPtr Drawing::DestroyObjects(const std::vector<vtapi::IAPIObjectPtr>& objects, int32_t mode,
                                             int32_t option) {
  destroyCalls_.push_back({objects.size(), mode, option});
  for (const auto& object : objects)
    if (Node* node = NodeOf(object); node && node->Owner() == this && node->ObjectType() != vtapi::vtDrUnknown)
      DeleteNode(*node);
  return nullptr;
}

std::vector<vtapi::IDrawingObjectPtr> Drawing::TakeOutOfMacro(const std::vector<vtapi::IDrawingObjectPtr>& objects) {
  std::vector<vtapi::IDrawingObjectPtr> taken;
  for (const auto& object : objects) {
    Node* node = NodeOf(object);
    Node* macro = node && node->Owner() == this ? node->Parent() : nullptr;
    Node* view = macro && macro->Is("macro") ? node->ViewOf() : nullptr;
    if (!view) continue;
    const vtapi::IAPIObjectPtr keep(node->Identity());
    macro->Remove(node);
    view->Append(NodeRef{keep, node});
    taken.push_back(object);
  }
  return taken;
}

bool Drawing::GetBoundingRect(const std::vector<vtapi::IDrawingObjectPtr>& objects, double& x1, double& y1,
                              double& x2, double& y2) {
  Rect box;
  // Asked for every designation of a walk: the objects are taken as they come, without a list.
  for (const auto& object : objects)
    if (Node* node = NodeOf(object); node && node->Owner()) box.Add(ExtentOf(*node));
  if (!box.valid) return false;
  x1 = box.x1;
  y1 = box.y1;
  x2 = box.x2;
  y2 = box.y2;
  return true;
}

void Drawing::ConvertPoint(double& x, double& y) {
  if (Node* view = CurrentView()) ViewToSheet(*view).Apply(x, y);
}

double Drawing::TextStyleHeight(int32_t textStyle) const {
  const auto found = textHeights_.find(textStyle);
  return found == textHeights_.end() ? kDefaultTextHeight : found->second;
}

double Drawing::TextStyleLineStep(int32_t textStyle) const {
  const auto found = lineSteps_.find(textStyle);
  return found == lineSteps_.end() ? kDefaultLineStep : found->second;
}

double Drawing::GetTextWidth(const std::wstring& text, int32_t textStyle) {
  return MarkupWidth(text, TextStyleHeight(textStyle), 1);
}

// ---------------------------------------------------------------- plane math

namespace {

class Math2D final : public HostObject<vtapi::IMath2D> {
 public:
  explicit Math2D(std::shared_ptr<ExpressionNames> names) : names_(std::move(names)) {}
  double Evaluate(const std::wstring& text) override { return EvaluateWithNames(*names_, text); }
  void Reset() override { names_->values.clear(); }
  double DistancePntPnt(double x1, double y1, double x2, double y2) override { return std::hypot(x2 - x1, y2 - y1); }
  double DistancePntLineSeg(double x, double y, double x1, double y1, double x2, double y2) override {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
  }
  double Angle(double x1, double y1, double x2, double y2) override {
    if (x1 == x2 && y1 == y2) return 0;
    const double degrees = std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
  }
  bool CalcInertiaProperties(const vtapi::IDrawingGroupPtr& group, const vtapi::IInertiaCalcParamPtr& param,
                             const vtapi::IInertiaPropertiesPtr& result) override {
    auto* properties = dynamic_cast<InertiaProperties*>(result.get());
    if (!group || !param || !properties) return false;
    std::vector<Polyline> pieces;
    for (int32_t i = 0; i < group->GetCount(); ++i)
      if (Node* node = NodeOf(group->GetItem(i)); node && (node->Has("x1") || node->Is("circle")))
        pieces.push_back(CurvePoints(*node));
    std::vector<Polyline> loops;
    if (!Loops(pieces, loops)) return false;
    double area = 0, mx = 0, my = 0;
    for (const auto& loop : loops) {
      double signedArea = 0, cx = 0, cy = 0;
      for (size_t i = 0; i + 1 < loop.size(); ++i) {
        const double cross = loop[i].first * loop[i + 1].second - loop[i + 1].first * loop[i].second;
        signedArea += cross;
        cx += (loop[i].first + loop[i + 1].first) * cross;
        cy += (loop[i].second + loop[i + 1].second) * cross;
      }
      if (signedArea == 0) continue;
      const double loopArea = std::fabs(signedArea) / 2;
      area += loopArea;
      mx += cx / (3 * signedArea) * loopArea;
      my += cy / (3 * signedArea) * loopArea;
    }
    if (area == 0) return false;
    properties->area = area;
    properties->xc = mx / area;
    properties->yc = my / area;
    return true;
  }

 private:
  std::shared_ptr<ExpressionNames> names_;
};

}  // namespace

vtapi::IMath2DPtr NewMath2D(std::shared_ptr<ExpressionNames> names) {
  return MakeHostObject<vtapi::IMath2D, Math2D>(std::move(names));
}

}  // namespace veltra
