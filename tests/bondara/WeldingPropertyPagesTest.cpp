// The property pages of welding objects in the host's property panel: a tee joint of three
// seams committed by the data manager, its page and the page of one of its seams.
#include <filesystem>
#include <sstream>

#include "Frame/WeldingCompObjProperties.h"
#include "Frame/WeldingLibProperties.h"
#include "ModelLookup.h"
#include "WeldDataFixture.h"
#include "molvane/ModelStorage.h"
#include "res/ResourceIds.h"
#include "veltra/Host.h"
#include "veltra/HostDialogs.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using PagePtr = vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>;

class WeldingPropertyPagesTest : public WeldDataTest {
 protected:
  void SetUp() override {
    WeldDataTest::SetUp();
    WeldingVisualProcessDataManager dataMng;
    composite_ = dataMng.getActiveEditor().createWeldingCompTreeObject(WeldingFolder(), Doc3D());
    dataMng.setCompObj(composite_);
    dataMng.setEdit(false);
    dataMng.getActiveCompObjParam().params2D().Set3DParams(
        WithProperty(EmptyDesignationXml(), "PropAllDesignationName", "Шов"));
    std::vector<std::shared_ptr<BuildingParam>> paths;
    for (double y : {45.0, 55.0, 45.0}) {
      auto path = WeldingModel::createParam(wbt_WeldingPath);
      path->setPath({Wrap(paths.size() == 2 ? RibTop() : JointLine(y))});
      paths.push_back(path);
    }
    dataMng.createWeldsByBuildingParams(Doc3D(), paths);
    dataMng.createOrEdit(WeldingFolder());
    for (const auto& [id, data] : dataMng.getActiveObjs()) seams_.push_back(data.m_obj);
    ASSERT_EQ(seams_.size(), 3u);
  }
  vtapi::IModelObjectPtr RibTop() const {
    for (const auto& edge : seamline::test::ModelItems(vtapi::IPart3DPtr(rib_)->GetEntityCollection(vtapi::vt3d_edge))) {
      const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
      const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
      if (a.z == 90 && b.z == 90 && a.y == 45 && b.y == 45) return edge;
    }
    return nullptr;
  }
  template <class Page>
  PagePtr Open(const vtapi::IModelObjectPtr& object, Page** raw = nullptr) {
    auto* page = new Page(Doc3D(), false);
    page->setEditedObject(vtapi::IVeltraAPIObjectPtr(object));
    page->init();
    if (raw) *raw = page;
    return PagePtr::Attach(
        static_cast<vtapi::ILibraryPropertiesObject*>(page->QueryInterface(vtapi::ILibraryPropertiesObject::IID)));
  }
  // The lines of the page's panel, by property id.
  std::map<int, std::string> Lines(const PagePtr& page) {
    std::map<int, std::string> lines;
    std::istringstream in(host().PropertyPanelText(page));
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string word;
      int id = 0;
      if (words >> word && word == "property" && words >> id) lines[id] = line;
    }
    return lines;
  }
  std::vector<int> Ids(const PagePtr& page) {
    std::vector<int> ids;
    std::istringstream in(host().PropertyPanelText(page));
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string word;
      int id = 0;
      if (words >> word && word == "property" && words >> id) ids.push_back(id);
    }
    return ids;
  }
  static vtapi::PropertyValue Int(int64_t value) {
    vtapi::PropertyValue out;
    out.SetInt(value);
    return out;
  }
  static vtapi::PropertyValue Text(const std::wstring& value) {
    vtapi::PropertyValue out;
    out.SetString(value);
    return out;
  }
  static bool Has(const std::string& line, const std::string& word) { return line.find(word) != std::string::npos; }

  vtapi::IModelObjectPtr composite_;
  std::vector<vtapi::IModelObjectPtr> seams_;
};

