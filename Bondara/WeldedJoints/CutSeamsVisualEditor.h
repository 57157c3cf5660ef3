#pragma once
// The data and builder of the cut-seams tool: every seam of the assembly that touches a
// component with its cut flag, the seams the chosen cut type allows, and for every component
// the seams that cut it. On confirmation it writes one cut operation into each part that is
// cut, with the part variable that switches it, and deletes the cut operation of each part no
// longer cut.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "WeldData/WeldsChecker.h"
#include "molvane/WeldingCutModel.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtModel3D.h"

class CutSeamsVisualEditor {
 public:
  using CutSeam = std::pair<bool, vtapi::IModelObjectPtr>;
  using CutComponents = std::map<vtapi::IModelObjectPtr, std::vector<vtapi::IModelObjectPtr>, WeldsChecker::cmpIUnknown>;

  CutSeamsVisualEditor();
  ~CutSeamsVisualEditor();

  // Fills the editor for one run: the seams the checker pairs with components, every one
  // flagged, filtered for the cut contours.
  void init(vtapi::IPartPtr workPart, vtapi::IVeltraDocument3DPtr doc);
  // The allowed seams for the current cut type (a seam not allowed loses its flag for good)
  // and the cut components.
  void filterAllowedCutSeams();
  // The cut components from the flags of the allowed seams.
  void fillCutComponents();
  // Appends each component the seam cuts that is not yet in the list.
  void findComponentsBySeam(const vtapi::IModelObjectPtr& seam, std::vector<vtapi::IModelObjectPtr>& components) const;
  bool isCutTypeAllowed(const vtapi::IModelObjectPtr& seam, SeamCutType cutType) const;
  // Writes the cut operations into the parts and deletes those of parts no longer cut.
  void createModelObject();
  // The part's cut operation (only an operation of the cut class counts), or null.
  vtapi::IModelObjectPtr findPluginOperation(const vtapi::IPartPtr& part) const;

  SeamCutType getSeamCutType() const { return m_seamCutType; }
  void setSeamCutType(SeamCutType type) { m_seamCutType = type; }
  const std::wstring& name() const { return m_name; }

  std::vector<CutSeam> m_CutSeams;
  std::vector<uint64_t> m_filteredSeams;
  CutComponents m_CutComponents;

 private:
  void createOperation(const vtapi::IModelObjectPtr& comp, const std::vector<vtapi::IModelObjectPtr>& seams);
  bool UpdateModel(const vtapi::IPartPtr& part, const std::vector<vtapi::IModelObjectPtr>& seams);
  void createPluginOperation(const vtapi::IPartPtr& part, const std::vector<vtapi::IModelObjectPtr>& seams);
  void writePluginOperation(const vtapi::IModelObjectPtr& operation, const std::vector<vtapi::IModelObjectPtr>& seams);
  void addCutVariables(const vtapi::IPartPtr& part, const vtapi::IModelObjectPtr& operation);
  void deleteUncutOperations();

  SeamCutType m_seamCutType = scm_CutContours;
  std::wstring m_name;
  std::wstring m_errorString;
  std::wstring m_variableName;
  bool m_isError = false;
  WeldsChecker m_welds_checker;
  WeldingCutModelEditor m_cutEditor;
  vtapi::IVeltraDocument3DPtr docAssm;
};
