#pragma once
// The hot-points object of a soldered, glued, riveted, sewn or bracket joint designation
// (commands 206-210), with the toggles of their context panels.
#include "HPEDITObjBase.h"

class HPEDITObjOther final : public HPEDITObjBase {
 public:
  void RotateShelf(bool bRotate) override;
  bool InitParamObozn() override;

  // -- editing by the host's tools
  bool Lib_Move() { return true; }
  bool Lib_Delete() { return true; }
  bool Lib_Rotate() { return RefreshAfterEdit(); }
  bool Lib_Symmetry() { return RefreshAfterEdit(); }
  bool Lib_Copy() { return RefreshAfterEdit(); }
  bool Lib_Transform() { return RefreshAfterEdit(); }
  bool Lib_Scale();

  // -- the context panel: check marks and toggles
  int GetOtherSeamClosed() const { return m_stTabPar.bSvKontur; }
  int GetOtherSeamFront() const { return !m_stTabPar.bOboznUpDown; }
  int GetOtherSeamReverse() const { return m_stTabPar.bOboznUpDown; }
  // Cramp (true) or corner cramp (false).
  int GetOtherTypeSeam(bool bCramp) const { return m_stTabPar.bMontHov != bCramp; }
  void SetOtherSeamClosed();
  void SetOtherSeamFront();
  void SetOtherSeamReverse();
  void SetOtherTypeSeam(bool bCramp);

 private:
  bool RefreshAfterEdit();
};
