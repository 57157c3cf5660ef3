/*
 * Serves every kind of panel control with one reference-counted class; the kind given at
 * construction decides which interface it answers to, which fields hold its value and what user
 * input it takes. Make creates a control, QueryInterface hands out its interface, and the setters
 * mostly store what they are given. User input arrives as text in SetFromUser, which parses it by
 * kind into the fields the setters also write. Describe then prints one line from those fields,
 * whoever set them. So the parsing of a kind and its branch in DescribeValue must agree on the
 * field used.
 */
#include "PanelControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>


namespace veltra {

// from_chars stops at the first character that does not fit, so the end pointer must also reach
// the end of the text: "42" passes, while "42 ", "+42" and "4.2" fail. An empty text or a number
// outside int32_t fails through ec. With "42 " the value already holds 42 although the result is
// false, so callers must test the result first.
bool ParseInt(const std::wstring& text, int32_t& value) {
  const std::string utf8 = ToUtf8(text);
  const auto result = std::from_chars(utf8.data(), utf8.data() + utf8.size(), value);
  return result.ec == std::errc() && result.ptr == utf8.data() + utf8.size();
}

namespace {

// The text of a preview: plain lines, without fonts of their own.
class Text final : public HostObject<vtapi::IText> {
 public:
  std::wstring GetStr() override { return text_; }
  void SetStr(const std::wstring& text) override { text_ = text; }
  int32_t GetLineCount() override {
    // Lines are the newlines plus one, so "a" counts 1 and "a\nb" counts 2. The empty text needs
    // its own case, or it would count 1.
    return text_.empty() ? 0 : static_cast<int32_t>(std::count(text_.begin(), text_.end(), L'\n')) + 1;
  }
  vtapi::ITextLinePtr GetLine(int32_t) override { return nullptr; }
  vtapi::ITextLinePtr AddLine() override { return nullptr; }

