/*
 * Draws the cross-section or the edge preparation of a welded joint as a phantom under the cursor
 * and copies it into the document at the clicked point. Options come from a settings file for a
 * new element and from the macro's own record for an edited one. ExecuteCommand then runs the host
 * process again and again, and iNewBasePointOrEditSizes_ carries the reason for leaving one run
 * over to AfterPass. X_, Y_ hold the insertion point in the document; Xbt_, Ybt_ hold the base
 * point in the drawing's own coordinates. DeleteParamCommand releases the phantom and the
 * highlights at the end.
 */
#include "Tables/CConstrWeldSeam.h"

#include <algorithm>
#include <cstring>

#include "CSeamline.h"
#include "DialogHostScope.h"
#include "ODBC/DataBaseRecords.h"
#include "ODBC/LoadDataBase.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "QDialogListBox.h"
#include "vtapi/VtArrangement.h"
#include "vtapi/VtParametrization.h"
#include "vtapi/VtReports.h"

namespace {

constexpr wchar_t kConstrSettingsFile[] = L"ConstrWeldSeam.cfg";
// These masks belong to three separate option words. 0x100 keeps the options in lParCom but asks
// for a new view in lParCom1, so each mask must go to its own test: IsParCom, IsParCom1 or
// IsParCom2.
constexpr int32_t kConstrKeepOptions = 0x100;             // lParCom: the options kept in their file
constexpr int32_t kConstrSketchStraighten = 0x2;          // lParCom1: in a sketch, break lines straightened
constexpr int32_t kConstrSketchNoMacro = 0x4;             // in a sketch, no macro object
constexpr int32_t kConstrSketchParametrize = 0x8;         // in a sketch, the objects parametrized
constexpr int32_t kConstrSketchSeamConstruction = 0x10;   // in a sketch, the seam construction
constexpr int32_t kConstrOpenJointAtStart = 0x10;     // lParCom2: the joint dialog opens at the start
constexpr int32_t kConstrNewView = 0x100;               // lParCom1: a seam construction gets a view of its own
constexpr int32_t kConstrAskScale = 0x4000;             // lParCom1: the new view's scale asked for
constexpr int32_t kConstrClickFirst = 0x400;            // lParCom: a chosen joint waits for a click
constexpr int kConstrNoElements = 30575;
constexpr int kConstrPropertiesWritten = 30576;

// A flag read from a file is 0 or 1; the remembered standard ends within its field.
void KeepConstrInRange(TabParamConstr& record) {
  // The record is walked byte by byte, and each byte outside the text is taken as a flag: a stored
  // 7 becomes 1. A wider number added to the record would be crushed the same way unless it is
  // skipped too.
  auto* flags = reinterpret_cast<uint8_t*>(&record);
  for (size_t i = 0; i < sizeof record; ++i) {
    // The skipped span runs from wsStrGost up to bCursorInfo, so it depends on the order of the
    // fields; without it the characters of the standard's name would turn into zeros and ones.
    if (i >= offsetof(TabParamConstr, wsStrGost) && i < offsetof(TabParamConstr, bCursorInfo)) continue;
    flags[i] = flags[i] != 0 ? 1 : 0;
  }
  record.SetStandardText(record.StandardText());
}

bool ConstrFlag(uint8_t value) { return value != 0; }

// Loose objects of an element made parametric: their meeting ends coincide and their axis lines
// stay horizontal and vertical, within a hundredth.
void ConstrParametrize(const vtapi::IVeltraDocument2DPtr& document, const std::vector<vtapi::IDrawingObjectPtr>& objects) {
  vtapi::IDocument2DOperationsPtr operations = document;
  vtapi::IDocumentParametrizationPtr parametrization = vtapi::IAPIObjectPtr(document);
  vtapi::IParametrizationParamPtr param =
      operations ? operations->CreateObject(vtapi::vtKindParametrizationParam) : nullptr;
  // Without either interface the objects simply stay unparametrized; PlaceLoose still counts the
  // element as placed.
  if (!parametrization || !param) return;
  for (int32_t i = 0; i < 3; ++i) param->SetSwitch(i, true);
  param->SetTolerance(0, 0.01);
  param->SetTolerance(1, 0.01);
  parametrization->ParametrizeObjects(objects, param);
}

}  // namespace

