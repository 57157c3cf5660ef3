// The spot-weld property page in the host's property panel, opened as the host opens it for a
// selected object: a committed lap joint of two spot objects, its composite and one of them.
#include <sstream>

#include "Frame/LibraryFrame.h"
#include "Frame/SeamlineModule.h"
#include "Resistance/ResistanceLibProperties.h"
#include "Resistance/vp_resistance_joint.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"
#include "res/ResourceIds.h"
#include "veltra/Scenario.h"

namespace bondara::test {
namespace {

using PagePtr = vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>;

class ResistancePropertyPageTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Нахлёстка");
    host().AddPlate(document_, L"Лист", MbPlacement3D(), 200, 60, 2);
    host().AddPlate(document_, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2);
    auto process = std::make_shared<ResistanceJointVisualProcess>(std::make_shared<WeldingMng>(document_));
    ASSERT_TRUE(process->init() && process->runProcess());
    Run("pick 100 45 4 0 0 -1\npick 100 10 2 0 0 -1\nvalue 10053 1\ncontrol 10553 0\npick 100 10 2 0 0 -1\nenter\n");
    host().EndProcess3D();
    const auto top = vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart());
    const auto joints = seamline::test::ModelItems(top->GetObjects(vtapi::vt3d_UserDesignationCompObj));
    ASSERT_EQ(joints.size(), 1u);
    joint_ = joints[0];
    VeltraAppl::FillOperationsByFeatureTree(joint_, vtapi::vt3d_UserDesignationObject3D, spots_, false, 0xFFFFFFFF,
                                            false, false);
    ASSERT_EQ(spots_.size(), 2u);
  }
  // The page the library's callback makes for the selected object.
  PagePtr Open(const vtapi::IModelObjectPtr& object) {
    return PagePtr::Attach(GetLibraryPropertiesObject(vtapi::IVeltraAPIObjectPtr(object)));
  }
  static ResistanceLibProperties& Page(const PagePtr& page) {
    return *dynamic_cast<ResistanceLibProperties*>(vtapi::ILibraryPropertyPagePtr(page).get());
  }
  ResistanceSingleObjModel Stored(const vtapi::IModelObjectPtr& spot) {
    ResistanceSingleObjModel model;
    CompTrObject wrapper;
    VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(spot), wrapper);
    EXPECT_TRUE(readModel(wrapper, model));
    return model;
  }
  void Store(const vtapi::IModelObjectPtr& spot, const ResistanceSingleObjModel& model) {
    CompTrObject wrapper;
    VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(spot), wrapper);
    ASSERT_TRUE(writeModel(wrapper, model));
  }
  // The printed line of the property.
  std::string Line(const PagePtr& page, int32_t id) {
    std::istringstream lines(host().PropertyPanelText(page));
    for (std::string line; std::getline(lines, line);)
      if (line.find(std::to_string(id)) != std::string::npos) return line;
    return {};
  }
  int32_t Modified(const vtapi::IModelObjectPtr& spot) { return vtapi::IModelUserObjectPtr(spot)->GetModifiedCount(); }

  vtapi::IVeltraDocumentPtr document_;
  vtapi::IModelObjectPtr joint_;
  std::vector<vtapi::IModelObjectPtr> spots_;
};

TEST_F(ResistancePropertyPageTest, FourPropertiesByIndexAndNoneOutside) {
  for (const vtapi::IModelObjectPtr& object : {joint_, spots_[1]}) {
    const PagePtr page = Open(object);
    ASSERT_TRUE(page);
    ResistanceLibProperties& spotPage = Page(page);
    EXPECT_EQ(spotPage.GetGroupName(), LoadString(IDS_PROP_GROUP_RESISTANCE));
    struct Case {
      int index;
      int32_t id;
    };
    const Case cases[] = {{-1, 0}, {0, 3001}, {1, 3003}, {2, 3004}, {3, 3005}, {4, 0}, {5, 0}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.index);
      EXPECT_EQ(spotPage.GetPropertyID(c.index), c.id);
    }
    const std::string text = host().PropertyPanelText(page);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
  }
  // Without an edited object the page has nothing to show.
  ResistanceLibProperties empty(vtapi::IVeltraDocument3DPtr(document_), false);
  empty.init();
  EXPECT_EQ(empty.GetPropertyID(0), 0);
}

