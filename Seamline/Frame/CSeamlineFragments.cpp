// Seam-section fragments from templates: the working copy of a template, its layers, its
// variables (the joint's values and the size-difference variables), the rebuild, the
// deviations written into its dimensions, and the text form of a variable list.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CSeamline.h"
#include "SLFileWrite.h"
#include "SLHelpers.h"
#include "Tables/CConstrWeldSeam.h"
#include "vtapi/VtNumberText.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMessageTemplateMissing = 32133;
constexpr int kMessageRebuildFailed = 30901;
constexpr int32_t kSizeDifferenceOffered = static_cast<int32_t>(0x80000000u);  // lParCom2 bit 31
constexpr int32_t kSizeDifferenceFromTolerances = 0x1;                          // lParCom3 bit 0
constexpr double kZero = 1e-5;

std::wstring NameOf(const wchar_t (&text)[256]) {
  size_t length = 0;
  while (length < std::size(text) && text[length] != L'\0') ++length;
  return std::wstring(text, length);
}

// A copy whose permissions are those of any file the user makes (the template may be
// read-only); the working copy is written atomically, replacing an older one, and not waited
// for on the disk: it is removed after use.
bool CopyTemplate(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  return WriteWorkingFileSL(to, bytes.data(), bytes.size());
}

// A deviation as a dimension text shows it: two decimals, the decimal comma, tidied; empty
// for a zero deviation.
std::wstring DeviationText(double deviation) {
  if (IsEqualDouble(deviation, 0, kZero)) return {};
  std::wstring text = vtapi::FixedDecimalWText(deviation, 2, L',');
  TrimParamNull(text);
  return text;
}

// A fixed nominal: the value with the text's decimals, trailing zeros dropped, the decimal comma.
std::wstring NominalText(double value, int32_t decimals) {
  std::wstring text = vtapi::FixedDecimalWText(value, std::max(decimals, 0));
  if (text.find(L'.') != std::wstring::npos) {
    TrimRight(text, L'0');
    TrimRight(text, L'.');
  }
  std::replace(text.begin(), text.end(), L'.', L',');
  return text;
}

void ActivateLayer(vtapi::ILayersPtr& layers, int32_t number, bool current) {
  for (int32_t i = 0; i < layers->GetCount(); ++i) {
    vtapi::ILayerStatePtr layer = layers->GetItem(i);
    if (!layer || vtapi::ILayerPtr(layer)->GetNumber() != number) continue;
    if (current) {
      layer->SetCurrent();
    } else {
      layer->SetActive(true);
    }
    layer->Update();
    return;
  }
}

vtapi::ILayersPtr LayersOf(vtapi::IViewPtr& view) { return view ? view->GetLayers() : nullptr; }

// The name of the variable that drives a dimension of the view (empty when none).
std::wstring DrivingVariable(vtapi::IViewParametricPtr& parametric, const vtapi::IDimension2DPtr& dimension) {
  vtapi::IVariablePtr variable = parametric && dimension ? parametric->GetDimensionVariable(dimension) : nullptr;
  return variable ? variable->GetName() : std::wstring();
}

}  // namespace

bool CSeamline::CreateFrwSvHov(vtapi::IVeltraDocument2DPtr& docFrwOut, ArrVariable* pArrVar,
                               vtapi::ICancelableProgressBarPtr& barInd, std::wstring& wsImeFile,
                               std::wstring& wsFileTmp, CConstrWeldSeam* pConstrWeld) {
  const auto progress = [&](int32_t percent) {
    if (barInd) barInd->SetProgress(percent, L"");
  };
  progress(5);
  if (!CopyFrwConstrWeldSeam(wsImeFile, wsFileTmp)) return false;
  progress(10);
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp ? g_VeltraApp->GetDocuments() : nullptr;
  vtapi::IVeltraDocumentPtr opened = documents ? documents->Open(wsFileTmp, false) : nullptr;
  docFrwOut = opened;
  if (!docFrwOut) return false;
  vtapi::IViewPtr view = GetActiveViewDoc(opened);
  SetActiveStateLayer(view);
  if (!UpdateDocVariableValue(docFrwOut, view, pArrVar, pConstrWeld)) return false;
  progress(20);
  if (pConstrWeld) return true;
  const bool saved = opened->Save();
  const bool closed = opened->Close(vtapi::vtSaveChanges);
  progress(70);
  return saved && closed;
}

