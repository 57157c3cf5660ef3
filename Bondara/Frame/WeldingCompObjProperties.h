#pragma once
// The property page of a composite welding object (command 998): the parameters its seams
// share, the total mass and which seam carries the full designation; a change goes into every
// seam and rebuilds the joint.
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "hlp22/BaseLibProperties.h"

class WeldingCompObjProperties final : public LibPropVtAPi::BaseLibProperties {
 public:
  // The library's curve styles are read through a hidden fragment kept for the page's life.
  WeldingCompObjProperties(vtapi::IVeltraDocument3DPtr document, bool readOnly);
  ~WeldingCompObjProperties() override;

  // Loads the edited composite with its seams; one that cannot be read gets a page without
  // properties and a balloon.
  void init() override;
  int32_t GetPropertyID(int index) const;

  std::wstring GetGroupName() override;
  bool GetProperty(int32_t index, const vtapi::IPropertyParamPtr& param) override;
  bool UpdateProperty(const vtapi::IPropertyParamPtr& param) override;
  int32_t ApplyProperty(const vtapi::IPropertyParamPtr& param) override;
  bool OnChoiceProperty(const vtapi::IPropertyParamPtr& param) override;

  WeldingVisualProcessDataManager& dataManager() { return m_dataMng; }

 private:
  void rebuild();
  // The chosen seam carries the full designation; false when nothing changed.
  bool chooseFullSeam(const std::wstring& name);

  WeldingVisualProcessDataManager m_dataMng;
  vtapi::IVeltraDocument2DPtr m_tempDoc2D;
  std::wstring m_tempFileName;
  bool m_readable = false;
};
