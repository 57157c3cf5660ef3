/*
 * Passes selection and highlighting requests to the 3D document, asking it for the matching
 * interface on each call. Without that interface the requests do nothing and the queries answer 0
 * or null. Selection and highlight go through separate interfaces, and nothing here keeps the two
 * in step.
 */
#include "hlp22/Highlighter.h"

namespace hlp22 {

int32_t Highlighter::GetSelectionCount() const {
  vtapi::ISelectionManagerPtr selection = m_document;
  return selection ? selection->GetCount() : 0;
}

vtapi::IModelObjectPtr Highlighter::GetSelectedObjectByIndex(int32_t index) const {
  vtapi::ISelectionManagerPtr selection = m_document;
  return selection ? vtapi::IModelObjectPtr(selection->GetItem(index)) : nullptr;
}

void Highlighter::ChooseObjects(const std::vector<vtapi::IModelObjectPtr>& objects,
                                vtapi::vtChooseManagerTypeEnum colorSet) {
  vtapi::IHighlight3DPtr highlight = m_document;
  if (!highlight) return;
  for (const auto& object : objects) highlight->Highlight(object, colorSet);
  // One redraw after the loop instead of one per object. Earlier highlights are not cleared first.
  highlight->RefreshWindow();
}

void Highlighter::UnHighlightAll() {
  vtapi::IHighlight3DPtr highlight = m_document;
  if (!highlight) return;
  highlight->UnhighlightAll();
  highlight->RefreshWindow();
}

void Highlighter::UnChooseAll(vtapi::vtChooseManagerTypeEnum colorSet) {
  vtapi::IHighlight3DPtr highlight = m_document;
  if (!highlight) return;
  highlight->UnhighlightColorSet(colorSet);
  highlight->RefreshWindow();
}

void Highlighter::SelectObjects(const std::vector<vtapi::IModelObjectPtr>& objects) {
  vtapi::ISelectionManagerPtr selection = m_document;
  if (!selection) return;
  // The new list replaces the selection; an empty list just clears it.
  selection->Clear();
  for (const auto& object : objects) selection->Select(vtapi::IVeltraAPIObjectPtr(object));
}

}  // namespace hlp22
