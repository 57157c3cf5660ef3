#pragma once
// Values of the welding-object library's type header that the 3D library reads: the name of
// the configuration object, the catalog locations of weld and glue materials, the name of a
// material's location property and the default description of a glue.
#include <cstdint>
#include <string>
#include <vector>

// A colour as 0x00BBGGRR.
using COLORREF = uint32_t;

// Each file that includes this header holds its own copy of these constants.
const std::wstring cfgName = L"BondaraConfiguration";

namespace w3d {

const std::wstring weldingLocation =
    L"<location producer=\"1EB9C616-BC33-4B47-A045-A171F86CDD07\" ver=\"2\" cls=\"CatalogData\" "
    L"id=\"11905927-d9e5-4ffa-ba45-973ce1a461eb\"></location>";
const std::wstring gluingLocation =
    L"<location producer=\"1EB9C616-BC33-4B47-A045-A171F86CDD07\" ver=\"2\" cls=\"GroupData\" "
    L"id=\"ff0aabbb-6bab-4e0d-b2d2-06e015f0450e\"></location>";

const std::wstring gluingXmlDef =
    L"<?xml version=\"1.0\"?>\n"
    L"<ArrayOfArrayOfTesPropValue xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"\n"
    L"                            xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    L"    <ArrayOfTesPropValue>\n"
    L"        <TesPropValue Name=\"Name\" Type=\"String\"></TesPropValue>\n"
    L"        <TesPropValue Name=\"8efb215c-dfe4-411c-b0ce-0b5018d5f718\" Source=\"ByProcess\">1000</TesPropValue>\n"
    L"        <TesPropValue Name=\"Толщина клеевого шва\" Source=\"ByProcess\">0.00015</TesPropValue>\n"
    L"        <TesPropValue Name=\"Коэффициент заполнения\" Source=\"ByProcess\">1</TesPropValue>\n"
    L"    </ArrayOfTesPropValue>\n"
    L"</ArrayOfArrayOfTesPropValue>";

// The code names of the weld-metal density in material descriptions.
inline std::vector<std::wstring> getWeldingCodeNames() { return {L"8efb215c-dfe4-411c-b0ce-0b5018d5f718"}; }

// One for the whole library: the property of a material description that holds its location.
extern const std::wstring locationName;

}  // namespace w3d
