// The realistic sections of an archive of 5,000 fragments listed by the welded-joint process
// (each entry confirmed by the host's library manager), against reading the archive's entries
// once with libzip bare.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstring>
#include <string>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "Frame/WeldingMng.h"
#include "WeldedJoints/vp_welded_joint.h"
#include "res/ResourceIds.h"
#include "vtapi/VtText.h"

namespace {

constexpr int kSections = 5000;

// A small fragment of one closed contour and one variable, as a section archive holds them.
const char* const kSection = R"(veltra-document 1
document kind="fragment" name="Т.vfg"
  variable name="k" value=5 note="Катет" expr=""
  view number=0 name="Системный вид" type=0 scale=1 angle=0 x=0 y=0 current=1
    layer number=0 name="" visible=1
    line ref=1 layer=0 style=1 x1=0 y1=0 x2=5 y2=0
    line ref=2 layer=0 style=1 x1=5 y1=0 x2=0 y2=5
    line ref=3 layer=0 style=1 x1=0 y1=5 x2=0 y2=0
  end
end
)";

// A host whose library folder holds a tee-section archive of 5,000 fragments, and an assembly.
class SectionsBench {
 public:
  SectionsBench() : bench_("section-list-bench-", vtapi::vtDocumentAssembly, L"Тавр") {
    const std::filesystem::path folder = bench_.Stage() / "Libs" / "Bondara";
    std::filesystem::create_directories(folder);
    archive_ = folder / "T_welds.vle";
    int error = 0;
    zip_t* archive = zip_open(archive_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (int i = 1; archive && i <= kSections; ++i) {
      const std::string name = "Т" + std::to_string(i) + ".vfg";
      zip_source_t* source = zip_source_buffer(archive, kSection, std::strlen(kSection), 0);
      if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(source);
    }
    if (archive) zip_close(archive);
  }
  // The sections the tee-weld process lists when it starts.
  size_t ListSections() {
    auto process = std::make_shared<WeldedJointVisualProcess>(std::make_shared<WeldingMng>(bench_.Document()));
    process->OnButtonClick(IDB_CREATE_TEE_WELD);
    process->initRealisticVLE();
    return process->sectionsFragments().size();
  }
  const std::filesystem::path& Archive() const { return archive_; }

 private:
  BenchHost3D bench_;
  std::filesystem::path archive_;
};

void BM_SectionList_5000(benchmark::State& state) {
  SectionsBench bench;
  for (auto _ : state) {
    const size_t listed = bench.ListSections();
    if (listed != static_cast<size_t>(kSections)) state.SkipWithError("not every section listed");
    benchmark::DoNotOptimize(listed);
  }
}
BENCHMARK(BM_SectionList_5000)->Unit(benchmark::kMillisecond);

void BM_SectionEntriesBare_5000(benchmark::State& state) {
  SectionsBench bench;
  std::string bytes(std::strlen(kSection), '\0');
  for (auto _ : state) {
    int error = 0;
    zip_t* archive = zip_open(bench.Archive().c_str(), ZIP_RDONLY, &error);
    if (!archive) return state.SkipWithError("archive not opened");
    size_t read = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
      zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
      if (!file) continue;
      if (zip_fread(file, bytes.data(), bytes.size()) > 0) ++read;
      zip_fclose(file);
    }
    zip_discard(archive);
    if (read != static_cast<size_t>(kSections)) state.SkipWithError("not every entry read");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_SectionEntriesBare_5000)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
