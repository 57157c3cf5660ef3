// Command 220 over a drawing of 500 construction elements, against reading the same 500
// records' bytes and writing the same property values through the host's keepers directly.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "BenchHost.h"
#include "QtBenchmarkMain.h"
#include "Tables/CConstrWeldSeam.h"

namespace {

// A single fixture, built on first use and kept for the whole run, fills the active view with
// macros that all carry one weld joint. The command benchmark gives the fixture's views to its own
// command object and repeats the property pass. The floor benchmark walks the same macros itself
// through the fixture's property keepers. Both work on one drawing and neither restores its
// property values, so later passes overwrite earlier ones.
constexpr int kElements = 500;
constexpr vtapi::NumericId kRows[] = {227455031222ull, 267333539741ull, 269655078337ull, 264654842339ull,
                                      324108467355ull, 285524358730ull, 281540224441ull, 277814925733ull,
                                      255809499369ull, 259115252653ull, 265981889984ull};
// Only the floor uses these five ids, and the fixture does not add them to the configured ones.
// With the eleven of kRows they make sixteen property writes per element.
constexpr vtapi::NumericId kAlways[] = {5, 4, 202944359954ull, 210711833808ull, 157977729053ull};

VariableParam Variable(const wchar_t* name, double value) {
  VariableParam variable{};
  // For a one-letter name wcsncpy also fills indices 1 to 254 with zeros; a name of 255 or more
  // characters would get no terminator from it.
  std::wcsncpy(variable.name, name, 255);
  variable.value = value;
  return variable;
}

class BenchConstr {
 public:
  BenchConstr() : host_("seamline-constr-bench-", SEAMLINE_BENCH_DATA) {
    ParamLibCommand& settings = host_.App().GetParLib();
    settings.lParCom |= 0x10000;  // no wait message
    // Clearing the whole array first drops any ids the settings already held, so the copy below
    // leaves just those of kRows.
    std::fill(std::begin(settings.uIdSvConstr), std::end(settings.uIdSvConstr), 0);
    std::copy(std::begin(kRows), std::end(kRows), settings.uIdSvConstr);
    host_.App().SetCommandId(202);
    host_.App().InitParamSeamline();
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    CConstrWeldSeam placing;
    placing.InitParamDefault();
    CTextOboznSvHov& joint = placing.TextObozn();
    joint.SetSpZnHerTypeRObRTablSymRazd();
    joint.m_sStandart = L"ГОСТ 5264-80";
    joint.m_sTip = L"С2";
    joint.m_sImeFrw = L"сС2";
    joint.m_arrVar = {Variable(L"s", 4), Variable(L"b", 1), Variable(L"e", 8), Variable(L"g", 1.5)};
    vtapi::IDrawingContainerPtr view = views_->GetActiveView();
    for (int i = 0; i < kElements; ++i) {
      vtapi::IMacroObjectPtr macro = view->GetMacroObjects()->Add(0);
      macro->SetPlacement(i * 20.0, 0);
      vtapi::IDrawingObjectPtr(macro)->Update();
      placing.SaveParamMacroConstr(macro);
    }
    keepers_ = vtapi::IDocumentServicesPtr(host_.Drawing())->GetPropertyMng();
  }
  BenchConstr(const BenchConstr&) = delete;
  BenchConstr& operator=(const BenchConstr&) = delete;

  vtapi::IViewsPtr& Views() { return views_; }
  vtapi::IPropertyKeepersPtr& Keepers() { return keepers_; }
  CSeamline& App() { return host_.App(); }

 private:
  // Declared first so that it is destroyed last: the interface pointers below are released while
  // the host still exists.
  BenchHost host_;
  vtapi::IViewsPtr views_;
  vtapi::IPropertyKeepersPtr keepers_;
};

// The static is built on the first call, which both benchmarks make before their timed loops, so
// creating the elements is not measured.
BenchConstr& Bench() {
  static BenchConstr bench;
  return bench;
}

void BM_ConstrProperties_500(benchmark::State& state) {
  CSeamline& app = Bench().App();
  app.SetCommandId(220);
  CConstrWeldSeam command;
  command.SetViewsDoc(Bench().Views());
  for (auto _ : state) command.SetPropertyConstrParam();
  // Puts back the id the fixture had set, because the application object outlives this benchmark.
  app.SetCommandId(202);
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ConstrProperties_500)->Unit(benchmark::kMillisecond);

// The same records' bytes read and the same values written through the keepers.
void BM_ConstrPropertiesFloor_500(benchmark::State& state) {
  vtapi::IPropertyKeepersPtr& keepers = Bench().Keepers();
  vtapi::IPropertyMngPtr manager = keepers;
  vtapi::IDrawingContainerPtr view = Bench().Views()->GetActiveView();
  size_t bytes = 0;
  for (auto _ : state) {
    vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
      vtapi::IMacroObjectPtr macro = macros->GetItem(i);
      bytes += vtapi::IUserParametersPtr(macro)->GetUserData().size();
      vtapi::IPropertyKeeperPtr keeper = keepers->GetPropertyKeeper(macro);
      // The list holds only start pointers, so the matching end is picked by comparing with the
      // start of kAlways. 500 elements times 16 ids gives 8000 property lookups per iteration.
      for (const auto* ids : {std::begin(kAlways), std::begin(kRows)}) {
        const auto* end = ids == std::begin(kAlways) ? std::end(kAlways) : std::end(kRows);
        for (const auto* id = ids; id != end; ++id) {
          vtapi::IPropertyPtr property = manager->GetProperty(*id);
          vtapi::PropertyValue value;
          value.SetString(L"ГОСТ 5264-80-С2");
          if (property) keeper->SetPropertyValue(property, value);
        }
      }
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ConstrPropertiesFloor_500)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
