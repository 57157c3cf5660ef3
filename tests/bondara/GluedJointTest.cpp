// Glued joints on a lap joint (a strip 200 x 30 x 2 lying on a sheet 200 x 60 x 2), as the
// glued-joint command runs them: the editor of the joint's two objects, the process's picking,
// ends and commit, its panel's handlers, the property page through the host's property panel
// and the glue layer the host rebuilds and writes to STEP.
#include <functional>
#include <limits>
#include <sstream>

#include "Frame/GluingMng.h"
#include "Frame/LibraryFrame.h"
#include "Frame/LibraryHelpers.h"
#include "Glue/GluingIds.h"
#include "Glue/GluingLibProperties.h"
#include "Glue/vp_glued_joint.h"
#include "ModelLookup.h"
#include "WeldData/Controller.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "kernel/MbStepExchange.h"
#include "molvane/ModelStorage.h"
#include "veltra/Scenario.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using PagePtr = vtapi::SmartPtr<vtapi::ILibraryPropertiesObject>;

// Every test gets a fresh assembly with two touching plates. In millimetres the sheet fills y 0 to
// 60 and z 0 to 2, the strip y 30 to 60 and z 2 to 4, so they meet at z = 2 over 200 x 30 = 6000
// mm2. Most expected areas, volumes and masses below come from that figure; changing a plate size
// or placement means recomputing them.
class GluedJointTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    document_ = host().CreateDocument(vtapi::vtDocumentAssembly, L"Клеевое соединение");
    sheet_ = host().AddPlate(document_, L"Лист", MbPlacement3D(), 200, 60, 2);
    // The strip's origin is lifted to z = 2, the sheet's thickness, so its bottom face coincides
    // with the sheet's top. A gap here would leave the contact search with nothing to find. The
    // shift to y = 30 leaves y 0 to 30 of the sheet uncovered for picking from above.
    strip_ = host().AddPlate(document_, L"Накладка", MbPlacement3D({0, 30, 2}, {0, 0, 1}, {1, 0, 0}), 200, 30, 2);
  }
  // Many tests finish with the process still running. It is ended in the host first, then the
  // fixture's reference is dropped, and then the base class takes down its own part.
  void TearDown() override {
    host().EndProcess3D();
    process_.reset();
    WeldingCodeTest::TearDown();
  }
  vtapi::IVeltraDocument3DPtr Doc3D() const { return vtapi::IVeltraDocument3DPtr(document_); }
  // Starts the process as command 18 does; true while it runs.
  bool Start() {
    // A second start in one test replaces the process, and the new one is built before the
    // assignment releases the old. Whatever a test still needs from the previous run has to be
    // read before this call.
    process_ = std::make_shared<GluedJointVisualProcess>(std::make_shared<GluingMng>(document_));
    // When init refuses, runProcess is never reached, but process_ stays set, so a test can still
    // query the refused process.
    if (!process_->init()) return false;
    process_->runProcess();
    return host().IsProcess3DRunning();
  }
  GluingVisualEditor& Editor() { return *process_->getEditor(); }
  std::vector<vtapi::IModelObjectPtr> TopObjects(vtapi::VeltraAPIObjectTypeEnum type) const {
    return seamline::test::ModelItems(vtapi::IPart3DPtr(Doc3D()->GetTopPart())->GetObjects(type));
  }
  std::vector<vtapi::IModelObjectPtr> GluedParts() {
    std::vector<vtapi::IModelObjectPtr> parts;
    Editor().getGluedParts(parts);
    return parts;
  }
  // Returns a list filled at the moment of the call. Call it again after a pick, since an earlier
  // result does not follow the editor.
  std::vector<vtapi::IModelObjectPtr> Side(size_t side) {
    std::vector<vtapi::IModelObjectPtr> objects;
    Editor().getGluObjs(side, objects);
    return objects;
  }
  // Compares the identity of the model objects through the API instead of comparing smart
  // pointers, so objects fetched by different routes can be matched.
  static bool Same(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
    return vtapi::IsSameObject(vtapi::IAPIObjectPtr(a), vtapi::IAPIObjectPtr(b));
  }
  // A face of the plate's body whose box is flat at that height.
  vtapi::IModelObjectPtr FaceAt(const vtapi::IModelObjectPtr& plate, double z) const {
    for (const auto& face : VeltraAppl::GetEntityCollection(VeltraAppl::GetBodyObj(plate), vtapi::vt3d_face, false)) {
      MbCartPoint3D min, max;
      vtapi::IModelGeometryPtr(face)->GetFace()->GetBox(min, max);
      // Both ends of the box must lie at the height. A side wall of the sheet spans z 0 to 2 and
      // so fails the test for 0 as well as for 2, which leaves the horizontal face.
      if (std::abs(min.z - z) < 1e-6 && std::abs(max.z - z) < 1e-6) return face;
    }
    // Null means no horizontal face at that height. The plates have them at 0 and 2 for the sheet
    // and at 2 and 4 for the strip.
    return nullptr;
  }
  // Gives the first joint of the top part, or null when there is none, so tests can assert on the
  // result directly. It suits tests that hold one joint at a time.
  vtapi::IModelObjectPtr Composite() {
    const auto composites = TopObjects(vtapi::vt3d_UserDesignationCompObj);
    return composites.empty() ? nullptr : composites.front();
  }
  // Finds the single objects through the feature tree below the composite, not by listing the top
  // part, so the singles of another joint would not be mixed in.
  std::vector<vtapi::IModelObjectPtr> SinglesOf(const vtapi::IModelObjectPtr& composite) {
    std::vector<vtapi::IModelObjectPtr> singles;
    VeltraAppl::FillOperationsByFeatureTree(composite, vtapi::vt3d_UserDesignationObject3D, singles, false, 0xFFFFFFFF,
                                            true, false);
    return singles;
  }
  // A committed joint by faces over the sheet's top face with the default glue.
  void CommitDefaultJoint() {
    // ASSERT macros return without a value, so this helper has to be void. A failure here leaves
    // the helper and marks the test as failed, but the calling test runs on.
    ASSERT_TRUE(Start());
    // Control 10431 with button 2 puts the default glue in: 0.15 mm thick, fill 1, density 1000
    // kg/m3. Number 7 is what the property page tests later look for under id 3016.
    Run(kPickSheetTop + "control 10431 2\nvalue 10508 7\n");
    Run("enter\n");
    host().EndProcess3D();
    process_.reset();
    ASSERT_TRUE(Composite());
  }
  // The page the library's property-page callback makes for the object, as the host asks it.
  PagePtr Page(const vtapi::IModelObjectPtr& object) {
    // The callback is asked anew on every call. Tests fetch the page again after a change, so what
    // they read comes from the stored joint and not from a page made before it.
    return PagePtr::Attach(GetLibraryPropertiesObject(vtapi::IVeltraAPIObjectPtr(object)));
  }
  // The panel's line of each property, by id.
  std::map<int, std::string> Lines(const PagePtr& page) {
    std::map<int, std::string> lines;
    std::istringstream in(host().PropertyPanelText(page));
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string word;
      int id = 0;
      // A line counts when its first word is "property" and its second reads as an integer; other
      // lines of the panel text are skipped. The whole line is kept, so callers can look for the
      // value and for the read-only marks in it.
      if (words >> word && word == "property" && words >> id) lines[id] = line;
    }
    return lines;
  }
  // Makes a property value of type double, used for thickness, fill and density. The joint number
  // goes through Whole instead, as an integer.
  static vtapi::PropertyValue Number(double value) {
    vtapi::PropertyValue out;
    out.SetDouble(value);
    return out;
  }
  static vtapi::PropertyValue Whole(int64_t value) {
    vtapi::PropertyValue out;
    out.SetInt(value);
    return out;
  }
  // A plain substring test, so the word may be a phrase such as "read-only disabled" or "value
  // 0.25".
  static bool Has(const std::string& line, const std::string& word) { return line.find(word) != std::string::npos; }
  // The cell text of a row of the glue grid.
  std::wstring GridValue(int32_t row) {
    // Column 1 holds the values. The rows the tests read are 2 for the area in mm2, 3 for the
    // thickness in mm, 4 for the fill factor, 5 for the density and 6 for the mass in kg.
    const vtapi::IPropertyGridPtr grid(process_->getProcessTool().getPropertyControl(IDC_PROPERTIES_GRID));
    return grid ? grid->GetCellText(row, 1) : std::wstring();
  }

  // Scenario steps are stored with their closing newline, so tests can join them with + and pass
  // several to one Run. A step without the newline would merge with the next one.
  const std::string kFacesMode = "control 10041 10496\n";
  const std::string kBodiesMode = "control 10041 10497\n";
  const std::string kContoursMode = "control 10041 10498\n";
  // A pick is a point followed by a direction. This one looks down at y = 15, where the strip does
  // not cover the sheet, so it meets the sheet's top face at z = 2.
  const std::string kPickSheetTop = "pick 100 15 2 0 0 -1\n";
  // The same view at y = 45 meets the strip first, on its top face at z = 4.
  const std::string kPickStripTop = "pick 100 45 4 0 0 -1\n";
  vtapi::IVeltraDocumentPtr document_;
  vtapi::IModelObjectPtr sheet_, strip_;
  // The fixture shares ownership of the process, so its result, hint and editor can still be read
  // after the host has ended the run.
  std::shared_ptr<GluedJointVisualProcess> process_;
};

