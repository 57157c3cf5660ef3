// Completing one weld designation: the phantom leader becomes a designation object, the
// number is advanced for the next one, repeated numbers are reported, and the command gets
// ready for the next placement (or ends after an edit).
#include <QWidget>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <cmath>
#include <memory>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogMessage.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "WeldSymbolsCommon.h"

using weld_symbols::kStepEdit;
using weld_symbols::kIntellectOnBit;
using weld_symbols::IsIsoKind;
using weld_symbols::Is2DDrawing;

namespace {

// Has to keep the same value as kStateCreated in CWeldSymbolsCursor.cpp: both are written to and
// read from iTypeRunCursor_, and the click handler there turns this step back into the arrow tip
// step.
constexpr int32_t kStepCreated = 4;
// The trailing word names the settings field a mask belongs to, and the test has to match it:
// IsParCom, IsParCom1 or IsParCom2. The number alone is ambiguous, as 1 << 17 here and 0x20000
// below are the same bit of two different fields.
constexpr int32_t kAdvanceNumberBit = 1 << 17;                         // lParCom
constexpr int32_t kRecentListBit = 1 << 11;                            // lParCom1
constexpr int32_t kSameNumberWarningBit = 1 << 3;                      // lParCom2
constexpr int32_t kOtherNumberWarningBit = 1 << 30;                    // lParCom2
constexpr int32_t kWarningNotCreated = 30248;
constexpr int32_t kWarningOtherNumber = 30249;
constexpr int32_t kWarningSameNumber = 30250;


constexpr int32_t kNoNoticeBit = 1 << 16;          // lParCom
constexpr int32_t kKeepReferenceBit = 1 << 15;     // lParCom
constexpr int32_t kNonStandardReferenceBit = 0x20000;  // lParCom2: a non-standard designation asks for its reference
constexpr int32_t kWarningPropertiesFailed = 30011;
constexpr int32_t kWarningPropertiesMissing = 30010;
constexpr int32_t kInsertGroup = 30226;
constexpr int32_t kReferenceButton = 30227;
constexpr int32_t kFailedObjectMode = 4;
constexpr int32_t kFailedObjectOption = -7;


// The notice shown while the properties are written, with the host main window disabled when
// it was enabled; both are undone on every way out.
class PropertyNoticeScope {
 public:
  // With the no-notice setting on, neither the window is disabled nor a dialog made, and the
  // destructor then resets an empty pointer. Otherwise the window is disabled before the notice
  // appears.
  PropertyNoticeScope() {
    if (g_CSeamline->IsParCom(kNoNoticeBit)) return;
    QWidget* main = host_.parent();
    if (!main || main->isEnabled()) host_.enableParentWnd(false);
    notice_ = std::make_unique<QDialogMessage>(main, LoadStr(31184).c_str(), LoadStr(30114).c_str());
    notice_->show();
  }
  // The notice goes before host_ gives the main window back. The declaration order of the members
  // gives the same sequence, so keep host_ first if they are rearranged.
  ~PropertyNoticeScope() { notice_.reset(); }
  PropertyNoticeScope(const PropertyNoticeScope&) = delete;
  PropertyNoticeScope& operator=(const PropertyNoticeScope&) = delete;

 private:
  DialogHostScope host_;  // enables the main window again when it was disabled here
  std::unique_ptr<QDialogMessage> notice_;
};

// The active 2D document in its batch state while a designation is stored.
class BatchStateScope {
 public:
  // The document is held from the start, so the one that entered the batch state is also the one
  // that leaves it, even if another becomes active meanwhile. Without a 2D document both ends do
  // nothing.
  BatchStateScope() : operations_(g_CSeamline->Get2Doc()) {
    if (operations_) operations_->SetBatchState(true);
  }
  ~BatchStateScope() {
    if (operations_) operations_->SetBatchState(false);
  }
  BatchStateScope(const BatchStateScope&) = delete;
  BatchStateScope& operator=(const BatchStateScope&) = delete;

 private:
  vtapi::IDocument2DOperationsPtr operations_;
};

}  // namespace

