/*
 * Passes work on one weld seam between host objects and the WeldingModel that stores the seam.
 * Host pointers are wrapped on the way in and turned back into host objects on the way out, while
 * the state stays in m_model. A designation arrives as an XML block inside
 * WeldingModuleTransParam, which the filling methods parse and copy into the model field by field.
 * Depth hot points are converted between lengths and curve parameters, and a drag is checked
 * against the opposite end before it is stored. waf::getEditor loads a stored model into an
 * editor.
 */
#include "WeldData/WeldingVisualEditor.h"

#include "molvane/ResistanceRebuilder.h"

#include <cmath>

#include "Frame/LibraryHelpers.h"
#include "WeldedJoints/WeldingParamsType.h"
#include "hlp22/VeltraApplModel.h"
#include "molvane/ModelStorage.h"
#include "molvane/Module2DParamsXmlEditor.h"
#include "molvane/ResistanceRebuilder.h"
#include "res/ResourceIds.h"

namespace {

// The reverse side's diameter without a designation of its own, and its factor with a reverse leg.
constexpr double kDefaultDiameterFlip = 5.0;
constexpr double cathetusKoef = 2.0;

// A drag this close to zero is zero.
double WithoutNoise(double value) { return std::fabs(value) < Math::metricPrecision ? 0.0 : value; }

}  // namespace

WeldingVisualEditor::WeldingVisualEditor() = default;
// The model is shared, not copied. WeldingVisualProcessDataManager builds its editors on models
// held by its object maker, so a change made through the editor is seen there too.
WeldingVisualEditor::WeldingVisualEditor(std::shared_ptr<WeldingModel> model) : WeldingEditor(std::move(model)) {}
WeldingVisualEditor::~WeldingVisualEditor() = default;

// The model works with wrappers rather than host pointers, so the methods that hand it an object
// go through this conversion.
CompTrObject WeldingVisualEditor::wrap(const vtapi::IAPIObjectPtr& object) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperFromVtAPI(object, wrapper, true);
  return wrapper;
}

vtapi::IModelObjectPtr WeldingVisualEditor::hostObject(const CompTrObject& wrapper) {
  return vtapi::IModelObjectPtr(VeltraAppl::GetAPIObjectByWrap(wrapper));
}

// ---------------------------------------------------------------- weld sides, plane, parts

bool WeldingVisualEditor::isFitObj1(vtapi::IAPIObjectPtr newObj) const { return m_model->isFitObj1(wrap(newObj)); }
bool WeldingVisualEditor::isFitObj2(vtapi::IAPIObjectPtr newObj) const { return m_model->isFitObj2(wrap(newObj)); }

void WeldingVisualEditor::addRemoveWeldObj1(vtapi::IModelObjectPtr weldObj, const MbCartPoint3D& point) {
  m_model->addRemoveWeldObj1(wrap(vtapi::IAPIObjectPtr(weldObj)), point);
}

void WeldingVisualEditor::removeWeldObj1(unsigned index) { m_model->removeWeldObj1(index); }

vtapi::IModelObjectPtr WeldingVisualEditor::getPlane(bool& isSpecified) const {
  return hostObject(m_model->getPlane(isSpecified));
}

void WeldingVisualEditor::setPlane(vtapi::IModelObjectPtr plane) { m_model->setPlane(wrap(vtapi::IAPIObjectPtr(plane))); }

// Entries follow the order of the model's wrappers, and the empty ones hold their places. With an
// empty output vector, index i therefore stands for the model's part i: a body, an unresolved
// object and a part give body, empty, part.
void WeldingVisualEditor::getWeldedParts(std::vector<vtapi::IAPIObjectPtr>& weldedParts) const {
  for (const CompTrObject& wrapper : m_model->getWeldedParts()) {
    const vtapi::IAPIObjectPtr object = VeltraAppl::GetAPIObjectByWrap(wrapper);
    const vtapi::IVeltraAPIObjectPtr typed = object;
    if (typed && typed->GetObjectType() == vtapi::vt3d_body)
      weldedParts.push_back(object);
    else if (vtapi::IPartPtr part = object)
      weldedParts.push_back(vtapi::IAPIObjectPtr(part));
    else
      weldedParts.emplace_back();
  }
}

