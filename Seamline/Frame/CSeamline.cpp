/*
 * Keeps the state that a running command works with: the pending error, the held document, the
 * interface options and the hot-points objects under edit. InitParamSeamline takes the host's
 * active document into the held pointers, and IsInitParamSeamline tells when that has to be done
 * again. A switch to another document for viewing is bracketed by GetActivateDocViewing and
 * SetActivateDocAfterViewing. A failing step records an id through SetLibError, which
 * MessageLibError shows later. ContextEditObjSeamline either finishes a context-panel command here
 * or leaves a command id for the caller to run.
 */
#include "CSeamline.h"

#include "HPEDITObjOther.h"
#include "HPEDITObjWeld.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <filesystem>
#include <stdexcept>

#include "DialogHostScope.h"
#include "ODBC/DataBaseFiles.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

bool IsEnableFunctionLibDoc(uint32_t uCommandId, vtapi::DocumentTypeEnum iDocType);

namespace {


// The error_code overload turns a failed status query into false instead of an exception.
bool FileExists(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(ToUtf8(path)), error);
}

std::wstring Line60() { return std::wstring(60, L'-') + L'\n'; }

// A null document is treated as unknown and gets 30399, so callers need no check of their own.
int DocumentKindTextId(const vtapi::IVeltraDocumentPtr& document) {
  switch (document ? document->GetDocumentType() : vtapi::vtDocumentUnknown) {
    case vtapi::vtDocumentDrawing: return 30393;
    case vtapi::vtDocumentFragment: {
      vtapi::IFragmentDocumentPtr fragment = document;
      return fragment && fragment->IsSketch() ? 30392 : 30394;
    }
    case vtapi::vtDocumentPart: return 30395;
    case vtapi::vtDocumentAssembly: return 30396;
    case vtapi::vtDocumentTechnologyAssembly: return 30397;
    default: return 30399;
  }
}

}  // namespace

CSeamline::CSeamline() { GetIconFontSeamline(); }

CSeamline::~CSeamline() {
  // The exchange empties each member before Release, so nothing reached from Release can find the
  // dying object through the getters. The 3D pointers and pvCWeldSymbols_ are only forgotten: they
  // are not owned here.
  kActivDoc_ = nullptr;
  kActiv2Doc_ = nullptr;
  kActiv3Doc_ = nullptr;
  ClearParam3D();
  if (HPEDITObjOther* other = std::exchange(pvCHPObjOther_, nullptr)) other->Release();
  if (HPEDITObjWeld* weld = std::exchange(pvCHPObjWeld_, nullptr)) weld->Release();
  pvCWeldSymbols_ = nullptr;
}

// The first error wins: with 30025 pending, a later 30024 is ignored, while 0 clears the record
// and kErrorCancelled replaces it. Once a cancel is pending nothing gets past it here, only
// ResetLibError removes it. The result is false in every case, so a failing step can return this
// call directly.
bool CSeamline::SetLibError(int iIdError, const wchar_t* wsErrorFunction) {
  if (iErrorId_ == kErrorCancelled) return false;
  if (iErrorId_ == 0 || iIdError == 0 || iIdError == kErrorCancelled) {
    iErrorId_ = iIdError;
    wsErrorFunction_ = wsErrorFunction ? wsErrorFunction : L"";
  }
  return false;
}

void CSeamline::ClearLibError() {
  if (iErrorId_ == kErrorCancelled) return;
  iErrorId_ = 0;
  wsErrorFunction_.clear();
}

// Only positive ids have a text; 0 and the negative silent statuses are returned without a
// message. The error stays pending after it is shown, so a caller that has dealt with it must
// clear it.
int CSeamline::MessageLibError() {
  if (iErrorId_ <= 0) return iErrorId_;
  std::wstring text = LoadStr(iErrorId_);
  if (!wsErrorFunction_.empty()) text += LoadStr(30015) + wsErrorFunction_ + L'"';
  LibMessage(text, vtapi::vtMessageError, false);
  return iErrorId_;
}

