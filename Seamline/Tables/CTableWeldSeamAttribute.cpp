// The attribute of a placed table: its type "<30774>::n" with 16 columns, the values that keep
// the table's parameters (row 0 the general ones, row i the layout of column i), the finishing
// of a stored table, and the reading back of the tables a drawing holds.
#include <algorithm>
#include <filesystem>

#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "SLHelpers.h"
#include "vtapi/VtDocumentFile.h"

namespace {

// An edit lock of the library's attributes, the same in every version (no secret).
constexpr const wchar_t* kTablePassword = L"SeamlineTable";
constexpr int32_t kTableTypeOption = 2;

struct AttributeColumn {
  // The number of a string resource; the heading is loaded when the type is created.
  int caption;
  int32_t kind;
};
// The position in this array is the column number used by WriteAttributeValues and
// InitParamTableUpdate: 0 to 10 and 15 hold general values in row 0, 11 to 14 the layout of one
// table column per row. Changing the order or a kind would make attributes already stored in
// drawings read back wrongly, so the array and both methods have to change together.
constexpr AttributeColumn kColumns[16] = {
    {31675, vtapi::vtAttrColumnText}, {31676, vtapi::vtAttrColumnReal}, {31677, vtapi::vtAttrColumnInt},
    {31678, vtapi::vtAttrColumnInt},  {31679, vtapi::vtAttrColumnInt},  {31680, vtapi::vtAttrColumnInt},
    {31681, vtapi::vtAttrColumnInt},  {31682, vtapi::vtAttrColumnReal}, {31700, vtapi::vtAttrColumnInt},
    {31686, vtapi::vtAttrColumnInt},  {31687, vtapi::vtAttrColumnText}, {31705, vtapi::vtAttrColumnInt},
    {31706, vtapi::vtAttrColumnReal}, {31707, vtapi::vtAttrColumnInt},  {31708, vtapi::vtAttrColumnInt},
    {32155, vtapi::vtAttrColumnInt}};

// Flags are passed here too and become 0 or 1, which is why the reading side compares with 1.
vtapi::AttributeValue IntCell(int64_t value) {
  vtapi::PropertyValue property;
  property.SetInt(value);
  vtapi::AttributeValue cell;
  cell.SetProperty(property);
  return cell;
}
vtapi::AttributeValue RealCell(double value) {
  vtapi::PropertyValue property;
  property.SetDouble(value);
  vtapi::AttributeValue cell;
  cell.SetProperty(property);
  return cell;
}
vtapi::AttributeValue TextCell(const std::wstring& value) {
  vtapi::PropertyValue property;
  property.SetString(value);
  vtapi::AttributeValue cell;
  cell.SetProperty(property);
  return cell;
}

// Accepts a cell that comes back as a real number and cuts off its fraction, so 2.9 reads as 2.
int64_t CellInt(vtapi::IAttributePtr& attribute, int32_t row, int32_t column) {
  const vtapi::PropertyValue value = attribute->GetValue(row, column).GetProperty();
  return value.GetType() == vtapi::vtPropertyTypeDouble ? static_cast<int64_t>(value.GetDouble()) : value.GetInt();
}
// The counterpart for real columns: a whole number such as 5 is read as 5.0.
double CellReal(vtapi::IAttributePtr& attribute, int32_t row, int32_t column) {
  const vtapi::PropertyValue value = attribute->GetValue(row, column).GetProperty();
  return value.GetType() == vtapi::vtPropertyTypeInt ? static_cast<double>(value.GetInt()) : value.GetDouble();
}

// Cuts the text to what the field can hold and ends it. A text of 300 characters keeps its first
// 255 with the terminator at index 255; a text of 3 has it at index 3.
void CopyText(wchar_t (&target)[256], const std::wstring& text) {
  const size_t count = std::min<size_t>(text.size(), 255);
  std::copy_n(text.begin(), count, target);
  target[count] = L'\0';
}

// Packs the picture options into one number, the array position being the bit. With bSeam,
// stFrwHov.bRazm and stFrwKromka.bRazm set, bits 0, 2 and 7 give 1 + 4 + 128 = 133. The positions
// are part of the stored format, so a new option needs a new bit at the end; bit 8 is written as
// 0.
int64_t PictureBits(const TableTabParam& p) {
  const bool bits[12] = {p.bSeam, p.bConstr, p.stFrwHov.bRazm, p.stFrwHov.bRazmHov, p.stFrwHov.bDelNullRazm,
                         p.stFrwHov.bRaznRazmerNull, p.stFrwHov.bRaznRazmerNo, p.stFrwKromka.bRazm, false,
                         p.stFrwKromka.bDelNullRazm, p.stFrwKromka.bRaznRazmerNull, p.stFrwKromka.bRaznRazmerNo};
  int64_t word = 0;
  for (int bit = 0; bit < 12; ++bit)
    if (bits[bit]) word |= int64_t{1} << bit;
  return word;
}

// Reverses PictureBits: 133 sets bSeam and the two bRazm flags and clears the rest. The brace
// lists fill the members in their order of declaration, so that order has to agree with the bit
// order.
void ReadPictureBits(int64_t word, TableTabParam& p) {
  auto bit = [word](int n) { return (word >> n & 1) != 0; };
  p.bSeam = bit(0);
  p.bConstr = bit(1);
  p.stFrwHov = {bit(2), bit(3), bit(4), bit(5), bit(6)};
  p.stFrwKromka = {bit(7), false, bit(9), bit(10), bit(11)};
}

// GetAttributDoc recognises the type by the text before the first colon, so string 30774 must not
// contain one itself.
std::wstring TypeName(int32_t n) { return LoadStr(30774) + L"::" + std::to_wstring(n); }

// Null when there is no document or it offers no attributes; both callers test for that.
vtapi::IAttrTypeMngPtr TypeManager(const vtapi::IVeltraDocumentPtr& document) {
  vtapi::IDocumentAttributesPtr attributes = document;
  return attributes ? attributes->GetAttrTypeMng() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- finishing a stored table

void CTableWeldSeam::CreateParamTableDoc(vtapi::IVeltraDocument2DPtr doc2D, const std::wstring& wsNameTable) {
  // Finishes the table just stored in the active view: finds it, names it, turns it into a plain
  // table where needed, inserts the pictures and attaches the attribute. The order matters,
  // because pictures go only into the plain table and the attribute has to belong to the object
  // that finally stays in the drawing.
  int32_t columnSeamAndEdge = -1, columnEdge = -1, columnSeam = -1;
  // Picture columns rule out an associative table, so the option is switched off here, and the
  // attribute written later records it as off.
  if (CheckAddFrwTable(columnSeamAndEdge, columnEdge, columnSeam)) stTabParam_.bAssocTabl = false;
  // Counted from the report table the command still holds. A result of 0 leaves the table in the
  // drawing but without an attribute.
  const int32_t n = GetColumnsCountAttributTable();
  // Dropped first, so that a reference from building the report is not taken for the placed table
  // when the search below finds none.
  assTable_ = nullptr;
  vtapi::IVeltraDocumentPtr document = doc2D;
  vtapi::IViewPtr view = GetActiveViewDoc(document);
  vtapi::IDrawingContainerPtr container = view;
  // The loop keeps the last report table of the view, so the newest is found as long as the view
  // lists its objects in order of creation.
  if (container)
    for (const vtapi::IDrawingObjectPtr& object : container->GetObjects())
      if (object && object->GetDrawingObjectType() == vtapi::vtReportTable) assTable_ = object;
  // An empty name leaves the title as it is; StoreTableDoc passes one.
  if (assTable_ && !wsNameTable.empty()) {
    if (vtapi::ITextPtr name = assTable_->GetText(0)) name->SetStr(wsNameTable);
    assTable_->Update();
  }
  vtapi::IDrawingObjectPtr plain;
  if (!stTabParam_.bAssocTabl && assTable_) {
    vtapi::IDocumentAttributesPtr attributes = document;
    // The association has to be broken before the next line, which looks for the ordinary table
    // that results from it.
    if (attributes) attributes->BreakAssociation({vtapi::IVeltraAPIObjectPtr(assTable_)});
    plain = GetEndCreateTableWeldSeam(view);
    if (plain) {
      // Sets the three picture flags from the chosen style, so it has to run before they are
      // tested below. Each picture kind also needs its column, where -1 means that the table has
      // none.
      CheckInsertFrwTable();
      if (stTabParam_.bSeamConstrFrw && columnSeamAndEdge >= 0) InsertFrwTable(plain, columnSeamAndEdge, typeFrwKR_HOV);
      if (stTabParam_.bConstrFrw && columnEdge >= 0) InsertFrwTable(plain, columnEdge, typeFrwKR);
      if (stTabParam_.bSeamFrw && columnSeam >= 0) InsertFrwTable(plain, columnSeam, typeFrwHOV);
    }
  }
  // When the table was not broken up, plain is null and the attribute goes to assTable_. A failure
  // here only warns the user; the table itself stays.
  if (n > 0 && !CreateAttributTable(doc2D, plain, n)) LibMessage(31674, vtapi::vtMessageWarning, false);
}

// Gives the number of rows for the attribute, or 0 when it cannot describe the table. The report
// may have as many columns as arrParColumn_ has entries or one fewer: with 8 entries, 8 or 7
// columns pass, while 6 warns and gives 0. A missing report table gives 0 without a message.
int32_t CTableWeldSeam::GetColumnsCountAttributTable() {
  vtapi::IReportTablePtr table = reportAssTable_;
  if (!table) return 0;
  const int32_t count = table->GetColumnCount();
  const auto entries = static_cast<int32_t>(arrParColumn_.size());
  if (count != 0 && (count == entries || count == entries - 1)) return count;
  LibMessage(31704, vtapi::vtMessageWarning, false);
  return 0;
}

// Returns the last ordinary table in the view, or null. It relies on being called directly after
// the association is broken, while the resulting table is still the last one listed.
vtapi::IDrawingObjectPtr CTableWeldSeam::GetEndCreateTableWeldSeam(vtapi::IViewPtr view) {
  vtapi::IDrawingContainerPtr container = view;
  vtapi::IDrawingObjectPtr last;
  if (!container) return last;
  for (const vtapi::IDrawingObjectPtr& object : container->GetObjects())
    if (object && object->GetDrawingObjectType() == vtapi::vtDrTable) last = object;
  return last;
}

// Finds or registers the attribute type for n rows, creates an attribute of it on the table and
// fills it. False means the drawing has no usable attribute for this table, even if a new type has
// already been registered.
bool CTableWeldSeam::CreateAttributTable(vtapi::IVeltraDocument2DPtr doc2D, vtapi::IDrawingObjectPtr table, int32_t n) {
  vtapi::IVeltraDocumentPtr document = doc2D;
  vtapi::IAttrTypeMngPtr manager = TypeManager(document);
  if (!manager) return false;
  const std::wstring name = TypeName(n);
  vtapi::NumericId typeId = 0;
  // A type is shared by the tables with the same number of columns, since a row stands for a
  // column. Name and row count must both agree, so a type of another size is not reused under a
  // matching name.
  for (vtapi::IAttributeTypePtr& type : manager->GetTypes())
    if (type && type->GetName() == name && type->GetRowCount() == n) {
      typeId = type->GetId();
      break;
    }
  // An id of 0 marks that no type was found. The new one is described completely, with lock, row
  // count, name and columns, before Register; its id is read only afterwards.
  if (typeId == 0) {
    vtapi::IAttributeTypePtr type = manager->NewType();
    if (!type) return false;
    bool made = type->ChangePassword(L"", kTablePassword);
    type->SetTypeOption(kTableTypeOption);
    type->SetRowCount(n);
    type->SetName(name);
    for (const AttributeColumn& column : kColumns)
      made = made && static_cast<bool>(type->AppendColumn(-1, column.kind, LoadStr(column.caption)));
    // The style name in column 0 serves as the key of the type.
    if (vtapi::IColumnInfoPtr key = type->GetColumn(0)) key->SetKey();
    // The type is registered only if the lock and the columns were all accepted; a failed column
    // also keeps the remaining ones from being tried.
    if (!made || !type->Register(kTablePassword)) return false;
    typeId = type->GetId();
  }
  // The plain table takes precedence, because after the association is broken it is the object
  // that carries the result.
  vtapi::IVeltraAPIObjectPtr owner = table ? vtapi::IVeltraAPIObjectPtr(table) : vtapi::IVeltraAPIObjectPtr(assTable_);
  vtapi::IDocumentAttributesPtr attributes = document;
  if (!owner || !attributes) return false;
  vtapi::IAttributePtr attribute = attributes->CreateAttribute(typeId, L"", {owner});
  if (!attribute) return false;
  // The lock is set before the values, as SetValue and Delete are given the same word. Its result
  // starts the running flag that WriteAttributeValues goes on with.
  bool written = attribute->ChangePassword(L"", kTablePassword);
  WriteAttributeValues(attribute, n, written);
  if (written) return true;
  // A partial attribute would be read back wrong by the update: it goes.
  attribute->Delete(kTablePassword);
  return false;
}

// The model's file as the host reports it (a model's own name need not be its file's).
std::wstring CTableWeldSeam::ModelFileName(const vtapi::IVeltraDocumentPtr& document) {
  if (!document) return {};
  // The path and name are joined only when the document does not offer its full file name.
  if (vtapi::IDocumentFileNamePtr file = document) return file->GetFullFileName();
  return document->GetPathName() + L"/" + document->GetFileName();
}

void CTableWeldSeam::WriteAttributeValues(vtapi::IAttributePtr& attribute, int32_t n, bool& written) {
  auto put = [&](int32_t row, int32_t column, const vtapi::AttributeValue& value) {
    // SetValue stands first in the expression so that each cell is still attempted after a
    // failure, while written, once false, stays false.
    written = attribute->SetValue(kTablePassword, row, column, value) && written;
  };
  // A negative index counts as 0, and an index past the end gives an empty style record instead of
  // reading outside the list.
  const auto index = static_cast<size_t>(std::max(0, stTabParam_.iIndexStyle));
  const DataTablWeldStyle style = index < arrDataStyle_.size() ? arrDataStyle_[index] : DataTablWeldStyle{};
  // A table rebuilt by the update from its model keeps naming that model.
  const bool rebuiltFromModel = IsUpdateCommand() && stTabParam_.bTable3D;
  // True for a table made from a model, be it now or by an earlier run that the update repeats.
  // The file name in column 10 is filled only in that case and is empty for a table of a drawing.
  const bool model = rebuiltFromModel || (g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is3Doc());
  std::wstring modelFile = rebuiltFromModel ? std::wstring(stTabParam_.wsFileName) : std::wstring();
  if (model && !rebuiltFromModel) modelFile = ModelFileName(g_CSeamline->Get3Doc());
  put(0, 0, TextCell(style.wsImeStyle));
  // The style id is stored as a real number and cast back on reading; whole numbers up to 2^53
  // pass through this unchanged.
  put(0, 1, RealCell(static_cast<double>(style.uIdStyle)));
  put(0, 2, IntCell(stTabParam_.bAssocTabl));
  put(0, 3, IntCell(stTabParam_.bTextSsilka));
  put(0, 4, IntCell(stTabParam_.iIndexKomp));
  put(0, 5, IntCell(stTabParam_.iNGor));
  put(0, 6, IntCell(stTabParam_.iNVert));
  put(0, 7, RealCell(stTabParam_.dZazor));
  put(0, 8, IntCell(stTabParam_.iIndexPriv));
  put(0, 9, IntCell(model));
  put(0, 10, TextCell(modelFile));
  // Row i describes table column i. When the report has one column fewer than arrParColumn_ has
  // entries, the last entry is not written: 8 entries with n = 7 fill rows 0 to 6.
  for (int32_t i = 0; i < n && i < static_cast<int32_t>(arrParColumn_.size()); ++i) {
    const ParamColumnTable& column = arrParColumn_[static_cast<size_t>(i)];
    put(i, 11, IntCell(column.bVisible));
    put(i, 12, RealCell(column.Width));
    put(i, 13, IntCell(column.TextAlign));
    put(i, 14, IntCell(column.bWordWrap));
  }
  put(0, 15, IntCell(PictureBits(stTabParam_)));
}

// Gives back the files collected while the pictures were made. The list is emptied, so a second
// call does nothing.
void CTableWeldSeam::DeleteFileTmpFrw() {
  for (const std::wstring& file : arrFileDel_) RemoveTemporaryFile(file);
  arrFileDel_.clear();
}

// ---------------------------------------------------------------- reading back

bool CTableWeldSeam::GetAttributDoc(std::vector<vtapi::IAttributeTypePtr>& arrTypeAttr) {
  vtapi::IAttrTypeMngPtr manager = TypeManager(g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr);
  if (!manager) return false;
  const std::wstring wanted = LoadStr(30774);
  for (vtapi::IAttributeTypePtr& type : manager->GetTypes()) {
    if (!type) continue;
    const std::wstring name = type->GetName();
    // Compares the part before the first colon, so a name of the form "Name::7" counts as "Name".
    // Without a colon find gives npos and the whole name is compared.
    if (name.substr(0, name.find(L':')) == wanted) arrTypeAttr.push_back(type);
  }
  return true;
}

namespace {

// One record per owner of each attribute, the attribute list kept parallel to the records.
void AppendAttributeOwners(std::vector<vtapi::IAttributePtr> found,
                           std::vector<CTableWeldSeam::slParamTableUpdate>& records,
                           std::vector<vtapi::IAttributePtr>* attributes) {
  // An attribute with two owners gives two records and is listed twice, so records[i] and
  // attributes[i] go on belonging together, as InitParamTableUpdate requires. Null attributes are
  // skipped in both lists.
  for (vtapi::IAttributePtr& attribute : found) {
    if (!attribute) continue;
    for (const vtapi::IVeltraAPIObjectPtr& owner : attribute->GetOwners()) {
      CTableWeldSeam::slParamTableUpdate& record = records.emplace_back();
      record.objTable = owner;
      if (attributes) attributes->push_back(attribute);
    }
  }
}

}  // namespace

// Collects the tables of the whole document. The attributes pointer may be null when only the
// table objects are wanted, but such records cannot then be passed to InitParamTableUpdate.
void CTableWeldSeam::GetTableWeldSeamDoc(std::vector<slParamTableUpdate>& records,
                                         std::vector<vtapi::IAttributePtr>* attributes,
                                         const std::vector<vtapi::IAttributeTypePtr>& types,
                                         vtapi::ICancelableProgressBarPtr bar, int32_t& current) {
  vtapi::IDocumentAttributesPtr document = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!document) return;
  for (const vtapi::IAttributeTypePtr& type : types) {
    if (!type) continue;
    AppendAttributeOwners(document->GetAttributes(0, 0, 0, 0, type->GetId(), {}), records, attributes);
    // The caller owns the counter and its progress goes on from there: three types move it by 15,
    // however many tables they hold.
    current += 5;
    if (bar) bar->SetProgress(current, L"");
  }
}

// Does the same for chosen objects only, asking for the attributes of one object at a time.
// Objects without a table attribute add nothing.
void CTableWeldSeam::GetTableWeldSeamSeletctGroup(const std::vector<vtapi::IVeltraAPIObjectPtr>& selected,
                                                  std::vector<slParamTableUpdate>& records,
                                                  std::vector<vtapi::IAttributePtr>& attributes,
                                                  const std::vector<vtapi::IAttributeTypePtr>& types) {
  vtapi::IDocumentAttributesPtr document = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!document) return;
  for (const vtapi::IAttributeTypePtr& type : types) {
    if (!type) continue;
    for (const vtapi::IVeltraAPIObjectPtr& object : selected)
      if (object) AppendAttributeOwners(document->GetAttributes(0, 0, 0, 0, type->GetId(), {object}), records, &attributes);
  }
}

