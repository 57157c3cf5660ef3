/*
 * Builds the style list of the panel and has the seam-table command fill it.
 */
#include "SLPropCtrlStyleTableSeam.h"

#include "CBaseProcess.h"
#include "CTableWeldSeam.h"
#include "SLHelpers.h"

bool SLPropCtrlStyleTableSeam::CreatePropCtrlStyleTableSeam(CBaseProcess* pProcess) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  listStyle_ = pProcess->CreateListStr(30769);
  if (!listStyle_) return false;
  listStyle_->SetShowCheckState(false);
  auto* table = dynamic_cast<CTableWeldSeam*>(pProcess);
  // Failing here skips InitPropCtrlBase, so the control is not attached to the process although
  // listStyle_ is already set.
  if (!table || !table->LoadListTableStyleWeldSeam(listStyle_)) return false;
  pProcess->AddAdditionButton(listStyle_, 30812, 63177, false, LoadStr(30812).c_str());
  InitPropCtrlBase(pProcess);
  return true;
}
