#pragma once
// What pictures in table cells ask of the host beyond the reports: the format of a cell, the
// parts of a dimension text round its nominal and the look of the nominal, the variables that
// constrain the objects of a view, and the redraw of a document's window. Not included by
// VtAPI.h: include it where these are used.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtAPI.h"

namespace vtapi {

// The format of a table cell (offered by table cells). Switches: 0 the cell keeps its width,
// 1 it keeps its height, 2 its content is centred; measures: 0 the left, 1 the top, 2 the
// right and 3 the bottom indent of its content. A new cell has every switch off and every
// measure 0.
class ITableCellFormat : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6230);
  static constexpr int32_t kSwitchCount = 3;
  static constexpr int32_t kMeasureCount = 4;
  virtual bool GetFormatSwitch(int32_t number) = 0;
  virtual void SetFormatSwitch(int32_t number, bool on) = 0;
  virtual double GetFormatMeasure(int32_t number) = 0;
  virtual void SetFormatMeasure(int32_t number, double value) = 0;
};
VTAPI_SMART_PTR(ITableCellFormat);

// The texts a dimension shows before and after its nominal, and the look of the nominal's
// items (offered by dimensions). Font flag 1 writes the item in italics, as a name; the colour
// is 0xRRGGBB, 0 for the dimension's own.
class IDimensionTextParts : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1420);
  virtual IDimensionTextLinePtr GetTextBeforeLine() = 0;
  virtual IDimensionTextLinePtr GetTextAfterLine() = 0;
  virtual int32_t GetNominalItemCount() = 0;
  virtual int32_t GetNominalItemFontFlag(int32_t item) = 0;
  virtual void SetNominalItemFontFlag(int32_t item, int32_t flag) = 0;
  virtual int32_t GetNominalItemColor(int32_t item) = 0;
  virtual void SetNominalItemColor(int32_t item, int32_t color) = 0;
  // Applies the changed items.
  virtual bool UpdateNominalItem(int32_t item) = 0;
};
VTAPI_SMART_PTR(IDimensionTextParts);

// The parametric constraints of the objects of a view (offered by views): a dimension driven by
// a variable has that one constraint (its bindings only place it); for another object each
// binding of a coordinate is one constraint for every variable its expression names.
class IViewConstraints : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1421);
  // The objects of the view that have constraints, in view order.
  virtual std::vector<IDrawingObjectPtr> GetConstrainedObjects() = 0;
  // The variable of each constraint of the object, in the order of the constraints.
  virtual std::vector<std::wstring> GetConstraintVariables(const IDrawingObjectPtr& object) = 0;
  // Brings a constrained object up to date with its constraints (a no-op for one without).
  virtual bool RefreshConstrained(const IDrawingObjectPtr& object) = 0;
};
VTAPI_SMART_PTR(IViewConstraints);

// The redraw of a document's window (offered by 2D documents). Mode 1 draws what changed,
// mode 2 the whole window with the highlighting, mode 3 rebuilds the window's picture first.
class IDocumentRedraw : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6231);
  virtual void RedrawDocument(int32_t mode) = 0;
};
VTAPI_SMART_PTR(IDocumentRedraw);

}  // namespace vtapi