 private:
  std::wstring text_;
};

// Describe starts its line with these names; a kind without an entry is printed as "control". The
// tool bar needs an entry too, although its kind is a cast value and not a named enumerator.
const std::map<vtapi::ControlTypeEnum, const char*> kKindNames = {
    {vtapi::vtControlSeparator, "separator"},     {vtapi::vtControlEditInt, "edit-int"},
    {vtapi::vtControlEditReal, "edit-real"},
    {vtapi::vtControlEditStr, "edit-text"},       {vtapi::vtControlListInt, "list-int"},
    {vtapi::vtControlListReal, "list-real"},      {vtapi::vtControlListStr, "list-text"},
    {vtapi::vtControlCheckBox, "check-box"},      {vtapi::vtControlMultiButton, "multi-button"},
    {vtapi::vtControlGrid, "grid"},               {vtapi::vtControlSlideBox, "slide-box"},
    {vtapi::vtControlTextButton, "text-button"},  {vtapi::vtControlSpinInt, "spin-int"},
    {vtapi::vtControlSpinReal, "spin-real"},      {vtapi::vtControlEditList, "edit-list"},
    {vtapi::vtControlEditLength, "edit-length"},  {vtapi::vtControlEditAngle, "edit-angle"},
    {vtapi::vtControlEditPoint, "edit-point"},    {vtapi::vtControlBmpList, "icon-list"},
    {vtapi::vtControlEditCheckBox, "edit-check"}, {vtapi::vtControlGroupBegin, "group"},
    {vtapi::vtControlGroupEnd, "group-end"},      {vtapi::vtControlTwinSwitcher, "switcher"},
    {vtapi::vtControlPreviewText, "preview"},     {vtapi::vtControlBasePoint, "base-point"},
    {vtapi::vtControlLinkButton, "link-button"},  {vtapi::vtControlColor, "colour"},
    {vtapi::vtControlLineStyle, "line-style"},   {vtapi::vtControlAggregateTriple, "row"},
    {kToolBarKind, "tool-bar"},
};

// The interface ids a control of each kind answers to besides IPropertyControl.
vtapi::IAPIObjectIID KindInterface(vtapi::ControlTypeEnum kind) {
  using namespace vtapi;
  // Each kind yields one id, and Interface refuses the ids of the other kinds by comparing with
  // it. A new kind therefore needs a case here and, if its interface is new, one in the switch of
  // Interface as well. A point edit is listed as a plain edit; Interface grants its second id,
  // IPropertyEditPoint, separately.
  switch (kind) {
    case vtControlSeparator: return IPropertySeparator::IID;
    case vtControlEditInt:
    case vtControlEditReal:
    case vtControlEditStr:
    case vtControlEditLength:
    case vtControlEditAngle:
    case vtControlEditPoint: return IPropertyEdit::IID;
    case vtControlListInt:
    case vtControlListReal:
    case vtControlListStr: return IPropertyList::IID;
    case vtControlCheckBox: return IPropertyCheckBox::IID;
    case vtControlMultiButton: return IPropertyMultiButton::IID;
    case vtControlGrid: return IPropertyGrid::IID;
    case vtControlSlideBox: return IPropertySlideBox::IID;
    case vtControlTextButton: return IPropertyTextButton::IID;
    case vtControlSpinInt:
    case vtControlSpinReal: return IPropertySpinEdit::IID;
    case vtControlEditList: return IPropertyEditList::IID;
    case vtControlBmpList: return IPropertyBmpList::IID;
    case vtControlEditCheckBox: return IPropertyEditCheckBox::IID;
    case vtControlGroupBegin: return IPropertyGroupBegin::IID;
    case vtControlGroupEnd: return IPropertyGroupEnd::IID;
    case vtControlTwinSwitcher: return IPropertyTwinSwitcher::IID;
    case vtControlPreviewText: return IPropertyPreviewText::IID;
    case vtControlBasePoint: return IPropertyBasePoint::IID;
    case vtControlLinkButton: return IPropertyLinkButton::IID;
    case vtControlColor: return IPropertyColor::IID;
    case vtControlLineStyle: return IPropertyLineStyleList::IID;
    case vtControlAggregateTriple: return IPropertyAggregateTriple::IID;
    // The tool bar kind is tested here and other kinds give 0, which the switch in Interface turns
    // into a null answer.
    default: return kind == kToolBarKind ? IPropertyToolBar::IID : 0;
  }
}

// Kinds whose value lives in intValue_. An integer edit is not among them: it keeps its number in
// value_ and belongs to IsNumberKind.
bool IsIntKind(vtapi::ControlTypeEnum kind) {
  return kind == vtapi::vtControlSpinInt || kind == vtapi::vtControlListInt;
}
// Kinds whose value lives in text_. This set, IsIntKind and IsNumberKind share no kind; a kind in
// two of them would have its value printed twice by DescribeValue.
bool IsTextKind(vtapi::ControlTypeEnum kind) {
  return kind == vtapi::vtControlEditStr || kind == vtapi::vtControlListStr || kind == vtapi::vtControlEditCheckBox;
}
// Kinds whose value lives in value_; a point edit keeps its first coordinate there.
bool IsNumberKind(vtapi::ControlTypeEnum kind) {
  using namespace vtapi;
  return kind == vtControlEditInt || kind == vtControlEditReal || kind == vtControlEditLength || kind == vtControlEditAngle ||
         kind == vtControlEditPoint || kind == vtControlSpinReal || kind == vtControlListReal;
}
// Edits of a number the user types; their range and read-only setting bound what they take.
bool IsTypedNumberKind(vtapi::ControlTypeEnum kind) {
  using namespace vtapi;
  return kind == vtControlEditInt || kind == vtControlEditReal || kind == vtControlEditLength ||
         kind == vtControlEditAngle || kind == vtControlSpinInt || kind == vtControlSpinReal;
}
// The list kinds cut across the three value sets: an integer list is also an int kind, a real list
// a number kind and a text list a text kind. Code that treats lists differently has to test for
// them first.
bool IsListKind(vtapi::ControlTypeEnum kind) {
  return kind == vtapi::vtControlListInt || kind == vtapi::vtControlListReal || kind == vtapi::vtControlListStr;
}

// Works like ParseInt, for a real number. The decimal point is "." in every locale, so "1.5" and
// "1e3" pass and "1,5" fails at the comma.
bool ParseNumber(const std::wstring& text, double& value) {
  const std::string utf8 = ToUtf8(text);
  const auto result = std::from_chars(utf8.data(), utf8.data() + utf8.size(), value);
  return result.ec == std::errc() && result.ptr == utf8.data() + utf8.size();
}

std::string InQuotes(const std::wstring& text) { return "\"" + ToUtf8(text) + "\""; }

// A button with id 4, glyphs 10 and 11, tooltip Pin and the checked state gives: 4(glyph 10/11 tip
// "Pin" checked). The second glyph appears only when it is 0 or more, since -1 stands for none.
std::string DescribeButton(const PanelButton& button) {
  std::string text = std::to_string(button.id) + "(glyph " + std::to_string(button.glyph);
  if (button.glyphUnchecked >= 0) text += "/" + std::to_string(button.glyphUnchecked);
  if (!button.font.empty()) text += " font " + InQuotes(button.font);
  text += " tip " + InQuotes(button.tooltip);
  if (button.checkable) text += " check-button";
  if (button.checked) text += " checked";
  if (!button.enabled) text += " disabled";
  return text + ")";
}

std::string DescribeButtons(const char* label, const std::vector<PanelButton>& buttons) {
  std::string text;
  // Hidden buttons are left out altogether, while disabled ones are printed with a mark, because
  // the text shows what the user sees.
  for (const PanelButton& button : buttons)
    if (button.visible) text += " " + std::string(label) + DescribeButton(button);
  return text;
}

}  // namespace

std::string NumberText(double value) {
  // The shortest text that reads back as the same double takes at most 24 characters, so 32 are
  // enough and the error code needs no check. Shortest can mean an exponent: 0.5 gives "0.5", but
  // 100000 gives "1e+05". ParseNumber reads both forms.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

PanelControl::PanelControl(Application& app, vtapi::ControlTypeEnum kind) : app_(app), kind_(kind) {
  // The text object exists for a preview and stays null for other kinds; Describe dereferences it
  // under the same test of the kind.
  if (kind_ == vtapi::vtControlPreviewText) previewText_ = MakeHostObject<vtapi::IText, Text>();
}

PanelControl::~PanelControl() = default;

vtapi::IPropertyControlPtr PanelControl::Make(Application& app, vtapi::ControlTypeEnum kind) {
  // The count of a new control is 0, so it has to go into a counted pointer at once. The cast
  // names the path through IPropertySeparator because IPropertyControl is a base of many
  // interfaces here, and a direct conversion would be ambiguous.
  auto* control = new PanelControl(app, kind);
  return vtapi::IPropertyControlPtr(static_cast<vtapi::IPropertySeparator*>(control));
}

// Gives null for a null pointer. The control must have been made by this class: the casts below
// check nothing at run time. The result is a plain pointer that holds no reference, so the caller
// has to keep its own pointer alive while using it.
PanelControl* PanelControl::From(const vtapi::IPropertyControlPtr& control) {
  if (!control) return nullptr;
  // A pointer converted from another interface may hold another IPropertyControl subobject:
  // the identity leads back to the one path From knows.
  vtapi::IAPIObjectPtr identity = vtapi::IdentityOf(control);
  // These casts undo, step by step, the ones Interface makes for IAPIObject. If the path is
  // changed in one place, it must change in Interface and Make too, or the pointer arithmetic
  // lands on a wrong address.
  auto* canonical = static_cast<vtapi::IPropertyControl*>(identity.get());
  return static_cast<PanelControl*>(static_cast<vtapi::IPropertySeparator*>(canonical));
}

void PanelControl::Release() {
  // The last reference deletes the object, so no member may be touched after this line. It also
  // means that a control must live on the heap.
  if (--references_ == 0) delete this;
}

vtapi::IAPIObject* PanelControl::QueryInterface(vtapi::IAPIObjectIID id) {
  // Interface only looks up the pointer; the reference for the caller is added here, and the
  // caller has to release it. A refused id gives null and leaves the count unchanged.
  vtapi::IAPIObject* found = Interface(id);
  if (found) found->AddRef();
  return found;
}

vtapi::IAPIObject* PanelControl::Interface(vtapi::IAPIObjectIID id) {
  using namespace vtapi;
  // Every interface of the control shares the identity of one base path.
  if (id == IAPIObject::IID || id == IPropertyControl::IID)
    return static_cast<IPropertyControl*>(static_cast<IPropertySeparator*>(this));
  // Hints and tips belong to controls of every kind, so this id is answered before the kind is
  // looked at.
  if (id == IPropertyControlTips::IID) return static_cast<IPropertyControlTips*>(this);
  if (id == IPropertyEditPoint::IID && kind_ == vtControlEditPoint) return static_cast<IPropertyEditPoint*>(this);
  // An edit with a check box is an edit as well.
  const bool editOfCheckBox = id == IPropertyEdit::IID && kind_ == vtControlEditCheckBox;
  // This test does the filtering. The object derives from all the interfaces, so without it the
  // switch below would hand a list out as an edit or a grid.
  if (id != KindInterface(kind_) && !editOfCheckBox) return nullptr;
  switch (id) {
    case IPropertySeparator::IID: return static_cast<IPropertySeparator*>(this);
    // IPropertyEdit is reached as a base of IPropertySpinEdit. Plain edits, point edits and edits
    // with a check box all get this same subobject.
    case IPropertyEdit::IID: return static_cast<IPropertyEdit*>(static_cast<IPropertySpinEdit*>(this));
    case IPropertyList::IID: return static_cast<IPropertyList*>(this);
    case IPropertyCheckBox::IID: return static_cast<IPropertyCheckBox*>(this);
    case IPropertyMultiButton::IID: return static_cast<IPropertyMultiButton*>(this);
    case IPropertyToolBar::IID: return static_cast<IPropertyToolBar*>(this);
    case IPropertyGrid::IID: return static_cast<IPropertyGrid*>(this);
    case IPropertySlideBox::IID: return static_cast<IPropertySlideBox*>(this);
    case IPropertyTextButton::IID: return static_cast<IPropertyTextButton*>(this);
    case IPropertySpinEdit::IID: return static_cast<IPropertySpinEdit*>(this);
    case IPropertyEditList::IID: return static_cast<IPropertyEditList*>(this);
    case IPropertyBmpList::IID: return static_cast<IPropertyBmpList*>(this);
    case IPropertyEditCheckBox::IID: return static_cast<IPropertyEditCheckBox*>(this);
    case IPropertyGroupBegin::IID: return static_cast<IPropertyGroupBegin*>(this);
    case IPropertyGroupEnd::IID: return static_cast<IPropertyGroupEnd*>(this);
    case IPropertyTwinSwitcher::IID: return static_cast<IPropertyTwinSwitcher*>(this);
    case IPropertyPreviewText::IID: return static_cast<IPropertyPreviewText*>(this);
    case IPropertyBasePoint::IID: return static_cast<IPropertyBasePoint*>(this);
    case IPropertyLinkButton::IID: return static_cast<IPropertyLinkButton*>(this);
    case IPropertyColor::IID: return static_cast<IPropertyColor*>(this);
    case IPropertyLineStyleList::IID: return static_cast<IPropertyLineStyleList*>(this);
    case IPropertyAggregateTriple::IID: return static_cast<IPropertyAggregateTriple*>(this);
    default: return nullptr;
  }
}

// ---------------------------------------------------------------- buttons

PanelButton* PanelControl::FindButton(std::vector<PanelButton>& buttons, int32_t buttonId) {
  // Returns a pointer into the vector, or null for an unknown id. The pointer is good until a
  // button is added, since push_back may move the elements.
  for (PanelButton& button : buttons)
    if (button.id == buttonId) return &button;
  return nullptr;
}

bool PanelControl::AddAdditionButton(int32_t buttonId, int32_t glyph, const std::wstring& tooltip,
                                     const std::wstring& fontName) {
  // Ids are unique among the side buttons; a repeated id is refused and the first button stays as
  // it was.
  if (AdditionButton(buttonId)) return false;
  // The values follow the field order of PanelButton: id, glyph, no second glyph, font, tooltip,
  // visible, enabled, not checked. Reordering the struct would silently change their meaning here.
  additionButtons_.push_back({buttonId, glyph, -1, fontName, tooltip, true, true, false});
  return true;
}

bool PanelControl::AddAdditionCheckButton(int32_t buttonId, int32_t glyphChecked, int32_t glyphUnchecked,
                                          const std::wstring& tooltip, const std::wstring& fontName) {
  if (AdditionButton(buttonId)) return false;
  // Differs from a plain side button in its second glyph, which DescribeButton prints after a
  // slash.
  additionButtons_.push_back({buttonId, glyphChecked, glyphUnchecked, fontName, tooltip, true, true, false});
  return true;
}

void PanelControl::SetAdditionButtonVisible(int32_t buttonId, bool visible) {
  // An unknown id is ignored here and in the other setters that look up a button.
  if (PanelButton* button = AdditionButton(buttonId)) button->visible = visible;
}
void PanelControl::SetAdditionButtonChecked(int32_t buttonId, bool checked) {
  if (PanelButton* button = AdditionButton(buttonId)) button->checked = checked;
}
void PanelControl::SetAdditionButtonEnabled(int32_t buttonId, bool enabled) {
  if (PanelButton* button = AdditionButton(buttonId)) button->enabled = enabled;
}

bool PanelControl::AddButton(int32_t buttonId, int32_t glyph, int32_t) {
  // Uniqueness is checked in buttons_ alone, so a button and a side button may both have id 3.
  if (Button(buttonId)) return false;
  buttons_.push_back({buttonId, glyph, -1, {}, {}, true, true, false});
  return true;
}

void PanelControl::SetButtonFontName(int32_t buttonId, const std::wstring& fontName) {
  if (PanelButton* button = Button(buttonId)) button->font = fontName;
}
void PanelControl::SetButtonTooltip(int32_t buttonId, const std::wstring& tooltip) {
  if (PanelButton* button = Button(buttonId)) button->tooltip = tooltip;
}
void PanelControl::SetButtonVisible(int32_t buttonId, bool visible) {
  if (PanelButton* button = Button(buttonId)) button->visible = visible;
}
void PanelControl::SetButtonEnabled(int32_t buttonId, bool enabled) {
  if (PanelButton* button = Button(buttonId)) button->enabled = enabled;
}
void PanelControl::SetButtonChecked(int32_t buttonId, bool checked) {
  // The lookup comes before the radio rule, so an unknown id leaves the pressed radio button
  // pressed.
  PanelButton* button = Button(buttonId);
  if (!button) return;
  // Of radio buttons one is pressed at a time.
  if (checked && buttonsType_ == vtapi::vtRadioButton)
    for (PanelButton& other : buttons_) other.checked = false;
  // Set after the loop, which clears this button along with the others. Unchecking a radio button
  // skips the loop and can leave none pressed.
  button->checked = checked;
}
bool PanelControl::PressButtonFromUser(int32_t buttonId) {
  PanelButton* button = kind_ == vtapi::vtControlMultiButton ? Button(buttonId) : nullptr;
  // A control that is not a multi-button, or an id it does not have, counts as success with
  // nothing changed; false is kept for a button that is there but cannot be pressed.
  if (!button) return true;
  if (!button->visible || !button->enabled) return false;
  // With check buttons a second press undoes the first. With radio buttons it changes nothing: if
  // 1 is pressed, pressing 2 clears 1 and sets 2, and pressing 2 again leaves 2 set. Push buttons
  // keep no state.
  if (buttonsType_ == vtapi::vtCheckButton) SetButtonChecked(buttonId, !button->checked);
  if (buttonsType_ == vtapi::vtRadioButton) SetButtonChecked(buttonId, true);
  return true;
}

bool PanelControl::IsButtonChecked(int32_t buttonId) {
  const PanelButton* button = Button(buttonId);
  return button && button->checked;
}

vtapi::IPropertyToolBarPtr PanelControl::GetToolBar() {
  if (kind_ != vtapi::vtControlEditList) return nullptr;
  // Made at the first request and kept, so later calls return the same bar with the buttons
  // already added. Controls other than an edit list have none and give null.
  if (!toolBar_) toolBar_ = Make(app_, kToolBarKind);
  return toolBar_;
}

// ---------------------------------------------------------------- values and items

// A number list shows the item of the value as its current one; a value of no item stays
// the value, with no item current.
void PanelControl::SetValue(double value) {
  value_ = value;
  // For the other kinds a value is one number and nothing more needs to follow it.
  if (kind_ != vtapi::vtControlListReal && kind_ != vtapi::vtControlListInt) return;
  current_ = FindRealItem(value);
  // With items 1 and 2.5, setting 2.5 makes index 1 current and takes the text of that item;
  // setting 3 leaves no item current and gives the text "3".
  text_ = current_ >= 0 ? items_[static_cast<size_t>(current_)].text : FromUtf8(NumberText(value));
  // The conversion cuts off the fraction, so 2.5 becomes 2. An integer list is described from this
  // field and not from value_.
  intValue_ = static_cast<int32_t>(value);
}

void PanelControl::SetPoint(double x, double y) {
  // The first coordinate shares value_ with plain number edits. The text is rebuilt in the form
  // SetPointFromUser accepts, so (1.5, 2) gives "1.5; 2".
  value_ = x;
  pointY_ = y;
  text_ = FromUtf8(NumberText(x) + "; " + NumberText(y));
}

// A point is typed as its two coordinates, "x; y".
bool PanelControl::SetPointFromUser(const std::wstring& value) {
  const size_t separator = value.find(L';');
  // Without a semicolon there is no second coordinate. A second semicolon ends up in the second
  // part and makes it fail to parse, so "1;2;3" is refused.
  if (separator == std::wstring::npos || readOnly_) return false;
  const auto trimmed = [](std::wstring text) {
    // ParseNumber refuses blanks, so they are cut from both ends. A part made of blanks becomes
    // empty: the first erase removes it all, and in the second npos + 1 wraps to 0. An empty part
    // then fails to parse.
    text.erase(0, text.find_first_not_of(L' '));
    text.erase(text.find_last_not_of(L' ') + 1);
    return text;
  };
  double x = 0, y = 0;
  // Both coordinates are parsed into locals before anything is stored, so a bad second one leaves
  // the old point whole.
  if (!ParseNumber(trimmed(value.substr(0, separator)), x) || !ParseNumber(trimmed(value.substr(separator + 1)), y))
    return false;
  SetPoint(x, y);
  return true;
}

void PanelControl::SetMinMaxValue(double minValue, double maxValue) {
  // A flag is needed because 0 to 0 is also a possible range. The stored value is not compared
  // with the new bounds; SetNumberFromUser applies them to what the user types.
  hasRange_ = true;
  min_ = minValue;
  max_ = maxValue;
}

void PanelControl::AddIntItem(int32_t value) {
  // The text is written as an integer, so 100000 stays "100000", where NumberText would give
  // "1e+05". A double holds each int32_t exactly, so FindIntItem can search by number.
  items_.push_back({std::to_wstring(value), static_cast<double>(value), 0, {}});
}

void PanelControl::AddRealItem(double value) { items_.push_back({FromUtf8(NumberText(value)), value, 0, {}}); }

// The match is exact, including case and blanks, and the first of equal items wins.
int32_t PanelControl::FindStrItem(const std::wstring& text) {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].text == text) return static_cast<int32_t>(i);
  return -1;
}

