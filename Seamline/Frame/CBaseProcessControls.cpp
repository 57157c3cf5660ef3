// The control factories of the command base: each adds one host control of a fixed kind to
// the tab created last, gives it the common set-up and the settings of its kind. A missing
// tab, a control the host does not make or an interface it does not offer give null.
#include "CBaseProcess.h"
#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

// Tolerance handed to IsEqualDouble when the two bounds of a real-valued control are compared. The
// integer factories compare their bounds exactly and do not use it.
constexpr double kRangeTolerance = 1e-5;
constexpr int32_t kDefaultButtonOption = -1;

// Equal bounds are the callers' way of saying "no range": for 2.5 and 2.5 this gives false and
// SetMinMaxValue is skipped. Only equality is tested, not order, so a caller that wants limits
// must pass the minimum first.
bool IsRealRange(double minValue, double maxValue) { return !IsEqualDouble(minValue, maxValue, kRangeTolerance); }

}  // namespace

// The result is a reference, so the host string is a function-local static that outlives the call.
// It is returned both when library is false and when g_CSeamline is null, which lets buttons be
// added without the library object.
const std::wstring& CBaseProcess::IconFont(bool library) const {
  static const std::wstring kHostFont;
  return library && g_CSeamline ? g_CSeamline->GetFontIcon() : kHostFont;
}

void CBaseProcess::InitPropertyControl(vtapi::IPropertyControlPtr& control, int32_t iCtrlID, bool bEnable,
                                       bool bVisible) {
  if (!control) return;
  control->SetId(iCtrlID);
  // The control's id doubles as the id of its name string, so a new positive id needs a matching
  // string. Zero and negative ids skip the look-up and leave the name empty.
  control->SetName(iCtrlID > 0 ? LoadStr(iCtrlID) : std::wstring());
  control->SetEnabled(bEnable);
  control->SetVisible(bVisible);
}

// Common path of the factories except CreateGroupEnd. It returns the general control pointer, and
// each factory converts that to the interface of its kind, so the control already stands in the
// collection when the conversion happens. Id, name, enabled and visible are set here first; a
// factory's own settings come after and may override them.
vtapi::IPropertyControlPtr CBaseProcess::AddControl(vtapi::ControlTypeEnum kind, int32_t iCtrlID) {
  if (!m_curentCollection) return nullptr;
  vtapi::IPropertyControlPtr control = m_curentCollection->Add(kind);
  InitPropertyControl(control, iCtrlID, true, true);
  return control;
}

// The conversion to the specific interface happens in the return itself. Kinds without settings of
// their own need no null test, because nothing is called on the pointer afterwards.
vtapi::IPropertySeparatorPtr CBaseProcess::CreateSeparator(int32_t iCtrlID) {
  return AddControl(vtapi::vtControlSeparator, iCtrlID);
}

vtapi::IPropertyPreviewTextPtr CBaseProcess::CreatePreviewText(int32_t iCtrlID) {
  return AddControl(vtapi::vtControlPreviewText, iCtrlID);
}

vtapi::IPropertyBmpListPtr CBaseProcess::CreateStringBmpList(int32_t iCtrlID) {
  return AddControl(vtapi::vtControlBmpList, iCtrlID);
}

vtapi::IPropertyLinkButtonPtr CBaseProcess::CreateButtonLink(int32_t iCtrlID) {
  return AddControl(vtapi::vtControlLinkButton, iCtrlID);
}

vtapi::IPropertyTextButtonPtr CBaseProcess::CreateTextButton(int32_t iCtrlID) {
  return AddControl(vtapi::vtControlTextButton, iCtrlID);
}

// The control starts without buttons; the caller adds them with the AddButton overload that takes
// a multi-button pointer.
vtapi::IPropertyMultiButtonPtr CBaseProcess::CreateMultiButton(vtapi::ButtonTypeEnum type, int32_t iCtrlID) {
  vtapi::IPropertyMultiButtonPtr buttons = AddControl(vtapi::vtControlMultiButton, iCtrlID);
  if (!buttons) return nullptr;
  buttons->SetButtonsType(type);
  buttons->SetButtonTooltip(iCtrlID, L" ");
  return buttons;
}

vtapi::IPropertyGroupBeginPtr CBaseProcess::CreateGroupBegin(int32_t iCtrlID, bool bExpanding, bool bExpanded) {
  vtapi::IPropertyGroupBeginPtr group = AddControl(vtapi::vtControlGroupBegin, iCtrlID);
  if (!group) return nullptr;
  // The two flags are passed on independently: a group that is not expandable can still be created
  // with bExpanded true.
  group->SetExpandable(bExpanding);
  group->SetExpanded(bExpanded);
  return group;
}

