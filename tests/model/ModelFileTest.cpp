// The host's model file: the tee saved and reopened whole; damaged files open nothing.
#include <fstream>
#include <sstream>

#include "TeeFixture.h"
#include "veltra/HostFeatures.h"
#include "vtapi/VtFeature.h"

namespace seamline::test {
namespace {

// Fills a tee with names, flags, variables, user bytes, a folder, a composite, a stored value and
// a property, saves it and compares the reopened document with the first one through the text of
// Dump(). The damage test uses the same saved file as its good text, spoils one place at a time
// and expects an error that names the line and the problem. Values set in SetUp are searched for
// literally in the saved text, so changing one there means changing the patterns in the tests as
// well.
class ModelFileTest : public TeeTest {
 protected:
  void SetUp() override {
    TeeTest::SetUp();
    auto seam = Model()->NewUserObject(vtapi::vt3d_UserDesignationObject3D, rib_);
    vtapi::IUserParametersPtr(seam)->SetLibraryAttributes(L"Libs/Bondara/libBondara.vlb", L"Bondara", 999);
    // Written to the file as the hex digits 000102feff, which the damage test looks for.
    vtapi::IUserParametersPtr(seam)->SetUserData({0, 1, 2, 0xfe, 0xff});
    vtapi::IModelUserObjectPtr user = seam;
    user->SetClassId(L"{6a1c-шов}");
    user->SetIcon(L"#ShapeObject3D Base#57447");
    user->SetColor(0x00ff8800);
    // 0.1 + 0.2 is not the double nearest to 0.3 and needs 17 digits to come back the same. The
    // quotes and the line break in the note have to be escaped, as the file keeps each record on
    // one line.
    user->SetVariables({{L"L", 200, L"Длина шва"}, {L"M", 0.1 + 0.2, L"Масса \"шва\"\nвторая строка"}});
    user->SetModified();
    auto folder = Model()->NewUserFolder(L"Швы", nullptr);
    user->SetFolder(folder);
    user->SetSeamList({7, 9});
    auto composite = Model()->NewUserObject(vtapi::vt3d_UserDesignationCompObj, nullptr);
    vtapi::IUserParametersPtr(composite)->SetLibraryAttributes(L"Libs/Bondara/libBondara.vlb", L"Bondara", 999);
    veltra::SetOwnerFeature(seam, composite);
    seam->SetName(L"Шов 1");
    vtapi::IPart3DPtr(base_)->SetSag(0.0123456789);
    vtapi::IPart3DPtr(base_)->SetVariable({L"K", 1.0 / 3.0, L""});
    JointLines()[0]->SetName(L"Линия стыка");
    // One hidden object, so that a flag lost on the way shows up in the dump.
    JointLines()[1]->SetHidden(true);
    vtapi::IDocumentServicesPtr services = document_;
    services->GetUserDataStorage()->WriteValue(L"BondaraConfig", L"secret", vtapi::StorageValue(L"<config a=\"1\"/>"));
    services->GetPropertyMng()->AddProperty(42, L"Катет")->SetReadOnly(true);
    file_ = root_ / "tee.model";
  }

