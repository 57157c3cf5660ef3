#pragma once
// Names and numbers that several parts of the library rely on: where the drawing library lies,
// the drawing commands some commands are forwarded to, the realistic-section archives, the
// configuration XML names, the seam-report units, plug-in identifiers, precisions and the
// property of the total seam mass.
#include <cstdint>
#include <string>

#include "molvane/WeldingTypes.h"

namespace w3d {

// Once for the whole library.
extern const std::wstring seamlineFile;  // relative to the host's libraries folder
extern const std::wstring cRealisticSectionsLibFileName;
extern const std::wstring yRealisticSectionsLibFileName;
extern const std::wstring tRealisticSectionsLibFileName;
extern const std::wstring hRealisticSectionsLibFileName;

// Commands of the drawing library.
constexpr int32_t createWeldSymbols = 200;
constexpr int32_t inputTTCommand = 201;
constexpr int32_t tableSeamCommand = 228;
constexpr int32_t checkForGOSTCommand = 217;
constexpr int32_t updatePropsFromParamCommand = 219;
constexpr int32_t settingsCommand = 229;
constexpr int32_t helpCommand = 230;

}  // namespace w3d

namespace w3d_colors {
constexpr uint32_t BlackColor = 0;
}  // namespace w3d_colors

// Names of the configuration XML; each file that includes this header holds its own copy.
const std::wstring configurationNodeName = L"Configuration";
const std::wstring colorAttrName = L"Color";
const std::wstring weldingBuildTypeAttrName = L"WeldingBuildType";
const std::wstring createObj2DAttrName = L"CreateObj2D";
const std::wstring drawSeamAttrName = L"DrawSeam";
const std::wstring pathModeAttrName = L"PathMode";
const std::wstring massParamNodeName = L"MassParam";
const std::wstring seamsInfoNodeName = L"SeamsInfo";
const std::wstring massUnitsAttrName = L"MassUnits";
// Spelled as stored documents carry it.
const std::wstring lenghtUnitsAttrName = L"LenghtUnits";
// The precision is stored under the same attribute name as the mass units, before them.
const std::wstring precisionAttrName = L"MassUnits";

// Units of the seam report.
enum MassUnits : uint32_t { mu_G = 0, mu_KG = 1 };
enum LengthUnits : uint32_t { lu_MM = 0, lu_CM = 1, lu_DM = 2, lu_M = 3 };

// Plug-in objects and model-tree folders.
const std::wstring WELDING_FOLDER_PLUGIN_GUID = L"{B8F93724-DA15-4186-B3D0-1CAD93540E6C}";
const std::wstring GLUING_FOLDER_PLUGIN_GUID = L"{ED2ED619-BF95-4CED-B609-254BE75E3A5C}";
const std::wstring WELDING_CUTS_PLUGIN_GUID = L"{051BEC81-391F-43DA-9DE0-5CBEA6129169}";
const std::wstring WELDING_SOLIDS_PLUGIN_GUID = L"{42F3B7B3-48C1-46B9-BF4B-B794BE3F8521}";

namespace prcValue {
constexpr int areaPrc = 2;
constexpr int massPrc = 6;
constexpr int lengthPrc = 2;
}  // namespace prcValue

// The host property that holds the total mass of all seams of a document.
constexpr uint64_t SV_SVHOV_ALLMASS_HOV = 307894634301ull;
