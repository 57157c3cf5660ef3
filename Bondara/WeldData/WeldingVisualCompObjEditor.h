#pragma once
// The editor of a composite welding object: one group of identical seams. It owns the shared
// parameters and the registry of the seams' models, makes and recognises the host objects of
// both kinds, reads and writes what they store, and keeps the welded parts and the plane.
#include <memory>
#include <string>
#include <vector>

#include "molvane/CompObjParam.h"
#include "molvane/ModelStorage.h"
#include "vtapi/VtModel3D.h"

class Configuration;

class WeldingVisualCompObjEditor {
 public:
  static const std::wstring WELDING_SINGLE_PLUGIN_GUID;
  static const std::wstring WELDING_COMP_PLUGIN_GUID;
  // The commands the host runs when the user edits an object of either kind.
  static constexpr int32_t singleObjEditCommand = 999;
  static constexpr int32_t compObjEditCommand = 998;

  WeldingVisualCompObjEditor();
  virtual ~WeldingVisualCompObjEditor();

  // -- parameters
  CompObjParam& getCompObjParam() { return m_param; }
  const CompObjParam& getCompObjParam() const { return m_param; }
  void initCompObjParam(const Configuration& config);
  void setMassParam(std::wstring massParam);
  void fillCommonParamBySeamlineParams(const WeldingModuleTransParam& otherParams, const std::wstring& massParam);
  // Only the seam count of the block: the given count plus the seams registered.
  void fillSeamlineParamsByCommonParam(WeldingModuleTransParam& params, unsigned seamsCount);

  // -- host objects
  bool isWeldingObj(vtapi::IModelObjectPtr weldingObj);
  vtapi::IModelObjectPtr createWeldingSingleTreeObject(vtapi::IVeltraDocument3DPtr doc3D);
  void createWeldingSingleTmpObj(vtapi::IModelObjectPtr weldingObj);
  vtapi::IModelObjectPtr createWeldingCompTreeObject(vtapi::IUserFolderPtr workFolder,
                                                     vtapi::IVeltraDocument3DPtr doc3D);
  void createWeldingCompTmpObj(vtapi::IModelObjectPtr weldingObj);
  // Name, colour and tree icon of the composite object.
  void setPropertyParams(vtapi::IModelObjectPtr compObj);
  void SetUserFeatureIcon(vtapi::IAPIObjectPtr obj);

  // -- models
  bool addCompObject(vtapi::IModelObjectPtr compObj);
  void addObject(unsigned objID, vtapi::IModelObjectPtr singleObj, bool read);
  void addObject(unsigned objID, vtapi::IModelObjectPtr singleObj, WeldingModelPtr singleObjModel);
  WeldingModelPtr getModelByID(unsigned objID) const { return m_model->getModelByID(objID); }
  void deleteObj(unsigned objID) { m_model->deleteObj(objID); }
  COLORREF getObjectColor(unsigned objID) const { return m_model->getObjectColor(objID); }
  void clearModels() { m_model->clear(); }
  void writeModels(vtapi::IModelObjectPtr compObj);
  void writeModel(unsigned objID, vtapi::IModelObjectPtr singleObj);

  // -- welded parts and plane
  bool addRemoveWeldedPartByObj(vtapi::IModelObjectPtr weldedPartObj);
  void getWeldedParts(std::vector<vtapi::IModelObjectPtr>& weldedParts) const;
  void setWeldedParts(const std::vector<vtapi::IModelObjectPtr>& weldedParts);
  vtapi::IModelObjectPtr getPlane(bool& isSpecified) const;
  void setPlane(vtapi::IModelObjectPtr plane);

 private:
  // The library path, library name, edit command and plug-in identifier of a new object.
  static void stampLibraryAttributes(const vtapi::IModelObjectPtr& object, int32_t editCommand);
  static void stampPluginId(const vtapi::IModelObjectPtr& object, const std::wstring& pluginId);
  static CompTrObject wrapUserObject(const vtapi::IModelObjectPtr& object);
  static CompTrObject wrap(const vtapi::IModelObjectPtr& object);

  CompObjParam m_param;
  std::shared_ptr<CommonCompObjModel> m_model;
};

namespace waf {

// The seam number stored in a single welding object.
int getSeamNumber(vtapi::IModelObjectPtr obj);
// The colour stored in a welding object.
COLORREF getObjectColor(vtapi::IModelObjectPtr obj);

}  // namespace waf
