/*
 * Builds the radio control and checks the button that matches iTypeSeam, where 2, 3 and 4 select
 * 31796, 31797 and 31798; any other value leaves all three unchecked.
 */
#include "SLPropCtrlImageSeam.h"

#include "CBaseProcess.h"

bool SLPropCtrlImageSeam::CreatePropCtrlImageSeam(CBaseProcess* pProcess, int iTypeSeam) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  vtapi::IPropertyMultiButtonPtr kinds = pProcess->CreateMultiButton(vtapi::vtRadioButton, 31793);
  if (!kinds) return false;
  pProcess->AddButton(kinds, 31796, 57427, iTypeSeam == 2, false);
  pProcess->AddButton(kinds, 31797, 57426, iTypeSeam == 3, false);
  pProcess->AddButton(kinds, 31798, 57425, iTypeSeam == 4, false);
  InitPropCtrlBase(pProcess);
  return true;
}
