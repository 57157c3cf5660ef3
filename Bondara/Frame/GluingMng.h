#pragma once
// The application manager of the glued-joint process: the gluing objects' own work folder.
#include "Frame/WeldingMng.h"

class GluingMng : public WeldingMng {
 public:
  explicit GluingMng(vtapi::IVeltraDocumentPtr document);

  void getFolderIds(std::wstring& folderGuid, int32_t& folderCommandId, int32_t& folderIcon,
                    std::wstring& folderName) override;
  std::wstring getFolderName(int32_t stringId) override;
  ~GluingMng() override;
};
