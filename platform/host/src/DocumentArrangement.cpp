// Turning drawing objects about a point and handing them to a macro object.
#include "DocumentArrangement.h"

#include "Document.h"
#include "Drawing.h"
#include "vtapi/VtArrangement.h"

namespace veltra {
namespace {

// Whether the node holds the other one (or is it).
bool ArrangementHolds(const Node* holder, const Node* node) {
  for (const Node* at = node; at; at = at->Parent())
    if (at == holder) return true;
  return false;
}

class DocumentArrangement final : public HostObject<vtapi::IObjectArrangement> {
 public:
  explicit DocumentArrangement(Document& document)
      : document_(document), hold_(static_cast<vtapi::IVeltraDocument*>(&document)) {}

  bool RotateObjects(const std::vector<vtapi::IDrawingObjectPtr>& objects, double x, double y, double angle) override {
    Drawing* drawing = document_.GetDrawing();
    if (!drawing) return false;
    const Transform turn = Transform::Move(-x, -y).Then(Transform::Rotate(angle)).Then(Transform::Move(x, y));
    for (const auto& object : objects) {
      Node* node = NodeOf(object);
      if (node && node->Owner() == drawing) TransformNode(*node, drawing->InLocalSystem(turn));
    }
    return true;
  }

  bool AddObjectsToMacro(const vtapi::IMacroObjectPtr& macro,
                         const std::vector<vtapi::IDrawingObjectPtr>& objects) override {
    Drawing* drawing = document_.GetDrawing();
    Node* target = NodeOf(macro);
    if (!drawing || !target || !target->Is("macro") || target->Owner() != drawing) return false;
    for (const auto& object : objects) {
      Node* node = NodeOf(object);
      if (!node || node->Owner() != drawing || ArrangementHolds(node, target) || node->Parent() == target) continue;
      if (!target->Kind().MayHold(node->Kind().name)) continue;
      const vtapi::IAPIObjectPtr keep(node->Identity());
      node->Parent()->Remove(node);
      target->Append(NodeRef{keep, node});
    }
    return true;
  }

 private:
  Document& document_;
  vtapi::IAPIObjectPtr hold_;
};

}  // namespace

vtapi::IAPIObject* QueryDocumentArrangement(Document& document, vtapi::IAPIObjectIID id) {
  if (id != vtapi::IObjectArrangement::IID || !document.GetDrawing()) return nullptr;
  return MakeHostObject<vtapi::IObjectArrangement, DocumentArrangement>(document)->QueryInterface(id);
}

}  // namespace veltra
