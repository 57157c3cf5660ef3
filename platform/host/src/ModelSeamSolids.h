#pragma once
// Seam-solid operations as model content: the host has the welding-object library read the
// operation's model and makes its result bodies, owned by the operation, in the operation's
// part: one body per marked seam, or the union of the marked seams' bodies. A body made again
// keeps the name and material the body at its place had.
namespace veltra {

class ModelUserObject;

// The class identifier the 3D library stamps on its seam-solid operations.
extern const wchar_t* const kSeamSolidPluginId;

// Rebuilds a seam-solid operation; other objects are left alone. An operation whose model
// cannot be read, or whose marked seams have no bodies, gives no body.
void RebuildSeamSolidObject(ModelUserObject& operation);

}  // namespace veltra
