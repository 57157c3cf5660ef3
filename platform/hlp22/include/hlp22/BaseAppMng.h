#pragma once
// The application manager of a library's processes: the document a process works in, the
// library's work folder in its model tree and the configuration kept in the document.
#include <cstdint>
#include <memory>
#include <string>

#include "hlp22/IConfiguration.h"
#include "vtapi/VtAPI.h"

namespace hlp22 {

class BaseAppMng {
 public:
  // On a part only: the objects of a part (and the work folder of the open document holding
  // it) are read, no configuration is kept.
  explicit BaseAppMng(vtapi::IPartPtr part);
  BaseAppMng(vtapi::IVeltraDocument3DPtr document, std::shared_ptr<IConfiguration> configuration);
  virtual ~BaseAppMng();
  BaseAppMng(const BaseAppMng&) = delete;
  BaseAppMng& operator=(const BaseAppMng&) = delete;

  virtual std::wstring getAppCfgObjName();
  virtual void getFolderIds(std::wstring& folderGuid, int32_t& folderCommandId, int32_t& folderIcon,
                            std::wstring& folderName) = 0;
  virtual std::wstring getLibraryName() = 0;
  virtual std::wstring getFolderName(int32_t stringId) = 0;
  virtual std::wstring getLibraryFileName() = 0;
  virtual std::wstring getAppPassword() = 0;
  virtual int32_t getCurrentVersion() = 0;

  const vtapi::IVeltraDocument3DPtr& getDocument() const { return m_document; }
  vtapi::IPartPtr getWorkPart() const;
  const std::shared_ptr<IConfiguration>& getConfiguration() const { return m_configuration; }
  // The library's folder in the top part, one per folder GUID: found again by the GUID, made
  // when the document has none.
  vtapi::IModelObjectPtr getWorkFolder();
  // Reads or writes the configuration in the document's user-data storage; false without a
  // configuration or a storage.
  bool readConfiguration();
  bool writeConfiguration();

 private:
  vtapi::IUserDataStoragePtr Storage() const;
  // The document, or for a manager on a part the open document whose model holds the part.
  vtapi::IVeltraDocument3DPtr HoldingDocument() const;

  vtapi::IVeltraDocument3DPtr m_document;
  vtapi::IPartPtr m_part;
  std::shared_ptr<IConfiguration> m_configuration;
};
using BaseAppMngPtr = std::shared_ptr<BaseAppMng>;

}  // namespace hlp22
