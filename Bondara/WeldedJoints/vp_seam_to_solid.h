#pragma once
// The process that turns welded seams of the work part into solid bodies: the seam list with
// its marks, the selection method (every seam, or the seams of picked components), the picked
// components, the result type (one united body or a body per seam) and the object's name; Enter
// creates the part's seam-solid operation or rewrites the one being edited, in one undo step.
#include <memory>

#include "Frame/WeldingProcessBase.h"
#include "WeldedJoints/SeamSolidProcessDataManager.h"

class SeamToSolidProcess : public WeldingProcessBase {
 public:
  explicit SeamToSolidProcess(WeldingMngPtr appMng);
  ~SeamToSolidProcess() override;
  SeamToSolidProcess(const SeamToSolidProcess&) = delete;
  SeamToSolidProcess& operator=(const SeamToSolidProcess&) = delete;

  bool OnButtonClick(int32_t buttonID) override;
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  bool OnButtonUpdate(int32_t buttonID, bool& enable, int& check) override;
  // The host reports the seam list's marks and selection as item events too.
  bool OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool select) override;
  bool OnCheckItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool checked) override;
  int contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring& reason) override;
  bool runProcess() override;
  bool init() override;
  hlp22::CommandResult endExecute() override;
  void updateHighlighting() override;
  std::wstring getProcessName() const override;
  // Picks or unpicks the component of the object; always true.
  bool receiveMouseDown(const vtapi::IModelObjectPtr& object);
  using WeldingProcessBase::receiveMouseDown;
  bool PlacementChange(const vtapi::IModelObjectPtr& object) override;
  void resetState() override {}
  void OnCommandHelp(int topic) override;
  int getHintId() override;
  bool filterEntity(const vtapi::IModelObjectPtr& object) override;
  void createHotPoints() override {}
  bool updateHotPoints() override { return false; }
  void UpdateDoubleEdit() override {}

  const SeamSolidProcessDataManager& builder() const { return m_builder; }

 private:
  void createControls();
  void createPropertyTab();
  bool updateControls();
  // The selected row and the marks of the seam list into the manager; false without the list.
  bool readSeamList(const vtapi::IPropertyControlPtr& control);
  void refresh();

  SeamSolidProcessDataManager m_builder;
  bool m_processResult = false;
  std::unique_ptr<EditFeatureHelper> m_RollBack;
  int32_t m_selectedSeamIndex = -1;
};
