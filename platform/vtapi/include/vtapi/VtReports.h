#pragma once
// Reports over a document's objects and their styles, the report-style libraries registered
// with the host, association tables (a report placed in a view) and plain drawing tables,
// attributes (typed tables of values attached to objects and kept in the drawing file), new
// views, the move phantom's base offset and fragments read into a drawing group. Included by
// VtAPI.h.
#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtAPI3D.h"
#include "vtapi/VtObject.h"
#include "vtapi/VtProperties.h"

namespace vtapi {

class IView;
class IText;
class IDrawingGroup;
class IVeltraAPIObject;
class IVeltraDocument;

// Curve styles of the host by number, as tables and their previews use them.
enum vtCurveStyleEnum : int32_t {
  vtCSNormal = 1,
  vtCSThin = 2,
  vtCSAxial = 3,
  vtCSDashed = 4,
  vtCSDashedNormal = 4,
  vtCSConstruction = 6,
  vtCSThinForHatch = 11,  // a thin line bounding a hatch (break lines)
};
// The text style of a report table's cells.
enum vtReportTextStyleEnum : int32_t { vtTSRprtTableCell = 26 };

// ---------------------------------------------------------------- report styles

// Alignment of a column's text: -1 the cell style's, 0 left, 1 centre, 2 right, 3 full width.
enum vtAlignEnum : int32_t { vtAlignDefault = -1, vtAlignLeft = 0, vtAlignCenter = 1, vtAlignRight = 2, vtAlignAllWidth = 3 };

// One column of a report style: its title, the object property it shows and its look.
class IReportStyleColumn : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6201);
  virtual std::wstring GetTitle() = 0;
  virtual void SetTitle(const std::wstring& title) = 0;
  // 0 when the column is bound to no property.
  virtual NumericId GetPropertyId() = 0;
  virtual void SetPropertyId(NumericId id) = 0;
  virtual bool GetVisible() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual double GetWidth() = 0;  // mm
  virtual void SetWidth(double width) = 0;
  virtual vtAlignEnum GetTextAlign() = 0;
  virtual void SetTextAlign(vtAlignEnum align) = 0;
  virtual bool GetWordWrap() = 0;
  virtual void SetWordWrap(bool wrap) = 0;
};
VTAPI_SMART_PTR(IReportStyleColumn);

// A report style: columns, header and row heights and whether the table has a frame.
class IReportStyle : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6202);
  virtual std::wstring GetName() = 0;
  virtual NumericId GetUniqueId() = 0;
  virtual int32_t GetColumnCount() = 0;
  virtual IReportStyleColumnPtr GetColumn(int32_t index) = 0;
  // A new column at the position (-1: at the end), titled and bound to the property.
  virtual IReportStyleColumnPtr AddColumn(int32_t position, NumericId propertyId, const std::wstring& title) = 0;
  virtual double GetHeaderHeight() = 0;
  virtual double GetRowHeight() = 0;
  virtual bool GetFrame() = 0;
};
VTAPI_SMART_PTR(IReportStyle);

// The items of the registered report-style libraries: one style each (offered by ILibArraySettings).
class ILibItemSettings : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6203);
  // Four parallel lists: unique ids, use flags, names and library files of the items.
  virtual bool GetItems(std::vector<NumericId>& ids, std::vector<bool>& used, std::vector<std::wstring>& names,
                        std::vector<std::wstring>& files) = 0;
  virtual bool SetItemUsed(int32_t index, bool used) = 0;
};
VTAPI_SMART_PTR(ILibItemSettings);

// The host settings' list of report-style libraries (offered by the system settings).
class ILibArraySettings : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6204);
  // Whether the library of that path is registered.
  virtual bool IsLibraryRegistered(const std::wstring& fullFileName) = 0;
  // Registers a library file (a registered one is read anew); false when the file is missing
  // or damaged, and nothing of it is registered then.
  virtual bool AddLibrary(const std::wstring& fullFileName, bool used) = 0;
  virtual ILibItemSettingsPtr GetItemSettings() = 0;
};
VTAPI_SMART_PTR(ILibArraySettings);

