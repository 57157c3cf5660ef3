/*
 * Builds three lists for decimal places, length unit and mass unit, each preselected from a
 * TabParWeldAndOther record.
 */
#include "SLPropCtrlParamInfo.h"

#include "CBaseProcess.h"
#include "ParamMacroObozn.h"
#include "SLHelpers.h"

namespace {

constexpr int kMaxDecimals = 10;
constexpr int kDefaultDecimals = 6;

// A string list of the texts of the ids, its item `current` current.
vtapi::IPropertyListPtr CreateTextList(CBaseProcess& process, int32_t id, std::initializer_list<int> items,
                                       int32_t current) {
  vtapi::IPropertyListPtr list = process.CreateListStr(id);
  if (!list) return nullptr;
  for (int item : items) list->AddStrItem(LoadStr(item));
  list->SetCurrentIndex(current);
  return list;
}

}  // namespace

SLPropCtrlParamInfo::~SLPropCtrlParamInfo() {
  listCountZnak_ = nullptr;
  listLen_ = nullptr;
  listMass_ = nullptr;
}

bool SLPropCtrlParamInfo::CreatePropCtrlParamInfo(CBaseProcess* pProcess, TabParWeldAndOther& stTabPar) {
  if (!pProcess || IsCreatePropCtrl()) return false;
  listCountZnak_ = pProcess->CreateListInt(31079, 0, kMaxDecimals);
  if (!listCountZnak_) return false;
  listCountZnak_->SetAllowTypedValues(false);
  // Items 0 to 10 are added in order, so index and decimal count are the same and lZnComma can be
  // used as the index: 3 selects the item 3.
  for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) listCountZnak_->AddIntItem(decimals);
  // A stored 0 counts as not set, and the default is written to the caller's record, not just
  // shown.
  if (stTabPar.lZnComma == 0) stTabPar.lZnComma = kDefaultDecimals;
  listCountZnak_->SetCurrentIndex(stTabPar.lZnComma);
  listCountZnak_->SetReadOnly(true);
  // The stored unit is a position in this id list, so reordering the ids would change what
  // existing records mean.
  listLen_ = CreateTextList(*pProcess, 31077, {31082, 31083, 31084, 31085}, stTabPar.lEILen);
  if (!listLen_) return false;
  listMass_ = CreateTextList(*pProcess, 31086, {31089, 31090}, stTabPar.lEIMassa);
  if (!listMass_) return false;
  InitPropCtrlBase(pProcess);
  return true;
}
