#pragma once
// The property panel of a process built by control id, and the manipulator and value edit
// the process shows in the model.
#include <memory>
#include <string>

#include "vtapi/VtAPI.h"
#include "vtapi/VtResourceLoader.h"

namespace hlp22 {

class Manipulator3DHelper {
 public:
  explicit Manipulator3DHelper(vtapi::IManipulator3DPtr manipulator) : m_manipulator(std::move(manipulator)) {}
  int32_t getId() const { return m_manipulator->GetId(); }
  // The host object, under which the manipulator's event watchers are kept.
  const vtapi::IManipulator3DPtr& object() const { return m_manipulator; }
  MbPlacement3D getPlacement() const { return m_manipulator->GetPlacement(); }
  void setPlacement(const MbPlacement3D& placement) { m_manipulator->SetPlacement(placement); }
  void setVisibleAxisAndAngles(bool moveX, bool moveY, bool moveZ, bool rotateZ, bool rotateX, bool rotateY,
                               bool plane) {
    m_manipulator->SetVisibleAxisAndAngles(moveX, moveY, moveZ, rotateZ, rotateX, rotateY, plane);
  }
  void activate() { m_manipulator->Activate(true); }
  void show() { m_manipulator->Show(true); }
  void hide() { m_manipulator->Show(false); }
  bool isShown() const { return m_manipulator->IsShown(); }

 private:
  vtapi::IManipulator3DPtr m_manipulator;
};
using Manipulator3DHelperPtr = std::shared_ptr<Manipulator3DHelper>;

// The value edit shown in the model beside the current hot point.
class EditWidgetWrap {
 public:
  explicit EditWidgetWrap(vtapi::IDoubleEdit3DPtr edit) : m_edit(std::move(edit)) {}
  int32_t getId() const { return m_edit->GetId(); }
  void setPlacement(const MbPlacement3D& placement) { m_edit->SetPlacement(placement); }
  double getValue() const { return m_edit->GetValue(); }
  void setValue(double value) { m_edit->SetValue(value); }
  void setRange(double minValue, double maxValue) { m_edit->SetRange(minValue, maxValue); }
  void ShowEdit() { m_edit->Show(true); }
  void HideEdit() { m_edit->Show(false); }
  bool isShown() const { return m_edit->IsShown(); }

 private:
  vtapi::IDoubleEdit3DPtr m_edit;
};
using EditWidgetWrapPtr = std::shared_ptr<EditWidgetWrap>;

class ProcessTool {
 public:
  explicit ProcessTool(const vtapi::ResourceModuleHandle* module) : m_module(module) {}

  void setPanel(vtapi::IProcessParamPtr panel);
  const vtapi::IProcessParamPtr& panel() const { return m_panel; }
  // A new tab captioned with the text of the id, with the host's display flag as given; the
  // next controls go to it.
  vtapi::IPropertyTabPtr createTab(int32_t id, bool current, bool visible);
  vtapi::IPropertyControlPtr beginPropertyGroup(int32_t id, bool expandable);
  void endPropertyGroup();
  // A new control of that kind in the current tab (null without a tab).
  vtapi::IPropertyControlPtr createControl(vtapi::ControlTypeEnum kind);
  vtapi::IPropertyEditPtr createEdit(vtapi::ControlTypeEnum kind) { return createEdit(kind, false, 0); }
  // An edit of that kind; an edit with check box shows its check part when asked, checked when
  // the state is not 0 (other kinds have no check part).
  vtapi::IPropertyEditPtr createEdit(vtapi::ControlTypeEnum kind, bool showCheckPart, int checkState);
  // A real edit that takes values from the minimum to the maximum.
  vtapi::IPropertyEditPtr createEditReal(double minValue, double maxValue);
  // A list of that kind; a number list gets the whole numbers from first to last as items (none
  // when they would be a thousand or more).
  vtapi::IPropertyListPtr createList(vtapi::ControlTypeEnum kind, double first, double last);
  vtapi::IPropertyListPtr createStringList() { return createList(vtapi::vtControlListStr, 0, 0); }
  vtapi::IPropertyCheckBoxPtr createCheckBox() { return createControl(vtapi::vtControlCheckBox); }
  // A check box as given, shown as a switch when asked.
  vtapi::IPropertyCheckBoxPtr createCheckBox(bool checked, bool switcher);
  // An edit list; one made without picking never takes the picking look.
  vtapi::IPropertyEditListPtr createEditList(bool picking = true);
  vtapi::IPropertyMultiButtonPtr createMultiButton(vtapi::ButtonTypeEnum type);
  // Buttons of that type with the group's caption shown above them when asked.
  vtapi::IPropertyMultiButtonPtr createMultiButton(vtapi::ButtonTypeEnum type, bool showCaption);
  // A button of a multi-button or tool bar, its glyph from the font (the host's icons when the
  // name is empty), its tooltip the text of its id; pressed and enabled as given.
  bool addButton(const vtapi::IPropertyControlPtr& buttons, int32_t id, int32_t glyph, const std::wstring& fontName,
                 bool checked, bool enabled);
  // Shows or hides the control of that id; false when the panel has none.
  bool setControlVisible(int32_t id, bool visible);
  vtapi::IPropertyColorPtr createColor() { return createControl(vtapi::vtControlColor); }
  vtapi::IPropertyLineStyleListPtr createStyleList(vtapi::ControlTypeEnum kind) { return createControl(kind); }
  vtapi::IPropertyGridPtr createPropertyGrid() { return createControl(vtapi::vtControlGrid); }
  // The toolkit's list of predefined values for the edit: angles for an angle edit, sizes for
  // any other.
  void setPredefineNumber(const vtapi::IPropertyEditPtr& edit);
  // Gives the control its id and the caption of the id's text; with tips, also the hint and
  // the tips standing under the next two ids.
  bool initPropertyControl(const vtapi::IPropertyControlPtr& control, int32_t id, bool tips = true);
  // The same with the texts standing under textId, for a control whose id shows other texts
  // on another panel.
  bool initPropertyControl(const vtapi::IPropertyControlPtr& control, int32_t id, int32_t textId, bool tips);
  // The control of that id on the panel; null when there is none.
  vtapi::IPropertyControlPtr getPropertyControl(int32_t id) const;
  std::wstring text(int32_t id) const;

  // The manipulator of the process, watched for its events under the library's name.
  Manipulator3DHelperPtr CreateManipulator(const vtapi::IRunningProcess3DPtr& process, int32_t id);
  EditWidgetWrapPtr createDoubleEdit(const vtapi::IRunningProcess3DPtr& process, int32_t id);
  const Manipulator3DHelperPtr& manipulator() const { return m_manipulator; }

 private:
  const vtapi::ResourceModuleHandle* m_module;
  vtapi::IProcessParamPtr m_panel;
  vtapi::IPropertyTabPtr m_tab;
  Manipulator3DHelperPtr m_manipulator;
};

}  // namespace hlp22
