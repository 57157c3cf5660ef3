// The picture columns of a placed table: the question that gives up the associative table, and
// the cells whose report text names a template fragment under the data folder, each filled
// with a private copy of the fragment scaled to fit the cell.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>

#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "SLHelpers.h"
#include "vtapi/VtParametric.h"
#include "vtapi/VtReports.h"
#include "vtapi/VtTablePictures.h"

namespace {

// The same three column properties as in CTableWeldSeamPanel.cpp; the values have to stay equal in
// both places.
constexpr vtapi::NumericId kPictureSeamAndEdge = 255809499369ull;
constexpr vtapi::NumericId kPictureEdge = 259115252653ull;
constexpr vtapi::NumericId kPictureSeam = 265981889984ull;
constexpr int32_t kReportCellText = 26;
// Taken once from the whole width and once from the whole height, not from each side: a cell 60
// wide leaves 50 for the picture.
constexpr double kCellPictureMargin = 10;
constexpr int32_t kConstructionLine = 6;
constexpr int32_t kDimensionNameColor = 0xFF0000;

// A cell laid out for a picture: its size kept, the picture centred, an indent of 5 at the top.
void FormatPictureCell(vtapi::ITableCellPtr& cell) {
  vtapi::ITableCellFormatPtr format = cell;
  if (!format) return;
  for (int32_t number = 0; number < 3; ++number) format->SetFormatSwitch(number, true);
  const double indents[] = {0, 5, 0, 0};
  for (int32_t number = 0; number < 4; ++number) format->SetFormatMeasure(number, indents[number]);
}

// These variables hold a size difference set by SetParamRaznDetalWeldSeam. SetNamePerFrw skips
// them, so their dimensions keep showing a number.
bool IsSizeDifferenceName(const std::wstring& name) { return name == L"nrb" || name == L"nrf" || name == L"nrfn"; }

// The fragment's path under the data folder: the cell's text, its lines (a path wrapped at its
// spaces) joined again.
std::wstring CellFragmentPath(vtapi::ITableCellPtr& cell) {
  vtapi::ITextPtr text = cell->GetText();
  std::wstring path;
  for (int32_t l = 0; text && l < text->GetLineCount(); ++l) {
    vtapi::ITextLinePtr line = text->GetLine(l);
    const std::wstring part = line ? line->GetStr() : std::wstring();
    // Empty lines are passed over, so they add no extra space. The lines "Butt" and "", followed
    // by "joint", give "Butt joint".
    if (part.empty()) continue;
    path += (path.empty() ? L"" : L" ") + part;
  }
  return path;
}

}  // namespace

// A cell text is outside input: only a relative path below the data folder is taken.
bool CTableWeldSeam::IsTemplatePathSafe(const std::wstring& relative) {
  // An empty text and a leading slash or backslash are refused, as the path is to be appended to
  // the data folder. The next check refuses a drive such as "C:".
  if (relative.empty() || relative.front() == L'/' || relative.front() == L'\\') return false;
  if (relative.size() > 1 && relative[1] == L':') return false;
  if (std::any_of(relative.begin(), relative.end(), [](wchar_t c) { return c < 0x20 || c == 0x7f; })) return false;
  // Compares whole path components, so a name that merely contains two dots, such as "a..b",
  // passes.
  for (const auto& part : std::filesystem::path(ToUtf8(relative)))
    if (part == "..") return false;
  // Covers backslashes on a platform where the path class does not split at them: "a\..\b" is
  // refused here. A folder name ending in two dots before a backslash is refused as well.
  return relative.find(L"\\..") == std::wstring::npos && relative.find(L"..\\") == std::wstring::npos;
}

// Layers 0 and 15 always go. Layers 3, 7 and 11 go when sizes are off, and in the seam picture
// also when bRazmHov is set; layer 13 depends on bRazm alone. With bRazm and bRazmHov both set,
// the seam picture loses layer 3 but keeps 13. An unknown layer, -1 included, stays.
bool CTableWeldSeam::IsDeleteObjLayer(slTypeFrw iTypeFrw, int32_t iNumLayer) const {
  const ParamSetFrw& set = iTypeFrw == typeFrwHOV ? stTabParam_.stFrwHov : stTabParam_.stFrwKromka;
  switch (iNumLayer) {
    case 0:
    case 15: return true;
    case 3:
    case 7:
    case 11: return !set.bRazm || (iTypeFrw == typeFrwHOV && set.bRazmHov);
    case 13: return !set.bRazm;
    default: return false;
  }
}

