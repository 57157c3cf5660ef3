#pragma once
// The kind of welded joint a 3D seam is made as: butt, corner, tee or lap, each a link button
// that answers its joint letter and closes the dialog.
#include <string>

#include "QDialogBase.h"

namespace Ui {
class QDialogChoiceTipHov;
}

class QDialogChoiceTipHov : public QDialogBase {
  Q_OBJECT

 public:
  // wsStandart: in the standard's name (shown for designation kind 0), out the joint letter
  // "С", "У", "Т" or "Н"; empty when the dialog is cancelled.
  QDialogChoiceTipHov(QWidget* parent, int iTypeObozn, std::wstring& wsStandart);
  ~QDialogChoiceTipHov() override;

 private:
  void Choose(wchar_t letter);

  std::wstring& wsStandart_;
  Ui::QDialogChoiceTipHov* ui;
};
