// The intelligent mode: reading and checking the drawing's designations, the number of the
// designation being placed, the kind restriction and the information window.
#include "CIntellectWeldSymbols.h"

#include <QApplication>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "CDataMacro.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogMessage.h"
#include "QDialogOdinUpr.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kNoMessagesBit = 1 << 18;  // lParCom1
constexpr int32_t kCountBiggerBit = 1 << 0;  // lParCom2
constexpr int32_t kNoWaitMessageBit = 1 << 6;  // lParCom2
constexpr int32_t kButtonIdentical = 31139;
constexpr int32_t kButtonSimplified = 31141;
constexpr int32_t kCaption = 32342;
constexpr int32_t kWaitText = 31186;
constexpr int32_t kScreenMargin = 20;

int32_t KindNumber(const ParamMacroObozn& record) {
  switch (record.lTypeObozn) {
    case 0: return record.unOb.stParGost.iNumHov;
    case 1: return record.unOb.stParNoGost.iNumHov;
    case 2: return record.unOb.stParOdHov.iNumHov;
    default: return 0;
  }
}

int32_t StoredSum(const ParamMacroObozn& record) {
  switch (record.lTypeObozn) {
    case 0: return record.unOb.stParGost.iSummHov;
    case 1: return record.unOb.stParNoGost.iSummHov;
    default: return 0;
  }
}

// Per identity text the numbers it carries, per number the identity texts under it.
struct IdentityGroups {
  std::unordered_map<std::wstring, std::unordered_map<int32_t, int32_t>> numbersOfText;
  std::unordered_map<int32_t, std::unordered_set<std::wstring>> textsOfNumber;

  explicit IdentityGroups(const ArrayIntellectData& list) {
    for (const ParamIntellectData& entry : list) {
      ++numbersOfText[entry.wsControl][entry.iNum];
      textsOfNumber[entry.iNum].insert(entry.wsControl);
    }
  }
};

// Kind 0 bits; kind 1 has each shifted by one.
int32_t ErrorBits(const IdentityGroups& groups, const ParamIntellectData& entry, bool regimAuto) {
  const auto& numbers = groups.numbersOfText.at(entry.wsControl);
  int32_t bits = 0;
  if (numbers.size() > 1) bits |= 2;
  if (regimAuto && numbers.at(entry.iNum) > 1) bits |= 8;
  if (entry.iNum >= 1 && groups.textsOfNumber.at(entry.iNum).size() > 1) bits |= 32;
  return bits;
}

}  // namespace

CIntellectWeldSymbols::CIntellectWeldSymbols(CWeldSymbols* pCWeld) : pCWeld_(pCWeld) {
  if (g_CSeamline) {
    const ParamLibCommand& settings = g_CSeamline->GetParLib();
    iSostavControlOboznHov_ = settings.lSostavControlOboznHov;
    iRegim_ = settings.iIdAutoCreateOboznHov;
    bCountBigger_ = g_CSeamline->IsParCom2(kCountBiggerBit);
    bMessage_ = !g_CSeamline->IsParCom1(kNoMessagesBit);
  }
  pHost_ = new DialogHostScope();
  if (!pCWeld_) {
    bExitIntellect_ = true;
    return;
  }
  arrSt_.reserve(50);
  arrNoSt_.reserve(50);
  arrOdin_.reserve(100);
  arrOdinNull_.reserve(10);
  arrUpr_.reserve(20);
  iNumMax_ = -1;
  iNumHov_ = -1;
}

CIntellectWeldSymbols::~CIntellectWeldSymbols() {
  CreateDeleteWindowInfo(false);
  delete pHost_;
  pHost_ = nullptr;
}

// ---------------------------------------------------------------- reading the drawing

bool CIntellectWeldSymbols::Create() {
  if (bExitIntellect_) {
    bExitIntellect_ = false;
    return false;
  }
  std::unique_ptr<QDialogMessage> wait;
  if (!g_CSeamline->IsParCom2(kNoWaitMessageBit)) {
    wait = std::make_unique<QDialogMessage>(nullptr, LoadStr(kWaitText).c_str(), LoadStr(kCaption).c_str());
    wait->show();
    QApplication::processEvents();
  }
  if (!pCWeld_->LoadParamAllObozn(slAddIntellectArrayOboznHov, nullptr, nullptr, this)) return false;
  if (!CreateArrayNum()) return false;
  if (!CheckCountAll(wait.get())) return false;
  const TabParWeldAndOther* tab = pCWeld_->GetTabPar();
  CreateDeleteWindowInfo(tab && tab->bShowWndIAMessage);
  MessageWndInfoNumCountHov();
  EnableButtonTip();
  return true;
}