// Command 614 goes on as 221 from here, so the tests of the command id further on need no case for
// 614; bSetSizeConstrWeldSeam_ remembers how the command was started.
CConstrWeldSeam::CConstrWeldSeam() {
  if (g_CSeamline && g_CSeamline->GetCommandId() == 614) {
    g_CSeamline->SetCommandId(221);
    bSetSizeConstrWeldSeam_ = true;
  }
}

CConstrWeldSeam::~CConstrWeldSeam() = default;

// Used when the settings file is switched off or cannot be read. Without the library object the
// standard stays empty.
void CConstrWeldSeam::InitParamDefault() {
  TabParamConstr& p = stParConstr_;
  p.bTypeConstr = 1;
  p.bDetal1 = 1;
  p.bDetal2 = 1;
  p.bDetal3 = 0;
  p.bHtrix = 1;
  p.bRazm = 1;
  p.bDelNullRazm = 1;
  p.bSetParLin = 0;
  p.bSetParam = 0;
  // With both flags at 0 the element becomes a macro that carries its record: PlaceLoose needs
  // bNoMacro, and a set bMacro keeps the record from being written.
  p.bMacro = 0;
  p.bNoMacro = 0;
  p.SetStandardText(g_CSeamline ? std::wstring_view(g_CSeamline->GetParLib().wsStrStandart) : std::wstring_view());
  p.bCursorInfo = 1;
  p.bEditConstr = 1;
  p.bRaznRazmerNull = 0;
  p.bRaznRazmerNo = 0;
  iS1_S_ = 1;
  iL2_L1_ = 1;
  iFiltrTip_ = 0;
}

// Returns false both when the library does not keep options and when the file fails; on loading,
// the caller answers either with InitParamDefault.
bool CConstrWeldSeam::SaveLoadDataParamConstrWeldSeam(bool bSave) {
  if (!g_CSeamline || !g_CSeamline->IsParCom(kConstrKeepOptions)) return false;
  // The structure goes to the file as one block of bytes, so a change to its layout changes the
  // file's format.
  ParamFunkcLibConstrWeldSeam file{};
  if (bSave) {
    file.stParConstr = stParConstr_;
    file.stParamView = stParamView_;
    file.iS1_S = iS1_S_;
    file.iL2_L1 = iL2_L1_;
    file.iTypeHovView = iTypeHovView_;
    return SaveLoadParamCommLibFileConfig(&file, sizeof file, true, 2, kConstrSettingsFile);
  }
  // The members are assigned after a successful read, so a failed one leaves them as they were.
  if (!SaveLoadParamCommLibFileConfig(&file, sizeof file, false, 2, kConstrSettingsFile)) return false;
  stParConstr_ = file.stParConstr;
  KeepConstrInRange(stParConstr_);
  stParamView_ = file.stParamView;
  iS1_S_ = file.iS1_S;
  iL2_L1_ = file.iL2_L1;
  iTypeHovView_ = file.iTypeHovView;
  return true;
}

void CConstrWeldSeam::SetParamDocumentSceth() {
  if (!IsDocumentSceth()) return;
  TabParamConstr& p = stParConstr_;
  // The user's values are remembered before anything is forced; RestoreSketchOverrides needs them
  // to keep the sketch's settings out of the file.
  bTypeTypeConstrOld_ = ConstrFlag(p.bTypeConstr);
  bMacroOld_ = ConstrFlag(p.bMacro);
  bNoMacroOld_ = ConstrFlag(p.bNoMacro);
  bSetParLinOld_ = ConstrFlag(p.bSetParLin);
  bSetParamOld_ = ConstrFlag(p.bSetParam);
  if (g_CSeamline->IsParCom1(kConstrSketchNoMacro)) {
    p.bMacro = 0;
    p.bNoMacro = 1;
  }
  if (g_CSeamline->IsParCom1(kConstrSketchStraighten)) p.bSetParLin = 1;
  if (g_CSeamline->IsParCom1(kConstrSketchParametrize)) p.bSetParam = 1;
}

