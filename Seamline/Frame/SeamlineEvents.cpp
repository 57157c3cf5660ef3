// The library's subscriptions to application and document events: keys, documents created,
// opened or activated, saving for an older host version, and the object events of the active
// drawing, through which designations follow the host's own edit operations.
#include <vector>

#include "CDataMacro.h"
#include "CSeamNumberIndex.h"
#include "CSeamline.h"
#include "HPEDITObjOther.h"
#include "HPEDITObjWeld.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "TransformDataVer.h"

namespace {

using Objects = std::vector<vtapi::IDrawingObjectPtr>;

vtapi::IApplicationEventsPtr ApplicationEvents() {
  return g_VeltraApp ? g_VeltraApp->GetApplicationEvents() : nullptr;
}

vtapi::IDocument2DObjectEventsPtr ObjectEventsOf(const vtapi::IVeltraDocumentPtr& document) {
  if (!document || !IsDocumentGraphic(document) || !vtapi::IVeltraDocument2DPtr(document)) return nullptr;
  vtapi::IDocument2DEventsSourcePtr source = document;
  return source ? source->GetObjectEvents(kSeamlineDisplayName) : nullptr;
}

// Runs the host's edit on a temporary hot-points object of the designation; other joints have
// nothing to do when they are created.
template <class HotPoints>
void EditDesignation(int32_t command, vtapi::IMacroObjectPtr& macro, slExternalEditing typeEdit) {
  vtapi::SmartPtr<HotPoints> object(new HotPoints());
  if (!object->InitParamHPEDITObj(command, macro)) return;
  switch (typeEdit) {
    case slDeleteObject: object->Lib_Delete(); break;
    case slMoveObject: object->Lib_Move(); break;
    case slRotateObject: object->Lib_Rotate(); break;
    case slScaleObject: object->Lib_Scale(); break;
    case slSymmetryObject: object->Lib_Symmetry(); break;
    case slCopyObject: object->Lib_Copy(); break;
    case slTransformObject: object->Lib_Transform(); break;
    case slCreateObject:
      if constexpr (requires { object->Lib_AddToModel(); }) object->Lib_AddToModel();
      break;
  }
}

bool OnObjects(const Objects& objects, slExternalEditing typeEdit) {
  CSeamNumberIndex::DesignationsChanged();
  ExternalEditingMacroObj(objects, typeEdit);
  return true;
}

// -------------------------------------------------------------- application events

bool OnIsNeedConvertToSavePrevious(const vtapi::IVeltraDocumentPtr& document, vtapi::vtSaveDocumentVersionEnum version,
                                   const vtapi::ISaveToPreviousParamPtr&, bool& needConvert) {
  needConvert = document && IsConvertToSavePrevious(document->GetDocumentType(), version);
  return true;
}

void OnBeginConvertToSavePrevious(const vtapi::IVeltraDocumentPtr& document, vtapi::vtSaveDocumentVersionEnum version,
                                  const vtapi::ISaveToPreviousParamPtr&) {
  if (document && IsConvertToSavePrevious(document->GetDocumentType(), version))
    ConvertSaveObjAllOboznSvHov(document, GetSaveDataVersion(version));
}

bool OnKeyDown(int32_t&, int32_t, const vtapi::IPressedKeysPtr& pressedKeys) {
  if (!g_CSeamline || !pressedKeys) return true;
  if (pressedKeys->IsShift()) {
    g_CSeamline->SetDownKey(slPressShift);
  } else if (pressedKeys->IsCtrl()) {
    g_CSeamline->SetDownKey(slPressCtrl);
  }
  return true;
}

bool OnKeyUp(int32_t&, int32_t, const vtapi::IPressedKeysPtr&) {
  if (g_CSeamline) g_CSeamline->SetDownKey(slPressNo);
  return true;
}

void OnCreateDocument(const vtapi::IVeltraDocumentPtr& document) { CreateObjectEventsDocument(document); }
void OnOpenDocument(const vtapi::IVeltraDocumentPtr& document) { CreateObjectEventsDocument(document); }

void OnChangeActiveDocument(const vtapi::IVeltraDocumentPtr& document) {
  RamoveObjectEventsDocument();
  CreateObjectEventsDocument(document);
}

}  // namespace

void CreateSeamlineEvents() {
  vtapi::IApplicationEventsPtr events = ApplicationEvents();
  vtapi::IApplicationEditEventsPtr editEvents = events;
  if (editEvents) {
    editEvents->AddIsNeedConvertToSavePreviousHandler(kSeamlineDisplayName, OnIsNeedConvertToSavePrevious);
    editEvents->AddBeginConvertToSavePreviousHandler(kSeamlineDisplayName, OnBeginConvertToSavePrevious);
    editEvents->AddKeyDownHandler(kSeamlineDisplayName, OnKeyDown);
    editEvents->AddKeyUpHandler(kSeamlineDisplayName, OnKeyUp);
  }
  if (events) {
    events->AddCreateDocumentHandler(kSeamlineDisplayName, OnCreateDocument);
    events->AddOpenDocumentHandler(kSeamlineDisplayName, OnOpenDocument);
    events->AddChangeActiveDocumentHandler(kSeamlineDisplayName, OnChangeActiveDocument);
  }
  CreateObjectEventsDocument(g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr);
}

