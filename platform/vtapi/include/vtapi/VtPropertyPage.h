#pragma once
// The host's property panel of a selected library object: the library's page describes its
// properties one by one into property parameters, shows their values and applies the
// user's changes. Included by VtAPI.h.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtObject.h"
#include "vtapi/VtProperties.h"

namespace vtapi {

enum vtObjectPropertyControlTypeEnum : int32_t {
  vtOPControlGroup = 0,
  vtOPControlEditDouble = 7,
  vtOPControlEditInt = 10,
  vtOPControlListCheck = 15,
  vtOPControlListString = 17,
  vtOPControlEdit = 31,
  vtOPControlExternalStringEdit = 35,
  vtOPControlFontImageList = 38,
  vtOPControlExternalText = 44,
  vtOPControlUserLineStyle = 47,
};

// One property of the panel as the page describes it.
class IPropertyParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(746);
  virtual int32_t GetPropertyId() = 0;
  virtual void SetPropertyId(int32_t id) = 0;
  // The resource module in which the host finds the caption (the string of the property id).
  virtual void SetResourceModule(void* module) = 0;
  virtual void SetControlType(vtObjectPropertyControlTypeEnum type) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetMinMax(double minValue, double maxValue) = 0;
  virtual void SetAuxiliaryText(const std::wstring& text) = 0;
  virtual void SetValue(const PropertyValue& value) = 0;
  virtual PropertyValue GetValue() = 0;
  virtual void SetValueList(const std::vector<PropertyValue>& values) = 0;
  virtual std::vector<PropertyValue> GetValueList() = 0;
};
VTAPI_SMART_PTR(IPropertyParam);

// The property page of a library object (offered by the library's ILibraryPropertiesObject).
class ILibraryPropertyPage : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(747);
  virtual std::wstring GetGroupName() = 0;
  // Describes the property at the index; false past the last one.
  virtual bool GetProperty(int32_t index, const IPropertyParamPtr& param) = 0;
  // Shows the property's current value.
  virtual bool UpdateProperty(const IPropertyParamPtr& param) = 0;
  virtual int32_t ApplyProperty(const IPropertyParamPtr& param) = 0;
  // The property's choice button; true when it left new values in the property's value list.
  virtual bool OnChoiceProperty(const IPropertyParamPtr& param) = 0;
};
VTAPI_SMART_PTR(ILibraryPropertyPage);

}  // namespace vtapi
