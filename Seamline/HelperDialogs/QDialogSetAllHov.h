#pragma once
// The total-count question of the intelligent mode: designations of a seam number are placed
// while the document already carries that number. The answer (add to the stored total, keep it,
// or take the count of the seams indicated) and how long it holds come back in the record.
#include "CIntellectWeldSymbols.h"
#include "QDialogBase.h"

namespace Ui {
class QDialogSetAllHov;
}

class QDialogSetAllHov : public QDialogBase {
  Q_OBJECT

 public:
  QDialogSetAllHov(QWidget* parent, ParamIntellectSetCountAll& stParam);
  ~QDialogSetAllHov() override;

 private slots:
  void OnLinkButton1() { Answer(0); }
  void OnLinkButton2() { Answer(1); }
  void OnLinkButton3() { Answer(2); }
  void OnClickedRadio();

 private:
  void InitDialogSetAllHov();
  void Answer(int32_t setCountAll);

  ParamIntellectSetCountAll& stParam_;
  Ui::QDialogSetAllHov* ui;
};
