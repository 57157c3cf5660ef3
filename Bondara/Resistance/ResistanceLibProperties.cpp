#include "Resistance/ResistanceLibProperties.h"

#include <limits>

#include "Frame/LibraryHelpers.h"
#include "Frame/SeamlineModule.h"
#include "Frame/Singleton.h"
#include "Frame/WeldingPropertyValues.h"
#include "Resistance/ed_resistance_editor.h"
#include "WeldData/WeldingVisualEditor.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"
#include "res/ResourceIds.h"
#include "res/ResourceTable.h"

namespace {

constexpr int32_t kSpotPage[] = {ID_WELDING_PARAMS_GROUP_PROPERTY, ID_EDIT_WELD_SYMBOLS, ID_CREATE_OBJ2D_PROPERTY,
                                 ID_DRAW_SEAM_PROPERTY};

CompTrObject ResistancePageWrapper(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  if (object) VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(object), wrapper);
  return wrapper;
}

}  // namespace

ResistanceLibProperties::ResistanceLibProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly)
    : BaseLibProperties(std::move(document), readOnly), m_maker(nullptr) {}

ResistanceLibProperties::~ResistanceLibProperties() = default;

void ResistanceLibProperties::init() {
  const vtapi::IModelObjectPtr edited(editedObject());
  if (!edited) return;
  if (editedObject()->GetObjectType() == vtapi::vt3d_UserDesignationCompObj) {
    m_compObj = edited;
    std::vector<vtapi::IModelObjectPtr> singles;
    VeltraAppl::FillOperationsByFeatureTree(edited, vtapi::vt3d_UserDesignationObject3D, singles, false,
                                            std::numeric_limits<uint32_t>::max(), false, false);
    if (!singles.empty()) {
      if (!vtapi::IsSameObject(vtapi::IAPIObjectPtr(singles.front()), vtapi::IAPIObjectPtr(edited)))
        setEditedObject(vtapi::IVeltraAPIObjectPtr(singles.front()));
      m_objs.clear();
      for (const auto& single : singles) {
        m_objs.emplace_back(single, ResistanceSingleObjVisualEditor(nullptr));
        waf::getEditor(single, m_objs.back().second);
      }
    }
    m_isCompObj = true;
  }
  waf::getEditor(vtapi::IModelObjectPtr(editedObject()), m_maker);
}

int32_t ResistanceLibProperties::GetPropertyID(int index) const {
  if (!editedObject() || index < 0 || index >= static_cast<int>(std::size(kSpotPage))) return 0;
  return kSpotPage[index];
}

std::wstring ResistanceLibProperties::GetGroupName() { return LoadString(IDS_PROP_GROUP_RESISTANCE); }

bool ResistanceLibProperties::GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) {
  const int32_t id = GetPropertyID(index);
  welding_pages::describe(param, id);
  switch (id) {
    case ID_WELDING_PARAMS_GROUP_PROPERTY: param->SetControlType(vtapi::vtOPControlGroup); break;
    case ID_EDIT_WELD_SYMBOLS: param->SetControlType(vtapi::vtOPControlExternalStringEdit); break;
    case ID_CREATE_OBJ2D_PROPERTY:
    case ID_DRAW_SEAM_PROPERTY: param->SetControlType(vtapi::vtOPControlListCheck); break;
    default: break;
  }
  return id != 0;
}

// ---------------------------------------------------------------- switches

bool ResistanceLibProperties::getCreateObj2D() const {
  if (!m_isCompObj) return m_maker.getCreateObj2D();
  for (const auto& [obj, editor] : m_objs)
    if (editor.getCreateObj2D()) return true;
  return false;
}

void ResistanceLibProperties::setCreateObj2D(bool create) {
  if (!m_isCompObj) return m_maker.setCreateObj2D(create);
  for (auto& [obj, editor] : m_objs) editor.setCreateObj2D(create);
}

bool ResistanceLibProperties::getDrawSeams() const {
  if (!m_isCompObj) return m_maker.getDrawSeam();
  for (const auto& [obj, editor] : m_objs)
    if (editor.getDrawSeam()) return true;
  return false;
}

void ResistanceLibProperties::setDrawSeams(bool draw) {
  if (!m_isCompObj) return m_maker.setDrawSeam(draw);
  for (auto& [obj, editor] : m_objs) editor.setDrawSeam(draw);
}

// ---------------------------------------------------------------- writing

void ResistanceLibProperties::createTmpAllObj() {
  for (const auto& [obj, editor] : m_objs)
    if (vtapi::IModelUserObjectPtr user = obj) user->SetClassId(user->GetClassId());
}

void ResistanceLibProperties::createTmpObjs() {
  if (m_isCompObj) return createTmpAllObj();
  createTmpObj();
}