// Goes to the collection directly instead of through AddControl, so the end marker gets no id,
// name, enabled or visible setting.
vtapi::IPropertyGroupEndPtr CBaseProcess::CreateGroupEnd() {
  if (!m_curentCollection) return nullptr;
  return m_curentCollection->Add(vtapi::vtControlGroupEnd);
}

vtapi::IPropertyCheckBoxPtr CBaseProcess::CreateCheckBox(int32_t iCtrlID, bool bChecked,
                                                         vtapi::vtCheckBoxVisualStyleEnum style) {
  vtapi::IPropertyCheckBoxPtr checkBox = AddControl(vtapi::vtControlCheckBox, iCtrlID);
  if (!checkBox) return nullptr;
  checkBox->SetVisualStyle(style);
  checkBox->SetChecked(bChecked);
  return checkBox;
}

vtapi::IPropertyTwinSwitcherPtr CBaseProcess::CreateTwinSwitcher(int32_t iCtrlID, int iChecked,
                                                                 const wchar_t* pStrLabel) {
  vtapi::IPropertyTwinSwitcherPtr switcher = AddControl(vtapi::vtControlTwinSwitcher, iCtrlID);
  if (!switcher) return nullptr;
  switcher->SetLabel(pStrLabel ? pStrLabel : L"");
  // The cast is unchecked, so iChecked must be a value of vtTwinSwitcherValueEnum.
  switcher->SetPosition(static_cast<vtapi::vtTwinSwitcherValueEnum>(iChecked));
  return switcher;
}

vtapi::IPropertyEditPtr CBaseProcess::CreateEditStr(int32_t iCtrlID, const wchar_t* pwsStrDefine) {
  vtapi::IPropertyEditPtr edit = AddControl(vtapi::vtControlEditStr, iCtrlID);
  if (!edit) return nullptr;
  // A null default text is accepted and becomes an empty string.
  edit->SetStrValue(pwsStrDefine ? pwsStrDefine : L"");
  edit->SetReadOnly(false);
  edit->SetShowCheckState(false);
  return edit;
}

vtapi::IPropertyEditCheckBoxPtr CBaseProcess::CreateEditCheckBox(int32_t iCtrlID, const wchar_t* pwsStrDefine,
                                                                 bool bIsLinkValue, bool bEnableDeleteValue) {
  vtapi::IPropertyEditCheckBoxPtr edit = AddControl(vtapi::vtControlEditCheckBox, iCtrlID);
  if (!edit) return nullptr;
  edit->SetStrValue(pwsStrDefine ? pwsStrDefine : L"");
  edit->SetLinkValue(bIsLinkValue);
  edit->SetEnableDeleteValue(bEnableDeleteValue);
  return edit;
}

vtapi::IPropertyEditPtr CBaseProcess::CreateEditReal(int32_t iCtrlID, double dValue, double dMinVal,
                                                     double dMaxVal) {
  vtapi::IPropertyEditPtr edit = AddControl(vtapi::vtControlEditReal, iCtrlID);
  if (!edit) return nullptr;
  edit->SetShowCheckState(false);
  // The range goes in before the value, so the bounds are in place when the host receives dValue.
  // This method does not compare dValue with them; the caller has to pass a fitting one.
  if (IsRealRange(dMinVal, dMaxVal)) edit->SetMinMaxValue(dMinVal, dMaxVal);
  edit->SetValue(dValue);
  return edit;
}

vtapi::IPropertyEditPtr CBaseProcess::CreateEditPoint(int32_t iCtrlID) {
  vtapi::IPropertyEditPtr edit = AddControl(vtapi::vtControlEditPoint, iCtrlID);
  if (!edit) return nullptr;
  edit->SetReadOnly(false);
  edit->SetShowCheckState(true);
  edit->SetCheckState(vtapi::vtCheckCurrent);
  edit->SetValue(0.0);
  return edit;
}

// Unlike the point and angle fields, this one gets no starting value here, so a caller that needs
// a particular length must set it. Its check state is shown and starts as variable, while a point
// starts as current.
vtapi::IPropertyEditPtr CBaseProcess::CreateEditLength(int32_t iCtrlID) {
  vtapi::IPropertyEditPtr edit = AddControl(vtapi::vtControlEditLength, iCtrlID);
  if (!edit) return nullptr;
  edit->SetReadOnly(false);
  edit->SetShowCheckState(true);
  edit->SetCheckState(vtapi::vtCheckVariable);
  return edit;
}

vtapi::IPropertyEditPtr CBaseProcess::CreateEditAngle(int32_t iCtrlID) {
  vtapi::IPropertyEditPtr edit = AddControl(vtapi::vtControlEditAngle, iCtrlID);
  if (!edit) return nullptr;
  edit->SetReadOnly(false);
  // The check state is hidden for angles, yet it is still set to variable on the next line, so
  // code that reads or later shows it finds a defined state.
  edit->SetShowCheckState(false);
  edit->SetCheckState(vtapi::vtCheckVariable);
  edit->SetValue(0.0);
  return edit;
}

