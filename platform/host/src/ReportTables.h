#pragma once
// Reports and their tables in the emulated host: report styles (libraries of them registered in
// the host settings, and the copies documents and reports keep), association tables (a report
// placed in a view, drawn from the document's objects), plain tables (cells with texts), and
// attributes kept in the drawing file. All of them are nodes of the 2D model.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DrawModel.h"
#include "vtapi/VtReports.h"

namespace veltra {

class Application;
class Document;

// The node kinds of reports, tables and attributes, and where they may stand.
std::vector<KindSpec> TableKinds();
extern const std::vector<std::string_view> kTableViewChildren;      // association and plain tables
extern const std::vector<std::string_view> kTableDocumentChildren;  // attribute types, attributes, report styles
// A node of those kinds with its interfaces; empty for other kinds.
NodeRef MakeTableNode(const KindSpec& kind);
bool IsTableKind(const Node& node);
// The extent of a table: its frame, widened by 2 on every side, and its name.
Rect TableBounds(Node& table);

// One style of a registered library.
struct ReportStyleItem {
  NodeRef style;  // a "reportstyle" node
  std::wstring file;
  bool used = false;
};
// The host settings' report-style libraries.
struct ReportRegistry {
  std::vector<std::wstring> libraries;
  std::vector<ReportStyleItem> items;
};
ReportRegistry& ReportRegistryOf(Application& app);

// The report-style libraries (ILibArraySettings) offered by the system settings.
vtapi::IAPIObject* QueryReportLibraries(Application& app, vtapi::IAPIObjectIID id);
// Reports, attributes, new views and fragment reading of a document.
vtapi::IAPIObject* QueryDocumentTables(Document& document, vtapi::IAPIObjectIID id);
bool IsDocumentTablesInterface(vtapi::IAPIObjectIID id);

// What scenarios print: every table of the drawing with its rows, and every attribute with
// its type and values (passwords are never printed).
std::string DescribeTables(Document& document);

}  // namespace veltra