void WeldingVisualEditor::setWeldedParts(const std::vector<vtapi::IAPIObjectPtr>& weldedParts) {
  CompTrObjects wrappers;
  for (const auto& part : weldedParts) wrappers.push_back(wrap(part));
  m_model->setWeldedParts(wrappers);
}

// Climbs from the side's first object to its body and on to the feature owning that body, then
// offers the model the faces of that feature as candidates. Other objects of the side are not
// looked at. Without a body or an owner the model still gets the call, with an empty face list.
bool WeldingVisualEditor::setSmoothlyJoinedFaces(bool fisrtWeldObjs) {
  std::vector<vtapi::IModelObjectPtr> sideObjects;
  if (fisrtWeldObjs)
    getWeldObjs1(sideObjects);
  else
    getWeldObjs2(sideObjects);
  // front() below needs at least one object, so an empty side ends here.
  if (sideObjects.empty()) return false;
  const vtapi::IModelObjectPtr body = VeltraAppl::GetBodyObj(sideObjects.front());
  const vtapi::IModelObjectPtr feature = body ? body->GetOwner() : nullptr;
  CompTrObjects faces;
  if (feature)
    for (const auto& face : VeltraAppl::GetEntityCollection(feature, vtapi::vt3d_face, false))
      faces.push_back(wrap(vtapi::IAPIObjectPtr(face)));
  return m_model->setSmoothlyJoinedFaces(faces, fisrtWeldObjs);
}

bool WeldingVisualEditor::brushObject(vtapi::IModelObjectPtr otherWeldingObj) {
  WeldingVisualEditor other;
  // getEditor puts a new model into the temporary editor, which had none of the other seam's data,
  // so that getPrimaryModel has something to copy from.
  waf::getEditor(otherWeldingObj, other);
  return m_model->copyProperties(*other.getPrimaryModel());
}

void WeldingVisualEditor::getExtensionParams(std::vector<ExtensionSurfaceParam>& params) const {
  // The assignment replaces whatever the caller had in params, and the second list is then
  // appended. Two entries followed by three give five, and index 2 is the first of the second
  // list.
  params = m_model->getParams1();
  const auto second = m_model->getParams2();
  params.insert(params.end(), second.begin(), second.end());
}

// ---------------------------------------------------------------- designation

void WeldingVisualEditor::fillTexts(const WeldingModuleTransParam& params) {
  Module2DParamsXmlEditor xml;
  xml.read(params.Get3DParams());
  // Walks the enum by value, so it relies on the leader text types lying consecutively between
  // these two ends. The string is declared inside the loop so that one text cannot carry over into
  // the next type.
  for (int type = ltt_TextOnShelf; type <= ltt_TextAfterShelf; ++type) {
    std::wstring text;
    xml.getText(static_cast<LeaderTextType>(type), text);
    setText(static_cast<LeaderTextType>(type), text);
  }
}

void WeldingVisualEditor::fillMacroObjBySeamlineParam(const WeldingModuleTransParam& params) {
  Module2DParamsXmlEditor xml;
  xml.read(params.Get3DParams());
  std::wstring libFileName, libName;
  uint32_t editCommand = 0;
  xml.getModuleParam(libFileName, libName, editCommand);
  m_model->fillMacroObjBySeamlineParam(libFileName, libName, editCommand, params.GetParams2D());
}

