#pragma once
// Objects that hold a document state while they live and restore it when they end.
#include "vtapi/VtAPI.h"

namespace hlp22 {

class ScopeBase {
 public:
  ScopeBase() = default;
  ScopeBase(const ScopeBase&) = delete;
  ScopeBase& operator=(const ScopeBase&) = delete;
};

}  // namespace hlp22

// An undo step of the document: with record false the scope records no step of its own (an
// inner queue scope still does).
class Undo3DHelper : hlp22::ScopeBase {
 public:
  Undo3DHelper(const vtapi::IVeltraDocument3DPtr& document, bool record);
  ~Undo3DHelper();

 private:
  vtapi::IUndo3DPtr undo_;
};

// Everything done while it lives is one undo step.
class Undo3DQueueHelper : hlp22::ScopeBase {
 public:
  explicit Undo3DQueueHelper(const vtapi::IVeltraDocument3DPtr& document);
  ~Undo3DQueueHelper();

 private:
  vtapi::IUndo3DPtr undo_;
};

// The feature is the one the host edits while the scope lives.
class EditFeatureHelper : hlp22::ScopeBase {
 public:
  EditFeatureHelper(const vtapi::IVeltraDocument3DPtr& document, const vtapi::IModelObjectPtr& feature);
  ~EditFeatureHelper();

 private:
  vtapi::IUndo3DPtr document_;
  vtapi::IModelObjectPtr previous_;
};

// The active document is the same after the scope as before it.
class SetActiveDocumentHelper : hlp22::ScopeBase {
 public:
  SetActiveDocumentHelper();
  ~SetActiveDocumentHelper();

 private:
  vtapi::IVeltraDocumentPtr active_;
};

// New objects are made outside the current local coordinate system while the scope lives: the
// document's current local coordinate system flag is cleared, and restored at the end.
class SwitchFlagCurrentLSKHelper : hlp22::ScopeBase {
 public:
  explicit SwitchFlagCurrentLSKHelper(const vtapi::IVeltraDocument3DPtr& document);
  ~SwitchFlagCurrentLSKHelper();

 private:
  vtapi::IUndo3DPtr document_;
  bool wasSet_ = false;
};

// The feature is excluded from the model's calculation while the scope lives.
class ExcludeFeatureHelper : hlp22::ScopeBase {
 public:
  explicit ExcludeFeatureHelper(const vtapi::IModelObjectPtr& feature);
  ~ExcludeFeatureHelper();

 private:
  vtapi::IModelObjectPtr feature_;
  bool wasExcluded_ = false;
};