// ---------------------------------------------------------------- editor

TEST_F(GluedJointTest, TheJointNumberIsReadFromTheTextAfterItsLastSpace) {
  GluingVisualEditor editor(std::make_shared<GluingModel>());
  // -1 stands for no number. "7" has no space and so no number part, "№ " has nothing after the
  // space, and 99999999999 exceeds the 32-bit limit of 2147483647. In "№ 5a" the leading digits
  // are enough and give 5.
  const struct {
    std::wstring text;
    int number;
  } cases[] = {{L"№ 7", 7}, {L"№ 12", 12}, {L"", -1}, {L"7", -1}, {L"№ ", -1}, {L"№ x", -1},
               {L"№ 99999999999", -1}, {L"№ 5a", 5}};
  for (const auto& c : cases) {
    editor.setNumLeader(c.text);
    EXPECT_EQ(editor.getNumLeader(), c.number) << vtapi::WideToUtf8(c.text);
  }
  // Without a model every value is empty and nothing is stored.
  GluingVisualEditor bare;
  bare.setNumLeader(L"№ 7");
  EXPECT_EQ(bare.getNumLeader(), -1);
  EXPECT_EQ(bare.getGluedMode(), gbt_Unknown);
  EXPECT_FALSE(bare.getDrawGlue());
  // The variable starts at 3, not 0, so a getter that wrote a default before returning false would
  // be noticed.
  double value = 3;
  EXPECT_FALSE(bare.getThickness(value));
  EXPECT_EQ(value, 3);
  vtapi::IModelObjectPtr face1 = sheet_, face2 = strip_;
  EXPECT_FALSE(bare.getContactFaces(0, face1, face2));
}

TEST_F(GluedJointTest, SidesTakeTheirObjectsInOrderAndAnotherSideIsIgnored) {
  GluingVisualEditor editor(std::make_shared<GluingModel>());
  const vtapi::IModelObjectPtr top = FaceAt(sheet_, 2), bottom = FaceAt(sheet_, 0), stripTop = FaceAt(strip_, 4);
  // The editor works here on a bare model, without a process or a document passed in. The same
  // call adds an object that is not on the side and removes one that is.
  editor.addRemoveObj(top, 1);
  editor.addRemoveObj(bottom, 1);
  editor.addRemoveObj(stripTop, 0);
  // The sides are numbered 0 and 1, so side 2 does not exist. The sizes checked below, 1 and 2,
  // show that the object went nowhere else.
  editor.addRemoveObj(stripTop, 2);
  std::vector<vtapi::IModelObjectPtr> side0, side1;
  editor.getGluObjs(0, side0);
  editor.getGluObjs(1, side1);
  ASSERT_EQ(side0.size(), 1u);
  ASSERT_EQ(side1.size(), 2u);
  // Toggling twice leaves the side as it was.
  editor.addRemoveObj(bottom, 0);
  // The face also stands on side 1. The two toggles on side 0 add and remove it there alone, and
  // the check of side 1 further down still finds it.
  editor.addRemoveObj(bottom, 0);
  // The vector is reused, so it is emptied before the read. The size then counts this read alone,
  // whether the getter appends or replaces.
  side0.clear();
  editor.getGluObjs(0, side0);
  EXPECT_EQ(side0.size(), 1u);
  // Here the side comes first and the index second, unlike addRemoveObj, which takes the side
  // last. Entry 0 of side 1 is the sheet's top, so the bottom face moves up to index 0.
  editor.removeObj(1, 0);
  side1.clear();
  editor.getGluObjs(1, side1);
  ASSERT_EQ(side1.size(), 1u);
  EXPECT_TRUE(Same(side1[0], bottom));
  side0.clear();
  editor.getGluObjs(0, side0);
  EXPECT_TRUE(Same(side0[0], stripTop));
}

TEST_F(GluedJointTest, AContactPastTheLastLeavesTheFacesAsTheyWere) {
  GluingVisualEditor editor(std::make_shared<GluingModel>());
  // One face is enough by faces: the editor finds what touches it. The strip's face at z = 2 is
  // never picked, yet it comes back below as the second face of the contact.
  editor.addRemoveObj(FaceAt(sheet_, 2), 0);
  vtapi::IModelObjectPtr face1, face2;
  ASSERT_TRUE(editor.getContactFaces(0, face1, face2));
  EXPECT_TRUE(Same(face1, FaceAt(sheet_, 2)));
  EXPECT_TRUE(Same(face2, FaceAt(strip_, 2)));
  EXPECT_NEAR(editor.calcArea(), 6000, 1e-6);
  // The outputs are preset to the plates, objects that a contact would not return, so any write
  // during the failing call shows up.
  vtapi::IModelObjectPtr kept1 = sheet_, kept2 = strip_;
  // The contacts count from 0, so their number is the first index past the end. The call must
  // answer false there and leave both arguments alone.
  EXPECT_FALSE(editor.getContactFaces(editor.getContacts().size(), kept1, kept2));
  EXPECT_TRUE(Same(kept1, sheet_));
  EXPECT_TRUE(Same(kept2, strip_));
}

