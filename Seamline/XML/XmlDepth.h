#pragma once
// The nesting of an XML document read from outside (the designation parameters of the 3D
// library, the catalogues of the template library): a document nested deeper than its format
// needs is refused before anything walks or rewrites it.
#include <pugixml.hpp>

// Whether no element lies deeper than the limit below the document (its top elements are at
// depth 1); counted without recursion, so any depth can be asked about.
bool IsXmlWithinDepth(const pugi::xml_node& document, int limit);
