#pragma once
// Interactive processes of the emulated host. Run plays the queued user events into the
// handlers the library registered, and returns when the library stops the process or the
// user's events are used up (the user ended the process).
#include <deque>
#include <string>
#include <vector>

#include "Application.h"
#include "PanelControl.h"

namespace veltra {

class PropertyTab final : public HostObject<vtapi::IPropertyTab, vtapi::IPropertyControls> {
 public:
  PropertyTab(Application& app, std::wstring caption) : app_(app), caption_(std::move(caption)) {}
  std::wstring GetCaption() override { return caption_; }
  bool IsVisible() override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetCurrent(bool current) override { current_ = current; }
  vtapi::IPropertyControlsPtr GetControls() override;
  void SetDisplayFlag(bool on) override { displayFlag_ = on; }
  bool IsDisplayFlag() override { return displayFlag_; }
  int32_t GetCount() override { return static_cast<int32_t>(controls_.size()); }
  vtapi::IPropertyControlPtr GetItem(int32_t index) override;
  vtapi::IPropertyControlPtr Find(int32_t id) override;
  vtapi::IPropertyControlPtr Add(vtapi::ControlTypeEnum kind) override;

  bool IsCurrent() const { return current_; }
  // The tab as the user sees it: visible controls, those of a group indented.
  std::string Describe(const std::string& indent);

 private:
  Application& app_;
  std::wstring caption_;
  bool visible_ = true;
  bool current_ = false;
  bool displayFlag_ = true;
  std::vector<vtapi::IPropertyControlPtr> controls_;
};

// The information window of a process's parameters.
class ProcessInfoWindow final : public HostObject<vtapi::IProcessInfoWindow> {
 public:
  void SetSetting(int32_t number, bool value) override {
    if (number == 1 || number == 2) settings_[number - 1] = value;
  }
  bool GetSetting(int32_t number) override { return (number == 1 || number == 2) && settings_[number - 1]; }
  bool IsVisible() override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  std::wstring GetCaption() override { return caption_; }
  void SetCaption(const std::wstring& caption) override { caption_ = caption; }
  std::wstring GetText() override { return text_; }
  void SetText(const std::wstring& text) override { text_ = text; }
  // The window as the user sees it (nothing while hidden).
  std::string Describe(const std::string& indent) const;