// Handles only the three size-difference variables and returns false for any other name, leaving
// its value untouched.
bool CTableWeldSeam::SetParamRaznDetalWeldSeam(vtapi::IVariablePtr& par, bool bRaznRazmerNo, bool bRaznRazmerNull) {
  const std::wstring name = par ? par->GetName() : std::wstring();
  const bool edge = name == L"nrb" || name == L"nrf";
  if (!IsSizeDifferenceName(name)) return false;
  // Set to 0 first, so a difference stored in the template does not show when its option is off.
  // With dRazmRazn 2 and only bRaznRazmerNull set, nrb and nrf become 2 and nrfn stays 0.
  par->SetValue(0);
  if ((name == L"nrfn" && bRaznRazmerNo) || (edge && bRaznRazmerNull))
    par->SetValue(g_CSeamline ? g_CSeamline->GetParLib().dRazmRazn : 0.0);
  return true;
}

// Finds the picture columns, -1 standing for an absent one, and returns the user's answer to the
// question. The indices are filled in even when the result is false, and if a property occurs
// twice the last column counts.
bool CTableWeldSeam::CheckAddFrwTable(int32_t& iIndexColumnKR_HOV, int32_t& iIndexColumnKR, int32_t& iIndexColumnHOV) {
  iIndexColumnKR_HOV = iIndexColumnKR = iIndexColumnHOV = -1;
  vtapi::IReportStylePtr style = reportAssTable_ ? reportAssTable_->GetStyle() : nullptr;
  for (int32_t i = 0; style && i < style->GetColumnCount(); ++i) {
    vtapi::IReportStyleColumnPtr column = style->GetColumn(i);
    const vtapi::NumericId id = column ? column->GetPropertyId() : 0;
    if (id == kPictureSeamAndEdge) iIndexColumnKR_HOV = i;
    if (id == kPictureEdge) iIndexColumnKR = i;
    if (id == kPictureSeam) iIndexColumnHOV = i;
  }
  const bool pictures = iIndexColumnKR_HOV >= 0 || iIndexColumnKR >= 0 || iIndexColumnHOV >= 0;
  // The question is put only where it matters: a table being created, associative, with at least
  // one picture column.
  if (!pictures || !stTabParam_.bAssocTabl || !IsTableCommand()) return false;
  return AskQuestion(32124, 32126, 32127, 32128, 32129, L"", 32125);
}

// Goes through one column row by row. A cell that cannot be filled brings a warning and is
// skipped, so one bad template does not stop the remaining rows.
void CTableWeldSeam::InsertFrwTable(vtapi::IDrawingObjectPtr& table, int32_t iIndexColumn, slTypeFrw iTypeFrw) {
  vtapi::IDrawingTablePtr drawingTable = table;
  if (!drawingTable || !g_CSeamline) return;
  // The relative path is appended without a separator, so this folder has to end with one.
  const std::wstring dataFolder = g_CSeamline->GetParLib().wsPathDataWeld;
  // One prepared copy per template and kind within the fill, its size taken once.
  struct PreparedCopy {
    std::wstring file;
    double width = 0, height = 0;
  };
  // The kind belongs to the key because the same template is prepared differently for the seam,
  // the edge and the combined picture.
  std::map<std::tuple<std::wstring, int32_t>, PreparedCopy> prepared;
  for (int32_t row = 0; row < drawingTable->GetRowCount(); ++row) {
    vtapi::ITableCellPtr cell = drawingTable->GetCell(row, iIndexColumn);
    if (!cell) continue;
    // Done before the checks, so cells that hold no template path are laid out like the rest of
    // the column.
    FormatPictureCell(cell);
    if (cell->GetTextStyle() != kReportCellText) continue;
    const std::wstring relative = CellFragmentPath(cell);
    if (relative.empty()) continue;
    vtapi::ITableCellPicturePtr picture = cell;
    // Indexing creates an empty record on first use, and an empty file name marks it as not yet
    // prepared. Later rows with the same text find the name filled in and reuse the copy.
    PreparedCopy& copy = prepared[{relative, static_cast<int32_t>(iTypeFrw)}];
    if (copy.file.empty()) {
      std::wstring file = dataFolder + relative;
      // The path check comes first, so a refused path never reaches the file system.
      if (!IsTemplatePathSafe(relative) || !GetImeFileFrwParam(file, relative, iTypeFrw)) {
        LibMessage(32123, vtapi::vtMessageWarning, false);
        // The empty record is removed again, after which the reference to it must not be used; the
        // loop moves on at once. The next row with the same text tries again and warns again.
        prepared.erase({relative, static_cast<int32_t>(iTypeFrw)});
        continue;
      }
      copy.file = file;
      // The copy cannot be removed inside the loop, as later rows may still need it, so its name
      // is noted here.
      arrFileDel_.push_back(file);
      if (picture) picture->GetFragmentSize(file, copy.width, copy.height);
    }
    // Written as a negated comparison so that a size that is not a number is refused too, and the
    // divisions below never divide by zero.
    if (!picture || !(copy.width > 0) || !(copy.height > 0)) {
      LibMessage(32122, vtapi::vtMessageWarning, false);
      continue;
    }
    // The smaller ratio makes the picture fit both ways without distortion. A 100 by 50 fragment
    // in a 60 by 40 cell gives 50/100 = 0.5 and 30/50 = 0.6, so it is inserted at 0.5.
    const double scale = std::min((cell->GetWidth() - kCellPictureMargin) / copy.width,
                                  (cell->GetHeight() - kCellPictureMargin) / copy.height);
    // A cell no larger than the margin in either direction gives a scale of 0 or less and gets the
    // warning instead of a picture.
    if (!(scale > 0) || !picture->InsertFragment(copy.file, vtapi::ITableCellPicture::kFragmentInsertion, scale))
      LibMessage(32122, vtapi::vtMessageWarning, false);
  }
  drawingTable->Update();
}

