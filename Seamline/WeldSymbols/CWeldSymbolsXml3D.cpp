// The designation of a 3D seam in the 3D library's parameter XML: what the command takes from
// it and the composed designation it writes back. Text that does not parse is left as it is and
// changes nothing in the command.
#include <cwchar>
#include <string>

#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "BoundedTextCopy.h"
#include "SLHelpers.h"
#include "WeldGenFunction.h"
#include "XML/xml_editor.h"

namespace {

constexpr double kMinFaceSize = 0.01;
constexpr double kMaxSeamSize = 100;
constexpr double kSectionTolerance = 1e-5;
constexpr int32_t kKeepLargerCountBit = 0x8;         // lParCom3
constexpr int32_t kCategoryToShelfBit = 0x100000;    // lParCom2
constexpr uint32_t kSignMontageJoint = 6;            // the mounting-seam sign of the exchange
constexpr int32_t kSimplifiedName = 31018;
constexpr int32_t kNoDesignationText = 30921;

enum LeaderTextType : int { kOnShelf = 0, kUnderShelf = 1, kOnBranch = 2, kUnderBranch = 3, kAfterShelf = 4 };

bool IsBlank(const std::wstring& text) { return text.find_first_not_of(L' ') == std::wstring::npos; }

void SetText(SeamlineParamsXmlEditor& editor, LeaderTextType type, std::wstring text) { editor.setText(type, text); }

// Reads the call-in XML into the editor; false without text or when it does not parse.
bool ReadCallInXml(SeamlineParamsXmlEditor& editor) {
  const std::wstring* xml = g_CSeamline->GetParam3D();
  return xml && !xml->empty() && editor.Read(*xml);
}

// A text of the physical data, taken only when it fits its field.
template <size_t N>
void TakeFieldText(wchar_t (&field)[N], const std::wstring& text) {
  if (text.size() < N) wcscpy_sSL(field, N, text.c_str());
}

}  // namespace

// ---------------------------------------------------------------- reading

void CWeldSymbols::TakeParamsByWeldingXML(bool bSetFiltrStandart) {
  SeamlineParamsXmlEditor editor;
  if (!g_CSeamline || !ReadCallInXml(editor)) return;
  DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  m_bModeEditXML3D = editor.getParamsType() != 0;
  const int kind = editor.getSubDesignationType();
  if (kind >= 0 && kind <= 3) stTabPar_.lIndexTypeObozn = kind;
  editor.getDefaultSize(p.dSeamSize3D);
  InitSeamSize3DFromXML(typeParamHF);
  editor.getDefaultSizeFlip(p.dSeamSize3DObor);
  InitSeamSize3DFromXML(typeParamHO);
  stTabPar_.dDefaultSeamSize = p.dSeamSize3D;
  const int number = editor.getSeamNumber();
  if (number >= 0) iNumHov_ = number;
  if (stTabPar_.dDefaultSeamSize < kMinFaceSize || stTabPar_.dDefaultSeamSize > kMaxSeamSize) {
    stTabPar_.dDefaultSeamSize = g_CSeamline->GetParLib().dDefaultSeamSize;
    DropConstructionLink();
  }
  if (bSetFiltrStandart) {
    int weldingType = 0;
    editor.getWeldingType(weldingType);
    g_CSeamline->SetFiltrStandart(weldingType);
    if (!g_CSeamline->IsData3D()) {
      int seamType = 0;
      editor.getSeamType(seamType);
      g_CSeamline->SetWeldTypeFilter(seamType);
    }
    if (stTabPar_.lIndexTypeObozn == 0) CheckWeldSeamType();
  }
  // A joint's XML that gives no count (0) leaves the count of the designation record handed
  // in with it: the record is what the designation had.
  const int count = editor.getSeamsCount();
  const bool recordKeepsCount = count == 0 && g_CSeamline->IsData3D() && !g_CSeamline->GetData3D()->empty();
  if (count >= 0 && !recordKeepsCount && (stTabPar_.lIndexTypeObozn == 0 || stTabPar_.lIndexTypeObozn == 1)) {
    const bool keepLarger = g_CSeamline->IsParCom3(kKeepLargerCountBit) && iSummHov_ > count;
    iSummHov_ = NormalCount(keepLarger ? iSummHov_ : count);
  }
  editor.getSeamLength(p.dLwObj, p.dLwSeam);
  editor.getMassCalcMethod(p.iMassMethod);
  editor.getSeamMass(p.dSeamMass);
  editor.getAllSeamMassLength(p.dSeamMassSumm, p.dSeamLenSumm);
  editor.getSeamDensity(p.dSeamDensity);
  editor.getMassPerMeterOfSeam(p.dMassPerMeterOfSeam);
  bool sizesSets = true;
  editor.getSeamSizes(p.dSection, sizesSets);
  std::wstring material, location;
  editor.getSeamMaterial(material, location);
  TakeFieldText(p.wsMaterial, material);
  TakeFieldText(p.wsLocation, location);
  if (stTabPar_.lIndexTypeObozn != 0) return;
  const bool sameSection = IsEqualDouble(p.dSection, GetZnParam(textSt_.m_sSsSvz, false), kSectionTolerance);
  if (!sizesSets || !sameSection) DropConstructionLink();
}