bool CSeamline::CopyFrwConstrWeldSeam(std::wstring& wsImeFile, std::wstring& wsFileTmp) {
  vtapi::ISystemSettingsPtr settings = g_VeltraApp ? g_VeltraApp->GetSystemSettings() : nullptr;
  if (!settings) return false;
  const size_t slash = GetIndexEndSlashOrBackSlash(wsImeFile);
  if (slash == std::wstring::npos) return false;
  wsFileTmp = settings->GetSystemPath(vtapi::vtWorkFolder) + L"/" + wsImeFile.substr(slash + 1);
  FixPathSeparatorSL(wsFileTmp);
  std::error_code error;
  const fs::path source(ToUtf8(wsImeFile));
  if (!fs::exists(source, error) || !CopyTemplate(source, fs::path(ToUtf8(wsFileTmp)))) {
    LibMessage(kMessageTemplateMissing, vtapi::vtMessageWarning, false);
    return false;
  }
  return true;
}

void CSeamline::SetActiveStateLayer(vtapi::IViewPtr& view) {
  vtapi::ILayersPtr layers = LayersOf(view);
  if (!layers) return;
  ActivateLayer(layers, 0, true);
  for (int32_t number : {3, 7, 11, 13}) ActivateLayer(layers, number, false);
  view->Update();
}

bool CSeamline::UpdateDocVariableValue(vtapi::IVeltraDocument2DPtr& docFrw, vtapi::IViewPtr& view,
                                       ArrVariable* pArrVar, CConstrWeldSeam* pConstrWeld) {
  const bool bRaznDetal = pConstrWeld && IsParCom2(kSizeDifferenceOffered) &&
                          (pConstrWeld->stParConstr_.bRaznRazmerNull || pConstrWeld->stParConstr_.bRaznRazmerNo);
  const bool bRaznDop = IsParCom3(kSizeDifferenceFromTolerances);
  bool bRazmNullDop = false, bNull = false, result = true;
  vtapi::IParametricDocumentPtr parametric = docFrw;
  const std::vector<vtapi::IVariablePtr> variables =
      parametric ? parametric->GetVariables(vtapi::vtVariablesAll) : std::vector<vtapi::IVariablePtr>{};
  if (!variables.empty()) {
    for (vtapi::IVariablePtr variable : variables) {
      if (SetParamRaznDetalWeldSeam(view, variable, pArrVar, bRaznDetal, bRaznDop, bRazmNullDop, bNull, pConstrWeld))
        continue;
      if (!pArrVar) continue;
      const std::wstring name = variable->GetName();
      const auto entry = std::find_if(pArrVar->begin(), pArrVar->end(),
                                      [&](const VariableParam& item) { return NameOf(item.name) == name; });
      if (entry == pArrVar->end()) continue;
      variable->SetValue(entry->value);
      variable->SetNote(NameOf(entry->note));
    }
    const bool rebuilt = parametric->RebuildDocument();
    vtapi::ILayersPtr layers = LayersOf(view);
    if (layers) ActivateLayer(layers, 15, true);
    if (SetTextDopRazmer(view, pArrVar)) bRazmNullDop = true;
    if (!rebuilt) {
      vtapi::IVeltraDocumentPtr document = docFrw;
      if (document) document->Close(vtapi::vtDoNotSaveChanges);
      vtapi::IVeltraDocumentPtr active = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
      if (active) active->Activate();
      LibMessage(kMessageRebuildFailed, vtapi::vtMessageWarning, false);
      result = false;
    }
  }
  if (pConstrWeld) pConstrWeld->UpdateNameCtrlOforml(bRazmNullDop, bNull);
  return result;
}

bool CSeamline::SetParamRaznDetalWeldSeam(vtapi::IViewPtr& view, vtapi::IVariablePtr& variable, ArrVariable* pArrVar,
                                          const bool bRaznDetal, const bool bRaznDop, bool& bRazmNullDop, bool& bNull,
                                          CConstrWeldSeam* pConstrWeld) {
  const std::wstring name = variable ? variable->GetName() : std::wstring();
  const bool base = name == L"nrb", face = name == L"nrf", faceNull = name == L"nrfn";
  if (!base && !face && !faceNull) return false;
  if (IsParCom2(kSizeDifferenceOffered)) {
    if (face) bRazmNullDop = true;
    if (faceNull) bNull = true;
  }
  double value = 0;
  if (bRaznDetal) {
    const bool takesNo = !pConstrWeld || pConstrWeld->stParConstr_.bRaznRazmerNo;
    const bool takesNull = !pConstrWeld || pConstrWeld->stParConstr_.bRaznRazmerNull;
    if (faceNull && takesNo) value = stParamLib_.dRazmRazn;
    if (!faceNull && takesNull)
      value = bRaznDop ? GetSizeNullMaxTolerance(view, pArrVar, base) : stParamLib_.dRazmRazn;
  }
  variable->SetValue(value);
  variable->SetNote(L"");
  return true;
}

