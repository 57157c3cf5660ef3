#pragma once
// Rows of any table of any mass-per-metre database copied into the table being edited in the
// mass-per-metre editor, which saves them.
#include <QString>

#include "QDialogBase.h"

class QDialogMassMetr;
class QTableWidget;

namespace Ui {
class QDialogAddMassMetr;
}

class QDialogAddMassMetr : public QDialogBase {
  Q_OBJECT

 public:
  explicit QDialogAddMassMetr(QDialogMassMetr* parent);
  ~QDialogAddMassMetr() override;
  QDialogAddMassMetr(const QDialogAddMassMetr&) = delete;
  QDialogAddMassMetr& operator=(const QDialogAddMassMetr&) = delete;

  static void AddParam(QString thickness, QString massa, QTableWidget* table, int insertRow);

 public slots:
  void OnLoadTable();
  void OnLoadParam();
  void OnSelectAll();
  void accept() override;

 private:
  void InitDialog();

  QDialogMassMetr* pMassMetr_;
  Ui::QDialogAddMassMetr* ui;
};
