#pragma once
// Whether the sizes of a construction element are linked with the designation: for the
// current designation and for new ones.
#include <QString>
#include <cstdint>

#include "QDialogBase.h"

namespace Ui {
class QDialogSvz;
}

class QDialogSvz : public QDialogBase {
  Q_OBJECT

 public:
  // bModeCreate: a new designation is made (the second choice can be changed only then).
  QDialogSvz(QWidget* parent, const QString& qText, int32_t& iSvz, int32_t& iSvzRazmerObozn, bool bModeCreate);
  ~QDialogSvz() override;

 public slots:
  void accept() override;
  void OnBnClickedCheck2();

 private:
  int32_t& iSvz_;
  int32_t& iSvzRazmerObozn_;
  Ui::QDialogSvz* ui;
};
