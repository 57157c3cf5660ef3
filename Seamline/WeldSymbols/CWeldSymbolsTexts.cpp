// The five leader texts of a weld designation: the number and count texts, the texts of the
// designation being placed by kind, renumbering and recounting a designation of the drawing,
// and the width factors of the shelf and branch texts.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "SLHelpers.h"
#include "HostTextWidth.h"
#include "WeldGenFunction.h"

namespace {

constexpr int32_t kSpaceAfterNumberBit = 1 << 22;  // lParCom1
constexpr int32_t kColouredHiddenBit = 1 << 19;    // lParCom
constexpr int32_t kUpDownBit = 1 << 5;             // lParamAll: the main text under the shelf
constexpr int32_t kHiddenBit = 1 << 6;             // lParamDopAll: the designation is hidden
constexpr int kMaxShiftSpaces = 511;
constexpr vtapi::NumericId kPropCount = 123329257641ull;
constexpr vtapi::NumericId kPropNumber = 163553665343ull;
constexpr vtapi::NumericId kPropNumberSign = 241637990644ull;
constexpr vtapi::NumericId kPropNumberText = 265534874050ull;

const ParamLibCommand& Settings() { return g_CSeamline->GetParLib(); }
bool IsParCom1(int32_t bit) { return g_CSeamline && g_CSeamline->IsParCom1(bit); }

// The number part of an identical-seam shelf: "№" and the number. The model's text follows it
// as it was typed, its leading blanks setting the two apart; where the settings ask for one
// blank (bit 22 of lParCom1) the number is followed by exactly one, the text's own blanks
// dropped.
std::wstring IdenticalNumberPart(int number, CTextDopZnSvHov& model) {
  std::wstring main = number > 0 ? fmt::format(L"№{}", number) : std::wstring();
  if (IsParCom1(kSpaceAfterNumberBit)) {
    TrimLeft(model.m_sText, L' ');
    main += L' ';
  }
  return main;
}

vtapi::ITextPtr LeaderText(const vtapi::ILeaderPtr& leader, vtapi::vtLeaderTextEnum which) {
  return leader ? leader->GetText(which) : nullptr;
}

void SetText(const vtapi::ITextPtr& text, const std::wstring& value) {
  if (text) text->SetStr(value);
}

// The number and count of the kind part of a record; false for kinds without them.
bool NumberAndCount(ParamMacroObozn& record, int32_t*& number, int32_t*& count) {
  count = nullptr;
  switch (record.lTypeObozn) {
    case 0: number = &record.unOb.stParGost.iNumHov; count = &record.unOb.stParGost.iSummHov; return true;
    case 1: number = &record.unOb.stParNoGost.iNumHov; count = &record.unOb.stParNoGost.iSummHov; return true;
    case 2: number = &record.unOb.stParOdHov.iNumHov; return true;
    default: return false;
  }
}

// The document's update switch, off while the scope lives.
class UpdateSwitchOff {
 public:
  UpdateSwitchOff() : operations_(g_CSeamline ? g_CSeamline->Get2Doc() : nullptr) {
    if (operations_) operations_->SetUpdate(false);
  }
  ~UpdateSwitchOff() {
    if (operations_) operations_->SetUpdate(true);
  }
  UpdateSwitchOff(const UpdateSwitchOff&) = delete;
  UpdateSwitchOff& operator=(const UpdateSwitchOff&) = delete;

 private:
  vtapi::IDocument2DOperationsPtr operations_;
};

// The string of a text, kept to be put back.
struct SavedTexts {
  std::vector<std::pair<vtapi::ITextPtr, std::wstring>> texts;
  void Keep(const vtapi::ITextPtr& text) {
    if (text) texts.emplace_back(text, text->GetStr());
  }
  void Restore() {
    for (auto& [text, value] : texts) text->SetStr(value);
  }
};

}  // namespace

// ---------------------------------------------------------------- number and count

std::wstring CWeldSymbols::GetTextCountAndNumHov(int32_t iTypeObozn, int iNum, int iSumm, bool bShowNum) {
  const int32_t drawSumm = g_CSeamline ? Settings().iTypeDrawSumm : 0;
  if (iTypeObozn == 2 || iSumm <= 0 || drawSumm == 2)
    return iNum > 0 && bShowNum ? fmt::format(L"№{}", iNum) : std::wstring();
  if (iNum > 0 && bShowNum) return fmt::format(L"{} №{}", iSumm, iNum);
  if (iNum != 0 && drawSumm != 0) return {};
  return fmt::format(L"{}", iSumm);
}

