// The data of the analysis of all designations: one record per weld designation of the active
// drawing with the counts of the list, the sheets a view or a designation lies on, and the
// designations of the 3D assembly linked to the drawing.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "DesignationAnalysis.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kProgressCaption;

namespace {

constexpr int32_t kSideBitBySetting = 1 << 4;  // lParCom bit 4: the side is bit 4, not bit 5
constexpr int32_t kTextUnderShelf = 1 << 5;
// Unsigned because bit 31 is the sign bit of the stored word; the word is cast in the same way
// before the test.
constexpr uint32_t kMadeIn3D = 1u << 31;
constexpr int32_t kMassCalculated2D = 1 << 9;
constexpr int32_t kLengthByHand = 1 << 10;
constexpr int kIdenticalUnnumbered = 31070;
constexpr int kSimplified = 30451;
constexpr int kProgressCounting = 30467;
// Slightly below zero, so that a point exactly on the left or lower edge of the first sheet, or
// off it by rounding, still counts as on the sheet.
constexpr double kSheetLeftEdge = -0.001;

bool Has(int32_t word, int32_t bit) { return (word & bit) != 0; }

template <size_t N>
void CopyText(wchar_t (&field)[N], const std::wstring& text) {
  // The array's size is deduced from the field, so the limit can't drift from the declaration when
  // a field's length changes.
  wcscpy_sSL(field, N, text.c_str());
}

// The record of a standard or non-standard designation from its kind's part; its full text is
// composed when the report takes the record.
template <class Part>
void FillWeldRecord(ANALYS_OBOZNSVHOV& record, const Part& part, CDataMacro& holder) {
  // The number and the written totals come from the kind's own part, while the seam count, table
  // composition and flags come from the data common to all kinds.
  record.iNum = part.iNumHov;
  record.iCount = holder.GetParData()->iCountHov;
  record.iSumm = part.iSummHov;
  record.iSostavTextTabl = holder.GetParData()->lSostavTextTabl;
  record.iHideObozn = holder.GetParData()->lParamDopAll;
  std::wstring size = FieldText(part.wsParam);
  // Only what follows the first slash is read as the size, so "5/8" yields 8; a text without a
  // slash is read whole.
  const size_t slash = size.find(L'/');
  if (slash != std::wstring::npos) size = size.substr(slash + 1);
  record.dWeldSizeOb = GetZnParam(size, false);
  // This text, not the full one, decides in the analysis which designations count as equal.
  CopyText(record.wsObObjCount, holder.GetStringCountOboznWeld());
  // A non-zero value keeps the record out of the individual checks, but still brings it into the
  // report.
  record.iDataVerError = holder.GetDataVerError();
  record.dMassSumm = part.dMassSumm;
  record.dLwSeamSumm = part.dLwSeamSumm;
}

// The parts every record takes from the stored designation.
void FillCommonRecord(ANALYS_OBOZNSVHOV& record, const ParamMacroObozn& stored, const vtapi::IVeltraAPIObjectPtr& object) {
  record.iStr = -1;
  record.bOboznUpDown = Has(stored.lParamAll, kTextUnderShelf);
  // The top bit marks a designation made in 3D. The leader checks run only for those made in the
  // drawing.
  record.bCreate2D = (static_cast<uint32_t>(stored.lParamAll) & kMadeIn3D) == 0;
  record.dWeldSize3D = record.bCreate2D ? 0 : stored.dSeamSize3D;
  record.macroObj = object;
  // Designations made in 3D count as calculating their mass; those made in 2D do so only when
  // their flag says so.
  record.bCalculateMass = !record.bCreate2D || Has(stored.lParamDopAll, kMassCalculated2D);
  record.bInputLwSeam = Has(stored.lParamDopAll, kLengthByHand);
  record.iMassMethod = stored.iMassMethod;
  record.dSection = stored.dSection;
  record.dMassPerMeterOfSeam = stored.dMassPerMeterOfSeam;
  record.dSeamDensity = stored.dSeamDensity;
  record.dSeamMass = stored.dSeamMass;
  record.dLwSeam = stored.dLwSeam;
}

void CountNumber(DATA_ANALIZ_OBOZN& data, int32_t number) { data.iNumMax = std::max(data.iNumMax, number); }

// A kind 2 or kind 3 record counted as a simplified designation.
void AddSimplified(ANALYS_OBOZNSVHOV& record, DATA_ANALIZ_OBOZN& data, int32_t side, int32_t count, int textId) {
  // Sides are collected as bits, 1 and 2, so 3 means that simplified designations were met on
  // both.
  data.iYesUprHov |= side;
  // Adds seams, whereas iCountUpr below counts designations: one designation for 4 seams adds 4
  // here and 1 there.
  data.iCountUprHov += count;
  // An identical designation without a number becomes kind 3 too, so the checks treat it like a
  // simplified one.
  record.iTypeObozn = 3;
  CopyText(record.wsObObj, LoadStr(textId));
  ++data.iCountUpr;
}

// The macro objects of the views: room for the records of a drawing made at once.
size_t MacroCount(const vtapi::IViewsPtr& views) {
  // Counts macro objects of whatever sort, so it is an estimate for reserving memory and not the
  // number of records.
  size_t count = 0;
  for (int32_t v = 0; views && v < views->GetCount(); ++v) {
    vtapi::IDrawingContainerPtr container = views->GetItem(v);
    vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
    count += macros ? static_cast<size_t>(macros->GetCount()) : 0;
  }
  return count;
}

}  // namespace

