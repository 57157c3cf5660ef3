/*
 * Keeps a model's list of projections and which of them is current, behind two kinds of host
 * object. The manager owns the list; each projection it hands out is a new wrapper around a shared
 * state, so two wrappers of one entry see each other's changes. Questions of being current and of
 * deletion go back from the wrapper to the manager, which compares states by pointer, not by name.
 */
#include "ViewProjections.h"

#include <algorithm>
#include <memory>

#include "veltra/HostObject.h"

namespace veltra {

namespace {

struct ProjectionState {
  std::wstring name;
  double scale = 1;
  std::vector<double> matrix;
  bool deleted = false;
};

class ViewProjectionManager;

class ViewProjection final : public HostObject<vtapi::IViewProjection> {
 public:
  // The hold is a pointer to the same manager as the reference, kept so that the manager lives as
  // long as its wrappers do.
  ViewProjection(ViewProjectionManager& manager, vtapi::IAPIObjectPtr hold, std::shared_ptr<ProjectionState> state)
      : manager_(manager), hold_(std::move(hold)), state_(std::move(state)) {}
  std::wstring GetName() override { return state_->name; }
  void SetName(const std::wstring& name) override { state_->name = name; }
  double GetScale() override { return state_->scale; }
  void SetScale(double scale) override { state_->scale = scale; }
  bool GetMatrix(std::vector<double>& matrix) override {
    // A projection fresh from Add has no matrix until one is set; the caller's vector is then left
    // as it was.
    if (state_->matrix.empty()) return false;
    matrix = state_->matrix;
    return true;
  }
  void SetMatrix(const std::vector<double>& matrix) override { state_->matrix = matrix; }
  bool IsCurrent() override;
  void SetCurrent() override;
  bool Delete() override;

 private:
  ViewProjectionManager& manager_;
  vtapi::IAPIObjectPtr hold_;
  std::shared_ptr<ProjectionState> state_;
};

// A model starts with its standard projections; "#Изометрия" is current.
class ViewProjectionManager final : public HostObject<vtapi::IViewProjectionManager> {
 public:
  ViewProjectionManager() {
    for (const wchar_t* name : {L"#Спереди", L"#Сверху", L"#Слева", L"#Изометрия"}) {
      projections_.push_back(std::make_shared<ProjectionState>());
      projections_.back()->name = name;
      projections_.back()->matrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    }
    // The last name in the list above becomes current, so the order of the names matters.
    current_ = projections_.back();
  }
  int32_t GetCount() override { return static_cast<int32_t>(projections_.size()); }
  vtapi::IViewProjectionPtr GetItem(int32_t index) override {
    if (index < 0 || index >= GetCount()) return nullptr;
    return Wrap(projections_[static_cast<size_t>(index)]);
  }
  vtapi::IViewProjectionPtr Find(const std::wstring& name) override {
    for (const auto& projection : projections_)
      if (projection->name == name) return Wrap(projection);
    return nullptr;
  }
  vtapi::IViewProjectionPtr Add() override {
    // The new entry has an empty name, scale 1 and no matrix, and does not become current.
    projections_.push_back(std::make_shared<ProjectionState>());
    return Wrap(projections_.back());
  }
  bool IsCurrent(const std::shared_ptr<ProjectionState>& state) const { return current_ == state; }
  void SetCurrent(const std::shared_ptr<ProjectionState>& state) {
    // A wrapper can outlive its entry in the list; the flag stops it from making a deleted
    // projection current again.
    if (!state->deleted) current_ = state;
  }
  bool Delete(const std::shared_ptr<ProjectionState>& state) {
    if (state->deleted) return false;
    state->deleted = true;
    // The state passed in is the wrapper's own pointer, not the list's element, so it is still
    // valid for the comparison after the erase.
    std::erase(projections_, state);
    // Deleting the current projection hands the role to the first one left, or to none when the
    // list is empty.
    if (current_ == state) current_ = projections_.empty() ? nullptr : projections_.front();
    return true;
  }

 private:
  vtapi::IViewProjectionPtr Wrap(const std::shared_ptr<ProjectionState>& state) {
    return MakeHostObject<vtapi::IViewProjection, ViewProjection>(
        *this, vtapi::IAPIObjectPtr(static_cast<vtapi::IViewProjectionManager*>(this)), state);
  }
  std::vector<std::shared_ptr<ProjectionState>> projections_;
  std::shared_ptr<ProjectionState> current_;
};

bool ViewProjection::IsCurrent() { return manager_.IsCurrent(state_); }
void ViewProjection::SetCurrent() { manager_.SetCurrent(state_); }
bool ViewProjection::Delete() { return manager_.Delete(state_); }

}  // namespace

vtapi::IAPIObjectPtr NewViewProjectionManager() {
  return MakeHostObject<vtapi::IAPIObject, ViewProjectionManager>();
}

}  // namespace veltra
