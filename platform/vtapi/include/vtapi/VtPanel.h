#pragma once
// The property panel of an interactive process: tabs, their control collections, the controls
// by kind, the panel events and the process parameters that own the panel. Included by VtAPI.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vtapi/VtEnums.h"
#include "vtapi/VtObject.h"

namespace vtapi {

class IMenu;
class IVeltraDocument;
class IText;
VTAPI_SMART_PTR(IMenu);
VTAPI_SMART_PTR(IText);

// Process services that commands receive in their handlers; declared here, offered by the
// host where a command uses them.
class IProcessContextPanel;
class IProcessContextIconMenu;
class IMouseEnterLeaveParameters;
class IModelObject;
VTAPI_SMART_PTR(IProcessContextPanel);
VTAPI_SMART_PTR(IProcessContextIconMenu);
VTAPI_SMART_PTR(IMouseEnterLeaveParameters);
VTAPI_SMART_PTR(IModelObject);

enum ControlTypeEnum : int32_t {
  vtControlUnknown = 0,
  vtControlSeparator = 1,
  vtControlEditInt = 2,
  vtControlEditReal = 3,
  vtControlEditStr = 4,
  vtControlListInt = 5,
  vtControlListReal = 6,
  vtControlListStr = 7,
  vtControlCheckBox = 8,
  vtControlMultiButton = 9,
  vtControlGrid = 10,
  vtControlSlideBox = 11,
  vtControlTextButton = 13,
  vtControlSpinInt = 14,
  vtControlSpinReal = 15,
  vtControlEditList = 18,
  vtControlEditLength = 19,
  vtControlEditAngle = 20,
  vtControlEditPoint = 21,
  vtControlBmpList = 24,
  vtControlEditCheckBox = 29,
  vtControlColor = 30,
  vtControlLineStyle = 31,
  vtControlGroupBegin = 34,
  vtControlGroupEnd = 35,
  vtControlTwinSwitcher = 36,
  vtControlPreviewText = 38,
  vtControlBasePoint = 41,
  vtControlLinkButton = 42,
  vtControlAggregateTriple = 43,
};

enum ButtonTypeEnum : int32_t { vtPushButton = 0, vtCheckButton = 1, vtRadioButton = 2 };
enum vtCheckBoxVisualStyleEnum : int32_t { vtCheckBoxDefault = 0, vtCheckBoxSwitcher = 1, vtCheckBoxOptional = 2 };
enum vtTwinSwitcherValueEnum : int32_t { vtTwinSwitcherPos1 = 1, vtTwinSwitcherPos2 = 2 };
// The fixed/variable mark of a parametric edit.
enum CheckStateEnum : int32_t { vtCheckUndefined = 0, vtCheckCurrent = 1, vtCheckFixed = 2, vtCheckVariable = 3 };

// Kinds of the special tool bar of a process and the ids of its standard buttons.
enum vtSpecToolBarEnum : int32_t {
  pnNoSpecToolBar = 0,
  pnEnterEsc = 2,
  pnEnterEscHelp = 3,
  pnEscHelp = 4,
  pnEnterEscSearchHelp = 8,
};
enum vtSpecButtonEnum : int32_t {
  vtSpecButtonEnter = 1,
  vtSpecButtonEscape = 2,
  vtSpecButtonSearch = 5,
  vtSpecButtonHelp = 8,
};

// Any control of a panel. Addition buttons are the small buttons beside a control.
class IPropertyControl : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(60);
  virtual ControlTypeEnum GetControlType() = 0;
  virtual int32_t GetId() = 0;
  virtual void SetId(int32_t id) = 0;
  virtual std::wstring GetName() = 0;
  virtual void SetName(const std::wstring& caption) = 0;
  virtual bool IsVisible() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsEnabled() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool AddAdditionButton(int32_t buttonId, int32_t glyph, const std::wstring& tooltip,
                                 const std::wstring& fontName) = 0;
  virtual bool AddAdditionCheckButton(int32_t buttonId, int32_t glyphChecked, int32_t glyphUnchecked,
                                      const std::wstring& tooltip, const std::wstring& fontName) = 0;
  virtual void SetAdditionButtonVisible(int32_t buttonId, bool visible) = 0;
  virtual void SetAdditionButtonChecked(int32_t buttonId, bool checked) = 0;
  virtual void SetAdditionButtonEnabled(int32_t buttonId, bool enabled) = 0;
  virtual bool IsAdditionButtonVisible(int32_t buttonId) = 0;
  virtual bool IsAdditionButtonChecked(int32_t buttonId) = 0;
  virtual void SetContextMenu(const IMenuPtr& menu) = 0;
  virtual IMenuPtr GetContextMenu() = 0;
  // Whether the caption is shown above the control's own display (previews of texts).
  virtual void SetShowCaption(bool show) = 0;
  virtual bool IsShowCaption() = 0;
  // The host's additional display option of the control.
  virtual void SetControlOption(bool on) = 0;
  virtual bool IsControlOption() = 0;
};
VTAPI_SMART_PTR(IPropertyControl);

