/*
 * Fills a grid with one row per seam size and writes accepted edits back. UpdateParamGrid chooses
 * the source of the rows: the caller's size variables, another designation of the same seam
 * number, or the physical data. A hidden column holds a kind character '0' to '9', by which
 * limits, fields and table texts are chosen. An edit enters through ChangeControlValue, which
 * checks it and passes it to SetNewValueParam, or refreshes the cell through UpdateValueParam.
 * DialogInfoRazm3D tells in a message box where the sizes came from.
 */
#include "SLPropCtrlRazm3D.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "BoundedTextCopy.h"
#include "CBaseProcess.h"
#include "CParamWeldSymbols.h"
#include "CWeldSymbols.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "vtapi/VtNumberText.h"

namespace {

constexpr int32_t kGroup = 31586;
constexpr int32_t kGrid = 30738;
constexpr int32_t kTextButton = 31891;
constexpr int32_t kParamButton = 31053;
constexpr int32_t kLinkButton = 31590;
constexpr int32_t kInfoLink = 31619;
constexpr int kColumnName = 0;
constexpr int kColumnValue = 1;
constexpr int kColumnComment = 2;
constexpr int kColumnKind = 3;
constexpr int32_t kDefaultSizeBit = 0x80;        // lParCom2 bit 7
constexpr int32_t kNoSizeSearchBit = 0x40000;    // lParCom2 bit 18
// The arrays have 10 elements, so 9 characters leave room for the ending null.
constexpr size_t kValueTextMax = 9;              // a value string of the size table holds 9 characters

std::wstring TwoDecimals(double value) { return vtapi::FixedDecimalWText(value, 2); }

std::wstring WithCommas(std::wstring text) {
  std::ranges::replace(text, L'.', L',');
  return text;
}

// Largest value ChangeControlValue accepts for a row kind: 10 for the menisci '2' and '5', 500 for
// the part thickness '6'. The layers row '9' is checked there against its own range of 1 to 15.
double UpperLimit(wchar_t kind) {
  switch (kind) {
    case L'2':
    case L'5': return 10;
    case L'6': return 500;
    default: return 100;
  }
}

// Tested by the first letter alone, so k, k1 and k2 all count as legs.
bool IsLeg(const std::wstring& name) { return !name.empty() && name[0] == L'k'; }

}  // namespace

SLPropCtrlRazm3D::~SLPropCtrlRazm3D() {
  propGrid_ = nullptr;
  group_ = nullptr;
  link_ = nullptr;
  // The variables behind this pointer belong to the caller or are stPTV_ itself, so it is cleared
  // and not freed.
  pstPTV_ = nullptr;
  InitPropCtrlBase(nullptr);
}

// ---------------------------------------------------------------- creating

bool SLPropCtrlRazm3D::CreatePropCtrlRazm3D(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  // Outside a 3D model this counts as success but binds nothing, so later calls return at their
  // IsNoCreatePropCtrl check.
  if (!Is3DDocActive()) return true;
  group_ = pProcess->CreateGroupBegin(kGroup, true, true);
  propGrid_ = group_ ? pProcess->CreateGrid(kGrid) : nullptr;
  if (!propGrid_) return false;
  propGrid_->SetShowHeader(true);
  propGrid_->SetEditable(true);
  // The fourth column carries the row kind as text. It is hidden below, but EnableEdit and the
  // editing methods read it.
  propGrid_->SetColumnCount(4);
  const int32_t widths[4] = {40, 90, 200, 20};
  for (int column = 0; column < 4; ++column) propGrid_->SetColumnWidth(column, widths[column]);
  // Row 0 is the header, which is why EnableEdit starts at 1 and ChangeControlValue ignores a
  // current row below 1.
  propGrid_->SetRowCount(1);
  const std::wstring header[4] = {LoadStr(31587), LoadStr(31892), LoadStr(31893), L"TypeRow"};
  for (int column = 0; column < 4; ++column) {
    propGrid_->SetCellText(0, column, header[column]);
    propGrid_->SetCellReadOnly(0, column, true);
  }
  propGrid_->SetColumnVisible(kColumnKind, false);
  propGrid_->Refresh();
  pProcess->AddAdditionButton(propGrid_, kTextButton, 57417, true, nullptr);
  pProcess->AddAdditionButton(propGrid_, kParamButton, 57348, true, nullptr);
  link_ = pProcess->CreateButtonLink(kLinkButton);
  if (!link_ || !link_->AddLink(kInfoLink, LoadStr(kInfoLink))) return false;
  if (!pProcess->CreateGroupEnd()) return false;
  // Binding comes after the group is closed, so an earlier failure leaves the panel unbound.
  // EnableEdit has to follow it, because it returns at once while the panel is not created.
  InitPropCtrlBase(pProcess);
  EnableEdit();
  return true;
}

// ---------------------------------------------------------------- the rows

std::wstring SLPropCtrlRazm3D::Cell(int row, int column) { return propGrid_ ? propGrid_->GetCellText(row, column) : std::wstring(); }