void CWeldSymbols::SetNumHov(int32_t iNumHov) {
  iNumHov_ = iNumHov;
  ctrlNumAndSumm_.SetNum(iNumHov);
  SetSeamSizeAndUpdatePropCtrl(GetTypeOboznWeld());
}

// ---------------------------------------------------------------- texts of the designation being placed

CTextOboznSvHov* CWeldSymbols::StandardTextModel(int32_t kind) {
  return kind == 0 ? &textSt_ : kind == 1 ? &textNoSt_ : nullptr;
}

void CWeldSymbols::UpdateTextOnBranch(int32_t iTypeObozn) {
  vtapi::ITextPtr text = LeaderText(leader_, vtapi::vtLeaderTextOnBranch);
  if (!text) return;
  CTextOboznSvHov* model = StandardTextModel(iTypeObozn);
  SetText(text, model ? GetTextCountAndNumHov(iTypeObozn, iNumHov_, iSummHov_, !model->m_bNoShowObozn) : L"");
}

void CWeldSymbols::UpdateTextOnShelf(int32_t iTypeObozn) {
  vtapi::ITextPtr text = LeaderText(leader_, vtapi::vtLeaderTextOnShelf);
  if (!text) return;
  if (CTextOboznSvHov* model = StandardTextModel(iTypeObozn)) return UpdateTextOnUnderShelfNoShowOboznUp(model, text);
  if (iTypeObozn != 2) return SetText(text, L"");
  if (!stTabPar_.bOboznUpDown) UpdateTextOnUnderShelfCountAndNumHovUpDown(&textOdin_, leader_, text, false);
}

void CWeldSymbols::UpdateTextUnderShelf(int32_t iTypeObozn) {
  vtapi::ITextPtr text = LeaderText(leader_, vtapi::vtLeaderTextUnderShelf);
  if (!text) return;
  if (CTextOboznSvHov* model = StandardTextModel(iTypeObozn)) return UpdateTextOnUnderShelfNoShowOboznDown(model, text);
  if (iTypeObozn != 2) return SetText(text, L"");
  if (stTabPar_.bOboznUpDown) UpdateTextOnUnderShelfCountAndNumHovUpDown(&textOdin_, leader_, text, true);
}

void CWeldSymbols::UpdateTextUnderBranch(int32_t iTypeObozn) {
  vtapi::ITextPtr text = LeaderText(leader_, vtapi::vtLeaderTextUnderBranch);
  if (!text) return;
  CTextOboznSvHov* model = StandardTextModel(iTypeObozn);
  if (model) SetText(text, model->m_CDopZnHer.m_sKatkontr);
  else SetText(text, iTypeObozn == 2 ? textOdin_.m_sKatkontr : L"");
  TextUnderBranchToTextShelf(leader_, text);
}

void CWeldSymbols::UpdateTextAfterShelf(int32_t iTypeObozn) {
  vtapi::ITextPtr text = LeaderText(leader_, vtapi::vtLeaderTextAfterShelf);
  if (!text) return;
  CTextOboznSvHov* model = StandardTextModel(iTypeObozn);
  SetText(text, model ? model->m_sSuffiks : L"");
}

void CWeldSymbols::UpdateTextOnUnderShelfNoShowObozn(bool bUp, CTextOboznSvHov* model, vtapi::ITextPtr& text) {
  if (!model || !text) return;
  bool empty = false;
  std::wstring shown = bUp ? model->GetOboznTextUp(stTabPar_.bOboznUpDown, &empty, true)
                           : model->GetOboznTextDown(stTabPar_.bOboznUpDown, &empty, true);
  if (model->m_bNoShowObozn && iNumHov_ > 0)
    return UpdateTextOnUnderShelfNoShowObozn(text, shown, iNumHov_, iSummHov_, empty);
  text->SetStr(shown);
}

void CWeldSymbols::UpdateTextOnUnderShelfNoShowOboznUp(CTextOboznSvHov* model, vtapi::ITextPtr& text) {
  UpdateTextOnUnderShelfNoShowObozn(true, model, text);
}

void CWeldSymbols::UpdateTextOnUnderShelfNoShowOboznDown(CTextOboznSvHov* model, vtapi::ITextPtr& text) {
  UpdateTextOnUnderShelfNoShowObozn(false, model, text);
}