// The hint shown for a control and the tips of its tooltip (offered by every control).
class IPropertyControlTips : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(748);
  virtual std::wstring GetHint() = 0;
  virtual void SetHint(const std::wstring& hint) = 0;
  virtual std::wstring GetTips() = 0;
  virtual void SetTips(const std::wstring& tips) = 0;
};
VTAPI_SMART_PTR(IPropertyControlTips);
// The panel a right click opens at the cursor: controls of the process panel, in the order
// added, and separators between them.
class IProcessContextPanel : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(720);
  virtual bool AddControl(const IPropertyControlPtr& control) = 0;
  virtual bool AddSeparator() = 0;
  virtual int32_t GetCount() = 0;
};

// The controls of a tab in panel order; Add appends a new control of a kind.
class IPropertyControls : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(61);
  virtual int32_t GetCount() = 0;
  virtual IPropertyControlPtr GetItem(int32_t index) = 0;
  virtual IPropertyControlPtr Find(int32_t id) = 0;
  virtual IPropertyControlPtr Add(ControlTypeEnum kind) = 0;
};
VTAPI_SMART_PTR(IPropertyControls);

// Buttons of a multi-button or a tool bar, by id.
class IPropertyButtons : public IPropertyControl {
 public:
  // The third argument is the host's button option (-1: default).
  virtual bool AddButton(int32_t buttonId, int32_t glyph, int32_t option) = 0;
  virtual void SetButtonFontName(int32_t buttonId, const std::wstring& fontName) = 0;
  virtual void SetButtonTooltip(int32_t buttonId, const std::wstring& tooltip) = 0;
  virtual void SetButtonVisible(int32_t buttonId, bool visible) = 0;
  virtual void SetButtonEnabled(int32_t buttonId, bool enabled) = 0;
  virtual void SetButtonChecked(int32_t buttonId, bool checked) = 0;
  virtual bool IsButtonChecked(int32_t buttonId) = 0;
  // A button of a tool bar made a check button: it shows a pressed state.
  virtual void SetButtonCheckable(int32_t buttonId, bool checkable) = 0;
};

class IPropertyMultiButton : public IPropertyButtons {
 public:
  VTAPI_INTERFACE_ID(701);
  virtual void SetButtonsType(ButtonTypeEnum type) = 0;
};
VTAPI_SMART_PTR(IPropertyMultiButton);

class IPropertyToolBar : public IPropertyButtons {
 public:
  VTAPI_INTERFACE_ID(702);
};
VTAPI_SMART_PTR(IPropertyToolBar);

// An edit of a number, text, length, angle or point.
class IPropertyEdit : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(703);
  virtual double GetValue() = 0;
  virtual void SetValue(double value) = 0;
  virtual std::wstring GetStrValue() = 0;
  virtual void SetStrValue(const std::wstring& text) = 0;
  virtual CheckStateEnum GetCheckState() = 0;
  virtual void SetCheckState(CheckStateEnum state) = 0;
  // Shows the fixed/variable mark beside the value.
  virtual void SetShowCheckState(bool show) = 0;
  virtual void SetMinMaxValue(double minValue, double maxValue) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  // The values the edit's drop-down offers; choosing one is as typing it. Of a ranged edit only
  // the values inside the range are offered.
  virtual void SetPredefinedValues(const std::vector<double>& values) = 0;
  virtual std::vector<double> GetPredefinedValues() = 0;
  // The host's additional option of the edit field.
  virtual void SetEditOption(bool on) = 0;
  virtual bool IsEditOption() = 0;
};
VTAPI_SMART_PTR(IPropertyEdit);