  // Everything the model holds, as text, to compare two documents.
  static std::string Dump(const vtapi::IVeltraDocumentPtr& document);
  // Opened as binary so that the comparison of two files is one of their bytes, with no
  // translation of line ends.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path file_;
};

// Visits the ids from 1 to 999, skips those with no object and writes one line for each object
// found. The object is converted to each interface in turn and adds what that interface knows. Ids
// are part of the text, so two equal dumps also mean that objects, owners and folders kept their
// ids.
std::string ModelFileTest::Dump(const vtapi::IVeltraDocumentPtr& document) {
  std::ostringstream out;
  // With 17 significant digits two different doubles never print alike, so a value rounded by the
  // file would show.
  out.precision(17);
  vtapi::IModel3DPtr model = document;
  for (vtapi::ObjectId id = 1; id < 1000; ++id) {
    auto object = model->FindObjectById(id);
    if (!object) continue;
    out << id << " " << vtapi::IVeltraAPIObjectPtr(object)->GetObjectType() << " " << vtapi::WideToUtf8(object->GetName())
        << " " << object->IsHidden() << object->IsExcluded() << " part " << object->GetPart()->GetId();
    if (auto owner = object->GetOwner()) out << " owner " << owner->GetId();
    // The owner in the feature tree is separate from the owner above; in this model it links the
    // seam to its composite.
    if (vtapi::IFeaturePtr feature = vtapi::IAPIObjectPtr(object)) {
      if (auto owner = feature->GetOwnerFeature()) out << " owner-feature " << vtapi::IModelObjectPtr(vtapi::IAPIObjectPtr(owner))->GetId();
    }
    if (vtapi::IModelGeometryPtr geometry = object) {
      MbCartPoint3D point;
      if (geometry->GetPoint(point)) out << " point " << point.x << " " << point.y << " " << point.z;
      if (auto curve = geometry->GetCurve()) out << " length " << curve->GetLength();
      if (auto face = geometry->GetFace()) out << " area " << face->Area() << " sense " << face->IsSameSense();
      MbPlacement3D place;
      if (geometry->GetPlacement(place)) out << " origin " << place.GetOrigin().x << place.GetOrigin().y << place.GetOrigin().z;
    }
    if (vtapi::IPart3DPtr part = object) {
      out << " sag " << part->GetSag() << " volume " << part->GetMassProperties().volume;
      const MbMatrix3D matrix = part->GetInplaceMatrix();
      for (double e : matrix.Elements()) out << " " << e;
      for (const auto& v : part->GetVariables()) out << " var " << vtapi::WideToUtf8(v.name + L"=" + v.note) << v.value;
    }
    if (vtapi::IModelUserObjectPtr user = object) {
      vtapi::IUserParametersPtr parameters = object;
      out << " user " << vtapi::WideToUtf8(user->GetClassId() + L" " + user->GetIcon() + L" " + parameters->GetLibraryFileName() +
                                           L" " + parameters->GetServiceName())
          << " " << parameters->GetCommandNumber() << " " << user->GetColor() << " " << user->GetModifiedCount() << " folder "
          << (user->GetFolder() ? user->GetFolder()->GetId() : 0);
      for (auto seam : user->GetSeamList()) out << " seam " << seam;
      for (auto byte : parameters->GetUserData()) out << " " << int(byte);
      for (const auto& v : user->GetVariables()) out << " var " << vtapi::WideToUtf8(v.name + L"=" + v.note) << v.value;
    }
    out << "\n";
  }
  vtapi::IDocumentServicesPtr services = document;
  vtapi::StorageValue value;
  // ReadValue fills value, which is read further along the same chain. This relies on C++17, where
  // the operands of << are evaluated from left to right.
  out << "storage " << services->GetUserDataStorage()->ReadValue(L"BondaraConfig", L"secret", value) << " "
      << vtapi::WideToUtf8(value.GetString()) << "\n";
  auto property = services->GetPropertyMng()->GetProperty(42);
  out << "property " << (property ? vtapi::WideToUtf8(property->GetName()) + std::to_string(property->IsReadOnly()) : "-");
  return out.str();
}

TEST_F(ModelFileTest, TeeReopensWithEveryObjectValueAndShape) {
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file_, error)) << vtapi::WideToUtf8(error);
  // The saved file must not be writable by other users, and no ".tmp" file may remain beside it.
  EXPECT_EQ(std::filesystem::status(file_).permissions() & std::filesystem::perms::others_write, std::filesystem::perms::none);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file_).concat(".tmp")));
  const auto reopened = host().OpenModel(file_, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), reopened));
  EXPECT_EQ(reopened->GetDocumentType(), vtapi::vtDocumentAssembly);
  EXPECT_EQ(reopened->GetFileName(), L"Тавр");
  EXPECT_EQ(Dump(reopened), Dump(document_));
  // Equal dumps would not reveal a link missing from both documents, so its presence is checked on
  // its own.
  EXPECT_NE(Dump(reopened).find(" owner-feature "), std::string::npos);  // the seam keeps its composite
  // Saved again, the file no longer changes; new objects get new ids.
  const auto again = root_ / "again.model";
  ASSERT_TRUE(host().SaveModel(reopened, again, error));
  const auto second = host().OpenModel(again, error);
  ASSERT_TRUE(host().SaveModel(second, root_ / "third.model", error));
  // The second and third files are compared, not the first: what has been read once must be
  // written the same from then on, byte for byte.
  EXPECT_EQ(Read(root_ / "third.model"), Read(again));
  auto added = vtapi::IModel3DPtr(reopened)->NewUserFolder(L"Новая", nullptr);
  // An id given after loading has to lie above those in the file, or a new object could share the
  // id of a loaded one.
  EXPECT_GT(added->GetId(), JointLines()[0]->GetId());
}

