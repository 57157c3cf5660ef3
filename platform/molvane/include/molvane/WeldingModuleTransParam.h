#pragma once
// The designation block of one seam, exchanged with the drawing library: the version of the
// designation record bytes, the bytes themselves and the designation-parameter XML.
#include <cstdint>
#include <string>
#include <vector>

class WeldingModuleTransParam {
 public:
  int32_t GetVersion() const { return m_version; }
  void SetVersion(int32_t version) { m_version = version; }
  std::vector<uint8_t> GetParams2D() const { return m_dataWeldingModule2D; }
  void SetParams2D(const std::vector<uint8_t>& data) { m_dataWeldingModule2D = data; }
  std::wstring Get3DParams() const { return m_weldingTransParams; }
  void Set3DParams(const std::wstring& params) { m_weldingTransParams = params; }
  int32_t GetSize() const { return m_size; }
  void SetSize(int32_t size) { m_size = size; }

  bool operator==(const WeldingModuleTransParam&) const = default;

 private:
  int32_t m_size = 0;
  int32_t m_version = 0;
  std::vector<uint8_t> m_dataWeldingModule2D;
  std::wstring m_weldingTransParams;
};
