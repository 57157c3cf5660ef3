#pragma once
// Settings page 44: the properties a designation of each other permanent joint carries
// (soldered, glued, sewn, bracket; riveted joints offer none), and whether a 3D model gets them
// all; the composition may be taken from the active document.
#include "PropertyCompositionPage.h"

class QButtonGroup;

namespace Ui {
class QDialogParam44;
}

class QDialogParam44 : public PropertyCompositionPage {
  Q_OBJECT

 public:
  explicit QDialogParam44(QWidget* parent);
  ~QDialogParam44() override;

  bool GetParamDialog() override;

 public slots:
  void OnSetTypeConnect(int kind);
  void OnLoadPropDoc();

 private:
  void SetCheckList(vtapi::IPropertyMng& document, int kind);

  QButtonGroup* kinds_;
  Ui::QDialogParam44* ui;
};
