#pragma once
// The layers of a 2D document's views and the curve test (vtapi::IDrawingLayers,
// vtapi::ICurveTest).
#include "vtapi/VtAPI.h"

namespace veltra {

class Document;
// The document's layer or curve-test interface for that id, or null for any other id.
vtapi::IAPIObject* QueryDocumentLayers(Document& document, vtapi::IAPIObjectIID id);

}  // namespace veltra
