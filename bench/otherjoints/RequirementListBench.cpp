// The items of the requirement list of the other-joint panel built from a drawing of 1,000
// requirement paragraphs (every other one a numbered item, some long enough to be cut),
// against reading the same paragraphs' texts. Runs in an emulated host.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "CSeamline.h"
#include "SLHelpers.h"
#include "SLPropCtrlOtherText.h"
#include "veltra/Host.h"
#include "vtapi/VtTechnicalDemand.h"

namespace {

namespace fs = std::filesystem;

constexpr int kParagraphs = 1000;

// Owns the host, its temporary folder and the filled drawing for both benchmarks.
class BenchRequirements {
 public:
  BenchRequirements() {
    std::random_device random;
    stage_ = fs::temp_directory_path() / ("seamline-tt-bench-" + std::to_string(random()));
    fs::create_directories(stage_);
    host_ = std::make_unique<veltra::Host>(veltra::HostPaths::FromStage(stage_));
    g_VeltraApp = &host_->Api();
    drawing_ = host_->CreateDocument(vtapi::vtDocumentDrawing);
    tt_ = drawing_;
    for (int i = 0; i < kParagraphs; ++i) {
      vtapi::ITextLinePtr line = tt_->GetText()->AddLine();
      // Text length repeats every three paragraphs and numbering every two, so all four
      // combinations occur: 0 is long and numbered, 1 short and plain, 2 short and numbered, 3
      // long and plain. That gives 334 long texts and 500 numbered paragraphs.
      line->AddItem()->SetStr(i % 3 == 0 ? std::wstring(60, L'т') : L"Пункт " + std::to_wstring(i));
      vtapi::ITextParagraphPtr(line)->SetParagraphState(i % 2 == 0 ? vtapi::vtParagraphNumbered
                                                                   : vtapi::vtParagraphPlain);
    }
  }
  // The order matters: interface pointers go first, then the global pointer into the host's API,
  // then the host, and last its folder. The error_code overload keeps a failed removal from
  // throwing out of the destructor.
  ~BenchRequirements() {
    tt_ = nullptr;
    drawing_ = nullptr;
    g_VeltraApp = nullptr;
    host_.reset();
    std::error_code error;
    fs::remove_all(stage_, error);
  }
  BenchRequirements(const BenchRequirements&) = delete;
  BenchRequirements& operator=(const BenchRequirements&) = delete;

  vtapi::ITechnicalDemand& Requirements() { return *tt_; }

 private:
  fs::path stage_;
  std::unique_ptr<veltra::Host> host_;
  vtapi::IVeltraDocumentPtr drawing_;
  vtapi::ITechnicalDemandPtr tt_;
};

// Created on first use and shared, so both benchmarks read the same paragraphs and neither times
// the setup.
BenchRequirements& Bench() {
  static BenchRequirements bench;
  return bench;
}

void BM_RequirementListItems(benchmark::State& state) {
  vtapi::ITechnicalDemand& tt = Bench().Requirements();
  for (auto _ : state) benchmark::DoNotOptimize(SLPropCtrlOtherText::RequirementItems(tt));
}
BENCHMARK(BM_RequirementListItems)->Unit(benchmark::kMillisecond);

// Baseline: fetches the text object anew in each iteration and copies the line strings into a
// fresh vector, whose growth is timed too. Neither numbering nor length is looked at.
void BM_RequirementTexts(benchmark::State& state) {
  vtapi::ITechnicalDemand& tt = Bench().Requirements();
  for (auto _ : state) {
    vtapi::ITextPtr text = tt.GetText();
    std::vector<std::wstring> texts;
    for (int32_t i = 0; i < text->GetLineCount(); ++i) texts.push_back(text->GetLine(i)->GetStr());
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_RequirementTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