int32_t PanelControl::FindIntItem(int32_t value) { return FindRealItem(static_cast<double>(value)); }

// The tolerance absorbs rounding: 0.1 + 0.2 finds an item 0.3. Items added as text have the number
// 0, so a search for 0 can find one of them. The first match wins, and -1 means none.
int32_t PanelControl::FindRealItem(double value) {
  for (size_t i = 0; i < items_.size(); ++i)
    if (std::fabs(items_[i].number - value) < 1e-9) return static_cast<int32_t>(i);
  return -1;
}

std::wstring PanelControl::GetItemText(int32_t index) {
  if (index < 0 || index >= GetItemCount()) return {};
  return items_[static_cast<size_t>(index)].text;
}

void PanelControl::SetCurrentIndex(int32_t index) {
  // An index outside the list is ignored, so passing -1 does not clear the choice; ClearItems
  // does.
  if (index < 0 || index >= GetItemCount()) return;
  current_ = index;
  const PanelItem& item = items_[static_cast<size_t>(index)];
  text_ = item.text;
  // Text, real and integer value move together with the index, so each getter agrees with the
  // chosen item. An item added as text brings the number 0.
  value_ = item.number;
  intValue_ = static_cast<int32_t>(item.number);
}

bool PanelControl::AddItem(const std::wstring& text, int32_t glyph) {
  items_.push_back({text, 0, glyph, {}});
  return true;
}