// A forced value goes back to the user's own while it still equals what the sketch forced.
void CConstrWeldSeam::RestoreSketchOverrides() {
  if (!IsDocumentSceth()) return;
  TabParamConstr& p = stParConstr_;
  // Example: bSetParam is 0 and the sketch option forces it to 1. If it is still 1 at the end, it
  // equals the option bit and the remembered 0 goes back.
  auto forced = [](uint8_t value, bool bit) { return ConstrFlag(value) == bit; };
  if (forced(p.bTypeConstr, g_CSeamline->IsParCom1(kConstrSketchSeamConstruction))) p.bTypeConstr = bTypeTypeConstrOld_;
  if (forced(p.bNoMacro, g_CSeamline->IsParCom1(kConstrSketchNoMacro))) {
    // Forcing bNoMacro also cleared bMacro, so the two go back as a pair.
    p.bMacro = bMacroOld_;
    p.bNoMacro = bNoMacroOld_;
  }
  if (forced(p.bSetParLin, g_CSeamline->IsParCom1(kConstrSketchStraighten))) p.bSetParLin = bSetParLinOld_;
  if (forced(p.bSetParam, g_CSeamline->IsParCom1(kConstrSketchParametrize))) p.bSetParam = bSetParamOld_;
}

// Called with true to load the options at the start and with false to store them at the end.
bool CConstrWeldSeam::InitParamCommand(bool bLoad) {
  if (!g_CSeamline) return false;
  if (!bLoad) {
    // The options of an edited element came from its own record, so they must not overwrite the
    // user's remembered ones.
    if (IsEditing()) return true;
    // The forced values have to be undone before the file is written, or the next drawing would
    // start with the sketch's settings.
    RestoreSketchOverrides();
    SaveLoadDataParamConstrWeldSeam(true);
    return true;
  }
  if (IsEditing()) {
    SavePropertyNameAndNote();
    bRun_ = false;
    // The null last argument asks for the full load, in which the element's options replace the
    // command's; an unreadable element stops the command here.
    if (!LoadParamMacroConstr(m_editMacro, textOboznStd_, nullptr)) return g_CSeamline->SetLibError(30483, L"");
    LightObj(m_editMacro, true);
    return true;
  }
  if (!SaveLoadDataParamConstrWeldSeam(false)) InitParamDefault();
  // Comes after either source of options, so that what it remembers is the user's own choice.
  SetParamDocumentSceth();
  return true;
}

// True as soon as one marked standard of the list has its folder of construction elements; a list
// that cannot be loaded counts as none.
bool CConstrWeldSeam::IsStandartConstrWeldSeam() {
  std::vector<stDBStandart> list;
  if (!LoadDataBase(slBDStandartWork, &list, {}, {}, true, {})) return false;
  return std::any_of(list.begin(), list.end(), [](const stDBStandart& row) {
    return row.mark != 0 && g_CSeamline->IsFolderConstrWeldSeam(row.name);
  });
}

// Command 220 gets no panel and 221 gets the edit tab alone. Both leave before the phantom is
// made, which is why later methods test phantomGroup_ and phantom2D_ for null.
bool CConstrWeldSeam::InitProcessDopParamCreateTab() {
  textOboznStd_.SetSpZnHerTypeRObRTablSymRazd();
  // The variables of an edited joint come from its record; without them there is nothing to redraw
  // the element from.
  if (IsEditing() && textOboznStd_.m_arrVar.empty())
    return g_CSeamline->SetLibError(30025, L"CConstrWeldSeam::arrVar");
  docFrame_ = g_CSeamline->GetDocFrame();
  if (!docFrame_) return g_CSeamline->SetLibError(30024, L"CConstrWeldSeam::IDocumentFrame");
  const uint32_t command = g_CSeamline->GetCommandId();
  if (command == 220) return true;
  if (command == 221) {
    if (!CreateTabEdit()) return g_CSeamline->SetLibError(30024, L"CConstrWeldSeam::CreateTabEdit");
    return true;
  }
  if (!IsStandartConstrWeldSeam()) return g_CSeamline->SetLibError(32005, L"");
  if (!IsEditing()) bRun_ = g_CSeamline->IsParCom2(kConstrOpenJointAtStart);
  phantomGroup_ = CreateDrawingGroupOrPhantom(true, nullptr);
  if (!phantomGroup_) return g_CSeamline->SetLibError(30025, L"CConstrWeldSeam::phantomGroup");
  phantom2D_ = m_process2D ? m_process2D->GetPhantom2D() : nullptr;
  if (!phantom2D_) return g_CSeamline->SetLibError(30024, L"CConstrWeldSeam::phantom2D");
  phantom2D_->SetPhantomType(vtapi::vtMoveGroupPhantom);
  // The phantom holds this one group throughout the command; later steps empty and refill it
  // instead of handing over another.
  phantom2D_->SetGroup(phantomGroup_);
  phantom2D_->Apply();
  phantom2D_->Redraw();
  if (m_procParam) {
    m_procParam->SetOption(0, false);
    m_procParam->SetOption(1, true);
  }
  if (m_process) {
    m_process->SetOption(1, true);
    m_process->SetOption(0, false);
    m_process->SetPrompt(LoadStr(30484));
    m_process->SetParameters(m_procParam);
    m_process->Prepare();
  }
  if (!CreateTabParam()) return g_CSeamline->SetLibError(30024, L"CConstrWeldSeam::CreateTabParam");
  if (!CreateTabEdit()) return g_CSeamline->SetLibError(30024, L"CConstrWeldSeam::CreateTabEdit");
  if (!CreateTabChoiceObozn()) return g_CSeamline->SetLibError(30024, L"CConstrWeldSeam::CreateTabChoiceObozn");
  return true;
}

