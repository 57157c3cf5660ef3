#pragma once
// The operations of parts as model content: a user-object operation of the 3D library's cut
// class carries a cut model whose tool bodies the host takes out of its part's bodies, while
// the operation's switch variable (following the part variable its expression names) is on.
namespace veltra {

class ModelUserObject;

// Rebuilds the part of an operation (other objects are left alone).
void RebuildPartOperation(ModelUserObject& object);

}  // namespace veltra
