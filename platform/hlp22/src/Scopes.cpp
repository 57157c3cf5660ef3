/*
 * Scope guards that change a state of the document, application or feature and put it back in
 * their destructors. The value to restore is read before the change, so nested guards unwind
 * correctly in reverse order. A guard given nothing to work on does nothing at either end.
 */
#include "hlp22/Scopes.h"

#include "hlp22/VeltraAppl.h"

// The step opened here stays open until the destructor ends it, so edits made during the helper's
// life belong to one undo step.
Undo3DHelper::Undo3DHelper(const vtapi::IVeltraDocument3DPtr& document, bool record) : undo_(document) {
  if (undo_) undo_->BeginUndoStep(record);
}

Undo3DHelper::~Undo3DHelper() {
  if (undo_) undo_->EndUndoStep();
}

Undo3DQueueHelper::Undo3DQueueHelper(const vtapi::IVeltraDocument3DPtr& document) : undo_(document) {
  if (undo_) undo_->BeginUndoStep(true);
}

Undo3DQueueHelper::~Undo3DQueueHelper() {
  if (undo_) undo_->EndUndoStep();
}

EditFeatureHelper::EditFeatureHelper(const vtapi::IVeltraDocument3DPtr& document, const vtapi::IModelObjectPtr& feature)
    : document_(document) {
  if (!document_) return;
  // The current edit feature must be read before the next line replaces it, or the destructor
  // would have nothing to return to.
  previous_ = document_->GetEditFeature();
  document_->SetEditFeature(feature);
}

EditFeatureHelper::~EditFeatureHelper() {
  if (document_) document_->SetEditFeature(previous_);
}

SwitchFlagCurrentLSKHelper::SwitchFlagCurrentLSKHelper(const vtapi::IVeltraDocument3DPtr& document)
    : document_(document) {
  if (!document_) return;
  // The flag may already be off; keeping its value means the destructor does not switch on what
  // was off before.
  wasSet_ = document_->GetCurrentLCSFlag();
  document_->SetCurrentLCSFlag(false);
}

SwitchFlagCurrentLSKHelper::~SwitchFlagCurrentLSKHelper() {
  if (document_) document_->SetCurrentLCSFlag(wasSet_);
}

// Only remembers the active document. The code inside the scope may activate others, and the
// destructor brings this one back.
SetActiveDocumentHelper::SetActiveDocumentHelper() : active_(VeltraAppl::GetActiveVeltraDocument()) {}

SetActiveDocumentHelper::~SetActiveDocumentHelper() {
  vtapi::IApplication* application = VeltraAppl::GetVeltra();
  if (application && active_) application->SetActiveDocument(active_);
}

ExcludeFeatureHelper::ExcludeFeatureHelper(const vtapi::IModelObjectPtr& feature) : feature_(feature) {
  if (!feature_) return;
  // A feature that was already excluded stays excluded after the scope ends.
  wasExcluded_ = feature_->IsExcluded();
  feature_->SetExcluded(true);
}

ExcludeFeatureHelper::~ExcludeFeatureHelper() {
  if (feature_) feature_->SetExcluded(wasExcluded_);
}
