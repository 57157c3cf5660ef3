// Seam contours, line styles and geometry search of the drawing commands.
#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <cmath>

#include "CBaseProcessDrawing.h"
#include "CSeamline.h"
#include "ODBC/DataBaseFiles.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

// Builds the contour of a weld seam in a 2D document, sorts curve styles into face and reverse
// seams, finds the one drawing object under a point, and does smaller work on leaders, texts and
// the preview window. The methods talk to the host through interface pointers and leave early when
// one they need is missing. The style lookup fills a list owned by its caller and reuses it on
// later calls. The point search sends macros through FindCurveToMacro and reports its outcome as
// bits of one error number. The contour code clears areas first and closes and stores its groups
// afterwards.
constexpr double kGeometryTolerance = 0.1;
constexpr int kThinStyle = 2;
constexpr int kMarginStyle = 6;
constexpr int kFirstUserStyle = 26;
// The seam line styles of the style library: face-seam lines first, then reverse-seam lines.
constexpr int kSeamLineStyles[] = {200, 201, 202, 206, 207, 210, 203, 204, 205, 208, 209};
// Splits kSeamLineStyles by position, not by number: indexes 0 to 6 are face seams, 7 to 10
// reverse seams. A new face style has to go before the split and raise this count with it.
constexpr size_t kFaceSeamStyles = 7;

vtapi::IDocument2DOperationsPtr ActiveOperations() {
  return g_CSeamline ? vtapi::IDocument2DOperationsPtr(g_CSeamline->Get2Doc()) : nullptr;
}

// Takes the group's items into a vector, the form that AddObjects and CopyObjects accept. A null
// group gives an empty vector, so an absent contour can be passed without a test.
std::vector<vtapi::IDrawingObjectPtr> GroupObjects(const vtapi::IDrawingGroupPtr& group) {
  std::vector<vtapi::IDrawingObjectPtr> objects;
  if (!group) return objects;
  for (int32_t i = 0; i < group->GetCount(); ++i) objects.push_back(group->GetItem(i));
  return objects;
}

bool HasObjects(const vtapi::IDrawingGroupPtr& group) { return group && group->GetCount() > 0; }

// Gives null without operations or when the host creates no parameter; FindCurveToMacro tests for
// that before it searches.
vtapi::IFindObjectParamPtr NewFindParam(const vtapi::IDocument2DOperationsPtr& operations) {
  vtapi::IFindObjectParamPtr param = operations ? operations->CreateObject(vtapi::vtKindFindObjectParam) : nullptr;
  if (param) param->SetOption(0);
  return param;
}

// Area of the contour group through the host's inertia calculation; false when refused.
bool ContourArea(vtapi::IVeltraDocument2DPtr& docFrw, const vtapi::IDrawingGroupPtr& contour, double& area) {
  // The calculator comes from the application while the parameter objects come from the document,
  // so both are needed. area is written on success alone; after a refusal the caller's variable
  // keeps its value.
  vtapi::IMath2DPtr math = g_VeltraApp ? vtapi::IMath2DPtr::Query(g_VeltraApp) : nullptr;
  vtapi::IDocument2DOperationsPtr operations = docFrw;
  if (!math || !operations) return false;
  vtapi::IInertiaPropertiesPtr properties = operations->CreateObject(vtapi::vtKindInertiaProperties);
  vtapi::IInertiaCalcParamPtr param = operations->CreateObject(vtapi::vtKindInertiaCalcParam);
  if (!properties || !param) return false;
  param->SetSwitch(0, 1);
  param->SetSwitch(1, 1);
  for (int32_t i = 2; i < 5; ++i) param->SetValue(i, 0);
  if (!math->CalcInertiaProperties(contour, param, properties)) return false;
  area = properties->GetArea();
  return true;
}

// Accepts null, which lets the contour code pass groups that could not be created.
void CloseAndStore(const vtapi::IDrawingGroupPtr& group) {
  if (!group) return;
  group->Close(true);
  group->Store();
}

}  // namespace

