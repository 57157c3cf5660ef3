// The mass and lengths of a joint of 1,000 seams, half weighed by their models and half by the
// mass variable of their host objects, against reading the same masses, lengths and 500
// variables directly. The seams are copies of the welded tee's fillets the build writes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchHost3D.h"
#include "QtBenchmarkMain.h"

#include "Frame/LibraryHelpers.h"
#include "Frame/WeldingCompObjProperties.h"
#include "Frame/WeldingMng.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "hlp22/VeltraAppl.h"
#include "res/ResourceIds.h"

namespace {

constexpr int kSeams = 1000;

class JointHost {
 public:
  explicit JointHost(int seams = kSeams) : bench_(BenchHost3D::OnStage(BONDARA_BENCH_STAGE)) {
    std::wstring error;
    bench_.OpenModel(bench_.Stage() / "Libs/Bondara/Examples/welded-tee-joint.model", error);
    vtapi::IModel3DPtr model = bench_.Document();
    vtapi::IPart3DPtr top = model ? bench_.Top() : nullptr;
    vtapi::IModelObjectCollectionPtr stored = top ? top->GetObjects(vtapi::vt3d_UserDesignationObject3D) : nullptr;
    if (!stored || stored->GetCount() == 0) return;
    WeldingVisualEditor editor;
    if (!waf::getEditor(stored->GetItem(0), editor) || !editor.updateModel(0.1)) return;
    fillet_ = *editor.getPrimaryModel();
    note_ = LoadString(IDS_SEAM_MASS_VARIABLE_NAME);
    WeldingVisualCompObjEditor maker;
    for (int i = 0; i < seams; ++i) {
      VisualObjData data;
      data.m_obj = maker.createWeldingSingleTreeObject(bench_.Document3D());
      auto model3D = std::make_shared<WeldingModel>(fillet_);
      if (i % 2) {
        model3D->massParam().m_calcMethod = mcm_Unknown;  // no mass of its own
        vtapi::IModelUserObjectPtr(data.m_obj)->SetVariables({{L"v1", 0.125, note_}});
      }
      data.m_maker = std::make_shared<WeldingVisualEditor>(model3D);
      dataMng_.addObjInModel(data);
    }
    ready_ = true;
  }
  ~JointHost() { dataMng_.clear(); }
  bool ready() const { return ready_; }
  double expectedMass() const { return kSeams / 2 * (fillet_.getSeamMass() + 0.125); }
  WeldingVisualProcessDataManager& dataMng() { return dataMng_; }
  veltra::Host& host() { return bench_.Host(); }
  vtapi::IVeltraDocument3DPtr document() const { return bench_.Document3D(); }
  const std::wstring& note() const { return note_; }

 private:
  BenchHost3D bench_;
  WeldingModel fillet_;
  WeldingVisualProcessDataManager dataMng_;
  std::wstring note_;
  bool ready_ = false;
};

void BM_JointMassAndLength_1000(benchmark::State& state) {
  JointHost host;
  if (!host.ready()) return state.SkipWithError("the welded tee could not be read");
  if (std::abs(host.dataMng().getMass() - host.expectedMass()) > 1e-9) return state.SkipWithError("wrong mass");
  for (auto _ : state) {
    double length = 0, curve = 0;
    benchmark::DoNotOptimize(host.dataMng().getMass());
    host.dataMng().getLength(length, curve);
    benchmark::DoNotOptimize(length + curve);
  }
}
BENCHMARK(BM_JointMassAndLength_1000)->Unit(benchmark::kMicrosecond);

void BM_RebuilderMassFloor_1000(benchmark::State& state) {
  JointHost host;
  if (!host.ready()) return state.SkipWithError("the welded tee could not be read");
  for (auto _ : state) {
    double mass = 0, length = 0, curve = 0;
    for (const auto& [id, data] : host.dataMng().getActiveObjs()) {
      mass += data.m_maker->getSeamMass();
      length += data.m_maker->getSeamLength();
      curve += data.m_maker->getCurveLength();
      if (id % 2) continue;  // the seams of ids 2, 4, ... are the unweighed ones
      for (const auto& variable : vtapi::IModelUserObjectPtr(data.m_obj)->GetVariables())
        if (variable.note == host.note()) {
          mass += variable.value;
          break;
        }
    }
    benchmark::DoNotOptimize(mass + length + curve);
  }
}
BENCHMARK(BM_RebuilderMassFloor_1000)->Unit(benchmark::kMicrosecond);

// A joint of 50 seams committed to a new composite in the welding folder, then its page made,
// initialised, and every property described and updated as the host's panel does.
void BM_JointPage_50(benchmark::State& state) {
  JointHost host(50);
  if (!host.ready()) return state.SkipWithError("the welded tee could not be read");
  WeldingMng manager(vtapi::IVeltraDocumentPtr(host.document()));
  const vtapi::IUserFolderPtr folder = manager.getWorkFolder();
  const auto composite = host.dataMng().getActiveEditor().createWeldingCompTreeObject(folder, host.document());
  host.dataMng().setCompObj(composite);
  host.dataMng().setEdit(false);
  host.dataMng().createOrEdit(folder);
  for (auto _ : state) {
    auto* page = new WeldingCompObjProperties(host.document(), false);
    page->setEditedObject(vtapi::IVeltraAPIObjectPtr(composite));
    page->init();
    const auto panel = vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>::Attach(
        static_cast<vtapi::ILibraryPropertiesObject*>(page->QueryInterface(vtapi::ILibraryPropertiesObject::IID)));
    benchmark::DoNotOptimize(host.host().PropertyPanelText(panel).size());
  }
}
BENCHMARK(BM_JointPage_50)->Unit(benchmark::kMillisecond);

}  // namespace

SEAMLINE_QT_BENCHMARK_MAIN()
