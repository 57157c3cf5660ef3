#pragma once
// The choice of a standard welded joint from the standard's own tables: standard, joint type
// (narrowed by its letter), welding method, the fragment drawings of the joint and the row of
// its variable table. The dialog edits a working copy of the caller's designation text and
// writes it back on OK only; the two lock flags "s1 = s" and "L2 = L1" are handed back at once.
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBaseWeld.h"
#include "VariableParam.h"
#include "vtapi/VtAPI.h"

struct ParamView;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class TextSizeDelegate;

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

  // Fills the data text (10 characters) of a size-variable pair from the chosen row's values.
  void SetDataParamVariable(const wchar_t* pwsImeVariable, wchar_t* pwsDataVariable);
  // The column records of the table (column order), for what reads the chosen row.
  const std::vector<ParamColumnData>& Columns() const { return arrColumn_; }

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
  // Adds the row's type to tips when the row has the method and the type is not the last one added.
  void LoadTip(unsigned long index, std::wstring& wsSposob, QString& qTipTmp, QStringList& tips);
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
  // -- material, value edits and the table (QDialogPodborTable.cpp)
  void UpdateMaterial();
  void UpdateParamData();
  bool UpdateParamZagolovok();
  QString GetStrColumn(int column);
  void AddRowTable(int row);
  void ApplyHeaderResizeMode();
  void ClearDopStaticEdit();
  void SetStateDopStaticEdit(unsigned long index);
  void SetTextComment(int column);
  void UpdateZnachParam(int row, int column, bool bInit);
  void UpdateRangeValue(int row, ParamColumnData& column, bool bInit, bool formulaRange);
  void UpdateParamAndIsp();
  // The warning that no joint-type record fits the current type and method.
  void MessageNoParamRecord();
  int GetIndexColumn(const QString& qImePerem) const;
  int GetSelectRow();
  // The row to work on: the current one, else the first selected one; -1 when none.
  int GetWorkRow();
  void ClearParamColumn();
  int GetColumnStartEndRow(bool bStart) const;
  int GetColumnLeftRigthRow(int column, bool left) const;
  bool IsEditableColumn(int column) const;
  bool FilterTableKey(QKeyEvent* event);
  // Selects every cell of the row; the current cell is (row, column) for an editable column.
  void SelectTableRow(int row, int column);
  void OnEditDopParam(const QString& qParam, QLineEdit* pLineEdit);
  // Whether the row is one of the chosen welding method (its "sposob" cell empty, "*" or the method).
  bool IsRowOfMethod(int row) const;
  // The first row of the method from row on, going by step (1 or -1); -1 when none.
  int RowOfMethodFrom(int row, int step) const;
  int FirstRowOfMethod() const;
  int StartRow() const;
  int RowCount() const;
  // -- parameter columns and value texts (QDialogPodborColumns.cpp)
  void CreateDataColumnTable(std::vector<stDBOpisPeremen>& param);
  void InitParamColumn(ParamColumnData& stParam, stDataColumn& stQuery);
  void CreateArrDataColumn(ParamColumnData& stParam, stDataColumn& stQuery);
  QString GetStrItem(int column, int row);
  void SetStrParamFormatMinMax(QString& qStr, int row, int column, bool bSetItemText);
  QString GetStrDoubleDopusk(const stDataColumn& stData) const;
  static QString DoubleToFormatString(double dZn);
  static double StringToDouble(const QString& qStr);
  bool IsNoDataParam(int column, int row);
  // Whether the row's cells of the column hold no value ("—", "-", or empty number cells).
  bool IsNoDataCell(int column, int row) const;
  // Whether the chosen row holds no value for the column.
  bool HasNoValue(int column) const;
  void SetItemData(int column, double dZn);
  bool GetMinMaxParam(int row, int column, double& dMinZn, double& dMaxZn);
  void SetTextDopStaticEdit(int column);
  double SetZnachParam(const std::wstring& wstr, double valueDef);
  const stDataColumn* Cells(int column, int row) const;
  // -- formulas, value editing and thickness rows (QDialogPodborFormulas.cpp)
  bool CalculateParamDef(vtapi::IMath2DPtr& math, int row, int column, const QString& qFormula, double* pdZnOut,
                         bool bReset);
  double CalculateParam(int column, const QString& qFormula);
  bool SetParamColumnDefF(int row, int column, double& dZn);
  void SetParamItem(const QPoint& pos, int row, int column, QLineEdit* pLineEdit);
  int GetIndexStrZnS(int column, double& dZn);
  // The row's default of the column, evaluated once with the variables to its left defined.
  double RowDefault(vtapi::IMath2DPtr& math, int row, int column);
  bool DefinesVariable(const ParamColumnData& column) const;
  void CopyLockedValue(int row, const QString& from, const QString& to, bool needsEditableRight);
  // -- linked dimensions, bevel check and designation variables (QDialogPodborLinks.cpp)
  void ResetSvzParam();
  bool IsInitTypeParamSvz(int iTypeSvzIndex) const;
  double GetZnParamSvz(int iTypeSvzIndex, const QString& qImePerem, double dData);
  std::wstring GetStrZnValueParam(const wchar_t* pwsIme, const wchar_t* pwsValue, const wchar_t* pwsImePer);
  bool IsSkos(double dSkos, double* pdSv = nullptr);
  bool AnalizSkos();
  bool AskReverseParam(int indexS, int indexS1);
  void SetNewParamSvHov(int row, int iS, int iS1);
  void UpdateArrVariable(ArrVariable* pArrVar);
  void SetDataParamTipVariable(int typeParamRazmer);
  std::wstring GetStrDataParamVariable(const std::wstring& wsImeVariable, int count, bool* pbNoValue = nullptr);
  // The first column after the fragment column (0 when there is none).
  int FirstVariableColumn() const;
  double CurrentValue(const QString& name, double none = 0) const;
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
  // Sizes the cells of the table once per distinct text of a column.
  TextSizeDelegate* sizes_ = nullptr;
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
  // Row defaults per row and column, evaluated once (none: not evaluated yet).
  std::vector<std::vector<std::optional<double>>> rowDefaults_;
  // The cell a mouse event last recomputed.
  int mouseRow_ = -1;
  int mouseColumn_ = -1;
};
