// The data manager of the welding processes on the tee of two plates: seams made from the paths,
// committed to their composite and the welding folder, weighed and measured; the designation
// plane picked from a face; the object controller writing seams and composites back.
#include <algorithm>

#include "Frame/Configuration.h"
#include "ModelLookup.h"
#include "WeldData/Controller.h"
#include "WeldDataFixture.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "hlp22/VeltraApplModel.h"
#include "veltra/Host.h"

namespace bondara::test {
namespace {

// Helpers shared by the tests: paths along edges of the tee, seam ids in list order, and two
// probes of the host, whether an object is still in the model and how often it was updated. The
// probes are what tells a committed seam from one merely held by the manager, since both look the
// same in getActiveObjs().
class ProcessDataManagerCommitTest : public WeldDataTest {
 protected:
  // The path along the edge, as the paths maker hands it over.
  static std::shared_ptr<BuildingParam> PathAlong(const vtapi::IModelObjectPtr& edge) {
    // A new parameter object comes from each call, so two paths along one edge are equal in
    // content but never the same pointer. The tests of repeated paths rely on that.
    auto path = WeldingModel::createParam(wbt_WeldingPath);
    path->setPath({Wrap(edge)});
    return path;
  }
  // The rib's edges along X at the height z and the side y.
  vtapi::IModelObjectPtr RibEdge(double y, double z) const {
    // The search goes by coordinates, because the order in which the part lists its edges is no
    // promise of which one is wanted.
    for (const auto& edge : seamline::test::ModelItems(vtapi::IPart3DPtr(rib_)->GetEntityCollection(vtapi::vt3d_edge))) {
      const auto curve = vtapi::IModelGeometryPtr(edge)->GetCurve();
      const MbCartPoint3D a = curve->GetLimitPoint(1), b = curve->GetLimitPoint(2);
      // Both ends must have the wanted height and side, and the ends must lie 200 apart in X,
      // which leaves out the short edges and the upright ones. The comparison is exact, so it
      // suits only whole coordinates such as y = 45, z = 90.
      if (a.z == z && b.z == z && a.y == y && b.y == y && std::abs(a.x - b.x) == 200) return edge;
    }
    // A null result means no edge fits. PathAlong does not look at it, so a test that needs the
    // third path with certainty asserts the edge first.
    return nullptr;
  }
  // The order matters to the callers: the two joint lines come first and the rib's upper edge
  // last, and expectations such as before[0] and before[2] are read against it.
  std::vector<std::shared_ptr<BuildingParam>> ThreePaths() const {
    return {PathAlong(JointLine(45)), PathAlong(JointLine(55)), PathAlong(RibEdge(45, 90))};
  }
  bool InModel(vtapi::ObjectId id) const { return static_cast<bool>(Model()->FindObjectById(id)); }
  // Gives the host objects' ids, not the manager's own keys, in the order of the manager's
  // container. That makes it directly comparable with a composite's seam list.
  std::vector<vtapi::ObjectId> SeamIds(const WeldingVisualProcessDataManager& dataMng) const {
    std::vector<vtapi::ObjectId> ids;
    for (const auto& [id, data] : dataMng.getActiveObjs()) ids.push_back(data.m_obj->GetId());
    return ids;
  }
  // A composite made outside any folder.
  vtapi::IModelObjectPtr LooseComposite() const {
    // Starting without a folder lets a test see whether the commit filed the composite: a folder
    // found afterwards can only come from the commit.
    return VeltraAppl::NewEntity(VeltraAppl::GetWorkPart(Doc3D()), vtapi::vt3d_UserDesignationCompObj);
  }
  // A count of zero stands for an object that was created but never updated, which is how the
  // tests recognise that no commit reached it.
  int32_t Changes(const vtapi::IModelObjectPtr& object) const {
    return vtapi::IModelUserObjectPtr(object)->GetModifiedCount();
  }
};

TEST_F(ProcessDataManagerCommitTest, EveryPathBecomesASeamAndOnlyTheFirstCarriesTheCompositeDesignation) {
  // Checked before ThreePaths() uses the same edge, so that a changed rib shows up here and not as
  // a puzzling seam count.
  ASSERT_TRUE(RibEdge(45, 90));
  WeldingVisualProcessDataManager dataMng;
  // Set before the seams are made, because the first seam takes the composite's designation type
  // at its creation.
  dataMng.getActiveCompObjParam().setDesignationType(dt_No_Standart);
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  ASSERT_EQ(dataMng.getActiveObjs().size(), 3u);
  std::vector<DesignationType> types;
  for (const auto& [id, data] : dataMng.getActiveObjs()) {
    ASSERT_TRUE(data.m_maker);
    EXPECT_TRUE(data.m_visualData) << id;
    EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(data.m_obj)->GetObjectType(), vtapi::vt3d_UserDesignationObject3D);
    types.push_back(data.m_maker->getPrimaryModel()->getDesignationType());
  }
  // The types are gathered in the container's order, so the first element belongs to the first
  // path. The other two refer to the same seam instead of repeating the designation.
  EXPECT_EQ(types, (std::vector<DesignationType>{dt_No_Standart, dt_Same_Seams, dt_Same_Seams}));
  // The value 0 leads to the first seam, as the next line confirms through the iterator.
  EXPECT_EQ(dataMng.getActiveCompObjParam().getSeamWithFullDesignation(), 0u);
  EXPECT_EQ(dataMng.getSeamWithFullDesignationData(), dataMng.getActiveObjs().begin());
  EXPECT_TRUE(dataMng.getActiveVisualData() != dataMng.getActiveObjs().end());
}

TEST_F(ProcessDataManagerCommitTest, AnEqualPathKeepsItsSeamAndAMissingOneTakesItsObjectAndPhantomAway) {
  WeldingVisualProcessDataManager dataMng;
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // The phantoms have to be drawn once before they can be counted; otherwise the later comparison
  // would have nothing to lose.
  for (auto& [id, data] : dataMng.getActiveObjs()) data.m_visualData->redrawPhantom();
  const size_t phantomsBefore = host().Phantoms(document_).size();
  const std::vector<vtapi::ObjectId> before = SeamIds(dataMng);

  // The second path made again: an equal one, not the same object.
  std::vector<std::shared_ptr<BuildingParam>> again{PathAlong(JointLine(45)), PathAlong(RibEdge(45, 90))};
  // The manager matches the new list against the seams it has. Paths one and three are found again
  // and keep their seams, while the seam along y = 55 has no path left and goes.
  dataMng.createWeldsByBuildingParams(Doc3D(), again);
  ASSERT_EQ(dataMng.getActiveObjs().size(), 2u);
  // The same host ids prove that the two seams were kept, not deleted and built anew from the
  // equal paths.
  EXPECT_EQ(SeamIds(dataMng), (std::vector<vtapi::ObjectId>{before[0], before[2]}));
  EXPECT_FALSE(InModel(before[1])) << "a seam never committed leaves the model";
  EXPECT_LT(host().Phantoms(document_).size(), phantomsBefore);

  // A new seam takes an id past every one given before.
  std::vector<std::shared_ptr<BuildingParam>> more{PathAlong(JointLine(45)), PathAlong(RibEdge(45, 90)),
                                                   PathAlong(JointLine(55))};
  dataMng.createWeldsByBuildingParams(Doc3D(), more);
  ASSERT_EQ(dataMng.getActiveObjs().size(), 3u);
  // Three seams were given keys before, so the new one gets 4 although only two are left. The
  // freed key is not used again, and the new seam also becomes the active one.
  EXPECT_EQ(dataMng.getActiveObjs().rbegin()->first, 4u);
  EXPECT_EQ(dataMng.getActiveWeld(), 4u);
}

TEST_F(ProcessDataManagerCommitTest, AnEmptyEntryEndsTheListAndAnEmptyListRemovesEverySeam) {
  WeldingVisualProcessDataManager dataMng;
  // The gap stands in the middle on purpose: the third path is a good one, yet it yields no seam
  // because reading stops at the null entry.
  std::vector<std::shared_ptr<BuildingParam>> paths{PathAlong(JointLine(45)), nullptr, PathAlong(JointLine(55))};
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  ASSERT_EQ(dataMng.getActiveObjs().size(), 1u);
  const vtapi::ObjectId seam = SeamIds(dataMng)[0];
  std::vector<std::shared_ptr<BuildingParam>> none;
  // An empty list is a request in its own right: it takes the remaining seam out of the manager
  // and, as it was never committed, out of the model too.
  dataMng.createWeldsByBuildingParams(Doc3D(), none);
  EXPECT_TRUE(dataMng.getActiveObjs().empty());
  EXPECT_FALSE(InModel(seam));
  // With no seam left the active iterator is end(), so callers have to compare it before they
  // dereference it.
  EXPECT_TRUE(dataMng.getActiveVisualData() == dataMng.getActiveObjs().end());
}

TEST_F(ProcessDataManagerCommitTest, ASeamWithoutAPhantomIsNotRemoved) {
  WeldingVisualProcessDataManager dataMng;
  const auto seam = dataMng.getActiveEditor().createWeldingSingleTreeObject(Doc3D());
  // The seam is registered directly instead of being made from a path, so it has no phantom to
  // match a path against.
  dataMng.addObjInModel(nullptr, seam, false);
  std::vector<std::shared_ptr<BuildingParam>> none;
  // The same empty list that removes seams made from paths passes this one by, both in the manager
  // and in the model.
  dataMng.createWeldsByBuildingParams(Doc3D(), none);
  EXPECT_EQ(dataMng.getActiveObjs().size(), 1u);
  EXPECT_TRUE(InModel(seam->GetId()));
}

TEST_F(ProcessDataManagerCommitTest, ANewJointGoesIntoTheFolderWithItsSeamsNamedAndListedInOrder) {
  WeldingVisualProcessDataManager dataMng;
  const auto folder = WeldingFolder();
  const auto composite = LooseComposite();
  dataMng.setCompObj(composite);
  // Marks the joint as new, which is what lets createOrEdit put the composite into the folder;
  // with true it stays where it is.
  dataMng.setEdit(false);
  dataMng.getActiveCompObjParam().setName(L"Тавровое соединение");
  // The designation's name property is the stem of the seams' names, which the commit completes
  // with a running number.
  dataMng.getActiveCompObjParam().params2D().Set3DParams(
      WithProperty(EmptyDesignationXml(), "PropAllDesignationName", "Шов"));
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // The commit comes last: it takes the name, the designation and the seams as they stand at this
  // moment and writes them to the host objects.
  dataMng.createOrEdit(folder);

  const vtapi::IModelUserObjectPtr user = composite;
  // The composite's list must follow the manager's order, since the numbering of the seams goes by
  // the same order.
  EXPECT_EQ(user->GetSeamList(), SeamIds(dataMng));
  EXPECT_GT(Changes(composite), 0);
  ASSERT_TRUE(user->GetFolder());
  EXPECT_EQ(user->GetFolder()->GetId(), vtapi::IModelObjectPtr(folder)->GetId());
  EXPECT_EQ(composite->GetName(), L"Тавровое соединение");
  int number = 0;
  for (const auto& [id, data] : dataMng.getActiveObjs()) {
    EXPECT_GT(Changes(data.m_obj), 0) << id;
    // The number is counted from 1 in list order, giving "Шов 1", "Шов 2" and "Шов 3"; it is not
    // the seam's key.
    EXPECT_EQ(data.m_obj->GetName(), L"Шов " + std::to_wstring(++number)) << id;
    EXPECT_FALSE(vtapi::IUserParametersPtr(data.m_obj)->GetUserData().empty()) << id;
  }
  // Committed, the seams stay in the model when the manager lets them go.
  const std::vector<vtapi::ObjectId> ids = SeamIds(dataMng);
  // Clearing drops the manager's hold on the objects. Only what was never committed is deleted
  // with it, so here the seams and the composite must survive.
  dataMng.clear();
  for (vtapi::ObjectId id : ids) EXPECT_TRUE(InModel(id)) << id;
  EXPECT_TRUE(InModel(composite->GetId()));
}

TEST_F(ProcessDataManagerCommitTest, AnEditedJointStaysWhereItIs) {
  WeldingVisualProcessDataManager dataMng;
  const auto composite = LooseComposite();
  dataMng.setCompObj(composite);
  // In edit mode the folder passed to createOrEdit is not applied, while the seam list is still
  // written to the composite.
  dataMng.setEdit(true);
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  dataMng.createOrEdit(WeldingFolder());
  EXPECT_FALSE(vtapi::IModelUserObjectPtr(composite)->GetFolder());
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite)->GetSeamList().size(), 3u);
  // Without a composite nothing is committed.
  WeldingVisualProcessDataManager none;
  auto other = ThreePaths();
  none.createWeldsByBuildingParams(Doc3D(), other);
  // The seams exist in the manager, but without a composite createOrEdit does not reach them, so
  // their update counts stay at zero.
  none.createOrEdit(WeldingFolder());
  for (const auto& [id, data] : none.getActiveObjs()) EXPECT_EQ(Changes(data.m_obj), 0) << id;
}

