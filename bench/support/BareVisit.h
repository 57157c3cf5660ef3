#pragma once
// The walker's bare visit: every macro object of every view fetched as the walker fetches it,
// without reading a record; and the record-copy visit, which also copies each object's record
// bytes out of the host once and decodes nothing. The yardsticks of the benchmarks that walk a
// drawing's designations: no walk that reads the records can be cheaper than the second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "vtapi/VtAPI.h"
#include "vtapi/VtAPI2D.h"

// Calls visit with every macro object of every view; the sum of what it returns.
template <typename Visit>
long ForEachMacroObject(const vtapi::IViewsPtr& views, Visit visit) {
  long sum = 0;
  for (int32_t v = 0; v < views->GetCount(); ++v) {
    vtapi::IMacroObjectsPtr macros = vtapi::IDrawingContainerPtr(views->GetItem(v))->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) sum += visit(vtapi::IAPIObjectPtr(macros->GetItem(i)));
  }
  return sum;
}

inline long VisitMacroObjects(const vtapi::IViewsPtr& views) {
  return ForEachMacroObject(views, [](const vtapi::IAPIObjectPtr& object) {
    return vtapi::IVeltraAPIObjectPtr(object) ? 1L : 0L;
  });
}

// The bytes of the records copied out of the host.
inline long CopyMacroRecords(const vtapi::IViewsPtr& views) {
  return ForEachMacroObject(views, [](const vtapi::IAPIObjectPtr& object) {
    const vtapi::IUserParametersPtr attributes = object;
    return attributes ? static_cast<long>(attributes->GetUserData().size()) : 0L;
  });
}

// The bare visit as a benchmark: objects is the count of macro objects the drawing holds.
inline void RunBareVisit(benchmark::State& state, const vtapi::IViewsPtr& views, int64_t objects) {
  for (auto _ : state) benchmark::DoNotOptimize(VisitMacroObjects(views));
  state.SetItemsProcessed(state.iterations() * objects);
}

// The record-copy visit as a benchmark.
inline void RunRecordCopyVisit(benchmark::State& state, const vtapi::IViewsPtr& views, int64_t objects) {
  for (auto _ : state) benchmark::DoNotOptimize(CopyMacroRecords(views));
  state.SetItemsProcessed(state.iterations() * objects);
}