TEST_F(GluedJointTest, TheJointsObjectsCarryTheirIdentifiersCommandsAndIcon) {
  GluingVisualEditor editor;
  const WeldingMngPtr mng = std::make_shared<GluingMng>(document_);
  // The null third argument means there is no joint to edit, so init creates the two objects for a
  // new one and takes the name from the last argument. With a composite in that place the same
  // call opens it for editing.
  ASSERT_TRUE(editor.init(Doc3D(), vtapi::IUserFolderPtr(mng->getWorkFolder()), nullptr, L"Клей:1"));
  EXPECT_FALSE(editor.m_edit);
  ASSERT_TRUE(editor.getPrimaryModel());
  // Starts as false so that the true expected below must come from getPlane: a new joint already
  // has a plane before the user picks one.
  bool specified = false;
  EXPECT_TRUE(editor.getPlane(specified));
  EXPECT_TRUE(specified);
  // The two objects of a joint differ in class id and command number but share the icon and are
  // both editable in the property panel. Command 993 of the composite is the one that a later test
  // runs to edit a joint.
  const struct {
    vtapi::IModelObjectPtr object;
    std::wstring classId;
    int32_t command;
  } cases[] = {{editor.m_singleObj, GluingVisualEditor::GLUING_SINGLE_PLUGIN_GUID, 994},
               {editor.m_compObj, GluingVisualEditor::GLUING_COMP_PLUGIN_GUID, 993}};
  for (const auto& c : cases) {
    ASSERT_TRUE(c.object);
    EXPECT_EQ(vtapi::IModelUserObjectPtr(c.object)->GetClassId(), c.classId);
    EXPECT_EQ(vtapi::IUserParametersPtr(c.object)->GetCommandNumber(), c.command);
    EXPECT_EQ(vtapi::IModelUserObjectPtr(c.object)->GetIcon(), L"#ShapeObject3D Base#57436");
    EXPECT_TRUE(vtapi::IPropertyEditablePtr(c.object)->IsPropertyEditable());
  }
  EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(editor.m_singleObj)->GetObjectType(), vtapi::vt3d_UserDesignationObject3D);
  // The two objects live in different places: the single object belongs to the work part, the
  // composite to the manager's work folder.
  EXPECT_TRUE(Same(editor.m_singleObj->GetPart(), VeltraAppl::GetWorkPart(Doc3D())));
  EXPECT_TRUE(Same(vtapi::IModelUserObjectPtr(editor.m_compObj)->GetFolder(), mng->getWorkFolder()));
  editor.clear();
}

TEST_F(GluedJointTest, ACompositeWithNoneOrTwoSingleObjectsIsEditedWithoutAModel) {
  const WeldingMngPtr mng = std::make_shared<GluingMng>(document_);
  // The joint's data is read from its single object, so there has to be exactly one. None gives
  // nothing to read and two give no clear choice; both counts take the same path.
  for (size_t singles : {size_t{0}, size_t{2}}) {
    SCOPED_TRACE(singles);
    GluingVisualEditor maker;
    const vtapi::IModelObjectPtr composite = maker.createGluingCompTreeObject(vtapi::IUserFolderPtr(mng->getWorkFolder()), Doc3D());
    std::vector<vtapi::IModelObjectPtr> objects;
    for (size_t i = 0; i < singles; ++i) objects.push_back(maker.createGluingSingleTreeObject(Doc3D()));
    Controller::create(composite, objects, vtapi::IUserFolderPtr(mng->getWorkFolder()), false);
    GluingVisualEditor editor;
    // Opening such a composite still succeeds and counts as editing. Just the model is missing, so
    // callers must test getPrimaryModel before they use it.
    EXPECT_TRUE(editor.init(Doc3D(), nullptr, composite, L""));
    EXPECT_TRUE(editor.m_edit);
    EXPECT_FALSE(editor.getPrimaryModel());
    // The name and colour belong to the composite itself, so createOrEdit can still write them
    // when there is no model behind the joint.
    editor.m_objParam = {L"Переименован", 0x112233};
    editor.createOrEdit(nullptr);
    EXPECT_EQ(composite->GetName(), L"Переименован");
    EXPECT_EQ(vtapi::IColorParamPtr(composite)->GetColor(), 0x112233u);
  }
  // Only a composite is edited.
  GluingVisualEditor editor;
  // The strip is an ordinary component, so init refuses it instead of opening an empty edit.
  EXPECT_FALSE(editor.init(Doc3D(), nullptr, strip_, L""));
}

// ---------------------------------------------------------------- process

TEST_F(GluedJointTest, ByBodiesAPickedFaceTogglesItsBodyAndTheGluedPartsHoldItsComponent) {
  ASSERT_TRUE(Start());
  // The mode is set before the pick because a change of mode empties the sides. The pick itself
  // hits a face; the side then holds the body that the face belongs to.
  Run(kBodiesMode + kPickSheetTop);
  ASSERT_EQ(Side(0).size(), 1u);
  EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(Side(0)[0])->GetObjectType(), vtapi::vt3d_body);
  ASSERT_EQ(GluedParts().size(), 1u);
  EXPECT_EQ(GluedParts()[0]->GetName(), L"Лист");
  // By bodies one side is not enough, so the hint asks for the second. By faces the contact
  // partner is found without it.
  EXPECT_EQ(process_->getHintId(), IDS_GLUING_PROCESS_2_OBJECTS_HINT);
  // The second side's list is its picking list after its own button.
  Run("control 10416 0\n" + kPickStripTop);
  EXPECT_EQ(Side(1).size(), 1u);
  EXPECT_EQ(GluedParts().size(), 2u);
  EXPECT_TRUE(process_->isEnterEnable());
  EXPECT_EQ(process_->getHintId(), IDS_GLUING_PROCESS_HINT);
  EXPECT_NEAR(Editor().calcArea(), 6000, 1e-6);
  // Another face of the same body removes it again.
  Run("pick 200 45 3 -1 0 0\n");
  // The pick at x = 200, y = 45, z = 3 looks along -x at the strip's end wall. That is not the
  // face picked before but the same body, so the toggle takes the body out and its part goes with
  // it.
  EXPECT_TRUE(Side(1).empty());
  EXPECT_EQ(GluedParts().size(), 1u);
  EXPECT_FALSE(process_->isEnterEnable());
}

TEST_F(GluedJointTest, TwoFacesOfOneComponentGiveThatPartOnce) {
  ASSERT_TRUE(Start());
  // The second pick looks up from below at the sheet's bottom face. Both faces lie on one
  // component, so the side holds two entries and the list of parts one.
  Run(kFacesMode + kPickSheetTop + "pick 100 15 0 0 0 1\n");
  EXPECT_EQ(Side(0).size(), 2u);
  ASSERT_EQ(GluedParts().size(), 1u);
  EXPECT_EQ(GluedParts()[0]->GetName(), L"Лист");
}

TEST_F(GluedJointTest, EachStateTakesItsOwnPicks) {
  ASSERT_TRUE(Start());
  // The pick is a function, so the object is looked up when its row runs and not when the table is
  // built.
  struct Case {
    const char* name;
    GluingProcessState state;
    std::function<vtapi::IModelObjectPtr()> pick;
    bool taken;
    GluingProcessState after;
  };
  const auto plane = [this] { return TopObjects(vtapi::vt3d_planeXOZ).front(); };
  const auto face = [this] { return FaceAt(sheet_, 2); };
  // The rows share one process and run in this order. What the plane, leader and part rows leave
  // in the editor is checked after the loop, so moving or dropping a row affects those checks too.
  const Case cases[] = {
      {"a face is no plane", gps_Plane, face, false, gps_Plane},
      {"a plane is taken, then faces again", gps_Plane, plane, true, gps_RefObjs1},
      {"a face leads the leader", gps_RefLeader, face, true, gps_RefObjs1},
      {"a face toggles its part", gps_GluedParts, face, true, gps_GluedParts},
      {"nothing is taken in the unknown state", gps_Unknown, face, false, gps_Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process_->setProcessState(c.state);
    const vtapi::IModelObjectPtr object = c.pick();
    // The filter and the mouse handler have to agree: an object that the filter offers for picking
    // must be taken on the click, and a refused one must change nothing.
    EXPECT_EQ(process_->FilterObject(object), c.taken);
    EXPECT_EQ(process_->receiveMouseDown(object), c.taken);
    // A plane or a leader object is a single choice, so the process goes back to picking faces
    // after it. The parts state stays, because several parts may be toggled in a row.
    EXPECT_TRUE(process_->checkProcessState(c.after));
  }
  bool specified = false;
  EXPECT_TRUE(Same(Editor().getPlane(specified), plane()));
  EXPECT_TRUE(Same(Editor().getRefLeader(), face()));
  // The one part comes from the gps_GluedParts row, which toggled the sheet's component in. The
  // leader row took the same face without adding a part.
  EXPECT_EQ(GluedParts().size(), 1u);
  // By contours a face is no contour; a 3D contour is.
  process_->setProcessState(gps_RefObjs1);
  // Setting the contour mode changes what gps_RefObjs1 accepts, so the face that a faces mode
  // would take is now filtered out.
  Run(kContoursMode);
  EXPECT_FALSE(process_->FilterObject(face()));
}

TEST_F(GluedJointTest, EnterIsOfferedOnlyWhileAnAreaIsIncluded) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(host().IsSpecialButtonEnabled(hlp22::pbEnter));
  EXPECT_EQ(process_->getHintId(), IDS_GLUING_PROCESS_1_OBJECTS_HINT);
  Run(kFacesMode + kPickSheetTop);
  EXPECT_TRUE(process_->isEnterEnable());
  EXPECT_EQ(process_->getHintId(), IDS_GLUING_PROCESS_HINT);
  EXPECT_NE(Run("process\n").find(vtapi::WideToUtf8(LoadString(IDS_GLUING_PROCESS_HINT))), std::string::npos);
  // Clears the check of row 0 in the list of areas. The sheet's top has a single contact, so no
  // included area is left and there is nothing to commit.
  Run("check-item 10490 0 0\n");
  EXPECT_FALSE(process_->isEnterEnable());
  // With one face the faces mode asks for faces before it speaks of the areas.
  EXPECT_EQ(process_->getHintId(), IDS_GLUING_PROCESS_1_OBJECTS_HINT);
  // Enter is refused at the panel step as well, not just shown as disabled: the step returns false
  // and the process keeps running.
  EXPECT_FALSE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  EXPECT_TRUE(host().IsProcess3DRunning());
  // Other faces are other contacts: all of them are included again.
  Run("pick 100 15 0 0 0 1\n");
  EXPECT_TRUE(process_->isEnterEnable());
}

