// A glued joint's model kept in its single gluing object reads back equal, also after saving
// and reopening; a damaged record reads as nothing and changes nothing; the glue's values come
// from its material description.
#include "SeamFixture.h"
#include "molvane/ModelStorage.h"
#include "molvane/WeldingTypes.h"

namespace seamline::test {
namespace {

class GluingModelStorageTest : public SeamTest {
 protected:
  vtapi::IModelObjectPtr NewObject() const { return Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, nullptr); }
  // The raw bytes as the object holds them, for comparing two records and for making damaged ones.
  static std::vector<uint8_t> Data(const vtapi::IModelObjectPtr& object) {
    return vtapi::IUserParametersPtr(object)->GetUserData();
  }
  // A model with a value in every field.
  GluingModel Full() const {
    GluingModel model;
    model.setBuildType(gbt_ByBodies);
    // The empty second entry is there on purpose: the reopening test checks that it keeps its
    // place in the list instead of being dropped.
    model.setObjs(0, {Wrap(base_), CompTrObject()});
    model.setObjs(1, {Wrap(rib_)});
    model.setParts({Wrap(base_), Wrap(rib_)});
    model.setPlane(Wrap(FaceAt(base_, {100, 20, 10}, {0, 0, 1})));
    model.setRefLeader(Wrap(JointLine()));
    model.setLeaderText(ltt_TextOnShelf, L"Клей ВК-9");
    model.setLeaderText(ltt_TextOnBranch, L"№ 4");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so don't
    // compile in a function that returns one.
    EXPECT_TRUE(model.saveMaterialXml(w3d::gluingXmlDef));
    // Set after the material description, so that 0.0002 is the thickness left in the model; with
    // the default glue alone it reads 0.00015.
    model.setThickness(0.0002);
    model.setArround(true);
    model.setDrawGlue(false);
    model.setCreateObj2D(false);
    model.setExcludedAreas({1, 3});
    return model;
  }
};

TEST_F(GluingModelStorageTest, TheModelReadsBackEqualAfterReopening) {
  const auto object = NewObject();
  ASSERT_TRUE(writeModel(Wrap(object), Full()));
  GluingModel model;
  ASSERT_TRUE(readModel(Wrap(object), model));
  // Full() builds a second model from the same objects, so the comparison is between values and
  // not with the instance that was written.
  EXPECT_TRUE(model == Full());
  WeldingModel seam;
  EXPECT_FALSE(readModel(Wrap(object), seam)) << "a gluing record is no seam's";

  const auto file = root_ / "glue.model";
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const vtapi::IModel3DPtr reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  // The id is the link between the two documents: the object itself belongs to the first one, and
  // the reopened document has its own.
  const auto again = reopened->FindObjectById(object->GetId());
  GluingModel reread;
  ASSERT_TRUE(readModel(Wrap(again), reread));
  ASSERT_EQ(reread.getObjs(0).size(), 2u);
  EXPECT_EQ(vtapi::IModelObjectPtr(reread.getObjs(0)[0].object())->GetId(), base_->GetId());
  EXPECT_FALSE(reread.getObjs(0)[1].object());
  bool specified = false;
  EXPECT_TRUE(reread.getPlane(specified).object());
  EXPECT_TRUE(specified);
  ASSERT_TRUE(writeModel(Wrap(again), reread));
  // Reading and writing again in the reopened document must give the same bytes, so the record can
  // hold nothing that is tied to one opening of the file.
  EXPECT_EQ(Data(again), Data(object));
}

TEST_F(GluingModelStorageTest, ADamagedRecordReadsAsNothingAndChangesNothing) {
  const auto object = NewObject();
  ASSERT_TRUE(writeModel(Wrap(object), Full()));
  const std::vector<uint8_t> record = Data(object);
  GluingModel model;
  // A text that differs from the one in Full() makes a partly applied record visible in the
  // comparison with the copy below.
  model.setLeaderText(ltt_TextOnShelf, L"как было");
  const GluingModel before = model;
  const auto expectNothingRead = [&](const std::vector<uint8_t>& data, const std::string& what) {
    vtapi::IUserParametersPtr(object)->SetUserData(data);
    EXPECT_FALSE(readModel(Wrap(object), model)) << what;
    EXPECT_TRUE(model == before) << what;
  };
  // Cuts at 0, 7, 14 and so on stay below the full size, so the whole record, which would read, is
  // never tried. The cut at 0 is the empty record.
  for (size_t size = 0; size < record.size(); size += 7)
    expectNothingRead({record.begin(), record.begin() + static_cast<std::ptrdiff_t>(size)}, "cut at " + std::to_string(size));
  std::vector<uint8_t> damaged = record;
  damaged[4] = 99;
  expectNothingRead(damaged, "an unknown version");
  // Going back to the whole record before the next change leaves one fault at a time, so each
  // refusal belongs to the byte named.
  damaged = record;
  damaged[8] = 9;
  expectNothingRead(damaged, "an unknown build type");
  damaged = record;
  damaged.push_back(0);
  expectNothingRead(damaged, "a byte too many");
}

TEST_F(GluingModelStorageTest, TheGlueTakesWhatItsDescriptionGives) {
  GluingModel model;
  double value = -1;
  EXPECT_FALSE(model.getDensity(value));
  // A getter without a value to give returns false and leaves its output alone.
  EXPECT_EQ(value, -1);
  const struct {
    const char* name;
    std::wstring xml;
    bool taken;
    double density, thickness, fill;
  } cases[] = {
      {"the default glue", w3d::gluingXmlDef, true, 1000, 0.00015, 1},
      {"a glue giving its density alone keeps the other values",
       L"<ArrayOfArrayOfTesPropValue><ArrayOfTesPropValue><TesPropValue Name=\"Name\">ВК-9</TesPropValue>"
       L"<TesPropValue Name=\"8efb215c-dfe4-411c-b0ce-0b5018d5f718\">1300</TesPropValue>"
       L"</ArrayOfTesPropValue></ArrayOfArrayOfTesPropValue>",
       true, 1300, 0.00015, 1},
      {"malformed XML", L"<ArrayOfArrayOfTesPropValue><", false, 1300, 0.00015, 1},
      {"another document", L"<MassParam/>", false, 1300, 0.00015, 1},
  };
  // One model goes through the rows in order. The second row keeps 0.00015 and 1 from the first,
  // and the last two expect the second's 1300 because a refused description changes nothing. Rows
  // can't be moved without changing what they expect.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(model.saveMaterialXml(c.xml), c.taken);
    double density = 0, thickness = 0, fill = 0;
    ASSERT_TRUE(model.getDensity(density) && model.getThickness(thickness) && model.getKFilling(fill));
    EXPECT_EQ(density, c.density);
    EXPECT_EQ(thickness, c.thickness);
    EXPECT_EQ(fill, c.fill);
  }
  std::wstring name = L"прежнее";
  model.getMaterialName(name);
  // The name is the second row's, as the two descriptions after it were refused.
  EXPECT_EQ(name, L"ВК-9");
}

}  // namespace
}  // namespace seamline::test
