#pragma once
// Objects that libraries make in documents: they carry the library attributes (file, service,
// command) and the library's data bytes through IUserParameters.
#include <string>
#include <utility>
#include <vector>

#include "Application.h"
#include "vtapi/VtUserAttributes.h"

namespace veltra {

template <class... Extra>
class LibraryObject
    : public HostObject<vtapi::IVeltraAPIObject, vtapi::IUserParameters, vtapi::IUserAttributesCompare, Extra...> {
 public:
  explicit LibraryObject(vtapi::VeltraAPIObjectTypeEnum type) : type_(type) {}

  vtapi::VeltraAPIObjectTypeEnum GetObjectType() override { return type_; }
  std::wstring GetLibraryFileName() override { return libraryFileName_; }
  std::wstring GetServiceName() override { return serviceName_; }
  int32_t GetCommandNumber() override { return commandNumber_; }
  void SetLibraryAttributes(const std::wstring& libraryFileName, const std::wstring& serviceName,
                            int32_t commandNumber) override {
    libraryFileName_ = libraryFileName;
    serviceName_ = serviceName;
    commandNumber_ = commandNumber;
  }
  bool IsLibraryFileName(std::wstring_view name) override { return libraryFileName_ == name; }
  bool IsServiceName(std::wstring_view name) override { return serviceName_ == name; }
  std::vector<uint8_t> GetUserData() override { return userData_; }
  size_t GetUserDataSize() override { return userData_.size(); }
  bool ReadUserData(size_t offset, void* buffer, size_t count) override {
    return ReadBytes(userData_, offset, buffer, count);
  }
  bool SetUserData(const std::vector<uint8_t>& data) override {
    userData_ = data;
    return true;
  }

 private:
  vtapi::VeltraAPIObjectTypeEnum type_;
  std::wstring libraryFileName_;
  std::wstring serviceName_;
  int32_t commandNumber_ = 0;
  std::vector<uint8_t> userData_;
};

// The parameter bytes of a 3D designation object (its stored record).
class DesignationParamData {
 public:
  bool Get(std::vector<uint8_t>& data) const {
    if (bytes_.empty()) return false;
    data = bytes_;
    return true;
  }
  void Set(const std::vector<uint8_t>& data) { bytes_ = data; }

 private:
  std::vector<uint8_t> bytes_;
};

// An object of a library in a 3D model (a welding object, a spot weld, a user designation, ...).
// Its parameters are the weld parameters with the orientation of its designation and the key of
// its product data; it has a name of its own; it answers as a macro and, as a designation, by its
// type (607 a user designation, 611 a composite one).
class UserObject3D final
    : public LibraryObject<vtapi::IUserObject3D, vtapi::IWeldingParam, vtapi::IMacroObject3D,
                           vtapi::IUserDesignationCompObj, vtapi::IObject3DName> {
 public:
  explicit UserObject3D(vtapi::VeltraAPIObjectTypeEnum type)
      : LibraryObject(type), productDataKey_(L"product-" + std::to_wstring(++objectCount_)) {}
  vtapi::IAPIObjectPtr GetParameters() override {
    return vtapi::IAPIObjectPtr(static_cast<vtapi::IWeldingParam*>(this));
  }
  bool GetOrientationMatrix(std::vector<double>& matrix) override {
    if (matrix_.empty()) return false;
    matrix = matrix_;
    return true;
  }
  void SetOrientationMatrix(std::vector<double> matrix) { matrix_ = std::move(matrix); }
  std::wstring GetProductDataKey() override { return productDataKey_; }
  bool GetParamData(std::vector<uint8_t>& data) override { return paramData_.Get(data); }
  bool SetParamData(const std::vector<uint8_t>& data) override {
    paramData_.Set(data);
    return true;
  }
  std::wstring GetName() override { return name_; }
  void SetName(const std::wstring& name) override { name_ = name; }

 private:
  static inline int objectCount_ = 0;
  std::vector<double> matrix_;
  std::wstring productDataKey_;
  std::wstring name_;
  DesignationParamData paramData_;
};

}  // namespace veltra
