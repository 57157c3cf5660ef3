#pragma once
// What the pages of the settings dialog share: their frame and focus looks, the record they edit
// and the path of a stored folder or file.

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"

namespace settings_pages {

inline const QString kInsetStyle = QStringLiteral("QLabel{border-style: inset; border-width: 1px;}");
inline const QString kFocusStyle = QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}");
inline constexpr int32_t kAppBoardBit = 0x80;  // lParCom3 bit 7: the 2D3D variant of the application panels

inline ParamLibCommand& Record() { return g_CSeamline->GetParLib(); }
inline std::filesystem::path PathOf(const std::wstring& path) { return std::filesystem::path(ToUtf8(path)); }

}  // namespace settings_pages