TEST_F(ProcessDataManagerCommitTest, LettingGoRemovesTheSeamsNeverCommitted) {
  WeldingVisualProcessDataManager dataMng;
  const auto composite = LooseComposite();
  dataMng.setCompObj(composite);
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  const std::vector<vtapi::ObjectId> ids = SeamIds(dataMng);
  // No createOrEdit came before this, so clearing undoes the whole joint in the model.
  dataMng.clear();
  EXPECT_TRUE(dataMng.getActiveObjs().empty());
  for (vtapi::ObjectId id : ids) EXPECT_FALSE(InModel(id)) << id;
  // The composite goes as well, although the test made it and not the manager: handing it over
  // with setCompObj puts it under the same rule as the seams.
  EXPECT_FALSE(InModel(composite->GetId()));
}

TEST_F(ProcessDataManagerCommitTest, TheRadiusIsHalfTheStoredDiameterAndEverySeamTakesIt) {
  WeldingVisualProcessDataManager dataMng;
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // The parameters store a diameter, so the radius 2.5 is written as 5.0 and halved again on
  // reading. The value goes to the composite and to each seam's model, and the phantoms are marked
  // for redrawing because their shape has changed.
  dataMng.setWeldRadius(2.5);
  EXPECT_DOUBLE_EQ(dataMng.getActiveCompObjParam().getWeldDiam(), 5.0);
  EXPECT_DOUBLE_EQ(dataMng.getWeldRadius(), 2.5);
  for (const auto& [id, data] : dataMng.getActiveObjs()) {
    EXPECT_DOUBLE_EQ(data.m_maker->getPrimaryModel()->getWeldDiameter(), 5.0) << id;
    EXPECT_TRUE(data.m_visualData->isForcedRedraw()) << id;
  }
}