bool CIntellectWeldSymbols::AddArrayOboznHov(const vtapi::IVeltraAPIObjectPtr& mObj) {
  if (!g_CSeamline || g_CSeamline->Is3Doc() || !pCWeld_) return false;
  CDataMacro data;
  if (pCWeld_->GetParamObjToDataMacro(mObj, data) == -1) return false;
  return AddArrayOboznHov(vtapi::IMacroObjectPtr(mObj), data, false);
}

bool CIntellectWeldSymbols::AddArrayOboznHov(const vtapi::IMacroObjectPtr& mObj, CDataMacro& data, bool bAddArrNum) {
  const ParamMacroObozn& record = *data.GetParData();
  const int32_t kind = record.lTypeObozn;
  if (kind < 0 || kind > 3) return false;
  ParamIntellectData entry;
  entry.mObj = mObj;
  entry.iCount = record.iCountHov;
  entry.iNum = std::max(0, KindNumber(record));  // a number below 1 counts under entry 0
  if (kind <= 1) {
    const int32_t stored = StoredSum(record);
    entry.iCountAll = stored != 0 ? stored : record.iCountHov;
    entry.bCountStored = stored >= 1;
    entry.wsControl = data.GetStringCountOboznWeld();
  }
  iNumMax_ = std::max(iNumMax_, entry.iNum);
  GetArrayIntellectData(kind == 2 && entry.iNum < 1 ? -2 : kind)->push_back(entry);
  if (bAddArrNum) {
    AddDataNumArray(kind, entry);
    EnableButtonTip();
  }
  return true;
}

ArrayIntellectData* CIntellectWeldSymbols::GetArrayIntellectData(int32_t iTypeObozn) {
  switch (iTypeObozn) {
    case 0: return &arrSt_;
    case 1: return &arrNoSt_;
    case 2: return &arrOdin_;
    case 3: return &arrUpr_;
    case -2: return &arrOdinNull_;  // unnumbered identical-seam designations
    default: return nullptr;
  }
}

bool CIntellectWeldSymbols::AddNumArray() { return NumTableSize() > 0; }

void CIntellectWeldSymbols::AddDataNumArray(int32_t iTypeObozn, const ParamIntellectData& entry) {
  AddNumArray();
  CountIntoNumber(iTypeObozn, entry);
}

void CIntellectWeldSymbols::CountIntoNumber(int32_t iTypeObozn, const ParamIntellectData& entry) {
  ParamIntellectNum& number = arrNum_[entry.iNum];
  number.iCount += entry.iCount;
  if (iTypeObozn > 1) {
    ++number.iCountOdinOrUprOb;
    return;
  }
  ++number.iCountStNoStOb;
  number.mObjOneStNoStOb = number.iCountStNoStOb == 1 ? entry.mObj : nullptr;
}

const ParamIntellectNum& CIntellectWeldSymbols::Num(int32_t number) const {
  static const ParamIntellectNum kNone{};
  const auto found = arrNum_.find(number);
  return found == arrNum_.end() ? kNone : found->second;
}

int32_t CIntellectWeldSymbols::CountOfNumber(int32_t number) const { return Num(number).iCount; }

bool CIntellectWeldSymbols::CreateArrayNum() {
  AddNumArray();
  int32_t error = 0;
  std::unordered_set<int32_t> nonStandardNumbers;
  for (const ParamIntellectData& entry : arrNoSt_) nonStandardNumbers.insert(entry.iNum);
  const IdentityGroups standard(arrSt_);
  const IdentityGroups nonStandard(arrNoSt_);
  const bool regimAuto = iRegim_ == slRegimAuto;
  for (auto it = arrSt_.rbegin(); it != arrSt_.rend(); ++it) {
    error |= ErrorBits(standard, *it, regimAuto);
    if (it->iNum >= 1 && nonStandardNumbers.count(it->iNum)) error |= 1;
    CountIntoNumber(0, *it);
  }
  for (auto it = arrNoSt_.rbegin(); it != arrNoSt_.rend(); ++it) {
    error |= ErrorBits(nonStandard, *it, regimAuto) << 1;
    CountIntoNumber(1, *it);
  }
  for (const ParamIntellectData& entry : arrOdin_) {
    arrNum_[entry.iNum].iCount += entry.iCount;
    ++arrNum_[entry.iNum].iCountOdinOrUprOb;
  }
  if (!arrOdinNull_.empty() || !arrUpr_.empty()) {
    ParamIntellectNum& unnumbered = arrNum_[0];
    for (const ArrayIntellectData* list : {&arrOdinNull_, &arrUpr_})
      for (const ParamIntellectData& entry : *list) unnumbered.iCount += entry.iCount;
    unnumbered.iCountOdinOrUprOb = static_cast<int32_t>(arrOdinNull_.size() + arrUpr_.size());
  }
  if (IsUpr() && (IsOdin() || StNoStCount() > 1)) error |= 128;
  if (error == 0) return true;
  wstrError_ = ErrorText(error);
  return false;
}

