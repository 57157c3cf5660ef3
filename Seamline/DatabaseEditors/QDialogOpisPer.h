#pragma once
// One variable of a joint type's description: name, comment, kind, relation and editability,
// edited on the wizard's row record and written back on OK.
#include "ODBC/DataBaseRecords.h"
#include "QDialogBase.h"

namespace Ui {
class QDialogOpisPer;
}

class QDialogOpisPer : public QDialogBase {
  Q_OBJECT

 public:
  QDialogOpisPer(QWidget* parent, stDBOpisPeremen& item);
  ~QDialogOpisPer() override;

  QWidget* GetWidgetCB(slTypeComboBox type) override;

 public slots:
  void accept() override;
  void OnSelChangeCbTypePer(int index);
  void OnRightClickIme(const QPoint& pos);
  void OnRightClickComment(const QPoint& pos);

 private:
  void InitDialog();

  stDBOpisPeremen& item_;
  Ui::QDialogOpisPer* ui;
};
