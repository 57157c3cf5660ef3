#pragma once
// Interactive processes of the emulated host. Run plays the queued user events into the
// handlers the library registered, and returns when the library stops the process or the
// user's events are used up (the user ended the process).
#include <string>
#include <vector>

#include "Application.h"

namespace veltra {

class PropertyTab final : public HostObject<vtapi::IPropertyTab, vtapi::IPropertyControls> {
 public:
  explicit PropertyTab(std::wstring caption) : caption_(std::move(caption)) {}
  std::wstring GetCaption() override { return caption_; }
  bool IsVisible() override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetCurrent(bool current) override { current_ = current; }
  vtapi::IPropertyControlsPtr GetControls() override;
  int32_t GetCount() override { return static_cast<int32_t>(controls_.size()); }
  vtapi::IPropertyControlPtr GetItem(int32_t index) override;
  vtapi::IPropertyControlPtr Find(int32_t id) override;

 private:
  std::wstring caption_;
  bool visible_ = true;
  bool current_ = false;
  std::vector<vtapi::IPropertyControlPtr> controls_;
};

class ProcessParam final
    : public HostObject<vtapi::IProcessParam, vtapi::IPropertyTabs, vtapi::IPropertiesManagerEvents> {
 public:
  ProcessParam();

  // IProcessParam
  vtapi::IPropertyTabsPtr GetPropertyTabs() override;
  vtapi::IPropertiesManagerEventsPtr GetEvents() override;
  void SetCaption(const std::wstring& caption) override { caption_ = caption; }
  std::wstring GetCaption() override { return caption_; }
  void SetIntProperty(int32_t value) override { intProperty_ = value; }

  // IPropertyTabs
  vtapi::IPropertyTabPtr GetSystemTab() override { return systemTab_; }
  int32_t GetCount() override { return static_cast<int32_t>(tabs_.size()); }
  vtapi::IPropertyTabPtr GetItem(int32_t index) override;
  vtapi::IPropertyTabPtr Add(const std::wstring& caption) override;

  // IPropertiesManagerEvents
  void RemoveAllHandlers(const std::wstring& owner) override;
  void AddButtonClickHandler(const std::wstring& owner, std::function<bool(int32_t)> handler) override;
  void AddButtonUpdateHandler(const std::wstring& owner, std::function<bool(int32_t, bool&, int&)> handler) override;
  void AddControlCommandHandler(const std::wstring& owner,
                                std::function<void(const vtapi::IPropertyControlPtr&, int32_t)> handler) override;
  void AddChangeControlValueHandler(const std::wstring& owner,
                                    std::function<void(const vtapi::IPropertyControlPtr&)> handler) override;

  OwnedHandlers<std::function<bool(int32_t)>> buttonClick;
  OwnedHandlers<std::function<bool(int32_t, bool&, int&)>> buttonUpdate;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&, int32_t)>> controlCommand;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&)>> changeControlValue;

 private:
  std::wstring caption_;
  int32_t intProperty_ = 0;
  vtapi::IPropertyTabPtr systemTab_;
  std::vector<vtapi::IPropertyTabPtr> tabs_;
};

class Process final : public HostObject<vtapi::IProcess, vtapi::IProcess2D, vtapi::IProcess3D,
                                        vtapi::IProcess2DEvents, vtapi::IProcess3DEvents> {
 public:
  explicit Process(Application& app) : app_(app) {}

  // IProcess
  bool Run(const vtapi::IProcessParamPtr& parameters) override;
  void Stop() override { stopped_ = true; }
  void SetEditMode(bool editMode) override { editMode_ = editMode; }
  bool IsEditMode() override { return editMode_; }

  // IProcess2D / IProcess3D
  vtapi::IProcess2DEventsPtr GetProcess2DEvents() override;
  vtapi::IProcess3DEventsPtr GetProcess3DEvents() override;
  // IProcess2DEvents / IProcess3DEvents
  void AddPlacementChangedHandler(const std::wstring& owner,
                                  std::function<bool(double, double, double, bool)> handler) override;
  void RemoveAllHandlers(const std::wstring& owner) override { placementChanged_.RemoveOwner(owner); }

 private:
  void Play(const ProcessEvent& event, ProcessParam& parameters);

  Application& app_;
  bool stopped_ = false;
  bool running_ = false;
  bool editMode_ = false;
  OwnedHandlers<std::function<bool(double, double, double, bool)>> placementChanged_;
};

}  // namespace veltra