TEST_F(WeldingPropertyPagesTest, TheSeamPageListsItsNinePropertiesWithTheMassMethodDisabled) {
  const PagePtr page = Open<WeldingLibProperties>(seams_[0]);
  EXPECT_EQ(Ids(page), (std::vector<int>{3001, 3003, 3004, 3006, 3005, 3008, 3009, 3010, 3011}));
  const std::string text = host().PropertyPanelText(page);
  EXPECT_EQ(text.rfind("group \"Сварка\"", 0), 0u) << text;
  auto lines = Lines(page);
  EXPECT_TRUE(Has(lines[3001], "kind 0"));
  EXPECT_TRUE(Has(lines[3003], "kind 35") && Has(lines[3003], "read-only")) << lines[3003];
  EXPECT_TRUE(Has(lines[3004], "kind 15 value false")) << lines[3004];
  EXPECT_TRUE(Has(lines[3006], "kind 35") && Has(lines[3006], "read-only") && Has(lines[3006], "disabled"));
  EXPECT_TRUE(Has(lines[3008], "kind 38") && Has(lines[3008], "disabled") &&
              Has(lines[3008], "aux \"Welding_CALCULATION_METHOD\""))
      << lines[3008];
  for (int id : {3009, 3010, 3011}) EXPECT_TRUE(Has(lines[id], "kind 7") && Has(lines[id], "range 0.001 5e+07")) << lines[id];
  for (const auto& [id, line] : lines) EXPECT_FALSE(Has(line, "no-caption")) << line;
  WeldingLibProperties* raw = nullptr;
  const PagePtr again = Open<WeldingLibProperties>(seams_[0], &raw);
  EXPECT_EQ(raw->GetPropertyID(9), 0);
  EXPECT_EQ(raw->GetPropertyID(8), 3011);
}

TEST_F(WeldingPropertyPagesTest, AChangedSeamFlagIsOneUndoStepThatRebuildsTheSeamAndItsJoint) {
  WeldingLibProperties* raw = nullptr;
  const PagePtr page = Open<WeldingLibProperties>(seams_[1], &raw);
  const int32_t seamBefore = vtapi::IModelUserObjectPtr(seams_[1])->GetModifiedCount();
  const int32_t jointBefore = vtapi::IModelUserObjectPtr(composite_)->GetModifiedCount();
  vtapi::PropertyValue off;
  off.SetBool(false);
  ASSERT_TRUE(host().ChangeProperty(page, 3005, off));
  EXPECT_EQ(raw->tmpObjCount(), 1);
  EXPECT_GT(vtapi::IModelUserObjectPtr(seams_[1])->GetModifiedCount(), seamBefore);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite_)->GetModifiedCount(), jointBefore + 1);
  WeldingVisualEditor stored;
  ASSERT_TRUE(waf::getEditor(seams_[1], stored));
  EXPECT_FALSE(stored.getPrimaryModel()->getDrawSeam());
  EXPECT_TRUE(Has(Lines(Open<WeldingLibProperties>(seams_[1]))[3005], "value false"));
  // The mass method is not applied from the seam's page.
  ASSERT_TRUE(host().ChangeProperty(page, 3008, Int(IDB_MASS_METHOD_SWITCHER_STATE2)));
  EXPECT_EQ(raw->tmpObjCount(), 1);
}

TEST_F(WeldingPropertyPagesTest, TheJointPageListsTwelvePropertiesEndingWithStyleMassAndFullSeam) {
  const PagePtr page = Open<WeldingCompObjProperties>(composite_);
  EXPECT_EQ(Ids(page), (std::vector<int>{3001, 3003, 3004, 3005, 3006, 3008, 3009, 3010, 3011, 3007, 3012, 3014}));
  auto lines = Lines(page);
  EXPECT_TRUE(Has(lines[3003], "kind 44") && Has(lines[3003], "read-only")) << lines[3003];
  EXPECT_TRUE(Has(lines[3006], "kind 35") && !Has(lines[3006], "read-only") && !Has(lines[3006], "disabled"));
  EXPECT_TRUE(Has(lines[3008], "kind 38") && !Has(lines[3008], "disabled")) << lines[3008];
  EXPECT_TRUE(Has(lines[3010], "kind 35") && Has(lines[3010], "read-only")) << lines[3010];
  EXPECT_TRUE(Has(lines[3012], "kind 7") && !Has(lines[3012], "range") && Has(lines[3012], "disabled")) << lines[3012];
  EXPECT_TRUE(Has(lines[3007], "kind 47 value 0 list 301 302 303 304 305 306 307 308")) << lines[3007];
  EXPECT_TRUE(Has(lines[3014], "kind 17 value \"Шов 1\" list \"Шов 1\" \"Шов 2\" \"Шов 3\"")) << lines[3014];
}