 private:
  bool settings_[2] = {false, false};
  bool visible_ = false;
  std::wstring caption_;
  std::wstring text_;
};

struct SpecButtonState {
  int32_t id = 0;
  bool enable = true;
  int check = 0;
};

class ProcessParam final
    : public HostObject<vtapi::IProcessParam, vtapi::IPropertyTabs, vtapi::IPropertiesManagerEvents,
                        vtapi::IPropertyTabsByName, vtapi::IPropertiesManagerTabEvents> {
 public:
  explicit ProcessParam(Application& app);

  // IProcessParam
  vtapi::IPropertyTabsPtr GetPropertyTabs() override;
  vtapi::IPropertiesManagerEventsPtr GetEvents() override;
  void SetCaption(const std::wstring& caption) override { caption_ = caption; }
  std::wstring GetCaption() override { return caption_; }
  void SetIntProperty(int32_t value) override { intProperty_ = value; }
  void SetOption(int32_t option, bool value) override;
  void SetSpecToolBar(vtapi::vtSpecToolBarEnum kind) override { specToolBar_ = kind; }
  vtapi::vtSpecToolBarEnum GetSpecToolBar() override { return specToolBar_; }
  bool AddSpecToolBarButton(int32_t buttonId, int32_t glyph, const std::wstring& tooltip,
                            const std::wstring& fontName) override;
  vtapi::IProcessInfoWindowPtr GetInfoWindow() override { return infoWindow_; }

  // IPropertyTabs
  vtapi::IPropertyTabPtr GetSystemTab() override { return systemTab_; }
  int32_t GetCount() override { return static_cast<int32_t>(tabs_.size()); }
  vtapi::IPropertyTabPtr GetItem(int32_t index) override;
  vtapi::IPropertyTabPtr Add(const std::wstring& caption) override;
  // IPropertyTabsByName
  bool RemoveByName(const std::wstring& caption) override;
  // IPropertiesManagerTabEvents
  void AddTabExpandedHandler(const std::wstring& owner, std::function<bool(int32_t)> handler) override {
    tabExpanded.Add(owner, std::move(handler));
  }

  // IPropertiesManagerEvents
  void RemoveAllHandlers(const std::wstring& owner) override;
  void AddButtonClickHandler(const std::wstring& owner, std::function<bool(int32_t)> handler) override;
  void AddButtonUpdateHandler(const std::wstring& owner, std::function<bool(int32_t, bool&, int&)> handler) override;
  void AddControlCommandHandler(const std::wstring& owner,
                                std::function<void(const vtapi::IPropertyControlPtr&, int32_t)> handler) override;
  void AddChangeControlValueHandler(const std::wstring& owner,
                                    std::function<void(const vtapi::IPropertyControlPtr&)> handler) override;
  void AddSelectItemHandler(const std::wstring& owner,
                            std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)> handler) override;
  void AddCheckItemHandler(const std::wstring& owner,
                           std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)> handler) override;
  void AddUserMenuCommandHandler(const std::wstring& owner,
                                 std::function<void(const vtapi::IPropertyControlPtr&, int32_t)> handler) override;
  void AddMenuCommandUpdateHandler(
      const std::wstring& owner,
      std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool&, bool&)> handler) override;
  void AddGetContextMenuTypeHandler(
      const std::wstring& owner, std::function<vtapi::vtProcessContextMenuType(int32_t, int32_t)> handler) override;
  void AddFillContextPanelHandler(const std::wstring& owner,
                                  std::function<void(const vtapi::IProcessContextPanelPtr&)> handler) override;

  // -- the host's side
  // The control of that id as the user finds it: the first one in tab order.
  vtapi::IPropertyControlPtr FindControl(int32_t id);
  // Asks the library for the state of every special button (done whenever the panel is shown).
  void QueryButtonStates();
  int32_t HandlerCount() const;
  int32_t IntProperty() const { return intProperty_; }
  // Whether the special button was enabled when the panel was last shown.
  bool IsButtonEnabled(int32_t id) const;
  std::string Describe();
  // Asks the library for the state of every item of the control's context menu, as the host
  // does before it opens the menu.
  void UpdateContextMenu(const vtapi::IPropertyControlPtr& control);

  OwnedHandlers<std::function<bool(int32_t)>> buttonClick;
  OwnedHandlers<std::function<bool(int32_t, bool&, int&)>> buttonUpdate;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&, int32_t)>> controlCommand;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&)>> changeControlValue;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)>> selectItem;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)>> checkItem;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&, int32_t)>> userMenuCommand;
  OwnedHandlers<std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool&, bool&)>> menuCommandUpdate;
  OwnedHandlers<std::function<vtapi::vtProcessContextMenuType(int32_t, int32_t)>> contextMenuType;
  OwnedHandlers<std::function<void(const vtapi::IProcessContextPanelPtr&)>> fillContextPanel;
  OwnedHandlers<std::function<bool(int32_t)>> tabExpanded;

 private:
  std::vector<int32_t> SpecButtonIds() const;

  Application& app_;
  std::wstring caption_;
  int32_t intProperty_ = 0;
  vtapi::vtSpecToolBarEnum specToolBar_ = vtapi::pnNoSpecToolBar;
  std::vector<PanelButton> specButtons_;
  std::vector<SpecButtonState> specStates_;
  vtapi::IPropertyTabPtr systemTab_;
  std::vector<vtapi::IPropertyTabPtr> tabs_;
  vtapi::IProcessInfoWindowPtr infoWindow_;
};

// The phantom of a 2D process: its kind, the group it is drawn from, its first corner and how
// often it was applied and drawn.
class Phantom2D final : public HostObject<vtapi::IPhantom2D, vtapi::IPhantomBaseOffset> {
 public:
  void SetBaseOffset(double dx, double dy) override {
    baseX_ = dx;
    baseY_ = dy;
  }
  void GetBaseOffset(double& dx, double& dy) override {
    dx = baseX_;
    dy = baseY_;
  }
  void SetPhantomType(vtapi::vtPhantomTypeEnum type) override { type_ = type; }
  vtapi::vtPhantomTypeEnum GetPhantomType() override { return type_; }
  void SetGroup(const vtapi::IDrawingGroupPtr& group) override { group_ = group; }
  vtapi::IDrawingGroupPtr GetGroup() override { return group_; }
  void SetFirstPoint(double x, double y) override {
    x_ = x;
    y_ = y;
  }
  void GetFirstPoint(double& x, double& y) override {
    x = x_;
    y = y_;
  }
  void Apply() override { ++applied_; }
  void Redraw() override { ++redraws_; }
  int Redraws() const { return redraws_; }
  // "phantom rectangle from X Y" for a rectangle, else "phantom type=6 group=N applied=M" (N
  // objects in the group, "none" without one); empty while the phantom was never set.
  std::string Describe();

