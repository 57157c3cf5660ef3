/*
 * Builds the controls of a process's property panel and the widgets in its 3D view. A panel set by
 * setPanel supplies the tabs; createTab makes its new tab the target, and controls created
 * afterwards go onto that tab in call order. createControl is the common step under the typed
 * creators, which convert its result to the wanted interface and set it up. Captions come from the
 * string table of m_module. Without a panel or a tab the creators return null.
 */
#include "hlp22/ProcessTool.h"

#include <cmath>
#include <vector>

#include "hlp22/EventWatchers.h"

namespace hlp22 {

// The tab belongs to the former panel, so it is dropped too: after this call createTab must run
// before any control can be added.
void ProcessTool::setPanel(vtapi::IProcessParamPtr panel) {
  m_panel = std::move(panel);
  m_tab = nullptr;
}

// Without a module each caption, hint and tip is an empty string.
std::wstring ProcessTool::text(int32_t id) const {
  return m_module ? vtapi::LoadResourceString(*m_module, static_cast<uint32_t>(id)) : std::wstring();
}

// The new tab replaces m_tab, so later controls land on it and no longer on the one before. When
// the panel has no tab collection, m_tab stays as it was.
vtapi::IPropertyTabPtr ProcessTool::createTab(int32_t id, bool current, bool visible) {
  vtapi::IPropertyTabsPtr tabs = m_panel ? m_panel->GetPropertyTabs() : nullptr;
  if (!tabs) return nullptr;
  m_tab = tabs->Add(text(id));
  m_tab->SetCurrent(current);
  // The flag is the host's display setting of the tab; the tab itself stays shown.
  m_tab->SetDisplayFlag(visible);
  return m_tab;
}

vtapi::IPropertyControlPtr ProcessTool::createControl(vtapi::ControlTypeEnum kind) {
  vtapi::IPropertyControlsPtr controls = m_tab ? m_tab->GetControls() : nullptr;
  return controls ? controls->Add(kind) : nullptr;
}

// The group is opened by a control of its own. Controls created from here until endPropertyGroup
// follow it on the tab, so the two calls have to be paired.
vtapi::IPropertyControlPtr ProcessTool::beginPropertyGroup(int32_t id, bool expandable) {
  vtapi::IPropertyGroupBeginPtr group = createControl(vtapi::vtControlGroupBegin);
  if (!group) return nullptr;
  group->SetExpandable(expandable);
  initPropertyControl(group, id, false);
  return group;
}

void ProcessTool::endPropertyGroup() { createControl(vtapi::vtControlGroupEnd); }

vtapi::IPropertyEditListPtr ProcessTool::createEditList(bool picking) {
  vtapi::IPropertyEditListPtr list = createControl(vtapi::vtControlEditList);
  if (list) list->SetPickingField(picking);
  return list;
}

// The check box arguments take effect just for a control that answers the check box interface; for
// other kinds they are ignored. A nonzero checkState means checked.
vtapi::IPropertyEditPtr ProcessTool::createEdit(vtapi::ControlTypeEnum kind, bool showCheckPart, int checkState) {
  vtapi::IPropertyControlPtr control = createControl(kind);
  // The host answers a control by its kind's own interface: edits of the derived kinds are
  // handed out as the edits they are.
  if (vtapi::IPropertyEditCheckBoxPtr withCheck = control) {
    withCheck->SetCheckBoxVisible(showCheckPart);
    withCheck->SetCheckBoxChecked(checkState != 0);
    return withCheck;
  }
  if (vtapi::IPropertySpinEditPtr spin = control) return spin;
  return control;
}

vtapi::IPropertyEditPtr ProcessTool::createEditReal(double minValue, double maxValue) {
  vtapi::IPropertyEditPtr edit = createControl(vtapi::vtControlEditReal);
  if (edit) edit->SetMinMaxValue(minValue, maxValue);
  return edit;
}

// Fills a list with the whole numbers between first and last. For 0.5 and 3.2 it adds 1, 2 and 3.
// A string list is returned empty for the caller to fill, and so is a list whose last lies below
// its first.
vtapi::IPropertyListPtr ProcessTool::createList(vtapi::ControlTypeEnum kind, double first, double last) {
  vtapi::IPropertyListPtr list = createControl(kind);
  // Longer spans are no list to choose from: such a list gets no items.
  constexpr double kMostItems = 1000;
  // The comparison is negated so that a NaN span also stops here. A span of exactly 1000 already
  // gets no items, while 0 to 999 gets a thousand.
  if (!list || kind == vtapi::vtControlListStr || !(last - first < kMostItems)) return list;
  for (double value = std::ceil(first); value <= last; ++value) {
    if (kind == vtapi::vtControlListInt)
      list->AddIntItem(static_cast<int32_t>(value));
    else
      list->AddRealItem(value);
  }
  return list;
}

vtapi::IPropertyCheckBoxPtr ProcessTool::createCheckBox(bool checked, bool switcher) {
  vtapi::IPropertyCheckBoxPtr box = createControl(vtapi::vtControlCheckBox);
  if (!box) return nullptr;
  box->SetChecked(checked);
  box->SetVisualStyle(switcher ? vtapi::vtCheckBoxSwitcher : vtapi::vtCheckBoxDefault);
  return box;
}

// Angle edits are offered the angle values; an edit of another kind is offered the sizes.
void ProcessTool::setPredefineNumber(const vtapi::IPropertyEditPtr& edit) {
  static const std::vector<double> kAngles = {0, 15, 30, 45, 60, 90, 180};
  static const std::vector<double> kSizes = {1, 2, 3, 5, 10, 20, 50, 100};
  if (!edit) return;
  edit->SetPredefinedValues(edit->GetControlType() == vtapi::vtControlEditAngle ? kAngles : kSizes);
}

vtapi::IPropertyMultiButtonPtr ProcessTool::createMultiButton(vtapi::ButtonTypeEnum type) {
  vtapi::IPropertyMultiButtonPtr buttons = createControl(vtapi::vtControlMultiButton);
  if (buttons) buttons->SetButtonsType(type);
  return buttons;
}

vtapi::IPropertyMultiButtonPtr ProcessTool::createMultiButton(vtapi::ButtonTypeEnum type, bool showCaption) {
  vtapi::IPropertyMultiButtonPtr buttons = createMultiButton(type);
  if (buttons) buttons->SetShowCaption(showCaption);
  return buttons;
}

bool ProcessTool::addButton(const vtapi::IPropertyControlPtr& buttons, int32_t id, int32_t glyph,
                            const std::wstring& fontName, bool checked, bool enabled) {
  // A raw pointer to the shared button interface; it is valid while multiButton and toolBar below
  // hold the object, that is until the method returns.
  vtapi::IPropertyButtons* target = nullptr;
  vtapi::IPropertyMultiButtonPtr multiButton = buttons;
  vtapi::IPropertyToolBarPtr toolBar = buttons;
  if (multiButton) target = multiButton.get();
  if (toolBar) target = toolBar.get();
  // The button has to exist before the setters below, because they address it by its id. A control
  // that is neither a multi-button nor a toolbar, or a refused button, gives false.
  if (!target || !target->AddButton(id, glyph, -1)) return false;
  target->SetButtonFontName(id, fontName);
  // The button's id doubles as the string id of its tooltip.
  target->SetButtonTooltip(id, text(id));
  target->SetButtonChecked(id, checked);
  target->SetButtonEnabled(id, enabled);
  return true;
}

// The result tells whether the control was found, not whether its visibility changed.
bool ProcessTool::setControlVisible(int32_t id, bool visible) {
  vtapi::IPropertyControlPtr control = getPropertyControl(id);
  if (control) control->SetVisible(visible);
  return static_cast<bool>(control);
}

bool ProcessTool::initPropertyControl(const vtapi::IPropertyControlPtr& control, int32_t id, bool tips) {
  return initPropertyControl(control, id, id, tips);
}

// Takes up to three consecutive strings: with textId 100 the name is string 100, the hint 101 and
// the tip 102. The last two are read only if tips is set and the control has the tips interface.
bool ProcessTool::initPropertyControl(const vtapi::IPropertyControlPtr& control, int32_t id, int32_t textId,
                                      bool tips) {
  if (!control) return false;
  control->SetId(id);
  control->SetName(text(textId));
  if (vtapi::IPropertyControlTipsPtr shown = control; shown && tips) {
    shown->SetHint(text(textId + 1));
    shown->SetTips(text(textId + 2));
  }
  return true;
}

// Searches the panel's tabs in order, not just the current m_tab, and returns the first match. An
// id used on two tabs therefore finds the control of the earlier one.
vtapi::IPropertyControlPtr ProcessTool::getPropertyControl(int32_t id) const {
  vtapi::IPropertyTabsPtr tabs = m_panel ? m_panel->GetPropertyTabs() : nullptr;
  for (int32_t i = 0; tabs && i < tabs->GetCount(); ++i)
    if (auto control = tabs->GetItem(i)->GetControls()->Find(id)) return control;
  return nullptr;
}

Manipulator3DHelperPtr ProcessTool::CreateManipulator(const vtapi::IRunningProcess3DPtr& process, int32_t id) {
  vtapi::IManipulator3DPtr manipulator = process ? process->CreateManipulator(id) : nullptr;
  // The helper is shared between this object and the caller. A failed creation also clears the
  // helper kept from an earlier call.
  m_manipulator = manipulator ? std::make_shared<Manipulator3DHelper>(manipulator) : nullptr;
  // Events are watched only once a manipulator exists; the module's name goes along with the
  // watcher, or an empty name if there is no module.
  if (m_manipulator) vtEvent::createEventWatcherManipulator(manipulator, nullptr, m_module ? m_module->Name() : L"");
  return m_manipulator;
}

EditWidgetWrapPtr ProcessTool::createDoubleEdit(const vtapi::IRunningProcess3DPtr& process, int32_t id) {
  vtapi::IDoubleEdit3DPtr edit = process ? process->CreateDoubleEdit(id) : nullptr;
  return edit ? std::make_shared<EditWidgetWrap>(edit) : nullptr;
}

}  // namespace hlp22
