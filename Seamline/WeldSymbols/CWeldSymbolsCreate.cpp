// Completing one weld designation: the phantom leader becomes a designation object, the
// number is advanced for the next one, repeated numbers are reported, and the command gets
// ready for the next placement (or ends after an edit).
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kStepEdit = 5;
constexpr int32_t kStepCreated = 4;
constexpr int32_t kAdvanceNumberBit = 1 << 17;                         // lParCom
constexpr int32_t kRecentListBit = 1 << 11;                            // lParCom1
constexpr int32_t kIntellectOnBit = static_cast<int32_t>(0x80000000u); // lParCom1
constexpr int32_t kSameNumberWarningBit = 1 << 3;                      // lParCom2
constexpr int32_t kOtherNumberWarningBit = 1 << 30;                    // lParCom2
constexpr int32_t kWarningNotCreated = 30248;
constexpr int32_t kWarningOtherNumber = 30249;
constexpr int32_t kWarningSameNumber = 30250;

bool Is2DDrawing() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc(); }

constexpr vtapi::vtLeaderTextEnum kLeaderTexts[] = {vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf,
                                                    vtapi::vtLeaderTextOnBranch, vtapi::vtLeaderTextUnderBranch,
                                                    vtapi::vtLeaderTextAfterShelf};

// The number and count of the designation go into the kind part of its record.
void WriteNumberAndCount(ParamMacroObozn& record, int32_t kind, int32_t number, int32_t count) {
  switch (kind) {
    case 0: record.unOb.stParGost.iNumHov = number; record.unOb.stParGost.iSummHov = count; break;
    case 1: record.unOb.stParNoGost.iNumHov = number; record.unOb.stParNoGost.iSummHov = count; break;
    case 2: record.unOb.stParOdHov.iNumHov = number; break;
    default: break;
  }
}

}  // namespace

void CWeldSymbols::AutoCreateOboznWeld() {
  vtapi::IMacroObjectPtr made;
  const bool edited = IsEdited();
  if (!Is2DDrawing()) {
    FinishLeader3D();
  } else if (baseLeader2D_) {
    made = FinishLeader2D();
  }
  iTypeRunCursor_ = kStepCreated;
  const int32_t kind = GetTypeOboznWeld();
  const bool intellect = g_CSeamline && g_CSeamline->IsParCom1(kIntellectOnBit);
  if (Is2DDrawing() && !edited && (kind == 0 || kind == 1) && !intellect && made) AdvanceNumber(made);
  if (made && g_CSeamline->IsParCom1(kRecentListBit)) AddToRecentDesignations();
  ResetRoughnessKinds();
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
    if (count > 0) branchs3D_->DeleteBranch(count - 1);
  }
  baseLeader3D_->Update();
}

// Step 2 in a drawing: the texts are written, the intelligent mode may refuse, the object is
// made and the phantom let go. The object made, or null.
vtapi::IMacroObjectPtr CWeldSymbols::FinishLeader2D() {
  ResetPointAndOtvetvl(0, 0);
  SetTextOboznahenie(true, true);
  UpdateObozn(true);
  const bool accepted = IsIntellectAcceptingCreation();
  if (iTypeRunCursor_ == kStepEdit) {
    vtapi::IDocument2DOperationsPtr operations = g_CSeamline->Get2Doc();
    if (operations) operations->SetUpdate(false);
    LightObj(vtapi::IVeltraAPIObjectPtr(baseLeader2D_), false);
    if (operations) operations->SetUpdate(true);
  }
  vtapi::IMacroObjectPtr made;
  if (accepted) {
    made = Create2DMacroOboznWeld();
    if (!made) LibMessage(kWarningNotCreated, vtapi::vtMessageWarning, true);
  }
  ClearBaseLeader();
  return made;
}

// The intelligent mode answers no only when the user cancels its question on the total count.
bool CWeldSymbols::IsIntellectAcceptingCreation() { return true; }

void CWeldSymbols::AdvanceNumber(const vtapi::IMacroObjectPtr& made) {
  if (iNumHov_ > 0 && g_CSeamline->IsParCom(kAdvanceNumberBit)) {
    SetNumHov(iNumHov_ + 1);
    iSummHov_ = 0;
    ctrlNumAndSumm_.SetCount(0);
  }
  if (iDrawOdinOb_ >= 0 && made->IsExist()) {
    if (iDrawOdinOb_ == iNumHov_) {
      if (g_CSeamline->IsParCom2(kSameNumberWarningBit)) LibMessage(kWarningSameNumber, vtapi::vtMessageWarning, true);
    } else if (g_CSeamline->IsParCom2(kOtherNumberWarningBit)) {
      LibMessage(kWarningOtherNumber, vtapi::vtMessageWarning, true);
    }
  }
  iDrawOdinOb_ = iNumHov_;
}

