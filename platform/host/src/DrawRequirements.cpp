// The technical requirements of a drawing: their paragraphs and the numbers of their items.
#include <string>

#include "Drawing.h"
#include "vtapi/VtTechnicalDemand.h"

namespace veltra {

namespace {

const Node* RootOf(const Node& node) {
  const Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root;
}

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

}  // namespace veltra
