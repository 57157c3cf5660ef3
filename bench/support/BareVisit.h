#pragma once
// The walker's bare visit: every macro object of every view fetched as the walker fetches it,
// without reading a record. The yardstick of the benchmarks that walk a drawing's designations.
#include <benchmark/benchmark.h>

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

// The bare visit as a benchmark: objects is the count of macro objects the drawing holds.
inline void RunBareVisit(benchmark::State& state, const vtapi::IViewsPtr& views, int64_t objects) {
  for (auto _ : state) benchmark::DoNotOptimize(VisitMacroObjects(views));
  state.SetItemsProcessed(state.iterations() * objects);
}
