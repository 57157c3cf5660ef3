// The module object for other callers in the host process and the exported check of welded
// structures by identifier texts, on the frame model the build writes (plates A, B, C and D;
// joints A-B and B-C; D has none).
#include <algorithm>
#include <map>

#include "Frame/PropertiesFuncs.h"
#include "Frame/SeamlineModule.h"
#include "Frame/WeldingMng.h"
#include "Frame/WeldingModule3D.h"
#include "ModelLookup.h"
#include "WeldData/WeldingVisualCompObjEditor.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "WeldData/WeldingEntryPoints.h"
#include "WeldingFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "veltra/SharedLibrary.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using WeldingModuleTest = WeldingCodeTest;

// Resolves the factory from the built library by its exported name, as another module in the
// process would.
TEST_F(WeldingModuleTest, OneObjectAnswersItsExactInterfaceIdOnly) {
  InstallBondaraOnly();
  veltra::SharedLibrary library(BondaraPath().string());
  // The alias names a pointer to function while Resolve takes the function type itself, so the
  // pointer is stripped.
  auto* create = library.Resolve<std::remove_pointer_t<CreateWeldingModuleFn>>(CreateWeldingModuleName);
  ASSERT_TRUE(create);
  IWeldingModule3D* module = create();
  ASSERT_TRUE(module);
  // A second call gives the same object, so callers share one module and its state.
  EXPECT_EQ(create(), module);
  // The id is compared exactly, character by character: lower-case letters, a missing last digit,
  // a null text and another interface's id each give null.
  EXPECT_EQ(module->QueryInterface("6091FEFF-C1E3-4575-A610-2DB7A100E4D3"), module);
  EXPECT_EQ(module->QueryInterface("6091feff-c1e3-4575-a610-2db7a100e4d3"), nullptr);
  EXPECT_EQ(module->QueryInterface("6091FEFF-C1E3-4575-A610-2DB7A100E4D"), nullptr);
  EXPECT_EQ(module->QueryInterface(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(module->QueryInterface(vtapi::IAPIObject::IID), nullptr);

  WeldingModule3D& own = WeldingModule3D::Instance();
  // The module outlives single tests, so its count is compared with the value found here and not
  // with a fixed number.
  const uint32_t count = own.getRefCount();
  own.AddRef();
  own.AddRef();
  own.Release();
  // Two AddRef calls and one Release leave one more than before; the last Release restores the
  // starting count.
  EXPECT_EQ(own.getRefCount(), count + 1);
  own.Release();
}

// Covers three kinds of argument: null, a face and a part. The property count in the document
// tells whether anything was added.
TEST_F(WeldingModuleTest, DescriptionsAreAddedForAPartOnly) {
  auto part = host().CreateDocument(vtapi::vtDocumentPart);
  const auto properties = vtapi::IDocumentServicesPtr(part)->GetPropertyMng();
  // A face of a body is no part.
  host().AddPlate(part, L"Пластина", MbPlacement3D(), 10, 10, 10);
  // Needs the plate added above: front() on an empty collection would be undefined.
  vtapi::IModelObjectPtr face = VeltraAppl::GetEntityCollection(
      vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(part)->GetTopPart()), vtapi::vt3d_face, false).front();
  for (vtapi::IModelObjectPtr notAPart : {vtapi::IModelObjectPtr(), face}) {
    // True here does not mean that something was added. For an object that is no part the call
    // succeeds and leaves the document as it was.
    EXPECT_TRUE(WeldingModule3D::Instance().AddDescriptionOfProperties(notAPart));
    EXPECT_EQ(properties->GetPropertyCount(), 0);
  }
  // Without the drawing library the library's own descriptions go into the active document,
  // all but the parts-list section, which the host's 3D documents have of their own.
  vtapi::IModelObjectPtr top(vtapi::IVeltraDocument3DPtr(part)->GetTopPart());
  EXPECT_TRUE(WeldingModule3D::Instance().AddDescriptionOfProperties(top));
  // The expected number follows the library's own list of ids, so a new description needs no
  // change here.
  EXPECT_EQ(properties->GetPropertyCount(), static_cast<int32_t>(PropertiesFuncs::kDesignationPropertyIds.size()) - 1);
}

// Opens the welded frame and collects identifier texts, the form in which the exported check takes
// its plates and its part. Tests name plates by letter and turn the letters into identifiers with
// Id.
class CheckWeldsExportTest : public WeldingCodeTest {
 protected:
  void SetUp() override {
    WeldingCodeTest::SetUp();
    std::wstring error;
    document_ = host().OpenModel(seamline::test::BuildStage() / "Libs" / "Bondara" / "Examples" / "welded-frame.model", error);
    ASSERT_TRUE(document_) << vtapi::WideToUtf8(error);
    // Keyed by name, which works because the plates of the frame are named differently.
    for (const auto& part : VeltraAppl::GetPartCollection(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()))
      ids_[part->GetName()] = VeltraAppl::GetObjectId(part);
    // The top part has an identifier of its own, which tells the exported function where to
    // search.
    part_ = VeltraAppl::GetObjectId(vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()));
  }
  // The answer and the text for the identifiers (null entries kept) in a buffer of that size.
  std::pair<bool, std::wstring> Check(int kind, const std::vector<const wchar_t*>& ids, size_t size = 256,
                                      bool rapid = true) const {
    // One element more than the size passed on, filled with a marker. If the function writes past
    // the size it was told, the marker behind the end changes.
    std::vector<wchar_t> buffer(size + 1, L'#');
    // The exported function takes a pointer to non-const entries, so the const of the vector is
    // cast away for the call.
    const bool answer = CheckWeldsByIdentifiers(part_.c_str(), kind, const_cast<const wchar_t**>(ids.data()), ids.size(),
                                                false, true, rapid, buffer.data(), size);
    EXPECT_EQ(buffer[size], L'#') << "written past the buffer";
    // At size 0 the function leaves the buffer alone, so it holds no terminating zero and must not
    // be read as a text.
    return {answer, size ? std::wstring(buffer.data()) : std::wstring()};
  }
  // The pointer leads into the string held in the map and stays valid while that entry is
  // unchanged. An unknown name would insert an empty identifier.
  const wchar_t* Id(const wchar_t* name) { return ids_[name].c_str(); }

  vtapi::IVeltraDocumentPtr document_;
  std::map<std::wstring, std::wstring> ids_;
  std::wstring part_;
};