TEST_F(WeldingPropertyPagesTest, TheJointTakesACurveStyleOfTheLibraryThroughItsHiddenFragment) {
  const auto documents = host().Api().GetDocuments()->GetCount();
  const vtapi::IVeltraDocumentPtr active = host().Api().GetActiveDocument();
  WeldingCompObjProperties* raw = nullptr;
  PagePtr page = Open<WeldingCompObjProperties>(composite_, &raw);
  EXPECT_EQ(host().Api().GetDocuments()->GetCount(), documents + 1) << "the hidden fragment";
  const auto& styles = raw->dataManager().getCurveStyles();
  ASSERT_EQ(styles.size(), 8u);
  EXPECT_EQ(styles.begin()->second.m_styleName, L"Стыковой заводской сплошной");
  // The document number of the library's fifth style.
  ASSERT_TRUE(host().ChangeProperty(page, 3007, Int(305)));
  int number = 0;
  std::wstring library;
  raw->dataManager().getSeamCurveStyleData(number, library);
  EXPECT_EQ(number, 305);
  EXPECT_EQ(library, L"Bondara.vls");
  for (const auto& [id, seam] : raw->dataManager().getActiveObjs()) {
    int seamNumber = 0;
    std::wstring seamLibrary;
    seam.m_maker->getPrimaryModel()->getSeamCurveStyleData(seamNumber, seamLibrary);
    EXPECT_EQ(seamNumber, 305) << id;
  }
  EXPECT_TRUE(Has(Lines(page)[3007], "value 305")) << Lines(page)[3007];
  // A number that is no style changes nothing.
  ASSERT_TRUE(host().ChangeProperty(page, 3007, Int(999)));
  raw->dataManager().getSeamCurveStyleData(number, library);
  EXPECT_EQ(number, 305);
  EXPECT_TRUE(vtapi::IsSameObject(vtapi::IAPIObjectPtr(host().Api().GetActiveDocument()), vtapi::IAPIObjectPtr(active)))
      << "showing the styles leaves the user's document active";
  page = nullptr;
  EXPECT_EQ(host().Api().GetDocuments()->GetCount(), documents) << "the hidden fragment is closed with the page";
}

TEST_F(WeldingPropertyPagesTest, WithoutTheStyleLibraryTheCurveStyleHasNoValue) {
  // An installation whose system files hold only the host's own style library.
  const std::filesystem::path styles = stage_ / "Styles";
  const std::filesystem::path graphic = std::filesystem::canonical(styles / "Graphic.vls");
  std::filesystem::remove(styles);
  std::filesystem::create_directory(styles);
  std::filesystem::copy_file(graphic, styles / "Graphic.vls");
  const PagePtr page = Open<WeldingCompObjProperties>(composite_);
  EXPECT_TRUE(Has(Lines(page)[3007], "kind 47 value -")) << "no curve styles, no value: " << Lines(page)[3007];
}