// Writes one row and returns the index for the next. The grid grows here but never shrinks, so
// UpdateParamGrid cuts leftover rows afterwards. Kinds '6' to '9' have fixed comments; the others
// get theirs from the name.
int SLPropCtrlRazm3D::AddRow(int row, const std::wstring& name, const std::wstring& value, wchar_t kind) {
  if (propGrid_->GetRowCount() <= row) propGrid_->SetRowCount(row + 1);
  std::wstring comment;
  switch (kind) {
    case L'6': comment = LoadStr(31896); break;
    case L'7': comment = LoadStr(32333); break;
    case L'8': comment = LoadStr(31894); break;
    case L'9': comment = LoadStr(31895); break;
    default: {
      // GetStrParamComm appends to its argument, so it gets a copy.
      std::wstring named = name;
      comment = GetStrParamComm(named);
    }
  }
  propGrid_->SetCellText(row, kColumnName, name);
  propGrid_->SetCellText(row, kColumnValue, value);
  propGrid_->SetCellText(row, kColumnComment, comment);
  propGrid_->SetCellText(row, kColumnKind, std::wstring(1, kind));
  return row + 1;
}

// Builds rows from the physical data alone, for use without size variables. In iTypeParam the bits
// 0x0F concern the face and 0xF0 the back: 0x01 with no second size gives the rows '0' and '2',
// while 0x21 goes on with '3', '4' and '5'.
int SLPropCtrlRazm3D::AddGenericRows(int row, const DATA_PHYSICAL_OBJ& stDataPhysical, int iTypeParam) {
  row = AddRow(row, GetStrImeParam(iTypeParam, typeParamHF, true), TwoDecimals(stDataPhysical.dSeamSize3D), L'0');
  // A second face row appears when its type bit is set or a second size is already stored; the
  // meniscus is then named gk in place of g.
  const bool secondFace = (iTypeParam & 0x2) != 0 || stDataPhysical.dSeamSize3D1 > 0;
  if (secondFace)
    row = AddRow(row, GetStrImeParam(iTypeParam, typeParamHF, false), TwoDecimals(stDataPhysical.dSeamSize3D1), L'1');
  row = AddRow(row, secondFace ? L"gk" : L"g", TwoDecimals(stDataPhysical.dSeamMenisc3D), L'2');
  // Type 0 says nothing about either side, so the back rows are shown too; a non-zero type without
  // back bits ends after the face.
  if (iTypeParam != 0 && (iTypeParam & 0xF0) == 0) return row;
  row = AddRow(row, GetStrImeParam(iTypeParam, typeParamHO, true), TwoDecimals(stDataPhysical.dSeamSize3DObor), L'3');
  const bool secondBack = (iTypeParam & 0x20) != 0 || stDataPhysical.dSeamSize3DObor1 > 0;
  if (secondBack)
    row = AddRow(row, GetStrImeParam(iTypeParam, typeParamHO, false), TwoDecimals(stDataPhysical.dSeamSize3DObor1), L'4');
  return AddRow(row, secondBack ? L"gk1" : L"g1", TwoDecimals(stDataPhysical.dSeamMenisc3DObor), L'5');
}

// A size entry of the table: one row, or two when it names two values or is a leg.
int SLPropCtrlRazm3D::AddTableRows(int row, wchar_t (&variable)[2][10], wchar_t firstKind) {
  std::wstring name = FieldText(variable[0]);
  if (name.empty()) return row;
  std::wstring secondName;
  GetStrImeOrValueParam(name, secondName);
  std::wstring value = FieldText(variable[1]);
  std::wstring secondValue;
  GetStrImeOrValueParam(value, secondValue);
  // Only kinds '0' and '3' can have a second row, whose kind is the next character: '0' gives '1'
  // and '3' gives '4'. The menisci '2' and '5' stop after one row.
  const bool twoValues = firstKind == L'0' || firstKind == L'3';
  row = AddRow(row, name, value, firstKind);
  if (!twoValues) return row;
  const wchar_t secondKind = static_cast<wchar_t>(firstKind + 1);
  if (!secondName.empty()) return AddRow(row, secondName, secondValue.empty() ? value : secondValue, secondKind);
  // A leg with one name still gets two rows. With name k, value 5 and no second parts, both rows
  // read k and 5, and EnableEdit locks the second because the names match.
  if (IsLeg(name)) return AddRow(row, name, secondValue.empty() ? value : secondValue, secondKind);
  return row;
}

// These four rows close the grid in this order. ChangeControlValue takes the last row as the
// layers and EnableEdit unlocks the last two, so a row added after them or a changed order would
// break both.
int SLPropCtrlRazm3D::AddFixedRows(int row, const DATA_PHYSICAL_OBJ& stDataPhysical) {
  CWeldSymbols* owner = GetWeldSymbols();
  // The second thickness has no field in the physical data; it is read from the designation's
  // text, or shown as 0.00 without an owner.
  const std::wstring secondThickness = owner ? TwoDecimals(stodSL(owner->GetTextSt().m_ssSvz1)) : L"0.00";
  row = AddRow(row, L"s", TwoDecimals(stDataPhysical.dPartThickness), L'6');
  row = AddRow(row, L"s1", secondThickness, L'7');
  row = AddRow(row, L"t", TwoDecimals(stDataPhysical.dSeamHeigh3D), L'8');
  return AddRow(row, L"n", fmt::format(L"{}", stDataPhysical.iCountLayers), L'9');
}

