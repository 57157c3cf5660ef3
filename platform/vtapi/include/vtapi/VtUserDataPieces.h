#pragma once
// Pieces of an object's library data read in one call: a walk over many objects that needs a few
// fields of each large record asks for them together, and the host fetches them at once rather
// than one after the other. Objects of the host whose data are read so offer it beside
// IUserParameters.
#include <cstddef>
#include <span>

#include "vtapi/VtObject.h"

namespace vtapi {

// count bytes of the data from offset, copied to buffer.
struct UserDataPiece {
  size_t offset = 0;
  void* buffer = nullptr;
  size_t count = 0;
};

class IUserDataPieces : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7102);
  // The size of the data, and the pieces copied out when every one of them lies within the data
  // (true); when one does not, none is copied (false).
  virtual bool ReadUserDataPieces(std::span<const UserDataPiece> pieces, size_t& size) = 0;
};
VTAPI_SMART_PTR(IUserDataPieces);

}  // namespace vtapi
