// The technical requirements of a drawing: their paragraphs and the numbers of their items; and
// what hypertext items show of the objects they refer to.
#include <charconv>
#include <string>

#include "Drawing.h"
#include "vtapi/VtTechnicalDemand.h"
#include "vtapi/VtText.h"

namespace veltra {

namespace {

const Node* RootOf(const Node& node) {
  const Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root;
}

// The value of an object's property as the host writes it: an integer in digits, a real in its
// shortest form, a text as it is.
std::wstring PropertyText(Drawing& drawing, Node& object, int64_t propertyId) {
  vtapi::IDocumentServicesPtr services = vtapi::IAPIObjectPtr(&drawing.Document());
  vtapi::IPropertyKeepersPtr keepers = services ? services->GetPropertyMng() : nullptr;
  vtapi::IPropertyKeeperPtr keeper = keepers ? keepers->GetPropertyKeeper(vtapi::IAPIObjectPtr(object.Identity())) : nullptr;
  vtapi::PropertyValue value;
  if (!keeper || !keeper->GetPropertyValue(static_cast<vtapi::NumericId>(propertyId), value)) return L"";
  switch (value.GetType()) {
    case vtapi::vtPropertyTypeInt: return std::to_wstring(value.GetInt());
    case vtapi::vtPropertyTypeDouble: {
      char buffer[64];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.GetDouble());
      return vtapi::Utf8ToWide(std::string(buffer, result.ptr));
    }
    case vtapi::vtPropertyTypeString: return value.GetString();
    default: return L"";
  }
}

// Hypertext items may refer to objects whose texts refer again; a loop shows as unknown.
constexpr int kDeepestReference = 8;
thread_local int referenceDepth = 0;

class ReferenceDepth {
 public:
  ReferenceDepth() { ++referenceDepth; }
  ~ReferenceDepth() { --referenceDepth; }
  ReferenceDepth(const ReferenceDepth&) = delete;
  ReferenceDepth& operator=(const ReferenceDepth&) = delete;
  bool TooDeep() const { return referenceDepth > kDeepestReference; }
};

}  // namespace

std::vector<Node*> RequirementParagraphs(const Node& root) {
  const auto held = root.ChildrenOf("techdemand");
  return held.empty() ? std::vector<Node*>() : held.front()->ChildrenOf("ttpara");
}

std::wstring RequirementNumberText(const Node& node, int64_t index) {
  int64_t numbered = 0;
  for (Node* paragraph : RequirementParagraphs(*RootOf(node))) {
    if (paragraph->Int("state") != vtapi::vtParagraphNumbered) continue;
    if (numbered == index) return std::to_wstring(index + 1);
    ++numbered;
  }
  return L"?";
}

std::wstring HypertextText(const Node& item) {
  const ReferenceDepth depth;
  Drawing* drawing = item.Owner();
  Node* target = drawing && !depth.TooDeep() ? drawing->FindByReference(item.Int("target")) : nullptr;
  if (!target) return L"?";
  const int64_t kind = item.Int("kind");
  if (kind == vtapi::vtHTObjectProperty) return PropertyText(*drawing, *target, item.Int("property"));
  if (target->Is("leader")) {
    const auto texts = target->ChildrenOf("ltext");
    return kind >= 0 && kind < static_cast<int64_t>(texts.size()) ? TextOf(*texts[static_cast<size_t>(kind)]) : L"?";
  }
  if (kind == vtapi::vtHTObjectText && (target->Is("cutline") || target->Is("remote"))) return TextOf(*target);
  return L"?";
}

}  // namespace veltra