void CWeldSymbols::UpdateTextOnUnderShelfNoShowObozn(vtapi::ITextPtr& text, std::wstring& wstr, int iNum, int iSumm,
                                                     bool bEmpty) {
  if (!text || !g_CSeamline) return;
  std::wstring number = iSumm > 0 && Settings().iTypeDrawSumm == 1 ? fmt::format(L"{} №{}", iSumm, iNum)
                                                                    : fmt::format(L"№{}", iNum);
  if (IsParCom1(kSpaceAfterNumberBit) && !wstr.empty() && wstr.front() != L' ') number += L' ';
  if (bEmpty) return WriteHiddenNumberLine(text, number, wstr);
  // The other side starts after the number text: spaces until their width reaches it.
  const double target = GetHostTextWidth(number) * dksuTextShelf_;
  const double space = GetHostTextWidth(L" ") * dksuTextShelf_;
  std::wstring shifted;
  for (int i = 0; i < kMaxShiftSpaces && space > 0; ++i) {
    if (GetHostTextWidth(shifted) * dksuTextShelf_ + space / 3 >= target) break;
    shifted += L' ';
  }
  shifted += wstr;
  while (!shifted.empty() && shifted.back() == L' ') shifted.pop_back();
  text->SetStr(shifted);
}

// The number text first; with the coloured split the designation part in colorHide and what
// follows in the line's own colour.
void CWeldSymbols::WriteHiddenNumberLine(vtapi::ITextPtr& text, const std::wstring& number, const std::wstring& wstr) {
  text->SetStr(L"");
  vtapi::ITextLinePtr line = text->GetLineCount() > 0 ? text->GetLine(0) : text->AddLine();
  if (!line) return;
  vtapi::ITextItemPtr first = line->GetItemCount() > 0 ? line->GetItem(0) : line->AddItem();
  if (!first) return;
  if (!g_CSeamline->IsParCom(kColouredHiddenBit)) {
    first->SetStr(number + wstr);
    first->Update();
    return;
  }
  first->SetStr(number);
  first->Update();
  const int32_t ownColour = first->GetFont() ? std::max(first->GetFont()->GetColor(), 1) : 1;
  vtapi::ITextItemPtr designation = line->AddItem();
  if (!designation) return;
  designation->SetStr(wstr);
  const uint32_t hide = Settings().colorHide;
  if (designation->GetFont()) designation->GetFont()->SetColor(hide == 0 ? 1 : static_cast<int32_t>(hide));
  designation->Update();
  vtapi::ITextItemPtr after = line->AddItem();
  if (!after) return;
  if (after->GetFont()) after->GetFont()->SetColor(ownColour);
  after->Update();
}

void CWeldSymbols::UpdateTextOnUnderShelfCountAndNumHovUpDown(CTextDopZnSvHov* model, vtapi::ILeaderPtr& leader,
                                                              vtapi::ITextPtr& text, bool bUpDown) {
  if (!model || !text) return;
  CTextDopZnSvHov shown = *model;  // the command's model keeps the text as typed
  std::wstring main = IdenticalNumberPart(iNumHov_, shown);
  bool empty = false;
  shown.SetLenZnHeroh(main, bUpDown, true);
  shown.AddStrDopZnHerohUp(main, bUpDown, &empty, true);
  text->SetStr(main);
  vtapi::ITextPtr other = LeaderText(leader, bUpDown ? vtapi::vtLeaderTextOnShelf : vtapi::vtLeaderTextUnderShelf);
  if (!other) return;
  std::wstring second;
  shown.AddStrDopZnHerohDown(second, bUpDown, &empty);
  other->SetStr(second);
}

// ---------------------------------------------------------------- number and count of a drawn designation

bool CWeldSymbols::UpdateTextNumCountOboznWeld(vtapi::IMacroObjectPtr& macroObj, CDataMacro* pCData, bool bNewNum,
                                               bool bNewSumm) {
  if (!pCData) return false;
  vtapi::IDrawingObjectPtr object = CSeamline::GetFirstObjFromMacro(macroObj, vtapi::vtDrLeader);
  vtapi::ILeaderPtr leader = object;
  vtapi::IBaseLeaderPtr baseLeader = object;
  vtapi::ITextPtr onBranch = LeaderText(leader, vtapi::vtLeaderTextOnBranch);
  vtapi::ITextPtr onShelf = LeaderText(leader, vtapi::vtLeaderTextOnShelf);
  vtapi::ITextPtr underShelf = LeaderText(leader, vtapi::vtLeaderTextUnderShelf);
  if (!baseLeader || !onBranch || !onShelf || !underShelf) return false;
  ParamMacroObozn& record = *pCData->GetParData();
  int32_t* number = nullptr;
  int32_t* count = nullptr;
  if (!NumberAndCount(record, number, count)) return false;
  if (record.lTypeObozn == 2) {
    if (bNewNum) WriteIdenticalNumberTexts(*pCData, onShelf, underShelf);
  } else {
    onBranch->SetStr(GetTextCountAndNumHov(record.lTypeObozn, *number, *count, !(record.lParamDopAll & kHiddenBit)));
    if (bNewNum || bNewSumm) UpdateTextNumCountNoShowOboznWeld(pCData, &record, onShelf, underShelf);
  }
  object->Update();
  return true;
}

