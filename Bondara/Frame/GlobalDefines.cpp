/*
 * Defines the file names declared extern in the header, so the whole library shares one copy of
 * each.
 */
#include "Frame/GlobalDefines.h"

namespace w3d {

const std::wstring seamlineFile = L"Seamline/libSeamline.vlb";
const std::wstring cRealisticSectionsLibFileName = L"C_welds.vle";
const std::wstring yRealisticSectionsLibFileName = L"Y_welds.vle";
const std::wstring tRealisticSectionsLibFileName = L"T_welds.vle";
const std::wstring hRealisticSectionsLibFileName = L"H_welds.vle";

}  // namespace w3d
