#pragma once
// Texts and messages by string id, number parsing that never throws, text trimming,
// path helpers and short questions about the host document.
#include <QList>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <string>

#include "vtapi/VtAPI.h"
#include "vtapi/VtText.h"

struct ParamTipVariable;

namespace vtapi {
class IApplication;
}
class CSeamline;

// Host application object, kept for the life of the library (set by LoadVeltraLibrary).
extern vtapi::IApplication* g_VeltraApp;
// The single application object of the library.
extern CSeamline* g_CSeamline;

// The application's display name: caption of every message box, owner of every handler,
// and the host library entry through which texts are fetched.
extern const wchar_t* const kSeamlineDisplayName;  // "Сварника"
// The library's own entry with the host, and the service name of its macro objects.
inline constexpr const wchar_t* kServiceName = L"ReraviVarovAdud";
// The library file name written into the macro objects of its designations.
inline constexpr const wchar_t* kLibFileName = L"libSeamline.vlb";

// The host's entry of an application library by name (null when there is none).
vtapi::IProceduresLibraryPtr FindLibraryEntry(const wchar_t* name);

std::wstring LoadStr(int iIdStr);
QString QLoadStr(int iIdStr);
// A host text used as a pattern only when it takes exactly one "{}" field; else the text itself.
std::wstring FormatOneField(const std::wstring& pattern, const std::wstring& value);

// The string of the error reported when a step of the library fails.
constexpr int32_t kErrorLibraryStep = 30025;

int LibMessage(const std::wstring& wsStr, vtapi::vtMessageTypeEnum messageType, bool bModal);
int LibMessage(int iIdStr, vtapi::vtMessageTypeEnum messageType, bool bModal);
int LibMessage(const wchar_t* wsStr, vtapi::vtMessageTypeEnum messageType, bool bModal);
int LibMessage(const QString& qStr, vtapi::vtMessageTypeEnum messageType, bool bModal);
// A message that one fault would give again and again within a command (a file read many times,
// the follow-on of a missing or damaged database): shown the first time in the command only.
void LibMessageOncePerCommand(const std::wstring& wsStr, vtapi::vtMessageTypeEnum messageType);

bool IsEqualDouble(double a, double b, double d);
// Removes the characters c at the end of the text.
inline void TrimTrailing(std::wstring& text, wchar_t c) {
  while (!text.empty() && text.back() == c) text.pop_back();
}
// Whether bit n of a settings or record word is set.
inline bool IsBit(int32_t word, int n) { return (static_cast<uint32_t>(word) >> n & 1u) != 0; }
int stoiSL(std::wstring wsValue);
int stoiSL(std::string sValue);
double stodSL(std::wstring wsValue);
double stodSL(std::string sValue);
// The number a text begins with, read as stodSL reads it; false, without a message, when the
// text begins with none.
bool ReadDoubleSL(const std::wstring& wsValue, double& value);
void TrimRight(std::wstring& text, wchar_t simbol);
void TrimLeft(std::wstring& text, wchar_t simbol);
void TrimParamNull(QString& qStr);
void TrimParamNull(std::wstring& wstr);
QString SetStrIntRange(int iMin, int iMax);
QString SetStrDoubleRange(double dMin, double dMax, int iDoubleCount);
bool GetStrImeOrValueParam(std::wstring& wstr1, std::wstring& wstr2);
void InitParamTipVariable(ParamTipVariable* pstPTV);

void FixPathSeparatorSL(std::wstring& wsFile);
size_t GetIndexEndSlashOrBackSlash(const std::wstring& wsStr);
bool IsLibSeamline(const std::wstring& wsLibFile);
// Whether a library object's attributes name this library, the service and the command; the
// names are compared in place where the host offers it.
bool IsSeamlineObject(const vtapi::IUserParametersPtr& parameters, std::wstring_view service, int32_t command);

bool IsDocumentGraphic(const vtapi::IVeltraDocumentPtr& document);
bool IsDocumentSceth();
// The library's active document is a drawing or fragment; is a 3D model.
bool IsActive2DDocument();
bool IsActive3DDocument();
vtapi::IViewsPtr GetViewsDoc(vtapi::IVeltraDocumentPtr doc);
vtapi::IViewPtr GetActiveViewDoc(vtapi::IVeltraDocumentPtr doc);

// Conversions between the library's wide strings and UTF-8 (SQLite, pugixml, file names).
inline std::string ToUtf8(const std::wstring& text) { return vtapi::WideToUtf8(text); }
inline std::wstring FromUtf8(const std::string& text) { return vtapi::Utf8ToWide(text); }
// A file or folder name of the library's wide strings as a path: always through UTF-8, since a
// path made from a wide string converts by the C++ locale, which fails outside ASCII.
inline std::filesystem::path PathOf(const std::wstring& path) { return std::filesystem::path(ToUtf8(path)); }
