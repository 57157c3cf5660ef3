#pragma once
// The simplified designation: the side of the designation and the leader's mounting and
// closed-contour signs.
#include "QDialogBaseWeld.h"

class CWeldSymbols;

namespace Ui {
class QDialogUpr;
}

class QDialogUpr : public QDialogBaseWeld {
  Q_OBJECT

 public:
  QDialogUpr(QWidget* parent, CWeldSymbols* pCWeldSymbol);
  ~QDialogUpr() override;

 public slots:
  void accept() override;
  void reject() override;

 private:
  CWeldSymbols* pCWeld_;
  Ui::QDialogUpr* ui;
};