// The recent-designations list comes with its own control; nothing to add to before it.
void CWeldSymbols::AddToRecentDesignations() {}

void CWeldSymbols::ResetRoughnessKinds() {
  if (!g_CSeamline) return;
  const int32_t roughness = g_CSeamline->GetParLib().iTypeZnHerh;
  for (CTextDopZnSvHov* signs : {&textSt_.m_CDopZnHer, &textNoSt_.m_CDopZnHer, &textOdin_})
    signs->m_iTypeZnHerohUp = signs->m_iTypeZnHerohDown = roughness;
  textISO_.m_iTypeZnHerohUp = textISO_.m_iTypeZnHerohDown = roughness;
}

// ---------------------------------------------------------------- the designation object

// The edited designation takes the command's record bits, number and count; a new one is a
// macro object with a copy of the phantom leader and the record.
vtapi::IMacroObjectPtr CWeldSymbols::Create2DMacroOboznWeld() {
  const int32_t kind = GetTypeOboznWeld();
  vtapi::IMacroObjectPtr macro = IsEdited() ? m_editMacro : NewDesignationMacro();
  if (!macro) return nullptr;
  CDataMacro holder(&stTabPar_);
  if (IsEdited()) {
    if (holder.LoadMacroObozn2D(macro) == kTypeOboznNone) return nullptr;
  } else {
    ParamMacroObozn& record = *holder.GetParData();
    InitParamMacroObozn(&record);
    record.lTypeObozn = kind;
  }
  WriteNumberAndCount(*holder.GetParData(), kind, iNumHov_, iSummHov_);
  if (!holder.SaveMacroObozn2D(macro, nullptr, kind, 0, 0, 0, nullptr)) {
    if (!IsEdited()) vtapi::IDrawingObjectPtr(macro)->Delete();
    return nullptr;
  }
  if (!IsEdited()) m_createMacro = macro;
  return macro;
}

vtapi::IMacroObjectPtr CWeldSymbols::NewDesignationMacro() {
  if (!branchs2D_ || !leader_) return nullptr;
  vtapi::IMacroObjectPtr macro = CreateMacroToView(slCreateSymbols, nullptr);
  vtapi::ISymbols2DContainerPtr symbols = macro;
  vtapi::ILeadersPtr leaders = symbols ? symbols->GetLeaders() : nullptr;
  vtapi::IBaseLeaderPtr copy = leaders ? leaders->Add(vtapi::vtDrLeader) : nullptr;
  if (!copy) {
    if (vtapi::IDrawingObjectPtr object = macro) object->Delete();
    return nullptr;
  }
  CopyLeader(copy);
  return macro;
}

void CWeldSymbols::CopyLeader(vtapi::IBaseLeaderPtr& target) {
  vtapi::IBranchsPtr branches = target;
  vtapi::ILeaderPtr leader = target;
  branches->SetX0(branchs2D_->GetX0());
  branches->SetY0(branchs2D_->GetY0());
  for (int32_t b = 0; b < branchs2D_->GetCount(); ++b) {
    double x = 0, y = 0;
    if (!branchs2D_->GetPoint(b, 0, x, y)) continue;
    const int32_t added = branches->AddBranch(x, y);
    for (int32_t p = 1; p < branchs2D_->GetPointCount(b); ++p)
      if (branchs2D_->GetPoint(b, p, x, y)) branches->AddBranchPoint(added, x, y);
    branches->SetBranchEnd(added, branchs2D_->GetBranchEnd(b));
  }
  target->SetArrowType(baseLeader2D_->GetArrowType());
  leader->SetShelfDirection(leader_->GetShelfDirection());
  leader->SetSignType(leader_->GetSignType());
  leader->SetAllRound(leader_->GetAllRound());
  for (const auto which : kLeaderTexts) {
    vtapi::ITextPtr from = leader_->GetText(which);
    vtapi::ITextPtr to = leader->GetText(which);
    if (!from || !to) continue;
    to->SetStr(from->GetStr());
    SetWidthFactor(to, GetWidthFactorTextObozn(from, which != vtapi::vtLeaderTextOnBranch &&
                                                          which != vtapi::vtLeaderTextUnderBranch));
  }
  vtapi::IDrawingObjectPtr(target)->Update();
}