// Returns the index of the new line, while the overload with a glyph just reports success.
int32_t PanelControl::AddItem(const std::wstring& text) {
  items_.push_back({text, 0, 0, {}});
  return GetItemCount() - 1;
}

bool PanelControl::RemoveItem(int32_t index) {
  if (index < 0 || index >= GetItemCount()) return false;
  items_.erase(items_.begin() + index);
  // current_ must keep naming the same item. Removing that item leaves none current; removing an
  // earlier one shifts it, so with current 3 and index 1 removed it becomes 2. After the reset to
  // -1 the second test cannot hold, since index is at least 0.
  if (current_ == index) current_ = -1;
  if (current_ > index) --current_;
  return true;
}

void PanelControl::SetItemFontName(int32_t index, const std::wstring& fontName) {
  if (index >= 0 && index < GetItemCount()) items_[static_cast<size_t>(index)].font = fontName;
}

// ---------------------------------------------------------------- the user's side

bool PanelControl::SelectFromUser(const std::wstring& value) {
  // The text of an item is tried first, then its number, so "2.50" still finds an item shown as
  // "2.5".
  int32_t index = FindStrItem(value);
  double number = 0;
  // A text list skips the search by number: its text items hold 0, and a typed "0" would pick the
  // first of them.
  if (index < 0 && kind_ != vtapi::vtControlListStr && ParseNumber(value, number)) index = FindRealItem(number);
  if (index >= 0) {
    SetCurrentIndex(index);
    return true;
  }
  if (readOnly_) return false;  // the value comes only from the items
  // A typed value belongs to no item, so none stays current, and the text keeps the spelling the
  // user chose.
  current_ = -1;
  text_ = value;
  if (kind_ == vtapi::vtControlListStr) return true;
  if (!ParseNumber(value, number)) return false;
  value_ = number;
  intValue_ = static_cast<int32_t>(number);
  return true;
}