// Finishes the placed leader by document type, then prepares the next placement. In a model
// created stays false, so neither the number nor the recent list is touched there. The cursor code
// calls this and then sets the arrow tip step itself.
void CWeldSymbols::AutoCreateOboznWeld() {
  // The finishing step can let go of m_createMacro, so the object is held here for AdvanceNumber,
  // which asks it whether it still exists.
  const vtapi::IMacroObjectPtr kept = m_createMacro;
  const bool edited = IsEdited();
  bool created = false;
  if (!Is2DDrawing()) {
    FinishLeader3D();
  } else if (baseLeader2D_) {
    created = FinishLeader2D();
  }
  // Written after the finishing step and not before: FinishLeader2D and FinishLeader3D both
  // compare iTypeRunCursor_ with kStepEdit to tell an edit from a new placement.
  iTypeRunCursor_ = kStepCreated;
  const int32_t kind = GetTypeOboznWeld();
  const bool intellect = g_CSeamline && g_CSeamline->IsParCom1(kIntellectOnBit);
  // Numbers advance just for a new standard or non-standard seam (kinds 0 and 1) that was really
  // stored. With the intelligent mode on, this step is left out.
  if (Is2DDrawing() && !edited && (kind == 0 || kind == 1) && !intellect && created) AdvanceNumber(kept);
  if (created && g_CSeamline->IsParCom1(kRecentListBit)) AddToRecentDesignations();
  ResetRoughnessKinds();
  // An edit ends the command here. A new designation goes on, with the collected length objects
  // dropped and the length and mass worked out again for the next one.
  if (edited) return ExitCommandLib();
  ClearArrLenObj();
  CalculateLengthAndMassMaterialSeam(true);
}

// Step 2 in a model: the branch that followed the cursor goes (unless a designation is loaded
// for editing) and the leader is updated.
void CWeldSymbols::FinishLeader3D() {
  if (!baseLeader3D_) return;
  if (iTypeRunCursor_ != kStepEdit && branchs3D_) {
    const int32_t count = branchs3D_->GetCount();
    // Branch indices start at 0, so with three branches number 2 goes; with none there is nothing
    // to delete.
    if (count > 0) branchs3D_->DeleteBranch(count - 1);
  }
  baseLeader3D_->Update();
}

// Step 2 in a drawing: the texts are written, the intelligent mode may refuse, the object is
// made and the phantom let go. True when the designation was stored.
bool CWeldSymbols::FinishLeader2D() {
  ResetPointAndOtvetvl(0, 0);
  SetTextOboznahenie(true, true);
  UpdateObozn(true);
  // Asked after the texts and the leader have been brought up to date, so the decision is about
  // the designation in its final form.
  const bool accepted = IsIntellectAcceptingCreation();
  if (iTypeRunCursor_ == kStepEdit) {
    vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
    if (operations) operations->SetUpdate(false);
    LightObj(vtapi::IVeltraAPIObjectPtr(baseLeader2D_), false);
    if (operations) operations->SetUpdate(true);
  }
  bool made = false;
  // A refusal by the intelligent mode gives no warning from here; a failed store does. Both return
  // false, which keeps the number and the recent list as they were.
  if (accepted) {
    made = Create2DMacroOboznWeld();
    if (!made) LibMessage(kWarningNotCreated, vtapi::vtMessageWarning, true);
  }
  // Reached on every path, so the next placement starts without the old leader whether or not the
  // designation was stored.
  ClearBaseLeader();
  return made;
}

// Works on iDrawOdinOb_, the number left by the previous call; a negative value means there is
// nothing to compare with. With advancing off, two designations numbered 5 leave 5 and then find
// 5, which is the same-number case.
void CWeldSymbols::AdvanceNumber(const vtapi::IMacroObjectPtr& kept) {
  // Number 0 counts as no number and is not advanced. From 5 the next one is set to 6 and its
  // count starts again at zero.
  if (iNumHov_ > 0 && g_CSeamline->IsParCom(kAdvanceNumberBit)) {
    SetNumHov(iNumHov_ + 1);
    iSummHov_ = 0;
    ctrlNumAndSumm_.SetCount(0);
  }
  // The comparison runs after the advance, so it looks at the number the next designation will
  // get, not at the one just stored. A leader placed without a macro object has no kept object and
  // gives no warning.
  if (kept && iDrawOdinOb_ >= 0 && kept->IsExist()) {
    if (iDrawOdinOb_ == iNumHov_) {
      if (g_CSeamline->IsParCom2(kSameNumberWarningBit)) LibMessage(kWarningSameNumber, vtapi::vtMessageWarning, true);
    } else if (g_CSeamline->IsParCom2(kOtherNumberWarningBit)) {
      LibMessage(kWarningOtherNumber, vtapi::vtMessageWarning, true);
    }
  }
  iDrawOdinOb_ = iNumHov_;
}

