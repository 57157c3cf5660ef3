// Entry points of the drawing library and the callbacks it registers with the host.

#include "CSeamline.h"
#include "HPEDITObjOther.h"
#include "HPEDITObjWeld.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLResources.h"
#include "SLHelpers.h"
#include "QDialogInfoLib.h"

#define SEAMLINE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int32_t kAppBoardShownBit = 1 << 7;  // lParCom3: the library's application panel is shown

vtapi::DocumentTypeEnum ActiveDocumentType() {
  vtapi::IVeltraDocumentPtr active = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  return active ? active->GetDocumentType() : vtapi::vtDocumentUnknown;
}

// -------------------------------------------------------------- the six callbacks

void RunCommandCallback(uint32_t uCommandId, vtapi::vtRunCommandModeEnum) { RunSeamlineCommand(uCommandId); }

int WeldCheckedState(const HPEDITObjWeld& weld, uint32_t iCommandId) {
  switch (iCommandId) {
    case 600: return weld.GetArrowL();
    case 601: return weld.GetArrowR();
    case 602: return weld.GetWeldSeamAssem();
    case 603: return weld.GetWeldSeamClosed();
    case 605: return weld.GetTextUp();
    case 606: return weld.GetTextDown();
    case 607: return weld.GetWeldSeamFront();
    case 608: return weld.GetWeldSeamReverse();
    case 611: return weld.GetWeldSeamISOPerfer();
    case 612: return weld.GetWeldSeamISOAssemUp();
    case 613: return weld.GetWeldSeamISOAssemDown();
    default: return 0;
  }
}

int OtherCheckedState(const HPEDITObjOther& other, uint32_t iCommandId) {
  switch (iCommandId) {
    case 618: return other.GetOtherSeamClosed();
    case 619: return other.GetOtherSeamFront();
    case 620: return other.GetOtherSeamReverse();
    case 621: return other.GetOtherTypeSeam(true);
    case 622: return other.GetOtherTypeSeam(false);
    default: return 0;
  }
}

// The running command is checked; the context-panel commands show the state of the
// designation under edit while its hot-points object exists.
int32_t CheckedState(uint32_t iCommandId) {
  if (iCommandId == g_CSeamline->GetCommandId()) return 1;
  if (iCommandId >= 600 && iCommandId <= 613 && g_CSeamline->GetHPEDITObjWeld())
    return WeldCheckedState(*g_CSeamline->GetHPEDITObjWeld(), iCommandId);
  if (iCommandId >= 618 && iCommandId <= 622 && g_CSeamline->GetHPEDITObjOther())
    return OtherCheckedState(*g_CSeamline->GetHPEDITObjOther(), iCommandId);
  return 0;
}

void LibCommandState(uint32_t iCommandId, bool& bEnable, int32_t& iChecked, std::wstring& wsReasonStr) {
  if (!g_VeltraApp || !CreateCSeamline(false)) return;
  iCommandId = MapCommandAlias(iCommandId);
  bEnable = IsEnableFunctionLibDoc(iCommandId, ActiveDocumentType());
  LibGetDisableReason(static_cast<int>(iCommandId), wsReasonStr);
  iChecked = CheckedState(iCommandId);
}

const wchar_t* WeldPanelName(int kind) {
  const bool arrowByUser = g_CSeamline->IsParCom(1 << 4);
  switch (kind) {
    case 0:
    case 1: return arrowByUser ? L"IDVPAN_LIB_WELD_ST_NST1" : L"IDVPAN_LIB_WELD_ST_NST";
    case 2: return arrowByUser ? L"IDVPAN_LIB_WELD_ODIN1" : L"IDVPAN_LIB_WELD_ODIN";
    case 3: return L"IDVPAN_LIB_WELD_UPR";
    case 4:
    case 5: return L"IDVPAN_LIB_WELD_ISODIN";
    default: return nullptr;
  }
}

