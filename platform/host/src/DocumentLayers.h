#pragma once
// The layers of a 2D document's views (vtapi::IDrawingLayers).
#include "vtapi/VtAPI.h"

namespace veltra {

class Document;
// The document's layer interface for that id, or null for any other id.
vtapi::IAPIObject* QueryDocumentLayers(Document& document, vtapi::IAPIObjectIID id);

}  // namespace veltra
