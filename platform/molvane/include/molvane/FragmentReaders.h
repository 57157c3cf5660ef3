#pragma once
// Readers of realistic-section fragments: the closed contours and the placements drawn on given
// layers of a fragment that a 2D document file holds by definition (its "insertion" record of
// that name). Contours are chains of segments and arcs (arcs as points along them), closed
// within a small tolerance; a placement is a segment: its origin at the start, its X axis along
// it.
#include <string>
#include <vector>

#include "molvane/RealisticSectionParam.h"

// The closed contours on the layers, layer by layer in the order given, each layer's in the
// order of their first piece in the file. False when the file cannot be read, is no document of
// the host, or holds no fragment of that name; pieces that close no contour are left out.
bool getContoursFromFragment(const std::wstring& documentFile, const std::wstring& fragmentName,
                             const std::vector<int>& layers, std::vector<PlaneContour>& contours);
// The segments on the layers as placements, layer by layer, in file order.
bool getPlacementsFromFragment(const std::wstring& documentFile, const std::wstring& fragmentName,
                               const std::vector<int>& layers, std::vector<PlanePlacement>& placements);
