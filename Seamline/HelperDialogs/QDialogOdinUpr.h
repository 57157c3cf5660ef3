#pragma once
// A designation identical to one without a number, in the intelligent mode: make both identical
// seams under a new number, or (when offered) a simplified designation.
#include <QString>
#include <cstdint>

#include "QDialogBase.h"

namespace Ui {
class QDialogOdinUpr;
}

class QDialogOdinUpr : public QDialogBase {
  Q_OBJECT

 public:
  // *piTypeOdinUpr: in 0 offers only the identical designation; out 0 identical, 1 simplified.
  QDialogOdinUpr(QWidget* parent, int32_t* piTypeOdinUpr, int iNum, const QString& qStrOb);
  ~QDialogOdinUpr() override;

 private:
  void Choose(int32_t answer);

  int32_t* piTypeOdinUpr_;
  Ui::QDialogOdinUpr* ui;
};
