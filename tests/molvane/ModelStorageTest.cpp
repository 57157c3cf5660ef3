// Seam models and composite parameters kept in the user objects of the model: read back equal,
// through saving and reopening the document; damaged data reads as nothing and changes nothing.
#include "SeamFixture.h"
#include "molvane/ModelStorage.h"
#include "molvane/WeldingUtils.h"

namespace seamline::test {
namespace {

class ModelStorageTest : public SeamTest {
 protected:
  // The type decides which model the tests keep in the object: vt3d_UserDesignationObject3D for a
  // seam, vt3d_UserDesignationCompObj for composite parameters.
  vtapi::IModelObjectPtr NewObject(vtapi::VeltraAPIObjectTypeEnum type) const {
    return Model()->NewUserObject(type, nullptr);
  }
  static std::vector<uint8_t> Data(const vtapi::IModelObjectPtr& object) {
    return vtapi::IUserParametersPtr(object)->GetUserData();
  }

  // A seam with a value in every field.
  std::shared_ptr<WeldingModel> FullSeam() const {
    // Begins with a fillet seam that can be built, because tests also call update() on the model
    // read back and need a solid with volume.
    auto seam = FilletSeam();
    // The empty entry stands between two real ones, so leaving it out would shift the rib from
    // index 2 to 1.
    seam->setWeldObjs2({Wrap(base_), CompTrObject(), Wrap(rib_)});
    seam->setWeldedParts({Wrap(base_), Wrap(rib_)});
    seam->setPlane(Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1})));
    seam->setWeldDiameterFlip(3.5);
    seam->setRotateAngle(-12.25);
    seam->setOffsetX(0.5);
    seam->setOffsetY(-0.25);
    seam->orientation().m_positioningPoint = sp_WeightCentre;
    seam->setBeginDepth(1);
    seam->setEndDepth(2);
    seam->setBypassingCorners(4);
    seam->setIntermittentType(IntermittentType::chessIntermittent);
    seam->setIntermittentLength(30);
    seam->setIntermittentStep(60);
    seam->setIntermittentEvenly(true);
    seam->setIntermittentWeldDir(iwd_Inverse);
    seam->setCrossSectionalArea(12.5, csa_ManualInput);
    // The mass rate is the last field of the record. The test that cuts it off sets this same 0.75
    // again before comparing, so the two places must agree.
    seam->massParam().setCrossSectionalMassRate(0.75, csa_ManualInput);
    seam->fillDensityParamByVix(7800, L"<location/>", L"Сталь 20");
    seam->params2D().SetVersion(6);
    // The bytes include 0 and 255: storage that ended at a zero byte or took bytes as signed
    // numbers would not give them back.
    seam->params2D().SetParams2D({0, 1, 2, 254, 255});
    seam->params2D().Set3DParams(L"<CommonParam SeamNumber=\"3\"/>");
    seam->setDesignationType(dt_Same_Seams);
    seam->setSeamNumber(3);
    seam->setSeamType(WeldingSeamTypeEnum::Tee);
    seam->setText(ltt_TextOnShelf, L"ГОСТ 5264-80-Т1-⊿5");
    // A quote, a backslash and a line break are the characters that a text form would have to
    // escape; they must come back as they are.
    seam->setText(ltt_TextAfterShelf, L"\"\\\n");
    seam->setSideSeam(true);
    seam->setSignType(6);
    seam->fillMacroObjBySeamlineParam(L"libSeamline.vlb", L"ReraviVarovAdud", 200, {9, 8});
    seam->setStandardParams(L"ГОСТ", L"5264-80", L"Т1", L"РД", 10, 12, 0);
    seam->setDesignationTexts(L"Т1-⊿5", L"ГОСТ 5264-80-Т1-⊿5", L"№3");
    seam->setDesignationSizes(L"⊿5", L"", 5, 4);
    seam->setOtherDesignationParams(1.5, 0, L"○", L"Rz20", L"II");
    seam->setSeamNumberTexts(L"Шов 3", L"3");
    seam->setDesignationLengthStepWeldParams(30, 0, 60, 0);
    seam->setseamSizeFaceAndBackParams1(6, 3);
    seam->setseamCountLayers(2);
    seam->setTextIdenticalSeams(L"Швы одинаковые");
    seam->setCreateObj2D(true);
    seam->setDrawSeam(false);
    seam->setDesignationFlag(false);
    seam->setName(L"Шов 1");
    // Also expected by the tests that ask for the colour through getObjectColor and through the
    // registry.
    seam->setColor(0x00FF8800);
    seam->curveStyle() = {205, L"Шов", L"Styles/Graphic.vls"};
    return seam;
  }

  CompObjParam FullParam() const {
    CompObjParam param;
    param.setPlane(Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1})));
    param.setWeldedParts({Wrap(base_), Wrap(rib_)});
    param.setName(L"Соединение");
    param.setObjectColor(0x123456);
    param.curveStyle() = {201, L"Основная", L""};
    param.setSectionWay(SectionWay::realistic);
    // The whole section parameter is assigned first and single members are replaced after it. In
    // the other order this assignment would wipe out the members set below.
    param.realisticSectionParam() = FilletSeam()->getRealisticSectionParam();
    param.realisticSectionParam().m_params = {{L"K", 5, L"катет"}};
    param.realisticSectionParam().m_cutContours = {PlaneContour{{{0, 0}, {1, 0}, {1, 1}}}};
    param.realisticSectionParam().m_fragmentFileName = L"T_welds.vle|Т1";
    param.params2D().SetParams2D({1, 2, 3});
    param.setSeamWithFullDesignation(2);
    param.setWeldDiam(6);
    param.setBypassingCorners(1.5);
    param.m_intermittentType = IntermittentType::intermittent;
    param.m_intermittentLength = 25;
    param.m_intermittentStep = 75;
    param.m_intermittentWeldDir = iwd_Inverse;
    param.m_intermittentEvenly = true;
    param.massParam().m_calcMethod = mcm_ByWeightPerMeterOfSeam;
    param.massParam().m_calcMethodText = L"По массе метра шва";
    // The entry is filed under the same method that m_calcMethod names, so the chosen method and
    // its value travel together in the record.
    param.massParam().m_massCalcParams[mcm_ByWeightPerMeterOfSeam] =
        std::make_shared<MassCalcParam>(MassCalcParam{0.25, csa_Unknown});
    // As with the seam, this is the record's last field, and the test that cuts it off puts 0.5
    // back before comparing.
    param.massParam().setCrossSectionalMassRate(0.5, csa_ManualInput);
    param.fillVixParam(7850, L"<location/>", L"Сталь");
    param.orientationParam().m_mirrorSection = true;
    param.setPathMode(WeldingModeType::sets_of_surfaces);
    param.setSeamType(WeldingSeamTypeEnum::Overlap);
    param.setCreateObj2D(true);
    param.setDrawSeam(true);
    param.setMaxGapBetweenComponents(0.5);
    param.setBeginDepth(3);
    param.setEndDepth(4);
    return param;
  }
};