vtapi::IPropertySpinEditPtr CBaseProcess::CreateSpinEditInt(int32_t iCtrlID, int iMinVal, int iMaxVal, int iStep) {
  vtapi::IPropertySpinEditPtr spin = AddControl(vtapi::vtControlSpinInt, iCtrlID);
  if (!spin) return nullptr;
  // Equal bounds set no range, but the minimum still serves as the starting value: bounds 5 and 5
  // give a field that shows 5 with no limits set here.
  if (iMinVal != iMaxVal) spin->SetMinMaxValue(iMinVal, iMaxVal);
  spin->SetStep(iStep);
  spin->SetReadOnly(false);
  spin->SetShowCheckState(false);
  spin->SetIntValue(iMinVal);
  return spin;
}

vtapi::IPropertySpinEditPtr CBaseProcess::CreateSpinEditReal(int32_t iCtrlID, double dMinVal, double dMaxVal,
                                                             double dStep) {
  vtapi::IPropertySpinEditPtr spin = AddControl(vtapi::vtControlSpinReal, iCtrlID);
  if (!spin) return nullptr;
  // Same rule as for the integer spin field, but equality is judged with kRangeTolerance, so
  // nearly equal bounds also count as no range. dMinVal is the starting value either way.
  if (IsRealRange(dMinVal, dMaxVal)) spin->SetMinMaxValue(dMinVal, dMaxVal);
  spin->SetStep(dStep);
  spin->SetReadOnly(false);
  spin->SetShowCheckState(false);
  spin->SetValue(dMinVal);
  return spin;
}

// Creates the list without items or a selected value; the caller fills it. Typed values are
// allowed, so the user is not confined to the items, and the range, when given, is set for that
// reason.
vtapi::IPropertyListPtr CBaseProcess::CreateListInt(int32_t iCtrlID, int iMinVal, int iMaxVal) {
  vtapi::IPropertyListPtr list = AddControl(vtapi::vtControlListInt, iCtrlID);
  if (!list) return nullptr;
  if (iMinVal != iMaxVal) list->SetMinMaxValue(iMinVal, iMaxVal);
  list->SetReadOnly(false);
  list->SetAllowTypedValues(true);
  return list;
}

vtapi::IPropertyListPtr CBaseProcess::CreateListReal(int32_t iCtrlID, double dMinVal, double dMaxVal) {
  vtapi::IPropertyListPtr list = AddControl(vtapi::vtControlListReal, iCtrlID);
  if (!list) return nullptr;
  if (IsRealRange(dMinVal, dMaxVal)) list->SetMinMaxValue(dMinVal, dMaxVal);
  list->SetReadOnly(false);
  list->SetAllowTypedValues(true);
  return list;
}

vtapi::IPropertyListPtr CBaseProcess::CreateListStr(int32_t iCtrlID) {
  vtapi::IPropertyListPtr list = AddControl(vtapi::vtControlListStr, iCtrlID);
  if (!list) return nullptr;
  list->SetShowCheckState(false);
  list->SetCheckState(vtapi::vtCheckVariable);
  // Read-only together with no typed values confines the user to the items the caller adds, in
  // contrast to the integer and real lists.
  list->SetReadOnly(true);
  list->SetAllowTypedValues(false);
  return list;
}

// Marks, multiple selection, sorting and item editing all start switched off, so a command must
// turn on what it needs. With sorting off, items are left in the order in which they were added.
vtapi::IPropertyEditListPtr CBaseProcess::CreateEditList(int32_t iCtrlID) {
  vtapi::IPropertyEditListPtr list = AddControl(vtapi::vtControlEditList, iCtrlID);
  if (!list) return nullptr;
  list->SetShowCheckMarks(false);
  list->SetMultiSelection(false);
  list->SetSorted(false);
  list->SetEditableItems(false);
  return list;
}

vtapi::IPropertyGridPtr CBaseProcess::CreateGrid(int32_t iCtrlID) {
  vtapi::IPropertyGridPtr grid = AddControl(vtapi::vtControlGrid, iCtrlID);
  if (!grid) return nullptr;
  // The grid starts as a plain display table; a command that wants a header or cell editing
  // switches it on afterwards.
  grid->SetShowHeader(false);
  grid->SetEditable(false);
  return grid;
}

vtapi::IPropertySlideBoxPtr CBaseProcess::CreateSlideBox(int32_t iCtrlID, int32_t iHeight) {
  vtapi::IPropertySlideBoxPtr box = AddControl(vtapi::vtControlSlideBox, iCtrlID);
  if (!box) return nullptr;
  box->SetHeight(iHeight);
  box->SetShowScrollBars(false);
  // Update comes last so that it covers the height and scroll bar settings made just before.
  box->Update();
  return box;
}

