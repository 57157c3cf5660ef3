// The designation walker: every macro of every view in index order, by purpose.
#include <QApplication>

#include "CBaseProcess.h"
#include "CDataMacro.h"
#include "EditingFixture.h"
#include "QDialogBase.h"
#include "veltra/HostFeatures.h"
#include "vtapi/VtFeature.h"

namespace seamline::test {
namespace {

// A command that records what the walker hands it.
class RecordingProcess : public CBaseProcess {
 public:
  // edited stays false for the callback that carries no such flag.
  struct Visit {
    std::wstring name;
    bool edited = false;
  };
  void SetPropertySeamsInParam(void*, const vtapi::IVeltraAPIObjectPtr& object) override { Add(object, false); }
  void GetCountAndMassWeldNum(void*, void*, const vtapi::IVeltraAPIObjectPtr& object, bool edited) override {
    Add(object, edited);
  }
  std::vector<Visit> visits;

 private:
  // An object whose conversion to a macro gives null is still recorded, under the name "?", so the
  // size of visits equals the number of calls.
  void Add(const vtapi::IVeltraAPIObjectPtr& object, bool edited) {
    vtapi::IMacroObjectPtr macro = object;
    visits.push_back({macro ? macro->GetName() : L"?", edited});
  }
};

class ListingDialog : public QDialogBase {
 public:
  ListingDialog() : QDialogBase(nullptr, 0) {}
  // Packs the two integers into one number, so that a call compares as a pair, and records -1 for
  // a null view.
  void AddListStrParam(const vtapi::IViewPtr& view, const vtapi::IVeltraAPIObjectPtr&, bool, int iParam,
                       int iDop) override {
    calls.push_back({view ? view->GetNumber() : -1, iParam * 100 + iDop});
  }
  std::vector<std::pair<int32_t, int>> calls;
};

class DesignationWalkerTest : public EditingTest {
 protected:
  // The base SetUp creates document_, so it runs first. The global has to point at the fixture's
  // own application_ before the walker is used.
  void SetUp() override {
    EditingTest::SetUp();
    g_CSeamline = &application_;
    application_.InitParamSeamline();
    auto views = vtapi::IVeltraDocument2DPtr(document_)->GetViewsAndLayersManager()->GetViews();
    process_.SetViewsDoc(views);
  }
  // application_ dies with the fixture, so the global pointer to it is cleared before the base
  // teardown runs.
  void TearDown() override {
    g_CSeamline = nullptr;
    EditingTest::TearDown();
  }
  // Designation stamps the macro with kServiceName first; the second SetLibraryAttributes call
  // replaces that, which lets a test give a service name that is off by one character. A null view
  // means the active one.
  vtapi::IMacroObjectPtr Named(const std::wstring& name, int32_t command = 200,
                               const std::wstring& service = kServiceName, vtapi::IViewPtr view = nullptr) {
    DesignationSpec spec;
    spec.command = command;
    auto macro = Designation(spec, view);
    macro->SetName(name);
    vtapi::IUserParametersPtr(macro)->SetLibraryAttributes(kLibFileName, service, command);
    return macro;
  }
  // Looks through all messages gathered so far, not just the last; in these tests the text appears
  // for an unknown purpose and for an object with unreadable parameters.
  bool Warned() {
    for (const auto& text : MessageTexts())
      if (text == Text(31371)) return true;
    return false;
  }