TEST_F(ProcessDataManagerCommitTest, TheSameSectionWayChangesNothing) {
  WeldingVisualProcessDataManager dataMng;
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // Drawing the phantoms first leaves no redraw pending, so a mark seen afterwards can only come
  // from setSectionWay.
  for (auto& [id, data] : dataMng.getActiveObjs()) data.m_visualData->redrawPhantom();
  const SectionWay way = dataMng.getActiveCompObjParam().getSectionWay();
  // Setting the way already in force must end early; a needless redraw mark here would rebuild
  // each phantom for nothing.
  dataMng.setSectionWay(way);
  for (const auto& [id, data] : dataMng.getActiveObjs()) EXPECT_FALSE(data.m_visualData->isForcedRedraw()) << id;
  // Picks whichever way is not in force, so the test holds whatever the default is.
  const SectionWay other = way == SectionWay::realistic ? SectionWay::conventionally : SectionWay::realistic;
  dataMng.setSectionWay(other);
  EXPECT_EQ(dataMng.getActiveCompObjParam().getSectionWay(), other);
  for (const auto& [id, data] : dataMng.getActiveObjs()) {
    EXPECT_EQ(data.m_maker->getSectionWay(), other) << id;
    EXPECT_TRUE(data.m_visualData->isForcedRedraw()) << id;
  }
}

TEST_F(ProcessDataManagerCommitTest, DrawnSeamsAndTwoDimensionalDesignationsAreAskedOfTheSeams) {
  WeldingVisualProcessDataManager dataMng;
  // Without seams there is nobody to ask, and for the drawn seams the answer is then false. The
  // two-dimensional flag differs: it falls back on the value stored in the composite.
  EXPECT_FALSE(dataMng.getDrawSeams());
  dataMng.getActiveCompObjParam().setCreateObj2D(true);
  EXPECT_TRUE(dataMng.getCreateObj2D()) << "no seam: the stored flag";
  dataMng.getActiveCompObjParam().setCreateObj2D(false);
  EXPECT_FALSE(dataMng.getCreateObj2D());

  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  dataMng.setDrawSeams(false);
  EXPECT_FALSE(dataMng.getDrawSeams());
  // One seam with the flag set is enough for a true answer, even when it is the last one and the
  // others are false.
  dataMng.getActiveObjs().rbegin()->second.m_maker->getPrimaryModel()->setDrawSeam(true);
  EXPECT_TRUE(dataMng.getDrawSeams());
  dataMng.setCreateObj2D(false);
  EXPECT_FALSE(dataMng.getCreateObj2D());
  // The flag is raised on the seam's model behind the manager's back, so the stored flag of the
  // composite is still false at this point.
  dataMng.getActiveObjs().begin()->second.m_maker->getPrimaryModel()->setCreateObj2D(true);
  EXPECT_TRUE(dataMng.getCreateObj2D());
  // The order of these two checks counts: asking the manager has also brought the composite's
  // stored flag into line with the seams.
  EXPECT_TRUE(dataMng.getActiveCompObjParam().getCreateObj2D());
}

TEST_F(ProcessDataManagerCommitTest, TheJointWeighsItsSeamsOrTheirMassVariables) {
  WeldingVisualProcessDataManager dataMng;
  EXPECT_EQ(dataMng.getMass(), 0);
  // Two fillets of leg 5 along the 200 mm joint lines.
  for (double y : {45.0, 55.0}) {
    VisualObjData data;
    data.m_obj = dataMng.getActiveEditor().createWeldingSingleTreeObject(Doc3D());
    data.m_maker = std::make_shared<WeldingVisualEditor>(FilletAlong(JointLine(y)));
    // The editor's model has to be built before the seam can be weighed or measured by it.
    ASSERT_TRUE(data.m_maker->updateModel(0.1));
    dataMng.addObjInModel(data);
  }
  // A fillet of leg 5 has the section 5 * 5 / 2 = 12.5 mm², and over 200 mm that is 2500 mm³. The
  // factor 1e-9 turns mm³ into m³ for the density.
  const double fillet = kSteelDensity * 12.5 * 200 * 1e-9;  // kg
  EXPECT_NEAR(dataMng.getMass(), 2 * fillet, 1e-9);
  double length = 0, curve = 0;
  // Both lengths are sums over the seams, 200 + 200. They agree because the joint lines are
  // straight.
  dataMng.getLength(length, curve);
  EXPECT_NEAR(length, 400, 1e-6);
  EXPECT_NEAR(curve, 400, 1e-6);

  // A seam not weighed by its editor brings its host object's mass variable.
  VisualObjData unweighed;
  unweighed.m_obj = dataMng.getActiveEditor().createWeldingSingleTreeObject(Doc3D());
  // An editor without a path has no mass of its own to give, which sends the manager to the
  // variables of the host object.
  unweighed.m_maker = std::make_shared<WeldingVisualEditor>();
  // The second variable is there to show that the mass is picked by its name: 0.25 is added to the
  // joint and the 7 is not.
  vtapi::IModelUserObjectPtr(unweighed.m_obj)->SetVariables({{L"m1", 0.25, L"масса шва"}, {L"l1", 7, L"Длина"}});
  dataMng.addObjInModel(unweighed);
  EXPECT_NEAR(dataMng.getMass(), 2 * fillet + 0.25, 1e-9);
}