// Grouped by identity text and number: the same bits as comparing the designation with every
// other of its list.
int32_t CIntellectWeldSymbols::IsErrorOb(int32_t iTypeObozn, size_t index) {
  if (iTypeObozn != 0 && iTypeObozn != 1) return 0;
  const ArrayIntellectData& list = iTypeObozn == 0 ? arrSt_ : arrNoSt_;
  if (index >= list.size()) return 0;
  return ErrorBits(IdentityGroups(list), list[index], iRegim_ == slRegimAuto) << iTypeObozn;
}

std::wstring CIntellectWeldSymbols::ErrorText(int32_t bits) const {
  static constexpr std::pair<int32_t, int32_t> kTexts[] = {{128, 31040}, {1, 31152},  {2, 31153},  {8, 31175},
                                                           {4, 31154},   {16, 31176}, {32, 30904}, {64, 30905}};
  std::wstring text = LoadStr(31151);
  for (const auto& [bit, id] : kTexts)
    if (bits & bit) text += LoadStr(id);
  TrimTrailing(text, L'\n');
  TrimTrailing(text, L';');
  text += LoadStr(31155);
  if (bits & (8 | 16)) text += LoadStr(31177);
  return text;
}

bool CIntellectWeldSymbols::IsUpr() const { return !arrUpr_.empty() || !arrOdinNull_.empty(); }

bool CIntellectWeldSymbols::IsOdin() const { return !arrOdin_.empty(); }

bool CIntellectWeldSymbols::IsStNoSt(slParCountStNostIntell iPar) const {
  const int32_t count = StNoStCount();
  switch (iPar) {
    case slPcNoOB: return count == 0;
    case slPcOne: return count == 1;
    case slPcMoreOne: return count > 1;
  }
  return false;
}

// ---------------------------------------------------------------- the designation being placed

bool CIntellectWeldSymbols::UpdateParamCreateEditOboznHov(bool bCreate) {
  // Putting the phantom back places it again, which asks for an update of its own: the run
  // that puts it back is that update.
  if (bPuttingBack_) return true;
  bCreate_ = bCreate;
  iTypeObozn_ = pCWeld_ ? pCWeld_->GetTypeOboznWeld() : -1;
  bool result = true;
  if (pCWeld_ && IsCreateIntellectObzn() && GetTextControl()) {
    NumHovAuto();
    result = CountHovAuto();
  }
  MessageWndInfoNumCountHov();
  if (bMessage_ && !wstrError_.empty()) {
    TrimTrailing(wstrError_, L'\n');
    LibMessage(wstrError_, vtapi::vtMessageWarning, true);
  }
  wstrError_.clear();
  InitParam();
  return result;
}

bool CIntellectWeldSymbols::IsCreateIntellectObzn() {
  if (bCreate_) return true;
  double x = 0, y = 0;
  pCWeld_->GetPosCursor(x, y);
  vtapi::IBranchsPtr branches = pCWeld_->GetBranchs2D();
  const bool hadBranches = branches && branches->GetCount() > 0;
  bool switched = false;
  bool result = true;
  switch (iTypeObozn_) {
    case 0:
    case 1:
      if (!IsUpr()) return true;
      ResetNumHov();
      if (StNoStCount() == 0) return true;
      AppendMessage(iTypeObozn_ == 0 ? 31196 : 31197);
      SwitchKind(kButtonSimplified);
      switched = true;
      result = false;
      break;
    case 2:
      if (IsUpr()) ResetNumHov();
      return true;
    case 3:
      if (arrOdin_.empty() && StNoStCount() <= 1 && NumTableSize() < 2) return true;
      AppendMessage(31198);
      SwitchKind(kButtonIdentical);
      switched = true;
      result = false;
      break;
    default: return false;
  }
  if (switched && hadBranches) PutPhantomBack();
  return result;
}

