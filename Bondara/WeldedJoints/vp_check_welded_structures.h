#pragma once
// The check of welded structures: the user chooses a question about the welded structure of
// the part, the components (or seams) it is asked for and the options; the answers are listed
// in a grid and highlighted. Nothing in the document changes.
#include "Frame/WeldingProcessBase.h"
#include "WeldData/WeldsChecker.h"

class CheckSeamsProcess : public WeldingProcessBase {
 public:
  explicit CheckSeamsProcess(WeldingMngPtr appMng);

  bool OnButtonClick(int32_t buttonID) override;
  bool OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  bool OnSelectItem(const vtapi::IPropertyControlPtr& control, int32_t index, bool select) override;
  int contextMenuState(int32_t commandId, bool& enable, int32_t& checked, std::wstring& reason) override;
  bool runProcess() override;
  bool init() override;
  hlp22::CommandResult endExecute() override;
  void updateHighlighting() override;
  std::wstring getProcessName() const override;
  // The check has nothing to confirm: Esc and Help only.
  hlp22::SpecPropertyToolBarEnum getSpecToolBarType() override { return hlp22::pnEscHelp; }
  bool PlacementChange(const vtapi::IModelObjectPtr& object) override;
  bool ProcessingGroupObjects(const std::vector<vtapi::IModelObjectPtr>& objects, int32_t selectionType) override;
  void resetState() override {}
  void initSelection() override;
  void OnCommandHelp(int topic) override;
  int getHintId() override;
  bool filterEntity(const vtapi::IModelObjectPtr& object) override;

  // Toggles the object a pick stands for among the objects to check.
  bool receiveMouseDown(const vtapi::IModelObjectPtr& selectObj);
  using WeldingProcessBase::receiveMouseDown;
  // The part of the work part whose result bodies include the body.
  vtapi::IModelObjectPtr getPartFromBody(const vtapi::IModelObjectPtr& obj) const;

  const WeldsChecker& checker() const { return m_checker; }

 private:
  WeldsChecker::WeldComps checkObjects() const;
  WeldsChecker::WeldComps results() const;
  void createControls();
  bool updateControls();
  void fillObjectsList();
  void fillResultsGrid();
  // The component a body stands for: its own instance, else its part, else itself.
  vtapi::IModelObjectPtr componentOfBody(const vtapi::IModelObjectPtr& body) const;
  void changeMode(CheckSeamsEnum mode);
  void removeSelectedObjects();
  void recalculate();
  // The shown results are out of date; with collect, the relations too.
  void markOutOfDate(bool collect);
  void objectsChanged();

  WeldsChecker m_checker;
  CheckSeamsEnum m_checkType = CheckSeamsEnum::ShowNotWelded;
  bool m_checkCommonComps = false;
  bool m_checkUnVisibleComps = true;
  bool m_checkRapidCalculate = false;
  // Nothing is shown before the first recalculation, so the link is offered from the start.
  bool m_needRecalculate = true;
  bool m_needInit = false;
};
