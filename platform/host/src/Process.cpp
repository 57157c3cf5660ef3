/*
 * Plays a queue of scripted user events against a running process and its parameter panel, and
 * describes both as text. Process::Run takes events from the application's queue one at a time;
 * Play sends each to the placement handlers, the panel's buttons or controls, or one of the
 * printing steps. ProcessParam holds the tabs and the handler lists, each handler stored under an
 * owner name so that one owner's handlers can be removed together. Results, refusals and
 * descriptions go into the application's transcript. Button states are a snapshot taken by
 * QueryButtonStates, so it has to run before anything that reads them.
 */
#include "Process.h"

#include <algorithm>
#include <utility>

#include "Document.h"
#include "DocumentEditEvents.h"

namespace veltra {

namespace {

constexpr int32_t kEditListDelete = 2;  // the command an edit list reports for deleting its item

// Every line two spaces in, without the last line break.
std::string Indented(const std::string& text) {
  // An empty result marks the first line, which works because even an empty first line adds its
  // two spaces. Empty lines inside the text are kept: "a\n\nb\n" gives "  a", "  " and "  b", and
  // the final break adds nothing because start then equals the size.
  std::string result;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (!result.empty()) result += '\n';
    result += "  " + text.substr(start, stop - start);
    start = stop + 1;
  }
  return result;
}

// An item the control's menu holds but does not offer.
bool IsDisabledMenuItem(const vtapi::IMenuPtr& menu, int32_t item) {
  // False also covers a missing menu and an id the menu does not hold, so the caller still passes
  // such a command to the handlers.
  if (!menu) return false;
  for (int32_t i = 0; i < menu->GetItemCount(); ++i)
    if (menu->GetItemId(i) == item) return !menu->IsItemEnabled(item);
  return false;
}

}  // namespace

// ---------------------------------------------------------------- tabs

vtapi::IPropertyControlsPtr PropertyTab::GetControls() {
  // The tab is its own collection of controls; the cast picks which of its interfaces is handed
  // out.
  return vtapi::IPropertyControlsPtr(static_cast<vtapi::IPropertyControls*>(this));
}

vtapi::IPropertyControlPtr PropertyTab::GetItem(int32_t index) {
  // The range is tested while the index is still signed, since a negative one would turn into a
  // huge size_t. Out of range gives null.
  if (index < 0 || index >= GetCount()) return nullptr;
  return controls_[static_cast<size_t>(index)];
}

// With duplicate ids the control added first is the one found.
vtapi::IPropertyControlPtr PropertyTab::Find(int32_t id) {
  for (auto& control : controls_)
    if (control->GetId() == id) return control;
  return nullptr;
}

vtapi::IPropertyControlPtr PropertyTab::Add(vtapi::ControlTypeEnum kind) {
  auto control = PanelControl::Make(app_, kind);
  // The order of adding matters: Describe pairs a group's begin and end by their position in this
  // list.
  controls_.push_back(control);
  return control;
}

std::string PropertyTab::Describe(const std::string& indent) {
  std::string text = indent + "tab \"" + ToUtf8(caption_) + "\"" + (current_ ? " current" : "") +
                     (displayFlag_ ? "" : " display-flag off") + "\n";
  // The controls are a flat list in which groups are marked by begin and end items, so nesting
  // exists only as the length of inner. With an indent of two spaces, controls start at four,
  // those of a group at six, and its end returns to four.
  std::string inner = indent + "  ";
  bool hiddenGroup = false;
  for (auto& item : controls_) {
    PanelControl* control = PanelControl::From(item);
    if (control->IsGroupEnd()) {
      // An end without a begin leaves the indent at its base level instead of shrinking it
      // further.
      if (inner.size() > indent.size() + 2) inner.resize(inner.size() - 2);
      hiddenGroup = false;
      continue;
    }
    if (!hiddenGroup && control->IsVisible() && !control->InRow()) text += inner + control->Describe() + "\n";
    if (control->IsGroupBegin()) {
      // A group's begin item decides whether the controls after it are shown. The indent grows for
      // a hidden group too, because its end item will shorten it again.
      hiddenGroup = !control->IsVisible();
      inner += "  ";
    }
  }
  return text;
}