bool CTableWeldSeam::InitParamTableUpdate(std::vector<slParamTableUpdate>& records,
                                          const std::vector<vtapi::IAttributePtr>& attributes) {
  // The lists are read in parallel, so different lengths are refused before a record is touched.
  // Two empty lists are a success with nothing to do.
  if (records.size() != attributes.size() || records.empty()) return records.size() == attributes.size();
  for (size_t i = 0; i < records.size(); ++i) {
    slParamTableUpdate& record = records[i];
    vtapi::IAttributePtr attribute = attributes[i];
    // The record keeps its initial values then, but stays in the list so that the indices go on
    // matching.
    if (!attribute) continue;
    vtapi::ITextPtr name;
    // A placed table is either still associative or an ordinary one, and the two give their title
    // through different interfaces.
    if (vtapi::IAssociationTablePtr association = record.objTable) {
      name = association->GetText(0);
    } else if (vtapi::IDrawingTablePtr plain = record.objTable) {
      name = plain->GetNameText();
    }
    if (name) record.wsNameTabl = name->GetStr();
    CopyText(record.stDataStyleUpdate.wsImeStyle, attribute->GetValue(0, 0).GetProperty().GetString());
    record.stDataStyleUpdate.uIdStyle = static_cast<vtapi::NumericId>(CellReal(attribute, 0, 1));
    TableTabParam& param = record.stTabParam;
    // The attribute holds the name and id of the style, not its place in the list, which can
    // differ by now; 0 is only a starting value.
    param.iIndexStyle = 0;
    param.bAssocTabl = CellInt(attribute, 0, 2) == 1;
    param.bTextSsilka = CellInt(attribute, 0, 3) == 1;
    param.iIndexKomp = static_cast<int32_t>(CellInt(attribute, 0, 4));
    param.iNGor = static_cast<int32_t>(CellInt(attribute, 0, 5));
    param.iNVert = static_cast<int32_t>(CellInt(attribute, 0, 6));
    param.dZazor = CellReal(attribute, 0, 7);
    param.iIndexPriv = static_cast<int32_t>(CellInt(attribute, 0, 8));
    param.bTable3D = CellInt(attribute, 0, 9) == 1;
    CopyText(param.wsFileName, attribute->GetValue(0, 10).GetProperty().GetString());
    record.arrParColumn.clear();
    // Each row gives one column entry. The list is in the member order of ParamColumnTable, with
    // the width last, and not in the order of the attribute columns, so the cells are read as 11,
    // 14, 13, 12.
    for (int32_t row = 0; row < attribute->GetRowCount(); ++row)
      record.arrParColumn.push_back({CellInt(attribute, row, 11) == 1, CellInt(attribute, row, 14) == 1,
                                     static_cast<vtapi::vtAlignEnum>(CellInt(attribute, row, 13)),
                                     CellReal(attribute, row, 12)});
    ReadPictureBits(CellInt(attribute, 0, 15), param);
  }
  return true;
}