void CWeldSymbols::WriteIdenticalNumberTexts(CDataMacro& data, vtapi::ITextPtr& onShelf, vtapi::ITextPtr& underShelf) {
  const ParamMacroObozn& record = *data.GetParData();
  CTextDopZnSvHov model;
  model.SetAttrSpaceDopZnTypeZnHerh(Settings().lParCom1, Settings().iTypeZnHerh);
  data.GetParamOdinHov(&model);  // texts, auxiliary signs and roughness of the record
  std::wstring main = IdenticalNumberPart(record.unOb.stParOdHov.iNumHov, model);
  const bool down = (record.lParamAll & kUpDownBit) != 0;
  bool empty = false;
  model.SetLenZnHeroh(main, down, true);
  model.AddStrDopZnHerohUp(main, down, &empty, true);
  std::wstring second;
  model.AddStrDopZnHerohDown(second, down, &empty);
  (down ? underShelf : onShelf)->SetStr(main);
  (down ? onShelf : underShelf)->SetStr(second);
}

// A hidden designation shows its number on the shelf: the number part of each shelf text is
// written again, the rest of the text is kept.
void CWeldSymbols::UpdateTextNumCountNoShowOboznWeld(CDataMacro* /*pCData*/, const ParamMacroObozn* pstPar,
                                                     vtapi::ITextPtr& textOnShelf, vtapi::ITextPtr& textUnderShelf) {
  if (!pstPar || !(pstPar->lParamDopAll & kHiddenBit)) return;
  ParamMacroObozn record = *pstPar;
  int32_t* number = nullptr;
  int32_t* count = nullptr;
  if (!NumberAndCount(record, number, count) || !count) return;
  for (vtapi::ITextPtr* text : {&textOnShelf, &textUnderShelf}) {
    if (!*text) continue;
    std::wstring rest = (*text)->GetStr();
    const size_t sign = rest.find(L'№');
    if (sign != std::wstring::npos) {
      size_t end = rest.find_first_not_of(L"0123456789", sign + 1);
      rest.erase(0, end == std::wstring::npos ? rest.size() : end);
    }
    while (!rest.empty() && rest.front() == L' ') rest.erase(0, 1);
    if (*number > 0 && sign != std::wstring::npos) UpdateTextOnUnderShelfNoShowObozn(*text, rest, *number, *count, true);
  }
}

int64_t CWeldSymbols::UpdateSysPropertyOboznWeld(vtapi::IMacroObjectPtr& macroObj, vtapi::NumericId id,
                                                 const vtapi::PropertyValue& value) {
  return WritePropertyOboznWeld(vtapi::IVeltraAPIObjectPtr(macroObj), g_CSeamline ? g_CSeamline->GetDoc() : nullptr,
                                id, value);
}

// Changes number or count of a drawn designation: the record is stored first, and the leader
// texts are put back when it cannot be, so the leader never shows what the record lacks.
int64_t CWeldSymbols::ChangeNumOrCount(vtapi::IMacroObjectPtr& macroObj, bool number, int value) {
  CDataMacro data;
  if (!macroObj || data.LoadMacroObozn2D(macroObj) == kTypeOboznNone) return 0;
  ParamMacroObozn& record = *data.GetParData();
  int32_t* numberField = nullptr;
  int32_t* countField = nullptr;
  if (!NumberAndCount(record, numberField, countField)) return 0;
  if (!number && !countField) return 0;
  UpdateSwitchOff updateOff;
  const bool edited = IsEditedMacro(macroObj);
  SavedTexts saved;
  vtapi::ILeaderPtr leader = CSeamline::GetFirstObjFromMacro(macroObj, vtapi::vtDrLeader);
  for (auto which : {vtapi::vtLeaderTextOnBranch, vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf})
    saved.Keep(LeaderText(leader, which));
  *(number ? numberField : countField) = value;
  if (!UpdateTextNumCountOboznWeld(macroObj, &data, number, !number)) {
    saved.Restore();
    return -1;
  }
  if (!data.SaveMacroObozn2D(macroObj, nullptr, record.lTypeObozn, 0, 0, 0, nullptr)) {
    saved.Restore();
    if (vtapi::IDrawingObjectPtr object = leader) object->Update();
    return -1;
  }
  if (edited && number) SetNumHov(value);
  if (edited && !number) {
    iSummHov_ = value;
    ctrlNumAndSumm_.SetCount(value);
  }
  if (!number) return UpdateSysPropertyOboznWeld(macroObj, kPropCount, IntValue(value != 0 ? value : record.iCountHov));
  const std::wstring sign = value > 0 ? fmt::format(L"№{}", value) : std::wstring();
  int64_t errors[3] = {UpdateSysPropertyOboznWeld(macroObj, kPropNumber, IntValue(value)),
                       UpdateSysPropertyOboznWeld(macroObj, kPropNumberSign, TextValue(sign)),
                       UpdateSysPropertyOboznWeld(macroObj, kPropNumberText,
                                                  TextValue(sign.empty() ? L"" : std::to_wstring(value)))};
  for (const int64_t error : errors)
    if (error != 0) return error;
  return 0;
}

