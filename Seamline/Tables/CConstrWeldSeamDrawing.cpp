// The construction element's drawing: which layers of the joint's template it keeps, and the
// template it is drawn from.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "CSeamline.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SLDrawPrimitives.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtArrangement.h"
#include "vtapi/VtLayers.h"
#include "vtapi/VtParametric.h"
#include "vtapi/VtReports.h"

namespace {

constexpr int32_t kConstrSeamArea = 0x200;   // lParCom1: the seam's cross-section area computed
constexpr int32_t kConstrNoPointFix = 0x400;  // lParCom: an edited element's point is not fixed

// Every object of a fragment: those outside a far one-unit square.
std::vector<vtapi::IDrawingObjectPtr> ConstrFragmentObjects(vtapi::IVeltraDocument2DPtr& docFrw) {
  // A document that does not give the operations interface yields an empty list, so the loops over
  // the result do nothing instead of failing.
  vtapi::IDocument2DOperationsPtr operations = docFrw;
  return operations ? operations->FindObjectsInRegion(10000, 10000, 10001, 10001, vtapi::vtRTOutside)
                    : std::vector<vtapi::IDrawingObjectPtr>{};
}

// Decides whether a linear dimension reads as zero. Objects of other types, and dimensions without
// a text interface, count as not zero and so stay in the drawing.
bool ConstrIsZeroLinearDimension(vtapi::IDrawingObjectPtr& object) {
  if (object->GetDrawingObjectType() != vtapi::vtDrLineDimension) return false;
  vtapi::IDimension2DPtr dimension = object;
  vtapi::IDimensionTextPtr text = dimension ? dimension->GetDimensionText() : nullptr;
  if (!text) return false;
  // An automatic nominal is a measured number and is compared with a tolerance: 0.000001 counts as
  // zero, 0.001 does not. A typed nominal is compared as text below, so just the exact string "0"
  // matches there.
  if (text->IsAutoNominal()) return std::fabs(text->GetNominalValue()) < 1e-5;
  vtapi::IDimensionTextLinePtr nominal = text->GetNominalLine();
  return nominal && nominal->GetStr() == L"0";
}

// Layers 1 to 12 come in blocks of four, one block per part: 1 to 4, 5 to 8 and 9 to 12. The first
// and the last of each block hold outlines, which gives 1, 4, 5, 8, 9 and 12.
bool ConstrIsOutlineLayer(int32_t layer) {
  return layer == 1 || layer == 4 || layer == 5 || layer == 8 || layer == 9 || layer == 12;
}

// The second layer of each part's block. Adding 2 gives an outline layer of the same part (2 to 4,
// 6 to 8, 10 to 12), and TransformLineBreakToContur relies on that distance.
bool ConstrIsHatchLayer(int32_t layer) { return layer == 2 || layer == 6 || layer == 10; }

constexpr wchar_t kConstrBasePointTab[] = L"TabBasePoint";

// The window shows the whole fragment: its objects' box with a twentieth around.
void ConstrZoomToAll(vtapi::IVeltraDocument2DPtr& docFrw, vtapi::IDocumentFramePtr& frame) {
  vtapi::IDocument2DOperationsPtr operations = docFrw;
  if (!operations || !frame) return;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Without a bounding box, as for an empty fragment, the window keeps the view it has.
  if (!operations->GetBoundingRect(ConstrFragmentObjects(docFrw), x1, y1, x2, y2)) return;
  // A box of 200 by 100 gets a margin of 200 / 20 + 1 = 11 on each side. The added 1 keeps the
  // rectangle from collapsing when all objects lie in one point.
  const double margin = std::max(x2 - x1, y2 - y1) / 20 + 1;
  frame->ZoomRect(x1 - margin, y1 - margin, x2 + margin, y2 + margin);
}

// "x; y" as the point edit shows it, read without the locale.
bool ConstrReadPoint(const std::wstring& text, double& x, double& y) {
  const std::string narrow = ToUtf8(text);
  const size_t split = narrow.find(';');
  if (split == std::string::npos) return false;
  const auto number = [](std::string part, double& value) {
    // from_chars does not skip spaces itself, and the text has one after the semicolon. A part
    // made of spaces alone becomes empty here, because npos erases everything, and is then refused
    // as a number.
    part.erase(0, part.find_first_not_of(' '));
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end != part.data();
  };
  double px = 0, py = 0;
  if (!number(narrow.substr(0, split), px) || !number(narrow.substr(split + 1), py)) return false;
  x = px;
  y = py;
  return true;
}

}  // namespace