// Rebuilds the grid from row 1 and sets the state later edits depend on: pstPTV_ for where table
// texts go and bReadOnly_ for the lock.
void SLPropCtrlRazm3D::UpdateParamGrid(DATA_PHYSICAL_OBJ& stDataPhysical, ParamTipVariable* pstPTV) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  bReadOnly_ = false;
  // The old pointer is dropped first, so that without new variables an edit cannot write to those
  // of an earlier call.
  pstPTV_ = nullptr;
  stPTV_ = {};
  int row = 1;
  if (pstPTV) {
    // The caller's structure is kept by address and receives later edits, so it must stay alive
    // while the grid can be edited. stPTV_ is only the copy the rows are read from.
    pstPTV_ = pstPTV;
    stPTV_ = *pstPTV;
    row = AddTableRows(row, stPTV_.parF1, L'0');
    row = AddTableRows(row, stPTV_.parF2, L'2');
    row = AddTableRows(row, stPTV_.parO1, L'3');
    row = AddTableRows(row, stPTV_.parO2, L'5');
  } else {
    ParamWeldSymbol found;
    // The value -1 marks an empty record, so a search that filled nothing in can be told from one
    // that found kind 0.
    found.iTypeObozn = -1;
    const bool same = FindSeamSizeNumWeld(true, &found);
    if (same && (found.iTypeObozn == 0 || found.iTypeObozn == 1)) {
      stPTV_ = found.stPTV;
      // Here the variables live in this object, so texts stored later go to this copy of the found
      // designation's values.
      pstPTV_ = &stPTV_;
      bReadOnly_ = true;
      row = AddTableRows(row, stPTV_.parF1, L'0');
      row = AddTableRows(row, stPTV_.parF2, L'2');
      row = AddTableRows(row, stPTV_.parO1, L'3');
      row = AddTableRows(row, stPTV_.parO2, L'5');
    } else if (same && found.iTypeObozn != -1) {
      bReadOnly_ = true;
      // For the remaining kinds the found sizes are first taken over into the caller's data, and
      // the rows are then built from that.
      CopySizes3D(found, stDataPhysical);
      row = AddGenericRows(row, stDataPhysical, found.iTypeParam);
    } else {
      row = AddGenericRows(row, stDataPhysical, 0);
    }
  }
  // Taken before the fixed rows are added, since those would make the test true in every case.
  const bool sizeRows = row > 1;
  row = AddFixedRows(row, stDataPhysical);
  // Cuts off rows left from a longer earlier fill, so that the layers row is really the last one.
  propGrid_->SetRowCount(row);
  propGrid_->SetHeight(sizeRows ? 350 : 300);
  // The locks depend on the final row count and on the name and kind cells, so they are set once
  // the rows are complete.
  EnableEdit();
  UpdateDefSizeAndMassa(stDataPhysical.dSeamSize3D);
}

// ---------------------------------------------------------------- editing

bool SLPropCtrlRazm3D::IsGridReadOnly() {
  // For designation kind 0 m_iTypeSvz alone decides and bReadOnly_ is ignored; other kinds, or a
  // missing owner, use the flag set by UpdateParamGrid.
  CWeldSymbols* owner = GetWeldSymbols();
  if (owner && owner->GetTypeOboznWeld() == 0) return owner->GetTextSt().m_iTypeSvz > 0;
  return bReadOnly_;
}

void SLPropCtrlRazm3D::EnableEdit() {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  const bool readOnly = IsGridReadOnly();
  const int rows = propGrid_->GetRowCount();
  for (int row = 1; row < rows; ++row) {
    propGrid_->SetCellReadOnly(row, kColumnName, true);
    propGrid_->SetCellReadOnly(row, kColumnComment, true);
    const std::wstring name = Cell(row, kColumnName);
    const std::wstring kind = Cell(row, kColumnKind);
    // A name with c as its second letter keeps its value locked even in an editable grid.
    bool editable = !readOnly && !(name.size() > 1 && name[1] == L'c');
    // A second size under the same name follows the first: StoreSize copies the leg's value into
    // it, so it is not typed separately.
    if (editable && (kind == L"1" || kind == L"4")) editable = name != Cell(row - 1, kColumnName);
    propGrid_->SetCellReadOnly(row, kColumnValue, !editable);
  }
  CWeldSymbols* owner = GetWeldSymbols();
  const int32_t kind = owner ? owner->GetTypeOboznWeld() : -1;
  // For kinds 0 and 1 the seam height and the number of layers stay editable even when the sizes
  // are locked. The row test skips a grid that holds only its header.
  if ((kind == 0 || kind == 1) && rows > 2) {
    propGrid_->SetCellReadOnly(rows - 2, kColumnValue, false);
    propGrid_->SetCellReadOnly(rows - 1, kColumnValue, false);
  }
  propGrid_->Refresh();
}