int64_t CWeldSymbols::UpdateNumOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iNumNew) {
  return ChangeNumOrCount(macroObj, true, iNumNew);
}

int64_t CWeldSymbols::UpdateCountOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iCountNew) {
  CDataMacro data;
  if (!macroObj || data.LoadMacroObozn2D(macroObj) == kTypeOboznNone) return 0;
  const int32_t kind = data.GetParData()->lTypeObozn;
  if (kind != 0 && kind != 1) return 0;
  return ChangeNumOrCount(macroObj, false, iCountNew);
}

bool CWeldSymbols::IsEditedMacro(const vtapi::IMacroObjectPtr& macroObj) const {
  return m_editMacro && macroObj && vtapi::IsSameObject(m_editMacro, macroObj);
}

void CWeldSymbols::SetNumHovEditOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iNum) {
  if (IsEditedMacro(macroObj)) SetNumHov(iNum);
}

void CWeldSymbols::SetSummCountEditOboznWeld(vtapi::IMacroObjectPtr& macroObj, int iCount) {
  if (!IsEditedMacro(macroObj)) return;
  iSummHov_ = iCount;
  ctrlNumAndSumm_.SetCount(iCount);
}

// ---------------------------------------------------------------- width factors

void CWeldSymbols::SetWidthFactor(vtapi::ILeaderPtr& leader, double dWidthShelf, double dWidthBrench) {
  if (!leader) return;
  for (auto which : {vtapi::vtLeaderTextAfterShelf, vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf}) {
    vtapi::ITextPtr text = leader->GetText(which);
    SetWidthFactor(text, dWidthShelf);
  }
  for (auto which : {vtapi::vtLeaderTextOnBranch, vtapi::vtLeaderTextUnderBranch}) {
    vtapi::ITextPtr text = leader->GetText(which);
    SetWidthFactor(text, dWidthBrench);
  }
}

void CWeldSymbols::SetWidthFactor(vtapi::ITextPtr& text, double dWidthFactor) {
  if (!text || text->GetStr().empty()) return;
  for (int32_t l = 0; l < text->GetLineCount(); ++l) {
    vtapi::ITextLinePtr line = text->GetLine(l);
    for (int32_t i = 0; line && i < line->GetItemCount(); ++i) {
      vtapi::ITextItemPtr item = line->GetItem(i);
      vtapi::ITextFontPtr font = item ? item->GetFont() : nullptr;
      if (!font) continue;
      font->SetWidthFactor(dWidthFactor);
      item->Update();
    }
  }
}

double CWeldSymbols::GetWidthFactorTextObozn(vtapi::ITextPtr& text, bool bShelf) {
  const double current = bShelf ? dksuTextShelf_ : dksuTextBrench_;
  vtapi::ITextLinePtr line = text && text->GetLineCount() > 0 ? text->GetLine(0) : nullptr;
  vtapi::ITextItemPtr item = line && line->GetItemCount() > 0 ? line->GetItem(0) : nullptr;
  vtapi::ITextFontPtr font = item ? item->GetFont() : nullptr;
  return font ? font->GetWidthFactor() : current;
}

void CWeldSymbols::GetWidthFactorTextObozn() {
  if (!leader_) return;
  const auto readPair = [this](vtapi::vtLeaderTextEnum first, vtapi::vtLeaderTextEnum second, bool shelf,
                               double& member) {
    for (auto which : {first, second}) {
      vtapi::ITextPtr text = leader_->GetText(which);
      if (!text || text->GetStr().empty()) continue;
      member = GetWidthFactorTextObozn(text, shelf);
      return;
    }
  };
  readPair(vtapi::vtLeaderTextOnShelf, vtapi::vtLeaderTextUnderShelf, true, dksuTextShelf_);
  readPair(vtapi::vtLeaderTextOnBranch, vtapi::vtLeaderTextUnderBranch, false, dksuTextBrench_);
}
