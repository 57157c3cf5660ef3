#pragma once
// Pictures of 3D documents: the bodies from their tessellation, the selection highlighted,
// the phantoms over them, drawn with Qt into a PNG file.
#include <filesystem>
#include <string>

#include "veltra/Host.h"

namespace veltra {

class Document;

bool WriteModelPicture(Document& document, const std::filesystem::path& file, const ModelPictureOptions& options,
                       std::wstring& error);

}  // namespace veltra
