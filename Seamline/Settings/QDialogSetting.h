#pragma once
// The library settings dialog: a tree of the settings pages beside the page shown, or the steps
// of the first-start setup with their descriptions. Every page edits the settings record in
// place; OK writes the record to "Seamline.cfg", Cancel reads it back from there.
#include <string>

#include "QDialogBase.h"

class QDialogBaseParam;
class QTreeWidgetItem;
struct SettingsTreeNode;
namespace Ui {
class QDialogSetting;
}

class QDialogSetting : public QDialogBase {
  Q_OBJECT

 public:
  QDialogSetting(QWidget* parent, int idd);
  ~QDialogSetting() override;

  // The template wizard requested on page 11: an empty standard when none is.
  void GetParamHablon(std::wstring& wsStH, std::wstring& wsCommH, int& iTypeH) const;
  void SetParamHablon(const std::wstring& wsStH, const std::wstring& wsCommH, int iTypeH);
  // The standard of the template wizards the dialog holds.
  const std::wstring& GetStandartHablon() const { return wsStandart_; }

  QDialogBaseParam* GetPage() const { return lpQDialogParam_; }
  int GetStep() const { return iIndexFS_; }

 signals:
  void signalRunDialog(int idd);
  void signalVisibleOK();

 public slots:
  void accept() override;
  void reject() override;
  void OnOpenHelpSetting();
  void OnBack();
  void OnSelectItem();
  void OnRunDialog(int idd);
  void OnVisibleOK();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateTreeWidget(int idd);
  QTreeWidgetItem* AddItemTreeWidget(int iIdStr, int idd, QTreeWidgetItem* rootItem, bool bSetTips);
  QTreeWidgetItem* AddTreeNode(const SettingsTreeNode& node, QTreeWidgetItem* rootItem, int idd,
                               QTreeWidgetItem*& selected);
  bool SelectItemTreeWidget(int idd);
  void SelectAndExpandedItem(QTreeWidgetItem* item);
  void CreateDialogParam(int idd);
  bool DeleteDialogParam(bool bGetParam);
  // After a failed validation: the page's item is selected again and the page gets the focus.
  void KeepShownPage();

  // First-start setup (QDialogSettingFirstStart.cpp).
  void MasterSetting(bool bForward = true);
  bool IsStepShown(int step) const;
  int NextStep(int step) const;
  int PreviousStep(int step) const;
  void ShowStepDescription(int pageId);
  void ResetParamMasterSetting();
  // What the first-start setup keeps in the record while it runs.
  struct FirstStartState {
    int32_t iFSParam;
    bool bSettingStandart;
    bool bIsSaveDataWeld;
  };
  void KeepFirstStartAfterFailedWrite(const FirstStartState& setup);
  // The application panel (QDialogSettingAppBoard.cpp).
  void UpdateAppBoard(bool bAppBoardSet);
  void SaveProfile();

  QDialogBaseParam* lpQDialogParam_ = nullptr;
  int IDD_ = 0;
  bool bErrorPar_ = false;
  std::wstring wsStandart_;
  std::wstring wsComm_;
  int iTypeHablon_ = -1;
  int iIndexFS_ = 0;
  bool bAppBoard_ = false;
  int xIDD = 0, yIDD = 0;
  Ui::QDialogSetting* ui = nullptr;
};