 private:
  vtapi::vtPhantomTypeEnum type_ = vtapi::vtUnknownPhantom;
  vtapi::IDrawingGroupPtr group_;
  double x_ = 0, y_ = 0;
  double baseX_ = 0, baseY_ = 0;
  int applied_ = 0;
  int redraws_ = 0;
};

class Process final : public HostObject<vtapi::IProcess, vtapi::IProcess2D, vtapi::IProcess3D,
                                        vtapi::IProcess2DEvents, vtapi::IProcess3DEvents> {
 public:
  Process(Application& app, bool is3D) : app_(app), is3D_(is3D) {}

  // IProcess
  bool Run(const vtapi::IProcessParamPtr& parameters) override;
  void Stop() override { stopped_ = true; }
  void SetEditMode(bool editMode) override;
  bool IsEditMode() override { return editMode_; }
  void SetCursorText(const std::wstring& text) override { cursorText_ = text; }
  std::wstring GetCursorText() override { return cursorText_; }
  // Showing the tip lets the host process input (a movement held meanwhile is delivered).
  void RefreshCursorText() override;
  void SetOption(int32_t option, bool value) override;
  void SetParameters(const vtapi::IProcessParamPtr& parameters) override;
  void Prepare() override;
  void SetPrompt(const std::wstring& prompt) override { prompt_ = prompt; }
  std::wstring GetPrompt() override { return prompt_; }

  // IProcess2D / IProcess3D
  vtapi::IProcess2DEventsPtr GetProcess2DEvents() override;
  vtapi::IPhantom2DPtr GetPhantom2D() override;
  void SetProcessCursor(vtapi::vtProcessCursorEnum cursor) override { cursor_ = cursor; }
  vtapi::vtProcessCursorEnum GetProcessCursor() override { return cursor_; }
  vtapi::IProcess3DEventsPtr GetProcess3DEvents() override;
  // IProcess2DEvents / IProcess3DEvents
  void AddPlacementChangedHandler(const std::wstring& owner,
                                  std::function<bool(double, double, double, bool)> handler) override;
  void RemoveAllHandlers(const std::wstring& owner) override { placementChanged_.RemoveOwner(owner); }

  int32_t HandlerCount() const { return static_cast<int32_t>(placementChanged_.items.size()); }
  const std::wstring& ShownCursorText() const { return shownCursorText_; }
  // The prompt, the cursor, the phantom and the cursor tip as the user sees them, one line each.
  std::string DescribeProcess();
  // Plays a user step on a control of the panel.
  static void PlayOnControl(Application& app, const ProcessEvent& event, ProcessParam& parameters);
  // Inside a placement handler: the first movement held while it runs is delivered now, nested.
  void DeliverHeldMovement();

 protected:
  bool Offers(vtapi::IAPIObjectIID id) const override;

 private:
  void Play(const ProcessEvent& event, ProcessParam& parameters);
  // A queued placement, with the movements queued to arrive while it is handled held meanwhile;
  // those not taken in by then are the next events.
  void PlayPlacement(const ProcessEvent& event);
  void DeliverPlacement(const ProcessEvent& event);
  // Puts what was set on the process since the last run shown into the transcript; false
  // when nothing was set.
  bool ShowSettingsOfRun(const std::wstring& caption);
  void PlayOnControl(const ProcessEvent& event, ProcessParam& parameters);
  void PictureSlideBox(const ProcessEvent& event, ProcessParam& parameters);
  void ShowContextPanel(ProcessParam& parameters);

  Application& app_;
  bool is3D_;
  bool stopped_ = false;
  bool running_ = false;
  bool shown_ = false;  // the run's settings went to the transcript, and so do its nested movements
  bool editMode_ = false;
  std::wstring cursorText_;
  std::wstring shownCursorText_;
  std::wstring prompt_;
  vtapi::vtProcessCursorEnum cursor_ = vtapi::vtCursorDefault;
  vtapi::IPhantom2DPtr phantom_;
  OwnedHandlers<std::function<bool(double, double, double, bool)>> placementChanged_;
  std::deque<ProcessEvent> heldMovements_;
  int placementDepth_ = 0;  // placement handlers running, one inside the other
};

}  // namespace veltra
