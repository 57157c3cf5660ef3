/*
 * Edits weld designations, which come in two forms. InitParamObozn decides between them during
 * binding: an ISO one has a drawn group in its macro and its shelf direction in
 * m_shelfDirectionISO, while the others use the leader's own shelf and half arrow. The toggles
 * change the leader or a flag in m_stTabPar and finish with SetParamEditOboznSvHov, which saves
 * the record. Turning the shelf ends by running a host command instead.
 */
#include "HPEDITObjWeld.h"

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kClosedNeedsPlainRecordBit = 1 << 23;  // lParCom1
constexpr uint32_t kRecordClosedBlockBits = (1u << 16) | (1u << 17);  // lParamAll
constexpr int kClosedRefusedWarning = 31739;
constexpr uint32_t kWeldDesignationCommand = 200;

bool IsKindISO(int32_t kind) { return kind == 4 || kind == 5; }

// The shelf direction of an ISO group from the angle of its reference line.
vtapi::vtShelfDirectionEnum DirectionOfAngle(double a) {
  // The sector borders are those of GetNapravleniePolkaRotate: 30 is right, 45 already up, and 315
  // down.
  if (a < 45 || a > 315) return vtapi::vtLSRight;
  if (a >= 135 && a < 225) return vtapi::vtLSLeft;
  if (a >= 45 && a < 135) return vtapi::vtLSUp;
  return vtapi::vtLSDown;
}

vtapi::ILineSegmentPtr FirstReferenceLine(const vtapi::IMacroObjectPtr& group) {
  vtapi::IAnnotativeContainerPtr annotations = group;
  if (!annotations) return nullptr;
  for (int32_t i = 0; i < annotations->GetAnnotativeObjectCount(); ++i) {
    vtapi::IDrawingObjectPtr object = annotations->GetAnnotativeObject(i);
    if (object && object->GetDrawingObjectType() == vtapi::vtDrAnnLineSeg) return object;
  }
  return nullptr;
}

bool IsSelected(const vtapi::IVeltraDocument2DPtr& document, const vtapi::IMacroObjectPtr& macro) {
  vtapi::ISelectionManagerPtr selection = document ? document->GetSelectionManager() : nullptr;
  if (!selection) return false;
  for (int32_t i = 0; i < selection->GetCount(); ++i)
    if (vtapi::IsSameObject(selection->GetItem(i), macro)) return true;
  return false;
}

}  // namespace

bool HPEDITObjWeld::InitParamObozn() {
  ReadRecord();
  const bool iso = m_baseLeader->GetArrowType() == vtapi::vtArrow && IsKindISO(m_stTabPar.lIndexTypeObozn);
  // Set ahead of the returns below, so ordinary and ISO designations alike start with a refresh
  // pending.
  m_bUpdate = true;
  if (!iso) return true;
  vtapi::IDrawingContainerPtr container = m_editMacroObj;
  vtapi::IMacroObjectsPtr groups = container ? container->GetMacroObjects() : nullptr;
  m_editMacroISO = groups && groups->GetCount() > 0 ? groups->GetItem(0) : nullptr;
  // Without a group IsISO stays false and the designation is edited as an ordinary leader. A group
  // that has no reference line fails the binding instead, since its direction cannot be told.
  if (!m_editMacroISO) return true;
  vtapi::ILineSegmentPtr line = FirstReferenceLine(m_editMacroISO);
  if (!line) return false;
  m_shelfDirectionISO =
      DirectionOfAngle(Angle(line->GetX1(), line->GetY1(), line->GetX2(), line->GetY2()));
  m_bSelect = IsSelected(m_doc2D, m_editMacroObj);
  return true;
}

// The arrow counts as automatic when there is no application object to ask.
bool HPEDITObjWeld::IsAutoArrow() const { return !(g_CSeamline && g_CSeamline->IsParCom(kArrowByUserBit)); }

void HPEDITObjWeld::RotateShelf(bool bRotate) {
  if (!HasLeader()) return;
  if (IsISO()) {
    m_shelfDirectionISO = CSeamline::GetRotateShelfDirection(m_shelfDirectionISO, bRotate);
  } else {
    m_leader->SetShelfDirection(CSeamline::GetRotateShelfDirection(m_leader->GetShelfDirection(), bRotate));
    // The arrow is chosen after the turn and before the redraw, so one update shows both.
    UpdateAutoArrow();
    ApplyLeader();
  }
  ClearDocumentSelection();
  if (g_VeltraApp) g_VeltraApp->RunHostCommand(kShelfTurnedCommand, true);
}