// ---------------------------------------------------------------- reports

enum vtReportTypeEnum : int32_t { vtRTPropertiesReport = 1 };
enum vtReportBuildEnum : int32_t { vtRBAllObjects = 0 };
enum vtFilterConditionEnum : int32_t { vtFilterConditionSmaller = 1, vtFilterConditionLarger = 2 };

// Which objects a report lists: switch 0 the designation macro objects of a drawing, switch 1
// the designation objects (607 and 611) of a model; the other seven kinds are not modelled.
class IReportObjectsFilter : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6205);
  virtual void SetObjectKind(int32_t kind, bool on) = 0;
  virtual bool GetObjectKind(int32_t kind) = 0;
};
VTAPI_SMART_PTR(IReportObjectsFilter);

// The conditions on property values that rows must meet.
class IReportFilter : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6206);
  virtual void Clear() = 0;
  virtual bool AddCondition(NumericId propertyId, vtFilterConditionEnum condition, int64_t value) = 0;
  virtual void SetFiltering(bool on) = 0;
  virtual bool GetFiltering() = 0;
};
VTAPI_SMART_PTR(IReportFilter);

// How a report's table is split into parts: composition 0 parts side by side, 1 one under
// another; the part counts, the gap between parts and the text-reference option.
class IReportParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6207);
  virtual void SetOption(int32_t option, bool on) = 0;
  virtual void SetComposition(int32_t composition) = 0;
  virtual void SetVerticalParts(int32_t count) = 0;
  virtual void SetHorizontalParts(int32_t count) = 0;
  virtual void SetGap(double gap) = 0;
  virtual void SetTextReference(bool on) = 0;
  virtual int32_t GetComposition() = 0;
  virtual int32_t GetVerticalParts() = 0;
  virtual int32_t GetHorizontalParts() = 0;
  virtual double GetGap() = 0;
  virtual bool GetTextReference() = 0;
};
VTAPI_SMART_PTR(IReportParam);

// The table of a built report.
class IReportTable : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6208);
  // The visible columns of the style the report was built with.
  virtual int32_t GetColumnCount() = 0;
  virtual int32_t GetRowCount() = 0;
  virtual std::wstring GetCellText(int32_t row, int32_t column) = 0;
  virtual void SetOption(int32_t option, bool on) = 0;
};
VTAPI_SMART_PTR(IReportTable);

// A report: the styles of the registered libraries as the document offers them, the current
// style (editable), and the table built over the document's objects. Offers IReportTable,
// IReportParam, IReportFilter and IReportObjectsFilter.
class IReport : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6209);
  virtual int32_t GetStyleCount() = 0;
  virtual IReportStylePtr GetStyleByIndex(int32_t index) = 0;
  virtual bool SetStyleIndex(int32_t index) = 0;
  virtual int32_t GetStyleIndex() = 0;
  // The report's own copy of its current style: changes to it stay with the report until
  // ApplyStyle.
  virtual IReportStylePtr GetStyle() = 0;
  virtual bool ApplyStyle() = 0;
  virtual bool Build(vtReportBuildEnum objects) = 0;
  // A fragment holding the built table, its lower-left corner at (0, 0).
  virtual bool SaveAs(const std::wstring& fullFileName) = 0;
  // Writes the built table as text lines into a text document.
  virtual bool WriteIntoDocument(const SmartPtr<IVeltraDocument>& document) = 0;
};
VTAPI_SMART_PTR(IReport);

// Reports of a document (offered by 2D and 3D documents).
class IDocumentReports : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6210);
  virtual IReportPtr NewReport(vtReportTypeEnum type) = 0;
};
VTAPI_SMART_PTR(IDocumentReports);

// Base points of a table: 1 left-bottom, 2 left-centre, 3 left-up, 4 up-centre, 5 right-up,
// 6 right-centre, 7 right-bottom, 8 bottom-centre, 9 centre.
enum vtTablePointEnum : int32_t {
  vtTPUndefined = 0,
  vtTPLeftBottom = 1,
  vtTPLeftCenter = 2,
  vtTPLeftUp = 3,
  vtTPUpCenter = 4,
  vtTPRightUp = 5,
  vtTPRightCenter = 6,
  vtTPRightBottom = 7,
  vtTPBottomCenter = 8,
  vtTPCenter = 9,
};

