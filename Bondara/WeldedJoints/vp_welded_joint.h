#pragma once
// The welded-joint process: the designer picks edges, curves or faces between parts, the
// process builds one seam along each path, shows their phantoms, and Enter writes the joint
// (a composite welding object with its seams) into the model. Started on a joint (or one of
// its seams) that the host edits, it edits that joint instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Frame/WeldingProcessBase.h"
#include "WeldData/LeaderLineControlsHelper.h"
#include "WeldData/SectionDisposer.h"
#include "WeldData/WeldingPathsMaker.h"
#include "WeldData/WeldingVisualProcessDataManager.h"
#include "WeldData/WeldsChecker.h"
#include "molvane/WeldingEnums.h"

// What a click in the model picks.
enum WeldingProcessState : int32_t {
  wps_Unknown = 0,
  wps_RefObjs1 = 1,           // objects of the first set (or of the single list)
  wps_RefObjs2 = 2,           // objects of the second set
  wps_Plane = 3,              // the designation plane
  wps_HPValueByObj = 4,       // the value of the active hot point from an object
  wps_WeldedParts = 5,        // a welded part
  wps_ActiveSurfaceEdge = 6,  // the edge of the active surface
};

// How the process is being ended.
enum WeldingProcessResult : int32_t { wpr_Unknown = 0, wpr_Enter = 1, wpr_Esc = 2, wpr_Brush = 3 };

class WeldedJointVisualProcess : public WeldingProcessBase {
 public:
  // A realistic section fragment: its display name and "<archive>|<entry>".
  using SectionFragment = std::pair<std::wstring, std::wstring>;

  explicit WeldedJointVisualProcess(WeldingMngPtr appMng);
  ~WeldedJointVisualProcess() override;

  // -- life cycle
  bool init() override;
  bool runProcess() override;
  hlp22::CommandResult endExecute() override;
  void restart() override;
  void resetState() override;
  std::wstring getProcessName() const override;
  void OnCommandHelp(int topic) override;
  int getHintId() override;

  // -- toolbar and panel commands
  bool OnButtonClick(int32_t buttonID) override;
  bool OnButtonUpdate(int32_t buttonID, bool& enable, int& check) override;
  bool OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;