TEST_F(GluedJointTest, EndsThatDoNotCommitLeaveNothingOfANewJoint) {
  // How a run ends is a function, so that calls to the process, scenario steps and the host's own
  // end can all be tried through one loop.
  struct Case {
    const char* name;
    std::function<void()> end;
    GluingProcessResult result;
  };
  const Case cases[] = {
      {"Esc", [this] { Run("escape\n"); }, gpr_Esc},
      {"the host's end turns Enter into Esc", [this] { process_->OnButtonClick(hlp22::pbEnter); process_->OnButtonClick(hlp22::pbEsc);
                                                host().EndProcess3D(); },
       gpr_Esc},
      {"the brush", [this] { host().Process3DPanelStep(Button(hlp22::pbCopyProps)); }, gpr_Brush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Start());
    // Something has to be picked first; otherwise the checks for leftover objects and highlights
    // would hold trivially.
    Run(kPickSheetTop);
    c.end();
    // The host has already ended the run here. The result can still be read because the fixture
    // holds the process.
    EXPECT_EQ(process_->getProcessResult(), c.result);
    EXPECT_FALSE(host().IsProcess3DRunning());
    EXPECT_TRUE(TopObjects(vtapi::vt3d_UserDesignationCompObj).empty());
    EXPECT_TRUE(TopObjects(vtapi::vt3d_UserDesignationObject3D).empty());
    EXPECT_TRUE(host().HighlightText(document_).empty());
  }
  // Esc after Enter keeps Enter while the host does not end the process as cancelled.
  ASSERT_TRUE(Start());
  process_->OnButtonClick(hlp22::pbEnter);
  process_->OnButtonClick(hlp22::pbEsc);
  EXPECT_EQ(process_->getProcessResult(), gpr_Enter);
}

TEST_F(GluedJointTest, EnterCommitsANewJointInOneUndoStep) {
  ASSERT_TRUE(Start());
  Run(kPickSheetTop + "control 10431 2\nvalue 10047 Клей по листу\n");
  // Taken after the picks and just before Enter, so the difference of one measures the commit
  // together with the release of the process.
  const int undoBefore = vtapi::IUndo3DPtr(document_)->GetUndoCount();
  Run("enter\n");
  // The whole run is one undo step, closed when the process goes.
  process_.reset();
  EXPECT_EQ(vtapi::IUndo3DPtr(document_)->GetUndoCount(), undoBefore + 1);
  const vtapi::IModelObjectPtr composite = Composite();
  ASSERT_TRUE(composite);
  // The joint keeps its name; its single object, without a glue name, takes the joint's.
  EXPECT_EQ(composite->GetName(), L"Клей по листу");
  const auto singles = SinglesOf(composite);
  ASSERT_EQ(singles.size(), 1u);
  EXPECT_EQ(singles[0]->GetName(), L"Клей по листу");
  host().EndProcess3D();

  // The joint is edited where it stands.
  host().SetEditObject(document_, vtapi::IVeltraAPIObjectPtr(composite));
  // The edited object is handed to the host before the start, because init takes the joint from
  // there. Without that step the same call would begin a new joint.
  ASSERT_TRUE(Start());
  EXPECT_TRUE(process_->isEdit());
  EXPECT_EQ(Side(0).size(), 1u);
  EXPECT_TRUE(process_->isEnterEnable());
  Run("value 10508 3\nenter\n");
  // Still one composite: the second Enter changed the joint in place and did not add another
  // beside it.
  EXPECT_EQ(TopObjects(vtapi::vt3d_UserDesignationCompObj).size(), 1u);
  // A fresh editor reads the joint back from the model, so number 3 is known to be stored and not
  // merely kept in the editor of the finished run.
  GluingVisualEditor reread;
  ASSERT_TRUE(reread.init(Doc3D(), nullptr, composite, L""));
  EXPECT_EQ(reread.getNumLeader(), 3);
}

TEST_F(GluedJointTest, SelectedEntriesOfASideAreSelectedInTheModelAndTheOthersChosen) {
  ASSERT_TRUE(Start());
  Run(kPickSheetTop + "pick 100 15 0 0 0 1\n");
  // Selects entry 1 of the side's list 10413. The side holds the sheet's top as entry 0 and its
  // bottom as entry 1, in the order of the picks.
  const std::string out = Run("select 10413 1\n");
  const std::string highlights = host().HighlightText(document_);
  const auto face0 = Side(0)[0], face1 = Side(0)[1];
  // Highlighting and selection share the work: the entry not selected stays in highlight set 0,
  // while the selected one leaves that set and becomes the model's one selected object.
  EXPECT_NE(highlights.find("set 0 face " + std::to_string(face0->GetId())), std::string::npos) << highlights;
  EXPECT_EQ(highlights.find("set 0 face " + std::to_string(face1->GetId())), std::string::npos) << highlights;
  const vtapi::ISelectionManagerPtr selection(document_);
  ASSERT_EQ(selection->GetCount(), 1) << out << highlights;
  EXPECT_EQ(vtapi::IModelObjectPtr(selection->GetItem(0))->GetId(), face1->GetId());
}

// ---------------------------------------------------------------- panel

