// One DrawISO of a full ISO designation (four seams, divider with identification line,
// supplementary symbols, both notes, framed tail, site-weld flag), as on every change while
// the user drags an ISO leader, against making the same segments, arcs and texts directly in
// a macro of the same document.
#include <benchmark/benchmark.h>

#include "BenchHost.h"
#include "CBaseProcess.h"
#include "CDrawOboznSvHovISO.h"
#include "CSeamline.h"
#include "CTextOboznSvHovISO.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

namespace {

// Times one redraw of a full weld designation and, as a floor, the making of the same number of
// plain objects by direct calls. Each benchmark builds its own BenchDrawing, whose constructor
// prepares the host, the text style and the command, and draws the model from FullDesignation with
// CreateTmpMacroISO first, then DrawISO. Count turns the finished macro into numbers of segments,
// arcs and texts. The first benchmark reports them as counters, the second takes them as loop
// bounds, so both sides handle equal amounts.
class IsoCommand : public CBaseProcess {};

struct Counts {
  int segs = 0, arcs = 0, texts = 0;
};

// Adds to the totals it is given and resets nothing, so the caller starts from a fresh Counts.
// Objects of other types are passed over, so the sum of the three numbers may be less than the
// number of objects in the container.
void Count(const vtapi::IDrawingContainerPtr& container, Counts& counts) {
  for (const auto& object : container->GetObjects()) {
    switch (object->GetDrawingObjectType()) {
      case vtapi::vtDrAnnLineSeg: ++counts.segs; break;
      case vtapi::vtDrAnnArc: ++counts.arcs; break;
      case vtapi::vtDrAnnDrawingText: ++counts.texts; break;
      // A nested macro is itself a container, so its contents go into the same totals; the macro
      // is not counted as an object.
      case vtapi::vtDrMacro: Count(object, counts); break;
      default: break;
    }
  }
}

CTextOboznSvHovISO FullDesignation() {
  CTextOboznSvHovISO model;
  auto seam = [](int symbol, int letter, const wchar_t* size) {
    CParamOboznSvHovISO s;
    s.m_iOsnZnak = symbol;
    s.m_iSymbolUglHov = letter;
    s.m_sOsnRazmer = size;
    s.m_sNElemHov = L"3";
    s.m_sDlinaHov = L"50";
    s.m_sHagElemHov = L"100";
    return s;
  };
  // The arguments are symbol, letter and size, so this seam has symbol 3, letter 3 and size 8,
  // while the texts 3, 50 and 100 are the same for all four seams.
  model.m_CParamHov1Up = seam(3, 3, L"8");
  model.m_CParamHov2Up = seam(10, 2, L"4");
  model.m_CParamHov1Down = seam(22, 3, L"6");
  model.m_CParamHov2Down = seam(29, 2, L"4");
  model.m_iDopZnakIdentifLine = 63;
  model.m_iIdentifLine = slISOIdentifLineDown;
  model.m_iDopZnakUp = 38;
  model.m_iDopZnakDown = 39;
  model.m_sAngl_widthUp = L"60";
  model.m_bAngl_widthUp = true;
  model.m_sHerohUp = L"Rz20";
  model.m_sAngl_widthDown = L"2";
  model.m_sHerohDown = L"Ra6,3";
  model.m_sSposob_TT = L"111\nISO 5817-B";
  model.m_bRamkaSposob_TT = true;
  return model;
}

// The host with a drawing whose leader texts are 5 mm high with a line step of 7.
class BenchDrawing {
 public:
  BenchDrawing() : bench_("seamline-iso-bench-") {
    InitParamLibCommand(&bench_.App().GetParLib(), 0, false);
    bench_.Host().SetTextStyleHeight(bench_.Drawing(), 6, 5);
    bench_.Host().SetTextStyleLineStep(bench_.Drawing(), 6, 7);
    bench_.App().InitParamSeamline();
    drawing2D_ = bench_.Drawing();
    command_.SetViewsDoc(drawing2D_->GetViewsAndLayersManager()->GetViews());
  }

  vtapi::IVeltraDocument2DPtr& Drawing() { return drawing2D_; }
  IsoCommand& Command() { return command_; }
  vtapi::IDrawingContainerPtr View() { return drawing2D_->GetViewsAndLayersManager()->GetViews()->GetActiveView(); }

 private:
  // Declared first, so the host is made before the document pointer and the command and is
  // destroyed after them.
  BenchHost bench_;
  vtapi::IVeltraDocument2DPtr drawing2D_;
  IsoCommand command_;
};

void BM_DrawIsoFull(benchmark::State& state) {
  BenchDrawing bench;
  CDrawOboznSvHovISO drawer;
  drawer.CreateTmpMacroISO(bench.Drawing(), &bench.Command());
  CTextOboznSvHovISO model = FullDesignation();
  vtapi::IMacroObjectPtr none;
  double x = 100;
  for (auto _ : state) {
    vtapi::IViewPtr view;
    drawer.DrawISO(&model, x, 50, 1, false, none, view);
    // Goes 100, 101, 100 and so on, so no pass draws at the place of the pass before. The exact
    // comparison works because x only ever holds these two literals.
    x = x == 100 ? 101 : 100;  // the leader moves
  }
  // Counted after the loop, so the walk over the macro stays out of the measured time.
  Counts counts;
  Count(drawer.GetMacroISO(), counts);
  state.counters["segments"] = counts.segs;
  state.counters["arcs"] = counts.arcs;
  state.counters["texts"] = counts.texts;
}
BENCHMARK(BM_DrawIsoFull)->Unit(benchmark::kMicrosecond);

void BM_DirectObjectsFloor(benchmark::State& state) {
  BenchDrawing bench;
  Counts counts;
  {
    // Drawn once in an inner scope, only to learn the counts; the drawer is gone before the timed
    // loop starts.
    CDrawOboznSvHovISO drawer;
    drawer.CreateTmpMacroISO(bench.Drawing(), &bench.Command());
    CTextOboznSvHovISO model = FullDesignation();
    vtapi::IMacroObjectPtr none;
    vtapi::IViewPtr view;
    drawer.DrawISO(&model, 100, 50, 1, false, none, view);
    Count(drawer.GetMacroISO(), counts);
  }
  std::wstring text = L"3@+4~50";
  for (auto _ : state) {
    // Making, updating and deleting the macro are timed together with its objects.
    vtapi::IMacroObjectPtr macro = bench.View()->GetMacroObjects()->Add(0);
    vtapi::IAnnotativeContainerPtr ann = macro;
    // The index shifts each object, so they do not coincide: segment 2 gets the numbers 2, 0 and
    // 7, 5.
    for (int i = 0; i < counts.segs; ++i) AnnLineSegment(ann, i, 0, i + 5, 5);
    for (int i = 0; i < counts.arcs; ++i) AnnArcByPoint(ann, i, 0, 5, i - 5, 0, i + 5, 0, true);
    for (int i = 0; i < counts.texts; ++i) AnnDrawingText(ann, text, i, 2, vtapi::vtAlLeft, 20, 0, 1);
    vtapi::IDrawingObjectPtr(macro)->Update();
    // Without this the view would gain one macro per pass, and later passes would run in a fuller
    // document than the first.
    vtapi::IDrawingObjectPtr(macro)->Delete();
  }
}
BENCHMARK(BM_DirectObjectsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
