#include "WeldData/WeldingVisualProcessDataManager.h"

#include "Frame/SeamlineModule.h"

WeldingVisualProcessDataManager::WeldingVisualProcessDataManager() = default;

WeldingVisualProcessDataManager::~WeldingVisualProcessDataManager() {
  m_curveStyles.clear();
  m_oldObjs.clear();
  m_compObj = nullptr;
  m_sameSeamsVisualObjs.clear();
}

// ---------------------------------------------------------------- filling

void WeldingVisualProcessDataManager::addObjInModel(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IModelObjectPtr singleObj,
                                                    bool read) {
  const uint32_t id = m_sameSeamsObj_cntr;
  m_sameSeamsObjMaker.addObject(id, singleObj, read);
  VisualObjData data;
  data.m_obj = singleObj;
  data.m_maker = std::make_shared<WeldingVisualEditor>(m_sameSeamsObjMaker.getModelByID(id));
  if (doc3D) data.m_visualData = std::make_shared<Render>(doc3D, data.m_maker);
  if (singleObj) {
    data.m_objParam.m_name = singleObj->GetName();
    const vtapi::IColorParamPtr color = singleObj;
    data.m_objParam.m_color = color ? color->GetColor() : 0;
  }
  if (data.m_maker->fillSeamlineParams(data.m_designationParam)) {
    data.m_maker->createDescriptionParams(data.m_designationParam);
    Singleton<SeamlineModule>::Instance().FillDesignationParam(CreateWeldSymbols, &data.m_designationParam);
  }
  m_sameSeamsVisualObjs.insert_or_assign(id, std::move(data));
  m_sameSeamsActiveWeld = id;
  ++m_sameSeamsObj_cntr;
}

// ---------------------------------------------------------------- section orientation

template <class Change>
void WeldingVisualProcessDataManager::changeEverySeam(Change change) {
  for (auto& [id, data] : m_sameSeamsVisualObjs) {
    if (!data.m_maker) continue;
    change(*data.m_maker);
    if (data.m_visualData) data.m_visualData->setForcedRedraw(true);
  }
}

void WeldingVisualProcessDataManager::setMirrorSection(bool mirrorSection) {
  getActiveCompObjParam().orientationParam().m_mirrorSection = mirrorSection;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setMirrorSection(mirrorSection); });
}

void WeldingVisualProcessDataManager::setRotateAngle(double rotateAngle) {
  getActiveCompObjParam().orientationParam().m_rotateAngle = rotateAngle;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setRotateAngle(rotateAngle); });
}

void WeldingVisualProcessDataManager::setOffsetX(double offsetX) {
  getActiveCompObjParam().orientationParam().m_offsetX = offsetX;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setOffsetX(offsetX); });
}

void WeldingVisualProcessDataManager::setOffsetY(double offsetY) {
  getActiveCompObjParam().orientationParam().m_offsetY = offsetY;
  changeEverySeam([&](WeldingVisualEditor& editor) { editor.setOffsetY(offsetY); });
}

// ---------------------------------------------------------------- phantoms

void WeldingVisualProcessDataManager::clearPhantom() {
  for (auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_visualData) data.m_visualData->clearPhantom();
}

void WeldingVisualProcessDataManager::setVisiblePhantom(bool visible) {
  for (auto& [id, data] : m_sameSeamsVisualObjs)
    if (data.m_visualData) data.m_visualData->setVisible(visible);
}