const wchar_t* ContextPanelName(int32_t command, vtapi::IMacroObjectPtr& macro) {
  switch (command) {
    case 200: return WeldPanelName(ReadChosenDesignationKind(macro));
    case 202: return L"IDVPAN_LIB_CONSTR";
    case 206:
    case 207:
    case 209: return L"IDVPAN_LIB_OTHER_REST";
    case 210: return L"IDVPAN_LIB_OTHER_BRECK";
    default: return nullptr;
  }
}

bool FillContextPanel(vtapi::IContextPanel& contextPanel) {
  vtapi::IVeltraDocumentPtr active = g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr;
  vtapi::IVeltraDocument2DPtr document2D = active;
  if (!document2D) return false;
  vtapi::IMacroObjectPtr macro;
  if (!CreateCSeamline(false)) return false;
  const int32_t command = g_CSeamline->GetCommandSelectedObj(macro);
  if (command <= 0) return false;
  const wchar_t* panel = ContextPanelName(command, macro);
  if (!panel) return false;
  contextPanel.SetPanelResource(panel);
  return true;
}

int GetMenuId() { return 100; }

// A hot-points object for the host, kept by the application object as the object under edit.
template <class HotPoints>
vtapi::ILibraryHotPointsObject* KeptHotPoints(int32_t command) {
  vtapi::SmartPtr<HotPoints> object(new HotPoints());
  if (!object->InitParamHPEDITObj(command)) return nullptr;
  KeepHotPointsObject(object.get());
  return object.get();  // the application object's reference holds it until the host takes its own
}

vtapi::ILibraryHotPointsObject* GetHotPointsObject(vtapi::IVeltraAPIObjectPtr currentObject) {
  if (!currentObject || currentObject->GetObjectType() != vtapi::vtObjectMacroObject) return nullptr;
  vtapi::IMacroObjectPtr current = currentObject;
  if (!current || !CreateCSeamline(false)) return nullptr;
  vtapi::IMacroObjectPtr selected;
  const int32_t command = g_CSeamline->GetCommandSelectedObj(selected);
  if (!selected || !vtapi::IsSameObject(selected, current)) return nullptr;
  try {
    if (command == 200) {
      ReadChosenDesignationKind(selected);  // an unreadable record says why; its leader stays editable
      return KeptHotPoints<HPEDITObjWeld>(command);
    }
    if (command >= 206 && command <= 210) return KeptHotPoints<HPEDITObjOther>(command);
  } catch (const std::exception&) {
  }
  return nullptr;
}

vtapi::ILibraryPropertiesObject* GetPropertiesObject(vtapi::IVeltraAPIObjectPtr) { return nullptr; }

}  // namespace

// -------------------------------------------------------------- exports for the host

SEAMLINE_EXPORT bool LoadVeltraLibrary(vtapi::IApplication& app, vtapi::IVeltraLibraryActions& libraryActions) {
  g_VeltraApp = &app;
  if (!LoadBondara()) return false;
  if (!CreateCSeamlineObject()) return false;
  libraryActions.AddRunCommandHandler(RunCommandCallback);
  libraryActions.AddFillContextPanelHandler(FillContextPanel);
  libraryActions.AddLibCommandStateHandler(LibCommandState);
  libraryActions.AddGetMenuIdHandler(GetMenuId);
  libraryActions.AddGetHotPointsObjectHandler(GetHotPointsObject);
  libraryActions.AddGetPropertiesObjectHandler(GetPropertiesObject);
  LoadResources();
  CreateSeamlineEvents();
  return true;
}

SEAMLINE_EXPORT void UnloadVeltraLibrary() {
  if (g_VeltraApp) RemoveSeamlineEvents();
  bool appBoardShown = false;
  if (g_CSeamline) {
    appBoardShown = g_CSeamline->IsParCom3(kAppBoardShownBit);
    DeleteCSeamline();
  }
  if (g_VeltraApp) FreeBondara(appBoardShown);
  FreeResources();
  g_VeltraApp = nullptr;
}