TEST_F(WeldingPropertyPagesTest, TheMassMethodDecidesWhichMassValuesAreEnabled) {
  WeldingCompObjProperties* raw = nullptr;
  const PagePtr page = Open<WeldingCompObjProperties>(composite_, &raw);
  ASSERT_TRUE(host().ChangeProperty(page, 3008, Int(IDB_MASS_METHOD_SWITCHER_STATE2)));
  EXPECT_EQ(raw->dataManager().getActiveCompObjParam().massParam().m_calcMethod, mcm_ByWeightPerMeterOfSeam);
  for (const auto& [id, seam] : raw->dataManager().getActiveObjs())
    EXPECT_EQ(seam.m_maker->getPrimaryModel()->massParam().m_calcMethod, mcm_ByWeightPerMeterOfSeam) << id;
  auto lines = Lines(page);
  EXPECT_TRUE(Has(lines[3008], "value 10067")) << lines[3008];
  EXPECT_TRUE(Has(lines[3009], "disabled") && Has(lines[3010], "disabled") && !Has(lines[3011], "disabled"));

  ASSERT_TRUE(host().ChangeProperty(page, 3008, Int(IDB_MASS_METHOD_SWITCHER)));
  raw->dataManager().getActiveCompObjParam().setDensityType(wdt_ManualInput);
  auto area = std::make_shared<MassCalcParam>();
  area->m_value = 12.5;
  area->m_areaMethod = csa_ManualInput;
  raw->dataManager().getActiveCompObjParam().massParam().m_massCalcParams[mcm_ByDensityAndCrossSectionalArea] = area;
  lines = Lines(page);
  EXPECT_TRUE(!Has(lines[3009], "disabled") && !Has(lines[3010], "disabled") && Has(lines[3011], "disabled"));
  EXPECT_TRUE(Has(lines[3010], "value \"12.500000\"")) << lines[3010];
  EXPECT_TRUE(Has(lines[3012], "disabled"));
  // The density is typed and shown in g/cm³, as on the panel, and kept in kg/m³.
  vtapi::PropertyValue density;
  density.SetDouble(8.05);
  ASSERT_TRUE(host().ChangeProperty(page, 3009, density));
  EXPECT_NEAR(raw->dataManager().getActiveCompObjParam().getDensityValue(), 8050, 1e-9);
  EXPECT_TRUE(Has(Lines(page)[3009], "value 8.05 ")) << Lines(page)[3009];

  ASSERT_TRUE(host().ChangeProperty(page, 3008, Int(12345)));
  EXPECT_EQ(raw->dataManager().getActiveCompObjParam().massParam().m_calcMethod, mcm_Unknown);
  EXPECT_TRUE(Has(Lines(page)[3008], "value 0"));

  ASSERT_TRUE(host().ChangeProperty(page, 3011, [] {
    vtapi::PropertyValue value;
    value.SetDouble(0.15);
    return value;
  }()));
  for (const auto& [id, seam] : raw->dataManager().getActiveObjs())
    EXPECT_DOUBLE_EQ(seam.m_maker->getPrimaryModel()->massParam().m_massCalcParams.at(mcm_ByWeightPerMeterOfSeam)->m_value,
                     0.15)
        << id;
  // Written back: a page opened again shows it.
  EXPECT_TRUE(Has(Lines(Open<WeldingCompObjProperties>(composite_))[3011], "value 0.15"));
}

TEST_F(WeldingPropertyPagesTest, TheJointShowsTheAreaItsSectionGivesItsSeamsOnceCommitted) {
  // A joint made as the welded-joint process makes it: the fillet section of leg 5 gives the
  // area, which no one enters by hand.
  WeldingVisualProcessDataManager dataMng;
  const auto composite = dataMng.getActiveEditor().createWeldingCompTreeObject(WeldingFolder(), Doc3D());
  dataMng.setCompObj(composite);
  dataMng.setEdit(false);
  RealisticSectionParam fillet;
  fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {kLeg, 0}, {0, kLeg}}}, {}});
  dataMng.setMassCalcMethod(mcm_ByDensityAndCrossSectionalArea);
  dataMng.setSectionWay(SectionWay::realistic);
  dataMng.setRealisticSectionParam(fillet);
  auto path = WeldingModel::createParam(wbt_WeldingPath);
  path->setPath({Wrap(JointLine(45))});
  std::vector<std::shared_ptr<BuildingParam>> paths{path};
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  dataMng.createOrEdit(WeldingFolder());
  ASSERT_EQ(dataMng.getActiveObjs().size(), 1u);
  const vtapi::IModelObjectPtr seam = dataMng.getActiveObjs().begin()->second.m_obj;
  EXPECT_TRUE(Has(Lines(Open<WeldingLibProperties>(seam))[3010], "value 12.5 ")) << Lines(Open<WeldingLibProperties>(seam))[3010];
  EXPECT_TRUE(Has(Lines(Open<WeldingCompObjProperties>(composite))[3010], "value \"12.500000\""))
      << Lines(Open<WeldingCompObjProperties>(composite))[3010];
}

