/*
 * Edits the model of one spot-weld object: the setters write straight into a shared model, and the
 * getters read from it. The model is created by the first call that needs to write, so an editor
 * without one answers with defaults. Model objects are held as wrappers and turned back into API
 * objects only when the welded objects are asked for. The model is loaded from and stored to the
 * host's user object as a whole. Nothing here redraws the phantom; a setter changes data only,
 * apart from a depth warning shown to the user.
 */
#include "Resistance/ed_resistance_singleobj_editor.h"

#include "Frame/LibraryHelpers.h"
#include "hlp22/VeltraAppl.h"
#include "hlp22/VeltraApplModel.h"
#include "hlp22/VeltraApplWrappers.h"
#include "molvane/ModelStorage.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "res/ResourceIds.h"

namespace {

// A null object gives a default-constructed wrapper, so passing null to a plane or leader setter
// replaces the earlier reference with an empty one.
CompTrObject wrapModelObject(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  if (object) VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(object), wrapper, true);
  return wrapper;
}

// Used for the spot object that stores the model, while the geometry it refers to goes through
// wrapModelObject.
CompTrObject wrapUserObject(const vtapi::IModelObjectPtr& object) {
  CompTrObject wrapper;
  if (object) VeltraAppl::GetWrapperByAPIUserObj(vtapi::IAPIObjectPtr(object), wrapper);
  return wrapper;
}

}  // namespace

ResistanceSingleObjVisualEditor::~ResistanceSingleObjVisualEditor() = default;

// Creates the model on first use. Const methods can't call this, so they test m_model themselves.
ResistanceSingleObjModel& ResistanceSingleObjVisualEditor::model() {
  if (!m_model) m_model = std::make_shared<ResistanceSingleObjModel>();
  return *m_model;
}

ResistanceMethodType ResistanceSingleObjVisualEditor::getMethodType() const {
  return m_model ? m_model->m_methodType : rmt_BySurfaces;
}

ResistanceSectionWay ResistanceSingleObjVisualEditor::getSectionWay() const {
  return m_model ? m_model->m_sectionWay : rsw_Spot;
}

const ResistanceSectionParameters& ResistanceSingleObjVisualEditor::getSectionParameters() const {
  // Static because the method returns a reference, which must outlive the call; all editors
  // without a model share this one zeroed block.
  static const ResistanceSectionParameters none{0, 0, 0, 0, 0, false, false};
  return m_model ? m_model->m_sectionParameters : none;
}

void ResistanceSingleObjVisualEditor::setMethodType(ResistanceMethodType type) { model().m_methodType = type; }
void ResistanceSingleObjVisualEditor::setSectionWay(ResistanceSectionWay way) { model().m_sectionWay = way; }
void ResistanceSingleObjVisualEditor::setPlacementType(ResistancePlacementType type) { model().m_placementType = type; }
void ResistanceSingleObjVisualEditor::setPointCount(uint32_t count) { model().m_sectionParameters.m_pointCount = count; }
void ResistanceSingleObjVisualEditor::setStepLength(double length) { model().m_sectionParameters.m_stepLength = length; }
void ResistanceSingleObjVisualEditor::setAutoDepth(bool automatic) { model().m_sectionParameters.m_autoDepth = automatic; }
void ResistanceSingleObjVisualEditor::setInvertNormal(bool inverted) {
  model().m_sectionParameters.m_invertedNorm = inverted;
}
void ResistanceSingleObjVisualEditor::setTransferToSurface(bool transfer) { model().m_transferToSurface = transfer; }
void ResistanceSingleObjVisualEditor::setSpotDiameter(uint32_t diameter) {
  model().m_sectionParameters.m_spotDiameter = diameter;
}

// Any kind other than wpt_BeginDepth sets the end depth. The value is stored before the length
// check and is not clamped: 12 on a curve of length 10 stays 12 and only brings up the message.
void ResistanceSingleObjVisualEditor::setDepth(WeldingParamsType kind, double value) {
  ResistanceSectionParameters& section = model().m_sectionParameters;
  (kind == wpt_BeginDepth ? section.m_beginDepth : section.m_endDepth) = value;
  if (section.m_autoDepth) return;
  const double lineLength = getSpotCurveLength();
  // A length of zero or less gives nothing to compare with, so no message appears; a depth equal
  // to the length passes too.
  if (lineLength > 0 && lineLength < value)
    VeltraAppl::showBalloon(LoadString(IDS_T_OVER_LENGTH_CURVE), vtapi::vtMessageWarning, vtapi::vtButtonSetOk, false);
}

