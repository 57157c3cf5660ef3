#pragma once
// The designation of a seam that no joint standard covers, to GOST 2.312-72: free joint type and
// welding method from the non-standard lists, the face and reverse sizes of a kind ("e, k",
// "e Кш", "D, d"), length, pitch, overlap and depth, signs, roughness, control category and the
// text after the shelf; or a free designation text instead. The dialog edits a working copy of
// the command's non-standard text and writes it back on OK only.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "DlgStdHov.h"
#include "QDialogBaseWeld.h"

class CWeldSymbols;
class QComboBox;
class QLabel;
class QPoint;
class QWidget;

namespace Ui {
class QDialogNoStdHov;
}

class QDialogNoStdHov : public QDialogBaseWeld {
  Q_OBJECT

 public:
  // The joint-kind filters of the type list: all, then by the type's first letter.
  static constexpr int kFilterAll = 0;
  static constexpr int kFilterOther = 5;

  QDialogNoStdHov(QWidget* parent, CWeldSymbols* pCWeldSymbol);
  ~QDialogNoStdHov() override;

  // Whether a type passes a filter (the type pop-up asks it for every type of the list).
  bool IsAddTip(const std::wstring& wsTip, int iFiltrTip, wchar_t wcFiltr) override;
  using QDialogBaseWeld::IsAddTip;
  const std::vector<std::wstring>& GetTipList() const { return arrTip_; }
  // The check before OK and before saving a template: the message of the first failed rule.
  bool IsValidDataObozn();
  // Switches the free mode to the GOST 2.312-72 one: type, method and reverse size go.
  void SetOboznGost(bool bGost);
  // A leg value of one number stands for two equal legs: "5" becomes "5/5".
  static void CheckParamKatet(wchar_t* pwsPar, size_t sizePar);
  // Shows and places the rows of the current mode and size kind.
  void UpdateParamRazmerOrText(bool bLoadCB);

  // -- the base's operations
  QPushButton* GetPushButton(slTypePushButton type) override;
  QWidget* GetWidgetCB(slTypeComboBox type) override;
  QTextEdit* GetTextEdit(slTypeTextEdit type) override;
  std::string GetImeTablDBRazm(slTypeComboBox type) override;
  void GetMinMaxRazm(slTypeComboBox type, double& dMin, double& dMax) override;
  void UpdateViewProsmotrObozn() override;
  void ClearParam(bool bAllParam) override;
  void ClearZnak() override;
  void ClearHag() override;
  void ClearLenHag() override;
  void UpdateAnglL() override;
  void UpdateAnglH() override;
  void UpdateHideAll(QString number) override;
  void UpdateSvzInfo(bool bSet, bool bUpdateRazm) override;

 public slots:
  void accept() override;
  void reject() override;
  bool OnSaveObozn();
  void OnSetOboznGost();
  void OnNoObozn();
  void OnTextObozn();
  void OnDoubleSeam();
  void OnSposob(const QString& text);
  void OnText(const QString& text);
  void OnHideAll();
  void OnTip(const QString& text);
  void OnTypeTip();
  void OnRightClickTipCB(const QPoint& pos);
  void OnRightClickSposobCB(const QPoint& pos);
  void OnRightClickTextCB(const QPoint& pos);
  void OnTypeObozn(int iId);
  void OnKatetUp();
  void OnKatetDown();

 private:
  // -- life and modes (QDialogNoStdHov.cpp)
  void InitDialogNoStdHov();
  void InitToolTips();
  void InitDlgParamVisibleEnable();
  void ResetParams();
  void WriteBack();
  bool HasContent() const;
  void EmptyCombo(QComboBox* combo, std::wstring& value);
  // -- lists (QDialogNoStdHovLists.cpp)
  void InitListTipSposob();
  void InitListText();
  void UpdateTip();
  // -- sizes and rows (QDialogNoStdHovSizes.cpp)
  void InitParamTipVariable();
  void SetInitParamTipVariable(const wchar_t* F1, const wchar_t* F2, const wchar_t* O1, const wchar_t* O2);
  void ShowParamVariable();
  void SetComboBoxNoStdHov(bool bFase);
  void UpdateKatet(bool bFase);
  int32_t GetTypeParamSeam(bool bOborHov);
  int VisibleEnableParamTipSposob(const DlgStdHov& request);
  int VisibleEnableParamR(const DlgStdHov& request, int iCheckedRadioButton, bool bFase, bool bGost,
                          bool bEmptyRazmer, bool bTextRazmer);
  int VisibleEnableParamL(const DlgStdHov& request, bool bZnak_X);
  int VisibleEnableParamH(const DlgStdHov& request, bool bZnak_Z);
  int VisibleEnableParamP(const DlgStdHov& request);
  int VisibleEnableParamT(const DlgStdHov& request);
  int PlaceSimpleRow(const DlgStdHov& request, QComboBoxSL* field, QLabel* dash, QLabel* caption,
                     std::wstring& value);
  void ShowSize(QComboBoxSL* combo, QLabel* caption, wchar_t (&variable)[2][10], QComboBoxSL* designationCombo,
                std::wstring& designationSize);
  void ShowMeniscus(QComboBoxSL* combo, QLabel* caption, wchar_t (&variable)[2][10], int32_t sizeKind, bool bDished);
  int32_t FaceSizeKind() const;
  void SelectListEntry(QComboBox* combo, const std::wstring& text);
  void ShowValue(QComboBoxSL* combo, wchar_t (&variable)[2][10]);
  ParamTip& Size() { return m_arrParTip.front(); }
  // -- validation (QDialogNoStdHovValidation.cpp)
  int32_t ValidateShortForms();

  CWeldSymbols* pCWeld_ = nullptr;
  int iFiltrTip_ = kFilterAll;
  std::vector<std::wstring> arrTip_;
  int xStart_ = 0;
  int xStartNo_ = 0;
  int iWidthCombo_ = 0;
  int iWidthR_ = 0;
  int iWidthBt_ = 0;
  Ui::QDialogNoStdHov* ui = nullptr;
};