// ---------------------------------------------------------------- process parameters

std::string ProcessInfoWindow::Describe(const std::string& indent) const {
  // A hidden window gives an empty text, so the panel can append the result without asking first.
  if (!visible_) return {};
  std::string text = indent + "info window \"" + ToUtf8(caption_) + "\"\n";
  const std::string body = ToUtf8(text_);
  // Splitting on the line feed and then dropping one carriage return handles both kinds of line
  // end: "a\r\nb" gives "| a" and "| b". The test stop > start keeps an empty line from reading
  // the character before its own start.
  size_t start = 0;
  while (start < body.size()) {
    const size_t end = body.find('\n', start);
    const size_t stop = end == std::string::npos ? body.size() : end;
    // A line ended by a carriage return and a line feed is shown as the window shows it.
    const size_t shown = stop > start && body[stop - 1] == '\r' ? stop - 1 : stop;
    text += indent + "  | " + body.substr(start, shown - start) + "\n";
    start = stop + 1;
  }
  return text;
}

// The system tab is kept apart from tabs_, so GetItem, RemoveByName and FindControl do not reach
// it.
ProcessParam::ProcessParam(Application& app)
    : app_(app),
      systemTab_(MakeHostObject<vtapi::IPropertyTab, PropertyTab>(app, L"Система")),
      infoWindow_(MakeHostObject<vtapi::IProcessInfoWindow, ProcessInfoWindow>()) {}

// The panel itself serves as the tab collection, and likewise as the source of events in
// GetEvents.
vtapi::IPropertyTabsPtr ProcessParam::GetPropertyTabs() {
  return vtapi::IPropertyTabsPtr(static_cast<vtapi::IPropertyTabs*>(this));
}

vtapi::IPropertiesManagerEventsPtr ProcessParam::GetEvents() {
  return vtapi::IPropertiesManagerEventsPtr(static_cast<vtapi::IPropertiesManagerEvents*>(this));
}

// Ids identify the added buttons, so a second button with the same id is refused and the first
// keeps its glyph, tooltip and font.
bool ProcessParam::AddSpecToolBarButton(int32_t buttonId, int32_t glyph, const std::wstring& tooltip,
                                        const std::wstring& fontName) {
  for (const PanelButton& button : specButtons_)
    if (button.id == buttonId) return false;
  specButtons_.push_back({buttonId, glyph, -1, fontName, tooltip, true, true, false});
  return true;
}

vtapi::IPropertyTabPtr ProcessParam::GetItem(int32_t index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  return tabs_[static_cast<size_t>(index)];
}

vtapi::IPropertyTabPtr ProcessParam::Add(const std::wstring& caption) {
  auto tab = MakeHostObject<vtapi::IPropertyTab, PropertyTab>(app_, caption);
  tabs_.push_back(tab);
  return tab;
}

// Captions are not required to be unique when tabs are added; only the first tab with this caption
// goes, and false means there was none.
bool ProcessParam::RemoveByName(const std::wstring& caption) {
  const auto found = std::find_if(tabs_.begin(), tabs_.end(), [&](const vtapi::IPropertyTabPtr& tab) {
    return tab->GetCaption() == caption;
  });
  if (found == tabs_.end()) return false;
  tabs_.erase(found);
  return true;
}

