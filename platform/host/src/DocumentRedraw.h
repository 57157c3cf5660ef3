#pragma once
// The redraw of a 2D document's window (DocumentRedraw.cpp).
#include "vtapi/VtAPI.h"

namespace veltra {

class Document;

// IDocumentRedraw of a drawing or fragment; null for other documents and interfaces.
vtapi::IAPIObject* QueryDocumentRedraw(Document& document, vtapi::IAPIObjectIID id);

}  // namespace veltra