// B is welded to both A and C, so among the plates not asked for only D is left. The result is its
// identifier in square brackets.
TEST_F(CheckWeldsExportTest, TheUnweldedPlateComesBackAsItsIdentifier) {
  const std::wstring expected = L"[" + ids_[L"D"] + L"]";
  // The rapid and the full check have to agree on this model.
  for (bool rapid : {true, false}) EXPECT_EQ(Check(1, {Id(L"A"), Id(L"C")}, 256, rapid), std::make_pair(true, expected));
  // A null entry is skipped.
  EXPECT_EQ(Check(1, {Id(L"A"), nullptr, Id(L"C")}), std::make_pair(true, expected));
  // Exactly the text and its zero fit; one less does not.
  EXPECT_EQ(Check(1, {Id(L"A"), Id(L"C")}, expected.size() + 1), std::make_pair(true, expected));
  EXPECT_EQ(Check(1, {Id(L"A"), Id(L"C")}, expected.size()), std::make_pair(false, std::wstring()));
}

// Covers kinds that are out of range or unknown, identifiers that match nothing, and an empty
// list. In these cases the answer is false and the text is empty but terminated.
TEST_F(CheckWeldsExportTest, BadArgumentsGiveFalseAndAnEmptyText) {
  // Case holds bare pointers, so these strings have to outlive the loop.
  const std::wstring unknown = L"999999", notANumber = L"A";
  struct Case {
    int kind;
    std::vector<const wchar_t*> ids;
  };
  for (const Case& c : {Case{5, {Id(L"A")}}, Case{-1, {Id(L"A")}}, Case{1, {unknown.c_str(), notANumber.c_str()}},
                        Case{1, {}}, Case{0, {Id(L"A")}}})
    EXPECT_EQ(Check(c.kind, c.ids), std::make_pair(false, std::wstring())) << c.kind;
  // The remaining cases need a null part or a null buffer, which Check cannot pass, so the
  // function is called directly.
  std::vector<wchar_t> buffer(8, L'#');
  EXPECT_FALSE(CheckWeldsByIdentifiers(nullptr, 1, nullptr, 0, false, true, true, buffer.data(), buffer.size()));
  // Even with a null part the text is terminated, so a caller may read the buffer without looking
  // at the answer.
  EXPECT_EQ(buffer[0], L'\0');
  // A null buffer has to be refused although a size of 8 is claimed for it.
  EXPECT_FALSE(CheckWeldsByIdentifiers(part_.c_str(), 1, nullptr, 0, false, true, true, nullptr, 8));
  // An earlier call put a zero here; the marker is set again so that a write at size 0 would show.
  buffer[0] = L'#';
  EXPECT_FALSE(CheckWeldsByIdentifiers(part_.c_str(), 1, nullptr, 0, false, true, true, buffer.data(), 0));
  EXPECT_EQ(buffer[0], L'#') << "a buffer of size 0 is not touched";
}