// A report placed in a view (drawing object type 76): its position, base point, report and
// name text. Update draws it anew from its report and name.
class IAssociationTable : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6211);
  virtual double GetX() = 0;
  virtual double GetY() = 0;
  virtual void SetX(double x) = 0;
  virtual void SetY(double y) = 0;
  virtual vtTablePointEnum GetBasePoint() = 0;
  virtual void SetBasePoint(vtTablePointEnum point) = 0;
  virtual IReportPtr GetReport() = 0;
  // Text 0 is the table's name, drawn above it; null for another index.
  virtual SmartPtr<IText> GetText(int32_t index) = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(IAssociationTable);

// Association tables of a 2D document: a new one goes into its current view (offered by 2D
// documents).
class IAssociationTables : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6212);
  virtual IAssociationTablePtr Add(const SmartPtr<IVeltraDocument>& document, int32_t kind) = 0;
};
VTAPI_SMART_PTR(IAssociationTables);

// A cell of a plain table: its text and its measures.
class ITableCell : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6213);
  virtual SmartPtr<IText> GetText() = 0;
  virtual double GetWidth() = 0;
  virtual double GetHeight() = 0;
  // The text style of the cell's text (26 a report table cell).
  virtual int32_t GetTextStyle() = 0;
};
VTAPI_SMART_PTR(ITableCell);

// A fragment inserted into a cell's text (insertion kind 7, offered by table cells): the
// fragment's objects are copied into the cell, the centre of their extent on the cell's centre,
// at the scale. The extent is that of the fragment's objects in its own units.
class ITableCellPicture : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6216);
  static constexpr int32_t kFragmentInsertion = 7;
  // The cell's text gives way to the fragment; false when the file cannot be read, holds no
  // objects, or the kind is not the fragment insertion.
  virtual bool InsertFragment(const std::wstring& fullFileName, int32_t kind, double scale) = 0;
  virtual bool GetFragmentSize(const std::wstring& fullFileName, double& width, double& height) = 0;
};
VTAPI_SMART_PTR(ITableCellPicture);

// The layer numbers of a 2D document's objects (offered by 2D documents).
class IObjectLayers : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6217);
  // The number of the layer that holds the object; -1 for an object of another document.
  virtual int32_t GetObjectLayer(const SmartPtr<IDrawingObject>& object) = 0;
};
VTAPI_SMART_PTR(IObjectLayers);

// A plain drawing table (drawing object type 25): its cells by row and column and its name text.
class IDrawingTable : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6214);
  virtual int32_t GetRowCount() = 0;
  virtual int32_t GetColumnCount() = 0;
  virtual ITableCellPtr GetCell(int32_t row, int32_t column) = 0;
  virtual SmartPtr<IText> GetNameText() = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(IDrawingTable);

// ---------------------------------------------------------------- attributes

// A cell value of an attribute.
class AttributeValue {
 public:
  void SetProperty(const PropertyValue& value) { value_ = value; }
  const PropertyValue& GetProperty() const& { return value_; }
  // Of a value returned by a call: a copy, never a reference into the temporary.
  PropertyValue GetProperty() && { return std::move(value_); }

 private:
  PropertyValue value_;
};

// Column kinds of an attribute type: 1 integer, 2 real, 3 text.
enum vtAttributeColumnKind : int32_t { vtAttrColumnInt = 1, vtAttrColumnReal = 2, vtAttrColumnText = 3 };

class IColumnInfo : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6220);
  virtual int32_t GetKind() = 0;
  virtual std::wstring GetCaption() = 0;
  // Marks the column as the type's key column.
  virtual void SetKey() = 0;
};
VTAPI_SMART_PTR(IColumnInfo);

