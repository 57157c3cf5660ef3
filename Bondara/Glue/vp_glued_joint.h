#pragma once
// The glued-joint process: the designer picks faces, bodies or contours of the two sides, the
// contact areas found between them are previewed and listed, each included or left out, the
// glue and the designation are set on the panel, and a confirmed joint is written into the
// model as its composite and single gluing objects.
#include <memory>

#include "Frame/WeldingProcessBase.h"
#include "Glue/ed_gluing_editor.h"
#include "WeldData/LeaderLineControlsHelper.h"
#include "WeldData/Render.h"
#include "hlp22/Scopes.h"

enum GluingProcessState : int32_t {
  gps_Unknown = 0,
  gps_RefObjs1 = 1,
  gps_RefObjs2 = 2,
  gps_Plane = 3,
  gps_GluedParts = 4,
  gps_RefLeader = 5,
};

enum GluingProcessResult : int32_t { gpr_Unknown = 0, gpr_Enter = 1, gpr_Esc = 2, gpr_Brush = 3 };

using RenderPhantomPtr = std::shared_ptr<hlp::IRenderPhantom>;
using GluingEditFeatureHelperPtr = std::unique_ptr<EditFeatureHelper>;
using GluingLeaderLinePtr = std::unique_ptr<LeaderLineControlsHelper>;

class GluedJointVisualProcess : public WeldingProcessBase {
 public:
  static constexpr int32_t kCommand = 18;
  static constexpr int32_t kHelpTopic = 18;

  explicit GluedJointVisualProcess(WeldingMngPtr appMng);
  ~GluedJointVisualProcess() override;

  // -- special toolbar, panel and context menu
  bool OnButtonClick(int32_t id) override;
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t command) override;
  bool OnButtonUpdate(int32_t id, bool& enable, int& checked) override;
  bool OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) override;
  bool OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool selected) override;
  int contextMenuState(int32_t id, bool& enable, int32_t& checked, std::wstring& text) override;
  bool ContextMenuClick(int32_t) override { return false; }

  // -- life cycle
  bool runProcess() override;
  bool init() override;
  hlp22::CommandResult endExecute() override;
  void restart() override;
  void resetState() override;
  void Run() override;
  std::wstring getProcessName() const override;
  void OnCommandHelp(int topic) override;

  // -- display
  void redrawPhantom() override;
  void destroyPhantom() override {}
  void updateHighlighting() override;
  void setVisiblePhantom(bool visible) override;
  void highlightPhantomFace(uint32_t index);
  void setEnterEnable() override;
  int getHintId() override;
  bool setProcessHintAndMenu();

  // -- picking
  bool receiveMouseMove(const hlp22::ProcPickData& pick, const vtapi::IModelObjectPtr& obj) override;
  bool receiveMouseUp(const MbCartPoint3D& point, const MbVector3D& vector, double value, bool flag) override;
  bool receiveMouseDrag(const hlp22::ProcPickData& pick) override;
  bool PlacementChange(const vtapi::IModelObjectPtr& obj) override;
  bool FilterObject(const vtapi::IModelObjectPtr& obj) override;
  bool CreateTakeObject(const vtapi::IModelObjectPtr& obj) override;
  bool ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t kind) override;
  void initSelection() override;
  bool filterEntity(const vtapi::IModelObjectPtr& obj) override;
  hlp22::FilterResult filterProcessObjs(const vtapi::IModelObjectPtr& obj) override;
  bool receiveMouseDown(const vtapi::IModelObjectPtr& obj);
  using WeldingProcessBase::receiveMouseDown;

  // -- hot points: the process has none
  void createHotPoints() override {}
  bool updateHotPoints() override { return false; }
  void UpdateDoubleEdit() override {}
  void GetLCSMatrix(MbMatrix3D&) override {}
  bool OnEndEdit() override;

  // -- panel
  void setVisibleControls(bool visible) override;
  void createControls();
  void createComponentsTab();
  void createJointAreaTab();
  void createParams();
  void createPropertyTab();
  bool updateControls();
  void updatePropertyTab();

  bool initObj();
  void calcProcessResult();
  void clear();
  // The glued parts follow the objects of the sides.
  void syncGluedObjs();
  void setRequestPlacement();
  void setProcessState(GluingProcessState state) { m_processState = state; }
  bool checkProcessState(GluingProcessState state) const { return m_processState == state; }
  void setProcessResult(GluingProcessResult result) { m_processResult = result; }
  void setEdit(bool edit) { m_edit = edit; }

  GluingProcessState getProcessState() const { return m_processState; }
  GluingProcessResult getProcessResult() const { return m_processResult; }
  bool isEdit() const { return m_edit; }
  bool isEnterEnable() const { return m_enterEnable; }
  const GluingVisualEditorPtr& getEditor() const { return m_maker; }

 private:
  // The full refresh after a change made on the panel (with Enter's state before the hint
  // when asked).
  void refreshAll(bool withEnter);
  // Highlighting, phantom, manipulator, panel and hint after objects were taken.
  void refreshAfterTaking();
  bool changeGridValue(const vtapi::IPropertyGridPtr& grid);
  bool chooseMaterial();
  void commandOnSide(const vtapi::IPropertyControlPtr& control, int32_t command, bool& refreshPanel, bool& refreshAll);
  void commandOnGluedParts(int32_t command);
  void fillObjectList(int32_t listId, const std::vector<vtapi::IModelObjectPtr>& objects, bool active);
  void fillPropertyGrid();

  GluingProcessState m_processState = gps_Unknown;
  GluingProcessResult m_processResult = gpr_Unknown;
  GluingVisualEditorPtr m_maker;
  RenderPhantomPtr m_visualData;
  bool m_enterEnable = false;
  bool m_edit = false;
  GluingEditFeatureHelperPtr m_editHelper;
  GluingLeaderLinePtr m_leaderLine;
};
