#pragma once
// What every document keeps for the libraries: its property descriptions and its user-data
// storage.
#include <list>
#include <map>
#include <unordered_map>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "Application.h"

namespace veltra {

class Property final : public HostObject<vtapi::IProperty, vtapi::IPropertyDescription, vtapi::IPropertyComment> {
 public:
  Property(vtapi::NumericId id, std::wstring name, vtapi::vtPropertyTypeEnum type = vtapi::vtPropertyTypeNone,
           std::wstring unit = {}, std::wstring comment = {})
      : id_(id), name_(std::move(name)), type_(type), unit_(std::move(unit)), comment_(std::move(comment)) {}
  std::wstring GetComment() override { return comment_; }
  vtapi::NumericId GetId() override { return id_; }
  std::wstring GetName() override { return name_; }
  bool IsReadOnly() override { return readOnly_; }
  void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
  vtapi::vtPropertyTypeEnum GetValueType() override { return type_; }
  std::wstring GetUnit() override { return unit_; }

 private:
  vtapi::NumericId id_;
  std::wstring name_;
  vtapi::vtPropertyTypeEnum type_;
  std::wstring unit_;
  std::wstring comment_;
  bool readOnly_ = false;
};

// The property descriptions of a document (or of a property library), with the values its
// objects keep in memory (DocumentPropertyValues.cpp).
class PropertyManager final : public HostObject<vtapi::IPropertyMng, vtapi::IPropertyKeepers> {
 public:
  // A document's manager knows the host's system properties of objects by id; they are not
  // among its own descriptions (count and index). A 3D document's objects have one more.
  static vtapi::IPropertyMngPtr NewDocumentProperties(bool threeD = false);

  int32_t GetPropertyCount() override { return static_cast<int32_t>(properties_.size()); }
  vtapi::IPropertyPtr GetPropertyByIndex(int32_t index) override;
  vtapi::IPropertyPtr GetProperty(vtapi::NumericId id) override;
  vtapi::IPropertyPtr AddProperty(vtapi::NumericId id, const std::wstring& name) override;
  void AddDescription(vtapi::IPropertyPtr property) { properties_.push_back(std::move(property)); }

  // IPropertyKeepers
  vtapi::IPropertyPtr NewPropertyFrom(const vtapi::IPropertyPtr& libraryDescription) override;
  bool ApplyProperty(const vtapi::IPropertyPtr& property) override;
  bool RemoveProperty(vtapi::NumericId id) override;
  vtapi::IPropertyKeeperPtr GetPropertyKeeper(const vtapi::IAPIObjectPtr& object) override;
  vtapi::IPropertyKeeperPtr GetProductDataKeeper(const std::wstring& key) override;
  void UpdateDocument(bool begin, bool end) override;

  // What tests and the file writer read.
  using Values = std::map<vtapi::NumericId, vtapi::PropertyValue>;
  const Values* ObjectValues(const vtapi::IAPIObjectPtr& object) const;
  // Whether the object is the document that owns this manager.
  bool IsOwner(const vtapi::IAPIObjectPtr& object) const;
  const Values* ProductDataValues(const std::wstring& key) const;
  const std::vector<std::pair<bool, bool>>& UpdateCalls() const { return updateCalls_; }
  // What the document file writes and restores: every object's values, by object identity (a
  // list: the keepers hold their object's values while other objects are added).
  using ObjectValueList = std::list<std::pair<vtapi::IAPIObjectPtr, Values>>;
  const ObjectValueList& AllObjectValues() const { return objectValues_; }
  void Restore(const std::vector<vtapi::IPropertyPtr>& descriptions, const ObjectValueList& values);
  // What the model file restores: the values of 3D product data, by key.
  void RestoreProductData(std::map<std::wstring, Values> values) { productValues_.merge(values); }

 private:
  friend class ObjectPropertyKeeper;
  std::vector<vtapi::IPropertyPtr> properties_;
  std::vector<vtapi::IPropertyPtr> systemProperties_;
  ObjectValueList objectValues_;
  // The entry of objectValues_ of each object identity, so that a keeper is found at once.
  std::unordered_map<const vtapi::IAPIObject*, Values*> valuesByIdentity_;
  std::map<std::wstring, Values> productValues_;
  // The values of the document that owns the manager, kept without a reference to it: the
  // document owns the manager, and a reference back would keep both alive.
  Values ownerValues_;
  std::vector<std::pair<bool, bool>> updateCalls_;
};

// A value as text: an integer, a double in its shortest exact form, or a quoted text.
std::string PropertyValueText(const vtapi::PropertyValue& value);
// Whether a description of that type takes the value (a finite number, any text).
bool AcceptsValue(vtapi::vtPropertyTypeEnum type, const vtapi::PropertyValue& value);
// The type names of property files: "none", "int", "double", "string".
const char* PropertyTypeName(vtapi::vtPropertyTypeEnum type);
bool PropertyTypeFromName(std::string_view name, vtapi::vtPropertyTypeEnum& type);

class UserDataStorage final : public HostObject<vtapi::IUserDataStorage> {
 public:
  bool ReadValue(const std::wstring& name, const std::wstring& password, vtapi::StorageValue& value) override;
  bool WriteValue(const std::wstring& name, const std::wstring& password, const vtapi::StorageValue& value) override;

  struct Stored {
    std::wstring password;
    vtapi::StorageValue value;
  };
  const std::map<std::wstring, Stored>& Values() const { return values_; }

 private:
  std::map<std::wstring, Stored> values_;
};

}  // namespace veltra