TEST_F(CheckWeldsExportTest, ResultsWithoutAnIdentifierInTheDocumentGiveNoText) {
  const vtapi::IObjectIdentifiersPtr identifiers(document_);
  // Plates of another document have no identifier in this one.
  const auto other = host().CreateDocument(vtapi::vtDocumentAssembly, L"Другая");
  // The plate is real, but it belongs to another document, so a lookup through this document's
  // identifiers finds nothing for it.
  const auto stranger = host().AddPlate(other, L"E", MbPlacement3D(), 100, 100, 10);
  const vtapi::IModelObjectPtr plateA = identifiers->FindObjectByIdentifier(ids_[L"A"]);
  ASSERT_TRUE(stranger && plateA);
  // A marker that has to be gone afterwards: the text is replaced, not appended to.
  std::wstring text = L"#";
  EXPECT_FALSE(welding_entry_points::IdentifierText(identifiers, {vtapi::IVeltraAPIObjectPtr(stranger), nullptr}, text));
  // The brackets are written even with nothing between them, so the answer, not an empty text,
  // tells that there is no result.
  EXPECT_EQ(text, L"[]");
  EXPECT_TRUE(welding_entry_points::IdentifierText(
      identifiers, {vtapi::IVeltraAPIObjectPtr(stranger), nullptr, vtapi::IVeltraAPIObjectPtr(plateA)}, text));
  // Entries without an identifier are left out, and a single one that has it is enough for the
  // answer to be true.
  EXPECT_EQ(text, L"[" + ids_[L"A"] + L"]");
}

// Calls the module with objects in place of identifier texts. The three calls share one result
// list, so their order matters.
TEST_F(CheckWeldsExportTest, TheModuleCheckChoosesBodiesPartsAndSeamsOnce) {
  const auto top = vtapi::IVeltraDocument3DPtr(document_)->GetTopPart();
  std::map<std::wstring, vtapi::IModelObjectPtr> plates;
  for (const auto& part : VeltraAppl::GetPartCollection(top)) plates[part->GetName()] = part;
  // The list starts out holding A, so the first call also shows that earlier content is dropped.
  std::vector<vtapi::IVeltraAPIObjectPtr> results{vtapi::IVeltraAPIObjectPtr(plates[L"A"])};
  // A given twice is not chosen: with C alone, the parts welded to it.
  EXPECT_TRUE(WeldingModule3D::Instance().CheckWelds(top, CheckSeamsEnum::CompsToSelect,
                                                     {plates[L"A"], plates[L"C"], nullptr, plates[L"A"]}, false, true,
                                                     true, results));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(results[0], plates[L"B"]));
  // The part is checked before the list is cleared, so B from the call above is still in it.
  EXPECT_FALSE(WeldingModule3D::Instance().CheckWelds(nullptr, CheckSeamsEnum::CompsToSelect, {}, false, true, true, results));
  EXPECT_EQ(results.size(), 1u) << "untouched for an empty part";
  EXPECT_FALSE(WeldingModule3D::Instance().CheckWelds(top, CheckSeamsEnum::Unknown, {plates[L"A"]}, false, true, true, results));
  // An unknown kind is refused as well, but by then the list has been cleared.
  EXPECT_TRUE(results.empty());
}


