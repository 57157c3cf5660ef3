// The models of spot welds kept in the user objects of the model: a single spot object's model
// and a spot-weld composite's common parameters read back equal, also through saving and
// reopening; a damaged record reads as nothing and changes nothing.
#include "SeamFixture.h"
#include "molvane/ModelStorage.h"

namespace seamline::test {
namespace {

// The tests store models with writeModel, read them back with readModel, and look at the raw bytes
// through Data. References in the two full models point to the tee's own faces, edge and parts, so
// they can be looked up again after reopening.
class ResistanceModelStorageTest : public SeamTest {
 protected:
  vtapi::IModelObjectPtr NewObject(vtapi::VeltraAPIObjectTypeEnum type) const {
    return Model()->NewUserObject(type, nullptr);
  }
  static std::vector<uint8_t> Data(const vtapi::IModelObjectPtr& object) {
    return vtapi::IUserParametersPtr(object)->GetUserData();
  }
  vtapi::IModelObjectPtr BaseTop() const { return FaceAt(base_, {100, 20, 10}, {0, 0, 1}); }
  vtapi::IModelObjectPtr RibSide() const { return FaceAt(rib_, {100, 45, 50}, {0, -1, 0}); }

  // A single spot object's model with a value in every field.
  ResistanceSingleObjModel FullSpots() const {
    ResistanceSingleObjModel model;
    model.m_methodType = rmt_ByCurves;
    // The numbers differ from one another, and the two flags are opposite here and swapped in
    // FullParam, so values stored or read in the wrong order show up in the comparison.
    model.m_sectionParameters = {6, 4, 12.5, 1, 2, false, true};
    model.m_placementType = rpt_ByStep;
    model.m_sectionWay = rsw_Seam;
    model.m_transferToSurface = true;
    model.m_contactPlane = Wrap(BaseTop());
    model.m_plane = Wrap(RibSide());
    model.m_refLeader = Wrap(JointLine());
    // The empty reference sits between two real ones: a writer that dropped it would shift the rib
    // from index 2 to 1, and the count of three after reopening would fail.
    model.m_weldObjs = {Wrap(JointLine()), CompTrObject(), Wrap(rib_)};
    model.m_seamDirection = rsdt_ByV;
    model.m_designationType = dt_Same_Seams;
    model.setLeaderText(ltt_TextOnShelf, L"Т1-Кт5");
    // A quote, a backslash and a line feed, which need care in any storage that delimits or
    // escapes text.
    model.setLeaderText(ltt_TextAfterShelf, L"\"\\\n");
    model.m_createObj2D = true;
    model.m_drawSeam = false;
    // The byte list has a zero in the middle and ends with 255, so storage that stopped at a zero
    // or narrowed the values would lose data.
    model.fillMacroObjBySeamlineParam(L"libSeamline.vlb", L"ReraviVarovAdud", 200, {9, 8, 0, 255});
    return model;
  }
  ResistanceCompObjModelParam FullParam() const {
    ResistanceCompObjModelParam param;
    param.m_methodType = rmt_ByPointes;
    param.m_sectionParameters = {4, 7, 3.25, 0.5, 1.5, true, false};
    param.m_placementType = rpt_ByStep;
    param.m_sectionWay = rsw_Seam;
    param.m_transferToSurface = true;
    param.m_designationType = dt_Simplified;
    param.m_contactPlane = Wrap(BaseTop());
    param.m_plane = Wrap(RibSide());
    param.m_refLeader = Wrap(JointLine());
    param.m_weldedParts = {Wrap(base_), Wrap(rib_)};
    param.m_name = L"Точечная сварка:1";
    param.m_color = 0x123456;
    param.m_createObj2D = true;
    param.m_commonDesignation.SetVersion(6);
    param.m_commonDesignation.SetParams2D({1, 2, 3});
    param.m_commonDesignation.Set3DParams(L"<CommonParam SeamNumber=\"2\"/>");
    param.m_fullDesignationIndex = 2;
    param.m_singleSeamEditing = true;
    param.m_activeSpotIndex = 1;
    return param;
  }
};

TEST_F(ResistanceModelStorageTest, SpotModelsAndCommonParametersReadBackEqualAfterReopening) {
  const auto spotObject = NewObject(vtapi::vt3d_UserDesignationObject3D);
  const auto compObject = NewObject(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_TRUE(writeModel(Wrap(spotObject), FullSpots()));
  ASSERT_TRUE(writeModel(Wrap(compObject), FullParam()));
  ResistanceSingleObjModel spots;
  ASSERT_TRUE(readModel(Wrap(spotObject), spots));
  EXPECT_TRUE(spots == FullSpots());
  ResistanceCompObjModelParam param;
  ASSERT_TRUE(readModel(Wrap(compObject), param));
  EXPECT_TRUE(param == FullParam());
  // Neither record reads as the other, nor as a seam's.
  EXPECT_FALSE(readModel(Wrap(compObject), spots));
  EXPECT_FALSE(readModel(Wrap(spotObject), param));
  WeldingModel seam;
  EXPECT_FALSE(readModel(Wrap(spotObject), seam));

  const auto file = root_ / "spots.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const vtapi::IModel3DPtr model = host().OpenModel(file, error);
  ASSERT_TRUE(model) << vtapi::WideToUtf8(error);
  const auto spotAgain = model->FindObjectById(spotObject->GetId());
  const auto compAgain = model->FindObjectById(compObject->GetId());
  ASSERT_TRUE(spotAgain && compAgain);
  ResistanceSingleObjModel reread;
  ASSERT_TRUE(readModel(Wrap(spotAgain), reread));
  // The references name the reopened document's objects.
  const vtapi::IModelObjectPtr contact = reread.m_contactPlane.object();
  ASSERT_TRUE(contact);
  EXPECT_EQ(contact->GetId(), BaseTop()->GetId());
  // An equal id alone would also fit the face in the first document; the lookup in the reopened
  // model shows which document the reference resolved to.
  EXPECT_TRUE(vtapi::IsSameObject(contact, model->FindObjectById(contact->GetId())));
  ASSERT_EQ(reread.m_weldObjs.size(), 3u);
  EXPECT_FALSE(reread.m_weldObjs[1].object()) << "an empty reference stays empty";
  EXPECT_EQ(reread.getLeaderText(ltt_TextOnShelf), L"Т1-Кт5");
  // Written again they give the very bytes they were read from.
  ASSERT_TRUE(writeModel(Wrap(spotAgain), reread));
  // Comparing bytes with the object in the first document also covers data that the equality
  // operator might pass over, and requires that the record holds nothing that differs between the
  // two documents.
  EXPECT_EQ(Data(spotAgain), Data(spotObject));
  ResistanceCompObjModelParam paramAgain;
  ASSERT_TRUE(readModel(Wrap(compAgain), paramAgain));
  ASSERT_TRUE(writeModel(Wrap(compAgain), paramAgain));
  EXPECT_EQ(Data(compAgain), Data(compObject));
}

TEST_F(ResistanceModelStorageTest, ADamagedRecordReadsAsNothingAndChangesNothing) {
  const auto object = NewObject(vtapi::vt3d_UserDesignationObject3D);
  ASSERT_TRUE(writeModel(Wrap(object), FullSpots()));
  const std::vector<uint8_t> spots = Data(object);
  ASSERT_TRUE(writeModel(Wrap(object), FullParam()));
  const std::vector<uint8_t> common = Data(object);

  ResistanceSingleObjModel model;
  // The targets start with recognisable values, so a reader that reset or partly filled its output
  // before failing is caught by the comparison with the copies.
  model.m_sectionParameters.m_pointCount = 77;
  const ResistanceSingleObjModel before = model;
  ResistanceCompObjModelParam param;
  param.m_name = L"как было";
  const ResistanceCompObjModelParam paramBefore = param;
  // Raw bytes go straight into the object, past writeModel, and both readers are tried on them.
  // One of the two would accept the undamaged record, so its refusal comes from the damage and not
  // from the kind of record.
  const auto expectNothingRead = [&](const std::vector<uint8_t>& data, const std::string& what) {
    vtapi::IUserParametersPtr(object)->SetUserData(data);
    EXPECT_FALSE(readModel(Wrap(object), model)) << what;
    EXPECT_TRUE(model == before) << what;
    EXPECT_FALSE(readModel(Wrap(object), param)) << what;
    EXPECT_TRUE(param == paramBefore) << what;
  };
  for (const auto* record : {&spots, &common}) {
    // Sizes run 0, 5, 10, 15 and so on, from an empty record to just short of the full one. The
    // step of 5 moves the cut through the offsets 0, 1, 2 and 3 of a four-byte group.
    for (size_t size = 0; size < record->size(); size += 5)
      expectNothingRead({record->begin(), record->begin() + static_cast<std::ptrdiff_t>(size)},
                        "cut at " + std::to_string(size));
    std::vector<uint8_t> damaged = *record;
    // Offsets 4 and 8 are used for both kinds of record, so if the layout of their common start
    // changes, these two writes must move with it.
    damaged[4] = 99;  // an unknown version
    expectNothingRead(damaged, "version");
    damaged = *record;
    // The record itself is whole here, so the reader has to notice that a byte remains after the
    // last field.
    damaged.push_back(0);
    expectNothingRead(damaged, "a byte too many");
    damaged = *record;
    damaged[8] = 9;  // an unknown method
    expectNothingRead(damaged, "method");
  }
}

}  // namespace
}  // namespace seamline::test