void CWeldSymbols::AddToRecentDesignations() { ctrlWeldLast_.AddObSvHovList(); }

void CWeldSymbols::ResetRoughnessKinds() {
  if (!g_CSeamline) return;
  const int32_t roughness = g_CSeamline->GetParLib().iTypeZnHerh;
  // The loop goes over addresses, so the assignment reaches the members themselves. The ISO record
  // holds the two fields directly and is set separately below.
  for (CTextDopZnSvHov* signs : {&textSt_.m_CDopZnHer, &textNoSt_.m_CDopZnHer, &textOdin_})
    signs->m_iTypeZnHerohUp = signs->m_iTypeZnHerohDown = roughness;
  textISO_.m_iTypeZnHerohUp = textISO_.m_iTypeZnHerohDown = roughness;
}

// ---------------------------------------------------------------- the designation object

bool CWeldSymbols::Create2DMacroOboznWeld() {
  // Stores the designation in its macro object, then writes the properties. The result decides
  // whether FinishLeader2D warns and whether the number moves on.
  const int32_t kind = GetTypeOboznWeld();
  // With this flag SetStartParamCursor put the leader straight into the view and made no macro, so
  // storing the phantom completes the work. It still counts as created.
  if (stTabPar_.bCreateLineVin && !IsIsoKind(kind)) {
    CloseLeaderPhantom();
    return true;
  }
  // Lives to the end of the method, so the batch state also covers the removal of a failed object
  // and the writing of properties, and ends on each return.
  const BatchStateScope batch;
  // A macro made by the current placement comes before the one loaded for editing.
  vtapi::IMacroObjectPtr macro = m_createMacro ? m_createMacro : m_editMacro;
  const vtapi::vtShelfDirectionEnum shelf = IsIsoKind(kind) ? drawISO_.GetShelfDirectionISO()
                                            : leader_         ? leader_->GetShelfDirection()
                                                              : vtapi::vtLSNone;
  CDataMacro data(&stTabPar_, CSeamline::GetIndexShelfDirection(shelf), &iSummHov_, &iNumHov_);
  const bool stored = macro && StoreDesignation(macro, data);
  // Has to follow StoreDesignation, which may add the ISO graphics to the phantom group. It runs
  // after a failure too, which is why the object is then destroyed through the document.
  CloseLeaderPhantom();
  if (!stored) {
    vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
    if (operations) operations->DestroyObjects({vtapi::IAPIObjectPtr(macro)}, kFailedObjectMode, kFailedObjectOption);
    // The failed object may be the one under edit; m_createMacro is dropped only when it is the
    // object just destroyed.
    if (vtapi::IsSameObject(macro, m_createMacro)) m_createMacro = nullptr;
    return false;
  }
  numberedDesignationsRead_ = false;
  // The shelf choice is put back after the properties are written, because data was built on the
  // address of stTabPar_ and the next placement has to start from the user's choice.
  const int32_t direction = stTabPar_.lIndexTypePolka;
  SaveMacroProperty(macro, &data);
  stTabPar_.lIndexTypePolka = direction;
  if (!IsEdited()) {  // an edited designation is in the list and the mode's arrays already
    AddParamWeldSymbols2D(macro);
    AddOboznHovIntellect(macro, data);
  }
  return true;
}