// Works out whether a layer is kept under the current options and returns the opposite. With
// bTypeConstr set, the outlines and hatches of the first two parts all stay; otherwise each part
// needs its own flag. For example, with just bDetal1 and bHtrix set, layers 1, 2 and 4 stay, while
// 3 goes for want of bRazm and 5 to 8 go for want of bDetal2.
bool CConstrWeldSeam::IsDeleteObjLayer(int32_t layer) const {
  const TabParamConstr& p = stParConstr_;
  const bool T = p.bTypeConstr != 0, D1 = p.bDetal1 != 0, D2 = p.bDetal2 != 0, D3 = p.bDetal3 != 0;
  // When bTypeConstr is off, bCromka reduces each chosen part to the first layer of its block: 1,
  // 5 or 9.
  const bool C = p.bCromka != 0, H = p.bHtrix != 0, R = p.bRazm != 0;
  const bool M = textOboznStd_.m_iDopDetal != 0;
  // With this combination the separate dimension layers 3, 7 and 11 are dropped, while layer 13
  // still stays because it does not test K.
  const bool K = T && R && p.bRazmHov != 0;
  bool kept = true;
  switch (layer) {
    case 0: case 15: kept = false; break;
    case 1: kept = T || D1; break;
    case 2: kept = T || (D1 && H && !C); break;
    case 3: kept = (T || (D1 && !C)) && R && !K; break;
    case 4: kept = T || (D1 && !C); break;
    case 5: kept = T || D2; break;
    case 6: kept = T || (D2 && H && !C); break;
    case 7: kept = (T || (D2 && !C)) && R && !K; break;
    case 8: kept = T || (D2 && !C); break;
    // The third part's layers 9 to 12 also need m_iDopDetal to be non-zero, even when bTypeConstr
    // is set.
    case 9: kept = (T || D3) && M; break;
    case 10: kept = M && (T || (D3 && H && !C)); break;
    case 11: kept = (T || (D3 && !C)) && R && !K && M; break;
    case 12: kept = M && (T || (D3 && !C)); break;
    // Layer 13 needs both main parts to be drawn, and the third one as well if the joint has it.
    // With m_iDopDetal at 0, the state of bDetal3 does not matter.
    case 13: kept = R && (T || (D1 && D2 && (D3 || !M) && !C)); break;
    case 14: kept = T || (D1 && D2 && D3 && !C); break;
    // A layer number outside 0 to 15 is kept, so objects a template places elsewhere survive.
    default: break;
  }
  return !kept;
}

// Fills a temporary designation with just the three fields given here and asks it for the relative
// name, variant 0 for a seam and 1 for edges. An empty result means that no path was found, which
// is how RepairFragmentName tests for a template.
std::wstring CConstrWeldSeam::FragmentPath(const std::wstring& standard, const std::wstring& fragment,
                                           bool bTypeConstr, int32_t bevel) {
  CTextOboznSvHov text;
  text.m_sStandart = standard;
  text.m_sImeFrw = fragment;
  text.m_iTypeSkos = bevel;
  const std::wstring relative = text.GetGostAndFrw(bTypeConstr ? 0 : 1);
  return relative.empty() ? std::wstring() : GetSysPathSeamline(relative.c_str(), true);
}

// Puts the matching small letter before a name that starts with one of four capitals: "С2" finds
// position 1 and becomes "сС2". The name comes back unchanged if it is empty, starts with another
// letter, already leads to a template, or leads to none after the repair.
std::wstring CConstrWeldSeam::RepairFragmentName(const CTextOboznSvHov& text, bool bTypeConstr) {
  const std::wstring& name = text.m_sImeFrw;
  // The two strings are paired by position, so a letter added to one needs its partner at the same
  // place in the other.
  static const std::wstring upper = L"НСТУ", lower = L"нсту";
  const size_t letter = name.empty() ? std::wstring::npos : upper.find(name.front());
  if (letter == std::wstring::npos) return name;
  if (!FragmentPath(text.m_sStandart, name, bTypeConstr, text.m_iTypeSkos).empty()) return name;
  const std::wstring repaired = lower.substr(letter, 1) + name;
  return FragmentPath(text.m_sStandart, repaired, bTypeConstr, text.m_iTypeSkos).empty() ? name : repaired;
}

