#pragma once
// Settings page 38: what the other-joint commands share: the panel controls each kind hides,
// the cursor information, the joint's name in the document tree and two naming switches.
#include <array>
#include <cstdint>

#include "QDialogBaseParam.h"

class QButtonGroup;

namespace Ui {
class QDialogParam38;
}

class QDialogParam38 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam38(QWidget* parent);
  ~QDialogParam38() override;

  bool GetParamDialog() override;

 public slots:
  void OnSetTypeConnect();
  void OnCheckedAll();
  void OnUnCheckedAll();
  void OnSetGost();

 private:
  void InitParamDialog();
  void SetParamDialog();
  void LoadList();
  void AddStrList(int idString, bool bChecked);
  void GetChekStrList();
  bool IsRivetingShown() const;

  int iTypeOtherTmp_ = 0;
  std::array<int32_t, slObOtherCount> lInterfaseParCom_{};  // lInterfaseParCom[5]-[9] while the page is open
  QButtonGroup* kinds_;
  QButtonGroup* names_;
  Ui::QDialogParam38* ui;
};
