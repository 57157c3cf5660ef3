#include "NoticeWindowScope.h"

#include <QApplication>

#include "DialogHostScope.h"
#include "QDialogMessage.h"

namespace {
void EnableMainWindow(bool enable) {
  if (vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils()) utils->EnableMainWindow(enable);
}
}  // namespace

NoticeWindowScope::NoticeWindowScope(QWidget* parent, const std::wstring& text, const std::wstring& caption) {
  EnableMainWindow(false);
  if (text.empty()) return;
  try {
    notice_ = new QDialogMessage(parent, text.c_str(), caption.c_str());
    notice_->show();
    QApplication::processEvents();
  } catch (const std::exception&) {
    notice_ = nullptr;
  }
}

NoticeWindowScope::~NoticeWindowScope() {
  delete notice_;
  EnableMainWindow(true);
}
