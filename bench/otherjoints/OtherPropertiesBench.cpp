// Other-joint designations in an emulated host: command 226 over a drawing of 1,000 soldered
// joints against writing the same property values through the host's keepers directly; and one
// cursor move while the shelf start is placed, the shelf text linked to an item of a drawing
// with 200 requirement items.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "BenchHost.h"
#include "CConnectOther.h"
#include "CDataMacro.h"
#include "QtBenchmarkMain.h"
#include "vtapi/VtTechnicalDemand.h"

namespace {

// Sets how many macros the constructor tries to create and serves as the per-iteration item count
// of both property benchmarks. The creation loop can stop early, so the "designations" counter
// shows how many macro objects the view really holds.
constexpr int kDesignations = 1000;
constexpr int kRequirements = 200;

// Property ids the constructor copies into uIdSvSoldering. The direct benchmark walks the same
// array, so both sides address the same properties.
constexpr vtapi::NumericId kRows[] = {303180599064ull, 309583062371ull, 163553665343ull, 265534874050ull,
                                      241637990644ull, 267333539741ull, 144572929447ull, 148514943132ull,
                                      233433836033ull, 267494429834ull, 132943248574ull};

// The command with its placement state reachable.
class Soldering : public CConnectOther {
 public:
  // Sets the texts and shelf settings that the later placements use. It runs once before the
  // creation loop and again after it.
  void Prepare(const vtapi::IViewsPtr& views) {
    SetViewsDoc(views);
    m_phantomGroup = CreateDrawingGroupOrPhantom(true, nullptr);
    textOther_.SetObozn(L"ПОС 61", slNumTmp);
    textOther_.SetStandart(L"ГОСТ 21931-76");
    textOther_.SetNumTT(1);
    m_stTabPar.bCreateSsilka = true;
    m_stTabPar.iStateDlina = vtapi::vtCheckFixed;
    m_stTabPar.dDlina = 30;
    m_stTabPar.lIndexTypePolka = 5;
  }
  // Starts a leader at the origin, then sets the step to slStepPointPolka by hand, so the next
  // placement event is handled as the shelf start. On failure the step keeps its old value.
  bool StartLeader() {
    if (!SetStartParamCursor(0, 0)) return false;
    slStep_ = slStepPointPolka;
    return true;
  }
};

// Drawing shared by the three benchmarks. host_ is declared first and so destroyed last, after the
// interface pointers and the placing command that depend on it.
class BenchOtherJoints {
 public:
  BenchOtherJoints() : host_("seamline-other-bench-", SEAMLINE_BENCH_DATA) {
    ParamLibCommand& settings = host_.App().GetParLib();
    settings.lParCom |= 0x10000;  // no wait message
    // Zeroing the array first leaves the slots beyond the eleven copied ids at 0.
    std::fill(std::begin(settings.uIdSvSoldering), std::end(settings.uIdSvSoldering), 0);
    std::copy(std::begin(kRows), std::end(kRows), settings.uIdSvSoldering);
    host_.App().SetCommandId(206);
    host_.App().InitParamSeamline();
    views_ = vtapi::IVeltraDocument2DPtr(host_.Drawing())->GetViewsAndLayersManager()->GetViews();
    vtapi::ITechnicalDemandPtr tt = host_.Drawing();
    for (int i = 0; i < kRequirements; ++i) {
      vtapi::ITextLinePtr line = tt->GetText()->AddLine();
      line->AddItem()->SetStr(L"Пункт " + std::to_wstring(i));
      vtapi::ITextParagraphPtr(line)->SetParagraphState(vtapi::vtParagraphNumbered);
    }
    tt->Update();
    placing_.Prepare(views_);
    for (int i = 0; i < kDesignations; ++i) {
      if (!placing_.StartLeader()) break;
      placing_.Create2DMacroOtherObozn();
      // Clears the base leader before the next pass starts its own.
      placing_.ClearBaseLeader();
    }
    keepers_ = vtapi::IDocumentServicesPtr(host_.Drawing())->GetPropertyMng();
    placing_.Prepare(views_);  // a creation resets the requirement item
    // Leaves one placement in progress, which the cursor benchmark then moves.
    placing_.StartLeader();
  }
  BenchOtherJoints(const BenchOtherJoints&) = delete;
  BenchOtherJoints& operator=(const BenchOtherJoints&) = delete;

