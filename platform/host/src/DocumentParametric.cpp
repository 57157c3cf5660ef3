// The variables and the rebuild of 2D documents.
#include "Document.h"
#include "Parametric.h"

namespace veltra {

std::vector<vtapi::IVariablePtr> Document::GetVariables(int32_t which) {
  return drawing_ ? VariablesOf(drawing_->Root(), which) : std::vector<vtapi::IVariablePtr>{};
}

bool Document::RebuildDocument() {
  if (!drawing_) return false;
  std::wstring error;
  if (RebuildDrawing(*drawing_, error)) return true;
  app_.transcript.push_back("  [rebuild failed] " + ToUtf8(name_) + ": " + ToUtf8(error));
  return false;
}

}  // namespace veltra