bool CIntellectWeldSymbols::GetTextControl() {
  if (iTypeObozn_ != 0 && iTypeObozn_ != 1) return true;
  CDataMacro holder;
  holder.GetParData()->lTypeObozn = iTypeObozn_;
  if (iTypeObozn_ == 0)
    holder.SetParamStdHov(&pCWeld_->GetTextSt());
  else
    holder.SetParamNoStdHov(&pCWeld_->GetTextNoSt());
  holder.GetParData()->lTypeObozn = iTypeObozn_;
  wstrControl_ = holder.GetStringCountOboznWeld();
  holder.GetStringFullOboznWeld(wstrControlMessage_, nullptr, false, true);
  return !wstrControl_.empty();
}

void CIntellectWeldSymbols::NumHovAuto() {
  const int32_t old = pCWeld_->GetNumHov();
  if (iTypeObozn_ == 2) {
    iNumHov_ = old;
    if (IsOdin() && old == 0) SetNumHov(1, true);
    return;
  }
  if (iTypeObozn_ == 3) {
    iNumHov_ = 0;
    if (old > 0) pCWeld_->SetNumHov(0);
    return;
  }
  ArrayIntellectData& list = iTypeObozn_ == 0 ? arrSt_ : arrNoSt_;
  for (size_t k = list.size(); k-- > 0;) {
    if (list[k].wsControl != wstrControl_) continue;
    iNumHov_ = list[k].iNum;
    if (iNumHov_ != old) SetNumHov(iNumHov_, true);
    if (iRegim_ == slRegimAuto) SetCreateOdinHov(list, k);
    return;
  }
  if (old <= 0) return;
  iNumHov_ = GetNextNum();
  pCWeld_->SetNumHov(iNumHov_);
}

int32_t CIntellectWeldSymbols::GetNextNum() {
  const int32_t n = pCWeld_ ? pCWeld_->GetNumHov() : 0;
  if (n == 0 && iRegim_ == slRegimCreate) return 0;
  if (n > iNumMax_) return n;
  if (n < iNumHov_) {
    for (int32_t k = n; k >= 0; --k)
      if (Num(k).iCountStNoStOb == 0) return k;
    return 0;
  }
  // Only taken numbers are stored, so the search ends after at most as many steps as entries.
  for (int32_t k = n; k <= iNumMax_; ++k)
    if (Num(k).iCountStNoStOb == 0) return k;
  return iNumMax_ + 1;
}

// A designation identical to entry k of its list is being placed.
void CIntellectWeldSymbols::SetCreateOdinHov(ArrayIntellectData& list, size_t k) {
  // Before the first branch (the arrow tip being placed) the leader stays: its caller goes on
  // building it.
  vtapi::IBranchsPtr branches = pCWeld_->GetBranchs2D();
  if (!branches || branches->GetCount() == 0) return;
  pCWeld_->ClearBaseLeader();
  if (iNumHov_ != 0) {
    if (Num(iNumHov_).iCountStNoStOb > 0) SwitchKind(kButtonIdentical);
    PutPhantomBack();
    return;
  }
  // Identical to an unnumbered designation: both become identical seams under a new number, or
  // the new one a simplified designation (offered while it is the only designation to repeat).
  const int32_t number = GetNextNum();
  int32_t choice = arrOdin_.empty() && StNoStCount() == 1 ? 1 : 0;
  int answer = QDialog::Rejected;
  {
    DialogHostScope scope;
    QDialogOdinUpr dialog(nullptr, &choice, number, QString::fromStdWString(wstrControlMessage_));
    answer = scope.exec(dialog);
  }
  // Cancelled: the designation is placed on as it is, its phantom back at the cursor.
  if (answer != QDialog::Accepted) {
    PutPhantomBack();
    return;
  }
  if (choice == 1) {
    SwitchKind(kButtonSimplified);
    PutPhantomBack();
    return;
  }
  ParamIntellectData& entry = list[k];
  if (!MessageErrorUpdateNumCount(pCWeld_->UpdateNumOboznWeld(entry.mObj, number), L"", number)) return;
  iNumHov_ = number;
  entry.iNum = number;
  iNumMax_ = std::max(iNumMax_, number);
  AddDataNumArray(iTypeObozn_, entry);
  ParamIntellectNum& unnumbered = arrNum_[0];
  unnumbered.mObjOneStNoStOb = nullptr;
  unnumbered.iCount = std::max(0, unnumbered.iCount - entry.iCount);
  unnumbered.iCountStNoStOb = std::max(0, unnumbered.iCountStNoStOb - 1);
  SetNumHov(number, false);
  SwitchKind(kButtonIdentical);
  PutPhantomBack();
}

