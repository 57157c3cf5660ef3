#pragma once
// Parametric drawings and fragments: the document's variables, the bindings that give
// coordinates of objects (or of a curve's control points, numbered from 1) by expressions of
// them, the linear, diametral, radial and angular dimensions with their texts, the current
// layer of a view, and the rebuild.
//
//   document kind="fragment" name="С8__шов.vfg"
//     variable name="s" value=10 note="Толщина детали" expr=""
//     variable name="vs" value=10 note="" expr="s"
//     view number=0 ...
//       line ref=1 layer=0 style=1 x1=0 y1=0 x2=40 y2=0
//       lindim ref=2 layer=3 style=2 variable="vs" orient=1 x1=40 y1=0 x2=40 y2=10 x3=48 y3=5 auto=1 ...
//       bind ref=2 field="y2" expr="vs"
//       nurbs ref=3 layer=2 style=11 closed=0
//         point x=-26 y=0
//         point x=-25 y=5
//       end
//       bind target=3 field="y" expr="vs" point=2
//       currentlayer number=15
//     end
//   end
#include <string>
#include <vector>

#include "DrawModel.h"
#include "vtapi/VtAPI.h"

namespace veltra {

class Drawing;

// The record kinds of this file, and the kinds the document and its views hold of them.
std::vector<KindSpec> ParametricKinds();
extern const std::vector<std::string_view> kParametricDocumentChildren;
extern const std::vector<std::string_view> kParametricViewChildren;
// Every kind of dimension (the sizes a macro object and a cell picture may hold too).
extern const std::vector<std::string_view> kDimensionKinds;
// The host object of a node of these kinds; empty for any other kind.
NodeRef MakeParametricNode(const KindSpec& kind);

bool IsDimension(const Node& node);
// The size a dimension measures, and its text as the drawing shows it.
double MeasuredSize(const Node& dimension);
// A copy of a dimension drawn at the scale: it goes on measuring the sizes of its original.
void DrawDimensionAtScale(Node& dimension, double scale);
std::wstring DimensionNominalText(const Node& dimension);
// The texts before and after the nominal around it, in the dimension's brackets.
std::wstring BracketedDimensionText(const Node& dimension);
std::wstring DimensionTextOf(const Node& dimension);
// The upper deviation as written after the nominal: with its sign, "+" when it has none; a
// symmetric one ("±0,5", no lower deviation) stands as written.
std::wstring SignedUpperDeviation(const Node& dimension);
// A symmetric deviation is one text in line with the nominal, not two stacked limits.
bool IsSymmetricDeviation(const Node& dimension);
Rect DimensionBounds(const Node& dimension);
// How far a point is from what the dimension draws (its text standing along its line).
double DimensionDistance(const Node& dimension, double x, double y);
void TransformDimension(Node& dimension, const Transform& transform);
// The unit direction a linear dimension measures along: its axis, square to it when vertical,
// from its first to its second point when aligned.
void LinearDimensionDirection(const Node& dimension, double& ux, double& uy);

// The dimension collections of a view or macro object.
vtapi::ILineDimensionsPtr LineDimensionsOf(Node& container);
vtapi::IDiametralDimensionsPtr DiametralDimensionsOf(Node& container);
vtapi::IRadialDimensionsPtr RadialDimensionsOf(Node& container);
vtapi::IAngleDimensionsPtr AngleDimensionsOf(Node& container);
// The variable driving a dimension of the view (null when none).
vtapi::IVariablePtr DimensionVariableOf(Node& view, const vtapi::IDimension2DPtr& dimension);

// The objects of a view that have constraints (a driving variable, a binding), and the variable
// of each constraint of an object.
std::vector<Node*> ConstrainedObjectsOf(Node& view);
std::vector<std::wstring> ConstraintVariablesOf(Node& view, const Node& object);

// The variables of a document (vtVariableListEnum) and its rebuild.
std::vector<vtapi::IVariablePtr> VariablesOf(Node& root, int32_t which);
// Computes the variables, checks the driven sizes and moves the bound coordinates; on failure
// nothing changes and error says why.
bool RebuildDrawing(Drawing& drawing, std::wstring& error);

// The current layer of a view (0 unless set) and whether a layer is shown.
int64_t CurrentLayerOf(const Node& view);
void SetCurrentLayer(Node& view, int64_t number);
bool LayerShown(const Node& view, int64_t number);

}  // namespace veltra
