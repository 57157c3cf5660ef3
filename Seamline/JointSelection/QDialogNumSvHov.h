#pragma once
// The numbering of all weld designations of the active document in one table: new seam numbers
// typed in place or handed out in runs, written into the drawing row by row or all at once, the
// numbering checked against the standard, the seam-table texts brought into line with the
// settings; in pick mode the seam number of a chosen row handed back to the command.
#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CWeldSymbols.h"
#include "DesignationAnalysis.h"
#include "NewNumbersRecord.h"
#include "NumberingTableModel.h"
#include "QDialogBase.h"

class CWeldSymbols;
class QAction;
class QMenu;
class TextSizeDelegate;

namespace Ui {
class QDialogNumSvHov;
}

using ArrayObjObozn = std::vector<vtapi::IVeltraAPIObjectPtr>;

class QDialogNumSvHov : public QDialogBase, public NewNumbersOpener {
  Q_OBJECT

 public:
  // The table's columns.
  enum slTypeCountListNum : int {
    slNotDefinedNum = -1,
    slSysColumnNum = 0,
    slNumColumnNum = 1,
    slNumColumnNewNum = 2,
    slOboznColumnNum = 3,
    slViewColumnNum = 4,
    slListColumnNum = 5,
    slTextTSSColumnNum = 6,
    slCommentColumnNum = 7,
    slSortingColumnNum = 8,
  };
  // The items of the context menu and of the properties menu, by their data.
  enum slContexMenuNum : int {
    slItemNumUpdate = 0,
    slItemNumShow = 1,
    slItemNumCheck = 2,
    slItemNumUp = 3,
    slItemNumDown = 4,
    slItemNumNewNum = 5,
    slItemNumDelete = 6,
    slItemNumSet = 7,
    slItemNumApply = 8,
  };
  enum slContexMenuPropNum : int { slItemNumSetProp = 0, slItemNumNastrProp = 1 };

  // bEdit: edit mode, else pick mode; piNumHov: the picked number (pick mode); piRunEditID: the
  // command the caller runs next (0 none).
  QDialogNumSvHov(QWidget* parent, bool bEdit, CWeldSymbols* pCWeldSymbol, int* piNumHov, int* piRunEditID);
  ~QDialogNumSvHov() override;

