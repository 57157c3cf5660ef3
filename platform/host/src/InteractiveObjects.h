#pragma once
// Objects the user makes or edits with the host's own commands while a library waits, from the
// points and answers a test or scenario queued; and the placement of a macro object with its
// angle and mirror flag, kept in a record of its own.
#include <vector>

#include "DrawModel.h"
#include "vtapi/VtInteractive.h"

namespace veltra {

class Document;

vtapi::IAPIObject* QueryInteractiveObjects(Document& document, vtapi::IAPIObjectIID id);

// The record kind of a macro's angle and mirror flag (a macro placed without them has none).
KindSpec MacroFrameKind();
// The placement as a transform from the macro's coordinates to its view's.
Transform MacroFrameTransform(const Node& macro);
void GetMacroFrame(const Node& macro, double& x, double& y, double& angle, bool& mirrored);
void SetMacroFrame(Node& macro, double x, double y, double angle, bool mirrored);
// The macro was turned or mirrored with the objects of its view: its angle and flag follow.
void TransformMacroFrame(Node& macro, const Transform& transform);
vtapi::IDrawingObjectPtr FindInMacroCoordinates(Node& macro, double x, double y, double radius,
                                                const vtapi::IFindObjectParamPtr& param);
std::vector<vtapi::IDrawingObjectPtr> CopyInMacroCoordinates(Node& macro,
                                                             const std::vector<vtapi::IDrawingObjectPtr>& objects);
bool AddInMacroCoordinates(Node& macro, const std::vector<vtapi::IDrawingObjectPtr>& objects);

}  // namespace veltra
