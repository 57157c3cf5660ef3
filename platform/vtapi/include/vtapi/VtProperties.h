#pragma once
// Object properties: values of a document's property descriptions kept for each object,
// property libraries (files of descriptions with their types and units), and the keepers
// through which a library sets an object's values. Included by VtAPI.h.
#include <cstdint>
#include <string>
#include <utility>

#include "vtapi/VtAPI3D.h"
#include "vtapi/VtObject.h"

namespace vtapi {

enum vtPropertyTypeEnum : int32_t {
  vtPropertyTypeNone = 0,
  vtPropertyTypeInt = 1,
  vtPropertyTypeDouble = 2,
  vtPropertyTypeString = 3,
  vtPropertyTypeBool = 4,
};

// One value of an object property: an integer, a double or a text.
class PropertyValue {
 public:
  void SetInt(int64_t value) {
    type_ = vtPropertyTypeInt;
    int_ = value;
  }
  void SetDouble(double value) {
    type_ = vtPropertyTypeDouble;
    double_ = value;
  }
  void SetString(std::wstring value) {
    type_ = vtPropertyTypeString;
    text_ = std::move(value);
  }
  void SetBool(bool value) {
    type_ = vtPropertyTypeBool;
    int_ = value ? 1 : 0;
  }
  bool GetBool() const { return int_ != 0; }
  vtPropertyTypeEnum GetType() const { return type_; }
  int64_t GetInt() const { return int_; }
  double GetDouble() const { return double_; }
  const std::wstring& GetString() const { return text_; }

 private:
  vtPropertyTypeEnum type_ = vtPropertyTypeNone;
  int64_t int_ = 0;
  double double_ = 0;
  std::wstring text_;
};

// The type and unit of a property description (offered by IProperty objects).
class IPropertyDescription : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(310);
  virtual vtPropertyTypeEnum GetValueType() = 0;
  // The unit text, for example "м" or "кг/м3"; empty for texts and counts.
  virtual std::wstring GetUnit() = 0;
};
VTAPI_SMART_PTR(IPropertyDescription);

// The comment a property library gives a description (offered by IProperty objects of a
// library); empty when it has none.
class IPropertyComment : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(316);
  virtual std::wstring GetComment() = 0;
};
VTAPI_SMART_PTR(IPropertyComment);

// The values of one object. Offered through IPropertyKeepers.
class IPropertyKeeper : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(311);
  // False (nothing kept) when the property is not a description of the document or the value's
  // type is not the description's.
  virtual bool SetPropertyValue(const IPropertyPtr& property, const PropertyValue& value) = 0;
  virtual bool GetPropertyValue(NumericId id, PropertyValue& value) = 0;
};
VTAPI_SMART_PTR(IPropertyKeeper);

// Editing a document's descriptions, and the keepers of its objects' values (offered by the
// document's property manager).
class IPropertyKeepers : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(312);
  // A new description of the document made from a description of a property library; it
  // becomes one of the document's when applied.
  virtual IPropertyPtr NewPropertyFrom(const IPropertyPtr& libraryDescription) = 0;
  virtual bool ApplyProperty(const IPropertyPtr& property) = 0;
  // Removes the description and its values from every object; false when there is none.
  virtual bool RemoveProperty(NumericId id) = 0;
  // The keeper of an object of the document (a macro object of a drawing).
  virtual IPropertyKeeperPtr GetPropertyKeeper(const IAPIObjectPtr& object) = 0;
  // The keeper of 3D product data by its key (the weld parameters of a 3D designation object).
  virtual IPropertyKeeperPtr GetProductDataKeeper(const std::wstring& key) = 0;
  // Brackets a rewrite of many values: (true, false) before it, (false, true) after it.
  virtual void UpdateDocument(bool begin, bool end) = 0;
};
VTAPI_SMART_PTR(IPropertyKeepers);

// Property libraries: files of descriptions (offered by the application).
class IPropertyLibraries : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(313);
  // The descriptions of a property-library file, or null when the file is missing or damaged;
  // error then tells why (for a damaged file, with the number of its line).
  virtual IPropertyMngPtr OpenPropertyLibrary(const std::wstring& path, std::wstring& error) = 0;
};
VTAPI_SMART_PTR(IPropertyLibraries);

// The name of a 3D object (offered by 3D user objects).
class IObject3DName : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(315);
  virtual std::wstring GetName() = 0;
  virtual void SetName(const std::wstring& name) = 0;
};
VTAPI_SMART_PTR(IObject3DName);

}  // namespace vtapi