// The kind of the joint a 3D seam belongs to, as its XML gives it (butt, corner, tee, lap, other,
// contact), becomes the type filter of this call: the designation dialog then lists the joint
// types of that kind only and opens on the record's type when it is one of them, else on the
// kind's first type. The export resets the filter when the call ends; an XML without a kind
// leaves the filter the call was started with.
void CWeldSymbols::TakeJointKindByWeldingXML() {
  SeamlineParamsXmlEditor editor;
  if (!g_CSeamline || !ReadCallInXml(editor)) return;
  int seamType = slWeldTypeFilterAll;
  editor.getSeamType(seamType);
  if (seamType <= slWeldTypeFilterAll || seamType > slWeldTypeFilterContact) return;
  g_CSeamline->SetWeldTypeFilter(seamType);
  if (GetTypeOboznWeld() == 0) CheckWeldSeamType();
}

void CWeldSymbols::InitSeamSize3DFromXML(slHovParamRazmer side) {
  const bool face = side == typeParamHF;
  double& size = face ? stDataPhysical_.dSeamSize3D : stDataPhysical_.dSeamSize3DObor;
  if (size >= (face ? kMinFaceSize : 0) && size <= kMaxSeamSize) return;
  const int32_t kind = GetTypeOboznWeld();
  if (kind == 0 || kind == 1) {
    const CTextOboznSvHov& text = kind == 0 ? textSt_ : textNoSt_;
    const double drawn = GetZnParam(text.GetStrParamRazmer(side, false), false);
    if (drawn > 0) {
      size = drawn;
      return;
    }
  }
  size = face ? stTabPar_.dDefaultSeamSize : 0;
}

void CWeldSymbols::DropConstructionLink() {
  stTabPar_.iSvzRazmerObozn = 0;
  textSt_.InitDop(false);
}

// ---------------------------------------------------------------- writing

void CWeldSymbols::FillParamsToWeldingXML() {
  SeamlineParamsXmlEditor editor;
  if (!g_CSeamline || !ReadCallInXml(editor)) return;
  const int32_t kind = GetTypeOboznWeld();
  const DATA_PHYSICAL_OBJ& p = stDataPhysical_;
  std::wstring libFile = kLibFileName;
  std::wstring service = kServiceName;
  editor.setModuleParam(libFile, service, 200);
  editor.setSubDesignationType(kind);
  editor.setSubDesignationParams(stTabPar_.bStrelka, stTabPar_.bSvKontur, stTabPar_.bMontHov ? kSignMontageJoint : 0);
  editor.setDefaultSize(p.dSeamSize3D);
  editor.setDefaultSizeFlip(p.dSeamSize3DObor);
  editor.setBilateralSeam(!IsEqualDouble(p.dSeamSize3DObor, 0, kSectionTolerance));
  editor.setSeamNumber(kind == 3 ? 0 : iNumHov_);
  switch (kind) {
    case 0: FillStandartParamsToXML(editor); break;
    case 1: FillNoStandartParamsToXML(editor); break;
    case 2: FillIdentParamsToXML(editor); break;
    case 3: FillUprParamsToXML(editor); break;
    default: break;
  }
  FillPropertiesToXML(editor, kind);
  editor.Write(*g_CSeamline->GetParam3D());
}

// The shelf texts as the command's leader carries them; both empty without a leader.
void CWeldSymbols::TakeShelfTexts(CTextOboznSvHov& text, std::wstring& onShelf, std::wstring& underShelf) {
  onShelf.clear();
  underShelf.clear();
  if (!leader_) return;
  vtapi::ITextPtr above = leader_->GetText(vtapi::vtLeaderTextOnShelf);
  UpdateTextOnUnderShelfNoShowOboznUp(&text, above);
  if (above) onShelf = above->GetStr();
  vtapi::ITextPtr below = leader_->GetText(vtapi::vtLeaderTextUnderShelf);
  UpdateTextOnUnderShelfNoShowOboznDown(&text, below);
  if (below) underShelf = below->GetStr();
}

// What the standard and the non-standard seam write alike.
void CWeldSymbols::FillSeamParamsToXML(SeamlineParamsXmlEditor& editor, CTextOboznSvHov& text, int32_t kind) {
  std::wstring onBranch = GetTextCountAndNumHov(kind, iNumHov_, iSummHov_, !text.m_bNoShowObozn);
  SetText(editor, kOnBranch, onBranch);
  std::wstring onShelf, underShelf;
  TakeShelfTexts(text, onShelf, underShelf);
  if (kind == 1 && leader_ && onShelf.empty() && underShelf.empty()) onShelf = L" ";
  const std::wstring& category = text.m_CDopZnHer.m_sKatkontr;
  TextUnBrenthToOUnShelf(onShelf, underShelf, category);
  SetText(editor, kOnShelf, onShelf);
  SetText(editor, kUnderShelf, underShelf);
  SetText(editor, kUnderBranch, category);
  SetText(editor, kAfterShelf, text.m_sSuffiks);
  // The one-line text in plain letters: the 3D library shows it where the host's sign markup
  // is not drawn.
  std::wstring plain = GetTextOboznWeld3D(onBranch, text.GetOboznTextImeHablon(0, true));
  editor.setTextWithoutSpecSimbols(plain);
  const bool leg = CSeamline::GetParamRazmHov(text.m_lTypeParam, typeIsKatetH, typeParamHF) != 0;
  editor.setCathetus(leg, leg ? GetZnParam(text.m_sParam, false) : 0);
  editor.setCathetusBack(leg, leg ? GetZnParam(text.m_sParam, true) : 0);
  editor.setIntermittentWeldParam(text.m_bZnakHag, text.m_bZnakHagH, GetZnParam(text.m_sLhov, false), text.m_bAnglL,
                                  GetZnParam(text.m_sHag, false), text.m_bAnglH);
}