bool PanelControl::SetFromUser(const std::wstring& value) {
  // Tested once, ahead of the branches, so the helpers called below need not look at visibility or
  // the enabled state.
  if (!enabled_ || !visible_) return false;
  // Lists must come before the text and number branches, because list kinds are in those sets as
  // well and would lose their item lookup there.
  if (IsListKind(kind_) || kind_ == vtapi::vtControlBmpList || kind_ == vtapi::vtControlEditList) {
    if (IsListKind(kind_)) return SelectFromUser(value);
    const int32_t index = FindStrItem(value);
    if (index < 0) return false;
    // The line was found by its text; from here it is a selection by index that replaces the
    // former one and does not add to it.
    if (kind_ == vtapi::vtControlEditList) return SelectLineFromUser(index, false);
    current_ = index;
    return true;
  }
  if (IsTextKind(kind_)) {
    if (readOnly_ && kind_ == vtapi::vtControlEditStr) return false;
    text_ = value;
    return true;
  }
  // Must stand ahead of the general number branch, which knows neither range nor read-only
  // setting.
  if (IsTypedNumberKind(kind_)) return SetNumberFromUser(value);
  if (kind_ == vtapi::vtControlEditPoint) return SetPointFromUser(value);
  if (IsNumberKind(kind_)) return ParseNumber(value, value_);
  if (kind_ == vtapi::vtControlColor) return SetColorFromUser(value);
  if (kind_ == vtapi::vtControlLineStyle) return SetCurveStyleFromUser(value);
  int32_t number = 0;
  // Base points are numbered 1 to 9, so "9" is taken and "0" and "10" fall through to the final
  // false.
  if (kind_ == vtapi::vtControlBasePoint && ParseInt(value, number) && number >= 1 && number <= 9) {
    intValue_ = number;
    return true;
  }
  if (kind_ == vtapi::vtControlCheckBox && ParseInt(value, number) && (number == 0 || number == 1)) {
    checked_ = number == 1;
    return true;
  }
  // A whole integer selects a row; other text is handed on as a cell entry. The integer test has
  // to come first, or a row number would be read as a cell.
  if (kind_ == vtapi::vtControlGrid && ParseInt(value, number)) return SelectLineFromUser(number, false);
  if (kind_ == vtapi::vtControlGrid) return SetGridCellFromUser(value);
  if (kind_ == vtapi::vtControlLinkButton) return SetLinkFromUser(value);
  // The accepted numbers 1 and 2 are cast straight to the enum of switcher positions.
  if (kind_ == vtapi::vtControlTwinSwitcher && ParseInt(value, number) && (number == 1 || number == 2)) {
    position_ = static_cast<vtapi::vtTwinSwitcherValueEnum>(number);
    return true;
  }
  return false;
}