  Soldering& Placing() { return placing_; }
  vtapi::IViewsPtr& Views() { return views_; }
  vtapi::IPropertyKeepersPtr& Keepers() { return keepers_; }
  CSeamline& App() { return host_.App(); }

 private:
  BenchHost host_;
  vtapi::IViewsPtr views_;
  vtapi::IPropertyKeepersPtr keepers_;
  Soldering placing_;
};

// Built on the first call. The benchmarks call it ahead of their timed loops, so creating the
// drawing is not measured.
BenchOtherJoints& Bench() {
  static BenchOtherJoints bench;
  return bench;
}

// Switches the shared application to command 226 for the timed loop and back to 206 afterwards,
// because the placement state of the other benchmark belongs to that command.
void BM_RewriteOtherJointProperties(benchmark::State& state) {
  CSeamline& app = Bench().App();
  app.SetCommandId(226);
  CConnectOther command;
  command.SetViewsDoc(Bench().Views());
  for (auto _ : state) command.SetPropertyOtherParam();
  app.SetCommandId(206);
  vtapi::IDrawingContainerPtr view = Bench().Views()->GetActiveView();
  state.counters["designations"] = view->GetMacroObjects()->GetCount();
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_RewriteOtherJointProperties)->Unit(benchmark::kMillisecond);

// The same values written through the keepers of the same macro objects.
void BM_WriteSameValuesDirectly(benchmark::State& state) {
  vtapi::IPropertyKeepersPtr& keepers = Bench().Keepers();
  vtapi::IPropertyMngPtr manager = keepers;
  vtapi::IDrawingContainerPtr view = Bench().Views()->GetActiveView();
  for (auto _ : state) {
    vtapi::IMacroObjectsPtr macros = view->GetMacroObjects();
    for (int32_t i = 0; i < macros->GetCount(); ++i) {
      vtapi::IPropertyKeeperPtr keeper = keepers->GetPropertyKeeper(macros->GetItem(i));
      // Of the eleven ids, one gets an integer, three get 0.001 and the remaining seven get the
      // text, so 1,000 macros mean up to 11,000 writes per iteration. Looking up the property for
      // each write is part of the measured time.
      for (vtapi::NumericId id : kRows) {
        vtapi::IPropertyPtr property = manager->GetProperty(id);
        vtapi::PropertyValue value;
        if (id == 163553665343ull) {
          value.SetInt(0);
        } else if (id == 148514943132ull || id == 233433836033ull || id == 267494429834ull) {
          value.SetDouble(0.001);
        } else {
          value.SetString(L"ПОС 61 ГОСТ 21931-76");
        }
        // An id without a property is skipped.
        if (property) keeper->SetPropertyValue(property, value);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_WriteSameValuesDirectly)->Unit(benchmark::kMillisecond);

void BM_CursorMoveWithLinkedShelfText(benchmark::State& state) {
  Soldering& placing = Bench().Placing();
  double x = 10;
  for (auto _ : state) {
    // Runs x from 10 to 41 and back to 10, so each call gets a position different from the one
    // before; the first call gets 11.
    x = x > 40 ? 10 : x + 1;
    placing.OnPlacementChangedHandler(x, 25, 0, true);
  }
  vtapi::ITextPtr shelf = placing.GetLeader() ? vtapi::ILeaderPtr(placing.GetLeader())->GetText(vtapi::vtLeaderTextOnShelf)
                                              : nullptr;
  // Read after timing; 0 means there was no leader, no shelf text or no line in it.
  state.counters["linked-items"] = shelf && shelf->GetLineCount() > 0 ? shelf->GetLine(0)->GetItemCount() : 0;
}
BENCHMARK(BM_CursorMoveWithLinkedShelfText)->Unit(benchmark::kMicrosecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
