#include "XmlDepth.h"

bool IsXmlWithinDepth(const pugi::xml_node& document, int limit) {
  pugi::xml_node node = document.first_child();
  int depth = 1;
  while (node) {
    if (depth > limit) return false;
    if (const pugi::xml_node child = node.first_child()) {
      node = child;
      ++depth;
      continue;
    }
    while (!node.next_sibling()) {
      node = node.parent();
      if (--depth == 0) return true;  // back at the document
    }
    node = node.next_sibling();
  }
  return true;
}
