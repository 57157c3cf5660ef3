#pragma once
// A title-less pop-up under the joint-type combo of a designation dialog: a row of joint-kind
// filter buttons and a grid of type buttons. A type button chooses its type and closes the
// pop-up; a press outside closes it without a choice. The filter is written at once.
#include <QButtonGroup>
#include <QString>
#include <string>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBase.h"

class QAbstractButton;
class QComboBox;
class QDialogBaseWeld;
class QToolButton;

namespace Ui {
class QDialogMenuTip;
}

class QDialogMenuTip : public QDialogBase {
  Q_OBJECT

 public:
  // The standard seam dialog's type list (a row per type and method group).
  QDialogMenuTip(QComboBox* pTipCBox, int& iFiltrTip, QString& strTip, std::vector<stDBTipSposob>* pArrTip,
                 QDialogBaseWeld* pDlgWeld);
  // The non-standard seam dialog's type names.
  QDialogMenuTip(QComboBox* pTipCBox, int& iFiltrTip, QString& strTip, std::vector<std::wstring>* pArrTip,
                 QDialogBaseWeld* pDlgWeld);
  ~QDialogMenuTip() override;

  int ButtonsTop() const { return iButtonY_; }

 public slots:
  void OnFiltr(int id);
  void OnOk(QAbstractButton* button);
  void done(int result) override;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void InitDialog(QComboBox* pTipCBox);
  void LoadMenuButton();
  void LoadMenuButtonSt();
  void LoadMenuButtonNoSt();
  void AddButton(const QString& name, const QString& tooltip);
  void FitHeight();
  void DeleteButton();

  QDialogBaseWeld* pDlgWeld_;
  QButtonGroup bGroup_;
  int& iFiltrTip_;
  QString& strTip_;
  std::vector<stDBTipSposob>* pArrTipSt_ = nullptr;
  std::vector<std::wstring>* pArrTipNoSt_ = nullptr;
  std::vector<QToolButton*> arrButton_;
  bool bStObozn_;
  int iButtonY_ = 0;
  int iButtonRow_ = 10;
  Ui::QDialogMenuTip* ui;
};
