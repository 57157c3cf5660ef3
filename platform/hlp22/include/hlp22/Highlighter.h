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
  void ChooseObject(const vtapi::IModelObjectPtr& object, vtapi::vtChooseManagerTypeEnum colorSet) {
    ChooseObjects({object}, colorSet);
  }
  void UnHighlightAll();
  // Ends the choosing in one colour set, or in all with vtChMAllColors.
  void UnChooseAll(vtapi::vtChooseManagerTypeEnum colorSet);
  // Makes the objects the document's selection.
  void SelectObjects(const std::vector<vtapi::IModelObjectPtr>& objects);

 private:
  vtapi::IVeltraDocument3DPtr m_document;
};

}  // namespace hlp22
