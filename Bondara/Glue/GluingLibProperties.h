#pragma once
// The property page of a glued joint (commands 993 and 994): on the composite the designation
// can be changed, on the single object the glue; area and mass are shown only.
#include <string>

#include "Glue/ed_gluing_editor.h"
#include "hlp22/BaseLibProperties.h"

class GluingLibProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  explicit GluingLibProperties(vtapi::IVeltraDocument3DPtr doc, bool readOnly = false);
  ~GluingLibProperties() override;

  // Reads the joint of the page's object: on a composite, its single gluing object's.
  void init() override;
  std::wstring GetGroupName() override;
  int32_t GetPropertyID(int index) const;
  bool GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) override;
  bool UpdateProperty(const vtapi::IPropertyParamPtr& param) override;
  int32_t ApplyProperty(const vtapi::IPropertyParamPtr& param) override;
  bool OnChoiceProperty(const vtapi::IPropertyParamPtr& param) override;

  const GluingVisualEditor& editor() const { return m_maker; }
  bool isCompObj() const { return m_isCompObj; }

 private:
  bool isReadOnly(int32_t id) const;
  // The value of the single object's variable the model names; none without it.
  std::optional<double> variableValue(const std::wstring& note) const;
  void writeBack();

  GluingVisualEditor m_maker;
  bool m_isCompObj = false;
  // A composite without a single gluing object: nothing of it is the joint's model.
  bool m_withoutSingle = false;
};
