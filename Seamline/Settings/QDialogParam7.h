#pragma once
// Settings page 7: the default template of a technical-requirements item, two options of entering
// items and references, and which parts of a designation of each kind its seam-table text holds;
// the compositions may be taken from the designations of the active document.
#include <cstdint>

#include "QDialogBaseParam.h"

class QButtonGroup;
class QListWidgetItem;

namespace Ui {
class QDialogParam7;
}

class QDialogParam7 : public QDialogBaseParam {
  Q_OBJECT

 public:
  explicit QDialogParam7(QWidget* parent);
  ~QDialogParam7() override;

  bool GetParamDialog() override;

  void LoadList();
  void AddStrList(int idStr, int idTips, bool bChecked);
  void GetObParam();
  void EnableTextTablHov();
  static bool AnalizSostavTextTablHov(int lSostavOboznNew, int& lSostavOboznOld);

 public slots:
  void OnSetTypeConnect();
  void OnLoadStructureDoc();
  void OnSelectItem();
  void OnCheckedList(QListWidgetItem* item);
  void OnRightClick(const QPoint& pos);
  void OnRightClickLE(const QPoint& pos);
  void OnEditListParam();
  void OnUpdateListParam();

 private:
  // The compositions found in the document, -1 for a kind not seen.
  struct FoundCompositions {
    int values[3] = {-1, -1, -1};
    bool found = false;
    bool agree = true;
  };

  void InitParamDialog();
  void SetParamDialog();
  void TakeStoredCompositions();
  void LoadTemplates();
  int32_t& CompositionOf(int kind);
  // False when the document has neither a 2D nor a 3D form.
  bool ScanDocument(FoundCompositions& found);
  void CompareComposition(int32_t typeObozn, int32_t composition, FoundCompositions& found);
  QString QuestionText(const FoundCompositions& found) const;

  Ui::QDialogParam7* ui;
  QButtonGroup* kindGroup_ = nullptr;
  int iObTmp_ = 0;
  int32_t lSostavTabGost_ = 0;
  int32_t lSostavTabNoGost_ = 0;
  int32_t lSostavTabISO_ = 0;
};