bool CConstrWeldSeam::ExecuteCommand() {
  switch (g_CSeamline->GetCommandId()) {
    case 220: SetPropertyConstrParam(); return true;
    case 221:
      iNewBasePointOrEditSizes_ = 2;
      EditSizesConstrWeldSeam();
      return true;
    default: break;
  }
  if (m_procParam) {
    m_procParam->SetOption(1, true);
    m_procParam->SetOption(0, false);
  }
  // The two ends of size editing end the command too.
  while (RunPlacingPass()) {
    AfterPass();
    // Size editing can leave iEditTypeObj_ at -3 or -4, which ends the loop; the initial -1 and
    // the clear-area kind -2 let placing go on.
    if (iEditTypeObj_ < -2) break;
  }
  return true;
}

// One run of the host process in placing mode; true when it ended asking for another mode.
bool CConstrWeldSeam::RunPlacingPass() {
  // Reset before each run, so a run that ends without a request leaves 0 and stops the loop. A
  // button that sets 3 makes this return true, and AfterPass then opens the choice of the joint.
  iNewBasePointOrEditSizes_ = 0;
  InitSpecToolBarType();
  if (!m_process) return false;
  m_process->SetOption(1, true);
  m_process->SetOption(0, false);
  m_process->Prepare();
  m_process->Run(m_procParam);
  return iNewBasePointOrEditSizes_ > 0;
}

void CConstrWeldSeam::AfterPass() {
  InitSpecToolBarType();
  switch (iNewBasePointOrEditSizes_) {
    // The mode is still 1 while the phantom is rebuilt, since the next pass is what sets it back
    // to 0.
    case 1:
      // False empties the group and keeps it for the phantom; DeleteParamCommand passes true to
      // get rid of it.
      ClearDeleteGroup(phantomGroup_, false);
      if (phantom2D_) phantom2D_->Redraw();
      UpdateFantomSvHov();
      break;
    case 2:
      EditSizesConstrWeldSeam();
      ForgetSizeObject();
      break;
    case 3:
      ClearDeleteGroup(phantomGroup_, false);
      if (phantom2D_) phantom2D_->Redraw();
      ChoiceObozn();
      bRun_ = true;
      break;
    case 4:
      g_CSeamline->ExecuteCommandSettings(1712);
      // The settings command may have changed the library's options, so they are read again before
      // the button tips and the phantom that depend on them.
      LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
      ctrlOformlConstr_.SetButtonTips();
      UpdateFantomSvHov();
      break;
    default: break;
  }
}

void CConstrWeldSeam::SetRunMode(int32_t mode) {
  // The mode must be set before the run is ended, because RunPlacingPass reads it as soon as the
  // host process returns.
  iNewBasePointOrEditSizes_ = mode;
  ExitCommandLib();
}

void CConstrWeldSeam::DeleteParamCommand() {
  if (docFrame_ && m_procParam)
    if (vtapi::IPropertiesManagerEventsPtr events = m_procParam->GetEvents()) events->RemoveAllHandlers(kSeamlineDisplayName);
  ForgetSizeObject();
  if (IsEditing() && m_editMacro) LightObj(m_editMacro, false);
  ClearDeleteGroup(phantomGroup_, true);
  // The phantom lets go of its group here, so that it does not keep referring to the one just
  // deleted.
  if (phantom2D_) {
    phantom2D_->SetGroup(nullptr);
    phantom2D_->Apply();
  }
  LightObjClearAreaArray(false, true);
  // The two ends of size editing hand over to a host command.
  if (iEditTypeObj_ == -3 && g_VeltraApp) g_VeltraApp->RunHostCommand(10086, true);
  // Both hand-overs come last, once the handlers, the phantom and the highlights are gone.
  if (iEditTypeObj_ == -4 && g_VeltraApp) g_VeltraApp->RunHostCommand(10141, true);
}

