#pragma once
// The application manager of the welding processes: how the library names itself, its work
// folder and its configuration in a document.
#include <memory>
#include <string>

#include "hlp22/BaseAppMng.h"

class WeldingMng : public hlp22::BaseAppMng {
 public:
  // On a part only: its welding objects are read, no configuration is kept.
  explicit WeldingMng(vtapi::IPartPtr part);
  // On a document with a fresh configuration; no 3D document when it is absent or not 3D.
  explicit WeldingMng(vtapi::IVeltraDocumentPtr document);

  std::wstring getAppCfgObjName() override;
  void getFolderIds(std::wstring& folderGuid, int32_t& folderCommandId, int32_t& folderIcon,
                    std::wstring& folderName) override;
  std::wstring getLibraryName() override;
  std::wstring getFolderName(int32_t stringId) override;
  std::wstring getLibraryFileName() override;
  std::wstring getAppPassword() override;
  int32_t getCurrentVersion() override;
  ~WeldingMng() override;
};
using WeldingMngPtr = std::shared_ptr<WeldingMng>;
