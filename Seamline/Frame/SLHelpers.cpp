#include "SLHelpers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "LibraryAttributes.h"
#include "SLResources.h"
#include "vtapi/VtUserAttributes.h"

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

constexpr const wchar_t* kStoiWarning = L"Error!\nstd::stoi";
constexpr const wchar_t* kStodWarning = L"Error!\nstd::stod";

// Bit 3 of lParCom4: decimal texts keep their trailing zeros.
bool KeepTrailingZeros() {
  return g_CSeamline && (g_CSeamline->GetParLib().lParCom4 & (1 << 3)) != 0;
}

void TrimDecimalZeros(std::wstring& text) {
  if (text.find(L',') == std::wstring::npos) return;
  TrimRight(text, L'0');
  TrimRight(text, L',');
}

// The ASCII characters of a number text; any other character ends the number, as it would
// end it in the classic locale. A decimal comma stands for the point.
template <class Text>
std::string NumberChars(const Text& text) {
  std::string chars;
  chars.reserve(text.size());
  for (const auto c : text) {
    const auto code = static_cast<uint32_t>(c);
    if (code == 0 || code >= 0x80) break;
    chars += code == ',' ? '.' : static_cast<char>(code);
  }
  return chars;
}

bool IsCharOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Where the number of a text begins: after leading white space of the classic locale.
const char* SkipSpace(const char* first, const char* last) {
  while (first != last && IsCharOf(*first, " \t\n\v\f\r")) ++first;
  return first;
}

// Reads the number at the start of the text as std::stoi and std::stod read it in the
// classic locale, whatever the C and C++ locales are: a sign (std::from_chars takes
// only '-'), then the longest number; hexadecimal reals after "0x".
template <class Number>
std::errc ReadNumber(const std::string& chars, Number& value) {
  const char* first = SkipSpace(chars.data(), chars.data() + chars.size());
  const char* last = chars.data() + chars.size();
  bool negative = false;
  if (first != last && (*first == '+' || *first == '-')) {
    negative = *first == '-';
    ++first;
  }
  if (first == last || *first == '+' || *first == '-') return std::errc::invalid_argument;
  std::from_chars_result read{};
  if constexpr (std::is_integral_v<Number>) {
    long long whole = 0;
    read = std::from_chars(first, last, whole, 10);
    if (read.ec == std::errc() && negative) whole = -whole;
    if (read.ec == std::errc() && (whole < INT_MIN || whole > INT_MAX)) return std::errc::result_out_of_range;
    value = static_cast<Number>(whole);
  } else {
    const bool hex = last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X') &&
                     IsCharOf(first[2], "0123456789abcdefABCDEF");
    read = hex ? std::from_chars(first + 2, last, value, std::chars_format::hex)
               : std::from_chars(first, last, value, std::chars_format::general);
    if (read.ec == std::errc() && negative) value = -value;
  }
  return read.ec;
}

// Warns as the standard conversions' failure would (for a non-empty text only) and gives 0.
template <class Number, class Text>
Number ParseNumber(const Text& text, const wchar_t* wsWarning) {
  Number value{};
  if (ReadNumber(NumberChars(text), value) == std::errc()) return value;
  if (!text.empty()) LibMessage(wsWarning, vtapi::vtMessageWarning, false);
  return Number{};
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

void LibMessageOncePerCommand(const std::wstring& wsStr, vtapi::vtMessageTypeEnum messageType) {
  if (!g_CSeamline || g_CSeamline->IsFirstShowInCommand(wsStr)) LibMessage(wsStr, messageType, false);
}

bool IsEqualDouble(double a, double b, double d) { return std::fabs(a - b) < d; }

int stoiSL(std::wstring wsValue) { return ParseNumber<int>(wsValue, kStoiWarning); }
int stoiSL(std::string sValue) { return ParseNumber<int>(sValue, kStoiWarning); }
double stodSL(std::wstring wsValue) { return ParseNumber<double>(wsValue, kStodWarning); }
double stodSL(std::string sValue) { return ParseNumber<double>(sValue, kStodWarning); }
bool ReadDoubleSL(const std::wstring& wsValue, double& value) {
  value = 0;
  return ReadNumber(NumberChars(wsValue), value) == std::errc();
}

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

// The file names this library is loaded by.
constexpr std::wstring_view kSeamlineLibraryFiles[] = {L"Seamline.vlb", L"libSeamline.vlb"};

bool IsLibSeamline(const std::wstring& wsLibFile) {
  return std::ranges::find(kSeamlineLibraryFiles, wsLibFile) != std::end(kSeamlineLibraryFiles);
}

bool IsSeamlineObject(const vtapi::IUserParametersPtr& parameters, std::wstring_view service, int32_t command) {
  if (!parameters || parameters->GetCommandNumber() != command) return false;
  if (vtapi::IUserAttributesComparePtr compare = parameters) {
    return compare->IsServiceName(service) &&
           std::ranges::any_of(kSeamlineLibraryFiles, [&](std::wstring_view file) { return compare->IsLibraryFileName(file); });
  }
  return IsLibSeamline(parameters->GetLibraryFileName()) && parameters->GetServiceName() == service;
}

bool IsDocumentGraphic(const vtapi::IVeltraDocumentPtr& document) {
  if (!document) return false;
  const auto type = document->GetDocumentType();
  return type == vtapi::vtDocumentDrawing || type == vtapi::vtDocumentFragment;
}

bool IsActive2DDocument() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc(); }

bool IsActive3DDocument() { return g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is3Doc(); }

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

bool IsMadeBySeamline(const vtapi::IUserParametersPtr& attributes) {
  if (!attributes) return false;
  const vtapi::IUserAttributesComparePtr compare = attributes;
  if (!compare) return IsLibSeamline(attributes->GetLibraryFileName()) && attributes->GetServiceName() == kServiceName;
  return std::ranges::any_of(kSeamlineLibraryFiles,
                             [&](std::wstring_view file) { return compare->IsLibraryFileName(file); }) &&
         compare->IsServiceName(kServiceName);
}
