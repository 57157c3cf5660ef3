#pragma once
// Settings page 2: the folder of service files and the writable folder of service files, each
// with its state line and a browse button that checks a chosen folder, makes it usable and
// stores it at once.
#include <string>

#include "QDialogBaseParam.h"

class QLabel;
namespace Ui {
class QDialogParam2;
}

class QDialogParam2 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam2(QWidget* parent);
  ~QDialogParam2() override;

  void EnableFSSetting() override;
  bool GetParamDialog() override;

 public slots:
  void OnPatchDataWeld();
  void OnPatchDataWeldWrite();

 private:
  void InitParamDialog();
  void SetParamDialog();
  void ShowFolder(QLabel* label, const std::wstring& folder);
  void SetInfoTextPathDataWeld();
  void SetInfoTextPathDataWeldWrite();
  // A folder chosen in the folder dialog, slashes only; empty when none or too long.
  std::wstring ChooseFolder(int captionId, const std::wstring& start);
  // The folder of service files to use for a chosen folder; empty when none is to be stored.
  std::wstring ServiceFolderFor(const std::wstring& chosen);
  std::wstring NewDataFolder(const std::wstring& chosen);
  bool AcceptsWritableFolder(const std::wstring& folder);

  Ui::QDialogParam2* ui;
};