void ResistanceSingleObjVisualEditor::setSeamDirection(ResistanceSeamDirectionType direction) {
  model().m_seamDirection = direction;
}

void ResistanceSingleObjVisualEditor::setContactPlane(const vtapi::IModelObjectPtr& plane) {
  model().m_contactPlane = wrapModelObject(plane);
}

void ResistanceSingleObjVisualEditor::setPlane(const vtapi::IModelObjectPtr& plane) {
  model().m_plane = wrapModelObject(plane);
}

void ResistanceSingleObjVisualEditor::setRefLeader(const vtapi::IModelObjectPtr& leader) {
  model().m_refLeader = wrapModelObject(leader);
}

void ResistanceSingleObjVisualEditor::setDesignationType(DesignationType type) { model().m_designationType = type; }

// The macro part goes first because it creates the model if there is none; fillTexts returns
// without effect when the model is missing.
void ResistanceSingleObjVisualEditor::fillDesignationBySeamlineParams(const WeldingModuleTransParam& block) {
  fillMacroObjBySeamlineParam(block);
  fillTexts(block);
}

void ResistanceSingleObjVisualEditor::fillMacroObjBySeamlineParam(const WeldingModuleTransParam& block) {
  Module2DParamsXmlEditor xml;
  xml.read(block.Get3DParams());
  std::wstring libFileName, libName;
  uint32_t editCommand = 0;
  xml.getModuleParam(libFileName, libName, editCommand);
  model().fillMacroObjBySeamlineParam(libFileName, libName, editCommand, block.GetParams2D());
}

void ResistanceSingleObjVisualEditor::fillTexts(const WeldingModuleTransParam& block) {
  if (!m_model) return;
  Module2DParamsXmlEditor xml;
  xml.read(block.Get3DParams());
  // Steps through the enumerators by number, so those from ltt_TextOnShelf to ltt_TextAfterShelf
  // must stay contiguous.
  for (int type = ltt_TextOnShelf; type <= ltt_TextAfterShelf; ++type) {
    // Declared inside the loop so that one type's text can't carry over to the next.
    std::wstring text;
    xml.getText(static_cast<LeaderTextType>(type), text);
    m_model->setLeaderText(static_cast<LeaderTextType>(type), text);
  }
}

// Replaces the whole list. A null entry keeps its place as an empty wrapper, so the order and
// count match the input.
void ResistanceSingleObjVisualEditor::setWeldObj(const std::vector<vtapi::IModelObjectPtr>& objects) {
  CompTrObjects wrappers;
  for (const auto& object : objects) wrappers.push_back(wrapModelObject(object));
  model().m_weldObjs = std::move(wrappers);
}

// Appends to the caller's vector without clearing it. The stored wrappers stay as they were set
// and the conversion happens here, so changing the method type changes what is returned without
// setting the objects again.
void ResistanceSingleObjVisualEditor::getWeldObjs(std::vector<vtapi::IModelObjectPtr>& objects) const {
  if (!m_model || m_model->m_methodType == rmt_Unknown) return;
  for (const CompTrObject& wrapper : m_model->m_weldObjs) {
    const vtapi::IModelObjectPtr object(VeltraAppl::GetAPIObjectByWrap(wrapper));
    objects.push_back(m_model->m_methodType == rmt_BySurfaces ? surfaceReference(object) : object);
  }
}

// A face as the face; a part or body as its body; a plane as the plane; anything else as itself.
vtapi::IModelObjectPtr ResistanceSingleObjVisualEditor::surfaceReference(const vtapi::IModelObjectPtr& object) {
  // The face test comes before the body filter, so a face is returned as itself and never replaced
  // by a body.
  if (!object || VeltraAppl::getFaceFromPlane(object)) return object;
  if (const vtapi::IModelObjectPtr body = VeltraAppl::filterPartBody(object)) return body;
  return object;
}

bool ResistanceSingleObjVisualEditor::writeModel(const vtapi::IModelObjectPtr& singleObj) const {
  // The leading :: is needed, since the member of the same name hides the free function.
  return m_model && singleObj && ::writeModel(wrapUserObject(singleObj), *m_model);
}

bool ResistanceSingleObjVisualEditor::readModel(const vtapi::IModelObjectPtr& singleObj) {
  // A null object stops before model() is called, so no model is created; otherwise one exists
  // afterwards even when the read fails.
  return singleObj && ::readModel(wrapUserObject(singleObj), model());
}