// ---------------------------------------------------------------- the cursor

bool CConstrWeldSeam::OnPlacementChangedHandler(double x, double y, double, bool dynamic) {
  // The mode decides who receives the cursor: 0 placing, 1 the new base point, 2 size editing, 3
  // the choice of a joint. The angle from the host is not used.
  switch (iNewBasePointOrEditSizes_) {
    case 0: return dynamic ? OnCallBeckDynamic(x, y) : OnCallBeckStatic(x, y);
    case 1:
      if (dynamic) return true;
      // The click ends the run with the mode still at 1, which sends AfterPass to rebuild the
      // phantom from the new base point.
      Xbt_ = x;
      Ybt_ = y;
      ExitCommandLib();
      return true;
    case 2: return dynamic ? OnCallBeckDynamicEdit(x, y) : OnCallBeckStaticEdit(x, y);
    case 3: return dynamic ? OnCallBeckDynamicChoice(x, y) : OnCallBeckStaticChoice(x, y);
    default: return true;
  }
}

bool CConstrWeldSeam::IsPointFixed() { return ctrlPointConstr_.GetEditState(30526, vtapi::vtCheckFixed) == vtapi::vtCheckFixed; }

void CConstrWeldSeam::ApplyPhantom(double x, double y) {
  if (!phantom2D_) return;
  if (vtapi::IPhantomBaseOffsetPtr offset = phantom2D_) offset->SetBaseOffset(x, y);
  phantom2D_->Redraw();
}

bool CConstrWeldSeam::OnCallBeckDynamic(double x, double y) {
  Xit_ = x;
  Yit_ = y;
  vtapi::IPropertyEditPtr edit = ctrlPointConstr_.GetControlEdit(30526);
  // The phantom's offset is the drawing point held under the cursor. With the point fixed at X_ =
  // 100, the cursor at 130 and Xbt_ = 5, the offset is 35, which keeps drawing point 5 at 100.
  if (edit && edit->GetCheckState() == vtapi::vtCheckFixed) {
    // The drawing stays at the fixed point while the cursor moves.
    ApplyPhantom(Xit_ - X_ + Xbt_, Yit_ - Y_ + Ybt_);
    return true;
  }
  X_ = x;
  Y_ = y;
  ApplyPhantom(Xbt_, Ybt_);
  if (edit) {
    // The text shows both coordinates, while the numeric value of the edit holds X alone.
    edit->SetStrValue(fmt::format(L"{}; {}", X_, Y_));
    edit->SetValue(X_);
  }
  return true;
}

bool CConstrWeldSeam::OnCallBeckStatic(double x, double y) {
  // A click does nothing once the point is fixed or while the phantom is empty, so an element
  // without a drawing is never placed from here.
  if (IsPointFixed() || !phantomGroup_ || phantomGroup_->GetCount() == 0) return true;
  // The clicked point must be taken before the edit is marked fixed; afterwards OnCallBeckDynamic
  // would leave X_ and Y_ alone.
  OnCallBeckDynamic(x, y);
  ctrlPointConstr_.SetEditState(30526, vtapi::vtCheckFixed);
  // For an edited element a click fixes the point and changes the prompt, without replacing the
  // element yet; a new element is placed at once.
  if (IsEditing()) {
    if (m_process) {
      m_process->SetPrompt(LoadStr(30482));
      m_process->Prepare();
    }
    return true;
  }
  CreateConstrWeldSeam();
  return true;
}

// ---------------------------------------------------------------- placing

std::vector<vtapi::IDrawingObjectPtr> CConstrWeldSeam::GroupItems(vtapi::IDrawingGroupPtr& group) {
  // A null group gives an empty list, and null items are left out.
  std::vector<vtapi::IDrawingObjectPtr> items;
  for (int32_t i = 0; group && i < group->GetCount(); ++i)
    if (vtapi::IDrawingObjectPtr item = group->GetItem(i)) items.push_back(item);
  return items;
}