TEST_F(GluedJointTest, TheGluingModeShowsItsListsAndButtons) {
  ASSERT_TRUE(Start());
  Run(kFacesMode + kPickSheetTop);
  hlp22::ProcessTool& tool = process_->getProcessTool();
  // The test starts by faces, so bodies come first and faces last. That makes every row a real
  // change of mode, which empties the sides; a repeated mode would keep them, as the end of the
  // test shows.
  const struct {
    const char* name;
    std::string steps;
    bool side1Shown, contourButtonShown;
    int32_t side0Caption;
  } cases[] = {{"bodies", kBodiesMode, true, false, IDC_WELD_SET_1_LIST},
               {"contours", kContoursMode, false, true, IDC_GLUED_CONTOUR_LIST},
               {"faces", kFacesMode, false, false, IDC_GLUED_FACES_LIST}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.steps);
    EXPECT_TRUE(Side(0).empty());
    EXPECT_TRUE(GluedParts().empty());
    EXPECT_EQ(tool.getPropertyControl(IDC_WELD_SET_2_LIST)->IsVisible(), c.side1Shown);
    const vtapi::IPropertyEditListPtr side0(tool.getPropertyControl(IDC_WELD_SET_1_LIST));
    EXPECT_EQ(side0->GetName(), LoadString(c.side0Caption));
    const std::string panel = Run("print\n");
    const size_t at = panel.find("edit-list 10413");
    ASSERT_NE(at, std::string::npos);
    // Cuts one line out of the panel text, from the list's id to the next newline, so that a
    // button printed for another control cannot satisfy the check.
    const std::string line = panel.substr(at, panel.find('\n', at) - at);
    EXPECT_EQ(Has(line, "10271(glyph 57778"), c.contourButtonShown) << line;
  }
  // The same mode again keeps the sides.
  Run(kPickSheetTop + kFacesMode);
  // The pick was made by faces and the mode set again is faces, so nothing is emptied.
  EXPECT_EQ(Side(0).size(), 1u);
}

TEST_F(GluedJointTest, TheGlueGridShowsAndStoresItsValuesInTheirUnits) {
  ASSERT_TRUE(Start());
  Run(kPickSheetTop + "control 10431 2\n");
  EXPECT_EQ(GridValue(2), L"6000.00");
  EXPECT_EQ(GridValue(3), L"0.15");
  EXPECT_EQ(GridValue(4), L"1");
  EXPECT_EQ(GridValue(5), L"0.001");
  // Area times thickness is 6000 x 0.15 = 900 mm3, or 9e-7 m3. At 1000 kg/m3 and fill 1 that makes
  // 0.0009 kg, shown with six decimals.
  EXPECT_EQ(GridValue(6), L"0.000900");
  // The rows build on each other, so each expects the values typed earlier along with its own. The
  // grid takes mm and g/mm3 while the model keeps m and kg/m3: 0.1 becomes 0.0001 and 0.0013
  // becomes 1300.
  const struct {
    const char* name;
    std::string typed;
    double thickness, fill, density;
  } cases[] = {{"a thinner layer", "value 10440 3 1 0.1\n", 0.0001, 1, 1000},
               {"a fill", "value 10440 4 1 0.85\n", 0.0001, 0.85, 1000},
               {"a density", "value 10440 5 1 0.0013\n", 0.0001, 0.85, 1300},
               {"a negative thickness keeps the stored one", "value 10440 3 1 -2\n", 0.0001, 0.85, 1300},
               {"a text that is no number", "value 10440 3 1 толщина\n", 0.0001, 0.85, 1300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.typed);
    double thickness = 0, fill = 0, density = 0;
    // All three values are read after every row, so an edit that reached the wrong property would
    // be caught, not just one that failed.
    ASSERT_TRUE(Editor().getThickness(thickness) && Editor().getKFilling(fill) && Editor().getDensity(density));
    EXPECT_NEAR(thickness, c.thickness, 1e-15);
    EXPECT_NEAR(fill, c.fill, 1e-12);
    EXPECT_NEAR(density, c.density, 1e-9);
  }
  EXPECT_EQ(GridValue(3), L"0.1");
  EXPECT_EQ(GridValue(6), L"0.000663");  // 6000 mm2 x 0.1 mm x 1300 kg/m3 x 0.85
}

TEST_F(GluedJointTest, UncheckingAnAreaTakesItFromThePreviewAndTheTotals) {
  ASSERT_TRUE(Start());
  // Both faces of the sheet's top and bottom: the top touches the strip, the bottom nothing.
  Run(kBodiesMode + kPickSheetTop + "control 10416 0\n" + kPickStripTop + "control 10431 2\n");
  // Of all the faces of the two bodies, only the sheet's top and the strip's bottom lie against
  // each other, at z = 2.
  ASSERT_EQ(Editor().getContacts().size(), 1u);
  EXPECT_NE(Run("phantoms\n").find("triangles 2"), std::string::npos);
  // The contact stays in the list and is merely left out: the preview loses its two triangles, and
  // the area and mass fall to zero.
  Run("check-item 10490 0 0\n");
  EXPECT_FALSE(Editor().isAreaIncluded(0));
  EXPECT_EQ(GridValue(2), L"0.00");
  EXPECT_EQ(GridValue(6), L"0.000000");
  EXPECT_EQ(Run("phantoms\n").find("triangles 2"), std::string::npos);
  EXPECT_FALSE(process_->isEnterEnable());
  // With both sides filled, the hint speaks of the missing checked area. By faces with a single
  // face, the same unchecking brings back the request for objects instead.
  EXPECT_EQ(process_->getHintId(), IDS_GLUING_PROCESS_NO_CH_C_HINT);
  Run("check-item 10490 0 1\n");
  EXPECT_TRUE(process_->isEnterEnable());
  EXPECT_EQ(GridValue(2), L"6000.00");
}

TEST_F(GluedJointTest, TheNumberEditStoresTheNumberText) {
  ASSERT_TRUE(Start());
  Run("value 10508 7\n");
  EXPECT_EQ(Editor().getNumLeaderStr(), L"№ 7");
  const vtapi::IPropertyEditPtr number(process_->getProcessTool().getPropertyControl(IDC_GLUED_NUMBER_EDIT));
  EXPECT_EQ(number->GetValue(), 7);
  // A negative value is no number of a joint.
  number->SetValue(-1);
  // The handler is called directly so that its return value can be seen: false means that the
  // value was not taken, and the text stored for 7 must survive.
  EXPECT_FALSE(process_->OnChangeControlValue(vtapi::IPropertyControlPtr(number)));
  EXPECT_EQ(Editor().getNumLeaderStr(), L"№ 7");
}

TEST_F(GluedJointTest, TheContactsAreSearchedAgainOnlyWhenTheSidesOrTheModeChange) {
  ASSERT_TRUE(Start());
  Run(kPickSheetTop);
  ASSERT_EQ(Editor().getContacts().size(), 1u);
  // The search runs when the contacts are asked for, so the count is read after getContacts. Read
  // earlier, it would miss the search that the pick itself makes necessary.
  const size_t searches = Editor().getSearchCount();
  // Refreshing the panel reads the area and the contacts again. Those reads have to be served from
  // the kept result, or every refresh would repeat the geometry search.
  for (int i = 0; i < 3; ++i) process_->updateControls();
  EXPECT_NEAR(Editor().calcArea(), 6000, 1e-6);
  EXPECT_EQ(Editor().getSearchCount(), searches);
  // The same objects set again are the same sides.
  Editor().setGluObjs(0, Side(0));
  EXPECT_EQ(Editor().getContacts().size(), 1u);
  EXPECT_EQ(Editor().getSearchCount(), searches);
  // Another mode reads the sides otherwise: a face by bodies stands for its body.
  Editor().setGluedMode(gbt_ByBodies);
  // Setting the mode only makes the kept result out of date. This call is what searches again and
  // raises the count.
  Editor().getContacts();
  EXPECT_EQ(Editor().getSearchCount(), searches + 1);
  // Changes in between are searched for once, when the contacts are next asked for.
  Editor().setGluedMode(gbt_ByFaces);
  Editor().setGluObjs(0, {});
  EXPECT_TRUE(Editor().getContacts().empty());
  // One search for the switch to bodies and one for the two changes after it. A search at every
  // setter would have given three.
  EXPECT_EQ(Editor().getSearchCount(), searches + 2);
}

