#pragma once
// Settings page 8: the properties a weld designation of each kind carries (standard,
// non-standard and identical seams per GOST, the ISO kinds), the computed property groups and
// whether a 3D model gets them all; the composition may be taken from the active document.
#include "PropertyCompositionPage.h"

class QButtonGroup;

namespace Ui {
class QDialogParam8;
}

class QDialogParam8 : public PropertyCompositionPage {
  Q_OBJECT

 public:
  explicit QDialogParam8(QWidget* parent);
  ~QDialogParam8() override;

  bool GetParamDialog() override;

 public slots:
  void OnSetTypeObozn(int kind);
  void OnLoadPropDoc();

 private:
  void InitParamDialog();
  void SetParamDialog();
  void SetCheckList(vtapi::IPropertyMng& document, int kind);

  QButtonGroup* kinds_;
  Ui::QDialogParam8* ui;
};
