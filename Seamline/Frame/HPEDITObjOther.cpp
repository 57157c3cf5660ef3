/*
 * Turns the shelf and switches the marks of the joints that are not welds. Each toggle changes the
 * host leader and its flag in m_stTabPar together, then has SetParamEditOboznSvHov redraw and
 * save.
 */
#include "HPEDITObjOther.h"

#include "CSeamline.h"
#include "SLHelpers.h"

bool HPEDITObjOther::InitParamObozn() {
  ReadRecord();
  m_bUpdate = true;
  return true;
}

void HPEDITObjOther::RotateShelf(bool bRotate) {
  if (!HasLeader()) return;
  m_leader->SetShelfDirection(CSeamline::GetRotateShelfDirection(m_leader->GetShelfDirection(), bRotate));
  ApplyLeader();
  ClearDocumentSelection();
  if (g_VeltraApp) g_VeltraApp->RunHostCommand(kShelfTurnedCommand, true);
}

bool HPEDITObjOther::RefreshAfterEdit() {
  // One refresh per binding: the first edit uses up m_bUpdate, and Lib_Scale clears it without
  // refreshing.
  if (m_bUpdate) UpdateOboznGOST();
  m_bUpdate = false;
  return true;
}

bool HPEDITObjOther::Lib_Scale() {
  m_bUpdate = false;
  return true;
}

void HPEDITObjOther::SetOtherSeamClosed() {
  if (!m_leader) return;
  m_leader->SetAllRound(!m_stTabPar.bSvKontur);
  m_stTabPar.bSvKontur = !m_stTabPar.bSvKontur;
  SetParamEditOboznSvHov();
}

void HPEDITObjOther::SetOtherSeamFront() {
  if (!m_baseLeader) return;
  m_baseLeader->SetArrowType(vtapi::vtArrow);
  // For these joints bOboznUpDown stores the side: false is front with an arrow, true is reverse
  // without one.
  m_stTabPar.bOboznUpDown = false;
  SetParamEditOboznSvHov();
}

void HPEDITObjOther::SetOtherSeamReverse() {
  if (!m_baseLeader) return;
  m_baseLeader->SetArrowType(vtapi::vtWithoutArrow);
  m_stTabPar.bOboznUpDown = true;
  SetParamEditOboznSvHov();
}

void HPEDITObjOther::SetOtherTypeSeam(bool bCramp) {
  if (!m_leader) return;
  // The record's mounting flag marks the corner cramp, as the bracket command sets it.
  m_leader->SetSignType(bCramp ? vtapi::vtLCrampSign : vtapi::vtLcornerCrampSign);
  m_stTabPar.bMontHov = !bCramp;
  SetParamEditOboznSvHov();
}