void ResistanceLibProperties::NeedUpdate() {
  if (m_isCompObj) {
    NeedUpdateAll();
    // The page shows the first spot object as written.
    waf::getEditor(vtapi::IModelObjectPtr(editedObject()), m_maker);
    return;
  }
  NeedUpdateSingle(vtapi::IModelObjectPtr(editedObject()), m_maker);
}

void ResistanceLibProperties::NeedUpdateAll() {
  for (const auto& [obj, editor] : m_objs) NeedUpdateSingle(obj, editor);
}

void ResistanceLibProperties::NeedUpdateSingle(const vtapi::IModelObjectPtr& obj,
                                               const ResistanceSingleObjVisualEditor& editor) {
  if (!obj) return;
  if (editor.getPrimaryModel()) writeModel(ResistancePageWrapper(obj), *editor.getPrimaryModel());
  VeltraAppl::SetUDOParamsModified(obj);
}

// ---------------------------------------------------------------- values

bool ResistanceLibProperties::UpdateProperty(const vtapi::IPropertyParamPtr& param) {
  param->SetResourceModule(ModuleInstance().Handle());
  switch (param->GetPropertyId()) {
    case ID_CREATE_OBJ2D_PROPERTY: param->SetValue(welding_pages::propertyValue(getCreateObj2D())); break;
    case ID_DRAW_SEAM_PROPERTY: param->SetValue(welding_pages::propertyValue(getDrawSeams())); break;
    case ID_EDIT_WELD_SYMBOLS: {
      param->SetAuxiliaryText(L"");
      const ResistanceSingleObjModelPtr& model = m_maker.getPrimaryModel();
      param->SetValue(welding_pages::propertyValue(model ? model->getLeaderText(ltt_TextOnShelf) : std::wstring()));
      break;
    }
    default: break;
  }
  return true;
}

int32_t ResistanceLibProperties::ApplyProperty(const vtapi::IPropertyParamPtr& param) {
  switch (param->GetPropertyId()) {
    case ID_CREATE_OBJ2D_PROPERTY:
    case ID_DRAW_SEAM_PROPERTY: {
      createTmpObjs();
      const bool on = param->GetValue().GetBool();
      if (param->GetPropertyId() == ID_CREATE_OBJ2D_PROPERTY) setCreateObj2D(on);
      else setDrawSeams(on);
      NeedUpdate();
      break;
    }
    case ID_EDIT_WELD_SYMBOLS: {
      createTmpObj();
      WeldingModuleTransParam block;
      if (welding_pages::applyDesignation(param, block)) applyDesignation(block);
      NeedUpdate();
      break;
    }
    default: break;
  }
  return 1;
}

// A composite spreads the block as the joint's editor does and keeps it as its common designation.
void ResistanceLibProperties::applyDesignation(const WeldingModuleTransParam& block) {
  if (!m_isCompObj) return m_maker.fillDesignationBySeamlineParams(block);
  ResistanceCompObjModelParam common;
  const CompTrObject compWrapper = ResistancePageWrapper(m_compObj);
  if (!readModel(compWrapper, common)) return;
  common.m_commonDesignation = block;
  writeModel(compWrapper, common);
  for (size_t position = 0; position < m_objs.size(); ++position) {
    WeldingModuleTransParam own;
    ResistanceCompObjVisualEditor::fillDesignationOf(m_objs[position].second, own, block,
                                                     static_cast<int32_t>(position) == common.m_fullDesignationIndex);
  }
}

WeldingModuleTransParam ResistanceLibProperties::currentDesignation() const {
  WeldingModuleTransParam block;
  if (m_isCompObj) {
    ResistanceCompObjModelParam common;
    if (readModel(ResistancePageWrapper(m_compObj), common) && !common.m_commonDesignation.Get3DParams().empty())
      return common.m_commonDesignation;
  }
  const WeldingRebuilderBase designation;
  designation.fillSeamlineParams(block);
  designation.createDescriptionParams(block);
  const ResistanceSingleObjModelPtr& model = m_maker.getPrimaryModel();
  if (model && !model->m_macroObject.m_params2D.empty()) {
    block.SetParams2D(model->m_macroObject.m_params2D);
    return block;
  }
  Singleton<SeamlineModule>::Instance().FillDesignationParam(CreateWeldSymbols, &block);
  return block;
}

bool ResistanceLibProperties::OnChoiceProperty(const vtapi::IPropertyParamPtr& param) {
  param->SetResourceModule(ModuleInstance().Handle());
  if (param->GetPropertyId() != ID_EDIT_WELD_SYMBOLS || !editedObject()) return false;
  WeldingModuleTransParam block = currentDesignation();
  if (!Singleton<SeamlineModule>::Instance().RunCommand(EditWeldSymbols, &block)) return false;
  param->SetValueList(welding_pages::designationValues(block));
  param->SetValue(welding_pages::propertyValue(block.Get3DParams()));
  return true;
}
