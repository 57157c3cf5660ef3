#pragma once
// Pieces of an object's library data read in one call: a walk over many objects that needs a few
// fields of each large record asks for them together, and the host fetches them at once rather
// than one after the other. Macro objects offer it beside IUserParameters, their collections the
// read of a run of items.
#include <cstddef>
#include <cstdint>
#include <functional>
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

// The same pieces of the data of a run of items of a collection of macro objects, read in one
// call: the host fetches the items ahead of copying them, so that a walk over a view's
// designations does not wait for each object's record in turn.
class IItemsUserDataPieces : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7104);
  // Called for each item of the run in order once its pieces are in their buffers (read true) or,
  // when one of them does not lie within its data, none is (read false); size is the size of the
  // item's data. Returning false ends the run.
  using TakeItem = std::function<bool(int32_t index, size_t size, bool read)>;
  // The run is the items from first, count of them or as many as the collection holds from there;
  // the number of items taken.
  virtual int32_t ReadItemsUserDataPieces(int32_t first, int32_t count, std::span<const UserDataPiece> pieces,
                                          const TakeItem& take) = 0;
};
VTAPI_SMART_PTR(IItemsUserDataPieces);

}  // namespace vtapi
