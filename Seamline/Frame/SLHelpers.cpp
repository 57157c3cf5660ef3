#include "SLHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "SLResources.h"

vtapi::IApplication* g_VeltraApp = nullptr;
CSeamline* g_CSeamline = nullptr;

const wchar_t* const kSeamlineDisplayName = L"Сварника";

vtapi::IProceduresLibraryPtr FindLibraryEntry(const wchar_t* name) {
  if (!g_VeltraApp) return nullptr;
  vtapi::ILibraryManagerPtr manager = g_VeltraApp->GetLibraryManager();
  if (!manager) return nullptr;
  vtapi::IProceduresLibrariesPtr libraries = manager->GetProceduresLibraries();
  if (!libraries) return nullptr;
  return libraries->FindByName(name);
}

namespace {

// Bit 3 of lParCom4: decimal texts keep their trailing zeros.
bool KeepTrailingZeros() {
  return g_CSeamline && (g_CSeamline->GetParLib().lParCom4 & (1 << 3)) != 0;
}

void TrimDecimalZeros(std::wstring& text) {
  if (text.find(L',') == std::wstring::npos) return;
  TrimRight(text, L'0');
  TrimRight(text, L',');
}

template <class Text>
int ParseInt(const Text& text) {
  try {
    return std::stoi(text, nullptr, 10);
  } catch (const std::exception&) {
    if (!text.empty()) LibMessage(L"Error!\nstd::stoi", vtapi::vtMessageWarning, false);
    return 0;
  }
}

template <class Text>
double ParseDouble(Text text) {
  std::replace(text.begin(), text.end(), ',', '.');
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    if (!text.empty()) LibMessage(L"Error!\nstd::stod", vtapi::vtMessageWarning, false);
    return 0.0;
  }
}

}  // namespace

std::wstring LoadStr(int iIdStr) {
  vtapi::IProceduresLibraryPtr entry = FindLibraryEntry(kSeamlineDisplayName);
  if (!entry) return {};
  vtapi::IVeltraDictionaryPtr dictionary = entry->GetDictionary();
  if (!dictionary) return {};
  return dictionary->GetString(iIdStr, GetResourceModule());
}

QString QLoadStr(int iIdStr) {
  const std::wstring text = LoadStr(iIdStr);
  const size_t end = std::min(text.size(), text.find(L'\0'));
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.data()), static_cast<qsizetype>(end));
}

int LibMessage(const std::wstring& wsStr, vtapi::vtMessageTypeEnum messageType, bool bModal) {
  if (!g_VeltraApp || wsStr.empty()) return 0;
  return g_VeltraApp->MessageBox(wsStr, kSeamlineDisplayName, messageType, 0, bModal);
}

int LibMessage(int iIdStr, vtapi::vtMessageTypeEnum messageType, bool bModal) {
  return LibMessage(LoadStr(iIdStr), messageType, bModal);
}

int LibMessage(const wchar_t* wsStr, vtapi::vtMessageTypeEnum messageType, bool bModal) {
  return LibMessage(std::wstring(wsStr ? wsStr : L""), messageType, bModal);
}

int LibMessage(const QString& qStr, vtapi::vtMessageTypeEnum messageType, bool bModal) {
  const QList<uint> units = qStr.toUcs4();
  return LibMessage(std::wstring(units.begin(), units.end()), messageType, bModal);
}

bool IsEqualDouble(double a, double b, double d) { return std::fabs(a - b) < d; }

int stoiSL(std::wstring wsValue) { return ParseInt(wsValue); }
int stoiSL(std::string sValue) { return ParseInt(sValue); }
double stodSL(std::wstring wsValue) { return ParseDouble(std::move(wsValue)); }
double stodSL(std::string sValue) { return ParseDouble(std::move(sValue)); }

void TrimRight(std::wstring& text, wchar_t simbol) {
  const size_t last = text.find_last_not_of(simbol);
  text.erase(last == std::wstring::npos ? 0 : last + 1);
}

void TrimLeft(std::wstring& text, wchar_t simbol) { text.erase(0, std::min(text.find_first_not_of(simbol), text.size())); }

void TrimParamNull(QString& qStr) {
  const QList<uint> units = qStr.toUcs4();
  std::wstring text(units.begin(), units.end());
  if (!KeepTrailingZeros() && text.find(L',') != std::wstring::npos) TrimRight(text, L'0');
  TrimRight(text, L',');
  qStr = QString::fromUcs4(reinterpret_cast<const char32_t*>(text.data()), static_cast<qsizetype>(text.size()));
}

void TrimParamNull(std::wstring& wstr) {
  if (KeepTrailingZeros()) return;
  TrimDecimalZeros(wstr);
}

QString SetStrIntRange(int iMin, int iMax) {
  return QString::number(iMin, 10) + ";" + QString::number(iMax, 10);
}

QString SetStrDoubleRange(double dMin, double dMax, int iDoubleCount) {
  return QString::number(dMin, 'g', 6) + ";" + QString::number(dMax, 'g', 6) + ";" + QString::number(iDoubleCount, 10);
}

bool GetStrImeOrValueParam(std::wstring& wstr1, std::wstring& wstr2) {
  const size_t slash = wstr1.find(L'/');
  if (slash == std::wstring::npos) {
    wstr2.clear();
  } else {
    wstr2 = wstr1.substr(slash + 1);
    wstr1.erase(slash);
  }
  return wstr1 == wstr2;
}

void FixPathSeparatorSL(std::wstring& wsFile) { std::replace(wsFile.begin(), wsFile.end(), L'\\', L'/'); }

size_t GetIndexEndSlashOrBackSlash(const std::wstring& wsStr) {
  const size_t slash = wsStr.rfind(L'/');
  const size_t backSlash = wsStr.rfind(L'\\');
  if (slash == std::wstring::npos) return backSlash;
  if (backSlash == std::wstring::npos) return slash;
  return std::max(slash, backSlash);
}

bool IsLibSeamline(std::wstring wsLibFile) { return wsLibFile == L"Seamline.vlb" || wsLibFile == L"libSeamline.vlb"; }

bool IsDocumentGraphic(const vtapi::IVeltraDocumentPtr& document) {
  if (!document) return false;
  const auto type = document->GetDocumentType();
  return type == vtapi::vtDocumentDrawing || type == vtapi::vtDocumentFragment;
}

bool IsDocumentSceth() {
  if (!g_VeltraApp) return false;
  vtapi::IFragmentDocumentPtr fragment = g_VeltraApp->GetActiveDocument();
  return fragment && fragment->IsSketch();
}

vtapi::IViewsPtr GetViewsDoc(vtapi::IVeltraDocumentPtr doc) {
  if (!doc && g_VeltraApp) doc = g_VeltraApp->GetActiveDocument();
  vtapi::IVeltraDocument2DPtr document2D = doc;
  if (!document2D) return nullptr;
  vtapi::IViewsAndLayersManagerPtr manager = document2D->GetViewsAndLayersManager();
  return manager ? manager->GetViews() : nullptr;
}

vtapi::IViewPtr GetActiveViewDoc(vtapi::IVeltraDocumentPtr doc) {
  vtapi::IViewsPtr views = GetViewsDoc(std::move(doc));
  return views ? views->GetActiveView() : nullptr;
}

void InitParamTipVariable(ParamTipVariable* pstPTV) {
  if (pstPTV) std::memset(static_cast<void*>(pstPTV), 0, sizeof(ParamTipVariable));
}