TEST_F(GluedJointTest, TwoEntriesDeletedFromASideRecomputeThePartsOnce) {
  ASSERT_TRUE(Start());
  // The second face belongs to the strip, so the side's two entries stand for two different parts,
  // and removing both must empty the parts as well.
  Run(kPickSheetTop + "pick 100 45 4 0 0 -1\n");
  ASSERT_EQ(Side(0).size(), 2u);
  ASSERT_EQ(GluedParts().size(), 2u);
  const size_t searches = Editor().getSearchCount();
  // Selects entries 0 and 1 together, then presses button 2 of list 10413, which deletes the
  // selected entries. The entries must go as a group, since a refresh after each would search
  // twice.
  Run("select 10413 0\nselect-add 10413 1\ncontrol 10413 2\n");
  EXPECT_TRUE(Side(0).empty());
  EXPECT_TRUE(GluedParts().empty());
  // One refresh after both: the contacts are searched once more.
  EXPECT_EQ(Editor().getSearchCount(), searches + 1);
}

TEST_F(GluedJointTest, TheMaterialResetGivesTheDefaultGlue) {
  ASSERT_TRUE(Start());
  Run("control 10431 2\n");
  double density = 0, thickness = 0, fill = 0;
  ASSERT_TRUE(Editor().getDensity(density) && Editor().getThickness(thickness) && Editor().getKFilling(fill));
  // Exact comparisons work because these defaults are stored in the model's own units without
  // conversion: 0.00015 m appears in the grid as 0.15 mm.
  EXPECT_EQ(density, 1000);
  EXPECT_EQ(thickness, 0.00015);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(GridValue(3), L"0.15");
  EXPECT_EQ(GridValue(5), L"0.001");
  // A glue chosen from the reference data brings its own values; a cancelled choice nothing.
  Run("material 0 БФ-2\ncontrol 10431 10434\n");
  std::wstring name;
  Editor().getMaterialName(name);
  EXPECT_EQ(name, L"БФ-2");
  ASSERT_TRUE(Editor().getThickness(thickness));
  // The chosen glue replaces the thickness too: 0.0001 m here, against the default of 0.00015 m.
  EXPECT_EQ(thickness, 0.0001);
  // No material is queued before this step, so the choice is cancelled. The name is cleared before
  // the next read so that the old text cannot pass for the new one.
  Run("control 10431 10434\n");
  name.clear();
  Editor().getMaterialName(name);
  EXPECT_EQ(name, L"БФ-2");
}

TEST_F(GluedJointTest, WithoutCreate2DTheLeaderControlsHide) {
  ASSERT_TRUE(Start());
  hlp22::ProcessTool& tool = process_->getProcessTool();
  // These controls serve just the 2D leader and its designation, so they follow the create-2D
  // check together.
  const int32_t leaderControls[] = {IDS_LEADER_OBJECT_EDIT, IDS_PLANE_OBJECT_EDIT, IDC_WELD_SYMBOL_EDIT,
                                    IDC_GLUED_NUMBER_EDIT, IDC_GLUED_LEADER_BY_CONTOUR};
  // Off comes before on, so the loop sees the controls hide and then return. The other order would
  // never test that they come back.
  for (const bool create : {false, true}) {
    SCOPED_TRACE(create);
    Run(std::string("value 10053 ") + (create ? "1" : "0") + "\n");
    EXPECT_EQ(Editor().getCreateObj2D(), create);
    for (const int32_t id : leaderControls) EXPECT_EQ(tool.getPropertyControl(id)->IsVisible(), create) << id;
  }
}

TEST_F(GluedJointTest, ASideListsOwnButtonMakesItThePickingListAndRefreshesOnlyThePanel) {
  ASSERT_TRUE(Start());
  Run(kBodiesMode + kPickSheetTop);
  // The three baselines are taken after the pick, so what is compared below is the effect of the
  // button alone.
  const int refreshes = host().WindowRefreshes(document_);
  const size_t searches = Editor().getSearchCount();
  const std::string highlights = host().HighlightText(document_);
  Run("control 10416 0\n");
  // Choosing the other list changes the state and the look of the lists, not the joint. The
  // window, the highlights and the contacts therefore have no reason to be renewed, and the
  // unchanged counts prove that they were not.
  EXPECT_TRUE(process_->checkProcessState(gps_RefObjs2));
  const vtapi::IPropertyEditListPtr side1(process_->getProcessTool().getPropertyControl(IDC_WELD_SET_2_LIST));
  EXPECT_TRUE(side1->IsPickingLook());
  EXPECT_EQ(host().WindowRefreshes(document_), refreshes);
  EXPECT_EQ(host().HighlightText(document_), highlights);
  EXPECT_EQ(Editor().getSearchCount(), searches);
}

// ---------------------------------------------------------------- property page