// Groups seams of the frame into joints. The file holds joints A-B and B-C and a seam C-D that
// belongs to no joint, which the tests use as it is or copy.
class GroupSeamsTest : public CheckWeldsExportTest {
 protected:
  // Seams are grouped as in the host, with the drawing library loaded.
  void SetUp() override {
    CheckWeldsExportTest::SetUp();
    // The drawing library is loaded first and connected after that; the last assertion makes sure
    // that the connection gives a 2D module.
    ASSERT_TRUE(LoadSeamline(seamline::test::BondaraKind::Stub));
    connectSeamlineModule();
    ASSERT_TRUE(SeamlineModule::Instance().getModule2D());
  }
  // A manager made from the top part finds the welding folder already in the model, which holds
  // the joints.
  vtapi::IUserFolderPtr Folder() const {
    WeldingMng manager(vtapi::IPartPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()));
    return vtapi::IUserFolderPtr(manager.getWorkFolder());
  }
  // In folder order. The tests rely on A-B being at index 0 and on new joints following the two
  // existing ones, from index 2 on.
  std::vector<vtapi::IModelObjectPtr> Joints() const {
    return seamline::test::ModelItems(Folder()->GetObjects());
  }
  // Searches the feature tree and not the joints' lists, so a loose seam is found too. The result
  // is null when no seam has the name.
  vtapi::IModelObjectPtr Seam(const std::wstring& name) const {
    std::vector<vtapi::IModelObjectPtr> seams;
    VeltraAppl::FillOperationsByFeatureTree(vtapi::IModelObjectPtr(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()),
                                            vtapi::vt3d_UserDesignationObject3D, seams, false, 0xFFFFFFFF, true, false);
    for (const auto& seam : seams)
      if (seam->GetName() == name) return seam;
    return nullptr;
  }
  // A new single welding object holding the model of the seam.
  vtapi::IModelObjectPtr CopyOf(const vtapi::IModelObjectPtr& seam) const {
    // A new object is created and given the seam's user data, so the copy has the same parameters
    // and welded parts but its own id, and no joint lists it.
    WeldingVisualCompObjEditor composite;
    const auto copy = composite.createWeldingSingleTreeObject(vtapi::IVeltraDocument3DPtr(document_));
    vtapi::IUserParametersPtr(copy)->SetUserData(vtapi::IUserParametersPtr(seam)->GetUserData());
    // The data was replaced from outside, so the object has to be marked as modified.
    VeltraAppl::SetUDOParamsModified(copy);
    return copy;
  }
  // The number is read back from the joint through a data manager of its own, so it reflects what
  // is in the model at the time of the call.
  static int SeamNumber(const vtapi::IModelObjectPtr& joint) {
    WeldingVisualProcessDataManager data;
    data.getActiveEditor().addCompObject(joint);
    return data.getSeamNumber();
  }
};

// Follows one seam through grouping: a joint with the next number appears, lists just this seam,
// and takes part in the weld check from then on.
TEST_F(GroupSeamsTest, ALooseSeamBecomesAJointOnce) {
  const auto before = Joints();
  ASSERT_EQ(before.size(), 2u);
  // A new joint is numbered on from the largest number in the model, whatever the order of the
  // joints: after 1 and 2 comes 3.
  const int largest = std::max(SeamNumber(before[0]), SeamNumber(before[1]));
  std::vector<vtapi::IModelObjectPtr> loose{Seam(L"C-D")};
  ASSERT_TRUE(loose[0]);
  EXPECT_TRUE(WeldingModule3D::Instance().MakeGroupsSeams(loose));
  auto joints = Joints();
  ASSERT_EQ(joints.size(), 3u);
  EXPECT_EQ(SeamNumber(joints[2]), largest + 1);
  // The joint refers to the seam by id, so the seam object itself is kept and not replaced by a
  // copy.
  EXPECT_EQ(vtapi::IModelUserObjectPtr(joints[2])->GetSeamList(), std::vector<vtapi::ObjectId>{loose[0]->GetId()});
  // D is welded to C now: the full check finds no plate welded to neither A nor C.
  EXPECT_EQ(Check(1, {Id(L"A"), Id(L"C")}, 256, false), std::make_pair(false, std::wstring()));

  // Grouping it again adds nothing: the joint lists it already.
  EXPECT_FALSE(WeldingModule3D::Instance().MakeGroupsSeams(loose));
  EXPECT_EQ(Joints().size(), 3u);

  // With an empty list, or one that holds just a null, there is nothing to group and the answer is
  // false.
  std::vector<vtapi::IModelObjectPtr> none;
  EXPECT_FALSE(WeldingModule3D::Instance().MakeGroupsSeams(none));
  none.push_back(nullptr);
  EXPECT_FALSE(WeldingModule3D::Instance().MakeGroupsSeams(none));
}

