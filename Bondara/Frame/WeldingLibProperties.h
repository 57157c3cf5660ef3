#pragma once
// The property page of a single welding object (command 999): its designation, drawing flags,
// material and mass, shown from and applied to the seam's own model.
#include "WeldData/WeldingVisualEditor.h"
#include "hlp22/BaseLibProperties.h"

class WeldingLibProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  using BaseLibProperties::BaseLibProperties;

  // Reads the edited seam's stored model; a seam that cannot be read gets a page without
  // properties and a balloon.
  void init() override;
  // The property id at the index, or 0 past the list or without a readable edited seam.
  int32_t GetPropertyID(int index) const;

  std::wstring GetGroupName() override;
  bool GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) override;
  bool UpdateProperty(const vtapi::IPropertyParamPtr& param) override;
  int32_t ApplyProperty(const vtapi::IPropertyParamPtr& param) override;
  bool OnChoiceProperty(const vtapi::IPropertyParamPtr& param) override;

  const WeldingVisualEditor& editor() const { return m_maker; }

 private:
  void rebuild();

  WeldingVisualEditor m_maker;
  bool m_readable = false;
};
