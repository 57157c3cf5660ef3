#include "Frame/LibraryFrame.h"
#include "hlp22/EventWatchers.h"
#include "hlp22/VeltraAppl.h"

namespace bondara {

// The library has no command-state rules of its own: only the process running in the active
// document's property panel may change the state.
void LibCommandState(int32_t comm, bool& enable, int32_t& checked, std::wstring& reasonStr) {
  vtapi::IVeltraDocumentPtr document = VeltraAppl::GetActiveVeltraDocument();
  if (!document) return;
  auto* watcher = dynamic_cast<vtEvent::EventPropertyManager*>(
      vtEvent::Keeper_GetEventWatcher(nullptr, vtEvent::PropertyManagerEvent, document));
  vtEvent::IPropertyManagerEventHandler* process = watcher ? watcher->getProcess() : nullptr;
  if (process) process->contextMenuState(comm, enable, checked, reasonStr);
}

}  // namespace bondara
