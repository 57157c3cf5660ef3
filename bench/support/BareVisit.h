#pragma once
// The walker's bare visit: every macro object of every view fetched as the walker fetches it,
// without reading a record. The yardstick of the benchmarks that walk a drawing's designations.
#include <cstdint>

#include "vtapi/VtAPI.h"
#include "vtapi/VtAPI2D.h"

inline long VisitMacroObjects(const vtapi::IViewsPtr& views) {
  long visited = 0;
  for (int32_t v = 0; v < views->GetCount(); ++v) {
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views->GetItem(v))->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i)
      visited += vtapi::IVeltraAPIObjectPtr(vtapi::IAPIObjectPtr(macros->GetItem(i))) ? 1 : 0;
  }
  return visited;
}
