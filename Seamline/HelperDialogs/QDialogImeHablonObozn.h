#pragma once
// The name, comment and section of the designation template library under which a weld
// designation is saved as a template; on OK the name comes back after its section path.
#include <QString>

#include "QDialogBase.h"

namespace Ui {
class QDialogImeHablonObozn;
}

class QDialogImeHablonObozn : public QDialogBase {
  Q_OBJECT

 public:
  QDialogImeHablonObozn(QWidget* parent, QString& qImeHablon, QString& qCommHablon);
  ~QDialogImeHablonObozn() override;

 public slots:
  void accept() override;
  void OnEdit();

 private:
  void InitDialog();
  std::wstring LibraryPath() const;
  QString SectionPath() const;

  QString& qImeHablon_;
  QString& qCommHablon_;
  Ui::QDialogImeHablonObozn* ui;
};