class IPropertySpinEdit : public IPropertyEdit {
 public:
  VTAPI_INTERFACE_ID(704);
  virtual int32_t GetIntValue() = 0;
  virtual void SetIntValue(int32_t value) = 0;
  virtual void SetStep(double step) = 0;
};
VTAPI_SMART_PTR(IPropertySpinEdit);

// A point edit: both coordinates of the point it shows; its value is the first of them.
class IPropertyEditPoint : public IPropertyEdit {
 public:
  VTAPI_INTERFACE_ID(718);
  virtual void GetPoint(double& x, double& y) = 0;
  virtual void SetPoint(double x, double y) = 0;
};
VTAPI_SMART_PTR(IPropertyEditPoint);

// A list of integers, reals or texts; with read-only set its value comes only from the items.
class IPropertyList : public IPropertyEdit {
 public:
  VTAPI_INTERFACE_ID(705);
  virtual int32_t GetItemCount() = 0;
  virtual void AddStrItem(const std::wstring& text) = 0;
  virtual void AddIntItem(int32_t value) = 0;
  virtual void AddRealItem(double value) = 0;
  // Position of the item of that value; negative when there is none.
  virtual int32_t FindStrItem(const std::wstring& text) = 0;
  virtual int32_t FindIntItem(int32_t value) = 0;
  virtual int32_t FindRealItem(double value) = 0;
  virtual std::wstring GetItemText(int32_t index) = 0;
  virtual int32_t GetCurrentIndex() = 0;
  virtual void SetCurrentIndex(int32_t index) = 0;
  virtual int32_t GetIntValue() = 0;
  virtual void SetIntValue(int32_t value) = 0;
  // The host's second list option: the user may type values that are not items.
  virtual void SetAllowTypedValues(bool allow) = 0;
  // Removes every item; no item is current then.
  virtual void ClearItems() = 0;
};
VTAPI_SMART_PTR(IPropertyList);

class IPropertyEditCheckBox : public IPropertyEdit {
 public:
  VTAPI_INTERFACE_ID(706);
  virtual void SetLinkValue(bool linked) = 0;
  virtual void SetEnableDeleteValue(bool enable) = 0;
  // The look of the field the next pick goes into.
  virtual void SetPickingLook(bool picking) = 0;
  virtual bool IsPickingLook() = 0;
  // The check part beside the field: shown or not, its caption and its state.
  virtual void SetCheckBoxVisible(bool visible) = 0;
  virtual bool IsCheckBoxVisible() = 0;
  virtual void SetCheckBoxCaption(const std::wstring& caption) = 0;
  virtual std::wstring GetCheckBoxCaption() = 0;
  virtual void SetCheckBoxChecked(bool checked) = 0;
  virtual bool IsCheckBoxChecked() = 0;
};
VTAPI_SMART_PTR(IPropertyEditCheckBox);

class IPropertyCheckBox : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(707);
  virtual bool IsChecked() = 0;
  virtual void SetChecked(bool checked) = 0;
  virtual void SetVisualStyle(vtCheckBoxVisualStyleEnum style) = 0;
};
VTAPI_SMART_PTR(IPropertyCheckBox);

// A colour control: the colour the user picked, as 0x00BBGGRR.
class IPropertyColor : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(749);
  virtual uint32_t GetColor() = 0;
  virtual void SetColor(uint32_t color) = 0;
};
VTAPI_SMART_PTR(IPropertyColor);

// A list of the host's curve styles: the number of the style selected (1 and above).
class IPropertyLineStyleList : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(750);
  virtual int32_t GetCurveStyle() = 0;
  virtual void SetCurveStyle(int32_t style) = 0;
  // The styles the list offers, in order; empty: every style of the host.
  virtual void SetOfferedStyles(const std::vector<int32_t>& styles) = 0;
  virtual std::vector<int32_t> GetOfferedStyles() = 0;
};
VTAPI_SMART_PTR(IPropertyLineStyleList);