// The value text a typed size becomes in the size table; empty when the row writes none.
namespace {

// A pair is stored as one string, first/second. ChangeControlValue calls this to test the length
// before anything is stored, and the Store methods call it to write, so both must arrive at the
// same text.
std::wstring TableValueText(const std::wstring& typed, wchar_t kind, const std::wstring& name,
                            const std::wstring& nextName, bool nextEditable, const DATA_PHYSICAL_OBJ& data) {
  switch (kind) {
    case L'0':
    case L'3': {
      if (!IsLeg(name) || !IsLeg(nextName)) return typed;
      // A locked second leg repeats the typed value, so 5 becomes 5/5.00. An editable one keeps
      // its stored size, so 5 beside a stored 6 becomes 5/6.00.
      const double second = nextEditable ? (kind == L'0' ? data.dSeamSize3D1 : data.dSeamSize3DObor1) : stodSL(typed);
      return typed + L"/" + TwoDecimals(second);
    }
    // The first part comes from the stored data: typing 6 beside a stored 5 gives 5.00/6.
    case L'1': return TwoDecimals(data.dSeamSize3D) + L"/" + typed;
    case L'4': return TwoDecimals(data.dSeamSize3DObor) + L"/" + typed;
    case L'2':
    case L'5': return typed;
    default: return {};
  }
}

}  // namespace

void SLPropCtrlRazm3D::ChangeControlValue(DATA_PHYSICAL_OBJ& stDataPhysical) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  const int row = propGrid_->GetCurrentRow();
  if (row < 1) return;
  const std::wstring text = Cell(row, kColumnValue);
  const int lastRow = propGrid_->GetRowCount() - 1;
  const bool layers = row == lastRow;
  // Layers allow digits only, sizes also a comma or point, so a minus sign is refused here. An
  // empty text passes and is left to the range checks.
  const bool valid = std::ranges::all_of(text, [layers](wchar_t c) {
    return std::iswdigit(static_cast<wint_t>(c)) || (!layers && (c == L',' || c == L'.'));
  });
  if (!valid) return UpdateValueParam(stDataPhysical, row);
  // The layers row returns on both paths, so the code below can rely on row + 1 existing.
  if (layers) {
    const int count = stoiSL(text);
    if (count >= 1 && count <= 15) return SetNewValueParam(stDataPhysical, row);
    LibMessage(31902, vtapi::vtMessageWarning, true);
    return UpdateValueParam(stDataPhysical, row);
  }
  const std::wstring kind = Cell(row, kColumnKind);
  const double limit = UpperLimit(kind.empty() ? L'0' : kind[0]);
  // With size variables and a locked second leg, 12.5 would become 12.5/12.50, which is ten
  // characters, and is refused although it lies within the limit of 100.
  const double value = stodSL(text);
  // A size whose table text would not fit is refused: the size and the text must stay equal.
  const bool fits = !pstPTV_ || kind.empty() ||
                    TableValueText(text, kind[0], Cell(row, kColumnName), Cell(row + 1, kColumnName),
                                   !propGrid_->IsCellReadOnly(row + 1, kColumnValue), stDataPhysical)
                            .size() <= kValueTextMax;
  if (value >= 0 && value <= limit && fits) return SetNewValueParam(stDataPhysical, row);
  LibMessage(fmt::format(fmt::runtime(LoadStr(31903)), 0.0, limit), vtapi::vtMessageWarning, true);
  UpdateValueParam(stDataPhysical, row);
}

// Among the kinds in use '7' and '9' give null, so a caller must test the result or pass a kind
// that has a field. The pointer leads into the caller's structure and is valid only as long as
// that is.
double* SLPropCtrlRazm3D::SizeField(DATA_PHYSICAL_OBJ& stDataPhysical, wchar_t kind) {
  switch (kind) {
    case L'0': return &stDataPhysical.dSeamSize3D;
    case L'1': return &stDataPhysical.dSeamSize3D1;
    case L'2': return &stDataPhysical.dSeamMenisc3D;
    case L'3': return &stDataPhysical.dSeamSize3DObor;
    case L'4': return &stDataPhysical.dSeamSize3DObor1;
    case L'5': return &stDataPhysical.dSeamMenisc3DObor;
    case L'6': return &stDataPhysical.dPartThickness;
    case L'8': return &stDataPhysical.dSeamHeigh3D;
    default: return nullptr;
  }
}