// The scale is 1.0 when the library does not ask for one, when the dialog is cancelled and when
// the answer is outside the list; cancelled tells the second case apart.
double CConstrWeldSeam::AskViewScale(bool& cancelled) {
  cancelled = false;
  if (!g_CSeamline->IsParCom1(kConstrAskScale)) return 1.0;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  slTypeDialogListBox answer = slDialogListBoxScale;
  std::vector<std::wstring> none;
  DialogHostScope scope;
  QDialogListBox dialog(scope.parent(), answer, none, nullptr);
  if (scope.exec(dialog) != QDialog::Accepted) {
    cancelled = true;
    return 1.0;
  }
  static constexpr double kScales[] = {0.5, 1, 2, 2.5, 4, 5};
  // The scale answers must follow one another in the order of kScales: the first gives index 0 and
  // 0.5, the fourth gives index 3 and 2.5.
  const int index = static_cast<int>(answer) - slDialogListScale_1_2;
  return index >= 0 && index < 6 ? kScales[index] : 1.0;
}

// A seam construction of a drawing in a view of its own, named after the joint; false when the
// new view could not be made ready (nothing is placed then).
bool CConstrWeldSeam::MakeElementView() {
  bool cancelled = false;
  const double scale = AskViewScale(cancelled);
  // Cancelling the scale gives up the new view but not the element, which is then placed in the
  // current view.
  if (cancelled) return true;
  vtapi::IVeltraDocument2DPtr document = g_CSeamline->Get2Doc();
  vtapi::IViewPtr current = GetActiveViewDoc(g_CSeamline->GetDoc());
  double x = X_, y = Y_;
  // X_ and Y_ are in the current view's coordinates, while the new view is positioned on the
  // sheet.
  if (vtapi::IViewPointConversionPtr conversion = current) conversion->ViewToSheet(x, y);
  vtapi::IViewCreationPtr views = document;
  const std::wstring name = LoadStr(30889) + L" " + textOboznStd_.GetOboznTextImeHablon(1, true);
  vtapi::IViewPtr view = views ? views->NewView(name, scale, x, y) : nullptr;
  if (!view || !view->Update()) return false;
  // PlaceMacro takes the active view from m_viewsDoc, so the list is fetched again after the view
  // is made.
  m_viewsDoc = vtapi::IViewsAndLayersManagerPtr(document->GetViewsAndLayersManager())->GetViews();
  // The view itself now stands at the clicked point, so the element goes to the view's origin;
  // keeping the old coordinates would shift it a second time.
  X_ = 0;
  Y_ = 0;
  std::wstring origin = L"0; 0";
  ctrlPointConstr_.SetEditString(30526, origin);
  // The phantom is redrawn before CopyPhantomToDocument takes its objects.
  UpdateFantomSvHov();
  return true;
}

