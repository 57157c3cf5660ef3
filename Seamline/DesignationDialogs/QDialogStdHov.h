#pragma once
// The designation of a standard weld seam to GOST 2.312-72: joint standard, joint type, welding
// method and execution from the standards databases, the seam sizes the chosen type allows,
// length, pitch, overlap and depth, signs, roughness, control category and the text after the
// shelf. The dialog edits a working copy of the command's standard-seam text and writes it back
// on OK only.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "DlgStdHov.h"
#include "ODBC/DataBaseRecords.h"
#include "QDialogBaseWeld.h"

class CWeldSymbols;
class QAction;
class QDialogPodbor;
class QLabel;
class QWidget;

namespace Ui {
class QDialogStdHov;
}

class QDialogStdHov : public QDialogBaseWeld {
  Q_OBJECT

 public:
  // Commands of the variable menu.
  enum slMenuParam : int32_t {
    slMenuFrontSetAll = 0,
    slMenuFrontSetRazm = 1,
    slMenuReversSetAll = 2,
    slMenuReversSetRazm = 3,
    slMenuReversDelete = 4,
    slMenuDopSetAll = 5,
    slMenuDopSetRazm = 6,
    slMenuDopDelete = 7,
    slMenuAllSetAll = 8,
    slMenuAllSetRazm = 9,
    slMenuAllDelete = 10,
  };

  QDialogStdHov(QWidget* parent, CWeldSymbols* pCWeldSymbol);
  ~QDialogStdHov() override;

  // Texts for the joint-type menu dialog: 0 the method line, 1 the comment of a type, 2 the method.
  QString GetStrTextParam(int iTypeParam, const wchar_t* pStr) override;
  // A size from a side's two variables: "6,5/10", "6,5/8" or "6,5".
  static std::wstring SetRazmer(const wchar_t* pwsImeVariable1, const wchar_t* pwsDataVariable1,
                                const wchar_t* pwsImeVariable2, const wchar_t* pwsDataVariable2, bool bRazmFull);
  // The check before OK and before saving a template: the message of the first failed rule.
  bool IsValidDataObozn();
  void RunMenuPerem(QAction* action);

  // -- the base's operations
  int GetLenTextEdit(QTextEdit* textEdit) override;
  QPushButton* GetPushButton(slTypePushButton type) override;
  QWidget* GetWidgetCB(slTypeComboBox type) override;
  QTextEdit* GetTextEdit(slTypeTextEdit type) override;
  std::string GetImeTablDBRazm(slTypeComboBox type) override;
  void GetMinMaxRazm(slTypeComboBox type, double& dMin, double& dMax) override;
  void UpdateViewProsmotrObozn() override;
  void ClearParam(bool bAll) override;
  void ClearZnak() override;
  void ClearHag() override;
  void ClearLenHag() override;
  void UpdateAnglL() override;
  void UpdateAnglH() override;
  void UpdateHideAll(QString number) override;
  void UpdateSvzInfo(bool bSet, bool bUpdateRazm) override;
  void ShowParamVariableSvz(bool bUpdateRazm) override;

 signals:
  void signalOnParamKonstr();

 public slots:
  void accept() override;
  void reject() override;
  void OnUpdateParamStandart(QString standard);
  void OnUpdateListTipSposob();
  void OnUpdateListTip(QString type);
  void OnUpdateListSposob(QString method);
  void OnUpdateIsp(int index);
  void OnSetOboznGost();
  void OnClickKonstrPB();
  void OnRightClickKonstrPB(const QPoint& pos);
  void OnRightClickTipCB(const QPoint& pos);
  void OnInfoParamPB();
  bool OnSaveObozn();
  void OnSetSvz();
  void OnParamKonstr();
  void OnMenuPerem();
  void OnHideAll();
  void OnHideStandart();
  void OnHideSposob();
  void OnShowStandartPdf();

