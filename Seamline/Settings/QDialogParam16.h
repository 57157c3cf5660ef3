#pragma once
// Settings page 16: the working list of normative documents (welding standards): which of them
// the standards lists offer, in which order, and their per-standard information. Its own Save
// writes the list into the working database; leaving the page only makes sure that the current
// standard of the settings is one of the marked ones.
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBaseParam.h"

class QListWidgetItem;

namespace Ui {
class QDialogParam16;
}

class QDialogParam16 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam16(QWidget* parent);
  ~QDialogParam16() override;

  bool GetParamDialog() override;

  void LoadList(bool bStandartWork);
  void AddStrList(int index, bool bAdd);
  void EnabledButton();
  void SetTextComment(int row);
  bool IsSelStandartList(int index, const wchar_t* pwsStrStandart) const;
  void UpDownStrList(bool bUp);

 public slots:
  void OnResetParam16();
  void OnParamDoc();
  void OnCheckedAll();
  void OnUnCheckedAll();
  void OnDocUp();
  void OnDocDown();
  void OnSave();
  void OnSelectItem(QListWidgetItem* item);
  void OnSelectItem();

 private:
  void InitParamDialog();
  void SetParamDialog();
  void SetAllMarks(bool bChecked);
  // Stores the first marked designation that fits the current-standard field; false when none does.
  bool TakeFirstMarkedStandard();

  bool bSave_ = false;
  bool bEnableButton_ = true;
  bool bListRead_ = true;  // the last list could be read from its database
  std::vector<stDBStandart> param_;
  Ui::QDialogParam16* ui;
};