class IPropertyTwinSwitcher : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(708);
  virtual vtTwinSwitcherValueEnum GetPosition() = 0;
  virtual void SetPosition(vtTwinSwitcherValueEnum position) = 0;
  // The caption of the second position.
  virtual void SetLabel(const std::wstring& label) = 0;
};
VTAPI_SMART_PTR(IPropertyTwinSwitcher);

class IPropertyPreviewText : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(709);
  virtual ITextPtr GetText() = 0;
  virtual void Refresh() = 0;
};
VTAPI_SMART_PTR(IPropertyPreviewText);

class IPropertyGroupBegin : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(710);
  virtual void SetExpandable(bool expandable) = 0;
  virtual void SetExpanded(bool expanded) = 0;
};
VTAPI_SMART_PTR(IPropertyGroupBegin);

class IPropertyGroupEnd : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(711);
};
VTAPI_SMART_PTR(IPropertyGroupEnd);

class IPropertySeparator : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(712);
};
VTAPI_SMART_PTR(IPropertySeparator);

// A list of texts with glyphs.
class IPropertyBmpList : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(713);
  virtual bool AddItem(const std::wstring& text, int32_t glyph) = 0;
  virtual int32_t GetItemCount() = 0;
  virtual void SetItemFontName(int32_t index, const std::wstring& fontName) = 0;
};
VTAPI_SMART_PTR(IPropertyBmpList);

// A button of links: each link has an id and a text; activating one sets it until reset.
class IPropertyLinkButton : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(714);
  virtual bool AddLink(int32_t linkId, const std::wstring& text) = 0;
  virtual bool IsLinkSet(int32_t linkId) = 0;
  virtual void SetLinkState(int32_t linkId, bool set) = 0;
};
VTAPI_SMART_PTR(IPropertyLinkButton);

class IPropertyTextButton : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(715);
};
VTAPI_SMART_PTR(IPropertyTextButton);

// A list of items with optional check marks and a tool bar of its own.
class IPropertyEditList : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(716);
  virtual void SetShowCheckMarks(bool show) = 0;
  virtual void SetMultiSelection(bool multi) = 0;
  virtual void SetSorted(bool sorted) = 0;
  virtual void SetEditableItems(bool editable) = 0;
  virtual int32_t AddItem(const std::wstring& text) = 0;
  virtual int32_t GetItemCount() = 0;
  virtual std::wstring GetItemText(int32_t index) = 0;
  // The current line; without multi-selection it is the only selected line.
  virtual int32_t GetSelected() = 0;
  virtual void SetSelected(int32_t index) = 0;
  virtual IPropertyToolBarPtr GetToolBar() = 0;
  // Removes every line; no line is current then.
  virtual void ClearItems() = 0;
  // The check mark of a line (shown with check marks on).
  virtual void SetItemChecked(int32_t index, bool checked) = 0;
  virtual bool IsItemChecked(int32_t index) = 0;
  // Selection of single lines; without multi-selection selecting one unselects the others.
  virtual void SetItemSelected(int32_t index, bool selected) = 0;
  virtual bool IsItemSelected(int32_t index) = 0;
  // The mark of a line whose object is no longer in the model.
  virtual void SetItemMissing(int32_t index, bool missing) = 0;
  virtual bool IsItemMissing(int32_t index) = 0;
  // A list made as a plain list (picking field false) never takes the picking look.
  virtual void SetPickingField(bool picking) = 0;
  virtual void SetPickingLook(bool picking) = 0;
  virtual bool IsPickingLook() = 0;
  // The item action of the list: with it the user may ask to delete the selected item, which
  // the host reports as command 2 of the list.
  virtual void SetItemDeletion(bool allowed) = 0;
  virtual bool IsItemDeletion() = 0;
  virtual bool RemoveItem(int32_t index) = 0;
};
VTAPI_SMART_PTR(IPropertyEditList);

