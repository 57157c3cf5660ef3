#pragma once
// The editor of the totals of identical seams of one document: every weld designation listed
// with its own count, the stored total and a proposed new total where the document carries
// another one; proposals are calculated, edited in place and written into the designations one
// by one or all at once. It also shows a designation, rewrites seam-table texts, opens the
// identity settings and hands over to the numbering editor (215) or length and mass (204).
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "QDialogBase.h"
#include "vtapi/VtAPI.h"

class CWeldSymbols;
class QAction;
class QMenu;

namespace Ui {
class QDialogEditCount;
}

using ArrayObjObozn = std::vector<vtapi::IVeltraAPIObjectPtr>;

// What a row of the editor counts: its number, the stored total, the total the document carries
// and the code of the count.
struct EditCountRow {
  int iNum = 0;
  int iCountAll = 0;     // stored total
  int iCountAllRas = 0;  // the total the document carries
  int iCountError = 0;
};

class QDialogEditCount : public QDialogBase {
  Q_OBJECT

 public:
  QDialogEditCount(QWidget* parent, CWeldSymbols* pCWeld, int* piRunEditID);
  ~QDialogEditCount() override;

  void AddListStrParam(const vtapi::IViewPtr& view, const vtapi::IVeltraAPIObjectPtr& objectPtr, bool bEditObj,
                       int iTypeText, int iStrList) override;

 public slots:
  void OnUpdate();
  void OnShow();
  void OnCalc();
  void OnSet();
  void OnApply();
  void OnDelete();
  void OnEditNum();
  void OnEditLsM();
  void OnProp();
  void OnMenuScaleAct(QAction* action);
  void OnMenuProp(QAction* action);
  void OnSelectItemTW(int row, int column);
  void OnEditItemTW(int row, int column);
  void OnValidateIntCount(QString text);
  void OnRightClickCount(const QPoint& pos);
  void reject() override;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // A fill in progress: the designations gathered by its walk and the rows waiting for counts.
  struct Fill;
  void FinishRow(int row, const EditCountRow& c, int32_t kind, bool bEditObj, int32_t lParamAll);

  int32_t GetTypeOboznWeld(int row) const;
  int GetCountOboznWeld(int row, int column) const;
  bool IsTextStrColumn(int row, int column) const;
  bool IsEditCount(int row) const;
  int32_t GetIndexArray(int row) const;
  int64_t UpdateCountOboznWeld(int row);
  QString GetTextMessage(bool bEditObj, int iIdError, int ibCount) const;
  void EnableButtonEditCount();
  void EnableMenuUpdateTextTCC();
  void CloseEditParam();
  void UpdateSostavTextTabHov();

  void InitEditor();
  void InitMenus();
  QString IdentityCriteria() const;
  void SetCell(int row, int column, const QString& text, bool grey);
  // The warnings of a row from its count code and its stored and real totals.
  QString RowWarnings(int row, bool bEditObj, int iCountError, int iCountAll, int iCountAllRas) const;
  bool IsEditedObject(int row) const;
  vtapi::IVeltraAPIObjectPtr ObjectOf(int row) const;
  void MoveTo(int row);
  bool HandleTableKey(int key);
  QString NumberedText(int textId, int row) const;

  CWeldSymbols* pCWeld_;
  ArrayObjObozn arrObj_;
  Fill* fill_ = nullptr;
  QMenu* ctxMenu_ = nullptr;
  QMenu* scaleMenu_ = nullptr;
  QMenu* propMenu_ = nullptr;
  double xOld_ = 0, yOld_ = 0, scaleOld_ = 1.0;
  double scale_ = -1.0;
  bool bNewCount_ = false;
  bool bErrorTH_ = false;
  bool bShown_ = false;  // minimised while a designation is shown
  int* piRunEditID_;
  QRect rect_;
  Ui::QDialogEditCount* ui;
};
