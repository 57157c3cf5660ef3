#pragma once
// Where the wizard takes a joint type's variables from: the stored description table, or one
// graphic template of the standard's section whose name begins with the type's kind letter.
#include <string>

#include "QDialogBase.h"

namespace Ui {
class QDialogLoadOpisPer;
}

class QDialogLoadOpisPer : public QDialogBase {
  Q_OBJECT

 public:
  // fileLoad: the standard in; after OK the chosen template's file name, empty for the table.
  QDialogLoadOpisPer(QWidget* parent, std::wstring& fileLoad, const std::wstring& tip, const std::wstring& kindLetter);
  ~QDialogLoadOpisPer() override;

 public slots:
  void accept() override;
  void OnBnClickedRadio();

 private:
  void InitDialog(const std::wstring& tip);
  void LoadHablonFile();

  std::wstring& wsFileLoad_;
  std::wstring typeTipHov_;
  Ui::QDialogLoadOpisPer* ui;
};