void CreateObjectEventsDocument(const vtapi::IVeltraDocumentPtr& document) {
  if (g_CSeamline && g_CSeamline->IsInitParamSeamline()) g_CSeamline->InitParamSeamline();
  vtapi::IDocument2DObjectEventsPtr events = ObjectEventsOf(document);
  if (!events) return;
  events->RemoveAllHandlers();  // a document is subscribed once, however often it is announced
  events->SetObjectTypeFilter({vtapi::vtDrMacro});
  events->AddCreateObjectHandler([](const Objects& objects) { return OnObjects(objects, slCreateObject); });
  events->AddDeleteObjectHandler([](const Objects& objects) { return OnObjects(objects, slDeleteObject); });
  events->AddMoveObjectHandler([](const Objects& objects) { return OnObjects(objects, slMoveObject); });
  events->AddRotateObjectHandler([](const Objects& objects) { return OnObjects(objects, slRotateObject); });
  events->AddScaleObjectHandler([](const Objects& objects) { return OnObjects(objects, slScaleObject); });
  events->AddSymmetryObjectHandler([](const Objects& objects) { return OnObjects(objects, slSymmetryObject); });
  events->AddCopyObjectHandler([](const Objects& objects) { return OnObjects(objects, slCopyObject); });
  events->AddTransformObjectHandler([](const Objects& objects) { return OnObjects(objects, slTransformObject); });
}

void RamoveObjectEventsDocument() {
  vtapi::IVeltraDocumentsPtr documents = g_VeltraApp ? g_VeltraApp->GetDocuments() : nullptr;
  const int32_t count = documents ? documents->GetCount() : 0;
  for (int32_t i = 0; i < count; ++i)
    if (vtapi::IDocument2DObjectEventsPtr events = ObjectEventsOf(documents->GetItem(i))) events->RemoveAllHandlers();
}

void RemoveSeamlineEvents() {
  RamoveObjectEventsDocument();
  vtapi::IApplicationEventsPtr events = ApplicationEvents();
  if (events) events->RemoveAllHandlers(kSeamlineDisplayName);
}

bool IsConvertToSavePrevious(vtapi::DocumentTypeEnum iDocType, vtapi::vtSaveDocumentVersionEnum version) {
  const bool olderTarget = version == vtapi::vtSDV_Veltra_18_Sp1 || version == vtapi::vtSDV_Veltra_19;
  return olderTarget && (iDocType == vtapi::vtDocumentDrawing || iDocType == vtapi::vtDocumentFragment);
}

void ConvertSaveObjAllOboznSvHov(const vtapi::IVeltraDocumentPtr& document, int versionData) {
  if (!g_CSeamline && !CreateCSeamline(false)) return;
  vtapi::IVeltraDocument2DPtr document2D = document;
  vtapi::IViewsAndLayersManagerPtr manager = document2D ? document2D->GetViewsAndLayersManager() : nullptr;
  vtapi::IViewsPtr views = manager ? manager->GetViews() : nullptr;
  const int32_t viewCount = views ? views->GetCount() : 0;
  for (int32_t v = 0; v < viewCount; ++v) {
    vtapi::IDrawingContainerPtr container = views->GetItem(v);
    vtapi::IMacroObjectsPtr macros = container ? container->GetMacroObjects() : nullptr;
    const int32_t count = macros ? macros->GetCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
      vtapi::IMacroObjectPtr macro = macros->GetItem(i);
      CDataMacro data(nullptr, 0, nullptr, nullptr, nullptr);
      const int32_t kind = data.LoadMacroObozn2D(macro);
      // Other joints have no old record layout: they keep theirs.
      if (kind == kTypeOboznNone || kind == kTypeOboznOther) continue;
      data.SetSaveDocVersion(versionData);
      const ParamMacroObozn& record = *data.GetParData();
      data.SaveMacroObozn2D(macro, nullptr, kind, record.dDlina, record.lSostavTextTabl, record.iCountHov, nullptr);
    }
  }
}

void ExternalEditingMacroObj(const std::vector<vtapi::IDrawingObjectPtr>& objects, slExternalEditing typeEdit) {
  for (const auto& object : objects) {
    vtapi::IMacroObjectPtr macro = object;
    if (!macro) continue;
    const int32_t command = CSeamline::GetCommandMacroObj(macro);
    try {
      if (command == 200) {
        EditDesignation<HPEDITObjWeld>(command, macro, typeEdit);
      } else if (command >= 206 && command <= 210 && typeEdit != slCreateObject) {
        EditDesignation<HPEDITObjOther>(command, macro, typeEdit);
      }
    } catch (const std::exception&) {
      // A designation that cannot be taken up is left as the host made it.
    }
  }
}
