// The command flow of the weld-seam table: options, the panel loop, the report saved as the
// working fragment, the placement phantom at the base point and the stored table.
#include "CTableWeldSeam.h"

#include <algorithm>
#include <filesystem>


#include "CSeamline.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

// Drives one run of the table command: options are loaded, the panel runs until the user creates
// or closes, and the built report is saved to a temporary fragment that is read back as a phantom
// and stored. The member iIDParamCreate_ is the shared state: 0 or 1 while nothing is decided, 2
// to create, 3 for the settings; the panel loop, the cursor handlers and the outer loop steer by
// it. The fragment named by wsFileTmp_ and the report tables must outlive the placement, because
// storing may read the fragment again and the attribute needs the report's column count.
constexpr const wchar_t* kSettingsFile = L"TableWeldSeam.cfg";
constexpr int32_t kKeepOptions = 0x04000000;
constexpr int32_t kNoOwnView = 0x10000000;
constexpr int32_t kIsoTable = static_cast<int32_t>(0x80000000u);
constexpr int32_t kViewWithStyle = 0x100;
constexpr int32_t kViewStyleOnly = 0x200;

// With no library object each option bit reads as not set.
bool IsParCom(int32_t bit) { return g_CSeamline && g_CSeamline->IsParCom(bit); }

// Leaves exactly one tab visible and makes it current. ExecuteCommand shows tab 0 for the options,
// RunPlacement tab 1 for the insertion point. An index outside the collection would hide them all.
void ExpandTab(vtapi::IPropertyTabsPtr& tabs, int32_t index) {
  if (!tabs) return;
  for (int32_t i = 0; i < tabs->GetCount(); ++i) {
    vtapi::IPropertyTabPtr tab = tabs->GetItem(i);
    if (!tab) continue;
    tab->SetVisible(i == index);
    if (i == index) tab->SetCurrent(true);
  }
}

// A record read from the file is outside input: its texts end within their fields and its
// choices stay in their ranges.
void KeepInRange(TableTabParam& param) {
  param.wsFileName[255] = L'\0';
  if (param.iIndexKomp != 1) param.iIndexKomp = 0;
  // The range 1 to 9 matches the base points that SetPhatomBasePoint handles.
  if (param.iIndexPriv < 1 || param.iIndexPriv > 9) param.iIndexPriv = vtapi::vtTPLeftUp;
  if (param.iIndexSaveTypeDoc < 0 || param.iIndexSaveTypeDoc > 2) param.iIndexSaveTypeDoc = 0;
  // The test is written as a negated range so that a NaN, for which both comparisons are false,
  // also falls back to 5.0. For example 200 is kept, while 200.5 and -1 become 5.0.
  if (!(param.dZazor >= 0 && param.dZazor <= 200)) param.dZazor = 5.0;
  // Only the lower end can be checked here; the upper end depends on the loaded styles and is
  // compared with arrDataStyle_ where a style is looked up.
  if (param.iIndexStyle < 0) param.iIndexStyle = 0;
}

vtapi::ITemporaryFilesPtr TemporaryFiles() {
  return g_VeltraApp ? vtapi::ITemporaryFilesPtr(vtapi::IAPIObjectPtr(g_VeltraApp)) : nullptr;
}

}  // namespace

void SetDefaultTableTabParam(TableTabParam& param) {
  // Starts from a fresh record, so nothing of an earlier table, such as its model file name,
  // survives in the fields not listed below.
  param = TableTabParam{};
  param.bAssocTabl = true;
  param.bTextSsilka = true;
  param.bOnFiltrType = true;
  param.iNGor = 1;
  param.iNVert = 1;
  param.dZazor = 5.0;
  param.iIndexPriv = vtapi::vtTPLeftUp;
  param.stFrwHov.bRazm = true;
  param.stFrwKromka.bRazm = true;
}

CTableWeldSeam::CTableWeldSeam() { SetDefaultTableTabParam(stTabParam_); }

