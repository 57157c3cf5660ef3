#pragma once
// What the pages of the other-joint commands share: the reset of one command that keeps what
// other pages show, and the keep-on-exit pages of the glued, sewn and bracket joints.
#include <QCheckBox>

#include <cstdint>

namespace settings_pages {

// The defaults of the command's block; the property ids of its kind (page 44) and, for the
// soldered joints, the flags of the table, 3D and composition pages stay as they are.
void ResetOtherJointCommand(int command);

// A keep-on-exit page: its boxes and their bits of lParCom3 (no shelf box: null).
struct KeepOnExitBoxes {
  QCheckBox* keep;
  int32_t keepBit;
  QCheckBox* shelf;
  int32_t shelfBit;
};

void StyleKeepOnExit(const KeepOnExitBoxes& boxes);
void ShowKeepOnExit(const KeepOnExitBoxes& boxes);
void StoreKeepOnExit(const KeepOnExitBoxes& boxes);

}  // namespace settings_pages