class IPropertyGrid : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(717);
  virtual void SetShowHeader(bool show) = 0;
  virtual void SetEditable(bool editable) = 0;
  // Columns with their widths, rows (the header row included) and their cell texts.
  virtual void SetColumnCount(int32_t count) = 0;
  virtual void SetColumnWidth(int32_t column, int32_t width) = 0;
  virtual int32_t GetRowCount() = 0;
  virtual void SetRowCount(int32_t count) = 0;
  virtual std::wstring GetCellText(int32_t row, int32_t column) = 0;
  virtual void SetCellText(int32_t row, int32_t column, const std::wstring& text) = 0;
  // The row the user chose; -1 when none.
  virtual int32_t GetCurrentRow() = 0;
  virtual void SetCurrentRow(int32_t row) = 0;
  // The column of the cell the user edited last; -1 when none.
  virtual int32_t GetCurrentColumn() = 0;
  virtual void SetCurrentColumn(int32_t column) = 0;
  // A read-only cell refuses the user's edits (the cells of an uneditable grid all do).
  virtual void SetCellReadOnly(int32_t row, int32_t column, bool readOnly) = 0;
  virtual bool IsCellReadOnly(int32_t row, int32_t column) = 0;
  virtual void SetColumnVisible(int32_t column, bool visible) = 0;
  // The grid's size setting: its height in the panel.
  virtual void SetHeight(int32_t height) = 0;
  virtual void Refresh() = 0;
};
VTAPI_SMART_PTR(IPropertyGrid);

// A row of three controls of the tab shown side by side, in the order given.
class IPropertyAggregateTriple : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(761);
  // False, joining nothing, when a control is missing or given twice, is itself a row, or
  // already stands in one.
  virtual bool SetControls(const IPropertyControlPtr& first, const IPropertyControlPtr& second,
                           const IPropertyControlPtr& third) = 0;
  virtual IPropertyControlPtr GetControl(int32_t index) = 0;
};
VTAPI_SMART_PTR(IPropertyAggregateTriple);

// A box of the panel that shows a document (the command's preview).
class IPropertySlideBox : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(475);
  virtual void SetDocument(const SmartPtr<IVeltraDocument>& document) = 0;
  virtual SmartPtr<IVeltraDocument> GetDocument() = 0;
  virtual void SetHeight(int32_t height) = 0;
  virtual void SetShowScrollBars(bool show) = 0;
  virtual void Update() = 0;
};
VTAPI_SMART_PTR(IPropertySlideBox);

class IPropertyBasePoint : public IPropertyControl {
 public:
  VTAPI_INTERFACE_ID(719);
  virtual void SetPointsSet(int32_t set) = 0;
  virtual void SetValue(int32_t value) = 0;
  // The chosen base point (a vtTablePointEnum value for the table set).
  virtual int32_t GetPointValue() = 0;
};
VTAPI_SMART_PTR(IPropertyBasePoint);

class IPropertyTab : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(62);
  virtual std::wstring GetCaption() = 0;
  virtual bool IsVisible() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetCurrent(bool current) = 0;
  virtual IPropertyControlsPtr GetControls() = 0;
  // The host's display flag of the tab (kept as given; the tab stays shown).
  virtual void SetDisplayFlag(bool on) = 0;
  virtual bool IsDisplayFlag() = 0;
};
VTAPI_SMART_PTR(IPropertyTab);

class IPropertyTabs : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(63);
  virtual IPropertyTabPtr GetSystemTab() = 0;
  virtual int32_t GetCount() = 0;
  virtual IPropertyTabPtr GetItem(int32_t index) = 0;
  virtual IPropertyTabPtr Add(const std::wstring& caption) = 0;
};
VTAPI_SMART_PTR(IPropertyTabs);

// Tabs of a panel by their name (offered beside IPropertyTabs).
class IPropertyTabsByName : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3710);
  // The first tab of that caption leaves the panel; false when there is none.
  virtual bool RemoveByName(const std::wstring& caption) = 0;
};
VTAPI_SMART_PTR(IPropertyTabsByName);