// Covers a command that ends without DeleteParamCommand. Both clean-up calls can follow an earlier
// one, since each leaves an empty name or null pointers behind.
CTableWeldSeam::~CTableWeldSeam() {
  RemoveWorkingFragment();
  ReleaseTables();
  phantomGroup_ = nullptr;
  phantom2D_ = nullptr;
}

// Without a library object this is false, so IsTableCommand() is then true.
bool CTableWeldSeam::IsUpdateCommand() const { return g_CSeamline && g_CSeamline->GetCommandId() == 224; }

// ---------------------------------------------------------------- options

bool CTableWeldSeam::SaveLoadDataParamTableWeldSeam(bool bSave) {
  // The record is written and read as raw bytes of the whole structure. A change to the members of
  // TableTabParam therefore changes the layout of the settings file, and the structure has to stay
  // free of pointers and owning members.
  return SaveLoadParamCommLibFileConfig(&stTabParam_, sizeof stTabParam_, bSave, 2, kSettingsFile);
}

// Called with bLoad false to keep the options and with true to prepare a run. The styles are
// loaded first and their failure stops the command; the update skips the stored options, because
// its parameters come from the attribute of each table.
bool CTableWeldSeam::InitParamCommand(bool bLoad) {
  if (!bLoad) {
    if (IsParCom(kKeepOptions)) SaveLoadDataParamTableWeldSeam(true);
    return true;
  }
  const bool registerLibrary = IsUpdateCommand() || !IsParCom(0x08000000);
  if (!AddLibTableStyleWeldSeam(registerLibrary)) return false;
  if (IsTableCommand()) {
    // Defaults are taken both when keeping options is switched off and when the read fails, so
    // stTabParam_ is filled on either path.
    if (IsParCom(kKeepOptions) && SaveLoadDataParamTableWeldSeam(false)) {
      KeepInRange(stTabParam_);
    } else {
      SetDefaultTableTabParam(stTabParam_);
    }
    // The type filter starts switched on in each new table command, whatever the stored record
    // says.
    stTabParam_.bOnFiltrType = true;
  }
  LoadBDTypeOff();
  return true;
}

// ---------------------------------------------------------------- the working fragment

std::wstring CTableWeldSeam::NewWorkingFragment() {
  // The previous file is given back before a new name is taken, so at most one working fragment is
  // held. An empty result means that no name was obtained, which PlaceTable treats as an error.
  RemoveWorkingFragment();
  vtapi::ITemporaryFilesPtr files = TemporaryFiles();
  wsFileTmp_ = files ? files->GetTemporaryFileName() : std::wstring();
  return wsFileTmp_;
}

void CTableWeldSeam::RemoveWorkingFragment() {
  if (wsFileTmp_.empty()) return;
  RemoveTemporaryFile(wsFileTmp_);
  wsFileTmp_.clear();
}

void CTableWeldSeam::RemoveTemporaryFile(const std::wstring& file) {
  vtapi::ITemporaryFilesPtr files = TemporaryFiles();
  // The host is asked first; the file is removed directly when the host is absent or does not
  // accept the name. The error_code form of remove reports a missing or locked file through error,
  // which is ignored, instead of throwing.
  if (!files || !files->ReleaseTemporaryFileName(file)) {
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(ToUtf8(file)), error);
  }
}

// Deletes the build table from the drawing but only drops the references to the other two, so a
// placed table stays where it is.
void CTableWeldSeam::ReleaseTables() {
  assTable_ = nullptr;
  reportAssTable_ = nullptr;
  if (buildTable_) buildTable_->Delete();
  buildTable_ = nullptr;
}

// ---------------------------------------------------------------- the command flow

