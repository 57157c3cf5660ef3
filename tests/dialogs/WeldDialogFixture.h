#pragma once
// A weld designation dialog for the tests: on the base of every weld designation dialog, with one
// button of each kind the base asks for, the two roughness fields, a toggle of the parameters
// panel and a parameters panel, opened on a weld designation command in a drawing.
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <map>
#include <memory>

#include "CWeldSymbols.h"
#include "DialogFixture.h"
#include "QDialogBaseWeld.h"
#include "SqlScript.h"

namespace seamline::test {

class TestWeldDialog : public QDialogBaseWeld {
 public:
  TestWeldDialog(CBaseProcess* process, int id);

  using QDialogBaseWeld::AddRoughnessEntry;
  using QDialogBaseWeld::BlokDrawTextObozn;
  using QDialogBaseWeld::eventFilter;
  using QDialogBaseWeld::FillContextMenu;
  using QDialogBaseWeld::FilterRoughnessValues;
  using QDialogBaseWeld::FindSelectStrComboBox;
  using QDialogBaseWeld::GetBranchsProsmotr;
  using QDialogBaseWeld::GetDocProsmotr;
  using QDialogBaseWeld::GetIndexParamRazmerHov;
  using QDialogBaseWeld::GetLeaderProsmotr;
  using QDialogBaseWeld::GetParamStandart;
  using QDialogBaseWeld::GetStrInfoSvz;
  using QDialogBaseWeld::GetStrVariable;
  using QDialogBaseWeld::GetTextFiltrTipHov;
  using QDialogBaseWeld::GetTypeCBLen;
  using QDialogBaseWeld::InitListStandart;
  using QDialogBaseWeld::IsTipSposobMessage;
  using QDialogBaseWeld::LeaderPictureMode;
  using QDialogBaseWeld::LoadParamTip;
  using QDialogBaseWeld::m_arrParTip;
  using QDialogBaseWeld::m_arrTipSpos;
  using QDialogBaseWeld::m_bInitDialog;
  using QDialogBaseWeld::m_bMontHov;
  using QDialogBaseWeld::m_bOboznUpDown;
  using QDialogBaseWeld::m_bSvKontur;
  using QDialogBaseWeld::m_iSelParam;
  using QDialogBaseWeld::m_Reset;
  using QDialogBaseWeld::m_stStandart;
  using QDialogBaseWeld::m_textTemp;
  using QDialogBaseWeld::MoveDlgParam;
  using QDialogBaseWeld::rectLeader_;
  using QDialogBaseWeld::RefreshPreviewDocument;
  using QDialogBaseWeld::SetKategText;
  using QDialogBaseWeld::SetLenSeam;
  using QDialogBaseWeld::UpdateHag;
  using QDialogBaseWeld::UpdateShowZNHer;
  using QDialogBaseWeld::ValidateLenAndHag;

  QPushButton* GetPushButton(slTypePushButton type) override {
    const auto found = buttons.find(type);
    return found == buttons.end() ? nullptr : found->second;
  }
  QWidget* GetWidgetCB(slTypeComboBox type) override {
    if (type == slCBHerohUp || type == slCBHerohISOUp) return roughnessUp;
    if (type == slCBHerohDown || type == slCBHerohISODown) return roughnessDown;
    const auto found = sizes.find(type);
    return found == sizes.end() ? nullptr : found->second;
  }
  QTextEdit* GetTextEdit(slTypeTextEdit type) override { return type == slTEKategText ? category : nullptr; }
  void UpdateViewProsmotrObozn() override { ++redraws; }
  void ClearParam(bool all) override { calls.push_back(all ? "ClearParam(all)" : "ClearParam"); }
  void ClearZnak() override { calls.push_back("ClearZnak"); }
  void ClearHag() override { calls.push_back("ClearHag"); }
  void ClearLenHag() override { calls.push_back("ClearLenHag"); }
  void SetTextButton() override { calls.push_back("SetTextButton"); }
  void UpdateAnglL() override { calls.push_back("UpdateAnglL"); }
  void UpdateAnglH() override { calls.push_back("UpdateAnglH"); }

  // Runs the initialisation a derived dialog runs once its form is built.
  void Initialise();
  // Accepts the dialog the way a derived dialog reads its controls back.
  void ReadBack();

  std::map<slTypePushButton, QPushButton*> buttons;
  QButtonGroup* sideGroup;
  QComboBox* roughnessUp;
  QComboBox* roughnessDown;
  std::map<slTypeComboBox, QComboBoxSL*> sizes;  // face, back and double-size fields, length
  QTextEdit* category;
  QPushButton* sizeButton;
  QWidget* parameters;
  QWidget* leaderTop;
  QWidget* leaderBottom;
  int redraws = 0;
  std::vector<std::string> calls;
};

// Dialog tests on a weld designation command in a drawing.
class WeldDialogTest : public DialogTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new command (the command base's preparation) on the active document.
  void NewCommand();
  std::unique_ptr<TestWeldDialog> Open(int id);
  TabParWeldAndOther& Tab() { return *command_->GetTabPar(); }

  std::unique_ptr<CWeldSymbols> command_;
};

}  // namespace seamline::test