// These are the same eleven lists that HandlerCount sums. A new list has to be added in both
// places, or its handlers would stay after their owner is removed and would be missing from the
// count.
void ProcessParam::RemoveAllHandlers(const std::wstring& owner) {
  tabExpanded.RemoveOwner(owner);
  buttonClick.RemoveOwner(owner);
  buttonUpdate.RemoveOwner(owner);
  controlCommand.RemoveOwner(owner);
  changeControlValue.RemoveOwner(owner);
  selectItem.RemoveOwner(owner);
  checkItem.RemoveOwner(owner);
  userMenuCommand.RemoveOwner(owner);
  menuCommandUpdate.RemoveOwner(owner);
  contextMenuType.RemoveOwner(owner);
  fillContextPanel.RemoveOwner(owner);
}

int32_t ProcessParam::HandlerCount() const {
  const size_t count = buttonClick.items.size() + buttonUpdate.items.size() + controlCommand.items.size() +
                       changeControlValue.items.size() + selectItem.items.size() + checkItem.items.size() +
                       userMenuCommand.items.size() + menuCommandUpdate.items.size() + contextMenuType.items.size() +
                       fillContextPanel.items.size() + tabExpanded.items.size();
  return static_cast<int32_t>(count);
}

// As with the other Add methods here, the owner's name is the key by which RemoveAllHandlers later
// finds the handler.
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
void ProcessParam::AddSelectItemHandler(
    const std::wstring& owner, std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)> handler) {
  selectItem.Add(owner, std::move(handler));
}
void ProcessParam::AddCheckItemHandler(
    const std::wstring& owner, std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool)> handler) {
  checkItem.Add(owner, std::move(handler));
}
void ProcessParam::AddUserMenuCommandHandler(
    const std::wstring& owner, std::function<void(const vtapi::IPropertyControlPtr&, int32_t)> handler) {
  userMenuCommand.Add(owner, std::move(handler));
}
void ProcessParam::AddMenuCommandUpdateHandler(
    const std::wstring& owner,
    std::function<void(const vtapi::IPropertyControlPtr&, int32_t, bool&, bool&)> handler) {
  menuCommandUpdate.Add(owner, std::move(handler));
}

// Brings the menu's item states up to date by asking the handlers. It has to run before an item's
// enabled state is tested, as PlayOnControl does for a menu command.
void ProcessParam::UpdateContextMenu(const vtapi::IPropertyControlPtr& control) {
  vtapi::IMenuPtr menu = control ? control->GetContextMenu() : nullptr;
  if (!menu) return;
  for (int32_t i = 0; i < menu->GetItemCount(); ++i) {
    const int32_t item = menu->GetItemId(i);
    bool enabled = menu->IsItemEnabled(item);
    bool checked = menu->IsItemChecked(item);
    // A copy is walked so that a handler may add or remove handlers meanwhile. The two flags are
    // passed by reference from one handler to the next, starting from the menu's present state, so
    // the last handler to write a flag decides it.
    const auto copy = menuCommandUpdate.items;
    for (const auto& handler : copy) handler.second(control, item, enabled, checked);
    menu->SetItemEnabled(item, enabled);
    menu->SetItemChecked(item, checked);
  }
}

void ProcessParam::AddGetContextMenuTypeHandler(
    const std::wstring& owner, std::function<vtapi::vtProcessContextMenuType(int32_t, int32_t)> handler) {
  contextMenuType.Add(owner, std::move(handler));
}

// Tabs are searched in the order they were added and the first match wins. Visibility plays no
// part in the search; PlayOnControl checks the control for that afterwards.
vtapi::IPropertyControlPtr ProcessParam::FindControl(int32_t id) {
  for (auto& tab : tabs_)
    if (auto control = tab->GetControls()->Find(id)) return control;
  return nullptr;
}

