#pragma once
// The process that cuts seams out of the welded parts: it lists the seams that can be cut with
// the chosen cut type and the components they cut, lets the user choose the seams, highlights
// the components, asks for confirmation and lets its editor write the cut operations.
#include "Frame/WeldingProcessBase.h"
#include "WeldData/WeldsChecker.h"
#include "WeldedJoints/CutSeamsVisualEditor.h"

class CutSeamsProcess : public WeldingProcessBase {
 public:
  explicit CutSeamsProcess(WeldingMngPtr appMng);
  ~CutSeamsProcess() override;

  bool OnButtonClick(int32_t buttonID) override;
  bool OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  bool OnButtonUpdate(int32_t buttonID, bool& _enable, int& check) override;
  bool OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool check) override;
  bool OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool select) override;
  int contextMenuState(int32_t commmandId, bool& enable, int32_t& checked, std::wstring& reasonStr) override;
  bool runProcess() override;
  bool init() override;
  hlp22::CommandResult endExecute() override;
  void updateHighlighting() override;
  std::wstring getProcessName() const override;
  void resetState() override {}
  void OnCommandHelp(int ID) override;
  int getHintId() override;
  // Nothing in the model can be picked while the process runs.
  bool filterEntity(const vtapi::IModelObjectPtr&) override { return false; }
  void createHotPoints() override {}
  bool updateHotPoints() override { return false; }
  void UpdateDoubleEdit() override {}

  const CutSeamsVisualEditor& editor() const { return m_editor; }

 private:
  void createControls();
  bool updateControls();
  void updateCutMode();
  void updateSeamsList();
  void updateComponentsList();
  // Asks whether the listed parts are to be cut; false without a part to cut.
  bool cutSeamsWarning();

  CutSeamsVisualEditor m_editor;
  WeldsChecker m_checker;
  bool m_processResult = false;
  int32_t m_selectedSeamIndex = -1;
};
