#pragma once
// Settings page 10: the properties a construction element of a joint carries, and whether the
// edges of its parts get properties; the composition may be taken from the active document.
#include "PropertyCompositionPage.h"

namespace Ui {
class QDialogParam10;
}

class QDialogParam10 : public PropertyCompositionPage {
  Q_OBJECT

 public:
  explicit QDialogParam10(QWidget* parent);
  ~QDialogParam10() override;

  bool GetParamDialog() override;

 public slots:
  void OnLoadPropDoc();

 private:
  Ui::QDialogParam10* ui;
};