// Gives the ids in display order: built-in buttons first, then the added ones. For example,
// pnEscHelp gives Escape and Help, pnEnterEscSearchHelp gives Enter, Escape, Search and Help, and
// pnNoSpecToolBar leaves just the added buttons.
std::vector<int32_t> ProcessParam::SpecButtonIds() const {
  std::vector<int32_t> ids;
  if (specToolBar_ == vtapi::pnEscHelp) ids = {vtapi::vtSpecButtonEscape};
  else if (specToolBar_ != vtapi::pnNoSpecToolBar) ids = {vtapi::vtSpecButtonEnter, vtapi::vtSpecButtonEscape};
  if (specToolBar_ == vtapi::pnEnterEscSearchHelp) ids.push_back(vtapi::vtSpecButtonSearch);
  if (specToolBar_ != vtapi::pnNoSpecToolBar) ids.push_back(vtapi::vtSpecButtonHelp);
  for (const PanelButton& button : specButtons_) ids.push_back(button.id);
  return ids;
}

// Rebuilds the snapshot that IsButtonEnabled and Describe read. Each button starts from the
// default state, and the handlers change it in turn through the references, so nothing carries
// over from the previous query.
void ProcessParam::QueryButtonStates() {
  specStates_.clear();
  for (int32_t id : SpecButtonIds()) {
    SpecButtonState state;
    state.id = id;
    const auto copy = buttonUpdate.items;  // a handler may remove handlers
    for (const auto& item : copy) item.second(id, state.enable, state.check);
    specStates_.push_back(state);
  }
}

bool ProcessParam::IsButtonEnabled(int32_t id) const {
  for (const SpecButtonState& state : specStates_)
    if (state.id == id) return state.enable;
  // A button without a recorded state counts as enabled, so a click on an id outside the bar still
  // reaches the click handlers.
  return true;
}

std::string ProcessParam::Describe() {
  std::string text = "panel \"" + ToUtf8(caption_) + "\"";
  if (specToolBar_ != vtapi::pnNoSpecToolBar) text += " tool-bar=" + std::to_string(specToolBar_);
  text += "\n";
  for (int32_t id : SpecButtonIds()) {
    text += "  special " + std::to_string(id);
    // Built-in buttons have no entry in specButtons_, so their line shows the id and state without
    // glyph or tooltip.
    for (const PanelButton& button : specButtons_) {
      if (button.id != id) continue;
      text += " glyph " + std::to_string(button.glyph) + " tip \"" + ToUtf8(button.tooltip) + "\"";
      if (!button.font.empty()) text += " font \"" + ToUtf8(button.font) + "\"";
    }
    // The state the library reported when the panel was last shown.
    for (const SpecButtonState& state : specStates_)
      if (state.id == id) text += std::string(state.enable ? "" : " disabled") + (state.check ? " checked" : "");
    text += "\n";
  }
  // Only the heading of the system tab is printed, whereas the visible added tabs also list their
  // controls.
  if (systemTab_->IsVisible()) text += "  tab \"" + ToUtf8(systemTab_->GetCaption()) + "\"\n";
  for (auto& tab : tabs_)
    if (tab->IsVisible()) text += static_cast<PropertyTab*>(tab.get())->Describe("  ");
  text += static_cast<ProcessInfoWindow*>(infoWindow_.get())->Describe("  ");
  return text;
}

// ---------------------------------------------------------------- the process

bool Process::Offers(vtapi::IAPIObjectIID id) const {
  // The class implements the event interfaces of both 2D and 3D, so the cast alone would succeed
  // for either. This switch limits a process to the pair that fits its kind; other ids are not
  // restricted here.
  switch (id) {
    case vtapi::IProcess2D::IID:
    case vtapi::IProcess2DEvents::IID: return !is3D_;
    case vtapi::IProcess3D::IID:
    case vtapi::IProcess3DEvents::IID: return is3D_;
    default: return true;
  }
}

std::string Phantom2D::Describe() {
  if (type_ == vtapi::vtRectanglePhantom) return "phantom rectangle from " + NumberText(x_) + " " + NumberText(y_);
  // A phantom that was created but never given a type, a group or an application is described as
  // nothing, and DescribeProcess then leaves its line out.
  if (type_ == vtapi::vtUnknownPhantom && !group_ && applied_ == 0) return {};
  std::string text = "phantom type=" + std::to_string(type_);
  text += " group=" + (group_ ? std::to_string(group_->GetCount()) : std::string("none"));
  if (type_ == vtapi::vtMoveGroupPhantom) text += " base=" + NumberText(baseX_) + " " + NumberText(baseY_);
  return text + " applied=" + std::to_string(applied_);
}