// A type of attributes: name, row count, an option, columns; registered under its password.
class IAttributeType : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6221);
  virtual std::wstring GetName() = 0;
  virtual void SetName(const std::wstring& name) = 0;
  virtual int32_t GetRowCount() = 0;
  virtual void SetRowCount(int32_t rows) = 0;
  // False when the old password is not the type's.
  virtual bool ChangePassword(const std::wstring& oldPassword, const std::wstring& newPassword) = 0;
  virtual void SetTypeOption(int32_t option) = 0;
  virtual int32_t GetTypeOption() = 0;
  virtual IColumnInfoPtr AppendColumn(int32_t position, int32_t kind, const std::wstring& caption) = 0;
  virtual int32_t GetColumnCount() = 0;
  virtual IColumnInfoPtr GetColumn(int32_t index) = 0;
  // Stores the type in the document; false with another password or for a registered type.
  virtual bool Register(const std::wstring& password) = 0;
  // 0 until registered.
  virtual NumericId GetId() = 0;
};
VTAPI_SMART_PTR(IAttributeType);

// The attribute types of a document.
class IAttrTypeMng : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6222);
  virtual std::vector<IAttributeTypePtr> GetTypes() = 0;
  virtual IAttributeTypePtr NewType() = 0;
};
VTAPI_SMART_PTR(IAttrTypeMng);

// An attribute: values by row and column of its type, attached to owner objects.
class IAttribute : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6223);
  virtual bool ChangePassword(const std::wstring& oldPassword, const std::wstring& newPassword) = 0;
  // False with another password, outside the type's rows and columns, or for a value that is
  // not of the column's kind.
  virtual bool SetValue(const std::wstring& password, int32_t row, int32_t column, const AttributeValue& value) = 0;
  virtual AttributeValue GetValue(int32_t row, int32_t column) = 0;
  virtual int32_t GetRowCount() = 0;
  virtual NumericId GetTypeId() = 0;
  virtual std::vector<SmartPtr<IVeltraAPIObject>> GetOwners() = 0;
  // Removes the attribute from the document; false with another password.
  virtual bool Delete(const std::wstring& password) = 0;
};
VTAPI_SMART_PTR(IAttribute);

// Attributes, association breaking and new views of a 2D document (offered by 2D documents).
class IDocumentAttributes : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6224);
  virtual IAttrTypeMngPtr GetAttrTypeMng() = 0;
  virtual IAttributePtr CreateAttribute(NumericId typeId, const std::wstring& name,
                                        const std::vector<SmartPtr<IVeltraAPIObject>>& owners) = 0;
  // The attributes of a type (0: of every type) on the objects (empty: in the whole document).
  virtual std::vector<IAttributePtr> GetAttributes(int32_t, int32_t, int32_t, int32_t, NumericId typeId,
                                                   const std::vector<SmartPtr<IVeltraAPIObject>>& objects) = 0;
  // Each association table of the list becomes a plain table, the last object of its view.
  virtual bool BreakAssociation(const std::vector<SmartPtr<IVeltraAPIObject>>& tables) = 0;
};
VTAPI_SMART_PTR(IDocumentAttributes);

// New views of a 2D document (offered by 2D documents).
class IViewCreation : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6225);
  // A new view of that name and scale with its origin at (x, y) of the sheet; made current.
  virtual SmartPtr<IView> NewView(const std::wstring& name, double scale, double x, double y) = 0;
};
VTAPI_SMART_PTR(IViewCreation);

// Reading a fragment file into a drawing group (offered by 2D documents): the fragment's
// objects are copied into the current view, placed at (x, y), scaled and turned, and become
// members of the group.
class IFragmentReader : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6226);
  virtual bool ReadFragment(const SmartPtr<IDrawingGroup>& group, const std::wstring& fullFileName, double x,
                            double y, double scale, double angle) = 0;
};
VTAPI_SMART_PTR(IFragmentReader);

// The base offset of a move-group phantom: the point of the group that follows the cursor
// (offered by a 2D process's phantom).
class IPhantomBaseOffset : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(6227);
  virtual void SetBaseOffset(double dx, double dy) = 0;
  virtual void GetBaseOffset(double& dx, double& dy) = 0;
};
VTAPI_SMART_PTR(IPhantomBaseOffset);

}  // namespace vtapi
