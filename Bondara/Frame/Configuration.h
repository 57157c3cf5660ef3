#pragma once
// The welding settings a 3D document remembers from its last joint, and the seam report's
// options, kept as XML in the document's user-data storage.
#include <string>

#include "Frame/SeamsInfoParam.h"
#include "hlp22/IConfiguration.h"
#include "molvane/WeldingEnums.h"
#include "molvane/WeldingTypes.h"

class Configuration : public hlp22::IConfiguration {
 public:
  Configuration() = default;
  void readConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) override;
  void writeConfig(vtapi::IUserDataStoragePtr& storage, const std::wstring& password) override;
  std::wstring getCfgName() override { return cfgName; }
  ~Configuration() override;

  // The stored text: pugixml's print with a tab per level, without a declaration.
  void saveXML(std::wstring& out) const;
  // Applies a stored text; one that holds no "Configuration" element changes nothing.
  void loadXML(const std::wstring& in);

  SeamsInfoParam m_seamsInfoParam;
  std::wstring m_massParam;
  COLORREF m_objectColor = 0x005BADFF;
  WeldingBuildType m_buildType = wbt_GeometryOfTheWeld;
  bool m_createObj2D = true;
  bool m_drawSeam = true;
  WeldingModeType m_pathMode = WeldingModeType::trajectories;
};