// Works on one object at a time and adds to the list and the totals. The two untyped pointers must
// be the record vector and the DATA_ANALIZ_OBOZN, in this order, since the casts can't check them.
void CWeldSymbols::GetParamAnalizOboznGost(void* pvInParam, void* pvInOutParam, const vtapi::IVeltraAPIObjectPtr& obj) {
  if (!pvInParam || !pvInOutParam || !g_CSeamline) return;
  auto& records = *static_cast<std::vector<ANALYS_OBOZNSVHOV>*>(pvInParam);
  auto& data = *static_cast<DATA_ANALIZ_OBOZN*>(pvInOutParam);
  CDataMacro holder;
  const int32_t kind = GetParamObjToDataMacro(obj, holder);
  // A record of a newer version or a damaged one is reported as such, not as a missing number.
  const slRecordRefusal refusal = holder.GetRefusal();
  // Other refusals are passed over without a trace, because an object that holds no designation
  // record is nothing to report.
  if (kind < 0 && (refusal == slRecordRefusal::newerVersion || refusal == slRecordRefusal::unreadable))
    ++data.iCountUnreadable;
  if (kind < 0 || kind > 5) return;
  const ParamMacroObozn& stored = *holder.GetParData();
  // Kinds 4 and 5 leave only the flag and no record, which is how the document checks can tell a
  // purely ISO drawing from a mixed one.
  if (kind > 3) {
    data.bYesISODIN = true;
    return;
  }
  // Filled in place: a record is 2 KB of texts.
  ANALYS_OBOZNSVHOV& record = records.emplace_back();
  // Sets the fields that don't depend on the kind; the branches below add the rest. The reference
  // stays valid because nothing more is added to the vector in this call.
  FillCommonRecord(record, stored, obj);
  // The setting chooses which stored bit tells the side; the result is 2 when that bit is set and
  // 1 when it is not.
  const int32_t sideBit = g_CSeamline->IsParCom(kSideBitBySetting) ? kSideBitBySetting : kTextUnderShelf;
  const int32_t side = Has(stored.lParamAll, sideBit) ? 2 : 1;
  switch (kind) {
    case 0:
      data.iUpDownHov |= side;
      FillWeldRecord(record, stored.unOb.stParGost, holder);
      record.iTypeObozn = 0;
      // A standard designation with an empty type is reported later as having no standard.
      record.bNoTipSt = FieldText(stored.unOb.stParGost.wsTip).empty();
      CountNumber(data, record.iNum);
      ++data.iCountSt;
      break;
    case 1:
      data.iUpDownHov |= side;
      FillWeldRecord(record, stored.unOb.stParNoGost, holder);
      record.iTypeObozn = 1;
      CountNumber(data, record.iNum);
      ++data.iCountNoSt;
      break;
    case 2:
      // Number 0 or less means that the identical designation refers to nothing, so its seams
      // count as simplified.
      if (stored.unOb.stParOdHov.iNumHov >= 1) {
        data.iUpDownHov |= side;
        record.iNum = stored.unOb.stParOdHov.iNumHov;
        CountNumber(data, record.iNum);
        record.iTypeObozn = 2;
        // These seams are added to the count of the designation with the same number when its
        // total is checked.
        record.iCount = stored.iCountHov;
        CopyText(record.wsObObj, fmt::format(L"№{}", record.iNum));
        ++data.iCountOdin;
      } else {
        AddSimplified(record, data, side, stored.iCountHov, kIdenticalUnnumbered);
      }
      break;
    default: AddSimplified(record, data, side, stored.iCountHov, kSimplified); break;
  }
}