bool CTableWeldSeam::ExecuteCommand() {
  if (IsUpdateCommand()) return UpdateTableWeldSeam();
  const bool bDoc2D = g_CSeamline && g_CSeamline->Is2Doc();
  iIDParamCreate_ = 0;
  do {
    if (bDoc2D) InitXY();
    InitSpecToolBarType();
    ExpandTab(m_propTabs, 0);
    if (m_procParam)
      m_procParam->SetCaption(LoadStr(30767) + L" " + LoadStr(IsParCom(kIsoTable) ? 31664 : 31663));
    if (m_process) m_process->SetParameters(m_procParam);
    bool bEnd = false;
    if (!RunPanelLoop(bDoc2D, bEnd)) return false;
    if (bEnd) return true;
    if (iIDParamCreate_ == 3) {
      // Must be reset before the continue below: in a do-while loop continue goes to the
      // condition, and a value of 3 would end the command instead of showing the panel again.
      iIDParamCreate_ = 0;
      if (g_CSeamline) {
        g_CSeamline->ExecuteCommandSettings(1712);
        LoadParamCommLibFileConfig(&g_CSeamline->GetParLib());
      }
      ctrlGroupParamFrw_.VisibleOformlConstrSeam();
      continue;
    }
    if (!PlaceTable(bDoc2D)) return false;
  } while (iIDParamCreate_ == 0);
  return true;
}

// The panel until the user asks to create (2) or for the settings (3); bEnd when the panel was
// closed without either.
bool CTableWeldSeam::RunPanelLoop(bool bDoc2D, bool& bEnd) {
  for (;;) {
    UpdateViewZagTabl();
    if (m_process) m_process->SetPrompt(LoadStr(30776));
    vtapi::IVeltraDocument3DPtr doc3D = g_CSeamline ? g_CSeamline->Get3Doc() : nullptr;
    // The mode switch is turned off only while the panel runs and turned on again before the
    // result is looked at, so every exit below finds it restored.
    if (!bDoc2D && doc3D) doc3D->SetModeSwitch(false);
    const bool ran = m_process && m_process->Run(m_procParam);
    if (!bDoc2D && doc3D) doc3D->SetModeSwitch(true);
    // In a 2D document the phase value alone decides. In a model a run that returned true goes on
    // even when the phase is below 2, and a phase of 2 goes on even when the run returned false.
    if ((bDoc2D && iIDParamCreate_ < 2) || (!bDoc2D && !ran && iIDParamCreate_ < 3)) {
      bEnd = true;
      return true;
    }
    if (iIDParamCreate_ == 3) return true;
    // A true result from the column check keeps the loop going and shows the panel again; false
    // lets the caller go on to build the table.
    if (!CheckPropertyColumnTable()) return true;
  }
}

// Builds the report, saves it as the working fragment and places it: in the drawing or fragment
// itself, or, for a model, in the document the user chose or a new one.
bool CTableWeldSeam::PlaceTable(bool bDoc2D) {
  if (NewWorkingFragment().empty()) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, L"ITemporaryFiles::GetTemporaryFileName");
    return false;
  }
  if (!CreateReport(bDoc2D)) {
    ReleaseTables();
    if (g_CSeamline) g_CSeamline->SetLibError(30025, L"CTableWeldSeam::CreateReport");
    return false;
  }
  // The active document is remembered before SaveAs and put back before the result is checked, so
  // a failed save restores it too.
  vtapi::IVeltraDocumentPtr before = g_CSeamline ? g_CSeamline->GetActivateDocViewing() : nullptr;
  const bool saved = reportAssTable_ && reportAssTable_->SaveAs(wsFileTmp_);
  if (g_CSeamline) g_CSeamline->SetActivateDocAfterViewing(before);
  if (!saved) {
    ReleaseTables();
    if (g_CSeamline) g_CSeamline->SetLibError(30025, L"IReport::SaveAs");
    return false;
  }
  model3D_ = bDoc2D || !g_CSeamline ? nullptr : g_CSeamline->Get3Doc();
  // Here bDoc2D implies that g_CSeamline is set, since ExecuteCommand derives it from that
  // pointer.
  vtapi::IVeltraDocument2DPtr doc2D = bDoc2D ? g_CSeamline->Get2Doc() : ChooseTargetDocument();
  bool placed = true;
  if (doc2D) placed = bDoc2D ? RunPlacement(doc2D) : StartPlacementInTarget(doc2D) && RunPlacement(doc2D);
  // The return to the model's own process is made even when the start or the placement in the
  // target failed; its own failure turns the result to false.
  if (!bDoc2D && doc2D && !EndPlacementInTarget()) placed = false;
  if (!bDoc2D && !doc2D) TakeActiveDocument(model3D_);
  // Fragment and tables are released only now: MakeTableView may read the fragment a second time,
  // and CreateParamTableDoc takes the column count from reportAssTable_.
  RemoveWorkingFragment();
  ReleaseTables();
  if (bDoc2D) {
    vtapi::IVeltraDocumentPtr document = doc2D;
    if (document) document->Activate();
  }
  model3D_ = nullptr;
  return placed;
}

