#pragma once
// The layers of a 2D document's views beyond their collection: a layer by its number, its name,
// the library that made it, its objects and its deletion; the layer of a drawing object; and
// which drawing objects are curves (offered by drawings and fragments).
#include <string>
#include <vector>

#include "vtapi/VtAPI2D.h"

namespace vtapi {

class IDrawingLayers : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6255);
  // The view's layer of that number, or null.
  virtual ILayerPtr FindLayer(const IViewPtr& view, int32_t number) = 0;
  virtual bool SetLayerName(const ILayerPtr& layer, const std::wstring& name) = 0;
  // The file name of the library that made the layer, empty for the user's own layers; kept
  // in the document's file.
  virtual std::wstring GetLayerOwner(const ILayerPtr& layer) = 0;
  virtual bool SetLayerOwner(const ILayerPtr& layer, const std::wstring& libraryFileName) = 0;
  // The objects of the layer's view that lie on the layer, in the view's order.
  virtual std::vector<IDrawingObjectPtr> GetLayerObjects(const ILayerPtr& layer) = 0;
  // The layer leaves its view with every object on it; a current layer gives way to layer 0.
  // Layer 0 is never deleted (false).
  virtual bool DeleteLayer(const ILayerPtr& layer) = 0;
  // The objects move onto the layer of that number of their own views; false when a view has
  // no such layer (its objects stay where they are).
  virtual bool SetObjectsLayer(const std::vector<IDrawingObjectPtr>& objects, int32_t number) = 0;
};
VTAPI_SMART_PTR(IDrawingLayers);

class ICurveTest : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6256);
  // Segments, arcs and circles (of drawings and annotations) and curves by points.
  virtual bool IsCurve(const IDrawingObjectPtr& object) = 0;
  // A curve that closes on itself: a circle or a closed curve by points.
  virtual bool IsClosedCurve(const IDrawingObjectPtr& object) = 0;
};
VTAPI_SMART_PTR(ICurveTest);

}  // namespace vtapi
