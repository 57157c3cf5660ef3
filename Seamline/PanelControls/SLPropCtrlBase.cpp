/*
 * Reads and changes the host's property-panel controls by numeric id on behalf of the command a
 * wrapper is bound to. An operation that takes an id resolves it again through GetControl,
 * converts the result to the kind of control it needs and then makes the host call, so no pointer
 * is kept between calls. List writes funnel into one template that makes sure the value exists as
 * an item before selecting it. The wrapper holds no state but the command pointer, so
 * InitPropCtrlBase must run before these lookups find anything.
 */
#include "SLPropCtrlBase.h"

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLHelpers.h"

// Returns the weld designation command only when it is the very command this wrapper is bound to;
// for a wrapper owned by another command the result is null even while a weld command exists.
CWeldSymbols* SLPropCtrlBase::GetWeldSymbols() const {
  // The weld designation command registers itself while it exists.
  if (!m_pProcess || !g_CSeamline) return nullptr;
  CWeldSymbols* command = g_CSeamline->GetCWeldSymbols();
  // Raw addresses are compared, with no cast between the two class types, so both pointers must
  // hold the same address to match. A null command never matches, because m_pProcess was checked
  // above.
  return static_cast<const void*>(command) == static_cast<const void*>(m_pProcess) ? command : nullptr;
}

// The short-circuit order matters: the application object is tested before it is used, and the
// document kind is asked for only once IsDoc has confirmed a document. Without the application
// object the answer is false.
bool SLPropCtrlBase::Is2DDocActive() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc(); }

bool SLPropCtrlBase::Is3DDocActive() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is3Doc(); }

bool SLPropCtrlBase::IsDrawingActive() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->IsDrawing(); }

// Walks the tabs in order and returns the first control with the id, so if two tabs held the same
// id the later one would not be reached. The whole search repeats on every call; code that touches
// one control many times does better to keep the returned pointer locally.
vtapi::IPropertyControlPtr SLPropCtrlBase::GetControl(int controlID) const {
  if (!m_pProcess || !m_pProcess->m_propTabs) return nullptr;
  vtapi::IPropertyTabsPtr tabs = m_pProcess->m_propTabs;
  for (int32_t tabIndex = 0; tabIndex < tabs->GetCount(); ++tabIndex) {
    vtapi::IPropertyTabPtr tab = tabs->GetItem(tabIndex);
    vtapi::IPropertyControlsPtr controls = tab ? tab->GetControls() : nullptr;
    // A tab without a control collection is skipped rather than ending the search, since the id
    // may be on a later tab.
    if (!controls) continue;
    for (int32_t i = 0; i < controls->GetCount(); ++i) {
      vtapi::IPropertyControlPtr control = controls->GetItem(i);
      if (control && control->GetId() == controlID) return control;
    }
  }
  return nullptr;
}

void SLPropCtrlBase::SetControlVisible(int controlID, bool bVisible) {
  if (auto control = GetControl(controlID)) control->SetVisible(bVisible);
}

void SLPropCtrlBase::SetControlEnable(int controlID, bool bEnable) {
  if (auto control = GetControl(controlID)) control->SetEnabled(bEnable);
}

bool SLPropCtrlBase::IsControlVisible(int controlID) const {
  auto control = GetControl(controlID);
  return control && control->IsVisible();
}

void SLPropCtrlBase::MultiButtonChecked(int controlID, int buttonID, bool bChecked) {
  if (auto buttons = GetMultiButton(controlID)) buttons->SetButtonChecked(buttonID, bChecked);
}

// False means either that the button is not checked or that the multi-button was not found;
// callers that must tell these apart have to test GetMultiButton themselves.
bool SLPropCtrlBase::IsMultiButtonChecked(int controlID, int buttonID) const {
  auto buttons = GetMultiButton(controlID);
  return buttons && buttons->IsButtonChecked(buttonID);
}

void SLPropCtrlBase::MultiButtonVisible(int controlID, int buttonID, bool bVisible) {
  if (auto buttons = GetMultiButton(controlID)) buttons->SetButtonVisible(buttonID, bVisible);
}

void SLPropCtrlBase::MultiButtonEnable(int controlID, int buttonID, bool bEnable) {
  if (auto buttons = GetMultiButton(controlID)) buttons->SetButtonEnabled(buttonID, bEnable);
}

