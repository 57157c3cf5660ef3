#pragma once
// Settings page 14: how items of the technical requirements that refer to weld designations are
// entered: the template list, the choice of the designation's kind, where the text is typed and
// the reference dialog for a non-standard designation; a link opens the composition page.
#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam14;
}

class QDialogParam14 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam14(QWidget* parent);
  ~QDialogParam14() override;

  void EnableFSSetting() override;
  bool GetParamDialog() override;

 public slots:
  void OnResetParam14();
  void OnRunDialogTT();
  void OnWinTT();

 private:
  void InitParamDialog();
  void SetParamDialog();

  Ui::QDialogParam14* ui;
};
