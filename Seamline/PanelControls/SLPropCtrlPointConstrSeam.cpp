/*
 * Places the point edit and, unless an interface option drops it, the angle edit, binding the base
 * class last.
 */
#include "SLPropCtrlPointConstrSeam.h"

#include "CBaseProcess.h"
#include "CSeamline.h"

namespace {

constexpr int32_t kPointConstrHidden = 2;   // interface option: the point edit hidden
constexpr int32_t kPointConstrNoAngle = 4;  // interface option: no angle edit

bool PointConstrOption(int32_t option) { return g_CSeamline && g_CSeamline->IsParInterfase(option, -1); }

}  // namespace

SLPropCtrlPointConstrSeam::~SLPropCtrlPointConstrSeam() {
  editAngle_ = nullptr;
  editPoint_ = nullptr;
}

bool SLPropCtrlPointConstrSeam::CreatePropCtrlPointConstrSeam(CBaseProcess* pProcess, double dAngleDraw) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  const bool hidden = PointConstrOption(kPointConstrHidden), noAngle = PointConstrOption(kPointConstrNoAngle);
  // The separator is left out only when both options are set, as nothing visible would follow it.
  if (!(hidden && noAngle) && !pProcess->CreateSeparator(-1)) return false;
  // The point edit is created even when hidden, while editAngle_ stays null under its option.
  editPoint_ = pProcess->CreateEditPoint(30526);
  if (!editPoint_) return false;
  if (hidden) editPoint_->SetVisible(false);
  if (!noAngle) {
    editAngle_ = pProcess->CreateEditAngle(30528);
    if (!editAngle_) return false;
    editAngle_->SetValue(dAngleDraw);
  }
  InitPropCtrlBase(pProcess);
  return true;
}