bool CSeamline::CheckApplicationRun() const {
  if (!g_VeltraApp) return false;
  int32_t major = 0, minor = 0, release = 0, build = 0;
  g_VeltraApp->GetVersion(major, minor, release, build);
  // Accepts 25.0.0 and anything newer, so 25.1 and 26.0 pass while 24.9 gets the message and
  // false.
  if (major > 25 || (major == 25 && (minor > 0 || (minor == 0 && release >= 0)))) return true;
  std::wstring text;
  try {
    // The pattern is loaded at run time and cannot be checked by the compiler; a malformed one
    // throws, and its raw text is shown instead.
    text = fmt::format(fmt::runtime(LoadStr(30001)), 25, 0, 0);
  } catch (const std::exception&) {
    text = LoadStr(30001);
  }
  LibMessage(text, vtapi::vtMessageInformation, true);
  return false;
}

// iIdFirstStart_ caches the answer: 0 not looked up yet, 1 settings file missing, 2 file present.
// An empty path leaves 0, so the next call tries again. The result is true at most once until
// SetFirstStart puts 0 back.
bool CSeamline::IsSeamlineFirstStart() {
  if (iIdFirstStart_ != 0) return false;
  const std::wstring path = GetPathLibConfigFile(L"Seamline.cfg");
  if (path.empty()) return false;
  if (FileExists(path)) {
    iIdFirstStart_ = 2;
    return false;
  }
  iIdFirstStart_ = 1;
  // Ids from 229 up still record the first start but do not report it.
  return uCommandId_ < 229;
}

bool CSeamline::IsInitParamSeamline() {
  if (!kActivDoc_) return true;
  // While a viewing switch is in progress the held document stays, even though the host shows
  // another one.
  if (!bUpdateParamDoc_) return false;
  vtapi::IVeltraDocumentPtr active = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  return !active || !vtapi::IsSameObject(active, kActivDoc_);
}

bool CSeamline::InitParamSeamline() {
  // Cleared before any test, so each early return leaves no document from an earlier run behind.
  kActivDoc_ = nullptr;
  kActiv2Doc_ = nullptr;
  kActiv3Doc_ = nullptr;
  vtapi::IVeltraDocumentPtr active = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  if (!active) return true;
  const auto type = active->GetDocumentType();
  if (type == vtapi::vtDocumentSpecification || type == vtapi::vtDocumentTextual) return true;
  const bool enabled = IsEnableFunctionLibDoc(uCommandId_, type);
  kActivDoc_ = active;
  // The 2D and 3D pointers are conversions of the same document; Is2Doc and Is3Doc tell by them
  // what it supports. They stay set even when the command is then refused because it is not
  // enabled for this type.
  kActiv2Doc_ = active;
  kActiv3Doc_ = active;
  bActivDrawing_ = type == vtapi::vtDocumentDrawing;
  return !enabled;
}

vtapi::IVeltraDocumentPtr CSeamline::GetActivateDocViewing() {
  bUpdateParamDoc_ = false;
  return kActivDoc_;
}

void CSeamline::SetActivateDocAfterViewing(vtapi::IVeltraDocumentPtr& docOld) {
  if (!docOld) return;
  if (g_VeltraApp) g_VeltraApp->SetActiveDocument(docOld);
  // After GetActivateDocViewing the flag is false, so the parameters are not read again for the
  // document being put back. Raising the flag must stay after this test, or each return from
  // viewing would read them anew.
  if (bUpdateParamDoc_) InitParamSeamline();
  bUpdateParamDoc_ = true;
}

int32_t CSeamline::GetCommandMacroObj(vtapi::IMacroObjectPtr& macro) {
  vtapi::IUserParametersPtr attributes = macro;
  if (!attributes) return 0;
  // A command number means something only within one library, so the library file and the service
  // name are both compared before it is read.
  if (!IsLibSeamline(attributes->GetLibraryFileName())) return 0;
  if (attributes->GetServiceName() != kServiceName) return 0;
  return attributes->GetCommandNumber();
}