// On entry wsFilePath names the template, on success the temporary copy. False means that there is
// no copy to insert; trouble in preparing an existing copy still returns true.
bool CTableWeldSeam::GetImeFileFrwParam(std::wstring& wsFilePath, const std::wstring& wsFile, slTypeFrw iTypeFrw) {
  std::error_code error;
  // The error_code form reports an unreadable path as false instead of throwing.
  if (!std::filesystem::is_regular_file(std::filesystem::path(ToUtf8(wsFilePath)), error)) return false;
  if (!CopyFrwConstrToTmpFile(wsFilePath, wsFile)) {
    if (g_CSeamline) g_CSeamline->SetLibError(32133, L"");
    return false;
  }
  int iIDError = 32140;
  bool prepared = true;
  // The combined picture is prepared whenever its column exists. The edge and seam pictures also
  // need their own option, bConstr or bSeam; with it off, the copy is inserted as the template
  // stands.
  if (iTypeFrw == typeFrwKR_HOV && stTabParam_.bSeamConstrFrw) prepared = CreateFileFrwSeamConstr(wsFilePath, iIDError);
  if (iTypeFrw == typeFrwKR && stTabParam_.bConstrFrw && stTabParam_.bConstr)
    prepared = CreateFileFrwParam(wsFilePath, iTypeFrw, iIDError);
  if (iTypeFrw == typeFrwHOV && stTabParam_.bSeamFrw && stTabParam_.bSeam)
    prepared = CreateFileFrwParam(wsFilePath, iTypeFrw, iIDError);
  // An unprepared copy is still shown; the error is told at the end of the command.
  if (!prepared && g_CSeamline) g_CSeamline->SetLibError(iIDError, L"");
  return true;
}

// The copy opened as a fragment of its own, the library's document remembered; none and the
// remembered document active again when it is no 2D document.
vtapi::IVeltraDocument2DPtr CTableWeldSeam::OpenTemplateCopy(const std::wstring& wsFilePath,
                                                             vtapi::IVeltraDocumentPtr& before) {
  // Read before Open, so it names the document that was active before the copy was opened. Each
  // successful call has to be paired with CloseTemplateCopy, which takes this value back.
  before = g_CSeamline ? g_CSeamline->GetActivateDocViewing() : nullptr;
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp ? g_VeltraApp->GetDocuments() : nullptr;
  vtapi::IVeltraDocumentPtr document = documents ? documents->Open(wsFilePath, false) : nullptr;
  vtapi::IVeltraDocument2DPtr fragment = document;
  if (fragment) return fragment;
  // A document of another kind is closed unsaved, so nothing stays open when null is returned.
  if (document) document->Close(vtapi::vtDoNotSaveChanges);
  if (g_CSeamline) g_CSeamline->SetActivateDocAfterViewing(before);
  return nullptr;
}

