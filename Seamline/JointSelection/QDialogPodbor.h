#pragma once
// The choice of a standard welded joint from the standard's own tables: standard, joint type
// (narrowed by its letter), welding method, the fragment drawings of the joint and the row of
// its variable table. The dialog edits a working copy of the caller's designation text and
// writes it back on OK only; the two lock flags "s1 = s" and "L2 = L1" are handed back at once.
#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBaseWeld.h"
#include "VariableParam.h"

struct ParamView;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class QDialogPodbor;
}

class QDialogPodbor : public QDialogBaseWeld {
  Q_OBJECT

 public:
  // Which fragment the view shows.
  enum slShowGrafika : int32_t { slSGNo = -1, slSGHov = 0, slSGHovKromka = 1, slSGKromka = 2 };

  // pDBWeld: the calling designation dialog or null; pTextStd: the caller's record, never null.
  QDialogPodbor(QWidget* pParent, CBaseProcess* pProcess, CTextOboznSvHov* pTextStd, QDialogBaseWeld* pDBWeld,
                bool bSetParam);
  ~QDialogPodbor() override;

  // The caller's lock states "s1 = s" and "L2 = L1" (either may be null).
  void SetParamDialog(int* piS, int* piL);
  // The caller's designation-pick flag, set when the user leaves to point at a designation.
  void SetCoiceObozn(bool* pbChoice);

  bool eventFilter(QObject* obj, QEvent* event) override;
  void setVisible(bool set) override;
  QPushButton* GetPushButton(slTypePushButton type) override;
  void UpdateViewProsmotrObozn() override;
  void UpdateSvzInfo(bool bSet, bool bUpdateRazm) override;

 public slots:
  void accept() override;
  void reject() override;
  // -- the shell (QDialogPodbor.cpp)
  void OnSetSizeDialogPodbor();
  void OnUkazObozn();
  void OnReset();
  void OnSetS_S1();
  void OnSetL1_L2();
  // -- standards, types and methods (QDialogPodborLists.cpp)
  void OnUpdateParamStandart(QString qStr);
  void OnUpdateListTipSposob();
  void OnUpdateListTip(QListWidgetItem* item, QListWidgetItem* previous);
  void OnUpdateListSposob(QListWidgetItem* item, QListWidgetItem* previous);
  void OnClickKonstrPB();
  void OnRightClickKonstrPB(const QPoint& pos);
  // -- fragments and the standard's document (QDialogPodborFragments.cpp)
  void OnGrafika(int id);
  void OnSelectFrw(QString qStr);
  void OnShowStandartPdf();
  void OnShowFrwRazmer();
  // -- material, table and links (QDialogPodborTable.cpp)
  void OnSelectItemTW(int row, int column);
  void OnEditItemTW(int row, int column);
  void OnSelectColumnTW(int column);
  void OnSelectMaterial(int index);
  void OnInfoParamPB();
  void OnDetail();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // -- the shell
  void InitDialogPodbor();
  void InitToolTips();
  void SetupCallerButtons();
  void ClosePreview();
  QString BackgroundStyle() const;
  ParamView* View() const;
  // -- standards, types and methods
  void LoadTip(unsigned long index, QString& qSposob, QString& qTipTmp);
  void LoadSposob(unsigned long index);
  int GetIndexStrList(QListWidget* pList, const std::wstring& wstr);
  void FillListsByType(const std::wstring& filter);
  void FillListsByMethod(const std::wstring& filter);
  void LoadMethodsOfType(const std::wstring& type);
  void LoadTypesOfMethod(const QString& method, const std::wstring& filter);
  void SelectStored(QListWidget* list, const std::wstring& stored);
  void TakeListTexts();
  void UpdateAllParam(bool bUpdateView);
  void RefreshAfterListChange();
  void GetTipKonstr(const std::wstring& wsTip);
  // -- fragments
  void SetOnButton(int id);
  void UpdateFileView();
  // Warns once per folder, template name and view that no fragment file exists.
  void WarnMissingFragments();
  // The fragment file of the current item of frwCBox.
  std::wstring CurrentFragmentFile();
  // -- material, table and links (they come with the joint selection data)
  void UpdateMaterial();
  void UpdateParamData();
  void UpdateParamAndIsp();
  // The warning that no joint-type record fits the current type and method.
  void MessageNoParamRecord();
  void UpdateZnachParam(int row, int column, bool bInit);
  int GetSelectRow();
  void ClearParamColumn();
  void ResetSvzParam();
  bool AnalizSkos();
  void UpdateArrVariable(ArrVariable* pArrVar);
  void SetDataParamVariable(const wchar_t* pwsImeVariable, wchar_t* pwsDataVariable);
  // OK's steps after the checks: the caller's record written from the working copy.
  void WriteChoiceBack();

  QDialogBaseWeld* pDBWeld_ = nullptr;
  CTextOboznSvHov* pTextStd_ = nullptr;
  std::vector<stDBCommMaterialParts> arrMaterial_;
  bool bSetParam_ = false;
  std::wstring wsTextDefObozn_;
  std::vector<std::wstring> arrStrDouble_;
  std::vector<ParamColumnData> arrColumn_;
  QFont fontZag_;
  int* piS1_S_ = nullptr;
  int* piL2_L1_ = nullptr;
  int widthMinDialog_ = 0;
  int dxTablDialog_ = 0;
  int dyTablDialog_ = 0;
  int dyMinLabl_ = 0;
  int dyMinSizeButton_ = 0;
  int dyMinPB_ = 0;
  int iFiltrTip_ = 0;
  bool* pbChoiceObozn_ = nullptr;
  int iColumnComm_ = -1;
  QString qPathFileTip_;
  int iHovKromka_ = slSGHov;
  Ui::QDialogPodbor* ui = nullptr;
  // The folder, template name and view last warned about for want of fragment files.
  QString warnedFragments_;
};