int32_t CSeamline::GetCommandSelectedObj(vtapi::IMacroObjectPtr& macro) {
  // Emptied first and filled only at the end, so macro is set exactly when the result is positive.
  // Only the first selected object is looked at.
  macro = nullptr;
  vtapi::IVeltraDocumentPtr active = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  vtapi::IVeltraDocument2DPtr document2D = active;
  if (!document2D) return 0;
  vtapi::ISelectionManagerPtr selection = document2D->GetSelectionManager();
  vtapi::IVeltraAPIObjectPtr first = selection && selection->GetCount() > 0 ? selection->GetItem(0) : nullptr;
  if (!first || first->GetObjectType() != vtapi::vtObjectMacroObject) return 0;
  vtapi::IMacroObjectPtr selected = first;
  if (!selected) return 0;
  const int32_t command = GetCommandMacroObj(selected);
  if (command <= 0) return 0;
  macro = selected;
  return command;
}

uint32_t RunningCommandId() { return g_CSeamline ? g_CSeamline->GetCommandId() : 0; }

bool FailLibStep(int32_t id, const wchar_t* function) { return g_CSeamline ? g_CSeamline->SetLibError(id, function) : false; }

bool IsRunningInterfaceOption(int32_t bit) { return g_CSeamline && g_CSeamline->IsParInterfase(bit, -1); }

bool CSeamline::IsParInterfase(int32_t lParam, int iDopIntefase) const {
  // A negative iDopIntefase selects the slot of the running command, for example 206 reads slot 5;
  // a command without a slot has no option set. Slot 4 belongs to no command and is reached only
  // by passing 4. One common bit with lParam is enough for true.
  int index = iDopIntefase;
  if (index < 0) {
    switch (uCommandId_) {
      case 200: index = 0; break;
      case 202: index = 1; break;
      case 228: index = 2; break;
      case 203: index = 3; break;
      case 206: index = 5; break;
      case 207: index = 6; break;
      case 209: index = 7; break;
      case 210: index = 8; break;
      case 208: index = 9; break;
      default: return false;
    }
  }
  if (index >= kInterfaseParComCount) return false;
  return (stParamLib_.lInterfaseParCom[index] & lParam) != 0;
}

vtapi::vtShelfDirectionEnum CSeamline::GetRotateShelfDirection(vtapi::vtShelfDirectionEnum shelfDirection,
                                                               bool bRotate) {
  // With bRotate the shelf turns counterclockwise, right to up to left to down and back to right;
  // without it the turn is clockwise. One call therefore undoes the other, and directions outside
  // these four come back unchanged.
  switch (shelfDirection) {
    case vtapi::vtLSRight: return bRotate ? vtapi::vtLSUp : vtapi::vtLSDown;
    case vtapi::vtLSUp: return bRotate ? vtapi::vtLSLeft : vtapi::vtLSRight;
    case vtapi::vtLSLeft: return bRotate ? vtapi::vtLSDown : vtapi::vtLSUp;
    case vtapi::vtLSDown: return bRotate ? vtapi::vtLSRight : vtapi::vtLSLeft;
    default: return shelfDirection;
  }
}