TEST_F(ResistancePropertyPageTest, OnACompositeTheSwitchesAreTheSpotObjectsAndTheTextIsTheFirstOnes) {
  ResistanceSingleObjModel first = Stored(spots_[0]), second = Stored(spots_[1]);
  ASSERT_TRUE(first.m_createObj2D);
  ASSERT_FALSE(second.m_createObj2D);
  first.setLeaderText(ltt_TextOnShelf, L"К5");
  second.setLeaderText(ltt_TextOnShelf, L"К9");
  Store(spots_[0], first);
  Store(spots_[1], second);

  const PagePtr page = Open(joint_);
  EXPECT_TRUE(Page(page).isCompObj());
  EXPECT_EQ(Page(page).singleObjs().size(), 2u);
  EXPECT_NE(Line(page, 3004).find("true"), std::string::npos) << Line(page, 3004);
  EXPECT_NE(Line(page, 3003).find("К5"), std::string::npos) << Line(page, 3003);
  const int32_t before[] = {Modified(spots_[0]), Modified(spots_[1])};
  vtapi::PropertyValue off;
  off.SetBool(false);
  ASSERT_TRUE(host().ChangeProperty(page, 3004, off));
  EXPECT_FALSE(Stored(spots_[0]).m_createObj2D);
  EXPECT_FALSE(Stored(spots_[1]).m_createObj2D);
  EXPECT_EQ(Modified(spots_[0]), before[0] + 1);
  EXPECT_EQ(Modified(spots_[1]), before[1] + 1);
  EXPECT_NE(Line(page, 3004).find("false"), std::string::npos);
  // The designation texts stay.
  EXPECT_EQ(Stored(spots_[1]).getLeaderText(ltt_TextOnShelf), L"К9");
}

TEST_F(ResistancePropertyPageTest, OnASpotObjectTheSwitchIsItsOwn) {
  const PagePtr page = Open(spots_[1]);
  EXPECT_FALSE(Page(page).isCompObj());
  EXPECT_NE(Line(page, 3005).find("true"), std::string::npos) << Line(page, 3005);
  vtapi::PropertyValue off;
  off.SetBool(false);
  ASSERT_TRUE(host().ChangeProperty(page, 3005, off));
  EXPECT_FALSE(Stored(spots_[1]).m_drawSeam);
  EXPECT_TRUE(Stored(spots_[0]).m_drawSeam);
}

TEST_F(ResistancePropertyPageTest, ACancelledDesignationDialogKeepsTheValuesAndAnswersFalse) {
  // The stand-in drawing library answers its designation command as cancelled.
  InstallAsSeamline(BONDARA_TEST_FULL_EXPORTS);
  connectSeamlineModule();
  for (const vtapi::IModelObjectPtr& object : {joint_, spots_[0]}) {
    const PagePtr page = Open(object);
    const std::string shown = host().PropertyPanelText(page);
    const ResistanceSingleObjModel stored = Stored(spots_[0]);
    EXPECT_FALSE(host().ChooseProperty(page, 3003));
    EXPECT_EQ(host().PropertyPanelText(page), shown);
    EXPECT_EQ(Stored(spots_[0]), stored);
  }
}

TEST_F(ResistancePropertyPageTest, TheDesignationTakenInTheDrawingLibrarysDialogIsWrittenIntoTheSpotObjects) {
  // The built drawing library: its designation dialog, answered with the front side and OK,
  // hands back a real block.
  ASSERT_TRUE(LoadSeamline(seamline::test::BondaraKind::Stub));
  connectSeamlineModule();
  struct Case {
    const char* name;
    vtapi::IModelObjectPtr object;
    size_t texted;  // the spot object whose leader texts the block fills
    bool composite;
  };
  const Case cases[] = {{"a spot object", spots_[1], 1, false}, {"the composite", joint_, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& spot : spots_) {
      ResistanceSingleObjModel cleared = Stored(spot);
      for (int type = ltt_TextOnShelf; type <= ltt_TextAfterShelf; ++type)
        cleared.setLeaderText(static_cast<LeaderTextType>(type), L"(old)");
      cleared.m_macroObject = ResistanceMacroObject();
      Store(spot, cleared);
    }
    const PagePtr page = Open(c.object);
    host().Dialogs().Expect("QDialogStdHov");
    host().Dialogs().Click("obUpRButton");
    host().Dialogs().Click("okButton");
    ASSERT_TRUE(host().ChooseProperty(page, 3003));
    const ResistanceSingleObjModel texted = Stored(spots_[c.texted]);
    // The new designation of a butt joint by manual arc welding, its text on the shelf; every
    // other leader text the block leaves empty becomes empty.
    EXPECT_EQ(texted.getLeaderText(ltt_TextOnShelf), L"ГОСТ 5264-80-С1");
    for (int type = ltt_TextUnderShelf; type <= ltt_TextAfterShelf; ++type)
      EXPECT_EQ(texted.getLeaderText(static_cast<LeaderTextType>(type)), L"") << type;
    // The macro object is the drawing library's designation with its 2D record.
    EXPECT_EQ(texted.m_macroObject.m_libFileName, L"libSeamline.vlb");
    EXPECT_EQ(texted.m_macroObject.m_editCommand, 200u);
    EXPECT_FALSE(texted.m_macroObject.m_params2D.empty());
    EXPECT_NE(Line(page, 3003).find("ГОСТ 5264-80-С1"), std::string::npos) << Line(page, 3003);
    // A composite gives every spot object the block's 2D record.
    for (const auto& spot : spots_)
      if (c.composite) {
        EXPECT_EQ(Stored(spot).m_macroObject.m_params2D, texted.m_macroObject.m_params2D);
      }
  }
}

