#pragma once
// The host's own document file: UTF-8 text, a format line, then one record a line, nested
// records indented by two spaces and closed by "end". Every field of a record is written,
// in the order of its kind; numbers in their shortest exact form, texts in double quotes,
// user data in hexadecimal. Drawings are ".vcd", fragments ".vfg"; the style library
// "Graphic.vls" is written the same way.
//
//   veltra-document 1
//   document kind="drawing" name="Рама"
//     view number=1 name="Вид 1" type=1 scale=2 angle=0 x=200 y=150 current=1
//       line ref=1 layer=0 style=1 x1=0 y1=0 x2=50 y2=0
//     end
//   end
#include <string>
#include <string_view>
#include <vector>

#include "DrawModel.h"

namespace veltra {

constexpr std::string_view kDocumentFormatLine = "veltra-document 1";

// records: written after the content of the document node, inside it.
std::string WriteDocumentText(const Node& root, const std::vector<NodeRef>& records = {});

// A record of the document node that the document keeps apart from its content.
struct LineRecord {
  int line = 0;
  NodeRef record;
};

struct DocumentReadResult {
  NodeRef root;       // the document node; empty on failure
  std::string error;  // "line N: ..." on failure
  std::vector<LineRecord> properties;  // the document's property records, not among root's children
};
DocumentReadResult ReadDocumentText(std::string_view text);

}  // namespace veltra
