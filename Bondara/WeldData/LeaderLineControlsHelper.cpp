#include "WeldData/LeaderLineControlsHelper.h"

#include <limits>

#include "Frame/LibraryHelpers.h"
#include "res/ResourceIds.h"

namespace {

struct DesignationTypeButton {
  int32_t id;
  int32_t icon;
  int tips;
};

// In the order of the designation types: standard, non-standard, identical seams, simplified.
constexpr DesignationTypeButton kDesignationTypeButtons[] = {
    {IDB_STANDARD_TYPE_BTN, 0xE028, IDS_STANDARD_TYPE_BTN_TIPS},
    {IDB_NOT_STANDARD_TYPE_BTN, 0xE029, IDS_NOT_STANDARD_TYPE_BTN_TIPS},
    {IDB_SAME_TYPE_BTN, 0xE02A, IDS_SAME_TYPE_BTN_TIPS},
    {IDB_SIMPLIFIED_TYPE_BTN, 0xE02B, IDS_SIMPLIFIED_TYPE_BTN_TIPS},
};

constexpr int32_t kCreatePlaneIcon = 0xE225;
constexpr int32_t kTextSetupIcon = 0xF6C9;

void addSideButton(const vtapi::IPropertyControlPtr& control, int32_t id, int32_t icon, int tips) {
  control->AddAdditionButton(id, icon, LoadString(tips), L"");
}

}  // namespace

void LeaderLineControlsHelper::createLeaderLineControlsTab(ProcessControlType type, bool visible) {
  m_processTool.createTab(IDT_LEADER_LINE_TAB_NAME, true, visible);
  vtapi::IPropertyCheckBoxPtr createObj2D = m_processTool.createCheckBox(false, true);
  if (m_processTool.initPropertyControl(createObj2D, IDC_CREATE_OBJ2D_CHECK_BOX, true))
    createObj2D->SetChecked(m_obj2DefaultValue);
  createPlacingGroup();
  createParamsGroup(type);
}

void LeaderLineControlsHelper::createPlacingGroup() {
  m_processTool.beginPropertyGroup(ID_LEADER_PLACING_GROUP, false);
  if (m_hasLeaderObject) {
    vtapi::IPropertyEditPtr leaderObject = m_processTool.createEdit(vtapi::vtControlEditCheckBox, true, 0);
    if (m_processTool.initPropertyControl(leaderObject, IDS_LEADER_OBJECT_EDIT, true)) leaderObject->SetEditOption(true);
  }
  vtapi::IPropertyEditCheckBoxPtr plane = m_processTool.createEdit(vtapi::vtControlEditCheckBox, true, 0);
  if (m_processTool.initPropertyControl(plane, IDS_PLANE_OBJECT_EDIT, true)) {
    plane->SetEditOption(true);
    plane->SetControlOption(true);
    addSideButton(plane, IDB_CREATE_PLANE_BTN, kCreatePlaneIcon, IDS_CREATE_PLANE_BTN_TIPS);
    plane->SetCheckBoxCaption(LoadString(IDS_OBJECT_AUTO_DETECT));
  }
  if (m_hasDesignationType) createDesignationTypeButtons();
  m_processTool.endPropertyGroup();
}

void LeaderLineControlsHelper::createDesignationTypeButtons() {
  vtapi::IPropertyMultiButtonPtr buttons = m_processTool.createMultiButton(vtapi::vtRadioButton, true);
  if (!m_processTool.initPropertyControl(buttons, IDC_DESIGNATION_TYPE, true)) return;
  const std::wstring iconFont = GetLibraryIconFont();
  for (const DesignationTypeButton& button : kDesignationTypeButtons) {
    if (!m_processTool.addButton(buttons, button.id, button.icon, iconFont, false, true)) continue;
    buttons->SetButtonTooltip(button.id, LoadString(button.tips));
  }
}

void LeaderLineControlsHelper::createParamsGroup(ProcessControlType type) {
  m_processTool.beginPropertyGroup(ID_LEADER_PARAMS_GROUP, false);
  vtapi::IPropertyControlPtr text;
  if (type == pt_Welding) text = m_processTool.createControl(vtapi::vtControlPreviewText);
  if (type == pt_Glue) text = m_processTool.createEdit(vtapi::vtControlEditStr, false, 0);
  if (m_processTool.initPropertyControl(text, IDC_WELD_SYMBOL_EDIT, true) && m_hasTextSetupBtn) {
    addSideButton(text, IDB_WELD_SYMBOL_SETUP_BTN, kTextSetupIcon, IDS_WELD_SYMBOL_EDIT_TIPS);
    if (type == pt_Welding) text->SetControlOption(true);
  }
  if (m_hasEditNumberText) {
    vtapi::IPropertyEditPtr number = m_processTool.createEdit(vtapi::vtControlEditInt, false, 0);
    if (m_processTool.initPropertyControl(number, IDC_GLUED_NUMBER_EDIT, true))
      number->SetMinMaxValue(0, std::numeric_limits<int32_t>::max());
  }
  if (m_hasContourCheckBox)
    m_processTool.initPropertyControl(m_processTool.createCheckBox(false, false), IDC_GLUED_LEADER_BY_CONTOUR, true);
  m_processTool.endPropertyGroup();
}