  CSeamline application_;
  RecordingProcess process_;
};

TEST_F(DesignationWalkerTest, EveryMacroOfEveryViewInIndexOrderWithABarPerView) {
  Named(L"a");
  Named(L"b");
  // current = false leaves the first view active, so the plain macro added through ActiveView()
  // becomes its third item and the new view stays empty.
  host().AddView(document_, {.number = 2, .name = L"Пустой", .x = 300, .current = false});
  application_.InitParamSeamline();
  vtapi::IMacroObjectPtr plain = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects()->Add(0);
  plain->SetName(L"чужой");
  EXPECT_TRUE(process_.LoadParamAllObozn(slSetPropertySeamsInParam, nullptr, nullptr, nullptr));
  ASSERT_EQ(process_.visits.size(), 3u);
  EXPECT_EQ(process_.visits[0].name, L"a");
  EXPECT_EQ(process_.visits[1].name, L"b");
  EXPECT_EQ(process_.visits[2].name, L"чужой");  // the callee decides what is a designation
  // One run per view with a macro collection, the empty second view too.
  const std::vector<std::string> bar = {
      "create " + vtapi::WideToUtf8(Text(32219)) + "|" + vtapi::WideToUtf8(Text(30467)),
      "start 0 3", "set 0", "set 1", "set 2", "set 3", "stop", "start 0 0", "set 0", "stop"};
  // The whole list is compared, so order counts: one bar is created for both runs, three macros
  // take it from set 0 to set 3, and the empty view still starts, sets 0 and stops.
  EXPECT_EQ(host().ProgressBarCalls(), bar);
  EXPECT_FALSE(Warned());
}

TEST_F(DesignationWalkerTest, ConstructionElementsAreCollectedByExactServiceAndCommand) {
  auto element = Named(L"элемент", 202);
  Named(L"шов", 200);
  // One character longer and one shorter than the real name: a comparison by prefix or substring
  // would let one of them in. The macro above has the right service and fails on its command
  // alone.
  Named(L"длиннее", 202, std::wstring(kServiceName) + L"x");
  Named(L"короче", 202, std::wstring(kServiceName).substr(1));
  ArrayMacroConstr collected;
  process_.LoadParamAllObozn(slSetPropertyConctrInParam, &collected, nullptr, nullptr);
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(collected[0], element));
  EXPECT_NE(host().ProgressBarCalls().front().find(vtapi::WideToUtf8(Text(32330))), std::string::npos);
}

TEST_F(DesignationWalkerTest, TheEditedMacroIsMarkedThroughAnotherPointer) {
  Named(L"a");
  Named(L"b");
  // GetItem(1) is b, as Named adds in order. The pointer comes from the collection and not from
  // Named, so the mark has to rest on object identity.
  process_.m_editMacro = vtapi::IDrawingContainerPtr(ActiveView())->GetMacroObjects()->GetItem(1);
  process_.LoadParamAllObozn(slGetCountAndMassSvHovNum, nullptr, nullptr, nullptr);
  ASSERT_EQ(process_.visits.size(), 2u);
  EXPECT_FALSE(process_.visits[0].edited);
  EXPECT_TRUE(process_.visits[1].edited);
}

TEST_F(DesignationWalkerTest, ANullCalleeIsCalledNeverAndAnUnknownPurposeWarns) {
  Named(L"a");
  // These purposes work through a callee passed as an argument; with null there the walk still
  // returns true, records nothing in process_ and gives no message.
  for (const auto purpose : {slLoadAddListStrParam, slLoadAddParamWeldSymbols, slAddIntellectArrayOboznHov,
                             slLoadParamListParamLsM, slGetSeamMassaAll}) {
    EXPECT_TRUE(process_.LoadParamAllObozn(purpose, nullptr, nullptr, nullptr));
  }
  EXPECT_TRUE(process_.visits.empty());
  EXPECT_FALSE(Warned());
  process_.LoadParamAllObozn(static_cast<slTypeLoadParamObozn>(10), nullptr, nullptr, nullptr);
  EXPECT_TRUE(Warned());
}

TEST_F(DesignationWalkerTest, ADialogListsEveryObjectWithItsView) {
  Named(L"a");
  Named(L"b");
  ListingDialog dialog;
  const int kind = 3;
  // The meaning of the first argument depends on the purpose: here it is the address of an int,
  // above it was the array to fill.
  process_.LoadParamAllObozn(slLoadAddListStrParam, const_cast<int*>(&kind), nullptr, &dialog);
  const int32_t view = ActiveView()->GetNumber();
  // Both macros sit in the active view, and 299 fits iParam 3, the value of kind, with iDop -1: 3
  // * 100 - 1.
  EXPECT_EQ(dialog.calls, (std::vector<std::pair<int32_t, int>>{{view, 299}, {view, 299}}));
}

TEST_F(DesignationWalkerTest, RecordsAreReadAndWrittenThroughTheObject) {
  auto macro = Named(L"a");
  CDataMacro data;
  EXPECT_EQ(process_.GetParamObjToDataMacro(vtapi::IVeltraAPIObjectPtr(macro), data), 0);
  EXPECT_EQ(process_.GetParamObjToDataMacro(nullptr, data), -1);
  // With both bits set the answer is 1, so kParamAllMadeIn3D takes precedence; kParamAllMadeFrom3D
  // alone gives 2 and a null macro -1.
  data.GetParData()->lParamAll = static_cast<int32_t>(kParamAllMadeIn3D | kParamAllMadeFrom3D);
  ASSERT_TRUE(process_.SetParamObjToDataMacro(vtapi::IVeltraAPIObjectPtr(macro), data));
  EXPECT_EQ(process_.GetCreateObozn2Dor3D(macro), 1);
  data.GetParData()->lParamAll = static_cast<int32_t>(kParamAllMadeFrom3D);
  ASSERT_TRUE(process_.SetParamObjToDataMacro(vtapi::IVeltraAPIObjectPtr(macro), data));
  EXPECT_EQ(process_.GetCreateObozn2Dor3D(macro), 2);
  vtapi::IMacroObjectPtr empty;
  EXPECT_EQ(process_.GetCreateObozn2Dor3D(empty), -1);
}

TEST_F(DesignationWalkerTest, AModelHandsOverItsDesignationObjectsWithReadableParameters) {
  auto part = host().CreateDocument(vtapi::vtDocumentPart);
  // Repeated because the part was created after SetUp. process_ still holds the drawing's views,
  // yet the objects have to come from the model.
  application_.InitParamSeamline();
  vtapi::IModel3DPtr model = part;
  auto readable = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  auto unreadable = model->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
  readable->SetName(L"a");
  unreadable->SetName(L"b");
  vtapi::IWeldingParamPtr(vtapi::IUserObject3DPtr(readable)->GetParameters())->SetParamData(Bytes(Record(0, 0)));
  process_.m_editMacro3D = readable;
  process_.LoadParamAllObozn(slGetCountAndMassSvHovNum, nullptr, nullptr, nullptr);
  ASSERT_EQ(process_.visits.size(), 1u);  // the one without parameter bytes is passed over
  EXPECT_TRUE(process_.visits[0].edited);
  EXPECT_TRUE(Warned());

  CDataMacro data;
  const vtapi::IVeltraAPIObjectPtr object = vtapi::IAPIObjectPtr(readable);
  EXPECT_EQ(process_.GetParamObjToDataMacro(object, data), 0);
  EXPECT_EQ(process_.GetParamObjToDataMacro(nullptr, data), -1);
  data.GetParData()->lParamAll = static_cast<int32_t>(kParamAllMadeIn3D);
  EXPECT_TRUE(process_.SetParamObjToDataMacro(object, data));
  // A fresh record, so the value checked below can only have come from the object and not from
  // what data still holds.
  CDataMacro reread;
  ASSERT_EQ(process_.GetParamObjToDataMacro(object, reread), 0);
  EXPECT_EQ(static_cast<uint32_t>(reread.GetParData()->lParamAll), kParamAllMadeIn3D);
}

// A composite designation under edit, left out of the model: the walk counts it again to reach
// its designations and leaves it out again however the walk ends.
class EditedFeatureWalkTest : public DesignationWalkerTest {
 protected:
  // Tests start with the composite already excluded when process_ learns of it, and with
  // application_ initialised again for the new part.
  void SetUp() override {
    DesignationWalkerTest::SetUp();
    part_ = host().CreateDocument(vtapi::vtDocumentPart);
    application_.InitParamSeamline();
    model_ = part_;
    composite_ = model_->NewUserObject(vtapi::vt3d_UserDesignationCompObj, nullptr);
    composite_->SetExcluded(true);
    process_.m_editCompObj = composite_;
  }
  // Without readable the parameters get no bytes, which makes the walk warn. The owner is checked
  // with EXPECT_TRUE because an ASSERT macro cannot stand in a function that returns a value.
  vtapi::IModelObjectPtr Designation3D(bool readable, bool owned) {
    auto object = model_->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr);
    if (readable)
      vtapi::IWeldingParamPtr(vtapi::IUserObject3DPtr(object)->GetParameters())->SetParamData(Bytes(Record(0, 0)));
    if (owned) {
      EXPECT_TRUE(veltra::SetOwnerFeature(object, composite_));
    }
    return object;
  }
  int32_t ListedDesignations() {
    vtapi::IPart3DPtr top = vtapi::IAPIObjectPtr(vtapi::IVeltraDocument3DPtr(part_)->GetTopPart());
    return top->GetObjects(vtapi::vt3d_UserDesignationObject3D)->GetCount();
  }

