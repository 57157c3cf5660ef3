#pragma once
// The selection made before a command and the highlighting of a process's objects.
#include <vector>

#include "vtapi/VtAPI.h"

namespace hlp22 {

class Highlighter {
 public:
  void setDocument(vtapi::IVeltraDocument3DPtr document) { m_document = std::move(document); }
  int32_t GetSelectionCount() const;
  vtapi::IModelObjectPtr GetSelectedObjectByIndex(int32_t index) const;
  void ChooseObjects(const std::vector<vtapi::IModelObjectPtr>& objects, vtapi::vtChooseManagerTypeEnum colorSet);
  void UnHighlightAll();
  // Makes the objects the document's selection.
  void SelectObjects(const std::vector<vtapi::IModelObjectPtr>& objects);

 private:
  vtapi::IVeltraDocument3DPtr m_document;
};

}  // namespace hlp22
