#pragma once
// The library's about box: its picture and version.
#include "QDialogBase.h"

namespace Ui {
class QDialogInfoLib;
}

class QDialogInfoLib : public QDialogBase {
  Q_OBJECT

 public:
  explicit QDialogInfoLib(QWidget* parent);
  ~QDialogInfoLib() override;

 private:
  Ui::QDialogInfoLib* ui;
};

// The information command: runs the about box modally over the host main window.
void ExecuteCommandInfoLib();