// Name, text model and table composition of the kind, and the record with the leader's
// length and branch count.
bool CWeldSymbols::StoreDesignation(vtapi::IMacroObjectPtr& macro, CDataMacro& data) {
  const int32_t kind = GetTypeOboznWeld();
  macro->SetName(GetNameOboznWeldProperty(kind, &data, false));
  if (vtapi::IDrawingObjectPtr object = macro) object->Update();
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  // The pointer carries no type, so SaveMacroObozn2D has to learn from kind which record it points
  // to. Text and kind must stay paired as in this switch. Kinds 2 and 3 keep composition 0, and an
  // unknown kind fails the store.
  void* text = nullptr;
  int32_t composition = 0;
  switch (kind) {
    case 0: text = &textSt_; composition = settings.lSostavTabGost; break;
    case 1: text = &textNoSt_; composition = settings.lSostavTabNoGost; break;
    case 2: text = &textOdin_; break;
    case 3: text = &textUpr_; break;
    case 4:
    case 5: text = &textISO_; composition = settings.lSostavTabISO; break;
    default: return false;
  }
  // Added while the phantom group is still open, so CloseLeaderPhantom stores the graphics
  // together with the leader.
  if (IsIsoKind(kind) && phantomGroup_) {
    vtapi::IMacroObjectPtr graphics = drawISO_.StoreTmpMacroISO(nullptr, false, false);
    if (graphics) phantomGroup_->AddObjects({vtapi::IDrawingObjectPtr(graphics)});
  }
  double length = 0;
  int32_t branches = 0;
  if (branchs2D_ && branchs2D_->GetCount() > 0) {
    double x = 0, y = 0;
    // Distance from the base point to the first point of the first branch: base (10, 10) and point
    // (40, 50) give 50. If the point can't be read, the length stays 0 while the branch count is
    // still saved.
    if (branchs2D_->GetPoint(0, 0, x, y)) length = std::hypot(x - branchs2D_->GetX0(), y - branchs2D_->GetY0());
    branches = branchs2D_->GetCount();
  }
  return data.SaveMacroObozn2D(macro, text, kind, length, composition, branches, &stDataPhysical_);
}

// The phantom's objects become the drawing's own.
void CWeldSymbols::CloseLeaderPhantom() {
  if (phantomGroup_) phantomGroup_->Store();
}

// Writes the properties under the notice, reports the outcome and then opens the reference window
// if one is due. Without data, an object or a document it does nothing.
void CWeldSymbols::SaveMacroProperty(vtapi::IMacroObjectPtr macro, CDataMacro* data) {
  vtapi::IVeltraDocumentPtr document = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  if (!data || !macro || !document) return;
  int64_t result = 0;
  {
    // The inner block ends the notice and enables the main window again before a warning or the
    // reference window opens.
    const PropertyNoticeScope notice;
    vtapi::IProgressBarServicePtr progress = vtapi::IProgressBarServicePtr::Query(g_VeltraApp);
    vtapi::ICancelableProgressBarPtr bar =
        progress ? progress->CreateCancelableProgressBar(LoadStr(32219), LoadStr(32343)) : nullptr;
    if (bar) bar->Start(0, 100, L"");
    vtapi::IDocumentServicesPtr services = document;
    vtapi::IPropertyKeepersPtr keepers = services ? vtapi::IPropertyKeepersPtr(services->GetPropertyMng()) : nullptr;
    if (keepers) keepers->UpdateDocument(true, false);
    const bool onlySystem = !IsEdited();
    result = CreatePropertyOboznWeld(vtapi::IVeltraAPIObjectPtr(macro), data, document, onlySystem, &drawISO_, bar,
                                     onlySystem);
    if (keepers) keepers->UpdateDocument(false, true);
    if (bar) bar->Stop();
  }
  // Below -1 the failure is reported, -1 stops silently, 0 goes on. A positive result such as 3 is
  // put into the warning as a number, and the reference step still follows.
  if (result < -1) LibMessage(kWarningPropertiesFailed, vtapi::vtMessageWarning, true);
  if (result > 0)
    LibMessage(fmt::format(fmt::runtime(LoadStr(kWarningPropertiesMissing)), result), vtapi::vtMessageWarning, true);
  if (result < 0) return;
  const int32_t kind = data->GetParData()->lTypeObozn;
  const bool drawing = document->GetDocumentType() == vtapi::vtDocumentDrawing && g_CSeamline->Is2Doc();
  // A non-standard seam can ask for its reference by this setting alone, even when the reference
  // button is off.
  const bool nonStandardAsks = kind == 1 && g_CSeamline->IsParCom2(kNonStandardReferenceBit);
  if (drawing && ((kind >= 0 && stTabPar_.bCreateSsilka) || nonStandardAsks)) EditTTLinkWindow(macro, data);
  // Unless the setting keeps it, the reference request serves one designation: flag and button are
  // cleared together so the panel matches the state.
  if (g_CSeamline->IsParCom(kKeepReferenceBit)) return;
  stTabPar_.bCreateSsilka = false;
  ctrlInsert_.MultiButtonChecked(kInsertGroup, kReferenceButton, false);
}
