#pragma once
// A library's configuration object kept in a document's user-data storage under its name.
#include <string>

#include "vtapi/VtAPI.h"

namespace hlp22 {

class IConfiguration {
 public:
  virtual void readConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) = 0;
  virtual void writeConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) = 0;
  virtual std::wstring getCfgName() = 0;
  virtual ~IConfiguration() = default;
};

}  // namespace hlp22