void SLPropCtrlRazm3D::UpdateValueParam(const DATA_PHYSICAL_OBJ& stDataPhysical, int iSelect) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  const std::wstring kind = Cell(iSelect, kColumnKind);
  const wchar_t k = kind.empty() ? L' ' : kind[0];
  std::wstring shown = TwoDecimals(0);
  // The layers are an integer and have no entry in SizeField, so they are formatted apart. The
  // const_cast below only lets SizeField be reused; the field is read, not written.
  if (k == L'9') {
    shown = fmt::format(L"{}", stDataPhysical.iCountLayers);
  } else if (double* field = SizeField(const_cast<DATA_PHYSICAL_OBJ&>(stDataPhysical), k)) {
    shown = TwoDecimals(*field);
  }
  propGrid_->SetCellText(iSelect, kColumnValue, shown);
  propGrid_->Refresh();
}

// Sizes of kinds '0' and '3': with a table a leg without a second name takes its second value
// along unless that row has a value of its own.
void SLPropCtrlRazm3D::StoreSize(DATA_PHYSICAL_OBJ& stDataPhysical, int iSelect, const std::wstring& text, wchar_t kind) {
  // Only kinds '0' and '3' come here and both have a field, so the pointer is used without a test.
  double* size = SizeField(stDataPhysical, kind);
  *size = stodSL(text);
  if (!pstPTV_) return;
  // A size row has another row below it, since the fixed rows end the grid.
  const bool nextEditable = !propGrid_->IsCellReadOnly(iSelect + 1, kColumnValue);
  const std::wstring name = Cell(iSelect, kColumnName);
  const std::wstring nextName = Cell(iSelect + 1, kColumnName);
  // The second field is that of the next kind: '0' also fills '1', and '3' also fills '4'. The
  // cell is rewritten as well, so grid and data show the same size.
  if (IsLeg(name) && IsLeg(nextName) && !nextEditable) {
    *SizeField(stDataPhysical, static_cast<wchar_t>(kind + 1)) = *size;
    propGrid_->SetCellText(iSelect + 1, kColumnValue, TwoDecimals(*size));
    propGrid_->Refresh();
  }
  // Index 1 of the variable is its value and index 0 its name, so only the value is replaced.
  // ChangeControlValue refuses texts too long for the 10 elements beforehand.
  const std::wstring value = TableValueText(text, kind, name, nextName, nextEditable, stDataPhysical);
  wcscpy_sSL((kind == L'0' ? pstPTV_->parF1 : pstPTV_->parO1)[1], 10, value.c_str());
}

void SLPropCtrlRazm3D::StoreSecondSize(DATA_PHYSICAL_OBJ& stDataPhysical, const std::wstring& text, wchar_t kind) {
  *SizeField(stDataPhysical, kind) = stodSL(text);
  // Both sizes of a pair share the string of the first, so '1' rewrites parF1 and '4' rewrites
  // parO1.
  if (!pstPTV_) return;
  const std::wstring value = TableValueText(text, kind, {}, {}, false, stDataPhysical);
  wcscpy_sSL((kind == L'1' ? pstPTV_->parF1 : pstPTV_->parO1)[1], 10, value.c_str());
}

void SLPropCtrlRazm3D::StoreThickness(DATA_PHYSICAL_OBJ& stDataPhysical, const std::wstring& text, wchar_t kind) {
  CWeldSymbols* owner = GetWeldSymbols();
  // Kind '6' updates the physical thickness and the text, kind '7' only the text. The text takes a
  // decimal comma, so 8.5 is stored as 8,5.
  if (kind == L'6') stDataPhysical.dPartThickness = stodSL(text);
  if (!owner) return;
  (kind == L'6' ? owner->GetTextSt().m_ssSvz : owner->GetTextSt().m_ssSvz1) = WithCommas(text);
}

// Stores a cell by the kind of its row without a range check of its own; ChangeControlValue checks
// before calling it.
void SLPropCtrlRazm3D::SetNewValueParam(DATA_PHYSICAL_OBJ& stDataPhysical, int iSelect) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  const std::wstring kind = Cell(iSelect, kColumnKind);
  if (kind.empty()) return;
  const std::wstring text = Cell(iSelect, kColumnValue);
  switch (kind[0]) {
    case L'0':
    case L'3': StoreSize(stDataPhysical, iSelect, text, kind[0]); break;
    case L'1':
    case L'4': StoreSecondSize(stDataPhysical, text, kind[0]); break;
    case L'2':
    case L'5':
      *SizeField(stDataPhysical, kind[0]) = stodSL(text);
      if (pstPTV_) wcscpy_sSL((kind[0] == L'2' ? pstPTV_->parF2 : pstPTV_->parO2)[1], 10, text.c_str());
      break;
    case L'6':
    case L'7': StoreThickness(stDataPhysical, text, kind[0]); break;
    case L'8': stDataPhysical.dSeamHeigh3D = stodSL(text); break;
    case L'9': stDataPhysical.iCountLayers = stoiSL(text); break;
    default: break;
  }
  // Follows the store whichever kind was edited; the face size is passed because the default size
  // is taken from it.
  UpdateDefSizeAndMassa(stDataPhysical.dSeamSize3D);
}

// ---------------------------------------------------------------- texts

