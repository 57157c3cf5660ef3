#include "CSeamline.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace {

void OnDocumentEvent(const vtapi::IVeltraDocumentPtr& document) { CreateObjectEventsDocument(document); }

vtapi::IApplicationEventsPtr ApplicationEvents() {
  return g_VeltraApp ? g_VeltraApp->GetApplicationEvents() : nullptr;
}

}  // namespace

void CreateSeamlineEvents() {
  vtapi::IApplicationEventsPtr events = ApplicationEvents();
  if (events) {
    events->AddCreateDocumentHandler(kSeamlineDisplayName, OnDocumentEvent);
    events->AddOpenDocumentHandler(kSeamlineDisplayName, OnDocumentEvent);
    events->AddChangeActiveDocumentHandler(kSeamlineDisplayName, OnDocumentEvent);
  }
  CreateObjectEventsDocument(g_VeltraApp ? g_VeltraApp->GetActiveDocument() : nullptr);
}

void CreateObjectEventsDocument(const vtapi::IVeltraDocumentPtr&) {
  if (g_CSeamline && g_CSeamline->IsInitParamSeamline()) g_CSeamline->InitParamSeamline();
}

void RemoveSeamlineEvents() {
  vtapi::IApplicationEventsPtr events = ApplicationEvents();
  if (events) events->RemoveAllHandlers(kSeamlineDisplayName);
}
