#pragma once
// The non-modal preview window of a weld designation dialog: the hidden document in which the
// dialog draws the designation above, and, when opened with fragments, a seam or edge fragment
// of the joint type from the standard's folder below, chosen from a list. The host draws both
// panes; the window lays out, chooses files and keeps its state in the command's ParamView and
// in "QWndProsmotr1.cfg" (without fragments) or "QWndProsmotr2.cfg" (with fragments).
#include <string>

#include "ParamView.h"
#include "QDialogBase.h"
#include "vtapi/VtDialogs.h"

class QDialogBaseWeld;

namespace Ui {
class QWndProsmotr;
}

class QWndProsmotr : public QDialogBase {
  Q_OBJECT

 public:
  QWndProsmotr(QWidget* parent, QDialogBaseWeld* pDlgBaseWeld, bool bToView);
  ~QWndProsmotr() override;

  void DrawTextAndFrwHow(vtapi::IVeltraDocument2DPtr& docFrw, const std::wstring& wsRazdelLib);
  void ShowSvHov(bool bShowObozn);

  // A record read from a file or a command: fields out of range take their defaults.
  static void CheckParamView(ParamView& view);

 public slots:
  void OnObozn();
  void OnGrafika(int id);
  void OnSplitter(int pos, int index);
  void OnSelect(QString text);
  void OnMaxMinSize();
  void accept() override;
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InitDialog();
  void InitDialogObozn();
  void SaveParamView();
  void SetParamSplitter(bool bNullObozn, bool bNullGrafika);
  void SetOnButton(int id);
  void SetSpisok();
  void DrawObozn();
  void DrawGrafika();
  void UpdateView();
  const wchar_t* FileName() const;

  bool bToView_;
  ParamView& stParamView_;
  vtapi::IApplicationDialogsUtilsPtr draw_;
  int32_t ixy_ = 0;
  int32_t iy_ = 0;
  vtapi::IVeltraDocument2DPtr docObozn_;
  std::wstring wsPath_;
  std::wstring wsFolderAndTip_;
  std::wstring wsRazdelLib_;
  std::wstring wsImeFile_;
  std::wstring wsImeFrw_;
  std::wstring wsGrafika_;
  bool bStateSaved_ = false;  // saved when the user closed the window; not again when it goes
  Ui::QWndProsmotr* ui;
};
