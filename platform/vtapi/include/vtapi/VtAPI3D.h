#pragma once
// Host services reached by the 3D library: balloons of the application, and a document's
// property manager and user-data storage. Included by VtAPI.h.
#include <cstdint>
#include <string>
#include <utility>

#include "vtapi/VtEnums.h"
#include "vtapi/VtObject.h"

namespace vtapi {

// ---------------------------------------------------------------- balloons

// Notes shown to the user near the main window. Offered by the application object.
class IBalloonService : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(301);
  // buttons is a vtMessageButtonSetEnum; returns the button pressed (vtMessageButtonEnum).
  virtual int32_t ShowBalloon(const std::wstring& text, vtMessageTypeEnum type, int32_t buttons, bool modal) = 0;
};
VTAPI_SMART_PTR(IBalloonService);

// ---------------------------------------------------------------- document properties

using NumericId = uint64_t;

// The description of a host object property.
class IProperty : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(302);
  virtual NumericId GetId() = 0;
  virtual std::wstring GetName() = 0;
  virtual bool IsReadOnly() = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
};
VTAPI_SMART_PTR(IProperty);

// The property descriptions of a document, in the order they were added.
class IPropertyMng : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(303);
  virtual int32_t GetPropertyCount() = 0;
  virtual IPropertyPtr GetPropertyByIndex(int32_t index) = 0;
  // The description with that id, or null.
  virtual IPropertyPtr GetProperty(NumericId id) = 0;
  // Adds a description; the one already present when the id is known.
  virtual IPropertyPtr AddProperty(NumericId id, const std::wstring& name) = 0;
};
VTAPI_SMART_PTR(IPropertyMng);

// ---------------------------------------------------------------- user-data storage

// A value of a user-data storage.
class StorageValue {
 public:
  StorageValue() = default;
  explicit StorageValue(std::wstring text) : text_(std::move(text)) {}
  const std::wstring& GetString() const { return text_; }
  void SetString(std::wstring text) { text_ = std::move(text); }

 private:
  std::wstring text_;
};

// Named values that libraries keep in a document, each under the password it was written with.
class IUserDataStorage : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(304);
  // False (and the value unchanged) when there is no value of that name or the password differs.
  virtual bool ReadValue(const std::wstring& name, const std::wstring& password, StorageValue& value) = 0;
  // Writes or replaces the value; false when a value of that name is kept under another password.
  virtual bool WriteValue(const std::wstring& name, const std::wstring& password, const StorageValue& value) = 0;
};
VTAPI_SMART_PTR(IUserDataStorage);

// Services every document offers besides its kind's interfaces.
class IDocumentServices : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(305);
  virtual IPropertyMngPtr GetPropertyMng() = 0;
  virtual IUserDataStoragePtr GetUserDataStorage() = 0;
};
VTAPI_SMART_PTR(IDocumentServices);

}  // namespace vtapi