vtapi::IPhantom2DPtr Process::GetPhantom2D() {
  if (is3D_) return nullptr;
  // Created on first request and then reused, so callers share one phantom. DescribeProcess
  // mentions none until somebody has asked for it.
  if (!phantom_) phantom_ = MakeHostObject<vtapi::IPhantom2D, Phantom2D>();
  return phantom_;
}

std::string Process::DescribeProcess() {
  std::string text;
  if (!prompt_.empty()) text += "  prompt \"" + ToUtf8(prompt_) + "\"\n";
  if (cursor_ == vtapi::vtCursorSelect) text += "  cursor select\n";
  if (phantom_) {
    const std::string phantom = static_cast<Phantom2D*>(phantom_.get())->Describe();
    if (!phantom.empty()) text += "  " + phantom + "\n";
  }
  // Prints the text as of the last RefreshCursorText, not a newer one that was set but not yet
  // refreshed.
  if (!shownCursorText_.empty()) text += "  cursor \"" + ToUtf8(shownCursorText_) + "\"\n";
  return text;
}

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

// Runs synchronously: it returns once a handler or event has stopped the process or the queue is
// empty. Events left after a stop stay in the queue. False means nothing was played, either
// because this process is already running or because there is no panel.
bool Process::Run(const vtapi::IProcessParamPtr& parameters) {
  if (running_ || !parameters) return false;
  auto* panel = static_cast<ProcessParam*>(parameters.get());
  running_ = true;
  stopped_ = false;
  app_.processesRun.push_back(panel->GetCaption());
  shown_ = ShowSettingsOfRun(panel->GetCaption());
  app_.runningProcess = vtapi::IProcessPtr(static_cast<vtapi::IProcess*>(this));
  // The states are fetched before the first event so that a description has them from the start.
  panel->QueryButtonStates();
  while (!stopped_ && !app_.processEvents.empty()) {
    // The event is copied and removed before it is played, because handlers may change the queue,
    // which would invalidate a reference to its front.
    const ProcessEvent event = app_.processEvents.front();
    app_.processEvents.pop_front();
    Play(event, *panel);
  }
  if (shown_) app_.transcript.push_back("  [process] ended");
  running_ = false;
  return true;
}

