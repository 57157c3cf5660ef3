/*
 * Runs a placeholder process whose button handler records the result that endExecute later
 * returns.
 */
#include "Frame/StubProcess.h"

#include "Frame/LibraryHelpers.h"

StubProcess::StubProcess(WeldingMngPtr appMng, int captionId, int hintId)
    : WeldingProcessBase(std::move(appMng)), m_captionId(captionId), m_hintId(hintId) {}

bool StubProcess::OnButtonClick(int32_t id) {
  // Other buttons are left unhandled and keep the result, initially Cancel.
  if (id != hlp22::pbEnter && id != hlp22::pbEsc) return false;
  m_result = id == hlp22::pbEnter ? hlp22::Ok : hlp22::Cancel;
  return true;
}

std::wstring StubProcess::getProcessName() const { return LoadString(m_captionId); }