void CIntellectWeldSymbols::SwitchKind(int32_t buttonId) { pCWeld_->OnControlCommand(nullptr, buttonId); }

void CIntellectWeldSymbols::PutPhantomBack() {
  double x = 0, y = 0;
  pCWeld_->GetPosCursor(x, y);
  bPuttingBack_ = true;
  pCWeld_->CallBeckProcCursorStatic(x, y);
  bPuttingBack_ = false;
}

void CIntellectWeldSymbols::AppendMessage(int32_t id) { wstrError_ += LoadStr(id) + L"\n"; }

void CIntellectWeldSymbols::InitParam() {
  bCreate_ = false;
  wstrControl_.clear();
  wstrControlMessage_.clear();
}

void CIntellectWeldSymbols::ResetNumHov() {
  iNumHov_ = 0;
  if (pCWeld_ && pCWeld_->GetNumHov() > 0) pCWeld_->SetNumHov(0);
}

void CIntellectWeldSymbols::SetNumHov(int iNumHov, bool bNumYes) {
  if (pCWeld_) pCWeld_->SetNumHov(iNumHov);
  if (bNumYes) AppendMessage(31194);
}

void CIntellectWeldSymbols::MessageIntellect(bool bError) {
  if ((bMessage_ || bError) && !wstrError_.empty()) {
    TrimTrailing(wstrError_, L'\n');
    LibMessage(wstrError_, bError ? vtapi::vtMessageError : vtapi::vtMessageWarning, true);
  }
  wstrError_.clear();
}

void CIntellectWeldSymbols::EnableButtonTip() {
  if (!pCWeld_) return;
  const bool first = IsOdin() || StNoStCount() > 1 || NumTableSize() >= 2;
  const bool second = IsUpr() && StNoStCount() > 0;
  pCWeld_->GetCtrlWeldType().EnableButtonTypeTip(first, second);
}

// ---------------------------------------------------------------- the information window

bool CIntellectWeldSymbols::CreateDeleteWindowInfo(bool bCreate) {
  TabParWeldAndOther* tab = pCWeld_ ? pCWeld_->GetTabPar() : nullptr;
  if (!bCreate) {
    if (!pQDlgMessage_) return true;
    if (tab) {
      // The frame's position, as the window is moved to it again.
      tab->xInfo = pQDlgMessage_->pos().x();
      tab->yInfo = pQDlgMessage_->pos().y();
    }
    delete pQDlgMessage_;
    pQDlgMessage_ = nullptr;
    return true;
  }
  if (pQDlgMessage_) return true;
  try {
    pQDlgMessage_ = new QDialogMessage(nullptr, L"", LoadStr(kCaption).c_str());
  } catch (const std::exception&) {
    pQDlgMessage_ = nullptr;
    return false;
  }
  const int height = static_cast<int>(pQDlgMessage_->height() * 1.3);
  pQDlgMessage_->setMinimumHeight(height);
  pQDlgMessage_->setMaximumHeight(height);
  const QRect screen = CSeamline::GetRectScreen();
  int x = tab ? tab->xInfo : 0;
  int y = tab ? tab->yInfo : 0;
  if (x < 0 || x > screen.width() - kScreenMargin) x = 0;
  if (y < 0 || y > screen.height() - kScreenMargin) y = 0;
  pQDlgMessage_->move(x, y);
  pQDlgMessage_->show();
  return true;
}

void CIntellectWeldSymbols::MessageWndInfoNumCountHov() {
  if (pQDlgMessage_ && pCWeld_) {
    std::wstring text = pCWeld_->SetInfoCursor(false);
    const std::wstring countCaption = LoadStr(30200);
    if (countCaption.empty() || text.find(countCaption) != std::wstring::npos) text += wstrMessageCount_;
    pQDlgMessage_->SetTextMessage(text.c_str(), nullptr);
  }
  wstrMessageCount_.clear();
}