// Seams are grouped by their parameters: two that differ need two joints, and both joints are
// numbered within one call.
TEST_F(GroupSeamsTest, SeamsOfDifferentParametersMakeJointsOfConsecutiveNumbers) {
  const auto before = Joints();
  const int largest = std::max(SeamNumber(before[0]), SeamNumber(before[1]));
  // The loose seam, and a copy of it with a fillet of leg 6.
  std::vector<vtapi::IModelObjectPtr> seams{Seam(L"C-D"), CopyOf(Seam(L"C-D"))};
  WeldingVisualCompObjEditor editor;
  // Loads the seam into the editor under key 1, by which its model is changed and written back
  // below.
  editor.addObject(1, seams[1], true);
  RealisticSectionParam fillet;
  // A triangle with corners (0, 0), (6, 0) and (0, 6), so both legs are 6 long.
  fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {6, 0}, {0, 6}}}, {}});
  editor.getModelByID(1)->setRealisticSectionParam(fillet);
  // Until this call the change exists in the editor alone. Without it both seams would have equal
  // parameters and would share a joint.
  editor.writeModel(1, seams[1]);
  EXPECT_TRUE(WeldingModule3D::Instance().MakeGroupsSeams(seams));
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 4u);
  EXPECT_EQ(SeamNumber(joints[2]), largest + 1);
  EXPECT_EQ(SeamNumber(joints[3]), largest + 2);
}

// The counterpart of the test above: with parameters equal to those of joint A-B the copy is added
// to that joint.
TEST_F(GroupSeamsTest, ASeamOfAnExistingJointsParametersJoinsItWithoutANewJoint) {
  const auto before = Joints();
  ASSERT_EQ(before.size(), 2u);
  const vtapi::IModelUserObjectPtr joint(before[0]);
  // Taken before grouping, to show afterwards that the old entry stays in front and the new seam
  // follows it.
  const std::vector<vtapi::ObjectId> listed = joint->GetSeamList();
  ASSERT_EQ(listed.size(), 1u);
  const std::wstring name = before[0]->GetName();
  std::vector<vtapi::IModelObjectPtr> seams{CopyOf(Seam(L"A-B"))};
  EXPECT_TRUE(WeldingModule3D::Instance().MakeGroupsSeams(seams));
  ASSERT_EQ(Joints().size(), 2u) << "no new joint";
  EXPECT_EQ(joint->GetSeamList(), (std::vector<vtapi::ObjectId>{listed[0], seams[0]->GetId()}));
  EXPECT_EQ(before[0]->GetName(), name) << "the joint keeps its own";
  EXPECT_EQ(SeamNumber(before[0]), SeamNumber(Joints()[0]));
  // Named on from the seams it held.
  WeldingVisualProcessDataManager data;
  // Loads the joint the way an edit would, which gives its seams together with their stored names.
  ASSERT_TRUE(data.init(vtapi::IVeltraDocument3DPtr(document_), before[0]));
  ASSERT_EQ(data.getActiveObjs().size(), 2u);
  // The second entry is the added seam. Its name in the joint's data and its name in the model
  // tree have to agree.
  EXPECT_EQ(std::next(data.getActiveObjs().begin())->second.m_objParam.m_name, seams[0]->GetName());
  EXPECT_NE(seams[0]->GetName(), Seam(L"A-B")->GetName());
}

