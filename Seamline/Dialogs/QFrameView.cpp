#include "QFrameView.h"

#include <filesystem>
#include <system_error>

#include "DialogHostScope.h"
#include "SLHelpers.h"

QFrameView::QFrameView(QWidget* parent) : QFrame(parent) {}

QFrameView::~QFrameView() { DeleteFileTmp(); }

void QFrameView::SetParamShowView(std::wstring wstrShowView, bool bFileTmp) {
  if (bFileTmp == bFileTmp_ && wstrShowView == ShownFile()) return;
  DeleteFileTmp();
  bFileTmp_ = bFileTmp;
  (bFileTmp ? wstrShowViewTmp_ : wstrShowView_) = std::move(wstrShowView);
  ShowView();
}

const std::wstring& QFrameView::ShownFile() const { return bFileTmp_ ? wstrShowViewTmp_ : wstrShowView_; }

void QFrameView::DeleteFileTmp() {
  if (wstrShowViewTmp_.empty()) return;
  const std::filesystem::path file(ToUtf8(wstrShowViewTmp_));
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  if (std::filesystem::remove(file, error)) wstrShowViewTmp_.clear();
}

void QFrameView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  ShowView();
}

void QFrameView::ShowView() {
  vtapi::IApplicationDialogsUtilsPtr draw = GetDialogsUtils();
  if (!draw) return;
  const uintptr_t window = static_cast<uintptr_t>(winId());
  const std::wstring& file = ShownFile();
  if (!file.empty())
    draw->DrawFileToWindow(window, file);
  else
    draw->ShowTextToWindow(window, L" ");
}