// ---------------------------------------------------------------- the phantom

void CConstrWeldSeam::UpdateFantomSvHov() {
  // The progress bar is optional: without the service the pointer stays null and the phantom is
  // built all the same.
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  vtapi::ICancelableProgressBarPtr bar =
      service ? service->CreateCancelableProgressBar(LoadStr(32219), LoadStr(30890)) : nullptr;
  if (bar) bar->Start(0, 100, L"");
  // CreateFantomSvHov reports the path of its temporary file here. The file is removed in this
  // method because the build has several exits, and its preview still reads the file.
  std::wstring copy;
  CreateFantomSvHov(bar, copy);
  if (!copy.empty()) {
    std::error_code error;
    // The overload with an error code does not throw if the file cannot be removed, so the bar
    // below is still stopped.
    std::filesystem::remove(std::filesystem::path(ToUtf8(copy)), error);
  }
  if (bar) bar->Stop();
}

// Builds the fragment document, reduces it to what the options ask for, saves and closes it, then
// reads the file back as the phantom. The order matters: the helper groups are gone before the
// document may be closed, and the file is read only after a successful save and close. Failures
// after the inputs are checked clear the old phantom and show a warning.
void CConstrWeldSeam::CreateFantomSvHov(vtapi::ICancelableProgressBarPtr& barInd, std::wstring& wsFileTmp) {
  const auto progress = [&](int32_t percent) {
    if (barInd) barInd->SetProgress(percent, L"");
  };
  const auto empty = [this] {
    ClearDeleteGroup(phantomGroup_, false);
    if (phantom2D_) phantom2D_->Redraw();
  };
  UpdateContrlConstrWeldSeam();
  // Without variables or a fragment name there is nothing to build. The old phantom is cleared so
  // that it does not show an earlier choice, and no message appears.
  if (textOboznStd_.m_arrVar.empty() || wsImeFile_.empty()) return empty();
  // Building the fragment may change the active document. This one is activated again both on
  // failure and after the build.
  vtapi::IVeltraDocumentPtr before = g_CSeamline->GetActivateDocViewing();
  vtapi::IVeltraDocument2DPtr fragment;
  if (!g_CSeamline->CreateFrwSvHov(fragment, &textOboznStd_.m_arrVar, barInd, wsImeFile_, wsFileTmp, this) ||
      !fragment) {
    LibMessage(32322, vtapi::vtMessageWarning, false);
    empty();
    g_CSeamline->SetActivateDocAfterViewing(before);
    return;
  }
  const TabParamConstr& p = stParConstr_;
  // Has to run before the layers are dropped. With hatching off, the hatch layers and the break
  // curves on them are deleted in AddObjGroupLineClearAndDeleteObj, and the lines made from those
  // curves must exist by then.
  if (p.bSetParLin && !p.bTypeConstr && !p.bCromka && !p.bHtrix) TransformLineBreakToContur(fragment);
  progress(30);
  vtapi::IDrawingGroupPtr grClear = CreateDrawingGroupOrPhantom(true, fragment);
  std::vector<vtapi::IDrawingObjectPtr> outline;
  AddObjGroupLineClearAndDeleteObj(fragment, outline, grClear);
  progress(50);
  vtapi::IDrawingGroupPtr grLine = CreateDrawingGroupOrPhantom(true, fragment);
  SetObjectStyleCSThin(fragment, outline, grLine);
  progress(60);
  // Reset on each build, so an area left from an earlier seam cannot reach the section property.
  // CreatePropertyConstr treats a value below 1e-5 as not computed.
  dSs_ = 0;
  if (p.bTypeConstr)
    CreateConturWeldSeam(fragment, grLine, grClear, g_CSeamline->IsParCom1(kConstrSeamArea) ? &dSs_ : nullptr);
  ClearDeleteGroup(grClear, true);
  ClearDeleteGroup(grLine, true);
  progress(70);
  // The base point is asked for in mode 1 alone; in other modes the short circuit skips the call.
  // It may replace the document behind fragment, so groups made in the old document must be
  // deleted before this line.
  const bool basePoint = iNewBasePointOrEditSizes_ != 1 || SetNewBasePoint(fragment, wsFileTmp);
  // Mirroring uses the base point as its centre and therefore follows the step that can change it.
  if (p.bXX || p.bYY) SymmetryConstrWeldSeam(fragment);
  progress(75);
  // Queried only now, because SetNewBasePoint may have closed the first document and opened
  // another in its place.
  vtapi::IVeltraDocumentPtr document = fragment;
  const bool saved = document && document->Save();
  const bool closed = document && document->Close(vtapi::vtSaveChanges);
  progress(80);
  g_CSeamline->SetActivateDocAfterViewing(before);
  if (basePoint && saved && closed && ReadFragmentToGroup(wsFileTmp)) {
    progress(90);
    vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
    // The file holds the fragment unturned. The phantom is turned by minus dAngleDraw_ after
    // reading, and TurnPhantom counts on this sign when it applies a new angle.
    if (arrangement && dAngleDraw_ != 0) arrangement->RotateObjects(GroupItems(phantomGroup_), Xbt_, Ybt_, -dAngleDraw_);
    ShowPhantomPreview(wsFileTmp);
    return;
  }
  empty();
  LibMessage(30532, vtapi::vtMessageWarning, false);
}

