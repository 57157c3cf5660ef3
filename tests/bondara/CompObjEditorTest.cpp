// The composite welding object editor: the host objects it makes and recognises, the welded
// parts, the seam count, name, colour and icon of the composite object, and its models written,
// saved and read back.
#include <cwctype>

#include "Frame/LibraryHelpers.h"
#include "WeldDataFixture.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "vtapi/VtText.h"

namespace bondara::test {
namespace {

using CompObjEditorTest = WeldDataTest;
using Editor = WeldingVisualCompObjEditor;

std::wstring ClassOf(const vtapi::IModelObjectPtr& object) { return vtapi::IModelUserObjectPtr(object)->GetClassId(); }

TEST_F(CompObjEditorTest, NewObjectsCarryTheLibraryAndAreEditableInThePropertyPanel) {
  Editor composite;
  const auto single = composite.createWeldingSingleTreeObject(Doc3D());
  const auto comp = composite.createWeldingCompTreeObject(WeldingFolder(), Doc3D());
  struct Case {
    vtapi::IModelObjectPtr object;
    vtapi::VeltraAPIObjectTypeEnum type;
    int32_t command;
    std::wstring pluginId;
  };
  for (const Case& c : {Case{single, vtapi::vt3d_UserDesignationObject3D, 999, Editor::WELDING_SINGLE_PLUGIN_GUID},
                        Case{comp, vtapi::vt3d_UserDesignationCompObj, 998, Editor::WELDING_COMP_PLUGIN_GUID}}) {
    ASSERT_TRUE(c.object);
    EXPECT_EQ(vtapi::IVeltraAPIObjectPtr(c.object)->GetObjectType(), c.type);
    const vtapi::IUserParametersPtr parameters = c.object;
    // The module's file name, which the host finds wherever the installation is.
    const std::wstring module = getLibrayPath();
    EXPECT_EQ(parameters->GetLibraryFileName(), module.substr(module.rfind(L'/') + 1));
    EXPECT_EQ(parameters->GetServiceName(), L"Bondara");
    EXPECT_EQ(parameters->GetCommandNumber(), c.command);
    EXPECT_EQ(ClassOf(c.object), c.pluginId);
    EXPECT_TRUE(vtapi::IPropertyEditablePtr(c.object)->IsPropertyEditable());
  }
  // The single object lies in the work part, the composite in the folder.
  EXPECT_TRUE(vtapi::IsSameObject(single->GetPart(), Doc3D()->GetTopPart()));
  const auto inFolder = WeldingFolder()->GetObjects();
  ASSERT_EQ(inFolder->GetCount(), 1);
  EXPECT_TRUE(vtapi::IsSameObject(inFolder->GetItem(0), comp));
}

TEST_F(CompObjEditorTest, OnlyOurSingleObjectIsAWeldingObject) {
  Editor composite;
  const auto make = [&](vtapi::VeltraAPIObjectTypeEnum type, const std::wstring& classId) {
    vtapi::IModelObjectPtr object = Model()->NewUserObject(type, nullptr);
    vtapi::IModelUserObjectPtr(object)->SetClassId(classId);
    return object;
  };
  const std::wstring ours = Editor::WELDING_SINGLE_PLUGIN_GUID;
  std::wstring lower = ours;
  for (auto& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  const struct {
    vtapi::IModelObjectPtr object;
    bool expected;
  } cases[] = {
      {composite.createWeldingSingleTreeObject(Doc3D()), true},
      {make(vtapi::vt3d_UserDesignationObject3D, ours), true},
      {make(vtapi::vt3d_UserDesignationCompObj, ours), false},
      {make(vtapi::vt3d_UserDesignationObject3D, lower), false},
      {make(vtapi::vt3d_UserDesignationObject3D, ours + L" "), false},
      {make(vtapi::vt3d_UserDesignationObject3D, ours.substr(0, 37)), false},
      // The glued-joint and spot-weld objects have plug-in identifiers of their own.
      {make(vtapi::vt3d_UserDesignationObject3D, L"{1C350261-3B66-4CA7-BDC5-3ABC15DB67C1}"), false},
      {make(vtapi::vt3d_UserDesignationObject3D, L"{00C35F04-F563-4608-9D29-C99FBE0332CD}"), false},
      {nullptr, false},
      {base_, false},
  };
  for (const auto& c : cases) EXPECT_EQ(composite.isWeldingObj(c.object), c.expected) << (c.object ? ClassOf(c.object).size() : 0);
}

TEST_F(CompObjEditorTest, ACompositeNeedsAFolderButNoDocument) {
  Editor composite;
  EXPECT_TRUE(composite.createWeldingCompTreeObject(WeldingFolder(), nullptr));
  EXPECT_FALSE(composite.createWeldingCompTreeObject(nullptr, Doc3D()));
  EXPECT_FALSE(composite.createWeldingSingleTreeObject(nullptr));
}

TEST_F(CompObjEditorTest, SwitchingAWeldedPartTwiceLeavesThePartsAsTheyWere) {
  Editor composite;
  const auto face = FaceAt(rib_, {100, 45, 50}, {0, -1, 0});
  ASSERT_TRUE(composite.addRemoveWeldedPartByObj(base_));
  std::vector<vtapi::IModelObjectPtr> before;
  composite.getWeldedParts(before);
  EXPECT_TRUE(composite.addRemoveWeldedPartByObj(face));
  EXPECT_TRUE(composite.addRemoveWeldedPartByObj(face));
  std::vector<vtapi::IModelObjectPtr> after;
  composite.getWeldedParts(after);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(vtapi::IsSameObject(after[0], base_));
  EXPECT_FALSE(composite.addRemoveWeldedPartByObj(nullptr));

  // In a part a body belongs to no component: the body itself is switched.
  vtapi::IVeltraDocumentPtr part = host().CreateDocument(vtapi::vtDocumentPart, L"Деталь");
  const auto body = host().AddPlate(part, L"Пластина", MbPlacement3D(), 10, 10, 10);
  Editor inPart;
  ASSERT_TRUE(inPart.addRemoveWeldedPartByObj(body));
  std::vector<vtapi::IModelObjectPtr> parts;
  inPart.getWeldedParts(parts);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_TRUE(vtapi::IsSameObject(parts[0], body));
}

TEST_F(CompObjEditorTest, WeldedPartsAreAppendedWithEmptyEntriesKeptInPlace) {
  Editor composite;
  const auto face = FaceAt(base_, {100, 20, 10}, {0, 0, 1});
  composite.setWeldedParts({rib_, nullptr, face, base_});
  std::vector<vtapi::IModelObjectPtr> parts{base_};
  composite.getWeldedParts(parts);
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_TRUE(vtapi::IsSameObject(parts[0], base_));
  EXPECT_TRUE(vtapi::IsSameObject(parts[1], rib_));
  EXPECT_FALSE(parts[2]);
  EXPECT_FALSE(parts[3]);
  EXPECT_TRUE(vtapi::IsSameObject(parts[4], base_));
}

TEST_F(CompObjEditorTest, TheSeamCountAddsTheRegisteredSeams) {
  Editor composite;
  for (unsigned id = 1; id <= 3; ++id) composite.addObject(id, composite.createWeldingSingleTreeObject(Doc3D()), false);
  WeldingModuleTransParam params;
  params.SetVersion(6);
  params.Set3DParams(EmptyDesignationXml());
  const WeldingModuleTransParam before = params;
  composite.fillSeamlineParamsByCommonParam(params, 2);
  Module2DParamsXmlEditor xml;
  xml.read(params.Get3DParams());
  int count = 0;
  ASSERT_TRUE(xml.getSeamsCount(count));
  EXPECT_EQ(count, 5);
  EXPECT_EQ(params.GetVersion(), before.GetVersion());
  EXPECT_EQ(params.GetParams2D(), before.GetParams2D());
}

TEST_F(CompObjEditorTest, NameColourAndIconOfTheComposite) {
  struct Case {
    WeldingSeamTypeEnum type;
    std::wstring icon;
  };
  const Case cases[] = {
      {WeldingSeamTypeEnum::Joint, L"#ShapeObject3D Base#57433"}, {WeldingSeamTypeEnum::Angle, L"#ShapeObject3D Base#57432"},
      {WeldingSeamTypeEnum::Tee, L"#ShapeObject3D Base#57431"},   {WeldingSeamTypeEnum::Overlap, L"#ShapeObject3D Base#57434"},
      {WeldingSeamTypeEnum::All, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Editor composite;
    composite.getCompObjParam().setName(std::wstring(L"Тавр\0хвост", 10));
    composite.getCompObjParam().setObjectColor(0x00336699);
    composite.getCompObjParam().setSeamType(c.type);
    const auto comp = composite.createWeldingCompTreeObject(WeldingFolder(), Doc3D());
    composite.setPropertyParams(comp);
    EXPECT_EQ(comp->GetName(), L"Тавр");
    EXPECT_EQ(vtapi::IColorParamPtr(comp)->GetColor(), 0x00336699u);
    EXPECT_EQ(vtapi::IModelUserObjectPtr(comp)->GetIcon(), c.icon);
  }
  // An object without a colour of its own still gets its name and icon.
  Editor composite;
  composite.getCompObjParam().setName(L"Операция");
  composite.getCompObjParam().setObjectColor(0x00336699);
  composite.getCompObjParam().setSeamType(WeldingSeamTypeEnum::Tee);
  vtapi::IModelObjectPtr operation = Model()->NewUserObject(vtapi::vt3d_UserObjectOperation, nullptr);
  ASSERT_FALSE(vtapi::IColorParamPtr(operation));
  composite.setPropertyParams(operation);
  EXPECT_EQ(operation->GetName(), L"Операция");
  EXPECT_EQ(vtapi::IModelUserObjectPtr(operation)->GetColor(), 0u);
  EXPECT_EQ(vtapi::IModelUserObjectPtr(operation)->GetIcon(), L"#ShapeObject3D Base#57431");
  composite.setPropertyParams(nullptr);
}

TEST_F(CompObjEditorTest, WrittenSavedAndReopenedModelsReadBackEqual) {
  Editor composite;
  composite.getCompObjParam().setName(L"Тавровое соединение");
  composite.getCompObjParam().setSeamType(WeldingSeamTypeEnum::Tee);
  composite.setWeldedParts(Plates());
  composite.setPlane(FaceAt(base_, {100, 20, 10}, {0, 0, 1}));
  const auto comp = composite.createWeldingCompTreeObject(WeldingFolder(), Doc3D());
  const auto first = WeldedFillet(composite, 45, 1);
  const auto second = WeldedFillet(composite, 55, 2);
  composite.writeModels(comp);
  const std::vector<vtapi::IModelObjectPtr> objects{comp, first, second};
  std::vector<std::vector<uint8_t>> stored;
  for (const auto& object : objects) stored.push_back(vtapi::IUserParametersPtr(object)->GetUserData());

  std::wstring error;
  const auto file = root_ / "welded.model";
  ASSERT_TRUE(host().SaveModel(document_, file, error)) << vtapi::WideToUtf8(error);
  const vtapi::IVeltraDocumentPtr reopened = host().OpenModel(file, error);
  ASSERT_TRUE(reopened) << vtapi::WideToUtf8(error);
  const vtapi::IModel3DPtr model = reopened;
  Editor again;
  const auto reopenedComp = model->FindObjectById(comp->GetId());
  ASSERT_TRUE(again.addCompObject(reopenedComp));
  EXPECT_EQ(again.getCompObjParam().getName(), L"Тавровое соединение");
  std::vector<vtapi::IModelObjectPtr> parts;
  again.getWeldedParts(parts);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1]->GetId(), rib_->GetId());
  for (unsigned id : {1u, 2u}) {
    const auto seam = model->FindObjectById(objects[id]->GetId());
    again.addObject(id, seam, true);
    EXPECT_EQ(again.getModelByID(id)->getRotateAngle(), composite.getModelByID(id)->getRotateAngle());
    EXPECT_EQ(again.getModelByID(id)->isMirrorSection(), composite.getModelByID(id)->isMirrorSection());
  }
  // Written again, every object holds the bytes it was saved with.
  again.writeModels(reopenedComp);
  for (size_t i = 0; i < objects.size(); ++i)
    EXPECT_EQ(vtapi::IUserParametersPtr(model->FindObjectById(objects[i]->GetId()))->GetUserData(), stored[i]) << i;
}

}  // namespace
}  // namespace bondara::test
