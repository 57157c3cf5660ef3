#pragma once
// The length and mass table of all weld designations of the document: per row the current
// values and, in parentheses, the pending ones; cell editors, set, remove and apply by row, seam
// number or all rows; closing discards what was not applied. It edits the rows of the
// length-and-mass command in place.
#include <QBrush>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "HelperDialogs/TypeColumnList.h"
#include "QDialogBase.h"
#include "vtapi/VtAPI.h"

class CCalculeWeldLenMass;
class QTableWidget;
class QMenu;
class QAction;
class QTableWidgetItem;
struct ParamObozLsM;

namespace Ui {
class QDialogEditLsM;
}

// Extent of a set, remove or apply.
enum slTypeParamLsM : int32_t {
  slTypeParamCurrent = 0,
  slTypeParamCurrentNum = 1,
  slTypeParamAllParam = 2,
  slTypeParamAllParamObozAll = 3,
};

// The mass-per-metre reference of a row: true with the chosen value in dZn. Empty: no reference.
using MassPerMetreReference = std::function<bool(QWidget* parent, const ParamObozLsM& definingRow, double& dZn)>;
MassPerMetreReference& LengthMassMassPerMetre();
// What the reference gives by default: the mass-per-metre choice preset with the defining
// designation's standard, joint type and welding method.
bool DlgMassPerMeterOfSeamColumn(QWidget* parent, const ParamObozLsM& definingRow, double& dZn);

// While many cells of the table change, its columns are not measured, nothing is drawn and the
// view hears of no single cell; at the end it hears of all of them at once and measures the
// columns once, as their contents ask. Rows are added and sorted outside.
class LengthMassBulkUpdate {
 public:
  explicit LengthMassBulkUpdate(QTableWidget* table);
  ~LengthMassBulkUpdate();
  LengthMassBulkUpdate(const LengthMassBulkUpdate&) = delete;
  LengthMassBulkUpdate& operator=(const LengthMassBulkUpdate&) = delete;

 private:
  QTableWidget* table_;
  bool updates_;
  bool signals_;
};

// Opens the table over the command's rows (what the command's table button runs).
void RunLengthMassTable(CCalculeWeldLenMass& command, uint32_t* next);

class QDialogEditLsM : public QDialogBase, public ReferenceBookOpener {
  Q_OBJECT

 public:
  QDialogEditLsM(QWidget* parent, CCalculeWeldLenMass* pCalcule, uint32_t* puRunEditID);
  ~QDialogEditLsM() override;

  void InitValues();
  void SetRunBookDlg(bool bRun) override { bRunBookDlg_ = bRun; }
  // The row index kept in column 0 of a table row; -1 without one.
  int GetIndexArrStr(int row) const;
  QString GetStrCommentColumn(int row) const;
  // How the segment length L and the pitch T of an intermittent row give its Ls.
  enum class slSegments { usable, notNumbers, unusablePitch };
  static slSegments ReadSegments(const ParamObozLsM& row, double& l, double& t);

  void SetNewParamObozLsM(int typeParam);
  void DeleteNewParamObozLsM(int typeParam);
  void ApplyNewParamObozLsM(int typeParam);

 public slots:
  void reject() override;
  void OnSelectItemTW(int row, int column);
  void OnSelectColumnTW(int column);
  void OnSelectCB();
  void OnEditItemTW(int row, int column);
  void OnEditNum();
  void OnEditSum();
  void OnSet();
  void OnRemove();
  void OnApply();
  void OnMassMetod();
  void OnShow();
  void OnMenuScaleAct(QAction* action);
  void OnMenuCalcMethodAct(QAction* action);
  void OnMenuEditAct(QAction* action);
  void OnMenuMatSpravAct();
  void OnMenuDensSpravAct();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void InitDialog();
  void BuildMenus();
  void BuildContextMenu();
  // The remove (bDelete) or apply menu's entries follow the pending values of the cell's column.
  void EnableMenuItem(int row, int column, bool bDelete);
  void FormatStrItemMassMetodMenu();
  void CheckedMenuCalcMethod();
  void SetMassMethod();
  bool NavigateByKey(int key);
  void ListNewMaterial(ParamObozLsM& row, int iStr);
  bool IsNewAllParamColumn(int column) const;
  // The same-number entry names the current row's seam number.
  void FormatStrItemMenu(QMenu* menu);
  void LoadStrListData(const ParamObozLsM& row, const QString& text, int tableRow, int index);
  void SetEditItemText(int column, int tableRow, bool bSetNew, bool bCreate);
  void SetEnableItemLsM(int column, QTableWidgetItem* item, const ParamObozLsM& row) const;
  void SetEnableAllItemLsM(int tableRow, const ParamObozLsM& row);
  void UpdateItemTextSummLenMass(int number);
  void EnableButtonLsM();
  void ClearHighlight();
  void DiscardPending();
  ParamObozLsM* RecordOf(int tableRow);
  const ParamObozLsM* RecordOf(int tableRow) const;
  int TableRowOf(size_t index) const;
  void SetParamItem(const QPoint& pos, int iStr, int iColumn);
  void ReferenceOfColumn(ParamObozLsM& row, int iStr, int iColumn);
  void AfterValueEntered(int iStr, int iColumn);
  double AskIdenticalSeams(const ParamObozLsM& row, double length);
  bool IsFolderBookMassMeter(const ParamObozLsM& row) const;
  void SetNewParamRow(ParamObozLsM& row, int iStr, int iColumn, const ParamObozLsM* source);
  void DeleteNewParamRow(ParamObozLsM& row, int iStr, int iColumn);
  void ApplyNewParamRow(ParamObozLsM& row, int iStr, int iColumn);
  template <typename Action>
  void ForExtent(int typeParam, int column, Action action);
  void CalculateLsM(int typeParam, int iStr);
  void RefreshSums(int number);
  void CalculateMassa(ParamObozLsM& row, int iStr);
  bool IsEditable2D(const ParamObozLsM& row) const;
  bool IsManualSums() const;
  bool IsEditColumn(const ParamObozLsM& row, int column) const;
  bool IsNewParamColumn(const ParamObozLsM& row, int column) const;
  bool IsNewParamList() const;

  CCalculeWeldLenMass* pCalcule_;
  vtapi::IVeltraAPIObjectPtr objLight_;
  uint32_t* puRunEditID_;
  QMenu* menuSet_ = nullptr;
  QMenu* menuApply_ = nullptr;
  QMenu* menuRemove_ = nullptr;
  QMenu* scaleMenu_ = nullptr;
  QMenu* methodMenu_ = nullptr;
  QMenu* menuEditList_ = nullptr;
  QMenu* ctxMenu_ = nullptr;
  QAction* densityAction_ = nullptr;
  double scale_ = -1;
  int iSelectScaleItemMenu_ = 0;
  int iSelectMethodItemMenu_ = 0;
  QBrush brush_;
  Qt::ItemFlags flags_;
  bool bDensityListBook_ = false;
  double xOld_ = 0, yOld_ = 0, scaleOld_ = 1;
  std::wstring wsNamePject_;
  std::vector<double> arrMatrix_;
  int htPB_ = 0, wlPB_ = 0, htCancel_ = 0, wlTB_ = 0, hbTB_ = 0;
  bool bRunBookDlg_ = false;
  std::vector<int> tableRowOfRecord_;
  Ui::QDialogEditLsM* ui;
};
