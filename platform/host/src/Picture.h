#pragma once
// Pictures of a 2D document: every view at its place, scale and angle on the sheet, drawn
// into <base>.svg and <base>.png (4 pixels a millimetre).
#include <QImage>
#include <QSize>
#include <filesystem>
#include <string>

#include "DrawModel.h"

namespace veltra {

bool WritePictures(Node& root, const std::filesystem::path& base, std::string& error);
// The views of the document fitted into an image of the size, on white.
QImage RenderPicture(Node& root, const QSize& size);
// A line of text with the host's sign markup drawn as its signs, centred in an image of the size.
QImage RenderMarkupLine(const std::wstring& text, const QSize& size);

}  // namespace veltra