TEST_F(GluedJointTest, ThePageEditsTheDesignationOnTheJointAndTheGlueOnItsSingleObject) {
  CommitDefaultJoint();
  const vtapi::IModelObjectPtr composite = Composite();
  const vtapi::IModelObjectPtr single = SinglesOf(composite).front();
  // Each of the two objects shows the same properties, but what one lets the user edit the other
  // shows read-only.
  const struct {
    const char* name;
    vtapi::IModelObjectPtr object;
    bool designationEditable;
  } cases[] = {{"the joint", composite, true}, {"its single object", single, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = Lines(Page(c.object));
    // The three loops below name five, four and two ids, eleven in all. The count comes first
    // because operator[] on the map would quietly add an empty line for an id that is absent.
    ASSERT_EQ(lines.size(), 11u);
    for (int id : {3002, 3015, 3016, 3017, 3018}) EXPECT_EQ(!Has(lines[id], "read-only"), c.designationEditable) << lines[id];
    for (int id : {3019, 3021, 3022, 3023}) EXPECT_EQ(Has(lines[id], "read-only"), c.designationEditable) << lines[id];
    // The area 3020 and the mass 3024 are computed from the joint, so neither page lets the user
    // type them.
    for (int id : {3020, 3024}) EXPECT_TRUE(Has(lines[id], "read-only disabled")) << lines[id];
    EXPECT_TRUE(Has(lines[3020], "value 6000")) << lines[3020];
    EXPECT_TRUE(Has(lines[3016], "value 7")) << lines[3016];
    // What the page shows read-only takes no typed value: nothing is written.
    const int readOnly = c.designationEditable ? 3021 : 3016;
    // The model is kept in the single object's user data. Its bytes are compared on both passes,
    // even when the refused edit was made on the joint's page.
    const std::vector<uint8_t> stored = vtapi::IUserParametersPtr(single)->GetUserData();
    EXPECT_FALSE(host().ChangeProperty(Page(c.object), readOnly, c.designationEditable ? Number(0.5) : Whole(9)));
    EXPECT_EQ(vtapi::IUserParametersPtr(single)->GetUserData(), stored);
    EXPECT_EQ(Lines(Page(c.object))[readOnly], lines[readOnly]);
  }
  // Eleven properties: the host's panel stops at index 11.
  GluingLibProperties page(Doc3D(), false);
  // The object is set before init, which builds the properties for it. Indices run from 0 to 10,
  // and id 0 at index 11 tells the panel to stop.
  page.setEditedObject(vtapi::IVeltraAPIObjectPtr(single));
  page.init();
  EXPECT_EQ(page.GetPropertyID(11), 0);
  EXPECT_EQ(page.GetPropertyID(10), 3024);
}

TEST_F(GluedJointTest, ThePageConvertsWhatItShowsAndStores) {
  CommitDefaultJoint();
  const vtapi::IModelObjectPtr composite = Composite();
  const vtapi::IModelObjectPtr single = SinglesOf(composite).front();
  // Reads the model afresh from the single object on each call. Edits made on the joint's page are
  // checked here as well, which shows that both pages write to the same stored model.
  const auto stored = [&] {
    auto model = std::make_shared<GluingModel>();
    CompTrObject wrapper;
    VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(single), wrapper);
    EXPECT_TRUE(readModel(wrapper, *model));
    return model;
  };
  // The changes add up from row to row: the thickness, fill and density set here are the ones that
  // enter the mass checked after the loop. Number 0 empties the leader text, and the page shows an
  // empty text as 0, where the editor's getNumLeader gives -1.
  const struct {
    const char* name;
    vtapi::IModelObjectPtr object;
    int id;
    vtapi::PropertyValue value;
    std::function<bool(const GluingModel&)> check;
    std::string shown;
  } cases[] = {
      {"number 5", composite, 3016, Whole(5), [](const GluingModel& m) { return m.getLeaderText(ltt_TextOnBranch) == L"№ 5"; }, "value 5"},
      {"number 0 clears it", composite, 3016, Whole(0), [](const GluingModel& m) { return m.getLeaderText(ltt_TextOnBranch).empty(); }, "value 0"},
      {"thickness 0.25 mm", single, 3021, Number(0.25), [](const GluingModel& m) { double v = 0; return m.getThickness(v) && std::abs(v - 0.00025) < 1e-15; }, "value 0.25"},
      {"fill 0.85", single, 3022, Number(0.85), [](const GluingModel& m) { double v = 0; return m.getKFilling(v) && v == 0.85; }, "value 0.85"},
      {"density 0.0013", single, 3023, Number(0.0013), [](const GluingModel& m) { double v = 0; return m.getDensity(v) && std::abs(v - 1300) < 1e-9; }, "value 0.0013"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(host().ChangeProperty(Page(c.object), c.id, c.value));
    EXPECT_TRUE(c.check(*stored()));
    EXPECT_TRUE(Has(Lines(Page(c.object))[c.id], c.shown)) << Lines(Page(c.object))[c.id];
  }
  // The mass follows the rebuilt object: 6000 mm2 x 0.25 mm x 1300 kg/m3 x 0.85.
  EXPECT_TRUE(Has(Lines(Page(single))[3024], "value 0.0016575")) << Lines(Page(single))[3024];
  // A cancelled material choice changes nothing.
  const auto before = *stored();
  // No material is queued, so the choice ends without one. ChooseProperty reports false, and the
  // model read back must equal the copy taken before.
  EXPECT_FALSE(host().ChooseProperty(Page(single), 3019));
  EXPECT_EQ(*stored(), before);
}

TEST_F(GluedJointTest, ACompositeWithoutItsSingleObjectIsShownReadOnlyAndNotWritten) {
  const WeldingMngPtr mng = std::make_shared<GluingMng>(document_);
  GluingVisualEditor maker;
  const vtapi::IModelObjectPtr composite =
      maker.createGluingCompTreeObject(vtapi::IUserFolderPtr(mng->getWorkFolder()), Doc3D());
  // The empty list gives a composite without a single object, so there is no model for the page to
  // show or to write to.
  Controller::create(composite, {}, vtapi::IUserFolderPtr(mng->getWorkFolder()), false);
  const std::vector<uint8_t> data = vtapi::IUserParametersPtr(composite)->GetUserData();
  auto lines = Lines(Page(composite));
  for (const auto& [id, line] : lines) EXPECT_TRUE(Has(line, "read-only")) << line;
  EXPECT_FALSE(host().ChangeProperty(Page(composite), 3015, vtapi::PropertyValue())) << "refused as read-only";
  EXPECT_EQ(vtapi::IUserParametersPtr(composite)->GetUserData(), data);
}

TEST_F(GluedJointTest, AContourBuiltFromPointsBoundsTheGluedAreaAndTheCommittedJoint) {
  ASSERT_TRUE(Start());
  // A rectangle 100 x 20 on the sheet's top face under the strip.
  Run(kContoursMode + "control 10413 10271\ntake-contour 50 35 2 150 35 2 150 55 2 50 55 2\ncontrol 10431 2\n");
  const auto contours = TopObjects(vtapi::vt3d_Contour3D);
  ASSERT_EQ(contours.size(), 1u);
  ASSERT_EQ(Side(0).size(), 1u);
  // The contour is created as an object in the model, and that very object becomes the entry of
  // side 0.
  EXPECT_TRUE(Same(Side(0)[0], contours[0]));
  // The strip's bottom face and the sheet's top face both lie under it: one contact, not two.
  ASSERT_EQ(Editor().getContacts().size(), 1u);
  // The rectangle runs from x 50 to 150 and y 35 to 55, entirely under the strip, so the contour
  // and not the plates limits the area: 100 x 20 = 2000 mm2.
  EXPECT_NEAR(Editor().calcArea(), 2000, 1e-6);
  EXPECT_EQ(GridValue(2), L"2000.00");
  // 2000 x 0.15 = 300 mm3, or 3e-7 m3, which at 1000 kg/m3 gives 0.0003 kg.
  EXPECT_EQ(GridValue(6), L"0.000300");
  Run("enter\n");
  host().EndProcess3D();
  process_.reset();
  const vtapi::IModelObjectPtr single = SinglesOf(Composite()).front();
  auto model = std::make_shared<GluingModel>();
  CompTrObject wrapper;
  VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(single), wrapper);
  ASSERT_TRUE(readModel(wrapper, *model));
  EXPECT_EQ(model->getBuildType(), gbt_ByContours);
  ASSERT_EQ(model->getObjs(0).size(), 1u);
  // The area is computed again by the rebuilder from the model just read, without the editor, so
  // the stored contour alone must be enough to bound the layer.
  EXPECT_NEAR(GluingRebuilderBase(model).calcArea(), 2000, 1e-6);
  EXPECT_TRUE(Has(Lines(Page(single))[3024], "value 3e-04")) << Lines(Page(single))[3024];
  // A contour of two points, or one given while no contour is asked for, is not built.
  ASSERT_TRUE(Start());
  std::ostringstream out;
  // These steps are meant to fail, so they go through a scenario of their own, where the false
  // result of RunText can be checked.
  veltra::Scenario scenario(host(), out);
  // The points would do, but button 10271 has not been pressed, so no contour is being asked for.
  EXPECT_FALSE(scenario.RunText("take-contour 0 0 2 10 0 2 10 10 2\n"));
  EXPECT_FALSE(scenario.RunText(kContoursMode + "control 10413 10271\ntake-contour 0 0 2 10 0 2\n"));
  // The one contour is the first, valid one: neither refused attempt left an object in the model.
  EXPECT_EQ(TopObjects(vtapi::vt3d_Contour3D).size(), 1u);
}

// ---------------------------------------------------------------- host

TEST_F(GluedJointTest, TheGlueLayerIsWrittenToStepBetweenTheStripAndTheSheet) {
  CommitDefaultJoint();
  const auto file = root_ / "glued-joint.step";
  std::wstring error;
  ASSERT_TRUE(host().ExportStep(document_, file, error)) << vtapi::WideToUtf8(error);
  MbStepAssembly assembly;
  ASSERT_TRUE(ReadStepFile(file, assembly, error)) << vtapi::WideToUtf8(error);
  double glue = 0;
  MbCartPoint3D min, max;
  for (const MbStepComponent& component : assembly.components) {
    // Whatever is not one of the two plates counts as glue, so an extra component would show up in
    // the total volume.
    if (component.name == L"Лист" || component.name == L"Накладка") continue;
    glue += component.solid.Volume();
    component.solid.GetBox(min, max);
  }
  // 6000 mm2 x 0.15 mm = 900 mm3. The layer starts on the sheet's top at z = 2, ends at 2.15, and
  // covers the strip's width, y 30 to 60.
  EXPECT_NEAR(glue, 900, 1e-3);
  EXPECT_NEAR(min.z, 2, 1e-6);
  EXPECT_NEAR(max.z, 2.15, 1e-6);
  EXPECT_NEAR(min.y, 30, 1e-6);
  EXPECT_NEAR(max.y, 60, 1e-6);
  // Without draw-glue the layer is not drawn.
  ASSERT_TRUE(host().ChangeProperty(Page(Composite()), 3018, [] {
    vtapi::PropertyValue off;
    off.SetBool(false);
    return off;
  }()));
  // The export goes to the same path and is read back again, so the loop below judges the file
  // written after the change.
  ASSERT_TRUE(host().ExportStep(document_, file, error));
  ASSERT_TRUE(ReadStepFile(file, assembly, error));
  for (const MbStepComponent& component : assembly.components)
    EXPECT_TRUE(component.name == L"Лист" || component.name == L"Накладка") << vtapi::WideToUtf8(component.name);
}