// The designation type decides which groups are read. dt_Simplified skips lengths, sizes and
// standard data; dt_No_Standart takes lengths and sizes; dt_Standart takes those and the
// standard's own data; other types take the lengths and steps without the sizes. The texts and
// seam sizes further down are copied for all types.
void WeldingVisualEditor::fillDesignationBySeamlineParams(const WeldingModuleTransParam& params) {
  Module2DParamsXmlEditor xml;
  xml.read(params.Get3DParams());
  fillMacroObjBySeamlineParam(params);
  fillTexts(params);
  WeldingModel& model = *m_model;

  bool sideSeam = false, arround = false;
  uint32_t signType = 0;
  // signType comes with the two flags but is not stored here.
  // fillDesignationCommonParamBySeamlineParams stores it, because the other seams of a group need
  // it as well.
  if (xml.getSubDesignationParams(sideSeam, arround, signType)) {
    model.setSideSeam(sideSeam);
    model.setArround(arround);
  }
  const DesignationType desigType = model.getDesignationType();

  std::wstring seamName;
  xml.getSeamNameText(seamName);
  // An empty name leaves the model's present name in place, whereas the number and mass method
  // texts below are written even when empty.
  if (!seamName.empty()) model.setSeamNameText(seamName);
  std::wstring number, symbolNumber, massMethod;
  xml.getSeamNumberText(number);
  xml.getSeamSymbolNumberText(symbolNumber);
  model.setSeamNumberTexts(number, symbolNumber);
  xml.getMassCalcMethodText(massMethod);
  model.setMassCalcMethodText(massMethod);

  // Declared outside the branches because setOtherDesignationParams below takes them for all
  // types. A type whose branch does not read them writes 0 for both.
  double widthSeamSuturalWeld = 0, diameterWeldPoint = 0;
  if (desigType != dt_Simplified) {
    double length = 0, lengthAngle = 0, step = 0, stepAngle = 0;
    xml.getLengthWeld(length);
    xml.getLengthWeldAngle(lengthAngle);
    xml.getStepWeld(step);
    xml.getStepWeldAngle(stepAngle);
    model.setDesignationLengthStepWeldParams(length, lengthAngle, step, stepAngle);
    if (desigType == dt_Standart) {
      std::wstring standard, standardNum, seamType, weldingMethod, edgesSeam, edges, seam, shapePath;
      double first = 0, second = 0, third = 0;
      xml.getStandardText(standard);
      xml.getStandardNumText(standardNum);
      xml.getStandardSeamTypeText(seamType);
      xml.getStandardWeldingMethodText(weldingMethod);
      xml.getFirstPartThickness(first);
      xml.getSecondPartThickness(second);
      xml.getThirdPartThickness(third);
      model.setStandardParams(standard, standardNum, seamType, weldingMethod, first, second, third);
      xml.getFrwShapeEdgesSeamText(edgesSeam);
      xml.getFrwShapeEdgesText(edges);
      xml.getFrwShapeSeamText(seam);
      model.setFrwShapeEdgesSeamParams(edgesSeam, edges, seam);
      xml.getFrwShapePath(shapePath);
      model.setFrwShapeEdgesSeamPath(shapePath);
    }
    if (desigType == dt_Standart || desigType == dt_No_Standart) {
      int allCount = 0;
      xml.getSeamAllCountNumber(allCount);
      model.setSeamAllCountNumber(allCount);
      std::wstring basicSize, additionalSize, afterShelf;
      double leg = 0, legFlip = 0, overlap = 0, depth = 0, allLength = 0, allMass = 0;
      xml.getBasicSize(basicSize);
      xml.getAdditionalSize(additionalSize);
      xml.getCathetus(leg);
      xml.getCathetusFlip(legFlip);
      model.setDesignationSizes(basicSize, additionalSize, leg, legFlip);
      xml.getOverlapWeld(overlap);
      xml.getDepthWeld(depth);
      model.setDesignationOverlapDepthWeldParams(overlap, depth);
      xml.getWidthSeamSuturalWeld(widthSeamSuturalWeld);
      xml.getDiameterWeldPoint(diameterWeldPoint);
      xml.getAllLengthSeamNum(allLength);
      xml.getAllMassSeamNum(allMass);
      model.setAllLengthMassSeamNumParams(allLength, allMass);
      xml.getTextAfterShelf(afterShelf);
      model.setTextAfterShelf(afterShelf);
    }
  }

  std::wstring inTable, full, notFull, auxiliarySigns, roughness, controlCategory;
  xml.getDesignationInTableOfSeamsText(inTable);
  xml.getWeldFullDesignationText(full);
  xml.getWeldNotFullDesignationText(notFull);
  model.setDesignationTexts(inTable, full, notFull);
  xml.getAuxiliarySignsText(auxiliarySigns);
  xml.getRoughnessText(roughness);
  xml.getSeamControlCategoryText(controlCategory);
  model.setOtherDesignationParams(widthSeamSuturalWeld, diameterWeldPoint, auxiliarySigns, roughness, controlCategory);
  double face = 0, back = 0, face1 = 0, back1 = 0, meniscFace = 0, meniscBack = 0, height = 0;
  int layers = 0;
  xml.getseamSizeFaceAndBackParams(face, back);
  model.setseamSizeFaceAndBackParams(face, back);
  xml.getseamSizeFaceAndBackParams1(face1, back1);
  model.setseamSizeFaceAndBackParams1(face1, back1);
  xml.getseamMeniscFaceAndBackParams(meniscFace, meniscBack);
  model.setseamMeniscFaceAndBackParams(meniscFace, meniscBack);
  xml.getseamHeightParam(height);
  model.setseamHeightParam(height);
  xml.getseamCountLayers(layers);
  model.setseamCountLayers(layers);

  if (desigType == dt_Same_Seams) {
    std::wstring identical;
    xml.getTextIdenticalSeams(identical);
    model.setTextIdenticalSeams(identical);
  }
  // The shared values are set by the same method that the other seams of a group go through, so
  // they are worked out in one place. It also writes the basic sizes and legs for the types that
  // skipped the size branch above.
  fillDesignationCommonParamBySeamlineParams(params);
}

