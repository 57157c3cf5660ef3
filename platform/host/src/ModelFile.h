#pragma once
// The host's file format of 3D documents: UTF-8 text, one record a line, "key=value" fields.
// Numbers are written in their shortest exact form, texts quoted, bytes in hexadecimal.
#include <string>

#include "Application.h"

namespace veltra {

class Document;

// The text of the document's model, storage and property descriptions.
std::string WriteModelText(Document& document);
// A new document read from the text, not yet among the open documents; null, with a message
// naming the line, when the text is damaged.
vtapi::IVeltraDocumentPtr ReadModelText(Application& app, const std::string& text, std::wstring& error);

}  // namespace veltra
