#pragma once
// A long operation over the whole document: the host main window is disabled and, when a text
// is given, the modeless notice window is shown while the scope lasts; on every way out the
// notice is deleted and the main window enabled again.
#include <string>

class QDialogMessage;
class QWidget;

class NoticeWindowScope {
 public:
  NoticeWindowScope(QWidget* parent, const std::wstring& text, const std::wstring& caption);
  ~NoticeWindowScope();
  NoticeWindowScope(const NoticeWindowScope&) = delete;
  NoticeWindowScope& operator=(const NoticeWindowScope&) = delete;

 private:
  QDialogMessage* notice_ = nullptr;
};
