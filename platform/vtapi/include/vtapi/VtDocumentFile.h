#pragma once
// The file a document stands for. Not included by VtAPI.h: include it where it is used.
#include <string>

#include "vtapi/VtAPI.h"

namespace vtapi {

// The full name of the file a document was opened from or last saved as (offered by documents):
// a model's own name need not be its file's. Empty for a document never saved.
class IDocumentFileName : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4816);
  virtual std::wstring GetFullFileName() = 0;
};
VTAPI_SMART_PTR(IDocumentFileName);

}  // namespace vtapi