TEST_F(ProcessDataManagerCommitTest, APickedFaceChoosesTheNearestDefaultPlaneOfThePart) {
  const vtapi::IPartPtr workPart = Doc3D()->GetTopPart();
  // A face picked on the tee and the default plane it should lead to.
  struct Case {
    vtapi::IModelObjectPtr face;
    vtapi::VeltraAPIObjectTypeEnum plane;
  };
  // Normals along Z, Y and X lead to XOY, XOZ and YOZ. Two of them point the negative way, so the
  // sign must play no part in the choice.
  for (const Case& c : {Case{FaceAt(base_, {100, 20, 10}, {0, 0, 1}), vtapi::vt3d_planeXOY},
                        Case{FaceAt(rib_, {100, 45, 50}, {0, -1, 0}), vtapi::vt3d_planeXOZ},
                        Case{FaceAt(rib_, {0, 50, 50}, {-1, 0, 0}), vtapi::vt3d_planeYOZ}}) {
    ASSERT_TRUE(c.face);
    // Each case needs its own manager, because a plane once set is not replaced by a later pick.
    WeldingVisualProcessDataManager dataMng;
    dataMng.initDesignationPlane(c.face, workPart);
    bool specified = false;
    const auto plane = dataMng.getActiveEditor().getPlane(specified);
    ASSERT_TRUE(plane) << c.plane;
    EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(plane)->GetObjectType(), c.plane);
    // A plane already set stays.
    dataMng.initDesignationPlane(FaceAt(rib_, {0, 50, 50}, {-1, 0, 0}), workPart);
    // Compared by id, since two interface pointers to one plane need not be equal as pointers.
    EXPECT_EQ(dataMng.getActiveEditor().getPlane(specified)->GetId(), plane->GetId());
  }
  // A picked joint line takes the plane of one of its faces.
  WeldingVisualProcessDataManager byEdge;
  // The line at y = 45 is where the base's top face, normal along Z, meets the rib's side, normal
  // along Y. Which of the two is asked first is left open, so both planes are accepted below.
  byEdge.initDesignationPlane(JointLine(45), workPart);
  bool specified = false;
  const auto plane = byEdge.getActiveEditor().getPlane(specified);
  ASSERT_TRUE(plane);
  const auto type = vtapi::IVeltraAPIObjectPtr(plane)->GetObjectType();
  EXPECT_TRUE(type == vtapi::vt3d_planeXOY || type == vtapi::vt3d_planeXOZ) << type;
  // Nothing picked, nothing set.
  WeldingVisualProcessDataManager nothing;
  // A null pick is a valid call and leaves the plane unset.
  nothing.initDesignationPlane(nullptr, workPart);
  EXPECT_FALSE(nothing.getActiveEditor().getPlane(specified));
}

TEST_F(ProcessDataManagerCommitTest, ANormalChoosesThePlaneOfTheAxisItIsNearestAndXoyOnATie) {
  const vtapi::IPartPtr workPart = Doc3D()->GetTopPart();
  // The direction a face looks in and the plane expected for it.
  struct Case {
    MbVector3D normal;
    vtapi::VeltraAPIObjectTypeEnum plane;
  };
  int plate = 0;
  // The largest component by size decides: 0.9 in Y gives XOZ, 0.9 in X gives YOZ. In the last
  // case X and Y are both 0.6, neither wins, and XOY is taken although Z is the smallest at 0.1.
  for (const Case& c : {Case{{0, 0, -1}, vtapi::vt3d_planeXOY}, Case{{0.1, 0.9, 0.1}, vtapi::vt3d_planeXOZ},
                        Case{{0.9, 0.1, 0.1}, vtapi::vt3d_planeYOZ}, Case{{0.6, 0.6, 0.1}, vtapi::vt3d_planeXOY}}) {
    // A plate lying across the direction: its top face's outer normal is the direction.
    MbVector3D z = c.normal;
    // The face's normal is later compared with this vector to within 1e-9, so it must have unit
    // length.
    z.Normalize();
    // The plate's X axis must be square to its Z. The vector (z.y, -z.x, 0) is, as z.x * z.y - z.y
    // * z.x = 0, but it shrinks to nothing when Z is upright, and there the plain X axis serves
    // instead.
    const MbVector3D x = std::abs(z.z) > 0.99 ? MbVector3D(1, 0, 0) : MbVector3D(z.y, -z.x, 0);
    // The counter gives each plate a name of its own and doubles as the label of a failing case.
    const auto tilted = host().AddPlate(document_, L"Наклонная " + std::to_wstring(++plate),
                                        MbPlacement3D({400, 400, 400}, z, x), 20, 20, 2);
    ASSERT_TRUE(tilted);
    vtapi::IModelObjectPtr top;
    for (const auto& face : seamline::test::ModelItems(vtapi::IPart3DPtr(tilted)->GetEntityCollection(vtapi::vt3d_face))) {
      const auto geometry = vtapi::IModelGeometryPtr(face)->GetFace();
      MbCartPoint3D min, max;
      geometry->GetBox(min, max);
      double u = 0, v = 0;
      MbVector3D outer;
      // The centre of the face's box is projected onto the face to get its outer normal; for a
      // flat face that point lies on the face itself.
      geometry->NearPointProjection({(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2}, u, v, outer);
      // The plate's opposite face has the reversed normal and does not pass, so the top face is
      // the only match.
      if (outer.IsSame(z, 1e-9)) top = face;
    }
    ASSERT_TRUE(top) << plate;
    WeldingVisualProcessDataManager dataMng;
    dataMng.initDesignationPlane(top, workPart);
    bool specified = false;
    const auto plane = dataMng.getActiveEditor().getPlane(specified);
    ASSERT_TRUE(plane) << plate;
    EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(plane)->GetObjectType(), c.plane) << plate;
  }
}