 private:
  // -- the cascade (QDialogStdHov.cpp)
  void InitDialogStdHov();
  void InitToolTips();
  void InitListTipSposob();
  void FillListsByType(const std::wstring& filter);
  void FillListsByMethod(const std::wstring& filter);
  void LoadSposob(const stDBTipSposob& row);
  void LoadMethodsOfType(const QString& type);
  void LoadTypesOfMethod(const std::wstring& method, const std::wstring& filter);
  void SelectStored(QComboBox* combo, const std::wstring& stored);
  void TakeListTexts();
  void UpdateIspAndCommText();
  void UpdateParamRazmerHov();
  void ResetParams();
  void ShowMissingRowWarning();
  void SetHideSwitch(QPushButton* button, bool& flag, int textOn, int textOff, int title);
  bool HasOwnDataBase() const;
  const ParamTip* Row() const;
  ParamTip* Row();
  // -- sizes (QDialogStdHovSizes.cpp)
  void InitDlgParamVisibleEnable();
  void InitComboBoxMenuStdHov();
  void VisibleEnableDlgParams(bool bLoadCB);
  int VisibleEnableParamIsp(const DlgStdHov& request, bool bNoSvz);
  int VisibleEnableParamR(const DlgStdHov& request, bool bFase, int& iXObor);
  int VisibleEnableParamRD(const DlgStdHov& request);
  int VisibleEnableParamL(const DlgStdHov& request);
  int VisibleEnableParamH(const DlgStdHov& request);
  int VisibleEnableParamP(const DlgStdHov& request);
  int VisibleEnableParamT(const DlgStdHov& request);
  int PlaceSimpleGroup(const DlgStdHov& request, QComboBoxSL* field, QLabel* dash, QLabel* caption,
                       std::wstring& value);
  void LoadComboBoxStringStdHov(QComboBoxSL* pcbSL, slTypeComboBox type);
  int32_t SizeKindOf(slTypeComboBox type) const;
  QString GetTextParamRazm(int iTypeRazm, bool bLongText, bool bKatet1);
  void ShowVariable(QComboBoxSL* sizeCombo, QComboBoxSL* singleCombo, std::wstring& single, QLabel* caption,
                    wchar_t (&variable)[2][10], bool bUpdateRazm, std::wstring& summary, bool bNextParam,
                    bool bDifferK);
  void ShowMeniscus(QComboBoxSL* combo, QLabel* caption, QPushButton* button, wchar_t (&variable)[2][10],
                    int32_t sizeKind, bool bDished, std::wstring& summary, bool bNextParam, bool bDifferK, bool up);
  // -- menus, link and texts (QDialogStdHovMenus.cpp)
  void GetTipKonstr(const std::wstring& wsTip);
  void TakeJointSelection();
  bool IsParamTipHov();
  void SetTextCommStTipSposob();
  std::wstring GetStrCommTip(const std::wstring& tip);
  std::wstring GetStrCommSposob(const std::wstring& standard, const std::wstring& method);
  std::wstring GetStrCommMaterialParts(const std::wstring& tip, const std::wstring& method);
  std::wstring GetStrThicknessParts(const std::wstring& tip);
  void SetFaceFromVariables(bool bFull);
  void SetBackFromVariables(bool bFull);
  void SetDopFromVariables(bool bFull);
  void ShowSizes();
  bool EditsDesignation();
  // -- validation (QDialogStdHovValidation.cpp)
  int32_t ValidateNoSize(int32_t R);
  bool FaceMissingFails(int32_t R);
  void WriteBack();

  CWeldSymbols* pCWeld_ = nullptr;
  QDialogPodbor* pDlgPodbor_ = nullptr;
  std::vector<stDBCommSposob> arrCommSposob_;
  std::vector<stDBCommMaterialParts> arrCommMaterial_;
  std::vector<stDBThicknessParts> arrThicknessParts_;
  int32_t iFiltrTip_ = 0;
  int32_t xStart_ = 0;
  int32_t iWidthCombo_ = 0;
  int32_t iWidthComboIsp_ = 0;
  int32_t iWidthK_ = 0;
  Ui::QDialogStdHov* ui = nullptr;
};
