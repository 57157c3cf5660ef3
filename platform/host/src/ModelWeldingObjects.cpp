#include "ModelWeldingObjects.h"

#include "Application.h"
#include "ModelPart.h"
#include "ModelSeamSolids.h"
#include "ModelUserObject.h"
#include "ResourceModule.h"
#include "molvane/ModelStorage.h"
#include "molvane/GluingRebuilder.h"
#include "molvane/ResistanceRebuilder.h"

namespace veltra {

namespace {

// The plug-in identifier the 3D library stamps on its single welding objects.
const std::wstring kWeldingSinglePluginId = L"{B79062AB-18CA-4C2C-A874-8D817D118EDE}";
// The plug-in identifier of its single gluing objects.
const std::wstring kGluingPluginId = L"{1C350261-3B66-4CA7-BDC5-3ABC15DB67C1}";
// The glue layer's colour (violet, 0x00BBGGRR) where the joint gives none.
constexpr uint32_t kGlueColor = 0xC83C7A;
// The plug-in identifier of its single spot-weld objects.
const std::wstring kSpotWeldPluginId = L"{00C35F04-F563-4608-9D29-C99FBE0332CD}";
// The 3D library's resource module and the string ids of the variables' notes.
const std::wstring kWeldingLibrary = L"Bondara";
constexpr int32_t kSeamMassNote = 10115, kCurveLengthNote = 10116, kSeamLengthNote = 10117;

}  // namespace

SeamVariableNotes SeamVariableNotesOf(Application& app) {
  const auto* module = static_cast<ResourceModule*>(app.GetResourcesModule(kWeldingLibrary).get());
  if (!module) return {};
  return {module->Text(kSeamMassNote), module->Text(kCurveLengthNote), module->Text(kSeamLengthNote)};
}

namespace {

// The spots of a spot-weld object are its bodies; it has no seam variables.
void RebuildSpotWeldObject(ModelUserObject& object, const CompTrObject& wrapper, double sag) {
  auto model = std::make_shared<ResistanceSingleObjModel>();
  ResistanceRebuilderBase rebuilder(model);
  const bool built = readModel(wrapper, *model) && rebuilder.updateModel(sag);
  object.SetSeam(built ? rebuilder.getSolid() : MbSolid());
  object.SetVariables({});
}

// A gluing object's body is its glue layer, drawn while the model asks for it; its variables
// are the glued area and the glue's mass under the notes the model names.
void RebuildGluingObject(ModelUserObject& object, const CompTrObject& wrapper) {
  auto model = std::make_shared<GluingModel>();
  if (!readModel(wrapper, *model)) {
    object.SetSeam(MbSolid());
    object.SetVariables({});
    return;
  }
  const GluingRebuilderBase rebuilder(model);
  object.SetSeamColor(kGlueColor);
  object.SetSeam(model->getDrawGlue() ? rebuilder.getGlueSolid() : MbSolid());
  object.SetVariables({{model->getGlueAreaVarName(), rebuilder.calcArea(), model->getGlueAreaVarName()},
                       {model->getGlueMassVarName(), rebuilder.calcMass(), model->getGlueMassVarName()}});
}

}  // namespace

void RebuildWeldingObject(ModelUserObject& object, const SeamVariableNotes& notes) {
  if (object.GetObjectType() == vtapi::vt3d_UserObjectOperation) RebuildSeamSolidObject(object);
  if (object.GetObjectType() != vtapi::vt3d_UserDesignationObject3D) return;
  const CompTrObject wrapper{vtapi::IVeltraAPIObjectPtr(static_cast<vtapi::IVeltraAPIObject*>(&object))};
  const double sag = object.Part() ? object.Part()->GetSag() : 0.1;
  if (object.GetClassId() == kSpotWeldPluginId) {
    RebuildSpotWeldObject(object, wrapper, sag);
    return;
  }
  if (object.GetClassId() == kGluingPluginId) {
    RebuildGluingObject(object, wrapper);
    return;
  }
  if (object.GetClassId() != kWeldingSinglePluginId) return;
  WeldingModel model;
  if (!readModel(wrapper, model) || !model.update(sag)) {
    object.SetSeam(MbSolid());
    object.SetVariables({});
    return;
  }
  object.SetSeam(model.getSolid());
  object.SetSeamDrawn(model.getDesignationFlag());
  object.SetVariables({{notes.mass, model.getSeamMass(), notes.mass},
                       {notes.curveLength, model.getCurveLength(), notes.curveLength},
                       {notes.seamLength, model.getSeamLength(), notes.seamLength}});
}

}  // namespace veltra