// Reads the stored designation again and gives an empty text for kinds other than 0 and 1. The
// analysis asks for it only for records that reach the report.
std::wstring CWeldSymbols::GetFullOboznForAnalysis(const vtapi::IVeltraAPIObjectPtr& obj) {
  CDataMacro holder;
  const int32_t kind = GetParamObjToDataMacro(obj, holder);
  std::wstring full;
  if (kind == 0 || kind == 1) holder.GetStringFullOboznWeld(full, &drawISO_, true, false);
  return full;
}

// Gathers the records, settles the sides, counts the linked assembly and then runs the checks,
// which need the other three results. Returns the number of standard and non-standard
// designations, whatever the findings.
int32_t CWeldSymbols::AnalizOboznWeld(QWidget* pParent) {
  DATA_ANALIZ_OBOZN data{};
  std::vector<ANALYS_OBOZNSVHOV> records;
  records.reserve(MacroCount(m_viewsDoc));
  LoadParamAllObozn(slGetParamAnalizOboznGost, &records, &data, nullptr);
  // Numbered and simplified designations must share one side. Sides 1 and 1 stay 1, while 1 and 2,
  // or numbered ones on both sides, give 3, the value that DocumentChecks tests.
  if (data.iUpDownHov != 0 && data.iYesUprHov != 0 && (data.iUpDownHov == 3 || data.iUpDownHov != data.iYesUprHov))
    data.iYesUprHov = 3;
  if (g_CSeamline && g_CSeamline->IsDrawing()) {
    GetParamAddDoc3DToDoc2D(data.stDataAddDoc3D);
    // The comparison needs exactly one assembly with a path; with several links there is no single
    // model to compare with.
    if (data.stDataAddDoc3D.iCountAddDoc3D == 1 && data.stDataAddDoc3D.wsFile3D[0] != 0) CountLinkedAssembly(data);
  }
  AnalizObznGost(records, data, pParent);
  return data.iCountSt + data.iCountNoSt;
}

// The linked assembly: found among the open documents or opened for the count, then closed
// again when this step opened it; the library's documents are made active again.
void CWeldSymbols::CountLinkedAssembly(DATA_ANALIZ_OBOZN& data) {
  // Taken before anything is opened or activated, so that the state can be put back at the end on
  // either path.
  vtapi::IVeltraDocumentPtr remembered = g_CSeamline->GetActivateDocViewing();
  const vtapi::IVeltraDocument3DPtr active3D = g_CSeamline->Get3Doc();
  const std::wstring path = FieldText(data.stDataAddDoc3D.wsFile3D);
  vtapi::IDocumentsByPathPtr documents = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp->GetDocuments()) : nullptr;
  vtapi::IVeltraDocumentPtr found = documents ? documents->FindByPath(path) : nullptr;
  // Decides who closes the document: one that was already open is left open.
  const bool opened = !found && documents;
  if (opened) found = documents->OpenByPath(path, false, true);
  // Null when the document is not a 3D model, which leads to the branch below.
  vtapi::IVeltraDocument3DPtr model = found;
  if (model) {
    found->Activate();
    CalculationAddDoc3DToDoc2D(model, data);
    if (opened) found->Close(vtapi::vtDoNotSaveChanges);
  } else {
    // Marks a linked assembly that could not be counted, as distinct from 0 for no linked
    // assembly.
    data.stDataAddDoc3D.iCountAddDoc3D = -1;
    // A document that opened but is no 3D model must be closed here as well.
    if (opened && found) found->Close(vtapi::vtDoNotSaveChanges);
  }
  // Needed because CalculationAddDoc3DToDoc2D makes the linked model the current 3D document and
  // leaves it so.
  g_CSeamline->Set3Doc(active3D);
  g_CSeamline->SetActivateDocAfterViewing(remembered);
}

