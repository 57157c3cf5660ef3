/*
 * Answers the host's edit calls and the queries of the context panel for a weld designation from
 * the parameters held in m_stTabPar. Rotation, symmetry and copying return the result of
 * RefreshAfterEdit, while a move or an addition to the model is simply accepted.
 */
#pragma once
// The hot-points object of a weld designation (command 200): national-standard and ISO
// designations, with the toggles of their context panels.
#include "HPEDITObjBase.h"

class HPEDITObjWeld final : public HPEDITObjBase {
 public:
  void RotateShelf(bool bRotate) override;
  bool InitParamObozn() override;

  bool IsAutoArrow() const;

  // -- editing by the host's tools
  bool Lib_Move() { return true; }
  bool Lib_AddToModel() { return true; }
  bool Lib_Delete();
  bool Lib_Rotate() { return RefreshAfterEdit(); }
  bool Lib_Symmetry() { return RefreshAfterEdit(); }
  bool Lib_Copy() { return RefreshAfterEdit(); }
  bool Lib_Transform();
  bool Lib_Scale();

  // -- the context panel: check marks and toggles
  int GetArrowL() const { return !m_stTabPar.bStrelka; }
  int GetArrowR() const { return m_stTabPar.bStrelka; }
  int GetWeldSeamAssem() const { return m_stTabPar.bMontHov; }
  int GetWeldSeamClosed() const { return m_stTabPar.bSvKontur; }
  int GetTextUp() const { return !m_stTabPar.bOboznUpDown; }
  int GetTextDown() const { return m_stTabPar.bOboznUpDown; }
  // Reads the same flag as the text pair: with bOboznUpDown clear, text up and front are both
  // checked; with it set, text down and reverse are.
  int GetWeldSeamFront() const { return !m_stTabPar.bOboznUpDown; }
  int GetWeldSeamReverse() const { return m_stTabPar.bOboznUpDown; }
  int GetWeldSeamISOPerfer() const { return m_stTabPar.bSvKonturISO; }
  // One field serves both marks, so they cannot be checked together; a value other than 1 or 2
  // checks neither.
  int GetWeldSeamISOAssemUp() const { return m_stTabPar.iMontHovISO == 1; }
  int GetWeldSeamISOAssemDown() const { return m_stTabPar.iMontHovISO == 2; }
  void SetArrowL();
  void SetArrowR();
  void SetWeldSeamAssem();
  void SetWeldSeamClosed();
  void SetTextUp();
  void SetTextDown();
  void SetWeldSeamFront();
  void SetWeldSeamReverse();
  void SetWeldSeamISOPerfer();
  void SetWeldSeamISOAssemUp();
  void SetWeldSeamISOAssemDown();

 private:
  bool RefreshAfterEdit();
  void SetArrowSide(bool right);
};
