#pragma once
// Parametric 2D documents: variables, the rebuild that makes the geometry follow them, the
// state of layers, dimensions and their texts. Included by VtAPI.h.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtAPI2D.h"
#include "vtapi/VtInteractive.h"
#include "vtapi/VtObject.h"

namespace vtapi {

// Which variables a document lists.
enum vtVariableListEnum : int32_t {
  vtVariablesFree = 0,  // those without an expression (set by the user or a library)
  vtVariablesAll = 1,   // every variable, in the document's order
};

// Host object types of dimensions.
constexpr DrawingObjectTypeEnum vtDrLineDimension = vtDrLDimension;
constexpr DrawingObjectTypeEnum vtDrDiametralDimension = vtDrDDimension;
constexpr DrawingObjectTypeEnum vtDrRadialDimension = vtDrRDimension;
constexpr DrawingObjectTypeEnum vtDrAngleDimension = vtDrADimension;

// Orientation of a linear dimension.
enum vtLineDimensionOrientEnum : int32_t {
  vtDimHorizontal = 0,
  vtDimVertical = 1,
  vtDimAligned = 2,
};

// Where a linear dimension's text stands.
enum vtDimensionTextPlacementEnum : int32_t {
  // on its line; a line too short for its text is drawn on past the end that comes later in
  // reading and the text stands there
  vtDimTextOnLine = 0,
  // on a shelf that starts at the text point, reached by a leader from the dimension line;
  // the shelf runs along the dimension's axis (the direction a horizontal one measures along)
  // the way its direction says
  vtDimTextOnShelf = 1,
};

// A variable of a parametric document: a free one holds its value, one with an expression is
// computed from the others at the rebuild.
class IVariable : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1401);
  virtual std::wstring GetName() = 0;
  virtual double GetValue() = 0;
  virtual void SetValue(double value) = 0;
  virtual std::wstring GetNote() = 0;
  virtual void SetNote(const std::wstring& note) = 0;
  virtual std::wstring GetExpression() = 0;
};
VTAPI_SMART_PTR(IVariable);

// The variables of a drawing or fragment and its rebuild (offered by 2D documents).
class IParametricDocument : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1402);
  virtual std::vector<IVariablePtr> GetVariables(int32_t which) = 0;
  // Computes the variables and moves the geometry and dimensions after them; false, changing
  // nothing, when a size cannot be taken (a negative length, an expression that cannot be
  // computed).
  virtual bool RebuildDocument() = 0;
};
VTAPI_SMART_PTR(IParametricDocument);

// The state of a layer of a view (offered by layers).
class ILayerState : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1403);
  // The layer becomes the view's current layer.
  virtual void SetCurrent() = 0;
  virtual bool IsCurrent() = 0;
  // An active layer is shown; an inactive one is hidden.
  virtual void SetActive(bool active) = 0;
  virtual bool IsActive() = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(ILayerState);

// A line of a dimension text: its nominal or one of its deviations.
class IDimensionTextLine : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1404);
  virtual std::wstring GetStr() = 0;
  virtual void SetStr(const std::wstring& text) = 0;
};
VTAPI_SMART_PTR(IDimensionTextLine);

// The text of a dimension: the nominal (measured, or a fixed text), the tolerance field and
// the deviations.
class IDimensionText : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1405);
  // An automatic nominal shows the measured size with the text's decimals.
  virtual bool IsAutoNominal() = 0;
  virtual void SetAutoNominal(bool automatic) = 0;
  // The size the dimension measures.
  virtual double GetNominalValue() = 0;
  virtual int32_t GetDecimals() = 0;
  virtual void SetDecimals(int32_t decimals) = 0;
  // The tolerance field (a quality such as "H14") and the deviations are shown when on.
  virtual bool GetToleranceOn() = 0;
  virtual void SetToleranceOn(bool on) = 0;
  virtual bool GetDeviationOn() = 0;
  virtual void SetDeviationOn(bool on) = 0;
  // The brackets the text stands in: 0 none, 1 round (a reference size), 2 square.
  virtual int32_t GetBrackets() = 0;
  virtual void SetBrackets(int32_t brackets) = 0;
  // The fixed nominal (null while the nominal is automatic).
  virtual IDimensionTextLinePtr GetNominalLine() = 0;
  // The deviation lines (null while the deviations are off).
  virtual IDimensionTextLinePtr GetUpperDeviationLine() = 0;
  virtual IDimensionTextLinePtr GetLowerDeviationLine() = 0;
  // The text as the drawing shows it.
  virtual std::wstring GetStr() = 0;
};
VTAPI_SMART_PTR(IDimensionText);

// What every dimension has (dimensions are drawing objects too).
class IDimension2D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1406);
  virtual IDimensionTextPtr GetDimensionText() = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(IDimension2D);

// A linear dimension between two points; its line passes through the third.
class ILineDimension : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1407);
  virtual void GetPoints(double& x1, double& y1, double& x2, double& y2) = 0;
  virtual void SetPoints(double x1, double y1, double x2, double y2) = 0;
  virtual void GetLinePoint(double& x, double& y) = 0;
  virtual void SetLinePoint(double x, double y) = 0;
  virtual vtLineDimensionOrientEnum GetOrientation() = 0;
  virtual void SetOrientation(vtLineDimensionOrientEnum orientation) = 0;
  // The placement of the text and its point (the start of the shelf; 0, 0 on the line).
  virtual vtDimensionTextPlacementEnum GetTextPlacement(double& x, double& y) = 0;
  virtual void SetTextPlacement(vtDimensionTextPlacementEnum placement, double x, double y) = 0;
  // The way a shelf runs: 1 along the axis, -1 against it, 0 away from where the leader comes
  // from (along the axis when the leader is square to it).
  virtual int32_t GetShelfDirection() = 0;
  virtual void SetShelfDirection(int32_t direction) = 0;
};
VTAPI_SMART_PTR(ILineDimension);

// A dimension of a circle: its line leaves the centre at the angle.
class ICircleDimension : public IAPIObject {
 public:
  virtual void GetCircle(double& xc, double& yc, double& r) = 0;
  virtual void SetCircle(double xc, double yc, double r) = 0;
  virtual double GetAngle() = 0;
  virtual void SetAngle(double degrees) = 0;
};

// A diametral dimension: its line crosses the circle through the centre.
class IDiametralDimension : public ICircleDimension {
 public:
  VTAPI_INTERFACE_ID(1408);
};
VTAPI_SMART_PTR(IDiametralDimension);

// A radial dimension: its line runs from the centre to the circle.
class IRadialDimension : public ICircleDimension {
 public:
  VTAPI_INTERFACE_ID(1409);
};
VTAPI_SMART_PTR(IRadialDimension);

// An angular dimension between two rays from a vertex, drawn as an arc of the radius.
class IAngleDimension : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1410);
  virtual void GetVertex(double& x, double& y) = 0;
  virtual void GetRays(double& x1, double& y1, double& x2, double& y2) = 0;
  virtual void SetGeometry(double xc, double yc, double x1, double y1, double x2, double y2) = 0;
  virtual double GetRadius() = 0;
  virtual void SetRadius(double r) = 0;
};
VTAPI_SMART_PTR(IAngleDimension);

// The variable that drives a dimension of a view (offered by views).
class IViewParametric : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1411);
  // Null when the dimension is driven by none or lies in another view.
  virtual IVariablePtr GetDimensionVariable(const IDimension2DPtr& dimension) = 0;
};
VTAPI_SMART_PTR(IViewParametric);

}  // namespace vtapi