bool PanelControl::SetNumberFromUser(const std::wstring& value) {
  // Whole-number edits go through ParseInt, so "2.5" is refused and not rounded.
  const bool whole = kind_ == vtapi::vtControlEditInt || kind_ == vtapi::vtControlSpinInt;
  int32_t integer = 0;
  double number = 0;
  if (whole ? !ParseInt(value, integer) : !ParseNumber(value, number)) return false;
  // Copied so that one range test serves both cases. The bounds are inclusive: with 1 to 10, "10"
  // passes and "11" fails.
  if (whole) number = integer;
  if (readOnly_ || (hasRange_ && (number < min_ || number > max_))) return false;
  // Each kind stores where DescribeValue reads: an integer spin edit in intValue_, an integer edit
  // in value_ with the real ones.
  if (kind_ == vtapi::vtControlSpinInt)
    intValue_ = integer;
  else
    value_ = number;
  return true;
}

std::string PanelControl::DescribeEditCheck() const {
  if (!editCheck_.visible) return {};
  return " check-part=" + InQuotes(editCheck_.caption) + (editCheck_.checked ? " checked" : " unchecked");
}

std::string PanelControl::DescribeValue() {
  using namespace vtapi;
  std::string text;
  // The point is tested before IsNumberKind, which also contains it, so that both coordinates are
  // printed and not just the first.
  if (IsIntKind(kind_)) text += " value=" + std::to_string(intValue_);
  if (kind_ == vtControlEditPoint)
    text += " point=" + NumberText(value_) + ";" + NumberText(pointY_);
  else if (IsNumberKind(kind_))
    text += " value=" + NumberText(value_);
  if (IsTextKind(kind_)) text += " value=" + InQuotes(text_);
  // A control without a range of its own prints "range=host", so an unset range differs from one
  // of 0..0.
  if (IsIntKind(kind_) || IsNumberKind(kind_) || kind_ == vtControlEditStr) {
    text += hasRange_ ? " range=" + NumberText(min_) + ".." + NumberText(max_) : " range=host";
  }
  if (kind_ == vtControlSpinInt || kind_ == vtControlSpinReal) text += " step=" + NumberText(step_);
  if (readOnly_) text += " read-only";
  if (showCheckState_) text += " mark";
  if (checkState_ != vtCheckUndefined) text += " state=" + std::to_string(checkState_);
  if (IsListKind(kind_) && allowTyped_) text += " typed";
  if (kind_ == vtControlEditCheckBox) text += std::string(linkValue_ ? " linked" : "") + (deleteValue_ ? " deletable" : "");
  if (kind_ == vtControlEditCheckBox && pickingLook_) text += " picking";
  if (kind_ == vtControlEditCheckBox) text += DescribeEditCheck();
  return text + DescribePredefined();
}