// Counts the linked assembly files and keeps the path of the first one. The count is added to what
// the field holds, so the caller passes zeroed data.
void CWeldSymbols::GetParamAddDoc3DToDoc2D(DATA_ADD_DOC3D& data) {
  vtapi::IDocumentSheetsAndLinksPtr links = g_CSeamline ? vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc()) : nullptr;
  std::vector<vtapi::ExternalFileInfo> files;
  if (!links || !links->GetExternalFiles(files) || files.empty()) {
    data.iCountAddDoc3D = 0;
    return;
  }
  bool first = true;
  for (const vtapi::ExternalFileInfo& file : files) {
    if (file.kind != vtapi::vtEFTAssemblyFile) continue;
    ++data.iCountAddDoc3D;
    if (first) CopyText(data.wsFile3D, file.fullFileName);
    first = false;
  }
  if (first) data.iCountAddDoc3D = 0;
}

// Counts the designations of the model by kind and stores how far the drawing's counts, gathered
// beforehand, differ from them. A model without designation objects gives -1 in place of a
// comparison.
void CWeldSymbols::CalculationAddDoc3DToDoc2D(vtapi::IVeltraDocument3DPtr& doc3D, DATA_ANALIZ_OBOZN& data) {
  vtapi::IPart3DPtr top = doc3D ? vtapi::IAPIObjectPtr(doc3D->GetTopPart()) : nullptr;
  vtapi::IModelObjectCollectionPtr objects = top ? top->GetObjects(vtapi::vt3d_UserDesignationObject3D) : nullptr;
  const int32_t count = objects ? objects->GetCount() : 0;
  if (count == 0) {
    data.stDataAddDoc3D.iCountAddDoc3D = -1;
    return;
  }
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  vtapi::ICancelableProgressBarPtr bar =
      service ? service->CreateCancelableProgressBar(LoadStr(kProgressCaption), LoadStr(kProgressCounting)) : nullptr;
  if (bar) bar->Start(0, count, L"");
  // Set before the designations are read, so that they are read with their own model as the
  // current one; the caller restores the former document.
  g_CSeamline->Set3Doc(doc3D);
  int32_t counts[4] = {};  // standard, non-standard, numbered identical, simplified
  for (int32_t i = 0; i < count; ++i) {
    const vtapi::IVeltraAPIObjectPtr object = vtapi::IAPIObjectPtr(objects->GetItem(i));
    CDataMacro holder;
    if (vtapi::IUserObject3DPtr(object)) {
      const int32_t kind = GetParamObjToDataMacro(object, holder);
      if (kind == 0 || kind == 1) ++counts[kind];
      // Splits kind 2 by its number just as the gathering from the drawing does, otherwise the two
      // sides would not be comparable.
      if (kind == 2) ++counts[holder.GetParData()->unOb.stParOdHov.iNumHov > 0 ? 2 : 3];
      if (kind == 3) ++counts[3];
    }
    if (bar) bar->SetProgress(i + 1, L"");
  }
  if (bar) bar->Stop();
  DATA_ADD_DOC3D& added = data.stDataAddDoc3D;
  // Drawing minus model: 12 in the drawing and 10 in the model give 2, and a negative value means
  // that the model has more.
  added.iDiscrepancySt = data.iCountSt - counts[0];
  added.iDiscrepancyNoSt = data.iCountNoSt - counts[1];
  added.iDiscrepancyOdin = data.iCountOdin - counts[2];
  added.iDiscrepancyUpr = data.iCountUpr - counts[3];
}

// ---------------------------------------------------------------- sheets

void CWeldSymbols::GetNumSheet(const vtapi::IViewPtr& view, const vtapi::IMacroObjectPtr& macroObj, int* piSheetView,
                               int* piSheetObj) {
  // Reads the sheets anew on each call. Code that places many designations should read the spans
  // once and use the other overload.
  GetNumSheet(GetSheetSpans(), view, macroObj, piSheetView, piSheetObj);
}

