#pragma once
// The property page of a spot-weld object (commands 989 and 990): its designation and the two
// switches of the 2D designation and the drawn seam. For a composite the page shows its first
// spot object and applies a change to every spot object; each change rewrites the models at once.
#include <utility>
#include <vector>

#include "Resistance/ed_resistance_singleobj_editor.h"
#include "hlp22/BaseLibProperties.h"

class ResistanceLibProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  using SingleObj = std::pair<vtapi::IModelObjectPtr, ResistanceSingleObjVisualEditor>;

  ResistanceLibProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly);
  ~ResistanceLibProperties() override;

  // Loads the edited object's spot model; a composite's spot objects with theirs.
  void init() override;
  // The property id at the index; 0 outside 0 to 3 or without an edited object.
  int32_t GetPropertyID(int index) const;

  std::wstring GetGroupName() override;
  bool GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) override;
  bool UpdateProperty(const vtapi::IPropertyParamPtr& param) override;
  int32_t ApplyProperty(const vtapi::IPropertyParamPtr& param) override;
  bool OnChoiceProperty(const vtapi::IPropertyParamPtr& param) override;

  // The switches: for a composite any spot object's flag, set on all of them.
  bool getCreateObj2D() const;
  void setCreateObj2D(bool create);
  bool getDrawSeams() const;
  void setDrawSeams(bool draw);

  void createTmpAllObj();
  void createTmpObjs();
  void NeedUpdate();
  void NeedUpdateAll();
  void NeedUpdateSingle(const vtapi::IModelObjectPtr& obj, const ResistanceSingleObjVisualEditor& editor);

  const ResistanceSingleObjVisualEditor& editor() const { return m_maker; }
  bool isCompObj() const { return m_isCompObj; }
  const std::vector<SingleObj>& singleObjs() const { return m_objs; }

 private:
  // The block the designation dialog opens on: the object's current designation.
  WeldingModuleTransParam currentDesignation() const;
  void applyDesignation(const WeldingModuleTransParam& block);

  ResistanceSingleObjVisualEditor m_maker;
  bool m_isCompObj = false;
  std::vector<SingleObj> m_objs;
  // The selected composite; its common designation and full-designation index.
  vtapi::IModelObjectPtr m_compObj;
};