// The normal is taken in the work part's coordinates: in a plate stood on its edge, its top face
// faces the plate's own Z, whatever way it faces in the assembly.
TEST_F(ProcessDataManagerCommitTest, TheNormalIsTakenInTheWorkPartsCoordinates) {
  // The plate's own Z runs along the assembly's -Y, so its top face has the normal (0, -1, 0) in
  // the assembly and (0, 0, 1) in the plate.
  const auto standing = host().AddPlate(document_, L"Стоящая", MbPlacement3D({400, 0, 0}, {0, -1, 0}, {1, 0, 0}), 20, 20, 2);
  ASSERT_TRUE(standing);
  vtapi::IModelObjectPtr top;
  for (const auto& face : seamline::test::ModelItems(vtapi::IPart3DPtr(standing)->GetEntityCollection(vtapi::vt3d_face))) {
    const auto geometry = vtapi::IModelGeometryPtr(face)->GetFace();
    MbCartPoint3D min, max;
    geometry->GetBox(min, max);
    double u = 0, v = 0;
    MbVector3D outer;
    geometry->NearPointProjection({(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2}, u, v, outer);
    // The face is looked up by its direction in the assembly, because its geometry is given in
    // those coordinates.
    if (outer.IsSame(MbVector3D(0, -1, 0), 1e-9)) top = face;
  }
  ASSERT_TRUE(top);
  // A work part and the plane the same face should lead to when seen from it.
  struct Case {
    vtapi::IPartPtr workPart;
    vtapi::VeltraAPIObjectTypeEnum plane;
  };
  // Only the work part changes between the cases. Seen from the top part the normal lies along Y
  // and gives XOZ; seen from the plate it lies along Z and gives XOY.
  for (const Case& c : {Case{Doc3D()->GetTopPart(), vtapi::vt3d_planeXOZ}, Case{vtapi::IPartPtr(standing), vtapi::vt3d_planeXOY}}) {
    WeldingVisualProcessDataManager dataMng;
    dataMng.initDesignationPlane(top, c.workPart);
    bool specified = false;
    const auto plane = dataMng.getActiveEditor().getPlane(specified);
    ASSERT_TRUE(plane) << c.plane;
    EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(plane)->GetObjectType(), c.plane);
  }
}

TEST_F(ProcessDataManagerCommitTest, TheFirstFittingCurveStyleIsChosen) {
  WeldingVisualProcessDataManager dataMng;
  // A reference to the manager's own table, so filling it here is what findFitCurveStyle searches
  // afterwards.
  auto& styles = dataMng.getCurveStyles();
  DisplayedParam style;
  style.m_styleName = L"Стыковой заводской сплошной";
  style.m_styleNumber = 3;
  // The assignment copies the style, so the one variable can be refilled for the next entry.
  styles[1] = style;
  style.m_styleName = L"Угловой монтажный прерывистый";
  style.m_styleNumber = 7;
  styles[2] = style;
  style.m_styleName = L"Угловой заводской сплошной";
  style.m_styleNumber = 9;
  styles[3] = style;
  unsigned number = 0;
  // Both texts have to occur in the style's name. Number 3 fails on the first and 7 on the second,
  // which leaves 9.
  dataMng.findFitCurveStyle(L"Угловой", L"заводской сплошной", number);
  EXPECT_EQ(number, 9u);
  dataMng.findFitCurveStyle(L"Угловой", L"", number);
  EXPECT_EQ(number, 7u);
  dataMng.findFitCurveStyle(L"", L"", number);
  EXPECT_EQ(number, 3u);
  // The result is written only when a style fits, so the caller's starting value acts as the
  // fallback.
  number = 42;
  dataMng.findFitCurveStyle(L"Тавровый", L"", number);
  EXPECT_EQ(number, 42u) << "nothing fits: the number stays";
}

TEST_F(ProcessDataManagerCommitTest, TheAreaAndMassRateReachEverySeamAndADesignationsAreaStays) {
  WeldingVisualProcessDataManager dataMng;
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // A copy taken before keeps its values: a change replaces the method's parameters.
  const WeldingMassParam before = dataMng.getActiveCompObjParam().massParam();
  // The area comes back through the argument and the method as the result. Starting from -1 makes
  // an area that was never written stand out in a failure.
  const auto areaOf = [](const WeldingMassParam& mass) {
    double area = -1;
    const CrossSectionalAreaMethod method = mass.getCrossSectionalArea(area);
    return std::make_pair(area, method);
  };
  // Runs one check on the composite's parameters, labelled 0, and then on those of each seam,
  // since a change has to reach both places.
  const auto everyone = [&](const auto& check) {
    check(dataMng.getActiveCompObjParam().massParam(), 0u);
    for (const auto& [id, data] : dataMng.getActiveObjs()) check(data.m_maker->getPrimaryModel()->massParam(), id);
  };
  dataMng.setAreaValue(12.5, csa_ManualInput);
  everyone([&](const WeldingMassParam& mass, uint32_t id) {
    EXPECT_EQ(areaOf(mass), std::make_pair(12.5, csa_ManualInput)) << id;
  });
  dataMng.setMassRateValue(0.3, csa_ManualInput);
  everyone([&](const WeldingMassParam& mass, uint32_t id) {
    EXPECT_EQ(mass.m_massRate, (MassCalcParam{0.3, csa_ManualInput})) << id;
    // The rate and the mass per metre are kept apart; a rate entered among the calculation
    // parameters would be taken for the latter.
    EXPECT_EQ(mass.m_massCalcParams.count(mcm_ByWeightPerMeterOfSeam), 0u) << id << ": the rate is no mass per metre";
  });
  // The copy taken at the start must not see the new area or the new rate. That holds only as long
  // as a change puts new parameters in place instead of writing into shared ones.
  EXPECT_NE(areaOf(before).first, 12.5);
  EXPECT_DOUBLE_EQ(before.getCrossSectionalMassRate(), 1.0);

  // A changed radius gives the area of its circle, with the method kept.
  dataMng.setSectionWay(SectionWay::conventionally);
  dataMng.setWeldRadius(2);
  // The radius 2 gives the diameter 4 and the area π * 4² / 4, about 12.566. That is close to the
  // 12.5 set before, so the tight tolerance is what tells the two apart.
  const double circle = 3.141592653589793 * 4 * 4 / 4;
  everyone([&](const WeldingMassParam& mass, uint32_t id) {
    EXPECT_NEAR(areaOf(mass).first, circle, 1e-12) << id;
    EXPECT_EQ(areaOf(mass).second, csa_ManualInput) << id;
  });
  // An area from the designation's seam sizes is not recomputed.
  dataMng.setAreaValue(7, csa_ByModule2D);
  // A radius of 3 would give a circle of about 28.27. The area stays 7 because its method names
  // the designation as the source, and the explicit request for the default area on the next line
  // respects that too.
  dataMng.setWeldRadius(3);
  dataMng.getDefaultSectionArea();
  everyone([&](const WeldingMassParam& mass, uint32_t id) {
    EXPECT_EQ(areaOf(mass), std::make_pair(7.0, csa_ByModule2D)) << id;
  });
}

