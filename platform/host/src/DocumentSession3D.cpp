// Highlighting and undo steps of a 3D document. An undo step keeps the model as it was when
// the step began and brings it back on undo.
#include "Document.h"
#include "Model3D.h"
#include "ModelFile.h"

namespace veltra {

void Document::Highlight(const vtapi::IModelObjectPtr& object, vtapi::vtChooseManagerTypeEnum colorSet) {
  if (!object) return;
  for (Highlighted& item : highlights_)
    if (vtapi::IsSameObject(item.object, object)) {
      item.colorSet = colorSet;
      return;
    }
  highlights_.push_back({object, colorSet});
}

void Document::Unhighlight(const vtapi::IModelObjectPtr& object) {
  std::erase_if(highlights_, [&](const Highlighted& item) { return vtapi::IsSameObject(item.object, object); });
}

void Document::UnhighlightColorSet(vtapi::vtChooseManagerTypeEnum colorSet) {
  std::erase_if(highlights_, [&](const Highlighted& item) {
    return colorSet == vtapi::vtChMAllColors || item.colorSet == colorSet;
  });
}

// Objects of this model leave it; anything else (another model's objects, null) is refused.
bool Document::DestroyObjectList(const std::vector<vtapi::IAPIObjectPtr>& objects) {
  bool destroyed = true;
  for (const auto& object : objects) {
    vtapi::IModelObjectPtr modelObject = object;
    const bool ours = model_ && modelObject && model_->FindObjectById(modelObject->GetId()) &&
                      vtapi::IsSameObject(model_->FindObjectById(modelObject->GetId()), modelObject);
    destroyed = ours && modelObject->Delete() && destroyed;
  }
  return destroyed;
}

void Document::BeginUndoStep(bool record) {
  const bool recording = std::find(undoScopes_.begin(), undoScopes_.end(), true) != undoScopes_.end();
  if (record && !recording && model_) undoSnapshot_ = WriteModelText(*this);
  undoScopes_.push_back(record);
}

void Document::EndUndoStep() {
  if (undoScopes_.empty()) return;
  const bool record = undoScopes_.back();
  undoScopes_.pop_back();
  const bool stillRecording = std::find(undoScopes_.begin(), undoScopes_.end(), true) != undoScopes_.end();
  if (!record || stillRecording || !model_) return;
  if (WriteModelText(*this) != undoSnapshot_) undoSteps_.push_back(std::move(undoSnapshot_));
  undoSnapshot_.clear();
}

bool Document::Undo() {
  if (undoSteps_.empty() || !undoScopes_.empty()) return false;
  std::wstring error;
  vtapi::IVeltraDocumentPtr earlier = ReadModelText(app_, undoSteps_.back(), error);
  if (!earlier) return false;
  undoSteps_.pop_back();
  auto& other = *static_cast<Document*>(earlier.get());
  std::swap(modelHolder_, other.modelHolder_);
  std::swap(model_, other.model_);
  std::swap(topPart_, other.topPart_);
  // The earlier model is this document's now, its library objects rebuilt as after opening.
  model_->SetDocument(static_cast<vtapi::IVeltraDocument*>(this));
  model_->RebuildUserObjects();
  highlights_.clear();
  editFeature_ = nullptr;
  return true;
}

}  // namespace veltra