  void AddListStrParam(const vtapi::IViewPtr& viewObj, const vtapi::IVeltraAPIObjectPtr& objectPtr, bool bEditObj,
                       int iTypeText, int iStrList) override;
  void SetNewNumOfDlgNewNum() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  void accept() override;
  void reject() override;
  void OnUpdate();
  void OnSectionClicked(int column);
  void OnSelectItemTW(int row, int column);
  void OnEditItemTW(int row, int column);
  void OnValidateIntNum(QString text);
  void OnRightClickNum(const QPoint& pos);
  void OnShow();
  void OnMenuScaleAct(QAction* action);
  void OnCheck();
  void OnHovUp();
  void OnHovDown();
  void OnNewNum();
  void OnRemove();
  void OnChange();
  void OnSave();
  void OnProp();
  void OnMenuProp(QAction* action);
  void OnLengthAndMass();
  void OnCountsEditor();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // -- set-up and the list (QDialogNumSvHov.cpp)
  void InitDialog();
  void InitEditor();
  void InitHeader();
  void InitMenus();
  void AddContextItem(int textId, int item, void (QDialogNumSvHov::*slot)());
  void InitDATA_ANALIZ_OBOZN();
  void AddSide(int32_t& flags, const ParamMacroObozn& stored) const;
  void AddListRow(int kind, int number, const QString& text, const QString& kindText, const QString& warning,
                  const vtapi::IViewPtr& view, const vtapi::IVeltraAPIObjectPtr& object);
  void FillTable();
  std::wstring GetTextMessage(bool bEditObj, int iIdError) const;
  const QString& WarningText(bool bEditObj, int iIdError, bool madeIn3D);
  const QString& KindText(int kind, const ParamMacroObozn& stored);
  std::wstring IdenticalKindText(int number) const;
  enum class SharedTextKind { designation, identical, simplified, warning };
  template <class Make>
  const QString& SharedText(SharedTextKind what, int variant, Make make);
  QString NumberText(int number);
  bool IsDrawingActive() const;
  void WriteCountWarnings();
  struct PendingCount;
  const QString& CountWarning(const PendingCount& pending);
  void RecountWarnings();
  static int DesignationNumber(int kind, const ParamMacroObozn& stored) {
    return kind == 0 ? stored.unOb.stParGost.iNumHov : stored.unOb.stParNoGost.iNumHov;
  }
  // The warning code of a row whose numbering errors are only the same designation under other
  // numbers (beside the count check's own codes).
  static constexpr int kErrorOtherNumbers = 4;
  void StoreDisplayOptions(bool withSimplified);
  // -- rows, the editor and showing (QDialogNumSvHovRows.cpp)
  void EnableButtonEditNum();
  void EnableMenuUpdateTextTCC();
  void UpDownStrList(bool bUp);
  void CloseEditParam();
  void CommitEditor();
  void SelectRowByKey(int key);
  int GetTypeOboznWeld(int row) const;
  int GetNumOboznWeld(int row, int column) const;
  int GetIndexArray(int row) const;
  bool IsTextStrColumn(int row, int column) const;
  bool IsEditNum(int row) const;
  bool IsUprWeld(int row) const;
  int CurrentRow() const;
  int RowCount() const;
  void SetCurrentCell(int row, int column);
  vtapi::IVeltraAPIObjectPtr ObjectOfRow(int row) const;
  void Highlight(int row);
  // -- numbers, writing and the check (QDialogNumSvHovNumbers.cpp)
  void SetNewNum();
  // The identical-seam rows by the seam number they carry.
  using IdenticalRows = std::unordered_map<int, std::vector<int>>;
  IdenticalRows IdenticalRowsByNumber() const;
  void FollowIdenticalSeams(int row, int number, const IdenticalRows& identical);
  int64_t UpdateNumOboznWeld(int row);
  void TakeWrittenNumber(int row);
  void UpdateSostavTextTabHov();
  bool Confirms(int textId, int commentId, int yesId, int yesCommentId, int noId, int noCommentId);

  CWeldSymbols* pCWeld_;
  ArrayObjObozn arrObj_;
  TextSizeDelegate* sizes_ = nullptr;
  NumberingTableModel* rows_ = nullptr;  // the table's rows
  QMenu* ctxMenu_ = nullptr;
  QMenu* scaleMenu_ = nullptr;
  QMenu* propMenu_ = nullptr;
  PARAMNEWNUM stParNewNum_;
  bool bEdit_;
  int* piNumHov_;
  int* piRunEditID_;
  QRect rect_;
  double xOld_ = 0;
  double yOld_ = 0;
  double scaleOld_ = 1.0;
  double scale_ = -1.0;
  bool bErrorTH_ = false;
  bool bNewNum_ = false;
  bool bAllHov_ = false;
  bool bUprHov_ = false;
  bool bYesOdHov_ = false;
  std::wstring wsNamePject_;
  std::vector<double> arrMatrix_;
  DATA_ANALIZ_OBOZN stDataAnaliz_{};
  // The designations the list walk read, for the count check of every listed number at once.
  std::unique_ptr<CWeldSymbols::SeamCountsIndex> counts_;
  struct PendingCount {
    size_t row;
    int place;  // the designation's place in the index
    int number;
    bool bEditObj;
    bool madeIn3D;
  };
  std::vector<PendingCount> pendingCounts_;
  // While the warnings are made again: the counted designations in the walk's order; the walk
  // then adds no rows.
  std::vector<vtapi::IVeltraAPIObjectPtr>* recounted_ = nullptr;
  // The rows the walk read, sorted and put into the table at once.
  std::vector<NumberingTableModel::Row> listRows_, sortedRows_;
  std::vector<CWeldSymbols::SheetSpan> sheets_;  // read once per list
  // The texts many rows share (kind and warning texts, numbers), made once and shared by the rows.
  std::map<std::pair<SharedTextKind, int>, QString> sharedTexts_;
  std::vector<QString> numberTexts_;
  Ui::QDialogNumSvHov* ui;
};