void WeldingVisualEditor::fillDesignationCommonParamBySeamlineParams(const WeldingModuleTransParam& params) {
  Module2DParamsXmlEditor xml;
  xml.read(params.Get3DParams());
  WeldingModel& model = *m_model;
  int seamNumber = 0;
  xml.getSeamNumber(seamNumber);
  model.setSeamNumber(seamNumber);
  bool sideSeam = false, arround = false;
  uint32_t signType = 0;
  if (xml.getSubDesignationParams(sideSeam, arround, signType)) model.setSignType(signType);

  // The reverse diameter starts at the 5.0 default, may be replaced by the block's own size, and
  // is doubled when the block has a reverse leg. With the default and a reverse leg the result is
  // 5.0 * 2.0 = 10.0; a size of 3.0 gives 6.0 with the leg and 3.0 without.
  double diameterFlip = kDefaultDiameterFlip, legFlip = 0, leg = 0;
  xml.getDefaultSizeFlip(diameterFlip);
  if (xml.getCathetusFlip(legFlip)) diameterFlip *= cathetusKoef;
  model.setWeldDiameterFlip(diameterFlip);
  std::wstring basicSize, additionalSize;
  xml.getCathetus(leg);
  xml.getBasicSize(basicSize);
  xml.getAdditionalSize(additionalSize);
  model.setDesignationSizes(basicSize, additionalSize, leg, legFlip);

  // The area has three sources in falling priority: the drawing module's sizes, a value entered by
  // hand, and the model's default. The method is stored with the area because later calls look at
  // it to decide whether the value may be replaced.
  double area = 0;
  bool sizesSets = false;
  xml.getSeamSizes(area, sizesSets);
  if (sizesSets) {
    model.setCrossSectionalArea(area, csa_ByModule2D);
    return;
  }
  double manualArea = 0;
  if (model.getCrossSectionalArea(manualArea) == csa_ManualInput) {
    // A manual area stays what the user gave.
    model.setCrossSectionalArea(manualArea, csa_ManualInput);
    return;
  }
  // csa_Unknown marks an area that came from neither the module nor the user, so a later fill can
  // put another in its place.
  model.setCrossSectionalArea(model.getDefaultSectionArea(), csa_Unknown);
}