// Makes the parameters of one record the current ones, so the methods that build and finish a
// table work from them. Only what the attribute stores is copied; the type filter and the choice
// of target document keep their present values.
void CTableWeldSeam::GetParamTableWeldSeam(const TableTabParam& stTabParam,
                                           const std::vector<ParamColumnTable>& arrParColumn) {
  stTabParam_.iIndexStyle = 0;
  stTabParam_.bAssocTabl = stTabParam.bAssocTabl;
  stTabParam_.bTextSsilka = stTabParam.bTextSsilka;
  stTabParam_.iIndexKomp = stTabParam.iIndexKomp;
  stTabParam_.iNGor = stTabParam.iNGor;
  stTabParam_.iNVert = stTabParam.iNVert;
  stTabParam_.dZazor = stTabParam.dZazor;
  stTabParam_.iIndexPriv = stTabParam.iIndexPriv;
  stTabParam_.bTable3D = stTabParam.bTable3D;
  // Copies a fixed 255 characters and ends the text itself, so the result is terminated even if
  // the source fills its whole field.
  std::copy_n(stTabParam.wsFileName, 255, stTabParam_.wsFileName);
  stTabParam_.wsFileName[255] = L'\0';
  stTabParam_.bSeam = stTabParam.bSeam;
  stTabParam_.bConstr = stTabParam.bConstr;
  stTabParam_.stFrwHov = stTabParam.stFrwHov;
  stTabParam_.stFrwKromka = stTabParam.stFrwKromka;
  // GetColumnsCountAttributTable compares the rebuilt report with this list, so it has to belong
  // to the same table as the parameters above.
  arrParColumn_ = arrParColumn;
}