double CSeamline::GetSizeNullMaxTolerance(vtapi::IViewPtr& view, ArrVariable* pArrVar, const bool bNullVariableBase) {
  if (bNullVariableBase) {
    if (!pArrVar) return stParamLib_.dRazmRazn;
    for (const VariableParam& entry : *pArrVar)
      if (IsEqualDouble(entry.value, 0, kZero) && entry.devPlus > 0) return entry.devPlus;
    return stParamLib_.dRazmRazn;
  }
  vtapi::ISymbols2DContainerPtr symbols = view;
  vtapi::ILineDimensionsPtr dimensions = symbols ? symbols->GetLineDimensions() : nullptr;
  vtapi::IViewParametricPtr parametric = view;
  for (int32_t i = 0; dimensions && i < dimensions->GetCount(); ++i) {
    vtapi::IDimension2DPtr dimension = dimensions->GetItem(i);
    if (DrivingVariable(parametric, dimension) != L"vnrf") continue;
    vtapi::IDimensionTextPtr text = dimension->GetDimensionText();
    if (text) return text->GetNominalValue();
  }
  return stParamLib_.dRazmRazn;
}

bool CSeamline::SetTextDopRazmer(vtapi::IViewPtr& view, const ArrVariable* arrVar) {
  vtapi::ISymbols2DContainerPtr symbols = view;
  if (!symbols || !arrVar) return false;
  vtapi::IViewParametricPtr parametric = view;
  vtapi::ILineDimensionsPtr linear = symbols->GetLineDimensions();
  vtapi::IDiametralDimensionsPtr diametral = symbols->GetDiametralDimensions();
  vtapi::IRadialDimensionsPtr radial = symbols->GetRadialDimensions();
  vtapi::IAngleDimensionsPtr angular = symbols->GetAngleDimensions();
  bool fixedNominalMet = false;
  for (const VariableParam& entry : *arrVar) {
    std::wstring lower = DeviationText(entry.devMinus), upper = DeviationText(entry.devPlus);
    if (lower.empty() && upper.empty()) continue;
    // A symmetric deviation is written once, after "±"; the lower line stays empty.
    if (!upper.empty() && IsEqualDouble(entry.devPlus, -entry.devMinus, kZero)) {
      upper = L"±" + upper;
      lower.clear();
    }
    const std::wstring name = NameOf(entry.name);
    const std::wstring driven = L"v" + name, twice = L"vv" + name;
    const auto write = [&](auto collection, bool isLinear) {
      for (int32_t i = 0; collection && i < collection->GetCount(); ++i) {
        vtapi::IDimension2DPtr dimension = collection->GetItem(i);
        if (!dimension) continue;
        const std::wstring variable = DrivingVariable(parametric, dimension);
        if (variable != driven && variable != twice) continue;
        vtapi::IDimensionTextPtr text = dimension->GetDimensionText();
        SetTextDopRazmer(text, upper, lower);
        if (isLinear && text && !text->IsAutoNominal()) {
          fixedNominalMet = true;
          vtapi::IDimensionTextLinePtr nominal = entry.value > 0 ? text->GetNominalLine() : nullptr;
          if (nominal) nominal->SetStr(NominalText(entry.value, text->GetDecimals()));
        }
        dimension->Update();
      }
    };
    write(linear, true);
    write(diametral, false);
    write(radial, false);
    write(angular, false);
  }
  return fixedNominalMet;
}

void CSeamline::SetTextDopRazmer(vtapi::IDimensionTextPtr& dimText, const std::wstring& wsDopMax,
                                 const std::wstring& wsDopMin) {
  if (!dimText) return;
  dimText->SetToleranceOn(false);
  dimText->SetDeviationOn(true);
  if (vtapi::IDimensionTextLinePtr upper = dimText->GetUpperDeviationLine()) upper->SetStr(wsDopMax);
  if (vtapi::IDimensionTextLinePtr lower = dimText->GetLowerDeviationLine()) lower->SetStr(wsDopMin);
}

std::wstring CSeamline::GetStrZnParam(ArrVariable& arrVarTmp) {
  std::wstring text;
  text.reserve(arrVarTmp.size() * 16);
  for (const VariableParam& variable : arrVarTmp) {
    if (!text.empty()) text += L';';
    const wchar_t* name = variable.name;
    text.append(name, std::find(name, name + std::size(variable.name), L'\0'));
    text += L'=';
    // Six decimals, independently of the locale: the decimal separator is always '.'; the
    // zeros after it and a bare point dropped.
    char digits[400];
    // Whole values, the usual sizes, as integers: the same text, made faster.
    const double value = variable.value;
    const bool whole = std::fabs(value) < 1e15 && value == std::trunc(value) && !(value == 0 && std::signbit(value));
    const std::to_chars_result written =
        whole ? std::to_chars(std::begin(digits), std::end(digits), static_cast<long long>(value))
              : std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 6);
    const char* start = digits;
    const char* end = written.ec == std::errc() ? written.ptr : digits;
    if (std::find(start, end, '.') != end) {
      while (end != digits && end[-1] == '0') --end;
      if (end != digits && end[-1] == '.') --end;
    }
    text.append(start, end);
  }
  return text;
}