// Joins up to two named groups of the document into one contour, clears the areas of grLine and
// grClear against it, and with a second contour repeats the clearing for the first contour against
// the second. pdSs is optional and receives the area of the joined contour.
void CBaseProcessDrawing::CreateConturWeldSeam(vtapi::IVeltraDocument2DPtr& docFrw, vtapi::IDrawingGroupPtr& grLine,
                                               vtapi::IDrawingGroupPtr& grClear, double* pdSs) {
  vtapi::IDocument2DOperationsPtr operations = docFrw;
  vtapi::IDrawingGroupsPtr groups = operations ? operations->GetDrawingGroups() : nullptr;
  if (!groups) return;
  vtapi::IDrawingGroupPtr grConturAll = CreateDrawingGroupOrPhantom(true, docFrw);
  if (!grConturAll) return;
  vtapi::IDrawingGroupPtr contour1, contour2;
  // The first two groups with a name become contour1 and contour2, in the order of the collection.
  // With groups A, unnamed, B and C, contour1 is A, contour2 is B, and the loop ends before C. The
  // order of the named groups therefore decides which contour is cut by the other later on.
  for (int32_t i = 0; i < groups->GetCount() && !contour2; ++i) {
    vtapi::IDrawingGroupPtr group = groups->GetItem(i);
    if (!group || group->GetName().empty()) continue;
    (contour1 ? contour2 : contour1) = group;
  }
  grConturAll->AddObjects(GroupObjects(contour1));
  grConturAll->AddObjects(GroupObjects(contour2));
  // Without contour objects there is nothing to measure or clear against, so grLine and grClear
  // stay as they were.
  if (!HasObjects(grConturAll)) return;
  // A refused area calculation gives a warning and leaves *pdSs unchanged, but the contour is
  // still drawn.
  if (pdSs) {
    double area = 0;
    if (ContourArea(docFrw, grConturAll, area)) {
      *pdSs = area;
    } else {
      LibMessage(30893, vtapi::vtMessageWarning, false);
    }
  }
  // ClearArea works on the objects the groups hold, so it has to run before the two Clear calls
  // below. The last argument differs by role: 1 for the clear group, 0 for the line group; the
  // second pass below keeps the same pairing.
  if (HasObjects(grClear)) operations->ClearArea(grClear, grConturAll, 1);
  if (HasObjects(grLine)) operations->ClearArea(grLine, grConturAll, 0);
  if (grLine) grLine->Clear(false);
  if (grClear) grClear->Clear(false);
  CloseAndStore(grConturAll);
  // A single contour has no partner to be cleared against, so it is closed and stored and the
  // second pass is left out.
  if (!contour2) {
    CloseAndStore(contour1);
    return;
  }
  vtapi::IDrawingGroupPtr grContur1Copy = groups->Add(L"", false);
  vtapi::ICopyObjectParamPtr copyParam = operations->CreateObject(vtapi::vtKindCopyObjectParam);
  if (copyParam) copyParam->SetValues(0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
  std::vector<vtapi::IDrawingObjectPtr> copies = operations->CopyObjects(GroupObjects(contour1), copyParam);
  // The thin style goes on the copies, so the objects of contour1 keep their own style.
  for (auto& copy : copies) {
    copy->SetStyle(kThinStyle);
    copy->Update();
  }
  grContur1Copy->AddObjects(copies);
  vtapi::IDrawingGroupPtr grLine2 = CreateDrawingGroupOrPhantom(true, docFrw);
  vtapi::IDrawingGroupPtr grClear2 = CreateDrawingGroupOrPhantom(true, docFrw);
  // The originals of contour1 go in as the clear group and their thin copies as the line group,
  // both against contour2. If either temporary group is missing, the pass is skipped as a whole.
  if (grLine2 && grClear2) {
    grClear2->AddObjects(GroupObjects(contour1));
    grLine2->AddObjects(copies);
    operations->ClearArea(grLine2, contour2, 0);
    operations->ClearArea(grClear2, contour2, 1);
    grLine2->Clear(false);
    grClear2->Clear(false);
  }
  for (const auto& group : {grLine2, grClear2, contour2, grContur1Copy}) CloseAndStore(group);
}

// Adds a thin-styled copy of each line to grLine and leaves the lines in arrLine unrestyled. Lines
// are copied one at a time, so a copy that fails can be told from the rest.
void CBaseProcessDrawing::SetObjectStyleCSThin(vtapi::IVeltraDocument2DPtr& docFrw,
                                               std::vector<vtapi::IDrawingObjectPtr>& arrLine,
                                               vtapi::IDrawingGroupPtr& grLine) {
  vtapi::IDocument2DOperationsPtr operations = docFrw;
  if (!operations || !grLine) return;
  for (const auto& line : arrLine) {
    vtapi::ICopyObjectParamPtr param = operations->CreateObject(vtapi::vtKindCopyObjectParam);
    // Ends the whole run, not just this line; copies added so far stay in grLine.
    if (!param) return;
    param->SetValues(0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
    std::vector<vtapi::IDrawingObjectPtr> copy = operations->CopyObjects({line}, param);
    // Anything but exactly one copy is skipped, since the code below works on the front element.
    if (copy.size() != 1) continue;
    copy.front()->SetStyle(kThinStyle);
    copy.front()->Update();
    grLine->AddObjects(copy);
  }
}

// Makes sure the document has the style, adding it from the library if needed, and appends one
// entry to the list. With both collections present that entry is the style number or 0, so
// positions stay in step with kSeamLineStyles. With one of them missing nothing is appended.
void CBaseProcessDrawing::IsAndCreateStyleLineSeam(vtapi::IStylesPtr& stylesDoc, vtapi::IStylesPtr& stylesLib,
                                                   int32_t iStyleLine, std::vector<int>& arrStyleLineSeam) {
  if (!stylesDoc || !stylesLib) return;
  if (stylesDoc->Find(iStyleLine)) {
    arrStyleLineSeam.push_back(iStyleLine);
    return;
  }
  vtapi::IStylePtr library = stylesLib->Find(iStyleLine);
  vtapi::IStylePtr added = library ? stylesDoc->AddFrom(library) : nullptr;
  if (added) added->Update();
  // The 0 holds the place of a style that could not be added; leaving it out would shift later
  // styles across the face and reverse split.
  arrStyleLineSeam.push_back(added ? iStyleLine : 0);
}

// Returns 1 for a face-seam style, -1 for a reverse-seam style and 0 for others. Below
// kFirstUserStyle only styles 1 and 4 count. From there on the position in the list decides: 206
// is at index 3 and gives 1, 204 is at index 7 and gives -1.
int CBaseProcessDrawing::GetStyleLineFrontOrReverseSeam(int iStyleLine, std::vector<int>& arrStyleLineSeam) {
  if (iStyleLine < kFirstUserStyle) return iStyleLine == 1 ? 1 : iStyleLine == 4 ? -1 : 0;
  // Loading runs only while the caller's list is empty. A filled list is reused as it is, even if
  // the active document has changed since; a list left empty by a failure is tried again on the
  // next call.
  if (arrStyleLineSeam.empty()) {
    vtapi::IDocument2DOperationsPtr operations = ActiveOperations();
    vtapi::IStylesManagerPtr manager = operations ? operations->GetStylesManager() : nullptr;
    vtapi::IStylesPtr stylesDoc = manager ? manager->GetCurveStyles() : nullptr;
    vtapi::ISystemSettingsPtr settings = g_VeltraApp ? g_VeltraApp->GetSystemSettings() : nullptr;
    std::wstring folder = settings ? settings->GetSystemPath(vtapi::vtGraphicStyles) : std::wstring();
    vtapi::IStylesPtr stylesLib;
    if (!folder.empty()) {
      std::wstring file = folder + L"/Graphic.vls";
      FixPathSeparatorSL(file);
      vtapi::IStyleLibrariesPtr libraries = vtapi::IStyleLibrariesPtr::Query(g_VeltraApp);
      stylesLib = libraries ? libraries->OpenStyleLibrary(file) : nullptr;
    }
    for (int style : kSeamLineStyles) IsAndCreateStyleLineSeam(stylesDoc, stylesLib, style, arrStyleLineSeam);
  }
  // A list of another length cannot be matched by position, so the style counts as neither kind.
  if (arrStyleLineSeam.size() != std::size(kSeamLineStyles)) return 0;
  for (size_t i = 0; i < arrStyleLineSeam.size(); ++i)
    if (arrStyleLineSeam[i] == iStyleLine) return i < kFaceSeamStyles ? 1 : -1;
  return 0;
}

// Returns an object only if exactly one candidate remains at the point; otherwise null. Error bits
// add up: 1 for several candidates, 2 for an object outside the active view, 4 for hits that were
// all dropped, 8 for a curve inside a macro, 32 for no candidate. An empty spot gives 32, a spot
// with just the base leader 36.
vtapi::IDrawingObjectPtr CBaseProcessDrawing::FindGeomObjectToPoint(double x, double y,
                                                                    vtapi::IBaseLeaderPtr& baseLeader, int* piError,
                                                                    bool bSetCurrenViewObj) {
  int error = 0;
  vtapi::IDocument2DOperationsPtr operations = ActiveOperations();
  std::vector<vtapi::IDrawingObjectPtr> found =
      operations ? operations->FindObjects(x, y, kGeometryTolerance, NewFindParam(operations))
                 : std::vector<vtapi::IDrawingObjectPtr>();
  const bool foundAny = !found.empty();
  std::vector<vtapi::IDrawingObjectPtr> kept;
  for (auto object = found.rbegin(); object != found.rend(); ++object) {
    vtapi::IDrawingObjectPtr candidate = *object;
    const auto type = candidate->GetDrawingObjectType();
    if (type == vtapi::vtDrMacro) {
      // The inner curve serves as a test; what is kept and returned is the outer macro itself.
      vtapi::IDrawingObjectPtr inner = FindCurveToMacro(candidate, x, y);
      if (!inner) continue;
      if (inner->GetDrawingObjectType() == vtapi::vtDrMacro) {
        error |= 16;
        continue;
      }
      if (inner->GetDrawingObjectType() == vtapi::vtDrUnknown) continue;
      // The macro that holds the designation's own leader is that leader.
      if (vtapi::IsSameObject(inner, baseLeader)) continue;
      error |= 8;
    } else if (type == vtapi::vtDrUnknown) {
      continue;
    }
    // The designation's own leader is dropped here too, so that it cannot be picked as the seam's
    // geometry.
    if (!candidate->IsValid() || vtapi::IsSameObject(candidate, baseLeader)) continue;
    kept.push_back(candidate);
  }
  vtapi::IDrawingObjectPtr result;
  if (kept.empty()) {
    error |= foundAny ? 32 | 4 : 32;
  } else if (kept.size() > 1) {
    error |= 1;
  } else {
    result = kept.front();
    vtapi::IViewPtr view = result->GetView();
    // Either the object's view is made current or a mismatch is reported as bit 2, not both. The
    // object is returned in both cases, so callers who care about the view have to look at the
    // bit.
    if (bSetCurrenViewObj && view) {
      view->SetCurrent(true);
      view->Update();
    } else if (view) {
      vtapi::IViewPtr current = m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr;
      if (!current || current->GetNumber() != view->GetNumber()) error |= 2;
    }
  }
  if (piError) *piError = error;
  return result;
}

// Descends through nested macros with the same point until it meets an object that is no macro.
// Null means a colouring or no hit inside; an object that was no macro to begin with comes
// straight back.
vtapi::IDrawingObjectPtr CBaseProcessDrawing::FindCurveToMacro(vtapi::IDrawingObjectPtr& drawObj, double x, double y) {
  if (!drawObj) return nullptr;
  const auto type = drawObj->GetDrawingObjectType();
  if (type == vtapi::vtDrColouring) return nullptr;
  if (type != vtapi::vtDrMacro) return drawObj;
  vtapi::IMacroObjectPtr macro = drawObj;
  vtapi::IFindObjectParamPtr param = NewFindParam(ActiveOperations());
  if (!macro || !param) return nullptr;
  vtapi::IDrawingObjectPtr inner = macro->FindObject(x, y, kGeometryTolerance, param);
  return inner ? FindCurveToMacro(inner, x, y) : nullptr;
}

void CBaseProcessDrawing::LightObj(vtapi::IVeltraAPIObjectPtr lightObj, bool bLight) {
  vtapi::IVeltraDocument2DPtr document = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  vtapi::IDocument2DOperationsPtr operations = document;
  vtapi::IChooseManagerPtr choose = operations ? operations->GetChooseManager() : nullptr;
  if (!choose) return;
  // Highlighting needs both an object and bLight; every other combination takes the path below,
  // which also clears the user's selection.
  if (lightObj && bLight) {
    choose->Choose(lightObj);
    return;
  }
  choose->Unchoose(lightObj);
  vtapi::ISelectionManagerPtr selection = document->GetSelectionManager();
  if (selection) selection->Clear();
}

// Picks the shelf direction by the larger offset of (x, y) from (x0, y0). From the origin, (10, 3)
// gives right and (-3, 10) gives up. Equal offsets count as vertical, so (5, 5) gives up, and two
// equal points give down.
vtapi::vtShelfDirectionEnum CBaseProcessDrawing::GetNapravleniePolka(double x, double y, double x0, double y0) {
  const double dx = std::abs(x - x0), dy = std::abs(y - y0);
  const vtapi::vtShelfDirectionEnum vertical = y > y0 ? vtapi::vtLSUp : vtapi::vtLSDown;
  if (x > x0) return dy < dx ? vtapi::vtLSRight : vertical;
  return dx > dy ? vtapi::vtLSLeft : vertical;
}

// Length of weld on a line of length dLwObj with stretches of dL repeated at step dHag. Without a
// step the seam is continuous and dL, if positive, replaces the line's length.
double CBaseProcessDrawing::CalculateLengthWeldSeam(double dLwObj, double dL, double dHag) {
  if (dHag <= 0) return dL > 0 ? dL : dLwObj;
  if (dLwObj <= 0) return 0;
  // Whole steps bring a full dL, the rest at most dL. For 230, 50 and 100 there are 2 steps and a
  // rest of 30, which gives 2 * 50 + 30 = 130.
  const double dn = std::floor(dLwObj / dHag);
  const double dr = dLwObj - dn * dHag;
  return dn * dL + std::min(dL, dr);
}

// Moves the text under the branch to the free side of the shelf. The result is true also when both
// sides are occupied and nothing moves; false means the option is off, a text is missing or both
// sides are empty.
bool CBaseProcessDrawing::TextUnderBranchToTextShelf(vtapi::ILeaderPtr& leader, vtapi::ITextPtr& textUnderBranch) {
  if (!leader || !textUnderBranch || textUnderBranch->GetStr().empty()) return false;
  if (!g_CSeamline || !g_CSeamline->IsParCom2(1 << 20)) return false;
  vtapi::ITextPtr underShelf = leader->GetText(vtapi::vtLeaderTextUnderShelf);
  vtapi::ITextPtr onShelf = leader->GetText(vtapi::vtLeaderTextOnShelf);
  if (!underShelf || !onShelf) return false;
  std::wstring under = underShelf->GetStr(), on = onShelf->GetStr();
  // Trimming works on local copies, so a side with just spaces counts as empty while the leader's
  // own text is unchanged.
  TrimLeft(under, L' ');
  TrimLeft(on, L' ');
  if (under.empty() && on.empty()) return false;
  vtapi::ITextPtr target = under.empty() ? underShelf : on.empty() ? onShelf : nullptr;
  if (!target) return true;
  // The text has to be copied before textUnderBranch is overwritten on the next line.
  target->SetStr(textUnderBranch->GetStr());
  textUnderBranch->SetStr(L"");
  if (target->GetStr().empty()) return true;
  const bool option = g_CSeamline->IsParCom2(1 << 28);
  for (int32_t i = 0; i < target->GetLineCount(); ++i)
    if (vtapi::ITextLinePtr line = target->GetLine(i)) line->SetOption(option);
  return true;
}

// Places three marks of 0.001 length that stretch the extent of the view beyond the designation.
// With a width of 40 and a height of 20 they sit at (-1, -2), (-1, 30) and (45, -2). Without
// branches both sizes are 0 and the margins alone remain.
void CBaseProcessDrawing::SetPosWndViewObozn(vtapi::IBranchsPtr& branchsView, vtapi::IViewPtr& viewFrw) {
  vtapi::IDrawingContainerPtr container = viewFrw;
  vtapi::ILineSegmentsPtr lines = container ? container->GetLineSegments() : nullptr;
  if (!lines) return;
  double width = 0, height = 0;
  if (branchsView) branchsView->GetExtent(width, height);
  const double segments[3][4] = {{-1, -2, -1, -2.001},
                                 {-1, height + 10, -1, height + 10.001},
                                 {width + 5, -2, width + 5, -2.001}};
  for (const auto& s : segments) {
    vtapi::ILineSegmentPtr line = lines->Add(0);
    if (!line) continue;
    vtapi::IDrawingObjectPtr(line)->SetStyle(kMarginStyle);
    line->SetX1(s[0]);
    line->SetY1(s[1]);
    line->SetX2(s[2]);
    line->SetY2(s[3]);
    vtapi::IDrawingObjectPtr(line)->Update();
  }
}

void CBaseProcessDrawing::OpenFileStandartPdf(std::wstring& wstrStandart) {
  // The standard's name becomes a file name: one path component, never a way out of the folder.
  if (!CheckPathComponent(wstrStandart)) return;
  const std::wstring file = GetSysPathSeamline(nullptr, true) + L"StandartPdf/" + wstrStandart + L".pdf";
  // fromLocalFile builds the URL from a plain path, so characters with a meaning in URLs are
  // treated as part of the file name. The path goes through UTF-8 because fromStdString expects
  // it.
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(ToUtf8(file)));
  if (!QDesktopServices::openUrl(url)) LibMessage(31639, vtapi::vtMessageWarning, false);
}