void CTableWeldSeam::CloseTemplateCopy(vtapi::IVeltraDocument2DPtr& fragment, vtapi::IVeltraDocumentPtr& before) {
  // The changes are saved because InsertFragment later reads the copy from its file, not from the
  // open document.
  if (vtapi::IVeltraDocumentPtr document = fragment) document->Close(vtapi::vtSaveChanges);
  fragment = nullptr;
  if (g_CSeamline) g_CSeamline->SetActivateDocAfterViewing(before);
}

// Every object of a fragment: those outside a far one-unit square of its current view.
std::vector<vtapi::IDrawingObjectPtr> CTableWeldSeam::TemplateObjects(vtapi::IVeltraDocument2DPtr& fragment) {
  vtapi::IDocument2DOperationsPtr operations = fragment;
  if (!operations) return {};
  // The result is a separate list of objects, so callers can delete objects while going through
  // it.
  return operations->FindObjectsInRegion(10000, 10000, 10001, 10001, vtapi::vtRTOutside);
}

// Unlike CreateFileFrwParam, this touches neither variables nor layers: it only removes the
// objects of style 6 and saves the copy.
bool CTableWeldSeam::CreateFileFrwSeamConstr(std::wstring& wsFilePath, int& iIDError) {
  vtapi::IVeltraDocumentPtr before;
  vtapi::IVeltraDocument2DPtr fragment = OpenTemplateCopy(wsFilePath, before);
  if (!fragment) {
    iIDError = 32132;
    return false;
  }
  for (vtapi::IDrawingObjectPtr& object : TemplateObjects(fragment))
    if (object && object->GetStyle() == kConstructionLine) object->Delete();
  CloseTemplateCopy(fragment, before);
  return true;
}

// The order matters: variables and rebuild first, so that dimensions have their new sizes when
// zero ones are looked for; then the sorting into groups, and last the outline, which needs both
// groups.
bool CTableWeldSeam::CreateFileFrwParam(std::wstring& wsFilePath, slTypeFrw iTypeFrw, int& iIDError) {
  vtapi::IVeltraDocumentPtr before;
  vtapi::IVeltraDocument2DPtr fragment = OpenTemplateCopy(wsFilePath, before);
  if (!fragment) {
    iIDError = 32132;
    return false;
  }
  vtapi::IViewPtr view = GetActiveViewDoc(vtapi::IVeltraDocumentPtr(fragment));
  CSeamline::SetActiveStateLayer(view);
  if (!UpdateDocVariableValue(fragment, iTypeFrw)) {
    // The copy is closed on this path too, otherwise it would stay open and the former document
    // would not become active again.
    CloseTemplateCopy(fragment, before);
    iIDError = 30901;
    return false;
  }
  vtapi::IDrawingGroupPtr grClear = CreateDrawingGroupOrPhantom(true, fragment);
  std::vector<vtapi::IDrawingObjectPtr> arrGrLine;
  arrGrLine.reserve(20);
  AddObjGroupLineClearAndDeleteObj(fragment, iTypeFrw, arrGrLine, grClear);
  vtapi::IDrawingGroupPtr grLine = CreateDrawingGroupOrPhantom(true, fragment);
  SetObjectStyleCSThin(fragment, arrGrLine, grLine);
  // Only the seam picture gets an outline, since only for it does the sorting fill the clear group
  // and the line list.
  if (iTypeFrw == typeFrwHOV) CreateConturWeldSeam(fragment, grLine, grClear, nullptr);
  // The groups are working aids and are released only after the outline is made and before the
  // copy is saved.
  ClearDeleteGroup(grClear, true);
  ClearDeleteGroup(grLine, true);
  CloseTemplateCopy(fragment, before);
  return true;
}