// A seam that joins an existing joint brings its welded parts into the joint: a copy of A-B
// welding C and D makes joint A-B weld all four.
TEST_F(GroupSeamsTest, ASeamJoiningAJointAddsItsWeldedParts) {
  const vtapi::IModelObjectPtr joint = Joints()[0];
  // Uses a new editor on each call, so the parts are read from the joint as it is now. A missing
  // part shows up as a dash and fails the comparison, and sorting makes the order irrelevant.
  const auto partNames = [&] {
    WeldingVisualCompObjEditor composite;
    composite.addCompObject(joint);
    std::vector<vtapi::IModelObjectPtr> parts;
    composite.getWeldedParts(parts);
    std::vector<std::wstring> names;
    for (const auto& part : parts) names.push_back(part ? part->GetName() : L"-");
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_EQ(partNames(), (std::vector<std::wstring>{L"A", L"B"}));
  std::vector<vtapi::IModelObjectPtr> seams{CopyOf(Seam(L"A-B"))};
  CompTrObjects plates;
  for (const auto& part : VeltraAppl::GetPartCollection(vtapi::IVeltraDocument3DPtr(document_)->GetTopPart()))
    if (part->GetName() == L"C" || part->GetName() == L"D") plates.emplace_back(vtapi::IVeltraAPIObjectPtr(part));
  ASSERT_EQ(plates.size(), 2u);
  WeldingVisualCompObjEditor editor;
  editor.addObject(1, seams[0], true);
  // Only the welded parts are changed, the other parameters stay those of A-B. Grouping still
  // finds joint A-B for the seam, so the parts do not count as a difference.
  editor.getModelByID(1)->setWeldedParts(plates);
  editor.writeModel(1, seams[0]);
  ASSERT_TRUE(WeldingModule3D::Instance().MakeGroupsSeams(seams));
  ASSERT_EQ(Joints().size(), 2u) << "it joined A-B";
  EXPECT_EQ(partNames(), (std::vector<std::wstring>{L"A", L"B", L"C", L"D"}));
}

// A loose seam committed in a colour gives its new joint that colour, and keeps it.
TEST_F(GroupSeamsTest, AColouredLooseSeamKeepsItsColourInItsNewJoint) {
  const vtapi::IModelObjectPtr seam = Seam(L"C-D");
  // The colour is held in two places, on the object and in the seam's model. Both are set here, as
  // a committed seam would have them.
  vtapi::IColorParamPtr(seam)->SetColor(0x00336699);
  WeldingVisualCompObjEditor editor;
  editor.addObject(1, seam, true);
  editor.getModelByID(1)->setColor(0x00336699);
  editor.writeModel(1, seam);
  // A precondition of the test: if the model did not give the colour back, the checks on the joint
  // would prove nothing.
  ASSERT_EQ(waf::getObjectColor(seam), 0x00336699u) << "the seam's model answers its colour";
  std::vector<vtapi::IModelObjectPtr> loose{seam};
  ASSERT_TRUE(WeldingModule3D::Instance().MakeGroupsSeams(loose));
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 3u);
  // Object and model are both checked, for the joint and then for the seam, since either could
  // keep an older colour by itself.
  EXPECT_EQ(vtapi::IColorParamPtr(joints[2])->GetColor(), 0x00336699u);
  EXPECT_EQ(waf::getObjectColor(joints[2]), 0x00336699u);
  EXPECT_EQ(vtapi::IColorParamPtr(seam)->GetColor(), 0x00336699u);
  EXPECT_EQ(waf::getObjectColor(seam), 0x00336699u);
}

// Two seams with different parameters give two new joints in one call, so their names can be
// compared with each other.
TEST_F(GroupSeamsTest, ANewJointIsNamedAsTheWeldingCommandNamesOne) {
  std::vector<vtapi::IModelObjectPtr> loose{Seam(L"C-D"), CopyOf(Seam(L"C-D"))};
  WeldingVisualCompObjEditor editor;
  editor.addObject(1, loose[1], true);
  RealisticSectionParam fillet;
  fillet.m_sectionContours.push_back({PlaneContour{{{0, 0}, {6, 0}, {0, 6}}}, {}});
  editor.getModelByID(1)->setRealisticSectionParam(fillet);
  editor.writeModel(1, loose[1]);
  ASSERT_TRUE(WeldingModule3D::Instance().MakeGroupsSeams(loose));
  const auto joints = Joints();
  ASSERT_EQ(joints.size(), 4u);
  EXPECT_FALSE(joints[2]->GetName().empty());
  // Joints made in the same call must not end up with the same name.
  EXPECT_NE(joints[2]->GetName(), joints[3]->GetName());
}

}  // namespace
}  // namespace bondara::test
