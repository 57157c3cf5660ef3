#pragma once
// Parametrizing drawing objects: the parameters of what becomes a constraint (the parameter
// object of kind vtKindParametrizationParam) and the operation of a 2D document. The
// constraints stay with the objects' views and in the document's file.
#include <cstdint>
#include <vector>

#include "vtapi/VtAPI2D.h"

namespace vtapi {

class IParametrizationParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3708);
  // Switch 0: ends of curves that meet within tolerance 0 become coincident; switch 1: segments
  // within tolerance 1 (radians) of the horizontal or the vertical become horizontal or
  // vertical; switch 2: ends found coincident are joined exactly (at the first of them). All
  // three are off, both tolerances 0, in a new object.
  virtual void SetSwitch(int32_t index, bool on) = 0;
  virtual bool GetSwitch(int32_t index) = 0;
  virtual void SetTolerance(int32_t index, double value) = 0;
  virtual double GetTolerance(int32_t index) = 0;
};
VTAPI_SMART_PTR(IParametrizationParam);

// Offered by drawings and fragments.
class IDocumentParametrization : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3709);
  // The constraints found among the objects (segments, arcs and open NURBS curves of one view
  // with the first object) join that view; the number added, -1 without parameters or objects.
  virtual int32_t ParametrizeObjects(const std::vector<IDrawingObjectPtr>& objects,
                                     const IParametrizationParamPtr& param) = 0;
  // The constraints of a view: "coincident <ref>.<end> <ref>.<end>", "horizontal <ref>",
  // "vertical <ref>" (ends 1 and 2), in the order they were made.
  virtual std::vector<std::wstring> GetConstraints(const IViewPtr& view) = 0;
};
VTAPI_SMART_PTR(IDocumentParametrization);

}  // namespace vtapi