bool CTableWeldSeam::UpdateDocVariableValue(vtapi::IVeltraDocument2DPtr& docFrw, slTypeFrw iTypeFrw) {
  vtapi::IParametricDocumentPtr parametric = docFrw;
  std::vector<vtapi::IVariablePtr> variables =
      parametric ? parametric->GetVariables(vtapi::vtVariablesAll) : std::vector<vtapi::IVariablePtr>{};
  // A fragment without variables has nothing to rebuild, which counts as success.
  if (variables.empty()) return true;
  const ParamSetFrw& set = iTypeFrw == typeFrwHOV ? stTabParam_.stFrwHov : stTabParam_.stFrwKromka;
  // All values are set before the single rebuild, so the geometry never passes through a
  // half-changed state.
  for (vtapi::IVariablePtr& variable : variables) SetParamRaznDetalWeldSeam(variable, set.bRaznRazmerNo, set.bRaznRazmerNull);
  if (!parametric->RebuildDocument()) return false;
  // Names are written only after the rebuild, when the dimensions already have their final
  // geometry.
  for (vtapi::IVariablePtr& variable : variables)
    if (variable) SetNamePerFrw(docFrw, variable->GetName());
  return true;
}

// The dimensions a variable drives (through a name with leading "v") show the variable's name.
void CTableWeldSeam::SetNamePerFrw(vtapi::IVeltraDocument2DPtr& docFrw, const std::wstring& wsNamePer) {
  vtapi::IViewConstraintsPtr constraints = GetActiveViewDoc(vtapi::IVeltraDocumentPtr(docFrw));
  if (!constraints) return;
  // Each constrained object may depend on several variables, so every pair is passed on, and the
  // overload below keeps only those that match the name.
  for (vtapi::IDrawingObjectPtr& object : constraints->GetConstrainedObjects())
    for (const std::wstring& variable : constraints->GetConstraintVariables(object))
      SetNamePerFrw(object, variable, wsNamePer);
}

void CTableWeldSeam::SetNamePerFrw(vtapi::IDrawingObjectPtr& drawObj, std::wstring wsVar, const std::wstring& wsNamePer) {
  // All leading "v" letters are removed: "vs1" and "vvs1" both become "s1". A name made only of
  // them becomes empty.
  const size_t first = wsVar.find_first_not_of(L'v');
  wsVar.erase(0, first == std::wstring::npos ? wsVar.size() : first);
  if (wsVar != wsNamePer || IsSizeDifferenceName(wsVar) || !drawObj) return;
  vtapi::IViewPtr view = drawObj->GetView();
  // The constraints are refreshed and the object updated before the text is replaced, so the name
  // is written onto a dimension that is already up to date.
  if (vtapi::IViewConstraintsPtr constraints = view) constraints->RefreshConstrained(drawObj);
  drawObj->Update();
  SetNamePerFrwText(drawObj, wsNamePer);
}

void CTableWeldSeam::SetNamePerFrwText(vtapi::IDrawingObjectPtr& drawObj, const std::wstring& wsNamePer) {
  vtapi::IDimension2DPtr dimension = drawObj;
  vtapi::IDimensionTextPtr text = dimension ? dimension->GetDimensionText() : nullptr;
  if (!text) return;
  // Automatic nominal text is switched off so that the written name stands in place of the
  // measured value.
  text->SetAutoNominal(false);
  // A reference size keeps its round brackets about the name; other brackets go.
  text->SetBrackets(text->GetBrackets() == 1 ? 1 : 0);
  vtapi::IDimensionTextPartsPtr parts = dimension;
  vtapi::IDimensionTextLinePtr nominal = text->GetNominalLine();
  vtapi::IDimensionTextLinePtr textBefore = parts ? parts->GetTextBeforeLine() : nullptr;
  vtapi::IDimensionTextLinePtr textAfter = parts ? parts->GetTextAfterLine() : nullptr;
  if (!nominal || !textBefore || !textAfter) return;
  // Text before and after the nominal is emptied, leaving the variable's name alone on the
  // dimension.
  textAfter->SetStr(L"");
  textBefore->SetStr(L"");
  nominal->SetStr(wsNamePer);
  for (int32_t item = 0; item < parts->GetNominalItemCount(); ++item) {
    parts->SetNominalItemFontFlag(item, 1);
    parts->SetNominalItemColor(item, kDimensionNameColor);
    // Each item is updated after its flag and colour are set; the dimension as a whole follows
    // once, after the loop.
    parts->UpdateNominalItem(item);
  }
  dimension->Update();
}

