#pragma once
// The insertion fragments of a 2D document (DocumentInsertionFragments.cpp).
#include "vtapi/VtAPI.h"

namespace veltra {

class Document;

// IInsertionFragments of a drawing or fragment; null for other documents.
vtapi::IAPIObject* QueryInsertionFragments(Document& document, vtapi::IAPIObjectIID id);

}  // namespace veltra