std::wstring SLPropCtrlRazm3D::GetStrParamComm(std::wstring& wstr) {
  // The description is appended to wstr itself and a copy returned, so the argument changes too. A
  // name with an unlisted first letter comes back as it was.
  if (wstr.empty()) return wstr;
  int32_t id = 0;
  switch (wstr[0]) {
    case L'D':
    case L'd': id = 31900; break;
    // The combined name with a comma after e gets the same text as x, while e or e1 gets the text
    // for e alone.
    case L'e': id = wstr.size() > 1 && wstr[1] == L',' ? 31901 : 31898; break;
    case L'g': id = 31899; break;
    case L'k': id = 31897; break;
    case L'x': id = 31901; break;
    default: break;
  }
  if (id) wstr += LoadStr(id);
  return wstr;
}

std::wstring SLPropCtrlRazm3D::GetStrImeParam(int iTypeParam, slHovParamRazmer typeHov, bool bKatet1) {
  const bool face = typeHov == typeParamHF;
  switch (CSeamline::GetParamRazmHov(iTypeParam, typeRazmerH, typeParamHF)) {
    // Type 0 picks no single letter, so the name lists three; GetStrParamComm recognises this form
    // by its comma.
    case 0: return bKatet1 ? L"e, k, d" : L"e1, k1, d1";
    case 1: return face ? L"e" : L"e1";
    case 2: return face ? (bKatet1 ? L"k" : L"k1") : (bKatet1 ? L"k2" : L"k3");
    case 3: return L"d";
    case 4: return L"e Кш";
    default: return L"x";
  }
}

std::wstring SLPropCtrlRazm3D::GetTextTypeRazmOboznWeld(int iTypeRazm) {
  // Types 1 to 4 map to strings 31591 to 31594; any other type gives an empty text.
  return iTypeRazm >= 1 && iTypeRazm <= 4 ? LoadStr(31590 + iTypeRazm) : std::wstring();
}

bool SLPropCtrlRazm3D::GetTextStOrNoStOboznWeld(std::wstring& wsTextObozn) {
  CWeldSymbols* owner = GetWeldSymbols();
  const int32_t kind = owner ? owner->GetTypeOboznWeld() : -1;
  // Other kinds, or no owner, succeed and leave the name untouched, while kinds 0 and 1 fail when
  // their text is empty.
  if (kind != 0 && kind != 1) return true;
  wsTextObozn = (kind == 0 ? owner->GetTextSt() : owner->GetTextNoSt()).GetOboznTextImeHablon(0, true);
  return !wsTextObozn.empty();
}

void SLPropCtrlRazm3D::UpdateDefSizeAndMassa(double dSeamSize3D) {
  CWeldSymbols* owner = GetWeldSymbols();
  if (!owner || !g_CSeamline) return;
  // The default follows the face size only while this option is set; the call below runs in either
  // case.
  if (g_CSeamline->IsParCom2(kDefaultSizeBit)) owner->GetTabPar()->dDefaultSeamSize = dSeamSize3D;
  owner->GetStrLenMassaWeld(false, false);
}

std::wstring SLPropCtrlRazm3D::GetTextSposobSetRazm(bool bStNoStObozn, bool& bFindObozn) {
  // The first matching source wins: editing mode, a link, a non-empty m_sParam, and last the
  // search. bFindObozn comes in as the search result and is cleared when another source explains
  // the sizes.
  CWeldSymbols* owner = GetWeldSymbols();
  if (IsNoCreatePropCtrl() || !owner) return {};
  const bool linked = bStNoStObozn && (owner->GetTextSt().m_iTypeSvz & 1) != 0;
  if (!owner->IsModeCreate()) {
    bFindObozn = false;
    if (!linked) return LoadStr(31601);
    std::wstring edited = LoadStr(31601);
    // Only the part before the first hyphen is joined on; without a hyphen find gives npos and the
    // whole string stays.
    edited = edited.substr(0, edited.find(L'-'));
    return LoadStr(31602) + L"\n   " + edited;
  }
  if (linked) {
    bFindObozn = false;
    return LoadStr(31602);
  }
  const CTextOboznSvHov& text = bStNoStObozn ? owner->GetTextSt() : owner->GetTextNoSt();
  if (!text.m_sParam.empty()) {
    bFindObozn = false;
    return LoadStr(31603);
  }
  return LoadStr(bFindObozn ? 31599 : 31600);
}