// Takes its values from an already filled DesignationParam instead of XML. The designation type,
// seam number and sectional area are left as they are.
void WeldingVisualEditor::setStandardParams(const DesignationParam& otherParam) {
  const DesignationParam& p = otherParam;
  m_model->setStandardParams(p.m_standard, p.m_standardNum, p.m_seamType, p.m_weldingMethod, p.m_firstThickness,
                             p.m_secondThickness, p.m_thirdThickness);
  m_model->setDesignationTexts(p.m_textInTable, p.m_fullText, p.m_notFullText);
  m_model->setDesignationSizes(p.m_basicSize, p.m_additionalSize, p.m_leg, p.m_legFlip);
  m_model->setOtherDesignationParams(p.m_widthSeamSuturalWeld, p.m_diameterWeldPoint, p.m_auxiliarySigns,
                                     p.m_roughness, p.m_controlCategory);
}

void WeldingVisualEditor::setDesignationType(DesignationType desigType) { m_model->setDesignationType(desigType); }
void WeldingVisualEditor::setSeamNumber(int seamNumber) { m_model->setSeamNumber(seamNumber); }

void WeldingVisualEditor::fillSeamlineParamsByWeldingObj(vtapi::IModelObjectPtr weldingObj,
                                                         WeldingModuleTransParam& params) {
  if (!weldingObj) return;
  const vtapi::IModelObjectPtr& feature = weldingObj;
  // The host variables are found by their parameter note, whose text comes from the resources, so
  // the lookup depends on the object having been built with the same strings.
  const auto mass = VeltraAppl::FindFeatureVarByParameterNote(feature, LoadString(IDS_SEAM_MASS_VARIABLE_NAME), true);
  const auto curveLength =
      VeltraAppl::FindFeatureVarByParameterNote(feature, LoadString(IDS_CURVE_SEAM_LENGTH_VARIABLE_NAME), true);
  const auto seamLength =
      VeltraAppl::FindFeatureVarByParameterNote(feature, LoadString(IDS_SEAM_LENGTH_VARIABLE_NAME), true);
  if (!mass || !curveLength || !seamLength) return;
  Module2DParamsXmlEditor xml;
  // The present XML is read first so that writing it back replaces the lengths and the mass and
  // keeps the other entries.
  xml.read(params.Get3DParams());
  xml.setSeamLength(seamLength->value, curveLength->value);
  xml.setSeamMass(mass->value);
  params.Set3DParams(xml.write());
}

// ---------------------------------------------------------------- mass

void WeldingVisualEditor::fillVixParam(const double& density, const std::wstring& location,
                                       const std::wstring& materialName) {
  m_model->fillDensityParamByVix(density, location, materialName);
}

void WeldingVisualEditor::setMassParam(const std::wstring& massParam) { m_model->setMassParam(massParam); }
std::wstring WeldingVisualEditor::getMassParam() const { return m_model->getMassParam(); }

// ---------------------------------------------------------------- depth hot points

double WeldingVisualEditor::getValueForHotPoint(int paramType) const {
  if (paramType == wpt_BeginDepth) return m_model->getBeginDepth();
  if (paramType == wpt_EndDepth) return m_model->getEndDepth();
  // This 0.0 cannot be told from a depth of zero, so callers have to check the type themselves, as
  // getHotPointParam does.
  return 0.0;
}

