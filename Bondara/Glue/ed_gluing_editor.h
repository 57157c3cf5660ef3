#pragma once
// The editor of one glued joint: its single gluing object in the work part (which keeps the
// gluing model) and its composite gluing object in the gluing folder (which the user selects),
// typed access to the model's values, the sides and glued parts, and the commit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "molvane/GluingRebuilder.h"
#include "molvane/WeldingTypes.h"
#include "vtapi/VtModel3D.h"

struct GluingPropertyParam {
  std::wstring m_name;
  COLORREF m_color = 0;
};

class GluingVisualEditor : public BaseGluingEditor {
 public:
  static const std::wstring GLUING_SINGLE_PLUGIN_GUID;
  static const std::wstring GLUING_COMP_PLUGIN_GUID;
  // The commands under which the host later edits the single object and the joint.
  static constexpr int32_t singleObjEditCommand = 994;
  static constexpr int32_t compObjEditCommand = 993;

  GluingVisualEditor();
  explicit GluingVisualEditor(GluingModelPtr model);
  ~GluingVisualEditor() override;
  GluingVisualEditor(const GluingVisualEditor&) = delete;
  GluingVisualEditor& operator=(const GluingVisualEditor&) = delete;

  // Creates the joint's two objects (no object to edit) or loads the composite given.
  bool init(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IUserFolderPtr workFolder, vtapi::IModelObjectPtr editObj,
            std::wstring nextName);
  void createOrEdit(vtapi::IUserFolderPtr weldingFolder);
  // Hands both objects to the host's clearing: a new one leaves the model.
  void clear();
  void addObjInModel(vtapi::IVeltraDocument3DPtr doc3D, vtapi::IModelObjectPtr singleObj, bool read);
  vtapi::IModelObjectPtr createGluingSingleTreeObject(vtapi::IVeltraDocument3DPtr doc3D);
  vtapi::IModelObjectPtr createGluingCompTreeObject(vtapi::IUserFolderPtr workFolder, vtapi::IVeltraDocument3DPtr doc3D);
  void createGluingSingleTmpObj(vtapi::IModelObjectPtr obj);

  // -- model values
  void setPlane(vtapi::IModelObjectPtr plane);
  vtapi::IModelObjectPtr getPlane(bool& isSpecified) const;
  void setRefLeader(vtapi::IModelObjectPtr entityObj);
  vtapi::IModelObjectPtr getRefLeader() const;
  void setTextLeader(std::wstring text);
  std::wstring getTextLeader() const;
  void setNumLeader(std::wstring text);
  std::wstring getNumLeaderStr() const;
  // The joint number of the number text; -1 without one.
  int getNumLeader() const;
  void setGluedMode(GluingBuildType gluedMode);
  GluingBuildType getGluedMode() const;
  void setMaterialXml(const std::wstring& xml);
  void getMaterialLocation(std::wstring& materialLocation) const;
  void getMaterialName(std::wstring& materialName) const;
  void setDensity(double density);
  bool getDensity(double& density) const;
  void setThickness(double thickness);
  bool getThickness(double& thickness) const;
  void setKFilling(double kFilling);
  bool getKFilling(double& kFilling) const;
  void setArround(bool arround);
  bool getArround() const;
  void setDrawGlue(bool val);
  bool getDrawGlue() const;

  // -- glued parts and sides
  void getGluedParts(std::vector<vtapi::IModelObjectPtr>& gluedParts) const;
  void setGluedParts(const std::vector<vtapi::IModelObjectPtr>& gluedParts);
  bool addRemoveGluedPartByObj(vtapi::IModelObjectPtr gluedPartObj);
  void addRemoveObj(vtapi::IModelObjectPtr gluObj, size_t ind);
  void removeObj(size_t indSet, size_t index);
  void removeObjs();
  // The two faces of a contact record; false, leaving them, past the last record.
  bool getContactFaces(size_t index, vtapi::IModelObjectPtr& face1, vtapi::IModelObjectPtr& face2) const;
  void getGluObjs(size_t indSet, std::vector<vtapi::IModelObjectPtr>& refs) const;
  void setGluObjs(size_t indSet, const std::vector<vtapi::IModelObjectPtr>& refs);

  vtapi::IModelObjectPtr m_singleObj;
  vtapi::IModelObjectPtr m_compObj;
  GluingPropertyParam m_objParam;
  bool m_edit = false;

 private:
  GluingModelPtr addObject(vtapi::IModelObjectPtr singleObj, bool read);
  void writeModel();
};

using GluingVisualEditorPtr = std::shared_ptr<GluingVisualEditor>;