QRect CSeamline::GetRectScreen() {
  vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils();
  int32_t x = 0, y = 0, width = 0, height = 0;
  // The host's geometry is preferred; Qt's primary screen is the fallback, and without a screen
  // the rectangle is empty.
  if (utils && utils->GetScreenAvailableGeometry(x, y, width, height)) return QRect(x, y, width, height);
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

bool CSeamline::GetTextInfoDoc(std::wstring& wstr) {
  vtapi::IVeltraDocumentPtr active = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  if (!active) {
    wstr = LoadStr(30011);
    return false;
  }
  const QList<uint> date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toUcs4();
  wstr = Line60() + LoadStr(30391) + std::wstring(date.begin(), date.end()) + L'\n';
  // The active document only decides whether there is a text at all; kind and name come from the
  // held document, and without one the unknown kind is used with an empty name.
  const std::wstring kind = LoadStr(DocumentKindTextId(kActivDoc_));
  std::wstring name = kActivDoc_ ? kActivDoc_->GetPathName() : std::wstring();
  // The separator is added only to a path that lacks it, so a document without a path does not get
  // a name starting with a slash.
  if (!name.empty() && name.back() != L'/') name += L'/';
  if (kActivDoc_) name += kActivDoc_->GetFileName();
  try {
    wstr += fmt::format(fmt::runtime(LoadStr(30398)), kind, name);
  } catch (const std::exception&) {
    wstr += kind + L' ' + name;
  }
  wstr += Line60();
  return true;
}

void CSeamline::GetIconFontSeamline() {
  // A font name once found is kept; while it is empty, each call searches again.
  if (!wstrFontIcon_.empty()) return;
  vtapi::ILibraryManagerPtr manager = g_VeltraApp ? g_VeltraApp->GetLibraryManager() : nullptr;
  vtapi::IProceduresLibrariesPtr libraries = manager ? manager->GetProceduresLibraries() : nullptr;
  vtapi::IProceduresLibraryPtr entry = libraries ? libraries->FindByName(kSeamlineDisplayName) : nullptr;
  if (entry) wstrFontIcon_ = entry->GetIconFontName();
  if (!wstrFontIcon_.empty()) return;
  if (!IsLibError()) SetLibError(30024, L"CSeamline::GetIconFontSeamline()");
  LibMessage(31149, vtapi::vtMessageError, false);
}

namespace {

// A hot-points object of the selected designation for a context-panel command; null when the
// selection holds none.
template <class HotPoints>
HotPoints* NewContextHotPoints() {
  // An object that fails to initialise, finds no designation or throws is dropped before
  // KeepHotPointsObject sees it, so only a usable object is kept.
  try {
    vtapi::SmartPtr<HotPoints> object(new HotPoints());
    if (!object->InitParamHPEDITObj(0) || object->GetTypeObozn() == kTypeOboznNone) return nullptr;
    KeepHotPointsObject(object.get());
    return object.get();
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool RunWeldToggle(HPEDITObjWeld* weld, uint32_t commandId) {
  // A missing object counts as handled, so the result is true on every path and the command is not
  // passed on.
  if (!weld) return true;
  switch (commandId) {
    case 600: weld->SetArrowL(); break;
    case 601: weld->SetArrowR(); break;
    case 602: weld->SetWeldSeamAssem(); break;
    case 603: weld->SetWeldSeamClosed(); break;
    case 605: weld->SetTextUp(); break;
    case 606: weld->SetTextDown(); break;
    case 607: weld->SetWeldSeamFront(); break;
    case 608: weld->SetWeldSeamReverse(); break;
    case 611: weld->SetWeldSeamISOPerfer(); break;
    case 612: weld->SetWeldSeamISOAssemUp(); break;
    case 613: weld->SetWeldSeamISOAssemDown(); break;
    default: break;
  }
  return true;
}

bool RunOtherToggle(HPEDITObjOther* other, uint32_t commandId) {
  if (!other) return true;
  switch (commandId) {
    case 618: other->SetOtherSeamClosed(); break;
    case 619: other->SetOtherSeamFront(); break;
    case 620: other->SetOtherSeamReverse(); break;
    case 621: other->SetOtherTypeSeam(true); break;
    case 622: other->SetOtherTypeSeam(false); break;
    default: break;
  }
  return true;
}

}  // namespace

bool CSeamline::ContextEditObjSeamline() {
  if (uCommandId_ < 600 || uCommandId_ > 622) return false;
  // Ids 600 to 613 need a weld object and 618 to 622 one of the other kind; an object already
  // under edit is reused. Ids 614 to 617 need neither.
  if (uCommandId_ <= 613 && !pvCHPObjWeld_ && !NewContextHotPoints<HPEDITObjWeld>()) return false;
  if (uCommandId_ >= 618 && !pvCHPObjOther_ && !NewContextHotPoints<HPEDITObjOther>()) return false;
  bool handled = true;
  switch (uCommandId_) {
    // Changing the id and answering false passes the work on: 609 becomes 215 and 610 becomes 216,
    // which the dispatcher runs as ordinary commands.
    case 609: uCommandId_ = 215; handled = false; break;
    case 610: uCommandId_ = 216; handled = false; break;
    case 604:
    case 614:
    case 617: handled = false; break;
    case 615: break;
    case 616:
      if (g_VeltraApp) g_VeltraApp->RunHostCommand(35728, true);
      break;
    default:
      handled = uCommandId_ <= 613 ? RunWeldToggle(pvCHPObjWeld_, uCommandId_)
                                   : RunOtherToggle(pvCHPObjOther_, uCommandId_);
      break;
  }
  // Every command that got past the checks ends here, so a hot-points object serves one context
  // command, including one that existed before it.
  DropHotPointsObjects();
  return handled;
}

