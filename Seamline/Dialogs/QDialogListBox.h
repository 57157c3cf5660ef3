#pragma once
// Modal pick-from-list window at the mouse pointer: templates of technical requirements, other
// materials with densities, and the fixed menus of designation kinds and scales.
#include <string>
#include <vector>

#include "QDialogBase.h"

namespace Ui {
class QDialogListBox;
}

// Input kinds and result codes in one type.
enum slTypeDialogListBox : int32_t {
  slDialogListBoxTT = 0,
  slDialogListBoxSsilkaTT = 1,
  slDialogListBoxOtherTT = 2,
  slDialogListBoxMaterial = 3,
  slDialogListBoxWeld = 4,
  slDialogListBoxScale = 5,
  slDialogListEdit = 10,
  slDialogListClose = 11,
  slDialogListStWeld = 12,
  slDialogListNoStWeld = 13,
  slDialogListOdinWeld = 14,
  slDialogListNoWeld = 15,
  slDialogListScale_1_2 = 20,
  slDialogListScale_1_1 = 21,
  slDialogListScale_2_1 = 22,
  slDialogListScale_25_1 = 23,
  slDialogListScale_4_1 = 24,
  slDialogListScale_5_1 = 25,
};

class QDialogListBox : public QDialogBase {
  Q_OBJECT

 public:
  QDialogListBox(QWidget* parent, slTypeDialogListBox& typeList, std::vector<std::wstring>& arrStr, double* pDouble);
  ~QDialogListBox() override;
  void InitDialogListBox();
  void SetSizeDialogListBox(int rows, int width);

 public slots:
  void accept() override;
  void reject() override;
  void OnClose();
  void OnEditList();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool HasSelection() const;
  void FillMenu(const std::vector<int>& textIds, const QStringList& suffixes);

  std::vector<std::wstring>& arrStr_;
  std::vector<double> arrDouble_;
  slTypeDialogListBox& typeList_;
  double* pDouble_;
  bool bMenu_ = false;
  Ui::QDialogListBox* ui;
};
