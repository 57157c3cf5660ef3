#pragma once
// A process whose work the library does not do yet: it runs with its caption and hint and
// ends on Enter with Ok and on Esc with Cancel, changing nothing.
#include "Frame/WeldingProcessBase.h"

class StubProcess : public WeldingProcessBase {
 public:
  StubProcess(WeldingMngPtr appMng, int captionId, int hintId);

  bool OnButtonClick(int32_t id) override;
  hlp22::CommandResult endExecute() override { return m_result; }
  std::wstring getProcessName() const override;
  void resetState() override {}
  void OnCommandHelp(int) override {}
  int getHintId() override { return m_hintId; }

 private:
  int m_captionId;
  int m_hintId;
  hlp22::CommandResult m_result = hlp22::Cancel;
};