// The string goes into the preview's text object and not through the control itself, so Refresh is
// called afterwards on the control. When there is no text object, neither step runs.
void SLPropCtrlBase::SetPreviewText(int controlID, std::wstring& text) {
  vtapi::IPropertyPreviewTextPtr preview = GetControl(controlID);
  vtapi::ITextPtr textObject = preview ? preview->GetText() : nullptr;
  if (!textObject) return;
  textObject->SetStr(text);
  preview->Refresh();
}

std::wstring SLPropCtrlBase::GetPreviewText(int controlID) const {
  vtapi::IPropertyPreviewTextPtr preview = GetControl(controlID);
  vtapi::ITextPtr textObject = preview ? preview->GetText() : nullptr;
  return textObject ? textObject->GetStr() : std::wstring();
}

// Addition buttons are reached through the general control interface, so these three methods need
// no conversion to a particular kind of control.
void SLPropCtrlBase::AdditionButtonChecked(int controlID, int buttonID, bool bChecked) {
  if (auto control = GetControl(controlID)) control->SetAdditionButtonChecked(buttonID, bChecked);
}

void SLPropCtrlBase::AdditionButtonVisible(int controlID, int buttonID, bool bVisible) {
  if (auto control = GetControl(controlID)) control->SetAdditionButtonVisible(buttonID, bVisible);
}

void SLPropCtrlBase::AdditionButtonEnable(int controlID, int buttonID, bool bEnable) {
  if (auto control = GetControl(controlID)) control->SetAdditionButtonEnabled(buttonID, bEnable);
}

// ---------------------------------------------------------------- lists

void SLPropCtrlBase::SetListIdString(int controlID, const std::wstring& wsParam) {
  // A null list from a failed lookup is passed straight on; the null check is in SetListString,
  // and the double and int versions below follow the same pattern.
  SetListString(GetControlList(controlID), wsParam);
}

void SLPropCtrlBase::SetListIdDouble(int controlID, double dParam) { SetListDouble(GetControlList(controlID), dParam); }

void SLPropCtrlBase::SetListIdInt(int controlID, int iParam) { SetListInt(GetControlList(controlID), iParam); }

namespace {

// Selects the item of the value, appending the value as the last item when there is none,
// then sets the list's value.
template <class Value, class Find, class Add, class Set>
void SelectListValue(vtapi::IPropertyList& list, const Value& value, Find find, Add add, Set set) {
  // A negative index means the value is not in the list. For example, setting 7 in a list of 5 and
  // 6 finds nothing, appends 7, finds its position by a second search, makes it current and
  // finally sets the list's value to 7. Setting 6 skips the append, so values that are found are
  // not duplicated.
  int32_t index = (list.*find)(value);
  if (index < 0) {
    (list.*add)(value);
    // The position is searched for again instead of being assumed from the item count.
    index = (list.*find)(value);
  }
  // If the value still cannot be found after the append, the current item stays as it is, but the
  // list's value is set all the same.
  if (index >= 0) list.SetCurrentIndex(index);
  (list.*set)(value);
}

}  // namespace

void SLPropCtrlBase::SetListString(vtapi::IPropertyListPtr list, const std::wstring& wsParam) {
  if (list)
    SelectListValue(*list, wsParam, &vtapi::IPropertyList::FindStrItem, &vtapi::IPropertyList::AddStrItem,
                    &vtapi::IPropertyList::SetStrValue);
}

// Whether two doubles count as the same item is decided by FindRealItem; each value it does not
// find adds another item to the list.
void SLPropCtrlBase::SetListDouble(vtapi::IPropertyListPtr list, double dParam) {
  if (list)
    SelectListValue(*list, dParam, &vtapi::IPropertyList::FindRealItem, &vtapi::IPropertyList::AddRealItem,
                    &vtapi::IPropertyList::SetValue);
}

void SLPropCtrlBase::SetListInt(vtapi::IPropertyListPtr list, int iParam) {
  if (list)
    SelectListValue(*list, iParam, &vtapi::IPropertyList::FindIntItem, &vtapi::IPropertyList::AddIntItem,
                    &vtapi::IPropertyList::SetIntValue);
}