std::wstring SLPropCtrlRazm3D::InfoMainText(int32_t kind, bool found) {
  // Owner and g_CSeamline are used here without a test, because DialogInfoRazm3D checks both
  // before the call.
  CWeldSymbols* owner = GetWeldSymbols();
  const DATA_PHYSICAL_OBJ& data = owner->GetDataPhysical();
  const bool noSearch = g_CSeamline->IsParCom2(kNoSizeSearchBit);
  const int32_t number = owner->GetNumHov();
  switch (kind) {
    case 0:
    case 1: {
      const CTextOboznSvHov& text = kind == 0 ? owner->GetTextSt() : owner->GetTextNoSt();
      const std::wstring face = GetTextTypeRazmOboznWeld(CSeamline::GetParamRazmHov(text.m_lTypeParam, typeRazmerH, typeParamHF));
      const int32_t backType = CSeamline::GetParamRazmHov(text.m_lTypeParam, typeRazmerH, typeParamHO);
      bool how = found;
      const std::wstring setBy = GetTextSposobSetRazm(kind == 0, how);
      if (backType != 0)
        return fmt::format(fmt::runtime(LoadStr(kind == 0 ? 31595 : 31597)), face, data.dSeamSize3D,
                           GetTextTypeRazmOboznWeld(backType), data.dSeamSize3DObor, setBy);
      return fmt::format(fmt::runtime(LoadStr(kind == 0 ? 31596 : 31598)), face, data.dSeamSize3D, setBy);
    }
    case 2:
      // A found designation comes first; otherwise a search that is switched off is told apart
      // from one without a result. Number 0 has its own strings, which take no number.
      if (found) return number == 0 ? LoadStr(31608) : fmt::format(fmt::runtime(LoadStr(31607)), number);
      if (noSearch) return LoadStr(31738);
      return number == 0 ? LoadStr(31606) : fmt::format(fmt::runtime(LoadStr(31604)), number);
    case 3: return LoadStr(noSearch ? 31738 : found ? 31609 : 31605);
    default: return {};
  }
}

void SLPropCtrlRazm3D::DialogInfoRazm3D() {
  CWeldSymbols* owner = GetWeldSymbols();
  if (IsNoCreatePropCtrl() || !link_ || !owner || !g_CSeamline) return;
  if (link_->IsLinkSet(kInfoLink)) link_->SetLinkState(kInfoLink, false);
  ParamWeldSymbol same;
  same.iTypeObozn = -1;
  std::wstring name;
  // The order matters: the list is built, then the name is fetched, and only then is the list
  // searched, as && stops at the first failure.
  const bool listed = owner->CreateParamWeldSymbols() && GetTextStOrNoStOboznWeld(name) &&
                      owner->GetParamWeldSymbols()->GetSeamSizeNumWeld(owner->GetNumHov(), name.c_str(), &same) != 0;
  const bool found = listed && !g_CSeamline->IsParCom2(kNoSizeSearchBit);
  const int32_t kind = owner->GetTypeOboznWeld();
  if (kind < 0 || kind > 3) {
    LibMessage(30011, vtapi::vtMessageWarning, true);
    return;
  }
  std::wstring text = InfoMainText(kind, found);
  if (found) text += FoundText(same);
  CSeamline::LibMessageBox(QString::fromStdWString(LoadStr(32233)), QString::fromStdWString(text), QMessageBox::Ok,
                           QMessageBox::Information, nullptr);
}

void SLPropCtrlRazm3D::VisibleAndEnablePropCtrlRazm3D(bool bVisibleText, bool bStHov) {
  if (IsNoCreatePropCtrl() || !propGrid_) return;
  propGrid_->SetAdditionButtonVisible(kTextButton, bVisibleText);
  propGrid_->SetAdditionButtonVisible(kParamButton, bStHov);
}

// ---------------------------------------------------------------- a designation of the same number

void SLPropCtrlRazm3D::CopySizes3D(const ParamWeldSymbol& from, DATA_PHYSICAL_OBJ& to) {
  // The part thickness and the number of layers are not taken over, so those stay as they are in
  // the target.
  to.dSeamHeigh3D = from.dSeamHeigh3D;
  to.dSeamMenisc3DObor = from.dSeamMenisc3DObor;
  to.dSeamMenisc3D = from.dSeamMenisc3D;
  to.dSeamSize3DObor1 = from.dSeamSize3DObor1;
  to.dSeamSize3D1 = from.dSeamSize3D1;
  to.dSeamSize3DObor = from.dSeamSize3DObor;
  to.dSeamSize3D = from.dSeamSize3D;
}

