#pragma once
// Fixture of the dialog tests: the drawing library loaded in the host, the test's copy of the
// library code with its own application object, and a small dialog with one field of each kind.
#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "CSeamline.h"
#include "QComboBoxSL.h"
#include "QDialogBase.h"

namespace seamline::test {

// A dialog with a validating combo box (every combo kind maps to it), a text field, OK and
// Cancel. Its geometry memory is on with the given id.
class TestDialog : public QDialogBase {
 public:
  explicit TestDialog(int id = 1604, QWidget* parent = nullptr);
  using QDialogBase::CheckedMenuScale;
  using QDialogBase::CreateMaskFrw;
  using QDialogBase::GetStrFullImeFrw;
  using QDialogBase::LoadListFrw;
  using QDialogBase::LoadListVariantObozn;
  using QDialogBase::LoadMenuScale;
  using QDialogBase::LoadSizeDialog;
  using QDialogBase::SaveSizeDialog;
  using QDialogBase::SetupDialog;
  using QDialogBase::m_stSizeDlg;

  QWidget* GetWidgetCB(slTypeComboBox type) override { return type == slCBNull ? nullptr : combo; }
  QTextEdit* GetTextEdit(slTypeTextEdit type) override { return type == slTEKategText ? text : nullptr; }
  std::string GetImeTablDBRazm(slTypeComboBox) override { return sizeTable; }
  void GetMinMaxRazm(slTypeComboBox, double& dMin, double& dMax) override {
    dMin = sizeMin;
    dMax = sizeMax;
  }

  QComboBoxSL* combo;
  QTextEdit* text;
  QPushButton* okButton;
  QPushButton* cancelButton;
  std::string sizeTable;
  double sizeMin = 0, sizeMax = 0;
};

class DialogTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  veltra::HostDialogs& dialogs() { return host().Dialogs(); }
  ParamLibCommand& settings() { return g_CSeamline->GetParLib(); }
  // The raw bytes of a file in the library's configuration folder (empty when missing).
  std::vector<char> ConfigFile(const std::wstring& name) const;
  std::filesystem::path ConfigPath(const std::wstring& name) const;
  std::wstring Wide(const QString& text) const { return text.toStdWString(); }
  QString Q(int id) { return QString::fromStdWString(Text(id)); }
};

}  // namespace seamline::test
