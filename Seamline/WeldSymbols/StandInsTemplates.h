#pragma once
// Stand-in for the template-name dialog until the designation's small dialogs are built: the
// name (which may begin with a section path, "A/B/name") and the comment, edited in place.
#include <QDialog>
#include <QString>

class QDialogImeHablonObozn : public QDialog {
 public:
  QDialogImeHablonObozn(QWidget* parent, QString& qImeHablon, QString& qCommHablon);
  void accept() override;

 private:
  QString& qImeHablon_;
  QString& qCommHablon_;
};