// Objects on the layers the picture leaves out go, and with its option the linear dimensions
// whose size is 0; in the seam picture the parts' lines and hatches make the clear group, and
// their outlines the seam lines.
void CTableWeldSeam::AddObjGroupLineClearAndDeleteObj(vtapi::IVeltraDocument2DPtr& docFrw, slTypeFrw iTypeFrw,
                                                      std::vector<vtapi::IDrawingObjectPtr>& arrGrLine,
                                                      vtapi::IDrawingGroupPtr& grClear) {
  vtapi::IObjectLayersPtr layers = docFrw;
  const ParamSetFrw& set = iTypeFrw == typeFrwHOV ? stTabParam_.stFrwHov : stTabParam_.stFrwKromka;
  std::vector<vtapi::IDrawingObjectPtr> cleared;
  for (vtapi::IDrawingObjectPtr& object : TemplateObjects(docFrw)) {
    if (!object) continue;
    // Without layer access the number is -1, which no layer rule matches, so nothing is deleted or
    // grouped by layer.
    const int32_t layer = layers ? layers->GetObjectLayer(object) : -1;
    if (IsDeleteObjLayer(iTypeFrw, layer)) {
      object->Delete();
      // A deleted object must not be sorted into a group or examined as a dimension.
      continue;
    }
    // An outline object goes into both lists: it is needed as a seam line and must also be part of
    // the area to clear.
    if (iTypeFrw == typeFrwHOV && IsSeamLineLayer(layer)) {
      arrGrLine.push_back(object);
      cleared.push_back(object);
    } else if (iTypeFrw == typeFrwHOV && IsSeamClearLayer(layer)) {
      cleared.push_back(object);
    }
    // Applies to both kinds of picture, whereas the grouping above concerns the seam picture
    // alone.
    if (set.bDelNullRazm && IsZeroLinearDimension(object)) object->Delete();
  }
  if (grClear && !cleared.empty()) grClear->AddObjects(cleared);
}

// These layers overlap neither with those of IsSeamClearLayer nor with those IsDeleteObjLayer can
// remove. Layer 14 is in none of the three sets, so its objects stay in the picture ungrouped.
bool CTableWeldSeam::IsSeamLineLayer(int32_t layer) {
  return layer == 1 || layer == 4 || layer == 5 || layer == 8 || layer == 9 || layer == 12;
}

bool CTableWeldSeam::IsSeamClearLayer(int32_t layer) { return layer == 2 || layer == 6 || layer == 10; }

bool CTableWeldSeam::IsZeroLinearDimension(vtapi::IDrawingObjectPtr& object) {
  if (object->GetDrawingObjectType() != vtapi::vtDrLineDimension) return false;
  vtapi::IDimension2DPtr dimension = object;
  vtapi::IDimensionTextPtr text = dimension ? dimension->GetDimensionText() : nullptr;
  if (!text) return false;
  // A measured size is compared with a small tolerance: 0.000004 counts as zero, 0.001 does not.
  if (text->IsAutoNominal()) return std::fabs(text->GetNominalValue()) < 1e-5;
  vtapi::IDimensionTextLinePtr nominal = text->GetNominalLine();
  // A text entered by hand must be exactly "0"; "0.0" or "0 mm" is kept.
  return nominal && nominal->GetStr() == L"0";
}

// The copy is a new file of the host's temporary files, readable and writable by the user only;
// the template itself never changes.
bool CTableWeldSeam::CopyFrwConstrToTmpFile(std::wstring& wsFilePath, const std::wstring&) {
  vtapi::ITemporaryFilesPtr files = g_VeltraApp ? vtapi::ITemporaryFilesPtr(vtapi::IAPIObjectPtr(g_VeltraApp)) : nullptr;
  // Without the host's temporary files the name stays empty and the method fails before anything
  // is written.
  const std::wstring copy = files ? files->GetTemporaryFileName() : std::wstring();
  if (copy.empty()) return false;
  namespace fs = std::filesystem;
  std::error_code error;
  // Overwriting is allowed because a file of that name may already exist.
  fs::copy_file(fs::path(ToUtf8(wsFilePath)), fs::path(ToUtf8(copy)), fs::copy_options::overwrite_existing, error);
  // The permissions are replaced, not extended, so a read-only template still gives a copy that
  // can be changed and saved.
  if (!error) fs::permissions(fs::path(ToUtf8(copy)), fs::perms::owner_read | fs::perms::owner_write, error);
  if (error) {
    // A copy that failed halfway is removed here, since its name is not handed back and the caller
    // could not clean it up.
    RemoveTemporaryFile(copy);
    return false;
  }
  // The caller's path changes only on success; after a failure it still names the template.
  wsFilePath = copy;
  return true;
}