std::string PanelControl::DescribeItems() {
  if (items_.empty()) return {};
  std::string text = " items=[";
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i) text += ", ";
    // The star marks the current item: two items with the second one chosen give items=["a",
    // *"b"]. When current_ is -1 no item has a star.
    if (static_cast<int32_t>(i) == current_) text += "*";
    text += InQuotes(items_[i].text);
    if (items_[i].glyph) text += " glyph " + std::to_string(items_[i].glyph);
    if (!items_[i].font.empty()) text += " font " + InQuotes(items_[i].font);
  }
  return text + "]";
}

std::string PanelControl::Describe() {
  using namespace vtapi;
  const auto name = kKindNames.find(kind_);
  std::string text = name == kKindNames.end() ? "control" : name->second;
  text += " " + std::to_string(id_) + " " + InQuotes(caption_);
  if (!visible_) text += " hidden";
  if (!enabled_) text += " disabled";
  if (showCaption_) text += " caption-shown";
  if (controlOption_) text += " control-option";
  if (editOption_) text += " edit-option";
  if (!hint_.empty()) text += " hint=" + InQuotes(hint_);
  if (!tips_.empty()) text += " tips=" + InQuotes(tips_);
  // An edit list writes its lines itself, so DescribeItems is left out for it; otherwise its items
  // would appear twice.
  text += DescribeValue() + (kind_ == vtControlEditList ? DescribeEditList() : DescribeItems());
  if (kind_ == vtControlCheckBox) text += std::string(checked_ ? " checked" : " unchecked") + " style=" + std::to_string(style_);
  if (kind_ == vtControlTwinSwitcher) text += " position=" + std::to_string(position_) + " label=" + InQuotes(label_);
  if (kind_ == vtControlPreviewText) text += " text=" + InQuotes(previewText_->GetStr());
  if (kind_ == vtControlGroupBegin) text += std::string(expandable_ ? " expandable" : "") + (expanded_ ? " expanded" : " collapsed");
  if (kind_ == vtControlMultiButton) text += " type=" + std::to_string(buttonsType_);
  if (kind_ == vtControlSlideBox) text += " height=" + std::to_string(height_) + (scrollBars_ ? "" : " no-scroll");
  if (kind_ == vtControlBasePoint) text += " set=" + std::to_string(pointsSet_) + " value=" + std::to_string(intValue_);
  if (kind_ == vtControlEditList) {
    // The order must match the indexes the setters use in editListFlags_: marks, multi-selection,
    // sorting, editing.
    static const char* const kFlags[] = {" marks", " multi", " sorted", " editable"};
    for (size_t i = 0; i < 4; ++i) text += editListFlags_[i] ? kFlags[i] : "";
    if (itemDeletion_) text += " deletion";
    // Prints the buttons of the inner tool bar without a label. toolBar_ keeps that control alive
    // while the plain pointer from From is in use. A bar nobody asked for is not created just to
    // be described.
    if (toolBar_) text += " tool-bar:" + DescribeButtons("", PanelControl::From(toolBar_)->buttons_);
    if (pickingLook_) text += " picking";
  }
  if (kind_ == vtControlAggregateTriple) text += DescribeRow();
  if (kind_ == vtControlGrid) text += std::string(gridFlags_[0] ? " header" : "") + (gridFlags_[1] ? " editable" : "") + DescribeGrid();
  if (kind_ == vtControlLinkButton) text += DescribeLinks();
  if (kind_ == vtControlColor) text += DescribeColor();
  if (kind_ == vtControlLineStyle) text += " curve-style=" + std::to_string(curveStyle_);
  // No offered styles means no restriction, so nothing is printed; styles 1, 2 and 5 give
  // "offers=1,2,5".
  if (kind_ == vtControlLineStyle && !offeredStyles_.empty()) {
    text += " offers=";
    for (size_t i = 0; i < offeredStyles_.size(); ++i) text += (i ? "," : "") + std::to_string(offeredStyles_[i]);
  }
  // The labels tell the two sets apart, since their ids may be equal.
  text += DescribeButtons("button ", buttons_) + DescribeButtons("side ", additionButtons_);
  return text + DescribeMenu();
}

// The items of the context menu with their states: menu=[id "caption" disabled checked, ...].
std::string PanelControl::DescribeMenu() {
  if (!menu_) return {};
  std::string text = " menu=[";
  for (int32_t i = 0; i < menu_->GetItemCount(); ++i) {
    // The loop runs over positions, but caption and states are asked by item id, so the position
    // is turned into an id first.
    const int32_t item = menu_->GetItemId(i);
    if (i) text += ", ";
    text += std::to_string(item) + " " + InQuotes(menu_->GetItemCaption(item));
    if (!menu_->IsItemEnabled(item)) text += " disabled";
    if (menu_->IsItemChecked(item)) text += " checked";
  }
  return text + "]";
}

}  // namespace veltra