// Acts on a control as the user would. The control is changed first and the handlers are called
// only if it accepted the change, so they find the new state already in place; a refusal is
// written to the transcript and no handler hears of it.
void Process::PlayOnControl(Application& app, const ProcessEvent& event, ProcessParam& panel) {
  using Kind = ProcessEvent::Kind;
  vtapi::IPropertyControlPtr control = panel.FindControl(event.id);
  PanelControl* found = PanelControl::From(control);
  if (!found || !found->IsVisible() || !found->IsEnabled()) {
    app.transcript.push_back("  [panel] no control " + std::to_string(event.id) + " to use");
    return;
  }
  switch (event.kind) {
    case Kind::ControlValue:
      // An empty value skips the setting and still reports a change to the handlers.
      if (!event.value.empty() && !found->SetFromUser(event.value)) {
        app.transcript.push_back("  [panel] control " + std::to_string(event.id) + " refuses \"" +
                                  ToUtf8(event.value) + "\"");
        return;
      }
      panel.changeControlValue.Call(control);
      break;
    case Kind::ControlCommand:
      // An edit list asks for the deletion of its item only when it offers that action.
      if (found->GetControlType() == vtapi::vtControlEditList && event.buttonId == kEditListDelete &&
          (!found->IsItemDeletion() || found->GetSelected() < 0)) {
        app.transcript.push_back("  [panel] list " + std::to_string(event.id) + " deletes nothing");
        return;
      }
      if (!found->PressButtonFromUser(event.buttonId)) {
        app.transcript.push_back("  [panel] button " + std::to_string(event.buttonId) + " of control " +
                                 std::to_string(event.id) + " is not available");
        return;
      }
      panel.controlCommand.Call(control, event.buttonId);
      break;
    case Kind::SelectItem:
      // For line events buttonId carries the line, and the value "add" is passed on as a flag to
      // the selection.
      if (!found->SelectLineFromUser(event.buttonId, event.value == L"add")) {
        app.transcript.push_back("  [panel] control " + std::to_string(event.id) + " has no line " +
                                 std::to_string(event.buttonId));
        return;
      }
      panel.selectItem.Call(control, event.buttonId, true);
      break;
    case Kind::CheckItem: {
      // Only the exact value "0" unchecks the line; an empty value checks it.
      const bool checked = event.value != L"0";
      if (!found->CheckFromUser(event.buttonId, checked)) {
        app.transcript.push_back("  [panel] control " + std::to_string(event.id) + " has no line " +
                                 std::to_string(event.buttonId) + " to check");
        return;
      }
      panel.checkItem.Call(control, event.buttonId, checked);
      break;
    }
    case Kind::UserMenuCommand: {
      // The handlers may enable or disable items at this moment, so the refresh has to come before
      // the test below.
      panel.UpdateContextMenu(control);
      if (IsDisabledMenuItem(control->GetContextMenu(), event.buttonId)) {
        app.transcript.push_back("  [panel] menu item " + std::to_string(event.buttonId) + " of control " +
                                 std::to_string(event.id) + " is not available");
        return;
      }
      panel.userMenuCommand.Call(control, event.buttonId);
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------- movements while one is handled

void Application::ProcessHeldInput() {
  // The handler is set only while a placement is being delivered, so at other times this does
  // nothing.
  if (movementHandler) movementHandler->DeliverHeldMovement();
}

void Process::RefreshCursorText() {
  // The shown text is updated before held input is processed, since that can run the placement
  // handlers at once and they may set the next text.
  shownCursorText_ = cursorText_;
  app_.ProcessHeldInput();
}

namespace {

ProcessEvent AsMovement(ProcessEvent event) {
  event.kind = ProcessEvent::Kind::Placement;
  event.dynamic = true;
  return event;
}

}  // namespace

// Movements queued directly behind this event are set aside, so that they can arrive while its
// handler is still working. With M1, M2 and a click waiting, a handler that refreshes the cursor
// text once receives M1 inside itself; M2 then goes back in front of the click.
void Process::PlayPlacement(const ProcessEvent& event) {
  std::deque<ProcessEvent>& queue = app_.processEvents;
  while (!queue.empty() && queue.front().kind == ProcessEvent::Kind::MoveWhileHandled) {
    heldMovements_.push_back(AsMovement(queue.front()));
    queue.pop_front();
  }
  // A MoveWhileHandled event that reaches this point has no placement before it to interrupt, so
  // it is delivered as an ordinary movement.
  DeliverPlacement(event.kind == ProcessEvent::Kind::MoveWhileHandled ? AsMovement(event) : event);
  // They arrived before anything the handler queued itself.
  while (!heldMovements_.empty()) {
    // Taking from the back and pushing to the front keeps the original order. They return as
    // dynamic placements, so they are played one by one later and are not held a second time.
    queue.push_front(heldMovements_.back());
    heldMovements_.pop_back();
  }
}

void Process::DeliverPlacement(const ProcessEvent& event) {
  app_.cursorX = event.x;
  app_.cursorY = event.y;
  // The previous handler is remembered and restored below because deliveries can nest: the
  // placement handler may process held input, which leads back here.
  Process* outer = std::exchange(app_.movementHandler, this);
  ++placementDepth_;
  placementChanged_.Call(event.x, event.y, event.angle, event.dynamic);
  --placementDepth_;
  app_.movementHandler = outer;
}

void Process::DeliverHeldMovement() {
  if (heldMovements_.empty()) return;
  // Copied and removed before delivery, since the handler may ask for held input again and must
  // then get the next movement, not this one.
  const ProcessEvent movement = heldMovements_.front();
  heldMovements_.pop_front();
  // Recorded before DeliverPlacement raises the depth, so the number is that of the placement
  // being interrupted.
  app_.nestedMovements.push_back(placementDepth_);
  if (shown_)
    app_.transcript.push_back("  [process] movement to " + NumberText(movement.x) + " " + NumberText(movement.y) +
                              " arrives while the one before is handled");
  DeliverPlacement(movement);
}

void Process::Play(const ProcessEvent& event, ProcessParam& panel) {
  using Kind = ProcessEvent::Kind;
  switch (event.kind) {
    case Kind::Placement:
    case Kind::MoveWhileHandled:
      PlayPlacement(event);
      // The host asks for the buttons' states again once a click was handled.
      if (event.kind == Kind::Placement && !event.dynamic && !stopped_) panel.QueryButtonStates();
      break;
    case Kind::Wheel:
      // The event's id is passed on as the first wheel argument, and buttonId 1 or 2 sets the
      // first or second key flag. Without an active document that has edit events, the wheel is
      // ignored.
      if (auto* document = static_cast<Document*>(app_.activeDocument.get()); document && document->EditEvents())
        document->EditEvents()->MouseWheel(event.id, NewPressedKeys(event.buttonId == 1, event.buttonId == 2, false));
      break;
    case Kind::ButtonClick:
      // A special button the library keeps disabled cannot be pressed.
      panel.QueryButtonStates();
      if (!panel.IsButtonEnabled(event.id)) {
        app_.transcript.push_back("  [panel] button " + std::to_string(event.id) + " is disabled");
        break;
      }
      panel.buttonClick.Call(event.id);
      break;
    case Kind::ControlValue:
    case Kind::ControlCommand:
    case Kind::SelectItem:
    case Kind::CheckItem:
    case Kind::UserMenuCommand:
      PlayOnControl(app_, event, panel);
      break;
    case Kind::TabExpanded: {
      // Walking a copy lets a handler add or remove handlers during the call.
      const auto copy = panel.tabExpanded.items;
      for (const auto& item : copy) item.second(event.id);
      break;
    }
    case Kind::ContextMenu: {
      // Every handler is asked and the last answer counts; with no handler the default menu stays.
      auto type = vtapi::vtProcessDefaultContextMenu;
      const auto copy = panel.contextMenuType.items;
      for (const auto& item : copy) type = item.second(static_cast<int32_t>(event.x), static_cast<int32_t>(event.y));
      app_.transcript.push_back("  [panel] context menu " + std::to_string(type));
      if (type == vtapi::vtProcessContextPanel) ShowContextPanel(panel);
      break;
    }
    case Kind::PrintPanel: {
      // Queried afresh so that the printed marks match what the handlers report now, not at the
      // last click.
      panel.QueryButtonStates();
      std::string text = panel.Describe() + DescribeProcess();
      app_.transcript.push_back(Indented(text));
      break;
    }
    case Kind::Stop:
      // Run tests this flag before taking the next event, so the rest of the queue stays
      // untouched.
      stopped_ = true;
      break;
    case Kind::Call:
      // The id is an index into processCalls; one outside the range is ignored.
      if (event.id >= 0 && static_cast<size_t>(event.id) < app_.processCalls.size()) app_.processCalls[event.id]();
      break;
    case Kind::PictureSlideBox:
      PictureSlideBox(event, panel);
      break;
    case Kind::PrintWindows:
      app_.transcript.push_back(DescribeModelessWindows(app_.dialogs));
      break;
  }
}

}  // namespace veltra
