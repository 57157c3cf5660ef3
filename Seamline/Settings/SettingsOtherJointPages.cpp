/*
 * Resets the settings of one joint command while keeping the values that other pages edit, and
 * moves the keep-on-exit flags between lParCom3 and their check boxes. The reset saves those
 * values, lets InitParamLibCommand write the defaults and then puts them back. Everything works on
 * the one shared record.
 */
#include "SettingsOtherJointPages.h"

#include <algorithm>
#include <span>
#include <vector>

#include "SettingsPageLooks.h"

namespace settings_pages {

namespace {

// The span looks into the record itself, so writing through it changes the record. A command
// outside 206 to 210 gets an empty span, and the reset then has no ids to keep.
std::span<uint64_t> IdsOfCommand(ParamLibCommand& record, int command) {
  switch (command) {
    case 206: return record.uIdSvSoldering;
    case 207: return record.uIdSvGlue;
    case 208: return record.uIdSvRiveting;
    case 209: return record.uIdSvSewing;
    case 210: return record.uIdSvBrackets;
    default: return {};
  }
}

constexpr int32_t kSolderingKeptParCom3 = 0x4 | 0x8;         // bits 2 and 3: pages 12 and 18
constexpr int32_t kSolderingKeptParCom4 = 0x4 | 0x8 | 0x10;  // bits 2-4: pages 44, 17 and 3

// Takes the masked bits from before and the rest from word: word 0x1, before 0xE and mask 0xC give
// 0xD.
void KeepBits(int32_t& word, int32_t before, int32_t mask) { word = (word & ~mask) | (before & mask); }

}  // namespace

void ResetOtherJointCommand(int command) {
  ParamLibCommand& record = Record();
  const std::span<uint64_t> ids = IdsOfCommand(record, command);
  // This must be a real copy: ids refers to the record's own storage, which the reset may
  // overwrite.
  const std::vector<uint64_t> keptIds(ids.begin(), ids.end());
  const int32_t parCom3 = record.lParCom3;
  const int32_t parCom4 = record.lParCom4;
  InitParamLibCommand(&record, command, false);
  std::copy(keptIds.begin(), keptIds.end(), ids.begin());
  if (command != 206) return;
  KeepBits(record.lParCom3, parCom3, kSolderingKeptParCom3);
  KeepBits(record.lParCom4, parCom4, kSolderingKeptParCom4);
}

void StyleKeepOnExit(const KeepOnExitBoxes& boxes) {
  for (QCheckBox* box : {boxes.keep, boxes.shelf})
    if (box) box->setStyleSheet(kFocusStyle);
}

void ShowKeepOnExit(const KeepOnExitBoxes& boxes) {
  const ParamLibCommand& record = Record();
  boxes.keep->setChecked((record.lParCom3 & boxes.keepBit) != 0);
  if (boxes.shelf) boxes.shelf->setChecked((record.lParCom3 & boxes.shelfBit) != 0);
}

void StoreKeepOnExit(const KeepOnExitBoxes& boxes) {
  ParamLibCommand& record = Record();
  SetBit(record.lParCom3, boxes.keepBit, boxes.keep->isChecked());
  if (boxes.shelf) SetBit(record.lParCom3, boxes.shelfBit, boxes.shelf->isChecked());
}

}  // namespace settings_pages
