#pragma once
// Welding objects as model content: the host has the welding-object library rebuild each
// single welding object of the 3D library from the model stored in it, giving the object its
// seam's body and the seam's mass, curve length and seam length as variables.
#include <string>

namespace veltra {

class Application;
class ModelUserObject;

// The notes of the three variables: the host-side texts of the 3D library's strings.
struct SeamVariableNotes {
  std::wstring mass, curveLength, seamLength;
};
SeamVariableNotes SeamVariableNotesOf(Application& app);

// Rebuilds a single welding object of the 3D library; other objects are left alone. A model
// that cannot be read or built leaves the object without body and variables, its data kept.
void RebuildWeldingObject(ModelUserObject& object, const SeamVariableNotes& notes);

}  // namespace veltra