  vtapi::IVeltraDocumentPtr part_;
  vtapi::IModel3DPtr model_;
  vtapi::IModelObjectPtr composite_;
};

TEST_F(EditedFeatureWalkTest, ItsDesignationsAreWalkedAsEditedAndItStaysExcluded) {
  Designation3D(true, true);
  Designation3D(true, false);
  ASSERT_EQ(vtapi::IFeaturePtr(vtapi::IAPIObjectPtr(composite_))->GetFeatureType(), 105);
  EXPECT_EQ(ListedDesignations(), 1);  // what an excluded feature owns does not count
  EXPECT_TRUE(process_.LoadParamAllObozn(slGetCountAndMassSvHovNum, nullptr, nullptr, nullptr));
  // Two visits against one listed object: the owned designation is reached only while the
  // composite is included. It is marked as edited through its owner, since m_editMacro3D is not
  // set here.
  ASSERT_EQ(process_.visits.size(), 2u);
  EXPECT_TRUE(process_.visits[0].edited);
  EXPECT_FALSE(process_.visits[1].edited);
  EXPECT_TRUE(composite_->IsExcluded());
  EXPECT_EQ(ListedDesignations(), 1);
  EXPECT_FALSE(Warned());
}

TEST_F(EditedFeatureWalkTest, AFailingObjectLeavesItExcluded) {
  Designation3D(false, true);
  process_.LoadParamAllObozn(slGetCountAndMassSvHovNum, nullptr, nullptr, nullptr);
  EXPECT_TRUE(process_.visits.empty());
  // The message shows that the walk had included the composite and reached the owned object; with
  // nothing to visit there is no message, as the next test checks.
  EXPECT_TRUE(Warned());
  EXPECT_TRUE(composite_->IsExcluded());
}

TEST_F(EditedFeatureWalkTest, AWalkFindingNothingLeavesItExcludedAndAnIncludedOneIncluded) {
  process_.LoadParamAllObozn(slGetCountAndMassSvHovNum, nullptr, nullptr, nullptr);
  EXPECT_TRUE(process_.visits.empty());
  EXPECT_FALSE(Warned());
  EXPECT_TRUE(composite_->IsExcluded());
  // Starting from included, the walk has to give back the state it found; excluding the composite
  // at the end without looking would fail here.
  composite_->SetExcluded(false);
  process_.LoadParamAllObozn(slGetCountAndMassSvHovNum, nullptr, nullptr, nullptr);
  EXPECT_FALSE(composite_->IsExcluded());
}

}  // namespace
}  // namespace seamline::test