// The preview box shows the built fragment as the phantom draws it.
void CConstrWeldSeam::ShowPhantomPreview(const std::wstring& wsFileTmp) {
  if (!ctrlSlideBox_.IsVisibleSlideBox()) return;
  vtapi::IVeltraDocumentPtr before = g_CSeamline->GetActivateDocViewing();
  if (InitWndViewObozn(ctrlSlideBox_.GetSlideBox())) {
    vtapi::IFragmentReaderPtr reader = vtapi::IAPIObjectPtr(m_docLook);
    vtapi::IDrawingGroupPtr group = CreateDrawingGroupOrPhantom(false, m_docLook);
    // Reads the same temporary file as the phantom, so the preview has to be drawn before
    // UpdateFantomSvHov removes that file.
    if (reader && group && reader->ReadFragment(group, wsFileTmp, 0, 0, 1.0, 0)) {
      vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(m_docLook);
      if (arrangement && dAngleDraw_ != 0) arrangement->RotateObjects(GroupItems(group), Xbt_, Ybt_, -dAngleDraw_);
    }
    if (group) {
      group->Clear(false);
      group->Delete();
    }
  }
  g_CSeamline->SetActivateDocAfterViewing(before);
  ctrlSlideBox_.SetGroup(phantomGroup_);
  ctrlSlideBox_.UpdateSlideBox();
}

// The objects a group's clear-area removes (the outlines and hatches of the parts) and the
// outline's own copies made thin inside the seam; the dropped layers and zero sizes go.
void CConstrWeldSeam::AddObjGroupLineClearAndDeleteObj(vtapi::IVeltraDocument2DPtr& docFrw,
                                                       std::vector<vtapi::IDrawingObjectPtr>& arrLine,
                                                       vtapi::IDrawingGroupPtr& grClear) {
  vtapi::IObjectLayersPtr layers = docFrw;
  vtapi::IDocument2DOperationsPtr operations = docFrw;
  if (!layers || !operations) return;
  // Objects to delete are collected and removed in one call after the loop, so nothing disappears
  // while the layers are still being read.
  std::vector<vtapi::IDrawingObjectPtr> dropped, cleared;
  const bool seam = stParConstr_.bTypeConstr != 0;
  for (vtapi::IDrawingObjectPtr& object : ConstrFragmentObjects(docFrw)) {
    if (!object) continue;
    const int32_t layer = layers->GetObjectLayer(object);
    // A dropped object skips the rest of the loop and so cannot also land in the outline list or
    // the clearing group, where it would be used after its deletion.
    if (IsDeleteObjLayer(layer)) {
      dropped.push_back(object);
      continue;
    }
    // An outline object goes into both lists: arrLine is the source for the thin lines, and
    // cleared feeds the clearing group. Hatches go into the clearing group alone, and edge
    // elements fill neither.
    if (seam && ConstrIsOutlineLayer(layer)) {
      arrLine.push_back(object);
      cleared.push_back(object);
    } else if (seam && ConstrIsHatchLayer(layer)) {
      cleared.push_back(object);
    }
    if (stParConstr_.bDelNullRazm && ConstrIsZeroLinearDimension(object)) dropped.push_back(object);
  }
  if (grClear && !cleared.empty()) grClear->AddObjects(cleared);
  operations->DeleteObjects(dropped);
}