// ---------------------------------------------------------------- the built library

// The host with the built libraries: the main job's scenario and the command's restarts.
class LoadedGluedJointTest : public LoadedBondaraTest {};
using GluedJointScenarioTest = ExampleScenarioTest;

TEST_F(GluedJointScenarioTest, TheScenarioCommitsTheJointWhoseGlueLayerTheStepFileHolds) {
  const std::string text = RunFile(std::filesystem::path(SEAMLINE_EXAMPLES_DIR) / "glued-joint.scenario");
  const size_t enter = text.find("> enter\n");
  ASSERT_NE(enter, std::string::npos) << text;
  // The search begins at the Enter step, so the command's first start cannot match. What is found
  // is the restart that follows the commit of a new joint.
  EXPECT_NE(text.find("  [library command] Bondara 18\n", enter), std::string::npos) << text;
  EXPECT_NE(text.find("\"0.000900\""), std::string::npos) << text;
  // The space after the value closes the number, so a longer one that merely begins with 0.0015
  // does not match.
  EXPECT_NE(text.find("property 3024 kind 7 value 0.0015 "), std::string::npos) << text;
  // The glue layer lies on the sheet under the strip: 6000 mm2, 0.15 mm thick.
  MbStepAssembly assembly;
  std::wstring error;
  ASSERT_TRUE(ReadStepFile(host().Paths().work / "glued-joint.step", assembly, error)) << vtapi::WideToUtf8(error);
  double glue = 0;
  MbCartPoint3D min, max;
  for (const MbStepComponent& component : assembly.components) {
    if (component.name == L"Лист" || component.name == L"Накладка") continue;
    glue += component.solid.Volume();
    // The component's placement is applied before the box is taken, so the limits below are in the
    // assembly's coordinates.
    component.solid.Transformed(component.placement).GetBox(min, max);
  }
  EXPECT_NEAR(glue, 900, 1e-3);
  EXPECT_NEAR(min.z, 2, 1e-6);
  EXPECT_NEAR(max.z, 2.15, 1e-6);
  EXPECT_NEAR(min.y, 30, 1e-6);
  EXPECT_NEAR(max.y, 60, 1e-6);
  EXPECT_TRUE(std::filesystem::exists(host().Paths().work / "glued-joint.png"));
}

// A face selected in the model before the command is the joint's first object: its contact
// with the strip is found at once, and the selection is cleared.
TEST_F(LoadedGluedJointTest, AFaceSelectedBeforeTheCommandIsTaken) {
  // The same lap joint as in the fixture above, built by scenario steps. The selected point lies
  // at y = 15 on the uncovered part of the sheet's top.
  Run("document assembly Клей\nplate Лист 200 60 2 0 0 0\nplate Накладка 200 30 2 0 30 2\nselect 100 15 2\n");
  const vtapi::ISelectionManagerPtr selection(host().ActiveDocument());
  ASSERT_EQ(selection->GetCount(), 1);
  // Makes sure that the selection is a face before the command runs; otherwise a failure further
  // down could come from the selection and not from the command.
  ASSERT_TRUE(VeltraAppl::getFaceFromPlane(vtapi::IModelObjectPtr(selection->GetItem(0))));
  Run("command Bondara 18\n");
  ASSERT_TRUE(host().IsProcess3DRunning());
  EXPECT_EQ(selection->GetCount(), 0);
  EXPECT_TRUE(host().IsSpecialButtonEnabled(hlp22::pbEnter)) << "the contact is included";
  // Enter commits the joint and the command starts again for the next one, so escape closes that
  // second run before the page of the committed joint is printed.
  const std::string text = Run("enter\nescape\nproperty-page Клеевое соединение:1\n");
  EXPECT_NE(text.find("property 3020 kind 7 value 6000 "), std::string::npos) << text;
}

// The lists of the parts a welded, spot-weld or glued joint joins have texts of their own, not the
// checker's of the same id.
TEST_F(LoadedGluedJointTest, TheJoinedPartsListsHaveTheirOwnTexts) {
  Run("document assembly Клей\nplate Лист 200 60 2 0 0 0\nplate Накладка 200 30 2 0 30 2\n");
  const struct {
    // Each row starts another command that shows the same list control, 10184. Commands 5 and 7
    // expect identical texts; 18 and 19 have their own.
    int32_t command;
    std::string caption, hint, tips;
  } cases[] = {{18, "Склеиваемые детали", "Детали, которые соединяет клеевой шов",
                "Детали, которые соединяет клеевой шов; укажите деталь в модели, чтобы добавить или убрать её"},
               {19, "Свариваемые детали", "Укажите свариваемые детали",
                "Детали, которые соединяют точки сварки; укажите деталь в модели, чтобы добавить или убрать её"},
               {5, "Свариваемые детали", "Укажите детали, которые соединяет сварной шов",
                "Детали, которые соединяет сварной шов; укажите деталь в модели, чтобы добавить или убрать её"},
               {7, "Свариваемые детали", "Укажите детали, которые соединяет сварной шов",
                "Детали, которые соединяет сварной шов; укажите деталь в модели, чтобы добавить или убрать её"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Run("command Bondara " + std::to_string(c.command) + "\n");
    const std::string list = host().ControlText(10184);
    // Caption, hint and tips are matched as one piece, so each text has to stand in its own place,
    // not merely somewhere in the output.
    EXPECT_NE(list.find("\"" + c.caption + "\" hint=\"" + c.hint + "\" tips=\"" + c.tips + "\""), std::string::npos)
        << list;
    EXPECT_EQ(list.find("Объекты для проверки"), std::string::npos) << list;
    // The command is closed before the next row starts its own, so control 10184 is read from the
    // right panel.
    Run("escape\n");
  }
}

TEST_F(LoadedGluedJointTest, AnEditedJointIsNotStartedAgain) {
  Run("document assembly Клей\nplate Лист 200 60 2 0 0 0\nplate Накладка 200 30 2 0 30 2\n"
      "command Bondara 18\npick 100 15 2 0 0 -1\nenter\nescape\n");
  const vtapi::IVeltraDocumentPtr document = host().ActiveDocument();
  const auto joints = seamline::test::ModelItems(
      vtapi::IPart3DPtr(vtapi::IVeltraDocument3DPtr(document)->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  ASSERT_EQ(joints.size(), 1u);
  // Counted after the joint was made, because a new joint's Enter restarts command 18 and that run
  // is already in the list.
  const size_t commandsBefore = host().LibraryCommandsRun().size();
  host().SetEditObject(document, vtapi::IVeltraAPIObjectPtr(joints[0]));
  // 993 is the command number carried by the composite. The edit object is set before it, so the
  // command opens the existing joint.
  ASSERT_TRUE(host().RunCommand(L"Bondara", 993));
  EXPECT_TRUE(host().IsProcess3DRunning());
  EXPECT_TRUE(host().Process3DPanelStep(Button(hlp22::pbEnter)));
  EXPECT_FALSE(host().IsProcess3DRunning());
  // Enter on an edited joint ends the process and leaves the count unchanged, whereas after a new
  // joint the command would be run again.
  EXPECT_EQ(host().LibraryCommandsRun().size(), commandsBefore);
}

}  // namespace
}  // namespace bondara::test