// The phantom of the table follows the cursor until a click (or button 1) fixes it; false when the
// table could not be drawn on the phantom or stored.
bool CTableWeldSeam::RunPlacement(vtapi::IVeltraDocument2DPtr& doc2D) {
  // Phase 1 opens the gate in OnPlacementChangedHandler. A click sets it to 2; if the process ends
  // with 1 still in place, nothing is stored and the result stays true, as a cancelled placement
  // is no error.
  iIDParamCreate_ = 1;
  InitSpecToolBarType();
  ExpandTab(m_propTabs, 1);
  if (m_procParam) m_procParam->SetCaption(LoadStr(30778));
  if (m_process) m_process->SetParameters(m_procParam);
  if (m_process) m_process->SetPrompt(LoadStr(30777));
  bool placed = CreateReportGroup(doc2D);
  if (placed) {
    if (m_process) m_process->Run(m_procParam);
    if (iIDParamCreate_ == 2) placed = StoreTableDoc(doc2D);
  }
  ClearDeleteGroup(phantomGroup_, true);
  // The phantom is detached from the group and reset on every path, stored, cancelled or failed,
  // so it does not keep a reference to a deleted group.
  if (phantom2D_) {
    phantom2D_->SetGroup(nullptr);
    phantom2D_->SetPhantomType(vtapi::vtUnknownPhantom);
    phantom2D_->Apply();
  }
  return placed;
}

void CTableWeldSeam::DeleteParamCommand() {
  ClearDeleteGroup(phantomGroup_, true);
  RemoveWorkingFragment();
  ReleaseTables();
}

// ---------------------------------------------------------------- phantom and base point

void CTableWeldSeam::InitXY() {
  ctrlInsertPointTableSeam_.SetEditState(30842, vtapi::vtCheckCurrent);
  X_ = 0;
  Y_ = 0;
  vtapi::IPhantomBaseOffsetPtr offset = phantom2D_;
  if (offset) offset->SetBaseOffset(0, 0);
}

// Rebuilds the phantom from the working fragment. It runs once before the placement and again from
// MakeTableView when the table gets a view of its own. On failure the error is set and the
// caller's clean-up removes what was made.
bool CTableWeldSeam::CreateReportGroup(vtapi::IVeltraDocument2DPtr doc2D) {
  ClearDeleteGroup(phantomGroup_, true);
  phantomGroup_ = CreateDrawingGroupOrPhantom(true, doc2D);
  if (!phantomGroup_) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, L"CTableWeldSeam::phantomGroup_");
    return false;
  }
  phantom2D_ = m_process2D ? m_process2D->GetPhantom2D() : nullptr;
  if (!phantom2D_) {
    if (g_CSeamline) g_CSeamline->SetLibError(30024, L"CTableWeldSeam::IPhantom2D");
    return false;
  }
  phantom2D_->SetPhantomType(vtapi::vtMoveGroupPhantom);
  phantom2D_->SetGroup(phantomGroup_);
  if (vtapi::IPhantomBaseOffsetPtr offset = phantom2D_) offset->SetBaseOffset(0, 0);
  vtapi::IFragmentReaderPtr reader = doc2D;
  if (!reader || !reader->ReadFragment(phantomGroup_, wsFileTmp_, 0, 0, 1.0, 0)) {
    if (g_CSeamline) g_CSeamline->SetLibError(30025, L"IFragmentReader::ReadFragment");
    return false;
  }
  SetPhatomBasePoint();
  return true;
}

