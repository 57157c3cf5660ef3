#pragma once
// Objects the user makes or edits with the host's own commands while a library waits (offered
// by 2D documents), and the own coordinate system of a macro object (offered by macro objects).
#include <cstdint>
#include <vector>

#include "vtapi/VtAPI2D.h"

namespace vtapi {

// Host object types of the sizes the host's commands make.
constexpr DrawingObjectTypeEnum vtDrLDimension = static_cast<DrawingObjectTypeEnum>(9);
constexpr DrawingObjectTypeEnum vtDrADimension = static_cast<DrawingObjectTypeEnum>(10);
constexpr DrawingObjectTypeEnum vtDrDDimension = static_cast<DrawingObjectTypeEnum>(13);
constexpr DrawingObjectTypeEnum vtDrRDimension = static_cast<DrawingObjectTypeEnum>(14);
constexpr DrawingObjectTypeEnum vtDrRBreakDimension = static_cast<DrawingObjectTypeEnum>(15);
constexpr DrawingObjectTypeEnum vtDrRough = static_cast<DrawingObjectTypeEnum>(16);
constexpr DrawingObjectTypeEnum vtDrLBreakDimension = static_cast<DrawingObjectTypeEnum>(38);
constexpr DrawingObjectTypeEnum vtDrABreakDimension = static_cast<DrawingObjectTypeEnum>(39);
constexpr DrawingObjectTypeEnum vtDrArcDimension = static_cast<DrawingObjectTypeEnum>(43);

class IInteractiveObjects : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6271);
  // The user makes an object of the type in the current view with the host's command for it;
  // the object made, or null when the user gave up or the host has no command for the type.
  virtual IDrawingObjectPtr CreateObjectInteractive(DrawingObjectTypeEnum type) = 0;
  // The user edits the object with the host's command for it; true when the change was
  // confirmed, false when it was cancelled (the object stays as it was).
  virtual bool EditObjectInteractive(const IDrawingObjectPtr& object) = 0;
};
VTAPI_SMART_PTR(IInteractiveObjects);

// A macro object's placement: its origin in the view, the angle of its x axis in degrees and
// whether it is mirrored (its y axis turned over before the angle). The objects inside stand
// in the view where they are shown; their macro coordinates are those the placement maps onto
// that place.
class IMacroFrame : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6272);
  virtual void GetFullPlacement(double& x, double& y, double& angle, bool& mirrored) = 0;
  // Sets the placement alone: the objects inside stay where they stand.
  virtual void SetFullPlacement(double x, double y, double angle, bool mirrored) = 0;
  // A point of the view in the macro's coordinates, in place.
  virtual void PointToMacro(double& x, double& y) = 0;
  // The object inside at a point given in the macro's coordinates (the direct child that holds
  // it), or null.
  virtual IDrawingObjectPtr FindObjectInMacro(double x, double y, double radius, const IFindObjectParamPtr& param) = 0;
  // Copies of objects inside the macro, standing loose in its view at their macro coordinates.
  virtual std::vector<IDrawingObjectPtr> CopyInMacroCoordinates(const std::vector<IDrawingObjectPtr>& objects) = 0;
  // Loose objects of the view, given in the macro's coordinates, become the macro's own where
  // the placement maps them; false when the macro is gone.
  virtual bool AddInMacroCoordinates(const std::vector<IDrawingObjectPtr>& objects) = 0;
};
VTAPI_SMART_PTR(IMacroFrame);

}  // namespace vtapi
