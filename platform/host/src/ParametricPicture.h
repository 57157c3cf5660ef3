#pragma once
// Pictures of the records of parametric documents: dimensions with their extension lines,
// arrows and texts; variables, bindings and the current layer draw nothing.
#include <utility>
#include <vector>

#include "DrawModel.h"

class QPainter;

namespace veltra {

bool IsParametricRecord(const Node& node);
// Draws the node in the painter's system (view coordinates, y upwards); its texts no smaller
// than the minimum height in the painter's pixels (0: as the document gives them).
void PaintParametric(QPainter& painter, Node& root, Node& node, double viewScale, double minTextPixels = 0);
// The corners of the box a linear dimension's text is drawn in (its coordinates), in order
// round the box; none for any other node.
std::vector<std::pair<double, double>> LinearDimensionTextCorners(const Node& dimension);

}  // namespace veltra
