#pragma once
// The host side of a library window: the host's preparation call for library windows, the host
// main window as the window's parent, and that main window disabled while a modal window runs.
#include <cstdint>

#include "vtapi/VtDialogs.h"

class QDialog;
class QWidget;

// The host's dialogs utility, or an empty pointer without the host.
vtapi::IApplicationDialogsUtilsPtr GetDialogsUtils();
// The native handle of the host main window (0 without the host).
uintptr_t GetMainWindowHandle();
// The host main window as a widget, or null.
QWidget* GetMainWindowWidget();

class DialogHostScope {
 public:
  DialogHostScope();
  ~DialogHostScope();
  DialogHostScope(const DialogHostScope&) = delete;
  DialogHostScope& operator=(const DialogHostScope&) = delete;

  // The host main window as a widget, or null.
  QWidget* parent() const { return parent_; }
  void enableParentWnd(bool enable);
  // Runs the dialog modally with the main window disabled.
  int exec(QDialog& dialog);

 private:
  QWidget* parent_ = nullptr;
  bool disabled_ = false;
};
