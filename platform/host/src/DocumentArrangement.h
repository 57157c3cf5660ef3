#pragma once
// The arrangement of a 2D document's objects (vtapi::IObjectArrangement).
#include "vtapi/VtAPI.h"

namespace veltra {

class Document;
// The document's arrangement interface for that id, or null for any other id.
vtapi::IAPIObject* QueryDocumentArrangement(Document& document, vtapi::IAPIObjectIID id);

}  // namespace veltra
