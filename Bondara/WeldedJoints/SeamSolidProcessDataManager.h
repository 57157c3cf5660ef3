#pragma once
// What the seams-to-solids process decides about: the welded seams of the work part taken into
// solid bodies (each with its mark), how they are chosen (every seam, or the seams of picked
// components), whether they give one united body or a body per seam, and the seam-solid
// operation that keeps the choice in the part. It reads the part's operation when there is one
// and makes a new one otherwise, switches each seam's designation off while a body takes its
// place, and names the bodies and gives them the seams' material.
#include <string>
#include <utility>
#include <vector>

#include "WeldData/WeldsChecker.h"
#include "molvane/WeldingSolidModel.h"
#include "vtapi/VtModel3D.h"

class SeamSolidProcessDataManager {
 public:
  using SeamEntry = std::pair<bool, vtapi::IModelObjectPtr>;

  SeamSolidProcessDataManager();
  SeamSolidProcessDataManager(const SeamSolidProcessDataManager&) = delete;
  SeamSolidProcessDataManager& operator=(const SeamSolidProcessDataManager&) = delete;

  // The part's seams and its first seam-solid operation, whose model is read.
  void init(const vtapi::IPartPtr& part);
  // Only an operation of type 584 that carries the class identifier of seam solids.
  static bool isWeldingSolidObj(const vtapi::IModelObjectPtr& object);
  // kg: the bodies the part's seam-solid operations (those not excluded) give.
  static double seamSolidsMass(const vtapi::IPartPtr& part);

  // The component of the part the picked object belongs to, as the checker knows it.
  vtapi::IModelObjectPtr findComponent(const vtapi::IModelObjectPtr& picked) const;
  // The seams the checker pairs with the component, by handle.
  std::vector<vtapi::IModelObjectPtr> getSeams(const vtapi::IModelObjectPtr& component) const;
  // Every seam of the checker, marked, in its order.
  void allSeams(std::vector<SeamEntry>& seams) const;
  // The seams of the picked components (with common, those joining every one of them), marked.
  void seamsFromComponents(bool common);

  void setMethod(SeamSelectMethod method);
  SeamSelectMethod method() const { return m_editor.model()->m_selectMethod; }
  void setReslultType(SeamSolidResultType type) { m_editor.model()->m_resultType = type; }
  SeamSolidResultType resultType() const { return m_editor.model()->m_resultType; }
  // The seam list for the method; the marks it had are lost.
  void updateSeamsByComponents();
  // Picks the component, or unpicks it when it is picked.
  void addRemoveComponent(const vtapi::IModelObjectPtr& component);
  // An index at or past the end is ignored.
  void setCheckState(unsigned index, bool checked);
  const std::vector<SeamEntry>& seams() const { return m_seams; }

  // The marks into the model; the model into the operation; a new operation in the part.
  void syncChecked();
  void writeModel();
  void createModelObject(const vtapi::IPartPtr& part);
  // Each seam's designation flag off when it is taken into the solid, on otherwise.
  void updateSeamDesignationsVisibility();
  // Names the operation's bodies after their seams and gives them the seams' material.
  void updateMaterials();

  WeldingSolidModelPtr model() const { return m_editor.model(); }
  const vtapi::IModelObjectPtr& modelObject() const { return m_modelObject; }
  std::wstring& name() { return m_name; }
  const std::vector<vtapi::IModelObjectPtr>& componentsList() const { return m_components; }

 private:
  // The name a body of the seam gets in a body per seam: "<owning feature> <seam>".
  static std::wstring bodyName(const vtapi::IModelObjectPtr& seam);
  static void applyMaterial(const vtapi::IModelObjectPtr& body, const WeldingEditor& seam);

  std::vector<SeamEntry> m_seams;
  std::vector<vtapi::IModelObjectPtr> m_components;
  vtapi::IModelObjectPtr m_modelObject;
  WeldingSolidModelEditor m_editor;
  std::wstring m_name;
  WeldsChecker m_welds_checker;
  std::vector<std::wstring> m_resBodiesNames;
};
