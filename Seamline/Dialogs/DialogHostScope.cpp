/*
 * Finds the application's main window and keeps it disabled while a modal dialog runs. The scope
 * remembers whether it disabled the window, so the destructor enables it only if exec has not
 * already done so.
 */
#include "DialogHostScope.h"

#include <QDialog>
#include <QWidget>

#include "SLHelpers.h"

vtapi::IApplicationDialogsUtilsPtr GetDialogsUtils() {
  if (!g_VeltraApp) return nullptr;
  return vtapi::IApplicationDialogsUtilsPtr(vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp));
}

uintptr_t GetMainWindowHandle() { return g_VeltraApp ? g_VeltraApp->GetMainWindowHandle() : 0; }

QWidget* GetMainWindowWidget() {
  const uintptr_t handle = GetMainWindowHandle();
  return handle ? QWidget::find(static_cast<WId>(handle)) : nullptr;
}

DialogHostScope::DialogHostScope() {
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  parent_ = GetMainWindowWidget();
}

DialogHostScope::~DialogHostScope() {
  if (disabled_) enableParentWnd(true);
}

void DialogHostScope::enableParentWnd(bool enable) {
  vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils();
  // Without the service disabled_ keeps its value, so it changes only together with a request to
  // the window.
  if (!utils) return;
  utils->EnableMainWindow(enable);
  disabled_ = !enable;
}

int DialogHostScope::exec(QDialog& dialog) {
  enableParentWnd(false);
  const int result = dialog.exec();
  enableParentWnd(true);
  return result;
}