TEST_F(ProcessDataManagerCommitTest, TheDesignationsSeamSizesGiveTheAreaOfTheJointAndEverySeam) {
  WeldingVisualProcessDataManager dataMng;
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  dataMng.setAreaValue(12.5, csa_ManualInput);
  // Collects the area and method of the composite first and then of the seams, four pairs for
  // three seams.
  const auto areas = [&] {
    std::vector<std::pair<double, CrossSectionalAreaMethod>> all;
    double area = -1;
    all.emplace_back(area, dataMng.getActiveCompObjParam().massParam().getCrossSectionalArea(area));
    // Written again after the call has returned, so the stored value is certainly the one the call
    // put into the variable.
    all.back().first = area;
    for (const auto& [id, data] : dataMng.getActiveObjs()) {
      area = -1;
      const auto method = data.m_maker->getPrimaryModel()->massParam().getCrossSectionalArea(area);
      all.emplace_back(area, method);
    }
    return all;
  };
  using Areas = std::vector<std::pair<double, CrossSectionalAreaMethod>>;
  const std::wstring sized = WithAttribute(EmptyDesignationXml(), "CommonSeamParam", "SeamCrossSectionalArea", "18");
  // Sizes the drawing library did not set leave the area as it was.
  dataMng.getActiveCompObjParam().params2D().Set3DParams(WithAttribute(sized, "CommonSeamParam", "SeamSizesSets", "false"));
  dataMng.fillDesignationBySeamlineParams();
  EXPECT_EQ(areas(), Areas(4, {12.5, csa_ManualInput}));
  dataMng.getActiveCompObjParam().params2D().Set3DParams(WithAttribute(sized, "CommonSeamParam", "SeamSizesSets", "true"));
  dataMng.fillDesignationBySeamlineParams();
  // With the flag set the same 18 replaces the manual value, and the method changes with it, which
  // protects the area from later recomputation.
  EXPECT_EQ(areas(), Areas(4, {18.0, csa_ByModule2D}));
}

TEST_F(ProcessDataManagerCommitTest, TheCommonDataIsReadAgainFromTheStoredFullSeam) {
  {
    // The scope ends this manager before the joint is read again, so what follows can rest only on
    // what was committed to the model.
    WeldingVisualProcessDataManager first;
    first.setCompObj(LooseComposite());
    first.setEdit(false);
    first.getActiveCompObjParam().setObjectColor(0x00AA33);
    auto paths = ThreePaths();
    first.createWeldsByBuildingParams(Doc3D(), paths);
    first.createOrEdit(WeldingFolder());
  }
  const auto composites = seamline::test::ModelItems(
      vtapi::IPart3DPtr(Doc3D()->GetTopPart())->GetObjects(vtapi::vt3d_UserDesignationCompObj));
  ASSERT_FALSE(composites.empty());
  WeldingVisualProcessDataManager dataMng;
  dataMng.initCommonData();  // nothing without a composite
  // The composite alone is enough to load the joint: its seams are found from it.
  ASSERT_TRUE(dataMng.init(Doc3D(), composites.back()));
  // The composite's parameters changed in memory come back from the stored seam's model.
  const vtapi::IModelObjectPtr fullSeam = dataMng.getActiveObjs().begin()->second.m_obj;
  // Taken before the change below and stored there inverted, so the final check cannot pass by a
  // lucky default.
  const bool storedFlag = dataMng.getActiveObjs().begin()->second.m_maker->getPrimaryModel()->getCreateObj2D();
  dataMng.getActiveCompObjParam().setObjectColor(0x123456);
  dataMng.getActiveCompObjParam().setCreateObj2D(!storedFlag);
  // Overwrites the composite's parameters in memory with those of the seam that carries the full
  // designation, and leaves the list of seams alone.
  dataMng.initCommonData();
  EXPECT_EQ(dataMng.getActiveCompObjParam().getObjectColor(), 0x00AA33u) << "the committed colour";
  EXPECT_EQ(waf::getObjectColor(fullSeam), 0x00AA33u) << "the stored seam answers its colour";
  EXPECT_EQ(dataMng.getActiveCompObjParam().getCreateObj2D(), storedFlag);
  EXPECT_EQ(dataMng.getActiveObjs().size(), 3u) << "the seams stay as they were";
}