// A designation given to one spot object on its page stays when the joint is edited and confirmed
// again; the others follow the joint's common designation, also when it is changed on the panel.
TEST_F(ResistancePropertyPageTest, ASpotsOwnDesignationStaysWhenTheJointIsConfirmedAgain) {
  ASSERT_TRUE(LoadSeamline(seamline::test::BondaraKind::Stub));
  connectSeamlineModule();
  // The designation dialog answered with the front side and, when given, another joint type.
  const auto answerDialog = [this](const std::wstring& type) {
    host().Dialogs().Expect("QDialogStdHov");
    if (!type.empty()) host().Dialogs().Choose("tipCBox", type);
    host().Dialogs().Click("obUpRButton");
    host().Dialogs().Click("okButton");
  };
  const auto shelf = [this](size_t spot) { return Stored(spots_[spot]).getLeaderText(ltt_TextOnShelf); };
  const auto editAndConfirm = [this](const std::string& steps) {
    host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(joint_));
    auto process = std::make_shared<ResistanceJointVisualProcess>(std::make_shared<WeldingMng>(document_));
    ASSERT_TRUE(process->init() && process->runProcess());
    ASSERT_TRUE(process->isEdit());
    Run(steps + "value 10552 6\nenter\n");
    host().EndProcess3D();
    host().SetEditObject(document_, nullptr);
  };
  answerDialog(L"");
  ASSERT_TRUE(host().ChooseProperty(Open(joint_), 3003));
  answerDialog(L"С2");
  ASSERT_TRUE(host().ChooseProperty(Open(spots_[1]), 3003));
  ASSERT_EQ(shelf(0), L"ГОСТ 5264-80-С1");
  ASSERT_EQ(shelf(1), L"ГОСТ 5264-80-С2");

  editAndConfirm("");
  EXPECT_EQ(shelf(0), L"ГОСТ 5264-80-С1");
  EXPECT_EQ(shelf(1), L"ГОСТ 5264-80-С2") << "the spot's own designation is kept";
  EXPECT_NE(Stored(spots_[0]).m_macroObject.m_params2D, Stored(spots_[1]).m_macroObject.m_params2D);

  // The joint's designation changed on the panel reaches the spot that held the previous one.
  answerDialog(L"С4");
  editAndConfirm("control 10022 0\n");
  EXPECT_EQ(shelf(0), L"ГОСТ 5264-80-С4");
  EXPECT_EQ(shelf(1), L"ГОСТ 5264-80-С2");

  // A spot object without a designation takes the joint's.
  ResistanceSingleObjModel cleared = Stored(spots_[1]);
  cleared.m_macroObject = ResistanceMacroObject();
  for (int type = ltt_TextOnShelf; type <= ltt_TextAfterShelf; ++type)
    cleared.setLeaderText(static_cast<LeaderTextType>(type), L"");
  Store(spots_[1], cleared);
  editAndConfirm("");
  EXPECT_EQ(shelf(1), L"ГОСТ 5264-80-С4");
  EXPECT_EQ(Stored(spots_[1]).m_macroObject.m_params2D, Stored(spots_[0]).m_macroObject.m_params2D);
}

}  // namespace
}  // namespace bondara::test
