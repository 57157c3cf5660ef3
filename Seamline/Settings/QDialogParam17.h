#pragma once
// Settings page 17: settings profiles (list, save as, delete, apply), the variant of the
// application panel, trailing zeros, the link to the standards page and the reset of all
// commands' settings.
#include <QString>
#include <string>
#include <vector>

#include "QDialogBaseParam.h"

namespace Ui {
class QDialogParam17;
}

class QDialogParam17 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam17(QWidget* parent);
  ~QDialogParam17() override;

  void EnableFSSetting() override;
  bool GetParamDialog() override;

  void LoadProfiles();
  void VisibleButton(bool bNoSel);
  bool IsImeProfilesList(const QString& path) const;

 public slots:
  void OnSave();
  void OnDelete();
  void OnSet();
  void OnSelectProfile(int index);
  void OnResetParam17();
  void OnDialogStandart();

 private:
  void InitParamDialog();
  void SetParamDialog();
  void InitAppBoardChoice();
  // The index of the selected profile in arrProfiles_, or -1.
  int SelectedProfile() const;
  // Lists a profile file just before the last entry of the list; returns its entry.
  int AddProfileEntry(const QString& path);
  void ApplyProfile(const QString& path);

  std::wstring wsProfilesDir_;
  std::vector<QString> arrProfiles_;
  bool bSetting_ = true;
  Ui::QDialogParam17* ui;
};