TEST_F(ProcessDataManagerCommitTest, ALapSeamTakesTheFirstStyleAndAnUnknownLetterCountsAsCorner) {
  WeldingVisualProcessDataManager dataMng;
  auto& styles = dataMng.getCurveStyles();
  const std::wstring names[] = {L"Стыковой заводской сплошной", L"Угловой заводской сплошной",
                                L"Угловой монтажный сплошной"};
  for (uint32_t i = 0; i < 3; ++i) {
    DisplayedParam style;
    style.m_styleName = names[i];
    style.m_styleNumber = static_cast<int>(11 + i);
    styles[i + 1] = style;
  }
  // A joint type with its sign type and the number of the style they should choose.
  struct Case {
    const char* jointType;
    const char* signType;
    int style;
  };
  // The letter picks the kind and its case does not matter: "С8" and "с8" both give the butt style
  // 11. "Т1" gives the corner style 12, or 13 with the sign "6", and the unknown "Ж3" is treated
  // like a corner. "Н1" keeps to the first style, 11, even with the sign "6".
  for (const Case& c : {Case{"С8", "0", 11}, Case{"с8", "0", 11}, Case{"Т1", "0", 12}, Case{"Ж3", "0", 12},
                        Case{"Т1", "6", 13}, Case{"Н1", "6", 11}}) {
    VisualObjData seam;
    // The editor has to be there before initCurveStyle, which writes the chosen style into its
    // model.
    seam.m_maker = std::make_shared<WeldingVisualEditor>();
    std::wstring xml = WithAttribute(EmptyDesignationXml(), "DesignationParam", "TypeOfWeldedJoint", c.jointType);
    xml = WithAttribute(xml, "DesignationParam", "SideSeam", "0");
    xml = WithAttribute(xml, "DesignationParam", "Arround", "0");
    xml = WithAttribute(xml, "DesignationParam", "SignType", c.signType);
    seam.m_designationParam.Set3DParams(xml);
    dataMng.initCurveStyle(seam);
    int number = 0;
    std::wstring library;
    seam.m_maker->getPrimaryModel()->getSeamCurveStyleData(number, library);
    EXPECT_EQ(number, c.style) << c.jointType << " " << c.signType;
    EXPECT_EQ(library, L"Bondara.vls");
  }
  // Without a joint type the seam keeps its style.
  VisualObjData untyped;
  untyped.m_maker = std::make_shared<WeldingVisualEditor>();
  // A number that is in no table, so it can be seen to remain when there is no joint type to
  // choose by.
  untyped.m_maker->getPrimaryModel()->setSeamCurveStyleData(99, L"");
  untyped.m_designationParam.Set3DParams(EmptyDesignationXml());
  dataMng.initCurveStyle(untyped);
  int number = 0;
  std::wstring library;
  untyped.m_maker->getPrimaryModel()->getSeamCurveStyleData(number, library);
  EXPECT_EQ(number, 99);
}

TEST_F(ProcessDataManagerCommitTest, TheSeamNumberFollowsTheLargestInTheFolder) {
  WeldingVisualProcessDataManager empty;
  empty.initDataByOthers(WeldingFolder());
  // With no numbered joint in the folder the count begins at 1.
  EXPECT_EQ(empty.getSeamNumber(), 1);

  // A committed joint numbered 7 in the folder.
  WeldingVisualProcessDataManager first;
  first.setCompObj(LooseComposite());
  first.setEdit(false);
  // The number has to be set before the commit, as the next manager learns it from the folder's
  // stored joints.
  first.setSeamNumber(7);
  auto paths = ThreePaths();
  first.createWeldsByBuildingParams(Doc3D(), paths);
  first.createOrEdit(WeldingFolder());
  WeldingVisualProcessDataManager next;
  next.initDataByOthers(WeldingFolder());
  // The next number is the largest found plus one, 7 + 1, and not the count of joints, which would
  // give 2.
  EXPECT_EQ(next.getSeamNumber(), 8);
}

TEST_F(ProcessDataManagerCommitTest, TheControllerListsTheSeamsAndFilesOnlyANewComposite) {
  WeldingVisualCompObjEditor editor;
  const auto first = editor.createWeldingSingleTreeObject(Doc3D());
  const auto second = editor.createWeldingSingleTreeObject(Doc3D());
  const auto composite = LooseComposite();
  // The seams are passed against the order of their creation, to show that the list keeps the
  // order given. The last argument marks an edit, so the folder is left aside.
  Controller::create(composite, {second, first}, WeldingFolder(), true);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite)->GetSeamList(),
            (std::vector<vtapi::ObjectId>{second->GetId(), first->GetId()}));
  EXPECT_FALSE(vtapi::IModelUserObjectPtr(composite)->GetFolder());
  EXPECT_EQ(Changes(composite), 1);
  EXPECT_EQ(Changes(first), 1);
  // An empty list is still set, and the composite still updated.
  Controller::create(composite, {}, WeldingFolder(), false);
  EXPECT_TRUE(vtapi::IModelUserObjectPtr(composite)->GetSeamList().empty());
  EXPECT_EQ(Changes(composite), 2);
  EXPECT_TRUE(vtapi::IModelUserObjectPtr(composite)->GetFolder());
  // A null composite is tolerated and does not stop the seams from being updated: the first one
  // goes from 1 to 2.
  Controller::create(nullptr, {first}, WeldingFolder(), false);
  EXPECT_EQ(Changes(first), 2);
}

TEST_F(ProcessDataManagerCommitTest, AnEditedSeamIsWrittenAndItsCompositeUpdated) {
  WeldingVisualCompObjEditor editor;
  const auto seam = editor.createWeldingSingleTreeObject(Doc3D());
  const auto other = editor.createWeldingSingleTreeObject(Doc3D());
  WeldingVisualEditor seamEditor(FilletAlong(JointLine(45)));
  seamEditor.setWeldDiameter(3);

  // On its own the seam still takes its model.
  Controller::editSingleObject(seam, seamEditor);
  EXPECT_EQ(Changes(seam), 1);
  const auto alone = vtapi::IUserParametersPtr(seam)->GetUserData();
  EXPECT_FALSE(alone.empty());

  const auto composite = LooseComposite();
  // Links the seam to a composite, which also updates the seam a second time.
  Controller::create(composite, {seam, other}, nullptr, true);
  const int32_t before = Changes(composite);
  seamEditor.setWeldDiameter(4);
  Controller::editSingleObject(seam, seamEditor);
  // The diameter went from 3 to 4, so the stored data must differ from that of the first write.
  EXPECT_NE(vtapi::IUserParametersPtr(seam)->GetUserData(), alone);
  // One update came from the edit on its own and one from the linking, so more than 2 shows that
  // the last edit added its own.
  EXPECT_GT(Changes(seam), 2);
  EXPECT_EQ(Changes(composite), before + 1);
  // Updating the composite on behalf of one seam must not disturb its list.
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite)->GetSeamList(),
            (std::vector<vtapi::ObjectId>{seam->GetId(), other->GetId()}));
}

