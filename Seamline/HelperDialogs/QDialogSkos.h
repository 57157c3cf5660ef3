#pragma once
// The bevel made on the thicker part: one of the two variants coded in units and tens, or none.
#include <cstdint>

#include "QDialogBase.h"

class QCommandLinkButton;

namespace Ui {
class QDialogSkos;
}

class QDialogSkos : public QDialogBase {
  Q_OBJECT

 public:
  // *piTypeSkos: in the two variants (units the first, tens the second), out the chosen one, 0 none.
  QDialogSkos(QWidget* parent, int32_t* piTypeSkos);
  ~QDialogSkos() override;

 private:
  static void ShowVariant(QCommandLinkButton* button, int32_t variant);
  void Choose(int32_t variant);

  int32_t* piTypeSkos_;
  int32_t iTypeSkos1_;
  int32_t iTypeSkos2_;
  Ui::QDialogSkos* ui;
};