void CWeldSymbols::FillStandartParamsToXML(SeamlineParamsXmlEditor& editor) {
  FillSeamParamsToXML(editor, textSt_, 0);
  editor.setWeldJointType(textSt_.m_sTip);
  const bool linked = (textSt_.m_iTypeSvz & 1) != 0;
  if (linked) {
    stDataPhysical_.dSection = GetZnParam(textSt_.m_sSsSvz, false);
  } else {
    DropConstructionLink();
  }
  editor.setSeamSizes(stDataPhysical_.dSection, linked);
  editor.canSetSizesFromSeamline(g_CSeamline->IsFolderConstrWeldSeam(textSt_.m_sStandart.c_str()));
}

void CWeldSymbols::FillNoStandartParamsToXML(SeamlineParamsXmlEditor& editor) {
  FillSeamParamsToXML(editor, textNoSt_, 1);
  editor.canSetSizesFromSeamline(false);
}

void CWeldSymbols::FillIdentParamsToXML(SeamlineParamsXmlEditor& editor) {
  SetText(editor, kOnBranch, L"");
  std::wstring onShelf, underShelf;
  if (leader_) {
    const bool below = stTabPar_.bOboznUpDown;
    vtapi::ITextPtr target = leader_->GetText(below ? vtapi::vtLeaderTextUnderShelf : vtapi::vtLeaderTextOnShelf);
    UpdateTextOnUnderShelfCountAndNumHovUpDown(&textOdin_, leader_, target, below);
    if (vtapi::ITextPtr above = leader_->GetText(vtapi::vtLeaderTextOnShelf)) onShelf = above->GetStr();
    if (vtapi::ITextPtr under = leader_->GetText(vtapi::vtLeaderTextUnderShelf)) underShelf = under->GetStr();
  }
  const std::wstring& category = textOdin_.m_sKatkontr;
  TextUnBrenthToOUnShelf(onShelf, underShelf, category);
  SetText(editor, kOnShelf, onShelf);
  SetText(editor, kUnderShelf, underShelf);
  SetText(editor, kUnderBranch, category);
  SetText(editor, kAfterShelf, L"");
  std::wstring name = GetNameOboznOdinWeld(&textOdin_, iNumHov_, true, false);
  editor.setTextWithoutSpecSimbols(name);
  editor.canSetSizesFromSeamline(false);
}

void CWeldSymbols::FillUprParamsToXML(SeamlineParamsXmlEditor& editor) {
  for (LeaderTextType type : {kOnBranch, kUnderBranch, kOnShelf, kUnderShelf, kAfterShelf}) SetText(editor, type, L"");
  std::wstring name = LoadStr(kSimplifiedName);
  editor.setTextWithoutSpecSimbols(name);
  editor.canSetSizesFromSeamline(false);
}

// The control category moves to a free side of the shelf when the settings ask for it.
void CWeldSymbols::TextUnBrenthToOUnShelf(std::wstring& wstrOnShelf, std::wstring& wstrUnShelf,
                                          const std::wstring& wstrUnBranch) {
  if (!leader_ || wstrUnBranch.empty() || !g_CSeamline->IsParCom2(kCategoryToShelfBit)) return;
  if (IsBlank(wstrOnShelf) && IsBlank(wstrUnShelf)) return;
  if (wstrUnShelf.empty()) {
    wstrUnShelf = wstrUnBranch;
  } else if (wstrOnShelf.empty()) {
    wstrOnShelf = wstrUnBranch;
  }
}

std::wstring CWeldSymbols::GetTextOboznWeld3D(std::wstring& wstrOnBranch, const std::wstring& wstrOnShelf) {
  std::wstring noText;
  if (!wstrOnShelf.empty()) {
    if (wstrOnBranch.empty()) wstrOnBranch = GetNameOboznStNoStWeld(noText, iSummHov_, iNumHov_);
    if (!wstrOnBranch.empty()) wstrOnBranch += L" / ";
    wstrOnBranch += wstrOnShelf;
  } else {
    wstrOnBranch = GetNameOboznStNoStWeld(noText, iSummHov_, iNumHov_);
  }
  if (wstrOnBranch.empty()) wstrOnBranch = LoadStr(kNoDesignationText);
  return wstrOnBranch;
}
