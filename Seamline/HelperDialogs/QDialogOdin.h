#pragma once
// The identical-seams designation: the text beside the leader, the seam number, the signs and
// roughness of both sides, the side and the leader's signs, optionally the control category and
// the seam length.
#include "QDialogBaseWeld.h"

class CWeldSymbols;

namespace Ui {
class QDialogOdin;
}

class QDialogOdin : public QDialogBaseWeld {
  Q_OBJECT

 public:
  QDialogOdin(QWidget* parent, CWeldSymbols* pCWeldSymbol);
  ~QDialogOdin() override;

  QWidget* GetWidgetCB(slTypeComboBox type) override;
  QTextEdit* GetTextEdit(slTypeTextEdit type) override;
  int GetLenTextEdit(QTextEdit* textEdit) override;
  QPushButton* GetPushButton(slTypePushButton type) override;
  void SetTextButton() override;
  void ClearParam(bool bAll) override;
  void ClearZnak() override;

 public slots:
  void accept() override;
  void reject() override;
  void OnTextButton();
  void OnEnabledParam();

 private:
  void ConnectWidgets();

  CWeldSymbols* pCWeld_;
  Ui::QDialogOdin* ui;
};
