#pragma once
// The resistance (spot) welding process: the designer picks faces, curves or points of sheets,
// each picked object gets a single spot object with its spots drawn at once, the welded parts
// follow the picks, the panel sets the method, contact plane, spots or seam and designation,
// and a confirmed joint is written into the model as one composite with its spot objects.
#include <memory>

#include "Frame/WeldingProcessBase.h"
#include "Resistance/ed_resistance_editor.h"
#include "WeldData/LeaderLineControlsHelper.h"
#include "hlp22/Scopes.h"

enum ResistanceProcessState : int32_t {
  rps_Unknown = 0,
  rps_RefObjs1 = 1,
  rps_WeldedParts = 2,
  rps_Plane = 3,
  rps_ContactPlane = 4,
};

enum ResistanceProcessResult : int32_t { rpr_Unknown = 0, rpr_Enter = 1, rpr_Esc = 2, rpr_Brush = 3 };

using EditFeatureHelperPtr = std::unique_ptr<EditFeatureHelper>;
using LeaderLinePtr = std::unique_ptr<LeaderLineControlsHelper>;

class ResistanceJointVisualProcess : public WeldingProcessBase {
 public:
  static constexpr int32_t kCommand = 19;
  static constexpr int32_t kHelpTopic = 19;

  explicit ResistanceJointVisualProcess(WeldingMngPtr appMng);
  ~ResistanceJointVisualProcess() override;

  bool OnButtonClick(int32_t buttonId) override;
  bool OnButtonUpdate(int32_t buttonId, bool& enable, int& check) override;
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t command) override;
  bool OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool selected) override;
  // The plane the offset-plane construction built arrives as a pick.
  bool CreateTakeObject(const vtapi::IModelObjectPtr& object) override;
  int contextMenuState(int32_t comm, bool& enable, int32_t& checked, std::wstring& reason) override;
  bool runProcess() override;
  hlp22::CommandResult endExecute() override;
  void redrawPhantom() override;
  void destroyPhantom() override;
  void updateHighlighting() override;
  std::wstring getProcessName() const override;
  bool receiveMouseMove(const hlp22::ProcPickData& pickData, const vtapi::IModelObjectPtr& object) override;
  bool PlacementChange(const vtapi::IModelObjectPtr& object) override;
  bool FilterObject(const vtapi::IModelObjectPtr& object) override;
  bool ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t selectionType) override;
  void restart() override;
  void resetState() override;
  void initSelection() override;
  void OnCommandHelp(int topic) override;
  int getHintId() override;
  void setVisiblePhantom(bool visible) override;
  // The panel: six tabs built once per run, refreshed from the editor after every change.
  void createControls();
  bool updateControls();
  void setVisibleControls(bool flag) override;
  bool filterEntity(const vtapi::IModelObjectPtr& object) override;
  hlp22::FilterResult filterProcessObjs(const vtapi::IModelObjectPtr& object) override;

  // Applies a pick by the state; true when something changed.
  bool receiveMouseDown(const vtapi::IModelObjectPtr& object);
  using WeldingProcessBase::receiveMouseDown;
  bool initObj();
  void calcProcessResult();
  // The welded parts follow the reference objects.
  void syncResistanceObjs();

  void setProcessState(ResistanceProcessState state) { m_processState = state; }
  bool checkProcessState(ResistanceProcessState state) const { return m_processState == state; }
  void setProcessResult(ResistanceProcessResult result) { m_processResult = result; }
  ResistanceProcessResult getProcessResult() const { return m_processResult; }
  void setEdit(bool edit) { m_edit = edit; }
  bool isEdit() const { return m_edit; }
  bool isEnterEnable() const { return m_enterEnable && m_contactPlane; }
  bool isContactPlane() const { return m_contactPlane; }
  int32_t getSelectedWeldObj() const { return m_selectedWeldObj; }
  void setSelectedWeldObj(int32_t index) { m_selectedWeldObj = index; }
  ResistanceCompObjVisualEditor& getCompObjEditor() { return m_compObjEditor; }

 private:
  void createComponentsTab();
  void createTrajectoriesTab();
  void createSectionTab();
  void createAdditionalTab();
  void createPropertyTab();
  void updateComponentsTab();
  void updateTrajectoriesTab();
  void updateSectionTab();
  void updateAdditionalTab();
  void updateLeaderLineTab();
  void updatePropertyTab();
  // A plane field shows the plane's name; its check box tells a plane given but no longer found.
  // True when the plane is given and found.
  bool showPlaneField(int32_t id, const vtapi::IModelObjectPtr& plane, bool specified, bool picking);

  // Highlighting, phantoms, manipulator and panel after a change.
  void fullRefresh();
  bool commandWeldObjs(int32_t command);
  bool commandContactPlane(int32_t command);
  bool commandDesignationPlane(int32_t command);
  bool commandWeldedParts(int32_t command);
  void editDesignation();
  void switchSingleSeamEditing(bool on);
  // Positions of the selected entries of an edit list, last first.
  std::vector<int32_t> selectedEntries(int32_t listId) const;

  bool acceptsFace(const vtapi::IModelObjectPtr& object) const;
  void refreshAfterPick();
  void commit();

  ResistanceProcessState m_processState = rps_Unknown;
  ResistanceProcessResult m_processResult = rpr_Unknown;
  ResistanceCompObjVisualEditor m_compObjEditor;
  bool m_enterEnable = false;
  bool m_contactPlane = false;
  EditFeatureHelperPtr m_editHelper;
  LeaderLinePtr m_leaderLine;
  int32_t m_selectedWeldObj = -1;
  bool m_edit = false;
  // Hidden while spots stand at points.
  vtapi::IPropertyTabPtr m_additionalTab;
};
