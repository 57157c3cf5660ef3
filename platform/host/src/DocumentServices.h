#pragma once
// What every document keeps for the libraries: its property descriptions and its user-data
// storage.
#include <map>
#include <string>
#include <vector>

#include "Application.h"

namespace veltra {

class Property final : public HostObject<vtapi::IProperty> {
 public:
  Property(vtapi::NumericId id, std::wstring name) : id_(id), name_(std::move(name)) {}
  vtapi::NumericId GetId() override { return id_; }
  std::wstring GetName() override { return name_; }
  bool IsReadOnly() override { return readOnly_; }
  void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }

 private:
  vtapi::NumericId id_;
  std::wstring name_;
  bool readOnly_ = false;
};

class PropertyManager final : public HostObject<vtapi::IPropertyMng> {
 public:
  int32_t GetPropertyCount() override { return static_cast<int32_t>(properties_.size()); }
  vtapi::IPropertyPtr GetPropertyByIndex(int32_t index) override;
  vtapi::IPropertyPtr GetProperty(vtapi::NumericId id) override;
  vtapi::IPropertyPtr AddProperty(vtapi::NumericId id, const std::wstring& name) override;

 private:
  std::vector<vtapi::IPropertyPtr> properties_;
};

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