bool HPEDITObjWeld::RefreshAfterEdit() {
  // An ISO designation skips the refresh, but the flag is used up all the same.
  if (m_bUpdate && !IsISO()) UpdateOboznGOST();
  m_bUpdate = false;
  return true;
}

// The running weld designation command reads the drawing's numbering again.
bool HPEDITObjWeld::Lib_Delete() {
  if (!g_CSeamline || g_CSeamline->GetCommandId() != kWeldDesignationCommand) return true;
  if (CWeldSymbols* command = g_CSeamline->GetCWeldSymbols()) command->RecreateIntellect();
  return true;
}

bool HPEDITObjWeld::Lib_Transform() {
  m_bUpdate = false;
  return true;
}

bool HPEDITObjWeld::Lib_Scale() {
  m_bUpdate = false;
  return true;
}

// ---------------------------------------------------------------- toggles

void HPEDITObjWeld::SetArrowSide(bool right) {
  // Asking for the side already shown changes and saves nothing.
  if (m_stTabPar.bStrelka == right || !m_baseLeader) return;
  m_baseLeader->SetArrowType(right ? vtapi::vtDownHalfArrow : vtapi::vtUpHalfArrow);
  m_stTabPar.bStrelka = right;
  SetParamEditOboznSvHov();
}

void HPEDITObjWeld::SetArrowL() { SetArrowSide(false); }
void HPEDITObjWeld::SetArrowR() { SetArrowSide(true); }

void HPEDITObjWeld::SetWeldSeamAssem() {
  if (!m_leader) return;
  m_leader->SetSignType(m_stTabPar.bMontHov ? vtapi::vtLeaderSignNone : vtapi::vtLeaderSignMount);
  m_stTabPar.bMontHov = !m_stTabPar.bMontHov;
  SetParamEditOboznSvHov();
}

// Switching off is always allowed. Switching on is refused with a warning when the application bit
// is set and the stored record has either blocking bit, so lParamAll of 0x20000 is enough. The
// closing call runs even after a refusal.
void HPEDITObjWeld::SetWeldSeamClosed() {
  if (!m_leader) return;
  if (m_stTabPar.bSvKontur) {
    m_leader->SetAllRound(false);
    m_stTabPar.bSvKontur = false;
  } else {
    CDataMacro data;
    const bool read = data.LoadMacroObozn2D(m_editMacroObj) != kTypeOboznNone;
    const bool blocked = read && (static_cast<uint32_t>(data.GetParData()->lParamAll) & kRecordClosedBlockBits) != 0;
    if (g_CSeamline && g_CSeamline->IsParCom1(kClosedNeedsPlainRecordBit) && blocked) {
      LibMessage(kClosedRefusedWarning, vtapi::vtMessageWarning, false);
    } else {
      m_leader->SetAllRound(true);
      m_stTabPar.bSvKontur = true;
    }
  }
  SetParamEditOboznSvHov();
}

void HPEDITObjWeld::SetTextUp() {
  // SetTextUpDown only swaps, so the flag is checked first; otherwise a second call would put the
  // text back below.
  if (m_stTabPar.bOboznUpDown) SetTextUpDown();
}

void HPEDITObjWeld::SetTextDown() {
  if (!m_stTabPar.bOboznUpDown) SetTextUpDown();
}

// Each half acts only if its state differs: with the text already up and the arrow right, only the
// arrow changes.
void HPEDITObjWeld::SetWeldSeamFront() {
  SetTextUp();
  SetArrowSide(false);
}

void HPEDITObjWeld::SetWeldSeamReverse() {
  SetTextDown();
  SetArrowSide(true);
}

// The ISO contour has its own flag, apart from bSvKontur, though both drive the leader's all-round
// mark.
void HPEDITObjWeld::SetWeldSeamISOPerfer() {
  if (!m_leader) return;
  m_leader->SetAllRound(!m_stTabPar.bSvKonturISO);
  m_stTabPar.bSvKonturISO = !m_stTabPar.bSvKonturISO;
  SetParamEditOboznSvHov();
}

void HPEDITObjWeld::SetWeldSeamISOAssemUp() {
  // One number holds both marks, so they exclude each other: 0 is none, 1 up, 2 down. From 2 this
  // gives 1, and from 1 it gives 0.
  m_stTabPar.iMontHovISO = m_stTabPar.iMontHovISO == 1 ? 0 : 1;
  SetParamEditOboznSvHov();
}

void HPEDITObjWeld::SetWeldSeamISOAssemDown() {
  // Mirror of the upper toggle: 0 and 1 become 2, and 2 becomes 0.
  m_stTabPar.iMontHovISO = m_stTabPar.iMontHovISO == 2 ? 0 : 2;
  SetParamEditOboznSvHov();
}