// Gives the size of the group in units of the active view: 4 is taken off the width and the height
// of the bounding box, and the rest is divided by the view scale. A box from x = 10 to x = 114 in
// a view of scale 0.5 gives (104 - 4) * 2 = 200. Both results stay 0 when there is no group or no
// box.
void CTableWeldSeam::GetGabaritRectTableWeldSeam(vtapi::IDrawingGroupPtr& group, double& w, double& h) {
  w = 0;
  h = 0;
  vtapi::IDocument2DOperationsPtr operations = g_CSeamline ? g_CSeamline->Get2Doc() : nullptr;
  if (!group || !operations) return;
  std::vector<vtapi::IDrawingObjectPtr> objects;
  for (int32_t i = 0; i < group->GetCount(); ++i) objects.push_back(group->GetItem(i));
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!operations->GetBoundingRect(objects, x1, y1, x2, y2)) return;
  vtapi::IViewPtr view = GetActiveViewDoc(g_CSeamline->GetDoc());
  const double k = view && view->GetScale() > 0 ? 1.0 / view->GetScale() : 1.0;
  w = (x2 - x1 - 4) * k;
  h = (y2 - y1 - 4) * k;
}

void CTableWeldSeam::SetPhatomBasePoint() {
  vtapi::IPhantomBaseOffsetPtr offset = phantom2D_;
  if (!offset) return;
  double w = 0, h = 0;
  GetGabaritRectTableWeldSeam(phantomGroup_, w, h);
  double dx = 0, dy = 0;
  offset->GetBaseOffset(dx, dy);
  // The odd numbers 1, 3, 5 and 7 are the corners in turn, the even ones the middles of the sides
  // and 9 the centre. With w = 200 and h = 60, point 4 gives (100, 60) and point 9 gives (100,
  // 30). Any other number keeps the current offset.
  switch (stTabParam_.iIndexPriv) {
    case 0: case 1: dx = 0, dy = 0; break;
    case 2: dx = 0, dy = h / 2; break;
    case 3: dx = 0, dy = h; break;
    case 4: dx = w / 2, dy = h; break;
    case 5: dx = w, dy = h; break;
    case 6: dx = w, dy = h / 2; break;
    case 7: dx = w, dy = 0; break;
    case 8: dx = w / 2, dy = 0; break;
    case 9: dx = w / 2, dy = h / 2; break;
    default: break;
  }
  offset->SetBaseOffset(dx, dy);
  phantom2D_->Apply();
}

bool CTableWeldSeam::OnPlacementChangedHandler(double x, double y, double, bool dynamic) {
  if (IsUpdateCommand()) {
    if (!dynamic) CallBeckStaticUpdate(x, y);
    return true;
  }
  // Cursor events outside phase 1 are ignored, so moves made while the panel is open, or after the
  // click has set phase 2, change nothing.
  if (iIDParamCreate_ != 1 || !ctrlInsertPointTableSeam_.IsCreatePropCtrl()) return true;
  if (dynamic) {
    CallBeckDynamic(x, y);
  } else {
    CallBeckStatic(x, y);
  }
  return true;
}

void CTableWeldSeam::CallBeckDynamic(double x, double y) {
  vtapi::IPropertyEditPointPtr edit = ctrlInsertPointTableSeam_.GetControlEdit(30842);
  if (!edit) return;
  if (edit->GetCheckState() != vtapi::vtCheckFixed) {
    X_ = x;
    Y_ = y;
    edit->SetPoint(X_, Y_);
    return;
  }
  ReadInsertionPoint();
  // A fixed point must hold the table still while the cursor moves, so the offset takes up the
  // difference: with the point at (100, 50) and the cursor at (120, 80) it becomes (20, 30). This
  // overwrites the base point offset, which is why StoreTableDoc computes it again.
  if (vtapi::IPhantomBaseOffsetPtr offset = phantom2D_) offset->SetBaseOffset(x - X_, y - Y_);
}

// The point the insertion point edit holds becomes the table's insertion point.
void CTableWeldSeam::ReadInsertionPoint() {
  if (vtapi::IPropertyEditPointPtr edit = ctrlInsertPointTableSeam_.GetControlEdit(30842)) edit->GetPoint(X_, Y_);
}