TEST_F(ProcessDataManagerCommitTest, AnEditedCompositeIsWrittenAndUpdatedEvenWhenItListsNoSeams) {
  WeldingVisualProcessDataManager dataMng;
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // A plain welding object standing as the composite keeps no seam list.
  const auto standIn = dataMng.getActiveEditor().createWeldingSingleTreeObject(Doc3D());
  dataMng.setCompObj(standIn);
  // The object's parameters are written and it is updated once, but with no seam list to keep, the
  // manager's seams are not touched.
  Controller::editCompObject(dataMng);
  EXPECT_EQ(Changes(standIn), 1);
  EXPECT_FALSE(vtapi::IUserParametersPtr(standIn)->GetUserData().empty());
  for (const auto& [id, data] : dataMng.getActiveObjs()) EXPECT_EQ(Changes(data.m_obj), 0) << id;

  const auto composite = LooseComposite();
  dataMng.setCompObj(composite);
  // A real composite takes the manager's seams as its list, and each seam is updated along with
  // it.
  Controller::editCompObject(dataMng);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite)->GetSeamList(), SeamIds(dataMng));
  EXPECT_EQ(Changes(composite), 1);
  for (const auto& [id, data] : dataMng.getActiveObjs()) EXPECT_EQ(Changes(data.m_obj), 1) << id;
}

TEST_F(ProcessDataManagerCommitTest, TheActiveSeamGoesIntoTheConfiguration) {
  WeldingVisualProcessDataManager dataMng;
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // The colour is changed on the active seam only, so finding it in the configuration shows where
  // the value was read from.
  dataMng.getActiveVisualData()->second.m_objParam.m_color = 0x123456;
  dataMng.setCreateObj2D(true);
  dataMng.setDrawSeams(true);
  Configuration config;
  dataMng.setParamsInConfiguration(config);
  EXPECT_EQ(config.m_objectColor, 0x123456u);
  EXPECT_TRUE(config.m_createObj2D);
  EXPECT_TRUE(config.m_drawSeam);
  EXPECT_EQ(config.m_buildType, wbt_WeldingPath);
  EXPECT_EQ(config.m_pathMode, dataMng.getActiveCompObjParam().getPathMode());
}

TEST_F(ProcessDataManagerCommitTest, AnEditsCommitDeletesTheSeamsTakenOutOfTheJoint) {
  WeldingVisualProcessDataManager dataMng;
  const auto composite = LooseComposite();
  dataMng.setCompObj(composite);
  dataMng.setEdit(false);
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  // This first commit is what the test turns on: from here on the seams belong to the model and
  // may not vanish with a mere change of paths.
  dataMng.createOrEdit(WeldingFolder());
  const std::vector<vtapi::ObjectId> ids = SeamIds(dataMng);

  dataMng.setEdit(true);
  std::vector<std::shared_ptr<BuildingParam>> two{PathAlong(JointLine(45)), PathAlong(RibEdge(45, 90))};
  // The second seam leaves the manager's list at once, but its object is only noted for deletion,
  // so an edit that is never committed costs nothing.
  dataMng.createWeldsByBuildingParams(Doc3D(), two);
  EXPECT_TRUE(InModel(ids[1])) << "committed: it stays until the commit";
  dataMng.createOrEdit(WeldingFolder());
  EXPECT_FALSE(InModel(ids[1]));
  // The list is rewritten in the same commit, so the composite does not point at the deleted seam.
  EXPECT_EQ(vtapi::IModelUserObjectPtr(composite)->GetSeamList(), (std::vector<vtapi::ObjectId>{ids[0], ids[2]}));
  EXPECT_TRUE(InModel(ids[0]) && InModel(ids[2]));
}

TEST_F(ProcessDataManagerCommitTest, ASavedAndReopenedJointLoadsWithTheSameSeamsAndParameters) {
  WeldingVisualProcessDataManager dataMng;
  const auto composite = dataMng.getActiveEditor().createWeldingCompTreeObject(WeldingFolder(), Doc3D());
  dataMng.setCompObj(composite);
  dataMng.setEdit(false);
  dataMng.getActiveCompObjParam().setName(L"Тавровое соединение");
  auto paths = ThreePaths();
  dataMng.createWeldsByBuildingParams(Doc3D(), paths);
  dataMng.setWeldRadius(2.5);
  // A value other than the default 0, so that it can be told from one that was simply not stored.
  dataMng.getActiveCompObjParam().setSeamWithFullDesignation(2);
  dataMng.createOrEdit(WeldingFolder());
  const std::vector<vtapi::ObjectId> ids = SeamIds(dataMng);

  std::wstring error;
  const auto file = root_ / "joint.model";
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const vtapi::IVeltraDocumentPtr reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  WeldingVisualProcessDataManager loaded;
  // The composite is found in the reopened document by the id it had before saving, so ids have to
  // survive the file.
  ASSERT_TRUE(loaded.init(vtapi::IVeltraDocument3DPtr(reopened),
                          vtapi::IModel3DPtr(reopened)->FindObjectById(composite->GetId())));
  EXPECT_EQ(SeamIds(loaded), ids);
  EXPECT_EQ(loaded.getActiveCompObjParam().getName(), L"Тавровое соединение");
  EXPECT_DOUBLE_EQ(loaded.getWeldRadius(), 2.5);
  EXPECT_EQ(loaded.getActiveCompObjParam().getSeamWithFullDesignation(), 2u);
  // The radius 2.5 was spread to the seams as the diameter 5.0 and has to come back from each
  // seam's own data, not only from the composite.
  for (const auto& [id, data] : loaded.getActiveObjs())
    EXPECT_DOUBLE_EQ(data.m_maker->getPrimaryModel()->getWeldDiameter(), 5.0) << id;
}

TEST_F(ProcessDataManagerCommitTest, WithoutAnActiveSeamOnlyThePathModeGoesIntoTheConfiguration) {
  WeldingVisualProcessDataManager dataMng;
  Configuration config;
  // The flag and the colour are given known values first, so an unwanted write to them would show.
  config.m_createObj2D = false;
  config.m_objectColor = 0x111111;
  // Chooses a path mode different from the one in the configuration; with equal modes the copy
  // could not be seen.
  dataMng.getActiveCompObjParam().setPathMode(WeldingModeType::trajectories == config.m_pathMode
                                                  ? WeldingModeType::surfaces
                                                  : WeldingModeType::trajectories);
  dataMng.setParamsInConfiguration(config);
  EXPECT_EQ(config.m_pathMode, dataMng.getActiveCompObjParam().getPathMode());
  EXPECT_FALSE(config.m_createObj2D);
  EXPECT_EQ(config.m_objectColor, 0x111111u);
}

}  // namespace
}  // namespace bondara::test
