// Layers of the views of a drawing: found by number, named, marked with the library that made
// them, their objects, deleted with what lies on them; an object moved onto another layer; and
// which objects are curves.
#include "DocumentLayers.h"

#include <unordered_map>

#include "Document.h"
#include "Drawing.h"
#include "Parametric.h"
#include "vtapi/VtLayers.h"

namespace veltra {
namespace {

// Null for a null node, for one that is not a layer, and for a layer without a parent.
Node* LayerViewOf(Node* layer) { return layer && layer->Is("layer") ? layer->Parent() : nullptr; }

Node* LayerOfNumber(Node& view, int64_t number) {
  for (Node* layer : view.ChildrenOf("layer"))
    if (layer->Int("number") == number) return layer;
  return nullptr;
}

// The owning library is kept in a record beside the layers, tied to its layer only by number, so
// whoever deletes a layer must remove this record as well.
Node* LayerOwnerRecord(Node& view, int64_t number) {
  for (Node* record : view.ChildrenOf("layerowner"))
    if (record->Int("number") == number) return record;
  return nullptr;
}

bool IsLayerCurveKind(const Node& node) {
  for (std::string_view kind : {"line", "annline", "arc", "annarc", "circle", "nurbs"})
    if (node.Is(kind)) return true;
  return false;
}

// Answers for one document and works directly on its nodes, with no copy of the layers kept here.
// Objects and layers handed in are first checked to belong to this document's drawing; foreign
// ones give null, false or an empty result.
class DocumentLayers final : public HostObject<vtapi::IDrawingLayers, vtapi::ICurveTest> {
 public:
  explicit DocumentLayers(Document& document)
      : document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {}

  // IDrawingLayers
  vtapi::ILayerPtr FindLayer(const vtapi::IViewPtr& view, int32_t number) override {
    Node* node = Own(NodeOf(view));
    return node && node->Is("view") ? As<vtapi::ILayer>(LayerOfNumber(*node, number)) : nullptr;
  }
  bool SetLayerName(const vtapi::ILayerPtr& layer, const std::wstring& name) override {
    Node* node = OwnLayer(layer);
    if (!node) return false;
    node->SetText("name", name);
    return true;
  }
  std::wstring GetLayerOwner(const vtapi::ILayerPtr& layer) override {
    Node* node = OwnLayer(layer);
    Node* record = node ? LayerOwnerRecord(*node->Parent(), node->Int("number")) : nullptr;
    return record ? record->Text("library") : std::wstring();
  }
  // Replaces rather than adds: the old record goes first, so a layer does not gather several
  // owners. An empty library name just removes the owner, and this succeeds even when there was
  // none.
  bool SetLayerOwner(const vtapi::ILayerPtr& layer, const std::wstring& libraryFileName) override {
    Node* node = OwnLayer(layer);
    if (!node) return false;
    Node& view = *node->Parent();
    const int64_t number = node->Int("number");
    if (Node* old = LayerOwnerRecord(view, number)) view.Remove(old);
    if (libraryFileName.empty()) return true;
    NodeRef record = MakeNode("layerowner");
    record.node->SetInt("number", number);
    record.node->SetText("library", libraryFileName);
    view.Append(record);
    return true;
  }
  std::vector<vtapi::IDrawingObjectPtr> GetLayerObjects(const vtapi::ILayerPtr& layer) override {
    std::vector<vtapi::IDrawingObjectPtr> objects;
    Node* node = OwnLayer(layer);
    if (!node) return objects;
    for (Node* object : ObjectsOn(*node)) objects.push_back(ObjectOf(object));
    return objects;
  }
  // Layer 0 is refused; it is also the one that becomes current when the current layer is deleted.
  // The view and number are read before anything is removed, and the layer node goes last because
  // the steps before it still depend on it.
  bool DeleteLayer(const vtapi::ILayerPtr& layer) override {
    Node* node = OwnLayer(layer);
    if (!node || node->Int("number") == 0) return false;
    Node& view = *node->Parent();
    const int64_t number = node->Int("number");
    document_.GetDrawing()->DeleteNodes(ObjectsOn(*node));
    if (Node* record = LayerOwnerRecord(view, number)) view.Remove(record);
    if (CurrentLayerOf(view) == number) SetCurrentLayer(view, 0);
    view.Remove(node);
    return true;
  }
  // Moves what it can and returns false if any object was left behind. With two objects in a view
  // that has layer 5 and a third in a view without it, two are moved and the result is false. An
  // empty list gives true.
  bool SetObjectsLayer(const std::vector<vtapi::IDrawingObjectPtr>& objects, int32_t number) override {
    bool all = true;
    std::unordered_map<Node*, bool> viewHasLayer;
    for (const auto& object : objects) {
      Node* node = Own(NodeOf(object));
      Node* view = node ? node->ViewOf() : nullptr;
      if (!view || !node->Has("layer")) {
        all = false;
        continue;
      }
      // The layer is looked up once for each view; later objects of the same view reuse the stored
      // answer.
      auto [known, made] = viewHasLayer.try_emplace(view, false);
      if (made) known->second = LayerOfNumber(*view, number) != nullptr;
      if (known->second) node->SetInt("layer", number);
      all = all && known->second;
    }
    return all;
  }

  // ICurveTest
  bool IsCurve(const vtapi::IDrawingObjectPtr& object) override {
    Node* node = Own(NodeOf(object));
    return node && IsLayerCurveKind(*node);
  }
  bool IsClosedCurve(const vtapi::IDrawingObjectPtr& object) override {
    Node* node = Own(NodeOf(object));
    if (!node || !IsLayerCurveKind(*node)) return false;
    // A circle is closed by its nature; the other curves count as closed only through a nonzero
    // "closed" field.
    return node->Is("circle") || (node->Has("closed") && node->Int("closed") != 0);
  }

 private:
  // The node when it belongs to this document.
  Node* Own(Node* node) const {
    // The drawing is asked for on each call, so a node counts only if the document's present
    // drawing owns it.
    Drawing* drawing = document_.GetDrawing();
    return node && drawing && node->Owner() == drawing ? node : nullptr;
  }
  // A node returned here has a parent, which is why the callers use Parent() without a test.
  Node* OwnLayer(const vtapi::ILayerPtr& layer) const { return LayerViewOf(Own(NodeOf(layer))) ? NodeOf(layer) : nullptr; }
  // Looks only at direct children of the view and matches by layer number. The result is a
  // separate list, so DeleteLayer can delete the nodes without disturbing this walk.
  static std::vector<Node*> ObjectsOn(Node& layer) {
    std::vector<Node*> objects;
    const int64_t number = layer.Int("number");
    for (const auto& child : layer.Parent()->Children())
      if (child.node->ObjectType() != vtapi::vtDrUnknown && child.node->Has("layer") &&
          child.node->Int("layer") == number)
        objects.push_back(child.node);
    return objects;
  }

  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

}  // namespace

// One object serves both interfaces, so either can be reached from the other through
// QueryInterface.
vtapi::IAPIObject* QueryDocumentLayers(Document& document, vtapi::IAPIObjectIID id) {
  if ((id != vtapi::IDrawingLayers::IID && id != vtapi::ICurveTest::IID) || !document.GetDrawing()) return nullptr;
  return MakeHostObject<vtapi::IDrawingLayers, DocumentLayers>(document)->QueryInterface(id);
}

}  // namespace veltra