double WeldingVisualEditor::parameterAtDepth(const MbCurve3D& curve, bool fromBegin, double depth) {
  double t = fromBegin ? curve.GetTMin() : curve.GetTMax();
  // t goes in as the starting end and comes out as the point reached. The sign of the depth is
  // dropped, so 3 and -3 give the same point, and the direction of -1 from the far end makes both
  // walks go into the curve.
  curve.DistanceAlong(t, std::fabs(depth), fromBegin ? 1 : -1, Math::metricPrecision);
  return t;
}

bool WeldingVisualEditor::getHotPointParam(int hpType, MbPlacement3D& hpPlace) const {
  if (hpType != wpt_BeginDepth && hpType != wpt_EndDepth) return false;
  const auto curve = getWeldCurve();
  if (!curve) return false;
  const bool begin = hpType == wpt_BeginDepth;
  const double t = parameterAtDepth(*curve, begin, getValueForHotPoint(hpType));
  m_model->getWeldCurvePlacement(hpPlace, t);
  // Both handles get their placement from the same routine, so the Z axis is turned round at the
  // beginning to tell the two directions apart.
  if (begin) hpPlace.AxisZInvert();
  return true;
}

// Stores a dragged depth if some of the seam is left between the two ends. When it returns false
// the model keeps its earlier depth.
bool WeldingVisualEditor::applyValueFromHotPoint(int hpType, double val) {
  val = WithoutNoise(val);
  if (hpType != wpt_BeginDepth && hpType != wpt_EndDepth) return false;
  const auto curve = getWeldCurve();
  if (!curve) return false;
  // k turns a length into a step of the curve parameter, so that depths can be compared with tMin
  // and tMax. With k = 0.01 a depth of 10 is a step of 0.1.
  const double tMin = curve->GetTMin(), tMax = curve->GetTMax(), k = curve->GetParamToUnit();
  const double d = m_model->getWeldDiameter();
  const bool begin = hpType == wpt_BeginDepth;
  // The dragged end uses val itself, while the resting end uses the difference between its stored
  // depth and the weld diameter. For a range of 0 to 1, k = 0.01, diameter 4 and end depth 6,
  // dragging the beginning to 10 gives beginT = 0.1 and endT = 1 - 0.02 = 0.98.
  const double beginT = begin ? tMin + val * k : tMin + std::fabs(m_model->getBeginDepth() - d) * k;
  const double endT = begin ? tMax - std::fabs(m_model->getEndDepth() - d) * k : tMax - val * k;
  // Ends that just meet are refused too, as they would leave no seam. The negated form also
  // refuses a NaN.
  if (!(endT > beginT)) return false;
  if (begin)
    m_model->setBeginDepth(val);
  else
    m_model->setEndDepth(val);
  return true;
}

// Writes both depths without the check in applyValueFromHotPoint. At zero the hot points fall on
// the ends of the curve.
void WeldingVisualEditor::resetDepths() {
  m_model->setBeginDepth(0);
  m_model->setEndDepth(0);
}

// ---------------------------------------------------------------- loading

namespace waf {

// The editor's dynamic type picks the kind of model to read. The data goes into a new model that
// is then installed, so anyone still sharing the editor's former model keeps it unchanged.
bool getEditor(vtapi::IModelObjectPtr obj, IRebuilderResult& editor) {
  CompTrObject wrapper;
  VeltraAppl::GetWrapperFromVtAPI(vtapi::IAPIObjectPtr(obj), wrapper, true);
  if (auto* welding = dynamic_cast<WeldingEditor*>(&editor)) {
    auto model = std::make_shared<WeldingModel>();
    const bool read = readModel(wrapper, *model);
    // Installed whatever readModel returned, so after a false result the editor no longer holds
    // its earlier model.
    welding->setPrimaryModel(model);
    return read;
  }
  if (auto* spots = dynamic_cast<ResistanceEditor*>(&editor)) {
    auto model = std::make_shared<ResistanceSingleObjModel>();
    const bool read = readModel(wrapper, *model);
    spots->setPrimaryModel(model);
    return read;
  }
  // The glued-joint editor is recognised here once it is built.
  return false;
}

}  // namespace waf