// Only the lower bound is checked here; a negative index means "leave the selection alone".
vtapi::IPropertyListPtr SLPropCtrlBase::ListAt(int controlID, int index) {
  vtapi::IPropertyListPtr list = GetControlList(controlID);
  if (list && index >= 0) list->SetCurrentIndex(index);
  return list;
}

// Reading with an index of 0 or more also changes the panel, because that item becomes current
// first, which is why the three list getters are not const. Pass -1 to read the current value
// without moving the selection.
std::wstring SLPropCtrlBase::GetListString(int controlID, int index) {
  vtapi::IPropertyListPtr list = ListAt(controlID, index);
  return list ? list->GetStrValue() : std::wstring();
}

double SLPropCtrlBase::GetListDouble(int controlID, int index) {
  vtapi::IPropertyListPtr list = ListAt(controlID, index);
  return list ? list->GetValue() : 0.0;
}

// A missing list gives 0, which cannot be told from a stored 0; unlike the edit getters below, the
// list getters take no fallback value.
int SLPropCtrlBase::GetListInt(int controlID, int index) {
  vtapi::IPropertyListPtr list = ListAt(controlID, index);
  return list ? list->GetIntValue() : 0;
}

// Searches for the current text among the items instead of asking for the selected index, so text
// that matches no item gives a negative result, as does a missing list.
int SLPropCtrlBase::GetListCurrentStringIndex(int controlID) const {
  vtapi::IPropertyListPtr list = GetControlList(controlID);
  return list ? list->FindStrItem(list->GetStrValue()) : -1;
}

// ---------------------------------------------------------------- edits and check boxes

void SLPropCtrlBase::SetEditDouble(int controlID, double dParam) {
  if (auto edit = GetControlEdit(controlID)) edit->SetValue(dParam);
}

// Passing the present value as dOld lets a caller assign the result back without a test: if the
// edit is absent the value stays unchanged. The other getters with an "Old" parameter work the
// same way.
double SLPropCtrlBase::GetEditDouble(int controlID, double dOld) const {
  auto edit = GetControlEdit(controlID);
  return edit ? edit->GetValue() : dOld;
}

void SLPropCtrlBase::SetEditString(int controlID, std::wstring& wsParam) {
  if (auto edit = GetControlEdit(controlID)) edit->SetStrValue(wsParam);
}

std::wstring SLPropCtrlBase::GetEditString(int controlID, std::wstring& wsOld) const {
  auto edit = GetControlEdit(controlID);
  return edit ? edit->GetStrValue() : wsOld;
}

void SLPropCtrlBase::SetEditState(int controlID, vtapi::CheckStateEnum cParam) {
  if (auto edit = GetControlEdit(controlID)) edit->SetCheckState(cParam);
}

vtapi::CheckStateEnum SLPropCtrlBase::GetEditState(int controlID, vtapi::CheckStateEnum cOld) const {
  auto edit = GetControlEdit(controlID);
  return edit ? edit->GetCheckState() : cOld;
}

void SLPropCtrlBase::SetSpinEditDouble(int controlID, double dParam) {
  if (auto spin = GetControlSpinEdit(controlID)) spin->SetValue(dParam);
}

double SLPropCtrlBase::GetSpinEditDouble(int controlID, double dOld) const {
  auto spin = GetControlSpinEdit(controlID);
  return spin ? spin->GetValue() : dOld;
}

void SLPropCtrlBase::SetSpinEditInt(int controlID, int iParam) {
  if (auto spin = GetControlSpinEdit(controlID)) spin->SetIntValue(iParam);
}

int SLPropCtrlBase::GetSpinEditInt(int controlID, int iOld) const {
  auto spin = GetControlSpinEdit(controlID);
  return spin ? spin->GetIntValue() : iOld;
}

// Tells whether the box is checked, not whether the control is a check box; a control that is
// missing or of another kind yields bOld.
bool SLPropCtrlBase::IsCheckBox(int controlID, bool bOld) const {
  vtapi::IPropertyCheckBoxPtr checkBox = GetControl(controlID);
  return checkBox ? checkBox->IsChecked() : bOld;
}

void SLPropCtrlBase::SetCheckBox(int controlID, bool bCheck) {
  vtapi::IPropertyCheckBoxPtr checkBox = GetControl(controlID);
  if (checkBox) checkBox->SetChecked(bCheck);
}