void CTableWeldSeam::CallBeckStatic(double x, double y) {
  vtapi::IPropertyEditPtr edit = ctrlInsertPointTableSeam_.GetControlEdit(30842);
  // A point the user has fixed in the edit wins over the place of the click; the click then only
  // confirms.
  if (edit && edit->GetCheckState() != vtapi::vtCheckFixed) {
    X_ = x;
    Y_ = y;
  }
  if (edit) edit->SetCheckState(vtapi::vtCheckFixed);
  iIDParamCreate_ = 2;
  ExitCommandLib();
}

// ---------------------------------------------------------------- storing

bool CTableWeldSeam::MakeTableView(vtapi::IVeltraDocument2DPtr& doc2D) {
  vtapi::IViewPtr current = GetActiveViewDoc(g_CSeamline->GetDoc());
  vtapi::IViewPointConversionPtr conversion = current;
  double x = X_, y = Y_;
  // The insertion point is held in coordinates of the current view, while the new view is placed
  // on the sheet, so it is converted before the new view is made.
  if (conversion) conversion->ViewToSheet(x, y);
  std::wstring name = LoadStr(32134);
  const std::wstring style = stTabParam_.iIndexStyle < static_cast<int32_t>(arrDataStyle_.size())
                                 ? std::wstring(arrDataStyle_[static_cast<size_t>(stTabParam_.iIndexStyle)].wsImeStyle)
                                 : std::wstring();
  if (g_CSeamline->IsParInterfase(kViewWithStyle, -1)) name += L" - " + style;
  // Tested last, so the style name alone wins when both name options are set.
  if (g_CSeamline->IsParInterfase(kViewStyleOnly, -1)) name = style;
  vtapi::IViewCreationPtr views = doc2D;
  vtapi::IViewPtr view = views ? views->NewView(name, 1.0, x, y) : nullptr;
  if (!view) {
    g_CSeamline->SetLibError(30025, L"IViewCreation::NewView");
    return false;
  }
  m_viewsDoc = vtapi::IViewsAndLayersManagerPtr(doc2D->GetViewsAndLayersManager())->GetViews();
  // The view itself now stands at the insertion point, so the table goes to the origin of that
  // view. The phantom group is then built again for the new view.
  X_ = 0;
  Y_ = 0;
  return CreateReportGroup(doc2D);
}

bool CTableWeldSeam::StoreTableDoc(vtapi::IVeltraDocument2DPtr doc2D) {
  arrFileDel_.clear();
  vtapi::IVeltraDocumentPtr document = doc2D;
  if (!document || !g_CSeamline) return false;
  // A view of its own is made only in a drawing, unless the option forbids it, and not by the
  // update.
  const bool ownView =
      document->GetDocumentType() == vtapi::vtDocumentDrawing && !IsParCom(kNoOwnView) && IsTableCommand();
  if (ownView && !MakeTableView(doc2D)) return false;
  // The chosen base point lands on the insertion point, a fixed point included.
  SetPhatomBasePoint();
  double bx = 0, by = 0;
  if (vtapi::IPhantomBaseOffsetPtr offset = phantom2D_) offset->GetBaseOffset(bx, by);
  if (!phantomGroup_) return false;
  // Moves the base point onto the insertion point. With the point at (100, 50), a table of 200 by
  // 60 and base point 5 the offset is (200, 60), so the group moves by (-100, -10) and its far
  // corner lands on (100, 50).
  phantomGroup_->Move(X_ - bx, Y_ - by);
  phantomGroup_->Store();
  phantomGroup_->Close(true);
  phantomGroup_->Clear(false);
  phantomGroup_->Delete();
  // Cleared because RunPlacement still passes this member to its clean-up after storing.
  phantomGroup_ = nullptr;
  // Comes after the group is stored, since it looks for the new table among the objects of the
  // active view.
  CreateParamTableDoc(doc2D, L"");
  DeleteFileTmpFrw();
  return true;
}
