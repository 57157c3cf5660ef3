/*
 * Gives the interactive processes their common behaviour: access to the manager and its document,
 * an undo helper, pick tracking and the handling of preselected objects. init must succeed before
 * a run, since it creates the undo helper. Picks arrive through receiveMouseDown and are
 * invalidated by the next mouse move.
 */
#include "Frame/WeldingProcessBase.h"

#include "Frame/LibraryHelpers.h"
#include "res/ResourceIds.h"
#include "res/ResourceTable.h"

WeldingProcessBase::WeldingProcessBase(WeldingMngPtr appMng) : ProcessBase(std::move(appMng), ModuleInstance()) {}

WeldingProcessBase::WeldingProcessBase(ProcessBasePtr workProcess, WeldingMngPtr appMng)
    : ProcessBase(std::move(appMng), ModuleInstance()), m_workProcess(std::move(workProcess)) {}

// Ends the undo helper first, while the work process and the framework base still exist.
WeldingProcessBase::~WeldingProcessBase() {
  m_undoHlp.reset();
  m_workProcess.reset();
}

int WeldingProcessBase::contextMenuState(int32_t, bool&, int32_t&, std::wstring&) { return 0; }

bool WeldingProcessBase::init() {
  if (!ProcessBase::getAppMng()) return false;
  // Without this reset the new helper would be constructed before the assignment destroyed the old
  // one, and two would exist at once on the same document.
  m_undoHlp.reset();
  m_undoHlp = std::make_unique<Undo3DHelper>(getDocument(), true);
  return ProcessBase::init();
}

vtapi::IVeltraDocument3DPtr WeldingProcessBase::getDocument() {
  const hlp22::BaseAppMngPtr& appMng = ProcessBase::getAppMng();
  return appMng ? appMng->getDocument() : nullptr;
}

bool WeldingProcessBase::receiveMouseDown(const hlp22::ProcPickData& pickData, const vtapi::IModelObjectPtr&) {
  lastPressPick() = pickData;
  return true;
}

int WeldingProcessBase::getContextMenuID() { return ID_WELDING_MENU; }

std::wstring WeldingProcessBase::getHint() { return LoadString(getHintId()); }

// Null when there is no manager or when it is not a WeldingMng, so callers have to check.
WeldingMngPtr WeldingProcessBase::getAppMng() const {
  return std::dynamic_pointer_cast<WeldingMng>(ProcessBase::getAppMng());
}

bool WeldingProcessBase::receiveMouseMove(const vtapi::IModelObjectPtr& object) {
  lastPressPick().valid = false;
  return filterProcessObjs(object) == hlp22::fr_VeltraObj;
}

bool WeldingProcessBase::takePreselected(const std::function<bool(const vtapi::IModelObjectPtr&)>& take) {
  hlp22::Highlighter& highlighter = getHighlighter();
  bool taken = false;
  // Read once before the loop, so take should not change the selection while it runs.
  const int32_t count = highlighter.GetSelectionCount();
  for (int32_t index = 0; index < count; ++index) {
    const vtapi::IModelObjectPtr object = highlighter.GetSelectedObjectByIndex(index);
    // take stands left of the || on purpose: with taken first, short-circuiting would skip every
    // object after the first success.
    if (object && filterEntity(object)) taken = take(object) || taken;
  }
  return taken;
}