TEST_F(ModelFileTest, SaveStepWritesTheModelFormatUnderAnyLocale) {
  ASSERT_TRUE(host().SaveDocument(document_, file_));
  const std::string text = Read(file_);
  // rfind with position 0 looks only at the start of the text, so this is a test for a prefix.
  EXPECT_EQ(text.rfind("veltra-model 1\n", 0), 0u);
  EXPECT_NE(text.find("value=0.30000000000000004"), std::string::npos);  // shortest exact form
  EXPECT_NE(text.find("sag=0.0123456789"), std::string::npos);
}

TEST_F(ModelFileTest, DamagedFileGivesTheLineAndOpensNothing) {
  std::wstring error;
  ASSERT_TRUE(host().SaveModel(document_, file_, error));
  const std::string good = Read(file_);
  // Gives the number, counted from 1, of the first line of the good text that begins with start,
  // or 0 if there is none. These numbers hold for the damaged texts too, since the changes leave
  // the lines before the damage in place.
  auto lineOf = [&](const std::string& start) {
    std::istringstream lines(good);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
      if (line.rfind(start, 0) == 0) return number;
    return 0;
  };
  // Changes the first occurrence only. The pattern has to be in the text: if find fails, replace
  // throws std::out_of_range.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The position of the first hex digit of the first shape; 6 is the length of "shape=".
  const size_t shape = good.find("shape=") + 6;
  struct Case {
    std::string text;
    int line;
    std::string says;
  };
  // Each case holds the damaged text, the line to be named and words from the message. Shape
  // damage is caught at different depths: "zz" is no hex, a gap of 200 digits is still hex but no
  // longer a shape, and one changed digit is found by the checksum. The 19 characters taken out
  // for the missing field are the 11 of " shape-crc=" and 8 of its value. A repeated id is
  // reported at the later record, so part 37 renamed to 5 fails on its own line.
  const Case cases[] = {
      {"", 1, "not a model file"},
      {replaced("veltra-model 1", "veltra-model 9"), 1, "not a model file of this version"},
      {good.substr(0, good.size() - 4), lineOf("property") + 1, "ends before its end record"},
      {replaced("sag=0.0123456789", "sag=0,0123456789"), lineOf("part id=5"), "sag"},
      {replaced("value=200 ", "value=2e ") , lineOf("variable owner=") , "value"},
      {replaced("data=000102feff", "data=000102fgff"), lineOf("user "), "hexadecimal"},
      {good.substr(0, shape + 40) + "zz" + good.substr(shape + 42), lineOf("body id=10"), "hexadecimal"},
      {good.substr(0, shape + 200) + good.substr(shape + 400), lineOf("body id=10"), "shape"},
      {good.substr(0, shape + 300) + (good[shape + 300] == '0' ? "1" : "0") + good.substr(shape + 301),
       lineOf("body id=10"), "the shape data is damaged: its checksum does not match"},
      {replaced(good.substr(good.find(" shape-crc="), 19), ""), lineOf("body id=10"), "no field shape-crc"},
      {replaced("part id=37 parent=1", "part id=5 parent=1"), lineOf("part id=37"), "used twice"},
      {replaced("part id=37 parent=1", "part id=37 parent=99"), lineOf("part id=37"), "no parent part"},
      {replaced("storage name=", "storage name=\"x\" name="), lineOf("storage"), "twice"},
      {replaced("read-only=1", "read-only=1 note=\"open"), lineOf("property"), "unclosed quote"},
      {replaced("folder id=", "fold id="), lineOf("folder"), "unknown record"},
      {good + "part id=99\n", lineOf("end") + 1, "after the end"},
  };
  const size_t documents = 1;
  for (const Case& c : cases) {
    {
      // The block closes the stream at its end, so the whole text is in the file before OpenModel
      // reads it.
      std::ofstream out(file_, std::ios::binary | std::ios::trunc);
      out << c.text;
    }
    error.clear();
    EXPECT_FALSE(host().OpenModel(file_, error)) << c.says;
    const std::string message = vtapi::WideToUtf8(error);
    EXPECT_NE(message.find("line " + std::to_string(c.line) + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    // A failed opening must leave the tee as the active document.
    EXPECT_TRUE(vtapi::IsSameObject(host().ActiveDocument(), document_));
  }
  vtapi::IVeltraDocumentsPtr open = host().Api().GetDocuments();
  // The tee is still the only open document, so none of the failed attempts left a partly loaded
  // one behind.
  EXPECT_EQ(static_cast<size_t>(open->GetCount()), documents);
  EXPECT_FALSE(host().OpenModel(root_ / "missing.model", error));
  EXPECT_NE(vtapi::WideToUtf8(error).find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace seamline::test