  // -- values changed and lines chosen on the panel
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool select) override;
  bool OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) override;

  // -- picking, highlighting and phantoms
  void initSelection() override;
  bool receiveMouseDown(const vtapi::IModelObjectPtr& object);
  using WeldingProcessBase::receiveMouseDown;
  bool receiveMouseMove(const hlp22::ProcPickData& pickData, const vtapi::IModelObjectPtr& selectObj) override;
  bool PlacementChange(const vtapi::IModelObjectPtr& object) override;
  bool CreateTakeObject(const vtapi::IModelObjectPtr& object) override;
  bool ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t selectionType) override;
  bool FilterObject(const vtapi::IModelObjectPtr& object) override;
  bool filterEntity(const vtapi::IModelObjectPtr& object) override;
  hlp22::FilterResult filterProcessObjs(const vtapi::IModelObjectPtr& object) override;
  void updateHighlighting() override;
  void redrawPhantom() override;
  void destroyPhantom() override;
  void setVisiblePhantom(bool visible) override;
  void updateManipulator() override;
  void updateSeams();
  void updateAutoExtensionSurfaces();
  // The active editor's welded parts again from the seam paths.
  void syncWeldedObjs();
  void setTangentEdges(bool tangent) { m_tangentsEdges = tangent; }
  void setRequestPlacement();

  // -- hot points of the seam depths
  void createHotPoints() override;
  bool updateHotPoints() override;
  bool isVisibleHotPoints(int32_t hpType) override;
  bool applyValueFromHotPoint(int32_t hpType, double value) override;
  double getValueForHotPoint(int32_t hpType) override;
  void resetDepths();
  void getHPRangeToDoubleEdit(int32_t hpType, double& minValue, double& maxValue) override;
  void correctHPValueToDoubleEdit(int32_t hpType, double& value) override;
  bool OnEndEdit() override;
  void UpdateDoubleEdit() override;
  bool beginMouseMove(const hlp22::ProcPickData& pickData) override;
  bool receiveMouseDrag(const hlp22::ProcPickData& pickData) override;
  bool receiveMouseUp(const MbCartPoint3D& point, const MbVector3D& direction, double scale, bool endDrag) override;

  // -- the section manipulator and the context menu
  bool RotateManipulator(int32_t id, double x0, double y0, double z0, double axisX, double axisY, double axisZ,
                         double angle, bool fromEdit) override;
  bool MoveManipulator(int32_t id, double vx, double vy, double vz, double delta, bool fromEdit) override;
  bool ChangeManipulatorValue(int32_t id, vtapi::vtManipulatorPrimitiveEnum primitive, double value) override;
  int contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring& reason) override;
  bool ContextMenuClick(int32_t command) override;

  // -- realistic sections
  // The fragments of the seam type's archive, read again when the archive is another one.
  void initRealisticVLE();
  void setCurrentSectionIndex(int32_t index) { m_currentSectionFragmentIndex = index; }
  void setSectionFragmentParams(bool initOnly);

  // -- state
  void setProcessState(WeldingProcessState state) { m_processState = state; }
  bool checkProcessState(WeldingProcessState state) const { return m_processState == state; }
  WeldingProcessState getProcessState() const { return m_processState; }
  void setProcessResult(WeldingProcessResult result) { m_processResult = result; }
  WeldingProcessResult getProcessResult() const { return m_processResult; }
  void setEdit(bool edit) { m_edit = edit; }
  bool isEdit() const { return m_edit; }
  bool isEnterEnabled() const { return m_enterEnable; }
  WeldingSeamTypeEnum getSeamType() const { return m_dataMng.getActiveCompObjParam().getSeamType(); }
  const WeldingVisualProcessDataManager& dataMng() const { return m_dataMng; }
  const WeldingPathsMaker& pathsMaker() const { return m_pathsMaker; }
  WeldingPathsMaker& pathsMaker() { return m_pathsMaker; }
  const std::wstring& sectionsLibName() const { return m_sectionsLibName; }
  const std::vector<SectionFragment>& sectionsFragments() const { return m_sectionsFragments; }
  int32_t currentSectionFragmentIndex() const { return m_currentSectionFragmentIndex; }

  bool initObj();
  void calcProcessResult();

  // The panel: the seam-type buttons and six tabs; filled from the joint, with the rules that
  // show and hide its controls.
  void createControls();
  bool updateControls();
  void setVisibleControls(bool visible) override;
  // The additional tab alone (after a hot point's value changed).
  void updateAdditionalTab();

 private:
  // -- life cycle helpers
  bool initWhenCreating(const Configuration* configuration);
  void initWhenEditing(const vtapi::IModelObjectPtr& edited);
  void chooseStoredSectionFragment();
  void takeStoredSectionValues(const SectionFragment& fragmentEntry);
  // Tells the user that the archive or some of its sections cannot be read, once for as long as
  // the archive's file stays as it is (a restarted command or another seam type says nothing
  // more).
  void reportUnreadableSections(const std::wstring& archive, bool archiveRead, const std::vector<std::wstring>& damaged);
  void commit();
  void closeTemporaryDocuments();
  Configuration* workConfiguration() const;

  // -- picking helpers
  bool pickIntoSets(const vtapi::IModelObjectPtr& object);
  bool pickTrajectory(const vtapi::IModelObjectPtr& object);
  bool pickSurface(const vtapi::IModelObjectPtr& object);
  bool pickActiveSurfaceEdge(const vtapi::IModelObjectPtr& object);
  std::vector<vtapi::IModelObjectPtr> similarObjects(const vtapi::IModelObjectPtr& object) const;
  uint64_t currentSetIndex() const { return m_processState == wps_RefObjs1 ? 0 : 1; }
  void highlightSets();
  void highlightSurfaces();
  void highlightTrajectories();
  void highlightWeldedParts();
  // After a switch of the context menu that redraws at once.
  void refreshFromMenu();
  // After a pick that was taken: the refresh of the picking events.
  void refreshAfterPick(bool seams, bool hotPoints);

  // -- command helpers
  void refreshAll();      // highlighting, phantom, manipulator, value edit, controls
  void refreshVisible();  // phantoms shown, hot points, value edit, highlighting, controls
  bool changeSeamType(WeldingSeamTypeEnum type);
  bool commandPlane(int32_t buttonID);
  bool commandObjectsList(int32_t buttonID);
  bool commandSetList(uint64_t set, int32_t buttonID);
  bool commandPathMode(int32_t buttonID);
  bool commandDensity();
  bool commandWeldedParts(int32_t buttonID);
  bool commandSectionWay(int32_t buttonID);
  bool commandActiveSurfaceEdge(int32_t buttonID);
  bool commandDesignationType(int32_t buttonID);
  bool commandMaterial(int32_t buttonID);
  bool commandSectionChoice(int32_t buttonID);
  void extensionCommand();
  void deleteSelectedWeldedParts();
  void swapDepths();
  // The selected lines of a list control, in list order.
  std::vector<int32_t> selectedLines(int32_t controlId);
  void runTakeObject(vtapi::ProcessTypeEnum type);

  // -- value helpers
  void changeWeldRadius(double radius);
  bool changeActiveSeamOnly();
  // The seam at that position of the seam map becomes the active one; false when it is already
  // or there is none.
  bool chooseActiveSeam(int32_t position);
  // The section's mirror, rotation and offsets, for the active seam or all.
  bool changeSectionPlacement(const vtapi::IPropertyControlPtr& control);
  // A value typed into the section variables grid goes into the fragment, which is rebuilt.
  void changeSectionVariable(const vtapi::IPropertyGridPtr& grid);
  void selectionChanged();

  // -- panel helpers
  void createSpecToolbarButtons();
  // An edit list known by its id, showing the texts of textId (its caption, hint and tips).
  vtapi::IPropertyEditListPtr createObjectList(int32_t id, int32_t textId, bool pathTools);
  void createComponentsTab();
  void createTrajectoriesTab();
  void createSectionTab();
  void createAdditionalTab();
  void createPropertyTab();
  void updateSpecToolbarButtons();
  void updateComponentsTab();
  void updateTrajectoriesTab();
  void updateSeamsList();
  void updateSectionTab();
  void updateLeaderLineTab();
  void updatePropertyTab();
  // The list's lines are the objects; the line at selected (and lines selected before) selected.
  void fillObjectList(int32_t controlId, const std::vector<vtapi::IModelObjectPtr>& objects, bool picking,
                      uint64_t selected);
  bool activeSeamOnly();

  WeldingProcessState m_processState = wps_Unknown;
  WeldingProcessResult m_processResult = wpr_Unknown;
  WeldingVisualProcessDataManager m_dataMng;
  bool m_enterEnable = false;
  bool m_edit = false;
  WeldsChecker m_checker;
  vtapi::IVeltraDocument2DPtr m_tempDoc2D;
  std::wstring m_sectionsLibName;
  std::vector<SectionFragment> m_sectionsFragments;
  int32_t m_currentSectionFragmentIndex = 0;
  vtapi::IVeltraDocument2DPtr m_sectionFragment;
  SectionDisposer m_disposer;
  WeldingPathsMaker m_pathsMaker;
  bool m_tangentsEdges = false;
  bool m_isSameEdges = false;
  bool m_isSameFaces = false;
  bool m_isSimilarObjects = true;
  // How many results the paths maker gave when the seams were last built from them (none yet:
  // the seam list asks the paths maker once).
  std::optional<size_t> m_builtResults;
  vtapi::IExternalTessellationObjectPtr m_surfacePhantom;
  std::unique_ptr<EditFeatureHelper> m_editHelper;
  std::unique_ptr<LeaderLineControlsHelper> m_leaderLine;
};