TEST_F(WeldingPropertyPagesTest, ChoosingTheSecondSeamMovesTheFullDesignationToIt) {
  WeldingCompObjProperties* raw = nullptr;
  const PagePtr page = Open<WeldingCompObjProperties>(composite_, &raw);
  auto& seams = raw->dataManager().getActiveObjs();
  const DesignationType fullType = seams.begin()->second.m_maker->getPrimaryModel()->getDesignationType();
  // The seam that already carries it: nothing changes.
  const int32_t before = vtapi::IModelUserObjectPtr(composite_)->GetModifiedCount();
  ASSERT_TRUE(host().ChangeProperty(page, 3014, Text(L"Шов 1")));
  EXPECT_EQ(raw->tmpObjCount(), 0);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite_)->GetModifiedCount(), before);
  // A name of no seam: nothing changes.
  ASSERT_TRUE(host().ChangeProperty(page, 3014, Text(L"Шов 9")));
  EXPECT_EQ(raw->tmpObjCount(), 0);

  ASSERT_TRUE(host().ChangeProperty(page, 3014, Text(L"Шов 2")));
  EXPECT_EQ(raw->dataManager().getActiveCompObjParam().getSeamWithFullDesignation(), 1u);
  auto seam = seams.begin();
  EXPECT_EQ(seam->second.m_maker->getPrimaryModel()->getDesignationType(), dt_Same_Seams);
  EXPECT_EQ(std::next(seam)->second.m_maker->getPrimaryModel()->getDesignationType(), fullType);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite_)->GetModifiedCount(), before + 2) << "marked, then rebuilt";
  EXPECT_TRUE(Has(Lines(page)[3014], "value \"Шов 2\"")) << Lines(page)[3014];

  // Of two equal names the first seam in order wins.
  std::next(seam, 2)->second.m_objParam.m_name = L"Шов 1";
  ASSERT_TRUE(host().ChangeProperty(page, 3014, Text(L"Шов 1")));
  EXPECT_EQ(raw->dataManager().getActiveCompObjParam().getSeamWithFullDesignation(), 0u);
}

TEST_F(WeldingPropertyPagesTest, AChosenMaterialIsStoredAndACancelledChoiceKeepsTheMaterial) {
  WeldingCompObjProperties* raw = nullptr;
  const PagePtr page = Open<WeldingCompObjProperties>(composite_, &raw);
  EXPECT_FALSE(host().ChooseProperty(page, 3006)) << "nothing queued: the user cancelled";
  EXPECT_EQ(raw->tmpObjCount(), 0);
  veltra::MaterialChoice choice;
  choice.confirmed = true;
  choice.name = L"Проволока Св-08Г2С";
  choice.density = 7.85;
  host().Dialogs().QueueMaterialChoice(choice);
  ASSERT_TRUE(host().ChooseProperty(page, 3006));
  const CompObjParam& common = raw->dataManager().getActiveCompObjParam();
  EXPECT_EQ(common.getMaterialName(), L"Проволока Св-08Г2С");
  EXPECT_NEAR(common.getDensityValue(), 7850, 1e-9);
  EXPECT_EQ(common.getMaterialLocation(), w3d::weldingLocation);
  for (const auto& [id, seam] : raw->dataManager().getActiveObjs())
    EXPECT_EQ(seam.m_maker->getMaterialName(), L"Проволока Св-08Г2С") << id;
  EXPECT_EQ(raw->tmpObjCount(), 1);
  EXPECT_TRUE(Has(Lines(page)[3006], "value \"Проволока Св-08Г2С\""));
  EXPECT_FALSE(host().ChooseProperty(page, 3006));
  EXPECT_EQ(common.getMaterialName(), L"Проволока Св-08Г2С");
}

TEST_F(WeldingPropertyPagesTest, AnObjectWhoseDataCannotBeReadGetsAnEmptyPageAndABalloon) {
  WeldingVisualCompObjEditor editor;
  const auto broken = editor.createWeldingSingleTreeObject(Doc3D());
  vtapi::IUserParametersPtr(broken)->SetUserData({1, 2, 3});
  const size_t balloons = host().Balloons().size();
  const PagePtr page = Open<WeldingLibProperties>(broken);
  EXPECT_TRUE(Ids(page).empty());
  ASSERT_EQ(host().Balloons().size(), balloons + 1);
  EXPECT_EQ(host().Balloons().back().text, L"Данные сварного объекта не удаётся прочитать: его свойства не показаны.");
  EXPECT_FALSE(host().ChangeProperty(page, 3005, Int(0)));
  // Without an edited object no page describes anything.
  EXPECT_TRUE(Ids(Open<WeldingCompObjProperties>(nullptr)).empty());
  EXPECT_TRUE(Ids(Open<WeldingLibProperties>(nullptr)).empty());
}

}  // namespace
}  // namespace bondara::test
