#pragma once
// How a report builds its rows and draws its table (ReportLayout.cpp), and the report objects
// (ReportObjects.cpp).
#include <string>
#include <vector>

#include "DrawModel.h"
#include "vtapi/VtReports.h"

namespace veltra {

class Document;
class Drawing;
class Model3D;
class PropertyManager;

// The settings of a report that decide its rows and parts; kept in an association table's fields.
struct ReportConfig {
  int32_t composition = 0;
  int32_t verticalParts = 1;
  int32_t horizontalParts = 1;
  double gap = 5;
  bool textReference = true;
  uint32_t kinds = 0x1;  // switch 0: designation macros of a drawing; switch 1: designation objects of a model
  bool filterOn = false;
  vtapi::NumericId filterProperty = 0;
  int32_t filterCondition = 0;
  int64_t filterValue = 0;
  void Load(const Node& table);
  void Store(Node& table) const;
};

using ReportRows = std::vector<std::vector<std::wstring>>;

// The rows of the visible columns of the style over the drawing's designation macros.
ReportRows BuildRows(Drawing& drawing, const Node& style, const ReportConfig& config);
// The rows over a model's designation objects (607, 611), from their product data.
ReportRows BuildModelRows(const Model3D& model, PropertyManager& properties, const Node& style,
                          const ReportConfig& config);
// Draws the table (frame, cells, name) with its base point at (x, y).
void RenderTable(Node& table, const Node& style, const ReportRows& rows, const ReportConfig& config, double x,
                 double y, int64_t basePoint);
// The base-point offset of a table of that size from its lower-left corner.
void BasePointOffset(int64_t basePoint, double width, double height, double& dx, double& dy);

// A report over the document; bound to an association table when table is given.
vtapi::IReportPtr NewReport(Document& document, Node* table);
vtapi::IReportPtr ReportOfTable(Node& table);
// Builds an association table anew from its report settings and the drawing's objects.
void RedrawAssociationTable(Node& table);
// A style object over a "reportstyle" node (held by hold).
vtapi::IReportStylePtr StyleObject(NodeRef style);

}  // namespace veltra
