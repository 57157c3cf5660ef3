/*
 * Declares the panel control together with its buttons, items and grid cells, and two helpers that
 * read and write numbers as text. The control offers two sides over one set of fields: the
 * interface overrides a library calls, and the user's side, where entered text is checked before
 * it is stored. Many fields serve several kinds, so the kind decides what a field means at a given
 * time. Simple setters store their argument without checking it against the kind or the range.
 * Lifetime is counted: references are held through the interface pointers, and the last Release
 * deletes the control.
 */
#pragma once
// One control of a property panel. A single object keeps the state of every kind; it answers
// only to the interface of its kind (and to IPropertyControl), so a library sees a list as a
// list and never as an edit.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Application.h"

namespace veltra {

// An integer written as the whole text; false for anything else.
bool ParseInt(const std::wstring& text, int32_t& value);

// A tool bar is not a panel control of its own kind; it lives inside an edit list.
constexpr auto kToolBarKind = static_cast<vtapi::ControlTypeEnum>(-1);

struct PanelButton {
  int32_t id = 0;
  int32_t glyph = 0;
  // With -1 there is one glyph for both states; 0 is already a valid second glyph.
  int32_t glyphUnchecked = -1;  // a check button with a glyph per state
  std::wstring font;
  std::wstring tooltip;
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  bool checkable = false;  // a tool-bar button made a check button
};

// The lists fill the first four fields by position and leave the rest at their defaults. The
// number is what FindIntItem and FindRealItem compare; items added as text leave it at 0.
struct PanelItem {
  std::wstring text;
  double number = 0;
  int32_t glyph = 0;
  std::wstring font;
  // Edit-list lines: check mark, selection, missing-object mark.
  bool checked = false;
  bool selected = false;
  bool missing = false;
};

struct GridCell {
  std::wstring text;
  bool readOnly = false;
};

// The bases share IPropertyControl without a single common subobject, so a plain conversion to it
// is ambiguous and two pointers to one control may differ. The path through IPropertySeparator is
// the agreed identity: Make, From and Interface all use it.
class PanelControl final
    : public vtapi::IPropertyMultiButton, public vtapi::IPropertyToolBar, public vtapi::IPropertySpinEdit,
      public vtapi::IPropertyList, public vtapi::IPropertyEditCheckBox, public vtapi::IPropertyCheckBox,
      public vtapi::IPropertyTwinSwitcher, public vtapi::IPropertyPreviewText, public vtapi::IPropertyGroupBegin,
      public vtapi::IPropertyGroupEnd, public vtapi::IPropertySeparator, public vtapi::IPropertyBmpList,
      public vtapi::IPropertyLinkButton, public vtapi::IPropertyTextButton, public vtapi::IPropertyEditList,
      public vtapi::IPropertyGrid, public vtapi::IPropertySlideBox, public vtapi::IPropertyBasePoint,
      public vtapi::IPropertyControlTips, public vtapi::IPropertyColor,
      public vtapi::IPropertyLineStyleList, public vtapi::IPropertyAggregateTriple, public vtapi::IPropertyEditPoint {
 public:
  // Use Make to create a control. One built on the stack would be deleted by the Release that
  // brings its count to 0.
  PanelControl(Application& app, vtapi::ControlTypeEnum kind);
  ~PanelControl() override;
  // A copy would take over the reference count of the original and share its tool bar and preview
  // text, so copying is ruled out.
  PanelControl(const PanelControl&) = delete;
  PanelControl& operator=(const PanelControl&) = delete;

  static vtapi::IPropertyControlPtr Make(Application& app, vtapi::ControlTypeEnum kind);
  // Leads from an interface pointer back to the object, for host code that needs the user's side.
  // The result is borrowed and adds no reference.
  static PanelControl* From(const vtapi::IPropertyControlPtr& control);

  // IAPIObject
  void AddRef() override { ++references_; }
  void Release() override;
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;

  // IPropertyControl
  vtapi::ControlTypeEnum GetControlType() override { return kind_; }
  int32_t GetId() override { return id_; }
  void SetId(int32_t id) override { id_ = id; }
  std::wstring GetName() override { return caption_; }
  void SetName(const std::wstring& caption) override { caption_ = caption; }
  bool IsVisible() override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool IsEnabled() override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool AddAdditionButton(int32_t buttonId, int32_t glyph, const std::wstring& tooltip,
                         const std::wstring& fontName) override;
  bool AddAdditionCheckButton(int32_t buttonId, int32_t glyphChecked, int32_t glyphUnchecked,
                              const std::wstring& tooltip, const std::wstring& fontName) override;
  void SetAdditionButtonVisible(int32_t buttonId, bool visible) override;
  void SetAdditionButtonChecked(int32_t buttonId, bool checked) override;
  void SetAdditionButtonEnabled(int32_t buttonId, bool enabled) override;
  // A button that does not exist answers false, the same as a hidden one.
  bool IsAdditionButtonVisible(int32_t buttonId) override {
    const PanelButton* button = AdditionButton(buttonId);
    return button && button->visible;
  }
  bool IsAdditionButtonChecked(int32_t buttonId) override {
    const PanelButton* button = AdditionButton(buttonId);
    return button && button->checked;
  }
  // The menu is shared and not copied: Describe reads its items when called, so later changes to
  // the menu show up.
  void SetContextMenu(const vtapi::IMenuPtr& menu) override { menu_ = menu; }
  vtapi::IMenuPtr GetContextMenu() override { return menu_; }
  void SetShowCaption(bool show) override { showCaption_ = show; }
  bool IsShowCaption() override { return showCaption_; }
  void SetControlOption(bool on) override { controlOption_ = on; }
  bool IsControlOption() override { return controlOption_; }

  // IPropertyButtons
  bool AddButton(int32_t buttonId, int32_t glyph, int32_t option) override;
  void SetButtonFontName(int32_t buttonId, const std::wstring& fontName) override;
  void SetButtonTooltip(int32_t buttonId, const std::wstring& tooltip) override;
  void SetButtonVisible(int32_t buttonId, bool visible) override;
  void SetButtonEnabled(int32_t buttonId, bool enabled) override;
  void SetButtonChecked(int32_t buttonId, bool checked) override;
  bool IsButtonChecked(int32_t buttonId) override;
  // Marks the button without checking it; the state itself is set through SetButtonChecked.
  void SetButtonCheckable(int32_t buttonId, bool checkable) override {
    if (PanelButton* button = Button(buttonId)) button->checkable = checkable;
  }
  // Governs the changes that follow. Switching to radio buttons does not clear buttons that are
  // already checked.
  void SetButtonsType(vtapi::ButtonTypeEnum type) override { buttonsType_ = type; }

  // IPropertyEdit, IPropertySpinEdit, IPropertyEditCheckBox
  double GetValue() override { return value_; }
  void SetValue(double value) override;
  std::wstring GetStrValue() override { return text_; }
  // Stores the text alone; no number is parsed from it, so value_ and intValue_ stay as they were.
  void SetStrValue(const std::wstring& text) override { text_ = text; }
  vtapi::CheckStateEnum GetCheckState() override { return checkState_; }
  void SetCheckState(vtapi::CheckStateEnum state) override { checkState_ = state; }
  void SetShowCheckState(bool show) override { showCheckState_ = show; }
  // Both bounds are part of the range.
  void SetMinMaxValue(double minValue, double maxValue) override;
  void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
  int32_t GetIntValue() override { return intValue_; }
  void SetIntValue(int32_t value) override { intValue_ = value; }
  void SetStep(double step) override { step_ = step; }
  void SetLinkValue(bool linked) override { linkValue_ = linked; }
  void SetEnableDeleteValue(bool enable) override { deleteValue_ = enable; }
  void SetPredefinedValues(const std::vector<double>& values) override { predefined_ = values; }
  std::vector<double> GetPredefinedValues() override;
  void SetEditOption(bool on) override { editOption_ = on; }
  bool IsEditOption() override { return editOption_; }

  // IPropertyEditPoint
  void GetPoint(double& x, double& y) override {
    // The first coordinate is the plain value of the edit, so GetValue returns x for a point edit.
    x = value_;
    y = pointY_;
  }
  void SetPoint(double x, double y) override;

  // IPropertyList, IPropertyBmpList, IPropertyEditList
  int32_t GetItemCount() override { return static_cast<int32_t>(items_.size()); }
  void AddStrItem(const std::wstring& text) override { items_.push_back({text, 0, 0, {}}); }
  void AddIntItem(int32_t value) override;
  void AddRealItem(double value) override;
  int32_t FindStrItem(const std::wstring& text) override;
  int32_t FindIntItem(int32_t value) override;
  int32_t FindRealItem(double value) override;
  std::wstring GetItemText(int32_t index) override;
  int32_t GetCurrentIndex() override { return current_; }
  void SetCurrentIndex(int32_t index) override;
  void SetAllowTypedValues(bool allow) override { allowTyped_ = allow; }
  // The current index has to go with the items, or it would point past the end. The text and the
  // numbers of the last choice stay.
  void ClearItems() override {
    items_.clear();
    current_ = -1;
  }
  // (PanelEditList.cpp)
  void SetItemChecked(int32_t index, bool checked) override;
  bool IsItemChecked(int32_t index) override;
  void SetItemSelected(int32_t index, bool selected) override;
  bool IsItemSelected(int32_t index) override;
  void SetItemMissing(int32_t index, bool missing) override;
  bool IsItemMissing(int32_t index) override;
  void SetPickingField(bool picking) override;
  void SetPickingLook(bool picking) override;
  bool IsPickingLook() override { return pickingLook_; }
  // The check part of an edit has a state of its own, apart from checked_, which belongs to a
  // check box control. While it is hidden its caption and state are kept but not described.
  void SetCheckBoxVisible(bool visible) override { editCheck_.visible = visible; }
  bool IsCheckBoxVisible() override { return editCheck_.visible; }
  void SetCheckBoxCaption(const std::wstring& caption) override { editCheck_.caption = caption; }
  std::wstring GetCheckBoxCaption() override { return editCheck_.caption; }
  void SetCheckBoxChecked(bool checked) override { editCheck_.checked = checked; }
  bool IsCheckBoxChecked() override { return editCheck_.checked; }
  bool AddItem(const std::wstring& text, int32_t glyph) override;
  void SetItemFontName(int32_t index, const std::wstring& fontName) override;
  // The four indexes of editListFlags_ are fixed by these setters, and the table of words in
  // Describe follows the same order.
  void SetShowCheckMarks(bool show) override { editListFlags_[0] = show; }
  void SetMultiSelection(bool multi) override { editListFlags_[1] = multi; }
  void SetSorted(bool sorted) override { editListFlags_[2] = sorted; }
  void SetEditableItems(bool editable) override { editListFlags_[3] = editable; }
  int32_t AddItem(const std::wstring& text) override;
  // An edit list shares current_ with the other lists, so this equals GetCurrentIndex.
  int32_t GetSelected() override { return current_; }
  void SetSelected(int32_t index) override;
  // The bar is a control of its own, created at the first call; a control that is not an edit list
  // returns null.
  vtapi::IPropertyToolBarPtr GetToolBar() override;
  void SetItemDeletion(bool allowed) override { itemDeletion_ = allowed; }
  bool IsItemDeletion() override { return itemDeletion_; }
  // Shifts the current index when an earlier line goes, and returns false for an index outside the
  // list.
  bool RemoveItem(int32_t index) override;

  // IPropertyCheckBox, IPropertyTwinSwitcher, IPropertyPreviewText, IPropertyGroupBegin
  bool IsChecked() override { return checked_; }
  void SetChecked(bool checked) override { checked_ = checked; }
  void SetVisualStyle(vtapi::vtCheckBoxVisualStyleEnum style) override { style_ = style; }
  vtapi::vtTwinSwitcherValueEnum GetPosition() override { return position_; }
  void SetPosition(vtapi::vtTwinSwitcherValueEnum position) override { position_ = position; }
  void SetLabel(const std::wstring& label) override { label_ = label; }
  vtapi::ITextPtr GetText() override { return previewText_; }
  void Refresh() override { ++refreshes_; }
  void SetExpandable(bool expandable) override { expandable_ = expandable; }
  void SetExpanded(bool expanded) override { expanded_ = expanded; }

  // IPropertyGrid, IPropertySlideBox, IPropertyBasePoint
  void SetShowHeader(bool show) override { gridFlags_[0] = show; }
  void SetEditable(bool editable) override { gridFlags_[1] = editable; }
  void SetColumnCount(int32_t count) override;
  void SetColumnWidth(int32_t column, int32_t width) override;
  int32_t GetRowCount() override { return static_cast<int32_t>(gridRows_.size()); }
  void SetRowCount(int32_t count) override;
  std::wstring GetCellText(int32_t row, int32_t column) override;
  void SetCellText(int32_t row, int32_t column, const std::wstring& text) override;
  int32_t GetCurrentRow() override { return gridCurrentRow_; }
  void SetCurrentRow(int32_t row) override;
  int32_t GetCurrentColumn() override { return gridCurrentColumn_; }
  void SetCurrentColumn(int32_t column) override;
  void SetCellReadOnly(int32_t row, int32_t column, bool readOnly) override;
  bool IsCellReadOnly(int32_t row, int32_t column) override;
  void SetColumnVisible(int32_t column, bool visible) override;

  // IPropertyLinkButton
  bool AddLink(int32_t linkId, const std::wstring& text) override;
  bool IsLinkSet(int32_t linkId) override;
  void SetLinkState(int32_t linkId, bool set) override;
  void SetHeight(int32_t height) override { height_ = height; }
  void SetShowScrollBars(bool show) override { scrollBars_ = show; }
  void Update() override { ++refreshes_; }
  void SetDocument(const vtapi::IVeltraDocumentPtr& document) override { slideDocument_ = document; }
  vtapi::IVeltraDocumentPtr GetDocument() override { return slideDocument_; }
  void SetPointsSet(int32_t set) override { pointsSet_ = set; }
  // This overload serves base points and writes intValue_, while SetValue(double) writes value_.
  // On a PanelControl the argument type picks the field: SetValue(5) sets the integer and
  // SetValue(5.0) the real number.
  void SetValue(int32_t value) override { intValue_ = value; }
  int32_t GetPointValue() override { return intValue_; }

  // IPropertyColor
  uint32_t GetColor() override { return color_; }
  // Keeps the low 24 bits, so 0xFF112233 is stored as 0x112233 and a later GetColor does not
  // return the top byte.
  void SetColor(uint32_t color) override { color_ = color & 0xFFFFFFu; }

  // IPropertyLineStyleList
  int32_t GetCurveStyle() override { return curveStyle_; }
  void SetCurveStyle(int32_t style) override;
  void SetOfferedStyles(const std::vector<int32_t>& styles) override { offeredStyles_ = styles; }
  std::vector<int32_t> GetOfferedStyles() override { return offeredStyles_; }

  // IPropertyAggregateTriple (PanelAggregate.cpp)
  bool SetControls(const vtapi::IPropertyControlPtr& first, const vtapi::IPropertyControlPtr& second,
                   const vtapi::IPropertyControlPtr& third) override;
  vtapi::IPropertyControlPtr GetControl(int32_t index) override;

  // IPropertyControlTips
  std::wstring GetHint() override { return hint_; }
  void SetHint(const std::wstring& hint) override { hint_ = hint; }
  std::wstring GetTips() override { return tips_; }
  void SetTips(const std::wstring& tips) override { tips_ = tips; }

  // -- the user's side
  // Sets the value as the user enters it: a number, a text, a list item, a check (0 or 1) or
  // a switcher position; false when the control takes no such value.
  bool SetFromUser(const std::wstring& value);
  // One line "kind id "caption" settings" as the user sees the control.
  std::string Describe();
  bool IsGroupBegin() const { return kind_ == vtapi::vtControlGroupBegin; }
  bool IsGroupEnd() const { return kind_ == vtapi::vtControlGroupEnd; }
  // A control shown in the row of an aggregate, not on its own line.
  bool InRow() const { return inRow_; }
  // The user checks or unchecks a line, selects a line (adding it to the selection, with
  // multi-selection) or a grid row; false, changing nothing, when the control takes no such step.
  bool CheckFromUser(int32_t index, bool checked);
  // SetFromUser passes add as false, so picking a line by its text replaces the selection.
  bool SelectLineFromUser(int32_t index, bool add);
  // The user presses a button of a multi-button: a check button changes its state, a radio
  // button becomes the pressed one. False for a hidden or disabled button.
  bool PressButtonFromUser(int32_t buttonId);

 private:
  // Looks up the pointer without adding a reference; QueryInterface adds it. Code inside the class
  // that passes the result on must do the same.
  vtapi::IAPIObject* Interface(vtapi::IAPIObjectIID id);
  PanelButton* FindButton(std::vector<PanelButton>& buttons, int32_t buttonId);
  // The two lookups keep the sets of buttons apart, and a call for one never finds a button of the
  // other.
  PanelButton* Button(int32_t buttonId) { return FindButton(buttons_, buttonId); }
  PanelButton* AdditionButton(int32_t buttonId) { return FindButton(additionButtons_, buttonId); }
  bool SelectFromUser(const std::wstring& value);
  std::string DescribeValue();
  std::string DescribeItems();
  std::string DescribeGrid();
  bool SetLinkFromUser(const std::wstring& value);
  std::string DescribeLinks() const;
  std::string DescribeMenu();
  bool SetGridCellFromUser(const std::wstring& value);
  // The range test for items_; with an empty list no index passes, not even 0.
  bool IsLine(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(items_.size()); }
  std::string DescribeEditList();
  std::string DescribeRow();
  std::string DescribePredefined();
  bool SetColorFromUser(const std::wstring& value);
  std::string DescribeColor() const;
  bool SetCurveStyleFromUser(const std::wstring& value);
  // A number the user types into an edit: refused outside the edit's range or when read-only.
  bool SetNumberFromUser(const std::wstring& value);
  bool SetPointFromUser(const std::wstring& value);
  std::string DescribeEditCheck() const;

  // Held as a reference and passed on to the tool bar, so the application must outlive the
  // control.
  Application& app_;
  // Starts at 0 and not at 1: the first pointer that takes the control makes the count 1. It is a
  // plain int, so references must not be changed from two threads at once.
  int references_ = 0;
  // Given at construction. previewText_ is created to match it, so changing it afterwards would
  // break the tie between the two.
  vtapi::ControlTypeEnum kind_;
  int32_t id_ = 0;
  std::wstring caption_;
  bool visible_ = true;
  bool enabled_ = true;
  std::vector<PanelButton> buttons_;
  std::vector<PanelButton> additionButtons_;
  vtapi::ButtonTypeEnum buttonsType_ = vtapi::vtPushButton;
  vtapi::IMenuPtr menu_;
  bool showCaption_ = false;
  bool controlOption_ = false;
  bool editOption_ = false;
  // The number of edits, including integer edits, of real spin edits and of real lists, and the
  // first coordinate of a point.
  double value_ = 0;
  double pointY_ = 0;  // the second coordinate of a point edit
  // The value of an integer spin edit, an integer list and a base point. Number lists fill both
  // this and value_ when a value or an item is set.
  int32_t intValue_ = 0;
  // The value of the text kinds, and for lists the text of the chosen or typed entry.
  std::wstring text_;
  vtapi::CheckStateEnum checkState_ = vtapi::vtCheckUndefined;
  bool showCheckState_ = false;
  // Until this is set min_ and max_ are no bounds, and their zeros must not be used to test a
  // value.
  bool hasRange_ = false;
  double min_ = 0, max_ = 0;
  // For number, point and plain text edits this refuses what the user types. For lists it still
  // lets the user choose an item, but takes no value outside the items.
  bool readOnly_ = false;
  double step_ = 1;
  bool linkValue_ = false;
  bool deleteValue_ = false;
  // Shared by the value lists, the icon list and the edit list; a control has one kind, so the
  // uses do not meet in one object.
  std::vector<PanelItem> items_;
  // Either -1 for none or an index into items_. Code that removes or reorders items must adjust
  // it, as RemoveItem and ClearItems do.
  int32_t current_ = -1;
  bool allowTyped_ = false;
  // In order: check marks, multi-selection, sorting, editable items. They start on, so a library
  // has to switch off what it does not want.
  bool editListFlags_[4] = {true, true, true, true};
  bool itemDeletion_ = false;
  // The first is the header, the second is editing.
  bool gridFlags_[2] = {true, true};
  std::vector<int32_t> gridWidths_;
  // Rows outside, cells inside; the number of rows is the size of the outer vector and is not kept
  // separately.
  std::vector<std::vector<GridCell>> gridRows_;
  int32_t gridCurrentRow_ = -1;
  int32_t gridCurrentColumn_ = -1;
  std::vector<double> predefined_;
  bool pickingField_ = true;
  // Printed as "picking" for an edit list and for an edit with a check box.
  bool pickingLook_ = false;
  struct EditCheckPart {
    bool visible = false;
    bool checked = false;
    std::wstring caption;
  } editCheck_;
  // Holds counted pointers, so the controls in the row live at least as long as they are kept
  // here.
  std::vector<vtapi::IPropertyControlPtr> row_;
  bool inRow_ = false;
  std::set<int32_t> gridHiddenColumns_;
  struct PanelLink {
    int32_t id = 0;
    std::wstring text;
    bool set = false;
  };
  std::vector<PanelLink> links_;
  // Null until GetToolBar is first called on an edit list, and then the same bar from call to
  // call.
  vtapi::IPropertyToolBarPtr toolBar_;
  bool checked_ = false;
  vtapi::vtCheckBoxVisualStyleEnum style_ = vtapi::vtCheckBoxDefault;
  vtapi::vtTwinSwitcherValueEnum position_ = vtapi::vtTwinSwitcherPos1;
  std::wstring label_;
  // Set for a preview control and null otherwise, so test the kind before using it.
  vtapi::ITextPtr previewText_;
  int refreshes_ = 0;
  bool expandable_ = false;
  bool expanded_ = true;
  int32_t height_ = 0;
  bool scrollBars_ = true;
  vtapi::IVeltraDocumentPtr slideDocument_;
  int32_t pointsSet_ = -1;
  std::wstring hint_;
  std::wstring tips_;
  // SetColor masks the value, so the bits above the low 24 are 0.
  uint32_t color_ = 0;
  int32_t curveStyle_ = 1;
  std::vector<int32_t> offeredStyles_;  // empty: every style
};

// Writes a number as the host shows it: shortest form, "." as decimal point, whatever the locale.
std::string NumberText(double value);

}  // namespace veltra