TEST_F(ModelStorageTest, ASeamModelReadsBackEqual) {
  const auto seam = FullSeam();
  const auto object = NewObject(vtapi::vt3d_UserDesignationObject3D);
  ASSERT_TRUE(writeModel(Wrap(object), *seam));
  WeldingModel read;
  ASSERT_TRUE(readModel(Wrap(object), read));
  // Equality is the check for all the fields set in FullSeam(); a new field is covered only once
  // it gets a value there and takes part in operator==.
  EXPECT_TRUE(read == *seam);
  EXPECT_EQ(read.getWeldObjs2()[1], CompTrObject());  // empty entries keep their place
  EXPECT_EQ(getObjectColor(Wrap(object)), 0x00FF8800u);
  // The read model builds the same seam.
  seam->update(0.1);
  // Both models are updated with the same argument, so their volumes can be compared.
  read.update(0.1);
  // Two empty solids would have equal volumes as well, so the volume is first shown to be above
  // zero.
  EXPECT_GT(read.getSolid().Volume(), 0);
  EXPECT_NEAR(read.getSolid().Volume(), seam->getSolid().Volume(), 1e-6);
}

TEST_F(ModelStorageTest, CompositeParametersReadBackEqual) {
  const CompObjParam param = FullParam();
  const auto object = NewObject(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_TRUE(writeModel(Wrap(object), param));
  CompObjParam read;
  ASSERT_TRUE(readModel(Wrap(object), read));
  EXPECT_TRUE(read == param);
  EXPECT_EQ(getObjectColor(Wrap(object)), 0x123456u);
  // A seam model is no composite record and the other way round.
  WeldingModel seam;
  // The object holds a valid composite record at this point, so the refusal comes from the kind of
  // record and not from damage.
  EXPECT_FALSE(readModel(Wrap(object), seam));
}

TEST_F(ModelStorageTest, RecordsWrittenWithoutTheMassRateReadWithTheWholeSection) {
  // The records as they were kept before the mass rate: the same bytes without their last field.
  constexpr std::ptrdiff_t kMassRateSize = sizeof(double) + sizeof(int32_t);
  const auto seam = FullSeam();
  const auto seamObject = NewObject(vtapi::vt3d_UserDesignationObject3D);
  ASSERT_TRUE(writeModel(Wrap(seamObject), *seam));
  const std::vector<uint8_t> seamData = Data(seamObject);
  // Drops the double and the 32-bit number at the end, 12 bytes with an 8-byte double: a record of
  // 500 bytes would keep 488. This holds only while the mass rate stays the last field; a field
  // written after it would be cut instead.
  vtapi::IUserParametersPtr(seamObject)->SetUserData({seamData.begin(), seamData.end() - kMassRateSize});
  WeldingModel seamRead;
  ASSERT_TRUE(readModel(Wrap(seamObject), seamRead));
  // A record that ends before the rate is complete, not damaged, and reads as rate 1.0 with an
  // unknown source: the whole section counts.
  EXPECT_EQ(seamRead.massParam().m_massRate, (MassCalcParam{1.0, csa_Unknown}));
  // Putting the rate back leaves the comparison to show that the cut touched nothing else.
  seamRead.massParam().setCrossSectionalMassRate(0.75, csa_ManualInput);
  EXPECT_TRUE(seamRead == *seam) << "every other field as written";

  const CompObjParam param = FullParam();
  const auto compObject = NewObject(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_TRUE(writeModel(Wrap(compObject), param));
  const std::vector<uint8_t> paramData = Data(compObject);
  // The composite record ends with the same two values, so the same cut applies to it.
  vtapi::IUserParametersPtr(compObject)->SetUserData({paramData.begin(), paramData.end() - kMassRateSize});
  CompObjParam paramRead;
  ASSERT_TRUE(readModel(Wrap(compObject), paramRead));
  EXPECT_DOUBLE_EQ(paramRead.massParam().getCrossSectionalMassRate(), 1.0);
  paramRead.massParam().setCrossSectionalMassRate(0.5, csa_ManualInput);
  EXPECT_TRUE(paramRead == param);

  // The mass parameters' text keeps the rate; a text of before reads the whole section.
  WeldingMassParam mass;
  // The second way of keeping the mass parameters: as text, which must give the same values back
  // as the binary record.
  ASSERT_TRUE(setMassParam(getMassParam(param.massParam()), mass));
  EXPECT_TRUE(mass == param.massParam());
  // The target still holds rate 0.5 from the step before, so reading 1.0 shows that a missing rate
  // is reset and not left over.
  ASSERT_TRUE(setMassParam(L"<MassParam Method=\"1\" Density=\"7850\"/>", mass));
  EXPECT_DOUBLE_EQ(mass.getCrossSectionalMassRate(), 1.0);
  EXPECT_DOUBLE_EQ(mass.m_densityParam.m_densityTypeParam.m_density, 7850);
}

TEST_F(ModelStorageTest, ModelsSurviveSavingAndReopening) {
  // Both objects are made and written before the one save, so a single file carries the two kinds
  // of record.
  const auto seamObject = NewObject(vtapi::vt3d_UserDesignationObject3D);
  const auto compObject = NewObject(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_TRUE(writeModel(Wrap(seamObject), *FullSeam()));
  ASSERT_TRUE(writeModel(Wrap(compObject), FullParam()));
  const auto file = root_ / "tee.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const auto reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  const vtapi::IModel3DPtr model = reopened;
  // Objects are found again by id, which has to survive the file; the pointers from before belong
  // to the first document.
  const auto seamAgain = model->FindObjectById(seamObject->GetId());
  const auto compAgain = model->FindObjectById(compObject->GetId());
  ASSERT_TRUE(seamAgain && compAgain);

  WeldingModel seam;
  ASSERT_TRUE(readModel(Wrap(seamAgain), seam));
  ASSERT_EQ(seam.getWeldObjs1().size(), 1u);
  // The references name the reopened document's objects.
  const vtapi::IModelObjectPtr edge = seam.getWeldObjs1()[0].object();
  ASSERT_TRUE(edge);
  // The saved reference must lead to the same edge. Its id is compared with that of the first
  // document's joint line, and the next check asks the reopened document for the object itself.
  EXPECT_EQ(edge->GetId(), JointLine()->GetId());
  EXPECT_TRUE(vtapi::IsSameObject(edge, model->FindObjectById(edge->GetId())));
  // Written again it gives the very bytes it was read from.
  ASSERT_TRUE(writeModel(Wrap(seamAgain), seam));
  // Equal bytes show that the references too are written the same way from either document.
  EXPECT_EQ(Data(seamAgain), Data(seamObject));
  // Needs the references to lead to real geometry in the reopened document; equal fields alone
  // would not give a solid.
  ASSERT_TRUE(seam.update(0.1));
  EXPECT_GT(seam.getSolid().Volume(), 0);

  CompObjParam param;
  ASSERT_TRUE(readModel(Wrap(compAgain), param));
  ASSERT_TRUE(writeModel(Wrap(compAgain), param));
  // The composite record passes the same test of being read and written again byte for byte.
  EXPECT_EQ(Data(compAgain), Data(compObject));
  EXPECT_EQ(param.getName(), L"Соединение");
  // Index 1 is the rib, as in FullParam(): the order of the parts is kept.
  EXPECT_EQ(vtapi::IModelObjectPtr(param.getWeldedParts()[1].object())->GetId(), rib_->GetId());
}

TEST_F(ModelStorageTest, DamagedDataReadsAsNothingAndChangesNothing) {
  const auto object = NewObject(vtapi::vt3d_UserDesignationObject3D);
  ASSERT_TRUE(writeModel(Wrap(object), *FullSeam()));
  const std::vector<uint8_t> whole = Data(object);
  const auto compObject = NewObject(vtapi::vt3d_UserDesignationCompObj);
  ASSERT_TRUE(writeModel(Wrap(compObject), FullParam()));
  const std::vector<uint8_t> wholeParam = Data(compObject);

  WeldingModel seam;
  // The names differ from those in the records, so any field taken from a refused record would
  // show against the copies.
  seam.setName(L"как было");
  const WeldingModel before = seam;
  CompObjParam param;
  param.setName(L"как было");
  const CompObjParam paramBefore = param;
  // Gives the same bytes to both readers. A seam record must be refused as composite parameters
  // whatever its state, and the two targets are kept across calls, so a change made by one case
  // would be seen at once.
  const auto expectNothingRead = [&](const std::vector<uint8_t>& data, const std::string& what) {
    vtapi::IUserParametersPtr(object)->SetUserData(data);
    EXPECT_FALSE(readModel(Wrap(object), seam)) << what;
    EXPECT_TRUE(seam == before) << what;
    EXPECT_FALSE(readModel(Wrap(object), param)) << what;
    EXPECT_TRUE(param == paramBefore) << what;
  };
  // The steps must miss one length: a seam record without just its mass rate is valid and would
  // read. With 12 bytes for the rate, whole.size() - 12 may not be a multiple of 7. A change to
  // FullSeam() that alters the record's length can shift this.
  for (size_t size = 0; size < whole.size(); size += 7)
    expectNothingRead({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)},
                      "cut at " + std::to_string(size));
  // One byte less leaves the mass rate incomplete, which is refused, while a record without the
  // whole rate reads.
  expectNothingRead({wholeParam.begin(), wholeParam.end() - 1}, "parameters cut by one byte");
  std::vector<uint8_t> damaged = whole;
  damaged[4] = 99;  // an unknown version
  expectNothingRead(damaged, "version");
  damaged = whole;
  damaged.push_back(0);
  // The data must end exactly where the last field ends; leftover bytes refuse the record although
  // every field before them could be read.
  expectNothingRead(damaged, "a byte too many");
  damaged = whole;
  damaged[8] = 17;  // an unknown building type
  expectNothingRead(damaged, "building type");
  damaged = whole;
  // Four bytes of 0xFF make 4294967295 as an unsigned 32-bit number, or -1 as a signed one. The
  // reader has to refuse such a count instead of reading or reserving that much.
  for (size_t i = 12; i < 16; ++i) damaged[i] = 0xFF;  // a path longer than the data
  expectNothingRead(damaged, "count");
  // An object that offers no user data reads nothing either.
  EXPECT_FALSE(readModel(Wrap(base_), seam));
  // An empty wrapper has no object to put the record into, and the writer reports that by
  // returning false.
  EXPECT_FALSE(writeModel(CompTrObject(), seam));
}

TEST_F(ModelStorageTest, TheRegistryWritesEverySeamIntoItsObject) {
  CommonCompObjModel registry;
  const auto first = NewObject(vtapi::vt3d_UserDesignationObject3D);
  const auto second = NewObject(vtapi::vt3d_UserDesignationObject3D);
  auto seam = FullSeam();
  registry.addObject(1, Wrap(first), seam);
  // Added without a model, this object gets a default one, as the record read from it below shows.
  registry.addObject(2, Wrap(second));
  registry.addObject(1, Wrap(second));  // registered already: kept
  // The second call with id 1 neither adds an entry nor replaces the first: the model stays the
  // one given, and its record goes into the first object, not the second.
  EXPECT_EQ(registry.size(), 2u);
  // Compares pointers: the registry shares the caller's model and doesn't copy it, so later
  // changes to the seam are seen by both.
  EXPECT_EQ(registry.getModelByID(1), seam);
  EXPECT_EQ(registry.getObjectColor(1), 0x00FF8800u);
  EXPECT_EQ(registry.getModelByID(3), nullptr);
  ASSERT_TRUE(registry.writeModels());
  WeldingModel read;
  ASSERT_TRUE(readModel(Wrap(first), read));
  EXPECT_TRUE(read == *seam);
  ASSERT_TRUE(readModel(Wrap(second), read));
  // The target still held the full seam from the read before, so equality with a fresh model shows
  // that reading replaces the old values.
  EXPECT_TRUE(read == WeldingModel());
  EXPECT_TRUE(registry.deleteObj(2));
  // An id can be removed once; after that it is unknown, and writing under it fails even with a
  // valid object at hand.
  EXPECT_FALSE(registry.deleteObj(2));
  EXPECT_FALSE(registry.writeModel(2, Wrap(second)));
  registry.clear();
  EXPECT_EQ(registry.size(), 0u);
}

}  // namespace
}  // namespace seamline::test
