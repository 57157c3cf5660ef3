#pragma once
// Settings page 22: which parts of a GOST designation the designation check compares, for
// standard and non-standard designations, and the intelligent creation of designations.
#include <cstdint>

#include "QDialogBaseParam.h"

class QButtonGroup;
class QListWidgetItem;

namespace Ui {
class QDialogParam22;
}

class QDialogParam22 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam22(QWidget* parent);
  ~QDialogParam22() override;

  bool GetParamDialog() override;

  void AddStrList(int idStr, bool bChecked);
  void LoadListCotrolOboznHov();
  void GetParamCotrolOboznHov(bool bSetRadio);
  bool IsCheckedNullStr();

 public slots:
  void OnOnOffChecked(QListWidgetItem* item);
  void OnSetTypeHov();
  void OnOnOffAi();

 private:
  void InitParamDialog();
  void SetParamDialog();
  bool NonStandardShown(bool bSetRadio) const;

  int32_t lSostavControlOboznHov_ = 0;
  QButtonGroup* kinds_;
  QButtonGroup* coincidence_;
  Ui::QDialogParam22* ui;
};
