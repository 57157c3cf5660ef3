#include "Process.h"

namespace veltra {

namespace {

class PropertyControl final : public HostObject<vtapi::IPropertyControl> {
 public:
  explicit PropertyControl(int32_t id) : id_(id) {}
  int32_t GetId() override { return id_; }
  std::wstring GetName() override { return {}; }

 private:
  int32_t id_;
};

}  // namespace

vtapi::IPropertyControlsPtr PropertyTab::GetControls() {
  return vtapi::IPropertyControlsPtr(static_cast<vtapi::IPropertyControls*>(this));
}

vtapi::IPropertyControlPtr PropertyTab::GetItem(int32_t index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  return controls_[static_cast<size_t>(index)];
}

vtapi::IPropertyControlPtr PropertyTab::Find(int32_t id) {
  for (auto& control : controls_)
    if (control->GetId() == id) return control;
  return nullptr;
}

ProcessParam::ProcessParam() : systemTab_(MakeHostObject<vtapi::IPropertyTab, PropertyTab>(L"")) {}

vtapi::IPropertyTabsPtr ProcessParam::GetPropertyTabs() {
  return vtapi::IPropertyTabsPtr(static_cast<vtapi::IPropertyTabs*>(this));
}

vtapi::IPropertiesManagerEventsPtr ProcessParam::GetEvents() {
  return vtapi::IPropertiesManagerEventsPtr(static_cast<vtapi::IPropertiesManagerEvents*>(this));
}

vtapi::IPropertyTabPtr ProcessParam::GetItem(int32_t index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  return tabs_[static_cast<size_t>(index)];
}

vtapi::IPropertyTabPtr ProcessParam::Add(const std::wstring& caption) {
  auto tab = MakeHostObject<vtapi::IPropertyTab, PropertyTab>(caption);
  tabs_.push_back(tab);
  return tab;
}

void ProcessParam::RemoveAllHandlers(const std::wstring& owner) {
  buttonClick.RemoveOwner(owner);
  buttonUpdate.RemoveOwner(owner);
  controlCommand.RemoveOwner(owner);
  changeControlValue.RemoveOwner(owner);
}

void ProcessParam::AddButtonClickHandler(const std::wstring& owner, std::function<bool(int32_t)> handler) {
  buttonClick.Add(owner, std::move(handler));
}
void ProcessParam::AddButtonUpdateHandler(const std::wstring& owner,
                                          std::function<bool(int32_t, bool&, int&)> handler) {
  buttonUpdate.Add(owner, std::move(handler));
}
void ProcessParam::AddControlCommandHandler(
    const std::wstring& owner, std::function<void(const vtapi::IPropertyControlPtr&, int32_t)> handler) {
  controlCommand.Add(owner, std::move(handler));
}
void ProcessParam::AddChangeControlValueHandler(const std::wstring& owner,
                                                std::function<void(const vtapi::IPropertyControlPtr&)> handler) {
  changeControlValue.Add(owner, std::move(handler));
}

// ---------------------------------------------------------------- the process

vtapi::IProcess2DEventsPtr Process::GetProcess2DEvents() {
  return vtapi::IProcess2DEventsPtr(static_cast<vtapi::IProcess2DEvents*>(this));
}

vtapi::IProcess3DEventsPtr Process::GetProcess3DEvents() {
  return vtapi::IProcess3DEventsPtr(static_cast<vtapi::IProcess3DEvents*>(this));
}

void Process::AddPlacementChangedHandler(const std::wstring& owner,
                                         std::function<bool(double, double, double, bool)> handler) {
  placementChanged_.Add(owner, std::move(handler));
}

bool Process::Run(const vtapi::IProcessParamPtr& parameters) {
  if (running_ || !parameters) return false;
  auto* panel = static_cast<ProcessParam*>(parameters.get());
  running_ = true;
  stopped_ = false;
  app_.processesRun.push_back(panel->GetCaption());
  while (!stopped_ && !app_.processEvents.empty()) {
    const ProcessEvent event = app_.processEvents.front();
    app_.processEvents.pop_front();
    Play(event, *panel);
  }
  running_ = false;
  return true;
}

void Process::Play(const ProcessEvent& event, ProcessParam& panel) {
  using Kind = ProcessEvent::Kind;
  switch (event.kind) {
    case Kind::Placement:
      placementChanged_.Call(event.x, event.y, event.angle, event.dynamic);
      break;
    case Kind::ButtonClick:
      panel.buttonClick.Call(event.id);
      break;
    case Kind::ControlValue:
      panel.changeControlValue.Call(MakeHostObject<vtapi::IPropertyControl, PropertyControl>(event.id));
      break;
    case Kind::ControlCommand:
      panel.controlCommand.Call(MakeHostObject<vtapi::IPropertyControl, PropertyControl>(event.id), event.buttonId);
      break;
    case Kind::Stop:
      stopped_ = true;
      break;
  }
}

}  // namespace veltra