// Lays the sheets side by side from left to right in their order, so a sheet's position in the
// result plus 1 is its number.
std::vector<CWeldSymbols::SheetSpan> CWeldSymbols::GetSheetSpans() {
  vtapi::IDocumentSheetsAndLinksPtr holder = g_CSeamline ? vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc()) : nullptr;
  vtapi::ISheetsPtr sheets = holder ? holder->GetSheets() : nullptr;
  std::vector<SheetSpan> spans;
  if (!sheets) return spans;
  double left = kSheetLeftEdge;
  for (int32_t i = 0; i < sheets->GetCount(); ++i) {
    double width = 0, height = 0;
    GetParamSheet(sheets->GetSheetFormat(i), &width, &height);
    // The first sheet is measured from 0 and not from its slightly lowered left edge. Two upright
    // A4 sheets give -0.001 to 210 and 210 to 420.
    const double right = (i == 0 ? 0 : left) + width;
    spans.push_back({left, right, height});
    left = right;
  }
  return spans;
}

// Places the view by its origin and the designation by the centre of its bounding rectangle. An
// output is written only when a sheet is found, so the caller must set both to 0 first.
void CWeldSymbols::GetNumSheet(const std::vector<SheetSpan>& sheets, const vtapi::IViewPtr& view,
                               const vtapi::IMacroObjectPtr& macroObj, int* piSheetView, int* piSheetObj) {
  if (sheets.empty() || !g_CSeamline) return;
  vtapi::IDocument2DOperationsPtr operations = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const vtapi::IDrawingObjectPtr object = macroObj;
  const bool bounded = operations && object && operations->GetBoundingRect({object}, x1, y1, x2, y2);
  const double xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
  const double xv = view ? view->GetX() : 0, yv = view ? view->GetY() : 0;
  // A missing view or rectangle starts out as placed, so it is not searched for and its output
  // keeps the caller's value.
  bool viewPlaced = !view, objectPlaced = !bounded;
  // A point on the border of two sheets lies on the right-hand one.
  const auto onSheet = [](const SheetSpan& sheet, double x, double y) {
    // The right edge is excluded and the left one included: with the border at 210, a point at x =
    // 210 belongs to the second sheet only.
    return x >= sheet.left && x < sheet.right && y > kSheetLeftEdge && y < sheet.height;
  };
  for (size_t i = 0; i < sheets.size() && (!viewPlaced || !objectPlaced); ++i) {
    if (!viewPlaced && onSheet(sheets[i], xv, yv)) {
      *piSheetView = static_cast<int>(i) + 1;
      viewPlaced = true;
    }
    if (!objectPlaced && onSheet(sheets[i], xc, yc)) {
      *piSheetObj = static_cast<int>(i) + 1;
      objectPlaced = true;
    }
  }
}

// Gives the width and height of a sheet as it lies in the drawing; both stay 0 for a null format
// or an unknown format number.
void CWeldSymbols::GetParamSheet(const vtapi::ISheetFormatPtr& format, double* pdWSheet, double* pdHSheet) {
  // Short side by long side of A0 ... A5.
  static constexpr double kSizes[6][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}, {148.5, 210}};
  *pdWSheet = 0;
  *pdHSheet = 0;
  if (!format) return;
  const int32_t number = format->GetFormat();
  // Number 6 carries its own width and height, so neither the table nor the orientation is
  // applied.
  if (number == 6) {
    *pdWSheet = format->GetFormatWidth();
    *pdHSheet = format->GetFormatHeight();
    return;
  }
  // Guards the index into the table of six sizes.
  if (number < 0 || number > 5) return;
  const double shortSide = kSizes[number][0], longSide = kSizes[number][1];
  const bool vertical = format->GetVerticalOrientation();
  const int32_t multiplicity = format->GetFormatMultiplicity();
  // A multiplied format repeats the short side: A4 times 3 is 630 wide and 297 high, and when
  // vertical 297 wide and 630 high.
  if (multiplicity >= 2) {
    *pdWSheet = vertical ? longSide : multiplicity * shortSide;
    *pdHSheet = vertical ? multiplicity * shortSide : longSide;
    return;
  }
  *pdWSheet = vertical ? shortSide : longSide;
  *pdHSheet = vertical ? longSide : shortSide;
}