// Each open break line (a thin hatch-bounding NURBS curve) gets a main line from its first to
// its last point, on its part's outline layer; the curves stay, their hatch layers go later.
void CConstrWeldSeam::TransformLineBreakToContur(vtapi::IVeltraDocument2DPtr& docFrw) {
  std::vector<vtapi::IDrawingObjectPtr> breaks;
  for (vtapi::IDrawingObjectPtr& object : ConstrFragmentObjects(docFrw)) {
    // A break line is recognised by type and style together; other curves, and break lines that
    // are closed, get no straight line.
    if (!object || object->GetDrawingObjectType() != vtapi::vtDrNurbsByPoints ||
        object->GetStyle() != vtapi::vtCSThinForHatch)
      continue;
    vtapi::ICurve2DPtr curve = object;
    if (curve && !curve->IsClosed()) breaks.push_back(object);
  }
  if (breaks.empty()) return;
  // The new lines all go into the view of the first break line.
  vtapi::IDrawingContainerPtr container = breaks.front()->GetView();
  vtapi::ILineSegmentsPtr lines = container ? container->GetLineSegments() : nullptr;
  if (!lines) return;
  vtapi::IObjectLayersPtr layers = docFrw;
  vtapi::IDrawingLayersPtr layerSetter = docFrw;
  for (vtapi::IDrawingObjectPtr& object : breaks) {
    vtapi::INurbsPtr nurbs = object;
    const int32_t count = nurbs ? nurbs->GetPointCount() : 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, weight = 0;
    // The count is tested first: it is 0 when the object gives no NURBS interface, and the short
    // circuit then keeps the null pointer from being used. The last point has the index count - 1.
    if (count < 2 || !nurbs->GetPoint(0, x1, y1, weight) || !nurbs->GetPoint(count - 1, x2, y2, weight)) continue;
    vtapi::ILineSegmentPtr line = LineSegment(lines->Add(0), x1, y1, x2, y2, vtapi::vtCSNormal);
    if (!line) continue;
    const int32_t layer = layers ? layers->GetObjectLayer(object) : -1;
    // The line from a curve on layer 6 goes to layer 8, which can stay when hatching is off. A
    // curve on a layer that is not for hatches leaves its line on the layer it was created on.
    if (ConstrIsHatchLayer(layer) && layerSetter) layerSetter->SetObjectsLayer({line}, layer + 2);
    vtapi::IDrawingObjectPtr(line)->Update();
  }
}

// Reflects the fragment in the horizontal line through the base point for bXX and in the vertical
// one for bYY. With the base at (10, 20), a point at (12, 25) goes to (12, 15) for bXX, to (8, 25)
// for bYY and to (8, 15) for both.
void CConstrWeldSeam::SymmetryConstrWeldSeam(vtapi::IVeltraDocument2DPtr& docFrw) {
  vtapi::IDocument2DOperationsPtr operations = docFrw;
  if (!operations) return;
  const std::vector<vtapi::IDrawingObjectPtr> objects = ConstrFragmentObjects(docFrw);
  if (stParConstr_.bXX) operations->MirrorObjects(objects, Xbt_, Ybt_, Xbt_ + 1, Ybt_);
  if (stParConstr_.bYY) operations->MirrorObjects(objects, Xbt_, Ybt_, Xbt_, Ybt_ + 1);
}

