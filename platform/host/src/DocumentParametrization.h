#pragma once
// Parametrizing the objects of a 2D document: coincident ends, horizontal and vertical segments
// kept as constraint records of the document (vtapi::IDocumentParametrization).
#include "DrawModel.h"
#include "vtapi/VtAPI.h"

namespace veltra {

class Document;
// The document's parametrization interface for that id, or null for any other id.
vtapi::IAPIObject* QueryDocumentParametrization(Document& document, vtapi::IAPIObjectIID id);
// A new parameter object of kind vtKindParametrizationParam.
vtapi::IAPIObjectPtr NewParametrizationParam();
// The record kind of a constraint.
KindSpec ConstraintKind();

}  // namespace veltra