vtapi::IPropertyBasePointPtr CBaseProcess::CreateBasePoint(int32_t iCtrlID, int32_t value) {
  vtapi::IPropertyBasePointPtr point = AddControl(vtapi::vtControlBasePoint, iCtrlID);
  if (!point) return nullptr;
  point->SetPointsSet(0);
  point->SetValue(value);
  return point;
}

// ---------------------------------------------------------------- companions

void CBaseProcess::AddButton(vtapi::IPropertyMultiButtonPtr& buttons, int32_t iBtnID, int32_t iFontIconID,
                             bool bCheched, bool bVeltraFontIcon) {
  // A zero button id or icon id means "no button" and is skipped silently, so callers can pass 0
  // for an entry they do not want.
  if (iFontIconID == 0 || iBtnID == 0 || !buttons) return;
  // The settings below address the button by its id, so they are made only once the host reports
  // that it was added.
  if (!buttons->AddButton(iBtnID, iFontIconID, kDefaultButtonOption)) return;
  // The flag has the opposite sense to bIconFontSeamline in the other companions: true selects the
  // host's font here, hence the negation.
  buttons->SetButtonFontName(iBtnID, IconFont(!bVeltraFontIcon));
  buttons->SetButtonVisible(iBtnID, true);
  buttons->SetButtonEnabled(iBtnID, true);
  buttons->SetButtonChecked(iBtnID, bCheched);
  buttons->SetButtonTooltip(iBtnID, LoadStr(iBtnID));
}

// Unlike the multi-button overload, this one neither filters zero ids nor sets an icon font. The
// button starts unchecked, and only its enabled state is up to the caller.
void CBaseProcess::AddButton(vtapi::IPropertyToolBarPtr& toolBar, int32_t iBtnID, int32_t iFontIconID, bool bEnable,
                             const wchar_t* wsTips) {
  if (!toolBar) return;
  if (!toolBar->AddButton(iBtnID, iFontIconID, kDefaultButtonOption)) return;
  toolBar->SetButtonChecked(iBtnID, false);
  // Only a null tip falls back to the string with the button's id; an empty text is passed on as
  // an empty tip.
  toolBar->SetButtonTooltip(iBtnID, wsTips ? std::wstring(wsTips) : LoadStr(iBtnID));
  toolBar->SetButtonEnabled(iBtnID, bEnable);
}

void CBaseProcess::AddAdditionButton(vtapi::IPropertyControlPtr control, int32_t iBtnID, int32_t iFontIconID,
                                     bool bIconFontSeamline, const wchar_t* pStrTips) {
  if (!control) return;
  control->AddAdditionButton(iBtnID, iFontIconID, pStrTips ? std::wstring(pStrTips) : LoadStr(iBtnID),
                             IconFont(bIconFontSeamline));
}

// Both state icons share one font, so the checked and unchecked icon ids must come from the same
// one. A null tip loads the string with the button's id.
void CBaseProcess::AddAdditionCheckButton(vtapi::IPropertyControlPtr control, int32_t iBtnID,
                                          int32_t iFontIconCheckID, int32_t iFontIconUnCheckID,
                                          bool bIconFontSeamline, const wchar_t* pStrTips) {
  if (!control) return;
  control->AddAdditionCheckButton(iBtnID, iFontIconCheckID, iFontIconUnCheckID,
                                  pStrTips ? std::wstring(pStrTips) : LoadStr(iBtnID), IconFont(bIconFontSeamline));
}

void CBaseProcess::AddStrList(vtapi::IPropertyBmpListPtr& listIcon, int32_t iStrID, int32_t iFontIconID,
                              bool bIconFontSeamline) {
  if (!listIcon) return;
  listIcon->AddItem(LoadStr(iStrID), iFontIconID);
  const int32_t count = listIcon->GetItemCount();
  // The font is set by index, and the new item is taken to be the last: after adding a third item
  // the count is 3 and index 2 gets the font. This holds only while the list appends new items at
  // its end.
  if (count > 0) listIcon->SetItemFontName(count - 1, IconFont(bIconFontSeamline));
}

// The button goes to the process parameters' special toolbar, not to the current tab, so
// m_procParam must exist before the call; otherwise nothing is added. The tip has its own string
// id and is not derived from the button id.
void CBaseProcess::AddSpecButton(int32_t iBtnID, int32_t iFontIconID, int iTipsID, bool bIconFontSeamline) {
  if (!m_procParam) return;
  m_procParam->AddSpecToolBarButton(iBtnID, iFontIconID, LoadStr(iTipsID), IconFont(bIconFontSeamline));
}