// The user opened (expanded) a tab of the panel, by its index; handlers kept per owner name
// (offered beside IPropertiesManagerEvents).
class IPropertiesManagerTabEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3711);
  virtual void AddTabExpandedHandler(const std::wstring& owner, std::function<bool(int32_t tab)> handler) = 0;
};
VTAPI_SMART_PTR(IPropertiesManagerTabEvents);

// Events of a property panel; handlers are kept per owner name. The button-state query is
// asked for the special buttons whenever the host shows the panel.
class IPropertiesManagerEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(64);
  virtual void RemoveAllHandlers(const std::wstring& owner) = 0;
  virtual void AddButtonClickHandler(const std::wstring& owner, std::function<bool(int32_t id)> handler) = 0;
  virtual void AddButtonUpdateHandler(const std::wstring& owner,
                                      std::function<bool(int32_t id, bool& enable, int& check)> handler) = 0;
  virtual void AddControlCommandHandler(
      const std::wstring& owner, std::function<void(const IPropertyControlPtr&, int32_t buttonId)> handler) = 0;
  virtual void AddChangeControlValueHandler(const std::wstring& owner,
                                            std::function<void(const IPropertyControlPtr&)> handler) = 0;
  virtual void AddSelectItemHandler(
      const std::wstring& owner, std::function<void(const IPropertyControlPtr&, int32_t index, bool select)> handler) = 0;
  // The user checked or unchecked a line of an edit list.
  virtual void AddCheckItemHandler(
      const std::wstring& owner, std::function<void(const IPropertyControlPtr&, int32_t index, bool checked)> handler) = 0;
  virtual void AddUserMenuCommandHandler(
      const std::wstring& owner, std::function<void(const IPropertyControlPtr&, int32_t itemId)> handler) = 0;
  // Asked for each item of a control's context menu before the menu opens.
  virtual void AddMenuCommandUpdateHandler(
      const std::wstring& owner,
      std::function<void(const IPropertyControlPtr&, int32_t itemId, bool& enabled, bool& checked)> handler) = 0;
  virtual void AddGetContextMenuTypeHandler(
      const std::wstring& owner, std::function<vtProcessContextMenuType(int32_t x, int32_t y)> handler) = 0;
  // Fills the context panel when the context-menu type asked for one.
  virtual void AddFillContextPanelHandler(const std::wstring& owner,
                                          std::function<void(const IProcessContextPanelPtr&)> handler) = 0;
};
VTAPI_SMART_PTR(IPropertiesManagerEvents);

// The information window of a process: a text the host shows beside the document, with a
// caption and two display settings (number 1 or 2).
class IProcessInfoWindow : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3701);
  virtual void SetSetting(int32_t number, bool value) = 0;
  virtual bool GetSetting(int32_t number) = 0;
  virtual bool IsVisible() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual std::wstring GetCaption() = 0;
  virtual void SetCaption(const std::wstring& caption) = 0;
  virtual std::wstring GetText() = 0;
  virtual void SetText(const std::wstring& text) = 0;
};
VTAPI_SMART_PTR(IProcessInfoWindow);

class IProcessParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(65);
  virtual IPropertyTabsPtr GetPropertyTabs() = 0;
  virtual IPropertiesManagerEventsPtr GetEvents() = 0;
  virtual void SetCaption(const std::wstring& caption) = 0;
  virtual std::wstring GetCaption() = 0;
  // The host's integer option of a new process (-1: none).
  virtual void SetIntProperty(int32_t value) = 0;
  virtual void SetSpecToolBar(vtSpecToolBarEnum kind) = 0;
  virtual vtSpecToolBarEnum GetSpecToolBar() = 0;
  virtual bool AddSpecToolBarButton(int32_t buttonId, int32_t glyph, const std::wstring& tooltip,
                                    const std::wstring& fontName) = 0;
  // The host's two boolean options of a process's parameters (option 1 or 2).
  virtual void SetOption(int32_t option, bool value) = 0;
  // The information window of the process (one per parameters).
  virtual IProcessInfoWindowPtr GetInfoWindow() = 0;
};
VTAPI_SMART_PTR(IProcessParam);

}  // namespace vtapi