namespace {

std::wstring KindText(int32_t kind) {
  switch (kind) {
    case 0: return LoadStr(31386);
    case 1: return LoadStr(31387);
    case 2: return LoadStr(31392);
    default: return LoadStr(31393);
  }
}

bool Differs(double a, double b) { return std::fabs(a - b) > 1e-5; }

std::wstring Formatted(int32_t id, auto... args) {
  // The format is loaded at run time. If its placeholders do not suit the arguments, fmt throws
  // and the plain string is shown instead.
  try {
    return fmt::format(fmt::runtime(LoadStr(id)), args...);
  } catch (const std::exception&) {
    return LoadStr(id);
  }
}

void ReplaceAll(std::wstring& text, const std::wstring& what, const std::wstring& with) {
  // The search goes on behind the inserted text, so a replacement that contains the sought text is
  // not replaced again.
  for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

bool SLPropCtrlRazm3D::FindSeamSizeNumWeld(bool bMessage, ParamWeldSymbol* pstParamWeld) {
  // pstParamWeld works both ways: its face and back sizes are compared with those found, and on
  // success the found record replaces it. On false it stays as it was. bMessage controls the
  // messages only, not the result.
  CWeldSymbols* owner = GetWeldSymbols();
  if (!pstParamWeld || IsNoCreatePropCtrl() || !owner || !g_CSeamline) return false;
  if (g_CSeamline->IsParCom2(kNoSizeSearchBit) || !owner->CreateParamWeldSymbols()) return false;
  std::wstring name;
  if (!GetTextStOrNoStOboznWeld(name)) return false;
  ParamWeldSymbol found;
  found.iTypeObozn = -1;
  const int32_t count = owner->GetParamWeldSymbols()->GetSeamSizeNumWeld(owner->GetNumHov(), name.c_str(), &found);
  if (count == 0 || found.iTypeObozn == -1) {
    if (bMessage) LibMessage(31389, vtapi::vtMessageWarning, true);
    return false;
  }
  const int32_t number = owner->GetNumHov();
  const std::wstring numberText =
      found.iTypeObozn == 3 ? std::wstring() : number > 0 ? fmt::format(L"№{}", number) : LoadStr(31202);
  // A match whose face size is zero within the margin counts as a failure, so its record is not
  // handed out.
  if (!Differs(found.dSeamSize3D, 0)) {
    if (bMessage)
      LibMessage(Formatted(found.iTypeObozn == 0 ? 31390 : 31391, numberText) + LoadStr(31389),
                 vtapi::vtMessageWarning, true);
    return false;
  }
  const bool faceDiffers = Differs(pstParamWeld->dSeamSize3D, found.dSeamSize3D);
  const bool backDiffers = Differs(pstParamWeld->dSeamSize3DObor, found.dSeamSize3DObor);
  std::wstring warning;
  // A positive count gives the full warning with kind and number, and from 2 up also the text for
  // several. A negative count names just the two sizes, and only for kinds 0 and 1.
  if (count > 0) {
    const std::wstring several = count >= 2 ? LoadStr(31388) : std::wstring();
    const std::wstring kind = KindText(found.iTypeObozn);
    if (faceDiffers)
      warning = Formatted(31385, pstParamWeld->dSeamSize3D, found.dSeamSize3D, several, kind, numberText);
    if (faceDiffers && backDiffers) warning += L"\n";
    if (backDiffers)
      warning += Formatted(31588, pstParamWeld->dSeamSize3DObor, found.dSeamSize3DObor, several, kind, numberText);
  } else if (found.iTypeObozn <= 1) {
    if (faceDiffers) warning = Formatted(31522, pstParamWeld->dSeamSize3D, found.dSeamSize3D);
    if (faceDiffers && backDiffers) warning += L"\n";
    if (backDiffers) warning += Formatted(31589, pstParamWeld->dSeamSize3DObor, found.dSeamSize3DObor);
  }
  // Differences only warn; the found record is taken over either way.
  if (bMessage && !warning.empty()) LibMessage(warning, vtapi::vtMessageWarning, true);
  *pstParamWeld = found;
  return true;
}

// The lines about the designation of the same number in the information box.
std::wstring SLPropCtrlRazm3D::FoundText(const ParamWeldSymbol& found) {
  CWeldSymbols* owner = GetWeldSymbols();
  const int32_t number = owner->GetNumHov();
  const int32_t faceType = CSeamline::GetParamRazmHov(found.iTypeParam, typeRazmerH, typeParamHF);
  const int32_t backType = CSeamline::GetParamRazmHov(found.iTypeParam, typeRazmerH, typeParamHO);
  std::wstring text;
  switch (found.iTypeObozn) {
    case 0:
    case 1: {
      const bool standard = found.iTypeObozn == 0;
      if (backType != 0)
        text = Formatted(standard ? 31612 : 31614, std::wstring(found.wsOboznList), found.iNumHov,
                         GetTextTypeRazmOboznWeld(faceType), found.dSeamSize3D, GetTextTypeRazmOboznWeld(backType),
                         found.dSeamSize3DObor);
      else
        text = Formatted(standard ? 31611 : 31613, std::wstring(found.wsOboznList), found.iNumHov,
                         GetTextTypeRazmOboznWeld(faceType), found.dSeamSize3D);
      // Number 0 stands for no number, so the mark the format leaves is replaced by the same text
      // FindSeamSizeNumWeld uses for that case.
      if (number == 0) ReplaceAll(text, L"№0", LoadStr(31202));
      break;
    }
    case 2:
      text = number == 0 ? Formatted(31616, found.dSeamSize3D, found.dSeamSize3DObor)
                         : Formatted(31615, number, found.dSeamSize3D, found.dSeamSize3DObor);
      break;
    case 3: text = Formatted(31617, found.dSeamSize3D, found.dSeamSize3DObor); break;
    default: break;
  }
  // The heading is added only when a line was built, so an unlisted kind gives an empty text.
  return text.empty() ? text : LoadStr(31610) + text;
}