// The fragment shown in its own window; a click there sets the base point.
bool CConstrWeldSeam::SetNewBasePoint(vtapi::IVeltraDocument2DPtr& docFrw, const std::wstring& wsFileTmp) {
  // The reopened document takes the place of the caller's docFrw, so objects and groups of the
  // earlier one must not be used after this call. If reopening fails, false makes
  // CreateFantomSvHov clear the phantom and warn.
  vtapi::IVeltraDocumentPtr document = docFrw;
  if (!document || !document->Save() || !document->Close(vtapi::vtSaveChanges)) return false;
  docFrw = nullptr;
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp ? g_VeltraApp->GetDocuments() : nullptr;
  vtapi::IVeltraDocumentPtr opened = documents ? documents->Open(wsFileTmp, true) : nullptr;
  docFrw = opened;
  vtapi::IDocumentFramePtr frame = opened ? opened->GetDocumentFrame() : nullptr;
  if (!docFrw || !frame) return false;
  vtapi::IPropertyTabsPtr tabs = m_procParam ? m_procParam->GetPropertyTabs() : nullptr;
  vtapi::IPropertyTabPtr basePointTab = tabs ? tabs->Add(kConstrBasePointTab) : nullptr;
  vtapi::IPropertyTabPtr ownTab = tabs ? tabs->GetItem(0) : nullptr;
  // Checked before either tab changes its visibility, so this exit leaves the command's own tab on
  // screen.
  if (!basePointTab || !ownTab) return false;
  ownTab->SetVisible(false);
  basePointTab->SetVisible(true);
  if (m_process) {
    m_process->SetOption(1, true);
    m_process->SetOption(0, false);
    m_process->SetPrompt(LoadStr(32323));
    m_process->Prepare();
  }
  if (m_procParam) m_procParam->SetCaption(LoadStr(30485));
  ConstrZoomToAll(docFrw, frame);
  // Run returns when the pick has ended. The lines after it put back the tab, the caption and the
  // prompt that were changed for the pick.
  if (m_process) m_process->Run(m_procParam);
  if (vtapi::IPropertyTabsByNamePtr byName = tabs) byName->RemoveByName(kConstrBasePointTab);
  ownTab->SetVisible(true);
  if (m_procParam) m_procParam->SetCaption(LoadStr(30486));
  if (m_process) {
    m_process->SetPrompt(LoadStr(30531));
    m_process->Prepare();
  }
  ApplyPhantom(Xbt_, Ybt_);
  return true;
}

bool CConstrWeldSeam::ReadFragmentToGroup(const std::wstring& wsFileTmp) {
  // The old phantom goes first, so a failed read leaves nothing outdated on screen. A file that
  // reads without error but brings no objects counts as a failure too.
  ClearDeleteGroup(phantomGroup_, false);
  if (phantom2D_) phantom2D_->Redraw();
  vtapi::IFragmentReaderPtr reader = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
  if (!reader || !phantomGroup_ || !reader->ReadFragment(phantomGroup_, wsFileTmp, 0, 0, 1.0, 0) ||
      phantomGroup_->GetCount() == 0)
    return false;
  // An edited element already has a place, so its phantom is positioned and its point shown as
  // fixed at once, unless the setting forbids that.
  if (IsEditing()) {
    ApplyPhantom(Xbt_, Ybt_);
    if (!g_CSeamline->IsParCom(kConstrNoPointFix)) {
      ctrlPointConstr_.SetEditState(30526, vtapi::vtCheckFixed);
      // The text must keep the form "x; y", because SetPointDrawConstr reads the edit back through
      // ConstrReadPoint, which splits at the semicolon.
      std::wstring point = fmt::format(L"{}; {}", X_, Y_);
      ctrlPointConstr_.SetEditString(30526, point);
    }
  }
  if (m_process) {
    m_process->SetPrompt(LoadStr(IsPointFixed() ? 30482 : 30531));
    m_process->Prepare();
  }
  return true;
}

// Releases the point: the edit returns to its current state, the phantom is placed from the base
// point alone, and the prompt changes to match.
void CConstrWeldSeam::ResetFantomConstr() {
  ctrlPointConstr_.SetEditState(30526, vtapi::vtCheckCurrent);
  ApplyPhantom(Xbt_, Ybt_);
  if (m_process) {
    m_process->SetPrompt(LoadStr(30531));
    m_process->Prepare();
  }
}

void CConstrWeldSeam::SetPointDrawConstr() {
  if (vtapi::IPropertyEditPtr edit = ctrlPointConstr_.GetControlEdit(30526)) {
    double x = X_, y = Y_;
    // If the edit cannot be read, X_ and Y_ stay as they were and the phantom is placed by them.
    if (ConstrReadPoint(edit->GetStrValue(), x, y)) {
      X_ = x;
      Y_ = y;
    }
  }
  // When X_ equals Xit_ this is the same call as in ResetFantomConstr. With Xit_ 0, X_ 100 and
  // Xbt_ 10 it passes -90.
  ApplyPhantom(Xit_ - X_ + Xbt_, Yit_ - Y_ + Ybt_);
  if (m_process) {
    m_process->SetPrompt(LoadStr(30482));
    m_process->Prepare();
  }
}
