#pragma once
// Pictures of the records of parametric documents: dimensions with their extension lines,
// arrows and texts; variables, bindings and the current layer draw nothing.
#include <utility>
#include <vector>

#include "DrawModel.h"

class QPainter;

namespace veltra {

bool IsParametricRecord(const Node& node);
// Draws the node in the painter's system (view coordinates, y upwards).
void PaintParametric(QPainter& painter, Node& root, Node& node, double viewScale);
// The corners of the box a linear dimension's text is drawn in (its coordinates), in order
// round the box; none for any other node.
std::vector<std::pair<double, double>> LinearDimensionTextCorners(const Node& dimension);

}  // namespace veltra