// The phantom's objects are copied, not moved, so the phantom stays usable for the next element.
// The shift to the insertion point is left to PlaceLoose and PlaceMacro.
vtapi::IDrawingGroupPtr CConstrWeldSeam::CopyPhantomToDocument() {
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
  vtapi::IDrawingGroupsPtr groups = operations ? operations->GetDrawingGroups() : nullptr;
  vtapi::IDrawingGroupPtr group = groups ? groups->Add(L"", false) : nullptr;
  if (!group) return nullptr;
  vtapi::ICopyObjectParamPtr param = operations->CreateObject(vtapi::vtKindCopyObjectParam);
  if (param) param->SetValues(0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
  group->AddObjects(operations->CopyObjects(GroupItems(phantomGroup_), param));
  return group;
}

bool CConstrWeldSeam::PlaceLoose(vtapi::IDrawingGroupPtr& group) {
  // Brings the base point onto the insertion point: with X_ = 200 and Xbt_ = 15 the objects move
  // by 185, and drawing point 15 lands at 200.
  group->Move(X_ - Xbt_, Y_ - Ybt_);
  group->Store();
  if (stParConstr_.bSetParam) ConstrParametrize(g_CSeamline->Get2Doc(), GroupItems(group));
  return true;
}

bool CConstrWeldSeam::PlaceMacro(vtapi::IDrawingGroupPtr& group) {
  vtapi::IMacroObjectPtr macro =
      CreateMacroToView(slCreateConstr, m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr);
  vtapi::IObjectArrangementPtr arrangement = vtapi::IAPIObjectPtr(g_CSeamline->Get2Doc());
  // Leaving before anything is moved or stored lets the caller delete the copies and keep the old
  // element.
  if (!macro || !arrangement) return false;
  // The host keeps a macro's objects where they stand: the base point goes to the placement.
  group->Move(X_ - Xbt_, Y_ - Ybt_);
  group->Store();
  macro->SetName(LoadStr(30889));
  arrangement->AddObjectsToMacro(macro, GroupItems(group));
  SetElementPlacement(macro);
  vtapi::IDrawingObjectPtr(macro)->Update();
  // With bMacro set the element is still one macro object, but its joint and options are not
  // written into it.
  if (!stParConstr_.bMacro) SaveParamMacroConstr(macro);
  return true;
}

void CConstrWeldSeam::CreateConstrWeldSeam() {
  vtapi::IVeltraDocument2DPtr document = g_CSeamline->Get2Doc();
  if (!document) {
    bCreate_ = true;
    return;
  }
  const bool placing = !IsEditing();
  // A view of its own is made for a new seam construction in a drawing when the option is on; edge
  // preparations and edited elements stay in the current view.
  if (placing && g_CSeamline->IsDrawing() && stParConstr_.bTypeConstr && g_CSeamline->IsParCom1(kConstrNewView)) {
    if (!MakeElementView()) return;
  }
  vtapi::IDrawingGroupPtr group = CopyPhantomToDocument();
  if (group) {
    const bool placed = stParConstr_.bNoMacro ? PlaceLoose(group) : PlaceMacro(group);
    // The old element goes only once the new one stands.
    if (placed && !placing && m_editMacro) {
      vtapi::IDrawingObjectPtr(m_editMacro)->Delete();
      m_editMacro = nullptr;
    }
    // The group goes; what it placed stays.
    if (placed) group->Clear(false);
    // After a successful placement the group is already empty, so this deletes just the group.
    // After a failure it still holds the copies, and they go with it.
    ClearDeleteGroup(group, true);
  }
  // Editing ends after one replacement, while a new element leaves the command running for the
  // next.
  if (!placing) ExitCommandLib();
  bCreate_ = true;
}

void CConstrWeldSeam::SetTextImeFrw(bool bInit) {
  const std::wstring base = textOboznStd_.GetRazdLibProsmotr(false);
  // Without a fragment name there is no template to draw, so the controls are refreshed and the
  // file and the phantom stay as they are.
  if (base.empty()) return UpdateContrlConstrWeldSeam();
  const bool seam = stParConstr_.bTypeConstr != 0;
  // The name is repaired before FragmentPath builds the file's path from it.
  textOboznStd_.m_sImeFrw = RepairFragmentName(textOboznStd_, seam);
  // The shown name has the kind after the base and the bevel number when it is not 0: bevel kind 2
  // of a seam ends in "__шов_2", bevel kind 0 in "__шов".
  std::wstring name = base + (seam ? L"__шов" : L"__кромка");
  if (textOboznStd_.m_iTypeSkos != 0) name += fmt::format(L"_{}", textOboznStd_.m_iTypeSkos);
  ctrlTypeConstr_.SetEditString(30495, name);
  wsImeFile_ = FragmentPath(textOboznStd_.m_sStandart, textOboznStd_.m_sImeFrw, seam, textOboznStd_.m_iTypeSkos);
  // Goes the same way as a click, so it too does nothing when the point is fixed or the phantom is
  // empty.
  if (bInit && !g_CSeamline->IsParCom(kConstrClickFirst)) OnCallBeckStatic(X_, Y_);
  UpdateFantomSvHov();
}

// Before the panel is made there is nothing to rename.
void CConstrWeldSeam::UpdateNameCtrlOforml(bool bRazmNullDop, bool bNull) {
  ctrlOformlConstr_.UpdateNameCtrlOforml(bRazmNullDop, bNull);
}

// Collects the construction elements first and rewrites their properties in one go. An empty
// drawing gets a warning, and the closing message appears when UpdatePropertyConstr reports
// success; 3D documents are passed over silently.
void CConstrWeldSeam::SetPropertyConstrParam() {
  if (!g_CSeamline || g_CSeamline->Is3Doc()) return;
  ArrayMacroConstr macros;
  LoadParamAllObozn(slSetPropertyConctrInParam, &macros, nullptr, nullptr);
  if (macros.empty()) {
    LibMessage(kConstrNoElements, vtapi::vtMessageWarning, false);
    return;
  }
  if (UpdatePropertyConstr(macros)) LibMessage(kConstrPropertiesWritten, vtapi::vtMessageWarning, false);
}
